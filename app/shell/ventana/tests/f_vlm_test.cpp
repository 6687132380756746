#include "app/exchange/cad/versiones_cad.h"
#include "app/shell/ventana/f_vlm.h"
#include "app/commands/motor/despachador.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "libs/Vlm4_Ico1/IcoN.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/shell/cercania/enfoque.h"
#include "app/render/colores_cota.h"
#include "libs/Vlm4_Sis/servicio_guionado.h"
#include "app/services/anula.h"
#include "app/services/proceso.h"
#include "app/shell/vista/reja.h"
#include "app/shell/edicion/ordenes_arrastre.h"
#include "app/shell/cercania/ayudas_dibujo.h"
#include "app/render/escalas_vista.h"
#include "app/render/geometria_vista.h"
#include "app/render/paleta.h"
#include "app/render/servicios_render.h"
#include "app/shell/ventana/version_cad.h"
#include "app/shell/vista/vista_3d_ventana.h"
#include "libs/Vlm4_Captura/c_captura1.h"
#include "app/commands/barras/barras_iconos_qt.h"
#include "app/commands/motor/caja_ordenes_qt.h"
#include "app/commands/menus/paneles_menu.h"
#include "app/commands/motor/despacho.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/ordenes.h"
#include "app/core/model/registros.h"
#include "app/core/util/error_informe.h"
#include "app/core/servicios/vista.h"
#include "app/project/ordenes_fichero.h"
#include "app/project/proyecto.h"
#include "common/errores.h"
#include "common/registro.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "libs/Vlm4_menuO1/Menu01.h"
#include "platform/dialogs/dialogos_guion.h"
#include "platform/errorwin/ventana_error.h"
#include "app/shell/ventana/panel_entidades_qt.h"
#include "app/shell/ventana/tests/ventana_guionada.h"
#include "vlm_test/support.h"

namespace {
// Every answer the window asks for is scripted: nothing here waits for a user.
// The tests check whether the save question was asked.
struct Ventana : Ventana_Guionada {
    Ventana() : Ventana_Guionada("F_vlm test") {}
    static std::string Cerrado_Bien() { return R_Lee_un_dato_en_Win("Velmora", "Errores", "Cerrado Bien", "?"); }
    bool preguntado() const {
        for (const auto& l : d.llamadas)
            if (l.prompt == "¿Quieres guardar los cambios?") return true;
        return false;
    }
};
}  // namespace

TEST_F(Ventana, ConAjustesVaciosSeMuestraYMarcaLaEjecucion) {
    F_vlm w;
    ASSERT_TRUE(w.Form_Load(""));
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.Carga_Terminada);
    EXPECT_EQ(Cerrado_Bien(), "-1");
    EXPECT_TRUE(w.fraLateral->isVisible());   // the side panel shown on a first start
    EXPECT_TRUE(w.CooBarV1->isVisible());     // the vertical bar 780 twips wide
    EXPECT_EQ(w.Pref.Paso_Reja, 10);
    EXPECT_EQ(w.Nombres_Fuentes.nombres[1], "Arial");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Fuentes", "fichero", "?"),
              std::string(VLM_RECURSOS) + "/fuentes_.txt");
    EXPECT_TRUE(w.timerAutoG.isActive());
    EXPECT_EQ(w.timerAutoG.interval(), 60000);
    EXPECT_EQ(w.Lateral->cmbEscala->currentText().toStdString(), "0.2");
    EXPECT_EQ(w.txtHuso1->currentText().toStdString(), "Huso 30 N");
    EXPECT_EQ(w.Combo1->count(), 9);
    // The drawing area sits inside its frame, left of the side panel.
    EXPECT_LE(w.fradraw->geometry().right(), w.fraLateral->geometry().left());
    // An empty project closes without a question and records a clean close.
    EXPECT_TRUE(w.close());
    EXPECT_FALSE(preguntado());
    EXPECT_EQ(Cerrado_Bien(), "0");
}

