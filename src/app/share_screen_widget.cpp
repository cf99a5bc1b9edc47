// The share screen's widgets, laid top to bottom in the description's order.
#include "app/share_screen_widget.h"

#include <QEvent>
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
  layout->setAlignment(Qt::AlignCenter);
  layout->setSpacing(16);
  for (const SharePart& part : desc.parts) {
    if (part.when == ShareWhen::WebAddress) continue;
    QWidget* made = nullptr;
    if (part.kind == SharePartKind::CloseButton) {
      auto* button = new QPushButton(ToQ(part.caption), this);
      button->setMinimumHeight(48);
      button->setAutoDefault(true);  // Enter clicks it too, as Space does
      connect(button, &QPushButton::clicked, this, &TShareScreen::closeScreen);
      made = button;
    } else {
      auto* label = new QLabel(ToQ(part.caption), this);
      label->setAlignment(Qt::AlignCenter);
      label->setWordWrap(part.kind == SharePartKind::Lead);
      if (part.kind == SharePartKind::Title) label->setFont(JapaneseUiFont(28));
      if (part.kind == SharePartKind::Code) {
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        code_ = label;
      }
      made = label;
    }
    made->setObjectName(ToQ(part.name));
    layout->addWidget(made, 0, Qt::AlignHCenter);
  }
  parent->installEventFilter(this);
  hide();
}

void TShareScreen::open(const QString& code) {
  code_->setText(code);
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

// The code as large as 14 characters fit across the screen and a sixth of its height allows.
void TShareScreen::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  QFont font = JapaneseUiFont(std::max(24, std::min(width() / 9, height() / 6)));
  font.setBold(true);
  code_->setFont(font);
}

}  // namespace numbario
