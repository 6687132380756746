// The 3D view's box, centre, edges and faces, the box as entities and the
// options kept in the drawing.
#include "app/render/vista_3d.h"

#include "app/core/model/propiedades.h"
#include "app/render/tests/comun.h"
#include "app/render/triangulos.h"

namespace gdi = vlm::platform;
using vlm::render::En3D;

namespace {

// The four points climb steadily in X, Y and Z, so a box limit tells which point set it: a MaxY of
// 30 comes from point 3, a MinZ of 102 from point 2.
class Vista3D : public vlm::test_render::Render {
protected:
    void SetUp() override {
        Render::SetUp();
        // En3D is a global that the tests write to, so it is reset here and again in TearDown;
        // otherwise the box or switches of one test would reach the next.
        En3D = {};
        vlm::test_modelo::pon_capas(Dibujo_Actual.Cp, 2, "Vista");
        for (int i = 0; i <= 2; ++i) Dibujo_Actual.Cp.Capas[i].activa = VTrue;
        auto& P = Dibujo_Actual.Pt;
        vlm::test_modelo::pon_puntos(P, 4);  // (k, 10k, 100 + k)
        // Point 4 goes on layer 2 by itself, so switching that layer off removes just the highest
        // point.
        P.CapaP[4] = 2;
    }
    void TearDown() override {
        En3D = {};
        vlm::render::Triangulos_Vista_Reinicia();
        Render::TearDown();
    }
    // Takes the maxima first, then the minima, like the En3D.Caja initialiser. Exact comparison
    // works because the coordinates are small whole numbers.
    void caja(double MaxX, double MaxY, double MaxZ, double MinX, double MinY, double MinZ) {
        const auto& C = En3D.Caja;
        EXPECT_EQ(C.MaxX, MaxX);
        EXPECT_EQ(C.MaxY, MaxY);
        EXPECT_EQ(C.MaxZ, MaxZ);
        EXPECT_EQ(C.MinX, MinX);
        EXPECT_EQ(C.MinY, MinY);
        EXPECT_EQ(C.MinZ, MinZ);
    }
};

}  // namespace

TEST_F(Vista3D, BoxOfThePointsOnVisibleLayers) {
    Dibujo_Actual.Pun.DibujaPtos = 1;
    Dibujo_Actual.Cp.Capas[2].activa = VFalse;
    vlm::render::En3D_Centro_Calcula();
    caja(3, 30, 103, 1, 10, 101);
    // The centre is the middle of the box: (1 + 3) / 2 = 2, (10 + 30) / 2 = 20, (101 + 103) / 2 =
    // 102.
    EXPECT_EQ(Vista_3D.Xc, 2);
    EXPECT_EQ(Vista_3D.Yc, 20);
    EXPECT_EQ(Vista_3D.Zc, 102);
    EXPECT_EQ(Dibujo_Actual.Zm.MaxZ, 103);
}

TEST_F(Vista3D, HeightsOfZeroLeftOutOfTheRangeOnRequest) {
    auto& P = Dibujo_Actual.Pt;
    Dibujo_Actual.Pun.DibujaPtos = 1;
    P.z[1] = 0;
    // Far outside the other points, so MinX would show -50 if point 1 were counted. It stays out
    // in the second calculation too, since no point with a height comes before it.
    P.X[1] = -50;
    En3D.Cotas_Cero_2D = -1;
    vlm::render::En3D_Centro_Calcula();
    caja(4, 40, 104, 2, 20, 102);  // point 1 does not start the box...
    P.z[3] = 0;
    // Point 3 comes after point 2 has started the box, so its X raises MaxX from 4 to 70 while its
    // height of 0 leaves MinZ at 102.
    P.X[3] = 70;
    vlm::render::En3D_Centro_Calcula();
    caja(70, 40, 104, 2, 20, 102);  // ... and a later one widens X, Y only
}

