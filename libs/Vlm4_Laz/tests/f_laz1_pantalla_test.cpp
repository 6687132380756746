// The preview window on the screen this binary stands for (VLM_PANTALLA),
// placed as the program places every window it opens: where the screen is
// shorter than the window its contents scroll up and down, never across, and
// every control of the settings column reads whole in width; where the
// screen is tall enough nothing scrolls.
#include "libs/Vlm4_Laz/f_Laz1.h"
#include "libs/Vlm4_Sis/ventanas_sis.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <fstream>
#include <locale>
#include <string>

#include "platform/dialogs/dialogos_guion.h"
#include "vlm_test/pantalla.h"
#include "vlm_test/support.h"

namespace {

const vlm::test::Pantalla_de_Prueba pantalla(VLM_PANTALLA);

std::string rect(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

// A converted cloud at UTM-sized coordinates (the widest figures the
// "Máximos" and "Mínimos" boxes show), half ground and half medium vegetation.
std::string nube(const vlm::test::TempDir& t) {
    const std::string r = (t.path() / "nube.TXT").string();
    std::ofstream f(r);
    f.imbue(std::locale::classic());
    const int n = 1480;
    for (int i = 1; i <= 19; ++i) {
        std::string l = "# linea";
        l.resize(29, ' ');
        if (i == 14) l += std::to_string(n);
        else if (i == 18) l += "438500.000 4480200.000 640.000";
        else if (i == 19) l += "438680.000 4480395.000 694.000";
        else l += "x";
        f << l << "\n";
    }
    for (int i = 0; i < n; ++i)
        f << 438500 + (i % 37) * 5 << " " << 4480200 + (i / 37) * 5 << " " << 640 + i % 54 << " "
          << (i % 2 ? 4 : 2) << " 0 255 0\n";
    return r;
}

struct Ventana_Laz_Pantalla : ::testing::Test {
    vlm::test::FreshProfile perfil;
    vlm::test::TempDir t;
    vlm::platform::DialogosGuionados cajas;
    vlm::platform::Dialogos* previo = vlm::platform::set_dialogos(&cajas);
    ~Ventana_Laz_Pantalla() override { vlm::platform::set_dialogos(previo); }
};

TEST_F(Ventana_Laz_Pantalla, LosAjustesSeLeenEnterosAlAnchoYSoloSeDesplazanHaciaAbajo) {
    const QRect a = QGuiApplication::primaryScreen()->availableGeometry();
    // The main window as the program opens it, here at most 1024 x 700.
    QWidget principal;
    principal.setGeometry(QRect(a.topLeft(), a.size().boundedTo(QSize(1024, 700))));
    principal.show();
    vlm::sis::Coloca_Ventanas(principal, [] { return 0; });
    f_Laz1 f(&principal);
    f.A_Cabecera(nube(t), 0, {}, {}, 0, 0, 0, 0);
    f.show();
    for (int i = 0; i < 500 && !f.Primera_Vista; ++i) QTest::qWait(10);
    ASSERT_TRUE(f.Primera_Vista);
    QApplication::processEvents();
    if (f.layout()) f.layout()->activate();
    ASSERT_EQ(f.Label3[2]->text().trimmed(), QStringLiteral("740"));  // the counts of the pass, in their widest

    EXPECT_TRUE(a.contains(f.frameGeometry())) << rect(f.frameGeometry()) << " in " << rect(a);
    const auto* area = f.findChild<QScrollArea*>(QStringLiteral("Contenido_Desplazable"));
    // The window's own size: 991 x 678 with the fonts of the tests, the
    // least a screen holds it in whole.
    if (a.height() >= 1080) {
        EXPECT_EQ(area, nullptr) << "scrolls on a screen of " << rect(a);
    }
    const QWidget* vista = area ? area->viewport() : &f;
    if (area) {
        EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    }
    int mirados = 0;
    for (const QWidget* c : f.findChildren<QWidget*>()) {
        if (!c->isVisibleTo(&f) || !vista->isAncestorOf(c)) continue;
        const QRect g(c->mapTo(vista, QPoint(0, 0)), c->size());
        ++mirados;
        EXPECT_TRUE(g.left() >= 0 && g.right() < vista->width())
            << c->metaObject()->className() << " \"" << c->objectName().toStdString() << "\" at " << rect(g)
            << " in a width of " << vista->width();
    }
    EXPECT_GT(mirados, 40);
    f.close();
}

}  // namespace
