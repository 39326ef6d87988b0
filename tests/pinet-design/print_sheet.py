"""The build sheet as its user prints it: headless Chromium prints the sheet
that pinet-design writes, and the PDF must fit its pages and hold the
design's values, read from the JSON of the same run.

usage: print_sheet.py PINET_DESIGN WORK_FOLDER
Exits 77 (skipped) where Chromium or poppler-utils is missing, except in CI.
"""

import json
import os
import shutil
import subprocess
import sys

TYPICAL = ("--freq 7.1 --rin 2000 --rload 50 --qn1 12 --qn2 3 --q01 200 --q02 200 --pin 100 "
           "--standard E24 --pick pair --mismatch 2 --coil air").split()
BANDS = ("--freq 1.85,3.6,7.1,10.1,14.2,18.1,21.2,24.9,28.5 --rin 2000 --rload 50 --q01 200 "
         "--q02 200 --pin 100 --optimise --min-kf2 40 --standard E24 --pick pair --mismatch 2 "
         "--coil air").split()


def g(x, digits=6):
    return "%.*g" % (digits, x)


def printed(program, folder, name, words):
    """The design's JSON, and the text and page count of its printed sheet."""
    html = os.path.join(folder, name + ".html")
    pdf = os.path.join(folder, name + ".pdf")
    run = subprocess.run([program, *words, "--format", "json", "--sheet", html],
                         capture_output=True, text=True, check=True)
    subprocess.run(["chromium", "--headless", "--no-sandbox", "--disable-gpu",
                    "--no-pdf-header-footer", "--print-to-pdf=" + pdf, "file://" + html],
                   capture_output=True, check=True, timeout=120)
    info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True, check=True).stdout
    pages = int(next(l.split()[1] for l in info.splitlines() if l.startswith("Pages:")))
    text = subprocess.run(["pdftotext", pdf, "-"], capture_output=True, text=True,
                          check=True).stdout
    outside = overflowing(pdf)
    if outside:
        raise SystemExit("%s: printed beyond the margin: %s" % (name, " ".join(outside[:10])))
    return json.loads(run.stdout), " ".join(text.split()), pages


def overflowing(pdf):
    """The words printed beyond the sheet's margins, 12 mm at the left and
    the right of the page (a word cut by its drawing's edge starts there)."""
    bbox = subprocess.run(["pdftotext", "-bbox", pdf, "-"], capture_output=True, text=True,
                          check=True).stdout
    words, width = [], 0
    for line in bbox.splitlines():
        line = line.strip()
        if line.startswith("<page "):
            width = float(line.split('width="')[1].split('"')[0])
        elif line.startswith("<word "):
            x_min = float(line.split('xMin="')[1].split('"')[0])
            x_max = float(line.split('xMax="')[1].split('"')[0])
            margin = 11.8 / 25.4 * 72
            if x_min < margin or x_max > width - margin:
                words.append(line.split(">")[1].split("<")[0])
    return words


def rating(d, element, what):
    r = d["ratings"]
    return max(r["source_Rin"][element][what], r["source_10Rin"][element][what])


def check(failures, text, value, why):
    if value not in text:
        failures.append("%s: %r not in the printed sheet" % (why, value))


def main():
    program, folder = sys.argv[1], sys.argv[2]
    missing = [tool for tool in ("chromium", "pdfinfo", "pdftotext") if not shutil.which(tool)]
    if missing:
        print("missing:", ", ".join(missing))
        return 1 if os.environ.get("CI") else 77
    os.makedirs(folder, exist_ok=True)
    failures = []

    designs, text, pages = printed(program, folder, "typical", TYPICAL)
    d = designs[0]
    if pages > 2:
        failures.append("the typical sheet takes %d pages" % pages)
    b = d["as_built"]
    for key in ("C1", "C2"):
        check(failures, text, g(b[key + "_pF"]) + " pF", key + " as built")
        if len(b["parts"][key]) > 1:
            check(failures, text, "(" + " + ".join(g(p) for p in b["parts"][key]) + " pF)",
                  key + " parts")
        check(failures, text, g(d["retune"][key + "_pF"]) + " pF", key + " retuned")
    for key in ("L1", "L2"):
        check(failures, text, g(b[key + "_uH"]) + " µH", key)
        check(failures, text, g(d["coils"][key]["turns"]), key + " turns")
        check(failures, text, g(d["coils"][key]["wire_mm"]), key + " wire")
    for element in ("C1", "L1", "C2", "L2"):
        check(failures, text, g(rating(d, element, "peak_V"), 4), element + " peak V to buy")
        check(failures, text, g(rating(d, element, "current_A"), 3), element + " current to buy")
    for key in ("S11", "efficiency_pct", "KF_U_dB", "KF_I_dB", "KF3_U_dB", "KF3_I_dB"):
        check(failures, text, g(b[key]), "as built " + key)
    check(failures, text, g(d["bandwidth_exact"]["U"]["width_kHz"]), "the U band")
    check(failures, text, "pinet-design " + " ".join(TYPICAL), "the command line")

    # Nine bands: the tuning chart takes a page of its own.
    designs, text, pages = printed(program, folder, "bands", BANDS)
    if pages > 3:
        failures.append("the sheet of nine bands takes %d pages" % pages)
    for d in designs:
        F = g(d["inputs"]["F_MHz"])
        for key in ("C1_pF", "C2_pF"):
            check(failures, text, g(d["as_built"][key]), F + " MHz " + key)
        check(failures, text, g(d["as_built"]["L1_uH"]), F + " MHz L1")
        check(failures, text, g(d["coils"]["L1"]["turns"]), F + " MHz L1 turns")
    check(failures, text, g(designs[0]["optimum"]["Qn1"]), "the optimum's Qn1")

    for f in failures:
        print(f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
