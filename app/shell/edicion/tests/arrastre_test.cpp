// Moving geometry with the mouse and the small drawing tools, through the
// command engine on an offscreen picture: the drag of a point with the
// polylines that use it (no full redraw while it follows the pointer), the
// polyline move and its Esc, a block placed at a click, elevations typed,
// vertex lists retyped, the distance report, coordinate labels, the angular
// dimension and the construction table.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/commands/motor/despacho.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/pasos_raton.h"
#include "app/commands/motor/raton_dibujo.h"
#include "app/commands/motor/teclas_orden.h"
#include "app/commands/motor/tests/motor_comun.h"
#include "app/core/entities/puntos.h"
#include "app/core/entities/rotular.h"
#include "app/core/model/bloques.h"
#include "app/core/model/estado.h"
#include "app/core/model/transformadas.h"
#include "app/core/servicios/vista.h"
#include "app/render/polilineas.h"
#include "app/render/servicios_render.h"
#include "app/render/triangulos.h"
#include "app/render/vista_planta.h"
#include "app/shell/edicion/arrastre_puntos.h"
#include "app/shell/edicion/atributos_puntos.h"
#include "app/shell/edicion/medidas_dibujo.h"
#include "app/shell/edicion/ordenes_arrastre.h"
#include "app/shell/cercania/pol_cercana.h"
#include "common/registro.h"
#include "platform/gdi/gdi_qt.h"

namespace {

using namespace vlm;
using namespace vlm::ordenes;

constexpr std::int32_t kVerde = 0x00FF00;

// Pixel of a world position in the test view (left 1000, bottom 2000, 0.1 m
// a pixel, 600 pixels high).
float px(double x) { return static_cast<float>((x - 1000) / 0.1); }
float py(double y) { return static_cast<float>(600 - (y - 2000) / 0.1); }

struct Herramientas : ::testing::Test {
    test::Motor_Mundo mundo;
    std::unique_ptr<platform::Superficie_Imagen> draw, imagen;
    int redibujos = 0;

    void SetUp() override {
        Entidades_Inicia();
        vlm::Arrastre_Reinicia();
        render::Instala_Primitivas();
        draw = std::make_unique<platform::Superficie_Imagen>(800, 600);
        imagen = std::make_unique<platform::Superficie_Imagen>(800, 600);
        draw->BackColor = 0;
        draw->Cls();
        auto& v = servicio_vista();
        v.draw = draw.get();
        v.imagen = imagen.get();
        v.Dibuja_Entidades = [this] { ++redibujos; };
        // The snap: the nearest point within 1 m (the real one needs the view's marker).
        fachada().Pto_Cercano = [](double x, double y) -> std::int32_t {
            const auto& p = Dibujo_Actual.Pt;
            std::int32_t mejor = -1;
            double dm = 1;
            for (std::int32_t i = 1; i <= p.nPtos; ++i) {
                const double d = std::hypot(p.X[i] - x, p.Y[i] - y);
                if (d < dm && i != Estado_Orden.Punto_Moviendo) dm = d, mejor = i;
            }
            return mejor;
        };
        Instala_Ordenes_Arrastre();
        auto& d = Dibujo_Actual;
        d.Cp.nocap = 2;
        d.Cp.Capas.ReDim(2);
        for (int c = 1; c <= 2; ++c) {
            d.Cp.Capas[c].Nombre = "Capa" + std::to_string(c);
            d.Cp.Capas[c].activa = VTrue;
            d.Cp.Capas[c].Color = kVerde;
            d.Cp.Capas[c].grosor = 1;
        }
        d.Capa_Actual = 1;
        d.Pun.DibujaPtos = 1;
        d.Pols.DibujaPol = 1;
    }
    void TearDown() override {
        auto& v = servicio_vista();
        v.draw = nullptr;
        v.imagen = nullptr;
        vlm::Arrastre_Reinicia();
        render::Rotulos_Puntos = {};
    }

