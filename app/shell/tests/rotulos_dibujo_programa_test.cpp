// The controls that stand over the drawing area: the 3D axes' captions at
// the ends of the axes, shown and hidden with them, and the running
// command's icon on its grey rounded backing beside the step hint, gone
// with the command.
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/menus/IcoN.h"
#include "app/shell/tests/programa_comun.h"
#include "app/shell/vista/vista_3d_ventana.h"

namespace {

using Programa = Programa_Fixture;

void pulsa(IcoN* t) {
    const QPoint c = t->rect().center();
    QTest::mousePress(t, Qt::LeftButton, {}, c);
    QTest::mouseRelease(t, Qt::LeftButton, {}, c);
    Programa_Fixture::pinta();
}

// The visible icon of the window that runs command `numero`.
IcoN* icono(F_vlm& w, const char* numero) {
    for (IcoN* i : w.findChildren<IcoN*>())
        if (i->Infomacion == numero && i->isVisibleTo(&w)) return i;
    return nullptr;
}

// Pixels of `img` inside `r` that are near colour `c`.
int tinta(const QImage& img, const QRect& r, QColor c) {
    int n = 0;
    for (int y = std::max(0, r.top()); y <= std::min(img.height() - 1, r.bottom()); ++y)
        for (int x = std::max(0, r.left()); x <= std::min(img.width() - 1, r.right()); ++x) {
            const QColor p = img.pixelColor(x, y);
            n += std::abs(p.red() - c.red()) < 40 && std::abs(p.green() - c.green()) < 40 &&
                 std::abs(p.blue() - c.blue()) < 40;
        }
    return n;
}

void mueve(QWidget* area, QPoint p) {
    QCursor::setPos(area->mapToGlobal(p));
    QMouseEvent e(QEvent::MouseMove, p, area->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(area, &e);
    Programa_Fixture::pinta();
}

}  // namespace

// The toolbar's 3D switch shows the axes with their captions "X", "Y", "Z"
// in red, green and blue, each standing at its axis's end; the axes' icon
// takes them off and brings them back; leaving the view hides them.
TEST_F(Programa, LosRotulosDeLosEjes3DEstanEnSusExtremos) {
    auto* area = w->draw;
    const struct {
        const char* nombre;
        const char* texto;
        QColor color;
    } rotulos[] = {{"LabXX", "X", QColor(255, 0, 0)}, {"LabYY", "Y", QColor(0, 255, 0)}, {"LabZZ", "Z", QColor(0, 0, 255)}};
    QLabel* l[3] = {};
    for (int k = 0; k < 3; ++k) {
        l[k] = area->findChild<QLabel*>(rotulos[k].nombre);
        ASSERT_NE(l[k], nullptr) << rotulos[k].nombre;
        EXPECT_FALSE(l[k]->isVisibleTo(w.get()));
        EXPECT_EQ(l[k]->text().toStdString(), rotulos[k].texto);
        EXPECT_TRUE(l[k]->font().bold());
        EXPECT_DOUBLE_EQ(l[k]->font().pointSizeF(), 13.5);
    }
    const QImage plano = area->grab().toImage();
    IcoN* tres_d = w->findChild<IcoN*>("Ico285");
    ASSERT_NE(tres_d, nullptr);
    pulsa(tres_d);
    ASSERT_TRUE(Vista_3D.Activa);
    auto mira = [&](bool vistos) {
        const QImage img = area->grab().toImage();
        const auto& e = vlm::Indicadores_3D.Ejes;
        const double* fines[] = {e.X, e.Y, e.Z};
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(rotulos[k].nombre);
            ASSERT_EQ(l[k]->isVisibleTo(w.get()), vistos);
            if (!vistos) {
                EXPECT_EQ(tinta(img, l[k]->geometry(), rotulos[k].color),
                          tinta(plano, l[k]->geometry(), rotulos[k].color));
                continue;
            }
            // The caption's corner is where the axis's line ends: the
            // line's own colour (green for X and Y, blue for Z) at it.
            const QPoint fin(static_cast<int>(fines[k][0]), static_cast<int>(fines[k][1]));
            EXPECT_EQ(l[k]->pos(), fin);
            const QColor linea = k == 2 ? QColor(0, 0, 255) : QColor(0, 255, 0);
            EXPECT_GT(tinta(img, QRect(fin - QPoint(2, 2), QSize(5, 5)), linea), 0);
            // The letter in its colour, on the view showing through.
            const QRect r = l[k]->geometry();
            const int letra = tinta(img, r, rotulos[k].color);
            EXPECT_GT(letra, 15);
            EXPECT_LT(letra, r.width() * r.height() / 2);
        }
    };
    mira(true);
    IcoN* ejes = icono(*w, "8866");
    ASSERT_NE(ejes, nullptr);
    pulsa(ejes);
    mira(false);
    pulsa(ejes);
    mira(true);
    pulsa(tres_d);
    ASSERT_FALSE(Vista_3D.Activa);
    for (QLabel* r : l) EXPECT_FALSE(r->isVisibleTo(w.get()));
    EXPECT_FALSE(mensaje_visto("Error"));
}

