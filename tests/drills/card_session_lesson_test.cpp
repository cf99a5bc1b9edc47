// The card session running a lesson: the clicker's keys, rounds end to end, the pace on a scripted clock, replays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drills/card_session.h"
#include "drills/card_speech.h"
#include "drills/drills.h"
#include "support/scripted_random.h"

namespace numbario {
namespace {

// The clock and the lesson are set before Ok, so the deal already runs under both. The clock's
// lambda holds this object's address, so a Rig has to stay where it was built; helpers take it by
// reference.
struct Rig {
  explicit Rig(const LessonSettings& lesson, const char* count = "3") {
    SetColorDefaults(state);
    session.SetClock([this] { return now; });
    session.SetLesson(lesson);
    DialogChoices c;
    c.count = count;
    session.Ok(kAddKind, c);
  }
  // Moves the clock on one second before the key, so the nth press from a fresh Rig happens at n
  // seconds. A test that calls session.Key directly must set now itself.
  KeyEffect Press(const char* name, bool modified = false) {
    now += 1000;
    return session.Key({name, modified});
  }
  DrillState state;
  testing::ScriptedRandom random{7u};
  CardSession session{state, random};
  std::int64_t now = 0;
};

// "Q1" the question of slot 1, "A1" its answer, "C1" both on one card, "B1" blacked out, "R2" the
// round card of round 2, "E" the end card.
std::string Short(const CardFace& f) {
  // Question, answer and combined labels leave the round out, so the same "Q2" can turn up in more
  // than one round.
  switch (f.side) {
    case FaceSide::Question: return "Q" + std::to_string(f.card);
    case FaceSide::Answer: return "A" + std::to_string(f.card);
    case FaceSide::Combined: return "C" + std::to_string(f.card);
    case FaceSide::Blank: return "B" + std::to_string(f.card);
    case FaceSide::Round: return "R" + std::to_string(f.round);
    case FaceSide::End: return "E";
    case FaceSide::None: break;
  }
  return "-";
}

LessonSettings Clicker() {
  LessonSettings s;
  s.clicker = true;
  return s;
}

// Index 1 is the second round; the other rounds keep their default values.
LessonSettings TwoRounds() {
  LessonSettings s;
  s.rounds[1] = RoundWay::QuestionOnly;
  return s;
}

// For a plain deck lesson() is null, so code that reads the lesson's steps needs a deck dealt with
// some setting changed. The clicker box alone is enough.
TEST(SessionLesson, TheDefaultsRunAPlainDeckAndAnyOtherSettingALesson) {
  EXPECT_EQ(Rig(LessonSettings{}).session.lesson(), nullptr);
  EXPECT_NE(Rig(Clicker()).session.lesson(), nullptr);
  EXPECT_NE(Rig(TwoRounds()).session.lesson(), nullptr);
}

struct KeyRow {
  const char* catches;
  LessonSettings settings;
  std::vector<const char*> keys;  // from the first card's answer (Enter pressed once)
  const char* face;               // after the last key
  bool redraw;                    // of the last key
  bool keep;                      // kept from the browser, the last key
};

// Rows begin on card 1's answer because the three outcomes differ there: a step on shows Q2, a
// step back shows Q1, and a key that does not step leaves A1.
TEST(SessionLesson, EachKeyStepsOnlyAsTheClickerBoxSays) {
  const LessonSettings plain;
  const KeyRow rows[] = {
      {"plain deck: PageDown only redraws", plain, {"PageDown"}, "A1", true, true},
      {"plain deck: F5 only redraws and stays the browser's", plain, {"F5"}, "A1", true, false},
      {"plain deck: b only redraws", plain, {"b"}, "A1", true, true},
      {"lesson without the clicker box: PageDown only redraws", TwoRounds(), {"PageDown"}, "A1", true, true},
      {"lesson without the clicker box: Backspace only redraws", TwoRounds(), {"Backspace"}, "A1", true, true},
      {"lesson without the clicker box: b blacks nothing out", TwoRounds(), {"b"}, "A1", true, true},
      {"clicker: PageDown as Enter", Clicker(), {"PageDown"}, "Q2", true, true},
      {"clicker: right arrow as Enter", Clicker(), {"ArrowRight"}, "Q2", true, true},
      {"clicker: down arrow as Enter", Clicker(), {"ArrowDown"}, "Q2", true, true},
      {"clicker: Space as Enter", Clicker(), {" "}, "Q2", true, true},
      {"clicker: PageUp as Esc", Clicker(), {"PageUp"}, "Q1", true, true},
      {"clicker: left arrow as Esc", Clicker(), {"ArrowLeft"}, "Q1", true, true},
      {"clicker: up arrow as Esc", Clicker(), {"ArrowUp"}, "Q1", true, true},
      {"clicker: Backspace as Esc", Clicker(), {"Backspace"}, "Q1", true, true},
      {"clicker: b blacks out", Clicker(), {"b"}, "B1", true, true},
      {"clicker: B blacks out", Clicker(), {"B"}, "B1", true, true},
      {"clicker: . blacks out", Clicker(), {"."}, "B1", true, true},
      {"clicker: b again brings the card back where it was", Clicker(), {"b", "b"}, "A1", true, true},
      {"clicker: a step key brings it back without stepping", Clicker(), {".", "PageDown"}, "A1", true, true},
      {"clicker: a back key brings it back without stepping", Clicker(), {"b", "PageUp"}, "A1", true, true},
      {"clicker: F5 does nothing, not even a redraw, and is kept from the browser", Clicker(), {"F5"}, "A1", false,
       true},
      {"clicker: Enter keeps its meaning", Clicker(), {"Enter"}, "Q2", true, true},
      {"clicker: Esc keeps its meaning", Clicker(), {"Escape"}, "Q1", true, true},
      {"clicker: another key redraws", Clicker(), {"a"}, "A1", true, true},
  };
  for (const KeyRow& row : rows) {
    Rig rig(row.settings);
    rig.Press("Enter");
    KeyEffect last;
    for (const char* key : row.keys) {
      // Asked before the key is pressed and compared with the whole face afterwards, so blacking
      // out and coming back must be foreseen as well as the steps.
      const CardFace ahead = rig.session.FaceAfter({key});
      last = rig.Press(key);
      EXPECT_EQ(rig.session.Face(), ahead) << row.catches << ": the face drawn ahead";
    }
    EXPECT_EQ(Short(rig.session.Face()), row.face) << row.catches;
    EXPECT_EQ(last.redraw, row.redraw) << row.catches;
    EXPECT_EQ(last.keepFromBrowser, row.keep) << row.catches;
    // The step code names the literal Enter and Escape keys. A clicker key that moves the card in
    // the same way still reports 0. Wrapping one side in std::string makes this compare
    // characters, not pointers.
    EXPECT_EQ(last.step, row.keys.back() == std::string("Enter") ? kKeyEnter
                         : row.keys.back() == std::string("Escape") ? kKeyEscape
                                                                    : 0)
        << row.catches;
  }
}

TEST(SessionLesson, AClickerKeyWithCtrlStaysTheBrowsersShortcut) {
  // Starts on card 1's question, so an unwanted step would show as A1.
  Rig rig(Clicker());
  const KeyEffect e = rig.Press("PageDown", true);
  EXPECT_EQ(Short(rig.session.Face()), "Q1");
  EXPECT_FALSE(e.keepFromBrowser);
}

LessonSettings ThreeRounds() {
  LessonSettings s;
  s.rounds = {RoundWay::QuestionThenAnswer, RoundWay::QuestionWithAnswer, RoundWay::QuestionOnly};
  s.order = LaterOrder::Reversed;
  s.timing = true;
  s.clicker = true;
  return s;
}

// The deck starts at 0 s and each press adds one second. Round 2's card comes up at 4 s and the
// press at 5 s opens that round; round 3's card comes at 7 s and its first question at 8 s; the
// end comes at 10 s. The seconds spent on the round cards count towards no round.
TEST(SessionLesson, ThreeRoundsRunToTheEndWithTheirTimesAndBackAgain) {
  Rig rig(ThreeRounds(), "2");
  std::vector<std::string> shown{Short(rig.session.Face())};
  std::vector<std::string> said{CardSpeech(rig.state, rig.session.Face())};
  for (int i = 0; i < 10; ++i) {
    rig.Press("PageDown");
    shown.push_back(Short(rig.session.Face()));
    said.push_back(CardSpeech(rig.state, rig.session.Face()));
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"Q1", "A1", "Q2", "A2", "R2", "C2", "C1", "R3", "Q2", "Q1", "E"}));
  // Round 1 from 0 to 4 s, round 2 from 5 to 7 s, round 3 from 8 to 10 s.
  EXPECT_EQ(said[4], "2かいめ 4.0びょう");
  EXPECT_EQ(said[7], "3かいめ 2.0びょう");
  EXPECT_EQ(said[10], "おわり 4.0びょう 2.0びょう 2.0びょう");
  // With the later rounds reversed, round 2 opens with card 2, so its speech is compared with card
  // 2's question and answer from round 1.
  EXPECT_EQ(said[5], said[2] + " は " + said[3]) << "the combined card says its question and answer";
  EXPECT_EQ(rig.session.Face().times, (std::vector<std::string>{"4.0びょう", "2.0びょう", "2.0びょう"}));
  EXPECT_EQ(rig.state.QuestIndex, rig.state.QuestNum + 1) << "the end card stands past the deck";

