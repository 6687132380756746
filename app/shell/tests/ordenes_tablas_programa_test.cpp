// The help pages, the model and contour display properties, the contour
// labels, the texts and linear dimensions, the three-point rectangles, the
// deletion of the selection and the commands that hand a pick to their
// click step, in the installed program: each number reaches its routine and
// its menu entry is live exactly when the program holds it; then the main
// paths end to end, by clicks on the view and by points typed in the command
// box.
#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QTest>

#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/commands/construccion/dos_puntos.h"
#include "app/commands/menus/paneles_menu.h"
#include "app/commands/motor/caja_ordenes_qt.h"
#include "app/commands/motor/despachador.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/pasos_raton.h"
#include "app/core/entities/paralelas.h"
#include "app/core/entities/precondiciones.h"
#include "app/core/entities/puntos.h"
#include "app/core/entities/rotular.h"
#include "app/core/model/dibujos.h"
#include "app/core/servicios/ventana.h"
#include "app/core/servicios/ordenes.h"
#include "app/project/deshacer.h"
#include "app/render/vista_3d.h"
#include "app/services/anula.h"
#include "app/shell/tests/programa_comun.h"
#include "app/terrain/edicion_triangulos.h"
#include "common/registro.h"
#include "platform/printer/impresora.h"
#include "platform/shell/shell_grabador.h"

