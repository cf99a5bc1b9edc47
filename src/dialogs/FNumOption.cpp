// Numbers 1 to 10 setup dialog.
#include "dialogs/FNumOption.h"

namespace numbario {

// Sends the chosen indices of two radio groups to runOk, under the same kind that picked the form.
TfrmNumOption::TfrmNumOption(DrillContext context, QWidget* parent)
    : SetupDialog(context, parent, *FormOfKind(kNumbersKind)),
      rgQuestOp(control<RadioGroup>("rgQuestOp")),
      rgRandom(control<RadioGroup>("rgRandom")) {}

void TfrmNumOption::BitBtn1Click() {
  DialogChoices choices;
  // An index of -1 would mean no item is checked.
  choices.pattern = rgQuestOp->itemIndex();
  choices.randomOrder = rgRandom->itemIndex();
  runOk(kNumbersKind, choices);
}

}  // namespace numbario
