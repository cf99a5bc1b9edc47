// Clock reading setup dialog.
#pragma once

#include "dialogs/calc_dialog.h"

namespace numbario {

class TfrmClockOption : public CalcDialog {
  Q_OBJECT
 public:
  TfrmClockOption(DrillContext context, QWidget* parent) : CalcDialog(context, parent, kClockKind) {}
};

}  // namespace numbario
