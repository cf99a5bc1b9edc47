// The card faces of the eight drills in their common frame, and the dispatch by drill.
#pragma once

#include <cstdint>

#include "draw/canvas.h"
#include "drills/card_text.h"
#include "drills/drill_state.h"

namespace numbario {

// Each face draws the current card of its drill (or the end card) on a w x h surface. The state
// is read only: the caller settles it first (SettleForDraw), so the end card's index is in place.
void ShowCardNum(const DrillState& s, Canvas& c, std::int32_t w, std::int32_t h);
void ShowCardWhat(const DrillState& s, Canvas& c, std::int32_t w, std::int32_t h);
void ShowCard2P(const DrillState& s, Canvas& c, std::int32_t w, std::int32_t h);
void ShowCard2M(const DrillState& s, Canvas& c, std::int32_t w, std::int32_t h);
void ShowCard3(const DrillState& s, Canvas& c, std::int32_t w, std::int32_t h);
void ShowClock(const DrillState& s, Canvas& c, std::int32_t w, std::int32_t h);
void ShowCard99(const DrillState& s, Canvas& c, std::int32_t w, std::int32_t h);
void ShowCardW99(const DrillState& s, Canvas& c, std::int32_t w, std::int32_t h);

// The face of s.CardKind; nothing for no drill.
void PaintCard(const DrillState& s, Canvas& c, std::int32_t w, std::int32_t h);

// The text of the end card.
inline constexpr const char* kEndCardText = "おわり";

// Steps 1 and 3 of every face: the end card when the index is past the deck (returns true), else
// the background filled. `background` is BColor, or ClkScreenColor for the clock.
bool FaceFrameStart(const DrillState& s, Canvas& c, std::int32_t w, std::int32_t h, TColor background);

// The text face of a card: its question in MColor or its answer in KColor, by AnswerShown.
void DrawTextFace(const DrillState& s, Canvas& c, std::int32_t w, std::int32_t h, const CardTexts& texts);

}  // namespace numbario
