// The web game as a phone keeps it: installable (manifest and icons), compressed on the line, opening and
// playing offline once visited, a new build taken on the next start, a loading bar in the player's language on
// a slow line, no long task after the first frame, the page's life cycle (hidden, shown again), touch as a
// phone delivers it (several fingers), and the screen used whole in landscape and on large screens. Each part that needs a first visit has a browser profile of its own.
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { browserAndServer, openBrowser, openGame, playing, serve, shot, status, tap, waitForFrame, webRoot } from './browser.mjs';

const kStoreKey = 'snakegame.prefs';

const gameFiles = ['index.html', 'index.js', 'index.wasm', 'index.data'];

// The bytes on the line of each of the page's requests, by file name, from Chromium's network events.
async function watchNetwork(context, page) {
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  const requests = new Map();
  const files = {};
  cdp.on('Network.requestWillBeSent', (e) => requests.set(e.requestId, e.request.url));
  cdp.on('Network.responseReceived', (e) => {
    const name = new URL(e.response.url).pathname.split('/').pop() || 'index.html';
    const headers = Object.fromEntries(Object.entries(e.response.headers).map(([k, v]) => [k.toLowerCase(), v]));
    files[name] = { ...files[name], status: e.response.status, headers, requestId: e.requestId };
  });
  cdp.on('Network.loadingFinished', (e) => {
    const url = requests.get(e.requestId);
    if (!url) return;
    const name = new URL(url).pathname.split('/').pop() || 'index.html';
    if (files[name]) files[name].bytes = e.encodedDataLength;
  });
  return { cdp, files };
}

// Polls `fn` (which may be async: a service worker and the caches answer by promises) in the page until it
// answers something true, and answers that; waitForFunction takes a promise for a true answer.
async function until(page, fn, arg, { timeout = 15000, every = 200 } = {}) {
  const end = Date.now() + timeout;
  for (;;) {
    const got = await page.evaluate(fn, arg);
    if (got) return got;
    if (Date.now() > end) throw new Error(`timed out after ${timeout} ms waiting for ${fn.toString().slice(0, 120)}`);
    await new Promise((ok) => setTimeout(ok, every));
  }
}

async function serviceWorkerState(page) {
  return page.evaluate(async () => {
    const reg = await navigator.serviceWorker.getRegistration();
    return {
      controlled: !!navigator.serviceWorker.controller,
      active: reg && reg.active ? reg.active.state : null,
      waiting: !!(reg && reg.waiting),
      caches: await caches.keys(),
    };
  });
}

