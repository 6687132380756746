/*
 * Tests the functions that work on layers and polylines together: finding or creating layers by
 * name, moving a selection to the current layer, querying and marking polylines, translating them,
 * and listing the segments that meet the selected points. Input and results live largely in
 * globals such as Dibujo_Actual and the Tramos_Sel lists, so a test sets up that state, makes the
 * call and reads the same globals. A runtime error inside a tested function does not reach the
 * test as an exception; it is read as a text in informes, while the function returns a neutral
 * value such as 0.
 */
#include "app/core/entities/polilineas.h"

#include "app/core/entities/capas.h"
#include "app/core/entities/tests/fixture_dibujo.h"

using vlm::test_dibujo::Dibujo;

namespace {

class PolilineasTest : public Dibujo {};

// ---- Layers by name ------------------------------------------------------

TEST_F(PolilineasTest, CapaBuscaOCrea) {
    puntos(0, 3);
    auto& c = Dibujo_Actual.Cp.Capas;
    // Two layers share the name, and the lower index must win. The layer found takes the colour,
    // line type and thickness passed in, even a thickness of 0 over its 3, but keeps its on or off
    // state.
    c[2].Nombre = "Ejes";
    c[3].Nombre = "Ejes";
    c[2].grosor = 3;
    c[2].activa = VFalse;
    std::string n = "Ejes";
    std::int32_t color = 255, tiplin = 2, indice = 0;
    std::int16_t grosor = 0;
    bool actual = true;
    Capa_Busca_o_Crea(n, color, grosor, actual, tiplin, indice);
    EXPECT_EQ(indice, 2);
    EXPECT_EQ(c[2].grosor, 0);
    EXPECT_EQ(c[2].Color, 255);
    EXPECT_EQ(c[2].tiplin, 2);
    EXPECT_EQ(c[2].activa, VFalse);  // stays off
    EXPECT_EQ(Dibujo_Actual.Capa_Actual, 2);
    EXPECT_EQ(Dibujo_Actual.Cp.nocap, 3);
    // Names are compared with case, so "ejes" matches neither "Ejes" and a fourth layer is
    // created, switched on. As actual is false, the current layer remains 2.
    n = "ejes";
    actual = false;
    grosor = 0;
    Capa_Busca_o_Crea(n, color, grosor, actual, tiplin, indice);
    EXPECT_EQ(indice, 4);
    EXPECT_EQ(Dibujo_Actual.Cp.nocap, 4);
    EXPECT_EQ(Dibujo_Actual.Cp.Capas[4].activa, VTrue);
    EXPECT_EQ(Dibujo_Actual.Cp.Capas[4].grosor, 0);
    EXPECT_EQ(Dibujo_Actual.Capa_Actual, 2);
    // Layer 0 is not part of the search: its name matches, yet a new layer 5 is created.
    Dibujo_Actual.Cp.Capas[0].Nombre = "#prop";
    n = "#prop";
    Capa_Busca_o_Crea(n, color, grosor, actual, tiplin, indice);
    EXPECT_EQ(indice, 5);
}

TEST_F(PolilineasTest, CapaCreaNueva) {
    puntos(0, 2);
    Dibujo_Actual.Cp.Capas[1].Nombre = "Perimetro";
    Dibujo_Actual.Cp.Capas[2].Nombre = "Perimetr1";
    std::string n = "Perimetro";
    std::int32_t color = 5, tiplin = 0, indice = 0;
    std::int16_t grosor = 2;
    bool actual = true;
    // A name already in use has its last character replaced by 1, so "Perimetro" becomes
    // "Perimetr1". The result is written back to n, which is how the caller learns the name really
    // used.
    Capa_crea_nueva(n, color, grosor, actual, tiplin, indice);
    EXPECT_EQ(n, "Perimetr1");
    EXPECT_EQ(indice, 3);
    EXPECT_EQ(Dibujo_Actual.Cp.Capas[3].Nombre, "Perimetr1");
    EXPECT_EQ(Dibujo_Actual.Cp.Capas[3].grosor, 2);
    EXPECT_EQ(Dibujo_Actual.Capa_Actual, 3);
    n = "Línea";
    Capa_crea_nueva(n, color, grosor, actual, tiplin, indice);
    n = "Línea";
    // The previous call created "Línea", so this one finds it taken. Only the final letter changes
    // and the accented one before it must survive intact.
    Capa_crea_nueva(n, color, grosor, actual, tiplin, indice);
    EXPECT_EQ(n, "Líne1");
}

// ---- Moving the selection to the current layer -------------------------

TEST_F(PolilineasTest, SelACapaActual) {
    puntos(5, 3);
    textos(2);
    polilinea({3, 4}, 0, 2);
    sel(Dibujo_Actual.Sel_Pun, {1});
    sel(Dibujo_Actual.Sel_Tex, {2});
    sel(Dibujo_Actual.Sel_Pol, {1});
    // Layer 0 is not accepted as a target: the first call has to change the current layer to 1
    // before moving anything.
    Dibujo_Actual.Capa_Actual = 0;
    int recuentos = 0;
    // Replaces the window's recount hook with a counter, to check that each move triggers one
    // recount as well as one redraw.
    vlm::servicio_ventana().Capas_Recuento = [&] { ++recuentos; };
    Sel_a_Capa_Actual();
    EXPECT_EQ(Dibujo_Actual.Capa_Actual, 1);
    Dibujo_Actual.Pt.CapaP[2] = 3;
    Dibujo_Actual.Capa_Actual = 3;
    // The selections are filled again because a move clears the point selection.
    sel(Dibujo_Actual.Sel_Pun, {1});
    sel(Dibujo_Actual.Sel_Tex, {2});
    sel(Dibujo_Actual.Sel_Pol, {1});
    Sel_a_Capa_Actual();
    EXPECT_EQ(Dibujo_Actual.Pt.CapaP[1], 3);
    EXPECT_EQ(Dibujo_Actual.Pt.CapaP[3], 3);  // vertex points follow their polyline
    EXPECT_EQ(Dibujo_Actual.Pt.CapaP[4], 3);
    EXPECT_EQ(Dibujo_Actual.Pt.CapaP[5], 1);
    EXPECT_EQ(Dibujo_Actual.TeX.TeX[2].CAP, 3);
    EXPECT_EQ(Dibujo_Actual.TeX.TeX[1].CAP, 0);
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[1].Capa, 3);
    EXPECT_EQ(Dibujo_Actual.Sel_Pun.n, 0);
    EXPECT_EQ(recuentos, 2);
    EXPECT_EQ(redibujos, 2);
}

