// One running deck behind a front end: dealing it, its keys, its faces and the menu entries it enables.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "drills/card_face.h"
#include "drills/card_keys.h"
#include "drills/deck.h"
#include "drills/dialog_choices.h"
#include "drills/dialog_ok.h"
#include "drills/drill_state.h"
#include "drills/lesson.h"
#include "drills/random_source.h"
#include "drills/solo_run.h"

namespace numbario {

// Each front end keeps one session, hands it what the user does and draws and says what it answers.
// It alone deals (from a setup dialog's choices, from a code, again), steps the card and names the deck.
class CardSession {
 public:
  // Runs `state` as it stands (a new window sets its colour defaults first), dealing new decks with
  // `random`, the program's generator. No deck runs that a code names until the first OK.
  CardSession(DrillState& state, RandomSource& random);

  // The state the faces read; the setup dialogs' colour buttons write its colours.
  DrillState& state() { return state_; }
  const DrillState& state() const { return state_; }

  // A setup dialog's OK of drill `kind`: a new deck from card 1, or the error box's text with
  // nothing changed. Kinds outside 1..8 change nothing.
  DialogOutcome Ok(std::int32_t kind, const DialogChoices& choices);
  // The same with the dialog's controls' values as a front end reads them, by role.
  DialogOutcome Ok(std::int32_t kind, std::span<const RoleValue> values) { return Ok(kind, ChoicesOfRoles(values)); }

  struct CodeStart {
    std::optional<std::string> error;  // the error box's text; nothing changed
    std::int32_t kind = kNoDrill;      // the drill whose setup dialog shows `choices` from now on
    DialogChoices choices;
  };
  // The deck a typed code names, from card 1.
  CodeStart StartCode(std::string_view typed);
  // The deck `deck` names, from card 1, as its drill's OK would; gives the choices its drill's setup
  // dialog shows from now on.
  DialogChoices Start(const DeckSpec& deck);
  // The running deck again from card 1; false (nothing changed) while no deck of cards runs.
  bool Replay();

  // What names the running deck; none before any OK, or after one whose choices no code holds.
  const std::optional<DeckSpec>& deck() const { return deck_; }
  // The running deck's code; "" while none runs.
  std::string Code() const;
  // Whether a menu entry is enabled: one that needs a running deck only while a code names a deck
  // of at least one card (a table deck with no row ticked has nothing to print or start again).
  bool EntryEnabled(bool needsDeck) const;

  // A key press: the step rule by the key table, then what the front end does besides redrawing.
  KeyEffect Key(const KeyPress& key);

  // Settles the state before a card is drawn on a w x h surface: the end card's index, the scale.
  void Settle(std::int32_t w, std::int32_t h);
  // The face shown now, once settled.
  CardFace Face() const;
  // The face `key` would show next, without stepping.
  CardFace FaceAfter(const KeyPress& key) const;

  // How decks are shown (授業の進め方...): kept for the run, taking effect from the next deck dealt
  // or replayed. With the defaults a deck runs as a plain deck, stepped by StepCard.
  void SetLesson(const LessonSettings& settings) { lessonSettings_ = settings; }
  const LessonSettings& lessonSettings() const { return lessonSettings_; }
  // The running lesson; none while a plain deck (or nothing) runs.
  const Lesson* lesson() const { return lesson_ ? &*lesson_ : nullptr; }
  // The one clock the session reads for a key's time: monotonic milliseconds. A test scripts it.
  void SetClock(std::function<std::int64_t()> nowMs) { clock_ = std::move(nowMs); }
  std::int64_t Now() const { return clock_(); }
  // The pace: takes the steps due by `nowMs` (the time the next frame will be seen, on the clock's
  // timeline); true when the card changed. When the next one is due; none while paused or off.
  bool Tick(std::int64_t nowMs);
  std::optional<std::int64_t> DueAt() const;
  // A menu or a dialog opening pauses the pace; a forward step resumes it.
  void Pause();
  // The teacher's marks, by the card's place in the running deck (1-based): they hold while the deck
  // runs and is started again, and a new deck starts with none.
  bool Marked(std::int32_t card) const;
  // Marks or unmarks card `card`; false (nothing changed) for a place outside the deck.
  bool SetMark(std::int32_t card, bool marked);
  // The marked places, ascending.
  std::vector<std::int32_t> Marks() const { return marks_; }
  void ClearMarks() { marks_.clear(); }
  // The marked cards, in deck order, as a new deck of chosen cards from card 1 (with no marks);
  // false (nothing changed) with no mark or no deck a code names.
  bool StartMarked();
  // What a screen reader says in place of the card's words after the last key marked or unmarked it
  // (kMarkedSpeech, kUnmarkedSpeech); "" after any other key or a new deal.
  std::string_view Said() const { return said_; }


  // --- A child's run alone through a deck (times in milliseconds of the front end's monotonic clock).
  struct SoloStart {
    std::optional<std::string> error;  // the error box's text; nothing changed
  };
  // The deck a typed code names, run alone from its first card; the teacher's deck is dealt as
  // 問題コード... would deal it.
  SoloStart StartSolo(std::string_view typed, const SoloOptions& options, bool showTime, std::int64_t nowMs);
  // The solo run again, the cards it asked or only those missed at their first try; false with
  // nothing changed when there is no such card.
  bool SoloAgain(bool missedOnly, std::int64_t nowMs);
  // Leaves the solo screen; the deck stays the running deck.
  void StopSolo() { solo_.reset(); }
  const SoloRun* Solo() const { return solo_ ? &*solo_ : nullptr; }
  SoloRun* Solo() { return solo_ ? &*solo_ : nullptr; }
  bool SoloShowsTime() const { return soloShowsTime_; }
  const SoloOptions& SoloOptionsNow() const { return soloOptions_; }
  // The time passes: the limit, and ○'s moment, which starts at the first tick that sees it (a front
  // end ticks after every press too) and ends in the next card.
  void SoloTick(std::int64_t nowMs);
  // ○ shows this long before the next card.
  static constexpr std::int64_t kRightMomentMs = 700;
  // The face of the solo screen: the question while asking, the answer once shown or missed.
  CardFace SoloFace() const;
  // The code of a deck of the cards missed at their first try ("" with none missed).
  std::string MissedCode() const;

 private:
  void StartLesson();
  void Mirror();
  CardFace LessonFaceOf(const Lesson& lesson) const;
  void SoloFollow();

  LessonSettings lessonSettings_;
  LessonSettings dealtLesson_;  // the settings the running lesson was dealt with
  std::optional<Lesson> lesson_;
  std::function<std::int64_t()> clock_ = [] { return std::int64_t{0}; };
  DrillState& state_;
  RandomSource& random_;
  std::optional<DeckSpec> deck_;
  std::vector<std::int32_t> marks_;  // ascending
  std::string_view said_;
  std::optional<SoloRun> solo_;
  SoloOptions soloOptions_;
  std::vector<std::int32_t> soloCards_;  // the cards the solo run asks; empty: the whole deck
  bool soloShowsTime_ = false;
  std::optional<std::int64_t> rightAtMs_;  // the first tick that saw ○
};

}  // namespace numbario
