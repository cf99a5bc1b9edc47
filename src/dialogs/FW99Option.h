// Division table setup dialog.
#pragma once

#include "dialogs/table_dialog.h"

namespace numbario {

class TfrmW99Option : public TableDialog {
  Q_OBJECT
 public:
  TfrmW99Option(DrillContext context, QWidget* parent);

 protected:
  void BitBtn1Click() override;
};

}  // namespace numbario
