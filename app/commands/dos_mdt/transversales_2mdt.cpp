/*
 * Cuts two terrain drawings with the same cross-sections along a picked axis, stores the section
 * profiles and marks them on both plans. The run copies the axis out of the picked drawing, puts a
 * temporary copy in a terrain drawing that lacks it, and then walks the sections with two profile
 * services, one per terrain. Only one drawing is current at a time, so the order of the switches
 * decides which terrain a step reads or writes. A snapshot of the project undoes an interrupted
 * run, while Estado_Corrida tracks the axis copies, the progress and the held autosave that
 * termina has to release.
 */
#include "app/commands/dos_mdt/transversales_2mdt.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/commands/transversales/recorrido_eje.h"
#include "app/commands/dos_mdt/volumen_2mdt.h"
#include "app/commands/motor/indicaciones.h"
#include "app/core/entities/capas.h"
#include "app/core/entities/polilineas_registros.h"
#include "app/core/entities/puntos.h"
#include "app/core/entities/textos.h"
#include "app/core/model/almacen.h"
#include "app/core/model/arbol.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "app/core/model/registros.h"
#include "app/core/servicios/perfil_rapido.h"
#include "app/core/servicios/proceso.h"
#include "app/core/servicios/ventana.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/ayudas.h"
#include "app/core/util/textos_valor.h"
#include "app/core/util/topografia.h"
#include "app/profiles/servicio_perfil.h"
#include "app/project/proyecto.h"
#include "app/render/progreso_vista.h"
#include "app/services/proceso.h"
#include "app/terrain/bordes.h"
#include "common/errores.h"
#include "common/texto.h"
#include "libs/Vlm4_Perf/c_perfil1.h"
#include "libs/Vlm4_Perf/entorno.h"
#include "libs/Vlm4_prop/c_prop1.h"
#include "platform/dialogs/dialogos.h"
#include "platform/progress/progreso.h"

