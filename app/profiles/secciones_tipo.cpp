/*
 * Gives the typical-section polylines of all drawings of class SECCION the same number of vertices
 * on each side of X 0, and later takes the added points out again. Equalising goes over the
 * drawings twice: the first pass tidies each section and gathers the largest left and right
 * counts, the second pads the sections that fall short of them. Both jobs make one drawing after
 * another current, edit it in Dibujo_Actual and store it with Haz_Dibujo_Actual before moving on.
 * The text "Ins-" in a point's code is what ties them together: padding writes it and the removal
 * searches for it.
 */
#include "app/profiles/secciones_tipo.h"

#include <string>
#include <vector>

#include "app/core/entities/borrar.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/almacen.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "app/profiles/seccion_tipo.h"
#include "common/errores.h"

std::int16_t Sec_Tipo_Igualadas = 0;

namespace {

constexpr std::size_t kMaxVertices = 1000;

[[noreturn]] void fuera() { throw vlm::VbError(9, "Subscript out of range"); }

const std::string& clase(std::int32_t i) { return Dibujos.D[static_cast<std::size_t>(i)].CLASE; }

// Takes the smaller of the count and the array's upper bound, so a loop up to it never indexes
// past D.
std::int32_t n_dibujos() { return std::min(Dibujos.N, static_cast<std::int32_t>(Dibujos.D.UBound())); }

// The drawing current on entry made current again on the way out.
struct Vuelve {
    // The destructor does the work, so the entry drawing also comes back after an early return or
    // when an error unwinds the body.
    std::int32_t a = Dibujos.a;
    ~Vuelve() {
        if (Dibujos.a != a && a >= 1 && a <= Dibujos.N) M_Dibujo_Pon(a, true);
    }
};

// Slot 0 of Ver holds the polyline's type and the vertices start at 1. The bound is tested first
// because an empty Ver has no slot 0. Four vertices are the least the padding can work with: it
// keeps the first two and the last two as separate pairs.
bool es_seccion_tipo(const udt_Conexion& c) { return c.Ver.UBound() >= 0 && c.Ver[0] == -500 && c.nVer >= 4; }

double X(std::int32_t q) {
    const auto& P = Dibujo_Actual.Pt;
    if (q < 1 || q > P.nPtos || q > P.X.UBound()) fuera();
    return P.X[static_cast<std::size_t>(q)];
}

// A vertex exactly on X 0 counts for neither side: X values -5, -3, 0, 3, 5 give m = 2 and n = 2.
void cuenta(const udt_Conexion& c, std::int32_t& m, std::int32_t& n) {
    m = n = 0;
    for (std::int32_t i = 1; i <= c.nVer; ++i) {
        const double x = X(c.Ver[static_cast<std::size_t>(i)]);
        if (x < 0) ++m;
        if (x > 0) ++n;
    }
}

}  // namespace

