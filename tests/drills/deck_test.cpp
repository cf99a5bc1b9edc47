// Deck codes and the portable dealing: golden decks, round trips, typos, forgiving input, refusals.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "drills/deck.h"
#include "drills/drills.h"

namespace numbario {
namespace {

constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

std::vector<std::string> KeyLines(const DrillState& s) {
  std::vector<std::string> out;
  const DrillRow& drill = *DrillOf(s.CardKind);
  for (std::int32_t i = 1; i <= s.QuestNum; ++i) out.push_back(SheetLineOf(s, drill, i).key);
  return out;
}

TEST(Pcg32, MatchesTheReferenceOutput) {
  // The first outputs of O'Neill's pcg32 demo, seeded with 42 on stream 54.
  Pcg32 engine(42, 54);
  for (const std::uint32_t expected : {0xa15c02b7u, 0x7b47f409u, 0xba1d3330u, 0x83d2f293u, 0xbfa4784bu, 0xcbed606eu}) {
    EXPECT_EQ(engine.Next(), expected);
  }
}

TEST(Pcg32, BelowRedrawsTheRawValuesThatWouldBias) {
  // For bound 2^31 + 1 the lowest 2^31 - 1 raw values would make 0..2^31 - 2 twice as likely as the
  // rest: they are drawn again, so about half the raw values are passed over.
  constexpr std::uint32_t kBound = 0x80000001u;
  constexpr std::uint32_t kThreshold = 0x7FFFFFFFu;
  Pcg32 drawn(99), raw(99);
  for (int i = 0; i < 200; ++i) {
    std::uint32_t r = raw.Next();
    while (r < kThreshold) r = raw.Next();
    ASSERT_EQ(drawn.Below(kBound), r % kBound) << i;
  }
  Pcg32 small(7);
  for (int i = 0; i < 1000; ++i) ASSERT_LT(small.Below(3), 3u);
}

// Decks every edition must deal exactly, whatever its compiler and library: a line a deck, its code
// then its answer key.
TEST(GoldenDecks, EveryCodeDealsItsDeck) {
  std::ifstream file(NUMBARIO_GOLDEN_DECKS);
  ASSERT_TRUE(file) << NUMBARIO_GOLDEN_DECKS;
  std::string line;
  int decks = 0;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string code;
    words >> code;
    std::vector<std::string> expected;
    for (std::string w; words >> w;) expected.push_back(w);
    const CodeReading read = ReadDeckCode(code);
    ASSERT_TRUE(read.deck) << code;
    DrillState s;
    DealDeck(s, *read.deck);
    EXPECT_EQ(KeyLines(s), expected) << code;
    EXPECT_EQ(DeckCode(*read.deck), code);
    ++decks;
  }
  EXPECT_GE(decks, 8);
}

// Choices that touch every field of every drill.
std::vector<DialogChoices> ChoicesFor(const DrillRow& drill) {
  std::vector<DialogChoices> out;
  const int patterns = drill.patternCaptions ? static_cast<int>(drill.patternCaptions().size()) : 1;
  for (int p = 0; p < patterns; ++p) {
    for (const char* count : {"1", "7", "40", "99"}) {
      for (int order = 0; order < 2; ++order) {
        DialogChoices c;
        c.pattern = p;
        c.count = count;
        c.randomOrder = order;
        for (std::size_t r = 0; r < c.rows.size(); ++r) c.rows[r] = ((p + r + order) % 3) != 0;
        c.with0 = order == 1;
        c.with10 = (p % 2) == 0;
        out.push_back(c);
      }
    }
  }
  return out;
}

TEST(DeckCode, RoundTripsEveryDrillAndSetting) {
  Pcg32 seeds(2026);
  struct Program final : RandomSource {
    Pcg32& engine;
    explicit Program(Pcg32& e) : engine(e) {}
    std::int32_t Random(std::int32_t n) override { return static_cast<std::int32_t>(engine.Below(static_cast<std::uint32_t>(n))); }
  } program(seeds);
  for (const DrillRow& drill : Drills()) {
    for (const DialogChoices& choices : ChoicesFor(drill)) {
      DrillState dealt;
      const NewDeck made = DealNewDeck(dealt, program, drill.kind, choices);
      ASSERT_TRUE(made.deck) << drill.title;
      const std::string code = DeckCode(*made.deck);
      ASSERT_EQ(code.size(), 14u);
      const CodeReading read = ReadDeckCode(code);
      ASSERT_TRUE(read.deck) << drill.title << " " << code << " " << CodeErrorMessage(*read.error);
      EXPECT_EQ(*read.deck, *made.deck) << code;
      DrillState again;
      DealDeck(again, *read.deck);
      EXPECT_EQ(again.QuestNum, dealt.QuestNum) << code;
      EXPECT_EQ(KeyLines(again), KeyLines(dealt)) << code;
    }
  }
}

std::vector<std::string> SomeCodes() {
  std::vector<std::string> codes;
  for (const DrillRow& drill : Drills()) {
    DeckSpec d;
    d.kind = drill.kind;
    d.count = drill.fields.count ? 10 : 0;
    d.seed = 0x9E3779B9u * static_cast<std::uint32_t>(drill.kind);
    codes.push_back(DeckCode(d));
  }
  return codes;
}

std::string Symbols(const std::string& code) {
  std::string out;
  for (const char c : code) {
    if (c != '-') out += c;
  }
  return out;
}

TEST(DeckCode, RefusesEveryOneSymbolTypo) {
  for (const std::string& code : SomeCodes()) {
    const std::string symbols = Symbols(code);
    for (std::size_t i = 0; i < symbols.size(); ++i) {
      for (const char other : kAlphabet) {
        if (other == symbols[i]) continue;
        std::string typo = symbols;
        typo[i] = other;
        EXPECT_EQ(ReadDeckCode(typo).error, CodeError::Check) << code << " -> " << typo;
      }
    }
  }
}

TEST(DeckCode, RefusesEverySwapOfNeighbours) {
  for (const std::string& code : SomeCodes()) {
    const std::string symbols = Symbols(code);
    for (std::size_t i = 0; i + 1 < symbols.size(); ++i) {
      if (symbols[i] == symbols[i + 1]) continue;
      std::string swapped = symbols;
      std::swap(swapped[i], swapped[i + 1]);
      EXPECT_EQ(ReadDeckCode(swapped).error, CodeError::Check) << code << " -> " << swapped;
    }
  }
}

TEST(DeckCode, ReadsWhatATeacherTypes) {
  DeckSpec d;
  d.kind = kAddKind;
  d.pattern = 2;
  d.count = 12;
  d.seed = 0x01234567u;
  const std::string code = DeckCode(d);  // groups of four joined by hyphens
  std::string lower, fullWidth, spaced, zeroAsO, oneAsL;
  for (const char c : code) {
    lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c == '-') {
      fullWidth += "ー";  // the long-vowel mark a Japanese keyboard gives for "-"
    } else {
      const char32_t wide = static_cast<char32_t>(c) + 0xFEE0;  // U+FF01.. as UTF-8
      fullWidth += static_cast<char>(0xE0 | (wide >> 12));
      fullWidth += static_cast<char>(0x80 | ((wide >> 6) & 0x3F));
      fullWidth += static_cast<char>(0x80 | (wide & 0x3F));
    }
    spaced += c == '-' ? std::string("　") : std::string(1, c) + " ";
    zeroAsO += c == '0' ? 'O' : c;
    oneAsL += c == '1' ? 'l' : c;
  }
  const struct {
    const char* what;
    std::string typed;
  } forms[] = {
      {"as shown", code},
      {"lower case", lower},
      {"full-width, with long-vowel marks", fullWidth},
      {"blanks between symbols and ideographic spaces", "  " + spaced},
      {"O for 0", zeroAsO},
      {"l for 1", oneAsL},
      {"no hyphens", Symbols(code)},
  };
  for (const auto& f : forms) {
    const CodeReading read = ReadDeckCode(f.typed);
    ASSERT_TRUE(read.deck) << f.what << ": " << f.typed;
    EXPECT_EQ(*read.deck, d) << f.what;
  }
}

