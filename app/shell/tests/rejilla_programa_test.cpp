// The terrain grid, the height comparison with another drawing's model, the
// model's vertices to a layer and the angle read-out of the rubber line, as
// the user reaches them: by command number through the engine, answering
// their dialogs, to the drawings of the project.
#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QFrame>
#include <QSlider>
#include <QWheelEvent>

#include <cmath>

#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/motor_ventana.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/dibujos.h"
#include "app/services/anula.h"
#include "app/services/proceso.h"
#include "app/shell/tests/programa_comun.h"
#include "app/shell/vista/ayudas_puntero.h"
#include "app/shell/vista/vista_caja.h"
#include "app/terrain/edicion_triangulos.h"
#include "app/terrain/rejilla_mdt.h"
#include "common/registro.h"

namespace {

using Programa = Programa_Fixture;

void zoom() {
    if (auto& f = vlm::servicio_vista().Zoom_Extensiones) f();
    Programa_Fixture::pinta();
}

double plano(double x, double y) { return 100 + 0.5 * x + 0.25 * y; }

// A new plan drawing "Ladera": a 20 m square on a plane, two triangles.
void ladera() {
    M_Añade_planta("Ladera", false);
    for (auto [x, y] : {std::pair{0.0, 0.0}, {20.0, 0.0}, {20.0, 20.0}, {0.0, 20.0}})
        Ptos_crea_uno_NXYZC("", x, y, plano(x, y), "", 0);
    MDT_crear_triangulo(1, 2, 3, true);
    MDT_crear_triangulo(1, 3, 4, true);
    Dibujo_Actual.Tri.DibujarTrianulos = 1;
    zoom();
}

vlm::Servicio_Guionado::Respuesta_Prop respuesta(std::map<int, std::string> textos, std::map<int, std::int32_t> elegidos = {},
                                                 vlm::Cierre cierre = vlm::Cierre::Aceptar) {
    vlm::Servicio_Guionado::Respuesta_Prop r;
    r.cierre = cierre;
    r.textos = std::move(textos);
    r.elegidos = std::move(elegidos);
    return r;
}

std::int32_t capas_de_nombre(const std::string& n) {
    std::int32_t k = 0;
    for (std::int32_t c = 1; c <= Dibujo_Actual.Cp.nocap; ++c) k += Dibujo_Actual.Cp.Capas[c].Nombre == n;
    return k;
}

}  // namespace

TEST_F(Programa, LaMallaDelMDTCreaSuDibujoYLuegoSeAñadeAlActual) {
    ladera();
    const std::int32_t n0 = Dibujos.N, origen = Dibujos.a;
    // Cell 5, the offered name, a new drawing.
    guion.propiedades.push_back(respuesta({{1, "5"}}));
    orden("5404");
    ASSERT_EQ(Dibujos.N, n0 + 1);
    EXPECT_EQ(Dibujos.a, n0 + 1);
    EXPECT_EQ(Dibujos.D[n0 + 1].Nombre, "Malla-Ladera a 5m");
    EXPECT_EQ(Dibujos.D[n0 + 1].CLASE, "PLANTA");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Malla", "Paso", std::string_view("")), "5");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Malla", "Nuevo", std::string_view("")), "Si");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Malla", "Rotura", std::string_view("")), "0");
    const auto& D = Dibujo_Actual;
    ASSERT_EQ(D.Pt.nPtos, 25);
    EXPECT_EQ(D.Tr.NoTri, 31);
    for (std::int32_t i = 1; i <= D.Pt.nPtos; ++i) EXPECT_NEAR(D.Pt.z[i], plano(D.Pt.X[i], D.Pt.Y[i]), 1e-9);
    EXPECT_EQ(Dibujos.D[origen].Entidades().Pt.nPtos, 4);  // the source keeps its points and model
    EXPECT_EQ(Dibujos.D[origen].Entidades().Tr.NoTri, 1);
    // The view went to the grid's extents.
    EXPECT_NEAR(D.Zm.MinX, 0, 1e-9);
    EXPECT_NEAR(D.Zm.MaxX, 20, 1e-9);

    // Again on the grid drawing, at 10 m, into the current drawing: the
    // grid's points follow the 25, its triangles replace the model.
    guion.propiedades.push_back(respuesta({{1, "10"}, {3, "No"}}));
    orden("5404");
    EXPECT_EQ(Dibujos.N, n0 + 1);
    ASSERT_EQ(D.Pt.nPtos, 25 + 9);
    EXPECT_EQ(D.Tr.NoTri, 7);
    for (std::int32_t t = 0; t <= D.Tr.NoTri; ++t)
        for (std::int32_t v : {D.Tr.V1[t], D.Tr.V2[t], D.Tr.V3[t]}) EXPECT_GT(v, 25);
    EXPECT_EQ(capas_de_nombre("Malla"), 3) << "the grid's, the empty one of the run and the new grid's";
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Malla", "Nuevo", std::string_view("")), "No");
}

