// The KML file of a drawing read back as XML: layers as styles and folders,
// open polylines as line strings, closed ones as polygons, geographic
// coordinates as PROJ's cs2cs gives them, and names that XML reserves kept.
#include "app/exchange/kml/kml.h"

#include <gtest/gtest.h>

#include <array>
#include <locale>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Within 1E-8 degrees of PROJ (about a millimetre).
constexpr double kGrados = 1e-8;

TEST(Kml, ColorDePaletaYDePantalla) {
    struct Caso {
        std::int32_t c, t;
        const char* kml;
    };
    for (const Caso k : {Caso{255, 1, "FD0000FF"}, Caso{3, 1, "FD0000FF"}, Caso{0xFFFFFF, 1, "FDFFFFFF"},
                         Caso{11, 1, "FD800000"}, Caso{40, 1, "FD99CCFF"}, Caso{0x336699, 50, "80336699"},
                         Caso{5, 100, "00FF0000"}, Caso{0, 1, ""}, Caso{-4, 1, ""}, Caso{7, 0, ""}}) {
        SCOPED_TRACE(k.c);
        EXPECT_EQ(vlm::Kml_Color(k.c, k.t), k.kml);
    }
}

struct Dibujo {
    u_Puntos Pt;
    u_Conexiones Cn;
    u_Capas Cp;
    Dibujo() {
        const std::vector<std::array<double, 3>> p = {{440000, 4474000, 650.123}, {440100, 4474050, 651},
                                                      {440100, 4474000, 652.5}};
        Pt.nPtos = 3;
        for (auto* v : {&Pt.X, &Pt.Y, &Pt.z}) v->ReDim(3);
        for (std::size_t i = 1; i <= 3; ++i) Pt.X[i] = p[i - 1][0], Pt.Y[i] = p[i - 1][1], Pt.z[i] = p[i - 1][2];
        Cp.nocap = 2;
        Cp.Capas.ReDim(2);
        Cp.Capas[1] = {"Ejes <&> \"1\"", VTrue, 3, 0, 0};
        Cp.Capas[2] = {"Vacía", VFalse, 0, 0, 0};
        const std::vector<std::vector<std::int32_t>> pol = {{1, 2}, {1, 2, 3, 1}, {3}};
        Cn.NoPoli = 3;
        Cn.Cn.ReDim(3);
        for (std::size_t k = 1; k <= 3; ++k) {
            auto& c = Cn.Cn[k];
            c.nVer = static_cast<std::int32_t>(pol[k - 1].size());
            c.Ver.ReDim(c.nVer);
            for (std::size_t v = 1; v <= pol[k - 1].size(); ++v) c.Ver[v] = pol[k - 1][v - 1];
            c.Capa = 1;
        }
    }
};

std::vector<std::array<double, 3>> coordenadas(const pugi::xml_node& n) {
    std::vector<std::array<double, 3>> r;
    std::istringstream s(n.select_node(".//coordinates").node().child_value());
    s.imbue(std::locale::classic());
    std::array<double, 3> c{};
    char coma;
    while (s >> c[0] >> coma >> c[1] >> coma >> c[2]) r.push_back(c);
    return r;
}

