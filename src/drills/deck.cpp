// Deck codes: 55 bits of version, drill, choices and seed, and a check symbol over GF(32).
#include "drills/deck.h"

#include <vector>

#include "drills/drills.h"
#include "drills/full_width.h"

namespace numbario {

// The layout of version 1, most significant bits first:
//   version 3 | drill 4 | choices 16 | seed 32
// The choices, in this order, only those of the drill's row: pattern 4, count - 1 6, order 1,
// one bit per table row (the first row first), with 0 1, with 10 1; unused bits are 0.
// A later way of dealing takes a new version number and keeps this one's dealing for old codes.
namespace {

constexpr int kVersion = 1;
constexpr int kVersionBits = 3;
constexpr int kKindBits = 4;
constexpr int kChoiceBits = 16;
constexpr int kPatternBits = 4;
constexpr int kCountBits = 6;
constexpr int kDataSymbols = 11;  // 55 bits
constexpr int kCodeSymbols = kDataSymbols + 1;
constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

class BitWriter {
 public:
  void Put(std::uint64_t value, int bits) {
    value_ = (value_ << bits) | (value & ((std::uint64_t{1} << bits) - 1));
    used_ += bits;
  }
  void PadTo(int bits) { Put(0, bits - used_); }
  std::uint64_t value() const { return value_; }

 private:
  std::uint64_t value_ = 0;
  int used_ = 0;
};

class BitReader {
 public:
  BitReader(std::uint64_t value, int total) : value_(value), left_(total) {}
  std::uint64_t Take(int bits) {
    left_ -= bits;
    return (value_ >> left_) & ((std::uint64_t{1} << bits) - 1);
  }

