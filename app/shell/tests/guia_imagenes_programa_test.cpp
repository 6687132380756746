// The pictures of the README and of the user's guide, made by the program
// itself: each shot opens a shipped example in the installed program
// (offscreen), runs the user's commands on it through the dispatcher, with
// the dialogs typed into and the picks clicked on the view, and takes the
// window's picture. A shot whose drawing area comes out empty or black fails,
// so the guide never shows what the program no longer draws.
//
// With VLM_GUIA_IMAGENES naming the repository's top folder, the pictures
// are written where the README and the guide take them (docs/ and
// docs/guide/img/; scripts/capturas_guia.sh does it); without it, into the
// test's temporary folder.
#include <QComboBox>
#include <QCursor>
#include <QImage>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <locale>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "app/render/escalas_vista.h"
#include "app/shell/tests/obra_comun.h"
#include "app/shell/tests/programa_comun.h"
#include "app/shell/vista/vista_zoom.h"
#include "libs/Vlm4_Ascii/Frm_ascii.h"
#include "libs/Vlm4_Dxf_e/f_Dxf_e.h"
#include "libs/Vlm4_Laz/f_Laz1.h"
#include "libs/Vlm4_Printer/f_Tril.h"
#include "vlm_test/modal.h"

namespace {

struct Toma;
using Pasos = std::function<void(Toma&)>;

struct Toma {
    const char* nombre;   // the picture's file name, without ".png"
    const char* carpeta;  // where it goes in the repository
    const char* ejemplo;  // the shipped example it is made on
    Pasos pasos;          // what the user does before the picture
    F_vlm* w = nullptr;
    Programa_Fixture* f = nullptr;
    // A file the program wrote, as its independent reader draws it, or
    // another window of the program: the picture then; empty: the main window.
    QImage fichero{};
    // The part of `fichero` that must show a drawing; empty: all of it.
    QImage zona{};
};

void extension() {
    if (auto& z = vlm::servicio_vista().Zoom_Extensiones) z();
    Programa_Fixture::pinta();
}

// The command "Crear el MDT" with its dialog accepted as it opens.
void modelo(Toma&) {
    vlm::test::responde<f_Tril>([](f_Tril& f) { f.Aceptar(); }, [] { Programa_Fixture::orden("2611"); });
    ASSERT_GT(Dibujo_Actual.Tr.NoTri, 10);
}

// The first polyline of the current drawing whose first vertex word is `tipo`.
std::int32_t polilinea_de_tipo(std::int32_t tipo) {
    const auto& C = Dibujo_Actual.Cn;
    for (std::int32_t i = 1; i <= C.NoPoli; ++i)
        if (C.Cn[static_cast<std::size_t>(i)].Ver[0] == tipo) return i;
    return 0;
}

// The middle of the first segment of polyline `pol`, where a pick finds it.
std::pair<double, double> medio_del_primer_tramo(std::int32_t pol) {
    const auto& p = Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(pol)];
    const auto& P = Dibujo_Actual.Pt;
    const auto a = static_cast<std::size_t>(p.Ver[1]), b = static_cast<std::size_t>(p.Ver[2]);
    return {(P.X[a] + P.X[b]) / 2, (P.Y[a] + P.Y[b]) / 2};
}

// The linear work on the road example's axis, its dialog typed into: a
// section every 20 m, 30 m to each side.
void obra_lineal(Toma& t) {
    vlm::roads::Obra_Reinicia();
    vlm::roads::Ejes_Olvida();
    const std::int32_t eje = polilinea_de_tipo(-3001);
    ASSERT_GT(eje, 0) << "the road example has no axis";
    const auto [x, y] = medio_del_primer_tramo(eje);
    crea_obra_tecleada(*t.w, x, y, "20", "30", "30");
    ASSERT_TRUE(vlm::roads::Obra_Actual().Obra_Calculada);
    extension();
}

std::int32_t dibujo_llamado(const std::string& nombre) {
    for (std::int32_t i = 1; i <= Dibujos.N; ++i)
        if (Dibujos.D[static_cast<std::size_t>(i)].Nombre == nombre) return i;
    return 0;
}

