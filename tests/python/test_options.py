"""The option table as the module reads it: every keyword of the functions
is an option of the table, in SI units."""

import inspect

import pinet
from pinet import _pinet

# Arguments that are no option: the objects worked on, and a single coil's
# own L and current.
NOT_OPTIONS = {"design", "result", "network", "L", "current"}


def test_every_keyword_is_an_option_of_the_table():
    table = {o["python"]: o for o in _pinet.option_table() if o["python"]}
    functions = [pinet.design, pinet.optimise, pinet.as_built, pinet.retune, pinet.ratings,
                 pinet.coils]
    for function in functions:
        for name, parameter in inspect.signature(function).parameters.items():
            if name in NOT_OPTIONS:
                continue
            assert name in table, f"{function.__name__}({name}) is in no row of the table"
    # Typed units on the command line, SI in Python.
    assert table["former_diameter"]["cli"] == "--former-mm"
    assert table["former_diameter"]["typed_unit"] == "mm"
    assert table["former_diameter"]["divisor"] == 1000
    assert table["min_band"]["typed_unit"] == "kHz" and table["min_band"]["si_unit"] == "Hz"
    assert table["objective"]["codes"] == ["loss", "kf2", "band", "peak-v"]
    assert table["F"]["page"] == "freq"
