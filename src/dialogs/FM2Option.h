// Two-number subtraction setup dialog.
#pragma once

#include "dialogs/calc_dialog.h"

namespace numbario {

class TfrmM2Option : public CalcDialog {
  Q_OBJECT
 public:
  TfrmM2Option(DrillContext context, QWidget* parent) : CalcDialog(context, parent, kSubKind) {}
};

}  // namespace numbario
