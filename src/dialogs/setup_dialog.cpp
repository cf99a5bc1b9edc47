// The shared setup-dialog behaviour.
#include "dialogs/setup_dialog.h"

#include <QColorDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QFontInfo>
#include <algorithm>

#include "draw/japanese_font.h"
#include "draw/qpainter_canvas.h"
#include "drills/count_field.h"

namespace numbario {

namespace {

// Qt writes the custom colours into its settings file when a colour dialog is destroyed after the
// user added one. The program keeps nothing beyond a run, so its one colour dialog is made once and
// never destroyed: custom colours last for the run and are never written.
QColorDialog& TheColorDialog() {
  static QColorDialog* const dialog = [] {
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

SetupDialog::ColorChooser& Chooser() {
  static SetupDialog::ColorChooser chooser = ChooseWithQt;
  return chooser;
}

SetupDialog::ErrorBox& Errors() {
  static SetupDialog::ErrorBox box = ErrorBoxWithQt;
  return box;
}

}  // namespace

std::span<const ColorRow> QuestionAnswerScreenRows() {
  static const ColorRow rows[] = {
      {"btnMColor", "問題の文字の色", QRect(8, 24, 113, 25), "clMojiShape", QRect(32, 56, 57, 25), &DrillState::MColor,
       clYellow},
      {"btnKColor", "答えの文字の色", QRect(8, 96, 113, 25), "clKMShape", QRect(32, 128, 57, 25), &DrillState::KColor,
       clLime},
      {"btnBColor", "ｽｸﾘｰﾝの色", QRect(8, 168, 113, 25), "clBackShape", QRect(32, 200, 57, 25), &DrillState::BColor,
       clBlack},
  };
  return rows;
}

void GrowToText(QLabel* label, const QStringList& texts) {
  const QFontMetrics fm(label->font());
  const int frame = label->width() - label->contentsRect().width() + 2 * label->margin();
  QSize need(0, fm.ascent() + fm.descent());
  for (const QString& text : texts) {
    if (label->wordWrap()) {
      const QRect wrapped = fm.boundingRect(QRect(0, 0, label->width() - frame, 1 << 20), Qt::TextWordWrap, text);
      need = need.expandedTo(QSize(0, wrapped.height()));
    } else {
      need = need.expandedTo(QSize(fm.horizontalAdvance(text), 0));
    }
  }
  label->resize(label->size().expandedTo(need + QSize(frame, frame)));
}

void WidenToCaption(QAbstractButton* button) {
  QStyleOptionButton opt;
  opt.initFrom(button);
  opt.text = button->text();
  const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
  const QRect contents = button->style()->subElementRect(
      radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &opt, button);
  const int need = button->fontMetrics().horizontalAdvance(button->text()) - contents.width();
  if (need > 0) button->resize(button->width() + need, button->height());
}

ColorSwatch::ColorSwatch(TColor design, QWidget* parent) : QWidget(parent), color_(design) {}

void ColorSwatch::setBrushColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  update();
}

void ColorSwatch::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), ToQColor(color_));
  p.setPen(Qt::black);
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, int columns, QWidget* parent)
    : QGroupBox(caption, parent), columns_(columns < 1 ? 1 : columns) {
  for (int i = 0; i < items.size(); ++i) {
    auto* b = new QRadioButton(items[i], this);
    connect(b, &QRadioButton::clicked, this, [this, i] { emit clicked(i); });
    connect(b, &QRadioButton::toggled, this, [this] { updateTabStop(); });
    buttons_.push_back(b);
  }
  setItemIndex(0);
  updateTabStop();
  arrange();
}

