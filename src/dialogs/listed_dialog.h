// The number-sense setup dialogs: a pattern list and the order choice.
#pragma once

#include "dialogs/setup_dialog.h"

namespace numbario {

class ListedDialog : public SetupDialog {
  Q_OBJECT
 public:
  RadioGroup* const rgQuestOp = control<RadioGroup>(ChoiceRole::Pattern);
  RadioGroup* const rgRandom = control<RadioGroup>(ChoiceRole::Order);

 protected:
  using SetupDialog::SetupDialog;
};

}  // namespace numbario
