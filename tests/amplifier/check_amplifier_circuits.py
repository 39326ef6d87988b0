"""Checks the network with the blocking capacitor and the chokes with ngspice.

    python3 check_amplifier_circuits.py WRITER

WRITER is the pinet_write_amplifier_circuits program: it writes netlists of
designs with the parts around them and the library's figures at F. ngspice
solves each; every voltage and current must agree to 1e-6 relative (the
network's impedances are rounded to single precision as the library's
analysis rounds them). Exits 77 (skipped) without ngspice, unless CI is set.
"""

import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "parts"))
from check_ratings import SKIPPED, TOLERANCE, solve  # noqa: E402


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    if not shutil.which("ngspice"):
        if os.environ.get("CI"):
            print("FAIL: ngspice is not installed; continuous integration needs it")
            return 1
        print("skipped: ngspice is not installed (Debian: ngspice)")
        return SKIPPED
    failures, worst, cases = [], 0.0, 0
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run([sys.argv[1], folder], check=True)
        stems = sorted({name.rsplit(".", 1)[0] for name in os.listdir(folder)})
        for stem in stems:
            with open(os.path.join(folder, stem + ".txt")) as f:
                title = f.readline().strip()[len("case "):]
                expected = {name: float(value) for name, value in
                            (line.split() for line in f)}
            at_f = solve(os.path.join(folder, stem + ".cir"))
            spice = {
                "V_plate": abs(at_f["plate"]), "V_in": abs(at_f["input"]),
                "V_load": abs(at_f["load"]),
                "I_blocking": abs(at_f["vi_cb#branch"]),
                "I_plate_choke": abs(at_f["vi_pc#branch"]),
                "I_safety_choke": abs(at_f["vi_sc#branch"]),
            }
            for name, want in expected.items():
                difference = abs(spice[name] - want) / want
                worst = max(worst, difference)
                if not difference <= TOLERANCE:
                    failures.append(f"{title}: {name}: ngspice {spice[name]}, pinet {want} "
                                    f"(difference {difference:.3g})")
            cases += 1
    print(f"{cases} circuits, worst relative difference {worst:.3g}")
    for failure in failures:
        print("FAIL " + failure)
    return 1 if failures or cases == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
