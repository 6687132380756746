/*
 * Measures polylines, contours and the terrain model: lengths, plan areas, sloping areas, and
 * volumes against a horizontal plane. The polyline functions fetch a checked polyline and pass it
 * to one shared measuring routine. Volumes are found by clipping each triangle against the polygon
 * and integrating the height above the plane over the piece. The surface report for a polyline
 * instead takes whole triangles by their centroid. Errors inside the public measuring functions
 * are caught there and shown as a message, so callers see zeros, unchanged results or an empty
 * report.
 */
#include "app/terrain/medidas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/core/entities/precondiciones.h"
#include "app/core/entities/punto_en_poligono.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/arrastre.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/ordenes.h"
#include "app/core/servicios/proceso.h"
#include "app/core/servicios/vista.h"
#include "app/terrain/delaunay.h"
#include "app/terrain/interno.h"
#include "app/terrain/recorte_poligono.h"
#include "common/texto.h"
#include "libs/Vlm4_Geo/malla_01mm.h"
#include "libs/Vlm4_Geo/predicados.h"
#include "platform/dialogs/dialogos.h"
#include "platform/gdi/gdi.h"
#include "platform/progress/progreso.h"

// Shared between runs: the volume report proposes this height as the default and stores the user's
// answer back in it.
double Plano_Comparacion = 0;

