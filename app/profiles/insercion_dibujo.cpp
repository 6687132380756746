#include "app/profiles/insercion_dibujo.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/core/entities/polilineas.h"
#include "app/core/entities/puntos.h"
#include "app/core/entities/recortar.h"
#include "app/core/model/almacen.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/estado.h"
#include "app/core/model/sumar.h"
#include "app/core/servicios/perfil_rapido.h"
#include "app/core/servicios/proceso.h"
#include "app/core/servicios/ventana.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/topografia.h"
#include "app/profiles/servicio_perfil.h"
#include "app/services/proceso.h"
#include "app/terrain/bordes.h"
#include "app/terrain/clasico.h"
#include "app/terrain/curvado.h"
#include "app/terrain/mdt.h"
#include "common/errores.h"
#include "common/texto.h"
#include "libs/Vlm4_Perf/c_perfil1.h"
#include "libs/Vlm4_Sis/filas_prop.h"
#include "libs/Vlm4_prop/c_prop1.h"
#include "platform/dialogs/dialogos.h"
#include "platform/progress/progreso.h"

namespace {

using vlm::platform::dialogos;
namespace msg = vlm::platform::msg;
namespace resp = vlm::platform::resp;

constexpr double kExtremo = 0.001;  // a crossing this close to a side's end is that end
constexpr std::int32_t kRojo = 255;

std::string con_signo(long long n) { return (n >= 0 ? " " : "") + std::to_string(n); }

void barra(bool v) {
    if (auto* b = vlm::platform::barra_progreso()) b->set_Visible(v);
}
void etiqueta(const std::string& t) {
    if (auto& f = vlm::servicio_ventana().Etiqueta) f(0, t);
}
void cursor_ocupado(bool v) {
    if (auto& f = vlm::servicio_proceso().Cursor_Ocupado) f(v);
}

const u_Velmora1& registro(std::int32_t i) { return Dibujos.D[static_cast<std::size_t>(i)]; }

bool es_planta(std::int32_t i) { return i >= 1 && i <= Dibujos.N && i <= Dibujos.D.UBound() && registro(i).CLASE == "PLANTA"; }

// The first perimeter polyline (-200) of the current drawing; 0 when none.
std::int32_t perimetro() {
    const auto& Cn = Dibujo_Actual.Cn;
    for (std::int32_t k = 1; k <= Cn.NoPoli && k <= Cn.Cn.UBound(); ++k) {
        const auto& c = Cn.Cn[static_cast<std::size_t>(k)];
        if (c.Ver.UBound() >= 0 && c.Ver[0] == -200) return k;
    }
    return 0;
}

// The two plans chosen by the user; false when given up.
bool elige_dibujos(std::int32_t& inicial, std::int32_t& insertar) {
    std::vector<std::int32_t> planos;
    for (std::int32_t i = 1; i <= Dibujos.N && i <= Dibujos.D.UBound(); ++i)
        if (registro(i).CLASE == "PLANTA") planos.push_back(i);
    if (planos.size() < 2) {
        dialogos().MsgBox("Necesitas dos MDT", msg::Critical, "Volumen entre dos MDT:");
        return false;
    }
    c_Prop1 p;
    p.Caption = "Insertar un MDT:";
    auto lista = [&](const std::string& titulo) {
        const std::int32_t f = p.Add(p3_ListaPs, titulo);
        for (std::size_t k = 0; k < planos.size(); ++k)
            p.AddItem(f, con_signo(static_cast<long long>(k + 1)) + " - " + registro(planos[k]).Nombre);
        return f;
    };
    const std::int32_t f1 = lista("Dibujo inicial");
    p.DefaultItem(f1, 1);
    const std::int32_t f2 = lista("Dibujo a insertar");
    std::int32_t defecto = static_cast<std::int32_t>(planos.size());
    for (std::size_t k = 1; k < planos.size(); ++k)
        if (planos[k] == Dibujos.a) defecto = static_cast<std::int32_t>(k + 1);
    p.DefaultItem(f2, defecto);
    p.A_GrandeS(true);
    p.Show();
    if (p.A_Anular) return false;
    auto posicion = [&](std::int32_t f) {
        const auto k = static_cast<std::int32_t>(vlm::numero_de_variante(p.PropertyGet(f)));
        return planos[static_cast<std::size_t>(std::clamp<std::int32_t>(k, 1, std::int32_t(planos.size())) - 1)];
    };
    inicial = posicion(f1);
    insertar = posicion(f2);
    return true;
}

}  // namespace