namespace {

namespace msg = vlm::platform::msg;
using vlm::platform::dialogos;

constexpr const char* kTituloEleccion = "Volumen entre dos MDT:";
constexpr const char* kTituloProceso = "Calculando Perfiles Transversales";
// The axis copied into a terrain drawing that does not hold it lives on a
// layer of its own, which the run deletes again on every way out.
constexpr const char* kCapaCopiaEje = "Eje de transversales";
constexpr std::int32_t kBlanco = 16777215;

vlm::platform::Superficie* lienzo() {
    auto& s = vlm::servicio_perfil_rapido();
    return s.Panel ? s.Panel() : nullptr;
}

void redibuja() {
    if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
}

void respira() { vlm::render::Atiende_Eventos(); }

void puntero_ocupado(bool si) {
    if (auto& f = vlm::servicio_proceso().Cursor_Ocupado) f(si);
}

void pista(const std::string& texto) {
    // Pon_Pista returns the hint that was in place, so it is swapped for an empty one and put back
    // at once just to reach its Caption.
    vlm::ordenes::Pista p = vlm::ordenes::Pon_Pista({});
    vlm::ordenes::Pon_Pista(p);
    if (p.Caption) p.Caption(texto);
}

// Drawing n becomes current, the one current before stored.
void pasa_a(std::int32_t n) {
    if (Dibujos.a != n) vlm::Haz_y_Lee(n);
}

std::string texto_pk(double pk) { return vlm::transversales::Nombre_Seccion(pk); }

// The three vectors run in parallel, one entry per vertex, so reversing or filtering must treat
// them alike.
struct Eje_Plano {
    std::vector<double> X, Y;
    std::vector<char> especial;  // its point's code holds "@"
};

// The axis copy: one point per vertex (height 0, no name, no code) and the
// polyline through them. Returns the polyline; capa receives its layer.
std::int32_t copia_eje(const Eje_Plano& e, std::int32_t& capa) {
    auto& d = Dibujo_Actual;
    Capas_crea(kCapaCopiaEje, true, kBlanco, 0, false, 0, false, false);
    capa = d.Cp.nocap;
    // The polyline refers to its points by number, so the new ones have to be consecutive. With 10
    // points in the drawing and 3 vertices they must become 11, 12 and 13; if the count afterwards
    // is not 13 the error is raised before a polyline is built on wrong numbers.
    const std::int32_t primero = d.Pt.nPtos + 1;
    for (std::size_t i = 0; i < e.X.size(); ++i) Ptos_crea_uno_NXYZC("", e.X[i], e.Y[i], 0, "", capa);
    const auto n = static_cast<std::int32_t>(e.X.size());
    if (d.Pt.nPtos != primero + n - 1) throw vlm::VbError(9, "Subscript out of range");
    Poli_crea(n, capa);
    udt_Conexion& c = d.Cn.Cn[static_cast<std::size_t>(d.Cn.NoPoli)];
    for (std::int32_t v = 1; v <= n; ++v) c.Ver[static_cast<std::size_t>(v)] = primero + v - 1;
    return d.Cn.NoPoli;
}

void entrega_terreno(c_Perfil1& servicio) { Perfil_Entrega_Terreno(servicio); }

// False when the user's Esc stopped the walk.
bool longitudinal(c_Perfil1& servicio, std::int32_t eje, T_Perfiles& P) {
    return servicio.Perfil_POL1(eje, lienzo(), P.Datos, P.Ptos, P.Pk, P.Ct, P);
}

// The section line on the plan and its distance along the walk, without the origin chainage, which
// marca_en_planta adds for the label: distance 20 with origin 1000 is labelled as 1020.
struct Marca_Seccion {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, distancia = 0, acimut = 0;
};

void marca_en_planta(const Marca_Seccion& m, double pk_origen, double h_planta) {
    Crea_Texto(texto_pk(m.distancia + pk_origen), m.X2, m.Y2, m.acimut, h_planta, "", 0, 0);
    Crea_Linea_2_Puntos(m.X1, m.Y1, m.X2, m.Y2);
}

// What a run leaves to undo on every way out.
struct Estado_Corrida {
    bool retenido = false, en_proceso = false;
    std::int32_t dibujo_P = 0, capa_P = 0, dibujo_F = 0, capa_F = 0;  // drawings holding an axis copy
};

// Deletes the axis copy of drawing n (its layer and what is on it) and
// stores it; the current drawing stays current.
void quita_copia(std::int32_t n, std::int32_t& capa) {
    // Zero in either argument means there is no copy, which makes a repeated call harmless.
    if (n < 1 || capa < 1) return;
    const std::int32_t actual = Dibujos.a;
    pasa_a(n);
    // The layer's name is checked as well as its number, so a number that now belongs to another
    // layer does not delete that layer and its contents.
    if (capa <= Dibujo_Actual.Cp.nocap && Dibujo_Actual.Cp.Capas[static_cast<std::size_t>(capa)].Nombre == kCapaCopiaEje)
        Capa_Elimina(capa);
    capa = 0;
    Haz_Dibujo_Actual();
    // Returns to the drawing that was current, provided its number still exists.
    if (actual >= 1 && actual <= Dibujos.N) pasa_a(actual);
}

// Can run twice: a finished run calls it inside the guarded block and again at the end of
// Perfil_Transversales_2MDT. The layers and flags are cleared as they are used, so the second call
// finds nothing left except setting the pointer again. Each risky step has its own catch, so a
// failure deleting one copy does not keep the other copy, the progress or the autosave hold alive.
void termina(Estado_Corrida& e) {
    auto intenta = [](auto&& f) {
        try {
            f();
        } catch (...) {
        }
    };
    intenta([&] { quita_copia(e.dibujo_P, e.capa_P); });
    intenta([&] { quita_copia(e.dibujo_F, e.capa_F); });
    if (e.en_proceso) intenta([] { Finaliza(); });
    e.en_proceso = false;
    puntero_ocupado(false);
    // Released only if this run set it, so a call that returned early does not lift a hold set
    // elsewhere.
    if (e.retenido) Estado_Proyecto.Autoguardado_Retenido = false;
    e.retenido = false;
}

}  // namespace

