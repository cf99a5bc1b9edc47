// Every awkward count typed into the count field, with its exact outcome, in the addition,
// subtraction and three-number dialogs and in the clock dialog with each of its patterns.
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "support/fake_card_window.h"
#include "support/scripted_random.h"
#include "support/setup_dialogs.h"

using namespace numbario;

namespace {

// What OK does with a count: the cards of the deck and the field's text afterwards, or the
// conversion error (questNum 0) with its message and nothing changed.
struct Outcome {
  int questNum;
  const char* field;
};
constexpr Outcome kNoInteger{0, nullptr};

// The three count rules: the calculation dialogs clamp to 1..40 and write the clamp back; the
// clock's whole and half hours stop at 12 and write "12"; its other patterns clamp to 1..40 and
// write nothing back.
struct BadInput {
  const char* name;
  const char* typed;
  const char* held;  // what the field holds: it takes three characters at most
  Outcome calc;
  Outcome hours;
  Outcome minutes;
};

const BadInput kInputs[] = {
    {"empty", "", "", kNoInteger, kNoInteger, kNoInteger},
    {"a blank", " ", " ", kNoInteger, kNoInteger, kNoInteger},
    {"letters", "abc", "abc", kNoInteger, kNoInteger, kNoInteger},
    {"trailing blank", "7 ", "7 ", kNoInteger, kNoInteger, kNoInteger},
    {"plus alone", "+", "+", kNoInteger, kNoInteger, kNoInteger},
    {"minus alone", "-", "-", kNoInteger, kNoInteger, kNoInteger},
    {"two signs", "+-1", "+-1", kNoInteger, kNoInteger, kNoInteger},
    {"exponent", "1e2", "1e2", kNoInteger, kNoInteger, kNoInteger},
    {"0x1F, cut to 0x1 by the field", "0x1F", "0x1", kNoInteger, kNoInteger, kNoInteger},
    {"dollar hexadecimal", "$1F", "$1F", kNoInteger, kNoInteger, kNoInteger},
    {"full-width digits", "１２", "１２", {12, "１２"}, {12, "１２"}, {12, "１２"}},
    {"full-width 20", "２０", "２０", {20, "２０"}, {12, "12"}, {20, "２０"}},
    {"full-width 999", "９９９", "９９９", {40, "40"}, {12, "12"}, {40, "９９９"}},
    {"full-width minus", "－５", "－５", {1, "1"}, {1, "－５"}, {1, "－５"}},
    {"full-width digit and a letter", "２a", "２a", kNoInteger, kNoInteger, kNoInteger},
    {"ideographic space before a digit", "　７", "　７", kNoInteger, kNoInteger, kNoInteger},
    {"999", "999", "999", {40, "40"}, {12, "12"}, {40, "999"}},
    {"-99", "-99", "-99", {1, "1"}, {1, "-99"}, {1, "-99"}},
    {"leading blank", " 7", " 7", {7, " 7"}, {7, " 7"}, {7, " 7"}},
    {"plus sign", "+7", "+7", {7, "+7"}, {7, "+7"}, {7, "+7"}},
    {"zero", "0", "0", {1, "1"}, {1, "0"}, {1, "0"}},
    {"40", "40", "40", {40, "40"}, {12, "12"}, {40, "40"}},
    {"41", "41", "41", {40, "40"}, {12, "12"}, {40, "41"}},
};

// The dialogs under test: the calculation dialogs on a pattern without a cap of its own, so only
// the count rule decides; the clock on each of its five patterns.
struct DialogCase {
  const char* name;
  int dialog;  // 0 addition, 1 subtraction, 2 three numbers, 3 clock
  int pattern;
  Outcome BadInput::*outcome;
};
const DialogCase kDialogs[] = {
    {"addition", 0, 14, &BadInput::calc},
    {"subtraction", 1, 2, &BadInput::calc},
    {"three numbers", 2, 0, &BadInput::calc},
    {"clock 何時", 3, 0, &BadInput::hours},
    {"clock 何時半", 3, 1, &BadInput::hours},
    {"clock 10分単位", 3, 2, &BadInput::minutes},
    {"clock ５分単位", 3, 3, &BadInput::minutes},
    {"clock 全て", 3, 4, &BadInput::minutes},
};

struct Fixture {
  explicit Fixture(int which) {
    const DrillContext ctx{session, window};
    constexpr std::int32_t kKinds[] = {kAddKind, kSubKind, kThreeKind, kClockKind};
    dialog = testing::NewDialog(kKinds[which], ctx);
    field = dialog->findChild<QLineEdit*>(QStringLiteral("edtQuestNum"));
    patterns = dialog->findChild<RadioGroup*>(QStringLiteral("rgQuestOp"));
    // A run of another drill, part-way through, that a failed OK must leave alone.
    SetColorDefaults(state);
    state.CardKind = kTimesKind;
    state.QuestNum = 6;
    for (int i = 1; i <= 8; ++i) state.QuestList[i] = {i, 2 * i, 3 * i};
    state.QuestIndex = 4;
    state.AnswerShown = 1;
    state.QuestOp = 7;
  }