namespace {

using Ordenes = Programa_Fixture;
using vlm::ordenes::interaccion;

// A point typed in the command box and taken with Enter.
void teclea(F_vlm& w, const char* punto) {
    auto* caja = w.picSts;
    caja->txtSts->setText(punto);
    QTest::keyClick(caja->txtSts, Qt::Key_Return);
    Programa_Fixture::pinta();
}

// A new plan drawing: a 10 m square on a plane rising 0.2 in X and 0.8 in
// Y from 50 m, split by its diagonal into two triangles.
void cuadrado() {
    M_Añade_planta("Cuadrado", false);
    const double c[4][3] = {{0, 0, 50}, {10, 0, 52}, {10, 10, 60}, {0, 10, 58}};
    for (const auto& p : c) Ptos_crea_uno_NXYZC("", p[0], p[1], p[2], "", 0);
    MDT_crear_triangulo(1, 2, 3, true);
    MDT_crear_triangulo(1, 3, 4, true);
    if (auto& f = vlm::servicio_vista().Zoom_Extensiones) f();
    Programa_Fixture::pinta();
}

struct Impresora_Grabada : vlm::platform::ServicioImpresora {
    int paginas = 0;
    void dialogo_impresora(QWidget*, std::int32_t) override {}
    bool dialogo_pagina(QWidget*) override {
        ++paginas;
        return false;
    }
};

// A saved file whole, byte for byte.
std::string bytes_de(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

bool pedida(const vlm::Servicio_Guionado& g, const std::string& titulo) {
    for (const auto& p : g.prop_pedidas)
        if (p.titulo == titulo) return true;
    return false;
}

}  // namespace

// Every number of these tables: registered, live in the menus, and run
// through the dispatcher it reaches its routine (the page opened, the dialog
// asked, the command started), or says why it cannot.
TEST_F(Ordenes, CadaOrdenLlegaASuRutinaYSuEntradaEstaViva) {
    cuadrado();
    vlm::platform::ShellGrabador shell;
    vlm::platform::ShellGrabador::Instala con_shell(shell);
    Impresora_Grabada impresora;
    auto* previa = vlm::platform::set_servicio_impresora(&impresora);
    int novedades = 0, compatibilidad = 0;
    auto& v = vlm::servicio_ventana();
    v.Novedades = [&] { ++novedades; };
    v.Compativilidad = [&] { ++compatibilidad; };
    Rotulo.Altura = 0.5;  // a height already set: the dimensions start without their dialog
    auto abierta = [&](const char* trozo) {
        return [&shell, trozo] { return !shell.abiertos.empty() && shell.abiertos.back().find(trozo) != std::string::npos; };
    };
    auto empieza = [](const char* nombre) {
        return [nombre] { return interaccion().Orden_Actual == nombre; };
    };
    auto dialogo = [this](const char* titulo) { return [this, titulo] { return pedida(guion, titulo); }; };
    const std::vector<std::pair<const char*, std::function<bool()>>> filas = {
        {"8003", abierta("foro")},
        {"8004", abierta("videos2")},
        {"8005", [&] { return impresora.paginas == 1; }},
        {"8007", abierta("videos")},
        {"8008", [&] { return novedades == 1; }},
        {"8009", [&] { return compatibilidad == 1; }},
        {"8013", abierta("donacion")},
        {"8015", abierta("velmora.es")},
        {"2641", dialogo("Propiedades del MDT:")},
        {"2743", dialogo("Propiedades Curvado:")},
        {"2751", [] { return interaccion().Orden_Actual == "Etiquetado" && Estado_Orden.Dos_Puntos_En_Curso; }},
        {"2317", empieza("RectG 3P")},
        {"2318", empieza("Rectang 3P")},
        {"2391", [] { return interaccion().Orden_Actual == "Crear_Acotar" && Dibujo_Actual.TeX.TeX[0].Tipo == "5"; }},
        {"2392", [] { return interaccion().Orden_Actual == "Crear_Acotar" && Dibujo_Actual.TeX.TeX[0].Tipo == "6"; }},
        {"2393", [] { return interaccion().Orden_Actual == "Crear_Acotar" && Dibujo_Actual.TeX.TeX[0].Tipo == "7"; }},
        {"2395", [] {
             return interaccion().Orden_Actual == "Crear_Acotar_Continua" && Dibujo_Actual.TeX.TeX[0].Tipo == "6";
         }},
        {"2396", [] {
             return interaccion().Orden_Actual == "Crear_Acotar_Continua" && Dibujo_Actual.TeX.TeX[0].Tipo == "7";
         }},
        {"2351", [] { return interaccion().Orden_Actual == "texto_crea"; }},
        {"2352", [] { return interaccion().Orden_Actual == "Crear_texto_d" && Estado_Orden.Dos_Puntos_En_Curso; }},
        {"2353", [] { return interaccion().Orden_Actual == "texto_crea_MDT"; }},
    };
    for (const auto& [codigo, llego] : filas) {
        SCOPED_TRACE(codigo);
        ASSERT_TRUE(vlm::ordenes::Hay_Rama(codigo));
        EXPECT_TRUE(w->Paneles->Habilitada(codigo));
        Orden_Anula(0);
        guion.prop_pedidas.clear();
        // The text dialogs accept their height.
        if (std::string(codigo) == "2351") guion.propiedades.push_back({vlm::Cierre::Aceptar, {{2, "0.5"}}, {{3, 1}}, {}});
        orden(codigo);
        EXPECT_TRUE(llego());
    }
    // The commands whose click step another table brings start it: their
    // step is there and the command is left waiting for its pick.
    for (auto [codigo, nombre] :
         {std::pair{"3061", "Intersecc_Poli"}, std::pair{"2623", "BorraTriUnoSel"}, std::pair{"2629", "Pol_Perimetro"},
          std::pair{"3032", "Poli_Translación"}, std::pair{"3055", "Ptos_int_Pol"}, std::pair{"3162", "Pol_inters_pol"},
          std::pair{"3021", "Paralela_Poli"}, std::pair{"3181", "Paralela_Segm"}}) {
        SCOPED_TRACE(codigo);
        Orden_Anula(0);
        guion.cajas.llamadas.clear();
        Pol_crea_2_Puntos(1, 2, 0);  // a polyline for the polyline checks
        orden(codigo);
        EXPECT_EQ(interaccion().Orden_Actual, nombre);
        EXPECT_FALSE(mensaje_visto("no está disponible"));
    }
    vlm::platform::set_servicio_impresora(previa);
}

// The deletion of the tools menu: with nothing selected the user is left
// selecting and nothing goes; with a selection it deletes at once, and one
// undo brings it back.
TEST_F(Ordenes, BorrarLaSeleccionDesdeHerramientas) {
    cuadrado();
    auto& d = Dibujo_Actual;
    const auto puntos = d.Pt.nPtos;
    orden("3083");
    EXPECT_EQ(d.Pt.nPtos, puntos);
    d.Sel_Pun.n = 1;
    d.Sel_Pun.L.ReDim(1);
    d.Sel_Pun.L[1] = 4;
    orden("3083");
    EXPECT_EQ(d.Pt.nPtos, puntos - 1);
    EXPECT_EQ(d.Sel_Pun.n, 0);
    EXPECT_EQ(interaccion().Orden_Actual, "");
}

// A horizontal dimension by two clicks and the click of its line, then a
// chain of vertical ones by points typed in the command box, which stays
// for the next dimension.
TEST_F(Ordenes, LaCotaSeColocaConClicsYLaContinuaConLaCajaDeOrdenes) {
    cuadrado();
    Rotulo.Altura = 0.5;
    auto& tx = Dibujo_Actual.TeX;
    const auto textos = tx.NoTex;
    orden("2392");
    ASSERT_EQ(interaccion().Orden_Actual, "Crear_Acotar");
    clic(*w, 0, 0);
    clic(*w, 10, 0);
    EXPECT_EQ(interaccion().Orden_Actual, "Crear_Acotar_3");
    EXPECT_EQ(tx.NoTex, textos);
    clic(*w, 5, -3);
    ASSERT_EQ(tx.NoTex, textos + 1);
    EXPECT_EQ(tx.TeX[std::size_t(tx.NoTex)].Tipo, "6");
    EXPECT_EQ(tx.TeX[std::size_t(tx.NoTex)].Text, "10.00");
    EXPECT_EQ(interaccion().Orden_Actual, "");

    orden("2396");
    ASSERT_EQ(interaccion().Orden_Actual, "Crear_Acotar_Continua");
    teclea(*w, "0,0");
    teclea(*w, "0,10");
    EXPECT_EQ(interaccion().Orden_Actual, "Crear_Acotar_3_Continua");
    clic(*w, -2, 5);
    EXPECT_EQ(tx.NoTex, textos + 2);
    EXPECT_EQ(tx.TeX[std::size_t(tx.NoTex)].Tipo, "7");
    EXPECT_EQ(interaccion().Orden_Actual, "Acotar H");
    clic(*w, -2, 5);
    EXPECT_EQ(tx.NoTex, textos + 3);
    EXPECT_EQ(interaccion().Orden_Actual, "Acotar H");
    Orden_Anula(0);
}

// Both three-point rectangles: the third click, not the second, builds a
// closed polyline of four new corners, and the command ends.
TEST_F(Ordenes, ElRectanguloDeTresPuntosSeHaceAlTercerClic) {
    cuadrado();
    using Esquinas = std::vector<std::pair<double, double>>;
    for (auto [codigo, esquinas] : {std::pair{"2317", Esquinas{{0, 0}, {0, 4}, {10, 4}, {10, 0}}},
                                    std::pair{"2318", Esquinas{{5, 4}, {5, -4}, {0, -4}, {0, 4}}}}) {
        SCOPED_TRACE(codigo);
        auto& C = Dibujo_Actual.Cn;
        const auto polis = C.NoPoli;
        orden(codigo);
        clic(*w, 0, 0);
        clic(*w, 10, 0);
        EXPECT_EQ(C.NoPoli, polis);
        clic(*w, 5, 4);
        ASSERT_EQ(C.NoPoli, polis + 1);
        const auto& p = C.Cn[std::size_t(C.NoPoli)];
        ASSERT_EQ(p.nVer, 5);
        EXPECT_EQ(p.Ver[1], p.Ver[5]);
        // The corners, in the order the outline runs (the click snaps to
        // whole pixels of the view).
        const auto& P = Dibujo_Actual.Pt;
        for (std::size_t i = 0; i < 4; ++i) {
            const auto k = std::size_t(p.Ver[i + 1]);
            EXPECT_NEAR(P.X[k], esquinas[i].first, 0.05) << i;
            EXPECT_NEAR(P.Y[k], esquinas[i].second, 0.05) << i;
        }
        EXPECT_EQ(interaccion().Orden_Actual, "");
    }
}

// The labels along a line: the dialog accepted, each line drawn across the
// contours labels the ones it crosses and the command stays; the automatic
// labels and their removal from the menu.
TEST_F(Ordenes, LasCurvasSeRotulanPorUnaLineaYSeQuitanLosRotulos) {
    cuadrado();
    orden("2711");
    ASSERT_GT(Dibujo_Actual.Cv.NoCurvas, 0);
    auto& tx = Dibujo_Actual.TeX;
    const auto textos = tx.NoTex;
    orden("2751");
    ASSERT_EQ(interaccion().Orden_Actual, "Etiquetado");
    clic(*w, 2, 1);
    clic(*w, 2, 9);
    const auto primera = tx.NoTex;
    EXPECT_GT(primera, textos);
    EXPECT_EQ(interaccion().Orden_Actual, "Etiquetado");
    clic(*w, 8, 1);
    clic(*w, 8, 9);
    EXPECT_GT(tx.NoTex, primera);
    Orden_Anula(0);
    orden("2753");
    EXPECT_EQ(tx.NoTex, textos);
    // A cancelled dialog starts nothing.
    guion.propiedades.push_back({vlm::Cierre::Cancelar, {}, {}, {}});
    orden("2751");
    EXPECT_EQ(interaccion().Orden_Actual, "");
}

// What a command leaves in the running program goes with it: the program
// started again in the same process asks the dimensions' text height anew
// (the one typed comes back only as the dialog's proposal, from the
// settings) and has the 3D view's options as they come.
TEST_F(Ordenes, UnProgramaEmpezadoDeNuevoNoHeredaLoQueDejoElAnterior) {
    guion.propiedades.push_back({vlm::Cierre::Aceptar, {{1, "Hola"}, {2, "0.5"}}, {{3, 1}}, {}});
    orden("2351");
    ASSERT_DOUBLE_EQ(Rotulo.Altura, 0.5);
    Orden_Anula(0);
    orden("8865");  // the 3D view, heights of 0 left out of its box
    ASSERT_EQ(vlm::render::En3D.Cotas_Cero_2D, -1);
    // Closed, and started again on a fresh copy of its example.
    TearDown();
    std::filesystem::remove(obra);
    SetUp();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(vlm::render::En3D.Cotas_Cero_2D, 0);
    guion.prop_pedidas.clear();
    guion.propiedades.push_back({vlm::Cierre::Cancelar, {}, {}, {}});
    orden("2393");
    EXPECT_TRUE(pedida(guion, "Acotación Vertical:"));
    EXPECT_EQ(interaccion().Orden_Actual, "");
}

// The fixed text at a click, as the dialog set it, ends its command; the
// terrain height label stays for the next click and writes nothing outside
// the model.
TEST_F(Ordenes, LosTextosSeColocanConUnClic) {
    cuadrado();
    auto& tx = Dibujo_Actual.TeX;
    const auto textos = tx.NoTex;
    guion.propiedades.push_back({vlm::Cierre::Aceptar, {{1, "Hola"}, {2, "0.5"}}, {{3, 1}}, {}});
    orden("2351");
    ASSERT_EQ(interaccion().Orden_Actual, "texto_crea");
    clic(*w, 3, 7);
    ASSERT_EQ(tx.NoTex, textos + 1);
    const T_Texto& t = tx.TeX[std::size_t(tx.NoTex)];
    EXPECT_EQ(t.Text, "Hola");
    EXPECT_DOUBLE_EQ(t.Alto, 0.5);
    EXPECT_NEAR(t.X1, 3, 0.05);
    EXPECT_NEAR(t.Y1, 7, 0.05);
    EXPECT_EQ(interaccion().Orden_Actual, "");

    guion.propiedades.push_back({vlm::Cierre::Aceptar, {{1, "0.7"}}, {}, {}});
    orden("2353");
    ASSERT_EQ(interaccion().Orden_Actual, "texto_crea_MDT");
    EXPECT_DOUBLE_EQ(Rotulo.Altura, 0.7);
    clic(*w, 3, 3);
    ASSERT_EQ(tx.NoTex, textos + 2);
    const T_Texto& z = tx.TeX[std::size_t(tx.NoTex)];
    EXPECT_EQ(z.Tipo, "21");
    EXPECT_NEAR(z.X3, 50 + 0.2 * z.X1 + 0.8 * z.Y1, 1e-6);
    EXPECT_EQ(z.Text.rfind("   Z=", 0), 0u) << z.Text;
    clic(*w, 20, 20);
    EXPECT_EQ(tx.NoTex, textos + 2);
    EXPECT_EQ(interaccion().Orden_Actual, "texto_crea_MDT");
    Orden_Anula(0);
}

// Above the undo size limit a command that changes the drawing says, once,
// that it runs without undo, and still runs.
TEST_F(Ordenes, SobreElLimiteDeDeshacerLaOrdenAvisaYCorre) {
    cuadrado();
    auto& p = Dibujo_Actual.Pt;
    const std::int32_t n = vlm::kDeshacer_Max_Puntos + 1;
    p.nPtos = n;
    for (auto* a : {&p.Nmb, &p.Codigo, &p.Inform}) a->ReDimPreserve(n);
    for (auto* a : {&p.X, &p.Y, &p.z}) a->ReDimPreserve(n);
    p.CapaP.ReDimPreserve(n);
    for (std::int32_t i = 5; i <= n; ++i) p.X[i] = 1000 + i, p.Y[i] = 1000, p.CapaP[i] = p.CapaP[1];
    const auto polis = Dibujo_Actual.Cn.NoPoli;
    orden("2317");
    EXPECT_TRUE(mensaje_visto("no se guardan niveles para deshacer"));
    clic(*w, 0, 0);
    clic(*w, 10, 0);
    clic(*w, 5, 4);
    EXPECT_EQ(Dibujo_Actual.Cn.NoPoli, polis + 1);
}

namespace {

// Four corners of a 10 m square, no model; its sides and the diagonal 1-3
// as two-vertex polylines, side 1-2 twice, and one longer polyline.
void lados_del_cuadrado() {
    M_Añade_planta("Lados", false);
    const double c[4][3] = {{0, 0, 50}, {10, 0, 52}, {10, 10, 60}, {0, 10, 58}};
    for (const auto& p : c) Ptos_crea_uno_NXYZC("", p[0], p[1], p[2], "", 0);
    for (auto [a, b] : {std::pair{1, 2}, std::pair{2, 3}, std::pair{3, 4}, std::pair{4, 1}, std::pair{1, 3},
                        std::pair{2, 1}})
        Pol_crea_2_Puntos(a, b, 0);
    Pol_crea_2_Puntos(1, 2, 0);
    auto& larga = Dibujo_Actual.Cn.Cn[std::size_t(Dibujo_Actual.Cn.NoPoli)];
    larga.nVer = 3;
    larga.Ver.ReDimPreserve(3);
    larga.Ver[3] = 4;
    if (auto& f = vlm::servicio_vista().Zoom_Extensiones) f();
    Programa_Fixture::pinta();
}

}  // namespace

// The model from the polylines' sides: the confirmation, which names the
// polylines that will go, refused changes nothing; accepted, the sides that close an empty triangle make it, the
// other polylines go and the report counts the triangles and the sides.
TEST_F(Ordenes, ElMDTSeSacaDeLosLadosDeLasPolilineas) {
    lados_del_cuadrado();
    auto& D = Dibujo_Actual;
    guion.cajas.respuestas.clear();
    guion.cajas.respuestas.push_back(vlm::platform::resp::Cancel);
    orden("2618");
    EXPECT_TRUE(mensaje_visto("Se buscaran Triángulos con los  6 lados de las polilineas activas"));
    EXPECT_TRUE(mensaje_visto("Se eliminarán las 1 polilíneas que no son de dos vértices en una capa activa"));
    EXPECT_EQ(D.Cn.NoPoli, 7);
    EXPECT_FALSE(MDT_Existe());

    guion.cajas.respuestas.push_back(vlm::platform::resp::OK);
    orden("7306");
    EXPECT_TRUE(mensaje_visto("Se han creado 2 triángulos con 5 líneas"));
    EXPECT_EQ(D.Cn.NoPoli, 6);
    for (std::int32_t p = 1; p <= D.Cn.NoPoli; ++p) EXPECT_EQ(D.Cn.Cn[std::size_t(p)].nVer, 2) << p;
    ASSERT_EQ(D.Tr.NoTri, 1);
    std::set<std::set<std::int32_t>> tris;
    for (std::size_t t = 0; t <= 1; ++t) tris.insert({D.Tr.V1[t], D.Tr.V2[t], D.Tr.V3[t]});
    EXPECT_EQ(tris, (std::set<std::set<std::int32_t>>{{1, 2, 3}, {1, 3, 4}}));
    EXPECT_EQ(D.Pols.DibujaPol, 0);
    EXPECT_EQ(D.Tri.DibujarTrianulos, 1);
}

// An end of another side inside a candidate keeps that triangle out.
TEST_F(Ordenes, UnExtremoDentroDejaFueraElTriangulo) {
    lados_del_cuadrado();
    Ptos_crea_uno_NXYZC("", 7, 3, 50, "", 0);
    Ptos_crea_uno_NXYZC("", 7, 2, 50, "", 0);
    Pol_crea_2_Puntos(5, 6, 0);
    guion.cajas.respuestas.clear();
    guion.cajas.respuestas.push_back(vlm::platform::resp::OK);
    orden("2618");
    EXPECT_TRUE(mensaje_visto("Se han creado 1 triángulos con 6 líneas"));
    const auto& T = Dibujo_Actual.Tr;
    ASSERT_EQ(T.NoTri, 0);
    EXPECT_EQ((std::set<std::int32_t>{T.V1[0], T.V2[0], T.V3[0]}), (std::set<std::int32_t>{1, 3, 4}));
}

// The second click of the parallels, from the state their segment pick
// leaves (segment 1-2 of the square's outline, the two-point input started
// at the pointer): a parallel to the segment at the typed distance on the
// side of each click, the command staying; then the parallel to the whole
// polyline, which ends the command.
TEST_F(Ordenes, LasParalelasSeDibujanAlSegundoClic) {
    cuadrado();
    auto& D = Dibujo_Actual;
    for (auto [a, b] : {std::pair{1, 2}, std::pair{2, 3}}) Pol_crea_2_Puntos(a, b, 0);
    auto& contorno = D.Cn.Cn[std::size_t(D.Cn.NoPoli - 1)];
    contorno.nVer = 3;
    contorno.Ver.ReDimPreserve(3);
    contorno.Ver[3] = 3;
    D.Cn.NoPoli -= 1;
    auto elegido = [&](const char* nombre) {
        auto& st = interaccion();
        st.Orden_Actual = nombre;
        auto& e = vlm::ordenes::extremos();
        e.Seg_Pto1 = e.Seg_Pto1_Fijo = 1;
        e.Seg_Pto2 = e.Seg_Pto2_Fijo = 2;
        Estado_Orden.Dos_Puntos_En_Curso = true;
        st.Dos_Puntos.ON = VTrue;
        st.Dos_Puntos.X1 = st.Dos_Puntos.aX = 5;
        st.Dos_Puntos.Y1 = st.Dos_Puntos.aY = 0;
    };
    const auto polis = D.Cn.NoPoli;
    elegido("Paralela_Segm");
    guion.imputs.push_back({"2", vlm::Cierre::Aceptar});
    clic(*w, 5, -3);
    ASSERT_EQ(D.Cn.NoPoli, polis + 1);
    auto extremo = [&](std::int32_t pol, int v) {
        const auto k = std::size_t(D.Cn.Cn[std::size_t(pol)].Ver[std::size_t(v)]);
        return std::pair{D.Pt.X[k], D.Pt.Y[k]};
    };
    EXPECT_NEAR(extremo(D.Cn.NoPoli, 1).second, -2, 1e-9);
    EXPECT_NEAR(extremo(D.Cn.NoPoli, 2).second, -2, 1e-9);
    EXPECT_EQ(interaccion().Orden_Actual, "Paralela_Segm");
    guion.imputs.push_back({"1", vlm::Cierre::Aceptar});
    clic(*w, 5, 2);
    ASSERT_EQ(D.Cn.NoPoli, polis + 2);
    EXPECT_NEAR(extremo(D.Cn.NoPoli, 1).second, 1, 1e-9);
    Orden_Anula(0);

    elegido("Paralela_Poli");
    guion.imputs.push_back({"1", vlm::Cierre::Aceptar});
    clic(*w, 5, 1);
    ASSERT_EQ(D.Cn.NoPoli, polis + 3);
    EXPECT_EQ(D.Cn.Cn[std::size_t(D.Cn.NoPoli)].nVer, 3);
    EXPECT_EQ(interaccion().Orden_Actual, "");
}

// A closed square whose vertex list repeats two corners (as a section or an
// imported line leaves it, no command's start collapsing them now): the
// parallel to the whole polyline at 1 outside is the square 12 x 12 around
// it, each vertex on that square's outline, none inside it; and the command
// leaves the square's own list as it was.
TEST_F(Ordenes, LaParalelaAUnaPolilineaDeVerticesRepetidosEsElCuadradoDeFuera) {
    cuadrado();
    auto& D = Dibujo_Actual;
    D.Cn = {};
    guion.imputs.push_back({"1 2 3 4 1", vlm::Cierre::Aceptar});
    orden("2215");
    ASSERT_EQ(D.Cn.NoPoli, 1);
    {
        // The typed list collapses repeats; a section or a read file keeps them.
        auto& c = D.Cn.Cn[1];
        const std::int32_t lista[] = {1, 2, 2, 3, 4, 4, 1};
        c.nVer = 7;
        c.Ver.ReDimPreserve(7);
        for (std::size_t k = 0; k < 7; ++k) c.Ver[k + 1] = lista[k];
    }
    orden("1814");  // a command's start leaves them
    const auto base = D.Cn.Cn[1];
    ASSERT_EQ(base.nVer, 7);
    auto& st = interaccion();
    st.Orden_Actual = "Paralela_Poli";
    auto& e = vlm::ordenes::extremos();
    e.Seg_Pto1 = e.Seg_Pto1_Fijo = 1;
    e.Seg_Pto2 = e.Seg_Pto2_Fijo = 2;
    Estado_Orden.Dos_Puntos_En_Curso = true;
    st.Dos_Puntos.ON = VTrue;
    st.Dos_Puntos.X1 = st.Dos_Puntos.aX = 5;
    st.Dos_Puntos.Y1 = st.Dos_Puntos.aY = 0;
    guion.imputs.push_back({"1", vlm::Cierre::Aceptar});
    clic(*w, 5, -1);
    ASSERT_EQ(D.Cn.NoPoli, 2);
    EXPECT_TRUE(D.Cn.Cn[1] == base);
    const auto& par = D.Cn.Cn[2];
    ASSERT_GE(par.nVer, 5);
    double minx = 1e9, maxx = -1e9, miny = 1e9, maxy = -1e9;
    for (std::int32_t k = 1; k <= par.nVer; ++k) {
        const auto q = std::size_t(par.Ver[std::size_t(k)]);
        const double x = D.Pt.X[q], y = D.Pt.Y[q];
        SCOPED_TRACE(k);
        const double fuera = std::min({std::fabs(x + 1), std::fabs(x - 11), std::fabs(y + 1), std::fabs(y - 11)});
        EXPECT_NEAR(fuera, 0, 1e-9) << x << " " << y;
        EXPECT_TRUE(x >= -1 - 1e-9 && x <= 11 + 1e-9 && y >= -1 - 1e-9 && y <= 11 + 1e-9) << x << " " << y;
        minx = std::min(minx, x), maxx = std::max(maxx, x), miny = std::min(miny, y), maxy = std::max(maxy, y);
    }
    EXPECT_NEAR(minx, -1, 1e-9);
    EXPECT_NEAR(maxx, 11, 1e-9);
    EXPECT_NEAR(miny, -1, 1e-9);
    EXPECT_NEAR(maxy, 11, 1e-9);
    double area = 0, perimetro = 0, l3 = 0;
    vlm::Pol_Superficie_Perimetro(1, area, perimetro, l3);
    EXPECT_NEAR(area, 100, 1e-9);
    EXPECT_NEAR(perimetro, 40, 1e-9);
}

// The selection moved by two points typed in the command box: the selected
// point and the vertices of the selected polyline go once each, the rest
// stays, the command ends and the selection stays. Then copied by clicks:
// every click one more copy from the same base point.
TEST_F(Ordenes, LaSeleccionSeMueveYSeCopiaPorDosPuntos) {
    cuadrado();
    auto& D = Dibujo_Actual;
    Pol_crea_2_Puntos(1, 2, 0);
    const auto pol = D.Cn.NoPoli;
    auto selecciona = [&] {
        D.Sel_Pun.n = 2;
        D.Sel_Pun.L.ReDim(2);
        D.Sel_Pun.L[1] = 4, D.Sel_Pun.L[2] = 1;  // 1 also a vertex of the polyline
        D.Sel_Pol.n = 1;
        D.Sel_Pol.L.ReDim(1);
        D.Sel_Pol.L[1] = pol;
    };
    selecciona();
    orden("3012");
    ASSERT_EQ(interaccion().Orden_Actual, "seleccion_mover");
    teclea(*w, "100,100");
    teclea(*w, "102,101");
    const auto& P = D.Pt;
    for (auto [p, x, y] : {std::tuple{1, 2.0, 1.0}, std::tuple{2, 12.0, 1.0}, std::tuple{3, 10.0, 10.0},
                           std::tuple{4, 2.0, 11.0}}) {
        EXPECT_DOUBLE_EQ(P.X[std::size_t(p)], x) << p;
        EXPECT_DOUBLE_EQ(P.Y[std::size_t(p)], y) << p;
    }
    EXPECT_EQ(interaccion().Orden_Actual, "");
    EXPECT_EQ(D.Sel_Pol.n, 1);

    const auto puntos = P.nPtos, polis = D.Cn.NoPoli;
    selecciona();
    orden("3013");
    ASSERT_EQ(interaccion().Orden_Actual, "seleccion_copiar");
    clic(*w, 2, 1);
    clic(*w, 2, -4);
    clic(*w, 2, -9);
    EXPECT_EQ(interaccion().Orden_Actual, "seleccion_copiar");
    // Points 1, 2 and 4, twice; the polyline twice, on the copies.
    ASSERT_EQ(P.nPtos, puntos + 6);
    ASSERT_EQ(D.Cn.NoPoli, polis + 2);
    const auto& copia = D.Cn.Cn[std::size_t(D.Cn.NoPoli)];
    ASSERT_EQ(copia.nVer, 2);
    EXPECT_NEAR(P.Y[std::size_t(copia.Ver[1])], 1 - 10, 0.05);
    EXPECT_NEAR(P.X[std::size_t(copia.Ver[2])], 12, 0.05);
    EXPECT_GT(copia.Ver[1], puntos);
    Orden_Anula(0);
}

// The mirrors: about the vertical through a click as a copy, whose point
// falling on the axis merges into the point there while a repeated point
// elsewhere in the drawing and the clean-up's own settings stay; with a
// typed slope the copies rise; about the line of two clicks in place.
TEST_F(Ordenes, LaSeleccionSeReflejaYSoloSeUnenSusCopias) {
    cuadrado();
    auto& D = Dibujo_Actual;
    auto& P = D.Pt;
    Pol_crea_2_Puntos(1, 2, 0);
    const auto pol = D.Cn.NoPoli;
    Ptos_crea_uno_NXYZC("", 10, 10, 60, "", 0);  // 5 repeats 3
    R_Grabar_un_dato_en_Win("Velmora", "Puntos Repetidos", "Pre", std::string_view("0.5"));
    auto selecciona = [&] {
        D.Sel_Pun.n = 2;
        D.Sel_Pun.L.ReDim(2);
        D.Sel_Pun.L[1] = 4, D.Sel_Pun.L[2] = 1;
        D.Sel_Pol.n = 1;
        D.Sel_Pol.L.ReDim(1);
        D.Sel_Pol.L[1] = pol;
    };
    auto xy = [&](std::int32_t p) { return std::pair{P.X[std::size_t(p)], P.Y[std::size_t(p)]}; };
    selecciona();
    orden("3173");
    ASSERT_EQ(interaccion().Orden_Actual, "seleccion_SimetrXX");
    clic(*w, 10, 0);  // on point 2: the axis is X = 10 exactly
    // Copies of 1 and 4; the copy of 2, on the axis, is point 2 itself.
    ASSERT_EQ(P.nPtos, 7);
    EXPECT_NEAR(xy(6).first, 20, 1e-9);
    EXPECT_NEAR(xy(7).first, 20, 1e-9);
    EXPECT_NEAR(xy(7).second, 10, 1e-9);
    const auto& copia = D.Cn.Cn[std::size_t(D.Cn.NoPoli)];
    ASSERT_EQ(D.Cn.NoPoli, pol + 1);
    EXPECT_EQ(copia.Ver[1], 6);
    EXPECT_EQ(copia.Ver[2], 2);
    EXPECT_EQ(xy(5), xy(3));  // not the mirror's to merge
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Puntos Repetidos", "Pre", "x"), "0.5");
    EXPECT_EQ(interaccion().Orden_Actual, "");
    EXPECT_EQ(D.Sel_Pun.n, 0);

    selecciona();
    orden("3175");
    guion.imputs.push_back({"2", vlm::Cierre::Aceptar});
    clic(*w, 10, 0);
    // The copies of 1, 2 and 4 raised by 2 % of their distance from the
    // axis; the copy of 2, on the axis, stays on point 2 and merges.
    ASSERT_EQ(P.nPtos, 9);
    EXPECT_NEAR(xy(9).first, 20, 1e-9);
    EXPECT_NEAR(xy(9).second, 10.2, 1e-9);

    selecciona();
    orden("3171");
    ASSERT_EQ(interaccion().Orden_Actual, "seleccion_SimetrX");
    teclea(*w, "5,-20");
    teclea(*w, "5,20");
    EXPECT_NEAR(xy(1).first, 10, 1e-9);
    EXPECT_NEAR(xy(2).first, 0, 1e-9);
    EXPECT_NEAR(xy(4).first, 10, 1e-9);
    EXPECT_EQ(P.nPtos, 9);
    EXPECT_EQ(interaccion().Orden_Actual, "");
}

// The points transformed by typed numbers, each from its number: a range
// translated (texts stay), a range turned about a base, everything scaled,
// the drawing stretched in Y, and everything moved so that the point under a
// click lands on typed coordinates. A cancelled dialog changes nothing.
TEST_F(Ordenes, LosPuntosSeTransformanPorNumeros) {
    cuadrado();
    auto& P = Dibujo_Actual.Pt;
    auto xyz = [&](std::int32_t p) {
        return std::tuple{P.X[std::size_t(p)], P.Y[std::size_t(p)], P.z[std::size_t(p)]};
    };
    auto cerca = [](std::tuple<double, double, double> a, std::tuple<double, double, double> b) {
        // Turns and scales go through grads with pi to ten digits.
        const bool r = std::fabs(std::get<0>(a) - std::get<0>(b)) < 1e-6 &&
                       std::fabs(std::get<1>(a) - std::get<1>(b)) < 1e-6 && std::fabs(std::get<2>(a) - std::get<2>(b)) < 1e-9;
        return r;
    };
    using A = vlm::Servicio_Guionado::Respuesta_Prop;
    const auto antes = xyz(2);
    guion.propiedades.push_back(A{vlm::Cierre::Cancelar, {}, {}, {}});
    orden("3031");
    EXPECT_TRUE(cerca(xyz(2), antes));
    // Points 2 and 3 by (1, 2, 3).
    guion.propiedades.push_back(A{vlm::Cierre::Aceptar, {{2, "2"}, {3, "3"}, {5, "1"}, {6, "2"}, {7, "3"}}, {}, {}});
    orden("3031");
    EXPECT_TRUE(cerca(xyz(1), {0, 0, 50}));
    EXPECT_TRUE(cerca(xyz(2), {11, 2, 55}));
    EXPECT_TRUE(cerca(xyz(3), {11, 12, 63}));
    // Point 4 (0, 10) a quarter turn clockwise about the origin: (10, 0).
    guion.propiedades.push_back(A{vlm::Cierre::Aceptar, {{2, "4"}, {3, "99"}, {8, "100"}}, {}, {}});
    orden("3041");
    EXPECT_TRUE(cerca(xyz(4), {10, 0, 58}));
    // Everything twice as far from (0, 0), z from 0 doubled.
    guion.propiedades.push_back(A{vlm::Cierre::Aceptar, {{1, "2"}}, {}, {}});
    orden("3051");
    EXPECT_TRUE(cerca(xyz(2), {22, 4, 110}));
    // Y measured from the lowest Y (0) and doubled.
    guion.propiedades.push_back(A{vlm::Cierre::Aceptar, {{1, "2"}}, {}, {}});
    orden("3052");
    EXPECT_TRUE(cerca(xyz(3), {22, 48, 126}));
    // Point 1 goes to (100, 200, 10); everything with it.
    orden("3033");
    ASSERT_EQ(interaccion().Orden_Actual, "Translación_Forzada_pto");
    guion.propiedades.push_back(A{vlm::Cierre::Aceptar, {{3, "100"}, {4, "200"}, {5, "10"}}, {}, {}});
    clic(*w, 0, 0);
    EXPECT_TRUE(cerca(xyz(1), {100, 200, 10}));
    EXPECT_TRUE(cerca(xyz(2), {122, 208, 20}));
    EXPECT_EQ(interaccion().Orden_Actual, "");
}

// The rotation: centre (0, 0), start due north, the third point due east:
// the selected point at (0, 10) goes to (10, 0), the vertices of the
// selected polyline turn with it once each, the selected text turns about
// the centre and its angle with it (a text reading along +X reads along -Y
// after a quarter turn clockwise: the direction of its line, less 100 grads,
// is 100), the rest stays, and the command ends keeping the selection.
TEST_F(Ordenes, LaSeleccionGiraConTresPuntos) {
    cuadrado();
    auto& D = Dibujo_Actual;
    auto& P = D.Pt;
    Pol_crea_2_Puntos(1, 2, 0);
    D.TeX.NoTex = 1;
    D.TeX.TeX.ReDim(1);
    auto& t = D.TeX.TeX[1];
    t.Text = "AB";
    t.X1 = 0, t.Y1 = 10, t.X2 = 2, t.Y2 = 10, t.X3 = 0, t.Y3 = 10, t.Alto = 1, t.Angl = 0;
    D.Sel_Pun.n = 1;
    D.Sel_Pun.L.ReDim(1);
    D.Sel_Pun.L[1] = 4;
    D.Sel_Pol.n = 1;
    D.Sel_Pol.L.ReDim(1);
    D.Sel_Pol.L[1] = D.Cn.NoPoli;
    D.Sel_Tex.n = 1;
    D.Sel_Tex.L.ReDim(1);
    D.Sel_Tex.L[1] = 1;
    orden("3014");
    ASSERT_EQ(interaccion().Orden_Actual, "seleccion_girar");
    teclea(*w, "0,0");
    teclea(*w, "0,5");
    EXPECT_EQ(interaccion().Orden_Actual, "seleccion_girar1");
    teclea(*w, "7,0");
    for (auto [p, x, y] : {std::tuple{1, 0.0, 0.0}, std::tuple{2, 0.0, -10.0}, std::tuple{3, 10.0, 10.0},
                           std::tuple{4, 10.0, 0.0}}) {
        EXPECT_NEAR(P.X[std::size_t(p)], x, 1e-6) << p;
        EXPECT_NEAR(P.Y[std::size_t(p)], y, 1e-6) << p;
    }
    EXPECT_NEAR(t.X1, 10, 1e-6);
    EXPECT_NEAR(t.Y1, 0, 1e-6);
    EXPECT_NEAR(t.X2, 10, 1e-6);
    EXPECT_NEAR(t.Y2, -2, 1e-6);
    EXPECT_NEAR(t.Angl, 100, 1e-6);
    EXPECT_EQ(interaccion().Orden_Actual, "");
    EXPECT_EQ(D.Sel_Pun.n, 1);
}

// The commands whose pointer preview turns, moves or stretches what they
// work on, cancelled after the pointer has moved, by Esc on the view or by
// the right button's "Cancelar" picked in its menu: the project saves byte
// for byte as it was saved before the command.
TEST_F(Ordenes, UnaOrdenCanceladaTrasMoverElRatonNoCambiaNada) {
    auto* area = w->draw;
    auto raton = [&](QEvent::Type tipo, double X, double Y, Qt::MouseButton b) {
        const QPoint p(vlm::Pantalla_X(X), vlm::Pantalla_Y(Y));
        const bool pulsa = tipo == QEvent::MouseButtonPress;
        QMouseEvent e(tipo, p, area->mapToGlobal(p), tipo == QEvent::MouseMove ? Qt::NoButton : b,
                      pulsa ? Qt::MouseButtons(b) : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(area, &e);
        pinta();
    };
    auto mueve = [&](double X, double Y) { raton(QEvent::MouseMove, X, Y, Qt::NoButton); };
    auto esc = [&] {
        QTest::keyClick(area, Qt::Key_Escape);
        pinta();
    };
    // The right button's menu, its "Cancelar" picked from a timer as a user picks it.
    auto cancelar = [&] {
        bool elegida = false;
        QTimer t;
        t.setInterval(20);
        QObject::connect(&t, &QTimer::timeout, [&] {
            auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!m) return;
            for (auto* a : m->actions())
                if (a->text().trimmed() == "Cancelar") {
                    elegida = true;
                    m->setActiveAction(a);
                    QTest::keyClick(m, Qt::Key_Return);
                    return;
                }
            m->close();
        });
        t.start();
        raton(QEvent::MouseButtonPress, 5, 5, Qt::RightButton);
        raton(QEvent::MouseButtonRelease, 5, 5, Qt::RightButton);
        t.stop();
        EXPECT_TRUE(elegida) << "no \"Cancelar\" in the menu";
    };
    struct Caso {
        const char* orden;
        std::function<void()> empieza;  // the clicks before the preview
        bool menu = true;  // a point's drag ends at any button: Esc only
    };
    auto& D = Dibujo_Actual;
    auto texto = [&] { clic(*w, D.TeX.TeX[1].X1 + 0.5, D.TeX.TeX[1].Y1); };
    const std::vector<Caso> casos = {
        {"3014", [&] { teclea(*w, "0,0"), teclea(*w, "0,5"); }},
        {"2371", texto},
        {"2372", texto},
        {"2373", texto},
        // The point at (0, 10) dragged; the polyline 1-2 taken and moved from its middle.
        {"3024", [&] { clic(*w, 700000, 4400010); }, false},
        {"3023", [&] { mueve(700005, 4400000), clic(*w, 700005, 4400000), clic(*w, 700005, 4400000); }},
    };
    for (bool por_menu : {false, true})
        for (const Caso& c : casos) {
            if (por_menu && !c.menu) continue;
            SCOPED_TRACE(std::string(c.orden) + (por_menu ? " Cancelar" : " Esc"));
            M_Añade_planta(std::string("Giro ") + c.orden + (por_menu ? "m" : "e"), false);
            for (auto [x, y] : {std::pair{0.0, 0.0}, std::pair{10.0, 0.0}, std::pair{10.0, 10.0}, std::pair{0.0, 10.0}})
                Ptos_crea_uno_NXYZC("", 700000 + x, 4400000 + y, 50, "", 0);
            Pol_crea_2_Puntos(1, 2, 0);
            D.TeX.NoTex = 1;
            D.TeX.TeX.ReDim(1);
            auto& t = D.TeX.TeX[1];
            t.Text = "AB", t.Alto = 1, t.Angl = 0, t.Tipo = "0";
            t.X1 = 700001, t.Y1 = 4400005, t.X2 = 700003, t.Y2 = 4400005, t.X3 = 700001, t.Y3 = 4400005;
            if (auto& f = vlm::servicio_vista().Zoom_Extensiones) f();
            pinta();
            const std::string antes = [&] {
                orden("1202");
                return bytes_de(obra);
            }();
            D.Sel_Pun.n = 1, D.Sel_Pun.L.ReDim(1), D.Sel_Pun.L[1] = 4;
            D.Sel_Pol.n = 1, D.Sel_Pol.L.ReDim(1), D.Sel_Pol.L[1] = D.Cn.NoPoli;
            D.Sel_Tex.n = 1, D.Sel_Tex.L.ReDim(1), D.Sel_Tex.L[1] = 1;
            orden(c.orden);
            c.empieza();
            ASSERT_NE(interaccion().Orden_Actual, "");
            const QImage sin_previa = imagen();
            mueve(700007, 4400000);
            mueve(700006, 4400003);
            EXPECT_NE(imagen(), sin_previa) << "no preview drawn";
            if (por_menu) cancelar();
            else esc();
            EXPECT_EQ(interaccion().Orden_Actual, "");
            EXPECT_NEAR(D.Pt.X[4], 700000, 1e-9);
            EXPECT_NEAR(D.Pt.Y[4], 4400010, 1e-9);
            EXPECT_NEAR(D.Pt.X[2], 700010, 1e-9);
            EXPECT_NEAR(D.Pt.Y[2], 4400000, 1e-9);
            EXPECT_NEAR(t.X1, 700001, 1e-9);
            EXPECT_NEAR(t.X2, 700003, 1e-9);
            EXPECT_EQ(t.Angl, 0);
            orden("1202");
            EXPECT_TRUE(bytes_de(obra) == antes) << "the saved project changed";
        }
}

namespace {

// The grid and scale dimensions: the grid's asks its height every time, the
// scale's only while none is set, and a cancelled height starts nothing;
// two clicks place the dimension of its kind. The walls picked in the 3D
// view need points, and open the view first.
TEST_F(Ordenes, LasCotasDeCuadriculaYEscalaYLaParedEn3D) {
    cuadrado();
    Rotulo.Altura = 0;
    struct Caso {
        const char* orden;
        const char* dialogo;  // asked, answered; none when the height is reused
        bool acepta;
        const char* tipo;     // the kind armed, none when nothing starts
    };
    for (const Caso& c : {Caso{"5313", "Acotación Escala:", true, "12"}, Caso{"5313", nullptr, true, "12"},
                          Caso{"5312", "Acotación Cuadricula:", true, "11"},
                          Caso{"5312", "Acotación Cuadricula:", false, nullptr},
                          Caso{"5313", "Acotación Escala:", true, "12"}}) {
        SCOPED_TRACE(std::string(c.orden) + (c.dialogo ? " asked" : " reused"));
        Orden_Anula(0);
        guion.prop_pedidas.clear();
        if (c.dialogo) {
            vlm::Servicio_Guionado::Respuesta_Prop r;
            if (c.acepta) r.textos[1] = "0.75";
            else r.cierre = vlm::Cierre::Cancelar;
            guion.propiedades.push_back(r);
        }
        orden(c.orden);
        EXPECT_EQ(guion.prop_pedidas.size(), c.dialogo ? 1u : 0u);
        if (c.dialogo && !guion.prop_pedidas.empty()) { EXPECT_EQ(guion.prop_pedidas[0].titulo, c.dialogo); }
        if (!c.tipo) {
            EXPECT_EQ(interaccion().Orden_Actual, "");
            EXPECT_EQ(Rotulo.Altura, 0);
            continue;
        }
        ASSERT_EQ(interaccion().Orden_Actual, "Crear_AcotarC");
        EXPECT_TRUE(Estado_Orden.Dos_Puntos_En_Curso);
        auto& tx = Dibujo_Actual.TeX;
        const auto textos = tx.NoTex;
        clic(*w, 0, 0);
        clic(*w, 10, 10);
        ASSERT_EQ(tx.NoTex, textos + 1);
        EXPECT_EQ(tx.TeX[static_cast<std::size_t>(tx.NoTex)].Tipo, c.tipo);
        EXPECT_EQ(interaccion().Orden_Actual, "");
    }
    // The walls in 3D: with the square's points the view opens and the pick starts.
    Orden_Anula(0);
    Pol_crea_2_Puntos(1, 2, 0);
    orden("5431");
    EXPECT_TRUE(Vista_3D.Activa);
    EXPECT_EQ(interaccion().Orden_Actual, "Pared_Poli");
    Orden_Anula(0);
    orden("8801");
    EXPECT_FALSE(Vista_3D.Activa);
    // A drawing without points: said, nothing started.
    M_Añade_planta("Vacio", false);
    pinta();
    guion.cajas.llamadas.clear();
    orden("5431");
    EXPECT_TRUE(mensaje_visto("No hay Puntos"));
    EXPECT_FALSE(Vista_3D.Activa);
    EXPECT_NE(interaccion().Orden_Actual, "Pared_Poli");
}

}  // namespace
