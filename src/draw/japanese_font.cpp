// Choosing the Japanese face and sizing fonts by cell height.
#include "draw/japanese_font.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QList>
#include <QStringList>
#include <QFontMetrics>
#include <cmath>

namespace numbario {

QString JapaneseGothicFamily() {
  static const QString chosen = [] {
    const QString preferred[] = {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
                                 QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")};
    // Asking for one family is much cheaper than listing them all, so the list is the last resort.
    for (const QString& name : preferred) {
      QFont probe(name);
      probe.setStyleStrategy(QFont::NoFontMerging);
      if (QFontInfo(probe).family().compare(name, Qt::CaseInsensitive) == 0) return name;
    }
    const QStringList families = QFontDatabase::families(QFontDatabase::Japanese);
    for (const QString& name : preferred) {
      if (families.contains(name, Qt::CaseInsensitive)) return name;
    }
    return families.isEmpty() ? QStringLiteral("IPAPGothic") : families.first();
  }();
  return chosen;
}

CellFonts::CellFonts(QString family) : family_(std::move(family)) {
  QFont probe(family_);
  probe.setPixelSize(1000);
  const QFontMetricsF fm(probe);
  const double cell = fm.ascent() + fm.descent();
  if (cell > 0) cellPerPixel_ = cell / 1000.0;
}

const CellFonts::Sized& CellFonts::sized(int cellHeight, bool bold) {
  const auto key = std::make_pair(cellHeight, bold);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  if (fonts_.size() >= kCapacity) fonts_.clear();
  QFont f(family_);
  f.setBold(bold);
  f.setStyleStrategy(QFont::PreferAntialias);
  if (cellHeight > 0) {
    int px = std::max(1, static_cast<int>(std::lround(cellHeight / cellPerPixel_)));
    // Nudge to the pixel size whose rounded ascent plus descent is the wanted cell height.
    for (int tries = 0; tries < 4; ++tries) {
      f.setPixelSize(px);
      const QFontMetrics fm(f);
      const int cell = fm.ascent() + fm.descent();
      if (cell == cellHeight) break;
      const int next = cell < cellHeight ? px + 1 : px - 1;
      if (next < 1) break;
      px = next;
    }
    f.setPixelSize(px);
  } else {
    f.setPixelSize(15);
  }
  return fonts_.emplace(key, Sized{f, QFontMetrics(f)}).first->second;
}

QFont JapaneseUiFont(int cellHeight) {
  static CellFonts fonts(JapaneseGothicFamily());
  return fonts.font(cellHeight, false);
}

}  // namespace numbario
