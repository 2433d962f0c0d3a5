// The phone browser page's figures: its download size gzip-compressed, the time from navigation
// to the first drawn frame in headless Chromium, and the script time of main-scene frames as the
// page measures it; the first two beside those of the floor page (floor.html beside this file:
// the least a page of that canvas draws in this browser), measured in the same run. Prints them;
// nothing is asserted.
//   node bench/web/page_bench.mjs            (after cmake --workflow --preset web)
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

import { kPhone, LaunchBrowser, ServePage, TestPageFolder, WebBuildFolder } from '../../tests/web/PageServer.mjs';

const kLoads = 5;
// The sizes of what players download; the times from the test build, which reports its frames.
const folder = WebBuildFolder();

let total = 0, totalRaw = 0;
console.log('download (gzip -9):');
for (const name of ['mistmarket.html', 'mistmarket.js', 'mistmarket.wasm', 'mistmarket.data']) {
  const bytes = fs.readFileSync(path.join(folder, name));
  const packed = zlib.gzipSync(bytes, {level: 9}).length;
  total += packed;
  totalRaw += bytes.length;
  console.log(`  ${name.padEnd(16)} ${(bytes.length / 1024).toFixed(0).padStart(6)} KiB -> ${(packed / 1024).toFixed(0).padStart(5)} KiB`);
}
console.log(`  ${'page'.padEnd(16)} ${(totalRaw / 1024).toFixed(0).padStart(6)} KiB -> ${(total / 1024).toFixed(0).padStart(5)} KiB (${(total / 1e6).toFixed(2)} MB)`);

const server = await ServePage(TestPageFolder());
const floorServer = await ServePage(path.dirname(new URL(import.meta.url).pathname));
const browser = await LaunchBrowser();

// The floor page: navigation to its first frame over kLoads loads, and its frames a second.
const floorFirstFrames = [];
let floorPerSecond = 0;
for (let i = 0; i < kLoads; ++i) {
  const context = await browser.newContext(kPhone);
  const page = await context.newPage();
  await page.goto(`${floorServer.origin}/floor.html`);
  await page.waitForFunction(() => window.floorFirstFrameMs > 0, null, {timeout: 60000});
  floorFirstFrames.push(await page.evaluate(() => window.floorFirstFrameMs));
  if (i === kLoads - 1) {
    await page.waitForTimeout(1000);
    const start = await page.evaluate(() => window.floorFrames);
    await page.waitForTimeout(4000);
    floorPerSecond = (await page.evaluate(() => window.floorFrames) - start) / 4;
  }
  await context.close();
}

const firstFrames = [];
let stats = null;
for (let i = 0; i < kLoads; ++i) {
  const context = await browser.newContext(kPhone);
  const page = await context.newPage();
  await page.goto(server.url);
  await page.waitForFunction(() => window.Module && Module.firstFrameMs > 0, null, {timeout: 60000});
  firstFrames.push(await page.evaluate(() => Module.firstFrameMs));
  if (i === kLoads - 1) {
    const Stats = async () => JSON.parse(await page.evaluate(() => Module.ccall('MistmarketFrameStats', 'string', [], [])));
    // Past the loading screen (4 s), which hides the room and costs far less to draw.
    await page.waitForTimeout(5000);
    const start = (await Stats()).frames;
    await page.waitForTimeout(4000);  // the room idle
    stats = await Stats();
    stats.perSecond = (stats.frames - start) / 4;
    await page.screenshot({path: path.join(folder, 'page_bench.png')});
  }
  await context.close();
}
await browser.close();
server.close();
floorServer.close();

const Median = (times) => times.slice().sort((a, b) => a - b)[Math.floor(times.length / 2)];
firstFrames.sort((a, b) => a - b);
console.log(`navigation to first drawn frame (${kLoads} loads, phone ${kPhone.viewport.width}x${kPhone.viewport.height} @${kPhone.deviceScaleFactor}x):`);
console.log(`  median ${firstFrames[Math.floor(kLoads / 2)].toFixed(0)} ms, best ${firstFrames[0].toFixed(0)} ms, worst ${firstFrames[kLoads - 1].toFixed(0)} ms`);
console.log(`  floor page median ${Median(floorFirstFrames).toFixed(0)} ms; the game ${(Median(firstFrames) / Median(floorFirstFrames)).toFixed(1)}x, ${(Median(firstFrames) - Median(floorFirstFrames)).toFixed(0)} ms more`);
console.log(`main-scene frame script time (last ${Math.min(stats.frames, 120)} frames):`);
console.log(`  ${stats.perSecond.toFixed(1)} frames a second drawn (SwiftShader, no GPU); the floor page ${floorPerSecond.toFixed(1)}, the game ${(stats.perSecond / floorPerSecond).toFixed(2)} of it`);
console.log(`  update ${stats.updateMs.toFixed(2)} ms (worst ${stats.updateMaxMs.toFixed(2)} ms), draw submission ${stats.drawMs.toFixed(2)} ms, together ${(stats.updateMs + stats.drawMs).toFixed(2)} ms`);