void Pol_Inser_Contac_Terr(std::int32_t p, vlm::platform::Superficie* dperf) {
    vlm::Atrapa("Pol_Inser_Contac_Terr - Error nº ", [&] {
        auto& D = Dibujo_Actual;
        if (p < 1 || p > D.Cn.NoPoli || p > D.Cn.Cn.UBound()) return;
        const udt_Conexion& c = D.Cn.Cn[static_cast<std::size_t>(p)];
        if (c.nVer < 1 || c.Ver.UBound() < c.nVer) return;
        if (c.Ver[1] != c.Ver[static_cast<std::size_t>(c.nVer)]) {
            dialogos().MsgBox("La polilinea nº" + con_signo(p) + " no está cerrada", msg::Critical,
                              "Insertar Pol en el MDT");
            return;
        }
        const std::vector<std::int32_t> vertices(c.Ver.begin() + 1, c.Ver.begin() + 1 + c.nVer);
        std::vector<std::int32_t> L{vertices.front()};
        auto& s = vlm::perfiles::Perfil_Servicio();
        const std::int32_t capa = D.Cp.nocap;
        for (std::size_t q = 1; q < vertices.size(); ++q) {
            const auto P = static_cast<std::size_t>(vertices[q - 1]), Q = static_cast<std::size_t>(vertices[q]);
            double XP = D.Pt.X[P], YP = D.Pt.Y[P], ZP = D.Pt.z[P];
            double XQ = D.Pt.X[Q], YQ = D.Pt.Y[Q], ZQ = D.Pt.z[Q];
            double az = 0, d = 0;
            Distancia_Acimut_2P(XP, YP, XQ, YQ, az, d);
            std::int32_t m = 0;
            VArray<double> sk, zk;
            s.Cortes_recta_terreno1(XP, YP, ZP, XQ, YQ, ZQ, m, sk, zk, dperf);
            std::int32_t i = 0;
            double s_ant = 0, z_ant = 0;
            for (std::int32_t k = 1; k <= m && k <= sk.UBound() && k <= zk.UBound(); ++k) {
                const double sd = sk[static_cast<std::size_t>(k)], zd = zk[static_cast<std::size_t>(k)];
                if (sd <= kExtremo || std::abs(sd - d) <= kExtremo) continue;
                // A crossing on a profile sample comes once for each of its two segments.
                if (i > 0 && std::abs(sd - s_ant) <= kExtremo) continue;
                ++i;
                double X = 0, Y = 0;
                if (i > 1) {
                    Polar_a_XY(XP, YP, az, (sd + s_ant) / 2, X, Y);
                    Punto_crea("", X, Y, (zd + z_ant) / 2, "Paso" + con_signo(i), capa);
                    L.push_back(D.Pt.nPtos);
                }
                Polar_a_XY(XP, YP, az, sd, X, Y);
                Punto_crea("", X, Y, zd, "Contac" + con_signo(i), capa);
                L.push_back(D.Pt.nPtos);
                s_ant = sd;
                z_ant = zd;
            }
            L.push_back(vertices[q]);
        }
        udt_Conexion& r = D.Cn.Cn[static_cast<std::size_t>(p)];
        r.Ver.ReDimPreserve(static_cast<std::int32_t>(L.size()));
        for (std::size_t k = 0; k < L.size(); ++k) r.Ver[k + 1] = L[k];
        r.nVer = static_cast<std::int32_t>(L.size());
        r.Capa = static_cast<std::int16_t>(capa);
    }, &vlm::informe_errores);
}

