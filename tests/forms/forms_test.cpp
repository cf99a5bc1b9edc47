// What the description of the windows must satisfy, the radio items' arrangement, colour names.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "forms/color_slots.h"
#include "forms/forms.h"

using namespace numbario;

namespace {

// Reads the tables that describe the windows and checks that they fit together, without opening a
// window. Names are the links between the tables: a control names its group, its swatch and its
// colour variable, a tab order names controls, and a menu entry names the form it opens, so most
// tests look a name up and then check what it leads to. The rest compare worked results for the
// layout of radio items, access keys and colour texts.
std::vector<const FormDesc*> AllForms() {
  std::vector<const FormDesc*> forms;
  for (const FormDesc& form : SetupForms()) forms.push_back(&form);
  forms.push_back(&VersionForm());
  return forms;
}

// The tab order test uses this in both directions. A new kind of control falls to false until it
// is listed here, and a tab stop of that kind then fails.
bool TakesFocus(ControlKind kind) {
  switch (kind) {
    case ControlKind::Radios:
    case ControlKind::ColorButton:
    case ControlKind::CountEdit:
    case ControlKind::CheckBox:
    case ControlKind::OkButton:
    case ControlKind::CancelButton: return true;
    default: return false;
  }
}

// Touching the right or bottom edge is allowed, as x + w may equal the width, but an empty box is
// not.
bool Inside(const Box& inner, int width, int height) {
  return inner.x >= 0 && inner.y >= 0 && inner.w > 0 && inner.h > 0 && inner.x + inner.w <= width &&
         inner.y + inner.h <= height;
}

}  // namespace

TEST(Forms, ControlsHaveUniqueNamesAndLieInsideAnEarlierGroup) {
  for (const FormDesc* form : AllForms()) {
    SCOPED_TRACE(std::string(form->name));
    std::set<std::string_view> seen;
    for (const ControlDesc& c : form->controls) {
      SCOPED_TRACE(std::string(c.name));
      EXPECT_FALSE(c.name.empty());
      EXPECT_TRUE(seen.insert(c.name).second) << "named twice";
      // No parent means the control sits directly on the form, so it is measured against the
      // client area.
      if (c.parent.empty()) {
        EXPECT_TRUE(Inside(c.box, form->clientWidth, form->clientHeight)) << "outside the client area";
        continue;
      }
      const ControlDesc* parent = FindControl(*form, c.parent);
      ASSERT_NE(parent, nullptr) << "no parent " << c.parent;
      EXPECT_EQ(parent->kind, ControlKind::Group);
      // Names are collected as the list is walked, so a parent further down is not found here even
      // though FindControl knows it.
      EXPECT_TRUE(seen.count(c.parent)) << "listed before its parent";
      // A child's position counts from its group's corner, so only the group's width and height
      // matter, not where the group lies.
      EXPECT_TRUE(Inside(c.box, parent->box.w, parent->box.h)) << "outside " << c.parent;
    }
  }
}

TEST(Forms, TabOrderHoldsEveryStopOnceAndStartsTheFocusOnOne) {
  for (const FormDesc* form : AllForms()) {
    SCOPED_TRACE(std::string(form->name));
    std::set<std::string_view> stops;
    for (std::string_view stop : form->tabOrder) {
      const ControlDesc* c = FindControl(*form, stop);
      // Must stop the test, because the next line reads through the pointer.
      ASSERT_NE(c, nullptr) << "tab stop " << stop << " is no control";
      EXPECT_TRUE(TakesFocus(c->kind)) << stop << " cannot take the focus";
      EXPECT_TRUE(stops.insert(stop).second) << stop << " twice in the tab order";
    }
    // The other direction: a control that can take the focus but is missing from the tab order
    // could not be reached by Tab.
    for (const ControlDesc& c : form->controls) {
      if (TakesFocus(c.kind)) {
        EXPECT_TRUE(stops.count(c.name)) << c.name << " is no tab stop";
      }
    }
    EXPECT_TRUE(stops.count(form->firstFocus)) << "first focus " << form->firstFocus << " is no tab stop";
  }
}

