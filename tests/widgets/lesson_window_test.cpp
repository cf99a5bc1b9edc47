// A lesson on the desktop: 授業の進め方... from the menu, the clicker's keys at the window, three rounds under the pace.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include "app/Fmain.h"
#include "dialogs/lesson_dialog.h"
#include "drills/drills.h"
#include "forms/forms.h"
#include "support/scripted_random.h"
#include "support/setup_dialogs.h"

using namespace numbario;

namespace {

// Opens the lesson dialog from its menu entry and, once it is active, runs `inside`.
void WithLessonDialog(TForm1& form, const std::function<void(TfrmLesson&)>& inside) {
  // The dialog is the form's own member, not one made here, so the menu entry and the callback
  // work on the same object.
  TfrmLesson& dialog = *form.frmLesson;
  // Queued before the entry is triggered, because the trigger is expected to hold control until
  // the dialog closes; the zero timer then fires inside the dialog's event loop. The lambda
  // borrows this function's locals by reference, so it has to run before the function returns.
  QTimer::singleShot(0, &dialog, [&] {
    // A dialog that never becomes active is closed at once so that the trigger can return, and
    // `inside` is not run. A test that needs to know sets a flag within `inside`.
    if (!QTest::qWaitFor([&] { return dialog.isActiveWindow(); })) {
      dialog.reject();
      return;
    }
    inside(dialog);
    // A failed QCOMPARE in `inside` returns from that lambda alone and leaves the dialog open;
    // closing it here lets the menu entry return.
    if (dialog.isVisible()) dialog.reject();
  });
  form.findChild<QAction*>(QStringLiteral("LessonMenu"))->trigger();
}

// The caller names the type it expects along with the control's name, so a control changed to
// another class has to be changed in the tests too.
template <class T>
T* Control(TfrmLesson& d, std::string_view name) {
  return d.widgets().get<T>(name);
}

}  // namespace

