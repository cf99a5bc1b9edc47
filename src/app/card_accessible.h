// The card surface as assistive technology sees it: an image named by what the card says.
#pragma once

#include <QAccessibleWidget>
#include <functional>

namespace numbario {

class TPaintBox;

// Of its two faces, the one that stands for the card shown is its only child: each step moves the
// focus to the other, as a screen reader speaks an object when the focus comes to it. (Qt's bridge to
// AT-SPI sends a name change without the new name, and Orca speaks a focus event only for an object
// other than the one it is on.) A surface whose one child has its name is a wrapper to a screen
// reader, which then says the face alone where it would say both.
class CardSurfaceAccessible : public QAccessibleWidget {
 public:
  explicit CardSurfaceAccessible(TPaintBox* box);
  // Any surface that says a card: its words ("" while it shows none) and whether the keys act on it.
  CardSurfaceAccessible(QWidget* surface, std::function<QString()> words, std::function<bool()> hasKeys);
  ~CardSurfaceAccessible() override;
  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;
  int childCount() const override { return 1; }
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  // The face that stands for the card; nextFace() makes it the other one.
  QAccessibleInterface* currentFace() const;
  QAccessibleInterface* nextFace();
  bool isCurrentFace(const QAccessibleInterface* face) const;
  // Notes the words the focus now comes to; false when they are the ones it came to last (a key
  // that leaves the card as it was, which a screen reader would say again).
  bool noteSaid(const QString& words);
  bool hasKeys() const { return hasKeys_(); }

 private:
  std::function<QString()> words_;
  std::function<bool()> hasKeys_;
  QAccessible::Id faces_[2];
  int current_ = 0;
  QString said_;
};

// Makes every card surface answer with CardSurfaceAccessible; once per program, before the first
// surface is asked for its interface.
void InstallCardSurfaceAccessible();

// Where the card surface's events go: nullptr (the default) hands them to Qt, which passes them to
// assistive technology while one listens; a test records them instead.
using CardEventSink = void (*)(QAccessibleEvent* event);
void SetCardEventSink(CardEventSink sink);

// Tells assistive technology that the card surface now says something new (a step, a new deck); while
// the window has the keys and the words are not the ones last said, the focus moves to the face
// that says them.
void AnnounceCard(TPaintBox* box);

// The same for any card surface; with `always`, the focus moves even when the words are the ones
// last said (a card asked again, a result given twice in a row).
void AnnounceSurface(QWidget* surface, bool always);

// Tells assistive technology that the keys now act on the card surface, so a screen reader reads it:
// the focus goes to the face that stands for the card.
void FocusCardSurface(TPaintBox* box);
void FocusSurface(QWidget* surface);

}  // namespace numbario
