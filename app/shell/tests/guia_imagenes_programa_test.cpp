// The pictures of the README and of the user's guide, made by the program
// itself: each shot opens a shipped example in the installed program
// (offscreen), runs the user's commands on it through the dispatcher, with
// the dialogs typed into and the picks clicked on the view, and takes the
// window's picture. A shot whose drawing fails to cover its share of the
// drawing area fails, and so does one whose picture is no longer the
// committed one (CI runs these), so the guide never shows what the program
// no longer draws.
//
// With VLM_GUIA_IMAGENES naming the repository's top folder, the pictures
// are written where the README and the guide take them (docs/ and
// docs/guide/img/; scripts/capturas_guia.sh does it), each drift told but
// not failed; without it, into the test's temporary folder, compared.
#include <QApplication>
#include <QComboBox>
#include <QLayout>
#include <QMenu>
#include <QCursor>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>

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

#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/teclas_orden.h"
#include "app/profiles/servicio_perfil.h"
#include "app/render/escalas_vista.h"
#include "app/shell/tests/obra_comun.h"
#include "app/shell/tests/programa_comun.h"
#include "app/shell/vista/vista_zoom.h"
#include "libs/Vlm4_Ascii/Frm_ascii.h"
#include "libs/Vlm4_Dxf_e/f_Dxf_e.h"
#include "libs/Vlm4_Laz/f_Laz1.h"
#include "libs/Vlm4_Printer/f_Tril.h"
#include "vlm_test/modal.h"
#include "vlm_test/pantalla.h"

namespace {

// The desktop the pictures are made on: the size the guide shows the main
// window at (1280 x 800), so a window the program opens over it is pictured
// as that screen holds it (the offscreen platform's own is 800 x 800,
// narrower than the main window and than the LiDAR preview).
const vlm::test::Pantalla_de_Prueba pantalla(VLM_PANTALLA);

// The least share of the drawing area a shot's drawing covers, measured on
// the drawing alone (below). Line drawings cover little: the 100 points of
// puntos_ascii 0.13 %, a profile 0.19 %, the parcel as it opens 0.47 %; a
// plan with its coloured terrain model 41-48 %, and the same plan whose
// model stops drawing keeps its points and outline, 0.5 %: the shots of a
// coloured model ask for kModelo_Coloreado.
constexpr double kMinimo_Dibujado = 0.001;
constexpr double kModelo_Coloreado = 0.20;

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
    // The least share of it the drawing covers.
    double minimo = kMinimo_Dibujado;
};

void extension() {
    if (auto& z = vlm::servicio_vista().Zoom_Extensiones) z();
    Programa_Fixture::pinta();
}

// The command "Crear el MDT" with its dialog accepted as it opens: the
// model drawn in its colours by height.
void modelo(Toma& t) {
    vlm::test::responde<f_Tril>([](f_Tril& f) { f.Aceptar(); }, [] { Programa_Fixture::orden("2611"); });
    ASSERT_GT(Dibujo_Actual.Tr.NoTri, 10);
    t.minimo = kModelo_Coloreado;
}

// The linear work on the road example's axis, its dialog typed into: a
// section every 20 m, 30 m to each side.
void obra_lineal(Toma& t) {
    obra_en_el_eje_del_ejemplo(*t.w);
    extension();
}

void movimiento_de_tierras(Toma& t) {
    movimiento_de_tierras_tecleado(*t.w);
}

void elige_llamado(Toma& t, const std::string& nombre, bool a_su_extension = true) {
    const std::int32_t n = dibujo_llamado(nombre);
    ASSERT_GT(n, 0) << nombre;
    t.f->elige(n);
    if (a_su_extension) extension();
}