    // Points at the given world positions, layer 1.
    static void puntos(const std::vector<std::pair<double, double>>& xy) {
        test::Motor_Mundo::pon_puntos(static_cast<int>(xy.size()));
        auto& p = Dibujo_Actual.Pt;
        for (std::size_t i = 0; i < xy.size(); ++i) {
            p.X[i + 1] = xy[i].first;
            p.Y[i + 1] = xy[i].second;
        }
    }
    static void polilineas(const std::vector<std::vector<std::int32_t>>& listas, std::int32_t tipo = 0) {
        auto& C = Dibujo_Actual.Cn;
        C.NoPoli = static_cast<std::int32_t>(listas.size());
        C.Cn.ReDim(C.NoPoli);
        for (std::size_t i = 0; i < listas.size(); ++i) {
            auto& c = C.Cn[i + 1];
            c.nVer = static_cast<std::int32_t>(listas[i].size());
            c.Ver.ReDim(c.nVer);
            c.Ver[0] = tipo;
            for (std::size_t k = 0; k < listas[i].size(); ++k) c.Ver[k + 1] = listas[i][k];
            c.Capa = 1;
        }
    }
    void pinta_todo() {
        draw->Cls();
        servicio_vista().Dibuja_Polilinea1(nullptr, 0);
        servicio_vista().Dibuja_Puntos_1(nullptr, 0);
    }
    std::int32_t pixel(double x, double y) {
        return draw->GetPixel(static_cast<std::int32_t>(px(x)), static_cast<std::int32_t>(py(y)));
    }
    // The colour somewhere in the 3 x 3 pixels about a world position.
    bool hay(double x, double y, std::int32_t color) {
        const auto cx = static_cast<std::int32_t>(std::lround(px(x))), cy = static_cast<std::int32_t>(std::lround(py(y)));
        for (int i = -1; i <= 1; ++i)
            for (int j = -1; j <= 1; ++j)
                if (draw->GetPixel(cx + i, cy + j) == color) return true;
        return false;
    }
    static void clic(double x, double y) { Raton_Arriba(1, 0, px(x), py(y)); }
    static void mueve(double x, double y) { Raton_Mueve(0, 0, px(x), py(y)); }
};

// ---- Drag lists ----

TEST_F(Herramientas, TheDragListsTheSegmentsOnBothSidesOfEveryUse) {
    puntos({{1010, 2050}, {1020, 2050}, {1030, 2050}, {1040, 2050}, {1050, 2050}});
    struct Caso {
        const char* que;
        std::vector<std::vector<std::int32_t>> polis;
        std::int32_t punto;
        std::vector<std::pair<std::int32_t, std::int32_t>> segmentos;
    };
    const std::vector<Caso> casos = {
        {"first vertex of an open polyline", {{1, 2, 3}}, 1, {{1, 2}}},
        {"last vertex of an open polyline", {{1, 2, 3}}, 3, {{2, 3}}},
        {"shared first and last vertex of a closed one", {{1, 2, 3, 1}}, 1, {{1, 2}, {3, 1}}},
        {"a point used twice in an open one", {{1, 2, 3, 2, 4}}, 2, {{1, 2}, {2, 3}, {3, 2}, {2, 4}}},
        {"two polylines", {{1, 2}, {2, 5}}, 2, {{1, 2}, {2, 5}}},
    };
    for (const auto& c : casos) {
        polilineas(c.polis);
        Entidades_Mover(c.punto);
        std::vector<std::pair<std::int32_t, std::int32_t>> hechos;
        for (std::size_t k = 0; k < Arrastre.Arrastre_SegA.size(); ++k)
            hechos.emplace_back(Arrastre.Arrastre_SegA[k], Arrastre.Arrastre_SegB[k]);
        EXPECT_EQ(hechos, c.segmentos) << c.que;
        EXPECT_TRUE(Arrastre.Arrastre_Pol.empty()) << c.que;
        EXPECT_EQ(Arrastre.Arrastre_Punto, c.punto);
        // Handed to the polyline painter as it reads them.
        EXPECT_EQ(Arrastre_Segmentos.n, static_cast<std::int32_t>(c.segmentos.size())) << c.que;
    }
}

TEST_F(Herramientas, HiddenThingsAreNotListedAndSpecialPolylinesGoWhole) {
    puntos({{1010, 2050}, {1020, 2050}, {1030, 2050}});
    auto& d = Dibujo_Actual;
    polilineas({{1, 2, 3}, {3, 2}});
    d.Cn.Cn[2].Capa = 2;
    d.Cp.Capas[2].activa = VFalse;
    d.Tr.NoTri = 1;
    d.Tr.V1.ReDim(1), d.Tr.V2.ReDim(1), d.Tr.V3.ReDim(1);
    d.Tr.V1[0] = 1, d.Tr.V2[0] = 2, d.Tr.V3[0] = 3;  // triangle 0 uses point 2
    d.Tr.V1[1] = 1, d.Tr.V2[1] = 3, d.Tr.V3[1] = 1;  // triangle 1 does not
    d.Tri.DibujarTrianulos = 0;
    d.Tri.DibujarCurvado = 0;
    Entidades_Mover(2);
    EXPECT_EQ(Arrastre.Arrastre_SegA.size(), 2u);  // only the polyline on the shown layer
    EXPECT_TRUE(Arrastre.Arrastre_Tri.empty());
    d.Tri.DibujarCurvado = 1;
    Entidades_Mover(2);
    EXPECT_EQ(Arrastre.Arrastre_Tri, std::vector<std::int32_t>{0});
    EXPECT_EQ(render::Triangulos_Vista.Tri_Lista_N, 1);
    d.Pols.DibujaPol = 0;
    Entidades_Mover(2);
    EXPECT_TRUE(Arrastre.Arrastre_SegA.empty());
    // A hatch that uses the point is redrawn whole; one that does not stays.
    d.Pols.DibujaPol = 1;
    polilineas({{1, 2, 3, 1}, {1, 3, 1}}, -50);
    Entidades_Mover(2);
    EXPECT_EQ(Arrastre.Arrastre_Pol, std::vector<std::int32_t>{1});
    EXPECT_TRUE(Arrastre.Arrastre_SegA.empty());
    // A block insertion point is dragged with its block.
    d.Pt.Codigo[2] = "##Vecina";
    Entidades_Mover(2);
    EXPECT_EQ(Arrastre.Arrastre_Bloque, 1);
    Entidades_Mover(0);  // no point: nothing changes
    EXPECT_EQ(Arrastre.Arrastre_Punto, 2);
}

// ---- The drag through the engine ----

TEST_F(Herramientas, APointDraggedTakesItsPolylinesAlongWithoutAFullRedraw) {
    // Polyline 1 runs 1-2-3 along y = 2050; polyline 2 hangs 2-4.
    puntos({{1010, 2050}, {1040, 2050}, {1070, 2050}, {1040, 2020}});
    polilineas({{1, 2, 3}, {2, 4}});
    pinta_todo();
    ASSERT_TRUE(hay(1025, 2050, kVerde));
    Orden_Ejecuta("3024");
    ASSERT_EQ(interaccion().Orden_Actual, "MoverPunto");
    clic(1040.05, 2050.05);  // on point 2
    ASSERT_EQ(interaccion().Orden_Actual, "seleccion_mover_Pto");
    EXPECT_EQ(interaccion().Pto_Mover, 2);
    EXPECT_EQ(Arrastre.Arrastre_SegA.size(), 3u);
    // The start erased the three segments once and kept that picture.
    EXPECT_FALSE(hay(1025, 2050, kVerde));
    EXPECT_FALSE(hay(1040, 2035, kVerde));
    EXPECT_FALSE(hay(1060, 2050, kVerde));
    const int antes = redibujos;
    mueve(1040, 2035);
    mueve(1040, 2030);
    EXPECT_EQ(redibujos, antes) << "a pointer move of the drag redraws the drawing";
    auto& P = Dibujo_Actual.Pt;
    EXPECT_DOUBLE_EQ(P.X[2], 1040);
    EXPECT_NEAR(P.Y[2], 2030, 1e-9);
    // The polylines follow: their segments now end at the new place, and
    // the picture of the first move left nothing behind.
    EXPECT_TRUE(hay(1025, 2040, kVerde));  // 1 -> 2 halfway
    EXPECT_TRUE(hay(1055, 2040, kVerde));  // 2 -> 3 halfway
    EXPECT_TRUE(hay(1040, 2025, kVerde));  // 2 -> 4
    EXPECT_FALSE(hay(1025, 2042.5, kVerde));  // 1 -> the first move's place
    EXPECT_FALSE(hay(1025, 2050, kVerde));
    // The release ends the move (and 3024 starts again, for the next point);
    // the cancel cleared the drag marks.
    clic(1040, 2030);
    EXPECT_EQ(interaccion().Orden_Actual, "MoverPunto");
    EXPECT_EQ(Arrastre.Arrastre_Punto, 0);
    EXPECT_GT(redibujos, antes);
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[1].Ver[2], 2);
    EXPECT_TRUE(mundo.errores.empty()) << mundo.errores.front();
}

