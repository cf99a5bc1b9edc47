// The card session: the one caller of the dealing, of the step rule and of the deck codes.
#include "drills/card_session.h"

#include <algorithm>

#include "drills/card_speech.h"
#include "drills/drills.h"

namespace numbario {

namespace {

bool CanMark(const CardFace& face) { return face.side == FaceSide::Question || face.side == FaceSide::Answer; }

}  // namespace

CardSession::CardSession(DrillState& state, RandomSource& random) : state_(state), random_(random) {}

DialogOutcome CardSession::Ok(std::int32_t kind, const DialogChoices& choices) {
  NewDeck dealt = DealNewDeck(state_, random_, kind, choices);
  if (!dealt.outcome.error && DrillOf(kind)) {
    deck_ = dealt.deck;
    marks_.clear();
    said_ = {};
  }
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
  marks_.clear();
  said_ = {};
  return ChoicesOf(deck);
}

bool CardSession::Replay() {
  if (!EntryEnabled(true)) return false;
  DealDeck(state_, *deck_);
  said_ = {};
  return true;
}

std::string CardSession::Code() const { return deck_ ? DeckCode(*deck_) : std::string(); }

bool CardSession::EntryEnabled(bool needsDeck) const { return !needsDeck || (deck_.has_value() && state_.QuestNum > 0); }

KeyEffect CardSession::Key(const KeyPress& key) {
  KeyEffect effect = KeyEffectOf(key);
  StepCard(state_, effect.step);
  const CardFace face = FaceOf(state_);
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
  CardFace face = FaceOf(state_);
  face.marked = CanMark(face) && Marked(face.card);
  return face;
}

CardFace CardSession::FaceAfter(const KeyPress& key) const {
  DrillState next = state_;
  const KeyEffect effect = KeyEffectOf(key);
  StepCard(next, effect.step);
  CardFace face = FaceOf(next);
  face.marked = CanMark(face) && (Marked(face.card) != effect.mark);
  return face;
}

bool CardSession::Marked(std::int32_t card) const { return std::binary_search(marks_.begin(), marks_.end(), card); }

bool CardSession::SetMark(std::int32_t card, bool marked) {
  if (card < 1 || card > state_.QuestNum || !deck_) return false;
  const auto at = std::lower_bound(marks_.begin(), marks_.end(), card);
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
    const auto at = static_cast<std::size_t>(card - 1);
    chosen.chosen.push_back(at < deck_->chosen.size() ? deck_->chosen[at] : card);
  }
  Start(chosen);
  return true;
}

}  // namespace numbario
