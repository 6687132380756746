#include "app/commands/transversales/transversales.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/commands/perfiles/cortes_solidos.h"
#include "app/commands/transversales/recorrido_eje.h"
#include "app/core/entities/capas.h"
#include "app/core/entities/polilineas.h"
#include "app/core/entities/punto_en_poligono.h"
#include "app/core/entities/textos.h"
#include "app/core/model/almacen.h"
#include "app/core/model/arbol.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "app/core/model/propiedades.h"
#include "app/core/model/registros.h"
#include "app/core/servicios/perfil_rapido.h"
#include "app/core/servicios/proceso.h"
#include "app/core/servicios/ventana.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/ayudas.h"
#include "app/core/util/ordena.h"
#include "app/core/util/textos_valor.h"
#include "app/profiles/servicio_perfil.h"
#include "app/project/gestion_dibujos.h"
#include "app/terrain/bordes.h"
#include "common/errores.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_Perf/c_perfil1.h"
#include "libs/Vlm4_Perf/entorno.h"
#include "platform/dialogs/dialogos.h"
#include "platform/progress/progreso.h"

namespace {

using vlm::transversales::Punto_Eje;
using vlm::transversales::Seccion_Eje;
namespace dlg = vlm::platform;

constexpr std::int32_t kMarcaEje = -111;  // the axis while the run may reload the plan

// The keys of a run in the plan's property string and the settings keys of
// the area "Transv. Terreno" they are copied to ("" none); numeric ones are
// copied as numbers, the others as they stand.
struct Clave_Guardada {
    const char* clave;
    const char* ajuste;
    bool numero;
};
constexpr Clave_Guardada kClaves[] = {
    {"P_Par", "Distancia parcial", true},         {"P_Izq", "Ancho Izquda", true},
    {"P_Dch", "Ancho Decha", true},               {"P_Pko", "Pk origen poli", true},
    {"P_HRo", "Altura rotulac", true},            {"P_Inv", "Invetir sentido Poli", false},
    {"P_PcE", "Dibujar PC y Eje", false},         {"P_NPe", "Rotular el nº de perfil", false},
    {"P_RoP", "Altura rotulac en planta", true},  {"P_CuH", "Cuadricula interv horiz", true},
    {"P_CuV", "Cuadricula interv vertical", true}, {"P_CuC", "Cuadricula color1", true},
};

std::string num(double v) { return vlm::texto_de(v); }
std::string num(std::int32_t v) { return vlm::texto_de(static_cast<long long>(v)); }

c_Perfil1& servicio() { return vlm::perfiles::Perfil_Servicio(); }

// The quick profile window's picture, lent as a canvas; null when there is
// no window (the library then draws nothing).
vlm::platform::Superficie* panel() {
    auto& f = vlm::servicio_perfil_rapido().Panel;
    return f ? f() : nullptr;
}
void muestra_ventana() {
    if (auto& f = vlm::servicio_perfil_rapido().CargaBarra) f();
}
void oculta_ventana() {
    if (auto& f = vlm::servicio_ventana().Barra_Perfil_Oculta) f();
}
void descarga_ventana() {
    if (auto& f = vlm::servicio_perfil_rapido().descargaBarra) f();
}
void redibuja() {
    if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
}
void respira() {
    if (auto& f = vlm::servicio_proceso().Atiende_Mensajes) f();
}

// The hourglass for the life of the object.
struct Reloj {
    bool puesto = false;
    void pon() {
        if (auto& f = vlm::servicio_proceso().Cursor_Ocupado) f(true);
        puesto = true;
    }
    void quita() {
        if (puesto)
            if (auto& f = vlm::servicio_proceso().Cursor_Ocupado) f(false);
        puesto = false;
    }
    ~Reloj() { quita(); }
};

udt_Conexion* polilinea(std::int32_t p) {
    auto& cn = Dibujo_Actual.Cn;
    if (p < 1 || p > cn.NoPoli || static_cast<std::size_t>(p) >= cn.Cn.size()) return nullptr;
    udt_Conexion& c = cn.Cn[static_cast<std::size_t>(p)];
    return c.Ver.size() > static_cast<std::size_t>(std::max(c.nVer, 0)) ? &c : nullptr;
}

std::int32_t busca_marca() {
    for (std::int32_t p = 1; p <= Dibujo_Actual.Cn.NoPoli; ++p)
        if (auto* c = polilinea(p); c && c->Ver[0] == kMarcaEje) return p;
    return -1;
}

// Whatever way the run ends, the axis does not stay marked: it gets back the
// type and layer it had.
struct Guarda_Marca {
    std::int32_t tipo = 0, capa = 0;
    ~Guarda_Marca() {
        for (std::int32_t p = 1; p <= Dibujo_Actual.Cn.NoPoli; ++p)
            if (auto* c = polilinea(p); c && c->Ver[0] == kMarcaEje) {
                c->Ver[0] = tipo;
                c->Capa = capa;
            }
    }
};

// The axis vertices in walking order, with their "@" marks.
std::vector<Punto_Eje> vertices_eje(std::int32_t poli, bool invertir) {
    std::vector<Punto_Eje> r;
    const udt_Conexion* c = polilinea(poli);
    if (!c) return r;
    VArray<std::int32_t> lista;
    Copia_Lista_Long(c->nVer, c->Ver, lista, invertir ? 1 : 0);
    const auto& pt = Dibujo_Actual.Pt;
    for (std::int32_t k = 1; k <= c->nVer; ++k) {
        const std::int32_t p = lista[static_cast<std::size_t>(k)];
        if (p < 1 || p > pt.nPtos) throw vlm::VbError(9, "Subscript out of range");
        const auto i = static_cast<std::size_t>(p);
        r.push_back({pt.X[i], pt.Y[i], pt.Codigo[i].find('@') != std::string::npos});
    }
    return r;
}

void entrega_terreno() { Perfil_Entrega_Terreno(servicio()); }

// The terrain along the axis, in walking order, chainages from ePkOrig, as
// a longitudinal drawing named `nombre`; none when the user's Esc stopped the
// walk. An inverted axis is walked from its last vertex in both the
// service's copy and the drawing, then put back.
std::optional<u_Velmora1> longitudinal(std::int32_t poli, T_Perfiles& P, const std::string& nombre) {
    const bool invertir = P.eINVERT == 1;
    udt_Conexion* mia = polilinea(poli);
    udt_Conexion* suya = poli >= 1 && poli <= servicio().NoPoli ? &servicio().Cn[static_cast<std::size_t>(poli)] : nullptr;
    auto da_vuelta = [&] {
        for (udt_Conexion* c : {mia, suya})
            if (c && c->nVer >= 2) std::reverse(c->Ver.begin() + 1, c->Ver.begin() + 1 + c->nVer);
    };
    if (invertir) da_vuelta();
    struct Vuelta {
        bool activa;
        decltype(da_vuelta)& f;
        ~Vuelta() {
            if (activa) f();
        }
    } vuelta{invertir, da_vuelta};
    P.Lin = 0;
    std::int32_t eje = poli;
    Revit_Perfil_Longitud(eje, P);
    std::string lista;
    std::int32_t n = 0;
    VArray<double> dist, cota;
    if (!servicio().Perfil_POL1(poli, panel(), lista, n, dist, cota, P)) return std::nullopt;
    P.Ptos = n;
    P.Pk = std::move(dist);
    P.Ct = std::move(cota);
    P.Datos = lista;
    for (std::int32_t i = 1; i <= P.Ptos; ++i) P.Pk[static_cast<std::size_t>(i)] += P.ePkOrig;
    return servicio().M_Longitudinal(P, nombre, Dibujo_Actual.Cp.Capas);
}

std::string texto_pk(double pk) { return vlm::transversales::Nombre_Seccion(pk); }

// The height at the axis: the one the sampling put there, or the sample that
// lies on the axis. A section whose terrain does not reach the axis carries
// the service's "no terrain" height rather than a neighbour's.
void cota_en_eje(T_Perfiles& P, bool muestreada) {
    if (muestreada) return;
    for (std::int32_t i = 1; i <= P.Ptos; ++i)
        if (std::abs(P.Pk[static_cast<std::size_t>(i)]) < vlm::transversales::kMismaDistancia) {
            P.S.Ze = P.Ct[static_cast<std::size_t>(i)];
            return;
        }
    P.S.Ze = c_Perfil1::kSinTerreno;
}

bool toca_eje(const T_Perfiles& P) {
    return P.Ptos >= 1 && P.Pk[1] < 0 && P.Pk[static_cast<std::size_t>(P.Ptos)] > 0;
}

void situa(T_Perfiles& P, const std::vector<Punto_Eje>& V, const Seccion_Eje& s) {
    const auto g = vlm::transversales::Geometria_Seccion(V, s, P.Izq, P.Dch);
    P.S.Xe = g.Xe;
    P.S.Ye = g.Ye;
    P.S.X1 = g.X1;
    P.S.Y1 = g.Y1;
    P.S.X2 = g.X2;
    P.S.Y2 = g.Y2;
}

// The plan marks of a section on the current layer: its chainage at the
// right end and its line.
void marcas_planta(const T_Perfiles& P, const std::string& nombre, double az, double alto) {
    Crea_Texto(nombre, P.S.X2, P.S.Y2, az, alto, "", 0, 0);
    Crea_Linea_2_Puntos(P.S.X1, P.S.Y1, P.S.X2, P.S.Y2);
}

void cabecera(u_Velmora1& r, const T_Perfiles& P, const std::string& nombre, double az, double pk) {
    r.Cb.Xeje = P.S.Xe;
    r.Cb.Yeje = P.S.Ye;
    r.Cb.ZEje = P.S.Ze;
    r.Cb.Otro = S_FM0(az + 100, 5);
    r.Cb.Pk = pk;
    r.CLASE = "PERFIL";
    r.Nombre = nombre;
}

void informa(const std::string& prefijo) {
    const auto e = vlm::error_de(std::current_exception());
    vlm::informe_errores(vlm::mensaje_de_error(prefijo, e), e.fuente);
}

// The stations of a linear work whose section found no terrain across the
// axis, told once the run is over: neighbouring stations as one stretch,
// "from" its first "to" its last.
std::string sin_terreno(const std::vector<vlm::transversales::Estacion_Seccion>& E,
                        const std::vector<std::size_t>& faltan) {
    constexpr std::size_t kTramos = 10;
    const auto pk = [&](std::size_t i) {
        std::int16_t ancho = 0;
        return PK_a_Texto(E[i].pk, ancho);
    };
    std::vector<std::string> tramos;
    std::size_t resto = 0;
    for (std::size_t k = 0; k < faltan.size();) {
        std::size_t f = k;
        while (f + 1 < faltan.size() && faltan[f + 1] == faltan[f] + 1) ++f;
        if (tramos.size() < kTramos)
            tramos.push_back(f == k ? pk(faltan[k]) : pk(faltan[k]) + " a " + pk(faltan[f]));
        else
            ++resto;
        k = f + 1;
    }
    std::string lista;
    for (const auto& t : tramos) lista += (lista.empty() ? "" : ", ") + t;
    if (resto > 0) lista += " y " + std::to_string(resto) + " tramos más";
    const std::size_t n = faltan.size();
    if (n == 1) return "El terreno no llega a ambos lados del eje en el PK " + lista + ": no se ha creado su perfil";
    return "El terreno no llega a ambos lados del eje en los PK " + lista + ": no se han creado " + std::to_string(n) +
           " de " + std::to_string(E.size()) + " perfiles";
}

// The drawing of the store named `nombre` of kind "LONGITUDINAL"; 0 when none.
std::int32_t longitudinal_de_nombre(const std::string& nombre) {
    for (std::int32_t i = 1; i <= Dibujos.N && i <= Dibujos.D.UBound(); ++i) {
        const auto& r = Dibujos.D[static_cast<std::size_t>(i)];
        if ((r.CLASE == "LONGITUDINAL" || r.CLASE == "LONG") && r.Nombre == nombre && i != Dibujos.a) return i;
    }
    return 0;
}

}  // namespace

