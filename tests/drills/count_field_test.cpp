// The count field's strict conversion, its clamp, and the cell count of card texts.
#include <gtest/gtest.h>

#include "drills/card_text.h"
#include "drills/count_field.h"

namespace numbario {
namespace {

// Covers the path from typed text to a usable card count: a strict conversion that yields a number
// or nothing, a clamp to 1 through 40, and the message for text that is not a number. The width
// and padding of card texts are checked here as well.
struct ConvertRow {
  const char* text;
  std::optional<std::int32_t> value;
};

TEST(StrToIntStrict, AcceptsBlanksSignAndDecimalDigitsOnly) {
  // Blanks are accepted before the sign but not after the digits, and a tab is no blank. The
  // limits of 32 bits are tested on both sides: 2147483647 passes, and one more gives no value
  // instead of wrapping.
  const ConvertRow rows[] = {
      {"10", 10},         {" 7", 7},           {"+7", 7},         {"-5", -5},        {"  -0", 0},
      {"007", 7},         {"", std::nullopt},  {" ", std::nullopt}, {"abc", std::nullopt},
      {"7 ", std::nullopt}, {"+", std::nullopt}, {"-", std::nullopt}, {"+-1", std::nullopt},
      {"1e2", std::nullopt}, {"0x1F", std::nullopt}, {"$1F", std::nullopt}, {"x1F", std::nullopt},
      {"\xEF\xBC\x91\xEF\xBC\x92", std::nullopt},  // full-width 12
      {"\t7", std::nullopt}, {"2147483647", 2147483647}, {"-2147483648", INT32_MIN},
      {"2147483648", std::nullopt}, {"99999999999999999999", std::nullopt},
  };
  for (const ConvertRow& r : rows) {
    EXPECT_EQ(StrToIntStrict(r.text), r.value) << "'" << r.text << "'";
  }
}

TEST(ClampCount, ClampsTo1Through40AndSaysWhatToWriteBack) {
  // The field text is set when the count was changed, so 40 and 1 themselves give none.
  EXPECT_EQ(ClampCount(0).questNum, 1);
  EXPECT_EQ(ClampCount(-5).fieldText, "1");
  EXPECT_EQ(ClampCount(41).questNum, 40);
  EXPECT_EQ(ClampCount(999).fieldText, "40");
  EXPECT_EQ(ClampCount(40).questNum, 40);
  EXPECT_FALSE(ClampCount(40).fieldText.has_value());
  EXPECT_EQ(ClampCount(7).questNum, 7);
  EXPECT_FALSE(ClampCount(1).fieldText.has_value());
}

TEST(NotAnIntegerMessage, QuotesTheFieldText) {
  EXPECT_EQ(NotAnIntegerMessage("abc"), "'abc' は整数ではありません.");
  EXPECT_EQ(NotAnIntegerMessage(""), "'' は整数ではありません.");
}

TEST(HalfWidthCells, CountsShiftJisBytes) {
  // ASCII and half-width katakana take one cell, the other characters here two: 7じ45ふん is 1+2+2+4
  // = 9.
  EXPECT_EQ(HalfWidthCells("おわり"), 6);
  EXPECT_EQ(HalfWidthCells("  12  "), 6);
  EXPECT_EQ(HalfWidthCells("7×8"), 4);
  EXPECT_EQ(HalfWidthCells("56÷7"), 5);
  EXPECT_EQ(HalfWidthCells("5は2と□"), 8);
  EXPECT_EQ(HalfWidthCells("7じ45ふん"), 9);
  EXPECT_EQ(HalfWidthCells("ﾌｧｲﾙ"), 4);  // half-width katakana
  EXPECT_EQ(HalfWidthCells("１２"), 4);    // full-width digits
  EXPECT_EQ(HalfWidthCells(""), 0);
}

TEST(AnswerText, PadsTwoBlanksEachSide) {
  EXPECT_EQ(AnswerText(0), "  0  ");
  EXPECT_EQ(AnswerText(100), "  100  ");
}

}  // namespace
}  // namespace numbario
