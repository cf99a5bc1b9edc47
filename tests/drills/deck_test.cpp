// Deck codes and the portable dealing: golden decks, round trips, typos, forgiving input, refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <tuple>
#include <sstream>

#include "drills/deck.h"
#include "drills/drills.h"

namespace numbario {
namespace {

// Thirty-two symbols, so each carries five bits; I, L, O and U are left out. The typo test takes
// its wrong symbols from here.
constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

// Needs a state that has been dealt, as the drill found by its kind is dereferenced unchecked. It
// compares the cards themselves, which equal deck specifications alone would not show to be dealt
// alike.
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
  // This is 2^32 modulo the bound: 2^32 - (2^31 + 1) = 2^31 - 1. The raw values from here up
  // number exactly 2^31 + 1, one for each result, so none is favoured.
  constexpr std::uint32_t kThreshold = 0x7FFFFFFFu;
  // Two engines with one seed run side by side, and the loop does the rejecting by hand on the
  // second. If Below took one raw value more or fewer, the two would fall out of step and the
  // following results would differ, which is why the check stops at the first mismatch.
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
  // Without this check a file that cannot be opened would be read as having no lines, and the loop
  // would compare nothing.
  ASSERT_TRUE(file) << NUMBARIO_GOLDEN_DECKS;
  std::string line;
  int decks = 0;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string code;
    words >> code;
    std::vector<std::string> expected;
    // Each word after the code is the key of one card. The words are split at white space, so a
    // key with a blank in it could not be matched from this file.
    for (std::string w; words >> w;) expected.push_back(w);
    const CodeReading read = ReadDeckCode(code);
    ASSERT_TRUE(read.deck) << code;
    DrillState s;
    DealDeck(s, *read.deck);
    EXPECT_EQ(KeyLines(s), expected) << code;
    // Writing the deck again must give the very text in the file, so the codes there have to be in
    // the form DeckCode writes, hyphens and capitals included.
    EXPECT_EQ(DeckCode(*read.deck), code);
    ++decks;
  }
  // Fails when the file has lost its lines or holds little but comments, a case in which the loop
  // above would pass without testing much.
  EXPECT_GE(decks, 8);
}

// Choices that touch every field of every drill.
std::vector<DialogChoices> ChoicesFor(const DrillRow& drill) {
  std::vector<DialogChoices> out;
  // A drill may have no captions to list; it then counts as having the single pattern 0. Each
  // pattern gives eight sets of choices, four counts times two orders.
  const int patterns = drill.patternCaptions ? static_cast<int>(drill.patternCaptions().size()) : 1;
  for (int p = 0; p < patterns; ++p) {
    // "99" lies above the 40 that ClampCount allows. A code stores the count less one in six bits,
    // so nothing above 64 would fit, and the deck has to carry the clamped number.
    for (const char* count : {"1", "7", "40", "99"}) {
      for (int order = 0; order < 2; ++order) {
        DialogChoices c;
        c.pattern = p;
        c.count = count;
        c.randomOrder = order;
        // Leaves out each third row and moves the gap with the pattern and the order: for pattern
        // 0 in order 0 the rows 0, 3, 6 and 9 are off, in order 1 the rows 2, 5 and 8. Some rows
        // are on in each set.
        for (std::size_t r = 0; r < c.rows.size(); ++r) c.rows[r] = ((p + r + order) % 3) != 0;
        c.with0 = order == 1;
        c.with10 = (p % 2) == 0;
        out.push_back(c);
      }
    }
  }
  return out;
}

// The program's generator, seeded.
struct Program final : RandomSource {
  Pcg32 engine;
  explicit Program(std::uint64_t seed) : engine(seed) {}
  // n has to be positive, because the cast would turn a negative one into a huge bound. The result
  // lies below n, so casting it back loses nothing.
  std::int32_t Random(std::int32_t n) override { return static_cast<std::int32_t>(engine.Below(static_cast<std::uint32_t>(n))); }
};

