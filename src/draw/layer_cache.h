// Which layers a canvas keeps as pictures and how many: one rule for the program's and the page's canvas.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "draw/canvas.h"

namespace numbario {

// Small layers are cheap to draw; huge ones would cost more memory than they save. Sides in the
// canvas's pixels; 2400 is a 4K clock, at most two such pictures, about 22 MiB each.
inline constexpr std::int64_t kLayerMinSide = 96;
inline constexpr std::int64_t kLayerMaxSide = 2400;

constexpr bool WorthKeeping(Point topLeft, Point bottomRight) {
  const std::int64_t w = std::int64_t{bottomRight.x} - topLeft.x;
  const std::int64_t h = std::int64_t{bottomRight.y} - topLeft.y;
  return w >= kLayerMinSide && h >= kLayerMinSide && w <= kLayerMaxSide && h <= kLayerMaxSide;
}

// Pictures of layers by key (the clock's dial for one size and set of colours), at most
// kKeptLayerPictures, so resizing cannot make them grow. `P` has a `key` member.
template <typename P>
class LayerPictures {
 public:
  using Picture = P;
  static constexpr std::size_t kCapacity = kKeptLayerPictures;

  const Picture* Find(std::string_view key) const {
    for (const Picture& p : pictures_) {
      if (p.key == key) return &p;
    }
    return nullptr;
  }

  // Makes room for one more picture: when full, the oldest is given up and returned, for its owner
  // to free before drawing the next.
  std::optional<Picture> MakeRoom() {
    if (pictures_.size() < kCapacity) return std::nullopt;
    std::optional<Picture> givenUp(std::move(pictures_.front()));
    pictures_.erase(pictures_.begin());
    return givenUp;
  }

  // Keeps `picture`, giving up the oldest if there is no room.
  void Store(Picture picture) {
    MakeRoom();
    pictures_.push_back(std::move(picture));
  }

 private:
  std::vector<Picture> pictures_;  // most recent last
};

}  // namespace numbario
