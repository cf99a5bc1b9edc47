// The shared build of the addition, subtraction and three-number setup dialogs: colour group,
// pattern list, red note, count field, OK and Cancel, and the first two steps of OK.
#pragma once

#include <span>

#include "dialogs/setup_dialog.h"
#include "drills/pattern.h"

namespace numbario {

class CalcDialog : public SetupDialog {
  Q_OBJECT
 public:
  QGroupBox* rgColorOp = nullptr;
  RadioGroup* rgQuestOp = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLineEdit* edtQuestNum = nullptr;
  QLabel* lbQuestNum = nullptr;

  // Colour buttons: when the chooser returns OK, the colour and its swatch take the choice.
  void btnKColorClick();
  void btnBColorClick();

 protected:
  // Places inside the dialog's client area.
  struct Places {
    QRect questOp;
    QRect note;
    QRect countLabel;
    QRect countEdit;
    QRect countAfter;
    QRect ok;
    QRect cancel;
  };
  // Where Tab starts: the count field (then colours, OK, Cancel, patterns) or the pattern list
  // (then count field, OK, Cancel, colours).
  enum class TabStart { CountField, PatternList };

  CalcDialog(DrillContext context, QWidget* parent, const QString& caption, QSize clientSize, const Places& places,
             std::span<const DrawPattern> patterns, TabStart tabStart);

  // OK of drill `kind`: the count field's text and the pattern through the shared rule.
  void calcOk(std::int32_t kind);

  void clickColorButton(const char* name);

  void showEvent(QShowEvent* event) override;

 private:
  TabStart tabStart_;
  bool shownBefore_ = false;
};

}  // namespace numbario
