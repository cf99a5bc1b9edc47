// What OK does in each setup dialog, without any toolkit: read the count, build the deck, start the run.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drills/dialog_choices.h"
#include "drills/drill_state.h"
#include "drills/random_source.h"
#include "drills/version.h"

namespace numbario {

struct DialogOutcome {
  // Set when the count is no integer: the text of the error box. Nothing of the drill changed.
  std::optional<std::string> error;
  // The text the count field shows from now on, when OK changed it.
  std::optional<std::string> countText;
};

// OK of the dialog of drill `kind` (1..8): on success the run of that drill has started at the
// question of card 1. A kind outside 1..8 changes nothing.
DialogOutcome DialogOk(DrillState& s, RandomSource& rnd, std::int32_t kind, const DialogChoices& choices);

// The items of the pattern list of drill `kind`'s dialog; none for the two tables.
std::vector<std::string> PatternCaptions(std::int32_t kind);

// The label after the count field for a pattern item; empty for a dialog without a count field.
std::string CountLabel(std::int32_t kind, int pattern);

// The caption of the main window.
inline constexpr std::string_view kWindowCaption = "ナンバリオ Ver." NUMBARIO_SHOWN_VERSION;

}  // namespace numbario
