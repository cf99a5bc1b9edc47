// Composition and decomposition setup dialog.
#include "dialogs/FWhatOption.h"

namespace numbario {

TfrmWhatOption::TfrmWhatOption(DrillContext context, QWidget* parent)
    : SetupDialog(context, parent, QStringLiteral("いくつといくつの設定"), QSize(402, 312), 15) {
  setObjectName(QStringLiteral("frmWhatOption"));
  addOkCancel(QRect(0, 0, 0, 0), QRect(0, 0, 0, 0));
}

void TfrmWhatOption::BitBtn1Click() { done(QDialog::Accepted); }

}  // namespace numbario
