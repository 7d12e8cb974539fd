// The browser game in headless Chromium with a phone's viewport: a new player wins puzzle 1 by
// touch, a reload continues the same board, the page loads offline from its service worker,
// the canvas is sharp, nothing logs an error, and the board looks as the headless native
// runner draws it after the same script; the service worker caches every file of the site, and
// all of them together transfer at most 300 KB gzipped. Prints one line per test ("ok"/"not
// ok") and the measured goals, and exits 1 when a test failed.
//
// usage: node run.js SITE_DIR NATIVE_BINARY [--keep DIR]
'use strict';
const { chromium } = require('playwright-core');
const { spawn, execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const net = require('net');
const zlib = require('zlib');

const site = path.resolve(process.argv[2] || 'build/web/site');
const native = process.argv[3] ? path.resolve(process.argv[3]) : '';
const keepAt = process.argv.indexOf('--keep') > 0 ? process.argv[process.argv.indexOf('--keep') + 1] : '';
const repo = path.resolve(__dirname, '..', '..');

// A phone: a 412 x 915 CSS pixel screen at 2.625 device pixels each, touch only.
const phone = {
  viewport: { width: 412, height: 915 }, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true,
  userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/156.0 Mobile Safari/537.36',
};

// Screenshot comparison. Both sides draw the same display list; the fonts' rasterisers differ
// (FreeType through SDL_ttf there, Skia here: other hinting and anti-aliasing, a glyph's edge
// may land a pixel over) and the game clock shows the real time here. A pixel counts as
// different when a channel differs by more than 64 of 255; at most 2% of the canvas may. The
// board's text covers about 4% of it, so fonts alone stay well inside; a layout fault moves
// whole boxes and cells (a cell is 1% of the canvas, the board 40%) and fails at once.
const kChannelTolerance = 64;
const kMaxDifferentShare = 0.02;

const bank1 = fs.readFileSync(path.join(repo, 'data/banks/bank1.txt'), 'utf8').split('\n').filter((l) => /^[0-9]/.test(l));
const [solution, givens] = bank1[0].split(' ');  // puzzle 1; cells X = 1..9, Y = 1..9 within each X

let failures = 0;
const consoleErrors = [];
const goals = [];

function freePort() {
  return new Promise((resolve) => {
    const s = net.createServer();
    s.listen(0, '127.0.0.1', () => { const p = s.address().port; s.close(() => resolve(p)); });
  });
}

async function startServer(dir = site) {
  const port = await freePort();
  const server = spawn('python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1', '--directory', dir],
                       { stdio: ['ignore', 'ignore', 'ignore'] });
  const url = `http://127.0.0.1:${port}/`;
  for (let i = 0; i < 100; ++i) {
    try { await fetch(url); return { server, url }; } catch (e) { await new Promise((r) => setTimeout(r, 50)); }
  }
  throw new Error('the test server did not start');
}

async function test(name, body) {
  const started = Date.now();
  try {
    await body();
    console.log(`ok - ${name} (${Date.now() - started} ms)`);
  } catch (e) {
    failures++;
    console.log(`not ok - ${name}: ${e && e.stack ? e.stack : e}`);
  }
}

function check(condition, message) { if (!condition) throw new Error(message); }

async function newPage(browser, options = phone, context = null) {
  const ctx = context || await browser.newContext(options);
  const page = await ctx.newPage();
  page.on('console', (m) => { if (m.type() === 'error') consoleErrors.push(m.text()); });
  page.on('pageerror', (e) => consoleErrors.push(String(e)));
  return { ctx, page };
}

async function open(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => window.NS && NS.firstFrameAt > 0, null, { timeout: 20000 });
}

// Until no animation runs (the next frame is at least a fifth of a second away, twice).
async function settle(page) {
  let calm = 0;
  for (let i = 0; i < 200 && calm < 2; ++i) {
    const wait = await page.evaluate(() => Module._ns_test_counter(4));
    calm = wait >= 0.2 ? calm + 1 : 0;
    if (calm < 2) await page.waitForTimeout(30);
  }
}

