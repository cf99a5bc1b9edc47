// Two-number subtraction: the sixteen patterns, the deck generator and the card texts.
#pragma once

#include <array>
#include <optional>

#include "drills/card_text.h"
#include "drills/pattern.h"

namespace numbario {

extern const std::array<DrawPattern, 16> kSubPatterns;

// Fills the deck for a subtraction pattern (0..15; any other value does nothing). QuestNum holds
// the clamped count; returns the cap when the pattern lowered it.
std::optional<int> MakeQuest2M(DrillState& s, RandomSource& rnd, int pattern);

// The difference a card asks for.
std::int32_t Answer2M(const TQuest& q);

// "13-5" and "  8  ".
CardTexts Texts2M(const TQuest& q);

}  // namespace numbario
