/*
 * Measures a stockpile by comparing the terrain triangles inside a closed polyline with a base
 * surface built from the polyline's own vertices. Volumen_Acopio runs the chain: select the
 * triangles, copy them to a t_Acopio, append and triangulate the base drawing, read the base
 * height under the copied points, and write thicknesses and volumes into a further new drawing.
 * The steps pass data through Dibujo_Actual, whose content changes on the way, so their order is
 * fixed. Polilinea_Acopio1 wraps the chain for one polyline and adds the labels; Polilinea_Acopio
 * repeats it over the selection and merges the results.
 */
#include "app/terrain/acopio.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/core/entities/capas.h"
#include "app/core/entities/precondiciones.h"
#include "app/core/entities/punto_en_poligono.h"
#include "app/core/entities/puntos.h"
#include "app/core/entities/textos.h"
#include "app/core/model/almacen.h"
#include "app/core/model/arbol.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/sumar.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/ordenes.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/topografia.h"
#include "app/terrain/bordes.h"
#include "app/terrain/clasico.h"
#include "app/terrain/interno.h"
#include "app/terrain/mdt.h"
#include "app/terrain/medidas.h"
#include "common/registro.h"
#include "libs/Vlm4_Printer/c_print.h"
#include "platform/dialogs/dialogos.h"

using vlm::platform::dialogos;
namespace msg = vlm::platform::msg;
using namespace vlm::terreno;

namespace {

// Colours are packed as red + 256 * green + 65536 * blue, so the plain 255 used for some layers
// below is red and 65536 * 255 is blue.
constexpr std::int32_t kBlanco = 255 + 256 * 255 + 65536 * 255;
constexpr std::int32_t kVerde = 256 * 255;

// Signed area by trapezoids under each side, positive when the vertices run anticlockwise. The
// unit square (0,0), (1,0), (1,1), (0,1), (0,0) adds 0 + 0 + 1 + 0 = 1. No side is added from the
// last vertex back to the first, so the polyline must repeat its first point at the end.
double area_polilinea(std::int32_t pol) {
    const auto& D = Dibujo_Actual;
    const auto& c = D.Cn.Cn[std::size_t(pol)];
    const auto& P = D.Pt;
    double s = 0;
    for (std::int32_t i = 1; i < c.nVer; ++i) {
        const auto a = std::size_t(c.Ver[std::size_t(i)]), b = std::size_t(c.Ver[std::size_t(i + 1)]);
        s += (P.X[a] - P.X[b]) * (P.Y[b] + P.Y[a]) / 2;
    }
    return s;
}

void zoom_extensiones() {
    if (auto& f = vlm::servicio_vista().Zoom_Extensiones) f();
}

// The outline of the selected triangles, quietly, as the perimeter of a
// triangle selection: the largest boundary ring on a new layer "Perimetro_1".
void perimetro_seleccion() {
    auto& D = Dibujo_Actual;
    std::vector<std::int32_t> tris;
    for (std::int32_t k = 1; k <= D.Sel_Tri.n; ++k) tris.push_back(D.Sel_Tri.L[std::size_t(k)]);
    const auto anillos = Anillos_de_Borde(tris);
    if (anillos.empty()) return;
    // Sizes are compared without sign, so the direction of a ring does not matter. A ring around a
    // hole is smaller than the one enclosing it, so the outer outline wins; on a tie the earlier
    // ring stays.
    std::size_t m = 0;
    for (std::size_t i = 1; i < anillos.size(); ++i)
        if (std::fabs(Area_Anillo(anillos[i])) > std::fabs(Area_Anillo(anillos[m]))) m = i;
    Capas_crea("Perimetro_1", true, 255, 0, true, 0, false, false);
    // The ring counts from 0 and the vertex list from 1, hence the shift by one in the copy.
    VArray<std::int32_t> l;
    l.ReDim(std::int32_t(anillos[m].size()));
    for (std::size_t i = 0; i < anillos[m].size(); ++i) l[i + 1] = anillos[m][i];
    Pol_crea_Indices(std::int32_t(anillos[m].size()), l);
    D.Pols.DibujaPol = 1;
}

}  // namespace

