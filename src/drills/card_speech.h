// What the card shown says to a screen reader or a braille display, in both editions.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "drills/card_face.h"
#include "drills/drill_state.h"

namespace numbario {

// A sign of a drawn question and the words it is said as, so that no speech layer drops a sign.
struct SaidAs {
  const char* drawn;
  const char* said;
};

// The operators as a teacher reads them aloud.
inline constexpr SaidAs kOperatorWords[] = {
    {"+", " たす "}, {"-", " ひく "}, {"\u00D7", " かける "}, {"\u00F7", " わる "}};
// "3と5で" is said "3と 5で いくつ", "8は3と□" "8は 3と いくつ". Earlier rows win where both match.
inline constexpr SaidAs kWhatWords[] = {{"は", "は "}, {"と\u25A1", "と いくつ"}, {"と", "と "}, {"で", "で いくつ"}};

// What the picture questions ask, as a teacher reads them aloud to a first-grade class: the same
// words on every card, so that nothing of the answer is given away.
inline constexpr const char* kDotsQuestion = "まるは いくつ？";
inline constexpr const char* kClockQuestion = "とけいは なんじ なんぷん？";

// What a screen reader says when the teacher marks the card showing, and unmarks it.
inline constexpr const char* kMarkedSpeech = "しるし";
inline constexpr const char* kUnmarkedSpeech = "しるしを はずした";

// The text with each sign of `words` replaced by what it is said as.
std::string SaidInWords(const std::string& text, std::span<const SaidAs> words);

// The words of the current card (FaceOf: QuestIndex, AnswerShown) of a state settled for drawing: the
// question as the drill's row says it ("8 たす 5", "8は 3と いくつ"), the answer as drawn without its
// blanks ("13", "7じ45ふん"), the end card "おわり"; "" when no drill runs or the card shows nothing.
std::string CardSpeech(const DrillState& s);

// The words of `face` of the deck of `s`, as above.
std::string CardSpeech(const DrillState& s, const CardFace& face);

}  // namespace numbario
