// The splash and the error report window, offscreen.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <fstream>

#include "libs/Vlm4_Printer/f_error.h"
#include "libs/Vlm4_Printer/splash.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "libs/Vlm4_Sis/servicio_guionado.h"
#include "modal.h"
#include "platform/settings/settings.h"
#include "platform/window/ventana_qt.h"
#include "vlm_test/support.h"

namespace {

std::string texto(const QLabel* l) { return l->text().toStdString(); }

void tecla(QWidget* w, int k) {
    QKeyEvent p(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(w, &p);
}

struct Splash : ::testing::Test {
    vlm::test::FreshProfile perfil;
    vlm::test::TempDir prog;
    vlm::Servicio_Guionado guion;
    vlm::Servicio_Guionado::Instala instala{guion};
    void SetUp() override { vlm::set_carpeta_programa(prog.str()); }
    void TearDown() override {
        vlm::set_carpeta_programa("");
        frmSplash::version_sistema() = &frmSplash::NativeGetVersion;
    }
};

}  // namespace

TEST(SplashFecha, LineaDeCompilacion) {
    vlm::test::TempDir d;
    const std::string defecto = "Compilado el miércoles 1 de diciembre de 2021 21:02";
    EXPECT_EQ(Linea_Compilado(d.str()), defecto);
    std::ofstream(d.path() / "Date.dat") << "\r\nsegunda\r\n";
    EXPECT_EQ(Linea_Compilado(d.str()), defecto);
    std::ofstream(d.path() / "Date.dat", std::ios::binary) << "lunes, 1 ene 2024 a las 10:00:00\r\nx\r\n";
    EXPECT_EQ(Linea_Compilado(d.str()), "Compilado el lunes, 1 ene 2024 a las 10:00:00");
    std::ofstream(d.path() / "Date.dat", std::ios::binary) << "mi\xE9rcoles\r\n";  // the system code page
    EXPECT_EQ(Linea_Compilado(d.str()), "Compilado el miércoles");
}

TEST(SplashVersion, TablaDeVersionesDeWindows) {
    struct {
        const char* v;
        int codigo;
    } casos[] = {{"1.0.0", -6}, {"2.5.0", -1}, {"2.5.1", 0}, {"2.5.2", 7}, {"2.5.3", 1},
                 {"2.6.3", 5},  {"2.10.0", 6}, {"3.10.7", 6}, {"", 7},     {"x", 7}};
    for (const auto& c : casos) EXPECT_EQ(frmSplash::VersionToNameN(c.v), c.codigo) << c.v;
    frmSplash w;
    EXPECT_EQ(w.VersionToNameN(), 0);  // no Windows here: nothing to warn about
}

TEST_F(Splash, AlIniciarSinEsperar) {
    std::ofstream(prog.path() / "Date.dat") << "hoy\r\n";
    frmSplash::version_sistema() = [] { return std::string("2.6.1"); };
    c_Splash s;
    bool term = true;
    s.A_Splash(term, "1.2.600");
    frmSplash* w = s.Ventana();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(term);  // maximised on a wide screen: no question
    EXPECT_TRUE(guion.cajas.llamadas.empty());
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->isMaximized());
    EXPECT_EQ(w->windowTitle().toStdString(), "Velmora 2026");  // as the main window says
    EXPECT_EQ(texto(w->lblVersion), " 2026 - v1.2.600");
    EXPECT_EQ(texto(w->Label1), "Compilado el hoy");
    EXPECT_EQ(texto(w->labConec), "Conectando con Velmora, espera...");
    EXPECT_FALSE(w->Label2->isVisible());
    // The frame is centred in the window.
    EXPECT_NEAR(w->Frame1->x(), (w->width() - w->Frame1->width()) / 2, 1);
    // The bar fills in 20 ticks and goes at the 21st.
    EXPECT_TRUE(w->ProgressBar1->isVisible());
    ASSERT_TRUE(vlm::test::espera([&] { return !w->ProgressBar1->isVisible(); }));
    EXPECT_EQ(w->ProgressBar1->value(), 0);
    EXPECT_FALSE(w->Timer1.isActive());
    s.A_Spla_Unload();
    EXPECT_EQ(s.Ventana(), nullptr);
    s.A_Quita();  // nothing left to act on

