#include <gtest/gtest.h>

#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <fstream>

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "vlm_test/clic.h"
#include "common/carpetas.h"
#include "common/fichero_atomico.h"
#include "libs/Vlm4_Poli/c_poli1.h"
#include "libs/Vlm4_Poli/f_mensajes.h"
#include "libs/Vlm4_Poli/mensajes_logica.h"
#include "libs/Vlm4_Sis/servicio_guionado.h"
#include "vlm_test/modal.h"
#include "platform/settings/settings.h"
#include "vlm_test/programa.h"
#include "vlm_test/support.h"

using namespace vlm::poli;

namespace {
// The cells of a workbook's first sheet as openpyxl reads them, one per line:
// "A1 n 1.5" for a number, "A2 s 'Fig. 2'" for a text.
std::string celdas(const std::string& ruta) {
    // The folder must live until the program has run. The ofstream below is an unnamed temporary,
    // closed at the end of its statement, so the script is whole on disk before python starts.
    vlm::test::TempDir d;
    const std::string guion = (d.path() / "celdas.py").string();
    std::ofstream(guion) << "import sys, openpyxl\n"
                            "ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
                            "for fila in ws.iter_rows():\n"
                            "    for c in fila:\n"
                            "        if c.value is not None: print(c.coordinate, c.data_type, repr(c.value))\n";
    // Debian's python3, where python3-openpyxl lives, before any other.
    const std::string py = access("/usr/bin/python3", X_OK) == 0 ? "/usr/bin/python3" : "python3";
    return vlm::test::salida_de_programa({py, guion, ruta});
}
}  // namespace

// A real workbook: numbers as numbers whatever the locale (the test runs with
// a decimal comma), texts exactly as they are, never formulas.
TEST(Mensajes, HojaXlsxConNumerosYTextos) {
    vlm::test::TempDir d;
    const std::string ruta = (d.path() / "m.xlsx").string();
    const char separador = std::localeconv()->decimal_point[0];  // ',' under the test main
    // Row 4 loses its carriage return but keeps quotes and semicolon. In row 5 the empty field
    // between two tabs still takes column C, so +7 lands in D5. 00123 is digits alone and becomes
    // 123, while the blanks after ñandú stay. The last newline opens no seventh row.
    vlm::Guarda_Atomico(ruta, {hoja_xlsx("1.5\nFig. 2\nA\t2.25\t-3\n\"x\";y\r\n=SUM(A1)\t1,5\t\t+7\n00123\tñandú  \n")});
    EXPECT_EQ(celdas(ruta),
              "A1 n 1.5\n"
              "A2 s 'Fig. 2'\n"
              "A3 s 'A'\nB3 n 2.25\nC3 n -3\n"
              "A4 s '\"x\";y'\n"
              "A5 s '=SUM(A1)'\nB5 n 1.5\nD5 n 7\n"
              "A6 n 123\nB6 s 'ñandú  '\n");
    EXPECT_EQ(std::localeconv()->decimal_point[0], separador);  // the caller's locale is back
    const std::string vacio = (d.path() / "v.xlsx").string();
    vlm::Guarda_Atomico(vacio, {hoja_xlsx("")});
    EXPECT_EQ(celdas(vacio), "");
}

TEST(Mensajes, Disposicion) {
    // Results are cut towards zero: 3000 - 1.05 * 405 = 2574.75 gives top 2574, and 3000 - 1.15 *
    // 405 = 2534.25 gives height 2534.
    Disposicion_Mensaje d = disposicion(6000, 3000, {0, 0, 100, 100}, {0, 0, 1245, 405}, {0, 0, 375, 375}, {0, 0, 615, 375});
    EXPECT_EQ(d.aceptar.top, static_cast<int>(3000 - 1.05 * 405));
    EXPECT_EQ(d.aceptar.left, static_cast<int>(6000 - 1.1 * 1245));
    EXPECT_EQ(d.texto.width, 6000);
    EXPECT_EQ(d.texto.height, static_cast<int>(3000 - 1.15 * 405));
    EXPECT_EQ(d.copia.left, 20);
    EXPECT_EQ(d.excel.left, 20 + 375 + 20);
    // Here the height would be 200 - 465.75, below zero, so the width is not applied either,
    // although 100 alone would fit.
    Disposicion_Mensaje m = disposicion(100, 200, {0, 0, 50, 50}, {0, 0, 1245, 405}, {}, {});
    EXPECT_FALSE(m.texto_valido);
    EXPECT_EQ(m.texto.width, 50);  // left as it was
}

