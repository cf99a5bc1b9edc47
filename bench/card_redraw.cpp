// The redraw after a key press for every face at three surface sizes, beside a floor measured in
// the same run (fill the surface, draw one text in a font of known size), and the fresh fit.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "draw/faces.h"
#include "draw/fit_text.h"
#include "draw/japanese_font.h"
#include "draw/qpainter_canvas.h"

namespace {

using namespace numbario;

struct Size {
  int w, h;
};
constexpr Size kSizes[] = {{775, 514}, {1920, 1080}, {3840, 2160}};

CellFonts& Fonts() {
  static CellFonts fonts(JapaneseGothicFamily());
  return fonts;
}

// A deck of ten cards of one drill, as its dialog would leave it.
DrillState DeckOf(std::int32_t kind) {
  DrillState s;
  SetColorDefaults(s);
  s.QuestNum = 10;
  for (int i = 1; i <= 10; ++i) {
    TQuest& q = s.QuestList[static_cast<std::size_t>(i)];
    switch (kind) {
      case kNumbersKind: s.QuestOrder[static_cast<std::size_t>(i)] = i; break;
      case kWhatKind:
        s.QuestOrder[static_cast<std::size_t>(i)] = i;
        q = {1 + i % 4, 3, 4 + i % 4};
        break;
      case kAddKind: q = {8 + i, 5, 0}; break;
      case kSubKind: q = {13 + i, 5, 0}; break;
      case kThreeKind: q = {9, 5, 6 + i % 3}; break;
      case kClockKind: q = {1 + i, 5 * i, 0}; break;
      case kTimesKind: q = {7, i, 7 * i}; break;
      case kDivideKind: q = {7 * i, 7, i}; break;
      default: break;
    }
  }
  if (kind == kWhatKind) {
    for (int r = 1; r <= 44; ++r) s.QuestList[static_cast<std::size_t>(r)] = {1 + r % 4, 2 + r % 3, 3 + r % 4 + r % 3};
  }
  s.QuestOp = kind == kThreeKind ? 7 : 0;
  StartRun(s, kind);
  return s;
}

struct Face {
  const char* name;
  std::int32_t kind;
  bool endCard;
  bool dots;    // the numbers drill: only its question face is dots
};

const Face kFaces[] = {
    {"numbers", kNumbersKind, false, true},  {"what", kWhatKind, false, false}, {"add", kAddKind, false, false},
    {"sub", kSubKind, false, false},         {"three", kThreeKind, false, false}, {"clock", kClockKind, false, false},
    {"times", kTimesKind, false, false},     {"divide", kDivideKind, false, false}, {"end", kAddKind, true, false},
};

// Each iteration is one key press: step the state and redraw the whole card.
void BM_Redraw(benchmark::State& st, Face face, Size size) {
  QImage surface(size.w, size.h, QImage::Format_RGB32);
  DrillState s = DeckOf(face.kind);
  if (face.endCard) s.QuestIndex = s.QuestNum + 1;
  const int key = face.endCard ? kKeyEnter : kKeyEnter;
  for (auto _ : st) {
    StepCard(s, key);
    if (!face.endCard && s.QuestIndex > s.QuestNum) StartRun(s, face.kind);
    if (face.dots) s.AnswerShown = 0;  // keep the dots on screen for the numbers drill
    SettleForDraw(s, size.w, size.h);
    QPainter p(&surface);
    QPainterCanvas c(p, Fonts());
    PaintCard(s, c, size.w, size.h);
  }
}

// The floor: fill the surface and draw one text in a font whose size is known in advance.
void BM_Floor(benchmark::State& st, Size size) {
  QImage surface(size.w, size.h, QImage::Format_RGB32);
  const QFont font = Fonts().font(size.w / 3, true);
  for (auto _ : st) {
    QPainter p(&surface);
    p.fillRect(surface.rect(), Qt::black);
    p.setFont(font);
    p.setPen(Qt::yellow);
    p.drawText(QPointF(size.w / 4.0, size.h / 2.0), QStringLiteral("  12  "));
  }
}

// A fit with an empty cache, counting the text measurements it makes.
class CountingCanvas final : public Canvas {
 public:
  explicit CountingCanvas(Canvas& inner) : in_(inner) {}
  void SetPenColor(TColor c) override { in_.SetPenColor(c); }
  void SetPenWidth(std::int32_t w) override { in_.SetPenWidth(w); }
  void SetBrushColor(TColor c) override { in_.SetBrushColor(c); }
  void SetBrushStyle(BrushStyle b) override { in_.SetBrushStyle(b); }
  void SetFontHeight(std::int32_t h) override { in_.SetFontHeight(h); }
  std::int32_t FontHeight() const override { return in_.FontHeight(); }
  void SetFontColor(TColor c) override { in_.SetFontColor(c); }
  void SetFontBold(bool b) override { in_.SetFontBold(b); }
  void Rectangle(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) override { in_.Rectangle(a, b, c, d); }
  void Ellipse(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) override { in_.Ellipse(a, b, c, d); }
  void Polygon(std::span<const Point> p) override { in_.Polygon(p); }
  void MoveTo(std::int32_t x, std::int32_t y) override { in_.MoveTo(x, y); }
  void LineTo(std::int32_t x, std::int32_t y) override { in_.LineTo(x, y); }
  std::int32_t TextWidth(std::string_view t) override {
    ++measurements;
    return in_.TextWidth(t);
  }
  void TextOut(std::int32_t x, std::int32_t y, std::string_view t) override { in_.TextOut(x, y, t); }
  long measurements = 0;

