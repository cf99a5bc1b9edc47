// The dialogs over the card: each built from its description when it first opens, shown modally, a
// close box that cancels, Tab going round the stops the description lists, and the setup dialogs'
// colours, choices, OK and Cancel, and the code dialog's OK and Cancel, bound to the WebApp. In this
// file `d` is a dialog element, `c` a control's description, `e` an event, and an entry what
// buildForm gave for a form.

// Dialogs keep their desktop size; on a small screen they are shrunk to fit.
function fitDialog(d) {
  const style = getComputedStyle(d);
  const w = parseFloat(style.getPropertyValue('--w'));
  const h = parseFloat(style.getPropertyValue('--h'));
  if (!w || !h) return;
  const scale = Math.min(1, (window.innerWidth - 8) / (w + 2), (window.innerHeight - 8) / (h + 31));
  d.style.zoom = scale < 1 ? String(scale) : '';
}

// The element that takes the focus for a stop: a radio group's chosen item.
function stopElement(d, name) {
  const el = d.querySelector(`[data-name="${name}"]`);
  return el && el.matches('fieldset') ? el.querySelector('input:checked') || el.querySelector('input') : el;
}

function stopName(d, el) {
  const named = el && el.closest('[data-name]');
  return named && d.contains(named) ? named.dataset.name : null;
}

