// The page as a phone web app: installable (manifest, icons), started with no network after one
// visit, replaced whole by a new build at the next start, its storage kept, and the players' page
// free of test hooks.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';

import { Call, ColoursAround, kMoneyText, LoadGame, OpenPhone, Picture, PointOf, Print, ReachRoom,
         ServedPageAndBrowser, Summary, Tap, WaitFor } from './GamePage.mjs';
import { ServePage, TestPageFolder, WebBuildFolder } from './PageServer.mjs';

const kHooks = ['MistmarketPrint', 'MistmarketPointOf', 'MistmarketSaveRecord', 'MistmarketFrameStats'];

const served = ServedPageAndBrowser();

// The size of a PNG from its header.
function PngSize(bytes) {
  assert.equal(bytes.subarray(1, 4).toString(), 'PNG', 'not a PNG');
  return [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
}

async function Fetched(page, name) {
  return page.evaluate(async (n) => {
    const r = await fetch(n);
    return {status: r.status, type: r.headers.get('content-type'),
            bytes: Array.from(new Uint8Array(await r.arrayBuffer()))};
  }, name);
}

// Until the page's service worker has kept its build.
async function OfflineReady(page) {
  await page.waitForFunction(async () => {
    const r = await navigator.serviceWorker.getRegistration();
    return r && r.active && r.active.state === 'activated';
  }, null, {timeout: 60000, polling: 200});
}

async function CacheNames(page) {
  return page.evaluate(() => caches.keys());
}

test('the page links a manifest and icons a phone installs it with', async () => {
  const {context, page, errors} = await OpenPhone(served.browser, {scale: 1});
  await LoadGame(page, served.server.url);
  const link = await page.evaluate(() => document.querySelector('link[rel=manifest]').href);
  const manifest = JSON.parse(Buffer.from((await Fetched(page, link)).bytes).toString());
  assert.equal(manifest.name, 'Mistmarket');
  assert.ok(manifest.short_name && manifest.short_name.length <= 12);
  assert.ok(['standalone', 'fullscreen'].includes(manifest.display));
  assert.equal(manifest.orientation, 'portrait');
  assert.equal(manifest.background_color, '#1B1226');
  assert.equal(manifest.theme_color, '#1B1226');
  const icons = [...manifest.icons.map((i) => [i.src, i.sizes]),
                 [await page.evaluate(() => document.querySelector('link[rel=apple-touch-icon]').href),
                  '180x180']];
  for (const size of ['192x192', '512x512']) assert.ok(icons.some(([, s]) => s === size), size);
  for (const [src, sizes] of icons) {
    const icon = await Fetched(page, new URL(src, link).href);
    assert.equal(icon.status, 200, src);
    assert.equal(icon.type, 'image/png', src);
    assert.deepEqual(PngSize(Buffer.from(icon.bytes)), sizes.split('x').map(Number), src);
  }
  // The whole screen, the notch and the home bar left to the page's safe-area insets.
  assert.match(await page.evaluate(() => document.querySelector('meta[name=viewport]').content),
               /viewport-fit=cover/);
  assert.deepEqual(errors, []);
  await context.close();
});

test('after one visit the game starts and draws the room with the network off', async () => {
  const {context, page, errors} = await OpenPhone(served.browser);
  await LoadGame(page, served.server.url);
  await OfflineReady(page);
  await context.setOffline(true);
  assert.equal(await page.evaluate(() => navigator.onLine), false);
  await page.reload();
  await page.waitForFunction(() => window.Module && Module.firstFrameMs > 0, null, {timeout: 60000});
  await ReachRoom(page);
  await page.waitForTimeout(500);
  const room = await Picture(page, 'offline');
  // Each shelf's part of the room is lit, and the two show the room's shading. (The room is
  // stretched from a picture of its own on this phone, so a stretch of plain wall around an
  // empty shelf can be one colour throughout.)
  let both = [];
  for (const shelf of ['LiquidShelf', 'VapeShelf']) {
    const rgba = await ColoursAround(page, room, await PointOf(page, shelf), 40);
    const s = Summary(rgba);
    assert.ok(s.lit > 0.5, `${shelf} is not drawn offline: ${JSON.stringify(s)}`);
    both = both.concat(rgba);
  }
  assert.ok(Summary(both).distinct > 3, `the room is not shaded offline: ${JSON.stringify(Summary(both))}`);
  assert.deepEqual(errors, []);
  await context.close();
});

// A copy of the test page as the next build: its page changed, its service worker written again
// by the build's own step.
function NextBuild() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'mistmarket-next-build-'));
  fs.cpSync(TestPageFolder(), folder, {recursive: true});
  const html = path.join(folder, 'mistmarket.html');
  fs.writeFileSync(html, fs.readFileSync(html, 'utf8').replace(
      '<title>', '<meta name="build" content="next">\n<title>'));
  execFileSync(process.env.CMAKE_COMMAND || 'cmake',
               [`-DFOLDER=${folder}`, '-P', path.resolve('../../cmake/ServiceWorker.cmake')]);
  return folder;
}

