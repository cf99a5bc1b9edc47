// Numbers 1 to 10 setup dialog.
#pragma once

#include "dialogs/setup_dialog.h"

namespace numbario {

class TfrmNumOption : public SetupDialog {
  Q_OBJECT
 public:
  TfrmNumOption(DrillContext context, QWidget* parent);

 protected:
  void BitBtn1Click() override;
};

}  // namespace numbario
