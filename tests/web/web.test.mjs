// The web build in Debian's Chromium, headless, driven through the DevTools protocol: the runner
// in the page, real touches, saves across reloads, offline play and a clean console.
//   GULLIBLE_SITE     the built site (default build-web/game/site)
//   GULLIBLE_DESKTOP  the desktop executable: the page's trace must equal its headless trace
//   GULLIBLE_SHOTS    a folder for screenshots of the page and of the runner's "shot" lines
//   CHROMIUM          the browser (default: chromium on PATH)
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {dirname, join, resolve} from 'node:path';
import {after, before, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import puppeteer from 'puppeteer-core';

import {serve} from '../../tools/web/serve.mjs';

const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const SITE = resolve(process.env.GULLIBLE_SITE || join(ROOT, 'build-web/game/site'));
const SCENARIOS = join(ROOT, 'tests/scenarios');
const SCRIPTS = join(ROOT, 'tests/web/scripts');
const WIN_1_1 = 'stage_1_1/win.txt';
const LONG = 120_000;

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  return execFileSync('sh', ['-c', 'command -v chromium'], {encoding: 'utf8'}).trim();
}

let browser;
let profile;

before(async () => {
  profile = mkdtempSync(join(tmpdir(), 'gullible-chromium-'));
  const args = ['--disable-background-networking', '--disable-component-update', '--disable-sync',
                '--disable-quic', '--no-first-run', '--enable-unsafe-swiftshader', '--use-angle=swiftshader'];
  // Chromium refuses to start as root with its sandbox; users are not root.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  browser = await puppeteer.launch({executablePath: chromiumPath(), headless: true, userDataDir: profile, args});
});

after(async () => {
  await browser?.close();
  rmSync(profile, {recursive: true, force: true});
});

// A page of its own (own storage) on a server of its own; every console error and uncaught
// exception is collected. language: what the browser says it speaks.
async function openSite(language = 'en-US') {
  const server = await serve(SITE, 0, {'/scenarios/': SCENARIOS, '/scripts/': SCRIPTS});
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.evaluateOnNewDocument((spoken) => {
    Object.defineProperty(navigator, 'language', {get: () => spoken});
    Object.defineProperty(navigator, 'languages', {get: () => [spoken]});
  }, language);
  await page.setViewport({width: 1000, height: 600, deviceScaleFactor: 2, hasTouch: true});
  const errors = [];
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  page.on('pageerror', (error) => errors.push(error.message));
  const origin = `http://127.0.0.1:${server.address().port}`;
  const close = async () => {
    await context.close();
    if (!server.listening) return;
    const closed = new Promise((done) => server.close(done));
    server.closeAllConnections();
    await closed;
  };
  return {server, page, origin, errors, close};
}

// Runs body on a site of its own; the page's console must stay free of errors all along.
async function withSite(body, language) {
  const site = await openSite(language);
  try {
    await body(site);
    assert.deepEqual(site.errors, []);
  } finally {
    await site.close();
  }
}

// Runs the runner script at path on the site; query adds to the address (&stage=..., &lang=...).
async function runScript(page, origin, path, query = '') {
  await page.goto(`${origin}/?script=${path}${query}`);
  await page.waitForFunction(() => window.gullibleStatus !== null, {timeout: LONG});
  return page.evaluate(() => ({status: window.gullibleStatus, trace: window.gullibleTrace}));
}

async function waitForFrames(page) {
  await page.waitForFunction(() => window.gullibleFrameTimes.length > 30, {timeout: LONG});
}

// A design point (origin bottom left, 800 x 480) in the page's CSS pixels.
async function pagePoint(page, x, y) {
  const box = await page.$eval('#canvas', (canvas) => {
    const r = canvas.getBoundingClientRect();
    return {left: r.left, top: r.top, width: r.width, height: r.height};
  });
  return {x: box.left + (x / 800) * box.width, y: box.top + (1 - y / 480) * box.height};
}

// The address that runs a committed script with the options of its "#!" line (the page takes
// --stage, --screen and --lang, as the command line does).
function scriptQuery(script) {
  const first = readFileSync(join(SCENARIOS, script), 'utf8').split('\n')[0];
  const options = first.startsWith('#!') ? first.slice(2).trim().split(/\s+/) : [];
  let query = '';
  for (let i = 0; i < options.length; i += 2) {
    assert.match(options[i], /^--(stage|screen|lang)$/, `${script}: the page has no ${options[i]}`);
    query += `&${options[i].slice(2)}=${options[i + 1]}`;
  }
  return {options, query};
}

// The desktop runner's trace of the same script, as objects.
function desktopTrace(script, options) {
  const store = mkdtempSync(join(tmpdir(), 'gullible-store-'));
  const traceFile = join(store, 'trace.jsonl');
  try {
    execFileSync(process.env.GULLIBLE_DESKTOP,
                 ['--headless', '--store', store, ...options, '--script', join(SCENARIOS, script), '--trace', traceFile],
                 {cwd: store, stdio: ['ignore', 'ignore', 'inherit']});
    return readFileSync(traceFile, 'utf8').trim().split('\n').map((line) => JSON.parse(line));
  } finally {
    rmSync(store, {recursive: true, force: true});
  }
}

