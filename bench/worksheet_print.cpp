// A deck of each drill laid out for printing: every page of its worksheet and answer key drawn
// through Qt's print support into a PDF held in memory.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QPdfWriter>

#include "app/print_sheet.h"
#include "drills/deck.h"
#include "drills/drills.h"

namespace {

using namespace numbario;

// The largest deck each drill deals: 40 cards where there is a count, else the whole list.
DeckSpec LargestDeck(std::int32_t kind) {
  DeckSpec d;
  d.kind = kind;
  d.seed = 20261217;
  const DrillRow& drill = *DrillOf(kind);
  if (drill.fields.count) {
    d.count = 40;
    d.pattern = kind == kClockKind ? 4 : kind == kAddKind ? 14 : kind == kSubKind ? 15 : 9;
  } else if (drill.fields.pattern) {
    d.pattern = kind == kNumbersKind ? 2 : 5;
  }
  for (int r = drill.fields.firstRow; r < drill.fields.firstRow + drill.fields.rows && r < 5; ++r) d.rows[r] = true;
  return d;
}

void PrintDeck(benchmark::State& st) {
  const auto kind = static_cast<std::int32_t>(st.range(0));
  DrillState s;
  SetColorDefaults(s);
  DealDeck(s, LargestDeck(kind));
  st.SetLabel(std::string(DrillOf(kind)->title) + ", " + std::to_string(s.QuestNum) + " cards, " +
              std::to_string(WorksheetPageCount(s)) + " pages");
  for (auto _ : st) {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setResolution(1200);  // QPrinter's high resolution for PDF
    PrintWorksheet(writer, s, {DeckCode(LargestDeck(kind)), "2026年12月17日"});
    benchmark::DoNotOptimize(pdf.size());
  }
}
BENCHMARK(PrintDeck)->DenseRange(kNumbersKind, kDivideKind)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
