// A control's place in its parent.
#pragma once

namespace numbario {

// A rectangle in pixels: left, top, width, height.
struct Box {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  friend bool operator==(const Box&, const Box&) = default;
};

}  // namespace numbario
