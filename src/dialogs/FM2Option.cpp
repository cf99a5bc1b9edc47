// Two-number subtraction setup dialog.
#include "dialogs/FM2Option.h"

#include "drills/calc_sub.h"

namespace numbario {

// Runs the subtraction drill's dialog; the constructor and OK both pass kSubKind, so the form and
// the deal match.
TfrmM2Option::TfrmM2Option(DrillContext context, QWidget* parent)
    : CalcDialog(context, parent, kSubKind) {}

void TfrmM2Option::btnMColorClick() { clickColorButton("btnMColor"); }

void TfrmM2Option::MakeQuest2M(int pattern) {
  // The count field is overwritten only when a value comes back.
  if (const std::optional<int> cap = numbario::MakeQuest2M(ctx_.state, ctx_.random, pattern)) {
    edtQuestNum->setText(QString::number(*cap));
  }
}

void TfrmM2Option::BitBtn1Click() {
  calcOk(kSubKind);
}

}  // namespace numbario
