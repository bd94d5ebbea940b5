// The art of the browser game: SVG files under art/, drawn by the browser at
// the screen's pixel density. They are not in the WebAssembly core, so the
// code arrives first; art/plan.json groups them by the part of the game that
// needs them. The title's, the main screen's and the first region's images
// are fetched with the page; the other groups follow one at a time in the
// background, the player's own region first. Every image is decoded before
// it is first drawn: the page holds a frame until all its images are ready.
"use strict";

(function () {
  const images = new Map();    // name -> { image, ready: Promise, state: "loading" | "ready" | "failed" }
  const tinted = new Map();    // "name|w|h|rgb" -> canvas
  const MAX_TINTED = 64;
  let queue = [];              // groups still to fetch in the background
  let fetching = false;

  function load(name) {
    let entry = images.get(name);
    if (entry) return entry.ready;
    const image = new Image();
    entry = { image, state: "loading" };
    image.src = name + ".svg";
    entry.ready = image.decode().then(
      () => { entry.state = "ready"; },
      () => { entry.state = "failed"; console.warn("escape: cannot draw the image " + name); });
    images.set(name, entry);
    return entry.ready;
  }

  function loadGroup(group) { return Promise.all(group.images.map(load)); }

  async function background() {
    if (fetching) return;
    fetching = true;
    while (queue.length) await loadGroup(queue.shift());
    fetching = false;
  }

  const plan = fetch("art/plan.json")
    .then((r) => (r.ok ? r.json() : { start: "", groups: [] }))
    .catch(() => ({ start: "", groups: [] }))
    .then((p) => {
      const first = ["title", "main", p.start];
      for (const g of p.groups) if (first.includes(g.name)) loadGroup(g);
      queue = p.groups.filter((g) => !first.includes(g.name));
      return p;
    });

  window.escapeArt = {
    // Called once the game runs: the rest follows in the background.
    startBackground() { plan.then(background); },
    // The player is in `scene`: its region goes to the front of the queue.
    near(scene) {
      const region = (scene.match(/^[A-Za-z]+/) || [""])[0];
      const i = queue.findIndex((g) => g.name === region);
      if (i > 0) queue.unshift(queue.splice(i, 1)[0]);
    },
    // True when every image of `names` is decoded (or cannot be); otherwise
    // starts what is missing and calls `then` once all of it is settled.
    ready(names, then) {
      const waiting = names.filter((n) => { const e = images.get(n); return !e || e.state === "loading"; });
      if (!waiting.length) return true;
      Promise.all(waiting.map(load)).then(then);
      return false;
    },
    // Draws `name` over the rectangle, tinted by the colour (alpha fades it).
    draw(ctx, name, x, y, w, h, c) {
      const e = images.get(name);
      if (!e || e.state !== "ready" || c[3] <= 0) return;
      ctx.save();
      ctx.globalAlpha = c[3];
      if (c[0] >= 1 && c[1] >= 1 && c[2] >= 1) {
        ctx.drawImage(e.image, x, y, w, h);
      } else {
        ctx.drawImage(tint(e.image, name, ctx, w, h, c), x, y, w, h);
      }
      ctx.restore();
    },
  };

  // The image multiplied by the colour, at the pixels it covers, kept for the next frames.
  function tint(image, name, ctx, w, h, c) {
    const t = ctx.getTransform();
    const pw = Math.max(1, Math.round(w * t.a)), ph = Math.max(1, Math.round(h * t.d));
    const key = `${name}|${pw}|${ph}|${c[0]},${c[1]},${c[2]}`;
    let canvas = tinted.get(key);
    if (canvas) return canvas;
    canvas = document.createElement("canvas");
    canvas.width = pw;
    canvas.height = ph;
    const g = canvas.getContext("2d");
    g.drawImage(image, 0, 0, pw, ph);
    g.globalCompositeOperation = "multiply";
    g.fillStyle = `rgb(${Math.round(c[0] * 255)},${Math.round(c[1] * 255)},${Math.round(c[2] * 255)})`;
    g.fillRect(0, 0, pw, ph);
    g.globalCompositeOperation = "destination-in";
    g.drawImage(image, 0, 0, pw, ph);
    if (tinted.size >= MAX_TINTED) tinted.clear();
    tinted.set(key, canvas);
    return canvas;
  }
})();
