// Esc in the running program while a long command works: the key reaches
// the window through the command's own event pump and stops it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/proceso.h"
#include "app/render/estado_planta.h"
#include "app/render/teselas_planta.h"
#include "app/services/proceso.h"
#include "app/shell/tests/programa_comun.h"
#include "app/terrain/delaunay.h"
#include "app/terrain/edicion_triangulos.h"
#include "app/terrain/mdt.h"
#include "common/fichero_atomico.h"
#include "libs/Vlm4_Printer/f_Tril.h"
#include "libs/Vlm4_Trilat/entorno.h"
#include "platform/dialogs/dialogos.h"
#include "vlm_test/modal.h"

namespace {

// Builds of surveys large enough for the fast build and the tiled redraw,
// many to a test under the sanitizers: more time than the default before a
// test is taken as hung.
struct Esc_Programa : Programa_Fixture {
    Esc_Programa() : Programa_Fixture("Parcela.vel", 180) {}
};

// The contour loops' pump as the program installed it, with the user's Esc
// pressed at its first call: the key comes while the lines are computed.
struct Esc_En_El_Bombeo {
    std::function<void()> previa;
    bool pulsada = false;
    explicit Esc_En_El_Bombeo(QWidget& ventana) {
        previa = vlm::trilat::Pon_Atiende_Eventos(nullptr);
        vlm::trilat::Pon_Atiende_Eventos([this, &ventana] {
            if (!pulsada) {
                pulsada = true;
                QKeyEvent e(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(&ventana, &e);
            }
            if (previa) previa();
        });
    }
    ~Esc_En_El_Bombeo() { vlm::trilat::Pon_Atiende_Eventos(previa); }
};

TEST_F(Esc_Programa, EscDuranteLasCurvasDeNivelLasDetieneTrasLaPregunta) {
    vlm::test::responde<f_Tril>([](f_Tril& f) { f.Aceptar(); }, [] { orden("2611"); });
    ASSERT_GT(Dibujo_Actual.Tr.NoTri, 0);
    guion.cajas.respuestas.clear();
    guion.cajas.respuestas.push_back(vlm::platform::resp::Yes);  // "¿Quieres abortar?"
    {
        Esc_En_El_Bombeo esc(*w);
        ASSERT_TRUE(esc.previa) << "the contour loops let no events through";
        orden("2711");
        EXPECT_TRUE(esc.pulsada);
    }
    EXPECT_TRUE(mensaje_visto("¿Quieres abortar?"));
    EXPECT_EQ(Dibujo_Actual.Cv.NoCurvas, 0);
    // Without the key the same command draws its lines.
    orden("2711");
    EXPECT_GT(Dibujo_Actual.Cv.NoCurvas, 0);
}

// Esc during "Curvado" on a drawing that has contours, answered Yes: the
// computation stops, the drawing keeps the contours it had and their
// settings (the new intervals typed in the window are not taken), and the
// saved project has the very bytes it had before the command.
TEST_F(Esc_Programa, EscDuranteLasCurvasDeNivelDejaLasQueHabia) {
    vlm::test::responde<f_Tril>([](f_Tril& f) { f.Aceptar(); }, [] { orden("2611"); });
    ASSERT_GT(Dibujo_Actual.Tr.NoTri, 0);
    guion.cajas.respuestas.clear();
    orden("2711");
    const auto curvas = Dibujo_Actual.Cv;
    const auto ajustes = Dibujo_Actual.Tri;
    ASSERT_GT(curvas.NoCurvas, 0);
    ASSERT_EQ(ajustes.EquidFinas, 1.0);
    orden("1202");
    const std::string antes = vlm::Lee_Fichero_Entero(obra);
    const QImage vista = imagen();

    vlm::Servicio_Guionado::Respuesta_Prop r;
    r.textos[3] = "0,5";  // Curvas Finas
    r.textos[4] = "2,5";  // Curvas Maestras
    guion.propiedades.push_back(r);
    guion.cajas.llamadas.clear();
    guion.cajas.respuestas.push_back(vlm::platform::resp::Yes);  // "¿Quieres abortar?"
    {
        Esc_En_El_Bombeo esc(*w);
        orden("2711");
        EXPECT_TRUE(esc.pulsada);
    }
    ASSERT_TRUE(mensaje_visto("¿Quieres abortar?"));
    EXPECT_TRUE(guion.propiedades.empty()) << "the window was not shown";
    EXPECT_TRUE(Dibujo_Actual.Cv == curvas) << Dibujo_Actual.Cv.NoCurvas << " contours, " << curvas.NoCurvas << " before";
    EXPECT_TRUE(Dibujo_Actual.Tri == ajustes) << Dibujo_Actual.Tri.EquidFinas;
    EXPECT_EQ(Estado_Triangulacion, 0);
    EXPECT_EQ(imagen(), vista) << "the view does not show the contours it had";
    guion.cajas.respuestas.clear();
    orden("1202");
    EXPECT_TRUE(vlm::Lee_Fichero_Entero(obra) == antes) << "the saved project changed";

    // Without the key the new intervals are taken.
    guion.propiedades.push_back(r);
    orden("2711");
    EXPECT_EQ(Dibujo_Actual.Tri.EquidFinas, 0.5);
    EXPECT_GT(Dibujo_Actual.Cv.NoCurvas, curvas.NoCurvas);
}

// A survey the fast build takes (over 100 000 points, no polyline): a
// lattice, lightly jittered, on a plane.
void pon_reticula(int lado) {
    auto& D = Dibujo_Actual;
    auto& P = D.Pt;
    const int n = lado * lado;
    P.nPtos = n;
    P.Nmb.ReDim(n), P.X.ReDim(n), P.Y.ReDim(n), P.z.ReDim(n), P.Codigo.ReDim(n), P.Inform.ReDim(n);
    P.CapaP.ReDim(n);
    for (int k = 1; k <= n; ++k) {
        const auto h = static_cast<std::uint32_t>(k * 2654435761u);
        const double x = ((k - 1) % lado) + ((h & 1023) / 1023.0 - 0.5) * 0.2;
        const double y = ((k - 1) / lado) + (((h >> 10) & 1023) / 1023.0 - 0.5) * 0.2;
        P.X[k] = x, P.Y[k] = y, P.z[k] = 50 + 0.1 * x + 0.05 * y, P.CapaP[k] = 1;
    }
    D.Cp.Capas[1].activa = VTrue;
    D.Cn.NoPoli = 0;
    D.Tr.NoTri = -1;
    D.Tri.DibujarCurvado = 0;
}

// The model's triangles, each with its corners in order, sorted.
std::vector<std::array<std::int32_t, 3>> triangulos() {
    const auto& T = Dibujo_Actual.Tr;
    std::vector<std::array<std::int32_t, 3>> v;
    for (std::int32_t i = 0; i <= T.NoTri; ++i) {
        std::array<std::int32_t, 3> t{T.V1[i], T.V2[i], T.V3[i]};
        std::rotate(t.begin(), std::min_element(t.begin(), t.end()), t.end());
        v.push_back(t);
    }
    std::sort(v.begin(), v.end());
    return v;
}

// The program's message pump, the user's Esc delivered to the window at the
// first pump of a moment of the build: sent there and then, as a key already
// waiting is delivered by that pump, so the moment is the one named however
// fast the step after it ends (a posted key would wait for a later pump,
// which a short step never makes).
struct Esc_En {
    std::function<void()> previa;
    bool pulsada = false;
    Esc_En(QWidget& ventana, std::function<bool()> momento) {
        auto& f = vlm::servicio_proceso().Atiende_Mensajes;
        previa = f;
        f = [this, &ventana, momento] {
            if (!pulsada && momento()) {
                pulsada = true;
                QKeyEvent tecla(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(&ventana, &tecla);
            }
            if (previa) previa();
        };
    }
    ~Esc_En() { vlm::servicio_proceso().Atiende_Mensajes = previa; }
};
// Moments of the build. While it filters the repeated points.
bool filtrando() { return vlm::terreno::Etiqueta_Actual(0).starts_with("Filtrando Puntos"); }
// Right after the build's step of that name.
bool tras_paso(const char* nombre) {
    const auto& pasos = vlm::terreno::Ultimos_Pasos_MDT();
    return !pasos.empty() && std::string_view(pasos.back().nombre) == nombre;
}
// Once the repeats are out, as the points' extent is checked (not the
// first pump of a build after one stopped there).
bool midiendo() { return tras_paso("repetidos") && Estado_Triangulacion == 1; }
// As the fast build's core is handed its points.
bool cargando() { return tras_paso("sanea roturas"); }
// Once the fast build's core is done, as the model's arrays are filled.
bool llenando() { return tras_paso("núcleo"); }
// The model complete, its empty first slot not yet packed out.
bool compactando() {
    const auto& T = Dibujo_Actual.Tr;
    return tras_paso("perímetros") && T.NoTri > 0 && !T.V1.vec().empty() && T.V1[0] <= 0;
}
// As the classic build's start triangulates its points.
bool analizando() { return vlm::terreno::Etiqueta_Actual(1).starts_with("Analizando Puntos"); }
// While the build sorts its finished model.
bool ordenando() { return vlm::terreno::Etiqueta_Actual(0) == "Ordenando MDT "; }
// As the core on threads splits its points into strips, before its first
// progress report: a pump under its title with no count yet, after the one
// of its start.
bool repartiendo() {
    static int vistos = 0;
    if (vlm::terreno::Etiqueta_Actual(0) != "Calculando MDT..." || !vlm::terreno::Etiqueta_Actual(1).empty()) {
        vistos = 0;
        return false;
    }
    return ++vistos == 2;
}

// The model accepted, as the build's closing redraw draws it (after the
// fast build's style is set, after the classic build's sort).
bool dibujando_el_modelo() {
    return vlm::render::Estado_Planta.Redibujos_En_Curso > 0 && Estado_Triangulacion == 0 &&
           (tras_paso("estilo") || tras_paso("MDT_Ordena_X"));
}
// The same redraw in a slice of what its tiles need, gathered between events.
bool recogiendo_el_modelo() { return dibujando_el_modelo() && vlm::render::Recogida_En_Curso(); }

struct Etapa {
    const char* nombre;
    int lado;
    bool (*momento)();
    const char* pregunta;     // none: nothing is left to stop there
    bool en_franjas = false;  // the core on threads, whatever the survey's size
    bool en_tajadas = false;  // the tiles' gathering in slices, the events let through after each
};
// The moments of the build, the survey's side for each and the question
// that Esc asks there.
const Etapa etapas[] = {
    {"filtering the repeats", 330, filtrando, "Proceso de triángulación en curso"},
    {"checking the extent", 330, midiendo, "Proceso de triángulación en curso"},
    {"loading the core", 330, cargando, "Proceso de triángulación en curso"},
    {"splitting the core's points", 330, repartiendo, "Proceso de triángulación en curso", true},
    {"filling the arrays", 330, llenando, "Proceso de triángulación en curso"},
    {"packing the model", 330, compactando, "¿Quieres abortar el proceso en curso"},
    {"sorting the model", 330, ordenando, "¿Quieres abortar el proceso en curso"},
    {"analysing the points, classic build", 200, analizando, "Proceso de triángulación en curso"},
    {"sorting, classic build", 200, ordenando, "¿Quieres abortar el proceso en curso"},
};
// The moments after the build has accepted its model: its closing redraw,
// at its first pump and in a slice of its tiles' gathering, and the classic
// build's.
const Etapa cierres[] = {
    {"drawing the model", 330, dibujando_el_modelo, nullptr},
    {"drawing the model, gathering its tiles", 330, recogiendo_el_modelo, nullptr, false, true},
    {"drawing the model, classic build", 200, dibujando_el_modelo, nullptr},
};
// The tiles' gathering of the view in slices of an eighth of the points,
// the events let through after each, while it lives, when asked.
struct Tajadas_Del_Caso {
    const bool puesto;
    const vlm::render::t_Teselas_Planta antes = vlm::render::Teselas_Planta;
    explicit Tajadas_Del_Caso(bool tajadas) : puesto(tajadas) {
        if (!puesto) return;
        vlm::render::Teselas_Planta.Recogida_ms = 0;
        vlm::render::Teselas_Planta.Tajada = std::max(Dibujo_Actual.Pt.nPtos / 8, 1);
    }
    ~Tajadas_Del_Caso() { vlm::render::Teselas_Planta = antes; }
};
// The core on threads while it lives, when asked.
struct Reparto_Del_Caso {
    bool puesto;
    explicit Reparto_Del_Caso(bool franjas) : puesto(franjas) {
        if (puesto) vlm::terreno::reparto() = {4, 0, 0};
    }
    ~Reparto_Del_Caso() {
        if (puesto) vlm::terreno::reparto() = {};
    }
};

// Esc at each moment of "Crear el MDT" on a drawing that has a model with
// its contour lines, answered Yes (the triangulation's question or the busy
// state's): the build stops there and the drawing keeps the model it had,
// slot for slot, its contours, its settings, the view's picture and the
// saved project's bytes. Without Esc the new model replaces it. The fast
// build (over 100 000 points), its core on threads too, and the classic one.
TEST_F(Esc_Programa, EscEnCadaMomentoDelMDTLoDetieneSano) {
    auto& D = Dibujo_Actual;
    for (const Etapa& e : etapas) {
        SCOPED_TRACE(e.nombre);
        const Reparto_Del_Caso reparto_del_caso(e.en_franjas);
        pon_reticula(e.lado);
        guion.cajas.llamadas.clear();
        guion.cajas.respuestas.clear();
        vlm::test::responde<f_Tril>([](f_Tril& f) { f.Aceptar(); }, [] { orden("2611"); });
        const auto completo = triangulos();
        ASSERT_GT(completo.size(), std::size_t(e.lado * e.lado));
        ASSERT_EQ(D.Tri.DibujarCurvado, 1) << "without Esc the build shows the rendered model";
        ASSERT_TRUE(mensaje_visto("Tiempo = "));
        if (e.en_franjas) { ASSERT_GT(vlm::terreno::reparto().franjas_ultima, 1); }
        orden("2711");
        ASSERT_GT(D.Cv.NoCurvas, 0);
        const auto modelo = D.Tr;
        const auto curvas = D.Cv;
        const auto ajustes = D.Tri;
        const auto puntos = D.Pun;
        const auto polilineas = D.Pols;
        const auto cuadricula = D.Cua;
        orden("1202");
        const std::string antes = vlm::Lee_Fichero_Entero(obra);
        const QImage vista = imagen();

        guion.cajas.llamadas.clear();
        guion.cajas.respuestas.push_back(vlm::platform::resp::Yes);
        {
            Esc_En esc(*w, e.momento);
            vlm::test::responde<f_Tril>([](f_Tril& f) { f.Aceptar(); }, [] { orden("2611"); });
            EXPECT_TRUE(esc.pulsada) << "no events at that moment";
        }
        EXPECT_TRUE(mensaje_visto(e.pregunta));
        EXPECT_EQ(Estado_Triangulacion, 0);
        EXPECT_FALSE(mensaje_visto("Tiempo = ")) << "a finished build was reported";
        EXPECT_TRUE(D.Tr == modelo) << D.Tr.NoTri << " triangles, " << modelo.NoTri << " before";
        EXPECT_TRUE(D.Cv == curvas) << D.Cv.NoCurvas << " contours, " << curvas.NoCurvas << " before";
        EXPECT_TRUE(D.Tri == ajustes) << D.Tri.DibujarCurvado << " " << D.Tri.DibujarTrianulos;
        EXPECT_TRUE(D.Pun == puntos && D.Pols == polilineas && D.Cua == cuadricula);
        // The model usable: the triangle at a point.
        const std::int32_t t = MDT_Triangulo_en(100.3, 150.6, 0);
        EXPECT_GE(t, 0);
        if (t >= 0) {
            for (const std::int32_t v : {D.Tr.V1[t], D.Tr.V2[t], D.Tr.V3[t]})
                EXPECT_LT(std::hypot(D.Pt.X[v] - 100.3, D.Pt.Y[v] - 150.6), 1.5) << v;
        }
        EXPECT_EQ(imagen(), vista) << "the view does not show the model it had";
        guion.cajas.respuestas.clear();
        orden("1202");
        EXPECT_TRUE(vlm::Lee_Fichero_Entero(obra) == antes) << "the saved project changed";

        // Without Esc the new model replaces the old one and its contours.
        vlm::test::responde<f_Tril>([](f_Tril& f) { f.Aceptar(); }, [] { orden("2611"); });
        EXPECT_EQ(triangulos(), completo);
        EXPECT_EQ(D.Tri.DibujarCurvado, 1);
        EXPECT_EQ(D.Cv.NoCurvas, 0);
    }
}

// Esc at each moment of "Crear el MDT" on a drawing that has a model with
// its contour lines, answered No or Cancelar: the build goes on as if the
// key had not been pressed. The saved project's bytes, the view's picture
// and what the window shows, with no input after the command, are those of
// a build nobody stopped, over the same model; the fast build's model is
// large enough for the view to redraw it in tiles. A later build stopped
// there with Sí leaves the window showing what it showed before. Once the
// model is accepted nothing is left to stop: Esc in the closing redraw
// asks nothing and the window shows the model as if it had not come.
TEST_F(Esc_Programa, EscEnCadaMomentoDelMDTRespondidoNoSigueComoSinEl) {
    using vlm::platform::resp::Cancel;
    using vlm::platform::resp::No;
    using vlm::platform::resp::Yes;
    auto& D = Dibujo_Actual;
    QWidget* area = w->draw;
    const auto pantalla = [&] {
        const QRect r(area->mapTo(w.get(), QPoint(0, 0)), area->size());
        return w->screen()->grabWindow(w->winId()).toImage().copy(r).convertToFormat(QImage::Format_RGB32);
    };
    const auto distintos = [](const QImage& a, const QImage& b) {
        if (a.size() != b.size()) return std::int64_t{a.width()} * a.height();
        std::int64_t n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
        return n;
    };
    const auto crea_mdt = [] { vlm::test::responde<f_Tril>([](f_Tril& f) { f.Aceptar(); }, [] { orden("2611"); }); };
    // The survey of that side, the view on it whole, so that the view
    // shows the model.
    const auto sondeo_de = [&](int lado) {
        pon_reticula(lado);
        auto& Zm = D.Zm;
        Zm.EE = 1.1 * lado / std::min(area->width(), area->height());
        Zm.Ox = lado / 2.0 - Zm.EE * area->width() / 2.0;
        Zm.oY = lado / 2.0 - Zm.EE * area->height() / 2.0;
        vlm::servicio_vista().Dibuja_Entidades();
        pinta();
    };
    // The model the drawing has before the command: of the survey's first
    // half only, so that it shows apart from the whole one, with its contours.
    const auto modelo_previo = [&] {
        const std::int32_t n = D.Pt.nPtos;
        D.Pt.nPtos = n / 2;
        crea_mdt();
        D.Pt.nPtos = n;
        orden("2711");
    };
    // The uninterrupted build over that model, for each survey and way of
    // running the core.
    struct Completo {
        int lado;
        bool en_franjas;
        std::string bytes;
        QImage vista, ventana;
    };
    std::vector<Completo> completos;
    int sondeo = 0;  // the side of the survey the drawing holds
    std::vector<Etapa> todas(std::begin(etapas), std::end(etapas));
    todas.insert(todas.end(), std::begin(cierres), std::end(cierres));
    for (const Etapa& e : todas)
        for (const int respuesta : e.pregunta ? std::vector<int>{No, Cancel} : std::vector<int>{No}) {
            SCOPED_TRACE(std::string(e.nombre) + (!e.pregunta ? "" : respuesta == No ? ", No" : ", Cancelar"));
            const Reparto_Del_Caso reparto_del_caso(e.en_franjas);
            // The fast build's survey with points enough for them, too, to
            // be drawn in tiles.
            const bool rapido = e.lado * e.lado > 100000;
            const int lado = rapido ? 450 : e.lado;
            auto c = std::find_if(completos.begin(), completos.end(),
                                  [&](const Completo& c) { return c.lado == lado && c.en_franjas == e.en_franjas; });
            if (c == completos.end()) {
                sondeo_de(lado);
                sondeo = lado;
                guion.cajas.respuestas.clear();
                modelo_previo();
                crea_mdt();
                ASSERT_EQ(D.Cv.NoCurvas, 0);
                if (rapido) { ASSERT_GE(D.Pt.nPtos, vlm::render::Teselas_Planta.Umbral) << "not the tiled redraw"; }
                if (e.en_franjas) { ASSERT_GT(vlm::terreno::reparto().franjas_ultima, 1); }
                const QImage ventana = pantalla();
                area->repaint();
                pinta();
                ASSERT_EQ(distintos(pantalla(), ventana), 0) << "the window shows the picture before the build";
                orden("1202");
                c = completos.insert(completos.end(),
                                     {lado, e.en_franjas, vlm::Lee_Fichero_Entero(obra), imagen(), ventana});
            }
            if (sondeo != lado) {
                sondeo_de(lado);
                sondeo = lado;
            }
            modelo_previo();
            ASSERT_GT(D.Cv.NoCurvas, 0);
            ASSERT_GT(distintos(imagen(), c->vista), 0) << "the model before looks as the new one";

            guion.cajas.llamadas.clear();
            if (e.pregunta) guion.cajas.respuestas.push_back(respuesta);
            {
                const Tajadas_Del_Caso tajadas(e.en_tajadas);
                Esc_En esc(*w, e.momento);
                crea_mdt();
                EXPECT_TRUE(esc.pulsada) << "no events at that moment";
            }
            if (e.pregunta) {
                EXPECT_TRUE(mensaje_visto(e.pregunta));
            } else {
                EXPECT_FALSE(mensaje_visto("abortar") || mensaje_visto("Proceso de triángulación"))
                    << "a question after the model was accepted";
            }
            EXPECT_TRUE(mensaje_visto("Tiempo = ")) << "the build was not finished";
            EXPECT_EQ(Estado_Triangulacion, 0);
            EXPECT_EQ(D.Cv.NoCurvas, 0);
            EXPECT_EQ(distintos(imagen(), c->vista), 0) << "the view's picture";
            EXPECT_EQ(distintos(pantalla(), c->ventana), 0) << "what the window shows";
            guion.cajas.respuestas.clear();
            orden("1202");
            EXPECT_TRUE(vlm::Lee_Fichero_Entero(obra) == c->bytes) << "the saved project is not the build's";
            if (!e.pregunta) continue;  // nothing to stop there

            const QImage antes = pantalla();
            guion.cajas.llamadas.clear();
            guion.cajas.respuestas.push_back(Yes);
            {
                Esc_En esc(*w, e.momento);
                crea_mdt();
                EXPECT_TRUE(esc.pulsada) << "no events at that moment";
            }
            EXPECT_FALSE(mensaje_visto("Tiempo = ")) << "a finished build was reported";
            guion.cajas.respuestas.clear();
            EXPECT_EQ(distintos(pantalla(), antes), 0) << "what the window shows after a stop";
        }
}

// "Ordenar puntos en Z" on a LiDAR-sized survey sorts on workers: the
// window's events come through while it runs (a timer fires under its busy
// state), and the user's Esc there, answered Yes, stops it with every point,
// line and triangle as they were.
TEST_F(Esc_Programa, OrdenarPuntosAtiendeEventosYEscLosDejaComoEstaban) {
    pon_reticula(600);
    auto& D = Dibujo_Actual;
    auto& P = D.Pt;
    for (std::int32_t k = 1; k <= P.nPtos; ++k) {
        const auto h = static_cast<std::uint32_t>(k * 2246822519u);
        P.Nmb[k] = std::to_string(k), P.Codigo[k] = "C" + std::to_string(k % 7);
        P.z[k] = 600 + (h % 100000) / 1000.0;
    }
    VArray<std::int32_t> l;
    l.ReDim(3);
    l[1] = 1, l[2] = 2, l[3] = 601;
    Pol_crea_Indices(3, l);
    MDT_crear_triangulo(1, 2, 601, true);
    const auto puntos = D.Pt;
    const auto lineas = D.Cn;
    const auto triangulos_antes = triangulos();
    const auto modelo = D.Tr;
    bool en_curso = false;
    {
        // A timer started before the command fires while the sort runs.
        bool durante = false;
        QTimer t;
        t.setInterval(0);
        QObject::connect(&t, &QTimer::timeout, [&] { durante = durante || (en_curso && Estado_Proceso == "Activado"); });
        t.start();
        guion.cajas.llamadas.clear();
        en_curso = true;
        orden("2163");
        en_curso = false;
        t.stop();
        EXPECT_TRUE(durante) << "no events came through while the points were sorted";
        EXPECT_TRUE(mensaje_visto("Puntos ordenados correctamente en Z"));
        for (std::int32_t k = 2; k <= P.nPtos; ++k) ASSERT_LE(P.z[k - 1], P.z[k]) << k;
        D.Pt = puntos, D.Cn = lineas, D.Tr = modelo;
    }
    ASSERT_EQ(D.Pt, puntos);
    guion.cajas.llamadas.clear();
    guion.cajas.respuestas.clear();
    guion.cajas.respuestas.push_back(vlm::platform::resp::Yes);  // "¿Quieres abortar ...?"
    bool pulsada = false;
    auto& f = vlm::servicio_proceso().Atiende_Mensajes;
    const auto previa = f;
    f = [&] {
        if (!pulsada && en_curso && Estado_Proceso == "Activado") {
            pulsada = true;
            // Delivered at this pump: the sort may have no later one.
            QKeyEvent tecla(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(w.get(), &tecla);
        }
        if (previa) previa();
    };
    en_curso = true;
    orden("2163");
    en_curso = false;
    f = previa;
    EXPECT_TRUE(pulsada) << "no events came through while the points were sorted";
    EXPECT_TRUE(mensaje_visto("¿Quieres abortar el proceso en curso"));
    EXPECT_FALSE(mensaje_visto("Puntos ordenados correctamente en Z"));
    EXPECT_EQ(D.Pt, puntos);
    EXPECT_EQ(D.Cn, lineas);
    EXPECT_EQ(triangulos(), triangulos_antes);
    EXPECT_TRUE(Estado_Proceso.empty()) << "the busy state is left on";
}

// Esc while "Crear el MDT" forces a break line of 100 short segments along a
// diagonal of the survey's lattice (which its cells' sides seldom follow), at a step of the forcing the bar shows, answered Yes:
// the build stops there and the drawing keeps the model it had, its line
// and the saved project's bytes. Answered No, the build goes on to the
// model with the line, as without the key.
TEST_F(Esc_Programa, EscAlForzarUnaLineaDeRoturaLoDetieneSano) {
    auto& D = Dibujo_Actual;
    constexpr int lado = 330;
    pon_reticula(lado);
    guion.cajas.respuestas.clear();
    vlm::test::responde<f_Tril>([](f_Tril& f) { f.Aceptar(); }, [] { orden("2611"); });
    const auto modelo = D.Tr;
    ASSERT_GT(modelo.NoTri, 2 * (lado - 1) * (lado - 1) - 10);
    VArray<std::int32_t> l;
    l.ReDim(101);
    for (int k = 0; k <= 100; ++k) l[k + 1] = std::int32_t(1 + (100 + k) * lado + 10 + k);
    Pol_crea_Indices(101, l);
    const auto polilineas = D.Pols;
    orden("1202");
    const std::string antes = vlm::Lee_Fichero_Entero(obra);
    // At the second step of the forcing the pump sees: its count shown
    // anew, past the planning of the work ahead.
    std::string cuenta;
    int pasos = 0;
    const auto forzando = [&] {
        if (vlm::terreno::Etiqueta_Actual(0) != "Insertando lineas de rotura...") return false;
        if (vlm::terreno::Etiqueta_Actual(1) == cuenta) return false;
        cuenta = vlm::terreno::Etiqueta_Actual(1);
        return ++pasos == 2;
    };
    for (const int respuesta : {vlm::platform::resp::Yes, vlm::platform::resp::No}) {
        SCOPED_TRACE(respuesta == vlm::platform::resp::Yes ? "Yes" : "No");
        cuenta.clear();
        pasos = 0;
        guion.cajas.llamadas.clear();
        guion.cajas.respuestas = {respuesta};
        {
            Esc_En esc(*w, forzando);
            vlm::test::responde<f_Tril>([](f_Tril& f) { f.Aceptar(); }, [] { orden("2611"); });
            EXPECT_TRUE(esc.pulsada) << "no step of the forcing shown";
        }
        EXPECT_TRUE(mensaje_visto("Proceso de triángulación en curso"));
        EXPECT_EQ(Estado_Triangulacion, 0);
        EXPECT_TRUE(D.Pols == polilineas);
        if (respuesta == vlm::platform::resp::Yes) {
            EXPECT_FALSE(mensaje_visto("Tiempo = ")) << "a finished build was reported";
            EXPECT_TRUE(D.Tr == modelo) << D.Tr.NoTri << " triangles, " << modelo.NoTri << " before";
            guion.cajas.respuestas.clear();
            orden("1202");
            EXPECT_TRUE(vlm::Lee_Fichero_Entero(obra) == antes) << "the saved project changed";
        } else {
            EXPECT_TRUE(mensaje_visto("Tiempo = "));
            std::set<std::pair<std::int32_t, std::int32_t>> lados;
            const auto& T = D.Tr;
            for (std::int32_t i = 0; i <= T.NoTri; ++i) {
                const std::int32_t t[3] = {T.V1[i], T.V2[i], T.V3[i]};
                for (int k = 0; k < 3; ++k) lados.insert(std::minmax(t[k], t[(k + 1) % 3]));
            }
            int faltan = 0, antes_faltaban = 0;
            for (int k = 1; k <= 100; ++k) faltan += !lados.count(std::minmax(l[k], l[k + 1]));
            lados.clear();
            for (std::int32_t i = 0; i <= modelo.NoTri; ++i) {
                const std::int32_t t[3] = {modelo.V1[i], modelo.V2[i], modelo.V3[i]};
                for (int k = 0; k < 3; ++k) lados.insert(std::minmax(t[k], t[(k + 1) % 3]));
            }
            for (int k = 1; k <= 100; ++k) antes_faltaban += !lados.count(std::minmax(l[k], l[k + 1]));
            EXPECT_EQ(faltan, 0) << "steps of the line that are no side";
            EXPECT_GT(antes_faltaban, 10) << "the line was in the model already";
        }
    }
}

}  // namespace
