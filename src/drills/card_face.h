// A card face as a value: which drill, which card and which side, to draw or say without being shown.
#pragma once

#include <cstdint>

#include "drills/drill_state.h"

namespace numbario {

enum class FaceSide {
  None,      // no drill runs: nothing is drawn, the window's colour shows
  Blank,     // the drill's background alone (a card before the deck, a phase other than 0 and 1)
  Question,
  Answer,
  End,       // "おわり"
};

struct CardFace {
  std::int32_t kind = kNoDrill;  // the drill, as CardKind
  std::int32_t card = 0;         // 1-based in the deck for Question, Answer and Blank; else 0
  FaceSide side = FaceSide::None;
  bool marked = false;           // the card carries the teacher's mark (Question and Answer only)
  friend bool operator==(const CardFace&, const CardFace&) = default;
};

// The face `s` shows when its card is drawn: past the deck the end card, whatever the phase.
CardFace FaceOf(const DrillState& s);

}  // namespace numbario
