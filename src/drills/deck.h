// A dealt deck by what shapes it (the drill, its choices, the seed), its code, and dealing it again.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "drills/dialog_choices.h"
#include "drills/dialog_ok.h"
#include "drills/drill_state.h"
#include "drills/random_source.h"

namespace numbario {

// Only the fields the drill's row names are kept; the others stay 0.
struct DeckSpec {
  std::int32_t kind = 0;
  int pattern = 0;
  int count = 0;                // the cards dealt, for a drill with a count field
  int randomOrder = 0;          // 0 or 1
  std::array<bool, 11> rows{};  // the table rows ticked
  bool with0 = false;
  bool with10 = false;
  std::uint32_t seed = 0;
  friend bool operator==(const DeckSpec&, const DeckSpec&) = default;
};

// The choices that deal the deck, as its dialog would hold them.
DialogChoices ChoicesOf(const DeckSpec& deck);

// The dialog's OK with the deck's own generator: the same cards every time.
DialogOutcome DealDeck(DrillState& s, const DeckSpec& deck);

struct NewDeck {
  DialogOutcome outcome;
  // What names the deck; none when OK failed or a choice is outside what a code can hold.
  std::optional<DeckSpec> deck;
};

// OK of drill `kind` with a new deck, its seed drawn from `rnd`, the program's generator.
NewDeck DealNewDeck(DrillState& s, RandomSource& rnd, std::int32_t kind, const DialogChoices& choices);

// The code of a deck: 12 symbols of Crockford's base 32 in groups of four, "7K2D-Q0MX-8B4T".
std::string DeckCode(const DeckSpec& deck);

// 55 bits (the layout in deck.cpp) written as a code with its check symbol.
std::string CodeOfBits(std::uint64_t bits);

// Why a typed code names no deck; the messages are the error box's.
enum class CodeError {
  Empty,
  BadSymbol,
  Length,
  Check,
  Version,
  Drill,
  Pattern,
  Count,
  Settings,
};
std::string_view CodeErrorMessage(CodeError error);

struct CodeReading {
  std::optional<DeckSpec> deck;
  std::optional<CodeError> error;
};

// Reads a typed code: upper or lower case, full-width forms, O for 0, I and L for 1, blanks and
// hyphens anywhere. A code with one symbol wrong or two neighbours swapped is always refused.
CodeReading ReadDeckCode(std::string_view typed);

}  // namespace numbario
