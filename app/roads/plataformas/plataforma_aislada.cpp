#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/core/entities/capas.h"
#include "app/core/entities/polilineas.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/borra.h"
#include "app/core/model/estado.h"
#include "app/core/model/registros.h"
#include "app/core/servicios/vista.h"
#include "app/roads/plataformas/plataforma.h"
#include "app/roads/secciones/geometria_seccion.h"
#include "common/errores.h"

namespace vlm::roads {

namespace {


}  // namespace

void Plataforma_guarda_datos(std::int32_t L, const std::string& capa, const std::string& capa_contacto,
                             std::int32_t color, std::int32_t color_contacto) {
    Atrapa("Plataforma_guarda_datos en - Error nº ", [&] {
        auto& D = Dibujo_Actual;
        const std::int32_t ultimo = D.Cn.NoPoli;
        if (ultimo <= L) return;
        // The points the kept polylines use, renumbered in their old order.
        std::map<std::int32_t, std::int32_t> nuevo;
        for (std::int32_t k = L + 1; k <= ultimo; ++k) {
            const auto& c = D.Cn.Cn[static_cast<std::size_t>(k)];
            for (std::int32_t i = 1; i <= c.nVer && i <= c.Ver.UBound(); ++i) {
                const std::int32_t q = c.Ver[static_cast<std::size_t>(i)];
                if (q >= 1 && q <= D.Pt.nPtos) nuevo[q] = 0;
            }
        }
        const auto m = static_cast<std::int32_t>(nuevo.size());
        VArray<std::string> nombres, codigos;
        VArray<double> X, Y, Z;
        VArray<std::int16_t> capas;
        for (auto* a : {&nombres, &codigos}) a->ReDim(m);
        for (auto* a : {&X, &Y, &Z}) a->ReDim(m);
        capas.ReDim(m);
        std::int32_t n = 0;
        for (auto& [viejo, q] : nuevo) {
            q = ++n;
            const auto o = static_cast<std::size_t>(viejo), k = static_cast<std::size_t>(n);
            X[k] = D.Pt.X[o], Y[k] = D.Pt.Y[o], Z[k] = D.Pt.z[o], codigos[k] = D.Pt.Codigo[o], capas[k] = 1;
        }
        std::vector<udt_Conexion> copias;
        for (std::int32_t k = L + 1; k <= ultimo; ++k) {
            const auto& c = D.Cn.Cn[static_cast<std::size_t>(k)];
            udt_Conexion r;
            r.nVer = std::min(c.nVer, c.Ver.UBound());
            r.Ver.ReDim(r.nVer);
            for (std::int32_t i = 1; i <= r.nVer; ++i) {
                const auto it = nuevo.find(c.Ver[static_cast<std::size_t>(i)]);
                r.Ver[static_cast<std::size_t>(i)] = it == nuevo.end() ? 0 : it->second;
            }
            r.Ver[0] = 0;
            r.Capa = 1;
            copias.push_back(std::move(r));
        }
        auto& contacto = copias.back();
        contacto.Capa = 2;
        contacto.Ver[0] = -200;
        for (std::int32_t i = 1; i <= contacto.nVer; ++i)
            if (const std::int32_t q = contacto.Ver[static_cast<std::size_t>(i)]; q >= 1) capas[static_cast<std::size_t>(q)] = 2;
        Borra_Todo();
        Puntos_Añade_Lista(m, nombres, X, Y, Z, codigos, capas);
        Capas_crea(capa, true, color, 0, false, 0, false, false);
        Capa_Añade_Rapida(capa_contacto, -1, color_contacto, 0);
        D.Cn.NoPoli = static_cast<std::int32_t>(copias.size());
        D.Cn.Cn.ReDim(D.Cn.NoPoli);
        for (std::size_t k = 0; k < copias.size(); ++k) D.Cn.Cn[k + 1] = std::move(copias[k]);
    }, informe_errores);
}

void Desmonte_terraplen(std::int32_t borde, std::int32_t contacto) {
    Atrapa("Desmonte_terraplen en  - Error nº ", [&] {
        auto& D = Dibujo_Actual;
        const std::int32_t terraplen = D.Cp.nocap, desmonte = D.Cp.nocap - 1;
        auto codigo = [&](std::int32_t q) -> const Texto_Compacto& { return D.Pt.Codigo[static_cast<std::size_t>(q)]; };
        // The slope lines go to the layer of the side their contact point is on.
        for (std::int32_t k = 1; k <= D.Cn.NoPoli; ++k) {
            auto& c = D.Cn.Cn[static_cast<std::size_t>(k)];
            if (c.nVer != 2 || c.Ver.UBound() < 2) continue;
            const std::string& t = codigo(c.Ver[2]);
            if (t == "D") c.Capa = desmonte;
            else if (t == "T") c.Capa = terraplen;
        }
        const udt_Conexion b = D.Cn.Cn[static_cast<std::size_t>(borde)];
        const udt_Conexion o = D.Cn.Cn[static_cast<std::size_t>(contacto)];
        auto iguales = [&](std::int32_t p, std::int32_t q) {
            const auto i = static_cast<std::size_t>(p), j = static_cast<std::size_t>(q);
            return std::fabs(D.Pt.X[i] - D.Pt.X[j]) < 0.001 && std::fabs(D.Pt.Y[i] - D.Pt.Y[j]) < 0.001;
        };
        // The crossings of the edge, each with the contact point that stands
        // on it, in the order of the walk; a crossing no contact point
        // stands on bounds no zone. Both lines are rings (the last vertex
        // repeats the first). A crossing may also be a vertex the contact
        // line passes through: the clean-up of repeated points before the
        // triangulation merges a crossing with the contact point found on it
        // and may keep the contact point's code.
        auto anillo = [&](const udt_Conexion& c) {
            return c.nVer > 1 && iguales(c.Ver[1], c.Ver[static_cast<std::size_t>(c.nVer)]) ? c.nVer - 1 : c.nVer;
        };
        const std::int32_t nb = anillo(b), no = anillo(o);
        struct Cruce {
            std::int32_t borde, contacto;
        };
        std::vector<Cruce> cruces;
        std::set<std::int32_t> en_contacto;
        for (std::int32_t j = 1; j <= no; ++j) en_contacto.insert(o.Ver[static_cast<std::size_t>(j)]);
        for (std::int32_t i = 1, desde = 1; i <= nb; ++i) {
            const std::int32_t v = b.Ver[static_cast<std::size_t>(i)];
            if (codigo(v).rfind("Contac", 0) != 0 && !en_contacto.count(v)) continue;
            for (std::int32_t j = desde; j <= no; ++j)
                if (iguales(o.Ver[static_cast<std::size_t>(j)], v)) {
                    cruces.push_back({i, j});
                    desde = j + 1;
                    break;
                }
        }
        // Each stretch of the edge from one crossing to the next, then back
        // along the contact line to the first: a closed outline on the layer
        // of the contact point next to its closing crossing. The stretch from
        // the last crossing over the end of the rings to the first is a zone
        // like the others, so every zone starts at a crossing.
        const auto n = static_cast<std::int32_t>(cruces.size());
        for (std::int32_t k = 0; n >= 2 && k < n; ++k) {
            const Cruce a = cruces[static_cast<std::size_t>(k)], z = cruces[static_cast<std::size_t>((k + 1) % n)];
            std::vector<std::int32_t> zona;
            for (std::int32_t i = a.borde; i != z.borde; i = i % nb + 1) zona.push_back(b.Ver[static_cast<std::size_t>(i)]);
            for (std::int32_t j = z.contacto;; j = j == 1 ? no : j - 1) {
                zona.push_back(o.Ver[static_cast<std::size_t>(j)]);
                if (j == a.contacto) break;
            }
            zona.back() = b.Ver[static_cast<std::size_t>(a.borde)];
            // Two crossings with nothing between them enclose nothing.
            std::vector<std::int32_t> distintos;
            for (std::size_t i = 0; i < zona.size() && distintos.size() < 3; ++i)
                if (std::none_of(distintos.begin(), distintos.end(), [&](std::int32_t r) { return iguales(zona[i], r); }))
                    distintos.push_back(zona[i]);
            if (distintos.size() < 3) continue;
            std::int32_t capa = codigo(zona[zona.size() - 2]) == "D" ? desmonte : terraplen;
            zona.insert(zona.begin(), 0);  // the lists count from 1
            Pol_crea_Lista(static_cast<std::int32_t>(zona.size()) - 1, zona, capa);
        }
        // The contact line last again.
        VArray<std::int32_t> copia;
        copia.ReDim(o.nVer);
        for (std::int32_t i = 0; i <= o.nVer; ++i) copia[static_cast<std::size_t>(i)] = o.Ver[static_cast<std::size_t>(i)];
        Pol_crea_Copia(o.nVer, copia, o.Capa);
        D.Cn.Cn[static_cast<std::size_t>(D.Cn.NoPoli)].Ver[0] = o.Ver[0];
        Polilinea_Suprime(contacto, -1);
    }, informe_errores);
}

}  // namespace vlm::roads
