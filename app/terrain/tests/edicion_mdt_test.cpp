// Editing the terrain model and its points: triangle deletion, selections
// moved between entities, subdivision, heights from texts, the point filter
// and the deletion of points inside a polyline.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

#include "app/core/model/estado.h"
#include "app/core/servicios/servicios.h"
#include "app/terrain/edicion_mdt.h"
#include "app/terrain/tests/dibujo_prueba.h"
#include "libs/Vlm4_Sis/servicio_guionado.h"
#include "vlm_test/support.h"

namespace vlm::terreno {
namespace {

using namespace prueba;
using Triple = std::array<std::int32_t, 3>;

class Edicion : public ::testing::Test {
protected:
    vlm::test::FreshProfile perfil;
    vlm::Servicio_Guionado guion;
    std::unique_ptr<vlm::Servicio_Guionado::Instala> inst;
    void SetUp() override {
        dibujo_vacio();
        inst = std::make_unique<vlm::Servicio_Guionado::Instala>(guion);
    }
    void TearDown() override {
        inst.reset();
        Reinicia_MDT();
        vlm::Servicios_Reinicia();
    }
    static std::vector<Triple> triangulos() {
        const auto& T = Dibujo_Actual.Tr;
        std::vector<Triple> r;
        for (std::int32_t i = 0; i <= T.NoTri; ++i) r.push_back({T.V1[i], T.V2[i], T.V3[i]});
        return r;
    }
    static std::vector<std::int32_t> sel_puntos() {
        const auto& S = Dibujo_Actual.Sel_Pun;
        return std::vector<std::int32_t>(S.L.begin() + 1, S.L.begin() + 1 + S.n);
    }
    static void selecciona(t_Lista_Sel& s, std::vector<std::int32_t> v) {
        s.n = std::int32_t(v.size());
        s.L.ReDim(s.n);
        for (std::size_t i = 0; i < v.size(); ++i) s.L[i + 1] = v[i];
    }
};

TEST_F(Edicion, BorradoDeTriangulosPorPuntoVerticeYLinea) {
    for (int j = 0; j <= 1; ++j)
        for (int i = 0; i <= 2; ++i) pon_punto(10.0 * i, 10.0 * j);
    // 1 2 3 / 4 5 6
    const std::vector<Triple> t = {{1, 2, 5}, {1, 5, 4}, {2, 3, 6}, {2, 6, 5}};
    pon_triangulos(t);
    MDT_elimina_con_pto(4);  // triangle 1 goes; indices above 4 drop by one
    EXPECT_EQ(triangulos(), (std::vector<Triple>{{1, 2, 4}, {2, 3, 5}, {2, 5, 4}}));
    pon_triangulos(t);
    Tri_elimina_por_vertice(3);
    EXPECT_EQ(triangulos(), (std::vector<Triple>{{1, 2, 5}, {1, 5, 4}, {2, 6, 5}}));
    // A point that every triangle uses: no model is left.
    pon_triangulos({{1, 2, 5}, {1, 5, 4}, {2, 6, 5}});
    Tri_elimina_por_vertice(5);
    EXPECT_EQ(Dibujo_Actual.Tr.NoTri, 0);
    EXPECT_EQ(triangulos(), (std::vector<Triple>{{0, 0, 0}}));
    // A line inside one triangle meets no side; one across the middle meets two.
    pon_triangulos(t);
    Tri_elimina_por_alineación(6, 2, 7, 2.5);
    EXPECT_EQ(triangulos().size(), 4u);
    Tri_elimina_por_alineación(15, -1, 15, 11);
    EXPECT_EQ(triangulos(), (std::vector<Triple>{{1, 2, 5}, {1, 5, 4}}));
}

TEST_F(Edicion, SeleccionDeTriangulosPorLineaYVerticesDePolilineas) {
    for (int j = 0; j <= 1; ++j)
        for (int i = 0; i <= 2; ++i) pon_punto(10.0 * i, 10.0 * j);
    pon_triangulos({{1, 2, 5}, {1, 5, 4}, {2, 3, 6}, {2, 6, 5}});
    auto& D = Dibujo_Actual;
    selecciona(D.Sel_Tri, {3});
    Tri_Cambia_por_Alineación(100, 100, 110, 100);  // crosses nothing: kept
    ASSERT_EQ(D.Sel_Tri.n, 1);
    // A line whose start shares only its X with vertices 1 and 4 still
    // selects triangle 1, whose sides 1-5 and 1-4 it meets (only an end that
    // coincides with a side's end leaves that side out).
    Tri_Cambia_por_Alineación(0, 5, 12, 5);
    ASSERT_EQ(D.Sel_Tri.n, 3);
    EXPECT_EQ(std::vector<std::int32_t>(D.Sel_Tri.L.begin() + 1, D.Sel_Tri.L.begin() + 4),
              (std::vector<std::int32_t>{0, 1, 3}));
    // Vertices of the selected polylines join the point selection sorted, once.
    const std::int32_t p = pon_polilinea({6, 3, 2, 6});
    selecciona(D.Sel_Pun, {5, 3, 5});
    selecciona(D.Sel_Pol, {p});
    Sel_añade_Vertices_Pol();
    EXPECT_EQ(sel_puntos(), (std::vector<std::int32_t>{2, 3, 5, 6}));
    // A polyline selection longer than the polylines is dropped; points stay.
    selecciona(D.Sel_Pol, {p, p});
    Sel_añade_Vertices_Pol();
    EXPECT_EQ(D.Sel_Pol.n, 0);
    EXPECT_EQ(sel_puntos(), (std::vector<std::int32_t>{2, 3, 5, 6}));
}

TEST_F(Edicion, SubdividirUnCuadradoDeDiezConMaximoDoce) {
    pon_punto(0, 0, 1), pon_punto(10, 0, 2), pon_punto(10, 10, 3), pon_punto(0, 10, 4);
    pon_triangulos({{1, 2, 3}, {1, 3, 4}});
    guion.imputs.push_back({"12", vlm::Cierre::Aceptar});
    MDT_Subdidvidir();
    ASSERT_EQ(guion.imputs_pedidos.size(), 1u);
    EXPECT_EQ(guion.imputs_pedidos[0].second, "Insertar MDT - Distancia máxima de los lados :");
    EXPECT_EQ(guion.imputs_pedidos[0].first, "7.000");  // longest rounded side 14 / 2
    const auto& P = Dibujo_Actual.Pt;
    ASSERT_EQ(P.nPtos, 5);
    EXPECT_DOUBLE_EQ(P.X[5], 5);
    EXPECT_DOUBLE_EQ(P.Y[5], 5);
    EXPECT_DOUBLE_EQ(P.z[5], 2);  // the mean of the cut side's ends (1 and 3)
    EXPECT_EQ(Dibujo_Actual.Cp.Capas[P.CapaP[5]].Nombre, "MDT_Inserta");
    EXPECT_EQ(Dibujo_Actual.Tr.NoTri, 3);
    for (const auto& t : triangulos()) EXPECT_TRUE(t[0] == 5 || t[1] == 5 || t[2] == 5);
    // A degenerate triangle (three points in a line) never gives height 0.
    dibujo_vacio();
    guion.imputs.clear();
    pon_punto(0, 0, 10), pon_punto(20, 0, 12), pon_punto(10, 0, 50), pon_punto(10, 10, 11);
    pon_triangulos({{1, 2, 3}, {1, 4, 2}});
    guion.imputs.push_back({"15", vlm::Cierre::Aceptar});
    MDT_Subdidvidir();
    for (std::int32_t i = 5; i <= Dibujo_Actual.Pt.nPtos; ++i) EXPECT_GT(Dibujo_Actual.Pt.z[i], 5) << i;
}

TEST_F(Edicion, CotaDeUnTexto) {
    const struct {
        const char* texto;
        bool numero;
        double cota;
        const char* queda;
    } casos[] = {
        {"123.45", true, 123.45, "123.45"}, {"123,45", true, 123.45, "123,45"}, {"l 85.30", true, 85.3, "l 85.30"},
        {"Valla 12.5", false, 0, "Valla 12.5"}, {"\\o\\l97.5", true, 97.5, "97.5"}, {"100", false, 0, "100"},
        {"cota", false, 0, "cota"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        std::string t = c.texto;
        double z = -1;
        EXPECT_EQ(Cota_de_Texto(t, z), c.numero);
        if (c.numero) { EXPECT_DOUBLE_EQ(z, c.cota); }
        EXPECT_EQ(t, c.queda);
    }
}

TEST_F(Edicion, LasCotasSeTomanDeLosTextosDesplazados) {
    auto& D = Dibujo_Actual;
    const std::int32_t a = pon_punto(0, 0, 7), b = pon_punto(50, 0, 7), c = pon_punto(90, 0, 7);
    const std::int32_t otro = pon_punto(0.01, 0, 7);  // also near the first text: the first point took it
    const auto texto = [&](const char* t, double x, double y) {
        T_Texto r;
        r.Text = t;
        r.CAP = 1;
        r.X1 = x, r.Y1 = y;
        if (D.TeX.TeX.empty()) D.TeX.TeX.ReDim(0);
        D.TeX.TeX.push_back(r);
        D.TeX.NoTex = D.TeX.TeX.UBound();
    };
    texto("101.25", 1, 0.5);
    texto("Valla 12.5", 51, 0.5);  // at the offset but no number: the height stays
    texto("99,5", 91.02, 0.5);
    const std::int32_t n = Cotas_de_Textos(1, 0.5, 0.05);
    EXPECT_EQ(n, 2);
    EXPECT_DOUBLE_EQ(D.Pt.z[a], 101.25);
    EXPECT_DOUBLE_EQ(D.Pt.z[b], 7);
    EXPECT_DOUBLE_EQ(D.Pt.z[c], 99.5);
    EXPECT_DOUBLE_EQ(D.Pt.z[otro], 7);
    const std::int32_t L = D.Cp.nocap;
    EXPECT_EQ(D.Cp.Capas[L].Nombre, "Textos_a_Cotas");
    EXPECT_EQ(D.Cp.Capas[L].activa, VFalse);
    EXPECT_EQ(D.TeX.TeX[1].CAP, L);
    EXPECT_EQ(D.TeX.TeX[2].CAP, 1);
}

TEST_F(Edicion, ElFiltroActuaSoloSobreSusCandidatos) {
    auto& D = Dibujo_Actual;
    pon_punto(0, 0), pon_punto(0.4, 0);   // 2 is a candidate
    pon_punto(10, 0), pon_punto(10.3, 0);  // 4 is a polyline vertex: kept
    pon_punto(30, 0);                      // selected before: not touched
    pon_punto(20, 0, 1, 2), pon_punto(20.1, 0, 1, 2);  // on a layer that is off
    pon_polilinea({4, 5});
    selecciona(D.Sel_Pun, {5});
    guion.imputs.push_back({"0.5", vlm::Cierre::Aceptar});
    guion.cajas.respuestas.push_back(vlm::platform::resp::Yes);
    Filtra_Puntos(0, true);
    ASSERT_EQ(guion.cajas.llamadas.size(), 1u);
    EXPECT_EQ(guion.cajas.llamadas[0].prompt, "Se pasarán a una capa nueva y descativada 1 puntos");
    const std::int32_t L = D.Cp.nocap;
    EXPECT_EQ(D.Cp.Capas[L].Nombre, "Puntos filtrados 0.500m");
    EXPECT_EQ(D.Pt.CapaP[2], L);
    for (const std::int32_t p : {1, 3, 4, 5}) EXPECT_EQ(D.Pt.CapaP[p], 1) << p;
    EXPECT_EQ(D.Pt.CapaP[7], 2);
    EXPECT_EQ(sel_puntos(), std::vector<std::int32_t>{5});
    // Deleting: only the candidate goes.
    dibujo_vacio();
    pon_punto(0, 0), pon_punto(0.4, 0), pon_punto(30, 0);
    selecciona(D.Sel_Pun, {3});
    Filtra_Puntos(0.5, false);
    EXPECT_EQ(D.Pt.nPtos, 2);
    EXPECT_DOUBLE_EQ(D.Pt.X[2], 30);
    // Cancel at the distance: nothing.
    guion.imputs.push_back({"", vlm::Cierre::Cancelar});
    Filtra_Puntos(0, false);
    EXPECT_EQ(D.Pt.nPtos, 2);
}

TEST_F(Edicion, PuntosDentroYFueraDeUnaPolilinea) {
    auto& D = Dibujo_Actual;
    const std::int32_t a = pon_punto(0, 0), b = pon_punto(10, 0), c = pon_punto(10, 10), d = pon_punto(0, 10);
    pon_punto(5, 5), pon_punto(6, 6, 1, 2), pon_punto(20, 20);
    pon_polilinea({a, b, c, d});  // open: taken as closed
    Puntos_Elimina_Interior_Pol(1, true);
    ASSERT_EQ(D.Pt.nPtos, 6);  // 5 went; 6 is on a layer that is off
    EXPECT_DOUBLE_EQ(D.Pt.X[5], 6);
    Puntos_Elimina_Interior_Pol(1, false);
    EXPECT_EQ(D.Pt.nPtos, 5);  // 20,20 went; the vertices stay
    EXPECT_EQ(D.Cn.Cn[1].nVer, 4);
}

// Surveys small (one range) and large enough for the window's pass on the
// workers, with points on a layer that is off (or every layer on) and on
// none, and earlier selections empty, ascending, and out of order with
// repeats and entries beyond the points: the points handed back to mark are
// those the marking loop takes, in order, and the lists come out the same.
TEST_F(Edicion, LaVentanaSinDibujarTomaLoQueTomaElBucle) {
    auto& D = Dibujo_Actual;
    D.Pun.DibujaPtos = 1;
    auto& C = D.Cp;
    C.nocap = 3;
    C.Capas.ReDim(3);
    for (const int lado : {60, 400})
        for (const bool una_apagada : {true, false}) {
            for (int c = 1; c <= 3; ++c) C.Capas[c].activa = c == 3 && una_apagada ? VFalse : VTrue;
            const int n = lado * lado;
            auto& P = D.Pt;
            P.nPtos = n;
            P.Nmb.ReDim(n), P.X.ReDim(n), P.Y.ReDim(n), P.z.ReDim(n), P.Codigo.ReDim(n), P.Inform.ReDim(n),
                P.CapaP.ReDim(n);
            for (int k = 1; k <= n; ++k) {
                P.X[k] = (k - 1) % lado * (400.0 / lado), P.Y[k] = (k - 1) / lado * (400.0 / lado);
                P.CapaP[k] = static_cast<std::int16_t>(k % 997 == 0 ? 0 : 1 + k % 3);
            }
            auto tomado = [&](int k) { return P.CapaP[k] >= 1 && C.Capas[P.CapaP[k]].activa != VFalse; };
            std::vector<std::int32_t> esperados;
            for (int k = 1; k <= n; ++k)
                if (P.X[k] >= 100 && P.X[k] <= 300.5 && P.Y[k] >= 50 && P.Y[k] <= 350 && tomado(k))
                    esperados.push_back(k);
            const std::vector<std::vector<std::int32_t>> previas = {
                {}, {5, n / 2, n - 1}, {n - 1, 5, 5, 0, n + 7, -3, n / 2, 2, n}};
            for (const auto& antes : previas)
                for (bool dentro : {true, false}) {
                    SCOPED_TRACE(testing::Message() << lado << " " << una_apagada << " " << antes.size() << " " << dentro);
                    selecciona(D.Sel_Pun, antes);
                    Selecciona_Puntos_Ventana(300.5, 350, 100, 50, dentro);
                    const auto bucle = sel_puntos();
                    selecciona(D.Sel_Pun, antes);
                    std::vector<std::int32_t> a_marcar = {-1};  // kept ahead of the points taken
                    Selecciona_Puntos_Ventana(300.5, 350, 100, 50, dentro, &a_marcar);
                    EXPECT_EQ(sel_puntos(), bucle);
                    EXPECT_EQ(D.Sel_Pun.L.UBound(), D.Sel_Pun.n);
                    ASSERT_FALSE(a_marcar.empty());
                    EXPECT_EQ(a_marcar.front(), -1);
                    a_marcar.erase(a_marcar.begin());
                    if (dentro) { EXPECT_EQ(a_marcar, esperados); }
                    else EXPECT_EQ(a_marcar.size() + esperados.size(),
                                   static_cast<std::size_t>(std::count_if(&P.CapaP[1], &P.CapaP[1] + n,
                                                                          [&](std::int16_t c) {
                                                                              return c >= 1 && C.Capas[c].activa != VFalse;
                                                                          })));
                }
        }
}

TEST_F(Edicion, SeleccionPorVentanaYPorPoligono) {
    auto& D = Dibujo_Actual;
    D.Pun.DibujaPtos = 1;
    pon_punto(0, 0), pon_punto(10, 10), pon_punto(5, 5), pon_punto(20, 20), pon_punto(6, 6, 1, 2);
    selecciona(D.Sel_Pun, {4});
    Selecciona_Puntos_Ventana(10, 10, 0, 0, true);  // corners in any order, borders included
    EXPECT_EQ(sel_puntos(), (std::vector<std::int32_t>{1, 2, 3, 4}));
    selecciona(D.Sel_Pun, {});
    Selecciona_Puntos_Ventana(0, 0, 10, 10, false);
    EXPECT_EQ(sel_puntos(), std::vector<std::int32_t>{4});
    const double X[4] = {5, 12, 5, -2}, Y[4] = {-2, 5, 12, 5};
    selecciona(D.Sel_Pun, {});
    Selecciona_Puntos_VentanaG(X, Y, true, false);
    EXPECT_EQ(sel_puntos(), std::vector<std::int32_t>{3});
    selecciona(D.Sel_Pun, {});
    Selecciona_Puntos_VentanaG(X, Y, true, true);  // profile mode: layers off too
    EXPECT_EQ(sel_puntos(), (std::vector<std::int32_t>{3, 5}));
}

}  // namespace
}  // namespace vlm::terreno