namespace vlm::transversales {

void Ajustes_de_Dibujo() {
    if (Dato_Dibujo_Lee("P_Hch") != "Si") return;
    for (const auto& k : kClaves) {
        if (k.numero) R_Grabar_un_dato_en_Win("Velmora", "Transv. Terreno", k.ajuste, Dato_Dibujo_Valor(k.clave));
        else R_Grabar_un_dato_en_Win("Velmora", "Transv. Terreno", k.ajuste, std::string_view(Dato_Dibujo_Lee(k.clave)));
    }
}

void Guarda_en_Dibujo(const T_Perfiles& P, double alto_planta, std::int32_t poli) {
    Dato_Dibujo_Pon("P_Hch", "Si");
    Dato_Dibujo_Pon("P_Par", num(P.eParcial));
    Dato_Dibujo_Pon("P_Izq", num(P.Izq));
    Dato_Dibujo_Pon("P_Dch", num(P.Dch));
    Dato_Dibujo_Pon("P_CuC", num(P.CuaCol));
    Dato_Dibujo_Pon("P_CDb", num(P.CuaDib));
    Dato_Dibujo_Pon("P_CuH", num(P.CuaH));
    Dato_Dibujo_Pon("P_CuV", num(P.CuaV));
    Dato_Dibujo_Pon("P_HRo", num(P.eHrot));
    Dato_Dibujo_Pon("P_Inv", num(P.eINVERT));
    Dato_Dibujo_Pon("P_Pko", num(P.ePkOrig));
    Dato_Dibujo_Pon("P_NPe", num(P.eRotNoP));
    Dato_Dibujo_Pon("P_PcE", num(P.ePCyEje));
    Dato_Dibujo_Pon("P_RoP", num(alto_planta));
    Dato_Dibujo_Pon("P_POL", num(poli));
}

std::int32_t Transversales_Estaciones(const std::vector<Estacion_Seccion>& E, double Izq, double Dch,
                                      std::int32_t eje) {
    auto& d = Dibujo_Actual;
    if (d.Tr.NoTri <= 0 || E.empty()) return 0;
    std::string paso = "1";
    try {
        Reloj reloj;
        reloj.pon();
        servicio().Meter(Mete());
        paso = "10";
        T_Perfiles P;
        bool salir = false;
        servicio().Prop_Transver_Rápidos(P, salir, false);
        entrega_terreno();
        P.Izq = Izq;
        P.Dch = Dch;
        paso = "12";
        std::vector<u_Velmora1> nuevos;
        std::vector<std::size_t> faltan;  // stations whose section has no terrain across the axis
        std::optional<vlm::perf::Lote_Errores_Perfil> lote(std::in_place);
        for (std::size_t i = 0; i < E.size(); ++i) {
            const Estacion_Seccion& e = E[i];
            P.S.Xe = e.Xe;
            P.S.Ye = e.Ye;
            P.S.X1 = e.X1;
            P.S.Y1 = e.Y1;
            P.S.X2 = e.X2;
            P.S.Y2 = e.Y2;
            muestra_ventana();
            P.Lin = 0;
            Revit_Perfil_Rápido(P, true);
            P.S.Ze = c_Perfil1::kSinTerreno;
            servicio().Perfil_Eje0(P, panel(), false);
            respira();
            // Only a section across both sides of the axis is kept.
            if (P.Ptos <= 1 || P.Pk[1] > 0 || P.Pk[static_cast<std::size_t>(P.Ptos)] < 0) {
                faltan.push_back(i);
                continue;
            }
            cota_en_eje(P, toca_eje(P));
            u_Velmora1 r = servicio().M_perfil_Revit_añade(P, e.nombre, d.Cp.Capas, P.Lin, P.X1, P.Y1, P.X2, P.Y2,
                                                            P.Col, d.Cp.nocap, P.Cap);
            if (r.Nombre.empty()) continue;
            cabecera(r, P, e.nombre, e.az, e.pk);
            r.Cb.CLASE = eje;
            nuevos.push_back(std::move(r));
        }
        lote.reset();
        oculta_ventana();
        reloj.quita();
        paso = "9";
        // The new set stands in for the old one only now that it is whole.
        const std::int32_t antes = Eje_Actual;
        Eje_Actual = eje;
        std::int32_t poli = -1;
        bool cancelado = false;
        Perfiles_Elimina(poli, cancelado, true);
        Eje_Actual = antes;
        // Declined: the sections there are stay, and the new set is given up.
        if (cancelado) {
            descarga_ventana();
            redibuja();
            return 0;
        }
        paso = "14";
        for (auto& r : nuevos) M_añade_Fichero(r);
        Haz_Dibujo_Actual();
        Arbol_de_Trabajo();
        descarga_ventana();
        redibuja();
        if (!faltan.empty())
            dlg::dialogos().MsgBox(sin_terreno(E, faltan), dlg::msg::Information, "Perfiles Transversales");
        return static_cast<std::int32_t>(nuevos.size());
    } catch (...) {
        informa("Clo_Perf_Transversales en " + paso + " - Error nº ");
    }
    return 0;
}

}  // namespace vlm::transversales

