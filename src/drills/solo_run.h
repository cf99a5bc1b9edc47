// A child's run through a deck alone: typed or self-marked answers, missed cards again, the first-try score and the time.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "drills/card_answer.h"
#include "drills/drill_state.h"
#include "drills/random_source.h"

namespace numbario {

// The two ways of answering.
enum class AnswerMode {
  Typed,       // the child types the number on the pad; the run checks it
  SelfMarked,  // the child shows the answer, then taps ○ or ×
};

struct AnswerModeRow {
  AnswerMode mode;
  std::string_view caption;
};

// In the order the solo window offers them; the first is where it starts.
inline constexpr AnswerModeRow kAnswerModes[] = {
    {AnswerMode::Typed, "すうじで こたえる"},
    {AnswerMode::SelfMarked, "じぶんで まるつけ"},
};

// The answer card `index` (1-based) of the running deck expects; nothing outside the deck.
std::optional<CardAnswer> ExpectedAnswer(const DrillState& s, std::int32_t index);

enum class Verdict { NotAnAnswer, Right, Wrong };

// An answer as typed, part by part (the clock: the hour, then the minute). Each part must hold one
// digit or more and digits only; leading zeros are allowed ("07" is 7).
Verdict CheckTyped(const CardAnswer& expected, std::span<const std::string> typed);

// What the pad has typed for one card: a field of digits per part of the answer, each at most its
// length long, and the field being typed.
class AnswerEntry {
 public:
  AnswerEntry() = default;
  explicit AnswerEntry(std::vector<int> lengths);

  // A digit into the field being typed. Anything but '0'..'9', or a digit beyond the field's
  // length, is refused: false, and nothing changes.
  bool Type(char c);
  // けす and Backspace: the last digit of the field being typed; from an empty field, the one before
  // becomes the field being typed and loses its last digit.
  void Erase();
  // Tapping a field; a field outside the entry changes nothing.
  void Select(int field);
  // Whether every field holds a digit. If not, the first empty field becomes the one typed, as
  // こたえる and Enter do after the hour.
  bool Complete();

  const std::vector<std::string>& Fields() const { return fields_; }
  const std::vector<int>& Lengths() const { return lengths_; }
  int Active() const { return active_; }

 private:
  std::vector<int> lengths_;
  std::vector<std::string> fields_;
  int active_ = 0;
};

// The digits each part of the answer may take in a run of `cards` (deck positions): those of the
// widest answer the run holds in that part, so that every answer of the deck fits and a field gives
// nothing away from card to card.
std::vector<int> FieldLengths(const DrillState& s, std::span<const std::int32_t> cards);

// Time limits in seconds; 0 is none.
inline constexpr int kMinLimitSeconds = 30;
inline constexpr int kMaxLimitSeconds = 600;

// 0 and below: no limit; otherwise the limit brought into 30..600.
int LimitSeconds(int typed);

struct SoloOptions {
  AnswerMode mode = AnswerMode::Typed;
  int limitSeconds = 0;  // as LimitSeconds reads it
};

enum class SoloPhase {
  Asking,       // the question; typed mode: the pad, self-marked: こたえ
  AnswerShown,  // self-marked: the answer face, ○ and ×
  Right,        // ○, until Next
  Wrong,        // × with the right answer, until Next
  Ended,        // every card answered right, or the limit
};

// Every time is in milliseconds of a monotonic clock the caller reads; nothing here reads a clock.
class SoloRun {
 public:
  // Asks `cards` (deck positions of `s`, in this order; the whole deck in deck order when empty).
  // Positions without a card are left out. `rnd` draws where a missed card comes again and must
  // outlive the run.
  SoloRun(const DrillState& s, std::vector<std::int32_t> cards, const SoloOptions& options, RandomSource& rnd,
          std::int64_t nowMs);

  SoloPhase Phase() const { return phase_; }
  // The deck position of the card shown, for QuestIndex; 0 once the run has ended.
  std::int32_t Card() const;
  // What the card shown expects; a count of 0 once the run has ended.
  const CardAnswer& Expected() const;
  // The typed mode's fields, empty again at every card.
  AnswerEntry& Entry() { return entry_; }
  const AnswerEntry& Entry() const { return entry_; }

  // こたえる in the typed mode: the fields checked once every one holds a digit.
  Verdict Submit(std::int64_t nowMs);
  // こたえ in the self-marked mode: the answer face.
  void ShowAnswer(std::int64_t nowMs);
  // ○ (true) or × (false) in the self-marked mode, once the answer is shown.
  Verdict Mark(bool right, std::int64_t nowMs);
  // After ○ or ×: the next card, or the end.
  void Next(std::int64_t nowMs);
  // Ends the run when the limit is reached; true when the run has ended, by the limit or not. Every
  // call above ticks first, and does nothing once the run has ended.
  bool Tick(std::int64_t nowMs);

  int Asked() const { return static_cast<int>(cards_.size()); }
  // Cards answered right at their first try.
  int FirstTryRight() const;
  // Cards answered wrong at their first try: deck positions in deck order.
  std::vector<std::int32_t> Missed() const;
  bool TimedOut() const { return timedOut_; }
  // Since the start, stopping at the end or at the limit.
  std::int64_t ElapsedMs(std::int64_t nowMs) const;

 private:
  enum class FirstTry { NotYet, Right, Wrong };
  // A missed card and the step (cards shown before it, from 0) at which it comes again.
  struct Return {
    int slot;
    int due;
  };
  Verdict Answer(bool right, std::int64_t nowMs);
  void Again(int slot);
  bool ShowNext();

  std::vector<std::int32_t> cards_;
  std::vector<CardAnswer> expected_;
  std::vector<FirstTry> firstTry_;
  std::vector<int> fresh_;         // slots of cards_ not asked yet, the next first
  std::vector<Return> returns_;    // by due step; no two due at the same step
  int shown_ = -1;                 // the slot of the card shown; -1 at the end
  int step_ = -1;                  // the cards shown before it
  std::vector<int> lengths_;
  AnswerEntry entry_;
  AnswerMode mode_;
  RandomSource* rnd_;
  SoloPhase phase_ = SoloPhase::Asking;
  std::int64_t startMs_;
  std::optional<std::int64_t> deadlineMs_;
  std::optional<std::int64_t> endMs_;
  bool timedOut_ = false;
};

// The end's texts.
inline constexpr std::string_view kRightMark = "○";
inline constexpr std::string_view kWrongMark = "×";
inline constexpr std::string_view kTimeUpText = "じかんぎれ";

// "10もん中 8もん できた": first-try right answers of the cards asked.
std::string ScoreText(int right, int asked);

// "1ぷん12びょう", "45びょう", "2ふん": whole seconds, cut down (99.9 s is 1ぷん39びょう, so a
// run inside a 100-second limit never reads 100 seconds); the minutes as the clock reads them.
std::string ElapsedText(std::int64_t ms);

}  // namespace numbario
