/*
 * Builds and serves the table that says which typical-section drawing applies from each chainage
 * onward. Secion_Tipo_por_Pk finds the single axis, proposes rows along it, swaps in the stored
 * rows when there is a choice of sections, offers them for editing, then saves them in a DATOS1
 * record and in the shared vector behind Secc_Tipo_Pk. Seccion_de_Pk just reads that vector, so
 * before a build, or after a refused, cancelled or failed one, it returns the caller's own
 * section. Chainages are absolute in the vector and saved relative to the work's origin in the
 * record.
 */
#include "app/roads/secciones/secciones_por_pk.h"

#include <algorithm>
#include <exception>
#include <string>

#include "app/core/model/almacen.h"
#include "app/core/model/clases.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/reinicio.h"
#include "app/core/util/topografia.h"
#include "app/roads/alineacion/parametros_obra.h"
#include "common/errores.h"
#include "libs/Vlm4_ejes/c_Ejes1.h"
#include "platform/dialogs/dialogos.h"

namespace vlm::secciones {

namespace {

constexpr const char* kRegistro = "PK de Secciones";
constexpr std::int32_t kTipo_Seccion = -500;
// The record holds 1000 point slots; entry 0 is unused.
constexpr std::int32_t kFilas_Guardadas = 999;
// Past this many drawings the cross-sections are not listed one by one.
constexpr std::int32_t kMuchos_Dibujos = 600;

bool contiene(const std::string& s, const char* marca) { return s.find(marca) != std::string::npos; }
bool es_tangente(const std::string& s) { return contiene(s, "T.S.") || contiene(s, "T.E."); }

// Three parallel columns numbered from 1. Entry 0 is a placeholder, so n() is the size less one,
// and pon must extend all three together or a row's chainage, label and section would no longer
// match.
struct Filas {
    std::vector<double> PK{0};
    std::vector<std::string> Tangente{""}, Secc{""};
    std::int32_t n() const { return static_cast<std::int32_t>(PK.size()) - 1; }
    void pon(double pk, const std::string& t) {
        PK.push_back(pk);
        Tangente.push_back(t);
        Secc.emplace_back();
    }
};

void aviso(const std::string& texto) {
    vlm::platform::dialogos().MsgBox(texto, vlm::platform::msg::Information, "Seción Tipo por Pk ");
}

}  // namespace

// The static local is constructed on first use, so it exists whichever source file asks first.
// Callers get the live vector by reference and share a single table.
std::vector<T_Pk_Seccion>& Secc_Tipo_Pk() {
    static std::vector<T_Pk_Seccion> t;
    return t;
}

namespace {
void Secc_Tipo_Pk_Reinicia() { Secc_Tipo_Pk().clear(); }
// Present for its side effect: initialising it registers the clearing function at program start.
// Dropping it as an unused constant would drop the registration too.
const bool reinicio_registrado = vlm::Reinicio_Registra(&Secc_Tipo_Pk_Reinicia);
}  // namespace

// The table is emptied first and filled only at the end, so each early return leaves it empty. The
// argument cancelado is written only as -1, on a refusal or a cancelled edit, and is not reset
// here. The editor opens only when kv and callado are both 0.
void Secion_Tipo_por_Pk(std::int16_t& cancelado, std::int16_t kv, std::int16_t callado) {
    std::string etapa = "1";
    auto& resultado = Secc_Tipo_Pk();
    resultado.clear();
    try {
        auto& obra = vlm::roads::Obra_Actual();
        const std::int32_t numero = obra.Numero;
        // Polylines of a linear work's own axis carry its number in their type: work 2 looks for
        // -3002.
        const std::int32_t tipo_obra = -(3000 + numero);
        const double origen = obra.P.PK_Origen;
        const bool singulares = obra.P.Trasv_Singulares == 1;
        auto& S = Dibujos;
        const std::int32_t N = std::min(S.N, S.D.UBound());

        std::int32_t guardado = 0, planos = 0, ejes = 0, eje_dibujo = 0, eje_pol = 0;
        for (std::int32_t j = 1; j <= N; ++j) {
            const auto& d = S.D[static_cast<std::size_t>(j)];
            if (d.CLASE == "DATOS1" && d.Nombre == kRegistro) guardado = j;
            if (d.CLASE != "PLANTA") continue;
            ++planos;
            const Entidades_Ref e = Entidades_de(j);
            for (std::int32_t q = 1; q <= e.Cn.NoPoli && q <= e.Cn.Cn.UBound(); ++q) {
                const auto& c = e.Cn.Cn[static_cast<std::size_t>(q)];
                if (c.Ver.UBound() < 0) continue;
                const std::int32_t t = c.Ver[0];
                if (t != -600 && t != -603 && t != tipo_obra) continue;
                ++ejes;
                eje_dibujo = j;
                eje_pol = q;
                // The linear work's own axis wins over the plain ones seen before it.
                if (t == tipo_obra) {
                    // Plain axes counted so far are forgotten and the rest of this drawing is
                    // skipped. The outer loop goes on, so an axis in a later plan drawing still
                    // adds to the count checked below.
                    ejes = 1;
                    break;
                }
            }
        }

        etapa = "2";
        if (planos == 0) {
            aviso("No hay ningun dibujo de Planta");
            cancelado = -1;
            return;
        }
        if (ejes == 0) {
            aviso("No hay eje definido en ningun dibujo de planta");
            cancelado = -1;
            return;
        }
        if (ejes > 1) {
            aviso("Hay " + std::to_string(ejes) + " ejes definidos en los dibujos de plantas.\r\n" +
                  "solo debe haber uu eje por fichero");
            cancelado = -1;
            return;
        }

        etapa = "3";
        const Entidades_Ref eje = Entidades_de(eje_dibujo);
        const auto& pol = eje.Cn.Cn[static_cast<std::size_t>(eje_pol)];
        const bool de_obra = pol.Ver[0] == tipo_obra;
        Filas f;
        // The cross-sections of the axis, as the store holds them.
        auto perfiles = [&] {
            for (std::int32_t j = 1; j <= N; ++j) {
                const auto& d = S.D[static_cast<std::size_t>(j)];
                if ((d.CLASE == "PERFIL" || d.CLASE == "PERF") && d.Cb.Eje() == numero)
                    f.pon(d.Cb.Pk, d.Cb.Nombre);
            }
        };
        // The singular points are measured from the axis start, whatever
        // origin the axis was computed with.
        const double inicio = obra.Sing_PK.empty() ? origen : obra.Sing_PK.front();
        // Length between the first and last singular points, or up to PK_Final without them, never
        // below 0. With points from 500 to 800 and an origin of 1000 it is 300, so the last row
        // falls at 1300.
        const double longitud = std::max(0.0, (obra.Sing_PK.empty() ? obra.PK_Final : obra.Sing_PK.back()) - inicio);
        std::int32_t curva = 0;
        if (!singulares && S.N >= kMuchos_Dibujos) {
            f.pon(origen, "INICIO");
            f.pon(origen + longitud / 2, "");
            f.pon(origen + longitud, "FINAL");
        } else if (de_obra && singulares) {
            etapa = "6";
            f.pon(origen, "INICIO");
            etapa = "7";
            const std::size_t c = obra.Sing_PK.size();
            // The first and last singular points are passed over because the INICIO and FINAL rows
            // stand for them.
            for (std::size_t k = 1; k + 1 < c && k < obra.Sing_Rotulo.size(); ++k) {
                const std::string& nombre = obra.Sing_Rotulo[k];
                if (!es_tangente(nombre)) continue;
                // The number rises at a "T.E." point before its label is made, so the "T.S." that
                // follows shares it: "- 1" on both, then "- 2" on the next pair.
                if (contiene(nombre, "T.E.")) ++curva;
                f.pon(origen + obra.Sing_PK[k] - inicio, nombre + " - " + std::to_string(curva));
            }
            f.pon(origen + longitud, "FINAL");
        } else if (de_obra) {
            perfiles();
        } else if (singulares) {
            etapa = "4";
            f.pon(origen, "INICIO");
            etapa = "4 ";
            double andado = 0;
            // Checks a vertex's point number before it is used as an index. The error thrown ends
            // in the catch below, which empties the table and reports the step.
            auto punto = [&](std::int32_t v) {
                const std::int32_t p = pol.Ver[static_cast<std::size_t>(v)];
                if (p < 1 || p > eje.Pt.X.UBound() || p > eje.Pt.Nmb.UBound()) throw VbError(9, "Subscript out of range");
                return static_cast<std::size_t>(p);
            };
            for (std::int32_t v = 2; v <= pol.nVer && v <= pol.Ver.UBound(); ++v) {
                const auto a = punto(v - 1), b = punto(v);
                double az = 0, dist = 0;
                ::Distancia_Acimut_2P(eje.Pt.X[a], eje.Pt.Y[a], eje.Pt.X[b], eje.Pt.Y[b], az, dist);
                andado += dist;
                const std::string& nombre = eje.Pt.Nmb[b];
                if (!es_tangente(nombre)) continue;
                if (contiene(nombre, "T.E.")) ++curva;
                f.pon(origen + andado, nombre + " - " + std::to_string(curva));
            }
            etapa = "5";
            f.pon(origen + andado, "FINAL");
        } else {
            // A row at chainage 0 ahead of the cross-sections gives a section to positive
            // chainages that come before the first of them.
            f.pon(0, "");
            perfiles();
        }

        etapa = "8";
        std::vector<std::string> lista;
        std::int32_t tipo_defecto = 0, secciones = 0;
        for (std::int32_t j = 1; j <= N; ++j) {
            const auto& d = S.D[static_cast<std::size_t>(j)];
            if (d.CLASE != "SECCION") continue;
            ++secciones;
            const Entidades_Ref e = Entidades_de(j);
            // The list gets one name per -500 polyline, while the default is the first drawing
            // that has one. Drawings without such a polyline count only towards choosing the
            // message below.
            for (std::int32_t q = 1; q <= e.Cn.NoPoli && q <= e.Cn.Cn.UBound(); ++q) {
                const auto& c = e.Cn.Cn[static_cast<std::size_t>(q)];
                if (c.Ver.UBound() < 0 || c.Ver[0] != kTipo_Seccion) continue;
                lista.push_back(d.Nombre);
                if (tipo_defecto == 0) tipo_defecto = j;
            }
        }
        etapa = "9";
        if (lista.empty()) {
            aviso(secciones == 0 ? "No hay ninguna Sección Tipo para cajear, añade una."
                                 : "La Sección Tipo no tiene una rasante definida para cajear");
            cancelado = -1;
            return;
        }
        const std::string defecto = S.D[static_cast<std::size_t>(tipo_defecto)].Nombre;
        for (auto& s : f.Secc) s = defecto;
        f.Secc[0].clear();

        etapa = "0";
        // With a single entry in the list there is nothing to choose, so the stored rows are not
        // read and each row keeps the default.
        if (guardado > 0 && lista.size() >= 2) {
            const u_Puntos& P = Entidades_de(guardado).Pt;
            // Slot 1 of CapaP holds the number of rows, not a layer.
            const std::int32_t n = P.nPtos >= 1 && P.CapaP.UBound() >= 1 ? P.CapaP[1] : 0;
            // A count the slots cannot hold (or none) leaves the rows just built.
            if (n >= 1 && n <= kFilas_Guardadas && P.X.UBound() >= n && P.Nmb.UBound() >= n &&
                P.Codigo.UBound() >= n) {
                Filas g;
                // A first row stored as 0 marks chainages relative to the origin, which is then
                // added back: with origin 1000, stored 0 and 250 become 1000 and 1250. Otherwise
                // they are taken as stored.
                const bool suma = P.X[1] == 0 && origen != 0;
                for (std::int32_t r = 1; r <= n; ++r) {
                    const auto k = static_cast<std::size_t>(r);
                    g.pon(P.X[k] + (suma ? origen : 0), P.Codigo[k]);
                    g.Secc.back() = P.Nmb[k];
                }
                f = std::move(g);
            }
        }

        etapa = "11";
        if (kv == 0 && callado == 0) {
            std::int32_t n = f.n();
            std::vector<std::string> nombres{""};
            nombres.insert(nombres.end(), lista.begin(), lista.end());
            bool cancelar = false;
            vlm::ejes::c_Ejes1 editor;
            editor.A_Seccion_Tipo(n, f.PK, f.Tangente, nombres, f.Secc, cancelar);
            if (cancelar) {
                cancelado = -1;
                return;
            }
            // The editor can change the row count through n, so the columns are cut or extended to
            // n rows plus the unused entry 0.
            f.PK.resize(static_cast<std::size_t>(n) + 1);
            f.Tangente.resize(static_cast<std::size_t>(n) + 1);
            f.Secc.resize(static_cast<std::size_t>(n) + 1);
        }

        etapa = "12";
        // This call comes before Indice_Datos1 is read, as that index picks the record written
        // below.
        Busca_Datos1(kRegistro);
        auto& P = S.D[static_cast<std::size_t>(Indice_Datos1)].Pt;
        const std::int32_t n = f.n();
        // Rows past the record's slots still box the work; only the first ones are kept.
        const std::int32_t guardadas = std::min(n, kFilas_Guardadas);
        P.CapaP[1] = static_cast<std::int16_t>(guardadas);
        std::vector<T_Pk_Seccion> t;
        for (std::int32_t r = 1; r <= n; ++r) {
            const auto k = static_cast<std::size_t>(r);
            std::int32_t dibujo = 0;
            // The first "SECCION" drawing with the row's name wins when names repeat. A name that
            // matches none, such as one renamed since the table was stored, falls back to the
            // default, and the row's text is changed with it so that the record and the table
            // agree.
            for (std::int32_t j = 1; j <= N && dibujo == 0; ++j) {
                const auto& d = S.D[static_cast<std::size_t>(j)];
                if (d.CLASE == "SECCION" && d.Nombre == f.Secc[k]) dibujo = j;
            }
            if (dibujo == 0) {
                dibujo = tipo_defecto;
                f.Secc[k] = defecto;
            }
            if (r <= guardadas) {
                P.Nmb[k] = f.Secc[k];
                P.X[k] = f.PK[k] - origen;
                P.Codigo[k] = f.Tangente[k];
            }
            t.push_back({f.PK[k], dibujo});
        }
        resultado = std::move(t);
    } catch (...) {
        resultado.clear();
        detail::informa_seguro(Informe(&informe_errores), "Secion_Tipo_por_Pk " + etapa + " - Error nº ",
                               std::current_exception());
    }
}

// Searches from the last row back and takes the first one starting at or before pk. With rows at
// 0, 100 and 250, chainage 180 takes the row at 100, and 250 takes its own row. Of two rows with
// equal chainage the later wins. Rows are not sorted here, so their order in the table counts. A
// chainage before all rows, or an empty table, gives otra.
std::int32_t Seccion_de_Pk(double pk, std::int32_t otra) {
    const auto& t = Secc_Tipo_Pk();
    for (auto it = t.rbegin(); it != t.rend(); ++it)
        if (it->Pk <= pk) return it->Dibujo;
    return otra;
}

}  // namespace vlm::secciones
