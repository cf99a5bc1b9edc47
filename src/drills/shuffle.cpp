// The in-place deck shuffles.
#include "drills/shuffle.h"

#include <utility>

namespace numbario {

void ShuffleQuestList(DrillState& s, RandomSource& rnd) {
  const int n = s.QuestNum;
  for (int i = 1; i <= n; ++i) {
    // Random(n) gives 0 to n - 1, and the + 1 skips the unused slot 0.
    const int r = rnd.Random(n) + 1;
    std::swap(s.QuestList[i], s.QuestList[r]);
  }
}

// The length is a parameter because the deck makers shuffle before they set QuestNum.
void ShuffleQuestOrder(DrillState& s, int m, RandomSource& rnd) {
  for (int i = 1; i <= m; ++i) {
    const int r = rnd.Random(m) + 1;
    std::swap(s.QuestOrder[i], s.QuestOrder[r]);
  }
}

}  // namespace numbario
