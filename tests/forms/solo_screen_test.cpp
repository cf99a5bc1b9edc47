// The solo screens over a card session: presses by name, the missed card again, ○'s moment, the limit,
// the end's texts and its code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drills/card_session.h"
#include "drills/drills.h"
#include "forms/solo_screen.h"
#include "support/scripted_random.h"

namespace numbario {
namespace {

// Plays whole solo runs without a window: named presses go in through PressSolo, time goes in
// through SoloTick, and ViewOf and the session's own state are read back. The clock is a plain
// number of milliseconds that the tests move by hand, so nothing waits. A run must be started
// before a card's answer can be read, because Solo() is null until then.
constexpr const char* kTenAdditions = "4S28-0G2D-8033";  // 10 cards: 6+2, 1+2, 7+1, ...

// Members are initialised in the order declared, so state and random must stay above session,
// which is built from them.
struct Rig {
  Rig() { SetColorDefaults(state); }
  DrillState state;
  testing::ScriptedRandom random{7u};
  CardSession session{state, random};
  std::int64_t now = 1000;

  // A failed ASSERT inside this helper leaves only the helper; the calling test carries on.
  void Start(AnswerMode mode = AnswerMode::Typed, int limit = 0) {
    ASSERT_FALSE(session.StartSolo(kTenAdditions, {mode, limit}, false, now).error);
  }
  void Press(const std::string& name) { ASSERT_TRUE(PressSolo(session, name, now)) << name; }
  std::string Answer() const { return std::to_string(session.Solo()->Expected().parts[0]); }
  // Types the answer (or a wrong one) and こたえる; past ○'s moment or × to the next card.
  void Answer(bool right) {
    // The wrong answer is one digit that can't equal the right one: 8 gives 9, and 9 gives (9 + 1)
    // % 10 = 0. It is worked out before the first press, while the card is still the one being
    // answered.
    const std::string typed = right ? Answer() : std::to_string((session.Solo()->Expected().parts[0] + 1) % 10);
    for (const char c : typed) Press(std::string(1, c));
    Press("Enter");
    if (right) {
      // The clock moves first, because a tick before the full moment has passed leaves the same
      // card up.
      now += CardSession::kRightMomentMs;
      session.SoloTick(now);
    } else {
      // The first Enter submitted the answer; this one leaves the × screen, which no tick does.
      Press("Enter");
    }
  }
};

TEST(SoloScreen, ADeckWithOneWrongAnswerBringsItBackAndEndsWithTheScoreTimeAndACodeOfIt) {
  Rig rig;
  rig.Start();
  const std::int32_t first = rig.session.Solo()->Card();
  rig.Answer(false);
  std::vector<std::int32_t> shown;
  while (rig.session.Solo()->Phase() != SoloPhase::Ended) {
    // Recording starts after the miss, so the first card's original showing isn't in the list and
    // a count of 1 means exactly one return.
    shown.push_back(rig.session.Solo()->Card());
    rig.now += 500;
    rig.Answer(true);
  }
  EXPECT_EQ(std::count(shown.begin(), shown.end(), first), 1) << "the missed card came back once";
  const SoloView end = ViewOf(rig.session, rig.now);
  EXPECT_EQ(end.screen, SoloScreen::End);
  // Answering the missed card correctly on its return doesn't raise the score: it stays at 9 of
  // 10.
  EXPECT_EQ(end.score, "10もん中 9もん できた");
  EXPECT_EQ(end.missed, std::vector<std::int32_t>{first});
  EXPECT_FALSE(end.time.empty());
  EXPECT_EQ(end.words, end.score + "。" + end.time);
  ASSERT_FALSE(end.missedCode.empty());
  // Read before StartCode replaces the deck in the state; afterwards the number in first would no
  // longer point at this card.
  const std::string whole = SheetLineOf(rig.state, *DrillOf(rig.state.CardKind), first).key;
  rig.session.StopSolo();
  ASSERT_FALSE(rig.session.StartCode(end.missedCode).error);
  ASSERT_EQ(rig.state.QuestNum, 1);
  EXPECT_EQ(SheetLineOf(rig.state, *DrillOf(rig.state.CardKind), 1).key, whole);
}

TEST(SoloScreen, RightShowsItsMarkForTheMomentThenTheNextCard) {
  Rig rig;
  rig.Start();
  const std::int32_t card = rig.session.Solo()->Card();
  // The range is evaluated once, so the digits stay those of this card while the presses go in.
  for (const char c : rig.Answer()) rig.Press(std::string(1, c));
  rig.Press("Enter");
  EXPECT_EQ(ViewOf(rig.session, rig.now).mark, "○");
  EXPECT_EQ(ViewOf(rig.session, rig.now).words, "せいかい");
  // Both sides of the boundary: one millisecond short keeps the card, the exact moment moves on.
  // The times are passed directly and rig.now stays put.
  rig.session.SoloTick(rig.now + CardSession::kRightMomentMs - 1);
  EXPECT_EQ(rig.session.Solo()->Card(), card) << "the next card came before the moment ended";
  rig.session.SoloTick(rig.now + CardSession::kRightMomentMs);
  EXPECT_NE(rig.session.Solo()->Card(), card);
  EXPECT_EQ(ViewOf(rig.session, rig.now).mark, "");
}

TEST(SoloScreen, AWrongAnswerShowsTheRightOneUntilATap) {
  Rig rig;
  rig.Start();
  const std::string answer = rig.Answer();
  // One digit that is sure to be wrong: 9, or 1 when the answer is 9 itself.
  rig.Press(answer == "9" ? "1" : "9");
  rig.Press("Enter");
  rig.session.SoloTick(rig.now + 60000);
  const SoloView v = ViewOf(rig.session, rig.now);
  EXPECT_EQ(v.screen, SoloScreen::Wrong);
  EXPECT_EQ(v.mark, "×");
  EXPECT_EQ(v.words, "ざんねん。こたえは " + answer);
  EXPECT_EQ(rig.session.SoloFace().side, FaceSide::Answer);
}

TEST(SoloScreen, EachScreenTakesOnlyItsOwnButtonsAndKeys) {
  struct Row {
    const char* what;
    SoloScreen screen;
    const char* name;
    bool presses;
  };
  const Row rows[] = {
      {"a digit on the pad", SoloScreen::Pad, "7", true},
      {"Backspace is けす", SoloScreen::Pad, "Backspace", true},
      {"Enter is こたえる", SoloScreen::Pad, "Enter", true},
      {"○ is not on the pad", SoloScreen::Pad, "o", false},
      {"a letter is nothing", SoloScreen::Pad, "a", false},
      {"Enter is こたえ", SoloScreen::Reveal, "Enter", true},
      {"no digits while self-marking", SoloScreen::Reveal, "5", false},
      {"○", SoloScreen::Mark, "o", true},
      {"×", SoloScreen::Mark, "x", true},
      {"Enter after × is つぎへ", SoloScreen::Wrong, "Enter", true},
      {"the end's again", SoloScreen::End, "Again", true},
      {"no digits at the end", SoloScreen::End, "1", false},
  };
  // Looks names up by screen alone, with no session running; a null button means that the screen
  // ignores the name.
  for (const Row& r : rows) EXPECT_EQ(SoloButtonOf(r.screen, r.name) != nullptr, r.presses) << r.what;
}

TEST(SoloScreen, SelfMarkedShowsTheAnswerThenTakesTheMark) {
  Rig rig;
  rig.Start(AnswerMode::SelfMarked);
  EXPECT_EQ(ViewOf(rig.session, rig.now).screen, SoloScreen::Reveal);
  EXPECT_EQ(rig.session.SoloFace().side, FaceSide::Question);
  rig.Press("Enter");
  EXPECT_EQ(ViewOf(rig.session, rig.now).screen, SoloScreen::Mark);
  EXPECT_EQ(rig.session.SoloFace().side, FaceSide::Answer);
  rig.Press("x");
  EXPECT_EQ(ViewOf(rig.session, rig.now).screen, SoloScreen::Wrong);
}

TEST(SoloScreen, TheLimitEndsTheDeckWithWhatWasDoneAndTheEndSaysSo) {
  Rig rig;
  rig.Start(AnswerMode::Typed, 30);
  rig.Answer(true);
  // The run began at 1000 ms with a limit of 30 seconds, so it is up at 31000, with one of the ten
  // cards answered.
  rig.session.SoloTick(1000 + 30000);
  const SoloView end = ViewOf(rig.session, 1000 + 30000);
  EXPECT_EQ(end.screen, SoloScreen::End);
  EXPECT_EQ(end.timeUp, "じかんぎれ。できたところまで");
  EXPECT_EQ(end.time, "30びょう");
  // The size and substr both count bytes, so the multi-byte text is cut exactly at its end.
  EXPECT_EQ(end.words.substr(0, end.timeUp.size()), end.timeUp);
}

TEST(SoloScreen, ABadCodeStartsNothingAndAgainRunsTheMissedOnly) {
  Rig rig;
  EXPECT_TRUE(rig.session.StartSolo("ZZZZ", {}, false, 0).error);
  // A refused code leaves no run behind, and the same session can still start a good one.
  EXPECT_EQ(rig.session.Solo(), nullptr);
  rig.Start();
  rig.Answer(false);
  while (rig.session.Solo()->Phase() != SoloPhase::Ended) rig.Answer(true);
  rig.Press("AgainMissed");
  EXPECT_EQ(rig.session.Solo()->Asked(), 1);
  rig.Answer(true);
  EXPECT_EQ(ViewOf(rig.session, rig.now).score, "1もん中 1もん できた");
  // The one-card run had no miss, so the press is refused and the End screen stays for the Again
  // press below.
  EXPECT_FALSE(PressSolo(rig.session, "AgainMissed", rig.now)) << "no card was missed";
  rig.Press("Again");
  EXPECT_EQ(rig.session.Solo()->Asked(), 1) << "again runs the deck just run";
}

}  // namespace
}  // namespace numbario