test('committed scripts play in the page as on the desktop: stage 1-1 is won', {timeout: LONG}, async () => {
  // A stage won, the menus driven by keys and gamepad buttons, a stage of another world, a
  // screen in Japanese.
  for (const script of [WIN_1_1, 'menus/settings.txt', 'stage_2_6/win.txt', 'menus/about-credits-ja.txt']) {
    await withSite(async (site) => {
      const {options, query} = scriptQuery(script);
      const {status, trace} = await runScript(site.page, site.origin, `/scenarios/${script}`, query);
      assert.equal(status, 0, `${script} failed: ${JSON.stringify(trace.slice(-5))}`);
      if (script === WIN_1_1) assert.ok(trace.some((line) => line.ev === 'overlay' && line.kind === 'win'));
      if (process.env.GULLIBLE_SHOTS) {
        for (const name of await site.page.evaluate(() => FS.readdir('/'))) {
          if (!name.endsWith('.png')) continue;
          const bytes = await site.page.evaluate((file) => Array.from(FS.readFile(`/${file}`)), name);
          writeFileSync(join(process.env.GULLIBLE_SHOTS, `web-runner-${name}`), Buffer.from(bytes));
        }
      }
      if (process.env.GULLIBLE_DESKTOP)
        assert.deepEqual(trace, desktopTrace(script, options), `${script}: the page and the desktop disagree`);
    });
  }
});

test('a missing runner script ends with status 2; one from elsewhere is refused', {timeout: LONG}, async () => {
  await withSite(async (site) => {
    await site.page.goto(`${site.origin}/?stage=1-1&script=/scenarios/no-such-script.txt`);
    await site.page.waitForFunction(() => window.gullibleStatus !== null, {timeout: LONG});
    assert.equal(await site.page.evaluate(() => window.gullibleStatus), 2);
    // The browser's own line for the missing script is the one error this test asks for.
    const notFound = site.errors.findIndex((text) => text.includes('404'));
    assert.notEqual(notFound, -1);
    site.errors.splice(notFound, 1);
    await site.page.goto(`${site.origin}/?stage=1-1&script=https://example.invalid/x.txt`);
    // Refused: the page plays the game instead of running a script from elsewhere.
    await waitForFrames(site.page);
    assert.equal(await site.page.evaluate(() => window.gullibleStatus), null);
  });
});

test('two fingers through the protocol: one holds right, the other jumps', {timeout: LONG}, async () => {
  await withSite(async (site) => {
    const {page} = site;
    await page.goto(`${site.origin}/?stage=1-1`);
    await waitForFrames(page);
    await new Promise((done) => setTimeout(done, 500));
    const start = await page.evaluate(() => window.gullibleDump());
    const cdp = await page.createCDPSession();
    const right = await pagePoint(page, 140, 48);
    const jump = await pagePoint(page, 718, 48);
    const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', {type, touchPoints: points});
    const rightFinger = {...right, id: 1};
    const jumpFinger = {...jump, id: 2};
    await touch('touchStart', [rightFinger]);
    await new Promise((done) => setTimeout(done, 400));
    await touch('touchStart', [rightFinger, jumpFinger]);
    await page.waitForFunction((groundY) => {
      const state = window.gullibleDump();
      return state.air > 0 && state.y > groundY + 10;
    }, {timeout: 5000}, start.y);
    const jumping = await page.evaluate(() => window.gullibleDump());
    await touch('touchEnd', [rightFinger]);
    await new Promise((done) => setTimeout(done, 300));
    await touch('touchEnd', []);
    assert.ok(jumping.x > start.x, `the hero did not walk right: ${start.x} -> ${jumping.x}`);
    assert.ok(jumping.vx > 0, 'the hero is not moving right while jumping');
    assert.ok(jumping.y > start.y, `the hero did not leave the ground: ${start.y} -> ${jumping.y}`);
  });
});

test('progress made in one page load is there after a reload', {timeout: LONG}, async () => {
  await withSite(async (site) => {
    const {page} = site;
    const readStore = () => page.evaluate(() => {
      const files = FS.readdir('/store').filter((name) => !name.startsWith('.'));
      return files.map((name) => FS.readFile(`/store/${name}`, {encoding: 'utf8'})).join('\n');
    });
    // Entering a stage raises the saved progress to it.
    await page.goto(`${site.origin}/?stage=2-1`);
    await waitForFrames(page);
    await page.waitForFunction(() => window.gullibleSavesWritten > 0, {timeout: LONG});
    assert.match(await readStore(), /Played_To_Big/);
    await page.reload();
    await waitForFrames(page);
    const saved = await readStore();
    // One "type value key" line a key.
    assert.match(saved, /^i 2 Played_To_Big$/m);
    assert.match(saved, /^i 2 Launch_Count$/m);
  });
});

