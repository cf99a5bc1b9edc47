// Three-number calculation setup dialog.
#pragma once

#include "dialogs/calc_dialog.h"

namespace numbario {

class Tfrm3Option : public CalcDialog {
  Q_OBJECT
 public:
  Tfrm3Option(DrillContext context, QWidget* parent);

  // The question colour's button; its handler carries this name in this dialog only.
  void btnMColrClick();
  // Fills the deck for the pattern; a cap that lowered the count shows in the count field.
  void MakeQuest3(int pattern);

 protected:
  void BitBtn1Click() override;
};

}  // namespace numbario
