// The card faces in their common frame.
#pragma once

#include <cstdint>

#include "draw/canvas.h"
#include "draw/clock_face.h"
#include "drills/card_face.h"
#include "drills/card_text.h"
#include "drills/drill_state.h"
#include "drills/drills.h"

namespace numbario {

// `face` of the deck and colours of `s` on a w x h surface: the picture or text its drill's row
// names, the end card, the background alone, or nothing for no drill. Any face of the deck can be
// drawn, not only the one shown.
void PaintCard(const DrillState& s, const CardFace& face, Canvas& c, std::int32_t w, std::int32_t h);

// The teacher's mark of a marked face: a small triangle in the top-right corner, in `color`.
void DrawCardMark(Canvas& c, std::int32_t w, std::int32_t h, TColor color);

// The face `s` shows (FaceOf); the caller settles it first (SettleForDraw), so the end card's
// index is in place.
void PaintCard(const DrillState& s, Canvas& c, std::int32_t w, std::int32_t h);

// The two picture faces as PaintCard draws them, whatever CardKind says.
void ShowCardNum(const DrillState& s, Canvas& c, std::int32_t w, std::int32_t h);
void ShowClock(const DrillState& s, Canvas& c, std::int32_t w, std::int32_t h);

// The colours of a picture: the card's, or a printed sheet's.
struct PictureColors {
  TColor dots;
  ClockColors clock;
};

// The question picture of card `index` of a drill with one, drawn as on a w x h card.
void DrawCardPicture(Canvas& c, const DrillState& s, const DrillRow& drill, std::int32_t index, std::int32_t w,
                     std::int32_t h, const PictureColors& colors);

// Steps 1 and 3 of every face: the end card when the index is past the deck (returns true), else
// the background filled. `background` is BColor, or ClkScreenColor for the clock.
bool FaceFrameStart(const DrillState& s, Canvas& c, std::int32_t w, std::int32_t h, TColor background);

// The text face of a card: its question in MColor or its answer in KColor, by AnswerShown.
void DrawTextFace(const DrillState& s, Canvas& c, std::int32_t w, std::int32_t h, const CardTexts& texts);

}  // namespace numbario
