// The menu bar: opened by click, by passing over it while a menu is open, by Alt and its access key,
// and walked with the arrow keys as on the desktop.
function menuBar(menubar, entries, openDialog, focusCard) {
  // The menus as the description lists them. Ending the program is the browser's, so that entry and
  // the separators are left out.
  function caption(button, e) {
    if (e.accessAt < 0) {
      button.textContent = e.caption;
      return;
    }
    const key = document.createElement('u');
    key.textContent = e.caption.substr(e.accessAt, 1);
    button.append(e.caption.slice(0, e.accessAt), key, e.caption.slice(e.accessAt + 1));
    button.dataset.access = `Key${e.access}`;
  }
  function entryButton(e, className) {
    const button = document.createElement('button');
    button.type = 'button';
    button.className = className;
    button.setAttribute('role', 'menuitem');
    button.tabIndex = -1;
    caption(button, e);
    return button;
  }
  function submenu(e, className, popupClass) {
    const wrap = document.createElement('div');
    wrap.className = 'menu';
    const button = entryButton(e, className);
    button.id = e.name;
    button.setAttribute('aria-haspopup', 'menu');
    button.setAttribute('aria-expanded', 'false');
    const popup = document.createElement('div');
    popup.className = popupClass;
    popup.setAttribute('role', 'menu');
    popup.setAttribute('aria-label', e.caption);
    popup.hidden = true;
    for (const child of entries.filter((c) => c.parent === e.name)) {
      if (child.action === 'Submenu') popup.append(submenu(child, 'item parent', 'popup sub'));
      else if (child.action === 'OpenForm') {
        const item = entryButton(child, 'item');
        item.dataset.dialog = child.form;
        popup.append(item);
      }
    }
    wrap.append(button, popup);
    return wrap;
  }
  for (const e of entries.filter((t) => t.parent === '')) menubar.append(submenu(e, 'top', 'popup'));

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
      openDialog(item.dataset.dialog);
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

  // Keys while the focus is in the menu bar.
  function key(e) {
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
    switch (isTab(e) ? 'Tab' : e.key) {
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

  // Alt and an access key from anywhere outside the menu bar: true when it opened a menu.
  function accessKey(e) {
    const top = accessKeyTop(e);
    if (!top) return false;
    e.preventDefault();
    openMenu(top, true);
    return true;
  }

  return { element: menubar, key, accessKey, close: closeMenus };
}
