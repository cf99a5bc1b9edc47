// The printed worksheet of a deck and its answer key, drawn page by page on any canvas.
#pragma once

#include <cstdint>
#include <string>

#include "draw/canvas.h"
#include "drills/drill_state.h"

namespace numbario {

// A page in tenths of a millimetre: A4 portrait. Everything drawn stays inside 12 mm of the top
// and left and above 279 mm, so it fits US Letter too with margins of at least 10 mm.
inline constexpr std::int32_t kSheetWidth = 2100;
inline constexpr std::int32_t kSheetHeight = 2970;

// What the page header shows besides the drill: the deck's code and the day, as the front end
// writes it ("2026年12月17日").
struct SheetHeader {
  std::string code;
  std::string date;
};

// Pages of the deck's worksheet: the questions, then as many pages of answers. 0 for no drill.
int WorksheetPageCount(const DrillState& s);

// Cards a page holds: 6 with pictures, 20 of text.
int CardsPerSheetPage(std::int32_t kind);

// Width of every answer box of the running deck's sheets: room for the widest answer its settings
// can have, at least one digit, so that no box tells its answer's length.
std::int32_t AnswerBoxWidth(const DrillState& s);

// Draws page `page` (0-based) of the running deck's worksheet in black on white.
void DrawWorksheetPage(Canvas& c, const DrillState& s, const SheetHeader& header, int page);

// The one page printed while no deck with cards runs: a line saying to start a drill first.
void DrawNothingToPrintPage(Canvas& c);

}  // namespace numbario
