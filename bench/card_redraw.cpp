// The redraw after a key press for every face at three surface sizes, beside a floor measured in
// the same run (fill the surface, draw one text in a font of known size), and the fresh fit.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "draw/faces.h"
#include "support/counting_canvas.h"
#include "draw/fit_text.h"
#include "draw/japanese_font.h"
#include "draw/qpainter_canvas.h"
#include "drills/calc_add.h"
#include "drills/calc_sub.h"
#include "drills/calc_three.h"
#include "drills/clock_drill.h"
#include "drills/table_drill.h"
#include "drills/what_drill.h"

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
  std::int32_t answer;  // the phase shown: 0 question, 1 answer
  bool endCard;
};

const Face kFaces[] = {
    {"numbers-q", kNumbersKind, 0, false}, {"numbers-a", kNumbersKind, 1, false}, {"what-q", kWhatKind, 0, false},
    {"what-a", kWhatKind, 1, false},       {"add-q", kAddKind, 0, false},         {"add-a", kAddKind, 1, false},
    {"sub-q", kSubKind, 0, false},         {"three-q", kThreeKind, 0, false},     {"clock-q", kClockKind, 0, false},
    {"clock-a", kClockKind, 1, false},     {"times-q", kTimesKind, 0, false},     {"divide-q", kDivideKind, 0, false},
    {"end", kAddKind, 0, true},
};

DrillState StateOf(const Face& face) {
  DrillState s = DeckOf(face.kind);
  s.QuestIndex = face.endCard ? s.QuestNum + 1 : 1;
  s.AnswerShown = face.answer;
  return s;
}

// The text a face shows (for a picture face, the answer of its card): what its own floor draws.
std::string OwnText(const Face& face) {
  const DrillState s = StateOf(face);
  if (face.endCard) return kEndCardText;
  const TQuest& q = s.QuestList[1];
  switch (face.kind) {
    case kNumbersKind: return AnswerText(s.QuestOrder[1]);
    case kWhatKind: {
      const CardTexts t = TextsWhat(s.QuestList[static_cast<std::size_t>(s.QuestOrder[1])], s.QuestOp);
      return face.answer ? t.answer : t.question;
    }
    case kAddKind: return face.answer ? Texts2P(q).answer : Texts2P(q).question;
    case kSubKind: return face.answer ? Texts2M(q).answer : Texts2M(q).question;
    case kThreeKind: return face.answer ? Texts3(q, s.QuestOp).answer : Texts3(q, s.QuestOp).question;
    case kClockKind: return ClockAnswerText(q.Num1, q.Num2);
    case kTimesKind: return face.answer ? Texts99(q).answer : Texts99(q).question;
    case kDivideKind: return face.answer ? TextsW99(q).answer : TextsW99(q).question;
    default: return "";
  }
}

// Each iteration is a key press that steps nothing, then the redraw of the whole card.
void BM_Redraw(benchmark::State& st, Face face, Size size) {
  QImage surface(size.w, size.h, QImage::Format_RGB32);
  DrillState s = StateOf(face);
  LayerCache layers;
  for (auto _ : st) {
    StepCard(s, 'A');
    SettleForDraw(s, size.w, size.h);
    QPainter p(&surface);
    QPainterCanvas c(p, Fonts(), &layers);
    PaintCard(s, c, size.w, size.h);
  }
}

// A floor: fill the surface and draw one text in a font whose size is known in advance.
void BM_Floor(benchmark::State& st, std::string text, Size size) {
  QImage surface(size.w, size.h, QImage::Format_RGB32);
  std::int32_t height = 0;
  {
    QPainter p(&surface);
    QPainterCanvas c(p, Fonts());
    height = FitTextHeight(c, size.w, size.h, text);
  }
  const QFont font = Fonts().font(height, true);
  const QFontMetrics metrics(font);
  const QString qtext = QString::fromStdString(text);
  // Where the card puts it: centred, the cell's top at half the height less half the cell.
  const QPointF at(size.w / 2 - metrics.horizontalAdvance(qtext) / 2, size.h / 2 - height / 2 + metrics.ascent());
  for (auto _ : st) {
    QPainter p(&surface);
    p.fillRect(surface.rect(), Qt::black);
    p.setFont(font);
    p.setPen(Qt::yellow);
    p.drawText(at, qtext);
  }
}


void BM_FreshFit(benchmark::State& st, Size size) {
  QImage surface(16, 16, QImage::Format_RGB32);
  QPainter p(&surface);
  QPainterCanvas inner(p, Fonts());
  CountingCanvas c(inner);
  const char* texts[] = {"おわり", "  12  ", "8+5", "9-5+6", "7×8", "56÷7", "5は2と□", "7じ45ふん", " 3じ "};
  long fits = 0;
  for (auto _ : st) {
    for (const char* t : texts) {
      benchmark::DoNotOptimize(FitTextHeight(c, size.w, size.h, t));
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
        medians[r.run_name.function_name + r.run_name.args] = r.GetAdjustedCPUTime();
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
    auto add = [](const std::string& name, auto fn, auto... args) {
      benchmark::RegisterBenchmark(name.c_str(), fn, args...)->Repetitions(9)->ReportAggregatesOnly(true);
    };
    add("floor/" + tag, BM_Floor, std::string("  12  "), size);
    for (const Face& face : kFaces) {
      add(std::string(face.name) + "/" + tag, BM_Redraw, face, size);
      add(std::string(face.name) + "-floor/" + tag, BM_Floor, OwnText(face), size);
    }
    benchmark::RegisterBenchmark(("fresh_fit/" + tag).c_str(), BM_FreshFit, size)->Iterations(1)->Repetitions(1);
  }
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  // Medians of CPU time. "x floor" compares with filling the surface and drawing "  12  " at a known
  // size; "x own" with filling it and drawing the face's own text (a picture face: its answer) so.
  std::printf("\n%-10s %-10s %12s %8s %8s\n", "face", "surface", "median", "x floor", "x own");
  for (const Size& size : kSizes) {
    const std::string tag = std::to_string(size.w) + "x" + std::to_string(size.h);
    const auto floorIt = reporter.medians.find("floor/" + tag);
    if (floorIt == reporter.medians.end()) continue;
    std::printf("%-10s %-10s %9.3f %s %8s %8s\n", "floor", tag.c_str(), floorIt->second, reporter.unit.c_str(), "1.00",
                "");
    for (const Face& face : kFaces) {
      const auto it = reporter.medians.find(std::string(face.name) + "/" + tag);
      const auto own = reporter.medians.find(std::string(face.name) + "-floor/" + tag);
      if (it == reporter.medians.end() || own == reporter.medians.end()) continue;
      std::printf("%-10s %-10s %9.3f %s %8.2f %8.2f\n", face.name, tag.c_str(), it->second, reporter.unit.c_str(),
                  it->second / floorIt->second, it->second / own->second);
    }
  }
  benchmark::Shutdown();
  return 0;
}