TEST_F(Vista3D, ModelExtentsWhenPointsAreNotDrawn) {
    vlm::test_modelo::pon_triangulos(Dibujo_Actual.Tr, {{1, 2, 3}, {2, 3, 4}});
    // 77 is no possible centre of this model, so the later check can tell a computed value, (1 +
    // 4) / 2 = 2.5, from an untouched one.
    Vista_3D.Xc = 77;
    vlm::render::En3D_Centro_Calcula();
    caja(4, 40, 104, 1, 10, 101);
    EXPECT_EQ(Vista_3D.Xc, 2.5);
    // Points drawn inside the model: the model's box.
    Dibujo_Actual.Pun.DibujaPtos = 1;
    Dibujo_Actual.Tri.DibujarTrianulos = 1;
    // Emptied so that the next check cannot pass on the box left by the previous calculation.
    En3D.Caja = {};
    vlm::render::En3D_Centro_Calcula();
    caja(4, 40, 104, 1, 10, 101);
    // Nothing drawn and no model: the centre stays.
    Dibujo_Actual.Pun.DibujaPtos = 0;
    vlm::test_modelo::pon_triangulos(Dibujo_Actual.Tr, {});
    Vista_3D.Xc = 77;
    vlm::render::En3D_Centro_Calcula();
    EXPECT_EQ(Vista_3D.Xc, 77);
}

// Triangles run 0..NoTri: a model of one (NoTri 0) has a box and a centre
// as a model of two does.
TEST_F(Vista3D, AModelOfOneTriangleHasItsBox) {
    // Point 3 is on no corner, but points 1 and 4 hold the extremes, so the box equals that of the
    // whole model.
    vlm::test_modelo::pon_triangulos(Dibujo_Actual.Tr, {{1, 2, 4}});
    Vista_3D.Xc = 77;
    vlm::render::En3D_Centro_Calcula();
    caja(4, 40, 104, 1, 10, 101);
    EXPECT_EQ(Vista_3D.Xc, 2.5);
    EXPECT_EQ(Vista_3D.Yc, 25);
    // NoTri 0 with empty corner arrays is a drawing's empty model: no box.
    Dibujo_Actual.Tr = u_Triangulos{};
    // An extent left in the drawing must not count as a model: using it would move the centre away
    // from 77.
    Dibujo_Actual.Zm.MaxX = 999;
    Vista_3D.Xc = 77;
    vlm::render::En3D_Centro_Calcula();
    EXPECT_EQ(Vista_3D.Xc, 77);
}

TEST_F(Vista3D, BoxEdgesAndFaces) {
    En3D.Caja = {10, 10, 10, 0, 0, 0};
    // The argument is the switch: 0 draws nothing, -1 draws the edges.
    vlm::render::En3D_Caja_Aristas(0);
    EXPECT_TRUE(area.trazos.empty());
    vlm::render::En3D_Caja_Aristas(-1);
    ASSERT_EQ(area.Cuenta("lineas"), 12);
    int discontinuas = 0;
    for (const auto& t : area.trazos) {
        EXPECT_EQ(t.estilo.pluma.color, 0xFFFFFF);
        discontinuas += t.estilo.pluma.estilo == gdi::PS_DASH;
    }
    EXPECT_EQ(discontinuas, 5);
    // The dashed edges must not leave their style on the surface, or later strokes would come out
    // dashed.
    EXPECT_EQ(area.DrawStyle, gdi::PS_SOLID);
    // The clipping box's prism in the 3D view: twelve more, four yellow.
    Vista_3D.ON = true;
    // Here each axis gives its low value and then its high one, unlike En3D.Caja, which lists the
    // three maxima first.
    vlm::render::Caja_Recorte = {true, 2, 8, 2, 8, 0, 10};
    area.Borra_Trazos();
    vlm::render::En3D_Caja_Aristas(-1);
    EXPECT_EQ(area.Cuenta("lineas"), 24);
    int amarillas = 0;
    // Red is the low byte of a colour, so 0x00FFFF is red plus green. The box's own twelve edges
    // are white and add nothing to this count.
    for (const auto& t : area.trazos) amarillas += t.estilo.pluma.color == 0x00FFFF;
    EXPECT_EQ(amarillas, 4);
    Vista_3D.ON = false;
    // Faces only while they are switched on.
    area.Borra_Trazos();
    vlm::render::En3D_Caja_Caras();
    EXPECT_TRUE(area.trazos.empty());
    En3D.Caras = -1;
    vlm::render::En3D_Caja_Caras();
    EXPECT_EQ(area.Cuenta("region"), 2);
    // Each GDI object made for the edges and faces must have been released by now.
    EXPECT_EQ(gdi::Objetos_Gdi_Vivos(), 0);
}

