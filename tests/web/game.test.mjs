// The web build played in headless Chromium at a phone's size: loading, the start screen, touch and keys, sound
// after the first tap, a level started by a tap and won by swipes, the ads, the profile kept across a reload,
// and the mouse wheel and the keys of a computer on the menus.
import assert from 'node:assert/strict';
import { statSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { openBrowser, openGame, playing, serve, shot, status, tap, waitForFrame, webRoot } from './browser.mjs';

// The first level's route, cell by cell: N3 N E2 N2 N W4 S W N2 E3, three stars on the way. The snake sets off
// north with the first swipe; each later swipe is made as the head takes the cell where the route turns, as a
// player swipes at a corner (a cell lasts 13 frames, long enough for a swipe to land).
const kLevelOneTurns = [[3, 4, 'R'], [5, 4, 'U'], [5, 7, 'L'], [1, 7, 'D'], [1, 6, 'L'], [0, 6, 'U'], [0, 8, 'R']];
const kStoreKey = 'snakegame.prefs';

let server;
before(async () => { server = await serve(); });
after(async () => { await server.close(); });

// A quick swipe on the touch screen from the middle of the canvas, as a thumb flicks: down, one move of 150 CSS
// pixels (about 2.4 cm on a phone, past the game's 2 cm), up. Headless Chromium takes about a tenth of a second
// for each touch event, and the game wants a swipe done within half a second.
async function swipe(page, cdp, dir) {
  const box = await page.locator('canvas').boundingBox();
  const x0 = box.x + box.width / 2, y0 = box.y + box.height * 0.5;
  const step = { U: [0, -150], D: [0, 150], L: [-150, 0], R: [150, 0] }[dir];
  const at = (i) => [{ x: x0 + step[0] * i, y: y0 + step[1] * i, id: 1 }];
  const started = Date.now();
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at(0) });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: at(1) });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  return Date.now() - started;
}

// The same swipe given to the page's own pointer handlers in one go, between two of the game's frames: the
// browser's touch channel delivers moves a display frame apart, too slowly for a route timed to the frame.
async function quickSwipe(page, dir) {
  await page.evaluate((dir) => {
    const c = document.querySelector('canvas');
    const r = c.getBoundingClientRect();
    const x0 = r.left + r.width / 2, y0 = r.top + r.height / 2;
    const step = { U: [0, -45], D: [0, 45], L: [-45, 0], R: [45, 0] }[dir];
    const send = (type, i) => c.dispatchEvent(new PointerEvent(type, {
      pointerId: 7, pointerType: 'touch', isPrimary: true, bubbles: true, cancelable: true,
      clientX: x0 + step[0] * i, clientY: y0 + step[1] * i, buttons: type === 'pointerup' ? 0 : 1,
    }));
    send('pointerdown', 0);
    for (let i = 1; i <= 4; i++) send('pointermove', i);
    send('pointerup', 4);
  }, dir);
}

// Counts the canvas's pixels near each named colour (within `tolerance` on every channel).
async function colourCounts(page, colours, tolerance = 24) {
  return page.evaluate(([colours, tolerance]) => {
    const c = document.querySelector('canvas');
    const x = window.canvasCopy();
    const data = x.getImageData(0, 0, c.width, c.height).data;
    const counts = {};
    for (const name of Object.keys(colours)) counts[name] = 0;
    for (let i = 0; i < data.length; i += 16) {
      for (const [name, [r, g, b]] of Object.entries(colours)) {
        if (Math.abs(data[i] - r) <= tolerance && Math.abs(data[i + 1] - g) <= tolerance &&
            Math.abs(data[i + 2] - b) <= tolerance) counts[name]++;
      }
    }
    counts.total = data.length / 16;
    return counts;
  }, [colours, tolerance]);
}

