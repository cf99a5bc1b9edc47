// Clock reading setup dialog.
#include "dialogs/Fclock.h"

namespace numbario {

TfrmClockOption::TfrmClockOption(DrillContext context, QWidget* parent)
    : SetupDialog(context, parent, *FormOfKind(kClockKind)),
      rgQuestOp(control<RadioGroup>("rgQuestOp")),
      edtQuestNum(control<QLineEdit>("edtQuestNum")),
      lbQuestNum(control<QLabel>("lbQuestNum")) {
  connect(rgQuestOp, &RadioGroup::clicked, this, [this] { rgQuestOpClick(); });
}

// The count label names how many different times the chosen pattern holds.
void TfrmClockOption::rgQuestOpClick() {
  const int item = rgQuestOp->itemIndex();
  if (item < 0) return;
  lbQuestNum->setText(QString::fromStdString(CountLabel(kClockKind, item)));
}

void TfrmClockOption::BitBtn1Click() {
  DialogChoices choices;
  choices.count = edtQuestNum->text().toStdString();
  choices.pattern = rgQuestOp->itemIndex();
  runOk(kClockKind, choices, edtQuestNum);
}

}  // namespace numbario
