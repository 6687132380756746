// The file menu's LandXML export and import on the example project: the
// surface written through the real file dialog and read back into a new
// plan drawing, a damaged file refused, and an alignment read as the axis
// in plan that the view draws.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/core/entities/capas.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/roads/alineacion/eje_planta.h"
#include "app/roads/alineacion/parametros_obra.h"
#include "libs/Vlm4_Printer/f_Tril.h"
#include "programa_comun.h"

namespace {

struct LandXML_Programa : Programa_Fixture {
    std::string nombre_capa(std::int32_t i) const {
        const auto k = Dibujo_Actual.Pt.CapaP[static_cast<std::size_t>(i)];
        return Dibujo_Actual.Cp.Capas[static_cast<std::size_t>(k)].Nombre;
    }
};

TEST_F(LandXML_Programa, SuperficieEscritaYLeidaIgual) {
    // The terrain model of the example's points first.
    vlm::test::responde<f_Tril>([](f_Tril& f) { f.Aceptar(); }, [] { orden("2611"); });
    guion.cajas.llamadas.clear();
    const auto d0 = Dibujo_Actual;
    ASSERT_GT(d0.Pt.nPtos, 2);
    ASSERT_GT(d0.Tr.NoTri, 0);
    std::vector<std::string> capas;
    for (std::int32_t i = 1; i <= d0.Pt.nPtos; ++i) capas.push_back(nombre_capa(i));
    const std::int32_t n0 = Dibujos.N;

    const auto ruta = (carpeta.path() / "parcela.xml").string();
    en_el_dialogo_de_ficheros(ruta, [&] { orden("1425"); });
    ASSERT_TRUE(std::filesystem::exists(ruta));
    EXPECT_EQ(Dibujo_Actual.Pt, d0.Pt);

    guion.ficheros.push_back(ruta);
    orden("1424");
    // A drawing with points is kept: the file comes in as a new plan drawing.
    ASSERT_EQ(Dibujos.N, n0 + 1);
    EXPECT_EQ(Dibujos.a, Dibujos.N);
    EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(Dibujos.N)].Nombre, "parcela.xml");
    const auto& d = Dibujo_Actual;
    ASSERT_EQ(d.Pt.nPtos, d0.Pt.nPtos);
    for (std::int32_t i = 1; i <= d.Pt.nPtos; ++i) {
        SCOPED_TRACE(i);
        const auto k = static_cast<std::size_t>(i);
        EXPECT_NEAR(d.Pt.X[k], d0.Pt.X[k], 5e-4);
        EXPECT_NEAR(d.Pt.Y[k], d0.Pt.Y[k], 5e-4);
        EXPECT_NEAR(d.Pt.z[k], d0.Pt.z[k], 5e-4);
        EXPECT_EQ(d.Pt.Nmb[k], d0.Pt.Nmb[k]);
        EXPECT_EQ(d.Pt.Codigo[k], d0.Pt.Codigo[k]);
        EXPECT_EQ(nombre_capa(i), capas[k - 1]);
    }
    ASSERT_EQ(d.Tr.NoTri, d0.Tr.NoTri);
    // The same triangles in the same order; the file winds each one the same way.
    for (std::int32_t t = 0; t <= d.Tr.NoTri; ++t) {
        const auto k = static_cast<std::size_t>(t);
        auto a = std::array{d.Tr.V1[k], d.Tr.V2[k], d.Tr.V3[k]}, b = std::array{d0.Tr.V1[k], d0.Tr.V2[k], d0.Tr.V3[k]};
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        EXPECT_EQ(a, b) << t;
    }
    EXPECT_EQ(d.Tri.DibujarCurvado, 1);
    EXPECT_EQ(d.Pun.DibujaPtos, 0);
}

TEST_F(LandXML_Programa, FicheroDañadoNoTocaElProyecto) {
    const auto ruta = carpeta.path() / "roto.xml";
    std::ofstream(ruta) << "<LandXML><Surfaces><Surface name=\"s\"><Definition><Pnts>\n"
                           "<P id=\"1\">1 2 3</P>\n<P id=\"2\">4 5</P>\n</Pnts></Definition></Surface></Surfaces></LandXML>";
    const auto antes = Dibujo_Actual.Pt;
    const std::int32_t n0 = Dibujos.N, a0 = Dibujos.a;
    guion.ficheros.push_back(ruta.string());
    orden("1424");
    EXPECT_TRUE(mensaje_visto("<P id=\"2\">")) << "the message names the element";
    EXPECT_EQ(Dibujos.N, n0);
    EXPECT_EQ(Dibujos.a, a0);
    EXPECT_EQ(Dibujo_Actual.Pt, antes);
}

