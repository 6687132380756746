// The drawing aids of the status bar and their commands, the CAD release
// choice, the focusing tool windows' events, the capture picks and closing a
// polyline, run headless through the command engine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/commands/motor/despacho.h"
#include "app/commands/motor/tests/motor_comun.h"
#include "app/core/model/tests/comun.h"
#include "app/core/servicios/cad.h"
#include "app/core/servicios/servicios.h"
#include "app/render/redibujo_planta.h"
#include "app/services/anula.h"
#include "app/shell/edicion/arrastre_puntos.h"
#include "app/shell/cercania/ayudas_dibujo.h"
#include "app/shell/vista/ayudas_puntero.h"
#include "app/shell/cercania/enfoque.h"
#include "app/shell/cercania/marca_polilinea.h"
#include "app/shell/edicion/ordenes_arrastre.h"
#include "app/shell/cercania/ordenes_cercania.h"
#include "app/shell/cercania/pol_cercana.h"
#include "app/shell/cercania/pto_cercano.h"
#include "app/shell/vista/reja.h"
#include "app/shell/ventana/version_cad.h"
#include "common/registro.h"

namespace {

using namespace vlm::cercania;
using vlm::ordenes::interaccion;
using vlm::test_modelo::pon_polis;
using vlm::test_modelo::pon_puntos;
using vlm::test_modelo::polilinea;

struct Ayudas_Prueba : ::testing::Test {
    vlm::test::Motor_Mundo mundo;
    void SetUp() override {
        Cercania_Reinicia();
        Version_Cad_Reinicia();
        Enfoque_Reinicia();
        vlm::Reja_Reinicia();
        vlm::Superposiciones_Reinicia();
        Cursor_Activado = false;
        vlm::render::Instala_Redibujo_Planta();  // the full redraw (no drawing area: its steps only)
        Instala_Cercania();
        Ayudas_Reinicia();
    }
    void TearDown() override {
        Cursor_Activado = true;
        Indices_Cercania_Invalida();
    }
    static bool on(const char* k) { return Panel(k)->Enabled; }
    std::vector<std::string> mensajes() const {
        std::vector<std::string> r;
        for (const auto& l : mundo.dlg.cajas.llamadas) r.push_back(l.title + "|" + l.prompt);
        return r;
    }
};

TEST_F(Ayudas_Prueba, PanelsStartAsDesignedAndToggleBackAndForth) {
    EXPECT_TRUE(on("Cercana"));
    for (const char* k : {"Cercano", "orto", "Reja", "Forzar"}) EXPECT_FALSE(on(k)) << k;
    EXPECT_EQ(Panel("Cercano")->ToolTipText, "Captura el punto cercano al cursor");
    // Panels that are no switch only refresh the cross-hair.
    stbPanel_PanelClick("XYZ");
    EXPECT_FALSE(Superposiciones.LineH.Visible);
    stbPanel_PanelClick("orto");
    EXPECT_TRUE(on("orto"));
    EXPECT_TRUE(interaccion().Modo_Orto);
    EXPECT_TRUE(Ayudas.Ico2_Fija[2]);
    stbPanel_PanelClick("orto");
    EXPECT_FALSE(on("orto"));
    EXPECT_FALSE(interaccion().Modo_Orto);
    EXPECT_FALSE(Ayudas.Ico2_Fija[2]);
    // Forcing shows the cross-hair while the preference is off.
    stbPanel_PanelClick("Forzar");
    EXPECT_TRUE(interaccion().Modo_Forzar);
    EXPECT_TRUE(Superposiciones.LineH.Visible && Superposiciones.LineV.Visible);
    stbPanel_PanelClick("Forzar");
    EXPECT_FALSE(Superposiciones.LineH.Visible);
    Cursor_Activado = true;
    Forzar_Conmuta();
    Forzar_Conmuta();
    EXPECT_TRUE(Superposiciones.LineH.Visible);
    // The grid: a stored interval of 0 reads 5; the forcing step follows.
    Intervalo_Reja = 0;
    stbPanel_PanelClick("Reja");
    EXPECT_TRUE(Reja_Activa);
    EXPECT_DOUBLE_EQ(Intervalo_Reja, 5);
}

TEST_F(Ayudas_Prueba, PointSnapAndPolylinePanel) {
    auto& st = interaccion();
    stbPanel_PanelClick("Cercana");  // enabled: the point snap comes on
    EXPECT_FALSE(on("Cercana"));
    EXPECT_TRUE(st.Cercano_Menu);
    EXPECT_TRUE(st.Snap_Punto);
    EXPECT_TRUE(Cercania.Cercano_Activo);
    stbPanel_PanelClick("Cercana");  // and off again
    EXPECT_TRUE(on("Cercana"));
    EXPECT_FALSE(st.Cercano_Menu);
    EXPECT_FALSE(Cercania.shpCercano.Visible);
    EXPECT_EQ(Estado_Orden.Pto_Cerno.NuA, 0);
    // The snap switch of command 1866 and its icon.
    Cercania.Cercano_Activo = true;
    vlm::ordenes::Orden_Ejecuta("1866");
    EXPECT_FALSE(Cercania.Cercano_Activo);
    EXPECT_FALSE(Ayudas.Ico2_Fija[1]);
    vlm::ordenes::Orden_Ejecuta("1866");
    EXPECT_TRUE(Cercania.Cercano_Activo);
    EXPECT_TRUE(Ayudas.Ico2_Fija[1]);
    // A point pick after a polyline pick: ortho off, point snap on, panel off.
    Cursor_Pol_Pon();
    EXPECT_TRUE(Ayudas.shpPol_Visible);
    EXPECT_FALSE(st.Snap_Punto);
    Orto_Conmuta();
    Cursor_Flecha_Pon();
    EXPECT_FALSE(st.Modo_Orto);
    EXPECT_TRUE(st.Snap_Punto);
    EXPECT_FALSE(on("Cercana"));
    EXPECT_FALSE(Ayudas.shpPol_Visible);
    Cursor_Cruz_Pon();
    EXPECT_TRUE(st.Modo_Texto);
    EXPECT_EQ(Ayudas.Puntero, Puntero_Pick::Cruz);
    // The break-line mode holds the point-snap toggles still.
    Estado_Orden.Rotura_Crea = "CreaPolirotura";
    const bool antes = on("Cercana");
    stbPanel_PanelClick("Cercana");
    Cercano_Pulsa();
    EXPECT_EQ(on("Cercana"), antes);
    Estado_Orden.Rotura_Crea.clear();
}

TEST_F(Ayudas_Prueba, DrawingAidCommandsRunThroughTheDispatcher) {
    auto& st = interaccion();
    struct {
        const char* codigo;
        std::function<bool()> hecho;
    } casos[] = {
        {"1863", [&] { return st.Modo_Orto; }},
        {"1869", [&] { return st.Modo_Forzar; }},
        {"1864", [] { return Reja_Activa; }},
        {"1862", [] { return !Panel("Cercana")->Enabled; }},
    };
    for (const auto& c : casos) {
        EXPECT_FALSE(c.hecho()) << c.codigo;
        vlm::ordenes::Orden_Ejecuta(c.codigo);
        EXPECT_TRUE(c.hecho()) << c.codigo;
    }
    EXPECT_TRUE(st.Cercano_Menu);  // the polyline panel off switched the point snap on
    vlm::ordenes::Orden_Ejecuta("1868");
    EXPECT_FALSE(st.Cercano_Menu);
    EXPECT_TRUE(Panel("Cercana")->Enabled);
    // The grid interval prompt: a typed value names the panel and turns the grid on.
    std::string pregunta;
    Ayudas.Pide_Numero = [&](const std::string& p, double v, std::function<void(bool, double)> responde) {
        pregunta = p + " " + std::to_string(static_cast<int>(v));
        responde(false, 2.5);
    };
    Intervalo_Reja = -1;
    vlm::ordenes::Orden_Ejecuta("1865");
    EXPECT_EQ(pregunta, "Intervalo de la Reja: 5");
    EXPECT_DOUBLE_EQ(Intervalo_Reja, 2.5);
    EXPECT_EQ(Panel("Reja")->Text.substr(0, 5), "Reja ");
    EXPECT_EQ(Panel("Reja")->Text.back(), 'm');
    Reja_Intervalo_Toma(0);  // 0 or less changes nothing
    EXPECT_DOUBLE_EQ(Intervalo_Reja, 2.5);
    EXPECT_TRUE(mundo.informes.empty());
}

// ---- CAD release ----

TEST_F(Ayudas_Prueba, CadReleaseOn32And64BitSystems) {
    std::vector<std::string> conectados;
    vlm::servicio_cad().Cad_Ponn = [&](const std::string& v) {
        conectados.push_back(v);
        return true;
    };
    Version_Cad.Bits = [] { return std::string("32"); };
    Version_Cad.cmbCAD = "AutoCad 2017(x32)";
    struct {
        const char* numero;
        const char* texto;
        const char* numero_despues;
        bool mensaje;
    } casos32[] = {
        {"7129", "ZWCAD 2018(x32)", "7128", true},
        {"7142", "ZWCAD 2017(x32)", "7142", false},
        {"7126", "AutoCad 2018(x32)", "7127", true},
        {"7149", "ZWCAD 2025(x64)", "7149", false},
        {"7124", "GstarCAD 2019(x32)", "7124", false},
        {"7147", "GstarCAD 2019(x32)", "7147", true},  // no x32 build: the previous choice stays
        {"7130", "GstarCAD 2019(x32)", "7130", false}, // inside the range, not in the table
    };
    for (const auto& c : casos32) {
        const auto antes = mundo.dlg.cajas.llamadas.size();
        std::string n = c.numero;
        Cad_Pon(n);
        EXPECT_EQ(Version_Cad.cmbCAD, c.texto) << c.numero;
        EXPECT_EQ(n, c.numero_despues) << c.numero;
        EXPECT_EQ(mundo.dlg.cajas.llamadas.size() > antes, c.mensaje) << c.numero;
    }
    const auto m = mensajes();
    EXPECT_EQ(m[0], "Conectar con ZWCAD 2018(x64):|No puedes ejecutar aplicaciones de 64 bit, la cambiamos a 32bit");
    EXPECT_EQ(m.back(), "Conectar con AutoCad 2021(x64):|No puedes ejecutar aplicaciones de 64 bit");
    EXPECT_EQ(conectados, (std::vector<std::string>{"ZWCAD 2018(x32)", "ZWCAD 2017(x32)", "AutoCad 2018(x32)",
                                                    "ZWCAD 2025(x64)", "GstarCAD 2019(x32)"}));
    // On 64 bits every number sets its own text, except GstarCAD's.
    Version_Cad.Bits = [] { return std::string("64"); };
    std::string n = "7148";
    vlm::ordenes::Orden_Ejecuta("7148");
    EXPECT_EQ(Version_Cad.cmbCAD, "AutoCad 2025(x64)");
    n = "7124";
    Cad_Pon(n);
    EXPECT_EQ(Version_Cad.cmbCAD, "AutoCad 2025(x64)");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Autocad", "Conectar con la version", std::string_view("")),
              "AutoCad 2025(x64)");
}

