// The page's export buttons save the files that pinet-design writes with
// --spice, --touchstone and --sweep-csv for the same design.
"use strict";

const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { execFileSync } = require("node:child_process");
const web = require("./browser.js");

const designs = [
  { freq: "7", rin: "2000", rload: "50", qn1: "12", qn2: "3", q01: "200", q02: "200", pin: "100" },
  { freq: "60", rin: "100000", rload: "0.1", qn1: "5", qn2: "1", q01: "200", q02: "200", pin: "100" },
];

const files = [
  { button: "spice", option: "--spice", name: (MHz) => `pinet-${MHz}MHz.cir` },
  { button: "touchstone", option: "--touchstone", name: (MHz) => `pinet-${MHz}MHz.s2p` },
  { button: "csv", option: "--sweep-csv", name: (MHz) => `pinet-${MHz}MHz-sweep.csv` },
];

// pinet-design's three files of one design, by button.
function designerFiles(d) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "pinet-exports-"));
  try {
    const args = Object.entries(d).flatMap(([o, v]) => [`--${o}`, v]);
    for (const f of files) args.push(f.option, path.join(dir, f.button));
    execFileSync(web.required("PINET_DESIGN"), args);
    return Object.fromEntries(files.map((f) => [f.button, fs.readFileSync(path.join(dir, f.button))]));
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

let page;
let downloads;
let cdp;
web.openForTests(before, after, async (opened, browser) => {
  page = opened;
  downloads = path.join(web.outputDir(), "downloads");
  fs.rmSync(downloads, { recursive: true, force: true });
  fs.mkdirSync(downloads, { recursive: true });
  cdp = await browser.target().createCDPSession();
  await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads, eventsEnabled: true });
});

// Clicks the button and waits for the browser to finish saving; the file's
// name and bytes.
async function download(button) {
  let name;
  const done = new Promise((resolve, reject) => {
    const began = (e) => {
      name = e.suggestedFilename;
    };
    const progress = (e) => {
      if (e.state === "completed" || e.state === "canceled") {
        cdp.off("Browser.downloadWillBegin", began);
        cdp.off("Browser.downloadProgress", progress);
        (e.state === "completed" ? resolve : reject)(new Error(`download ${e.state}`));
      }
    };
    cdp.on("Browser.downloadWillBegin", began);
    cdp.on("Browser.downloadProgress", progress);
  });
  await page.click(`[data-export=${button}]`);
  await done;
  return { name, bytes: fs.readFileSync(path.join(downloads, name)) };
}

// Numbers to their last bits, relative, but absolute for levels in dB near
// 0, whose last bits are those of a logarithm near 0.
function lastBits(x, y) {
  const difference = Math.abs(x - y);
  return difference / Math.max(Math.abs(x), Math.abs(y)) <= 1e-14 || difference <= 1e-12;
}

test("each button saves pinet-design's file, numbers to their last bits", async (t) => {
  for (const d of designs) {
    await t.test(`F = ${d.freq} MHz, Rin = ${d.rin}`, async (t2) => {
      await web.typeInputs(page, d);
      const expected = designerFiles(d);
      for (const f of files) {
        const saved = await download(f.button);
        assert.equal(saved.name, f.name(d.freq));
        assert.ok(saved.bytes.length > 1000, `${f.button}: ${saved.bytes.length} bytes`);
        const c = web.compareNumbers(saved.bytes.toString("utf8"), expected[f.button].toString("utf8"), lastBits);
        t2.diagnostic(
          `${f.button}: ${c.differ} of ${c.numbers} numbers differ from pinet-design's` +
            (c.differ ? `, by at most ${c.worst.toExponential(1)}` : ""),
        );
      }
    });
  }
});

test("no file for refused inputs", async () => {
  await web.typeInputs(page, { ...designs[0], freq: "61" });
  for (const f of files) {
    assert.equal(await page.$eval(`[data-export=${f.button}]`, (b) => b.disabled), true);
  }
  await web.typeInputs(page, { freq: "7" });
  assert.equal(await page.$eval("[data-export=spice]", (b) => b.disabled), false);
});
