// The main window where the user left it: closed and started again, the
// program opens it at the same place and of the same size, start after start.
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

}  // namespace
