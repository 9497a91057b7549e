// Serves the web build on a local port and opens it in headless Chromium, as a phone would: a portrait screen
// of 390 x 844 CSS pixels at three device pixels each, with touch.
import { spawn, spawnSync } from 'node:child_process';
import { once } from 'node:events';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { chromium } from 'playwright-core';

export const webRoot = resolve(process.env.SNAKE_WEB_DIR || new URL('../../build/web', import.meta.url).pathname);

const serverScript = new URL('../../scripts/lib/web_server.py', import.meta.url).pathname;

// The build folder served on 127.0.0.1 and a free port by the game's own server (scripts/web's), which answers
// with the compressed copies a browser accepts. close() stops it; the page's service worker then has only its
// cache.
export async function serve(root = webRoot) {
  const child = spawn('python3', [serverScript, '--root', root, '--host', '127.0.0.1', '--port', '0'],
    { stdio: ['ignore', 'pipe', 'inherit'] });
  const url = await new Promise((ok, fail) => {
    let out = '';
    child.stdout.on('data', (d) => {
      out += d;
      const m = /serving (http:\/\/\S+)/.exec(out);
      if (m) ok(m[1]);
    });
    child.on('exit', (code) => fail(new Error(`the web server stopped (exit ${code})`)));
  });
  return {
    url,
    close: async () => {
      if (child.exitCode !== null || child.signalCode !== null) return;
      const gone = once(child, 'exit');
      child.kill();
      await gone;
    },
  };
}

// The browser: SNAKE_CHROMIUM names it, else the chromium found on PATH. Never a downloaded one.
export function chromiumPath() {
  if (process.env.SNAKE_CHROMIUM) return process.env.SNAKE_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    const found = spawnSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).stdout.trim();
    if (found) return found;
  }
  throw new Error('no chromium on PATH (scripts/test installs it; SNAKE_CHROMIUM may name another)');
}

export const phone = { width: 390, height: 844, scale: 3 };

// A fresh profile in a new temporary folder, removed by close().
export async function openBrowser(size = phone) {
  const profile = mkdtempSync(join(tmpdir(), 'snake-chromium-'));
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--autoplay-policy=user-gesture-required'];
  // Chromium refuses to start its sandbox as root.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(),
    headless: true,
    args,
    viewport: { width: size.width, height: size.height },
    deviceScaleFactor: size.scale,
    hasTouch: true,
    isMobile: true,
  });
  // In every page, canvasCopy() answers a 2D context of the tests' own holding what the game's canvas shows
  // now: its pixels are read there (getImageData), leaving the game's own context alone.
  await context.addInitScript(() => {
    window.canvasCopy = () => {
      const c = document.querySelector('canvas');
      const copy = document.createElement('canvas');
      copy.width = c.width;
      copy.height = c.height;
      const x = copy.getContext('2d');
      x.drawImage(c, 0, 0);
      return x;
    };
  });
  return {
    context,
    close: async () => {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// A browser of its own (at `size`) and the web build served, as most groups of tests want them; the caller
// closes both.
export async function browserAndServer(size = phone) {
  const browser = await openBrowser(size);
  return { browser, server: await serve() };
}

// With SNAKE_WEB_SHOTS=DIR, the page as a player sees it at the tests' main moments, saved as DIR/NAME.png.
export async function shot(page, name) {
  if (process.env.SNAKE_WEB_SHOTS) await page.screenshot({ path: join(process.env.SNAKE_WEB_SHOTS, `${name}.png`) });
}

// Opens the game (in `page`, else in the browser's first page) and waits until it draws; collects console errors
// and page errors on `problems`.
export async function openGame(context, url, problems = [], page = null) {
  page = page || context.pages()[0] || (await context.newPage());
  page.on('console', (m) => { if (m.type() === 'error') problems.push(m.text()); });
  page.on('pageerror', (e) => problems.push(String(e)));
  // A page behind another gets no animation frames: the game's page is the one in front, as on a phone.
  await page.bringToFront();
  const started = Date.now();
  await page.goto(url);
  await playing(page);
  return { page, loadMs: Date.now() - started };
}

// Waits until the game in `page` draws and answers; a page that stops (WebAssembly aborted) fails at once.
export async function playing(page, timeout = 20000) {
  let onError;
  const stopped = new Promise((_, fail) => {
    onError = (e) => fail(new Error(`the page stopped: ${e}`));
    page.on('pageerror', onError);
  });
  try {
    await Promise.race([
      page.waitForFunction(() => window.snakeGame && window.snakeGame.ready && window.snakeGame.status(), null,
        { timeout }),
      stopped,
    ]);
  } catch (e) {
    const seen = await page.evaluate(() => JSON.stringify({ page: window.snakePage, game: window.snakeGame &&
      { ready: window.snakeGame.ready, firstFrameAt: window.snakeGame.firstFrameAt },
    visibility: document.visibilityState })).catch((err) => String(err));
    throw new Error(`${e.message} (the page: ${seen})`);
  } finally {
    page.off('pageerror', onError);
  }
}

// The game's run state: frame, state, level, stars, coins... (the same report as the desktop's --report).
export function status(page) {
  return page.evaluate(() => window.snakeGame.status());
}

// A finger's tap on the game's active object named `name`, where the page draws it, once it has come to rest
// (a panel slides in, a button grows in): a player taps what stands still.
export async function tap(page, name) {
  const at = await page.waitForFunction((name) => {
    const now = window.snakeGame.find(name);
    const was = window.snakeGame.lastFound;
    window.snakeGame.lastFound = now;
    return now && was && Math.abs(now.x - was.x) < 0.5 && Math.abs(now.y - was.y) < 0.5 &&
      Math.abs(now.width - was.width) < 0.5 ? now : null;
  }, name, { polling: 'raf', timeout: 10000 });
  const { x, y } = await at.jsonValue();
  await page.touchscreen.tap(x, y);
}

export async function waitForFrame(page, frame) {
  await page.waitForFunction((f) => window.snakeGame.status().frame >= f, frame, { polling: 'raf', timeout: 20000 });
}
