// A lesson: one deck shown in up to three rounds, stepped by keys or by a pace, with each round's time.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace numbario {

// How one round shows a card.
enum class RoundWay : std::uint8_t {
  QuestionThenAnswer,  // 問題→答え: the question, then its answer (a plain deck's way)
  QuestionWithAnswer,  // 問題と答え: both on one card
  QuestionOnly,        // 問題だけ: the question; the next step is the next card
  Skip,                // しない: no such round (not a choice for the first round)
};

// The order of the cards in the rounds after the first.
enum class LaterOrder : std::uint8_t {
  Same,      // そのまま
  Reversed,  // ぎゃく: the deck's order backwards, in every later round
  Mixed,     // まぜる: mixed anew each round from the deck's seed
};

constexpr int kLessonRounds = 3;
constexpr int kPaceMinTenths = 3;   // 0.3 s a step
constexpr int kPaceMaxTenths = 99;  // 9.9 s a step

// How a deck is shown. The defaults show it as a plain deck.
struct LessonSettings {
  std::array<RoundWay, kLessonRounds> rounds{RoundWay::QuestionThenAnswer, RoundWay::Skip, RoundWay::Skip};
  LaterOrder order = LaterOrder::Same;
  bool autoAdvance = false;  // 自動でめくる
  int paceTenths = 10;       // seconds a step in tenths, kPaceMinTenths..kPaceMaxTenths
  bool timing = false;       // 時間をはかる
  bool clicker = false;      // リモコンを使う
  friend bool operator==(const LessonSettings&, const LessonSettings&) = default;
};

// The pace in milliseconds, its tenths clamped to the range.
std::int64_t PaceMs(const LessonSettings& settings);

enum class LessonFaceKind : std::uint8_t { Question, Answer, QuestionWithAnswer, RoundCard, End };

// What one step shows.
struct LessonFace {
  LessonFaceKind kind = LessonFaceKind::End;
  int card = 0;   // the deck's slot, 1-based, for a card's face; 0 for a round card and the end
  int round = 0;  // the round shown, counted 1..3 over the rounds that are not skipped; a round
                  // card gives the round it opens; 0 for the end
  friend bool operator==(const LessonFace&, const LessonFace&) = default;
};

// The steps of a lesson of `deckSize` cards (0..121), ending with the end card. Skipped rounds
// leave no trace, so the round after a skipped one is called by the next number. An empty deck
// is the end card alone. Mixed rounds draw from `seed`, the deck's own.
std::vector<LessonFace> LessonSteps(int deckSize, const LessonSettings& settings, std::uint32_t seed);

// The round card's text, "2かいめ" for round 2.
std::string RoundCardText(int round);

// A round's time as the card shows it, "12.3びょう": tenths of a second, the nearest, halves up
// (12,349 ms is 12.3, 12,350 ms is 12.4); below 0 reads as 0.
std::string RoundTimeText(std::int64_t ms);

// The schedule of the pace: from an anchor (a step and the time it was shown), the j-th step
// after it is due at anchor + j x pace. Times are a monotonic clock in milliseconds, handed in.
class LessonPace {
 public:
  explicit LessonPace(std::int64_t paceMs) : paceMs_(paceMs > 0 ? paceMs : 1) {}
  // Runs from `position` shown at `nowMs`.
  void Restart(int position, std::int64_t nowMs);
  void Stop() { running_ = false; }
  bool Running() const { return running_; }
  // When the step after `position` is due; none while stopped.
  std::optional<std::int64_t> DueAt(int position) const;
  // When `position` is, or was, due by the schedule.
  std::int64_t ScheduledAt(int position) const { return anchorMs_ + (position - anchorStep_) * paceMs_; }
  // The step that should show at `nowMs` while running (never before the anchor).
  int StepAt(std::int64_t nowMs) const;

 private:
  std::int64_t paceMs_;
  bool running_ = false;
  int anchorStep_ = 0;
  std::int64_t anchorMs_ = 0;
};

