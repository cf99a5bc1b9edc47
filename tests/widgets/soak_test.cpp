// Soak: the real main window runs every drill from its dialog through a long stream of key presses
// with auto-repeat bursts, clicks and resizes down to nothing and up to 8000 x 8000 pixels.
#include <QCheckBox>
#include <QKeyEvent>
#include <QMenuBar>
#include <QtTest>
#include <optional>
#include <span>
#include <random>

#include "app/Fmain.h"
#include "drills/drills.h"
#include "support/setup_dialogs.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NUMBARIO_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define NUMBARIO_ASAN 1
#endif
#ifdef NUMBARIO_ASAN
#include <sanitizer/allocator_interface.h>
#else
#include <malloc.h>
#endif

using namespace numbario;

namespace {

constexpr int kKeyPresses = 100'000;
constexpr int kResizes = 1'000;
constexpr int kCycles = 10;  // each starts every drill from its dialog
constexpr int kClockDrill = kClockKind - 1;

// Bytes the program holds on the heap right now.
std::size_t HeapInUse() {
#ifdef NUMBARIO_ASAN
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
#endif
}

// Everything Qt reports at warning level or above, but for the offscreen test platform saying that
// it cannot hand a window's size limits to a window system (it has none) whenever they change.
QStringList g_qtWarnings;
QtMessageHandler g_previousHandler = nullptr;

void RecordWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message == QLatin1String("This plugin does not support propagateSizeHints()")) return;
  if (type != QtDebugMsg && type != QtInfoMsg) g_qtWarnings << message;
  if (g_previousHandler) g_previousHandler(type, context, message);
}

// Count texts: integers first, then texts that are none.
const char* const kCounts[] = {"10", "1", "40", "41", "999", "0", "-5", " 7", "+7", "3", "12", "25", "２０",
                               "abc", "", "7 ", "$1F", "２a"};
constexpr int kIntegerCounts = 13;

// Keys of the stream with their weights: mostly Enter and Esc, then keys that only redraw.
struct WeightedKey {
  int key;
  int weight;
};
constexpr WeightedKey kKeys[] = {
    {Qt::Key_Return, 40}, {Qt::Key_Enter, 4},   {Qt::Key_Escape, 30},    {Qt::Key_Space, 3},
    {Qt::Key_A, 3},       {Qt::Key_5, 2},       {Qt::Key_Left, 2},       {Qt::Key_Down, 2},
    {Qt::Key_Shift, 2},   {Qt::Key_Control, 2}, {Qt::Key_Tab, 2},        {Qt::Key_F1, 1},
    {Qt::Key_F11, 1},     {Qt::Key_Backspace, 2}, {Qt::Key_unknown, 1},
};

// Card surfaces that must work; the rest are drawn at random.
constexpr QSize kSpecialSizes[] = {{0, 0}, {1, 1}, {3, 3}, {8000, 8000}, {775, 514}, {1, 8000}, {8000, 1}};
// Surfaces above this many pixels are left again after one burst, as painting one is slow.
constexpr qint64 kLargeSurface = 4'000'000;

class Soak {
 public:
  explicit Soak(TForm1& form) : form_(form), random_(20240601u) {}

  int keyPresses = 0;
  int resizes = 0;
  std::int64_t clockMs = 0;  // the lessons' scripted clock
  int runsStarted = 0;
  int errorsShown = 0;
  QString violation;  // the first broken invariant

  // Starts drill 0..7 from its dialog; a Cancel with a colour chosen now and then, and a count
  // that is no integer is typed again, as a user would after the error box.
  void startDrill(int drill) {
    if (pick(4) == 0) {
      QDialog* d = configure(drill, false);
      chooseColour(d);
      d->findChild<QPushButton*>(QStringLiteral("BitBtn2"))->click();
      check("after Cancel");
    }
    for (bool integerCount = false;; integerCount = true) {
      QDialog* d = configure(drill, integerCount);
      const int errorsBefore = errorsShown;
      d->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
      check("after OK");
      if (errorsShown == errorsBefore) break;
    }
    ++runsStarted;
    if (form_.state().CardKind != drill + 1 && violation.isEmpty()) {
      violation = QStringLiteral("drill %1 did not start").arg(drill + 1);
    }
  }