// Returns true when the request is refused and the caller must stop. False means the selection was
// tried, not that it found something: it may be empty, or partial after an error reported below,
// so the caller still has to look at Sel_Tri.n.
bool Acopio_selecciona_Tri(std::int32_t pol) {
    auto& D = Dibujo_Actual;
    if (pol <= 0 || pol > D.Cn.NoPoli) {
        dialogos().MsgBox("No hay Polilineas", msg::Critical, "Volumen Acopio ");
        return true;
    }
    if (Hay_MDT("Acopio Polilínea:") == 0) return true;
    const auto& c = D.Cn.Cn[std::size_t(pol)];
    const auto& P = D.Pt;
    // Closed means that the first and last vertices have exactly equal coordinates; they may be
    // two different points of the drawing. The area test then rejects lines that enclose nothing,
    // such as one that goes out and comes back over itself.
    const bool cerrada = c.nVer >= 2 && P.X[std::size_t(c.Ver[1])] == P.X[std::size_t(c.Ver[std::size_t(c.nVer)])] &&
                         P.Y[std::size_t(c.Ver[1])] == P.Y[std::size_t(c.Ver[std::size_t(c.nVer)])] &&
                         area_polilinea(pol) != 0;
    if (!cerrada) {
        dialogos().MsgBox("La polilinea nº" + str_signo(pol) + " no está cerrada ", msg::Critical, "Acopio:");
        return true;
    }
    // Tells the handler whether inicia was reached, so that finaliza is called there only for a
    // progress display that was begun.
    bool en_proceso = false;
    try {
        auto& S = D.Sel_Tri;
        S.n = 0;
        // Triangles are numbered 0 to NoTri, which makes NoTri + 1 of them, while the selection
        // list is filled from 1. This size holds them even if the whole model is selected.
        S.L.ReDim(D.Tr.NoTri + 1);
        std::vector<double> xs, ys;
        for (std::int32_t v = 1; v <= c.nVer; ++v) {
            xs.push_back(P.X[std::size_t(c.Ver[std::size_t(v)])]);
            ys.push_back(P.Y[std::size_t(c.Ver[std::size_t(v)])]);
        }
        const vlm::Poligono_Rejilla region(xs.data(), ys.data(), xs.size());
        inicia("Seleccionando Triángulos... ");
        en_proceso = true;
        const std::int32_t s = progreso(D.Tr.NoTri, 100);
        Pasos_Espaciados pasos;
        const auto& T = D.Tr;
        // NoTri is the last slot, not the count, so the loop includes it.
        for (std::int32_t t = 0; t <= T.NoTri; ++t) {
            if (pasos.avanza(t, s, D.Tr.NoTri)) atiende_mensajes();
            const auto a = std::size_t(T.V1[std::size_t(t)]), b = std::size_t(T.V2[std::size_t(t)]),
                       cc = std::size_t(T.V3[std::size_t(t)]);
            // Halfway between the first corner and the middle of the opposite side.
            const double x = ((P.X[cc] + P.X[b]) / 2 + P.X[a]) / 2, y = ((P.Y[cc] + P.Y[b]) / 2 + P.Y[a]) / 2;
            // One interior point decides for the whole triangle: for corners (0,0), (4,0), (0,4)
            // it is (1,1). A triangle that crosses the polyline is therefore taken or left entire,
            // never cut, and the outline of the selection can differ from the polyline.
            if (region.valido() && region.Contiene(x, y)) {
                S.L[std::size_t(++S.n)] = t;
                // Marked as it is taken: shaded red, shaded once more when filled.
                if (auto& f = vlm::servicio_vista().MDT_Tri_Rellena) f(t, 255, 2.0);
            }
        }
        finaliza();
    } catch (...) {
        informa(vlm::mensaje_de_error("Acopio_selecciona_Tri - Error nº ", vlm::error_de(std::current_exception())),
                "Velmora");
        if (en_proceso) finaliza();
    }
    return false;
}

