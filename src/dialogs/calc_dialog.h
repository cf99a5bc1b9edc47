// What the addition, subtraction and three-number setup dialogs share: controls by name, their OK.
#pragma once

#include "dialogs/setup_dialog.h"

namespace numbario {

class CalcDialog : public SetupDialog {
  Q_OBJECT
 public:
  QGroupBox* rgColorOp = nullptr;
  RadioGroup* rgQuestOp = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLineEdit* edtQuestNum = nullptr;
  QLabel* lbQuestNum = nullptr;

  // Colour buttons: when the chooser returns OK, the colour and its swatch take the choice.
  void btnKColorClick();
  void btnBColorClick();

 protected:
  // The dialog of drill `kind` as its description has it.
  CalcDialog(DrillContext context, QWidget* parent, std::int32_t kind);

  // OK of drill `kind`: the count field's text and the pattern through the shared rule.
  void calcOk(std::int32_t kind);

  void clickColorButton(const char* name);
};

}  // namespace numbario
