// PDF output of the view, sheet formats, section sheets and listings, read
// back with poppler (pdfinfo, pdftotext) and checked with qpdf.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/commands/motor/despachador.h"
#include "app/core/model/almacen.h"
#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "app/core/servicios/servicios.h"
#include "app/core/util/error_informe.h"
#include "app/render/escalas_vista.h"
#include "app/render/salida.h"
#include "app/render/servicios_render.h"
#include "app/shell/pdf/hojas_pdf.h"
#include "app/shell/pdf/listados_pdf.h"
#include "app/shell/pdf/ordenes_pdf.h"
#include "app/shell/pdf/salida_pdf.h"
#include "app/shell/vista/vista_zoom.h"
#include "libs/Vlm4_Perf/c_perfil1.h"
#include "common/errores.h"
#include "libs/Vlm4_Sis/servicio_guionado.h"
#include "types/fichero_vel.h"
#include "vlm_test/programa.h"
#include "vlm_test/support.h"

namespace fs = std::filesystem;

namespace {

// What a reader prints, its errors included.
std::string salida_de(const std::vector<std::string>& orden) { return vlm::test::ejecuta(orden).salida; }

// Gives -1 when pdfinfo prints no page count (no file, or one it can't read), so the caller's
// comparison fails with that number instead of std::stoi throwing on an empty match.
int paginas(const std::string& pdf) {
    std::smatch m;
    const std::string info = salida_de({"pdfinfo", pdf});
    if (!std::regex_search(info, m, std::regex("Pages:\\s+(\\d+)"))) return -1;
    return std::stoi(m[1]);
}

// "apaisado" or "vertical" for an A4 page, the paper dialog's text for a
// landscape sheet of its list ("A3 - 410x297"), the name of a landscape ISO
// sheet ("A3": 420 x 297 mm), else what pdfinfo says.
std::string tamaño(const std::string& pdf) {
    // Works from the size pdfinfo prints in points (1/72 inch). A size that matches none of the
    // lists comes back as text, so a failed comparison shows what the page really measured.
    std::smatch m;
    const std::string info = salida_de({"pdfinfo", pdf});
    if (!std::regex_search(info, m, std::regex("Page size:\\s+([0-9.]+) x ([0-9.]+) pts"))) return info;
    const double w = std::stod(m[1]), h = std::stod(m[2]);
    // The tolerance of 0.6 pt, about 0.2 mm, absorbs rounding in the file yet keeps the two A3
    // widths apart: 410 mm is 1162.2 pt and 420 mm is 1190.6 pt.
    auto cerca = [](double a, double b) { return std::fabs(a - b) < 0.6; };
    if (cerca(w, 841.89) && cerca(h, 595.28)) return "apaisado";
    if (cerca(h, 841.89) && cerca(w, 595.28)) return "vertical";
    auto pt = [](double mm) { return mm / 25.4 * 72; };
    for (const char* t : {"A3 - 410x297", "A2 - 596x410", "A1 - 820x596", "A0 - 1192x820"}) {
        // The five characters skipped are the paper's name and the dash, "A3 - ", which leaves
        // "410x297" to be read as width and height in millimetres.
        double a = 0, b = 0;
        std::sscanf(t + 5, "%lfx%lf", &a, &b);
        if (cerca(w, pt(a)) && cerca(h, pt(b))) return t;
    }
    // The first entry spells out std::tuple because the type of the list is deduced from it; the
    // plain braces after it convert to that type. Height and width are not swapped here, so a
    // portrait A3 is not taken for "A3".
    for (auto [n, a, b] : {std::tuple{"A3", 420, 297}, {"A2", 594, 420}, {"A1", 841, 594}, {"A0", 1189, 841}})
        if (cerca(w, pt(a)) && cerca(h, pt(b))) return n;
    // The whole match, for example "Page size: 500 x 400 pts", for a sheet that is in neither
    // list.
    return m[0];
}

// The text of one page, or of the whole document when pagina is 0. Pages count from 1. UTF-8 is
// asked for so that accented words compare equal to the literals of these tests, and "-" sends the
// text to the standard output, where it is captured.
std::string texto(const std::string& pdf, int pagina = 0) {
    std::vector<std::string> o = {"pdftotext", "-enc", "UTF-8"};
    if (pagina > 0) o = vlm::test::junta(o, {"-f", std::to_string(pagina), "-l", std::to_string(pagina)});
    return salida_de(vlm::test::junta(o, {pdf, "-"}));
}

// qpdf ends with 0 only when it finds neither errors nor warnings, so a document it can merely
// repair with a warning also fails here.
bool qpdf_bien(const std::string& pdf) {
    return vlm::test::ejecuta({"qpdf", "--check", pdf}).estado == 0;
}

// Counts occurrences that don't overlap: "aa" in "aaaa" gives 2, found at 0 and at 2. The text
// sought must not be empty, because the search moves on by its length.
int cuenta(const std::string& s, const std::string& t) {
    int n = 0;
    for (auto p = s.find(t); p != std::string::npos; p = s.find(t, p + t.size())) ++n;
    return n;
}

// Opened as binary because the decoder needs the bytes as stored. A file that can't be opened
// reaches the decoder as an empty text.
u_Velmora2 lee_vel(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    std::stringstream b;
    b << f.rdbuf();
    return vlm::Decodifica_Fichero_Vel(b.str()).almacen;
}

// What a run must leave as it found: the store and the current drawing. The
// project data record is left out: the title-block dialog of the section
// sheets keeps its values there by design.
struct Modelo {
    // Held as copies, so what a run does to the globals afterwards can't alter the snapshot. The
    // store and the current drawing are both kept because a run could give back one and not the
    // other.
    u_Velmora2 almacen;
    u_Puntos Pt;
    u_Conexiones Cn;
    u_Texto TeX;
    u_Capas Cp;
    u_Zoom1 Zm;
    // Take it after the test has finished preparing the drawing: opening, inserting formats and
    // fitting the view all change what is compared.
    static Modelo de_ahora() {
        Modelo m{Dibujos, Dibujo_Actual.Pt, Dibujo_Actual.Cn, Dibujo_Actual.TeX, Dibujo_Actual.Cp, Dibujo_Actual.Zm};
        // The project data record is blanked rather than removed, so the other records keep their
        // index and the sizes still compare. UBound is the last valid index, hence the <=.
        for (std::int32_t i = 0; i <= m.almacen.D.UBound(); ++i)
            if (m.almacen.D[static_cast<std::size_t>(i)].CLASE == "DATOS1") m.almacen.D[static_cast<std::size_t>(i)] = {};
        return m;
    }
    // Being defaulted, it takes in a member added to this struct without further work; diferencia
    // names its parts by hand and has to be extended with it.
    bool operator==(const Modelo&) const = default;
    // Which part differs, for the failure message.
    std::string diferencia(const Modelo& o) const {
        // Checked from the outside in: counters, store size, records, then the current drawing.
        // The sizes must be known equal before the loop, which indexes both stores with the same
        // i.
        if (!(almacen.N == o.almacen.N && almacen.a == o.almacen.a)) return "N/a";
        if (almacen.D.UBound() != o.almacen.D.UBound()) return "store size";
        for (std::int32_t i = 0; i <= almacen.D.UBound(); ++i) {
            const auto &x = almacen.D[static_cast<std::size_t>(i)], &y = o.almacen.D[static_cast<std::size_t>(i)];
            if (x == y) continue;
            // Stops at the first record that differs. A message that ends at the colon means the
            // difference lies in a member not named below, such as CLASE or Nombre, since the test
            // above compares the whole record.
            std::string r = "record " + std::to_string(i) + ":";
            if (!(x.Pt == y.Pt)) r += " Pt";
            if (!(x.Cn == y.Cn)) r += " Cn";
            if (!(x.TeX == y.TeX)) r += " TeX";
            if (!(x.Cp == y.Cp)) r += " Cp";
            if (!(x.Pr == y.Pr)) r += " Pr";
            if (!(x.Cv == y.Cv)) r += " Cv";
            if (!(x.Tr == y.Tr)) r += " Tr";
            if (!(x.OT == y.OT)) r += " OT";
            if (!(x.Cb == y.Cb)) r += " Cb";
            return r;
        }
        if (!(Pt == o.Pt)) return "Pt";
        if (!(Cn == o.Cn)) return "Cn";
        if (!(TeX == o.TeX)) return "TeX";
        if (!(Cp == o.Cp)) return "Cp";
        if (!(Zm == o.Zm)) return "Zm";
        return {};
    }
};
// The model as it was, or what differs.
::testing::AssertionResult Igual(const Modelo& antes) {
    // Reads the globals at the moment of the call, so it belongs after the run under test. The
    // message names the part that changed, which the bare comparison would not.
    const Modelo ahora = Modelo::de_ahora();
    if (ahora == antes) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "differs: " << ahora.diferencia(antes);
}

// Each test gets a fresh program state, a temporary folder and scripted dialogs: answers are
// queued before the command runs, and what the command asked is read from guion afterwards.
class Salida_Pdf_Test : public ::testing::Test {
protected:
    vlm::test::FreshProfile perfil;
    vlm::test::TempDir dir;
    // Declared before instala, so it is destroyed after it; instala is built on this object.
    vlm::Servicio_Guionado guion;
    // A pointer, because the installation has to wait for SetUp, after the state resets, and has
    // to end in TearDown before the last one.
    std::unique_ptr<vlm::Servicio_Guionado::Instala> instala;
    // The messages the program reports as errors, in order. Tests expect it empty or read the last
    // one.
    std::vector<std::string> errores;

