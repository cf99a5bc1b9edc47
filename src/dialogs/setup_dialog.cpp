// The shared setup-dialog behaviour.
#include "dialogs/setup_dialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QStyle>
#include <QFontInfo>

#include "draw/qpainter_canvas.h"
#include "forms/color_slots.h"

namespace numbario {

namespace {

// Qt writes the custom colours into its settings file when a colour dialog is destroyed after the
// user added one. The program keeps nothing beyond a run, so its one colour dialog is made once and
// never destroyed: custom colours last for the run and are never written. The basic colours, which
// Qt never writes, start with the colour-universal-design set.
QColorDialog& TheColorDialog() {
  static QColorDialog* const dialog = [] {
    const auto offered = UniversalColors();
    for (std::size_t i = 0; i < offered.size(); ++i) {
      QColorDialog::setStandardColor(static_cast<int>(i), ToQColor(offered[i].color));
    }
    auto* d = new QColorDialog;
    d->setOption(QColorDialog::DontUseNativeDialog, true);
    return d;
  }();
  return *dialog;
}

std::optional<TColor> ChooseWithQt(QWidget* parent, TColor initial) {
  QColorDialog& dialog = TheColorDialog();
  dialog.setParent(parent, dialog.windowFlags());  // over the setup dialog while it is open
  dialog.setCurrentColor(ToQColor(initial));
  const int result = dialog.exec();
  dialog.setParent(nullptr, dialog.windowFlags());  // so that no setup dialog takes it along
  if (result != QDialog::Accepted) return std::nullopt;
  return FromQColor(dialog.selectedColor());
}

void ErrorBoxWithQt(QWidget* parent, const QString& message) {
  QMessageBox box(QMessageBox::Critical, QStringLiteral("ナンバリオ"), message, QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);  // the message quotes what was typed, markup and all
  box.exec();
}

}  // namespace

void SetupDialog::setColorChooser(ColorChooser chooser) { chooser_ = chooser ? std::move(chooser) : ChooseWithQt; }
void SetupDialog::setErrorBox(ErrorBox box) { errorBox_ = box ? std::move(box) : ErrorBoxWithQt; }

SetupDialog::SetupDialog(DrillContext context, QWidget* parent, std::int32_t kind)
    : QDialog(parent),
      ctx_(context),
      form_(*FormOfKind(kind)),
      widgets_(BuildForm(this, form_)),
      chooser_(ChooseWithQt),
      errorBox_(ErrorBoxWithQt) {
  setModal(true);
  BitBtn1 = control<QPushButton>(ControlKind::OkButton);
  BitBtn2 = control<QPushButton>(ControlKind::CancelButton);
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
  // The count label names how many questions the chosen pattern holds.
  auto* label = control<QLabel>(TextSource::CountLabel);
  auto* patterns = control<RadioGroup>(ChoiceRole::Pattern);
  if (label && patterns) {
    connect(patterns, &RadioGroup::clicked, this, [this, label, patterns] {
      const int item = patterns->itemIndex();
      if (item >= 0) label->setText(ToQString(CountLabel(form_.kind, item)));
    });
  }
  for (const ControlDesc& c : form_.controls) {
    if (c.kind != ControlKind::ColorButton) continue;
    const ColorTarget target{ColorSlotNamed(c.colorSlot), control<ColorSwatch>(c.swatch)};
    colors_.push_back(target);
    connect(control<QPushButton>(c.name), &QPushButton::clicked, this, [this, target] { chooseColor(target); });
  }
}

void SetupDialog::chooseColor(const ColorTarget& target) {
  const std::optional<TColor> chosen = chooser_(this, lastChosen_);
  if (!chosen) return;
  lastChosen_ = *chosen;
  ctx_.session.state().*target.variable = *chosen;
  target.swatch->setBrushColor(*chosen);
}

void SetupDialog::FormActivate() {
  for (const ColorTarget& target : colors_) target.swatch->setBrushColor(ctx_.session.state().*target.variable);
}

std::vector<RoleValue> SetupDialog::choices() const {
  std::vector<RoleValue> out;
  for (const ControlDesc& c : form_.controls) {
    if (c.role == ChoiceRole::None || c.role == ChoiceRole::Code) continue;
    RoleValue v{c.role, c.row, {}, 0};
    switch (c.kind) {
      case ControlKind::CountEdit: v.text = control<QLineEdit>(c.name)->text().toStdString(); break;
      case ControlKind::Radios: v.number = control<RadioGroup>(c.name)->itemIndex(); break;
      case ControlKind::CheckBox: v.number = control<QCheckBox>(c.name)->isChecked() ? 1 : 0; break;
      default: continue;
    }
    out.push_back(std::move(v));
  }
  return out;
}

void SetupDialog::showChoices(const DialogChoices& choices) {
  for (const ControlDesc& c : form_.controls) {
    if (c.role == ChoiceRole::None || c.role == ChoiceRole::Code) continue;
    const RoleValue v = RoleValueOf(choices, c.role, c.row);
    switch (c.kind) {
      case ControlKind::CountEdit: control<QLineEdit>(c.name)->setText(ToQString(v.text)); break;
      case ControlKind::Radios: control<RadioGroup>(c.name)->setItemIndex(v.number); break;
      case ControlKind::CheckBox: control<QCheckBox>(c.name)->setChecked(v.number != 0); break;
      default: break;
    }
    auto* label = c.role == ChoiceRole::Pattern ? control<QLabel>(TextSource::CountLabel) : nullptr;
    if (label) label->setText(ToQString(CountLabel(form_.kind, v.number)));
  }
}

void SetupDialog::BitBtn1Click() {
  const DialogOutcome outcome = ctx_.session.Ok(form_.kind, choices());
  if (outcome.error) {
    errorBox_(this, ToQString(*outcome.error));
    done(QDialog::Accepted);
    return;
  }
  auto* countField = control<QLineEdit>(ChoiceRole::Count);
  if (countField && outcome.countText) countField->setText(ToQString(*outcome.countText));
  done(QDialog::Accepted);
  ctx_.window.PaintBox1Paint();
}

void SetupDialog::BitBtn2Click() {
  done(QDialog::Rejected);
  ctx_.window.PaintBox1Paint();
}

void SetupDialog::showEvent(QShowEvent* event) {
  // The button glyphs come from the icon theme, which is slow to search, and a style sheet is slow
  // to set up: neither at start-up, but when the dialog first opens.
  if (styleSheet().isEmpty()) {
    // Group captions sit on the frame line, so controls placed just below a caption stay inside.
    setStyleSheet(QStringLiteral("QGroupBox { border: 1px solid palette(mid); border-radius: 2px;"
                                 " margin-top: %1px; }"
                                 "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
                                 " left: 7px; padding: 0px 2px; }")
                      .arg(QFontInfo(font()).pixelSize() / 2));
  }
  if (BitBtn1 && BitBtn1->icon().isNull()) {
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    BitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
  }
  QDialog::showEvent(event);
  CentreOnScreen(this);
  FormActivate();
  // The first opening starts on the form's first focus; later ones where the user left off.
  if (!shownBefore_) {
    shownBefore_ = true;
    FocusFirst(form_, widgets_);
  }
}

bool SetupDialog::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) FormActivate();
  return QDialog::event(event);
}

void SetupDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    BitBtn2->click();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace numbario