TEST_F(Herramientas, APolylineMoveTakesSharedPointsAndEscPutsThemBack) {
    puntos({{1010, 2050}, {1020, 2050}, {1020, 2040}, {1050, 2040}});
    polilineas({{1, 2, 3, 1}, {3, 4}});  // closed triangle; the second shares point 3
    pinta_todo();
    Orden_Ejecuta("3023");
    ASSERT_EQ(interaccion().Orden_Actual, "Mover_poli");
    interaccion().Pol_Señalada = 1;
    Clic c;
    Ejecuta_Paso(Ruta::Un_Clic, "Mover_poli", c);
    ASSERT_EQ(interaccion().Orden_Actual, "Muevela_Poli");
    EXPECT_EQ(Arrastre.Pol_Movida_X.size(), 4u);
    clic(1010, 2050);  // the first point
    EXPECT_TRUE(Arrastre.Pol_Movida_Fondo);
    EXPECT_EQ(Arrastre.Arrastre_Pol, std::vector<std::int32_t>{1});
    EXPECT_EQ(Arrastre.Arrastre_SegA.size(), 1u);  // polyline 2 from point 3
    EXPECT_FALSE(hay(1015, 2050, kVerde));  // erased once
    const int antes = redibujos;
    mueve(1015, 2030);
    EXPECT_EQ(redibujos, antes);
    auto& P = Dibujo_Actual.Pt;
    EXPECT_NEAR(P.X[1], 1015, 1e-9);
    EXPECT_NEAR(P.Y[3], 2020, 1e-9);
    EXPECT_DOUBLE_EQ(P.X[4], 1050);  // not a vertex of the moved polyline
    EXPECT_TRUE(hay(1020, 2030, kVerde));   // first side at its new place
    EXPECT_FALSE(hay(1015, 2050, kVerde));  // and gone from the old one
    std::int16_t esc = 27, sh = 0;
    Form_KeyDown(esc, sh);
    EXPECT_DOUBLE_EQ(P.X[1], 1010);
    EXPECT_DOUBLE_EQ(P.Y[1], 2050);
    EXPECT_DOUBLE_EQ(P.X[3], 1020);
    EXPECT_DOUBLE_EQ(P.Y[3], 2040);
    EXPECT_EQ(interaccion().Orden_Actual, "");
    // A second move ends at its second click.
    Pol_Mover_Inicia(1);
    clic(1010, 2050);
    mueve(1012, 2050);
    clic(1012, 2050);
    EXPECT_NEAR(P.X[2], 1022, 1e-9);
    EXPECT_NEAR(P.X[3], 1022, 1e-9);
    EXPECT_EQ(interaccion().Orden_Actual, "");
}

// ---- Blocks ----

TEST_F(Herramientas, ABlockPlacedAtScaleTwoAndRotationHundred) {
    // The block drawing "Casa": base (5, 5), a stroke from (15, 5) to (5, 10).
    Dibujos.D.ReDim(2);
    Dibujos.N = 2;
    Dibujos.a = 1;
    Dibujos.D[1].CLASE = "PLANTA";
    auto& b = Dibujos.D[2];
    b.CLASE = "BLOQUE";
    b.Nombre = "Casa";
    auto& bp = b.Pt;
    bp.nPtos = 2;
    for (auto* a : {&bp.Nmb, &bp.Codigo, &bp.Inform}) a->ReDim(2);
    for (auto* a : {&bp.X, &bp.Y, &bp.z}) a->ReDim(2);
    bp.CapaP.ReDim(2);
    bp.X[0] = 5, bp.Y[0] = 5, bp.X[1] = 15, bp.Y[1] = 5, bp.X[2] = 5, bp.Y[2] = 10;
    bp.CapaP[1] = bp.CapaP[2] = 1;
    b.Cn.NoPoli = 1;
    b.Cn.Cn.ReDim(1);
    b.Cn.Cn[1].nVer = 2;
    b.Cn.Cn[1].Ver.ReDim(2);
    b.Cn.Cn[1].Ver[1] = 1, b.Cn.Cn[1].Ver[2] = 2;
    b.Cn.Cn[1].Capa = 1;
    b.Cp.nocap = 1;
    b.Cp.Capas.ReDim(1);
    b.Cp.Capas[1].activa = VTrue;
    puntos({{1040, 2030}});
    Arrastre.Bloque_Codigo = "**Casa/2/100";
    interaccion().Orden_Actual = "InsertaBloque";
    clic(1040.3, 2030.2);  // near point 1: the block sits exactly on it
    auto& P = Dibujo_Actual.Pt;
    ASSERT_EQ(P.nPtos, 2);
    EXPECT_DOUBLE_EQ(P.X[2], 1040);
    EXPECT_DOUBLE_EQ(P.Y[2], 2030);
    EXPECT_DOUBLE_EQ(P.z[2], 0);
    EXPECT_EQ(P.Codigo[2], "**Casa/2/100");
    const auto& capa = Dibujo_Actual.Cp.Capas[P.CapaP[2]];
    EXPECT_EQ(capa.Nombre, "Formatos");
    EXPECT_EQ(capa.Color, 0x808080);
    EXPECT_EQ(interaccion().Orden_Actual, "");
    // Drawn: (15, 5) lies 10 east of the base, so 20 south of the insertion
    // point after the turn of 100 grads at scale 2; (5, 10) 10 east of it.
    P.Codigo[1] = "";
    platform::Superficie_Grabadora area(800, 600);
    std::int32_t todos = 0;
    Dibuja_Bloques(area, todos);
    ASSERT_EQ(area.Cuenta("lineas"), 1);
    const auto& l = area.trazos[0].puntos;
    EXPECT_NEAR(l[0].x, px(1040), 1);
    EXPECT_NEAR(l[0].y, py(2010), 1);
    EXPECT_NEAR(l[1].x, px(1050), 1);
    EXPECT_NEAR(l[1].y, py(2030), 1);
    // Dragged, the block goes along with its point: the stroke now runs
    // from (1020, 2020) to (1030, 2040), in the colour of its layer.
    Mover_1P(2);
    EXPECT_EQ(Arrastre.Arrastre_Bloque, 1);
    Arrastre_Mueve(1020, 2040);
    EXPECT_TRUE(hay(1025, 2030, 0x808080));
    clic(1020, 2040);
    EXPECT_DOUBLE_EQ(P.X[2], 1020);
    // The insertion mark of a block being inserted goes to point slot 0.
    interaccion().Orden_Actual = "BloqueInsert";
    clic(1030, 2040);
    EXPECT_EQ(P.Nmb[0], "Bloque");
    EXPECT_DOUBLE_EQ(P.X[0], 1030);
    EXPECT_EQ(P.nPtos, 2);
}

