// Composition and decomposition setup dialog.
#pragma once

#include "dialogs/setup_dialog.h"

namespace numbario {

class TfrmWhatOption : public SetupDialog {
  Q_OBJECT
 public:
  TfrmWhatOption(DrillContext context, QWidget* parent);

 protected:
  void BitBtn1Click() override;
};

}  // namespace numbario
