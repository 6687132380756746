// The file menu's DXF export of the example projects, as a user runs it: the
// file's name typed into the real file dialog, the options window answered
// in the real widget, the file read back by ezdxf and GDAL and drawn by
// LibreCAD; the 3D export, blocks with their inserts, and cancelling.
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QStandardPaths>

#include <array>
#include <cstdio>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <tuple>
#include <utility>

#include "app/core/entities/capas.h"
#include "app/core/entities/puntos.h"
#include "app/core/servicios/terreno.h"
#include "app/render/captura_dxf.h"
#include "app/roads/alineacion/eje_exporta.h"
#include "app/roads/alineacion/eje_planta.h"
#include "app/shell/tests/eje_prueba.h"
#include "common/fichero_atomico.h"
#include "common/texto.h"
#include "app/exchange/cad/f_acad.h"
#include "libs/Vlm4_Dxf_I/F_Dxf.h"
#include "libs/Vlm4_Dxf_e/f_Dxf_e.h"
#include "libs/Vlm4_Dxf_e/tests/lee_dxf.h"
#include "libs/Vlm4_Sis/colores.h"
#include "app/shell/tests/hoja_dxf.h"
#include "app/shell/tests/partes_proyecto.h"
#include "programa_comun.h"

namespace {

using vlm::test::coordenadas;
std::size_t z(std::int32_t i) { return static_cast<std::size_t>(i); }

// The export of the current drawing by its command, through both windows.
void exporta(const char* orden, const std::string& ruta, const std::function<void(f_Dxf_e&)>& opciones) {
    vlm::test::responde<f_Dxf_e>(
        [&](f_Dxf_e& w) {
            opciones(w);
            w.cmdDatosaceptar->click();
        },
        [&] { en_el_dialogo_de_ficheros(ruta, [&] { Programa_Fixture::orden(orden); }); });
}

// Polylines the drawing writes as polylines (the rest are circles and arcs).
std::int32_t polilineas_escritas(const t_Dibujo_Actual& d, std::int32_t& cerradas) {
    std::int32_t n = 0;
    cerradas = 0;
    for (std::int32_t i = 1; i <= d.Cn.NoPoli; ++i) {
        const auto& c = d.Cn.Cn[z(i)];
        if (c.nVer < 1 || (c.Ver[0] >= 2 && c.Ver[0] <= 5)) continue;
        ++n;
        if (c.nVer >= 4 && c.Ver[1] == c.Ver[z(c.nVer)]) ++cerradas;
    }
    return n;
}

using Dxf_Exporta_Programa = Programa_Fixture;

TEST_F(Dxf_Exporta_Programa, ElDibujoSaleConSusPuntosPolilineasYCapasYLibreCadLoDibuja) {
    const auto& d = Dibujo_Actual;
    ASSERT_GT(d.Pt.nPtos, 0);
    // A text of three lines, 2 m high, along X beside the first point, on
    // the first layer.
    const double tx = std::round(d.Pt.X[1]), ty = std::round(d.Pt.Y[1]);
    auto& t = Dibujo_Actual.TeX;
    ++t.NoTex;
    t.TeX.ReDimPreserve(t.NoTex);
    T_Texto& nuevo = t.TeX[z(t.NoTex)];
    nuevo.Text = "A#B#C", nuevo.Alto = 2, nuevo.CAP = 1, nuevo.Angl = 0, nuevo.X1 = tx, nuevo.Y1 = ty;
    const auto puntos = d.Pt;
    const auto polilineas = d.Cn;
    const std::string ruta = (carpeta.path() / "parcela.dxf").string();
    exporta("1411", ruta, [](f_Dxf_e& w) {
        EXPECT_EQ(w.windowTitle(), "Crear DXF:");
        w.chkPtos->setChecked(true);
        w.chkPoli->setChecked(true);
        w.chkRot->click();
        w.txtAltura->selectAll();
        QTest::keyClicks(w.txtAltura, "0,5");
        EXPECT_TRUE(w.Op3D[0]->isChecked());  // 1411 presets 2D
    });
    ASSERT_TRUE(std::filesystem::exists(ruta));
    // The export leaves the drawing as it found it.
    EXPECT_EQ(d.Pt, puntos);
    EXPECT_EQ(d.Cn, polilineas);

    const auto l = vlm::test::lee_dxf(VLM_LEE_DXF, ruta);
    ASSERT_EQ(l.errores, 0) << l.salida;
    EXPECT_EQ(vlm::test::cuenta_ogr(ruta), static_cast<long>(l.entidades.size()));
    // Every point, at the digits written, with its layer; heights 0 in 2D.
    const auto pts = l.de("POINT");
    std::vector<std::int32_t> esperados;
    for (std::int32_t i = 1; i <= d.Pt.nPtos; ++i)
        if (d.Pt.Codigo[z(i)] != "/") esperados.push_back(i);
    ASSERT_EQ(pts.size(), esperados.size());
    for (std::size_t k = 0; k < pts.size(); ++k) {
        const std::int32_t i = esperados[k];
        SCOPED_TRACE(i);
        EXPECT_EQ(pts[k]->campos[0], d.Cp.Capas[z(d.Pt.CapaP[z(i)])].Nombre);
        EXPECT_EQ(coordenadas(pts[k]->campos[2]),
                  (std::vector<double>{vlm::test::numero(S_FM(d.Pt.X[z(i)], 3)),
                                       vlm::test::numero(S_FM(d.Pt.Y[z(i)], 3)), 0}));
    }
    // The labels, half a metre high, on their own layers.
    const auto textos = l.de("TEXT");
    ASSERT_FALSE(textos.empty());
    EXPECT_EQ(textos[0]->campos[0], "Z");
    EXPECT_EQ(vlm::test::numero(textos[0]->campos[3]), 0.5);
    // The drawing's texts as they read; a text of lines "#", the last one
    // half a height from its point, each earlier one 1.3 heights further.
    const auto texto = [&](const std::string& que) -> const vlm::test::Dxf_Leido::Item* {
        for (const auto* x : textos)
            if (x->campos[6] == que && x->campos[0] != "Z" && x->campos[0] != "N") return x;
        return nullptr;
    };
    ASSERT_NE(texto(d.TeX.TeX[1].Text), nullptr) << d.TeX.TeX[1].Text;
    const std::pair<const char*, double> lineas[] = {{"C", 1}, {"B", 3.6}, {"A", 6.2}};
    for (auto [que, y] : lineas) {
        const auto* x = texto(que);
        ASSERT_NE(x, nullptr) << que;
        EXPECT_EQ(coordenadas(x->campos[2]), (std::vector<double>{tx, ty + y, 0})) << que;
        EXPECT_EQ(vlm::test::numero(x->campos[4]), 360) << que;
    }
    // Polylines, closed where they end on their first point.
    std::int32_t cerradas = 0;
    const std::int32_t n = polilineas_escritas(d, cerradas);
    // What the text painters drew besides the letters comes after them.
    const auto pols = l.de("POLYLINE");
    ASSERT_EQ(static_cast<std::int32_t>(pols.size()), n + Dxf_Lineas.N + Dxf_Solidos.N);
    std::int32_t vistas = 0;
    for (const auto* p : pols) vistas += p->campos[2] == "1";
    EXPECT_EQ(vistas, cerradas);
    // The drawing's layers with their colours as CAD numbers.
    for (std::int32_t c = 1; c <= d.Cp.nocap; ++c) {
        const auto* capa = l.capa(d.Cp.Capas[z(c)].Nombre);
        ASSERT_NE(capa, nullptr) << d.Cp.Capas[z(c)].Nombre;
        EXPECT_EQ(capa->campos[1], std::to_string(vlm::sis::NumCad_de_Color(d.Cp.Capas[z(c)].Color)));
    }

    // LibreCAD draws the file: the picture goes with the test's output, its
    // longer side 6000 pixels (some 1200 dots an inch on a page that holds the
    // labels too, within what Qt loads).
    const std::string png = (std::filesystem::current_path() / "dxf_parcela").string();
    const auto dibujo = dibuja_en_librecad(carpeta, "parcela.dxf", png, 0, 6000);
    ASSERT_TRUE(std::filesystem::exists(dibujo.pdf));
    const QImage& img = dibujo.imagen;
    ASSERT_FALSE(img.isNull());
    RecordProperty("imagen", png + ".png");
    ASSERT_GT(dibujo.tinta, 500) << png;
    // Fitted to the page: the drawing spans most of one side of it.
    EXPECT_TRUE(dibujo.x1 - dibujo.x0 > img.width() * 0.6 || dibujo.y1 - dibujo.y0 > img.height() * 0.6)
        << dibujo.x0 << "," << dibujo.y0 << " " << dibujo.x1 << "," << dibujo.y1 << " of " << img.width() << "x"
        << img.height();
}

// An alignment axis goes out as it is drawn: one polyline through every
// computed sample (its clothoid and circular curves, not the vertex
// polygon), a cross line at each whole station and at both ends, and its
// labels; the drawing keeps only its own entities.
TEST_F(Dxf_Exporta_Programa, ElEjeSaleConSusCurvasEstacionesYRotulos) {
    const auto eje = vlm::test::pon_eje_de_prueba();
    const auto& d = Dibujo_Actual;
    const auto o = vlm::roads::Eje_Calculado(eje.pol, false);
    ASSERT_GT(o.Eje.size(), 20u);
    const auto g = vlm::roads::Clo_Dib_Genera(o);
    const auto puntos = d.Pt;
    const auto polilineas = d.Cn;
    const auto textos = d.TeX;
    const std::string ruta = (carpeta.path() / "eje.dxf").string();
    exporta("1411", ruta, [](f_Dxf_e& w) {
        w.chkPoli->setChecked(true);
        w.chkRot->setChecked(true);
    });
    EXPECT_EQ(d.Pt, puntos);
    EXPECT_EQ(d.Cn, polilineas);
    EXPECT_EQ(d.TeX, textos);
    const auto l = vlm::test::lee_dxf(VLM_LEE_DXF, ruta);
    ASSERT_EQ(l.errores, 0) << l.salida;
    // The axis: a polyline of as many vertices as samples, each on its sample.
    const vlm::test::Dxf_Leido::Item* linea_eje = nullptr;
    int cruces = 0;
    for (const auto* p : l.de("POLYLINE")) {
        const auto vs = vlm::test::trozos(p->campos[5], ';');
        if (vs.size() == o.Eje.size()) linea_eje = p;
        if (vs.size() != 2) continue;
        const auto a = coordenadas(vs[0]), b = coordenadas(vs[1]);
        for (const auto& [izq, dch] : g.Estaciones)
            cruces += std::hypot(a[0] - izq.X, a[1] - izq.Y) < 2e-3 && std::hypot(b[0] - dch.X, b[1] - dch.Y) < 2e-3;
    }
    ASSERT_NE(linea_eje, nullptr) << l.salida;
    const auto vs = vlm::test::trozos(linea_eje->campos[5], ';');
    for (std::size_t k = 0; k < vs.size(); ++k) {
        const auto c = coordenadas(vs[k]);
        EXPECT_NEAR(c[0], o.Eje[k].Eje_X, 1e-3) << k;
        EXPECT_NEAR(c[1], o.Eje[k].Eje_Y, 1e-3) << k;
    }
    EXPECT_GE(g.Estaciones.size(), 3u);
    EXPECT_EQ(cruces, static_cast<int>(g.Estaciones.size()));
    // Every label of the axis is a text of the file.
    std::multiset<std::string> escritos;
    for (const auto* t : l.de("TEXT")) escritos.insert(t->campos.back());
    ASSERT_FALSE(g.Textos.empty());
    for (const auto& t : g.Textos)
        if (t.Tex_Texto.find('#') == std::string::npos) {
            EXPECT_GE(escritos.count(t.Tex_Texto), 1u) << t.Tex_Texto;
        }
}

// The sheet encloses every text the export writes, those that reach past
// the drawing's points too.
struct Dxf_Carretera : Programa_Fixture {
    Dxf_Carretera() : Programa_Fixture("Carretera/Carretera 04 - Resultados.vel") {}
};
TEST_F(Dxf_Carretera, LaHojaEncierraLosTextos) {
    const std::string ruta = (carpeta.path() / "carretera.dxf").string();
    exporta("1411", ruta, [](f_Dxf_e&) {});
    ASSERT_TRUE(std::filesystem::exists(ruta));
    EXPECT_TRUE(la_hoja_encierra_el_dibujo(ruta));
}

// Every shipped example's drawing, exported flat and in 3D with the
// window's defaults: the page encloses what ezdxf measures (turned texts
// included), and ezdxf's audit of the file finds no error and no text of a
// style the file does not define (nor does the header name one).
struct Dxf_Ejemplo : Programa_Fixture, ::testing::WithParamInterface<const char*> {
    Dxf_Ejemplo() : Programa_Fixture(GetParam()) {}
};
TEST_P(Dxf_Ejemplo, LaHojaEncierraLoQueMideEzdxfYLaAuditoriaEstaLimpia) {
    for (const char* orden : {"1411", "1412"}) {
        const std::string ruta = (carpeta.path() / (std::string("ejemplo ") + orden + ".dxf")).string();
        exporta(orden, ruta, [](f_Dxf_e&) {});
        ASSERT_TRUE(std::filesystem::exists(ruta)) << orden;
        EXPECT_TRUE(la_hoja_encierra_el_dibujo(ruta)) << orden;
        const std::string auditoria = vlm::test::salida_de_programa({"/usr/bin/python3", "-c", "import ezdxf, sys, logging; logging.disable(50); d = ezdxf.readfile(sys.argv[1]); "
            "a = d.audit(); "
            "print(len(a.errors), len([f for f in a.fixes if f.code == ezdxf.audit.AuditError.UNDEFINED_TEXT_STYLE]), "
            "d.header['$TEXTSTYLE'] in d.styles)", ruta});
        EXPECT_EQ(auditoria, "0 0 True\n") << orden;
    }
}
INSTANTIATE_TEST_SUITE_P(
    Ejemplos, Dxf_Ejemplo,
    ::testing::Values("Acotaciones.vel", "Bloques.vel", "Carretera/Carretera 00 - Terreno.vel",
                      "Carretera/Carretera 01 - Eje.vel", "Carretera/Carretera 04 - Resultados.vel",
                      "LIDAR_37000.vel", "Parcela.vel", "Plataforma 01.vel", "Plataforma 02 - Sin compensar.vel",
                      "Plataforma 03 - Compensada.vel", "Urbanización.vel", "Zanjas_01.vel", "Zanjas_02.vel",
                      "Zanjas_03.vel"));

// The sheet limits are the drawing's extents (ezdxf reads them), so a
// plotter that pages by them, LibreCAD's dxf2pdf, makes a page of the
// drawing's size in its units, not a stamp of 12 x 9.
TEST_F(Dxf_Exporta_Programa, LaHojaTieneLosLimitesDelDibujo) {
    const std::string ruta = (carpeta.path() / "hoja.dxf").string();
    exporta("1411", ruta, [](f_Dxf_e&) {});
    const std::string h = vlm::test::salida_de_programa({"/usr/bin/python3", "-c", "import ezdxf,sys; h = ezdxf.readfile(sys.argv[1]).header; "
        "print(' '.join(repr(float(h[v][i])) for v in ('$EXTMIN', '$EXTMAX', '$PLIMMIN', '$PLIMMAX') "
        "for i in (0, 1)))", ruta});
    const auto v = vlm::test::trozos(h.substr(0, h.find('\n')), ' ');
    ASSERT_EQ(v.size(), 8u) << h;
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(v[i], v[i + 4]) << i;
    const double ancho = vlm::test::numero(v[2]) - vlm::test::numero(v[0]);
    const double alto = vlm::test::numero(v[3]) - vlm::test::numero(v[1]);
    ASSERT_GT(ancho, 12);
    if (QStandardPaths::findExecutable("librecad").isEmpty()) GTEST_SKIP() << "librecad is not installed";
    vlm::test::ejecuta({"librecad", "dxf2pdf", "hoja.dxf"},
                       vlm::test::opciones().carpeta(carpeta.str()).entorno("QT_QPA_PLATFORM=offscreen"));
    const std::string info = vlm::test::salida_de_programa({"pdfinfo", (carpeta.path() / "hoja.pdf").string()});
    const auto p = info.find("Page size:");
    ASSERT_NE(p, std::string::npos) << info;
    std::istringstream pagina(info.substr(p + 10));
    double x = 0, y = 0;
    std::string por;
    pagina >> x >> por >> y;
    // A unit a millimetre: points are 72 to the inch.
    EXPECT_NEAR(x, ancho * 72 / 25.4, 1.5) << info;
    EXPECT_NEAR(y, alto * 72 / 25.4, 1.5) << info;
    // The page drawn at 10 dots an inch: the ink lies on the page
    // where the entities are (ezdxf's extents of the model space, taken
    // from the sheet's lower left corner), not off it.
    vlm::test::ejecuta({"pdftoppm", "-r", "10", "-gray", "hoja.pdf", "hoja"}, vlm::test::opciones().carpeta(carpeta.str()));
    const std::string tinta = vlm::test::ejecuta({"/usr/bin/python3", "-c",
        "import ezdxf,sys\n"
        "from ezdxf import bbox\n"
        "d = open('hoja-1.pgm', 'rb').read().split(b'\\n', 3)\n"
        "w, h = map(int, d[1].split())\n"
        "t = [(i % w, i // w) for i, b in enumerate(d[3][:w * h]) if b < 160]\n"
        "e = bbox.extents(ezdxf.readfile('hoja.dxf').modelspace())\n"
        "m = ezdxf.readfile('hoja.dxf').header['$PLIMMIN']\n"
        "print(w, h, len(t), min(x for x, y in t), max(x for x, y in t), min(y for x, y in t), max(y for x, y in t), "
        "e.extmin.x - m[0], e.extmax.x - m[0], e.extmin.y - m[1], e.extmax.y - m[1])\n"},
        vlm::test::opciones().carpeta(carpeta.str()).sin_errores()).salida;
    // The figures are the last line (ezdxf may warn about fonts before it).
    const std::string ultima = tinta.substr(0, tinta.find_last_not_of('\n') + 1);
    const auto n = vlm::test::trozos(ultima.substr(ultima.rfind('\n') + 1), ' ');
    ASSERT_EQ(n.size(), 11u) << tinta << "\n" << info;
    const double ancho_px = vlm::test::numero(n[0]), alto_px = vlm::test::numero(n[1]), px = 10 / 25.4;
    EXPECT_GT(vlm::test::numero(n[2]), 20) << tinta;
    // Ink from the entities' left to their right and bottom to top, within two dots.
    EXPECT_NEAR(vlm::test::numero(n[3]), vlm::test::numero(n[7]) * px, 2) << tinta;
    EXPECT_NEAR(vlm::test::numero(n[4]), vlm::test::numero(n[8]) * px, 2) << tinta;
    EXPECT_NEAR(vlm::test::numero(n[5]), alto_px - vlm::test::numero(n[10]) * px, 2) << tinta;
    EXPECT_NEAR(vlm::test::numero(n[6]), alto_px - vlm::test::numero(n[9]) * px, 2) << tinta;
    EXPECT_LE(vlm::test::numero(n[4]), ancho_px);
}

// 1412 writes heights: 3D polylines through the points' elevations.
TEST_F(Dxf_Exporta_Programa, EnTresDLasPolilineasLlevanLasCotas) {
    const auto& d = Dibujo_Actual;
    const std::string ruta = (carpeta.path() / "parcela 3d.dxf").string();
    exporta("1412", ruta, [](f_Dxf_e& w) { EXPECT_TRUE(w.Op3D[1]->isChecked()); });
    const auto l = vlm::test::lee_dxf(VLM_LEE_DXF, ruta);
    ASSERT_EQ(l.errores, 0) << l.salida;
    const auto pols = l.de("POLYLINE");
    ASSERT_FALSE(pols.empty());
    // The first one written, vertex by vertex.
    std::int32_t i = 1;
    while (d.Cn.Cn[z(i)].nVer < 1 || (d.Cn.Cn[z(i)].Ver[0] >= 2 && d.Cn.Cn[z(i)].Ver[0] <= 5)) ++i;
    const auto& c = d.Cn.Cn[z(i)];
    EXPECT_EQ(pols[0]->campos[3], "1");
    const auto vs = vlm::test::trozos(pols[0]->campos[5], ';');
    ASSERT_GE(vs.size(), 1u);
    for (std::size_t k = 0; k < vs.size(); ++k) {
        const std::int32_t p = c.Ver[k + 1];
        EXPECT_EQ(coordenadas(vs[k])[2], vlm::test::numero(S_FM(d.Pt.z[z(p)], 3))) << k;
    }
    EXPECT_NE(coordenadas(l.de("POINT")[0]->campos[2])[2], 0);
}

// The 3D solids go out as 3D faces on their layers: a four-corner solid as
// one face, a longer outline as the faces of its triangles; a solid on a
// layer that is off is left out, and the terrain model keeps its triangles.
TEST_F(Dxf_Exporta_Programa, LosSolidosSalenComoCaras3D) {
    auto& d = Dibujo_Actual;
    Capas_crea("Muros", true, 255, 0, false, 0, true, false);
    const std::int32_t muros = d.Cp.nocap;
    Capas_crea("Oculta", false, 255, 0, false, 0, true, false);
    const std::int32_t oculta = d.Cp.nocap;
    auto solido = [&](const std::vector<std::array<double, 3>>& v, std::int32_t capa) {
        VArray<std::int32_t> l;
        l.ReDim(static_cast<std::int32_t>(v.size()) + 1);
        for (std::size_t k = 0; k < v.size(); ++k) {
            Punto_crea("", v[k][0], v[k][1], v[k][2], "", capa);
            l[k + 1] = d.Pt.nPtos;
        }
        l[v.size() + 1] = l[1];
        Pol_crea_Indices(static_cast<std::int32_t>(v.size()) + 1, l);
        d.Cn.Cn[z(d.Cn.NoPoli)].Ver[0] = -71;
        d.Cn.Cn[z(d.Cn.NoPoli)].Capa = capa;
    };
    solido({{0, 0, 10}, {10, 0, 11}, {10, 5, 12}, {0, 5, 13}}, muros);
    solido({{20, 0, 5}, {30, 0, 5}, {34, 6, 6}, {30, 12, 7}, {20, 12, 7}, {16, 6, 6}}, muros);
    solido({{40, 0, 1}, {50, 0, 1}, {50, 5, 1}, {40, 5, 1}}, oculta);
    const std::int32_t triangulos = d.Tr.NoTri;
    const std::string ruta = (carpeta.path() / "solidos.dxf").string();
    exporta("1412", ruta, [](f_Dxf_e& w) { w.Op3D[1]->setChecked(true); });
    EXPECT_EQ(d.Tr.NoTri, triangulos);
    const auto l = vlm::test::lee_dxf(VLM_LEE_DXF, ruta);
    ASSERT_EQ(l.errores, 0) << l.salida.substr(0, 2000);
    std::vector<const vlm::test::Dxf_Leido::Item*> caras;
    for (const auto* c : l.de("3DFACE"))
        if (c->campos[0] != "TRI") caras.push_back(c);
    // One face for the four corners, four for the hexagon's triangles.
    ASSERT_EQ(caras.size(), 5u);
    for (const auto* c : caras) EXPECT_EQ(c->campos[0], "Muros");
    const std::vector<std::vector<double>> primera = {{0, 0, 10}, {10, 0, 11}, {10, 5, 12}, {0, 5, 13}};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(coordenadas(caras[0]->campos[2 + k]), primera[k]) << k;
    for (std::size_t i = 1; i < caras.size(); ++i) {
        EXPECT_EQ(caras[i]->campos[5], caras[i]->campos[2]) << i;  // a triangle repeats its first corner
        for (int k = 0; k < 3; ++k) {
            const auto p = coordenadas(caras[i]->campos[2 + k]);
            EXPECT_GE(p[0], 16);
            EXPECT_LE(p[0], 34);
        }
    }
}

// A circle the user made from points at different heights stands, in a 3D
// file, at its centre's height: drawn by centre and radius point, the
// centre's (10, not the 12 halfway to the radius point's 14); drawn by the
// ends of a diameter, the height halfway between them (25), its centre's on
// that diameter. The plan export's 3D file and the CAD bridge's agree.
TEST_F(Dxf_Exporta_Programa, UnCirculoDePuntosAAlturasDistintasSaleALaAlturaDeSuCentro) {
    auto& d = Dibujo_Actual;
    Capas_crea("Circulos", true, 255, 0, false, 0, true, false);
    const std::int32_t capa = d.Cp.nocap;
    struct Caso {
        std::int32_t tipo;
        std::array<double, 3> a, b, centro;
        double radio;
    };
    const Caso casos[] = {
        {2, {1000, 2000, 10}, {1005, 2000, 14}, {1000, 2000, 10}, 5},
        {4, {1100, 2000, 20}, {1110, 2000, 30}, {1105, 2000, 25}, 5},
    };
    for (const Caso& c : casos) {
        VArray<std::int32_t> l;
        l.ReDim(2);
        Punto_crea("", c.a[0], c.a[1], c.a[2], "", capa);
        l[1] = d.Pt.nPtos;
        Punto_crea("", c.b[0], c.b[1], c.b[2], "", capa);
        l[2] = d.Pt.nPtos;
        Pol_crea_Indices(2, l);
        d.Cn.Cn[z(d.Cn.NoPoli)].Ver[0] = c.tipo;
        d.Cn.Cn[z(d.Cn.NoPoli)].Capa = capa;
    }
    const auto mira = [&](const std::string& ruta, const std::string& que) {
        SCOPED_TRACE(que);
        const auto l = vlm::test::lee_dxf(VLM_LEE_DXF, ruta);
        ASSERT_EQ(l.errores, 0) << l.salida.substr(0, 2000);
        std::vector<const vlm::test::Dxf_Leido::Item*> circulos;
        for (const auto* e : l.de("CIRCLE"))
            if (e->campos[0] == "Circulos") circulos.push_back(e);
        ASSERT_EQ(circulos.size(), std::size(casos));
        for (std::size_t i = 0; i < circulos.size(); ++i) {
            const auto centro = coordenadas(circulos[i]->campos[2]);
            ASSERT_EQ(centro.size(), 3u);
            for (int k = 0; k < 3; ++k) EXPECT_NEAR(centro[k], casos[i].centro[k], 1e-6) << "tipo " << casos[i].tipo;
            EXPECT_NEAR(vlm::test::numero(circulos[i]->campos[3]), casos[i].radio, 1e-6) << "tipo " << casos[i].tipo;
        }
    };
    const std::string plano = (carpeta.path() / "circulos 3d.dxf").string();
    exporta("1412", plano, [](f_Dxf_e& w) { w.Op3D[1]->setChecked(true); });
    mira(plano, "1412");
    R_Grabar_un_dato_en_Win("Velmora", "Pegar en Autocad", "Programa DXF", std::string_view("velmora-sin-programa-dxf"));
    const std::string cad = (carpeta.path() / "circulos al cad.dxf").string();
    bool visto = false;
    vlm::test::responde<f_Acad>(
        [&](f_Acad& f) {
            visto = true;
            f.chkPoli->setChecked(true);
            f.chkAbrir->setChecked(false);
            f.cmdDatosaceptar->click();
        },
        [&] { en_el_dialogo_de_ficheros(cad, [&] { orden("7201"); }); });
    ASSERT_TRUE(visto);
    mira(cad, "7201");
}

// A two-floor building in a drawing with no terrain model: each slab, a
// hexagon, goes out whole, its four triangles covering its area at its
// height; the drawing keeps no triangles afterwards.
TEST_F(Dxf_Exporta_Programa, UnEdificioDeDosPlantasSinTerrenoSaleConSusForjadosEnteros) {
    auto& d = Dibujo_Actual;
    d.Tr.NoTri = -1;
    Capas_crea("Edificio", true, 255, 0, false, 0, true, false);
    const std::int32_t capa = d.Cp.nocap;
    const double planta[][2] = {{20, 0}, {30, 0}, {34, 6}, {30, 12}, {20, 12}, {16, 6}};
    for (const double altura : {100.0, 103.0}) {
        VArray<std::int32_t> l;
        l.ReDim(7);
        for (std::size_t k = 0; k < 6; ++k) {
            Punto_crea("", planta[k][0], planta[k][1], altura, "", capa);
            l[k + 1] = d.Pt.nPtos;
        }
        l[7] = l[1];
        Pol_crea_Indices(7, l);
        d.Cn.Cn[z(d.Cn.NoPoli)].Ver[0] = -71;
        d.Cn.Cn[z(d.Cn.NoPoli)].Capa = capa;
    }
    const std::string ruta = (carpeta.path() / "edificio.dxf").string();
    exporta("1412", ruta, [](f_Dxf_e& w) { w.Op3D[1]->setChecked(true); });
    EXPECT_EQ(d.Tr.NoTri, -1);
    const auto l = vlm::test::lee_dxf(VLM_LEE_DXF, ruta);
    ASSERT_EQ(l.errores, 0) << l.salida.substr(0, 2000);
    std::map<double, std::pair<int, double>> forjados;  // height: faces, area
    for (const auto* c : l.de("3DFACE")) {
        if (c->campos[0] != "Edificio") continue;
        const auto a = coordenadas(c->campos[2]), b = coordenadas(c->campos[3]), e = coordenadas(c->campos[4]);
        EXPECT_EQ(a[2], b[2]);
        EXPECT_EQ(a[2], e[2]);
        auto& f = forjados[a[2]];
        ++f.first;
        f.second += std::fabs((b[0] - a[0]) * (e[1] - a[1]) - (e[0] - a[0]) * (b[1] - a[1])) / 2;
    }
    ASSERT_EQ(forjados.size(), 2u) << l.salida.substr(0, 2000);
    for (const double altura : {100.0, 103.0}) {
        EXPECT_EQ(forjados[altura].first, 4) << altura;
        EXPECT_NEAR(forjados[altura].second, 168, 1e-9) << altura;
    }
}

// Cancelling the options window writes nothing and leaves an older file;
// a drawing with neither points nor texts is refused.
TEST_F(Dxf_Exporta_Programa, CancelarNoEscribeYUnDibujoVacioSeRechaza) {
    const auto ruta = carpeta.path() / "viejo.dxf";
    { std::ofstream(ruta) << "viejo"; }
    vlm::test::responde<f_Dxf_e>([](f_Dxf_e& w) { w.bt_salir->click(); }, [&] {
        en_el_dialogo_de_ficheros(ruta.string(), [] { orden("1411"); },
                                  [](QFileDialog& f) { f.setOption(QFileDialog::DontConfirmOverwrite); });
    });
    EXPECT_EQ(vlm::Lee_Fichero_Entero(ruta.string()), "viejo");
    orden("1101");  // a new project: its drawing is empty
    orden("1411");
    EXPECT_TRUE(mensaje_visto("El dibujo está vacio"));
    EXPECT_TRUE(guion.ficheros_pedidos.empty());
}

// The labels' height and decimals are read whole at "Aceptar": one that is
// no number is said naming its box, the window stays open with what was
// typed, and its "Cancelar" then writes nothing.
TEST_F(Dxf_Exporta_Programa, UnaAlturaODecimalesQueNoSonNumeroSeDicenYNoSeEscribe) {
    const auto ruta = carpeta.path() / "viejo.dxf";
    const struct {
        const char* altura;
        const char* decimales;
        const char* caja;
    } casos[] = {
        {"abc", "3", "< Altura rotulación en metros >"},
        {"0,5x", "3", "< Altura rotulación en metros >"},
        {"1e400", "3", "< Altura rotulación en metros >"},
        {"0,5", "3x", "< Número de decimales >"},
        {"0,5", "", "< Número de decimales >"},
    };
    for (const auto& c : casos) {
        { std::ofstream(ruta) << "viejo"; }
        guion.cajas.llamadas.clear();
        bool abierta = false;
        std::string altura, decimales;
        vlm::test::responde<f_Dxf_e>(
            [&](f_Dxf_e& w) {
                w.chkPtos->setChecked(true);
                w.chkRot->click();
                for (auto [caja, texto] : {std::pair{w.txtAltura, c.altura}, std::pair{w.txtDec, c.decimales}}) {
                    caja->setFocus();
                    caja->selectAll();
                    QTest::keyClick(caja, Qt::Key_Delete);
                    QTest::keyClicks(caja, QString::fromUtf8(texto));
                }
                w.cmdDatosaceptar->click();
                abierta = w.isVisible();
                altura = w.txtAltura->text().toStdString();
                decimales = w.txtDec->text().toStdString();
                if (abierta) w.bt_salir->click();
            },
            [&] {
                en_el_dialogo_de_ficheros(ruta.string(), [] { orden("1411"); },
                                          [](QFileDialog& f) { f.setOption(QFileDialog::DontConfirmOverwrite); });
            });
        EXPECT_TRUE(abierta) << c.altura << ' ' << c.decimales;
        EXPECT_TRUE(mensaje_visto(c.caja)) << c.altura << ' ' << c.decimales;
        EXPECT_EQ(altura, c.altura);
        EXPECT_EQ(decimales, c.decimales);
        EXPECT_TRUE(vlm::Lee_Fichero_Entero(ruta.string()) == "viejo") << c.altura << ' ' << c.decimales;
    }
}

struct Dxf_Bloques : Programa_Fixture {
    Dxf_Bloques() : Programa_Fixture("Bloques.vel") {}
};

// The blocks' drawings become block definitions, each once, inserted at
// their coded points.
TEST_F(Dxf_Bloques, LosBloquesSeDefinenYSeInsertan) {
    const std::string ruta = (carpeta.path() / "bloques.dxf").string();
    exporta("1411", ruta, [](f_Dxf_e& w) {
        ASSERT_TRUE(w.ChkBloques->isEnabled());
        EXPECT_NE(w.LabBlq->text(), "0");
    });
    const auto l = vlm::test::lee_dxf(VLM_LEE_DXF, ruta);
    ASSERT_EQ(l.errores, 0) << l.salida;
    const auto ins = l.de("INSERT");
    ASSERT_FALSE(ins.empty()) << l.salida;
    std::set<std::string> definidos;
    for (const auto& b : l.bloques) {
        EXPECT_NE(b.campos[1], "0") << b.campos[0];
        EXPECT_TRUE(definidos.insert(b.campos[0]).second) << b.campos[0];
    }
    for (const auto* i : ins) EXPECT_TRUE(definidos.count(i->campos[2])) << i->campos[2];
    EXPECT_EQ(vlm::test::cuenta_ogr(ruta), static_cast<long>(l.entidades.size()));
}

struct Dxf_Terreno : Programa_Fixture {
    Dxf_Terreno() : Programa_Fixture("Plataforma 01.vel") {}
};

// The contours the file gets are computed once, before the options window,
// however many of the file's stages take them, and the full redraws the
// export makes are that computation's and the one after the file; the file
// holds the contours the drawing holds afterwards.
TEST_F(Dxf_Terreno, LasCurvasSeCalculanUnaVezParaElFichero) {
    const auto& d = Dibujo_Actual;
    ASSERT_GE(d.Tr.NoTri, 1);
    auto& calcula = vlm::servicio_terreno().Calcula_curvado;
    auto& como_estaba = vlm::servicio_terreno().Curvado_Como_Estaba;
    auto& redibuja = vlm::servicio_vista().Dibuja_Entidades;
    struct Repon {
        std::function<void(bool)>& c;
        std::function<void()>& e;
        std::function<void()>& r;
        std::function<void(bool)> c0 = c;
        std::function<void()> e0 = e;
        std::function<void()> r0 = r;
        ~Repon() { c = c0, e = e0, r = r0; }
    } repon{calcula, como_estaba, redibuja};
    // Either computation: with the machine's settings, or from the record.
    int calculos = 0, redibujos = 0, redibujos_del_calculo = 0;
    calcula = [&](bool mostrar) {
        ++calculos;
        const int antes = redibujos;
        repon.c0(mostrar);
        redibujos_del_calculo += redibujos - antes;
    };
    como_estaba = [&] {
        ++calculos;
        const int antes = redibujos;
        repon.e0();
        redibujos_del_calculo += redibujos - antes;
    };
    redibuja = [&] {
        ++redibujos;
        repon.r0();
    };
    for (const char* orden : {"1411", "1412"}) {
        calculos = redibujos = redibujos_del_calculo = 0;
        const std::string ruta = (carpeta.path() / (std::string("curvas ") + orden + ".dxf")).string();
        exporta(orden, ruta, [](f_Dxf_e& w) {
            ASSERT_TRUE(w.chkCurv->isEnabled());
            w.chkCurv->setChecked(true);
        });
        EXPECT_EQ(calculos, 1) << orden;
        EXPECT_EQ(redibujos - redibujos_del_calculo, 1) << orden;
        const auto l = vlm::test::lee_dxf(VLM_LEE_DXF, ruta);
        ASSERT_EQ(l.errores, 0) << l.salida.substr(0, 2000);
        std::int32_t curvas = 0;
        for (const auto* p : l.de("POLYLINE")) curvas += p->campos[0] == "Cv" || p->campos[0] == "Cvd";
        EXPECT_EQ(curvas, d.Cv.NoCurvas) << orden;
        EXPECT_GT(curvas, 0) << orden;
    }
}

// The contours a file gets are the drawing's, as the user made them in the
// contour window (a range inside the model's, other intervals, smoothed with
// 7 segments, or straight), while the machine's settings have moved on since
// (straight with 2 segments, or smoothed with 7, as under another HOME), a
// drawing saved and opened again among them: the plan export, the 3D one and the
// CAD bridge's file each hold the drawing's lines, vertex for vertex at the
// digits written, its index lines on "Cvd", and leave them as they were.
TEST_F(Dxf_Terreno, LasCurvasDelFicheroSonLasQueElDibujoTiene) {
    const auto& d = Dibujo_Actual;
    ASSERT_GE(d.Tr.NoTri, 1);
    double alta = -1e300, baja = 1e300;
    for (std::int32_t t = 0; t <= d.Tr.NoTri; ++t)
        for (const auto* v : {&d.Tr.V1, &d.Tr.V2, &d.Tr.V3}) {
            const double h = d.Pt.z[z((*v)[z(t)])];
            alta = std::max(alta, h), baja = std::min(baja, h);
        }
    ASSERT_GT(alta - baja, 2.0) << "a range that holds levels inside the model's";
    const auto numero = [](double v) {
        char b[32];
        std::snprintf(b, sizeof b, "%.3f", v);
        std::string s(b);
        for (char& c : s)
            if (c == '.') c = ',';
        return s;
    };
    const double tope = std::floor(alta * 2) / 2 - 0.5, suelo = std::ceil(baja * 2) / 2 + 0.5;
    using R = vlm::Servicio_Guionado::Respuesta_Prop;
    // Made smoothed while the machine's settings are then straight, and made
    // straight while they are then smoothed; the second drawing is saved and
    // opened again before its files are written.
    for (const bool suaves : {true, false}) {
        SCOPED_TRACE(suaves ? "made smoothed" : "made straight, saved and opened again");
        guion.propiedades.push_back(R{vlm::Cierre::Aceptar, {{1, numero(tope)}, {2, numero(suelo)}, {3, "0,25"},
                                                             {4, "1,25"}, {8, "No"}, {9, suaves ? "Si" : "No"},
                                                             {10, "7"}}});
        orden("2711");
        ASSERT_TRUE(guion.propiedades.empty()) << "the contour window was not shown";
        const udt_Curvas hechas = d.Cv;
        ASSERT_GT(hechas.NoCurvas, 0);
        ASSERT_EQ(hechas.Param.AlineaC != 0, suaves);
        R_Grabar_un_dato_en_Win("MDT", "Curvado", "Alineacion", suaves ? 0 : 1);
        R_Grabar_un_dato_en_Win("MDT", "Curvado", "Segmentos", suaves ? 2 : 7);
        if (!suaves) {
            orden("1202");
            const bool ya_fallaba = HasFatalFailure();
            reinicia();
            ASSERT_EQ(HasFatalFailure(), ya_fallaba) << "the saved drawing did not open";
            ASSERT_TRUE(d.Cv == hechas) << "the opened drawing's lines are not those saved";
        }
        R_Grabar_un_dato_en_Win("Velmora", "Pegar en Autocad", "Programa DXF",
                                std::string_view("velmora-sin-programa-dxf"));

        // Each line as the plan draws it, vertices 0 to nVer, a vertex repeated
        // in a row once.
        struct Linea {
            bool maestra = false;
            std::vector<std::array<double, 3>> v;
        };
        std::vector<Linea> esperadas;
        for (std::int32_t i = 1; i <= hechas.NoCurvas; ++i) {
            const auto& c = hechas.Cv[z(i)];
            Linea l{es_cierto(c.Maest), {}};
            for (std::int32_t k = 0; k <= std::min(c.nVer, c.Ver.UBound()); ++k) {
                const auto& v = c.Ver[z(k)];
                if (!l.v.empty() && v.X == l.v.back()[0] && v.Y == l.v.back()[1]) continue;
                l.v.push_back({v.X, v.Y, v.z});
            }
            ASSERT_GE(l.v.size(), 2u);
            EXPECT_GE(c.Ver[0].z, suelo - 1e-9) << "a level below the range typed";
            EXPECT_LE(c.Ver[0].z, tope + 1e-9) << "a level above the range typed";
            esperadas.push_back(std::move(l));
        }
        // The file's contour polylines, the index lines on the layer given.
        const auto mira = [&](const std::string& ruta, const std::string& de_maestras, bool tres_d) {
            const auto l = vlm::test::lee_dxf(VLM_LEE_DXF, ruta);
            ASSERT_EQ(l.errores, 0) << l.salida.substr(0, 2000);
            std::vector<const vlm::test::Dxf_Leido::Item*> curvas;
            for (const auto* p : l.de("POLYLINE"))
                if (p->campos[0] == "Cv" || p->campos[0] == "Cvd") curvas.push_back(p);
            ASSERT_EQ(curvas.size(), esperadas.size());
            const std::string de_finas = de_maestras == "Cv" ? "Cvd" : "Cv";
            for (std::size_t i = 0; i < curvas.size(); ++i) {
                SCOPED_TRACE(i);
                EXPECT_EQ(curvas[i]->campos[0], esperadas[i].maestra ? de_maestras : de_finas);
                const auto vs = vlm::test::trozos(curvas[i]->campos[5], ';');
                ASSERT_EQ(vs.size(), esperadas[i].v.size());
                for (std::size_t k = 0; k < vs.size(); ++k) {
                    const auto c = coordenadas(vs[k]);
                    ASSERT_EQ(c.size(), 3u);
                    const auto& e = esperadas[i].v[k];
                    EXPECT_NEAR(c[0], vlm::test::numero(S_FM(e[0], 3)), 1e-6) << k;
                    EXPECT_NEAR(c[1], vlm::test::numero(S_FM(e[1], 3)), 1e-6) << k;
                    EXPECT_NEAR(c[2], tres_d ? vlm::test::numero(S_FM(e[2], 3)) : 0.0, 1e-6) << k;
                }
            }
        };
        for (const char* orden : {"1411", "1412"}) {
            SCOPED_TRACE(orden);
            const std::string ruta =
                (carpeta.path() / (std::string(suaves ? "suaves " : "rectas ") + orden + ".dxf")).string();
            exporta(orden, ruta, [](f_Dxf_e& w) {
                ASSERT_TRUE(w.chkCurv->isEnabled());
                w.chkCurv->setChecked(true);
            });
            mira(ruta, "Cvd", std::string(orden) == "1412");
            EXPECT_TRUE(d.Cv == hechas) << "the export changed the drawing's lines";
        }
        const std::string ruta = (carpeta.path() / (suaves ? "suaves al cad.dxf" : "rectas al cad.dxf")).string();
        bool visto = false;
        vlm::test::responde<f_Acad>(
            [&](f_Acad& w) {
                visto = true;
                w.chkCurv->setChecked(true);
                w.cmdDatosaceptar->click();
            },
            [&] { en_el_dialogo_de_ficheros(ruta, [&] { orden("7201"); }); });
        ASSERT_TRUE(visto);
        SCOPED_TRACE("7201");
        // The CAD bridge puts the index lines on "Cv".
        mira(ruta, "Cv", true);
        EXPECT_TRUE(d.Cv == hechas) << "the export changed the drawing's lines";
    }
}

// The terrain model goes out as 3D faces on "TRI", its contours on "Cv" and
// "Cvd", and its slope arrows as polylines on "FLECHAS_PTE"; the options
// window counts the triangles the file gets.
TEST_F(Dxf_Terreno, TriangulosCurvasYFlechasDePendiente) {
    const auto& d = Dibujo_Actual;
    ASSERT_GE(d.Tr.NoTri, 1);
    const std::string ruta = (carpeta.path() / "terreno.dxf").string();
    std::string triangulos;
    exporta("1412", ruta, [&](f_Dxf_e& w) {
        triangulos = w.labTria->text().toStdString();
        ASSERT_TRUE(w.chkTria->isEnabled());
        w.chkTria->setChecked(true);
        w.chkCurv->setChecked(w.chkCurv->isEnabled());
        w.chkPte->setChecked(true);
    });
    const auto l = vlm::test::lee_dxf(VLM_LEE_DXF, ruta);
    ASSERT_EQ(l.errores, 0) << l.salida.substr(0, 2000);
    EXPECT_EQ(vlm::test::cuenta_ogr(ruta), static_cast<long>(l.entidades.size()));
    const auto caras = l.de("3DFACE");
    ASSERT_EQ(static_cast<std::int32_t>(caras.size()), d.Tr.NoTri + 1);
    EXPECT_EQ(triangulos, std::to_string(caras.size()));
    // The first triangle's corners, the fourth repeating the first.
    const auto& P = d.Pt;
    const std::int32_t v1 = d.Tr.V1[0], v2 = d.Tr.V2[0];
    EXPECT_EQ(caras[0]->campos[0], "TRI");
    EXPECT_EQ(coordenadas(caras[0]->campos[2]),
              (std::vector<double>{vlm::test::numero(S_FM(P.X[z(v1)], 3)), vlm::test::numero(S_FM(P.Y[z(v1)], 3)),
                                   vlm::test::numero(S_FM(P.z[z(v1)], 3))}));
    EXPECT_EQ(coordenadas(caras[0]->campos[3])[0], vlm::test::numero(S_FM(P.X[z(v2)], 3)));
    EXPECT_EQ(caras[0]->campos[5], caras[0]->campos[2]);
    std::size_t curvas = 0, flechas = 0;
    for (const auto* p : l.de("POLYLINE")) {
        const bool curva = p->campos[0] == "Cv" || p->campos[0] == "Cvd";
        curvas += curva;
        flechas += p->campos[0] == "FLECHAS_PTE";
        // A contour's vertices each once, its first one too.
        const auto vs = vlm::test::trozos(p->campos[5], ';');
        for (std::size_t k = 1; curva && k < vs.size(); ++k) ASSERT_NE(vs[k], vs[k - 1]) << curvas << " " << k;
    }
    EXPECT_EQ(static_cast<std::int32_t>(curvas), d.Cv.NoCurvas);
    EXPECT_GT(flechas, 0u);
    // The first contour from its first vertex, at its height.
    for (const auto* p : l.de("POLYLINE")) {
        if (p->campos[0] != "Cv" && p->campos[0] != "Cvd") continue;
        const auto& v0 = d.Cv.Cv[1].Ver[0];
        const auto vs = vlm::test::trozos(p->campos[5], ';');
        EXPECT_EQ(coordenadas(vs[0]), (std::vector<double>{vlm::test::numero(S_FM(v0.X, 3)),
                                                           vlm::test::numero(S_FM(v0.Y, 3)),
                                                           vlm::test::numero(S_FM(v0.z, 3))}));
        for (const auto& v : vs) EXPECT_EQ(coordenadas(v)[2], vlm::test::numero(S_FM(v0.z, 3)));
        break;
    }
    for (const char* c : {"TRI", "FLECHAS_PTE"}) EXPECT_NE(l.capa(c), nullptr) << c;
}

// Our export read back by our import: the example's points come back where
// they were, at the digits written, on their layers, with its polylines.
TEST_F(Dxf_Exporta_Programa, LoExportadoSeLeeDeVueltaIgual) {
    const auto d0 = Dibujo_Actual;
    const std::string ruta = (carpeta.path() / "vuelta.dxf").string();
    exporta("1412", ruta, [](f_Dxf_e& w) {
        w.chkPtos->setChecked(true);
        w.chkPoli->setChecked(true);
    });
    ASSERT_TRUE(std::filesystem::exists(ruta));
    const std::int32_t antes = Dibujos.N;
    guion.cajas.respuestas.clear();
    guion.cajas.respuestas.push_back(vlm::platform::resp::No);  // keep repeated points as written
    en_el_dialogo_de_ficheros(ruta, [] {
        vlm::test::responde<F_Dxf>([](F_Dxf& w) { vlm::test::clic(w.cmdAceptar, Qt::LeftButton); },
                                   [] { Programa_Fixture::orden("1311"); });
    });
    ASSERT_GT(Dibujos.N, antes);
    const auto& d = Dibujo_Actual;
    const auto capa = [](const t_Dibujo_Actual& x, std::int32_t i) { return x.Cp.Capas[z(x.Pt.CapaP[z(i)])].Nombre; };
    // Points by their rounded position: each original one must be there.
    std::multiset<std::tuple<long long, long long, long long, std::string>> leidos;
    const auto clave = [](double v) { return std::llround(v * 1000); };
    for (std::int32_t i = 1; i <= d.Pt.nPtos; ++i)
        leidos.insert({clave(d.Pt.X[z(i)]), clave(d.Pt.Y[z(i)]), clave(d.Pt.z[z(i)]), capa(d, i)});
    std::int32_t vistos = 0;
    for (std::int32_t i = 1; i <= d0.Pt.nPtos; ++i) {
        if (d0.Pt.Codigo[z(i)] == "/") continue;
        SCOPED_TRACE(i);
        const auto k = leidos.find({clave(d0.Pt.X[z(i)]), clave(d0.Pt.Y[z(i)]), clave(d0.Pt.z[z(i)]), capa(d0, i)});
        ASSERT_NE(k, leidos.end()) << d0.Pt.X[z(i)] << " " << d0.Pt.Y[z(i)] << " " << capa(d0, i);
        leidos.erase(k);
        ++vistos;
    }
    EXPECT_GT(vistos, 0);
    std::int32_t cerradas = 0;
    EXPECT_GE(d.Cn.NoPoli, polilineas_escritas(d0, cerradas));
}

// An export writes a file and leaves the project as it was: the work saved
// after three plan exports and three 3D ones (the contours recomputed for
// each file, the view zoomed to the extents with F2 between them) is the one
// saved before, byte for byte, and the three files of each are one file.
struct Dxf_Zanjas : Programa_Fixture {
    Dxf_Zanjas() : Programa_Fixture("Zanjas_01.vel") {}
    static std::string bytes(const std::string& ruta) {
        std::ifstream f(ruta, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }
};

TEST_F(Dxf_Zanjas, ExportarNoCambiaElProyecto) {
    ASSERT_GE(Dibujo_Actual.Tr.NoTri, 1);
    ASSERT_GE(Dibujo_Actual.Cv.NoCurvas, 1);
    QTest::keyClick(w.get(), Qt::Key_F2);
    pinta();
    orden("1202");
    const std::string antes = bytes(obra);
    ASSERT_FALSE(antes.empty());
    for (const char* o : {"1411", "1412"}) {
        SCOPED_TRACE(o);
        std::vector<std::string> ficheros;
        for (int k = 0; k < 3; ++k) {
            const std::string ruta = (carpeta.path() / (std::string(o) + " " + std::to_string(k) + ".dxf")).string();
            exporta(o, ruta, [](f_Dxf_e& f) { EXPECT_TRUE(f.chkCurv->isChecked()); });
            ficheros.push_back(bytes(ruta));
            ASSERT_FALSE(ficheros.back().empty());
            QTest::keyClick(w.get(), Qt::Key_F2);
            pinta();
        }
        EXPECT_TRUE(ficheros[0] == ficheros[1] && ficheros[1] == ficheros[2]) << "the exports' files differ";
        // Only the contours of the file, never the drawing's.
        const auto l = vlm::test::lee_dxf(VLM_LEE_DXF, (carpeta.path() / (std::string(o) + " 0.dxf")).string());
        std::int32_t curvas = 0;
        for (const auto* p : l.de("POLYLINE")) curvas += p->campos[0] == "Cv" || p->campos[0] == "Cvd";
        EXPECT_GT(curvas, 0);
    }
    orden("1202");
    const std::string despues = bytes(obra);
    EXPECT_EQ(despues.size(), antes.size());
    std::string distintas;
    for (const auto& p : vlm::test::partes_distintas(antes, despues)) distintas += "\n  " + p;
    EXPECT_TRUE(despues == antes) << "the exports changed the project:" << distintas;
}

}  // namespace

// A name typed without an ending is written with ".dxf", the name the CAD
// programs' filters show; a name with its ending keeps it as typed.
TEST_F(Dxf_Exporta_Programa, UnNombreSinExtensionSeEscribeConPuntoDxf) {
    namespace fs = std::filesystem;
    struct Caso {
        const char* orden;
        std::string tecleado, escrito;
    };
    const std::vector<Caso> casos = {
        {"1411", "plano_2d", "plano_2d.dxf"},
        {"1412", "plano_3d", "plano_3d.dxf"},
        {"1411", "con.DXF", "con.DXF"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tecleado);
        exporta(c.orden, (carpeta.path() / c.tecleado).string(), [](f_Dxf_e&) {});
        EXPECT_FALSE(fs::exists(carpeta.path() / c.tecleado) && c.tecleado != c.escrito);
        const fs::path escrito = carpeta.path() / c.escrito;
        ASSERT_TRUE(fs::exists(escrito));
        // A DXF that ezdxf reads, with the drawing's points in it.
        const std::string puntos = vlm::test::salida_de_programa(
            {"/usr/bin/python3", "-c",
             "import ezdxf, sys, logging; logging.disable(50); d = ezdxf.readfile(sys.argv[1]); "
             "print(len(d.modelspace().query('POINT INSERT')) > 0)",
             escrito.string()});
        EXPECT_EQ(puntos, "True\n");
    }
}

// A name typed without its ending, where a file of the completed name is
// there already: the file dialog asked only about the name as typed, so the
// program asks before that file goes. "No" leaves it byte for byte, "Sí"
// writes the drawing there.
TEST_F(Dxf_Exporta_Programa, UnNombreSinExtensionNoReemplazaElFicheroConElSinPreguntar) {
    const auto ruta = carpeta.path() / "plano.dxf";
    { std::ofstream(ruta) << "viejo"; }
    for (const int respuesta : {vlm::platform::resp::No, vlm::platform::resp::Yes}) {
        SCOPED_TRACE(respuesta);
        guion.cajas.llamadas.clear();
        guion.cajas.respuestas.assign({respuesta});
        const std::string tecleado = (carpeta.path() / "plano").string();
        if (respuesta == vlm::platform::resp::No) {
            // Declined, the export ends there: no options window comes.
            en_el_dialogo_de_ficheros(tecleado, [] { orden("1411"); });
            EXPECT_TRUE(mensaje_visto("ya existe"));
            EXPECT_EQ(vlm::Lee_Fichero_Entero(ruta.string()), "viejo");
            EXPECT_FALSE(std::filesystem::exists(tecleado));
            continue;
        }
        exporta("1411", tecleado, [](f_Dxf_e&) {});
        EXPECT_TRUE(mensaje_visto("ya existe"));
        EXPECT_FALSE(std::filesystem::exists(tecleado));
        const std::string puntos = vlm::test::salida_de_programa(
            {"/usr/bin/python3", "-c",
             "import ezdxf, sys, logging; logging.disable(50); d = ezdxf.readfile(sys.argv[1]); "
             "print(len(d.modelspace().query('POINT INSERT')) > 0)",
             ruta.string()});
        EXPECT_EQ(puntos, "True\n");
    }
}
