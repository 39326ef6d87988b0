"""The matcher of docs.examples: a quoted example must fail on any figure
that differs, on lines out of order or out of place, and pass through blanks
and left-out lines only."""
import pathlib
import sys

import pytest

sys.path.insert(0, str(pathlib.Path(__file__).parent))
import run_examples  # noqa: E402

OUTPUT = "Design #  1  2\nC1, pF\t91.2118  45.9\nL1, uH  8.00251  4.03\nend\n"


@pytest.mark.parametrize("expected, shown", [
    (["Design # 1 2", "C1, pF 91.2118 45.9", "L1, uH 8.00251 4.03", "end"], True),
    (["...", "C1, pF  91.2118  45.9", "..."], True),              # blanks and tabs alike
    (["...", "C1, pF 91.2119 45.9", "..."], False),               # one digit off
    (["C1, pF 91.2118 45.9", "..."], False),                      # not the first line
    (["...", "C1, pF 91.2118 45.9"], False),                      # not the last line
    (["...", "L1, uH 8.00251 4.03", "...", "C1, pF 91.2118 45.9", "..."], False),  # order
    (["...", "C1, pF 91.2118 45.9", "end"], False),               # a line left out unmarked
    (["...", "C1, pF 91.2118 45.9", "...", "end"], True),
])
def test_output_lines(expected, shown):
    assert (run_examples.match_output(expected, OUTPUT) is None) == shown


@pytest.mark.parametrize("quoted, value, shown", [
    ("0.000566...", 0.000566058, True),
    ("0.000566...", 0.000567, False),
    ("92.51477892246253", 92.51477892246253, True),
    ("92.51477892246253", 92.51477892246254, False),
    ("12.0", 12, True),
])
def test_quoted_numbers(quoted, value, shown):
    assert run_examples.agrees(quoted, value) == shown


def test_a_command_goes_on_while_a_quote_or_a_pipe_is_open():
    block = ["$ a --x 1 \\", "    --y 2 |", "  python3 -c 'import json", "print(1)'", "1",
             "$ b", "2"]
    assert run_examples.shell_steps(block) == [
        ("a --x 1 \\\n    --y 2 |\n  python3 -c 'import json\nprint(1)'", ["1"]), ("b", ["2"])]
