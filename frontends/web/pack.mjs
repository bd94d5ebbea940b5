// Assembles what the browser game fetches besides its code, after the page's
// files are in OUT:
//   OUT/art/**.svg    the content's art, minified (comments, the XML header
//                     and the blanks between elements go; the drawing stays)
//   OUT/art/loading.svg the splash's first image, which the page shows while
//                     the core loads
//   OUT/art/plan.json which images each part of the game needs, in the order
//                     the page fetches them: {"start": "room", "groups":
//                     [{"name": "title", "images": [...]}, ...]}
//   OUT/files.json    every file of the build with the first 16 hex digits
//                     of its SHA-256, which also names the offline cache
// Groups: "title" (splash and title, and the ad panels), "main" (the main screen, its icons
// and pictures), the region of the first game scene, "closeups", the other
// regions by name (the page fetches the player's own region first), and
// "ending". A region is the letters a game scene's name starts with ("naka"
// for "naka2_3key").
//   node frontends/web/pack.mjs CONTENT_DIR OUT
import crypto from "node:crypto";
import fs from "node:fs";
import path from "node:path";

const [contentDir, outDir] = process.argv.slice(2);
if (!contentDir || !outDir) {
  console.error("usage: node pack.mjs CONTENT_DIR OUT");
  process.exit(2);
}

function filesUnder(dir, ending) {
  if (!fs.existsSync(dir)) return [];
  const out = [];
  for (const entry of fs.readdirSync(dir, { withFileTypes: true }).sort((a, b) => (a.name < b.name ? -1 : 1))) {
    const file = path.join(dir, entry.name);
    if (entry.isDirectory()) out.push(...filesUnder(file, ending));
    else if (entry.name.endsWith(ending)) out.push(file);
  }
  return out;
}

function minify(svg) {
  return svg.replace(/<\?xml[^>]*\?>/g, "").replace(/<!--[\s\S]*?-->/g, "").replace(/>\s+</g, "><").trim() + "\n";
}

// --- the art ------------------------------------------------------------------
const artDir = path.join(contentDir, "art");
for (const file of filesUnder(artDir, ".svg")) {
  const to = path.join(outDir, "art", path.relative(artDir, file));
  fs.mkdirSync(path.dirname(to), { recursive: true });
  fs.writeFileSync(to, minify(fs.readFileSync(file, "utf8")));
}

// --- which images each part needs ----------------------------------------------
function readJson(resource) {
  const file = path.join(contentDir, resource + ".json");
  return fs.existsSync(file) ? JSON.parse(fs.readFileSync(file, "utf8")) : null;
}

const pictureImages = new Map();
function pictureImage(sprite) {
  if (!pictureImages.has(sprite)) {
    const def = readJson(sprite);
    pictureImages.set(sprite, def && typeof def.image === "string" ? def.image : "");
  }
  return pictureImages.get(sprite);
}

// Every image named in a template or picture: "image" fields and the images of "sprite"s.
function imagesIn(value, into) {
  if (Array.isArray(value)) for (const v of value) imagesIn(v, into);
  else if (value && typeof value === "object")
    for (const [key, v] of Object.entries(value)) {
      if (key === "image" && typeof v === "string" && v) into.add(v);
      else if (key === "sprite" && typeof v === "string" && v && pictureImage(v)) into.add(pictureImage(v));
      else imagesIn(v, into);
    }
  return into;
}

function resourcesIn(folder) {
  return filesUnder(path.join(contentDir, folder), ".json").map((f) =>
    path.relative(contentDir, f).replace(/\\/g, "/").replace(/\.json$/, ""));
}

const regionOf = (scene) => (scene.match(/^[A-Za-z]+/) || [scene])[0];
const scenes = resourcesIn("gameScenes").map((r) => r.slice("gameScenes/".length));
const regions = [];
for (const scene of scenes) if (!regions.includes(regionOf(scene))) regions.push(regionOf(scene));
const start = regionOf("room1");

const groups = [
  { name: "title", resources: ["scenes/splash", "scenes/title"] },
  { name: "main", resources: ["scenes/main", ...resourcesIn("icons"), ...resourcesIn("pictures")] },
  { name: start, resources: scenes.filter((s) => regionOf(s) === start).map((s) => "gameScenes/" + s) },
  { name: "closeups", resources: resourcesIn("about") },
  ...regions.filter((r) => r !== start).map((r) => ({
    name: r, resources: scenes.filter((s) => regionOf(s) === r).map((s) => "gameScenes/" + s) })),
  { name: "ending", resources: ["scenes/ending"] },
];
// The simulated ad network's panels (config.json, ads.simulation) can show from the title on.
const simulation = ((readJson("config") || {}).ads || {}).simulation || {};
const adImages = ["panelImage", "bannerImage", "rectangleImage"].map((key) => simulation[key])
  .filter((image) => typeof image === "string" && image);
const plan = { start, groups: [] };
const missing = [];
for (const group of groups) {
  const images = new Set();
  for (const resource of group.resources) imagesIn(readJson(resource), images);
  if (group.name === "title") for (const image of adImages) images.add(image);
  for (const image of images)
    if (!fs.existsSync(path.join(outDir, image + ".svg"))) missing.push(`${image} (${group.name})`);
  plan.groups.push({ name: group.name, images: [...images].sort() });
}
if (missing.length) {
  // escape validate names the template; the page would wait for these forever.
  console.error("pack.mjs: images named but not in content/art: " + missing.join(", "));
  process.exit(1);
}
fs.mkdirSync(path.join(outDir, "art"), { recursive: true });
fs.writeFileSync(path.join(outDir, "art", "plan.json"), JSON.stringify(plan) + "\n");
// The page shows the splash's first image while the core loads.
const splash = [...imagesIn(readJson("scenes/splash"), new Set())];
if (splash.length) fs.copyFileSync(path.join(outDir, splash[0] + ".svg"), path.join(outDir, "art", "loading.svg"));

// --- the manifest of files ------------------------------------------------------
const files = {};
for (const file of filesUnder(outDir, "")) {
  const name = path.relative(outDir, file).replace(/\\/g, "/");
  if (name === "files.json" || name === "sw.js") continue;
  files[name] = crypto.createHash("sha256").update(fs.readFileSync(file)).digest("hex").slice(0, 16);
}
fs.writeFileSync(path.join(outDir, "files.json"), JSON.stringify(files, null, 1) + "\n");
