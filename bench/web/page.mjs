// The web page's benchmark (run by scripts/web-bench): what a phone downloads, when the first frame comes and
// the longest task after it, on this machine's processor and slowed four times (Chromium's CPU throttling), and
// the frame time of play on level 50. Headless Chromium at a phone's size (390 x 844 CSS pixels, three device
// pixels each), no graphics processor: the canvas is drawn in software, as the browser tests see it.
//
//   node bench/web/page.mjs [--runs N] [--json]
import { readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { openBrowser, playing, serve, webRoot } from '../../tests/web/browser.mjs';

const args = process.argv.slice(2);
const runs = Number(args.includes('--runs') ? args[args.indexOf('--runs') + 1] : 5);
const asJson = args.includes('--json');
if (!(runs >= 1)) {
  console.error('page.mjs: --runs needs a number of at least 1');
  process.exit(2);
}

const gameFiles = ['index.html', 'index.js', 'index.wasm', 'index.data'];
const kib = (n) => `${(n / 1024).toFixed(0)} KiB`;
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor((xs.length - 1) / 2)];

// The main thread's tasks from Chromium's trace (renderer main thread), in ms from the trace's start.
async function traced(cdp, during) {
  await cdp.send('Tracing.start', {
    categories: 'devtools.timeline,disabled-by-default-devtools.timeline,toplevel', transferMode: 'ReturnAsStream',
  });
  const result = await during();
  const done = new Promise((ok) => cdp.once('Tracing.tracingComplete', ok));
  await cdp.send('Tracing.end');
  const { stream } = await done;
  let text = '';
  for (;;) {
    const r = await cdp.send('IO.read', { handle: stream });
    text += r.data;
    if (r.eof) break;
  }
  await cdp.send('IO.close', { handle: stream });
  const events = JSON.parse(text).traceEvents;
  const mains = new Set(events.filter((e) => e.name === 'thread_name' && e.args.name === 'CrRendererMain')
    .map((e) => `${e.pid}:${e.tid}`));
  const tasks = events.filter((e) => e.ph === 'X' && e.name === 'ThreadControllerImpl::RunTask' &&
    mains.has(`${e.pid}:${e.tid}`)).map((e) => ({ ts: e.ts / 1000, ms: e.dur / 1000 }));
  return { result, tasks };
}

// One first visit in a fresh browser: when the first frame came (ms since the page's start) and the longest
// task before it and in the two seconds after it.
async function firstVisit(server, slowdown) {
  const browser = await openBrowser();
  try {
    const page = browser.context.pages()[0];
    const cdp = await browser.context.newCDPSession(page);
    if (slowdown > 1) await cdp.send('Emulation.setCPUThrottlingRate', { rate: slowdown });
    await page.addInitScript(() => {
      window.benchTasks = [];
      new PerformanceObserver((list) => {
        for (const e of list.getEntries()) window.benchTasks.push({ start: e.startTime, ms: e.duration });
      }).observe({ type: 'longtask', buffered: true });
    });
    await page.goto(server.url + '?offline=no');
    await playing(page, 60000);
    await page.waitForTimeout(2000 * slowdown);
    const { first, tasks } = await page.evaluate(() => ({ first: window.snakeGame.firstFrameAt, tasks: window.benchTasks }));
    const before = tasks.filter((t) => t.start < first - 1).map((t) => t.ms);
    const after = tasks.filter((t) => t.start >= first - 1).map((t) => t.ms);
    return { first, longestBefore: Math.max(0, ...before), longestAfter: Math.max(0, ...after), after: after.length };
  } finally {
    await browser.close();
  }
}

