// A stand-in for the main window in dialog tests: counts the redraws a dialog asks for.
#pragma once

#include "dialogs/setup_dialog.h"

namespace numbario::testing {

class FakeCardWindow final : public CardWindow {
 public:
  void PaintBox1Paint() override { ++paints; }
  int paints = 0;
};

}  // namespace numbario::testing
