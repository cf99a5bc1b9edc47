// The card: its canvases kept at the device pixels they cover, the faces drawn ahead when idle, what
// a mouse, a finger or a pen does on it, and its words for screen readers. `card` is the page's card
// element, which keeps the focus, the role and the name; the module draws on its stacked canvases
// through src/web/canvas_library.js and shows one of them (cardCanvas()).
function cardView(app, card, words) {
  const dialogClosed = cardWords(app, words);
  cardFit(app, card, card.getElementsByTagName('canvas')[0]);
  cardPointer(app, card);
  const spares = warmSpares(card);
  const drawAhead = drawAheadWhenIdle(app, spares.warm);
  app.onPaint(() => { spares.stop(); drawAhead(); });
  return { focus: () => card.focus({ preventScroll: true }), dialogClosed };
}

// Gives what the module calls after every drawing of the card: the faces Enter and Esc would show
// next are then drawn on the card's spare canvases, one at a time, so that a key shows its face
// without drawing. They wait for the next animation frame, so that the frame showing the card is
// never held up by them, and then for an idle time (where there is no idle callback, WebKit, for the
// end of that frame). None while a dialog or a screen over the card is open; its closing draws the
// card, which asks again. `warm` is called after each face drawn ahead.
function drawAheadWhenIdle(app, warm) {
  let queued = false;
  const run = () => {
    queued = false;
    if (document.querySelector('dialog[open]')) return;
    const more = app.drawAhead();
    warm();
    if (more) queue();
  };
  const whenIdle = () => {
    if (window.requestIdleCallback) requestIdleCallback(run, { timeout: 500 });
    else setTimeout(run, 0);
  };
  function queue() {
    if (queued) return;
    queued = true;
    requestAnimationFrame(whenIdle);
  }
  return queue;
}

// Gives { warm, stop } for the spare canvases of `card`: warm() makes each spare, once drawn at a
// size, seen twice beneath the one shown (class `warm`, WARM_FRAMES animation frames each time, one
// frame apart), where the opaque face shown covers it. Chromium builds a canvas's compositor
// resources the first two times it is seen at a size, which took a key 2 frames more at 3840 x 2160
// (8 at CPU throttling x4); warmed in idle time, a key's first showing of a spare finds them built.
// stop() ends the warming under way (every drawing of the card calls it, so a key never waits on a
// spare's compositing); those spares are warmed anew. Cards below WARM_MIN_PIXELS are not warmed:
// there a first showing cost a few milliseconds (1000 x 670 at x4: 18-22 ms against 15).
function warmSpares(card) {
  const WARM_FRAMES = 2;
  const WARM_MIN_PIXELS = 1280 * 720;  // device pixels
  const warmedAt = new WeakMap();  // canvas -> the size it was warmed at, "width x height"
  const warming = new Set();
  let round = 0;  // the warming under way; stop() starts another
  const frames = (n, then) => { if (n) requestAnimationFrame(() => frames(n - 1, then)); else then(); };
  const seen = (canvas, times, mine) => {
    if (mine !== round) return;
    if (!times) {
      warming.delete(canvas);
      return;
    }
    canvas.classList.add('warm');
    frames(WARM_FRAMES, () => {
      if (mine !== round) return;
      canvas.classList.remove('warm');
      frames(1, () => seen(canvas, times - 1, mine));
    });
  };
  const warm = () => {
    for (const canvas of card.querySelectorAll('canvas:not(.shown)')) {
      const size = canvas.width + 'x' + canvas.height;
      if (canvas.width * canvas.height < WARM_MIN_PIXELS || warmedAt.get(canvas) === size) continue;
      warmedAt.set(canvas, size);
      warming.add(canvas);
      seen(canvas, 2, round);
    }
  };
  const stop = () => {
    for (const canvas of warming) {
      canvas.classList.remove('warm');
      warmedAt.delete(canvas);
    }
    warming.clear();
    ++round;
  };
  return { warm, stop };
}

