// The search over font heights lands where growing one pixel at a time lands, for every text the
// drills can show, at widths from 1 to 4000, in a handful of measurements.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <set>
#include <string>

#include "draw/faces.h"
#include "draw/counting_canvas.h"
#include "draw/fit_text.h"
#include "draw/japanese_font.h"
#include "draw/qpainter_canvas.h"
#include "drills/calc_add.h"
#include "drills/calc_sub.h"
#include "drills/calc_three.h"
#include "drills/clock_drill.h"
#include "drills/table_drill.h"
#include "drills/what_drill.h"
#include "support/scripted_random.h"

namespace numbario {
namespace {

// Every question and answer of every drill: the random drills by many seeded decks of every pattern.
std::set<std::string> AllCardTexts() {
  std::set<std::string> texts{kEndCardText};
  auto add = [&texts](const CardTexts& t) {
    texts.insert(t.question);
    texts.insert(t.answer);
  };
  for (int n = 0; n <= 100; ++n) texts.insert(AnswerText(n));
  for (int h = 1; h <= 12; ++h) {
    for (int m = 0; m < 60; ++m) texts.insert(ClockAnswerText(h, m));
  }
  DrillState s;
  MakeWhatTable(s);
  for (int pattern = 0; pattern < 12; ++pattern) {
    for (int row = 1; row <= 44; ++row) add(TextsWhat(s.QuestList[static_cast<std::size_t>(row)], pattern));
  }
  std::array<bool, 11> rows{};
  rows.fill(true);
  MakeQuest99(s, rows, true, true);
  for (int i = 1; i <= s.QuestNum; ++i) add(Texts99(s.QuestList[static_cast<std::size_t>(i)]));
  std::array<bool, 10> divisors{};
  divisors.fill(true);
  MakeQuestW99(s, divisors, true, true);
  for (int i = 1; i <= s.QuestNum; ++i) add(TextsW99(s.QuestList[static_cast<std::size_t>(i)]));
  for (unsigned seed = 1; seed <= 25; ++seed) {
    testing::ScriptedRandom rnd(seed);
    for (int p = 0; p < static_cast<int>(kAddPatterns.size()); ++p) {
      s.QuestNum = 40;
      MakeQuest2P(s, rnd, p);
      for (int i = 1; i <= s.QuestNum; ++i) add(Texts2P(s.QuestList[static_cast<std::size_t>(i)]));
    }
    for (int p = 0; p < static_cast<int>(kSubPatterns.size()); ++p) {
      s.QuestNum = 40;
      MakeQuest2M(s, rnd, p);
      for (int i = 1; i <= s.QuestNum; ++i) add(Texts2M(s.QuestList[static_cast<std::size_t>(i)]));
    }
    for (int p = 0; p < static_cast<int>(kThreePatterns.size()); ++p) {
      s.QuestNum = 40;
      MakeQuest3(s, rnd, p);
      for (int i = 1; i <= s.QuestNum; ++i) add(Texts3(s.QuestList[static_cast<std::size_t>(i)], p));
    }
  }
  return texts;
}


TEST(FitTextHeight, AgreesWithGrowthForEveryDrillTextAndWidth) {
  const std::set<std::string> texts = AllCardTexts();
  ASSERT_GT(texts.size(), 2000u);
  QImage surface(8, 8, QImage::Format_RGB32);
  QPainter painter(&surface);
  CellFonts fonts(JapaneseGothicFamily());
  QPainterCanvas real(painter, fonts);
  CountingCanvas c(real);
  long fits = 0;
  long measured = 0;
  long worst = 0;
  // Width by width, so the fonts of neighbouring heights stay at hand.
  for (const int width : {1, 2, 5, 31, 200, 775, 1366, 1920, 3840, 4000}) {
    for (const std::string& text : texts) {
      c.measurements = 0;
      const std::int32_t searched = FitTextHeight(c, width, text);
      worst = std::max(worst, c.measurements);
      measured += c.measurements;
      ++fits;
      ASSERT_EQ(searched, FitTextHeightByGrowth(c, width, text)) << "'" << text << "' at width " << width;
    }
  }
  EXPECT_LE(worst, 8);
  EXPECT_LE(static_cast<double>(measured) / static_cast<double>(fits), 4.0);
}

}  // namespace
}  // namespace numbario
