// Where two pictures of one size differ, and putting a picture's changed part on a surface: what a
// swap from the face on the screen to a face drawn ahead repaints.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRegion>
#include <vector>

namespace numbario {

// The smallest rectangle holding every pixel where `a` and `b` differ, in device pixels; empty when
// they are equal. Both must be Format_RGB32 (or another 32-bit format) of one size.
QRect ChangedRect(const QImage& a, const QImage& b);

// The tiles of `tile` x `tile` device pixels, on a grid from the pictures' top left corner, where
// `a` and `b` differ (tiles at the right and bottom edges clipped to the pictures).
QRegion ChangedTiles(const QImage& a, const QImage& b, int tile);

// A picture's tiles on that grid, each the one colour all its pixels have, or 0 where they differ
// (a pixel of Format_RGB32 is opaque, so 0 is never one).
struct TileColours {
  int tile = 0;
  int columns = 0;
  std::vector<quint32> colour;  // row by row
};
TileColours UniformTiles(const QImage& picture, int tile);

// Puts the pixels of `picture` under `region` (logical pixels of the painter's surface, which the
// picture covers from its top left corner at its own pixel ratio) on the painter's surface. Where that
// surface is an image of the picture's format at the same ratio, inside the painter's clip: a tile of
// one colour (`uniform`, may be null) is filled, the rest copied row by row. Otherwise by drawImage.
void PutPicture(QPainter& painter, const QImage& picture, const TileColours* uniform, const QRegion& region);

// `device` (device pixels) as the logical rectangle or region covering it at pixel ratio `ratio`.
QRect LogicalCover(const QRect& device, double ratio);
QRegion LogicalCover(const QRegion& device, double ratio);

}  // namespace numbario
