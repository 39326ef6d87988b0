"""The finished network as a scikit-rf Network."""

from __future__ import annotations

from typing import TYPE_CHECKING, Any

import numpy

from . import _pinet
from ._sweep import frequencies_of

if TYPE_CHECKING:
    import skrf

    from ._result import Result


def _import_skrf() -> Any:
    try:
        import skrf
    except ImportError as error:
        raise ImportError(
            "pinet.to_network needs scikit-rf: install the Debian package python3-scikit-rf "
            "(or `pip install scikit-rf`)") from error
    # scikit-rf before 0.16 converts with numpy.complex, which NumPy 1.24
    # removed: give it back only for such a scikit-rf.
    version = tuple(int(part) for part in skrf.__version__.split(".")[:2] if part.isdigit())
    if version < (0, 16) and not hasattr(numpy, "complex"):
        numpy.complex = complex
    return skrf


def to_network(result: "Result", f: Any, z0: float = 50.0) -> "skrf.Network":
    """The two-port (port 1 the input, port 2 the load) over the frequencies
    f (Hz) as a scikit-rf Network with both ports referred to z0 ohm: the
    S-parameters of pinet.touchstone(), at any frequencies. Renormalise it to
    Rin and Rload (``net.renormalize([Rin, Rload])``) to see it as the
    amplifier and the load do, or cascade it with a measured load.

    Raises ImportError when scikit-rf is not installed. With a scikit-rf
    older than 0.16 and a NumPy without the alias numpy.complex (Debian's
    0.15 with NumPy 1.24), it sets ``numpy.complex = complex`` first, which
    such a scikit-rf needs for its conversions.
    """
    skrf = _import_skrf()
    f = frequencies_of(f)
    s = _pinet.s_parameters(result._design, f, float(z0))
    frequency = skrf.Frequency.from_f(f, unit="hz")
    return skrf.Network(frequency=frequency, s=s, z0=float(z0),
                        name=f"pinet {result.inputs.F / 1e6:g} MHz")
