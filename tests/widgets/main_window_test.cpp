// The main window on the offscreen platform: caption, menu, size, keys and redraws, version box.
#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include "app/FOkDialog.h"
#include "app/Fmain.h"
#include "app/startup.h"
#include "app/version_picture.h"
#include "drills/version.h"
#include "support/scripted_random.h"
#include "support/setup_dialogs.h"
#include "support/shown_window.h"

using namespace numbario;

namespace {

// Counts the paint events of the widget it is installed on. It returns false, so the widget still
// receives each event and paints as usual.
class PaintCounter : public QObject {
 public:
  int paints = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// Mouse input through the main window, as the window system delivers it, at a point of the card.
void ClickCard(TForm1& form, QPoint onCard, Qt::MouseButton button = Qt::LeftButton) {
  // The click goes to the native window, not straight to the card, so open popups and the window's
  // active state take part in where it ends up. The point is therefore converted from the card to
  // the window.
  QTest::mouseClick(form.windowHandle(), button, {}, form.PaintBox1->mapTo(&form, onCard));
}
// Takes the same route as a click, so the window sees real pointer movement before the press.
void MoveOverCard(TForm1& form, QPoint onCard) {
  QTest::mouseMove(form.windowHandle(), form.PaintBox1->mapTo(&form, onCard));
}

// Opens a dialog from its menu entry, as the user does, and presses `key` in whatever control of
// it has the focus. Returns whether the key was pressed; the entry returns when the dialog closes.
bool PressInDialogFromMenu(QAction* entry, QDialog* dialog, Qt::Key key) {
  bool pressed = false;
  // Queued before the trigger, since the entry does not return while the dialog is open. The
  // lambda writes to the local `pressed`, which is still alive because the trigger is still
  // running.
  QTimer::singleShot(0, dialog, [&] {
    pressed = QTest::qWaitFor([&] {
      // An active dialog is not enough: the key goes to the focused widget, which for a moment may
      // still belong to the main window.
      QWidget* focus = QApplication::focusWidget();
      return dialog->isActiveWindow() && focus && dialog->isAncestorOf(focus);
    });
    if (pressed) {
      QTest::keyClick(QApplication::focusWidget(), key);
    } else {
      // Without this the dialog would stay open and the trigger would not return.
      dialog->reject();
    }
  });
  entry->trigger();
  return pressed;
}

// The ways the window can come to the front before the counted clicks. The test data carries them
// as int and the test casts them back.
enum class Route { ActivatedThenClick, ClickWhileInactive, ClickAtNewPlace, MovedOverCard, KeyFirst, BackFromOwnDialog };

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // The window makes its dialogs in the order it always has, which is the order of its children; a
  // later drill's comes after them, and the deck code dialog last.
  void dialogsInTheirOrder() {
    DrillState s;
    testing::ScriptedRandom rnd;
    TForm1 form(s, rnd);
    QStringList names;
    // Only direct children are taken, and they come in the order they were added to the window.
    for (const QDialog* d : form.findChildren<QDialog*>(Qt::FindDirectChildrenOnly)) names << d->objectName();
    // The first nine and the last are fixed; what stands between them is left open, so a new
    // drill's dialog can be added there.
    QCOMPARE(names.mid(0, 9), (QStringList{"frmClockOption", "frm3Option", "frmM2Option", "frmP2Option",
                                           "frmWhatOption", "frmNumOption", "OkDlg", "frm99Option", "frmW99Option"}));
    QCOMPARE(names.last(), QStringLiteral("frmDeckCode"));
  }

  void captionMenuAndSize() {
    DrillState s;
    testing::ScriptedRandom rnd;
    TForm1 form(s, rnd);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.windowTitle(), QStringLiteral("ナンバリオ Ver." NUMBARIO_SHOWN_VERSION));
    QCOMPARE(form.PaintBox1->size(), QSize(775, 514));
    // The card never takes the focus, which leaves the keys to the window.
    QCOMPARE(form.PaintBox1->focusPolicy(), Qt::NoFocus);

