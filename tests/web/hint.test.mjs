// The hint in a phone browser: a lost level's "Show the way" plays the rewarded video, and once it has been
// watched to its end and closed, the level's own three-star route plays on the board to the door; its stars are
// shown, nothing of it reaches the stored profile, and a tap starts the level for the player.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { browserAndServer, openGame, shot, status } from './browser.mjs';

let server;
let browser;
before(async () => { ({ browser, server } = await browserAndServer()); });
after(async () => {
  await browser.close();
  await server.close();
});

const until = (page, fn, arg, timeout = 20000) => page.waitForFunction(fn, arg, { polling: 'raf', timeout });

// Where the active object `name` is drawn, once two animation frames find it in the same place (the panels
// grow and slide in, the stars pop).
async function still(page, name) {
  const spot = await until(page, (name) => {
    const box = window.snakeGame.find(name);
    const key = box && `${box.x.toFixed(1)},${box.y.toFixed(1)},${box.width.toFixed(1)}`;
    const same = key && window.hintLastSpot === key;
    window.hintLastSpot = key;
    return same ? box : null;
  }, name, 10000);
  return spot.jsonValue();
}

async function tapStill(page, name) {
  const { x, y } = await still(page, name);
  await page.touchscreen.tap(x, y);
}

// The average colour the canvas shows inside the active object `name`.
function colourOf(page, name) {
  return page.evaluate((name) => {
    const c = document.querySelector('canvas');
    const f = window.snakeGame.find(name);
    if (!f) return null;
    const x = window.canvasCopy();
    const box = c.getBoundingClientRect();
    const s = c.width / box.width;
    const w = Math.max(1, Math.round(f.width * s * 0.5)), h = Math.max(1, Math.round(f.height * s * 0.5));
    const d = x.getImageData(Math.round((f.x - box.left) * s - w / 2), Math.round((f.y - box.top) * s - h / 2), w, h).data;
    const sum = [0, 0, 0];
    for (let i = 0; i < d.length; i += 4) for (let k = 0; k < 3; k++) sum[k] += d[i + k];
    const n = d.length / 4;
    return { r: sum[0] / n, g: sum[1] / n, b: sum[2] / n };
  }, name);
}

test('a lost level shows its way after the video: the route wins three stars for nothing, then a tap plays', async () => {
  const problems = [];
  const { page } = await openGame(browser.context, server.url + '?level=1', problems);
  // South from the start into the board's edge.
  await page.keyboard.press('KeyS');
  await until(page, () => window.snakeGame.status().state === 'Failed');
  await tapStill(page, 'BtnHint');
  await until(page, () => window.snakeGame.status().ad === 'reward');

  // The video runs its five seconds, pays, and is closed: the route starts on the board.
  await page.waitForTimeout(5600);
  assert.equal((await status(page)).panel, 'FailedPanel', 'nothing starts under the video');
  await tapStill(page, 'AdVideoClose');
  await until(page, () => window.snakeGame.status().panel === 'HintPanel');
  const playing = await status(page);
  assert.equal(playing.state, 'Play');
  assert.equal(playing.ad, '');
  const banner = await colourOf(page, 'Banner');
  assert.ok(banner.g - banner.r > 40 && banner.b - banner.r > 40, `the demonstration's banner: ${JSON.stringify(banner)}`);
  await shot(page, 'hint-route');

  // At the door: the three stars it took, on the hint's own card.
  await until(page, () => window.snakeGame.status().hintStars === 3);
  const end = await status(page);
  assert.equal(end.state, 'Success');
  assert.equal(end.hintFrames, 185, "the proof's own frames");
  await still(page, 'BtnHintPlay');
  const lit = (c) => c && c.r > 200 && c.g > 150 && c.b < 140;
  for (const star of ['Star01', 'Star02', 'Star03']) {
    // Each pops in a quarter of a second after the one before.
    let c = null;
    for (const started = Date.now(); !lit(c) && Date.now() - started < 3000; await page.waitForTimeout(100))
      c = await colourOf(page, star);
    assert.ok(lit(c), `${star} is lit: ${JSON.stringify(c)}`);
  }
  await shot(page, 'hint-end');
  const stored = await page.evaluate(() => JSON.parse(window.localStorage.getItem('snakegame.prefs')));
  const profile = JSON.parse(stored.strings.PlayerData);
  assert.equal(profile.LevelStars, '', 'the route won nothing for the player');
  assert.equal(profile.Coin, '0');

  await tapStill(page, 'BtnHintPlay');
  await until(page, () => window.snakeGame.status().panel === 'GamePlayPanel');
  const again = await status(page);
  assert.equal(again.state, 'Play');
  assert.equal(again.level, '1');
  assert.equal(again.hintStars, 0);
  assert.equal(again.tiles[0], '-', 'level 1 is still to be won');
  assert.deepEqual(problems, []);
});