void Elige_Dos_MDT(std::int16_t& inicial, std::int16_t& final_) {
    // Both stay 0 on every way out without a valid pair; the caller takes 0 as nothing chosen.
    inicial = final_ = 0;
    // Maps list positions to drawing numbers. If drawings 1 and 3 are plans and 2 is not, the list
    // shows two items and choosing the second gives drawing 3.
    std::vector<std::int32_t> plantas;
    for (std::int32_t k = 1; k <= Dibujos.N && k <= Dibujos.D.UBound(); ++k)
        // A drawing without a kind is a plan, as the drawing tree shows it.
        if (const auto& c = Dibujos.D[static_cast<std::size_t>(k)].CLASE; c == "PLANTA" || c.empty())
            plantas.push_back(k);
    c_Prop1 p;
    p.Caption = "Transversales a dos MDT:";
    p.Add(p5_Encabez, "Seleciona MDT:");
    const std::int32_t fila_i = p.Add(p3_ListaPs, "Terreno inicial");
    auto item = [&](std::size_t k) {
        return " " + std::to_string(k + 1) + " - " + Dibujos.D[static_cast<std::size_t>(plantas[k])].Nombre;
    };
    for (std::size_t k = 0; k < plantas.size(); ++k) p.AddItem(fila_i, item(k));
    p.DefaultItem(fila_i, 1);
    if (plantas.size() < 2) {
        dialogos().MsgBox("Necesitas dos MDT", msg::Critical, kTituloEleccion);
        return;
    }
    const std::int32_t fila_f = p.Add(p3_ListaPs, "Terreno final");
    for (std::size_t k = 0; k < plantas.size(); ++k) p.AddItem(fila_f, item(k));
    // The first plan is offered as initial and the last as final, so the defaults already differ.
    p.DefaultItem(fila_f, static_cast<std::int32_t>(plantas.size()));
    p.Show();
    if (p.A_Anular || !p.Cambios) return;
    auto elegido = [&](std::int32_t fila) {
        auto k = static_cast<std::int32_t>(vlm::numero_de_variante(p.PropertyGet(fila)));
        // Positions count from 1; anything outside the list falls back to the first plan.
        if (k < 1 || k > static_cast<std::int32_t>(plantas.size())) k = 1;
        return plantas[static_cast<std::size_t>(k - 1)];
    };
    const std::int32_t i = elegido(fila_i), f = elegido(fila_f);
    if (i == f) {
        dialogos().MsgBox("Los dos MDT tienen que ser diferentes", msg::Critical, kTituloEleccion);
        return;
    }
    inicial = static_cast<std::int16_t>(i);
    final_ = static_cast<std::int16_t>(f);
}