void Perfiles_Elimina(std::int32_t& poli, bool& cancelado, bool callado) {
    const std::int32_t eje = Eje_De_Trabajo();
    std::int32_t n = 0;
    // A section with no place on the plan was not cut from an axis (read
    // from a file, typed): the user is asked before it goes, quiet or not.
    bool sin_planta = false;
    for (std::int32_t i = 1; i <= Dibujos.N && i <= Dibujos.D.UBound(); ++i) {
        const auto& r = Dibujos.D[static_cast<std::size_t>(i)];
        if (r.CLASE == "PERFIL" && r.Cb.Eje() == eje) {
            ++n;
            if (r.Cb.Xeje == 0 && r.Cb.Yeje == 0) sin_planta = true;
        }
    }
    if (sin_planta) callado = false;
    Haz_Dibujo_Actual();
    const std::int32_t plano = Dibujos.a;
    // A single earlier section goes too: kept, it would stand twice beside
    // the new run's section at its chainage.
    if (n >= 1) {
        if (!callado) {
            const int r = dlg::dialogos().MsgBox("Exiten  " + std::to_string(n) +
                                                     " Perfiles Transversales que se eliminaran\r\n"
                                                     "¿Quieres continuar?",
                                                 dlg::msg::YesNo | dlg::msg::Question, "Perfiles Transversales");
            if (r != dlg::resp::Yes) cancelado = true;
        }
        if (!cancelado) {
            // The plan's place once the sections before it are gone.
            std::int32_t nuevo = 0;
            for (std::int32_t i = 1; i <= plano && i <= Dibujos.D.UBound(); ++i) {
                const auto& r = Dibujos.D[static_cast<std::size_t>(i)];
                if (!(r.CLASE == "PERFIL" && r.Cb.Eje() == eje)) ++nuevo;
            }
            Eliminar_grupo_de_dibujo("PERFIL", eje);
            vlm::Pon_Indice(std::max<std::int32_t>(nuevo, 1), vlm::Cambio::Descarta);
            Velmora_Lee1(false);
            Arbol_de_Trabajo();
        }
    }
    poli = -1;
}