// Copies the selected triangles with just the points they use, renumbered from 1, so the later
// steps no longer depend on the source drawing. With nothing selected the argument is left
// untouched.
void Acopio_Terr(t_Acopio& a) {
    try {
        const auto& D = Dibujo_Actual;
        const auto& S = D.Sel_Tri;
        if (S.n <= 0) return;
        const auto& P = D.Pt;
        const auto& T = D.Tr;
        // An entry is 0 for a point no selected triangle uses, -1 for one that is used, and
        // finally the point's new number. Points count from 1, hence the extra slot.
        std::vector<std::int32_t> mapa(std::size_t(P.nPtos) + 1, 0);
        for (std::int32_t k = 1; k <= S.n; ++k) {
            const auto t = std::size_t(S.L[std::size_t(k)]);
            mapa[std::size_t(T.V1[t])] = mapa[std::size_t(T.V2[t])] = mapa[std::size_t(T.V3[t])] = -1;
        }
        // Sized for the whole drawing because the number of points used is not known yet; a.n
        // tells how many entries count.
        a.X.ReDim(P.nPtos);
        a.Y.ReDim(P.nPtos);
        a.Z.ReDim(P.nPtos);
        a.n = 0;
        // Going through the points in order copies a shared corner once. Triangles (7,3,9) and
        // (3,9,5) use points 3, 5, 7 and 9, which become 1 to 4, so the triangles become (3,1,4)
        // and (1,4,2).
        for (std::int32_t j = 1; j <= P.nPtos; ++j) {
            if (!mapa[std::size_t(j)]) continue;
            ++a.n;
            a.X[std::size_t(a.n)] = P.X[std::size_t(j)];
            a.Y[std::size_t(a.n)] = P.Y[std::size_t(j)];
            a.Z[std::size_t(a.n)] = P.z[std::size_t(j)];
            mapa[std::size_t(j)] = a.n;
        }
        a.ntri = S.n;
        for (VArray<std::int32_t>* V : {&a.T, &a.V1, &a.V2, &a.V3}) V->ReDim(S.n);
        for (std::int32_t k = 1; k <= S.n; ++k) {
            const auto t = std::size_t(S.L[std::size_t(k)]);
            // T keeps the triangle's number in the source model, while V1 to V3 hold the new
            // numbers and index a.X, a.Y and a.Z.
            a.T[std::size_t(k)] = std::int32_t(t);
            a.V1[std::size_t(k)] = mapa[std::size_t(T.V1[t])];
            a.V2[std::size_t(k)] = mapa[std::size_t(T.V2[t])];
            a.V3[std::size_t(k)] = mapa[std::size_t(T.V3[t])];
        }
    } catch (...) {
        informa(vlm::mensaje_de_error("Acopio_Terr  - Error nº ", vlm::error_de(std::current_exception())),
                "Velmora");
    }
}