void Perfil_Transversales_2MDT(std::int32_t poli, VBool& volumen, VBool& hecho) {
    hecho = VFalse;
    Estado_Corrida e;
    // The project as the run found it, put back on every way out but the
    // finished one: cancelled, stopped by Esc or failed.
    std::optional<u_Velmora2> previo;
    auto informa = [](const std::string& m, const std::string& lugar) { vlm::informe_errores(m, lugar + " Haz DAZ"); };
    // Errors raised inside go to informa and do not leave this function, so the restoring and
    // clean-up after the block run after an early return as well as after a failure.
    vlm::Atrapa("Transversales_2MDT - Error nº ", [&] {
        auto& d = Dibujo_Actual;
        auto& S = Dibujos;
        if (poli < 1 || poli > d.Cn.NoPoli || poli > d.Cn.Cn.UBound()) return;
        // 1. The terrains.
        const std::int32_t antes = S.N;
        std::int16_t iP = 0, iF = 0;
        Elige_Dos_MDT(iP, iF);
        if (iP == 0 || iF == 0) return;
        // The current drawing is stored before the snapshot is taken, so that the snapshot
        // includes its present state.
        Haz_Dibujo_Actual();
        previo.emplace(Dibujos);
        // The second terrain needs its own service: both are cut at every section, and the shared
        // one holds the initial terrain.
        std::unique_ptr<c_Perfil1> segundo = std::make_unique<c_Perfil1>();
        // 2. No autosave until the run ends.
        Estado_Proyecto.Autoguardado_Retenido = e.retenido = true;
        // 3. The axis as the picked drawing holds it.
        Eje_Plano eje;
        {
            const udt_Conexion& c = d.Cn.Cn[static_cast<std::size_t>(poli)];
            for (std::int32_t v = 1; v <= c.nVer && v <= c.Ver.UBound(); ++v) {
                const std::int32_t k = c.Ver[static_cast<std::size_t>(v)];
                if (k < 1 || k > d.Pt.nPtos) continue;
                const auto s = static_cast<std::size_t>(k);
                eje.X.push_back(d.Pt.X[s]);
                eje.Y.push_back(d.Pt.Y[s]);
                eje.especial.push_back(s < d.Pt.Codigo.size() && d.Pt.Codigo[s].find('@') != std::string::npos);
            }
        }
        if (eje.X.size() < 2) return;
        const std::int32_t iS = S.a;
        // 4. The initial terrain, with the axis.
        Haz_Dibujo_Actual();
        pasa_a(iP);
        std::int32_t ejeP = poli, ejeF = poli;
        // The picked drawing may itself be one of the terrains; then its own polyline serves and
        // no copy is made there. If it is neither, both terrains get a copy.
        if (iP != iS) {
            ejeP = copia_eje(eje, e.capa_P);
            e.dibujo_P = iP;
            Haz_Dibujo_Actual();
        }
        redibuja();
        // 5. The parameters.
        auto& servicio = vlm::perfiles::Perfil_Servicio();
        T_Perfiles& D1 = vlm::perfiles::Perfil_Rapido_Datos();
        T_Perfiles& D2 = vlm::perfiles::Perfil_Rapido_Datos2();
        servicio.Meter(Mete());
        double h_planta = 0.5;
        servicio.Prop_Transver_2MDT(D1, ejeP, h_planta);
        // Written as a negated comparison so that a NaN interval is refused along with zero and
        // negative ones; the interval is a divisor further on.
        if (!(D1.eParcial > 0)) return;
        // 6.
        const double paso = D1.eParcial;
        puntero_ocupado(true);
        pista("Optimizando detos, espera..." + std::string(7, ' '));
        servicio.Meter(Mete());
        // 7. The final terrain, with the axis.
        pasa_a(iF);
        if (iF != iS) {
            ejeF = copia_eje(eje, e.capa_F);
            e.dibujo_F = iF;
        }
        redibuja();
        Haz_Dibujo_Actual();
        segundo->Meter(Mete());
        // 8. Extra sections at the special vertices.
        const auto especiales = std::count(eje.especial.begin(), eje.especial.end(), 1);
        bool extras = false;
        if (especiales > 0)
            extras = dialogos().MsgBox("La polilínea seleccionada tiene " + Miles_con_Puntos(static_cast<long long>(especiales)) +
                                           " puntos con el codigo especial <@>\r\n¿Quieres sacar perfiles complemntarios en esos puntos?",
                                       msg::YesNo | msg::Information, "Perfiles trasnversales:") == vlm::platform::resp::Yes;
        // 9. The final terrain's model and its longitudinal profile.
        entrega_terreno(*segundo);
        if (!longitudinal(*segundo, ejeF, D2)) return;
        // 10-11. The initial terrain's.
        pasa_a(iP);
        redibuja();
        Capas_crea("Transversales", true, kBlanco, 0, true, 0, false, false);
        entrega_terreno(servicio);
        if (!longitudinal(servicio, ejeP, D1)) return;
        // 12. Both longitudinals, the initial terrain first.
        servicio.Dibuja_Dos_Perfiles(D2, D1, lienzo());
        u_Velmora1 lon = servicio.M_Longitudinales_añade(D2, D1, "Longitudinales");
        if (!lon.Nombre.empty()) M_añade_Fichero(lon);
        // 13. The walk, in the axis's order or reversed.
        Eje_Plano camino = eje;
        // The flags are reversed together with the coordinates, so a special vertex keeps its mark
        // in the reversed walk.
        if (D1.eINVERT == 1) {
            std::reverse(camino.X.begin(), camino.X.end());
            std::reverse(camino.Y.begin(), camino.Y.end());
            std::reverse(camino.especial.begin(), camino.especial.end());
        }
        if (!extras) std::fill(camino.especial.begin(), camino.especial.end(), 0);
        if (auto& f = vlm::servicio_perfil_rapido().CargaBarra) f();
        Inicia(kTituloProceso, false);
        e.en_proceso = true;
        std::vector<vlm::transversales::Punto_Eje> puntos_eje;
        for (std::size_t i = 0; i < camino.X.size(); ++i)
            puntos_eje.push_back({camino.X[i], camino.Y[i], camino.especial[i] != 0});
        const auto secciones = vlm::transversales::Secciones_Eje(puntos_eje, paso, extras);
        // 14. Progress over the regular sections.
        const double largo = vlm::transversales::Longitud_Eje(puntos_eje);
        // The cap is applied while the value is still a double, so a tiny interval on a long axis
        // cannot overflow the 32-bit count.
        const auto total = static_cast<std::int32_t>(std::min(2 * std::floor(largo / paso), 2.0e9));
        // At least 1, since k % s and k / s divide by it.
        const std::int32_t s = std::max<std::int32_t>(vlm::render::Progreso_Barra(total, 100), 1);
        // 15. Every section.
        const std::int32_t clase = Eje_Actual < 1 ? 1 : Eje_Actual;
        std::vector<Marca_Seccion> memoria;
        std::int32_t k = 0;
        // The sections that fail are reported together, in one box, when the walk ends.
        std::optional<vlm::perf::Lote_Errores_Perfil> lote(std::in_place);
        for (const auto& sec : secciones) {
            // Extra sections do not advance the count, so the progress and the question about
            // stopping follow the regular ones only. Stopping here returns with the snapshot still
            // held, which discards the sections stored so far.
            if (!sec.extra) {
                ++k;
                if (k % s == 0) {
                    vlm::render::Progreso_Valor(k / s);
                    respira();
                    if (Pregunta_Abortar(kTituloProceso, k, total, true)) return;
                }
            }
            const auto l = vlm::transversales::Geometria_Seccion(puntos_eje, sec, D1.Izq, D1.Dch);
            D1.S.Xe = l.Xe, D1.S.Ye = l.Ye, D1.S.X1 = l.X1, D1.S.Y1 = l.Y1, D1.S.X2 = l.X2, D1.S.Y2 = l.Y2;
            // Gives the second terrain the same section line and parameters; each service then
            // fills in its own profile. Without this copy the two terrains could be cut along
            // different lines.
            D2 = D1;
            const std::string nombre = texto_pk(sec.t + D1.ePkOrig);
            servicio.Perfil_Eje(D1, lienzo(), false);
            segundo->Perfil_Eje(D2, lienzo(), false);
            servicio.Dibuja_Dos_Perfiles(D2, D1, lienzo());
            // Skipped only when neither terrain yields two points. A section that one terrain
            // covers is still stored and marked.
            if (D1.Ptos < 2 && D2.Ptos < 2) {
                respira();
                continue;
            }
            const Marca_Seccion m{D1.S.X1, D1.S.Y1, D1.S.X2, D1.S.Y2, sec.t, sec.az};
            // Remembered because the initial plan is the one being marked during the walk; the
            // final plan receives the same marks once it is current.
            memoria.push_back(m);
            u_Velmora1 perfil = servicio.M_perfiles_añade(D1, D2, nombre);
            if (!perfil.Nombre.empty()) {
                perfil.Cb.Pk = S_Val(S_FM0(sec.t + D1.ePkOrig, 2));
                // The sections belong to the axis being worked on, which
                // the volume listing and the sheets select them by.
                perfil.Cb.CLASE = clase;
                M_añade_Fichero(perfil);
            }
            marca_en_planta(m, D1.ePkOrig, h_planta);
            respira();
        }
        lote.reset();
        // The walk is complete, so the snapshot is dropped. An error from here on keeps the stored
        // sections, and termina still deletes any axis copy that remains.
        previo.reset();
        // 16. Both plans marked; the axis copies go.
        if (auto& f = vlm::servicio_ventana().Barra_Perfil_Oculta) f();
        segundo.reset();
        quita_copia(e.dibujo_P, e.capa_P);
        if (auto& f = vlm::servicio_vista().Zoom_Extensiones) f();
        Haz_Dibujo_Actual();
        pasa_a(iF);
        quita_copia(e.dibujo_F, e.capa_F);
        Capas_crea("Transversales", true, kBlanco, 0, true, 0, false, false);
        for (const auto& m : memoria) marca_en_planta(m, D1.ePkOrig, h_planta);
        Dibujo_Actual.Pun.posNum = 1;
        Haz_Dibujo_Actual();
        redibuja();
        // 17.
        Arbol_de_Trabajo();
        puntero_ocupado(false);
        // Runs before termina, so autosave is still held while the volume is worked out.
        if (es_cierto(volumen)) Volumen_2MDT(antes, h_planta);
        termina(e);
        hecho = VTrue;
    }, informa);
    // Still set only if the run ended before the walk was complete; a return before the snapshot
    // was taken leaves nothing to put back.
    if (previo) {
        try {
            if (auto& f = vlm::servicio_ventana().Barra_Perfil_Oculta) f();
            // The restored store holds no axis copy to delete.
            e.dibujo_P = e.capa_P = e.dibujo_F = e.capa_F = 0;
            vlm::modelo::Repon_Almacen(std::move(*previo));
            previo.reset();
            Arbol_de_Trabajo();
            redibuja();
        } catch (...) {
        }
    }
    termina(e);
}