TEST_F(Ayudas_Prueba, WithoutACadLinkTheUserIsToldPlainly) {
    Version_Cad.Bits = [] { return std::string("64"); };
    vlm::ordenes::Orden_Ejecuta("7116");
    EXPECT_EQ(Version_Cad.cmbCAD, "AutoCad 2010-12(x64)");
    const auto m = mensajes();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0], std::string("Conectar con AutoCad 2010-12(x64):|") + vlm::Cad_Sin_Enlace +
                        " No se puede conectar con AutoCad 2010-12(x64).");
    // A text without bitness is stored unchanged; its button reads 7111.
    Version_Cad.cmbCAD = "AutoCad 2010-12";
    Cad_actualiza();
    EXPECT_EQ(Cad_Numero(Version_Cad.cmbCAD), 7111);
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Autocad", "Conectar con la version", std::string_view("")),
              "AutoCad 2010-12");
}

// ---- Focusing and picks ----

struct Finder : Ventana_Enfoca_Pto {
    std::vector<std::int32_t>* abiertos;
    explicit Finder(std::vector<std::int32_t>* a) : abiertos(a) {}
    void PasaDatos1(std::int32_t primero) override { abiertos->push_back(primero); }
};

TEST_F(Ayudas_Prueba, FocusingAPointRecentresOnlyOutsideTheView) {
    pon_puntos(Dibujo_Actual.Pt, 3);  // (k, 10k)
    auto& z = Dibujo_Actual.Zm;       // 800 x 600 pixels at 0.1 from (1000, 2000)
    Dibujo_Actual.Pt.X[1] = 1000, Dibujo_Actual.Pt.Y[1] = 2010;  // on the left edge: outside
    Dibujo_Actual.Pt.X[2] = 1040, Dibujo_Actual.Pt.Y[2] = 2030;  // inside
    std::int32_t p = 2;
    EnfocaPto_EnfocaPuntito(p);
    EXPECT_DOUBLE_EQ(z.Ox, 1000);
    p = 1;
    EnfocaPto_EnfocaPuntito(p);
    EXPECT_DOUBLE_EQ(z.Ox, 1000 - 40);
    EXPECT_DOUBLE_EQ(z.oY, 2010 - 30);
    p = -5;  // limited to the points, the finder's number too
    EnfocaPto_EnfocaPuntito(p);
    EXPECT_EQ(p, 1);
    p = 40;
    EnfocaPto_EnfocaPuntito(p);
    EXPECT_EQ(p, 3);
    z.EE = 0;  // no scale: recentred with 1
    p = 2;
    EnfocaPto_EnfocaPuntito(p);
    EXPECT_DOUBLE_EQ(z.EE, 1);
    EXPECT_DOUBLE_EQ(z.Ox, 1040 - 400);
    // The point's own edit is written back; a number outside writes nothing.
    Punto_Enfocado e = Punto_Lee(3);
    e.Nmb = "editado";
    e.Z = 77;
    std::int32_t n = 0;
    p = 3;
    EXPECT_TRUE(EnfocaPto_EnfocaPunto(p, e, n));
    EXPECT_EQ(n, 3);
    EXPECT_EQ(Dibujo_Actual.Pt.Nmb[3], "editado");
    p = 9;
    EXPECT_FALSE(EnfocaPto_EnfocaPunto(p, e, n));
    // The finder opens through its maker on point 1; command 2143.
    std::vector<std::int32_t> abiertos;
    Enfoque.Crea_Pto = [&] { return std::make_unique<Finder>(&abiertos); };
    vlm::ordenes::Orden_Ejecuta("2143");
    EXPECT_EQ(abiertos, std::vector<std::int32_t>{1});
    EnfocaPto_CancelarEnfoca();
    EXPECT_FALSE(Enfoque.EnfocaPto);
}

