// What the card shown says to a screen reader or a braille display, in both editions.
#pragma once

#include <cstdint>
#include <string>

#include "drills/drill_state.h"

namespace numbario {

// What the picture questions ask, as a teacher reads them aloud to a first-grade class: the same
// words on every card, so that nothing of the answer is given away.
inline constexpr const char* kDotsQuestion = "まるは いくつ？";
inline constexpr const char* kClockQuestion = "とけいは なんじ なんぷん？";

// The words of the current card (QuestIndex, AnswerShown) of a state settled for drawing: the
// question as the table says it, the answer as drawn without its blanks ("13", "7じ45ふん"), the end
// card "おわり"; "" when no drill runs or the card shows nothing.
std::string CardSpeech(const DrillState& s);

}  // namespace numbario
