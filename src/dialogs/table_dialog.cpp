// What the multiplication and division table dialogs share.
#include "dialogs/table_dialog.h"

namespace numbario {

TableDialog::TableDialog(DrillContext context, QWidget* parent, std::int32_t kind)
    : SetupDialog(context, parent, *FormOfKind(kind)),
      rgDan(control<QGroupBox>("rgDan")),
      gbJousu(control<QGroupBox>("gbJousu")),
      cbJ0(control<QCheckBox>("cbJ0")),
      cbJ10(control<QCheckBox>("cbJ10")),
      rgRandom(control<RadioGroup>("rgRandom")) {
  for (const ControlDesc& c : FormOfKind(kind)->controls) {
    if (c.row >= 0 && c.row < static_cast<int>(rowBoxes_.size())) {
      rowBoxes_[static_cast<std::size_t>(c.row)] = control<QCheckBox>(c.name);
    }
  }
}

QCheckBox* TableDialog::rowBox(int r) const {
  if (r < 0 || r >= static_cast<int>(rowBoxes_.size())) return nullptr;
  return rowBoxes_[static_cast<std::size_t>(r)];
}

void TableDialog::tableOk(std::int32_t kind, int firstRow) {
  DialogChoices choices;
  for (std::size_t i = 0; i < choices.rows.size(); ++i) {
    const QCheckBox* box = rowBox(firstRow + static_cast<int>(i));
    choices.rows[i] = box != nullptr && box->isChecked();
  }
  choices.with0 = cbJ0->isChecked();
  choices.with10 = cbJ10->isChecked();
  choices.randomOrder = rgRandom->itemIndex();
  runOk(kind, choices);
}

}  // namespace numbario