// Each test gets a new window from init(), while `state` and `rnd` live as long as the test object
// and are not rebuilt. Time is the `now` field, moved by hand, so the pace can be tested without
// waiting.
class LessonWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this before each test function. The clock reads `now` at every call, so a test
  // moves time by adding to the field after the window is made.
  void init() {
    form = std::make_unique<TForm1>(state, rnd);
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    now = 0;
    form->session().SetClock([this] { return now; });
  }
  void cleanup() { form.reset(); }

  void theDialogShowsTodaysDeckAndABadSecondsFieldChangesNothing() {
    QStringList errors;
    bool checked = false;
    WithLessonDialog(*form, [&](TfrmLesson& d) {
      // The dialog's error box is replaced by one that only collects the messages, so a refused
      // field does not stop the test at a message box.
      d.setErrorBox([&](QWidget*, const QString& m) { errors << m; });
      QCOMPARE(d.windowTitle(), QStringLiteral("授業の進め方"));
      QCOMPARE(Control<RadioGroup>(d, "rgRound1")->itemIndex(), 0);
      // Index 3 is しない, a choice the first round lacks: its group has three entries, 0 to 2, so
      // the first round cannot be left out.
      QCOMPARE(Control<RadioGroup>(d, "rgRound2")->itemIndex(), 3);
      QCOMPARE(Control<RadioGroup>(d, "rgRound2")->button(3)->text(), QStringLiteral("しない"));
      QCOMPARE(Control<RadioGroup>(d, "rgRound1")->count(), 3);
      QCOMPARE(Control<QLineEdit>(d, "edtPace")->text(), QStringLiteral("1.0"));
      QCOMPARE(Control<QCheckBox>(d, "cbClicker")->text(), QStringLiteral("リモコンを使う"));
      // Ticked before the bad values on purpose: the settings must still equal the defaults after
      // five refusals, so a refused OK does not store even the valid fields.
      Control<QCheckBox>(d, "cbClicker")->setChecked(true);
      // In turn: not a number, below 0.3, above 9.9, two decimals, and empty. Each has to keep the
      // dialog open and add one message, five in all.
      for (const char* bad : {"abc", "0.2", "10", "1.25", ""}) {
        Control<QLineEdit>(d, "edtPace")->setText(QString::fromUtf8(bad));
        d.BitBtn1->click();
        QVERIFY2(d.isVisible(), bad);
      }
      QCOMPARE(errors.size(), 5);
      QVERIFY(errors[0].contains(QStringLiteral("'abc' は 0.3 から 9.9 までの秒数ではありません")));
      QVERIFY(form->session().lessonSettings() == LessonSettings{});
      // Full-width digits, as a Japanese input method gives them, are accepted: ０.５ is stored as 5
      // tenths.
      Control<QLineEdit>(d, "edtPace")->setText(QStringLiteral("０.５"));
      d.BitBtn1->click();
      checked = !d.isVisible();
    });
    // Stays false if the dialog never became active or a check inside the lambda returned early,
    // so the outer test notices either case.
    QVERIFY(checked);
    QCOMPARE(form->session().lessonSettings().paceTenths, 5);
    QVERIFY(form->session().lessonSettings().clicker);
  }

  // With the defaults the clicker's keys only redraw; with リモコンを使う they step, black out, or do nothing.
  void theClickersKeysActOnlyWithTheBox() {
    addition("3");
    for (const Qt::Key key : {Qt::Key_PageDown, Qt::Key_F5, Qt::Key_B, Qt::Key_Space, Qt::Key_Right}) {
      QTest::keyClick(form.get(), key);
      QCOMPARE(state.QuestIndex, 1);
      QCOMPARE(state.AnswerShown, 0);
    }
    // Index 1 is the second round. A lesson with more than one round must not by itself switch the
    // clicker's keys on.
    LessonSettings rounds;
    rounds.rounds[1] = RoundWay::QuestionOnly;
    form->session().SetLesson(rounds);
    form->ReplayDeck();
    for (const Qt::Key key : {Qt::Key_PageDown, Qt::Key_Backspace, Qt::Key_B, Qt::Key_Space}) {
      QTest::keyClick(form.get(), key);
      QCOMPARE(form->session().Face().side, FaceSide::Question);
      QCOMPARE(state.QuestIndex, 1);
    }
    LessonSettings clicker;
    clicker.clicker = true;
    // The settings go in before the deck is replayed, so the new run begins under them.
    form->session().SetLesson(clicker);
    form->ReplayDeck();
    // From the question of card 1, Page Down shows its answer, Space goes on to the question of
    // card 2, and Backspace returns to the answer of card 1.
    QTest::keyClick(form.get(), Qt::Key_PageDown);
    QCOMPARE(state.AnswerShown, 1);
    QTest::keyClick(form.get(), Qt::Key_Space);
    QCOMPARE(state.QuestIndex, 2);
    QTest::keyClick(form.get(), Qt::Key_Backspace);
    QCOMPARE(state.QuestIndex, 1);
    QCOMPARE(state.AnswerShown, 1);
    QTest::keyClick(form.get(), Qt::Key_B);
    QCOMPARE(form->session().Face().side, FaceSide::Blank);
    QCOMPARE(form->PaintBox1->spokenText(), std::string());
    // The forward key only lifts the blank: the answer of card 1 comes back, and the run does not
    // go on to card 2.
    QTest::keyClick(form.get(), Qt::Key_PageDown);
    QCOMPARE(form->session().Face().side, FaceSide::Answer);
    QTest::keyClick(form.get(), Qt::Key_F5);
    QTest::keyClick(form.get(), Qt::Key_F5, Qt::ShiftModifier);
    QCOMPARE(form->session().Face().side, FaceSide::Answer);
    QCOMPARE(state.QuestIndex, 1);
  }

  // Three rounds of two cards run by the pace alone to おわり, with the round card's and the end's words.
  void threeRoundsUnderThePace() {
    LessonSettings s;
    s.rounds = {RoundWay::QuestionOnly, RoundWay::QuestionWithAnswer, RoundWay::QuestionOnly};
    s.autoAdvance = true;
    s.paceTenths = 5;
    s.timing = true;
    form->session().SetLesson(s);
    addition("2");
    QVERIFY(form->PaceTimer->isActive());
    QStringList said;
    // Eight steps of 500 ms: card 2, round card, two cards, round card, two cards, end. Each round
    // is 2 x 0.5 = 1.0 seconds; the half second a round card stands is not counted.
    for (int i = 0; i < 8; ++i) {
      now += 500;
      form->PaceTick();
      said << QString::fromStdString(form->PaintBox1->spokenText());
    }
    QCOMPARE(said[1], QStringLiteral("2かいめ 1.0びょう"));
    QVERIFY(said[2].contains(QStringLiteral(" は ")));
    QCOMPARE(said[4], QStringLiteral("3かいめ 1.0びょう"));
    QCOMPARE(said[7], QStringLiteral("おわり 1.0びょう 1.0びょう 1.0びょう"));
    QVERIFY(!form->PaceTimer->isActive());
  }

  void aMenuOpeningPausesThePace() {
    LessonSettings s;
    s.autoAdvance = true;
    form->session().SetLesson(s);
    addition("2");
    QVERIFY(form->PaceTimer->isActive());
    // The signal is emitted directly, so the pause is tested without a popup that would have to be
    // closed again.
    emit form->FileMenu->aboutToShow();
    QVERIFY(!form->PaceTimer->isActive());
    // Five seconds is well over the default pace of 1.0, yet a tick while paused must leave the
    // question standing.
    now += 5000;
    form->PaceTick();
    QCOMPARE(form->session().Face().side, FaceSide::Question);
    QTest::keyClick(form.get(), Qt::Key_Return);
    QVERIFY2(form->PaceTimer->isActive(), "a forward step resumes");
  }

 private:
  // Starts an addition run through its setup dialog without showing it. The paint is called
  // directly, so the new run is drawn before the test goes on.
  void addition(const char* count) {
    auto& d = testing::DialogOf<CalcDialog>(*form, kAddKind);
    d.edtQuestNum->setText(QString::fromUtf8(count));
    d.BitBtn1->click();
    form->PaintBox1Paint();
  }

  // The window is built on `state` and `rnd`, so they are declared before it and outlive it.
  DrillState state;
  testing::ScriptedRandom rnd;
  std::unique_ptr<TForm1> form;
  // In milliseconds: two steps of 500 read as 1.0びょう.
  std::int64_t now = 0;
};

QTEST_MAIN(LessonWindowTest)
#include "lesson_window_test.moc"