namespace vlm::terreno {

using namespace poligono;

namespace {

using vlm::platform::dialogos;
namespace msg = vlm::platform::msg;

const char* const CRLF = "\r\n";

// The vertex points of polyline k (1..nVer), checked against the point arrays.
const udt_Conexion& polilinea(std::int32_t k) {
    // Checking the polyline number and all its vertices once here lets the callers index the point
    // arrays freely. The error thrown is caught by their own handlers.
    const auto& D = Dibujo_Actual;
    if (k < 1 || k > D.Cn.NoPoli) throw vlm::VbError(9, "Subscript out of range");
    const auto& c = D.Cn.Cn[k];
    for (std::int32_t i = 1; i <= c.nVer; ++i)
        if (c.Ver[i] < 0 || c.Ver[i] > D.Pt.nPtos) throw vlm::VbError(9, "Subscript out of range");
    return c;
}

// Area, plan and 3D lengths of the polyline over the given arrays.
void mide(const udt_Conexion& c, const VArray<double>& X, const VArray<double>& Y, const VArray<double>& Z, double& A,
          double& L2, double& L3) {
    // Each segment adds the signed trapezoid between itself and the X axis. For the square (0,0),
    // (10,0), (10,10), (0,10), (0,0) the terms are 0, 0, 100 and 0, so the area is 100; the
    // opposite direction gives -100, which is why the absolute value is taken.
    A = L2 = L3 = 0;
    for (std::int32_t i = 2; i <= c.nVer; ++i) {
        const std::int32_t a = c.Ver[i - 1], b = c.Ver[i];
        A += (X[a] - X[b]) * 0.5 * (Y[b] + Y[a]);
        const double d = std::hypot(X[a] - X[b], Y[a] - Y[b]);
        L2 += d;
        L3 += std::sqrt(d * d + (Z[a] - Z[b]) * (Z[a] - Z[b]));
    }
    A = std::fabs(A);
    // An area has a meaning only for a closed line, so an open one gets 0 while its lengths stay.
    // Closed means that the first and last vertices have exactly equal X and Y; their point
    // numbers may differ. The nVer test comes first so that an empty polyline never has its
    // vertices read.
    if (c.nVer < 1 || X[c.Ver[1]] != X[c.Ver[c.nVer]] || Y[c.Ver[1]] != Y[c.Ver[c.nVer]]) A = 0;
}

}  // namespace

double Signo_en_la_Malla(double ax, double ay, double bx, double by, double cx, double cy) {
    return vlm::geo::Invertido_en_Dobles(ax, ay, bx, by, cx, cy) ? -1 : 1;
}

double Signo_en_la_Malla(std::int32_t a, std::int32_t b, std::int32_t c) {
    const auto& P = Dibujo_Actual.Pt;
    return Signo_en_la_Malla(P.X[a], P.Y[a], P.X[b], P.Y[b], P.X[c], P.Y[c]);
}

// Both areas come from the cross product of two edges: its vertical part is twice the plan area
// and its full length twice the sloping one. Corners (0,0,0), (4,0,3), (0,5,0) give the normal
// (-15, 0, 20), hence 10 in plan and 12.5 in 3D. Both carry the mesh sign, so an inverted triangle
// subtracts from a sum. The slot and its corners are not checked here; the loops that add up areas
// test them first.
void Areas_Triangulo(std::int32_t t, double& a2d, double& a3d) {
    const auto& P = Dibujo_Actual.Pt;
    const auto& T = Dibujo_Actual.Tr;
    const std::int32_t a = T.V1[t], b = T.V2[t], c = T.V3[t];
    const double ux = P.X[b] - P.X[a], uy = P.Y[b] - P.Y[a], uz = P.z[b] - P.z[a];
    const double vx = P.X[c] - P.X[a], vy = P.Y[c] - P.Y[a], vz = P.z[c] - P.z[a];
    const double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
    const double signo = Signo_en_la_Malla(a, b, c);
    a2d = signo * std::fabs(nz) / 2;
    a3d = signo * std::sqrt(nx * nx + ny * ny + nz * nz) / 2;
}

Volumen_Poligono Volumen_en_Poligono(const double* xs, const double* ys, std::size_t n, double plano,
                                     const std::function<void(std::int32_t)>& tomado) {
    Volumen_Poligono r;
    const auto& D = Dibujo_Actual;
    const auto& P = D.Pt;
    const auto& T = D.Tr;
    // NoTri = 0 still means one slot to look at, so only a negative count ends here.
    if (n < 3 || T.NoTri < 0) return r;
    // A local origin keeps the products small on survey coordinates.
    const double ox = *std::min_element(xs, xs + n), oy = *std::min_element(ys, ys + n);
    std::vector<P2> pol(n);
    for (std::size_t i = 0; i < n; ++i) pol[i] = {xs[i] - ox, ys[i] - oy};
    double giro = 0;
    // Twice the signed area of the polygon. Only its sign is used, to tell the clipping which way
    // the polygon turns, so the caller may give the vertices in either direction.
    for (std::size_t i = 0; i < n; ++i) giro += cruz({0, 0}, pol[i], pol[(i + 1) % n]);
    const double signo = giro < 0 ? -1 : 1;
    // Built once from the whole polygon and reused for every triangle.
    const Rejilla_Lados rejilla(pol);
    const std::int32_t paso = progreso(T.NoTri, 100);
    Pasos_Espaciados pasos;
    for (std::int32_t t = 0; t <= T.NoTri; ++t) {
        if (pasos.avanza(t, paso, T.NoTri)) atiende_mensajes();
        const std::int32_t a = T.V1[t], b = T.V2[t], c = T.V3[t];
        if (!triangulo_valido(a, b, c, P.nPtos)) continue;
        std::vector<P2> tri = {{P.X[a] - ox, P.Y[a] - oy}, {P.X[b] - ox, P.Y[b] - oy}, {P.X[c] - ox, P.Y[c] - oy}};
        const double doble = cruz(tri[0], tri[1], tri[2]);
        // A triangle without plan area holds no volume, and it would also make det zero in the
        // height formula below.
        if (doble == 0) continue;
        // The clipping gets its triangles turning one way. Only this copy is swapped: pa, pb and
        // pc below keep the stored order, so that they still match za, zb and zc.
        if (doble < 0) std::swap(tri[1], tri[2]);
        // A sliver inverted in the doubles takes back the ground it overlaps.
        const double malla = Signo_en_la_Malla(a, b, c);
        // The terrain's height above the plane is linear over the triangle.
        const double za = P.z[a] - plano, zb = P.z[b] - plano, zc = P.z[c] - plano;
        const P2 pa{P.X[a] - ox, P.Y[a] - oy}, pb{P.X[b] - ox, P.Y[b] - oy}, pc{P.X[c] - ox, P.Y[c] - oy};
        const double det = cruz(pa, pb, pc);
        // Weights the corner heights by barycentric coordinates: at pa l1 is 1 and the result is
        // za, and at the centroid it is the mean of the three. Numerator and det change sign
        // together, so the triangle's turn doesn't matter.
        const auto h = [&](const P2& q) {
            const double l1 = cruz(q, pb, pc) / det, l2 = cruz(pa, q, pc) / det;
            return l1 * za + l2 * zb + (1 - l1 - l2) * zc;
        };
        // The clipping reports the sign of its piece in s, and the same factor must go on the area
        // and on both volumes to keep them consistent.
        double s = 1;
        const std::vector<P2> pieza = Parte_en_Triangulo(pol, rejilla, signo, tri, s);
        if (pieza.empty()) continue;
        double area = 0;
        integral(pieza, [](const P2&) { return 0.0; }, &area);
        area *= s;
        // Written as a negation so that a NaN area is skipped too, along with empty and reversed
        // pieces.
        if (!(area > 0)) continue;
        // The piece is cut where the terrain crosses the plane, and the same h is integrated over
        // both parts. The part below therefore comes out negative, and desmonte plus terraplen is
        // the net volume. Terrain 2 m above the plane over 10 m2 adds 20 to desmonte.
        const double arriba = s * integral(corta(pieza, h), h);
        const double abajo = s * integral(corta(pieza, [&](const P2& q) { return -h(q); }), h);
        r.desmonte += malla * arriba;
        r.terraplen += malla * abajo;
        r.area += malla * area;
        ++r.triangulos;
        // Reported only for triangles that really share ground with the polygon, a set that
        // doesn't depend on the plane.
        if (tomado) tomado(t);
    }
    return r;
}

}  // namespace vlm::terreno

