// Multiplication table setup dialog.
#include "dialogs/F99Option.h"

namespace numbario {

namespace {

// Rows 1 to 9, then 0, then 10: the tab order of the boxes.
const RowBoxPlace kRows[] = {
    {1, QRect(8, 40, 49, 17)},   {2, QRect(8, 64, 49, 17)},   {3, QRect(8, 88, 49, 17)},
    {4, QRect(72, 16, 49, 17)},  {5, QRect(72, 40, 49, 17)},  {6, QRect(72, 64, 49, 17)},
    {7, QRect(72, 88, 49, 17)},  {8, QRect(136, 16, 49, 17)}, {9, QRect(136, 40, 49, 17)},
    {0, QRect(8, 16, 49, 17)},   {10, QRect(136, 64, 57, 17)},
};

const TableDialogDesign kDesign = {
    .caption = "九九の設定",
    .clientSize = QSize(359, 258),
    .colorGroup = QRect(8, 8, 129, 241),
    .rgDan = QRect(152, 8, 201, 113),
    .rows = kRows,
    .rangeCaption = "乗数の設定",
    .gbJousu = QRect(152, 128, 201, 41),
    .rgRandom = QRect(152, 176, 201, 41),
    .ok = QRect(156, 226, 85, 25),
    .cancel = QRect(256, 226, 89, 25),
};

}  // namespace

Tfrm99Option::Tfrm99Option(DrillContext context, QWidget* parent) : TableDialog(context, parent, kDesign) {
  setObjectName(QStringLiteral("frm99Option"));
}

void Tfrm99Option::BitBtn1Click() {
  tableOk(kTimesKind, 0);
}

}  // namespace numbario
