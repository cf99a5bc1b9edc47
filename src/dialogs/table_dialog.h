// Shared parts of twin setup dialogs: the table dialogs with their row check boxes.
#pragma once

#include <QCheckBox>
#include <array>
#include <cstddef>
#include <span>

#include "dialogs/setup_dialog.h"

namespace numbario {

// One row check box ("７の段") of a table dialog.
struct RowBoxPlace {
  int row;      // 0..10; the box is named cb<row>
  QRect place;  // inside rgDan
};

// What tells the twins apart: caption, size, the rows they offer and where everything sits.
struct TableDialogDesign {
  const char* caption;
  QSize clientSize;
  QRect colorGroup;
  QRect rgDan;
  std::span<const RowBoxPlace> rows;  // in tab order
  const char* rangeCaption;           // of gbJousu
  QRect gbJousu;
  QRect rgRandom;
  QRect ok;
  QRect cancel;
};

// A table dialog: the colour group, the row check boxes, the two range boxes, the order choice.
class TableDialog : public SetupDialog {
  Q_OBJECT
 public:
  QGroupBox* rgDan = nullptr;
  QGroupBox* gbJousu = nullptr;
  QCheckBox* cbJ0 = nullptr;   // "０を入れる": factor or quotient 0
  QCheckBox* cbJ10 = nullptr;  // "10を入れる": factor or quotient 10
  RadioGroup* rgRandom = nullptr;

  // The check box of row r, or nullptr when the dialog has no such row.
  QCheckBox* rowBox(int r) const;

 protected:
  TableDialog(DrillContext context, QWidget* parent, const TableDialogDesign& design);

  // OK of drill `kind`: the ticked rows from `firstRow` on, the two range boxes and the order.
  void tableOk(std::int32_t kind, int firstRow);

 private:
  std::array<QCheckBox*, 11> rowBoxes_{};
};

}  // namespace numbario
