// The page's script: binds the menu, the setup dialogs and the card's keys, clicks and touches to the WebApp.
'use strict';

(async () => {
  const M = await createNumbario();
  // The text-fitting rule must measure the face that it draws with.
  await document.fonts.load('bold 100px NumbarioGothic');
  const app = new M.WebApp();

  const canvas = document.getElementById('card');
  const menubar = document.getElementById('menubar');
  const fullScreenButton = document.getElementById('fullScreen');
  const errorBox = document.getElementById('errorBox');

  const focusCard = () => canvas.focus({ preventScroll: true });
  const openDialog = () => document.querySelector('dialog[open]');

  // ---- The card ----

  function fitCard() {
    const r = canvas.getBoundingClientRect();
    app.resize(r.width, r.height, window.devicePixelRatio || 1);
  }
  new ResizeObserver(fitCard).observe(canvas);
  (function watchPixelRatio() {
    matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`).addEventListener('change', () => {
      fitCard();
      watchPixelRatio();
    }, { once: true });
  })();

  // A mouse acts at the press: left like Enter, right like Esc. A touch or pen acts at the lift:
  // a tap is Enter; a deliberate swipe to the right (a quarter of the card wide, mostly sideways)
  // steps back like Esc; anything else, or a second finger, does nothing.
  const TAP_SLOP = 24;
  let touch = null;
  canvas.addEventListener('pointerdown', (e) => {
    if (e.pointerType === 'mouse') {
      if (e.button === 0) app.key(13);
      else if (e.button === 2) app.key(27);
      return;
    }
    touch = e.isPrimary ? { id: e.pointerId, x: e.clientX, y: e.clientY } : null;
  });
  canvas.addEventListener('pointerup', (e) => {
    if (!touch || e.pointerId !== touch.id) return;
    const dx = e.clientX - touch.x;
    const dy = e.clientY - touch.y;
    touch = null;
    if (dx >= canvas.clientWidth / 4 && Math.abs(dy) <= dx / 2) app.key(27);
    else if (Math.hypot(dx, dy) <= TAP_SLOP) app.key(13);
  });
  canvas.addEventListener('pointercancel', () => { touch = null; });
  canvas.addEventListener('contextmenu', (e) => e.preventDefault());

  // ---- Full screen ----

  const root = document.documentElement;
  const fullScreenElement = () => document.fullscreenElement || document.webkitFullscreenElement || null;
  if (!(document.fullscreenEnabled || document.webkitFullscreenEnabled)) fullScreenButton.hidden = true;

  function toggleFullScreen() {
    if (fullScreenElement()) {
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
  function fullScreenChanged() {
    const full = fullScreenElement() !== null;
    document.body.classList.toggle('full', full);
    if (!full && navigator.keyboard && navigator.keyboard.unlock) navigator.keyboard.unlock();
  }
  document.addEventListener('fullscreenchange', fullScreenChanged);
  document.addEventListener('webkitfullscreenchange', fullScreenChanged);
  fullScreenButton.addEventListener('pointerdown', (e) => e.preventDefault());  // keeps the focus on the card
  fullScreenButton.addEventListener('click', () => { toggleFullScreen(); focusCard(); });

  // ---- Menu ----

  const tops = [...menubar.querySelectorAll('.top')];
  const popupOf = (button) => button.nextElementSibling;
  const itemsOf = (popup) => [...popup.querySelectorAll(':scope > .item, :scope > .menu > .item')];
  let openTop = null;
  let hoverOpened = null;  // a menu that the mouse opened by passing over it: a click there keeps it open

  function closeSub(parent) {
    parent.setAttribute('aria-expanded', 'false');
    popupOf(parent).hidden = true;
  }
  function closeMenus() {
    for (const b of menubar.querySelectorAll('[aria-expanded="true"]')) closeSub(b);
    openTop = null;
    hoverOpened = null;
  }
  function leaveMenus() {
    closeMenus();
    focusCard();
  }
  function openMenu(top, focusFirst) {
    closeMenus();
    top.setAttribute('aria-expanded', 'true');
    popupOf(top).hidden = false;
    openTop = top;
    (focusFirst ? itemsOf(popupOf(top))[0] : top).focus();
  }
  function openSub(parent, focusFirst) {
    parent.setAttribute('aria-expanded', 'true');
    popupOf(parent).hidden = false;
    if (focusFirst) itemsOf(popupOf(parent))[0].focus();
  }

  for (const top of tops) {
    top.addEventListener('click', (e) => {
      if (openTop === top && hoverOpened !== top) leaveMenus();
      else if (openTop !== top) openMenu(top, e.detail === 0);
      hoverOpened = null;
    });
    top.addEventListener('pointerenter', (e) => {
      if (e.pointerType === 'mouse' && openTop && openTop !== top) {
        openMenu(top, false);
        hoverOpened = top;
      }
    });
  }
  for (const parent of menubar.querySelectorAll('.item.parent')) {
    parent.addEventListener('click', (e) => openSub(parent, e.detail === 0));
    parent.addEventListener('pointerenter', (e) => {
      if (e.pointerType === 'mouse') openSub(parent, false);
    });
  }
  for (const item of menubar.querySelectorAll('[data-dialog]')) {
    item.addEventListener('click', () => {
      closeMenus();
      showDialog(document.getElementById(item.dataset.dialog));
    });
  }
  // A press outside an open menu only closes it.
  document.addEventListener('pointerdown', (e) => {
    if (openTop && !menubar.contains(e.target)) {
      leaveMenus();
      e.stopPropagation();
    }
  }, true);

  function accessKeyTop(e) {
    if (!e.altKey || e.ctrlKey || e.metaKey) return null;
    return tops.find((t) => t.dataset.access === e.code) || null;
  }

  function menuKey(e) {
    const top = accessKeyTop(e);
    if (top) {
      e.preventDefault();
      openMenu(top, true);
      return;
    }
    const el = document.activeElement;
    const popup = el.closest('.popup');
    const topIndex = tops.indexOf(openTop || el);
    const nextTop = (step) => openMenu(tops[(topIndex + step + tops.length) % tops.length], popup !== null);
    switch (e.key) {
      case 'Escape':
        e.preventDefault();
        if (popup && popup.classList.contains('sub')) {
          closeSub(popup.previousElementSibling);
          popup.previousElementSibling.focus();
        } else if (popup) {
          const t = openTop;
          closeMenus();
          t.focus();
        } else {
          leaveMenus();
        }
        break;
      case 'ArrowDown':
      case 'ArrowUp': {
        e.preventDefault();
        if (!popup) {
          openMenu(el, true);
          break;
        }
        const items = itemsOf(popup);
        const i = items.indexOf(el);
        items[(i + (e.key === 'ArrowDown' ? 1 : items.length - 1)) % items.length].focus();
        break;
      }
      case 'ArrowRight':
        e.preventDefault();
        if (el.classList.contains('parent')) openSub(el, true);
        else nextTop(1);
        break;
      case 'ArrowLeft':
        e.preventDefault();
        if (popup && popup.classList.contains('sub')) {
          closeSub(popup.previousElementSibling);
          popup.previousElementSibling.focus();
        } else {
          nextTop(-1);
        }
        break;
      case 'Tab':
        e.preventDefault();
        leaveMenus();
        break;
      default:
        break;  // Enter and Space click the focused entry
    }
  }

  // ---- Keys on the page ----

  document.addEventListener('keydown', (e) => {
    // A dialog's keys are its own, also the one that has just closed it.
    if (openDialog() || (e.target instanceof Element && e.target.closest('dialog'))) return;
    if (menubar.contains(e.target)) {
      menuKey(e);
      return;
    }
    const top = accessKeyTop(e);
    if (top) {
      e.preventDefault();
      openMenu(top, true);
      return;
    }
    if (e.key === 'F11') {
      e.preventDefault();
      if (!e.repeat) toggleFullScreen();
    }
    app.key(e.keyCode);
    // Keys belong to the card, except the browser's own shortcuts and function keys.
    if (!e.ctrlKey && !e.metaKey && !e.altKey && !/^F\d+$/.test(e.key)) e.preventDefault();
  });

  // ---- Dialogs ----

  // Dialogs keep their desktop size; on a small screen they are shrunk to fit.
  function fitDialog(d) {
    const style = getComputedStyle(d);
    const w = parseFloat(style.getPropertyValue('--w'));
    const h = parseFloat(style.getPropertyValue('--h'));
    if (!w || !h) return;
    const scale = Math.min(1, (window.innerWidth - 8) / (w + 2), (window.innerHeight - 8) / (h + 31));
    d.style.zoom = scale < 1 ? String(scale) : '';
  }
  window.addEventListener('resize', () => {
    const d = openDialog();
    if (d) fitDialog(d);
  });

  const controllers = new Map();

  function showDialog(d) {
    const c = controllers.get(d);
    if (c) c.activate();
    fitDialog(d);
    d.showModal();
    if (c) c.focus();
  }

  function closeDialog(d) {
    const c = controllers.get(d);
    if (c && c.remember) c.remember();
    d.close();
    focusCard();
  }

  // The one error a user can make: shown as text over the dialog; resolves once dismissed.
  function showError(message) {
    return new Promise((resolve) => {
      document.getElementById('errorText').textContent = message;
      const ok = errorBox.querySelector('button');
      const dismiss = (e) => {
        e.preventDefault();
        ok.removeEventListener('click', dismiss);
        errorBox.removeEventListener('cancel', dismiss);
        errorBox.close();
        resolve();
      };
      ok.addEventListener('click', dismiss);
      errorBox.addEventListener('cancel', dismiss);
      errorBox.showModal();
      ok.focus();
    });
  }

  function fillRadios(group, name, captions) {
    const items = document.createElement('div');
    items.className = 'items';
    const columns = Number(group.dataset.columns) || 1;
    items.style.setProperty('--cols', columns);
    items.style.setProperty('--rows', Math.ceil(captions.length / columns));
    captions.forEach((caption, i) => {
      const label = document.createElement('label');
      const radio = document.createElement('input');
      radio.type = 'radio';
      radio.name = name;
      radio.value = String(i);
      radio.checked = i === 0;
      label.append(radio, caption);
      items.append(label);
    });
    group.append(items);
  }

  const itemIndex = (group) => Number(group.querySelector('input:checked').value);

  function bindSetupDialog(d) {
    const kind = Number(d.dataset.kind);
    const named = (name) => d.querySelector(`[data-name="${name}"]`);
    for (const group of d.querySelectorAll('.radios')) {
      const captions = group.dataset.items ? group.dataset.items.split(',') : Array.from(app.patterns(kind));
      fillRadios(group, `${d.id}-${group.dataset.name}`, captions);
    }
    const count = named('edtQuestNum');
    const questOp = named('rgQuestOp');
    const order = named('rgRandom');
    const rows = [...d.querySelectorAll('input[data-row]')].sort((a, b) => a.dataset.row - b.dataset.row);
    const countLabel = named('lbQuestNum');
    if (countLabel) {
      const relabel = () => { countLabel.textContent = app.countLabel(kind, itemIndex(questOp)); };
      relabel();
      questOp.addEventListener('change', relabel);
    }

    // Colours: one chooser per dialog, opening on the colour last accepted in it (black at first).
    // The colour changes as it is picked; going back to where the chooser started undoes it.
    const chooser = d.querySelector('input.chooser');
    let lastChosen = '#000000';
    let session = null;
    const swatchOf = (button) => named(button.dataset.swatch);
    const setColor = (button, value) => {
      app.setColor(button.dataset.color, value);
      swatchOf(button).style.background = value;
    };
    for (const button of d.querySelectorAll('button[data-color]')) {
      button.addEventListener('click', () => {
        session = { button, before: app.color(button.dataset.color), openedWith: lastChosen, applied: false };
        chooser.value = lastChosen;
        button.after(chooser);  // the browser opens its picker next to the button
        chooser.style.left = `${button.offsetLeft}px`;
        chooser.style.top = `${button.offsetTop + button.offsetHeight}px`;
        try {
          chooser.showPicker();
        } catch {
          chooser.click();
        }
      });
    }
    const picked = () => {
      if (!session) return;
      const value = chooser.value;
      if (value !== session.openedWith) {
        setColor(session.button, value);
        lastChosen = value;
        session.applied = true;
      } else if (session.applied) {
        setColor(session.button, session.before);
        lastChosen = session.openedWith;
        session.applied = false;
      }
    };
    chooser.addEventListener('input', picked);
    chooser.addEventListener('change', picked);

    function settings() {
      const s = {};
      if (count) s.count = count.value;
      if (questOp) s.questOp = itemIndex(questOp);
      if (order) s.randomOrder = itemIndex(order);
      if (rows.length) {
        s.rows = rows.map((box) => box.checked);
        s.with0 = named('cbJ0').checked;
        s.with10 = named('cbJ10').checked;
      }
      return s;
    }

    let busy = false;
    async function ok() {
      if (busy) return;
      const result = app.ok(kind, settings());
      if (!result.ok) {
        busy = true;
        await showError(result.message);
        busy = false;
        closeDialog(d);
        app.paint();
        return;
      }
      if (result.countText !== null && result.countText !== undefined) count.value = result.countText;
      closeDialog(d);
    }
    function cancel() {
      if (busy) return;
      closeDialog(d);
      app.cancel();
    }
    named('BitBtn1').addEventListener('click', ok);
    named('BitBtn2').addEventListener('click', cancel);
    d.addEventListener('cancel', (e) => {
      e.preventDefault();
      cancel();
    });
    // Enter is OK unless a button has the focus (which Enter then clicks); Esc is Cancel.
    d.addEventListener('keydown', (e) => {
      if (e.isComposing || busy) return;
      if (e.key === 'Escape') {
        e.preventDefault();
        e.stopPropagation();
        cancel();
      } else if (e.key === 'Enter' && !(e.target instanceof HTMLButtonElement)) {
        e.preventDefault();
        e.stopPropagation();
        ok();
      }
    });

    // The focus comes back where the user left it; the first time it starts on the first stop.
    let lastFocus = null;
    controllers.set(d, {
      remember() {
        if (d.contains(document.activeElement) && document.activeElement !== chooser) lastFocus = document.activeElement;
      },
      activate() {
        for (const button of d.querySelectorAll('button[data-color]')) {
          swatchOf(button).style.background = app.color(button.dataset.color);
        }
      },
      focus() {
        const first = d.querySelector('.client input:not(.chooser):not([type="radio"]), .client button, .client input[type="radio"]:checked');
        (lastFocus || first).focus();
      },
    });
  }

  for (const d of document.querySelectorAll('dialog.setup')) bindSetupDialog(d);

  const versionBox = document.getElementById('OkDlg');
  versionBox.querySelector('[data-name="OKBtn"]').addEventListener('click', () => closeDialog(versionBox));
  versionBox.addEventListener('cancel', (e) => {
    e.preventDefault();
    closeDialog(versionBox);
  });
  controllers.set(versionBox, {
    activate() {},
    focus() { versionBox.querySelector('[data-name="OKBtn"]').focus(); },
  });

  document.title = app.versionText();
  window.numbarioApp = app;
  document.body.classList.remove('loading');
  document.body.dataset.ready = '1';
  focusCard();
})();
