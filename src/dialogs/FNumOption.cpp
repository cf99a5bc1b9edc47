// Numbers 1 to 10 setup dialog.
#include "dialogs/FNumOption.h"

#include "drills/number_drill.h"

namespace numbario {

namespace {

// This dialog has no question text: its first button sets the answer colour, its third the dots.
std::span<const ColorRow> NumberColorRows() {
  static const ColorRow rows[] = {
      {"btnMColor", "答えの文字の色", QRect(8, 24, 113, 25), "clMojiShape", QRect(32, 56, 57, 25), &DrillState::KColor,
       clLime},
      {"btnBColor", "ｽｸﾘｰﾝの色", QRect(8, 96, 113, 25), "clBackShape", QRect(32, 128, 57, 25), &DrillState::BColor,
       clBlack},
      {"Button1", "円の色", QRect(8, 168, 113, 25), "clCircleShape", QRect(32, 200, 57, 25), &DrillState::CircleColor,
       clAqua},
  };
  return rows;
}

QStringList RangeItems() {
  QStringList items;
  for (const NumberRange& r : kNumberRanges) items << QString::fromUtf8(r.caption);
  return items;
}

}  // namespace

TfrmNumOption::TfrmNumOption(DrillContext context, QWidget* parent)
    : SetupDialog(context, parent, QStringLiteral("1から10までの数"), QSize(307, 329), 15) {
  setObjectName(QStringLiteral("frmNumOption"));
  addColorGroup(QRect(8, 16, 129, 233), NumberColorRows());

  rgQuestOp = new RadioGroup(QStringLiteral("問題パターンの設定"), RangeItems(), 1, this);
  rgQuestOp->setObjectName(QStringLiteral("rgQuestOp"));
  rgQuestOp->setGeometry(152, 16, 145, 153);
  rgRandom = new RadioGroup(QStringLiteral("ﾗﾝﾀﾞﾑの指定"), {QStringLiteral("なし"), QStringLiteral("あり")}, 2, this);
  rgRandom->setObjectName(QStringLiteral("rgRandom"));
  rgRandom->setGeometry(152, 192, 145, 57);

  addNote(QRect(8, 256, 284, 30), QStringLiteral("問題数の上限は、問題の中身によって変わります。"));
  addOkCancel(QRect(84, 296, 101, 25), QRect(200, 296, 97, 25));

  std::vector<QWidget*> chain{colorButton("btnMColor"), colorButton("btnBColor"), colorButton("Button1"), BitBtn1,
                              BitBtn2};
  for (RadioGroup* group : {rgQuestOp, rgRandom}) {
    for (int i = 0; i < group->count(); ++i) chain.push_back(group->button(i));
  }
  for (std::size_t i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
}

void TfrmNumOption::BitBtn1Click() {
  DialogChoices choices;
  choices.pattern = rgQuestOp->itemIndex();
  choices.randomOrder = rgRandom->itemIndex();
  runOk(kNumbersKind, choices);
}

}  // namespace numbario
