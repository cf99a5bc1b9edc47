// Clock reading.
#include "drills/clock_drill.h"

namespace numbario {

void MakeQuestClock(DrillState& s, RandomSource& rnd, int step) {
  (void)s; (void)rnd; (void)step;
}

std::string ClockAnswerText(std::int32_t hour, std::int32_t minute) {
  return std::to_string(hour) + "じ" + std::to_string(minute) + "ふん";
}

}  // namespace numbario
