// The main window as the teacher finds it: shown, over a state of its own, and an addition deck started.
#pragma once

#include <QtTest>

#include "app/Fmain.h"
#include "support/scripted_random.h"

namespace numbario::testing {

// A main window of three addition cards at the first question. `active` waits until it is the
// active window (else until it is exposed); `shown` says whether it got there.
struct AdditionWindow {
  explicit AdditionWindow(bool active) : form(state, rnd) {
    form.show();
    shown = active ? QTest::qWaitForWindowActive(&form) : QTest::qWaitForWindowExposed(&form);
    state.QuestNum = 3;
    StartRun(state, kAddKind);
  }

  DrillState state;
  ScriptedRandom rnd;
  TForm1 form;
  bool shown = false;
};

}  // namespace numbario::testing
