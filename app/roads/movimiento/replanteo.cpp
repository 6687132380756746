/*
 * Draws the setting-out plan of an axis from its boxed cross-sections. The typical vertices of
 * each section are gathered first, then the plan named after the axis is found or added and
 * emptied. Offsets are turned into plan points with the axis point and directions in each
 * section's header. The two earthwork edges are walked before the platform lines, because they
 * leave in each section the side-change points at which those lines are split. Cross lines, the
 * closed perimeter and the slope lines then reuse the same point indices, so no point is created
 * twice.
 */
#include "app/roads/movimiento/replanteo.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/core/entities/puntos.h"
#include "app/core/model/almacen.h"
#include "app/core/model/borra.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "app/core/util/textos_valor.h"
#include "app/roads/secciones/propiedades_cajeo.h"
#include "common/errores.h"
#include "common/texto.h"

namespace vlm::movimiento {

namespace {

using vlm::secciones::Cajeo_Seccion;
using vlm::secciones::Linea;

struct V2 {
    double x = 0, y = 0;
};
// Two coinciding points give a zero vector instead of a division by zero; a point placed along it
// stays at its origin.
V2 unidad(double dx, double dy) {
    const double l = std::hypot(dx, dy);
    return l > 0 ? V2{dx / l, dy / l} : V2{};
}

// Returns the index of the named layer, adding it when absent. A layer that exists gets the colour
// and width asked for but keeps its on or off state.
std::int32_t capa(const std::string& nombre, std::int32_t color, float grosor) {
    auto& Cp = Dibujo_Actual.Cp;
    for (std::int32_t i = 1; i <= Cp.nocap && i <= Cp.Capas.UBound(); ++i) {
        auto& c = Cp.Capas[static_cast<std::size_t>(i)];
        if (c.Nombre != nombre) continue;
        c.Color = color;
        c.grosor = grosor;
        c.tiplin = 0;
        return i;
    }
    Cp.Capas.ReDimPreserve(++Cp.nocap);
    // The reference is taken after the array has grown, since growing may move its elements.
    auto& c = Cp.Capas[static_cast<std::size_t>(Cp.nocap)];
    c = udt_capa{nombre, VTrue, color, 0, grosor};
    return Cp.nocap;
}

// The index returned is the point count after the creation, so it relies on the new point being
// the last one.
std::int32_t punto(const std::string& nombre, double x, double y, double z, const std::string& codigo,
                   std::int32_t capa_puntos) {
    Punto_crea(nombre, x, y, z, codigo, capa_puntos);
    return Dibujo_Actual.Pt.nPtos;
}

// Vertices go from slot 1 on and the type into slot 0: points 5 and 9 with type 0 are stored as 0,
// 5, 9 with nVer 2. Fewer than two points draw nothing, so callers may pass short pieces.
void polilinea(const std::vector<std::int32_t>& v, std::int32_t capa_pol, std::int32_t tipo = 0) {
    if (v.size() < 2) return;
    auto& C = Dibujo_Actual.Cn;
    C.Cn.ReDimPreserve(++C.NoPoli);
    auto& c = C.Cn[static_cast<std::size_t>(C.NoPoli)];
    c = udt_Conexion{};
    c.nVer = static_cast<std::int32_t>(v.size());
    c.Ver.ReDim(c.nVer);
    c.Ver[0] = tipo;
    for (std::size_t k = 0; k < v.size(); ++k) c.Ver[k + 1] = v[k];
    c.Capa = capa_pol;
}

std::string pk_texto(double pk) {
    std::int16_t ancho = 0;
    return PK_a_Texto(pk, ancho);
}
std::string num(double v) { return S_FM0(v, 3, 4); }

}  // namespace

std::int32_t Dibuja_Sobreanchos(const std::vector<Cajeo_Seccion>& s, std::int32_t numero) {
    // Declared outside the try so that the error report can name the stage reached.
    std::string etapa = "1";
    try {
        const std::size_t n = s.size();
        if (n == 0) return 0;
        // Each section's typical vertices as it was boxed: the section placed
        // there (the typical section of its chainage, superelevated), else
        // the typical section it took at its grade height.
        std::vector<Linea> V(n);
        {
            // Read once, as it serves each section that has no placed section and no typical
            // section of its own.
            const Linea T = vlm::secciones::Seccion_Tipo_de(numero);
            for (std::size_t k = 0; k < n; ++k) {
                if (s[k].Colocada.n() >= 3) {
                    V[k] = s[k].Colocada;
                    continue;
                }
                const Linea t = s[k].Seccion > 0 && s[k].Seccion != numero
                                    ? vlm::secciones::Seccion_Tipo_de(s[k].Seccion) : T;
                // Typical heights are relative, so the grade height is added: a vertex at -0.30
                // under a grade of 100 becomes 99.70. Placed sections above are taken as they are.
                for (std::size_t j = 0; j < t.n(); ++j) V[k].pon(t.X[j], t.Y[j] + s[k].ZTerr);
            }
        }
        // The first section sets the layout. Vertices 0 and N - 1 are the outer ends and are not
        // drawn; 1 and N - 2 are the platform edges. With N = 7, vertices 1 to 5 are drawn.
        const std::size_t N = V[0].n();
        if (N < 3) return 0;
        const std::int32_t eje = Eje_De_Trabajo();
        const std::string nombre = "Replanteo Eje " + std::to_string(eje);
        std::int32_t plano = 0;
        for (std::int32_t i = 1; i <= Dibujos.N && i <= Dibujos.D.UBound() && plano == 0; ++i)
            if (Dibujos.D[static_cast<std::size_t>(i)].Nombre == nombre &&
                Dibujos.D[static_cast<std::size_t>(i)].CLASE == "PLANTA")
                plano = i;
        if (plano == 0) {
            M_Añade_planta(nombre, false);
            // The plan just added is the last drawing of the store.
            plano = Dibujos.N;
        } else if (Dibujos.a != plano) {
            M_Dibujo_Pon(plano, true);
        }
        // The plan is redrawn from nothing, so running this again replaces the old setting-out
        // instead of piling a second one on it.
        Borra_Todo();
        auto& Cp = Dibujo_Actual.Cp;
        // A copy, not a reference: the ReDim below discards the array it comes from.
        const udt_capa cero = Cp.Capas.UBound() >= 0 ? Cp.Capas[0] : udt_capa{};
        Cp.Capas.ReDim(0);
        Cp.Capas[0] = cero;
        Cp.nocap = 0;
        const std::int32_t replanteo = capa(vlm::secciones::Resultados_Cajeo_Lee().Capa_Replanteo, 16777215, 0);
        const std::int32_t terraplen = capa("Terraplen", 65280, 3), desmonte = capa("Desmonte", 255, 3);
        const std::int32_t puntos = capa("Puntos", 65535, 0);
        Dibujo_Actual.Capa_Actual = static_cast<std::int16_t>(replanteo);

        struct Seccion {
            // Points into Dibujos.D, so no drawing may be added or removed while S is in use. That
            // is why the plan is created before S is filled.
            const u_Cabecera* cb = nullptr;
            V2 A, izq, dch;
            bool des_izq = false, des_dch = false;
            std::int32_t borde_izq = 0, borde_dch = 0;       // earthwork edges
            std::int32_t trans_izq = 0, trans_dch = 0;       // side change towards the next section
            std::vector<std::int32_t> v;                     // typical vertices 2 .. N - 1
        };
        std::vector<Seccion> S(n);
        for (std::size_t k = 0; k < n; ++k) {
            auto& q = S[k];
            q.cb = &Dibujos.D[static_cast<std::size_t>(s[k].Dibujo)].Cb;
            q.A = {q.cb->Xeje, q.cb->Yeje};
            q.izq = unidad(q.cb->XIzq - q.cb->Xeje, q.cb->YIzq - q.cb->Yeje);
            q.dch = unidad(q.cb->XDch - q.cb->Xeje, q.cb->YDrh - q.cb->Yeje);
            // Characters 7 and 8 of Otro, counted from 0, tell the left and right side: 'D' is
            // cut, anything else or a shorter text is fill.
            q.des_izq = q.cb->Otro.size() > 7 && q.cb->Otro[7] == 'D';
            q.des_dch = q.cb->Otro.size() > 8 && q.cb->Otro[8] == 'D';
        }
        // The platform edge of a side at section k: its offset and height.
        // All sections are laid out like the first (the box-cut gives the
        // typical sections equal vertex counts); one with fewer stops here.
        auto vertice = [&](std::size_t k, std::size_t j) {
            // The exception ends in the catch below, which reports it and returns 0.
            if (j >= V[k].n()) throw VbError(9, "Subscript out of range");
            return std::pair{V[k].X[j], V[k].Y[j]};
        };
        auto borde = [&](std::size_t k, bool izquierda) { return vertice(k, izquierda ? 1 : N - 2); };
        auto sobre = [](V2 a, V2 u, double d) { return V2{a.x + u.x * d, a.y + u.y * d}; };
        // The platform edge of a side, on the right direction at the signed offset.
        auto plataforma = [&](const Seccion& q, double x) { return sobre(q.A, q.dch, x); };

        // One side's earthwork edge, walked from one end of the axis to the
        // other, in stretches of one kind broken at the side changes.
        auto lado = [&](bool izquierda, std::vector<std::int32_t>& recorrido) {
            std::vector<std::int32_t> tramo;
            bool des_tramo = false;
            // The stretch takes the kind of the last section added to it, so it must be closed
            // before des_tramo changes.
            auto cierra = [&] {
                if (tramo.size() >= 2) polilinea(tramo, des_tramo ? desmonte : terraplen);
                tramo.clear();
            };
            double w_ant = 0;
            for (std::size_t m = 0; m < n; ++m) {
                // The left side runs from first section to last and the right side back again, so
                // the two lists can be joined into one closed perimeter.
                const std::size_t k = izquierda ? m : n - 1 - m;
                Seccion& q = S[k];
                const bool des = izquierda ? q.des_izq : q.des_dch;
                const double ancho = izquierda ? s[k].Ancho_Izq : s[k].Ancho_Dch;
                const auto [xb, zb] = borde(k, izquierda);
                // The left offset is negative, hence the inner abs: an edge at -5 and a total
                // width of 12 leave 7 of slope.
                const double w = std::abs(ancho - std::abs(xb));  // plan width of the slope
                if (m >= 1 && k >= 1 && k + 1 < n) {
                    const Seccion& p = S[izquierda ? k - 1 : k + 1];
                    if (des != (izquierda ? p.des_izq : p.des_dch)) {
                        const std::size_t kp = izquierda ? k - 1 : k + 1;
                        const double L = std::abs(q.cb->Pk - p.cb->Pk);
                        // The change point divides the distance between the sections in proportion
                        // to their slope widths. With widths 3 and 1 and sections 20 apart it lies
                        // 3 * 20 / 4 = 15 from the previous one. A previous width of zero puts it
                        // at that section and also avoids 0 / 0.
                        const double d = w_ant == 0 ? 0 : std::abs(w_ant * L / std::abs(w_ant + w));
                        const auto [xp, zp] = borde(kp, izquierda);
                        const V2 a = plataforma(p, xp), b = plataforma(q, xb);
                        const V2 u = unidad(b.x - a.x, b.y - a.y);
                        const V2 t = sobre(a, u, d);
                        const double z = (zp + zb) / 2;
                        // The right side is walked backwards, so moving on by d lowers the
                        // chainage. The sections are taken to be in rising order.
                        const double pk = izquierda ? p.cb->Pk + d : p.cb->Pk - d;
                        const std::int32_t pt = punto(pk_texto(pk), t.x, t.y, z, "DE=" + num(xp) + "/Interpolado", puntos);
                        (izquierda ? S[kp].trans_izq : q.trans_dch) = pt;
                        // The change point enters the walk once but the stretches twice: it ends
                        // the old one and, after the close, begins the new one. Its index is kept
                        // in the lower-numbered of the two sections on both walks, as the platform
                        // edges below expect.
                        recorrido.push_back(pt);
                        tramo.push_back(pt);
                        cierra();
                        tramo.push_back(pt);
                    }
                }
                const V2 e = sobre(q.A, izquierda ? q.izq : q.dch, ancho);
                const double ze = izquierda ? s[k].Z_Izq : s[k].Z_Dch;
                const double de = std::hypot(e.x - q.A.x, e.y - q.A.y);
                // DE is negative on the left; CR is the grade height minus the edge height, so it
                // is positive when the edge lies below the grade.
                const std::int32_t pt = punto(pk_texto(q.cb->Pk), e.x, e.y, ze,
                                              "DE=" + num(izquierda ? -de : de) + "/CR=" + num(s[k].ZTerr - ze), puntos);
                (izquierda ? q.borde_izq : q.borde_dch) = pt;
                recorrido.push_back(pt);
                tramo.push_back(pt);
                des_tramo = des;
                w_ant = w;
            }
            cierra();
        };
        etapa = "3";
        std::vector<std::int32_t> izq, dch;
        lado(true, izq);
        etapa = "5";
        lado(false, dch);

        etapa = "8";
        // Vertex by vertex and, within each, section by section: after the inner loop the last
        // entry of every q.v is vertex j, which the lines below pick up with back().
        for (std::size_t j = 1; j + 1 < N; ++j) {
            for (std::size_t k = 0; k < n; ++k) {
                Seccion& q = S[k];
                const auto [x, z] = vertice(k, j);
                const V2 p = plataforma(q, x);
                const double de = std::hypot(p.x - q.A.x, p.y - q.A.y);
                // The distance is measured in plan and takes its sign from the offset: -5 gives a
                // negative DE, and the axis itself gives 0.
                std::string codigo = "DE=" + num(x < 0 ? -de : x > 0 ? de : 0);
                if (x == 0) codigo += "/CR=" + num(s[k].ZTerr - q.cb->ZEje);
                q.v.push_back(punto(pk_texto(q.cb->Pk), p.x, p.y, z, codigo, puntos));
            }
            etapa = "9";
            const bool borde_izq = j == 1, borde_dch = j == N - 2;
            if (!borde_izq && !borde_dch) {
                std::vector<std::int32_t> l;
                for (const auto& q : S) l.push_back(q.v.back());
                polilinea(l, replanteo);
                continue;
            }
            // A platform edge, in pieces of one kind broken at the side changes.
            std::vector<std::int32_t> pieza;
            std::int32_t capa_pieza = terraplen;
            for (std::size_t k = 0; k < n; ++k) {
                const Seccion& q = S[k];
                pieza.push_back(q.v.back());
                const bool des = borde_dch ? q.des_dch : q.des_izq;
                capa_pieza = des ? desmonte : terraplen;
                const std::int32_t t = borde_dch ? q.trans_dch : q.trans_izq;
                // Point indices start at 1, so 0 means no change of side here. A change between
                // sections 1 and 2 gives the pieces 0, 1, t and t, 2 and so on, each on the layer
                // of its own kind.
                if (t > 0 && k + 1 < n) {
                    pieza.push_back(t);
                    polilinea(pieza, capa_pieza);
                    pieza.assign(1, t);
                }
            }
            polilinea(pieza, capa_pieza);
        }
        etapa = "12";
        // The first and last sections are left out because the perimeter already runs along them.
        for (std::size_t k = 1; k + 1 < n; ++k) {
            std::vector<std::int32_t> l{S[k].borde_izq};
            l.insert(l.end(), S[k].v.begin(), S[k].v.end());
            l.push_back(S[k].borde_dch);
            polilinea(l, replanteo);
        }
        etapa = "13";
        // Goes up the left edge, across the last section from left to right, down the right edge,
        // and back across the first section, hence its reversed vertices. Repeating the first
        // point closes the ring.
        std::vector<std::int32_t> per = izq;
        per.insert(per.end(), S[n - 1].v.begin(), S[n - 1].v.end());
        per.insert(per.end(), dch.begin(), dch.end());
        per.insert(per.end(), S[0].v.rbegin(), S[0].v.rend());
        per.push_back(per.front());
        polilinea(per, replanteo, -200);
        etapa = "11";
        const std::int32_t l_ter = capa("Lineas Terraplen", 65280, 1), l_des = capa("Lineas Desmonte", 255, 1);
        for (const auto& q : S) {
            // The front of v is the left platform edge and the back the right one, each joined to
            // the earthwork edge of its side.
            polilinea({q.v.front(), q.borde_izq}, q.des_izq ? l_des : l_ter);
            polilinea({q.v.back(), q.borde_dch}, q.des_dch ? l_des : l_ter);
        }
        Haz_Dibujo_Actual();
        return plano;
    } catch (...) {
        // The caller gets 0, the same result as for an empty list or a section of fewer than three
        // vertices.
        detail::informa_seguro(Informe(&informe_errores), "Dibuja_Sobreanchos " + etapa + " - Error nº ",
                               std::current_exception());
        return 0;
    }
}

}  // namespace vlm::movimiento
