// The question and answer texts of the calculation cards.
#include <gtest/gtest.h>

#include "drills/calc_add.h"
#include "drills/calc_sub.h"
#include "drills/calc_three.h"

namespace numbario {
namespace {

// Builds both texts of a calculation card directly, without a deck or a canvas, and compares them
// with literals. Two-number cards need just the numbers, while three-number cards also take the
// pattern index, which chooses the two signs and so the result.
struct TextRow {
  const char* name;
  CardTexts texts;
  const char* question;
  const char* answer;
};

TEST(CalcTexts, QuestionsJoinWithoutBlanksAnswersSitBetweenTwoBlanks) {
  // Patterns 0 to 3 add twice, 4 to 6 subtract twice, 7 and 8 subtract then add, 9 and 10 add then
  // subtract. For {16, 3, 9} pattern 10 gives 16+3 = 19, then 19-9 = 10. Answers of 0 are included
  // because they must still be printed, and the two blanks per side stay for any number of digits.
  const TextRow rows[] = {
      {"sum", Texts2P({8, 5, 0}), "8+5", "  13  "},
      {"zero plus zero", Texts2P({0, 0, 0}), "0+0", "  0  "},
      {"three-digit sum", Texts2P({50, 50, 0}), "50+50", "  100  "},
      {"difference with the one-byte minus", Texts2M({13, 5, 0}), "13-5", "  8  "},
      {"difference of zero", Texts2M({7, 7, 0}), "7-7", "  0  "},
      {"0: add twice", Texts3({5, 1, 3}, 0), "5+1+3", "  9  "},
      {"1: add twice to 10", Texts3({3, 2, 5}, 1), "3+2+5", "  10  "},
      {"2: pair to 10 then add", Texts3({8, 2, 7}, 2), "8+2+7", "  17  "},
      {"3: pair to 10 then 10", Texts3({8, 2, 10}, 3), "8+2+10", "  20  "},
      {"4: take away twice to 0", Texts3({2, 1, 1}, 4), "2-1-1", "  0  "},
      {"5: teen, ones, then more", Texts3({18, 8, 6}, 5), "18-8-6", "  4  "},
      {"6: teen minus 10 to 0", Texts3({11, 10, 1}, 6), "11-10-1", "  0  "},
      {"7: take away then add", Texts3({9, 5, 6}, 7), "9-5+6", "  10  "},
      {"8: take away to 10 then add", Texts3({18, 8, 4}, 8), "18-8+4", "  14  "},
      {"9: add to 10 then take away", Texts3({8, 2, 6}, 9), "8+2-6", "  4  "},
      {"10: add then take away to 10", Texts3({16, 3, 9}, 10), "16+3-9", "  10  "},
  };
  for (const TextRow& r : rows) {
    EXPECT_EQ(r.texts.question, r.question) << r.name;
    EXPECT_EQ(r.texts.answer, r.answer) << r.name;
  }
}

}  // namespace
}  // namespace numbario
