"""The coils' estimated resistance and inductance against a finite-element
model of the winding (rings.py), after the model itself is checked against
what is known exactly.

Run by CTest with Debian's python3 and pytest:
  python3 -m pytest test_field_solver.py --estimate PATH_TO_coil_estimate
The comparison with the estimate is the long part (minutes); the checks of
the model take seconds.
"""

import json
import math
import subprocess

import pytest
from scipy import special

import rings

MU0 = rings.MU0


def straight_wire_internal(a, f):
    """The internal impedance of a straight round wire of radius a over its
    DC resistance, exactly, by Kelvin's functions (Ramo, Whinnery and Van
    Duzer, Fields and Waves, 5.7): (R_ac + j X_internal) / R_dc."""
    x = math.sqrt(2) * a / rings.skin_depth(f)
    ber, bei = special.ber(x), special.bei(x)
    berp, beip = special.berp(x), special.beip(x)
    return x / 2 * complex(ber * beip - bei * berp, ber * berp + bei * beip) / (berp ** 2 + beip ** 2)


def filament_mutual(R, z):
    """Maxwell's mutual inductance of two coaxial circles of radius R a
    distance z apart, by complete elliptic integrals (parameter m = k^2)."""
    m = 4 * R * R / (4 * R * R + z * z)
    k = math.sqrt(m)
    return MU0 * R * ((2 / k - k) * special.ellipk(m) - 2 / k * special.ellipe(m))


# A ring of 1000 wire radii: its curvature changes the straight wire's
# impedance by less than 1e-4.
@pytest.mark.parametrize("radius_in_depths", [0.1, 1, 3, 10, 30])
def test_a_ring_has_the_straight_wires_impedance(radius_in_depths):
    a, R = 0.2e-3, 0.2
    f = rings.RHO_COPPER / (math.pi * MU0 * (a / radius_in_depths) ** 2)
    model = rings.solve_rings(R, a, [0.0], f)
    internal = rings.RHO_COPPER * 2 * math.pi * R / (math.pi * a * a) * straight_wire_internal(a, f)
    assert model["R"] == pytest.approx(internal.real, rel=3e-4)
    # The ring's external inductance with the current on its surface,
    # mu0 R (ln(8R/a) - 2), and the wire's internal inductance.
    external = MU0 * R * (math.log(8 * R / a) - 2)
    assert model["L"] == pytest.approx(external + internal.imag / (2 * math.pi * f), rel=2e-4)
    # The voltages and the loss integral are two readings of one solution.
    assert model["R_from_loss"] == pytest.approx(model["R"], rel=1e-6)


def test_dc_inductance_is_the_sum_of_self_and_mutual_inductances():
    R, a, pitch, N = 12.5e-3, 0.5e-3, 1.5e-3, 8
    model = rings.solve_rings(R, a, [k * pitch for k in range(N)], 10.0)
    # A ring of round wire with the current uniform: mu0 R (ln(8R/a) - 7/4);
    # the mutual inductances are the filaments' to O((a/z)^2).
    self_ = MU0 * R * (math.log(8 * R / a) - 1.75)
    mutual = sum(filament_mutual(R, (j - i) * pitch) for i in range(N) for j in range(i + 1, N))
    assert model["L"] == pytest.approx(N * self_ + 2 * mutual, rel=1e-3)
    assert model["R"] == pytest.approx(N * rings.RHO_COPPER * 2 * math.pi * R / (math.pi * a * a),
                                       rel=3e-4)


# Coils across wire thickness in skin depths, pitch and length/diameter, as
# tank coils are wound: (name, mean diameter, wire, pitch, turns, F).
COILS = [
    ("thin wire", 20e-3, 0.3e-3, 0.6e-3, 20, 1.0e6),
    ("close-wound", 25e-3, 1.0e-3, 1.1e-3, 15, 3.5e6),
    ("close-wound, 10 m", 25e-3, 1.0e-3, 1.1e-3, 15, 28e6),
    ("pitch 1.5 d", 40e-3, 1.5e-3, 2.25e-3, 12, 7e6),
    ("pitch 2 d", 50e-3, 2.0e-3, 4.0e-3, 10, 7e6),
    ("pitch 3 d", 40e-3, 1.5e-3, 4.5e-3, 9, 14e6),
    ("long", 30e-3, 1.5e-3, 3.0e-3, 20, 7e6),
    ("short", 60e-3, 2.0e-3, 4.0e-3, 6, 3.5e6),
    ("6 mm tube, 160 m", 60e-3, 6.0e-3, 12e-3, 6, 1.8e6),
]

# The accuracy the docs state for the estimate against this model: the
# estimated R_ac lies 0 to +25 % above it and L 0 to +6 % above it, so that
# the estimated Q is at most 20 % below it and never above it by more than 1 %.
R_RANGE = (1.00, 1.25)
L_RANGE = (0.99, 1.06)


@pytest.mark.long
@pytest.mark.parametrize("coil", COILS, ids=[c[0] for c in COILS])
def test_estimate_against_the_field_solver(coil, estimate, record):
    name, D, d, pitch, N, f = coil
    model = rings.solve_rings(D / 2, d / 2, [k * pitch for k in range(N)], f, layer=0.5)
    out = subprocess.check_output([estimate, repr(D), repr(d), repr(pitch), repr(N), repr(f)])
    est = json.loads(out)
    # The estimate's wire follows the helix; the rings' is N pi D long.
    helical = math.hypot(math.pi * D, pitch) / (math.pi * D)
    r_ratio = est["R_ac"] / helical / model["R"]
    l_ratio = est["L"] / model["L"]
    record(name, d / 2 / rings.skin_depth(f), pitch / d, N * pitch / D, model, est, r_ratio, l_ratio)
    assert R_RANGE[0] <= r_ratio <= R_RANGE[1]
    assert L_RANGE[0] <= l_ratio <= L_RANGE[1]
