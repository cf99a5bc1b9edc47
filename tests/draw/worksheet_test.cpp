// The worksheet's layout as recorded: answer boxes, page labels, the name line, the page without a deck.
#include <gtest/gtest.h>

#include <algorithm>

#include "draw/worksheet.h"
#include "drills/deck.h"
#include "drills/drills.h"
#include "support/recording_canvas.h"

namespace numbario {
namespace {

using testing::Op;
using testing::RecordingCanvas;

DrillState Dealt(std::int32_t kind, const DialogChoices& choices) {
  DrillState s;
  SeededRandom rnd(3);
  EXPECT_FALSE(DealNewDeck(s, rnd, kind, choices).outcome.error);
  return s;
}

std::vector<Op> Page(const DrillState& s, int page) {
  RecordingCanvas c;
  DrawWorksheetPage(c, s, {"TEST-CODE-0000", "2026年12月17日"}, page);
  return c.ops;
}

std::vector<std::string> Texts(const std::vector<Op>& ops) {
  std::vector<std::string> out;
  for (const Op& op : ops) {
    if (op.kind == Op::Text) out.push_back(op.text);
  }
  return out;
}

bool Writes(const std::vector<Op>& ops, std::string_view text) {
  const std::vector<std::string> texts = Texts(ops);
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The code's line ends within the right margin (198 mm): a whole deck's code at 4 mm, the 44
// characters of the longest code of chosen cards smaller.
TEST(Worksheet, TheCodeEndsWithinTheRightMargin) {
  const struct {
    const char* catches;
    std::string code;
    bool smaller;
  } cases[] = {
      {"a whole deck's code at its own height", "4Z9R-3ZZZ-ZZZR", false},
      {"the longest code past the margin", "9ZZZ-NXV8-J6GZ-ZZZZ-ZZZZ-ZZZZ-ZZZZ-ZZZZ-ZZZ5", true},
  };
  const DrillState s = Dealt(kAddKind, {.count = "3", .pattern = 0});
  for (const auto& c : cases) {
    for (int page = 0; page < 2; ++page) {
      RecordingCanvas canvas;
      DrawWorksheetPage(canvas, s, {c.code, "2026年12月17日"}, page);
      const auto line = std::find_if(canvas.ops.begin(), canvas.ops.end(),
                                     [&](const Op& op) { return op.kind == Op::Text && op.text == "問題コード " + c.code; });
      ASSERT_NE(line, canvas.ops.end()) << c.catches;
      canvas.SetFontHeight(line->fontHeight);
      EXPECT_LE(line->points[0].x + canvas.TextWidth(line->text), 1980) << c.catches;
      EXPECT_EQ(line->fontHeight < 40, c.smaller) << c.catches << ": " << line->fontHeight;
    }
  }
}

// Every box of a worksheet page is as wide as the widest answer the settings allow, written at the
// height of the question beside it, and the same for every card; the key has none.
TEST(Worksheet, EveryBoxHoldsTheWidestAnswerOfTheSettings) {
  struct Case {
    const char* catches;
    std::int32_t kind;
    DialogChoices choices;
    std::string widest;  // the widest answer those settings allow
  };
  std::array<bool, 11> tenRow{};
  tenRow[10] = true;
  const Case cases[] = {
      {"sums up to 10: two digits", kAddKind, {.count = "20", .pattern = 2}, "10"},
      {"10×10: three digits", kTimesKind, {.count = "", .pattern = -1, .rows = tenRow, .with10 = true}, "100"},
      {"the clock: two digits in each box", kClockKind, {.count = "6", .pattern = 4}, "12"},
  };
  std::vector<std::int32_t> widths;
  for (const Case& c : cases) {
    const DrillState s = Dealt(c.kind, c.choices);
    const std::vector<Op> ops = Page(s, 0);
    std::vector<Op> boxes;
    std::copy_if(ops.begin(), ops.end(), std::back_inserter(boxes), [](const Op& op) { return op.kind == Op::Rectangle; });
    const int perCard = c.kind == kClockKind ? 2 : 1;
    ASSERT_EQ(static_cast<int>(boxes.size()), perCard * std::min(s.QuestNum, CardsPerSheetPage(s.CardKind))) << c.catches;
    const std::int32_t width = AnswerBoxWidth(s);
    // The widest answer in the font of the words on the first box's line.
    const Op& first = boxes.front();
    const auto question = std::find_if(ops.begin(), ops.end(), [&](const Op& op) {
      return op.kind == Op::Text && op.bold && op.points[0].y <= first.points[0].y && first.points[0].y - op.points[0].y < 20;
    });
    ASSERT_NE(question, ops.end()) << c.catches;
    RecordingCanvas measure;
    measure.SetFontHeight(question->fontHeight);
    for (const Op& box : boxes) {
      EXPECT_EQ(box.points[1].x - box.points[0].x, width) << c.catches;
      EXPECT_EQ(box.brushStyle, BrushStyle::Clear) << c.catches;
    }
    EXPECT_GT(width, measure.TextWidth(c.widest)) << c.catches;
    widths.push_back(width);
    const std::vector<Op> key = Page(s, WorksheetPageCount(s) / 2);
    EXPECT_TRUE(std::none_of(key.begin(), key.end(), [](const Op& op) { return op.kind == Op::Rectangle; })) << c.catches;
  }
  EXPECT_LT(widths[0], widths[1]) << "a box for three digits wider than one for two";
}

// Each part counts its own pages; only the worksheet's pages have the name line.
TEST(Worksheet, EachPartNumbersItsOwnPagesAndOnlyTheWorksheetAsksTheName) {
  const DrillState s = Dealt(kAddKind, {.count = "40", .pattern = 14});
  ASSERT_EQ(WorksheetPageCount(s), 4);
  const char* labels[] = {"もんだい 1/2", "もんだい 2/2", "こたえ 1/2", "こたえ 2/2"};
  for (int page = 0; page < 4; ++page) {
    const std::vector<Op> ops = Page(s, page);
    EXPECT_TRUE(Writes(ops, labels[page])) << page;
    for (const char* other : labels) {
      if (other != labels[page]) {
        EXPECT_FALSE(Writes(ops, other)) << page << " " << other;
      }
    }
    EXPECT_EQ(Writes(ops, "なまえ"), page < 2) << page;
    // The label ends at the right margin, whatever its length.
    const auto label = std::find_if(ops.begin(), ops.end(), [&](const Op& op) { return op.text == labels[page]; });
    RecordingCanvas measure;
    measure.SetFontHeight(label->fontHeight);
    EXPECT_EQ(label->points[0].x + measure.TextWidth(labels[page]), 1980) << page;
  }
}

TEST(Worksheet, WithoutADeckOnePageSaysToStartADrill) {
  RecordingCanvas c;
  DrawNothingToPrintPage(c);
  EXPECT_EQ(Texts(c.ops), std::vector<std::string>{std::string(kNothingToPrint)});
  const Op& line = c.ops.front();
  EXPECT_GE(line.points[0].x, 100);
  EXPECT_LE(line.points[0].x + c.TextWidth(kNothingToPrint), kSheetWidth - 100);
}

}  // namespace
}  // namespace numbario
