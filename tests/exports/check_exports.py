"""Checks the exports of a table of designs with the tools that read them.

    python3 check_exports.py ngspice|skrf WRITER
    python3 check_exports.py ngspice|skrf --missing

WRITER is the pinet_write_exports program: it writes the netlist, the
Touchstone file, the sweep CSV and the library's figures of one design into a
folder. `ngspice` runs the netlist and compares ngspice's solution with the
figures; `skrf` reads the Touchstone file with scikit-rf and compares its
S-parameters with them. A failure names the design and the figure. The check
exits 77 (skipped) when its tool is missing, unless the environment variable
CI is set: then a missing tool fails it. With --missing it only prints why
the check would be skipped, or nothing when its tool is there.
"""

import contextlib
import io
import math
import os
import shutil
import subprocess
import sys
import tempfile

# The designs (SI units) and what each must show: whether the synthesis
# raised its Qn1, and which bands the library finds around F (АЧХ-U within
# 1 dB of |V_load| at F, S11 below 0.1); a band not listed must be absent from
# ngspice's sweep as well.
DESIGNS = [
    dict(name="typical 7 MHz", bands=("U", "S11"),
         inputs=dict(F=7e6, Rin=2000, Rload=50, Qn1=12, Qn2=3, Q01=200, Q02=200, Pin=100)),
    dict(name="7 MHz tube", bands=("U", "S11"),
         inputs=dict(F=7e6, Rin=3000, Rload=50, Qn1=10, Qn2=2, Q01=250, Q02=250, Pin=1000)),
    dict(name="0.137 MHz", bands=("U", "S11"),
         inputs=dict(F=137e3, Rin=1200, Rload=50, Qn1=10, Qn2=2.5, Q01=150, Q02=120, Pin=50)),
    dict(name="60 MHz", bands=("U", "S11"),
         inputs=dict(F=60e6, Rin=800, Rload=50, Qn1=8, Qn2=1.5, Q01=300, Q02=300, Pin=200)),
    # Raised far enough that the network no longer matches: no S11 band.
    dict(name="Qn1 raised", bands=("U",), Qn1_raised=True,
         inputs=dict(F=60e6, Rin=100000, Rload=0.1, Qn1=5, Qn2=1, Q01=200, Q02=200, Pin=100)),
]

# Relative differences unless said otherwise.
TOLERANCE = {
    "Zin": 1e-6,
    "node voltage": 1e-6,
    "element current": 1e-6,
    "KF_U dB": 1e-4,  # absolute
    "band edge": 1,  # in steps of ngspice's sweep, its edges interpolated
    "S11 S22": 1e-6,  # absolute, magnitudes
    "passivity": 1e-12,  # |S11|^2 + |S21|^2 <= 1 + this
    "reciprocity": 1e-12,  # |S12 - S21| <= this * max(1, |S21|)
}

# The sweep of the checks: the default range 0.1*F to 3.5*F, with F and 2F
# among its points and a step of F/1000, finer than the default one.
SWEEP_POINTS = 3401

SKIPPED = 77

# The figures that the writer gives as real and imaginary parts.
COMPLEX_FIGURES = {"Zin", "V_input", "V_middle", "V_load"}


def sweep_of(F):
    return (0.1 * F, 3.5 * F, SWEEP_POINTS)


class Comparison:
    """Collects the differences of one check; a failure keeps its design."""

    def __init__(self):
        self.failures = []
        self.worst = {}  # figure -> (difference, design)
        self.failed_points = {}  # (design, figure) -> how many failed

    def record(self, design, figure, difference, tolerance, detail):
        if figure not in self.worst or difference > self.worst[figure][0]:
            self.worst[figure] = (difference, design)
        if difference <= tolerance:
            return
        # A not-a-number fails too. The first failure of a figure over a sweep
        # says enough; the others are counted.
        count = self.failed_points.get((design, figure), 0)
        self.failed_points[(design, figure)] = count + 1
        if count == 0:
            self.failures.append(
                f"{design}: {figure}: {detail} (difference {difference:.3g}, "
                f"tolerance {tolerance:.3g})")

    def report(self):
        print("worst differences:")
        for figure, (difference, design) in self.worst.items():
            print(f"  {figure:28} {difference:.3g}  ({design})")
        for failure in self.failures:
            print("FAIL " + failure)
        for (design, figure), count in self.failed_points.items():
            if count > 1:
                print(f"FAIL {design}: {figure}: {count} points in all")
        return 1 if self.failures else 0


