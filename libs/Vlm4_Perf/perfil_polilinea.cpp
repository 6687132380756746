// Profiles along a polyline of the held drawing: over the terrain model with
// vertex codes, from the vertices' own heights when there is no model, and
// the height range of the ground under it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "libs/Vlm4_Geo/cgeo_Algorismos1.h"
#include "libs/Vlm4_Perf/c_perfil1.h"
#include "libs/Vlm4_Perf/interno.h"
#include "libs/Vlm4_Perf/muestras.h"
#include "platform/progress/progreso.h"

using vlm::perf::detail::dist;
using vlm::perf::detail::en;
using vlm::perf::detail::junto;

namespace {

// Builds height profiles along one polyline, as parallel arrays of distance and height that count
// from position 1. Muestras_POL walks the line segment by segment, gathers the model's samples of
// a segment in Muestras_Tramo, sorts them and appends them shifted by the length already walked.
// Perfil_POL2 lists and draws that result, Perfil_POL1 does the same without handing back the
// codes, and Perfil_Pol_cotas reduces it to a height range. Perfil_POL_SIN_MDT stays apart and
// takes its heights from the vertices. Errors are trapped in the members that report them, while
// Muestras_POL lets them pass up to its caller.
std::string codigo_vertice(std::int32_t i, double h) {
    return "V" + std::to_string(i) + "  " + c_Perfil1::Num_Texto_Perfil(h, 3, 0) + " ";
}

// Samples of one segment: distance from its start and height.
struct Muestras_Tramo {
    // Position 0 is a filler, so sample k sits at index k and m equals the last index. limpia must
    // run before the first mete, because it creates that filler slot.
    VArray<double> d, h;
    std::int32_t m = 0;
    void limpia() {
        d.ReDim(0);
        h.ReDim(0);
        m = 0;
    }
    void mete(double di, double hi) {
        ++m;
        d.push_back(di);
        h.push_back(hi);
    }
    // Takes back the last mete; registra relies on this to record first and judge afterwards.
    void quita() {
        --m;
        d.vec().pop_back();
        h.vec().pop_back();
    }
};

// How many of the polyline's vertices its profiles walk, the same for each of them: all, but for A, B, A
// (an outline closed on two points), profiled from A to B only, as the way back is the same ground.
std::int32_t vertices_recorridos(const c_Perfil1& p, const udt_Conexion& pol) {
    const std::int32_t n = pol.nVer;
    // Compares coordinates, not point numbers, so an outline closed with a second point on the
    // same spot is caught too.
    if (n == 3 && en(p.X, en(pol.Ver, 1)) == en(p.X, en(pol.Ver, 3)) && en(p.Y, en(pol.Ver, 1)) == en(p.Y, en(pol.Ver, 3)))
        return 2;
    return n;
}

}  // namespace

