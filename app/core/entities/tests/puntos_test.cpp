// Appenders, command preconditions and polyline utilities.
#include "app/core/entities/polilineas.h"
#include "app/core/entities/precondiciones.h"
#include "app/core/entities/tests/fixture_creacion.h"
#include <cmath>

#include "app/core/model/borra.h"
#include "app/core/model/clases.h"
#include "app/core/model/registros.h"
#include "app/core/model/transformadas.h"
#include "app/core/util/enlace.h"

namespace vlm::test_creacion {
namespace {

using EntidadApendices = Entidad;

// A requested layer inside the table is used as given; otherwise the point takes the current
// layer, once that has been brought into the table. A current layer of 0 becomes 1 here, whereas
// Ptos_crea_uno_NXYZC raises it to the highest.
TEST_F(EntidadApendices, PuntoCreaCapas) {
    capas(3);
    auto& d = Dibujo_Actual;
    d.Capa_Actual = 0;
    Punto_crea("A", 1, 2, 3, "c", 0);  // layer 0, current 0: both become 1
    EXPECT_EQ(d.Capa_Actual, 1);
    Punto_crea("B", 4, 5, 6, "", 2);
    d.Capa_Actual = 2;
    Punto_crea("C", 0, 0, 0, "", 4);  // nocap + 1: the current layer
    d.Capa_Actual = 9;                // beyond the table: the highest layer
    Punto_crea("D", 0, 0, 0, "", 0);
    ASSERT_EQ(d.Pt.nPtos, 4);
    EXPECT_EQ(d.Pt.CapaP[1], 1);
    EXPECT_EQ(d.Pt.CapaP[2], 2);
    EXPECT_EQ(d.Pt.CapaP[3], 2);
    EXPECT_EQ(d.Pt.CapaP[4], 3);
    EXPECT_EQ(d.Pt.Nmb[1], "A");
    EXPECT_EQ(d.Pt.Codigo[1], "c");
    EXPECT_EQ(d.Pt.Inform[1], "");
    EXPECT_DOUBLE_EQ(PZ(1), 3);
    // Four points and the unused slot 0.
    EXPECT_EQ(d.Pt.X.size(), 5u);
}

// With an empty layer table, the append first makes a layer called "Puntos" and puts the point on
// it, even though layer 0 was requested.
TEST_F(EntidadApendices, SinCapasSeCreaLaPrimera) {
    Punto_crea("A", 1, 2, 3, "", 0);
    auto& d = Dibujo_Actual;
    ASSERT_EQ(d.Cp.nocap, 1);
    EXPECT_EQ(d.Cp.Capas[1].Nombre, "Puntos");
    EXPECT_EQ(d.Pt.CapaP[1], 1);
}

TEST_F(EntidadApendices, PuntoCreaEnVista3D) {
    capas(1);
    Vista_3D.ON = true;
    Vista_3D.Ra = 0, Vista_3D.Desfase_Z = 0;  // no turn
    Vista_3D.Xc = 10;
    Vista_3D.Yc = 20;
    Vista_3D.Exagera = 2;
    // The plan arrays are not sized beforehand, so the append has to make room for index 1 itself.
    // They keep the true 11 and 5, while the drawing shows the projection of the offsets from the
    // centre: 11 - 10 = 1, 22 - 20 = 2 and 5 * 2 = 10, with Z set to 0.
    Punto_crea("A", 11, 22, 5, "", 1);
    EXPECT_DOUBLE_EQ(X_Planta[1], 11);
    EXPECT_DOUBLE_EQ(Z_Planta[1], 5);
    double x = 0, y = 0;
    vlm::En3D_Proyecta(1, 2, 10, 0, 0, 0, x, y);
    EXPECT_DOUBLE_EQ(PX(1), x);
    EXPECT_DOUBLE_EQ(PY(1), y);
    EXPECT_DOUBLE_EQ(PZ(1), 0);
}

TEST_F(EntidadApendices, PolilineasYReglasDeCapa) {
    capas(3);
    auto& d = Dibujo_Actual;
    // Outside the three layers on purpose. crea_Pol uses layer 3 without correcting this value,
    // while Pol_crea_Indices further down does set it to 3.
    d.Capa_Actual = 7;
    crea_Pol(3);
    EXPECT_EQ(d.Capa_Actual, 7);  // crea_Pol leaves the current layer alone
    EXPECT_EQ(Pol(1).Capa, 3);    // but never uses a layer that is not there
    EXPECT_EQ(Pol(1).nVer, 3);
    // Three vertices plus slot 0, which holds the polyline's type code rather than a vertex.
    EXPECT_EQ(Pol(1).Ver.size(), 4u);
    VArray<std::int32_t> l;
    l.ReDim(3);
    // Not carried over: Pol_crea_Indices copies slots 1 to 3 and leaves the new polyline's code at
    // 0.
    l[0] = 99;
    l[1] = 5;
    l[2] = 6;
    l[3] = 7;
    Pol_crea_Indices(3, l);
    EXPECT_EQ(d.Capa_Actual, 3);
    EXPECT_EQ(Pol(2).Ver[0], 0);
    EXPECT_EQ(Pol(2).Ver[3], 7);
    // Pol_crea_Copia does keep the code in slot 0, with one exception: codes strictly between
    // -3099 and -3000 turn into -3200. The two limits themselves stay as they are.
    for (auto [codigo, esperado] : {std::pair{-3050, -3200}, {-3099, -3099}, {-3000, -3000}, {-3001, -3200}}) {
        l[0] = codigo;
        Pol_crea_Copia(3, l, 2);
        EXPECT_EQ(Pol(d.Cn.NoPoli).Ver[0], esperado) << codigo;
        EXPECT_EQ(Pol(d.Cn.NoPoli).Capa, 2);
    }
    // Layer 0 falls back to the current layer, which is 3 by now.
    Pol_crea_2_Puntos(4, 9, 0);
    EXPECT_EQ(Pol(d.Cn.NoPoli).Ver[1], 4);
    EXPECT_EQ(Pol(d.Cn.NoPoli).Ver[2], 9);
    EXPECT_EQ(Pol(d.Cn.NoPoli).Capa, 3);
    // A negative vertex count does not throw out of crea_Pol; it leaves one report. Only the start
    // of the text is compared, up to the error number.
    crea_Pol(-1);
    ASSERT_EQ(informes.size(), 1u);
    EXPECT_EQ(informes[0].rfind(" crea Pol - Error nº 9: ", 0), 0u) << informes[0];
}

TEST_F(EntidadApendices, Rectangulo) {
    capas(1);
    Rectangulo_crea(10, 20, 4, 3, 0, 0, 0);
    auto& d = Dibujo_Actual;
    ASSERT_EQ(d.Pt.nPtos, 4);
    ASSERT_EQ(d.Cn.NoPoli, 1);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(d.Pt.Codigo[static_cast<std::size_t>(i)], "/");
    // The given Y, 20, is the top edge and the height runs downwards: 20 - 3 = 17.
    EXPECT_DOUBLE_EQ(PY(3), 17);
    EXPECT_EQ(Pol(1).nVer, 5);
    EXPECT_EQ(Pol(1).Ver[1], Pol(1).Ver[5]);
    EXPECT_EQ(Pol(1).col, 255);
    // With the last three arguments set, the call adds eight points and three polylines instead of
    // four and one. Point 9 lies 1 below the top edge and point 11 lies 0.5 above the bottom edge
    // at -3.
    Rectangulo_crea(0, 0, 4, 3, 1, 1, 0.5);
    EXPECT_EQ(d.Pt.nPtos, 12);
    EXPECT_EQ(d.Cn.NoPoli, 4);
    EXPECT_EQ(Pol(2).col, 0);
    EXPECT_DOUBLE_EQ(PY(9), -1);
    EXPECT_DOUBLE_EQ(PY(11), -2.5);
}

TEST_F(EntidadApendices, PuntosRedimensiona) {
    capas(2);
    test_modelo::pon_puntos(Dibujo_Actual.Pt, 3);
    test_modelo::pon_polis(Dibujo_Actual.Cn, {test_modelo::polilinea({1, 2})});
    Dibujo_Actual.Capa_Actual = 0;
    // Growing keeps the existing points and puts the new ones on layer 1 when the current layer is
    // 0.
    Puntos_Redimensiona(5);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 5);
    EXPECT_EQ(Dibujo_Actual.Pt.CapaP[5], 1);
    EXPECT_DOUBLE_EQ(PX(3), 3);
    Dibujo_Actual.Cv.NoCurvas = 4;
    // Polylines refer to points by number, so resizing to no points also empties the polylines,
    // triangles and curves. Only slot 0 remains in the arrays.
    Puntos_Redimensiona(0);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 0);
    EXPECT_EQ(Dibujo_Actual.Cn.NoPoli, 0);
    EXPECT_EQ(Dibujo_Actual.Tr.NoTri, 0);
    EXPECT_EQ(Dibujo_Actual.Cv.NoCurvas, 0);
    EXPECT_EQ(Dibujo_Actual.Pt.X.size(), 1u);
}

