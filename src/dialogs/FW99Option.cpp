// Division table setup dialog.
#include "dialogs/FW99Option.h"

namespace numbario {

namespace {

// Rows 1 to 10 in tab order; division has no row 0.
const RowBoxPlace kRows[] = {
    {1, QRect(8, 16, 57, 17)},   {2, QRect(8, 40, 57, 17)},   {3, QRect(8, 64, 57, 17)},
    {4, QRect(8, 88, 49, 17)},   {5, QRect(72, 16, 49, 17)},  {6, QRect(72, 40, 49, 17)},
    {7, QRect(72, 64, 49, 17)},  {8, QRect(72, 88, 49, 17)},  {9, QRect(136, 16, 49, 17)},
    {10, QRect(136, 40, 57, 17)},
};

// The client area of a resizable window whose outer size is 366 x 295 with the classic
// 4-pixel sizing frame and a 25-pixel caption bar.
constexpr QSize kClientSize(358, 262);

const TableDialogDesign kDesign = {
    .caption = "わり算九九の設定",
    .clientSize = kClientSize,
    .colorGroup = QRect(8, 8, 129, 249),
    .rgDan = QRect(152, 16, 201, 113),
    .rows = kRows,
    .rangeCaption = "商の設定",
    .gbJousu = QRect(152, 136, 201, 41),
    .rgRandom = QRect(152, 184, 201, 41),
    .ok = QRect(156, 234, 85, 25),
    .cancel = QRect(256, 234, 89, 25),
};

}  // namespace

TfrmW99Option::TfrmW99Option(DrillContext context, QWidget* parent) : TableDialog(context, parent, kDesign) {
  setObjectName(QStringLiteral("frmW99Option"));
  // An ordinary sizable window with minimise and maximise boxes; the controls keep their places.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  resize(kClientSize);
}

void TfrmW99Option::BitBtn1Click() {
  tableOk(kDivideKind, 1);
}

}  // namespace numbario
