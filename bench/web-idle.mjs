// What a still page costs in Debian's Chromium: for the settled title and
// the main game scene, the game's frames and the page's main-thread time
// (Chromium's own TaskDuration metric) over five seconds, as a share of one
// core next to its limit of 2%.
//   node bench/web-idle.mjs      (after scripts/build-web.sh and npm ci in tests/web)
import { openPhone } from "../tests/web/support.js";

const LIMIT = 0.02;
const SECONDS = 5;
// The page fetches and decodes the rest of the art in the background after
// the title appears; the still page is measured once that is done.
const SETTLE_MS = Number(process.env.ESCAPE_SETTLE_MS || 15000);

const phone = await openPhone([]);
try {
  const { context, page } = phone;
  const cdp = await context.newCDPSession(page);
  await cdp.send("Performance.enable");
  const taskSeconds = async () =>
    (await cdp.send("Performance.getMetrics")).metrics.find((m) => m.name === "TaskDuration").value;
  // Counts the game's frames: the page calls the core through this property each frame.
  const countFrames = () => page.evaluate(() => {
    const frame = Module._escape_frame;
    window.framesRun = 0;
    Module._escape_frame = (...args) => (window.framesRun++, frame(...args));
  });

  async function measure(label) {
    await page.waitForTimeout(SETTLE_MS);
    await countFrames();
    const before = await taskSeconds();
    await page.waitForTimeout(SECONDS * 1000);
    const share = ((await taskSeconds()) - before) / SECONDS;
    const frames = await page.evaluate(() => window.framesRun);
    console.log(`${label}: ${frames} frames in ${SECONDS} s, main thread ${(share * 100).toFixed(2)}% of a core ` +
                `(limit ${LIMIT * 100}%: ${(share / LIMIT).toFixed(2)} x)`);
  }

  await page.goto(phone.url + "?lang=en");
  await page.waitForFunction(() => window.escape && escape.topScene() === "title", null, { timeout: 30000 });
  await measure("title");
  const start = await page.evaluate(() => escape.tapPoint("StartButton"));
  await page.touchscreen.tap(start.x, start.y);
  await page.waitForFunction(() => escape.gameScene() === "room1", null, { timeout: 10000 });
  await measure("main game scene");
} finally {
  await phone.close();
}
