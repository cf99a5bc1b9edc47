// Numbers 1 to 10 setup dialog: its pattern list holds the ranges.
#pragma once

#include "dialogs/listed_dialog.h"

namespace numbario {

class TfrmNumOption : public ListedDialog {
  Q_OBJECT
 public:
  TfrmNumOption(DrillContext context, QWidget* parent) : ListedDialog(context, parent, kNumbersKind) {}
};

}  // namespace numbario
