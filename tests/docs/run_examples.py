"""Runs the examples of the README and docs/ that quote figures, and compares
what they quote with what the built programs give.

Usage: run_examples.py BUILD_DIR SOURCE_DIR [--no-python] [--count]
                       [--cxx COMPILER --cxx-flags FLAGS --library LIBRARY]

An example is marked by the line `<!-- tested -->` right before its fenced
block:

- a `sh` block holds commands, each after `$ ` (continued on the next lines
  while it ends in `\\` or `|` or a quote is open), and below each the lines
  it prints. A line `...` stands for any number of lines; the other lines
  must come as shown, in order, with runs of blanks and tabs counted as one
  blank. The commands of one block run in turn in one fresh folder, where
  `build/app` is the build's folder of the programs (and of `python/`) and
  `examples` the source's, as after a build with the app preset.
- a `python` block runs line by line; a line `EXPRESSION  # COMMENT` whose
  comment quotes numbers is evaluated and its value (or the values of a
  tuple, in order) compared with them: a number ending in `...` is the
  value's leading digits, any other the value itself.
- a `cpp` block is a whole program, built with the library (--cxx, its
  --cxx-flags and the --library to link) and run; the `text` block right
  after it is what it prints, compared as a command's lines are.

Every example found is run; the first fault of each is reported. A block
that needs a tool which is missing (ngspice, jq) is skipped, except in CI (the
variable CI set), where it fails; with --no-python (a build whose module is
tested elsewhere) the Python blocks are left out. --count prints the examples and figures
found, without running them.
"""
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

MARK = "<!-- tested -->"
# A quoted figure: a number standing alone, its leading digits marked by "...".
NUMBER = re.compile(r"(?<![\w.])-?\d+(?:\.\d+)?(?:e[-+]?\d+)?(?:\.\.\.)?(?![\w])")


def fenced_block(lines, start):
    """The info string, the lines and the end of the fenced block at start."""
    info = lines[start][3:].strip()
    end = start + 1
    while end < len(lines) and not lines[end].startswith("```"):
        end += 1
    return info, lines[start + 1:end], end


def marked_blocks(path):
    """(line number, info string, lines) of each marked block of a file; a
    cpp block's lines are the program and its output, as a pair."""
    lines = path.read_text(encoding="utf-8").splitlines()
    for i, line in enumerate(lines):
        if line.strip() != MARK:
            continue
        start = i + 1
        if start >= len(lines) or not lines[start].startswith("```"):
            raise SystemExit(f"{path}:{i + 1}: {MARK} is not followed by a fenced block")
        info, block, end = fenced_block(lines, start)
        if info == "cpp":
            after = end + 1
            while after < len(lines) and not lines[after].strip():
                after += 1
            if after >= len(lines) or lines[after].strip() != "```text":
                raise SystemExit(f"{path}:{start + 1}: a tested cpp block needs the text "
                                 "block of its output after it")
            block = (block, fenced_block(lines, after)[1])
        yield start + 1, info, block


def incomplete(command):
    stripped = command.rstrip()
    return stripped.endswith("\\") or stripped.endswith("|") or command.count("'") % 2 == 1


def shell_steps(lines):
    """(command, expected lines) for each `$ ` command of a block."""
    steps, i = [], 0
    while i < len(lines):
        if not lines[i].startswith("$ "):
            raise ValueError(f"a line before any command: {lines[i]!r}")
        command = lines[i][2:]
        i += 1
        while incomplete(command) and i < len(lines):
            command += "\n" + lines[i]
            i += 1
        expected = []
        while i < len(lines) and not lines[i].startswith("$ "):
            expected.append(lines[i])
            i += 1
        steps.append((command, expected))
    return steps


def normal(line):
    return " ".join(line.split())