void Perfil_Transversales_1MDT(std::int32_t& poli) {
    auto& d = Dibujo_Actual;
    std::int32_t etiqueta = -1;
    Reloj reloj;
    Guarda_Marca marca;
    std::optional<u_Velmora2> antes;
    auto repon = [&] {
        reloj.quita();
        oculta_ventana();
        vlm::modelo::Repon_Almacen(std::move(*antes));
        antes.reset();
        Arbol_de_Trabajo();
        descarga_ventana();
        redibuja();
    };
    try {
        udt_Conexion* eje = polilinea(poli);
        if (!eje || eje->nVer < 2) return;
        // The earlier run's sections and plan marks go, and the axis is
        // retyped, before the parameters are asked: declined, cancelled,
        // stopped by Esc or failed, the run puts the project back as it
        // found it.
        Haz_Dibujo_Actual();
        antes.emplace(Dibujos);
        // The axis is found again by this mark after the reloads below.
        marca.tipo = eje->Ver[0];
        marca.capa = eje->Capa;
        eje->Ver[0] = kMarcaEje;
        eje->Capa = 0;
        // The sections of an earlier run.
        bool declinado = false;
        Perfiles_Elimina(poli, declinado, false);
        if (declinado) {
            repon();
            // Not -1, which tells the step a run ended: declined, no sheet is laid out.
            poli = 0;
            return;
        }
        // The section lines and labels of an earlier run.
        if (const std::int32_t c = Capa_Indice("Perfiles"); c > 0) Capa_Elimina(c);
        // Polyline indices may have moved.
        if (poli == -1) {
            redibuja();
            poli = busca_marca();
        }
        eje = polilinea(poli);
        if (!eje) return;
        // Back to an ordinary polyline, then the axis.
        eje->Ver[0] = 0;
        eje->Capa = d.Capa_Actual;
        etiqueta = -2;
        Tipo_de_Pol_mete(poli, 4);
        // The stored run's values become the dialog's defaults.
        if (d.Cp.Capas.size() > 0) {
            std::string& t = d.Cp.Capas[0].Nombre;
            t.erase(t.find_last_not_of(' ') + 1);
        }
        vlm::transversales::Ajustes_de_Dibujo();
        // The exchange copy of the drawing, then the parameters.
        etiqueta = -3;
        servicio().Meter(Mete());
        etiqueta = -4;
        T_Perfiles P;
        double alto_planta = 0;
        servicio().Prop_Transver_2(P, poli, alto_planta);
        if (P.eParcial == 0) {
            repon();
            return;
        }
        // The axis of an alignment or a plain one.
        bool alineacion = false;
        for (std::int32_t p = 1; p <= d.Cn.NoPoli; ++p)
            if (auto* c = polilinea(p)) {
                if (c->Ver[0] == -600) c->Ver[0] = 0;
                if (c->Ver[0] == -601) alineacion = true;
            }
        eje = polilinea(poli);
        eje->Ver[0] = alineacion ? -600 : -603;
        // The axis vertices on their own layer.
        Capas_crea("Eje_Final", true, 255, 0, true, 2, true, false);
        if (const std::int32_t c = Capa_Indice("Eje_Final"); c > 0)
            for (std::int32_t k = 1; k <= eje->nVer; ++k) {
                const std::int32_t p = eje->Ver[static_cast<std::size_t>(k)];
                if (p >= 1 && p <= d.Pt.nPtos) d.Pt.CapaP[static_cast<std::size_t>(p)] = static_cast<std::int16_t>(c);
            }
        // Complementary sections at the vertices marked "@", if wanted.
        etiqueta = -5;
        reloj.pon();
        std::int32_t arrobas = 0;
        for (std::int32_t k = 1; k <= eje->nVer; ++k) {
            const std::int32_t p = eje->Ver[static_cast<std::size_t>(k)];
            if (p >= 1 && p <= d.Pt.nPtos && d.Pt.Codigo[static_cast<std::size_t>(p)].find('@') != std::string::npos)
                ++arrobas;
        }
        bool extras = false;
        if (arrobas > 0)
            extras = dlg::dialogos().MsgBox("La polilínea seleccionada tiene " + Miles_con_Puntos(arrobas) +
                                                " puntos con el codigo especial <@>\r\n"
                                                "¿Quieres sacar perfiles complemntarios en esos puntos?",
                                            dlg::msg::YesNo | dlg::msg::Information,
                                            "Perfiles trasnversales:") == dlg::resp::Yes;
        // The model's edges once for the whole run; the plan marks' layer.
        entrega_terreno();
        Capas_crea("Perfiles", true, P.CuaCol, 0, true, 0, false, false);
        // The walking order and the longitudinal of the axis.
        const auto V = vertices_eje(poli, P.eINVERT == 1);
        etiqueta = -6;
        std::optional<u_Velmora1> lon = longitudinal(poli, P, "Terreno");
        if (!lon) {
            repon();
            return;
        }
        if (!lon->Nombre.empty()) M_añade_Fichero(*lon);
        // The walk.
        etiqueta = -7;
        // The sections that fail are reported together, in one box, when the walk ends.
        std::optional<vlm::perf::Lote_Errores_Perfil> lote(std::in_place);
        for (const Seccion_Eje& s : vlm::transversales::Secciones_Eje(V, P.eParcial, extras)) {
            situa(P, V, s);
            muestra_ventana();
            P.Lin = 0;
            Revit_Perfil_Rápido(P, true);
            P.S.Ze = c_Perfil1::kSinTerreno;
            servicio().Perfil_Eje0(P, panel(), false);
            respira();
            if (P.Ptos <= 1 && P.Lin < 1) continue;
            cota_en_eje(P, toca_eje(P));
            const double pk = s.t + P.ePkOrig;
            const std::string nombre = texto_pk(pk);
            marcas_planta(P, nombre, s.az, alto_planta);
            u_Velmora1 r = servicio().M_perfil_Revit_añade(P, nombre, d.Cp.Capas, P.Lin, P.X1, P.Y1, P.X2, P.Y2,
                                                            P.Col, d.Cp.nocap, P.Cap);
            if (r.Nombre.empty()) continue;
            cabecera(r, P, nombre, s.az, pk);
            M_añade_Fichero(r);
        }
        lote.reset();
        antes.reset();
        // The plan current, its parameters stored, the tree refreshed.
        d.Pun.posNum = 1;
        oculta_ventana();
        reloj.quita();
        Haz_Dibujo_Actual();
        vlm::transversales::Guarda_en_Dibujo(P, alto_planta, poli);
        Haz_Dibujo_Actual();
        Arbol_de_Trabajo();
        descarga_ventana();
        redibuja();
        poli = -1;
    } catch (...) {
        informa("Transversales en " + std::to_string(etiqueta) + " - Error nº ");
        if (antes) {
            try {
                repon();
            } catch (...) {
            }
        }
    }
}

