// The shared build of the addition, subtraction and three-number setup dialogs.
#include "dialogs/calc_dialog.h"

#include <vector>

namespace numbario {

namespace {

QStringList Captions(std::span<const DrawPattern> patterns) {
  QStringList items;
  for (const DrawPattern& p : patterns) items << QString::fromUtf8(p.caption);
  return items;
}

void ChainTabs(const std::vector<QWidget*>& order) {
  for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

}  // namespace

CalcDialog::CalcDialog(DrillContext context, QWidget* parent, const QString& caption, QSize clientSize,
                       const Places& places, std::span<const DrawPattern> patterns, TabStart tabStart)
    : SetupDialog(context, parent, caption, clientSize, 15), tabStart_(tabStart) {
  rgColorOp = addColorGroup(QRect(8, 16, 129, 233), QuestionAnswerScreenRows());
  QPushButton* btnMColor = colorButton("btnMColor");
  QPushButton* btnKColor = colorButton("btnKColor");
  QPushButton* btnBColor = colorButton("btnBColor");

  rgQuestOp = new RadioGroup(QStringLiteral("計算パターンの設定"), Captions(patterns), 2, this);
  rgQuestOp->setObjectName(QStringLiteral("rgQuestOp"));
  rgQuestOp->setGeometry(places.questOp);

  Label1 = addNote(places.note,
                   QStringLiteral("問題数の上限は、問題の中身によって変わります。出題数は最大40問となっています。"));
  const CountField field =
      addCountField(places.countLabel, places.countEdit, places.countAfter, QStringLiteral("（40問中）"));
  Label2 = field.Label2;
  edtQuestNum = field.edtQuestNum;
  lbQuestNum = field.lbQuestNum;
  addOkCancel(places.ok, places.cancel);

  std::vector<QWidget*> patternItems;
  for (int i = 0; i < rgQuestOp->count(); ++i) {
    patternItems.push_back(rgQuestOp->button(i));
  }
  const std::vector<QWidget*> colours{btnMColor, btnBColor, btnKColor};
  std::vector<QWidget*> order;
  auto append = [&order](const std::vector<QWidget*>& part) { order.insert(order.end(), part.begin(), part.end()); };
  if (tabStart == TabStart::CountField) {
    append({edtQuestNum});
    append(colours);
    append({BitBtn1, BitBtn2});
    append(patternItems);
  } else {
    append(patternItems);
    append({edtQuestNum, BitBtn1, BitBtn2});
    append(colours);
  }
  ChainTabs(order);
}

// The first opening starts on the first stop of the tab order; later ones where the user left off.
void CalcDialog::showEvent(QShowEvent* event) {
  SetupDialog::showEvent(event);
  if (shownBefore_) return;
  shownBefore_ = true;
  if (tabStart_ == TabStart::CountField) {
    edtQuestNum->setFocus();
  } else {
    rgQuestOp->button(rgQuestOp->itemIndex())->setFocus();
  }
}

void CalcDialog::btnKColorClick() { clickColorButton("btnKColor"); }
void CalcDialog::btnBColorClick() { clickColorButton("btnBColor"); }

void CalcDialog::clickColorButton(const char* name) {
  if (QPushButton* b = colorButton(name)) b->click();
}

void CalcDialog::calcOk(std::int32_t kind) {
  DialogChoices choices;
  choices.count = edtQuestNum->text().toStdString();
  choices.pattern = rgQuestOp->itemIndex();
  runOk(kind, choices, edtQuestNum);
}

}  // namespace numbario
