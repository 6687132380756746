#pragma once
// The page of an exported DXF file against what it holds, as ezdxf reads it.
#include <gtest/gtest.h>

#include <charconv>
#include <sstream>
#include <string>
#include <vector>

#include "vlm_test/programa.h"
#include "vlm_test/support.h"

// Whether a DXF file's page (its sheet limits and extents, as ezdxf reads
// them) encloses every entity of its model space, texts and inserted blocks
// included (ezdxf's bounding box); the figures when not.
inline ::testing::AssertionResult la_hoja_encierra_el_dibujo(const std::string& ruta) {
    const std::string s = vlm::test::ejecuta({"/usr/bin/python3", "-c",
        "import ezdxf, sys\n"
        "from ezdxf import bbox\n"
        "d = ezdxf.readfile(sys.argv[1])\n"
        "e = bbox.extents(d.modelspace())\n"
        "h = d.header\n"
        "n = [e.extmin.x, e.extmin.y, e.extmax.x, e.extmax.y]\n"
        "for v in ('$PLIMMIN', '$PLIMMAX', '$EXTMIN', '$EXTMAX'): n += [h[v][0], h[v][1]]\n"
        "print('HOJA', ' '.join(repr(float(x)) for x in n))\n",
        ruta}, vlm::test::opciones().sin_errores()).salida;
    const auto p = s.rfind("HOJA ");
    if (p == std::string::npos) return ::testing::AssertionFailure() << "ezdxf gave no figures: " << s;
    std::istringstream in(s.substr(p + 5));
    std::vector<double> v;
    for (std::string x; in >> x;) {
        double y = 0;
        std::from_chars(x.data(), x.data() + x.size(), y);  // whatever the locale
        v.push_back(y);
    }
    if (v.size() != 12) return ::testing::AssertionFailure() << s;
    constexpr double kRedondeo = 1e-3;  // the file's coordinates have 3 decimals
    for (const std::size_t k : {4u, 8u}) {
        if (v[k] > v[0] + kRedondeo || v[k + 1] > v[1] + kRedondeo || v[k + 2] < v[2] - kRedondeo ||
            v[k + 3] < v[3] - kRedondeo)
            return ::testing::AssertionFailure()
                   << "entities from (" << std::fixed << v[0] << ", " << v[1] << ") to (" << v[2] << ", " << v[3]
                   << "), " << (k == 4 ? "sheet" : "extents") << " from (" << v[k] << ", " << v[k + 1] << ") to ("
                   << v[k + 2] << ", " << v[k + 3] << ")";
    }
    return ::testing::AssertionSuccess();
}

