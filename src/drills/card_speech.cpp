// What each card says: the drawn texts of the text cards in words, and the question of the picture cards.
#include "drills/card_speech.h"

#include <array>

#include "drills/calc_add.h"
#include "drills/calc_sub.h"
#include "drills/calc_three.h"
#include "drills/card_text.h"
#include "drills/clock_drill.h"
#include "drills/table_drill.h"
#include "drills/what_drill.h"

namespace numbario {

namespace {

// The operators as a teacher reads them aloud.
constexpr SaidAs kOperatorWords[] = {{"+", " たす "}, {"-", " ひく "}, {"\u00D7", " かける "}, {"\u00F7", " わる "}};
// "3と5で" is said "3と 5で いくつ", "8は3と□" "8は 3と いくつ". Earlier rows win where both match.
constexpr SaidAs kWhatWords[] = {{"は", "は "}, {"と\u25A1", "と いくつ"}, {"と", "と "}, {"で", "で いくつ"}};

constexpr std::array<QuestionSpeech, 8> kQuestionSpeech{{
    {kNumbersKind, kDotsQuestion, {}},
    {kWhatKind, nullptr, kWhatWords},
    {kAddKind, nullptr, kOperatorWords},
    {kSubKind, nullptr, kOperatorWords},
    {kThreeKind, nullptr, kOperatorWords},
    {kClockKind, kClockQuestion, {}},
    {kTimesKind, nullptr, kOperatorWords},
    {kDivideKind, nullptr, kOperatorWords},
}};

// The end card's words, as drawn.
constexpr const char* kEndCardWords = "おわり";

// The texts of the current card as its face draws them; a picture question has none.
CardTexts DrawnTexts(const DrillState& s) {
  const auto index = static_cast<std::size_t>(s.QuestIndex);
  const TQuest& q = s.QuestList[index];
  switch (s.CardKind) {
    case kNumbersKind: return {"", AnswerText(s.QuestOrder[index])};
    case kWhatKind: {
      const std::int32_t row = s.QuestOrder[index];
      if (row < 1 || row > kMaxQuests) return {};
      return TextsWhat(s.QuestList[static_cast<std::size_t>(row)], s.QuestOp);
    }
    case kAddKind: return Texts2P(q);
    case kSubKind: return Texts2M(q);
    case kThreeKind: return Texts3(q, s.QuestOp);
    case kClockKind: return {"", ClockAnswerText(q.Num1, q.Num2)};
    case kTimesKind: return Texts99(q);
    case kDivideKind: return TextsW99(q);
    default: return {};
  }
}

std::string WithoutBlanks(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The text with each sign of `words` replaced by what it is said as.
std::string SaidInWords(const std::string& text, std::span<const SaidAs> words) {
  std::string out;
  std::size_t at = 0;
  while (at < text.size()) {
    const SaidAs* match = nullptr;
    for (const SaidAs& w : words) {
      if (text.compare(at, std::char_traits<char>::length(w.drawn), w.drawn) == 0) {
        match = &w;
        break;
      }
    }
    if (match) {
      out += match->said;
      at += std::char_traits<char>::length(match->drawn);
    } else {
      out += text[at++];
    }
  }
  return out;
}

}  // namespace

std::string CardSpeech(const DrillState& s) {
  if (!IsDrawingKind(s.CardKind)) return {};
  if (s.QuestIndex > s.QuestNum) return kEndCardWords;
  // The deck holds QuestOrder's 10 cards or QuestList's 121: a card outside either is never drawn.
  const std::int32_t last = s.CardKind == kNumbersKind || s.CardKind == kWhatKind ? kMaxOrder : kMaxQuests;
  if (s.QuestIndex < 1 || s.QuestIndex > last) return {};
  const CardTexts texts = DrawnTexts(s);
  if (s.AnswerShown == 1) return WithoutBlanks(texts.answer);
  if (s.AnswerShown != 0) return {};
  for (const QuestionSpeech& rule : kQuestionSpeech) {
    if (rule.kind == s.CardKind) return rule.phrase ? rule.phrase : SaidInWords(WithoutBlanks(texts.question), rule.words);
  }
  return {};
}

}  // namespace numbario
