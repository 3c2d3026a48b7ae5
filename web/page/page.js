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
    // SDL's browser audio calls into the app while the app's loop sleeps, which breaks it:
    // until that is settled the page runs silent, as a desktop without a sound card does.
    ENV.SDL_AUDIODRIVER = 'dummy';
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
  onFileSync: () => flushDataFolder(),
  print: (text) => console.log(text),
  printErr: (text) => console.error(text),
  onAbort: (reason) => {
    status.textContent = 'Glint stopped: ' + reason;
  },
};

// SDL's audio asks the toolchain for this helper, which this toolchain's version lacks: a
// browser starts audio only after the user's first touch or key.
function autoResumeAudioContext(context) {
  const resume = () => {
    if (context.state !== 'running') context.resume();
  };
  for (const type of ['touchend', 'mousedown', 'keydown']) {
    document.addEventListener(type, resume, {once: true, capture: true});
  }
}

// Writes the data folder through to IndexedDB after each file sync, one write at a time; a
// sync during a write gets a write of its own after it. A write that fails (a file the store
// removed while it was read) is made again. window.glintSaved resolves once every sync so far
// is written.
let writing = false;
let again = false;
let settle = null;
window.glintSaved = Promise.resolve();
function flushDataFolder() {
  if (writing) {
    again = true;
    return;
  }
  if (!settle) window.glintSaved = new Promise((resolve) => (settle = resolve));
  writing = true;
  FS.syncfs(false, (error) => {
    writing = false;
    if (error) {
      console.error('glint: the data folder could not be written, trying again: ' + error);
      again = true;
    }
    if (again) {
      again = false;
      flushDataFolder();
      return;
    }
    const done = settle;
    settle = null;
    done();
  });
}
document.addEventListener('visibilitychange', () => {
  if (document.visibilityState === 'hidden' && Module.calledRun) flushDataFolder();
});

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
