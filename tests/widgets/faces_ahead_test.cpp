// The main window draws the faces of Enter and Esc ahead: a key that finds one shows what drawing at
// the key shows, pixel for pixel and on the whole surface, and a changed input throws them away.
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include "app/Fmain.h"
#include "drills/deck.h"
#include "drills/drills.h"
#include "drills/lesson.h"
#include "support/scripted_random.h"

using namespace numbario;

namespace {

QImage Grabbed(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

struct Window {
  Window() : form(state, rnd) {
    form.show();
    shown = QTest::qWaitForWindowExposed(&form);
  }
  TPaintBox* box() { return form.PaintBox1; }
  // The paint asked for done, then every face there is to draw ahead.
  bool settle() {
    const bool painted = QTest::qWaitFor([this] { return !box()->paintPending(); });
    while (box()->drawAheadStep()) {
    }
    return painted;
  }
  // The card as the window's backing store holds it: what the last paints left on the screen.
  QImage onScreen() {
    const qreal ratio = box()->devicePixelRatioF();
    const QImage window = form.screen()->grabWindow(form.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QRect card(box()->mapTo(&form, QPoint(0, 0)) * ratio, box()->size() * ratio);
    return window.copy(card);
  }
  // The card as drawn at the key, with drawing ahead off (which lets go of the pictures).
  QImage drawnAtKey() {
    box()->setDrawAhead(false);
    const QImage atKey = Grabbed(box());
    box()->setDrawAhead(true);
    return atKey;
  }
  void start(std::int32_t kind, std::uint32_t seed) {
    DeckSpec deck;
    deck.kind = kind;
    deck.count = 2;
    deck.rows[2] = true;
    deck.seed = seed;
    form.StartDeck(deck);
  }
  DrillState state;
  testing::ScriptedRandom rnd;
  TForm1 form;
  bool shown = false;
};

// Through every face of a two-card deck and back: question, answer, the next card, おわり, and Esc.
constexpr const char* kWalk[] = {"Enter", "Enter", "Enter", "Enter", "Enter", "Escape", "Escape",
                                 "Escape", "Escape", "Escape", "Enter", "Escape", "Enter"};

}  // namespace

class FacesAheadTest : public QObject {
  Q_OBJECT

 private slots:
  // Each drill as a plain deck and as a lesson whose cards show question and answer together.
  void everyFaceDrawnAheadIsTheFaceDrawnAtItsKey_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("lesson");
    for (const DrillRow& drill : Drills()) {
      QTest::addRow("drill %d", drill.kind) << static_cast<int>(drill.kind) << false;
      QTest::addRow("drill %d in a lesson", drill.kind) << static_cast<int>(drill.kind) << true;
    }
  }
  void everyFaceDrawnAheadIsTheFaceDrawnAtItsKey() {
    QFETCH(int, kind);
    QFETCH(bool, lesson);
    Window w;
    QVERIFY(w.shown);
    if (lesson) {
      LessonSettings settings;
      settings.rounds = {RoundWay::QuestionThenAnswer, RoundWay::QuestionWithAnswer, RoundWay::Skip};
      settings.timing = true;
      w.form.session().SetLesson(settings);
    }
    w.start(kind, 7u);
    for (const char* key : kWalk) {
      QVERIFY(w.settle());
      const int before = w.box()->aheadShown();
      const bool changes = !(w.form.session().FaceAfter({key}) == w.form.session().Face());
      w.form.FormKeyDown({key});
      QVERIFY(w.settle());
      QCOMPARE(w.box()->aheadShown(), before + (changes ? 1 : 0));
      const QImage ahead = Grabbed(w.box());
      QVERIFY2(ahead == w.drawnAtKey(), key);
    }
  }

  // After a key that found its face, the backing store holds the face on the whole card, though
  // only the changed rectangle was painted: no pixel of the face before is left.
  void theCardOnScreenIsTheWholeFaceAfterAPartialRepaint_data() {
    QTest::addColumn<int>("kind");
    for (const int kind : {kAddKind, kNumbersKind, kClockKind, kTimesKind}) QTest::addRow("drill %d", kind) << kind;
  }
  void theCardOnScreenIsTheWholeFaceAfterAPartialRepaint() {
    QFETCH(int, kind);
    Window w;
    QVERIFY(w.shown);
    w.start(kind, 7u);
    for (const char* key : kWalk) {
      QVERIFY(w.settle());
      const int before = w.box()->aheadShown();
      w.form.FormKeyDown({key});
      QVERIFY(w.settle());
      if (w.box()->aheadShown() == before) continue;
      QVERIFY2(w.onScreen() == w.drawnAtKey(), key);
    }
  }

  // Faces ready for Enter and Esc, then an input of the face changes, then a key: the card shows
  // the new state, and Esc back shows it too.
  void aChangedInputThrowsTheFacesDrawnAheadAway_data() {
    QTest::addColumn<int>("change");
    QTest::newRow("a background colour chosen") << 0;
    QTest::newRow("a text colour chosen") << 1;
    QTest::newRow("the window resized") << 2;
    QTest::newRow("a new deck of the same drill") << 3;
    QTest::newRow("a lesson setting changed") << 4;
  }
  void aChangedInputThrowsTheFacesDrawnAheadAway() {
    QFETCH(int, change);
    Window w;
    QVERIFY(w.shown);
    w.start(kAddKind, 7u);
    w.form.FormKeyDown({"Enter"});
    w.form.FormKeyDown({"Enter"});  // card 2's question: Enter and Esc both show an answer
    QVERIFY(w.settle());
    const TColor background = RGBColor(0x20, 0x40, 0x80);
    switch (change) {
      case 0: w.state.BColor = background; break;
      case 1: w.state.MColor = RGBColor(0xFF, 0x00, 0xFF); break;
      case 2: w.form.resize(w.form.width() + 37, w.form.height() + 21); break;
      case 3:
        w.start(kAddKind, 8u);
        w.form.FormKeyDown({"Enter"});
        break;
      case 4: {
        LessonSettings settings;
        settings.rounds = {RoundWay::QuestionWithAnswer, RoundWay::Skip, RoundWay::Skip};
        w.form.session().SetLesson(settings);
        w.form.ReplayDeck();
        break;
      }
    }
    for (const char* key : {"Enter", "Escape"}) {
      w.form.FormKeyDown({key});
      QVERIFY(w.settle());
      const QImage shown = w.onScreen();
      QCOMPARE(shown.size(), w.box()->size() * w.box()->devicePixelRatioF());
      QVERIFY2(shown == w.drawnAtKey(), key);
      if (change == 0) QCOMPARE(shown.pixel(1, 1), qRgb(0x20, 0x40, 0x80));
      QVERIFY(w.settle());
    }
  }

  // The window moved to a screen of another pixel ratio: the faces drawn at the old ratio are not
  // shown, and the next ones are drawn at the new ratio. (The card is read as the widget paints it:
  // the offscreen platform's backing store keeps its old ratio when the window changes screens.)
  void aNewPixelRatioThrowsTheFacesDrawnAheadAway() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    QVERIFY(screens.size() == 2 && screens[0]->devicePixelRatio() != screens[1]->devicePixelRatio());
    Window w;
    QVERIFY(w.shown);
    w.start(kClockKind, 7u);
    QVERIFY(w.settle());
    for (QScreen* screen : {screens[1], screens[0]}) {
      w.form.windowHandle()->setScreen(screen);
      QTRY_COMPARE(w.box()->devicePixelRatioF(), screen->devicePixelRatio());
      const int before = w.box()->aheadShown();
      for (const char* key : {"Enter", "Escape", "Enter"}) {
        w.form.FormKeyDown({key});
        QVERIFY(w.settle());
        const QImage shown = Grabbed(w.box());
        QCOMPARE(shown.size(), w.box()->size() * screen->devicePixelRatio());
        QVERIFY2(shown == w.drawnAtKey(), key);
        QVERIFY(w.settle());
      }
      QCOMPARE(w.box()->aheadShown(), before + 2);  // the first key found only faces of the old ratio
    }
  }

