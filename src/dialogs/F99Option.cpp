// Multiplication table setup dialog.
#include "dialogs/F99Option.h"

namespace numbario {

Tfrm99Option::Tfrm99Option(DrillContext context, QWidget* parent)
    : SetupDialog(context, parent, QStringLiteral("九九の設定"), QSize(359, 258), 12) {
  setObjectName(QStringLiteral("frm99Option"));
  addOkCancel(QRect(0, 0, 0, 0), QRect(0, 0, 0, 0));
}

void Tfrm99Option::BitBtn1Click() { done(QDialog::Accepted); }

}  // namespace numbario
