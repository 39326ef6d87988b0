// The released page as its user opens it: the file from disk in headless
// Chromium, the typical design typed into its fields. It must show C1 as
// 92.5148 pF, raise no script error and ask for no other file or address.
// Run by tools/try-release with NODE_PATH at the page tests' node_modules,
// PINET_PAGE the page, CHROMIUM the browser, PINET_TEST_OUTPUT a folder for
// its screenshot.
"use strict";

const path = require("node:path");
const web = require("../tests/web/browser.js");

async function main() {
  const browser = await web.launch();
  try {
    const page = await web.openPage(browser);
    await web.typeInputs(page, {
      freq: "7", rin: "2000", rload: "50", qn1: "12", qn2: "3", q01: "200", q02: "200", pin: "100",
    });
    const { shown } = await web.shownFigures(page);
    await page.screenshot({ path: path.join(web.outputDir(), "page.png"), fullPage: true });
    const faults = [];
    if (shown.C1_pF !== "92.5148") faults.push(`C1 shown as ${shown.C1_pF}, not 92.5148`);
    if (page.errors.length) faults.push(`script errors: ${page.errors.join("; ")}`);
    if (page.otherRequests.length) faults.push(`other requests: ${page.otherRequests.join(" ")}`);
    if (faults.length) throw new Error(faults.join("\n"));
    console.log(`C1 = ${shown.C1_pF} pF, L1 = ${shown.L1_uH} µH, C2 = ${shown.C2_pF} pF, L2 = ${shown.L2_uH} µH`);
  } finally {
    await browser.close();
  }
}

main().catch((e) => {
  console.error(e.message);
  process.exit(1);
});