function IsNextBuild(page) {
  return page.evaluate(() => !!document.querySelector('meta[name=build][content=next]'));
}

test('a new build replaces the old files whole at the next start and removes the old cache',
     async () => {
  const {context, page, errors} = await OpenPhone(served.browser, {scale: 1});
  await LoadGame(page, served.server.url);
  await OfflineReady(page);
  const [oldCache] = await CacheNames(page);
  const next = NextBuild();
  const half = NextBuild();
  const first = served.server.folder;
  try {
    // A server caught half-way through copying the next build: its worker is new, one of its
    // files still short. The new build is not kept, the old one goes on.
    const wasm = path.join(half, 'mistmarket.wasm');
    fs.writeFileSync(wasm, fs.readFileSync(wasm).subarray(0, 1000));
    served.server.folder = half;
    assert.equal(await page.evaluate(async () => {
      const r = await navigator.serviceWorker.getRegistration();
      await r.update();
      while (r.installing) await new Promise((resolve) => setTimeout(resolve, 100));
      return !!r.waiting;
    }), false, 'a build with a file of another build was kept');
    assert.deepEqual(await CacheNames(page), [oldCache]);

    served.server.folder = next;
    // This start still runs the build it started with, every file of it, while the next build
    // is fetched beside it.
    await page.reload();
    await page.waitForFunction(() => window.Module && Module.firstFrameMs > 0, null, {timeout: 60000});
    assert.ok(!(await IsNextBuild(page)));
    await page.waitForFunction(async () => {
      const r = await navigator.serviceWorker.getRegistration();
      await r.update().catch(() => {});
      return !!r.waiting;
    }, null, {timeout: 60000, polling: 500});
    assert.ok((await CacheNames(page)).includes(oldCache), 'the running build keeps its files');

    // The next start: the game closed and opened again.
    await page.close();
    let again;
    for (let i = 0; i < 5; ++i) {
      again = await context.newPage();
      await again.goto(served.server.url);
      if (await IsNextBuild(again)) break;
      await again.close();
      again = null;
      await new Promise((resolve) => setTimeout(resolve, 250));
    }
    assert.ok(again, 'the next start does not run the new build');
    await again.waitForFunction(() => window.Module && Module.firstFrameMs > 0, null, {timeout: 60000});
    await again.waitForFunction((old) => caches.keys().then((k) => k.length === 1 && k[0] !== old),
                                oldCache, {timeout: 20000, polling: 200});
    // Offline, the new build is what starts.
    await context.setOffline(true);
    await again.reload();
    assert.ok(await IsNextBuild(again));
  } finally {
    served.server.folder = first;
    fs.rmSync(next, {recursive: true, force: true});
    fs.rmSync(half, {recursive: true, force: true});
  }
  assert.deepEqual(errors, []);
  await context.close();
});

test('after the first save the page asks the browser to keep its storage and says so once',
     async () => {
  const {context, page, errors} = await OpenPhone(served.browser, {scale: 1});
  const lines = [];
  page.on('console', (m) => { if (m.text().includes('saved game')) lines.push(m.text()); });
  await LoadGame(page, served.server.url);
  await page.waitForFunction(() => Module.mistmarketStorage.persisted !== null, null, {timeout: 20000});
  await page.waitForTimeout(500);
  assert.equal(lines.length, 1, lines.join('\n'));
  assert.match(lines[0], /persistent storage (granted|not granted)/);
  assert.deepEqual(errors, []);
  await context.close();
});