def relative(a, b):
    return abs(a - b) / abs(b)


def write_exports(writer, folder, inputs):
    start, stop, points = sweep_of(inputs["F"])
    args = [repr(float(inputs[k])) for k in ("F", "Rin", "Rload", "Qn1", "Qn2", "Q01", "Q02", "Pin")]
    subprocess.run([writer, folder, *args, f"{start!r}:{stop!r}:{points}"], check=True)
    figures = {}
    with open(os.path.join(folder, "figures.txt")) as f:
        for line in f:
            name, *values = line.split()
            numbers = [float(v) for v in values]
            if name in COMPLEX_FIGURES:
                figures[name] = complex(*numbers)
            else:
                figures[name] = numbers[0] if len(numbers) == 1 else numbers
    return figures


def read_csv(path):
    with open(path, newline="") as f:
        lines = f.read().split("\r\n")
    assert lines[-1] == "", "the CSV must end with CR LF"
    header = lines[0].split(",")
    return [dict(zip(header, map(float, line.split(",")))) for line in lines[1:-1]]


# ngspice ---------------------------------------------------------------------


def run_ngspice(netlist):
    out = subprocess.run(["ngspice", "-b", netlist], capture_output=True, text=True,
                         cwd=os.path.dirname(netlist), check=True).stdout
    sections = {}
    current = None
    for line in out.splitlines():
        for marker in ("At F:", "At 2F:", "Sweep:"):
            if line.startswith(marker):
                current = sections.setdefault(marker, [])
                break
        else:
            if current is not None:
                current.append(line)
    return (one_point(sections["At F:"]), one_point(sections["At 2F:"]),
            sweep_table(sections["Sweep:"]))


def one_point(lines):
    """`name = re,im` lines of a one-point analysis."""
    values = {}
    for line in lines:
        name, sep, value = line.partition(" = ")
        if sep and "," in value:
            re, im = value.split(",")
            values[name.strip()] = complex(float(re), float(im))
    return values


def sweep_table(lines):
    """The printed table of a sweep: frequency and complex columns by name."""
    columns = {}
    names = []
    for line in lines:
        fields = line.replace(",", " ").split()
        if fields and fields[0] == "Index":
            names = fields[2:]
            columns["frequency"] = []
            for name in names:
                columns[name] = []
        elif fields and fields[0].isdigit() and names:
            columns["frequency"].append(float(fields[1]))
            for k, name in enumerate(names):
                columns[name].append(complex(float(fields[2 + 2 * k]), float(fields[3 + 2 * k])))
    return columns


def level_U(v_load, figures):
    return 20 * math.log10(abs(v_load) / abs(figures["V_load"]))


def s11_of(zin, figures):
    return abs((zin - figures["Rin"]) / (zin + figures["Rin"]))


def band_edges_on_sweep(freq, in_band, F):
    """The edges of the band around F, linearly interpolated between the
    sweep points on either side of each crossing; None at an end of the sweep.
    in_band(k) gives the signed distance from the band's limit (<= 0 inside)."""
    k0 = min(range(len(freq)), key=lambda k: abs(freq[k] - F))
    if in_band(k0) > 0:
        return None
    edges = []
    for step in (-1, 1):
        k = k0
        while 0 <= k + step < len(freq) and in_band(k + step) <= 0:
            k += step
        if not 0 <= k + step < len(freq):
            return None
        a, b = in_band(k), in_band(k + step)
        edges.append(freq[k] + (freq[k + step] - freq[k]) * a / (a - b))
    return edges


