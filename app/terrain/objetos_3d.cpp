#include "app/terrain/objetos_3d.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "app/core/entities/borrar.h"
#include "app/core/entities/precondiciones.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/borra.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/ordenes.h"
#include "app/core/util/topografia.h"
#include "app/terrain/interno.h"
#include "app/terrain/mdt.h"
#include "platform/dialogs/dialogos.h"

using vlm::platform::dialogos;
namespace msg = vlm::platform::msg;
namespace resp = vlm::platform::resp;
using namespace vlm::terreno;

bool Es_Vertice_MDT(std::int32_t p) {
    if (p <= 0 || !MDT_Existe()) return false;
    const auto& T = Dibujo_Actual.Tr;
    for (std::int32_t t = 0; t <= T.NoTri; ++t)
        if (T.V1[std::size_t(t)] == p || T.V2[std::size_t(t)] == p || T.V3[std::size_t(t)] == p) return true;
    return false;
}

std::int32_t Vertice_MDT_en_XY(double x, double y) {
    if (!MDT_Existe()) return 0;
    const auto& T = Dibujo_Actual.Tr;
    const auto& P = Dibujo_Actual.Pt;
    for (std::int32_t t = 0; t <= T.NoTri; ++t)
        for (const std::int32_t v : {T.V1[std::size_t(t)], T.V2[std::size_t(t)], T.V3[std::size_t(t)]})
            if (v >= 1 && v <= P.nPtos && P.X[std::size_t(v)] == x && P.Y[std::size_t(v)] == y) return v;
    return 0;
}

namespace {

void polilinea_de(const std::vector<std::int32_t>& v) {
    if (v.empty()) return;
    VArray<std::int32_t> l;
    l.ReDim(std::int32_t(v.size()));
    for (std::size_t i = 0; i < v.size(); ++i) l[i + 1] = v[i];
    Pol_crea_Indices(std::int32_t(v.size()), l);
}

}  // namespace

void Crea_MaximaPte(std::int32_t primero, std::int32_t segundo, double X1, double Y1, double X2, double Y2) {
    try {
        if (!Es_Vertice_MDT(primero) || !Es_Vertice_MDT(segundo) || primero == segundo) {
            Crea_MaximaPte_Cruces(X1, Y1, X2, Y2);
            return;
        }
        auto& P = Dibujo_Actual.Pt;
        const double x1 = P.X[std::size_t(primero)], y1 = P.Y[std::size_t(primero)], z1 = P.z[std::size_t(primero)];
        const double x2 = P.X[std::size_t(segundo)], y2 = P.Y[std::size_t(segundo)], z2 = P.z[std::size_t(segundo)];
        std::int32_t k = 0;
        Calcula_Triang_con_Rotura1(primero, segundo, k);
        // Four points at fifths of the way: the fifth would fall on the second
        // corner and repeat it.
        std::vector<std::int32_t> v = {primero};
        for (int i = 1; i <= 4; ++i) {
            Ptos_crea_uno_NXYZC("", x1 + (x2 - x1) * i / 5, y1 + (y2 - y1) * i / 5, z1 + (z2 - z1) * i / 5, "I", 0);
            v.push_back(P.nPtos);
        }
        v.push_back(segundo);
        polilinea_de(v);
    } catch (...) {
        informa(vlm::mensaje_de_error("Crea_MaximaPte - Error nº ", vlm::error_de(std::current_exception())),
                "Velmora");
    }
}

