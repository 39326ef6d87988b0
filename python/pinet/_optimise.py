"""The loaded Qs that meet a set of limits: the library's optimiser."""

from __future__ import annotations

import dataclasses
from typing import Any, Optional, Sequence, Union

from . import _pinet
from ._threads import threads_of as _threads
from ._result import Result, result_of

QRange = Union[None, float, tuple[float, float]]


@dataclasses.dataclass(frozen=True)
class Constraint:
    """One limit at the optimum, on its worst band, in SI units (dB for the
    limits at 2F and 3F): ``slack`` is how far the figure lies inside the
    limit, negative where it breaks it."""

    name: str  # "min_kf2", "min_kf3", "min_band", "max_s11", "min_c1", ...
    limit: float
    value: float
    slack: float
    binding: bool
    F: float  # the worst band's frequency, Hz


@dataclasses.dataclass(frozen=True)
class Optimum:
    """What pinet.optimise() returns: the chosen pair, whether it meets every
    limit (when not, it is the closest pair), the objective's value on the
    worst band in SI units (``band``: a fraction of F), each limit, the
    designs of the pair on every band (its tuning chart), the notes, and the
    designs computed and the time taken."""

    feasible: bool
    Qn1: float
    Qn2: float
    objective: str
    drive: str
    value: float
    constraints: tuple[Constraint, ...]
    notes: tuple[str, ...]
    designs: tuple[Result, ...]
    evaluations: int
    seconds: float
    _block: dict = dataclasses.field(repr=False, compare=False)

    def to_dict(self) -> dict[str, Any]:
        """The ``optimum`` block exactly as ``pinet-design --optimise
        --format json`` gives it, in display units."""
        return self._block


def _range(q: QRange) -> Optional[tuple[float, float]]:
    if q is None:
        return None
    if isinstance(q, tuple):
        low, high = q
        return (float(low), float(high))
    return (float(q), float(q))


def optimise(*, F: Union[float, Sequence[float]], Rin: float, Rload: float, Q01: float,
             Q02: float, Pin: float, Qn1: QRange = None, Qn2: QRange = None,
             objective: str = "loss", min_kf2: Optional[float] = None,
             min_kf3: Optional[float] = None, min_band: Optional[float] = None,
             max_s11: Optional[float] = None, min_C1: Optional[float] = None,
             max_C2: Optional[float] = None, max_peak_V: Optional[float] = None,
             min_efficiency: Optional[float] = None, spurious: Optional[str] = None,
             drive: Optional[str] = None, pa_h2: Optional[float] = None,
             pa_h3: Optional[float] = None, threads: Optional[int] = None) -> Optimum:
    """The loaded Qs Qn1 and Qn2 that are best by ``objective`` ("loss", the
    default; "kf2"; "band"; "peak-v") within the limits given, by the same
    optimiser as ``pinet-design --optimise``, with the GIL released.

    SI units as design(): F in Hz, one band or a sequence of them (one pair
    for all); Qn1 and Qn2 None for the whole accepted range, a number to fix
    one, (low, high) for an interval; min_band in Hz, min_C1 and max_C2 in
    F, max_peak_V in V, min_efficiency in percent, min_kf2 and min_kf3 in dB.
    ``spurious`` ("us" or "itu") sets the limits at 2F and 3F from a
    published rule; ``pa_h2`` and ``pa_h3`` are the amplifier's own
    harmonics, dBc; ``drive`` is "Rin" (KF-U, the default), "10Rin" (KF-I)
    or "both" (the worse; the default with ``spurious``). Raises ValueError,
    naming what and why, for a problem outside what is accepted.
    """
    bands = [float(F)] if isinstance(F, (int, float)) else [float(f) for f in F]
    threads = _threads(threads)
    o = _pinet.optimise(bands=bands, Rin=Rin, Rload=Rload, Q01=Q01, Q02=Q02, Pin=Pin,
                        Qn1=_range(Qn1), Qn2=_range(Qn2), objective=objective, min_kf2=min_kf2,
                        min_kf3=min_kf3, min_band=min_band, max_s11=max_s11, min_C1=min_C1,
                        max_C2=max_C2, max_peak_V=max_peak_V, min_efficiency=min_efficiency,
                        spurious=spurious, drive=drive, pa_h2=pa_h2, pa_h3=pa_h3,
                        threads=threads)
    return Optimum(
        feasible=o["feasible"], Qn1=o["Qn1"], Qn2=o["Qn2"], objective=o["objective"],
        drive=o["drive"], value=o["value"],
        constraints=tuple(Constraint(**c) for c in o["constraints"]),
        notes=tuple(o["notes"]), designs=tuple(result_of(d) for d in o["designs"]),
        evaluations=o["evaluations"], seconds=o["seconds"], _block=o["block"])
