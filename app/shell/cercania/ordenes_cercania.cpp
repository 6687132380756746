#include "app/shell/cercania/ordenes_cercania.h"

#include <string>

#include "app/commands/motor/despachador.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/inicio_orden.h"
#include "app/commands/motor/motor_ventana.h"
#include "app/commands/motor/pasos_raton.h"
#include "app/commands/motor/raton_dibujo.h"
#include "app/core/model/estado.h"
#include "app/core/model/limpieza.h"
#include "app/core/servicios/vista.h"
#include "app/render/polilineas_marcas.h"
#include "app/services/anula.h"
#include "app/shell/cercania/ayudas_dibujo.h"
#include "app/shell/cercania/enfoque.h"
#include "app/shell/cercania/indices_reposo_qt.h"
#include "app/shell/cercania/marca_polilinea.h"
#include "app/shell/cercania/pol_cercana.h"
#include "app/shell/cercania/pto_cercano.h"
#include "app/shell/ventana/version_cad.h"
#include "platform/dialogs/dialogos.h"
#include "common/registro.h"

namespace vlm::cercania {

namespace {

using vlm::ordenes::Clic;
using vlm::ordenes::Modifica;
using vlm::ordenes::Registra_Rama;
using vlm::ordenes::Ruta;

// The dispatcher runs the mouse-move handler once after ortho and forcing
// switch, so the cursor follows the new mode.
void refresco_raton() { vlm::ordenes::Raton_Mueve(-1, 0, 0, 0); }

// The polyline under a click (the click point), 0 none.
std::int32_t polilinea_en(const Clic& c) {
    double X = c.X0, Y = c.Y0;
    std::int32_t N = 0, K = 0;
    Polilinea_cercana(X, Y, N, K);
    vlm::ordenes::interaccion().Pol_Cercana = N;
    return N;
}

void ramas() {
    Registra_Rama("1862", [] { Cercana_Conmuta(); }, Modifica::No);
    Registra_Rama("1863", [] { Orto_Conmuta(); refresco_raton(); }, Modifica::No);
    Registra_Rama("1864", [] { Reja_Conmuta(); }, Modifica::No);
    Registra_Rama("1865", [] { Reja_Pide_Intervalo(); }, Modifica::No);
    // The lengths of the sides on the marked polyline, switched and kept.
    Registra_Rama("1867", [] {
        Marca_Pol.Acotar_Lado = !Marca_Pol.Acotar_Lado;
        R_Grabar_un_dato_en_Win("Velmora", "Status", "Acotar Lado", Marca_Pol.Acotar_Lado);
        Acotar_Lado_Pol_Pon();
    }, Modifica::No);
    Registra_Rama("1866", [] { Cercano_Conmuta(); }, Modifica::No);
    Registra_Rama("1868", [] { Cercano_Pulsa(); }, Modifica::No);
    Registra_Rama("1869", [] { Forzar_Conmuta(); refresco_raton(); }, Modifica::No);
    Registra_Rama("2143", [] { Punto_Enfoca(); }, Modifica::No);
    // The polyline picked goes with its points (step "BorraPolilinea_Y_puntos").
    Registra_Rama("2226", [] { Borra_Pol_y_Puntos_Inicia(); }, Modifica::Si);
    Registra_Rama(
        "2121",
        [] {
            std::int16_t cancelado = 0;
            Iniciar("PUN", "Puto_Elimina", "Pun", cancelado, 0, "1C", "");
        },
        Modifica::Si);
    const auto cad = [](const std::string& codigo) {
        std::string n = codigo;
        Cad_Pon(n);
    };
    vlm::ordenes::Registra_Rango("7111", "7134", cad, Modifica::No);
    vlm::ordenes::Registra_Rango("7141", "7149", cad, Modifica::No);
    // The GstarCAD releases are announced, not yet reachable.
    vlm::ordenes::Registra_Rango(
        "7151", "7154",
        [](const std::string&) {
            vlm::platform::dialogos().MsgBox("Disponible próximamente", vlm::platform::msg::Information,
                                             "Conectar con GstarCAD");
        },
        Modifica::No);
}

void pasos() {
    using vlm::ordenes::Registra_Paso;
    Registra_Paso(Ruta::Un_Clic, "Polilineas_Enfoca", [](Clic& c) {
        const std::int32_t p = polilinea_en(c);
        if (p > 0) Enfocar_Polilinea(p, 0);
        // Ends also on nothing: the command is started again for another one.
        Orden_Anula(0);
    });
    Registra_Paso(Ruta::Un_Clic, "Polilineas_Modifica", [](Clic& c) {
        const std::int32_t p = polilinea_en(c);
        if (p > 0) Enfocar_Polilinea(p, 1);
        // Ends also on nothing: the command is started again for another one.
        Orden_Anula(0);
    });
    Registra_Paso(Ruta::Un_Clic, "BorraPolilinea_Y_puntos", [](Clic& c) {
        std::int32_t p = polilinea_en(c);
        if (p > 0) Borra_Pol_y_Puntos(p);
    });
    Registra_Paso(Ruta::Un_Clic, "Pto cercano Prop", [](Clic& c) { Pto_Cercano_Prop_Toma(c.X0, c.Y0); });
    // Delete points by picking: the command stays for the next point.
    Registra_Paso(Ruta::Un_Clic, "Puto_Elimina", [](Clic& c) { Pto_cercano_Elimina(c.Xp, c.Yp); });
    Registra_Paso(Ruta::Un_Clic, "Pol cercana Prop", [](Clic& c) {
        if (polilinea_en(c) > 0) Pol_Cercana_Prop_Toma();  // a click on nothing keeps the mode
    });
}

void ganchos() {
    auto& f = vlm::ordenes::fachada();
    f.Polilinea_Señala = [](std::int32_t n, int modo, int sin_acotar) {
        Polilinea_Señala(n, static_cast<std::int16_t>(modo), static_cast<std::int16_t>(sin_acotar));
    };
    f.Polilinea_cercana = [](double& X, double& Y, std::int32_t& N, std::int32_t& K) { Polilinea_cercana(X, Y, N, K); };
    f.Cursor_Pol_Pon = [] { Cursor_Pol_Pon(); };
    // The direction of the last picked segment, at the spot it was picked.
    f.Pinta_Flecha_Sentido = [] {
        const auto& e = Pol_Cercana_Estado;
        if (auto* caja = vlm::servicio_vista().draw)
            ::Pinta_Flecha_Sentido(*caja, e.Seg_Pto1, e.Seg_Pto2, e.Seg_Clic[0], e.Seg_Clic[1]);
    };
    f.Cercano_Pon = [] { Cursor_Flecha_Pon(); };
    f.Cursor_Cruz_Pon = [] { Cursor_Cruz_Pon(); };
    f.Cercano_Activa = [](bool on) { Cercano_Activa(on ? -1 : 0); };
    f.Marca_Pol_Visible = [] { return Ayudas.shpPol_Visible; };
    f.Borra_Pol_y_Puntos_Inicia = [] { Borra_Pol_y_Puntos_Inicia(); };
}

// The full redraw asks the indexes for a check first and has it made once
// the interface is idle after it; it wipes the marks, which it paints over:
// no polyline is marked after it and the side dimension hides.
void redibujo() {
    auto& v = servicio_vista();
    v.Redibujo_Antes = [] {
        // The repairs the searches flagged run here when no command holds
        // entity numbers; otherwise the command's cancel runs them.
        if (Marcas_Limpieza.find('1') != std::string::npos && vlm::ordenes::interaccion().Orden_Actual.empty() &&
            !vlm::ordenes::Orden_En_Curso())
            vlm::Limpia_Marcadas();
        Indices_Cercania_Invalida();
    };
    v.Redibujo_Tras = [] {
        vlm::ordenes::interaccion().Pol_Resaltada = 0;
        Cota_Lado_Oculta();
        Indices_Cercania_En_Reposo();
    };
}

}  // namespace

void Acotar_Lado_Pol_Pon() {
    if (auto& f = servicio_vista().Escalas.Boton_Engancha) f("1867", Marca_Pol.Acotar_Lado);
    if (Ayudas.Refresca) Ayudas.Refresca();
}

void Instala_Cercania() {
    Ayudas_Reinicia();
    ramas();
    pasos();
    ganchos();
    redibujo();
    Cad_Inicia();
    Marca_Pol.Acotar_Lado = R_Lee_un_dato_en_Win("Velmora", "Status", "Acotar Lado", true) != "False";
    Ayudas.Ico2_Fija[1] = Cercania.Cercano_Activo;  // the start-up turned the snap switch on
}

}  // namespace vlm::cercania
