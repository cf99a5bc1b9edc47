// The rectangle where two pictures differ: rows compared from the top and the bottom, then each
// row between them from both sides.
#include "draw/changed_rect.h"

#include <cmath>
#include <cstring>

namespace numbario {

namespace {

bool SameRow(const QImage& a, const QImage& b, int y) {
  return std::memcmp(a.constScanLine(y), b.constScanLine(y), static_cast<std::size_t>(a.width()) * 4) == 0;
}

}  // namespace

QRect ChangedRect(const QImage& a, const QImage& b) {
  if (a.size() != b.size() || a.depth() != 32 || b.depth() != 32) return a.rect().united(b.rect());
  const int h = a.height();
  int top = 0;
  while (top < h && SameRow(a, b, top)) ++top;
  if (top == h) return {};
  int bottom = h - 1;
  while (bottom > top && SameRow(a, b, bottom)) --bottom;
  int left = a.width();
  int right = -1;
  for (int y = top; y <= bottom; ++y) {
    const auto* pa = reinterpret_cast<const quint32*>(a.constScanLine(y));
    const auto* pb = reinterpret_cast<const quint32*>(b.constScanLine(y));
    for (int x = 0; x < left; ++x) {
      if (pa[x] != pb[x]) {
        left = x;
        break;
      }
    }
    for (int x = a.width() - 1; x > right; --x) {
      if (pa[x] != pb[x]) {
        right = x;
        break;
      }
    }
  }
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

QRect LogicalCover(const QRect& device, double ratio) {
  if (device.isEmpty()) return {};
  const int left = static_cast<int>(std::floor(device.left() / ratio));
  const int top = static_cast<int>(std::floor(device.top() / ratio));
  const int right = static_cast<int>(std::ceil((device.right() + 1) / ratio));
  const int bottom = static_cast<int>(std::ceil((device.bottom() + 1) / ratio));
  return QRect(left, top, right - left, bottom - top);
}

}  // namespace numbario
