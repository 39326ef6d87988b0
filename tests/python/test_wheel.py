"""The wheel: built offline by pip from the source tree, installed into a
virtual environment that sees the system's packages, imported there."""

import os
import pathlib
import subprocess
import sys


def test_the_wheel_builds_installs_and_imports(tmp_path):
    source = os.environ["PINET_SOURCE_DIR"]
    wheels = tmp_path / "wheels"
    subprocess.run([sys.executable, "-m", "pip", "wheel", ".", "--no-build-isolation",
                    "--no-index", "--wheel-dir", str(wheels)], cwd=source, check=True)
    [wheel] = wheels.glob("pinet-*.whl")

    venv = tmp_path / "venv"
    subprocess.run([sys.executable, "-m", "venv", "--system-site-packages", str(venv)],
                   check=True)
    python = str(venv / "bin" / "python")
    subprocess.run([python, "-m", "pip", "install", "--no-index", str(wheel)], check=True)
    code = ("import pinet; print(pinet.__file__); "
            "print(pinet.design(F=7e6, Rin=2000, Rload=50, Qn1=12, Qn2=3, Q01=200, Q02=200, "
            "Pin=100).to_dict()['C1_pF'])")
    out = subprocess.run([python, "-c", code], check=True, capture_output=True, text=True,
                         cwd=tmp_path, env={k: v for k, v in os.environ.items()
                                            if k != "PYTHONPATH"})
    file, c1 = out.stdout.split()
    assert pathlib.Path(file).is_relative_to(venv)
    assert c1 == "92.51477892246253"
