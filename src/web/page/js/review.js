// 「ふりかえり」: the running deck's tiles on one canvas the module draws, their marks and the three
// buttons, laid out by the module's description; its keys are its own, never the card's.
function reviewWindow(app, card, showChoices) {
  let d = null;
  let canvas = null;
  let scroller = null;
  let layout = null;
  let focus = 1;
  let size = [0, 0];
  const buttons = {};

  function draw() {
    if (!layout) return;
    // Drawn at the screen's own pixels, laid out in CSS pixels.
    app.drawReview('reviewTiles', size[0], size[1], document.activeElement === canvas ? focus : 0, window.devicePixelRatio || 1);
    canvas.style.width = `${size[0]}px`;
    canvas.style.height = `${layout.contentHeight}px`;
    const tile = layout.tiles[focus - 1];
    canvas.setAttribute('aria-label', tile ? `${focus} / ${layout.tiles.length}${app.marked(focus) ? ' しるし' : ''}` : '');
  }
  function pull() { buttons.btnStartMarked.disabled = app.marks().length === 0; }
  function arrange() {
    const client = d.querySelector('.client');
    size = [client.clientWidth, client.clientHeight];
    layout = app.reviewLayout(size[0], size[1]);
    if (layout.contentHeight > layout.areaHeight) {
      // The scroll bar takes its width from the tiles.
      scroller.style.overflowY = 'scroll';
      size[0] = scroller.clientWidth;
      layout = app.reviewLayout(size[0], size[1]);
    } else {
      scroller.style.overflowY = 'hidden';
    }
    scroller.style.height = `${layout.areaHeight}px`;
    for (const b of layout.buttons) {
      const [x, y, w, h] = b.box;
      Object.assign(buttons[b.name].style, { left: `${x}px`, top: `${y}px`, width: `${w}px`, height: `${h}px` });
    }
    draw();
  }
  function toggle(k) {
    if (k < 1 || k > layout.tiles.length) return;
    app.setMark(k, !app.marked(k));
    pull();
    draw();
  }
  function close() {
    d.close();
    card.focus();
    card.dialogClosed();
  }
  function showFocused() {
    const [, y, , h] = layout.tiles[focus - 1] || [0, 0, 0, 0];
    if (y < scroller.scrollTop) scroller.scrollTop = y;
    else if (y + h > scroller.scrollTop + scroller.clientHeight) scroller.scrollTop = y + h - scroller.clientHeight;
  }
  function onKey(e) {
    if (e.key === ' ' || e.key === 'Enter') {
      toggle(focus);
    } else if (['ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown', 'Home', 'End'].includes(e.key)) {
      focus = app.reviewFocusAfter(e.key, focus, layout.tiles.length, layout.columns);
      showFocused();
      draw();
    } else {
      return;
    }
    e.preventDefault();
  }
  function onClick(e) {
    const r = canvas.getBoundingClientRect();
    const x = (e.clientX - r.left) * size[0] / r.width;
    const y = (e.clientY - r.top) * layout.contentHeight / r.height;
    const k = layout.tiles.findIndex(([tx, ty, tw, th]) => x >= tx && x < tx + tw && y >= ty && y < ty + th) + 1;
    if (k < 1) return;
    focus = k;
    canvas.focus();
    toggle(k);
  }
  const actions = {
    btnStartMarked() {
      const result = app.startMarked();
      if (!result.ok) return;
      close();
      showChoices(result.kind, result.choices);
    },
    btnClearMarks() {
      app.clearMarks();
      pull();
      draw();
    },
    btnClose: close,
  };
  function build() {
    const first = app.reviewLayout(0, 0);
    d = document.createElement('dialog');
    d.id = 'frmReview';
    d.className = 'review';
    d.setAttribute('aria-labelledby', 'frmReview-title');
    const title = document.createElement('div');
    title.className = 'title';
    title.id = 'frmReview-title';
    title.textContent = first.caption;
    const client = document.createElement('div');
    client.className = 'client';
    scroller = document.createElement('div');
    scroller.className = 'tiles';
    canvas = document.createElement('canvas');
    canvas.id = 'reviewTiles';
    canvas.tabIndex = 0;
    canvas.setAttribute('role', 'img');
    canvas.addEventListener('keydown', onKey);
    canvas.addEventListener('click', onClick);
    canvas.addEventListener('focus', () => draw());
    canvas.addEventListener('blur', () => draw());
    scroller.append(canvas);
    client.append(scroller);
    for (const b of first.buttons) {
      const button = document.createElement('button');
      button.type = 'button';
      button.dataset.name = b.name;
      button.textContent = b.caption;
      button.addEventListener('click', () => actions[b.name]());
      buttons[b.name] = button;
      client.append(button);
    }
    d.append(title, client);
    d.addEventListener('cancel', (e) => {
      e.preventDefault();
      close();
    });
    document.body.append(d);
    window.addEventListener('resize', () => {
      if (d.open) arrange();
    });
  }
  return {
    open() {
      if (!app.entryEnabled(true)) return;
      if (!d) build();
      focus = 1;
      d.showModal();
      scroller.scrollTop = 0;
      arrange();
      pull();
      canvas.focus();
    },
  };
}
