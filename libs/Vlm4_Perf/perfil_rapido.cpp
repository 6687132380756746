// Quick profiles between two points over the model (by triangle sides or by
// the edge list), the approximate profile from the drawing's polylines, the
// cross-section at an axis point and the profiles by nearby points.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "libs/Vlm4_Geo/cgeo_Algorismos1.h"
#include "libs/Vlm4_Geo/cgeo_Terreno1.h"
#include "libs/Vlm4_Perf/c_perfil1.h"
#include "libs/Vlm4_Perf/interno.h"
#include "libs/Vlm4_Perf/muestras.h"
#include "platform/progress/progreso.h"

using vlm::perf::detail::dist;
using vlm::perf::detail::en;

namespace {

// Gathers (distance, height) samples where a plan line meets the model, the drawn polylines or a
// set of loose points, in arrays that count from position 1. quick_profile does the work for three
// thin members that differ in how crossings are searched and which drawing call is used. The usual
// path is to collect with añade, trim the arrays to the count, order them with Ordena_Muestras,
// then list and draw. perfil_eje reuses Perfil_rapido0 without its output and moves the distances
// so that the axis lies at 0. Perfil_Por_Puntos1 and Perfil_Por_Puntos2 only mark points near the
// line and draw nothing.
enum Modo_Rapido { kLados = 0, kAristas = 1, kAristasSinRegistro = 2 };

// Access is unchecked, so both arrays must reach position Ct. A count of 0 gives no lines.
std::string listado(std::int32_t Ct, const VArray<double>& dx, const VArray<double>& Cz) {
    std::string s;
    for (std::int32_t i = 1; i <= Ct; ++i)
        s += c_Perfil1::Num_Texto_Perfil(i, 0, 4) + "\t" + c_Perfil1::Num_Texto_Perfil(dx[static_cast<std::size_t>(i)], 3, 6) +
             "\t" + c_Perfil1::Num_Texto_Perfil(Cz[static_cast<std::size_t>(i)], 3, 6) + "\r\n";
    return s;
}

// Appends a sample, growing both arrays by 1000 when the count reaches their top.
void añade(std::int32_t& Ct, VArray<double>& dx, VArray<double>& Cz, double d, double h) {
    ++Ct;
    // Only dx is tested, so both arrays must be kept at the same size. With a top of 1000, sample
    // 1000 first raises it to 2000.
    if (Ct >= dx.UBound()) {
        dx.ReDimPreserve(dx.UBound() + 1000);
        Cz.ReDimPreserve(Cz.UBound() + 1000);
    }
    dx[static_cast<std::size_t>(Ct)] = d;
    Cz[static_cast<std::size_t>(Ct)] = h;
}

}  // namespace

void c_Perfil1::Perfil_rapido(double&, double&, double&, double&, Lienzo*, std::string&) {}

