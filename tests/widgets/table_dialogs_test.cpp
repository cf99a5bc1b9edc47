// The multiplication and division table dialogs: ticks that persist, OK, the order choice, the first card.
#include <QtTest>
#include <memory>

#include "draw/faces.h"
#include "support/fake_card_window.h"
#include "support/recording_canvas.h"
#include "support/scripted_random.h"
#include "support/setup_dialogs.h"

using namespace numbario;

namespace {

// Runs the table dialogs against a drill state, a fake card window and a scripted random source,
// without the main form. Rig owns all of these; its members stand in the order they depend on one
// another, with the dialog last so that it is destroyed first. The deck tests tick rows, press OK
// and then read the state, the window's paint count and the draws taken from the random source;
// DrawnText paints the current card on a recording canvas to see its words and colour. Each data
// function has rows for both multiplication and division.
struct Rig {
  explicit Rig(int kind, std::initializer_list<std::int32_t> script = {}) : random(script) {
    SetColorDefaults(state);
    const DrillContext ctx{session, window};
    dialog = testing::NewDialog<TableDialog>(kind, ctx);
  }

  void tick(const QList<int>& rows) {
    for (int r : rows) dialog->rowBox(r)->click();
  }

  std::vector<TQuest> deck() const {
    // Cards count from 1 and entry 0 is left out: with QuestNum 18 this copies entries 1 to 18.
    // QuestList must hold at least QuestNum + 1 entries.
    return {state.QuestList.begin() + 1, state.QuestList.begin() + 1 + state.QuestNum};
  }

  DrillState state;
  testing::ScriptedRandom random;
  CardSession session{state, random};
  testing::FakeCardWindow window;
  std::unique_ptr<TableDialog> dialog;
};

// The last text the current card writes, and its colour.
std::pair<QString, TColor> DrawnText(const DrillState& s) {
  testing::RecordingCanvas canvas;
  PaintCard(s, canvas, 775, 484);
  const auto texts = canvas.OfKind(testing::Op::Text);
  if (texts.empty()) return {QString(), 0};
  return {QString::fromStdString(texts.back().text), texts.back().fontColor};
}

}  // namespace

class TableDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void ticksAndOrderSurviveClosing_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("byOk");
    QTest::newRow("multiplication, closed by OK") << int(kTimesKind) << true;
    QTest::newRow("multiplication, closed by Cancel") << int(kTimesKind) << false;
    QTest::newRow("division, closed by OK") << int(kDivideKind) << true;
    QTest::newRow("division, closed by Cancel") << int(kDivideKind) << false;
  }

  void ticksAndOrderSurviveClosing() {
    QFETCH(int, kind);
    QFETCH(bool, byOk);
    Rig rig(kind);
    rig.dialog->show();
    rig.tick({3, 10});
    rig.dialog->cbJ10->click();
    rig.dialog->rgRandom->button(1)->click();
    (byOk ? rig.dialog->BitBtn1 : rig.dialog->BitBtn2)->click();
    QVERIFY(!rig.dialog->isVisible());
    // Only OK starts a drill. After Cancel the state still has none, though the ticks checked
    // below survive just the same.
    QCOMPARE(rig.state.CardKind, byOk ? kind : int(kNoDrill));

    rig.dialog->show();
    for (int r = 0; r <= 10; ++r) {
      // rowBox may give null for a row the dialog has no box for, and that row is passed over.
      if (QCheckBox* box = rig.dialog->rowBox(r)) QCOMPARE(box->isChecked(), r == 3 || r == 10);
    }
    QVERIFY(!rig.dialog->cbJ0->isChecked());
    QVERIFY(rig.dialog->cbJ10->isChecked());
    QCOMPARE(rig.dialog->rgRandom->itemIndex(), 1);
  }

  void unchangedTicksRebuildTheSameDeck_data() {
    QTest::addColumn<int>("kind");
    QTest::newRow("multiplication") << int(kTimesKind);
    QTest::newRow("division") << int(kDivideKind);
  }

  void unchangedTicksRebuildTheSameDeck() {
    QFETCH(int, kind);
    Rig rig(kind);
    // Set beforehand, so that the checks at the end can tell whether an OK wrote over them.
    rig.state.QuestOp = 4;
    rig.state.RandomOrder = 1;
    rig.dialog->show();
    rig.tick({2, 3});
    rig.dialog->BitBtn1->click();
    const std::vector<TQuest> first = rig.deck();
    // Rows 2 and 3 with columns 1 to 9 make 2 x 9 cards; the 0 and 10 boxes are not ticked.
    QCOMPARE(first.size(), std::size_t{18});

    // Walk into the run and spoil the deck; the next OK must rebuild it and start over.
    for (int key : {kKeyEnter, kKeyEnter, kKeyEnter}) StepCard(rig.state, key);
    // An entry neither table holds, so the comparison fails unless the second OK writes the deck
    // anew.
    rig.state.QuestList[1] = {99, 99, 99};
    // The ticks are still in place from the first OK; clicking the rows again would clear them.
    rig.dialog->show();
    rig.dialog->BitBtn1->click();

    QVERIFY(rig.deck() == first);
    QCOMPARE(rig.state.QuestIndex, 1);
    QCOMPARE(rig.state.AnswerShown, 0);
    QCOMPARE(rig.state.CardKind, kind);
    QCOMPARE(rig.window.paints, 2);
    QCOMPARE(rig.random.calls.size(), std::size_t{4});  // a seed for each OK, and no other draw
    // The table dialogs have no pattern list and leave both choices of the other dialogs alone.
    QCOMPARE(rig.state.QuestOp, 4);
    QCOMPARE(rig.state.RandomOrder, 1);
  }

  void okStartsOnTheFirstCard_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<bool>("with0");
    QTest::addColumn<bool>("with10");
    QTest::addColumn<bool>("shuffled");
    QTest::addColumn<int>("questNum");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("answer");
    const QString end = QStringLiteral("おわり");
    QTest::newRow("row 7 in table order") << int(kTimesKind) << QList<int>{7} << false << false << false << 9
                                          << QStringLiteral("7×1") << QStringLiteral("  7  ");
    QTest::newRow("division row 7 in table order") << int(kDivideKind) << QList<int>{7} << false << false << false
                                                   << 9 << QStringLiteral("7÷7") << QStringLiteral("  1  ");
    // Row 9 is ticked before row 0, yet the deck starts at 0×0: the row's number decides, not the
    // order of the ticks. The 0 box adds a column, so 2 rows x 10 cards make 20.
    QTest::newRow("row 0 comes first") << int(kTimesKind) << QList<int>{9, 0} << true << false << false << 20
                                       << QStringLiteral("0×0") << QStringLiteral("  0  ");
    // Ten divisors with the columns 0 to 10 make 10 x 11 = 110 cards, and column 0 puts 0÷1 first.
    QTest::newRow("every division row, both ranges")
        << int(kDivideKind) << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << true << true << false << 110
        << QStringLiteral("0÷1") << QStringLiteral("  0  ");
    // The deck that the scripted seed 8 x 65536 names.
    QTest::newRow("shuffled row 4") << int(kTimesKind) << QList<int>{4} << false << false << true << 9
                                    << QStringLiteral("4×2") << QStringLiteral("  8  ");
    QTest::newRow("shuffled division row 4") << int(kDivideKind) << QList<int>{4} << false << false << true << 9
                                             << QStringLiteral("8÷4") << QStringLiteral("  2  ");
    // The 0 and 10 boxes widen the ticked rows but deal nothing by themselves, so QuestNum is 0
    // and card 1 is already the end card.
    QTest::newRow("no row: end card at once") << int(kTimesKind) << QList<int>{} << true << true << false << 0
                                              << end << end;
    QTest::newRow("no row, shuffled: end card")
        << int(kDivideKind) << QList<int>{} << false << false << true << 0 << end << end;
  }

  void okStartsOnTheFirstCard() {
    QFETCH(int, kind);
    QFETCH(QList<int>, rows);
    QFETCH(bool, with0);
    QFETCH(bool, with10);
    QFETCH(bool, shuffled);
    QFETCH(int, questNum);
    QFETCH(QString, question);
    QFETCH(QString, answer);
    // The first two numbers are the seed's halves, 8 x 65536 + 0. The check on calls allows no
    // third draw, so the rest stay unused unless the shuffle wrongly takes from this source.
    Rig rig(kind, {8, 0, 0, 3, 4, 5, 6, 7, 8});
    // Left as if a run were under way, so that the reset to card 1 with its answer hidden can be
    // seen.
    rig.state.QuestIndex = 5;
    rig.state.AnswerShown = 1;
    rig.dialog->show();
    rig.tick(rows);
    if (with0) rig.dialog->cbJ0->click();
    if (with10) rig.dialog->cbJ10->click();
    if (shuffled) rig.dialog->rgRandom->button(1)->click();
    rig.dialog->BitBtn1->click();

    QVERIFY(!rig.dialog->isVisible());
    QCOMPARE(rig.state.QuestNum, questNum);
    QCOMPARE(rig.state.CardKind, kind);
    QCOMPARE(rig.state.QuestIndex, 1);
    QCOMPARE(rig.state.AnswerShown, 0);
    QCOMPARE(rig.window.paints, 1);
    // Every OK draws the deck's seed from the program's generator, in two halves; the shuffle then
    // draws from the deck's own generator.
    QCOMPARE(rig.random.calls, (std::vector<std::int32_t>{65536, 65536}));

    const auto [q, qColor] = DrawnText(rig.state);
    QCOMPARE(q, question);
    QCOMPARE(qColor, rig.state.MColor);
    rig.state.AnswerShown = 1;
    const auto [a, aColor] = DrawnText(rig.state);
    QCOMPARE(a, answer);
    // The end card has no answer side: with no cards, both paints show the same words in MColor.
    QCOMPARE(aColor, questNum > 0 ? rig.state.KColor : rig.state.MColor);
  }

  void onlyTheDivisionDialogResizes_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QSize>("design");
    QTest::addColumn<bool>("resizable");
    QTest::newRow("multiplication: fixed dialog border") << int(kTimesKind) << QSize(359, 258) << false;
    QTest::newRow("division: sizable with minimise and maximise") << int(kDivideKind) << QSize(358, 262) << true;
  }

  void onlyTheDivisionDialogResizes() {
    QFETCH(int, kind);
    QFETCH(QSize, design);
    QFETCH(bool, resizable);
    Rig rig(kind);
    rig.dialog->show();
    QCOMPARE(rig.dialog->size(), design);
    rig.dialog->resize(500, 400);
    QCOMPARE(rig.dialog->size(), resizable ? QSize(500, 400) : design);
    // testFlags is true only if the minimise and the maximise hints are both set.
    QCOMPARE(rig.dialog->windowFlags().testFlags(Qt::WindowMinMaxButtonsHint), resizable);
  }
};

QTEST_MAIN(TableDialogsTest)
#include "table_dialogs_test.moc"
