// The setup dialogs of the two number-sense drills: OK builds and starts the run, choices kept, layout.
#include <QtTest>
#include <memory>

#include "support/fake_card_window.h"
#include "support/running_drills.h"
#include "support/setup_dialogs.h"

using namespace numbario;

namespace {

// Returns the scripted draws, then 0; records the n of every call.
class ListRandom final : public RandomSource {
 public:
  // The limit is recorded even when the script has run out, so an unexpected extra draw shows up
  // in `calls`. The scripted value is returned as it is, without being fitted to `n`.
  std::int32_t Random(std::int32_t n) override {
    calls << n;
    return script.isEmpty() ? 0 : script.takeFirst();
  }
  QList<int> script;
  QList<int> calls;
};

// Both dialogs over a running subtraction drill shown on the answer of card 3.
struct Fixture {
  // The dialogs are made in the body, when the session and the window they refer to already exist.
  // The running drill gives OK something to replace and Cancel something to leave alone.
  Fixture() : state(testing::SubtractionOnTheAnswerOfCard3(13)) {
    numbers = testing::NewDialog<ListedDialog>(kNumbersKind, DrillContext{session, window});
    what = testing::NewDialog<ListedDialog>(kWhatKind, DrillContext{session, window});
  }
  // Any name other than "numbers" gives the second dialog.
  ListedDialog& dialog(const QString& which) { return which == "numbers" ? *numbers : *what; }
  RadioGroup* patterns(const QString& which) { return dialog(which).rgQuestOp; }
  RadioGroup* order(const QString& which) { return dialog(which).rgRandom; }
  // Reads the order of the cards from slot 1 to QuestNum; slot 0 is not part of the deck.
  QList<int> deck() const {
    QList<int> out;
    for (int i = 1; i <= state.QuestNum; ++i) out << state.QuestOrder[static_cast<std::size_t>(i)];
    return out;
  }

  DrillState state;
  ListRandom rnd;
  // Built from the state and the generator, so it has to be declared after both. The dialogs come
  // last and are destroyed first.
  CardSession session{state, rnd};
  testing::FakeCardWindow window;
  std::unique_ptr<ListedDialog> numbers;
  std::unique_ptr<ListedDialog> what;
};

// Both ends are included: Range(6, 10) has five cards.
QList<int> Range(int first, int last) {
  QList<int> out;
  for (int i = first; i <= last; ++i) out << i;
  return out;
}

}  // namespace

class NumberDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void okBuildsTheDeckAndStartsAtCardOne_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("pattern");
    QTest::addColumn<int>("random");
    QTest::addColumn<QList<int>>("script");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<int>>("deck");
    QTest::addColumn<QList<int>>("draws");
    // The script is the deck's seed, drawn from the program's generator in two halves; the deck
    // then deals from its own generator, so a shuffled deck is the one its seed names.
    const QList<int> seedDraws{65536, 65536};
    // An ascending deck draws its seed too, so two draws are expected even where nothing is
    // shuffled.
    QTest::newRow("numbers 6 to 10 ascending")
        << "numbers" << 1 << 0 << QList<int>{0, 7} << 1 << Range(6, 10) << seedDraws;
    QTest::newRow("numbers 1 to 10 ascending")
        << "numbers" << 2 << 0 << QList<int>{0, 7} << 1 << Range(1, 10) << seedDraws;
    // The seed halves 0 and 7 fix this order of the cards 1 to 5. A change in how the deck deals
    // from its seed would break the row.
    QTest::newRow("numbers 1 to 5 shuffled") << "numbers" << 0 << 1 << QList<int>{0, 7} << 1
                                             << QList<int>{4, 5, 1, 3, 2} << seedDraws;
    // Ten can be split in nine ways, 1 and 9 up to 9 and 1, which are the nine cards 36 to 44.
    QTest::newRow("what 10 decomposed ascending")
        << "what" << 11 << 0 << QList<int>{0, 7} << 2 << Range(36, 44) << seedDraws;
    // Seven has six splits, cards 15 to 20, here in the order that the halves 1 and 2 give.
    QTest::newRow("what 7 composed shuffled") << "what" << 2 << 1 << QList<int>{1, 2} << 2
                                              << QList<int>{16, 17, 18, 15, 20, 19} << seedDraws;
  }

  void okBuildsTheDeckAndStartsAtCardOne() {
    QFETCH(QString, dialog);
    QFETCH(int, pattern);
    QFETCH(int, random);
    QFETCH(QList<int>, script);
    QFETCH(int, kind);
    QFETCH(QList<int>, deck);
    QFETCH(QList<int>, draws);
    Fixture f;
    // Set before OK, as the seed is drawn when the deck is built.
    f.rnd.script = script;
    SetupDialog& d = f.dialog(dialog);
    d.show();
    // The choices are made by clicking the buttons, as a user would, and only OK carries them into
    // the state.
    f.patterns(dialog)->button(pattern)->click();
    f.order(dialog)->button(random)->click();
    d.BitBtn1->click();
    QCOMPARE(f.deck(), deck);
    // Exactly two draws: a shuffle that took its numbers from the program's generator would add
    // more.
    QCOMPARE(f.rnd.calls, draws);
    QCOMPARE(f.state.QuestOp, pattern);
    QCOMPARE(f.state.RandomOrder, random);
    QCOMPARE(f.state.CardKind, kind);
    // The earlier run stood on the answer of card 3, so the position has really been reset.
    QCOMPARE(std::make_pair(f.state.QuestIndex, f.state.AnswerShown), std::make_pair(1, 0));
    QVERIFY(!d.isVisible());
    // One start paints the card window once.
    QCOMPARE(f.window.paints, 1);
  }

  void choicesStayForTheNextOpening_data() {
    QTest::addColumn<QString>("dialog");
    QTest::newRow("numbers") << "numbers";
    QTest::newRow("what") << "what";
  }

  void choicesStayForTheNextOpening() {
    QFETCH(QString, dialog);
    Fixture f;
    SetupDialog& d = f.dialog(dialog);
    d.show();
    f.patterns(dialog)->button(1)->click();
    f.order(dialog)->button(0)->click();
    // Cancel closes the dialog but does not reset its groups. The choices wait there for the next
    // opening, while the state keeps the 13 and 1 of the running subtraction.
    d.BitBtn2->click();
    d.show();
    QCOMPARE(f.patterns(dialog)->itemIndex(), 1);
    QCOMPARE(f.order(dialog)->itemIndex(), 0);
    QCOMPARE(std::make_pair(f.state.QuestOp, f.state.RandomOrder), std::make_pair(13, 1));
  }

  void choicesSitInTheirColumnsAndFit_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("perColumn");
    QTest::newRow("numbers one column") << "numbers" << 3;
    QTest::newRow("what composition left, decomposition right") << "what" << 6;
  }

  void choicesSitInTheirColumnsAndFit() {
    QFETCH(QString, dialog);
    QFETCH(int, perColumn);
    Fixture f;
    f.dialog(dialog).show();
    RadioGroup* g = f.patterns(dialog);
    for (RadioGroup* group : {g, f.order(dialog)}) {
      for (int i = 0; i < group->count(); ++i) {
        QRadioButton* b = group->button(i);
        // A button narrower than its size hint would have its text cut off.
        QVERIFY2(b->sizeHint().width() <= b->width(), qPrintable(b->text()));
        QVERIFY2(group->rect().contains(b->geometry()), qPrintable(b->text()));
      }
    }
    // The buttons run down one column and then the next. With six to a column, button 7 is in
    // column 1, row 1: it shares its x with button 6 and its y with button 1, and must start to
    // the right of button 1's edge.
    for (int i = 0; i < g->count(); ++i) {
      const int column = i / perColumn, row = i % perColumn;
      QCOMPARE(g->button(i)->x(), g->button(column * perColumn)->x());
      QCOMPARE(g->button(i)->y(), g->button(row)->y());
      if (column > 0) QVERIFY(g->button(i)->x() > g->button(i - perColumn)->geometry().right());
    }
    QVERIFY(!g->button(0)->text().contains(QChar(0x301C)));  // the wave dash is U+FF5E, not U+301C
  }

};

// Supplies main() with a QApplication for the widgets; the moc output is included because the
// Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(NumberDialogsTest)
#include "number_dialogs_test.moc"
