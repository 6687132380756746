// The bridge's options window: what it shows of the drawing, what the user
// types and ticks reaching the requests, Esc while they run, and the
// options kept for the next export.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/exchange/cad/f_acad.h"
#include "libs/Vlm4_Sis/servicio_guionado.h"
#include "platform/dialogs/dialogos.h"
#include "vlm_test/support.h"

using vlm::cad::Opciones_Acad;

struct Ventana_Acad_Test : ::testing::Test {
    vlm::test::FreshProfile perfil;
    vlm::Servicio_Guionado guion;
    vlm::Servicio_Guionado::Instala inst{guion};
};

TEST_F(Ventana_Acad_Test, LoTecleadoYMarcadoLlegaALasOpcionesYSeGuardaParaLaProxima) {
    f_Acad w;
    w.Datos1(Opciones_Acad{}, {.puntos = 12, .polilineas = 1, .curvas = 1, .textos = 1});
    // No terrain model and no block points: those boxes cannot be ticked.
    EXPECT_FALSE(w.chkTria->isEnabled());
    EXPECT_FALSE(w.chkBloq->isEnabled());
    EXPECT_EQ(w.chkPtos->text(), "Puntos - 12");
    w.txtAltura->selectAll();
    QTest::keyClicks(w.txtAltura, "0.5");
    w.txtPrefijo->selectAll();
    QTest::keyClicks(w.txtPrefijo, "Obra_");
    w.cmbFactor->setCurrentIndex(4);
    w.ChkX->click();
    // Without "Puntos -" its text boxes are off and count as not ticked.
    w.chkPtos->click();
    EXPECT_FALSE(w.ChkZ->isEnabled());
    Opciones_Acad o = w.Opciones();
    EXPECT_FALSE(o.ChkZ);
    w.chkPtos->click();
    o = w.Opciones();
    EXPECT_TRUE(o.chkPtos && o.ChkX && o.ChkZ);
    EXPECT_EQ(o.txtAltura, "0.5");
    EXPECT_EQ(o.txtPrefijo, "Obra_");
    EXPECT_EQ(o.Factor_Z, 5);
    EXPECT_FALSE(o.chkTria);
    w.opt2D->click();
    EXPECT_EQ(w.Opciones().Factor_Z, 1);  // no exaggeration in 2D

    bool generado = false;
    w.Genera = [&](const Opciones_Acad& g) {
        generado = true;
        EXPECT_EQ(g.txtPrefijo, "Obra_");
    };
    w.cmdGenerar->click();
    EXPECT_TRUE(generado);
    EXPECT_EQ(w.result(), QDialog::Accepted);
    const Opciones_Acad k = f_Acad::Opciones_Guardadas();
    EXPECT_EQ(k.txtPrefijo, "Obra_");
    EXPECT_EQ(k.txtAltura, "0.5");
    EXPECT_TRUE(k.Modo2D && k.ChkX);
}

TEST_F(Ventana_Acad_Test, EscMientrasGeneraPreguntaSiPararYSoloSiParaConSi) {
    for (const int r : {vlm::platform::resp::No, vlm::platform::resp::Yes}) {
        f_Acad w;
        w.Datos1(Opciones_Acad{}, {.puntos = 3, .triangulos = 1});
        guion.cajas.respuestas = {r};
        bool parado = false;
        w.Genera = [&](const Opciones_Acad&) {
            QTest::keyClick(&w, Qt::Key_Escape);
            parado = w.Parar_Exportacion;
        };
        w.cmdGenerar->click();
        ASSERT_FALSE(guion.cajas.llamadas.empty());
        EXPECT_EQ(guion.cajas.llamadas.back().prompt, "¿Quieres abortar el proceso en curso?");
        EXPECT_EQ(parado, r == vlm::platform::resp::Yes);
    }
}

// Each kind the drawing lacks: its box off and clear whatever the options
// held, no request for it, and the choice kept for the next drawing; the
// kinds the drawing has keep their ticks.
TEST_F(Ventana_Acad_Test, UnaClaseQueElDibujoNoTieneQuedaApagadaYSuEleccionSeGuarda) {
    struct Caso {
        const char* que;
        QCheckBox* f_Acad::*caja;
        bool Opciones_Acad::*eleccion;
        std::int32_t Cuentas_Acad::*cuenta;
    };
    const Caso casos[] = {
        {"puntos", &f_Acad::chkPtos, &Opciones_Acad::chkPtos, &Cuentas_Acad::puntos},
        {"polilineas", &f_Acad::chkPoli, &Opciones_Acad::chkPoli, &Cuentas_Acad::polilineas},
        {"triangulos", &f_Acad::chkTria, &Opciones_Acad::chkTria, &Cuentas_Acad::triangulos},
        {"curvas", &f_Acad::chkCurv, &Opciones_Acad::chkCurv, &Cuentas_Acad::curvas},
        {"textos", &f_Acad::chkText, &Opciones_Acad::chkText, &Cuentas_Acad::textos},
        {"bloques", &f_Acad::chkBloq, &Opciones_Acad::chkBloq, &Cuentas_Acad::bloques},
    };
    for (const Caso& c : casos) {
        Cuentas_Acad n{.puntos = 4, .polilineas = 2, .triangulos = 6, .curvas = 3, .textos = 1, .bloques = 1};
        n.*c.cuenta = 0;
        Opciones_Acad o;  // every kind ticked
        f_Acad w;
        w.Datos1(o, n);
        QCheckBox* caja = w.*c.caja;
        EXPECT_FALSE(caja->isEnabled()) << c.que;
        EXPECT_FALSE(caja->isChecked()) << c.que;
        for (const Caso& otro : casos) {
            if (&otro == &c) continue;
            EXPECT_TRUE((w.*otro.caja)->isEnabled() && (w.*otro.caja)->isChecked()) << c.que << " " << otro.que;
        }
        EXPECT_EQ(w.chkSombrea->isEnabled(), n.polilineas > 0) << c.que;
        EXPECT_EQ(w.Option1[0]->isEnabled(), n.triangulos > 0) << c.que;
        Opciones_Acad pedidas;
        w.Genera = [&](const Opciones_Acad& g) { pedidas = g; };
        w.cmdGenerar->click();
        EXPECT_FALSE(pedidas.*c.eleccion) << c.que;
        EXPECT_TRUE(f_Acad::Opciones_Guardadas().*c.eleccion) << c.que;
    }
}