    // State first, then the scripted service, then the primitives and the page printer, and last
    // the individual hooks the tests replace, so that none of these is undone by a step that comes
    // after it.
    void SetUp() override {
        vlm::Estado_Reinicia();
        vlm::Estado_Vista_Reinicia();
        vlm::pdf::Salida_Pdf_Reinicia();
        instala = std::make_unique<vlm::Servicio_Guionado::Instala>(guion);
        // The handler holds a pointer to this fixture; TearDown takes it out again before the
        // fixture is gone.
        vlm::set_informe_errores([this](const std::string& m, const std::string&) { errores.push_back(m); });
        vlm::render::Instala_Primitivas();
        vlm::pdf::Instala_Salida_Pdf();
        // A fixed drawing area in pixels. The screen-fit test computes its expected values from
        // 1000 x 700, so the two must change together.
        vlm::servicio_vista().Area_Dibujo_Tamaño = [](float& w, float& h) { w = 1000, h = 700; };
        vlm::servicio_ventana().Carpeta_Programa = [] { return std::string(VLM_RECURSOS); };
        // The window's caption is part of what the screen page prints; its test looks for this
        // text.
        vlm::servicio_ventana().Caption_Pon("Velmora - prueba.vel");
    }
    // The PDF state goes first, which drops a document a failed test left open before its folder
    // is copied or deleted.
    void TearDown() override {
        vlm::pdf::Salida_Pdf_Reinicia();
        if (const char* d = std::getenv("VLM_PDF_MUESTRAS")) {  // keeps the documents for a look
            // The folder named by the variable must exist, as copying a file creates none.
            // Documents of the same name overwrite each other, so the last test to write one wins.
            for (auto& e : fs::directory_iterator(dir.path()))
                fs::copy(e.path(), fs::path(d) / e.path().filename(), fs::copy_options::overwrite_existing);
        }
        vlm::set_informe_errores({});
        instala.reset();
        vlm::Estado_Reinicia();
    }