async function dump(page, name) {
  const line = await page.evaluate((n) => {
    const p = Module.stringToUTF8 ? null : null;
    const len = lengthBytesUTF8(n) + 1, at = Module._malloc(len);
    stringToUTF8(n, at, len);
    const out = UTF8ToString(Module._ns_test_dump(at));
    Module._free(at);
    return out;
  }, name);
  return line ? JSON.parse(line) : null;
}

async function rectOf(page, name) {
  return page.evaluate((n) => {
    const len = lengthBytesUTF8(n) + 1, at = Module._malloc(len), out = Module._malloc(32);
    stringToUTF8(n, at, len);
    const found = Module._ns_test_rect(at, out);
    const r = [HEAPF64[out >> 3], HEAPF64[(out >> 3) + 1], HEAPF64[(out >> 3) + 2], HEAPF64[(out >> 3) + 3]];
    Module._free(at); Module._free(out);
    return found ? r : null;
  }, name);
}

async function tap(page, name) {
  const r = await rectOf(page, name);
  check(r, `no object ${name}`);
  await page.touchscreen.tap(r[0] + r[2] / 2, r[1] + r[3] / 2);
}

async function isShown(page, name) {
  const d = await dump(page, name);
  return !!(d && d.active);
}

// Picks puzzle 1 as a new player and closes the first-run settings.
async function startPuzzleOne(page) {
  await settle(page);
  await tap(page, 'puzzle:1');
  await settle(page);
  if (await isShown(page, 'ayarlarPanel')) {
    await tap(page, 'ayarlarPanel.Close');
    await settle(page);
  }
}

// Puts digit d in cell (x, y) by touch; a reward that opens over the board on the way (the
// daily reward comes a few moves into the first game of a day) is taken first.
async function place(page, x, y, d) {
  await tap(page, `cell:${x},${y}`);
  await tap(page, `pad:${d}`);
  if ((await dump(page, `cell:${x},${y}`)).record.buttonDeger === d) return;
  await settle(page);
  if (await isShown(page, 'OdulResimliPanel')) {
    await tap(page, 'OdulResimliPanelOnaylaButton');
    await settle(page);
  }
  await tap(page, `cell:${x},${y}`);
  await tap(page, `pad:${d}`);
  const cell = await dump(page, `cell:${x},${y}`);
  check(cell.record.buttonDeger === d, `cell ${x},${y} did not take its ${d}`);
}

// The cells to fill, in order: [x, y, digit].
function emptyCells() {
  const out = [];
  for (let x = 1; x <= 9; ++x)
    for (let y = 1; y <= 9; ++y) {
      const i = (x - 1) * 9 + (y - 1);
      if (givens[i] === '0') out.push([x, y, Number(solution[i])]);
    }
  return out;
}