// ---- Elevations, layers, vertex lists ----

TEST_F(Herramientas, ElevationsOfTheSelectionAndOfAClickedPoint) {
    puntos({{1010, 2050}, {1020, 2050}, {1030, 2050}});
    auto& P = Dibujo_Actual.Pt;
    P.z[1] = 10, P.z[2] = 11, P.z[3] = 15;
    auto& S = Dibujo_Actual.Sel_Pun;
    S.n = 3;
    S.L.ReDim(3);
    S.L[1] = 1, S.L[2] = 2, S.L[3] = 3;
    auto& cajas = mundo.dlg;
    // Cancelled: nothing changes, the command waits.
    Orden_Ejecuta("2131");
    ASSERT_EQ(interaccion().Orden_Actual, "CambiarCota");
    cajas.imputs.push_back({"", Cierre::Cancelar});
    clic(1050, 2010);
    ASSERT_FALSE(cajas.imputs_pedidos.empty());
    EXPECT_EQ(cajas.imputs_pedidos.back().first, "12.000");
    EXPECT_EQ(cajas.imputs_pedidos.back().second, "Cota de los 3 puntos seleccionados");
    EXPECT_DOUBLE_EQ(P.z[1], 10);
    EXPECT_EQ(interaccion().Orden_Actual, "CambiarCota");
    // A typo is refused and asked again, never read as 0.
    cajas.imputs.push_back({"1o5", Cierre::Aceptar});
    cajas.imputs.push_back({"105,5", Cierre::Aceptar});
    clic(1050, 2010);
    EXPECT_DOUBLE_EQ(P.z[1], 105.5);
    EXPECT_DOUBLE_EQ(P.z[3], 105.5);
    EXPECT_EQ(interaccion().Orden_Actual, "");
    EXPECT_EQ(S.n, 3);  // the selection stays
    // One point at a click; the step stays for the next one.
    S.n = 0;
    Orden_Ejecuta("2131");
    cajas.imputs.push_back({"7.25", Cierre::Aceptar});
    clic(1020.1, 2050);
    EXPECT_EQ(cajas.imputs_pedidos.back().second, "Cota del punto nº  2 :");
    EXPECT_EQ(cajas.imputs_pedidos.back().first, "105.500");
    EXPECT_DOUBLE_EQ(P.z[2], 7.25);
    EXPECT_EQ(interaccion().Orden_Actual, "CambiarCota");
    // A cancel keeps the height (never -0.0007); so does the cancel mark typed.
    cajas.imputs.push_back({"", Cierre::Cancelar});
    clic(1030, 2050);
    cajas.imputs.push_back({"-0.0007", Cierre::Aceptar});
    clic(1030, 2050);
    EXPECT_DOUBLE_EQ(P.z[3], 105.5);
}

TEST_F(Herramientas, VertexPointsGoToTheirPolylinesLayers) {
    puntos({{1010, 2050}, {1020, 2050}, {1030, 2050}, {1040, 2050}});
    polilineas({{1, 2}, {2, 3}, {3, 4}});
    auto& d = Dibujo_Actual;
    d.Cn.Cn[2].Capa = 2;
    d.Cn.Cn[3].Capa = 2;
    d.Cp.Capas[2].activa = VFalse;
    Puntos_a_Capas_de_Pol();  // nothing to change: only shown polylines count
    d.Cp.Capas[2].activa = VTrue;
    Puntos_a_Capas_de_Pol();
    const auto& ll = mundo.dlg.cajas.llamadas;
    ASSERT_EQ(ll.size(), 2u);
    EXPECT_EQ(ll[0].prompt, "Se han cambiado  0 puntos de capa");
    EXPECT_EQ(ll[0].title, "Puntos a capas de Polilíneas");
    // Point 2 is on polylines of layers 1 and 2: the last one wins.
    EXPECT_EQ(ll[1].prompt, "Se han cambiado  3 puntos de capa");
    EXPECT_EQ(d.Pt.CapaP[1], 1);
    EXPECT_EQ(d.Pt.CapaP[2], 2);
    EXPECT_EQ(d.Pt.CapaP[4], 2);
    // Again: point 2 goes to layer 1 and back to 2, counted each time.
    Orden_Ejecuta("2232");
    EXPECT_EQ(ll.back().prompt, "Se han cambiado  2 puntos de capa");
    EXPECT_EQ(d.Pt.CapaP[2], 2);
}

TEST_F(Herramientas, ThePointLabelSettingsAreReadAgainAfterTheirDialog) {
    R_Grabar_un_dato_en_Win("Velmora", "Preferencias", "Color atributo nombre", std::string_view("255"));
    R_Grabar_un_dato_en_Win("Velmora", "Preferencias", "Pos atributo cota", std::string_view("2"));
    Orden_Ejecuta("2144");  // the dialog accepted as it opens
    EXPECT_FALSE(mundo.dlg.prop_pedidas.empty());
    EXPECT_EQ(render::Rotulos_Puntos.ColorAtrNom, 255);
    EXPECT_EQ(render::Rotulos_Puntos.PosAtrCota, 2);
    EXPECT_EQ(render::Rotulos_Puntos.ColorAtrCod, 0x00FF00);
}

