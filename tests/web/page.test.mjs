// The phone browser page in headless Chromium, played through the touch screen as a player
// would: it draws the room, the shop opens from its button, a purchase stands on the shelf, a
// reload keeps the money and the stock, and the console shows no error throughout.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { kPhone, LaunchBrowser, ServePage, WebBuildFolder } from './PageServer.mjs';

// The pictures the tests took, to be looked at: build/web/tests/web/screenshots.
const kPictures = path.join(WebBuildFolder(), 'tests', 'web', 'screenshots');
fs.mkdirSync(kPictures, {recursive: true});
async function Picture(page, name) {
  const png = await page.screenshot();
  fs.writeFileSync(path.join(kPictures, name + '.png'), png);
  return png;
}

// The register on the counter opens the shop.
const kShopControl = 'ShopMenu';
const kShopPanel = 'Canvas/ShopPanel';
const kMoneyText = 'Canvas/Display/MoneyFrame/MoneyText';

let server, browser;
before(async () => {
  server = await ServePage();
  browser = await LaunchBrowser();
});
after(async () => {
  await browser?.close();
  server?.close();
});

// A page of a fresh phone (its own IndexedDB) that keeps every console error and page error.
async function OpenPhone(options = {}) {
  const context = await browser.newContext({
    ...kPhone,
    ...(options.viewport ? {viewport: options.viewport} : {}),
    ...(options.locale ? {locale: options.locale} : {}),
    // Tests that read no pixels draw at one pixel a point: software drawing is the slow part.
    ...(options.scale ? {deviceScaleFactor: options.scale} : {}),
  });
  if (options.initScript) await context.addInitScript(options.initScript);
  const page = await context.newPage();
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(String(e)));
  return {context, page, errors};
}

async function LoadGame(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => window.Module && Module.firstFrameMs > 0, null, {timeout: 60000});
}

// Past the loading screen and, on a first start, through the tutorial's pages with the finger.
async function ReachRoom(page) {
  // Four seconds of scene time; a slow software-drawn page takes longer on the wall clock.
  await WaitFor(page, 'Canvas/LoadingScreen', (o) => !o.active, 'hid the loading screen', 90000);
  if (!(await Print(page, 'Canvas/Training')).active) return;
  for (let slide = 0; slide < 4; ++slide) {
    await WaitFor(page, `Canvas/Training/Window/Slide${slide}`, (o) => o.active, 'showed its page');
    await Tap(page, `Canvas/Training/Window/Slide${slide}/NextButton`);
  }
  await WaitFor(page, 'Canvas/Training/Window/Slide4', (o) => o.active, 'showed the last page');
  await Tap(page, 'Canvas/Training/Window/Slide4/CloseButton');
  await WaitFor(page, 'Canvas/Training', (o) => !o.active, 'closed the tutorial');
}

// The shop slides in from the register.
async function OpenShop(page) {
  await ReachRoom(page);
  await Tap(page, kShopControl);
  await WaitFor(page, kShopPanel, (o) => o.active, 'opened on a tap of the shop');
  await WaitFor(page, kShopPanel, (o) => o.anchoredPosition[0] === 0, 'slid in');
}

function Call(page, name, ...args) {
  return page.evaluate(([n, a]) => Module.ccall(n, 'string', a.map(() => 'string'), a), [name, args]);
}

async function Print(page, target) {
  const text = await Call(page, 'MistmarketPrint', target);
  assert.ok(!text.startsWith('error:'), `${target}: ${text}`);
  return JSON.parse(text);
}

async function Tap(page, target) {
  const [x, y] = await PointOf(page, target);
  await page.touchscreen.tap(x, y);
}

// Waits until the game's object shows what is expected (frames run on the page's own clock).
// Scene time runs slower than the wall clock on a slow software-drawn page: the waits are generous.
async function WaitFor(page, target, check, what, timeoutMs = 20000) {
  for (let i = 0; i < timeoutMs / 50; ++i) {
    const text = await Call(page, 'MistmarketPrint', target);
    if (!text.startsWith('error:') && check(JSON.parse(text))) return;
    await page.waitForTimeout(50);
  }
  assert.fail(`${target} never ${what}: ${await Call(page, 'MistmarketPrint', target)}`);
}

async function PointOf(page, target) {
  const text = await Call(page, 'MistmarketPointOf', target);
  assert.ok(!text.startsWith('error:'), `${target}: ${text}`);
  return JSON.parse(text);
}

// The colours of a square of a screenshot (of the whole page) around a point, RGBA.
async function ColoursAround(page, screenshot, [x, y], half = 12) {
  return page.evaluate(async ([base64, x, y, half, scale]) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + base64;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const g = canvas.getContext('2d');
    g.drawImage(image, 0, 0);
    const s = Math.round(half * scale);
    return Array.from(g.getImageData(Math.round(x * scale) - s, Math.round(y * scale) - s, 2 * s, 2 * s).data);
  }, [screenshot.toString('base64'), x, y, half, kPhone.deviceScaleFactor]);
}

