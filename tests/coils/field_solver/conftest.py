import os
import shutil

import pytest


def pytest_addoption(parser):
    parser.addoption("--estimate", help="the coil_estimate program")
    parser.addoption("--table", help="where to write the comparison's table (Markdown)")
    parser.addoption("--long", action="store_true", help="also the comparison with the estimate")


def pytest_configure(config):
    # Without the solver and its mesher there is nothing to run: skipped
    # (exit 77) on a developer's machine, a failure in CI.
    missing = [name for name in ("getdp", "gmsh") if not shutil.which(name)]
    try:
        import gmsh  # noqa: F401
    except ImportError:
        missing.append("python3-gmsh")
    if missing:
        pytest.exit("the field solver needs %s: tools/install-deps test" % ", ".join(missing),
                    returncode=1 if os.environ.get("CI") else 77)
    config.addinivalue_line("markers", "long: the comparison with the estimate (minutes)")


def pytest_collection_modifyitems(config, items):
    if config.getoption("--long"):
        return
    skip = pytest.mark.skip(reason="the comparison runs with --long")
    for item in items:
        if "long" in item.keywords:
            item.add_marker(skip)


@pytest.fixture
def estimate(request):
    path = request.config.getoption("--estimate")
    if not path:
        pytest.skip("no --estimate program given")
    return path


_rows = []


@pytest.fixture
def record(request):
    def add(name, thickness, pitch, shape, model, est, r_ratio, l_ratio):
        _rows.append("| %s | %.1f | %.2f | %.2f | %.4g | %.4g | %.3f | %.4g | %.4g | %.3f |" % (
            name, thickness, pitch, shape, model["L"] * 1e6, est["L"] * 1e6, l_ratio,
            model["R"] * 1e3, est["R_ac"] * 1e3, r_ratio))
    yield add
    table = request.config.getoption("--table")
    if table and _rows:
        with open(table, "w") as out:
            out.write("| coil | a/δ | p/d | l/D | L model, µH | L est., µH | ratio "
                      "| R model, mΩ | R est., mΩ | ratio |\n|---|---|---|---|---|---|---|---|---|---|\n")
            out.write("\n".join(sorted(_rows)) + "\n")
