// Two-number subtraction setup dialog.
#include "dialogs/FM2Option.h"

#include "drills/calc_sub.h"

namespace numbario {

TfrmM2Option::TfrmM2Option(DrillContext context, QWidget* parent)
    : CalcDialog(context, parent, QStringLiteral("2つの数のひき算の設定"), QSize(593, 310),
                 Places{.questOp = QRect(152, 16, 433, 233),
                        .note = QRect(16, 256, 544, 15),
                        .countLabel = QRect(17, 282, 51, 17),
                        .countEdit = QRect(72, 280, 25, 23),
                        .countAfter = QRect(101, 282, 70, 17),
                        .ok = QRect(372, 280, 93, 25),
                        .cancel = QRect(480, 280, 97, 25)},
                 kSubPatterns, TabStart::CountField) {
  setObjectName(QStringLiteral("frmM2Option"));
}

void TfrmM2Option::btnMColorClick() { clickColorButton("btnMColor"); }

void TfrmM2Option::MakeQuest2M(int pattern) {
  if (const std::optional<int> cap = numbario::MakeQuest2M(ctx_.state, ctx_.random, pattern)) {
    edtQuestNum->setText(QString::number(*cap));
  }
}

void TfrmM2Option::BitBtn1Click() {
  calcOk(kSubKind);
}

}  // namespace numbario
