// The solo run.
#include "drills/solo_run.h"

#include <algorithm>
#include <utility>

#include "drills/clock_drill.h"
#include "drills/drills.h"

namespace numbario {

namespace {

// A missed card is the 3rd, 4th or 5th card shown after it, or comes at once when only missed
// cards are left.
constexpr int kFirstReturn = 3;
// Random(3) gives 0 to 2, which added to kFirstReturn makes 3 to 5.
constexpr int kReturnChoices = 3;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A typed part equals n: its digits without leading zeros are n's decimal form.
bool Reads(const std::string& typed, std::int32_t n) {
  // Compares as text, so a long run of digits can't overflow: "007" becomes "7". A part of zeros
  // alone has no other digit to find and reads as "0"; an empty part would too, but CheckTyped
  // turns it away first.
  const auto first = typed.find_first_not_of('0');
  const std::string digits = first == std::string::npos ? "0" : typed.substr(first);
  return digits == std::to_string(n);
}

int Digits(std::int32_t n) { return static_cast<int>(std::to_string(n).size()); }

}  // namespace

std::optional<CardAnswer> ExpectedAnswer(const DrillState& s, std::int32_t index) {
  const DrillRow* drill = DrillOf(s.CardKind);
  if (!drill || index < 1 || index > s.QuestNum) return std::nullopt;
  return drill->answer(s, index);
}

// Checks the form of every part before any value, so a wrong first part beside an empty second one
// is NotAnAnswer, not Wrong.
Verdict CheckTyped(const CardAnswer& expected, std::span<const std::string> typed) {
  if (typed.size() != static_cast<std::size_t>(expected.count)) return Verdict::NotAnAnswer;
  for (const std::string& part : typed) {
    if (part.empty() || !std::all_of(part.begin(), part.end(), IsDigit)) return Verdict::NotAnAnswer;
  }
  for (std::size_t i = 0; i < typed.size(); ++i) {
    if (!Reads(typed[i], expected.parts[i])) return Verdict::Wrong;
  }
  return Verdict::Right;
}

AnswerEntry::AnswerEntry(std::vector<int> lengths) : lengths_(std::move(lengths)), fields_(lengths_.size()) {}

bool AnswerEntry::Type(char c) {
  if (fields_.empty() || !IsDigit(c)) return false;
  std::string& field = fields_[static_cast<std::size_t>(active_)];
  if (static_cast<int>(field.size()) >= lengths_[static_cast<std::size_t>(active_)]) return false;
  field += c;
  return true;
}

void AnswerEntry::Erase() {
  if (fields_.empty()) return;
  // In an empty field the step back and the deletion happen in one press, so the previous field
  // loses its last digit at once.
  if (fields_[static_cast<std::size_t>(active_)].empty() && active_ > 0) --active_;
  std::string& field = fields_[static_cast<std::size_t>(active_)];
  if (!field.empty()) field.pop_back();
}

void AnswerEntry::Select(int field) {
  if (field >= 0 && field < static_cast<int>(fields_.size())) active_ = field;
}

// Not a plain query: when a field is empty, the first such field becomes the active one, ready for
// typing.
bool AnswerEntry::Complete() {
  const auto empty = std::find_if(fields_.begin(), fields_.end(), [](const std::string& f) { return f.empty(); });
  if (empty == fields_.end()) return true;
  active_ = static_cast<int>(empty - fields_.begin());
  return false;
}

// Each field is as long as its longest answer over all the cards: one-part answers 7 and 12 give a
// single field of length 2. Cards without an answer add nothing.
std::vector<int> FieldLengths(const DrillState& s, std::span<const std::int32_t> cards) {
  std::vector<int> lengths;
  for (const std::int32_t index : cards) {
    const std::optional<CardAnswer> answer = ExpectedAnswer(s, index);
    if (!answer) continue;
    // The list only grows, and a new field starts at length 1.
    lengths.resize(std::max(lengths.size(), static_cast<std::size_t>(answer->count)), 1);
    for (int i = 0; i < answer->count; ++i) {
      int& length = lengths[static_cast<std::size_t>(i)];
      length = std::max(length, Digits(answer->parts[static_cast<std::size_t>(i)]));
    }
  }
  return lengths;
}

// Zero or less means no limit; any other value is brought into the allowed range.
int LimitSeconds(int typed) { return typed <= 0 ? 0 : std::clamp(typed, kMinLimitSeconds, kMaxLimitSeconds); }

// cards_, expected_ and firstTry_ run in parallel, indexed by slot; fresh_ and returns_ hold
// slots, not card numbers. Only the address of `rnd` is kept, so the generator must outlive the
// run.
SoloRun::SoloRun(const DrillState& s, std::vector<std::int32_t> cards, const SoloOptions& options,
                 RandomSource& rnd, std::int64_t nowMs)
    : mode_(options.mode), rnd_(&rnd), startMs_(nowMs) {
  if (cards.empty()) {
    // An empty list asks the whole deck, in its order.
    for (std::int32_t i = 1; i <= s.QuestNum; ++i) cards.push_back(i);
  }
  for (const std::int32_t index : cards) {
    const std::optional<CardAnswer> answer = ExpectedAnswer(s, index);
    if (!answer) continue;
    // Taken before cards_ grows, so its size is the slot this card is about to get. Skipped cards
    // leave no gap.
    fresh_.push_back(static_cast<int>(cards_.size()));
    cards_.push_back(index);
    expected_.push_back(*answer);
  }
  firstTry_.assign(cards_.size(), FirstTry::NotYet);
  lengths_ = FieldLengths(s, cards_);
  entry_ = AnswerEntry(lengths_);
  if (const int limit = LimitSeconds(options.limitSeconds); limit > 0) deadlineMs_ = nowMs + 1000LL * limit;
  // With no card to ask, the run is over from the start and its time is 0.
  if (!ShowNext()) {
    phase_ = SoloPhase::Ended;
    endMs_ = nowMs;
  }
}

// The return due now; else the next card not asked yet; else, with only missed cards left, the
// one due first.
bool SoloRun::ShowNext() {
  ++step_;
  // returns_ is sorted by due step, so looking at its front is enough. Once fresh_ is empty the
  // front comes even before its due step.
  if (!returns_.empty() && (returns_.front().due <= step_ || fresh_.empty())) {
    shown_ = returns_.front().slot;
    returns_.erase(returns_.begin());
  } else if (!fresh_.empty()) {
    shown_ = fresh_.front();
    fresh_.erase(fresh_.begin());
  } else {
    shown_ = -1;
  }
  return shown_ >= 0;
}

std::int32_t SoloRun::Card() const {
  if (phase_ == SoloPhase::Ended || shown_ < 0) return 0;
  return cards_[static_cast<std::size_t>(shown_)];
}

const CardAnswer& SoloRun::Expected() const {
  // Static, because the function returns a reference that must stay valid after the call.
  static const CardAnswer kNone{0, {}};
  if (phase_ == SoloPhase::Ended || shown_ < 0) return kNone;
  return expected_[static_cast<std::size_t>(shown_)];
}

Verdict SoloRun::Submit(std::int64_t nowMs) {
  // Tick goes first so that an answer given at or after the deadline ends the run instead of being
  // scored.
  if (Tick(nowMs) || mode_ != AnswerMode::Typed || phase_ != SoloPhase::Asking) return Verdict::NotAnAnswer;
  // The phase stays Asking and nothing is scored, so the entry can be filled in and submitted
  // again.
  if (!entry_.Complete()) return Verdict::NotAnAnswer;
  const Verdict verdict = CheckTyped(Expected(), entry_.Fields());
  if (verdict == Verdict::NotAnAnswer) return verdict;
  return Answer(verdict == Verdict::Right, nowMs);
}

void SoloRun::ShowAnswer(std::int64_t nowMs) {
  if (Tick(nowMs) || mode_ != AnswerMode::SelfMarked || phase_ != SoloPhase::Asking) return;
  phase_ = SoloPhase::AnswerShown;
}

Verdict SoloRun::Mark(bool right, std::int64_t nowMs) {
  if (Tick(nowMs) || phase_ != SoloPhase::AnswerShown) return Verdict::NotAnAnswer;
  return Answer(right, nowMs);
}

Verdict SoloRun::Answer(bool right, std::int64_t nowMs) {
  FirstTry& first = firstTry_[static_cast<std::size_t>(shown_)];
  // Only the first answer to a slot is recorded; getting it right on a later return doesn't raise
  // the score.
  if (first == FirstTry::NotYet) first = right ? FirstTry::Right : FirstTry::Wrong;
  if (right) {
    phase_ = SoloPhase::Right;
    // The last right answer stops the clock here, though the phase becomes Ended only at Next.
    // Time spent looking at the result isn't counted.
    if (fresh_.empty() && returns_.empty()) endMs_ = nowMs;
  } else {
    phase_ = SoloPhase::Wrong;
    Again(shown_);
  }
  return right ? Verdict::Right : Verdict::Wrong;
}

// When another missed card is due at the drawn step, a step later. Only the misses of the two steps
// before can be due 3 to 5 steps on, and at most 4 steps on, so the 5th is always free.
void SoloRun::Again(int slot) {
  const auto taken = [this](int due) {
    return std::any_of(returns_.begin(), returns_.end(), [due](const Return& r) { return r.due == due; });
  };
  // A miss at step 4 draws a due step of 7, 8 or 9.
  int due = step_ + kFirstReturn + rnd_->Random(kReturnChoices);
  while (taken(due)) ++due;
  // Inserting before the first later return keeps returns_ in the due order that ShowNext relies
  // on.
  const auto at = std::find_if(returns_.begin(), returns_.end(), [due](const Return& r) { return r.due > due; });
  returns_.insert(at, Return{slot, due});
}

void SoloRun::Next(std::int64_t nowMs) {
  if (Tick(nowMs) || (phase_ != SoloPhase::Right && phase_ != SoloPhase::Wrong)) return;
  // A fresh entry empties the fields and makes the first one active for the next card.
  entry_ = AnswerEntry(lengths_);
  phase_ = ShowNext() ? SoloPhase::Asking : SoloPhase::Ended;
}

bool SoloRun::Tick(std::int64_t nowMs) {
  if (phase_ == SoloPhase::Ended) return true;
  // Once endMs_ is set every card has been answered right, so the deadline can no longer time the
  // run out.
  if (endMs_ || !deadlineMs_ || nowMs < *deadlineMs_) return false;
  phase_ = SoloPhase::Ended;
  timedOut_ = true;
  // The end is the deadline itself, not `nowMs`, so a late call doesn't lengthen the run.
  endMs_ = *deadlineMs_;
  return true;
}

int SoloRun::FirstTryRight() const {
  return static_cast<int>(std::count(firstTry_.begin(), firstTry_.end(), FirstTry::Right));
}

std::vector<std::int32_t> SoloRun::Missed() const {
  std::vector<std::int32_t> missed;
  for (std::size_t i = 0; i < cards_.size(); ++i) {
    if (firstTry_[i] == FirstTry::Wrong) missed.push_back(cards_[i]);
  }
  // Sorted by card number, which also brings together a card listed twice so that unique can drop
  // the repeat.
  std::sort(missed.begin(), missed.end());
  missed.erase(std::unique(missed.begin(), missed.end()), missed.end());
  return missed;
}

std::int64_t SoloRun::ElapsedMs(std::int64_t nowMs) const {
  std::int64_t end = endMs_.value_or(nowMs);
  // Holds the time at the limit even when the deadline has passed but no Tick has noticed it yet.
  if (deadlineMs_) end = std::min(end, *deadlineMs_);
  return std::max<std::int64_t>(0, end - startMs_);
}

std::string ScoreText(int right, int asked) {
  return std::to_string(asked) + "もん中 " + std::to_string(right) + "もん できた";
}

// Part seconds are dropped: 125,900 ms is 125 s, shown as 2 minutes and 5 seconds. Exactly 60,000
// ms shows the minute alone, and 0 or less shows "0びょう".
std::string ElapsedText(std::int64_t ms) {
  const std::int64_t seconds = std::max<std::int64_t>(0, ms) / 1000;
  const std::int64_t minutes = seconds / 60;
  const std::int64_t rest = seconds % 60;
  std::string text;
  // The suffix is chosen by the last digit of the minutes, so 12 takes the same one as 2.
  if (minutes > 0) text = std::to_string(minutes) + MinuteSuffix(static_cast<std::int32_t>(minutes % 10));
  if (minutes == 0 || rest > 0) text += std::to_string(rest) + "びょう";
  return text;
}

}  // namespace numbario
