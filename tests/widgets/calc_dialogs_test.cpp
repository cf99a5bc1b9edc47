// The addition, subtraction and three-number setup dialogs: caps written back, the error path,
// choices kept between openings, their named colour handlers, and Cancel keeping a three-number deck.
#include <QtTest>

#include "drills/calc_add.h"
#include "drills/calc_sub.h"
#include "drills/calc_three.h"
#include "support/fake_card_window.h"
#include "support/scripted_random.h"
#include "support/setup_dialogs.h"

using namespace numbario;

namespace {

// The data rows cast these to int to match their int columns, so the helpers below take an int.
// Those helpers test for Add and Sub and treat whatever is left as Three.
enum Which { Add, Sub, Three };

// Three dialogs share one state, one session and one fake window, so what any of them confirms
// shows up in the same fields. The members, dialogs included, are built before the constructor
// body runs; the body then puts the state where the tests start from.
struct Fixture {
  Fixture() {
    SetColorDefaults(state);
    // A running deck of some other drill, part-way through.
    state.CardKind = kClockKind;
    state.QuestNum = 4;
    // Cards are counted from 1, and slot 0 is left alone. Card 3 becomes {3, 13, 23}; slot 5 lies
    // past the four cards of QuestNum, so Deck() does not return it.
    for (int i = 1; i <= 5; ++i) state.QuestList[i] = {i, 10 + i, 20 + i};
    // Position 3 with the answer shown differs from the (1, 0) of a fresh run, so the tests can
    // tell a restarted run from an untouched one.
    state.QuestIndex = 3;
    state.AnswerShown = 1;
    state.QuestOp = 2;
  }
  CalcDialog& dialog(int which) {
    if (which == Add) return *add;
    if (which == Sub) return *sub;
    return *three;
  }
  // Entry n must describe radio item n of the same dialog, because the tests use one pattern
  // number for both.
  std::span<const DrawPattern> table(int which) const {
    if (which == Add) return kAddPatterns;
    if (which == Sub) return kSubPatterns;
    return kThreePatterns;
  }
  std::unique_ptr<CalcDialog> NewDialog(int kind) {
    return testing::NewDialog<CalcDialog>(kind, DrillContext{session, window});
  }
  static int kind(int which) { return which == Add ? kAddKind : which == Sub ? kSubKind : kThreeKind; }
  // Opens the dialog with a pattern and a count chosen, and confirms it.
  void runOk(int which, int pattern, const QString& count) {
    // The setters replace whatever an earlier opening left in the dialog. click() runs the OK
    // handler before it returns, so callers can check the results right away.
    CalcDialog& d = dialog(which);
    d.show();
    d.rgQuestOp->setItemIndex(pattern);
    d.edtQuestNum->setText(count);
    d.BitBtn1->click();
  }

  DrillState state;
  testing::ScriptedRandom rnd;
  CardSession session{state, rnd};
  testing::FakeCardWindow window;
  // The dialogs stay declared below session and window: members are built in declaration order,
  // and NewDialog passes both of those on.
  std::unique_ptr<CalcDialog> add = NewDialog(kAddKind);
  std::unique_ptr<CalcDialog> sub = NewDialog(kSubKind);
  std::unique_ptr<CalcDialog> three = NewDialog(kThreeKind);
};

// The question of card 2 as the face would write it now.
std::string QuestionOf(int which, const DrillState& s) {
  const TQuest& q = s.QuestList[2];
  if (which == Add) return Texts2P(q).question;
  if (which == Sub) return Texts2M(q).question;
  // Here the text depends on QuestOp as well as on the three numbers, so a changed QuestOp can
  // alter the question of an unchanged card.
  return Texts3(q, s.QuestOp).question;
}

// Copies cards 1 to QuestNum: with QuestNum 4 the range runs from begin() + 1 up to, not
// including, begin() + 5. Being a copy, it can be kept and compared with the state after a dialog
// has acted.
std::vector<TQuest> Deck(const DrillState& s) {
  return {s.QuestList.begin() + 1, s.QuestList.begin() + 1 + s.QuestNum};
}

}  // namespace