TEST(Mensajes, CopiaElTextoEditadoYLugarPorTitulo) {
    vlm::test::FreshProfile perfil;
    {
        F_mensajes w(false);
        w.prepara("primero", "Informe");
        EXPECT_FALSE(w.buton1->isVisibleTo(&w));
        // 6000 twips at 15 to the pixel are 400 pixels; the tolerance is one pixel.
        EXPECT_NEAR(w.frameGeometry().width() * 15, 6000, 15);
        w.show();
        w.TxtMensaje->setPlainText("editado");
        vlm::test::clic(w.cmdcopy, Qt::LeftButton);
        EXPECT_EQ(QApplication::clipboard()->text(), "editado");
        w.move(30, 40);
        w.resize(500, 300);
        QTest::keyClick(&w, Qt::Key_Escape);
    }
    // Escape closes a QDialog through reject() and so through done(); by then the place is stored
    // under the title, 30 pixels as 450 twips.
    EXPECT_EQ(*vlm::platform::settings_get("Velmora", "Mensaje: Informe", "Left"), "450");
    F_mensajes w(true);
    w.prepara("x", "Informe");
    EXPECT_EQ(w.x(), 30);
    w.show();
    EXPECT_EQ(w.width(), 500);
    EXPECT_TRUE(w.buton1->isVisibleTo(&w));
}

TEST(Mensajes, ExcelEscribeLaHojaYAvisaSiNoSeAbre) {
    vlm::test::FreshProfile perfil;
    vlm::Servicio_Guionado g;
    std::string abierta;
    // The opener is reached by reference through a static function, so this copy is what the last
    // line puts back.
    auto previo = F_mensajes::abridor();
    F_mensajes::abridor() = [&](const std::string& r) {
        abierta = r;
        return true;
    };
    F_mensajes w(true);
    w.prepara("1.5\nFig. 2", "Hoja");
    w.show();
    vlm::test::clic(w.buton1, Qt::LeftButton);
    ASSERT_FALSE(abierta.empty());
    EXPECT_EQ(abierta, w.ultima_hoja());
    // A workbook in the per-user folder.
    EXPECT_EQ(abierta.rfind(vlm::Carpeta_Datos_Usuario(), 0), 0u) << abierta;
    EXPECT_EQ(abierta.substr(abierta.size() - 5), ".xlsx");
    EXPECT_EQ(celdas(abierta), "A1 n 1.5\nA2 s 'Fig. 2'\n");
    {
        vlm::Servicio_Guionado::Instala inst(g);
        F_mensajes::abridor() = [](const std::string&) { return false; };
        vlm::test::clic(w.buton1, Qt::LeftButton);
    }
    // The first press came before the service was installed, so the one box counted here belongs
    // to the failed opening.
    ASSERT_EQ(g.cajas.llamadas.size(), 1u);
    EXPECT_EQ(g.cajas.llamadas[0].prompt.rfind("Excel no se puede abrir - Error nº 429: ", 0), 0u);
    EXPECT_TRUE(w.isVisible());  // the window stays open
    F_mensajes::abridor() = previo;
}

TEST(Mensajes, CPoli1PorElServicio) {
    vlm::Servicio_Guionado g;
    vlm::Servicio_Guionado::Instala inst(g);
    c_Poli1().A_Mensaje1("texto", "titulo");
    ASSERT_EQ(g.mensajes.size(), 1u);
    EXPECT_TRUE(g.mensajes[0].con_excel);
}
