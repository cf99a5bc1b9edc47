// The drill state's defaults, the step rule and the frame's settling of the state.
#include "drills/drill_state.h"

namespace numbario {

void SetColorDefaults(DrillState& s) {
  for (const ColorSlot& slot : kColorSlots) s.*slot.member = slot.initial;
  s.CardKind = kNoDrill;
}

// Example: Esc on the question of card 3 goes to the answer of card 2, the exact reverse of Enter.
void StepCard(DrillState& s, int key) {
  if (key == kKeyEnter) {
    if (s.AnswerShown == 0) {
      s.AnswerShown = 1;
    } else {
      s.QuestIndex += 1;
      s.AnswerShown = 0;
    }
  } else if (key == kKeyEscape) {
    if (s.AnswerShown == 1) {
      s.AnswerShown = 0;
    } else {
      s.QuestIndex -= 1;
      // Slot 0 holds no card, so Esc on the question of card 1 stays there.
      if (s.QuestIndex == 0) {
        s.QuestIndex = 1;
        s.AnswerShown = 0;
      } else {
        s.AnswerShown = 1;
      }
    }
  }
}

float ScaleRateFor(int w, int h) {
  if (w <= 0 || h <= 0) return 1.0f;
  const double a = w / static_cast<double>(kCardDesignWidth);
  const double b = h / static_cast<double>(kCardDesignHeight);
  // The smaller ratio lets the whole card fit: 1550 x 484 gives 2 and 1, so 1.
  return static_cast<float>(a <= b ? a : b);
}

void SettleForDraw(DrillState& s, int w, int h) {
  if (!IsDrawingKind(s.CardKind)) return;
  if (s.QuestIndex > s.QuestNum) {
    // Enter has no upper bound, so without this each extra Enter past the end would need its own
    // Esc to undo.
    s.QuestIndex = s.QuestNum + 1;
  } else {
    s.ScaleRate = ScaleRateFor(w, h);
  }
}

void StartRun(DrillState& s, std::int32_t kind) {
  s.CardKind = kind;
  s.AnswerShown = 0;
  s.QuestIndex = 1;
}

}  // namespace numbario
