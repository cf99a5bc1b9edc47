// The lesson dialog.
#include "dialogs/lesson_dialog.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QStyle>

#include "draw/qpainter_canvas.h"
#include "drills/lesson_choices.h"
#include "forms/forms.h"

namespace numbario {

namespace {

// Shows the session's lesson settings in controls built from a form description and writes them
// back on OK. Filling and reading walk the same control list, where role and row tie a widget to a
// setting and the control kind decides how it is accessed. Every show fills the controls again
// from the session, so edits left by a cancelled opening are dropped. OK hands the collected
// values to ReadLessonValues and changes the session only when no error comes back.
void ErrorBoxWithQt(QWidget* parent, const QString& message) {
  QMessageBox box(QMessageBox::Critical, QStringLiteral("ナンバリオ"), message, QMessageBox::Ok, parent);
  // Keeps Qt from detecting rich text, so a "<" in the message appears as typed.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace

TfrmLesson::TfrmLesson(CardSession& session, QWidget* parent)
    : QDialog(parent), widgets_(BuildForm(this, LessonForm())), session_(session), errorBox_(ErrorBoxWithQt) {
  setModal(true);
  const FormDesc& form = LessonForm();
  // The result of FindControl is used unchecked, so the description must hold an OK and a Cancel
  // button.
  BitBtn1 = widgets_.get<QPushButton>(FindControl(form, ControlKind::OkButton)->name);
  BitBtn2 = widgets_.get<QPushButton>(FindControl(form, ControlKind::CancelButton)->name);
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmLesson::setErrorBox(ErrorBox box) { errorBox_ = box ? std::move(box) : ErrorBoxWithQt; }

std::vector<RoleValue> TfrmLesson::values() const {
  std::vector<RoleValue> out;
  for (const ControlDesc& c : LessonForm().controls) {
    if (c.role == ChoiceRole::None) continue;
    RoleValue v{c.role, c.row, {}, 0};
    switch (c.kind) {
      case ControlKind::TextEdit: v.text = widgets_.get<QLineEdit>(c.name)->text().toStdString(); break;
      case ControlKind::Radios: v.number = widgets_.get<RadioGroup>(c.name)->itemIndex(); break;
      case ControlKind::CheckBox: v.number = widgets_.get<QCheckBox>(c.name)->isChecked() ? 1 : 0; break;
      // Goes on with the outer loop, so a control of another kind adds no value at all.
      default: continue;
    }
    out.push_back(std::move(v));
  }
  return out;
}

void TfrmLesson::showSettings(const LessonSettings& settings) {
  for (const ControlDesc& c : LessonForm().controls) {
    if (c.role == ChoiceRole::None) continue;
    const RoleValue v = LessonRoleValue(settings, c.role, c.row);
    switch (c.kind) {
      case ControlKind::TextEdit: widgets_.get<QLineEdit>(c.name)->setText(ToQString(v.text)); break;
      case ControlKind::Radios: widgets_.get<RadioGroup>(c.name)->setItemIndex(v.number); break;
      case ControlKind::CheckBox: widgets_.get<QCheckBox>(c.name)->setChecked(v.number != 0); break;
      default: break;
    }
  }
}

void TfrmLesson::BitBtn1Click() {
  const LessonOutcome read = ReadLessonValues(values(), session_.lessonSettings());
  // On an error the dialog stays open with the session untouched; the pace text is selected so
  // that typing replaces it.
  if (read.error) {
    errorBox_(this, ToQString(*read.error));
    auto* pace = widgets_.get<QLineEdit>(FindControl(LessonForm(), ChoiceRole::Pace)->name);
    pace->setFocus();
    pace->selectAll();
    return;
  }
  session_.SetLesson(read.settings);
  accept();
}

void TfrmLesson::showEvent(QShowEvent* event) {
  if (BitBtn1->icon().isNull()) {
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    BitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
  }
  // Filled before the dialog is centred and FocusFirst runs, since focus in a radio group goes to
  // its chosen item.
  showSettings(session_.lessonSettings());
  QDialog::showEvent(event);
  CentreOnScreen(this);
  FocusFirst(LessonForm(), widgets_);
}

}  // namespace numbario