// What the canvas shows inside each named active object: its average colour, the share of near-white pixels
// (text and highlights) and a digest of where they lie. Null for a name not on screen.
async function regions(page, names) {
  return page.evaluate((names) => {
    const c = document.querySelector('canvas');
    const x = window.canvasCopy();
    const box = c.getBoundingClientRect();
    const scale = c.width / box.width;
    const out = {};
    for (const name of names) {
      const f = window.snakeGame.find(name);
      if (!f) {
        out[name] = null;
        continue;
      }
      const x0 = Math.round((f.x - f.width / 2 - box.left) * scale);
      const y0 = Math.round((f.y - f.height / 2 - box.top) * scale);
      const w = Math.max(1, Math.round(f.width * scale)), h = Math.max(1, Math.round(f.height * scale));
      const d = x.getImageData(x0, y0, w, h).data;
      let r = 0, g = 0, b = 0, white = 0, digest = 0;
      for (let i = 0; i < d.length; i += 4) {
        r += d[i];
        g += d[i + 1];
        b += d[i + 2];
        const ink = d[i] > 235 && d[i + 1] > 235 && d[i + 2] > 235;
        if (ink) white++;
        digest = (digest * 31 + (ink ? 1 : 0)) | 0;
      }
      const n = d.length / 4;
      out[name] = { r: r / n, g: g / n, b: b / n, white: white / n, digest };
    }
    return out;
  }, names);
}

// Starts level `n` by a tap on its tile on the start screen, as a player does.
async function startLevel(page, n = 1) {
  await tap(page, `Small_${n}`);
  await page.waitForFunction((n) => {
    const s = window.snakeGame.status();
    return s.state === 'Play' && s.level === String(n);
  }, n, { timeout: 5000 });
}

function storedProfile(page) {
  return page.evaluate((key) => {
    const text = window.localStorage.getItem(key);
    return text ? JSON.parse(text) : null;
  }, kStoreKey);
}

