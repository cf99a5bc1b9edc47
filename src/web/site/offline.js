// Makes the hosted page work offline: registers its service worker once the page is ready.
'use strict';

(() => {
  if (!('serviceWorker' in navigator)) return;
  const loaded = new Promise((resolve) => {
    if (document.readyState === 'complete') resolve();
    else addEventListener('load', resolve, { once: true });
  });
  const ready = new Promise((resolve) => {
    const check = () => document.body.dataset.ready === '1';
    if (check()) {
      resolve();
      return;
    }
    const watch = new MutationObserver(() => {
      if (check()) {
        watch.disconnect();
        resolve();
      }
    });
    watch.observe(document.body, { attributes: true, attributeFilter: ['data-ready'] });
  });

  // A newly installed version may take over once this page holds every file it needs (so it never
  // mixes two versions); the next visit shows it.
  const takeOver = (worker) => {
    if (worker && worker.state === 'installed') worker.postMessage('take-over');
  };
  const follow = (worker) => {
    if (worker) worker.addEventListener('statechange', () => takeOver(worker));
  };

  Promise.all([loaded, ready])
    .then(() => navigator.serviceWorker.register('service-worker.js', { updateViaCache: 'none' }))
    .then((registration) => {
      takeOver(registration.waiting);
      follow(registration.installing);
      registration.addEventListener('updatefound', () => follow(registration.installing));
    })
    .catch(() => {});  // no worker (a private window, or storage turned off): the page works online
})();