// What the user changes in a session, each through the program's own path,
// is there at the next start: the window is closed and a new one loads.
TEST_F(Ventana, LasPreferenciasSobrevivenAlCierre) {
    vlm::Servicio_Guionado sg;  // the property lists; its boxes answer No first
    sg.cajas.respuestas.push_back(vlm::platform::resp::No);
    vlm::Servicio_Guionado::Instala con_listas(sg);
    std::string cad_elegida;
    {
        F_vlm w;
        ASSERT_TRUE(w.Form_Load(""));
        vlm::ordenes::Instala_Motor_Ordenes();  // as the program's start-up installs it
        vlm::Instala_Ordenes_Arrastre();
        const int ancho = w.fradraw->width();
        w.Lateral_Muestra_Oculta();  // hide the side panel: the drawing frame takes its width
        EXPECT_FALSE(w.fraLateral->isVisible());
        EXPECT_NEAR(w.fradraw->width() - ancho, w.fraLateral->width(), 1);
        // Text height 3.5 m, decimals 4, grid 7.5 m, another CAD release,
        // no cross-hair.
        sg.propiedades.push_back({vlm::Cierre::Aceptar, {{1, "3,5"}}, {}, {}});
        vlm::ordenes::Orden_Ejecuta("2385");
        sg.propiedades.push_back({vlm::Cierre::Aceptar, {}, {{21, 5}, {22, 5}, {23, 5}}, {}});
        vlm::ordenes::Orden_Ejecuta("2144");
        vlm::cercania::Reja_Intervalo_Toma(7.5);
        ASSERT_GT(w.cmbCAD->count(), 1);
        const int otra = w.cmbCAD->currentIndex() == 0 ? 1 : 0;
        w.cmbCAD->setCurrentIndex(otra);
        emit w.cmbCAD->activated(otra);  // as the user's pick in the list
        cad_elegida = w.cmbCAD->currentText().toStdString();
        Cursor(false);
        ASSERT_TRUE(w.close());
    }
    // A new run: the values in memory are the start-up ones again.
    vlm::Estado_Reinicia();
    vlm::Proyecto_Reinicia();
    ::Cursor_Activado = true;
    Intervalo_Reja = 0;
    F_vlm w;
    ASSERT_TRUE(w.Form_Load(""));
    EXPECT_FALSE(w.Lateral_Visible);
    EXPECT_FALSE(w.fraLateral->isVisible());
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Preferencias", "Altura textos D", "?"), "3500");
    for (const char* k : {"Decimales X", "Decimales Y", "Decimales Z"})
        EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Datos", k, "?"), "4") << k;
    EXPECT_EQ(Intervalo_Reja, 7.5);
    EXPECT_EQ(w.cmbCAD->currentText().toStdString(), cad_elegida);
    EXPECT_FALSE(::Cursor_Activado);  // applied at the load
    EXPECT_TRUE(w.close());
}

// A failing start-up step is reported with the failure's own number and
// text, and the load goes on.
TEST_F(Ventana, UnPasoDeLaCargaQueFallaDiceSuError) {
    struct Ventana_Error_Vista : vlm::platform::VentanaError {
        std::vector<std::string> vistos;
        bool muestra(const vlm::platform::DatosVentanaError& e) override {
            vistos.push_back(e.donde);
            return false;
        }
    } vista;
    auto* previa = vlm::platform::set_ventana_error(&vista);
    vlm::Instala_Proceso();  // as the program's start-up: the cancel among the busy-state services
    // The installed cancel, made to fail the way a subscript fault does.
    vlm::servicio_ordenes().Orden_Anula = [](bool) { throw std::out_of_range("vector"); };
    F_vlm w;
    EXPECT_TRUE(w.Form_Load(""));
    vlm::platform::set_ventana_error(previa);
    vlm::servicio_ordenes().Orden_Anula = nullptr;
    const std::string esperado = "Iniciando Velmora en 1 - Error nº 9: Subscript out of range";
    EXPECT_NE(std::find(vista.vistos.begin(), vista.vistos.end(), esperado), vista.vistos.end());
    for (const auto& v : vista.vistos) EXPECT_EQ(v.find("Error nº 5"), std::string::npos) << v;
    EXPECT_TRUE(w.close());
}

