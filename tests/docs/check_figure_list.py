"""docs/figures.md against the list the figure tables make, and every place
the list names against the sources.

Usage: check_figure_list.py FIGURE_LIST_PROGRAM SOURCE_DIR

Fails when the file in the repository differs from what the program writes
(the build target figures-doc writes it anew), when the program refuses an
entry that does not say where its figure is computed, or when a place names a
file that is not there or a function that file does not define.
"""
import difflib
import pathlib
import re
import subprocess
import sys


def places(listing):
    """(key, file, function) for every function the list names."""
    for line in listing.splitlines():
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if len(cells) != 5 or not cells[0].startswith("`"):
            continue
        key = cells[0].strip("`")
        for part in cells[4].split("; "):
            functions, _, file = part.rpartition(" in ")
            for function in functions.split(", "):
                yield key, file.strip("`"), function.strip("`")


def main():
    program, source = sys.argv[1], pathlib.Path(sys.argv[2])
    made = subprocess.run([program], capture_output=True, text=True)
    if made.returncode != 0:
        sys.exit("the figure list was refused:\n" + made.stderr)
    kept = (source / "docs" / "figures.md").read_text(encoding="utf-8")
    faults = []
    if kept != made.stdout:
        diff = difflib.unified_diff(kept.splitlines(), made.stdout.splitlines(),
                                    "docs/figures.md", "the figure tables", lineterm="")
        faults.append("docs/figures.md is not what the figure tables make; build the "
                      "target figures-doc:\n" + "\n".join(list(diff)[:40]))
    count = 0
    for key, file, function in places(made.stdout):
        count += 1
        path = source / file
        if not path.is_file():
            faults.append(f"{key}: no file {file}")
        elif not re.search(r"\b" + re.escape(function) + r"\s*\(", path.read_text("utf-8")):
            faults.append(f"{key}: {file} has no function {function}")
    if count == 0:
        faults.append("the list names no place at all")
    if faults:
        sys.exit("\n".join(faults))


if __name__ == "__main__":
    main()