TEST_F(Ayudas_Prueba, TheEditorWritesBackOnlyWhatChanged) {
    pon_puntos(Dibujo_Actual.Pt, 4);
    pon_polis(Dibujo_Actual.Cn, {polilinea({1, 2, 3})});
    Enfoque.Modo_Pol = 0;  // focusing: nothing written back
    VArray<std::int32_t> v;
    v.ReDim(2);
    v[1] = 4, v[2] = 1;
    std::int32_t p = 0;
    EnfocaPol_EnfocaPol(p, {}, 1, v);
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[1].nVer, 3);
    Enfoque.Modo_Pol = 1;  // the editor: the polyline's vertices, checked against the drawing now
    v[2] = 9;
    EnfocaPol_EnfocaPol(p, {}, 1, v);
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[1].nVer, 3);
    v[2] = 1;
    Dibujo_Actual.Pt.X[2] = 555;  // an edit made in the drawing since the window opened
    Punto_Enfocado e = Punto_Lee(4);
    e.X = 42;
    p = 4;
    EnfocaPol_EnfocaPol(p, e, 1, v);
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[1].nVer, 2);
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[1].Ver[1], 4);
    EXPECT_DOUBLE_EQ(Dibujo_Actual.Pt.X[4], 42);
    EXPECT_DOUBLE_EQ(Dibujo_Actual.Pt.X[2], 555);  // kept: no stale arrays over the drawing
    v.ReDim(1);  // fewer than two vertices: not written, the polylines flagged
    Marcas_Limpieza = "00000000";
    EnfocaPol_EnfocaPol(p, e, 1, v);
    EXPECT_EQ(Marcas_Limpieza[1], '1');
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[1].nVer, 2);
}