TEST(Kml, CapasComoCarpetasYPolilineasComoLineasOPoligonos) {
    Dibujo d;
    const auto copia = d.Pt;
    vlm::Opciones_Kml o;
    o.zona = 30;
    o.grosor = 0;
    const std::string t = vlm::Texto_Kml_Dibujo(d.Pt, d.Cn, d.Cp, "Obra <1> & otra", o);
    EXPECT_EQ(d.Pt, copia);
    EXPECT_EQ(t.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n", 0), 0u);
    EXPECT_EQ(t.substr(t.size() - 8), "</kml>\r\n");

    pugi::xml_document x;
    ASSERT_TRUE(x.load_string(t.c_str())) << t;
    const auto doc = x.child("kml").child("Document");
    EXPECT_STREQ(doc.child_value("name"), " Obra <1> & otra   ");
    // One style map per layer, with the layer's colour (none for colour 0) and
    // width 1 for a width of 0.
    const auto mapa = doc.find_child_by_attribute("StyleMap", "id", "Ejes <&> \"1\"");
    ASSERT_TRUE(mapa);
    EXPECT_STREQ(doc.find_child_by_attribute("Style", "id", "Ejes <&> \"1\"0").select_node("LineStyle/color").node().child_value(),
                 "FD0000FF");
    EXPECT_STREQ(doc.find_child_by_attribute("Style", "id", "Vacía1").select_node("PolyStyle/color").node().child_value(), "");
    EXPECT_STREQ(doc.find_child_by_attribute("Style", "id", "Vacía0").select_node("LineStyle/width").node().child_value(), "1");

    std::vector<pugi::xml_node> carpetas;
    for (auto f : doc.children("Folder")) carpetas.push_back(f);
    ASSERT_EQ(carpetas.size(), 2u);
    EXPECT_STREQ(carpetas[1].child_value("name"), "Vacía");
    EXPECT_FALSE(carpetas[1].child("Placemark"));
    std::vector<pugi::xml_node> marcas;
    for (auto m : carpetas[0].children("Placemark")) marcas.push_back(m);
    ASSERT_EQ(marcas.size(), 2u);  // the one-vertex polyline is not written
    EXPECT_STREQ(marcas[0].child_value("name"), " Po1   ");
    EXPECT_STREQ(marcas[0].child_value("styleUrl"), "#Ejes <&> \"1\"");
    EXPECT_TRUE(marcas[0].child("LineString"));
    EXPECT_TRUE(marcas[1].child("Polygon").child("outerBoundaryIs").child("LinearRing"));
    EXPECT_FALSE(x.select_node("//altitudeMode"));

    // Longitude and latitude as cs2cs +proj=utm +zone=30 +datum=WGS84 gives them.
    const auto linea = coordenadas(marcas[0]);
    ASSERT_EQ(linea.size(), 2u);
    const double esperado[2][3] = {{-3.7071991234, 40.4144604927, 650.12}, {-3.7060252511, 40.4149181192, 651}};
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(linea[i][0], esperado[i][0], kGrados);
        EXPECT_NEAR(linea[i][1], esperado[i][1], kGrados);
        EXPECT_DOUBLE_EQ(linea[i][2], esperado[i][2]);
    }
    const auto anillo = coordenadas(marcas[1]);
    ASSERT_EQ(anillo.size(), 4u);
    EXPECT_EQ(anillo.front(), anillo.back());
    EXPECT_DOUBLE_EQ(anillo[0][2], 650.123);  // a polygon keeps every decimal of the height
    for (std::size_t i = t.find('\n'); i != std::string::npos; i = t.find('\n', i + 1)) ASSERT_EQ(t[i - 1], '\r');  // CR LF, no bare LF
}

TEST(Kml, ZonaSurYCotasAbsolutas) {
    Dibujo d;
    d.Pt.X[1] = 371624.54, d.Pt.Y[1] = 6170423.25;
    vlm::Opciones_Kml o;
    o.zona = -21;
    o.cotas = 2;
    pugi::xml_document x;
    ASSERT_TRUE(x.load_string(vlm::Texto_Kml_Dibujo(d.Pt, d.Cn, d.Cp, "Sur", o).c_str()));
    const auto m = x.select_node("//Placemark").node();
    EXPECT_STREQ(m.select_node(".//altitudeMode").node().child_value(), "absolute");
    const auto c = coordenadas(m);
    ASSERT_FALSE(c.empty());
    // cs2cs +proj=utm +zone=21 +south +datum=WGS84
    EXPECT_NEAR(c[0][0], -58.4000000442, kGrados);
    EXPECT_NEAR(c[0][1], -34.5999999129, kGrados);
    EXPECT_EQ(d.Pt.Y[1], 6170423.25);
}

}  // namespace

namespace {

// One polyline alone: a polygon styled like its layer, open or closed, its
// ring as the vertices run.
TEST(Kml, PolilineaSolaComoPoligono) {
    Dibujo d;
    for (std::int32_t pol : {1, 2}) {
        SCOPED_TRACE(pol);
        const std::string t = vlm::Texto_Kml_Polilinea(d.Pt, d.Cn, d.Cp, pol, "a & b.kml", 30);
        EXPECT_EQ(t.rfind("<?xml version=\"1.0\"  encoding = \"UTF-8\"?>\r\n", 0), 0u);
        pugi::xml_document x;
        ASSERT_TRUE(x.load_string(t.c_str())) << t;
        const auto doc = x.child("kml").child("Document");
        EXPECT_STREQ(doc.child_value("name"), " a & b.kml   ");
        const auto m = doc.child("Placemark");
        EXPECT_EQ(std::string(m.child_value("name")), " Pol-" + std::to_string(pol) + "   ");
        EXPECT_STREQ(m.child_value("styleUrl"), "#Ejes <&> \"1\"");
        EXPECT_EQ(static_cast<std::int32_t>(coordenadas(m.child("Polygon")).size()), d.Cn.Cn[static_cast<std::size_t>(pol)].nVer);
        EXPECT_STREQ(doc.find_child_by_attribute("Style", "id", "Ejes <&> \"1\"1").select_node("LineStyle/color").node().child_value(),
                     "FD0000FF");
    }
    EXPECT_NE(vlm::Texto_Kml_Polilinea(d.Pt, d.Cn, d.Cp, 1, "x", 30).find("\r\n             <LineStyle>\r\n                 <color>FD0000FF</color>\r\n                 <width>1</width>"),
              std::string::npos);
}

}  // namespace

