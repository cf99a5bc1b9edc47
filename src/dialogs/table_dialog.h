// The multiplication and division table dialogs: row boxes, the range boxes and the order.
#pragma once

#include <QCheckBox>

#include "dialogs/setup_dialog.h"

namespace numbario {

class TableDialog : public SetupDialog {
  Q_OBJECT
 public:
  QCheckBox* const cbJ0 = control<QCheckBox>(ChoiceRole::With0);    // "０を入れる"
  QCheckBox* const cbJ10 = control<QCheckBox>(ChoiceRole::With10);  // "10を入れる"
  RadioGroup* const rgRandom = control<RadioGroup>(ChoiceRole::Order);

  // The check box of row r, or nullptr when the dialog has no such row.
  QCheckBox* rowBox(int r) const;

 protected:
  using SetupDialog::SetupDialog;
};

}  // namespace numbario