void Crea_MaximaPte_Cruces(double X1, double Y1, double X2, double Y2) {
    try {
        auto& D = Dibujo_Actual;
        std::vector<std::int32_t> lista;
        const std::int32_t npol = D.Cn.NoPoli;
        for (std::int32_t i = 1; i <= npol; ++i) {
            const auto c = D.Cn.Cn[std::size_t(i)];  // a copy: points are appended meanwhile
            if (!capa_on(c.Capa)) continue;
            for (std::int32_t j = 1; j < c.nVer; ++j) {
                const std::int32_t a = c.Ver[std::size_t(j)], b = c.Ver[std::size_t(j + 1)];
                if (a < 1 || b < 1 || a > D.Pt.nPtos || b > D.Pt.nPtos) continue;
                const auto& P = D.Pt;
                double x = 0, y = 0;
                if (!Cruce_Segmentos(P.X[std::size_t(a)], P.Y[std::size_t(a)], P.X[std::size_t(b)],
                                     P.Y[std::size_t(b)], X1, Y1, X2, Y2, x, y))
                    continue;
                if (!Es_Vertice_MDT(a) || !Es_Vertice_MDT(b)) continue;
                if (const std::int32_t v = Vertice_MDT_en_XY(x, y)) {
                    lista.push_back(v);
                    continue;
                }
                const double z = Cota_Interpola_Segmento(P.X[std::size_t(a)], P.Y[std::size_t(a)], P.z[std::size_t(a)],
                                                         P.X[std::size_t(b)], P.Y[std::size_t(b)], P.z[std::size_t(b)],
                                                         x, y);
                Ptos_crea_uno_NXYZC("", x, y, z, "X", 0);
                lista.push_back(D.Pt.nPtos);
            }
        }
        std::vector<double> d(lista.size());
        for (std::size_t i = 0; i < lista.size(); ++i)
            d[i] = std::hypot(X1 - D.Pt.X[std::size_t(lista[i])], Y1 - D.Pt.Y[std::size_t(lista[i])]);
        std::vector<std::size_t> o(lista.size());
        std::iota(o.begin(), o.end(), 0);
        std::stable_sort(o.begin(), o.end(), [&](std::size_t i, std::size_t j) { return d[i] < d[j]; });
        std::vector<std::int32_t> v;
        for (const std::size_t i : o) v.push_back(lista[i]);
        polilinea_de(v);
    } catch (...) {
        informa(vlm::mensaje_de_error("Crea_MaximaPte - Error nº ", vlm::error_de(std::current_exception())),
                "Velmora");
    }
}

namespace {

bool es_bim(std::int32_t p) {
    const auto& P = Dibujo_Actual.Pt;
    return p >= 1 && p <= P.nPtos && P.Codigo[std::size_t(p)] == "BIM";
}
bool punto_on(std::int32_t p) { return capa_on(Dibujo_Actual.Pt.CapaP[std::size_t(p)]); }

// The selection's point list becomes the marked points, and Sel_elimina
// deletes them (renumbering what refers to points) with its redraw.
void borra_puntos(const std::vector<char>& marca) {
    auto& D = Dibujo_Actual;
    // Only these points: a selection left from before (triangles, polylines
    // whose numbers the compaction moved) must not go with them.
    Sel_Anula();
    auto& S = D.Sel_Pun;
    S.L.ReDim(D.Pt.nPtos);
    S.n = 0;
    for (std::int32_t p = 1; p <= D.Pt.nPtos; ++p)
        if (marca[std::size_t(p)]) S.L[std::size_t(++S.n)] = p;
    std::int32_t pu = 1, po = 0, te = 0, tr = 0;
    bool redibuja = true;
    Sel_elimina(pu, po, te, tr, redibuja);
    Sel_Anula();
}

// Keeps, in order, the polylines not dropped.
void compacta_polilineas(const std::vector<char>& quita) {
    auto& C = Dibujo_Actual.Cn;
    std::int32_t w = 0;
    for (std::int32_t i = 1; i <= C.NoPoli; ++i) {
        if (quita[std::size_t(i)]) continue;
        ++w;
        if (w != i) C.Cn[std::size_t(w)] = std::move(C.Cn[std::size_t(i)]);
    }
    C.NoPoli = w;
    C.Cn.ReDimPreserve(w);
}

}  // namespace

void Solidos_Eliminar() {
    try {
        auto& D = Dibujo_Actual;
        std::vector<char> marca(std::size_t(D.Pt.nPtos) + 1, 0);
        std::int32_t n = 0;
        for (std::int32_t p = 1; p <= D.Pt.nPtos; ++p)
            if (es_bim(p) && punto_on(p)) marca[std::size_t(p)] = 1, ++n;
        if (n == 0) {
            dialogos().MsgBox("No hay Objetos 3D en capas activas", msg::Information, "Eliminar todos los Objeto 3D");
            return;
        }
        if (dialogos().MsgBox("Se eliminaran " + str_signo(n) + " puntos y polilíneas de Objetos 3D",
                              msg::Information | msg::OKCancel, "Eliminar todos los Objeto 3D:") != resp::OK) {
            Sel_Anula();
            return;
        }
        // Only the polylines emptied here go: an unrelated short polyline stays.
        std::vector<char> quita(std::size_t(D.Cn.NoPoli) + 1, 0);
        for (std::int32_t i = 1; i <= D.Cn.NoPoli; ++i) {
            const auto& c = D.Cn.Cn[std::size_t(i)];
            if (!capa_on(c.Capa)) continue;
            for (std::int32_t j = 1; j <= c.nVer; ++j)
                if (es_bim(c.Ver[std::size_t(j)])) {
                    quita[std::size_t(i)] = 1;
                    break;
                }
        }
        compacta_polilineas(quita);
        borra_puntos(marca);
    } catch (...) {
        informa(vlm::mensaje_de_error("Solidos_Eliminar - Error nº ", vlm::error_de(std::current_exception())),
                "Velmora");
    }
}

