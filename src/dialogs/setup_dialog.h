// What the eight setup dialogs share: built from their description, colour buttons and swatches, OK, Cancel.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "dialogs/form_builder.h"
#include "drills/dialog_ok.h"
#include "drills/drill_state.h"
#include "drills/random_source.h"

namespace numbario {

// What a setup dialog asks of the main window.
class CardWindow {
 public:
  virtual ~CardWindow() = default;
  // Redraws the current card of the running drill, or nothing when none runs.
  virtual void PaintBox1Paint() = 0;
};

struct DrillContext {
  DrillState& state;
  RandomSource& random;
  CardWindow& window;
};

class SetupDialog : public QDialog {
  Q_OBJECT
 public:
  // The colour chooser returns the accepted colour, or nothing when cancelled.
  using ColorChooser = std::function<std::optional<TColor>(QWidget* parent, TColor initial)>;
  using ErrorBox = std::function<void(QWidget* parent, const QString& message)>;

  // Seams for tests: replace this dialog's modal chooser and error box (an empty function restores them).
  void setColorChooser(ColorChooser chooser);
  void setErrorBox(ErrorBox box);

  QPushButton* BitBtn1 = nullptr;  // OK
  QPushButton* BitBtn2 = nullptr;  // Cancel

  // Copies the colour set into the swatches; runs whenever the dialog becomes active.
  void FormActivate();

 protected:
  // Builds the dialog from `form`, which outlives it.
  SetupDialog(DrillContext context, QWidget* parent, const FormDesc& form);

  // The control `name` of the description, or nullptr when it is none or not a T.
  template <class T>
  T* control(std::string_view name) const {
    return widgets_.get<T>(name);
  }

  // OK through the shared rule of drill `kind`: on a count that is no integer the error box shows
  // and the dialog closes with nothing of the drill changed; otherwise the count field shows what
  // the rule wrote back, the dialog closes and the run starts at card 1, drawn. True when it started.
  bool runOk(std::int32_t kind, const DialogChoices& choices, QLineEdit* countField = nullptr);

  virtual void BitBtn1Click() = 0;
  void BitBtn2Click();

  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

  DrillContext ctx_;

 private:
  struct ColorTarget {
    TColor DrillState::*variable;
    ColorSwatch* swatch;
  };
  void chooseColor(const ColorTarget& target);

  const FormDesc& form_;
  FormWidgets widgets_;
  std::vector<ColorTarget> colors_;  // in the order of the buttons
  TColor lastChosen_ = clBlack;      // the chooser opens on the colour last accepted in this dialog
  ColorChooser chooser_;
  ErrorBox errorBox_;
  bool shownBefore_ = false;
};

}  // namespace numbario
