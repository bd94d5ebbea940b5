// The browser game's payload, as a server sends it: every file of the build
// (files.json) gzip -9 on its own. Prints the whole (budget 1 MB), what the
// title needs before it shows (the page, its scripts, the core, the art's
// plan and the art of the title and of the first region; budget 450 KB),
// and the art's share; exits 1 over a budget.
//   node bench/web-payload.mjs [build/web]
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";

const dir = path.resolve(process.argv[2] || "build/web");
const files = JSON.parse(fs.readFileSync(path.join(dir, "files.json"), "utf8"));
const plan = JSON.parse(fs.readFileSync(path.join(dir, "art", "plan.json"), "utf8"));
const gz = (name) => zlib.gzipSync(fs.readFileSync(path.join(dir, name)), { level: 9 }).length;
const sizes = Object.fromEntries(Object.keys(files).concat("sw.js").map((f) => [f, gz(f)]));
const sum = (names) => names.reduce((total, n) => total + (sizes[n] || 0), 0);

const all = Object.keys(sizes);
const art = all.filter((f) => f.startsWith("art/"));
const code = all.filter((f) => !f.startsWith("art/"));
const page = ["index.html", "game.js", "art.js", "escape.js", "escape.wasm"];
const first = new Set(["title", plan.start]);
const titleArt = ["art/plan.json", "art/loading.svg"];
for (const g of plan.groups) if (first.has(g.name)) for (const image of g.images) titleArt.push(image + ".svg");
const title = [...page, ...new Set(titleArt)];

const kb = (bytes) => (bytes / 1024).toFixed(1) + " KB";
const whole = sum(all), needed = sum(title), artBytes = sum(art);
console.log(`whole build: ${kb(whole)} in ${all.length} files (budget 1024 KB)`);
console.log(`  code ${kb(sum(code))}, art ${kb(artBytes)} (${art.length} files, ${((100 * artBytes) / whole).toFixed(0)}%)`);
console.log(`before the title: ${kb(needed)} (budget 450 KB): the page, its scripts, the core and ${new Set(titleArt).size} art files`);
process.exit(whole > 1024 * 1024 || needed > 450 * 1024 ? 1 : 0);