// The card's words for screen readers; gives dialogClosed, called as a dialog over the card closes.
function cardWords(app, words) {
  // A polite live region that follows every step; it is never focused, so the keys stay the card's.
  // While a modal dialog is open the page behind it is inert, and a browser may never pass on what
  // changes there; as the dialog closes Firefox builds that part of its tree anew, some frames later,
  // and passes on nothing written before. The words a dialog's OK deals are written once two frames
  // and SETTLE_MS have passed since it closed, unless a later card comes first.
  const SETTLE_MS = 100;
  let held = null;
  let frame = 0;
  const write = (text) => {
    cancelAnimationFrame(frame);
    held = null;
    words.textContent = text;
  };
  app.onCard((text) => {
    if (document.querySelector('dialog[open]')) held = text;
    else write(text);
  });
  return function dialogClosed() {
    if (held === null) return;
    const closed = performance.now();
    let frames = 0;
    const settle = (now) => {
      frames += 1;
      if (document.querySelector('dialog[open]')) return;  // held until that dialog closes too
      if (frames >= 2 && now - closed >= SETTLE_MS) write(held);
      else frame = requestAnimationFrame(settle);
    };
    frame = requestAnimationFrame(settle);
  };
}

// The canvases' backing store covers the card's CSS box at the present pixel ratio; `canvas` is one
// of them, all of the card's size.
function cardFit(app, card, canvas) {
  let fittedRatio = 0;
  function fit() {
    const r = card.getBoundingClientRect();
    fittedRatio = window.devicePixelRatio || 1;
    app.resize(r.width, r.height, fittedRatio);
  }

  // Watched in device pixels where the browser can, so a change of pixel ratio alone (a window moved
  // to another screen) refits too; elsewhere in CSS pixels. A query for the present ratio, asked
  // again after every change, catches the ratio where device pixels are not watched.
  const sizeWatch = new ResizeObserver(fit);
  try {
    sizeWatch.observe(canvas, { box: 'device-pixel-content-box' });
  } catch {
    sizeWatch.observe(canvas);
  }
  (function watchRatio() {
    matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`).addEventListener('change', () => {
      if ((window.devicePixelRatio || 1) !== fittedRatio) fit();
      watchRatio();
    }, { once: true });
  })();
  // Some browsers report a new ratio through neither (an emulated one, for instance): a look once a
  // second costs one comparison.
  setInterval(() => {
    if ((window.devicePixelRatio || 1) !== fittedRatio) fit();
  }, 1000);
}

// What a mouse, a finger or a pen does on the card.
function cardPointer(app, card) {
  // A mouse acts at the press: left like Enter, right like Esc. A touch or pen acts at the lift:
  // a tap is Enter; a deliberate swipe to the right (a quarter of the card wide, mostly sideways)
  // steps back like Esc; anything else, or a second finger, does nothing.
  const TAP_SLOP = 24;  // CSS pixels
  let touch = null;
  card.addEventListener('pointerdown', (e) => {
    if (e.pointerType === 'mouse') {
      if (e.button === 0) app.key('Enter');
      else if (e.button === 2) app.key('Escape');
      return;
    }
    touch = e.isPrimary ? { id: e.pointerId, x: e.clientX, y: e.clientY } : null;
  });
  card.addEventListener('pointerup', (e) => {
    if (!touch || e.pointerId !== touch.id) return;
    const dx = e.clientX - touch.x;
    const dy = e.clientY - touch.y;
    touch = null;
    if (dx >= card.clientWidth / 4 && Math.abs(dy) <= dx / 2) app.key('Escape');
    else if (Math.hypot(dx, dy) <= TAP_SLOP) app.key('Enter');
  });
  card.addEventListener('pointercancel', () => { touch = null; });
  card.addEventListener('contextmenu', (e) => e.preventDefault());
}
