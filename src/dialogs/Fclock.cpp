// Clock reading setup dialog.
#include "dialogs/Fclock.h"

namespace numbario {

TfrmClockOption::TfrmClockOption(DrillContext context, QWidget* parent)
    : SetupDialog(context, parent, QStringLiteral("時計の設定"), QSize(361, 315), 15) {
  setObjectName(QStringLiteral("frmClockOption"));
  addOkCancel(QRect(0, 0, 0, 0), QRect(0, 0, 0, 0));
}

void TfrmClockOption::BitBtn1Click() { done(QDialog::Accepted); }

}  // namespace numbario
