// The 3D axes' captions, controls of the drawing area: at the ends of the
// axes, shown and hidden with them.
#include <QLabel>
#include <QTest>

#include <algorithm>

#include "libs/Vlm4_Ico1/IcoN.h"
#include "app/shell/tests/programa_comun.h"
#include "app/shell/vista/vista_3d_ventana.h"

namespace {

using Programa = Programa_Fixture;

// The 3D switch's caption makes it wider than the strip that holds it, past
// the window's side: the user clicks the part of an icon the window shows.
void pulsa(IcoN* t) {
    const QPoint c(std::min(12, t->width() / 2), t->height() / 2);
    vlm::test::pulsa(t, Qt::LeftButton, {}, c);
    vlm::test::suelta(t, Qt::LeftButton, {}, c);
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