namespace t = vlm::terreno;
using vlm::platform::dialogos;
namespace msg = vlm::platform::msg;

// A number of 0 or less gives 0 without a message, while one beyond the last polyline is reported
// through the handler and also gives 0.
double Poli_Longt(std::int32_t k) {
    if (k <= 0) return 0;
    try {
        double A, L2, L3;
        const auto& P = Dibujo_Actual.Pt;
        t::mide(t::polilinea(k), P.X, P.Y, P.z, A, L2, L3);
        return L2;
    } catch (...) {
        t::informa(vlm::mensaje_de_error("Poli_Longt - Error nº ", vlm::error_de(std::current_exception())), "Velmora");
        return 0;
    }
}

// The area doubles as the test for being closed, since mide sets it to 0 for an open polyline;
// aviso decides whether the user is told.
double Poli_Cerrada(std::int32_t k, bool aviso) {
    if (k <= 0) return 0;
    try {
        double A, L2, L3;
        const auto& P = Dibujo_Actual.Pt;
        t::mide(t::polilinea(k), P.X, P.Y, P.z, A, L2, L3);
        // A NaN is not equal to 0 and would slip past the next test, so it is turned into 0 first.
        if (std::isnan(A)) A = 0;
        if (aviso && A == 0) dialogos().MsgBox("La polilínea no está cerrada", msg::Information, "Superficie polilínea");
        return A;
    } catch (...) {
        t::informa(vlm::mensaje_de_error("Poli_Cerrada - Error nº ", vlm::error_de(std::current_exception())),
                   "Velmora");
        return 0;
    }
}

// With k below 1, or when the polyline fails its checks, the three results are not touched. The
// callers here set them to 0 beforehand for that reason.
void Polili_Superfic_y_long1(std::int32_t k, double& A, double& L2, double& L3, std::string&, bool) {
    if (k < 1) return;
    try {
        const auto& P = Dibujo_Actual.Pt;
        t::mide(t::polilinea(k), P.X, P.Y, P.z, A, L2, L3);
    } catch (...) {
        t::informa(vlm::mensaje_de_error("Polili_Superfic_y_long1 - Error nº ", vlm::error_de(std::current_exception())),
                   "Velmora");
    }
}

