// The page's build sheet: the file pinet-design writes with the command line
// the sheet itself gives, for the design and the Parts section's choice, in
// the page's language.
"use strict";

const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { execFileSync } = require("node:child_process");
const web = require("./browser.js");

const typical = { freq: "7.1", rin: "2000", rload: "50", qn1: "12", qn2: "3", q01: "200", q02: "200", pin: "100" };

// The sheet's own command line, unescaped, as words (the page quotes none).
function commandLine(sheet) {
  const code = sheet.match(/<code>([^<]*)<\/code>/);
  assert.ok(code, "the sheet gives its command line");
  const text = code[1].replace(/&#39;/g, "'").replace(/&quot;/g, '"').replace(/&lt;/g, "<").replace(/&gt;/g, ">").replace(/&amp;/g, "&");
  return text.split(" ");
}

// pinet-design's sheet of those words, made where the file's name points.
function designerSheet(words) {
  assert.equal(words[0], "pinet-design");
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "pinet-sheet-"));
  try {
    execFileSync(web.required("PINET_DESIGN"), words.slice(1), { cwd: dir });
    return fs.readFileSync(path.join(dir, words[words.indexOf("--sheet") + 1]), "utf8");
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

let page;
web.openForTests(before, after, (opened) => {
  page = opened;
});

async function choose({ series = "", pick = "nearest", band = "", swr = "", c1 = "" }) {
  await page.select("select[name=series]", series);
  await page.select("select[name=pick]", pick);
  await web.typeInputs(page, { retune_band: band, swr, c1_pF: c1 });
}

test("the button saves pinet-design's sheet of the command line it holds", async (t) => {
  const cases = [
    { name: "the design alone", lang: "en", parts: {} },
    { name: "E24 pairs rated for SWR 2", lang: "en", parts: { series: "E24", pick: "pair", swr: "2" } },
    { name: "C1 by hand, a retuning band, in Russian", lang: "ru", parts: { c1: "100", band: "6.9:7.3" } },
  ];
  await web.typeInputs(page, typical);
  for (const c of cases) {
    await t.test(c.name, async (t2) => {
      await page.click(`[data-lang=${c.lang}]`);
      await choose(c.parts);
      assert.equal(await page.$eval("[data-export=sheet]", (b) => b.disabled), false);
      const inputs = { F: 7.1e6, Rin: 2000, Rload: 50, Qn1: 12, Qn2: 3, Q01: 200, Q02: 200, Pin: 100 };
      const sheet = await page.evaluate((i) => window.pinetPage.exportText("sheet", i), inputs);
      const words = commandLine(sheet);
      assert.equal(words[words.indexOf("--lang") + 1], c.lang);
      assert.equal(words[words.indexOf("--sheet") + 1], "pinet-7.1MHz-sheet.html");
      // A rounded number may differ in its last digit only, where the page's
      // C library computes hypot and log10 its own way.
      const compared = web.compareNumbers(sheet, designerSheet(words), (x, y) => Math.abs(x - y) <= 1e-5 * Math.max(Math.abs(x), Math.abs(y)));
      t2.diagnostic(`${words.join(" ")}: ${compared.differ} of ${compared.numbers} numbers differ in their last digit`);
    });
  }
  await page.click("[data-lang=en]");
  await choose({});
});

test("no sheet for refused inputs or a wrong choice of parts", async () => {
  await web.typeInputs(page, { ...typical, freq: "61" });
  assert.equal(await page.$eval("[data-export=sheet]", (b) => b.disabled), true);
  await web.typeInputs(page, { freq: "7.1" });
  await choose({ series: "E12", swr: "11" });
  assert.equal(await page.$eval("[data-export=sheet]", (b) => b.disabled), true);
  await choose({});
  assert.equal(await page.$eval("[data-export=sheet]", (b) => b.disabled), false);
});