// The earthworks of the linear work: "Movimiento de tierras" with the
// shipped gallery's typical section "Camino rural" typed into its box as the
// tutorial writes it, relative to the program folder. The
// one run places it, makes the first grade line, boxes the sections, lists
// the volumes and draws the setting-out plan.
void movimiento_de_tierras(Toma& t) {
    obra_lineal(t);
    if (t.f->HasFatalFailure()) return;
    const std::string galeria = "Secciones Tipo/Camino rural.vel";
    vlm::test::responde<vlm::roads::f_Obra>(
        [&](vlm::roads::f_Obra& f) {
            ASSERT_NE(f.txtSeccion, nullptr);
            f.txtSeccion->selectAll();
            QTest::keyClicks(f.txtSeccion, QString::fromStdString(galeria));
            f.cmdCrear->click();
        },
        [] { Programa_Fixture::orden("5113"); });
    ASSERT_GT(dibujo_llamado("Rasante Eje 1"), 0);
    ASSERT_GT(dibujo_llamado("Replanteo Eje 1"), 0) << "no setting-out plan";
}

void elige_llamado(Toma& t, const std::string& nombre, bool a_su_extension = true) {
    const std::int32_t n = dibujo_llamado(nombre);
    ASSERT_GT(n, 0) << nombre;
    t.f->elige(n);
    if (a_su_extension) extension();
}

// The LIDAR example's cloud, one point of each square of `paso` points,
// written as a LAS 1.4 file of point format 7 by the converters' independent
// writer (ground class 2 below the median height, medium vegetation 4 above
// it), then "LiDAR (LAS/LAZ)..." (1422)
// with the file typed into the file dialog; `vista` sees the preview window
// once its first pass has drawn the cloud.
void lidar(Toma& t, const std::function<void(f_Laz1&)>& vista, long paso) {
    const auto& P = Dibujo_Actual.Pt;
    ASSERT_GT(P.nPtos, 1000);
    std::vector<double> z;
    for (std::int32_t i = 1; i <= P.nPtos; ++i) z.push_back(P.z[static_cast<std::size_t>(i)]);
    std::nth_element(z.begin(), z.begin() + z.size() / 2, z.end());
    const double mediana = z[z.size() / 2];
    const double lado = 1.0;  // the example's point spacing
    const auto base = t.f->carpeta.path() / "vuelo.las";
    {
        std::ofstream f(base.string() + ".pts");
        f.imbue(std::locale::classic());
        f.precision(12);
        for (std::int32_t i = 1; i <= P.nPtos; ++i) {
            const auto k = static_cast<std::size_t>(i);
            // One point of each square of paso x paso.
            if (std::lround((P.X[k] - P.X[1]) / lado) % paso != 0 || std::lround((P.Y[k] - P.Y[1]) / lado) % paso != 0)
                continue;
            const bool suelo = P.z[k] < mediana;
            f << P.X[k] << ' ' << P.Y[k] << ' ' << P.z[k] << ' ' << (suelo ? 2 : 4) << ' ' << (suelo ? 150 << 8 : 40 << 8)
              << ' ' << (suelo ? 110 << 8 : 170 << 8) << ' ' << (60 << 8) << '\n';
        }
    }
    const std::string cmd = "/usr/bin/python3 '" VLM_ESCRIBE_LAS "' '" + base.string() + "' 4 7 0.001,0.001,0.001 " +
                            std::to_string(static_cast<long>(P.X[1])) + "," + std::to_string(static_cast<long>(P.Y[1])) +
                            ",0 < '" + base.string() + ".pts'";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    bool visto = false;
    vlm::test::responde<f_Laz1>(
        [&](f_Laz1& w) {
            for (int i = 0; i < 3000 && !w.Primera_Vista; ++i) QTest::qWait(10);
            std::string dichos;
            for (const auto& l : t.f->guion.cajas.llamadas) dichos += l.prompt + " | ";
            ASSERT_TRUE(w.Primera_Vista) << dichos;
            visto = true;
            if (vista) vista(w);
            QTest::keyClick(&w, Qt::Key_Return);
        },
        [&] { en_el_dialogo_de_ficheros(base.string(), [] { Programa_Fixture::orden("1422"); }); });
    ASSERT_TRUE(visto);
    ASSERT_EQ(Dibujos.D[static_cast<std::size_t>(Dibujos.a)].Nombre, "vuelo.las");
    extension();
}

