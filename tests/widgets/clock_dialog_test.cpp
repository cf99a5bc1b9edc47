// The clock reading setup dialog: its controls, pattern labels, count rule, OK, and the choice kept.
#include <QtTest>
#include <set>

#include "support/fake_card_window.h"
#include "support/scripted_random.h"
#include "support/setup_dialogs.h"

using namespace numbario;

namespace {

// Every value set here differs from what a started clock run would have (another drill, card 3,
// answer shown), so a test can tell a field that OK wrote from one it left alone. Card 1 holds {2,
// 3, 5} for the same reason.
struct Fixture {
  Fixture() {
    SetColorDefaults(state);
    state.CardKind = kAddKind;
    state.QuestNum = 5;
    state.QuestIndex = 3;
    state.AnswerShown = 1;
    state.QuestOp = 9;
    state.RandomOrder = 1;
    state.QuestList[1] = {2, 3, 5};
  }
  // Clicks the radio button as a user would, rather than setting the index.
  void choose(int item) { dialog.rgQuestOp->button(item)->click(); }

  // The order of these members matters: the session is built from the state and the random source,
  // and the dialog from the session and the window. Destruction runs in reverse, so the dialog
  // goes first. The reference comes after the pointer it is bound through.
  DrillState state;
  testing::ScriptedRandom rnd{42u};
  CardSession session{state, rnd};
  testing::FakeCardWindow window;
  std::unique_ptr<CalcDialog> owned = testing::NewDialog<CalcDialog>(kClockKind, DrillContext{session, window});
  CalcDialog& dialog = *owned;
};

}  // namespace

