// The setup dialogs with a pattern list and a count field: addition, subtraction, three numbers, the clock.
#pragma once

#include "dialogs/setup_dialog.h"

namespace numbario {

class CalcDialog : public SetupDialog {
  Q_OBJECT
 public:
  RadioGroup* const rgQuestOp = control<RadioGroup>(ChoiceRole::Pattern);
  QLineEdit* const edtQuestNum = control<QLineEdit>(ChoiceRole::Count);
  // "（40問中）"; the clock's says how many times its pattern holds
  QLabel* const lbQuestNum = control<QLabel>(TextSource::CountLabel);

 protected:
  using SetupDialog::SetupDialog;
};

}  // namespace numbario