describe('installable, compressed and offline', () => {
  let browser, server;
  before(async () => { ({ browser, server } = await browserAndServer()); });
  after(async () => {
    await server.close();
    await browser.close();
  });

  test('the first visit downloads the game compressed, under 400 KB', async () => {
    const page = browser.context.pages()[0];
    const { cdp, files } = await watchNetwork(browser.context, page);
    const problems = [];
    await openGame(browser.context, server.url, problems, page);
    await waitForFrame(page, 10);
    let total = 0;
    for (const name of gameFiles) {
      const f = files[name];
      assert.ok(f && f.status === 200 && f.bytes > 0, `${name} downloaded: ${JSON.stringify(f)}`);
      assert.match(f.headers['content-encoding'] || '', /^(br|gzip)$/, `${name} compressed`);
      assert.match(f.headers.vary || '', /accept-encoding/i, `${name} varies by the accepted encoding`);
      total += f.bytes;
    }
    assert.equal(files['index.wasm'].headers['content-type'], 'application/wasm');
    console.log(`# the game's download: ${(total / 1024).toFixed(0)} KiB on the line ` +
      `(${files['index.wasm'].headers['content-encoding']})`);
    assert.ok(total < 400 * 1024, `${total} bytes on the line`);
    assert.deepEqual(problems, []);
    await cdp.detach();
  });

  test('the manifest: name, display, portrait, colours of the first frame, icons drawn by the game', async () => {
    const page = browser.context.pages()[0];
    await waitForFrame(page, 60);
    const found = await page.evaluate(async () => {
      const link = document.querySelector('link[rel="manifest"]');
      const manifest = await (await fetch(link.href)).json();
      // The first frame's colours at the top and in the middle of the screen.
      const x = window.canvasCopy();
      const at = (px, py) => Array.from(x.getImageData(px, py, 1, 1).data.slice(0, 3));
      const icons = [];
      for (const icon of manifest.icons) {
        const img = new Image();
        img.src = new URL(icon.src, link.href).href;
        await img.decode();
        const pic = document.createElement('canvas');
        pic.width = img.naturalWidth;
        pic.height = img.naturalHeight;
        const p = pic.getContext('2d');
        p.drawImage(img, 0, 0);
        const d = p.getImageData(0, 0, pic.width, pic.height).data;
        // The face: dark eyes and white eye whites on the backdrop.
        let dark = 0, white = 0;
        for (let i = 0; i < d.length; i += 4) {
          if (d[i] < 60 && d[i + 1] < 60 && d[i + 2] < 80) dark++;
          if (d[i] > 240 && d[i + 1] > 240 && d[i + 2] > 240) white++;
        }
        icons.push({ ...icon, width: img.naturalWidth, height: img.naturalHeight, dark: dark / (d.length / 4),
          white: white / (d.length / 4), corner: Array.from(d.slice(0, 3)) });
      }
      return { manifest, top: at(5, 5), icons };
    });
    const m = found.manifest;
    assert.ok(m.name && m.short_name && m.short_name.length <= 12, `names: ${m.name} / ${m.short_name}`);
    assert.ok(['standalone', 'fullscreen'].includes(m.display));
    assert.equal(m.orientation, 'portrait');
    assert.ok(m.start_url);
    const rgb = (hex) => [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16));
    const near = (a, b) => a.every((v, i) => Math.abs(v - b[i]) <= 8);
    assert.ok(near(rgb(m.theme_color), found.top), `theme ${m.theme_color} is the first frame's ${found.top}`);
    assert.ok(near(rgb(m.background_color), found.top), `background ${m.background_color}`);
    const sizes = found.icons.map((i) => `${i.sizes} ${i.purpose}`);
    for (const wanted of ['192x192 any', '512x512 any', '512x512 maskable'])
      assert.ok(sizes.includes(wanted), `an icon ${wanted}: ${sizes}`);
    for (const icon of found.icons) {
      assert.equal(`${icon.width}x${icon.height}`, icon.sizes, `${icon.src} is as large as it says`);
      assert.ok(icon.dark > 0.005 && icon.white > 0.005, `${icon.src} shows the face: ${JSON.stringify(icon)}`);
      assert.ok(near(icon.corner, rgb(m.theme_color)), `${icon.src} on the game's backdrop: ${icon.corner}`);
    }
  });

  test('a service worker keeps the game: with the server gone, a reload still opens and plays', async () => {
    const page = browser.context.pages()[0];
    await until(page, async () => !!navigator.serviceWorker.controller && (await caches.keys()).length === 1);
    const sw = await serviceWorkerState(page);
    assert.equal(sw.active, 'activated');
    assert.match(sw.caches[0], /^snakegame-[0-9a-f]{16}$/);
    assert.equal(sw.caches[0], `snakegame-${await page.evaluate(() => window.snakePage.version)}`);

    await server.close();
    const problems = [];
    const { page: offline } = await openGame(browser.context, server.url + '?lang=en', problems, page);
    await waitForFrame(offline, 30);
    await tap(offline, 'Small_1');
    await offline.waitForFunction(() => window.snakeGame.status().state === 'Play', null, { timeout: 5000 });
    await offline.keyboard.press('KeyW');
    await offline.waitForFunction(() => window.snakeGame.status().curDir === 'NORTH', null, { timeout: 5000 });
    // The browser may say that it could not look for a new worker; the game itself says nothing.
    assert.deepEqual(problems.filter((p) => !/service ?worker|sw\.js|Failed to (load|fetch)/i.test(p)), []);
    server = await serve();  // for after()
  });
});

