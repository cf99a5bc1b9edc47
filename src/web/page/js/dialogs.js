// The dialogs: shown modally over the card, each with a close box that cancels, Tab kept inside,
// and the setup dialogs bound to the WebApp.
function dialogBox(app, card) {
  const errorBox = document.getElementById('errorBox');
  const controllers = new Map();
  const openDialog = () => document.querySelector('dialog[open]');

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

  // The stops Tab visits, in order; a radio group is one stop, at its chosen item.
  function tabStops(d) {
    return [...d.querySelectorAll('button, input, select, textarea, [tabindex]')].filter((el) =>
      el.tabIndex >= 0 && !el.disabled && el.getClientRects().length > 0 &&
      !(el.type === 'radio' && !el.checked));
  }
  // Tab and Shift+Tab go round the dialog's own stops and never leave it.
  function wrapTab(d, e) {
    if (e.key !== 'Tab' || e.ctrlKey || e.altKey || e.metaKey) return;
    const stops = tabStops(d);
    if (stops.length === 0) return;
    const t = e.target;
    const at = stops.findIndex((el) => el === t || (t.type === 'radio' && el.type === 'radio' && el.name === t.name));
    const last = stops.length - 1;
    if (e.shiftKey ? at <= 0 : at === last || at < 0) {
      e.preventDefault();
      stops[e.shiftKey ? last : 0].focus();
    }
  }

  function addCloseBox(d, close) {
    const box = document.createElement('button');
    box.type = 'button';
    box.className = 'close';
    box.tabIndex = -1;
    box.setAttribute('aria-hidden', 'true');
    box.addEventListener('pointerdown', (e) => e.preventDefault());  // the focus stays where it was
    box.addEventListener('click', close);
    d.querySelector('.title').append(box);
  }

  function show(d) {
    const c = controllers.get(d);
    if (c) c.activate();
    fitDialog(d);
    d.showModal();
    if (c) c.focus();
  }
  function close(d) {
    const c = controllers.get(d);
    if (c && c.remember) c.remember();
    d.close();
    card.focus();
  }

  // The one error a user can make: shown as text over the dialog; resolves once dismissed.
  function showError(message) {
    return new Promise((resolve) => {
      document.getElementById('errorText').textContent = message;
      const ok = errorBox.querySelector('button[data-name]');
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
  errorBox.addEventListener('keydown', (e) => wrapTab(errorBox, e));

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
        close(d);
        app.paint();
        return;
      }
      if (result.countText !== null && result.countText !== undefined) count.value = result.countText;
      close(d);
    }
    function cancel() {
      if (busy) return;
      close(d);
      app.cancel();
    }
    named('BitBtn1').addEventListener('click', ok);
    named('BitBtn2').addEventListener('click', cancel);
    addCloseBox(d, cancel);
    d.addEventListener('cancel', (e) => {
      e.preventDefault();
      cancel();
    });
    // Enter is OK unless a button has the focus (which Enter then clicks); Esc is Cancel. A key the
    // dialog used goes no further: the card behind it never sees it.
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
      } else {
        wrapTab(d, e);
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
        (lastFocus || tabStops(d)[0]).focus();
      },
    });
  }

  for (const d of document.querySelectorAll('dialog.setup')) bindSetupDialog(d);

  const versionBox = document.getElementById('OkDlg');
  const versionOk = versionBox.querySelector('[data-name="OKBtn"]');
  versionOk.addEventListener('click', () => close(versionBox));
  versionBox.addEventListener('cancel', (e) => {
    e.preventDefault();
    close(versionBox);
  });
  versionBox.addEventListener('keydown', (e) => wrapTab(versionBox, e));
  controllers.set(versionBox, {
    activate() {},
    focus() { versionOk.focus(); },
  });

  return {
    open: (name) => show(document.getElementById(name)),
    isOpen: () => openDialog() !== null,
    tabStops,
    showError,
  };
}
