// ひとりで練習 on the desktop: the window's OK, the solo screen answered with one wrong answer, the end,
// and its code in 問題コード...; what a screen reader is told on the screen.
#include <QAccessible>
#include <QRegularExpression>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>
#include <functional>

#include "app/Fmain.h"
#include "app/card_accessible.h"
#include "app/solo_window.h"
#include "dialogs/deck_code_dialog.h"
#include "drills/card_speech.h"
#include "drills/drills.h"
#include "support/scripted_random.h"

using namespace numbario;

namespace {

// Drives the solo screen inside a real TForm1, from the code typed in the solo window to the end
// of the deck, and checks what is shown, spoken and focused on the way. init() builds a new form
// over a new state for each test and puts the test's own clock and error list in place; cleanup()
// takes the event sink away before the form goes. Expected answers are read from the session card
// by card, so no test has to know which cards the deck deals. The screen reader test also routes
// card events through Record, which gathers the spoken names in said.
constexpr const char* kTenAdditions = "4S28-0G2D-8033";

// The names the solo card's faces had as the focus came to them: what a screen reader said.
QStringList said;
QAccessibleInterface* soloCard = nullptr;
void Record(QAccessibleEvent* event) {
  QAccessibleInterface* element = event->accessibleInterface();
  // indexOfChild gives -1 for anything but a direct child, so focus on a pad key or another widget
  // is not recorded.
  if (event->type() == QAccessible::Focus && element && soloCard && soloCard->indexOfChild(element) >= 0) {
    said << element->text(QAccessible::Name);
  }
}

// The names of the buttons a screen reader finds under `element`, in the tree's order.
QStringList ButtonNames(QAccessibleInterface* element) {
  QStringList names;
  for (int i = 0; i < element->childCount(); ++i) {
    QAccessibleInterface* child = element->child(i);
    if (!child || child->state().invisible) continue;
    if (child->role() == QAccessible::Button) names << child->text(QAccessible::Name);
    names << ButtonNames(child);
  }
  return names;
}

class SoloWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    state = DrillState();
    now = 0;
    errors.clear();
    form = std::make_unique<TForm1>(state, rnd);
    form->show();
    form->soloScreen->setClock([this] { return now; });
    // Messages land in errors, so a test can count them and no box waits for a click.
    form->frmSolo->setErrorBox([this](QWidget*, const QString& message) { errors << message; });
  }
  void cleanup() {
    // The sink and soloCard go before the form: soloCard points to the interface of a widget
    // inside the form, so no event sent during the teardown may reach Record with it.
    SetCardEventSink(nullptr);
    soloCard = nullptr;
    form.reset();
  }

  void aScreenReaderHearsTheCardEachResultAndTheEndAndFindsThePadKeysByName() {
    SetCardEventSink(Record);
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    form->frmSolo->widgets().get<QLineEdit>("edtSoloCode")->setText(QString::fromLatin1(kTenAdditions));
    TSoloScreen& screen = *form->soloScreen;
    // Taken before the OK, so that Record already knows the card when the first question is
    // announced.
    soloCard = QAccessible::queryAccessibleInterface(screen.card());
    said.clear();
    form->frmSolo->BitBtn1Click();
    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(&screen);
    QCOMPARE(tree->text(QAccessible::Name), QStringLiteral("ひとりで練習"));
    const QStringList pad = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "けす", "0", "こたえる"};
    QCOMPARE(ButtonNames(tree), pad);
    const CardSession& session = form->session();
    const auto answer = [&] { return QString::number(session.Solo()->Expected().parts[0]); };
    const QString first = soloCard->text(QAccessible::Name);
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d+ たす \\d+$")).match(first).hasMatch(), qPrintable(first));
    // The first announcement may come through the event loop, so this retries; the steps below
    // expect theirs at once.
    QTRY_VERIFY2(said.contains(first), qPrintable(said.join(u'|')));

    // One action and the one thing said after it. says runs after act, so it reads the state that
    // act left behind.
    struct Step {
      const char* name;
      std::function<void()> act;
      std::function<QString()> says;
    };
    QString right;
    const Step steps[] = {
        {"a wrong answer says so with the right one",
         [&] {
           // Kept before the keys are pressed, as says needs the answer of the card just missed.
           // For 7 the test types 8 and expects the words to end in 7.
           right = answer();
           QTest::keyClick(&screen, QString::number((right.toInt() + 1) % 10).at(0).toLatin1());
           QTest::keyClick(&screen, Qt::Key_Return);
         },
         [&] { return QStringLiteral("ざんねん。こたえは ") + right; }},
        {"つぎへ says the next card", [&] { QTest::keyClick(&screen, Qt::Key_Return); },
         [&] { return QString::fromStdString(CardSpeech(form->state(), form->session().SoloFace())); }},
        {"a right answer tapped on the pad",
         [&] {
           for (const QChar c : answer()) screen.button(SoloScreen::Pad, std::string(1, c.toLatin1()))->click();
           screen.button(SoloScreen::Pad, "Enter")->click();
         },
         [] { return QStringLiteral("せいかい"); }},
        {"○'s moment over, the next card",
         [&] {
           now += CardSession::kRightMomentMs;
           screen.tick();
         },
         [&] { return QString::fromStdString(CardSpeech(form->state(), form->session().SoloFace())); }},
    };
    for (const Step& step : steps) {
      said.clear();
      step.act();
      // The whole list is compared: a name said twice fails as surely as one left out.
      QVERIFY2(said == QStringList{step.says()}, qPrintable(QString::fromUtf8(step.name) + ": " + said.join(u'|')));
      QCOMPARE(soloCard->text(QAccessible::Name), step.says());
    }
    // A digit typed changes nothing a screen reader would say again.
    said.clear();
    QTest::keyClick(&screen, '1');
    QCOMPARE(said, QStringList{});
    // The trial digit has to go before the real answers are typed: with a 1 left in the field, 12
    // would become 112.
    QTest::keyClick(&screen, Qt::Key_Backspace);
    while (screen.view().screen != SoloScreen::End) {
      if (screen.view().screen == SoloScreen::Wrong) {
        QTest::keyClick(&screen, Qt::Key_Return);
        continue;
      }
      said.clear();
      for (const QChar c : answer()) QTest::keyClick(&screen, c.toLatin1());
      QTest::keyClick(&screen, Qt::Key_Return);
      now += CardSession::kRightMomentMs;
      screen.tick();
    }
    const QString end = QString::fromStdString(screen.view().words);
    QVERIFY2(end.startsWith(QStringLiteral("10もん中 9もん できた")), qPrintable(end));
    QCOMPARE(said.last(), end);
  }

  void tabReachesOnlyTheScreensKeysAndEnterPressesTheKeyReached() {
    form->frmSolo->widgets().get<QLineEdit>("edtSoloCode")->setText(QString::fromLatin1(kTenAdditions));
    form->frmSolo->BitBtn1Click();
    TSoloScreen& screen = *form->soloScreen;
    const auto focused = [&] { return form->focusWidget(); };
    QCOMPARE(focused(), &screen);
    QTest::keyClick(focused(), Qt::Key_Tab);
    QCOMPARE(focused(), screen.button(SoloScreen::Pad, "1"));
    // Enter on a reached key presses that key and does not send the answer: the field holds 1, and
    // the focus goes back to the screen.
    QTest::keyClick(focused(), Qt::Key_Return);
    QCOMPARE(screen.view().fields[0], std::string("1"));
    QCOMPARE(focused(), &screen);
    QTest::keyClick(focused(), Qt::Key_Backtab);
    QCOMPARE(focused(), screen.button(SoloScreen::Pad, "Enter"));
    // Twelve pad keys and the screen itself make thirteen stops, so this goes once round the ring
    // and would meet a widget from behind the screen.
    for (int i = 0; i < 13; ++i) {
      QTest::keyClick(focused(), Qt::Key_Tab);
      QVERIFY2(focused() == &screen || screen.isAncestorOf(focused()), qPrintable(focused()->objectName()));
    }
  }

  void theMenusAccessKeyOpensNothingBehindAScreenOverTheWindow() {
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    // みんなの端末で over a deck from a code, then the solo screen over the same window.
    form->frmDeckCode->edtCode->setText(QString::fromLatin1(kTenAdditions));
    form->frmDeckCode->BitBtn1->click();
    form->findChild<QAction*>(QStringLiteral("ShareMenu"))->trigger();
    QWidget* share = form->findChild<QWidget*>(QStringLiteral("frmShare"));
    QVERIFY(share && share->isVisible());
    QWidget* shareFocus = form->focusWidget();
    QVERIFY(share->isAncestorOf(shareFocus));
    // Sends Alt+F to the widget with the focus and checks that no menu or other popup opens and
    // that the focus stays where it was.
    const auto altF = [&](QWidget* at, const char* where) {
      QTest::keyClick(at, Qt::Key_F, Qt::AltModifier);
      QVERIFY2(!form->FileMenu->isVisible(), where);
      QCOMPARE(QApplication::activePopupWidget(), nullptr);
      QCOMPARE(form->focusWidget(), at);
    };
    altF(shareFocus, "みんなの端末で");
    QTest::keyClick(shareFocus, Qt::Key_Escape);
    QVERIFY(!share->isVisible());
    form->frmSolo->widgets().get<QLineEdit>("edtSoloCode")->setText(QString::fromLatin1(kTenAdditions));
    form->frmSolo->BitBtn1Click();
    TSoloScreen& screen = *form->soloScreen;
    screen.setFocus();
    altF(&screen, "the solo screen");
    screen.button(SoloScreen::Pad, "5")->setFocus();
    altF(screen.button(SoloScreen::Pad, "5"), "a key of the solo screen");
    QVERIFY(screen.isVisible());
  }


  void aBadCodeShowsTheErrorBoxAndNoScreen() {
    form->frmSolo->widgets().get<QLineEdit>("edtSoloCode")->setText(QStringLiteral("ZZZZ"));
    form->frmSolo->BitBtn1Click();
    QCOMPARE(errors.size(), 1);
    QVERIFY(!form->soloScreen->isVisible());
  }

  void aDeckWithOneWrongAnswerEndsWithTheScoreTimeAndACodeThatDealsTheMissedCard() {
    form->frmSolo->widgets().get<QLineEdit>("edtSoloCode")->setText(QString::fromLatin1(kTenAdditions));
    form->frmSolo->BitBtn1Click();
    QVERIFY(errors.isEmpty());
    TSoloScreen& screen = *form->soloScreen;
    QVERIFY(screen.isVisible());
    const CardSession& session = form->session();
    // The card's number in the deck, kept to recognise it when it comes back and to look up its
    // sheet line at the end.
    const std::int32_t first = session.Solo()->Card();
    const auto typeAnswer = [&](bool right) {
      const int answer = session.Solo()->Expected().parts[0];
      const QString typed = QString::number(right ? answer : (answer + 1) % 10);
      for (const QChar c : typed) QTest::keyClick(&screen, c.toLatin1());
      screen.button(SoloScreen::Pad, "Enter")->click();  // a tap on こたえる
    };
    typeAnswer(false);
    QCOMPARE(screen.view().mark, kWrongMark);
    QTest::keyClick(&screen, Qt::Key_Return);
    int seenFirst = 0;
    while (screen.view().screen != SoloScreen::End) {
      // Counted only after the wrong answer, so the expected 1 is the card's return and not its
      // first showing.
      seenFirst += session.Solo()->Card() == first;
      now += 1000;
      typeAnswer(true);
      QCOMPARE(screen.view().mark, kRightMark);
      now += CardSession::kRightMomentMs;
      screen.tick();
    }
    QCOMPARE(seenFirst, 1);
    const QString end = screen.endText();
    QVERIFY2(end.contains(QStringLiteral("10もん中 9もん できた")), qPrintable(end));
    // The loop's last pass added a right moment after the final answer, and that is taken off
    // again. With ten passes, 10 x 1000 ms and nine moments remain.
    QVERIFY2(end.contains(QString::fromStdString(ElapsedText(now - CardSession::kRightMomentMs))), qPrintable(end));  // from 0 to the last answer
    const std::string code = screen.view().missedCode;
    QVERIFY(end.contains(QString::fromStdString(code)));
    // Read while the state still holds the first deck; the OK below replaces it with the deck of
    // one card.
    const std::string missed = SheetLineOf(form->state(), *DrillOf(form->state().CardKind), first).key;
    QTest::keyClick(&screen, Qt::Key_Escape);
    QVERIFY(!screen.isVisible());
    form->frmDeckCode->edtCode->setText(QString::fromStdString(code));
    form->frmDeckCode->BitBtn1->click();
    QCOMPARE(form->state().QuestNum, 1);
    QCOMPARE(SheetLineOf(form->state(), *DrillOf(form->state().CardKind), 1).key, missed);
  }

 private:
  DrillState state;
  testing::ScriptedRandom rnd{7u};
  // Built on state and rnd, so it is declared after them and would be destroyed before them.
  std::unique_ptr<TForm1> form;
  std::int64_t now = 0;
  QStringList errors;
};

}  // namespace

QTEST_MAIN(SoloWindowTest)
#include "solo_window_test.moc"
