// A dealt deck by what shapes it (the drill, its choices, the seed), its code, and dealing it again.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
  // The cards kept of the deck the fields above deal, by their place in it (1-based), ascending;
  // empty: every card.
  std::vector<std::int32_t> chosen;
  friend bool operator==(const DeckSpec&, const DeckSpec&) = default;
};

// The choices that deal the deck, as its dialog would hold them.
DialogChoices ChoicesOf(const DeckSpec& deck);

// The dialog's OK with the deck's own generator: the same cards every time; with chosen cards, just
// those, in the order of the deck. Places outside the deck are passed over.
DialogOutcome DealDeck(DrillState& s, const DeckSpec& deck);

struct NewDeck {
  DialogOutcome outcome;
  // What names the deck; none when OK failed or a choice is outside what a code can hold.
  std::optional<DeckSpec> deck;
};

// OK of drill `kind` with a new deck, its seed drawn from `rnd`, the program's generator.
NewDeck DealNewDeck(DrillState& s, RandomSource& rnd, std::int32_t kind, const DialogChoices& choices);

// The code of a deck: symbols of Crockford's base 32 in groups of four, the last one a check symbol.
// A whole deck has 12 symbols, "7K2D-Q0MX-8B4T" (version 1). A deck of chosen cards (version 2)
// has 12 or 14 and more: at most 20 for any choice of a deck of up to 40 cards, 36 for the
// 121-card 九九 deck. Empty for a choice that is no ascending list of places in the deck.
//
// Version 2, most significant bits first, every field without padding:
//   version 3 (= 2) | drill 4 | the drill's choices as version 1 writes them, without its padding
//   (addition to the clock 10, the number drills 5, 九九 14, わり算九九 13) | seed 32 |
//   form 1 | cards
// With N cards in the deck and k chosen, the cards are either (form 0) a bit set of N bits, one a
// card in deck order, or (form 1) a list: k - 1 in w bits, then each chosen place - 1, ascending,
// in w bits, w = the bits of N - 1 (at least 1). The list is written only when it is shorter:
// w (k + 1) < N. Zeros pad the bits to whole symbols, to 11 symbols at least, and 12 become 13,
// so that a code of version 1 with a symbol dropped or added (11 or 13) is still told by its length.
std::string DeckCode(const DeckSpec& deck);

// 55 bits (version 1's layout in deck.cpp) written as a code with its check symbol.
std::string CodeOfBits(std::uint64_t bits);

// Bits written as '0' and '1' (other characters are passed over), padded with zeros to whole
// symbols, as a code with its check symbol: a code of any layout, for tests.
std::string CodeOfBitString(std::string_view bits);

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
  ChosenLength,  // a code of chosen cards with symbols missing or too many
  Cards,         // a choice of cards written wrong: none, out of order, or padding that is not zero
  NoSuchCard,    // a chosen card the deck does not have
};
std::string_view CodeErrorMessage(CodeError error);

struct CodeReading {
  std::optional<DeckSpec> deck;
  std::optional<CodeError> error;
};

// Reads a typed code: upper or lower case, full-width forms, O for 0, I and L for 1, blanks and
// hyphens anywhere. A code with one symbol wrong or two neighbours swapped is always refused.
// Only the shortest writing of a choice is read, so a deck has exactly one code.
CodeReading ReadDeckCode(std::string_view typed);

}  // namespace numbario