TEST(Forms, ColourButtonsNameAVariableAndASwatchOfTheirForm) {
  for (const FormDesc& form : SetupForms()) {
    SCOPED_TRACE(std::string(form.name));
    int buttons = 0;
    for (const ControlDesc& c : form.controls) {
      if (c.kind != ControlKind::ColorButton) continue;
      ++buttons;
      EXPECT_NE(ColorSlotNamed(c.colorSlot), nullptr) << c.name << ": no variable " << c.colorSlot;
      const ControlDesc* swatch = FindControl(form, c.swatch);
      ASSERT_NE(swatch, nullptr) << c.name << ": no swatch " << c.swatch;
      EXPECT_EQ(swatch->kind, ControlKind::Swatch);
    }
    // Without a lower bound a form that lost its colour buttons would pass, as the loop would have
    // nothing to check.
    EXPECT_GE(buttons, 3);
  }
}

// A swatch shows the colour its variable starts with until the dialog first syncs; only the clock's
// answer swatch is designed yellow while the answer colour starts lime.
TEST(Forms, SwatchesAreDesignedInTheirVariablesFirstColour) {
  for (const FormDesc& form : SetupForms()) {
    for (const ControlDesc& c : form.controls) {
      if (c.kind != ControlKind::ColorButton) continue;
      const ControlDesc* swatch = FindControl(form, c.swatch);
      ASSERT_NE(swatch, nullptr);
      const bool clockAnswer = form.kind == kClockKind && c.colorSlot == "KColor";
      EXPECT_EQ(swatch->design, clockAnswer ? clYellow : FindColorSlot(c.colorSlot)->initial)
          << form.name << " " << swatch->name;
    }
  }
  // The lime is also read from a state filled with the defaults, so the table's first colour and
  // the state's are both pinned.
  DrillState s;
  SetColorDefaults(s);
  EXPECT_EQ(s.KColor, clLime);
}

// Each dialog has exactly one OK and one Cancel, its radio groups have items and its count label text.
TEST(Forms, EachDialogCanBeBuiltFromItsSources) {
  // Relies on the drill kinds being consecutive numbers from kNumbersKind to kDivideKind.
  for (std::int32_t kind = kNumbersKind; kind <= kDivideKind; ++kind) {
    const FormDesc* form = FormOfKind(kind);
    ASSERT_NE(form, nullptr) << kind;
    SCOPED_TRACE(std::string(form->name));
    EXPECT_EQ(form->kind, kind);
    // Pointers are compared: the name has to lead to this very description, so two forms sharing a
    // name would fail for one of them.
    EXPECT_EQ(FormNamed(form->name), form);
    int oks = 0, cancels = 0;
    for (const ControlDesc& c : form->controls) {
      // The comparison adds 1 when it is true and 0 when not.
      oks += c.kind == ControlKind::OkButton;
      cancels += c.kind == ControlKind::CancelButton;
      if (c.kind == ControlKind::Radios) {
        EXPECT_GE(c.columns, 1) << c.name;
        EXPECT_GE(ItemsOf(*form, c).size(), 2u) << c.name;
      } else if (c.kind == ControlKind::Label) {
        EXPECT_FALSE(TextOf(*form, c).empty()) << c.name;
      }
    }
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(cancels, 1);
  }
}

TEST(Forms, MenuOpensEveryWindowOnceFromAnEarlierSubmenu) {
  // opened is a multiset so that a window opened from two entries counts 2; a set would hide the
  // second one.
  std::set<std::string_view> submenus;
  std::multiset<std::string_view> opened;
  for (const MenuEntry& e : MainMenu()) {
    SCOPED_TRACE(std::string(e.name));
    if (e.parent.empty()) {
      EXPECT_NE(AccessKey(e.caption), 0) << "menu bar entry without access key";
    } else {
      EXPECT_TRUE(submenus.count(e.parent)) << "parent " << e.parent;
    }
    // Entered only after the entry's own parent was checked, so a submenu cannot count as its own
    // parent.
    if (e.action == MenuAction::Submenu) submenus.insert(e.name);
    if (e.action == MenuAction::OpenForm) {
      EXPECT_NE(FormNamed(e.form), nullptr) << e.form;
      opened.insert(e.form);
    }
  }
  // Exactly one fails both for a window no entry opens and for one opened twice.
  for (const FormDesc* form : AllForms()) EXPECT_EQ(opened.count(form->name), 1u) << form->name;
}

TEST(Forms, AccessKeys) {
  // The key is given in upper case however the caption writes it, and 0 when there is no marker.
  // Removing the marker takes out only the ampersand and keeps the brackets.
  EXPECT_EQ(AccessKey("ﾌｧｲﾙ(&F)"), 'F');
  EXPECT_EQ(AccessKey("終了(&x)"), 'X');
  EXPECT_EQ(AccessKey("設定"), 0);
  EXPECT_EQ(WithoutAccessMarker("ﾍﾙﾌﾟ(&H)"), "ﾍﾙﾌﾟ(H)");
}

