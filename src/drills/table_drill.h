// The multiplication and division tables: enumeration of the ticked rows and the card texts.
#pragma once

#include <array>

#include "drills/card_text.h"
#include "drills/drill_state.h"

namespace numbario {

// rows[r] ticks row r (0..10); with0 adds the factor 0, with10 the factor 10.
void MakeQuest99(DrillState& s, const std::array<bool, 11>& rows, bool with0, bool with10);

// rows[r - 1] ticks row r (1..10); with0 adds the quotient 0, with10 the quotient 10.
void MakeQuestW99(DrillState& s, const std::array<bool, 10>& rows, bool with0, bool with10);

// The product and the quotient a card asks for.
std::int32_t Answer99(const TQuest& q);
std::int32_t AnswerW99(const TQuest& q);

// "7×8" / "  56  " and "56÷7" / "  8  ".
CardTexts Texts99(const TQuest& q);
CardTexts TextsW99(const TQuest& q);

}  // namespace numbario
