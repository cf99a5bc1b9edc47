// The behaviour all setup dialogs share, on a small dialog built from the shared parts.
#include <QtTest>

#include "dialogs/setup_dialog.h"
#include "support/fake_card_window.h"
#include "support/scripted_random.h"

using namespace numbario;

namespace {

constexpr int kUncappedAddition = 11;  // "40+7のようなたし算"

// A dialog with the common colour rows and a count field; OK is the addition drill's with a pattern
// that has no cap of its own, so only the count rule shapes the deck.
class CountDialog : public SetupDialog {
 public:
  CountDialog(DrillContext ctx) : SetupDialog(ctx, nullptr, QStringLiteral("テスト"), QSize(300, 300), 15) {
    addColorGroup(QRect(8, 16, 129, 233), QuestionAnswerScreenRows());
    field = addCountField(QRect(17, 262, 51, 17), QRect(72, 260, 25, 23), QRect(101, 262, 70, 17),
                          QStringLiteral("（40問中）"))
                .edtQuestNum;
    addOkCancel(QRect(100, 270, 90, 25), QRect(200, 270, 90, 25));
  }
  QLineEdit* field;
  int built = 0;

 protected:
  void BitBtn1Click() override {
    DialogChoices choices;
    choices.count = field->text().toStdString();
    choices.pattern = kUncappedAddition;
    if (runOk(kAddKind, choices, field)) ++built;
  }
};

struct Fixture {
  Fixture() : dialog(DrillContext{state, rnd, window}) {
    SetColorDefaults(state);
    state.CardKind = kSubKind;
    state.QuestNum = 7;
    state.QuestIndex = 3;
    state.AnswerShown = 1;
    state.QuestOp = 5;
  }
  DrillState state;
  testing::ScriptedRandom rnd;
  testing::FakeCardWindow window;
  CountDialog dialog;
};

}  // namespace

class SetupDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() {
    SetupDialog::setColorChooser({});
    SetupDialog::setErrorBox({});
  }

  void countClampAndWriteBack_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("questNum");
    QTest::addColumn<QString>("after");
    QTest::newRow("zero gives one") << "0" << 1 << "1";
    QTest::newRow("negative gives one") << "-5" << 1 << "1";
    QTest::newRow("above forty") << "41" << 40 << "40";
    QTest::newRow("far above forty") << "999" << 40 << "40";
    QTest::newRow("forty stays") << "40" << 40 << "40";
    QTest::newRow("leading blank") << " 7" << 7 << " 7";
    QTest::newRow("plus sign") << "+7" << 7 << "+7";
  }

  void countClampAndWriteBack() {
    QFETCH(QString, text);
    QFETCH(int, questNum);
    QFETCH(QString, after);
    Fixture f;
    f.dialog.show();
    f.dialog.field->setText(text);
    f.dialog.BitBtn1->click();
    QCOMPARE(f.state.QuestNum, questNum);
    QCOMPARE(f.dialog.field->text(), after);
    QCOMPARE(f.state.CardKind, static_cast<int>(kAddKind));
    QCOMPARE(std::make_pair(f.state.QuestIndex, f.state.AnswerShown), std::make_pair(1, 0));
    QVERIFY(!f.dialog.isVisible());
    QCOMPARE(f.window.paints, 1);
  }

  void notAnIntegerShowsTheErrorAndChangesNothing_data() {
    QTest::addColumn<QString>("text");
    for (const char* t : {"", " ", "abc", "7 ", "+", "-", "+-1", "1e2", "0x1", "$1F", "１２"}) {
      QTest::newRow(t[0] ? t : "empty") << QString::fromUtf8(t);
    }
  }

  void notAnIntegerShowsTheErrorAndChangesNothing() {
    QFETCH(QString, text);
    Fixture f;
    QStringList shown;
    SetupDialog::setErrorBox([&](QWidget*, const QString& message) { shown << message; });
    f.dialog.show();
    f.dialog.field->setText(text);
    f.dialog.BitBtn1->click();
    QCOMPARE(shown, QStringList{QStringLiteral("'%1' は整数ではありません.").arg(text)});
    QCOMPARE(f.dialog.built, 0);
    QCOMPARE(f.state.QuestNum, 7);
    QCOMPARE(f.state.CardKind, static_cast<int>(kSubKind));
    QCOMPARE(std::make_pair(f.state.QuestIndex, f.state.AnswerShown), std::make_pair(3, 1));
    QCOMPARE(f.state.QuestOp, 5);
    QCOMPARE(f.dialog.field->text(), text);
    QVERIFY(!f.dialog.isVisible());  // the dialog closes once the box is dismissed
  }

  void colourChooserOpensOnTheLastAcceptedColour() {
    Fixture f;
    QList<TColor> opened;
    QList<std::optional<TColor>> answers{0x00112233u, std::nullopt, 0x00445566u};
    SetupDialog::setColorChooser([&](QWidget*, TColor initial) {
      opened << initial;
      return answers.takeFirst();
    });
    f.dialog.show();
    auto* m = f.dialog.findChild<QPushButton*>("btnMColor");
    auto* b = f.dialog.findChild<QPushButton*>("btnBColor");
    auto* mSwatch = f.dialog.findChild<ColorSwatch*>("clMojiShape");
    m->click();                                   // accepted
    b->click();                                   // cancelled: nothing changes
    QCOMPARE(f.state.BColor, clBlack);
    b->click();                                   // accepted
    QCOMPARE(opened, (QList<TColor>{clBlack, 0x00112233u, 0x00112233u}));
    QCOMPARE(f.state.MColor, 0x00112233u);
    QCOMPARE(mSwatch->brushColor(), 0x00112233u);
    QCOMPARE(f.state.BColor, 0x00445566u);
    QCOMPARE(f.window.paints, 0);  // the card shows the colour on its next drawing
  }

  void swatchesFollowColoursChosenElsewhere() {
    Fixture f;
    f.state.KColor = 0x00ABCDEF;
    f.dialog.show();
    QCOMPARE(f.dialog.findChild<ColorSwatch*>("clKMShape")->brushColor(), 0x00ABCDEFu);
    f.dialog.hide();
    f.state.BColor = 0x00010203;
    f.dialog.show();
    QCOMPARE(f.dialog.findChild<ColorSwatch*>("clBackShape")->brushColor(), 0x00010203u);
  }

  void cancelAndEscapeRedrawAndKeepTheRun() {
    Fixture f;
    f.dialog.show();
    f.dialog.field->setText("3");
    f.dialog.BitBtn2->click();
    QVERIFY(!f.dialog.isVisible());
    QCOMPARE(f.window.paints, 1);
    f.dialog.show();
    QTest::keyClick(&f.dialog, Qt::Key_Escape);
    QVERIFY(!f.dialog.isVisible());
    QCOMPARE(f.window.paints, 2);
    QCOMPARE(f.state.QuestNum, 7);
    QCOMPARE(std::make_pair(f.state.QuestIndex, f.state.AnswerShown), std::make_pair(3, 1));
    QCOMPARE(f.dialog.field->text(), QStringLiteral("3"));  // kept for the next opening
  }

  void enterClicksOk() {
    Fixture f;
    f.dialog.show();
    f.dialog.field->setFocus();
    QTest::keyClick(f.dialog.field, Qt::Key_Return);
    QCOMPARE(f.dialog.built, 1);
    QCOMPARE(f.state.QuestNum, 10);
  }
};

QTEST_MAIN(SetupDialogTest)
#include "setup_dialog_test.moc"