    const QList<QAction*> top = form.menuBar()->actions();
    QCOMPARE(top.size(), 2);
    QCOMPARE(top[0]->text(), QStringLiteral("ﾌｧｲﾙ(&F)"));
    QCOMPARE(top[1]->text(), QStringLiteral("ﾍﾙﾌﾟ(&H)"));
    QStringList file;
    // Separators have no text to compare, so they are written as "-" to keep their place in the
    // list.
    for (QAction* a : form.FileMenu->actions()) file << (a->isSeparator() ? QStringLiteral("-") : a->text());
    QCOMPARE(file, (QStringList{"設定", "授業の進め方...", "問題コード...", "同じ問題をもう一度", "印刷...", "ふりかえり...",
                                "みんなの端末で...", "ひとりで練習...", "-", "終了(&X)"}));
    QStringList drills;
    for (QAction* a : form.SettingMenu->actions()) drills << a->text();
    QCOMPARE(drills, (QStringList{"1から10までの数", "いくつといくつ", "2つの数のたし算", "２つの数のひき算",
                                  "３つの数の計算", "時計の読み方", "九九", "わり算九九"}));
    QCOMPARE(form.Help1->actions().at(0)->text(), QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"));
    // The colour defaults are set and no drill runs.
    QCOMPARE(s.MColor, clYellow);
    // No deck has been started, so the kind is still 0.
    QCOMPARE(s.CardKind, 0);
  }

  void everyKeyStepsAndRedraws() {
    DrillState s;
    testing::ScriptedRandom rnd;
    TForm1 form(s, rnd);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Installed on the card, not on the window, so only repaints of the card count.
    PaintCounter counter;
    form.PaintBox1->installEventFilter(&counter);

    // Before any drill the counters move but nothing is painted.
    QTest::keyClick(&form, Qt::Key_Return);
    // The key takes the phase from question to answer although there is no deck.
    QCOMPARE(s.AnswerShown, 1);

    // The deck is written into the state by hand. Cards count from 1, and the third number is 0
    // because these sums have two.
    s.QuestNum = 2;
    s.QuestList[1] = {3, 4, 0};
    s.QuestList[2] = {5, 6, 0};
    StartRun(s, kAddKind);
    // The first drawing is done and its pending events are used up before the count is set to 0,
    // so the presses below start from a clean count.
    form.PaintBox1Paint();
    QCoreApplication::processEvents();
    counter.paints = 0;

    // Each key with the card and phase it must leave, starting from (1, 0). A and Left change
    // nothing but still repaint. With two cards, index 3 is the place after the last: forward
    // there goes to (3, 1) and then back to (3, 0), not to a fourth index. Esc walks back through
    // the same phases, from (3, 0) to (2, 1).
    const std::pair<int, std::pair<int, int>> presses[] = {
        {Qt::Key_A, {1, 0}},      {Qt::Key_Enter, {1, 1}},  {Qt::Key_Return, {2, 0}}, {Qt::Key_Left, {2, 0}},
        {Qt::Key_Return, {2, 1}}, {Qt::Key_Return, {3, 0}}, {Qt::Key_Return, {3, 1}}, {Qt::Key_Return, {3, 0}},
        {Qt::Key_Escape, {2, 1}}, {Qt::Key_Escape, {2, 0}}, {Qt::Key_Escape, {1, 1}},
    };
    int expectedPaints = 0;
    for (const auto& [key, phase] : presses) {
      QTest::keyClick(&form, static_cast<Qt::Key>(key));
      // Events are handled after every key, because Qt would otherwise merge several updates into
      // one paint and the exact count would fail.
      QCoreApplication::processEvents();
      ++expectedPaints;
      QCOMPARE(std::make_pair(s.QuestIndex, s.AnswerShown), phase);
      QCOMPARE(counter.paints, expectedPaints);
    }
  }

  void f11TogglesFullScreenAndKeepsTheDrill() {
    testing::AdditionWindow teacher(false);
    QVERIFY(teacher.shown);
    DrillState& s = teacher.state;
    TForm1& form = teacher.form;
    // A position in the middle of the deck, on an answer, so that a step or a restart caused by
    // F11 would show.
    s.QuestIndex = 2;
    s.AnswerShown = 1;
    QTest::keyClick(&form, Qt::Key_F11);
    // The change of window state may arrive later than the key, so the check is repeated until it
    // holds or times out.
    QTRY_VERIFY(form.isFullScreen());
    QVERIFY(form.menuBar()->isHidden());
    QCOMPARE(std::make_pair(s.QuestIndex, s.AnswerShown), std::make_pair(2, 1));
    QTest::keyClick(&form, Qt::Key_F11);
    QTRY_VERIFY(!form.isFullScreen());
    QVERIFY(!form.menuBar()->isHidden());
    QCOMPARE(std::make_pair(s.QuestIndex, s.AnswerShown), std::make_pair(2, 1));
  }

