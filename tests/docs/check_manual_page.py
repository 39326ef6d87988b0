"""pinet-design's manual page: the one in docs/ is what the option table
makes today, it formats without a warning, and it describes every option
that the program's own --help lists.

  check_manual_page.py MANUAL_PAGE_PROGRAM SOURCE_DIR [PINET_DESIGN]
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile


def main():
    generator, source = sys.argv[1], sys.argv[2]
    program = sys.argv[3] if len(sys.argv) > 3 else None
    committed = os.path.join(source, "docs", "pinet-design.1")
    with tempfile.TemporaryDirectory() as work:
        made = os.path.join(work, "pinet-design.1")
        subprocess.run([generator, made], check=True)
        with open(made, "rb") as a, open(committed, "rb") as b:
            if a.read() != b.read():
                print("docs/pinet-design.1 differs from what the option table makes: "
                      "cmake --build --preset release --target manual-page")
                return 1
    if not shutil.which("groff"):
        print("groff is not installed: the page was not formatted")
        return 0 if not os.environ.get("CI") else 1
    formatted = subprocess.run(
        ["groff", "-man", "-Tutf8", "-ww", "-k", committed], capture_output=True, text=True)
    if formatted.returncode != 0 or formatted.stderr.strip():
        print("groff:", formatted.stderr)
        return 1
    # Bold and underline are overstruck in the formatted text.
    text = re.sub(".\b", "", formatted.stdout)
    failures = 0
    if program:
        shown = subprocess.run([program, "--help", "--lang", "en"], capture_output=True,
                               text=True, check=True).stdout
        options = sorted(set(re.findall(r"(?<![\w-])--[a-z0-9][a-z0-9-]*", shown)))
        for option in options:
            if option not in text:
                print("the manual page does not describe", option)
                failures += 1
        print("%d options of --help in the manual page" % (len(options) - failures))
    for heading in ("NAME", "SYNOPSIS", "OPTIONS", "EXIT STATUS", "EXAMPLES"):
        if not re.search(r"^" + heading + r"$", text, re.M):
            print("no section", heading)
            failures += 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
