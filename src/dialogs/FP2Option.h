// Two-number addition setup dialog.
#pragma once

#include "dialogs/calc_dialog.h"

namespace numbario {

class TfrmP2Option : public CalcDialog {
  Q_OBJECT
 public:
  TfrmP2Option(DrillContext context, QWidget* parent);

  void btnMColorClick();
  // Fills the deck for the pattern; a cap that lowered the count shows in the count field.
  void MakeQuest2P(int pattern);

 protected:
  void BitBtn1Click() override;
};

}  // namespace numbario