// Fills Zb with the height of the base under each copied point. The base drawing must already be
// current and triangulated: the points come from the argument, the triangles from Dibujo_Actual.
void Acopio_Terrenos(t_Acopio& a) {
    const Busqueda_Por_Lotes lotes;
    try {
        a.Zb.ReDim(a.n);
        etiqueta(0, "Calculando " + std::to_string(a.n) + " puntos...2");
        const std::int32_t s = progreso(a.n, 100);
        Pasos_Espaciados pasos;
        const auto& P = Dibujo_Actual.Pt;
        const auto& T = Dibujo_Actual.Tr;
        for (std::int32_t i = 1; i <= a.n; ++i) {
            if (pasos.avanza(i, s, a.n)) {
                etiqueta(0, "");
                atiende_mensajes();
            }
            const double x = a.X[std::size_t(i)], y = a.Y[std::size_t(i)];
            const std::int32_t t = MDT_tocado(x, y, 0, 0);
            std::int32_t color = kVerde;
            // Triangle 0 is a valid hit, so only a negative number means that the point lies on no
            // triangle.
            if (t >= 0) {
                const auto p = std::size_t(T.V1[std::size_t(t)]), q = std::size_t(T.V2[std::size_t(t)]),
                           r = std::size_t(T.V3[std::size_t(t)]);
                a.Zb[std::size_t(i)] =
                    Cota_en_Triangulo(P.X[p], P.Y[p], P.z[p], P.X[q], P.Y[q], P.z[q], P.X[r], P.Y[r], P.z[r], x, y);
                color = kBlanco;
            } else {
                // The point still gets a value, so Acopio_Cubica can read Zb for all a.n points
                // without a test.
                a.Zb[std::size_t(i)] = 0.0001;
            }
            // White on the base, green where it has none.
            if (auto& f = vlm::servicio_vista().Marca_Punto) f(x, y, color, 4);
        }
    } catch (...) {
        informa(vlm::mensaje_de_error("Acopio_Terrenos - Error nº ", vlm::error_de(std::current_exception())),
                "Velmora");
    }
}

// Builds the ground assumed under the stockpile from nothing but the polyline's vertices and their
// heights. The drawing is appended without triangles and without becoming current; Volumen_Acopio
// does both afterwards. It reads the polyline from Dibujo_Actual, so the source drawing must still
// be current.
void Acopio_Terreno_Base(std::int32_t pol, const std::string& nombre) {
    const auto& D = Dibujo_Actual;
    const auto& c = D.Cn.Cn[std::size_t(pol)];
    u_Velmora1 b;
    b.CLASE = "PLANTA";
    b.Nombre = nombre;
    b.Cp.nocap = 1;
    b.Cp.Caprincipal = 1;
    b.Cp.Capas.ReDim(1);
    b.Cp.Capas[1].Nombre = "Terreno original";
    b.Cp.Capas[1].activa = VTrue;
    b.Cp.Capas[1].Color = 255;
    b.Cp.Capas[1].grosor = 1.0f;
    const std::int32_t n = c.nVer - 1;  // the closing vertex repeats the first
    auto& P = b.Pt;
    P.nPtos = n;
    P.Nmb.ReDim(n);
    P.X.ReDim(n);
    P.Y.ReDim(n);
    P.z.ReDim(n);
    P.Codigo.ReDim(n);
    P.Inform.ReDim(n);
    P.CapaP.ReDim(n);
    for (std::int32_t i = 1; i <= n; ++i) {
        const auto k = std::size_t(c.Ver[std::size_t(i)]);
        P.X[std::size_t(i)] = D.Pt.X[k];
        P.Y[std::size_t(i)] = D.Pt.Y[k];
        P.z[std::size_t(i)] = D.Pt.z[k];
        P.CapaP[std::size_t(i)] = 1;
    }
    b.Cn.NoPoli = 1;
    b.Cn.Cn.ReDim(1);
    auto& q = b.Cn.Cn[1];
    q.nVer = c.nVer;
    q.Ver.ReDim(c.nVer);
    q.Ver[0] = -200;
    // The copied points are numbered in vertex order, and the last entry returns to point 1 to
    // close the ring: a polyline of 5 vertices gives 4 points and the list 1, 2, 3, 4, 1.
    for (std::int32_t i = 1; i < c.nVer; ++i) q.Ver[std::size_t(i)] = i;
    q.Ver[std::size_t(c.nVer)] = 1;
    q.Capa = 1;
    b.Tr.NoTri = 0;
    b.Tr.V1.ReDim(0);
    b.Tr.V2.ReDim(0);
    b.Tr.V3.ReDim(0);
    b.Pr.Pun.DibujaPtos = 1;
    b.Pr.Pun.EstiloColor = 3;
    b.Pr.Pols.DibujaPol = 1;
    ++Dibujos.N;
    // The new drawing takes the last index, so Dibujos.N is how the caller finds it. The array
    // grows only when it has no room left.
    if (Dibujos.D.UBound() < Dibujos.N) Dibujos.D.ReDimPreserve(Dibujos.N);
    Dibujos.D[std::size_t(Dibujos.N)] = std::move(b);
}

