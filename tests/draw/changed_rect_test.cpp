// Where two pictures differ, tile by tile, and putting a picture's changed part on a surface.
#include <gtest/gtest.h>

#include <QPainter>
#include <vector>

#include "draw/changed_rect.h"

namespace numbario {
namespace {

// Does not divide the 37 x 22 pictures below evenly: they have 5 columns and 3 rows of tiles, the
// last column 5 pixels wide and the last row 6 high.
constexpr int kTile = 8;

QImage Filled(int w, int h, QRgb colour, QImage::Format format = QImage::Format_RGB32) {
  QImage image(w, h, format);
  image.fill(colour);
  return image;
}

// Every differing pixel lies in the region, and every tile of the region holds one.
void ExpectTilesOfTheDifference(const QImage& a, const QImage& b, const QRegion& region) {
  // First half: no change may be missed. Taken alone, a region covering the whole picture would
  // pass, which is why the tiles are searched afterwards.
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, y) != b.pixel(x, y)) {
        EXPECT_TRUE(region.contains(QPoint(x, y))) << x << "," << y;
      }
    }
  }
  for (const QRect& r : region) {
    // A rectangle of the region may span several tiles, so it is walked in tile steps from its own
    // corner.
    for (int ty = r.top(); ty <= r.bottom(); ty += kTile) {
      for (int tx = r.left(); tx <= r.right(); tx += kTile) {
        // Clipped to the picture, since pixels outside it cannot be read: the tile at 32,16 of a
        // 37 x 22 picture becomes 5 x 6.
        const QRect tile = QRect(tx, ty, kTile, kTile) & a.rect();
        // The walk starts at the rectangle's corner, so a region that is off the tile grid shows
        // up here.
        EXPECT_EQ(tile.left() % kTile, 0);
        EXPECT_EQ(tile.top() % kTile, 0);
        bool differs = false;
        for (int y = tile.top(); y <= tile.bottom(); ++y) {
          for (int x = tile.left(); x <= tile.right(); ++x) differs = differs || a.pixel(x, y) != b.pixel(x, y);
        }
        EXPECT_TRUE(differs) << "tile " << tx << "," << ty << " holds no change";
      }
    }
  }
}

TEST(ChangedTiles, CoverExactlyTheTilesWherePicturesDiffer) {
  struct Row {
    const char* catches;
    std::vector<QPoint> changed;
  };
  const Row rows[] = {
      {"equal pictures have no region", {}},
      {"the first pixel (the top row and left column are searched)", {{0, 0}}},
      {"the last pixel, in a clipped tile at the corner", {{36, 21}}},
      {"the right edge's column, the bottom row", {{36, 3}, {5, 21}}},
      {"two tiles apart in a row are two rectangles, not one", {{1, 9}, {30, 9}}},
      {"a tile between changed rows but itself unchanged stays out", {{2, 1}, {20, 12}}},
  };
  const QImage before = Filled(37, 22, qRgb(0, 0, 0));
  for (const Row& row : rows) {
    // The copy shares its pixels with `before` until the first setPixel, which detaches it;
    // `before` stays black for every row.
    QImage after = before;
    for (const QPoint& p : row.changed) after.setPixel(p, qRgb(0, 255, 0));
    SCOPED_TRACE(row.catches);
    const QRegion region = ChangedTiles(before, after, kTile);
    // The row of equal pictures must give no region at all, and every other row must give one.
    EXPECT_EQ(region.isEmpty(), row.changed.empty());
    ExpectTilesOfTheDifference(before, after, region);
    EXPECT_EQ(ChangedTiles(after, before, kTile), region);  // the same both ways
  }
}

TEST(UniformTiles, NameTheColourOfTilesOfOneColourOnly) {
  // 20 x 10 makes three columns (8, 8 and 4 wide) and two rows (8 and 2 high). Colours are stored
  // row by row, so index 3 begins the bottom row and index 5 is the clipped corner.
  QImage picture = Filled(20, 10, qRgb(0, 0, 0));
  picture.setPixel(19, 9, qRgb(255, 0, 0));  // the clipped corner tile is mixed
  // The temporary painter ends with the statement, so the fill is finished before the picture is
  // read.
  QPainter(&picture).fillRect(QRect(8, 0, 8, 8), QColor(0, 0, 255));
  const TileColours tiles = UniformTiles(picture, kTile);
  ASSERT_EQ(tiles.columns, 3);
  ASSERT_EQ(tiles.colour.size(), 6u);
  EXPECT_EQ(tiles.colour[0], qRgb(0, 0, 0));
  EXPECT_EQ(tiles.colour[1], qRgb(0, 0, 255));
  // Zero marks a mixed tile. It cannot be confused with black, because qRgb sets the alpha to 255.
  EXPECT_EQ(tiles.colour[5], 0u);
  EXPECT_EQ(tiles.colour[3], qRgb(0, 0, 0));  // the bottom row's tiles are two rows high
}

