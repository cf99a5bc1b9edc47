// Which clicks on the card step it: not the click that brings the window to the front.
#pragma once

#include <cstdint>
#include <optional>

namespace numbario {

// A click on the card steps only when the window was already in use. The window manager delivers
// the click that activates a window either just after the activation or, with some, before it
// while the window is still inactive; either way that click only activates. Event times are the
// window system's, used only to tell events apart.
class ClickGate {
 public:
  // The main window became active coming from another program's window (or from none).
  void Activated();
  // The window is in use: a key reached it or one of its menus opened.
  void Used() { open_ = true; }
  // The pointer moved over the card with no button held.
  void PointerMoved(std::uint64_t time);
  // A press on the card; true when it steps the card.
  bool Press(bool windowActive, std::uint64_t time);

 private:
  bool open_ = true;
  bool pressedWhileInactive_ = false;
  // The first move over the card since the activation. Qt sends a move just before a press at a
  // new place with the press's own time; that move is part of the activating click.
  std::optional<std::uint64_t> movedAt_;
};

}  // namespace numbario
