// Two-number addition setup dialog.
#pragma once

#include "dialogs/setup_dialog.h"

namespace numbario {

class TfrmP2Option : public SetupDialog {
  Q_OBJECT
 public:
  TfrmP2Option(DrillContext context, QWidget* parent);

 protected:
  void BitBtn1Click() override;
};

}  // namespace numbario