// A copy of the site that a test may change as a new build would: the version and the page, with the worker's
// list of digests to match.
function siteCopy() {
  const dir = mkdtempSync(join(tmpdir(), 'snake-site-'));
  cpSync(webRoot, dir, { recursive: true, filter: (f) => !f.endsWith('.log') });
  return dir;
}

function republish(dir, oldVersion, newVersion, { breakWasm = false } = {}) {
  const sha = (file) => createHash('sha256').update(readFileSync(join(dir, file))).digest('hex');
  writeFileSync(join(dir, 'index.html'), readFileSync(join(dir, 'index.html'), 'utf8').replaceAll(oldVersion, newVersion));
  // The worker's list as the build writes it: ['name', 'digest', 'type'], here with the files as they are now
  // (or one digest that no file has).
  const worker = readFileSync(join(dir, 'sw.js'), 'utf8').replaceAll(oldVersion, newVersion)
    .replace(/\['([^']+)', '[0-9a-f]{64}'/g, (_, name) =>
      `['${name}', '${breakWasm && name === 'index.wasm' ? '0'.repeat(64) : sha(name)}'`);
  writeFileSync(join(dir, 'sw.js'), worker);
  // The server's compressed copies would answer with the old files.
  for (const f of ['index.html', 'sw.js'])
    for (const ext of ['.gz', '.br']) rmSync(join(dir, f + ext), { force: true });
}

describe('a new build', () => {
  let browser, server, dir;
  before(async () => {
    browser = await openBrowser();
    dir = siteCopy();
    server = await serve(dir);
  });
  after(async () => {
    await server.close();
    await browser.close();
    rmSync(dir, { recursive: true, force: true });
  });

  test('replaces the cache whole, says an update is ready, and opens when the game starts again', async () => {
    const { page } = await openGame(browser.context, server.url);
    if (process.env.SNAKE_WEB_TRACE) {
      page.on('framenavigated', (f) => console.log('# navigated', f.url()));
      page.on('console', (m) => console.log('# console', m.text()));
    }
    await until(page, async () => !!navigator.serviceWorker.controller && (await caches.keys()).length === 1);
    const first = await page.evaluate(() => window.snakePage.version);

    // A build whose files do not all match the worker's list (a server changed half way) is not taken: the
    // version in use stays, whole.
    republish(dir, first, 'broken0broken00', { breakWasm: true });
    await page.reload();
    await playing(page);
    const outcome = await page.evaluate(async () => {
      const reg = await navigator.serviceWorker.getRegistration();
      const seen = new Promise((ok) => reg.addEventListener('updatefound', () => {
        const worker = reg.installing;
        worker.addEventListener('statechange', () => {
          if (worker.state === 'installed' || worker.state === 'redundant') ok(worker.state);
        });
      }));
      await reg.update().catch(() => {});
      return Promise.race([seen, new Promise((ok) => setTimeout(() => ok('no new worker'), 10000))]);
    });
    assert.equal(outcome, 'redundant', 'the new worker refuses the mixed files');
    assert.deepEqual((await serviceWorkerState(page)).caches, [`snakegame-${first}`]);
    assert.equal(await page.evaluate(() => window.snakePage.updateReady || false), false);

    // A whole new build: the page says so while the old version plays on, and takes it on the next start.
    const second = 'feedc0defeedc0de';
    if (process.env.SNAKE_WEB_TRACE) console.log('# the new build');
    republish(dir, 'broken0broken00', second);
    await page.reload();
    await playing(page);
    assert.equal(await page.evaluate(() => window.snakePage.version), first, 'this start still runs the old');
    // The browser looks for a new worker on each start; asked here too, so that the test need not wait for it.
    await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update().catch(() => {}));
    await page.waitForFunction(() => window.snakePage.updateReady, null, { timeout: 15000 });
    const note = await page.locator('#update').textContent();
    assert.match(note, /new version is ready/);
    // A reload is still this start: the old version, whole.
    await page.reload();
    await playing(page);
    assert.equal(await page.evaluate(() => window.snakePage.version), first);
    // The game closed and started again: the new version, and its cache alone. With its last page closed, the
    // old worker steps down and the new one takes over, in a moment (a player takes longer to start again).
    await page.close();
    const end = Date.now() + 10000;
    for (let done = false; !done;) {
      for (const worker of browser.context.serviceWorkers()) {
        const state = await worker.evaluate(() => {
          const reg = self.registration;
          return !reg.waiting && reg.active && reg.active.state === 'activated' && reg.active.scriptURL;
        }).catch(() => null);
        if (state) done = true;
      }
      assert.ok(Date.now() < end, 'the new worker takes over once the old one has no page');
      if (!done) await new Promise((ok) => setTimeout(ok, 100));
    }
    const { page: next } = await openGame(browser.context, server.url, [], await browser.context.newPage());
    assert.equal(await next.evaluate(() => window.snakePage.version), second);
    await until(next, async (v) => (await caches.keys()).join() === `snakegame-${v}`, second);
  });
});

