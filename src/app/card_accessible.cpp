// The card surface's accessible interface: its name is what the card says.
#include "app/card_accessible.h"

#include <QAccessible>

#include "app/Fmain.h"

namespace numbario {

namespace {

// The surface's name while it shows no card.
constexpr const char* kSurfaceName = "カード";

CardEventSink eventSink = nullptr;

void Send(QAccessibleEvent* event) {
  if (eventSink) {
    eventSink(event);
  } else {
    QAccessible::updateAccessibility(event);
  }
}

QAccessibleInterface* CardSurfaceFactory(const QString&, QObject* object) {
  if (auto* box = qobject_cast<TPaintBox*>(object)) return new CardSurfaceAccessible(box);
  return nullptr;
}

}  // namespace

CardSurfaceAccessible::CardSurfaceAccessible(TPaintBox* box) : QAccessibleWidget(box, QAccessible::Graphic) {}

QString CardSurfaceAccessible::text(QAccessible::Text t) const {
  if (t != QAccessible::Name) return QAccessibleWidget::text(t);
  const std::string words = static_cast<const TPaintBox*>(widget())->spokenText();
  return words.empty() ? ToQString(kSurfaceName) : ToQString(words);
}

// The surface never takes the keyboard focus, yet the keys the window takes step its cards: while
// the window has the focus, the surface is what a screen reader keeps its place on.
QAccessible::State CardSurfaceAccessible::state() const {
  QAccessible::State s = QAccessibleWidget::state();
  const QWidget* top = widget()->window();
  s.focusable = true;
  s.focused = top->isActiveWindow() && top->hasFocus();
  return s;
}

void InstallCardSurfaceAccessible() {
  static const bool installed = [] {
    QAccessible::installFactory(CardSurfaceFactory);
    return true;
  }();
  (void)installed;
}

void SetCardEventSink(CardEventSink sink) { eventSink = sink; }

void AnnounceCard(TPaintBox* box) {
  QAccessibleEvent changed(box, QAccessible::NameChanged);
  Send(&changed);
}

void FocusCardSurface(TPaintBox* box) {
  QAccessibleEvent focus(box, QAccessible::Focus);
  Send(&focus);
}

}  // namespace numbario