TEST_F(EntidadApendices, CapaAñadeRapidaYLinea) {
    capas(1);
    // The added layer also becomes the current one.
    Capa_Añade_Rapida("C1", VTrue, 77, 3);
    EXPECT_EQ(Dibujo_Actual.Cp.nocap, 2);
    EXPECT_EQ(Dibujo_Actual.Capa_Actual, 2);
    EXPECT_EQ(Dibujo_Actual.Cp.Capas[2].tiplin, 3);
    // A line type of 70000 is refused with an exception instead of being cut down to fit.
    EXPECT_THROW(Capa_Añade_Rapida("X", VTrue, 0, 70000), vlm::VbError);

    vlm::platform::Superficie_Grabadora s(100, 100);
    vlm::servicio_vista().draw = &s;
    Dibujo_Actual.Zm.EE = 1;
    Dibujo_Actual.Zm.Def_Vert = 1;
    Dibujo_Actual.Zm.DrawY = 100;
    // At scale 1 on a surface 100 high, Y = 10 lands on row 100 - 10 = 90, as rows count
    // downwards. Colour 0 comes out as cyan.
    Linea_Pinta_2P(0, 0, 10, 10, 0);
    ASSERT_EQ(s.trazos.size(), 1u);
    EXPECT_EQ(s.trazos[0].estilo.pluma.color, vlm::platform::RGB(0, 255, 255));
    EXPECT_DOUBLE_EQ(s.trazos[0].puntos[1].y, 90);
    // Far coordinates are clamped to 32000 pixels. The sign flips for Y because a greater height
    // means a smaller row.
    EXPECT_EQ(vlm::Pantalla_X(1e9), 32000);
    EXPECT_EQ(vlm::Pantalla_Y(1e9), -32000);
}

