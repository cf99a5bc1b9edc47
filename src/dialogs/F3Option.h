// Three-number calculation setup dialog.
#pragma once

#include "dialogs/setup_dialog.h"

namespace numbario {

class Tfrm3Option : public SetupDialog {
  Q_OBJECT
 public:
  Tfrm3Option(DrillContext context, QWidget* parent);

 protected:
  void BitBtn1Click() override;
};

}  // namespace numbario
