// KML against GDAL and PROJ: the drawing's file as GDAL's LIBKML driver
// reads it (placemarks, paths and styles), its coordinates against cs2cs to
// the millimetre, and the placemarks of files GDAL writes read back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <locale>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "common/geodesia.h"
#include "app/exchange/kml/kml.h"
#include "vlm_test/programa.h"

namespace {

namespace fs = std::filesystem;

// A scratch folder for one test. The process number in its name keeps test runs in parallel apart,
// and the destructor removes it with its contents even when an ASSERT leaves the test early.
struct Carpeta {
    fs::path p = fs::temp_directory_path() / ("vlm_kml_gdal_" + std::to_string(::getpid()));
    Carpeta() { fs::create_directories(p); }
    ~Carpeta() { fs::remove_all(p); }
};

// Runs a command and returns what it printed. A non-zero exit marks the test as failed but does
// not stop it, so the caller still gets the output and its own checks can show it.
std::string salida_de(const std::vector<std::string>& orden) {
    const auto r = vlm::test::ejecuta(orden);
    EXPECT_EQ(r.estado, 0) << orden[0] << "\n" << r.salida;
    return r.salida;
}

// The stream is a temporary that closes at the end of the statement, so the file is complete
// before another program opens it. Binary mode keeps the line ends as the text has them.
void escribe(const fs::path& p, const std::string& t) { std::ofstream(p, std::ios::binary) << t; }

// Metres between two geographic positions this close.
double metros(double lon1, double lat1, double lon2, double lat2) {
    // Degrees become metres with one factor, the longitude shrunk by the cosine of the latitude. A
    // difference of 1e-8 degrees in latitude is about 1.1 mm, so the millimetre asked for below is
    // a little under 1e-8 degrees.
    const double m = 111320.0;
    return std::hypot((lon1 - lon2) * m * std::cos(lat1 * M_PI / 180), (lat1 - lat2) * m);
}

// The smallest drawing the export accepts here: the given points, the given polylines and one
// layer that holds them all. The arguments are ordinary vectors counted from 0, while the
// drawing's arrays are filled from 1, so the vertex numbers in `pol` must count points from 1.
struct Dibujo {
    u_Puntos Pt;
    u_Conexiones Cn;
    u_Capas Cp;
    explicit Dibujo(const std::vector<std::array<double, 3>>& p, const std::vector<std::vector<std::int32_t>>& pol) {
        Pt.nPtos = static_cast<std::int32_t>(p.size());
        for (auto* v : {&Pt.X, &Pt.Y, &Pt.z}) v->ReDim(Pt.nPtos);
        for (std::size_t i = 1; i <= p.size(); ++i) Pt.X[i] = p[i - 1][0], Pt.Y[i] = p[i - 1][1], Pt.z[i] = p[i - 1][2];
        Cp.nocap = 1;
        Cp.Capas.ReDim(1);
        // The name mixes characters that XML reserves with a non-ASCII letter, so a wrong escape
        // or encoding shows up in the layer, the style and the reference to it.
        Cp.Capas[1] = {"Ejes & <1> ñ", VTrue, 255, 0, 0};
        Cn.NoPoli = static_cast<std::int32_t>(pol.size());
        Cn.Cn.ReDim(Cn.NoPoli);
        for (std::size_t k = 1; k <= pol.size(); ++k) {
            auto& c = Cn.Cn[k];
            c.nVer = static_cast<std::int32_t>(pol[k - 1].size());
            c.Ver.ReDim(c.nVer);
            // Element 0 of Ver is not filled here; the curve test puts the record type in it
            // afterwards.
            for (std::size_t v = 1; v <= pol[k - 1].size(); ++v) c.Ver[v] = pol[k - 1][v - 1];
            c.Capa = 1;
        }
    }
};

// Each case is exported once and that text is judged twice: GDAL reports the layer, names,
// geometry types and styles, then the coordinates are taken from the XML and compared with those
// cs2cs computes from the same points.
TEST(Kml_Gdal, LibkmlLeeLasMismasMarcasYEstilosYCs2csLasMismasCoordenadas) {
    struct Caso {
        const char* nombre;
        std::int16_t zona;
        std::vector<std::array<double, 3>> puntos;
    };
    // A negative zone means the southern hemisphere. The second case puts points 240 km to either
    // side of the central meridian, whose easting is 500000, where a projection series loses
    // accuracy first.
    const Caso casos[] = {
        {"30 N", 30, {{440000, 4474000, 650.123}, {440100.5, 4474050.25, 651}, {440100, 4474000, 652.5}}},
        {"31 N lejos del meridiano", 31, {{260000, 4400000, 10}, {740000, 4410000, 20}, {500000, 4390000, 5}}},
        {"21 S", -21, {{371624.54, 6170423.25, 3}, {372000, 6171000, 4}, {371000, 6170000, 0}}},
    };
    Carpeta c;
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        // The first polyline stays open and must come out as a line string; the second ends on its
        // first vertex and must come out as a polygon.
        Dibujo d(k.puntos, {{1, 2}, {1, 2, 3, 1}});
        vlm::Opciones_Kml o;
        o.zona = k.zona;
        o.grosor = 2;
        const fs::path f = c.p / "dibujo.kml";
        const std::string t = vlm::Texto_Kml_Dibujo(d.Pt, d.Cn, d.Cp, "Obra & <1>", o);
        escribe(f, t);
        // The script prints the driver's name, one line per feature and the layer's style. The
        // name is stripped because the export pads it with spaces, and the driver's name proves
        // that LIBKML did the reading.
        const std::string gdal = salida_de(
            {"/usr/bin/python3", "-c",
             "import sys\nfrom osgeo import ogr\nds = ogr.Open(sys.argv[1])\n"
             "print(ds.GetDriver().GetName())\nfor l in ds:\n  for f in l:\n"
             "    g = f.GetGeometryRef()\n"
             "    print(l.GetName() + '|' + f.GetField('Name').strip() + '|' + g.GetGeometryName() + '|' + f.GetStyleString())\n"
             "st = ds.GetStyleTable()\nprint('estilo|' + st.Find('Ejes & <1> ñ'))",
             f.string()});
        // KML writes a colour as alpha, blue, green, red, while a GDAL style string has red,
        // green, blue, alpha. The layer's red, FD0000FF in the file, therefore reads back as
        // FF0000FD. The width is the 2 set in grosor.
        EXPECT_EQ(gdal,
                  "LIBKML\n"
                  "Ejes & <1> ñ|Po1|LINESTRING|@Ejes & <1> ñ\n"
                  "Ejes & <1> ñ|Po2|POLYGON|@Ejes & <1> ñ\n"
                  "estilo|PEN(c:#FF0000FD,w:2.000000px);BRUSH(fc:#FF0000FD)\n");
        // The positions cs2cs gives for the drawing's points.
        std::ostringstream e;  // the tests run in a locale with a decimal comma
        e.imbue(std::locale::classic());
        // Seventeen significant digits carry a double through text without loss, so cs2cs projects
        // exactly the points of the drawing.
        e.precision(17);
        for (const auto& p : k.puntos) e << p[0] << ' ' << p[1] << '\n';
        const std::string entrada = e.str();
        escribe(c.p / "xy.txt", entrada);
        // cs2cs takes the zone as a positive number with the south as a separate flag, so the sign
        // is split off. Twelve decimals of a degree are far finer than the millimetre being
        // tested.
        const std::string xy = salida_de(vlm::test::junta(
            vlm::test::palabras("cs2cs -f %.12f +proj=utm +zone=" + std::to_string(std::abs(k.zona)) +
                                (k.zona < 0 ? " +south" : "") + " +datum=WGS84 +to +proj=longlat +datum=WGS84"),
            {(c.p / "xy.txt").string()}));
        std::istringstream proj(xy);
        proj.imbue(std::locale::classic());
        // Three, since each case has three points. cs2cs also prints a height, which is read into
        // h only to reach the next line.
        std::vector<std::array<double, 2>> esperado(3);
        double h;
        for (auto& e : esperado) ASSERT_TRUE(proj >> e[0] >> e[1] >> h) << entrada << xy;
        pugi::xml_document x;
        ASSERT_TRUE(x.load_string(t.c_str()));
        // The ring is compared rather than the line string because it passes through all three
        // points.
        const auto anillo = x.select_node("//Polygon//coordinates").node();
        std::istringstream s(anillo.child_value());
        s.imbue(std::locale::classic());
        double lon, lat, z;
        char coma;
        // The ring 1, 2, 3, 1 as positions in `esperado`, counted from 0; the last 0 checks that
        // it closes on its start.
        for (int v : {0, 1, 2, 0}) {
            ASSERT_TRUE(s >> lon >> coma >> lat >> coma >> z);
            EXPECT_LT(metros(lon, lat, esperado[static_cast<std::size_t>(v)][0], esperado[static_cast<std::size_t>(v)][1]),
                      0.001)
                << v;
        }
    }
}

