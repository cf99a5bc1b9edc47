// Three-number calculation setup dialog.
#pragma once

#include "dialogs/calc_dialog.h"

namespace numbario {

class Tfrm3Option : public CalcDialog {
  Q_OBJECT
 public:
  Tfrm3Option(DrillContext context, QWidget* parent) : CalcDialog(context, parent, kThreeKind) {}
};

}  // namespace numbario
