// What each card says: the text cards in words, the questions of the picture cards, the end.
#include <gtest/gtest.h>

#include "draw/faces.h"
#include "drills/card_speech.h"

namespace numbario {
namespace {

// Turns each row into a one-card state and compares what CardSpeech returns for it with the
// expected words. The result depends on the drill, the position in the deck, the side shown and,
// for some drills, the operation. Position 1 is the card and position 2, one past the deck, is the
// end card. Invalid positions or sides and a missing drill must give an empty string.
struct SpeechRow {
  const char* name;
  std::int32_t kind;
  TQuest card;        // QuestList[1]; the numbers drill takes Num1 as QuestOrder[1]
  std::int32_t op;    // QuestOp
  std::int32_t index;
  std::int32_t answer;
  const char* says;
};

DrillState StateOf(const SpeechRow& r) {
  DrillState s;
  s.CardKind = r.kind;
  s.QuestNum = 1;
  s.QuestIndex = r.index;
  s.AnswerShown = r.answer;
  s.QuestOp = r.op;
  s.QuestList[1] = r.card;
  // The numbers drill has its number in the order list, so a row for seven dots stores 7 here. The
  // composition drill gets a fixed 1 instead of its first part.
  s.QuestOrder[1] = r.kind == kWhatKind ? 1 : r.card.Num1;
  return s;
}

TEST(CardSpeech, EachCardSaysItsWordsAndAPictureNeverItsAnswer) {
  // The same card {3, 5, 8} serves both composition directions: op 0 names the parts 3 and 5 and
  // asks for 8, while op 6 names 8 and 3 and its answer is 5. Dots and clock questions must match
  // fixed sentences, so the number or time is not given away.
  const SpeechRow rows[] = {
      {"addition, its sign in words", kAddKind, {1, 3, 0}, 0, 1, 0, "1 たす 3"},
      {"addition answer, the number without blanks", kAddKind, {8, 5, 0}, 0, 1, 1, "13"},
      {"subtraction", kSubKind, {13, 5, 0}, 0, 1, 0, "13 ひく 5"},
      {"three numbers by their pattern", kThreeKind, {9, 5, 6}, 7, 1, 0, "9 ひく 5 たす 6"},
      {"three numbers' answer", kThreeKind, {5, 1, 3}, 0, 1, 1, "9"},
      {"a sum of three", kThreeKind, {5, 1, 3}, 0, 1, 0, "5 たす 1 たす 3"},
      {"multiplication's answer", kTimesKind, {9, 3, 27}, 0, 1, 1, "27"},
      {"composition asks the whole", kWhatKind, {3, 5, 8}, 0, 1, 0, "3と 5で いくつ"},
      {"decomposition asks for its box", kWhatKind, {3, 5, 8}, 6, 1, 0, "8は 3と いくつ"},
      {"decomposition's answer, the missing part", kWhatKind, {3, 5, 8}, 6, 1, 1, "5"},
      {"multiplication", kTimesKind, {9, 3, 27}, 0, 1, 0, "9 かける 3"},
      {"division", kDivideKind, {9, 3, 3}, 0, 1, 0, "9 わる 3"},
      {"division's answer", kDivideKind, {9, 3, 3}, 0, 1, 1, "3"},
      {"dots ask, not tell", kNumbersKind, {7, 0, 0}, 0, 1, 0, kDotsQuestion},
      {"dots' answer, the number", kNumbersKind, {7, 0, 0}, 0, 1, 1, "7"},
      {"clock asks, not tell", kClockKind, {7, 45, 0}, 0, 1, 0, kClockQuestion},
      {"clock's answer, the time as drawn", kClockKind, {7, 45, 0}, 0, 1, 1, "7じ45ふん"},
      {"clock's whole hour without blanks", kClockKind, {3, 0, 0}, 0, 1, 1, "3じ"},
      {"end card", kAddKind, {8, 5, 0}, 0, 2, 0, kEndCardText},
      {"clock's end card", kClockKind, {3, 0, 0}, 0, 2, 0, kEndCardText},
      {"no drill, no words", kNoDrill, {8, 5, 0}, 0, 1, 0, ""},
      {"a face that draws nothing says nothing", kAddKind, {8, 5, 0}, 0, 1, 2, ""},
      {"an index before the deck says nothing", kAddKind, {8, 5, 0}, 0, 0, 0, ""},
  };
  for (const SpeechRow& r : rows) EXPECT_EQ(CardSpeech(StateOf(r)), r.says) << r.name;
}

}  // namespace
}  // namespace numbario