  // Clicks on the card step exactly like the keys, through every state of a three-card deck.
  void clicksStepLikeEnterAndEsc() {
    // Both phases of all three cards, and index 4, the place after the last. With two buttons
    // each, that makes sixteen cases.
    const std::pair<int, int> states[] = {{1, 0}, {1, 1}, {2, 0}, {2, 1}, {3, 0}, {3, 1}, {4, 0}, {4, 1}};
    for (const auto& [index, answer] : states) {
      for (const auto& [button, key] : {std::pair{Qt::LeftButton, Qt::Key_Return}, std::pair{Qt::RightButton, Qt::Key_Escape}}) {
        // Two windows with a state each start from the same position; one gets the key and the
        // other the click, and the two must end alike. The keys are thus the measure, and no table
        // of results is needed.
        DrillState byKey;
        DrillState byClick;
        testing::ScriptedRandom rnd;
        TForm1 keyed(byKey, rnd);
        TForm1 clicked(byClick, rnd);
        for (DrillState* s : {&byKey, &byClick}) {
          s->QuestNum = 3;
          StartRun(*s, kAddKind);
          s->QuestIndex = index;
          s->AnswerShown = answer;
        }
        clicked.show();
        // Only the clicked window has to be active, since a click on an inactive one is not taken
        // as a step.
        QVERIFY(QTest::qWaitForWindowActive(&clicked));
        QTest::keyClick(&clicked, Qt::Key_A);  // in use, so a click steps
        QTest::keyClick(&keyed, key);
        ClickCard(clicked, QPoint(100, 100), button);
        QCOMPARE(std::make_pair(byClick.QuestIndex, byClick.AnswerShown),
                 std::make_pair(byKey.QuestIndex, byKey.AnswerShown));
      }
    }
  }

  // How the window came to the front before the clicks on the card, and whether the first
  // click then steps. Another program's window is stood in for by a window of no relation.
  void onlyAClickOnAWindowInUseSteps_data() {
    QTest::addColumn<int>("route");
    // True when the first click at `here` after the preparation is expected to step. Two routes
    // change it in the test, as they use up the activating click themselves.
    QTest::addColumn<bool>("firstSteps");
    QTest::newRow("the window manager activates, then delivers the click") << int(Route::ActivatedThenClick) << false;
    QTest::newRow("the click comes while the window is still inactive") << int(Route::ClickWhileInactive) << false;
    QTest::newRow("the activating click lands at a new place") << int(Route::ClickAtNewPlace) << false;
    QTest::newRow("activated, then the pointer moved over the card") << int(Route::MovedOverCard) << true;
    QTest::newRow("activated, then a key") << int(Route::KeyFirst) << true;
    QTest::newRow("back from one of its own dialogs") << int(Route::BackFromOwnDialog) << true;
  }