    std::string ruta(const std::string& n) const { return (dir.path() / n).string(); }
    // The next file dialog answers this path.
    std::string pide(const std::string& n) {
        // Queues one answer for one dialog, so it must be called before the command and once per
        // document. A dialog with no answer queued counts as declined, which other tests use on
        // purpose.
        guion.ficheros.push_back(ruta(n));
        return ruta(n);
    }
    // Opens a sample and fits its view. The index is set before Velmora_Lee1, as it is wherever a
    // drawing is read in these tests, and the fit comes last because it works on the drawing just
    // read.
    void abre(const std::string& ejemplo) {
        Dibujos = lee_vel(std::string(VLM_RECURSOS) + "/Ejemplos/" + ejemplo);
        Dibujos.a = 1;
        Velmora_Lee1(false);
        Zoom_dibuja(2, true);
    }
    // A sheet-format drawing from a template, its view fitted and stored.
    void añade_formato(const std::string& papel) {
        // Appends the template's record 1 to the store, then returns to the drawing that was
        // current, whose index is kept in a local a. Tests can go on inserting into their plan as
        // if nothing had been opened in between.
        const auto t = lee_vel(vlm::pdf::Plantilla_Hoja(papel));
        const std::int32_t a = Dibujos.a;
        // The current drawing is put back in the store before another one is read over it. The
        // second call below does the same for the template, after its view has been fitted.
        Haz_Dibujo_Actual();
        Dibujos.N += 1;
        Dibujos.D.ReDimPreserve(Dibujos.N);
        Dibujos.D[static_cast<std::size_t>(Dibujos.N)] = t.D[1];
        Dibujos.a = Dibujos.N;
        Velmora_Lee1(false);
        Zoom_dibuja(2, true);
        Haz_Dibujo_Actual();
        Dibujos.a = a;
        Velmora_Lee1(false);
    }
    // Appends one point that carries the format's code. The arrays are parallel and count from 1,
    // so they are all grown to n before a value is written and the counter is raised at the end.
    // The current drawing changes here, not its record in the store.
    void inserta(const std::string& codigo, double x, double y) {
        auto& P = Dibujo_Actual.Pt;
        const std::int32_t n = P.nPtos + 1;
        for (auto* v : {&P.X, &P.Y, &P.z}) v->ReDimPreserve(n);
        for (auto* v : {&P.Nmb, &P.Codigo, &P.Inform}) v->ReDimPreserve(n);
        P.CapaP.ReDimPreserve(n);
        P.X[static_cast<std::size_t>(n)] = x;
        P.Y[static_cast<std::size_t>(n)] = y;
        P.Codigo[static_cast<std::size_t>(n)] = codigo;
        P.CapaP[static_cast<std::size_t>(n)] = 1;
        P.nPtos = n;
    }
};

// The word tamaño gives for a landscape A4, not a paper name; an "A4" in its place would match
// nothing.
constexpr const char* A4_apaisado = "apaisado";

// ---- scales ------------------------------------------------------------------

TEST(Escalas_Pdf, ViewAndSeriesScalesFollowTheirTables) {
    struct Caso {
        double ancho, pantalla, serie;
    };
    // Widths on and beside the steps. The limit of a scale is 0.297 m times its denominator, and
    // which side a limit belongs to is part of the table: 2.97 already goes to 20 while 5.94 stays
    // at 20. The two tables also differ: 20 m gives 1/100 for the view and 1/75 for a series, 892
    // m gives 1/4000 and 1/5000.
    for (const Caso& c : {Caso{2.96, 10, 10}, Caso{2.97, 20, 20}, Caso{5.94, 20, 20}, Caso{7.43, 30, 30},
                          Caso{20, 100, 75}, Caso{14.49, 50, 50}, Caso{891, 3000, 3000}, Caso{892, 4000, 5000},
                          Caso{1485, 5000, 5000}, Caso{5000, 20000, 20000}, Caso{29700, 100000, 100000},
                          Caso{29701, 150000, 150000}}) {
        EXPECT_EQ(vlm::pdf::Escala_Pantalla(c.ancho), c.pantalla) << c.ancho;
        EXPECT_EQ(vlm::pdf::Escala_Serie(c.ancho), c.serie) << c.ancho;
    }
    // A tall series: its height on the sheet's 210 mm decides.
    struct Alto {
        double ancho, alto, serie;
    };
    // The larger need decides. For 20 x 30 m the width would be content with 1/75, but 30 / 0.210
    // = 142.9 asks for 1/150. With a height of 15.75 m, exactly 75 x 0.210, the 1/75 still holds.
    for (const Alto& c : {Alto{2, 2.09, 10}, Alto{2, 2.1, 20}, Alto{20, 30, 150}, Alto{20, 15.75, 75},
                          Alto{100, 400, 2000}, Alto{10, 30000, 150000}})
        EXPECT_EQ(vlm::pdf::Escala_Serie(c.ancho, c.alto), c.serie) << c.ancho << " x " << c.alto;
    EXPECT_DOUBLE_EQ(vlm::pdf::Factor_Papel("A2"), 597.0 / 297);
    EXPECT_EQ(vlm::pdf::Factor_Papel("A0"), 4);
    EXPECT_EQ(vlm::pdf::Factor_Papel("B5"), 0);
}

TEST_F(Salida_Pdf_Test, ScreenFitFillsThePageWidthAndCentresTheHeight) {
    abre("Parcela.vel");
    // The page size is set by hand because no run is under way to set it. Against the 1000 pixel
    // area it gives 7.014 page units per pixel, the factor f below.
    Pdf_Salida.W = 7014, Pdf_Salida.H = 4958;
    auto& z = Dibujo_Actual.Zm;
    z.EE = 0.05, z.Ox = 100, z.oY = 200;
    double escala = 0;
    // The 50 m seen on the screen need 50 / 0.297 = 168, and the next standard denominator is 200.
    PDF_Pantalla_Escala(0, escala, "", "P");
    EXPECT_EQ(escala, 200);  // 1000 px x 0.05 = 50 m
    EXPECT_EQ(Impresion_Pdf.Zoom_Guardado.EE, 0.05);
    const double f = 7014.0 / 1000;
    EXPECT_DOUBLE_EQ(z.EE, 0.05 / f);
    EXPECT_DOUBLE_EQ(z.DrawY, 4958);
    // At the new scale the page covers 4958 x 0.05 / 7.014 = 35.34 m of height where the area
    // covered 35. The origin gives way by half the difference, 0.17 m, so the middle of the view
    // stays in the middle of the page.
    EXPECT_DOUBLE_EQ(z.oY, 200 - std::fabs(4958 * 0.05 / f - 700 * 0.05) / 2);
    // A sheet format: its width times its scale spans the page.
    z.MaxX = 297, z.MinX = 0, z.Ox = 10, z.oY = 20;
    Impresion_Pdf.Formato_Escala = 0.5;
    // Emptied first, since the "P" call above left 0.05 in it; a 0 afterwards then proves that
    // mode "C" did not write to it.
    Impresion_Pdf.Zoom_Guardado = {};
    PDF_Pantalla_Escala(0, escala, "", "C");
    EXPECT_DOUBLE_EQ(z.EE * 7014, 297 * 0.5);
    EXPECT_EQ(z.Ox, 10);
    EXPECT_EQ(Impresion_Pdf.Zoom_Guardado.EE, 0);  // "C" keeps no view
}

// ---- the view to PDF -----------------------------------------------------------

TEST_F(Salida_Pdf_Test, ScreenGivesOneA4LandscapePageWithItsTextsAndLeavesTheModelAlone) {
    abre("Parcela.vel");
    // Taken after the opening, which fits the view and so changes what is compared.
    const Modelo antes = Modelo::de_ahora();
    const std::string pdf = pide("pantalla.pdf");
    Pdf_Pantalla();
    ASSERT_TRUE(fs::exists(pdf)) << (errores.empty() ? "" : errores[0]);
    // The document is written under this name until it is complete. Finding it here would mean the
    // run ended without renaming or removing it.
    EXPECT_FALSE(fs::exists(pdf + ".parcial"));
    EXPECT_EQ(paginas(pdf), 1);
    EXPECT_EQ(tamaño(pdf), A4_apaisado);
    const std::string t = texto(pdf);
    EXPECT_NE(t.find("Plano de situación - " + Dibujos.D[1].Nombre), std::string::npos) << t;
    EXPECT_NE(t.find("Página 1"), std::string::npos);
    EXPECT_NE(t.find("www.velmora.es"), std::string::npos);
    EXPECT_NE(t.find("Velmora - prueba.vel"), std::string::npos);
    EXPECT_TRUE(qpdf_bien(pdf));
    EXPECT_TRUE(Igual(antes));
    EXPECT_FALSE(Pdf_Salida.ON);
    // The page surface lasts as long as the document; a pointer left here would make later drawing
    // go to a page that has ended.
    EXPECT_EQ(hdcSalida, nullptr);
    EXPECT_TRUE(errores.empty()) << errores[0];
    // The file dialog proposed the drawing's name.
    ASSERT_EQ(guion.ficheros_pedidos.size(), 1u);
}

// The scale bar on the page: its labels are written at the page's scale
// (readable, in the page's lower left part), and painting them leaves the
// drawing as it was (no label is kept in the drawing's texts).
TEST_F(Salida_Pdf_Test, TheScaleBarLabelsAreReadableAndNeverKept) {
    abre("Parcela.vel");
    vlm::render::Escalas_Vista.Escala_Grafica_Visible = true;
    // Resets the scale settings from a destructor because a failed ASSERT returns from the test at
    // once, which would skip a call placed at the end and leave the bar on for the tests that
    // follow.
    struct Fin {
        ~Fin() { vlm::render::Escalas_Reinicia(); }
    } fin;
    const Modelo antes = Modelo::de_ahora();
    const std::string pdf = pide("escala.pdf");
    Pdf_Pantalla();
    ASSERT_TRUE(fs::exists(pdf)) << (errores.empty() ? "" : errores[0]);
    EXPECT_TRUE(Igual(antes));
    // Word boxes of the page, in points.
    const std::string cajas = salida_de({"pdftotext", "-bbox", pdf, "-"});
    // With -bbox pdftotext writes the page and each word as elements with their boxes in points,
    // measured from the top left corner, so a larger y is lower on the page.
    const std::regex pagina(R"re(<page width="([0-9.]+)" height="([0-9.]+)")re");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(cajas, m, pagina)) << cajas.substr(0, 300);
    const double ancho = std::stod(m[1]), alto = std::stod(m[2]);
    // Takes words made of figures that end in m or Km, such as "50m" or "1,5Km". The other texts
    // of the page don't fit the pattern and are not counted as labels.
    const std::regex palabra(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="[0-9.]+" yMax="([0-9.]+)">([0-9.,]+K?m)</word>)re");
    int rotulos = 0;
    for (auto i = std::sregex_iterator(cajas.begin(), cajas.end(), palabra); i != std::sregex_iterator(); ++i) {
        const auto& w = *i;
        ++rotulos;
        const double x = std::stod(w[1]), y0 = std::stod(w[2]), y1 = std::stod(w[3]);
        EXPECT_GT(y1 - y0, 5) << w[4];        // points: as tall as on the screen, not a speck
        EXPECT_GT(y0, alto / 2) << w[4];      // the foot of the page
        EXPECT_LT(x, ancho / 2) << w[4];      // its left half
    }
    // An exact count, so that a label lost, repeated or split into two words is noticed, and so
    // that the loop above can't pass by finding nothing.
    EXPECT_EQ(rotulos, 5) << cajas;
}