// A work file opened and looked at from every side is closed without the
// save question, and the close is logged as the last command.
TEST_F(Ventana, AbrirMirarYCerrarNoPreguntaYRegistraElFin) {
    F_vlm w;
    const std::string ejemplo = std::string(VLM_RECURSOS) + "/Ejemplos/Parcela.vel";
    ASSERT_TRUE(w.Form_Load("\"" + ejemplo + "\""));
    EXPECT_FALSE(vlm::Proyecto_Con_Cambios());
    w.resize(w.width() + 240, w.height() + 130);
    QApplication::processEvents();
    if (auto& z = vlm::servicio_vista().Zoom_Extensiones) z();
    Dibujo_Actual.Zm.Ox += 25;  // a pan
    EXPECT_FALSE(vlm::Proyecto_Con_Cambios());
    EXPECT_TRUE(w.close());
    EXPECT_FALSE(preguntado());
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Errores", "Cierra", "?"), "Fin");
    const std::string n = R_Lee_un_dato_en_Win("Velmora", "Errores", "Ordenes", "?");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Errores", "Ord-" + n, "?"), "2000");
}

TEST_F(Ventana, CerrarConTrabajoPreguntaYCancelarMantieneLaVentana) {
    F_vlm w;
    ASSERT_TRUE(w.Form_Load(""));
    vlm::Proyecto_Sin_Guardar();  // unsaved work, whatever the current drawing holds
    d.respuestas.clear();
    d.respuestas.push_back(vlm::platform::resp::Cancel);
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(preguntado());
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.Cierre_Confirmado);
    EXPECT_EQ(Cerrado_Bien(), "-1");
    d.respuestas.push_back(vlm::platform::resp::No);
    EXPECT_TRUE(w.close());
    EXPECT_TRUE(w.Cierre_Confirmado);
    EXPECT_EQ(Cerrado_Bien(), "0");
}

TEST_F(Ventana, SinFicheroDeMenusNoSeMuestra) {
    vlm::test::TempDir carpeta;
    vlm::set_carpeta_programa(carpeta.str());
    F_vlm w;
    EXPECT_FALSE(w.Form_Load(""));
    EXPECT_FALSE(w.isVisible());
    bool aviso = false;
    for (const auto& l : d.llamadas)
        if (l.prompt.rfind("Reinstala Velmora original, faltan ficheros.", 0) == 0) aviso = true;
    EXPECT_TRUE(aviso);
}

TEST_F(Ventana, ElFicheroDeLaLineaDeOrdenesSeAbre) {
    F_vlm w;
    const std::string ejemplo = std::string(VLM_RECURSOS) + "/Ejemplos/Parcela.vel";
    ASSERT_TRUE(w.Form_Load("\"" + ejemplo + "\""));
    EXPECT_TRUE(w.isVisible());
    EXPECT_NE(w.windowTitle().toStdString().find("Parcela.vel"), std::string::npos) << w.windowTitle().toStdString();
    EXPECT_GT(Dibujos.N, 0);
    // Opened as it is on disk: nothing to save, no question.
    EXPECT_TRUE(w.close());
    EXPECT_FALSE(preguntado());
}