// The 55 bits of a code: version 3 | drill 4 | choices 16 | seed 32.
std::uint64_t Bits(std::uint64_t version, std::uint64_t kind, std::uint64_t choices, std::uint64_t seed = 5) {
  return (version << 52) | (kind << 48) | (choices << 32) | seed;
}

TEST(DeckCode, SaysWhyACodeNamesNoDeck) {
  const struct {
    const char* what;
    std::string typed;
    CodeError error;
  } cases[] = {
      {"nothing typed", " - ", CodeError::Empty},
      {"a U", "UUUU-0000-0000", CodeError::BadSymbol},
      {"a symbol outside the alphabet", "12*4-5678-9ABC", CodeError::BadSymbol},
      {"one symbol short", Symbols(CodeOfBits(Bits(1, 3, 0))).substr(1), CodeError::Length},
      {"a version to come", CodeOfBits(Bits(3, kAddKind, 9u << 12)), CodeError::Version},
      {"no version", CodeOfBits(Bits(0, kAddKind, 9u << 12)), CodeError::Version},
      {"drill 0", CodeOfBits(Bits(1, 0, 0)), CodeError::Drill},
      {"the first drill past the table", CodeOfBits(Bits(1, Drills().size() + 1, 0)), CodeError::Drill},
      {"addition's pattern 15 of 0..14", CodeOfBits(Bits(1, kAddKind, 15u << 12)), CodeError::Pattern},
      {"a count of 41", CodeOfBits(Bits(1, kAddKind, (0u << 12) | (40u << 6))), CodeError::Count},
      {"13 whole hours", CodeOfBits(Bits(1, kClockKind, (0u << 12) | (12u << 6))), CodeError::Count},
      {"a bit past the choices", CodeOfBits(Bits(1, kNumbersKind, 1)), CodeError::Settings},
  };
  for (const auto& c : cases) {
    const CodeReading read = ReadDeckCode(c.typed);
    EXPECT_FALSE(read.deck) << c.what;
    EXPECT_EQ(read.error, c.error) << c.what << ": " << c.typed;
    EXPECT_FALSE(CodeErrorMessage(c.error).empty());
  }
}

TEST(DealNewDeck, EachOkDealsAnotherDeckAndAFailedOkNamesNone) {
  struct Counting final : RandomSource {
    std::int32_t next = 0;
    std::int32_t Random(std::int32_t n) override { return next++ % n; }
  } program;
  DialogChoices c;
  c.count = "10";
  DrillState s;
  const NewDeck first = DealNewDeck(s, program, kAddKind, c);
  const NewDeck second = DealNewDeck(s, program, kAddKind, c);
  ASSERT_TRUE(first.deck && second.deck);
  EXPECT_NE(first.deck->seed, second.deck->seed);
  c.count = "ten";
  const NewDeck failed = DealNewDeck(s, program, kAddKind, c);
  EXPECT_TRUE(failed.outcome.error);
  EXPECT_FALSE(failed.deck);
}

}  // namespace
}  // namespace numbario