// ---- Vertex queries ------------------------------------------------------

TEST_F(PolilineasTest, PolYMin) {
    puntos(3);
    punto_en(1, 0, 12.5);
    punto_en(2, 0, 8.2);
    punto_en(3, 0, 9.0);
    polilinea({1, 2, 3});
    polilinea({1});
    // The lowest of 12.5, 8.2 and 9.0. A polyline with one vertex gives 0 silently, while number
    // 9, which does not exist, gives 0 and the single report expected below.
    EXPECT_EQ(Pol_Y_min(1), 8.2);
    EXPECT_EQ(Pol_Y_min(2), 0);
    EXPECT_EQ(Pol_Y_min(9), 0);
    ASSERT_EQ(informes.size(), 1u);
    EXPECT_EQ(informes[0], "Pol_Y_min : Error nº 9: Subscript out of range");
}

TEST_F(PolilineasTest, BisectrizVertice) {
    struct Caso {
        double x3, y3, angulo, azimut;
    };
    // Angles are in gons, 400 to the circle, with azimuths clockwise from +Y. The angle runs
    // clockwise from the side towards point 3 to the side towards point 1, and the bisector is its
    // middle. For (10,10), point 3 lies at azimuth 100 and point 1 at 200: angle 100, bisector
    // 150. For (-10,10) it runs from 300 round to 200: angle 300, bisector 450 - 400 = 50.
    for (const Caso c : {Caso{0, 20, 200, 100}, Caso{10, 10, 100, 150}, Caso{-10, 10, 300, 50}}) {
        SCOPED_TRACE(testing::Message() << c.x3 << "," << c.y3);
        puntos(3);
        punto_en(1, 0, 0);
        punto_en(2, 0, 10);
        punto_en(3, c.x3, c.y3);
        double a = 0, z = 0;
        Bisectriz_Vertice(1, 2, 3, a, z);
        EXPECT_NEAR(a, c.angulo, 1e-6);
        EXPECT_NEAR(z, c.azimut, 1e-6);
    }
}

