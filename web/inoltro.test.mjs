import assert from "node:assert/strict";
import { test } from "node:test";

import { Inoltro } from "./inoltro.js";

test("keys typed outside the terminal: what goes to the program", () => {
  const casi = [
    // key, at a pause, what is sent
    ["a", false, "a"],
    ["7", true, "7"],
    ["é", false, "é"],
    ["😀", false, "😀"], // one character of two UTF-16 units
    ["Enter", false, "\r"],
    ["Backspace", false, "\x7f"],
    ["Escape", false, null],
    ["Escape", true, "\x1b"],
    ["ArrowUp", false, null],
    ["ArrowUp", true, "\x1b[A"],
    ["Delete", true, "\x1b[3~"],
    ["F1", true, "\x1bOP"],
    ["Tab", true, null], // Tab moves the focus, even at a pause
    ["Shift", true, null],
    ["F6", true, null],
  ];
  for (const [tasto, pausa, atteso] of casi) {
    assert.equal(Inoltro(tasto, pausa), atteso, JSON.stringify({ tasto, pausa }));
  }
});
