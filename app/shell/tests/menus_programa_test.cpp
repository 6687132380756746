// What the menus, the icon bars and the keys offer in the installed program:
// an entry is enabled exactly when its command runs a routine, and the key of
// a command the program does not hold does nothing and logs nothing.
#include "libs/Vlm4_Ico1/IcoN.h"
#include "app/commands/menus/ayuda.h"
#include "app/commands/menus/paneles_menu.h"
#include "app/commands/menus/tabla_ordenes.h"
#include "app/commands/menus/teclas_rapidas.h"
#include "app/commands/motor/despachador.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/shell/tests/programa_comun.h"
#include "app/shell/ventana/f_foto1.h"
#include "common/errores.h"
#include "app/commands/motor/teclas_orden.h"
#include "libs/Cmdfindr/C_Comandos_Rf.h"
#include "libs/Vlm4_Sis/servicio_dialogos.h"
#include "libs/Vlm4_formularios/ventanas_pon.h"
#include "platform/errorwin/ventana_error_guion.h"
#include "vlm_test/modal.h"
#include "platform/shell/shell_grabador.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <cctype>
#include <filesystem>
#include <set>

namespace {

// The middle row of a small icon button's picture.
int px_medio(const QWidget* b) { return std::min(b->height(), b->width()) / 2; }

using Menus = Programa_Fixture;
using namespace vlm::ordenes;

}  // namespace

TEST_F(Menus, CadaOrdenOfrecidaCorreOSeMuestraGris) {
    ASSERT_TRUE(w->Paneles);
    ASSERT_TRUE(w->Paneles->Habilitada);
    ASSERT_GT(NEtiquetas, 100);
    for (std::int32_t i = 1; i <= NEtiquetas; ++i) {
        const std::string n = std::to_string(Etiquetas[static_cast<std::size_t>(i)].Numero);
        const bool hay = vlm::ordenes::Hay_Rama(n);
        EXPECT_EQ(w->Paneles->Habilitada(n), hay) << n;
    }
    // The commands the built subsystems hold are offered live.
    for (const char* n : {"2611", "2711", "2226", "8111", "8122", "8002", "1864", "1611", "6028", "8801"})
        EXPECT_TRUE(vlm::ordenes::Hay_Rama(n)) << n;
}

// A command whose loop fails at every element (a damaged section in each
// step of a run, say) shows one error window, not one per element; each
// element's failure still reaches the count the loop may stop by, and the
// next command shows its own window.
TEST_F(Menus, UnaOrdenQueFallaEnCadaElementoMuestraUnaVentanaDeError) {
    int pasos = 0;
    Registra_Rama(
        "9995",
        [&] {
            for (int k = 1; k <= 8; ++k, ++pasos)
                vlm::Atrapa("Sección " + std::to_string(k) + " - Error nº ",
                            [] { throw vlm::VbError(9, "Subscript out of range"); }, vlm::informe_errores);
        },
        Modifica::No);
    vlm::platform::VentanaErrorGuionada informes;
    const vlm::platform::VentanaErrorGuionada::Instala instala{informes};
    orden("9995");
    EXPECT_EQ(pasos, 8);
    ASSERT_EQ(informes.llamadas.size(), 1u);
    EXPECT_NE(informes.llamadas[0].donde.find("Sección 1 - Error nº 9"), std::string::npos) << informes.llamadas[0].donde;
    orden("9995");
    EXPECT_EQ(pasos, 16);
    EXPECT_EQ(informes.llamadas.size(), 2u);
}

// The editing of one vertex of an alignment, a command no menu row has,
// shows its own picture in its tip, not the blank stand-in page.
TEST_F(Menus, LaEdicionDeUnVerticeTieneSuPropiaImagen) {
    const T_Etiqueta* e = nullptr;
    for (std::int32_t i = 1; i <= NEtiquetas; ++i)
        if (Etiquetas[static_cast<std::size_t>(i)].Numero == 5124) e = &Etiquetas[static_cast<std::size_t>(i)];
    ASSERT_NE(e, nullptr);
    const std::string gif = std::string(VLM_RECURSOS) + "/Gif/";
    EXPECT_EQ(e->Imagen, gif + "5124.gif");
    const QImage propia(QString::fromStdString(e->Imagen)), blanca(QString::fromStdString(gif + "1000.gif"));
    ASSERT_FALSE(propia.isNull());
    EXPECT_NE(propia.convertToFormat(QImage::Format_RGB32), blanca.convertToFormat(QImage::Format_RGB32));
}