// The tutorial's LiDAR file as it ships (LIDAR_Vuelo.las of the examples,
// copied beside the work file so that its text is written there), then
// "LiDAR (LAS/LAZ)..." (1422) with the file typed into the file dialog;
// `vista` sees the preview window once its first pass has drawn the cloud.
void lidar(Toma& t, const std::function<void(f_Laz1&)>& vista) {
    const auto base = t.f->carpeta.path() / "LIDAR_Vuelo.las";
    std::filesystem::copy_file(std::filesystem::path(VLM_RECURSOS) / "Ejemplos" / "LIDAR_Vuelo.las", base);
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
    ASSERT_EQ(Dibujos.D[static_cast<std::size_t>(Dibujos.a)].Nombre, "LIDAR_Vuelo.las");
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

// The middle of the parcel's points, where the commands on Parcela.vel are clicked.
std::pair<double, double> centro_de_los_puntos() {
    const auto& P = Dibujo_Actual.Pt;
    double x = 0, y = 0;
    for (std::int32_t i = 1; i <= P.nPtos; ++i) x += P.X[static_cast<std::size_t>(i)], y += P.Y[static_cast<std::size_t>(i)];
    return {x / P.nPtos, y / P.nPtos};
}

// A command's mouse steps ended as a user ends them: the right button's "Cancelar".
void termina_orden() {
    vlm::ordenes::Menu_Raton_Elige("mn_Raton1_Cancelar");
    Programa_Fixture::pinta();
}

// The tutorial's first step: Topo.pun (number, X, Y, Z, code by commas)
// imported as a new drawing of the project.
void importa_topo(Toma& t) {
    t.f->guion.ficheros.push_back(std::string(VLM_RECURSOS) + "/Ejemplos/Topo.pun");
    vlm::test::responde<Frm_ascii>(
        [](Frm_ascii& a) {
            a.Op_separa[0]->click();
            a.Combo1->setEditText("NXYZC");
            a.bt_importar_Click();
        },
        [] { Programa_Fixture::orden("1312"); });
    ASSERT_EQ(Dibujo_Actual.Pt.nPtos, 100);
}

// The tutorial's steps 2 and 3 start after the first: the points imported,
// then back on the parcel's plan, where its model is made.
void modelo_tras_el_paso_1(Toma& t) {
    importa_topo(t);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    elige_llamado(t, "Parcela", false);
    modelo(t);
}

const Toma kTomas[] = {
    // The README's picture: the example project as it opens, at its extents.
    {"ventana_principal", "docs", "Parcela.vel", [](Toma&) { extension(); }},
    // Points from a text file: Topo.pun (number, X, Y, Z, code by commas).
    {"puntos_ascii", "docs/guide/img", "Parcela.vel",
     [](Toma& t) {
         importa_topo(t);
         extension();
     }},
    {"modelo_terreno", "docs/guide/img", "Parcela.vel",
     [](Toma& t) {
         modelo_tras_el_paso_1(t);
         extension();
     }},
    {"curvas", "docs/guide/img", "Parcela.vel",
     [](Toma& t) {
         modelo_tras_el_paso_1(t);
         Programa_Fixture::orden("2711");
         extension();
     }},
    // The labels as the tutorial has them typed: "Altura" 2 m, readable at the parcel's extent.
    {"curvas_rotuladas", "docs/guide/img", "Parcela.vel",
     [](Toma& t) {
         modelo_tras_el_paso_1(t);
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
         t.minimo = kModelo_Coloreado;
     }},
    // A LiDAR file: its preview window, then the cloud imported with a layer per class.
    {"lidar_vista", "docs/guide/img", "LIDAR_37000.vel",
     [](Toma& t) { lidar(t, [&](f_Laz1& w) {
             // The first pass hides its progress bar: its row is laid out again before the picture.
             QApplication::processEvents();
             if (w.layout()) w.layout()->activate();
             // The window as it stands once settled: on a loaded machine a
             // relayout or repaint the pass asked for may still be pending,
             // so two pictures 50 ms apart must agree (within 2 s).
             QImage antes = w.grab().toImage();
             for (int i = 0; i < 40; ++i) {
                 QTest::qWait(50);
                 if (w.layout()) w.layout()->activate();
                 QImage ahora = w.grab().toImage();
                 const bool igual = ahora == antes;
                 antes = std::move(ahora);
                 if (igual) break;
             }
             // Shown whole, as the guide says: nothing of it scrolled away.
             EXPECT_EQ(w.findChild<QScrollArea*>(QStringLiteral("Contenido_Desplazable")), nullptr);
             t.fichero = antes;
             t.zona = w.Draw->grab().toImage();
         }); }},
    {"lidar", "docs/guide/img", "LIDAR_37000.vel", [](Toma& t) { lidar(t, {}); }},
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
         // LibreCAD draws the model's triangles as lines, not filled.
         t.minimo = kMinimo_Dibujado;
         // LibreCAD fits the page to the drawing: a small page, drawn 1280 pixels across its longer side
         // (the window's width), well inside what Qt loads.
         const auto d = dibuja_en_librecad(t.f->carpeta, "parcela.dxf", (t.f->carpeta.path() / "dxf").string(), 0, 1280);
         ASSERT_FALSE(d.imagen.isNull()) << "no picture of LibreCAD's: the shot would show the main window";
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
         vlm::test::ejecuta({"pdftoppm", "-r", "60", "-png", "-singlefile", pdf, png});
         t.fichero = QImage(QString::fromStdString(png + ".png"));
         ASSERT_FALSE(t.fichero.isNull()) << "no picture of pdftoppm's: the shot would show the main window";
     }},
    // "Puntos > crear puntos" (2111): five points clicked across the parcel.
    {"crear_puntos", "docs/guide/img", "Parcela.vel",
     [](Toma& t) {
         extension();
         const std::int32_t n0 = Dibujo_Actual.Pt.nPtos;
         const auto [x, y] = centro_de_los_puntos();
         Programa_Fixture::orden("2111");
         vlm::ordenes::interaccion().Snap_Punto = false;
         for (int k = -2; k <= 2; ++k) clic(*t.w, x + 12 * k, y - 25 + 3 * k * k);
         termina_orden();
         ASSERT_EQ(Dibujo_Actual.Pt.nPtos, n0 + 5);
     }},
    // "Polilíneas > figuras > círculo centro y radio" (2311): centre and radius clicked, kept as a circle.
    {"circulo", "docs/guide/img", "Parcela.vel",
     [](Toma& t) {
         extension();
         const std::int32_t n0 = Dibujo_Actual.Cn.NoPoli;
         const auto [x, y] = centro_de_los_puntos();
         t.f->guion.cajas.respuestas.clear();
         t.f->guion.cajas.respuestas.push_back(vlm::platform::resp::Yes);
         Programa_Fixture::orden("2311");
         vlm::ordenes::interaccion().Snap_Punto = false;
         clic(*t.w, x, y);
         clic(*t.w, x + 30, y);
         termina_orden();
         ASSERT_EQ(Dibujo_Actual.Cn.NoPoli, n0 + 1) << "no circle";
     }},
    // "Textos > rotular superficie de polilínea" (2525): the outline picked, its label's properties accepted.
    {"rotulo_superficie", "docs/guide/img", "Parcela.vel",
     [](Toma& t) {
         extension();
         const std::int32_t n0 = Dibujo_Actual.TeX.NoTex;
         const auto [x, y] = medio_del_primer_tramo(1);
         Programa_Fixture::orden("2525");
         clic(*t.w, x, y);
         termina_orden();
         ASSERT_GT(Dibujo_Actual.TeX.NoTex, n0) << "no label";
     }},
    // "Capas > color de la capa actual..." (2461): the current layer, the points', made red (colour 1).
    {"color_capa", "docs/guide/img", "Parcela.vel",
     [](Toma& t) {
         extension();
         t.f->guion.colores.push_back({true, false, std::string("1")});
         Programa_Fixture::orden("2461");
         ASSERT_EQ(Dibujo_Actual.Cp.Capas[static_cast<std::size_t>(Dibujo_Actual.Capa_Actual)].Color, 255);
         extension();
     }},
    // "Herr. > rellenar polilínea" (3071): the outline picked and filled.
    {"relleno", "docs/guide/img", "Parcela.vel",
     [](Toma& t) {
         extension();
         const auto [x, y] = medio_del_primer_tramo(1);
         Programa_Fixture::orden("3071");
         clic(*t.w, x, y);
         termina_orden();
         ASSERT_EQ(Dibujo_Actual.Cn.Cn[1].Ver[0], -60) << "the outline is not filled";
     }},
    // "Perfiles > perfil de una polilínea" (4203) over the model: the outline picked, its profile shown.
    {"perfil_polilinea", "docs/guide/img", "Parcela.vel",
     [](Toma& t) {
         modelo(t);
         extension();
         const auto [x, y] = medio_del_primer_tramo(1);
         Programa_Fixture::orden("4203");
         clic(*t.w, x, y);
         Programa_Fixture::pinta();
         ASSERT_GE(vlm::perfiles::Perfil_Rapido_Datos().Ptos, 3) << "no profile";
         // The profile's own window: the picture.
         QWidget* perfil = nullptr;
         for (QWidget* v : QApplication::topLevelWidgets())
             if (v != t.w && v->isVisible() && !qobject_cast<QMenu*>(v) &&
                 (!perfil || v->width() * v->height() > perfil->width() * perfil->height()))
                 perfil = v;
         ASSERT_NE(perfil, nullptr) << "no profile window";
         t.fichero = perfil->grab().toImage();
         t.minimo = kMinimo_Dibujado;
     }},
    // "3D > crear sólido" (5107): the outline picked, its properties accepted, the solid's faces on the plan.
    {"solido", "docs/guide/img", "Parcela.vel",
     [](Toma& t) {
         extension();
         const std::int32_t n0 = Dibujo_Actual.Cn.NoPoli;
         const auto [x, y] = medio_del_primer_tramo(1);
         Programa_Fixture::orden("5107");
         clic(*t.w, x, y);
         termina_orden();
         ASSERT_GT(Dibujo_Actual.Cn.NoPoli, n0) << "no solid";
         extension();
     }},
};

