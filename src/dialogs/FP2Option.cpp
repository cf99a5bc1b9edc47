// Two-number addition setup dialog.
#include "dialogs/FP2Option.h"

namespace numbario {

TfrmP2Option::TfrmP2Option(DrillContext context, QWidget* parent)
    : SetupDialog(context, parent, QStringLiteral("2つの数のたし算の設定"), QSize(585, 323), 15) {
  setObjectName(QStringLiteral("frmP2Option"));
  addOkCancel(QRect(0, 0, 0, 0), QRect(0, 0, 0, 0));
}

void TfrmP2Option::BitBtn1Click() { done(QDialog::Accepted); }

}  // namespace numbario
