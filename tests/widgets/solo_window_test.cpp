// ひとりで練習 on the desktop: the window's OK, the solo screen answered with one wrong answer, the end,
// and its code in 問題コード....
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "app/Fmain.h"
#include "app/solo_window.h"
#include "dialogs/deck_code_dialog.h"
#include "drills/drills.h"
#include "support/scripted_random.h"

using namespace numbario;

namespace {

constexpr const char* kTenAdditions = "4S28-0G2D-8033";

class SoloWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    state = DrillState();
    errors.clear();
    form = std::make_unique<TForm1>(state, rnd);
    form->show();
    form->soloScreen->setClock([this] { return now; });
    form->frmSolo->setErrorBox([this](QWidget*, const QString& message) { errors << message; });
  }
  void cleanup() { form.reset(); }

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
    QVERIFY2(end.contains(QString::fromStdString(ElapsedText(now - CardSession::kRightMomentMs))), qPrintable(end));  // from 0 to the last answer
    const std::string code = screen.view().missedCode;
    QVERIFY(end.contains(QString::fromStdString(code)));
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
  std::unique_ptr<TForm1> form;
  std::int64_t now = 0;
  QStringList errors;
};

}  // namespace

QTEST_MAIN(SoloWindowTest)
#include "solo_window_test.moc"
