// Composition and decomposition setup dialog: composition items in the pattern list's left column,
// decomposition in the right.
#pragma once

#include "dialogs/listed_dialog.h"

namespace numbario {

class TfrmWhatOption : public ListedDialog {
  Q_OBJECT
 public:
  TfrmWhatOption(DrillContext context, QWidget* parent) : ListedDialog(context, parent, kWhatKind) {}
};

}  // namespace numbario