// Play on level 50 (the largest board), the snake set off: the intervals between animation frames over
// `seconds`, and the main thread's busy time per frame from the trace.
async function playLevel50(server, slowdown, seconds = 3) {
  const browser = await openBrowser();
  try {
    const page = browser.context.pages()[0];
    const cdp = await browser.context.newCDPSession(page);
    await page.goto(server.url + '?offline=no&seed=7&level=50');
    await playing(page, 60000);
    // The first way the snake can go sets it off.
    for (const key of ['KeyW', 'KeyD', 'KeyA', 'KeyS']) {
      await page.keyboard.press(key);
      const off = await page.waitForFunction(() => window.snakeGame.status().curDir !== 'NONE', null,
        { timeout: 1000 }).then(() => true, () => false);
      if (off) break;
    }
    if (slowdown > 1) await cdp.send('Emulation.setCPUThrottlingRate', { rate: slowdown });
    const { result, tasks } = await traced(cdp, () => page.evaluate((seconds) => new Promise((ok) => {
      const stamps = [];
      const startFrame = window.snakeGame.status().frame;
      const tick = (t) => {
        stamps.push(t);
        if (t - stamps[0] < seconds * 1000) requestAnimationFrame(tick);
        else ok({ stamps, frames: window.snakeGame.status().frame - startFrame, state: window.snakeGame.status().state });
      };
      requestAnimationFrame(tick);
    }), seconds));
    const gaps = result.stamps.slice(1).map((t, i) => t - result.stamps[i]);
    const span = (result.stamps[result.stamps.length - 1] - result.stamps[0]);
    const busy = tasks.reduce((sum, t) => sum + t.ms, 0);
    return {
      meanFrame: span / gaps.length,
      p95Frame: [...gaps].sort((a, b) => a - b)[Math.floor(gaps.length * 0.95)],
      longestFrame: Math.max(...gaps),
      slowFrames: gaps.filter((g) => g > 20).length,
      drawn: gaps.length,
      gameFrames: result.frames,
      busyPerFrame: busy / gaps.length,
      state: result.state,
    };
  } finally {
    await browser.close();
  }
}

// What a phone downloads: the four files the page needs before its first frame, as the build wrote them.
function downloadSizes() {
  const size = (f) => statSync(join(webRoot, f)).size;
  const sum = (suffix) => gameFiles.reduce((n, f) => n + size(f + suffix), 0);
  const html = readFileSync(join(webRoot, 'index.html'), 'utf8');
  return { raw: sum(''), gzip: sum('.gz'), brotli: sum('.br'), wasm: size('index.wasm'), wasmBr: size('index.wasm.br'),
    version: /var version = '([0-9a-f]+)'/.exec(html)?.[1] };
}

const server = await serve();
const out = { download: downloadSizes(), start: {}, play: {} };
try {
  for (const slowdown of [1, 4]) {
    const visits = [];
    for (let i = 0; i < runs; i++) visits.push(await firstVisit(server, slowdown));
    out.start[`x${slowdown}`] = {
      firstFrame: median(visits.map((v) => v.first)),
      longestBefore: median(visits.map((v) => v.longestBefore)),
      longestAfter: median(visits.map((v) => v.longestAfter)),
      worstAfter: Math.max(...visits.map((v) => v.longestAfter)),
      runsWithLongTasksAfter: visits.filter((v) => v.after > 0).length,
      runs: visits.length,
    };
    const plays = [];
    for (let i = 0; i < Math.min(runs, 3); i++) plays.push(await playLevel50(server, slowdown));
    out.play[`x${slowdown}`] = {
      meanFrame: median(plays.map((p) => p.meanFrame)),
      p95Frame: median(plays.map((p) => p.p95Frame)),
      longestFrame: Math.max(...plays.map((p) => p.longestFrame)),
      busyPerFrame: median(plays.map((p) => p.busyPerFrame)),
      slowFrames: median(plays.map((p) => p.slowFrames)),
      drawn: median(plays.map((p) => p.drawn)),
      states: plays.map((p) => p.state),
    };
  }
} finally {
  await server.close();
}

if (asJson) {
  console.log(JSON.stringify(out, null, 2));
} else {
  const d = out.download;
  const ms = (x) => `${x.toFixed(0)} ms`;
  console.log(`build ${d.version}: the page's download ${kib(d.brotli)} with brotli, ${kib(d.gzip)} with gzip, ` +
    `${kib(d.raw)} uncompressed (the WebAssembly ${kib(d.wasmBr)} of ${kib(d.wasm)})`);
  for (const [k, s] of Object.entries(out.start))
    console.log(`first visit, CPU ${k}: first frame ${ms(s.firstFrame)}, longest task before it ${ms(s.longestBefore)}, ` +
      `longest after it ${ms(s.longestAfter)} (worst ${ms(s.worstAfter)}; runs with a task over 50 ms after it: ` +
      `${s.runsWithLongTasksAfter} of ${s.runs}); medians`);
  for (const [k, p] of Object.entries(out.play))
    console.log(`play on level 50, CPU ${k}: ${p.meanFrame.toFixed(1)} ms a frame (95 % under ${p.p95Frame.toFixed(1)} ms, ` +
      `longest ${p.longestFrame.toFixed(0)} ms, ${p.slowFrames} of ${p.drawn} over 20 ms), main thread busy ` +
      `${p.busyPerFrame.toFixed(1)} ms a frame; ended in ${p.states.join(', ')}`);
}
