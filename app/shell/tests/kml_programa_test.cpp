// The file menu's KML export on the example project: the options dialog, the
// save dialog, the file read back as XML, and the file handed to the
// desktop's viewer.
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/commands/motor/estado_interaccion.h"
#include "app/core/model/borra.h"
#include "common/geodesia.h"
#include "common/carpetas.h"
#include "common/registro.h"
#include "libs/Vlm4_Printer/f_Tril.h"
#include "platform/shell/shell.h"
#include "programa_comun.h"

namespace {

struct Shell_Anotado : vlm::platform::Shell {
    std::vector<std::string> abiertos;
    bool acepta = true;
    bool abrir(const std::string& destino) override {
        abiertos.push_back(destino);
        return acepta;
    }
};

struct Kml_Programa : Programa_Fixture {
    Shell_Anotado shell;
    vlm::platform::Shell* anterior = nullptr;
    void SetUp() override {
        Programa_Fixture::SetUp();
        anterior = vlm::platform::set_shell(&shell);
    }
    void TearDown() override {
        vlm::platform::set_shell(anterior);
        Programa_Fixture::TearDown();
    }
};

TEST_F(Kml_Programa, ExportaLasPolilineasDeCadaCapa) {
    const auto& d = Dibujo_Actual;
    ASSERT_GT(d.Cn.NoPoli, 0);
    const auto puntos = d.Pt;
    const auto ruta = (carpeta.path() / "parcela.kml").string();
    vlm::Servicio_Guionado::Respuesta_Prop r;
    r.elegidos[1] = 30;  // 30 N
    r.elegidos[4] = 2;   // width 2
    guion.propiedades.push_back(r);
    guion.ficheros.push_back(ruta);
    orden("1416");

    ASSERT_FALSE(guion.prop_pedidas.empty());
    EXPECT_EQ(guion.prop_pedidas[0].titulo, "Crear Kml:");
    ASSERT_FALSE(guion.ficheros_pedidos.empty());
    EXPECT_EQ(d.Pt, puntos);
    pugi::xml_document x;
    ASSERT_TRUE(x.load_file(ruta.c_str())) << ruta;
    const auto doc = x.child("kml").child("Document");
    // One folder per layer; each polyline of two vertices or more in its layer's.
    std::vector<pugi::xml_node> carpetas;
    for (auto f : doc.children("Folder")) carpetas.push_back(f);
    ASSERT_EQ(static_cast<std::int32_t>(carpetas.size()), d.Cp.nocap);
    for (std::int32_t k = 1; k <= d.Cp.nocap; ++k) {
        SCOPED_TRACE(k);
        const auto& carpeta_k = carpetas[static_cast<std::size_t>(k - 1)];
        EXPECT_EQ(carpeta_k.child_value("name"), d.Cp.Capas[static_cast<std::size_t>(k)].Nombre);
        std::vector<std::int32_t> esperadas, escritas;
        for (std::int32_t p = 1; p <= d.Cn.NoPoli; ++p)
            if (d.Cn.Cn[static_cast<std::size_t>(p)].Capa == k && d.Cn.Cn[static_cast<std::size_t>(p)].nVer >= 2)
                esperadas.push_back(p);
        for (auto m : carpeta_k.children("Placemark")) escritas.push_back(std::stoi(std::string(m.child_value("name")).substr(3)));
        EXPECT_EQ(escritas, esperadas);
    }
    EXPECT_STREQ(doc.select_node("Style/LineStyle/width").node().child_value(), "2");
    // The first vertex of the first polyline, where the converter puts it.
    const auto m = x.select_node("//Placemark").node();
    const std::int32_t pol = std::stoi(std::string(m.child_value("name")).substr(3));
    const std::int32_t i = d.Cn.Cn[static_cast<std::size_t>(pol)].Ver[1];
    double lon = 0, lat = 0;
    vlm::UTM_a_Geo_Precisa(d.Pt.X[static_cast<std::size_t>(i)], d.Pt.Y[static_cast<std::size_t>(i)], lon, lat, 30);
    std::istringstream c(m.select_node(".//coordinates").node().child_value());
    c.imbue(std::locale::classic());
    double l1 = 0, l2 = 0;
    char coma = 0;
    ASSERT_TRUE(c >> l1 >> coma >> l2);
    EXPECT_NEAR(l1, lon, 1e-13);
    EXPECT_NEAR(l2, lat, 1e-13);
    // Opened in the viewer (the dialog's default), after the advice.
    EXPECT_EQ(shell.abiertos, std::vector<std::string>{ruta});
    EXPECT_TRUE(mensaje_visto("Recuerda que debes tener instalado"));
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Eart", "Grosor", "3"), "2");
}

// Cancelling the options or the file name writes nothing; a desktop with no
// program for the file says so, and the file stays written.
TEST_F(Kml_Programa, CancelarNoEscribeYSinVisorSeAvisa) {
    const auto ruta = carpeta.path() / "parcela.kml";
    vlm::Servicio_Guionado::Respuesta_Prop no;
    no.cierre = vlm::Cierre::Cancelar;
    guion.propiedades.push_back(no);
    orden("1416");
    EXPECT_TRUE(guion.ficheros_pedidos.empty());
    guion.ficheros.push_back("");
    orden("1416");
    EXPECT_EQ(guion.ficheros_pedidos.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(ruta));
    EXPECT_TRUE(shell.abiertos.empty());

    shell.acepta = false;
    guion.ficheros.push_back(ruta.string());
    orden("1416");
    EXPECT_TRUE(std::filesystem::exists(ruta));
    EXPECT_TRUE(mensaje_visto("No hay ningún programa asociado a los ficheros KML"));
}

}  // namespace

