// The solo window and the solo screens as data: the buttons each screen shows, their captions and order.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>
#include <string_view>

#include "drills/card_session.h"
#include "forms/forms.h"

namespace numbario {

// ひとりで練習: the code, the way of answering, the time limit and whether the time shows.
//   edtSoloCode the code field; rgAnswer the way of answering (kAnswerModes' order); edtLimit the
//   limit in seconds (0: none); cbShowTime 時間をみせる
const FormDesc& SoloForm();

// What a button of the solo screens does.
enum class SoloAction {
  Digit,        // its name is the digit
  Erase,        // けす
  Submit,       // こたえる
  ShowAnswer,   // こたえ
  MarkRight,    // ○
  MarkWrong,    // ×
  Next,         // after ×: the next card
  AgainMissed,  // the end: a deck of the missed cards
  Again,        // the end: the same deck again
};
inline constexpr auto kSoloActionNames = std::to_array<std::string_view>(
    {"Digit", "Erase", "Submit", "ShowAnswer", "MarkRight", "MarkWrong", "Next", "AgainMissed", "Again"});
constexpr std::string_view NameOf(SoloAction a) { return kSoloActionNames[static_cast<std::size_t>(a)]; }

// The screens: the pad (typed), こたえ (self-marked, the question), ○ × (self-marked, the answer
// shown), つぎへ (after a wrong answer), the end.
enum class SoloScreen { Pad, Reveal, Mark, Wrong, End };
inline constexpr auto kSoloScreenNames = std::to_array<std::string_view>({"Pad", "Reveal", "Mark", "Wrong", "End"});
constexpr std::string_view NameOf(SoloScreen s) { return kSoloScreenNames[static_cast<std::size_t>(s)]; }

struct SoloButton {
  SoloScreen screen;
  std::string_view name;     // also the key of a keyboard that presses it ("1", "Backspace", "Enter")
  std::string_view caption;
  std::string_view speech;   // what a screen reader says for it
  SoloAction action;
};

// Every screen's buttons, screen by screen, each in reading order (the pad: 1 2 3 / 4 5 6 / 7 8 9 /
// けす 0 こたえる, three to a row).
std::span<const SoloButton> SoloButtons();
// Columns of the pad.
inline constexpr int kPadColumns = 3;

// The solo screen's texts.
inline constexpr std::string_view kSoloScreenLabel = "ひとりで練習";
inline constexpr std::string_view kHourLabel = "じ";
inline constexpr std::string_view kMinuteLabel = "ふん";
inline constexpr std::string_view kRightSpeech = "せいかい";
inline constexpr std::string_view kWrongSpeech = "ざんねん。こたえは";
inline constexpr std::string_view kMissedCodeLabel = "まちがえた問題のコード";
inline constexpr std::string_view kNoneMissedText = "ぜんぶ できた";
inline constexpr std::string_view kTimeUpEndText = "じかんぎれ。できたところまで";

// The screen a solo run shows in its phase (○ stays on the screen it was answered on).
SoloScreen ScreenOf(const SoloRun& run, AnswerMode mode);
// The button of `screen` that `name` presses (a button's name or a key's), or nullptr.
const SoloButton* SoloButtonOf(SoloScreen screen, std::string_view name);

// A press on the solo screen of `session` by a button's or a key's name, ticking the time before and
// after; false when it pressed nothing there (まちがえた問題だけ with none missed).
bool PressSolo(CardSession& session, std::string_view name, std::int64_t nowMs);

// What the solo screen shows now; each front end draws it.
struct SoloView {
  SoloScreen screen = SoloScreen::Pad;
  std::vector<std::string> fields;  // the pad's fields
  int active = 0;                   // the field being typed
  std::string_view mark;            // ○, × or ""
  std::int32_t card = 0;            // the deck position shown; 0 at the end
  std::string time;                 // "" unless 時間をみせる, or at the end
  std::string words;                // what a screen reader says now: the card, a result, the end
  // The end:
  std::string score;
  std::string timeUp;               // "" unless the limit ended the run
  std::vector<std::int32_t> missed;
  std::string missedCode;
  std::string_view noneMissed;      // with no card missed
};
// The view of `session`'s solo run; its screen is End with no run.
SoloView ViewOf(const CardSession& session, std::int64_t nowMs);

}  // namespace numbario