// Pantalla_Y takes the whole part below of the scaled height, like
// Pantalla_X, so the row maps back at most one EE / Def_Vert below Y.
TEST_F(EntidadApendices, PantallaYTomaLaParteEnteraPorDebajo) {
    auto& z = Dibujo_Actual.Zm;
    struct Caso {
        double EE, Def_Vert, oY, DrawY, Y;
        std::int32_t fila;
    } casos[] = {
        {1, 1, 0, 400, 10.7, 390},   {1, 1, 0, 400, 10.5, 390},  {1, 1, 0, 400, 11.5, 389},
        {1, 1, 0, 400, -0.5, 401},   {2, 1, 100, 300, 103.9, 299}, {0.5, 3, 0, 200, 1.2, 193},
    };
    // The row is DrawY less the floor of (Y - oY) * Def_Vert / EE. In the last case 1.2 * 3 / 0.5
    // = 7.2, floor 7, so 200 - 7 = 193. The case of -0.5 tells floor from truncation: the floor is
    // -1 and the row 401, where truncation would give 400.
    for (const auto& c : casos) {
        z.EE = c.EE;
        z.Def_Vert = c.Def_Vert;
        z.oY = c.oY;
        z.DrawY = c.DrawY;
        const std::int32_t f = vlm::Pantalla_Y(c.Y);
        EXPECT_EQ(f, c.fila) << c.Y;
        // For row 193 this gives 7 * 0.5 / 3 = 1.1667, below 1.2 by less than one row's height of
        // 0.1667. The 1e-9 only absorbs rounding.
        const double atras = Pantalla_a_Y(static_cast<float>(f));
        EXPECT_LE(atras, c.Y + 1e-9) << c.Y;
        EXPECT_GT(atras, c.Y - c.EE / c.Def_Vert - 1e-9) << c.Y;
    }
}

