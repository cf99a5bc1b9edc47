// The table of the eight drills.
#include "drills/drills.h"

#include <algorithm>

#include "drills/calc_add.h"
#include "drills/calc_sub.h"
#include "drills/calc_three.h"
#include "drills/card_speech.h"
#include "drills/clock_drill.h"
#include "drills/number_drill.h"
#include "drills/shuffle.h"
#include "drills/table_drill.h"
#include "drills/what_drill.h"

namespace numbario {

namespace {

// emplace_back constructs each string directly from what `caption` returns, so a caption may be a
// type without an implicit conversion to std::string, such as std::string_view.
template <class Rows, class CaptionOf>
std::vector<std::string> CaptionsOf(const Rows& rows, CaptionOf caption) {
  std::vector<std::string> out;
  for (const auto& row : rows) out.emplace_back(caption(row));
  return out;
}

// A card of QuestList (the random and table drills) or of QuestOrder (the number-sense drills).
const TQuest* ListCard(const DrillState& s, std::int32_t index) {
  // The bound is the array's, not QuestNum: slot 0 is unused and 121 is the last slot.
  // WidestAnswerDigits relies on this when it writes a card into slot 1 of a copy and reads it
  // back through the drill's own texts.
  if (index < 1 || index > kMaxQuests) return nullptr;
  return &s.QuestList[static_cast<std::size_t>(index)];
}
std::optional<std::int32_t> OrderCard(const DrillState& s, std::int32_t index) {
  // QuestOrder is far shorter than QuestList: its last slot is 10, so it needs its own bound.
  if (index < 1 || index > kMaxOrder) return std::nullopt;
  return s.QuestOrder[static_cast<std::size_t>(index)];
}

// The text function is a template argument, so each use yields a plain function that fits the
// `texts` pointer of DrillRow, which could not hold a capture. ListAnswer does the same for
// `answer`.
template <CardTexts (*Texts)(const TQuest&)>
std::optional<CardTexts> ListTexts(const DrillState& s, std::int32_t index) {
  const TQuest* q = ListCard(s, index);
  if (!q) return std::nullopt;
  return Texts(*q);
}
template <std::int32_t (*Answer)(const TQuest&)>
std::optional<CardAnswer> ListAnswer(const DrillState& s, std::int32_t index) {
  const TQuest* q = ListCard(s, index);
  if (!q) return std::nullopt;
  return CardAnswer::Number(Answer(*q));
}

// The pattern is ignored here and is a parameter only to match the signature of `countRule`.
CountOutcome CalcCount(std::int32_t n, int) { return ClampCount(n); }
std::string CalcCountLabel(int) { return "（" + std::to_string(kMaxQuestCount) + "問中）"; }

template <std::optional<int> (*Make)(DrillState&, RandomSource&, int)>
std::optional<int> DealCalc(DrillState& s, RandomSource& rnd, const DialogChoices& c) {
  // The pattern is kept in the state because the choices are gone after OK, while DrawnByQuestOp
  // and the texts of the three-number drill still need it. Make's result goes back to DialogOk as
  // the cap.
  s.QuestOp = c.pattern;
  return Make(s, rnd, s.QuestOp);
}

// The pattern at QuestOp of a drill whose patterns are the rows of `table`.
template <const auto& Table>
std::vector<const DrawPattern*> DrawnByQuestOp(const DrillState& s) {
  // A pattern of -1, none chosen, gives an empty list here, and WidestAnswerDigits then returns 0.
  if (s.QuestOp < 0 || s.QuestOp >= static_cast<std::int32_t>(Table.size())) return {};
  return {&Table[static_cast<std::size_t>(s.QuestOp)]};
}

template <std::size_t N>
std::vector<std::string> PatternItems(const std::array<DrawPattern, N>& patterns) {
  return CaptionsOf(patterns, [](const DrawPattern& p) { return p.caption; });
}

// The number-sense drills: a pattern and an order, the deck in QuestOrder.
template <void (*Make)(DrillState&, RandomSource&, int, bool)>
std::optional<int> DealListed(DrillState& s, RandomSource& rnd, const DialogChoices& c) {
  s.QuestOp = c.pattern;
  s.RandomOrder = c.randomOrder;
  // Only an order of exactly 1 shuffles; any other value deals in ascending order.
  Make(s, rnd, s.QuestOp, s.RandomOrder == 1);
  return std::nullopt;
}

// 1から10までの数
std::vector<std::string> NumberCaptions() { return CaptionsOf(kNumberRanges, [](const NumberRange& r) { return r.caption; }); }
// The question text is empty because the question is drawn as dots; only the answer has text.
std::optional<CardTexts> NumberTexts(const DrillState& s, std::int32_t index) {
  const std::optional<std::int32_t> n = OrderCard(s, index);
  if (!n) return std::nullopt;
  return CardTexts{"", AnswerText(*n)};
}
// The number of dots.
std::optional<CardAnswer> NumberAnswer(const DrillState& s, std::int32_t index) {
  const std::optional<std::int32_t> n = OrderCard(s, index);
  if (!n) return std::nullopt;
  return CardAnswer::Number(*n);
}

// いくつといくつ
std::vector<std::string> WhatCaptions() { return CaptionsOf(kWhatPatterns, [](const WhatPattern& p) { return p.caption; }); }
// The lookup takes two steps: QuestOrder gives a row number and QuestList holds that row. With
// QuestOrder[3] = 7, card 3 shows QuestList[7]. The row number is checked as well, so an order
// slot still at its default 0 gives no card.
const TQuest* WhatRow(const DrillState& s, std::int32_t index) {
  const std::optional<std::int32_t> row = OrderCard(s, index);
  if (!row || *row < 1 || *row > kMaxQuests) return nullptr;
  return &s.QuestList[static_cast<std::size_t>(*row)];
}
std::optional<CardTexts> WhatTexts(const DrillState& s, std::int32_t index) {
  const TQuest* row = WhatRow(s, index);
  if (!row) return std::nullopt;
  // The row alone does not settle the card: the pattern in QuestOp goes in too, here and in
  // WhatAnswer. QuestOp must therefore keep the value the deck was dealt with.
  return TextsWhat(*row, s.QuestOp);
}
std::optional<CardAnswer> WhatAnswer(const DrillState& s, std::int32_t index) {
  const TQuest* row = WhatRow(s, index);
  if (!row) return std::nullopt;
  return CardAnswer::Number(AnswerWhat(*row, s.QuestOp));
}

std::vector<std::string> AddCaptions() { return PatternItems(kAddPatterns); }
std::vector<std::string> SubCaptions() { return PatternItems(kSubPatterns); }
std::vector<std::string> ThreeCaptions() { return PatternItems(kThreePatterns); }
std::optional<CardTexts> ThreeTexts(const DrillState& s, std::int32_t index) {
  const TQuest* q = ListCard(s, index);
  if (!q) return std::nullopt;
  return Texts3(*q, s.QuestOp);
}
std::optional<CardAnswer> ThreeAnswer(const DrillState& s, std::int32_t index) {
  const TQuest* q = ListCard(s, index);
  if (!q) return std::nullopt;
  return CardAnswer::Number(Answer3(*q, s.QuestOp));
}

// 時計の読み方
std::optional<int> DealClock(DrillState& s, RandomSource& rnd, const DialogChoices& c) {
  // The pattern is turned into a step code and not stored, so QuestOp still holds what an earlier
  // dialog set and must not be read for a clock deck.
  MakeQuestClock(s, rnd, ClockStepCode(c.pattern));
  return std::nullopt;
}
std::vector<std::string> ClockCaptions() {
  return CaptionsOf(ClockPatterns(), [](const ClockPattern& p) { return p.pattern.caption; });
}
std::string ClockCountLabel(int pattern) {
  const auto patterns = ClockPatterns();
  // An item of -1 or past the list gives an empty label instead of reading outside the table.
  if (pattern < 0 || pattern >= static_cast<int>(patterns.size())) return {};
  return patterns[static_cast<std::size_t>(pattern)].countLabel;
}
// The deck does not keep its clock pattern; every pattern draws the hours 1 to 12 with minutes of at
// most two digits, so all of them together have the same widest answer as each.
std::vector<const DrawPattern*> ClockDrawnBy(const DrillState&) {
  std::vector<const DrawPattern*> out;
  // The result points at the table's own rows, which have to outlive it.
  for (const ClockPattern& p : ClockPatterns()) out.push_back(&p.pattern);
  return out;
}
std::optional<CardTexts> ClockTexts(const DrillState& s, std::int32_t index) {
  const TQuest* q = ListCard(s, index);
  if (!q) return std::nullopt;
  return CardTexts{"", ClockAnswerText(q->Num1, q->Num2)};
}
std::optional<CardAnswer> ClockAnswer(const DrillState& s, std::int32_t index) {
  const TQuest* q = ListCard(s, index);
  if (!q) return std::nullopt;
  return CardAnswer::Time(q->Num1, q->Num2);
}

// 九九 and わり算九九
std::optional<int> DealTimes(DrillState& s, RandomSource& rnd, const DialogChoices& c) {
  MakeQuest99(s, c.rows, c.with0, c.with10);
  // The table is built before the shuffle, and an empty deck, as when no row is ticked, skips the
  // shuffle.
  if (c.randomOrder == 1 && s.QuestNum > 0) ShuffleQuestList(s, rnd);
  return std::nullopt;
}
std::optional<int> DealDivide(DrillState& s, RandomSource& rnd, const DialogChoices& c) {
  // Division's rows start at 1.
  std::array<bool, 10> rows{};
  // The index shifts by one: rows[0] takes table row 1 and rows[9] takes table row 10, the last of
  // the eleven choices. c.rows[0] is not read.
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = c.rows[i + 1];
  MakeQuestW99(s, rows, c.with0, c.with10);
  if (c.randomOrder == 1 && s.QuestNum > 0) ShuffleQuestList(s, rnd);
  return std::nullopt;
}

constexpr DeckFields kCountedFields{.pattern = true, .count = true};
constexpr DeckFields kListedFields{.pattern = true, .order = true, .inOrder = true};

// The null pointers carry meaning: DialogOk reads the count only where `countRule` is set, so it
// must agree with `fields.count`. The drills with a count field also give `drawnBy`, because a
// random deck may happen to miss the widest answer. The other four are measured by the cards
// dealt.
const DrillRow kDrills[] = {
    {kNumbersKind, "N1101", "1から10までの数", kListedFields, nullptr, DealListed<MakeQuestNum>, NumberCaptions,
     nullptr, NumberTexts, NumberAnswer, CardPicture::Dots, kDotsQuestion, {}, &DrillState::BColor, "", nullptr},
    {kWhatKind, "N3", "いくつといくつ", kListedFields, nullptr, DealListed<MakeQuestWhat>, WhatCaptions, nullptr,
     WhatTexts, WhatAnswer, CardPicture::None, nullptr, kWhatWords, &DrillState::BColor, "□", nullptr},
    {kAddKind, "N21", "2つの数のたし算", kCountedFields, CalcCount, DealCalc<MakeQuest2P>, AddCaptions, CalcCountLabel,
     ListTexts<Texts2P>, ListAnswer<Answer2P>, CardPicture::None, nullptr, kOperatorWords, &DrillState::BColor, "=□",
     DrawnByQuestOp<kAddPatterns>},
    {kSubKind, "N2", "２つの数のひき算", kCountedFields, CalcCount, DealCalc<MakeQuest2M>, SubCaptions, CalcCountLabel,
     ListTexts<Texts2M>, ListAnswer<Answer2M>, CardPicture::None, nullptr, kOperatorWords, &DrillState::BColor, "=□",
     DrawnByQuestOp<kSubPatterns>},
    {kThreeKind, "N4", "３つの数の計算", kCountedFields, CalcCount, DealCalc<MakeQuest3>, ThreeCaptions, CalcCountLabel,
     ThreeTexts, ThreeAnswer, CardPicture::None, nullptr, kOperatorWords, &DrillState::BColor, "=□",
     DrawnByQuestOp<kThreePatterns>},
    {kClockKind, "N5", "時計の読み方", kCountedFields, ClockCount, DealClock, ClockCaptions, ClockCountLabel, ClockTexts,
     ClockAnswer, CardPicture::Clock, kClockQuestion, {}, &DrillState::ClkScreenColor, "", ClockDrawnBy},
    {kTimesKind, "N7", "九九", {.order = true, .firstRow = 0, .rows = 11, .with = true}, nullptr, DealTimes, nullptr,
     nullptr, ListTexts<Texts99>, ListAnswer<Answer99>, CardPicture::None, nullptr, kOperatorWords,
     &DrillState::BColor, "=□", nullptr},
    {kDivideKind, "w1", "わり算九九", {.order = true, .firstRow = 1, .rows = 10, .with = true}, nullptr, DealDivide,
     nullptr, nullptr, ListTexts<TextsW99>, ListAnswer<AnswerW99>, CardPicture::None, nullptr, kOperatorWords,
     &DrillState::BColor, "=□", nullptr},
};

}  // namespace

std::span<const DrillRow> Drills() { return kDrills; }

// The search goes by `kind`, not by position, so rows can be reordered for the menu. Kind 0 has no
// row and gives nullptr, which callers read as no drill running.
const DrillRow* DrillOf(std::int32_t kind) {
  for (const DrillRow& row : kDrills) {
    if (row.kind == kind) return &row;
  }
  return nullptr;
}

namespace {

constexpr std::string_view kBox = "□";

// A plain range test works for the bytes of Japanese text, which can be negative as char;
// std::isdigit is undefined for such values.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "7じ45ふん" as "□じ□ふん": a box for each number.
std::string BoxedNumbers(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Copying byte by byte keeps kana whole, since no byte of a multi-byte UTF-8 character falls
    // in the range of the ASCII digits.
    if (!IsDigit(text[i])) out += text[i];
    else if (i == 0 || !IsDigit(text[i - 1])) out += kBox;
  }
  return out;
}

// Any other byte resets the run, so separate numbers do not add up: "7じ45ふん" gives 2, not 3.
int LongestDigitRun(std::string_view text) {
  int longest = 0;
  int run = 0;
  for (char c : text) {
    run = IsDigit(c) ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return longest;
}

}  // namespace

int WidestAnswerDigits(const DrillState& s) {
  const DrillRow* drill = DrillOf(s.CardKind);
  if (!drill) return 0;
  int widest = 0;
  // The state is a parameter so that the same step can measure both the running deck and the
  // scratch copy. A slot without a card leaves the width as it was.
  const auto widen = [&](const DrillState& cards, std::int32_t index) {
    const std::optional<CardTexts> texts = drill->texts(cards, index);
    if (texts) widest = std::max(widest, LongestDigitRun(texts->answer));
  };
  if (!drill->drawnBy) {
    // Without `drawnBy` the deck already holds every card of its settings, so the dealt cards are
    // enough. An empty deck gives 0.
    for (std::int32_t i = 1; i <= s.QuestNum; ++i) widen(s, i);
    return widest;
  }
  // Each card the patterns can draw, written by the drill's own texts in the slot of card 1.
  DrillState scratch = s;
  // The cards are written into a copy, so the running deck stays as dealt. The copy also carries
  // QuestOp, which the three-number texts need to write the card.
  for (const DrawPattern* pattern : drill->drawnBy(s)) {
    ForEachCard(*pattern, [&](const TQuest& q) {
      scratch.QuestList[1] = q;
      widen(scratch, 1);
    });
  }
  return widest;
}

SheetLine SheetLineOf(const DrillState& s, const DrillRow& drill, std::int32_t index) {
  const std::optional<CardTexts> texts = drill.texts(s, index);
  if (!texts) return {};
  const std::string answer = WithoutBlanks(texts->answer);
  // The question text of a picture drill is not used; the sheet asks with the answer's own
  // wording, its numbers boxed.
  if (drill.picture != CardPicture::None) return {BoxedNumbers(answer), answer};
  SheetLine line{texts->question, texts->question};
  // The box is added to the key as well, so that the key has a place for the answer: "8+5" becomes
  // "8+5=□" in both, then "8+5=13" in the key. A question that has its own box is left alone.
  if (texts->question.find(kBox) == std::string::npos) {
    line.ask += drill.blank;
    line.key += drill.blank;
  }
  // Only the first box is filled. One must exist, because replace throws when find returns npos;
  // so each drill without a picture needs a `blank` that contains "□".
  line.key.replace(line.key.find(kBox), kBox.size(), answer);
  return line;
}

// This is defined here because the answer comes from the table; SettleForDraw uses it to leave the
// state alone while no drill runs.
bool IsDrawingKind(std::int32_t kind) { return DrillOf(kind) != nullptr; }

}  // namespace numbario
