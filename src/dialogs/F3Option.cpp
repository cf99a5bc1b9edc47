// Three-number calculation setup dialog.
#include "dialogs/F3Option.h"

#include "drills/calc_three.h"

namespace numbario {

Tfrm3Option::Tfrm3Option(DrillContext context, QWidget* parent)
    : CalcDialog(context, parent, QStringLiteral("3つの数の計算設定"), QSize(673, 311),
                 Places{.questOp = QRect(144, 16, 521, 233),
                        .note = QRect(16, 256, 544, 15),
                        .countLabel = QRect(17, 282, 51, 17),
                        .countEdit = QRect(72, 280, 25, 23),
                        .countAfter = QRect(101, 282, 70, 17),
                        .ok = QRect(444, 280, 101, 25),
                        .cancel = QRect(560, 280, 97, 25)},
                 kThreePatterns, TabStart::PatternList) {
  setObjectName(QStringLiteral("frm3Option"));
}

void Tfrm3Option::btnMColrClick() { clickColorButton("btnMColor"); }

void Tfrm3Option::MakeQuest3(int pattern) {
  if (const std::optional<int> cap = numbario::MakeQuest3(ctx_.state, ctx_.random, pattern)) {
    edtQuestNum->setText(QString::number(*cap));
  }
}

void Tfrm3Option::BitBtn1Click() {
  calcOk(kThreeKind);
}

}  // namespace numbario
