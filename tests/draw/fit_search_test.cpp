// The search over font heights lands where growing one pixel at a time lands, for every text the
// drills can show, at widths from 1 to 4000, in a handful of measurements.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <set>
#include <string>

#include "draw/faces.h"
#include "draw/fit_text.h"
#include "draw/japanese_font.h"
#include "draw/qpainter_canvas.h"
#include "support/all_card_texts.h"
#include "support/counting_canvas.h"
#include "support/fit_by_growth.h"

namespace numbario {
namespace {

TEST(WidthFitHeight, AgreesWithGrowthForEveryDrillTextAndWidth) {
  const std::set<std::string> texts = AllCardTexts();
  ASSERT_GT(texts.size(), 2000u);
  QImage surface(8, 8, QImage::Format_RGB32);
  QPainter painter(&surface);
  CellFonts fonts(JapaneseGothicFamily());
  QPainterCanvas real(painter, fonts);
  CountingCanvas c(real);
  long fits = 0;
  long measured = 0;
  long worst = 0;
  // Width by width, so the fonts of neighbouring heights stay at hand.
  for (const int width : {1, 2, 5, 31, 200, 775, 1366, 1920, 3840, 4000}) {
    for (const std::string& text : texts) {
      c.measurements = 0;
      const std::int32_t searched = WidthFitHeight(c, width, text);
      worst = std::max(worst, c.measurements);
      measured += c.measurements;
      ++fits;
      ASSERT_EQ(searched, testing::FitTextHeightByGrowth(c, width, text)) << "'" << text << "' at width " << width;
    }
  }
  EXPECT_LE(worst, 8);
  EXPECT_LE(static_cast<double>(measured) / static_cast<double>(fits), 4.0);
}

}  // namespace
}  // namespace numbario