namespace {

// A KML file with a placemark of a point and one of a path, typed into the
// real file dialog, in the zone confirmed: one point and a polyline of
// three vertices on a new yellow layer named after the file, drawn by the
// view.
TEST_F(Kml_Programa, LeeMarcasComoPuntosYPolilineas) {
    const auto ruta = (carpeta.path() / "Ruta.kml").string();
    std::ofstream(ruta, std::ios::binary)
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<kml xmlns=\"http://www.opengis.net/kml/2.2\"><Document>\r\n"
           "<Placemark><name>Fuente &amp; pozo</name><Point><coordinates>-3.7071991234,40.4144604927,650.5</coordinates>"
           "</Point></Placemark>\r\n<Placemark><LineString><coordinates>\r\n\t-3.70,40.41,10\r\n\t-3.701,40.4105,11\r\n"
           "\t-3.702,40.411\r\n</coordinates></LineString></Placemark>\r\n</Document></kml>\r\n";
    const auto& d = Dibujo_Actual;
    const std::int32_t n0 = d.Pt.nPtos, p0 = d.Cn.NoPoli, c0 = d.Cp.nocap;
    guion.imputs.push_back({"30", vlm::Cierre::Aceptar});
    en_el_dialogo_de_ficheros(ruta, [&] { orden("1417"); });
    ASSERT_EQ(guion.imputs_pedidos.size(), 1u);
    EXPECT_EQ(guion.imputs_pedidos[0].second, "Huso a trabajar");
    ASSERT_EQ(d.Cp.nocap, c0 + 1);
    EXPECT_EQ(d.Cp.Capas[static_cast<std::size_t>(d.Cp.nocap)].Nombre, "Ruta");
    EXPECT_EQ(d.Cp.Capas[static_cast<std::size_t>(d.Cp.nocap)].Color, 0x00FFFF);
    ASSERT_EQ(d.Pt.nPtos, n0 + 4);
    ASSERT_EQ(d.Cn.NoPoli, p0 + 1);
    const auto& pl = d.Cn.Cn[static_cast<std::size_t>(d.Cn.NoPoli)];
    EXPECT_EQ(pl.nVer, 3);
    EXPECT_EQ(pl.Ver[1], n0 + 2);
    // cs2cs +proj=utm +zone=30 +datum=WGS84 of the point.
    const auto k = static_cast<std::size_t>(n0 + 1);
    EXPECT_NEAR(d.Pt.X[k], 440000.0, 1e-3);
    EXPECT_NEAR(d.Pt.Y[k], 4474000.0, 1e-3);
    EXPECT_EQ(d.Pt.z[k], 650.5);
    EXPECT_EQ(d.Pt.z[static_cast<std::size_t>(n0 + 4)], 0.0);  // a pair has height 0
    EXPECT_EQ(d.Pt.CapaP[k], d.Cp.nocap);
    // The redraw shows the path in the layer's yellow halfway along its first side.
    const auto a = static_cast<std::size_t>(pl.Ver[1]), b = static_cast<std::size_t>(pl.Ver[2]);
    const QImage im = imagen();
    ASSERT_FALSE(im.isNull());
    const QColor c = im.pixelColor(vlm::Pantalla_X((d.Pt.X[a] + d.Pt.X[b]) / 2), vlm::Pantalla_Y((d.Pt.Y[a] + d.Pt.Y[b]) / 2));
    EXPECT_EQ(c, QColor(255, 255, 0)) << c.name().toStdString();
}

// Leaving the zone question leaves the drawing as it was; a tuple of four
// values says so and keeps what came before it.
TEST_F(Kml_Programa, SinHusoNadaYTuplaMalaAvisa) {
    const auto ruta = (carpeta.path() / "Mala.kml").string();
    std::ofstream(ruta) << "<Placemark><coordinates>-3.7,40.4,1</coordinates></Placemark>"
                           "<Placemark><coordinates>-3.7,40.4,1,9</coordinates></Placemark>";
    const auto antes = Dibujo_Actual.Pt;
    const std::int32_t c0 = Dibujo_Actual.Cp.nocap;
    guion.imputs.push_back({"", vlm::Cierre::Cancelar});
    guion.ficheros.push_back(ruta);
    orden("1417");
    EXPECT_EQ(Dibujo_Actual.Pt, antes);
    EXPECT_EQ(Dibujo_Actual.Cp.nocap, c0);
    guion.imputs.push_back({"30", vlm::Cierre::Aceptar});
    guion.ficheros.push_back(ruta);
    orden("1417");
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, antes.nPtos + 1);
    EXPECT_TRUE(mensaje_visto("manda el archivo KML a Velmora, algo no está bien"));
}