TEST_F(Vista3D, PanelsBecomeEntities) {
    Dibujo_Actual.Pun.DibujaPtos = 1;
    // The new entities are appended, so the counts taken beforehand locate them: the first new
    // layer is capas + 1, the first new polyline polis + 1.
    const auto n = Dibujo_Actual.Pt.nPtos;
    const auto capas = Dibujo_Actual.Cp.nocap;
    const auto polis = Dibujo_Actual.Cn.NoPoli;
    vlm::render::En3D_Panos_Crea();
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, n + 8);
    ASSERT_EQ(Dibujo_Actual.Cp.nocap, capas + 2);
    EXPECT_EQ(Dibujo_Actual.Cp.Capas[capas + 1].Nombre, "Panos3D_Inferior");
    EXPECT_EQ(Dibujo_Actual.Cp.Capas[capas + 2].Nombre, "Panos3D_Superior");
    EXPECT_EQ(Dibujo_Actual.Cp.Capas[capas + 2].Color, 0x00FFFF);
    EXPECT_EQ(Dibujo_Actual.Cp.Capas[capas + 2].tiplin, 1);
    ASSERT_EQ(Dibujo_Actual.Cn.NoPoli, polis + 6);
    const auto& bajo = Dibujo_Actual.Cn.Cn[polis + 1];
    EXPECT_EQ(bajo.nVer, 5);
    // The panel is closed by repeating its first point: five vertices on four corners, at the
    // box's lowest height, 101.
    EXPECT_EQ(bajo.Ver[1], bajo.Ver[5]);
    EXPECT_EQ(Dibujo_Actual.Pt.z[bajo.Ver[1]], 101);
    const auto& poste = Dibujo_Actual.Cn.Cn[polis + 3];
    EXPECT_EQ(poste.nVer, 2);
    // The post's second vertex is its upper end, at the box's highest height, 104.
    EXPECT_EQ(Dibujo_Actual.Pt.z[poste.Ver[2]], 104);
    EXPECT_EQ(Dibujo_Actual.Pols.DibujaPol, 1);
}

TEST_F(Vista3D, OptionsRestoredFromTheDrawing) {
    // Without "3D_Si" nothing changes.
    En3D.Aristas = -1;
    Vista_3D.Ra = 0.5;
    Dato_Dibujo_Pon("3D_cj", "False");
    vlm::render::En3D_Saca_val();
    // "3D_cj" is already stored as False and would have set this to 0, so -1 shows that nothing is
    // read without "3D_Si".
    EXPECT_EQ(En3D.Aristas, -1);
    Dato_Dibujo_Pon("3D_Si", "Si");
    Dato_Dibujo_Pon("3D_cS", "True");
    Dato_Dibujo_Pon("3D_Ej", "False");
    Dato_Dibujo_Pon("3D_2D", "True");
    Dato_Dibujo_Pon("3D_Rx", "0.25");
    Dato_Dibujo_Pon("3D_Ry", "-1.5");
    Dato_Dibujo_Pon("3D_Rz", "3");
    Dato_Dibujo_Pon("3D_of", "0.1");
    // Clearing the hook first proves that Instala_Primitivas installs it; the call below goes
    // through the hook, not straight to the function.
    vlm::servicio_vista().En3D_Saca_val = nullptr;
    vlm::render::Instala_Primitivas();
    vlm::servicio_vista().En3D_Saca_val();
    // The stored words become numeric switches: "True" gives -1 and "False" gives 0.
    EXPECT_EQ(En3D.Aristas, 0);
    EXPECT_EQ(En3D.Caras, -1);
    EXPECT_EQ(En3D.Ejes, 0);
    EXPECT_EQ(En3D.Cotas_Cero_2D, -1);
    EXPECT_EQ(Vista_3D.Ra, 0.25);
    EXPECT_EQ(Vista_3D.Rb, -1.5);
    EXPECT_EQ(Vista_3D.Rc, 3);
    EXPECT_EQ(Vista_3D.Desfase_Z, 0.1);
    EXPECT_TRUE(informes.empty());
    // A value that does not convert stops there and is reported.
    Dato_Dibujo_Pon("3D_Ry", "abc");
    Dato_Dibujo_Pon("3D_Rx", "2");
    Dato_Dibujo_Pon("3D_Rz", "9");
    // Set beforehand to show that it is cleared even when the reading stops at a bad value.
    En3D.Terreno_del_Dibujo = true;
    vlm::render::En3D_Saca_val();
    // The values are read in the order Rx, Ry, Rz: 2 was taken before "abc" failed, and the 9
    // after it was not reached, so Rc keeps 3 from the first reading.
    EXPECT_EQ(Vista_3D.Ra, 2);
    EXPECT_EQ(Vista_3D.Rc, 3);
    EXPECT_FALSE(En3D.Terreno_del_Dibujo);
    ASSERT_EQ(informes.size(), 1u);
    EXPECT_EQ(informes[0], "En3D_Saca_val - Error nº 13: Type mismatch");
}