void Polilínea_superficie_y_perímetro(std::int32_t k, double& A, double& L2, double& L3, std::string&, bool) {
    // Unlike Polili_Superfic_y_long1, the results are cleared first and k = 0 is reported as an
    // error. With fewer than three vertices the lengths stay 0 as well.
    A = L2 = L3 = 0;
    try {
        const auto& c = t::polilinea(k);
        if (c.nVer < 3) return;
        const auto& P = Dibujo_Actual.Pt;
        // While the 3D view is painted the arrays hold the projection; the
        // plan waits in the 3D view's copies, which have the same indices.
        t::mide(c, P.X, P.Y, P.z, A, L2, L3);
    } catch (...) {
        t::informa(vlm::mensaje_de_error("Polilínea superficie y perímetro - Error nº ",
                                         vlm::error_de(std::current_exception())),
                   "Velmora");
    }
}

// Contour vertices are stored in the curve itself and count from 0 to nVer, whereas a polyline's
// run from 1 and are point numbers. A negative number is an error; 0 or one past the last curve
// quietly gives zeros and leaves texto alone.
void curva_superficie_y_perímetro(std::int32_t c, double& A, double& P, std::string& texto, bool listado) {
    A = P = 0;
    try {
        const auto& Cv = Dibujo_Actual.Cv;
        if (c < 0) throw vlm::VbError(9, "Subscript out of range");
        if (c == 0 || c > Cv.NoCurvas || Cv.NoCurvas < 1) return;
        const auto& L = Cv.Cv[c];
        // The printed number is j + 1, so the vertex in position 0 is listed as 1.
        const auto fila = [&](std::int32_t j, bool ultima_tab) {
            return S_FM0(double(j + 1), 0, 6) + "\t" + S_FM0(L.Ver[j].X, 3, 10) + "\t" + S_FM0(L.Ver[j].Y, 3, 10) +
                   (ultima_tab ? "\t" : "") + t::CRLF;
        };
        if (listado) {
            texto = std::string("   Nº ") + "\t" + "       X      " + "\t" + "       Y      " + "\t" + t::CRLF + " _____" +
                    "\t" + " _____________" + "\t" + " _____________" + "\t" + t::CRLF + fila(0, false);
        }
        for (std::int32_t i = 1; i <= L.nVer; ++i) {
            const auto& a = L.Ver[i - 1];
            const auto& b = L.Ver[i];
            A += (a.X - b.X) * 0.5 * (b.Y + a.Y);
            P += std::hypot(a.X - b.X, a.Y - b.Y);
            if (listado) texto += fila(i, true);
        }
        A = std::fabs(A);
        const auto& f = L.Ver[0];
        const auto& u = L.Ver[L.nVer];
        // Contours count as closed with a gap below 0.03 in X and in Y, unlike the exact match
        // asked of polylines. A start at X = 100.00 and an end at 100.02 pass; an end at 100.05
        // makes the area 0, while the length is kept.
        if (!(f.X - 0.03 < u.X && u.X < f.X + 0.03 && f.Y - 0.03 < u.Y && u.Y < f.Y + 0.03)) A = 0;
    } catch (...) {
        t::informa(vlm::mensaje_de_error("curva superficie y perímetro  - Error nº ",
                                         vlm::error_de(std::current_exception())),
                   "Velmora");
    }
}

double Volumen_de_un_Triángulo(std::int32_t tri, double plano, double& area) {
    try {
        const auto& P = Dibujo_Actual.Pt;
        const auto& T = Dibujo_Actual.Tr;
        double a3d = 0;
        t::Areas_Triangulo(tri, area, a3d);
        // The mean corner height over the plane times the plan area is exact for a flat triangle:
        // heights 10, 13 and 16 over plane 10 with 20 m2 give 60 m3. Areas_Triangulo has to run
        // first because it fills area, whose sign passes into the volume.
        return ((P.z[T.V1[tri]] + P.z[T.V2[tri]] + P.z[T.V3[tri]]) / 3 - plano) * area;
    } catch (...) {
        t::informa(vlm::mensaje_de_error("Volumen de un Triángulo - Error nº ", vlm::error_de(std::current_exception())),
                   "Velmora");
        area = 0;
        return 0;
    }
}

