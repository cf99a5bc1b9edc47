// Which clicks on the card step it.
#include "app/click_gate.h"

namespace numbario {

void ClickGate::Activated() {
  // A press that came while the window was inactive was the one that brought it to the front.
  open_ = pressedWhileInactive_;
  pressedWhileInactive_ = false;
  movedAt_.reset();
}

void ClickGate::PointerMoved(std::uint64_t time) {
  if (!open_ && !movedAt_) movedAt_ = time;
}

bool ClickGate::Press(bool windowActive, std::uint64_t time) {
  if (!windowActive) {
    pressedWhileInactive_ = true;
    return false;
  }
  const bool steps = open_ || (movedAt_ && *movedAt_ != time);
  open_ = true;
  movedAt_.reset();
  return steps;
}

}  // namespace numbario