// The contours of Parcela.vel, for the files written from them.
void parcela_curvada(Toma& t) {
    modelo(t);
    Programa_Fixture::orden("2711");
    Programa_Fixture::orden("2752");
    extension();
}

std::int32_t dibujo_de_clase(const std::string& clase) {
    for (std::int32_t i = 1; i <= Dibujos.N; ++i)
        if (Dibujos.D[static_cast<std::size_t>(i)].CLASE == clase) return i;
    return 0;
}

const Toma kTomas[] = {
    // The README's picture: the example project as it opens, at its extents.
    {"ventana_principal", "docs", "Parcela.vel", [](Toma&) { extension(); }},
    // Points from a text file: Topo.pun (number, X, Y, Z, code by commas).
    {"puntos_ascii", "docs/guide/img", "Parcela.vel",
     [](Toma& t) {
         t.f->guion.ficheros.push_back(std::string(VLM_RECURSOS) + "/Ejemplos/Topo.pun");
         vlm::test::responde<Frm_ascii>(
             [](Frm_ascii& a) {
                 a.Op_separa[0]->click();
                 a.Combo1->setEditText("NXYZC");
                 a.bt_importar_Click();
             },
             [] { Programa_Fixture::orden("1312"); });
         ASSERT_EQ(Dibujo_Actual.Pt.nPtos, 100);
         extension();
     }},
    {"modelo_terreno", "docs/guide/img", "Parcela.vel",
     [](Toma& t) {
         modelo(t);
         extension();
     }},
    {"curvas", "docs/guide/img", "Parcela.vel",
     [](Toma& t) {
         modelo(t);
         Programa_Fixture::orden("2711");
         extension();
     }},
    // The labels as the tutorial has them typed: "Altura" 2 m, readable at the parcel's extent.
    {"curvas_rotuladas", "docs/guide/img", "Parcela.vel",
     [](Toma& t) {
         modelo(t);
         Programa_Fixture::orden("2711");
         vlm::Servicio_Guionado::Respuesta_Prop altura;
         altura.textos[3] = "2";
         t.f->guion.propiedades.push_back(altura);
         Programa_Fixture::orden("2752");
         extension();
     }},
    // The road example's ground profile along its axis, picked in the drawings tree.
    {"longitudinal", "docs/guide/img", "Carretera/Carretera 00 - Terreno.vel",
     [](Toma& t) {
         const std::int32_t n = dibujo_de_clase("LONGITUDINAL");
         ASSERT_GT(n, 0);
         t.f->elige(n);
         extension();
     }},
    {"obra_lineal", "docs/guide/img", "Carretera/Carretera 00 - Terreno.vel", obra_lineal},
    {"transversal", "docs/guide/img", "Carretera/Carretera 00 - Terreno.vel",
     [](Toma& t) {
         obra_lineal(t);
         std::vector<std::int32_t> secciones;
         for (std::int32_t i = 1; i <= Dibujos.N; ++i)
             if (Dibujos.D[static_cast<std::size_t>(i)].CLASE == "PERFIL") secciones.push_back(i);
         ASSERT_GT(secciones.size(), 5u);
         t.f->elige(secciones[secciones.size() / 2]);
         extension();
     }},
    // The isolated platform of the example's closed outline ("Plataforma aislada").
    {"plataforma", "docs/guide/img", "Plataforma 01.vel",
     [](Toma& t) {
         const std::int32_t n0 = Dibujos.N;
         const auto [x, y] = medio_del_primer_tramo(2);
         Programa_Fixture::orden("5411");
         clic(*t.w, x, y);
         Programa_Fixture::pinta();
         ASSERT_EQ(Dibujos.N, n0 + 1) << "no platform drawing was made";
         elige_llamado(t, "Plataforma_Aislada");
     }},
    // A LiDAR file: its preview window, then the cloud imported with a layer per class.
    {"lidar_vista", "docs/guide/img", "LIDAR_37000.vel",
     [](Toma& t) { lidar(t, [&](f_Laz1& w) {
             t.fichero = w.grab().toImage();
             t.zona = w.Draw->grab().toImage();
         }, 3); }},
    {"lidar", "docs/guide/img", "LIDAR_37000.vel", [](Toma& t) { lidar(t, {}, 3); }},
    // The road's grade line, a boxed section, the volumes' listing and the setting-out plan.
    {"rasante", "docs/guide/img", "Carretera/Carretera 00 - Terreno.vel",
     [](Toma& t) {
         movimiento_de_tierras(t);
         if (t.f->HasFatalFailure()) return;
         elige_llamado(t, "Rasante Eje 1", false);
         // A window around its lines: the extents take in the vertex labels and leave the lines below the view.
         const auto& P = Dibujo_Actual.Pt;
         double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
         for (std::int32_t i = 1; i <= P.nPtos; ++i) {
             const auto k = static_cast<std::size_t>(i);
             x0 = std::min(x0, P.X[k]), x1 = std::max(x1, P.X[k]), y0 = std::min(y0, P.Y[k]), y1 = std::max(y1, P.Y[k]);
         }
         ASSERT_LT(x0, x1);
         const double mx = (x1 - x0) * 0.05, my = std::max(1.0, (y1 - y0) * 0.3);
         Zoom_Ventana(x0 - mx, y0 - my, x1 + mx, y1 + my);
         Programa_Fixture::pinta();
     }},
    {"seccion_cajeada", "docs/guide/img", "Carretera/Carretera 00 - Terreno.vel",
     [](Toma& t) {
         movimiento_de_tierras(t);
         if (t.f->HasFatalFailure()) return;
         std::vector<std::int32_t> secciones;
         for (std::int32_t i = 1; i <= Dibujos.N; ++i)
             if (Dibujos.D[static_cast<std::size_t>(i)].CLASE == "PERFIL") secciones.push_back(i);
         ASSERT_GT(secciones.size(), 5u);
         t.f->elige(secciones[secciones.size() / 2]);
         extension();
     }},
    {"listado_volumenes", "docs/guide/img", "Carretera/Carretera 00 - Terreno.vel",
     [](Toma& t) {
         movimiento_de_tierras(t);
         if (t.f->HasFatalFailure()) return;
         elige_llamado(t, "Volúmenes Eje 1", false);
         // A document shows in its text box over the drawing area: the box is what is checked.
         Programa_Fixture::pinta();
         ASSERT_TRUE(t.w->Text1->isVisible()) << "the listing's document is not shown";
         t.zona = t.w->Text1->grab().toImage();
         t.fichero = t.w->grab().toImage();
     }},
    {"replanteo", "docs/guide/img", "Carretera/Carretera 00 - Terreno.vel",
     [](Toma& t) {
         movimiento_de_tierras(t);
         if (!t.f->HasFatalFailure()) elige_llamado(t, "Replanteo Eje 1");
     }},
    // The DXF out (1411, its options as they open), as LibreCAD draws the file.
    {"dxf_librecad", "docs/guide/img", "Parcela.vel",
     [](Toma& t) {
         parcela_curvada(t);
         const std::string ruta = (t.f->carpeta.path() / "parcela.dxf").string();
         vlm::test::responde<f_Dxf_e>([](f_Dxf_e& d) { d.cmdDatosaceptar->click(); },
                                      [&] { en_el_dialogo_de_ficheros(ruta, [] { Programa_Fixture::orden("1411"); }); });
         ASSERT_TRUE(std::filesystem::exists(ruta));
         // LibreCAD fits the page to the drawing: a small page, read at a high resolution.
         const auto d = dibuja_en_librecad(t.f->carpeta, "parcela.dxf", (t.f->carpeta.path() / "dxf").string(), 1800);
         t.fichero = d.imagen;
     }},
    // The PDF of the whole drawing (1614), its page as pdftoppm draws it.
    {"pdf_dibujo", "docs/guide/img", "Parcela.vel",
     [](Toma& t) {
         parcela_curvada(t);
         const std::string pdf = (t.f->carpeta.path() / "parcela.pdf").string();
         t.f->guion.ficheros.push_back(pdf);
         Programa_Fixture::orden("1614");
         ASSERT_TRUE(std::filesystem::exists(pdf));
         const std::string png = (t.f->carpeta.path() / "pagina").string();
         vlm::test::salida_de("pdftoppm -r 60 -png -singlefile '" + pdf + "' '" + png + "'");
         t.fichero = QImage(QString::fromStdString(png + ".png"));
     }},
};