TEST_F(Ventana, AutoscrollUnRedibujoPorTickYSeParaAlDesmarcar) {
    F_vlm w;
    ASSERT_TRUE(w.Form_Load(""));
    int redibujos = 0;
    vlm::servicio_vista().Dibuja_Entidades = [&] { ++redibujos; };
    Dibujo_Actual.Zm.EE = 2;
    Dibujo_Actual.Zm.Ox = 0;
    Dibujo_Actual.Zm.oY = 0;
    w.chkMover->setChecked(true);
    EXPECT_TRUE(w.TimerXY.isActive());
    const QPoint p = QCursor::pos();
    w.Ref_Scroll_X = p.x() - 10;  // the cursor 10 px right of where it left the box
    w.Ref_Scroll_Y = p.y();
    // A tick that comes very late moves at most four ticks' worth, once.
    w.TimerXY_Timer(std::int64_t{1} << 40);
    EXPECT_DOUBLE_EQ(Dibujo_Actual.Zm.Ox, 40);
    EXPECT_DOUBLE_EQ(Dibujo_Actual.Zm.oY, 0);
    EXPECT_EQ(redibujos, 1);
    // Resting on the reference point: no move, no redraw.
    w.Ref_Scroll_X = p.x();
    w.TimerXY_Timer((std::int64_t{1} << 40) + 16);
    EXPECT_EQ(redibujos, 1);
    w.chkMover->setChecked(false);
    EXPECT_FALSE(w.TimerXY.isActive());
    vlm::servicio_vista().Dibuja_Entidades = nullptr;
    EXPECT_TRUE(w.close());
}

TEST_F(Ventana, ElIdiomaGuardadoSeCargaAlEmpezarYCambiaLasPestañas) {
    R_Grabar_un_dato_en_Win("Velmora", "Preferencias", "Idioma", std::string_view("FR"));
    F_vlm w;
    ASSERT_TRUE(w.Form_Load(""));
    EXPECT_EQ(w.Menu011->pestaña(1).caption, "  Fichier  ");
    EXPECT_EQ(w.Menu.Frm[1].Nombre, "Fichier");
    EXPECT_NE(w.Icono_Idioma.find("1855"), std::string::npos) << w.Icono_Idioma;  // the French flag
    w.Carga_Treducc("ES");
    EXPECT_EQ(w.Menu011->pestaña(1).caption, "  Archivo  ");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Preferencias", "Idioma", "?"), "ES");
    EXPECT_TRUE(w.close());
}

TEST_F(Ventana, LaCargaMuestraLasBarrasDeIconosYLosColores) {
    vlm::ordenes::Instala_Motor_Ordenes();  // the bars' commands are branches of the dispatcher
    struct Fin {
        ~Fin() { vlm::ordenes::Motor_Reinicia(); }
    } fin;
    F_vlm w;
    ASSERT_TRUE(w.Form_Load(""));
    ASSERT_TRUE(w.Barras);
    // A first start: no bar files of the user; the shipped lists fill both
    // bars, and the horizontal bar shows the saved group (5 by default).
    auto visibles = [](vlm::barras::Botones& b) {
        int n = 0;
        for (int i = 1; i <= b.Ultimo(); ++i) n += b.Visible(i) ? 1 : 0;
        return n;
    };
    EXPECT_GT(visibles(*w.Barras->IcoV), 0);
    EXPECT_EQ(w.Barras->Fija_H1, 0);
    EXPECT_EQ(w.Barras->Grupos.Grupo_Iconos, 5);
    EXPECT_GT(visibles(*w.Barras->IcoH), 0);
    EXPECT_EQ(w.CooBarH1->palette().color(QPalette::Window), QColor(0xBF, 0xBF, 0xBF));
    // Command 1873 switches to the user bar; the choice is kept.
    vlm::ordenes::Orden_Ejecuta("1873");
    EXPECT_EQ(w.Barras->Fija_H1, 1);
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Iconos", "Fija H1", "?"), "1");
    // Command 1874 hides the horizontal bar and the drawing frame moves up.
    const int arriba = w.fradraw->y();
    vlm::ordenes::Orden_Ejecuta("1874");
    EXPECT_FALSE(w.CooBarH1->isVisible());
    EXPECT_LT(w.fradraw->y(), arriba);
    for (const auto& l : d.llamadas) EXPECT_EQ(l.prompt.find("Error"), std::string::npos) << l.prompt;
    EXPECT_TRUE(w.close());
}

