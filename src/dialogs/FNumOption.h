// Numbers 1 to 10 setup dialog.
#pragma once

#include "dialogs/setup_dialog.h"

namespace numbario {

class TfrmNumOption : public SetupDialog {
  Q_OBJECT
 public:
  TfrmNumOption(DrillContext context, QWidget* parent);

  RadioGroup* rgQuestOp = nullptr;  // the range
  RadioGroup* rgRandom = nullptr;   // "なし" ascending, "あり" shuffled

 protected:
  void BitBtn1Click() override;
};

}  // namespace numbario
