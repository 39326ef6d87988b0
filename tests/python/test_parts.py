"""From figures to parts: the same blocks as pinet-design's, and the objects
around them."""

import json

import pytest

import pinet
from conftest import CORNERS, TYPICAL, designer_arguments


def test_the_blocks_are_those_of_pinet_design(designer):
    for inputs in CORNERS[:3]:
        # The band as pinet-design reads it: MHz times 1000000.
        low_MHz, high_MHz = inputs["F"] * 0.98e-6, inputs["F"] * 1.02e-6
        [expected] = json.loads(designer(*designer_arguments(inputs), "--standard", "E24",
                                         "--pick", "pair", "--retune-band",
                                         f"{low_MHz!r}:{high_MHz!r}",
                                         "--mismatch", "3", "--format", "json"))
        design = pinet.design(**inputs)
        built = pinet.as_built(design, series="E24", pick="pair")
        block = built.to_dict()
        block["warnings"] = expected["as_built"]["warnings"]
        assert block == expected["as_built"]
        t = pinet.retune(built, (low_MHz * 1e6, high_MHz * 1e6))
        assert t.to_dict() == expected["retune"]
        assert pinet.ratings(built, 3).to_dict() == expected["ratings"]


def test_the_objects_hold_si_values(typical):
    assert pinet.standard_values("E12") == [10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82]
    built = pinet.as_built(typical, series="E12", L2=3.3e-6)
    assert built.C1_parts == (100e-12,)
    assert built.network.elements.L2 == 3.3e-6
    assert built.network.power.Pout == pytest.approx(built.Pin - built.network.power.loss, rel=1e-6)
    # The as-built network is a design of its own for the exports.
    assert pinet.spice_netlist(built.network) != pinet.spice_netlist(typical)
    t = pinet.retune(pinet.as_built(typical, series="E12"))
    assert t.S11 < 1e-6 and t.trim is None
    r = pinet.ratings(typical, 2)
    value, phase = r.source_Rin["C1"]["peak_V"]
    assert value > typical.extras.peak_voltage.C1 and 0 <= phase < 360
    assert r.source_Rin["C1"]["reactive_VAr"][0] < 0


def test_the_retuning_takes_the_designs_branch_and_shows_the_other(typical, designer):
    # The case that used to retune to C2 = 79.5 pF and 5 dB of suppression.
    [expected] = json.loads(designer(*designer_arguments(TYPICAL), "--c1-pF", "40",
                                     "--format", "json"))
    t = pinet.retune(pinet.as_built(typical, C1=40e-12))
    assert t.to_dict() == expected["retune"]
    assert t.C2 == pytest.approx(322.174e-12, rel=1e-5) and t.KF_U > 40
    assert t.other["C2"] == pytest.approx(79.473e-12, rel=1e-5)
    assert t.other["KF_U"] == pytest.approx(4.9966, abs=1e-4)
    assert t.Qn1 == pytest.approx(12, rel=1e-4) and t.Qn2 == pytest.approx(3, rel=1e-4)
    assert pinet.retune(pinet.as_built(typical, L1=3e-6, L2=1e-6)).other is None


def test_no_retuning_is_none(typical):
    assert pinet.retune(pinet.as_built(typical, L1=1e-9, L2=1e-9)) is None


@pytest.mark.parametrize("call", [
    lambda d: pinet.as_built(d, series="E7"),
    lambda d: pinet.as_built(d, pick="best"),
    lambda d: pinet.as_built(d, C1=-1e-12),
    lambda d: pinet.ratings(d, 1.0),
    lambda d: pinet.ratings(d, 11),
    lambda d: pinet.retune(pinet.as_built(d, series="E6"), (7e6, 6e6)),
    lambda d: pinet.standard_values("E5"),
])
def test_bad_values_raise_value_error(typical, call):
    with pytest.raises(ValueError):
        call(typical)
