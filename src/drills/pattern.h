// One row of a random drill's pattern table, and the generator that all such drills share.
#pragma once

#include <functional>
#include <optional>
#include <span>

#include "drills/drill_state.h"
#include "drills/random_source.h"
#include "drills/shuffle.h"

namespace numbario {

struct DrawPattern {
  const char* caption;                      // the item of the dialog's pattern list
  int cap;                                  // the largest deck allowed; 0 for none (the count clamp holds)
  void (*draw)(TQuest&, RandomSource&);     // every draw of a candidate, Num1 first
  bool (*accept)(const TQuest&);            // the pattern's limits
  std::int32_t (*key)(const TQuest&);       // cards with equal keys count as the same card
  int supply;                               // how many different keys the pattern can produce
};

inline bool AlwaysAccept(const TQuest&) { return true; }

// Calls `each` with every card the pattern's draw can give that its limits accept: every sequence
// of Random results is tried once, so a card drawn in two ways comes twice.
void ForEachCard(const DrawPattern& p, const std::function<void(const TQuest&)>& each);

// Lowers QuestNum to the pattern's cap and fills the deck. Returns the cap when it lowered
// QuestNum (the dialog writes it into its count field), nothing otherwise.
inline std::optional<int> MakeQuestFromPattern(DrillState& s, RandomSource& rnd, const DrawPattern& p) {
  std::optional<int> lowered;
  if (p.cap > 0 && s.QuestNum > p.cap) {
    s.QuestNum = p.cap;
    lowered = p.cap;
  }
  DrawUntilDistinct(s, rnd, p.draw, p.accept, p.key);
  return lowered;
}

// The generator of a drill whose patterns are the rows of `table`; an index outside it does nothing.
inline std::optional<int> MakeQuestFromTable(DrillState& s, RandomSource& rnd, std::span<const DrawPattern> table,
                                             int pattern) {
  if (pattern < 0 || pattern >= static_cast<int>(table.size())) return std::nullopt;
  return MakeQuestFromPattern(s, rnd, table[static_cast<std::size_t>(pattern)]);
}

}  // namespace numbario
