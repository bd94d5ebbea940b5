// The browser game end to end in Debian's Chromium: the page loads the
// WebAssembly core, the splash leads to the title, a tap on New game starts
// the main game scene, the game is saved in localStorage, and the offline
// copy of the service worker brings the page back without a network.
// Needs the built page (scripts/build-web.sh); screenshots are written for
// a person to look at.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import http from "node:http";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

const here = path.dirname(fileURLToPath(import.meta.url));
const webDir = path.resolve(process.env.ESCAPE_WEB_DIR || path.join(here, "../../build/web"));
const shotDir = path.resolve(process.env.ESCAPE_WEB_SCREENSHOTS || path.join(webDir, "../web-test"));
const TYPES = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
  ".webmanifest": "application/manifest+json", ".svg": "image/svg+xml",
};

// Debian's Chromium from PATH; a browser is never downloaded.
function findChromium() {
  for (const dir of (process.env.PATH || "").split(path.delimiter)) {
    for (const name of ["chromium", "chromium-browser"]) {
      const file = path.join(dir, name);
      try {
        fs.accessSync(file, fs.constants.X_OK);
        return file;
      } catch {}
    }
  }
  throw new Error("Chromium is not installed (Debian package chromium)");
}

function serve(folder) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    const file = path.join(folder, name.endsWith("/") ? name + "index.html" : name);
    if (!file.startsWith(folder + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { "Content-Type": TYPES[path.extname(file)] || "application/octet-stream" });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

let server, browser, context, page, url;
const problems = [];

before(async () => {
  assert.ok(fs.existsSync(path.join(webDir, "escape.wasm")), `no browser build in ${webDir}: run scripts/build-web.sh`);
  fs.mkdirSync(shotDir, { recursive: true });
  server = await serve(webDir);
  url = `http://127.0.0.1:${server.address().port}/`;
  const asRoot = typeof process.getuid === "function" && process.getuid() === 0;
  browser = await chromium.launch({ executablePath: findChromium(), args: asRoot ? ["--no-sandbox"] : [] });
  // A phone: portrait, touch, a high-density screen.
  context = await browser.newContext({ viewport: { width: 390, height: 760 }, deviceScaleFactor: 2, hasTouch: true });
  page = await context.newPage();
  page.on("pageerror", (error) => problems.push(String(error)));
  page.on("console", (m) => m.type() === "error" && problems.push(m.text()));
});

after(async () => {
  await browser?.close();
  server?.close();
});

const topScene = (name) => page.waitForFunction((n) => window.escape && escape.topScene() === n, name, { timeout: 30000 });

test("the splash leads to the title", async () => {
  await page.goto(url + "?lang=en");
  await topScene("title");
  await page.waitForTimeout(1500);  // the title's fade-in
  await page.screenshot({ path: path.join(shotDir, "title.png") });
  assert.notEqual(await page.evaluate(() => escape.tapPoint("StartButton")), null);
  // The title is drawn art: its images were fetched as files and decoded.
  assert.ok(await page.evaluate(() => escape.imagesDrawn()) > 0, "the title shows no images");
});

test("a touch on New game starts the main game scene", async () => {
  const start = await page.evaluate(() => escape.tapPoint("StartButton"));
  await page.touchscreen.tap(start.x, start.y);
  await topScene("main");
  await page.waitForFunction(() => escape.gameScene() === "room1", null, { timeout: 10000 });
  await page.waitForTimeout(1500);
  await page.screenshot({ path: path.join(shotDir, "main.png") });
});

test("the game is saved in browser storage", async () => {
  const saved = await page.evaluate(() => localStorage.getItem("escape-game/save"));
  assert.match(saved, /^escape-prefs 1 /);
  assert.match(saved, /"presentScene":"room1"/);
});

test("the offline copy brings the page back without a network, with the saved game", async () => {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await context.setOffline(true);
  await page.reload();
  await topScene("title");
  await page.waitForTimeout(1500);
  // A saved game exists, so the title offers Continue.
  const resume = await page.evaluate(() => escape.tapPoint("ContinueBtn"));
  assert.notEqual(resume, null);
  assert.ok(await page.evaluate(() => escape.imagesDrawn()) > 0, "the offline title shows no images");
  await context.setOffline(false);
});

test("the page reported no errors", () => {
  assert.deepEqual(problems, []);
});
