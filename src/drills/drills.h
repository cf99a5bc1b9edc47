// The eight drills as rows of one table: what each edition, face, speech, OK and deck code read of a drill.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "drills/card_answer.h"
#include "drills/card_speech.h"
#include "drills/card_text.h"
#include "drills/count_field.h"
#include "drills/dialog_choices.h"
#include "drills/drill_state.h"
#include "drills/pattern.h"
#include "drills/random_source.h"

namespace numbario {

// What a question shows in place of text; the answer is always text.
enum class CardPicture { None, Dots, Clock };

// Which of a dialog's choices shape the deck, and so go into its code.
struct DeckFields {
  bool pattern = false;  // the pattern list's item
  bool count = false;    // the count field
  bool order = false;    // the order choice
  int firstRow = 0;      // the table rows' first number
  int rows = 0;          // how many table rows; 0 for none
  bool with = false;     // "０を入れる" and "10を入れる"
  bool inOrder = false;  // the deck is QuestOrder[1..QuestNum] (into QuestList's table); else QuestList[1..QuestNum]
};

struct DrillRow {
  std::int32_t kind;
  std::string_view menuName;  // the setting menu's entry's name
  std::string_view title;     // the setting menu's entry; the worksheet's title
  DeckFields fields;
  // The count field's rule for a typed integer and the pattern item; nullptr without a count field.
  CountOutcome (*countRule)(std::int32_t n, int pattern);
  // Builds the deck from the choices once the count (if any) is in QuestNum. Returns the cap when
  // the pattern lowered the count, for the count field.
  std::optional<int> (*deal)(DrillState& s, RandomSource& rnd, const DialogChoices& choices);
  std::vector<std::string> (*patternCaptions)();  // nullptr: no pattern list
  std::string (*countLabel)(int pattern);         // nullptr: no count label
  // The texts of card `index` (1-based) as drawn; nothing when the slot holds no card of this drill.
  std::optional<CardTexts> (*texts)(const DrillState& s, std::int32_t index);
  // The answer card `index` expects, the number its answer text shows (the clock: its hour and
  // minute, 0 for a whole hour); nothing when the slot holds no card of this drill.
  std::optional<CardAnswer> (*answer)(const DrillState& s, std::int32_t index);
  CardPicture picture;
  // What a screen reader says of a picture question, the same on every card; nullptr for text.
  const char* pictureSpeech;
  // How the signs of a text question are said.
  std::span<const SaidAs> spokenWords;
  TColor DrillState::*background;
  // What follows a question without a box on a worksheet: the box the child fills in. A picture's
  // blank is its answer with a box for each number instead ("□じ□ぷん").
  std::string_view blank;
  // The patterns whose draws can give the running deck's cards; nullptr for a drill that deals
  // every card its settings give.
  std::vector<const DrawPattern*> (*drawnBy)(const DrillState& s);
};

// One card as a printed sheet asks it ("8+5=□", "8は3と□", "□じ□ふん" under a clock) and as its
// answer key shows it ("8+5=13", "8は3と5", "7じ45ふん"). Both empty when the slot holds no card.
// Every "□" is a box the child writes a number in.
struct SheetLine {
  std::string ask;
  std::string key;
};
SheetLine SheetLineOf(const DrillState& s, const DrillRow& drill, std::int32_t index);

// Digits of the widest number an answer of the running deck's settings can have (2 for sums up to
// 10, 3 for 10×10): every card its pattern can draw, or every card dealt where the deck holds all
// that its settings give. 0 for no drill or no card.
int WidestAnswerDigits(const DrillState& s);

// The one page printed while no deck with cards runs.
inline constexpr std::string_view kNothingToPrint = "問題を始めてから印刷してください。";

// The rows in the order of the setting menu.
std::span<const DrillRow> Drills();

// The row of a drill; nullptr for no drill.
const DrillRow* DrillOf(std::int32_t kind);

}  // namespace numbario
