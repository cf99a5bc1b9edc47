// What each card says: the drawn texts of the text cards in words, and the question of the picture cards.
#include "drills/card_speech.h"

#include <string_view>

#include "drills/drills.h"

namespace numbario {

std::string SaidInWords(const std::string& text, std::span<const SaidAs> words) {
  std::string out;
  std::size_t at = 0;
  while (at < text.size()) {
    const SaidAs* match = nullptr;
    for (const SaidAs& w : words) {
      if (text.compare(at, std::char_traits<char>::length(w.drawn), w.drawn) == 0) {
        match = &w;
        break;
      }
    }
    if (match) {
      out += match->said;
      at += std::char_traits<char>::length(match->drawn);
    } else {
      out += text[at++];
    }
  }
  return out;
}

std::string CardSpeech(const DrillState& s) {
  const DrillRow* drill = DrillOf(s.CardKind);
  if (!drill) return {};
  if (s.QuestIndex > s.QuestNum) return kEndCardText;
  // The deck holds QuestOrder's 10 cards or QuestList's 121: a card outside either is never drawn.
  const std::optional<CardTexts> texts = drill->texts(s, s.QuestIndex);
  if (!texts) return {};
  if (s.AnswerShown == 1) return WithoutBlanks(texts->answer);
  if (s.AnswerShown != 0) return {};
  if (drill->pictureSpeech) return drill->pictureSpeech;
  return SaidInWords(WithoutBlanks(texts->question), drill->spokenWords);
}

}  // namespace numbario
