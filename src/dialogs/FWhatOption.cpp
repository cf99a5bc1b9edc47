// Composition and decomposition setup dialog.
#include "dialogs/FWhatOption.h"

#include "drills/what_drill.h"

namespace numbario {

namespace {

QStringList PatternItems() {
  QStringList items;
  for (const WhatPattern& p : kWhatPatterns) items << QString::fromUtf8(p.caption);
  return items;
}

}  // namespace

TfrmWhatOption::TfrmWhatOption(DrillContext context, QWidget* parent)
    : SetupDialog(context, parent, QStringLiteral("いくつといくつの設定"), QSize(402, 312), 15) {
  setObjectName(QStringLiteral("frmWhatOption"));
  addColorGroup(QRect(8, 16, 129, 233), QuestionAnswerScreenRows());

  rgQuestOp = new RadioGroup(QStringLiteral("問題パターンの設定"), PatternItems(), 2, this);
  rgQuestOp->setObjectName(QStringLiteral("rgQuestOp"));
  rgQuestOp->setGeometry(152, 16, 241, 193);
  rgRandom = new RadioGroup(QStringLiteral("ﾗﾝﾀﾞﾑの指定"), {QStringLiteral("なし"), QStringLiteral("あり")}, 2, this);
  rgRandom->setObjectName(QStringLiteral("rgRandom"));
  rgRandom->setGeometry(152, 216, 241, 33);

  addNote(QRect(16, 256, 321, 15), QStringLiteral("問題数の上限は、問題の中身によって変わります。"));
  addOkCancel(QRect(188, 280, 93, 25), QRect(296, 280, 97, 25));

  // Inside the colour group the screen button comes before the answer button.
  std::vector<QWidget*> chain{colorButton("btnMColor"), colorButton("btnBColor"), colorButton("btnKColor"), BitBtn1,
                              BitBtn2};
  for (RadioGroup* group : {rgQuestOp, rgRandom}) {
    for (int i = 0; i < group->count(); ++i) chain.push_back(group->button(i));
  }
  for (std::size_t i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
}

void TfrmWhatOption::BitBtn1Click() {
  DialogChoices choices;
  choices.pattern = rgQuestOp->itemIndex();
  choices.randomOrder = rgRandom->itemIndex();
  runOk(kWhatKind, choices);
}

}  // namespace numbario