// Tab enters the group at its chosen item; the arrow keys move between items.
void RadioGroup::updateTabStop() {
  for (QRadioButton* b : buttons_) b->setFocusPolicy(b->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

int RadioGroup::itemIndex() const {
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    if (buttons_[i]->isChecked()) return static_cast<int>(i);
  }
  return -1;
}

void RadioGroup::setItemIndex(int index) {
  if (index >= 0 && index < count()) buttons_[static_cast<std::size_t>(index)]->setChecked(true);
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  arrange();
}

// Items fill the first column top to bottom, then the next. Columns share the width evenly unless a
// caption would not fit: then each column gets what its widest item needs and shares what is left,
// and when even that is too little the items start nearer the left frame. Rows share the height
// below the caption but never get less than a line of text: a group too short for its rows lifts
// them into the caption's line.
void RadioGroup::arrange() {
  if (buttons_.empty()) return;
  const int n = count();
  const int perColumn = (n + columns_ - 1) / columns_;
  const int cell = QFontMetrics(font()).height();
  constexpr int kLeft = 8;
  constexpr int kRight = 2;
  const int inner = width() - kLeft - kRight;
  std::vector<int> widths(static_cast<std::size_t>(columns_), inner / columns_);
  std::vector<int> needs(static_cast<std::size_t>(columns_), 0);
  for (int i = 0; i < n; ++i) {
    int& need = needs[static_cast<std::size_t>(i / perColumn)];
    need = std::max(need, buttons_[static_cast<std::size_t>(i)]->sizeHint().width());
  }
  int left = kLeft;
  bool even = true;
  for (std::size_t k = 0; k < needs.size(); ++k) even = even && needs[k] <= widths[k];
  if (!even) {
    int total = 0;
    for (const int need : needs) total += need;
    const int spare = std::max(0, inner - total) / columns_;
    for (std::size_t k = 0; k < needs.size(); ++k) widths[k] = needs[k] + spare;
    left = std::max(3, kLeft - std::max(0, total - inner));
  }
  const int room = height() - cell - 5;
  int buttonHeight = room / perColumn;
  int top = cell + 1 + (room % perColumn) / 2;
  if (buttonHeight < cell) {
    buttonHeight = cell;
    top = std::max(0, height() - kRight - perColumn * cell);
  }
  int x = left;
  for (int k = 0; k < columns_; ++k) {
    for (int row = 0; row < perColumn; ++row) {
      const int i = k * perColumn + row;
      if (i >= n) break;
      buttons_[static_cast<std::size_t>(i)]->setGeometry(x, row * buttonHeight + top,
                                                         widths[static_cast<std::size_t>(k)], buttonHeight);
    }
    x += widths[static_cast<std::size_t>(k)];
  }
}

void SetupDialog::setColorChooser(ColorChooser chooser) { Chooser() = chooser ? std::move(chooser) : ChooseWithQt; }
void SetupDialog::setErrorBox(ErrorBox box) { Errors() = box ? std::move(box) : ErrorBoxWithQt; }

SetupDialog::SetupDialog(DrillContext context, QWidget* parent, const QString& caption, QSize clientSize,
                         int fontHeight)
    : QDialog(parent), ctx_(context) {
  setWindowTitle(caption);
  setFont(JapaneseUiFont(fontHeight));
  setFixedSize(clientSize);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setModal(true);
}

QGroupBox* SetupDialog::addColorGroup(QRect place, std::span<const ColorRow> rows) {
  auto* group = new QGroupBox(QStringLiteral("色の設定"), this);
  group->setObjectName(QStringLiteral("rgColorOp"));
  group->setGeometry(place);
  for (const ColorRow& row : rows) {
    colorRows_.push_back(row);
    auto* button = new QPushButton(QString::fromUtf8(row.caption), group);
    button->setObjectName(QString::fromUtf8(row.button));
    button->setGeometry(row.buttonPlace);
    button->setAutoDefault(true);  // Enter on a focused colour button clicks it, not OK
    auto* sw = new ColorSwatch(row.design, group);
    sw->setObjectName(QString::fromUtf8(row.swatch));
    sw->setGeometry(row.swatchPlace);
    const ColorRow copy = row;
    connect(button, &QPushButton::clicked, this, [this, copy] { chooseColor(copy); });
  }
  return group;
}

ColorSwatch* SetupDialog::swatch(const char* name) const {
  return findChild<ColorSwatch*>(QString::fromUtf8(name));
}

QPushButton* SetupDialog::colorButton(const char* name) const {
  return findChild<QPushButton*>(QString::fromUtf8(name));
}

void SetupDialog::chooseColor(const ColorRow& row) {
  const std::optional<TColor> chosen = Chooser()(this, lastChosen_);
  if (!chosen) return;
  lastChosen_ = *chosen;
  ctx_.state.*row.variable = *chosen;
  if (ColorSwatch* sw = swatch(row.swatch)) sw->setBrushColor(*chosen);
}

void SetupDialog::FormActivate() {
  for (const ColorRow& row : colorRows_) {
    if (ColorSwatch* sw = swatch(row.swatch)) sw->setBrushColor(ctx_.state.*row.variable);
  }
}

void SetupDialog::addOkCancel(QRect okPlace, QRect cancelPlace) {
  BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setGeometry(okPlace);
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(QStringLiteral("キャンセル"), this);
  BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
  BitBtn2->setGeometry(cancelPlace);
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
}

QLabel* SetupDialog::addNote(QRect place, const QString& text) {
  auto* label = new QLabel(text, this);
  label->setObjectName(QStringLiteral("Label1"));
  label->setGeometry(place);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setAutoFillBackground(true);
  QPalette pal = label->palette();
  pal.setColor(QPalette::Window, Qt::red);
  label->setPalette(pal);
  GrowToText(label, {text});
  return label;
}

SetupDialog::CountField SetupDialog::addCountField(QRect labelPlace, QRect editPlace, QRect afterPlace,
                                                   const QString& afterText) {
  const QFont big = JapaneseUiFont(17);
  auto* before = new QLabel(QStringLiteral("出題数"), this);
  before->setObjectName(QStringLiteral("Label2"));
  before->setFont(big);
  before->setGeometry(labelPlace);
  auto* edit = new QLineEdit(QStringLiteral("10"), this);
  edit->setObjectName(QStringLiteral("edtQuestNum"));
  edit->setMaxLength(3);
  edit->setGeometry(editPlace);
  auto* after = new QLabel(afterText, this);
  after->setObjectName(QStringLiteral("lbQuestNum"));
  after->setFont(big);
  after->setGeometry(afterPlace);
  GrowToText(before, {before->text()});
  GrowToText(after, {afterText});
  return {before, edit, after};
}

bool SetupDialog::runOk(std::int32_t kind, const DialogChoices& choices, QLineEdit* countField) {
  const DialogOutcome outcome = DialogOk(ctx_.state, ctx_.random, kind, choices);
  if (outcome.error) {
    Errors()(this, QString::fromStdString(*outcome.error));
    done(QDialog::Accepted);
    return false;
  }
  if (countField && outcome.countText) countField->setText(QString::fromStdString(*outcome.countText));
  done(QDialog::Accepted);
  ctx_.window.PaintBox1Paint();
  return true;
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
  if (QScreen* sc = screen()) {
    QRect box = frameGeometry();
    box.moveCenter(sc->availableGeometry().center());
    move(box.topLeft());
  }
  FormActivate();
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
