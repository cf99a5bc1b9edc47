// Where the browser engines differ, smoothed over in one place.

// WebKitGTK reports Shift+Tab as the key "Unidentified" (its keyboard sends a back-tab key), with
// Tab's key code.
function isTab(e) {
  return e.key === 'Tab' || (e.key === 'Unidentified' && e.keyCode === 9);
}

// A colour input's own picker, opened from a key on the button it lies over: showPicker() where the
// engine has it, else a click on the input (Safari on iPad has no showPicker()).
function openPicker(input) {
  if (typeof input.showPicker === 'function') {
    try {
      input.showPicker();
      return;
    } catch {
      // no user activation that the engine accepts for showPicker(): try the click
    }
  }
  input.click();
}
