// The polyline construction tool without a window: typed and prompted
// vertices (a vertex at 0,0 included), relative entries only from a base
// point, the answers it refuses, close, delete and undo taking only the
// points this construction made, the two-point input's point choice, and
// the preview guard under re-entrance.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/commands/construccion/dos_puntos.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/inicio_orden.h"
#include "app/commands/motor/pasos_raton.h"
#include "app/commands/construccion/polilinea_construccion.h"
#include "app/commands/construccion/previas.h"
#include "app/commands/construccion/puntos_construccion.h"
#include "app/core/util/topografia.h"
#include "app/commands/motor/tests/motor_comun.h"

using namespace vlm;
using namespace vlm::ordenes;

namespace {

constexpr double k = 2 * 3.141592654 / 400;

struct Polilinea_Construye : ::testing::Test {
    test::Motor_Mundo mundo;
    int redibujos = 0;
    void SetUp() override {
        auto& d = Dibujo_Actual;
        d.Cp.nocap = 2;
        d.Cp.Capas.ReDim(2);
        d.Cp.Capas[1].activa = VTrue;
        d.Cp.Capas[2].activa = VTrue;
        d.Capa_Actual = 1;
        fachada().Dibuja_Entidades = [this] { ++redibujos; };
        Polilinea_Crear_Inicia();
    }
    static std::vector<std::int32_t> vertices(std::int32_t pol = 1) {
        const auto& c = Dibujo_Actual.Cn;
        std::vector<std::int32_t> v;
        if (pol > c.NoPoli) return v;
        for (int i = 1; i <= c.Cn[pol].nVer; ++i) v.push_back(c.Cn[pol].Ver[i]);
        return v;
    }
    static void xy(std::int32_t n, double x, double y) {
        EXPECT_DOUBLE_EQ(Dibujo_Actual.Pt.X[n], x) << n;
        EXPECT_DOUBLE_EQ(Dibujo_Actual.Pt.Y[n], y) << n;
    }
    // A click of the two-point input as the step machine hands it on.
    static void clic(double x, double y, std::int32_t snap = 0) {
        Estado_Orden.Pto_Cerno.Num = snap;
        if (snap > 0) x = Dibujo_Actual.Pt.X[snap], y = Dibujo_Actual.Pt.Y[snap];
        Clic c;
        c.X0 = x, c.Y0 = y;
        if (Dos_puntos_inicia(x, y) == -1) {
            Ejecuta_Paso(Ruta::Dos_Puntos, "", c);
            Cadena_Fin();
        }
    }
    std::vector<std::string> mensajes() const {
        std::vector<std::string> m;
        for (const auto& l : mundo.dlg.cajas.llamadas)
            if (!l.input) m.push_back(l.prompt);
        return m;
    }
};

TEST_F(Polilinea_Construye, TypedVerticesFromTheToolbar) {
    auto& d = Dibujo_Actual;
    const int antes = redibujos;
    // A vertex at the local origin can be typed.
    BPol_CreaPunto("@ Absolutas", 0, 0);
    ASSERT_EQ(d.Pt.nPtos, 1);
    xy(1, 0, 0);
    EXPECT_EQ(construccion().Pol_Actual, 1);
    EXPECT_EQ(vertices(), (std::vector<std::int32_t>{1}));
    // A relative entry that does not move adds nothing.
    BPol_CreaPunto("@ Relativas", 0, 0);
    BPol_CreaPunto("< Absolutas", 0, 50);
    EXPECT_EQ(d.Pt.nPtos, 1);
    BPol_CreaPunto("@ Relativas", 3, 4);
    xy(2, 3, 4);
    // With two vertices "< Relativas" turns from the last segment's azimuth.
    double az = 0, D = 0;
    Distancia_Acimut_2P(0, 0, 3, 4, az, D);
    BPol_CreaPunto("< Relativas", 10, 100);
    xy(3, 3 + 10 * std::sin(k * (az + 100)), 4 + 10 * std::cos(k * (az + 100)));
    BPol_CreaPunto("< Absolutas", 2, 0);
    xy(4, d.Pt.X[3], d.Pt.Y[3] + 2);
    EXPECT_EQ(vertices(), (std::vector<std::int32_t>{1, 2, 3, 4}));
    // Typed points carry no construction mark in their saved text, and the
    // next click draws its segment from the last one.
    EXPECT_EQ(d.Pt.Inform[4], "");
    EXPECT_EQ(interaccion().Dos_Puntos.P1, 4);
    EXPECT_EQ(interaccion().Dos_Puntos.ON, VTrue);
    EXPECT_EQ(redibujos - antes, 4);  // one full redraw a typed vertex
    // With the code button pressed the typed points take "/".
    BPol_Tool("AnulaPuntos");
    BPol_CreaPunto("@ Absolutas", 7, 7);
    EXPECT_EQ(d.Pt.Codigo[5], "/");
}

TEST_F(Polilinea_Construye, RelativeEntriesNeedABasePoint) {
    auto& d = Dibujo_Actual;
    EXPECT_FALSE(Polcrea_Linea("@5,5"));
    EXPECT_FALSE(Polcrea_Linea("10<100"));
    EXPECT_EQ(d.Pt.nPtos, 0);
    EXPECT_EQ(d.Cn.NoPoli, 0);
    ASSERT_EQ(mensajes().size(), 2u);
    EXPECT_EQ(mensajes()[0], "La primera orden no puede ser realtiva");
    // The relative prompt refuses too, and makes no record.
    BPol_Tool("RelXY");
    EXPECT_EQ(d.Cn.NoPoli, 0);
    EXPECT_EQ(mensajes().size(), 3u);
    // After a first click the click's point is the base and the first
    // vertex; "< Relativas" with fewer than two vertices takes the angle as
    // an azimuth.
    clic(100, 200);
    ASSERT_EQ(d.Pt.nPtos, 1);
    EXPECT_TRUE(Polcrea_Linea("@10<100"));
    xy(2, 100 + 10 * std::sin(k * 100), 200 + 10 * std::cos(k * 100));
    EXPECT_EQ(vertices(), (std::vector<std::int32_t>{1, 2}));
}

TEST_F(Polilinea_Construye, TheToolbarLineReadsItsFourForms) {
    struct Caso {
        const char* texto;
        bool bien;
        const char* tipo;
        double a, b;
    };
    const Caso casos[] = {
        {"10,0", true, "@ Absolutas", 10, 0},      {"0,0", true, "@ Absolutas", 0, 0},
        {" -2.5 , 7 ", true, "@ Absolutas", -2.5, 7}, {"1,5 2,25", true, "@ Absolutas", 1.5, 2.25},
        {"@5,5", true, "@ Relativas", 5, 5},       {"10<100", true, "< Absolutas", 10, 100},
        {"@3<-50", true, "< Relativas", 3, -50},   {"10", false, "", 0, 0},
        {"1,2,3", false, "", 0, 0},                {"a,b", false, "", 0, 0},
        {"", false, "", 0, 0},                     {"5<", false, "", 0, 0},
    };
    for (const Caso& c : casos) {
        std::string tipo;
        double a = -1, b = -1;
        ASSERT_EQ(Polcrea_Linea_Lee(c.texto, tipo, a, b), c.bien) << c.texto;
        if (!c.bien) continue;
        EXPECT_EQ(tipo, c.tipo) << c.texto;
        EXPECT_DOUBLE_EQ(a, c.a) << c.texto;
        EXPECT_DOUBLE_EQ(b, c.b) << c.texto;
    }
}

TEST_F(Polilinea_Construye, ThePromptLoopEndsOnAnEmptyAnswerAndRefusesBadOnes) {
    auto& d = Dibujo_Actual;
    auto& q = mundo.dlg.imputs;
    q.push_back({"0 0"});          // the origin is a vertex, the loop goes on
    q.push_back({"1 2 3 4"});      // four words: refused, asked again
    q.push_back({"abc 2"});        // not a number: refused
    q.push_back({"5.5 6.5 2"});
    q.push_back({""});
    BPol_Tool("AbsXY");
    ASSERT_EQ(d.Pt.nPtos, 2);
    xy(1, 0, 0);
    xy(2, 5.5, 6.5);
    EXPECT_DOUBLE_EQ(d.Pt.z[2], 2);
    EXPECT_EQ(vertices(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(mensajes().size(), 2u);
    ASSERT_EQ(mundo.dlg.imputs_pedidos.size(), 5u);
    EXPECT_EQ(mundo.dlg.imputs_pedidos[0].second, "Coordenadas Absolutas: X Y [Z]");
    EXPECT_EQ(mundo.dlg.imputs_pedidos[4].first, "5.5 6.5 2");  // the last answer offered
    // Relative and azimuth prompts from the last vertex, heights relative.
    q.push_back({"1 1 1"});
    q.push_back({"0 0 5"});  // no move: no vertex, the loop goes on
    q.push_back({""});
    BPol_Tool("RelXY");
    ASSERT_EQ(d.Pt.nPtos, 3);
    xy(3, 6.5, 7.5);
    EXPECT_DOUBLE_EQ(d.Pt.z[3], 3);
    q.push_back({"100 10"});
    q.push_back({""});
    BPol_Tool("AngDist");
    ASSERT_EQ(d.Pt.nPtos, 4);
    EXPECT_NEAR(d.Pt.X[4], 16.5, 1e-9);
    EXPECT_NEAR(d.Pt.Y[4], 7.5, 1e-8);
    // An absolute prompt left at once on a fresh construction leaves no
    // empty polyline behind.
    Orden_Anula(0);
    Polilinea_Crear_Inicia();
    q.push_back({""});
    BPol_Tool("AbsXY");
    EXPECT_EQ(d.Cn.NoPoli, 1);
    EXPECT_EQ(construccion().Pol_Actual, 0);
}

TEST_F(Polilinea_Construye, CloseNeedsThreeVerticesAndLeavesAClosedOneAlone) {
    auto& d = Dibujo_Actual;
    BPol_CreaPunto("@ Absolutas", 0, 0);
    BPol_CreaPunto("@ Absolutas", 10, 0);
    BPol_Tool("CierraPol");
    EXPECT_EQ(mensajes(), (std::vector<std::string>{"Se necesitan tener al menos tres puntos"}));
    EXPECT_EQ(vertices().size(), 2u);
    // The last vertex on the first point's place: nothing, the construction goes on.
    BPol_CreaPunto("@ Absolutas", 10, 10);
    BPol_CreaPunto("@ Absolutas", 0, 0);
    BPol_Tool("CierraPol");
    EXPECT_EQ(vertices().size(), 4u);
    EXPECT_EQ(construccion().Pol_Actual, 1);
    // Sharing only the X of the first vertex: it is closed on its first point.
    BPol_Tool("Deshacer");
    BPol_CreaPunto("@ Absolutas", 0, 10);
    BPol_Tool("CierraPol");
    EXPECT_EQ(vertices(), (std::vector<std::int32_t>{1, 2, 3, 4, 1}));
    EXPECT_EQ(construccion().Pol_Actual, 0);
    EXPECT_EQ(d.Pt.nPtos, 4);
}

TEST_F(Polilinea_Construye, DeleteAndUndoTakeOnlyThePointsMadeHere) {
    auto& d = Dibujo_Actual;
    test::Motor_Mundo::pon_puntos(19);
    d.Pun.DibujaPtos = 1;
    interaccion().Snap_Punto = true;
    // A loaded point carrying the text a construction once wrote stays.
    d.Pt.Inform[8] = "P1";
    clic(0, 0, 8);      // an existing point: no point made
    EXPECT_EQ(d.Pt.nPtos, 19);
    clic(500, 500);     // point 20
    clic(600, 500);     // point 21
    ASSERT_EQ(d.Pt.nPtos, 21);
    EXPECT_EQ(vertices(), (std::vector<std::int32_t>{8, 20, 21}));
    // Undo of a made vertex removes its point; of an existing one, none.
    BPol_Tool("Deshacer");
    EXPECT_EQ(d.Pt.nPtos, 20);
    EXPECT_EQ(vertices(), (std::vector<std::int32_t>{8, 20}));
    EXPECT_EQ(interaccion().Dos_Puntos.P1, 20);
    clic(0, 0, 3);
    EXPECT_EQ(vertices(), (std::vector<std::int32_t>{8, 20, 3}));
    BPol_Tool("Deshacer");
    EXPECT_EQ(d.Pt.nPtos, 20);
    clic(700, 500);  // point 21 again
    BPol_Tool("Eliminar");
    EXPECT_EQ(d.Pt.nPtos, 19);
    EXPECT_EQ(d.Cn.NoPoli, 0);
    EXPECT_EQ(construccion().Pol_Actual, 0);
    xy(8, 1080, 2080);
    // Undo after the first click only removes its point and cancels.
    Polilinea_Crear_Inicia();
    clic(900, 900);
    ASSERT_EQ(d.Pt.nPtos, 20);
    BPol_Tool("Deshacer");
    EXPECT_EQ(d.Pt.nPtos, 19);
    EXPECT_FALSE(interaccion().Crear_Puntos);
    // A key other than the starting ones with no polyline cancels the command.
    Polilinea_Crear_Inicia();
    BPol_Tool("CierraPol");
    EXPECT_FALSE(interaccion().Crear_Puntos);
    EXPECT_TRUE(mensajes().empty());
}

TEST_F(Polilinea_Construye, CancelEndsTheConstructionAndForgetsItsPoints) {
    auto& d = Dibujo_Actual;
    clic(1, 1);
    clic(2, 2);
    ASSERT_EQ(d.Pt.nPtos, 2);
    BPol_Tool("terminar");
    EXPECT_EQ(construccion().Pol_Actual, 0);
    EXPECT_TRUE(construccion().Hechos.empty());
    EXPECT_EQ(vertices(), (std::vector<std::int32_t>{1, 2}));
    // A later construction cannot take the earlier one's points.
    Polilinea_Crear_Inicia();
    construccion().Pol_Actual = 1;
    Puntos_quita_ultimo();
    EXPECT_EQ(d.Pt.nPtos, 2);
}

TEST_F(Polilinea_Construye, TheTwoPointInputChoosesItsPoints) {
    auto& d = Dibujo_Actual;
    test::Motor_Mundo::pon_puntos(9);
    d.Pun.DibujaPtos = 1;
    auto& st = interaccion();
    auto& p = st.Dos_Puntos;
    auto& pc = Estado_Orden.Pto_Cerno;
    // Snapped on point 7: taken, no point made.
    st.Snap_Punto = true;
    pc.Num = 7;
    EXPECT_EQ(Dos_puntos_inicia(d.Pt.X[7], d.Pt.Y[7]), 0);
    EXPECT_EQ(p.P1, 7);
    EXPECT_EQ(d.Pt.nPtos, 9);
    // Second point without a snap: a new point at the click.
    pc.Num = 0;
    EXPECT_EQ(Dos_puntos_inicia(5, 6), -1);
    EXPECT_EQ(p.p2, 10);
    xy(10, 5, 6);
    EXPECT_EQ(p.ON, VFalse);
    // Without point creation a free position is point 0.
    Orden_Anula(0);
    Estado_Orden.Dos_Puntos_En_Curso = true;
    pc.Num = 0;
    Dos_puntos_inicia(1, 1);
    Dos_puntos_inicia(2, 2);
    EXPECT_EQ(p.P1, 0);
    EXPECT_EQ(p.p2, 0);
    EXPECT_EQ(d.Pt.nPtos, 10);
    // The end of a pair with none open changes nothing.
    p.ON = VFalse;
    Dos_puntos_haz(0);
    EXPECT_EQ(p.ON, VFalse);
    // Nearer end and segment order; equal distances keep the last / the order.
    d.Cn.NoPoli = 1;
    d.Cn.Cn.ReDim(1);
    d.Cn.Cn[1].nVer = 3;
    d.Cn.Cn[1].Ver.ReDim(3);
    d.Cn.Cn[1].Ver[1] = 1, d.Cn.Cn[1].Ver[2] = 2, d.Cn.Cn[1].Ver[3] = 3;
    auto& e = extremos();
    e.Pol_Activa = 1;
    Pol_Extremo_Cercano(1011, 2011);
    EXPECT_EQ(e.Pol_Extremo[0], -1);
    Pol_Extremo_Cercano(1020, 2020);  // halfway between 1 and 3
    EXPECT_EQ(e.Pol_Extremo[0], 0);
    e.Seg_Ini = 1, e.Seg_Fin = 2;
    Vertices_Ordena_Cercania(1, 1015, 2015);
    EXPECT_EQ(e.Seg_Ini, 1);
    Vertices_Ordena_Cercania(1, 1019, 2019);
    EXPECT_EQ(e.Seg_Ini, 2);
    EXPECT_EQ(e.Seg_Fin, 1);
}

TEST_F(Polilinea_Construye, APreviewStillRunningIsAskedToStop) {
    auto& st = interaccion();
    st.Orden_Actual = "Previa_Prueba";
    int previas = 0;
    bool abortar_visto = false;
    Registra_Paso(Ruta::Previa_Orden, "Previa_Prueba", [&](Clic&) {
        ++previas;
        if (previas == 1) {
            // A newer move arrives while this preview lets events run.
            Clic otro;
            otro.X = 50;
            Previa_Orden(otro);
            abortar_visto = st.Dibujo_Abortar;
        }
    });
    Clic c;
    c.X = 10;
    Previa_Orden(c);
    EXPECT_EQ(previas, 1);  // the newer move drew no preview of its own
    EXPECT_TRUE(abortar_visto);
    EXPECT_FALSE(st.Previa_Ocupada);
    EXPECT_FALSE(st.Dibujo_Abortar);
    EXPECT_DOUBLE_EQ(st.Previa_Ultimo_X, 10);
    Previa_Orden(c);
    EXPECT_EQ(previas, 2);
}

}  // namespace
