// Choosing the Japanese face and sizing fonts by cell height.
#include "draw/japanese_font.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QList>
#include <QStringList>
#include <QFontMetrics>
#include <cmath>

namespace numbario {

// Picks one Japanese family and turns cell heights into fonts of it. The family is chosen on the
// first call and kept while the program runs, so a font installed later is not noticed. CellFonts
// measures the face once, then sized() uses that ratio to find a whole pixel size and a scale for
// the remainder, storing both per height and weight.
QString JapaneseGothicFamily() {
  static const QString chosen = [] {
    const QString preferred[] = {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
                                 QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")};
    // Asking for one family is much cheaper than listing them all, so the list is the last resort.
    for (const QString& name : preferred) {
      QFont probe(name);
      probe.setStyleStrategy(QFont::NoFontMerging);
      // Qt substitutes another face for a missing one, so only a matching resolved name proves the
      // family is there.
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

namespace {

// Card text is drawn scaled, and hinting at one size does not fit another: outlines as designed.
QFont CardFont(const QString& family, bool bold, int pixelSize) {
  QFont f(family);
  f.setBold(bold);
  f.setStyleStrategy(QFont::PreferAntialias);
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setPixelSize(pixelSize);
  return f;
}

}  // namespace

CellFonts::CellFonts(QString family) : family_(std::move(family)) {
  // Measuring at 1000 pixels keeps rounding in the metrics small against the ratio.
  const QFontMetricsF fm(CardFont(family_, false, 1000));
  const double cell = fm.ascent() + fm.descent();
  if (cell > 0) cellPerPixel_ = cell / 1000.0;
}

std::int32_t CellFonts::Sized::width(const QString& text) const {
  return static_cast<std::int32_t>(std::lround(metrics.horizontalAdvance(text) * scale));
}

const CellFonts::Sized& CellFonts::sized(int cellHeight, bool bold) {
  const auto key = std::make_pair(cellHeight, bold);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  // Clearing ends the life of every Sized handed out before, so a returned reference must not be
  // held across another call.
  if (fonts_.size() >= kCapacity) fonts_.clear();
  if (cellHeight <= 0) {
    const QFont f = CardFont(family_, bold, 15);
    return fonts_.emplace(key, Sized{f, QFontMetricsF(f), 1.0}).first->second;
  }
  // With a ratio of 1.17, a cell of 100 gives 85 pixels, naturally about 99.45 high, so the scale
  // is about 1.0055. The floor of 1 matters for tiny cells, as Qt takes no pixel size of 0.
  const int px = std::max(1, static_cast<int>(std::lround(cellHeight / cellPerPixel_)));
  const QFont f = CardFont(family_, bold, px);
  const QFontMetricsF fm(f);
  const double natural = fm.ascent() + fm.descent();
  const double scale = natural > 0 ? cellHeight / natural : 1.0;
  return fonts_.emplace(key, Sized{f, fm, scale}).first->second;
}

// Sized by the em directly, without the cell ratio or the scale.
QFont JapaneseUiFont(int characterHeight) {
  QFont f(JapaneseGothicFamily());
  f.setPixelSize(characterHeight);
  return f;
}

}  // namespace numbario