// A tuple that is no position (letters, a latitude of 95) is not read as a
// point at 0°, 0°: it is named with its placemark and line, and the rest is read.
TEST_F(Kml_Programa, CoordenadasQueNoSonPosicionSeNombran) {
    const auto ruta = (carpeta.path() / "Letras.kml").string();
    std::ofstream(ruta, std::ios::binary) << "<kml><Document>\n<Placemark><name>Pozo</name><LineString><coordinates>\n"
                                             "-3.70,40.41,10\nabc,def,0\n-3.701,40.4105,11 -3.7,95\n"
                                             "</coordinates></LineString></Placemark>\n</Document></kml>\n";
    const auto& d = Dibujo_Actual;
    const std::int32_t n0 = d.Pt.nPtos, p0 = d.Cn.NoPoli;
    guion.imputs.push_back({"30", vlm::Cierre::Aceptar});
    guion.ficheros.push_back(ruta);
    orden("1417");
    ASSERT_EQ(d.Pt.nPtos, n0 + 2);
    EXPECT_EQ(d.Cn.NoPoli, p0 + 1);
    for (std::int32_t i = n0 + 1; i <= d.Pt.nPtos; ++i) {
        EXPECT_GT(d.Pt.X[static_cast<std::size_t>(i)], 400000.0);
        EXPECT_GT(d.Pt.Y[static_cast<std::size_t>(i)], 4400000.0);
    }
    EXPECT_TRUE(mensaje_visto("Pozo, línea 4: abc,def,0"));
    EXPECT_TRUE(mensaje_visto("Pozo, línea 5: -3.7,95"));
}

}  // namespace

namespace {

// The picked polyline alone to a KML file: the pick, the zone, the file
// name, the polygon of its vertices; the command ends after the pick.
TEST_F(Kml_Programa, PolilineaSenaladaAKml) {
    const auto& d = Dibujo_Actual;
    std::int32_t pol = 0;
    for (std::int32_t p = 1; p <= d.Cn.NoPoli && !pol; ++p)
        if (d.Cn.Cn[static_cast<std::size_t>(p)].nVer >= 3 && d.Cn.Cn[static_cast<std::size_t>(p)].Ver[0] == 0) pol = p;
    ASSERT_GT(pol, 0);
    const auto& pl = d.Cn.Cn[static_cast<std::size_t>(pol)];
    const auto a = static_cast<std::size_t>(pl.Ver[1]), b = static_cast<std::size_t>(pl.Ver[2]);
    const auto ruta = (carpeta.path() / "una.kml").string();
    vlm::Servicio_Guionado::Respuesta_Prop r;
    r.elegidos[2] = 30;  // 30 N
    guion.propiedades.push_back(r);
    guion.ficheros.push_back(ruta);
    orden("1423");
    clic(*w, (d.Pt.X[a] + d.Pt.X[b]) / 2, (d.Pt.Y[a] + d.Pt.Y[b]) / 2);
    ASSERT_FALSE(guion.prop_pedidas.empty());
    EXPECT_EQ(guion.prop_pedidas[0].titulo, "Crear KML:");
    pugi::xml_document x;
    ASSERT_TRUE(x.load_file(ruta.c_str())) << ruta;
    const auto m = x.select_node("//Placemark").node();
    const std::string nombre = m.child_value("name");
    ASSERT_EQ(nombre.rfind(" Pol-", 0), 0u) << nombre;
    const std::int32_t escrita = std::stoi(nombre.substr(5));
    ASSERT_GE(escrita, 1);
    std::istringstream c(m.select_node(".//coordinates").node().child_value());
    c.imbue(std::locale::classic());
    std::int32_t n = 0;
    double lon, lat, z;
    char coma;
    while (c >> lon >> coma >> lat >> coma >> z) ++n;
    EXPECT_EQ(n, d.Cn.Cn[static_cast<std::size_t>(escrita)].nVer);
    EXPECT_TRUE(vlm::ordenes::interaccion().Orden_Actual.empty());
}

}  // namespace

