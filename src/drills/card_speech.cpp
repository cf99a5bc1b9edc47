// What each card says: the drawn texts of the text cards in words, and the question of the picture cards.
#include "drills/card_speech.h"

#include <string_view>

#include "drills/drills.h"
#include "drills/lesson.h"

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

namespace {

// A round card or the end card, then each round time it carries.
std::string WithTimes(std::string words, const CardFace& face) {
  for (const std::string& t : face.times) words += " " + t;
  return words;
}

}  // namespace

std::string CardSpeech(const DrillState& s, const CardFace& face) {
  const DrillRow* drill = DrillOf(face.kind);
  if (!drill) return {};
  if (face.side == FaceSide::End) return WithTimes(kEndCardText, face);
  if (face.side == FaceSide::Round) return WithTimes(RoundCardText(face.round), face);
  if (face.side != FaceSide::Question && face.side != FaceSide::Answer && face.side != FaceSide::Combined) return {};
  // The deck holds QuestOrder's 10 cards or QuestList's 121: a card outside either is never drawn.
  const std::optional<CardTexts> texts = drill->texts(s, face.card);
  if (!texts) return {};
  const std::string answer = WithoutBlanks(texts->answer);
  if (face.side == FaceSide::Answer) return answer;
  const std::string question =
      drill->pictureSpeech ? std::string(drill->pictureSpeech) : SaidInWords(WithoutBlanks(texts->question), drill->spokenWords);
  if (face.side == FaceSide::Question) return question;
  // "1 たす 3 は 4"; a picture's question is a sentence of its own: "まるは いくつ？ 5".
  return question + (drill->pictureSpeech ? " " : " は ") + answer;
}

std::string CardSpeech(const DrillState& s) { return CardSpeech(s, FaceOf(s)); }

}  // namespace numbario
