// Clock reading setup dialog.
#pragma once

#include "dialogs/setup_dialog.h"

namespace numbario {

class TfrmClockOption : public SetupDialog {
  Q_OBJECT
 public:
  TfrmClockOption(DrillContext context, QWidget* parent);

 protected:
  void BitBtn1Click() override;
};

}  // namespace numbario
