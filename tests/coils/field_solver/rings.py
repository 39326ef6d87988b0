"""A winding's resistance and inductance by the finite-element model in
rings.pro: the turns as coaxial rings of round copper (axisymmetric), meshed
by gmsh with a boundary layer of a fraction of a skin depth, solved by getdp.

The model leaves out the helix's pitch angle, the leads, dielectric loss and
radiation: it is the winding's eddy-current loss and inductance alone.
"""

import math
import os
import shutil
import subprocess
import tempfile

import gmsh

MU0 = 4e-7 * math.pi
RHO_COPPER = 1.7241e-8  # IACS, ohm m
HERE = os.path.dirname(os.path.abspath(__file__))


def skin_depth(f):
    return math.sqrt(RHO_COPPER / (math.pi * f * MU0))


def _mesh(path, mean_radius, wire_radius, centres, f, layer):
    """Writes the mesh of rings of wire_radius at (mean_radius, z) for z in
    centres. Returns the shell's radii and centre."""
    delta = skin_depth(f)
    z_low, z_high = min(centres) - wire_radius, max(centres) + wire_radius
    zc = (z_low + z_high) / 2
    extent = math.hypot(mean_radius + wire_radius, (z_high - z_low) / 2)
    r_int, r_ext = 3 * extent, 4 * extent
    gmsh.initialize()
    try:
        gmsh.option.setNumber("General.Terminal", 0)
        gmsh.model.add("rings")
        occ = gmsh.model.occ
        rings = [occ.addDisk(mean_radius, z, 0, wire_radius, wire_radius) for z in centres]
        half = occ.addRectangle(0, zc - r_ext, 0, r_ext, 2 * r_ext)
        inner_half = occ.addRectangle(0, zc - r_int, 0, r_int, 2 * r_int)
        outer, _ = occ.intersect([(2, occ.addDisk(0, zc, 0, r_ext, r_ext))], [(2, half)])
        inner, _ = occ.intersect([(2, occ.addDisk(0, zc, 0, r_int, r_int))], [(2, inner_half)])
        occ.fragment(outer + inner, [(2, t) for t in rings])
        occ.synchronize()
        copper, air_tags, shell_tags = [], [], []
        for dim, tag in gmsh.model.getEntities(2):
            xmin, ymin, _, xmax, ymax, _ = gmsh.model.getBoundingBox(dim, tag)
            if xmin > mean_radius - 1.01 * wire_radius and xmax < mean_radius + 1.01 * wire_radius:
                y = (ymin + ymax) / 2
                copper.append((min(range(len(centres)), key=lambda k: abs(centres[k] - y)), tag))
            elif xmax > 1.01 * r_int:
                shell_tags.append(tag)
            else:
                air_tags.append(tag)
        assert len(copper) == len(centres) and shell_tags and air_tags
        for k, tag in copper:
            gmsh.model.addPhysicalGroup(2, [tag], 1001 + k)
        gmsh.model.addPhysicalGroup(2, air_tags, 1)
        gmsh.model.addPhysicalGroup(2, shell_tags, 2)
        axis, arc, ring_edges = [], [], []
        tiny = 1e-9 * r_ext
        for dim, tag in gmsh.model.getEntities(1):
            low, high = gmsh.model.getParametrizationBounds(dim, tag)
            x, y, _ = gmsh.model.getValue(dim, tag, [(low[0] + high[0]) / 2])
            if abs(x) < tiny:
                axis.append(tag)
            elif abs(math.hypot(x, y - zc) - r_ext) < 1e-6 * r_ext:
                arc.append(tag)
            elif min(abs(math.hypot(x - mean_radius, y - z) - wire_radius) for z in centres) < 1e-6 * wire_radius:
                ring_edges.append(tag)
        assert axis and arc and ring_edges
        gmsh.model.addPhysicalGroup(1, axis, 10)
        gmsh.model.addPhysicalGroup(1, arc, 11)
        # The boundary layer: layer skin depths thin at the copper's surface,
        # growing into the copper and the air.
        field = gmsh.model.mesh.field
        distance = field.add("Distance")
        field.setNumbers(distance, "CurvesList", ring_edges)
        field.setNumber(distance, "NumPointsPerCurve", 2000)
        # The size grows by a quarter of the distance beyond the layer.
        fine = min(layer * delta, wire_radius / 40)
        size = field.add("MathEval")
        field.setString(size, "F", "Min(%.17g, %.17g + 0.25 * Max(0, F%d - %.17g))"
                        % (r_int / 8, fine, distance, min(2 * delta, wire_radius / 4)))
        smallest = size
        field.setAsBackgroundMesh(smallest)
        gmsh.option.setNumber("Mesh.MeshSizeExtendFromBoundary", 0)
        gmsh.option.setNumber("Mesh.MeshSizeFromPoints", 0)
        gmsh.option.setNumber("Mesh.MeshSizeFromCurvature", 0)
        gmsh.option.setNumber("Mesh.Algorithm", 6)
        gmsh.model.mesh.generate(2)
        gmsh.option.setNumber("Mesh.MshFileVersion", 2.2)
        gmsh.write(path)
    finally:
        gmsh.finalize()
    return r_int, r_ext, zc


def solve_rings(mean_radius, wire_radius, centres, f, layer=0.3):
    """The series impedance of the rings at f: (R in ohm, L in H)."""
    with tempfile.TemporaryDirectory() as work:
        mesh = os.path.join(work, "rings.msh")
        r_int, r_ext, zc = _mesh(mesh, mean_radius, wire_radius, centres, f, layer)
        subprocess.run(
            ["getdp", shutil.copy(os.path.join(HERE, "rings.pro"), work), "-msh", mesh,
             "-setnumber", "NumRings", str(len(centres)), "-setnumber", "Freq", repr(f),
             "-setnumber", "Rint", repr(r_int), "-setnumber", "Rext", repr(r_ext),
             "-setnumber", "Zc", repr(zc), "-solve", "Solve", "-pos", "Rings", "-v", "1"],
            cwd=work, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        # One line: a time step, then the real and imaginary parts of each
        # ring's U in the order of the regions.
        with open(os.path.join(work, "rings_U.txt")) as table:
            numbers = [float(x) for x in table.read().split()][1:]
        voltages = [complex(re, im) for re, im in zip(numbers[0::2], numbers[1::2])]
        if len(voltages) != len(centres):
            raise RuntimeError("getdp gave %d ring voltages for %d rings" % (len(voltages), len(centres)))
        with open(os.path.join(work, "rings_loss.txt")) as table:
            loss = [float(x) for x in table.read().split()][-2]
    # getdp's U is the drop against the current's direction: Z = -sum(U) / I
    # with I = 1 A in every ring. The loss is integrated per radian.
    z = -sum(voltages)
    w = 2 * math.pi * f
    return {"R": z.real, "L": z.imag / w, "R_from_loss": 2 * 2 * math.pi * loss,
            "rings": len(voltages)}


if __name__ == "__main__":
    import sys
    R, a, n, p, f = (float(x) for x in sys.argv[1:6])
    print(solve_rings(R, a, [k * p for k in range(int(n))], f))