// The view's pixels of a range of points, as pairs and as two rows: each
// point's own (worked by hand), nothing written outside the range.
TEST_F(EntidadApendices, PantallaXYDeUnTramoEnParesYEnFilas) {
    auto& z = Dibujo_Actual.Zm;
    z.EE = 0.5, z.Ox = 10, z.oY = 20, z.Def_Vert = 2, z.DrawY = 300;
    const double dx = 1, dy = -1;
    // Point 0 unused; 2..4 turned, 1 and 5 left alone.
    const double X[] = {0, 50, 14.0, 8.0, 1e9, 60};
    const double Y[] = {0, 50, 30.0, 10.0, 21.125, 60};
    struct Caso {
        std::size_t k;
        // The shifts dx and dy are added before scaling. Point 2 gives (14 + 1 - 10) / 0.5 = 10
        // across and 300 - (30 - 1 - 20) * 2 / 0.5 = 264 down; point 4 is clamped in X.
        std::int32_t x, y;
    } casos[] = {{2, 10, 264}, {3, -2, 344}, {4, 32000, 300}};
    // A value none of the expected pixels has, so an untouched slot can be recognised.
    constexpr std::int32_t Nada = -777;
    std::vector<vlm::Pixel_XY> pares(6, vlm::Pixel_XY{Nada, Nada});
    std::vector<std::int32_t> xs(6, Nada), ys(6, Nada);
    // The end of the range, 5, is excluded. Results go to the same index as their point, so the
    // output must reach the last index used, not just the length of the range.
    vlm::Pantalla_XY(X, Y, 2, 5, dx, dy, pares.data());
    vlm::Pantalla_XY(X, Y, 2, 5, dx, dy, xs.data(), ys.data());
    for (const auto& c : casos) {
        EXPECT_EQ(pares[c.k].x, c.x) << c.k;
        EXPECT_EQ(pares[c.k].y, c.y) << c.k;
        EXPECT_EQ(xs[c.k], c.x) << c.k;
        EXPECT_EQ(ys[c.k], c.y) << c.k;
    }
    for (const std::size_t k : {0u, 1u, 5u}) {
        EXPECT_EQ(pares[k].x, Nada) << k;
        EXPECT_EQ(pares[k].y, Nada) << k;
        EXPECT_EQ(xs[k], Nada) << k;
        EXPECT_EQ(ys[k], Nada) << k;
    }
}

// The pairs keep the extreme pixels whole: the clamp on each side, a
// coordinate too far for 32 bits (0), and those just inside the clamp.
TEST_F(EntidadApendices, PantallaXYEnParesGuardaLosExtremos) {
    auto& z = Dibujo_Actual.Zm;
    // With scale 1 and no offsets, the pixel is the floor of X and minus the floor of Y. So
    // -31999.5 gives -32000 across and 32000 down, reaching the limit by the floor alone, without
    // the clamp.
    z.EE = 1, z.Ox = 0, z.oY = 0, z.Def_Vert = 1, z.DrawY = 0;
    const double X[] = {0, -1e9, 1e9, 1e12, 31999.5, -31999.5, -32000.5};
    const double Y[] = {0, 1e9, -1e9, -1e12, -31999.5, 31998.5, 32000.5};
    const std::int32_t x[] = {0, -32000, 32000, 0, 31999, -32000, -32000};
    const std::int32_t y[] = {0, -32000, 32000, 0, 32000, -31998, -32000};
    std::vector<vlm::Pixel_XY> pares(7, vlm::Pixel_XY{1, 1});
    vlm::Pantalla_XY(X, Y, 1, 7, 0, 0, pares.data());
    for (std::size_t k = 1; k < 7; ++k) {
        EXPECT_EQ(pares[k].x, x[k]) << k;
        EXPECT_EQ(pares[k].y, y[k]) << k;
    }
}

