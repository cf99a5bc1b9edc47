// Numbers 1 to 10.
#include "drills/number_drill.h"

#include "drills/shuffle.h"

namespace numbario {

void MakeQuestNum(DrillState& s, RandomSource& rnd, int range, bool shuffled) {
  if (range < 0 || range >= static_cast<int>(kNumberRanges.size())) return;
  const NumberRange& r = kNumberRanges[static_cast<std::size_t>(range)];
  // Range 1 (first 6, count 5) puts 6 to 10 into slots 1 to 5. Later slots keep old values;
  // QuestNum marks the end.
  for (int k = 1; k <= r.count; ++k) s.QuestOrder[k] = r.first + k - 1;
  if (shuffled) ShuffleQuestOrder(s, r.count, rnd);
  s.QuestNum = r.count;
}

}  // namespace numbario