TEST_F(Ventana, EspacioEnElDibujoYTeclasEnUnaCaja) {
    std::vector<std::string> ejecutadas;
    auto previo = vlm::ordenes::Pon_Despachador([&](const std::string& n) { ejecutadas.push_back(n); });
    struct Fin {
        vlm::ordenes::Despachador p;
        ~Fin() { vlm::ordenes::Pon_Despachador(p); }
    } fin{previo};
    F_vlm w;
    ASSERT_TRUE(w.Form_Load(""));
    w.activateWindow();
    w.draw->setFocusPolicy(Qt::StrongFocus);
    w.draw->setFocus();
    QApplication::processEvents();
    if (QApplication::focusWidget() != w.draw) GTEST_SKIP() << "no keyboard focus on this platform";
    QLineEdit* sts = w.picSts->txtSts;
    // The command box hidden (no command running): space changes nothing.
    sts->setText(" ");
    QTest::keyClick(w.draw, Qt::Key_Space);
    EXPECT_EQ(sts->text().toStdString(), " ");
    w.picSts->show();  // as while a command runs
    sts->clear();
    QTest::keyClick(w.draw, Qt::Key_Space);
    EXPECT_EQ(sts->text().toStdString(), "@");
    EXPECT_EQ(QApplication::focusWidget(), sts);
    // F4 runs its command from the drawing area, not from a text box.
    w.draw->setFocus();
    ejecutadas.clear();
    QTest::keyClick(w.draw, Qt::Key_F4);
    EXPECT_EQ(ejecutadas, std::vector<std::string>{"1813"});
    auto* caja = new QLineEdit(w.fondo);
    caja->show();
    caja->setFocus();
    QApplication::processEvents();
    ejecutadas.clear();
    QTest::keyClick(caja, Qt::Key_F4);
    EXPECT_TRUE(ejecutadas.empty());
    EXPECT_TRUE(w.close());
}

TEST_F(Ventana, ElLogoLosIconosFijosYLaVersionCad) {
    std::vector<std::string> ejecutadas;
    auto previo = vlm::ordenes::Pon_Despachador([&](const std::string& n) { ejecutadas.push_back(n); });
    struct Fin {
        vlm::ordenes::Despachador p;
        ~Fin() { vlm::ordenes::Pon_Despachador(p); }
    } fin{previo};
    F_vlm w;
    ASSERT_TRUE(w.Form_Load(""));
    ASSERT_TRUE(w.Paneles && w.Barras);
    // The logo: tab 1 clicked; the bar follows group 5, so group 1's icons
    // go on the bar, the choice is stored and the same click opens group
    // 1's drop-down; a second click leaves it open.
    ASSERT_NE(w.Barras->Grupos.Grupo_Iconos, 1);
    QTest::mouseClick(w.Image3, Qt::LeftButton);
    EXPECT_EQ(w.Barras->Grupos.Grupo_Iconos, 1);
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Preferencias", "Fija iconos", "?"), "1");
    EXPECT_TRUE(w.Paneles->fr_menu->isVisible());
    EXPECT_EQ(w.Paneles->Menu_Actual, "1");
    QTest::mouseClick(w.Image3, Qt::LeftButton);
    EXPECT_TRUE(w.Paneles->fr_menu->isVisible());
    EXPECT_EQ(w.Paneles->Menu_Actual, "1");
    w.Paneles->QuitaMenu();
    // Fixed icons 52 and 60 run their own numbers.
    w.Ico2_Tocado(52, "9999");
    w.Ico2_Tocado(60, "9999");
    EXPECT_EQ(ejecutadas, (std::vector<std::string>{"7120", "1850"}));
    // The right button on a fixed icon shows the help panel, and runs nothing.
    w.Ico2_dentro(60);  // the pointer came onto the icon first
    w.Fratool->hide();
    QTest::mousePress(w.Barras->Ico2[60], Qt::RightButton, {}, QPoint(3, 3));
    QTest::mouseRelease(w.Barras->Ico2[60], Qt::RightButton, {}, QPoint(3, 3));
    EXPECT_TRUE(w.Fratool->isVisible());
    EXPECT_EQ(ejecutadas.size(), 2u);
    // The wheel over the bars steps the bar's group instead of zooming.
    w.Rueda_En_Barras = true;
    w.Rueda_Grupos(-120);
    EXPECT_EQ(w.Barras->Grupos.Grupo_Iconos, 2);
    // The CAD release is chosen from its list, never typed into; with no
    // link the window says so.
    const QString antes = w.cmbCAD->currentText();
    w.cmbCAD->setFocus();
    QTest::keyClick(w.cmbCAD, Qt::Key_Down);
    EXPECT_EQ(w.cmbCAD->currentText(), antes);
    w.cmbCAD->setCurrentIndex(0);
    w.cmbCAD_Click();
    // The first of the list: this system's DXF bridge.
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Autocad", "Conectar con la version", "?"),
              vlm::cad_enlace::Cad_Version_Dxf);
    EXPECT_FALSE(w.cmbCAD->toolTip().isEmpty());
    EXPECT_EQ(vlm::cercania::Version_Cad.cmbCAD, vlm::cad_enlace::Cad_Version_Dxf);  // the CAD button follows it
    w.Frame7->show();
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    EXPECT_FALSE(w.Frame7->isVisible());
    EXPECT_TRUE(w.close());
}