// Layouts the desktop shows, at a 16-pixel line (the 15-pixel font).
TEST(ArrangeItems, Table) {
  struct Case {
    const char* catches;
    int width, height, columns;
    std::vector<int> needs;
    std::vector<Box> boxes;  // the first item of each column, then the last item
  };
  // In the second case 15 items make columns of 8 and 7, whose widest needs are 179 and 218. The
  // 415 pixels shared leave 18 over, 9 for each column, hence 188 and 227. The seventh item of the
  // second column starts at 19 + 6×26 = 175.
  const Case cases[] = {
      {"even columns, rows share the height below the caption",
       241, 193, 2, {113, 79, 79, 79, 79, 89, 113, 79, 79, 79, 79, 89},
       {{8, 19, 115, 28}, {123, 19, 115, 28}, {123, 159, 115, 28}}},
      {"a column needing more than its share takes it, both share the rest",
       425, 233, 2, {146, 179, 153, 147, 147, 136, 136, 147, 186, 186, 156, 157, 166, 218, 208},
       {{8, 19, 188, 26}, {196, 19, 227, 26}, {196, 175, 227, 26}}},
      {"an item wider than the group starts nearer the left frame",
       145, 153, 1, {129, 139, 139},
       {{4, 17, 139, 44}, {4, 105, 139, 44}}},
      {"a group too short for a line lifts its row into the caption",
       241, 33, 2, {52, 51},
       {{8, 15, 115, 16}, {123, 15, 115, 16}, {123, 15, 115, 16}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.catches);
    const std::vector<Box> got = ArrangeItems(c.width, c.height, c.columns, c.needs, 16);
    ASSERT_EQ(got.size(), c.needs.size());
    // Rounded up, so 15 items in two columns give 8. Items run down a column first, which makes
    // every eighth item the top of a column.
    const std::size_t perColumn = (c.needs.size() + c.columns - 1) / c.columns;
    std::vector<Box> picked;
    for (std::size_t i = 0; i < got.size(); i += perColumn) picked.push_back(got[i]);
    // With one item a column the last item is also a column's first, so its box appears twice, as
    // in the last case.
    picked.push_back(got.back());
    EXPECT_EQ(picked, c.boxes);
  }
}

TEST(ColorSlots, NamesAndHexText) {
  std::set<std::string_view> names;
  for (const ColorSlot& slot : ColorSlots()) EXPECT_TRUE(names.insert(slot.name).second) << slot.name;
  EXPECT_EQ(names.size(), 10u);
  EXPECT_EQ(ColorSlotNamed("ClkWakuColor"), &DrillState::ClkWakuColor);
  // Names match by exact case; an unknown one gives a null member pointer.
  EXPECT_EQ(ColorSlotNamed("kcolor"), nullptr);

  EXPECT_EQ(HexOfColor(clRed), "#ff0000");  // red sits in the low byte
  // Three different bytes show up a swap of red and blue, and 0x0f must keep its leading zero.
  EXPECT_EQ(HexOfColor(RGBColor(0x12, 0xab, 0x0f)), "#12ab0f");
  struct Parse {
    const char* text;
    std::optional<TColor> color;
  };
  // The # may be missing and the case of the digits is free, but there must be exactly six of
  // them. "##00000" and " ff0000" are as long as a good text and still fail.
  const Parse parses[] = {
      {"#ff0000", clRed},     {"00FF00", clLime},  {"#00ffFF", clAqua}, {"#12ab0f", RGBColor(0x12, 0xab, 0x0f)},
      {"", std::nullopt},     {"#", std::nullopt}, {"#12345", std::nullopt}, {"#1234567", std::nullopt},
      {"#gg0000", std::nullopt}, {"##00000", std::nullopt}, {" ff0000", std::nullopt},
  };
  for (const Parse& p : parses) EXPECT_EQ(ColorOfHex(p.text), p.color) << '"' << p.text << '"';
}

TEST(UniversalColors, TwentyColoursEachNamedOnce) {
  std::set<std::string_view> names;
  std::set<TColor> colors;
  for (const NamedColor& c : UniversalColors()) {
    EXPECT_TRUE(names.insert(c.name).second) << c.name;
    EXPECT_TRUE(colors.insert(c.color).second) << c.name;
  }
  // Counts different colours, so a repeated one would leave the set short of 20.
  EXPECT_EQ(colors.size(), 20u);
}
