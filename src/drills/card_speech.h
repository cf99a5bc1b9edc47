// What the card shown says to a screen reader or a braille display, in both editions.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "drills/drill_state.h"

namespace numbario {

// A sign of a drawn question and the words it is said as.
struct SaidAs {
  const char* drawn;
  const char* said;
};

// How a drill's question is said: a picture card says `phrase`, what it asks, the same words on every
// card, so that nothing of its answer is given away; a text card (phrase nullptr) says the text drawn
// on it with each of its `words` said in words, so that no speech layer drops a sign.
struct QuestionSpeech {
  std::int32_t kind;
  const char* phrase;
  std::span<const SaidAs> words;
};

// What the picture questions ask, as a teacher reads them aloud to a first-grade class.
inline constexpr const char* kDotsQuestion = "まるは いくつ？";
inline constexpr const char* kClockQuestion = "とけいは なんじ なんぷん？";

// The words of the current card (QuestIndex, AnswerShown) of a state settled for drawing: the
// question as the drill's row says it ("8 たす 5", "8は 3と いくつ"), the answer as drawn without its blanks ("13", "7じ45ふん"), the end
// card "おわり"; "" when no drill runs or the card shows nothing.
std::string CardSpeech(const DrillState& s);

}  // namespace numbario
