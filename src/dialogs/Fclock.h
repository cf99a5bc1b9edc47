// Clock reading setup dialog.
#pragma once

#include "dialogs/setup_dialog.h"

namespace numbario {

class TfrmClockOption : public SetupDialog {
  Q_OBJECT
 public:
  TfrmClockOption(DrillContext context, QWidget* parent) : SetupDialog(context, parent, kClockKind) {}

  RadioGroup* const rgQuestOp = control<RadioGroup>(ChoiceRole::Pattern);
  QLineEdit* const edtQuestNum = control<QLineEdit>(ChoiceRole::Count);
  QLabel* const lbQuestNum = control<QLabel>(TextSource::CountLabel);  // how many times the pattern holds
};

}  // namespace numbario
