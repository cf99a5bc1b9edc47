// A one-line edit field through QAccessible: its name from its label, its text, caret and selection.
#include "dialogs/line_edit_accessible.h"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace numbario {

namespace {

// Gives a QLineEdit an accessible interface through which its text, caret and selection can be
// read and changed by character offsets. The factory below makes the object when Qt asks for a
// field's interface, and each call then goes straight to the widget, so no copy of the text can go
// stale. Ranged reads and character rectangles use the text as displayed under the echo mode.
// Insertion and deletion both end in one replacement of the field's text.
class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
 public:
  explicit LineEditAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

  // The caller gets a bare void*, so each cast must first yield the address of the matching base;
  // with several bases these addresses differ from that of the object.
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return edit()->text();
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = !edit()->isReadOnly();
    s.readOnly = edit()->isReadOnly();
    s.selectableText = true;
    s.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
    return s;
  }

  // The text interface.
  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    // A field has at most one selection, index 0; for other indexes, or with nothing selected, the
    // range stays 0 to 0.
    if (index != 0 || !edit()->hasSelectedText()) return;
    *start = edit()->selectionStart();
    *end = *start + edit()->selectionLength();
  }
  int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int index) override {
    if (index == 0) edit()->deselect();
  }
  void setSelection(int index, int start, int end) override {
    // QLineEdit wants a start and a length: the range 2 to 5 becomes start 2, length 3.
    if (index == 0) edit()->setSelection(start, end - start);
  }
  int cursorPosition() const override { return edit()->cursorPosition(); }
  void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
  QString text(int start, int end) const override { return shown().mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(edit()->text().size()); }
  // On the screen; the text is taken to start at the left of the field's contents (a short field
  // never scrolls).
  QRect characterRect(int offset) const override {
    const QString t = shown();
    if (offset < 0 || offset >= t.size()) return {};
    const QFontMetrics fm = edit()->fontMetrics();
    const QRect box = contents();
    // The character begins after the width of all text before it: offset 1 in "10" starts one "1"
    // to the right.
    const int x = box.left() + fm.horizontalAdvance(t.left(offset));
    // Centred vertically: a box 20 high with a font 14 high leaves 3 pixels above.
    const QRect local(x, box.top() + (box.height() - fm.height()) / 2, fm.horizontalAdvance(t.at(offset)), fm.height());
    return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    const QPoint local = edit()->mapFromGlobal(point);
    // Checked first because cursorPositionAt would give a nearest position even for a point
    // outside the field.
    if (!edit()->rect().contains(local)) return -1;
    return edit()->cursorPositionAt(local);
  }
  void scrollToSubstring(int, int) override {}
  // Plain text: one run of no attributes over the whole of it.
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

  // The editable text interface.
  void deleteText(int start, int end) override { replaceText(start, end, QString()); }
  void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
  void replaceText(int start, int end, const QString& text) override {
    QString t = edit()->text();
    // The end is excluded: replacing 1 to 2 of "10" with "5" gives "15". Equal start and end
    // insert, and an empty text deletes.
    t.replace(start, end - start, text);
    // setText also drops the selection and moves the caret to the end.
    edit()->setText(t);
  }

 private:
  QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }
  QString shown() const { return edit()->echoMode() == QLineEdit::Normal ? edit()->text() : edit()->displayText(); }
  QRect contents() const {
    QStyleOptionFrame option;
    option.initFrom(edit());
    const QRect box = edit()->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit());
    // The style knows nothing of the margins set on the widget itself, so they come off here.
    return box.marginsRemoved(edit()->textMargins());
  }
};

QAccessibleInterface* LineEditFactory(const QString& className, QObject* object) {
  auto* edit = qobject_cast<QLineEdit*>(object);
  // Qt asks with the class name of the object and then those of its base classes, so a subclass
  // matches once the search reaches QLineEdit; nullptr lets the search go on.
  if (edit && className == QLatin1String("QLineEdit")) return new LineEditAccessible(edit);
  return nullptr;
}

}  // namespace

void InstallLineEditAccessible() {
  // The static initialiser runs once, so repeated calls do not install the factory again.
  static const bool installed = [] {
    QAccessible::installFactory(LineEditFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace numbario
