// The card surface as assistive technology sees it: an image named by what the card says.
#pragma once

#include <QAccessibleWidget>

namespace numbario {

class TPaintBox;

class CardSurfaceAccessible : public QAccessibleWidget {
 public:
  explicit CardSurfaceAccessible(TPaintBox* box);
  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;
};

// Makes every card surface answer with CardSurfaceAccessible; once per program, before the first
// surface is asked for its interface.
void InstallCardSurfaceAccessible();

// Where the card surface's events go: nullptr (the default) hands them to Qt, which passes them to
// assistive technology while one listens; a test records them instead.
using CardEventSink = void (*)(QAccessibleEvent* event);
void SetCardEventSink(CardEventSink sink);

// Tells assistive technology that the card surface now says something new (a step, a new deck).
void AnnounceCard(TPaintBox* box);

// Tells assistive technology that the keys now act on the card surface, so a screen reader reads it.
void FocusCardSurface(TPaintBox* box);

}  // namespace numbario