void redibuja() {
    if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
    Programa_Fixture::pinta();
}

// The drawing area as the drawing alone draws it: one redraw with the text
// entities, the point labels, the height legend and the scale bar switched
// off (drawn whatever the drawing holds, the legend alone 2.5 % of the
// area), then each switch put back and the drawing drawn again for its
// picture.
QImage solo_el_dibujo(F_vlm& w) {
    auto& P = Dibujo_Actual.Pun;
    const T_Puntos puntos = P;
    auto& e = vlm::render::Escalas_Vista;
    const vlm::render::t_Escalas_Vista escalas = e;
    P.posNum = 0;
    P.posNom = 0;
    e.Escala_Color_Visible = e.Escala_Grafica_Visible = false;
    redibuja();
    QImage r = w.draw->grab().toImage();
    P = puntos;
    e = escalas;
    redibuja();
    return r;
}

// Pixels of the drawing area that differ from its most common colour (the
// background), as a fraction of the area, the pointer's cross around
// `cursor` left out (outside the area: none).
double fraccion_dibujada(const QImage& area, QPoint cursor) {
    std::map<QRgb, long> cuenta;
    const int alto = area.height();
    auto fuera = [&](int x, int y) { return std::abs(x - cursor.x()) <= 60 && std::abs(y - cursor.y()) <= 60; };
    long total = 0;
    for (int y = 0; y < alto; ++y)
        for (int x = 0; x < area.width(); ++x)
            if (!fuera(x, y)) ++cuenta[area.pixel(x, y)], ++total;
    long fondo = 0;
    for (const auto& [c, n] : cuenta) fondo = std::max(fondo, n);
    return total > 0 ? static_cast<double>(total - fondo) / static_cast<double>(total) : 0.0;
}

