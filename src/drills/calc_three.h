// Three-number calculations: the eleven patterns, the deck generator and the card texts.
#pragma once

#include <array>
#include <optional>

#include "drills/card_text.h"
#include "drills/pattern.h"

namespace numbario {

extern const std::array<DrawPattern, 11> kThreePatterns;

// Fills the deck for a three-number pattern (0..10; any other value does nothing). QuestNum holds
// the clamped count; returns the cap when the pattern lowered it.
std::optional<int> MakeQuest3(DrillState& s, RandomSource& rnd, int pattern);

// The result a card asks for, with the operators of the pattern index.
std::int32_t Answer3(const TQuest& q, int pattern);

// "9-5+6" and "  10  "; the operators and the answer follow from the pattern index.
CardTexts Texts3(const TQuest& q, int pattern);

}  // namespace numbario
