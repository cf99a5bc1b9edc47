// 「みんなの端末で」: the running deck's code in large type and, on a page from a web address, the QR code
// of the link that opens it on a child's device, and a button that copies that link. Built from the
// module's description (src/forms/share_screen.cpp); Esc or 「とじる」 closes it, and no key reaches
// the card while it shows. The QR code is drawn by the qrcode-generator library the build inlines.

// The QR of `text` on `canvas`, its quiet zone included, each module a whole number of device pixels,
// as large as fits `cssSide` CSS pixels.
function drawQr(M, desc, canvas, text, cssSide) {
  const qr = qrcode(0, desc.qrErrorCorrection);
  qr.addData(text, 'Byte');
  qr.make();
  const modules = qr.getModuleCount();
  const ratio = window.devicePixelRatio || 1;
  const unit = M.qrModulePixels(Math.floor(cssSide * ratio), modules);
  const quiet = desc.qrQuietModules;
  const side = (modules + 2 * quiet) * unit;
  canvas.width = side;
  canvas.height = side;
  canvas.style.width = `${side / ratio}px`;
  canvas.style.height = `${side / ratio}px`;
  const ctx = canvas.getContext('2d');
  ctx.fillStyle = '#fff';
  ctx.fillRect(0, 0, side, side);
  ctx.fillStyle = '#000';
  for (let row = 0; row < modules; row += 1) {
    for (let col = 0; col < modules; col += 1) {
      if (qr.isDark(row, col)) ctx.fillRect((col + quiet) * unit, (row + quiet) * unit, unit, unit);
    }
  }
  canvas.dataset.modules = String(modules);
  canvas.dataset.unit = String(unit);
}

// The screen's element, its parts in the description's order, each with data-name and data-when.
function buildShareScreen(desc) {
  const screen = document.createElement('dialog');
  screen.id = desc.name;
  screen.className = 'share';
  screen.setAttribute('aria-label', desc.caption);
  const tags = { Title: 'h2', Lead: 'p', CodeLabel: 'p', Code: 'p', Qr: 'canvas', Link: 'input',
    CopyButton: 'button', CopyResult: 'p', CloseButton: 'button' };
  for (const part of desc.parts) {
    const el = document.createElement(tags[part.kind]);
    el.id = `${desc.name}-${part.name}`;
    el.dataset.name = part.name;
    el.dataset.kind = part.kind;
    el.dataset.when = part.when;
    if (part.caption) el.textContent = part.caption;
    if (part.kind === 'Qr') {
      el.setAttribute('role', 'img');
      el.setAttribute('aria-label', desc.qrLabel);
    } else if (part.kind === 'Link') {
      el.type = 'text';
      el.readOnly = true;
      el.setAttribute('aria-label', 'リンク');
    } else if (part.kind === 'CopyResult') {
      el.setAttribute('aria-live', 'polite');
    } else if (el instanceof HTMLButtonElement) {
      el.type = 'button';
    }
    screen.append(el);
  }
  return screen;
}

// Gives open(), close() and isOpen(). `card` gets the focus back as the screen closes.
function shareScreen(M, app, card) {
  const address = () => window.location.href;
  const desc = JSON.parse(M.shareScreen());
  const screen = buildShareScreen(desc);
  document.body.append(screen);
  const part = (kind) => screen.querySelector(`[data-kind="${kind}"]`);
  const link = part('Link');
  const result = part('CopyResult');
  let web = false;

  function drawn() {
    if (!web || !screen.open) return;
    const qr = part('Qr');
    // Beside the rest in a wide window, above it in a tall one (as style.css lays them out).
    const tall = screen.clientHeight > screen.clientWidth;
    const room = tall ? Math.min(screen.clientWidth * 0.85, screen.clientHeight * 0.5)
      : Math.min(screen.clientWidth * 0.45, screen.clientHeight * 0.85);
    drawQr(M, desc, qr, link.value, room);
  }
  function close() {
    if (!screen.open) return;
    screen.close();
    card.focus();
  }
  function copy() {
    const selectLink = () => {
      link.focus();
      link.select();
      result.textContent = desc.selected;
    };
    if (!navigator.clipboard || !window.isSecureContext) {
      selectLink();
      return;
    }
    navigator.clipboard.writeText(link.value).then(() => { result.textContent = desc.copied; }, selectLink);
  }
  part('CopyButton').addEventListener('click', copy);
  part('CloseButton').addEventListener('click', close);
  // Esc closes the screen here, and the key goes no further: the card behind never sees it.
  screen.addEventListener('keydown', (e) => {
    e.stopPropagation();
    if (e.key === 'Escape') {
      e.preventDefault();
      close();
    }
  });
  screen.addEventListener('cancel', (e) => {
    e.preventDefault();
    close();
  });
  window.addEventListener('resize', drawn);

  // `here`: the page's address by default; the guide's picture hands in a school's.
  function open(here = address()) {
    if (!app.entryEnabled(true)) return;
    web = M.isWebAddress(here);
    screen.dataset.web = web ? '1' : '0';
    for (const el of screen.querySelectorAll('[data-when]')) {
      el.hidden = el.dataset.when === (web ? 'NoWebAddress' : 'WebAddress');
    }
    part('Code').textContent = app.deckCode();
    // A screen reader entering the screen says what to do and the code after its name.
    const described = [...screen.querySelectorAll('[data-kind="Lead"], [data-kind="CodeLabel"], [data-kind="Code"]')];
    screen.setAttribute('aria-describedby', described.filter((el) => !el.hidden).map((el) => el.id).join(' '));
    link.value = web ? app.soloLink(here) : '';
    result.textContent = '';
    screen.showModal();
    screen.querySelector(`[data-name="${desc.firstFocus}"]`).focus();
    drawn();
  }
  return { element: screen, open, close, isOpen: () => screen.open };
}