// GDAL's two KML writers, from a GeoJSON of a point, a line and a polygon
// with a hole: the same positions come back, the hole left out.
TEST(Kml_Gdal, LeeLoQueEscribeOgr2ogr) {
    Carpeta c;
    escribe(c.p / "entrada.geojson", R"({"type":"FeatureCollection","features":[
{"type":"Feature","properties":{"name":"Vértice & 1"},"geometry":{"type":"Point","coordinates":[-3.7071991234,40.4144604927,650.5]}},
{"type":"Feature","properties":{"name":"Camino"},"geometry":{"type":"LineString","coordinates":[[-3.70,40.41,10],[-3.701,40.4105,11],[-3.702,40.411,12.25]]}},
{"type":"Feature","properties":{"name":"Parcela"},"geometry":{"type":"Polygon","coordinates":[[[-3.71,40.42,0],[-3.709,40.42,0],[-3.709,40.421,0],[-3.71,40.42,0]],[[-3.7095,40.4202,0],[-3.7093,40.4202,0],[-3.7093,40.4204,0],[-3.7095,40.4202,0]]]}}]})");
    // One list per placemark, in the order of the features. The polygon keeps its repeated closing
    // position, and its hole is missing because Lee_Kml takes one coordinates text per placemark,
    // which here is the outer ring.
    const std::vector<std::vector<std::array<double, 3>>> esperado = {
        {{-3.7071991234, 40.4144604927, 650.5}},
        {{-3.70, 40.41, 10}, {-3.701, 40.4105, 11}, {-3.702, 40.411, 12.25}},
        {{-3.71, 40.42, 0}, {-3.709, 40.42, 0}, {-3.709, 40.421, 0}, {-3.71, 40.42, 0}}};
    for (const char* driver : {"KML", "LIBKML"}) {
        SCOPED_TRACE(driver);
        // Each driver writes a file of its own, so the second run does not meet the first one's
        // output.
        const fs::path k = c.p / (std::string(driver) + ".kml");
        salida_de({"ogr2ogr", "-f", driver, k.string(), (c.p / "entrada.geojson").string()});
        std::ifstream f(k, std::ios::binary);
        const std::string t((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        const auto l = vlm::Lee_Kml(t);
        EXPECT_FALSE(l.mala);
        // The counts are asserted before the positions are indexed, so a short reading ends the
        // test instead of running past the end of a vector.
        ASSERT_EQ(l.marcas.size(), esperado.size()) << t;
        for (std::size_t m = 0; m < esperado.size(); ++m) {
            ASSERT_EQ(l.marcas[m].size(), esperado[m].size()) << m;
            for (std::size_t v = 0; v < esperado[m].size(); ++v)
                for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(l.marcas[m][v][i], esperado[m][v][i], 1e-9) << m << " " << v;
        }
    }
    // Into the zone the user confirms, as cs2cs puts it, to the millimetre.
    escribe(c.p / "geo.txt", "-3.7071991234 40.4144604927\n-0.5 39.5\n");
    // Longitude goes first, as +proj=longlat expects. The second point, at -0.5 degrees, lies 2.5
    // degrees from the central meridian of zone 30 and near the zone's eastern edge at 0.
    std::istringstream proj(salida_de(vlm::test::junta(
        vlm::test::palabras("cs2cs -f %.6f +proj=longlat +datum=WGS84 +to +proj=utm +zone=30 +datum=WGS84"),
        {(c.p / "geo.txt").string()})));
    proj.imbue(std::locale::classic());
    // These pairs must stay in the order of the lines in geo.txt, because each turn reads the next
    // line of the cs2cs output.
    for (auto [lon, lat] : {std::pair{-3.7071991234, 40.4144604927}, std::pair{-0.5, 39.5}}) {
        double X, Y, x, y, h;
        ASSERT_TRUE(proj >> x >> y >> h);
        vlm::Geo_a_UTM_Precisa(lon, lat, X, Y, 30);
        EXPECT_LT(std::hypot(X - x, Y - y), 0.001) << lon;
    }
}

// Arc and circle records go out as the curve the drawing shows, not as
// their defining points: GDAL reads each one back and PROJ takes it into the
// zone again, where every position lies on the circle (to the millimetre of
// the densification and the projection), a circle as a closed polygon, an
// arc from its first point to its last through its middle one, each as
// long as the curve.
TEST(Kml_Gdal, ArcosYCirculosSalenComoSuCurva) {
    // q is the offset in X and in Y of a point at 45 degrees on the circle: 20 / 1.41421 = 14.142,
    // so (q, q) lies at distance R from the centre.
    const double X0 = 440000, Y0 = 4474000, R = 20, q = R / std::sqrt(2.0), pi = std::acos(-1.0);
    // A record of a curve and what should come out of it. `tipo` is the record type: 2 is a centre
    // and a point of the circle, 4 the ends of a diameter, 5 three points of a circle, and 3 an
    // arc given by its start, a middle point and its end.
    struct Caso {
        const char* nombre;
        int tipo;
        std::vector<std::array<double, 3>> puntos;
        const char* geometria;
        double largo, cota;  // the height the DXF export gives the curve
    };
    // The whole curve has one height. Type 2 takes the centre's 5; the others agree with the mean
    // of their points, as in (5 + 5 + 8) / 3 = 6. The last two arcs share their ends and differ
    // only in the middle point, which makes one a quarter of the circle and the other three
    // quarters.
    const Caso casos[] = {
        {"centre and point", 2, {{X0, Y0, 5}, {X0 + R, Y0, 7}}, "POLYGON", 2 * pi * R, 5},
        {"diameter", 4, {{X0 - R, Y0, 5}, {X0 + R, Y0, 7}}, "POLYGON", 2 * pi * R, 6},
        {"three points", 5, {{X0, Y0 + R, 5}, {X0 + R, Y0, 5}, {X0, Y0 - R, 8}}, "POLYGON", 2 * pi * R, 6},
        {"arc", 3, {{X0, Y0 + R, 5}, {X0 + q, Y0 + q, 6}, {X0 + R, Y0, 7}}, "LINESTRING", pi * R / 2, 6},
        {"arc the long way", 3, {{X0, Y0 + R, 5}, {X0 - q, Y0 - q, 5}, {X0 + R, Y0, 5}}, "LINESTRING", 3 * pi * R / 2, 5},
    };
    Carpeta c;
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        std::vector<std::int32_t> v;
        for (std::size_t i = 1; i <= k.puntos.size(); ++i) v.push_back(static_cast<std::int32_t>(i));
        Dibujo d(k.puntos, {v});
        // This turns the plain polyline just built into a curve record; its defining points stay
        // in the elements from 1 on.
        d.Cn.Cn[1].Ver[0] = k.tipo;
        vlm::Opciones_Kml o;
        o.zona = 30;
        const fs::path f = c.p / "curva.kml";
        escribe(f, vlm::Texto_Kml_Dibujo(d.Pt, d.Cn, d.Cp, "Curvas", o));
        // The official axis order of EPSG 4326 is latitude first, so the script asks for the
        // traditional order to match the longitude-first values of KML. It prints the geometry's
        // name and then its positions in metres, taking the outer ring of a polygon, with the
        // height as the file has it.
        const std::string gdal = salida_de(
            {"/usr/bin/python3", "-c",
             "import sys\nfrom osgeo import ogr, osr\n"
             "geo = osr.SpatialReference(); geo.ImportFromEPSG(4326)\n"
             "geo.SetAxisMappingStrategy(osr.OAMS_TRADITIONAL_GIS_ORDER)\n"
             "utm = osr.SpatialReference(); utm.ImportFromEPSG(32630)\n"
             "t = osr.CoordinateTransformation(geo, utm)\n"
             "for l in ogr.Open(sys.argv[1]):\n  for f in l:\n"
             "    g = f.GetGeometryRef(); print(g.GetGeometryName())\n"
             "    r = g.GetGeometryRef(0) if g.GetGeometryName() == 'POLYGON' else g\n"
             "    for i in range(r.GetPointCount()):\n"
             "      x, y, z = t.TransformPoint(r.GetX(i), r.GetY(i), r.GetZ(i)); print('%.6f %.6f %.6f' % (x, y, r.GetZ(i)))\n",
             f.string()});
        std::istringstream s(gdal);
        s.imbue(std::locale::classic());
        std::string geometria;
        ASSERT_TRUE(s >> geometria) << gdal;
        EXPECT_EQ(geometria, k.geometria);
        std::vector<std::array<double, 2>> p;
        // Positions are kept relative to the centre, so their distance from the origin is the
        // radius. Reading stops at the first thing that is not a number, such as the name of a
        // second geometry.
        for (double x, y, z; s >> x >> y >> z;) {
            p.push_back({x - X0, y - Y0});
            EXPECT_NEAR(z, k.cota, 1e-9) << p.size();  // as written, not taken through PROJ
        }
        ASSERT_GT(p.size(), 8u) << gdal;  // not the defining points
        double largo = 0;
        for (std::size_t i = 0; i < p.size(); ++i) {
            EXPECT_NEAR(std::hypot(p[i][0], p[i][1]), R, 0.002) << i;
            if (i > 0) largo += std::hypot(p[i][0] - p[i - 1][0], p[i][1] - p[i - 1][1]);
        }
        // The sum of the chords is a little shorter than the curve. Within 0.2 per cent a full
        // circle needs about 29 chords or more, and an arc drawn the wrong way round fails
        // clearly: 31.4 m against 94.2 m.
        EXPECT_NEAR(largo, k.largo, 0.002 * k.largo);
        const auto& a = k.puntos.front();
        // Where the curve must end. An arc ends at its last point; a circle closes on its point of
        // the circumference, which for type 2 is the second one, since the first is the centre,
        // and for types 4 and 5 is the first.
        const auto& e = k.tipo == 3 ? k.puntos.back() : (k.tipo == 2 ? k.puntos[1] : k.puntos.front());
        // The start is the same point as the end for a circle and the first point for an arc.
        // Adding X0 and Y0 brings the record's absolute coordinates to the relative ones in p.
        EXPECT_LT(std::hypot(p.front()[0] - (k.tipo == 2 ? e[0] : a[0]) + X0, p.front()[1] - (k.tipo == 2 ? e[1] : a[1]) + Y0), 0.002);
        EXPECT_LT(std::hypot(p.back()[0] - e[0] + X0, p.back()[1] - e[1] + Y0), 0.002);
        if (k.tipo == 3) {  // through its middle point
            // The middle point need not be a written position, so the nearest one within half a
            // metre is enough. Had the quarter arc gone the other way, the nearest would be one of
            // its ends, about 15.3 m off.
            double cerca = 1e300;
            for (const auto& r : p) cerca = std::min(cerca, std::hypot(r[0] - k.puntos[1][0] + X0, r[1] - k.puntos[1][1] + Y0));
            EXPECT_LT(cerca, 0.5);
        }
    }
}

