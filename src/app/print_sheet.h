// Printing the running deck's worksheet and answer key with Qt's print support.
#pragma once

#include <QDate>
#include <QPrinter>
#include <string>

#include "draw/worksheet.h"
#include "drills/drill_state.h"

namespace numbario {

// Every page of the worksheet on `printer`, A4 portrait, at the printer's resolution.
void PrintWorksheet(QPrinter& printer, const DrillState& s, const SheetHeader& header);

// The day as the sheet's header writes it: "2026年12月17日".
std::string SheetDate(const QDate& day);

}  // namespace numbario