// Fills Ct, dx and Cz, and unless Sal is set also the listing and the drawing. The points come by
// reference but are only read.
void c_Perfil1::quick_profile(int modo, double& Dp_X1, double& Dp_Y1, double& Dp_X2, double& Dp_Y2, Lienzo* Dperf,
                              std::string& Coordenadas, std::int32_t& Ct, VArray<double>& dx, VArray<double>& Cz,
                              T_Perfiles* Pf, bool Sal) {
    const char* prefijo = modo == kLados     ? "*Perfil Rápido Sin - Error nº "
                          : modo == kAristas ? "*Perfil Rápido0 - Error nº "
                                             : "*Perfil Rápido - Error nº ";
    try {
        // Generous room to begin with; the arrays are cut back to the count before sorting.
        dx.ReDim(10000);
        Cz.ReDim(10000);
        Ct = 0;
        cgeo_Algorismos1 alg;
        bool vert = false;
        // The start height is read at the caller's own point, before the nudge.
        const double h1 = Cota_en_Punto_MDT(Dp_X1, Dp_Y1, vert, false);
        if (h1 != kSinTerreno) añade(Ct, dx, Cz, 0, h1);
        // The nudge works on copies: the caller's points stay where they are.
        double x1 = Dp_X1, y1 = Dp_Y1;
        const double x2 = Dp_X2, y2 = Dp_Y2;
        // From here on distances run from the nudged start: with x1 = x2 = 5 the line starts at
        // 5.0001.
        vlm::perf::detail::empuja(x1, y1, x2, y2);
        // Adds a sample where the profile line meets the side from a to b, with the height
        // interpolated along that side.
        auto cruce = [&](std::int32_t a, std::int32_t b) {
            const double xa = en(X, a), ya = en(Y, a), xb = en(X, b), yb = en(Y, b);
            double xi = 0, yi = 0;
            if (alg.Cruce_XY_2lineas(x1, y1, x2, y2, xa, ya, xb, yb, xi, yi))
                añade(Ct, dx, Cz, dist(x1, y1, xi, yi), Cota_en_Segmento(xa, ya, en(z, a), xb, yb, en(z, b), xi, yi));
        };
        if (modo == kLados) {
            // A model of one triangle has NoTri 0.
            if (NoTri < 0) return;
            const std::int32_t q = Progreso_Inicia_intervalo(NoTri, 100);
            for (std::int32_t i : triangulos_indice().Cerca_Segmento(x1, y1, x2, y2)) {
                if (i > NoTri) break;
                tick(i, q, true);
                const std::int32_t a = en(V1, i), b = en(V2, i), c = en(V3, i);
                // Neighbouring triangles test their common side twice; the exact repeats this
                // gives are dropped when the samples are ordered.
                cruce(a, b);
                cruce(c, b);
                cruce(c, a);
            }
            barra_oculta();
        } else {
            for (std::int32_t k0 : aristas_indice().Cerca_Segmento(x1, y1, x2, y2)) {
                // The index counts edges from 0 while R1 and R2 start at 1: entry 0 is edge 1.
                // Triangle numbers need no such step, as they start at 0 themselves.
                const std::int32_t k = k0 + 1;
                cruce(en(R1, k), en(R2, k));
            }
        }
        const double h2 = Cota_en_Punto_MDT(x2, y2, vert, false);
        if (h2 != kSinTerreno) añade(Ct, dx, Cz, dist(x1, y1, x2, y2), h2);
        // Ordena_Muestras leaves fewer than 2 samples untouched, so this trim is what sizes the
        // arrays in that case.
        dx.ReDimPreserve(Ct);
        Cz.ReDimPreserve(Ct);
        vlm::perf::Ordena_Muestras(Ct, dx, Cz, nullptr, 0);
        // Leaves with the samples ready and Coordenadas and the canvas untouched, which is what
        // perfil_eje needs.
        if (Sal) return;
        Coordenadas = listado(Ct, dx, Cz);
        cuadro_perfil(Dperf);
        // The other drawing call needs a T_Perfiles, which Perfil_rapido1 does not have to give.
        if (modo == kAristasSinRegistro || !Pf)
            Dibuja_Perfil_rapido(Ct, dx, Cz, Dperf);
        else
            Dibuja_Perfil_rapido0(Ct, dx, Cz, Dperf, *Pf);
    } catch (...) {
        vlm::perf::detail::informa(prefijo);
    }
}

void c_Perfil1::Perfil_rapido1_Sin_R(double& Dp_X1, double& Dp_Y1, double& Dp_X2, double& Dp_Y2, Lienzo* Dperf,
                                     std::string& Coordenadas, std::int32_t& Ct, VArray<double>& dx,
                                     VArray<double>& Cz, T_Perfiles& Pf, bool Sal) {
    // Searches by triangle sides, the one mode that reports progress.
    quick_profile(kLados, Dp_X1, Dp_Y1, Dp_X2, Dp_Y2, Dperf, Coordenadas, Ct, dx, Cz, &Pf, Sal);
}

void c_Perfil1::Perfil_rapido0(double& Dp_X1, double& Dp_Y1, double& Dp_X2, double& Dp_Y2, Lienzo* Dperf,
                               std::string& Coordenadas, std::int32_t& Ct, VArray<double>& dx, VArray<double>& Cz,
                               T_Perfiles& Pf, bool Sal) {
    // Searches by the edge list, where an edge is listed once instead of once per triangle.
    quick_profile(kAristas, Dp_X1, Dp_Y1, Dp_X2, Dp_Y2, Dperf, Coordenadas, Ct, dx, Cz, &Pf, Sal);
}

void c_Perfil1::Perfil_rapido1(double& Dp_X1, double& Dp_Y1, double& Dp_X2, double& Dp_Y2, Lienzo* Dperf,
                               std::string& Coordenadas, std::int32_t& Ct, VArray<double>& dx, VArray<double>& Cz,
                               bool Sal) {
    quick_profile(kAristasSinRegistro, Dp_X1, Dp_Y1, Dp_X2, Dp_Y2, Dperf, Coordenadas, Ct, dx, Cz, nullptr, Sal);
}

void c_Perfil1::Perfil_Aproximado(double&, double&, double&, double&, Lienzo*, std::string&) {}