// Writes the thickness model into the current drawing and the volumes into the text. The drawing
// must have no points yet, because the triangles stored below use the numbers of the copy as point
// numbers.
void Acopio_Cubica(const t_Acopio& a, std::string& resultado) {
    const char* paso = "1";
    try {
        auto& D = Dibujo_Actual;
        Capas_crea("Terraplen", true, 65536 * 255, 0, true, 0, false, false);
        // The layer's number is read right after its creation, before the next layer raises the
        // count.
        const std::int32_t terraplen = D.Cp.nocap;
        Capas_crea("Desmonte", true, 255, 0, true, 0, false, false);
        const std::int32_t desmonte = D.Cp.nocap;
        for (std::int32_t i = 1; i <= a.n; ++i) {
            // The points are created with the thickness as their height, not with the ground
            // level. They must be created in the order of i to keep their numbers equal to those
            // in a.V1 to a.V3.
            const double d = a.Z[std::size_t(i)] - a.Zb[std::size_t(i)];
            // A point above the base is fill, as its triangles are.
            Punto_crea("", a.X[std::size_t(i)], a.Y[std::size_t(i)], d, "", d > 0 ? terraplen : desmonte);
        }
        paso = "2";
        double vt = 0, st = 0, vd = 0, sd = 0;
        for (std::int32_t k = 1; k <= a.ntri; ++k) {
            const auto p = std::size_t(a.V1[std::size_t(k)]), q = std::size_t(a.V2[std::size_t(k)]),
                       r = std::size_t(a.V3[std::size_t(k)]);
            // Mean thickness times plan area is the volume between the two surfaces over the
            // triangle: corners of 1, 2 and 3 m over 10 m2 give 20 m3. The triangle counts whole
            // on one side by its mean, so corners of 3, 0 and -1.5 give 0.5 and go to fill.
            const double t = (a.Z[p] + a.Z[q] + a.Z[r]) / 3 - (a.Zb[p] + a.Zb[q] + a.Zb[r]) / 3;
            // |cross| / 2: a triangle in one line has area 0, not a failure;
            // a sliver inverted in the doubles takes back what it overlaps.
            const double A =
                Signo_en_la_Malla(a.X[p], a.Y[p], a.X[q], a.Y[q], a.X[r], a.Y[r]) *
                std::fabs((a.X[q] - a.X[p]) * (a.Y[r] - a.Y[p]) - (a.Y[q] - a.Y[p]) * (a.X[r] - a.X[p])) / 2;
            // A mean of exactly 0 adds no volume but puts its area with the cut.
            if (t > 0) vt += t * A, st += A;
            else vd += t * A, sd += A;
        }
        paso = "3";
        vt = std::fabs(vt);
        // Cut thicknesses are negative, so their sum is too; the report shows it as a positive
        // amount.
        vd = std::fabs(vd);
        auto& T = D.Tr;
        // NoTri is the last slot: 12 triangles give 11. The copy below moves the list from base 1
        // to base 0.
        T.NoTri = a.ntri - 1;  // slots from 0
        T.V1.ReDim(std::max(T.NoTri, 0));
        T.V2.ReDim(std::max(T.NoTri, 0));
        T.V3.ReDim(std::max(T.NoTri, 0));
        for (std::int32_t k = 1; k <= a.ntri; ++k) {
            T.V1[std::size_t(k - 1)] = a.V1[std::size_t(k)];
            T.V2[std::size_t(k - 1)] = a.V2[std::size_t(k)];
            T.V3[std::size_t(k - 1)] = a.V3[std::size_t(k)];
        }
        // The triangle arrays were written directly, so the change to the model is announced here,
        // once they are complete.
        MDT_Modificado();
        D.Cn.NoPoli = 0;
        paso = "4";
        // Acopio_Rotula splits the text at this line break and needs both lines. The text is
        // assigned last, so an earlier failure leaves it as the caller passed it, and
        // Polilinea_Acopio1 reads empty as no result.
        resultado = "Terraplen =" + num_columna(vt, 3, 10) + " m3" + "  " + num_columna(st, 2, 10) + " m2" + "\r\n" +
                    "Desmonte  =" + num_columna(vd, 3, 10) + " m3" + "  " + num_columna(sd, 2, 10) + " m2";
    } catch (...) {
        informa(vlm::mensaje_de_error(std::string("Acopio_Cubica en ") + paso + "- Error nº ",
                                      vlm::error_de(std::current_exception())),
                "Velmora");
    }
}

