// Prints every text the page's windows show: captions, items and count labels of every dialog, the
// menu and the window caption, one a line, for cutting the page's face down to what it writes.
#include <cstdio>
#include <string>

#include "drills/dialog_ok.h"
#include "forms/forms.h"
#include "forms/share_screen.h"
#include "forms/solo_screen.h"

namespace {

void Print(const std::string& text) {
  if (!text.empty()) std::printf("%s\n", text.c_str());
}

void PrintForm(const numbario::FormDesc& form) {
  Print(std::string(form.caption));
  for (const numbario::ControlDesc& c : form.controls) {
    Print(numbario::TextOf(form, c));
    for (const std::string& item : numbario::ItemsOf(form, c)) Print(item);
  }
  const std::size_t patterns = numbario::PatternCaptions(form.kind).size();
  for (std::size_t i = 0; i < patterns; ++i) Print(numbario::CountLabel(form.kind, static_cast<int>(i)));
}

}  // namespace

int main() {
  for (const numbario::FormDesc& form : numbario::SetupForms()) PrintForm(form);
  PrintForm(numbario::VersionForm());
  PrintForm(numbario::DeckCodeForm());
  PrintForm(numbario::SoloForm());
  for (const numbario::SoloButton& b : numbario::SoloButtons()) Print(std::string(b.caption));
  for (const std::string_view t : {numbario::kSoloScreenLabel, numbario::kHourLabel, numbario::kMinuteLabel,
                                   numbario::kMissedCodeLabel, numbario::kNoneMissedText, numbario::kTimeUpEndText}) {
    Print(std::string(t));
  }
  for (const numbario::MenuEntry& e : numbario::MainMenu()) Print(numbario::WithoutAccessMarker(e.caption));
  Print(std::string(numbario::kWindowCaption));
  const numbario::ShareScreenDesc& share = numbario::ShareScreen();
  for (std::string_view text : {share.caption, share.copied, share.selected, share.qrLabel}) Print(std::string(text));
  for (const numbario::SharePart& part : share.parts) Print(std::string(part.caption));
  return 0;
}
