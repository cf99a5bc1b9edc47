// A card face as a value: which drill, which card and which side, to draw or say without being shown.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "drills/drill_state.h"

namespace numbario {

enum class FaceSide {
  None,      // no drill runs: nothing is drawn, the window's colour shows
  Blank,     // the drill's background alone (a card before the deck, a phase other than 0 and 1, a
             // lesson's card blacked out)
  Question,
  Answer,
  End,       // "おわり"
  Combined,  // the question and its answer on one card (a lesson's 問題と答え)
  Round,     // a lesson's card between rounds, "2かいめ"
};

struct CardFace {
  CardFace() = default;
  CardFace(std::int32_t kind_, std::int32_t card_, FaceSide side_, std::int32_t round_ = 0,
           std::vector<std::string> times_ = {})
      : kind(kind_), card(card_), side(side_), round(round_), times(std::move(times_)) {}
  // A mark is set by name (face.marked = …), never as the fourth value, where it would be a round.
  CardFace(std::int32_t, std::int32_t, FaceSide, bool) = delete;
  std::int32_t kind = kNoDrill;  // the drill, as CardKind
  std::int32_t card = 0;         // 1-based in the deck for Question, Answer, Combined and Blank; else 0
  FaceSide side = FaceSide::None;
  std::int32_t round = 0;          // the round a Round card opens; else 0
  std::vector<std::string> times;  // the round times under a Round or End card, "12.3びょう" a line
  bool marked = false;              // the card carries the teacher's mark (Question, Answer, Combined)
  friend bool operator==(const CardFace&, const CardFace&) = default;
};

// The face `s` shows when its card is drawn: past the deck the end card, whatever the phase.
CardFace FaceOf(const DrillState& s);

}  // namespace numbario