  DrillState state;
  testing::ScriptedRandom rnd{99u};
  CardSession session{state, rnd};
  testing::FakeCardWindow window;
  std::unique_ptr<SetupDialog> dialog;
  QLineEdit* field = nullptr;
  RadioGroup* patterns = nullptr;
};

// Types a text key by key, as a user does; characters beyond ASCII come as text with no key code.
void Type(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    const int key = c.unicode() < 0x80 ? c.toUpper().unicode() : int(Qt::Key_unknown);
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(key), QString(c), Qt::NoModifier);
  }
}

}  // namespace

class BadInputTest : public QObject {
  Q_OBJECT

 private slots:
  void countField_data() {
    QTest::addColumn<int>("dialog");
    QTest::addColumn<int>("pattern");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("held");
    QTest::addColumn<int>("questNum");
    QTest::addColumn<QString>("after");
    for (const DialogCase& d : kDialogs) {
      for (const BadInput& in : kInputs) {
        const Outcome& out = in.*(d.outcome);
        QTest::addRow("%s: %s", d.name, in.name)
            << d.dialog << d.pattern << QString::fromUtf8(in.typed) << QString::fromUtf8(in.held) << out.questNum
            << QString::fromUtf8(out.field ? out.field : in.held);
      }
    }
  }

  // Types the count, then OK.
  void countField() {
    QFETCH(int, dialog);
    QFETCH(int, pattern);
    QFETCH(QString, typed);
    QFETCH(QString, held);
    QFETCH(int, questNum);
    QFETCH(QString, after);
    Fixture f(dialog);
    const DrillState before = f.state;
    QStringList errors;
    f.dialog->setErrorBox([&errors](QWidget*, const QString& message) { errors << message; });
    f.dialog->show();
    f.patterns->button(pattern)->click();
    f.field->clear();
    Type(f.field, typed);
    QCOMPARE(f.field->text(), held);
    f.dialog->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();

    QVERIFY(!f.dialog->isVisible());
    QCOMPARE(f.field->text(), after);
    if (questNum == 0) {
      QCOMPARE(errors, QStringList{QStringLiteral("'%1' は整数ではありません.").arg(held)});
      QVERIFY(f.state.QuestList == before.QuestList);
      QCOMPARE(f.state.QuestNum, before.QuestNum);
      QCOMPARE(f.state.QuestOp, before.QuestOp);
      QCOMPARE(f.state.CardKind, before.CardKind);
      QCOMPARE(std::make_pair(f.state.QuestIndex, f.state.AnswerShown), std::make_pair(4, 1));
      QVERIFY(f.rnd.calls.empty());
      QCOMPARE(f.window.paints, 0);
    } else {
      QVERIFY(errors.isEmpty());
      QCOMPARE(f.state.QuestNum, questNum);
      QVERIFY(f.state.CardKind != kTimesKind);
      QCOMPARE(std::make_pair(f.state.QuestIndex, f.state.AnswerShown), std::make_pair(1, 0));
      QCOMPARE(f.window.paints, 1);
    }
  }

  // The real error box, found among the top-level widgets while it is open: what was typed shows
  // as typed, markup included, and OK dismisses it.
  void errorBoxShowsTheTextAsTyped() {
    Fixture f(0);
    f.dialog->show();
    f.field->clear();
    Type(f.field, QStringLiteral("<b>"));
    QString title, text;
    Qt::TextFormat format = Qt::AutoText;
    Qt::TextFormat labelFormat = Qt::AutoText;
    bool labelVisible = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box || !box->isVisible()) continue;
        watch.stop();
        title = box->windowTitle();
        text = box->text();
        format = box->textFormat();
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
          labelFormat = label->textFormat();
          labelVisible = label->isVisible() && label->text() == text;
        }
        box->button(QMessageBox::Ok)->click();
        return;
      }
    });
    watch.start(10);
    f.dialog->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();

    QCOMPARE(title, QStringLiteral("ナンバリオ"));
    QCOMPARE(text, QStringLiteral("'<b>' は整数ではありません."));
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(labelFormat, Qt::PlainText);
    QVERIFY(labelVisible);
    QVERIFY(!f.dialog->isVisible());
    QCOMPARE(f.state.CardKind, kTimesKind);
  }
};

QTEST_MAIN(BadInputTest)
#include "bad_input_test.moc"
