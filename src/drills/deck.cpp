// Deck codes: version, drill, choices, seed and any chosen cards, and a check symbol over GF(32).
#include "drills/deck.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "drills/drills.h"
#include "drills/full_width.h"

namespace numbario {

// The layout of version 1, most significant bits first:
//   version 3 | drill 4 | choices 16 | seed 32
// The choices, in this order, only those of the drill's row: pattern 4, count - 1 6, order 1,
// one bit per table row (the first row first), with 0 1, with 10 1; unused bits are 0.
// A later way of dealing takes a new version number and keeps this one's dealing for old codes.
// Version 2 (a deck of chosen cards) is laid out in deck.h.
namespace {

constexpr int kVersion = 1;
constexpr int kChosenVersion = 2;
constexpr int kVersionBits = 3;
constexpr int kKindBits = 4;
constexpr int kChoiceBits = 16;
constexpr int kPatternBits = 4;
constexpr int kCountBits = 6;
constexpr int kSeedBits = 32;
constexpr int kDataSymbols = 11;  // 55 bits
constexpr int kCodeSymbols = kDataSymbols + 1;
constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

using Bits = std::vector<bool>;

class BitWriter {
 public:
  void Put(std::uint64_t value, int bits) {
    for (int i = bits - 1; i >= 0; --i) bits_.push_back(((value >> i) & 1u) != 0);
  }
  void PadTo(int bits) { bits_.resize(static_cast<std::size_t>(std::max(bits, size())), false); }
  int size() const { return static_cast<int>(bits_.size()); }
  const Bits& bits() const { return bits_; }
  std::uint64_t value() const {
    std::uint64_t v = 0;
    for (const bool b : bits_) v = (v << 1) | (b ? 1u : 0u);
    return v;
  }

 private:
  Bits bits_;
};

// Reads fields in order; past the end it reads zeros and remembers that it ran over.
class BitReader {
 public:
  explicit BitReader(Bits bits) : bits_(std::move(bits)) {}
  BitReader(std::uint64_t value, int total) {
    for (int i = total - 1; i >= 0; --i) bits_.push_back(((value >> i) & 1u) != 0);
  }
  std::uint64_t Take(int bits) {
    std::uint64_t v = 0;
    for (int i = 0; i < bits; ++i, ++at_) {
      const bool b = at_ < bits_.size() && bits_[at_];
      v = (v << 1) | (b ? 1u : 0u);
    }
    return v;
  }
  int used() const { return static_cast<int>(at_); }
  bool overran() const { return at_ > bits_.size(); }
  // Whether every bit not yet read is 0.
  bool RestIsZero() const {
    for (std::size_t i = at_; i < bits_.size(); ++i) {
      if (bits_[i]) return false;
    }
    return true;
  }