TEST_F(Programa, LaMallaCanceladaOConCeldaNulaNoCambiaNada) {
    ladera();
    const std::int32_t n0 = Dibujos.N, capas = Dibujo_Actual.Cp.nocap;
    guion.propiedades.push_back(respuesta({{1, "2"}}, {}, vlm::Cierre::Cancelar));
    orden("5404");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Malla", "Paso", std::string_view("nada")), "nada");
    // A cell of 0 accepted: written, and nothing else.
    guion.propiedades.push_back(respuesta({{1, "0"}}));
    orden("5404");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Malla", "Paso", std::string_view("nada")), "0");
    // A cell far too small: refused with its message.
    guion.propiedades.push_back(respuesta({{1, "0,001"}}));
    orden("5404");
    EXPECT_TRUE(mensaje_visto("nodos"));
    EXPECT_EQ(Dibujos.N, n0);
    EXPECT_EQ(Dibujo_Actual.Cp.nocap, capas);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 4);
}

TEST_F(Programa, LaMallaParadaConEscDejaElDibujoComoEstaba) {
    ladera();
    const std::int32_t n0 = Dibujos.N, origen = Dibujos.a;
    // Esc while the grid pumps messages, then "Sí" to the abort question.
    auto& pump = vlm::servicio_proceso().Atiende_Mensajes;
    const auto real = pump;
    bool pulsada = false;
    pump = [real, &pulsada] {
        if (!pulsada) pulsada = vlm::Proceso_Esc();
        if (real) real();
    };
    guion.cajas.respuestas.push_front(vlm::platform::resp::Yes);
    guion.propiedades.push_back(respuesta({{1, "0,5"}}));
    orden("5404");
    pump = real;
    EXPECT_TRUE(mensaje_visto("abortar"));
    EXPECT_EQ(Dibujos.N, n0);
    EXPECT_EQ(Dibujos.a, origen);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 4);
    EXPECT_EQ(Dibujo_Actual.Tr.NoTri, 1);
    EXPECT_EQ(capas_de_nombre("Malla"), 0);
}