def match_output(expected, output):
    """None where the output shows the expected lines, else what is missing."""
    got = [normal(line) for line in output.splitlines()]
    segments, current = [], []
    for line in expected:
        if line.strip() == "...":
            segments.append(current)
            current = []
        else:
            current.append(normal(line))
    segments.append(current)
    anchored_start = bool(segments[0])
    anchored_end = bool(segments[-1])
    at = 0
    for n, segment in enumerate(segments):
        if not segment:
            continue
        first = n == 0 and anchored_start
        last = n == len(segments) - 1 and anchored_end
        candidates = [at] if first else range(at, len(got) - len(segment) + 1)
        if last:
            candidates = [c for c in candidates if c + len(segment) == len(got)]
        found = next((c for c in candidates if got[c:c + len(segment)] == segment), None)
        if found is None:
            return segment
        at = found + len(segment)
    return None


def nearest_lines(wanted, output):
    """The output's lines that begin as the first missing line does."""
    head = " ".join(normal(wanted).split()[:2])
    return [line for line in output.splitlines() if normal(line).startswith(head)][:3]


def run_shell(steps, build, source, env, where):
    faults = []
    with tempfile.TemporaryDirectory() as folder:
        # The commands are written as typed in the source folder after a build
        # with the app preset; the folder they run in shows the same paths.
        (pathlib.Path(folder) / "build").mkdir()
        (pathlib.Path(folder) / "build" / "app").symlink_to(build, target_is_directory=True)
        (pathlib.Path(folder) / "examples").symlink_to(source.resolve() / "examples",
                                                       target_is_directory=True)
        for command, expected in steps:
            done = subprocess.run(["bash", "-o", "pipefail", "-c", command], cwd=folder,
                                  env=env, capture_output=True, text=True, timeout=300)
            if done.returncode != 0:
                faults.append(f"{where}: `{command}` ended with status {done.returncode}:\n"
                              f"{done.stderr[-2000:]}")
                break
            missing = match_output(expected, done.stdout)
            if missing is not None:
                near = nearest_lines(missing[0], done.stdout)
                faults.append(f"{where}: `{command}` does not print\n  " +
                              "\n  ".join(missing) + "\nbut\n  " +
                              ("\n  ".join(near) if near else done.stdout[:1500]))
                break
    return faults


def run_cpp(program, expected, cxx, where):
    with tempfile.TemporaryDirectory() as folder:
        source = pathlib.Path(folder) / "example.cc"
        source.write_text("\n".join(program) + "\n", encoding="utf-8")
        built = subprocess.run([cxx["compiler"], *cxx["flags"].split(), str(source),
                                cxx["library"], "-o", str(pathlib.Path(folder) / "example")],
                               capture_output=True, text=True, timeout=300)
        if built.returncode != 0:
            return [f"{where}: the program does not build:\n{built.stderr[-3000:]}"]
        done = subprocess.run([str(pathlib.Path(folder) / "example")], capture_output=True,
                              text=True, timeout=300)
    if done.returncode != 0:
        return [f"{where}: the program ended with status {done.returncode}:\n{done.stderr}"]
    missing = match_output(expected, done.stdout)
    if missing is not None:
        return [f"{where}: the program does not print\n  " + "\n  ".join(missing) +
                "\nbut\n  " + done.stdout[:1500]]
    return []


def quoted_numbers(comment):
    return NUMBER.findall(comment)


def agrees(quoted, value):
    if quoted.endswith("..."):
        return repr(float(value)).startswith(quoted[:-3])
    return float(value) == float(quoted)


def python_lines(lines):
    """Each logical line of a block (a line and its continuations)."""
    logical, current = [], ""
    for line in lines:
        current = line if not current else current + "\n" + line
        try:
            compile(current, "<docs>", "exec")
        except SyntaxError:
            continue
        logical.append(current)
        current = ""
    if current:
        logical.append(current)
    return logical


