// What each card says: the drawn texts of the text cards, and the question of the picture cards.
#include "drills/card_speech.h"

#include "drills/drills.h"

namespace numbario {

std::string CardSpeech(const DrillState& s) {
  const DrillRow* drill = DrillOf(s.CardKind);
  if (!drill) return {};
  if (s.QuestIndex > s.QuestNum) return kEndCardText;
  // The deck holds QuestOrder's 10 cards or QuestList's 121: a card outside either is never drawn.
  const std::optional<CardTexts> texts = drill->texts(s, s.QuestIndex);
  if (!texts) return {};
  if (s.AnswerShown == 1) return WithoutBlanks(texts->answer);
  if (s.AnswerShown != 0) return {};
  return drill->pictureSpeech ? drill->pictureSpeech : WithoutBlanks(texts->question);
}

}  // namespace numbario
