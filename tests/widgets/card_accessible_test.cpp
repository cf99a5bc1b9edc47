// The card surface through QAccessible: its name follows the card, and every step tells a screen reader.
// Qt hands events on only while a screen reader listens, which needs a bus; here they are recorded
// where the card surface sends them.
#include <QAccessible>
#include <QtTest>
#include <vector>

#include "app/Fmain.h"
#include "app/card_accessible.h"
#include "support/scripted_random.h"

using namespace numbario;

namespace {

struct Heard {
  QObject* object;
  QAccessibleInterface* element;
  QAccessible::Event type;
  QString name;  // the name of the event's element when the event was sent
};
std::vector<Heard> heard;

void Record(QAccessibleEvent* event) {
  QAccessibleInterface* element = event->accessibleInterface();
  heard.push_back({event->object(), element, event->type(), element ? element->text(QAccessible::Name) : QString()});
}

// The focus events on the card surface's faces.
std::vector<Heard> FacesFocused(QAccessibleInterface* card) {
  std::vector<Heard> out;
  for (const Heard& h : heard) {
    if (h.type == QAccessible::Focus && h.element && card->indexOfChild(h.element) >= 0) out.push_back(h);
  }
  return out;
}

// The names the object had at its events of that type.
QStringList Names(QObject* object, QAccessible::Event type) {
  QStringList names;
  for (const Heard& h : heard) {
    if (h.object == object && h.type == type) names << h.name;
  }
  return names;
}

// A screen reader coming to the face from outside the card says the surface, the face's parent, as
// well, unless the surface only wraps it: the face is its one child and has its name.
bool IsWrapperOf(QAccessibleInterface* card, QAccessibleInterface* face) {
  return card->childCount() == 1 && card->child(0) == face && card->indexOfChild(face) == 0 &&
         face->parent() == card && face->text(QAccessible::Name) == card->text(QAccessible::Name);
}

}  // namespace

class CardAccessibleTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    SetCardEventSink(Record);
  }

  void nameFollowsEveryStepAndEachStepIsAnnounced() {
    DrillState s;
    testing::ScriptedRandom rnd;
    TForm1 form(s, rnd);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QAccessibleInterface* card = QAccessible::queryAccessibleInterface(form.PaintBox1);
    QVERIFY(card);
    QCOMPARE(card->role(), QAccessible::Graphic);
    QCOMPARE(card->text(QAccessible::Name), QStringLiteral("カード"));
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form);
    QVERIFY2(window->indexOfChild(card) >= 0, "the card surface is not in the window's tree");

    // A deck of two additions, dealt as a dialog's OK deals it.
    s.QuestList[1] = {8, 5, 0};
    s.QuestList[2] = {3, 4, 0};
    s.QuestNum = 2;
    StartRun(s, kAddKind);
    heard.clear();
    form.PaintBox1Paint();
    QCOMPARE(card->text(QAccessible::Name), QStringLiteral("8 たす 5"));
    QCOMPARE(Names(form.PaintBox1, QAccessible::NameChanged), QStringList{QStringLiteral("8 たす 5")});

    struct Step {
      const char* name;
      Qt::Key key;
      const char* says;
    };
    const Step steps[] = {
        {"Enter shows the answer", Qt::Key_Return, "13"},
        {"Enter again the next question", Qt::Key_Return, "3 たす 4"},
        {"Esc steps back to the answer", Qt::Key_Escape, "13"},
        {"Enter to the next question", Qt::Key_Return, "3 たす 4"},
        {"its answer", Qt::Key_Return, "7"},
        {"the end card", Qt::Key_Return, "おわり"},
        {"past the end stays on it", Qt::Key_Return, "おわり"},
    };
    for (const Step& step : steps) {
      heard.clear();
      QTest::keyClick(&form, step.key);
      QCOMPARE(card->text(QAccessible::Name), QString::fromUtf8(step.says));
      QVERIFY2(Names(form.PaintBox1, QAccessible::NameChanged) == QStringList{QString::fromUtf8(step.says)}, step.name);
    }
  }

  void theWindowTakingTheKeysPutsTheReaderOnTheCard() {
    DrillState s;
    testing::ScriptedRandom rnd;
    TForm1 form(s, rnd);
    heard.clear();
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QAccessibleInterface* card = QAccessible::queryAccessibleInterface(form.PaintBox1);
    QTRY_COMPARE(FacesFocused(card).size(), std::size_t{1});
    QVERIFY(card->state().focused);
    QVERIFY(FacesFocused(card)[0].element->state().focused);
    QCOMPARE(FacesFocused(card)[0].name, QStringLiteral("カード"));
    QVERIFY(IsWrapperOf(card, FacesFocused(card)[0].element));

    // The focus coming back from a menu puts the reader on the card again; the menu bar handing it
    // back as its menu opens does not, since the reader is then on the menu.
    const std::pair<Qt::FocusReason, std::size_t> returns[] = {{Qt::MenuBarFocusReason, 0}, {Qt::PopupFocusReason, 1}};
    for (const auto& [reason, faces] : returns) {
      heard.clear();
      QFocusEvent in(QEvent::FocusIn, reason);
      QApplication::sendEvent(&form, &in);
      QCoreApplication::processEvents();
      QCOMPARE(FacesFocused(card).size(), faces);
    }
  }

  // A screen reader speaks an object as the focus comes to it, and takes two alike for one: each step
  // moves the focus to the other face, named by the card, while the face it left says nothing and is
  // no longer the surface's child.
  void eachStepFocusesTheOtherFaceNamedByTheCard() {
    DrillState s;
    testing::ScriptedRandom rnd;
    TForm1 form(s, rnd);
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QAccessibleInterface* card = QAccessible::queryAccessibleInterface(form.PaintBox1);
    QTRY_COMPARE(FacesFocused(card).size(), std::size_t{1});
    s.QuestList[1] = {8, 5, 0};
    s.QuestNum = 1;
    StartRun(s, kAddKind);
    form.PaintBox1Paint();
    QAccessibleInterface* before = FacesFocused(card).back().element;
    // A key that leaves the card as it was moves nothing: the reader would say the card again.
    const struct {
      Qt::Key key;
      const char* says;
      bool moves;
    } steps[] = {{Qt::Key_Return, "13", true},        {Qt::Key_Shift, "13", false},
                 {Qt::Key_Return, "おわり", true},    {Qt::Key_Return, "おわり", false},
                 {Qt::Key_Escape, "おわり", false},   {Qt::Key_Escape, "13", true},
                 {Qt::Key_Escape, "8 たす 5", true},  {Qt::Key_Escape, "8 たす 5", false}};
    for (const auto& [key, says, moves] : steps) {
      heard.clear();
      QTest::keyClick(&form, key);
      const std::vector<Heard> focused = FacesFocused(card);
      QCOMPARE(card->text(QAccessible::Name), QString::fromUtf8(says));
      if (!moves) {
        QVERIFY2(focused.empty(), says);
        continue;
      }
      QCOMPARE(focused.size(), std::size_t{1});
      QCOMPARE(focused[0].name, QString::fromUtf8(says));
      QVERIFY2(focused[0].element != before, says);
      QCOMPARE(before->text(QAccessible::Name), QString());
      QVERIFY(focused[0].element->state().focused && !before->state().focused);
      QVERIFY2(IsWrapperOf(card, focused[0].element), says);
      before = focused[0].element;
    }
  }
};

QTEST_MAIN(CardAccessibleTest)
#include "card_accessible_test.moc"
