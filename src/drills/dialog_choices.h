// What a setup dialog's controls hold when OK is pressed, read by the role of each control.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace numbario {

// What a dialog's controls hold when OK is pressed; each drill reads only its own fields.
struct DialogChoices {
  std::string count;            // the count field's text (addition, subtraction, three numbers, clock)
  int pattern = 0;              // the pattern item; -1 for none
  int randomOrder = 0;          // 0 "なし", 1 "あり" (numbers, composition, the two tables)
  std::array<bool, 11> rows{};  // rows[r]: table row r ticked (わり算九九 has no row 0)
  bool with0 = false;           // "０を入れる"
  bool with10 = false;          // "10を入れる"
};

// What OK reads from a control. Each edition reads a dialog's choices by these roles alone.
enum class ChoiceRole {
  None,     // OK reads nothing here
  Count,    // CountEdit: the count field's text
  Pattern,  // Radios: the chosen pattern item; a count label follows it
  Order,    // Radios: 0 "なし" ascending, 1 "あり" shuffled
  Row,      // CheckBox: whether table row `row` is in the deck
  With0,    // CheckBox "０を入れる": factor or quotient 0 too
  With10,   // CheckBox "10を入れる": factor or quotient 10 too
  Code,     // TextEdit: a deck's code
  // 授業の進め方: ReadLessonValues reads these; a setup dialog has none of them.
  Round,        // Radios of round `row` (0..2): how it shows a card, in the order of RoundWay
  LaterOrder,   // Radios: the order of the later rounds, in the order of LaterOrder
  AutoAdvance,  // CheckBox 自動でめくる
  Pace,         // TextEdit: seconds a step, "1.0"
  Timing,       // CheckBox 時間をはかる
  Clicker,      // CheckBox リモコンを使う
};

// The role's name as the page's description spells it.
std::string_view RoleName(ChoiceRole role);
// The role of that name; none for a name of no role.
std::optional<ChoiceRole> RoleNamed(std::string_view name);

// One control's value as a front end reads it, by the control's role.
struct RoleValue {
  ChoiceRole role = ChoiceRole::None;
  int row = 0;       // Row: the table row the box ticks; Round: the round, 0..2
  std::string text;  // Count, Pace: the field's text
  int number = 0;    // Pattern, Order: the item index; Row, With0, With10: 1 ticked, 0 not
  friend bool operator==(const RoleValue&, const RoleValue&) = default;
};

// The choices a dialog's values make; a role the dialog lacks keeps its default, and None and Code
// (which OK does not read) are passed over.
DialogChoices ChoicesOfRoles(std::span<const RoleValue> values);

// The value a control of `role` (with its `row`) shows for `choices`.
RoleValue RoleValueOf(const DialogChoices& choices, ChoiceRole role, int row = 0);

// A value for every role OK reads, every table row included: what a front end sets its controls from.
std::vector<RoleValue> RoleValuesOf(const DialogChoices& choices);

}  // namespace numbario