// Writes a title and the report's lines downwards from a lower left corner: that of the polyline's
// bounding box when asked for, else that of the drawing's extents.
void Acopio_Rotula(const std::string& texto, std::int32_t pol, bool en_polilinea, double altura) {
    std::string paso;
    try {
        auto& D = Dibujo_Actual;
        // Number 0 passes this test; the gathered report uses it, as it belongs to no single
        // polyline.
        if (pol > std::max(D.Cn.Cn.UBound(), 0) || pol > D.Cn.NoPoli) return;
        double X0 = D.Zm.MinX, Y0 = D.Zm.MinY;
        if (en_polilinea && pol >= 1) {
            paso = "1";
            const auto& c = D.Cn.Cn[std::size_t(pol)];
            // Starting from infinity lets the first vertex set both minimums.
            X0 = Y0 = HUGE_VAL;
            for (std::int32_t v = 1; v <= c.nVer; ++v) {
                X0 = std::min(X0, D.Pt.X[std::size_t(c.Ver[std::size_t(v)])]);
                Y0 = std::min(Y0, D.Pt.Y[std::size_t(c.Ver[std::size_t(v)])]);
            }
        }
        std::vector<std::string> lineas;
        // The piece after the last break is kept too, even if empty, so a text without breaks
        // gives one line. The blank line between two gathered reports becomes an empty entry,
        // which is not drawn but keeps its row as a gap.
        for (std::size_t i = 0;;) {
            const std::size_t j = texto.find("\r\n", i);
            lineas.push_back(texto.substr(i, j == std::string::npos ? std::string::npos : j - i));
            if (j == std::string::npos) break;
            i = j + 2;
        }
        paso = "2";
        // A height that is zero, negative or not finite is replaced by 2, since the row spacing is
        // computed from it as well.
        const double h = altura > 0 && std::isfinite(altura) ? altura : 2.0;
        const std::string n = std::to_string(pol);
        Capas_crea("Volumen Pol" + n, true, kBlanco, 0, true, 0, false, false);
        // Rows are 1.5 heights apart: with Y0 = 100 and h = 2 the title stands at 97 and the next
        // two lines at 94 and 91.
        Crea_Texto("Volumen Acopio <Polilínea " + n + ">", X0, Y0 - 1.5 * h, 0, h, "", 0, 0);
        paso = "3";
        // Thrown on purpose, so that a text without its two lines ends in the report below with
        // the step reached.
        if (lineas.size() < 2 || lineas[0].empty()) throw vlm::VbError(9, "Subíndice fuera del intervalo");
        Crea_Texto(lineas[0], X0, Y0 - 3 * h, 0, h, "", 0, 0);
        paso = "4";
        Crea_Texto(lineas[1], X0, Y0 - 4.5 * h, 0, h, "", 0, 0);
        // A gathered report holds every stockpile's lines: each below the last.
        for (std::size_t k = 2; k < lineas.size(); ++k)
            if (!lineas[k].empty()) Crea_Texto(lineas[k], X0, Y0 - (3 + 1.5 * double(k)) * h, 0, h, "", 0, 0);
    } catch (...) {
        informa(vlm::mensaje_de_error("Acopio_Rotula " + paso + " - Error nº ", vlm::error_de(std::current_exception())),
                "Velmora");
    }
}

