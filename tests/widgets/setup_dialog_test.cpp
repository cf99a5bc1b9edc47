// What every setup dialog shares, as tables: count (over the dialogs that have one), colours, Cancel, keys, tab order.
#include <QColorDialog>
#include <QtTest>
#include <memory>

#include "draw/qpainter_canvas.h"
#include "forms/color_slots.h"
#include "support/fake_card_window.h"
#include "support/running_drills.h"
#include "support/scripted_random.h"
#include "support/setup_dialogs.h"

using namespace numbario;

namespace {

// Both constants are item indexes of rgQuestOp. A pattern with fewer than forty questions to offer
// could shorten the deck and hide what the count rule did.
constexpr int kUncappedAddition = 11;    // "40+7のようなたし算"
constexpr int kUncappedSubtraction = 2;  // a pattern of more than forty differences

// One dialog over a running subtraction drill shown on the answer of card 3.
struct Fixture {
  // Starting away from card 1 and on an answer makes a restart visible: OK has to move the run
  // from (3, 1) to (1, 0), and Cancel has to leave it there.
  explicit Fixture(int kind) : state(testing::SubtractionOnTheAnswerOfCard3(5)) {
    dialog = testing::NewDialog(kind, DrillContext{session, window});
  }
  template <class T>
  T* find(const QString& name) const {
    return dialog->findChild<T*>(name);
  }
  // Null on a dialog without a count field; tests that run over every dialog check for that before
  // using it.
  QLineEdit* field() const { return find<QLineEdit>(QStringLiteral("edtQuestNum")); }
  // Everything of the run that Cancel must leave alone.
  auto run() const {
    // make_tuple copies the values, so a tuple taken before an action can be compared with one
    // taken after it. Of the order and the question list only entry 1 is compared.
    return std::make_tuple(state.CardKind, state.QuestNum, state.QuestIndex, state.AnswerShown, state.QuestOp,
                           state.RandomOrder, state.QuestOrder[1], state.QuestList[1]);
  }

  // The order of these members matters. The session refers to `state` and `rnd`, and the dialog is
  // built from the session and the window, so they come first; destruction runs the other way and
  // the dialog goes before what it uses.
  DrillState state;
  testing::ScriptedRandom rnd;
  CardSession session{state, rnd};
  testing::FakeCardWindow window;
  std::unique_ptr<SetupDialog> dialog;
};

// The ten colour variables, in the order of this table.
constexpr TColor DrillState::*kColours[] = {
    &DrillState::MColor,  &DrillState::KColor,       &DrillState::BColor,       &DrillState::CircleColor,
    &DrillState::LHColor, &DrillState::SHColor,      &DrillState::ClkMojiColor, &DrillState::ClkWakuColor,
    &DrillState::ClkBoardColor, &DrillState::ClkScreenColor};
// Each value is an index into kColours, so the two lists must keep the same order: K is 1 and
// kColours[1] is KColor. A colour added to one needs the same place in the other.
enum Colour { M, K, B, Circle, LH, SH, Moji, Waku, Board, Screen };

// A snapshot by value of all ten colours. Comparing whole lists also catches a button that writes
// a second variable besides its own.
QList<TColor> ColoursOf(const DrillState& s) {
  QList<TColor> out;
  for (const auto member : kColours) out << s.*member;
  return out;
}

// The focused control's name; a radio item as its group's name and index.
QString FocusName() {
  QWidget* w = QApplication::focusWidget();
  if (!w) return QStringLiteral("(none)");
  // Focus sits on the single radio button, whose parent is the group. The third button of
  // rgQuestOp gives "rgQuestOp[2]", the form used in the tab order tables.
  if (auto* group = qobject_cast<RadioGroup*>(w->parentWidget())) {
    for (int i = 0; i < group->count(); ++i) {
      if (group->button(i) == w) return QStringLiteral("%1[%2]").arg(group->objectName()).arg(i);
    }
  }
  return w->objectName();
}

}  // namespace