TEST_F(Salida_Pdf_Test, WholeViewHasTheLogoOnlyAndACancelledFileWritesNothing) {
    abre("Parcela.vel");
    const std::string pdf = pide("todo.pdf");
    PDF_Extesion();
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_EQ(paginas(pdf), 1);
    EXPECT_EQ(texto(pdf).find("Plano de situación"), std::string::npos);
    EXPECT_TRUE(qpdf_bien(pdf));
    // No file chosen: nothing drawn, nothing left, the view as it was.
    const Modelo antes = Modelo::de_ahora();
    // Counted before and after the declined run, so that a partial document left under whatever
    // name would show.
    const auto n = std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator());
    PDF_Extesion();
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), n);
    EXPECT_TRUE(Igual(antes));
}

// ---- sheet formats ---------------------------------------------------------------

TEST_F(Salida_Pdf_Test, ThreeFormatsGiveAnOverviewAndOnePageEachWithTheDrawingUnturned) {
    abre("Parcela.vel");
    añade_formato("A4");
    const auto& z = Dibujo_Actual.Zm;
    // Copied out of the view, which z refers to live, so the three insertions are placed from the
    // same corner.
    const double x = z.MinX, y = z.MinY;
    inserta("***A4/0.2", x, y);
    // The third field is the rotation in grads: 50 is 45 degrees. The other two formats leave it
    // out and are not turned.
    inserta("***A4/0.2/50", x + 10, y + 10);
    inserta("***A4/0.2", x + 20, y);
    const Modelo antes = Modelo::de_ahora();
    guion.cajas.respuestas.push_back(vlm::platform::resp::Yes);
    const std::string pdf = pide("formatos.pdf");
    EXPECT_TRUE(Pdf_Cajetines(0, ""));
    ASSERT_TRUE(fs::exists(pdf)) << (errores.empty() ? "" : errores[0]);
    // One page for the whole drawing and one for each of the three formats. The overview comes
    // first, which is why the title blocks are looked for from page 2.
    EXPECT_EQ(paginas(pdf), 4);
    EXPECT_EQ(tamaño(pdf), A4_apaisado);
    const std::string t = texto(pdf);
    EXPECT_EQ(cuenta(t, "Plano de situación - "), 1);
    EXPECT_NE(texto(pdf, 1).find("Plano de situación - "), std::string::npos);
    // The format's title block on every format page.
    for (int p = 2; p <= 4; ++p) EXPECT_NE(texto(pdf, p).find("Titulo 1"), std::string::npos) << p;
    EXPECT_TRUE(qpdf_bien(pdf));
    // The rotated format turned the page, never the drawing.
    EXPECT_TRUE(Igual(antes));
    EXPECT_TRUE(errores.empty()) << errores[0];
    ASSERT_FALSE(guion.cajas.llamadas.empty());
    // The texts are compared letter for letter, with the number found and its plural, so the
    // program's message and this one have to change together.
    EXPECT_EQ(guion.cajas.llamadas[0].prompt, "Se han encontrado 3 Formatos Predefinidos\r\n¿Quieres imprimirlos?");
    EXPECT_EQ(guion.cajas.llamadas[0].title, "Impreión de Formatos Predefenidos:");
}

