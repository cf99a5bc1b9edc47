// The card session: the one caller of the dealing, of the step rule and of the deck codes.
#include "drills/card_session.h"

#include "drills/drills.h"

namespace numbario {

CardSession::CardSession(DrillState& state, RandomSource& random) : state_(state), random_(random) {}

DialogOutcome CardSession::Ok(std::int32_t kind, const DialogChoices& choices) {
  NewDeck dealt = DealNewDeck(state_, random_, kind, choices);
  if (!dealt.outcome.error && DrillOf(kind)) deck_ = dealt.deck;
  return dealt.outcome;
}

CardSession::CodeStart CardSession::StartCode(std::string_view typed) {
  const CodeReading read = ReadDeckCode(typed);
  if (!read.deck) return {std::string(CodeErrorMessage(*read.error)), kNoDrill, {}};
  return {std::nullopt, read.deck->kind, Start(*read.deck)};
}

DialogChoices CardSession::Start(const DeckSpec& deck) {
  DealDeck(state_, deck);
  deck_ = deck;
  return ChoicesOf(deck);
}

bool CardSession::Replay() {
  if (!EntryEnabled(true)) return false;
  DealDeck(state_, *deck_);
  return true;
}

std::string CardSession::Code() const { return deck_ ? DeckCode(*deck_) : std::string(); }

bool CardSession::EntryEnabled(bool needsDeck) const { return !needsDeck || (deck_.has_value() && state_.QuestNum > 0); }

KeyEffect CardSession::Key(const KeyPress& key) {
  const KeyEffect effect = KeyEffectOf(key);
  StepCard(state_, effect.step);
  return effect;
}

void CardSession::Settle(std::int32_t w, std::int32_t h) { SettleForDraw(state_, w, h); }

CardFace CardSession::Face() const { return FaceOf(state_); }

CardFace CardSession::FaceAfter(const KeyPress& key) const {
  DrillState next = state_;
  StepCard(next, KeyEffectOf(key).step);
  return FaceOf(next);
}

CardSession::SoloStart CardSession::StartSolo(std::string_view typed, const SoloOptions& options, bool showTime,
                                              std::int64_t nowMs) {
  const CodeReading read = ReadDeckCode(typed);
  if (!read.deck) return {std::string(CodeErrorMessage(*read.error))};
  Start(*read.deck);
  soloOptions_ = {options.mode, LimitSeconds(options.limitSeconds)};
  soloShowsTime_ = showTime;
  soloCards_.clear();
  solo_.emplace(state_, soloCards_, soloOptions_, random_, nowMs);
  SoloFollow();
  return {};
}

bool CardSession::SoloAgain(bool missedOnly, std::int64_t nowMs) {
  if (!solo_) return false;
  if (missedOnly) {
    if (solo_->Missed().empty()) return false;
    soloCards_ = solo_->Missed();
  }
  solo_.emplace(state_, soloCards_, soloOptions_, random_, nowMs);
  SoloFollow();
  return true;
}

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
  SoloFollow();
}

void CardSession::SoloFollow() {
  if (!solo_) return;
  const SoloPhase phase = solo_->Phase();
  if (phase == SoloPhase::Ended) return;
  state_.QuestIndex = solo_->Card();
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
  DeckSpec spec = *deck_;
  // Positions of the dealt deck; a deck of chosen cards names them by their place in the whole.
  std::vector<std::int32_t> chosen;
  for (const std::int32_t at : missed) {
    const bool mapped = !deck_->chosen.empty() && at >= 1 && at <= static_cast<std::int32_t>(deck_->chosen.size());
    chosen.push_back(mapped ? deck_->chosen[at - 1] : at);
  }
  spec.chosen = std::move(chosen);
  return DeckCode(spec);
}

}  // namespace numbario
