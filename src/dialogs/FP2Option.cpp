// Two-number addition setup dialog.
#include "dialogs/FP2Option.h"

#include "drills/calc_add.h"

namespace numbario {

TfrmP2Option::TfrmP2Option(DrillContext context, QWidget* parent)
    : CalcDialog(context, parent, QStringLiteral("2つの数のたし算の設定"), QSize(585, 323),
                 Places{.questOp = QRect(152, 16, 425, 233),
                        .note = QRect(24, 264, 544, 15),
                        .countLabel = QRect(25, 290, 51, 17),
                        .countEdit = QRect(80, 288, 25, 23),
                        .countAfter = QRect(109, 290, 70, 17),
                        .ok = QRect(348, 288, 101, 25),
                        .cancel = QRect(464, 288, 97, 25)},
                 kAddPatterns, TabStart::CountField) {
  setObjectName(QStringLiteral("frmP2Option"));
}

void TfrmP2Option::btnMColorClick() { clickColorButton("btnMColor"); }

void TfrmP2Option::MakeQuest2P(int pattern) {
  if (const std::optional<int> cap = numbario::MakeQuest2P(ctx_.state, ctx_.random, pattern)) {
    edtQuestNum->setText(QString::number(*cap));
  }
}

void TfrmP2Option::BitBtn1Click() {
  calcOk(kAddKind);
}

}  // namespace numbario
