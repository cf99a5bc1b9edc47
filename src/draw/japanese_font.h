// The Japanese proportional Gothic face of the program, and fonts sized by their cell height.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <cstdint>
#include <map>
#include <utility>

#include "draw/fit_text.h"

namespace numbario {

// The first installed of the program's faces: the Windows proportional Gothic, IPAPGothic
// (metric-compatible with it), Noto Sans CJK JP, else any face that writes Japanese.
QString JapaneseGothicFamily();

// Fonts of one face by the height of their character cell (ascent plus descent, in pixels).
// The toolkit renders whole pixel sizes only, so a cell height between two of them is reached by
// drawing the nearest whole size scaled: every cell height is then exactly the height drawn.
// Looking a height up the second time costs a map lookup, no font matching.
class CellFonts {
 public:
  explicit CellFonts(QString family);

  const QString& family() const { return family_; }
  struct Sized {
    QFont font;             // the face at a whole pixel size near the cell height
    QFontMetricsF metrics;  // of `font`, unscaled
    double scale = 1.0;     // `font` is drawn scaled by this
    // The baseline's distance below the top of the cell, scaled.
    double ascent() const { return metrics.ascent() * scale; }
    // Ascent plus descent, scaled: the cell height drawn.
    double cell() const { return (metrics.ascent() + metrics.descent()) * scale; }
    // The scaled width of a text, rounded to whole pixels.
    std::int32_t width(const QString& text) const;
  };
  // The font whose ascent plus descent, scaled, is `cellHeight` pixels; 0 or less is the default size.
  const Sized& sized(int cellHeight, bool bold);
  // The whole-size font drawn for `cellHeight` (unscaled).
  const QFont& font(int cellHeight, bool bold) { return sized(cellHeight, bold).font; }

  // Fitted text heights on this face.
  TextFitCache& fitCache() { return fitCache_; }

  // Sizes kept at most; past that the store starts afresh, so resizing cannot grow it for ever.
  static constexpr std::size_t kCapacity = 1024;

 private:
  QString family_;
  double cellPerPixel_ = 1.0;  // (ascent + descent) / pixel size of the face
  std::map<std::pair<int, bool>, Sized> fonts_;
  TextFitCache fitCache_;
};

// A widget font in the program's face whose character height (the em, internal leading excluded)
// is `characterHeight` pixels.
QFont JapaneseUiFont(int characterHeight);

}  // namespace numbario
