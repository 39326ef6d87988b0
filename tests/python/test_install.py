"""cmake --install puts a package that Debian's python3 imports."""

import os
import subprocess
import sys


def test_the_installed_package_imports(tmp_path):
    subprocess.run(["cmake", "--install", os.environ["PINET_BUILD_DIR"], "--prefix",
                    str(tmp_path), "--component", "python"], check=True, capture_output=True)
    site = tmp_path / "lib" / "python3" / "dist-packages"
    assert (site / "pinet" / "__init__.py").exists()
    code = ("import pinet; print(pinet.__file__); "
            "print(pinet.design(F=7e6, Rin=2000, Rload=50, Qn1=12, Qn2=3, Q01=200, Q02=200, "
            "Pin=100).to_dict()['C1_pF'])")
    out = subprocess.run([sys.executable, "-c", code], check=True, capture_output=True,
                         text=True, env={**os.environ, "PYTHONPATH": str(site)}, cwd=tmp_path)
    file, c1 = out.stdout.split()
    assert file.startswith(str(site))
    assert c1 == "92.51477892246253"