TEST_F(Menus, LaTeclaDeUnaOrdenGrisNoHaceNadaNiSeAnota) {
    auto& st = vlm::ordenes::interaccion();
    int probadas = 0;
    for (std::int32_t i = 1; i <= NEtiquetas; ++i) {
        const T_Etiqueta& e = Etiquetas[static_cast<std::size_t>(i)];
        if (e.Tecla.size() != 1 || vlm::ordenes::Hay_Rama(std::to_string(e.Numero))) continue;
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(e.Tecla[0])));
        if (c < 'A' || c > 'Z') continue;
        std::int16_t codigo = c;
        const auto sesion = st.Ordenes_Sesion;
        st.Orden_Ultima = "x";
        Teclas_rápidas(codigo, e.Tecla);
        EXPECT_EQ(st.Ordenes_Sesion, sesion) << e.Numero;
        EXPECT_EQ(st.Orden_Ultima, "x") << e.Numero;
        ++probadas;
    }
    // The superelevation keys (A, D, Z) run the linear works' branches (the
    // E57 key, Q, runs the LiDAR import: lidar_programa_test.cpp).
    for (const char* n : {"5141", "5142"}) EXPECT_TRUE(vlm::ordenes::Hay_Rama(n)) << n;
    RecordProperty("teclas_grises", probadas);
}

// The command guide on a desktop with no program for its file: a plain
// message that names the file, which stays written; no error report, and
// the Word guide claims no success.
TEST_F(Menus, LaGuiaSinProgramaQueLaAbraLoDiceSinInformeDeError) {
    vlm::platform::ShellGrabador shell;
    shell.respuesta = false;
    vlm::platform::ShellGrabador::Instala con_shell(shell);
    vlm::platform::VentanaErrorGuionada errores;
    vlm::platform::VentanaErrorGuionada::Instala con_errores(errores);
    guion.cajas.respuestas.clear();
    for (const char* n : {"8032", "8031"}) {
        SCOPED_TRACE(n);
        guion.cajas.llamadas.clear();
        guion.cajas.respuestas = {vlm::platform::resp::OK};  // the Word guide's question
        orden(n);
        ASSERT_FALSE(shell.abiertos.empty());
        const std::string fichero = shell.abiertos.back();
        EXPECT_TRUE(std::filesystem::is_regular_file(fichero));
        EXPECT_TRUE(errores.llamadas.empty());
        ASSERT_FALSE(guion.cajas.llamadas.empty());
        EXPECT_EQ(guion.cajas.llamadas.back().prompt.rfind("No se puede abrir " + fichero, 0), 0u);
        EXPECT_FALSE(mensaje_visto("generado correctamente"));
    }
}

// The tip of the day (8011) left with Esc: the window closes and nothing
// else happens (no help is looked for, no message, no error report).
TEST_F(Menus, LaSugerenciaDelDiaSeCierraConEscSinMasMensajes) {
    vlm::platform::VentanaErrorGuionada errores;
    vlm::platform::VentanaErrorGuionada::Instala con_errores(errores);
    guion.cajas.llamadas.clear();
    bool vista = false, abierta = true;
    // The program's own window, its messages still through the script.
    auto* guionado = vlm::set_servicio_dialogos(nullptr);
    vlm::test::responde<frmTip>(
        [&](frmTip& f) {
            vista = true;
            QTest::keyClick(&f, Qt::Key_Escape);
            abierta = f.isVisible();
            if (abierta) f.close();
        },
        [] { orden("8011"); });
    vlm::set_servicio_dialogos(guionado);
    EXPECT_TRUE(vista);
    EXPECT_FALSE(abierta);
    EXPECT_TRUE(guion.cajas.llamadas.empty()) << guion.cajas.llamadas.front().prompt;
    EXPECT_TRUE(errores.llamadas.empty());
}

// "Ayuda" in the tip of the day opens the help document the program ships,
// as the help command does, with no error report.
TEST_F(Menus, LaAyudaDeLaSugerenciaDelDiaAbreElDocumentoDeAyuda) {
    vlm::platform::ShellGrabador shell;
    vlm::platform::ShellGrabador::Instala con_shell(shell);
    vlm::platform::VentanaErrorGuionada errores;
    vlm::platform::VentanaErrorGuionada::Instala con_errores(errores);
    guion.cajas.llamadas.clear();
    auto* guionado = vlm::set_servicio_dialogos(nullptr);
    vlm::test::responde<frmTip>(
        [&](frmTip& f) {
            ASSERT_NE(f.cmdAyuda, nullptr);
            f.cmdAyuda->click();
            f.close();
        },
        [] { orden("8011"); });
    vlm::set_servicio_dialogos(guionado);
    ASSERT_EQ(shell.abiertos.size(), 1u);
    EXPECT_EQ(shell.abiertos.back(), vlm::ordenes::Fichero_Ayuda());
    EXPECT_TRUE(std::filesystem::is_regular_file(shell.abiertos.back()));
    EXPECT_TRUE(guion.cajas.llamadas.empty()) << guion.cajas.llamadas.front().prompt;
    EXPECT_TRUE(errores.llamadas.empty());
}

