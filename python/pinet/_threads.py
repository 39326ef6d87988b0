"""The threads of a run: as many as the command line takes at most."""

from __future__ import annotations

import operator
from typing import Optional

from . import _pinet


def threads_of(threads: Optional[int]) -> int:
    """One per core (at most the bound) when None; else a whole number from 1
    to the bound of pinet-design --threads (256), or ValueError."""
    if threads is None:
        return min(_pinet.default_thread_count(), _pinet.max_threads)
    threads = operator.index(threads)
    if not 1 <= threads <= _pinet.max_threads:
        raise ValueError(f"threads must be from 1 to {_pinet.max_threads}, not {threads}")
    return threads