// The committed pictures are what the program draws now: each shot made
// again is compared, pixel by pixel, with its picture in the repository, and
// has drifted when its size changed or any pixel differs. The tests draw
// with the fonts of scripts/setup.sh only, whatever else the machine holds
// (testing/fuentes/fonts.conf), and Debian's Qt, so a shot gives the same
// bytes on every machine the README sets up: a text changed by one glyph, a
// moved line, a colour band of another colour all fail the shot.
struct Diferencia {
    bool tamaño = false;  // the sizes differ
    long pixeles = 0;     // pixels that differ
    long total = 0;
    QRect caja{};         // the box around them
};

Diferencia compara(const QImage& hecha, const QImage& guardada) {
    Diferencia d;
    if (hecha.size() != guardada.size()) {
        d.tamaño = true;
        return d;
    }
    const QImage a = hecha.convertToFormat(QImage::Format_RGB32), b = guardada.convertToFormat(QImage::Format_RGB32);
    d.total = static_cast<long>(a.width()) * a.height();
    for (int y = 0; y < a.height(); ++y) {
        const auto* fa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* fb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if (qRed(fa[x]) != qRed(fb[x]) || qGreen(fa[x]) != qGreen(fb[x]) || qBlue(fa[x]) != qBlue(fb[x])) {
                ++d.pixeles;
                d.caja |= QRect(x, y, 1, 1);
            }
    }
    return d;
}