// The calls made through servicio_entidades must act on the same drawing as the direct ones.
// Punto_crea also returns the number of the new point, 2 for the second.
TEST_F(EntidadApendices, EnlaceDeLasUtilidades) {
    capas(1);
    vlm::servicio_entidades().Punto_crea("E", 1, 1, 1, "", 0);
    vlm::servicio_entidades().crea_Pol(2);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 1);
    EXPECT_EQ(Dibujo_Actual.Cn.NoPoli, 1);
    EXPECT_EQ(vlm::servicio_entidades().Punto_crea("M", 2, 2, 2, "", 0), 2);
}

using EntidadPrecondiciones = Entidad;

TEST_F(EntidadPrecondiciones, MensajesSimples) {
    EXPECT_EQ(Hay_Puntos("T"), VFalse);
    EXPECT_EQ(Hay_Polilineas("T"), VFalse);
    EXPECT_EQ(Hay_Textos("T"), VFalse);
    EXPECT_EQ(Hay_Curvado_Suavizado("T"), VFalse);
    Dibujo_Actual.Tr.NoTri = -1;
    EXPECT_EQ(Hay_MDT("T"), VFalse);
    EXPECT_EQ(Hay_MDT_o_Pol_Tipo("T"), VFalse);
    EXPECT_EQ(mensajes(), (std::vector<std::string>{"No hay Puntos", "No hay polilineas", "No hay textos",
                                                     "No hay curvado suavizado creado", "No hay MDT creado",
                                                     "No hay MDT creado"}));
    EXPECT_EQ(guion.cajas.llamadas[0].title, "T");
    EXPECT_EQ(guion.cajas.llamadas[0].style, vlm::platform::msg::Information);
    // Unlike the checks above, this one says nothing when it fails: the message count is still 6
    // at the end. A single selected triangle is enough for it to pass.
    EXPECT_EQ(Hay_Seleccion("T"), VFalse);
    Dibujo_Actual.Sel_Tri.n = 1;
    EXPECT_EQ(Hay_Seleccion("T"), VTrue);
    EXPECT_EQ(mensajes().size(), 6u);
}

TEST_F(EntidadPrecondiciones, EntidadesMensajeCombinado) {
    struct Caso {
        int pts, pols, tri;
        const char* msg;
    };
    // The message names what is missing in a fixed order, joined by "ni", but has its own wording
    // when only the terrain model is missing. A triangle count of -1 or 0 both mean no model.
    for (const Caso& c : {Caso{0, 0, -1, "No hay puntos,ni polilineas,ni MDT"}, Caso{3, 0, 0, "No hay polilineas,ni MDT"},
                          Caso{3, 0, 2, "No hay polilineas"}, Caso{3, 1, -1, "No hay MDT creado"},
                          Caso{0, 1, 2, "No hay puntos"}}) {
        guion.cajas.llamadas.clear();
        Dibujo_Actual.Pt.nPtos = c.pts;
        Dibujo_Actual.Cn.NoPoli = c.pols;
        Dibujo_Actual.Tr.NoTri = c.tri;
        EXPECT_EQ(Hay_Entidades("T"), VFalse);
        EXPECT_EQ(mensajes(), std::vector<std::string>{c.msg});
    }
    // One triangle is enough for this check, although the command that takes heights from the
    // terrain model refuses a count of 1.
    Dibujo_Actual.Pt.nPtos = Dibujo_Actual.Cn.NoPoli = Dibujo_Actual.Tr.NoTri = 1;
    EXPECT_EQ(Hay_Entidades("T"), VTrue);
    EXPECT_EQ(vlm::Comprueba_Filtro("PPM", "T"), VTrue);
}

TEST_F(EntidadPrecondiciones, SolidoCuentaComoMDT) {
    capas(1);
    test_modelo::pon_puntos(Dibujo_Actual.Pt, 2);
    // No triangles are made here; the polyline given -71 is what satisfies the check.
    test_modelo::pon_polis(Dibujo_Actual.Cn, {test_modelo::polilinea({1, 2}, -71)});
    EXPECT_EQ(Hay_MDT_o_Pol_Tipo("T"), VTrue);
}

