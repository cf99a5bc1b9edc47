// Composition and decomposition setup dialog.
#pragma once

#include "dialogs/setup_dialog.h"

namespace numbario {

class TfrmWhatOption : public SetupDialog {
  Q_OBJECT
 public:
  TfrmWhatOption(DrillContext context, QWidget* parent) : SetupDialog(context, parent, kWhatKind) {}

  // Composition items in the left column, decomposition in the right.
  RadioGroup* const rgQuestOp = control<RadioGroup>(ChoiceRole::Pattern);
  RadioGroup* const rgRandom = control<RadioGroup>(ChoiceRole::Order);
};

}  // namespace numbario
