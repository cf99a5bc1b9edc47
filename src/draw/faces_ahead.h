// Faces drawn ahead of their key: what a face reads, as one value, and the surfaces holding them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "drills/card_face.h"
#include "drills/card_session.h"
#include "drills/drill_state.h"

namespace numbario {

// Everything a face drawn by PaintCard reads: the whole CardFace value (a field added to CardFace,
// such as a lesson's round times or the teacher's mark, is part of the key by its ==), the surface in
// device pixels and its pixel ratio, and the whole drill state but the two counters a CardFace
// replaces (QuestIndex, AnswerShown): the colours, the deck's cards, its order and settings. A face
// drawn ahead is shown at a key only when the key it was drawn under equals the one of the face asked
// for, so any change of these throws it away. A new input of a face (anything PaintCard reads outside
// the face and the drill state) must become a field here.
struct FaceKey {
  CardFace face;
  std::int32_t width = 0;  // device pixels
  std::int32_t height = 0;
  std::int32_t ratioPermille = 1000;  // device pixels per CSS or logical pixel, in thousandths
  DrillState inputs;                  // QuestIndex and AnswerShown always 0
  friend bool operator==(const FaceKey& a, const FaceKey& b);
};

// The key of `face` of `s` on a w x h surface of pixel ratio `ratio`.
FaceKey FaceKeyOf(const DrillState& s, const CardFace& face, std::int32_t w, std::int32_t h, double ratio);

// The faces worth drawing ahead while `session` shows its face: the one Enter would show, then the
// one Esc would show, each only when it is a card's face other than the one shown now.
std::vector<FaceKey> FacesToDrawAhead(const CardSession& session, std::int32_t w, std::int32_t h, double ratio);

// Three surfaces at the card's size, and which face each holds: the one shown and two spares. A
// front end draws on spare n the face Next names, then Hold(n, key). At a key it calls Show with the
// face asked for: when a spare holds it, that spare becomes the shown surface (the one shown before
// becomes a spare, still holding its face, which is often Esc's next); otherwise the front end draws
// the face as usual and says what the shown surface holds now (Hold(Shown(), key), or Clear).
class FaceSurfaces {
 public:
  static constexpr int kSurfaces = 3;

  int Shown() const { return shown_; }
  // Makes the surface holding `key` the shown one; false when none does (nothing changes).
  bool Show(const FaceKey& key);
  // The surface holding the face of `key`, or nullopt.
  std::optional<int> Holding(const FaceKey& key) const;
  // The first of `wanted` no surface holds, and the spare to draw it on: one holding none of
  // `wanted` (an empty one first), never the shown one. Nullopt when every wanted face is held.
  std::optional<std::pair<int, FaceKey>> Next(const std::vector<FaceKey>& wanted) const;
  void Hold(int surface, const FaceKey& key);
  void Clear(int surface);
  // Forgets every face held (the front end may free the spares).
  void DropAll();
  bool Holds(int surface) const;

 private:
  std::array<std::optional<FaceKey>, kSurfaces> held_;
  int shown_ = 0;
};

}  // namespace numbario
