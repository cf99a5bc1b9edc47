// Starts the page: the module, then the card, the full-screen control, the dialogs and the menu built
// from the module's description of the windows, and the keys that reach none of them.
(async () => {
  const M = await createNumbario();
  // The text-fitting rule must measure the face that it draws with.
  await document.fonts.load('bold 100px NumbarioGothic');
  const app = new M.WebApp();
  const keys = { enter: M.keyEnter, escape: M.keyEscape };

  const card = cardView(app, keys, document.getElementById('card'));
  const fullScreen = fullScreenControl(document.getElementById('fullScreen'), card.focus);
  const forms = buildForms(M, document.getElementById('formParts'));
  const dialogs = dialogBox(app, forms, card);
  const menu = menuBar(document.getElementById('menubar'), M.menu(), dialogs.open, card.focus);

  document.addEventListener('keydown', (e) => {
    // A dialog's keys are its own, also the one that has just closed it.
    if (dialogs.isOpen() || (e.target instanceof Element && e.target.closest('dialog'))) return;
    if (menu.element.contains(e.target)) {
      menu.key(e);
      return;
    }
    if (menu.accessKey(e)) return;
    if (e.key === 'F11') {
      e.preventDefault();
      if (!e.repeat) fullScreen.toggle();
    }
    app.key(e.keyCode);
    // Keys belong to the card, except the browser's own shortcuts and function keys.
    if (!e.ctrlKey && !e.metaKey && !e.altKey && !/^F\d+$/.test(e.key)) e.preventDefault();
  });

  document.title = app.versionText();
  // For the tests: the WebApp and each part of the page.
  window.numbarioApp = app;
  window.numbarioPage = { M, forms, card, fullScreen, dialogs, menu };
  document.body.classList.remove('loading');
  document.body.dataset.ready = '1';
  card.focus();
})();