// The reader alone, on short texts with no other program: first how many positions each placemark
// yields and whether reading stopped, then what is rejected and how it is reported, and last the
// values themselves.
TEST(Kml, LecturaDeMarcas) {
    struct Caso {
        const char* nombre;
        std::string texto;
        std::vector<std::size_t> tuplas;  // per placemark
        bool mala;
    };
    // A placemark without coordinates adds no entry, so it leaves no 0 in the counts. A tuple of
    // four values does: its placemark stays with the positions read so far, here none, and the one
    // after it is not read, hence {1, 0} from three placemarks.
    const Caso casos[] = {
        {"un punto sin polilínea", "<Placemark><Point><coordinates>-3.7,40.4,5</coordinates></Point></Placemark>", {1}, false},
        {"anillo: n tuplas", "<Placemark><LinearRing><coordinates>1,2 3,4 5,6 1,2</coordinates></LinearRing></Placemark>", {4}, false},
        {"varias líneas, tabuladores y CR",
         "<PLACEMARK>\r\n<COORDINATES>\r\n\t1,2,3\r\n\t4,5,6\r\n</Coordinates>\r\n</Placemark>", {2}, false},
        {"solo el primer coordinates de la marca",
         "<Placemark><coordinates>1,2</coordinates><coordinates>3,4 5,6</coordinates></Placemark>"
         "<Placemark><coordinates>7,8 9,10</coordinates></Placemark>", {1, 2}, false},
        {"una marca sin geometría no toma la siguiente",
         "<Placemark><name>a</name></Placemark><Placemark><coordinates>7,8 9,10</coordinates></Placemark>", {2}, false},
        {"un valor suelto no es posición", "<Placemark><coordinates>1 2,3</coordinates></Placemark>", {1}, false},
        {"cuatro valores paran", "<Placemark><coordinates>1,2</coordinates></Placemark>"
                                 "<Placemark><coordinates>1,2,3,4</coordinates></Placemark>"
                                 "<Placemark><coordinates>1,2</coordinates></Placemark>", {1, 0}, true},
        {"sin marcas", "<kml><Document/></kml>", {}, false},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        const auto l = vlm::Lee_Kml(k.texto);
        std::vector<std::size_t> n;
        for (const auto& m : l.marcas) n.push_back(m.size());
        EXPECT_EQ(n, k.tuplas);
        EXPECT_EQ(l.mala, k.mala);
    }
    // What is no position is left out, named by its placemark and line; the rest stays.
    {
        // The limits are inclusive, so -180,-90 stays while latitude 95 and longitude 181 go. 1,2x
        // has a character left after its number and 1,,3 has an empty value, and each is dropped
        // without losing its neighbours.
        const auto r = vlm::Lee_Kml(
            "<kml>\n<Placemark><name>Pozo</name><coordinates>\n-3.5,40.25,1 abc,def,0\n1,95 181,2 -180,-90,2 1,2x"
            "</coordinates></Placemark>\n<Placemark><coordinates>1,,3 2,3</coordinates></Placemark>");
        ASSERT_EQ(r.marcas.size(), 2u);
        EXPECT_EQ(r.marcas[0], (std::vector<std::array<double, 3>>{{-3.5, 40.25, 1}, {-180, -90, 2}}));
        EXPECT_EQ(r.marcas[1], (std::vector<std::array<double, 3>>{{2, 3, 0}}));
        // Rejected tuples do not count as a bad file; that flag is kept for a tuple with too many
        // values.
        EXPECT_FALSE(r.mala);
        std::vector<std::tuple<std::string, std::size_t, std::string>> fuera;
        for (const auto& x : r.rechazadas) fuera.emplace_back(x.marca, x.linea, x.tupla);
        // Lines count from 1 over the whole text, not from the placemark, and the entries follow
        // the order of the file. The second placemark has no name, so its entry carries an empty
        // one.
        EXPECT_EQ(fuera, (std::vector<std::tuple<std::string, std::size_t, std::string>>{
                             {"Pozo", 3, "abc,def,0"}, {"Pozo", 4, "1,95"}, {"Pozo", 4, "181,2"},
                             {"Pozo", 4, "1,2x"}, {"", 5, "1,,3"}}));
        const std::string aviso = vlm::Kml_Aviso_Rechazadas(r.rechazadas);
        EXPECT_NE(aviso.find("Pozo, línea 3: abc,def,0"), std::string::npos) << aviso;
        EXPECT_NE(aviso.find("(sin nombre), línea 5: 1,,3"), std::string::npos) << aviso;
    }
    // Tuples of two and three values may be mixed in one text; a missing height becomes 0.
    const auto l = vlm::Lee_Kml("<Placemark><coordinates>-3.5,40.25 1,2,7</coordinates></Placemark>");
    ASSERT_EQ(l.marcas.size(), 1u);
    EXPECT_EQ(l.marcas[0], (std::vector<std::array<double, 3>>{{-3.5, 40.25, 0}, {1, 2, 7}}));
}

}  // namespace
