// The document made of a drawing: every point with its index as id, the
// triangles (a single one too), breaklines only from polylines of layers
// that are on and whose first vertex has a height, one group per layer.
#include "app/exchange/landxml/landxml_dibujo.h"

#include <gtest/gtest.h>

namespace {

// Points 1 and 2 go on layer 1, which is on, and point 3 on layer 2, which is off. The four
// polylines then vary one condition at a time, so each breakline kept or dropped has a single
// cause.
TEST(LandXML_Dibujo, SuperficieRoturasYGruposDelDibujo) {
    t_Dibujo_Actual d;
    d.Pt.nPtos = 3;
    for (auto* v : {&d.Pt.X, &d.Pt.Y, &d.Pt.z}) v->ReDim(3);
    for (auto* v : {&d.Pt.Nmb, &d.Pt.Codigo, &d.Pt.Inform}) v->ReDim(3);
    d.Pt.CapaP.ReDim(3);
    // Point 1 has height 0, the value that stands for no height here. A polyline starting at it
    // must give no breakline.
    const double p[3][3] = {{10, 20, 0}, {30, 40, 5}, {50, 60, 6}};
    for (std::size_t i = 1; i <= 3; ++i) {
        d.Pt.X[i] = p[i - 1][0], d.Pt.Y[i] = p[i - 1][1], d.Pt.z[i] = p[i - 1][2];
        d.Pt.Nmb[i] = "P" + std::to_string(i);
        d.Pt.CapaP[i] = static_cast<std::int16_t>(i == 3 ? 2 : 1);
    }
    d.Pt.Codigo[2] = "árbol";
    d.Cp.nocap = 2;
    d.Cp.Capas.ReDim(2);
    d.Cp.Capas[1] = {"Encendida", VTrue, 0, 0, 0};
    d.Cp.Capas[2] = {"Apagada", VFalse, 0, 0, 0};
    struct Pol {
        std::vector<std::int32_t> v;
        std::int32_t capa;
    };
    // Vertices and layer of each polyline. N1 starts at height 5 on the layer that is on, so it
    // stays; N2 starts at point 1, height 0, and drops; N3 is on the layer that is off and drops;
    // N4 starts at height 6 and stays although it ends at height 0, since only the first vertex
    // decides.
    const std::vector<Pol> pols = {{{2, 3}, 1}, {{1, 2, 3}, 1}, {{2, 3}, 2}, {{3, 1}, 1}};
    d.Cn.NoPoli = static_cast<std::int32_t>(pols.size());
    d.Cn.Cn.ReDim(d.Cn.NoPoli);
    for (std::size_t k = 1; k <= pols.size(); ++k) {
        auto& c = d.Cn.Cn[k];
        c.nVer = static_cast<std::int32_t>(pols[k - 1].v.size());
        c.Ver.ReDim(c.nVer);
        // Vertices go in from index 1; slot 0 of `Ver` holds the record type, which the arc and
        // circle test below sets.
        for (std::size_t j = 0; j < pols[k - 1].v.size(); ++j) c.Ver[j + 1] = pols[k - 1].v[j];
        c.Capa = pols[k - 1].capa;
    }
    // The triangle arrays count from 0 and `NoTri` is the last index, not the count: 0 here means
    // one triangle. Points, layers and polylines count from 1.
    d.Tr.NoTri = 0;
    for (auto* v : {&d.Tr.V1, &d.Tr.V2, &d.Tr.V3}) v->ReDim(0);
    d.Tr.V1[0] = 1, d.Tr.V2[0] = 2, d.Tr.V3[0] = 3;

    const auto doc = vlm::landxml::Documento_de_Dibujo(d, "Obra");
    const auto& s = doc.superficie;
    ASSERT_EQ(s.puntos.size(), 3u);
    EXPECT_EQ(s.puntos[1].id, "2");
    EXPECT_EQ(s.puntos[1].p, (vlm::landxml::Punto3{40, 30, 5}));  // northing before easting
    // The corners 1, 2, 3 of the drawing come out as positions 0, 1, 2 in `puntos`, while the ids
    // stay the drawing's own numbers.
    EXPECT_EQ(s.caras, (std::vector<std::array<std::int32_t, 3>>{{0, 1, 2}}));
    std::vector<std::string> roturas;
    for (const auto& b : s.roturas) roturas.push_back(b.desc);
    // The description keeps the polyline's number in the drawing, so N4 is not renumbered to 2
    // after two are left out.
    EXPECT_EQ(roturas, (std::vector<std::string>{"Pol N1", "Pol N4"}));
    ASSERT_EQ(doc.grupos.size(), 2u);
    EXPECT_EQ(doc.grupos[0].nombre, "Encendida");
    ASSERT_EQ(doc.grupos[0].puntos.size(), 2u);
    EXPECT_EQ(doc.grupos[0].puntos[1].codigo, "árbol");
    // The `oid` of a group's point is the id of the same point in the surface.
    EXPECT_EQ(doc.grupos[0].puntos[1].oid, "2");
    // A layer that is off still gives its group; the state of the layer filters breaklines, not
    // points.
    EXPECT_EQ(doc.grupos[1].nombre, "Apagada");
    EXPECT_EQ(doc.grupos[1].puntos[0].nombre, "P3");
    EXPECT_TRUE(doc.alineaciones.empty());
}

}  // namespace

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <locale>
#include <sstream>