TEST_F(Herramientas, AVertexListRetypedAsPointNumbers) {
    struct Caso {
        const char* texto;
        const char* fallo;
        std::vector<std::int32_t> lista;
    };
    const std::vector<Caso> casos = {
        {" 5 6 6 7", "", {5, 6, 7}},
        {"5 5 5", "", {}},
        {"7", "", {}},
        {"1 0 3", "ERROR: Hay un punto = 0", {}},
        {"1 -3 0", "ERROR: Hay un punto negativo", {}},
        {"1 11", "ERROR: Hay un punto mayor que 10", {}},
        {"2.5 3.5 4abc", "", {2, 4}},  // halves to even, the leading number
    };
    for (const auto& c : casos) {
        std::vector<std::int32_t> l;
        EXPECT_EQ(Vertices_De_Texto(c.texto, 10, l), c.fallo) << c.texto;
        EXPECT_EQ(l, c.lista) << c.texto;
    }
    // On a circle polyline: the list shown, and the answer makes it ordinary.
    puntos({{1010, 2050}, {1020, 2050}, {1030, 2050}, {1040, 2050}});
    polilineas({{1, 2, 3}}, 2);
    Dibujo_Actual.Cn.Cn[1].col = 77;
    mundo.dlg.imputs.push_back({"4 4 3 1", Cierre::Aceptar});
    interaccion().Orden_Actual = "Editar_Poli";
    interaccion().Pol_Señalada = 1;
    Clic c;
    Ejecuta_Paso(Ruta::Un_Clic, "Editar_Poli", c);
    EXPECT_EQ(mundo.dlg.imputs_pedidos.back().first, " 1 2 3");
    EXPECT_EQ(mundo.dlg.imputs_pedidos.back().second, "Editar Polilinea nº 1");
    const auto& p = Dibujo_Actual.Cn.Cn[1];
    ASSERT_EQ(p.nVer, 3);
    EXPECT_EQ(p.Ver[0], 0);
    EXPECT_EQ(p.Ver[1], 4);
    EXPECT_EQ(p.Ver[3], 1);
    EXPECT_EQ(p.col, 77);
    // A fault is shown and changes nothing.
    mundo.dlg.imputs.push_back({"1 9", Cierre::Aceptar});
    Ejecuta_Paso(Ruta::Un_Clic, "Editar_Poli", c);
    EXPECT_EQ(mundo.dlg.cajas.llamadas.back().prompt, "ERROR: Hay un punto mayor que 4");
    EXPECT_EQ(mundo.dlg.cajas.llamadas.back().title, "Editar Polilinea nº");
    EXPECT_EQ(p.nVer, 3);
}

// ---- Distance report, labels, angle, construction table ----

TEST_F(Herramientas, TheDistanceReport) {
    puntos({{0, 0}, {3, 4}});
    auto& P = Dibujo_Actual.Pt;
    P.z[1] = 0, P.z[2] = 12;
    P.Nmb[1] = "A", P.Nmb[2] = "B";
    auto& d = interaccion().Dos_Puntos;
    d.X1 = 0, d.Y1 = 0, d.X2 = 3, d.Y2 = 4, d.P1 = 1, d.p2 = 2;
    const std::string t = Distancia_Informe();
    // Each value's whole part right-aligned in its width.
    const auto b = [](int n) { return std::string(static_cast<std::size_t>(n), ' '); };
    EXPECT_NE(t.find("    D. Reducida   =" + b(14) + "5.000 metros\r\n"), std::string::npos) << t;
    EXPECT_NE(t.find("    D. Geométrica =" + b(13) + "13.000 metros\r\n"), std::string::npos) << t;
    EXPECT_NE(t.find("    Orientación   =" + b(12) + "40.9666 centesimal\r\n"), std::string::npos) << t;
    EXPECT_NE(t.find("\r\n" + b(19) + b(12) + "36.8699 sexagesimal\r\n"), std::string::npos) << t;
    EXPECT_NE(t.find("    Pendiente 2D  =" + b(9) + "133.333333%\r\n"), std::string::npos) << t;
    EXPECT_NE(t.find("    Pendiente 3D  =" + b(10) + "92.307692%\r\n"), std::string::npos) << t;
    EXPECT_NE(t.find("    Diferenc. en Z=" + b(13) + "12.000 metros\r\n"), std::string::npos) << t;
    EXPECT_NE(t.find("\r\n\r\n\r\n     Nº  "), std::string::npos) << t;
    EXPECT_NE(t.find("\r\n" + b(5) + "2   " + b(9) + "3.000   " + b(9) + "4.000   " + b(8) + "12.000" + b(10) + "B\r\n"),
              std::string::npos)
        << t;
    // A free position shows no data of the scratch slot 0 (the block mark).
    P.z[0] = 99;
    P.Nmb[0] = "Bloque";
    d.P1 = 0;
    d.X2 = 0;  // equal X: slope 2D 0
    const std::string f = Distancia_Informe();
    EXPECT_EQ(f.find("Bloque"), std::string::npos) << f;
    EXPECT_EQ(f.find("99.000"), std::string::npos) << f;
    EXPECT_NE(f.find("    Pendiente 2D  =" + b(11) + "0.000000%"), std::string::npos) << f;
    EXPECT_NE(f.find("\r\n" + b(5) + "0   " + b(9) + "0.000   " + b(9) + "0.000   " + b(9) + "0.000" + b(10) + "\r\n"),
              std::string::npos)
        << f;
    // Coincident points: distance and both slopes 0.
    d.P1 = d.p2 = 1;
    d.X1 = d.X2 = 3, d.Y1 = d.Y2 = 4;
    const std::string c = Distancia_Informe();
    EXPECT_NE(c.find("    Pendiente 3D  =" + b(11) + "0.000000%"), std::string::npos) << c;
    EXPECT_NE(c.find("    D. Reducida   =" + b(14) + "0.000 metros"), std::string::npos) << c;
    // Through the engine: two clicks, the message window, the command ends.
    puntos({{1010, 2050}, {1040, 2010}});
    Orden_Ejecuta("3011");
    ASSERT_EQ(interaccion().Orden_Actual, "Distancia");
    clic(1010, 2050);
    clic(1040, 2010);
    ASSERT_EQ(mundo.dlg.mensajes.size(), 1u);
    EXPECT_EQ(mundo.dlg.mensajes[0].titulo, "Distancia entre dos puntos:");
    EXPECT_NE(mundo.dlg.mensajes[0].mensaje.find("         50.000 metros"), std::string::npos);
    EXPECT_EQ(interaccion().Orden_Actual, "");
}

