// The card session: the one caller of the dealing, of the step rule and of the deck codes.
#include "drills/card_session.h"

#include <algorithm>

#include "drills/card_speech.h"
#include "drills/drills.h"

namespace numbario {

namespace {

bool CanMark(const CardFace& face) {
  return face.side == FaceSide::Question || face.side == FaceSide::Answer || face.side == FaceSide::Combined;
}

}  // namespace

CardSession::CardSession(DrillState& state, RandomSource& random) : state_(state), random_(random) {}

DialogOutcome CardSession::Ok(std::int32_t kind, const DialogChoices& choices) {
  NewDeck dealt = DealNewDeck(state_, random_, kind, choices);
  // On an error the old deck, its marks and its lesson run on. A deal whose choices no code holds
  // empties deck_, which turns off Replay and the marks.
  if (!dealt.outcome.error && DrillOf(kind)) {
    deck_ = dealt.deck;
    // Comes after the dealing and after deck_ is set, because the lesson takes its card count from
    // the state and its seed from deck_.
    StartLesson();
    marks_.clear();
    said_ = {};
  }
  return dealt.outcome;
}

CardSession::CodeStart CardSession::StartCode(std::string_view typed) {
  const CodeReading read = ReadDeckCode(typed);
  // Relies on a reading without a deck carrying an error, which is dereferenced here untested.
  if (!read.deck) return {std::string(CodeErrorMessage(*read.error)), kNoDrill, {}};
  return {std::nullopt, read.deck->kind, Start(*read.deck)};
}

DialogChoices CardSession::Start(const DeckSpec& deck) {
  DealDeck(state_, deck);
  deck_ = deck;
  StartLesson();
  marks_.clear();
  said_ = {};
  return ChoicesOf(deck);
}

bool CardSession::Replay() {
  // Also guarantees that deck_ holds a value for the lines below.
  if (!EntryEnabled(true)) return false;
  // The same spec is dealt again, so a card's place still means the same card and marks_ is kept,
  // unlike in Start.
  DealDeck(state_, *deck_);
  StartLesson();
  said_ = {};
  return true;
}

std::string CardSession::Code() const { return deck_ ? DeckCode(*deck_) : std::string(); }

bool CardSession::EntryEnabled(bool needsDeck) const { return !needsDeck || (deck_.has_value() && state_.QuestNum > 0); }

namespace {

// What a key does to a running lesson: a clicker's key held with Ctrl, Alt or Meta stays a shortcut.
LessonKey LessonActionOf(const KeyPress& key, const LessonSettings& settings) {
  const LessonKey action = LessonKeyOf(key.name, settings.clicker);
  const bool plainStep = key.name == "Enter" || key.name == "Escape";
  // Enter and Escape step the lesson even when modified, as they step a plain deck.
  return key.modified && !plainStep ? LessonKey::Redraw : action;
}

}  // namespace

// Steps first and marks second, so a mark always lands on the face showing after the step. A
// running lesson takes the key instead of StepCard, and Mirror then copies its position into the
// state.
KeyEffect CardSession::Key(const KeyPress& key) {
  KeyEffect effect = KeyEffectOf(key);
  if (lesson_) {
    const LessonKey action = LessonActionOf(key, dealtLesson_);
    effect.redraw = lesson_->Key(action, clock_());
    // F5 would reload the page and lose the lesson; the clicker's other keys would scroll it.
    if (action != LessonKey::Redraw) effect.keepFromBrowser = true;
    Mirror();
  } else {
    StepCard(state_, effect.step);
  }
  const CardFace face = lesson_ ? LessonFaceOf(*lesson_) : FaceOf(state_);
  // On a blank, round or end card the mark key changes nothing and nothing is said.
  if (effect.mark && CanMark(face)) {
    const bool marked = !Marked(face.card);
    SetMark(face.card, marked);
    effect.said = marked ? kMarkedSpeech : kUnmarkedSpeech;
  }
  said_ = effect.said;
  return effect;
}

void CardSession::Settle(std::int32_t w, std::int32_t h) { SettleForDraw(state_, w, h); }

CardFace CardSession::Face() const {
  CardFace face = lesson_ ? LessonFaceOf(*lesson_) : FaceOf(state_);
  face.marked = CanMark(face) && Marked(face.card);
  return face;
}

CardFace CardSession::FaceAfter(const KeyPress& key) const {
  const KeyEffect effect = KeyEffectOf(key);
  CardFace face;
  if (lesson_) {
    // The key acts on a copy, so the running lesson and the state stay where they are.
    Lesson next = *lesson_;
    next.Key(LessonActionOf(key, dealtLesson_), clock_());
    face = LessonFaceOf(next);
  } else {
    DrillState next = state_;
    StepCard(next, effect.step);
    face = FaceOf(next);
  }
  // The mark key flips the mark the next face would have: a marked card with effect.mark set gives
  // true != true, so it is foretold as unmarked.
  face.marked = CanMark(face) && (Marked(face.card) != effect.mark);
  return face;
}

// The binary search needs marks_ ascending, an order SetMark keeps by inserting at the lower
// bound.
bool CardSession::Marked(std::int32_t card) const { return std::binary_search(marks_.begin(), marks_.end(), card); }

bool CardSession::SetMark(std::int32_t card, bool marked) {
  if (card < 1 || card > state_.QuestNum || !deck_) return false;
  const auto at = std::lower_bound(marks_.begin(), marks_.end(), card);
  // Marking a marked card or unmarking an unmarked one leaves the list alone and still returns
  // true, so no place is listed twice.
  const bool there = at != marks_.end() && *at == card;
  if (marked && !there) marks_.insert(at, card);
  if (!marked && there) marks_.erase(at);
  return true;
}

bool CardSession::StartMarked() {
  if (marks_.empty() || !deck_) return false;
  DeckSpec chosen = *deck_;
  chosen.chosen.clear();
  // A deck of chosen cards names its cards by their places in the whole deck it was chosen from.
  for (const std::int32_t card : marks_) {
    // With chosen {4, 9, 12} and marks 1 and 3, the new deck holds 4 and 12. In a whole deck
    // chosen is empty, so the place itself is taken.
    const auto at = static_cast<std::size_t>(card - 1);
    chosen.chosen.push_back(at < deck_->chosen.size() ? deck_->chosen[at] : card);
  }
  // Start clears marks_, so the list of chosen cards has to be complete by now.
  Start(chosen);
  return true;
}

bool CardSession::Tick(std::int64_t nowMs) {
  if (!lesson_ || !lesson_->Tick(nowMs)) return false;
  Mirror();
  return true;
}

std::optional<std::int64_t> CardSession::DueAt() const { return lesson_ ? lesson_->DueAt() : std::nullopt; }

void CardSession::Pause() {
  if (lesson_) lesson_->Pause();
}

void CardSession::StartLesson() {
  // A copy, so that SetLesson during a lesson does not change which clicker keys Key and FaceAfter
  // obey.
  dealtLesson_ = lessonSettings_;
  // Default settings, or a kind that draws no cards, drop any earlier lesson and leave the
  // stepping to StepCard.
  if (lessonSettings_ == LessonSettings{} || !IsDrawingKind(state_.CardKind)) {
    lesson_.reset();
    return;
  }
  lesson_.emplace(state_.QuestNum, lessonSettings_, deck_ ? deck_->seed : 0);
  lesson_->Start(clock_());
  Mirror();
}

// Keeps the drill state on the lesson's card, so that what reads the state (the deck's slot, the
// end card's index) reads the lesson's step: a round card and the end stand past the deck.
void CardSession::Mirror() {
  // Dereferences lesson_ unchecked: call it only while a lesson runs.
  const LessonFace f = lesson_->Face();
  switch (f.kind) {
    case LessonFaceKind::Question:
    case LessonFaceKind::QuestionWithAnswer:
    case LessonFaceKind::Answer:
      state_.QuestIndex = f.card;
      state_.AnswerShown = f.kind == LessonFaceKind::Answer ? 1 : 0;
      break;
    case LessonFaceKind::RoundCard:
    case LessonFaceKind::End:
      state_.QuestIndex = state_.QuestNum + 1;
      state_.AnswerShown = f.kind == LessonFaceKind::End ? lesson_->EndPhase() : 0;
      break;
  }
}

CardFace CardSession::LessonFaceOf(const Lesson& lesson) const {
  if (!IsDrawingKind(state_.CardKind)) return {};
  const LessonFace f = lesson.Face();
  const std::int32_t kind = state_.CardKind;
  // Tested before the kind of face, so a blacked-out lesson shows a blank whatever it stands on,
  // with f.card kept.
  if (lesson.BlackedOut()) return {kind, f.card, FaceSide::Blank};
  switch (f.kind) {
    case LessonFaceKind::Question: return {kind, f.card, FaceSide::Question};
    case LessonFaceKind::Answer: return {kind, f.card, FaceSide::Answer};
    case LessonFaceKind::QuestionWithAnswer: return {kind, f.card, FaceSide::Combined};
    case LessonFaceKind::RoundCard: return {kind, 0, FaceSide::Round, f.round, lesson.TimeLines()};
    case LessonFaceKind::End: break;
  }
  return {kind, 0, FaceSide::End, 0, lesson.TimeLines()};
}

CardSession::SoloStart CardSession::StartSolo(std::string_view typed, const SoloOptions& options, bool showTime,
                                              std::int64_t nowMs) {
  const CodeReading read = ReadDeckCode(typed);
  if (!read.deck) return {std::string(CodeErrorMessage(*read.error))};
  Start(*read.deck);
  soloOptions_ = {options.mode, LimitSeconds(options.limitSeconds)};
  soloShowsTime_ = showTime;
  // An empty list stands for the whole deck, so a narrowed list from an earlier run must not carry
  // over.
  soloCards_.clear();
  solo_.emplace(state_, soloCards_, soloOptions_, random_, nowMs);
  SoloFollow();
  return {};
}

bool CardSession::SoloAgain(bool missedOnly, std::int64_t nowMs) {
  if (!solo_) return false;
  if (missedOnly) {
    if (solo_->Missed().empty()) return false;
    // Copied before emplace destroys the run that reports it. The list stays narrowed, so a later
    // call with missedOnly false asks these same cards again.
    soloCards_ = solo_->Missed();
  }
  solo_.emplace(state_, soloCards_, soloOptions_, random_, nowMs);
  SoloFollow();
  return true;
}

// Runs the clock of the solo run. If a tick at 1000 first sees Right, ticks before 1700 keep the
// card, and the first one from 1700 on calls Next. Any other phase forgets the start time, so each
// right answer gets its full moment.
void CardSession::SoloTick(std::int64_t nowMs) {
  if (!solo_) return;
  solo_->Tick(nowMs);
  if (solo_->Phase() != SoloPhase::Right) {
    rightAtMs_.reset();
  } else if (!rightAtMs_) {
    rightAtMs_ = nowMs;
  } else if (nowMs - *rightAtMs_ >= kRightMomentMs) {
    solo_->Next(nowMs);
    rightAtMs_.reset();
  }
  // Runs on every tick, since both the time limit and Next may have changed the phase or the card.
  SoloFollow();
}

void CardSession::SoloFollow() {
  if (!solo_) return;
  const SoloPhase phase = solo_->Phase();
  // An ended run leaves the state on the last card it followed.
  if (phase == SoloPhase::Ended) return;
  state_.QuestIndex = solo_->Card();
  // A wrong try turns the card to its answer, just as asking for the answer does; SoloFace applies
  // the same test.
  state_.AnswerShown = phase == SoloPhase::AnswerShown || phase == SoloPhase::Wrong ? 1 : 0;
}

CardFace CardSession::SoloFace() const {
  if (!solo_ || solo_->Phase() == SoloPhase::Ended) return {};
  const SoloPhase phase = solo_->Phase();
  const bool answer = phase == SoloPhase::AnswerShown || phase == SoloPhase::Wrong;
  return {state_.CardKind, solo_->Card(), answer ? FaceSide::Answer : FaceSide::Question};
}

std::string CardSession::MissedCode() const {
  if (!solo_ || !deck_) return {};
  const std::vector<std::int32_t> missed = solo_->Missed();
  if (missed.empty()) return {};
  DeckSpec missedDeck = *deck_;
  // Positions of the dealt deck; a deck of chosen cards names them by their place in the whole.
  std::vector<std::int32_t> chosen;
  for (const std::int32_t at : missed) {
    // With chosen {4, 9}, a miss at place 2 is card 9 of the whole deck. Without chosen cards the
    // place is already the card's number and goes in unchanged.
    const bool mapped = !deck_->chosen.empty() && at >= 1 && at <= static_cast<std::int32_t>(deck_->chosen.size());
    chosen.push_back(mapped ? deck_->chosen[at - 1] : at);
  }
  missedDeck.chosen = std::move(chosen);
  return DeckCode(missedDeck);
}

}  // namespace numbario
