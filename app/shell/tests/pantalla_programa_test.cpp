// What the screen shows of the drawing area is the program's own redraw: read
// back from the window's backing store (what the platform put on the
// screen), every pixel of the area that no visible control covers is the
// redraw's picture, after changes of drawing, with the floating properties
// panel, a menu opened and closed and the entity panel shown and hidden.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <QPlainTextEdit>

#include <fstream>

#include "libs/Vlm4_Ico1/IcoN.h"
#include "app/commands/motor/teclas_orden.h"
#include "app/commands/paneles/panel_propiedades.h"
#include "app/shell/tests/programa_comun.h"
#include "common/registro.h"
#include "libs/Vlm4_menuO1/Menu01.h"

namespace {

// Whether `c` is painted over `area`: a child of it, or in a branch stacked
// above the area's under their nearest common parent.
bool encima(const QWidget* c, const QWidget* area) {
    if (area->isAncestorOf(c)) return true;
    for (const QWidget* rama_area = area; rama_area->parentWidget(); rama_area = rama_area->parentWidget()) {
        const QWidget* padre = rama_area->parentWidget();
        if (!padre->isAncestorOf(c)) continue;
        const QWidget* rama_c = c;
        while (rama_c->parentWidget() != padre) rama_c = rama_c->parentWidget();
        const QObjectList& hijos = padre->children();
        return hijos.indexOf(const_cast<QWidget*>(rama_c)) > hijos.indexOf(const_cast<QWidget*>(rama_area));
    }
    return false;
}

// The pixels of the drawing area where the screen differs from the redraw's
// picture, outside every visible control standing over the area.
long diferentes(F_vlm& w) {
    Programa_Fixture::pinta();
    QWindow* ventana = w.windowHandle();
    if (!ventana) return -1;
    const QImage pantalla =
        ventana->screen()->grabWindow(ventana->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage dibujo = Programa_Fixture::imagen().convertToFormat(QImage::Format_RGB32);
    QWidget* area = w.draw;
    const QPoint origen = area->mapTo(&w, QPoint(0, 0));
    QRegion tapado;
    for (QWidget* c : w.findChildren<QWidget*>())
        if (c != area && !c->isWindow() && !c->isAncestorOf(area) && c->window() == &w && c->isVisibleTo(&w) &&
            encima(c, area))
            tapado += QRect(c->mapTo(&w, QPoint(0, 0)), c->size());
    long n = 0;
    for (int y = 0; y < std::min(area->height(), dibujo.height()); ++y)
        for (int x = 0; x < std::min(area->width(), dibujo.width()); ++x) {
            const QPoint p = origen + QPoint(x, y);
            if (p.x() >= pantalla.width() || p.y() >= pantalla.height() || tapado.contains(p)) continue;
            n += pantalla.pixel(p) != dibujo.pixel(x, y);
        }
    return n;
}

using Pantalla = Programa_Fixture;

struct Pantalla_Ejemplo : Programa_Fixture, ::testing::WithParamInterface<const char*> {
    Pantalla_Ejemplo() : Programa_Fixture(GetParam()) {}
};

TEST_P(Pantalla_Ejemplo, LaPantallaMuestraElRedibujoTrasCambiarDeDibujoYCerrarMenus) {
    ASSERT_TRUE(w->isVisible());
    EXPECT_EQ(diferentes(*w), 0) << "at the start";
    for (std::int32_t n = 1; n <= Dibujos.N; ++n) {
        if (!w->FraArbol->TreeView1->Nodo("X" + std::to_string(n))) continue;
        elige(n);
        const std::string& clase = Dibujos.D[static_cast<std::size_t>(n)].CLASE;
        if (clase == "OTROS" || clase == "OT") continue;
        EXPECT_EQ(diferentes(*w), 0) << "drawing " << n << " " << clase;
    }
    // The entity panel hidden and shown again.
    for (int k = 0; k < 2; ++k) {
        orden("1821");
        EXPECT_EQ(diferentes(*w), 0) << "entity panel " << k;
    }
    // A menu group opened by its tab and closed by a second click.
    for (int tab = 1; tab <= 3; ++tab) {
        QLabel* l = w->Menu011->etiqueta(tab);
        ASSERT_NE(l, nullptr);
        if (!l->isVisible()) continue;
        for (int k = 0; k < 2; ++k) {
            vlm::test::clic(l, Qt::LeftButton);
            pinta();
        }
        EXPECT_EQ(diferentes(*w), 0) << "menu " << tab;
    }
}

// The floating properties panel brought up by "Seleccionar todo" of the
// drawing's menu, left showing "No hay selección" by changes of drawing and
// closed by its icon: wherever it stood, the screen shows the redraw.
TEST_P(Pantalla_Ejemplo, ElPanelDePropiedadesNoDejaRastroSobreElDibujo) {
    const std::int32_t primero = Dibujos.a;
    ASSERT_TRUE(vlm::ordenes::Menu_Raton_Elige("mn_selecionar_todo3"));
    pinta();
    uP* panel = w->uP1;
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isVisible());
    ASSERT_GT(panel->height(), 100) << "the panel did not open";
    EXPECT_EQ(diferentes(*w), 0) << "panel open";
    for (std::int32_t n = 1; n <= Dibujos.N; ++n) {
        if (n == primero || !w->FraArbol->TreeView1->Nodo("X" + std::to_string(n))) continue;
        const std::string& clase = Dibujos.D[static_cast<std::size_t>(n)].CLASE;
        if (clase == "OTROS" || clase == "OT") continue;
        elige(n);
        EXPECT_EQ(panel->ComEnt->currentText().toStdString(), "No hay selección");
        EXPECT_EQ(diferentes(*w), 0) << "drawing " << n;
        break;
    }
    elige(primero);
    EXPECT_EQ(diferentes(*w), 0) << "back on the first drawing";
    ASSERT_NE(panel->IcoN1[3], nullptr);
    vlm::test::clic(panel->IcoN1[3], Qt::LeftButton, {}, QPoint(3, 3));
    pinta();
    EXPECT_LT(panel->height(), 10) << "the close icon left the panel open";
    EXPECT_EQ(diferentes(*w), 0) << "panel closed";
}

// The background picker proposes the background the drawing has: on the
// default black one an untouched Aceptar leaves it black and stores nothing
// (it proposed white before, and Aceptar turned the plan white).
TEST_F(Pantalla, ElSelectorDeFondoProponeElFondoQueHay) {
    const QImage antes = imagen();
    const QColor fondo = antes.pixelColor(antes.width() - 2, 2);
    ASSERT_EQ(fondo, QColor(0, 0, 0));
    vlm::Respuesta_Color r;
    r.aceptar = true;
    guion.colores.push_back(r);
    orden("9892");
    ASSERT_FALSE(guion.colores_pedidos.empty());
    EXPECT_EQ(guion.colores_pedidos.back().preseleccion, 0);
    const QImage im = imagen();
    EXPECT_EQ(im.pixelColor(im.width() - 2, 2), fondo);
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Colores", "Pantalla", "?"), "?");
}

// A plan on a white background, as the user chose it: a listing's document
// shown and left leaves the plan on that background.
struct Fondo_Blanco : Programa_Fixture {
    static constexpr std::int32_t kBlanco = 0xFFFFFF;
    void SetUp() override {
        R_Grabar_un_dato_en_Win("Velmora", "Colores", "Pantalla", kBlanco);
        Programa_Fixture::SetUp();
    }
};

TEST_F(Fondo_Blanco, ElPlanoSigueEnSuFondoTrasVerUnDocumento) {
    const std::int32_t plano = Dibujos.a;
    const QColor blanco(255, 255, 255);
    ASSERT_EQ(imagen().pixelColor(imagen().width() - 2, 2), blanco) << "the chosen background at the start";
    // Sections read from a file, and the listing of their terrain longitudinal as a document.
    const auto tra = carpeta.path() / "perfiles.tra";
    std::ofstream(tra, std::ios::binary) << "0 -5 20.1\r\n0 0 20.4\r\n0 5 20.2\r\n20 -5 21.0\r\n20 5 21.3\r\n";
    guion.ficheros.push_back(tra.string());
    orden("4215");
    vlm::Servicio_Guionado::Respuesta_Prop solo_documento;
    solo_documento.textos[3] = "No";
    solo_documento.textos[4] = "Si";
    guion.propiedades.push_back(solo_documento);
    orden("5514");
    const std::int32_t doc = Dibujos.a;
    ASSERT_EQ(Dibujos.D[static_cast<std::size_t>(doc)].CLASE, "OTROS");
    ASSERT_TRUE(w->Text1->isVisible());
    for (int vez = 0; vez < 2; ++vez) {
        elige(plano);
        EXPECT_FALSE(w->Text1->isVisible());
        const QImage im = imagen();
        EXPECT_EQ(im.pixelColor(im.width() - 2, 2), blanco) << "back on the plan, " << vez;
        EXPECT_EQ(diferentes(*w), 0) << "back on the plan, " << vez;
        elige(doc);
    }
}

// The background chosen with its command shows at once on the drawing
// area, not only after the next change of drawing.
TEST_F(Fondo_Blanco, ElFondoElegidoSeVeAlAceptar) {
    struct Caso {
        const char* tecleado;
        QColor color;
    };
    const Caso casos[] = {{"rojo", QColor(255, 0, 0)}, {"blanco", QColor(255, 255, 255)}, {"azul", QColor(0, 0, 255)}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tecleado);
        vlm::Respuesta_Color r;
        r.texto = c.tecleado;
        r.aceptar = true;
        guion.colores.push_back(r);
        orden("9892");
        const QImage im = imagen();
        EXPECT_EQ(im.pixelColor(im.width() - 2, 2), c.color);
        EXPECT_EQ(diferentes(*w), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Ejemplos, Pantalla_Ejemplo,
                         ::testing::Values("Parcela.vel", "Zanjas_03.vel", "Urbanización.vel", "Acotaciones.vel"));

}  // namespace