// A slot whose name ends in _data fills the table for the slot of the same name, which QtTest then
// runs once per row. Each run builds a new Fixture, so rows do not affect one another.
class SetupDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // On the addition and subtraction dialogs with a pattern that has no cap of its own, so only the
  // count rule shapes the deck.
  void countClampAndWriteBack_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("pattern");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("questNum");
    QTest::addColumn<QString>("after");
    const struct {
      const char* name;
      int kind;
      int pattern;
    } dialogs[] = {{"addition", kAddKind, kUncappedAddition}, {"subtraction", kSubKind, kUncappedSubtraction}};
    for (const auto& d : dialogs) {
      // Columns after the pattern are the text typed, the deck size and the text left in the
      // field. A number out of range is written back as the clamped one, so "-5" becomes "1" and
      // "999" becomes "40". One in range keeps its spelling: " 7" deals 7 cards and stays " 7".
      QTest::addRow("%s: zero gives one", d.name) << d.kind << d.pattern << "0" << 1 << "1";
      QTest::addRow("%s: negative gives one", d.name) << d.kind << d.pattern << "-5" << 1 << "1";
      QTest::addRow("%s: above forty", d.name) << d.kind << d.pattern << "41" << 40 << "40";
      QTest::addRow("%s: far above forty", d.name) << d.kind << d.pattern << "999" << 40 << "40";
      QTest::addRow("%s: forty stays", d.name) << d.kind << d.pattern << "40" << 40 << "40";
      QTest::addRow("%s: leading blank", d.name) << d.kind << d.pattern << " 7" << 7 << " 7";
      QTest::addRow("%s: plus sign", d.name) << d.kind << d.pattern << "+7" << 7 << "+7";
    }
  }

  void countClampAndWriteBack() {
    QFETCH(int, kind);
    QFETCH(int, pattern);
    QFETCH(QString, text);
    QFETCH(int, questNum);
    QFETCH(QString, after);
    Fixture f(kind);
    f.dialog->show();
    // Has to be chosen before OK is clicked, since the click deals the deck and closes the dialog.
    f.find<RadioGroup>("rgQuestOp")->setItemIndex(pattern);
    f.field()->setText(text);
    f.dialog->BitBtn1->click();
    QCOMPARE(f.state.QuestNum, questNum);
    QCOMPARE(f.field()->text(), after);
    QCOMPARE(f.state.CardKind, kind);
    // The run has left the answer of card 3 for the question of card 1, and the card behind was
    // asked to paint exactly once.
    QCOMPARE(std::make_pair(f.state.QuestIndex, f.state.AnswerShown), std::make_pair(1, 0));
    QVERIFY(!f.dialog->isVisible());
    QCOMPARE(f.window.paints, 1);
  }

  // On every dialog with a count field.
  void notAnIntegerShowsTheErrorAndChangesNothing_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    for (const int kind : {kAddKind, kSubKind, kThreeKind, kClockKind}) {
      // A blank may lead but not trail: "7 " is refused here while " 7" counts as 7 in the table
      // above. A sign needs digits after it and may not be doubled. The last text starts with a
      // full-width digit, which is why the texts go through fromUtf8.
      for (const char* t : {"", " ", "abc", "7 ", "+", "-", "+-1", "1e2", "0x1", "$1F", "２a"}) {
        QTest::addRow("kind %d: %s", kind, t[0] ? t : "empty") << kind << QString::fromUtf8(t);
      }
    }
  }

  void notAnIntegerShowsTheErrorAndChangesNothing() {
    QFETCH(int, kind);
    QFETCH(QString, text);
    Fixture f(kind);
    const auto run = f.run();
    QStringList shown;
    // Stands in for the modal box, which would otherwise wait for a user, and keeps each message
    // so that both the wording and the number of boxes are checked.
    f.dialog->setErrorBox([&](QWidget*, const QString& message) { shown << message; });
    f.dialog->show();
    f.field()->setText(text);
    f.dialog->BitBtn1->click();
    // The message quotes the text untrimmed, so "7 " appears with its trailing blank.
    QCOMPARE(shown, QStringList{QStringLiteral("'%1' は整数ではありません.").arg(text)});
    QVERIFY(f.run() == run);
    // The text is refused before any random number is drawn, so a failed OK does not shift the
    // random sequence for the next deck.
    QVERIFY(f.rnd.calls.empty());
    QCOMPARE(f.field()->text(), text);
    QVERIFY(!f.dialog->isVisible());  // the dialog closes once the box is dismissed
  }

  void colourChooserOpensOnTheLastAcceptedColour() {
    Fixture f(kAddKind);
    QList<TColor> opened;
    // Handed out one per opening, in this order: accept, cancel, accept. The list must hold an
    // entry for each click below, as takeFirst needs a list that is not empty.
    QList<std::optional<TColor>> answers{0x00112233u, std::nullopt, 0x00445566u};
    f.dialog->setColorChooser([&](QWidget*, TColor initial) {
      opened << initial;
      return answers.takeFirst();
    });
    f.dialog->show();
    f.find<QPushButton>("btnMColor")->click();  // accepted
    f.find<QPushButton>("btnBColor")->click();  // cancelled: nothing changes
    QCOMPARE(f.state.BColor, clBlack);
    f.find<QPushButton>("btnBColor")->click();  // accepted
    // The second opening starts on the colour accepted for another button, so the starting colour
    // is shared by the buttons and not read from each one's variable. The third starts there too,
    // because the cancel in between left it alone.
    QCOMPARE(opened, (QList<TColor>{clBlack, 0x00112233u, 0x00112233u}));
    QCOMPARE(f.state.MColor, 0x00112233u);
    QCOMPARE(f.state.BColor, 0x00445566u);
  }

  // The chooser a colour button opens starts its basic colours with the colour-universal-design
  // set, in its order; the rest of the grid stays Qt's.
  void chooserOffersTheUniversalColoursFirst() {
    QList<QColor> before, shown;
    // Qt keeps these 48 basic colours in one table for the whole process. They are copied before
    // the chooser opens so that the part behind the universal colours can be compared afterwards.
    for (int i = 0; i < 48; ++i) before << QColorDialog::standardColor(i);
    Fixture f(kAddKind);
    f.dialog->show();
    QTimer poll;
    // The click below blocks while the chooser is open, so the look inside has to come from a
    // timer. It polls because the chooser is not there at once; ticks that find no chooser do
    // nothing.
    connect(&poll, &QTimer::timeout, [&] {
      auto* chooser = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
      if (!chooser) return;
      for (int i = 0; i < 48; ++i) shown << QColorDialog::standardColor(i);
      chooser->reject();
    });
    poll.start(10);
    f.find<QPushButton>("btnMColor")->click();  // returns once the chooser is rejected
    // Exactly 48 also shows that the chooser was caught, and caught once: no catch would leave the
    // list empty and a second would make it 96.
    QCOMPARE(shown.size(), 48);
    QList<QColor> offered;
    for (const NamedColor& c : UniversalColors()) offered << ToQColor(c.color);
    QCOMPARE(shown.mid(0, offered.size()), offered);
    QCOMPARE(shown.mid(offered.size()), before.mid(offered.size()));
  }

  // Each colour button of each dialog: a cancelled chooser changes nothing; an accepted one sets
  // its one variable and its swatch at once, without a redraw; and the swatch follows the variable
  // whenever the dialog is shown, whichever dialog set it.
  void colourButtons_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("swatch");
    QTest::addColumn<int>("colour");
    // The button name does not tell which variable is set: on this dialog btnMColor writes KColor,
    // while on the six dialogs of the loop below it writes MColor. The last column is the index
    // into kColours that the test expects to change.
    QTest::newRow("numbers: first button sets the answer") << int(kNumbersKind) << "btnMColor" << "clMojiShape" << int(K);
    QTest::newRow("numbers: screen") << int(kNumbersKind) << "btnBColor" << "clBackShape" << int(B);
    QTest::newRow("numbers: circles") << int(kNumbersKind) << "Button1" << "clCircleShape" << int(Circle);
    for (const int kind : {kWhatKind, kAddKind, kSubKind, kThreeKind, kTimesKind, kDivideKind}) {
      const QByteArray name = FormOfKind(kind)->name.data();
      QTest::addRow("%s: question", name.data()) << kind << "btnMColor" << "clMojiShape" << int(M);
      QTest::addRow("%s: answer", name.data()) << kind << "btnKColor" << "clKMShape" << int(K);
      QTest::addRow("%s: screen", name.data()) << kind << "btnBColor" << "clBackShape" << int(B);
    }
    QTest::newRow("clock: minute hand") << int(kClockKind) << "btnLHColor" << "lhShape" << int(LH);
    QTest::newRow("clock: hour hand") << int(kClockKind) << "btnSHColor" << "shShape" << int(SH);
    QTest::newRow("clock: numerals") << int(kClockKind) << "btnMojiColor" << "mojiShape" << int(Moji);
    QTest::newRow("clock: frame") << int(kClockKind) << "Button1" << "wakuShape" << int(Waku);
    QTest::newRow("clock: dial") << int(kClockKind) << "btnClkColor" << "brdShape" << int(Board);
    QTest::newRow("clock: screen") << int(kClockKind) << "btnSColor" << "srnShape" << int(Screen);
    // Writes the same KColor as the answer buttons of the other dialogs, not a colour of the
    // clock's own.
    QTest::newRow("clock: answer, shared with every drill") << int(kClockKind) << "Button2" << "ansShape" << int(K);
  }

  void colourButtons() {
    QFETCH(int, kind);
    QFETCH(QString, button);
    QFETCH(QString, swatch);
    QFETCH(int, colour);
    Fixture f(kind);
    std::optional<TColor> answer;
    // Captures `answer` by reference, so one chooser serves both halves of the test: empty it acts
    // as a cancel, and once a colour is assigned below it accepts that colour.
    f.dialog->setColorChooser([&](QWidget*, TColor) { return answer; });
    f.dialog->show();
    QList<TColor> expected = ColoursOf(f.state);
    auto* sw = f.find<ColorSwatch>(swatch);
    QVERIFY(sw);
    const TColor before = sw->brushColor();
    f.find<QPushButton>(button)->click();
    QCOMPARE(ColoursOf(f.state), expected);
    QCOMPARE(sw->brushColor(), before);

    answer = 0x00C0FFEEu;
    f.find<QPushButton>(button)->click();
    // Just this one entry changes in the expected list, so the comparison fails if the button
    // misses its variable or touches another.
    expected[colour] = 0x00C0FFEEu;
    QCOMPARE(ColoursOf(f.state), expected);
    QCOMPARE(sw->brushColor(), 0x00C0FFEEu);
    QCOMPARE(f.window.paints, 0);  // the card shows the colour on its next drawing

    f.dialog->hide();
    // Written straight into the state while the dialog is hidden, as another dialog would do it.
    // The swatch can then be right only if showing the dialog reads the variable again.
    f.state.*kColours[colour] = 0x00ABCDEFu;
    f.dialog->show();
    QCOMPARE(sw->brushColor(), 0x00ABCDEFu);
  }

  void aColourChosenInOneShowsInTheOthers() {
    Fixture three(kThreeKind);
    three.dialog->setColorChooser([](QWidget*, TColor) { return std::optional<TColor>(0x00102030u); });
    three.dialog->show();
    three.find<QPushButton>("btnMColor")->click();
    // Closes by Cancel after the colour was accepted: the choice took effect at once and is not
    // undone.
    three.dialog->BitBtn2->click();
    // Built on the first fixture's session and window, so both dialogs work on one DrillState.
    // Declared after `three`, it is destroyed before them.
    auto add = testing::NewDialog(kAddKind, DrillContext{three.session, three.window});
    add->show();
    QCOMPARE(add->findChild<ColorSwatch*>("clMojiShape")->brushColor(), 0x00102030u);
  }

  void cancelAndEscape_data() {
    QTest::addColumn<int>("kind");
    for (const FormDesc& form : SetupForms()) QTest::newRow(form.name.data()) << int(form.kind);
  }

  // Cancel and Esc close the dialog and redraw the card behind; the run stays as it was.
  void cancelAndEscape() {
    QFETCH(int, kind);
    Fixture f(kind);
    const auto run = f.run();
    f.dialog->show();
    // Gives Cancel an edit to ignore; dialogs without a count field skip this.
    if (QLineEdit* field = f.field()) field->setText(QStringLiteral("3"));
    f.dialog->BitBtn2->click();
    QVERIFY(!f.dialog->isVisible());
    QCOMPARE(f.window.paints, 1);
    f.dialog->show();
    QVERIFY(QTest::qWaitForWindowActive(f.dialog.get()));
    // Sent to whichever control has the focus after reopening, so Esc has to work from there and
    // not just when the dialog itself gets the key.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!f.dialog->isVisible());
    QCOMPARE(f.window.paints, 2);
    QVERIFY(f.run() == run);
    QVERIFY(f.rnd.calls.empty());
    if (QLineEdit* field = f.field()) QCOMPARE(field->text(), QStringLiteral("3"));  // kept for the next opening
  }

  void enterConfirmsUnlessOnAColourButton_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("colourButton");
    QTest::addColumn<QString>("elsewhere");  // a control that is no push button
    QTest::newRow("numbers, on a pattern") << int(kNumbersKind) << "Button1" << "rgQuestOp";
    QTest::newRow("what, on the order") << int(kWhatKind) << "btnKColor" << "rgRandom";
    QTest::newRow("add, in the count field") << int(kAddKind) << "btnMColor" << "edtQuestNum";
    QTest::newRow("sub, in the count field") << int(kSubKind) << "btnKColor" << "edtQuestNum";
    QTest::newRow("three, on a pattern") << int(kThreeKind) << "btnBColor" << "rgQuestOp";
    QTest::newRow("clock, in the count field") << int(kClockKind) << "Button1" << "edtQuestNum";
    QTest::newRow("times, on a row box") << int(kTimesKind) << "btnMColor" << "cb7";
    QTest::newRow("divide, on a range box") << int(kDivideKind) << "btnBColor" << "cbJ10";
  }

  // Enter clicks the focused colour button; anywhere else it clicks OK, which starts at card 1 with
  // its question showing.
  void enterConfirmsUnlessOnAColourButton() {
    QFETCH(int, kind);
    QFETCH(QString, colourButton);
    QFETCH(QString, elsewhere);
    Fixture f(kind);
    int chooserOpened = 0;
    f.dialog->setColorChooser([&](QWidget*, TColor) {
      // Counts the openings and answers with a cancel, so Enter on the colour button changes no
      // colour and the dialog must still be open afterwards.
      ++chooserOpened;
      return std::optional<TColor>();
    });
    f.dialog->show();
    QVERIFY(QTest::qWaitForWindowActive(f.dialog.get()));
    auto* button = f.find<QPushButton>(colourButton);
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Return);
    QCOMPARE(chooserOpened, 1);
    QVERIFY(f.dialog->isVisible());

    QWidget* target = f.find<QWidget>(elsewhere);
    // The chosen radio button takes the focus and the key, not the group box around it.
    if (auto* group = qobject_cast<RadioGroup*>(target)) target = group->button(group->itemIndex());
    target->setFocus();
    QTest::keyClick(target, Qt::Key_Return);
    // Still 1: Enter went to OK without opening the chooser again.
    QCOMPARE(chooserOpened, 1);
    QVERIFY(!f.dialog->isVisible());
    QCOMPARE(f.state.CardKind, kind);
    QCOMPARE(std::make_pair(f.state.QuestIndex, f.state.AnswerShown), std::make_pair(1, 0));
  }

  void firstFocusAndTabOrder_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("cycle");
    // The indexes in brackets are the items the test selects before showing the dialog, 2 for the
    // pattern and 1 for the order; changing them there means changing these tables.
    QTest::newRow("numbers: OK first, colours after the choices")
        << int(kNumbersKind)
        << QStringList{"BitBtn1", "BitBtn2", "rgQuestOp[2]", "rgRandom[1]", "btnMColor", "btnBColor", "Button1"};
    QTest::newRow("what: screen before answer")
        << int(kWhatKind)
        << QStringList{"BitBtn1", "BitBtn2", "rgQuestOp[2]", "rgRandom[1]", "btnMColor", "btnBColor", "btnKColor"};
    const QStringList countFirst{"edtQuestNum", "btnMColor", "btnBColor", "btnKColor",
                                 "BitBtn1",     "BitBtn2",   "rgQuestOp[2]"};
    QTest::newRow("add: count field first, patterns last") << int(kAddKind) << countFirst;
    QTest::newRow("sub: count field first, patterns last") << int(kSubKind) << countFirst;
    QTest::newRow("three: patterns first, colours last")
        << int(kThreeKind)
        << QStringList{"rgQuestOp[2]", "edtQuestNum", "BitBtn1", "BitBtn2", "btnMColor", "btnBColor", "btnKColor"};
    QTest::newRow("clock: frame colour after the screen, patterns before OK")
        << int(kClockKind)
        << QStringList{"edtQuestNum", "btnLHColor", "btnSHColor", "btnMojiColor", "btnClkColor", "btnSColor",
                       "Button1",     "Button2",    "rgQuestOp[2]", "BitBtn1",    "BitBtn2"};
    // The common tail of the two table dialogs, appended to each one's own run of row and range
    // boxes.
    const QStringList colours{"btnMColor", "btnBColor", "btnKColor", "rgRandom[1]"};
    QTest::newRow("times: rows 1 to 9, then 0 and 10, then 10 before 0")
        << int(kTimesKind)
        << QStringList{"BitBtn1", "BitBtn2", "cb1", "cb2", "cb3", "cb4", "cb5", "cb6", "cb7", "cb8",
                       "cb9",     "cb0",     "cb10", "cbJ10", "cbJ0"} + colours;
    QTest::newRow("divide: rows 1 to 10")
        << int(kDivideKind)
        << QStringList{"BitBtn1", "BitBtn2", "cb1", "cb2", "cb3", "cb4", "cb5", "cb6", "cb7", "cb8",
                       "cb9",     "cb10",    "cbJ10", "cbJ0"} + colours;
  }

  // The first opening starts on the first focus; Tab walks the dialog's own order round to it, a
  // radio group is one stop entered at its chosen item, and Shift+Tab walks back.
  void firstFocusAndTabOrder() {
    QFETCH(int, kind);
    QFETCH(QStringList, cycle);
    Fixture f(kind);
    if (auto* patterns = f.find<RadioGroup>("rgQuestOp")) patterns->setItemIndex(2);
    if (auto* order = f.find<RadioGroup>("rgRandom")) order->setItemIndex(1);
    f.dialog->show();
    QVERIFY(QTest::qWaitForWindowActive(f.dialog.get()));
    QStringList walked;
    // Runs one step past the cycle to see the wrap: 7 stops give 8 names, the last equal to the
    // first. The name is noted before Tab is pressed, so the loop ends with one more Tab than
    // names compared and the focus on the second stop.
    for (qsizetype i = 0; i <= cycle.size(); ++i) {
      walked << FocusName();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(walked, cycle + QStringList{cycle.front()});
    // From the second stop, the first Shift+Tab returns to the first stop and the next wraps
    // backwards to the last one.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(FocusName(), cycle.back());
  }
};

QTEST_MAIN(SetupDialogTest)
#include "setup_dialog_test.moc"