TEST_F(Herramientas, CoordinateLabelsOfAPoint) {
    puntos({{1010.5, 2050.25}});
    Dibujo_Actual.Pt.z[1] = 3;
    struct Caso {
        const char* codigo;
        const char* texto;
        double dx, angulo;
    };
    const std::vector<Caso> casos = {{"2533", "X= 1010.500, Y= 2050.250", 4, 0},
                                     {"2523", "X= 1010.500, Y= 2050.250", 0, -100},
                                     {"2532", " X= 1010.500", 0, 0},
                                     {"2531", "Z= 3.000", 0, -100},
                                     {"2524", "Z= 3.000", 4, 0}};
    auto& T = Dibujo_Actual.TeX;
    for (const auto& c : casos) {
        Orden_Ejecuta(c.codigo);
        clic(1010.5, 2050.25);
        ASSERT_GE(T.NoTex, 1) << c.codigo;
        const auto& t = T.TeX[T.NoTex];
        EXPECT_EQ(t.Text, c.texto) << c.codigo;
        EXPECT_DOUBLE_EQ(t.X1, 1010.5 + c.dx) << c.codigo;
        EXPECT_DOUBLE_EQ(t.Y1, 2050.25 + 4) << c.codigo;  // 2h with the default height 2
        EXPECT_DOUBLE_EQ(t.Angl, c.angulo) << c.codigo;
        EXPECT_EQ(t.Tipo, "1");
        EXPECT_DOUBLE_EQ(t.X3, 1010.5);
        EXPECT_EQ(interaccion().Orden_Actual.rfind("acota_", 0), 0u) << "the step stays";
    }
    const std::int32_t n = T.NoTex;
    clic(1030, 2030);  // no point near: nothing
    EXPECT_EQ(T.NoTex, n);
}

TEST_F(Herramientas, TheAngularDimensionReadsTheClockwiseAngle) {
    // I at (1040, 2020); A1 due north, B2 due east of it.
    puntos({{1040, 2040}, {1040, 2020}, {1040, 2020}, {1060, 2020}, {1060, 2040}});
    polilineas({{1, 2}, {3, 4}, {4, 5}});
    Rotulo.Altura = 1.5;
    auto& d = interaccion().Dos_Puntos;
    d.T1 = 1, d.P1 = 1, d.T2 = 2, d.p2 = 1;
    Acotar_Angulo_Pol(1050, 2030, -1);
    auto& T = Dibujo_Actual.TeX;
    ASSERT_EQ(T.NoTex, 1);
    EXPECT_EQ(T.TeX[1].Text, "100.000");
    EXPECT_EQ(T.TeX[1].Tipo, "8");
    EXPECT_NEAR(T.TeX[1].Angl, 200, 1e-6);
    EXPECT_DOUBLE_EQ(T.TeX[1].Alto, 1.5);
    const double R = std::hypot(10, 10);
    EXPECT_NEAR(T.TeX[1].X1, 1040, 1e-9);
    EXPECT_NEAR(T.TeX[1].Y1, 2020 + R, 1e-9);
    EXPECT_NEAR(T.TeX[1].X2, 1040 + R, 1e-9);
    // The other way round: A1 due east, B2 due north.
    puntos({{1060, 2020}, {1040, 2020}, {1040, 2020}, {1040, 2040}});
    polilineas({{1, 2}, {3, 4}});
    Acotar_Angulo_Pol(1050, 2030, 0);  // the preview goes to text slot 0
    EXPECT_EQ(T.NoTex, 1);
    EXPECT_EQ(T.TeX[0].Text, "300.000");
    EXPECT_EQ(T.TeX[0].Tipo, "8");
    // Parallel segments give nothing; the same segment twice cancels.
    puntos({{1040, 2040}, {1040, 2020}, {1050, 2040}, {1050, 2020}});
    polilineas({{1, 2}, {3, 4}});
    Acotar_Angulo_Pol(1050, 2030, -1);
    EXPECT_EQ(T.NoTex, 1);
    interaccion().Orden_Actual = "Crear_Acotar_AngP";
    d.T2 = 1, d.p2 = 1;
    Acotar_Angulo_Pol(1050, 2030, -1);
    EXPECT_EQ(T.NoTex, 1);
    EXPECT_EQ(interaccion().Orden_Actual, "");
}

// Two rays from one point O, the first due north, the second at 66.667
// grads (60 degrees, to O + 20 (sin 60, cos 60)): each segment drawn either
// way, picked in either order, near the origin and far from it. The reading
// is the clockwise angle from the first picked to the second: 66.667 or
// 333.333, and the arc's ends lie along the rays. Then one polyline
// (20,0)-(0,0)-(10,17.32) picked at its second segment first: from 30
// degrees to 90, 66.667.
TEST_F(Herramientas, TheAngularDimensionTakesEachDirectionAwayFromTheMeeting) {
    auto& d = interaccion().Dos_Puntos;
    auto& T = Dibujo_Actual.TeX;
    Rotulo.Altura = 1;
    const double s60 = std::sqrt(3.0) / 2;
    for (const double lejos : {0.0, 1.0})
        for (const bool a_desde_o : {true, false})
            for (const bool b_desde_o : {true, false})
                for (const bool a_primero : {true, false}) {
                    SCOPED_TRACE(std::to_string(a_desde_o) + std::to_string(b_desde_o) + std::to_string(a_primero) +
                                 (lejos ? " far" : ""));
                    const double X0 = 1040 + 700000 * lejos, Y0 = 2020 + 4400000 * lejos;
                    const std::pair<double, double> O{X0, Y0}, N{X0, Y0 + 20}, Q{X0 + 20 * s60, Y0 + 10};
                    puntos({a_desde_o ? O : N, a_desde_o ? N : O, b_desde_o ? O : Q, b_desde_o ? Q : O});
                    polilineas({{1, 2}, {3, 4}});
                    d.T1 = a_primero ? 1 : 2, d.P1 = 1, d.T2 = a_primero ? 2 : 1, d.p2 = 1;
                    T.NoTex = 0;
                    // The pointer 10 m from O inside the angle.
                    Acotar_Angulo_Pol(X0 + 5, Y0 + 10 * s60, -1);
                    ASSERT_EQ(T.NoTex, 1);
                    EXPECT_EQ(T.TeX[1].Text, a_primero ? "66.667" : "333.333");
                    const auto& t = T.TeX[1];
                    const double xa = a_primero ? 0 : 10 * s60, ya = a_primero ? 10 : 5;
                    EXPECT_NEAR(t.X1 - X0, xa, 1e-6);
                    EXPECT_NEAR(t.Y1 - Y0, ya, 1e-6);
                    EXPECT_NEAR(t.X2 - X0, a_primero ? 10 * s60 : 0, 1e-6);
                    EXPECT_NEAR(t.Y2 - Y0, a_primero ? 5 : 10, 1e-6);
                }
    puntos({{1060, 2020}, {1040, 2020}, {1050, 2020 + 20 * s60}});
    polilineas({{1, 2, 3}});
    d.T1 = 1, d.P1 = 2, d.T2 = 1, d.p2 = 1;
    T.NoTex = 0;
    Acotar_Angulo_Pol(1045, 2025, -1);
    ASSERT_EQ(T.NoTex, 1);
    EXPECT_EQ(T.TeX[1].Text, "66.667");
}