// Tab and Shift+Tab go round the dialog's stops in its own order and never leave it.
function tabKey(d, order, e) {
  if (!isTab(e) || e.ctrlKey || e.altKey || e.metaKey || order.length === 0) return;
  e.preventDefault();
  const at = order.indexOf(stopName(d, e.target));
  const next = at < 0 ? (e.shiftKey ? order.length - 1 : 0) : (at + (e.shiftKey ? order.length - 1 : 1)) % order.length;
  stopElement(d, order[next]).focus();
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

const itemIndex = (group) => Number(group.querySelector('input:checked').value);

// The one error a user can make: shown as text over the dialog. Gives showError(message), which
// resolves once the box is dismissed.
function errorMessageBox(errorBox) {
  errorBox.addEventListener('keydown', (e) => tabKey(errorBox, ['OK'], e));
  return function showError(message) {
    return new Promise((resolve) => {
      pageElement('errorText').textContent = message;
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
  };
}

// A dialog's common part: OK, Cancel, Enter, Esc, the close box, Tab and where the focus starts.
// Gives its controller: remember() where the focus is, activate() before it shows (nothing here; a
// setup dialog puts its colours back), focus() where the user left it.
function bindDialog({ form, dialog: d }, ok, cancel, busy) {
  const named = (name) => d.querySelector(`[data-name="${name}"]`);
  for (const c of form.controls) {
    if (c.kind === 'OkButton') named(c.name).addEventListener('click', ok);
    if (c.kind === 'CancelButton') named(c.name).addEventListener('click', cancel);
  }
  addCloseBox(d, cancel);
  d.addEventListener('cancel', (e) => {
    e.preventDefault();
    cancel();
  });
  // Enter is OK unless a button has the focus (which Enter then clicks); Esc is Cancel. A key the
  // dialog used goes no further: the card behind it never sees it.
  d.addEventListener('keydown', (e) => {
    if (e.isComposing || busy()) return;
    if (e.key === 'Escape') {
      e.preventDefault();
      e.stopPropagation();
      cancel();
    } else if (e.key === 'Enter' && !(e.target instanceof HTMLButtonElement)) {
      e.preventDefault();
      e.stopPropagation();
      ok();
    } else {
      tabKey(d, form.tabOrder, e);
    }
  });

  // The focus comes back where the user left it; the first time it starts where the form says.
  let lastFocus = null;
  return {
    remember() {
      const name = stopName(d, document.activeElement);
      if (name) lastFocus = document.activeElement;
    },
    activate() {},
    focus() {
      (lastFocus || stopElement(d, form.firstFocus)).focus();
    },
  };
}

// The colours every chooser suggests first, in the module's order: one <datalist> for the page, whose id
// the choosers' `list` names. Engines that show no suggestions for a colour input ignore it.
function colourSuggestions(colors) {
  const list = document.createElement('datalist');
  list.id = 'universalColors';
  for (const { name, color } of colors) {
    const option = document.createElement('option');
    option.value = color;
    option.label = name;
    list.append(option);
  }
  document.body.append(list);
  return list.id;
}

// Colours: each colour button has a chooser, an invisible colour input laid over it, so that a
// click or a tap lands on the input itself and opens the browser's own picker, also where inputs
// have no showPicker(); keys on the focused button open it through openPicker(). Every chooser of
// a dialog opens on the colour last accepted in it (black at first) and offers the colours of the
// datalist whose id is `suggestions`. The colour changes as it is picked; going back to where the
// chooser started undoes it.
function colourChoosers(app, colourButtons, named, suggestions) {
  let lastChosen = '#000000';
  let session = null;  // the choice under way: its button's control, chooser, and colours
  const setColor = (c, value) => {
    app.setColor(c.colorSlot, value);
    named(c.swatch).style.background = value;
  };
  for (const c of colourButtons) {
    const button = named(c.name);
    const chooser = document.createElement('input');
    chooser.type = 'color';
    chooser.setAttribute('list', suggestions);
    chooser.className = 'chooser at';
    chooser.tabIndex = -1;
    chooser.setAttribute('aria-hidden', 'true');
    for (const side of ['left', 'top', 'width', 'height']) chooser.style[side] = button.style[side];
    button.after(chooser);
    const start = () => {
      session = { c, chooser, before: app.color(c.colorSlot), openedWith: lastChosen, applied: false };
      chooser.value = lastChosen;
    };
    chooser.addEventListener('click', start);  // before the picker opens
    button.addEventListener('click', () => {
      start();
      openPicker(chooser);
    });
    const picked = () => {
      if (!session || session.chooser !== chooser) return;
      const value = chooser.value;
      if (value !== session.openedWith) {
        setColor(session.c, value);
        lastChosen = value;
        session.applied = true;
      } else if (session.applied) {
        setColor(session.c, session.before);
        lastChosen = session.openedWith;
        session.applied = false;
      }
    };
    chooser.addEventListener('input', picked);
    chooser.addEventListener('change', picked);
  }
}

// The values of the controls of a role ({ c, el }: a control's description and its element), as the
// module takes them: [{ role, row, value }], a value by the control's kind (a field's text, a radio
// group's item index, a box's tick).
function roleValuesOf(roleControls) {
  const valueOf = (c, el) => (c.kind === 'Radios' ? itemIndex(el) : c.kind === 'CheckBox' ? el.checked : el.value);
  return roleControls.map(({ c, el }) => ({ role: c.role, row: c.row, value: valueOf(c, el) }));
}

// Sets each control of a role to its value among `values` (in the shape roleValuesOf gives), by its
// kind; `sameRow(c, value)` says whether a value of the control's role is the control's own.
function showRoleValues(roleControls, values, sameRow) {
  for (const { c, el } of roleControls) {
    const v = values.find((x) => x.role === c.role && sameRow(c, x));
    if (!v) continue;
    if (c.kind === 'Radios') el.querySelector(`input[value="${v.value}"]`).checked = true;
    else if (c.kind === 'CheckBox') el.checked = v.value;
    else el.value = v.value;
  }
}

// A setup dialog: its choices read for OK, its colours, and OK's error; gives its controller.
function bindSetupDialog(entry, { app, showError, close, suggestions }) {
  const { form, dialog: d } = entry;
  const named = (name) => d.querySelector(`[data-name="${name}"]`);
  const withSource = (source) => form.controls.find((c) => c.source === source);
  const kindOf = (kind) => form.controls.filter((c) => c.kind === kind);
  // What OK reads: every control of a role, handed to the module by its role (and a row box's row).
  const withRole = (role) => {
    const c = form.controls.find((control) => control.role === role);
    return c ? named(c.name) : null;
  };
  const countField = withRole('Count');
  const questOp = withRole('Pattern');
  const roleControls = form.controls.filter((c) => c.role !== 'None' && c.role !== 'Code')
    .map((c) => ({ c, el: named(c.name) }));
  const countLabel = withSource('CountLabel');
  if (countLabel && questOp) {
    questOp.addEventListener('change', () => { named(countLabel.name).textContent = app.countLabel(form.kind, itemIndex(questOp)); });
  }

  const colourButtons = kindOf('ColorButton');
  colourChoosers(app, colourButtons, named, suggestions());

  const choices = () => roleValuesOf(roleControls);

  let busy = false;
  async function ok() {
    if (busy) return;
    const result = app.ok(form.kind, choices());
    if (!result.ok) {
      busy = true;
      await showError(result.message);
      busy = false;
      close(d);
      app.paint();
      return;
    }
    if (result.countText !== null && result.countText !== undefined) countField.value = result.countText;
    close(d);
  }
  function cancel() {
    if (busy) return;
    close(d);
    app.cancel();
  }
  const controller = bindDialog(entry, ok, cancel, () => busy);
  controller.activate = () => {
    for (const c of colourButtons) named(c.swatch).style.background = app.color(c.colorSlot);
  };
  // Sets the controls to the values of a deck dealt elsewhere (a code), in the shape choices() gives.
  controller.showChoices = (values) => {
    showRoleValues(roleControls, values, (c, v) => c.role !== 'Row' || v.row === c.row);
    if (countLabel && questOp) named(countLabel.name).textContent = app.countLabel(form.kind, itemIndex(questOp));
  };
  return controller;
}

// The deck code dialog: opens on the running deck's code, selected. OK starts the deck a code names,
// and the drill's setup dialog shows its choices from then on; a code that names none is refused in
// the error box and the dialog stays open on it.
function bindCodeDialog(entry, { app, showError, close, showChoices }) {
  const { form, dialog: d } = entry;
  const field = d.querySelector(`[data-name="${form.controls.find((c) => c.role === 'Code').name}"]`);
  let busy = false;
  const focusField = () => {
    field.focus();
    field.select();
  };
  async function ok() {
    if (busy) return;
    const result = app.startCode(field.value);
    if (!result.ok) {
      busy = true;
      await showError(result.message);
      busy = false;
      focusField();
      return;
    }
    close(d);
    showChoices(result.kind, result.choices);
  }
  function cancel() {
    if (busy) return;
    close(d);
    app.cancel();
  }
  const controller = bindDialog(entry, ok, cancel, () => busy);
  controller.activate = () => { field.value = app.deckCode(); };
  controller.focus = focusField;
  return controller;
}

// 授業の進め方: opens on the settings kept; OK keeps what its controls hold for the next deck dealt,
// or refuses a seconds field that holds no such number in the error box, the dialog staying open on it.
function bindLessonDialog(entry, { app, showError, close }) {
  const { form, dialog: d } = entry;
  const named = (name) => d.querySelector(`[data-name="${name}"]`);
  const roleControls = form.controls.filter((c) => c.role !== 'None').map((c) => ({ c, el: named(c.name) }));
  const pace = roleControls.find(({ c }) => c.role === 'Pace').el;
  let busy = false;
  async function ok() {
    if (busy) return;
    const result = app.lesson(roleValuesOf(roleControls));
    if (!result.ok) {
      busy = true;
      await showError(result.message);
      busy = false;
      pace.focus();
      pace.select();
      return;
    }
    close(d);
    app.cancel();
  }
  function cancel() {
    if (busy) return;
    close(d);
    app.cancel();
  }
  const controller = bindDialog(entry, ok, cancel, () => busy);
  controller.activate = () => showRoleValues(roleControls, app.lessonValues(), (c, v) => v.row === c.row);
  return controller;
}

// The solo window: OK starts the solo deck its code names, with the way of answering, the limit and
// whether the time shows; a code that names none is refused and the window stays open on it.
function bindSoloDialog(entry, { app, close, solo }) {
  const { dialog: d } = entry;
  const named = (name) => d.querySelector(`[data-name="${name}"]`);
  let busy = false;
  async function ok() {
    if (busy) return;
    busy = true;
    const code = named('edtSoloCode').value;
    d.close();
    const started = await solo().start(code, itemIndex(named('rgAnswer')), named('edtLimit').value,
      named('cbShowTime').checked);
    busy = false;
    if (!started) {
      d.showModal();
      named('edtSoloCode').focus();
    }
  }
  function cancel() {
    if (busy) return;
    close(d);
    app.cancel();
  }
  const controller = bindDialog(entry, ok, cancel, () => busy);
  controller.activate = () => {
    if (!named('edtSoloCode').value) named('edtSoloCode').value = app.deckCode();
  };
  return controller;
}

// The page's dialogs: open(name) builds the named one the first time and shows it; isOpen() says
// whether one is open.
function dialogBox(app, description, build, card, solo) {
  const controllers = new Map();  // dialog element -> its controller
  const openDialog = () => document.querySelector('dialog[open]');
  window.addEventListener('resize', () => {
    const d = openDialog();
    if (d) fitDialog(d);
  });
  let suggestionList = null;  // the datalist's id, once the first setup dialog is built
  // What the dialogs' bindings share.
  const shared = {
    app,
    solo,
    showError: errorMessageBox(pageElement('errorBox')),
    close(d) {
      controllers.get(d).remember();
      d.close();
      card.focus();
      card.dialogClosed();
    },
    suggestions() {
      suggestionList = suggestionList || colourSuggestions(description.universalColors);
      return suggestionList;
    },
    // The drill's setup dialog, built if it is not yet, shows the choices of a deck dealt elsewhere.
    showChoices(kind, values) {
      const setup = description.forms.find((f) => f.kind === kind);
      if (setup) controllers.get(dialogNamed(setup.name)).showChoices(values);
    },
  };

  function show(d) {
    const controller = controllers.get(d);
    controller.activate();
    fitDialog(d);
    d.showModal();
    controller.focus();
  }

  const built = new Map();  // form name -> its entry
  function dialogNamed(name) {
    let entry = built.get(name);
    if (!entry) {
      entry = build(description.forms.find((f) => f.name === name));
      let controller;
      if (entry.form.kind > 0) {
        controller = bindSetupDialog(entry, shared);
      } else if (entry.form.name === 'frmSolo') {
        controller = bindSoloDialog(entry, shared);
      } else if (entry.form.controls.some((c) => c.role === 'Code')) {
        controller = bindCodeDialog(entry, shared);
      } else if (entry.form.controls.some((c) => c.role === 'Pace')) {
        controller = bindLessonDialog(entry, shared);
      } else {
        const done = () => shared.close(entry.dialog);
        controller = bindDialog(entry, done, done, () => false);
      }
      controllers.set(entry.dialog, controller);
      built.set(name, entry);
    }
    return entry.dialog;
  }

  return {
    showError: shared.showError,
    open: (name) => {
      app.pause();
      show(dialogNamed(name));
    },
    isOpen: () => openDialog() !== null,
    showChoices: shared.showChoices,
  };
}
