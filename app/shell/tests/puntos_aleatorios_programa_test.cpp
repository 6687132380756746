// The random-points toolbar as the user reaches it (command 2152): the
// question before the drawing's data go, the number typed into the toolbar,
// the points drawn, and the terrain model its button asks for.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolBar>

#include "app/core/model/estado.h"
#include "app/shell/tests/programa_comun.h"
#include "libs/Vlm4_Barras/c_ptosaleat1.h"
#include "libs/Vlm4_Printer/f_Tril.h"
#include "vlm_test/modal.h"

namespace {

using PuntosAleatorios = Programa_Fixture;

f_PtosAleat* barra() {
    for (QWidget* w : QApplication::allWidgets())
        if (auto* f = qobject_cast<f_PtosAleat*>(w); f && f->isVisible()) return f;
    return nullptr;
}

// Pixels of the upper half (above the scale bar) other than the background.
long distintos_del_fondo(const QImage& i) {
    const QRgb fondo = i.pixel(1, 1);
    long n = 0;
    for (int y = 0; y < i.height() / 2; ++y)
        for (int x = 0; x < i.width(); ++x) n += i.pixel(x, y) != fondo;
    return n;
}

TEST_F(PuntosAleatorios, LaBarraSustituyeElDibujoYPideSuModelo) {
    auto& D = Dibujo_Actual;
    ASSERT_GT(D.Pt.nPtos, 0);
    // Cancelling the question keeps the drawing and opens nothing.
    const std::int32_t antes = D.Pt.nPtos;
    guion.cajas.respuestas = {vlm::platform::resp::Cancel};
    orden("2152");
    EXPECT_TRUE(mensaje_visto("Se perderán todos los datos ¿quieres seguir?"));
    EXPECT_EQ(barra(), nullptr);
    EXPECT_EQ(D.Pt.nPtos, antes);

    guion.cajas.respuestas = {vlm::platform::resp::OK};
    orden("2152");
    f_PtosAleat* f = barra();
    ASSERT_NE(f, nullptr);
    f->txtNptos->setFocus();
    f->txtNptos->selectAll();
    QTest::keyClicks(f->txtNptos, "400");
    pinta();
    EXPECT_EQ(D.Pt.nPtos, 400);
    EXPECT_EQ(D.Cn.NoPoli, 0);
    EXPECT_EQ(D.TeX.NoTex, 0);
    for (std::int32_t i = 1; i <= D.Pt.nPtos; ++i) {
        EXPECT_TRUE(D.Pt.X[i] >= 0 && D.Pt.X[i] < 600);  // r = 20
        EXPECT_TRUE(D.Pt.z[i] >= 1 && D.Pt.z[i] < 11);
    }
    // The view's redraw shows them.
    EXPECT_GT(distintos_del_fondo(imagen()), 300);

    // "Mdt": the model of the new points.
    vlm::test::responde<f_Tril>([](f_Tril& t) { t.Aceptar(); },
                                [&] {
                                    auto* a = f->Toolbar1->findChild<QAction*>("Mdt");
                                    ASSERT_NE(a, nullptr);
                                    vlm::test::clic(f->Toolbar1->widgetForAction(a));
                                });
    pinta();
    EXPECT_GT(D.Tr.NoTri, 100);
    // The command again closes the toolbar.
    orden("2152");
    pinta();
    EXPECT_EQ(barra(), nullptr);
}

// The toolbar as its window shows it: the caption "Nº de Ptos:" whole, and
// each of its four buttons with its picture, whole inside the window (none
// behind the bar's "»").
TEST_F(PuntosAleatorios, LaBarraMuestraSuRotuloYSusCuatroBotones) {
    guion.cajas.respuestas = {vlm::platform::resp::OK};
    orden("2152");
    f_PtosAleat* f = barra();
    ASSERT_NE(f, nullptr);
    pinta();
    QLabel* rotulo = nullptr;
    for (QLabel* l : f->findChildren<QLabel*>())
        if (l->text().startsWith(QStringLiteral("Nº de Ptos"))) rotulo = l;
    ASSERT_NE(rotulo, nullptr);
    EXPECT_EQ(rotulo->text().toStdString(), "Nº de Ptos:");
    EXPECT_LE(rotulo->fontMetrics().horizontalAdvance(rotulo->text()), rotulo->contentsRect().width());
    const QRect ventana = f->rect();
    EXPECT_TRUE(ventana.contains(QRect(rotulo->mapTo(f, QPoint(0, 0)), rotulo->size())));
    for (const char* n : {"Ptos", "Mdt", "Curv", "Todo"}) {
        SCOPED_TRACE(n);
        QAction* a = f->Toolbar1->findChild<QAction*>(n);
        ASSERT_NE(a, nullptr);
        EXPECT_FALSE(a->icon().isNull());
        QWidget* b = f->Toolbar1->widgetForAction(a);
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->isVisible());
        const QRect r(b->mapTo(f, QPoint(0, 0)), b->size());
        EXPECT_TRUE(ventana.contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height() << " in " << ventana.width() << "x" << ventana.height();
        EXPECT_EQ(f->childAt(r.center()), b);
    }
    orden("2152");
    pinta();
}

}  // namespace
