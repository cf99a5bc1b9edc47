// The count field's strict conversion, its clamp, and the cell count of card texts.
#include <gtest/gtest.h>

#include "drills/card_text.h"
#include "drills/count_field.h"
#include "drills/full_width.h"

namespace numbario {
namespace {

// An empty value means that the text has to be refused.
struct ConvertRow {
  const char* text;
  std::optional<std::int32_t> value;
};

// The form accepted is blanks, at most one sign, then one or more digits up to the end of the
// text. Only the space counts as a blank, so a tab is refused, and so is a blank after the digits.
TEST(StrToIntStrict, AcceptsBlanksSignAndDecimalDigitsOnly) {
  // The ends of the 32-bit range are tried from both sides: 2147483647 is read and 2147483648
  // refused. The lowest value has no positive counterpart in 32 bits, so a conversion that built
  // the positive number first and then changed its sign would overflow on it.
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

struct ReadRow {
  const char* name;
  const char* typed;
  std::optional<std::int32_t> value;
};

// What an input method types: full-width digits and signs read as the half-width ones, with the
// blanks and signs of the strict conversion; no other look-alike of a digit counts.
TEST(ReadCountText, ReadsFullWidthDigitsAndSignsAsHalfWidth) {
  // Once the forms are made half-width the strict rules still hold: "－５" becomes "-5" and is read,
  // while "２ａ" becomes "2a" and is refused. In the row that is cut short, two bytes of a
  // three-byte character follow a good digit; the text must be refused as a whole and not read as
  // 1.
  const ReadRow rows[] = {
      {"full-width 20", "２０", 20},
      {"full-width 12", "１２", 12},
      {"full-width 0 to 9 each", "９８７", 987},
      {"half- and full-width mixed", "2０", 20},
      {"full-width minus", "－５", -5},
      {"full-width plus", "＋７", 7},
      {"a blank before full-width digits", " ７", 7},
      {"half-width as before", "+40", 40},
      {"full-width digit and a letter", "２a", std::nullopt},
      {"full-width letter", "２ａ", std::nullopt},
      {"full-width sign alone", "－", std::nullopt},
      {"full-width two signs", "＋－１", std::nullopt},
      {"ideographic space before", "　７", std::nullopt},
      {"ideographic space after", "７　", std::nullopt},
      {"blank after", "７ ", std::nullopt},
      {"full-width hexadecimal", "０ｘ１Ｆ", std::nullopt},
      {"full-width dollar", "＄１Ｆ", std::nullopt},
      {"minus sign U+2212", "−５", std::nullopt},
      {"prolonged sound mark", "ー５", std::nullopt},
      {"circled digit", "①", std::nullopt},
      {"superscript digit", "²", std::nullopt},
      {"a full-width form cut short", "１\xEF\xBC", std::nullopt},
      {"empty", "", std::nullopt},
  };
  for (const ReadRow& r : rows) {
    EXPECT_EQ(ReadCountText(r.typed), r.value) << r.name << ": '" << r.typed << "'";
  }
}

struct FoldRow {
  const char* name;
  const char* text;
  const char* folded;
};

TEST(FoldFullWidth, MapsFullWidthFormsOnlyAndKeepsEveryOtherByte) {
  // The range runs from U+FF01 to U+FF5E. At its seam the second UTF-8 byte changes: ＿ is EF BC BF
  // and ｀ is EF BD 80, so working on the last byte alone would go wrong there. In the malformed
  // row the first EF BC lacks its third byte and is kept, then EF BC 91 becomes 1. That expected
  // string is split in two because "\xBC1" would be read as one long escape.
  const FoldRow rows[] = {
      {"first of the range", "！", "!"},
      {"last of the range", "～", "~"},
      {"the block's seam", "＿｀", "_`"},
      {"digits, letters and signs", "Ａｚ０９＋－", "Az09+-"},
      {"just before the range", "\xEF\xBC\x80", "\xEF\xBC\x80"},
      {"just after the range", "\xEF\xBD\x9F", "\xEF\xBD\x9F"},
      {"half-width katakana", "ｱ", "ｱ"},
      {"ideographic space", "　", "　"},
      {"kana and ASCII", "あ1", "あ1"},
      {"malformed bytes", "\xEF\xBC\xEF\xBC\x91\xFF", "\xEF\xBC" "1\xFF"},
  };
  for (const FoldRow& r : rows) EXPECT_EQ(FoldFullWidth(r.text), r.folded) << r.name;
}

// fieldText is filled only when clamping changed the number: 999 gives 40 with the text "40",
// while 40 and 1, already on the bounds, leave it empty and the field as typed.
TEST(ClampCount, ClampsTo1Through40AndSaysWhatToWriteBack) {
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

// Width is one cell for each Shift-JIS byte, so "7じ45ふん" is 1 + 2 + 2 + 4 = 9. The length of the
// UTF-8 text cannot stand in for it: a half-width katakana takes three bytes there but one cell
// here.
TEST(HalfWidthCells, CountsShiftJisBytes) {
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

// The blanks are added around the number and do not fill it up to a fixed width: 0 gives five
// characters and 100 gives seven.
TEST(AnswerText, PadsTwoBlanksEachSide) {
  EXPECT_EQ(AnswerText(0), "  0  ");
  EXPECT_EQ(AnswerText(100), "  100  ");
}

}  // namespace
}  // namespace numbario