bool deriva(const Diferencia& d) {
    return d.tamaño || d.pixeles > 0;
}

// The share of the drawing area the shot's check measures on the main window.
double parte_dibujada(F_vlm& w) {
    return fraccion_dibujada(solo_el_dibujo(w), w.draw->mapFromGlobal(QCursor::pos()));
}

struct Guia_Imagenes_Modelo : Programa_Fixture {
    Guia_Imagenes_Modelo() : Programa_Fixture("Parcela.vel") {}
};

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
    const double f = ventana ? parte_dibujada(*w) : fraccion_dibujada(area, QPoint(-1000, -1000));
    std::printf("%s: %.2f %% of the drawing area drawn\n", t.nombre, 100 * f);
    EXPECT_GT(f, t.minimo) << t.nombre << ": the drawing area is empty or holds little but its texts and legend";
    const char* raiz = std::getenv("VLM_GUIA_IMAGENES");
    const std::filesystem::path dir = raiz && *raiz ? std::filesystem::path(raiz) / t.carpeta : carpeta.path();
    std::filesystem::create_directories(dir);
    // Few colours and an indexed palette keep the committed pictures small.
    const QImage imagen =
        (t.fichero.isNull() ? w->grab().toImage() : t.fichero).convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    const auto ruta = dir / (std::string(t.nombre) + ".png");
    const auto guardada = std::filesystem::path(VLM_FUENTES) / t.carpeta / (std::string(t.nombre) + ".png");
    const QImage antes(QString::fromStdString(guardada.string()));
    ASSERT_TRUE(imagen.save(QString::fromStdString(ruta.string()), "PNG", 9)) << ruta;
    // Making the pictures again (VLM_GUIA_IMAGENES) writes over the committed ones: the drift is told, not failed.
    ASSERT_FALSE(antes.isNull()) << guardada << " is not committed: scripts/capturas_guia.sh makes it";
    const Diferencia d = compara(imagen, antes);
    const std::string donde = d.pixeles == 0 ? std::string()
                                             : " in x " + std::to_string(d.caja.left()) + "-" + std::to_string(d.caja.right()) +
                                                   ", y " + std::to_string(d.caja.top()) + "-" + std::to_string(d.caja.bottom());
    std::printf("%s: %ld of %ld pixels differ from the committed picture%s%s\n", t.nombre, d.pixeles, d.total,
                donde.c_str(), d.tamaño ? " (its size differs)" : "");
    if (raiz && *raiz) return;
    // A drifted picture is kept beside the test's binary, to be looked at.
    if (deriva(d)) {
        const auto fuera = std::filesystem::current_path() / (std::string(t.nombre) + ".fallida.png");
        if (imagen.save(QString::fromStdString(fuera.string()), "PNG", 9)) std::printf("%s: kept as %s\n", t.nombre, fuera.c_str());
    }
    EXPECT_FALSE(deriva(d)) << t.nombre << ": the program no longer draws the committed picture " << guardada << " ("
                            << d.pixeles << " of " << d.total << " pixels differ" << donde
                            << (d.tamaño ? ", and its size" : "")
                            << "): look at the change; if it is the program's, bash scripts/capturas_guia.sh";
}