function Summary(rgba) {
  const distinct = new Set();
  let lit = 0;
  for (let i = 0; i < rgba.length; i += 4) {
    distinct.add((rgba[i] << 16) | (rgba[i + 1] << 8) | rgba[i + 2]);
    if (rgba[i] + rgba[i + 1] + rgba[i + 2] > 60) ++lit;
  }
  return {distinct: distinct.size, lit: lit / (rgba.length / 4)};
}

function Difference(a, b) {
  let changed = 0;
  for (let i = 0; i < a.length; i += 4) {
    if (Math.abs(a[i] - b[i]) + Math.abs(a[i + 1] - b[i + 1]) + Math.abs(a[i + 2] - b[i + 2]) > 30) ++changed;
  }
  return changed / (a.length / 4);
}

function StockOf(record) {
  const r = JSON.parse(record);
  return {money: r.money, liquids: r.liquids, vapes: r.vapes};
}

async function StorageIdle(page) {
  await page.waitForFunction(() => Module.mistmarketStorage.flushes > 0 && !Module.mistmarketStorage.running);
}

test('a player draws the room, buys through the shop and finds it all after a reload', async () => {
  const {context, page, errors} = await OpenPhone();
  await LoadGame(page, server.url);

  // The room: the shelves stand in lit, shaded pixels (no blank canvas, no clear colour alone).
  const room = await Picture(page, 'room');
  for (const shelf of ['LiquidShelf', 'VapeShelf']) {
    const s = Summary(await ColoursAround(page, room, await PointOf(page, shelf), 40));
    assert.ok(s.lit > 0.5 && s.distinct > 3, `${shelf} is not drawn: ${JSON.stringify(s)}`);
  }
  const starting = JSON.parse(await Call(page, 'MistmarketSaveRecord')).money;
  await WaitFor(page, kMoneyText, (o) => o.text === String(starting), 'showed the starting money');

  // Sharp: one canvas pixel for each of the phone's pixels.
  assert.deepEqual(await page.evaluate(() => [Module.canvas.width, Module.canvas.height]),
                   [kPhone.viewport.width * 3, kPhone.viewport.height * 3]);

  await WaitFor(page, kShopPanel, (o) => !o.active, 'was closed at the start');
  await OpenShop(page);
  await page.waitForTimeout(300);
  await Picture(page, 'shop');

  // A browser that holds the page's sound back (headless Chromium does not) lets it start in
  // the handler of a tap: the game's taps start it.
  await page.evaluate(() => AL.currentCtx.audioCtx.suspend());
  await page.waitForFunction(() => AL.currentCtx.audioCtx.state === 'suspended');

  // The first liquid card's buy control, through the touch screen.
  await WaitFor(page, 'CardInfo#0.button', (o) => o.active, 'showed a card');
  await Tap(page, 'CardInfo#0.button');
  await page.waitForFunction(() => AL.currentCtx.audioCtx.state === 'running');
  await WaitFor(page, 'LiquidShelf/LiquidSlot0', (o) => o.children === 1, 'received the product');
  const bought = StockOf(await Call(page, 'MistmarketSaveRecord'));
  assert.equal(bought.liquids.length, 1);
  assert.ok(bought.money < starting);

  await Tap(page, `${kShopPanel}/BackButton`);
  await WaitFor(page, kShopPanel, (o) => !o.active, 'closed on its back control');
  await page.waitForTimeout(300);  // the product drawn a few frames
  const product = await PointOf(page, 'LiquidShelf/LiquidSlot0/#0/Select');
  const changed = Difference(await ColoursAround(page, room, product, 15),
                             await ColoursAround(page, await Picture(page, 'stocked'), product, 15));
  assert.ok(changed > 0.1, `the bought product does not show on the shelf (${changed})`);

  // Reload: the page reads its IndexedDB before the game starts.
  await StorageIdle(page);
  const before = StockOf(await Call(page, 'MistmarketSaveRecord'));
  await page.reload();
  await page.waitForFunction(() => window.Module && Module.firstFrameMs > 0, null, {timeout: 60000});
  assert.deepEqual(StockOf(await Call(page, 'MistmarketSaveRecord')), before);
  await WaitFor(page, kMoneyText, (o) => o.text === String(before.money), 'showed the kept money');
  await WaitFor(page, 'LiquidShelf/LiquidSlot0', (o) => o.children === 1, 'kept the product');
  await Picture(page, 'reloaded');

  // The GPU taken away and given back (as a phone does to a page in the background): the page
  // starts again from the save.
  await page.evaluate(() => {
    const lose = Module.canvas.getContext('webgl2').getExtension('WEBGL_lose_context');
    lose.loseContext();
    setTimeout(() => lose.restoreContext(), 100);
  });
  await page.waitForNavigation({timeout: 60000});
  await page.waitForFunction(() => window.Module && Module.firstFrameMs > 0, null, {timeout: 60000});
  await WaitFor(page, 'LiquidShelf/LiquidSlot0', (o) => o.children === 1, 'kept the product');

  assert.deepEqual(errors, []);
  await context.close();
});

