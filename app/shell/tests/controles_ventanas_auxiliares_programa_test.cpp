// The controls of the windows the menu walk does not reach, opened as a
// user opens them: the menu's drop-down panels, the windows other windows
// open, and those a command opens only after a question, a pick or a key.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFrame>

#include "app/commands/menus/paneles_menu.h"
#include "app/shell/tests/censo_controles.h"
#include "libs/Vlm4_Ascii/Frm_ascii.h"
#include "libs/Vlm4_Barras/c_ptosaleat1.h"
#include "libs/Vlm4_Captura/f_captura.h"
#include "libs/Vlm4_Ico1/Ico1.h"
#include "libs/Vlm4_Printer/f_error.h"
#include "libs/Vlm4_Rad/fr_obs1.h"
#include "libs/Vlm4_Tabla/Tabla0.h"
#include "libs/Vlm4_cmd/f_minimos.h"
#include "vlm_test/modal.h"

#include <fstream>

namespace {

struct Controles_Auxiliares : Controles {
    // The modal window `abre` shows, dumped with the frames it names as
    // windows of their own, then left as Esc leaves it.
    void guarda_modal(const std::function<void()>& abre, const std::vector<const char*>& marcos = {}) {
        bool vista = false;
        vlm::test::responde<QDialog>(
            [&](QDialog& d) {
                vista = true;
                guarda(d);
                for (const char* m : marcos)
                    if (auto* f = d.findChild<QWidget*>(m)) guarda(*f);
                d.reject();
            },
            abre);
        EXPECT_TRUE(vista);
    }
};

// The menu's drop-down panel and its sub-menu panel, as the user drops a
// group and opens a sub-menu of it.
TEST_F(Controles_Auxiliares, LosPanelesDelMenuTienenSusControles) {
    pinta();
    auto& p = *w->Paneles;
    p.Menu011_MenuP(1, 500);
    ASSERT_TRUE(p.fr_menu->isVisible());
    Ico1* abre = entrada_visible(p.IcoM, "8110");
    ASSERT_NE(abre, nullptr);
    QTest::mouseClick(abre, Qt::LeftButton, {}, QPoint(3, 3));
    ASSERT_TRUE(p.fr_Sub->isVisible());
    guarda(*w);
    guarda(*p.fr_menu);
    guarda(*p.fr_Sub);
    EXPECT_TRUE(nombres.count("fr_menu") && nombres.count("fr_Sub"));
    sin_fallos();
}

// The windows a command opens after a question, a pick or a key, and those
// another window opens from its own menu or button.
TEST_F(Controles_Auxiliares, LasVentanasQueSeAbrenDesdeOtrasTienenSusControles) {
    pinta();
    // The colour scheme, with the sample panel its design names as a window.
    guarda_modal([] { orden("9890"); }, {"fr_fondo"});
    // The field book's help and its grid's column configuration.
    vlm::test::responde<vlm::rad::FR_OBS1>(
        [&](vlm::rad::FR_OBS1& f) {
            guarda(f);
            guarda_modal([&] { f.mn_ayuda->trigger(); });
            auto* columnas = f.Radiac->findChild<QAction*>("MN_editor_de_columnas");
            EXPECT_NE(columnas, nullptr);
            if (columnas) guarda_modal([&] { columnas->trigger(); });
            f.close();
        },
        [] { orden("2154"); });
    // The traverse adjustment's help.
    vlm::test::responde<vlm::cmd::f_Minimos>(
        [&](vlm::cmd::f_Minimos& f) {
            guarda(f);
            guarda_modal([&] { QTest::mouseClick(f.cmdAyuda, Qt::LeftButton); });
            f.close();
        },
        [] { orden("2155"); });
    // The resources window, from the help key.
    guarda_modal([this] { QTest::keyClick(w.get(), Qt::Key_F1); });
    // The distance between two points: its report in the message window.
    {
        const auto& P = Dibujo_Actual.Pt;
        ASSERT_GE(P.nPtos, 2);
        orden("3011");
        clic_en_vista(*w, P.X[1], P.Y[1]);
        guarda_modal([&] { clic_en_vista(*w, P.X[2], P.Y[2]); });
    }
    // The random points bar, once the question is answered.
    {
        vlm::platform::set_dialogos(cajas_);
        guion.cajas.respuestas = {vlm::platform::resp::OK};
        orden("2152");
        vlm::platform::set_dialogos(nullptr);
        auto* barra = vlm::test::ventana_visible<f_PtosAleat>();
        ASSERT_NE(barra, nullptr);
        guarda(*barra);
        barra->close();
        pinta();
    }
    // The capture list of the fit of the whole drawing, left by Esc.
    {
        orden("3059");
        auto* lista = vlm::test::ventana_visible<f_captura>();
        ASSERT_NE(lista, nullptr);
        guarda(*lista);
        QTest::keyClick(lista, Qt::Key_Escape);
        pinta();
        EXPECT_FALSE(lista->isVisible());
    }
    // The polyline's vertex editor and its focus window, on the first
    // polyline picked at the middle of its first segment; the point finder.
    {
        const auto& d = Dibujo_Actual;
        ASSERT_GE(d.Cn.NoPoli, 1);
        const udt_Conexion& c = d.Cn.Cn[1];
        ASSERT_GE(c.nVer, 2);
        const int a = c.Ver[1], b = c.Ver[2];
        for (const char* n : {"2241", "2242"}) {
            orden(n);
            guarda_modal([&] { clic_en_vista(*w, (d.Pt.X[a] + d.Pt.X[b]) / 2, (d.Pt.Y[a] + d.Pt.Y[b]) / 2); });
            for (int k = 0; k < 3 && !vlm::ordenes::interaccion().Orden_Actual.empty(); ++k) {
                QTest::keyClick(w->draw, Qt::Key_Escape);
                pinta();
            }
        }
    }
    // The title block's texts, once the sheet format is answered: A4, 1/500, prefix "P".
    vlm::set_servicio_dialogos(guionado_);
    guion.propiedades.push_back(
        vlm::Servicio_Guionado::Respuesta_Prop{vlm::Cierre::Aceptar, {{4, "P"}}, {{1, 5}, {2, 16}}, {}});
    guarda_modal([] { orden("9254"); });
    vlm::set_servicio_dialogos(nullptr);
    for (const char* n : {"F_color", "fr_fondo", "F_ayudaRadiar", "f_Editor", "F_ayuda_m", "f_Novedades", "F_mensajes",
                          "f_PtosAleat", "f_captura", "f_DIM"})
        EXPECT_TRUE(nombres.count(n)) << n;
    sin_fallos();
}

// The ASCII import window on a file of points and the host of the file
// dialog its "Grabar..." opens; the error report's window.
TEST_F(Controles_Auxiliares, LaLecturaAsciiYElInformeDeErrorTienenSusControles) {
    pinta();
    const auto fichero = carpeta.path() / "campo.txt";
    std::ofstream(fichero, std::ios::binary) << "P1 500001.25 4200002 101.5 ARBOL\r\n"
                                                "P2 500002.25 4200004 102.5 ARBOL\r\n";
    vlm::set_servicio_dialogos(guionado_);
    guion.ficheros.push_back(fichero.string());
    bool vista = false;
    vlm::test::responde<Frm_ascii>(
        [&](Frm_ascii& a) {
            vista = true;
            guarda(a);
            // The layouts' file, asked for with the program's own file dialog.
            vlm::set_servicio_dialogos(nullptr);
            vlm::test::responde<QFileDialog>(
                [&](QFileDialog& d) {
                    EXPECT_NE(d.parentWidget(), nullptr);
                    if (d.parentWidget()) guarda(*d.parentWidget());
                    d.reject();
                },
                [&] { QTest::mouseClick(a.cb_grabar_formatos, Qt::LeftButton); });
            vlm::set_servicio_dialogos(guionado_);
            a.bt_salir->click();
        },
        [] { orden("1312"); });
    vlm::set_servicio_dialogos(nullptr);
    EXPECT_TRUE(vista);
    // The report's window as the report shows it: on the screenless platform
    // of the tests the report itself answers at once, unseen.
    vlm::test::responde<f_Error>(
        [&](f_Error& e) {
            guarda(e);
            QTest::keyClick(&e, Qt::Key_Escape);
        },
        [this] {
            f_Error e(w.get());
            e.A_Error("Velmora", "Prueba - Error nº 9: Subscript out of range", "2026", "Disculpa las molestias.",
                      "Ventajas", "9890");
            e.Descarga();
        });
    for (const char* n : {"Frm_ascii", "F_Archivo", "f_Error"}) EXPECT_TRUE(nombres.count(n)) << n;
    sin_fallos();
}

}  // namespace
