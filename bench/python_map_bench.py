"""Designs a second of pinet.design_map at 7 MHz, against pinet-design's own
map of the same designs.

    PYTHONPATH=build/release/python python3 bench/python_map_bench.py [PINET_DESIGN]

A map of 10,000 designs (Qn1 6 to 29.98 by 0.24 across Qn2 1.5 to 4.965 by
0.035, Rin 2000 ohm, Rload 50 ohm, Q01 = Q02 = 200, 100 W) on every core,
five times; the median rate, on the wall clock and per second of processor
time of this process (the figure that holds on a machine shared with other
work). With the path of pinet-design, its run of the same map in jsonl is
timed beside it.
"""

import os
import resource
import statistics
import subprocess
import sys
import time

import numpy

import pinet

QN1 = numpy.round(numpy.arange(100) * 0.24 + 6, 10)
QN2 = numpy.round(numpy.arange(100) * 0.035 + 1.5, 10)
INPUTS = dict(F=7e6, Rin=2000, Rload=50, Qn1=QN1[:, None], Qn2=QN2[None, :], Q01=200, Q02=200,
              Pin=100)
COUNT = QN1.size * QN2.size
REPEATS = 5


def cpu_seconds(who=resource.RUSAGE_SELF):
    usage = resource.getrusage(who)
    return usage.ru_utime + usage.ru_stime


def python_map():
    wall, cpu = [], []
    for _ in range(REPEATS):
        c, t = cpu_seconds(), time.perf_counter()
        columns = pinet.design_map(**INPUTS)
        wall.append(time.perf_counter() - t)
        cpu.append(cpu_seconds() - c)
        assert columns["valid"].all()
    return statistics.median(wall), statistics.median(cpu)


def designer_map(program):
    arguments = [program, "--freq", "7", "--rin", "2000", "--rload", "50", "--qn1",
                 "6:29.98:0.24", "--qn2", "1.5:4.965:0.035", "--q01", "200", "--q02", "200",
                 "--pin", "100", "--format", "jsonl"]
    wall, cpu = [], []
    for _ in range(REPEATS):
        c, t = cpu_seconds(resource.RUSAGE_CHILDREN), time.perf_counter()
        lines = subprocess.run(arguments, check=True, capture_output=True).stdout.count(b"\n")
        wall.append(time.perf_counter() - t)
        cpu.append(cpu_seconds(resource.RUSAGE_CHILDREN) - c)
        assert lines == COUNT
    return statistics.median(wall), statistics.median(cpu)


def report(name, wall, cpu):
    print(f"{name:14} {COUNT / wall:9.0f} designs/s on the wall clock, "
          f"{COUNT / cpu:9.0f} per processor second")


def main():
    print(f"{COUNT} designs at 7 MHz, {pinet._pinet.default_thread_count()} threads, "
          f"{os.cpu_count()} cores, median of {REPEATS}")
    report("pinet.design_map", *python_map())
    if len(sys.argv) > 1:
        report("pinet-design", *designer_map(sys.argv[1]))


if __name__ == "__main__":
    main()