test('held sideways, a Ukrainian phone shows the game upright between two bars, in Ukrainian', async () => {
  const {context, page, errors} = await OpenPhone({
    viewport: {width: kPhone.viewport.height, height: kPhone.viewport.width},
    locale: 'uk-UA',
  });
  await LoadGame(page, server.url);
  await WaitFor(page, 'Canvas/Display/MoneyFrame/MoneyCaption', (o) => o.text === 'Гроші',
                'spoke the browser\'s language');
  const picture = await Picture(page, 'sideways');
  const [bar] = await ColoursAround(page, picture, [20, 195], 10).then((c) => [Summary(c)]);
  assert.equal(bar.distinct, 1, 'the bars are one plain colour');
  const [x] = await PointOf(page, 'LiquidShelf');
  assert.ok(Math.abs(x - 422) < 120, `the room is not centred: the shelf stands at ${x}`);
  await OpenShop(page);
  assert.deepEqual(errors, []);
  await context.close();
});

test('a mini-game is started by touch, played a few seconds and counted', async () => {
  const {context, page, errors} = await OpenPhone({scale: 1});
  await LoadGame(page, server.url);
  await ReachRoom(page);
  await Tap(page, 'PlayMenu');
  await WaitFor(page, 'Canvas/PlayModePanel', (o) => o.active && o.anchoredPosition[0] === 0,
                'slid in');
  await Tap(page, 'Canvas/PlayModePanel/ClickerButton');
  await WaitFor(page, 'Canvas/TapButton', (o) => o.active, 'opened the jar clicker', 60000);
  // A steady finger on the jar for a few seconds: the countdown runs and the liquid rises.
  for (let i = 0; i < 24; ++i) {
    await Tap(page, 'Canvas/TapButton');
    await page.waitForTimeout(120);
  }
  await WaitFor(page, 'Canvas/TimerText', (o) => o.active, 'showed the countdown');
  await Picture(page, 'clicker');
  // Won or lost, the game ends within its jar's time limit; then it is counted.
  await page.waitForFunction(
      () => JSON.parse(Module.ccall('MistmarketSaveRecord', 'string', [], [])).clicker.amountGame > 0,
      null, {timeout: 180000});
  const record = JSON.parse(await Call(page, 'MistmarketSaveRecord'));
  assert.equal(record.clicker.amountGame, 1, 'the game was counted');
  assert.ok(await Print(page, 'Canvas/WonPanel').then((o) => o.active) ||
                await Print(page, 'Canvas/LosePanel').then((o) => o.active),
            'the result screen shows');
  assert.deepEqual(errors, []);
  await context.close();
});

test('a save the browser does not keep is logged as an error', async () => {
  const {context, page, errors} = await OpenPhone({scale: 1});
  await LoadGame(page, server.url);
  await StorageIdle(page);
  await page.evaluate(() => {
    FS.syncfs = (populate, done) => setTimeout(() => done(new Error('QuotaExceededError')), 0);
  });
  await OpenShop(page);
  await WaitFor(page, 'CardInfo#0.button', (o) => o.active, 'showed a card');
  await Tap(page, 'CardInfo#0.button');
  await page.waitForFunction(() => Module.mistmarketStorage.failures > 0);
  assert.ok(errors.some((e) => e.includes('not kept in the browser\'s storage') && e.includes('QuotaExceededError')),
            errors.join('\n'));
  await context.close();
});

test('without a readable IndexedDB the game plays and no save is reported as written', async () => {
  const {context, page, errors} = await OpenPhone({
    initScript: () => { Object.defineProperty(window, 'indexedDB', {value: undefined}); },
  });
  await LoadGame(page, server.url);
  const starting = JSON.parse(await Call(page, 'MistmarketSaveRecord')).money;
  await WaitFor(page, kMoneyText, (o) => o.text === String(starting), 'showed the starting money');
  assert.ok(errors.some((e) => e.includes('could not be read from the browser\'s storage')), errors.join('\n'));
  assert.ok(errors.some((e) => e.includes('cannot save the game') && e.includes('was not read at start')),
            errors.join('\n'));
  await context.close();
});
