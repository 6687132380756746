// Marking and inserting "@" points on a polyline.
#include <gtest/gtest.h>

#include "app/core/util/perfil_especial.h"
#include "dibujo_prueba.h"
#include "platform/errorwin/ventana_error_guion.h"
#include "vlm_test/support.h"

namespace {

// (0,0,0)-(10,0,10) as polyline 1, at 0.1 m per pixel (tolerance 1 m).
struct Segmento : prueba::Dibujo {
    Segmento() {
        auto a = punto("1", 0, 0, 0, "A"), b = punto("2", 10, 0, 10, "B");
        poli({a, b}, 0, 1);
    }
};

TEST(PerfilEspecial, MarcaVerticeCercano) {
    Segmento d;
    // The click is within the 1 m tolerance, so vertex 1 gets "@" added to its code and no point
    // is inserted.
    Pol_Inserta_Punto_de_Perfil(1, 1, 0.5, 0);  // 5 pixels from vertex 1
    EXPECT_EQ(d.pt.Codigo[1], "A@");
    // A second click on the same vertex must not give "A@@".
    Pol_Inserta_Punto_de_Perfil(1, 1, 0.5, 0);
    EXPECT_EQ(d.pt.Codigo[1], "A@");
    EXPECT_EQ(d.redibujos, 2);  // redrawn in both cases
    // The distance to vertex 2 is hypot(0.4, 0.3) = 0.5 m, so the far end of the segment is marked
    // in the same way.
    Pol_Inserta_Punto_de_Perfil(1, 1, 9.6, 0.3);
    EXPECT_EQ(d.pt.Codigo[2], "B@");
    EXPECT_EQ(d.pt.nPtos, 2);
}

TEST(PerfilEspecial, InsertaEnLaDireccionDelSegmento) {
    Segmento d;
    // The click is 5 m from P1, since hypot(4, 3) = 5, and that length is laid off along the
    // segment. The new point falls at x = 5, not at the foot x = 4.
    Pol_Inserta_Punto_de_Perfil(1, 1, 4, 3);
    ASSERT_EQ(d.pt.nPtos, 3);
    EXPECT_NEAR(d.pt.X[3], 5, 1e-8);  // distance 5 from P1 along the segment
    EXPECT_NEAR(d.pt.Y[3], 0, 1e-8);
    // Height is interpolated over the segment: 0 + 10 * 5 / 10 = 5.
    EXPECT_NEAR(d.pt.z[3], 5, 1e-12);
    EXPECT_EQ(d.pt.Codigo[3], "@");
    // Point 3 is last in the point table but goes between 1 and 2 in the vertex order.
    EXPECT_EQ(d.vertices(1), (std::vector<std::int32_t>{1, 3, 2}));
    EXPECT_EQ(vlm::division_segmento().partes, 2);
    // This is the plan length of the whole segment before the split; with the 10 m of height it
    // would be about 14.14.
    EXPECT_EQ(vlm::division_segmento().distancia, 10);
}

TEST(PerfilEspecial, InsertaElPieDeLaPerpendicular) {
    Segmento d;
    double X = 4, Y = 3;
    Pol_Inserta_Punto_Perfil(1, 0, X, Y);
    ASSERT_EQ(d.pt.nPtos, 3);
    EXPECT_NEAR(d.pt.X[3], 4, 1e-8);
    EXPECT_NEAR(d.pt.Y[3], 0, 1e-8);
    // The height is 0 here, while the segment itself is at 4 above this foot.
    EXPECT_EQ(d.pt.z[3], 0);
    EXPECT_EQ(d.vertices(1), (std::vector<std::int32_t>{1, 3, 2}));
    // One white line is drawn, ending at the click.
    ASSERT_EQ(d.lineas.size(), 1u);
    EXPECT_EQ(d.lineas[0].color, 0xFFFFFF);
    EXPECT_EQ(d.lineas[0].X2, 4);
    EXPECT_EQ(d.lineas[0].Y2, 3);
}

TEST(PerfilEspecial, CodigoBarraSeVuelveArroba) {
    Segmento d;
    // A code that is just "/" is replaced, so the result is "@" and not "/@".
    d.pt.Codigo[1] = "/";
    // The click is about 2.02 m from vertex 1, but its foot (0.3, 0) is only 0.3 m away.
    double X = 0.3, Y = 2;
    Pol_Inserta_Punto_Perfil(1, 0, X, Y);
    EXPECT_EQ(d.pt.Codigo[1], "@");
    EXPECT_EQ(d.redibujos, 1);
    Pol_Inserta_Punto_Perfil(1, 0, X, Y);  // already marked: no redraw
    EXPECT_EQ(d.redibujos, 1);
    // Given an existing point, its coordinates and 0.03 are used.
    auto p = d.punto("p", 9.98, 5, 0);
    // Zeroed so that the check on X shows the call wrote the coordinates of p into the caller's
    // variables. The foot (9.98, 0) is 0.02 m from vertex 2, inside 0.03.
    X = Y = 0;
    Pol_Inserta_Punto_Perfil(1, p, X, Y);
    EXPECT_EQ(X, 9.98);
    EXPECT_EQ(d.pt.Codigo[2], "B@");
}

TEST(PerfilEspecial, SinPieNoCambiaNada) {
    Segmento d;
    double X = 15, Y = 3;  // beyond the P2 end
    Pol_Inserta_Punto_Perfil(1, 0, X, Y);
    X = -4;
    Pol_Inserta_Punto_Perfil(1, 0, X, Y);
    EXPECT_EQ(d.pt.nPtos, 2);
    EXPECT_EQ(d.redibujos, 0);
}

TEST(PerfilEspecial, ElPrimerSegmentoSeQuedaSiElOtroNoBajaDelEntero) {
    // Segments at 3.4 and 3.2 from the click: best becomes 3, and 3.2 is not
    // below it.
    prueba::Dibujo d;
    // The chain is open: a-b runs at y = 0 and c-e at y = 6.6. The upright b-c is 5 m from the
    // click, so it does not compete with them.
    auto a = d.punto("a", 0, 0, 0), b = d.punto("b", 10, 0, 0), c = d.punto("c", 10, 6.6, 0),
         e = d.punto("e", 0, 6.6, 0);
    d.poli({a, b, c, e});
    double X = 5, Y = 3.4;
    Pol_Inserta_Punto_Perfil(1, 0, X, Y);
    ASSERT_EQ(d.pt.nPtos, 5);
    EXPECT_NEAR(d.pt.Y[5], 0, 1e-8);  // the foot on the first segment
    EXPECT_EQ(d.vertices(1), (std::vector<std::int32_t>{1, 5, 2, 3, 4}));
}

TEST(PerfilEspecial, ErroresAlInformeCentral) {
    vlm::test::FreshProfile perfil;
    vlm::platform::VentanaErrorGuionada v;
    vlm::platform::VentanaErrorGuionada::Instala i(v);
    Segmento d;
    // Polyline 1 has a single segment, so segment 5 is out of range; below, polyline 7 does not
    // exist. Both errors must end in the scripted window under the name of the procedure that
    // failed, without reaching the test as exceptions.
    Pol_Inserta_Punto_de_Perfil(1, 5, 1, 1);
    double X = 1, Y = 1;
    Pol_Inserta_Punto_Perfil(7, 0, X, Y);
    ASSERT_EQ(v.llamadas.size(), 2u);
    EXPECT_EQ(v.llamadas[0].donde, "Pol_Inserta_Punto_de_Perfil - Error nº 9: Subscript out of range");
    EXPECT_EQ(v.llamadas[1].donde, "Pol_Inserta_Punto_Perfil - Error nº 9: Subscript out of range");
    Pol_Inserta_Punto_de_Perfil(0, 1, 1, 1);  // n < 1: nothing, no report
    EXPECT_EQ(v.llamadas.size(), 2u);
}

}  // namespace
