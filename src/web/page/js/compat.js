// Where the browser engines differ, smoothed over in one place.

// WebKitGTK reports Shift+Tab as the key "Unidentified" (its keyboard sends a back-tab key), with
// Tab's key code.
function isTab(e) {
  return e.key === 'Tab' || (e.key === 'Unidentified' && e.keyCode === 9);
}
