// The photo toolbar offscreen: its buttons' codes, the gate that refuses the
// editing codes while the photo is hidden, the two heights, and command 6028
// through the dispatcher.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>

#include "libs/Vlm4_Ico1/IcoN.h"
#include "app/commands/motor/despacho.h"
#include "app/commands/motor/tests/motor_comun.h"
#include "app/core/model/foto_mundo.h"
#include "app/shell/ventana/f_foto1.h"

namespace fb = vlm::foto_barra;

TEST(Barra_Foto, ButtonsRaiseTheirCodesThroughTheGate) {
    vlm::test::Motor_Mundo mundo;
    EXPECT_EQ(fb::Botones().size(), 32u);
    EXPECT_EQ(fb::Codigo(24), "G_E");
    EXPECT_EQ(fb::Codigo(22), "DY++");
    EXPECT_EQ(fb::Codigo(30), "");
    f_Foto1 b;
    EXPECT_EQ(b.windowTitle().toStdString(), "Barra de Edición Fotográfica:");
    QSignalSpy espia(&b, &f_Foto1::Tool);
    // Hidden photo: "G+" is refused with the message, "Foto visible" passes.
    T_Foto.Visible = false;
    b.IcoN1_Tocado(2);
    EXPECT_EQ(espia.count(), 0);
    ASSERT_EQ(mundo.dlg.cajas.llamadas.size(), 1u);
    EXPECT_EQ(mundo.dlg.cajas.llamadas[0].prompt, "No hay fotografía insertada");
    EXPECT_EQ(mundo.dlg.cajas.llamadas[0].title, "Edición de Fotografía:");
    b.IcoN1_Tocado(28);
    ASSERT_EQ(espia.count(), 1);
    EXPECT_EQ(espia.takeFirst().at(0).toString().toStdString(), "VSI");
    T_Foto.Visible = true;
    b.IcoN1_Tocado(2);
    ASSERT_EQ(espia.count(), 1);
    EXPECT_EQ(espia.takeFirst().at(0).toString().toStdString(), "G+");
    // "Ver más Iconos" switches the height and raises nothing.
    EXPECT_EQ(b.Alto_Twips(), fb::kAlto_Corto);
    b.IcoN1_Tocado(30);
    EXPECT_EQ(b.Alto_Twips(), fb::kAlto_Largo);
    b.IcoN1_Tocado(30);
    EXPECT_EQ(b.Alto_Twips(), fb::kAlto_Corto);
    EXPECT_EQ(espia.count(), 0);
    // The daz row runs left to right in its order.
    for (std::size_t i = 1; i < fb::Fila_Superior().size(); ++i)
        EXPECT_LT(b.IcoN1[static_cast<std::size_t>(fb::Fila_Superior()[i - 1])]->x(),
                  b.IcoN1[static_cast<std::size_t>(fb::Fila_Superior()[i])]->x());
}

TEST(Barra_Foto, CommandShowsTheToolbarOwnedByTheMainWindow) {
    vlm::test::Motor_Mundo mundo;
    QWidget principal;
    vlm::Instala_Barra_Foto(&principal);
    vlm::ordenes::Orden_Ejecuta("6028");
    f_Foto1* barra = principal.findChild<f_Foto1*>();
    ASSERT_NE(barra, nullptr);
    EXPECT_TRUE(barra->isVisible());
    // With no photo, a step from the toolbar reaches the editing and is refused there.
    T_Foto.Visible = true;
    barra->IcoN1_Tocado(17);
    ASSERT_FALSE(mundo.dlg.cajas.llamadas.empty());
    EXPECT_EQ(mundo.dlg.cajas.llamadas.back().prompt, "No hay foto Ráster insertada");
    barra->descargaBarra();
}
