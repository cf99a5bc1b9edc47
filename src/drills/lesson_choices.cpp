// Reading and showing the lesson dialog's settings.
#include "drills/lesson_choices.h"

#include <cstddef>

#include "drills/full_width.h"

namespace numbario {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trimmed(std::string_view t) {
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  return t;
}

// Whole seconds, then at most one decimal; in tenths, or none for anything else.
std::optional<int> TenthsOf(std::string_view t) {
  std::size_t at = 0;
  int whole = 0;
  while (at < t.size() && IsDigit(t[at]) && at < 3) whole = whole * 10 + (t[at++] - '0');
  // No digit before the point means no number, so ".5" is refused while "0.5" is read.
  if (at == 0) return std::nullopt;
  int tenth = 0;
  if (at < t.size() && t[at] == '.') {
    // The point must be followed by exactly one digit that ends the text, so "1." and "1.25" both
    // give none.
    if (at + 2 != t.size() || !IsDigit(t[at + 1])) return std::nullopt;
    tenth = t[at + 1] - '0';
    at += 2;
  }
  // The loop takes at most three digits, which keeps `whole` small; a fourth digit, or a stray
  // letter, is still unread here and refuses the text.
  if (at != t.size()) return std::nullopt;
  // "2.5" gives 2 * 10 + 5 = 25, and "2" gives 20.
  return whole * 10 + tenth;
}

}  // namespace

std::optional<int> ReadPaceText(std::string_view typed) {
  // Trimmed returns a view into this string, so it needs a name to outlive the parse.
  const std::string folded = FoldFullWidth(typed);
  const std::optional<int> tenths = TenthsOf(Trimmed(folded));
  if (!tenths || *tenths < kPaceMinTenths || *tenths > kPaceMaxTenths) return std::nullopt;
  return tenths;
}

std::string PaceText(int tenths) { return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10); }

std::string PaceErrorMessage(std::string_view typed) {
  return "'" + std::string(typed) + "' は 0.3 から 9.9 までの秒数ではありません.";
}

// Works on a copy of `before`, so roles that don't appear keep their values. If a role and row
// appear twice, the later valid value wins.
LessonOutcome ReadLessonValues(std::span<const RoleValue> values, const LessonSettings& before) {
  LessonOutcome out{std::nullopt, before};
  LessonSettings& s = out.settings;
  for (const RoleValue& v : values) {
    switch (v.role) {
      case ChoiceRole::Round:
        // A row or number out of range is passed over without an error, which also keeps the casts
        // within the enum's values.
        if (v.row >= 0 && v.row < kLessonRounds && v.number >= 0 && v.number <= static_cast<int>(RoundWay::Skip)) {
          const auto way = static_cast<RoundWay>(v.number);
          // Round 1 can't be skipped: Skip for row 0 leaves the way it had.
          if (v.row > 0 || way != RoundWay::Skip) s.rounds[static_cast<std::size_t>(v.row)] = way;
        }
        break;
      case ChoiceRole::LaterOrder:
        if (v.number >= 0 && v.number <= static_cast<int>(LaterOrder::Mixed)) s.order = static_cast<LaterOrder>(v.number);
        break;
      case ChoiceRole::AutoAdvance: s.autoAdvance = v.number != 0; break;
      case ChoiceRole::Timing: s.timing = v.number != 0; break;
      case ChoiceRole::Clicker: s.clicker = v.number != 0; break;
      case ChoiceRole::Pace:
        if (const std::optional<int> tenths = ReadPaceText(v.text)) {
          s.paceTenths = *tenths;
        } else {
          // Hands back `before`, not `s`, so changes already read from earlier values are dropped
          // too.
          return {PaceErrorMessage(v.text), before};
        }
        break;
      default: break;
    }
  }
  return out;
}

RoleValue LessonRoleValue(const LessonSettings& settings, ChoiceRole role, int row) {
  RoleValue v{role, role == ChoiceRole::Round ? row : 0, {}, 0};
  switch (role) {
    case ChoiceRole::Round:
      // A row outside the rounds leaves the number at 0, the same as QuestionThenAnswer.
      if (row >= 0 && row < kLessonRounds) v.number = static_cast<int>(settings.rounds[static_cast<std::size_t>(row)]);
      break;
    case ChoiceRole::LaterOrder: v.number = static_cast<int>(settings.order); break;
    case ChoiceRole::AutoAdvance: v.number = settings.autoAdvance ? 1 : 0; break;
    case ChoiceRole::Timing: v.number = settings.timing ? 1 : 0; break;
    case ChoiceRole::Clicker: v.number = settings.clicker ? 1 : 0; break;
    case ChoiceRole::Pace: v.text = PaceText(settings.paceTenths); break;
    default: break;
  }
  return v;
}

}  // namespace numbario