bool c_Perfil1::Muestras_POL(std::int32_t Poli, std::int32_t& PuO, VArray<double>& dx1, VArray<double>& Cz1,
                             VArray<std::string>& Cd1, bool atiende_esc) {
    // Turns false only when a stop request is honoured; failures leave by exception instead.
    bool entero = true;
    {
        cgeo_Algorismos1 alg;
        double base = 0;
        PuO = 0;
        dx1.ReDim(0);
        Cz1.ReDim(0);
        Cd1.ReDim(0);
        if (Poli < 0 || Poli > NoPoli) vlm::perf::detail::fuera_de_intervalo();
        const udt_Conexion& pol = en(Cn, Poli);
        const std::int32_t n = vertices_recorridos(*this, pol);
        const std::int32_t q = Progreso_Inicia_intervalo(n, 100);
        // Clears a request left over from earlier work, which would otherwise stop this walk at
        // once.
        if (atiende_esc) vlm::perf::Pon_Aborto("No");
        Muestras_Tramo s;
        for (std::int32_t i = 2; i <= n; ++i) {
            // The request is looked at only when tick returns true. The segments finished so far
            // are kept and still go through the final ordering.
            if (tick(i, q, atiende_esc) && atiende_esc && vlm::perf::Aborto_Pedido()) {
                vlm::perf::Pon_Aborto("No");
                entero = false;
                break;
            }
            const std::int32_t A = en(pol.Ver, i - 1), B = en(pol.Ver, i);
            // The same point twice has no length, so base needs no change.
            if (A == B) continue;
            double Xa = en(X, A), Ya = en(Y, A);
            const double Xb = en(X, B), Yb = en(Y, B);
            // Measured before the start is shifted, so the shifts do not pile up in base along a
            // line of many segments.
            const double L = dist(Xa, Ya, Xb, Yb);
            // The shifted start is a copy: the held points stay as they are.
            if (Xb > Xa - 0.0001 && Xb < Xa + 0.0001) Xa += 0.0001;
            // Keeps the segment from being exactly level: with Ya = Yb = 5 the start becomes
            // 5.0001. The line above does the same for an exactly vertical one.
            if (Yb > Ya - 0.0001 && Yb < Ya + 0.0001) Ya += 0.0001;
            s.limpia();
            bool vert = false;
            // Later segments skip their start, since the previous segment has already sampled that
            // point as its end.
            if (i == 2) {
                const double h = Cota_en_Punto_MDT(Xa, Ya, vert, true);
                if (h != kSinTerreno) s.mete(0, h);
            }
            // Keeps interior samples only, as the ends get their heights from Cota_en_Punto_MDT.
            // With L = 10, a sample at 0.0005 or 9.9995 is taken back and one at 5 stays.
            auto registra = [&](double d, double h) {
                s.mete(d, h);
                if (d - 0.0009 > L || d <= 0.0009 || (L > 0.0009 && d > L - 0.0009 && d < L + 0.0009)) s.quita();
            };
            // Crossing scan. A triangle vertex on either end records a sample
            // there, and only the sides that meet that vertex are skipped: a
            // segment joining two survey points across the edge between them
            // keeps that edge's crossing.
            for (std::int32_t k : triangulos_indice().Cerca_Segmento(Xa, Ya, Xb, Yb)) {
                // Leaving the loop instead of skipping one entry counts on the index giving
                // triangle numbers in ascending order.
                if (k > NoTri) break;
                const std::int32_t v[3] = {en(V1, k), en(V2, k), en(V3, k)};
                bool toca[3] = {false, false, false};
                for (int e = 0; e < 2; ++e) {
                    const double ex = e == 0 ? Xa : Xb, ey = e == 0 ? Ya : Yb;
                    for (int j = 0; j < 3; ++j) {
                        const double vx = en(X, v[j]), vy = en(Y, v[j]);
                        if (junto(ex, ey, vx, vy)) {
                            // The mark matters even when registra takes the sample back: it keeps
                            // the sides at this vertex out of the crossing test below.
                            toca[j] = true;
                            registra(dist(Xa, Ya, vx, vy), en(z, v[j]));
                        }
                    }
                }
                for (int j = 0; j < 3; ++j) {
                    const int a = j, b = (j + 1) % 3;
                    // With only vertex 0 touched, sides 0-1 and 2-0 are skipped and side 1-2 is
                    // still tested.
                    if (toca[a] || toca[b]) continue;
                    double xi = 0, yi = 0;
                    const double x1 = en(X, v[a]), y1 = en(Y, v[a]), x2 = en(X, v[b]), y2 = en(Y, v[b]);
                    // A side shared by two triangles is tested from both, so one crossing can be
                    // recorded twice; Ordena_Muestras then drops exact repeats.
                    if (alg.Cruce_XY_2lineas(Xa, Ya, Xb, Yb, x1, y1, x2, y2, xi, yi))
                        registra(dist(Xa, Ya, xi, yi), Cota_en_Segmento(x1, y1, en(z, v[a]), x2, y2, en(z, v[b]), xi, yi));
                }
            }
            const double hb = Cota_en_Punto_MDT(Xb, Yb, vert, true);
            if (hb != kSinTerreno) s.mete(L, hb);
            vlm::perf::Ordena_Muestras(s.m, s.d, s.h, nullptr, 0);
            const std::int32_t m = s.m;
            dx1.ReDimPreserve(PuO + m);
            Cz1.ReDimPreserve(PuO + m);
            Cd1.ReDimPreserve(PuO + m);
            // No ground under this segment. Its length still counts, so the samples after the gap
            // keep their true distance along the polyline.
            if (m == 0) {
                base += L;
                continue;
            }
            if (i == 2) Cd1[1] = codigo_vertice(1, en(z, A));
            for (std::int32_t k = 1; k <= m; ++k) {
                // Turns a distance within the segment into one along the polyline: after a first
                // segment of 10, a sample at 3 is stored at 13.
                dx1[static_cast<std::size_t>(PuO + k)] = base + s.d[static_cast<std::size_t>(k)];
                Cz1[static_cast<std::size_t>(PuO + k)] = s.h[static_cast<std::size_t>(k)];
            }
            PuO += m;
            base += L;
            // PuO already includes this segment, so the code lands on its last sample.
            Cd1[static_cast<std::size_t>(PuO)] = codigo_vertice(i, en(z, B));
        }
        Ordena_terreno_e_Inf_y_quita_repetidos(PuO, dx1, Cz1, Cd1);
    }
    return entero;
}

