// The information tip: the informers' lines and frame sizes, the line
// switches, the placement beside the pointer, and the hover pass over
// overlapping triangles, which must leave the drawing exactly as it was.
#include <gtest/gtest.h>

#include <string>

#include "app/commands/motor/estado_interaccion.h"
#include "app/core/model/estado.h"
#include "app/core/model/tests/comun.h"
#include "app/services/anula.h"
#include "app/shell/cercania/informacion.h"
#include "app/shell/cercania/pol_cercana.h"
#include "app/shell/cercania/tri_cercano.h"
#include "app/shell/cercania/pto_cercano.h"
#include "common/registro.h"
#include "vlm_test/support.h"

namespace {

using namespace vlm::informacion;
using vlm::test_modelo::pon_capas;
using vlm::test_modelo::pon_polis;
using vlm::test_modelo::pon_puntos;
using vlm::test_modelo::pon_textos;
using vlm::test_modelo::polilinea;

struct Informacion : vlm::test_modelo::ModeloDibujo {
    vlm::test::FreshProfile perfil;
    void SetUp() override {
        ModeloDibujo::SetUp();
        Tip_Reinicia();
        // Ten twips a character: sizes computed by hand below.
        Medida_Pon([](int, const std::string& s) { return 10.0 * static_cast<double>(s.size()); });
        vlm::ordenes::Interaccion_Reinicia();
        vlm::cercania::Cercania_Reinicia();
        vlm::cercania::Indices_Cercania_Invalida();
        Estado_Orden = t_Estado_Orden{};
        pon_capas(Dibujo_Actual.Cp, 3);
        for (auto& c : Dibujo_Actual.Cp.Capas) c.activa = VTrue;
        Dibujos.N = Dibujos.a = 1;
        Dibujos.D.ReDim(1);
        Dibujos.D[1].CLASE = "PLANTA";
        auto& z = Dibujo_Actual.Zm;
        z.EE = 1, z.Def_Vert = 1, z.Ox = 0, z.oY = 0, z.DrawY = 300;
    }
    void TearDown() override {
        vlm::cercania::Cercania_Reinicia();
        ModeloDibujo::TearDown();
    }
    static const std::string& linea(int i) { return tip().LabI[static_cast<std::size_t>(i)].Text; }
    static bool vista(int i) { return tip().LabI[static_cast<std::size_t>(i)].Visible; }
    static void apaga(std::initializer_list<int> claves) {
        for (int k : claves) R_Grabar_un_dato_en_Win("Velmora", "Propiedades rápidas", std::to_string(k), std::string_view("0"));
        Lineas_Relee();
    }
};

TEST_F(Informacion, PointLinesFollowNameCodeAndKind) {
    pon_puntos(Dibujo_Actual.Pt, 12);
    auto& P = Dibujo_Actual.Pt;
    struct Caso {
        std::string nombre, codigo, titulo, linea1;
    };
    const Caso casos[] = {
        {"P12", "ARB", "Punto", "Nº 12      Nombre: P12  Código: ARB"},
        {"", "ARB", "Punto", "Nº 12      Código: ARB"},
        {"", "", "Punto", "Nº 12"},
        {"B", "**casa", "Punto         Ref. a Bloque", "Nº 12      Nombre: B  Código: **casa"},
        {"", "##x", "Punto", "Nº 12      Código: ##x"},
    };
    for (const auto& c : casos) {
        P.Nmb[12] = c.nombre;
        P.Codigo[12] = c.codigo;
        Punto_Informa(12, 0);
        EXPECT_EQ(linea(0), c.titulo) << c.nombre << c.codigo;
        EXPECT_EQ(linea(1), c.linea1);
    }
    P.X[12] = 432123.456, P.Y[12] = 4500000.25, P.z[12] = 101.5;
    Punto_Informa(12, 0);
    EXPECT_EQ(linea(2), "X , Y   432123.456 , 4500000.250");
    EXPECT_EQ(linea(3), "Cota       101.500");
    EXPECT_EQ(linea(5), "L1");
    // Title, three lines and the layer row (2): 6 units; the floor of 3800 twips.
    EXPECT_DOUBLE_EQ(tip().Height, 96);
    EXPECT_DOUBLE_EQ(tip().Width, 3800 / 14.7 + 10);
    EXPECT_FALSE(vista(7));
    // A profile drawing: X alone, then Y.
    Dibujos.D[1].CLASE = "PERFIL";
    Punto_Informa(12, 0);
    EXPECT_EQ(linea(2), "X       432123.456");
    EXPECT_EQ(linea(3), "Y      4500000.250");
    // Out of range: nothing written.
    tip().LabI[0].Text = "sin tocar";
    Punto_Informa(13, 0);
    Punto_Informa(0, 0);
    EXPECT_EQ(linea(0), "sin tocar");
}

TEST_F(Informacion, PointsUnderThePointerGiveTheCounterAndTheKeyHint) {
    pon_puntos(Dibujo_Actual.Pt, 5);
    auto& st = vlm::ordenes::interaccion();
    st.Ptos_Cerca = {0, 2, 4, 5};
    st.Ptos_Cerca_N = 3;
    st.Ptos_Cerca_i = 0;
    Punto_Informa(2, 3);
    EXPECT_EQ(linea(0), "Punto 1/3");
    EXPECT_EQ(linea(1), "Nº 2       Nombre: P2  Código: C");
    EXPECT_EQ(linea(7), "Pulsa <F5> o <F6> para siguiente ");
    EXPECT_TRUE(tip().LinInf_Visible);
    st.Ptos_Cerca_i = 3;
    Punto_Informa(2, 3);
    EXPECT_EQ(linea(0), "Punto 3/3");
    EXPECT_EQ(linea(1), "Nº 5       Nombre: P5  Código: C");
}

TEST_F(Informacion, PolylineLinesMeasuresAndHint) {
    pon_puntos(Dibujo_Actual.Pt, 5);
    auto& P = Dibujo_Actual.Pt;
    const double xy[][2] = {{0, 0}, {0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0.0001}};
    for (int i = 1; i <= 5; ++i) P.X[i] = xy[i][0], P.Y[i] = xy[i][1], P.z[i] = 0;
    P.z[3] = 7;
    pon_polis(Dibujo_Actual.Cn, {polilinea({1, 2, 3, 4, 1}, 0, 2), polilinea({1, 2, 3, 4, 5}, -7, 1), polilinea({2})});
    Dibujo_Actual.Pols.DibujaPol = 1;
    Informa_Poli(1);
    EXPECT_EQ(linea(0), "Polilínea 3D   ");
    EXPECT_EQ(linea(1), "Nº 1         Vértices  5");
    EXPECT_EQ(linea(2), "Longitud     40.000 m");
    EXPECT_EQ(linea(3), "Superficie   100.00 m2");
    EXPECT_EQ(linea(8), "Cotas        de 0.000 a 7.000");
    EXPECT_EQ(linea(5), "L2");
    EXPECT_FALSE(vista(4));
    // 1 + 4 lines + 2 for the layer row; the floor of 4300 twips.
    EXPECT_DOUBLE_EQ(tip().Height, 16 * 7);
    EXPECT_DOUBLE_EQ(tip().Width, 4300 / 14.7 + 10);
    // A gap of 0.0001 m removes the area; the type code follows the title.
    Informa_Poli(2);
    EXPECT_EQ(linea(0), "Polilínea 3D    -7");
    EXPECT_FALSE(vista(3));
    // One vertex: nothing measured.
    Informa_Poli(3);
    EXPECT_EQ(linea(0), "Polilínea 2D   ");
    EXPECT_EQ(linea(2), "Longitud     0.000 m");
    EXPECT_EQ(linea(8), "Cota         0.000");
    // Two under the pointer: the hint line.
    auto& st = vlm::ordenes::interaccion();
    st.Pols_Cerca_N = 2;
    Informa_Poli(1);
    EXPECT_EQ(linea(4), "Hay 1 Pol debajo <F5> Permuta <F7> Acepta");
    EXPECT_DOUBLE_EQ(tip().Height, 16 * 8.5);
    // The switches: length off.
    apaga({8});
    Informa_Poli(1);
    EXPECT_FALSE(vista(2));
    // A profile drawing: heights from Y, always 2D, the slope appended.
    Dibujos.D[1].CLASE = "PERFIL";
    Informa_Poli(1);
    EXPECT_EQ(linea(0), "Polilínea 2D   ");
    EXPECT_EQ(linea(3).rfind("Superficie   100.00 m2  (Pendte ", 0), 0u) << linea(3);
    // An open one: the slope of the segment under the pointer on its own line, with its ratio.
    auto& e = vlm::cercania::Pol_Cercana_Estado;
    e.Seg_Pto1 = 1, e.Seg_Pto2 = 3;
    Informa_Poli(2);
    EXPECT_EQ(linea(3), "Pendiente   100.000%   Talud  1/1");
    e.Seg_Pto1 = e.Seg_Pto2 = 0;
}

TEST_F(Informacion, TriangleModesAndLayerRow) {
    pon_puntos(Dibujo_Actual.Pt, 4);
    auto& P = Dibujo_Actual.Pt;
    const double v[][3] = {{0, 0, 0}, {0, 0, 100}, {10, 0, 100}, {0, 10, 101}, {10, 10, 100}};
    for (int i = 1; i <= 4; ++i) P.X[i] = v[i][0], P.Y[i] = v[i][1], P.z[i] = v[i][2];
    auto& R = Dibujo_Actual.Tr;
    R.NoTri = 1;
    R.V1.ReDim(1), R.V2.ReDim(1), R.V3.ReDim(1);
    R.V1[0] = 1, R.V2[0] = 2, R.V3[0] = 3;
    R.V1[1] = 2, R.V2[1] = 3, R.V3[1] = 4;
    Dibujo_Actual.Tri.DibujarTrianulos = 1;
    Dibujo_Actual.Tri.ContornoCol = 1;
    Dibujo_Actual.Tri.ColorTriangulos = 77;
    Informa_MDT(100.25, 0, 12.5, -1);
    EXPECT_EQ(linea(0), "Triángulo 3D");
    EXPECT_EQ(linea(1), "Nº          0");
    EXPECT_EQ(linea(2), "Vértices    1, 2, 3");
    EXPECT_EQ(linea(3), "Cota        100.250");  // 100.00, 100.00, 101.00: not three heights
    EXPECT_EQ(linea(4), "Pendiente   12.50000");
    EXPECT_EQ(linea(5), "Genérica");
    EXPECT_EQ(tip().ahaCap_Color, 77);
    Informa_MDT(100.5, 1, 1, -1);
    EXPECT_EQ(linea(3), "Cotas       100.00, 101.00, 100.00") << "heights compared as texts";
    // The layer the colouring by polylines gave; above nocap it is generic.
    Dibujo_Actual.Capa_Tri.ReDim(1);
    Dibujo_Actual.Capa_Tri[1] = 3;
    Informa_MDT(100.5, 1, 1, 0);
    EXPECT_EQ(linea(5), "L3");
    Dibujo_Actual.Capa_Tri[1] = 9;
    Informa_MDT(100.5, 1, 1, 0);
    EXPECT_EQ(linea(5), "Genérica");
    // Mode MDT with a triangle below.
    Dibujo_Actual.Tri.ContornoCol = 0;
    Informa_MDT(100.5, 0, 3, 1);
    EXPECT_EQ(linea(0), "MDT");
    EXPECT_EQ(linea(1), "Cota        100.500");
    EXPECT_EQ(linea(7), "Triángulo debajo Nº 1:  2, 3, 4");
    // 1 + 2 lines + layer 1 + below 1.5 + 0.5.
    EXPECT_DOUBLE_EQ(tip().Height, 16 * 6);
}

TEST_F(Informacion, ContourAndTextLines) {
    auto& C = Dibujo_Actual.Cv;
    C.NoCurvas = 7;
    C.Cv.ReDim(7);
    C.Param.color_m = 255, C.Param.color_F = 65535;
    auto& c = C.Cv[7];
    c.nVer = 152;
    c.Ver.ReDim(152);
    for (int k = 1; k <= 152; ++k) c.Ver.pon(k, {static_cast<double>(k), 0, 105});
    Curva_Informa(7);
    EXPECT_EQ(linea(0), "Curva Fina");
    EXPECT_EQ(linea(1), "Nº 7        Vértices 152");
    EXPECT_EQ(linea(2), "Cota        105.000");
    EXPECT_EQ(linea(3), "Longitud    151.000 m");
    EXPECT_FALSE(vista(4));  // open: no area
    EXPECT_EQ(tip().ahaCap_Color, 65535);
    EXPECT_DOUBLE_EQ(tip().Width, 220);
    // A closed index contour.
    c.nVer = 5;
    const double sq[][2] = {{0, 0}, {0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0.02}};
    for (int k = 1; k <= 5; ++k) c.Ver.pon(k, {sq[k][0], sq[k][1], 105});
    c.Maest = VTrue;
    Curva_Informa(7);
    EXPECT_EQ(linea(0), "Curva Maestra");
    EXPECT_EQ(linea(4), "Superficie  100.000 m2");
    EXPECT_EQ(tip().ahaCap_Color, 255);

    pon_textos(Dibujo_Actual.TeX, {"Hola"}, 2);
    Dibujo_Actual.TeX.TeX[1].Alto = 1.5;
    Texto_Informa(1);
    EXPECT_EQ(linea(0), "Texto");
    EXPECT_EQ(linea(1), "Nº 1");
    EXPECT_EQ(linea(2), "Nombre    Hola");
    EXPECT_EQ(linea(3), "Altura    1.50");
    EXPECT_EQ(linea(4), "Estilo      Arial");
    EXPECT_EQ(linea(5), "L2");

    apaga({18, 19, 20, 22, 10, 11, 12});
    Curva_Informa(7);
    EXPECT_DOUBLE_EQ(tip().Height, 48);  // title and height only
    Texto_Informa(1);
    EXPECT_DOUBLE_EQ(tip().Height, 40);  // title and layer row
    // Width from the layer row alone: "Capa         " at 150 (13 characters).
    EXPECT_DOUBLE_EQ(tip().Width, std::max(1230.0 + 20, 150.0 + 130) / 14.7 + 60);
    // A text beyond NoTex writes nothing.
    tip().LabI[0].Text = "sin tocar";
    Texto_Informa(2);
    EXPECT_EQ(linea(0), "sin tocar");
}

TEST_F(Informacion, TheTipKeepsInsideTheArea) {
    struct Caso {
        double W, H, Xs, Ys, Left, Rur;
    };
    const Caso casos[] = {{200, 50, 700, 100, 595, 125}, {200, 50, 500, 100, 515, 125},
                          {100, 80, 100, 500, 115, 415}, {100, 80, 100, 400, 115, 425}};
    for (const auto& c : casos) {
        tip().Width = c.W, tip().Height = c.H;
        Tip_Coloca(c.Xs, c.Ys, 800, 560);
        EXPECT_DOUBLE_EQ(tip().Left, c.Left) << c.Xs;
        EXPECT_DOUBLE_EQ(tip().Rur, c.Rur) << c.Ys;
    }
}

TEST_F(Informacion, OverlappingTrianglesOutlineBothAndTheLowerIsTheMenusAndNothingChanges) {
    pon_puntos(Dibujo_Actual.Pt, 4);
    auto& P = Dibujo_Actual.Pt;
    const double v[][3] = {{0, 0, 0}, {0, 0, 10}, {100, 0, 20}, {0, 100, 30}, {100, 100, 40}};
    for (int i = 1; i <= 4; ++i) P.X[i] = v[i][0], P.Y[i] = v[i][1], P.z[i] = v[i][2];
    auto& R = Dibujo_Actual.Tr;
    R.NoTri = 1;
    R.V1.ReDim(1), R.V2.ReDim(1), R.V3.ReDim(1);
    R.V1[0] = 1, R.V2[0] = 2, R.V3[0] = 3;  // both hold (10, 20)
    R.V1[1] = 1, R.V2[1] = 4, R.V3[1] = 3;
    Dibujo_Actual.Tri.DibujarTrianulos = 1;
    Dibujo_Actual.Tri.ContornoCol = 1;
    Dibujo_Actual.Capa_Tri.ReDim(1);
    Dibujo_Actual.Capa_Tri[0] = 5;  // above nocap: the hover must not clear the list
    // A polyline on a layer beyond nocap, away from the pointer.
    pon_polis(Dibujo_Actual.Cn, {polilinea({2, 4}, 0, 9)});
    Dibujo_Actual.Pols.DibujaPol = 1;
    vlm::ordenes::interaccion().Snap_Punto = true;
    const auto huella_pol = vlm::cercania::Huella_Polilineas(Dibujo_Actual);
    const auto huella_pun = vlm::cercania::Huella_Puntos(Dibujo_Actual);
    Propiedades_Rapidas(10, 20, 0, 800, 600);
    EXPECT_TRUE(tip().Prop_Encontrada);
    EXPECT_EQ(tip().Tri_Tocado, 0);
    EXPECT_EQ(tip().Tri_Debajo, 1);
    EXPECT_EQ(tip().Tri_Menu, 1);
    EXPECT_EQ(linea(0), "Triángulo 3D");
    EXPECT_EQ(linea(7), "Triángulo debajo Nº 1:  1, 4, 3");
    EXPECT_EQ(tip().Coordenadas, "10.000, 20.000, 15.000");
    EXPECT_EQ(vlm::cercania::Huella_Polilineas(Dibujo_Actual), huella_pol);
    EXPECT_EQ(vlm::cercania::Huella_Puntos(Dibujo_Actual), huella_pun);
    EXPECT_EQ(Dibujo_Actual.Capa_Tri.UBound(), 1);
    EXPECT_EQ(Dibujo_Actual.Capa_Tri[0], 5);
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[1].Capa, 9);
    // A hover that finds a point reads nothing of the model: after an edit
    // the triangle index's check waits for a hover or pick that does.
    auto& ix = vlm::cercania::indice_triangulos();
    vlm::cercania::Indices_Cercania_Invalida();
    Propiedades_Rapidas(100, 100, 4, 800, 600);
    EXPECT_EQ(linea(0).rfind("Punto", 0), 0u) << linea(0);
    EXPECT_TRUE(ix.Por_Comprobar());
    Propiedades_Rapidas(10, 20, 0, 800, 600);
    EXPECT_FALSE(ix.Por_Comprobar());
    EXPECT_EQ(tip().Tri_Tocado, 0);
    // Nowhere: the tip hides; the status keeps the pointer.
    Propiedades_Rapidas(500, 500, 0, 800, 600);
    EXPECT_FALSE(tip().Prop_Encontrada);
    EXPECT_FALSE(tip().Visible);
    EXPECT_EQ(tip().Coordenadas, "500.000, 500.000, 0.000");
    EXPECT_TRUE(informes.empty());
}

}  // namespace
