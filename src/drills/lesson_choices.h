// The 授業の進め方 dialog's values by role: read into a lesson's settings, and written back from them.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "drills/dialog_choices.h"
#include "drills/lesson.h"

namespace numbario {

// The radio items of a round (the first has no しない) and of the later rounds' order.
inline constexpr std::string_view kRoundWayCaptions[] = {"問題→答え", "問題と答え", "問題だけ", "しない"};
inline constexpr std::string_view kLaterOrderCaptions[] = {"そのまま", "ぎゃく", "まぜる"};

// The seconds field's text as tenths of a second: digits, or digits, a point and one digit
// (full-width ones as an input method types them), blanks around, from 0.3 to 9.9; else none.
std::optional<int> ReadPaceText(std::string_view typed);
// The field's text for `tenths`: "1.0".
std::string PaceText(int tenths);
// The error box's text for a field that holds no such number.
std::string PaceErrorMessage(std::string_view typed);

struct LessonOutcome {
  std::optional<std::string> error;  // the error box's text; nothing changed
  LessonSettings settings;
};

// The settings the dialog's values make; a role it lacks keeps its value in `before`.
LessonOutcome ReadLessonValues(std::span<const RoleValue> values, const LessonSettings& before);
// The value each control of a role shows for `settings` (a Round's row is its round, 0..2).
RoleValue LessonRoleValue(const LessonSettings& settings, ChoiceRole role, int row);

}  // namespace numbario
