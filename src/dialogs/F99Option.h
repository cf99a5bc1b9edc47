// Multiplication table setup dialog.
#pragma once

#include "dialogs/table_dialog.h"

namespace numbario {

class Tfrm99Option : public TableDialog {
  Q_OBJECT
 public:
  Tfrm99Option(DrillContext context, QWidget* parent) : TableDialog(context, parent, kTimesKind) {}
};

}  // namespace numbario
