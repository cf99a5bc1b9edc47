// 「みんなの端末で」 on the desktop: the running deck's code over the whole window, as described, and
// closed by Esc or 「とじる」 with the card behind it untouched.
#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>
#include <memory>
#include <tuple>

#include "app/Fmain.h"
#include "app/share_screen_widget.h"
#include "dialogs/calc_dialog.h"
#include "forms/share_screen.h"
#include "support/scripted_random.h"
#include "support/setup_dialogs.h"

using namespace numbario;

namespace {

QString ToQ(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

class ShareScreenTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    form = std::make_unique<TForm1>(state, rnd);
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
  }
  void cleanup() { form.reset(); }

  void theEntryWaitsForADeck() {
    QVERIFY(!entry()->isEnabled());
    entry()->trigger();
    QVERIFY(form->frmShare->isHidden());
    dealAndAnswer();
    QVERIFY(entry()->isEnabled());
  }

  // The parts a window without a web address shows, in the description's order, with their captions;
  // the code is the running deck's; the screen covers the window and its first focus is 「とじる」.
  void showsTheDescribedPartsAndTheCode() {
    dealAndAnswer();
    entry()->trigger();
    TShareScreen& screen = *form->frmShare;
    QVERIFY(screen.isVisible());
    QCOMPARE(screen.geometry(), form->rect());
    QStringList wanted, shown;
    for (const SharePart& part : ShareScreen().parts) {
      if (part.when != ShareWhen::WebAddress) wanted << ToQ(part.name);
      QWidget* made = screen.findChild<QWidget*>(ToQ(part.name));
      QCOMPARE(made != nullptr, part.when != ShareWhen::WebAddress);
      if (!made || part.caption.empty()) continue;
      const auto* label = qobject_cast<QLabel*>(made);
      const auto* button = qobject_cast<QPushButton*>(made);
      QCOMPARE(label ? label->text() : button->text(), ToQ(part.caption));
    }
    for (int i = 0; i < screen.layout()->count(); ++i) {
      if (QWidget* made = screen.layout()->itemAt(i)->widget()) shown << made->objectName();
    }
    QCOMPARE(shown, wanted);
    QCOMPARE(screen.findChild<QLabel*>(QStringLiteral("txtCode"))->text(), QString::fromStdString(form->DeckCodeText()));
    QVERIFY(!form->DeckCodeText().empty());
    QCOMPARE(QApplication::focusWidget()->objectName(), ToQ(ShareScreen().firstFocus));
    QVERIFY(!form->menuBar()->isEnabled());
  }

  // Each way of closing, after keys and a click that must not reach the card.
  void escAndCloseLeaveTheCardAlone_data() {
    QTest::addColumn<int>("how");
    QTest::newRow("Esc") << 0;
    QTest::newRow("click on とじる") << 1;
    QTest::newRow("Enter on とじる") << 2;
  }
  void escAndCloseLeaveTheCardAlone() {
    QFETCH(int, how);
    dealAndAnswer();
    const auto before = std::make_tuple(state.QuestIndex, state.AnswerShown);
    entry()->trigger();
    TShareScreen& screen = *form->frmShare;
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_A, Qt::Key_F11}) QTest::keyClick(QApplication::focusWidget(), key);
    // A click beside the parts, then Enter and Space: the screen keeps them from the window under it.
    QTest::mouseClick(&screen, Qt::LeftButton, {}, QPoint(5, screen.height() - 5));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(screen.isVisible());
    QCOMPARE(std::make_tuple(state.QuestIndex, state.AnswerShown), before);
    auto* close = screen.findChild<QPushButton*>(QStringLiteral("btnClose"));
    if (how == 0) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    if (how == 1) QTest::mouseClick(close, Qt::LeftButton);
    if (how == 2) QTest::keyClick(close, Qt::Key_Return);
    QVERIFY(screen.isHidden());
    QCOMPARE(std::make_tuple(state.QuestIndex, state.AnswerShown), before);
    QVERIFY(form->menuBar()->isEnabled());
    // The card has the keys again.
    QTest::keyClick(form.get(), Qt::Key_Return);
    QCOMPARE(state.QuestIndex, std::get<0>(before) + 1);
  }

 private:
  QAction* entry() const { return form->findChild<QAction*>(QStringLiteral("ShareMenu")); }
  // A deck of addition cards, its first card's answer shown.
  void dealAndAnswer() {
    testing::DialogOf<CalcDialog>(*form, kAddKind).BitBtn1->click();
    QTest::keyClick(form.get(), Qt::Key_Return);
    QCOMPARE(std::make_tuple(state.QuestIndex, state.AnswerShown), std::make_tuple(1, 1));
  }

  DrillState state;
  testing::ScriptedRandom rnd;
  std::unique_ptr<TForm1> form;
};

QTEST_MAIN(ShareScreenTest)
#include "share_screen_test.moc"