// The picture's pixels under the region land on the surface, filled or copied, inside the clip only.
TEST(PutPicture, PutsThePictureUnderTheRegionAndNothingElse) {
  struct Row {
    const char* catches;
    QImage::Format surface;
    bool withTiles;
    QRect clip;  // empty: none
  };
  const Row rows[] = {
      {"a plain copy, tiles of one colour filled", QImage::Format_RGB32, true, {}},
      {"a plain copy without the tiles' colours", QImage::Format_RGB32, false, {}},
      {"the painter's clip is kept", QImage::Format_RGB32, true, QRect(0, 0, 30, 12)},
      {"another format is drawn by drawImage", QImage::Format_ARGB32_Premultiplied, true, {}},
  };
  // Every pixel its own colour, but two tiles of one colour each.
  QImage picture = Filled(40, 24, qRgb(0, 0, 0));
  for (int y = 0; y < 24; ++y) {
    // Red gives x and green gives y, at most 234 and 230, so no two pixels match and a copy
    // shifted by even one pixel is noticed.
    for (int x = 0; x < 40; ++x) picture.setPixel(x, y, qRgb(x * 6, y * 10, (x * y) & 255));
  }
  // Both plain tiles lie inside the region below, so the rows with tile colours have something to
  // fill.
  QPainter(&picture).fillRect(QRect(8, 0, 8, 8), QColor(0, 200, 0));
  QPainter(&picture).fillRect(QRect(32, 16, 8, 8), QColor(200, 0, 0));
  const TileColours tiles = UniformTiles(picture, kTile);
  // Two parts follow the tile grid; the third, 5 x 1 at 3,17, covers only a piece of one tile.
  const QRegion region = QRegion(0, 0, 16, 8) + QRegion(24, 8, 16, 16) + QRegion(3, 17, 5, 1);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.catches);
    QImage surface = Filled(40, 24, qRgb(9, 9, 9), row.surface);
    {
      // The painter's scope closes before the surface's pixels are compared.
      QPainter painter(&surface);
      if (!row.clip.isEmpty()) painter.setClipRect(row.clip);
      PutPicture(painter, picture, row.withTiles ? &tiles : nullptr, region);
    }
    // The clip of 30 x 12 keeps the first part whole, cuts the second to columns 24 to 29 and rows
    // 8 to 11, and drops the third.
    const QRegion put = row.clip.isEmpty() ? region : region & row.clip;
    for (int y = 0; y < 24; ++y) {
      for (int x = 0; x < 40; ++x) {
        // No pixel of the picture has red 9, so an untouched pixel can always be told from a
        // copied one.
        const QRgb want = put.contains(QPoint(x, y)) ? picture.pixel(x, y) : qRgb(9, 9, 9);
        ASSERT_EQ(surface.pixel(x, y), want) << x << "," << y;
      }
    }
  }
}

// At a pixel ratio of 2 the region is in logical pixels and each covers four of the picture's.
TEST(PutPicture, PutsTheDevicePixelsUnderALogicalRegionAtPixelRatio2) {
  QImage picture = Filled(40, 24, qRgb(0, 0, 0));
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 40; ++x) picture.setPixel(x, y, qRgb(x * 6, y * 10, (x * y) & 255));
  }
  picture.setDevicePixelRatio(2);
  // Tiles are counted in the picture's own pixels, so at this ratio each covers 4 x 4 logical
  // ones.
  const TileColours tiles = UniformTiles(picture, kTile);
  QImage surface = Filled(40, 24, qRgb(9, 9, 9));
  // The surface has the same ratio, so the painter on it works in logical pixels, 20 x 12 in all.
  surface.setDevicePixelRatio(2);
  // The first part becomes two whole tiles, 16 x 8 device pixels. The second starts at 26,10 in
  // device pixels, inside a tile.
  const QRegion logical = QRegion(0, 0, 8, 4) + QRegion(13, 5, 7, 7);
  {
    QPainter painter(&surface);
    PutPicture(painter, picture, &tiles, logical);
  }
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 40; ++x) {
      // Halving maps device pixels to logical ones: columns 26 and 27 both belong to logical
      // column 13.
      const QRgb want = logical.contains(QPoint(x / 2, y / 2)) ? picture.pixel(x, y) : qRgb(9, 9, 9);
      ASSERT_EQ(surface.pixel(x, y), want) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace numbario
