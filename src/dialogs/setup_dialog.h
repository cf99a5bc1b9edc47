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
#include "drills/card_session.h"
#include "drills/dialog_ok.h"
#include "drills/drill_state.h"

namespace numbario {

// What a setup dialog asks of the main window.
class CardWindow {
 public:
  virtual ~CardWindow() = default;
  // Redraws the current card of the running drill, or nothing when none runs.
  virtual void PaintBox1Paint() = 0;
};

// The session a dialog's OK deals through (its state holds the colours), and the window it redraws.
struct DrillContext {
  CardSession& session;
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

  // Sets the controls OK reads to these choices, as if the user had chosen them.
  void showChoices(const DialogChoices& choices);

 protected:
  // Builds the setup dialog of drill `kind` from its description.
  SetupDialog(DrillContext context, QWidget* parent, std::int32_t kind);

  const FormDesc& form() const { return form_; }

  // The first control of the description with this name, kind, role or text source, or nullptr
  // when there is none or it is not a T.
  template <class T, class Key>
  T* control(const Key& key) const {
    const ControlDesc* c = FindControl(form_, key);
    return c ? widgets_.get<T>(c->name) : nullptr;
  }

  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

  DrillContext ctx_;

 private:
  // What the controls hold now, a value for each control of a role.
  std::vector<RoleValue> choices() const;

  // OK through the shared rule: on a count that is no integer the error box shows and the dialog
  // closes with nothing of the drill changed; otherwise the count field shows what the rule wrote
  // back, the dialog closes and the run starts at card 1, drawn.
  void BitBtn1Click();
  void BitBtn2Click();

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