TEST(DeckCode, RoundTripsEveryDrillAndSetting) {
  Program program(2026);
  for (const DrillRow& drill : Drills()) {
    for (const DialogChoices& choices : ChoicesFor(drill)) {
      DrillState dealt;
      const NewDeck made = DealNewDeck(dealt, program, drill.kind, choices);
      ASSERT_TRUE(made.deck) << drill.title;
      const std::string code = DeckCode(*made.deck);
      // Twelve symbols in groups of four, with two hyphens between them.
      ASSERT_EQ(code.size(), 14u);
      const CodeReading read = ReadDeckCode(code);
      // The error is dereferenced only if the assertion fails, since gtest evaluates what is
      // streamed only then; at that point the reading has an error to show.
      ASSERT_TRUE(read.deck) << drill.title << " " << code << " " << CodeErrorMessage(*read.error);
      EXPECT_EQ(*read.deck, *made.deck) << code;
      // A fresh state, so that nothing of the first deal can help the second. The number of cards
      // is checked before the cards, which makes a wrong count easy to tell from wrong cards.
      DrillState again;
      DealDeck(again, *read.deck);
      EXPECT_EQ(again.QuestNum, dealt.QuestNum) << code;
      EXPECT_EQ(KeyLines(again), KeyLines(dealt)) << code;
    }
  }
}

// Every drill's 九九 deck: every row, with 0 and 10, 121 cards.
DeckSpec WholeTimesTable(int randomOrder) {
  DeckSpec d;
  d.kind = kTimesKind;
  // The eleven rows of eleven cards give the 121. The count stays untouched, since the size of
  // this deck follows from its rows and its two boxes.
  d.rows.fill(true);
  d.with0 = d.with10 = true;
  d.randomOrder = randomOrder;
  d.seed = 0x5EED1234u;
  return d;
}

// Both ends are meant to be included, but `to` is reached only when the step lands on it:
// Places(3, 12, 4) gives 3, 7 and 11.
std::vector<std::int32_t> Places(std::int32_t from, std::int32_t to, std::int32_t step = 1) {
  std::vector<std::int32_t> out;
  for (std::int32_t p = from; p <= to; p += step) out.push_back(p);
  return out;
}

// A whole deck of each drill, the first and the last of three of its cards (a list), every other of
// its cards (a bit set), and the 九九 deck's longest codes.
std::vector<std::string> SomeCodes() {
  std::vector<std::string> codes;
  for (const DrillRow& drill : Drills()) {
    DeckSpec d;
    d.kind = drill.kind;
    // A drill without a count field gets 0, so the specification holds no count that its code
    // could not carry.
    d.count = drill.fields.count ? 10 : 0;
    d.rows[2] = d.rows[3] = true;
    // The multiplier is odd, so different kinds give different seeds; the product wraps around in
    // unsigned arithmetic, which is well defined.
    d.seed = 0x9E3779B9u * static_cast<std::uint32_t>(drill.kind);
    codes.push_back(DeckCode(d));
    d.chosen = {1, 3};
    codes.push_back(DeckCode(d));
    d.chosen = {1, 2, 4};
    codes.push_back(DeckCode(d));
  }
  DeckSpec times = WholeTimesTable(1);
  // All 121 places, then 18 of them from 2 in steps of 7, then just 5, 55 and 105. The first two
  // are long enough to be written as a bit set and the last is short enough for a list.
  for (const auto& chosen : {Places(1, 121), Places(2, 121, 7), Places(5, 121, 50)}) {
    times.chosen = chosen;
    codes.push_back(DeckCode(times));
  }
  // DeckCode answers a choice it refuses with an empty string. An empty code has no symbols to
  // alter, so the typo and swap tests would pass over it in silence.
  for (const std::string& code : codes) EXPECT_FALSE(code.empty());
  return codes;
}

// Hyphens only group the symbols for the eye. Dropping them lets the tests below alter one symbol
// by its index without hitting a separator.
std::string Symbols(const std::string& code) {
  std::string out;
  for (const char c : code) {
    if (c != '-') out += c;
  }
  return out;
}

// Each symbol is replaced by each of the 31 others, which makes 372 typos for a code of twelve
// symbols.
TEST(DeckCode, RefusesEveryOneSymbolTypo) {
  for (const std::string& code : SomeCodes()) {
    const std::string symbols = Symbols(code);
    for (std::size_t i = 0; i < symbols.size(); ++i) {
      for (const char other : kAlphabet) {
        if (other == symbols[i]) continue;
        std::string typo = symbols;
        typo[i] = other;
        // The error must be Check itself. Many of these typos also change the version, the drill
        // or the count, so the check has to be tested before those fields are judged, or the
        // message would blame the wrong thing.
        EXPECT_EQ(ReadDeckCode(typo).error, CodeError::Check) << code << " -> " << typo;
      }
    }
  }
}

