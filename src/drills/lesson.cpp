// The lesson's steps, its stepping by keys and by the pace, the round times and the clicker's keys.
#include "drills/lesson.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "drills/drill_state.h"
#include "drills/random_source.h"

namespace numbario {
namespace {

// Mixing draws from the deck's seed with this mixed in, so that it repeats none of the deck's own draws.
constexpr std::uint32_t kMixSalt = 0x4C45534Fu;

// Round cards and the end show no card of the deck. Arrive finds the start and finish of a round
// by the change between these two sorts of face.
bool IsCardFace(const LessonFace& f) { return f.kind != LessonFaceKind::RoundCard && f.kind != LessonFaceKind::End; }

// The deck's slots in the order a round shows them; `later` is false for the first round.
std::vector<int> RoundOrder(int n, bool later, LaterOrder order, RandomSource& rnd) {
  std::vector<int> slots(static_cast<std::size_t>(n));
  std::iota(slots.begin(), slots.end(), 1);
  // Nothing is drawn from `rnd` for the first round or an unmixed order.
  if (!later || order == LaterOrder::Same) return slots;
  if (order == LaterOrder::Reversed) {
    std::reverse(slots.begin(), slots.end());
    return slots;
  }
  // A Fisher-Yates shuffle: each place from the last down swaps with one at or before it, which
  // needs Random(i + 1) to give 0 to i. Place 0 is left out, as it could only swap with itself.
  for (int i = n - 1; i >= 1; --i) std::swap(slots[i], slots[rnd.Random(i + 1)]);
  return slots;
}

void AddCard(std::vector<LessonFace>& steps, RoundWay way, int card, int round) {
  switch (way) {
    case RoundWay::QuestionThenAnswer:
      steps.push_back({LessonFaceKind::Question, card, round});
      steps.push_back({LessonFaceKind::Answer, card, round});
      break;
    case RoundWay::QuestionWithAnswer:
      steps.push_back({LessonFaceKind::QuestionWithAnswer, card, round});
      break;
    case RoundWay::QuestionOnly:
      steps.push_back({LessonFaceKind::Question, card, round});
      break;
    case RoundWay::Skip:
      break;
  }
}

}  // namespace

std::int64_t PaceMs(const LessonSettings& settings) {
  // A tenth of a second is 100 ms, so 10 tenths give 1000. The clamp's lower bound must stay above
  // 0, because StepAt divides by the pace.
  return 100 * static_cast<std::int64_t>(std::clamp(settings.paceTenths, kPaceMinTenths, kPaceMaxTenths));
}

std::vector<LessonFace> LessonSteps(int deckSize, const LessonSettings& settings, std::uint32_t seed) {
  const int n = std::clamp(deckSize, 0, kMaxQuests);
  std::vector<LessonFace> steps;
  if (n > 0) {
    // One generator serves all rounds, so a second mixed round continues the draws instead of
    // repeating the first. The same seed and settings give the same lesson again.
    SeededRandom rnd(seed ^ kMixSalt);
    int round = 0;
    for (int r = 0; r < kLessonRounds; ++r) {
      RoundWay way = settings.rounds[static_cast<std::size_t>(r)];
      // The first round cannot be skipped, so a deck with cards always has at least one round.
      if (way == RoundWay::Skip && r == 0) way = RoundWay::QuestionThenAnswer;
      if (way == RoundWay::Skip) continue;
      // Only rounds that are shown are numbered: with the second skipped, the third becomes round
      // 2 and its card says "2かいめ".
      ++round;
      if (round > 1) steps.push_back({LessonFaceKind::RoundCard, 0, round});
      for (int card : RoundOrder(n, round > 1, settings.order, rnd)) AddCard(steps, way, card, round);
    }
  }
  // The end is added even for an empty deck, so there is always a step at position 0 for Start to
  // arrive at.
  steps.push_back({LessonFaceKind::End, 0, 0});
  return steps;
}

std::string RoundCardText(int round) { return std::to_string(round) + "かいめ"; }

std::string RoundTimeText(std::int64_t ms) {
  // Adding 50 rounds to the nearest tenth: 12349 ms gives 123, "12.3びょう", and 12350 ms gives 124,
  // "12.4びょう". A negative time counts as 0.
  const std::int64_t tenths = (std::max<std::int64_t>(ms, 0) + 50) / 100;
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + "びょう";
}

void LessonPace::Restart(int position, std::int64_t nowMs) {
  running_ = true;
  anchorStep_ = position;
  anchorMs_ = nowMs;
}

std::optional<std::int64_t> LessonPace::DueAt(int position) const {
  if (!running_) return std::nullopt;
  return ScheduledAt(position + 1);
}

// Whole paces since the anchor are counted: anchored at step 4 at 10000 ms with a pace of 2000,
// the time 15000 gives step 6. The result can pass the last step, so Tick caps it.
int LessonPace::StepAt(std::int64_t nowMs) const {
  if (nowMs <= anchorMs_) return anchorStep_;
  return anchorStep_ + static_cast<int>((nowMs - anchorMs_) / paceMs_);
}

// Enter and Escape work with or without the clicker. An unknown key gives Redraw, for which Key
// returns true, unlike Nothing.
LessonKey LessonKeyOf(std::string_view name, bool clicker) {
  if (name == "Enter") return LessonKey::Forward;
  if (name == "Escape") return LessonKey::Back;
  if (clicker) {
    for (const LessonKeyRow& row : kClickerKeys) {
      if (row.name == name) return row.action;
    }
  }
  return LessonKey::Redraw;
}

Lesson::Lesson(int deckSize, const LessonSettings& settings, std::uint32_t seed)
    : settings_(settings), steps_(LessonSteps(deckSize, settings, seed)), pace_(PaceMs(settings)) {
  // LessonSteps numbers rounds without gaps, so the highest number is also their count.
  for (const LessonFace& f : steps_) roundCount_ = std::max(roundCount_, f.round);
}

void Lesson::Start(std::int64_t nowMs) {
  position_ = 0;
  endPhase_ = 0;
  blackedOut_ = false;
  roundMs_.fill(std::nullopt);
  pace_.Stop();
  Arrive(0, nowMs);
  // The lesson of an empty deck begins at its end, where no pace may run.
  if (settings_.autoAdvance && !AtEnd()) pace_.Restart(0, nowMs);
}

void Lesson::Forward(std::int64_t nowMs) {
  // During a blackout, Forward only brings the face back; the position stays, and the pace starts
  // afresh below.
  if (blackedOut_) {
    blackedOut_ = false;
  } else if (AtEnd()) {
    // At the end, Forward flips between phases 0 and 1 instead of moving past the last step.
    endPhase_ ^= 1;
    return;
  } else {
    ++position_;
    Arrive(position_, nowMs);
  }
  if (AtEnd()) {
    pace_.Stop();
  } else if (settings_.autoAdvance) {
    // Anchoring at this moment gives a face turned by hand its full time.
    pace_.Restart(position_, nowMs);
  }
}

void Lesson::Back() {
  // The pace stays stopped until the next Forward. Arrive is not called, so the round keeps its
  // start time and going back within it counts towards its time.
  pace_.Stop();
  if (blackedOut_) {
    blackedOut_ = false;
  } else if (AtEnd() && endPhase_ == 1) {
    endPhase_ = 0;
  } else if (position_ > 0) {
    --position_;
  }
}

void Lesson::BlackOut() {
  blackedOut_ = !blackedOut_;
  // Lifting the blackout does not restart the pace either; Forward does.
  pace_.Stop();
}

bool Lesson::Key(LessonKey key, std::int64_t nowMs) {
  switch (key) {
    case LessonKey::Forward:
      Forward(nowMs);
      break;
    case LessonKey::Back:
      Back();
      break;
    case LessonKey::BlackOut:
      BlackOut();
      break;
    case LessonKey::Nothing:
      return false;
    case LessonKey::Redraw:
      break;
  }
  return true;
}

bool Lesson::Tick(std::int64_t nowMs) {
  if (!pace_.Running() || blackedOut_) return false;
  // A late tick may owe several steps, so the loop below passes through each one and no round's
  // start or finish is missed.
  const int due = std::min(pace_.StepAt(nowMs), LastPosition());
  bool moved = false;
  while (position_ < due) {
    ++position_;
    // Arrivals are timed by the schedule, not by the tick, so a late timer does not lengthen a
    // round.
    Arrive(position_, pace_.ScheduledAt(position_));
    moved = true;
  }
  if (AtEnd()) pace_.Stop();
  return moved;
}

void Lesson::Arrive(int position, std::int64_t nowMs) {
  const LessonFace& face = steps_[static_cast<std::size_t>(position)];
  const LessonFace* before = position > 0 ? &steps_[static_cast<std::size_t>(position - 1)] : nullptr;
  if (IsCardFace(face) && (before == nullptr || before->kind == LessonFaceKind::RoundCard)) {
    roundStartMs_[static_cast<std::size_t>(face.round)] = nowMs;
  }
  // Leaving the last card of a round fixes its time: started at 5000 and left at 47000, it took
  // 42000 ms.
  if (before != nullptr && IsCardFace(*before) && !IsCardFace(face)) {
    const auto r = static_cast<std::size_t>(before->round);
    roundMs_[r] = nowMs - roundStartMs_[r];
  }
}

std::optional<std::int64_t> Lesson::RoundMs(int round) const {
  if (round < 1 || round > kLessonRounds) return std::nullopt;
  return roundMs_[static_cast<std::size_t>(round)];
}

std::vector<std::string> Lesson::TimeLines() const {
  std::vector<std::string> lines;
  if (!settings_.timing) return lines;
  const LessonFace face = Face();
  if (IsCardFace(face)) return lines;
  // A round card reports only the round just finished, so the card of round 2 shows round 1; the
  // end lists them all.
  const int first = face.kind == LessonFaceKind::End ? 1 : face.round - 1;
  const int last = face.kind == LessonFaceKind::End ? roundCount_ : face.round - 1;
  for (int r = first; r <= last; ++r) {
    if (const auto ms = RoundMs(r)) lines.push_back(RoundTimeText(*ms));
  }
  return lines;
}

}  // namespace numbario