TEST_F(Ayudas_Prueba, CapturePicksAndClosingAPolyline) {
    pon_puntos(Dibujo_Actual.Pt, 3);
    pon_polis(Dibujo_Actual.Cn, {polilinea({1, 2, 3})});
    Dibujo_Actual.Cp.Capas.ReDim(1);
    Dibujo_Actual.Cp.nocap = 1;
    Dibujo_Actual.Cp.Capas[1].Color = 0x123456;
    std::vector<std::string> pedidos;
    Enfoque.Captura_PuntoCercano = [&](std::int32_t e, std::int16_t d) {
        pedidos.push_back(std::to_string(e) + "/" + std::to_string(d));
    };
    Enfoque.Captura_Count = [] { return 3; };
    Enfoque.Captura_Fila = [] { return std::int16_t{2}; };
    Pto_Cercano_Prop_Inicia();
    EXPECT_EQ(interaccion().Orden_Actual, "Pto cercano Prop");
    Pto_Cercano_Prop_Toma(5000, 6000);  // nothing there
    ASSERT_EQ(Capturas.Cap.UBound(), 3);
    const Captura& c = Capturas.Cap[2];
    EXPECT_LE(c.Punto, 0);
    EXPECT_EQ(c.nVer, 1);
    EXPECT_DOUBLE_EQ(c.Ver[1].X, 5000);
    EXPECT_DOUBLE_EQ(c.Ver[1].Y, 6000);
    EXPECT_DOUBLE_EQ(c.Ver[1].Z, 0);
    EXPECT_TRUE(interaccion().Orden_Actual.empty());
    Captura_Pol_Llena(3, 1, 1, 1);
    EXPECT_EQ(Capturas.Cap[1].nVer, 3);
    EXPECT_EQ(Capturas.Cap[1].Color, 0x123456);
    EXPECT_DOUBLE_EQ(Capturas.Cap[1].Ver[3].Y, 30);
    EXPECT_DOUBLE_EQ(Capturas.Cap[2].Ver[1].X, 5000);  // the other rows keep theirs
    std::int32_t i = 1;
    Polilinea_Cierra(i);
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[1].nVer, 4);
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[1].Ver[4], 1);
    Polilinea_Cierra(i);  // already closed
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[1].nVer, 4);
}

