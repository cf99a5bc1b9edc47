// The solo window's and screens' descriptions.
#include "forms/solo_screen.h"

#include <array>

#include "drills/card_speech.h"

namespace numbario {

namespace {

using sv = std::string_view;

// The names here are keys: labelFor, kSoloTabs and firstFocus repeat them as plain text, so
// renaming a control means changing them there too.
constexpr auto kSoloControls = std::to_array<ControlDesc>({
    {.kind = ControlKind::Label, .name = "Label2", .box = {16, 19, 81, 18}, .caption = "問題コード",
     .labelFor = "edtSoloCode"},
    {.kind = ControlKind::TextEdit, .name = "edtSoloCode", .box = {100, 16, 212, 25}, .maxLength = 80},
    {.kind = ControlKind::Radios, .name = "rgAnswer", .box = {16, 52, 296, 48}, .caption = "こたえかた",
     .source = TextSource::AnswerModeItems, .columns = 2},
    {.kind = ControlKind::Label, .name = "Label3", .box = {16, 115, 120, 18}, .caption = "じかんせいげん",
     .labelFor = "edtLimit"},
    {.kind = ControlKind::CountEdit, .name = "edtLimit", .box = {140, 112, 60, 25}, .caption = "0", .maxLength = 3},
    {.kind = ControlKind::Label, .name = "Label4", .box = {206, 115, 110, 18}, .caption = "びょう（0はなし）"},
    {.kind = ControlKind::CheckBox, .name = "cbShowTime", .box = {16, 146, 200, 20}, .caption = "時間をみせる"},
    {.kind = ControlKind::OkButton, .name = "BitBtn1", .box = {112, 180, 93, 25}, .caption = "OK"},
    {.kind = ControlKind::CancelButton, .name = "BitBtn2", .box = {215, 180, 97, 25}, .caption = "キャンセル"},
});
// Leaves out the labels, which take no input; the radio group is one stop.
constexpr sv kSoloTabs[] = {"edtSoloCode", "rgAnswer", "edtLimit", "cbShowTime", "BitBtn1", "BitBtn2"};
constexpr FormDesc kSoloForm = {.name = "frmSolo", .kind = 0, .caption = "ひとりで練習", .clientWidth = 328,
                                .clientHeight = 220, .fontHeight = 15, .resizable = false,
                                .controls = kSoloControls, .tabOrder = kSoloTabs, .firstFocus = "edtSoloCode"};

using S = SoloScreen;
using A = SoloAction;
// A name is unique only within its screen: "Enter" submits on Pad, shows the answer on Reveal and
// goes on from Wrong. Row order matters too, since SoloButtons() hands out this table as it stands
// and the pad is laid out from it three to a row.
constexpr SoloButton kSoloButtons[] = {
    {S::Pad, "1", "1", "1", A::Digit},
    {S::Pad, "2", "2", "2", A::Digit},
    {S::Pad, "3", "3", "3", A::Digit},
    {S::Pad, "4", "4", "4", A::Digit},
    {S::Pad, "5", "5", "5", A::Digit},
    {S::Pad, "6", "6", "6", A::Digit},
    {S::Pad, "7", "7", "7", A::Digit},
    {S::Pad, "8", "8", "8", A::Digit},
    {S::Pad, "9", "9", "9", A::Digit},
    {S::Pad, "Backspace", "けす", "けす", A::Erase},
    {S::Pad, "0", "0", "0", A::Digit},
    {S::Pad, "Enter", "こたえる", "こたえる", A::Submit},
    {S::Reveal, "Enter", "こたえ", "こたえ", A::ShowAnswer},
    {S::Mark, "o", "○", "まる", A::MarkRight},
    {S::Mark, "x", "×", "ばつ", A::MarkWrong},
    {S::Wrong, "Enter", "つぎへ", "つぎへ", A::Next},
    {S::End, "AgainMissed", "まちがえた問題だけ もういちど", "まちがえた問題だけ もういちど", A::AgainMissed},
    {S::End, "Again", "もういちど", "もういちど", A::Again},
};

}  // namespace

const FormDesc& SoloForm() { return kSoloForm; }

std::span<const SoloButton> SoloButtons() { return kSoloButtons; }

// The mode matters only while asking and after a right answer; a wrong answer leads to the same
// screen in both modes.
SoloScreen ScreenOf(const SoloRun& run, AnswerMode mode) {
  switch (run.Phase()) {
    case SoloPhase::Asking: return mode == AnswerMode::Typed ? SoloScreen::Pad : SoloScreen::Reveal;
    case SoloPhase::AnswerShown: return SoloScreen::Mark;
    case SoloPhase::Right: return mode == AnswerMode::Typed ? SoloScreen::Pad : SoloScreen::Mark;
    case SoloPhase::Wrong: return SoloScreen::Wrong;
    // Takes the ended run and any phase without a case above.
    default: return SoloScreen::End;
  }
}

// The match is exact, and the pointer is into the static table, so it stays valid and is not the
// caller's to free. "Enter" on Wrong passes over the Pad and Reveal rows and gives つぎへ; on Mark it
// gives nullptr.
const SoloButton* SoloButtonOf(SoloScreen screen, std::string_view name) {
  for (const SoloButton& b : kSoloButtons) {
    if (b.screen == screen && b.name == name) return &b;
  }
  return nullptr;
}

// True means that a button was found and its action called; what Type, Submit or Mark made of it
// is not reported. Only the two Again actions pass on a result of their own.
bool PressSolo(CardSession& session, std::string_view name, std::int64_t nowMs) {
  SoloRun* run = session.Solo();
  if (!run) return false;
  // Must come before ScreenOf, so that the name is looked up on the screen as it stands at nowMs.
  session.SoloTick(nowMs);
  const SoloButton* b = SoloButtonOf(ScreenOf(*run, session.SoloOptionsNow().mode), name);
  if (!b) return false;
  switch (b->action) {
    // name[0] exists because the lookup matched a Digit row, whose names are one character long.
    case SoloAction::Digit: run->Entry().Type(name[0]); break;
    case SoloAction::Erase: run->Entry().Erase(); break;
    case SoloAction::Submit: run->Submit(nowMs); break;
    case SoloAction::ShowAnswer: run->ShowAnswer(nowMs); break;
    case SoloAction::MarkRight: run->Mark(true, nowMs); break;
    case SoloAction::MarkWrong: run->Mark(false, nowMs); break;
    case SoloAction::Next: run->Next(nowMs); break;
    // Returns at once, so `run` is not used after the session has been asked for a new deck.
    case SoloAction::AgainMissed: return session.SoloAgain(true, nowMs);
    case SoloAction::Again: return session.SoloAgain(false, nowMs);
  }
  session.SoloTick(nowMs);
  return true;
}

// Reads without ticking, so a caller wanting the phase as of nowMs calls SoloTick first, as
// PressSolo does.
SoloView ViewOf(const CardSession& session, std::int64_t nowMs) {
  SoloView v;
  const SoloRun* run = session.Solo();
  if (!run) {
    v.screen = SoloScreen::End;
    return v;
  }
  const DrillState& s = session.state();
  const SoloPhase phase = run->Phase();
  v.screen = ScreenOf(*run, session.SoloOptionsNow().mode);
  v.fields = run->Entry().Fields();
  v.active = run->Entry().Active();
  v.mark = phase == SoloPhase::Right ? kRightMark : phase == SoloPhase::Wrong ? kWrongMark : "";
  v.card = run->Card();
  // Worked out even when the time is hidden, because the end's words include it.
  const std::string elapsed = ElapsedText(run->ElapsedMs(nowMs));
  v.time = session.SoloShowsTime() || phase == SoloPhase::Ended ? elapsed : "";
  // The default words, replaced below once the phase is Right, Wrong or Ended.
  v.words = CardSpeech(s, session.SoloFace());
  if (phase == SoloPhase::Right) v.words = kRightSpeech;
  if (phase == SoloPhase::Wrong) {
    // Names the Answer side itself instead of taking SoloFace(), so the right answer is what
    // follows kWrongSpeech.
    v.words = std::string(kWrongSpeech) + " " + CardSpeech(s, {s.CardKind, run->Card(), FaceSide::Answer});
  }
  if (phase == SoloPhase::Ended) {
    v.score = ScoreText(run->FirstTryRight(), run->Asked());
    v.timeUp = run->TimedOut() ? std::string(kTimeUpEndText) : std::string();
    v.missed = run->Missed();
    v.missedCode = session.MissedCode();
    v.noneMissed = v.missed.empty() ? kNoneMissedText : "";
    // Uses score and timeUp, so it must follow them. In a run that was not timed out it reads
    // score, "。", elapsed time.
    v.words = (v.timeUp.empty() ? "" : v.timeUp + "。") + v.score + "。" + elapsed;
  }
  return v;
}

}  // namespace numbario
