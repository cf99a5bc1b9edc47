// Two-number addition setup dialog.
#include "dialogs/FP2Option.h"

#include "drills/calc_add.h"

namespace numbario {

// Runs the addition drill's dialog; the constructor and OK both pass kAddKind, so the form and the
// deal match.
TfrmP2Option::TfrmP2Option(DrillContext context, QWidget* parent)
    : CalcDialog(context, parent, kAddKind) {}

void TfrmP2Option::btnMColorClick() { clickColorButton("btnMColor"); }

void TfrmP2Option::MakeQuest2P(int pattern) {
  // Without a value, the text in the count field stays.
  if (const std::optional<int> cap = numbario::MakeQuest2P(ctx_.state, ctx_.random, pattern)) {
    edtQuestNum->setText(QString::number(*cap));
  }
}

void TfrmP2Option::BitBtn1Click() {
  calcOk(kAddKind);
}

}  // namespace numbario
