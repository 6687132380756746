#include "app/roads/plataformas/plataforma.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/core/entities/capas.h"
#include "app/core/entities/polilineas.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/almacen.h"
#include "app/core/model/arbol.h"
#include "app/core/model/arrastre.h"
#include "app/core/model/capas.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/estado.h"
#include "app/core/model/seleccion.h"
#include "app/core/model/sumar.h"
#include "app/core/servicios/vista.h"
#include "app/profiles/insercion_dibujo.h"
#include "app/profiles/servicio_perfil.h"
#include "app/terrain/clasico.h"
#include "app/terrain/mdt.h"
#include "common/errores.h"
#include "common/registro.h"
#include "common/texto.h"
#include "platform/dialogs/dialogos.h"

namespace vlm::roads {

namespace {

std::string ajuste(const char* clave, const char* defecto) {
    return R_Lee_un_dato_en_Win("Velmora", "Esplanada", clave, defecto);
}
std::int32_t color(const char* clave, const char* defecto) { return static_cast<std::int32_t>(S_Val(ajuste(clave, defecto))); }

bool sin_cota(double z) { return z == 0 || z == -0.0007; }

u_Velmora1& registro(std::int32_t k) { return Dibujos.D[static_cast<std::size_t>(k)]; }

// Which builder: the isolated platform over the plan, the one merged into a
// modified terrain, or one attempt of the cut and fill balance.
enum class Fin { Aislada, Modificado, Compensa };

// The other polylines of the platform's layer (by its name), as break lines
// of the platform's own model.
enum class Rotura { Ninguna, Usar, Cancelar };

std::vector<std::int32_t> otras_de_la_capa(std::int32_t pol) {
    const auto& D = Dibujo_Actual;
    auto nombre = [&](std::int32_t c) {
        return c >= 0 && c <= D.Cp.Capas.UBound() ? D.Cp.Capas[static_cast<std::size_t>(c)].Nombre : std::string();
    };
    const std::string capa = nombre(D.Cn.Cn[static_cast<std::size_t>(pol)].Capa);
    std::vector<std::int32_t> otras;
    for (std::int32_t i = 1; i <= D.Cn.NoPoli && i <= D.Cn.Cn.UBound(); ++i)
        if (i != pol && D.Cn.Cn[static_cast<std::size_t>(i)].nVer >= 2 && nombre(D.Cn.Cn[static_cast<std::size_t>(i)].Capa) == capa)
            otras.push_back(i);
    return otras;
}

// Asked before anything of the design is made, so that Cancel leaves the
// store as it was. The layer takes the platform colour in any case.
Rotura pregunta_rotura(std::int32_t pol, const Ajustes_Plataforma& a) {
    auto& D = Dibujo_Actual;
    auto& c0 = D.Cn.Cn[static_cast<std::size_t>(pol)];
    if (c0.Capa >= 1 && c0.Capa <= D.Cp.nocap) D.Cp.Capas[static_cast<std::size_t>(c0.Capa)].Color = a.color;
    if (a.parcial == 0 || a.parcial == -1) return Rotura::Ninguna;
    const auto otras = otras_de_la_capa(pol);
    if (otras.empty()) return Rotura::Ninguna;
    const int r = platform::dialogos().MsgBox(
        "La capa de la plataforma tiene " + std::to_string(otras.size()) + " polilíneas\r\n\r\n"
            " ¿Las usamos como lineas de rotura de la plataforma?",
        platform::msg::YesNoCancel | platform::msg::Exclamation, "Plataforma:");
    if (r == platform::resp::Cancel) return Rotura::Cancelar;
    return r == platform::resp::Yes ? Rotura::Usar : Rotura::Ninguna;
}

// The other polylines of the layer with their points, renumbered, as the
// selection copy makes them; the user's selection and copy stay as they were.
u_Velmora1 copia_de_rotura(std::int32_t pol) {
    auto& D = Dibujo_Actual;
    const t_Lista_Sel sel[] = {D.Sel_Pun, D.Sel_Pol, D.Sel_Tri, D.Sel_Tex};
    const u_Velmora1 copia_usuario = Dibujo_Seleccion;
    const bool copiada = Sel_Copiada;
    const auto otras = otras_de_la_capa(pol);
    for (t_Lista_Sel* s : {&D.Sel_Pun, &D.Sel_Pol, &D.Sel_Tri, &D.Sel_Tex}) s->n = 0;
    D.Sel_Pol.n = static_cast<std::int32_t>(otras.size());
    D.Sel_Pol.L.ReDim(D.Sel_Pol.n);
    for (std::size_t i = 0; i < otras.size(); ++i) D.Sel_Pol.L[i + 1] = otras[i];
    Sel_copia(false);
    u_Velmora1 buffer = std::move(Dibujo_Seleccion);
    Dibujo_Seleccion = copia_usuario;
    Sel_Copiada = copiada;
    D.Sel_Pun = sel[0], D.Sel_Pol = sel[1], D.Sel_Tri = sel[2], D.Sel_Tex = sel[3];
    return buffer;
}

// The design shared by both builders, up to the stored isolated platform.
// The working drawing's index, or 0 when the design stopped at its start.
std::int32_t diseña(std::int32_t pol, std::int32_t n, double cota, Fin fin, const Ajustes_Plataforma& a,
                    Rotura rotura = Rotura::Ninguna) {
    auto& D = Dibujo_Actual;
    const std::int32_t P0 = D.Cn.NoPoli;
    auto& c0 = D.Cn.Cn[static_cast<std::size_t>(pol)];
    if (c0.Capa >= 1 && c0.Capa <= D.Cp.nocap) D.Cp.Capas[static_cast<std::size_t>(c0.Capa)].Color = a.color;
    if (a.parcial == 0) return 0;
    if (a.parcial == -1) {
        platform::dialogos().MsgBox("La polilínea pertenece al MDT ", platform::msg::Critical, "Plataforma:");
        return 0;
    }
    const u_Velmora1 roturas = rotura == Rotura::Usar ? copia_de_rotura(pol) : u_Velmora1{};
    // The profiles that find where the edge and the slopes meet the terrain
    // cut this drawing's model by its list of sides: both handed over anew.
    VBool sin_mdt = VFalse;
    Perfil_mete(sin_mdt);
    M_Añade_planta("Terreno Modificado" + std::to_string(n), true);
    const std::int32_t trabajo = Dibujos.a;
    const double diagonal = Pol_Diagonal_Doble(pol);
    Capas_crea(a.capa, true, a.color, 0, false, 0, false, false);
    // Only a balance attempt shows the contact line in its own colour.
    const std::int32_t color_contacto = fin == Fin::Compensa ? a.color_contacto : a.color;
    Capa_Añade_Rapida(a.capa_contacto, -1, color_contacto, 0);
    const u_Zoom1 vista = D.Zm;
    Pol_Inser_Contac_Terr(pol, nullptr);
    const auto& c = D.Cn.Cn[static_cast<std::size_t>(pol)];
    // The slopes are built on the left of the walk: an anticlockwise outline
    // (its outside on the right) is walked the other way.
    double area = 0;
    for (std::int32_t k = 1; k < c.nVer; ++k) {
        const auto p = static_cast<std::size_t>(c.Ver[static_cast<std::size_t>(k)]);
        const auto q = static_cast<std::size_t>(c.Ver[static_cast<std::size_t>(k + 1)]);
        area += D.Pt.X[p] * D.Pt.Y[q] - D.Pt.X[q] * D.Pt.Y[p];
    }
    const bool invierte = area > 0;
    std::vector<std::int32_t> v(static_cast<std::size_t>(c.nVer) + 1, 0);
    for (std::int32_t k = 1; k <= c.nVer; ++k)
        v[static_cast<std::size_t>(invierte ? c.nVer + 1 - k : k)] = c.Ver[static_cast<std::size_t>(k)];
    if (!Plataf_Bisecciones(v, a.parcial, a.talud_desmonte, a.talud_terraplen)) return -trabajo;
    D.Tri.Contorno = 1;
    D.Tri.EstiloTriangulos = 2;
    D.Tri.DibujarTrianulos = 1;
    M_Añade_planta(fin == Fin::Aislada     ? "Plataforma_Aislada"
                   : fin == Fin::Modificado ? "Plataforma Aislada"
                                            : "Plataforma aislada",
                   true);
    registro(Dibujos.a).Cb.ZEje = cota;
    Plataforma_guarda_datos(P0 - 1, a.capa, a.capa_contacto, a.color, color_contacto);
    // The break lines merged in come after the edge and the contact line,
    // which are then found that many polylines before the end.
    std::int32_t añadidas = 0;
    if (rotura == Rotura::Usar) {
        const std::int32_t antes = D.Cn.NoPoli;
        const std::int32_t aislada = Dibujos.a;
        if (Dibujos.D.UBound() < 0) Dibujos.D.ReDim(0);
        const u_Velmora1 hueco = Dibujos.D[0];
        Dibujos.D[0] = roturas;
        std::int16_t fuente = -1;
        bool con_mdt = true;
        Sumar_Dibujo(fuente, con_mdt, true, false, false);
        Dibujos.D[0] = hueco;
        if (Dibujos.a != aislada) {
            Haz_Dibujo_Actual();
            Pon_Indice(aislada, Cambio::Descarta);
            Velmora_Lee1(false);
        }
        añadidas = std::max(0, D.Cn.NoPoli - antes);
    }
    {
        // The longest triangle side of the platform's own model is its diagonal doubled.
        const terreno::Lado_Maximo_Provisional lado(diagonal);
        bool en3d = true;
        Limpiar_3D(en3d, true, false);
        D.Tri.DibujaCentroT = 1;
        D.Tri.DibujarTrianulos = 0;
        MDT_Elige_Metodo(false, true);
    }
    D.Zm = vista;
    Capas_crea("Desmonte", true, a.color_desmonte, 0, false, 0, false, false);
    Capas_crea("Terraplen", true, a.color_terraplen, 0, false, 0, false, false);
    Desmonte_terraplen(D.Cn.NoPoli - añadidas - 1, D.Cn.NoPoli - añadidas);
    Haz_Dibujo_Actual();
    return trabajo;
}

}  // namespace

Ajustes_Plataforma Ajustes_Plataforma_Lee() {
    Ajustes_Plataforma a;
    a.parcial = S_Val(ajuste("Distancia parcial", "10"));
    a.talud_desmonte = S_Val(ajuste("Talud Horiz", "1"));
    a.talud_terraplen = S_Val(ajuste("Talud Vertical", "1"));
    a.capa = ajuste("Capa Plataforma", "Plataforma");
    a.capa_contacto = ajuste("Capa Contacto", "Contacto");
    a.color = color("ColPlataforma", "65535");
    a.color_terraplen = color("ColTerraplen", "16711680");
    a.color_desmonte = color("ColDesmonte", "255");
    a.color_contacto = color("Color Contacto1", "65280");
    return a;
}

bool Plataforma_Cota(std::int32_t pol, double& cota) {
    auto& D = Dibujo_Actual;
    const auto& c = D.Cn.Cn[static_cast<std::size_t>(pol)];
    double suma = 0;
    bool alguna = false;
    for (std::int32_t k = 1; k <= c.nVer; ++k) {
        const double z = D.Pt.z[static_cast<std::size_t>(c.Ver[static_cast<std::size_t>(k)])];
        suma += z;
        alguna = alguna || !sin_cota(z);
    }
    if (alguna) {
        cota = suma / c.nVer;
    } else {
        std::string titulo = "Cota de la plataforma:";
        std::int16_t tipo = 3;
        cota = Pide_Numero(0, titulo, tipo);
        // A cancelled prompt leaves the points' heights as they were.
        if (cota == -0.0007) return false;
        for (std::int32_t k = 1; k <= c.nVer; ++k) D.Pt.z[static_cast<std::size_t>(c.Ver[static_cast<std::size_t>(k)])] = cota;
    }
    registro(Dibujos.a).Cb.ZEje = cota;
    return cota != -0.0007;
}

void Plataforma_Haz_A(std::int32_t pol, std::int32_t& n, double cota) {
    Atrapa("Plataforma_haz - Error nº ", [&] {
        const Ajustes_Plataforma a = Ajustes_Plataforma_Lee();
        const Rotura rotura = pregunta_rotura(pol, a);
        if (rotura == Rotura::Cancelar) return;
        std::int32_t inicio = Dibujos.a;
        // The earlier isolated platform goes; the drawings before the
        // current one move down with it.
        if (a.parcial != 0 && a.parcial != -1) {
            auto es = [](const u_Velmora1& r) { return r.CLASE == "PLANTA" && r.Nombre == "Plataforma_Aislada"; };
            std::int32_t antes = 0, todas = 0;
            for (std::int32_t k = 1; k <= Dibujos.N; ++k)
                if (es(registro(k))) ++todas, antes += k < inicio;
            if (todas > 0 && !es(registro(inicio))) {
                Haz_Dibujo_Actual();
                Dibujos_Elimina_Si(es, "Plataforma:");
                inicio -= antes;
                Pon_Indice(inicio, Cambio::Descarta);
                Velmora_Lee1(false);
            }
        }
        const std::int32_t trabajo = diseña(pol, n, cota, Fin::Aislada, a, rotura);
        if (trabajo == 0) {
            n = 0;
            return;
        }
        // The working copy goes: the isolated platform takes its place, and
        // the starting drawing is current again.
        const std::int32_t k = std::abs(trabajo);
        Dibujos_Elimina_Si([k](const u_Velmora1& r) { return &r == &Dibujos.D[static_cast<std::size_t>(k)]; }, "Plataforma:");
        Pon_Indice(inicio, Cambio::Descarta);
        Velmora_Lee1(false);
        Arbol_de_Trabajo();
        if (auto& f = servicio_vista().Zoom_Extensiones) f();
    }, informe_errores);
}

void Plataforma_Haz(std::int32_t pol, std::int32_t& n, double cota) {
    Atrapa("Plataforma_haz - Error nº ", [&] {
        const Ajustes_Plataforma a = Ajustes_Plataforma_Lee();
        const std::int32_t trabajo = diseña(pol, n, cota, Fin::Compensa, a);
        // Stopped by its settings or by the user: nothing to measure.
        if (trabajo <= 0) {
            n = 0;
            return;
        }
        // The isolated platform takes the working copy's place and is shown.
        Dibujos_Elimina_Si([trabajo](const u_Velmora1& r) { return &r == &Dibujos.D[static_cast<std::size_t>(trabajo)]; },
                           "Plataforma:");
        Pon_Indice(Dibujos.N, Cambio::Descarta);
        Velmora_Lee1(false);
        Arbol_de_Trabajo();
    }, informe_errores);
}

void Plataforma_Haz1(std::int32_t pol, std::int32_t& n, double cota) {
    Atrapa("Plataforma_haz - Error nº ", [&] {
        const Ajustes_Plataforma a = Ajustes_Plataforma_Lee();
        const Rotura rotura = pregunta_rotura(pol, a);
        if (rotura == Rotura::Cancelar) return;
        const std::int32_t trabajo = diseña(pol, n, cota, Fin::Modificado, a, rotura);
        if (trabajo <= 0) {
            if (trabajo == 0) n = 0;
            return;
        }
        const std::int32_t aislada = Dibujos.a;
        // The modified terrain: the working copy without the terrain inside
        // the contact line, with the isolated platform merged into it.
        Pon_Indice(trabajo, Cambio::Descarta);
        Velmora_Lee1(false);
        auto& D = Dibujo_Actual;
        const std::int32_t capa = D.Cp.nocap - 1;
        D.Cp.Capas[static_cast<std::size_t>(capa)].activa = VFalse;
        VBool sin_redibujar = VTrue;
        Pol_recorta_y_Elimina_Interior_de_Polilinea_3D(D.Cn.NoPoli, sin_redibujar);
        std::int16_t otro = static_cast<std::int16_t>(aislada);
        bool con_mdt = true;
        Sumar_Dibujo(otro, con_mdt, true, false, false);
        bool en3d = true;
        Limpiar_3D(en3d, true, false);
        registro(Dibujos.a).CLASE = "PLANTA";
        registro(Dibujos.a).Nombre = "Terreno modificado";
        registro(Dibujos.a).Cb.ZEje = 0;
        D.Cp.Capas[static_cast<std::size_t>(capa)].activa = VTrue;
        bool callado = true;
        Capas_Agrupar_iguales(callado);
        MDT_Ordena_X(D.Pt.z, false);
        D.Tri.Contorno = 2;
        D.Tri.EstiloTriangulos = 0;
        D.Tri.EstiloCurvas = 0;
        D.Pun.DibujaPtos = 0;
        D.Tri.DibujarTrianulos = 1;
        Haz_Dibujo_Actual();
        Arbol_de_Trabajo();
        if (auto& f = servicio_vista().Zoom_Extensiones) f();
    }, informe_errores);
}

}  // namespace vlm::roads
