// Keys by name, as every front end hands them over, and the one table of what each does to the card.
#pragma once

#include <string_view>

#include "drills/drill_state.h"

namespace numbario {

// A key press at the card. `name` is the key as the page's KeyboardEvent.key names it ("Enter",
// "Escape", "F11", "PageDown", "a", "."); the desktop names its keys the same way.
struct KeyPress {
  std::string_view name;
  bool modified = false;  // Ctrl, Alt or Meta held
  bool repeat = false;    // auto-repeat
};

struct KeyEffect {
  int step = 0;                  // the virtual-key code StepCard takes (13, 27); 0 for none
  bool redraw = true;            // every key press redraws the current card
  bool fullScreen = false;       // toggles full screen where the front end has one
  bool keepFromBrowser = false;  // the page cancels the browser's own use of the key
  bool mark = false;             // marks or unmarks the card showing (question or answer)
  std::string_view said;         // what a screen reader announces besides the card; "" for nothing
};

// What the browser may still do with a key the card has used.
enum class BrowserUse {
  Never,           // the card's alone
  WhenModified,    // a shortcut with Ctrl, Alt or Meta stays the browser's
  Always,          // the browser's too (function keys)
};

struct CardKeyRow {
  std::string_view name;
  int step;
  bool fullScreen;
  BrowserUse browser;
  bool mark = false;
};

// The keys that do more than redraw. Every other key redraws and, unless it is a function key
// ("F1".."F24", the browser's) or modified, is kept from the browser.
inline constexpr CardKeyRow kCardKeys[] = {
    {"Enter", kKeyEnter, false, BrowserUse::WhenModified},
    {"Escape", kKeyEscape, false, BrowserUse::WhenModified},
    {"F11", 0, true, BrowserUse::Never},
    {"m", 0, false, BrowserUse::WhenModified, true},
    {"M", 0, false, BrowserUse::WhenModified, true},
};

// The table's answer for one press; F11 toggles full screen only at its first press, not on repeat.
KeyEffect KeyEffectOf(const KeyPress& key);

}  // namespace numbario
