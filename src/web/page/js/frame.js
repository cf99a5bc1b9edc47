// The page's frame as index.html writes it: the ids of its elements that the scripts and the module
// find them by, and the error box's words when the page cannot start.
// The hosted site's offline.js begins with a copy of this file, so that it still speaks when the
// page's script is missing or of another build; both run on one page, hence var and function
// declarations only, which a second script may declare again.

var PAGE_IDS = Object.freeze({
  menubar: 'menubar',
  fullScreen: 'fullScreen',
  card: 'card',
  cardWords: 'cardWords',
  errorBox: 'errorBox',
  errorText: 'errorText',
  printSheets: 'printSheets',
  formParts: 'formParts',
});

// The element of index.html that PAGE_IDS names by `key`.
function pageElement(key) {
  const el = document.getElementById(PAGE_IDS[key]);
  if (!el) throw new Error(`index.html has no element #${PAGE_IDS[key]} (PAGE_IDS.${key})`);
  return el;
}

// The card's canvas seen now: #card stacks three, and the module shows the one holding the face
// (src/web/canvas_library.js); the others hold the faces drawn ahead.
function cardCanvas() {
  return pageElement('card').querySelector('canvas.shown');
}

// The error box over the page that cannot start, unless it already says why: `problem` names one of
// the texts index.html keeps on the box's text (data-mixed-builds: files of two builds; data-not-loaded:
// the module did not load or start), which the plea to reload follows. The texts live in index.html,
// the one file always of the build the browser asked for.
function showStartProblem(problem) {
  const box = pageElement('errorBox');
  if (box.open) return;
  const text = pageElement('errorText');
  text.textContent = text.dataset[problem] + text.dataset.ask;
  box.querySelector('button').addEventListener('click', () => box.close());
  box.showModal();
}
