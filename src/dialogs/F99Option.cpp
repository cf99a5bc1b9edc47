// Multiplication table setup dialog.
#include "dialogs/F99Option.h"

namespace numbario {

Tfrm99Option::Tfrm99Option(DrillContext context, QWidget* parent) : TableDialog(context, parent, kTimesKind) {}

void Tfrm99Option::BitBtn1Click() {
  tableOk(kTimesKind, 0);
}

}  // namespace numbario
