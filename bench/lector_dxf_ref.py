#!/usr/bin/python3
# The file of bench/lector_dxf and its references. Writes (once) a DXF R2000
# of about 100 MB with ezdxf: a terrain model of 3D faces, points, and point
# blocks with their attributes; then times ezdxf.readfile and
# `ogrinfo -al -so` on it.
# Usage: /usr/bin/python3 bench/lector_dxf_ref.py [path]   (VLM_BENCH_DXF as the benchmark;
# with neither, the file goes to a temporary folder of its own, removed at the end)
import atexit
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time

import ezdxf

RUTA = sys.argv[1] if len(sys.argv) > 1 else os.environ.get("VLM_BENCH_DXF", "")
if not RUTA:
    _carpeta = tempfile.mkdtemp(prefix="velmora_bench_")
    atexit.register(shutil.rmtree, _carpeta, True)
    RUTA = os.path.join(_carpeta, "vlm_bench_100mb.dxf")
CARAS, PUNTOS, INSERTOS = 220_000, 200_000, 50_000

if not os.path.exists(RUTA):
    rnd = random.Random(7)
    doc = ezdxf.new("R2000")
    doc.layers.add("MDT", color=3)
    doc.layers.add("PUNTOS", color=1)
    b = doc.blocks.new("PTO")
    b.add_point((0, 0))
    for tag in ("NPUNTO", "CODIGO", "COTA"):
        b.add_attdef(tag, (0.2, 0.2), dxfattribs={"height": 0.3})
    m = doc.modelspace()
    lado = int(CARAS ** 0.5 / 1.4142) + 1
    n = 0
    for i in range(lado):
        for j in range(lado):
            if n >= CARAS:
                break
            x, y = 440000 + i * 2.0, 4470000 + j * 2.0
            z = lambda a, c: 600 + 0.01 * a + 0.02 * c
            m.add_3dface([(x, y, z(i, j)), (x + 2, y, z(i + 1, j)), (x + 2, y + 2, z(i + 1, j + 1))], dxfattribs={"layer": "MDT"})
            m.add_3dface([(x, y, z(i, j)), (x + 2, y + 2, z(i + 1, j + 1)), (x, y + 2, z(i, j + 1))], dxfattribs={"layer": "MDT"})
            n += 2
    for k in range(PUNTOS):
        m.add_point((440000 + rnd.random() * 1000, 4470000 + rnd.random() * 1000, 600 + rnd.random() * 20),
                    dxfattribs={"layer": "PUNTOS"})
    for k in range(INSERTOS):
        r = m.add_blockref("PTO", (440000 + rnd.random() * 1000, 4470000 + rnd.random() * 1000), dxfattribs={"layer": "PUNTOS"})
        r.add_auto_attribs({"NPUNTO": str(k + 1), "CODIGO": "ARB", "COTA": "%.3f" % (600 + rnd.random() * 20)})
    doc.saveas(RUTA)

tam = os.path.getsize(RUTA) / 1e6
print(f"file {RUTA}: {tam:.1f} MB")
t = time.perf_counter()
doc = ezdxf.readfile(RUTA)
t = time.perf_counter() - t
print(f"ezdxf.readfile: {t:.2f} s, {tam / t:.1f} MB/s ({len(doc.modelspace())} entities)")
t = time.perf_counter()
subprocess.run(["ogrinfo", "-al", "-so", RUTA], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
t = time.perf_counter() - t
print(f"ogrinfo -al -so: {t:.2f} s, {tam / t:.1f} MB/s")