// F12's command finder: a text typed into its box that matches no command
// leaves no row chosen, and Enter runs nothing.
TEST_F(Menus, ElBuscadorSinCoincidenciaNoEjecutaNadaConIntro) {
    auto& st = vlm::ordenes::interaccion();
    const std::string ultima = st.Orden_Ultima;
    bool visto = false;
    vlm::test::responde<fmComandos>(
        [&](fmComandos& f) {
            ASSERT_GT(f.fgComandos->rowCount(), 1);
            EXPECT_TRUE(f.cmdEjecutar->isEnabled());  // the first row, as the window opens
            f.txtBuscar->clear();
            QTest::keyClicks(f.txtBuscar, "zqxjzqxj");
            EXPECT_TRUE(f.fgComandos->selectedItems().isEmpty());
            EXPECT_LT(f.fgComandos->currentRow(), 0);
            EXPECT_FALSE(f.cmdEjecutar->isEnabled());
            QTest::keyClick(f.txtBuscar, Qt::Key_Return);
            visto = f.isVisible();  // Enter did not execute and close it
            f.reject();
        },
        [&] { QTest::keyClick(w.get(), Qt::Key_F12); });
    EXPECT_TRUE(visto);
    EXPECT_EQ(st.Orden_Ultima, ultima);
    EXPECT_TRUE(st.Orden_Actual.empty());
}

namespace {

// Every path of the main window's menus, "Menu -> Entry" and "Menu -> Sub-menu
// -> Entry", as the menus show their captions.
std::set<QString> rutas_del_menu(const T_menu01& m) {
    std::set<QString> r;
    auto q = [](const std::string& t) { return QString::fromStdString(t).trimmed(); };
    for (std::int32_t g = 1; g <= m.NuF; ++g) {
        const auto& f = m.Frm[static_cast<std::size_t>(g)];
        for (std::int32_t j = 1; j <= f.Nub; ++j) {
            const auto& b = f.Bt[static_cast<std::size_t>(j)];
            if (b.Tipo == 7) continue;
            const QString ruta = q(f.Nombre) + " -> " + q(b.Texto);
            r.insert(ruta);
            for (std::int32_t s = 1; s <= b.NumSub; ++s) r.insert(ruta + " -> " + q(b.SubMn[static_cast<std::size_t>(s)].Texto));
        }
    }
    return r;
}

}  // namespace

// F12 opens the finder ready for a number: what is typed replaces the starting
// text, and each row that shows a menu path shows one the menu has.
TEST_F(Menus, ElBuscadorSeAbreListoParaEscribirYSusRutasSonLasDelMenu) {
    const std::set<QString> rutas = rutas_del_menu(w->Menu);
    ASSERT_GT(rutas.size(), 200u);
    QString elegida, ajenas;
    int con_ruta = 0;
    vlm::test::responde<fmComandos>(
        [&](fmComandos& f) {
            for (int i = 0; i < f.fgComandos->rowCount(); ++i) {
                const QString r = f.fgComandos->item(i, 2)->text().trimmed();
                if (!r.contains(" -> ")) continue;
                ++con_ruta;
                if (!rutas.count(r)) ajenas += f.fgComandos->item(i, 0)->text().trimmed() + " " + r + "\n";
            }
            QTest::keyClicks(f.txtBuscar, "9892");
            EXPECT_EQ(f.txtBuscar->text(), "9892");
            elegida = f.fgComandos->item(f.fgComandos->currentRow(), 0)->text().trimmed();
            f.reject();
        },
        [&] { QTest::keyClick(w.get(), Qt::Key_F12); });
    EXPECT_EQ(elegida, "9892");
    EXPECT_GT(con_ruta, 200);
    EXPECT_TRUE(ajenas.isEmpty()) << ajenas.toStdString();
}

