// Fuzz target: any text the count field can hold, in the addition, subtraction, three-number and
// clock dialogs on any of their patterns, then OK. The outcome is a count of 1 to 40 with the
// right text left in the field, or the conversion error with nothing of the running drill changed.
// Input: the dialog (first byte), the pattern (second byte), then the bytes typed, read as UTF-8.
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <memory>
#include <optional>
#include <span>

#include "drills/calc_add.h"
#include "drills/calc_sub.h"
#include "drills/calc_three.h"
#include "drills/clock_drill.h"
#include "fuzz_support.h"
#include "support/fake_card_window.h"
#include "support/setup_dialogs.h"

using namespace numbario;

namespace {

struct Harness {
  Harness() {
    const DrillContext ctx{session, window};
    constexpr std::int32_t kKinds[] = {kAddKind, kSubKind, kThreeKind, kClockKind};
    for (std::size_t i = 0; i < std::size(kKinds); ++i) dialogs[i] = testing::NewDialog(kKinds[i], ctx);
    for (auto& dialog : dialogs) dialog->setErrorBox([this](QWidget*, const QString& message) { errors << message; });
  }

  DrillState state;
  fuzz::SeededRandom random;
  CardSession session{state, random};
  testing::FakeCardWindow window;
  QStringList errors;
  std::unique_ptr<SetupDialog> dialogs[4];
};

Harness* g_harness = nullptr;

// A run of the multiplication table, part-way through, that a failed OK must leave as it is.
DrillState RunningTable() {
  DrillState s;
  SetColorDefaults(s);
  s.CardKind = kTimesKind;
  s.QuestNum = 7;
  for (int i = 1; i <= 7; ++i) s.QuestList[static_cast<std::size_t>(i)] = {3, i, 3 * i};
  s.QuestIndex = 5;
  s.AnswerShown = 1;
  s.QuestOp = 6;
  return s;
}

// The conversion as the user is told it: blanks, at most one sign, then decimal digits only, each
// digit or sign half-width or full-width (U+FF10..U+FF19, U+FF0B, U+FF0D).
std::optional<int> ReadCount(const QString& text) {
  static const QRegularExpression integer(QRegularExpression::anchoredPattern(
      QStringLiteral(" *([+\\-\\x{FF0B}\\x{FF0D}]?[0-9\\x{FF10}-\\x{FF19}]+)")));
  const QRegularExpressionMatch m = integer.match(text);
  if (!m.hasMatch()) return std::nullopt;
  QString digits = m.captured(1);
  for (QChar& c : digits) {
    if (c.unicode() >= 0xFF01 && c.unicode() <= 0xFF5E) c = QChar(c.unicode() - 0xFEE0);
  }
  return digits.toInt();  // three characters cannot overflow
}

struct Expected {
  int questNum;
  QString field;
};

// The calculation dialogs: 1..40 with the clamp written back, then the pattern's cap written back.
Expected CalcRule(int n, const QString& typed, int cap) {
  Expected e{n, typed};
  if (n > 40) e = {40, QStringLiteral("40")};
  if (n <= 0) e = {1, QStringLiteral("1")};
  if (cap > 0 && e.questNum > cap) e = {cap, QString::number(cap)};
  return e;
}

// The clock: its own cap with "12" written back, then 1..40 with nothing written back.
Expected ClockRule(int n, const QString& typed, int cap) {
  Expected e{n, typed};
  if (cap > 0 && n > cap) e = {cap, QString::number(cap)};
  e.questNum = std::clamp(e.questNum, 1, 40);
  return e;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::StartWidgets();
  g_harness = new Harness;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Harness& h = *g_harness;
  fuzz::Input in(data, size);
  const int which = in.byte() % 4;
  const std::uint8_t patternByte = in.byte();
  std::string typed;
  while (!in.empty()) typed.push_back(static_cast<char>(in.byte()));

  SetupDialog& dialog = *h.dialogs[which];
  auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("edtQuestNum"));
  auto* patterns = dialog.findChild<RadioGroup*>(QStringLiteral("rgQuestOp"));
  const int pattern = patternByte % patterns->count();
  patterns->setItemIndex(pattern);
  field->setText(QString::fromUtf8(typed.data(), static_cast<qsizetype>(typed.size())));
  const QString held = field->text();
  if (held.size() > 3) fuzz::Fail("the field holds more than three characters");

  const DrillState before = RunningTable();
  h.state = before;
  h.errors.clear();
  h.window.paints = 0;
  h.random.reseed(static_cast<std::uint32_t>(size));
  dialog.findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();

  const std::optional<int> n = ReadCount(held);
  if (!n) {
    // The message carries the text as it reads in UTF-8 (half of a split pair becomes U+FFFD).
    const QString shown = QString::fromUtf8(held.toUtf8());
    if (h.errors != QStringList{QStringLiteral("'%1' は整数ではありません.").arg(shown)}) {
      fuzz::Fail("no error box, or a wrong message, for " + held.toStdString());
    }
    const DrillState& s = h.state;
    if (s.QuestList != before.QuestList || s.QuestNum != before.QuestNum || s.QuestOp != before.QuestOp ||
        s.CardKind != before.CardKind || s.QuestIndex != before.QuestIndex || s.AnswerShown != before.AnswerShown) {
      fuzz::Fail("a count that is no integer changed the running drill");
    }
    if (field->text() != held || h.window.paints != 0) fuzz::Fail("the failed OK touched the field or redrew");
    return 0;
  }

  Expected e;
  std::int32_t kind = kClockKind;
  if (which == 3) {
    e = ClockRule(*n, held, ClockPatterns()[static_cast<std::size_t>(pattern)].countCap);
  } else {
    static const std::span<const DrawPattern> tables[] = {kAddPatterns, kSubPatterns, kThreePatterns};
    static constexpr std::int32_t kinds[] = {kAddKind, kSubKind, kThreeKind};
    e = CalcRule(*n, held, tables[which][static_cast<std::size_t>(pattern)].cap);
    kind = kinds[which];
  }
  const DrillState& s = h.state;
  if (!h.errors.isEmpty()) fuzz::Fail("an error box for the integer " + held.toStdString());
  if (s.QuestNum != e.questNum || s.QuestNum < 1 || s.QuestNum > 40) {
    fuzz::Fail("count " + std::to_string(s.QuestNum) + " for " + held.toStdString());
  }
  if (field->text() != e.field) {
    fuzz::Fail("field reads " + field->text().toStdString() + " after " + held.toStdString());
  }
  if (s.CardKind != kind || s.QuestIndex != 1 || s.AnswerShown != 0 || h.window.paints != 1) {
    fuzz::Fail("the run did not start at the question of card 1");
  }
  return 0;
}