// What a key does to a lesson.
enum class LessonKey : std::uint8_t {
  Redraw,    // no step, the card is drawn again: every key a plain deck does not know
  Forward,   // as Enter
  Back,      // as Esc
  BlackOut,  // blacks the card out, or brings it back
  Nothing,   // not even a redraw
};

struct LessonKeyRow {
  std::string_view name;  // the key's name as the browser gives it ("PageDown", " ")
  LessonKey action;
};

// A clicker's keys; they act only with リモコンを使う.
inline constexpr LessonKeyRow kClickerKeys[] = {
    {"PageDown", LessonKey::Forward}, {"ArrowRight", LessonKey::Forward}, {"ArrowDown", LessonKey::Forward},
    {" ", LessonKey::Forward},        {"PageUp", LessonKey::Back},        {"ArrowLeft", LessonKey::Back},
    {"ArrowUp", LessonKey::Back},     {"Backspace", LessonKey::Back},     {"b", LessonKey::BlackOut},
    {"B", LessonKey::BlackOut},       {".", LessonKey::BlackOut},         {"F5", LessonKey::Nothing},
};

// What the key `name` does: "Enter" and "Escape" always step, the clicker's keys only with
// `clicker`, every other key redraws.
LessonKey LessonKeyOf(std::string_view name, bool clicker);

// A running lesson: the step shown, the end card's phase, the black-out, the pace and the round
// times. The calls that can step forward take the clock's time in milliseconds.
class Lesson {
 public:
  Lesson(int deckSize, const LessonSettings& settings, std::uint32_t seed);

  // From the first step of round 1, shown at `nowMs`; the pace runs from there. Also a replay.
  void Start(std::int64_t nowMs);
  // Enter: the next step at once, the pace restarted from it; on the end card it flips the end
  // card's phase as a plain deck does. Brings back a blacked-out card (no step) and resumes.
  void Forward(std::int64_t nowMs);
  // Esc: the step before (the first stays), or the end card's phase back; pauses the pace.
  // Brings back a blacked-out card (no step).
  void Back();
  // "b": blacks the card out and pauses, or brings it back still paused.
  void BlackOut();
  // A menu or a dialog opening.
  void Pause() { pace_.Stop(); }
  // A key by its action; false when nothing is to be drawn again (LessonKey::Nothing).
  bool Key(LessonKey key, std::int64_t nowMs);
  // Takes the steps that are due by `nowMs` (several when a frame came late), each at its
  // scheduled time for the round times; true if one was taken. A front end hands in the time its
  // frame will be seen; half a frame later puts each step on the frame nearest its time.
  bool Tick(std::int64_t nowMs);
  // When the pace takes the next step; none when it is paused, off or at the end.
  std::optional<std::int64_t> DueAt() const { return pace_.DueAt(position_); }
  bool PaceRunning() const { return pace_.Running(); }

  const std::vector<LessonFace>& Steps() const { return steps_; }
  int Position() const { return position_; }
  LessonFace Face() const { return steps_[static_cast<std::size_t>(position_)]; }
  bool AtEnd() const { return position_ == LastPosition(); }
  // 0 or 1, as AnswerShown on a plain deck's end card.
  int EndPhase() const { return endPhase_; }
  bool BlackedOut() const { return blackedOut_; }

  // The time of round `round` (1-based, as LessonFace counts), once it has ended.
  std::optional<std::int64_t> RoundMs(int round) const;
  // The times the shown face carries with 時間をはかる: a round card the round before it,
  // the end card every round, one text a line.
  std::vector<std::string> TimeLines() const;

 private:
  int LastPosition() const { return static_cast<int>(steps_.size()) - 1; }
  void Arrive(int position, std::int64_t nowMs);

  LessonSettings settings_;
  std::vector<LessonFace> steps_;
  LessonPace pace_;
  int position_ = 0;
  int endPhase_ = 0;
  bool blackedOut_ = false;
  int roundCount_ = 0;
  std::array<std::int64_t, kLessonRounds + 1> roundStartMs_{};
  std::array<std::optional<std::int64_t>, kLessonRounds + 1> roundMs_{};
};

}  // namespace numbario
