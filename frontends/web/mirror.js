// The canvas told in the document, for screen readers: the screen the core
// describes (the one the text front end prints, frontends/common/ScreenText)
// as a heading with the scene's name, a live region with every text shown, a
// log of the messages, the controls as real buttons and the items as a list.
// A button taps its control at the point the core gave for it, so a screen
// reader's double tap or a keyboard plays the game as a finger does.
"use strict";

(function () {
  const root = document.getElementById("mirror");
  const title = document.getElementById("mirror-title");
  const texts = document.getElementById("mirror-texts");
  const messages = document.getElementById("mirror-messages");
  const controls = document.getElementById("mirror-controls");
  const items = document.getElementById("mirror-items");
  const WORDS = {
    page: { ja: "雪の館からの脱出", en: "Escape from the Snow Manor" },
    controls: { ja: "操作", en: "Controls" },
    items: { ja: "持ち物", en: "Items" },
    messages: { ja: "メッセージ", en: "Messages" },
    happening: { ja: "何かが起きています（待つと進みます）", en: "Something is happening (wait for it)" },
    nothing: { ja: "タップできるものはありません", en: "Nothing to tap" },
  };
  let shown = "";
  let lastMessage = "";

  function fill(list, entries, make) {
    list.replaceChildren(...entries.map((entry) => {
      const li = document.createElement("li");
      make(li, entry);
      return li;
    }));
  }

  function screenLines(s) {
    const lines = [...s.pictures, ...s.texts];
    for (const grid of s.grids) for (const row of grid) lines.push(row.join(" "));
    if (s.happening) lines.push(WORDS.happening[s.language]);
    return lines;
  }

  // `tap(x, y)` taps the canvas point of a control.
  function show(json, tap) {
    if (json === shown) return;
    shown = json;
    const s = JSON.parse(json);
    const lang = s.language;
    document.documentElement.lang = lang;
    document.title = WORDS.page[lang];
    for (const heading of root.querySelectorAll("[data-words]")) heading.textContent = WORDS[heading.dataset.words][lang];
    const focused = root.contains(document.activeElement) ? document.activeElement.dataset.object : undefined;

    title.textContent = s.title;
    fill(texts, screenLines(s), (li, line) => { li.textContent = line; });
    if (s.message && s.message !== lastMessage) {
      const li = document.createElement("li");
      li.textContent = s.message;
      messages.append(li);
      while (messages.children.length > 5) messages.firstElementChild.remove();
    }
    lastMessage = s.message;

    if (s.controls.length === 0) {
      fill(controls, [WORDS.nothing[lang]], (li, line) => { li.textContent = line; });
    } else {
      fill(controls, s.controls, (li, control) => {
        const button = document.createElement("button");
        button.type = "button";
        button.textContent = control.name;
        button.dataset.object = control.object;
        button.addEventListener("click", () => tap(control.x, control.y));
        li.append(button);
      });
    }
    fill(items, s.inventory, (li, line) => { li.textContent = line; });

    // A screen reader keeps its place: on the same control if it is still
    // there, else on the scene's name.
    if (focused !== undefined) {
      const again = [...controls.querySelectorAll("button")].find((b) => b.dataset.object === focused);
      (again || title).focus();
    }
  }

  window.escapeMirror = { show };
})();
