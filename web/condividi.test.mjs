import assert from "node:assert/strict";
import { test } from "node:test";

import { Incorporato } from "./condividi.js";

test("the snippet to embed quotes the address as an attribute", () => {
  assert.equal(
    Incorporato('file:///p/c.html#seme=5&tasti=a"b'),
    '<iframe src="file:///p/c.html#seme=5&amp;tasti=a&quot;b" title="CIELOVIA" width="1200"' +
      ' height="800" style="border: 0; max-width: 100%" allow="clipboard-write"></iframe>',
  );
});
