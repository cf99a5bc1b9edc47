// Three-number calculation setup dialog.
#include "dialogs/F3Option.h"

#include "drills/calc_three.h"

namespace numbario {

// Runs the three-number drill's dialog; the constructor and OK both pass kThreeKind, so the form
// and the deal match.
Tfrm3Option::Tfrm3Option(DrillContext context, QWidget* parent)
    : CalcDialog(context, parent, kThreeKind) {}

void Tfrm3Option::btnMColrClick() { clickColorButton("btnMColor"); }

void Tfrm3Option::MakeQuest3(int pattern) {
  // An empty result leaves the count field as typed.
  if (const std::optional<int> cap = numbario::MakeQuest3(ctx_.state, ctx_.random, pattern)) {
    edtQuestNum->setText(QString::number(*cap));
  }
}

void Tfrm3Option::BitBtn1Click() {
  calcOk(kThreeKind);
}

}  // namespace numbario