TEST_F(EntidadPrecondiciones, PlantaConMDT) {
    // A profile drawing with no designated plan.
    Dibujos.D[1].CLASE = "PERFIL";
    EXPECT_EQ(Hay_Planta_con_MDT("T"), VFalse);
    EXPECT_EQ(mensajes().back(), "Debes estar en un dibujo de Planta");
    // A plan drawing without terrain model. The check reads the project's
    // data record and adds none.
    Dibujos.D[1].CLASE = "PLANTA";
    const std::int32_t registros = Dibujos.N;
    EXPECT_EQ(Hay_Planta_con_MDT("T"), VFalse);
    EXPECT_EQ(mensajes().back(), "No hay MDT creado");
    EXPECT_EQ(Dibujos.N, registros);
    // A designated number beyond the store counts as none.
    Busca_Datos1("");
    Dibujos.D[static_cast<std::size_t>(Indice_Datos1)].TeX.TeX[121].CAP = 40;
    Dibujo_Actual.Tr.NoTri = 3;
    EXPECT_EQ(Hay_Planta_con_MDT("T"), VTrue);
}

using EntidadPolilineas = Entidad;

TEST_F(EntidadPolilineas, CerradaYDiagonal) {
    capas(1);
    test_modelo::pon_puntos(Dibujo_Actual.Pt, 4);
    // Polyline 1 ends on a different point with a different height, yet counts as closed, because
    // only the plan position is compared. Polyline 2 is closed by repeating point 1. An empty
    // polyline and a number that does not exist give VFalse without an error.
    Dibujo_Actual.Pt.X[4] = 1;
    Dibujo_Actual.Pt.Y[4] = 10;  // on point 1 in plan, other height
    test_modelo::pon_polis(Dibujo_Actual.Cn, {test_modelo::polilinea({1, 2, 3, 4}), test_modelo::polilinea({1, 2, 1}),
                                              test_modelo::polilinea({1, 2, 3}), test_modelo::polilinea({})});
    EXPECT_EQ(Pol_Cerrada_Comprueba(1), VTrue);
    EXPECT_EQ(Pol_Cerrada_Comprueba(2), VTrue);
    EXPECT_EQ(Pol_Cerrada_Comprueba(3), VFalse);
    EXPECT_EQ(Pol_Cerrada_Comprueba(4), VFalse);
    EXPECT_EQ(Pol_Cerrada_Comprueba(9), VFalse);
    // The points step by 1 in X and 10 in Y, so points 1 to 3 span a box of 2 by 20, and the
    // result is twice its diagonal.
    EXPECT_DOUBLE_EQ(Pol_Diagonal_Doble(3), 2 * std::hypot(2.0, 20.0));
    EXPECT_DOUBLE_EQ(Pol_Diagonal_Doble(4), 0);
}

TEST_F(EntidadPolilineas, CreaConXYZ) {
    capas(2);
    auto arr = [](std::vector<double> v) {
        VArray<double> a;
        a.ReDim(static_cast<std::int32_t>(v.size()));
        for (std::size_t i = 0; i < v.size(); ++i) a[i + 1] = v[i];
        return a;
    };
    // The last position matches the first in plan but is 5 higher, so it gets a point of its own
    // and the line stays open. Unlike Pol_Cerrada_Comprueba, this comparison includes the height.
    Poli_crea_con_XYZ(3, arr({0, 1, 0}), arr({0, 1, 0}), arr({0, 0, 5}));
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 3);
    EXPECT_EQ(Pol(1).nVer, 3);
    EXPECT_EQ(Pol(1).Ver[3], 3);
    EXPECT_EQ(Dibujo_Actual.Pols.DibujaPol, 1);
    EXPECT_EQ(Dibujo_Actual.Pun.DibujaPtos, 1);
    // Here first and last agree in all three coordinates, so five positions make only four points,
    // 4 to 7, and the last vertex reuses point 4.
    Poli_crea_con_XYZ(5, arr({0, 1, 1, 0, 0}), arr({0, 0, 1, 1, 0}), arr({2, 2, 2, 2, 2}));
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 7);
    EXPECT_EQ(Pol(2).nVer, 5);
    EXPECT_EQ(Pol(2).Ver[1], 4);
    EXPECT_EQ(Pol(2).Ver[5], 4);
    EXPECT_EQ(Pol(2).Capa, 2);
    // A single position does not make a polyline.
    Poli_crea_con_XYZ(1, arr({0}), arr({0}), arr({0}));
    EXPECT_EQ(Dibujo_Actual.Cn.NoPoli, 2);
}

