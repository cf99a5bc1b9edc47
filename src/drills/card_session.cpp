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

}  // namespace numbario
