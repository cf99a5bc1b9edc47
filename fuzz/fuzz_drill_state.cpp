// Fuzz target: the drill state machine. Any sequence of key presses, surface sizes from 0 x 0 to
// 8000 x 8000, OKs of the eight setup dialogs with any settings and Cancels, each followed by a
// draw through the recording canvas. After every draw 1 <= QuestIndex <= QuestNum + 1 and
// AnswerShown is 0 or 1, and while a face draws, every slot outside the running deck is poisoned,
// so that reading one stops the run with AddressSanitizer's report.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

#include "draw/faces.h"
#include "drills/drills.h"
#include "drills/what_drill.h"
#include "fuzz_support.h"
#include "support/recording_canvas.h"
#include "support/setup_dialogs.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#endif
#endif
#ifndef ASAN_POISON_MEMORY_REGION
#define ASAN_POISON_MEMORY_REGION(addr, size) ((void)(addr), (void)(size))
#define ASAN_UNPOISON_MEMORY_REGION(addr, size) ((void)(addr), (void)(size))
#endif

using namespace numbario;

namespace {

// Poisoning works on 8-byte granules, and a granule cannot be poisoned at its front while its back
// stays readable. With the state 4 bytes past an 8-byte boundary, every poisoned stretch ends on a
// granule boundary: after slot 0 of the deck, after slot 0 of the order list, and at the end of it.
static_assert(sizeof(TQuest) == 12);
static_assert(offsetof(DrillState, QuestList) == 0);
static_assert(offsetof(DrillState, QuestOrder) == sizeof(TQuest) * (kMaxQuests + 1));
static_assert((sizeof(TQuest) + 4) % 8 == 0);
static_assert((offsetof(DrillState, QuestOrder) + 4 + 4) % 8 == 0);
static_assert((offsetof(DrillState, QuestOrder) + sizeof(DrillState::QuestOrder) + 4) % 8 == 0);
constexpr std::size_t kStateOffset = 4;

class Window final : public CardWindow {
 public:
  Window(DrillState& s, CardSession& session) : s_(s), session_(session) {}

  int width = 775;
  int height = 514;

  // As the main window: settle the state for the surface, then the face of the running drill.
  void PaintBox1Paint() override {
    session_.Settle(width, height);
    testing::RecordingCanvas canvas;
    poisonOutsideDeck();
    PaintCard(s_, session_.Face(), canvas, width, height);
    ASAN_UNPOISON_MEMORY_REGION(&s_, sizeof s_);
    if (!IsDrawingKind(s_.CardKind)) return;
    if (s_.QuestIndex < 1 || s_.QuestIndex > s_.QuestNum + 1) {
      fuzz::Fail("QuestIndex " + std::to_string(s_.QuestIndex) + " with QuestNum " + std::to_string(s_.QuestNum));
    }
    if (s_.AnswerShown != 0 && s_.AnswerShown != 1) fuzz::Fail("AnswerShown " + std::to_string(s_.AnswerShown));
  }

 private:
  // The running deck: QuestOrder[1..QuestNum] for the numbers, that and the table of splits
  // QuestList[1..44] for the composition drill, QuestList[1..QuestNum] for the others.
  void poisonOutsideDeck() {
    const int kind = s_.CardKind;
    const int lastCard = kind == kNumbersKind ? 0 : kind == kWhatKind ? kWhatTableRows : s_.QuestNum;
    const int lastOrder = kind == kNumbersKind || kind == kWhatKind ? s_.QuestNum : 0;
    const auto card = [this](int i) { return reinterpret_cast<const char*>(s_.QuestList.data() + i); };
    const auto order = [this](int i) { return reinterpret_cast<const char*>(s_.QuestOrder.data() + i); };
    // Slot 0 of the deck; the deck's tail, slot 0 of the order list and its tail, which touch.
    const char* stretches[][2] = {
        {card(0), card(1)},
        {card(std::clamp(lastCard, 0, kMaxQuests) + 1), order(1)},
        {order(std::clamp(lastOrder, 0, kMaxOrder) + 1), order(kMaxOrder + 1)},
    };
    const char* from = nullptr;
    const char* to = nullptr;
    for (const auto& stretch : stretches) {
      if (stretch[1] <= stretch[0]) continue;
      if (from && stretch[0] == to) {  // one call for touching stretches, or the seam stays readable
        to = stretch[1];
        continue;
      }
      poison(from, to);
      from = stretch[0];
      to = stretch[1];
    }
    poison(from, to);
  }