describe('the game in a phone browser', () => {
  let browser;
  before(async () => { browser = await openBrowser(); });
  after(async () => { await browser.close(); });

  test('the download is small and the page opens on the start screen without console errors', async () => {
    const files = ['index.html', 'index.js', 'index.wasm', 'index.data'];
    const bytes = files.reduce((sum, f) => sum + statSync(join(webRoot, f)).size, 0);
    assert.ok(bytes < 5 * 1024 * 1024, `download of ${bytes} bytes`);
    const problems = [];
    const { page, loadMs } = await openGame(browser.context, server.url, problems);
    await waitForFrame(page, 30);
    console.log(`# download ${(bytes / 1024).toFixed(0)} KiB, page playing after ${loadMs} ms`);
    assert.deepEqual(problems, []);
    const s = await status(page);
    assert.equal(s.state, 'Menu');
    assert.equal(s.panel, 'UILevelCtrl');
    assert.equal(s.selectedPart, 1);
    assert.deepEqual(s.tiles, ['-', 'L', 'L', 'L', 'L', 'L', 'L', 'L', 'L', 'L'], 'a new player: only level 1 open');
    // The canvas fills the phone's screen at its device pixels, so nothing is drawn blurred.
    const size = await page.evaluate(() => {
      const c = document.querySelector('canvas');
      return { w: c.width, h: c.height, cssW: c.clientWidth, cssH: c.clientHeight, dpr: devicePixelRatio };
    });
    assert.deepEqual(size, { w: 390 * 3, h: 844 * 3, cssW: 390, cssH: 844, dpr: 3 });
  });

  test('the start screen is drawn: the open level green, the locked ones alike, the part title and the ways on', async () => {
    const { page } = await openGame(browser.context, server.url);
    await waitForFrame(page, 60);
    await shot(page, 'start');
    const small = Array.from({ length: 10 }, (_, i) => `Small_${i + 1}`);
    const seen = await regions(page, [...small, 'TitleBar', 'BtnCharacters', 'BtnUpgrades', 'MenuStars', 'MenuCoins']);
    for (const [name, r] of Object.entries(seen)) assert.ok(r, `${name} is on screen`);
    const green = (r) => r.g - r.r > 30 && r.g - r.b > 30;
    assert.ok(green(seen.Small_1), `the open level's tile is green: ${JSON.stringify(seen.Small_1)}`);
    small.slice(1).forEach((name, i) => {
      const r = seen[name];
      assert.ok(!green(r), `${name} is locked, not green: ${JSON.stringify(r)}`);
      // Like the first locked tile of its row (the screen's colours shade from top to bottom).
      const like = seen[i < 4 ? 'Small_2' : 'Small_6'];
      for (const channel of ['r', 'g', 'b'])
        assert.ok(Math.abs(r[channel] - like[channel]) < 12, `${name} looks like the other locked tiles`);
    });
    const title = seen.TitleBar;
    assert.ok(title.b - title.r > 60 && title.white > 0.02, `a blue title with its text: ${JSON.stringify(title)}`);
    const chars = seen.BtnCharacters, ups = seen.BtnUpgrades;
    assert.ok(chars.b - chars.g > 30 && chars.white > 0.01, `the purple way to the characters: ${JSON.stringify(chars)}`);
    assert.ok(ups.r - ups.b > 100 && ups.white > 0.01, `the orange way to the upgrades: ${JSON.stringify(ups)}`);
    for (const pill of ['MenuStars', 'MenuCoins']) assert.ok(seen[pill].white > 0.3, `${pill}: a white pill`);
  });

  test('a tap on the first level starts it: the board is drawn with the snake, the door, stars and food', async () => {
    const { page } = await openGame(browser.context, server.url);
    await startLevel(page, 1);
    await waitForFrame(page, (await status(page)).frame + 10);
    await shot(page, 'board');
    const counts = await colourCounts(page, {
      panel: [242, 245, 251], snake: [110, 200, 80], door: [245, 160, 40], star: [250, 205, 70], apple: [225, 45, 55],
    });
    assert.ok(counts.panel > counts.total * 0.3, `panel ${JSON.stringify(counts)}`);
    for (const thing of ['snake', 'door', 'star', 'apple'])
      assert.ok(counts[thing] > 100, `${thing}: ${JSON.stringify(counts)}`);
    assert.equal((await status(page)).panel, 'GamePlayPanel');
  });

  test('Chinese text is drawn with a font that has its characters', async () => {
    const { page } = await openGame(browser.context, server.url + '?lang=cn');
    const [start, play, missing, english] = await page.evaluate(() =>
      ['开始游戏', '游戏暂停', '\u{e000}\u{e001}\u{e002}\u{e003}', 'Play'].map((t) => window.snakeGame.textImage(t, 48)));
    assert.ok(start.ink > 200 && play.ink > 200, `ink ${start.ink} ${play.ink}`);
    assert.notEqual(start.digest, play.digest, 'different characters draw differently');
    assert.notEqual(start.digest, missing.digest, 'the characters are not drawn as missing ones');
    assert.ok(english.ink > 100);
    // Four wide characters are about four times as wide as they are tall.
    assert.ok(start.width > 3 * 48 && start.width < 5 * 48, `width ${start.width}`);

    // The start screen's labels are set in Chinese: they carry ink, and it lies elsewhere than in English.
    await waitForFrame(page, 30);
    const ways = ['BtnCharacters', 'BtnUpgrades'];
    const cn = await regions(page, ways);
    await openGame(browser.context, server.url + '?lang=en');
    await waitForFrame(page, 30);
    const en = await regions(page, ways);
    for (const way of ways) {
      assert.ok(cn[way].white > 0.01, `${way} has its label in Chinese: ${JSON.stringify(cn[way])}`);
      assert.notEqual(cn[way].digest, en[way].digest, `${way}: the Chinese label is not the English one`);
    }
  });

  test('sound starts after the first tap, not before', async () => {
    const { page } = await openGame(browser.context, server.url);
    await waitForFrame(page, 10);
    assert.equal(await page.evaluate(() => window.snakeGame.audioState()), 'none');
    assert.equal(await page.evaluate(() => window.snakeGame.soundsStarted()), 0);
    await page.touchscreen.tap(195, 700);
    await page.waitForFunction(() => window.snakeGame.audioState() === 'running', null, { timeout: 5000 });
    // The music asked for before the tap plays now.
    await page.waitForFunction(() => window.snakeGame.soundsStarted() > 0, null, { timeout: 5000 });
  });

  test('swipes win the first level with three stars; the win survives a reload; a hidden page pauses and saves', async () => {
    const problems = [];
    const { page } = await openGame(browser.context, server.url + '?seed=11', problems);
    await startLevel(page, 1);
    await quickSwipe(page, 'U');
    for (const [x, y, dir] of kLevelOneTurns) {
      await page.waitForFunction(([x, y]) => {
        const head = window.snakeGame.status().head;
        return head.xPos === x && head.yPos === y;
      }, [x, y], { polling: 'raf', timeout: 10000 });
      await quickSwipe(page, dir);
      if (process.env.SNAKE_WEB_TRACE) console.log('#', x, y, dir, JSON.stringify(await status(page)));
    }
    await page.waitForFunction(() => window.snakeGame.status().state === 'Success', null, { timeout: 20000 });
    const s = await status(page);
    assert.equal(s.stars, 3);
    const stored = await storedProfile(page);
    assert.match(stored.strings.PlayerData, /"LevelStars":"[^"]*1[^"]*"/, 'the win is saved at once');

    // The first level holds no coins: the success panel offers no video to double them, and the way on is there.
    await page.waitForFunction(() => window.snakeGame.find('BtnNext'), null, { timeout: 10000 });
    await page.waitForTimeout(process.env.SNAKE_WEB_SHOTS ? 600 : 0);  // the panel's rows have grown in
    await shot(page, 'success');
    assert.equal(await page.evaluate(() => window.snakeGame.find('BtnDouble')), null, 'nothing to double');
    assert.deepEqual(problems, []);

    // The profile survives a reload: the start screen shows the level won with its three stars and the next
    // one open.
    const before = (await storedProfile(page)).strings.PlayerData;
    await page.reload();
    await playing(page);
    assert.deepEqual((await status(page)).tiles.slice(0, 3), ['3', '-', 'L']);
    // The level starts from its tile and waits for the first turn; the W key starts it.
    await startLevel(page, 1);
    await page.keyboard.press('KeyW');
    await page.waitForFunction(() => window.snakeGame.status().curDir === 'NORTH', null, { polling: 'raf' });
    // The page goes into the background: play pauses and the profile is written at once. Had the reloaded
    // game not read the stored profile, this save would have lost the won level.
    await page.evaluate(() => window.dispatchEvent(new Event('pagehide')));
    assert.equal((await status(page)).state, 'Pause');
    const after = (await storedProfile(page)).strings.PlayerData;
    const stars = (text) => JSON.parse(text).LevelStars;
    assert.equal(stars(after), stars(before));
    assert.ok(stars(after).length > 0);
  });

  test('a broken profile in the browser\'s storage is kept aside and the game starts afresh', async () => {
    const cases = [
      { broken: '{"strings": {"PlayerData": "{\\"coin\\": 12', says: /unreadable \(not JSON\); moved aside/ },  // a save cut short
      { broken: '{"cloud": ' + '['.repeat(40000) + ']'.repeat(40000) + '}', says: /unreadable \(nests deeper than 64 levels\); moved aside/ },
    ];
    for (const { broken, says } of cases) {
      // Stored before the page's own script runs, in a page of its own: no game runs yet that could save over
      // it (nor one in another page, which would hold the profile).
      await browser.context.pages()[0].goto('about:blank');
      const page = await browser.context.newPage();
      await page.addInitScript(([key, text]) => window.localStorage.setItem(key, text), [kStoreKey, broken]);
      const warnings = [];
      page.on('console', (m) => warnings.push(m.text()));
      const problems = [];
      await openGame(browser.context, server.url, problems, page);
      await waitForFrame(page, 10);
      assert.equal((await status(page)).state, 'Menu');
      assert.deepEqual((await status(page)).tiles.slice(0, 2), ['-', 'L'], 'a new profile');
      const kept = await page.evaluate((key) => Object.keys(window.localStorage)
        .filter((k) => k.startsWith(key + '.corrupt-')).map((k) => window.localStorage.getItem(k)), kStoreKey);
      assert.deepEqual(kept, [broken], 'the broken text is moved aside, not lost');
      assert.ok(warnings.some((w) => says.test(w)), warnings.join('\n'));
      assert.deepEqual(problems, []);
      await page.evaluate(() => window.localStorage.clear());
      await page.close();
    }
  });

  test('a swipe on the touch screen steers the snake', async () => {
    const { page } = await openGame(browser.context, server.url + '?level=1');
    const cdp = await browser.context.newCDPSession(page);
    const ms = await swipe(page, cdp, 'L');
    if (process.env.SNAKE_WEB_TRACE) console.log(`# the swipe took ${ms} ms`);
    await page.waitForFunction(() => window.snakeGame.status().curDir === 'WEST', null, { timeout: 10000 });
    await cdp.detach();
  });


  test('a new player\'s first level shows the swipe, without keys on a phone, until the first swipe', async () => {
    // A page of its own with nothing stored: the first start of the first level (the shared page lets the
    // profile go first: one tab plays at a time).
    await browser.context.pages()[0].goto('about:blank');
    const page = await browser.context.newPage();
    await page.addInitScript((key) => window.localStorage.removeItem(key), kStoreKey);
    await openGame(browser.context, server.url + '?level=1&lang=en', [], page);
    await page.waitForFunction(() => window.snakeGame.status().hint !== '', null, { timeout: 5000 });
    assert.equal((await status(page)).hint, 'Swipe to steer');
    await shot(page, 'steer-hint');
    const cdp = await browser.context.newCDPSession(page);
    await swipe(page, cdp, 'U');
    await page.waitForFunction(() => window.snakeGame.status().curDir === 'NORTH', null, { timeout: 10000 });
    assert.equal((await status(page)).hint, '');
    await cdp.detach();
    await page.evaluate(() => window.localStorage.clear());
    await page.close();
  });

  test("Escape and the browser's back gesture are the back key, and the page stays", async () => {
    const { page } = await openGame(browser.context, server.url + '?level=1');
    await page.keyboard.press('KeyW');
    await page.waitForFunction(() => window.snakeGame.status().curDir === 'NORTH', null, { polling: 'raf' });
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => window.snakeGame.status().panel === 'PausePanel', null, { timeout: 5000 });
    assert.equal((await status(page)).state, 'Pause');
    // The pause shows the house banner along the bottom of the screen, once it has loaded.
    const banner = await (await page.waitForFunction(() => window.snakeGame.find('AdBanner'), null,
      { timeout: 5000 })).jsonValue();
    await shot(page, 'pause');
    assert.ok(banner.y > 844 * 0.85 && banner.width > 390 * 0.9, `banner at ${JSON.stringify(banner)}`);
    // Back on the pause panel goes on playing, and the browser does not leave the game's page.
    const address = page.url();
    await page.goBack();
    await page.waitForFunction(() => window.snakeGame.status().state === 'Play', null, { timeout: 5000 });
    assert.equal(page.url(), address);
    assert.equal((await status(page)).panel, 'GamePlayPanel');
    assert.equal(await page.evaluate(() => window.snakeGame.find('AdBanner')), null, 'the banner goes with the pause');
  });

  test('on a computer the mouse wheel scrolls the upgrade list, and the arrow keys and Enter choose a level', async () => {
    // A new player's profile, in a page of its own, whatever the tests before left stored (the shared page lets
    // the profile go first: one tab plays at a time).
    await browser.context.pages()[0].goto('about:blank');
    const page = await browser.context.newPage();
    await page.addInitScript((key) => window.localStorage.removeItem(key), kStoreKey);
    await openGame(browser.context, server.url, [], page);
    await tap(page, 'BtnUpgrades');
    const before = await (await page.waitForFunction(() => window.snakeGame.find('Item_100001'))).jsonValue();
    const list = await page.evaluate(() => window.snakeGame.find('ItemList'));
    await page.mouse.move(list.x, list.y);  // the middle of the list
    await page.mouse.wheel(0, 300);
    const after = await (await page.waitForFunction((y) => {
      const row = window.snakeGame.find('Item_100001');
      return row && row.y < y - 50 ? row : null;
    }, before.y, { polling: 'raf', timeout: 5000 })).jsonValue();
    assert.ok(after.y < before.y, `the rows went up: ${before.y} -> ${after.y}`);
    await shot(page, 'upgrades-scrolled');
    await tap(page, 'BtnUpgradeBack');
    await page.waitForFunction(() => window.snakeGame.status().panel === 'UILevelCtrl', null, { timeout: 5000 });
    // The first key shows the highlight on the newest open level; the next one moves it to a locked tile.
    const press = async (key) => {
      await page.keyboard.press(key);
      await waitForFrame(page, (await status(page)).frame + 2);  // one key a frame, as a player's fingers go
    };
    for (const key of ['ArrowRight', 'ArrowRight', 'Enter']) await press(key);
    await page.waitForFunction(() => window.snakeGame.status().tip === 'Locked', null, { timeout: 5000 });
    await shot(page, 'level-keys');
    for (const key of ['ArrowLeft', 'Enter']) await press(key);
    await page.waitForFunction(() => window.snakeGame.status().state === 'Play', null, { timeout: 5000 });
    assert.equal((await status(page)).level, '1');
    await page.close();
  });

  test('a second tab on the profile says the game is open in another and starts once that one is closed', async () => {
    // With the browser's Web Locks, and with the messages between tabs that stand in where a page has none.
    for (const locks of [true, false]) {
      const first = await browser.context.newPage();
      const second = await browser.context.newPage();
      if (!locks) {
        for (const page of [first, second])
          await page.addInitScript(() => Object.defineProperty(navigator, 'locks', { value: undefined }));
      }
      await browser.context.pages()[0].goto('about:blank');
      const problems = [];
      await openGame(browser.context, server.url, problems, first);
      await startLevel(first, 1);
      const stored = await storedProfile(first);

      second.on('pageerror', (e) => problems.push(String(e)));
      await second.goto(server.url + '?lang=en');
      await second.waitForSelector('#busy', { timeout: 10000 });
      assert.match(await second.textContent('#busy'), /already open in another tab/);
      await shot(second, locks ? 'second-tab' : 'second-tab-no-locks');
      await second.waitForTimeout(500);
      assert.equal(await second.evaluate(() => window.snakeGame.ready), false, 'the second game does not start');
      assert.deepEqual(await storedProfile(second), stored, 'nothing is saved over the first game\'s profile');

      await first.close();
      await playing(second);
      assert.equal(await second.$('#busy'), null);
      assert.equal((await status(second)).state, 'Menu');
      assert.deepEqual(problems, [], locks ? 'with locks' : 'without');
      await second.close();
    }
  });

  test('quitting from the start screen ends the game; the page says so and a tap starts it again', async () => {
    const { page } = await openGame(browser.context, server.url);
    await page.keyboard.press('Escape');
    await tap(page, 'BtnQuit');
    await page.waitForFunction(() => window.snakeGame.over, null, { timeout: 5000 });
    await shot(page, 'quit');
    const card = page.locator('#over');
    assert.match(await card.textContent(), /Thanks for playing! Tap to play again/);
    assert.ok(await card.isVisible());
    const frame = (await status(page)).frame;
    await page.waitForTimeout(300);
    assert.equal((await status(page)).frame, frame, 'no frame runs after the end');
    await page.touchscreen.tap(195, 422);
    await playing(page);
    await waitForFrame(page, 5);
    assert.equal(await page.evaluate(() => window.snakeGame.over), false);
  });
});
