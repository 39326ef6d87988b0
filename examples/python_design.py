# %% [markdown]
# # pinet from Python
#
# One design, its |S11|, the network cascaded with a mismatched load, and
# the best loaded Qs on a map. Run it cell by cell in Jupyter or whole:
#
#     PYTHONPATH=build/release/python python3 examples/python_design.py

# %%
import numpy

import pinet

# The typical design: 7 MHz, 2000 ohm to 50 ohm, Qn1 12, Qn2 3, coils of Q 200, 100 W.
typical = dict(F=7e6, Rin=2000, Rload=50, Qn1=12, Qn2=3, Q01=200, Q02=200, Pin=100)
r = pinet.design(**typical)
print(f"C1 {r.elements.C1 * 1e12:.2f} pF, L1 {r.elements.L1 * 1e6:.3f} uH, "
      f"C2 {r.elements.C2 * 1e12:.2f} pF, L2 {r.elements.L2 * 1e6:.3f} uH")
print(f"efficiency {r.power.efficiency:.2f} %, KF-U {r.harmonics.KF_U:.1f} dB, "
      f"L1 current {r.stresses.L1.current:.3f} A, C1 peak {r.extras.peak_voltage.C1:.0f} V")

# %% [markdown]
# ## |S11| at the input, against Rin

# %%
f = numpy.linspace(5e6, 9e6, 801)
response = pinet.response(r, f)
try:
    import matplotlib

    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    plt.plot(f / 1e6, response["S11"])
    plt.xlabel("F, MHz")
    plt.ylabel("|S11|")
    plt.savefig("s11.png")
    print("|S11| plotted into s11.png")
except ImportError:
    k = numpy.argmin(response["S11"])
    print(f"(no matplotlib) smallest |S11| {response['S11'][k]:.2g} at {f[k] / 1e6:.3f} MHz")

# %% [markdown]
# ## The network into a load of SWR 2
#
# The two-port referred to 50 ohm at both ports, ended in a load whose
# reflection is 1/3 (SWR 2 on 50 ohm), and seen from the amplifier (Rin).

# %%
import skrf

net = pinet.to_network(r, f, z0=50)
load = skrf.Network(frequency=net.frequency, s=numpy.full((f.size, 1, 1), 1 / 3), z0=50)
seen = net ** load
seen.renormalize(typical["Rin"])
gamma = numpy.abs(seen.s[:, 0, 0])
k = numpy.argmin(numpy.abs(f - typical["F"]))
print(f"SWR 2 at the load gives SWR {(1 + gamma[k]) / (1 - gamma[k]):.2f} at the amplifier")

# %% [markdown]
# ## The best loaded Qs
#
# Qn1 from 6 to 30 across Qn2 from 1.5 to 5: the most efficient design whose
# second harmonic is at least 40 dB down.

# %%
qn1 = numpy.linspace(6, 30, 97)[:, None]
qn2 = numpy.linspace(1.5, 5, 71)
m = pinet.design_map(**{**typical, "Qn1": qn1, "Qn2": qn2})
score = numpy.where(m["valid"] & (m["KF_U_dB"] >= 40), m["efficiency_pct"], -numpy.inf)
i, j = numpy.unravel_index(numpy.argmax(score), score.shape)
print(f"best: Qn1 {m['inputs.Qn1'][i, j]:.2f}, Qn2 {m['inputs.Qn2'][i, j]:.3f}: "
      f"efficiency {m['efficiency_pct'][i, j]:.2f} %, KF-U {m['KF_U_dB'][i, j]:.1f} dB")