// A height that is there but is no finite number (out of range, or 400
// digits) refuses the file as a northing would, naming the element and the
// value; it is never read as 0.
TEST_F(LandXML_Programa, UnaCotaQueNoEsUnNumeroRechazaElFichero) {
    const std::string digitos(400, '9');
    const struct {
        std::string cuerpo, elemento;
    } casos[] = {
        {"<CgPoints><CgPoint name=\"7\">10 20 -1e400</CgPoint></CgPoints>", "<CgPoint name=\"7\">"},
        {"<CgPoints><CgPoint name=\"8\">10 20 " + digitos + "</CgPoint></CgPoints>", "<CgPoint name=\"8\">"},
        {"<Surfaces><Surface name=\"s\"><SourceData><Breaklines><Breakline name=\"b\"><PntList3D>1 2 3 -1e400 5 6"
         "</PntList3D></Breakline></Breaklines></SourceData><Definition><Pnts><P id=\"1\">1 2 3</P><P id=\"2\">4 5 6</P>"
         "<P id=\"3\">7 9 6</P></Pnts><Faces><F>1 2 3</F></Faces></Definition></Surface></Surfaces>",
         "<Breakline name=\"b\">"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.elemento);
        const auto ruta = carpeta.path() / "cota.xml";
        std::ofstream(ruta, std::ios::trunc) << "<LandXML>" << c.cuerpo << "</LandXML>";
        const auto antes = Dibujo_Actual.Pt;
        const std::int32_t n0 = Dibujos.N, a0 = Dibujos.a;
        guion.cajas.llamadas.clear();
        guion.ficheros.push_back(ruta.string());
        orden("1424");
        EXPECT_TRUE(mensaje_visto(c.elemento)) << "the message names the element";
        EXPECT_TRUE(mensaje_visto("no es un número válido"));
        EXPECT_EQ(Dibujos.N, n0);
        EXPECT_EQ(Dibujos.a, a0);
        EXPECT_EQ(Dibujo_Actual.Pt, antes);
    }
}

TEST_F(LandXML_Programa, AlineacionComoEjeEnPlantaDibujado) {
    const auto ruta = carpeta.path() / "eje.xml";
    // Line, arc of radius 100 turning left, line: northing before easting.
    std::ofstream(ruta, std::ios::binary)
        << "<?xml version=\"1.0\"?>\r\n<LandXML xmlns=\"http://www.landxml.org/schema/LandXML-1.2\">\r\n"
           "<Alignments name=\"Ejes\">\r\n<Alignment name=\"Eje 1\">\r\n<CoordGeom>\r\n"
           "<Line><Start>1000 0</Start><End>1000 200</End></Line>\r\n"
           "<Curve rot=\"ccw\" radius=\"100\"><Start>1000 200</Start><Center>1100 200</Center>"
           "<End>1100 300</End><PI>1000 300</PI></Curve>\r\n"
           "<Line><Start>1100 300</Start><End>1300 300</End></Line>\r\n"
           "</CoordGeom>\r\n</Alignment>\r\n</Alignments>\r\n</LandXML>\r\n";
    guion.ficheros.push_back(ruta.string());
    orden("1424");
    const auto& d = Dibujo_Actual;
    ASSERT_GT(d.Cn.NoPoli, 0);
    const auto& eje = d.Cn.Cn[static_cast<std::size_t>(d.Cn.NoPoli)];
    ASSERT_EQ(eje.Ver[0], -3200);
    ASSERT_EQ(eje.nVer, 3);
    const auto v = [&](int k) { return static_cast<std::size_t>(eje.Ver[static_cast<std::size_t>(k)]); };
    EXPECT_EQ((std::array{d.Pt.X[v(1)], d.Pt.Y[v(1)]}), (std::array{0.0, 1000.0}));
    EXPECT_EQ((std::array{d.Pt.X[v(2)], d.Pt.Y[v(2)]}), (std::array{300.0, 1000.0}));
    EXPECT_EQ(d.Pt.Codigo[v(2)], "R=100.000");
    EXPECT_EQ((std::array{d.Pt.X[v(3)], d.Pt.Y[v(3)]}), (std::array{300.0, 1300.0}));
    EXPECT_EQ(d.Cp.Capas[static_cast<std::size_t>(eje.Capa)].Nombre, "Alineacion");
    // The view drew the axis in its layer's green along the first straight.
    const QImage im = imagen();
    ASSERT_FALSE(im.isNull());
    const QColor c = im.pixelColor(vlm::Pantalla_X(100), vlm::Pantalla_Y(1000));
    EXPECT_EQ(c, QColor(0, 255, 0)) << c.name().toStdString();
}

}  // namespace