void Inserta_Transversal_por_PK(std::int32_t poli, std::int32_t n_v1, double xr, double yr) {
    if (Dibujos.a < 1 || Dibujos.a > Dibujos.D.UBound() ||
        Dibujos.D[static_cast<std::size_t>(Dibujos.a)].CLASE != "PLANTA") {
        dlg::dialogos().MsgBox("Debes seleccionar el eje en un dibujo de planta", dlg::msg::Critical,
                               "No es un dibujo de Planta");
        return;
    }
    // The foot of the click on the picked segment, from the first vertex in
    // stored order, to the centimetre.
    const auto V = vertices_eje(poli, false);
    const double medida = vlm::transversales::Distancia_Proyectada(V, n_v1, xr, yr);
    if (medida < 0) return;
    const double dist = S_Val(S_FM0(medida, 2));
    if (auto& f = vlm::servicio_ventana().Etiqueta) f(0, "Añadir Perfil por PK: " + S_FM0(dist, 2));
    Transversales_Pk(poli, dist);
}

void Transversales_Pk(std::int32_t poli, double dist) {
    auto& d = Dibujo_Actual;
    Reloj reloj;
    try {
        if (!polilinea(poli) || polilinea(poli)->nVer < 2) return;
        // The axis marked; the parameters asked with the stored run's
        // defaults. Cancelled, every polyline gets its type back.
        std::vector<std::int32_t> tipos;
        for (std::int32_t p = 1; p <= d.Cn.NoPoli; ++p) tipos.push_back(polilinea(p) ? polilinea(p)->Ver[0] : 0);
        Tipo_de_Pol_mete(poli, 4);
        vlm::transversales::Ajustes_de_Dibujo();
        servicio().Meter(Mete());
        T_Perfiles P;
        double alto_planta = 0;
        servicio().Prop_Transver_2(P, poli, alto_planta);
        auto tipos_de_vuelta = [&] {
            for (std::int32_t p = 1; p <= d.Cn.NoPoli && p <= static_cast<std::int32_t>(tipos.size()); ++p)
                if (auto* c = polilinea(p)) c->Ver[0] = tipos[static_cast<std::size_t>(p - 1)];
        };
        if (P.eParcial == 0) {
            tipos_de_vuelta();
            return;
        }
        // The layer of the plan marks is one for all the clicks.
        reloj.pon();
        entrega_terreno();
        const u_Capas capas = d.Cp;
        const auto capa_actual = d.Capa_Actual;
        Capas_crea("Perfiles", true, P.CuaCol, 0, true, 0, true, false);
        // One longitudinal "Longitudinales", renewed by every click; stopped
        // by Esc, the click makes nothing and the earlier one stays.
        std::optional<u_Velmora1> lon = longitudinal(poli, P, "Longitudinales");
        if (!lon) {
            d.Cp = capas;
            d.Capa_Actual = capa_actual;
            tipos_de_vuelta();
            oculta_ventana();
            reloj.quita();
            redibuja();
            return;
        }
        if (!lon->Nombre.empty()) {
            if (const std::int32_t k = longitudinal_de_nombre("Longitudinales"); k > 0) {
                lon->CLASE = "LONGITUDINAL";
                Dibujos.D[static_cast<std::size_t>(k)] = std::move(*lon);
            } else {
                M_añade_Fichero(*lon);
            }
        }
        // The section at the picked spot, its chainage in the walking
        // direction.
        const bool invertir = P.eINVERT == 1;
        const auto V = vertices_eje(poli, invertir);
        const double t = invertir ? std::max(0.0, vlm::transversales::Longitud_Eje(V) - dist) : dist;
        Seccion_Eje s;
        if (vlm::transversales::Situa_en_Eje(V, t, s)) {
            situa(P, V, s);
            muestra_ventana();
            P.Lin = 0;
            P.S.Ze = c_Perfil1::kSinTerreno;
            servicio().Perfil_Eje(P, panel(), false);
            respira();
            const double pk = s.t + P.ePkOrig;
            const std::string nombre = texto_pk(pk);
            if (P.Ptos < 2) {
                reloj.quita();
                dlg::dialogos().MsgBox("No hay terreno en el " + nombre + ": no se ha creado el perfil",
                                       dlg::msg::Information, "Añadir Perfil por PK:");
            } else {
                cota_en_eje(P, toca_eje(P));
                marcas_planta(P, nombre, s.az, alto_planta);
                u_Velmora1 r = servicio().M_perfil_añade(P, nombre);
                if (!r.Nombre.empty()) {
                    cabecera(r, P, nombre, s.az, pk);
                    M_añade_Fichero(r);
                }
            }
        }
        // The plan stays current at the place the sort gives it.
        d.Pun.posNum = 1;
        oculta_ventana();
        reloj.quita();
        Haz_Dibujo_Actual();
        Ordena_Dibujos();
        vlm::transversales::Guarda_en_Dibujo(P, alto_planta, poli);
        Haz_Dibujo_Actual();
        Arbol_de_Trabajo();
        redibuja();
    } catch (...) {
        informa("Transversales Pk - Error nº ");
    }
}
