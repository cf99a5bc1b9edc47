// Clock reading.
#include "drills/clock_drill.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace numbario {

namespace {

// The hour is drawn first, then the minute where the pattern has more than one.
void DrawHour(TQuest& q, RandomSource& rnd) { q.Num1 = rnd.Random(12) + 1; }
void WholeHour(TQuest& q, RandomSource& rnd) { DrawHour(q, rnd); q.Num2 = 0; }
void HalfHour(TQuest& q, RandomSource& rnd) { DrawHour(q, rnd); q.Num2 = 30; }
// Random(5) + 1 runs from 1 to 5, so the minutes are 10 to 50 and whole hours never come up: 12
// hours times 5 minutes is the supply of 60.
void TenMinutes(TQuest& q, RandomSource& rnd) { DrawHour(q, rnd); q.Num2 = 10 * (rnd.Random(5) + 1); }
void FiveMinutes(TQuest& q, RandomSource& rnd) { DrawHour(q, rnd); q.Num2 = 5 * (rnd.Random(11) + 1); }
// Minute 0 can be drawn here, unlike in the two stepped draws above, so the supply is the full 12
// * 60 = 720.
void AnyMinute(TQuest& q, RandomSource& rnd) { DrawHour(q, rnd); q.Num2 = rnd.Random(60); }

std::int32_t HourKey(const TQuest& q) { return q.Num1; }
// Minutes stay below 100, so two different times can't share a key: 7:45 gives 745 and 12:05 gives
// 1205.
std::int32_t TimeKey(const TQuest& q) { return 100 * q.Num1 + q.Num2; }

// The generator caps nothing (cap 0): the dialog's count rule caps the count.
const std::array<ClockPattern, 5> kPatterns{{
    {0, "（12問中）", 12, {"何時", 0, WholeHour, AlwaysAccept, HourKey, 12}},
    {30, "（12問中）", 12, {"何時半", 0, HalfHour, AlwaysAccept, HourKey, 12}},
    {10, "（60問中）", 0, {"何時何分(10分単位)", 0, TenMinutes, AlwaysAccept, TimeKey, 60}},
    {5, "（132問中）", 0, {"何時何分（５分単位）", 0, FiveMinutes, AlwaysAccept, TimeKey, 132}},
    {1, "（720問中）", 0, {"何時何分(全て)", 0, AnyMinute, AlwaysAccept, TimeKey, 720}},
}};

// The minute's suffix by its last digit: 0, 1, 3, 6 and 8 read "ぷん", the others "ふん".
constexpr std::array<const char*, 10> kMinuteSuffix{"ぷん", "ぷん", "ふん", "ぷん", "ふん",
                                                    "ふん", "ぷん", "ふん", "ぷん", "ふん"};

}  // namespace

std::span<const ClockPattern> ClockPatterns() { return kPatterns; }

int ClockStepCode(int item) {
  if (item < 0 || item >= static_cast<int>(kPatterns.size())) return -1;
  return kPatterns[static_cast<std::size_t>(item)].step;
}

void MakeQuestClock(DrillState& s, RandomSource& rnd, int step) {
  const auto row =
      std::find_if(kPatterns.begin(), kPatterns.end(), [step](const ClockPattern& p) { return p.step == step; });
  // An unknown step leaves before QuestNum is lowered, so the state stays as it was.
  if (row == kPatterns.end()) return;
  // This must come before the drawing: 13 whole hours would need a 13th distinct key where only 12
  // exist.
  s.QuestNum = std::min({s.QuestNum, row->pattern.supply, kMaxQuests});
  MakeQuestFromPattern(s, rnd, row->pattern);
}

// For the whole hours, 45 gives 12 and "12"; for the ten-minute item it gives 40 and no text. An
// item outside the table skips the cap and gets only the clamp.
CountOutcome ClockCount(std::int32_t n, int item) {
  CountOutcome out{n, std::nullopt};
  if (item >= 0 && item < static_cast<int>(kPatterns.size())) {
    const int cap = kPatterns[static_cast<std::size_t>(item)].countCap;
    if (cap > 0 && out.questNum > cap) {
      out.questNum = cap;
      out.fieldText = std::to_string(cap);
    }
  }
  // A cap written to the field is 12, within this range, so text and count still agree.
  out.questNum = std::clamp(out.questNum, 1, kMaxQuestCount);
  return out;
}

// The remainder takes the sign of minutes, so abs keeps the index in 0 to 9: -3 picks entry 3.
const char* MinuteSuffix(std::int32_t minutes) { return kMinuteSuffix[static_cast<std::size_t>(std::abs(minutes % 10))]; }

std::string ClockAnswerText(std::int32_t hour, std::int32_t minute) {
  if (minute == 0) return " " + std::to_string(hour) + "じ ";
  return std::to_string(hour) + "じ" + std::to_string(minute) + MinuteSuffix(minute);
}

}  // namespace numbario