TEST(DeckCode, RefusesEverySwapOfNeighbours) {
  for (const std::string& code : SomeCodes()) {
    const std::string symbols = Symbols(code);
    for (std::size_t i = 0; i + 1 < symbols.size(); ++i) {
      // Swapping two equal symbols gives the same code, which is rightly accepted.
      if (symbols[i] == symbols[i + 1]) continue;
      std::string swapped = symbols;
      std::swap(swapped[i], swapped[i + 1]);
      EXPECT_EQ(ReadDeckCode(swapped).error, CodeError::Check) << code << " -> " << swapped;
    }
  }
}

void ReadsEveryFormOf(const DeckSpec& d) {
  const std::string code = DeckCode(d);  // groups of four joined by hyphens
  std::string lower, fullWidth, spaced, zeroAsO, oneAsL;
  for (const char c : code) {
    // tolower is undefined for a negative char, hence the cast to unsigned char.
    lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c == '-') {
      fullWidth += "ー";  // the long-vowel mark a Japanese keyboard gives for "-"
    } else {
      // The full-width forms sit 0xFEE0 above ASCII: '0' is 0x30 and becomes U+FF10. The three
      // lines below write that as the UTF-8 bytes EF BC 90. Each symbol of a code lands in this
      // three-byte range, so no other length is needed.
      const char32_t wide = static_cast<char32_t>(c) + 0xFEE0;  // U+FF01.. as UTF-8
      fullWidth += static_cast<char>(0xE0 | (wide >> 12));
      fullWidth += static_cast<char>(0x80 | ((wide >> 6) & 0x3F));
      fullWidth += static_cast<char>(0x80 | (wide & 0x3F));
    }
    spaced += c == '-' ? std::string("　") : std::string(1, c) + " ";
    // The letters O and l stand for no symbol of their own, so reading them as 0 and 1 cannot
    // change the meaning of another code.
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
    // Being accepted is not enough: each form has to give back the very deck that the code was
    // made from.
    EXPECT_EQ(*read.deck, d) << f.what << ": " << f.typed;
  }
}


// A whole deck, and chosen cards of it.
TEST(DeckCode, ReadsWhatATeacherTypes) {
  // An empty list of chosen cards stands for the whole deck. The second choice is cards 3, 7 and
  // 11 of the twelve, which gives the other form of code.
  for (const auto& chosen : {std::vector<std::int32_t>{}, Places(3, 12, 4)}) {
    DeckSpec d;
    d.kind = kAddKind;
    d.pattern = 2;
    d.count = 12;
    d.seed = 0x01234567u;
    d.chosen = chosen;
    ReadsEveryFormOf(d);
  }
}

// The 55 bits of a code: version 3 | drill 4 | choices 16 | seed 32.
std::uint64_t Bits(std::uint64_t version, std::uint64_t kind, std::uint64_t choices, std::uint64_t seed = 5) {
  return (version << 52) | (kind << 48) | (choices << 32) | seed;
}

TEST(DeckCode, SaysWhyACodeNamesNoDeck) {
  // CodeOfBits adds a fitting check symbol, so the later rows are refused for the field they spoil
  // and not for the check. As counts are stored less one, 40 in the field means 41 cards, and 12
  // means 13 whole hours. A bit set where the drill has no choice is refused too, so that a deck
  // does not get a second code.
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
  // Counts up instead of drawing, and goes on counting from one deal to the next. Two deals in a
  // row therefore get different numbers, and the test for different seeds does not hang on chance.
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
  // The state still holds the second deck here. The failed deal reports its error and gives no
  // deck, so a caller has to look at the deck before asking for its code.
  c.count = "ten";
  const NewDeck failed = DealNewDeck(s, program, kAddKind, c);
  EXPECT_TRUE(failed.outcome.error);
  EXPECT_FALSE(failed.deck);
}