 private:
  Bits bits_;
  std::size_t at_ = 0;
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

// The check symbol makes sum(x^(n - i) * symbol[i]) zero over all n + 1 symbols. Every weight is
// non-zero and two neighbours' weights differ (x^k and x^(k+1)), so one changed symbol or two
// different neighbours swapped changes the sum, at any length; in 12 symbols all weights differ.
int CheckSymbol(const std::vector<int>& data) {
  int sum = 0;  // Horner: ((d0 x + d1) x + ...) x, then the check adds with weight 1
  for (const int d : data) sum = GfTimesX(sum ^ d);
  return sum;
}

// Bits as 5-bit symbols, the last one padded with zeros.
std::vector<int> SymbolsOf(const Bits& bits) {
  std::vector<int> out;
  for (std::size_t i = 0; i < bits.size(); i += 5) {
    int v = 0;
    for (std::size_t j = i; j < i + 5; ++j) v = (v << 1) | (j < bits.size() && bits[j] ? 1 : 0);
    out.push_back(v);
  }
  return out;
}

Bits BitsOf(const std::vector<int>& symbols) {
  BitWriter w;
  for (const int s : symbols) w.Put(static_cast<std::uint64_t>(s), 5);
  return w.bits();
}

std::string CodeOfSymbols(std::vector<int> data) {
  data.push_back(CheckSymbol(data));
  std::string code;
  for (std::size_t i = 0; i < data.size(); ++i) {
    if (i > 0 && i % 4 == 0) code += '-';
    code += kAlphabet[static_cast<std::size_t>(data[i])];
  }
  return code;
}

// The width of a place in a list of chosen cards of a deck of `cards`.
int PlaceBits(int cards) { return cards <= 2 ? 1 : std::bit_width(static_cast<unsigned>(cards - 1)); }

// Whether `chosen` cards of `cards` are written as a list: only when it is shorter than the bit set.
bool AsList(int cards, int chosen) { return PlaceBits(cards) * (chosen + 1) < cards; }

// The data symbols of a code of chosen cards that holds `bits`: 11 at least, and never 12.
int ChosenDataSymbols(int bits) {
  const int symbols = std::max(kDataSymbols, (bits + 4) / 5);
  return symbols == kDataSymbols + 1 ? symbols + 1 : symbols;
}

// Whether `chosen` is an ascending list of places in a deck of `cards`, not empty.
bool IsChoiceOf(int cards, const std::vector<std::int32_t>& chosen) {
  std::int32_t last = 0;
  for (const std::int32_t place : chosen) {
    if (place <= last || place > cards) return false;
    last = place;
  }
  return !chosen.empty();
}

void PutCards(BitWriter& w, int cards, const std::vector<std::int32_t>& chosen) {
  const int k = static_cast<int>(chosen.size());
  if (AsList(cards, k)) {
    const int width = PlaceBits(cards);
    w.Put(1, 1);
    w.Put(static_cast<std::uint64_t>(k - 1), width);
    for (const std::int32_t place : chosen) w.Put(static_cast<std::uint64_t>(place - 1), width);
    return;
  }
  w.Put(0, 1);
  std::vector<bool> set(static_cast<std::size_t>(cards), false);
  for (const std::int32_t place : chosen) set[static_cast<std::size_t>(place - 1)] = true;
  for (const bool b : set) w.Put(b ? 1 : 0, 1);
}

// Keeps the chosen cards of the deck dealt, in its order; the slots they leave are cleared.
void KeepChosen(DrillState& s, const DrillRow& drill, const std::vector<std::int32_t>& chosen) {
  const std::int32_t cards = s.QuestNum;
  std::int32_t kept = 0;
  std::int32_t last = 0;
  for (const std::int32_t place : chosen) {
    if (place <= last || place > cards) continue;
    last = place;
    ++kept;
    if (drill.fields.inOrder) {
      s.QuestOrder[static_cast<std::size_t>(kept)] = s.QuestOrder[static_cast<std::size_t>(place)];
    } else {
      s.QuestList[static_cast<std::size_t>(kept)] = s.QuestList[static_cast<std::size_t>(place)];
    }
  }
  for (std::int32_t i = kept + 1; i <= cards; ++i) {
    if (drill.fields.inOrder) {
      s.QuestOrder[static_cast<std::size_t>(i)] = 0;
    } else {
      s.QuestList[static_cast<std::size_t>(i)] = TQuest{};
    }
  }
  s.QuestNum = kept;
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
  DialogOutcome out = DialogOk(s, rnd, deck.kind, ChoicesOf(deck));
  const DrillRow* drill = DrillOf(deck.kind);
  if (drill && !out.error && !deck.chosen.empty()) KeepChosen(s, *drill, deck.chosen);
  return out;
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
  BitWriter w;
  w.Put(bits, 5 * kDataSymbols);
  return CodeOfSymbols(SymbolsOf(w.bits()));
}

std::string CodeOfBitString(std::string_view bits) {
  BitWriter w;
  for (const char c : bits) {
    if (c == '0' || c == '1') w.Put(c == '1' ? 1 : 0, 1);
  }
  return CodeOfSymbols(SymbolsOf(w.bits()));
}

std::string DeckCode(const DeckSpec& deck) {
  const DrillRow* drill = DrillOf(deck.kind);
  if (!drill) return {};
  BitWriter choices;
  PutChoices(choices, drill->fields, deck);
  BitWriter w;
  if (deck.chosen.empty()) {
    choices.PadTo(kChoiceBits);
    w.Put(kVersion, kVersionBits);
    w.Put(static_cast<std::uint64_t>(deck.kind), kKindBits);
    w.Put(choices.value(), kChoiceBits);
    w.Put(deck.seed, kSeedBits);
    return CodeOfSymbols(SymbolsOf(w.bits()));
  }
  DeckSpec base = deck;
  base.chosen.clear();
  DrillState dealt;
  DealDeck(dealt, base);
  if (!IsChoiceOf(dealt.QuestNum, deck.chosen)) return {};
  w.Put(kChosenVersion, kVersionBits);
  w.Put(static_cast<std::uint64_t>(deck.kind), kKindBits);
  w.Put(choices.value(), choices.size());
  w.Put(deck.seed, kSeedBits);
  PutCards(w, dealt.QuestNum, deck.chosen);
  w.PadTo(5 * ChosenDataSymbols(w.size()));
  return CodeOfSymbols(SymbolsOf(w.bits()));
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
      "問題コードの文字数が正しくありません。足りない文字や多い文字がないか確かめてください。",
      "問題コードのカードの選び方が正しくありません。",
      "問題コードが、もとの問題にないカードを選んでいます。",
  };
  return kMessages[static_cast<std::size_t>(error)];
}

namespace {

CodeReading Refused(CodeError error) { return {std::nullopt, error}; }

// The choices of the drill's row, in version 1's order.
std::optional<CodeError> TakeChoices(BitReader& c, const DrillRow& drill, DeckSpec& d) {
  const DeckFields& f = drill.fields;
  if (f.pattern) {
    d.pattern = static_cast<int>(c.Take(kPatternBits));
    if (d.pattern >= static_cast<int>(drill.patternCaptions().size())) return CodeError::Pattern;
  }
  if (f.count) d.count = static_cast<int>(c.Take(kCountBits)) + 1;
  if (f.order) d.randomOrder = static_cast<int>(c.Take(1));
  for (int row = f.firstRow; row < f.firstRow + f.rows; ++row) d.rows[static_cast<std::size_t>(row)] = c.Take(1) == 1;
  if (f.with) {
    d.with0 = c.Take(1) == 1;
    d.with10 = c.Take(1) == 1;
  }
  return std::nullopt;
}

// The cards of the whole deck `d` names: its count where it has one, which the drill's own rules
// (the limit, a pattern's cap) must leave as it is.
std::optional<std::int32_t> CardsOf(const DeckSpec& d, const DrillRow& drill) {
  DrillState scratch;
  DealDeck(scratch, d);
  if (drill.fields.count && scratch.QuestNum != d.count) return std::nullopt;
  return scratch.QuestNum;
}

CodeReading ReadWholeDeck(BitReader& r, DeckSpec d, const DrillRow& drill) {
  BitReader c(r.Take(kChoiceBits), kChoiceBits);
  d.seed = static_cast<std::uint32_t>(r.Take(kSeedBits));
  if (const auto error = TakeChoices(c, drill, d)) return Refused(*error);
  if (!c.RestIsZero()) return Refused(CodeError::Settings);
  if (!CardsOf(d, drill)) return Refused(CodeError::Count);
  return {d, std::nullopt};
}

// The places of the chosen cards of a deck of `cards`, as written (1-based; not checked).
std::vector<std::int32_t> TakeCards(BitReader& r, int cards, bool& asList) {
  std::vector<std::int32_t> chosen;
  asList = r.Take(1) == 1;
  if (asList) {
    const int width = PlaceBits(cards);
    const auto k = static_cast<int>(r.Take(width)) + 1;
    for (int i = 0; i < k; ++i) chosen.push_back(static_cast<std::int32_t>(r.Take(width)) + 1);
    return chosen;
  }
  for (std::int32_t place = 1; place <= cards; ++place) {
    if (r.Take(1) == 1) chosen.push_back(place);
  }
  return chosen;
}

CodeReading ReadChosenCards(BitReader& r, DeckSpec d, const DrillRow& drill, int dataSymbols) {
  if (const auto error = TakeChoices(r, drill, d)) return Refused(*error);
  d.seed = static_cast<std::uint32_t>(r.Take(kSeedBits));
  const std::optional<std::int32_t> cards = CardsOf(d, drill);
  if (!cards) return Refused(CodeError::Count);
  bool asList = false;
  d.chosen = TakeCards(r, *cards, asList);
  if (r.overran()) return Refused(CodeError::ChosenLength);
  for (const std::int32_t place : d.chosen) {
    if (place > *cards) return Refused(CodeError::NoSuchCard);
  }
  const auto k = static_cast<int>(d.chosen.size());
  if (!IsChoiceOf(*cards, d.chosen) || asList != AsList(*cards, k) || !r.RestIsZero()) {
    return Refused(CodeError::Cards);
  }
  if (ChosenDataSymbols(r.used()) != dataSymbols) return Refused(CodeError::ChosenLength);
  return {d, std::nullopt};
}

}  // namespace

CodeReading ReadDeckCode(std::string_view typed) {
  std::vector<int> symbols;
  for (std::size_t at = 0; at < typed.size();) {
    const long cp = AsciiOfFullWidth(NextCodePoint(typed, at));
    if (IsSeparator(cp)) continue;
    const int symbol = SymbolOf(cp);
    if (symbol < 0) return Refused(CodeError::BadSymbol);
    symbols.push_back(symbol);
  }
  if (symbols.empty()) return Refused(CodeError::Empty);
  // No code has fewer than 12 symbols or 13: a code with one dropped or added is told by its length.
  const int version = symbols.front() >> (5 - kVersionBits);
  const auto length = static_cast<int>(symbols.size());
  if (length < kCodeSymbols || length == kCodeSymbols + 1) {
    return Refused(version == kChosenVersion ? CodeError::ChosenLength : CodeError::Length);
  }
  const std::vector<int> data(symbols.begin(), symbols.end() - 1);
  if (CheckSymbol(data) != symbols.back()) return Refused(CodeError::Check);
  if (version != kVersion && version != kChosenVersion) return Refused(CodeError::Version);
  if (version == kVersion && length != kCodeSymbols) return Refused(CodeError::Length);

  BitReader r(BitsOf(data));
  r.Take(kVersionBits);
  DeckSpec d;
  d.kind = static_cast<std::int32_t>(r.Take(kKindBits));
  const DrillRow* drill = DrillOf(d.kind);
  if (!drill) return Refused(CodeError::Drill);
  if (version == kVersion) return ReadWholeDeck(r, d, *drill);
  return ReadChosenCards(r, d, *drill, static_cast<int>(data.size()));
}

}  // namespace numbario