  // The key presses and resizes of one run, the resizes spread over the presses; the sizes drawn at
  // random, or taken in turn from `only`.
  void drive(int keys, int sizes, std::span<const QSize> only = {}) {
    const int spacing = sizes > 0 ? keys / sizes : keys + 1;
    int resized = 0;
    int nextResize = 0;
    for (int done = 0; done < keys && violation.isEmpty();) {
      if (resized < sizes && done >= nextResize) {
        const QSize size = only.empty() ? nextSize() : only[static_cast<std::size_t>(resized) % only.size()];
        resizeSurface(size);
        ++resized;
        nextResize = qint64{size.width()} * size.height() > kLargeSurface ? done + 1 : done + spacing;
      }
      if (pick(50) == 0) {
        QTest::mouseClick(form_.PaintBox1, pick(2) ? Qt::LeftButton : Qt::RightButton);
        check("after a click");
      }
      // One press in ten starts an auto-repeat burst: the key held down, then let go.
      const int key = nextKey();
      const int burst = std::min(pick(10) == 0 ? 2 + pick(40) : 1, keys - done);
      for (int i = 0; i < burst; ++i) press(key, i > 0);
      release(key);
      done += burst;
      QCoreApplication::processEvents();  // the paint the burst asked for
    }
    for (; resized < sizes; ++resized) resizeSurface(only.empty() ? nextSize() : only.front());
  }

  // Sizes the window so that the card surface gets `surface`.
  void resizeSurface(QSize surface) {
    form_.resize(surface.width(), surface.height() + form_.menuBar()->height());
    ++resizes;
    QCoreApplication::processEvents();
    check("after a resize");
  }

  // What the stand-in colour chooser answers: a colour, or a cancel.
  std::optional<TColor> chooserAnswer() {
    if (pick(3) == 0) return std::nullopt;
    return static_cast<TColor>(pick(0x01000000));
  }

  // Lessons of random settings on the running drill, the clicker's keys among the others and the
  // pace running on the scripted clock, which moves on by 0 to 1.2 s at each key.
  void driveLessons(int keys) {
    constexpr int kLessonKeys[] = {Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Right, Qt::Key_Left, Qt::Key_Space,
                                   Qt::Key_Backspace, Qt::Key_B, Qt::Key_Period, Qt::Key_F5, Qt::Key_Return,
                                   Qt::Key_Escape, Qt::Key_A};
    for (int done = 0; done < keys && violation.isEmpty(); ++done) {
      if (done % 200 == 0) {
        LessonSettings l;
        for (int r = 0; r < kLessonRounds; ++r) l.rounds[static_cast<std::size_t>(r)] = static_cast<RoundWay>(pick(r ? 4 : 3));
        l.order = static_cast<LaterOrder>(pick(3));
        l.autoAdvance = pick(4) != 0;
        l.paceTenths = kPaceMinTenths + pick(kPaceMaxTenths - kPaceMinTenths + 1);
        l.timing = pick(2) == 0;
        l.clicker = pick(4) != 0;
        form_.session().SetLesson(l);
        startDrill(pick(static_cast<int>(Drills().size())));
        form_.PaintBox1Paint();
      }
      press(kLessonKeys[pick(static_cast<int>(std::size(kLessonKeys)))], false);
      clockMs += pick(1201);
      form_.PaceTick();
      QCoreApplication::processEvents();  // the paint the step asked for
      checkFace("after a paced step");
    }
  }

 private:
  int pick(int n) { return random_.Random(n); }

  // The face a lesson shows reads only cards of the running deck.
  void checkFace(const char* when) {
    check(when);
    const CardFace face = form_.session().Face();
    const DrillState& s = form_.state();
    if (!violation.isEmpty() || !IsDrawingKind(s.CardKind)) return;
    const bool card = face.side == FaceSide::Question || face.side == FaceSide::Answer || face.side == FaceSide::Combined;
    if (card && (face.card < 1 || face.card > s.QuestNum)) {
      violation = QStringLiteral("%1: drill %2 shows card %3 of %4").arg(QString::fromUtf8(when)).arg(s.CardKind)
                      .arg(face.card).arg(s.QuestNum);
    }
  }

