// The phone browser page in headless Chromium, played through the touch screen as a player
// would: it draws the room, the shop opens from its button, a purchase stands on the shelf, a
// reload keeps the money and the stock, and the console shows no error throughout.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { Call, ColoursAround, kMoneyText, kShopPanel, LoadGame, OpenPhone, OpenShop, PointOf, Print, ReachRoom,
         Picture, ServedPageAndBrowser, Summary, Tap, WaitFor } from './GamePage.mjs';
import { kPhone } from './PageServer.mjs';

const served = ServedPageAndBrowser();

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
  const {context, page, errors} = await OpenPhone(served.browser);
  await LoadGame(page, served.server.url);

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

test('held sideways, a Ukrainian phone shows the card to turn it upright, in Ukrainian', async () => {
  const {context, page, errors} = await OpenPhone(served.browser, {
    viewport: {width: kPhone.viewport.height, height: kPhone.viewport.width},
    locale: 'uk-UA',
  });
  await LoadGame(page, served.server.url);
  await WaitFor(page, 'Canvas/Display/MoneyFrame/MoneyCaption', (o) => o.text === 'Гроші',
                'spoke the browser\'s language');
  await page.waitForFunction(
      () => document.getElementById('upright-text').textContent === 'Поверніть телефон вертикально',
      null, {timeout: 20000});
  assert.ok(await page.isVisible('#upright'), 'the card shows');
  const box = await page.locator('#upright').boundingBox();
  assert.deepEqual([box.width, box.height], [kPhone.viewport.height, kPhone.viewport.width],
                   'over the whole page');
  await Picture(page, 'sideways');
  // Turned upright, the card goes and the game plays on the whole screen.
  await page.setViewportSize(kPhone.viewport);
  await page.waitForFunction(() => !document.getElementById('upright').classList.contains('shown'));
  await OpenShop(page);
  assert.deepEqual(errors, []);
  await context.close();
});

test('a mini-game is started by touch, played a few seconds and counted', async () => {
  const {context, page, errors} = await OpenPhone(served.browser, {scale: 1});
  await LoadGame(page, served.server.url);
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
  const {context, page, errors} = await OpenPhone(served.browser, {scale: 1});
  await LoadGame(page, served.server.url);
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
  const {context, page, errors} = await OpenPhone(served.browser, {
    initScript: () => { Object.defineProperty(window, 'indexedDB', {value: undefined}); },
  });
  await LoadGame(page, served.server.url);
  const starting = JSON.parse(await Call(page, 'MistmarketSaveRecord')).money;
  await WaitFor(page, kMoneyText, (o) => o.text === String(starting), 'showed the starting money');
  assert.ok(errors.some((e) => e.includes('could not be read from the browser\'s storage')), errors.join('\n'));
  assert.ok(errors.some((e) => e.includes('cannot save the game') && e.includes('was not read at start')),
            errors.join('\n'));
  await context.close();
});

test('a browser that gives the game no WebGL2 context says the game needs it', async () => {
  const {context, page} = await OpenPhone(served.browser, {
    initScript: () => {
      const getContext = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
        return kind === 'webgl2' ? null : getContext.call(this, kind, ...rest);
      };
    },
  });
  await page.goto(served.server.url);
  await page.waitForFunction(() => document.getElementById('status').textContent.includes('WebGL2'), null,
                             {timeout: 60000});
  await context.close();
});