// The check sees a terrain shot that no longer draws its model: the shot
// of the terrain model with the model's renderers (colour bands, filled
// triangles, their edges) drawing nothing leaves the parcel's points and
// outline, its texts and the height legend, and fails the shot's check.
TEST_F(Guia_Imagenes_Modelo, UnModeloQueNoSeDibujaNoPasa) {
    w->resize(1280, 800);
    pinta();
    vlm::render::Escalas_Carga();
    Toma t{"modelo_terreno", "docs/guide/img", "Parcela.vel", modelo};
    t.w = w.get();
    t.f = this;
    modelo(t);
    ASSERT_FALSE(HasFatalFailure());
    extension();
    auto& sv = vlm::servicio_vista();
    const double con_modelo = parte_dibujada(*w);
    const auto colores = sv.Dibujo_Curvado_Color1, triangulos = sv.Dibuja_Triangulos,
               lineas = sv.Dibuja_Triangulos_Lineas;
    sv.Dibujo_Curvado_Color1 = {};
    sv.Dibuja_Triangulos = {};
    sv.Dibuja_Triangulos_Lineas = {};
    redibuja();
    const double sin_modelo = parte_dibujada(*w);
    sv.Dibujo_Curvado_Color1 = colores;
    sv.Dibuja_Triangulos = triangulos;
    sv.Dibuja_Triangulos_Lineas = lineas;
    std::printf("the model drawn: %.2f %%, not drawn: %.2f %%\n", 100 * con_modelo, 100 * sin_modelo);
    EXPECT_GT(con_modelo, t.minimo);
    EXPECT_LT(sin_modelo, t.minimo) << "a terrain shot without its model passes the check";
}

// The comparison sees a drift: the picture of the README's shot with one
// polyline of the example moved by a tenth of the view, with another colour
// for one band of the terrain's colours (a 20 x 40 pixel block), with the
// scale bar's caption written with a blank ("20 m" for "20m"), or with one
// pixel a shade off, is not the committed one; the same picture again is.
TEST(Guia_Imagenes_Deriva, UnCambioDelDibujoEsDeriva) {
    QImage base(1280, 800, QImage::Format_RGB32);
    base.fill(qRgb(0, 0, 0));
    QImage linea = base, banda = base;
    for (int x = 100; x < 1100; ++x)
        for (int k = 0; k < 2; ++k) {
            base.setPixel(x, 400 + k, qRgb(255, 255, 0));
            linea.setPixel(x, 480 + k, qRgb(255, 255, 0));
            banda.setPixel(x, 400 + k, qRgb(255, 255, 0));
        }
    for (int y = 100; y < 140; ++y)
        for (int x = 20; x < 60; ++x) {
            base.setPixel(x, y, qRgb(0x99, 0xFF, 0x00));
            linea.setPixel(x, y, qRgb(0x99, 0xFF, 0x00));
            banda.setPixel(x, y, qRgb(0x66, 0xFF, 0x00));
        }
    QImage texto = base, pixel = base;
    auto rotulo = [](QImage& i, const char* t) {
        QPainter p(&i);
        p.setPen(Qt::white);
        p.setFont(QFont(QStringLiteral("Arial"), 8));
        p.drawText(QPoint(1200, 780), QString::fromLatin1(t));
    };
    rotulo(base, "20m");
    rotulo(linea, "20m");
    rotulo(banda, "20m");
    rotulo(pixel, "20m");
    rotulo(texto, "20 m");
    pixel.setPixel(600, 401, qRgb(254, 255, 0));
    EXPECT_FALSE(deriva(compara(base, base)));
    EXPECT_FALSE(deriva(compara(base.copy(), base)));
    EXPECT_TRUE(deriva(compara(linea, base)));
    EXPECT_TRUE(deriva(compara(banda, base)));
    EXPECT_TRUE(deriva(compara(texto, base)));
    EXPECT_TRUE(deriva(compara(pixel, base)));
    EXPECT_EQ(compara(pixel, base).pixeles, 1);
    EXPECT_EQ(compara(pixel, base).caja, QRect(600, 401, 1, 1));
    EXPECT_TRUE(deriva(compara(base.copy(0, 0, 1280, 799), base)));
}

