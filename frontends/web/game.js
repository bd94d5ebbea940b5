// The page side of the browser game: draws the display list that the
// WebAssembly core hands over on a 2D canvas, letterboxed like the desktop
// window, turns pointer presses into taps, plays the synthesized sounds
// through WebAudio, keeps the saved game in localStorage (through the core)
// and hands the text screen to the document mirror (mirror.js). While the
// page is hidden, or a phone is held sideways, the game's clock and its
// sound stop. Loaded before escape.js, whose runtime reads the Module object.
"use strict";

(function () {
  const CANVAS_W = 720, CANVAS_H = 1280;
  const FONT = '"Noto Sans CJK JP", "Noto Sans JP", "Hiragino Sans", "Hiragino Kaku Gothic ProN", ' +
               '"Yu Gothic", Meiryo, sans-serif';
  const canvas = document.getElementById("game");
  const safeArea = document.getElementById("safe-area");
  const status = document.getElementById("status");
  const statusText = document.getElementById("status-text");
  const ctx = canvas.getContext("2d");
  const measureCtx = document.createElement("canvas").getContext("2d");

  let list = [];          // the last display list
  let box = { scale: 1, x: 0, y: 0 };
  let lastTime = 0;
  let pending = null;     // { kind: "frame" | "timer", id }
  let running = false;
  let drawnImages = 0;    // images in the picture on the screen
  let firstArtAt = null;  // ms after navigation when drawn art first showed
  // A change of game scene cross-fades: the last picture of the old scene
  // fades out over the new one. Presentation only (the game has moved on);
  // taps on the picture wait it out. The first scene after the title comes
  // in under the main scene's own fade-in.
  const CROSS_FADE_MS = 150;
  let listScene = "";     // the game scene of the last display list
  let shownScene = "";    // the game scene of the picture on the screen
  let fadeFrom = null;    // the old scene's last picture
  let fadeStart = -1;
  // The loading screen's art (the splash's) counts once it can be painted.
  const loadingArt = new Image();
  loadingArt.src = "art/loading.svg";
  loadingArt.decode().then(() => requestAnimationFrame(() => { if (firstArtAt === null) firstArtAt = performance.now(); }),
                           () => {});
  let manualClock = false; // a test moves the clock itself
  const paused = new Set(); // why the clock stands still: "hidden", "sideways"

  // --- sound ------------------------------------------------------------------
  const audio = {
    context: null, buffers: new Map(), sources: new Map(),
    ensure() {
      if (this.context) return this.context;
      const Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return null;
      this.context = new Context();
      return this.context;
    },
    gainFor(source, volume) {
      let s = this.sources.get(source);
      if (!s) {
        const gain = this.context.createGain();
        gain.connect(this.context.destination);
        s = { gain, music: null, shots: new Set() };
        this.sources.set(source, s);
      }
      s.gain.gain.value = volume;
      return s;
    },
    start(source, id, loop, volume, oneShot) {
      const context = this.ensure();
      const buffer = this.buffers.get(id);
      if (!context || !buffer) return;
      const s = this.gainFor(source, volume);
      const node = context.createBufferSource();
      node.buffer = buffer;
      node.loop = loop;
      node.connect(s.gain);
      if (oneShot) {
        s.shots.add(node);
        node.onended = () => s.shots.delete(node);
      } else {
        if (s.music) s.music.stop();
        s.music = node;
      }
      node.start();
    },
  };
  const escapeAudio = {
    upload(id, samples, rate) {
      const context = audio.ensure();
      if (!context || samples.length === 0) return;
      const buffer = context.createBuffer(1, samples.length, rate);
      buffer.copyToChannel(new Float32Array(samples), 0);
      audio.buffers.set(id, buffer);
    },
    oneShot(source, id, volume) { audio.start(source, id, false, volume, true); },
    play(source, id, loop, volume) { audio.start(source, id, loop, volume, false); },
    stop(source) {
      const s = audio.sources.get(source);
      if (!s) return;
      if (s.music) s.music.stop();
      s.music = null;
      for (const node of s.shots) node.stop();
      s.shots.clear();
    },
    volume(source, volume) {
      const s = audio.sources.get(source);
      if (s) s.gain.gain.value = volume;
    },
  };

  // --- drawing ----------------------------------------------------------------
  function css(c) {
    return `rgba(${Math.round(c[0] * 255)},${Math.round(c[1] * 255)},${Math.round(c[2] * 255)},${c[3]})`;
  }

  function shapePath(d) {
    ctx.beginPath();
    if (d.s === "circle") {
      ctx.ellipse(d.x + d.w / 2, d.y + d.h / 2, d.w / 2, d.h / 2, 0, 0, 2 * Math.PI);
    } else if (d.s === "round") {
      // As on the desktop: a fifth of the shorter side, at most 24 units.
      const r = Math.min(Math.min(d.w, d.h) * 0.2, 24);
      ctx.moveTo(d.x + r, d.y);
      ctx.arcTo(d.x + d.w, d.y, d.x + d.w, d.y + d.h, r);
      ctx.arcTo(d.x + d.w, d.y + d.h, d.x, d.y + d.h, r);
      ctx.arcTo(d.x, d.y + d.h, d.x, d.y, r);
      ctx.arcTo(d.x, d.y, d.x + d.w, d.y, r);
      ctx.closePath();
    } else {
      ctx.rect(d.x, d.y, d.w, d.h);
    }
  }

  function drawCommand(d) {
    if (d.k === "fill") {
      ctx.fillStyle = css(d.c);
      shapePath(d);
      ctx.fill();
    } else if (d.k === "outline") {
      ctx.strokeStyle = css(d.c);
      ctx.lineWidth = 3;
      ctx.strokeRect(d.x + 1.5, d.y + 1.5, d.w - 3, d.h - 3);
    } else if (d.k === "text") {
      ctx.fillStyle = css(d.c);
      ctx.font = `${d.z}px ${FONT}`;
      ctx.textAlign = d.a === "left" || d.a === "right" ? d.a : "center";
      const x = d.a === "left" ? d.x : d.a === "right" ? d.x + d.w : d.x + d.w / 2;
      ctx.fillText(d.t, x, d.y + d.h / 2);
    } else if (d.k === "image") {
      window.escapeArt.draw(ctx, d.i, d.x, d.y, d.w, d.h, d.c);
    }
  }

  // The canvas covers the whole screen; the game is fitted into the safe
  // area (out of the notch and the home bar) and centred there.
  function layout() {
    const ratio = window.devicePixelRatio || 1;
    const w = Math.max(1, Math.round(canvas.clientWidth * ratio));
    const h = Math.max(1, Math.round(canvas.clientHeight * ratio));
    if (canvas.width !== w || canvas.height !== h) {
      canvas.width = w;
      canvas.height = h;
    }
    const whole = canvas.getBoundingClientRect(), safe = safeArea.getBoundingClientRect();
    const sx = (safe.left - whole.left) * ratio, sy = (safe.top - whole.top) * ratio;
    const sw = Math.max(1, safe.width * ratio), sh = Math.max(1, safe.height * ratio);
    const scale = Math.min(sw / CANVAS_W, sh / CANVAS_H);
    box = { scale, x: sx + (sw - CANVAS_W * scale) / 2, y: sy + (sh - CANVAS_H * scale) / 2, ratio };
  }

  // The screen around the game is not left black: the picture's edges are
  // drawn on out to the screen's edges, blurred (a few samples stretched)
  // and shaded, so that a phone taller or wider than the game shows one
  // picture with a quiet frame rather than bars.
  const EDGE_SAMPLES = 24;
  const SURROUND_SHADE = "rgba(0, 0, 0, 0.3)";
  // One strip for the bands above and below, one for the sides: each exactly
  // one sample thick, so that stretching it blends only along the edge.
  const edgeStrip = (w, h) => {
    const strip = document.createElement("canvas");
    strip.width = w;
    strip.height = h;
    return strip;
  };
  const acrossStrip = edgeStrip(EDGE_SAMPLES, 1), downStrip = edgeStrip(1, EDGE_SAMPLES);
  function drawSurround() {
    const x0 = Math.ceil(box.x), y0 = Math.ceil(box.y);
    const x1 = Math.floor(box.x + CANVAS_W * box.scale), y1 = Math.floor(box.y + CANVAS_H * box.scale);
    const W = canvas.width, H = canvas.height, gw = x1 - x0, gh = y1 - y0;
    if (gw < 4 || gh < 4) return;
    const depth = 3;  // rows (or columns) of the picture that the band continues
    const bands = [
      // source strip of the picture, then the band of the screen it covers
      [x0, y0, gw, depth, x0, 0, gw, y0],
      [x0, y1 - depth, gw, depth, x0, y1, gw, H - y1],
      [x0, 0, depth, H, 0, 0, x0, H],
      [x1 - depth, 0, depth, H, x1, 0, W - x1, H],
    ];
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    for (const [sx, sy, sw, sh, dx, dy, dw, dh] of bands) {
      if (dw <= 0 || dh <= 0) continue;
      const strip = sw > sh ? acrossStrip : downStrip;  // above or below the game, or beside it
      const g = strip.getContext("2d");
      g.clearRect(0, 0, strip.width, strip.height);
      g.drawImage(canvas, sx, sy, sw, sh, 0, 0, strip.width, strip.height);
      ctx.drawImage(strip, dx, dy, dw, dh);
      ctx.fillStyle = SURROUND_SHADE;
      ctx.fillRect(dx, dy, dw, dh);
    }
  }

  function draw() {
    // A picture is drawn whole or not at all: until its images are decoded
    // the last one stays on the screen.
    const names = list.filter((d) => d.k === "image").map((d) => d.i);
    if (!window.escapeArt.ready(names, draw)) return;
    drawnImages = names.length;
    const now = performance.now();
    if (drawnImages && firstArtAt === null) firstArtAt = now;
    if (shownScene && listScene && listScene !== shownScene) {
      fadeFrom = fadeFrom || document.createElement("canvas");
      fadeFrom.width = canvas.width;
      fadeFrom.height = canvas.height;
      fadeFrom.getContext("2d").drawImage(canvas, 0, 0);
      fadeStart = now;
    }
    shownScene = listScene;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.fillStyle = "#000";
    ctx.fillRect(0, 0, canvas.width, canvas.height);
    ctx.setTransform(box.scale, 0, 0, box.scale, box.x, box.y);
    ctx.save();
    ctx.beginPath();
    ctx.rect(0, 0, CANVAS_W, CANVAS_H);
    ctx.clip();
    ctx.textBaseline = "middle";
    for (const d of list) drawCommand(d);
    ctx.restore();
    drawSurround();
    // The splash's art gives way once the first picture is on the screen.
    status.hidden = true;
    const p = fadeProgress(now);
    if (p < 1) {
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.globalAlpha = 1 - p;
      ctx.drawImage(fadeFrom, 0, 0);
      ctx.globalAlpha = 1;
      requestAnimationFrame(draw);
    }
  }

  function fadeProgress(now) {
    return fadeStart < 0 ? 1 : Math.min(1, (now - fadeStart) / CROSS_FADE_MS);
  }

  // --- frames -----------------------------------------------------------------
  function cancelPending() {
    if (!pending) return;
    if (pending.kind === "frame") cancelAnimationFrame(pending.id);
    else clearTimeout(pending.id);
    pending = null;
  }

  function schedule() {
    cancelPending();
    if (manualClock || paused.size > 0) return;
    const wait = Module._escape_wait_seconds();
    // A still game with nothing due asks for no frame: input brings the next one.
    if (!Number.isFinite(wait)) return;
    if (wait <= 1 / 60 + 1e-6) pending = { kind: "frame", id: requestAnimationFrame(tick) };
    else pending = { kind: "timer", id: setTimeout(tick, wait * 1000) };
  }

  function frame(seconds) {
    const json = Module._escape_frame(seconds);
    if (!json) return;
    list = JSON.parse(readString(json));
    listScene = readString(Module._escape_game_scene());
    window.escapeArt.near(listScene);
    draw();
    window.escapeMirror.show(readString(Module._escape_screen()), tapAt);
  }

  function tick() {
    pending = null;
    const now = performance.now();
    frame((now - lastTime) / 1000);
    lastTime = now;
    schedule();
  }

  function soon() {
    if (!running || manualClock || paused.size > 0) return;
    cancelPending();
    pending = { kind: "frame", id: requestAnimationFrame(tick) };
  }

  function canvasPoint(clientX, clientY) {
    const rect = canvas.getBoundingClientRect();
    const x = ((clientX - rect.left) * box.ratio - box.x) / box.scale;
    const y = ((clientY - rect.top) * box.ratio - box.y) / box.scale;
    return x >= 0 && y >= 0 && x < CANVAS_W && y < CANVAS_H ? { x, y } : null;
  }

  function tapAt(x, y) {
    // Browsers let sound start only from a gesture.
    const context = audio.ensure();
    if (context && context.state === "suspended" && paused.size === 0) context.resume();
    if (!running) return;
    Module._escape_tap(x, y);
    soon();
  }

  function pause(reason, on) {
    const was = paused.size > 0;
    if (on) paused.add(reason);
    else paused.delete(reason);
    if (was === paused.size > 0) return;
    if (paused.size > 0) {
      cancelPending();
      if (audio.context) audio.context.suspend();
    } else {
      // The time away does not count.
      lastTime = performance.now();
      if (audio.context) audio.context.resume();
      soon();
    }
  }

  // A phone held sideways (a landscape screen of a phone's height) shows the
  // "turn your phone" screen; a large landscape screen shows the game
  // between side bands.
  const sideways = window.matchMedia("(orientation: landscape) and (max-height: 500px)");
  function checkSideways() {
    document.body.classList.toggle("sideways", sideways.matches);
    pause("sideways", sideways.matches);
  }

  // --- start ------------------------------------------------------------------
  function language() {
    const asked = new URLSearchParams(location.search).get("lang");
    if (asked === "ja" || asked === "en") return asked;
    return (navigator.language || "en").toLowerCase().startsWith("ja") ? "ja" : "en";
  }

  function start() {
    const lang = language();
    const failed = withString(lang, (text) => Module._escape_start(text));
    if (failed) {
      statusText.textContent = "ゲームを開始できません / The game cannot start:\n" + readString(Module._escape_error());
      return;
    }
    document.documentElement.lang = lang;
    running = true;
    Module._escape_set_online(navigator.onLine ? 1 : 0);
    layout();
    lastTime = performance.now();
    tick();
    window.escapeArt.startBackground();
  }

  canvas.addEventListener("pointerdown", (event) => {
    event.preventDefault();
    const p = canvasPoint(event.clientX, event.clientY);
    if (p && fadeProgress(performance.now()) >= 1) tapAt(p.x, p.y);
  });
  canvas.addEventListener("contextmenu", (event) => event.preventDefault());
  window.addEventListener("resize", () => {
    layout();
    draw();
  });
  const save = () => { if (running) Module._escape_save(); };
  document.addEventListener("visibilitychange", () => {
    const hidden = document.visibilityState === "hidden";
    if (hidden) save();
    pause("hidden", hidden);
  });
  sideways.addEventListener("change", checkSideways);
  checkSideways();
  window.addEventListener("pagehide", save);
  const setOnline = (online) => {
    if (!running) return;
    Module._escape_set_online(online);
    soon();
  };
  window.addEventListener("online", () => setOnline(1));
  window.addEventListener("offline", () => setOnline(0));

  if ("serviceWorker" in navigator && window.isSecureContext) {
    window.addEventListener("load", () => {
      navigator.serviceWorker.register("sw.js").catch((e) => console.warn("escape: no offline copy:", e));
    });
  }

  function readString(pointer) { return Module.UTF8ToString(pointer); }
  // Calls `use` with a C copy of `text` that lives for the call.
  function withString(text, use) {
    const bytes = Module.lengthBytesUTF8(text) + 1;
    const copy = Module._malloc(bytes);
    Module.stringToUTF8(text, copy, bytes);
    try {
      return use(copy);
    } finally {
      Module._free(copy);
    }
  }

  window.Module = {
    escapeAudio,
    escapeMeasure(character, size) {
      measureCtx.font = `${size}px ${FONT}`;
      return measureCtx.measureText(character).width;
    },
    escapeOpen(url) { window.open(url, "_blank", "noopener"); },
    onRuntimeInitialized: start,
    onAbort(what) {
      statusText.textContent = "ゲームが止まりました / The game stopped:\n" + what;
      status.hidden = false;
    },
  };

  // For tests and for the curious: what the game shows right now.
  window.escape = {
    topScene() { return running ? readString(Module._escape_top_scene()) : ""; },
    gameScene() { return running ? readString(Module._escape_game_scene()) : ""; },
    // The clock moves only by advance(seconds), in frames of 1/60 s, as in
    // a script of the text front end.
    holdClock() {
      manualClock = true;
      cancelPending();
    },
    advance(seconds) {
      for (let t = 0; t < seconds - 1e-9; t += 1 / 60) frame(1 / 60);
    },
    paused() { return paused.size > 0; },
    // How many images the picture on the screen holds, all of them decoded.
    imagesDrawn() { return drawnImages; },
    // True while a change of game scene cross-fades.
    fading() { return fadeProgress(performance.now()) < 1; },
    // When drawn art first showed, in ms after navigation (null: not yet).
    firstArtAt() { return firstArtAt; },
    // The page point where a tap reaches the named control, or null.
    tapPoint(name) {
      if (!running) return null;
      const answer = withString(name, (text) => readString(Module._escape_tap_point(text)));
      if (!answer) return null;
      const [x, y] = answer.split(" ").map(Number);
      const rect = canvas.getBoundingClientRect();
      return { x: rect.left + (box.x + x * box.scale) / box.ratio, y: rect.top + (box.y + y * box.scale) / box.ratio };
    },
  };
})();
