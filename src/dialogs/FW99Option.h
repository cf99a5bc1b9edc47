// Division table setup dialog.
#pragma once

#include "dialogs/table_dialog.h"

namespace numbario {

class TfrmW99Option : public TableDialog {
  Q_OBJECT
 public:
  TfrmW99Option(DrillContext context, QWidget* parent) : TableDialog(context, parent, kDivideKind) {}
};

}  // namespace numbario
