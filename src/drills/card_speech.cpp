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

std::string CardSpeech(const DrillState& s, const CardFace& face) {
  const DrillRow* drill = DrillOf(face.kind);
  if (!drill) return {};
  if (face.side == FaceSide::End) return kEndCardText;
  if (face.side != FaceSide::Question && face.side != FaceSide::Answer) return {};
  // The deck holds QuestOrder's 10 cards or QuestList's 121: a card outside either is never drawn.
  const std::optional<CardTexts> texts = drill->texts(s, face.card);
  if (!texts) return {};
  if (face.side == FaceSide::Answer) return WithoutBlanks(texts->answer);
  if (drill->pictureSpeech) return drill->pictureSpeech;
  return SaidInWords(WithoutBlanks(texts->question), drill->spokenWords);
}

std::string CardSpeech(const DrillState& s) { return CardSpeech(s, FaceOf(s)); }

}  // namespace numbario