// Two lines drawn to meet at O but ending half a millimetre short of it or
// past it, as digitised or surveyed lines do: the angle is still the one
// between the lines as drawn, 66.667 grads clockwise from the north ray to
// the one at 60 degrees, whichever end of each segment lies at the meeting.
TEST_F(Herramientas, TheAngularDimensionOfLinesEndingAHairFromTheMeeting) {
    auto& d = interaccion().Dos_Puntos;
    auto& T = Dibujo_Actual.TeX;
    Rotulo.Altura = 1;
    const double s60 = std::sqrt(3.0) / 2;
    for (const double corto : {-0.0005, 0.0005})
        for (const bool a_desde_o : {true, false})
            for (const bool b_desde_o : {true, false}) {
                SCOPED_TRACE(std::to_string(corto) + " " + std::to_string(a_desde_o) + std::to_string(b_desde_o));
                const double X0 = 701040, Y0 = 4402020;
                // Each ray's end near O, `corto` along the ray from O.
                const std::pair<double, double> OA{X0, Y0 + corto}, N{X0, Y0 + 20};
                const std::pair<double, double> OB{X0 + corto * s60, Y0 + corto / 2}, Q{X0 + 20 * s60, Y0 + 10};
                puntos({a_desde_o ? OA : N, a_desde_o ? N : OA, b_desde_o ? OB : Q, b_desde_o ? Q : OB});
                polilineas({{1, 2}, {3, 4}});
                d.T1 = 1, d.P1 = 1, d.T2 = 2, d.p2 = 1;
                T.NoTex = 0;
                Acotar_Angulo_Pol(X0 + 5, Y0 + 10 * s60, -1);
                ASSERT_EQ(T.NoTex, 1);
                EXPECT_EQ(T.TeX[1].Text, "66.667");
            }
}

TEST_F(Herramientas, TheAngularDimensionCommandTakesTwoSegmentsThenItsArc) {
    // Segment 1-2 of polyline 1 points north from I (1040, 2020); the second
    // segment 4-5 of polyline 2 lies on the line east of I.
    puntos({{1040, 2040}, {1040, 2030}, {1080, 2040}, {1080, 2020}, {1060, 2020}});
    polilineas({{1, 2}, {3, 4, 5}});
    // Scripted picks: what each click finds, and where it was asked.
    struct Pick {
        std::int32_t N, K;
    };
    std::vector<Pick> picks = {{0, 0}, {1, 1}, {0, 0}, {2, 2}};
    std::vector<std::pair<double, double>> preguntas;
    fachada().Polilinea_cercana = [&](double& X, double& Y, std::int32_t& N, std::int32_t& K) {
        preguntas.emplace_back(X, Y);
        const Pick p = picks.at(preguntas.size() - 1);
        N = p.N, K = p.K;
    };
    bool puntero = false;
    fachada().Cercano_Pon = [&] { puntero = true; };
    auto& st = interaccion();
    auto& T = Dibujo_Actual.TeX;
    Rotulo.Altura = 0;
    mundo.dlg.propiedades.push_back({Cierre::Aceptar, {{1, "1,5"}}, {}, {}});
    st.Ver_Datos_Pol = 0;
    Orden_Ejecuta("2514");
    ASSERT_EQ(mundo.dlg.prop_pedidas.size(), 1u);
    EXPECT_EQ(mundo.dlg.prop_pedidas[0].titulo, "Acotación Angular:");
    EXPECT_DOUBLE_EQ(Rotulo.Altura, 1.5);
    EXPECT_EQ(st.Orden_Actual, "Crear_Acotar_Ang");
    EXPECT_EQ(T.TeX[0].Tipo, "8");
    EXPECT_EQ(st.Ver_Datos_Pol, 1);
    EXPECT_FALSE(Estado_Orden.Dos_Puntos_En_Curso) << "no two-point input";

    clic(1030, 2070);  // nothing there: the step waits
    EXPECT_EQ(st.Orden_Actual, "Crear_Acotar_Ang");
    clic(1040, 2035);
    EXPECT_EQ(st.Orden_Actual, "Crear_Acotar_Ang1");
    EXPECT_EQ(st.Dos_Puntos.T1, 1);
    EXPECT_EQ(st.Dos_Puntos.P1, 1);
    clic(1030, 2070);  // nothing there: the first segment is kept
    EXPECT_EQ(st.Orden_Actual, "Crear_Acotar_Ang1");
    EXPECT_EQ(st.Dos_Puntos.T1, 1);
    EXPECT_FALSE(puntero);
    clic(1070, 2020);
    EXPECT_EQ(st.Orden_Actual, "Crear_Acotar_AngP");
    EXPECT_EQ(st.Dos_Puntos.T2, 2);
    EXPECT_EQ(st.Dos_Puntos.p2, 2);
    EXPECT_TRUE(puntero) << "the arc's click snaps to points";
    ASSERT_EQ(preguntas.size(), 4u);
    EXPECT_NEAR(preguntas[1].first, 1040, 1e-9);  // asked at the pointer
    EXPECT_NEAR(preguntas[1].second, 2035, 1e-9);

    mueve(1050, 2030);  // the preview in slot 0
    EXPECT_EQ(T.NoTex, 0);
    EXPECT_EQ(T.TeX[0].Text, "100.000");
    clic(1050, 2030);
    ASSERT_EQ(T.NoTex, 1);
    const T_Texto& t = T.TeX[1];
    const double R = std::hypot(10, 10);
    EXPECT_EQ(t.Text, "100.000");
    EXPECT_EQ(t.Tipo, "8");
    EXPECT_DOUBLE_EQ(t.Alto, 1.5);
    EXPECT_NEAR(t.Angl, 200, 1e-6);
    EXPECT_NEAR(t.X1, 1040, 1e-6);
    EXPECT_NEAR(t.Y1, 2020 + R, 1e-6);
    EXPECT_NEAR(t.X2, 1040 + R, 1e-6);
    EXPECT_NEAR(t.Y2, 2020, 1e-6);
    EXPECT_NEAR(t.X3, 1050, 1e-6);
    EXPECT_NEAR(t.Y3, 2030, 1e-6);
    EXPECT_EQ(st.Orden_Actual, "") << "the command ends";
    EXPECT_EQ(preguntas.size(), 4u);

    // The height now set: the next start asks nothing.
    Orden_Ejecuta("2514");
    EXPECT_EQ(mundo.dlg.prop_pedidas.size(), 1u);
    EXPECT_EQ(st.Orden_Actual, "Crear_Acotar_Ang");
    // A cancelled dialog starts nothing, and the next start asks again.
    Orden_Anula(0);
    Rotulo.Altura = 0;
    mundo.dlg.propiedades.push_back({Cierre::Cancelar, {}, {}, {}});
    Orden_Ejecuta("2514");
    EXPECT_EQ(mundo.dlg.prop_pedidas.size(), 2u);
    EXPECT_DOUBLE_EQ(Rotulo.Altura, 0);
    EXPECT_EQ(st.Orden_Actual, "");
    mundo.dlg.propiedades.push_back({Cierre::Aceptar, {{1, "2"}}, {}, {}});
    Orden_Ejecuta("2514");
    EXPECT_EQ(mundo.dlg.prop_pedidas.size(), 3u);
    EXPECT_EQ(st.Orden_Actual, "Crear_Acotar_Ang");
}