void Sec_Tipo_Iguala_Vertices() {
    vlm::Atrapa("Sec_Tipo_Iguala_Vertices - Error nº ", [] {
        Vuelve vuelve;
        Sec_Tipo_Igualadas = 0;
        std::int32_t L = 0, R = 0;
        // Runs haz on each typical section of each SECCION drawing with that drawing current, then
        // stores the drawing once after its last section. haz gets only the polyline number and
        // must look the polyline up in Dibujo_Actual.
        auto cada_seccion = [](auto&& haz) {
            for (std::int32_t i = 1; i <= n_dibujos(); ++i) {
                if (clase(i) != "SECCION") continue;
                if (Dibujos.a != i) M_Dibujo_Pon(i, true);
                auto& C = Dibujo_Actual.Cn;
                for (std::int32_t p = 1; p <= C.NoPoli && p <= C.Cn.UBound(); ++p)
                    if (es_seccion_tipo(C.Cn[static_cast<std::size_t>(p)])) haz(p);
                Haz_Dibujo_Actual();
            }
        };
        cada_seccion([&](std::int32_t p) {
            // Pol_ordena_Izq_Dch takes its argument by reference and can set it to 0, so it gets a
            // copy and p stays good for the calls below.
            std::int32_t q = p;
            Pol_ordena_Izq_Dch(q, 0);
            Pol_quita_paderes(p);
            std::int32_t m = 0, n = 0;
            // Counted after the walls are cleared, because that moves points in X: the second of
            // two vertices at X 0 goes to 0.003 and then counts as right.
            cuenta(Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(p)], m, n);
            if (m != L || n != R) Sec_Tipo_Igualadas = -1;
            // Each side keeps its own maximum, and they may come from different sections. Sections
            // with 2 left and 5 right, and 4 left and 3 right, give L = 4 and R = 5, so the first
            // gains two points on the left and the second two on the right.
            if (m > L) L = m;
            if (n > R) R = n;
        });
        if (Sec_Tipo_Igualadas == 0) return;
        cada_seccion([&](std::int32_t p) {
            auto& c = Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(p)];
            std::int32_t m = 0, n = 0;
            cuenta(c, m, n);
            const std::int32_t N = c.nVer;
            const std::vector<std::int32_t> v(c.Ver.begin(), c.Ver.begin() + 1 + N);
            auto& P = Dibujo_Actual.Pt;
            // Creates a point at the height of the given vertex, dx away from it in X, and returns
            // its number, which is the last one in the drawing.
            auto relleno = [&](std::int32_t vertice, double dx, std::int32_t t) {
                const std::int32_t q = v[static_cast<std::size_t>(vertice)];
                Punto_crea("", X(q) + dx, P.Y[static_cast<std::size_t>(q)], 0, "Ins-" + std::to_string(t), 0);
                return P.nPtos;
            };
            std::vector<std::int32_t> lista;
            bool hechos = false;
            if (m < L) {
                lista = {v[1], v[2]};
                double d = 0;
                // With vertex 2 at X -8 and two points lacking, the fillers land at -7.999 and
                // -7.998. Following vertex 2 in that order they keep X rising.
                for (std::int32_t t = 1; t <= L - m; ++t) {
                    d += 0.001;
                    lista.push_back(relleno(2, d, t));
                }
                for (std::int32_t k = 3; k <= N - 2; ++k) lista.push_back(v[static_cast<std::size_t>(k)]);
                hechos = true;
            } else {
                for (std::int32_t k = 1; k <= N - 2; ++k) lista.push_back(v[static_cast<std::size_t>(k)]);
            }
            if (n < R) {
                std::vector<std::int32_t> dch;
                double d = 0;
                for (std::int32_t t = 1; t <= R - n; ++t) {
                    d -= 0.001;
                    dch.push_back(relleno(N - 1, d, t));
                }
                // The right fillers were created from vertex N - 1 towards the axis, so they go in
                // backwards: for a vertex at X 8 they were made at 7.999 and 7.998 and are listed
                // as 7.998, 7.999, 8.
                lista.insert(lista.end(), dch.rbegin(), dch.rend());
                hechos = true;
            }
            lista.push_back(v[static_cast<std::size_t>(N) - 1]);
            lista.push_back(v[static_cast<std::size_t>(N)]);
            if (lista.size() > kMaxVertices) fuera();
            if (!hechos) return;
            auto& d = Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(p)];
            d.nVer = static_cast<std::int32_t>(lista.size());
            d.Ver.ReDim(d.nVer);
            // ReDim starts the list afresh, so the type goes back into slot 0; without it
            // es_seccion_tipo would no longer recognise the polyline.
            d.Ver[0] = -500;
            for (std::size_t k = 0; k < lista.size(); ++k) d.Ver[k + 1] = lista[k];
        });
    }, &vlm::informe_errores);
}

void Sec_Tipo_Quita_Ins() {
    vlm::Atrapa("Sec_Tipo_Quita_Ins - Error nº ", [] {
        Vuelve vuelve;
        for (std::int32_t i = 1; i <= n_dibujos(); ++i) {
            if (clase(i) != "SECCION") continue;
            if (Dibujos.a != i) M_Dibujo_Pon(i, true);
            auto& d = Dibujo_Actual;
            // Only the filler points: what the user had selected is let go,
            // never deleted with them.
            auto& s = d.Sel_Pun;
            s.n = 0;
            // Sized for the case in which every point is a filler.
            s.L.ReDim(d.Pt.nPtos);
            for (std::int32_t q = 1; q <= d.Pt.nPtos && q <= d.Pt.Codigo.UBound(); ++q)
                if (d.Pt.Codigo[static_cast<std::size_t>(q)].find("Ins-") != std::string::npos)
                    s.L[static_cast<std::size_t>(++s.n)] = q;
            if (s.n > 0) {
                // Of the four kinds only points is switched on, so the call is asked to delete
                // nothing but the selected points.
                std::int32_t puntos = 1, pols = 0, textos = 0, tri = 0;
                bool redibuja = false;
                Sel_elimina(puntos, pols, textos, tri, redibuja);
            }
            // Emptied again because the listed numbers belonged to points that are now gone.
            // Drawings without fillers come through here too and are stored with an empty
            // selection.
            s.n = 0;
            Haz_Dibujo_Actual();
        }
    }, &vlm::informe_errores);
}
