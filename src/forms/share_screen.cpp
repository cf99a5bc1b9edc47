// The share screen as data: both editions build it from these rows.
#include "forms/share_screen.h"

#include <algorithm>
#include <array>

namespace numbario {
namespace {

using K = SharePartKind;
using W = ShareWhen;

// The two Lead rows have opposite conditions, so one of them shows at a time; the row order is
// also the buttons' tab order.
constexpr auto kShareParts = std::to_array<SharePart>({
    {K::Title, "lblTitle", "みんなの端末で", W::Always},
    {K::Lead, "lblLeadQr", "子どもの端末のカメラで QRコードを読みとると、この問題を ひとりで練習できます。", W::WebAddress},
    {K::Lead, "lblLeadCode", "子どもの端末で「ひとりで練習...」をひらき、この問題コードを入れます。", W::NoWebAddress},
    {K::CodeLabel, "lblCode", "問題コード", W::Always},
    {K::Code, "txtCode", "", W::Always},
    {K::Qr, "imgQr", "", W::WebAddress},
    {K::Link, "txtLink", "", W::WebAddress},
    {K::CopyButton, "btnCopy", "リンクをコピー", W::WebAddress},
    {K::CopyResult, "lblCopied", "", W::WebAddress},
    {K::CloseButton, "btnClose", "とじる", W::Always},
});

// The first focus is a part shown under every condition, so it exists with or without a web
// address.
constexpr ShareScreenDesc kShareScreen = {
    .name = "frmShare",
    .caption = "みんなの端末で",
    .parts = kShareParts,
    .firstFocus = "btnClose",
    .copied = "リンクをコピーしました。",
    .selected = "リンクを選びました。Ctrl+C（iPad では「コピー」）でコピーしてください。",
    .qrLabel = "この問題のリンクの QRコード",
    .qrErrorCorrection = "M",
    .qrQuietModules = 4,
};

}  // namespace

const ShareScreenDesc& ShareScreen() { return kShareScreen; }

int QrModulePixels(int available, int modules) {
  const int side = modules + 2 * kShareScreen.qrQuietModules;
  // Keeps the division below from a zero or negative divisor, as `modules` = -8 would give.
  if (side <= 0) return 1;
  // Rounds down so the whole code fits: 25 modules make a side of 33, and 200 pixels give 6 each,
  // 198 in all.
  return std::max(1, available / side);
}

}  // namespace numbario
