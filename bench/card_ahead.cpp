// Key to shown in the real main window (offscreen): Enter through a deck with the faces drawn ahead
// and with every face drawn at its key, beside the floor of the same run (filling the surface and
// drawing one text in a font of known size). Thread CPU time; the idle drawing is left out.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/Fmain.h"
#include "draw/fit_text.h"
#include "drills/deck.h"
#include "drills/drills.h"

namespace {

using namespace numbario;

struct Size {
  int w, h;
};
constexpr Size kSizes[] = {{1920, 1080}, {3840, 2160}};

struct Drill {
  const char* name;
  std::int32_t kind;
};
constexpr Drill kDrills[] = {{"add", kAddKind}, {"clock", kClockKind}, {"dots", kNumbersKind}, {"times", kTimesKind}};

double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Window {
  DrillState state;
  ClockRandom random;
  TForm1 form{state, random};
};

Window& TheWindow() {
  static Window* w = [] {
    auto* made = new Window;
    made->form.show();
    QCoreApplication::processEvents();
    return made;
  }();
  return *w;
}

// The paint asked for, then (drawing ahead on) every turn of idle work there is, each timed: their
// sum and the longest. (The idle timer never fires here: nothing else runs the event loop.)
std::pair<double, double> Settle(TForm1& form) {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
  double sum = 0;
  double longest = 0;
  for (;;) {
    const double start = ThreadSeconds();
    const bool did = form.PaintBox1->drawAheadStep();
    const double took = ThreadSeconds() - start;
    if (!did) break;
    sum += took;
    longest = std::max(longest, took);
  }
  return {sum, longest};
}

// Each iteration is one Enter through a 40-card deck (a question to its answer, an answer to the
// next question; おわり starts the deck again, untimed): the key's handling, the paint and the flush.
void BM_Key(benchmark::State& st, Drill drill, Size size, bool ahead) {
  TForm1& form = TheWindow().form;
  form.PaintBox1->setDrawAhead(ahead);
  form.resize(size.w, size.h + form.menuBar()->sizeHint().height());
  QCoreApplication::processEvents();
  if (form.PaintBox1->size() != QSize(size.w, size.h)) {
    form.resize(size.w, size.h + form.height() - form.PaintBox1->height());
    QCoreApplication::processEvents();
  }
  if (form.PaintBox1->size() != QSize(size.w, size.h)) st.SkipWithError("the card is not of the size asked for");
  DeckSpec deck;
  deck.kind = drill.kind;
  deck.count = 40;
  deck.rows.fill(true);
  deck.seed = 7;
  form.StartDeck(deck);
  Settle(form);
  const int hitsBefore = form.PaintBox1->aheadShown();
  long keys = 0;
  double handling = 0;
  double idle = 0;
  double longestTurn = 0;
  for (auto _ : st) {
    if (form.session().Face().side == FaceSide::End) form.ReplayDeck();
    const auto [seconds, longest] = Settle(form);
    idle += seconds;
    longestTurn = std::max(longestTurn, longest);
    const double start = ThreadSeconds();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(&form, &press);
    const double handled = ThreadSeconds();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    const double end = ThreadSeconds();
    st.SetIterationTime(end - start);
    handling += handled - start;
    if (form.PaintBox1->paintPending()) st.SkipWithError("the key's paint did not happen");
    ++keys;
  }
  st.counters["key_ms"] = keys ? handling * 1e3 / static_cast<double>(keys) : 0;
  // The idle work a key leaves: its milliseconds, and the longest single turn seen (a face drawn and
  // compared), which is the most a key arriving meanwhile waits.
  st.counters["idle_ms"] = keys ? idle * 1e3 / static_cast<double>(keys) : 0;
  st.counters["turn_ms"] = longestTurn * 1e3;
  st.counters["hits"] = keys ? static_cast<double>(form.PaintBox1->aheadShown() - hitsBefore) / static_cast<double>(keys) : 0;
}

// The floor: fill a surface of the card's size and draw "  12  " in a font whose size is known. Cold:
// three other surfaces of that size written between iterations (as the idle work goes through three
// pictures between keys), so the surface is no longer in the cache.
void BM_Floor(benchmark::State& st, Size size, bool cold) {
  std::vector<QImage> others;
  if (cold) others.assign(3, QImage(size.w, size.h, QImage::Format_RGB32));
  static CellFonts fonts(JapaneseGothicFamily());
  QImage surface(size.w, size.h, QImage::Format_RGB32);
  const std::string text = "  12  ";
  std::int32_t height = 0;
  {
    QPainter p(&surface);
    QPainterCanvas c(p, fonts);
    height = FitTextHeight(c, size.w, size.h, text);
  }
  const QFont font = fonts.font(height, true);
  const QFontMetrics metrics(font);
  const QString qtext = QString::fromStdString(text);
  const QPointF at(size.w / 2 - metrics.horizontalAdvance(qtext) / 2, size.h / 2 - height / 2 + metrics.ascent());
  for (auto _ : st) {
    for (QImage& other : others) other.fill(Qt::darkGray);
    const double start = ThreadSeconds();
    QPainter p(&surface);
    p.fillRect(surface.rect(), Qt::black);
    p.setFont(font);
    p.setPen(Qt::yellow);
    p.drawText(at, qtext);
    p.end();
    st.SetIterationTime(ThreadSeconds() - start);
  }
}

class MedianReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (r.run_type != Run::RT_Aggregate || r.aggregate_name != "median") continue;
      const std::string name = r.run_name.function_name;
      medians[name] = r.GetAdjustedRealTime();
      for (const auto& [counter, value] : r.counters) counters[name + "." + counter] = value;
    }
  }
  std::map<std::string, double> medians;   // milliseconds
  std::map<std::string, double> counters;  // "name.counter"
};

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  TheWindow();
  QCoreApplication::processEvents();
  for (const Size& size : kSizes) {
    const std::string tag = std::to_string(size.w) + "x" + std::to_string(size.h);
    const auto add = [](const std::string& name, auto fn, auto... args) {
      benchmark::RegisterBenchmark(name.c_str(), fn, args...)
          ->Repetitions(9)
          ->ReportAggregatesOnly(true)
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond);
    };
    add("floor/" + tag, BM_Floor, size, false);
    add("floor-cold/" + tag, BM_Floor, size, true);
    for (const Drill& drill : kDrills) {
      add(std::string(drill.name) + "-at-key/" + tag, BM_Key, drill, size, false);
      add(std::string(drill.name) + "-ahead/" + tag, BM_Key, drill, size, true);
    }
  }
  benchmark::Initialize(&argc, argv);
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  // Medians: the key with every face drawn at it, the key whose face was drawn ahead, each against
  // the floor of its size; "hits" is the share of keys that found their face drawn ahead, "idle" the
  // idle work a key leaves and "turn" its longest single turn (what a key arriving then waits).
  std::printf("\n%-6s %-10s %9s %9s %9s %8s %8s %8s %5s %9s %9s\n", "drill", "surface", "floor", "at key", "ahead",
              "x floor", "x floor", "x cold", "hits", "idle", "turn");
  std::printf("%-6s %-10s %9s %9s %9s %8s %8s %8s %5s %9s %9s\n", "", "", "ms", "ms", "ms", "at key", "ahead", "ahead",
              "", "ms", "ms");
  for (const Size& size : kSizes) {
    const std::string tag = std::to_string(size.w) + "x" + std::to_string(size.h);
    const double floor = reporter.medians["floor/" + tag];
    const double cold = reporter.medians["floor-cold/" + tag];
    std::printf("%-6s %-10s %9.3f   (cold floor %.3f ms)\n", "floor", tag.c_str(), floor, cold);
    for (const Drill& drill : kDrills) {
      const std::string at = std::string(drill.name) + "-at-key/" + tag;
      const std::string ahead = std::string(drill.name) + "-ahead/" + tag;
      if (!reporter.medians.count(at) || !reporter.medians.count(ahead) || floor <= 0) continue;
      std::printf("%-6s %-10s %9.3f %9.3f %9.3f %8.2f %8.2f %8.2f %5.2f %9.2f %9.2f\n", drill.name, tag.c_str(), floor,
                  reporter.medians[at], reporter.medians[ahead], reporter.medians[at] / floor,
                  reporter.medians[ahead] / floor, cold > 0 ? reporter.medians[ahead] / cold : 0.0,
                  reporter.counters[ahead + ".hits"],
                  reporter.counters[ahead + ".idle_ms"], reporter.counters[ahead + ".turn_ms"]);
    }
  }
  benchmark::Shutdown();
  return 0;
}
