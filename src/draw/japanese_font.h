// The Japanese proportional Gothic face of the program, and fonts sized by their cell height.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <map>
#include <utility>

#include "draw/fit_text.h"

namespace numbario {

// The first installed of the program's faces: the Windows proportional Gothic, IPAPGothic
// (metric-compatible with it), Noto Sans CJK JP, else any face that writes Japanese.
QString JapaneseGothicFamily();

// Fonts of one face by the height of their character cell (ascent plus descent, in pixels).
// Looking a height up the second time costs a map lookup, no font matching.
class CellFonts {
 public:
  explicit CellFonts(QString family);

  const QString& family() const { return family_; }
  struct Sized {
    QFont font;
    QFontMetrics metrics;
  };
  // The font whose ascent plus descent is `cellHeight` pixels (as near as the face allows).
  const Sized& sized(int cellHeight, bool bold);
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

// A widget font of the given cell height in the program's face.
QFont JapaneseUiFont(int cellHeight);

}  // namespace numbario
