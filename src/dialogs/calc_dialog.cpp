// What the addition, subtraction and three-number setup dialogs share.
#include "dialogs/calc_dialog.h"

namespace numbario {

// Binds the controls of a calculation form by name and gathers OK's input from them. The kind
// picks the form here and is passed again to calcOk, so a subclass must use the same one twice.
CalcDialog::CalcDialog(DrillContext context, QWidget* parent, std::int32_t kind)
    : SetupDialog(context, parent, *FormOfKind(kind)),
      rgColorOp(control<QGroupBox>("rgColorOp")),
      rgQuestOp(control<RadioGroup>("rgQuestOp")),
      Label1(control<QLabel>("Label1")),
      Label2(control<QLabel>("Label2")),
      edtQuestNum(control<QLineEdit>("edtQuestNum")),
      lbQuestNum(control<QLabel>("lbQuestNum")) {}

void CalcDialog::btnKColorClick() { clickColorButton("btnKColor"); }
void CalcDialog::btnBColorClick() { clickColorButton("btnBColor"); }

void CalcDialog::clickColorButton(const char* name) {
  // Clicking the real button runs whatever is connected to its clicked signal; an unknown name
  // does nothing.
  if (QPushButton* b = control<QPushButton>(name)) b->click();
}

void CalcDialog::calcOk(std::int32_t kind) {
  DialogChoices choices;
  choices.count = edtQuestNum->text().toStdString();
  choices.pattern = rgQuestOp->itemIndex();
  runOk(kind, choices, edtQuestNum);
}

}  // namespace numbario
