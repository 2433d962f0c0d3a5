// The page's test build played as a player would, read through its test hooks.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before } from 'node:test';

import { kPhone, LaunchBrowser, ServePage, WebBuildFolder } from './PageServer.mjs';

// A test file's page server and browser: started before its first test, closed after its last.
export function ServedPageAndBrowser() {
  const served = {};
  before(async () => {
    served.server = await ServePage();
    served.browser = await LaunchBrowser();
  });
  after(async () => {
    await served.browser?.close();
    served.server?.close();
  });
  return served;
}

// The pictures the tests took, to be looked at: build/web/tests/web/screenshots.
const kPictures = path.join(WebBuildFolder(), 'tests', 'web', 'screenshots');
fs.mkdirSync(kPictures, {recursive: true});
export async function Picture(page, name) {
  const png = await page.screenshot();
  fs.writeFileSync(path.join(kPictures, name + '.png'), png);
  return png;
}

// The register on the counter opens the shop.
export const kShopControl = 'ShopMenu';
export const kShopPanel = 'Canvas/ShopPanel';
export const kMoneyText = 'Canvas/Display/MoneyFrame/MoneyText';

// A page of a fresh phone (its own IndexedDB) that keeps every console error and page error.
export async function OpenPhone(browser, options = {}) {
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

export async function LoadGame(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => window.Module && Module.firstFrameMs > 0, null, {timeout: 60000});
}

// Past the loading screen and, on a first start, through the tutorial's pages with the finger.
export async function ReachRoom(page) {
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
export async function OpenShop(page) {
  await ReachRoom(page);
  await Tap(page, kShopControl);
  await WaitFor(page, kShopPanel, (o) => o.active, 'opened on a tap of the shop');
  await WaitFor(page, kShopPanel, (o) => o.anchoredPosition[0] === 0, 'slid in');
}

export function Call(page, name, ...args) {
  return page.evaluate(([n, a]) => Module.ccall(n, 'string', a.map(() => 'string'), a), [name, args]);
}

export async function Print(page, target) {
  const text = await Call(page, 'MistmarketPrint', target);
  assert.ok(!text.startsWith('error:'), `${target}: ${text}`);
  return JSON.parse(text);
}

export async function Tap(page, target) {
  const [x, y] = await PointOf(page, target);
  await page.touchscreen.tap(x, y);
}

// Waits until the game's object shows what is expected (frames run on the page's own clock).
// Scene time runs slower than the wall clock on a slow software-drawn page: the waits are generous.
export async function WaitFor(page, target, check, what, timeoutMs = 20000) {
  for (let i = 0; i < timeoutMs / 50; ++i) {
    const text = await Call(page, 'MistmarketPrint', target);
    if (!text.startsWith('error:') && check(JSON.parse(text))) return;
    await page.waitForTimeout(50);
  }
  assert.fail(`${target} never ${what}: ${await Call(page, 'MistmarketPrint', target)}`);
}

export async function PointOf(page, target) {
  const text = await Call(page, 'MistmarketPointOf', target);
  assert.ok(!text.startsWith('error:'), `${target}: ${text}`);
  return JSON.parse(text);
}


// The colours of a square of a screenshot (of the whole page) around a point, RGBA.
export async function ColoursAround(page, screenshot, [x, y], half = 12) {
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

export function Summary(rgba) {
  const distinct = new Set();
  let lit = 0;
  for (let i = 0; i < rgba.length; i += 4) {
    distinct.add((rgba[i] << 16) | (rgba[i + 1] << 8) | rgba[i + 2]);
    if (rgba[i] + rgba[i + 1] + rgba[i + 2] > 60) ++lit;
  }
  return {distinct: distinct.size, lit: lit / (rgba.length / 4)};
}
