// The menu bar: opened by click, by passing over it while a menu is open, by Alt and its access key,
// and walked with the arrow keys as on the desktop.
// In this file `entry` is a menu entry's description and `e` an event.

// The menus as the description lists them, built into the menu bar. Ending the program is the
// browser's, so that entry and the separators are left out; an entry of another action is built when
// `actions` has a function for it.
function buildMenus(menubar, entries, actions) {
  function caption(button, entry) {
    if (entry.accessAt < 0) {
      button.textContent = entry.caption;
      return;
    }
    const key = document.createElement('u');
    key.textContent = entry.caption.substr(entry.accessAt, 1);
    button.append(entry.caption.slice(0, entry.accessAt), key, entry.caption.slice(entry.accessAt + 1));
    button.dataset.access = `Key${entry.access}`;
  }
  function entryButton(entry, className) {
    const button = document.createElement('button');
    button.type = 'button';
    button.className = className;
    button.setAttribute('role', 'menuitem');
    button.tabIndex = -1;
    caption(button, entry);
    return button;
  }
  function submenu(entry, className, popupClass) {
    const wrap = document.createElement('div');
    wrap.className = 'menu';
    const button = entryButton(entry, className);
    button.id = entry.name;
    button.setAttribute('aria-haspopup', 'menu');
    button.setAttribute('aria-expanded', 'false');
    const popup = document.createElement('div');
    popup.className = popupClass;
    popup.setAttribute('role', 'menu');
    popup.setAttribute('aria-label', entry.caption);
    popup.hidden = true;
    for (const child of entries.filter((other) => other.parent === entry.name)) {
      if (child.action === 'Submenu') popup.append(submenu(child, 'item parent', 'popup sub'));
      else if (child.action === 'OpenForm' || child.action in actions) {
        const item = entryButton(child, 'item');
        if (child.action === 'OpenForm') item.dataset.dialog = child.form;
        else item.dataset.action = child.action;
        if (child.needsDeck) item.dataset.needsDeck = '';
        popup.append(item);
      }
    }
    wrap.append(button, popup);
    return wrap;
  }
  for (const entry of entries.filter((other) => other.parent === '')) menubar.append(submenu(entry, 'top', 'popup'));
}

// The entries that need a running deck are disabled while none runs: still in the menu and reached by
// the arrows, but doing nothing. Marked as the menu bar is built and as their menu opens.
function markDisabled(within, deckRuns) {
  for (const item of within.querySelectorAll('[data-needs-deck]')) {
    if (deckRuns()) item.removeAttribute('aria-disabled');
    else item.setAttribute('aria-disabled', 'true');
  }
}

// What is open in the menu bar, and the ways to open and close it. `openTop` is the open menu's
// button; `hoverOpened` a menu that the mouse opened by passing over it, where a click keeps it open.
function menuState(menubar, focusCard, deckRuns) {
  const menus = {
    tops: [...menubar.querySelectorAll('.top')],
    openTop: null,
    hoverOpened: null,
    popupOf: (button) => button.nextElementSibling,
    itemsOf: (popup) => [...popup.querySelectorAll(':scope > .item, :scope > .menu > .item')],
    closeSub(parent) {
      parent.setAttribute('aria-expanded', 'false');
      menus.popupOf(parent).hidden = true;
    },
    closeMenus() {
      for (const b of menubar.querySelectorAll('[aria-expanded="true"]')) menus.closeSub(b);
      menus.openTop = null;
      menus.hoverOpened = null;
    },
    leaveMenus() {
      menus.closeMenus();
      focusCard();
    },
    openMenu(top, focusFirst) {
      menus.closeMenus();
      top.setAttribute('aria-expanded', 'true');
      markDisabled(menus.popupOf(top), deckRuns);
      menus.popupOf(top).hidden = false;
      menus.openTop = top;
      (focusFirst ? menus.itemsOf(menus.popupOf(top))[0] : top).focus();
    },
    openSub(parent, focusFirst) {
      parent.setAttribute('aria-expanded', 'true');
      markDisabled(menus.popupOf(parent), deckRuns);
      menus.popupOf(parent).hidden = false;
      if (focusFirst) menus.itemsOf(menus.popupOf(parent))[0].focus();
    },
    // The menu whose access key goes with Alt in the key event, or null.
    accessKeyTop(e) {
      if (!e.altKey || e.ctrlKey || e.metaKey) return null;
      return menus.tops.find((t) => t.dataset.access === e.code) || null;
    },
  };
  return menus;
}

