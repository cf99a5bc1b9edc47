// What a key does to the card, by its name.
#include "drills/card_keys.h"

#include <algorithm>

namespace numbario {

namespace {

// Takes "F" and one or two digits, so the letter key "F" alone fails on its length.
bool IsFunctionKey(std::string_view name) {
  return name.size() >= 2 && name.size() <= 3 && name[0] == 'F' &&
         std::all_of(name.begin() + 1, name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

KeyEffect KeyEffectOf(const KeyPress& key) {
  // The default for a key with no row: a matching row replaces it, as "F11" goes from Always to
  // Never.
  BrowserUse browser = IsFunctionKey(key.name) ? BrowserUse::Always : BrowserUse::WhenModified;
  KeyEffect effect;
  for (const CardKeyRow& row : kCardKeys) {
    if (row.name != key.name) continue;
    effect.step = row.step;
    effect.fullScreen = row.fullScreen && !key.repeat;
    // A held key repeats; without the repeat test the mark would flip on and off.
    effect.mark = row.mark && !key.modified && !key.repeat;
    browser = row.browser;
  }
  effect.keepFromBrowser = browser == BrowserUse::Never || (browser == BrowserUse::WhenModified && !key.modified);
  return effect;
}

}  // namespace numbario
