// Composition and decomposition setup dialog.
#pragma once

#include "dialogs/setup_dialog.h"

namespace numbario {

class TfrmWhatOption : public SetupDialog {
  Q_OBJECT
 public:
  TfrmWhatOption(DrillContext context, QWidget* parent);

  RadioGroup* rgQuestOp = nullptr;  // composition items in the left column, decomposition in the right
  RadioGroup* rgRandom = nullptr;   // "なし" ascending, "あり" shuffled

 protected:
  void BitBtn1Click() override;
};

}  // namespace numbario