void Solidos_Eliminar_Sel(std::int32_t& pol, std::int32_t a, std::int32_t b) {
    bool en_proceso = false;
    try {
        auto& D = Dibujo_Actual;
        Sel_Anula();
        std::vector<char> mp(std::size_t(D.Pt.nPtos) + 1, 0), ml(std::size_t(D.Cn.NoPoli) + 1, 0);
        bool hay = false;
        for (std::int32_t p = 1; p <= D.Pt.nPtos && !hay; ++p) hay = es_bim(p) && punto_on(p);
        if (!hay) {
            dialogos().MsgBox("No hay Objetos 3D en capas activas", msg::Information, "Eliminar un Objeto 3D");
            return;
        }
        if (pol < 1 || pol > D.Cn.NoPoli) return;
        auto es_solido = [&](std::int32_t i) {
            const auto& c = D.Cn.Cn[std::size_t(i)];
            return c.nVer >= 1 && c.Ver[0] == -71 && capa_on(c.Capa);
        };
        // Each candidate is tried once: faces without "BIM" points sharing a
        // picked point would otherwise send the search back and forth.
        std::vector<char> probado(std::size_t(D.Cn.NoPoli) + 1, 0);
        for (;;) {
            probado[std::size_t(pol)] = 1;
            bool marcado = false;
            const auto& c = D.Cn.Cn[std::size_t(pol)];
            for (std::int32_t j = 1; j <= c.nVer; ++j)
                if (es_bim(c.Ver[std::size_t(j)])) mp[std::size_t(c.Ver[std::size_t(j)])] = 1, marcado = true;
            if (marcado) break;
            std::int32_t otro = 0;
            for (std::int32_t i = 1; i <= D.Cn.NoPoli && otro == 0; ++i) {
                if (probado[std::size_t(i)] || !es_solido(i)) continue;
                const auto& q = D.Cn.Cn[std::size_t(i)];
                for (std::int32_t j = 1; j <= q.nVer; ++j)
                    if (q.Ver[std::size_t(j)] == a || q.Ver[std::size_t(j)] == b) otro = i;
            }
            if (otro == 0) {
                dialogos().MsgBox("No es un Sólido", msg::Information, "Elimiar un Objeto 3D:");
                return;
            }
            pol = otro;
        }
        inicia("");
        en_proceso = true;
        etiqueta(0, "Analizando polilíneas");
        etiqueta(1, "");
        for (bool crece = true; crece;) {
            crece = false;
            for (std::int32_t i = 1; i <= D.Cn.NoPoli; ++i) {
                if (ml[std::size_t(i)] || !es_solido(i)) continue;
                const auto& q = D.Cn.Cn[std::size_t(i)];
                for (std::int32_t j = 1; j <= q.nVer; ++j) {
                    const std::int32_t v = q.Ver[std::size_t(j)];
                    if (v >= 1 && v <= D.Pt.nPtos && mp[std::size_t(v)] && punto_on(v)) {
                        ml[std::size_t(i)] = 1;
                        crece = true;
                        break;
                    }
                }
            }
            for (std::int32_t i = 1; i <= D.Cn.NoPoli; ++i) {
                if (!ml[std::size_t(i)]) continue;
                const auto& q = D.Cn.Cn[std::size_t(i)];
                for (std::int32_t j = 1; j <= q.nVer; ++j)
                    if (es_bim(q.Ver[std::size_t(j)])) mp[std::size_t(q.Ver[std::size_t(j)])] = 1;
            }
            atiende_mensajes();
        }
        compacta_polilineas(ml);
        finaliza();
        en_proceso = false;
        borra_puntos(mp);
        if (auto& f = vlm::servicio_ordenes().Orden_Anula) f(true);
    } catch (...) {
        informa(vlm::mensaje_de_error("Solidos_Eliminar_Sel - Error nº ", vlm::error_de(std::current_exception())),
                "Velmora");
        if (en_proceso) finaliza();
    }
}
