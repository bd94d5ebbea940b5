// The page speaks to screen readers: the canvas is told in the document (a
// heading with the scene's name, a live region with its texts, a log of the
// messages, the controls as buttons, the items as a list) in the game's
// language, and a blind player finishes the game with those buttons alone:
// content/walkthrough.run is played through them, pressed from the
// keyboard as a screen reader's double tap presses them.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { here, shotDir, openPhone } from "./support.js";

let phone, page, url;
const problems = [];

before(async () => {
  phone = await openPhone(problems);
  ({ page, url } = phone);
});

after(async () => phone?.close());

// A fresh start of the page on a clock the test moves, as a script does.
// The storage is cleared from a page of the site that runs no game, which
// could save its game again on the way out.
async function startFresh(lang) {
  await page.goto(url + "privacy.html");
  await page.evaluate(() => localStorage.clear());
  await page.goto(url + "?lang=" + lang);
  await restarted();
}

async function restarted() {
  await page.waitForFunction(() => window.escape && escape.topScene() !== "", null, { timeout: 90000 });
  await page.evaluate(() => escape.holdClock());
}

const advance = (seconds) => page.evaluate((s) => escape.advance(s), seconds);

// Presses the mirror's button for the object `name` (its name or the end
// of its path), as a keyboard or a screen reader does; false when the
// mirror offers no such button.
async function press(name) {
  const index = await page.evaluate((n) => {
    const buttons = [...document.querySelectorAll("#mirror-controls button")];
    return buttons.findIndex((b) => b.dataset.object === n || b.dataset.object.endsWith("/" + n));
  }, name);
  if (index < 0) return false;
  await page.locator("#mirror-controls button").nth(index).press("Enter");
  await advance(1 / 60);
  return true;
}

const mirror = () => page.evaluate(() => ({
  lang: document.documentElement.lang,
  page: document.title,
  title: document.getElementById("mirror-title").textContent,
  texts: [...document.querySelectorAll("#mirror-texts li")].map((li) => li.textContent),
  messages: [...document.querySelectorAll("#mirror-messages li")].map((li) => li.textContent),
  buttons: [...document.querySelectorAll("#mirror-controls button")].map((b) => b.textContent),
  items: [...document.querySelectorAll("#mirror-items li")].map((li) => li.textContent),
}));

test("the canvas is told in the document, in the game's language", async () => {
  await startFresh("ja");
  await advance(6);
  assert.equal(await page.evaluate(() => document.getElementById("game").getAttribute("aria-hidden")), "true");
  let m = await mirror();
  assert.equal(m.lang, "ja");
  assert.equal(m.page, "雪の館からの脱出");
  assert.ok(m.buttons.includes("はじめから"), m.buttons.join(", "));
  assert.ok(m.texts.includes("雪の館からの脱出"), m.texts.join(", "));

  await startFresh("en");
  await advance(6);
  assert.ok(await press("StartButton"));
  await advance(3);
  m = await mirror();
  assert.equal(m.lang, "en");
  assert.equal(m.page, "Escape from the Snow Manor");
  assert.ok(m.buttons.includes("Hint") && m.buttons.includes("Settings"), m.buttons.join(", "));
});

test("a message is announced in the live log, and its Close is a button", async () => {
  // room1 -> the hut -> its door, which is locked.
  for (const name of ["hut", "door", "door"]) assert.ok(await press(name), name);
  await advance(0.5);
  const m = await mirror();
  assert.deepEqual(m.messages, ["Locked."]);
  assert.ok(m.buttons.includes("Close"), m.buttons.join(", "));
  await page.screenshot({ path: path.join(shotDir, "message.png") });
});

test("the walkthrough plays to the ending through the mirror's buttons alone", { timeout: 600000 }, async () => {
  const script = fs.readFileSync(path.join(here, "../../content/walkthrough.run"), "utf8").split("\n");
  await startFresh("en");
  let sawEnding = false;
  for (const [index, raw] of script.entries()) {
    const line = raw.trim();
    const where = `walkthrough.run:${index + 1}: ${line}`;
    if (line === "" || line.startsWith("#")) continue;
    const [command, ...words] = line.split(/\s+/);
    if (command === "tap") assert.ok(await press(words[0]), `${where}: no button for it in ${(await mirror()).buttons}`);
    else if (command === "slot") assert.ok(await press("icon" + words[0]), `${where}: no button for the slot`);
    else if (command === "wait") await advance(Number(words[0]));
    else if (command === "restart") {
      await page.reload();
      await restarted();
    } else if (command === "expect" && words[0] === "scene") {
      assert.equal(await page.evaluate(() => escape.gameScene()), words[1], where);
      assert.notEqual((await mirror()).title, "", `${where}: the scene has no name in the mirror`);
    } else if (command === "expect" && words[0] === "toplevel") {
      assert.equal(await page.evaluate(() => escape.topScene()), words[1], where);
      if (words[1] === "ending") {
        assert.ok((await mirror()).texts.some((t) => t.includes("You escaped")), where);
        await page.screenshot({ path: path.join(shotDir, "ending.png") });
        sawEnding = true;
      }
    }
    // The other expectations look inside the game; the text mode checks them.
  }
  assert.ok(sawEnding, "the walkthrough never reached the ending");
});

test("a phone held sideways shows the turn-your-phone screen and pauses the game", async () => {
  await page.setViewportSize({ width: 760, height: 390 });
  await page.waitForFunction(() => escape.paused());
  assert.ok(await page.locator("#turn").isVisible());
  await page.screenshot({ path: path.join(shotDir, "sideways.png") });
  await page.setViewportSize({ width: 390, height: 760 });
  await page.waitForFunction(() => !escape.paused());
  assert.equal(await page.locator("#turn").isVisible(), false);
});

test("the mirror's page reported no errors", () => {
  assert.deepEqual(problems, []);
});