  void onlyAClickOnAWindowInUseSteps() {
    QFETCH(int, route);
    QFETCH(bool, firstSteps);
    testing::AdditionWindow teacher(true);
    QVERIFY(teacher.shown);
    DrillState& s = teacher.state;
    TForm1& form = teacher.form;
    const QPoint here(200, 200);
    QTest::keyClick(&form, Qt::Key_A);  // the teacher has been using the window
    // The pointer is left where the later clicks land, so those clicks bring no movement that
    // could count as use of the window.
    MoveOverCard(form, here);

    // It has no parent and is unrelated to the form, so activating it takes the front away as
    // another program would.
    QWidget stranger;
    stranger.resize(100, 100);
    auto activate = [](QWidget& w) {
      w.activateWindow();
      return QTest::qWaitForWindowActive(&w);
    };
    // Coming back from its own dialog must not involve a foreign window, so the stranger stays
    // hidden on that route.
    if (static_cast<Route>(route) != Route::BackFromOwnDialog) {
      stranger.show();
      QVERIFY(activate(stranger));
    }
    switch (static_cast<Route>(route)) {
      case Route::ActivatedThenClick:
        QVERIFY(activate(form));
        break;
      // The click is delivered while the stranger is active and must not step; the activation
      // follows it by hand.
      case Route::ClickWhileInactive:
        ClickCard(form, here);
        QCOMPARE(s.AnswerShown, 0);
        QVERIFY(activate(form));
        firstSteps = true;  // that click brought the window to the front; the next one steps
        break;
      // The click falls at (400, 300), away from where the pointer was left. The distance alone
      // must not make it a step.
      case Route::ClickAtNewPlace:
        QVERIFY(activate(form));
        ClickCard(form, QPoint(400, 300));
        QCOMPARE(s.AnswerShown, 0);
        firstSteps = true;
        break;
      case Route::MovedOverCard:
        QVERIFY(activate(form));
        // Moving the pointer after the activation shows the window is in use, so the next click
        // steps.
        MoveOverCard(form, QPoint(150, 150));
        break;
      case Route::KeyFirst:
        QVERIFY(activate(form));
        // Shift steps nothing itself, yet it is enough to count as use.
        QTest::keyClick(&form, Qt::Key_Shift);
        break;
      case Route::BackFromOwnDialog: {
        SetupDialog& add = testing::DialogOf(form, kAddKind);
        add.show();
        QVERIFY(activate(add));
        // The dialog is hidden without OK, so no new run starts and the card stays as it was.
        add.hide();
        QVERIFY(activate(form));
        break;
      }
    }
    // Whatever the route did, the run still stands on the question of card 1 before the two
    // counted clicks.
    QCOMPARE(std::make_pair(s.QuestIndex, s.AnswerShown), std::make_pair(1, 0));
    ClickCard(form, here);
    QCOMPARE(s.AnswerShown, firstSteps ? 1 : 0);
    ClickCard(form, here);
    // If the first click stepped, the two clicks give (1, 1) and then (2, 0); if it was only the
    // activating one, they give (1, 0) and then (1, 1).
    QCOMPARE(std::make_pair(s.QuestIndex, s.AnswerShown), firstSteps ? std::make_pair(2, 0) : std::make_pair(1, 1));
  }

  // The click that closes an open menu only closes it.
  void aClickThatClosesAMenuDoesNotStep() {
    testing::AdditionWindow teacher(true);
    QVERIFY(teacher.shown);
    DrillState& s = teacher.state;
    TForm1& form = teacher.form;
    QTest::keyClick(&form, Qt::Key_A);
    // popup() returns at once, so the test can go on and click while the menu is open.
    form.FileMenu->popup(form.mapToGlobal(QPoint(20, 40)));
    QVERIFY(QTest::qWaitForWindowExposed(form.FileMenu));
    ClickCard(form, QPoint(400, 300));
    QTRY_VERIFY(!form.FileMenu->isVisible());
    QCOMPARE(std::make_pair(s.QuestIndex, s.AnswerShown), std::make_pair(1, 0));
    // With the menu gone, the same click at the same point steps, so the first one was held back
    // by the menu alone.
    ClickCard(form, QPoint(400, 300));
    QCOMPARE(std::make_pair(s.QuestIndex, s.AnswerShown), std::make_pair(1, 1));
  }

  void standardDialogsSpeakJapanese() {
    InstallJapaneseTranslations(*qApp);
    const QString basic = QCoreApplication::translate("QColorDialog", "&Basic colors");
    // Only a difference from the English source is asked for, as the exact words come from the
    // translation; the Cancel button's text is checked word for word.
    QVERIFY2(basic != QStringLiteral("&Basic colors"), qPrintable(basic));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("キャンセル"));
  }

  // Both Enter keys must give the same code, and Space must give neither the forward nor the back
  // code, or it would step the cards.
  void virtualKeys() {
    QCOMPARE(VirtualKeyOf(Qt::Key_Return), 13);
    QCOMPARE(VirtualKeyOf(Qt::Key_Enter), 13);
    QCOMPARE(VirtualKeyOf(Qt::Key_Escape), 27);
    QVERIFY(VirtualKeyOf(Qt::Key_Space) != 13 && VirtualKeyOf(Qt::Key_Space) != 27);
  }