// The cards of `keys` at `places` (1-based).
std::vector<std::string> At(const std::vector<std::string>& keys, const std::vector<std::int32_t>& places) {
  std::vector<std::string> out;
  for (const std::int32_t p : places) out.push_back(keys[static_cast<std::size_t>(p - 1)]);
  return out;
}

// Chosen cards of `base` read back from their code and dealt: just those, in the deck's order, from
// the question of the first. Gives the code's symbols.
std::size_t ExpectChosenRoundTrip(const DeckSpec& base, const std::vector<std::int32_t>& chosen,
                                  const std::vector<std::string>& baseKeys) {
  DeckSpec d = base;
  d.chosen = chosen;
  const std::string code = DeckCode(d);
  const CodeReading read = ReadDeckCode(code);
  EXPECT_TRUE(read.deck) << code << " " << (read.error ? CodeErrorMessage(*read.error) : "");
  // The fatal gtest assertions can stand only in functions that return void, so the failure is
  // noted above and the function leaves by hand. The 0 stays within the callers' limits and adds
  // no second failure.
  if (!read.deck) return 0;
  EXPECT_EQ(*read.deck, d) << code;
  DrillState s;
  DealDeck(s, *read.deck);
  EXPECT_EQ(KeyLines(s), At(baseKeys, chosen)) << code;
  EXPECT_EQ(std::make_tuple(s.CardKind, s.QuestIndex, s.AnswerShown), std::make_tuple(d.kind, 1, 0)) << code;
  return Symbols(code).size();
}

// One card, the last, all of them, and random choices of every size, of decks of every drill.
std::vector<std::vector<std::int32_t>> SomeChoices(std::int32_t cards, Pcg32& pick) {
  std::vector<std::vector<std::int32_t>> out = {
      {static_cast<std::int32_t>(pick.Below(static_cast<std::uint32_t>(cards))) + 1}, {cards}, Places(1, cards)};
  for (int round = 0; round < 4; ++round) {
    const std::uint32_t in = 1 + pick.Below(8);  // each card kept with a chance of in / 8
    std::vector<std::int32_t> chosen;
    for (std::int32_t p = 1; p <= cards; ++p) {
      if (pick.Below(8) < in) chosen.push_back(p);
    }
    // An empty choice is dropped, because an empty list would mean the whole deck.
    if (!chosen.empty()) out.push_back(chosen);
  }
  return out;
}

TEST(ChosenCards, RoundTripEveryDrillWithCodesOfAtMost20SymbolsForDecksOfUpTo40) {
  Program program(2027);
  Pcg32 pick(7);
  for (const DrillRow& drill : Drills()) {
    for (const DialogChoices& choices : ChoicesFor(drill)) {
      DrillState dealt;
      const NewDeck made = DealNewDeck(dealt, program, drill.kind, choices);
      ASSERT_TRUE(made.deck) << drill.title;
      // No card can be chosen from an empty deck, and SomeChoices needs one.
      if (dealt.QuestNum == 0) continue;
      for (const auto& chosen : SomeChoices(dealt.QuestNum, pick)) {
        const std::size_t symbols = ExpectChosenRoundTrip(*made.deck, chosen, KeyLines(dealt));
        // The longest case is a times table of 40 cards as a bit set: 3 + 4 + 14 + 32 bits for
        // version, drill, choices and seed, one for the form and 40 for the cards make 94. That
        // fills 19 symbols, and the check makes 20.
        if (dealt.QuestNum <= 40) {
          EXPECT_LE(symbols, 20u) << drill.title << " of " << dealt.QuestNum;
        }
        // Thirteen symbols is what a code of 12 with one symbol too many or a code of 14 with one
        // too few would have. Keeping this length unused lets such a slip be seen from the length
        // alone.
        EXPECT_NE(symbols, 13u);  // no code has 13 symbols
      }
    }
  }
}

