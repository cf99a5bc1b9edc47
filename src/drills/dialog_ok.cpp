// The setup dialogs' OK, shared by every front end.
#include "drills/dialog_ok.h"

#include "drills/count_field.h"
#include "drills/drills.h"

namespace numbario {

DialogOutcome DialogOk(DrillState& s, RandomSource& rnd, std::int32_t kind, const DialogChoices& choices) {
  DialogOutcome out;
  const DrillRow* drill = DrillOf(kind);
  if (!drill) return out;
  if (drill->countRule) {
    const std::optional<std::int32_t> n = ReadCountText(choices.count);
    // This return comes before any write to `s`, so a running drill keeps its deck and card.
    if (!n) return {NotAnIntegerMessage(choices.count), std::nullopt};
    const CountOutcome count = drill->countRule(*n, choices.pattern);
    s.QuestNum = count.questNum;
    out.countText = count.fieldText;
  }
  // `deal` runs after QuestNum is set, and its cap replaces the text the count rule gave, so the
  // field shows the lowered count.
  if (const std::optional<int> cap = drill->deal(s, rnd, choices)) out.countText = std::to_string(*cap);
  // The run starts last, so CardKind and the index change only once the deck is built.
  StartRun(s, kind);
  return out;
}

std::vector<std::string> PatternCaptions(std::int32_t kind) {
  const DrillRow* drill = DrillOf(kind);
  if (!drill || !drill->patternCaptions) return {};
  return drill->patternCaptions();
}

std::string CountLabel(std::int32_t kind, int pattern) {
  const DrillRow* drill = DrillOf(kind);
  if (!drill || !drill->countLabel) return {};
  return drill->countLabel(pattern);
}

}  // namespace numbario
