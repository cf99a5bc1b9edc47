// Numbers 1 to 10 setup dialog.
#include "dialogs/FNumOption.h"

namespace numbario {

TfrmNumOption::TfrmNumOption(DrillContext context, QWidget* parent)
    : SetupDialog(context, parent, QStringLiteral("1から10までの数"), QSize(307, 329), 15) {
  setObjectName(QStringLiteral("frmNumOption"));
  addOkCancel(QRect(0, 0, 0, 0), QRect(0, 0, 0, 0));
}

void TfrmNumOption::BitBtn1Click() { done(QDialog::Accepted); }

}  // namespace numbario
