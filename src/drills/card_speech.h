// What the card shown says to a screen reader or a braille display, in both editions.
#pragma once

#include <cstdint>
#include <string>

#include "drills/drill_state.h"

namespace numbario {

// How a drill's question is said: nullptr says the text drawn on the card; a picture card says
// what it asks instead, the same words on every card, so that nothing of its answer is given away.
struct QuestionSpeech {
  std::int32_t kind;
  const char* phrase;
};

// What the picture questions ask, as a teacher reads them aloud to a first-grade class.
inline constexpr const char* kDotsQuestion = "まるは いくつ？";
inline constexpr const char* kClockQuestion = "とけいは なんじ なんぷん？";

// The words of the current card (QuestIndex, AnswerShown) of a state settled for drawing: the
// question as the table says it, the answer as drawn without its blanks ("13", "7じ45ふん"), the end
// card "おわり"; "" when no drill runs or the card shows nothing.
std::string CardSpeech(const DrillState& s);

}  // namespace numbario