void Pol_recorta_y_Elimina_Interior_de_Polilinea_3D(std::int32_t p, VBool& sin_redibujar) {
    vlm::Atrapa("Poli Recorta - Error nº ", [&] {
        VBool proyectar = VFalse;
        MDT_inserta_pol(p, proyectar);
        Eliminar_Interiores = VTrue;
        barra(true);
        etiqueta("Vaciado pol...");
        Menu_Desactiva(false);
        cursor_ocupado(true);
        Triang_Elim_Ext_pol(p, true, es_cierto(sin_redibujar));
        barra(true);
        etiqueta("Vaciado pol...");
        std::int32_t q = p;
        Recorta_Elimina_Interior_Pol(q, true);
        barra(false);
        Menu_Desactiva(true);
        cursor_ocupado(false);
    }, &vlm::informe_errores);
    // Whatever happened, the menus and the pointer are the user's again.
    Menu_Desactiva(true);
    cursor_ocupado(false);
}

bool Inserta_Dibujo(std::int32_t& inicial, std::int32_t& insertar) {
    return vlm::Atrapa("Inserta_Dibujo - Error nº ", false, [&] {
        if (inicial == 0 && !elige_dibujos(inicial, insertar)) return false;
        // Merging a drawing into itself, or anything but two plans, would
        // spoil the initial drawing.
        if (inicial == insertar) {
            dialogos().MsgBox("Los dos MDT tienen que ser diferentes", msg::Critical, "Insertar dibujo:");
            return false;
        }
        if (!es_planta(inicial) || !es_planta(insertar)) {
            dialogos().MsgBox("Los dos dibujos tienen que ser de Planta", msg::Critical, "Insertar dibujo:");
            return false;
        }
        Haz_Dibujo_Actual();
        M_Dibujo_Pon(insertar, false);
        std::int32_t per = perimetro();
        while (per == 0) {
            const int r = dialogos().MsgBox("No hay un perimetro definido en el MDT, quieres que lo calculemos?",
                                            msg::Critical | msg::YesNoCancel, "Insertar dibujo:");
            if (r != resp::Yes) return false;
            Perimetro_MDT(false);
            per = perimetro();
        }
        // The perimeter's vertices, kept before the initial drawing is loaded.
        const auto& c = Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(per)];
        const std::int32_t n = c.nVer;
        VArray<double> X, Y, Z;
        X.ReDim(n), Y.ReDim(n), Z.ReDim(n);
        for (std::int32_t k = 1; k <= n; ++k) {
            const auto q = static_cast<std::size_t>(c.Ver[static_cast<std::size_t>(k)]);
            X[k] = Dibujo_Actual.Pt.X[q], Y[k] = Dibujo_Actual.Pt.Y[q], Z[k] = Dibujo_Actual.Pt.z[q];
        }
        M_Dibujo_Pon(inicial, false);
        Capa_Añade_Rapida("Contacto", -1, kRojo, 0);
        Poli_crea_con_XYZ(n, X, Y, Z);
        const std::int32_t contacto = Dibujo_Actual.Cn.NoPoli;
        VBool sin = VFalse;
        Perfil_mete(sin);
        auto& panel = vlm::servicio_perfil_rapido().Panel;
        Pol_Inser_Contac_Terr(contacto, panel ? panel() : nullptr);
        Pol_recorta_y_Elimina_Interior_de_Polilinea_3D(contacto, sin);
        const std::int32_t antes = Dibujo_Actual.Cn.NoPoli;
        std::int16_t d = static_cast<std::int16_t>(insertar);
        bool mdt = true;
        Sumar_Dibujo(d, mdt, false, false, false);
        Polilinea_Suprime(antes + per, -1);
        bool en3d = true;
        Limpiar_3D(en3d, true, false);
        Calcula_curvado(false);
        if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
        return true;
    }, &vlm::informe_errores);
}
