// Clock reading setup dialog.
#include "dialogs/Fclock.h"

#include "drills/clock_drill.h"

namespace numbario {

namespace {

// Seven rows of a button with a square swatch to its right, inside the colour group.
constexpr ColorRow kClockColorRows[] = {
    {"btnLHColor", "長針の色", QRect(16, 24, 81, 25), "lhShape", QRect(104, 24, 25, 25), &DrillState::LHColor, clRed},
    {"btnSHColor", "短針の色", QRect(16, 56, 81, 25), "shShape", QRect(104, 56, 25, 25), &DrillState::SHColor, clBlack},
    {"btnMojiColor", "文字の色", QRect(16, 88, 81, 25), "mojiShape", QRect(104, 88, 25, 25), &DrillState::ClkMojiColor,
     clGreen},
    {"Button1", "時計枠の色", QRect(16, 120, 81, 25), "wakuShape", QRect(104, 120, 25, 25), &DrillState::ClkWakuColor,
     clBlack},
    {"btnClkColor", "時計板の色", QRect(16, 152, 81, 25), "brdShape", QRect(104, 152, 25, 25),
     &DrillState::ClkBoardColor, clWhite},
    {"btnSColor", "ｽｸﾘｰﾝの色", QRect(16, 184, 81, 25), "srnShape", QRect(104, 184, 25, 25),
     &DrillState::ClkScreenColor, clBlack},
    {"Button2", "答えの色", QRect(16, 216, 75, 25), "ansShape", QRect(104, 216, 25, 25), &DrillState::KColor, clYellow},
};

// Tab order inside the colour group: the frame colour comes after the screen colour.
constexpr const char* kColorTabOrder[] = {"btnLHColor", "btnSHColor", "btnMojiColor", "btnClkColor",
                                          "btnSColor",  "Button1",    "Button2"};

}  // namespace

TfrmClockOption::TfrmClockOption(DrillContext context, QWidget* parent)
    : SetupDialog(context, parent, QStringLiteral("時計の設定"), QSize(361, 315), 15) {
  setObjectName(QStringLiteral("frmClockOption"));
  addColorGroup(QRect(16, 16, 137, 249), kClockColorRows);
  addNote(QRect(176, 24, 161, 60),
          QStringLiteral("問題数の上限は、問題の中身によって変わります。出題数は最大40問となっています。"));

  QStringList items;
  for (const ClockPattern& p : ClockPatterns()) items << QString::fromUtf8(p.pattern.caption);
  rgQuestOp = new RadioGroup(QStringLiteral("問題の設定"), items, 1, this);
  rgQuestOp->setObjectName(QStringLiteral("rgQuestOp"));
  rgQuestOp->setGeometry(176, 96, 161, 169);
  connect(rgQuestOp, &RadioGroup::clicked, this, [this] { rgQuestOpClick(); });

  const CountField count = addCountField(QRect(9, 282, 51, 17), QRect(64, 280, 25, 23), QRect(93, 282, 70, 17),
                                         QString::fromUtf8(ClockPatterns()[0].countLabel));
  edtQuestNum = count.edtQuestNum;
  lbQuestNum = count.lbQuestNum;
  addOkCancel(QRect(164, 280, 85, 25), QRect(256, 280, 97, 25));
  // The count label holds the widest of its texts; where it then reaches OK, OK gives way on its
  // left and keeps its right edge.
  QStringList countLabels;
  for (const ClockPattern& p : ClockPatterns()) countLabels << QString::fromUtf8(p.countLabel);
  GrowToText(lbQuestNum, countLabels);
  const int okLeft = lbQuestNum->geometry().right() + 5;
  if (okLeft > BitBtn1->x()) BitBtn1->setGeometry(QRect(QPoint(okLeft, BitBtn1->y()), BitBtn1->geometry().bottomRight()));

  QWidget* previous = edtQuestNum;
  const auto chain = [&previous](QWidget* next) {
    QWidget::setTabOrder(previous, next);
    previous = next;
  };
  for (const char* name : kColorTabOrder) chain(colorButton(name));
  for (int i = 0; i < rgQuestOp->count(); ++i) chain(rgQuestOp->button(i));
  chain(BitBtn1);
  chain(BitBtn2);
  edtQuestNum->setFocus();
}

void TfrmClockOption::rgQuestOpClick() {
  const int item = rgQuestOp->itemIndex();
  if (item < 0) return;
  lbQuestNum->setText(QString::fromUtf8(ClockPatterns()[static_cast<std::size_t>(item)].countLabel));
}

void TfrmClockOption::BitBtn1Click() {
  DialogChoices choices;
  choices.count = edtQuestNum->text().toStdString();
  choices.pattern = rgQuestOp->itemIndex();
  runOk(kClockKind, choices, edtQuestNum);
}

}  // namespace numbario
