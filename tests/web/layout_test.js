// The page on a phone, 420 px wide: the inputs above the results, nothing
// wider than the screen, and each table whole on its lines, scrolling
// sideways in its own box where it is wider than the screen.
"use strict";

const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const path = require("node:path");
const web = require("./browser.js");

const phone = { width: 420, height: 900 };

let browser;
let page;
before(async () => {
  browser = await web.launch();
  page = await web.openPage(browser, phone);
});
after(async () => {
  await browser.close();
});

// The page's width against the screen's, where the inputs and the results
// lie, and for every table shown: its box's edges, how wide it is against
// its box, and the cells whose text takes more than one line.
async function layout() {
  return page.evaluate(() => {
    const root = document.documentElement;
    const lines = (cell) => {
      const range = document.createRange();
      range.selectNodeContents(cell);
      const tops = [...range.getClientRects()].filter((r) => r.width > 0).map((r) => Math.round(r.top));
      return new Set(tops).size;
    };
    const tables = [...document.querySelectorAll("table")]
      .filter((table) => table.offsetParent !== null && !table.closest(".uplot"))
      .map((table) => {
        const box = table.parentElement;
        const r = box.getBoundingClientRect();
        return {
          where: table.closest(".group, figure").querySelector("h3, figcaption").textContent,
          tuning: table.closest(".tuning") !== null,
          scrolls: box.classList.contains("scroll"),
          left: r.left,
          right: r.right,
          wider: table.scrollWidth > box.clientWidth,
          wrapped: [...table.querySelectorAll("th, td")].filter((c) => lines(c) > 1).map((c) => c.textContent),
        };
      });
    const top = (id) => document.getElementById(id).getBoundingClientRect();
    return {
      screen: root.clientWidth,
      page: root.scrollWidth,
      inputsEnd: top("inputs").bottom,
      resultsStart: top("results").top,
      tables,
    };
  });
}

function assertFits(shown) {
  assert.ok(shown.page <= shown.screen, `the page is ${shown.page} px wide on a screen of ${shown.screen} px`);
  for (const t of shown.tables) {
    assert.ok(t.scrolls, `the table in ${t.where} has a box of its own`);
    assert.ok(t.left >= 0 && t.right <= shown.screen, `the box of ${t.where} lies on the screen (${t.left}..${t.right})`);
    assert.deepEqual(t.wrapped, [], `no cell of ${t.where} takes two lines`);
  }
}

test("one design at 420 px: inputs above the results, wide tables scroll in their boxes", async () => {
  const shown = await layout();
  assert.ok(shown.inputsEnd <= shown.resultsStart, "the inputs come before the results");
  assertFits(shown);
  // The elements with their figures are wider than a phone: their box
  // scrolls, and scrolled, it shows the last column.
  assert.ok(shown.tables[0].wider, "the elements' table is wider than its box on a phone");
  const scrolled = await page.$eval("#figures .scroll", (box) => {
    box.scrollLeft = box.scrollWidth;
    const last = box.querySelector("tbody tr td:last-child").getBoundingClientRect();
    const r = box.getBoundingClientRect();
    return { by: box.scrollLeft, inside: last.right <= r.right + 1 && last.left >= r.left };
  });
  assert.ok(scrolled.by > 0 && scrolled.inside, "scrolled sideways, the last column is in view");
  await page.$eval("#figures .scroll", (box) => {
    box.scrollLeft = 0;
  });
  await page.screenshot({ path: path.join(web.outputDir(), "phone.png"), fullPage: true });
  assert.deepEqual(page.errors, []);
});

test("several bands at 420 px: the curves above the tuning chart, which scrolls in its box", async () => {
  await page.click("input[name=view][value=bands]");
  const shown = await layout();
  assertFits(shown);
  const chart = shown.tables.find((t) => t.tuning);
  assert.ok(chart && chart.wider, "the tuning chart is shown and wider than its box on a phone");
  const [plotEnd, chartStart] = await page.evaluate(() => [
    document.getElementById("plot-full").getBoundingClientRect().bottom,
    document.getElementById("tuning-chart").getBoundingClientRect().top,
  ]);
  assert.ok(plotEnd <= chartStart, "the curves come before the tuning chart");
  await page.screenshot({ path: path.join(web.outputDir(), "phone-bands.png"), fullPage: true });
  await page.click("input[name=view][value=one]");
  assert.deepEqual(page.errors, []);
});