// The photo toolbar (6028) as it opens: each of the twelve buttons of its
// daz row shows its picture, the button found by its place (childAt) over
// its picture's middle, where the window's own picture is not a flat
// background; none of the step groups' captions shows under the row. "Ver
// más Iconos", clicked where it stands, opens the step groups with their
// captions and twenty pictures; clicked again, they are hidden again.
TEST_F(Menus, LaBarraDeFotosMuestraSusDoceImagenesYSoloSusGruposAbiertos) {
    orden("6028");
    pinta();
    auto* barra = w->findChild<f_Foto1*>();
    ASSERT_TRUE(barra && barra->isVisible());
    auto se_ve = [&](IcoN* b, const QImage& im) {
        // The picture's box of a large button: 640 x 520 twips centred, 50 down.
        const int ancho = b->height() * 640 / 1080, alto = b->height() * 520 / 1080;
        const QPoint o = b->mapTo(barra, QPoint((b->width() - ancho) / 2, b->height() * 50 / 1080));
        if (barra->childAt(o + QPoint(ancho / 2, alto / 2)) != b) return false;
        std::set<QRgb> colores;
        for (int x = 0; x < ancho; ++x)
            for (int y = 0; y < alto; ++y)
                if (im.valid(o.x() + x, o.y() + y)) colores.insert(im.pixel(o.x() + x, o.y() + y));
        return colores.size() > 2;
    };
    auto captions_visibles = [&] {
        int n = 0;
        for (auto* l : barra->Frame2->findChildren<QLabel*>()) {
            const QRect r(l->mapTo(barra, QPoint(0, 0)), l->size());
            n += l->isVisible() && barra->rect().intersects(r) && barra->childAt(r.center()) == l;
        }
        return n;
    };
    QImage im = barra->grab().toImage();
    for (const int i : vlm::foto_barra::Fila_Superior()) {
        auto* b = barra->IcoN1[static_cast<std::size_t>(i)];
        EXPECT_TRUE(se_ve(b, im)) << i;
    }
    EXPECT_EQ(captions_visibles(), 0);
    auto* mas = barra->IcoN1[30];
    const QPoint en_mas = mas->mapTo(barra, QPoint(mas->width() / 2, mas->height() / 3));
    ASSERT_EQ(barra->childAt(en_mas), mas);
    vlm::test::clic(barra->childAt(en_mas), Qt::LeftButton, {}, mas->mapFrom(barra, en_mas));
    pinta();
    EXPECT_EQ(captions_visibles(), 5);
    im = barra->grab().toImage();
    int pasos = 0;
    for (int i = 0; i < 23; ++i) {
        if (i == 4 || i == 9 || i == 14) continue;  // of the daz row
        auto* b = barra->IcoN1[static_cast<std::size_t>(i)];
        const QPoint c = b->mapTo(barra, QPoint(b->width() / 2, px_medio(b)));
        std::set<QRgb> colores;
        for (int dx = -4; dx <= 4; ++dx)
            for (int dy = -4; dy <= 4; ++dy)
                if (im.valid(c.x() + dx, c.y() + dy)) colores.insert(im.pixel(c.x() + dx, c.y() + dy));
        pasos += barra->childAt(c) == b && colores.size() > 2;
    }
    EXPECT_EQ(pasos, 20);
    vlm::test::clic(barra->childAt(en_mas), Qt::LeftButton, {}, mas->mapFrom(barra, en_mas));
    pinta();
    EXPECT_EQ(captions_visibles(), 0);
    barra->close();
}

namespace {

// The tip of the day as its window draws it, tip after tip: each part lies
// where the pointer finds it (the heading, the icon, the menu and command
// lines, the tip, the shortcut line, the example's picture, the check box
// and the three buttons), the command line holds its whole caption, however
// many lines it takes, above the tip, and the example's caption "Ejemplo:"
// stays in sight above its picture.
TEST_F(Menus, LaSugerenciaDelDiaMuestraCadaParteDondeSeLee) {
    auto* guionado = vlm::set_servicio_dialogos(nullptr);
    int vistas = 0;
    vlm::test::responde<frmTip>(
        [&](frmTip& f) {
            pinta();
            auto* ejemplo = qobject_cast<QGroupBox*>(f.imgEjemplo->parentWidget());
            ASSERT_NE(ejemplo, nullptr);
            QStyleOptionGroupBox o;
            o.initFrom(ejemplo);
            o.text = ejemplo->title();
            o.subControls = QStyle::SC_GroupBoxLabel;
            const QRect rotulo =
                ejemplo->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, ejemplo);
            for (int vez = 0; vez < 12; ++vez) {
                SCOPED_TRACE(f.lblOrden->text().toStdString());
                ++vistas;
                for (QWidget* c : std::initializer_list<QWidget*>{f.imgIcono, f.lblMenu, f.lblOrden, f.lblTipText,
                                                                  f.lblAtajo, f.imgEjemplo, f.chkLoadTipsAtStartup,
                                                                  f.cmdAyuda, f.cmdOK, f.cmdNextTip}) {
                    const QPoint centro = c->mapTo(&f, c->rect().center());
                    EXPECT_EQ(f.childAt(centro), c) << c->objectName().toStdString() << " covered";
                }
                EXPECT_GE(f.lblOrden->height(), f.lblOrden->heightForWidth(f.lblOrden->width()))
                    << "the command's caption is cut";
                EXPECT_LT(f.lblOrden->geometry().bottom(), f.lblTipText->geometry().top());
                EXPECT_FALSE(f.imgEjemplo->geometry().intersects(rotulo)) << "the picture covers \"Ejemplo:\"";
                EXPECT_EQ(f.childAt(ejemplo->mapTo(&f, rotulo.center())), ejemplo);
                vlm::test::clic(f.cmdNextTip, Qt::LeftButton);
                pinta();
            }
            f.close();
        },
        [] { orden("8011"); });
    vlm::set_servicio_dialogos(guionado);
    EXPECT_EQ(vistas, 12);
}

}  // namespace

