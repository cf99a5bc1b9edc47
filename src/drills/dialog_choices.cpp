// A dialog's choices from its controls' values by role, and back: the one place that knows which
// role fills which choice.
#include "drills/dialog_choices.h"

namespace numbario {

namespace {

// Indexed by the numeric value of ChoiceRole, so the names must stand in the enum's order; both
// lookups below rely on it.
constexpr std::array<std::string_view, 14> kRoleNames = {"None",  "Count",      "Pattern",     "Order", "Row",
                                                          "With0", "With10",     "Code",        "Round", "LaterOrder",
                                                          "AutoAdvance", "Pace", "Timing",      "Clicker"};
// Catches a name missing or left over when Clicker is the last role, but not two names swapped.
static_assert(kRoleNames.size() == static_cast<std::size_t>(ChoiceRole::Clicker) + 1);

// The bound comes from the rows array itself, so it follows a change of that array's size.
bool RowInRange(int row) { return row >= 0 && row < static_cast<int>(DialogChoices{}.rows.size()); }

}  // namespace

// at() throws std::out_of_range for a role value beyond the table.
std::string_view RoleName(ChoiceRole role) { return kRoleNames.at(static_cast<std::size_t>(role)); }

std::optional<ChoiceRole> RoleNamed(std::string_view name) {
  for (std::size_t i = 0; i < kRoleNames.size(); ++i) {
    if (kRoleNames[i] == name) return static_cast<ChoiceRole>(i);
  }
  return std::nullopt;
}

// Starts from default choices, so a role absent from the values keeps its default, and when a role
// or row comes twice the later value wins.
DialogChoices ChoicesOfRoles(std::span<const RoleValue> values) {
  DialogChoices out;
  for (const RoleValue& v : values) {
    switch (v.role) {
      // These roles fill no field of DialogChoices. With no default label, a compiler can warn
      // when a new role is not handled here.
      case ChoiceRole::None:
      case ChoiceRole::Code:
      case ChoiceRole::Round:
      case ChoiceRole::LaterOrder:
      case ChoiceRole::AutoAdvance:
      case ChoiceRole::Pace:
      case ChoiceRole::Timing:
      case ChoiceRole::Clicker: break;
      case ChoiceRole::Count: out.count = v.text; break;
      case ChoiceRole::Pattern: out.pattern = v.number; break;
      case ChoiceRole::Order: out.randomOrder = v.number; break;
      case ChoiceRole::Row:
        // A row outside the table is dropped, which keeps the write inside the array.
        if (RowInRange(v.row)) out.rows[static_cast<std::size_t>(v.row)] = v.number != 0;
        break;
      case ChoiceRole::With0: out.with0 = v.number != 0; break;
      case ChoiceRole::With10: out.with10 = v.number != 0; break;
    }
  }
  return out;
}

RoleValue RoleValueOf(const DialogChoices& choices, ChoiceRole role, int row) {
  // Only Row keeps the row passed in; the other roles carry 0. Text and number start empty and
  // zero, and stay so for roles without a choice.
  RoleValue v{role, role == ChoiceRole::Row ? row : 0, {}, 0};
  switch (role) {
    case ChoiceRole::None:
    case ChoiceRole::Code:
    case ChoiceRole::Round:
    case ChoiceRole::LaterOrder:
    case ChoiceRole::AutoAdvance:
    case ChoiceRole::Pace:
    case ChoiceRole::Timing:
    case ChoiceRole::Clicker: break;
    case ChoiceRole::Count: v.text = choices.count; break;
    case ChoiceRole::Pattern: v.number = choices.pattern; break;
    case ChoiceRole::Order: v.number = choices.randomOrder; break;
    // The range test runs before the indexing, so a row outside the table reads as 0, like an
    // unticked one.
    case ChoiceRole::Row: v.number = RowInRange(row) && choices.rows[static_cast<std::size_t>(row)] ? 1 : 0; break;
    case ChoiceRole::With0: v.number = choices.with0 ? 1 : 0; break;
    case ChoiceRole::With10: v.number = choices.with10 ? 1 : 0; break;
  }
  return v;
}

// Passing this list to ChoicesOfRoles gives back the same count, pattern, order, rows and
// with0/with10, since both switches pair each role with the same field.
std::vector<RoleValue> RoleValuesOf(const DialogChoices& choices) {
  std::vector<RoleValue> out;
  for (const ChoiceRole role : {ChoiceRole::Count, ChoiceRole::Pattern, ChoiceRole::Order}) {
    out.push_back(RoleValueOf(choices, role));
  }
  // RowInRange ends the loop after the last row, so unticked rows are listed too, with number 0.
  for (int row = 0; RowInRange(row); ++row) out.push_back(RoleValueOf(choices, ChoiceRole::Row, row));
  out.push_back(RoleValueOf(choices, ChoiceRole::With0));
  out.push_back(RoleValueOf(choices, ChoiceRole::With10));
  return out;
}

}  // namespace numbario
