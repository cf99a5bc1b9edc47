// Full screen for the whole page, by F11 or the menu bar's control.
function fullScreenControl(button, afterToggle) {
  const root = document.documentElement;
  const current = () => document.fullscreenElement || document.webkitFullscreenElement || null;
  if (!(document.fullscreenEnabled || document.webkitFullscreenEnabled)) button.hidden = true;

  function toggle() {
    if (current()) {
      (document.exitFullscreen || document.webkitExitFullscreen).call(document);
      return;
    }
    const request = root.requestFullscreen || root.webkitRequestFullscreen;
    if (!request) return;
    const done = request.call(root);
    // Where the browser allows it, Esc keeps stepping back in full screen (holding Esc leaves it).
    const lockEsc = () => navigator.keyboard && navigator.keyboard.lock && navigator.keyboard.lock(['Escape']).catch(() => {});
    if (done && done.then) done.then(lockEsc, () => {});
  }
  function changed() {
    const full = current() !== null;
    document.body.classList.toggle('full', full);
    if (!full && navigator.keyboard && navigator.keyboard.unlock) navigator.keyboard.unlock();
  }
  document.addEventListener('fullscreenchange', changed);
  document.addEventListener('webkitfullscreenchange', changed);
  button.addEventListener('pointerdown', (e) => e.preventDefault());  // keeps the focus on the card
  button.addEventListener('click', () => { toggle(); afterToggle(); });

  return { toggle };
}
