// Two-number addition: the fifteen patterns, the deck generator and the card texts.
#pragma once

#include <array>
#include <optional>

#include "drills/card_text.h"
#include "drills/pattern.h"

namespace numbario {

extern const std::array<DrawPattern, 15> kAddPatterns;

// Fills the deck for an addition pattern (0..14; any other value does nothing). QuestNum holds the
// clamped count; returns the cap when the pattern lowered it.
std::optional<int> MakeQuest2P(DrillState& s, RandomSource& rnd, int pattern);

// The sum a card asks for.
std::int32_t Answer2P(const TQuest& q);

// "8+5" and "  13  ".
CardTexts Texts2P(const TQuest& q);

}  // namespace numbario