// ---- Polyline kinds ------------------------------------------------------

TEST_F(PolilineasTest, TipoDePolMete) {
    puntos(2);
    for (int j = 1; j <= 9; ++j) polilinea({1, 2});
    auto codigo = [](int j) { return Dibujo_Actual.Cn.Cn[j].Ver[0]; };
    // Two codes are placed beforehand: setting type 2 on polyline 5 must take -300 away from
    // polyline 3, but must not touch the unrelated -400 on 7.
    Dibujo_Actual.Cn.Cn[3].Ver[0] = -300;
    Dibujo_Actual.Cn.Cn[7].Ver[0] = -400;
    Tipo_de_Pol_mete(5, 2);
    EXPECT_EQ(codigo(3), 0);
    EXPECT_EQ(codigo(5), -300);
    EXPECT_EQ(codigo(7), -400);
    // Type 0 is not exclusive: polylines 4 and 9 both keep -100.
    Tipo_de_Pol_mete(4, 0);
    Tipo_de_Pol_mete(9, 0);
    EXPECT_EQ(codigo(4), -100);
    EXPECT_EQ(codigo(9), -100);
    Tipo_de_Pol_mete(5, 4);  // the ground line becomes the axis
    EXPECT_EQ(codigo(5), -600);
    // Polyline 5 was the only one with -300 and has just changed kind, so the search for type 2
    // finds none and returns the 0 passed in.
    EXPECT_EQ(Tipo_de_Pol_saca(2, 0), 0);
    Tipo_de_Pol_mete(1, 5);
    Tipo_de_Pol_mete(2, 7);
    EXPECT_EQ(codigo(1), 0);
    EXPECT_EQ(codigo(2), -500);
    // Stored into the drawings store.
    EXPECT_EQ(Dibujos.D[1].Entidades().Cn.Cn[2].Ver[0], -500);
    // A copy of all the records proves that polyline numbers 0 and 10, and the type 6, change
    // nothing at all.
    const auto antes = Dibujo_Actual.Cn;
    Tipo_de_Pol_mete(0, 2);
    Tipo_de_Pol_mete(10, 2);
    Tipo_de_Pol_mete(3, 6);
    EXPECT_EQ(Dibujo_Actual.Cn, antes);
}

TEST_F(PolilineasTest, TipoDePolSaca) {
    puntos(2);
    for (int j = 1; j <= 6; ++j) polilinea({1, 2});
    Dibujo_Actual.Cn.Cn[2].Ver[0] = -300;
    Dibujo_Actual.Cn.Cn[6].Ver[0] = -300;
    EXPECT_EQ(Tipo_de_Pol_saca(2, 0), 2);
    // The second argument is the answer when no polyline has the kind: 12 comes back as it is, and
    // a negative one becomes 0.
    EXPECT_EQ(Tipo_de_Pol_saca(3, 12), 12);
    EXPECT_EQ(Tipo_de_Pol_saca(3, 0), 0);
    EXPECT_EQ(Tipo_de_Pol_saca(3, -4), 0);
    // Without its array, polyline 1 breaks the search before 2 is reached. The result is 0 and not
    // the fallback 12, and the error is reported.
    Dibujo_Actual.Cn.Cn[1].Ver.Erase();
    EXPECT_EQ(Tipo_de_Pol_saca(2, 12), 0);
    ASSERT_EQ(informes.size(), 1u);
    EXPECT_EQ(informes[0], "Tipo_de_Pol_saca  - Error nº 9: Subscript out of range");
}