TEST_F(EntidadPolilineas, IgualarCotas) {
    capas(1);
    test_modelo::pon_puntos(Dibujo_Actual.Pt, 3);
    Dibujo_Actual.Pt.z[1] = 10;
    Dibujo_Actual.Pt.z[2] = 12;
    Dibujo_Actual.Pt.z[3] = -0.0007;
    test_modelo::pon_polis(Dibujo_Actual.Cn, {test_modelo::polilinea({1, 2, 3})});
    guion.imputs.push_back({"", vlm::Cierre::Cancelar});
    std::int32_t pol = 1;
    Polilinea_Igualar_Cotas(pol);
    ASSERT_EQ(guion.imputs_pedidos.size(), 1u);
    // The box proposes the mean height of the vertices to two decimals: (10 + 12 - 0.0007) / 3 =
    // 7.3331. Cancelling leaves the heights as they were.
    EXPECT_EQ(guion.imputs_pedidos[0].first, "7.33");
    EXPECT_EQ(guion.imputs_pedidos[0].second, "Nueva cota de la polilinea:");
    EXPECT_DOUBLE_EQ(PZ(1), 10);
    // A decimal comma is accepted in this box, so the text is read as 8.5.
    guion.imputs.push_back({"8,5", vlm::Cierre::Aceptar});
    Polilinea_Igualar_Cotas(pol);
    for (int i = 1; i <= 3; ++i) EXPECT_DOUBLE_EQ(PZ(i), 8.5);
}

TEST_F(EntidadPolilineas, Suprime) {
    capas(1);
    test_modelo::pon_puntos(Dibujo_Actual.Pt, 5);
    test_modelo::pon_polis(Dibujo_Actual.Cn, {test_modelo::polilinea({1, 2}), test_modelo::polilinea({2, 3}),
                                              test_modelo::polilinea({3, 4}), test_modelo::polilinea({4, 5}),
                                              test_modelo::polilinea({5, 1})});
    int redibujos = 0;
    vlm::servicio_vista().Dibuja_Entidades = [&] { ++redibujos; };
    // Numbers outside 1 to 5 are ignored, and do not redraw either: the count of 1 checked below
    // comes from the valid deletion alone.
    Polilinea_Suprime(0, 0);
    Polilinea_Suprime(6, 0);
    EXPECT_EQ(Dibujo_Actual.Cn.NoPoli, 5);
    Polilinea_Suprime(2, 0);
    EXPECT_EQ(Dibujo_Actual.Cn.NoPoli, 4);
    // Later polylines move down one place, so a number held from before the deletion now means
    // another polyline. The points stay, including those only the deleted line used.
    EXPECT_EQ(Pol(2).Ver[1], 3);
    EXPECT_EQ(Pol(4).Ver[1], 5);
    EXPECT_EQ(Dibujo_Actual.Cn.Cn.size(), 5u);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 5);
    EXPECT_EQ(redibujos, 1);
    // A second argument of -1 deletes without redrawing, where 0 redraws.
    Polilinea_Suprime(1, -1);
    EXPECT_EQ(redibujos, 1);
}

TEST_F(EntidadPolilineas, EnvolturaPorNumeroSoloConDosOMas) {
    int redibujos = 0;
    vlm::servicio_vista().Dibuja_Entidades = [&] { ++redibujos; };
    // Stands in for the real command and adds one polyline per call. The first call leaves one in
    // the drawing, so nothing is redrawn; the second leaves two, which switches polyline display
    // on and redraws.
    vlm::servicio_ordenes().Polilinea_crea_por_numero = [](std::int16_t) { crea_Pol(2); };
    Pol_Crea_Numero_y_Dibuja();
    EXPECT_EQ(redibujos, 0);
    EXPECT_EQ(Dibujo_Actual.Pols.DibujaPol, 0);
    Pol_Crea_Numero_y_Dibuja();
    EXPECT_EQ(redibujos, 1);
    EXPECT_EQ(Dibujo_Actual.Pols.DibujaPol, 1);
}

}  // namespace
}  // namespace vlm::test_creacion
