// A fitted text's ink stays inside the surface with the margin on every surface, in the real face
// and by its pixels; where the width rule's height already fitted, it is kept.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "draw/fit_text.h"
#include "draw/japanese_font.h"
#include "draw/qpainter_canvas.h"
#include "support/all_card_texts.h"
#include "support/counting_canvas.h"
#include "support/recording_canvas.h"

namespace numbario {
namespace {

using testing::Op;
using testing::RecordingCanvas;

struct Surface {
  const char* name;  // what kind of screen it stands for
  std::int32_t w, h;
};

const Surface kSurfaces[] = {
    {"design size", 775, 484},        {"laptop browser window", 1280, 657},
    {"small laptop browser", 1366, 625}, {"full HD full screen", 1920, 1080},
    {"21:9 screen", 2560, 1080},      {"portrait iPad", 768, 1024},
    {"smallest surface", 100, 60},     {"8K screen", 7680, 4320},
};

bool Inside(const InkBox& ink, std::int32_t w, std::int32_t h) {
  return 100 * ink.left >= kInkMarginPercent * w && 100 * (w - ink.right) >= kInkMarginPercent * w &&
         100 * ink.top >= kInkMarginPercent * h && 100 * (h - ink.bottom) >= kInkMarginPercent * h;
}

std::string Show(const InkBox& b) {
  return "(" + std::to_string(b.left) + ", " + std::to_string(b.top) + ")-(" + std::to_string(b.right) + ", " +
         std::to_string(b.bottom) + ")";
}

// The real face on a scratch image, through a recording canvas that asks it for widths and ink.
class RealFace {
 public:
  RealFace() : image_(8, 8, QImage::Format_RGB32), painter_(&image_), fonts_(JapaneseGothicFamily()), real_(painter_, fonts_) {}
  QPainterCanvas& canvas() { return real_; }
  CellFonts& fonts() { return fonts_; }
  RecordingCanvas Recording() {
    return RecordingCanvas(
        [this](std::string_view t, std::int32_t h, bool bold) {
          real_.SetFontBold(bold);
          real_.SetFontHeight(h);
          return real_.TextWidth(t);
        },
        [this](std::string_view t, std::int32_t h, bool bold) {
          real_.SetFontBold(bold);
          real_.SetFontHeight(h);
          return real_.TextInk(t);
        });
  }