  static void poison(const char* from, const char* to) {
    if (from && to > from) ASAN_POISON_MEMORY_REGION(from, static_cast<std::size_t>(to - from));
  }

  DrillState& s_;
  CardSession& session_;
};

struct Harness {
  Harness()
      : state(*new (storage + kStateOffset) DrillState),
        session(state, random),
        window(state, session) {
    for (const DrillRow& drill : Drills()) {
      dialogs.push_back(testing::NewDialog(drill.kind, {session, window}));
      dialogs.back()->setErrorBox([](QWidget*, const QString&) {});
    }
  }

  alignas(8) unsigned char storage[sizeof(DrillState) + kStateOffset];
  DrillState& state;
  fuzz::SeededRandom random;
  CardSession session;
  Window window;
  std::vector<std::unique_ptr<SetupDialog>> dialogs;  // in the order of the menu
};

Harness* g_harness = nullptr;

// Keys: mostly Enter and Esc, then any other of the table's or a character, modified or not.
KeyPress ReadKey(fuzz::Input& in) {
  static constexpr std::string_view kOthers[] = {"F11", "F5", "PageDown", "a", ".", " ", "", "Unidentified"};
  const std::uint8_t k = in.byte();
  if (k < 100) return {"Enter"};
  if (k < 200) return {"Escape"};
  return {kOthers[k % std::size(kOthers)], (k & 1) != 0, (k & 2) != 0};
}

// A count as typed: a number, or up to three raw bytes.
QString ReadCount(fuzz::Input& in) {
  if (in.byte() % 2 == 0) return QString::number(static_cast<std::int16_t>(in.u16()));
  const std::string raw = in.bytes(3);
  return QString::fromUtf8(raw.data(), static_cast<qsizetype>(raw.size()));
}

void Choose(RadioGroup* group, fuzz::Input& in) { group->setItemIndex(in.byte() % group->count()); }

void SetTicks(TableDialog& d, fuzz::Input& in) {
  const std::uint16_t bits = in.u16();
  for (int r = 0; r <= 10; ++r) {
    if (QCheckBox* box = d.rowBox(r)) box->setChecked((bits >> r) & 1u);
  }
  d.cbJ0->setChecked((bits >> 11) & 1u);
  d.cbJ10->setChecked((bits >> 12) & 1u);
  d.rgRandom->setItemIndex((bits >> 13) & 1u);
}

// Sets the controls of one dialog from the input and returns it.
SetupDialog& Configure(Harness& h, fuzz::Input& in) {
  const std::size_t which = in.byte() % h.dialogs.size();
  SetupDialog& d = *h.dialogs[which];
  if (auto* listed = qobject_cast<ListedDialog*>(&d)) {
    Choose(listed->rgQuestOp, in);
    Choose(listed->rgRandom, in);
  } else if (auto* calc = qobject_cast<CalcDialog*>(&d)) {
    Choose(calc->rgQuestOp, in);
    calc->edtQuestNum->setText(ReadCount(in));
  } else {
    SetTicks(testing::AsDialog<TableDialog>(&d, Drills()[which].kind), in);
  }
  return d;
}

void Press(Harness& h, const KeyPress& key) {
  h.session.Key(key);
  h.window.PaintBox1Paint();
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
  h.state = DrillState{};
  SetColorDefaults(h.state);
  h.window.width = 775;
  h.window.height = 514;
  h.random.reseed(in.u32());
  for (int steps = 0; !in.empty() && steps < 4096; ++steps) {
    switch (in.byte() % 6) {
      case 0: Press(h, ReadKey(in)); break;
      case 1: {  // a burst of auto-repeated presses of one key
        int n = in.byte() % 64;
        const KeyPress key = ReadKey(in);
        for (; n > 0; --n) Press(h, {key.name, key.modified, true});
        break;
      }
      case 2:  // a resize repaints
        h.window.width = in.u16() % 8001;
        h.window.height = in.u16() % 8001;
        h.window.PaintBox1Paint();
        break;
      case 3: h.window.PaintBox1Paint(); break;
      case 4: Configure(h, in).findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click(); break;
      default: Configure(h, in).findChild<QPushButton*>(QStringLiteral("BitBtn2"))->click(); break;
    }
  }
  return 0;
}
