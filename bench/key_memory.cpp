// Memory over a long run of key presses (10,000 unless given): the eight drills started from their
// dialogs in turn, five rounds, with Enter, Esc and other keys and a redraw each, offscreen. Prints
// resident memory once every drill has run (the caches have what they keep) and at the end;
// flat means nothing grows with the run. A second argument WxH sets the card's size (1920x1080
// unless given); a third, "no-ahead", draws every face at its key instead of ahead.
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/Fmain.h"
#include "drills/drills.h"

namespace {

using namespace numbario;

double ResidentMiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void Start(SetupDialog* dialog) {
  dialog->show();
  if (auto* count = dialog->findChild<QLineEdit*>(QStringLiteral("edtQuestNum"))) count->setText(QStringLiteral("40"));
  for (auto* box : dialog->findChildren<QCheckBox*>()) box->setChecked(true);
  dialog->BitBtn1->click();
  QCoreApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  DrillState state;
  ClockRandom random;
  TForm1 form(state, random);
  int width = 1920, height = 1080;
  if (argc > 2 && std::sscanf(argv[2], "%dx%d", &width, &height) != 2) return 2;
  const bool ahead = !(argc > 3 && std::string(argv[3]) == "no-ahead");
  form.PaintBox1->setDrawAhead(ahead);
  form.show();
  form.resize(width, height + form.height() - form.PaintBox1->height());
  QCoreApplication::processEvents();

  std::vector<SetupDialog*> dialogs;
  for (const DrillRow& drill : Drills()) dialogs.push_back(form.setupDialogOf(drill.kind));
  std::mt19937 keys(7);
  const int kinds[] = {Qt::Key_Return, Qt::Key_Return, Qt::Key_Return, Qt::Key_Escape, Qt::Key_A, Qt::Key_Space};
  const int kPresses = argc > 1 ? std::max(1000, std::atoi(argv[1])) : 10000;
  double warm = 0;
  for (int i = 0; i < kPresses; ++i) {
    if (i % (kPresses / 40) == 0) Start(dialogs[static_cast<std::size_t>(i / (kPresses / 40)) % dialogs.size()]);
    QKeyEvent press(QEvent::KeyPress, kinds[keys() % std::size(kinds)], Qt::NoModifier);
    QCoreApplication::sendEvent(&form, &press);
    QCoreApplication::processEvents();
    if (i + 1 == kPresses / 5) warm = ResidentMiB();
    if ((i + 1) % (kPresses / 10) == 0) std::printf("  after %6d presses: %.1f MiB\n", i + 1, ResidentMiB());
  }
  const double end = ResidentMiB();
  std::printf("key presses: %d across all eight drills on a %dx%d card, drawing ahead %s\n", kPresses,
              form.PaintBox1->width(), form.PaintBox1->height(), ahead ? "on" : "off");
  std::printf("resident after the first round, %d presses: %.1f MiB\n", kPresses / 5, warm);
  std::printf("resident after %d presses: %.1f MiB (growth %.1f MiB)\n", kPresses, end, end - warm);
  return 0;
}
