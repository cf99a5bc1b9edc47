// Writes the version box picture to a PNG file, for the browser page.
//   render_version OUTPUT.png
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "app/version_picture.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // Indexed colours keep the file small enough to sit inside the page.
  const QImage picture = numbario::VersionPicture().convertToFormat(QImage::Format_Indexed8);
  if (!picture.save(QString::fromLocal8Bit(argv[1]), "PNG", 9)) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
