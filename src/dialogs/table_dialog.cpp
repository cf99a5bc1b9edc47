// The multiplication and division table dialogs.
#include "dialogs/table_dialog.h"

namespace numbario {

QCheckBox* TableDialog::rowBox(int r) const {
  for (const ControlDesc& c : form().controls) {
    if (c.role == ChoiceRole::Row && c.row == r) return control<QCheckBox>(c.name);
  }
  return nullptr;
}

}  // namespace numbario
