"""Frequencies for the network functions."""

from __future__ import annotations

from typing import Any, NamedTuple

import numpy


class Sweep(NamedTuple):
    """A linear sweep of the exports: points frequencies from start to stop, Hz."""

    start: float
    stop: float
    points: int

    def frequencies(self) -> numpy.ndarray:
        """The sweep's frequencies exactly as the exports write them."""
        from . import _pinet

        return _pinet.sweep_frequencies(tuple(self))


def frequencies_of(f: Any) -> numpy.ndarray:
    """f as a one-dimensional float64 array of positive finite frequencies."""
    f = numpy.atleast_1d(numpy.asarray(f, dtype=numpy.float64))
    if f.ndim != 1:
        raise ValueError("the frequencies must be one-dimensional")
    if not numpy.all(numpy.isfinite(f) & (f > 0)):
        raise ValueError("the frequencies must be positive and finite")
    return numpy.ascontiguousarray(f)