def check_ngspice(writer):
    comparison = Comparison()
    for design in DESIGNS:
        name = design["name"]
        with tempfile.TemporaryDirectory() as folder:
            figures = write_exports(writer, folder, design["inputs"])
            at_f, at_2f, sweep = run_ngspice(os.path.join(folder, "design.cir"))
            rows = read_csv(os.path.join(folder, "design.csv"))
        check_qn1_raised(comparison, design, figures)

        zin = at_f["input"] / -at_f["vs#branch"]
        comparison.record(name, "Zin", relative(zin, figures["Zin"]), TOLERANCE["Zin"],
                          f"ngspice {zin}, pinet {figures['Zin']}")
        for node, figure in (("input", "V_input"), ("middle", "V_middle"), ("load", "V_load")):
            comparison.record(name, f"v({node})", relative(at_f[node], figures[figure]),
                              TOLERANCE["node voltage"],
                              f"ngspice {at_f[node]}, pinet {figures[figure]}")
        for element in ("C1", "L1", "C2", "L2"):
            current = abs(at_f[f"vi_{element.lower()}#branch"])
            expected = figures[f"I_{element}"]
            comparison.record(name, f"I({element})", relative(current, expected),
                              TOLERANCE["element current"],
                              f"ngspice {current}, pinet {expected}")
        kf_u = 20 * math.log10(abs(at_f["load"]) / abs(at_2f["v(load)"]))
        comparison.record(name, "KF-U (dB)", abs(kf_u - figures["KF_U"]), TOLERANCE["KF_U dB"],
                          f"ngspice {kf_u}, pinet {figures['KF_U']}")
        check_sweep(comparison, design, figures, sweep, rows)
    return comparison.report()


def check_sweep(comparison, design, figures, sweep, rows):
    name = design["name"]
    freq = sweep["frequency"]
    if len(freq) != SWEEP_POINTS or len(rows) != SWEEP_POINTS:
        comparison.failures.append(f"{name}: sweep: {len(freq)} ngspice points, "
                                   f"{len(rows)} CSV rows, {SWEEP_POINTS} expected")
        return
    step = freq[1] - freq[0]
    zin = [v / -i for v, i in zip(sweep["v(input)"], sweep["i(vs)"])]
    level = [level_U(v, figures) for v in sweep["v(load)"]]
    s11 = [s11_of(z, figures) for z in zin]

    # The library's exact band edges against those of ngspice's sweep.
    limits = {"U": lambda k: abs(level[k]) - 1, "S11": lambda k: s11[k] - 0.1}
    for band, beyond in limits.items():
        exact = figures.get("band_" + band)
        found = band_edges_on_sweep(freq, beyond, figures["F"])
        if band not in design["bands"]:
            if exact is not None or found is not None:
                comparison.failures.append(
                    f"{name}: {band} band: none expected; pinet {exact}, ngspice {found}")
            continue
        if exact is None or found is None:
            comparison.failures.append(
                f"{name}: {band} band: expected; pinet {exact}, ngspice {found}")
            continue
        for edge, want in zip(found, exact):
            comparison.record(name, f"{band} band edge (steps)", abs(edge - want) / step,
                              TOLERANCE["band edge"], f"ngspice {edge} Hz, pinet {want} Hz")

    # The CSV's response against ngspice's, point by point.
    for k, row in enumerate(rows):
        f = freq[k]
        comparison.record(name, "CSV f", relative(row["f_MHz"] * 1e6, f), 1e-12,
                          f"row {k}: {row['f_MHz']} MHz, ngspice {f} Hz")
        comparison.record(name, "CSV |Zin|", relative(row["Zin_abs_ohm"], abs(zin[k])),
                          TOLERANCE["Zin"], f"at {f} Hz: {row['Zin_abs_ohm']} against {abs(zin[k])}")
        comparison.record(name, "CSV S11", abs(row["S11"] - s11[k]), TOLERANCE["S11 S22"],
                          f"at {f} Hz: {row['S11']} against {s11[k]}")
        comparison.record(name, "CSV level_U (dB)", abs(row["level_U_dB"] - level[k]),
                          TOLERANCE["KF_U dB"],
                          f"at {f} Hz: {row['level_U_dB']} against {level[k]}")


