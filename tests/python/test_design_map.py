"""Maps of designs: the one-by-one figures bit for bit, broadcasting, the GIL."""

import math
import os
import signal
import sys
import threading
import time

import numpy
import pytest

import pinet
from conftest import CORNERS, TYPICAL, random_designs

INPUTS = ("F", "Rin", "Rload", "Qn1", "Qn2", "Q01", "Q02", "Pin")


def flat_figures(figures, prefix=""):
    """to_dict's figures by their dotted keys, as the map's columns."""
    flat = {}
    for key, value in figures.items():
        if isinstance(value, dict):
            flat.update(flat_figures(value, prefix + key + "."))
        else:
            flat[prefix + key] = value
    return flat


def same_bits(a, b):
    return numpy.float64(a).tobytes() == numpy.float64(b).tobytes()


def test_a_map_gives_the_figures_of_each_design_bit_for_bit():
    # The designs of the box, some outside it: NaN inputs, F too high.
    designs = CORNERS + random_designs(40, seed=2)
    designs += [{**TYPICAL, "Qn1": math.nan}, {**TYPICAL, "F": 61e6}]
    columns = pinet.design_map(**{k: numpy.array([d[k] for d in designs]) for k in INPUTS},
                               threads=2)
    keys = [f["key"] for f in pinet.figure_table()]
    assert list(columns) == keys + ["valid"]
    for i, inputs in enumerate(designs):
        if pinet.check_inputs(**inputs):
            assert not columns["valid"][i]
            assert all(numpy.isnan(columns[k][i]) for k in keys if columns[k].dtype == float)
            assert columns["warnings"][i] == []
            continue
        assert columns["valid"][i]
        figures = flat_figures(pinet.design(**inputs).to_dict())
        for key in keys:
            expected = figures.get(key, figures.get(key.rsplit(".", 1)[0]))  # an absent band
            got = columns[key][i]
            if key == "warnings":
                assert got == expected
            elif key == "Qn1_raised":
                assert got == expected and columns[key].dtype == bool
            elif expected is None:
                assert numpy.isnan(got), key
            else:
                assert same_bits(got, expected), (i, key, got, expected)


def test_inputs_broadcast_and_scalars_give_scalars():
    qn1 = numpy.linspace(8, 20, 4)[:, None]
    qn2 = numpy.array([1.5, 3, 4.5])
    columns = pinet.design_map(**{**TYPICAL, "Qn1": qn1, "Qn2": qn2})
    assert columns["C1_pF"].shape == (4, 3) and columns["warnings"].shape == (4, 3)
    assert columns["inputs.Qn1"][2, 1] == qn1[2, 0] and columns["inputs.Qn2"][2, 1] == 3
    assert columns["valid"].all()
    one = pinet.design_map(**TYPICAL)
    assert one["C1_pF"].shape == () and one["C1_pF"] == pinet.design(**TYPICAL).to_dict()["C1_pF"]
    empty = pinet.design_map(**{**TYPICAL, "F": numpy.array([])})
    assert empty["valid"].shape == (0,)


def test_one_thread_gives_the_same_bits():
    designs = random_designs(30, seed=3)
    inputs = {k: numpy.array([d[k] for d in designs]) for k in INPUTS}
    one, two = pinet.design_map(**inputs, threads=1), pinet.design_map(**inputs, threads=2)
    for key in one:
        if one[key].dtype == float:
            assert one[key].tobytes() == two[key].tobytes(), key
        else:
            assert (one[key] == two[key]).all(), key


@pytest.mark.parametrize("bad, error", [
    (dict(F=numpy.zeros(2), Rin=numpy.zeros(3)), ValueError),  # do not broadcast
    (dict(F="7e6x"), ValueError),
    (dict(threads=0), ValueError),
    (dict(threads=257), ValueError),  # the bound of pinet-design --threads
    (dict(threads=2**31), ValueError),  # was a MemoryError
    (dict(threads=-1), ValueError),
    (dict(threads=2.5), TypeError),
])
def test_bad_arguments(bad, error):
    with pytest.raises(error):
        pinet.design_map(**{**TYPICAL, **bad})


def test_another_thread_runs_while_a_map_runs():
    # With a switch interval far longer than the map, a thread that holds the
    # GIL is never made to hand it over: the counter moves during the map
    # only if the map itself releases it.
    count = [0]
    started = threading.Event()
    stop = threading.Event()

    def counter():
        started.set()
        while not stop.is_set():
            count[0] += 1
            time.sleep(0.001)  # hands the GIL back whenever the main thread asks for it

    interval = sys.getswitchinterval()
    sys.setswitchinterval(1000)
    thread = threading.Thread(target=counter)
    try:
        thread.start()
        started.wait()
        inputs = {**TYPICAL, "Qn1": numpy.linspace(6, 30, 3000)}
        before = count[0]
        pinet.design_map(**inputs)
        during = count[0] - before
        # The same kind of call that keeps the GIL: no count at all.
        before = count[0]
        sum(range(10000))
        held = count[0] - before
    finally:
        stop.set()
        thread.join()
        sys.setswitchinterval(interval)
    assert held == 0
    assert during > 0


def test_the_private_binding_reads_any_array_by_its_strides():
    # Reversed views, steps, another byte order and other types: the same
    # bits as the contiguous float64 copies (a reversed view read past its
    # buffer, a step read the wrong designs, before).
    designs = random_designs(12, seed=5)
    columns = [numpy.array([d[k] for d in designs] * 3) for k in INPUTS]
    views = {
        "reversed": lambda a: a[::-1],
        "every third": lambda a: a[::3],
        "big-endian": lambda a: a.astype(">f8"),
        "float32": lambda a: a.astype(numpy.float32),
        "a column of a 2-D array": lambda a: numpy.stack([a, a], axis=1)[:, 1],
    }
    for name, view in views.items():
        strided = [view(a) for a in columns]
        copied = [numpy.ascontiguousarray(v, dtype=numpy.float64) for v in strided]
        got = pinet._pinet.design_map(*strided, threads=2)
        want = pinet._pinet.design_map(*copied, threads=2)
        for key in want:
            if want[key].dtype == float:
                assert got[key].tobytes() == want[key].tobytes(), (name, key)
            else:
                assert (got[key] == want[key]).all(), (name, key)
    with pytest.raises(ValueError):
        pinet._pinet.design_map(*columns, threads=257)


def test_the_most_threads_for_two_designs_are_cheap():
    inputs = {**TYPICAL, "Qn1": numpy.array([10.0, 12.0])}
    assert pinet.design_map(**inputs, threads=256)["valid"].all()


@pytest.mark.skipif(not hasattr(signal, "SIGINT") or os.name != "posix",
                    reason="a real SIGINT to this process")
def test_ctrl_c_stops_a_long_map():
    # A million designs take about a minute on two threads; a SIGINT after
    # a fifth of a second ends the map with KeyboardInterrupt within a chunk.
    inputs = {**TYPICAL, "Qn1": numpy.linspace(6, 30, 10**6)}
    timer = threading.Timer(0.2, os.kill, (os.getpid(), signal.SIGINT))
    start = time.monotonic()
    timer.start()
    try:
        with pytest.raises(KeyboardInterrupt):
            pinet.design_map(**inputs, threads=2)
    finally:
        timer.cancel()
    assert time.monotonic() - start < 5
    # The pool is whole after it: a map runs as before.
    assert pinet.design_map(**TYPICAL, threads=2)["valid"]