void Volumen_de_una_Polilinea(std::int32_t k, std::string& informe) {
    auto& D = Dibujo_Actual;
    auto* caja = vlm::servicio_vista().draw;
    auto* barra = vlm::platform::barra_progreso();
    try {
        double A_pol = 0, L2 = 0, L3 = 0;
        std::string nada;
        Polili_Superfic_y_long1(k, A_pol, L2, L3, nada, false);
        if (k == 0) {
            dialogos().MsgBox("No hay Polilineas", msg::Critical, "Volumen Polilínea");
            return;
        }
        if (Hay_MDT("Volumen Polilínea:") == 0 || D.Tr.NoTri < 1) return;
        const auto& c = t::polilinea(k);
        const auto& P = D.Pt;
        // The same exact closing test as in mide, made here so that an open polyline ends with a
        // message before any drawing or clipping starts.
        if (c.nVer < 1 || P.X[c.Ver[1]] != P.X[c.Ver[c.nVer]] || P.Y[c.Ver[1]] != P.Y[c.Ver[c.nVer]]) {
            dialogos().MsgBox("La polilinea nº" + std::to_string(k) + " no está cerrada ", msg::Critical,
                                 "Eliminar triángulos exteriores:");
            return;
        }
        // The polygon without repeated consecutive vertices or the closing one.
        std::vector<double> xs, ys;
        for (std::int32_t i = 1; i < c.nVer; ++i) {
            const double x = P.X[c.Ver[i]], y = P.Y[c.Ver[i]];
            // A repeated vertex would give the polygon a side of length zero.
            if (!xs.empty() && xs.back() == x && ys.back() == y) continue;
            xs.push_back(x);
            ys.push_back(y);
        }
        // The triangles taken are found first; the plane is asked only when
        // some lie inside.
        if (caja) caja->DrawStyle = 1;
        if (barra) {
            barra->set_Visible(true);
            barra->set_min(0);
            barra->set_max(std::min(D.Tr.NoTri, 32000));
        }
        std::vector<std::int32_t> tomados;
        // This first pass only collects the slots, so the plane passed as 0 has no effect on the
        // outcome.
        t::Volumen_en_Poligono(xs.data(), ys.data(), xs.size(), 0,
                               [&](std::int32_t tri) { tomados.push_back(tri); });
        for (const std::int32_t tri : tomados) {
            // The first corner is repeated at the end so that the three strokes close the outline.
            const std::int32_t v[4] = {D.Tr.V1[tri], D.Tr.V2[tri], D.Tr.V3[tri], D.Tr.V1[tri]};
            for (int j = 0; j < 3; ++j) Linea_Pinta_2P(P.X[v[j]], P.Y[v[j]], P.X[v[j + 1]], P.Y[v[j + 1]], 255);
        }
        // The drawing style and the progress bar are put back before the question is asked, so
        // leaving by either return below needs no clean-up.
        if (caja) {
            caja->DrawStyle = 0;
            caja->Refresh();
        }
        if (barra) barra->set_Visible(false);
        if (tomados.empty()) return;
        std::string propuesto = S_FM0(Plano_Comparacion, 2);
        std::string titulo = "Volumen: Plano de Comparación";
        const std::string respuesta = Pide_Texto(propuesto, titulo);
        const auto leido = Numero_Respondido(respuesta, titulo);
        // Without a usable number the function ends with informe as it came in and the remembered
        // plane unchanged.
        if (!leido) return;
        Plano_Comparacion = *leido;
        // The polygon is clipped a second time, now with the real plane, because the volumes of
        // the first pass were measured from height 0.
        const auto r = t::Volumen_en_Poligono(xs.data(), ys.data(), xs.size(), Plano_Comparacion);
        // Fill is negative here, so the total is the net volume: 120 of cut and -50 of fill give
        // 70, and the report prints the three without signs.
        const double total = r.desmonte + r.terraplen;
        const auto linea = [](const char* etiqueta, double v, int dec, int ancho, const char* unidad) {
            return std::string(etiqueta) + "\t" + S_FM0(v, dec, ancho) + "\t" + unidad;
        };
        // The area error compares the polyline's own area with the ground its triangles cover, so
        // it grows when the polygon reaches beyond the model.
        informe = "Polilínea nº  " + S_Sp(double(k), 6) + t::CRLF +
                  linea("Superficie real            =", A_pol, 2, 15, " m2") + t::CRLF +
                  linea("Superficie por triangulos  =", r.area, 2, 15, " m2") + t::CRLF +
                  linea("Error de superficie        =", std::fabs(r.area - A_pol), 2, 15, " m2") + t::CRLF +
                  linea("Plano de comparación       =", Plano_Comparacion, 2, 15, " m") + t::CRLF + t::CRLF +
                  linea("VOLUMEN TOTAL              =", std::fabs(total), 3, 14, " m3") + t::CRLF +
                  linea("VOLUMEN EN DESMONTE        =", std::fabs(r.desmonte), 3, 14, " m3") + t::CRLF +
                  linea("VOLUMEN EN TERRAPLEN       =", std::fabs(r.terraplen), 3, 14, " m3");
    } catch (...) {
        t::informa(vlm::mensaje_de_error("Volumen de una Polilinea en  - Error nº ",
                                         vlm::error_de(std::current_exception())),
                   "Velmora");
        // A half-finished report is never handed back: the text is emptied, and the bar and the
        // drawing style are restored as on the normal way out.
        informe.clear();
        if (barra) barra->set_Visible(false);
        if (caja) caja->DrawStyle = 0;
    }
}