// The turned page puts the format upright: its title block sits where the
// unturned format's does.
TEST_F(Salida_Pdf_Test, ARotatedFormatStandsUprightOnItsPage) {
    abre("Parcela.vel");
    añade_formato("A4");
    const auto& z = Dibujo_Actual.Zm;
    inserta("***A4/0.2", z.MinX, z.MinY);
    inserta("***A4/0.2/50", z.MinX, z.MinY);
    guion.cajas.respuestas.push_back(vlm::platform::resp::Yes);
    const std::string pdf = pide("girado.pdf");
    ASSERT_TRUE(Pdf_Cajetines(0, ""));
    ASSERT_EQ(paginas(pdf), 3);
    // The top left corner of the word "Ingeniero:" on page p. EXPECT is used because ASSERT can't
    // leave a lambda that returns a value; the -1 keeps an absent word from reaching std::stod.
    auto caja = [&](int p) {
        const std::string b = salida_de({"pdftotext", "-bbox", "-f", std::to_string(p), "-l", std::to_string(p), pdf, "-"});
        std::smatch m;
        EXPECT_TRUE(std::regex_search(b, m, std::regex("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>Ingeniero:")))
            << b;
        return std::array<double, 2>{m.size() > 2 ? std::stod(m[1]) : -1, m.size() > 2 ? std::stod(m[2]) : -1};
    };
    const auto recto = caja(2), girado = caja(3);
    // Two points are about 0.7 mm: room for rounding in the turn, but far less than the shift a
    // page left unturned would show.
    EXPECT_NEAR(recto[0], girado[0], 2.0);
    EXPECT_NEAR(recto[1], girado[1], 2.0);
}

TEST_F(Salida_Pdf_Test, NoFormatOrNoAnswerPrintsNothing) {
    abre("Parcela.vel");
    EXPECT_FALSE(Pdf_Cajetines(0, ""));
    // Without formats a single notice is shown and no question follows it.
    ASSERT_EQ(guion.cajas.llamadas.size(), 1u);
    EXPECT_EQ(guion.cajas.llamadas[0].title, "Dibujo de Formatos Predefenidos");
    EXPECT_EQ(guion.cajas.llamadas[0].prompt,
              "No hay Formatos DIN Inteligentes insertados en el dibujo actual.\r\n\r\n"
              "Prueba a insertar uno en <Menú-> Herr. -> Bloques -> Fornmato Importar>");
    inserta("***A4/0.2", 0, 0);
    guion.cajas.respuestas.push_back(vlm::platform::resp::No);
    EXPECT_FALSE(Pdf_Cajetines(0, ""));
    EXPECT_EQ(guion.cajas.llamadas.back().prompt, "Se ha encontrado 1 Formato Predefinido\r\n¿Quieres imprimirlo?");
    // The question comes before the file dialog, so a "No" leaves nothing to undo.
    EXPECT_TRUE(guion.ficheros_pedidos.empty());
}

// A failure in the middle of a run: reported, no file left, the drawing and
// the view given back, no page state left on.
TEST_F(Salida_Pdf_Test, AnErrorDuringTheRunRestoresEverythingAndLeavesNoFile) {
    abre("Parcela.vel");
    const Modelo antes = Modelo::de_ahora();
    // The run calls this hook to let the window breathe, so the error rises from inside it. The
    // exception must not get past Pdf_crear1: it becomes a report and a false.
    vlm::servicio_proceso().Atiende_Mensajes = [] { throw vlm::VbError(5, "Invalid procedure call"); };
    const std::string pdf = pide("roto.pdf");
    EXPECT_FALSE(Pdf_crear1("Pantalla", 0, 0, ""));
    ASSERT_FALSE(errores.empty());
    // The name and the 4 come from Pdf_crear1, the 5 and the text from the exception thrown above.
    // Moving the step where the hook is called can change the 4.
    EXPECT_EQ(errores.back(), "Pdf_crear1 en 4 - Error nº 5: Invalid procedure call");
    EXPECT_FALSE(fs::exists(pdf));
    EXPECT_FALSE(fs::exists(pdf + ".parcial"));
    EXPECT_FALSE(vlm::pdf::Documento_Abierto());
    EXPECT_TRUE(Igual(antes));
    EXPECT_FALSE(Pdf_Salida.ON);
    EXPECT_TRUE(Vista_Estado.Marco_Modo.empty());
}

// ---- section sheets --------------------------------------------------------------

