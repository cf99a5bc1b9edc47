// The card surface's accessible interface: its name is what the card says.
#include "app/card_accessible.h"

#include <QAccessible>
#include <QPointer>

#include "app/Fmain.h"
#include "app/solo_window.h"

namespace numbario {

namespace {

// The surface's name while it shows no card.
constexpr const char* kSurfaceName = "カード";

// Shared by the whole program and read by Send() for every event. An installed sink takes the
// event instead of Qt, not besides it.
CardEventSink eventSink = nullptr;

// The events are locals of the calling functions, so a sink that records them has to copy what it
// needs before it returns.
void Send(QAccessibleEvent* event) {
  if (eventSink) {
    eventSink(event);
  } else {
    QAccessible::updateAccessibility(event);
  }
}

// The focus must be on the top-level window itself: while a child widget in it, such as a button,
// holds the focus, this is false although the window is active.
bool HasKeys(const QWidget* box) {
  const QWidget* top = box->window();
  return top->isActiveWindow() && top->hasFocus();
}

// A face of the card: an image named by what the card says, in the card surface's place.
class CardFaceAccessible : public QAccessibleInterface {
 public:
  explicit CardFaceAccessible(QWidget* box) : box_(box) {}
  // The QPointer turns null when the widget is destroyed, so a face that outlives it reports
  // itself invalid.
  bool isValid() const override { return !box_.isNull(); }
  // A face has no QObject of its own, so Qt knows it by the id it gets at registration.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return box_->window()->windowHandle(); }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(box_.data()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  // The face the focus has left says nothing: a screen reader takes two objects with the same role,
  // name and place for one.
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name && surface() && surface()->isCurrentFace(this) ? parent()->text(t) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return parent()->rect(); }
  QAccessible::Role role() const override { return QAccessible::Graphic; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.focusable = true;
    s.focused = surface() && surface()->hasKeys() && surface()->isCurrentFace(this);
    return s;
  }

 private:
  const CardSurfaceAccessible* surface() const { return dynamic_cast<const CardSurfaceAccessible*>(parent()); }
  QPointer<QWidget> box_;
};

// Qt asks its installed factories for an object's interface; nullptr leaves any object that is not
// a card surface to the others.
QAccessibleInterface* CardSurfaceFactory(const QString&, QObject* object) {
  if (auto* box = qobject_cast<TPaintBox*>(object)) return new CardSurfaceAccessible(box);
  if (auto* card = dynamic_cast<TSoloCard*>(object)) {
    return new CardSurfaceAccessible(card, [card] { return card->spokenText(); }, [card] { return card->hasKeys(); });
  }
  return nullptr;
}

}  // namespace

CardSurfaceAccessible::CardSurfaceAccessible(TPaintBox* box)
    : CardSurfaceAccessible(box, [box] { return ToQString(box->spokenText()); }, [box] { return HasKeys(box); }) {}

// Registration hands both faces to Qt's accessibility cache and yields the ids kept here. The
// destructor deletes them by id, since they are not QObject children that would go with the
// widget.
CardSurfaceAccessible::CardSurfaceAccessible(QWidget* box, std::function<QString()> words, std::function<bool()> hasKeys)
    : QAccessibleWidget(box, QAccessible::Graphic),
      words_(std::move(words)),
      hasKeys_(std::move(hasKeys)),
      faces_{QAccessible::registerAccessibleInterface(new CardFaceAccessible(box)),
             QAccessible::registerAccessibleInterface(new CardFaceAccessible(box))} {}

CardSurfaceAccessible::~CardSurfaceAccessible() {
  for (QAccessible::Id face : faces_) QAccessible::deleteAccessibleInterface(face);
}

QAccessibleInterface* CardSurfaceAccessible::child(int index) const { return index == 0 ? currentFace() : nullptr; }

// The face the focus has left gets -1, although its parent() is still this surface.
int CardSurfaceAccessible::indexOfChild(const QAccessibleInterface* child) const {
  return child && isCurrentFace(child) ? 0 : -1;
}

QAccessibleInterface* CardSurfaceAccessible::currentFace() const { return QAccessible::accessibleInterface(faces_[current_]); }

QAccessibleInterface* CardSurfaceAccessible::nextFace() {
  // Flips between 0 and 1, so two moves come back to the first face.
  current_ = 1 - current_;
  return currentFace();
}

bool CardSurfaceAccessible::isCurrentFace(const QAccessibleInterface* face) const {
  return QAccessible::accessibleInterface(faces_[current_]) == face;
}

bool CardSurfaceAccessible::noteSaid(const QString& words) {
  if (words == said_) return false;
  said_ = words;
  return true;
}

QString CardSurfaceAccessible::text(QAccessible::Text t) const {
  if (t != QAccessible::Name) return QAccessibleWidget::text(t);
  const QString words = words_();
  return words.isEmpty() ? ToQString(kSurfaceName) : words;
}

// The surface never takes the keyboard focus, yet the keys the window takes step its cards: while
// the window has the focus, the surface is what a screen reader keeps its place on.
QAccessible::State CardSurfaceAccessible::state() const {
  QAccessible::State s = QAccessibleWidget::state();
  s.focusable = true;
  s.focused = hasKeys_();
  return s;
}

void InstallCardSurfaceAccessible() {
  // A function-local static is initialised once, so calling this again adds no second factory.
  static const bool installed = [] {
    QAccessible::installFactory(CardSurfaceFactory);
    return true;
  }();
  (void)installed;
}

void SetCardEventSink(CardEventSink sink) { eventSink = sink; }

void AnnounceCard(TPaintBox* box) { AnnounceSurface(box, false); }

// The name change goes out whether or not the keys act on the surface; only the focus move depends
// on them. Without the keys it returns before the words are noted, so they still count as new at
// the next call.
void AnnounceSurface(QWidget* box, bool always) {
  QAccessibleEvent changed(box, QAccessible::NameChanged);
  Send(&changed);
  auto* surface = dynamic_cast<CardSurfaceAccessible*>(QAccessible::queryAccessibleInterface(box));
  if (!surface || !surface->hasKeys()) return;
  // noteSaid() stands first so that the words are noted even when `always` is set. If the same
  // words come twice, the second call stops here, or with `always` goes on to the other face.
  if (!surface->noteSaid(surface->text(QAccessible::Name)) && !always) return;
  QAccessibleEvent focus(surface->nextFace(), QAccessible::Focus);
  Send(&focus);
}

void FocusCardSurface(TPaintBox* box) { FocusSurface(box); }

// Stays on the current face instead of flipping. Noting the words here keeps an AnnounceSurface()
// that follows with the same words, and without `always`, from moving the focus again.
void FocusSurface(QWidget* box) {
  auto* surface = dynamic_cast<CardSurfaceAccessible*>(QAccessible::queryAccessibleInterface(box));
  if (!surface) return;
  surface->noteSaid(surface->text(QAccessible::Name));
  QAccessibleEvent focus(surface->currentFace(), QAccessible::Focus);
  Send(&focus);
}

}  // namespace numbario
