// The worksheet through QPainter on a printer.
#include "app/print_sheet.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include "draw/japanese_font.h"
#include "draw/qpainter_canvas.h"

namespace numbario {

void PrintWorksheet(QPagedPaintDevice& device, const DrillState& s, const SheetHeader& header) {
  // The sheet keeps its own margins, at least 10 mm on A4 and Letter.
  if (auto* printer = dynamic_cast<QPrinter*>(&device)) printer->setFullPage(true);
  device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
  const int pages = WorksheetPageCount(s);
  if (pages == 0) return;
  QPainter painter(&device);
  painter.setRenderHint(QPainter::Antialiasing, true);
  // The sheet is drawn in tenths of a millimetre.
  const double perTenthMm = device.logicalDpiX() / 254.0;
  painter.scale(perTenthMm, perTenthMm);
  CellFonts fonts(JapaneseGothicFamily());
  for (int page = 0; page < pages; ++page) {
    if (page > 0) device.newPage();
    QPainterCanvas canvas(painter, fonts);
    DrawWorksheetPage(canvas, s, header, page);
  }
}

std::string SheetDate(const QDate& day) {
  return std::to_string(day.year()) + "年" + std::to_string(day.month()) + "月" + std::to_string(day.day()) + "日";
}

}  // namespace numbario
