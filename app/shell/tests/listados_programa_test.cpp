// The terrain listings of an axis through the installed program: from the
// command and its options dialog to the document drawing and the PDF pages,
// every number read back and compared with the cross-sections it came from.
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <fstream>
#include <regex>
#include <sstream>

#include "app/core/model/almacen.h"
#include "app/core/util/textos_valor.h"
#include "app/shell/tests/programa_comun.h"
#include "common/texto.h"
#include "libs/Vlm4_prop/ventana_filas.h"
#include "vlm_test/modal.h"

namespace {

// What a reader prints, its errors included.
std::string salida_de(const std::vector<std::string>& orden) { return vlm::test::ejecuta(orden).salida; }

const u_Velmora1& dibujo(std::int32_t i) { return Dibujos.D[static_cast<std::size_t>(i)]; }

// Runs of blanks and tabs made one blank, so a line reads the same in the
// document and in what pdftotext lays out.
std::string junto(const std::string& t) {
    return std::regex_replace(std::regex_replace(t, std::regex("[ \t]+"), " "), std::regex(" ?\r?\n ?"), "\n");
}

std::vector<std::string> campos(const std::string& linea) {
    std::vector<std::string> v;
    std::istringstream s(linea);
    for (std::string c; s >> c;) v.push_back(c);
    return v;
}

struct Listados_Programa : Programa_Fixture {
    // The sections of the axis in store order: chainages 20, 0 and 40.5,
    // read from a file; a fourth belongs to axis 2.
    std::vector<std::int32_t> perfiles;
    std::int32_t otro_eje = 0;

