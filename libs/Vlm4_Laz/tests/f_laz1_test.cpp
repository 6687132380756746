// The preview window over a text of many points: its passes let the window
// handle events, so Esc stops a running preview and Enter during it
// defers the import until it ends; the raster photo is written at one
// pixel a metre with its world file.
#include "libs/Vlm4_Laz/f_Laz1.h"
#include "libs/Vlm4_Laz/mLaz.h"
#include "platform/progress/progreso.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <fstream>

#include "common/fichero_atomico.h"
#include "platform/dialogs/dialogos_guion.h"
#include "vlm_test/support.h"

namespace {

using namespace vlm::laz;

std::string nube(const vlm::test::TempDir& t, std::int64_t n, double ancho, double alto) {
    const std::string r = (t.path() / "nube.TXT").string();
    std::ofstream f(r);
    for (int i = 1; i <= 19; ++i) {
        std::string l = "# linea";
        l.resize(29, ' ');
        if (i == 14) l += std::to_string(n);
        else if (i == 18) l += "1000.000 2000.000 0.000";
        else if (i == 19) l += std::to_string(1000 + ancho) + " " + std::to_string(2000 + alto) + " 10.000";
        else l += "x";
        f << l << "\n";
    }
    for (std::int64_t i = 0; i < n; ++i)
        f << 1000 + (i % 100) * ancho / 100 << " " << 2000 + (i / 100 % 100) * alto / 100 << " 5 2 0 255 0\n";
    return r;
}

struct Ventana_Laz : ::testing::Test {
    vlm::test::FreshProfile perfil;
    vlm::test::TempDir t;
    vlm::platform::DialogosGuionados cajas;
    vlm::platform::Dialogos* previo = vlm::platform::set_dialogos(&cajas);
    ~Ventana_Laz() override { vlm::platform::set_dialogos(previo); }
};

TEST_F(Ventana_Laz, EscParaLaVistaYIntroImportaAlTerminarla) {
    struct Caso {
        Qt::Key tecla;
        bool importa;
    };
    for (const Caso k : {Caso{Qt::Key_Escape, false}, Caso{Qt::Key_Return, true}}) {
        SCOPED_TRACE(k.tecla);
        const std::int64_t n = 20 * kCada;
        f_Laz1 w;
        w.A_Cabecera(nube(t, n, 200, 100), 0, {}, {}, 0, 0, 0, 0);
        ASSERT_FALSE(w.Imagen.isNull());
        bool durante = false;
        // The key arrives while the first pass runs, as the user's would.
        QTimer::singleShot(0, &w, [&] {
            QTimer::singleShot(0, &w, [&] {
                durante = w.Leyendo;
                QTest::keyClick(&w, k.tecla);
            });
        });
        cajas.respuestas.push_back(vlm::platform::resp::No);  // "¿Quieres salir?" only when not reading
        w.show();
        for (int i = 0; i < 400 && w.isVisible() && !(w.Parar && !w.Leyendo); ++i) QTest::qWait(10);
        EXPECT_TRUE(durante);
        std::int64_t contados = 0;
        for (auto c : w.Nclas) contados += c;
        if (k.importa) {
            EXPECT_FALSE(w.isVisible());
            EXPECT_EQ(w.result(), QDialog::Accepted);
            EXPECT_EQ(buffer_laz().Laz_Nptos(), n);
        } else {
            EXPECT_TRUE(w.Parar);
            EXPECT_LT(contados, n);  // stopped part-way
            EXPECT_TRUE(w.isVisible());
        }
        buffer_laz().Vacia();
        w.close();
    }
}

TEST_F(Ventana_Laz, FotoRasterAUnPixelPorMetro) {
    f_Laz1 w;
    const std::string txt = nube(t, 100, 250.4, 100.5);
    w.A_Cabecera(txt, 0, {}, {}, 0, 0, 0, 0);
    w.show();
    for (int i = 0; i < 200 && !w.Primera_Vista; ++i) QTest::qWait(10);
    ASSERT_TRUE(w.Primera_Vista);
    w.cmdJPG_Click();
    const std::string base = txt.substr(0, txt.size() - 4);
    const QImage foto(QString::fromStdString(base + ".bmp"));
    EXPECT_EQ(foto.size(), QSize(250, 100));  // 100.5 rounds to the even 100
    std::ifstream f(base + ".bpw", std::ios::binary);
    const std::string mundo((std::istreambuf_iterator<char>(f)), {});
    EXPECT_EQ(mundo, "1.0000000000\r\n0.0\r\n0.0\r\n-1.0000000000\r\n1000.0000000000\r\n2100.5000000000\r\n");
    bool visto = false;
    for (const auto& l : cajas.llamadas) visto = visto || l.prompt == "Fotografía georeferenciada en formato BMP creada";
    EXPECT_TRUE(visto);
    // The window's place is kept for the next one.
    w.move(137, 91);
    const QPoint lugar = w.pos();
    w.close();
    f_Laz1 otra;
    EXPECT_EQ(otra.pos(), lugar);
}

TEST(Progreso_Laz, LaBarraYElPunteroDelConversor) {
    vlm::platform::BarraProgresoMemoria barra;
    auto* previa = vlm::platform::set_barra_progreso(&barra);
    barra.set_Value(40);
    Inicia_Progreso(true);
    EXPECT_TRUE(barra.Visible());
    EXPECT_EQ(barra.Value(), 0);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    Inicia_Fin();
    EXPECT_FALSE(barra.Visible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    vlm::platform::set_barra_progreso(previa);
}

}  // namespace