// Takes heights from the polylines the line crosses, not from the model. The two ends get no
// sample of their own, so the profile runs from the first crossing to the last.
void c_Perfil1::Perfil_Aproximado1(double& Dp_X1, double& Dp_Y1, double& Dp_X2, double& Dp_Y2, Lienzo* Dperf,
                                   std::string& Coordenadas, std::int32_t& Ct, VArray<double>& dx, VArray<double>& Cz,
                                   bool Pol_2D) {
    try {
        dx.ReDim(1000);
        Cz.ReDim(1000);
        Ct = 0;
        cgeo_Algorismos1 alg;
        const double x1 = Dp_X1, y1 = Dp_Y1, x2 = Dp_X2, y2 = Dp_Y2;
        for (std::int32_t i = 1; i <= NoPoli; ++i) {
            const udt_Conexion& pol = en(Cn, i);
            // Unless flat polylines are wanted, one with height 0 at all its vertices is passed
            // over. A single other height is enough to keep it: 0, 0, 12 counts.
            if (!Pol_2D) {
                bool con_cota = false;
                for (std::int32_t k = 1; k <= pol.nVer && !con_cota; ++k) con_cota = en(z, en(pol.Ver, k)) != 0;
                if (!con_cota) continue;
            }
            // Polylines on layers that are switched off add nothing.
            if (!es_cierto(en(Capas, pol.Capa).activa)) continue;
            for (std::int32_t k = 2; k <= pol.nVer; ++k) {
                const std::int32_t a = en(pol.Ver, k - 1), b = en(pol.Ver, k);
                const double xa = en(X, a), ya = en(Y, a), xb = en(X, b), yb = en(Y, b);
                double xi = 0, yi = 0;
                if (alg.Cruce_XY_2lineas(x1, y1, x2, y2, xa, ya, xb, yb, xi, yi))
                    añade(Ct, dx, Cz, dist(x1, y1, xi, yi),
                          Cota_en_Segmento(xa, ya, en(z, a), xb, yb, en(z, b), xi, yi));
            }
        }
        dx.ReDimPreserve(Ct);
        Cz.ReDimPreserve(Ct);
        vlm::perf::Ordena_Muestras(Ct, dx, Cz, nullptr, 0);
        Coordenadas = listado(Ct, dx, Cz);
    } catch (...) {
        // A failure gives an empty profile, reported, never a partial one
        // shown as if it were complete.
        Ct = 0;
        // The arrays must shrink along with Ct, as the drawing below also runs after a failure.
        dx.ReDim(0);
        Cz.ReDim(0);
        Coordenadas.clear();
        vlm::perf::detail::informa("*Perfil Aproximado - Error nº ");
    }
    cuadro_perfil(Dperf);
    Dibuja_Perfil_rapido(Ct, dx, Cz, Dperf);
}