test('after its first load the page plays offline', {timeout: LONG}, async () => {
  await withSite(async (site) => {
    const {page} = site;
    await page.goto(`${site.origin}/`);
    await waitForFrames(page);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, {timeout: LONG});
    // What the browser wants before it offers to add the page to a home screen.
    const cdp = await page.createCDPSession();
    const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
    // Each test's browser context is a private one, where nothing is ever installed.
    assert.deepEqual(installabilityErrors.filter((error) => error.errorId !== 'in-incognito'), []);
    // Offline for real: nothing answers at the address any more.
    const closed = new Promise((done) => site.server.close(done));
    site.server.closeAllConnections();
    await closed;
    await page.reload();
    await waitForFrames(page);
    assert.equal(await page.evaluate(() => window.gullibleStatus), null);
  });
});

test('letterboxed, crisp, quick to the first frame (figures and screenshots)', {timeout: LONG}, async () => {
  await withSite(async (site) => {
    const {page} = site;
    await page.goto(`${site.origin}/`);
    await waitForFrames(page);
    const box = await page.$eval('#canvas', (canvas) => {
      const r = canvas.getBoundingClientRect();
      return {left: r.left, top: r.top, width: r.width, height: r.height, pixels: canvas.width,
              ratio: window.devicePixelRatio, innerWidth: window.innerWidth};
    });
    // 1000 x 600 CSS pixels hold the 5:3 picture whole; at a pixel ratio of 2 it has twice the pixels.
    assert.ok(Math.abs(box.width / box.height - 800 / 480) < 0.01, JSON.stringify(box));
    assert.ok(Math.abs(box.left - (box.innerWidth - box.width) / 2) <= 1, JSON.stringify(box));
    assert.equal(box.pixels, Math.floor(box.width * box.ratio));
    await page.setViewport({width: 900, height: 900, deviceScaleFactor: 1, hasTouch: true});
    await new Promise((done) => setTimeout(done, 300));
    const tall = await page.$eval('#canvas', (canvas) => canvas.getBoundingClientRect().toJSON());
    assert.equal(Math.round(tall.width), 900);
    assert.ok(tall.top > 100, 'no bars above and below in a tall window');
    // The game's own work per frame, and the time between two animation frames.
    const frameTimes = () => page.evaluate(() => new Promise((done) => {
      const times = window.gullibleFrameTimes.slice(-300).sort((a, b) => a - b);
      const stamps = [];
      const tick = (stamp) => {
        stamps.push(stamp);
        if (stamps.length <= 120) requestAnimationFrame(tick);
        else done({medianMs: times[Math.floor(times.length / 2)], p99Ms: times[Math.floor(times.length * 0.99)],
                   intervalMs: (stamps[120] - stamps[0]) / 120});
      };
      requestAnimationFrame(tick);
    }));
    const firstFrameMs = Math.round(await page.evaluate(() => window.gullibleFirstFrame));
    const title = await frameTimes();
    await page.setViewport({width: 800, height: 480, deviceScaleFactor: 1});
    await new Promise((done) => setTimeout(done, 1500));
    if (process.env.GULLIBLE_SHOTS) await page.screenshot({path: join(process.env.GULLIBLE_SHOTS, 'web-title.png')});
    await page.goto(`${site.origin}/?stage=1-1`);
    await waitForFrames(page);
    await new Promise((done) => setTimeout(done, 5000));
    if (process.env.GULLIBLE_SHOTS) await page.screenshot({path: join(process.env.GULLIBLE_SHOTS, 'web-stage-1-1.png')});
    console.log(`figures: ${JSON.stringify({firstFrameMs, title, stage: await frameTimes()})}`);
  });
});

test('held-back sound starts at the first key', {timeout: LONG}, async () => {
  await withSite(async (site) => {
    const {page} = site;
    await page.goto(`${site.origin}/`);
    await waitForFrames(page);
    // As a browser holds it before the player's first touch or key (headless Chromium does not
    // always: its driven pages may count as touched already).
    await page.evaluate(() => Module.SDL2.audioContext.suspend());
    assert.equal(await page.evaluate(() => Module.SDL2.audioContext.state), 'suspended');
    await page.keyboard.press('Shift');
    await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running', {timeout: 10_000});
  });
});

test('the browser\'s language is the game\'s, unless the address names one', {timeout: LONG}, async () => {
  // The title as the runner's "shot" writes it: the same picture every time for the same language.
  const title = async (spoken, query = '') => {
    let picture;
    await withSite(async (site) => {
      const {status} = await runScript(site.page, site.origin, '/scripts/title.txt', query);
      assert.equal(status, 0);
      picture = await site.page.evaluate(() => FS.readFile('/title.png').join(','));
    }, spoken);
    return picture;
  };
  const english = await title('en-US');
  const chinese = await title('zh-CN');
  assert.notEqual(chinese, english, 'a Chinese browser got the English title');
  assert.equal(await title('en-GB', '&lang=zh'), chinese);
  assert.equal(await title('ja-JP', '&lang=en'), english);
});
