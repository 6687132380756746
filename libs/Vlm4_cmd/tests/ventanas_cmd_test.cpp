// The colour and quick-properties windows, answered as a user would.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QApplication>
#include <QFrame>
#include <QMouseEvent>

#include "common/fichero_atomico.h"
#include "common/registro.h"
#include "libs/Vlm4_Sis/servicio_guionado.h"
#include "libs/Vlm4_cmd/c_cmd1.h"
#include "libs/Vlm4_cmd/f_color.h"
#include "libs/Vlm4_cmd/herramientas.h"
#include "libs/Vlm4_cmd/f_propiedades.h"
#include "vlm_test/modal.h"
#include "vlm_test/support.h"

using namespace vlm::cmd;

namespace {

// Members are built in this order and destroyed in reverse, so guion exists before inst receives
// it and is still there when inst goes.
struct Ventanas_Cmd : ::testing::Test {
    vlm::test::FreshProfile perfil;
    vlm::Servicio_Guionado guion;
    vlm::Servicio_Guionado::Instala inst{guion};
};

TEST_F(Ventanas_Cmd, ColoresRestauradosSeGuardanSoloAlAceptar) {
    {
        // The block destroys the cancelled window before the store is checked, so neither
        // Restaurar nor closing may have written anything.
        F_color f;
        EXPECT_EQ(f.Actuales(), kColores_Defecto);
        f.Restaurar();
        f.Cancelar->click();
    }
    EXPECT_EQ(Lee_Colores(), kColores_Defecto);
    c_cmd1 c;
    // The first lambda plays the user in the window that the second one opens through
    // A_Configuracion.
    vlm::test::responde<F_color>(
        [](F_color& f) {
            f.Restaurar();
            f.Aceptar->click();
        },
        [&] { c.A_Configuracion(); });
    EXPECT_EQ(Lee_Colores(), kColores_Restaurar);
    ASSERT_FALSE(guion.cajas.llamadas.empty());
    // Accepting the new colours must also tell the user to restart, and that message has to be the
    // last one shown.
    EXPECT_EQ(guion.cajas.llamadas.back().prompt, "Necesitas cerrar y reiniciar el programa");
}

TEST_F(Ventanas_Cmd, UnColorCanceladoNoCambiaSuHueco) {
    F_color f;
    // A double click on a swatch runs its button: the picker opens, cancelled.
    QMouseEvent doble(QEvent::MouseButtonDblClick, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(f.Frame1[Fijado], &doble);
    // The recorded request proves that the double click reached the picker; an unchanged colour
    // alone would also pass if nothing had happened.
    ASSERT_EQ(guion.colores_pedidos.size(), 1u);
    EXPECT_EQ(f.Actuales()[Fijado], kColores_Defecto[Fijado]);
    guion.colores.push_back({});  // cancelled
    f.Elige(Pantalla);
    EXPECT_EQ(f.Actuales()[Pantalla], 0);
    f.Elige(Menu);  // the queue is empty: cancelled too
    EXPECT_EQ(f.Actuales()[Menu], kColores_Defecto[Menu]);
    vlm::Respuesta_Color r;
    r.aceptar = true;
    r.texto = "1";  // CAD colour 1, red
    guion.colores.push_back(r);
    f.Elige(Menu);
    // Red occupies the low byte of the stored number, so pure red is 255 and not 16711680.
    EXPECT_EQ(f.Actuales()[Menu], 255);
}

TEST_F(Ventanas_Cmd, ExportarEImportarPorElDialogoDeFicheros) {
    vlm::test::TempDir d;
    const std::string ruta = (d.path() / "esquema.col").string();
    F_color f;
    // The exported scheme must differ from the defaults that the second window starts with, or the
    // import would prove nothing.
    f.Restaurar();
    // The answer has to be queued before Exportar asks for a file name.
    guion.ficheros.push_back(ruta);
    f.Exportar();
    F_color g;
    guion.ficheros.push_back(ruta);  // a Linux path: read
    g.Importar();
    // Pantalla is left out because it is 0 in both schemes, so comparing it would show nothing.
    for (int h : {Menu, Texto, Fondo, Señalado, Fijado}) EXPECT_EQ(g.Actuales()[h], kColores_Restaurar[h]) << h;
    EXPECT_EQ(g.Actuales()[Bordes], kColores_Defecto[Bordes]);
    // Another file: the message, nothing changes.
    const std::string otro = (d.path() / "otro.col").string();
    vlm::Guarda_Atomico(otro, {"Otra cosa\r\n1\r\n"});
    guion.ficheros.push_back(otro);
    // Taken after the good import, so the refused file is compared with the imported colours and
    // not with the defaults.
    const Colores antes = g.Actuales();
    g.Importar();
    EXPECT_EQ(g.Actuales(), antes);
    ASSERT_FALSE(guion.cajas.llamadas.empty());
    EXPECT_EQ(guion.cajas.llamadas.back().prompt, "No es un fichero de colores válido");
    EXPECT_EQ(guion.cajas.llamadas.back().title, "Importar colores");
}

TEST_F(Ventanas_Cmd, PropiedadesRapidasSeGuardanAlMomento) {
    f_Propiedades f;
    // Nothing stored: every box ticked, the fixed and the disabled ones too.
    for (auto* b : f.Check1) EXPECT_EQ(b->checkState(), Qt::Checked);
    EXPECT_FALSE(f.Check1[3]->isEnabled());
    // setCheckState does not emit Qt's clicked signal, so the window has to respond to the change
    // of state itself.
    f.Check1[4]->setCheckState(Qt::Unchecked);  // fixed: back to grey
    EXPECT_EQ(f.Check1[4]->checkState(), Qt::PartiallyChecked);
    // The store has its own numbering: grey is 2 there, while Qt::PartiallyChecked is 1 and
    // Qt::Checked is 2.
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Propiedades rápidas", "4", ""), "2");
    // "Tipo" of texts clicked: cleared and stored; clicked again: ticked.
    f.Check1[12]->click();
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Propiedades rápidas", "12", ""), "0");
    {
        // A second window, opened while the first still exists, reads the cleared box, so the
        // click was stored without any accept.
        f_Propiedades g;
        EXPECT_EQ(g.Check1[12]->checkState(), Qt::Unchecked);
    }
    f.Check1[12]->click();
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Propiedades rápidas", "12", ""), "1");
    // A fixed box answers a real click as it does setCheckState: it turns grey and 2 is stored.
    f.Check1[21]->click();  // fixed
    EXPECT_EQ(f.Check1[21]->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Propiedades rápidas", "21", ""), "2");
}

}  // namespace