// With cero set, the P.Lin lines held in P are shifted along with the ground and widen the height
// range.
void c_Perfil1::perfil_eje(bool cero, T_Perfiles& P, Lienzo* Dperf, bool NoDibujar) {
    try {
        std::string lista;
        double x1 = P.S.X1, y1 = P.S.Y1, x2 = P.S.X2, y2 = P.S.Y2;
        Perfil_rapido0(x1, y1, x2, y2, Dperf, lista, P.Ptos, P.Pk, P.Ct, P, true);
        // Too little ground ends the work, except when cero is set and P has lines: then the range
        // can come from those lines alone.
        if (P.Ptos < 2 && (!cero || P.Lin == 0)) return;
        // Moves the origin from the left end to the axis: with Izq = 20, distances 0, 15, 40
        // become -20, -5, 20.
        for (std::int32_t i = 1; i <= P.Ptos; ++i) en(P.Pk, i) -= P.Izq;
        if (cero)
            for (std::int32_t j = 1; j <= P.Lin; ++j) {
                // Shifted in place and not refilled here as Pk is, so X1 and X2 must arrive
                // measured from the left end at each call.
                en(P.X1, j) -= P.Izq;
                en(P.X2, j) -= P.Izq;
            }
        // The axis sample needs samples on both sides of it.
        if (P.Ptos >= 1 && P.Pk[1] < 0 && P.Pk[static_cast<std::size_t>(P.Ptos)] > 0) {
            cgeo_Terreno1 t;
            P.S.Ze = t.TF_Y_del_Terreno_dando_su_X(P.Pk, P.Ct, 0);
            ++P.Ptos;
            P.Pk.ReDimPreserve(P.Ptos);
            P.Ct.ReDimPreserve(P.Ptos);
            // The axis sample is appended out of order (-20, -5, 20, 0), so the ordering has to
            // come after it.
            P.Pk[static_cast<std::size_t>(P.Ptos)] = 0;
            P.Ct[static_cast<std::size_t>(P.Ptos)] = P.S.Ze;
        }
        Ordena_terreno_y_quita_repetidos(P.Ptos, P.Pk, P.Ct, false);
        // The range comes from the samples there are, one sample included.
        double ymin = std::numeric_limits<double>::infinity(), ymax = -ymin;
        for (std::int32_t i = 1; i <= P.Ptos; ++i) {
            ymin = std::min(ymin, P.Ct[static_cast<std::size_t>(i)]);
            ymax = std::max(ymax, P.Ct[static_cast<std::size_t>(i)]);
        }
        if (cero && P.Lin > 0) {
            for (const VArray<double>* a : {&P.Y1, &P.Y2}) {
                double lo = std::numeric_limits<double>::infinity(), hi = -lo;
                for (std::int32_t j = 1; j <= P.Lin; ++j) {
                    lo = std::min(lo, en(*a, j));
                    hi = std::max(hi, en(*a, j));
                }
                // Line heights are rounded to whole numbers before they are compared; in the
                // default rounding mode ties go to the even one, 2.5 to 2 and 3.5 to 4.
                lo = std::nearbyint(lo);
                hi = std::nearbyint(hi);
                // The lines can only widen the range: ground from 100.2 to 103.7 with lines from
                // 102 to 105 gives 100.2 to 105.
                if (lo < ymin) ymin = lo;
                if (hi > ymax) ymax = hi;
            }
        }
        // With no heights at all, P keeps the range it came with, and Pc is then taken from that.
        if (ymin <= ymax) {
            P.YMin = ymin;
            P.YMax = ymax;
        }
        // Lies at least 1 below the lowest height: 101.3 and 101 both give 100, and -0.5 gives -2.
        P.Pc = std::floor(P.YMin) - 1;
        if (!NoDibujar) {
            cuadro_perfil(Dperf);
            Dibuja_Perfil_rapido0(P.Ptos, P.Pk, P.Ct, Dperf, P);
        }
    } catch (...) {
        vlm::perf::detail::informa(cero ? "*Perfil Eje0 - Error nº " : "*Perfil Eje - Error nº ");
    }
}

// Ground only: the lines in P are neither shifted nor counted in the range.
void c_Perfil1::Perfil_Eje(T_Perfiles& P, Lienzo* Dperf, bool NoDibujar) { perfil_eje(false, P, Dperf, NoDibujar); }
void c_Perfil1::Perfil_Eje0(T_Perfiles& P, Lienzo* Dperf, bool NoDibujar) { perfil_eje(true, P, Dperf, NoDibujar); }

void c_Perfil1::Perfil_Por_Puntos(double& Dp_X1, double& Dp_Y1, double& Dp_X2, double& Dp_Y2, Lienzo* Dperf,
                                  std::string& Coordenadas, std::int32_t& Ct, VArray<double>& dx, VArray<double>& Cz,
                                  double& Distancia, std::int32_t& npT, VArray<double>& X1, VArray<double>& Y1,
                                  VArray<double>& Z1) {
    try {
        double x1 = Dp_X1, y1 = Dp_Y1;
        vlm::perf::detail::empuja(x1, y1, Dp_X2, Dp_Y2);
        // Distancia is a reference, so the caller sees the 0.5 that replaced its 0.
        if (Distancia == 0) Distancia = 0.5;
        Ct = 0;
        cgeo_Algorismos1 alg;
        dx.ReDim(1000);
        Cz.ReDim(1000);
        for (std::int32_t i = 1; i <= npT; ++i) {
            const double px = en(X1, i), py = en(Y1, i);
            // The sample's distance is the straight one from the start to the point, not its
            // projection on the line: 3 along and 0.4 aside gives about 3.03.
            if (alg.Distancia_Punto_Linea(px, py, x1, y1, Dp_X2, Dp_Y2) <= Distancia)
                añade(Ct, dx, Cz, dist(x1, y1, px, py), en(Z1, i));
        }
        dx.ReDimPreserve(Ct);
        Cz.ReDimPreserve(Ct);
        vlm::perf::Ordena_Muestras(Ct, dx, Cz, nullptr, 0);
        Coordenadas = listado(Ct, dx, Cz);
        cuadro_perfil(Dperf);
        Dibuja_Perfil_rapido(Ct, dx, Cz, Dperf);
    } catch (...) {
        vlm::perf::detail::informa("*Perfil Rápido - Error nº ");
    }
}