  QSize nextSize() {
    if (pick(3) == 0) return kSpecialSizes[pick(static_cast<int>(std::size(kSpecialSizes)))];
    const int limit = pick(20) == 0 ? 8000 : 1600;
    return {pick(limit + 1), pick(limit + 1)};
  }

  int nextKey() {
    int total = 0;
    for (const WeightedKey& k : kKeys) total += k.weight;
    int r = pick(total);
    for (const WeightedKey& k : kKeys) {
      if (r < k.weight) return k.key;
      r -= k.weight;
    }
    return Qt::Key_Return;
  }

  void press(int key, bool autoRepeat) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
    QCoreApplication::sendEvent(&form_, &event);
    ++keyPresses;
    check("after a key");
  }

  void release(int key) {
    QKeyEvent event(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&form_, &event);
  }

  // The invariants of a running drill, after every draw.
  void check(const char* when) {
    const DrillState& s = form_.state();
    if (!violation.isEmpty() || !IsDrawingKind(s.CardKind)) return;
    if (s.QuestIndex < 1 || s.QuestIndex > s.QuestNum + 1 || (s.AnswerShown != 0 && s.AnswerShown != 1)) {
      violation = QStringLiteral("%1: drill %2, QuestIndex %3 of %4, AnswerShown %5")
                      .arg(QString::fromUtf8(when))
                      .arg(s.CardKind)
                      .arg(s.QuestIndex)
                      .arg(s.QuestNum)
                      .arg(s.AnswerShown);
    }
  }

  QString countText(bool integerOnly) {
    return QString::fromUtf8(kCounts[pick(integerOnly ? kIntegerCounts : static_cast<int>(std::size(kCounts)))]);
  }

  void choose(RadioGroup* group) { group->button(pick(group->count()))->click(); }

  void tick(QCheckBox* box, bool on) {
    if (box && box->isChecked() != on) box->click();
  }

  // Shows the dialog of the drill at this place of the menu with its controls set at random.
  QDialog* configure(int drill, bool integerCount) {
    const std::int32_t kind = Drills()[static_cast<std::size_t>(drill)].kind;
    SetupDialog* d = &testing::DialogOf(form_, kind);
    d->show();
    if (auto* listed = qobject_cast<ListedDialog*>(d)) {
      choose(listed->rgQuestOp);
      choose(listed->rgRandom);
    } else if (auto* calc = qobject_cast<CalcDialog*>(d)) {
      choose(calc->rgQuestOp);
      calc->edtQuestNum->setText(countText(integerCount));
    } else {
      auto& table = testing::AsDialog<TableDialog>(d, kind);
      for (int r = 0; r <= 10; ++r) tick(table.rowBox(r), pick(3) != 0);
      tick(table.cbJ0, pick(2) == 0);
      tick(table.cbJ10, pick(2) == 0);
      choose(table.rgRandom);
    }
    return d;
  }

  void chooseColour(QDialog* d) {
    std::vector<QPushButton*> colourButtons;
    for (QPushButton* b : d->findChildren<QPushButton*>()) {
      if (!b->objectName().startsWith(QLatin1String("BitBtn"))) colourButtons.push_back(b);
    }
    colourButtons.at(static_cast<std::size_t>(pick(static_cast<int>(colourButtons.size()))))->click();
  }

  TForm1& form_;
  SeededRandom random_;
};

// Every setup dialog's colour chooser and error box answered by the soak, never by a window.
void AnswerDialogsBy(TForm1& form, Soak& soak) {
  for (const DrillRow& drill : Drills()) {
    SetupDialog* d = &testing::DialogOf(form, drill.kind);
    d->setColorChooser([&soak](QWidget*, TColor) { return soak.chooserAnswer(); });
    d->setErrorBox([&soak](QWidget*, const QString&) { ++soak.errorsShown; });
  }
}

}  // namespace

class SoakTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { g_previousHandler = qInstallMessageHandler(RecordWarnings); }
  void cleanupTestCase() {
    qInstallMessageHandler(g_previousHandler);
  }

  void heapStaysFlatAndEveryRuleHoldsThroughEveryDrillKeysAndResizes() {
    DrillState state;
    SeededRandom drillRandom(7u);
    TForm1 form(state, drillRandom);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    Soak soak(form);
    AnswerDialogsBy(form, soak);

    const int drills = static_cast<int>(Drills().size());
    const int runs = kCycles * drills;
    std::vector<std::size_t> heapAfterCycle;
    for (int cycle = 0; cycle < kCycles; ++cycle) {
      for (int drill = 0; drill < drills; ++drill) {
        const int run = cycle * drills + drill;
        soak.startDrill(drill);
        // The presses and resizes spread evenly over the runs, to the exact totals.
        soak.drive(kKeyPresses * (run + 1) / runs - kKeyPresses * run / runs,
                   kResizes * (run + 1) / runs - kResizes * run / runs);
        QVERIFY2(soak.violation.isEmpty(), qPrintable(soak.violation));
      }
      heapAfterCycle.push_back(settledHeap(soak));
    }
    const int soakKeys = soak.keyPresses;
    const int soakResizes = soak.resizes - 2 * kCycles;  // less the settling ones

    // The same work on warm caches: one drill, a handful of sizes, the heap before and after.
    constexpr QSize kWarmSizes[] = {{775, 514}, {0, 0}, {1024, 700}, {3, 3}, {500, 900}};
    soak.drive(2'000, 20, kWarmSizes);
    const std::size_t before = settledHeap(soak);
    soak.drive(10'000, 100, kWarmSizes);
    const std::size_t after = settledHeap(soak);
    QVERIFY2(soak.violation.isEmpty(), qPrintable(soak.violation));

    QStringList figures;
    for (std::size_t bytes : heapAfterCycle) figures << QString::number(bytes / 1024);
    qInfo("%d key presses, %d resizes, %d drills started, %d error boxes; heap after each cycle (KiB): %s; "
          "steady state %zu -> %zu KiB",
          soakKeys, soakResizes, soak.runsStarted, soak.errorsShown, qPrintable(figures.join(u' ')),
          before / 1024, after / 1024);
    QCOMPARE(soakKeys, kKeyPresses);
    QCOMPARE(soakResizes, kResizes);
    QVERIFY2(g_qtWarnings.isEmpty(), qPrintable(g_qtWarnings.join(QLatin1Char('\n'))));
    // Memory is flat: once the first cycles have filled the bounded caches (fitted heights, fonts
    // by size) later cycles stay near them, and on warm caches the heap does not move.
    QVERIFY2(heapAfterCycle.back() <= heapAfterCycle[2] + 16 * 1024 * 1024, qPrintable(figures.join(u' ')));
    QVERIFY2(after <= before + 256 * 1024, qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(after)));
  }

  // Lessons of every kind under the pace, with the clicker's keys: the same invariants, no warning.
  void lessonsKeepEveryRuleUnderThePace() {
    DrillState state;
    SeededRandom drillRandom(11u);
    TForm1 form(state, drillRandom);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    Soak soak(form);
    AnswerDialogsBy(form, soak);
    form.session().SetClock([&soak] { return soak.clockMs; });
    soak.driveLessons(20'000);
    QVERIFY2(soak.violation.isEmpty(), qPrintable(soak.violation));
    QCOMPARE(soak.keyPresses, 20'000);
    QVERIFY(soak.runsStarted >= 100);
    QVERIFY2(g_qtWarnings.isEmpty(), qPrintable(g_qtWarnings.join(QLatin1Char('\n'))));
  }

 private:
  // The heap with the clock on screen at the design size: the clock keeps its dial as a picture
  // per surface size, and two drawings at nearby sizes let go of pictures of larger surfaces.
  static std::size_t settledHeap(Soak& soak) {
    soak.startDrill(kClockDrill);
    soak.resizeSurface({776, 514});
    soak.resizeSurface({775, 514});
    return HeapInUse();
  }
};

QTEST_MAIN(SoakTest)
#include "soak_test.moc"
