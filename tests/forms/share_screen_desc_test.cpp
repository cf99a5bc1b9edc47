// The share screen's description: what a camera across a classroom needs of its QR code, and its parts.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "forms/share_screen.h"

namespace numbario {
namespace {

TEST(ShareScreen, QrScansFromAcrossTheRoom) {
  const ShareScreenDesc& screen = ShareScreen();
  EXPECT_GE(screen.qrQuietModules, 4);
  EXPECT_TRUE(std::string("MQH").find(screen.qrErrorCorrection) != std::string::npos && screen.qrErrorCorrection.size() == 1)
      << screen.qrErrorCorrection;
}

// The module's side in whole device pixels: the QR and its quiet zone of 4 modules on each side fit.
TEST(QrModulePixels, WholePixelsThatFit) {
  struct Row {
    const char* catches;
    int available;
    int modules;
    int pixels;
  };
  const Row rows[] = {
      {"a TV's 1080 rows, 33 modules", 918, 33, 22},
      {"the quiet zone counted (33 + 8 = 41 a side)", 410, 33, 10},
      {"one pixel short rounds down", 409, 33, 9},
      {"a tiny window still draws", 20, 33, 1},
      {"no room at all", 0, 33, 1},
  };
  for (const Row& row : rows) EXPECT_EQ(QrModulePixels(row.available, row.modules), row.pixels) << row.catches;
}

TEST(ShareScreen, NamesItsPartsOnceAndBothWaysShowTheCodeAndClose) {
  std::set<std::string_view> names;
  int always = 0;
  for (const SharePart& part : ShareScreen().parts) {
    EXPECT_TRUE(names.insert(part.name).second) << part.name;
    if (part.when == ShareWhen::Always && (part.kind == SharePartKind::Code || part.kind == SharePartKind::CloseButton)) {
      ++always;
    }
  }
  EXPECT_EQ(always, 2);
  EXPECT_TRUE(names.count(ShareScreen().firstFocus));
}

}  // namespace
}  // namespace numbario
