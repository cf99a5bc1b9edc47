// Two-number subtraction setup dialog.
#pragma once

#include "dialogs/calc_dialog.h"

namespace numbario {

class TfrmM2Option : public CalcDialog {
  Q_OBJECT
 public:
  TfrmM2Option(DrillContext context, QWidget* parent);

  void btnMColorClick();
  // Fills the deck for the pattern; a cap that lowered the count shows in the count field.
  void MakeQuest2M(int pattern);

 protected:
  void BitBtn1Click() override;
};

}  // namespace numbario
