#pragma once
// numpy's mask of the current drawing's points by a box (edges included)
// and its gather of their numbers, timed inside a child /usr/bin/python3 on
// the same coordinates written to a file: the best of 5, in milliseconds
// (-1 when the child could not run), and how many it took.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/core/model/estado.h"
#include "bench/carpeta_temporal.h"
#include "vlm_test/programa.h"

namespace vlm::bench {

inline double Mascara_Numpy(double x1, double y1, double x2, double y2, double& tomados) {
    const auto& P = Dibujo_Actual.Pt;
    const auto f = vlm::bench::Carpeta_Temporal() / "velmora_mascara_numpy_xy.bin";
    {
        std::ofstream o(f, std::ios::binary);
        o.write(reinterpret_cast<const char*>(&P.X[1]), static_cast<std::streamsize>(P.nPtos * sizeof(double)));
        o.write(reinterpret_cast<const char*>(&P.Y[1]), static_cast<std::streamsize>(P.nPtos * sizeof(double)));
    }
    char orden[640];
    std::snprintf(orden, sizeof orden,
                  "import numpy as np, sys, time\n"
                  "n=%d; a=np.fromfile(sys.argv[1]); x=a[:n]; y=a[n:]\n"
                  "b=1e9\n"
                  "for _ in range(5):\n"
                  " t=time.perf_counter(); i=np.flatnonzero((x>=%.17g)&(x<=%.17g)&(y>=%.17g)&(y<=%.17g))+1;"
                  " b=min(b,time.perf_counter()-t)\n"
                  "print(b*1e3, i.size)",
                  P.nPtos, std::min(x1, x2), std::max(x1, x2), std::min(y1, y2), std::max(y1, y2));
    const auto r = vlm::test::ejecuta({"/usr/bin/python3", "-c", orden, f.string()}, vlm::test::opciones().sin_errores());
    double ms = -1;
    if (r.estado != 0 || std::sscanf(r.salida.c_str(), "%lf %lf", &ms, &tomados) != 2) ms = -1;
    std::filesystem::remove(f);
    return ms;
}

}  // namespace vlm::bench