 private:
  Canvas& in_;
};

void BM_FreshFit(benchmark::State& st, Size size) {
  QImage surface(16, 16, QImage::Format_RGB32);
  QPainter p(&surface);
  QPainterCanvas inner(p, Fonts());
  CountingCanvas c(inner);
  const char* texts[] = {"おわり", "  12  ", "8+5", "9-5+6", "7×8", "56÷7", "5は2と□", "7じ45ふん", " 3じ "};
  long fits = 0;
  for (auto _ : st) {
    for (const char* t : texts) {
      benchmark::DoNotOptimize(FitTextHeight(c, size.w, t));
      ++fits;
    }
  }
  st.counters["measurements_per_fit"] = static_cast<double>(c.measurements) / static_cast<double>(fits);
}

// Collects the medians, then prints each face's median and its ratio to the floor of its size.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") {
        medians[r.run_name.function_name + r.run_name.args] = r.GetAdjustedRealTime();
        unit = benchmark::GetTimeUnitString(r.time_unit);
      }
    }
  }
  std::map<std::string, double> medians;
  std::string unit;
};

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QGuiApplication app(argc, argv);
  for (const Size& size : kSizes) {
    const std::string tag = std::to_string(size.w) + "x" + std::to_string(size.h);
    benchmark::RegisterBenchmark(("floor/" + tag).c_str(), BM_Floor, size)->Repetitions(9)->ReportAggregatesOnly(true);
    for (const Face& face : kFaces) {
      benchmark::RegisterBenchmark((std::string(face.name) + "/" + tag).c_str(), BM_Redraw, face, size)
          ->Repetitions(9)
          ->ReportAggregatesOnly(true);
    }
    benchmark::RegisterBenchmark(("fresh_fit/" + tag).c_str(), BM_FreshFit, size)->Iterations(1)->Repetitions(1);
  }
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  std::printf("\n%-10s %-10s %12s %8s\n", "face", "surface", "median", "x floor");
  for (const Size& size : kSizes) {
    const std::string tag = std::to_string(size.w) + "x" + std::to_string(size.h);
    const auto floorIt = reporter.medians.find("floor/" + tag);
    if (floorIt == reporter.medians.end()) continue;
    std::printf("%-10s %-10s %9.3f %s %8s\n", "floor", tag.c_str(), floorIt->second, reporter.unit.c_str(), "1.00");
    for (const Face& face : kFaces) {
      const auto it = reporter.medians.find(std::string(face.name) + "/" + tag);
      if (it == reporter.medians.end()) continue;
      std::printf("%-10s %-10s %9.3f %s %8.2f\n", face.name, tag.c_str(), it->second, reporter.unit.c_str(),
                  it->second / floorIt->second);
    }
  }
  benchmark::Shutdown();
  return 0;
}
