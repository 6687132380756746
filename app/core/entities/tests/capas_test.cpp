// Layer creation and deletion, and the coordinate grid.
#include "app/core/entities/capas.h"
#include "app/core/entities/cuadricula.h"
#include "app/core/entities/textos.h"
#include "app/core/entities/tests/fixture_creacion.h"
#include "common/registro.h"

namespace vlm::test_creacion {
namespace {

using EntidadCapas = Entidad;

TEST_F(EntidadCapas, ListaCreaLaPrimeraCapa) {
    // Cleared first so that the true value checked below must come from LISTA_DE_CAPAS. The second
    // call finds a layer and adds none.
    Capas_Lista_Pendiente = false;
    LISTA_DE_CAPAS();
    auto& cp = Dibujo_Actual.Cp;
    ASSERT_EQ(cp.nocap, 1);
    EXPECT_EQ(cp.Capas[1], (udt_capa{"Puntos", VTrue, 255, 0, 0}));
    EXPECT_EQ(Dibujo_Actual.Capa_Actual, 1);
    EXPECT_TRUE(Capas_Lista_Pendiente);
    LISTA_DE_CAPAS();
    EXPECT_EQ(cp.nocap, 1);
}

TEST_F(EntidadCapas, DialogoCreaCapa) {
    capas(2);
    // The scripted answer must be queued before the dialog opens. It accepts the offered name,
    // picks colour 65280 in row 2 and puts 3 in row 3; these end up in the new layer, which also
    // becomes the current one.
    guion.propiedades.push_back({vlm::Cierre::Aceptar, {}, {{3, 3}}, {{2, 65280}}});
    Capa_Nueva_Propiedades();
    EXPECT_EQ(guion.prop_pedidas.at(0).titulo, "Crear capa:");
    EXPECT_EQ(guion.filas_vistas.at(0)[1].Text, "Capa_2");
    EXPECT_EQ(guion.filas_vistas.at(0)[2].Color, 65280);
    auto& cp = Dibujo_Actual.Cp;
    ASSERT_EQ(cp.nocap, 3);
    EXPECT_EQ(cp.Capas[3], (udt_capa{"Capa_2", VTrue, 65280, 0, 3}));
    EXPECT_EQ(Dibujo_Actual.Capa_Actual, 3);
    // The accepted colour is remembered as text in the settings. The next attempt offers 255 but
    // has an empty name, so 65280 must still be stored afterwards.
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Capas", "crear capa", ""), "65280");
    // An emptied name creates nothing and remembers nothing.
    guion.propiedades.push_back({vlm::Cierre::Aceptar, {{1, ""}}, {}, {{2, 255}}});
    Capa_Nueva_Propiedades();
    EXPECT_EQ(cp.nocap, 3);
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Capas", "crear capa", ""), "65280");
    guion.propiedades.push_back({vlm::Cierre::Cancelar, {}, {}, {}});
    Capa_Nueva_Propiedades();
    EXPECT_EQ(cp.nocap, 3);
}

TEST_F(EntidadCapas, CreaActualizaYDuplica) {
    capas(2);
    auto& cp = Dibujo_Actual.Cp;
    // A leftover value to be overwritten: the layer expected after the update contains no 4.
    cp.Capas[2].grosor = 4;
    // With the seventh argument true, the existing C2 is updated in place and the count stays at
    // 2. The next call passes false for the last three flags and appends another C2 instead.
    Capas_crea("C2", false, 9, 2, true, 0, true, false);
    EXPECT_EQ(cp.nocap, 2);
    EXPECT_EQ(cp.Capas[2], (udt_capa{"C2", VFalse, 9, 2, 0}));
    EXPECT_EQ(Dibujo_Actual.Capa_Actual, 2);
    Capas_crea("C2", true, 1, 0, false, 0, false, false);  // a second layer of that name
    EXPECT_EQ(cp.nocap, 3);
    // The value 70000 is beyond the 32767 limit of a signed 16-bit integer. The call reports error
    // 6 and must not leave a partly made layer behind, so the count stays at 3.
    Capas_crea("X", true, 1, 70000, false, 0, false, false);
    ASSERT_EQ(informes.size(), 1u);
    EXPECT_EQ(informes[0].rfind("Capas_crea  - Error nº 6: ", 0), 0u);
    EXPECT_EQ(cp.nocap, 3);
}

// Layers 1..4; points 1..8 on layers 1,2,3,4,2,2,1,3; polylines on 1,2,3,2,4,3;
// texts on 2, 3 and 2.
void dibujo_de_cuatro() {
    Entidad::capas(4);
    test_modelo::pon_puntos(Dibujo_Actual.Pt, 8);
    // The leading 0 fills the unused slot, so that cap[i] is the layer of point i.
    const std::int16_t cap[] = {0, 1, 2, 3, 4, 2, 2, 1, 3};
    for (int i = 1; i <= 8; ++i) Dibujo_Actual.Pt.CapaP[static_cast<std::size_t>(i)] = cap[i];
    test_modelo::pon_polis(Dibujo_Actual.Cn,
                           {test_modelo::polilinea({1, 7}, 0, 1), test_modelo::polilinea({2, 5}, 0, 2),
                            test_modelo::polilinea({3, 8}, 0, 3), test_modelo::polilinea({5, 6}, 0, 2),
                            test_modelo::polilinea({4, 3}, 0, 4), test_modelo::polilinea({8, 3}, 0, 3)});
    for (std::int16_t c : {2, 3, 2}) {
        // Crea_Texto puts a text on the current layer, so the layer is set before each call. The
        // helper therefore ends with layer 2 current.
        Dibujo_Actual.Capa_Actual = c;
        Crea_Texto("t" + std::to_string(c), 0, 0, 0, 1, "", 0, 0);
    }
}

TEST_F(EntidadCapas, EliminaCapaRenumera) {
    dibujo_de_cuatro();
    auto& d = Dibujo_Actual;
    // An unrelated text selection is not what gets deleted.
    d.Sel_Tex.L.ReDim(1);
    // The selected text is t3 on layer 3, the one that must survive. The two texts of layer 2 go,
    // and the selection ends up empty.
    d.Sel_Tex.L[1] = 2;
    d.Sel_Tex.n = 1;
    Capa_Elimina(2);
    EXPECT_TRUE(informes.empty()) << informes[0];
    ASSERT_EQ(d.Cp.nocap, 3);
    EXPECT_EQ(d.Cp.Capas[2].Nombre, "C3");
    // Polylines 2 and 4 were on layer 2, so former 1, 3, 5 and 6 remain in that order. Layers
    // above 2 move down by one, which turns 1, 3, 4, 3 into 1, 2, 3, 2.
    ASSERT_EQ(d.Cn.NoPoli, 4);
    EXPECT_EQ(Pol(1).Capa, 1);
    EXPECT_EQ(Pol(2).Capa, 2);  // former polyline 3 on layer 3
    EXPECT_EQ(Pol(3).Capa, 3);  // former 5 on layer 4
    EXPECT_EQ(Pol(4).Capa, 2);
    // Points 2, 5, 6 were on layer 2 and used only by its polylines.
    ASSERT_EQ(d.Pt.nPtos, 5);
    EXPECT_EQ(d.Pt.Nmb[2], "P3");
    EXPECT_EQ(Pol(2).Ver[1], 2);  // P3, renumbered
    EXPECT_EQ(d.Pt.CapaP[3], 3);  // P4 was on layer 4
    ASSERT_EQ(d.TeX.NoTex, 1);
    EXPECT_EQ(Tex(1).Text, "t3");
    EXPECT_EQ(Tex(1).CAP, 2);
    EXPECT_EQ(d.Sel_Tex.n, 0);
}

TEST_F(EntidadCapas, EliminaCapaConservaPuntosCompartidos) {
    dibujo_de_cuatro();
    auto& d = Dibujo_Actual;
    // Point 4 (layer 4) is a vertex of polyline 5 (layer 4) and of a triangle;
    // point 8 (layer 3) is a vertex of polyline 3 (layer 3) and of polyline
    // 1 after this change.
    d.Cn.Cn[1].Ver[2] = 8;
    test_modelo::pon_triangulos(d.Tr, {{4, 1, 7}, {4, 7, 2}});
    // The higher layer goes first. Deleting 3 first would renumber layer 4 to 3, and the second
    // call would then find no layer 4.
    Capa_Elimina(4);
    Capa_Elimina(3);
    ASSERT_EQ(d.Cp.nocap, 2);
    // The triangle keeps its corners; polyline 1 keeps its two vertices.
    EXPECT_EQ(d.Tr.NoTri, 1);
    ASSERT_EQ(d.Cn.NoPoli, 3);
    EXPECT_EQ(Pol(1).nVer, 2);
    // Points were renumbered by both deletions, so the point is reached through the polyline's
    // vertex and recognised by its name.
    const std::int32_t v = Pol(1).Ver[2];
    EXPECT_EQ(d.Pt.Nmb[static_cast<std::size_t>(v)], "P8");
    EXPECT_EQ(d.Pt.CapaP[static_cast<std::size_t>(v)], 1);  // layer of the polyline that uses it
    const std::int32_t t = d.Tr.V1[0];
    EXPECT_EQ(d.Pt.Nmb[static_cast<std::size_t>(t)], "P4");
    // The test fixes only the range for a point kept by a triangle: its layer must be one of the
    // two that remain.
    EXPECT_GE(d.Pt.CapaP[static_cast<std::size_t>(t)], 1);
    EXPECT_LE(d.Pt.CapaP[static_cast<std::size_t>(t)], 2);
    for (int i = 1; i <= d.Pt.nPtos; ++i) EXPECT_LE(d.Pt.CapaP[static_cast<std::size_t>(i)], 2);
}

// Deleting the only layer while a triangle still uses its points: the kept
// points land on a layer that exists; without kept points no layer is made.
TEST_F(EntidadCapas, EliminaLaUnicaCapaConPuntosUsados) {
    Entidad::capas(1);
    auto& d = Dibujo_Actual;
    test_modelo::pon_puntos(d.Pt, 4);
    for (int i = 1; i <= 4; ++i) d.Pt.CapaP[static_cast<std::size_t>(i)] = 1;
    test_modelo::pon_triangulos(d.Tr, {{1, 2, 3}});
    d.Capa_Actual = 1;
    Capa_Elimina(1);
    EXPECT_TRUE(informes.empty()) << informes[0];
    ASSERT_EQ(d.Cp.nocap, 1);
    EXPECT_EQ(d.Cp.Capas[1].Nombre, "Puntos");
    EXPECT_EQ(d.Capa_Actual, 1);
    ASSERT_EQ(d.Pt.nPtos, 3);  // the unused point went with its layer
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(d.Pt.CapaP[static_cast<std::size_t>(i)], 1) << i;
    // NoTri is the last index, so 0 here means that the single triangle is still present.
    EXPECT_EQ(d.Tr.NoTri, 0);

    Entidad::capas(1);
    test_modelo::pon_puntos(d.Pt, 2);
    for (int i = 1; i <= 2; ++i) d.Pt.CapaP[static_cast<std::size_t>(i)] = 1;
    // An empty triangle set frees both points. They go with the layer, and with nothing kept no
    // replacement "Puntos" layer is made.
    d.Tr = u_Triangulos{};
    Capa_Elimina(1);
    EXPECT_EQ(d.Pt.nPtos, 0);
    EXPECT_EQ(d.Cp.nocap, 0);
}

// Numbers outside 1 to 4 must leave the layers and points unchanged.
TEST_F(EntidadCapas, EliminaCapaSinEfecto) {
    dibujo_de_cuatro();
    const auto antes = Dibujo_Actual.Cp;
    Capa_Elimina(0);
    Capa_Elimina(-1);
    Capa_Elimina(9);
    EXPECT_EQ(Dibujo_Actual.Cp, antes);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 8);
}

TEST_F(EntidadCapas, BorrarAntesDeCrear) {
    dibujo_de_cuatro();
    // The last argument true deletes the existing C2 with its contents before the new one is
    // added. C3 and C4 move down to 2 and 3, C2 returns at the end as layer 4, and two of the six
    // polylines are gone.
    Capas_crea("C2", true, 5, 0, true, 0, false, true);
    auto& d = Dibujo_Actual;
    ASSERT_EQ(d.Cp.nocap, 4);
    EXPECT_EQ(d.Cp.Capas[2].Nombre, "C3");
    EXPECT_EQ(d.Cp.Capas[3].Nombre, "C4");
    EXPECT_EQ(d.Cp.Capas[4].Nombre, "C2");
    EXPECT_EQ(d.Cn.NoPoli, 4);
    EXPECT_EQ(d.Capa_Actual, 4);
}

using EntidadCuadricula = Entidad;

void puntos_cuadricula() {
    Entidad::capas(1);
    test_modelo::pon_puntos(Dibujo_Actual.Pt, 2);
    auto& p = Dibujo_Actual.Pt;
    // These extents do not fall on multiples of 50 in X but do fall on multiples of 20 in Y, so
    // the frame is tested both for rounding outwards and for limits already on a grid line.
    p.X[1] = 1003.2, p.Y[1] = 500, p.X[2] = 1187.9, p.Y[2] = 540;
    auto& z = Dibujo_Actual.Zm;
    z.EE = 0.5;
    z.Def_Vert = 1;
    z.DrawY = 600;
}

TEST_F(EntidadCuadricula, MarcoYCruces) {
    puntos_cuadricula();
    vlm::platform::Superficie_Grabadora s(800, 600);
    auto& c = Dibujo_Actual.Cua;
    c.IntervH = 50;
    c.IntervV = 20;
    c.TipoMarca = 1;
    c.DibujarTextos = 1;
    Cuadricula_crea(s);
    // x0 = 1000, x1 = 1200: five columns; y0 = 480, y1 = 560: five rows.
    std::vector<double> xs;
    // lfEscapement is in tenths of a degree, so 2700 picks out the labels turned by 270 degrees,
    // which carry the X values.
    for (const auto& t : s.trazos)
        if (t.orden == "texto" && t.estilo_texto.fuente.lfEscapement == 2700) xs.push_back(S_Val(t.texto));
    EXPECT_EQ(xs, (std::vector<double>{1000, 1050, 1100, 1150, 1200}));
    // Two strokes for each cross at 5 columns by 5 rows, 50 in total.
    EXPECT_EQ(s.Cuenta("lineas"), 2 * 5 * 5);
    EXPECT_EQ(c.ColorLineas, 16777215);
    // Each GDI object created while drawing must have been released by now.
    EXPECT_EQ(vlm::platform::Objetos_Gdi_Vivos(), 0);
    EXPECT_TRUE(informes.empty());
}

TEST_F(EntidadCuadricula, EspaciadoPorDefectoYAvisos) {
    puntos_cuadricula();
    vlm::platform::Superficie_Grabadora s(800, 600);
    auto& c = Dibujo_Actual.Cua;
    c.TipoMarca = 2;
    Cuadricula_crea(s);
    EXPECT_DOUBLE_EQ(c.IntervH, 20);  // Int(10 / 0.5)
    // With a scale of 11 the default spacing is Int(10 / 11) = 0, which is rejected with a
    // message. Both intervals are zeroed first because the previous call had filled in 20.
    Dibujo_Actual.Zm.EE = 11;
    c.IntervH = c.IntervV = 0;
    c.ControlAutomat = 1;
    Cuadricula_crea(s);
    EXPECT_EQ(mensajes(), std::vector<std::string>{"La cuadricula horizontal debe ser mayor de 0.00"});
    EXPECT_EQ(c.ControlAutomat, 1);  // the request stays pending
    // A drawing with one point draws nothing.
    Dibujo_Actual.Pt.nPtos = 1;
    Dibujo_Actual.Pt.X.ReDimPreserve(1);
    Dibujo_Actual.Pt.Y.ReDimPreserve(1);
    Dibujo_Actual.Pt.z.ReDimPreserve(1);
    // Strokes from the earlier calls are cleared and the scale goes back to 0.5, so the empty
    // result can only be due to the single point.
    s.Borra_Trazos();
    Dibujo_Actual.Zm.EE = 0.5;
    Cuadricula_crea(s);
    EXPECT_TRUE(s.trazos.empty());
}

TEST_F(EntidadCuadricula, EspaciadoDiminutoNoCuelga) {
    puntos_cuadricula();
    vlm::platform::Superficie_Grabadora s(800, 600);
    auto& c = Dibujo_Actual.Cua;
    // At this spacing the 184.7 units between the points would need over 180 million columns. The
    // call must raise the interval to at least 1 and keep within the column and row limits.
    c.IntervH = 1e-6;
    c.IntervV = 1e-6;
    c.TipoMarca = 1;
    c.DibujarCuadricula = 1;
    Cuadricula_crea(s);
    // A grid of n intervals has n + 1 lines, hence the added 1 in each direction; each crossing
    // takes two strokes.
    EXPECT_LE(s.Cuenta("lineas"), 2 * (vlm::Cuadricula_Max_Columnas + 1) * (vlm::Cuadricula_Max_Filas + 1));
    EXPECT_GT(s.Cuenta("lineas"), 0);
    EXPECT_EQ(c.DibujarCuadricula, 0);
    EXPECT_GE(c.IntervH, 1);
    EXPECT_TRUE(informes.empty());
}

TEST_F(EntidadCuadricula, ModoEntidadesLineas) {
    puntos_cuadricula();
    vlm::platform::Superficie_Grabadora s(800, 600);
    auto& c = Dibujo_Actual.Cua;
    c.IntervH = 50;
    c.IntervV = 20;
    c.TipoMarca = 3;
    c.DibujarTextos = 1;
    c.DibujarCuadricula = 1;
    c.ControlAutomat = 1;
    Cuadricula_crea(s);
    auto& d = Dibujo_Actual;
    ASSERT_EQ(d.Cp.nocap, 2);
    EXPECT_EQ(d.Cp.Capas[2].Nombre, "Cuadricula");
    // Five vertical and five horizontal lines become polylines. Each brings two points of its own
    // and one text, giving 2 + 20 points and 10 texts.
    EXPECT_EQ(d.Cn.NoPoli, 5 + 5);
    EXPECT_EQ(d.Pt.nPtos, 2 + 2 * 10);
    EXPECT_EQ(d.TeX.NoTex, 10);
    EXPECT_EQ(Pol(1).Capa, 2);
    // Points 1 and 2 are the original ones, so 3 is the first point made for the grid.
    EXPECT_EQ(d.Pt.Codigo[3], "/");
    EXPECT_DOUBLE_EQ(Tex(1).Angl, 100);
    EXPECT_DOUBLE_EQ(Tex(1).Y1, 480 - 2);
    EXPECT_EQ(c.ControlAutomat, 0);
    EXPECT_EQ(c.DibujarCuadricula, 0);
    // A second request meets the layer: with No nothing is created, yet the
    // screen grid is switched off.
    c.ControlAutomat = 1;
    // The first request cleared both flags, so they are set again to make the second call repeat
    // the creation and reach the question.
    c.DibujarCuadricula = 1;
    guion.cajas.respuestas.push_back(vlm::platform::resp::No);
    Cuadricula_crea(s);
    EXPECT_EQ(mensajes().back(), "Ya hay creada una capa Cuadricula ¿quieres seguir?");
    EXPECT_EQ(d.Cp.nocap, 2);
    EXPECT_EQ(d.Cn.NoPoli, 10);
    EXPECT_EQ(d.TeX.NoTex, 10);
    EXPECT_EQ(c.DibujarCuadricula, 0);
    EXPECT_EQ(c.ControlAutomat, 0);
}

}  // namespace
}  // namespace vlm::test_creacion