namespace {

// Straight, clothoid, arc, clothoid, straight: the axis runs through the
// first straight's start, the curve's vertex where the two outer tangents
// meet (its code the arc's radius and the clothoid's length), and the last
// straight's end; the element points stay on their layer, switched off.
TEST_F(LandXML_Programa, ClotoidesArcoClotoideDanUnVertice) {
    const auto ruta = carpeta.path() / "clotoides.xml";
    std::ofstream(ruta, std::ios::binary)
        << "<LandXML xmlns=\"http://www.landxml.org/schema/LandXML-1.2\"><Alignments><Alignment name=\"A\"><CoordGeom>\n"
           "<Line><Start>1000 0</Start><End>1000 200</End></Line>\n"
           "<Spiral length=\"60\" radiusEnd=\"250\" radiusStart=\"INF\" rot=\"ccw\" spiType=\"clothoid\">"
           "<Start>1000 200</Start><PI>1000 230</PI><End>1002 260</End></Spiral>\n"
           "<Curve rot=\"ccw\" radius=\"250\"><Start>1002 260</Start><Center>1252 260</Center><End>1080 380</End>"
           "<PI>1010 320</PI></Curve>\n"
           "<Spiral length=\"60\" radiusEnd=\"INF\" radiusStart=\"250\" rot=\"ccw\" spiType=\"clothoid\">"
           "<Start>1080 380</Start><PI>1100 400</PI><End>1120 420</End></Spiral>\n"
           "<Line><Start>1120 420</Start><End>1200 500</End></Line>\n"
           "</CoordGeom></Alignment></Alignments></LandXML>\n";
    guion.ficheros.push_back(ruta.string());
    orden("1424");
    const auto& d = Dibujo_Actual;
    const auto& eje = d.Cn.Cn[static_cast<std::size_t>(d.Cn.NoPoli)];
    ASSERT_EQ(eje.Ver[0], -3200);
    ASSERT_EQ(eje.nVer, 3);
    const auto v = [&](int k) { return static_cast<std::size_t>(eje.Ver[static_cast<std::size_t>(k)]); };
    EXPECT_EQ((std::array{d.Pt.X[v(1)], d.Pt.Y[v(1)]}), (std::array{0.0, 1000.0}));
    EXPECT_NEAR(d.Pt.X[v(2)], 300, 1e-9);
    EXPECT_NEAR(d.Pt.Y[v(2)], 1000, 1e-9);
    EXPECT_EQ(d.Pt.Codigo[v(2)], "R=250.000 L=60.000");
    EXPECT_EQ((std::array{d.Pt.X[v(3)], d.Pt.Y[v(3)]}), (std::array{500.0, 1200.0}));
    bool apagada = false;
    for (std::int32_t k = 1; k <= d.Cp.nocap; ++k)
        if (d.Cp.Capas[static_cast<std::size_t>(k)].Nombre == "Ptos_Especiales")
            apagada = d.Cp.Capas[static_cast<std::size_t>(k)].activa == VFalse;
    EXPECT_TRUE(apagada);
}

}  // namespace