// The repairs the hover searches flagged run at the redraw only while no
// command holds entity numbers.
TEST_F(Ayudas_Prueba, TheRedrawRepairsFlaggedDamageOnlyWithoutACommand) {
    pon_puntos(Dibujo_Actual.Pt, 3);
    // A vertex naming a point the drawing lacks: damage.
    pon_polis(Dibujo_Actual.Cn, {polilinea({1, 2}), polilinea({1, 9}), polilinea({2, 3})});
    Marcas_Limpieza = "01000000";
    interaccion().Orden_Actual = "Perfi_Poli";
    vlm::servicio_vista().Dibuja_Entidades();
    EXPECT_EQ(Dibujo_Actual.Cn.NoPoli, 3);
    EXPECT_EQ(Marcas_Limpieza[1], '1');
    interaccion().Orden_Actual.clear();
    vlm::servicio_vista().Dibuja_Entidades();
    EXPECT_EQ(Dibujo_Actual.Cn.NoPoli, 2);
    EXPECT_EQ(Marcas_Limpieza[1], '0');
    EXPECT_EQ(interaccion().Pol_Resaltada, 0);

    // A lone vertex is flagged by the searches but is no damage: the flag
    // goes and the polylines stay as they are.
    pon_polis(Dibujo_Actual.Cn, {polilinea({1, 2}), polilinea({3}), polilinea({2, 2, 3})});
    const u_Conexiones antes = Dibujo_Actual.Cn;
    Marcas_Limpieza = "01000000";
    vlm::servicio_vista().Dibuja_Entidades();
    EXPECT_EQ(Dibujo_Actual.Cn, antes);
    EXPECT_EQ(Marcas_Limpieza[1], '0');
}

}  // namespace