test('the page players load exports no test hooks', async () => {
  const release = await ServePage(WebBuildFolder());
  const {context, page, errors} = await OpenPhone(served.browser, {scale: 1});
  try {
    await LoadGame(page, release.url);
    assert.deepEqual(await page.evaluate((names) => names.filter(
        (n) => typeof Module['_' + n] !== 'undefined' || typeof window[n] !== 'undefined'), kHooks), []);
    assert.ok(await page.evaluate(() => { try { Module.ccall('MistmarketPrint', 'string', ['string'], ['Canvas']); return false; } catch (e) { return true; } }));
    // The test build has them, which is what the other tests read.
    const test = await context.newPage();
    await LoadGame(test, served.server.url);
    assert.deepEqual(await test.evaluate((names) => names.filter((n) => typeof Module['_' + n] !== 'function'), kHooks), []);
  } finally {
    release.close();
  }
  assert.deepEqual(errors, []);
  await context.close();
});

const kWindow = 'Canvas/SettingPanel/Window';
const kSaveFile = '/data/currentBase.json';

async function OpenSettings(page) {
  await ReachRoom(page);
  await Tap(page, 'SettingsMenu');
  await WaitFor(page, 'Canvas/SettingPanel', (o) => o.active, 'opened on a tap of the cog');
  await page.waitForTimeout(300);
}

function SaveFileOf(page, name = kSaveFile) {
  return page.evaluate((n) => Array.from(FS.readFile(n)), name).then((b) => Buffer.from(b));
}

test('the settings export the save byte for byte and import a good file to play on', async () => {
  const {context, page, errors} = await OpenPhone(served.browser);
  await LoadGame(page, served.server.url);
  await OpenSettings(page);
  await Picture(page, 'settings-exchange');
  for (const control of ['ExportButton', 'ImportButton']) {
    assert.ok((await Print(page, `${kWindow}/${control}`)).active, control);
  }

  const [download] = await Promise.all([page.waitForEvent('download'),
                                        Tap(page, `${kWindow}/ExportButton`)]);
  const today = await page.evaluate(() => {
    const d = new Date();
    const two = (n) => String(n).padStart(2, '0');
    return `${d.getFullYear()}-${two(d.getMonth() + 1)}-${two(d.getDate())}`;
  });
  assert.equal(download.suggestedFilename(), `mistmarket-save-${today}.json`);
  const exported = fs.readFileSync(await download.path());
  const before = await SaveFileOf(page);
  assert.ok(exported.equals(before), 'the download is not the save file');

  // The same game with other money, picked from the phone's files.
  const changed = JSON.parse(exported.toString());
  changed.money = 987;
  const [chooser] = await Promise.all([page.waitForEvent('filechooser'),
                                       Tap(page, `${kWindow}/ImportButton`)]);
  await chooser.setFiles({name: 'mistmarket-save.json', mimeType: 'application/json',
                          buffer: Buffer.from(JSON.stringify(changed))});
  await WaitFor(page, kMoneyText, (o) => o.text === '987', 'showed the imported money', 90000);
  assert.equal(JSON.parse(await Call(page, 'MistmarketSaveRecord')).money, 987);
  assert.ok((await SaveFileOf(page, kSaveFile + '.bak')).equals(before), 'the old game is not the backup');
  // Kept in the browser's storage too: a reload plays on it.
  await page.waitForFunction(() => !Module.mistmarketStorage.running);
  await page.reload();
  await page.waitForFunction(() => window.Module && Module.firstFrameMs > 0, null, {timeout: 60000});
  await WaitFor(page, kMoneyText, (o) => o.text === '987', 'kept the imported game', 90000);
  assert.deepEqual(errors, []);
  await context.close();
});

test('a file that is not a save is refused with a message in the phone\'s language', async () => {
  const {context, page, errors} = await OpenPhone(served.browser, {locale: 'fr-FR'});
  await LoadGame(page, served.server.url);
  await OpenSettings(page);
  const before = await SaveFileOf(page);
  const record = await Call(page, 'MistmarketSaveRecord');
  const [chooser] = await Promise.all([page.waitForEvent('filechooser'),
                                       Tap(page, `${kWindow}/ImportButton`)]);
  await chooser.setFiles({name: 'notes.json', mimeType: 'application/json',
                          buffer: Buffer.from('{"money": "a lot", "liquids": [')});
  await WaitFor(page, `${kWindow}/ImportRefused`, (o) => o.active && o.text.includes('pas une sauvegarde'),
                'said why the file was refused');
  await page.waitForTimeout(300);
  await Picture(page, 'import-refused');
  assert.ok((await SaveFileOf(page)).equals(before));
  assert.equal(await Call(page, 'MistmarketSaveRecord'), record);
  assert.ok((await Print(page, `${kWindow}/ImportButton`)).active, 'the settings stay open');
  assert.deepEqual(errors, []);
  await context.close();
});