  // Ten steps back undo the ten forward, round cards included. One more must stop at the first
  // step.
  for (int i = 0; i < 10; ++i) rig.Press("PageUp");
  EXPECT_EQ(Short(rig.session.Face()), "Q1");
  rig.Press("PageUp");
  EXPECT_EQ(Short(rig.session.Face()), "Q1") << "the first step stays";
  EXPECT_EQ(rig.state.QuestIndex, 1);
}

TEST(SessionLesson, ReplayAndTheSameCodeGiveTheSameMixedLesson) {
  LessonSettings mixed;
  mixed.rounds = {RoundWay::QuestionOnly, RoundWay::QuestionOnly, RoundWay::QuestionOnly};
  mixed.order = LaterOrder::Mixed;
  // Notes the face before each Enter, so the list begins with the opening card. It reads the
  // number of steps from the lesson and so needs a Rig whose deck runs one.
  auto run = [](Rig& rig) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < rig.session.lesson()->Steps().size(); ++i) {
      out.push_back(Short(rig.session.Face()));
      rig.Press("Enter");
    }
    return out;
  };
  Rig rig(mixed, "12");
  const std::vector<std::string> first = run(rig);
  ASSERT_TRUE(rig.session.Replay());
  EXPECT_EQ(Short(rig.session.Face()), "Q1") << "a replay starts from round 1";
  EXPECT_EQ(run(rig), first);

  // This Rig has already dealt a plain deck of its own and then starts from the code alone. The
  // mixed order must therefore follow from the code, not from how far a session's random source
  // has got.
  Rig other(LessonSettings{});
  other.session.SetLesson(mixed);
  other.session.StartCode(rig.session.Code());
  EXPECT_EQ(run(other), first);
  // Twelve questions fill places 0 to 11 and the round card place 12, so 13 is the first question
  // of round 2.
  EXPECT_NE(first[13], "Q1") << "round 2 of 12 cards mixed";
}