namespace {

// What another program reads of the export: each alignment with the length
// and start chainage the schema requires, the surface without the axis's own
// vertices, and every face wound the same way (counter-clockwise from above).
TEST_F(LandXML_Programa, AlineacionConLongitudYSuperficieDeUnSoloGiro) {
    vlm::test::responde<f_Tril>([](f_Tril& f) { f.Aceptar(); }, [] { orden("2611"); });
    ASSERT_GT(Dibujo_Actual.Tr.NoTri, 0);
    vlm::roads::Ejes_Olvida();
    Capas_crea("Ejes", true, 0x00FF00, 0, false, 0, true, false);
    const std::int32_t capa = Dibujo_Actual.Cp.nocap;
    const double v[3][2] = {{1000, 2000}, {1300, 2400}, {1900, 2400}};
    VArray<std::int32_t> l;
    l.ReDim(3);
    for (int k = 0; k < 3; ++k) {
        Punto_crea("", v[k][0], v[k][1], 0, "", capa);
        l[static_cast<std::size_t>(k + 1)] = Dibujo_Actual.Pt.nPtos;
    }
    Pol_crea_Indices(3, l);
    auto& c = Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(Dibujo_Actual.Cn.NoPoli)];
    c.Ver[0] = -3200;
    c.Capa = capa;
    const std::int32_t n = Dibujo_Actual.Pt.nPtos;
    const auto ruta = (carpeta.path() / "superficie.xml").string();
    en_el_dialogo_de_ficheros(ruta, [&] { orden("1425"); });
    ASSERT_TRUE(std::filesystem::exists(ruta));
    EXPECT_EQ(vlm::test::ejecuta({"xmllint", "--noout", ruta}).estado, 0);
    const std::string py =
        "import sys, xml.etree.ElementTree as E\n"
        "ns={'l':'http://www.landxml.org/schema/LandXML-1.2'}\n"
        "r=E.parse(sys.argv[1]).getroot()\n"
        "for a in r.iterfind('.//l:Alignment', ns): print('A', a.get('length'), a.get('staStart'))\n"
        "P={p.get('id'): [float(x) for x in p.text.split()] for p in r.iterfind('.//l:Pnts/l:P', ns)}\n"
        "print('P', len(P), ' '.join(sorted(k for k in P if int(k) > " + std::to_string(n - 3) + ")))\n"
        "g=[0,0]\n"
        "for f in r.iterfind('.//l:Faces/l:F', ns):\n"
        " a,b,c=[P[i] for i in f.text.split()]\n"
        " t=(b[1]-a[1])*(c[0]-a[0])-(b[0]-a[0])*(c[1]-a[1])\n"
        " g[t<0]+=1\n"
        "print('F', g[0], g[1])";
    const std::string salida = vlm::test::ejecuta({"/usr/bin/python3", "-c", py, ruta}, vlm::test::opciones().sin_errores()).salida;
    // Two straights: 500 m and 600 m from chainage 0.
    EXPECT_NE(salida.find("A 1100.000000 0.000000\n"), std::string::npos) << salida;
    EXPECT_NE(salida.find("P " + std::to_string(n - 3) + " \n"), std::string::npos) << salida;
    EXPECT_NE(salida.find("F " + std::to_string(Dibujo_Actual.Tr.NoTri + 1) + " 0\n"), std::string::npos) << salida;
}

// The export writes the axis of the linear work in hand and the plan
// alignments on layers that are on; the axes of other works and whatever
// lies on a layer switched off stay out.
TEST_F(LandXML_Programa, SoloElEjeDeLaObraActualYLasAlineacionesVisibles) {
    vlm::roads::Obra_Reinicia();
    vlm::roads::Ejes_Olvida();
    Capas_crea("Ejes", true, 0x00FF00, 0, false, 0, true, false);
    const std::int32_t visible = Dibujo_Actual.Cp.nocap;
    Capas_crea("Apagada", false, 0x00FF00, 0, false, 0, true, false);
    const std::int32_t apagada = Dibujo_Actual.Cp.nocap;
    const struct {
        std::int32_t tipo, capa;
        double y;
    } ejes[] = {{-3001, visible, 0}, {-3002, visible, 100}, {-3200, visible, 200}, {-3200, apagada, 300},
                {-3001, apagada, 400}};
    for (const auto& e : ejes) {
        VArray<std::int32_t> l;
        l.ReDim(2);
        for (int k = 1; k <= 2; ++k) {
            Punto_crea("", 1000.0 * k, e.y, 0, "", e.capa);
            l[k] = Dibujo_Actual.Pt.nPtos;
        }
        Pol_crea_Indices(2, l);
        auto& c = Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(Dibujo_Actual.Cn.NoPoli)];
        c.Ver[0] = e.tipo;
        c.Capa = e.capa;
    }
    const auto ruta = (carpeta.path() / "ejes.xml").string();
    en_el_dialogo_de_ficheros(ruta, [&] { orden("1425"); });
    std::ifstream f(ruta, std::ios::binary);
    const std::string texto((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // Northing before easting: the work's axis at 0 and the alignment at 200.
    std::vector<double> nortes;
    for (std::size_t p = texto.find("<Start>"); p != std::string::npos; p = texto.find("<Start>", p + 1))
        nortes.push_back(std::stod(texto.substr(p + 7)));
    EXPECT_EQ(nortes, (std::vector<double>{0, 200}));
}

}  // namespace