// Clicks, taps and the mouse passing over the menus; gives whether a dialog is about to open.
function bindMenuPointer(menubar, menus, openDialog, actions) {
  let opening = false;  // from the click on a dialog's entry until its dialog is open
  for (const top of menus.tops) {
    top.addEventListener('click', (e) => {
      if (menus.openTop === top && menus.hoverOpened !== top) menus.leaveMenus();
      else if (menus.openTop !== top) menus.openMenu(top, e.detail === 0);
      menus.hoverOpened = null;
    });
    top.addEventListener('pointerenter', (e) => {
      if (e.pointerType === 'mouse' && menus.openTop && menus.openTop !== top) {
        menus.openMenu(top, false);
        menus.hoverOpened = top;
      }
    });
  }
  for (const parent of menubar.querySelectorAll('.item.parent')) {
    parent.addEventListener('click', (e) => menus.openSub(parent, e.detail === 0));
    parent.addEventListener('pointerenter', (e) => {
      if (e.pointerType === 'mouse') menus.openSub(parent, false);
    });
  }
  for (const item of menubar.querySelectorAll('[data-dialog]')) {
    // The focus leaves the menu for the page itself two frames before the dialog opens, while the
    // menus still show: a screen reader then enters the dialog from outside and says its title.
    item.addEventListener('click', () => {
      opening = true;
      document.activeElement.blur();
      requestAnimationFrame(() => requestAnimationFrame(() => {
        opening = false;
        menus.closeMenus();
        openDialog(item.dataset.dialog);
      }));
    });
  }
  for (const item of menubar.querySelectorAll('[data-action]')) {
    item.addEventListener('click', () => {
      if (item.getAttribute('aria-disabled') === 'true') return;
      menus.leaveMenus();
      actions[item.dataset.action]();
    });
  }
  // A press outside an open menu only closes it.
  document.addEventListener('pointerdown', (e) => {
    if (menus.openTop && !menubar.contains(e.target)) {
      menus.leaveMenus();
      e.stopPropagation();
    }
  }, true);
  return () => opening;
}

// A key while the focus is in the menu bar.
function menuKey(menus, e) {
  const top = menus.accessKeyTop(e);
  if (top) {
    e.preventDefault();
    menus.openMenu(top, true);
    return;
  }
  const { tops } = menus;
  const el = document.activeElement;
  const popup = el.closest('.popup');
  const topIndex = tops.indexOf(menus.openTop || el);
  const nextTop = (step) => menus.openMenu(tops[(topIndex + step + tops.length) % tops.length], popup !== null);
  switch (isTab(e) ? 'Tab' : e.key) {
    case 'Escape':
      e.preventDefault();
      if (popup && popup.classList.contains('sub')) {
        menus.closeSub(popup.previousElementSibling);
        popup.previousElementSibling.focus();
      } else if (popup) {
        const t = menus.openTop;
        menus.closeMenus();
        t.focus();
      } else {
        menus.leaveMenus();
      }
      break;
    case 'ArrowDown':
    case 'ArrowUp': {
      e.preventDefault();
      if (!popup) {
        menus.openMenu(el, true);
        break;
      }
      const items = menus.itemsOf(popup);
      const i = items.indexOf(el);
      items[(i + (e.key === 'ArrowDown' ? 1 : items.length - 1)) % items.length].focus();
      break;
    }
    case 'ArrowRight':
      e.preventDefault();
      if (el.classList.contains('parent')) menus.openSub(el, true);
      else nextTop(1);
      break;
    case 'ArrowLeft':
      e.preventDefault();
      if (popup && popup.classList.contains('sub')) {
        menus.closeSub(popup.previousElementSibling);
        popup.previousElementSibling.focus();
      } else {
        nextTop(-1);
      }
      break;
    case 'Tab':
      e.preventDefault();
      menus.leaveMenus();
      break;
    default:
      break;  // Enter and Space click the focused entry
  }
}

// The menu bar built from its entries and bound: key(e) for keys while the focus is in it,
// accessKey(e) for Alt and an access key from anywhere outside it (true when it opened a menu),
// isAccessKey(e) whether the key is one.
// `actions` runs the entries that open no dialog, by their action's name (Replay, Print);
// `deckRuns()` says whether a deck runs.
function menuBar(menubar, entries, openDialog, focusCard, actions, deckRuns) {
  buildMenus(menubar, entries, actions);
  markDisabled(menubar, deckRuns);
  const menus = menuState(menubar, focusCard, deckRuns);
  const opening = bindMenuPointer(menubar, menus, openDialog, actions);
  function accessKey(e) {
    const top = menus.accessKeyTop(e);
    if (!top) return false;
    e.preventDefault();
    menus.openMenu(top, true);
    return true;
  }
  const isAccessKey = (e) => menus.accessKeyTop(e) !== null;
  return { element: menubar, key: (e) => menuKey(menus, e), accessKey, isAccessKey, opening };
}