TEST_F(Herramientas, TheAngularDimensionWithTheDrawingAreasOwnPolylinePick) {
    puntos({{1040, 2040}, {1040, 2030}, {1080, 2040}, {1080, 2020}, {1060, 2020}});
    polilineas({{1, 2}, {3, 4, 5}});
    cercania::Pol_Cercana_Reinicia();
    fachada().Polilinea_cercana = [](double& X, double& Y, std::int32_t& N, std::int32_t& K) {
        cercania::Polilinea_cercana(X, Y, N, K);
    };
    Rotulo.Altura = 2;
    Orden_Ejecuta("2514");
    auto& st = interaccion();
    clic(1040, 2035);
    clic(1070, 2020);
    EXPECT_EQ(st.Dos_Puntos.T1, 1);
    EXPECT_EQ(st.Dos_Puntos.P1, 1);
    EXPECT_EQ(st.Dos_Puntos.T2, 2);
    EXPECT_EQ(st.Dos_Puntos.p2, 2) << "the segment's first vertex";
    clic(1050, 2030);
    auto& T = Dibujo_Actual.TeX;
    ASSERT_EQ(T.NoTex, 1);
    EXPECT_EQ(T.TeX[1].Text, "100.000");
    EXPECT_DOUBLE_EQ(T.TeX[1].Alto, 2);
    cercania::Pol_Cercana_Reinicia();
}

TEST_F(Herramientas, TheConstructionTableRepeatsNumberOneOnlyForAClosedPolyline) {
    puntos({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    polilineas({{1, 2, 3, 4, 1}, {1, 2, 3, 4}});
    auto& d = Dibujo_Actual;
    auto filas = [&](std::int32_t desde) {
        std::vector<std::string> r;
        for (std::int32_t t = desde; t <= d.TeX.NoTex; ++t)
            if (d.TeX.TeX[t].X1 == 100 && d.TeX.TeX[t].Alto == 1) r.push_back(d.TeX.TeX[t].Text);
        return r;
    };
    Cuadro_Construccion(1, 100, 200, 1);
    EXPECT_EQ(filas(1), (std::vector<std::string>{"    1", "    2", "    3", "    4", "    1"}));
    const auto& capa = d.Cp.Capas[d.Capa_Actual];
    EXPECT_EQ(capa.Nombre, "Cuadro_Construccion");
    EXPECT_EQ(d.TeX.TeX[1].Text, "CUADRO DE CONSTRUCCIÓN");
    EXPECT_EQ(d.TeX.TeX[1].Color, 255);
    bool superficie = false;
    for (std::int32_t t = 1; t <= d.TeX.NoTex; ++t)
        if (d.TeX.TeX[t].Text == "Superficie =      100.000 m2") superficie = true;
    EXPECT_TRUE(superficie);
    // The frame: 13s wide and (n + 4)s high from (X - s/2, Y + 1.2s), s = 2H.
    EXPECT_DOUBLE_EQ(d.Pt.X[5], 99);
    EXPECT_DOUBLE_EQ(d.Pt.Y[5], 202.4);
    EXPECT_DOUBLE_EQ(d.Pt.X[6], 125);
    EXPECT_DOUBLE_EQ(d.Pt.Y[7], 184.4);
    const std::int32_t abierta = d.TeX.NoTex + 1;
    Cuadro_Construccion(2, 100, 200, 1);
    EXPECT_EQ(filas(abierta), (std::vector<std::string>{"    1", "    2", "    3", "    4"}));
    const std::int32_t t = d.TeX.NoTex;
    Cuadro_Construccion(2, 100, 200, 0);  // height 0 writes nothing
    EXPECT_EQ(d.TeX.NoTex, t);
}

TEST_F(Herramientas, TheRowsDispatchHeadless) {
    puntos({{1010, 2050}, {1020, 2050}});
    polilineas({{1, 2}});
    const std::vector<std::pair<const char*, const char*>> filas = {
        {"2131", "CambiarCota"}, {"3011", "Distancia"}, {"3023", "Mover_poli"}, {"3024", "MoverPunto"},
        {"2521", "acota_X="},    {"2522", "acota_Y="},  {"2523", "acota_XY="},  {"2524", "acota_Z"},
        {"2529", "acota_Y"},     {"2531", "acota_Z="},  {"2532", "acota_X"},    {"2533", "acota_XY"},
        {"2528", "Textos_Pol"}};
    for (const auto& [codigo, orden] : filas) {
        Orden_Anula(0);
        Orden_Ejecuta(codigo);
        EXPECT_EQ(interaccion().Orden_Actual, orden) << codigo;
    }
    EXPECT_TRUE(Hay_Rama("2144"));
    EXPECT_TRUE(Hay_Rama("2232"));
}

}  // namespace
