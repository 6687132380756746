"""Reference for the triangle layers: each test point placed in the parcels
that hold it with shapely's STRtree (candidates by bounding box, then the
prepared parcel's exact test), the smallest parcel winning where they nest.
Works with shapely 1.8 and 2. Prints the seconds (the points made into
geometries included, the file reading not) and the number of test points
that got a parcel."""
import struct
import warnings
import sys
import time

import numpy as np
import shapely
from shapely.geometry import Point, Polygon
from shapely.prepared import prep
from shapely.strtree import STRtree


def main(ruta):
    warnings.filterwarnings("ignore")
    with open(ruta, "rb") as f:
        n_p, n_pol = struct.unpack("<qq", f.read(16))
        px = np.frombuffer(f.read(8 * n_p), dtype="<f8")
        py = np.frombuffer(f.read(8 * n_p), dtype="<f8")
        anillos = []
        for _ in range(n_pol):
            (nv,) = struct.unpack("<q", f.read(8))
            xs = np.frombuffer(f.read(8 * nv), dtype="<f8")
            ys = np.frombuffer(f.read(8 * nv), dtype="<f8")
            anillos.append(list(zip(xs, ys)))
    t0 = time.perf_counter()
    polis = [Polygon(a) for a in anillos]
    orden = sorted(range(n_pol), key=lambda i: -polis[i].area)
    capa = np.zeros(n_p, dtype=np.int64)
    if hasattr(shapely, "points"):  # shapely 2: the tree answers in bulk
        puntos = shapely.points(px, py)
        arbol = STRtree(puntos)
        for i in orden:
            dentro = arbol.query(polis[i], predicate="intersects")
            capa[dentro] = i + 1
    else:
        puntos = [Point(x, y) for x, y in zip(px, py)]
        arbol = STRtree(puntos, range(n_p))
        for i in orden:
            p = prep(polis[i])
            for k in arbol.query_items(polis[i]):
                if p.intersects(puntos[k]):
                    capa[k] = i + 1
    t = time.perf_counter() - t0
    print(f"{t:.6f} {int(np.count_nonzero(capa))}")


if __name__ == "__main__":
    main(sys.argv[1])