#include "app/exchange/landxml/landxml.h"
#include "vlm_test/programa.h"

namespace {

// A breakline drawn as an arc or circle record breaks along its curve:
// Python's XML parser reads the written file's PntList3D, every position
// on the circle within the millimetre of the densification, at the height
// the DXF export gives the curve, a circle closed, an arc from its first
// point to its last, each as long as the curve.
TEST(LandXML_Dibujo, UnaRoturaDeArcoOCirculoSigueSuCurva) {
    // `q` is the offset, about 14.14, that puts a point on the circle at 45 degrees from its
    // centre (X0, Y0).
    const double X0 = 700000, Y0 = 4400000, R = 20, q = R / std::sqrt(2.0), pi = std::acos(-1.0);
    struct Caso {
        const char* nombre;
        int tipo;
        std::vector<std::array<double, 3>> puntos;
        double largo, cota;
    };
    // The expected height is the centre's for type 2 (5, not the 8 of the point on the circle) and
    // the mean of the defining points for the others: (5 + 7) / 2 = 6 for the diameter, (5 + 5 +
    // 8) / 3 = 6 for three points. Both arcs run from north to east; the middle point picks the
    // side, a quarter turn of about 31.4 or three quarters of about 94.2.
    const Caso casos[] = {
        {"centre and point", 2, {{X0, Y0, 5}, {X0 + R, Y0, 8}}, 2 * pi * R, 5},
        {"diameter", 4, {{X0 - R, Y0, 5}, {X0 + R, Y0, 7}}, 2 * pi * R, 6},
        {"three points", 5, {{X0, Y0 + R, 5}, {X0 + R, Y0, 5}, {X0, Y0 - R, 8}}, 2 * pi * R, 6},
        {"arc", 3, {{X0, Y0 + R, 5}, {X0 + q, Y0 + q, 6}, {X0 + R, Y0, 7}}, pi * R / 2, 6},
        {"arc the long way", 3, {{X0, Y0 + R, 5}, {X0 - q, Y0 - q, 5}, {X0 + R, Y0, 5}}, 3 * pi * R / 2, 5},
    };
    const auto carpeta = std::filesystem::temp_directory_path() / ("vlm_landxml_curva_" + std::to_string(::getpid()));
    std::filesystem::create_directories(carpeta);
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        t_Dibujo_Actual d;
        const auto n = static_cast<std::int32_t>(k.puntos.size());
        d.Pt.nPtos = n;
        for (auto* v : {&d.Pt.X, &d.Pt.Y, &d.Pt.z}) v->ReDim(n);
        for (auto* v : {&d.Pt.Nmb, &d.Pt.Codigo, &d.Pt.Inform}) v->ReDim(n);
        d.Pt.CapaP.ReDim(n);
        for (std::size_t i = 1; i <= k.puntos.size(); ++i) {
            d.Pt.X[i] = k.puntos[i - 1][0], d.Pt.Y[i] = k.puntos[i - 1][1], d.Pt.z[i] = k.puntos[i - 1][2];
            d.Pt.CapaP[i] = 1;
        }
        d.Cp.nocap = 1;
        d.Cp.Capas.ReDim(1);
        d.Cp.Capas[1] = {"Encendida", VTrue, 0, 0, 0};
        d.Cn.NoPoli = 1;
        d.Cn.Cn.ReDim(1);
        auto& c = d.Cn.Cn[1];
        c.nVer = n;
        c.Ver.ReDim(n);
        // Slot 0 tells how to read the vertices after it: the same two points are a centre and a
        // radius for type 2, or a diameter for type 4.
        c.Ver[0] = k.tipo;
        for (std::int32_t j = 1; j <= n; ++j) c.Ver[static_cast<std::size_t>(j)] = j;
        c.Capa = 1;
        d.Tr.NoTri = 0;
        for (auto* v : {&d.Tr.V1, &d.Tr.V2, &d.Tr.V3}) v->ReDim(0);
        const auto f = carpeta / "curva.xml";
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before Python opens it.
        std::ofstream(f, std::ios::binary) << vlm::landxml::Texto_LandXML(vlm::landxml::Documento_de_Dibujo(d, "Obra"));
        const auto r = vlm::test::ejecuta(
            {"/usr/bin/python3", "-c",
             "import sys, xml.etree.ElementTree as E\n"
             "for e in E.parse(sys.argv[1]).iter():\n"
             "  if e.tag.endswith('Breakline'):\n"
             "    for l in e.iter():\n"
             "      if l.tag.endswith('PntList3D'): print(l.text.strip())\n",
             f.string()});
        ASSERT_EQ(r.estado, 0) << r.salida;
        std::istringstream s(r.salida);
        // The numbers are written with a decimal point, which the classic locale reads whatever
        // the global locale is.
        s.imbue(std::locale::classic());
        std::vector<std::array<double, 3>> p;  // northing, easting, height
        // The text gives northing first, but the easting is stored first, both relative to the
        // centre, so the checks below can take distances from the origin.
        for (double y, x, z; s >> y >> x >> z;) p.push_back({x - X0, y - Y0, z});
        ASSERT_GT(p.size(), 8u) << r.salida;  // not the defining points
        double largo = 0;
        for (std::size_t i = 0; i < p.size(); ++i) {
            EXPECT_NEAR(std::hypot(p[i][0], p[i][1]), R, 0.0011) << i;
            EXPECT_NEAR(p[i][2], k.cota, 1e-9) << i;
            if (i > 0) largo += std::hypot(p[i][0] - p[i - 1][0], p[i][1] - p[i - 1][1]);
        }
        // The sum of chords tells the short arc from the long one, which the distance to the
        // centre alone cannot do.
        EXPECT_NEAR(largo, k.largo, 1e-4 * k.largo);
        // A type 2 circle starts at its second point, as the first is the centre; the other types
        // start at their first point. Only an arc (type 3) ends elsewhere, at its last point; a
        // circle must come back to its start.
        const auto& a = k.tipo == 2 ? k.puntos[1] : k.puntos.front();
        const auto& e = k.tipo == 3 ? k.puntos.back() : a;
        EXPECT_LT(std::hypot(p.front()[0] - a[0] + X0, p.front()[1] - a[1] + Y0), 1e-6);
        EXPECT_LT(std::hypot(p.back()[0] - e[0] + X0, p.back()[1] - e[1] + Y0), 1e-6);
    }
    std::filesystem::remove_all(carpeta);
}

}  // namespace
