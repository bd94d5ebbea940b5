// How soon the browser game shows its first drawn art: from navigation to
// the first frame whose images are all decoded (the splash, from the title
// group that comes with the page), on loopback in Debian's Chromium with a
// phone's screen and an empty cache, five times. Budget: 150 ms.
//   node bench/web-title.mjs      (after scripts/build-web.sh and npm ci in tests/web)
import { openPhone } from "../tests/web/support.js";

const times = [];
for (let run = 0; run < 5; ++run) {
  const problems = [];
  const phone = await openPhone(problems);
  await phone.page.goto(phone.url + "?lang=en");
  await phone.page.waitForFunction(() => window.escape && escape.firstArtAt() !== null, null, { timeout: 30000 });
  times.push(await phone.page.evaluate(() => escape.firstArtAt()));
  await phone.close();
  if (problems.length) console.error(problems.join("\n"));
}
times.sort((a, b) => a - b);
console.log(`first drawn art: median ${times[2].toFixed(0)} ms, worst ${times[4].toFixed(0)} ms (budget 150 ms)`);
process.exit(times[2] > 150 ? 1 : 0);