 private:
  QImage image_;
  QPainter painter_;
  CellFonts fonts_;
  QPainterCanvas real_;
};

// Every text of every face on every surface: the ink DrawFitText writes lies inside with the margin;
// where the width rule's height already had it inside, that height is drawn; elsewhere a height
// below it at which the ink fits and the next one up does not.
TEST(FitTextBound, EveryCardTextIsWholeOnEverySurface) {
  RealFace face;
  const auto byFace = CardTextsByFace();
  for (const Surface& at : kSurfaces) {
    int steppedDown = 0;
    std::vector<std::string> wrong;  // what went wrong on this surface
    for (const auto& [faceName, texts] : byFace) {
      for (const std::string& text : texts) {
        RecordingCanvas c = face.Recording();
        DrawFitText(c, at.w, at.h, 0, text);
        const Op drawn = c.OfKind(Op::Text).at(0);
        const std::string what = faceName + " '" + text + "' at height " + std::to_string(drawn.fontHeight);
        if (!Inside(drawn.ink, at.w, at.h)) wrong.push_back(what + ": ink " + Show(drawn.ink));
        QPainterCanvas& real = face.canvas();
        const std::int32_t wide = WidthFitHeight(real, at.w, text);
        if (InkFits(real, at.w, at.h, wide, text)) {
          if (drawn.fontHeight != wide) wrong.push_back(what + ": fitted at " + std::to_string(wide) + ", yet changed");
        } else {
          ++steppedDown;
          if (drawn.fontHeight >= wide) wrong.push_back(what + ": not below the width rule's " + std::to_string(wide));
          if (InkFits(real, at.w, at.h, drawn.fontHeight + 1, text)) wrong.push_back(what + ": a height above fits too");
        }
      }
    }
    EXPECT_TRUE(wrong.empty()) << at.name << " " << at.w << "x" << at.h << ": " << wrong.size() << " wrong, first "
                               << (wrong.empty() ? "" : wrong.front());
    std::printf("%s %dx%d: %d texts stepped down from the width rule's height\n", at.name, at.w, at.h, steppedDown);
  }
}

// Scripted inks, each past one edge at the width rule's height: the height found is the one the
// margin allows exactly (half the height per cell wide, so the width rule ends at 667 on 1000 wide).
TEST(FitTextBound, StepsDownToTheHeightTheMarginAllows) {
  struct Row {
    const char* name;
    std::int32_t w, h;
    RecordingCanvas::Ink ink;
    std::int32_t want;
  };
  const Row rows[] = {
      // y = 150 - h / 2 must be 3 or more and y + h at most 297.
      {"the whole cell is ink, too tall for a wide surface", 1000, 300,
       [](std::string_view, std::int32_t h, bool) { return InkBox{h / 4, 0, h, h}; }, 294},
      // x = 500 - (3 h / 2) / 2 must be 10 or more, and the ink's right edge at most 990.
      {"ink as wide as the advance, on a square surface", 1000, 1000,
       [](std::string_view t, std::int32_t h, bool) { return InkBox{0, h / 4, HalfWidthCells(t) * h / 2, h / 2}; }, 653},
      {"ink within the cell: the width rule's height stays", 1000, 1000,
       [](std::string_view, std::int32_t h, bool) { return InkBox{h / 4, h / 4, h, h / 2}; }, 667},
  };
  for (const Row& row : rows) {
    RecordingCanvas c(nullptr, row.ink);
    DrawFitText(c, row.w, row.h, 0, "8+5");
    EXPECT_EQ(c.OfKind(Op::Text).at(0).fontHeight, row.want) << row.name;
  }
}

// Fits are kept per width and height: the same text on a lower surface of the same width is fitted
// anew, not taken from the taller one.
TEST(FitTextBound, TheFitCacheTellsSurfacesOfOneWidthApart) {
  RealFace face;
  QImage img(1920, 1080, QImage::Format_RGB32);
  QPainter p(&img);
  QPainterCanvas cached(p, face.fonts());
  ASSERT_NE(cached.FitCache(), nullptr);
  for (const std::int32_t h : {1080, 400, 1080, 200}) {
    DrawFitText(cached, 1920, h, clWhite, "8+5");
    EXPECT_EQ(cached.FontHeight(), FitTextHeight(face.canvas(), 1920, h, "8+5")) << "1920x" << h;
  }
}

// The bounding box of the pixels that are not the background.
InkBox PaintedBox(const QImage& img, QRgb background) {
  InkBox box{img.width(), img.height(), 0, 0};
  for (int y = 0; y < img.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      if (row[x] == background) continue;
      box.left = std::min(box.left, x);
      box.right = std::max(box.right, x + 1);
      box.top = std::min(box.top, y);
      box.bottom = std::max(box.bottom, y + 1);
    }
  }
  return box;
}

// Of each face, the text whose ink the width rule would put farthest past the margin (or nearest
// to it): drawn for real, its pixels lie inside the margin and inside the ink box the canvas gives.
TEST(FitTextBound, TheWidestTextOfEachFaceByItsPixels) {
  RealFace face;
  QPainterCanvas& real = face.canvas();
  for (const Surface& at : kSurfaces) {
    for (const auto& [faceName, texts] : CardTextsByFace()) {
      std::string widest;
      double most = -1e9;
      for (const std::string& text : texts) {
        WidthFitHeight(real, at.w, text);  // leaves the font at the width rule's height
        const InkBox ink = real.TextInk(text);
        const double reach = std::max((ink.right - ink.left) / (0.98 * at.w), (ink.bottom - ink.top) / (0.98 * at.h));
        if (reach > most) {
          most = reach;
          widest = text;
        }
      }
      QImage img(at.w, at.h, QImage::Format_RGB32);
      img.fill(Qt::black);
      {
        QPainter p(&img);
        QPainterCanvas c(p, face.fonts());
        DrawFitText(c, at.w, at.h, clWhite, widest);
      }
      const std::string where = std::string(at.name) + ", " + faceName + " '" + widest + "'";
      const InkBox painted = PaintedBox(img, qRgb(0, 0, 0));
      ASSERT_FALSE(painted.empty()) << where;
      EXPECT_TRUE(Inside(painted, at.w, at.h)) << where << ": pixels " << Show(painted);
      RecordingCanvas c = face.Recording();
      DrawFitText(c, at.w, at.h, 0, widest);
      const InkBox said = c.OfKind(Op::Text).at(0).ink;
      EXPECT_TRUE(said.left <= painted.left && said.top <= painted.top && said.right >= painted.right &&
                  said.bottom >= painted.bottom)
          << where << ": pixels " << Show(painted) << " outside the ink box " << Show(said);
      // The box is tight: a pixel or two of antialiasing at most.
      EXPECT_LE(painted.left - said.left + said.right - painted.right, 4) << where;
      EXPECT_LE(painted.top - said.top + said.bottom - painted.bottom, 4) << where;
    }
  }
}

}  // namespace
}  // namespace numbario

namespace numbario {
namespace {

// The height bound costs few measurements beyond the width rule's (each width or ink box is one).
TEST(FitTextBound, TheSearchMeasuresLittle) {
  RealFace face;
  CountingCanvas c(face.canvas());
  const std::set<std::string> texts = AllCardTexts();
  long fits = 0, measured = 0, worst = 0;
  for (const Surface& at : kSurfaces) {
    for (const std::string& text : texts) {
      c.measurements = 0;
      FitTextHeight(c, at.w, at.h, text);
      worst = std::max(worst, c.measurements);
      measured += c.measurements;
      ++fits;
    }
  }
  std::printf("measurements per fit: %.2f on average, %ld at most\n", static_cast<double>(measured) / static_cast<double>(fits), worst);
  EXPECT_LE(worst, 14);
  EXPECT_LE(static_cast<double>(measured) / static_cast<double>(fits), 7.0);
}

}  // namespace
}  // namespace numbario
