#include <gtest/gtest.h>

#include <clocale>

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "common/fichero_atomico.h"
#include "libs/Vlm4_Poli/c_poli1.h"
#include "libs/Vlm4_Poli/f_mensajes.h"
#include "libs/Vlm4_Poli/mensajes_logica.h"
#include "libs/Vlm4_Sis/servicio_guionado.h"
#include "vlm_test/modal.h"
#include "platform/settings/settings.h"
#include "vlm_test/support.h"

using namespace vlm::poli;

TEST(Mensajes, HojaCsvSoloCambiaLosNumeros) {
    std::string t = "1.5\nFig. 2\nA\t2.25\t-3\n\"x\";y\r\n";
    EXPECT_EQ(hoja_csv(t, true), "\xEF\xBB\xBF" "1,5\r\nFig. 2\r\nA;2,25;-3\r\n\"\"\"x\"\";y\"\r\n");
    EXPECT_EQ(hoja_csv(t, false), "\xEF\xBB\xBF" "1.5\r\nFig. 2\r\nA,2.25,-3\r\n\"\"\"x\"\";y\"\r\n");
    EXPECT_EQ(hoja_csv("a,b", false), "\xEF\xBB\xBF\"a,b\"\r\n");
}

TEST(Mensajes, Disposicion) {
    Disposicion_Mensaje d = disposicion(6000, 3000, {0, 0, 100, 100}, {0, 0, 1245, 405}, {0, 0, 375, 375}, {0, 0, 615, 375});
    EXPECT_EQ(d.aceptar.top, static_cast<int>(3000 - 1.05 * 405));
    EXPECT_EQ(d.aceptar.left, static_cast<int>(6000 - 1.1 * 1245));
    EXPECT_EQ(d.texto.width, 6000);
    EXPECT_EQ(d.texto.height, static_cast<int>(3000 - 1.15 * 405));
    EXPECT_EQ(d.copia.left, 20);
    EXPECT_EQ(d.excel.left, 20 + 375 + 20);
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
        EXPECT_NEAR(w.frameGeometry().width() * 15, 6000, 15);
        w.show();
        w.TxtMensaje->setPlainText("editado");
        QTest::mouseClick(w.cmdcopy, Qt::LeftButton);
        EXPECT_EQ(QApplication::clipboard()->text(), "editado");
        w.move(30, 40);
        w.resize(500, 300);
        QTest::keyClick(&w, Qt::Key_Escape);
    }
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
    auto previo = F_mensajes::abridor();
    F_mensajes::abridor() = [&](const std::string& r) {
        abierta = r;
        return true;
    };
    F_mensajes w(true);
    w.prepara("1.5\nFig. 2", "Hoja");
    w.show();
    QTest::mouseClick(w.buton1, Qt::LeftButton);
    ASSERT_FALSE(abierta.empty());
    EXPECT_EQ(abierta, w.ultima_hoja());
    const bool coma = std::localeconv()->decimal_point[0] == ',';  // es_ES in the test main
    EXPECT_EQ(vlm::Lee_Fichero_Entero(abierta),
              std::string("\xEF\xBB\xBF") + (coma ? "1,5" : "1.5") + "\r\nFig. 2\r\n");
    {
        vlm::Servicio_Guionado::Instala inst(g);
        F_mensajes::abridor() = [](const std::string&) { return false; };
        QTest::mouseClick(w.buton1, Qt::LeftButton);
    }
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
