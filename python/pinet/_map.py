"""Many designs at once, as NumPy arrays."""

from __future__ import annotations

from typing import Any, Optional

import numpy

from . import _pinet
from ._threads import threads_of as _threads

_INPUTS = ("F", "Rin", "Rload", "Qn1", "Qn2", "Q01", "Q02", "Pin")


def design_map(*, F: Any, Rin: Any, Rload: Any, Qn1: Any, Qn2: Any, Q01: Any, Q02: Any,
               Pin: Any, threads: Optional[int] = None) -> dict[str, numpy.ndarray]:
    """Designs every combination of the inputs, NumPy arrays or scalars that
    broadcast together (SI units, as design()), on the library's pool of
    threads (one per core unless `threads` is given, from 1 to 256) with the
    GIL released. Ctrl-C stops a long map within a chunk of designs
    (KeyboardInterrupt).

    Returns a dict of arrays of the broadcast shape, one per figure of
    pinet-design's JSON, by its CSV column ("C1_pF", "elements.C1.peak_V",
    ...; see figure_table()): numbers as float64 in their display units, NaN
    where the inputs lie outside the accepted box or the figure is null;
    "Qn1_raised" as bool; "warnings" as an object array of lists of codes;
    and "valid", True where the inputs were accepted.
    """
    values = {"F": F, "Rin": Rin, "Rload": Rload, "Qn1": Qn1, "Qn2": Qn2, "Q01": Q01,
              "Q02": Q02, "Pin": Pin}
    arrays = numpy.broadcast_arrays(*(numpy.asarray(values[k], dtype=numpy.float64)
                                      for k in _INPUTS))
    shape = arrays[0].shape
    flat = [numpy.ascontiguousarray(a).reshape(-1) for a in arrays]
    threads = _threads(threads)
    columns = _pinet.design_map(*flat, threads=threads)
    return {key: column.reshape(shape) for key, column in columns.items()}
