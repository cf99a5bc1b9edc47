// The shared drill state: the deck, the counters of the card shown, the colours, and the step rule of Enter and Esc.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace numbario {

// A colour in the $00BBGGRR layout: red in the low byte.
using TColor = std::uint32_t;

constexpr TColor RGBColor(std::uint32_t r, std::uint32_t g, std::uint32_t b) { return r | (g << 8) | (b << 16); }
constexpr std::uint32_t RedOf(TColor c) { return c & 0xFFu; }
constexpr std::uint32_t GreenOf(TColor c) { return (c >> 8) & 0xFFu; }
constexpr std::uint32_t BlueOf(TColor c) { return (c >> 16) & 0xFFu; }

constexpr TColor clBlack = 0x00000000;
constexpr TColor clRed = 0x000000FF;
constexpr TColor clGreen = 0x00008000;
constexpr TColor clWhite = 0x00FFFFFF;
constexpr TColor clYellow = 0x0000FFFF;
constexpr TColor clLime = 0x0000FF00;
constexpr TColor clAqua = 0x00FFFF00;

// One card; what the three numbers mean belongs to the drill.
struct TQuest {
  std::int32_t Num1 = 0;
  std::int32_t Num2 = 0;
  std::int32_t Num3 = 0;
  friend bool operator==(const TQuest&, const TQuest&) = default;
};

// Virtual-key codes of the two stepping keys.
constexpr int kKeyEnter = 13;
constexpr int kKeyEscape = 27;

// The largest deck: the multiplication table with rows and multipliers 0 to 10.
constexpr int kMaxQuests = 121;
constexpr int kMaxOrder = 10;

// Drills as the main window dispatches them.
enum CardKinds : std::int32_t {
  kNoDrill = 0,
  kNumbersKind = 1,
  kWhatKind = 2,
  kAddKind = 3,
  kSubKind = 4,
  kThreeKind = 5,
  kClockKind = 6,
  kTimesKind = 7,
  kDivideKind = 8,
};

struct DrillState {
  // 1-based like the deck itself: slot 0 is never used.
  std::array<TQuest, kMaxQuests + 1> QuestList{};
  std::array<std::int32_t, kMaxOrder + 1> QuestOrder{};
  std::int32_t QuestNum = 0;     // cards in the deck, 0..121
  std::int32_t QuestIndex = 0;   // card shown, 1-based; QuestNum + 1 is the end card
  std::int32_t CardKind = 0;     // 0 none, 1..8 the drill shown
  std::int32_t AnswerShown = 0;  // 0 question face, 1 answer face
  std::int32_t QuestOp = 0;      // pattern item of the last dialog that sets it
  std::int32_t RandomOrder = 0;  // 0 ascending, 1 shuffled
  float ScaleRate = 0.0f;        // scale of the card drawn last; single precision on purpose

  TColor LHColor = 0;
  TColor SHColor = 0;
  TColor ClkMojiColor = 0;
  TColor ClkBoardColor = 0;
  TColor ClkScreenColor = 0;
  TColor ClkWakuColor = 0;
  TColor MColor = 0;
  TColor BColor = 0;
  TColor KColor = 0;
  TColor CircleColor = 0;
};

// A colour variable: its name, as the dialogs' colour buttons give it, and the colour it starts with.
struct ColorSlot {
  std::string_view name;
  TColor DrillState::*member;
  TColor initial;
};

// The ten colour variables.
inline constexpr ColorSlot kColorSlots[] = {
    {"MColor", &DrillState::MColor, clYellow},
    {"BColor", &DrillState::BColor, clBlack},
    {"KColor", &DrillState::KColor, clLime},
    {"CircleColor", &DrillState::CircleColor, clAqua},
    {"LHColor", &DrillState::LHColor, clRed},
    {"SHColor", &DrillState::SHColor, clBlack},
    {"ClkMojiColor", &DrillState::ClkMojiColor, clGreen},
    {"ClkWakuColor", &DrillState::ClkWakuColor, clBlack},
    {"ClkBoardColor", &DrillState::ClkBoardColor, clWhite},
    {"ClkScreenColor", &DrillState::ClkScreenColor, clBlack},
};

// The variable `name`, or nullptr.
constexpr const ColorSlot* FindColorSlot(std::string_view name) {
  for (const ColorSlot& slot : kColorSlots) {
    if (slot.name == name) return &slot;
  }
  return nullptr;
}

// The colours a new window starts with, and no drill running.
void SetColorDefaults(DrillState& s);

// The step rule: Enter shows the answer, then the next question; Esc steps back.
// Any other key changes nothing. There is no upper bound here: the end card settles it.
void StepCard(DrillState& s, int key);

// Every card is designed on a surface of this size in pixels and scaled to the one it is shown on.
constexpr int kCardDesignWidth = 775;
constexpr int kCardDesignHeight = 484;

// The scale of a card designed for kCardDesignWidth x kCardDesignHeight on a surface of w x h pixels.
float ScaleRateFor(int w, int h);

// What a face frame settles before it draws a card of a running drill: past the end the
// index rests on the end card (QuestNum + 1); otherwise the scale follows the surface.
void SettleForDraw(DrillState& s, int w, int h);

// Whether a drill is running, i.e. the main window draws cards.
bool IsDrawingKind(std::int32_t kind);

// Starts a run at the question of card 1, as every OK does.
void StartRun(DrillState& s, std::int32_t kind);

}  // namespace numbario
