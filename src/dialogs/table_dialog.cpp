// Shared parts of twin setup dialogs: the table dialogs with their row check boxes.
#include "dialogs/table_dialog.h"

#include <vector>


namespace numbario {

namespace {

QCheckBox* AddCheckBox(const QString& caption, const QString& name, QRect place, QWidget* parent) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(name);
  box->setGeometry(place);
  WidenToCaption(box);
  return box;
}

// "０の段" .. "９の段" with full-width digits, then "10の段".
QString RowCaption(int r) {
  const QString digits = r < 10 ? QString(QChar(0xFF10 + r)) : QString::number(r);
  return digits + QStringLiteral("の段");
}

}  // namespace

TableDialog::TableDialog(DrillContext context, QWidget* parent, const TableDialogDesign& design)
    : SetupDialog(context, parent, QString::fromUtf8(design.caption), design.clientSize, 12) {
  addColorGroup(design.colorGroup, QuestionAnswerScreenRows());

  rgDan = new QGroupBox(QStringLiteral("段の設定"), this);
  rgDan->setObjectName(QStringLiteral("rgDan"));
  rgDan->setGeometry(design.rgDan);
  for (const RowBoxPlace& row : design.rows) {
    rowBoxes_[static_cast<std::size_t>(row.row)] =
        AddCheckBox(RowCaption(row.row), QStringLiteral("cb%1").arg(row.row), row.place, rgDan);
  }

  gbJousu = new QGroupBox(QString::fromUtf8(design.rangeCaption), this);
  gbJousu->setObjectName(QStringLiteral("gbJousu"));
  gbJousu->setGeometry(design.gbJousu);
  cbJ0 = AddCheckBox(QStringLiteral("０を入れる"), QStringLiteral("cbJ0"), QRect(8, 16, 73, 17), gbJousu);
  cbJ10 = AddCheckBox(QStringLiteral("10を入れる"), QStringLiteral("cbJ10"), QRect(120, 16, 73, 17), gbJousu);

  rgRandom = new RadioGroup(QStringLiteral("ﾗﾝﾀﾞﾑの指定"), {QStringLiteral("なし"), QStringLiteral("あり")}, 2, this);
  rgRandom->setObjectName(QStringLiteral("rgRandom"));
  rgRandom->setGeometry(design.rgRandom);

  addOkCancel(design.ok, design.cancel);

  // Tab order: the colour buttons (question, screen, answer), the order choice, OK, Cancel,
  // the rows in the order given, then 10 before 0 among the range boxes.
  std::vector<QWidget*> chain = {colorButton("btnMColor"), colorButton("btnBColor"), colorButton("btnKColor")};
  for (int i = 0; i < rgRandom->count(); ++i) chain.push_back(rgRandom->button(i));
  chain.push_back(BitBtn1);
  chain.push_back(BitBtn2);
  for (const RowBoxPlace& row : design.rows) chain.push_back(rowBox(row.row));
  chain.push_back(cbJ10);
  chain.push_back(cbJ0);
  for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

QCheckBox* TableDialog::rowBox(int r) const {
  if (r < 0 || r >= static_cast<int>(rowBoxes_.size())) return nullptr;
  return rowBoxes_[static_cast<std::size_t>(r)];
}

void TableDialog::tableOk(std::int32_t kind, int firstRow) {
  DialogChoices choices;
  for (std::size_t i = 0; i < choices.rows.size(); ++i) {
    const QCheckBox* box = rowBox(firstRow + static_cast<int>(i));
    choices.rows[i] = box != nullptr && box->isChecked();
  }
  choices.with0 = cbJ0->isChecked();
  choices.with10 = cbJ10->isChecked();
  choices.randomOrder = rgRandom->itemIndex();
  runOk(kind, choices);
}

}  // namespace numbario