    void lee_perfiles(int vertices = 3) {
        std::string tra;
        for (const double pk : {20.0, 0.0, 40.5, 60.0})
            for (int k = 0; k < vertices; ++k)
                tra += S_FM0(pk, 3) + " " + std::to_string(k * 2 - vertices) + " " +
                       S_FM0(100 + pk / 10 + k * 0.125, 3) + "\r\n";
        const auto ruta = carpeta.path() / "perfiles.tra";
        std::ofstream(ruta, std::ios::binary) << tra;
        guion.ficheros.push_back(ruta.string());
        const std::int32_t antes = Dibujos.N;
        orden("4215");
        ASSERT_EQ(Dibujos.N, antes + 4);
        Haz_Dibujo_Actual();
        // Terrain and grade at the axis as the road work leaves them.
        const double z[4] = {612.5, 610.25, 615.0, 600}, g[4] = {611.0, 612.5, 615.0004, 600};
        for (std::int32_t k = 0; k < 4; ++k) {
            auto& r = Dibujos.D[static_cast<std::size_t>(antes + 1 + k)];
            r.Cb.ZEje = z[k];
            r.Cb.ZTerr = g[k];
            if (k < 3) perfiles.push_back(antes + 1 + k);
        }
        otro_eje = antes + 4;
        Dibujos.D[static_cast<std::size_t>(otro_eje)].Cb.CLASE = 2;
        guion.prop_pedidas.clear();
    }
    // The options accepted: document only unless pdf.
    void opciones(bool pdf, bool documento = true) {
        vlm::Servicio_Guionado::Respuesta_Prop r;
        r.textos[3] = pdf ? "Si" : "No";
        r.textos[4] = documento ? "Si" : "No";
        guion.propiedades.push_back(r);
    }
    // The document drawing of a listing: it is the project's last and current.
    const std::string& documento(const std::string& nombre) {
        static const std::string nada;
        const auto& r = dibujo(Dibujos.N);
        EXPECT_EQ(r.CLASE, "OTROS");
        EXPECT_EQ(r.Nombre, nombre);
        EXPECT_EQ(Dibujos.a, Dibujos.N);
        return r.CLASE == "OTROS" ? r.OT : nada;
    }
    // The body lines of a listing document: those after its dashes' header.
    static std::vector<std::string> lineas(const std::string& t) {
        std::vector<std::string> v;
        std::istringstream s(t);
        for (std::string l; std::getline(s, l);) {
            if (!l.empty() && l.back() == '\r') l.pop_back();
            v.push_back(l);
        }
        return v;
    }
};

// Each listing from its command: the document text, its header, columns and
// one line per section (or vertex), every number that of the section drawing.
TEST_F(Listados_Programa, CadaListadoDelTerrenoDiceLoQueGuardanLosPerfiles) {
    const std::int32_t antes = Dibujos.N;
    orden("5514");
    EXPECT_TRUE(mensaje_visto("No hay dibujos de Perfiles Transversales"));
    EXPECT_EQ(Dibujos.N, antes);
    lee_perfiles();
    const std::string sub = S_Extrae_Nombre_de_Ruta(vlm::Caption_Actual());

    // The terrain longitudinal: store order, axis 1 only.
    opciones(false);
    orden("5514");
    ASSERT_FALSE(guion.prop_pedidas.empty());
    EXPECT_EQ(guion.prop_pedidas.back().titulo, "LONGITUDINAL DEL TERRENO - EJE 1");
    {
        const std::string& t = documento("LONGITUDINAL DEL TERRENO - EJE 1");
        EXPECT_EQ(t.substr(0, 2), "\r\n");
        EXPECT_NE(t.find("\t\t\t\t         LISTADO DEL LONGITUDINAL DEL TERRENO - EJE 1\r\n\t\t\t\t-----"), std::string::npos);
        EXPECT_NE(t.find("\t\t\t\t\t" + sub + "\r\n\r\n"), std::string::npos) << t;
        const auto l = lineas(t);
        ASSERT_EQ(l.size(), 5u + perfiles.size());
        for (std::size_t k = 0; k < perfiles.size(); ++k) {
            const auto& r = dibujo(perfiles[k]);
            const std::string& linea = l[5 + k];
            ASSERT_EQ(linea.substr(0, 3), "\t\t\t");
            EXPECT_EQ(S_Val(linea.substr(3, 4)), k + 1.0);
            EXPECT_EQ(linea.substr(8, 20), (r.Nombre + std::string(20, ' ')).substr(0, 20));
            EXPECT_EQ(S_Val(linea.substr(28)), r.Cb.ZEje) << linea;
        }
        // A elevation of 612.5 fills eleven places before its decimals.
        EXPECT_NE(t.find("        612.500\t\r\n"), std::string::npos);
        EXPECT_EQ(w->Text1->toPlainText().toStdString().find("LISTADO DEL LONGITUDINAL") != std::string::npos, true);
    }

    // The terrain cross-sections: a line per vertex of each section's terrain.
    opciones(false);
    orden("5513");
    {
        const std::string& t = documento("PERFILES DEL TERRENO - EJE 1");
        const auto l = lineas(t);
        std::size_t n = 5;
        for (const std::int32_t i : perfiles) {
            const auto& r = dibujo(i);
            const auto e = r.Entidades();
            const auto& c = e.Cn.Cn[1];
            std::int16_t ancho = 0;
            const std::string pk = PK_a_Texto(r.Cb.Pk, ancho);
            for (std::int32_t k = 1; k <= c.nVer; ++k, ++n) {
                ASSERT_LT(n, l.size());
                const auto f = campos(l[n]);
                ASSERT_EQ(f.size(), 3u) << l[n];
                EXPECT_EQ(f[0], pk);
                EXPECT_EQ(S_Val(f[1]), e.Pt.X[c.Ver[k]]);
                EXPECT_EQ(S_Val(f[2]), S_Val(S_FM0(e.Pt.Y[c.Ver[k]], 3)));
            }
        }
        EXPECT_EQ(n, l.size());
        EXPECT_NE(t.find("\t\t\t\t0+020         \t"), std::string::npos) << t;
        EXPECT_NE(t.find("\t\t\t\t0+040.500     \t"), std::string::npos);
    }

    // The composite longitudinal: by chainage, partial distances from the
    // section before, cut and fill from the elevations as listed.
    opciones(false);
    orden("5515");
    {
        const std::string& t = documento("PERFIL LONGITUDINAL COMPUESTO - EJE 1");
        const auto l = lineas(t);
        ASSERT_EQ(l.size(), 8u);
        struct Fila {
            double pk, parcial, terreno, rasante, desmonte, terraplen;
        };
        const Fila esperadas[] = {{0, 0, 610.25, 612.5, 0, 2.25},
                                  {20, 20, 612.5, 611, 1.5, 0},
                                  {40.5, 20.5, 615, 615, 0, 0}};
        for (std::size_t k = 0; k < 3; ++k) {
            const auto f = campos(l[5 + k]);
            ASSERT_EQ(f.size(), 7u) << l[5 + k];
            const Fila& e = esperadas[k];
            const double v[7] = {k + 1.0, e.pk, e.parcial, e.terreno, e.rasante, e.desmonte, e.terraplen};
            for (int c = 0; c < 7; ++c) EXPECT_NEAR(S_Val(f[c]), v[c], 1e-9) << l[5 + k] << " field " << c;
        }
        EXPECT_EQ(l[5], "\t    1\t      0.000\t    0.000\t     610.250\t     612.500\t    0.000\t    2.250");
    }
    // Cancelled: nothing more in the project.
    const std::int32_t hechos = Dibujos.N;
    vlm::Servicio_Guionado::Respuesta_Prop no;
    no.cierre = vlm::Cierre::Cancelar;
    guion.propiedades.push_back(no);
    orden("5513");
    EXPECT_EQ(Dibujos.N, hechos);
    // Both outputs declined: the listing runs and leaves nothing.
    opciones(false, false);
    const auto pedidos = guion.ficheros_pedidos.size();
    orden("5515");
    EXPECT_EQ(Dibujos.N, hechos);
    EXPECT_EQ(guion.ficheros_pedidos.size(), pedidos);
    // Run again, a listing replaces its own document.
    opciones(false);
    orden("5514");
    EXPECT_EQ(Dibujos.N, hechos);
}

// The PDF chosen in the real options window: portrait A4 pages, the header
// and column heading on each, every line's numbers as the document has them.
// A listing's document is on the screen as soon as the listing ends, with
// no resize of the window: its text box covers the drawing frame, its light
// page with the listing's dark lines where the drawing was.
TEST_F(Listados_Programa, ElDocumentoDeUnListadoSeVeEnSeguida) {
    lee_perfiles();
    opciones(false);
    orden("5514");
    documento("LONGITUDINAL DEL TERRENO - EJE 1");
    ASSERT_TRUE(w->Text1->isVisible());
    EXPECT_EQ(w->Text1->geometry(), w->fradraw->geometry());
    const QImage img = w->grab(w->fradraw->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(img.isNull());
    const QRgb pagina = w->Text1->palette().color(QPalette::Base).rgb();
    ASSERT_GT(qGray(pagina), 150);
    long claro = 0, tinta = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            claro += img.pixel(x, y) == pagina;
            tinta += qGray(img.pixel(x, y)) < 100;
        }
    const long area = static_cast<long>(img.width()) * img.height();
    EXPECT_GT(claro, area * 8 / 10) << "the drawing frame is not the document's page";
    EXPECT_GT(tinta, 200) << "no listing's text on it";
    // Back on a drawing the box goes and the plan is drawn again.
    elige(perfiles.front());
    EXPECT_FALSE(w->Text1->isVisible());
}

TEST_F(Listados_Programa, ElPdfDelListadoElegidoEnSuVentanaTieneLasMismasCifras) {
    lee_perfiles(70);
    const std::string pdf = (carpeta.path() / "terreno.pdf").string();
    guion.ficheros.push_back(pdf);
    const std::int32_t antes = Dibujos.N;
    vlm::Servicio_Dialogos* guionado = vlm::set_servicio_dialogos(nullptr);
    std::string titulo;
    vlm::test::responde<vlm::prop::Ventana_Filas>(
        [&](vlm::prop::Ventana_Filas& f) {
            titulo = f.windowTitle().toStdString();
            EXPECT_EQ(f.Text[0]->text().toStdString(), "3");
            // "Fichero *.PDF" to Si, "Documento VEL" kept.
            // The row takes the keys once it has the focus, whichever
            // window the platform holds active.
            f.activateWindow();
            f.Text[2]->setFocus();
            QFocusEvent foco(QEvent::FocusIn, Qt::TabFocusReason);
            QApplication::sendEvent(f.Text[2], &foco);
            QTest::keyClick(f.Text[2], Qt::Key_Space);
            EXPECT_EQ(f.Text[2]->text().toStdString(), "Si");
            vlm::set_servicio_dialogos(guionado);
            f.cmdAceptar->click();
        },
        [] { orden("5513"); });
    vlm::set_servicio_dialogos(guionado);
    EXPECT_EQ(titulo, "PERFILES DEL TERRENO - EJE 1");
    ASSERT_EQ(Dibujos.N, antes + 1);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_FALSE(std::filesystem::exists(pdf + ".parcial"));
    const std::string info = salida_de({"pdfinfo", pdf});
    std::smatch m;
    ASSERT_TRUE(std::regex_search(info, m, std::regex("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")));
    EXPECT_NEAR(std::stod(m[1]), 595.28, 0.6);  // A4 upright
    EXPECT_NEAR(std::stod(m[2]), 841.89, 0.6);
    ASSERT_TRUE(std::regex_search(info, m, std::regex("Pages:\\s+(\\d+)")));
    const int paginas = std::stoi(m[1]);
    EXPECT_GE(paginas, 4);  // 210 lines of about 58 a page
    EXPECT_EQ(vlm::test::ejecuta({"qpdf", "--check", pdf}).estado, 0);
    // Text, not pictures of it: no image larger than the logo.
    std::istringstream imagenes(salida_de({"pdfimages", "-list", pdf}));
    for (std::string l; std::getline(imagenes, l);) {
        if (l.starts_with("page ") || l.starts_with("----")) continue;  // its two heading lines
        const auto f = campos(l);
        ASSERT_GE(f.size(), 5u) << l;
        EXPECT_LT(std::stoi(f[3]) * std::stoi(f[4]), 1000 * 1000) << l;
    }
    const std::string texto = junto(salida_de({"pdftotext", "-layout", "-enc", "UTF-8", pdf, "-"}));
    const std::string cuerpo = junto(dibujo(Dibujos.N).OT);
    // Every body line of the document, in order, on the pages.
    std::size_t desde = 0;
    const auto l = lineas(cuerpo);
    ASSERT_EQ(l.size(), 5u + 3 * 70);
    for (std::size_t k = 5; k < l.size(); ++k) {
        if (l[k].empty() || l[k] == " ") continue;
        const std::string buscada = l[k].front() == ' ' ? l[k].substr(1) : l[k];
        const auto p = texto.find(buscada, desde);
        ASSERT_NE(p, std::string::npos) << buscada;
        desde = p + buscada.size();
    }
    for (int p = 1; p <= paginas; ++p) {
        const std::string pag = salida_de({"pdftotext", "-layout", "-enc", "UTF-8", "-f", std::to_string(p), "-l", std::to_string(p), pdf, "-"});
        EXPECT_NE(pag.find("LISTADO DE PERFILES DEL TERRENO - EJE 1 (3)"), std::string::npos) << p;
        EXPECT_NE(pag.find("Distancia"), std::string::npos) << p;
        EXPECT_NE(pag.find("Página " + std::to_string(p)), std::string::npos) << p;
    }
}

// Printing every listing: the terrain cross-sections go into the one
// document after its cover, with no dialog of their own and no document
// drawing.
TEST_F(Listados_Programa, ImprimirTodoLlevaLosPerfilesDelTerrenoAlMismoPdf) {
    lee_perfiles();
    const std::int32_t antes = Dibujos.N;
    const std::string pdf = (carpeta.path() / "todo.pdf").string();
    guion.ficheros.push_back(pdf);
    orden("5519");  // the listings offered by default: those the project has drawings for
    ASSERT_EQ(guion.prop_pedidas.size(), 1u);
    EXPECT_EQ(guion.prop_pedidas[0].titulo, "Imprimir Listados en PDF:");
    EXPECT_EQ(Dibujos.N, antes);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_EQ(vlm::test::ejecuta({"qpdf", "--check", pdf}).estado, 0);
    const std::string texto = junto(salida_de({"pdftotext", "-layout", "-enc", "UTF-8", pdf, "-"}));
    EXPECT_NE(texto.find("Transversales Terreno"), std::string::npos) << texto;
    EXPECT_NE(texto.find("LISTADO DE PERFILES DEL TERRENO - EJE 1 (3)"), std::string::npos) << texto;
    const auto e = dibujo(perfiles[2]).Entidades();
    const std::int32_t q = e.Cn.Cn[1].Ver[1];
    EXPECT_NE(texto.find("0+040.500 " + vlm::Trim(S_FM0(e.Pt.X[q], 3)) + " " + vlm::Trim(S_FM0(e.Pt.Y[q], 3))),
              std::string::npos)
        << texto;
}

}  // namespace