    // Closed early by a key: the later calls leave nothing visible.
    s.A_Splash(term, "1.2.600");
    w = s.Ventana();
    tecla(w, Qt::Key_A);
    EXPECT_FALSE(w->isVisible());
    s.A_Quita();
    s.A_Spla_Unload();
    for (QWidget* x : QApplication::topLevelWidgets()) EXPECT_FALSE(x->isVisible() && qobject_cast<frmSplash*>(x));
}

TEST_F(Splash, ModalEsperaUnaTeclaYPreguntaEnUnWindowsNuevo) {
    frmSplash::version_sistema() = [] { return std::string("2.6.1"); };
    guion.cajas.respuestas = {vlm::platform::resp::No};
    c_Splash s;
    std::string titulo, estado;
    bool barra_quitada = false;
    vlm::test::responde_modal([&](QWidget* m) {
        auto* w = qobject_cast<frmSplash*>(m);
        ASSERT_NE(w, nullptr);
        estado = texto(w->labConec);
        w->A_Quita_Progr();
        barra_quitada = !w->ProgressBar1->isVisible();
        tecla(w, Qt::Key_Space);
    });
    s.A_Splash_Show("1.2.600");
    EXPECT_EQ(estado, "Pulsa una tecla para continuar");
    EXPECT_TRUE(barra_quitada);
    // Designed width, a Windows newer than XP: the question, once.
    ASSERT_EQ(guion.cajas.llamadas.size(), 1u);
    const auto& q = guion.cajas.llamadas[0];
    EXPECT_EQ(q.title, "Velmora 2026");
    EXPECT_EQ(q.style, vlm::platform::msg::YesNoCancel | vlm::platform::msg::Information);
    EXPECT_EQ(q.prompt,
              "!ATENCIÓN! No has iniciado sesión correctamente pulsando en el acceso directo a Velmora con la "
              "compatibilidad con Windows XP SP3.\r\nEl programa podría bloquearse.\r\n\r\n¿Quieres contiunar?");
    ASSERT_EQ(guion.avisos.size(), 1u);
    EXPECT_EQ(guion.avisos[0], "f_compativ");
    EXPECT_TRUE(s.Ventana()->A_Term);
    s.A_Spla_Unload();
}

TEST(VentanaErrorLib, TextosEleccionYPosicion) {
    vlm::test::FreshProfile perfil;
    std::string titulo, l1, l3, l5, enviar, cancelar;
    bool por_defecto_cancela = false;
    f_Error* primera = new f_Error;
    const int x0 = primera->frameGeometry().x(), y0 = primera->frameGeometry().y();
    vlm::test::responde_modal([&](QWidget* m) {
        auto* w = qobject_cast<f_Error*>(m);
        ASSERT_NE(w, nullptr);
        titulo = w->windowTitle().toStdString();
        l1 = texto(w->Label1);
        l3 = texto(w->Label3);
        l5 = texto(w->Label5);
        enviar = w->cmdCancel->text().toStdString();
        cancelar = w->cmdAceptar->text().toStdString();
        por_defecto_cancela = w->cmdAceptar->isDefault() && !w->cmdCancel->isDefault();
        w->move(w->x() + 90, w->y() + 60);
        tecla(w, Qt::Key_Return);  // Enter: the default button, "Cancelar"
    });
    primera->A_Error("Sel_elimina", "Error nº 9: Subscript out of range", " v1.2.600", "Disculpa", "Ventajas del informe",
                     "");
    EXPECT_EQ(titulo, "Informe de error de Velmora 2026  v1.2.600");
    EXPECT_EQ(l1, "Velmora 2026 ha generado un error de software.");
    EXPECT_EQ(l3, "Ventajas");
    EXPECT_EQ(texto(primera->Label2), "Disculpa");
    EXPECT_EQ(texto(primera->Label4), "Ventajas del informe");
    EXPECT_EQ(l5, "Sel_elimina - \r\nError nº 9: Subscript out of range");
    EXPECT_EQ(enviar, "Enviar Informe");
    EXPECT_EQ(cancelar, "Cancelar");
    EXPECT_TRUE(por_defecto_cancela);
    EXPECT_FALSE(primera->Resultado);
    // First use at 2000, 2000 twips.
    const vlm::platform::VentanaQt v(*primera);
    EXPECT_NEAR(x0 * v.twips_por_pixel_x(), 2000, 15);
    EXPECT_NEAR(y0 * v.twips_por_pixel_y(), 2000, 15);
    const int x1 = primera->frameGeometry().x(), y1 = primera->frameGeometry().y();
    primera->Descarga();
    delete primera;

    // "Enviar Informe" sends; the window opens where the last one closed.
    f_Error segunda;
    int x2 = -1, y2 = -1;
    vlm::test::responde_modal([&](QWidget* m) {
        auto* w = qobject_cast<f_Error*>(m);
        x2 = w->frameGeometry().x();
        y2 = w->frameGeometry().y();
        w->cmdCancel->click();
    });
    segunda.A_Error("L", "D", "", "", "", "O");
    EXPECT_TRUE(segunda.Resultado);
    EXPECT_EQ(x2, x1);
    EXPECT_EQ(y2, y1);

    // Esc answers "Cancelar" too.
    f_Error tercera;
    vlm::test::responde_modal([&](QWidget* m) { tecla(m, Qt::Key_Escape); });
    tercera.A_Error("L", "D", "", "", "", "O");
    EXPECT_FALSE(tercera.Resultado);

    // A place off every screen is brought back.
    vlm::platform::settings_save("Velmora", "Velmora error", "left2", "900000");
    f_Error lejos;
    EXPECT_TRUE(lejos.screen()->availableGeometry().intersects(lejos.frameGeometry()));

    // Offscreen nobody could answer: the report's window says "Cancelar".
    EXPECT_FALSE(vlm::printer::ventana_error_velmora().muestra({"L", "D", "", "", "", ""}));
}

