// The face a drill state shows.
#include "drills/card_face.h"

namespace numbario {

CardFace FaceOf(const DrillState& s) {
  if (!IsDrawingKind(s.CardKind)) return {};
  // With QuestNum 0, card 1 is already past the deck, so an empty deck shows the end card and no
  // question.
  if (s.QuestIndex > s.QuestNum) return {s.CardKind, 0, FaceSide::End};
  if (s.QuestIndex < 1) return {s.CardKind, s.QuestIndex, FaceSide::Blank};
  const FaceSide side = s.AnswerShown == 0 ? FaceSide::Question : s.AnswerShown == 1 ? FaceSide::Answer : FaceSide::Blank;
  return {s.CardKind, s.QuestIndex, side};
}

}  // namespace numbario
