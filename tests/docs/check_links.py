"""Every relative link of the README and docs/ leads somewhere: the file it
names exists, and the heading its #anchor names is in that file.

Usage: check_links.py SOURCE_DIR
"""
import pathlib
import re
import sys

LINK = re.compile(r"\[[^\]]*\]\(([^)\s]+)\)")


def anchors(path):
    """The anchors of a Markdown file's headings, as GitHub makes them."""
    found, seen = set(), {}
    in_code = False
    for line in path.read_text(encoding="utf-8").splitlines():
        if line.startswith("```"):
            in_code = not in_code
        if in_code or not line.startswith("#"):
            continue
        text = line.lstrip("#").strip().lower()
        slug = re.sub(r"[^\w\- ]", "", text).replace(" ", "-")
        n = seen.get(slug, 0)
        seen[slug] = n + 1
        found.add(slug if n == 0 else f"{slug}-{n}")
    return found


def main():
    source = pathlib.Path(sys.argv[1])
    faults = []
    for page in [source / "README.md"] + sorted((source / "docs").glob("*.md")):
        text = re.sub(r"```.*?```", "", page.read_text(encoding="utf-8"), flags=re.S)
        for target in LINK.findall(text):
            if re.match(r"[a-z]+:", target):
                continue
            file, _, anchor = target.partition("#")
            linked = (page.parent / file) if file else page
            where = page.relative_to(source)
            if not linked.exists():
                faults.append(f"{where}: no file {file}")
            elif anchor and linked.suffix == ".md" and anchor not in anchors(linked):
                faults.append(f"{where}: no heading #{anchor} in {linked.relative_to(source)}")
    if faults:
        sys.exit("\n".join(faults))


if __name__ == "__main__":
    main()
