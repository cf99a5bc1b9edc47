// The setup dialogs' OK, shared by every front end.
#include "drills/dialog_ok.h"

#include "drills/calc_add.h"
#include "drills/calc_sub.h"
#include "drills/calc_three.h"
#include "drills/clock_drill.h"
#include "drills/count_field.h"
#include "drills/number_drill.h"
#include "drills/shuffle.h"
#include "drills/table_drill.h"
#include "drills/what_drill.h"

namespace numbario {

namespace {

using CalcMaker = std::optional<int> (*)(DrillState&, RandomSource&, int);

CalcMaker CalcMakerOf(std::int32_t kind) {
  switch (kind) {
    case kAddKind: return MakeQuest2P;
    case kSubKind: return MakeQuest2M;
    case kThreeKind: return MakeQuest3;
    default: return nullptr;
  }
}

template <std::size_t N>
std::vector<std::string> Captions(const std::array<DrawPattern, N>& patterns) {
  std::vector<std::string> out;
  for (const DrawPattern& p : patterns) out.emplace_back(p.caption);
  return out;
}

}  // namespace

DialogOutcome DialogOk(DrillState& s, RandomSource& rnd, std::int32_t kind, const DialogChoices& choices) {
  DialogOutcome out;
  switch (kind) {
    case kNumbersKind:
    case kWhatKind:
      s.QuestOp = choices.pattern;
      s.RandomOrder = choices.randomOrder;
      if (kind == kNumbersKind) {
        MakeQuestNum(s, rnd, s.QuestOp, s.RandomOrder == 1);
      } else {
        MakeQuestWhat(s, rnd, s.QuestOp, s.RandomOrder == 1);
      }
      break;
    case kAddKind:
    case kSubKind:
    case kThreeKind: {
      const std::optional<std::int32_t> n = StrToIntStrict(choices.count);
      if (!n) return {NotAnIntegerMessage(choices.count), std::nullopt};
      const CountOutcome count = ClampCount(*n);
      s.QuestNum = count.questNum;
      out.countText = count.fieldText;
      s.QuestOp = choices.pattern;
      if (const std::optional<int> cap = CalcMakerOf(kind)(s, rnd, s.QuestOp)) out.countText = std::to_string(*cap);
      break;
    }
    case kClockKind: {
      const std::optional<std::int32_t> n = StrToIntStrict(choices.count);
      if (!n) return {NotAnIntegerMessage(choices.count), std::nullopt};
      const CountOutcome count = ClockCount(*n, choices.pattern);
      s.QuestNum = count.questNum;
      out.countText = count.fieldText;
      MakeQuestClock(s, rnd, ClockStepCode(choices.pattern));
      break;
    }
    case kTimesKind:
    case kDivideKind:
      if (kind == kTimesKind) {
        MakeQuest99(s, choices.rows, choices.with0, choices.with10);
      } else {
        // Division's rows start at 1.
        std::array<bool, 10> rows{};
        for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = choices.rows[i + 1];
        MakeQuestW99(s, rows, choices.with0, choices.with10);
      }
      if (choices.randomOrder == 1 && s.QuestNum > 0) ShuffleQuestList(s, rnd);
      break;
    default:
      return out;
  }
  StartRun(s, kind);
  return out;
}

std::vector<std::string> PatternCaptions(std::int32_t kind) {
  std::vector<std::string> out;
  switch (kind) {
    case kNumbersKind:
      for (const NumberRange& r : kNumberRanges) out.emplace_back(r.caption);
      break;
    case kWhatKind:
      for (const WhatPattern& p : kWhatPatterns) out.emplace_back(p.caption);
      break;
    case kAddKind: return Captions(kAddPatterns);
    case kSubKind: return Captions(kSubPatterns);
    case kThreeKind: return Captions(kThreePatterns);
    case kClockKind:
      for (const ClockPattern& p : ClockPatterns()) out.emplace_back(p.pattern.caption);
      break;
    default: break;
  }
  return out;
}

std::string CountLabel(std::int32_t kind, int pattern) {
  switch (kind) {
    case kAddKind:
    case kSubKind:
    case kThreeKind: return "（" + std::to_string(kMaxQuestCount) + "問中）";
    case kClockKind: {
      const auto patterns = ClockPatterns();
      if (pattern < 0 || pattern >= static_cast<int>(patterns.size())) return {};
      return patterns[static_cast<std::size_t>(pattern)].countLabel;
    }
    default: return {};
  }
}

}  // namespace numbario
