// The deck code dialog: a running deck's code to note down, or another deck's code to deal.
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <optional>
#include <string>

#include "dialogs/form_builder.h"
#include "drills/deck.h"

namespace numbario {

class TfrmDeckCode : public QDialog {
  Q_OBJECT
 public:
  using CurrentCode = std::function<std::string()>;    // the running deck's code; "" for none
  // Deals the deck a typed code names; gives the error box's text, and changes nothing, when it names none.
  using StartCode = std::function<std::optional<std::string>(const std::string& typed)>;
  using ErrorBox = std::function<void(QWidget* parent, const QString& message)>;

  TfrmDeckCode(CurrentCode current, StartCode start, QWidget* parent);

  // A seam for tests: replaces the modal error box (an empty function restores it).
  void setErrorBox(ErrorBox box);

  QLineEdit* edtCode = nullptr;
  QPushButton* BitBtn1 = nullptr;  // OK
  QPushButton* BitBtn2 = nullptr;  // Cancel

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // A code that names a deck starts it and closes the dialog; any other shows why in the error box
  // and leaves the dialog open on the code, the running deck as it was.
  void BitBtn1Click();

  FormWidgets widgets_;
  CurrentCode current_;
  StartCode start_;
  ErrorBox errorBox_;
};

}  // namespace numbario