// The example project with a drop-down open: the drop-down is painted over
// the window's picture. VLM_CAPTURA names a PNG file for the picture.
TEST_F(Ventana, ElEjemploConUnDesplegableAbierto) {
    F_vlm w;
    const std::string ejemplo = std::string(VLM_RECURSOS) + "/Ejemplos/Parcela.vel";
    ASSERT_TRUE(w.Form_Load("\"" + ejemplo + "\""));
    w.resize(1280, 800);
    QApplication::processEvents();
    ASSERT_TRUE(w.Paneles);
    w.Paneles->Menu011_Clic(1, 30);  // as the logo: group 1's icons on the bar
    w.Paneles->Menu011_Clic(1, 30);  // and then its drop-down
    QApplication::processEvents();
    ASSERT_TRUE(w.Paneles->fr_menu->isVisible());
    const QImage foto = w.grab().toImage();
    const QImage menu = w.Paneles->fr_menu->grab().toImage();
    const QPoint en = w.Paneles->fr_menu->mapTo(&w, QPoint(menu.width() / 2, 4));
    EXPECT_EQ(foto.pixel(en), menu.pixel(menu.width() / 2, 4));
    if (const char* f = std::getenv("VLM_CAPTURA")) {
        EXPECT_TRUE(foto.save(QString::fromLocal8Bit(f)));
    }
    EXPECT_TRUE(w.close());
}

// A capture button of the window's capture list starts the pick its row asks
// for, and the pick answers into that list's row; closing unhooks the list.
TEST_F(Ventana, LaListaDeCapturaPideYRecibeLaSeleccion) {
    F_vlm w;
    ASSERT_TRUE(w.Form_Load(""));
    ASSERT_TRUE(w.Capt);
    c_captura1& c = *w.Capt;
    c.Clear();
    c.Add(p9_PolCapt, "Encajar Pol nº");
    c.Add(p9_PtoCapt, "Punto origen ");
    auto& orden = vlm::ordenes::interaccion().Orden_Actual;
    struct Caso {
        std::int32_t boton;
        const char* orden;
    };
    for (const Caso& k : {Caso{0, "Pol cercana Prop"}, Caso{1, "Pto cercano Prop"}}) {
        SCOPED_TRACE(k.orden);
        orden.clear();
        c.Pulsa_Captura(k.boton);
        EXPECT_EQ(orden, k.orden);
    }
    // The point pick on an empty place: the clicked coordinates fill the row
    // whose button asked, sized by the list's rows.
    vlm::cercania::Pto_Cercano_Prop_Toma(5000, 6000);
    EXPECT_EQ(vlm::cercania::Capturas.Filas, 2);
    EXPECT_EQ(vlm::cercania::Capturas.Fila, 1);
    ASSERT_GE(vlm::cercania::Capturas.Cap.UBound(), 1);
    EXPECT_DOUBLE_EQ(vlm::cercania::Capturas.Cap[1].Ver[1].X, 5000);
    EXPECT_DOUBLE_EQ(vlm::cercania::Capturas.Cap[1].Ver[1].Y, 6000);
    EXPECT_TRUE(w.close());
    EXPECT_FALSE(w.Capt);
    EXPECT_FALSE(vlm::cercania::Enfoque.Captura_Count);
    EXPECT_FALSE(vlm::cercania::Enfoque.Captura_PuntoCercano);
}