def run_python(lines, where):
    namespace = {}
    for line in python_lines(lines):
        code, _, comment = line.partition("  #")
        quoted = quoted_numbers(comment)
        try:
            expression = compile(code.strip(), "<docs>", "eval") if quoted else None
        except SyntaxError:
            expression = None
        try:
            if expression is None:
                exec(compile(line, "<docs>", "exec"), namespace)
                continue
            value = eval(expression, namespace)
        except Exception as error:  # the example's own failure is the finding
            return [f"{where}: `{line.strip()}` raised {error!r}"]
        values = list(value) if isinstance(value, tuple) else [value]
        if len(values) != len(quoted) or not all(map(agrees, quoted, values)):
            return [f"{where}: `{code.strip()}` gives {value!r}, the docs say {comment.strip()}"]
    return []


def figures_in(info, lines):
    if info == "cpp":
        return sum(len(NUMBER.findall(line)) for line in lines[1])
    if info == "python":
        return sum(len(quoted_numbers(line.partition("  #")[2])) for line in lines)
    return sum(len(NUMBER.findall(line)) for command, expected in shell_steps(lines)
               for line in expected)


def commands_in(info, lines):
    if info == "cpp":
        return 1
    if info == "python":
        return sum(1 for line in python_lines(lines) if quoted_numbers(line.partition("  #")[2]))
    return len(shell_steps(lines))


def option(name):
    return sys.argv[sys.argv.index(name) + 1] if name in sys.argv else None


def main():
    build, source = pathlib.Path(sys.argv[1]).resolve(), pathlib.Path(sys.argv[2])
    no_python = "--no-python" in sys.argv
    cxx = {"compiler": option("--cxx"), "flags": option("--cxx-flags") or "",
           "library": option("--library")}
    files = [source / "README.md"] + sorted((source / "docs").glob("*.md"))
    blocks = [(f, n, info, lines) for f in files for n, info, lines in marked_blocks(f)]
    commands = sum(commands_in(info, lines) for _, _, info, lines in blocks)
    figures = sum(figures_in(info, lines) for _, _, info, lines in blocks)
    print(f"{len(blocks)} tested examples: {commands} commands, {figures} quoted figures")
    if "--count" in sys.argv:
        return

    # The examples' python3 is this interpreter, whatever comes first on PATH.
    bin_folder = tempfile.mkdtemp()
    os.symlink(sys.executable, os.path.join(bin_folder, "python3"))
    env = dict(os.environ, PATH=bin_folder + os.pathsep + os.environ.get("PATH", ""),
               LANG="C", LC_ALL="C")
    env.pop("LC_MESSAGES", None)
    faults, skipped, left_out = [], [], []
    for path, n, info, lines in blocks:
        where = f"{path.relative_to(source)}:{n}"
        if info == "python":
            if no_python:
                left_out.append(f"{where}: the Python module is not tested in this build")
                continue
            faults += run_python(lines, where)
        elif info == "cpp":
            if not cxx["compiler"] or not cxx["library"]:
                skipped.append(f"{where}: no compiler and library given")
                continue
            faults += run_cpp(lines[0], lines[1], cxx, where)
        elif info == "sh":
            if no_python and any("build/app/python" in c for c, _ in shell_steps(lines)):
                left_out.append(f"{where}: the Python module is not tested in this build")
                continue
            needs = [tool for tool in ("ngspice", "jq")
                     if any(re.search(r"(^|\| *)" + tool + " ", c, re.M)
                            for c, _ in shell_steps(lines))]
            missing = [tool for tool in needs if shutil.which(tool) is None]
            if missing:
                skipped.append(f"{where}: {', '.join(missing)} is not installed")
                continue
            faults += run_shell(shell_steps(lines), build, source, env, where)
        else:
            faults.append(f"{where}: a tested block must be sh, python or cpp, not {info!r}")
    shutil.rmtree(bin_folder)
    for line in left_out:
        print("left out " + line)
    for line in skipped:
        print("skipped " + line)
    if faults:
        sys.exit("\n\n".join(faults))
    if skipped:
        sys.exit(1 if os.environ.get("CI") else 77)


if __name__ == "__main__":
    main()