TEST(ChosenCards, TheWhole121CardTimesTableTakesAnyChoice) {
  Pcg32 pick(11);
  for (int order = 0; order < 2; ++order) {
    const DeckSpec base = WholeTimesTable(order);
    DrillState dealt;
    DealDeck(dealt, base);
    // The places below go up to 121, and in a smaller deck they would be refused for naming cards
    // that do not exist.
    ASSERT_EQ(dealt.QuestNum, 121);
    auto choices = SomeChoices(121, pick);
    // Around where a list of places stops being shorter than the bit set.
    for (const auto& more : {Places(1, 16), Places(106, 121), Places(1, 120), Places(2, 121), Places(1, 121, 8)}) {
      choices.push_back(more);
    }
    for (const auto& chosen : choices) {
      // The limit is the bit set of the whole table: 3 + 4 + 14 + 32 + 1 + 121 = 175 bits are 35
      // symbols, and the check is the 36th.
      EXPECT_LE(ExpectChosenRoundTrip(base, chosen, KeyLines(dealt)), 36u) << chosen.size();
    }
  }
}

// Places must rise strictly and lie within 1 and the number of cards. For anything else DeckCode
// returns an empty string, so a caller has to test for that before showing the code.
TEST(ChosenCards, NoCodeForAChoiceThatIsNoAscendingListOfTheDecksCards) {
  DeckSpec d;
  d.kind = kAddKind;
  d.count = 10;
  const struct {
    const char* what;
    std::vector<std::int32_t> chosen;
  } cases[] = {
      {"place 0", {0, 3}},
      {"place 11 of 10", {2, 11}},
      {"out of order", {3, 2}},
      {"twice the same", {2, 2}},
  };
  for (const auto& c : cases) {
    d.chosen = c.chosen;
    EXPECT_EQ(DeckCode(d), "") << c.what;
  }
}

// Writes the highest bit first, so Field(2, 3) is "010". Bits of the value above the given width
// are dropped.
std::string Field(std::uint64_t value, int bits) {
  std::string out;
  for (int i = bits - 1; i >= 0; --i) out += ((value >> i) & 1u) ? '1' : '0';
  return out;
}

// A code of chosen cards of an addition deck (pattern 14, `count` cards, seed 5) with `cards` after
// the seed (its form bit first), padded to `dataSymbols`, or as a code of chosen cards pads: to 11
// symbols at least, and 12 made 13.
std::string AdditionChosen(int count, const std::string& cards, int dataSymbols = 0, std::uint64_t kind = kAddKind,
                           int pattern = 14) {
  // The leading 2 is the version of codes with chosen cards; whole decks use 1. The count is
  // stored less one, so a count of 41 still fits the six bits and can be used to provoke a
  // refusal.
  std::string bits = Field(2, 3) + Field(kind, 4) + Field(static_cast<std::uint64_t>(pattern), 4) +
                     Field(static_cast<std::uint64_t>(count - 1), 6) + Field(5, 32) + cards;
  if (dataSymbols == 0) {
    // Adding 4 before dividing by 5 rounds up to whole symbols. Ten cards as a bit set give 49 +
    // 11 = 60 bits, which is 12 symbols and so becomes 13; with the check the code has 14.
    dataSymbols = std::max(11, static_cast<int>(bits.size() + 4) / 5);
    if (dataSymbols == 12) dataSymbols = 13;
  }
  // Fills up with zero bits. It would also cut the string short, so a dataSymbols given by the
  // caller has to be large enough for the bits.
  bits.resize(static_cast<std::size_t>(5 * dataSymbols), '0');
  return CodeOfBitString(bits);
}

// The index counts from 0 over the symbols alone, without the hyphens.
std::string Without(const std::string& code, std::size_t symbol) {
  std::string s = Symbols(code);
  return s.erase(symbol, 1);
}