// Each test builds its own Fixture, so no choice, field text or deck passes from one test to the
// next. A slot ending in _data supplies the rows for the slot of the same name.
class ClockDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // Every control where the description puts it (its texts and items are held to the description
  // with every window's); the labels keep their designed place, sized to hold their text, and OK
  // gives way on its left to the widest count label.
  void controlsInPlace() {
    Fixture f;
    const FormDesc* form = FormNamed("frmClockOption");
    QVERIFY(form);
    QCOMPARE(f.dialog.size(), QSize(form->clientWidth, form->clientHeight));
    for (const ControlDesc& c : form->controls) {
      const QString name = QString::fromUtf8(c.name.data(), static_cast<qsizetype>(c.name.size()));
      auto* w = f.dialog.findChild<QWidget*>(name);
      QVERIFY2(w, qPrintable(name));
      const QRect place(c.box.x, c.box.y, c.box.w, c.box.h);
      if (c.kind == ControlKind::Label || c.kind == ControlKind::Note) {
        QCOMPARE(w->pos(), place.topLeft());
        QVERIFY2(w->width() >= place.width() && w->height() >= place.height(), qPrintable(name));
      } else if (name == QLatin1String("BitBtn1")) {
        QCOMPARE(w->geometry().bottomRight(), place.bottomRight());
        // QRect::right() is the last pixel column inside the label, so +5 leaves four blank
        // columns. A label at x 100 and 50 wide has right 149, and OK then starts at 154, or at
        // its described x if that lies further right.
        QCOMPARE(w->x(), std::max(place.x(), f.dialog.lbQuestNum->geometry().right() + 5));
      } else {
        QCOMPARE(w->geometry(), place);
      }
    }
    QCOMPARE(f.dialog.edtQuestNum->maxLength(), 3);
    QCOMPARE(f.dialog.rgQuestOp->itemIndex(), 0);
  }

  // Arrow keys move the choice inside the list, and its label follows.
  void arrowKeysMoveTheChoice() {
    Fixture f;
    f.dialog.rgQuestOp->setItemIndex(2);
    f.dialog.show();
    // Keyboard focus needs an active window, so the wait comes before setFocus and the key.
    QVERIFY(QTest::qWaitForWindowActive(&f.dialog));
    f.dialog.rgQuestOp->button(2)->setFocus();
    QTest::keyClick(f.dialog.rgQuestOp->button(2), Qt::Key_Down);
    QCOMPARE(f.dialog.rgQuestOp->itemIndex(), 3);
    QCOMPARE(f.dialog.lbQuestNum->text(), QStringLiteral("（132問中）"));
  }

  // Each total is 12 hours times the minutes the pattern allows. Ten-minute steps leave out the
  // full hour, giving 12 × 5 = 60; five-minute steps give 12 × 11 = 132; any minute includes :00,
  // giving 12 × 60 = 720.
  void patternLabelFollowsTheChoice_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("label");
    QTest::newRow("whole hours") << 0 << "（12問中）";
    QTest::newRow("half hours") << 1 << "（12問中）";
    QTest::newRow("ten-minute steps") << 2 << "（60問中）";
    QTest::newRow("five-minute steps hold 132 times, not 120") << 3 << "（132問中）";
    QTest::newRow("any minute") << 4 << "（720問中）";
  }

  void patternLabelFollowsTheChoice() {
    QFETCH(int, item);
    QFETCH(QString, label);
    Fixture f;
    f.dialog.show();
    // The dialog opens on item 0, so clicking 0 straight away would change nothing. Going through
    // the mirrored item first forces a change: 4 then 0, or 3 then 1. For item 2 both clicks land
    // on 2, and the first is already a change from 0.
    f.choose(4 - item);
    f.choose(item);
    QCOMPARE(f.dialog.lbQuestNum->text(), label);
  }

  // Two limits meet here. The patterns with only 12 times cut the count to 12 and write that back
  // to the field; the larger ones cut it to 40 and leave the typed text. A count below 1 becomes
  // 1, also without touching the field.
  void countRuleAndDeck_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("cards");
    QTest::addColumn<QString>("fieldAfter");
    QTest::addColumn<int>("minuteStep");  // every minute is a multiple of it; 0: all are 0
    QTest::newRow("whole hours, 40 asked: 12 and the field says so") << 0 << "40" << 12 << "12" << 0;
    QTest::newRow("half hours, 15 asked") << 1 << "15" << 12 << "12" << 30;
    QTest::newRow("whole hours, 99 asked") << 0 << "99" << 12 << "12" << 0;
    QTest::newRow("ten-minute steps, 40") << 2 << "40" << 40 << "40" << 10;
    QTest::newRow("ten-minute steps, 99 kept in the field") << 2 << "99" << 40 << "99" << 10;
    QTest::newRow("five-minute steps, 99 kept") << 3 << "99" << 40 << "99" << 5;
    QTest::newRow("any minute, 99 kept") << 4 << "99" << 40 << "99" << 1;
    QTest::newRow("zero gives one, field kept") << 3 << "0" << 1 << "0" << 5;
    QTest::newRow("negative gives one, field kept") << 2 << "-5" << 1 << "-5" << 10;
  }

  void countRuleAndDeck() {
    QFETCH(int, item);
    QFETCH(QString, typed);
    QFETCH(int, cards);
    QFETCH(QString, fieldAfter);
    QFETCH(int, minuteStep);
    Fixture f;
    f.dialog.show();
    f.choose(item);
    f.dialog.edtQuestNum->setText(typed);
    f.dialog.BitBtn1->click();
    QCOMPARE(f.state.QuestNum, cards);
    QCOMPARE(f.dialog.edtQuestNum->text(), fieldAfter);
    std::set<int> times, hours;
    for (int i = 1; i <= cards; ++i) {
      const TQuest& q = f.state.QuestList[i];
      // Hour and minute become one number, unique because minutes stay below 100: 3:05 gives 305.
      times.insert(100 * q.Num1 + q.Num2);
      hours.insert(q.Num1);
      // Steps 0 and 30 mean one fixed minute for the whole deck. They are compared exactly, which
      // also keeps a step of 0 out of the % below.
      if (minuteStep == 0 || minuteStep == 30) {
        QCOMPARE(q.Num2, minuteStep);
      } else {
        // Steps of 5 and 10 must never deal a full hour; only the any-minute pattern may.
        QVERIFY(q.Num2 % minuteStep == 0 && (minuteStep == 1 || q.Num2 != 0));
      }
    }
    // A repeated time would collapse in the set, so equal sizes prove that all cards differ.
    QCOMPARE(static_cast<int>(times.size()), cards);
    if (cards == 12) QCOMPARE(static_cast<int>(hours.size()), 12);
    QCOMPARE(f.state.CardKind, static_cast<int>(kClockKind));
    QCOMPARE(std::make_pair(f.state.QuestIndex, f.state.AnswerShown), std::make_pair(1, 0));
    // OK in this dialog leaves these two as the fixture set them.
    QCOMPARE(std::make_pair(f.state.QuestOp, f.state.RandomOrder), std::make_pair(9, 1));
    QVERIFY(!f.dialog.isVisible());
    QCOMPARE(f.window.paints, 1);
  }

  // The "12" written for whole hours is what the next opening finds in the field.
  void writtenTwelveCarriesToTheNextRun() {
    Fixture f;
    f.dialog.show();
    f.dialog.edtQuestNum->setText("20");
    f.dialog.BitBtn1->click();
    f.dialog.show();
    QCOMPARE(f.dialog.edtQuestNum->text(), QStringLiteral("12"));
    // Ten-minute steps offer 60 times, so the 12 cards dealt below come from the carried field and
    // not from the pattern's limit.
    f.choose(2);
    f.dialog.BitBtn1->click();
    QCOMPARE(f.state.QuestNum, 12);
    QCOMPARE(f.state.QuestList[1].Num2 % 10, 0);
    QVERIFY(f.state.QuestList[1].Num2 != 0);
  }

  void notAnIntegerLeavesTheRunAlone() {
    Fixture f;
    QStringList shown;
    f.dialog.setErrorBox([&](QWidget*, const QString& message) { shown << message; });
    f.dialog.show();
    f.dialog.edtQuestNum->setText("1a");
    f.dialog.BitBtn1->click();
    QCOMPARE(shown, QStringList{QStringLiteral("'1a' は整数ではありません.")});
    QVERIFY(!f.dialog.isVisible());
    QCOMPARE(f.state.QuestNum, 5);
    QCOMPARE(f.state.CardKind, static_cast<int>(kAddKind));
    QCOMPARE(f.state.QuestList[1], (TQuest{2, 3, 5}));
    // No random number was drawn, so the bad count was caught before any dealing began.
    QVERIFY(f.rnd.calls.empty());
  }

  void cancelKeepsTheChoiceAndTheRun() {
    Fixture f;
    f.dialog.show();
    f.choose(3);
    f.dialog.BitBtn2->click();
    QVERIFY(!f.dialog.isVisible());
    // Cancel asks for one repaint of the card, just as OK does, though the run is unchanged.
    QCOMPARE(f.window.paints, 1);
    QCOMPARE(f.state.QuestNum, 5);
    QCOMPARE(f.state.CardKind, static_cast<int>(kAddKind));
    QCOMPARE(f.state.QuestList[1], (TQuest{2, 3, 5}));
    f.dialog.show();
    QCOMPARE(f.dialog.rgQuestOp->itemIndex(), 3);
    QCOMPARE(f.dialog.lbQuestNum->text(), QStringLiteral("（132問中）"));
  }
};

QTEST_MAIN(ClockDialogTest)
#include "clock_dialog_test.moc"