// A command's start shows its icon in the picture box beside the hint,
// on the rounded backing that stands a little out of it all round; Esc
// takes icon, box and backing off the view.
TEST_F(Programa, ElIconoDeLaOrdenSeVeSobreSuFondoYSeVaConElla) {
    auto* area = w->draw;
    QWidget* caja = w->findChild<QWidget*>("picImagen");
    QLabel* img = w->findChild<QLabel*>("imgIcon");
    QWidget* fondo = w->findChild<QWidget*>("Shape1");
    ASSERT_TRUE(caja && img && fondo);
    EXPECT_EQ(img->parentWidget(), caja);
    const QPoint p(area->width() / 3, area->height() / 2);
    mueve(area, p + QPoint(1, 0));
    mueve(area, p);
    const QImage sin_orden = area->grab().toImage();
    for (const char* n : {"3021", "2612"}) {
        SCOPED_TRACE(n);
        orden(n);
        mueve(area, p + QPoint(1, 0));
        mueve(area, p);
        ASSERT_TRUE(caja->isVisibleTo(w.get()));
        ASSERT_TRUE(img->isVisibleTo(w.get()));
        ASSERT_TRUE(fondo->isVisibleTo(w.get()));
        ASSERT_FALSE(img->pixmap().isNull());
        // Box and backing where the hint's rule puts them beside the pointer
        // (630 x 540 and 555 x 465 twips at 15 twips a pixel).
        EXPECT_EQ(caja->geometry(), QRect(p.x() + 29, p.y() - 45, 37, 31));
        EXPECT_EQ(fondo->geometry(), QRect(p.x() + 25, p.y() - 48, 42, 36));
        const QImage vista = area->grab().toImage();
        const QColor gris = fondo->palette().color(QPalette::Window);
        // The backing's band left of the box shows its fill; its corners
        // are rounded off, the view showing there as it did before.
        EXPECT_GT(tinta(vista, QRect(p.x() + 26, p.y() - 40, 2, 20), gris), 30);
        for (const QPoint esquina : {QPoint(26, -47), QPoint(65, -47), QPoint(26, -14), QPoint(65, -14)}) {
            SCOPED_TRACE(esquina.x() * 1000 + esquina.y());
            EXPECT_EQ(vista.pixel(p + esquina), sin_orden.pixel(p + esquina));
        }
        // The icon's own picture, in the middle of the box.
        const QImage icono_img = img->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        const QPoint o = caja->pos() + img->pos();
        int iguales = 0, opacos = 0;
        for (int y = 0; y < icono_img.height(); ++y)
            for (int x = 0; x < icono_img.width(); ++x) {
                if (qAlpha(icono_img.pixel(x, y)) < 255) continue;
                ++opacos;
                iguales += vista.pixel(o + QPoint(x, y)) == icono_img.pixel(x, y);
            }
        EXPECT_GT(opacos, 0);
        EXPECT_GT(iguales, opacos * 9 / 10);
        QTest::keyClick(area, Qt::Key_Escape);
        pinta();
        EXPECT_TRUE(vlm::ordenes::interaccion().Orden_Actual.empty());
        EXPECT_FALSE(caja->isVisibleTo(w.get()));
        EXPECT_FALSE(img->isVisibleTo(caja));
        EXPECT_FALSE(fondo->isVisibleTo(w.get()));
    }
}