// Each test builds its own Fixture, so no data row sees what an earlier one dealt. QtTest runs a
// test once for each row set up by the slot with the same name plus _data.
class CalcDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  // "+26" and " 7" are integers that a write-back would replace, so they show whether one happened.
  void okCapsTheCountAndStartsTheRun_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("pattern");
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("questNum");
    QTest::addColumn<QString>("after");
    QTest::newRow("add: sums to 5 above the cap") << int(Add) << 0 << "40" << 10 << "10";
    QTest::newRow("add: sums 6 to 10 above the cap") << int(Add) << 1 << "30" << 26 << "26";
    QTest::newRow("add: at the cap nothing is written") << int(Add) << 1 << "+26" << 26 << "+26";
    QTest::newRow("add: below the cap") << int(Add) << 5 << " 7" << 7 << " 7";
    QTest::newRow("add: no cap, clamped to 40") << int(Add) << 14 << "999" << 40 << "40";
    // Pattern 3 has a cap as well, yet the lower bound of 1 still applies and is written back.
    QTest::newRow("add: zero gives one") << int(Add) << 3 << "0" << 1 << "1";
    QTest::newRow("sub: differences 1 to 5 above the cap") << int(Sub) << 0 << "40" << 35 << "35";
    QTest::newRow("sub: no cap keeps 40") << int(Sub) << 2 << "40" << 40 << "40";
    QTest::newRow("sub: ones off, no cap") << int(Sub) << 11 << "+40" << 40 << "+40";
    // 0-0 to 10-0 makes eleven questions, so 12 is the smallest count that has to be cut.
    QTest::newRow("sub: 0-0 to 10-0 above the cap") << int(Sub) << 4 << "12" << 11 << "11";
    QTest::newRow("three: pairs to 10 then 10") << int(Three) << 3 << "40" << 9 << "9";
    QTest::newRow("three: add, take away to 10") << int(Three) << 10 << "37" << 36 << "36";
    QTest::newRow("three: at the cap nothing is written") << int(Three) << 1 << "+36" << 36 << "+36";
    QTest::newRow("three: negative gives one") << int(Three) << 0 << "-5" << 1 << "1";
  }

  void okCapsTheCountAndStartsTheRun() {
    QFETCH(int, which);
    QFETCH(int, pattern);
    QFETCH(QString, count);
    QFETCH(int, questNum);
    QFETCH(QString, after);
    Fixture f;
    f.runOk(which, pattern, count);
    CalcDialog& d = f.dialog(which);
    QCOMPARE(f.state.QuestNum, questNum);
    QCOMPARE(d.edtQuestNum->text(), after);
    QCOMPARE(f.state.QuestOp, pattern);
    QCOMPARE(f.state.CardKind, Fixture::kind(which));
    QCOMPARE(std::make_pair(f.state.QuestIndex, f.state.AnswerShown), std::make_pair(1, 0));
    QVERIFY(!d.isVisible());
    QCOMPARE(f.window.paints, 1);
    // The pattern's own test judges the cards dealt; slots past QuestNum are outside Deck() and
    // are not looked at.
    const DrawPattern& p = f.table(which)[static_cast<std::size_t>(pattern)];
    for (const TQuest& q : Deck(f.state)) QVERIFY(p.accept(q));
  }

  void notAnIntegerLeavesTheRunningDrill_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("count");
    QTest::newRow("add: letters") << int(Add) << "abc";
    QTest::newRow("sub: trailing blank") << int(Sub) << "7 ";
    QTest::newRow("three: empty") << int(Three) << "";
  }

  void notAnIntegerLeavesTheRunningDrill() {
    QFETCH(int, which);
    QFETCH(QString, count);
    Fixture f;
    const std::vector<TQuest> before = Deck(f.state);
    QStringList shown;
    // Takes the place of the real box, which would wait for someone to press OK, and keeps the
    // message.
    f.dialog(which).setErrorBox([&](QWidget*, const QString& message) { shown << message; });
    f.runOk(which, 1, count);
    QCOMPARE(shown, QStringList{QStringLiteral("'%1' は整数ではありません.").arg(count)});
    QVERIFY(Deck(f.state) == before);
    QCOMPARE(f.state.QuestOp, 2);
    QCOMPARE(f.state.CardKind, int(kClockKind));
    QCOMPARE(std::make_pair(f.state.QuestIndex, f.state.AnswerShown), std::make_pair(3, 1));
    // No random number was drawn, so the count is converted before any card is dealt.
    QVERIFY(f.rnd.calls.empty());
    QVERIFY(!f.dialog(which).isVisible());
    QCOMPARE(f.dialog(which).edtQuestNum->text(), count);
  }

  void choicesStayForTheNextOpening_data() {
    QTest::addColumn<int>("which");
    QTest::newRow("add") << int(Add);
    QTest::newRow("sub") << int(Sub);
    QTest::newRow("three") << int(Three);
  }

  // Pattern, count text and the colour chosen survive a Cancel; a cap written back shows next time.
  void choicesStayForTheNextOpening() {
    QFETCH(int, which);
    Fixture f;
    CalcDialog& d = f.dialog(which);
    d.setColorChooser([](QWidget*, TColor) { return std::optional<TColor>(0x00336699u); });
    const int last = d.rgQuestOp->count() - 1;
    d.show();
    d.rgQuestOp->setItemIndex(last);
    d.edtQuestNum->setText(QStringLiteral("7"));
    d.findChild<QPushButton*>("btnKColor")->click();
    d.BitBtn2->click();
    d.show();
    QCOMPARE(d.rgQuestOp->itemIndex(), last);
    QCOMPARE(d.edtQuestNum->text(), QStringLiteral("7"));
    QCOMPARE(d.findChild<ColorSwatch*>("clKMShape")->brushColor(), 0x00336699u);
    d.hide();

    f.runOk(which, 3, QStringLiteral("40"));  // pattern 3 has a cap in all three drills
    d.show();
    // 40 is above the cap of pattern 3, so the field must now show the reduced number and no
    // longer the 40 that was typed.
    QCOMPARE(d.edtQuestNum->text(), QString::number(f.state.QuestNum));
    QCOMPARE(d.rgQuestOp->itemIndex(), 3);
  }

  void colourHandlersSetTheirOwnColour_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("handler");
    QTest::addColumn<QString>("swatch");
    QTest::newRow("add question") << int(Add) << "M" << "clMojiShape";
    QTest::newRow("sub question") << int(Sub) << "M" << "clMojiShape";
    QTest::newRow("three question") << int(Three) << "M" << "clMojiShape";
    QTest::newRow("three answer") << int(Three) << "K" << "clKMShape";
    QTest::newRow("three screen") << int(Three) << "B" << "clBackShape";
  }

  void colourHandlersSetTheirOwnColour() {
    QFETCH(int, which);
    QFETCH(QString, handler);
    QFETCH(QString, swatch);
    Fixture f;
    const DrillState defaults = f.state;
    // Empty stands for a cancelled chooser. The lambda holds a reference, so assigning a colour
    // later changes what the next press gets.
    std::optional<TColor> answer;
    CalcDialog& d = f.dialog(which);
    d.setColorChooser([&](QWidget*, TColor) { return answer; });
    d.show();
    auto press = [&] { d.findChild<QPushButton*>(QStringLiteral("btn%1Color").arg(handler))->click(); };
    press();  // the chooser cancelled
    QCOMPARE(std::make_tuple(f.state.MColor, f.state.KColor, f.state.BColor),
             std::make_tuple(defaults.MColor, defaults.KColor, defaults.BColor));
    answer = 0x00C0FFEEu;
    press();
    const TColor chosen = handler == "K" ? f.state.KColor : handler == "B" ? f.state.BColor : f.state.MColor;
    QCOMPARE(chosen, 0x00C0FFEEu);
    QCOMPARE(d.findChild<ColorSwatch*>(swatch)->brushColor(), 0x00C0FFEEu);
    // Each comparison adds 1 when true. A total of 1 means the handler changed its own colour and
    // neither of the other two; this needs a default other than 0x00C0FFEE.
    const int changed = (f.state.MColor != defaults.MColor) + (f.state.KColor != defaults.KColor) +
                        (f.state.BColor != defaults.BColor);
    QCOMPARE(changed, 1);
  }

  void cancelKeepsTheDeckAndItsOperators_data() {
    QTest::addColumn<int>("which");
    QTest::newRow("add") << int(Add);
    QTest::newRow("sub") << int(Sub);
    QTest::newRow("three") << int(Three);
  }

  void cancelKeepsTheDeckAndItsOperators() {
    QFETCH(int, which);
    Fixture f;
    f.runOk(which, 7, QStringLiteral("5"));
    const std::vector<TQuest> deck = Deck(f.state);
    const std::string question = QuestionOf(which, f.state);
    // Moves off the (1, 0) that OK has just set, so that a Cancel which restarted the run would be
    // noticed.
    f.state.QuestIndex = 2;
    f.state.AnswerShown = 1;
    CalcDialog& d = f.dialog(which);
    d.show();
    d.rgQuestOp->setItemIndex(2);
    d.edtQuestNum->setText(QStringLiteral("40"));
    d.BitBtn2->click();
    QVERIFY(Deck(f.state) == deck);
    QCOMPARE(f.state.QuestOp, 7);
    QCOMPARE(f.state.CardKind, Fixture::kind(which));
    QCOMPARE(std::make_pair(f.state.QuestIndex, f.state.AnswerShown), std::make_pair(2, 1));
    // One paint comes from the OK in runOk and the second from Cancel.
    QCOMPARE(f.window.paints, 2);
    QCOMPARE(QuestionOf(which, f.state), question);  // three numbers: still "a-b+c"
  }

};

QTEST_MAIN(CalcDialogsTest)
#include "calc_dialogs_test.moc"