// ---- Translating a polyline ----------------------------------------------

TEST_F(PolilineasTest, TrasladaCadaPuntoUnaVez) {
    puntos(6);
    // The list is closed, so point 1 appears twice. Moving vertex by vertex would shift it twice,
    // to 4 instead of the expected 1 + 1.5 = 2.5.
    polilinea({1, 2, 3, 4, 1});
    polilinea({4, 5, 6});
    vlm::Servicio_Guionado::Respuesta_Prop r;
    // The keys are the rows of the property dialog: 4, 5 and 6 are the shifts in X, Y and Z. Both
    // a comma and a point are accepted as decimal sign.
    r.textos[4] = "1,5";
    r.textos[5] = "-2";
    r.textos[6] = "0.25";
    guion.propiedades.push_back(r);
    Pol_Traslada_Propiedades(1);
    ASSERT_TRUE(informes.empty()) << informes[0];
    const auto& p = Dibujo_Actual.Pt;
    EXPECT_EQ(p.X[1], 2.5);
    EXPECT_EQ(p.Y[1], 8);
    EXPECT_EQ(p.z[1], 101.25);
    EXPECT_EQ(p.X[4], 5.5);  // shared with polyline 2, which follows
    EXPECT_EQ(p.X[5], 5);
    ASSERT_EQ(guion.prop_pedidas.size(), 1u);
    EXPECT_EQ(guion.prop_pedidas[0].titulo, "Traslación de una Polilínea:");
    const auto& f = guion.filas_vistas.at(0);
    EXPECT_EQ(f[1].Label, "Polilínea Nº1");
    EXPECT_EQ(f[1].Text, "5 vértices");
    ASSERT_EQ(f[2].NItems, 5);
    EXPECT_EQ(f[2].Items[1], "1 Nº=1 Z=101.00");
    EXPECT_EQ(f[2].Items[4], "4 Nº=4 Z=104.00");
    EXPECT_EQ(f[2].ItemDefecto, 1);
    EXPECT_EQ(f[4].Label, "En X");
    vlm::Servicio_Guionado::Respuesta_Prop c;
    c.cierre = vlm::Cierre::Cancelar;
    // The cancelled dialog still carries a typed 100, which must be discarded.
    c.textos[4] = "100";
    guion.propiedades.push_back(c);
    Pol_Traslada_Propiedades(1);
    EXPECT_EQ(p.X[1], 2.5);
}

// ---- Segments at the selected points ------------------------------------

class TramosTest : public Dibujo {
protected:
    void SetUp() override {
        Dibujo::SetUp();
        // The segment lists are globals that outlive a test, so they are cleared before each one;
        // otherwise a call that leaves them untouched would show the results of an earlier test.
        Tramos_Anula();
        puntos(8, 2);
        Dibujo_Actual.Cp.Capas[1].Color = 111;
        Dibujo_Actual.Cp.Capas[2].Color = 222;
    }
    using Par = std::pair<int, int>;
    // Reduces the first n entries, counted from 1, to pairs of selected point and other end, so
    // whole lists can be compared in order.
    static std::vector<Par> pares(const VArray<Tramo_Previa>& t, int n) {
        std::vector<Par> r;
        for (int k = 1; k <= n; ++k) r.emplace_back(t[k].PtoSel, t[k].PtoOtro);
        return r;
    }
    static std::vector<Par> uno() { return pares(Tramos_Sel_Uno, nTramos_Sel_Uno); }
    static std::vector<Par> ambos() { return pares(Tramos_Sel_Ambos, nTramos_Sel_Ambos); }
};

