// Every text a card can show, for tests that measure them all.
#pragma once

#include <array>
#include <map>
#include <set>
#include <string>

#include "draw/faces.h"
#include "drills/calc_add.h"
#include "drills/calc_sub.h"
#include "drills/calc_three.h"
#include "drills/clock_drill.h"
#include "drills/table_drill.h"
#include "drills/what_drill.h"
#include "support/scripted_random.h"

namespace numbario {

// Every text each face can show, by the face's name: the end card, then each drill's questions and
// answers (the random drills by many seeded decks of every pattern); a picture question has none.
inline std::map<std::string, std::set<std::string>> CardTextsByFace() {
  std::map<std::string, std::set<std::string>> by;
  by["end"] = {std::string(kEndCardText)};
  auto add = [&by](const char* face, const CardTexts& t) {
    by[face].insert(t.question);
    by[face].insert(t.answer);
  };
  for (int n = 1; n <= 10; ++n) by["numbers"].insert(AnswerText(n));
  for (int h = 1; h <= 12; ++h) {
    for (int m = 0; m < 60; ++m) by["clock"].insert(ClockAnswerText(h, m));
  }
  DrillState s;
  MakeWhatTable(s);
  for (int pattern = 0; pattern < 12; ++pattern) {
    for (int row = 1; row <= 44; ++row) add("what", TextsWhat(s.QuestList[static_cast<std::size_t>(row)], pattern));
  }
  std::array<bool, 11> rows{};
  rows.fill(true);
  MakeQuest99(s, rows, true, true);
  for (int i = 1; i <= s.QuestNum; ++i) add("times", Texts99(s.QuestList[static_cast<std::size_t>(i)]));
  std::array<bool, 10> divisors{};
  divisors.fill(true);
  MakeQuestW99(s, divisors, true, true);
  for (int i = 1; i <= s.QuestNum; ++i) add("divide", TextsW99(s.QuestList[static_cast<std::size_t>(i)]));
  for (unsigned seed = 1; seed <= 25; ++seed) {
    testing::ScriptedRandom rnd(seed);
    for (int p = 0; p < static_cast<int>(kAddPatterns.size()); ++p) {
      s.QuestNum = 40;
      MakeQuest2P(s, rnd, p);
      for (int i = 1; i <= s.QuestNum; ++i) add("add", Texts2P(s.QuestList[static_cast<std::size_t>(i)]));
    }
    for (int p = 0; p < static_cast<int>(kSubPatterns.size()); ++p) {
      s.QuestNum = 40;
      MakeQuest2M(s, rnd, p);
      for (int i = 1; i <= s.QuestNum; ++i) add("sub", Texts2M(s.QuestList[static_cast<std::size_t>(i)]));
    }
    for (int p = 0; p < static_cast<int>(kThreePatterns.size()); ++p) {
      s.QuestNum = 40;
      MakeQuest3(s, rnd, p);
      for (int i = 1; i <= s.QuestNum; ++i) add("three", Texts3(s.QuestList[static_cast<std::size_t>(i)], p));
    }
  }
  return by;
}

// Every question and answer of every drill, and the end card's text; with the answers of 0 to 100.
inline std::set<std::string> AllCardTexts() {
  std::set<std::string> texts;
  for (int n = 0; n <= 100; ++n) texts.insert(AnswerText(n));
  for (const auto& [face, faceTexts] : CardTextsByFace()) texts.insert(faceTexts.begin(), faceTexts.end());
  return texts;
}

}  // namespace numbario
