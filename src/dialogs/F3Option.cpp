// Three-number calculation setup dialog.
#include "dialogs/F3Option.h"

namespace numbario {

Tfrm3Option::Tfrm3Option(DrillContext context, QWidget* parent)
    : SetupDialog(context, parent, QStringLiteral("3つの数の計算設定"), QSize(673, 311), 15) {
  setObjectName(QStringLiteral("frm3Option"));
  addOkCancel(QRect(0, 0, 0, 0), QRect(0, 0, 0, 0));
}

void Tfrm3Option::BitBtn1Click() { done(QDialog::Accepted); }

}  // namespace numbario