async function main() {
  const { server, url } = await startServer();
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', headless: true,
                                          args: ['--no-sandbox', '--disable-gpu'] });
  try {
    await test('a new player picks puzzle 1, wins it by touch and sees the score panel', async () => {
      const { ctx, page } = await newPage(browser);
      await open(page, url);
      goals.push(`first frame ${Math.round(await page.evaluate(() => NS.firstFrameAt))} ms after navigation (goal <= 300)`);
      await startPuzzleOne(page);
      for (const [x, y, d] of emptyCells()) await place(page, x, y, d);
      // The score panel follows the winning effects.
      let shown = false;
      for (let i = 0; i < 100 && !shown; ++i) {
        shown = await isShown(page, 'panelOyunBittiPuanli');
        if (!shown) await page.waitForTimeout(100);
      }
      check(shown, 'the score panel is not shown after the last digit');
      await settle(page);
      await page.screenshot({ path: path.join(os.tmpdir(), 'ninesquare-web-won.png') });
      await ctx.close();
    });

    await test('a reload mid-game offers to continue, and continuing shows the same board', async () => {
      const { ctx, page } = await newPage(browser);
      await open(page, url);
      await startPuzzleOne(page);
      const placed = emptyCells().slice(0, 5);
      for (const [x, y, d] of placed) await place(page, x, y, d);
      await settle(page);
      await page.reload();
      await page.waitForFunction(() => window.NS && NS.firstFrameAt > 0);
      await settle(page);
      check(await isShown(page, 'panelOncekiOyun'), 'no offer to continue after the reload');
      await tap(page, 'panelOncekiOyun.oncekiOyunEskiOyunaDevam');
      await settle(page);
      check(!(await isShown(page, 'panelOncekiOyun')), 'the offer stays open after continuing');
      for (const [x, y, d] of placed) {
        const cell = await dump(page, `cell:${x},${y}`);
        check(cell.record.buttonDeger === d,
              `cell ${x},${y} lost its ${d}: ${JSON.stringify(cell.record)}`);
      }
      await ctx.close();
    });

    await test('a full storage quota shows the saving notice, and the next save after room is made clears it', async () => {
      const { ctx, page } = await newPage(browser);
      await open(page, url);
      await startPuzzleOne(page);
      const cells = emptyCells();
      await place(page, ...cells[0]);
      // Fill the origin's storage to the last byte beside the game's own record.
      const filled = await page.evaluate(() => {
        const chunk = 'x'.repeat(256 * 1024);
        let n = 0, size = chunk.length;
        for (;;) {
          try { localStorage.setItem('filler' + n, chunk.slice(0, size)); ++n; }
          catch (e) { if (size <= 1) break; size = Math.floor(size / 2); }
        }
        return n;
      });
      check(filled > 0, 'could not fill the storage');
      // Moves keep the record's size until a count gains a digit (the tenth move): then it no
      // longer fits.
      let next = 1, shown = false;
      for (; next < 14 && !shown; ++next) {
        await place(page, ...cells[next]);
        await settle(page);
        shown = await isShown(page, 'saveNotice');
      }
      check(shown, 'no saving notice with the quota full');
      const text = (await dump(page, 'saveNoticeText')).text;
      // Room again: the next action writes everything that waited, and the notice goes.
      await page.evaluate(() => { for (const k of Object.keys(localStorage)) if (k.startsWith('filler')) localStorage.removeItem(k); });
      await place(page, ...cells[next]);
      await settle(page);
      check(!(await isShown(page, 'saveNotice')), `the notice "${text}" stays after a save worked`);
      const stored = await page.evaluate(() => JSON.parse(localStorage.getItem('ninesquare.prefs')));
      check(Object.keys(stored).length > 10, 'the record was not written');
      await ctx.close();
    });

    await test('while the page is hidden no game time passes and no frame runs', async () => {
      const { ctx, page } = await newPage(browser);
      await open(page, url);
      await startPuzzleOne(page);
      await place(page, ...emptyCells()[0]);
      await page.waitForTimeout(1200);
      const seconds = async () => {
        const [m, s] = (await dump(page, 'timerText')).text.split(':').map(Number);
        return m * 60 + s;
      };
      const setHidden = (hidden) => page.evaluate((h) => {
        Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
        Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
        document.dispatchEvent(new Event('visibilitychange'));
      }, hidden);
      const before = await seconds();
      await setHidden(true);
      const frames = await page.evaluate(() => Module._ns_test_counter(1));
      await page.waitForTimeout(3500);
      check((await page.evaluate(() => Module._ns_test_counter(1))) === frames, 'frames ran while hidden');
      await setHidden(false);
      await page.waitForTimeout(400);
      const after = await seconds();
      check(after - before <= 1, `the clock went from ${before} s to ${after} s over a hidden page`);
      await ctx.close();
    });

    await test("the phone's back gesture is the game's back key and keeps the page", async () => {
      const { ctx, page } = await newPage(browser);
      await open(page, url);
      await startPuzzleOne(page);
      check(!(await isShown(page, 'menuPanel')), 'the menu is open before the back gesture');
      await page.goBack();
      await settle(page);
      check(await isShown(page, 'menuPanel'), 'the back gesture did not open the menu');
      check(await page.evaluate(() => history.state && history.state.ninesquare === 'game'), 'the page lost its history entry');
      await ctx.close();
    });

    await test('a desktop keyboard plays: the page keys, Tab, the arrows, Enter and Escape reach the game', async () => {
      const desktop = { viewport: { width: 900, height: 1000 }, deviceScaleFactor: 1 };
      const { ctx, page } = await newPage(browser, desktop);
      await open(page, url);
      await settle(page);
      await page.click('canvas', { position: { x: 2, y: 2 } });  // the page has the keys
      // Page Down turns to puzzles 26-50; Tab shows the focus on the first, Right moves it to 27,
      // Shift+Tab back, Right again, and Enter chooses 27.
      for (const key of ['PageDown', 'Tab', 'ArrowRight', 'Shift+Tab', 'ArrowRight', 'Enter']) {
        await page.keyboard.press(key);
        await settle(page);
      }
      check(await isShown(page, 'ayarlarPanel'), 'Enter on a puzzle did not start it (no first-run settings)');
      const title = (await dump(page, 'sudokuNoText')).text;
      check(/27$/.test(title), `the keys chose "${title}", not puzzle 27`);
      await page.keyboard.press('Enter');  // the settings' close button has the focus
      await settle(page);
      check(!(await isShown(page, 'ayarlarPanel')), 'Enter did not close the settings');
      check(await page.evaluate(() => document.activeElement === document.querySelector('canvas') ||
                                      document.activeElement === document.body),
            'Tab took the browser focus away from the game');
      await page.keyboard.press('Escape');
      await settle(page);
      check(await isShown(page, 'menuPanel'), 'Escape did not open the menu');
      await ctx.close();
    });

    await test("the browser's language chooses the game's (navigator.languages through the desktop's table)", async () => {
      for (const [locale, easy] of [['tr-TR', 'Kolay'], ['en-US', 'Easy']]) {
        const { ctx, page } = await newPage(browser, { ...phone, locale });
        await open(page, url);
        const text = (await dump(page, 'OyunModeKolay_Text')).text;
        check(text === easy, `${locale}: the easy tab reads "${text}", not "${easy}"`);
        await ctx.close();
      }
    });

    await test('the page goes offline and still loads from the service worker', async () => {
      const { ctx, page } = await newPage(browser);
      await open(page, url);
      await page.evaluate(() => navigator.serviceWorker.ready);
      await page.reload();  // now under the worker's control
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
      await ctx.setOffline(true);
      await page.reload();
      await page.waitForFunction(() => window.NS && NS.firstFrameAt > 0, null, { timeout: 20000 });
      check(await page.evaluate(() => navigator.serviceWorker.controller !== null), 'not served by the worker');
      check((await dump(page, 'zorlukSecPanel')) !== null, 'the game did not start offline');
      await ctx.close();
    });

    await test('a new version replaces the old one at the next start and the saved game stays', async () => {
      const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'ninesquare-site-'));
      fs.cpSync(site, copy, { recursive: true });
      const own = await startServer(copy);
      try {
        const { ctx, page } = await newPage(browser);
        await open(page, own.url);
        await startPuzzleOne(page);
        const [x, y, d] = emptyCells()[0];
        await place(page, x, y, d);
        await page.evaluate(() => navigator.serviceWorker.ready);
        check((await page.evaluate(() => caches.keys())).length === 1, 'no cache after the first start');
        // The next version: another page and so another cache name.
        const page1 = fs.readFileSync(path.join(copy, 'index.html'), 'utf8');
        fs.writeFileSync(path.join(copy, 'index.html'), page1.replace('</title>', '</title><meta name="version" content="next">'));
        const sw = fs.readFileSync(path.join(copy, 'sw.js'), 'utf8');
        fs.writeFileSync(path.join(copy, 'sw.js'), sw.replace(/const CACHE = '([^']+)'/, "const CACHE = '$1-next'"));
        await page.reload();
        // The browser finds the new worker at this start; it takes over and drops the old cache.
        let caught = false;
        for (let i = 0; i < 200 && !caught; ++i) {
          const keys = await page.evaluate(() => caches.keys());
          caught = keys.length === 1 && keys[0].endsWith('-next');
          if (!caught) await page.waitForTimeout(100);
        }
        check(caught, 'the new version did not take over');
        await page.reload();
        await page.waitForFunction(() => window.NS && NS.firstFrameAt > 0);
        check(await page.evaluate(() => document.querySelector('meta[name=version]') !== null), 'the old page is still served');
        await settle(page);
        check(await isShown(page, 'panelOncekiOyun'), 'the saved game is not offered after the update');
        await tap(page, 'panelOncekiOyun.oncekiOyunEskiOyunaDevam');
        await settle(page);
        check((await dump(page, `cell:${x},${y}`)).record.buttonDeger === d, 'the saved board was lost');
        await ctx.close();
      } finally {
        own.server.kill();
        fs.rmSync(copy, { recursive: true, force: true });
      }
    });

    await test('turning the phone lays the board out on the left and the game goes on by touch', async () => {
      const { ctx, page } = await newPage(browser);
      await open(page, url);
      await startPuzzleOne(page);
      const [first, second] = emptyCells();
      await place(page, ...first);
      await settle(page);
      const tall = await rectOf(page, 'cell:1,1');
      const before = await dump(page, `cell:${first[0]},${first[1]}`);
      await page.setViewportSize({ width: phone.viewport.height, height: phone.viewport.width });
      await settle(page);
      const wide = await rectOf(page, 'cell:1,1');
      const pad = await rectOf(page, 'pad:1');
      check(wide[0] !== tall[0] || wide[1] !== tall[1], 'the board did not move when the phone turned');
      check(pad[0] > wide[0] + 9 * wide[2], 'the pad is not right of the board in landscape');
      const after = await dump(page, `cell:${first[0]},${first[1]}`);
      check(JSON.stringify(after) === JSON.stringify(before), 'turning the phone changed a cell');
      await place(page, ...second);
      await page.setViewportSize(phone.viewport);
      await settle(page);
      const back = await rectOf(page, 'cell:1,1');
      check(back.every((v, i) => Math.abs(v - tall[i]) < 0.01), 'the board is not back in its portrait place');
      check((await dump(page, `cell:${second[0]},${second[1]}`)).record.buttonDeger === second[2],
            'the digit placed in landscape is gone');
      await ctx.close();
    });

    await test('the canvas is sharp: its backing store is its CSS size times the pixel ratio', async () => {
      const { ctx, page } = await newPage(browser);
      await open(page, url);
      const s = await page.evaluate(() => {
        const r = NS.canvas.getBoundingClientRect();
        return { w: NS.canvas.width, h: NS.canvas.height, cw: r.width, ch: r.height, dpr: devicePixelRatio };
      });
      check(s.dpr === 2.625, `pixel ratio ${s.dpr}`);
      check(s.w === Math.round(s.cw * s.dpr) && s.h === Math.round(s.ch * s.dpr),
            `backing store ${s.w}x${s.h} for ${s.cw}x${s.ch} CSS pixels`);
      // A tap is answered within a frame: its answer is drawn in the first animation frame after
      // the finger lifts (a cell takes the press there), timed in the page from that moment, so
      // the test driver's own messages to the browser are not counted.
      await startPuzzleOne(page);
      const cell = await rectOf(page, 'cell:5,5');
      await page.evaluate(() => {
        window.__tap = null;
        addEventListener('touchend', () => {
          // Two frames watched from the touch on: what was drawn by the end of the first one.
          // The game's callback may come before or after ours within a frame, so a draw seen in
          // the second frame's callback counts only when it came before that frame began.
          const tap = { at: performance.now(), drawnAt: null, done: false };
          window.__tap = tap;
          requestAnimationFrame(() => {
            const first = NS.lastDrawAt;
            requestAnimationFrame((secondStart) => {
              const second = NS.lastDrawAt;
              if (first > tap.at) tap.drawnAt = first;
              else if (second > tap.at && second < secondStart) tap.drawnAt = second;
              tap.done = true;
            });
          });
        }, { capture: true, once: true });
      });
      await page.touchscreen.tap(cell[0] + cell[2] / 2, cell[1] + cell[3] / 2);
      await page.waitForFunction(() => window.__tap && window.__tap.done);
      const tap = await page.evaluate(() => window.__tap);
      check(tap.drawnAt !== null, 'the first frame after the tap drew nothing');
      const answer = tap.drawnAt - tap.at;
      goals.push(`a tap drawn ${answer.toFixed(1)} ms after the finger lifted, in the first frame after it (goal: within one frame)`);
      // Idle: an open game draws once a second for its clock, nothing in between (once the
      // magnifier's cool-down, which grows its lamp on screen, is over).
      for (let i = 0; i < 260; ++i) {
        if (await page.evaluate(() => Module._ns_test_counter(4)) >= 0.5) break;
        await page.waitForTimeout(100);
      }
      const before = await page.evaluate(() => Module._ns_test_counter(0));
      await page.waitForTimeout(3000);
      const drawn = (await page.evaluate(() => Module._ns_test_counter(0))) - before;
      goals.push(`idle open game after the magnifier's cool-down: ${drawn} frames drawn in 3 s (goal: one per clock second, 3)`);
      await ctx.close();
    });

    if (native) {
      for (const wide of [false, true]) await test(`the board matches the headless native runner after the same script${wide ? ' (landscape)' : ''}`, async () => {
        const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'ninesquare-web-'));
        const moves = emptyCells().slice(0, 3);
        const script = ['press puzzle:1', 'press ayarlarPanel.Close'];
        for (const [x, y, d] of moves) script.push(`press cell:${x},${y}`, `press pad:${d}`);
        script.push('wait 1', `screenshot ${path.join(tmp, 'native.png')}`);
        fs.writeFileSync(path.join(tmp, 'script.txt'), script.join('\n') + '\n');
        execFileSync(native, ['--headless', '--prefs', path.join(tmp, 'prefs.db'), '--script', path.join(tmp, 'script.txt'),
                              ...(wide ? ['--size', '1920x1080'] : [])],
                     { env: { ...process.env, SDL_AUDIODRIVER: 'dummy', SDL_RENDER_DRIVER: 'software' } });
        // A browser canvas of exactly 1080 x 1920 pixels (1920 x 1080 turned): the canvas mapping is the same.
        const { ctx, page } = await newPage(browser, { viewport: wide ? { width: 960, height: 540 } : { width: 540, height: 960 }, deviceScaleFactor: 2,
                                                       isMobile: true, hasTouch: true });
        await open(page, url);
        await startPuzzleOne(page);
        for (const [x, y, d] of moves) await place(page, x, y, d);
        await settle(page);
        const png = fs.readFileSync(path.join(tmp, 'native.png')).toString('base64');
        const result = await page.evaluate(async ({ png, tolerance }) => {
          const img = new Image();
          img.src = 'data:image/png;base64,' + png;
          await img.decode();
          const w = NS.canvas.width, h = NS.canvas.height;
          if (img.width !== w || img.height !== h) return { size: `${w}x${h} against ${img.width}x${img.height}` };
          const o = document.createElement('canvas'); o.width = w; o.height = h;
          const oc = o.getContext('2d'); oc.drawImage(img, 0, 0);
          const a = oc.getImageData(0, 0, w, h).data;
          const b = NS.canvas.getContext('2d').getImageData(0, 0, w, h).data;
          let differ = 0;
          for (let i = 0; i < a.length; i += 4) {
            if (Math.abs(a[i] - b[i]) > tolerance || Math.abs(a[i + 1] - b[i + 1]) > tolerance ||
                Math.abs(a[i + 2] - b[i + 2]) > tolerance) differ++;
          }
          return { share: differ / (w * h), browser: NS.canvas.toDataURL('image/png') };
        }, { png, tolerance: kChannelTolerance });
        check(!result.size, `canvas size ${result.size}`);
        const dir = keepAt || tmp;
        fs.mkdirSync(dir, { recursive: true });
        const suffix = wide ? '-landscape' : '';
        fs.writeFileSync(path.join(dir, `browser${suffix}.png`), Buffer.from(result.browser.split(',')[1], 'base64'));
        if (keepAt) fs.copyFileSync(path.join(tmp, 'native.png'), path.join(keepAt, `native${suffix}.png`));
        goals.push(`screenshot${suffix}: ${(result.share * 100).toFixed(2)}% of pixels differ from the native runner (budget ${kMaxDifferentShare * 100}%)`);
        check(result.share <= kMaxDifferentShare,
              `${(result.share * 100).toFixed(2)}% of the pixels differ (budget ${kMaxDifferentShare * 100}%), see ${dir}`);
        await ctx.close();
      });
    }

    await test("the manifest's icons are pictures of the sizes it gives", async () => {
      const { ctx, page } = await newPage(browser);
      await open(page, url);
      const icons = await page.evaluate(async () => {
        const manifest = await (await fetch('manifest.webmanifest')).json();
        const out = [];
        for (const icon of manifest.icons) {
          const img = new Image();
          img.src = icon.src;
          try { await img.decode(); } catch (e) { /* a size of 0 below */ }
          out.push({ src: icon.src, sizes: icon.sizes, got: `${img.naturalWidth}x${img.naturalHeight}` });
        }
        return out;
      });
      check(icons.length >= 2, 'fewer than two icons in the manifest');
      for (const i of icons) check(i.sizes === i.got, `${i.src}: the manifest says ${i.sizes}, the picture is ${i.got}`);
      await ctx.close();
    });

    await test('no console errors', async () => {
      check(consoleErrors.length === 0, consoleErrors.join('\n'));
    });
  } finally {
    await browser.close();
    server.kill();
  }

  // The transfer size of the game as a browser gets it, gzipped: the service worker and every
  // entry of its cache list, which it fetches at install ('./' is the page once more).
  await test('the service worker caches every file of the site, and the game transfers at most 300 KB gzipped', async () => {
    const sw = fs.readFileSync(path.join(site, 'sw.js'), 'utf8');
    const list = JSON.parse(sw.match(/const FILES = (\[[^\]]*\]);/)[1].replace(/'/g, '"'));
    const onDisk = [];
    const walk = (dir) => {
      for (const e of fs.readdirSync(path.join(site, dir), { withFileTypes: true })) {
        const rel = dir ? `${dir}/${e.name}` : e.name;
        if (e.isDirectory()) walk(rel); else if (rel !== 'sw.js') onDisk.push(rel);
      }
    };
    walk('');
    const cached = list.filter((f) => f !== './');
    const missing = onDisk.filter((f) => !cached.includes(f)), extra = cached.filter((f) => !onDisk.includes(f));
    check(missing.length === 0 && extra.length === 0,
          `the cache list and the site differ: not cached ${missing.join(', ') || '-'}; not in the site ${extra.join(', ') || '-'}`);
    let bytes = 0;
    const parts = [];
    for (const f of ['sw.js', ...list]) {
      const n = zlib.gzipSync(fs.readFileSync(path.join(site, f === './' ? 'index.html' : f)), { level: 9 }).length;
      bytes += n;
      parts.push(`${f} ${(n / 1024).toFixed(1)}`);
    }
    goals.push(`transfer size gzipped: ${Math.round(bytes / 1024)} KB (goal <= 300 KB): ${parts.join(', ')}`);
    check(bytes <= 300 * 1024, `the game transfers ${Math.round(bytes / 1024)} KB gzipped, more than 300 KB`);
  });
  for (const g of goals) console.log('# goal: ' + g);
  console.log(failures === 0 ? '# all browser tests passed' : `# ${failures} browser test(s) failed`);
  process.exit(failures === 0 ? 0 : 1);
}

main().catch((e) => { console.log('not ok - the browser tests could not run: ' + (e && e.stack ? e.stack : e)); process.exit(1); });
