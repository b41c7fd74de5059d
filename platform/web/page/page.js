// The page around the game: sizes the canvas, shows the download, keeps the
// saves in IndexedDB, and runs a runner script when the address asks for one:
//   ?stage=W-S&script=URL&lang=en|zh|ja   (or &screen=NAME in place of the stage, as --screen)
// The runner's trace lines collect in window.gullibleTrace (one object a line, as the headless
// runner writes them); window.gullibleStatus is its exit status once it has ended.
'use strict';
(() => {
  const DESIGN_WIDTH = 800;
  const DESIGN_HEIGHT = 480;
  const STORE = '/store';
  const RUN = '/run';
  const params = new URLSearchParams(window.location.search);
  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const fill = document.getElementById('fill');
  const status = document.getElementById('status');
  const fullscreen = document.getElementById('fullscreen');

  // Letterboxed: the largest 5:3 box inside the window. The canvas' pixels follow its CSS size
  // times the screen's pixel ratio (the engine asks for high-DPI), so it stays crisp.
  const FULLSCREEN_ROOM = 46;
  function fit() {
    const scale = Math.min(window.innerWidth / DESIGN_WIDTH, window.innerHeight / DESIGN_HEIGHT);
    const width = Math.max(1, Math.floor(DESIGN_WIDTH * scale));
    const height = Math.max(1, Math.floor(DESIGN_HEIGHT * scale));
    canvas.style.width = `${width}px`;
    canvas.style.height = `${height}px`;
    const barRoom = Math.max(window.innerWidth - width, window.innerHeight - height) / 2;
    fullscreen.classList.toggle('in-bar', barRoom >= FULLSCREEN_ROOM);
  }
  // Registered before the engine's own handler, which reads the size set here.
  window.addEventListener('resize', fit);
  fit();
  canvas.addEventListener('contextmenu', (event) => event.preventDefault());

  const stageElement = document.getElementById('stage');
  if (!stageElement.requestFullscreen) fullscreen.hidden = true;
  fullscreen.addEventListener('click', () => {
    if (document.fullscreenElement) document.exitFullscreen();
    else stageElement.requestFullscreen().catch((error) => console.warn('fullscreen refused:', error.message));
    canvas.focus();
  });

  const language = params.get('lang');
  document.documentElement.lang = language || navigator.language || 'en';

  // A runner script comes from this site only; anything else is refused.
  function runnerScriptUrl() {
    const script = params.get('script');
    if (!script) return null;
    const url = new URL(script, window.location.href);
    if (url.origin !== window.location.origin) {
      console.warn(`runner script ${url.href} refused: not from ${window.location.origin}`);
      return null;
    }
    return url;
  }
  const scriptUrl = runnerScriptUrl();
  const runner = scriptUrl !== null;

  const args = runner ? ['--headless', '--store', `${RUN}/store`, '--script', `${RUN}/script.txt`]
                      : ['--store', STORE];
  if (params.get('stage')) args.push('--stage', params.get('stage'));
  if (params.get('screen')) args.push('--screen', params.get('screen'));
  if (language) args.push('--lang', language);

  window.gullibleTrace = [];
  window.gullibleStatus = null;
  window.gullibleFirstFrame = null;
  // How long the game's last frames took to run and draw, in milliseconds.
  window.gullibleFrameTimes = [];
  // Writes of the saves into IndexedDB that have completed.
  window.gullibleSavesWritten = 0;
  // The runner's "dump" state of the live game, as an object.
  window.gullibleDump = () => JSON.parse(UTF8ToString(Module._gullible_dump()));

  // One write to IndexedDB at a time; a flush during one is written right after it.
  let syncing = false;
  let syncAgain = false;
  function persistStore() {
    if (runner) return;
    if (syncing) {
      syncAgain = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, (error) => {
      syncing = false;
      if (error) console.error('saves not written to the browser storage:', error);
      else window.gullibleSavesWritten++;
      if (syncAgain) {
        syncAgain = false;
        persistStore();
      }
    });
  }

  function setUpFiles() {
    if (runner) {
      FS.mkdir(RUN);
      addRunDependency('script');
      fetch(scriptUrl).then((response) => {
        if (!response.ok) throw new Error(`HTTP ${response.status}`);
        return response.text();
      }).then((text) => {
        FS.writeFile(`${RUN}/script.txt`, text);
      }).catch((error) => {
        // The runner then says the script cannot be read, and ends with status 2.
        console.warn(`runner script ${scriptUrl.href} not loaded: ${error.message}`);
      }).finally(() => removeRunDependency('script'));
      return;
    }
    FS.mkdir(STORE);
    FS.mount(IDBFS, {}, STORE);
    addRunDependency('store');
    FS.syncfs(true, (error) => {
      // Without the browser's storage the game still plays, from a fresh store.
      if (error) console.warn('saves not read from the browser storage:', error);
      removeRunDependency('store');
    });
  }

  function showStatus(text) {
    const progress = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text);
    if (progress) {
      const percent = Math.round(100 * Number(progress[1]) / Math.max(1, Number(progress[2])));
      fill.style.width = `${percent}%`;
      loading.setAttribute('aria-valuenow', String(percent));
    }
    // Emscripten says "Downloading data... (loaded/total)", then "Running...".
    status.textContent = progress ? `Loading… ${loading.getAttribute('aria-valuenow')}%` : 'Starting…';
  }

  // The engine's log lines come as "[level] text" on stderr.
  function logLine(text) {
    if (text.startsWith('[error]')) console.error(text);
    else if (text.startsWith('[warning]')) console.warn(text);
    else console.log(text);
  }

  window.Module = {
    canvas,
    arguments: args,
    preRun: [setUpFiles],
    setStatus: showStatus,
    print: (text) => console.log(text),
    printErr: logLine,
    gullible: {
      persistStore,
      traceLine: (line) => window.gullibleTrace.push(JSON.parse(line)),
      firstFrame: () => {
        window.gullibleFirstFrame = performance.now();
        loading.classList.add('done');
      },
      frameTime: (milliseconds) => {
        const times = window.gullibleFrameTimes;
        times.push(milliseconds);
        if (times.length > 600) times.shift();
      },
      ended: (code) => {
        window.gullibleStatus = code;
        loading.classList.add('done');
      },
    },
  };

  if ('serviceWorker' in navigator && window.isSecureContext) {
    navigator.serviceWorker.register('sw.js').catch((error) => console.warn('no offline play:', error.message));
  }
})();