TEST_F(TramosTest, PolilineaAbierta) {
    polilinea({1, 2, 3, 4}, -300);  // A-B-C-D
    sel(Dibujo_Actual.Sel_Pun, {2});
    Sel_Puntos_Polilineas();
    EXPECT_EQ(uno(), (std::vector<Par>{{2, 1}, {2, 3}}));
    EXPECT_TRUE(ambos().empty());
    EXPECT_EQ(Tramos_Sel_Uno[1].ColorCapa, 111);
    EXPECT_EQ(Tramos_Sel_Uno[1].TipoPol, -300);
    EXPECT_EQ(Tramos_Sel_Uno[1].NumPol, 1);
    // Segment 2-3 now has both ends selected and moves to the other list. In the rest the selected
    // end comes first whatever the drawing direction, hence 2-1 and 3-4.
    sel(Dibujo_Actual.Sel_Pun, {2, 3});
    Sel_Puntos_Polilineas();
    EXPECT_EQ(uno(), (std::vector<Par>{{2, 1}, {3, 4}}));
    EXPECT_EQ(ambos(), (std::vector<Par>{{2, 3}}));
}

TEST_F(TramosTest, PolilineaCerradaYCompartida) {
    polilinea({1, 2, 3, 4, 1});
    sel(Dibujo_Actual.Sel_Pun, {1});
    Sel_Puntos_Polilineas();
    // The closing side from 4 back to 1 counts as a segment too, and it is listed before 1-2.
    EXPECT_EQ(uno(), (std::vector<Par>{{1, 4}, {1, 2}}));
    // Two polylines share segment 5-6: one entry, from the first.
    polilinea({7, 5, 6}, 0, 1);
    polilinea({5, 6}, -400, 2);
    Dibujo_Actual.Cn.Cn[2].col = 999;  // own colour: the layer's is listed
    sel(Dibujo_Actual.Sel_Pun, {5});
    Sel_Puntos_Polilineas();
    EXPECT_EQ(uno(), (std::vector<Par>{{5, 7}, {5, 6}}));
    EXPECT_EQ(Tramos_Sel_Uno[2].NumPol, 2);
    EXPECT_EQ(Tramos_Sel_Uno[2].ColorCapa, 111);
}

TEST_F(TramosTest, CapasApagadasYLimites) {
    polilinea({1, 2}, 0, 2);
    polilinea({3});
    Dibujo_Actual.Cp.Capas[2].activa = VFalse;
    sel(Dibujo_Actual.Sel_Pun, {1, 3});
    Sel_Puntos_Polilineas();
    EXPECT_TRUE(uno().empty());
    Dibujo_Actual.Cp.Capas[2].activa = VTrue;
    Sel_Puntos_Polilineas();
    EXPECT_EQ(uno(), (std::vector<Par>{{1, 2}}));
    // Every point selected, or more than 50: the lists keep what they held.
    sel(Dibujo_Actual.Sel_Pun, {1, 2, 3, 4, 5, 6, 7, 8});
    Sel_Puntos_Polilineas();
    EXPECT_EQ(uno(), (std::vector<Par>{{1, 2}}));
    puntos(60, 2);
    // Moves the end of the polyline from point 2 to point 60, so a rebuilt list can be told from a
    // kept one. With 51 points selected the old 1-2 remains; with 50, the largest count accepted,
    // 1-60 appears.
    Dibujo_Actual.Cn.Cn[1].Ver[2] = 60;
    auto& s = Dibujo_Actual.Sel_Pun;
    s.n = 51;
    s.L.ReDim(51);
    for (int k = 1; k <= 51; ++k) s.L[k] = k;
    Sel_Puntos_Polilineas();
    EXPECT_EQ(uno(), (std::vector<Par>{{1, 2}}));
    s.n = 50;
    Sel_Puntos_Polilineas();
    EXPECT_EQ(uno(), (std::vector<Par>{{1, 60}}));
    // An empty selection does clear both lists, unlike one that is too large.
    s.n = 0;
    Sel_Puntos_Polilineas();
    EXPECT_TRUE(uno().empty());
    EXPECT_TRUE(ambos().empty());
}

}  // namespace