 private:
  std::uint64_t value_;
  int left_;
};

void PutChoices(BitWriter& w, const DeckFields& f, const DeckSpec& d) {
  if (f.pattern) w.Put(static_cast<std::uint64_t>(d.pattern), kPatternBits);
  if (f.count) w.Put(static_cast<std::uint64_t>(d.count - 1), kCountBits);
  if (f.order) w.Put(static_cast<std::uint64_t>(d.randomOrder), 1);
  for (int r = f.firstRow; r < f.firstRow + f.rows; ++r) w.Put(d.rows[static_cast<std::size_t>(r)] ? 1 : 0, 1);
  if (f.with) {
    w.Put(d.with0 ? 1 : 0, 1);
    w.Put(d.with10 ? 1 : 0, 1);
  }
}

// GF(2^5) with x^5 + x^2 + 1.
int GfTimesX(int a) {
  a <<= 1;
  return (a & 0x20) ? (a ^ 0x25) : a;
}

// The check symbol makes sum(x^(11 - i) * symbol[i]) zero over all 12 symbols: the weights are
// distinct and non-zero, so one changed symbol or two different neighbours swapped changes the sum.
int CheckSymbol(const std::array<int, kDataSymbols>& data) {
  int sum = 0;  // Horner: ((d0 x + d1) x + ...) x, then the check adds with weight 1
  for (const int d : data) sum = GfTimesX(sum ^ d);
  return sum;
}

// One code point from UTF-8; advances `at`. Returns -1 for a malformed byte.
long NextCodePoint(std::string_view text, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char b = byte(at);
  const int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
  if (extra < 0 || at + static_cast<std::size_t>(extra) >= text.size()) {
    ++at;
    return -1;
  }
  long cp = extra == 0 ? b : (b & (0x3F >> extra));
  for (int i = 1; i <= extra; ++i) {
    const unsigned char c = byte(at + static_cast<std::size_t>(i));
    if ((c >> 6) != 2) {
      at += static_cast<std::size_t>(i);
      return -1;
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  at += static_cast<std::size_t>(extra) + 1;
  return cp;
}

bool IsSeparator(long cp) {
  return cp == ' ' || cp == '\t' || cp == '-' || cp == 0x3000 || (cp >= 0x2010 && cp <= 0x2015) || cp == 0x2212 ||
         cp == 0x30FC || cp == 0xFF70;
}

// The symbol a typed character stands for, or -1.
int SymbolOf(long cp) {
  if (cp >= 'a' && cp <= 'z') cp -= 'a' - 'A';
  if (cp == 'O') cp = '0';
  if (cp == 'I' || cp == 'L') cp = '1';
  if (cp < 0 || cp > 0x7F) return -1;
  const std::size_t at = kAlphabet.find(static_cast<char>(cp));
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// A deck's generator whose seed is drawn from the program's at its first draw, or when asked for,
// so that an OK that fails (a count that is no integer) draws nothing.
class LazyDeckRandom final : public RandomSource {
 public:
  explicit LazyDeckRandom(RandomSource& program) : program_(program) {}
  std::int32_t Random(std::int32_t n) override { return engine().Random(n); }
  std::uint32_t seed() {
    engine();
    return *seed_;
  }

 private:
  SeededRandom& engine() {
    if (!seed_) {
      seed_ = NewDeckSeed(program_);
      engine_.emplace(*seed_);
    }
    return *engine_;
  }
  RandomSource& program_;
  std::optional<std::uint32_t> seed_;
  std::optional<SeededRandom> engine_;
};

}  // namespace

DialogChoices ChoicesOf(const DeckSpec& deck) {
  DialogChoices c;
  c.count = std::to_string(deck.count);
  c.pattern = deck.pattern;
  c.randomOrder = deck.randomOrder;
  c.rows = deck.rows;
  c.with0 = deck.with0;
  c.with10 = deck.with10;
  return c;
}

DialogOutcome DealDeck(DrillState& s, const DeckSpec& deck) {
  SeededRandom rnd(deck.seed);
  return DialogOk(s, rnd, deck.kind, ChoicesOf(deck));
}

NewDeck DealNewDeck(DrillState& s, RandomSource& rnd, std::int32_t kind, const DialogChoices& choices) {
  LazyDeckRandom deckRandom(rnd);
  NewDeck out{DialogOk(s, deckRandom, kind, choices), std::nullopt};
  const DrillRow* drill = DrillOf(kind);
  if (out.outcome.error || !drill) return out;
  const DeckFields& f = drill->fields;
  DeckSpec d;
  d.kind = kind;
  d.seed = deckRandom.seed();
  if (f.pattern) {
    const auto items = static_cast<int>(drill->patternCaptions().size());
    if (choices.pattern < 0 || choices.pattern >= items) return out;
    d.pattern = choices.pattern;
  }
  if (f.count) d.count = s.QuestNum;
  if (f.order) d.randomOrder = choices.randomOrder == 1 ? 1 : 0;
  for (int r = f.firstRow; r < f.firstRow + f.rows; ++r) {
    d.rows[static_cast<std::size_t>(r)] = choices.rows[static_cast<std::size_t>(r)];
  }
  if (f.with) {
    d.with0 = choices.with0;
    d.with10 = choices.with10;
  }
  out.deck = d;
  return out;
}

std::string CodeOfBits(std::uint64_t bits) {
  std::array<int, kDataSymbols> data{};
  for (int i = 0; i < kDataSymbols; ++i) {
    data[static_cast<std::size_t>(i)] = static_cast<int>((bits >> (5 * (kDataSymbols - 1 - i))) & 31);
  }
  std::string code;
  for (int i = 0; i < kCodeSymbols; ++i) {
    if (i > 0 && i % 4 == 0) code += '-';
    const int symbol = i < kDataSymbols ? data[static_cast<std::size_t>(i)] : CheckSymbol(data);
    code += kAlphabet[static_cast<std::size_t>(symbol)];
  }
  return code;
}

std::string DeckCode(const DeckSpec& deck) {
  const DrillRow* drill = DrillOf(deck.kind);
  if (!drill) return {};
  BitWriter choices;
  PutChoices(choices, drill->fields, deck);
  choices.PadTo(kChoiceBits);
  BitWriter w;
  w.Put(kVersion, kVersionBits);
  w.Put(static_cast<std::uint64_t>(deck.kind), kKindBits);
  w.Put(choices.value(), kChoiceBits);
  w.Put(deck.seed, 32);
  return CodeOfBits(w.value());
}

std::string_view CodeErrorMessage(CodeError error) {
  constexpr std::string_view kMessages[] = {
      "問題コードを入れてください。",
      "問題コードに使えない文字があります。数字と英字（I・L・O・U をのぞく）で入れてください。",
      "問題コードは12文字です。",
      "問題コードが正しくありません。打ちまちがいがないか確かめてください。",
      "この問題コードは、このバージョンのナンバリオでは使えません。",
      "問題コードのドリルがわかりません。",
      "問題コードの問題の種類がわかりません。",
      "問題コードの出題数が範囲外です。",
      "問題コードの設定が正しくありません。",
  };
  return kMessages[static_cast<std::size_t>(error)];
}

CodeReading ReadDeckCode(std::string_view typed) {
  const auto fail = [](CodeError e) { return CodeReading{std::nullopt, e}; };
  std::vector<int> symbols;
  for (std::size_t at = 0; at < typed.size();) {
    const long cp = AsciiOfFullWidth(NextCodePoint(typed, at));
    if (IsSeparator(cp)) continue;
    const int symbol = SymbolOf(cp);
    if (symbol < 0) return fail(CodeError::BadSymbol);
    symbols.push_back(symbol);
  }
  if (symbols.empty()) return fail(CodeError::Empty);
  if (symbols.size() != kCodeSymbols) return fail(CodeError::Length);
  std::array<int, kDataSymbols> data{};
  std::uint64_t value = 0;
  for (int i = 0; i < kDataSymbols; ++i) {
    data[static_cast<std::size_t>(i)] = symbols[static_cast<std::size_t>(i)];
    value = (value << 5) | static_cast<std::uint64_t>(symbols[static_cast<std::size_t>(i)]);
  }
  if (CheckSymbol(data) != symbols.back()) return fail(CodeError::Check);

  BitReader r(value, 5 * kDataSymbols);
  if (r.Take(kVersionBits) != kVersion) return fail(CodeError::Version);
  DeckSpec d;
  d.kind = static_cast<std::int32_t>(r.Take(kKindBits));
  const DrillRow* drill = DrillOf(d.kind);
  if (!drill) return fail(CodeError::Drill);
  BitReader c(r.Take(kChoiceBits), kChoiceBits);
  d.seed = static_cast<std::uint32_t>(r.Take(32));
  const DeckFields& f = drill->fields;
  int used = 0;
  if (f.pattern) {
    d.pattern = static_cast<int>(c.Take(kPatternBits));
    used += kPatternBits;
    if (d.pattern >= static_cast<int>(drill->patternCaptions().size())) return fail(CodeError::Pattern);
  }
  if (f.count) {
    d.count = static_cast<int>(c.Take(kCountBits)) + 1;
    used += kCountBits;
  }
  if (f.order) {
    d.randomOrder = static_cast<int>(c.Take(1));
    used += 1;
  }
  for (int row = f.firstRow; row < f.firstRow + f.rows; ++row) d.rows[static_cast<std::size_t>(row)] = c.Take(1) == 1;
  used += f.rows;
  if (f.with) {
    d.with0 = c.Take(1) == 1;
    d.with10 = c.Take(1) == 1;
    used += 2;
  }
  if (c.Take(kChoiceBits - used) != 0) return fail(CodeError::Settings);
  if (f.count) {
    // A count the drill's own rules would change (the limit, a pattern's cap) deals no such deck.
    DrillState scratch;
    DealDeck(scratch, d);
    if (scratch.QuestNum != d.count) return fail(CodeError::Count);
  }
  return {d, std::nullopt};
}

}  // namespace numbario
