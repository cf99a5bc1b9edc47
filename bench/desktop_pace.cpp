// The flash pace as the desktop shows it: a lesson of three rounds of 40 cards at 0.5 s a step on a
// 3840 x 2160 card, each step's first paint against its schedule (the deal plus k x 0.5 s): median,
// worst, how many came more than 17 ms late, and the drift of the end card. The paints go to Qt's
// backing store (the offscreen platform), so this is the timer and the drawing, not a display's frame.
//   QT_QPA_PLATFORM=offscreen desktop_pace
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/Fmain.h"
#include "dialogs/calc_dialog.h"
#include "drills/drills.h"
#include "support/setup_dialogs.h"

using namespace numbario;

namespace {

// Notes the lesson's step at the start of every paint of the card, by the session's own clock.
class PaintLog : public QObject {
 public:
  explicit PaintLog(TForm1& form) : form_(form) {}
  std::vector<std::pair<int, std::int64_t>> firstPaint;  // step, ms

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const Lesson* lesson = form_.session().lesson();
    if (event->type() == QEvent::Paint && lesson && (firstPaint.empty() || firstPaint.back().first != lesson->Position())) {
      firstPaint.emplace_back(lesson->Position(), form_.session().Now());
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  TForm1& form_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  DrillState state;
  SeededRandom random(5u);
  TForm1 form(state, random);
  form.resize(3840, 2160 + form.menuBar()->sizeHint().height());
  form.show();
  PaintLog log(form);
  form.PaintBox1->installEventFilter(&log);

  LessonSettings lesson;
  lesson.rounds = {RoundWay::QuestionOnly, RoundWay::QuestionOnly, RoundWay::QuestionOnly};
  lesson.order = LaterOrder::Mixed;
  lesson.autoAdvance = true;
  lesson.paceTenths = 5;
  form.session().SetLesson(lesson);
  auto& addition = testing::DialogOf<CalcDialog>(form, kAddKind);
  addition.rgQuestOp->setItemIndex(11);  // 40+7のようなたし算, which holds 40 cards
  addition.edtQuestNum->setText(QStringLiteral("40"));
  const std::int64_t start = form.session().Now();
  addition.BitBtn1->click();
  while (form.session().DueAt() || !form.session().lesson()->AtEnd()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  QApplication::processEvents();

  std::vector<double> late;
  int skipped = 0;
  // From step 1: the first card is the deal's, drawn once the dialog has closed.
  for (std::size_t i = 1; i < log.firstPaint.size(); ++i) {
    const auto [step, ms] = log.firstPaint[i];
    late.push_back(static_cast<double>(ms - (start + step * 500)));
    if (step - log.firstPaint[i - 1].first > 1) ++skipped;
  }
  std::vector<double> sorted = late;
  std::sort(sorted.begin(), sorted.end());
  const double worst = *std::max_element(late.begin(), late.end());
  const auto over = std::count_if(late.begin(), late.end(), [](double d) { return d > 17; });
  std::printf("cards %d, steps %d, painted %zu, skipped %d, median %+.1f ms, worst %+.1f ms, late >17 ms %ld, drift %+.1f ms\n",
              state.QuestNum, log.firstPaint.back().first, log.firstPaint.size(), skipped, sorted[sorted.size() / 2], worst,
              static_cast<long>(over), late.back());
  return 0;
}
