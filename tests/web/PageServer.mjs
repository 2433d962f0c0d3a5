// Serves the built page to the browser tests and the page benchmark: a static server on the
// loopback address, and a headless Chromium with a phone's screen and touch. The tests and the
// benchmark load the page's test build (test-page/, with the hooks that read the game); players
// load the page of the build folder itself.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { chromium } from 'playwright-core';

const kTypes = {
  '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
};

// The web build folder: MISTMARKET_WEB_BUILD, else build/web of the repository.
export function WebBuildFolder() {
  return process.env.MISTMARKET_WEB_BUILD ||
      path.resolve(path.dirname(new URL(import.meta.url).pathname), '../../build/web');
}

// The page's test build.
export function TestPageFolder() {
  return path.join(WebBuildFolder(), 'test-page');
}

// The server's folder can be changed while it runs (server.folder = ...), as a new build replaces
// the files on a real server.
export async function ServePage(folder = TestPageFolder()) {
  const served = {folder};
  const server = http.createServer((request, response) => {
    const folder = served.folder;
    const name = path.normalize(decodeURIComponent(new URL(request.url, 'http://page').pathname));
    const file = path.join(folder, name);
    if (!file.startsWith(folder + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    fs.readFile(file, (error, bytes) => {
      if (error) {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, {'content-type': kTypes[path.extname(file)] || 'application/octet-stream'});
      response.end(bytes);
    });
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const origin = `http://127.0.0.1:${server.address().port}`;
  return Object.assign(served, {origin, url: `${origin}/mistmarket.html`, close: () => server.close()});
}

// Chromium headless draws WebGL2 with SwiftShader on a machine with no GPU.
export async function LaunchBrowser() {
  return chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args: ['--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--no-sandbox',
           '--autoplay-policy=user-gesture-required'],
  });
}

// A phone held upright: 390 x 844 CSS pixels at three device pixels each, touch only.
export const kPhone = {viewport: {width: 390, height: 844}, deviceScaleFactor: 3, isMobile: true,
                       hasTouch: true, locale: 'en-US'};