def check_qn1_raised(comparison, design, figures):
    raised = bool(figures["Qn1_raised"])
    if raised != design.get("Qn1_raised", False):
        comparison.failures.append(f"{design['name']}: Qn1 raised is {raised}, "
                                   f"expected {not raised}")


# scikit-rf -------------------------------------------------------------------


def import_skrf():
    import numpy
    numpy.complex = complex  # scikit-rf 0.15 still calls it
    with contextlib.redirect_stdout(io.StringIO()):  # it talks when imported
        import skrf
    return skrf


def check_skrf(writer):
    import numpy
    skrf = import_skrf()
    comparison = Comparison()
    for design in DESIGNS:
        name = design["name"]
        with tempfile.TemporaryDirectory() as folder:
            figures = write_exports(writer, folder, design["inputs"])
            network = skrf.Network(os.path.join(folder, "design.s2p"))
            rows = read_csv(os.path.join(folder, "design.csv"))
        check_qn1_raised(comparison, design, figures)
        s = network.s
        freq = network.f
        if len(freq) != SWEEP_POINTS or not numpy.all(numpy.diff(freq) > 0):
            comparison.failures.append(f"{name}: the frequencies are not {SWEEP_POINTS} ascending")
            continue

        power = numpy.maximum(abs(s[:, 0, 0]) ** 2 + abs(s[:, 1, 0]) ** 2,
                              abs(s[:, 1, 1]) ** 2 + abs(s[:, 0, 1]) ** 2)
        k = int(numpy.argmax(power))
        comparison.record(name, "passivity", max(0.0, power[k] - 1), TOLERANCE["passivity"],
                          f"|S11|^2 + |S21|^2 = {power[k]} at {freq[k]} Hz")
        reciprocity = abs(s[:, 0, 1] - s[:, 1, 0]) / numpy.maximum(1, abs(s[:, 1, 0]))
        k = int(numpy.argmax(reciprocity))
        comparison.record(name, "reciprocity", reciprocity[k], TOLERANCE["reciprocity"],
                          f"S12 {s[k, 0, 1]}, S21 {s[k, 1, 0]} at {freq[k]} Hz")

        network.renormalize(numpy.array([figures["Rin"], figures["Rload"]]))
        s = network.s
        k = int(numpy.argmin(abs(freq - figures["F"])))
        if relative(freq[k], figures["F"]) > 1e-12:
            comparison.failures.append(f"{name}: F is not a point of the sweep")
            continue
        for figure, value in (("S11", s[k, 0, 0]), ("S22", s[k, 1, 1])):
            comparison.record(name, figure, abs(abs(value) - figures[figure]),
                              TOLERANCE["S11 S22"], f"scikit-rf {abs(value)}, pinet {figures[figure]}")
        # The CSV's S11 against Rin at every point.
        worst = max(range(len(rows)), key=lambda j: abs(rows[j]["S11"] - abs(s[j, 0, 0])))
        comparison.record(name, "CSV S11", abs(rows[worst]["S11"] - abs(s[worst, 0, 0])),
                          TOLERANCE["S11 S22"],
                          f"at {freq[worst]} Hz: {rows[worst]['S11']} against {abs(s[worst, 0, 0])}")
    return comparison.report()


# -----------------------------------------------------------------------------


def tool_missing(tool):
    if tool == "ngspice":
        return None if shutil.which("ngspice") else "ngspice is not installed (Debian: ngspice)"
    try:
        import_skrf()
        return None
    except ImportError as e:
        return f"scikit-rf cannot be imported ({e}; Debian: python3-scikit-rf)"


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("ngspice", "skrf"):
        print(__doc__)
        return 2
    tool, writer = sys.argv[1], sys.argv[2]
    missing = tool_missing(tool)
    if writer == "--missing":
        if missing:
            print(missing)
        return 0
    if missing:
        if os.environ.get("CI"):
            print(f"FAIL: {missing}; continuous integration needs it")
            return 1
        print(f"skipped: {missing}")
        return SKIPPED
    return check_ngspice(writer) if tool == "ngspice" else check_skrf(writer)


if __name__ == "__main__":
    sys.exit(main())