TEST(SessionLesson, SettingsTakeEffectFromTheNextDeck) {
  Rig rig(LessonSettings{});
  // The deck is already running when the clicker is switched on, so the first PageDown may not
  // step. The replay deals again and picks up the new setting.
  rig.session.SetLesson(Clicker());
  rig.Press("PageDown");
  EXPECT_EQ(Short(rig.session.Face()), "Q1") << "the running deck keeps its settings";
  ASSERT_TRUE(rig.session.Replay());
  rig.Press("PageDown");
  EXPECT_EQ(Short(rig.session.Face()), "A1");
}

TEST(SessionLesson, ThePaceStepsOnItsClockPausesAndRestartsFromAKey) {
  LessonSettings paced;
  paced.autoAdvance = true;
  // Five tenths is 500 ms a step. The deck is dealt at 0, so the first step is due at 500, and a
  // tick at 499 must change nothing.
  paced.paceTenths = 5;
  Rig rig(paced, "3");
  EXPECT_EQ(rig.session.DueAt(), 500);
  EXPECT_FALSE(rig.session.Tick(499));
  EXPECT_TRUE(rig.session.Tick(500));
  EXPECT_EQ(Short(rig.session.Face()), "A1");
  // Steps were due at 1000 and 1500, so this one call shows card 2's question and then its answer.
  // The next stays at 2000, counted from the last due time; counting from the late call would give
  // 2200.
  EXPECT_TRUE(rig.session.Tick(1700)) << "a late frame takes every step due";
  EXPECT_EQ(Short(rig.session.Face()), "A2");
  EXPECT_EQ(rig.session.DueAt(), 2000) << "no drift from the late frame";
  // The state's card number has to follow the lesson when the pace moves it, just as it does for a
  // key.
  EXPECT_EQ(rig.state.QuestIndex, 2);

  rig.session.Pause();
  EXPECT_EQ(rig.session.DueAt(), std::nullopt);
  EXPECT_FALSE(rig.session.Tick(5000));
  // Tick is told the time, but Key reads it from the session's clock, so now is set before the
  // key. The step due next is then 6000 + 500.
  rig.now = 6000;
  rig.session.Key({"Enter"});
  EXPECT_EQ(Short(rig.session.Face()), "Q3");
  EXPECT_EQ(rig.session.DueAt(), 6500) << "a key restarts the pace from its own time";
  // Far more time has passed than the deck has steps: the answer was due at 6500 and the end at
  // 7000, and the pace must stop there.
  rig.session.Tick(100000);
  EXPECT_EQ(Short(rig.session.Face()), "E");
  EXPECT_EQ(rig.session.DueAt(), std::nullopt) << "the pace stops at the end";
}

// Without a lesson there is nothing to be due, so however late the tick is, it reports no change
// and leaves the first question showing.
TEST(SessionLesson, APlainDeckHasNoPace) {
  Rig rig(LessonSettings{});
  EXPECT_EQ(rig.session.DueAt(), std::nullopt);
  EXPECT_FALSE(rig.session.Tick(100000));
  EXPECT_EQ(Short(rig.session.Face()), "Q1");
}

}  // namespace
}  // namespace numbario