void Superficie_3D_del_MDT(const Pinta_Triangulo& pinta) {
    auto& D = Dibujo_Actual;
    if (D.Tr.NoTri <= 0) {
        dialogos().MsgBox("No hay mdt", msg::Critical, "Superficie 3D del MDT");
        return;
    }
    try {
        t::inicia("Superficie 3D del MDT");
        const std::int32_t paso = t::progreso(D.Tr.NoTri, 100);
        t::Pasos_Espaciados pasos;
        double a2 = 0, a3 = 0;
        for (std::int32_t i = 0; i <= D.Tr.NoTri; ++i) {
            if (pasos.avanza(i, paso, D.Tr.NoTri)) t::atiende_mensajes();
            // Slots whose corners are not valid points must be passed over before Areas_Triangulo,
            // which indexes the point arrays directly.
            if (!t::triangulo_valido(D.Tr.V1[i], D.Tr.V2[i], D.Tr.V3[i], D.Pt.nPtos)) continue;
            double x, y;
            t::Areas_Triangulo(i, x, y);
            // The optional callback gets the slot of each triangle counted, and the view is
            // refreshed once after the loop rather than for each one.
            if (pinta) pinta(i);
            a2 += x;
            a3 += y;
        }
        if (auto* caja = vlm::servicio_vista().draw) caja->Refresh();
        t::finaliza();
        std::string m = "Superficie en 2D =" + S_FM0(a2, 2, 10) + " m2" + t::CRLF + "Superficie en 3D =" +
                        S_FM0(a3, 2, 10) + " m2" + t::CRLF + "Diferencia       =" + S_FM0(a3 - a2, 2, 10) + " m2";
        std::string titulo = "Superficie 3D del MDT:";
        Muestra_Mensaje(m, titulo);
    } catch (...) {
        t::informa(vlm::mensaje_de_error("Superficie 3D del MDT en - Error nº ", vlm::error_de(std::current_exception())),
                   "Velmora");
        t::finaliza();
    }
}

