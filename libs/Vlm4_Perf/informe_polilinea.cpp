// Area, plan length and 3D length of a polyline of the working drawing, and
// its vertex table (TAB-separated cells, CR LF lines) for the panels.
#include <cmath>

#include "libs/Vlm4_Geo/cgeo_Geometria1.h"
#include "libs/Vlm4_Perf/c_perfil1.h"
#include "libs/Vlm4_Perf/interno.h"

using vlm::perf::detail::en;

namespace {

constexpr const char* kCabecera =
    "   Nº \t       X      \t       Y      \t       Z      \t    Nombre   \t  D.Parcial \t   D.Origen  \t   Azimut \r\n"
    " _____\t _____________\t _____________\t _____________\t  ___________\t ___________\t ____________\t __________\r\n";

}  // namespace

void c_Perfil1::Polili_Superfic_y_long1(std::int32_t Poli, double& Superf, double& PerimeH, double& PerimeG,
                                        std::string& Texto, bool TextoCabez) {
    Superf = 0;
    PerimeH = 0;
    PerimeG = 0;
    try {
        const udt_Conexion& pol = en(Cn, Poli);
        const std::int32_t n = pol.nVer;
        const std::int32_t primero = en(pol.Ver, 1);
        auto fila = [&](std::string& t, std::int32_t p) {
            const std::string& nombre = en(Nmb, p);
            t += Num_Texto_Perfil(p, 0, 6) + "\t" + Num_Texto_Perfil(en(X, p), 3, 10) + "\t" +
                 Num_Texto_Perfil(en(Y, p), 3, 10) + "\t" + Num_Texto_Perfil(en(z, p), 3, 10) + "  ";
            if (nombre.size() < 10) t.append(10 - nombre.size(), ' ');
            t += "\t" + nombre + "\t";
        };
        if (TextoCabez) {
            Texto = kCabecera;
            fila(Texto, primero);
            Texto += "       0.000\t        0.000\r\n";
        }
        cgeo_Geometria1 geo;
        for (std::int32_t k = 2; k <= n; ++k) {
            const std::int32_t a = en(pol.Ver, k - 1), b = en(pol.Ver, k);
            const double xa = en(X, a), ya = en(Y, a), xb = en(X, b), yb = en(Y, b);
            Superf += (xa - xb) * 0.5 * (yb + ya);
            const double d = std::sqrt((xa - xb) * (xa - xb) + (ya - yb) * (ya - yb));
            PerimeH += d;
            const double dz = en(z, a) - en(z, b);
            PerimeG += std::sqrt(d * d + dz * dz);
            if (TextoCabez) {
                double az = 0, dist = 0;
                geo.GR_AngDist_de_1Recta(xa, ya, xb, yb, az, dist);
                fila(Texto, b);
                Texto += Num_Texto_Perfil(d, 3, 8) + "\t" + Num_Texto_Perfil(PerimeH, 3, 9) + "\t" +
                         Num_Texto_Perfil(az, 4, 6) + "\r\n";
            }
        }
        Superf = std::abs(Superf);
        // An area only for an outline that closes: the last vertex on the
        // first, in X and in Y (an open line sharing one coordinate is no outline).
        const std::int32_t ultimo = en(pol.Ver, n);
        if (en(X, primero) != en(X, ultimo) || en(Y, primero) != en(Y, ultimo)) Superf = 0;
    } catch (...) {
        vlm::perf::detail::informa("*Polilínea superficie y perímetro - Error nº ");
    }
}