// Pixels of the drawing area that differ from its most common colour (the
// background), as a fraction of the area. What the view draws whatever the
// drawing holds is left out: the scale bar and the axes' mark along the
// bottom, and the pointer's cross around `cursor` (outside the area: none).
double fraccion_dibujada(const QImage& area, QPoint cursor) {
    std::map<QRgb, long> cuenta;
    const int alto = area.height() * 3 / 4;
    auto fuera = [&](int x, int y) { return std::abs(x - cursor.x()) <= 60 && std::abs(y - cursor.y()) <= 60; };
    long total = 0;
    for (int y = 0; y < alto; ++y)
        for (int x = 0; x < area.width(); ++x)
            if (!fuera(x, y)) ++cuenta[area.pixel(x, y)], ++total;
    long fondo = 0;
    for (const auto& [c, n] : cuenta) fondo = std::max(fondo, n);
    return total > 0 ? static_cast<double>(total - fondo) / static_cast<double>(total) : 0.0;
}

struct Guia_Imagenes : Programa_Fixture, ::testing::WithParamInterface<std::size_t> {
    Guia_Imagenes() : Programa_Fixture(kTomas[GetParam()].ejemplo) {}
};

TEST_P(Guia_Imagenes, LaImagenMuestraLoQueElProgramaDibuja) {
    Toma t = kTomas[GetParam()];
    t.w = w.get();
    t.f = this;
    // The README's size: the window's design with room for the side panel.
    w->resize(1280, 800);
    pinta();
    vlm::render::Escalas_Carga();
    t.pasos(t);
    if (HasFatalFailure()) return;
    pinta();
    const bool ventana = t.fichero.isNull();
    const QImage area = ventana ? w->draw->grab().toImage() : t.zona.isNull() ? t.fichero : t.zona;
    ASSERT_FALSE(area.isNull());
    ASSERT_GE(area.width(), 300) << t.nombre;
    ASSERT_GE(area.height(), 200) << t.nombre;
    const double f = fraccion_dibujada(area, ventana ? w->draw->mapFromGlobal(QCursor::pos()) : QPoint(-1000, -1000));
    std::printf("%s: %.2f %% of the drawing area drawn\n", t.nombre, 100 * f);
    EXPECT_GT(f, 0.001) << t.nombre << ": the drawing area is empty or all one colour";
    const char* raiz = std::getenv("VLM_GUIA_IMAGENES");
    const std::filesystem::path dir = raiz && *raiz ? std::filesystem::path(raiz) / t.carpeta : carpeta.path();
    std::filesystem::create_directories(dir);
    // Few colours and an indexed palette keep the committed pictures small.
    const QImage imagen =
        (t.fichero.isNull() ? w->grab().toImage() : t.fichero).convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    const auto ruta = dir / (std::string(t.nombre) + ".png");
    ASSERT_TRUE(imagen.save(QString::fromStdString(ruta.string()), "PNG", 9)) << ruta;
}

INSTANTIATE_TEST_SUITE_P(Tomas, Guia_Imagenes, ::testing::Range<std::size_t>(0, std::size(kTomas)),
                         [](const ::testing::TestParamInfo<std::size_t>& i) { return std::string(kTomas[i.param].nombre); });

}  // namespace