namespace {

// Every tip of the shipped tips file, each shown in turn in the window the
// command opens, under the default font, one a fifth larger (a desktop's
// larger face) and one half larger (a high-DPI desktop's): the menu line, the
// command's caption, the tip and the shortcut line each hold their whole
// text, one under the other inside the white panel (a caption of three lines
// leaves the tip below it room), and every control is seen where it stands.
TEST_F(Menus, CadaSugerenciaSeLeeEnteraConElRotuloDeSuOrden) {
    auto* guionado = vlm::set_servicio_dialogos(nullptr);
    const QFont antes = QApplication::font();
    struct Repon {
        QFont f;
        ~Repon() { QApplication::setFont(f); }
    } repon{antes};
    for (const double k : {1.0, 1.2, 1.5}) {
        SCOPED_TRACE("the default font times " + std::to_string(k));
        QFont f = antes;
        f.setPointSizeF(antes.pointSizeF() * k);
        QApplication::setFont(f);
        int vistas = 0;
        vlm::test::responde<frmTip>(
            [&](frmTip& f) {
                pinta();
                const QWidget* panel = f.lblTipText->parentWidget();
                ASSERT_GT(f.tips.cuenta(), 10);
                for (std::int32_t n = 1; n <= f.tips.cuenta(); ++n) {
                    f.tips.actual = n;
                    f.DisplayCurrentTip();
                    pinta();
                    SCOPED_TRACE("tip " + std::to_string(n) + ": " + f.lblOrden->text().toStdString());
                    ++vistas;
                    for (QLabel* l : {f.lblMenu, f.lblOrden, f.lblTipText, f.lblAtajo}) {
                        if (l->text().isEmpty()) continue;
                        EXPECT_GE(l->height(), l->heightForWidth(l->width())) << "cut: " << l->text().toStdString();
                        EXPECT_LE(l->geometry().bottom(), panel->rect().bottom()) << l->text().toStdString();
                    }
                    EXPECT_LT(f.lblMenu->geometry().bottom(), f.lblOrden->geometry().top());
                    EXPECT_LT(f.lblOrden->geometry().bottom(), f.lblTipText->geometry().top());
                    // The window holds the panel, the picture and the buttons.
                    for (QWidget* c : std::initializer_list<QWidget*>{f.lblMenu, f.lblOrden, f.lblTipText,
                                                                      f.imgEjemplo, f.chkLoadTipsAtStartup, f.cmdAyuda,
                                                                      f.cmdOK, f.cmdNextTip}) {
                        const QRect r(c->mapTo(&f, QPoint(0, 0)), c->size());
                        EXPECT_TRUE(f.rect().contains(r)) << c->objectName().toStdString() << " outside the window";
                        EXPECT_EQ(f.childAt(r.center()), c) << c->objectName().toStdString() << " covered";
                    }
                    if (!f.lblAtajo->text().isEmpty()) {
                        EXPECT_LT(f.lblTipText->geometry().top() +
                                      f.lblTipText->heightForWidth(f.lblTipText->width()),
                                  f.lblAtajo->geometry().top())
                            << "the tip runs into its shortcut line";
                    }
                }
                f.close();
            },
            [] { orden("8011"); });
        EXPECT_GT(vistas, 10);
    }
    vlm::set_servicio_dialogos(guionado);
}

}  // namespace
