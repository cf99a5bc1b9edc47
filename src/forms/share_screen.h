// The screen that hands the running deck to every child's device: its parts in order, their texts, the QR's size.
#pragma once

#include <span>
#include <string_view>

namespace numbario {

enum class SharePartKind {
  Title,        // the screen's heading
  Lead,         // one line saying what to do with what the screen shows
  CodeLabel,    // the words before the code
  Code,         // the running deck's code in large type
  Qr,           // the QR code of the link
  Link,         // the link as text, selectable
  CopyButton,   // copies the link
  CopyResult,   // what copying did, said to a screen reader too
  CloseButton,  // closes the screen; Esc does the same
};
inline constexpr std::string_view kSharePartKindNames[] = {
    "Title", "Lead", "CodeLabel", "Code", "Qr", "Link", "CopyButton", "CopyResult", "CloseButton"};

// When a part shows: always, only when the page runs from a web address (which another device can
// open), or only when it does not (the desktop, a page opened from a file).
enum class ShareWhen { Always, WebAddress, NoWebAddress };
inline constexpr std::string_view kShareWhenNames[] = {"Always", "WebAddress", "NoWebAddress"};

struct SharePart {
  SharePartKind kind = SharePartKind::Lead;
  std::string_view name{};     // the widget's object name, the page element's data-name
  std::string_view caption{};  // "" where the screen fills the text in (the code, the link)
  ShareWhen when = ShareWhen::Always;
};

struct ShareScreenDesc {
  std::string_view name{};     // the screen's object name and the page element's id
  std::string_view caption{};  // the title, and what a screen reader calls the screen
  std::span<const SharePart> parts{};  // top to bottom, which is also the tab order of the buttons
  std::string_view firstFocus{};       // the part focused as the screen opens
  std::string_view copied{};           // CopyResult once the clipboard took the link
  std::string_view selected{};         // CopyResult when the clipboard refused and the link is selected
  std::string_view qrLabel{};          // what a screen reader says of the QR code
  std::string_view qrErrorCorrection{};  // the QR's error correction level, one of L M Q H
  int qrQuietModules = 0;              // the clear border around the QR, in modules, on each side
};

const ShareScreenDesc& ShareScreen();

// The side of one QR module in whole device pixels, for a QR of `modules` modules a side (its quiet
// zone not counted) drawn with its quiet zone within `available` device pixels; at least 1.
int QrModulePixels(int available, int modules);

}  // namespace numbario