class Hojas_Pdf_Test : public Salida_Pdf_Test {
protected:
    // A plan and n cross-sections of axis 1, each a few points and a polyline.
    void perfiles(int n) {
        abre("Parcela.vel");
        Haz_Dibujo_Actual();
        const std::int32_t N0 = Dibujos.N;
        Dibujos.D.ReDimPreserve(N0 + n);
        for (int k = 1; k <= n; ++k) {
            // Starts as a copy of the plan, so whatever is not set below is valid as the plan has
            // it. Its contents are then replaced, or they would print on each section.
            u_Velmora1 r = Dibujos.D[1];
            r.CLASE = "PERFIL";
            r.Nombre = "Perfil " + std::to_string(k);
            // Goes with Eje_Actual = 1 at the end, which makes these the sections of the current
            // axis.
            r.Cb.CLASE = 1;
            auto& P = r.Pt;
            P.nPtos = 4;
            for (auto* v : {&P.X, &P.Y, &P.z}) v->ReDim(4);
            for (auto* v : {&P.Nmb, &P.Codigo, &P.Inform}) v->ReDim(4);
            P.CapaP.ReDim(4);
            // Entry 0 is a filler, as the arrays count from 1. Section k spans -10-k to 12+k: 24 m
            // for the first and 32 m for the fifth, with heights from 98 to 101 in all of them.
            // The scale tests are computed from these numbers.
            const double xs[] = {0, -10.0 - k, 0, 10.0 + k, 12.0 + k}, ys[] = {0, 100, 98, 99, 101};
            for (int i = 1; i <= 4; ++i) {
                P.X[static_cast<std::size_t>(i)] = xs[i];
                P.Y[static_cast<std::size_t>(i)] = ys[i];
                P.Nmb[static_cast<std::size_t>(i)] = std::to_string(i);
                P.CapaP[static_cast<std::size_t>(i)] = 1;
            }
            // The counters go back to their empty values, -1 for NoTri and 0 for the others, which
            // leaves the four points as the section's contents.
            r.Cn.NoPoli = 0;
            r.Cn.Cn.ReDim(0);
            r.Tr.NoTri = -1;
            r.TeX.NoTex = 0;
            r.TeX.TeX.ReDim(0);
            r.Cv.NoCurvas = 0;
            // Never opened: the stored view stays as the program leaves it.
            r.Pr.Zm = u_Zoom1{};
            Dibujos.D[static_cast<std::size_t>(N0 + k)] = std::move(r);
        }
        // Raised once the records are in place, so the count does not cover a record that is still
        // empty.
        Dibujos.N = N0 + n;
        Eje_Actual = 1;
    }
};

TEST_F(Hojas_Pdf_Test, FiveCrossSectionsOnA3GiveFivePagesAtOneScaleAndTheProjectAsBefore) {
    perfiles(5);
    const Modelo antes = Modelo::de_ahora();
    const std::string pdf = pide("transversales.pdf");
    // No dialog answer is queued, so the paper and the title block are accepted as proposed.
    Pdf_Carpeta("PERFIL");
    ASSERT_TRUE(fs::exists(pdf)) << (errores.empty() ? "" : errores[0]);
    EXPECT_EQ(paginas(pdf), 5);
    // The paper the dialog proposed: the sheet of its template, on which the
    // template prints at the scale its title block writes.
    EXPECT_EQ(tamaño(pdf), "A3");
    for (int p = 1; p <= 5; ++p) {
        const std::string t = texto(pdf, p);
        EXPECT_NE(t.find("PERFILES TRANSVERSALES"), std::string::npos) << p;
        EXPECT_NE(t.find("PERFIL Nº " + std::to_string(p)), std::string::npos) << t;
        EXPECT_NE(t.find("Perfil " + std::to_string(p)), std::string::npos) << p;
        // The widest section's points, -15 to 17 (32 m), on A3:
        // 32 x 297 / 410 = 23.2 m, more than 1/75's 22.3 m: 1/100.
        EXPECT_NE(t.find("1/100"), std::string::npos) << p;
    }
    EXPECT_TRUE(qpdf_bien(pdf));
    EXPECT_TRUE(Igual(antes));
    EXPECT_EQ(Impresion_Pdf.Carpeta_PDF, 0);
    EXPECT_TRUE(errores.empty()) << errores[0];
    ASSERT_FALSE(guion.prop_pedidas.empty());
    EXPECT_EQ(guion.prop_pedidas[0].titulo, "Imprimir Dibujos en PDF:");
}

// Each paper of the dialog gives pages of that paper, the sheet of its
// template (ISO 216).
TEST_F(Hojas_Pdf_Test, ThePagesAreOfThePaperChosen) {
    perfiles(2);
    // In the order the dialog lists them. The choice counts from 1, hence the elegido - 1 that
    // reads this table.
    const char* papeles[] = {"A4 - 297x210", "A3 - 410x297", "A2 - 596x410", "A1 - 820x596", "A0 - 1192x820"};
    for (std::int32_t elegido = 1; elegido <= 5; ++elegido) {
        const std::string papel = papeles[elegido - 1];
        SCOPED_TRACE(papel);
        vlm::Servicio_Guionado::Respuesta_Prop r;
        r.elegidos = {{3, elegido}};
        // One answer for a run that opens two dialogs: it goes to the paper, and the title block
        // that follows is accepted as proposed.
        guion.propiedades.push_back(r);
        const std::string pdf = pide("papel" + std::to_string(elegido) + ".pdf");
        Pdf_Carpeta("PERFIL");
        ASSERT_TRUE(fs::exists(pdf)) << (errores.empty() ? "" : errores[0]);
        EXPECT_EQ(paginas(pdf), 2);
        // A4 comes back from tamaño as "apaisado". The others must be the ISO sheet, 420 x 297 for
        // A3, and not the 410 x 297 of the dialog's text, which tamaño would return whole.
        EXPECT_EQ(tamaño(pdf), elegido == 1 ? std::string(A4_apaisado) : papel.substr(0, 2));
        // The paper is cleared at the end of each series; if it stayed, the view printed after the
        // loop would not be A4.
        EXPECT_TRUE(Impresion_Pdf.Papel.empty());
    }
    // A later view to PDF is A4 again.
    const std::string pdf = pide("despues.pdf");
    Pdf_Pantalla();
    EXPECT_EQ(tamaño(pdf), A4_apaisado);
    EXPECT_TRUE(errores.empty()) << errores[0];
}

