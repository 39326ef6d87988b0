"""The network: responses, scikit-rf networks and the exports, against the
files of pinet-design."""

import csv
import io
import os
import sys

import numpy
import pytest

import pinet
from conftest import CORNERS, designer_arguments



@pytest.fixture
def skrf():
    """scikit-rf; missing, the test is skipped, except in CI (CI set)."""
    try:
        import skrf
    except ImportError:
        if os.environ.get("CI"):
            raise
        pytest.skip("scikit-rf is not installed (Debian package python3-scikit-rf)")
    return skrf


@pytest.mark.parametrize("inputs", CORNERS)
def test_exports_are_the_files_of_pinet_design(inputs, designer, tmp_path):
    result = pinet.design(**inputs)
    sweep = pinet.Sweep(0.5 * inputs["F"], 2.5 * inputs["F"], 401)
    designer(*designer_arguments(inputs), "--spice", "n.cir", "--touchstone", "t.s2p",
             "--sweep-csv", "s.csv", "--z0", "75",
             "--sweep", f"{sweep.start / 1e6!r}:{sweep.stop / 1e6!r}:401", cwd=tmp_path)
    assert pinet.spice_netlist(result, sweep) == (tmp_path / "n.cir").read_text()
    assert pinet.touchstone(result, sweep, 75) == (tmp_path / "t.s2p").read_text()

    rows = list(csv.DictReader(io.StringIO((tmp_path / "s.csv").read_text())))
    r = pinet.response(result, sweep.frequencies())
    for column in ("S11", "level_U_dB", "level_I_dB"):
        assert r[column].tolist() == [float(row[column]) for row in rows], column
    assert numpy.abs(r["Zin"]) == pytest.approx([float(row["Zin_abs_ohm"]) for row in rows],
                                                rel=1e-15)


def test_the_default_touchstone_is_pinet_design_s(designer, tmp_path):
    inputs = CORNERS[0]
    designer(*designer_arguments(inputs), "--touchstone", "t.s2p", cwd=tmp_path)
    assert pinet.touchstone(pinet.design(**inputs)) == (tmp_path / "t.s2p").read_text()


@pytest.mark.parametrize("inputs", CORNERS)
def test_to_network_holds_the_touchstone_s_parameters(inputs, skrf, tmp_path):
    result = pinet.design(**inputs)
    sweep = pinet.default_sweep(inputs["F"])
    net = pinet.to_network(result, sweep.frequencies())
    assert isinstance(net, skrf.Network)
    path = tmp_path / "design.s2p"
    path.write_text(pinet.touchstone(result, sweep, 50))
    read = skrf.Network(str(path))
    assert net.f.tolist() == read.f.tolist()
    assert net.s.tolist() == read.s.tolist()  # shortest texts: the same bits
    assert (net.z0 == 50).all()
    # Renormalised to the resistances it was designed between, S11 at F is
    # the design's own.
    net.renormalize(numpy.array([inputs["Rin"], inputs["Rload"]]))
    at_f = pinet.to_network(result, [inputs["F"]], z0=50)
    at_f.renormalize(numpy.array([inputs["Rin"], inputs["Rload"]]))
    # (The design's own S11 and S22 come from single precision.)
    assert abs(at_f.s[0, 0, 0]) == pytest.approx(result.match.S11, abs=1e-6)
    assert abs(at_f.s[0, 1, 1]) == pytest.approx(result.match.S22, abs=1e-6)


def test_response_at_f_is_the_design(typical):
    r = pinet.response(typical, typical.inputs.F)
    assert r["S11"][0] == pytest.approx(typical.match.S11, abs=1e-12)
    assert r["level_U_dB"][0] == pytest.approx(0, abs=1e-9)


@pytest.mark.parametrize("call", [
    lambda r: pinet.response(r, [7e6, 0]),
    lambda r: pinet.response(r, [[7e6]]),
    lambda r: pinet.to_network(r, [numpy.nan]),
    lambda r: pinet.to_network(r, [7e6], z0=0),
    lambda r: pinet.touchstone(r, pinet.Sweep(7e6, 1e6, 11)),
    lambda r: pinet.spice_netlist(r, pinet.Sweep(1e6, 7e6, 1)),
])
def test_bad_frequencies_raise_value_error(typical, call):
    with pytest.raises(ValueError):
        call(typical)


def test_to_network_without_scikit_rf(typical, monkeypatch):
    monkeypatch.setitem(sys.modules, "skrf", None)
    with pytest.raises(ImportError, match="scikit-rf"):
        pinet.to_network(typical, [7e6])
