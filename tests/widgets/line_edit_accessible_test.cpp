// The count field through QAccessible: its text read whole, its selection and caret as on the screen.
#include <QAccessible>
#include <QLineEdit>
#include <QtTest>
#include <memory>

#include "support/fake_card_window.h"
#include "support/scripted_random.h"
#include "support/setup_dialogs.h"

using namespace numbario;

// Every check compares what the accessible interface reports with the real field in a shown
// dialog, first reading, then after typing, and last editing through the interface itself.
class LineEditAccessibleTest : public QObject {
  Q_OBJECT

 private slots:
  void theCountFieldIsReadAsItIs_data() {
    QTest::addColumn<int>("kind");
    // The kind is turned into a plain int because the column is declared as int and Qt Test checks
    // the type of each value.
    QTest::newRow("addition") << int{kAddKind};
    QTest::newRow("clock") << int{kClockKind};
  }

  void theCountFieldIsReadAsItIs() {
    QFETCH(int, kind);
    DrillState state;
    testing::ScriptedRandom rnd;
    CardSession session{state, rnd};
    testing::FakeCardWindow window;
    const DrillContext ctx{session, window};
    // Made last, so it is destroyed before the session and the window its context refers to.
    std::unique_ptr<SetupDialog> dialog = testing::NewDialog(kind, ctx);
    dialog->show();
    // Without an active window the field would not report itself as focused.
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("edtQuestNum"));
    // Qt keeps the interface in its own cache, so the test does not delete it.
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(field);
    QVERIFY(read);
    QCOMPARE(read->role(), QAccessible::EditableText);
    QCOMPARE(read->text(QAccessible::Name), QStringLiteral("出題数"));
    QCOMPARE(read->text(QAccessible::Value), QStringLiteral("10"));
    QVERIFY(read->state().editable && read->state().focused);
    QAccessibleTextInterface* text = read->textInterface();
    QVERIFY(text && read->editableTextInterface());
    QCOMPARE(text->characterCount(), 2);
    QCOMPARE(text->text(0, 2), QStringLiteral("10"));
    int lineStart = -1;
    int lineEnd = -1;
    // The field has a single line, so the line around offset 0 is the whole text.
    QCOMPARE(text->textAtOffset(0, QAccessible::LineBoundary, &lineStart, &lineEnd), QStringLiteral("10"));

    // A screen reader splits what it reads by the runs of attributes: each run covers its offset.
    for (int offset = 0; offset < 2; ++offset) {
      // Starting from -1 makes a call that leaves them unset fail: offset 0 is not below an end of
      // -1.
      int start = -1;
      int end = -1;
      text->attributes(offset, &start, &end);
      QVERIFY2(start <= offset && offset < end, qPrintable(QStringLiteral("the run at %1 is %2-%3").arg(offset).arg(start).arg(end)));
      // Both offsets must give the same run, 0 to 2, with the end exclusive.
      QCOMPARE(std::make_pair(start, end), std::make_pair(0, 2));
    }

    // The dialog gives the field its text selected, as the screen shows it; typing replaces it.
    QCOMPARE(field->selectedText(), QStringLiteral("10"));
    int start = -1;
    int end = -1;
    QCOMPARE(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    QCOMPARE(std::make_pair(start, end), std::make_pair(0, 2));
    // The 3 replaces the selected 10, so one character remains, nothing is selected and the caret
    // stands after it at 1.
    QTest::keyClick(field, Qt::Key_3);
    QCOMPARE(read->text(QAccessible::Value), QStringLiteral("3"));
    QCOMPARE(text->selectionCount(), 0);
    QCOMPARE(text->cursorPosition(), 1);
    QVERIFY(text->characterRect(0).isValid());
    // The middle of a character's rectangle must lead back to that character.
    QCOMPARE(text->offsetAtPoint(text->characterRect(0).center()), 0);

    // Inserting at offset 1 of "3" gives "35"; selecting 1 to 2 then picks the 5, and the field
    // itself must show both changes.
    read->editableTextInterface()->insertText(1, QStringLiteral("5"));
    QCOMPARE(field->text(), QStringLiteral("35"));
    text->setSelection(0, 1, 2);
    QCOMPARE(field->selectedText(), QStringLiteral("5"));
  }
};

QTEST_MAIN(LineEditAccessibleTest)
#include "line_edit_accessible_test.moc"