// Sheets of the profile library, stored as the cross-section command stores
// them, through the section-sheet output: their labels are on the page and
// the page is not blank.
TEST_F(Hojas_Pdf_Test, SheetsOfTheProfileLibraryPrintWithTheirLabels) {
    abre("Parcela.vel");
    Haz_Dibujo_Actual();
    c_Perfil1 servicio;
    const std::int32_t N0 = Dibujos.N;
    Dibujos.D.ReDimPreserve(N0 + 2);
    for (int k = 1; k <= 2; ++k) {
        T_Perfiles P;
        P.Ptos = 5;
        P.Pk.ReDim(5);
        P.Ct.ReDim(5);
        const double pk[] = {0, -12, -6, 0, 6, 10}, ct[] = {0, 100, 101.5, 102, 101, 100.2};
        for (int i = 1; i <= 5; ++i) {
            P.Pk[static_cast<std::size_t>(i)] = pk[i];
            // Each section is raised by k, and YMin and YMax below move with it: the first runs
            // from 101 to 103, which is where the label "103.000" sought on page 1 comes from.
            P.Ct[static_cast<std::size_t>(i)] = ct[i] + k;
        }
        P.YMin = 100 + k;
        P.YMax = 102 + k;
        P.eHrot = 0.5;
        P.Izq = 12;
        P.Dch = 10;
        P.CuaH = 5;
        P.CuaV = 1;
        P.CuaCol = 16711680;
        u_Velmora1 d = servicio.M_perfil_añade(P, "PK " + std::to_string(10 * k));
        // The library gives its own class. It is changed after this check to the kind Pdf_Carpeta
        // is asked for, or the sheet would not be part of the series.
        ASSERT_EQ(d.CLASE, "PERF");
        d.CLASE = "PERFIL";
        d.Cb.CLASE = 1;
        d.Cb.Pk = 10 * k;
        // The view the storing command leaves: none.
        d.Pr.Zm = u_Zoom1{};
        Dibujos.D[static_cast<std::size_t>(N0 + k)] = std::move(d);
    }
    Dibujos.N = N0 + 2;
    Eje_Actual = 1;
    const std::string pdf = pide("hojas_perfil.pdf");
    Pdf_Carpeta("PERFIL");
    ASSERT_TRUE(fs::exists(pdf)) << (errores.empty() ? "" : errores[0]);
    EXPECT_EQ(paginas(pdf), 2);
    const std::string t = texto(pdf, 1);
    for (const char* rotulo : {"PK 10", "0.00", "-12", "-5", "103.000", "104"}) EXPECT_NE(t.find(rotulo), std::string::npos) << rotulo << "\n" << t;
    // The page rendered small in grey: not every pixel white.
    const std::string gris = salida_de({"pdftoppm", "-r", "20", "-gray", "-f", "1", "-l", "1", pdf});
    ASSERT_GT(gris.size(), 100u);
    // The grey image is a short text header ending in the maximum value, 255, and a line break,
    // then one byte per pixel. The 4 skips that ending, so the header is not counted as pixels.
    const std::size_t cabecera = gris.find("255\n") + 4;
    std::size_t oscuros = 0;
    // The cast matters where char is signed: white, 255, would read as -1 and count as dark. The
    // limit of 200 leaves out the palest greys.
    for (std::size_t i = cabecera; i < gris.size(); ++i) oscuros += static_cast<unsigned char>(gris[i]) < 200;
    EXPECT_GT(oscuros, 50u);
    EXPECT_TRUE(errores.empty()) << errores[0];
}

// One scale for the series from the widest section; each section
// centred on its own extents; the scale text with "." in any locale.
TEST_F(Hojas_Pdf_Test, SeriesScaleComesFromTheWidestSectionAndEachIsCentred) {
    perfiles(5);
    Dibujos.a = Dibujos.N - 4;  // the first section, 22 m wide
    Velmora_Lee1(false);
    std::string escala;
    Pdf_Extension_Dibujos(1, escala, "PERFIL", "A3");
    // The widest section's points, -15 to 17: 32 m x 297 / 410 = 23.2 m,
    // past 1/75's 22.3 m: 1/100.
    EXPECT_EQ(escala, "0.100");
    const auto& z = Dibujo_Actual.Zm;
    // What the sheet covers at 1/100: 410 / 297 x 29.7 = 41 m wide and 28.99 m high.
    const double Wm = 410.0 / 297 * 100 * 0.297, Hm = 410.0 / 297 * 100 * 0.210;
    // The first section runs from -11 to 13, 24 m. The 17 m to spare are split evenly, which puts
    // the origin at -19.5; in height 98 - 25.99 / 2 gives 85.005.
    EXPECT_NEAR(z.Ox, -11 - (Wm - 24) / 2, 1e-9);
    EXPECT_NEAR(z.oY, 98 - (Hm - 3) / 2, 1e-9);
    // A sheet after the first does not measure the series again, but its scale is still worked out
    // for the paper given: 32 m pass the 29.7 m of 1/100 on A4, so the next step, 1/150, is taken.
    Pdf_Extension_Dibujos(2, escala, "PERFIL", "A4");  // the series' extents are kept
    EXPECT_EQ(escala, "0.150");  // 30 m on A4
}

TEST_F(Hojas_Pdf_Test, ARefusedFirstSheetStopsTheSeriesAndTakesTheTemplateOut) {
    perfiles(3);
    const Modelo antes = Modelo::de_ahora();
    Pdf_Carpeta("PERFIL");  // no file chosen
    // Three sheets were due, yet the file was asked for once: the false from the first sheet ends
    // the series.
    EXPECT_EQ(guion.ficheros_pedidos.size(), 1u);
    EXPECT_TRUE(fs::is_empty(dir.path()));
    EXPECT_TRUE(Igual(antes));
    EXPECT_FALSE(vlm::pdf::Documento_Abierto());
    EXPECT_TRUE(errores.empty()) << errores[0];
}

TEST_F(Hojas_Pdf_Test, CancelledDialogsAndMissingKindsChangeNothing) {
    perfiles(2);
    const Modelo antes = Modelo::de_ahora();
    // The paper dialog cancelled.
    vlm::Servicio_Guionado::Respuesta_Prop cancela;
    cancela.cierre = vlm::Cierre::Cancelar;
    guion.propiedades.push_back(cancela);
    Pdf_Carpeta("PERFIL");
    EXPECT_TRUE(Igual(antes));
    // The title-block dialog cancelled: the template goes out again.
    guion.propiedades.push_back({});
    // Answers are served in the order queued: the empty one above accepts the paper, so this
    // cancel reaches the title block, when the template is already in the project.
    guion.propiedades.push_back(cancela);
    Pdf_Carpeta("PERFIL");
    EXPECT_TRUE(Igual(antes));
    EXPECT_TRUE(guion.ficheros_pedidos.empty());
    // No typical section in the project.
    Pdf_Carpeta("SECCION");
    ASSERT_FALSE(guion.cajas.llamadas.empty());
    EXPECT_EQ(guion.cajas.llamadas.back().title, "PDF de +SECCION");
    EXPECT_EQ(guion.cajas.llamadas.back().prompt, "No hay dibujos de SECCION");
    EXPECT_TRUE(errores.empty()) << errores[0];
}