void c_Perfil1::Perfil_Por_Puntos1(double& Dp_X1, double& Dp_Y1, double& Dp_X2, double& Dp_Y2, Lienzo*,
                                   std::string&, std::int32_t& Ct, VArray<double>&, VArray<double>&, double& Distancia,
                                   std::int32_t& npT, VArray<double>& X1, VArray<double>& Y1, VArray<double>&,
                                   std::int32_t& npV, VArray<VBool>& Actv) {
    try {
        double x1 = Dp_X1, y1 = Dp_Y1;
        vlm::perf::detail::empuja(x1, y1, Dp_X2, Dp_Y2);
        if (Distancia == 0) Distancia = 0.5;
        Ct = 0;
        cgeo_Algorismos1 alg;
        // Position h stands for point h. A negative npT is sized as 0, and the loop then does
        // nothing.
        Actv.ReDim(std::max(npT, 0));
        std::int32_t cuenta = 0;
        for (std::int32_t h = 1; h <= npT; ++h)
            if (alg.Distancia_Punto_Linea(en(X1, h), en(Y1, h), x1, y1, Dp_X2, Dp_Y2) <= Distancia) {
                Actv[static_cast<std::size_t>(h)] = VTrue;
                ++cuenta;
            }
        // npV changes only with three or more points in the band; otherwise the caller's value
        // stays.
        if (cuenta > 2) npV = cuenta;
    } catch (...) {
        vlm::perf::detail::informa("*Perfil Rápido S - Error nº ");
    }
}

// Sorts the active points into two bands around the line. Actv and Dist are filled by order of
// acceptance, not by point number: if points 2 and 5 are the first accepted and npA came in as 0,
// they take positions 1 and 2.
void c_Perfil1::Perfil_Por_Puntos2(double& Dp_X1, double& Dp_Y1, double& Dp_X2, double& Dp_Y2, Lienzo*,
                                   std::string&, std::int32_t& Ct, VArray<double>&, VArray<double>&, double& Distancia,
                                   double& Ancho, std::int32_t& npT, VArray<double>& X1, VArray<double>& Y1,
                                   VArray<double>&, VArray<VBool>& ActC, std::int32_t& npV, VArray<std::int16_t>& Actv,
                                   std::int32_t& npA, VArray<double>& Dist) {
    try {
        double x1 = Dp_X1, y1 = Dp_Y1;
        vlm::perf::detail::empuja(x1, y1, Dp_X2, Dp_Y2);
        if (Distancia == 0) Distancia = 1;
        Ct = 0;
        cgeo_Algorismos1 alg;
        Actv.ReDim(std::max(npT, 0));
        Dist.ReDim(std::max(npT, 0));
        double cx1 = 0, cy1 = 0, cx2 = 0, cy2 = 0;
        const bool ancho = Ancho > Distancia;
        // Only when the outer band is wider is a second line built, from the profile's angle plus
        // and minus 100 and its length; Dist is measured to it and is not filled otherwise.
        if (ancho) {
            double a = 0, L = 0;
            alg.recta_Angulo_y_Dist(x1, y1, Dp_X2, Dp_Y2, a, L);
            alg.XY_dando_ANG_DIST(x1, y1, a + 100, L, cx1, cy1);
            alg.XY_dando_ANG_DIST(x1, y1, a - 100, L, cx2, cy2);
        }
        std::int32_t cuenta = 0;
        for (std::int32_t h = 1; h <= npT; ++h) {
            if (!es_cierto(en(ActC, h))) continue;
            const double px = en(X1, h), py = en(Y1, h);
            const double d = alg.Distancia_Punto_Linea(px, py, x1, y1, Dp_X2, Dp_Y2);
            // Ancho is the outer limit even when it is smaller than Distancia. With Distancia = 1
            // and Ancho = 5, points at 0.5, 3 and 7 give 1, 2 and no entry.
            if (d > Ancho) continue;
            // Counts on from the value passed in, so the caller sets the start. If that takes it
            // past npT, the checked access below fails and is reported.
            ++npA;
            if (d <= Distancia) {
                en(Actv, npA) = 1;
                ++cuenta;
            } else {
                en(Actv, npA) = 2;
            }
            if (ancho) en(Dist, npA) = alg.Distancia_Punto_Linea(px, py, cx1, cy1, cx2, cy2);
        }
        // Counts the inner band only; points marked 2 do not help to reach three.
        if (cuenta > 2) npV = cuenta;
    } catch (...) {
        vlm::perf::detail::informa("*Perfil_Por_Puntos2 - Error nº ");
    }
}