// Returns false only for a walk stopped by the user, and even then the partial profile is listed
// and drawn. Poli 0 and a trapped error both return true, so true does not prove that there is a
// profile.
bool c_Perfil1::Perfil_POL2(std::int32_t Poli, Lienzo* OLDperf, std::string& Coordenadas, std::int32_t& PuO,
                            VArray<double>& dx1, VArray<double>& Cz1, VArray<std::string>& Cd1, T_Perfiles& P) {
    if (Poli == 0) return true;
    bool entero = true;
    try {
        entero = Muestras_POL(Poli, PuO, dx1, Cz1, Cd1, true);
        Coordenadas.clear();
        for (std::int32_t j = 1; j <= PuO; ++j)
            Coordenadas += Num_Texto_Perfil(j, 0, 4) + "\t" + Num_Texto_Perfil(dx1[static_cast<std::size_t>(j)], 3, 6) +
                           "\t" + Num_Texto_Perfil(Cz1[static_cast<std::size_t>(j)], 3, 6) + "\t\t" +
                           Cd1[static_cast<std::size_t>(j)] + "\r\n";
        cuadro_perfil(OLDperf);
        Dibuja_Perfil_rapido0(PuO, dx1, Cz1, OLDperf, P);
        barra_oculta();
    } catch (...) {
        vlm::perf::detail::informa("*Perfil Polilínea en  - Error nº ");
    }
    return entero;
}

bool c_Perfil1::Perfil_POL1(std::int32_t Poli, Lienzo* OLDperf, std::string& Coordenadas, std::int32_t& PuO,
                            VArray<double>& dx1, VArray<double>& Cz1, T_Perfiles& P) {
    // The codes are dropped on return, but the listing in Coordenadas still carries them.
    VArray<std::string> cd;
    return Perfil_POL2(Poli, OLDperf, Coordenadas, PuO, dx1, Cz1, cd, P);
}

