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
#include "app/core/model/sumar.h"
#include "app/core/servicios/vista.h"
#include "app/profiles/insercion_dibujo.h"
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

// The longest triangle side of the platform's own model is its diagonal
// doubled, the user's value put back on every way out.
struct Lado_Maximo {
    std::string previo = R_Lee_un_dato_en_Win("MDT", "Triangulación", "Distacia Maxima", std::string_view("100"));
    explicit Lado_Maximo(double diagonal) {
        R_Grabar_un_dato_en_Win("MDT", "Triangulación", "Distacia Maxima", diagonal);
    }
    ~Lado_Maximo() { R_Grabar_un_dato_en_Win("MDT", "Triangulación", "Distacia Maxima", std::string_view(previo)); }
};

// Which builder: the isolated platform over the plan, the one merged into a
// modified terrain, or one attempt of the cut and fill balance.
enum class Fin { Aislada, Modificado, Compensa };

// The design shared by both builders, up to the stored isolated platform.
// The working drawing's index, or 0 when the design stopped at its start.
std::int32_t diseña(std::int32_t pol, std::int32_t n, double cota, Fin fin, const Ajustes_Plataforma& a) {
    auto& D = Dibujo_Actual;
    const std::int32_t P0 = D.Cn.NoPoli;
    auto& c0 = D.Cn.Cn[static_cast<std::size_t>(pol)];
    if (c0.Capa >= 1 && c0.Capa <= D.Cp.nocap) D.Cp.Capas[static_cast<std::size_t>(c0.Capa)].Color = a.color;
    if (a.parcial == 0) return 0;
    if (a.parcial == -1) {
        platform::dialogos().MsgBox("La polilínea pertenece al MDT ", platform::msg::Critical, "Plataforma:");
        return 0;
    }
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
    {
        const Lado_Maximo lado(diagonal);
        bool en3d = true;
        Limpiar_3D(en3d, true, false);
        D.Tri.DibujaCentroT = 1;
        D.Tri.DibujarTrianulos = 0;
        MDT_Elige_Metodo(false, true);
    }
    D.Zm = vista;
    Capas_crea("Desmonte", true, a.color_desmonte, 0, false, 0, false, false);
    Capas_crea("Terraplen", true, a.color_terraplen, 0, false, 0, false, false);
    Desmonte_terraplen(D.Cn.NoPoli - 1, D.Cn.NoPoli);
    Haz_Dibujo_Actual();
    return trabajo;
}

// The index of the drawing named so, 0 without one.
std::int32_t indice_de(const std::string& clase, const std::string& nombre) {
    for (std::int32_t k = Dibujos.N; k >= 1; --k)
        if (registro(k).CLASE == clase && registro(k).Nombre == nombre) return k;
    return 0;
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
        const std::int32_t trabajo = diseña(pol, n, cota, Fin::Aislada, a);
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
        const std::int32_t trabajo = diseña(pol, n, cota, Fin::Modificado, a);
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
