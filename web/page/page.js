// Starts the app on the page: the data folder from IndexedDB, the window the size of the space
// between the safe areas, launch options from the address (?arg=--backend&arg=http://...).
'use strict';

const status = document.getElementById('status');
const canvas = document.getElementById('canvas');
const frame = document.getElementById('frame');
const dataFolder = '/data';

function launchArguments() {
  const given = new URLSearchParams(location.search).getAll('arg');
  // The window is the canvas's device pixels, so the app draws as sharp as the screen.
  const box = frame.getBoundingClientRect();
  const density = window.devicePixelRatio || 1;
  const size = Math.round(box.width * density) + 'x' + Math.round(box.height * density);
  return ['--window', size].concat(given);
}

var Module = {
  canvas: canvas,
  arguments: launchArguments(),
  preRun: [() => {
    // Files written there reach IndexedDB at every file sync, before the save returns.
    FS.mkdir(dataFolder);
    FS.mount(IDBFS, {}, dataFolder);
    Module.addRunDependency('data folder');
    FS.syncfs(true, (error) => {
      if (error) console.error('glint: the saved data could not be read: ' + error);
      Module.removeRunDependency('data folder');
    });
  }],
  onRuntimeInitialized: () => {
    status.textContent = '';
    document.body.dataset.started = 'yes';
  },
  print: (text) => console.log(text),
  printErr: (text) => console.error(text),
  onAbort: (reason) => {
    status.textContent = 'Glint stopped: ' + reason;
  },
};

// The page's own gestures (pinch zoom, pull to refresh, long-press menus) stay out of the app.
for (const type of ['gesturestart', 'contextmenu']) {
  document.addEventListener(type, (event) => event.preventDefault());
}
document.addEventListener('touchmove', (event) => event.preventDefault(), {passive: false});

if ('serviceWorker' in navigator && location.protocol !== 'file:') {
  navigator.serviceWorker.register('service-worker.js').catch((error) => {
    console.error('glint: no offline start: ' + error);
  });
}
