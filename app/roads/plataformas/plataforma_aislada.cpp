#include <cmath>
#include <map>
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
        // Each stretch of the edge between two crossings, back along the
        // contact line to the first: a zone on the layer of its contact points.
        std::vector<std::int32_t> zona;
        std::int32_t cruce = 0, inicio = o.nVer - 1;
        for (std::int32_t i = 1; i <= b.nVer; ++i) {
            const std::int32_t v = b.Ver[static_cast<std::size_t>(i)];
            const bool es_cruce = codigo(v).rfind("Contac", 0) == 0;
            if (es_cruce && cruce) {
                bool dentro = false;
                for (std::int32_t j = inicio; j >= 1; --j) {
                    const std::int32_t q = o.Ver[static_cast<std::size_t>(j)];
                    if (dentro || iguales(q, v)) {
                        dentro = true;
                        zona.push_back(q);
                    }
                    if (dentro && iguales(q, cruce)) {
                        zona.back() = cruce;
                        const bool es_desmonte = zona.size() >= 2 && codigo(zona[zona.size() - 2]) == "D";
                        std::int32_t capa = es_desmonte ? desmonte : terraplen;
                        zona.insert(zona.begin(), 0);  // the lists count from 1
                        Pol_crea_Lista(static_cast<std::int32_t>(zona.size()) - 1, zona, capa);
                        zona.clear();
                        inicio = o.nVer;
                        break;
                    }
                }
            }
            if (es_cruce) cruce = v;
            zona.push_back(v);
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
