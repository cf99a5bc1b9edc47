// Builds a dialog of the page from the module's description of it: each control at its box in its
// parent, with its text, items and colours; radio items placed by the shared arrangement rule.
// `parts` holds what the build wrote into the page for the windows: the version box's picture and
// notice. Gives { form, dialog, controls: Map(name -> element) }.
function buildForm(form, arrangeItems, parts) {

  const px = (n) => `${n}px`;
  function place(el, box) {
    el.classList.add('at');
    el.style.left = px(box.x);
    el.style.top = px(box.y);
    el.style.width = px(box.w);
    el.style.height = px(box.h);
  }
  function element(tag, className, text) {
    const el = document.createElement(tag);
    if (className) el.className = className;
    if (text) el.textContent = text;
    return el;
  }

  // Widths are measured in the face the page draws with, at the control's font height.
  const ruler = document.createElement('canvas').getContext('2d');
  function measure(text, fontHeight) {
    ruler.font = `${fontHeight}px NumbarioGothic`;
    const m = ruler.measureText(text);
    return { width: m.width, line: Math.ceil(m.fontBoundingBoxAscent + m.fontBoundingBoxDescent) };
  }
  const RADIO_MARK = 17;  // the mark and its gap before the text, as style.css draws them

  function radios(form, c) {
    const el = element('fieldset', 'group radios');
    el.setAttribute('role', 'radiogroup');
    el.append(element('legend', '', c.text));
    const line = measure(c.text, c.fontHeight).line;
    const needs = c.items.map((item) => Math.ceil(RADIO_MARK + measure(item, c.fontHeight).width));
    const boxes = arrangeItems(c.box.w, c.box.h, c.columns, needs, line);
    c.items.forEach((item, i) => {
      const label = element('label', 'item');
      const radio = element('input');
      radio.type = 'radio';
      radio.name = `${form.name}-${c.name}`;
      radio.value = String(i);
      radio.checked = i === 0;
      label.append(radio, item);
      place(label, boxes[i]);
      el.append(label);
    });
    return el;
  }

  function control(form, c) {
    switch (c.kind) {
      case 'Group': {
        const el = element('fieldset', 'group');
        el.append(element('legend', '', c.text));
        return el;
      }
      case 'Radios': return radios(form, c);
      case 'ColorButton':
      case 'OkButton':
      case 'CancelButton': {
        const el = element('button', { OkButton: 'ok', CancelButton: 'cancel' }[c.kind] || '', c.text);
        el.type = 'button';
        return el;
      }
      case 'Swatch': {
        const el = element('div', 'swatch');
        el.style.background = c.design;
        return el;
      }
      case 'Label': return element('span', 'label', c.text);
      case 'Note': return element('p', 'note', c.text);
      case 'CountEdit': {
        const el = element('input', 'count');
        el.type = 'text';
        el.value = c.text;
        el.maxLength = c.maxLength;
        el.inputMode = 'numeric';
        el.autocomplete = 'off';
        el.spellcheck = false;
        return el;
      }
      case 'CheckBox': {
        const el = element('label', 'check');
        const box = element('input');
        box.type = 'checkbox';
        if (c.row >= 0) box.dataset.row = String(c.row);
        el.append(box, c.text);
        return el;
      }
      case 'Bevel': return element('div', 'bevel frame');
      case 'Panel': {
        const el = element('p', 'bevel lowered');
        const text = parts.querySelector(`[data-name="${c.name}"]`);
        if (text) el.textContent = text.textContent;
        return el;
      }
      case 'Image': return parts.querySelector(`#${c.name}`) || element('div');
      default: return element('div');
    }
  }

  const dialog = element('dialog', form.kind > 0 ? 'setup' : 'box');
  dialog.id = form.name;
  dialog.style.setProperty('--w', form.width);
  dialog.style.setProperty('--h', form.height);
  const title = element('div', 'title', form.caption);
  title.id = `${form.name}-title`;
  dialog.setAttribute('aria-labelledby', title.id);
  const client = element('div', 'client');
  client.style.fontSize = px(form.fontHeight);
  dialog.append(title, client);

  const controls = new Map();
  for (const c of form.controls) {
    const el = control(form, c);
    const focusable = el.matches('label') ? el.querySelector('input') : el;
    focusable.dataset.name = c.name;
    if (el !== focusable) el.dataset.box = c.name;
    if (c.fontHeight !== form.fontHeight) el.style.fontSize = px(c.fontHeight);
    place(el, c.box);
    (c.parent ? controls.get(c.parent) : client).append(el);
    controls.set(c.name, el);
  }
  for (const c of form.controls) {
    if (c.kind === 'CountEdit') {
      const before = form.controls[form.controls.indexOf(c) - 1];
      if (before && before.kind === 'Label') controls.get(c.name).setAttribute('aria-label', before.text);
    }
  }
  document.body.insertBefore(dialog, parts);
  return { form, dialog, controls };
}