namespace {

// The view's frame for the locate file: one line of five positions, closed
// on its first, in the fixed red style.
TEST(Kml, LocalizacionDelMarcoDeLaVista) {
    u_Zoom1 z;
    z.Ox = 440000, z.oY = 4474000, z.EE = 0.5, z.DrawX = 800, z.DrawY = 600;
    const std::string t = vlm::Texto_Kml_Localiza(z, "Obra & 1", 30);
    pugi::xml_document x;
    ASSERT_TRUE(x.load_string(t.c_str())) << t;
    const auto doc = x.child("kml").child("Document");
    EXPECT_STREQ(doc.child_value("name"), " Obra & 1(Límites)   ");
    EXPECT_STREQ(doc.find_child_by_attribute("Style", "id", "Puntos0").select_node("LineStyle/color").node().child_value(),
                 "ff0000ff");
    const auto m = doc.child("Placemark");
    EXPECT_STREQ(m.child_value("styleUrl"), "#Puntos");
    const auto c = coordenadas(m.child("LineString"));
    ASSERT_EQ(c.size(), 5u);
    EXPECT_EQ(c.front(), c.back());
    // cs2cs +proj=utm +zone=30 +datum=WGS84 of the lower left corner.
    EXPECT_NEAR(c[0][0], -3.7071991234, kGrados);
    EXPECT_NEAR(c[0][1], 40.4144604927, kGrados);
    EXPECT_GT(c[2][0], c[0][0]);
    EXPECT_GT(c[2][1], c[0][1]);
}

}  // namespace

namespace {

// The coloured model's faces and the contour lines, each with a style of its
// own; a face without its second corner and a contour without vertices are
// left out, the numbers kept.
TEST(Kml, CarasDelModeloYCurvas) {
    vlm::Opciones_Kml o;
    o.zona = 30;
    o.cotas = 2;
    std::vector<vlm::Cara_Color> caras(3);
    caras[0] = {{440000, 440010, 440010, 440000}, {4474000, 4474000, 4474010, 4474000}, {1, 2, 3, 1}, 255};
    caras[1] = {{440000, 0, 440010, 440000}, {4474000, 4474000, 4474010, 4474000}, {1, 2, 3, 1}, 255};
    caras[2] = {{440000, 440010, 440010, 440000}, {4474000, 4474000, 4474010, 4474010}, {1, 2, 3, 4}, 0x00FF00};
    pugi::xml_document x;
    ASSERT_TRUE(x.load_string(vlm::Texto_Kml_Caras(caras, "MDT & 1", o).c_str()));
    auto doc = x.child("kml").child("Document");
    EXPECT_STREQ(doc.child("Folder").child_value("name"), "MDT");
    std::vector<std::string> nombres;
    for (auto m : doc.child("Folder").children("Placemark")) nombres.push_back(m.child_value("name"));
    EXPECT_EQ(nombres, (std::vector<std::string>{" Tr1   ", " Tr3   "}));
    const auto m = doc.child("Folder").child("Placemark");
    EXPECT_EQ(coordenadas(m).size(), 4u);  // a triangle, its fourth corner its first
    EXPECT_EQ(coordenadas(m.next_sibling("Placemark")).size(), 5u);
    EXPECT_STREQ(m.select_node(".//altitudeMode").node().child_value(), "absolute");
    EXPECT_STREQ(doc.find_child_by_attribute("Style", "id", "Tr3_0").select_node("LineStyle/color").node().child_value(),
                 "FD00FF00");

    udt_Curvas cv;
    cv.NoCurvas = 2;
    cv.Cv.ReDim(2);
    cv.Cv[2].nVer = 2;
    cv.Cv[2].Ver.ReDim(2);
    for (std::size_t v = 0; v <= 2; ++v) cv.Cv[2].Ver.pon(v, {440000.0 + 10 * static_cast<double>(v), 4474000, 650 + static_cast<double>(v)});
    std::vector<double> pedidas;
    ASSERT_TRUE(x.load_string(vlm::Texto_Kml_Curvas(cv, [&](double z) { pedidas.push_back(z); return 255; }, "c", o).c_str()));
    doc = x.child("kml").child("Document");
    EXPECT_EQ(pedidas, std::vector<double>{651});  // the height of vertex 1
    ASSERT_TRUE(doc.find_child_by_attribute("StyleMap", "id", "Cv2_"));
    EXPECT_FALSE(doc.find_child_by_attribute("StyleMap", "id", "Cv1_"));
    const auto linea = doc.child("Folder").child("Placemark");
    EXPECT_STREQ(linea.child_value("name"), " Cv2   ");
    EXPECT_EQ(coordenadas(linea).size(), 3u);  // vertices 0 to nVer
}

}  // namespace