// Triangles count whole or not at all, by whether their centroid lies inside the polyline; nothing
// is clipped as in Volumen_en_Poligono. The plan area of those taken can therefore differ from the
// polyline's, and that difference is reported as the error.
void Superficie_3D_MDT(std::int32_t k, std::string& texto, const Pinta_Triangulo& pinta) {
    auto& D = Dibujo_Actual;
    if (D.Tr.NoTri < 1) {
        dialogos().MsgBox("No hay mdt", msg::Critical, "Superficie 3D del MDT");
        return;
    }
    if (D.Cn.NoPoli < 1) {
        dialogos().MsgBox("No hay polilíneas", msg::Critical, "Superficie 3D del MDT");
        return;
    }
    try {
        if (auto& f = vlm::servicio_ordenes().Orden_Anula) f(false);
        double A_pol = 0, L2 = 0, L3 = 0;
        std::string nada;
        Polili_Superfic_y_long1(k, A_pol, L2, L3, nada, false);
        const auto& c = t::polilinea(k);
        const auto& P = D.Pt;
        std::vector<double> xs, ys;
        for (std::int32_t i = 1; i <= c.nVer; ++i) {
            xs.push_back(P.X[c.Ver[i]]);
            ys.push_back(P.Y[c.Ver[i]]);
        }
        t::inicia("Superficie 3D del MDT");
        const std::int32_t paso = t::progreso(D.Tr.NoTri, 100);
        double a2 = 0, a3 = 0;
        std::int64_t cuenta = 0;
        // With fewer than three vertices there is no polygon to test against, so no triangle is
        // taken and the sums stay 0.
        if (xs.size() >= 3) {
            const vlm::Poligono_Rejilla pol(xs.data(), ys.data(), xs.size());
            for (std::int32_t i = 0; i <= D.Tr.NoTri; ++i) {
                if (t::avanza(i, paso)) t::atiende_mensajes();
                const std::int32_t a = D.Tr.V1[i], b = D.Tr.V2[i], cc = D.Tr.V3[i];
                if (!t::triangulo_valido(a, b, cc, P.nPtos)) continue;
                // The centroid in plan decides; a triangle crossing the border is taken in full if
                // its centroid is inside and left out otherwise.
                const double cx = (P.X[a] + P.X[b] + P.X[cc]) / 3, cy = (P.Y[a] + P.Y[b] + P.Y[cc]) / 3;
                if (!pol.Contiene(cx, cy)) continue;
                double x, y;
                t::Areas_Triangulo(i, x, y);
                if (pinta) pinta(i);
                a2 += x;
                a3 += y;
                ++cuenta;
            }
        }
        if (auto* caja = vlm::servicio_vista().draw) caja->Refresh();
        t::finaliza();
        const double e = A_pol - a2;
        texto = "Supef 3D= " + S_FM0(a3, 2, 10) + " m2";
        // Differences up to 0.01 m2 pass without comment. With 250.00 for the polyline and 249.50
        // for the triangles, e is 0.50, so the text gets the error added and the detailed message
        // is shown.
        if (std::fabs(e) > 0.01) {
            texto += " (Error =" + S_FM0(e, 2) + " m2)";
            std::string m = "Polilínea nº" + std::to_string(k) + " (" + std::to_string(c.nVer) + " v) en 2D:" + t::CRLF +
                            S_FM0(A_pol, 2, 10) + " m2" + t::CRLF + "Triángulos " + std::to_string(cuenta) +
                            " en 2D:" + t::CRLF + S_FM0(a2, 2, 10) + " m2" + t::CRLF + "Error detectado:" + t::CRLF +
                            S_FM0(e, 2, 10) + " m2)" + t::CRLF + "Superficie Total del MDT en 3D:" + t::CRLF +
                            S_FM0(a3, 2, 10) + " m2";
            std::string titulo = "Superficie polílínea en 2D y 3D ";
            Muestra_Mensaje(m, titulo);
        }
    } catch (...) {
        t::informa(vlm::mensaje_de_error("Superficie_3D_MDT - Error nº ", vlm::error_de(std::current_exception())),
                   "Velmora");
        t::finaliza();
    }
}
