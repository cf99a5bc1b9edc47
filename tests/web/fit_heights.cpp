// Prints the desktop's fitted heights of every card text on the given surfaces (WxH), as JSON:
// {"face": "...", "surfaces": [[w, h]...], "fits": [["text", [wide(s1), fit(s1)], ...], ...]}, where
// wide is the width rule's height and fit the height drawn, with the ink inside the surface.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "draw/fit_text.h"
#include "draw/japanese_font.h"
#include "draw/qpainter_canvas.h"
#include "support/all_card_texts.h"

namespace {

// Computes the fitted font height of each card text at each requested width and writes the table
// as one JSON object. JsonString quotes the texts, main takes the widths from the command line,
// and the whole output is built in memory and written once at the end.
std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    // Only quotes and backslashes get an escape; the bytes of UTF-8 characters pass through
    // unchanged.
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  struct Surface {
    int w, h;
  };
  std::vector<Surface> surfaces;
  for (int i = 1; i < argc; ++i) {
    int w = 0, h = 0;
    if (std::sscanf(argv[i], "%dx%d", &w, &h) != 2) {
      std::fprintf(stderr, "not a surface WxH: %s\n", argv[i]);
      return 2;
    }
    surfaces.push_back({w, h});
  }
  if (surfaces.empty()) surfaces = {{775, 484}, {1920, 1080}, {3840, 2160}};

  QImage surface(8, 8, QImage::Format_RGB32);
  QPainter painter(&surface);
  numbario::CellFonts fonts(numbario::JapaneseGothicFamily());
  numbario::QPainterCanvas canvas(painter, fonts);

  std::string out = "{\"face\": " + JsonString(fonts.family().toStdString()) + ", \"surfaces\": [";
  for (std::size_t i = 0; i < surfaces.size(); ++i) {
    out += (i ? ", [" : "[") + std::to_string(surfaces[i].w) + ", " + std::to_string(surfaces[i].h) + "]";
  }
  out += "], \"fits\": [";
  bool first = true;
  for (const std::string& text : numbario::AllCardTexts()) {
    out += first ? "\n[" : ",\n[";
    first = false;
    out += JsonString(text);
    for (const Surface& at : surfaces) {
      out += ", [" + std::to_string(numbario::WidthFitHeight(canvas, at.w, text)) + ", " +
             std::to_string(numbario::FitTextHeight(canvas, at.w, at.h, text)) + "]";
    }
    out += "]";
  }
  out += "]}\n";
  std::fwrite(out.data(), 1, out.size(), stdout);
  return 0;
}