describe('loading', () => {
  let browser, server;
  before(async () => { ({ browser, server } = await browserAndServer()); });
  after(async () => {
    await server.close();
    await browser.close();
  });

  test('on a slow line the bar shows the downloaded share in the stored language, on the game\'s backdrop', async () => {
    const page = await browser.context.newPage();
    // A player who chose Chinese in the game, on an English browser.
    await page.addInitScript((key) => {
      if (!localStorage.getItem(key))
        localStorage.setItem(key, JSON.stringify({ strings: {}, ints: { Language: 1 }, floats: {} }));
    }, kStoreKey);
    const cdp = await browser.context.newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions',
      { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 });
    await page.goto(server.url + '?offline=no', { waitUntil: 'commit' });
    const seen = await (await page.waitForFunction(() => {
      const p = window.snakePage;
      return p && p.share > 0.1 && p.share < 0.8 ? {
        label: document.getElementById('label').textContent,
        share: p.share,
        // The width the bar is set to (it glides there in a tenth of a second).
        fill: parseFloat(document.getElementById('bar-fill').style.width) / 100,
        shown: document.getElementById('share').textContent,
        backdrop: getComputedStyle(document.getElementById('loading')).backgroundImage,
      } : null;
    }, null, { timeout: 15000, polling: 50 })).jsonValue();
    assert.equal(seen.label, '正在加载…');
    assert.ok(Math.abs(seen.fill - seen.share) < 0.01, `the bar shows the share: ${JSON.stringify(seen)}`);
    assert.equal(seen.shown, Math.floor(seen.share * 100) + '%');
    assert.match(seen.backdrop, /rgb\(210, 255, 209\).*rgb\(126, 225, 124\)/);
    await cdp.send('Network.emulateNetworkConditions',
      { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
    await playing(page);
    assert.equal(await page.locator('#loading').count(), 0, 'the loading screen goes with the first frame');
    await cdp.detach();
    await page.close();
  });

  test('a download that fails says so where the bar was, in the player\'s language', async () => {
    const page = await browser.context.newPage();
    await page.route('**/index.wasm', (route) => route.abort());
    for (const [lang, text] of [['cn', /游戏加载失败/], ['en', /could not be loaded/]]) {
      await page.goto(`${server.url}?offline=no&lang=${lang}`);
      await page.waitForFunction(() => window.snakePage && window.snakePage.failed, null, { timeout: 10000 });
      assert.match(await page.locator('#loading.failed').textContent(), text);
    }
    await page.close();
  });
});

describe('a phone\'s life and fingers', () => {
  let browser, server;
  before(async () => { ({ browser, server } = await browserAndServer()); });
  after(async () => {
    await server.close();
    await browser.close();
  });

  test('no task takes longer than 50 ms after the first frame', async () => {
    // The start screen's panels come in over the first second after the first frame. A machine busy with
    // other work stalls a page now and then; what the game itself makes too long shows on every try.
    const tries = [];
    for (let i = 0; i < 3; i++) {
      const page = await browser.context.newPage();
      await page.addInitScript(() => {
        window.longTasks = [];
        new PerformanceObserver((list) => {
          for (const e of list.getEntries()) window.longTasks.push({ start: e.startTime, ms: e.duration });
        }).observe({ type: 'longtask', buffered: true });
      });
      await openGame(browser.context, server.url, [], page);
      await page.waitForTimeout(1500);
      const { first, tasks } = await page.evaluate(() =>
        ({ first: window.snakeGame.firstFrameAt, tasks: window.longTasks }));
      await page.close();
      assert.ok(first > 0);
      const late = tasks.filter((t) => t.start >= first - 1).map((t) => Math.round(t.ms));
      tries.push({ first: Math.round(first), before: tasks.length - late.length, late });
      if (late.length === 0) break;
    }
    console.log(`# first frame and long tasks (before it, and their lengths after it): ${JSON.stringify(tries)}`);
    assert.deepEqual(tries[tries.length - 1].late, [], 'tasks over 50 ms after the first frame on every try');
  });

  test('hidden, the game pauses, the sound stops and the profile is saved; shown again it waits paused', async () => {
    const { page } = await openGame(browser.context, server.url + '?level=1');
    await page.keyboard.press('KeyW');  // a key unlocks sound, as a tap does
    await page.waitForFunction(() => window.snakeGame.status().curDir === 'NORTH' &&
      window.snakeGame.audioState() === 'running', null, { timeout: 5000 });
    const setVisibility = (state) => page.evaluate((state) => {
      Object.defineProperty(document, 'visibilityState', { value: state, configurable: true });
      Object.defineProperty(document, 'hidden', { value: state === 'hidden', configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, state);
    // The app switch: the page only learns it is hidden, and may get no frame after it.
    await page.evaluate((key) => localStorage.removeItem(key), kStoreKey);
    await setVisibility('hidden');
    const hidden = await page.evaluate((key) => ({
      s: window.snakeGame.status(), audio: window.snakeGame.audioState(), stored: localStorage.getItem(key),
    }), kStoreKey);
    assert.equal(hidden.s.state, 'Pause');
    assert.ok(hidden.stored && JSON.parse(hidden.stored).strings.PlayerData, 'the profile is written at once');
    await page.waitForFunction(() => window.snakeGame.audioState() === 'suspended', null, { timeout: 2000 });

    await setVisibility('visible');
    const frame = (await status(page)).frame;
    await waitForFrame(page, frame + 30);
    const shown = await status(page);
    assert.equal(shown.state, 'Pause', 'shown again, the game waits');
    assert.equal(shown.panel, 'PausePanel');

    // The same through pagehide and pageshow (a phone putting the page away whole).
    await tap(page, 'BtnContinue');
    await page.waitForFunction(() => window.snakeGame.status().state === 'Play', null, { timeout: 5000 });
    await page.evaluate(() => window.dispatchEvent(new Event('pagehide')));
    assert.equal((await status(page)).state, 'Pause');
    await page.evaluate(() => window.dispatchEvent(new PageTransitionEvent('pageshow', { persisted: true })));
    await waitForFrame(page, (await status(page)).frame + 10);
    assert.equal((await status(page)).state, 'Pause');
  });

  test('touch as a phone delivers it: a second finger is ignored, a button tapped beside a resting finger works', async () => {
    const { page } = await openGame(browser.context, server.url + '?level=1');
    const cdp = await browser.context.newCDPSession(page);
    const box = await page.locator('canvas').boundingBox();
    const rest = { x: box.x + box.width * 0.3, y: box.y + box.height * 0.6, id: 1 };
    const other = (dx, dy) => ({ x: box.x + box.width * 0.6 + dx, y: box.y + box.height * 0.5 + dy, id: 2 });
    // Chromium's touch events: touchStart and touchMove name every finger on the screen, touchEnd the ones
    // that lift.
    const touch = (type, touchPoints) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints });

    // A thumb rests on the board; a second finger swipes left: the snake does not set off.
    await touch('touchStart', [rest]);
    await touch('touchStart', [rest, other(0, 0)]);
    await touch('touchMove', [rest, other(-150, 0)]);
    await touch('touchEnd', [other(-150, 0)]);
    await touch('touchEnd', [rest]);
    await waitForFrame(page, (await status(page)).frame + 20);
    assert.equal((await status(page)).curDir, 'NONE', 'the second finger steers nothing');
    // The first finger swipes up while a second one touches down: the first one steers.
    const up = { ...rest, y: rest.y - 150 };
    await touch('touchStart', [rest]);
    await touch('touchStart', [rest, other(0, 0)]);
    await touch('touchMove', [up, other(0, 0)]);
    await touch('touchEnd', [up]);
    await touch('touchEnd', [other(0, 0)]);
    await page.waitForFunction(() => window.snakeGame.status().curDir === 'NORTH', null, { timeout: 5000 });

    // A finger rests on the board while another taps the pause button.
    const pause = await page.evaluate(() => window.snakeGame.find('BtnPause'));
    const onPause = { x: pause.x, y: pause.y, id: 2 };
    await touch('touchStart', [rest]);
    await touch('touchStart', [rest, onPause]);
    await touch('touchEnd', [onPause]);
    await page.waitForFunction(() => window.snakeGame.status().state === 'Pause', null, { timeout: 5000 });
    await touch('touchEnd', [rest]);
    await cdp.detach();
  });
});

describe('landscape and large screens', () => {
  let browser, server;
  before(async () => { ({ browser, server } = await browserAndServer({ width: 844, height: 390, scale: 2 })); });
  after(async () => {
    await server.close();
    await browser.close();
  });

  // What the canvas shows at its corners and where the named objects lie, in CSS pixels.
  const look = (page, names) => page.evaluate((names) => {
    const c = document.querySelector('canvas');
    const x = window.canvasCopy();
    const at = (px, py) => Array.from(x.getImageData(px, py, 1, 1).data.slice(0, 3));
    const found = {};
    for (const n of names) found[n] = window.snakeGame.find(n);
    return {
      canvas: { w: c.width, h: c.height, cssW: c.clientWidth, cssH: c.clientHeight },
      corners: [at(2, 2), at(c.width - 3, 2), at(2, c.height - 3), at(c.width - 3, c.height - 3)],
      found,
    };
  }, names);

  test('the game fills the screen: the backdrop to the edges, the panels in the middle, the HUD at the top', async () => {
    for (const [width, height] of [[844, 390], [1280, 800]]) {
      const page = await browser.context.newPage();
      await page.setViewportSize({ width, height });
      await openGame(browser.context, server.url, [], page);
      await waitForFrame(page, 60);
      await shot(page, `landscape-${width}`);
      const menu = await look(page, ['TitleBar', 'Small_1', 'BtnCharacters', 'BtnUpgrades']);
      assert.deepEqual(menu.canvas, { w: width * 2, h: height * 2, cssW: width, cssH: height });
      // The start screen's own backdrop (light green), not a dark page, in every corner.
      for (const [r, g, b] of menu.corners) assert.ok(g > 200 && g - b > 20 && r > 100, `a corner ${[r, g, b]}`);
      for (const [name, f] of Object.entries(menu.found)) {
        assert.ok(f, `${name} is on screen`);
        assert.ok(f.x - f.width / 2 >= 0 && f.x + f.width / 2 <= width && f.y - f.height / 2 >= 0 &&
          f.y + f.height / 2 <= height, `${name} inside the screen: ${JSON.stringify(f)}`);
      }
      assert.ok(Math.abs(menu.found.TitleBar.x - width / 2) < width * 0.1, 'the title in the middle');

      await tap(page, 'Small_1');
      await page.waitForFunction(() => window.snakeGame.status().state === 'Play', null, { timeout: 5000 });
      await waitForFrame(page, (await status(page)).frame + 30);
      await shot(page, `landscape-play-${width}`);
      const play = await look(page, ['Board', 'BtnPause']);
      const board = play.found.Board, pause = play.found.BtnPause;
      assert.ok(board.height <= height && board.y - board.height / 2 >= pause.y + pause.height / 2 - 1,
        `the board below the HUD, inside the screen: ${JSON.stringify(play.found)}`);
      assert.ok(Math.abs(board.x - width / 2) < 2, 'the board in the middle');
      assert.ok(pause.x < width * 0.1 && pause.y < height * 0.2, 'the pause button in the top left corner');
      await page.close();
    }
  });
});
