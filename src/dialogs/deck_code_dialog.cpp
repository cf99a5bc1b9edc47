// The deck code dialog.
#include "dialogs/deck_code_dialog.h"

#include <QMessageBox>
#include <QStyle>

#include "draw/qpainter_canvas.h"
#include "forms/forms.h"

namespace numbario {

namespace {

void ErrorBoxWithQt(QWidget* parent, const QString& message) {
  QMessageBox box(QMessageBox::Critical, QStringLiteral("ナンバリオ"), message, QMessageBox::Ok, parent);
  // The message is shown literally, even if it contains something that looks like markup.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace

// The fields are found by their role in the form's description, not by fixed names. The
// description must therefore hold a code field, an OK button and a Cancel button, as each result
// is dereferenced.
TfrmDeckCode::TfrmDeckCode(CurrentCode current, StartCode start, QWidget* parent)
    : QDialog(parent),
      widgets_(BuildForm(this, DeckCodeForm())),
      current_(std::move(current)),
      start_(std::move(start)),
      errorBox_(ErrorBoxWithQt) {
  setModal(true);
  const FormDesc& form = DeckCodeForm();
  edtCode = widgets_.get<QLineEdit>(FindControl(form, ChoiceRole::Code)->name);
  BitBtn1 = widgets_.get<QPushButton>(FindControl(form, ControlKind::OkButton)->name);
  BitBtn2 = widgets_.get<QPushButton>(FindControl(form, ControlKind::CancelButton)->name);
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmDeckCode::setErrorBox(ErrorBox box) { errorBox_ = box ? std::move(box) : ErrorBoxWithQt; }

void TfrmDeckCode::BitBtn1Click() {
  // The deck is dealt while the dialog is open; the main window draws it once the dialog is accepted.
  if (const std::optional<std::string> error = start_(edtCode->text().toStdString())) {
    errorBox_(this, ToQString(*error));
    // The refused code is selected, so typing replaces it.
    edtCode->setFocus();
    edtCode->selectAll();
    return;
  }
  accept();
}

void TfrmDeckCode::showEvent(QShowEvent* event) {
  // The icons are set at the first showing; OK's icon stands for both in this test.
  if (BitBtn1->icon().isNull()) {
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    BitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
  }
  // The code is fetched at each showing, so a reopened dialog has the code of the deck running
  // now.
  edtCode->setText(ToQString(current_()));
  QDialog::showEvent(event);
  CentreOnScreen(this);
  FocusFirst(DeckCodeForm(), widgets_);
  // This follows FocusFirst, which moves the focus without selecting text.
  edtCode->selectAll();
}

}  // namespace numbario
