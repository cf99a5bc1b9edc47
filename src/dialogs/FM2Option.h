// Two-number subtraction setup dialog.
#pragma once

#include "dialogs/setup_dialog.h"

namespace numbario {

class TfrmM2Option : public SetupDialog {
  Q_OBJECT
 public:
  TfrmM2Option(DrillContext context, QWidget* parent);

 protected:
  void BitBtn1Click() override;
};

}  // namespace numbario
