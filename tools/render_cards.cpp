// Renders a question card and its answer card of every drill to PNG files, offscreen, for the README.
//   render_cards OUTPUT_DIR [WIDTH HEIGHT]
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>

#include "draw/faces.h"
#include "draw/japanese_font.h"
#include "draw/qpainter_canvas.h"

namespace {

using namespace numbario;

// The meaning of the card's numbers depends on the kind: multiplication holds 7, 8 and the product
// 56, while division puts the dividend 56 first, then 7 and 8.
struct Sample {
  const char* name;
  std::int32_t kind;
  TQuest card;
  std::int32_t questOp;
};

// One typical card per drill; the composition drill reads row 1 of its table through QuestOrder.
const Sample kSamples[] = {
    {"numbers", kNumbersKind, {7, 0, 0}, 0},  {"what", kWhatKind, {2, 3, 5}, 6},
    {"add", kAddKind, {8, 5, 0}, 0},          {"sub", kSubKind, {13, 5, 0}, 0},
    {"three", kThreeKind, {9, 5, 6}, 7},      {"clock", kClockKind, {7, 45, 0}, 0},
    {"times", kTimesKind, {7, 8, 56}, 0},     {"divide", kDivideKind, {56, 7, 8}, 0},
};

}  // namespace

// Exit codes are 2 for a wrong argument count, 1 for a file that cannot be written and 0 for
// success. A width without a height is refused.
int main(int argc, char** argv) {
  if (argc != 2 && argc != 4) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIR [WIDTH HEIGHT]\n", argv[0]);
    return 2;
  }
  // This must come before the application object, which picks its platform plugin when
  // constructed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const int w = argc == 4 ? std::atoi(argv[2]) : 388;
  const int h = argc == 4 ? std::atoi(argv[3]) : 242;
  const QDir out(QString::fromLocal8Bit(argv[1]));
  CellFonts fonts(JapaneseGothicFamily());
  for (const Sample& sample : kSamples) {
    DrillState s;
    SetColorDefaults(s);
    s.QuestNum = 1;
    s.QuestList[1] = sample.card;
    // For the numbers drill the order slot holds the number itself, here 7; for the others it is
    // 1, the slot filled just above.
    s.QuestOrder[1] = sample.kind == kNumbersKind ? sample.card.Num1 : 1;
    s.QuestOp = sample.questOp;
    StartRun(s, sample.kind);
    // The flag is set after StartRun, so the loop decides which side is drawn.
    for (int answer = 0; answer <= 1; ++answer) {
      s.AnswerShown = answer;
      QImage image(w, h, QImage::Format_RGB32);
      {
        // The inner block ends the painter before the image is saved.
        QPainter painter(&image);
        QPainterCanvas canvas(painter, fonts);
        PaintCard(s, canvas, w, h);
      }
      const QString file = out.filePath(QStringLiteral("%1-%2.png").arg(QString::fromUtf8(sample.name),
                                                                         answer ? QStringLiteral("answer")
                                                                                : QStringLiteral("question")));
      // The first failure stops the run and leaves earlier pictures in place. Saving does not
      // create the output directory, so it must already exist.
      if (!image.save(file)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return 1;
      }
    }
  }
  return 0;
}
