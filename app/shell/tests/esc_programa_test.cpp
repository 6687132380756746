// Esc in the running program while a long command works: the key reaches
// the window through the command's own event pump and stops it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include "app/core/model/estado.h"
#include "app/shell/tests/programa_comun.h"
#include "libs/Vlm4_Printer/f_Tril.h"
#include "libs/Vlm4_Trilat/entorno.h"
#include "platform/dialogs/dialogos.h"
#include "vlm_test/modal.h"

namespace {

using Esc_Programa = Programa_Fixture;

// The contour loops' pump as the program installed it, with the user's Esc
// pressed at its first call: the key comes while the lines are computed.
struct Esc_En_El_Bombeo {
    std::function<void()> previa;
    bool pulsada = false;
    explicit Esc_En_El_Bombeo(QWidget& ventana) {
        previa = vlm::trilat::Pon_Atiende_Eventos(nullptr);
        vlm::trilat::Pon_Atiende_Eventos([this, &ventana] {
            if (!pulsada) {
                pulsada = true;
                QKeyEvent e(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(&ventana, &e);
            }
            if (previa) previa();
        });
    }
    ~Esc_En_El_Bombeo() { vlm::trilat::Pon_Atiende_Eventos(previa); }
};

TEST_F(Esc_Programa, EscDuranteLasCurvasDeNivelLasDetieneTrasLaPregunta) {
    vlm::test::responde<f_Tril>([](f_Tril& f) { f.Aceptar(); }, [] { orden("2611"); });
    ASSERT_GT(Dibujo_Actual.Tr.NoTri, 0);
    guion.cajas.respuestas.clear();
    guion.cajas.respuestas.push_back(vlm::platform::resp::Yes);  // "¿Quieres abortar?"
    {
        Esc_En_El_Bombeo esc(*w);
        ASSERT_TRUE(esc.previa) << "the contour loops let no events through";
        orden("2711");
        EXPECT_TRUE(esc.pulsada);
    }
    EXPECT_TRUE(mensaje_visto("¿Quieres abortar?"));
    EXPECT_EQ(Dibujo_Actual.Cv.NoCurvas, 0);
    // Without the key the same command draws its lines.
    orden("2711");
    EXPECT_GT(Dibujo_Actual.Cv.NoCurvas, 0);
}

}  // namespace
