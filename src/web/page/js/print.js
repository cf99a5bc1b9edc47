// The running deck printed: its worksheet and answer key as print-only sheets, then the browser's
// print dialog. The screen does not change.

// The day as the sheet's header writes it: 2026年12月17日.
function sheetDate(day) {
  return `${day.getFullYear()}年${day.getMonth() + 1}月${day.getDate()}日`;
}

// Gives prepare(), which lays the sheets into the page's print-only part, and print(), which lays them
// and prints.
function worksheetPrinter(app, sheets) {
  function prepare() {
    const parser = new DOMParser();
    sheets.replaceChildren(...app.worksheet(sheetDate(new Date())).map((svg) => {
      const sheet = document.createElement('div');
      sheet.className = 'sheet';
      sheet.append(document.importNode(parser.parseFromString(svg, 'image/svg+xml').documentElement, true));
      return sheet;
    }));
  }
  return {
    prepare,
    print() {
      if (!app.entryEnabled(true)) return;
      prepare();
      window.print();
    },
  };
}