TEST_F(Programa, LasCotasDeUnaCapaSeComparanConElMDTDeOtroDibujo) {
    ladera();
    const std::int32_t modelo = Dibujos.a;
    // The compared drawing: three points on its current layer, two over the
    // model (0.5 m and 1.5 m below it), one beyond it.
    M_Añade_planta("Replanteo", false);
    const std::int32_t actual = Dibujos.a;
    Ptos_crea_uno_NXYZC("", 5, 5, plano(5, 5) - 0.5, "", 0);
    Ptos_crea_uno_NXYZC("", 50, 50, 7, "", 0);
    Ptos_crea_uno_NXYZC("", 10, 15, plano(10, 15) - 1.5, "", 0);
    zoom();
    const std::int32_t n0 = Dibujos.N;
    // The plan drawings other than the current one, in store order.
    std::int32_t posicion = 0;
    for (std::int32_t i = 1, j = 0; i <= Dibujos.N; ++i)
        if (i != actual && Dibujos.D[i].CLASE == "PLANTA" && ++j && i == modelo) posicion = j;
    guion.propiedades.push_back(respuesta({}, {{2, posicion}}));
    orden("3056");
    EXPECT_EQ(Dibujos.a, actual);
    ASSERT_EQ(Dibujos.N, n0 + 1);
    const auto& doc = Dibujos.D[n0 + 1];
    EXPECT_EQ(doc.CLASE, "OTROS");
    // The document box keeps the lines, not their CR.
    std::string ot = doc.OT;
    std::erase(ot, '\r');
    EXPECT_EQ(ot.rfind("  Nº\t  Punto\tZ1\t\tZ2\t\tDiferenc.\n1      \t1      \t", 0), 0u) << ot;
    EXPECT_NE(ot.find("\n2      \t3      \t"), std::string::npos) << ot;
    EXPECT_NE(ot.find("\n\nDiferencia media de Z =1.000"), std::string::npos) << ot;
    EXPECT_EQ(ot.find("\t2      \t"), std::string::npos) << "the point beyond the model is not listed";
    ASSERT_FALSE(guion.cajas.llamadas.empty());
    const auto& pregunta = guion.cajas.llamadas.back();
    EXPECT_TRUE(pregunta.input);
    EXPECT_EQ(pregunta.title, "Traslacion de cotas:");
    EXPECT_EQ(pregunta.default_text, "1.000");
    // The mean accepted: every point of the layer raised by 1 m.
    EXPECT_NEAR(Dibujo_Actual.Pt.z[1], plano(5, 5) + 0.5, 1e-9);
    EXPECT_NEAR(Dibujo_Actual.Pt.z[2], 8, 1e-9);
    EXPECT_NEAR(Dibujo_Actual.Pt.z[3], plano(10, 15) - 0.5, 1e-9);
}

TEST_F(Programa, LaComparacionOfreceTodosLosDibujosDePlantaAunqueSeanMasDeCien) {
    for (int i = 1; i <= 110; ++i) M_Añade_planta("Vacío " + std::to_string(i), false);
    ladera();  // the last plan drawing of the store
    M_Añade_planta("Comparado", false);
    const std::int32_t actual = Dibujos.a;
    Ptos_crea_uno_NXYZC("", 5, 5, plano(5, 5) - 2, "", 0);
    zoom();
    std::int32_t posicion = 0;
    for (std::int32_t i = 1; i <= Dibujos.N; ++i)
        if (i != actual && Dibujos.D[i].CLASE == "PLANTA") ++posicion;
    ASSERT_GT(posicion, 100);
    guion.propiedades.push_back(respuesta({}, {{2, posicion}}));
    orden("3056");
    EXPECT_EQ(Dibujos.a, actual);
    EXPECT_NEAR(Dibujo_Actual.Pt.z[1], plano(5, 5), 1e-9) << "raised by the mean onto the model";
}

TEST_F(Programa, SinPuntosSobreElOtroMDTLaComparacionLoDiceYVuelveAlDibujo) {
    ladera();
    M_Añade_planta("Lejos", false);
    const std::int32_t actual = Dibujos.a;
    Ptos_crea_uno_NXYZC("", 500, 500, 1, "", 0);
    zoom();
    const std::int32_t n0 = Dibujos.N;
    guion.propiedades.push_back(respuesta({}, {{2, 1}}));
    orden("3056");
    EXPECT_EQ(Dibujos.a, actual);
    EXPECT_EQ(Dibujos.N, n0);
    EXPECT_TRUE(mensaje_visto("Ningún punto de la capa actual cae sobre el MDT"));
    EXPECT_EQ(Dibujo_Actual.Pt.z[1], 1);
}

TEST_F(Programa, LosVerticesDelMDTPasanAUnaCapa) {
    ladera();
    Ptos_crea_uno_NXYZC("", 40, 40, 0, "", 0);  // on no triangle
    const std::int16_t antes = Dibujo_Actual.Pt.CapaP[5];
    orden("2651");
    const auto& D = Dibujo_Actual;
    ASSERT_EQ(D.Cp.Capas[D.Cp.nocap].Nombre, "Puntos_MDT");
    for (std::int32_t i = 1; i <= 4; ++i) EXPECT_EQ(D.Pt.CapaP[i], D.Cp.nocap);
    EXPECT_EQ(D.Pt.CapaP[5], antes);
    EXPECT_TRUE(mensaje_visto("Se han pasado 4 vértices del MDT a la capa <Vertices_MDT>"));
}

