// The browser game end to end in Debian's Chromium: the page loads the
// WebAssembly core, the splash leads to the title, a tap on New game starts
// the main game scene, the game is saved in localStorage, and the offline
// copy of the service worker brings the page back without a network.
// Needs the built page (scripts/build-web.sh); screenshots are written for
// a person to look at.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import path from "node:path";
import { shotDir, openPhone } from "./support.js";

let phone, context, page, url;
const problems = [];

before(async () => {
  phone = await openPhone(problems);
  ({ context, page, url } = phone);
});

after(async () => phone?.close());

const topScene = (name) => page.waitForFunction((n) => window.escape && escape.topScene() === n, name, { timeout: 30000 });

test("the splash's art stays until the game's first picture is drawn, however late the art comes", async () => {
  // A page of its own, without the offline copy, whose images (but the
  // splash's, which the page preloads) come a second late as on a slow network.
  const late = await phone.browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 2,
                                                hasTouch: true, serviceWorkers: "block" });
  const slow = await late.newPage();
  slow.on("pageerror", (error) => problems.push(String(error)));
  await slow.route(/\/art\/(?!loading\.svg).*\.svg$/, async (route) => {
    await new Promise((resolve) => setTimeout(resolve, 1000));
    await route.continue();
  });
  // Counts the frames in which the game runs but the screen shows neither
  // the splash's art nor a drawn picture: a black screen.
  await slow.addInitScript(() => {
    window.blankFrames = 0;
    const look = () => {
      const game = window.escape && typeof escape.imagesDrawn === "function" ? escape : null;
      const status = document.getElementById("status");
      if (game && game.topScene() !== "" && (!status || status.hidden) && game.imagesDrawn() === 0) window.blankFrames++;
      if (!game || game.imagesDrawn() === 0) requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
  });
  await slow.goto(url + "?lang=en");
  await slow.waitForFunction(() => escape.imagesDrawn() > 0, null, { timeout: 30000 });
  assert.equal(await slow.evaluate(() => window.blankFrames), 0, "the screen went black between the splash's art and the game");
  await late.close();
});

test("the splash leads to the title", async () => {
  await page.goto(url + "?lang=en");
  await topScene("title");
  await page.waitForTimeout(1500);  // the title's fade-in
  await page.screenshot({ path: path.join(shotDir, "title.png") });
  assert.notEqual(await page.evaluate(() => escape.tapPoint("StartButton")), null);
  // The title is drawn art: its images were fetched as files and decoded.
  assert.ok(await page.evaluate(() => escape.imagesDrawn()) > 0, "the title shows no images");
  // The phone is taller than the game: the bands above and below carry the
  // picture's edges on (shaded), they are not left black.
  const bands = await page.evaluate(() => {
    const canvas = document.getElementById("game");
    const pixel = (y) => [...canvas.getContext("2d").getImageData(canvas.width / 2, y, 1, 1).data.slice(0, 3)];
    return [pixel(1), pixel(canvas.height - 2)];
  });
  for (const rgb of bands) assert.ok(Math.max(...rgb) > 40, `a black band: ${rgb}`);
});

test("the game keeps out of a notch and a home bar", async () => {
  // As a notched phone reports them; the page reads the insets from #safe-area.
  await page.addStyleTag({ content: "#safe-area { inset: 47px 0 34px 0 !important; }" });
  await page.evaluate(() => window.dispatchEvent(new Event("resize")));
  await page.waitForTimeout(100);
  await page.screenshot({ path: path.join(shotDir, "notch.png") });
  // Behind the notch only the band shows, one colour down each column of it;
  // the picture itself begins below.
  const column = await page.evaluate(() => {
    const canvas = document.getElementById("game");
    const ratio = window.devicePixelRatio;
    const at = (y) => [...canvas.getContext("2d").getImageData(canvas.width / 2, Math.round(y * ratio), 1, 1).data.slice(0, 3)];
    return { top: at(1), underNotch: at(45) };
  });
  assert.deepEqual(column.underNotch, column.top, "the picture is drawn under the notch");
  // The next test taps New game on this layout: a tap lands where it is drawn.
});

test("a touch on New game starts the main game scene", async () => {
  const start = await page.evaluate(() => escape.tapPoint("StartButton"));
  await page.touchscreen.tap(start.x, start.y);
  await topScene("main");
  await page.waitForFunction(() => escape.gameScene() === "room1", null, { timeout: 10000 });
  await page.waitForTimeout(1500);
  await page.screenshot({ path: path.join(shotDir, "main.png") });
});

test("a change of game scene cross-fades, and the picture takes no tap until it has", async () => {
  // In the page, so that the second press surely comes while the fade runs:
  // room1's left arrow, then room2's right arrow the moment room2 fades in.
  const after = await page.evaluate(() => new Promise((resolve, reject) => {
    const canvas = document.getElementById("game");
    const press = (name) => {
      const p = escape.tapPoint(name);
      canvas.dispatchEvent(new PointerEvent("pointerdown", { clientX: p.x, clientY: p.y, bubbles: true }));
    };
    const since = performance.now();
    const look = () => {
      if (escape.gameScene() === "room2" && escape.fading()) {
        press("toRight");
        setTimeout(() => resolve(escape.gameScene()), 400);
      } else if (performance.now() - since > 10000) {
        reject(new Error(`no cross-fade into room2 (scene ${escape.gameScene()})`));
      } else {
        requestAnimationFrame(look);
      }
    };
    press("toLeft");
    look();
  }));
  assert.equal(after, "room2");
  const right = await page.evaluate(() => escape.tapPoint("toRight"));
  await page.touchscreen.tap(right.x, right.y);
  await page.waitForFunction(() => escape.gameScene() === "room1", null, { timeout: 10000 });
  await page.waitForTimeout(500);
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