// The pictures, like every test, are drawn with the fonts scripts/setup.sh
// installs and no other, whatever else the machine holds (Noto, DejaVu's
// extra faces, the user's own): Qt's offscreen platform lists only their
// families and faces; the desktop's fonts, the generic families and the
// drawing texts' Arial and Courier New come from them.
TEST(Guia_Imagenes_Fuentes, SoloLasDeLaInstalacion) {
    // fc-query's families of the files of fonts-dejavu-core, fonts-liberation2,
    // fonts-opensymbol and fonts-lyx (Debian 12).
    const QStringList instaladas = {
        "DejaVu Sans", "DejaVu Sans Mono", "DejaVu Serif", "Liberation Mono", "Liberation Sans", "Liberation Serif",
        "OpenSymbol", "cmex10", "cmmi10", "cmr10", "cmsy10", "dsrom10", "esint10", "eufm10", "msam10", "msbm10",
        "rsfs10", "stmary10", "wasy10",
        // and Qt's names for the generic families
        "Monospace", "Sans Serif", "Serif"};
    const QStringList familias = QFontDatabase::families();
    EXPECT_FALSE(familias.isEmpty());
    QStringList otras;
    for (const QString& f : familias)
        if (!instaladas.contains(f)) otras << f;
    EXPECT_EQ(otras.join(QStringLiteral(", ")).toStdString(), "") << "families not of setup.sh's fonts";
    // fonts-dejavu-core holds the book and bold faces only.
    for (const char* f : {"DejaVu Sans", "DejaVu Sans Mono", "DejaVu Serif"}) {
        QStringList caras = QFontDatabase::styles(QString::fromLatin1(f));
        caras.sort();
        EXPECT_EQ(caras.join(',').toStdString(), "Bold,Book") << f;
    }
    auto familia = [](const QFont& f) { return QFontInfo(f).family().toStdString(); };
    EXPECT_EQ(familia(QFontDatabase::systemFont(QFontDatabase::FixedFont)), "DejaVu Sans Mono");
    EXPECT_EQ(familia(QApplication::font()), "DejaVu Sans");
    EXPECT_EQ(familia(QFont(QStringLiteral("monospace"))), "DejaVu Sans Mono");
    EXPECT_EQ(familia(QFont(QStringLiteral("Arial"))), "Liberation Sans");
    EXPECT_EQ(familia(QFont(QStringLiteral("Courier New"))), "Liberation Mono");
    // The programs a test starts (pdftoppm, LibreCAD, LibreOffice) draw with the same fonts.
    EXPECT_EQ(vlm::test::salida_de_programa({"fc-match", "-f", "%{family[0]}", "monospace"}), "DejaVu Sans Mono");
    EXPECT_EQ(vlm::test::salida_de_programa({"fc-match", "-f", "%{family[0]}", "sans-serif"}), "DejaVu Sans");
}

INSTANTIATE_TEST_SUITE_P(Tomas, Guia_Imagenes, ::testing::Range<std::size_t>(0, std::size(kTomas)),
                         [](const ::testing::TestParamInfo<std::size_t>& i) { return std::string(kTomas[i.param].nombre); });

}  // namespace
