// Clock reading setup dialog.
#pragma once

#include "dialogs/setup_dialog.h"

namespace numbario {

class TfrmClockOption : public SetupDialog {
  Q_OBJECT
 public:
  TfrmClockOption(DrillContext context, QWidget* parent);

  RadioGroup* rgQuestOp = nullptr;
  QLineEdit* edtQuestNum = nullptr;
  QLabel* lbQuestNum = nullptr;

 protected:
  void BitBtn1Click() override;

 private:
  void rgQuestOpClick();
};

}  // namespace numbario
