// Where two pictures differ (rows compared from the top and the bottom, then each row between them
// from both sides, then tile by tile), and putting a picture's tiles on a surface.
#include "draw/changed_rect.h"

#include <QPaintEngine>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace numbario {

namespace {

// The surface written at a key is seldom in the cache (the idle drawing went through three pictures
// since), so its rows are written with streaming stores, which skip reading each line first.
void FillPixels(quint32* out, int n, quint32 colour) {
#if defined(__SSE2__)
  // Streaming stores fault unless the address is a multiple of 16, so up to three pixels go singly
  // first: an address ending in hex 4 needs three.
  while (n > 0 && (reinterpret_cast<std::uintptr_t>(out) & 15) != 0) {
    *out++ = colour;
    --n;
  }
  const __m128i four = _mm_set1_epi32(static_cast<int>(colour));
  for (; n >= 4; n -= 4, out += 4) _mm_stream_si128(reinterpret_cast<__m128i*>(out), four);
#endif
  // Writes the last zero to three pixels after the streamed groups, or the whole run where SSE2 is
  // not available.
  std::fill_n(out, n, colour);
}

void CopyPixels(quint32* out, const quint32* in, int n) {
#if defined(__SSE2__)
  while (n > 0 && (reinterpret_cast<std::uintptr_t>(out) & 15) != 0) {
    *out++ = *in++;
    --n;
  }
  // Only the destination was aligned above; the source may sit at another offset within 16 bytes,
  // hence the unaligned load.
  for (; n >= 4; n -= 4, out += 4, in += 4) {
    _mm_stream_si128(reinterpret_cast<__m128i*>(out), _mm_loadu_si128(reinterpret_cast<const __m128i*>(in)));
  }
#endif
  std::memcpy(out, in, static_cast<std::size_t>(n) * 4);
}

// Compares the pixels alone, not the padding a scan line may end with. Both pictures must have the
// same width and 32-bit pixels, which Comparable checks.
bool SameRow(const QImage& a, const QImage& b, int y) {
  return std::memcmp(a.constScanLine(y), b.constScanLine(y), static_cast<std::size_t>(a.width()) * 4) == 0;
}

bool Comparable(const QImage& a, const QImage& b) { return a.size() == b.size() && a.depth() == 32 && b.depth() == 32; }

// The image the painter draws on and where the picture's pixel (0, 0) lands on it, when putting the
// picture there is a plain copy of rows; nullptr otherwise.
QImage* PlainTarget(QPainter& painter, const QImage& picture, QPoint* origin) {
  QPaintEngine* engine = painter.paintEngine();
  QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
  // The cast below holds only for a QImage, so any other device takes the drawImage path.
  if (!device || device->devType() != QInternal::Image) return nullptr;
  auto* target = static_cast<QImage*>(device);
  const QTransform t = painter.deviceTransform();
  const double ratio = picture.devicePixelRatio();
  // A row copy needs the same pixel format, no rotation or shear, one picture pixel per device
  // pixel and an offset of whole pixels. A picture of ratio 2 therefore needs a scale of exactly
  // 2.
  if (target->format() != picture.format() || picture.depth() != 32 || t.type() > QTransform::TxScale ||
      t.m11() != ratio || t.m22() != ratio || t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy())) {
    return nullptr;
  }
  *origin = QPoint(static_cast<int>(t.dx()), static_cast<int>(t.dy()));
  return target;
}

// Rows `rows` of `to` (target pixels) from the picture: runs of tiles of one colour filled, the
// rest copied. `from` is `to` in the picture's pixels.
void PutRows(QImage& target, const QImage& picture, const TileColours* uniform, const QRect& to, const QPoint& from) {
  struct Run {
    int left, width;  // picture pixels
    quint32 colour;   // 0: copied
  };
  std::vector<Run> runs;
  // Without tile colours the tile size is 0, and the whole rectangle becomes one copied run.
  const int tile = uniform && uniform->tile > 0 ? uniform->tile : 0;
  for (int y = 0; y < to.height();) {
    const int py = from.y() + y;
    // Stops at the next tile edge, so the same runs serve all rows of the band. With tiles of 16
    // and py 20, at most 12 rows remain in the tile.
    const int rows = tile ? std::min(to.height() - y, tile - py % tile) : to.height();
    runs.clear();
    for (int px = from.x(); px < from.x() + to.width();) {
      const int end = tile ? std::min(from.x() + to.width(), (px / tile + 1) * tile) : from.x() + to.width();
      const quint32 colour =
          tile ? uniform->colour[static_cast<std::size_t>((py / tile) * uniform->columns + px / tile)] : 0u;
      // Neighbouring tiles with the same entry join into one run, copied ones (0) included, which
      // makes for fewer and longer writes.
      if (!runs.empty() && runs.back().colour == colour) {
        runs.back().width = end - runs.back().left;
      } else {
        runs.push_back({px, end - px, colour});
      }
      px = end;
    }
    for (int r = 0; r < rows; ++r) {
      // Shifted so that a picture column indexes both rows: with to.left() 110 and from.x() 10 the
      // shift is 100, and column 10 lands on 110.
      auto* out = reinterpret_cast<quint32*>(target.scanLine(to.top() + y + r)) + (to.left() - from.x());
      const auto* in = reinterpret_cast<const quint32*>(picture.constScanLine(py + r));
      for (const Run& run : runs) {
        if (run.colour) {
          FillPixels(out + run.left, run.width, run.colour);
        } else {
          CopyPixels(out + run.left, in + run.left, run.width);
        }
      }
    }
    y += rows;
  }
}

