// Numbers 1 to 10.
#include "drills/number_drill.h"

namespace numbario {

void MakeQuestNum(DrillState& s, RandomSource& rnd, int range, bool shuffled) {
  (void)s; (void)rnd; (void)range; (void)shuffled;
}

}  // namespace numbario
