// The main window where the user left it: closed and started again, the
// program opens it at the same place and of the same size, start after start.
#include <QCheckBox>
#include <QRect>

#include <string>

#include "app/shell/tests/programa_comun.h"
#include "common/registro.h"

namespace {

struct Ventana_Principal : Programa_Fixture {
    static std::string texto(const QRect& r) {
        return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
               std::to_string(r.height());
    }
    static std::string guardado(const char* clave) {
        return R_Lee_un_dato_en_Win("Velmora", "Inicio1", clave, std::string_view(""));
    }
};

TEST_F(Ventana_Principal, CadaArranqueLaAbreDondeYComoQuedo) {
    w->showNormal();
    w->resize(900, 640);
    w->move(60, 40);
    pinta();
    const std::string marco = texto(w->frameGeometry()), cliente = texto(w->geometry());
    for (int arranque = 1; arranque <= 2; ++arranque) {
        reinicia();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(texto(w->frameGeometry()), marco) << "start " << arranque;
        EXPECT_EQ(texto(w->geometry()), cliente) << "start " << arranque;
    }
    // What the last close stores is what the first one did.
    const std::string ancho = guardado("Width"), alto = guardado("Height");
    reinicia();
    w->close();
    EXPECT_EQ(guardado("Width"), ancho);
    EXPECT_EQ(guardado("Height"), alto);
}

// The help check box: a click stores its value at once, the next start
// shows it as left, and the pointer resting on it closes an open menu.
TEST_F(Ventana_Principal, LaCasillaDeAyudaGuardaSuValorYElSiguienteArranqueLoLee) {
    auto valor = [] { return R_Lee_un_dato_en_Win("Velmora", "Ayuda", "Activar 2", std::string_view("sin valor")); };
    auto* chk = w->findChild<QCheckBox*>("chkHel");
    ASSERT_NE(chk, nullptr);
    ASSERT_TRUE(chk->isVisible());
    EXPECT_FALSE(chk->isChecked());                    // nothing stored: 0
    EXPECT_TRUE(w->coolStatus->geometry().contains(chk->mapTo(w.get(), chk->rect().center())));
    for (const char* esperado : {"1", "0", "1"}) {
        QTest::mouseClick(chk, Qt::LeftButton, {}, chk->rect().center());
        pinta();
        EXPECT_EQ(valor(), esperado);
    }
    reinicia();
    ASSERT_FALSE(HasFatalFailure());
    chk = w->findChild<QCheckBox*>("chkHel");
    ASSERT_NE(chk, nullptr);
    EXPECT_TRUE(chk->isChecked());
    // A stored 0 starts unticked, and loading it writes nothing.
    R_Grabar_un_dato_en_Win("Velmora", "Ayuda", "Activar 2", std::string_view("0"));
    reinicia();
    ASSERT_FALSE(HasFatalFailure());
    chk = w->findChild<QCheckBox*>("chkHel");
    EXPECT_FALSE(chk->isChecked());
    EXPECT_EQ(valor(), "0");
    // A drop-down open from the menu bar closes when the pointer reaches the box.
    auto& p = *w->Paneles;
    p.Menu011_MenuP(1, 500);
    pinta();
    ASSERT_TRUE(p.fr_menu->isVisible());
    QMouseEvent m(QEvent::MouseMove, QPointF(chk->rect().center()), chk->mapToGlobal(QPointF(chk->rect().center())),
                  Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(chk, &m);
    pinta();
    EXPECT_FALSE(p.fr_menu->isVisible());
    EXPECT_TRUE(p.Menu_Quitado);
}

}  // namespace