// `logical` as the device pixels covering it at pixel ratio `ratio`.
QRegion DeviceCover(const QRegion& logical, double ratio) {
  // Edges round outwards so that no partly covered pixel is missed. QRect's right and bottom are
  // inclusive, hence the added and subtracted 1: columns 1 to 2 at ratio 1.5 span 1.5 to 4.5 and
  // give pixels 1 to 4.
  if (ratio == 1.0) return logical;
  QRegion device;
  for (const QRect& r : logical) {
    const QPoint from(static_cast<int>(std::floor(r.left() * ratio)), static_cast<int>(std::floor(r.top() * ratio)));
    const QPoint to(static_cast<int>(std::ceil((r.right() + 1) * ratio)), static_cast<int>(std::ceil((r.bottom() + 1) * ratio)));
    device += QRect(from, to - QPoint(1, 1));
  }
  return device;
}

}  // namespace

QRect ChangedRect(const QImage& a, const QImage& b) {
  // Pictures of different size or depth cannot be compared by pixel, so all of both counts as
  // changed.
  if (!Comparable(a, b)) return a.rect().united(b.rect());
  const int h = a.height();
  int top = 0;
  while (top < h && SameRow(a, b, top)) ++top;
  if (top == h) return {};
  // Row top is known to differ, so the search upwards can stop there and bottom never passes it.
  int bottom = h - 1;
  while (bottom > top && SameRow(a, b, bottom)) --bottom;
  int left = a.width();
  int right = -1;
  // Each row is searched only outside the bounds found so far, so left can only shrink and right
  // only grow; the inner columns are not read again.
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

QRegion ChangedTiles(const QImage& a, const QImage& b, int tile) {
  const QRect bound = ChangedRect(a, b);
  if (bound.isEmpty() || !Comparable(a, b)) return bound;
  const int first = bound.left() / tile;
  // Counts the tile columns the changed box touches: columns 20 to 40 with tiles of 16 touch tiles
  // 1 and 2, so first is 1 and columns is 2.
  const int columns = bound.right() / tile - first + 1;
  std::vector<char> differs(static_cast<std::size_t>(columns));
  std::vector<QRect> rects;
  // Starts on the tile edge at or above the box, so the rectangles lie on the same grid as the
  // tiles of UniformTiles when the size is the same.
  for (int top = bound.top() / tile * tile; top <= bound.bottom(); top += tile) {
    const int rows = std::min(tile, a.height() - top);
    std::fill(differs.begin(), differs.end(), 0);
    // Rows outside the changed box are known to be equal and are left out.
    for (int y = std::max(top, bound.top()); y < std::min(top + rows, bound.bottom() + 1); ++y) {
      const auto* pa = reinterpret_cast<const quint32*>(a.constScanLine(y));
      const auto* pb = reinterpret_cast<const quint32*>(b.constScanLine(y));
      for (int c = 0; c < columns; ++c) {
        if (differs[static_cast<std::size_t>(c)]) continue;
        const int left = (first + c) * tile;
        const int width = std::min(tile, a.width() - left);
        differs[static_cast<std::size_t>(c)] =
            std::memcmp(pa + left, pb + left, static_cast<std::size_t>(width) * 4) != 0;
      }
    }
    // Joins adjacent differing tiles into one rectangle, cut off at the picture's right edge.
    for (int c = 0; c < columns;) {
      if (!differs[static_cast<std::size_t>(c)]) {
        ++c;
        continue;
      }
      const int from = c;
      while (c < columns && differs[static_cast<std::size_t>(c)]) ++c;
      const int left = (first + from) * tile;
      rects.emplace_back(left, top, std::min(a.width(), (first + c) * tile) - left, rows);
    }
  }
  QRegion region;
  // setRects takes the rectangles as they are, so they must come sorted by row and then column,
  // without overlap and with one height per band. The loops above produce them that way, and
  // joining the runs keeps neighbours from touching.
  region.setRects(rects.data(), static_cast<int>(rects.size()));
  return region;
}

TileColours UniformTiles(const QImage& picture, int tile) {
  TileColours tiles;
  if (picture.depth() != 32 || tile <= 0) return tiles;
  tiles.tile = tile;
  // Rounds up so that a partial tile at the edge counts: width 100 with tiles of 16 gives 7
  // columns.
  tiles.columns = (picture.width() + tile - 1) / tile;
  const int rows = (picture.height() + tile - 1) / tile;
  tiles.colour.assign(static_cast<std::size_t>(tiles.columns) * static_cast<std::size_t>(rows), 0u);
  for (int ty = 0; ty < rows; ++ty) {
    const int top = ty * tile;
    const int bottom = std::min(picture.height(), top + tile);
    for (int tx = 0; tx < tiles.columns; ++tx) {
      const int left = tx * tile;
      const int right = std::min(picture.width(), left + tile);
      const quint32 colour = reinterpret_cast<const quint32*>(picture.constScanLine(top))[left];
      bool one = true;
      for (int y = top; y < bottom && one; ++y) {
        const auto* row = reinterpret_cast<const quint32*>(picture.constScanLine(y));
        one = std::all_of(row + left, row + right, [colour](quint32 p) { return p == colour; });
      }
      // Tiles of mixed colours keep 0, which PutRows takes as "copy". A tile filled with pixel
      // value 0 is copied too, with the same result.
      if (one) tiles.colour[static_cast<std::size_t>(ty * tiles.columns + tx)] = colour;
    }
  }
  return tiles;
}

void PutPicture(QPainter& painter, const QImage& picture, const TileColours* uniform, const QRegion& region) {
  const double ratio = picture.devicePixelRatio();
  QPoint origin;
  QImage* target = PlainTarget(painter, picture, &origin);
  if (!target) {
    for (const QRect& r : region) {
      // The target is in logical units but the source in picture pixels, hence the scaling by the
      // ratio.
      painter.drawImage(QRectF(r), picture, QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio));
    }
    return;
  }
  // Only inside the paint's clip: the part of the widget that is to be painted and not covered.
  QRegion clip = painter.paintEngine()->systemClip();
  // An empty system clip means that none is set, not that nothing may be painted.
  if (clip.isEmpty()) clip = target->rect();
  // The painter's clip is in logical coordinates and must be mapped to device pixels before it can
  // be intersected.
  if (painter.hasClipping()) clip &= painter.deviceTransform().map(painter.clipRegion());
  // The region goes from logical to picture pixels, then to its place on the target. Cutting it to
  // both the picture and the target keeps PutRows, which checks no bounds, inside both images.
  const QRegion device = DeviceCover(region, ratio).translated(origin) &
                         QRegion(picture.rect().translated(origin)) & clip & QRegion(target->rect());
  // Clipping may have moved a rectangle's corner, so its place in the picture is worked out again
  // from the origin.
  for (const QRect& to : device) PutRows(*target, picture, uniform, to, to.topLeft() - origin);
#if defined(__SSE2__)
  _mm_sfence();  // the streamed rows are in memory before the surface is flushed
#endif
}

QRect LogicalCover(const QRect& device, double ratio) {
  if (device.isEmpty()) return {};
  // Rounds outwards like DeviceCover, the other way round: device columns 3 to 5 at ratio 2 span
  // 1.5 to 3 and give left 1, width 2.
  const int left = static_cast<int>(std::floor(device.left() / ratio));
  const int top = static_cast<int>(std::floor(device.top() / ratio));
  const int right = static_cast<int>(std::ceil((device.right() + 1) / ratio));
  const int bottom = static_cast<int>(std::ceil((device.bottom() + 1) / ratio));
  return QRect(left, top, right - left, bottom - top);
}

QRegion LogicalCover(const QRegion& device, double ratio) {
  if (ratio == 1.0) return device;
  QRegion logical;
  // Rectangles rounded outwards can overlap; adding them to a region merges the shared parts.
  for (const QRect& r : device) logical += LogicalCover(r, ratio);
  return logical;
}

}  // namespace numbario