// The caller's texts come at any length: a short and a very long report both
// leave every text clear of the others and of the buttons, and the long one
// can be scrolled to its end.
TEST(VentanaErrorLib, TextosQueNoSeTapanAUnaLongitudCualquiera) {
    vlm::test::FreshProfile perfil;
    std::string largo;
    for (int i = 0; i < 400; ++i) largo += "Error nº " + std::to_string(i) + " en la rutina Calcula_Perfil_Longitudinal. ";
    struct Caso {
        std::string disculpa, donde, ventajas;
    } casos[] = {{"Disculpa", "Error nº 9", "Ventajas"},
                 {largo, largo, largo}};
    for (const auto& c : casos) {
        f_Error w;
        bool visto = false;
        vlm::test::responde_modal([&](QWidget* m) {
            auto* e = qobject_cast<f_Error*>(m);
            ASSERT_NE(e, nullptr);
            QApplication::processEvents();
            const QWidget* hoja = e->Textos->widget();
            const QLabel* textos[] = {e->Label2, e->Label5, e->Label3, e->Label4};
            for (int i = 0; i < 4; ++i) {
                const QLabel* l = textos[i];
                // Tall enough for its whole wrapped text at its width.
                EXPECT_GE(l->height(), l->heightForWidth(l->width())) << l->objectName().toStdString();
                EXPECT_LE(l->geometry().bottom(), hoja->height());
                for (int j = i + 1; j < 4; ++j)
                    EXPECT_FALSE(l->geometry().intersects(textos[j]->geometry()))
                        << l->objectName().toStdString() << " / " << textos[j]->objectName().toStdString();
            }
            // The scrolled texts, the heading and the buttons share no pixel.
            const QRect area = e->Textos->geometry();
            for (const QWidget* o : {static_cast<const QWidget*>(e->Label1), static_cast<const QWidget*>(e->Image1),
                                     static_cast<const QWidget*>(e->cmdCancel),
                                     static_cast<const QWidget*>(e->cmdAceptar)})
                EXPECT_FALSE(area.intersects(o->geometry())) << o->objectName().toStdString();
            EXPECT_TRUE(e->rect().contains(e->cmdAceptar->geometry()));
            EXPECT_TRUE(e->rect().contains(area));
            // The end of the report is reachable: scrolled to the bottom, Label4's
            // last line is inside the visible part.
            auto* barra = e->Textos->verticalScrollBar();
            barra->setValue(barra->maximum());
            QApplication::processEvents();
            const QRect visible(QPoint(0, barra->value()), e->Textos->viewport()->size());
            EXPECT_GE(visible.bottom() + 1, e->Label4->geometry().bottom());
            if (c.donde.size() > 1000) { EXPECT_GT(barra->maximum(), 0); }
            visto = true;
            tecla(e, Qt::Key_Escape);
        });
        w.A_Error("Perfil", c.donde, "", c.disculpa, c.ventajas, "8011");
        EXPECT_TRUE(visto);
        EXPECT_EQ(texto(w.Label5), "Perfil - 8011\r\n" + c.donde);
    }
}
