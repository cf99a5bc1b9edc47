// The solo screen: the card large and the way to answer, built from the module's description of its
// buttons; every press and every frame's time go to the WebApp, which says what the screen shows.
// `cover(up)` makes what lies behind the screen inert while it shows.
function soloScreen(app, description, showError, leave, cover) {
  const root = newElement('section', 'solo');
  root.id = 'solo';
  root.hidden = true;
  root.setAttribute('aria-label', description.label);
  // Every key is the screen's: a screen reader passes digits, Enter and Backspace on, even on a key.
  root.setAttribute('role', 'application');
  const canvas = newElement('canvas');
  canvas.id = 'soloCard';
  canvas.setAttribute('role', 'img');
  canvas.tabIndex = -1;  // holds the focus, so Enter answers rather than clicking a focused key
  const side = newElement('div', 'soloSide');
  const fields = newElement('div', 'soloFields');
  const mark = newElement('div', 'soloMark');
  mark.setAttribute('aria-hidden', 'true');
  const time = newElement('div', 'soloTime');
  const words = newElement('p', 'unseen');
  words.setAttribute('aria-live', 'assertive');
  words.setAttribute('aria-atomic', 'true');
  const end = newElement('div', 'soloEnd');
  const panels = new Map();  // screen name -> its buttons' element
  for (const b of description.buttons) {
    if (!panels.has(b.screen)) {
      const panel = newElement('div', `soloKeys soloKeys${b.screen}`);
      panel.dataset.screen = b.screen;
      panels.set(b.screen, panel);
    }
    const button = newElement('button', 'soloKey', b.caption);
    button.type = 'button';
    button.dataset.name = b.name;
    button.setAttribute('aria-label', b.speech);
    // A tap or a click leaves the focus on the card (press), without moving it to the button first.
    button.addEventListener('mousedown', (e) => e.preventDefault());
    button.addEventListener('click', () => press(b.name));
    panels.get(b.screen).append(button);
  }
  panels.get('Pad').style.setProperty('--columns', description.columns);
  const cardBox = newElement('div', 'soloCardBox');
  cardBox.append(canvas, mark);
  side.append(time, fields, ...panels.values());
  root.append(cardBox, side, end, words);
  document.body.append(root);
  canvas.addEventListener('click', () => {
    if (view && view.screen === 'Wrong') press('Enter');
  });

  let view = null;
  let shown = '';
  let fieldBoxes = [];
  // Sets a property only when it changes, so that a press restyles and lays out only what it changed.
  const put = (el, name, value) => {
    if (el[name] !== value) el[name] = value;
  };
  function paint() {
    if (!view || view.screen === 'End') return;
    const r = canvas.getBoundingClientRect();
    const ratio = window.devicePixelRatio || 1;
    app.soloPaint(canvas.id, Math.round(r.width * ratio), Math.round(r.height * ratio));
  }
  function showFields() {
    if (fieldBoxes.length !== view.fields.length) {
      fieldBoxes = view.fields.map((_, i) => {
        const field = newElement('span', 'soloField');
        if (view.fields.length > 1) field.dataset.unit = description.partLabels[i];
        return field;
      });
      fields.replaceChildren(...fieldBoxes);
    }
    view.fields.forEach((text, i) => {
      put(fieldBoxes[i], 'textContent', text);
      fieldBoxes[i].classList.toggle('active', i === view.active);
    });
  }
  function showEnd() {
    const parts = [view.timeUp, view.score, view.time].filter(Boolean).map((t) => newElement('p', 'soloLine', t));
    const tiles = newElement('div', 'soloTiles');
    const code = newElement('p', 'soloCode');
    if (view.missedCode) {
      code.append(newElement('span', 'soloCodeLabel', description.missedCodeLabel), newElement('span', 'soloCodeText', view.missedCode));
    } else {
      code.textContent = view.noneMissed;
    }
    end.replaceChildren(...parts, tiles, code);
    view.missed.forEach((card) => {
      const tile = newElement('canvas', 'soloTile');
      tile.id = `soloTile${card}`;
      tile.setAttribute('aria-hidden', 'true');
      tiles.append(tile);
    });
    for (const tile of tiles.children) {
      // The face fills the tile's content box, at the screen's own pixels.
      const r = tile.getBoundingClientRect();
      const ratio = window.devicePixelRatio || 1;
      const w = r.width - 2 * tile.clientLeft;
      const h = r.height - 2 * tile.clientTop;
      app.drawTile(tile.id, Number(tile.id.slice(8)), Math.round(w * ratio), Math.round(h * ratio));
    }
    panels.get('End').querySelector('[data-name="AgainMissed"]').hidden = !view.missedCode;
  }
  function render(json) {
    if (json === shown) return;
    const before = view;
    shown = json;
    view = JSON.parse(json);
    const ended = view.screen === 'End';
    if (!before || before.screen !== view.screen) {
      root.dataset.screen = view.screen;
      for (const [name, panel] of panels) panel.hidden = name !== view.screen;
      cardBox.hidden = ended;
      fields.hidden = view.screen !== 'Pad';
      end.hidden = !ended;
    }
    if (!before || before.mark !== view.mark) {
      mark.textContent = view.mark;
      mark.dataset.mark = view.mark;
    }
    put(time, 'textContent', ended ? '' : view.time);
    showFields();
    if (ended && (!before || before.screen !== 'End')) showEnd();
    // The card is drawn again only when its face changes: ○, a digit or the time leave it as it is.
    if (!before || before.card !== view.card || before.face !== view.face) paint();
    if (!before || before.words !== view.words) {
      canvas.setAttribute('aria-label', view.words);
      words.textContent = view.words;
    }
  }
  function press(name) {
    render(app.soloPress(name, performance.now()));
    if (root.dataset.screen === 'End') root.querySelector('.soloKeysEnd button:not([hidden])').focus();
    else if (root.contains(document.activeElement) && document.activeElement !== canvas) canvas.focus({ preventScroll: true });
  }
  // Each frame hands the WebApp the time: the limit, ○'s moment, the clock shown.
  let frame = 0;
  const tick = (now) => {
    render(app.soloTick(now));
    frame = requestAnimationFrame(tick);
  };
  new ResizeObserver(paint).observe(canvas);

  const keys = (e) => {
    if (root.hidden || document.querySelector('dialog[open]') || e.ctrlKey || e.altKey || e.metaKey) return;
    if (e.key === 'Escape') {
      e.preventDefault();
      stop();
      return;
    }
    const key = { '○': 'o', '×': 'x' }[e.key] || e.key;
    const panel = panels.get(view.screen);
    if (!panel.querySelector(`[data-name="${CSS.escape(key)}"]`)) return;
    e.stopPropagation();
    // Enter on a key reached by Tab clicks it, which a default prevented would not.
    if (e.key === 'Enter' && e.target instanceof HTMLButtonElement && root.contains(e.target)) return;
    e.preventDefault();
    press(key);
  };
  document.addEventListener('keydown', keys, true);

  function stop() {
    cancelAnimationFrame(frame);
    root.hidden = true;
    document.body.classList.remove('soloing');
    app.stopSolo();
    view = null;
    shown = '';
    cover(false);
    leave();
  }

  // Starts the solo deck a code names; a code that names none is refused in the error box.
  async function start(code, mode, limit, showTime) {
    const result = app.startSolo(code, mode, limit, showTime, performance.now());
    if (!result.ok) {
      await showError(result.message);
      return false;
    }
    view = null;
    shown = '';
    root.hidden = false;
    cover(true);
    document.body.classList.add('soloing');
    cancelAnimationFrame(frame);
    render(app.soloView(performance.now()));
    canvas.focus({ preventScroll: true });
    frame = requestAnimationFrame(tick);
    return true;
  }
  return { start, stop, isOpen: () => !root.hidden, press };
}
