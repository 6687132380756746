#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "app/commands/motor/despacho.h"
#include "app/commands/motor/inicio_orden.h"
#include "app/commands/motor/pasos_raton.h"
#include "app/commands/motor/raton_dibujo.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/transformadas.h"
#include "libs/Vlm4_menuO1/menu_tabla.h"
#include "app/commands/motor/tests/motor_comun.h"

using namespace vlm;
using namespace vlm::ordenes;

namespace {

struct Raton : ::testing::Test {
    test::Motor_Mundo mundo;
    std::vector<Clic> clics;
    std::vector<std::string> log;
    void SetUp() override {
        test::Motor_Mundo::pon_puntos(3);
        Dibujo_Actual.Pun.DibujaPtos = 1;
        Registra_Paso(Ruta::Un_Clic, "Pto_Prueba", [this](Clic& c) { clics.push_back(c); });
        interaccion().Orden_Actual = "Pto_Prueba";
        auto& f = fachada();
        f.Sel_Ventana = [this](const std::string&) { log.push_back("sel ventana"); };
        f.Sel_Pol_Añade = [this](std::int32_t p) { log.push_back("sel pol " + std::to_string(p)); };
        f.Dibuja_Entidades = [this] { log.push_back("dibuja"); };
    }
    Clic clic(int boton, float x, float y, int mayus = 0) {
        clics.clear();
        Raton_Arriba(boton, mayus, x, y);
        return clics.empty() ? Clic{-1, -1, -1, -1, -1} : clics.back();
    }
};

TEST_F(Raton, PuntoDelClic) {
    auto& st = interaccion();
    const double wx = Pantalla_a_X(100), wy = Pantalla_a_Y(200);
    // Plain: the pointer's world position, the pixel rewritten to the same.
    Clic c = clic(1, 100, 200);
    EXPECT_DOUBLE_EQ(c.X0, wx);
    EXPECT_DOUBLE_EQ(c.Y0, wy);
    EXPECT_EQ(st.Raton_Ultimo_X, -1000.07f);  // the next move counts as moved
    // Grid of 5: the nearest node.
    st.Modo_Forzar = true;
    st.Paso_Forzar = 0;  // not above 0: step 5
    c = clic(1, 103, 200);
    EXPECT_DOUBLE_EQ(c.X0, 1010);
    EXPECT_DOUBLE_EQ(st.Paso_Forzar, 5);
    EXPECT_DOUBLE_EQ(Forzar_Reja(7.9, 5), 10);
    EXPECT_DOUBLE_EQ(Forzar_Reja(-0.1, 5), 0);
    st.Modo_Forzar = false;
    // Ortho from the first point: the larger distance keeps its axis; equal
    // distances give a vertical line.
    st.Modo_Orto = true;
    st.Dos_Puntos.ON = VTrue;
    st.Dos_Puntos.X1 = wx - 10;
    st.Dos_Puntos.Y1 = wy - 2;
    c = clic(1, 100, 200);
    EXPECT_DOUBLE_EQ(c.Y0, wy - 2);
    EXPECT_DOUBLE_EQ(c.X0, wx);
    st.Dos_Puntos.Y1 = wy - 10;
    c = clic(1, 100, 200);
    EXPECT_DOUBLE_EQ(c.X0, wx - 10);
    EXPECT_DOUBLE_EQ(c.Y0, wy);
    st.Modo_Orto = false;
    st.Dos_Puntos.ON = VFalse;
    // Nearest point (with a polyline near, as the step requires).
    st.Snap_Punto = true;
    st.Pol_Cercana = 1;
    fachada().Pto_Cercano = [](double, double) { return 2; };
    c = clic(1, 100, 200);
    EXPECT_DOUBLE_EQ(c.X0, 1020);
    EXPECT_DOUBLE_EQ(c.Y0, 2020);
    EXPECT_EQ(c.X, static_cast<float>(vlm::Pantalla_X(1020)));
    // A typed point lands exactly on the typed coordinates, as a left click.
    st.Punto_Tecleado_X = 1234.5678;
    st.Punto_Tecleado_Y = 2345.6789;
    c = clic(10, 50, 50);
    EXPECT_DOUBLE_EQ(c.X0, 1234.5678);
    EXPECT_DOUBLE_EQ(c.Y0, 2345.6789);
    EXPECT_EQ(c.Button, 1);
}

TEST_F(Raton, DistanciaYAnguloTecleados) {
    auto& st = interaccion();
    fachada().Caja_Angulo = [] { return std::string("100"); };
    fachada().Caja_Distancia = [] { return std::string("10,5"); };
    Estado_Orden.Etapa_Tecleo = 2;
    st.Dos_Puntos.X1 = 1000;
    st.Dos_Puntos.Y1 = 2000;
    st.Dos_Puntos.Y2 = 1990;  // below the first point: azimuth A + 100 = 200 (south)
    Clic c = clic(1, 0, 0);
    EXPECT_NEAR(c.X0, 1000, 1e-6);
    EXPECT_NEAR(c.Y0, 2000 - 10.5, 1e-6);
    EXPECT_EQ(Estado_Orden.Etapa_Tecleo, 0);
}

TEST_F(Raton, OcupadoNoAtiende) {
    Estado_Orden.Despachando = true;
    EXPECT_EQ(clic(1, 10, 10).Button, -1);
    Estado_Orden.Despachando = false;
    interaccion().Dibujando = true;
    EXPECT_EQ(clic(1, 10, 10).Button, -1);
    interaccion().Dibujando = false;
    EXPECT_EQ(clic(1, 10, 10).Button, 1);
}

TEST_F(Raton, RutaDeDosPuntos) {
    auto& st = interaccion();
    std::vector<std::string> pasos;
    Registra_Paso(Ruta::Primer_Punto, "Prueba_Dos_Puntos", [&](Clic&) { pasos.push_back("primero"); });
    Registra_Paso(Ruta::Dos_Puntos, "Prueba_Dos_Puntos", [&](Clic& c) {
        pasos.push_back("segundo");
        EXPECT_DOUBLE_EQ(c.X0, interaccion().Dos_Puntos.X2);
        st.Orden_Actual = "Pto_8";
    });
    Estado_Orden.Dos_Puntos_En_Curso = true;
    st.Orden_Actual = "Prueba_Dos_Puntos";
    clic(1, 100, 100);
    EXPECT_EQ(st.Dos_Puntos.ON, VTrue);
    clic(1, 200, 100);
    EXPECT_EQ(pasos, (std::vector<std::string>{"primero", "segundo"}));
    EXPECT_EQ(st.Orden_Actual, "Pto_8");
    // No row: the chain end, the second point starts the next pair.
    clic(1, 300, 100);
    clic(1, 400, 100);
    EXPECT_EQ(st.Orden_Actual, "");
    EXPECT_DOUBLE_EQ(st.Dos_Puntos.X1, Pantalla_a_X(400));
    EXPECT_TRUE(Estado_Orden.Dos_Puntos_En_Curso);
    // In the 3D view only existing points are taken.
    Vista_3D.Activa = true;
    Estado_Orden.Pto_Cerno.Num = -1;
    st.Orden_Actual = "Prueba_Dos_Puntos";
    st.Dos_Puntos.ON = VFalse;
    clic(1, 100, 100);
    ASSERT_EQ(mundo.dlg.cajas.llamadas.size(), 1u);
    EXPECT_EQ(mundo.dlg.cajas.llamadas[0].title, "Crear Polilínea");
    EXPECT_EQ(st.Dos_Puntos.ON, VFalse);
    Vista_3D.Activa = false;
}

TEST_F(Raton, TablasDePasos) {
    std::vector<std::string> r;
    EXPECT_TRUE(Registra_Paso(Ruta::Un_Clic, "Unir", [&](Clic&) { r.push_back("uniones"); }, 140));
    EXPECT_FALSE(Registra_Paso(Ruta::Un_Clic, "Unir", [&](Clic&) { r.push_back("repetida"); }, 140));
    // A table of an earlier group holds the name, whatever the install order.
    EXPECT_TRUE(Registra_Paso(Ruta::Un_Clic, "Unir", [&](Clic&) { r.push_back("transformaciones"); }, 131));
    EXPECT_FALSE(Registra_Paso(Ruta::Un_Clic, "Unir", [&](Clic&) { r.push_back("tarde"); }, 144));
    // The same name in another route is another row.
    EXPECT_TRUE(Registra_Paso(Ruta::Dos_Puntos, "Unir", [&](Clic&) { r.push_back("dos"); }));
    Clic c;
    EXPECT_TRUE(Ejecuta_Paso(Ruta::Un_Clic, "Unir", c));
    EXPECT_FALSE(Ejecuta_Paso(Ruta::Un_Clic, "unir", c));  // exact, case-sensitive
    EXPECT_EQ(r, (std::vector<std::string>{"transformaciones"}));
    // A name without a row does nothing and keeps the command's state.
    interaccion().Orden_Actual = "Sin_Fila";
    clic(1, 10, 10);
    EXPECT_EQ(interaccion().Orden_Actual, "Sin_Fila");
}

TEST_F(Raton, MenuContextual) {
    T_menu01 m;
    vlm::menu::Fallo fallo;
    ASSERT_TRUE(vlm::menu::Construye({"*     Puntos", "=2111 Mover punto;"}, m, fallo));
    Menu_Etiquetas(m, false);
    auto& st = interaccion();
    Menu_Modelo visto;
    std::string elige;
    fachada().Menu_Muestra = [&](const Menu_Modelo& mm) {
        visto = mm;
        return elige;
    };
    auto busca = [&](const char* n) {
        for (const auto& e : visto)
            if (e.nombre == n) return e;
        ADD_FAILURE() << n;
        return Entrada_Menu{};
    };
    clic(2, 10, 10);
    EXPECT_FALSE(busca("mn_repetir_orden").visible);
    EXPECT_FALSE(busca("mnn1").visible);
    EXPECT_FALSE(busca("mn_sel_Mover").visible);
    // A last command, five points and three polylines selected, layer 0 current.
    st.Orden_Ultima = "2111";
    Dibujo_Actual.Sel_Pun.n = 5;
    Dibujo_Actual.Sel_Pol.n = 3;
    Dibujo_Actual.Capa_Actual = 0;
    Dibujo_Actual.Cp.Capas.ReDim(1);
    Dibujo_Actual.Cp.nocap = 1;
    Dibujo_Actual.Cp.Capas[1].Nombre = "Puntos";
    clic(2, 10, 10);
    EXPECT_EQ(busca("mn_repetir_orden").caption, "Repetir: Puntos - Mover punto      <BARRA ESPACIADORA>");
    EXPECT_TRUE(busca("mn_repetir_orden").visible);
    EXPECT_EQ(busca("mn_sel_Mover").caption, "Mover selección:  5 pun 3 pol ");
    EXPECT_EQ(busca("mn_Sel_elimina").caption, "Elimina toda la selección:8");
    EXPECT_EQ(busca("mn_Sel_elimina_pun").caption, "Elimina puntos seleccionados:5");
    EXPECT_FALSE(busca("mn_Sel_elimina_tex").visible);
    EXPECT_EQ(Dibujo_Actual.Capa_Actual, 1);
    EXPECT_EQ(busca("mn_Capa_todo").caption, "Pasar selección a la capa actual <Puntos>");
    // The chosen entry runs its handler.
    std::vector<std::string> corridas;
    Registra_Rama("2111", [&] { corridas.push_back("2111"); }, Modifica::No);
    elige = "mn_repetir_orden";
    clic(2, 10, 10);
    EXPECT_EQ(corridas, (std::vector<std::string>{"2111"}));
    // With a click zoom tool on, the right button only ends it.
    Estado_Orden.Zoom_Modo = 1;
    visto.clear();
    clic(2, 10, 10);
    EXPECT_TRUE(visto.empty());
    EXPECT_EQ(Estado_Orden.Zoom_Modo, 0);
}

TEST_F(Raton, SeleccionPorVentanaSoloSinOrden) {
    auto& st = interaccion();
    // During a command a click on empty space selects nothing.
    Raton_Abajo(1, 0, 10, 10);
    EXPECT_FALSE(st.Ventana_Pendiente);
    Estado_Orden.Dos_Puntos_En_Curso = true;
    st.Orden_Actual.clear();
    Raton_Abajo(1, 0, 10, 10);
    EXPECT_FALSE(st.Ventana_Pendiente);
    Estado_Orden.Dos_Puntos_En_Curso = false;
    // Idle: first corner, rectangle follows the pointer, second corner selects.
    std::vector<std::string> rect;
    fachada().Ventana_Dibuja = [&](double, double, double x2, double) { rect.push_back(std::to_string(int(x2))); };
    Raton_Abajo(1, 0, 10, 10);
    EXPECT_TRUE(st.Ventana_Pendiente);
    EXPECT_DOUBLE_EQ(st.Ventana_X1, Pantalla_a_X(10));
    Raton_Mueve(0, 0, 110, 60);
    EXPECT_EQ(rect, (std::vector<std::string>{std::to_string(int(Pantalla_a_X(110)))}));
    Raton_Abajo(1, 0, 110, 60);
    EXPECT_FALSE(st.Ventana_Pendiente);
    EXPECT_EQ(log, (std::vector<std::string>{"sel ventana"}));
    // A highlighted polyline is picked instead, and selected only when idle.
    st.Pol_Resaltada = 4;
    Raton_Abajo(1, 0, 10, 10);
    EXPECT_EQ(st.Pol_Señalada, 4);
    EXPECT_FALSE(st.Ventana_Pendiente);
    EXPECT_EQ(log, (std::vector<std::string>{"sel ventana", "sel pol 4", "dibuja"}));
    st.Orden_Actual = "Pto_Prueba";
    Raton_Abajo(1, 0, 10, 10);
    EXPECT_EQ(log.size(), 3u);
    EXPECT_EQ(st.Pol_Pulsada, 4);
}

TEST_F(Raton, PanConCtrlYBotonCentral) {
    std::vector<std::string> pan;
    fachada().Pan_Arranca = [&] { pan.push_back("arranca"); };
    fachada().Pan_Mueve = [&] { pan.push_back("mueve"); };
    fachada().DRAW_DESPLAZA = [&] { pan.push_back("termina"); };
    Raton_Abajo(1, 2, 10, 10);
    EXPECT_TRUE(Estado_Orden.Desplaza.ON);
    Raton_Mueve(1, 2, 20, 20);
    Raton_Mueve(2, 0, 25, 20);  // a right drag does not move the box
    Raton_Arriba(1, 2, 30, 30);
    EXPECT_EQ(pan, (std::vector<std::string>{"arranca", "mueve", "termina"}));
    EXPECT_TRUE(clics.empty());
}

TEST_F(Raton, MovimientoAjustaYRefresca) {
    auto& st = interaccion();
    std::vector<std::string> cruz;
    fachada().Cursor_Ver = [&](float x, float y) { cruz.push_back(std::to_string(int(x)) + "," + std::to_string(int(y))); };
    st.Snap_Punto = true;
    fachada().Pto_Cercano = [](double, double) { return 1; };
    Raton_Mueve(0, 0, 101, 202);
    EXPECT_EQ(Estado_Orden.Pto_Cerno.Num, 1);
    EXPECT_EQ(st.Raton_Ultimo_X, 101);
    // Button -1: the last position again, counted as moved.
    Raton_Mueve(-1, 0, 0, 0);
    EXPECT_EQ(cruz, (std::vector<std::string>{"101,202", "101,202"}));
    // Points not shown and nothing selected: no snap search.
    Dibujo_Actual.Pun.DibujaPtos = 0;
    Raton_Mueve(0, 0, 50, 50);
    EXPECT_EQ(Estado_Orden.Pto_Cerno.Num, 0);
    // The text pick cursor: no point snap, no cross-hair.
    st.Modo_Texto = true;
    Raton_Mueve(0, 0, 60, 60);
    EXPECT_EQ(Estado_Orden.Pto_Cerno.Num, -1);
    EXPECT_EQ(cruz.size(), 3u);
    // A running command of the dispatcher: nothing.
    st.Modo_Texto = false;
    Estado_Orden.Despachando = true;
    Raton_Mueve(0, 0, 70, 70);
    EXPECT_EQ(st.Raton_Ultimo_X, 60);
    Estado_Orden.Despachando = false;
}

// The drawing view as the shell builds it: its events call the engine.
class Area_Prueba : public QWidget {
protected:
    static int boton(Qt::MouseButtons b) {
        return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
    }
    static int mayus(Qt::KeyboardModifiers m) {
        return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
    }
    void mousePressEvent(QMouseEvent* e) override {
        Raton_Abajo(boton(e->button()), mayus(e->modifiers()), e->position().x(), e->position().y());
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        Raton_Mueve(boton(e->buttons()), mayus(e->modifiers()), e->position().x(), e->position().y());
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        Raton_Arriba(boton(e->button()), mayus(e->modifiers()), e->position().x(), e->position().y());
    }
};

TEST_F(Raton, VistaFueraDePantallaRecorreLosPasos) {
    auto& st = interaccion();
    // A two-step command: the first click names the second step.
    std::vector<std::string> pasos;
    Registra_Paso(Ruta::Un_Clic, "Prueba_1", [&](Clic& c) {
        pasos.push_back("1 " + std::to_string(int(c.X0)));
        st.Orden_Actual = "Prueba_2";
    });
    Registra_Paso(Ruta::Un_Clic, "Prueba_2", [&](Clic& c) {
        pasos.push_back("2 " + std::to_string(int(c.X0)));
        Orden_Termina();
    });
    Area_Prueba w;
    w.setMouseTracking(true);
    w.resize(800, 600);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    st.Orden_Actual = "Prueba_1";
    QTest::mouseMove(&w, QPoint(100, 100));
    QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(st.Orden_Actual, "Prueba_2");
    QTest::mouseMove(&w, QPoint(300, 100));
    QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(300, 100));
    EXPECT_EQ(pasos, (std::vector<std::string>{"1 " + std::to_string(int(Pantalla_a_X(100))),
                                               "2 " + std::to_string(int(Pantalla_a_X(300)))}));
    EXPECT_EQ(st.Orden_Actual, "");
    EXPECT_FALSE(st.Ventana_Pendiente);  // the command's clicks selected nothing
    // Idle now: press, move, press is a window selection.
    QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_TRUE(st.Ventana_Pendiente);
    QTest::mouseMove(&w, QPoint(400, 300));
    QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(400, 300));
    EXPECT_FALSE(st.Ventana_Pendiente);
    EXPECT_EQ(std::count(log.begin(), log.end(), "sel ventana"), 1);
}

}  // namespace
