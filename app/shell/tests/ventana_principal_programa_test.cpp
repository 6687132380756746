// The main window where the user left it: closed and started again, the
// program opens it at the same place and of the same size, start after start.
#include <QLabel>
#include <QRect>
#include <QUrl>
#include <QUrlQuery>

#include <string>

#include "app/core/util/error_informe.h"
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

// The error report's version line starts with the main window's version
// label: the program's name and edition, then its version number.
TEST_F(Ventana_Principal, ElInformeDeErrorLlevaLaLineaDeVersionDeLaVentana) {
    auto* etiqueta = w->findChild<QLabel*>("LabVersion");
    ASSERT_NE(etiqueta, nullptr);
    EXPECT_EQ(etiqueta->text().toStdString(), "Velmora 2026");
    R_Grabar_un_dato_en_Win("Velmora", "Proceso", "Direccion Informe", std::string_view("http://127.0.0.1:9/"));
    const std::string d = vlm::Direccion_Informe("Curvas - Error nº 9", "Velmora", "", false, "2027-01-03 04:00:00");
    const QUrlQuery q(QUrl(QString::fromStdString(d)).query());
    EXPECT_EQ(q.queryItemValue("VERSION", QUrl::FullyDecoded).toStdString(), "Velmora 2026" + vlm::Version_Programa());
}