// ---- road listings ----------------------------------------------------------------

TEST(Listados_Pdf, CoverNumbersTheChosenListingsOnly) {
    std::array<bool, 8> e{};
    // The numbers on the cover follow the order of the chosen listings, not their index: entries 2
    // and 5 come out as 1 and 2.
    e[2] = e[5] = true;
    const std::string b(20, ' ');
    const std::string nueve = "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n";
    EXPECT_EQ(vlm::pdf::Portada_Listados(e), nueve + b + "LISTADOS INCLUIDOS:\r\n\r\n" + b +
                                                 "1 - Eje en Planta\r\n\r\n" + b + "2 - Longitudinal Terreno\r\n\r\n");
    // With nothing chosen the heading is still written, with no entries under it.
    EXPECT_EQ(vlm::pdf::Portada_Listados({}), nueve + b + "LISTADOS INCLUIDOS:\r\n\r\n");
}

TEST_F(Salida_Pdf_Test, ListingsGoAfterTheirCoverAndAMissingWriterSaysSo) {
    abre("Plataforma 01.vel");  // a plan and a longitudinal profile
    const auto defecto = vlm::pdf::Listados_Por_Defecto();
    // The proposal follows what the project holds: entry 2 for its plan and entry 5 for its
    // longitudinal profile.
    EXPECT_EQ(defecto, (std::array<bool, 8>{false, false, true, false, false, true, false, false}));
    // The plan alignment listing is written by the reports; the other is not there yet.
    vlm::servicio_informes().Listado_Eje_Alzado_Obra = [](std::int16_t todos) {
        EXPECT_EQ(todos, -1);
        // Called the way a report calls it, through the service, so the text reaches the page
        // printer SetUp installed and goes into the document already open. Its last argument is
        // true, yet the next listing still follows on page 3.
        vlm::servicio_informes().Pdf_Guarda_ImagenSECC("pie", "Vértice 1  100.000  200.000\r\nVértice 2  150.000  210.000",
                                                       "prueba.vel", "Eje en Planta", "", "", false, 0, true);
    };
    const Modelo antes = Modelo::de_ahora();
    const std::string pdf = pide("listados.pdf");
    IMPRIMIR_TODO();
    ASSERT_TRUE(fs::exists(pdf)) << (errores.empty() ? "" : errores[0]);
    // The cover, the page of the listing written above, and a page for the listing that has no
    // writer, which carries a notice instead of being left out.
    EXPECT_EQ(paginas(pdf), 3);
    EXPECT_EQ(tamaño(pdf), "vertical");
    const std::string portada = texto(pdf, 1);
    EXPECT_NE(portada.find("LISTADOS INCLUIDOS:"), std::string::npos) << portada;
    EXPECT_NE(portada.find("1 - Eje en Planta"), std::string::npos);
    EXPECT_NE(portada.find("2 - Longitudinal Terreno"), std::string::npos);
    EXPECT_NE(texto(pdf, 2).find("Vértice 2"), std::string::npos) << texto(pdf, 2);
    EXPECT_NE(texto(pdf, 2).find("150.000"), std::string::npos);
    EXPECT_NE(texto(pdf, 3).find("No hay datos para este listado"), std::string::npos);
    EXPECT_TRUE(qpdf_bien(pdf));
    EXPECT_TRUE(Igual(antes));
    ASSERT_FALSE(guion.prop_pedidas.empty());
    EXPECT_EQ(guion.prop_pedidas[0].titulo, "Imprimir Listados en PDF:");
}

TEST_F(Salida_Pdf_Test, LongListingsBreakIntoPages) {
    abre("Plataforma 01.vel");
    std::string largo;
    for (int i = 1; i <= 130; ++i) largo += "Linea " + std::to_string(i) + "\r\n";
    vlm::servicio_informes().Listado_longitudinal = [&](std::int16_t) {
        vlm::servicio_informes().Pdf_Guarda_ImagenSECC("pie", largo, "f", "Longitudinal", "", "", false, 0, true);
    };
    vlm::Servicio_Guionado::Respuesta_Prop solo6;
    solo6.textos = {{3, "0"}};
    guion.propiedades.push_back(solo6);
    const std::string pdf = pide("largo.pdf");
    IMPRIMIR_TODO();
    ASSERT_TRUE(fs::exists(pdf));
    const int n = paginas(pdf);
    // The cover takes one page, so three or more means the 130 lines were spread over at least
    // two.
    EXPECT_GE(n, 3);
    const std::string t = texto(pdf);
    // The line break is part of the search: without it "Linea 10" or "Linea 130" would also
    // satisfy it. Together with the next check it shows that neither end of the listing is cut
    // off.
    EXPECT_NE(t.find("Linea 1\n"), std::string::npos);
    EXPECT_NE(t.find("Linea 130"), std::string::npos);
    EXPECT_TRUE(qpdf_bien(pdf));
}

TEST_F(Salida_Pdf_Test, NothingToListIsSaidAndTheRowIsDispatched) {
    // The engine goes in before the PDF commands that register with it. No drawing is opened in
    // this test, so the command dispatched below finds nothing to print.
    vlm::ordenes::Instala_Motor_Ordenes();
    vlm::pdf::Instala_Ordenes_Pdf();
    for (const char* c : {"1611", "1612", "1613", "1614", "1618", "5519", "8868"})
        EXPECT_TRUE(vlm::ordenes::Hay_Rama(c)) << c;
    vlm::ordenes::Despacha_Orden("5519");
    ASSERT_FALSE(guion.cajas.llamadas.empty());
    EXPECT_EQ(guion.cajas.llamadas.back().prompt, "No hay datos para imprimir");
    EXPECT_EQ(guion.cajas.llamadas.back().title, "Imprimir Todo a PDF");
    // The fixture does not reset the engine, so the test takes its commands out itself.
    vlm::ordenes::Motor_Reinicia();
}

}  // namespace
