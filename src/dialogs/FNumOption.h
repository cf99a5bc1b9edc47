// Numbers 1 to 10 setup dialog.
#pragma once

#include "dialogs/setup_dialog.h"

namespace numbario {

// Finds its two radio groups by role in the form the base constructor has already built, since
// bases are initialised before members.
class TfrmNumOption : public SetupDialog {
  Q_OBJECT
 public:
  TfrmNumOption(DrillContext context, QWidget* parent) : SetupDialog(context, parent, kNumbersKind) {}

  RadioGroup* const rgQuestOp = control<RadioGroup>(ChoiceRole::Pattern);  // the range
  RadioGroup* const rgRandom = control<RadioGroup>(ChoiceRole::Order);
};

}  // namespace numbario
