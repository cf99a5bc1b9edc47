// Fuzz target: deck codes of both versions. A code read is a deck whose own code is read back as the
// same deck, and dealing it gives just its chosen cards, each as the whole deck deals it; a code
// refused says why. Input: the first byte's low bit picks how the rest is read: 0, as typed text
// (UTF-8); 1, each byte a symbol (its low 5 bits), given the right check symbol, so that the input
// reaches past the check into the layout.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "drills/deck.h"
#include "drills/drills.h"

using namespace numbario;

namespace {

[[noreturn]] void Fail(const std::string& what, const std::string& code) {
  std::fprintf(stderr, "fuzz check failed: %s (%s)\n", what.c_str(), code.c_str());
  std::abort();
}

std::vector<std::string> Keys(const DrillState& s) {
  std::vector<std::string> out;
  const DrillRow* drill = DrillOf(s.CardKind);
  for (std::int32_t i = 1; drill && i <= s.QuestNum; ++i) out.push_back(SheetLineOf(s, *drill, i).key);
  return out;
}

std::string Typed(const std::uint8_t* data, std::size_t size, bool symbols) {
  if (!symbols) return std::string(reinterpret_cast<const char*>(data), size);
  std::string bits;
  for (std::size_t i = 0; i < size; ++i) {
    for (int b = 4; b >= 0; --b) bits += ((data[i] >> b) & 1u) ? '1' : '0';
  }
  return CodeOfBitString(bits);
}

void CheckDeck(const DeckSpec& deck, const std::string& typed, bool symbols) {
  const std::string code = DeckCode(deck);
  if (symbols && code != typed) Fail("a deck read has another code: " + code, typed);
  const CodeReading again = ReadDeckCode(code);
  if (!again.deck || !(*again.deck == deck)) Fail("the deck's own code " + code + " reads as another", typed);
  DeckSpec base = deck;
  base.chosen.clear();
  DrillState whole;
  DealDeck(whole, base);
  DrillState kept;
  DealDeck(kept, deck);
  const std::vector<std::string> all = Keys(whole);
  std::vector<std::string> expected = all;
  if (!deck.chosen.empty()) {
    expected.clear();
    for (const std::int32_t place : deck.chosen) {
      if (place < 1 || place > static_cast<std::int32_t>(all.size())) Fail("a chosen card outside the deck", typed);
      expected.push_back(all[static_cast<std::size_t>(place - 1)]);
    }
  }
  if (Keys(kept) != expected) Fail("the cards dealt are not the chosen cards of the deck", typed);
  if (kept.QuestIndex != 1 || kept.AnswerShown != 0) Fail("the deck does not start at its first question", typed);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool symbols = (data[0] & 1u) != 0;
  const std::string typed = Typed(data + 1, size - 1, symbols);
  const CodeReading read = ReadDeckCode(typed);
  if (read.deck.has_value() == read.error.has_value()) Fail("a reading is a deck or a reason, never both", typed);
  if (read.error && CodeErrorMessage(*read.error).empty()) Fail("a reason without a message", typed);
  if (read.deck) CheckDeck(*read.deck, typed, symbols);
  return 0;
}