void c_Perfil1::Perfil_POL_SIN_MDT(std::int32_t Poli, Lienzo* OLDperf, std::string& Coordenadas, std::int32_t& PuO,
                                   VArray<double>& dx, VArray<double>& Cz, VArray<std::string>& Cd, T_Perfiles& PP) {
    if (Poli == 0) return;
    try {
        // The count stays 0 until the arrays are filled, so a failure during the walk does not
        // leave an old count behind.
        PuO = 0;
        if (Poli < 0 || Poli > NoPoli) vlm::perf::detail::fuera_de_intervalo();
        const udt_Conexion& pol = en(Cn, Poli);
        const std::int32_t n = vertices_recorridos(*this, pol);
        const std::int32_t q = Progreso_Inicia_intervalo(n, 100);
        vlm::perf::Pon_Aborto("No");
        // A vertex on the same point as the one before adds no sample: the
        // samples are compacted, so no empty (0, 0) sample is counted.
        std::vector<double> d, h;
        double L = 0;
        for (std::int32_t j = 2; j <= n; ++j) {
            tick(j, q, true);
            const std::int32_t a = en(pol.Ver, j - 1), b = en(pol.Ver, j);
            if (a == b) continue;
            // The start is added with the first pair of differing vertices, at distance 0.
            if (d.empty()) {
                d.push_back(0);
                h.push_back(en(z, a));
            }
            // Runs on over the whole line: (0, 0), (3, 4), (3, 10) give distances 0, 5 and 11.
            L += dist(en(X, a), en(Y, a), en(X, b), en(Y, b));
            d.push_back(L);
            h.push_back(en(z, b));
        }
        // A line whose vertices are all one point still gives one sample; a line without vertices
        // gives none.
        if (d.empty() && n >= 1) {
            d.push_back(0);
            h.push_back(en(z, en(pol.Ver, 1)));
        }
        const auto m = static_cast<std::int32_t>(d.size());
        dx.ReDim(m);
        Cz.ReDim(m);
        Cd.ReDim(m);
        for (std::int32_t j = 1; j <= m; ++j) {
            // The vectors count from 0 and the output arrays from 1.
            dx[static_cast<std::size_t>(j)] = d[static_cast<std::size_t>(j - 1)];
            Cz[static_cast<std::size_t>(j)] = h[static_cast<std::size_t>(j - 1)];
        }
        PuO = m;
        Coordenadas.clear();
        for (std::int32_t j = 1; j <= m; ++j)
            Coordenadas += Num_Texto_Perfil(j, 0, 4) + "\t" + Num_Texto_Perfil(dx[static_cast<std::size_t>(j)], 3, 6) +
                           "\t" + Num_Texto_Perfil(Cz[static_cast<std::size_t>(j)], 3, 6) + "\t\t" +
                           Cd[static_cast<std::size_t>(j)] + "\r\n";
        cuadro_perfil(OLDperf);
        Dibuja_Perfil_rapido0(m, dx, Cz, OLDperf, PP);
        barra_oculta();
    } catch (...) {
        vlm::perf::detail::informa("*Perfil Polilínea SIN MDT en  - Error nº ");
    }
}

// The height range under a polyline is the range of its profile over the
// model: the same samples, so both tell the same ground.
void c_Perfil1::Perfil_Pol_cotas(std::int32_t& Poli, double& Zmin, double& Zmax, double& Zmed) {
    if (Poli == 0) return;
    try {
        if (Poli < 0 || Poli > NoPoli) vlm::perf::detail::fuera_de_intervalo();
        std::int32_t m = 0;
        VArray<double> td, th;
        VArray<std::string> codigos;
        // With false a stop request is neither heeded nor cleared, so the range covers the whole
        // line.
        Muestras_POL(Poli, m, td, th, codigos, false);
        barra_oculta();
        // Checked access: if there is no first sample this fails and is reported, and the three
        // results keep the caller's values.
        double zmin = en(th, 1), zmax = zmin, suma = 0;
        for (std::int32_t k = 1; k <= m; ++k) {
            const double h = th[static_cast<std::size_t>(k)];
            if (zmin < h) zmin = h;
            if (zmax > h) zmax = h;
            suma += h;
        }
        Zmin = zmin;
        Zmax = zmax;
        // A plain mean of the samples, not weighted by the distance between them: heights 10, 10
        // and 40 give 20 wherever they lie.
        Zmed = suma / m;
    } catch (...) {
        vlm::perf::detail::informa("*Perfil_Pol_cotas - Error nº ");
    }
}
