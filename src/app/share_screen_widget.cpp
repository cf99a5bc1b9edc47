// The share screen's widgets, laid top to bottom in the description's order.
#include "app/share_screen_widget.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "draw/japanese_font.h"
#include "forms/share_screen.h"

namespace numbario {
namespace {

QString ToQ(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

TShareScreen::TShareScreen(QWidget* parent) : QWidget(parent) {
  const ShareScreenDesc& desc = ShareScreen();
  setObjectName(ToQ(desc.name));
  setAccessibleName(ToQ(desc.caption));
  // A click on the screen focuses it rather than the main window under it, which would give the card the keys.
  setFocusPolicy(Qt::ClickFocus);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  palette.setColor(QPalette::WindowText, Qt::black);
  setPalette(palette);
  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(16);
  layout->addStretch();
  for (const SharePart& part : desc.parts) {
    if (part.when == ShareWhen::WebAddress) continue;
    QWidget* made = nullptr;
    if (part.kind == SharePartKind::CloseButton) {
      auto* button = new QPushButton(ToQ(part.caption), this);
      button->setMinimumHeight(48);
      button->setAutoDefault(true);  // Enter clicks it too, as Space does
      button->setFont(JapaneseUiFont(20));
      button->setMinimumWidth(160);
      connect(button, &QPushButton::clicked, this, &TShareScreen::closeScreen);
      made = button;
    } else {
      auto* label = new QLabel(ToQ(part.caption), this);
      label->setAlignment(Qt::AlignCenter);
      label->setWordWrap(part.kind == SharePartKind::Lead || part.kind == SharePartKind::Code);
      label->setFont(JapaneseUiFont(part.kind == SharePartKind::Title ? 32 : 20));
      if (part.kind == SharePartKind::Code) {
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        code_ = label;
      }
      made = label;
    }
    made->setObjectName(ToQ(part.name));
    // Labels span the width with their text centred (a wrapped one so finds its height); the button is centred.
    if (qobject_cast<QPushButton*>(made)) layout->addWidget(made, 0, Qt::AlignHCenter);
    else layout->addWidget(made);
  }
  layout->addStretch();
  parent->installEventFilter(this);
  hide();
}

void TShareScreen::open(const QString& code) {
  code_->setText(code);
  fitCode();
  setGeometry(parentWidget()->rect());
  raise();
  show();
  if (auto* first = findChild<QWidget*>(ToQ(ShareScreen().firstFocus))) first->setFocus(Qt::OtherFocusReason);
}

void TShareScreen::closeScreen() {
  if (isHidden()) return;
  hide();
  emit closed();
}

bool TShareScreen::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
  return QWidget::eventFilter(watched, event);
}

// Every key ends here: Esc closes, the others go no further (the card under the screen never steps).
void TShareScreen::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) closeScreen();
  event->accept();
}

void TShareScreen::mousePressEvent(QMouseEvent* event) { event->accept(); }

void TShareScreen::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  fitCode();
}

// The code in characters a sixth of the screen's height, or smaller until it is at most nine tenths
// of its width on one line; at least 24 pixels (a longer code then wraps at its hyphens).
void TShareScreen::fitCode() {
  int height = std::max(24, this->height() / 6);
  QFont font = JapaneseUiFont(height);
  font.setBold(true);
  const int wide = QFontMetrics(font).horizontalAdvance(code_->text());
  if (wide > 0 && wide * 10 > width() * 9) {
    height = std::max(24, height * width() * 9 / (wide * 10));
    font = JapaneseUiFont(height);
    font.setBold(true);
  }
  code_->setFont(font);
}

}  // namespace numbario