// The scale bar and colour scale commands latch and release their buttons on
// both bars; the load restores the bar's stored state; off a plan the colour
// scale's button stays latched through the redraw.
TEST_F(Ventana, LasEscalasEnganchanSusBotones) {
    vlm::ordenes::Instala_Motor_Ordenes();
    struct Fin {
        ~Fin() { vlm::ordenes::Motor_Reinicia(); }
    } fin;
    F_vlm w;
    ASSERT_TRUE(w.Form_Load(""));
    vlm::render::Instala_Primitivas();  // the full redraw, as at start-up
    ASSERT_TRUE(w.Barras && w.Barras->IcoH && w.Barras->IcoV);
    auto& H = *w.Barras->IcoH;
    auto& V = *w.Barras->IcoV;
    ASSERT_GE(H.Ultimo(), 1);
    ASSERT_GE(V.Ultimo(), 1);
    H.Prop(1, 0, "6005", "", false, "");
    V.Prop(1, 0, "6006", "", false, "");
    auto fijado = [](vlm::barras::Botones_IcoN& b) { return b.boton(1)->fijado(); };
    const auto& e = vlm::render::Escalas_Vista;

    for (const char* guardado : {"False", "True"}) {
        SCOPED_TRACE(guardado);
        R_Grabar_un_dato_en_Win("Velmora", "Inicio", "Escal_grafica", std::string(guardado));
        vlm::render::Escalas_Carga();
        const bool on = std::string(guardado) == "True";
        EXPECT_EQ(e.Escala_Grafica_Visible, on);
        EXPECT_EQ(fijado(H), on ? 1 : 0);
        EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Inicio", "Escal_grafica", "?"), guardado);
    }
    ASSERT_TRUE(e.Escala_Color_Visible);  // the load switches the colour scale on
    struct Caso {
        const char* orden;
        const bool& visible;
        vlm::barras::Botones_IcoN& barra;
    };
    for (const Caso& k : {Caso{"6005", e.Escala_Grafica_Visible, H}, Caso{"6006", e.Escala_Color_Visible, V}}) {
        SCOPED_TRACE(k.orden);
        for (int vez = 0; vez < 2; ++vez) {  // off, then on again
            const bool antes = k.visible;
            vlm::ordenes::Orden_Ejecuta(k.orden);
            EXPECT_EQ(k.visible, !antes);
            EXPECT_EQ(fijado(k.barra), antes ? 0 : 1);
        }
    }

    // A coloured terrain model on a drawing that is not a plan.
    ASSERT_GE(Dibujos.a, 1);
    ASSERT_LE(Dibujos.a, Dibujos.D.UBound());
    Dibujos.D[static_cast<std::size_t>(Dibujos.a)].CLASE = "PERFIL";
    Dibujo_Actual.Tri.DibujarCurvado = 1;
    Dibujo_Actual.Tri.Contorno = 2;
    Dibujo_Actual.Tr.NoTri = 0;
    vlm::Botones_Engancha(V, "6006", false);
    ASSERT_TRUE(vlm::servicio_vista().Dibuja_Entidades);
    vlm::servicio_vista().Dibuja_Entidades();
    EXPECT_EQ(fijado(V), 1);
    for (const auto& l : d.llamadas) EXPECT_EQ(l.prompt.find("Error"), std::string::npos) << l.prompt;
    EXPECT_TRUE(w.close());
}

