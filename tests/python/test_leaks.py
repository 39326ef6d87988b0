"""Many maps and designs leave resident memory where the first round left it."""

import gc
import math
import os

import numpy

import pinet
from conftest import TYPICAL


def resident_bytes():
    with open("/proc/self/statm") as f:
        return int(f.read().split()[1]) * os.sysconf("SC_PAGE_SIZE")


def one_round(maps, singles):
    qn1 = numpy.linspace(4, 36, 1000)  # some outside the box: the error path too
    for _ in range(maps):
        columns = pinet.design_map(**{**TYPICAL, "Qn1": qn1})
        assert columns["valid"].any() and not columns["valid"].all()
    for i in range(singles):
        r = pinet.design(**{**TYPICAL, "Qn1": 6 + i % 25})
        r.to_dict()
        pinet.response(r, [6e6, 7e6])
        try:
            pinet.design(**{**TYPICAL, "Qn1": math.nan})
        except ValueError:
            pass
    gc.collect()


def test_maps_and_designs_do_not_grow_memory():
    one_round(maps=1, singles=100)
    first = resident_bytes()
    one_round(maps=100, singles=10000)
    grown = resident_bytes() - first
    assert grown < 5 * 1024 * 1024, f"resident memory grew by {grown} bytes"