// Leaves the text unchanged when the polyline is refused or holds no triangles, so the caller
// should pass it empty to tell success from failure.
void Volumen_Acopio(std::int32_t pol, std::string& resultado) {
    try {
        if (Acopio_selecciona_Tri(pol)) return;
        auto& D = Dibujo_Actual;
        // Nothing to measure: said before any drawing is made.
        if (D.Sel_Tri.n <= 0) {
            dialogos().MsgBox("No hay triángulos del MDT dentro de la polilínea nº" + str_signo(pol), msg::Critical,
                              "Acopio:");
            return;
        }
        t_Acopio a;
        // Taken while the source drawing is still current; the steps after M_Dibujo_Pon see other
        // drawings.
        Acopio_Terr(a);
        // The perimeter of the selection in the source drawing.
        perimetro_seleccion();
        const std::string n = std::to_string(pol);
        Acopio_Terreno_Base(pol, "Terr. Original Pol " + n);
        M_Dibujo_Pon(Dibujos.N, false);
        // The base keeps its long sides: the classic build's maximum side is
        // raised for it and the user's value put back afterwards.
        {
            // The raised limit lasts as long as this object. The inner braces end it right after
            // the triangulation, also when an exception leaves the block.
            const vlm::terreno::Lado_Maximo_Provisional lado(1000);
            zoom_extensiones();
            MDT_Elige_Metodo(false, true);
        }
        // The base heights are read before the next line adds the volume drawing, which
        // Acopio_Cubica then fills.
        Acopio_Terrenos(a);
        M_Añade_planta("Volumen Acopio Pol " + n, false);
        Acopio_Cubica(a, resultado);
    } catch (...) {
        informa(vlm::mensaje_de_error("Volumen Acopio - Error nº ", vlm::error_de(std::current_exception())),
                "Velmora");
        finaliza();
    }
}

// Handles one polyline from the height prompt to the labels. The text comes back as the report, or
// as -1 when no volume was obtained; for polyline 0 or without a terrain model it stays as it was
// passed.
void Polilinea_Acopio1(std::int32_t pol, bool preguntar, std::string& resultado) {
    if (pol == 0) return;
    if (Hay_MDT("Acopio Polilínea:") == 0) return;
    // The label height (and the grid step, kept for the next time) asked
    // or as remembered; an abandoned dialog keeps the remembered values.
    double altura = S_Val(R_Lee_un_dato_en_Win("Velmora", "Volumen", "H Rotulac", std::string_view("2")));
    double paso = 2;
    if (preguntar) c_Print().Acopio_Propiedades(altura, paso);
    // Volumen_Acopio leaves another drawing current, so the starting one is remembered for the
    // return below.
    const std::int32_t origen = Dibujos.a;
    resultado.clear();
    Volumen_Acopio(pol, resultado);
    if (resultado.empty()) {
        resultado = "-1";
        return;
    }
    auto& D = Dibujo_Actual;
    // D stays bound to Dibujo_Actual: these settings go to the volume drawing, and the same ones
    // after M_Dibujo_Pon to the source drawing.
    D.Tri.DibujarTrianulos = 1;
    D.Pun.DibujaPtos = 0;
    if (auto& f = vlm::servicio_ordenes().Orden_Anula) f(false);
    Acopio_Rotula(resultado, 1, false, altura);
    zoom_extensiones();
    M_Dibujo_Pon(origen, false);
    Acopio_Rotula(resultado, pol, true, altura);
    D.Tri.DibujarTrianulos = 1;
    D.Pun.DibujaPtos = 0;
    D.Tri.EstiloTriangulos = 1;
    zoom_extensiones();
}