  void exitEndsTheProgramWindow() {
    DrillState s;
    testing::ScriptedRandom rnd;
    TForm1 form(s, rnd);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Marks a drill as running, so leaving is tested in the middle of one; the window must be gone
    // as soon as the entry returns.
    s.CardKind = kAddKind;
    form.ExitMenu->trigger();
    QVERIFY(!form.isVisible());
  }

  void enterAndEscInADialogOverARunningDeck_data() {
    // The entry is the object name of a menu action. In each row the focus opens on a different
    // sort of control, and both keys must work from there.
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("kind");
    QTest::newRow("subtraction, focus in the count field") << "N2" << int(kSubKind);
    QTest::newRow("multiplication table, focus on OK") << "N7" << int(kTimesKind);
    QTest::newRow("three numbers, focus on a pattern") << "N4" << int(kThreeKind);
  }

  // Over an addition run on the question of card 3: Enter in the dialog starts its own run on the
  // question of card 1; Esc in it leaves the card and its phase as they were. The key is the
  // dialog's alone: the card behind does not step.
  void enterAndEscInADialogOverARunningDeck() {
    QFETCH(QString, entry);
    QFETCH(int, kind);
    DrillState s;
    testing::ScriptedRandom rnd;
    TForm1 form(s, rnd);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Ticks a row in the multiplication dialog beforehand; the other two cases do not use it.
    testing::DialogOf<TableDialog>(form, kTimesKind).rowBox(3)->setChecked(true);
    // Starts a new run of five additions and presses Return four times: (1, 1), (2, 0), (2, 1),
    // (3, 0). It is called again before the Esc half, because Enter has replaced the run by then.
    auto toCardThree = [&] {
      auto& add = testing::DialogOf<CalcDialog>(form, kAddKind);
      add.show();
      add.edtQuestNum->setText(QStringLiteral("5"));
      add.BitBtn1->click();
      for (int i = 0; i < 4; ++i) QTest::keyClick(&form, Qt::Key_Return);
      return std::make_tuple(s.CardKind, s.QuestIndex, s.AnswerShown);
    };
    QCOMPARE(toCardThree(), std::make_tuple(int(kAddKind), 3, 0));
    auto* action = form.findChild<QAction*>(entry);
    // The dialog is found by the form name registered for its kind, so the row needs no second
    // name.
    auto* dialog = qobject_cast<QDialog*>(form.findChild<QDialog*>(QString::fromUtf8(FormOfKind(kind)->name.data())));
    QVERIFY(action && dialog);

    QVERIFY2(PressInDialogFromMenu(action, dialog, Qt::Key_Return), "the dialog did not open with the focus in it");
    QVERIFY(!dialog->isVisible());
    QCOMPARE(std::make_tuple(s.CardKind, s.QuestIndex, s.AnswerShown), std::make_tuple(kind, 1, 0));

    QCOMPARE(toCardThree(), std::make_tuple(int(kAddKind), 3, 0));
    QVERIFY2(PressInDialogFromMenu(action, dialog, Qt::Key_Escape), "the dialog did not open with the focus in it");
    QVERIFY(!dialog->isVisible());
    // The addition is still the running kind, so Esc has neither started the dialog's drill nor
    // stepped the card back to (2, 1).
    QCOMPARE(std::make_tuple(s.CardKind, s.QuestIndex, s.AnswerShown), std::make_tuple(int(kAddKind), 3, 0));
  }

  void versionBox() {
    TOkDlg box(nullptr);
    QCOMPARE(box.size(), QSize(388, 290));
    QCOMPARE(box.windowTitle(), QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"));
    QCOMPARE(box.Image1->geometry(), QRect(8, 8, 370, 200));
    QCOMPARE(box.OKBtn->geometry(), QRect(151, 253, 94, 31));
    QVERIFY(box.OKBtn->isDefault());
    // The picture has the same 370 x 200 as the image control that shows it.
    const QImage picture = VersionPicture();
    QCOMPARE(picture.size(), QSize(370, 200));
    QVERIFY(picture.pixelColor(5, 5) != picture.pixelColor(185, 50));  // something is drawn on it
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // The key is sent to the box, not to the button, and closes it through the default button.
    QTest::keyClick(&box, Qt::Key_Return);
    QVERIFY(!box.isVisible());
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
