// Division table setup dialog.
#include "dialogs/FW99Option.h"

namespace numbario {

TfrmW99Option::TfrmW99Option(DrillContext context, QWidget* parent) : TableDialog(context, parent, kDivideKind) {}

// Division has no row 0: the choices start at the box of row 1.
void TfrmW99Option::BitBtn1Click() {
  tableOk(kDivideKind, 1);
}

}  // namespace numbario
