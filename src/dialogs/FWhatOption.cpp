// Composition and decomposition setup dialog.
#include "dialogs/FWhatOption.h"

namespace numbario {

// Reads a pattern and an order from two radio groups and passes both to runOk; there is no count
// field, so choices.count keeps its default.
TfrmWhatOption::TfrmWhatOption(DrillContext context, QWidget* parent)
    : SetupDialog(context, parent, *FormOfKind(kWhatKind)),
      rgQuestOp(control<RadioGroup>("rgQuestOp")),
      rgRandom(control<RadioGroup>("rgRandom")) {}

void TfrmWhatOption::BitBtn1Click() {
  DialogChoices choices;
  choices.pattern = rgQuestOp->itemIndex();
  choices.randomOrder = rgRandom->itemIndex();
  runOk(kWhatKind, choices);
}

}  // namespace numbario