// The snap's steps of the redraw and the drag's step of the cancel hold
// whichever order their providers and the redraw or the engine came in.
TEST_F(Ayudas_Prueba, RedrawAndCancelStepsHoldInEitherInstallOrder) {
    for (const bool cercania_antes : {true, false}) {
        SCOPED_TRACE(cercania_antes);
        vlm::Servicios_Reinicia();
        if (cercania_antes) Instala_Cercania(), vlm::render::Instala_Redibujo_Planta();
        else vlm::render::Instala_Redibujo_Planta(), Instala_Cercania();
        // 100 points; the 50th is outside the few coordinates the cheap check samples.
        pon_puntos(Dibujo_Actual.Pt, 100);
        for (int i = 1; i <= 100; ++i) Dibujo_Actual.Pt.X[i] = i, Dibujo_Actual.Pt.Y[i] = 0;
        auto& ix = indices_cercania();
        Indices_Cercania_Invalida();
        ix.Actualiza(Dibujo_Actual);
        const auto antes = ix.Construcciones() + ix.Actualizaciones();
        Dibujo_Actual.Pt.Y[50] = 500;  // moved in place, unannounced
        ix.Actualiza(Dibujo_Actual);
        EXPECT_EQ(ix.Construcciones() + ix.Actualizaciones(), antes);
        interaccion().Pol_Resaltada = 4;
        vlm::servicio_vista().Dibuja_Entidades();
        ix.Actualiza(Dibujo_Actual);
        EXPECT_EQ(ix.Construcciones() + ix.Actualizaciones(), antes + 1);  // the redraw had the move checked
        EXPECT_EQ(interaccion().Pol_Resaltada, 0);
    }
    for (const bool arrastre_antes : {true, false}) {
        SCOPED_TRACE(arrastre_antes);
        vlm::ordenes::Motor_Reinicia();
        if (arrastre_antes) vlm::Instala_Ordenes_Arrastre(), vlm::ordenes::Instala_Motor_Ordenes();
        else vlm::ordenes::Instala_Motor_Ordenes(), vlm::Instala_Ordenes_Arrastre();
        Arrastre.Arrastre_Punto = 7;
        interaccion().Orden_Actual = "Mover_Pto";
        Orden_Anula(0);
        EXPECT_EQ(Arrastre.Arrastre_Punto, 0);  // the drag's step ran
        EXPECT_TRUE(interaccion().Orden_Actual.empty());  // and the engine's share
    }
}