TEST(ChosenCards, SayWhyACodeNamesNoDeck) {
  // Places of a deck of 10 take 4 bits, of 40 take 6. A list is written only for 1 card of 10, up
  // to 5 cards of 40.
  const std::string threeOfTen = AdditionChosen(10, "0" "1010100000");
  // Places and the number of places are written less one: "0000" "0100" is one card, card 5, and
  // "1010" asks for card 11. Each choice has a single accepted form, the shorter one. Six of forty
  // as a list take 6 + 6 × 6 = 42 bits against 40 for the bit set, so that list is refused. For
  // the same reason the padding must be zeros and no longer than needed.
  const struct {
    const char* what;
    std::string typed;
    std::optional<CodeError> error;
    std::string_view message;
  } cases[] = {
      {"a bit set of three of ten", threeOfTen, std::nullopt, ""},
      {"a list of card 5 of ten", AdditionChosen(10, "1" "0000" "0100"), std::nullopt, ""},
      {"a list of cards 2 and 40 of forty", AdditionChosen(40, "1" "000001" "000001" "100111"), std::nullopt, ""},
      {"a list naming card 11 of ten", AdditionChosen(10, "1" "0000" "1010"), CodeError::NoSuchCard,
       "問題コードが、もとの問題にないカードを選んでいます。"},
      {"a list naming card 41 of forty", AdditionChosen(40, "1" "000001" "000001" "101000"), CodeError::NoSuchCard,
       "問題コードが、もとの問題にないカードを選んでいます。"},
      {"no card in the bit set", AdditionChosen(10, "0" "0000000000"), CodeError::Cards,
       "問題コードのカードの選び方が正しくありません。"},
      {"a list out of order", AdditionChosen(40, "1" "000001" "000011" "000001"), CodeError::Cards,
       "問題コードのカードの選び方が正しくありません。"},
      {"a list with a card twice", AdditionChosen(40, "1" "000001" "000011" "000011"), CodeError::Cards,
       "問題コードのカードの選び方が正しくありません。"},
      {"one card as a bit set, where the list is shorter", AdditionChosen(10, "0" "0000100000"), CodeError::Cards,
       "問題コードのカードの選び方が正しくありません。"},
      {"six cards of forty as a list, where the bit set is shorter",
       AdditionChosen(40, "1" "000101" "000000" "000001" "000010" "000011" "000100" "000101"), CodeError::Cards,
       "問題コードのカードの選び方が正しくありません。"},
      {"a padding bit that is not zero", AdditionChosen(10, "0" "1010100000" "00001"), CodeError::Cards,
       "問題コードのカードの選び方が正しくありません。"},
      {"a 九九 deck of no rows", CodeOfBitString(Field(2, 3) + Field(kTimesKind, 4) + Field(0, 14) + Field(5, 32) +
                                               "0" + std::string(30, '0')),
       CodeError::Cards, "問題コードのカードの選び方が正しくありません。"},
      {"a symbol of zeros more", AdditionChosen(10, "0" "1010100000", 14), CodeError::ChosenLength,
       "問題コードの文字数が正しくありません。足りない文字や多い文字がないか確かめてください。"},
      {"half of forty cards' bit set", AdditionChosen(40, "0" + std::string(20, '1')), CodeError::ChosenLength,
       "問題コードの文字数が正しくありません。足りない文字や多い文字がないか確かめてください。"},
      {"one of 14 symbols dropped", Without(threeOfTen, 5), CodeError::ChosenLength,
       "問題コードの文字数が正しくありません。足りない文字や多い文字がないか確かめてください。"},
      {"a whole deck's code with a symbol added", CodeOfBits(Bits(1, kAddKind, 9u << 6)) + "0", CodeError::Length,
       "問題コードは12文字です。"},
      {"drill 0", AdditionChosen(10, "0" "1010100000", 0, 0), CodeError::Drill, "問題コードのドリルがわかりません。"},
      {"drill 9", AdditionChosen(10, "0" "1010100000", 0, 9), CodeError::Drill, "問題コードのドリルがわかりません。"},
      {"pattern 15", AdditionChosen(10, "0" "1010100000", 0, kAddKind, 15), CodeError::Pattern,
       "問題コードの問題の種類がわかりません。"},
      {"a count of 41", AdditionChosen(41, "0" "1010100000"), CodeError::Count, "問題コードの出題数が範囲外です。"},
  };
  for (const auto& c : cases) {
    const CodeReading read = ReadDeckCode(c.typed);
    EXPECT_EQ(read.error, c.error) << c.what << ": " << c.typed;
    // A reading holds either a deck or an error and not both, so the two have to be opposite in
    // each row.
    EXPECT_EQ(read.deck.has_value(), !c.error) << c.what;
    if (c.error) {
      // The wording is compared in full because some errors are close: a whole deck's code of the
      // wrong length is told that it needs 12 symbols, while for chosen cards, whose codes vary in
      // length, the message names no number.
      EXPECT_EQ(CodeErrorMessage(*c.error), c.message) << c.what;
    }
  }
}

}  // namespace
}  // namespace numbario
