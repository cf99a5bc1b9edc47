// The worksheet's pages: a header, then the cards in two columns, each as a child answers it.
#include "draw/worksheet.h"

#include <algorithm>

#include "draw/faces.h"
#include "draw/shifted_canvas.h"
#include "drills/drills.h"

namespace numbario {

namespace {

// Lengths in tenths of a millimetre.
constexpr std::int32_t kLeft = 120;
constexpr std::int32_t kRight = 1980;
constexpr std::int32_t kTop = 120;
constexpr std::int32_t kRightColumn = 1250;  // the date and the code
constexpr std::int32_t kCodeHeight = 40;
constexpr std::int32_t kRuleY = 380;
constexpr std::int32_t kCardsTop = 420;
constexpr std::int32_t kCardsBottom = 2650;
constexpr std::int32_t kColumnWidth = (kRight - kLeft) / 2;
constexpr std::int32_t kNumberHeight = 55;  // "(12)"
constexpr std::int32_t kTextHeight = 110;   // a question: 11 mm, for a first-grader
constexpr std::int32_t kNumberWidth = 150;
// An answer box: 7 mm for each digit a child writes, with room at the sides.
constexpr std::int32_t kBoxDigitWidth = 70;
constexpr std::int32_t kBoxPadding = 30;
constexpr std::int32_t kBoxGap = 15;   // between a box and the text beside it
constexpr std::int32_t kBoxInset = 6;  // the box inside the text's cell, top and bottom
// A picture keeps the card's proportions, so it comes out as the card draws it.
constexpr std::int32_t kPictureWidth = 840;
constexpr std::int32_t kPictureHeight = kPictureWidth * kCardDesignHeight / kCardDesignWidth;

constexpr TColor kInk = clBlack;
const PictureColors kPrintColors{kInk, {kInk, kInk, kInk, kInk, clWhite}};

constexpr int kColumns = 2;
// Ten rows are 223 high each, three rows 743. A picture card needs 55 + 524 + 10 + 100 = 689, so a
// fourth row would not fit.
int RowsOf(const DrillRow& drill) { return drill.picture == CardPicture::None ? 10 : 3; }

void Text(Canvas& c, std::int32_t x, std::int32_t y, std::int32_t height, bool bold, std::string_view text) {
  c.SetFontHeight(height);
  c.SetFontBold(bold);
  c.SetFontColor(kInk);
  // Clear keeps TextOut from filling a box behind the words.
  c.SetBrushStyle(BrushStyle::Clear);
  c.TextOut(x, y, text);
}

void Line(Canvas& c, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  c.SetPenColor(kInk);
  c.SetPenWidth(4);
  c.MoveTo(x1, y1);
  c.LineTo(x2, y2);
}

// A line with a box for each "□", all boxes `boxWidth` wide.
void TextWithBoxes(Canvas& c, std::int32_t x, std::int32_t y, std::int32_t height, std::string_view text,
                   std::int32_t boxWidth) {
  constexpr std::string_view kBox = "□";
  for (;;) {
    const std::size_t box = text.find(kBox);
    const std::string_view part = text.substr(0, box);
    if (!part.empty()) {
      Text(c, x, y, height, true, part);
      x += c.TextWidth(part);
    }
    if (box == std::string_view::npos) return;
    c.SetPenColor(kInk);
    c.SetPenWidth(4);
    c.SetBrushStyle(BrushStyle::Clear);
    c.Rectangle(x + kBoxGap, y + kBoxInset, x + kBoxGap + boxWidth, y + height - kBoxInset);
    x += boxWidth + 2 * kBoxGap;
    text.remove_prefix(box + kBox.size());
  }
}

// "もんだい 1/2" on the worksheet's pages, "こたえ 1/2" on the key's, each part counted on its own.
std::string PageLabel(bool key, int page, int pages) {
  const int half = pages / 2;
  return std::string(key ? "こたえ " : "もんだい ") + std::to_string(page % half + 1) + "/" + std::to_string(half);
}

void DrawHeader(Canvas& c, const DrillRow& drill, const SheetHeader& header, bool key, int page, int pages) {
  std::string title(drill.title);
  if (key) title += "　こたえ";
  Text(c, kLeft, kTop, 80, true, title);
  const std::string label = PageLabel(key, page, pages);
  c.SetFontHeight(50);
  c.SetFontBold(false);
  Text(c, kRight - c.TextWidth(label), kTop + 15, 50, false, label);
  if (!key) {
    Text(c, kLeft, kTop + 140, 60, false, "なまえ");
    Line(c, kLeft + 200, kTop + 205, kRightColumn - 80, kTop + 205);
  }
  Text(c, kRightColumn, kTop + 120, 45, false, header.date);
  // A long code (chosen cards of a large deck) is written smaller, to end at the right margin.
  const std::string code = "問題コード " + header.code;
  c.SetFontHeight(kCodeHeight);
  c.SetFontBold(false);
  const std::int32_t width = std::max<std::int32_t>(1, c.TextWidth(code));
  const std::int32_t room = kRight - kRightColumn;
  Text(c, kRightColumn, kTop + 185, width > room ? kCodeHeight * room / width : kCodeHeight, false, code);
  Line(c, kLeft, kRuleY, kRight, kRuleY);
}

void DrawCard(Canvas& c, const DrillState& s, const DrillRow& drill, std::int32_t index, bool key, std::int32_t x,
              std::int32_t y, std::int32_t boxWidth) {
  const SheetLine line = SheetLineOf(s, drill, index);
  const std::string number = "(" + std::to_string(index) + ")";
  const std::string& words = key ? line.key : line.ask;
  if (drill.picture == CardPicture::None) {
    Text(c, x, y + (kTextHeight - kNumberHeight), kNumberHeight, false, number);
    TextWithBoxes(c, x + kNumberWidth, y, kTextHeight, words, boxWidth);
    return;
  }
  Text(c, x, y, kNumberHeight, false, number);
  ShiftedCanvas picture(c, {x + kNumberWidth / 2, y + kNumberHeight});
  picture.SetPenWidth(1);
  DrawCardPicture(picture, s, drill, index, kPictureWidth, kPictureHeight, kPrintColors);
  TextWithBoxes(c, x + kNumberWidth, y + kNumberHeight + kPictureHeight + 10, 100, words, boxWidth);
}

}  // namespace

std::int32_t AnswerBoxWidth(const DrillState& s) {
  return kBoxPadding + std::max(1, WidestAnswerDigits(s)) * kBoxDigitWidth;
}

int CardsPerSheetPage(std::int32_t kind) {
  const DrillRow* drill = DrillOf(kind);
  // 0 marks an unknown kind; WorksheetPageCount tests for it before dividing.
  return drill ? kColumns * RowsOf(*drill) : 0;
}

int WorksheetPageCount(const DrillState& s) {
  const int per = CardsPerSheetPage(s.CardKind);
  if (per == 0) return 0;
  // Rounds up: 45 text cards at 20 a page give (45 + 19) / 20 = 3 sheets. An empty deck still gets
  // one sheet.
  const int sheets = std::max(1, (std::max(s.QuestNum, 0) + per - 1) / per);
  return 2 * sheets;
}

void DrawWorksheetPage(Canvas& c, const DrillState& s, const SheetHeader& header, int page) {
  const DrillRow* drill = DrillOf(s.CardKind);
  const int pages = WorksheetPageCount(s);
  if (!drill || page < 0 || page >= pages) return;
  const bool key = page >= pages / 2;
  const int rows = RowsOf(*drill);
  const int per = kColumns * rows;
  const int first = (page % (pages / 2)) * per + 1;
  DrawHeader(c, *drill, header, key, page, pages);
  const std::int32_t rowHeight = (kCardsBottom - kCardsTop) / rows;
  const std::int32_t boxWidth = AnswerBoxWidth(s);
  // Down the left column first, then the right, as a child reads on.
  for (int i = 0; i < per && first + i <= s.QuestNum; ++i) {
    const std::int32_t x = kLeft + (i / rows) * kColumnWidth;
    const std::int32_t y = kCardsTop + (i % rows) * rowHeight;
    DrawCard(c, s, *drill, first + i, key, x, y, boxWidth);
  }
}

void DrawNothingToPrintPage(Canvas& c) { Text(c, kLeft, kTop, 60, false, kNothingToPrint); }

}  // namespace numbario
