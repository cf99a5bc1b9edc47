// Division table setup dialog.
#include "dialogs/FW99Option.h"

namespace numbario {

TfrmW99Option::TfrmW99Option(DrillContext context, QWidget* parent)
    : SetupDialog(context, parent, QStringLiteral("わり算九九の設定"), QSize(358, 262), 12) {
  setObjectName(QStringLiteral("frmW99Option"));
  addOkCancel(QRect(0, 0, 0, 0), QRect(0, 0, 0, 0));
}

void TfrmW99Option::BitBtn1Click() { done(QDialog::Accepted); }

}  // namespace numbario
