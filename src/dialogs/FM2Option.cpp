// Two-number subtraction setup dialog.
#include "dialogs/FM2Option.h"

namespace numbario {

TfrmM2Option::TfrmM2Option(DrillContext context, QWidget* parent)
    : SetupDialog(context, parent, QStringLiteral("2つの数のひき算の設定"), QSize(593, 310), 15) {
  setObjectName(QStringLiteral("frmM2Option"));
  addOkCancel(QRect(0, 0, 0, 0), QRect(0, 0, 0, 0));
}

void TfrmM2Option::BitBtn1Click() { done(QDialog::Accepted); }

}  // namespace numbario