// The point size step in pixels moves the point size slider with it and
// stops at the slider's end.
TEST_F(Programa, ElPasoDelTamañoDePuntoMueveSuDeslizadorHastaElFinal) {
    auto* s1 = w->fraLateral->findChild<QSlider*>(QStringLiteral("Slider1"));
    ASSERT_NE(s1, nullptr);
    auto& P = Dibujo_Actual.Pun;
    P.DibujaPtos = 1;
    P.posCód = 0;
    P.Tamaño = s1->maximum() - 1;
    orden("9123");
    EXPECT_EQ(P.Tamaño, s1->maximum());
    EXPECT_EQ(s1->value(), s1->maximum());
    orden("9123");
    EXPECT_EQ(P.Tamaño, s1->maximum());
    orden("9124");
    EXPECT_EQ(P.Tamaño, s1->maximum() - 1);
    EXPECT_EQ(s1->value(), s1->maximum() - 1);
}

// The vertical exaggeration slider follows the drawing made current: a
// profile's factor, then the plan's.
TEST_F(Programa, LaDeformacionVerticalDelDibujoPasaAlDeslizador) {
    auto* s2 = w->fradraw->findChild<QSlider*>(QStringLiteral("Slider2"));
    ASSERT_NE(s2, nullptr);
    const std::int32_t planta = Dibujos.a;
    Crear("LONGITUDINAL", "Perfil");
    const std::int32_t perfil = Dibujos.a;
    Dibujo_Actual.Zm.Def_Vert = 5;
    M_Dibujo_Pon(planta, false);
    EXPECT_EQ(s2->value(), 1);
    M_Dibujo_Pon(perfil, false);
    EXPECT_EQ(s2->value(), 5);
    EXPECT_EQ(Dibujo_Actual.Zm.Def_Vert, 5);  // shown, not applied again
}

// The dynamic input while a polyline is drawn: a distance and an angle typed
// into the boxes on the rubber line, Enter places the next vertex there; Esc
// in a box cancels the command.
TEST_F(Programa, LaEntradaDinamicaTecleadaPoneElVerticeYEscAnula) {
    ladera();
    vlm::ordenes::interaccion().Ver_Datos_Pol = 0;  // the length and angle read-out on
    orden("2211");
    clic(*w, 0, 0);
    auto* area = static_cast<vlm::Vista_Caja*>(w->draw);
    const QPoint p(vlm::Pantalla_X(10), vlm::Pantalla_Y(10));
    QMouseEvent mueve(QEvent::MouseMove, p, area->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(area, &mueve);
    pinta();
    const auto& D = Dibujo_Actual;
    const std::int32_t puntos = D.Pt.nPtos;
    for (auto [caja, texto] : {std::pair{area->TxtDist, "5"}, std::pair{area->txtAng, "100"}}) {
        caja->setFocus();
        caja->selectAll();
        QTest::keyClicks(caja, QString::fromUtf8(texto));
    }
    QTest::keyClick(area->txtAng, Qt::Key_Return);
    pinta();
    ASSERT_EQ(D.Pt.nPtos, puntos + 1);
    EXPECT_NEAR(std::hypot(D.Pt.X[D.Pt.nPtos], D.Pt.Y[D.Pt.nPtos]), 5, 1e-6);
    EXPECT_TRUE(Estado_Orden.Dos_Puntos_En_Curso);  // ready for the next vertex
    area->TxtDist->setFocus();
    QTest::keyClick(area->TxtDist, Qt::Key_Escape);
    pinta();
    EXPECT_FALSE(Estado_Orden.Dos_Puntos_En_Curso);
}

// A distance or an angle typed into the dynamic input that is no number, or
// only begins with one, is refused and named: no vertex is placed, the
// command goes on. A number with a decimal comma is that number.
TEST_F(Programa, LaEntradaDinamicaRechazaLoQueNoEsUnNumero) {
    ladera();
    vlm::ordenes::interaccion().Ver_Datos_Pol = 0;
    orden("2211");
    clic(*w, 0, 0);
    auto* area = static_cast<vlm::Vista_Caja*>(w->draw);
    const QPoint p(vlm::Pantalla_X(10), vlm::Pantalla_Y(10));
    QMouseEvent mueve(QEvent::MouseMove, p, area->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(area, &mueve);
    pinta();
    const auto& D = Dibujo_Actual;
    const struct {
        const char* distancia;
        const char* angulo;
        const char* nombrado;  // nullptr: the vertex placed
        double largo;
    } casos[] = {
        {"5-2", "100", "La distancia < 5-2 >", 0}, {"5,5,1", "100", "La distancia < 5,5,1 >", 0},
        {"abc", "100", "La distancia < abc >", 0}, {"5", "100g", "El ángulo < 100g >", 0},
        {"7,5", "100", nullptr, 7.5},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.distancia) + " / " + c.angulo);
        guion.cajas.llamadas.clear();
        const std::int32_t puntos = D.Pt.nPtos;
        for (auto [caja, texto] : {std::pair{area->TxtDist, c.distancia}, std::pair{area->txtAng, c.angulo}}) {
            caja->setFocus();
            caja->selectAll();
            QTest::keyClicks(caja, QString::fromUtf8(texto));
        }
        QTest::keyClick(area->txtAng, Qt::Key_Return);
        pinta();
        EXPECT_TRUE(Estado_Orden.Dos_Puntos_En_Curso);
        if (c.nombrado) {
            EXPECT_EQ(D.Pt.nPtos, puntos);
            EXPECT_TRUE(mensaje_visto(c.nombrado));
        } else {
            ASSERT_EQ(D.Pt.nPtos, puntos + 1);
            // From the first vertex, clicked at the origin: no refused entry moved it.
            EXPECT_NEAR(std::hypot(D.Pt.X[D.Pt.nPtos], D.Pt.Y[D.Pt.nPtos]), c.largo, 1e-6);
            EXPECT_TRUE(guion.cajas.llamadas.empty());
        }
    }
    area->TxtDist->setFocus();
    QTest::keyClick(area->TxtDist, Qt::Key_Escape);
    pinta();
}

