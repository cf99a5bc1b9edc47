// Prints the desktop's fitted height of every card text at the given widths, as JSON:
// {"widths": [w...], "fits": [["text", h(w1), h(w2), ...], ...]}.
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
  std::vector<int> widths;
  for (int i = 1; i < argc; ++i) widths.push_back(std::atoi(argv[i]));
  if (widths.empty()) widths = {775, 1920, 3840};

  // A few pixels are enough, since main asks for heights and draws nothing. The image is declared
  // before the painter so that it outlives it.
  QImage surface(8, 8, QImage::Format_RGB32);
  QPainter painter(&surface);
  numbario::CellFonts fonts(numbario::JapaneseGothicFamily());
  numbario::QPainterCanvas canvas(painter, fonts);

  std::string out = "{\"face\": " + JsonString(fonts.family().toStdString()) + ", \"widths\": [";
  for (std::size_t i = 0; i < widths.size(); ++i) out += (i ? ", " : "") + std::to_string(widths[i]);
  out += "], \"fits\": [";
  bool first = true;
  // The set yields the texts in sorted order, so the rows of two runs line up.
  for (const std::string& text : numbario::AllCardTexts()) {
    out += first ? "\n[" : ",\n[";
    first = false;
    out += JsonString(text);
    for (const int w : widths) out += ", " + std::to_string(numbario::FitTextHeight(canvas, w, text));
    out += "]";
  }
  out += "]}\n";
  std::fwrite(out.data(), 1, out.size(), stdout);
  return 0;
}
