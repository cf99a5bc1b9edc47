// Printing the running deck's worksheet and answer key with Qt's print support.
#pragma once

#include <QDate>
#include <QPagedPaintDevice>
#include <string>

#include "draw/worksheet.h"
#include "drills/drill_state.h"

namespace numbario {

// Every page of the worksheet on a printer or a PDF, A4 portrait, at the device's resolution.
void PrintWorksheet(QPagedPaintDevice& device, const DrillState& s, const SheetHeader& header);

// The day as the sheet's header writes it: "2026年12月17日".
std::string SheetDate(const QDate& day);

}  // namespace numbario