// A wheel zoom while a polyline is being drawn: the redraw wipes the rubber
// line, which comes back on the new view from where the last vertex now is.
TEST_F(Programa, LaRuedaDuranteLaPolilineaVuelveAPonerLaGomaEnLaNuevaVista) {
    ladera();
    vlm::ordenes::interaccion().Ver_Datos_Pol = 0;  // the length and angle read-out on
    orden("2211");
    clic(*w, 0, 0);
    QWidget* area = w->draw;
    const QPoint p(vlm::Pantalla_X(10), vlm::Pantalla_Y(10));
    QMouseEvent mueve(QEvent::MouseMove, p, area->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(area, &mueve);
    pinta();
    const auto& l = Superposiciones.lineTri1;
    ASSERT_TRUE(l.Visible);
    ASSERT_EQ(l.X1, vlm::Pantalla_X(0));
    const std::int32_t antes = vlm::Pantalla_X(0);
    // The window's wheel control takes the wheel over the window for the view.
    const QPoint g = area->mapToGlobal(p);
    QWheelEvent rueda(QPointF(w->mapFromGlobal(g)), QPointF(g), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w.get(), &rueda);
    pinta();
    ASSERT_NE(vlm::Pantalla_X(0), antes) << "the wheel did not zoom";
    EXPECT_TRUE(l.Visible);
    EXPECT_EQ(l.X1, vlm::Pantalla_X(0));
    EXPECT_EQ(l.Y1, vlm::Pantalla_Y(0));
}

TEST_F(Programa, LaGomaDeDosPuntosMuestraElAnguloConElEste) {
    ladera();
    auto& st = vlm::ordenes::interaccion();
    st.Ver_Datos_Pol = 0;  // the length and angle read-out on
    // The rubber line from (0, 0) due north and then due west.
    for (auto [x2, y2, texto] : {std::tuple{0.0, 10.0, "100.0000"}, std::tuple{-10.0, 0.0, "200.0000"},
                                 std::tuple{10.0, 0.0001, "0.0006"}}) {
        if (auto& f = vlm::ordenes::fachada().Dos_puntos_Goma) f(0, 0, x2, y2, 0);
        Programa_Fixture::pinta();
        EXPECT_EQ(Superposiciones.txtAng.Text, texto);
    }
}
