// What the multiplication and division table dialogs share: their controls by name and their OK.
#pragma once

#include <QCheckBox>
#include <array>

#include "dialogs/setup_dialog.h"

namespace numbario {

class TableDialog : public SetupDialog {
  Q_OBJECT
 public:
  QGroupBox* rgDan = nullptr;
  QGroupBox* gbJousu = nullptr;
  QCheckBox* cbJ0 = nullptr;   // "０を入れる": factor or quotient 0
  QCheckBox* cbJ10 = nullptr;  // "10を入れる": factor or quotient 10
  RadioGroup* rgRandom = nullptr;

  // The check box of row r, or nullptr when the dialog has no such row.
  QCheckBox* rowBox(int r) const;

 protected:
  // The dialog of drill `kind` as its description has it.
  TableDialog(DrillContext context, QWidget* parent, std::int32_t kind);

  // OK of drill `kind`: the ticked rows from `firstRow` on, the two range boxes and the order.
  void tableOk(std::int32_t kind, int firstRow);

 private:
  std::array<QCheckBox*, 11> rowBoxes_{};
};

}  // namespace numbario
