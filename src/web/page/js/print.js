// The running deck printed: its worksheet and answer key as print-only sheets, then the browser's
// print dialog. The screen does not change.

// The day as the sheet's header writes it: 2026年12月17日.
function sheetDate(day) {
  return `${day.getFullYear()}年${day.getMonth() + 1}月${day.getDate()}日`;
}

// Gives prepare(), which lays the running deck's sheets into the page's print-only part (or the one
// page that says to start a drill first), and print(), which lays them and prints. The browser's own
// print (Ctrl+P, its menu) lays them in too, as it begins.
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
  window.addEventListener('beforeprint', prepare);
  return {
    prepare,
    print() {
      if (!app.entryEnabled(true)) return;
      prepare();
      window.print();
    },
  };
}