// Entering the 3D view opens the menu's own 3D group (the menu has fewer
// than 15) and fits what the view draws: the drawing's texts keep their plan
// coordinates and do not shrink the projected survey to a dot. A stored
// group the menu does not have starts on the default group without a report.
TEST_F(Ventana, LaVision3DAbreElGrupo3DDelMenuYEncuadraLoQueDibuja) {
    R_Grabar_un_dato_en_Win("Velmora", "Preferencias", "Fija iconos", 15);
    vlm::ordenes::Instala_Motor_Ordenes();
    std::vector<std::string> errores;
    vlm::set_informe_errores([&](const std::string& m, const std::string&) { errores.push_back(m); });
    struct Fin {
        ~Fin() {
            vlm::ordenes::Motor_Reinicia();
            vlm::Instala_Error_Informe();
        }
    } fin;
    F_vlm w;
    const std::string ejemplo = std::string(VLM_RECURSOS) + "/Ejemplos/Plataforma 01.vel";
    ASSERT_TRUE(w.Form_Load("\"" + ejemplo + "\""));
    vlm::render::Instala_Primitivas();
    ASSERT_TRUE(w.Barras && w.Menu011);
    EXPECT_TRUE(errores.empty()) << errores.front();
    EXPECT_EQ(w.Barras->Grupos.Grupo_Iconos, 5);
    ASSERT_GT(Dibujo_Actual.TeX.NoTex, 0);  // the example carries texts
    const std::int16_t grupo_3d = w.Barras->Grupo_3D();
    ASSERT_GT(grupo_3d, 0);
    ASSERT_LT(grupo_3d, 15);

    vlm::ordenes::Orden_Ejecuta("8801");
    ASSERT_TRUE(Vista_3D.Activa);
    EXPECT_TRUE(errores.empty()) << errores.front();
    EXPECT_EQ(w.Barras->Grupos.Grupo_Iconos, grupo_3d);
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Preferencias", "Fija iconos", "?"), std::to_string(grupo_3d));

    // The projected points span the drawing area, not a few pixels of it.
    const auto& P = Dibujo_Actual.Pt;
    const auto& z = Dibujo_Actual.Zm;
    ASSERT_GT(z.EE, 0);
    double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
    for (std::int32_t i = 1; i <= P.nPtos; ++i) {
        double x, y;
        vlm::En3D_Proyecta_Vista(P.X[i], P.Y[i], P.z[i], x, y);
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    const double ancho = (x1 - x0) / z.EE, alto = (y1 - y0) / z.EE;
    EXPECT_GT(std::max(ancho / z.DrawX, alto / z.DrawY), 0.5) << ancho << " x " << alto << " px";
    vlm::ordenes::Orden_Ejecuta("8801");
    EXPECT_FALSE(Vista_3D.Activa);
    EXPECT_TRUE(w.close());
}

// The load builds the height palette, so colours by height (the red ramp of
// the bands among them) have their classes before any palette command.
TEST_F(Ventana, LaCargaConstruyeLaPaletaDeAlturas) {
    vlm::render::Paleta_Actual = {};
    F_vlm w;
    ASSERT_TRUE(w.Form_Load(""));
    const auto cargada = vlm::render::Paleta_Actual;
    EXPECT_GT(cargada.N, 1);
    vlm::render::Paleta_Colores_Crea();
    EXPECT_EQ(vlm::render::Paleta_Actual.N, cargada.N);
    EXPECT_EQ(vlm::render::Paleta_Actual.Colores, cargada.Colores);
    EXPECT_NE(vlm::render::Color_Cota_en_Rango(100, 100, 0), vlm::render::Color_Cota_en_Rango(0, 100, 0));
    EXPECT_TRUE(w.close());
}