void Polilinea_Acopio() {
    // The report names the step reached.
    std::string paso = "1";
    try {
        // The number of drawings before the first stockpile is added; the indices of the new
        // drawings are counted from it.
        const std::int32_t N0 = Dibujos.N;
        if (Hay_MDT("Acopio Polilínea:") == 0) return;
        const auto& sel = Dibujo_Actual.Sel_Pol;
        if (sel.n < 1) {
            dialogos().MsgBox(" No hay polilieas de acopios selecciomadas", msg::Critical, "Acopios:");
            return;
        }
        paso = "2";
        // Each stockpile clears the selection.
        std::vector<std::int32_t> lista;
        for (std::int32_t k = 1; k <= sel.n && k <= sel.L.UBound(); ++k) lista.push_back(sel.L[static_cast<std::size_t>(k)]);
        std::string informe;
        for (std::size_t k = 0; k < lista.size(); ++k) {
            paso = k == 0 ? "3" : "4";
            std::string t;
            // The properties are asked for at the first stockpile only; the others use the
            // remembered height.
            Polilinea_Acopio1(lista[k], k == 0, t);
            // One stockpile without a result ends the whole run before the gathering, and the
            // drawings made so far stay separate.
            if (t == "-1" || t.empty()) return;
            // One blank line between two stockpiles' reports.
            if (!informe.empty()) informe += "\r\n\r\n";
            informe += t;
        }
        paso = "5";
        const auto n = static_cast<std::int32_t>(lista.size());
        // A single stockpile already has its own base and volume drawings, so there is nothing to
        // merge.
        if (n == 1) return;
        // The drawings of stockpile k stand at N0 + 2k - 1 (base) and N0 + 2k (volume).
        auto reune = [&](std::int32_t primero) {
            // The first drawing of the kind becomes current and the others are added to it: 1
            // stands for the bases, 2 for the volumes. With N0 = 10 and three stockpiles the bases
            // are 11, 13, 15 and the volumes 12, 14, 16.
            M_Dibujo_Pon(N0 + primero, true);
            for (std::int32_t k = 2; k <= n; ++k) {
                std::int16_t d = static_cast<std::int16_t>(N0 + 2 * k - 2 + primero);
                bool mdt = true;
                Sumar_Dibujo(d, mdt, false, false, false);
                Haz_Dibujo_Actual();
            }
            zoom_extensiones();
        };
        paso = "6";
        paso = "7";
        reune(1);
        paso = "8";
        reune(2);
        paso = "9";
        const double altura = S_Val(R_Lee_un_dato_en_Win("Velmora", "Volumen", "H Rotulac", std::string_view("2")));
        // The volumes were gathered last, so their drawing is the current one and receives the
        // full report.
        Acopio_Rotula(informe, 0, false, altura);
        paso = "10";
        // Stores the labelled drawing before the surplus ones are removed from the end. With N0 =
        // 10 and three stockpiles, 16 down to 13 go, while 11 and 12 remain as the merged base and
        // volume.
        Haz_Dibujo_Actual();
        while (Dibujos.N > N0 + 2) Dibujo_Ultimo_Quita();
        Dibujos.D[static_cast<std::size_t>(N0 + 1)].Nombre = "Terreno natural";
        Dibujos.D[static_cast<std::size_t>(N0 + 2)].Nombre = "Volumen " + std::to_string(n) + " Acopios";
        // Rebuilt last, after the removals and the new names.
        Arbol_de_Trabajo();
    } catch (...) {
        vlm::detail::informa_seguro(vlm::Informe(&vlm::informe_errores), "Polilinea_Acopio " + paso + " - Error nº ",
                                    std::current_exception());
    }
}

