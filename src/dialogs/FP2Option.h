// Two-number addition setup dialog.
#pragma once

#include "dialogs/calc_dialog.h"

namespace numbario {

class TfrmP2Option : public CalcDialog {
  Q_OBJECT
 public:
  TfrmP2Option(DrillContext context, QWidget* parent) : CalcDialog(context, parent, kAddKind) {}
};

}  // namespace numbario
