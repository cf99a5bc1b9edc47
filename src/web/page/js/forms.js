// Builds a dialog of the page from the module's description of it: each control at its box in its
// parent, with its text, items and colours; radio items placed by the shared arrangement rule. In
// this file `c` is a control's description and `el` the element built for it.

const px = (n) => `${n}px`;

// Puts the element at its box, in pixels of its parent.
function placeAt(el, box) {
  el.classList.add('at');
  el.style.left = px(box.x);
  el.style.top = px(box.y);
  el.style.width = px(box.w);
  el.style.height = px(box.h);
}

function newElement(tag, className, text) {
  const el = document.createElement(tag);
  if (className) el.className = className;
  if (text) el.textContent = text;
  return el;
}

// Widths are measured in the face the page draws with, at the control's font height.
function textRuler() {
  const ruler = document.createElement('canvas').getContext('2d');
  return function measure(text, fontHeight) {
    ruler.font = `${fontHeight}px NumbarioGothic`;
    const m = ruler.measureText(text);
    return { width: m.width, line: Math.ceil(m.fontBoundingBoxAscent + m.fontBoundingBoxDescent) };
  };
}

// The width of a radio mark and its gap before the text, in CSS pixels, as style.css sets them.
function radioMarkWidth() {
  const root = getComputedStyle(document.documentElement);
  const width = parseFloat(root.getPropertyValue('--mark')) + parseFloat(root.getPropertyValue('--mark-gap'));
  if (!Number.isFinite(width)) throw new Error('style.css sets no --mark and --mark-gap in pixels');
  return width;
}

function radioGroup(form, c, measure, arrangeItems) {
  const el = newElement('fieldset', 'group radios');
  el.setAttribute('role', 'radiogroup');
  el.append(newElement('legend', '', c.text));
  const line = measure(c.text, c.fontHeight).line;
  const mark = radioMarkWidth();
  const needs = c.items.map((item) => Math.ceil(mark + measure(item, c.fontHeight).width));
  const boxes = arrangeItems(c.box.w, c.box.h, c.columns, needs, line);
  c.items.forEach((item, i) => {
    const label = newElement('label', 'item');
    const radio = newElement('input');
    radio.type = 'radio';
    radio.name = `${form.name}-${c.name}`;
    radio.value = String(i);
    radio.checked = i === 0;
    label.append(radio, item);
    placeAt(label, boxes[i]);
    el.append(label);
  });
  return el;
}

// The element of a control of any kind but radios. `parts` holds what the build wrote into the page
// for the windows: the version box's picture, which its image shows, and the face's notice, which its
// panel shows before its own text.
function formControl(c, parts) {
  switch (c.kind) {
    case 'Group': {
      const el = newElement('fieldset', 'group');
      el.append(newElement('legend', '', c.text));
      return el;
    }
    case 'ColorButton':
    case 'OkButton':
    case 'CancelButton': {
      const el = newElement('button', { OkButton: 'ok', CancelButton: 'cancel' }[c.kind] || '', c.text);
      el.type = 'button';
      return el;
    }
    case 'Swatch': {
      const el = newElement('div', 'swatch');
      el.style.background = c.design;
      return el;
    }
    case 'Label': return newElement('span', 'label', c.text);
    case 'Note': return newElement('p', 'note', c.text);
    case 'CountEdit': {
      const el = newElement('input', 'count');
      el.type = 'text';
      el.value = c.text;
      el.maxLength = c.maxLength;
      el.inputMode = 'numeric';
      el.autocomplete = 'off';
      el.spellcheck = false;
      return el;
    }
    case 'TextEdit': {
      const el = newElement('input', 'text');
      el.type = 'text';
      el.value = c.text;
      el.maxLength = c.maxLength;
      el.setAttribute('autocapitalize', 'characters');
      el.autocomplete = 'off';
      el.spellcheck = false;
      el.inputMode = 'text';
      return el;
    }
    case 'CheckBox': {
      const el = newElement('label', 'check');
      const box = newElement('input');
      box.type = 'checkbox';
      if (c.row >= 0) box.dataset.row = String(c.row);
      el.append(box, c.text);
      return el;
    }
    case 'Bevel': return newElement('div', 'bevel frame');
    case 'Panel': {
      // The notice of the face the page embeds, then the program's licence.
      const notice = parts.querySelector('[data-part="notice"]');
      return newElement('p', 'bevel lowered', [notice && notice.textContent, c.text].filter(Boolean).join('　'));
    }
    case 'Image': {
      const el = parts.querySelector('[data-part="picture"]');
      if (!el) return newElement('div');
      el.removeAttribute('data-part');
      el.id = c.name;
      return el;
    }
    default: return newElement('div');
  }
}

// The dialog's frame at the form's size: its title and the client area the controls go in.
function dialogFrame(form) {
  const dialog = newElement('dialog', form.kind > 0 ? 'setup' : 'box');
  dialog.id = form.name;
  dialog.style.setProperty('--w', form.width);
  dialog.style.setProperty('--h', form.height);
  const title = newElement('div', 'title', form.caption);
  title.id = `${form.name}-title`;
  dialog.setAttribute('aria-labelledby', title.id);
  const client = newElement('div', 'client');
  client.style.fontSize = px(form.fontHeight);
  dialog.append(title, client);
  return { dialog, client };
}

// What a screen reader reads for a control or the dialog, as the description relates them: a label
// names its control, a note describes the dialog.
function relateTexts(form, dialog, controls) {
  for (const c of form.controls) {
    if (!c.labelFor && !c.describesForm) continue;
    const el = controls.get(c.name);
    el.id = `${form.name}-${c.name}`;
    if (c.labelFor) controls.get(c.labelFor).setAttribute('aria-labelledby', el.id);
    if (c.describesForm) dialog.setAttribute('aria-describedby', el.id);
  }
}

// Builds the form's dialog into the page, before `parts`. Gives { form, dialog, controls: Map(name ->
// element) }.
function buildForm(form, arrangeItems, parts) {
  const measure = textRuler();
  const { dialog, client } = dialogFrame(form);
  const controls = new Map();
  for (const c of form.controls) {
    const el = c.kind === 'Radios' ? radioGroup(form, c, measure, arrangeItems) : formControl(c, parts);
    const focusable = el.matches('label') ? el.querySelector('input') : el;
    focusable.dataset.name = c.name;
    if (el !== focusable) el.dataset.box = c.name;
    if (c.fontHeight !== form.fontHeight) el.style.fontSize = px(c.fontHeight);
    placeAt(el, c.box);
    (c.parent ? controls.get(c.parent) : client).append(el);
    controls.set(c.name, el);
  }
  relateTexts(form, dialog, controls);
  document.body.insertBefore(dialog, parts);
  return { form, dialog, controls };
}