namespace {

// Locating the drawing: the zone and the frame asked, the frame made on its
// own layer, the file written in the user's data folder and opened; an
// empty drawing is refused before the zone is asked.
TEST_F(Kml_Programa, LocalizaElDibujoEnGoogleEarth) {
    const auto& d = Dibujo_Actual;
    const std::int32_t n0 = d.Pt.nPtos, p0 = d.Cn.NoPoli;
    guion.propiedades.push_back({});  // 30 N and the frame, as offered
    orden("6011");
    ASSERT_FALSE(guion.prop_pedidas.empty());
    EXPECT_EQ(guion.prop_pedidas[0].titulo, "Localizat zona en Google Earth:");
    ASSERT_EQ(d.Pt.nPtos, n0 + 4);
    ASSERT_EQ(d.Cn.NoPoli, p0 + 1);
    const auto& pl = d.Cn.Cn[static_cast<std::size_t>(d.Cn.NoPoli)];
    EXPECT_EQ(pl.nVer, 5);
    EXPECT_EQ(pl.Ver[1], pl.Ver[5]);
    EXPECT_EQ(d.Cp.Capas[static_cast<std::size_t>(pl.Capa)].Nombre, "Recuadro");
    const auto ruta = std::filesystem::path(vlm::Carpeta_Datos_Usuario()) / "Velmora.Kml";
    ASSERT_EQ(shell.abiertos, std::vector<std::string>{ruta.string()});
    pugi::xml_document x;
    ASSERT_TRUE(x.load_file(ruta.c_str()));
    EXPECT_STREQ(x.select_node("//Placemark/name").node().child_value(), "Localización");

    // With the export's frame asked, a second frame joins the first in its layer's folder.
    vlm::Servicio_Guionado::Respuesta_Prop r;
    r.textos[8] = "Si";  // "Crear recuadro"
    guion.propiedades.push_back(r);
    const auto kml = (carpeta.path() / "con_marco.kml").string();
    guion.ficheros.push_back(kml);
    orden("1416");
    ASSERT_TRUE(x.load_file(kml.c_str()));
    const auto marco = x.select_node("//Folder[name='Recuadro']").node();
    ASSERT_TRUE(marco);
    EXPECT_EQ(marco.select_nodes("Placemark/Polygon").size(), 2u);
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Eart", "Situa", "3"), "1");

    Borra_Todo();
    ASSERT_EQ(Dibujo_Actual.Pt.nPtos, 0);
    guion.prop_pedidas.clear();
    orden("6011");
    for (const auto& p : guion.prop_pedidas) EXPECT_NE(p.titulo, "Localizat zona en Google Earth:");
    EXPECT_TRUE(mensaje_visto("No hay puntos"));
}

}  // namespace

namespace {

// The terrain model's coloured faces and the contours to KML: asked in the
// options' entity row; without the coloured display or the contours, the
// message says what is missing and nothing is written.
TEST_F(Kml_Programa, CarasDelModeloYCurvasAKml) {
    vlm::test::responde<f_Tril>([](f_Tril& f) { f.Aceptar(); }, [] { orden("2611"); });
    auto& d = Dibujo_Actual;
    ASSERT_GT(d.Tr.NoTri, 0);
    struct Caso {
        std::int32_t entidad;
        const char* carpeta;
        const char* falta;
    };
    for (const Caso& k : {Caso{2, "MDT", "Debes activar el dibujo del curvado en color"},
                          Caso{3, "Curvado", "No hay curvado suavizado"}}) {
        SCOPED_TRACE(k.carpeta);
        vlm::Servicio_Guionado::Respuesta_Prop r;
        r.elegidos[2] = k.entidad;
        const auto ruta = carpeta.path() / (std::string(k.carpeta) + ".kml");
        d.Tri.DibujarCurvado = 0;
        d.Cv.NoCurvas = 0;
        guion.propiedades.push_back(r);
        guion.ficheros.push_back(ruta.string());
        orden("1416");
        EXPECT_TRUE(mensaje_visto(k.falta));
        EXPECT_FALSE(std::filesystem::exists(ruta));
        if (k.entidad == 2) {
            d.Tri.DibujarCurvado = 1;
            d.Tri.Contorno = 2;
        } else {
            orden("2711");
            ASSERT_GT(d.Cv.NoCurvas, 0);
        }
        guion.ficheros.clear();
        guion.propiedades.push_back(r);
        guion.ficheros.push_back(ruta.string());
        orden("1416");
        pugi::xml_document x;
        ASSERT_TRUE(x.load_file(ruta.c_str())) << ruta;
        const auto f = x.child("kml").child("Document").child("Folder");
        EXPECT_STREQ(f.child_value("name"), k.carpeta);
        EXPECT_TRUE(f.child("Placemark"));
        EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Eart", "Entidades", "1"), std::to_string(k.entidad));
    }
}

}  // namespace