  // A paint of the card from its picture keeps inside the paint's region and clip: a widget over
  // part of the card stays on the screen through keys that find their faces.
  void aWidgetOverTheCardStaysOnTopThroughKeysThatFindTheirFaces() {
    Window w;
    QVERIFY(w.shown);
    auto* over = new QWidget(&w.form);
    over->setAutoFillBackground(true);
    QPalette red = over->palette();
    red.setColor(QPalette::Window, QColor(255, 0, 0));
    over->setPalette(red);
    over->setGeometry(QRect(w.box()->mapTo(&w.form, QPoint(300, 150)), QSize(120, 160)));
    over->show();
    w.start(kAddKind, 7u);
    const QRect onCard(QPoint(300, 150), QSize(120, 160));
    for (const char* key : {"Enter", "Enter", "Escape", "Enter"}) {
      QVERIFY(w.settle());
      const int before = w.box()->aheadShown();
      w.form.FormKeyDown({key});
      QVERIFY(w.settle());
      QCOMPARE(w.box()->aheadShown(), before + 1);
      QImage shown = w.onScreen();
      for (int y = onCard.top(); y <= onCard.bottom(); ++y) {
        for (int x = onCard.left(); x <= onCard.right(); ++x) QCOMPARE(shown.pixel(x, y), qRgb(255, 0, 0));
      }
      QImage atKey = w.drawnAtKey();
      QPainter(&shown).fillRect(onCard, Qt::black);
      QPainter(&atKey).fillRect(onCard, Qt::black);
      QVERIFY2(shown == atKey, key);
    }
  }

  void drawingAheadOffDrawsEveryFaceAtItsKey() {
    Window w;
    QVERIFY(w.shown);
    w.box()->setDrawAhead(false);
    w.start(kClockKind, 7u);
    QVERIFY(!w.box()->drawAheadStep());
    w.form.FormKeyDown({"Enter"});
    QVERIFY(w.settle());
    QCOMPARE(w.box()->aheadShown(), 0);
  }
};

// Two screens of pixel ratios 1 and 2, so that a window can move between them.
int main(int argc, char** argv) {
  QTemporaryDir dir;
  const QString config = dir.filePath(QStringLiteral("screens.json"));
  QFile file(config);
  if (!file.open(QIODevice::WriteOnly)) return 2;
  file.write(R"({"screens": [
    {"name": "one", "x": 0, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
    {"name": "two", "x": 1920, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 2}
  ]})");
  file.close();
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
  QApplication app(argc, argv);
  FacesAheadTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "faces_ahead_test.moc"
