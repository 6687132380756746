// Every window the menu's commands open, as the user sees it with the main
// window at its default size (1024 x 700): each caption, value and list
// choice reads whole and stands out of its background, and the window opens
// inside the main window where it fits, inside the screen always. The
// commands are those of the menu the program loaded (the list the census
// of cancelled windows walks), run with the program's own windows, not the
// scripted ones, each left with Esc as a user leaves it, in four shards;
// then the windows that need a model, a file or a pick, and the panels that
// float over the drawing area.
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDialog>
#include <QFileDialog>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QHeaderView>
#include <QIcon>
#include <QPainter>
#include <QStyle>
#include <QTableView>
#include <QScreen>
#include <QTimer>
#include <QTreeWidgetItemIterator>
#include <QToolTip>
#include <QHelpEvent>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "libs/Vlm4_Ico1/IcoN.h"
#include "app/commands/barras/barras_iconos_qt.h"
#include "app/core/servicios/vista.h"
#include "app/commands/menus/paneles_menu.h"
#include "app/commands/paneles/panel_propiedades.h"
#include "app/commands/motor/caja_ordenes.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/teclas_orden.h"
#include "app/core/servicios/perfil_rapido.h"
#include "app/profiles/perfil_rapido_dibujo.h"
#include "app/shell/cercania/informacion.h"
#include "app/shell/cercania/informacion_qt.h"
#include "app/shell/tests/mirador_ventanas.h"
#include "app/shell/tests/obra_comun.h"
#include "app/shell/tests/ordenes_menu.h"
#include "app/shell/tests/programa_comun.h"
#include "app/shell/tests/textos_legibles.h"
#include "app/shell/ventana/panel_entidades_qt.h"
#include "app/shell/vista/ayudas_puntero.h"
#include "libs/Cmdfindr/C_Comandos_Rf.h"
#include "libs/Vlm4_Varios/c_Puntos1.h"
#include "libs/Vlm4_Sis/servicio_dialogos.h"
#include "libs/Vlm4_cmd/f_cmd.h"
#include "libs/Vlm4_Tabla/Tabla0.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "libs/Vlm4_Ascii/Frm_ascii.h"
#include "libs/Vlm4_Laz/f_Laz1.h"
#include "app/commands/menus/ayuda.h"
#include "libs/Vlm4_Textos/f_textos.h"
#include "libs/Vlm4_Printer/f_Tril.h"
#include "libs/Vlm4_Tabla/Tabla0.h"
#include "libs/Vlm4_menuO1/Menu01.h"
#include "app/shell/ventana/f_perfil.h"
#include "common/registro.h"
#include "common/texto.h"
#include "platform/dialogs/dialogos.h"
#include "platform/gdi/gdi_qt.h"
#include "vlm_test/pantalla.h"

namespace {

// The desktop this binary stands for, and its scale: by default the smallest
// the program's default window fits, 1024 x 768 at 96 DPI unscaled (the
// offscreen platform's own is 800 x 800, narrower than the window).
const vlm::test::Pantalla_de_Prueba pantalla(VLM_PANTALLA, VLM_ESCALA);

std::string lista(const std::vector<std::string>& v) {
    std::string t;
    for (const auto& s : v) t += "\n  " + s;
    return t;
}

struct Ventanas_Programa : Ventanas_Reales {
    explicit Ventanas_Programa(const char* ejemplo = "Parcela.vel") : Ventanas_Reales(ejemplo) {}

    // Each row of the side panel's entity part (every icon and count it
    // shows) brought into view as a user brings it, by the scroll bar of
    // what holds it when something does: each then lies wholly inside every
    // frame around it and the window, and the panel reads whole. One line
    // a fault; `filas` the rows looked at.
    std::vector<std::string> filas_de_entidades_ocultas(int& filas) {
        std::vector<std::string> r;
        filas = 0;
        QWidget* parte = w->Lateral->FraEnti;
        for (QWidget* f : parte->findChildren<QWidget*>()) {
            if (!f->isVisibleTo(parte) || (!qobject_cast<IcoN*>(f) && !qobject_cast<QLabel*>(f))) continue;
            if (auto* l = qobject_cast<QLabel*>(f); l && l->text().trimmed().isEmpty()) continue;
            ++filas;
            for (QWidget* p = f->parentWidget(); p; p = p->parentWidget())
                if (auto* a = qobject_cast<QScrollArea*>(p)) {
                    a->ensureWidgetVisible(f, 0, 0);
                    break;
                }
            pinta();
            QRect sitio = w->rect();
            for (QWidget* p = f->parentWidget(); p && p != w.get(); p = p->parentWidget())
                sitio &= QRect(p->mapTo(w.get(), QPoint(0, 0)), p->size());
            const QRect fila(f->mapTo(w.get(), QPoint(0, 0)), f->size());
            const std::string quien = f->objectName().toStdString() + " \"" +
                                      (qobject_cast<QLabel*>(f) ? qobject_cast<QLabel*>(f)->text().toStdString()
                                                                : f->toolTip().toStdString()) + "\"";
            if (!sitio.contains(fila)) r.push_back(quien + " at " + rect(fila) + ", shown " + rect(sitio & fila));
            for (const auto& t : vlm::test::Textos_Cortados(*w->fraLateral))
                if (std::find(r.begin(), r.end(), t) == r.end()) r.push_back(t);
        }
        return r;
    }

    // The terrain model made as other tests make it, its questions answered by script.
    void modelo() {
        vlm::platform::set_dialogos(cajas_);
        vlm::set_servicio_dialogos(guionado_);
        vlm::test::responde<f_Tril>([](f_Tril& f) { f.Aceptar(); }, [] { orden("2611"); });
        vlm::platform::set_dialogos(nullptr);
        vlm::set_servicio_dialogos(nullptr);
        ASSERT_GT(Dibujo_Actual.Tr.NoTri, 0);
    }

    // The quick profile (4202) as a user makes it: a click, then the mouse
    // dragged along a line across the middle of the model.
    void perfil_rapido_arrastrado() {
        const auto& P = Dibujo_Actual.Pt;
        double cx = 0, cy = 0, r = 0;
        for (std::int32_t i = 1; i <= P.nPtos; ++i) cx += P.X[i], cy += P.Y[i];
        cx /= P.nPtos, cy /= P.nPtos;
        for (std::int32_t i = 1; i <= P.nPtos; ++i) r = std::max(r, std::hypot(P.X[i] - cx, P.Y[i] - cy));
        r *= 0.3;
        orden("4202");
        clic(*w, cx - r, cy - r / 3);
        for (double k : {0.33, 0.66, 1.0}) {
            const QPoint p(vlm::Pantalla_X(cx - r + 2 * r * k), vlm::Pantalla_Y(cy - r / 3 + r / 2 * k));
            QMouseEvent e(QEvent::MouseMove, p, w->draw->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(w->draw, &e);
            pinta();
        }
    }

};

struct Ventanas_Parte : Ventanas_Programa, ::testing::WithParamInterface<int> {};

}  // namespace

TEST_P(Ventanas_Parte, CadaVentanaSeLeeEnteraYSeAbreDentro) {
    ASSERT_EQ(w->size(), QSize(1024, 700));
    const auto numeros = vlm::test::Ordenes_del_Menu(GetParam(), 4);
    ASSERT_GT(numeros.size(), 20u);
    std::vector<std::string> fallos;
    int vistas = 0;
    for (const auto& n : numeros) {
        // Save, undo and redo: what the runs themselves stand on.
        if (n == "1202" || n == "1831" || n == "1832") continue;
        vistas += corre(n, fallos);
    }
    EXPECT_TRUE(fallos.empty()) << fallos.size() << " textos o ventanas mal vistos:" << lista(fallos);
    // Many commands open a window: a run that saw few saw nothing.
    EXPECT_GT(vistas, static_cast<int>(numeros.size()) / 5);
    std::cout << numeros.size() << " órdenes, " << vistas << " ventanas vistas\n";
}

INSTANTIATE_TEST_SUITE_P(Menu, Ventanas_Parte, ::testing::Range(0, 4));

namespace {

// The desktop rectangles of the main window's menus and icon ribbon.
std::vector<QRect> menus_de(const F_vlm& w) {
    std::vector<QRect> r;
    for (const QWidget* m : {static_cast<const QWidget*>(w.Menu011), static_cast<const QWidget*>(w.CooBarH1)})
        if (m && m->isVisible()) r.emplace_back(m->mapToGlobal(QPoint(0, 0)), m->size());
    return r;
}

VArray<double> arr(std::initializer_list<double> v) {
    VArray<double> a;
    a.ReDim(static_cast<std::int32_t>(v.size()));
    std::int32_t i = 1;
    for (double x : v) a[static_cast<std::size_t>(i++)] = x;
    return a;
}

}  // namespace

// The quick profile, a floating panel, left by the user over the menus the
// last time (its stored place at the top of the screen): it opens below
// them and the ribbon, inside the main window, and the menus stay in sight.
TEST_F(Ventanas_Programa, UnPanelFlotanteNoTapaLosMenusNiLaCinta) {
    R_Grabar_un_dato_en_Win("PERFIL", "Pos", "Rur", std::string_view("0"));
    R_Grabar_un_dato_en_Win("PERFIL", "Pos", "Left", std::string_view("9180"));
    auto& s = vlm::servicio_perfil_rapido();
    s.CargaBarra();
    const double x = Dibujo_Actual.Pt.X[1], y = Dibujo_Actual.Pt.Y[1];
    s.Mete(4, arr({0, 10, 25, 40}), arr({100.125, 104.5, 101.75, 103.25}), x, y, x + 24, y + 32, 0);
    pinta();
    ASSERT_TRUE(w->BPf->isVisible());
    const QRect panel = w->BPf->frameGeometry();
    const auto menus = menus_de(*w);
    ASSERT_FALSE(menus.empty());
    for (const QRect& m : menus)
        EXPECT_FALSE(panel.intersects(m)) << rect(panel) << " over " << rect(m);
    EXPECT_TRUE(w->frameGeometry().contains(panel)) << rect(panel) << " in " << rect(w->frameGeometry());
}

// The shortcut list, taller than the space the screen leaves below its
// default place: it opens whole inside the screen, its buttons in sight.
TEST_F(Ventanas_Programa, LaListaDeAtajosSeAbreDentroDeLaPantalla) {
    bool vista = false;
    vlm::test::responde<vlm::cmd::f_cmd>(
        [&](vlm::cmd::f_cmd& f) {
            vista = true;
            const QRect pantalla = f.screen()->availableGeometry();
            EXPECT_TRUE(pantalla.contains(f.frameGeometry())) << rect(f.frameGeometry()) << " in " << rect(pantalla);
            for (QPushButton* b : {f.Aceptar, f.Cancelar})
                EXPECT_TRUE(pantalla.contains(QRect(b->mapToGlobal(QPoint(0, 0)), b->size())))
                    << b->text().toStdString();
            f.reject();
        },
        [] { orden("1861"); });
    EXPECT_TRUE(vista);
}

// Every row of the shortcut list shows its command's icon, as the icon
// files' rule gives it for the command's number (a group's number without a
// file of its own shows none): each row brought into view and its icon cell
// compared with the icon drawn at the list's icon size over the cell's
// background, at the screen's scale.
TEST_F(Ventanas_Programa, LaListaDeAtajosMuestraElIconoDeCadaOrden) {
    std::vector<std::string> fallos;
    int filas = 0, con_icono = 0;
    vlm::test::responde<vlm::cmd::f_cmd>(
        [&](vlm::cmd::f_cmd& f) {
            QTableView* v = f.tblCapas->Tablero;
            const std::string gif = vlm::Carpeta_Programa() + "/Gif";
            filas = f.tblCapas->Rows() - 1;
            // The list opens on its last row chosen: its icon is drawn
            // highlighted; unchosen, every row draws its icon alike.
            v->selectionModel()->clear();
            for (std::int32_t n = 1; n <= filas; ++n) {
                const std::string numero = f.tblCapas->TextMatrix(n, 1);
                std::string fichero;
                for (const char* cola : {"p.gif", ".gif"})
                    if (fichero.empty() && std::filesystem::is_regular_file(gif + "/" + numero + cola))
                        fichero = gif + "/" + numero + cola;
                if (fichero.empty() && !(numero.size() >= 4 && numero[3] == '0')) fichero = gif + "/1000p.gif";
                const QModelIndex i = v->model()->index(n - 1, 1);
                v->scrollTo(i);
                QApplication::processEvents();
                const QRect celda = v->visualRect(i);
                const QPixmap visto = v->viewport()->grab(celda);
                const qreal dpr = visto.devicePixelRatio();
                const QImage vista = visto.toImage().convertToFormat(QImage::Format_ARGB32);
                const int lado = v->iconSize().isValid() ? v->iconSize().height()
                                                          : v->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, v);
                // The icon drawn at the list's icon size over the cell's
                // background, looked for at every place in the cell (the
                // delegate's margins are its own): the best place must match.
                QImage icono(QSize(lado, lado) * dpr, QImage::Format_ARGB32);
                icono.setDevicePixelRatio(dpr);
                icono.fill(vista.pixel(vista.width() / 2, 1));
                if (!fichero.empty()) {
                    ++con_icono;
                    QPainter p(&icono);
                    QIcon(QPixmap(QString::fromStdString(fichero))).paint(&p, QRect(0, 0, lado, lado));
                }
                long distintos = 1L << 30, total = long(icono.width()) * icono.height();
                for (int oy = 0; oy + icono.height() <= vista.height(); ++oy)
                    for (int ox = 0; ox + icono.width() <= vista.width(); ++ox) {
                        long d = 0;
                        for (int y = 0; y < icono.height() && d < distintos; ++y)
                            for (int x = 0; x < icono.width(); ++x) {
                                const QColor a(vista.pixel(ox + x, oy + y)), e(icono.pixel(x, y));
                                d += std::abs(a.red() - e.red()) + std::abs(a.green() - e.green()) +
                                         std::abs(a.blue() - e.blue()) > 96;
                            }
                        distintos = std::min(distintos, d);
                    }
                if (distintos * 50 > total)
                    fallos.push_back("row " + std::to_string(n) + " (" + numero + " " + f.tblCapas->TextMatrix(n, 3) +
                                     "): " + std::to_string(distintos) + " of " + std::to_string(total) +
                                     " pixels unlike " + (fichero.empty() ? "no icon" : fichero));
            }
            f.reject();
        },
        [] { orden("1861"); });
    EXPECT_GT(filas, 100);
    EXPECT_GT(con_icono, 100);
    EXPECT_TRUE(fallos.empty()) << fallos.size() << " rows, first: " << (fallos.empty() ? "" : fallos.front());
}

namespace {
// What of a window is off the screen or out of sight: its frame (the title
// bar above its top) past the screen's free area, or a push button of it
// outside the screen or cut by what holds it (scrolled away). Empty when all
// is in sight.
std::string fuera_de_la_pantalla(const QWidget& v) {
    const QRect a = v.screen()->availableGeometry(), f = v.frameGeometry();
    std::string r;
    if (!a.contains(f)) r += " frame " + rect(f) + " in " + rect(a) + ";";
    for (const QPushButton* b : v.findChildren<QPushButton*>()) {
        if (!b->isVisibleTo(&v)) continue;
        QRect sitio(v.mapToGlobal(QPoint(0, 0)), v.size());
        for (const QWidget* p = b->parentWidget(); p && p != &v; p = p->parentWidget())
            sitio &= QRect(p->mapToGlobal(QPoint(0, 0)), p->size());
        const QRect g(b->mapToGlobal(QPoint(0, 0)), b->size());
        if (!a.contains(g) || !sitio.contains(g))
            r += " \"" + b->text().toStdString() + "\" at " + rect(g) + " shown " + rect(g & sitio) + ";";
    }
    return r;
}
}  // namespace

// The windows taller than a short screen: the LiDAR import (its picture
// alone is 600 x 600), the ASCII import (1312) and the shortcut list (1861)
// open with their frames inside the screen and every button in sight.
TEST_F(Ventanas_Programa, LasVentanasAltasCabenEnLaPantallaConSusBotones) {
    {
        f_Laz1 f(w.get());
        f.show();
        pinta();
        EXPECT_EQ(fuera_de_la_pantalla(f), "") << "f_Laz1";
        EXPECT_EQ(lista(vlm::test::Textos_Cortados(f)), "");
        f.close();
    }
    {
        Frm_ascii f(w.get());
        f.show();
        pinta();
        EXPECT_EQ(fuera_de_la_pantalla(f), "") << "Frm_ascii";
        f.close();
    }
    bool vista = false;
    vlm::test::responde<vlm::cmd::f_cmd>(
        [&](vlm::cmd::f_cmd& f) {
            vista = true;
            EXPECT_EQ(fuera_de_la_pantalla(f), "") << "f_cmd";
            f.reject();
        },
        [] { orden("1861"); });
    EXPECT_TRUE(vista);
}

// The help window (800 x 600, it leaves the main window usable) with the
// main window at the screen's corner and moved, framed by a window manager
// or not: inside the main window, its frame below the menus and ribbon.
TEST_F(Ventanas_Programa, LaAyudaSeAbreDentroDeLaPrincipal) {
    const auto html = carpeta.path() / "ayuda.html";
    std::ofstream(html) << "<html><body><p>Ayuda</p></body></html>";
    const QRect a = w->screen()->availableGeometry();
    for (const QPoint sitio : {a.topLeft(), QPoint(a.right() + 1 - w->frameGeometry().width(),
                                                   a.bottom() + 1 - w->frameGeometry().height())}) {
        w->move(sitio);
        pinta();
        // On a desktop a move and a new window's frame land when the window
        // manager has made them: looked at once they have (a bounded wait; a
        // main window kept elsewhere is looked at where it stands). The
        // offscreen platform makes them at once.
        const bool escritorio = QGuiApplication::platformName() != QLatin1String("offscreen");
        if (escritorio) static_cast<void>(QTest::qWaitFor([&] { return w->frameGeometry().topLeft() == sitio; }, 5000));
        const bool enmarcadas = escritorio && w->frameGeometry() != w->geometry();
        ASSERT_TRUE(vlm::ordenes::Ayuda_En_Ventana(html.string()));
        pinta();
        QWidget* ayuda = nullptr;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->objectName() == QLatin1String("Ayuda_Velmora") && t->isVisible()) ayuda = t;
        ASSERT_NE(ayuda, nullptr);
        if (enmarcadas) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return ayuda->frameGeometry() != ayuda->geometry(); }, 5000))
                << "help window never framed";
        }
        const QRect f = ayuda->frameGeometry();
        EXPECT_TRUE(w->frameGeometry().contains(f)) << rect(f) << " in " << rect(w->frameGeometry());
        for (const QRect& m : menus_de(*w)) EXPECT_FALSE(f.intersects(m)) << rect(f) << " over " << rect(m);
        ayuda->close();
        pinta();
    }
}

// Over a button of an icon bar the program's own help speaks, in the
// interface's language: the bar's Spanish hint (for its empty room) does
// not come up over it, in any language.
TEST_F(Ventanas_Programa, LaPistaDeLaBarraNoTapaLaAyudaDeSusBotones) {
    for (const char* lengua : {"1852", "1851"}) {
        SCOPED_TRACE(lengua);
        orden(lengua);
        for (QWidget* barra : {static_cast<QWidget*>(w->CooBarV1), static_cast<QWidget*>(w->CooBarH1)}) {
            IcoN* boton = nullptr;
            for (IcoN* b : barra->findChildren<IcoN*>())
                if (b->isVisible() && b->width() > 4 && !boton) boton = b;
            ASSERT_NE(boton, nullptr);
            QToolTip::hideText();
            const QPoint p = boton->rect().center();
            QHelpEvent e(QEvent::ToolTip, p, boton->mapToGlobal(p));
            QApplication::sendEvent(boton, &e);
            pinta();
            EXPECT_FALSE(QToolTip::isVisible() && QToolTip::text().startsWith(QStringLiteral("Personaliza")))
                << QToolTip::text().toStdString();
            // The bar's empty room still has its hint.
            QToolTip::hideText();
        }
    }
}

// The text editor opens at its designed size (8700 x 5700 twips, 580 x 380
// pixels at 96 DPI) with its grid in sight, every text of it whole.
TEST_F(Ventanas_Programa, ElEditorDeTextosSeAbreConSuRejillaALaVista) {
    ASSERT_GT(Dibujo_Actual.TeX.NoTex, 0);
    bool visto = false;
    vlm::test::responde<vlm::textos::f_Textos>(
        [&](vlm::textos::f_Textos& f) {
            visto = true;
            EXPECT_GE(f.frameGeometry().width(), 580);
            EXPECT_GE(f.frameGeometry().height(), 380);
            ASSERT_TRUE(ventana_a_la_vista(&f, "Editor de Textos:", f.tblPol->Tablero->viewport()));
            EXPECT_GT(f.tblPol->Tablero->viewport()->height(), 3 * f.fontMetrics().height());
            EXPECT_EQ(lista(vlm::test::Textos_Cortados(f)), "");
            f.Cancelar->click();
        },
        [] { orden("2341"); });
    EXPECT_TRUE(visto);
}

// The windows the walk from the parcel does not reach, each opened as a user
// opens it with what it needs: the quick profile (4202) dragged over the
// terrain model; the DXF options (1411) after the file is named; the contour
// parameters (2711) on the model; the isolated platform (5411) on the
// platform example's outline, clicked. Each reads whole and opens inside.
TEST_F(Ventanas_Programa, LasVentanasQueNecesitanModeloOFicheroSeLeenEnteras) {
    ASSERT_EQ(w->size(), QSize(1024, 700));
    std::vector<std::string> fallos;
    modelo();
    if (HasFatalFailure()) return;
    {
        Mirador m(*w, "2711", fallos);
        orden("2711");
        EXPECT_EQ(m.titulos, std::vector<std::string>{"Curvado:"});
    }
    {
        perfil_rapido_arrastrado();
        ASSERT_TRUE(ventana_a_la_vista(w->BPf, "Perfil  rápido:", w->BPf->DPerf)) << "the quick profile did not show";
        Mirador m(*w, "4202", fallos);
        m.Mira(*w->BPf);
        for (int k = 0; k < 3 && !vlm::ordenes::interaccion().Orden_Actual.empty(); ++k) {
            QTest::keyClick(w->draw, Qt::Key_Escape);
            pinta();
        }
        w->BPf->close();
    }
    {
        const std::string ruta = (carpeta.path() / "parcela.dxf").string();
        Mirador m(*w, "1411", fallos, true);
        en_el_dialogo_de_ficheros(ruta, [] { orden("1411"); });
        ASSERT_EQ(m.titulos.size(), 1u) << "1411 showed no options";
        EXPECT_NE(m.titulos[0].find("DXF:"), std::string::npos) << m.titulos[0];
    }
    EXPECT_TRUE(fallos.empty()) << fallos.size() << " textos mal vistos:" << lista(fallos);
}

// The quick profile made (4202) and left as a user leaves a window: two
// presses of Esc on it close it (the first asks a computation to stop).
TEST_F(Ventanas_Programa, DosEscCierranElPerfilRapido) {
    modelo();
    if (HasFatalFailure()) return;
    perfil_rapido_arrastrado();
    for (int k = 0; k < 3 && !vlm::ordenes::interaccion().Orden_Actual.empty(); ++k) {
        QTest::keyClick(w->draw, Qt::Key_Escape);
        pinta();
    }
    ASSERT_TRUE(ventana_a_la_vista(w->BPf, "Perfil  rápido:", w->BPf->DPerf)) << "the quick profile did not show";
    w->BPf->activateWindow();
    QTest::keyClick(w->BPf, Qt::Key_Escape);
    pinta();
    QTest::keyClick(w->BPf, Qt::Key_Escape);
    pinta();
    EXPECT_FALSE(w->BPf->isVisible());
}

// The status strip at the default size and at 1280 x 800: after the pointer
// went over a point, and while an editor edits every point (2141), what its
// labels say reads whole.
TEST_F(Ventanas_Programa, LaLineaDeEstadoSeLeeEntera) {
    for (const QSize tam : {QSize(1024, 700), QSize(1280, 800)}) {
        SCOPED_TRACE(std::to_string(tam.width()) + " x " + std::to_string(tam.height()));
        w->resize(tam);
        pinta();
        const auto& P = Dibujo_Actual.Pt;
        const QPoint p(vlm::Pantalla_X(P.X[1]), vlm::Pantalla_Y(P.Y[1]));
        QMouseEvent e(QEvent::MouseMove, p, w->draw->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w->draw, &e);
        pinta();
        EXPECT_EQ(lista(vlm::test::Textos_Cortados(*w->coolStatus)), "");
        vlm::platform::set_dialogos(cajas_);
        vlm::set_servicio_dialogos(guionado_);
        std::string visto, cortados = "not shown";
        vlm::test::responde<vlm::varios::f_Puntos>(
            [&](vlm::varios::f_Puntos& f) {
                visto = w->LabXYZ[0]->text().toStdString();
                cortados = lista(vlm::test::Textos_Cortados(*w->coolStatus));
                f.cmdCancelar->click();
            },
            [&] { orden("2141"); });
        vlm::platform::set_dialogos(nullptr);
        vlm::set_servicio_dialogos(nullptr);
        EXPECT_EQ(visto, "editando " + std::to_string(P.nPtos) + " puntos...");
        EXPECT_EQ(cortados, "");
    }
}

namespace {

// The columns of `img` within [x0, W) and rows [y0, y1) that hold a label's
// ink (white text on the black picture, softened at its edges): the first
// and the last, or {-1, -1} when none does.
std::pair<int, int> tinta(const QImage& img, int x0, int y0, int y1) {
    int a = -1, b = -1;
    for (int x = std::max(0, x0); x < img.width(); ++x)
        for (int y = std::max(0, y0); y < std::min(y1, img.height()); ++y) {
            const QColor c = img.pixelColor(x, y);
            if (c.red() > 128 && c.green() > 128 && c.blue() > 128) {
                if (a < 0) a = x;
                b = x;
                break;
            }
        }
    return {a, b};
}

}  // namespace

// The quick profile at the main window's default size, redrawn by its colour
// button: the height labels it paints right of the profile's end, the top
// one ("Cota_Sup") above all, are whole inside its picture: as wide as the
// same text printed alone in the picture's font, and clear of its right edge.
TEST_F(Ventanas_Programa, LosRotulosDeCotaDelPerfilRapidoSeVenEnteros) {
    ASSERT_EQ(w->size(), QSize(1024, 700));
    modelo();
    if (HasFatalFailure()) return;
    perfil_rapido_arrastrado();
    ASSERT_TRUE(ventana_a_la_vista(w->BPf, "Perfil  rápido:", w->BPf->DPerf)) << "the quick profile did not show";
    f_Perfil& f = *w->BPf;
    // The colour button: the plain redraw, labels with three decimals.
    vlm::test::clic(f.IcoN1[5], Qt::LeftButton);
    pinta();
    ASSERT_GE(f.V.Ct1, 2);
    const QImage img = f.DPerf->Imagen().Imagen().copy();
    ASSERT_EQ(img.width(), f.DPerf->width());
    // The picture is the window's whole width, and the window inside the screen.
    EXPECT_EQ(f.DPerf->width(), f.width());
    EXPECT_EQ(mal_puesta(f, *w), "");
    const double W = img.width();
    const double fin = vlm::perfiles::Marco_a_Pixel_X(f.V.Marco, W, f.V.dx1[static_cast<std::size_t>(f.V.Ct1)]);
    // The same label printed alone, far from any edge, in the picture's font.
    const auto& sup = f.DPerf->Superficie_();
    const std::string rotulo = S_FM0(f.V.Cota_Sup, 3);
    vlm::platform::Superficie_Imagen sola(400, 60);
    sola.FontName = sup.FontName;
    sola.FontSize = sup.FontSize;
    sola.FontBold = sup.FontBold;
    sola.BackColor = 0;
    sola.Cls();
    sola.ForeColor = vlm::platform::RGB(255, 255, 255);
    sola.CurrentX = 10;
    sola.CurrentY = 0;
    sola.Print(rotulo + "  ");
    const int alto = static_cast<int>(std::ceil(sola.TextHeight(rotulo)));
    const auto [a0, b0] = tinta(sola.Imagen(), 0, 0, alto);
    ASSERT_GT(b0, a0) << "the label printed alone shows no ink";
    // The top label: its upper-left corner at the end line and the top edge.
    // Its ink starts past the end line's own pixel and the profile's stroke.
    const auto [a, b] = tinta(img, static_cast<int>(std::lround(fin)) + 3, 0, alto);
    ASSERT_GE(b, 0) << "no label right of the profile's end at " << fin;
    EXPECT_GE(b - fin, (b0 - 10) - 1) << rotulo << ": ink to " << b << " from " << fin << " of a " << W
                                      << " px picture; alone it runs " << b0 - 10 << " px";
    // No label right of the end reaches the last column.
    EXPECT_LT(tinta(img, static_cast<int>(W) - 1, 0, img.height()).second, 0) << "a label runs into the right edge";
}

namespace {
struct Ventanas_Plataforma : Ventanas_Programa {
    Ventanas_Plataforma() : Ventanas_Programa("Plataforma 01.vel") {}
};
}  // namespace

// The isolated platform (5411) on the example's closed outline, clicked as
// a user picks it: its parameters window reads whole.
TEST_F(Ventanas_Plataforma, LaPlataformaAisladaSeLeeEntera) {
    ASSERT_EQ(w->size(), QSize(1024, 700));
    std::vector<std::string> fallos;
    const auto [x, y] = medio_del_primer_tramo(2);
    Mirador m(*w, "5411", fallos);
    orden("5411");
    clic(*w, x, y);
    pinta();
    EXPECT_EQ(m.titulos, std::vector<std::string>{"Plataforma:"});
    EXPECT_TRUE(fallos.empty()) << fallos.size() << " textos mal vistos:" << lista(fallos);
}

// The isolated platform made (5411, its window answered): the linear
// work's panel over the plan reads "Plataforma" and its state whole.
TEST_F(Ventanas_Plataforma, ElPanelDeLaPlataformaSeLeeEntero) {
    vlm::platform::set_dialogos(cajas_);
    vlm::set_servicio_dialogos(guionado_);
    const auto [x, y] = medio_del_primer_tramo(2);
    orden("5411");
    clic(*w, x, y);
    pinta();
    auto* titulo = w->FraPDF->findChild<QLabel*>("labTitPDF");
    ASSERT_NE(titulo, nullptr);
    ASSERT_TRUE(a_la_vista(titulo));
    EXPECT_EQ(titulo->text().toStdString(), "Plataforma");
    EXPECT_EQ(lista(vlm::test::Textos_Cortados(*w->FraPDF)), "");
}

// The side panel (the drawings tree, the layers and the entity rows) at the
// default size and at 1280 x 800: every caption and count in it reads whole,
// and every row of the entity part can be brought into view and read.
TEST_F(Ventanas_Programa, ElPanelLateralSeLeeEntero) {
    for (const QSize tam : {QSize(1024, 700), QSize(1280, 800)}) {
        SCOPED_TRACE(std::to_string(tam.width()) + " x " + std::to_string(tam.height()));
        w->resize(tam);
        pinta();
        // In its place on the window (at 1280 x 800 the window passes this screen's edge).
        std::string motivo;
        ASSERT_NE(vlm::test::bajo_el_puntero(w->FraArbol->TreeView1->viewport(), QPoint(), &motivo), nullptr) << motivo;
        EXPECT_EQ(lista(vlm::test::Textos_Cortados(*w->fraLateral)), "");
        // The rows: points, polylines, texts, triangles, contours, photo,
        // grid and blocks, an icon each, and their counts.
        int filas = 0;
        EXPECT_EQ(lista(filas_de_entidades_ocultas(filas)), "");
        EXPECT_GE(filas, 14);
    }
}

// The main window's own strips at its default size: the drawings tree's
// header (its kind, name, index and place) and the captions of the icon
// ribbon's groups read whole, on each drawing the arrows reach.
TEST_F(Ventanas_Programa, LaCabeceraDelArbolYLosRotulosDeLaCintaSeLeenEnteros) {
    auto& panel = *w->FraArbol;
    desde_el_menu_del_arbol(*w, "mn_arb_c_Long");
    pinta();
    for (int paso = 0; paso < 3; ++paso) {
        SCOPED_TRACE(panel.labArbol->text().toStdString() + panel.labClase->text().toStdString());
        for (QWidget* v : {static_cast<QWidget*>(w->FraArbol), static_cast<QWidget*>(w->CooBarH1)})
            EXPECT_EQ(lista(vlm::test::Textos_Cortados(*v)), "") << v->objectName().toStdString();
        vlm::test::clic(panel.cmDbj[1], Qt::LeftButton);  // ">"
        pinta();
    }
}

// The menu strip's tab names, in Spanish, French and German, at the default
// size, at 1280 x 800 and at 1920 x 1080, the first tab marked and then the
// third: each reads whole, the tails of g, j, p, q and y included, above
// the strip's base line; the program's name left of them reads whole.
TEST_F(Ventanas_Programa, LasPestanasDelMenuSeLeenEnteras) {
    std::vector<std::string> fallos;
    int pestañas = 0;
    for (const char* idioma : {"1851", "1855", "1856"}) {
        orden(idioma);
        for (const QSize tam : {QSize(1024, 700), QSize(1280, 800), QSize(1920, 1080)}) {
            w->resize(tam);
            pinta();
            for (int marcada : {1, 3}) {
                w->Menu011->aMarcaIconos1(marcada);
                pinta();
                for (int i = 1; i <= Menu01::NTabs; ++i)
                    if (const QLabel* l = w->Menu011->etiqueta(i); l && l->isVisible()) ++pestañas;
                const std::string donde = std::string(idioma) + " " + std::to_string(tam.width()) + " ";
                for (const QWidget* v :
                     {static_cast<const QWidget*>(w->Menu011), static_cast<const QWidget*>(w->Image3)})
                    for (const auto& t : vlm::test::Textos_Cortados(*v)) fallos.push_back(donde + t);
            }
        }
    }
    orden("1851");
    EXPECT_GT(pestañas, 3 * 3 * 2 * 8);
    EXPECT_TRUE(fallos.empty()) << fallos.size() << " pestañas cortadas:" << lista(fallos);
}

// The right end of the menu strip in each of the six languages at 1024 and
// 1280 wide, with the CAD button as each release widens it and with the
// profiles' exaggeration list: each tab's title reads whole and stands
// before the strip after the tabs, which ends before FraBot; FraBot's controls stand side by
// side inside it and the window, each seen where it stands.
TEST_F(Ventanas_Programa, LaTiraDeLaDerechaCabeEnCadaLenguaYConCadaVersionDeCad) {
    auto en_fondo = [&](const QWidget* c) { return QRect(c->mapTo(w->fondo, QPoint(0, 0)), c->size()); };
    auto texto = [](const QRect& r) {
        return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
               std::to_string(r.height());
    };
    std::vector<std::string> fallos;
    int casos = 0;
    for (const bool con_lista : {false, true}) {
        vlm::servicio_vista().EV_Visible(con_lista);
        for (const char* version : {"7116", "7115", "7146", "7149"}) {
            // Without a CAD to talk to, the release command says so in a box.
            vlm::test::responde<QMessageBox>([](QMessageBox& m) { m.accept(); }, [&] { orden(version); });
            for (const char* idioma : {"1851", "1852", "1853", "1854", "1855", "1856"}) {
                orden(idioma);
                for (const QSize tam : {QSize(1024, 700), QSize(1280, 800)}) {
                    w->resize(tam);
                    pinta();
                    ++casos;
                    const std::string donde = std::string(idioma) + " " + version + " " + std::to_string(tam.width()) +
                                              (con_lista ? " list" : "") + ": ";
                    const QRect bot = en_fondo(w->FraBot), tira = en_fondo(w->Frame21);
                    if (!w->fondo->rect().contains(bot)) fallos.push_back(donde + "FraBot " + texto(bot));
                    if (w->Frame21->isVisibleTo(w.get()) && tira.intersects(bot))
                        fallos.push_back(donde + "Frame21 " + texto(tira) + " over FraBot " + texto(bot));
                    for (int i = 1; i <= Menu01::NTabs; ++i)
                        if (const QLabel* l = w->Menu011->etiqueta(i); l && l->isVisibleTo(w.get())) {
                            // The title, centred in its tab; the blanks around it may go under the strip.
                            const int t = l->fontMetrics().horizontalAdvance(l->text().trimmed());
                            const QRect e = en_fondo(l);
                            const QRect r(e.center().x() - t / 2, e.y(), t, e.height());
                            if (r.intersects(bot) || (w->Frame21->isVisibleTo(w.get()) && r.intersects(tira)))
                                fallos.push_back(donde + "tab " + l->text().toStdString() + " " + texto(r) + " FraBot " +
                                                 texto(bot) + " Frame21 " + texto(tira));
                            // The tab may give up the blanks around its title, never the title.
                            if (l->fontMetrics().horizontalAdvance(l->text().trimmed()) > l->width())
                                fallos.push_back(donde + "tab " + l->text().toStdString() + " cut to " +
                                                 std::to_string(l->width()));
                        }
                    std::vector<QWidget*> vistos;
                    for (QWidget* c : w->FraBot->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                        if (c->isVisibleTo(w.get())) vistos.push_back(c);
                    for (QWidget* c : vistos) {
                        const std::string n = c->objectName().toStdString();
                        if (!w->FraBot->rect().contains(c->geometry()))
                            fallos.push_back(donde + n + " " + texto(c->geometry()) + " out of FraBot");
                        QWidget* arriba = w->fondo->childAt(c->mapTo(w->fondo, c->rect().center()));
                        if (arriba != c && !c->isAncestorOf(arriba)) fallos.push_back(donde + n + " under another");
                        for (QWidget* o : vistos)
                            if (o < c && c->geometry().intersects(o->geometry()))
                                fallos.push_back(donde + n + " over " + o->objectName().toStdString());
                    }
                }
            }
        }
    }
    vlm::servicio_vista().EV_Visible(false);
    orden("1851");
    EXPECT_EQ(casos, 2 * 4 * 6 * 2);
    EXPECT_TRUE(fallos.empty()) << fallos.size() << ":" << lista(fallos);
}

// Every tab of the icon ribbon, laid out as a click on its tab lays it out,
// at the default size, at 1280 x 800 and at 1920 x 1080: each button shows
// the whole caption of its menu entry, and every caption reads whole.
TEST_F(Ventanas_Programa, CadaPestanaDeLaCintaSeLeeEntera) {
    const T_menu01& menu = w->Menu;
    std::vector<std::string> fallos;
    int botones = 0;
    for (const QSize tam : {QSize(1024, 700), QSize(1280, 800), QSize(1920, 1080)}) {
        w->resize(tam);
        pinta();
        for (int g = 1; g <= Menu01::NTabs && g <= menu.NuF; ++g) {
            const QLabel* pestana = w->Menu011->etiqueta(g);
            if (!pestana || !pestana->isVisible()) continue;
            w->Barras->Menu_iconos(static_cast<std::int16_t>(g), 0);
            pinta();
            const auto& f = menu.Frm[static_cast<std::size_t>(g)];
            const std::string donde = std::to_string(tam.width()) + " " + vlm::Trim(f.Nombre);
            for (const auto& t : vlm::test::Textos_Cortados(*w->CooBarH1)) fallos.push_back(donde + ": " + t);
            for (IcoN* b : w->CooBarH1->findChildren<IcoN*>()) {
                if (!b->isVisible() || (b->Tipo != 15 && b->Tipo != 16) || b->NumeroI.size() < 4) continue;
                // The place text: group, entry and sub-entry, two characters each.
                const int j = b->NumeroI.mid(2, 2).trimmed().toInt();
                const int k = b->NumeroI.size() >= 6 ? b->NumeroI.mid(4, 2).trimmed().toInt() : 0;
                if (j < 1 || j >= static_cast<int>(f.Bt.size())) continue;
                const auto& e = f.Bt[static_cast<std::size_t>(j)];
                if (k > 0 && k >= static_cast<int>(e.SubMn.size())) continue;
                const std::string entero = vlm::Trim(k > 0 ? e.SubMn[static_cast<std::size_t>(k)].Texto : e.Texto);
                ++botones;
                if (b->caption.trimmed().toStdString() != entero)
                    fallos.push_back(donde + ": \"" + b->caption.toStdString() + "\" of \"" + entero + "\"");
            }
        }
    }
    EXPECT_GT(botones, 20);
    EXPECT_TRUE(fallos.empty()) << fallos.size() << " rótulos cortados:" << lista(fallos);
}

namespace {
struct Ventanas_Carretera : Ventanas_Programa {
    Ventanas_Carretera() : Ventanas_Programa("Carretera/Carretera 00 - Terreno.vel") {}
};
}  // namespace

// The drawings tree of the road example after its earthworks, its folders open, at the default
// size, at 1280 x 800 and at 1920 x 1080: it shows as many of its rows as
// the side panel has room for beside the layers at their least and the
// entities whole, and never fewer than five; the parts below it stay inside
// the panel, every entity row within reach, and the current drawing's row
// stays in sight.
TEST_F(Ventanas_Carretera, ElArbolDeDibujosMuestraSusFilas) {
    // The earthworks as the tutorial makes them: the sections, the grade
    // line and the plans fill the tree.
    vlm::platform::set_dialogos(cajas_);
    vlm::set_servicio_dialogos(guionado_);
    movimiento_de_tierras_tecleado(*w);
    ASSERT_FALSE(HasFatalFailure());
    auto* t = w->FraArbol->TreeView1;
    t->expandAll();
    pinta();
    int filas = 0;
    for (QTreeWidgetItemIterator it(t); *it; ++it) ++filas;
    ASSERT_GT(filas, 8);
    QTreeWidgetItem* ultima = nullptr;
    for (QTreeWidgetItemIterator it(t); *it; ++it) ultima = *it;
    for (const QSize tam : {QSize(1024, 700), QSize(1280, 800), QSize(1920, 1080)}) {
        SCOPED_TRACE(std::to_string(tam.width()) + " x " + std::to_string(tam.height()));
        w->resize(tam);
        pinta();
        const int fila = t->visualItemRect(t->topLevelItem(0)).height();
        ASSERT_GT(fila, 0);
        const int vistas = t->viewport()->height() / fila;
        // Room in the panel for rows: what the layers at their least (1500
        // twips, or a whole row of their list), the entity part, the gaps
        // between them (760, 160), the tree's tab (360) and its part's
        // labels and frame leave.
        const auto& g = w->Lateral->geo;
        const double tpp = 1440.0 / w->logicalDpiY();
        const double capas_min = std::max(1500.0, g.Alto_Minimo_Capas);
        const double sitio = (w->fraLateral->height() * tpp - g.FraArbol.daz - 360 - 760 - capas_min - 160 -
                              std::max(360.0, g.FraEnti.height)) / tpp -
                             (w->FraArbol->height() - t->viewport()->height());
        EXPECT_GE(vistas, std::min(filas, static_cast<int>(sitio / fila) - 1));
        // Several rows at every size, the default one included (the entity
        // part scrolls to leave them the room).
        EXPECT_GE(vistas, 5);
        if (tam.width() == 1920) {
            EXPECT_GE(vistas, 10);
        }
        // The layers keep their least (room for a whole row of their list);
        // at the default size they have no more.
        EXPECT_GE(w->Lateral->FraCapas->height() * tpp, capas_min - tpp);
        if (tam.width() == 1024) {
            EXPECT_LE(w->Lateral->FraCapas->height() * tpp, capas_min + tpp);
        }
        // The parts below in the panel, the entity part in its scroll area,
        // each of its rows within reach.
        const QWidget* enti = w->Lateral->FraEnti;
        while (enti->parentWidget() != w->fraLateral) enti = enti->parentWidget();
        for (const QWidget* p : {static_cast<const QWidget*>(w->Lateral->FraCapas), enti})
            EXPECT_LE(p->geometry().bottom(), w->fraLateral->height() + 1) << p->objectName().toStdString();
        int entidades = 0;
        EXPECT_EQ(lista(filas_de_entidades_ocultas(entidades)), "");
        EXPECT_GE(entidades, 14);
    }
    // The last row made current, then the window made smaller: still in sight.
    t->setCurrentItem(ultima);
    t->scrollToItem(ultima);
    w->resize(1280, 800);
    pinta();
    EXPECT_TRUE(t->viewport()->rect().intersects(t->visualItemRect(ultima)));
}

namespace {
// The road example's results: nine rows in the drawings tree once its
// folders are open.
struct Ventanas_Resultados : Ventanas_Programa {
    Ventanas_Resultados() : Ventanas_Programa("Carretera/Carretera 04 - Resultados.vel") {}

    // The program closed and started again on the same work, at its
    // default size, then given `tam`, the tree's folders opened.
    void arranca(const QSize& tam) {
        reinicia();
        if (HasFatalFailure()) return;
        vlm::platform::set_dialogos(nullptr);
        vlm::set_servicio_dialogos(nullptr);
        abre_arbol();
        w->resize(tam);
        pinta();
    }
    void abre_arbol() {
        w->FraArbol->TreeView1->expandAll();
        pinta();
    }
    // Where the side panel's parts stand: the tree's rows in view, the
    // layers part and its list, and the entity part's window.
    std::string partes() const {
        const auto* t = w->FraArbol->TreeView1;
        const QWidget* enti = w->Lateral->FraEnti;
        while (enti->parentWidget() != w->fraLateral) enti = enti->parentWidget();
        const auto en_panel = [&](const QWidget* v) {
            return rect(QRect(v->mapTo(w->fraLateral, QPoint(0, 0)), v->size()));
        };
        return "tree " + en_panel(t->viewport()) + ", layers " + en_panel(w->Lateral->FraCapas) + " list " +
               en_panel(w->ListView1) + ", entities " + en_panel(enti);
    }
    // What of the layers part is hidden at the panel's size: its list's
    // column header, its first row whole and its scroll bar each inside
    // what shows of the list. Empty when all shows.
    std::string capas_cortadas() const {
        auto* l = w->ListView1;
        QRect sitio(QPoint(0, 0), w->fraLateral->size());
        for (const QWidget* p = l; p != w->fraLateral; p = p->parentWidget())
            sitio &= QRect(p->mapTo(w->fraLateral, QPoint(0, 0)), p->size());
        std::string r;
        const auto mira = [&](const char* que, const QWidget* v, QRect q) {
            q = QRect(v->mapTo(w->fraLateral, q.topLeft()), q.size());
            if (!sitio.contains(q)) r += std::string(" ") + que + " at " + rect(q) + " in " + rect(sitio) + ";";
        };
        if (l->topLevelItemCount() == 0) return "no layers";
        mira("header", l->header(), l->header()->rect());
        // The row from the list's left edge: wider than the list, it scrolls sideways.
        QRect fila = l->visualItemRect(l->topLevelItem(0));
        fila.setLeft(0);
        fila.setWidth(std::min(fila.width(), l->viewport()->width()));
        mira("first row", l->viewport(), fila);
        if (l->viewport()->height() < l->visualItemRect(l->topLevelItem(0)).bottom() + 1)
            r += " first row cut by the list's view;";
        if (const QScrollBar* b = l->horizontalScrollBar(); b->isVisible()) mira("scroll bar", b, b->rect());
        return r;
    }
};
}  // namespace

// The main window made larger and smaller again, maximised and restored: at
// each size the side panel stands as in a program started again at it (the
// tree's rows, the layers and the entity part); at the default size the
// layers show their header, a whole row and their scroll bar, and the
// entity part its header and rows.
TEST_F(Ventanas_Resultados, ElPanelLateralSeColocaParaCadaTamanoEnAmbosSentidos) {
    abre_arbol();
    const std::vector<QSize> tamaños = {QSize(1024, 700), QSize(1280, 800), QSize(1280, 1024), QSize(1920, 1080),
                                        QSize(1280, 800), QSize(1024, 700)};
    std::vector<std::pair<QSize, std::string>> vistos;
    for (const QSize& t : tamaños) {
        w->resize(t);
        pinta();
        vistos.emplace_back(w->size(), partes());
        if (t == QSize(1024, 700)) {
            EXPECT_EQ(capas_cortadas(), "") << "after " << vistos.size() << " sizes";
            int filas = 0;
            EXPECT_EQ(lista(filas_de_entidades_ocultas(filas)), "");
            EXPECT_GE(filas, 14);
        }
    }
    // Short windows, made shorter step by step and then taller again: at
    // every height the layers keep their least (their header, one whole row
    // and their scroll bar, no more) and the tree the rest, its view never
    // taller in a shorter window; each height stands as it stood on the way
    // down.
    {
        const double tpp = 1440.0 / w->logicalDpiY();
        const auto* t = w->FraArbol->TreeView1;
        std::vector<int> altos;
        for (int h = 640; h >= 500; h -= 5) altos.push_back(h);
        for (int h = 505; h <= 640; h += 5) altos.push_back(h);
        std::map<int, std::pair<int, std::string>> bajando;
        int antes = -1, alto_antes = 0;
        for (const int h : altos) {
            w->resize(1120, h);
            pinta();
            ASSERT_EQ(w->size(), QSize(1120, h));
            SCOPED_TRACE("1120 x " + std::to_string(h) + ": " + partes());
            const double capas_min = std::max(1500.0, w->Lateral->geo.Alto_Minimo_Capas);
            EXPECT_EQ(capas_cortadas(), "");
            EXPECT_LE(w->Lateral->FraCapas->height() * tpp, capas_min + tpp);
            const int arbol = t->isVisible() ? t->viewport()->height() : 0;
            const int fila = t->visualItemRect(t->topLevelItem(0)).height();
            ASSERT_GT(fila, 0);
            // Two whole rows of the tree (the layers show one) down to 540
            // px, where the entity part is down to its header.
            if (h >= 540) {
                EXPECT_GE(arbol, 2 * fila);
            }
            if (antes >= 0 && h < alto_antes) {
                EXPECT_LE(arbol, antes) << "taller than at " << alto_antes;
            }
            if (antes >= 0 && h > alto_antes) {
                EXPECT_GE(arbol, antes) << "shorter than at " << alto_antes;
            }
            antes = arbol, alto_antes = h;
            if (auto it = bajando.find(h); it != bajando.end()) EXPECT_EQ(it->second.second, partes());
            else bajando[h] = {arbol, partes()};
        }
    }
    w->showMaximized();
    pinta();
    vistos.emplace_back(w->size(), partes());
    w->showNormal();
    w->resize(1024, 700);
    pinta();
    vistos.emplace_back(w->size(), partes());
    std::map<std::pair<int, int>, std::string> de_nuevo;
    for (const auto& [t, p] : vistos) {
        auto& n = de_nuevo[{t.width(), t.height()}];
        if (n.empty()) {
            arranca(t);
            ASSERT_FALSE(HasFatalFailure());
            ASSERT_EQ(w->size(), t);
            n = partes();
        }
        EXPECT_EQ(p, n) << t.width() << " x " << t.height();
    }
}

namespace {

// The road example with its earthworks done as the tutorial does them: the
// linear work's red panel floats over the drawing area.
struct Paneles_Obra : Programa_Fixture {
    Paneles_Obra() : Programa_Fixture("Carretera/Carretera 00 - Terreno.vel", 300) {}

    QRect en_principal(const QWidget& v) const { return QRect(v.mapTo(w.get(), QPoint(0, 0)), v.size()); }

    // What of the panel is wrong against the menus and the ribbon: it
    // covers one of them, or a click where "Proyecto" shows does not open
    // its menu. Empty when all is well.
    std::string tapa(const QWidget& panel) {
        std::string r;
        const QRect p = en_principal(panel);
        for (const QWidget* m : {static_cast<const QWidget*>(w->Menu011), static_cast<const QWidget*>(w->CooBarH1)})
            if (m->isVisible() && p.intersects(en_principal(*m)))
                r += " " + rect(p) + " over " + m->objectName().toStdString() + " " + rect(en_principal(*m)) + ";";
        QLabel* proyecto = nullptr;
        int tab = 0;
        for (int i = 1; i <= Menu01::NTabs; ++i)
            if (QLabel* l = w->Menu011->etiqueta(i); l && l->isVisible() && l->text().trimmed() == "Proyecto")
                proyecto = l, tab = i;
        if (!proyecto) return r + " no \"Proyecto\" tab";
        const QPoint sitio = proyecto->mapTo(w.get(), proyecto->rect().center());
        QWidget* debajo = w->childAt(sitio);
        if (!debajo) return r + " nothing under \"Proyecto\"";
        vlm::test::clic(debajo, Qt::LeftButton, {}, debajo->mapFrom(w.get(), sitio));
        pinta();
        // A click on a tab opens its drop-down or, the first time, shows
        // its group of icons on the ribbon.
        if (!w->Paneles->fr_menu->isVisible() && w->Barras->Grupos.Grupo_Iconos != tab)
            r += std::string(" a click on \"Proyecto\" reached ") + debajo->metaObject()->className() + " " +
                 debajo->objectName().toStdString() + " and opened nothing;";
        w->Paneles->QuitaMenu();
        pinta();
        return r;
    }

    // The panel where the program put it, then moved over the menus, then
    // with the main window made smaller and given its size back.
    void en_cada_sitio(QWidget& panel) {
        EXPECT_EQ(tapa(panel), "") << "where the program puts it";
        panel.move(panel.x(), 0);
        pinta();
        EXPECT_EQ(tapa(panel), "") << "moved to the top";
        const QSize antes = w->size();
        w->resize(antes.width() - 200, antes.height() - 150);
        pinta();
        EXPECT_EQ(tapa(panel), "") << "main window made smaller";
        EXPECT_TRUE(QRect(QPoint(0, 0), w->size()).contains(en_principal(panel))) << rect(en_principal(panel));
        w->resize(antes);
        pinta();
        EXPECT_EQ(tapa(panel), "") << "main window at its size again";
    }
};

}  // namespace

// After the earthworks (5113) the longitudinal drawing's panel
// "LONGITUDINAL - Rasante Eje 1", and on the plan the volumes panel, stand
// inside the drawing area wherever they are put: the menus and the ribbon
// stay in sight and a click on a menu opens it.
TEST_F(Paneles_Obra, ElPanelDeLaObraNoTapaLosMenusNiLaCinta) {
    ASSERT_EQ(w->size(), QSize(1024, 700));
    movimiento_de_tierras_tecleado(*w);
    ASSERT_FALSE(HasFatalFailure());
    elige(dibujo_llamado("Rasante Eje 1"));
    pinta();
    QFrame* panel = w->FraPDF;
    auto* titulo = panel->findChild<QLabel*>("labTitPDF");
    auto* texto = panel->findChild<QLabel*>("labPDF");
    ASSERT_NE(titulo, nullptr);
    ASSERT_NE(texto, nullptr);
    ASSERT_TRUE(a_la_vista(titulo));
    ASSERT_TRUE(a_la_vista(texto));
    EXPECT_EQ(titulo->text().toStdString(), "LONGITUDINAL - Rasante Eje 1");
    {
        SCOPED_TRACE("longitudinal");
        en_cada_sitio(*panel);
    }
    std::int32_t plano = 0;
    for (std::int32_t n = 1; n <= Dibujos.N && !plano; ++n) {
        if (Dibujos.D[static_cast<std::size_t>(n)].CLASE != "PLANTA") continue;
        elige(n);
        if (panel->isVisible() && texto->text().startsWith(QStringLiteral("Volúmenes Eje 1"))) plano = n;
    }
    ASSERT_GT(plano, 0) << "no plan shows the volumes panel";
    SCOPED_TRACE("volumes on the plan");
    en_cada_sitio(*panel);
}

// The floating properties panel over the drawing, opened by "Seleccionar
// todo" of the drawing's menu: its title "Propiedades (N)" stands out of the
// header behind it, and the values of its fields read whole.
TEST_F(Ventanas_Programa, ElTituloDelPanelDePropiedadesSeLee) {
    ASSERT_TRUE(vlm::ordenes::Menu_Raton_Elige("mn_selecionar_todo3"));
    pinta();
    ASSERT_TRUE(w->uP1->isVisible());
    EXPECT_EQ(lista(vlm::test::Textos_Cortados(*w->uP1)), "");
}

namespace {

// The main window where a user may keep it: at the corner of the screen's
// free area, or moved as far from it as the screen lets it go.
void pon_principal(F_vlm& w, bool movida) {
    const QRect a = w.screen()->availableGeometry();
    const QSize f = w.frameGeometry().size();
    w.move(movida ? QPoint(a.right() + 1 - f.width(), a.bottom() + 1 - f.height()) : a.topLeft());
    Programa_Fixture::pinta();
}

std::string sitio_de(bool movida) { return movida ? "movida" : "en_el_origen"; }

template <class Base>
struct En_Cada_Sitio : Base, ::testing::WithParamInterface<bool> {
    void SetUp() override {
        Base::SetUp();
        if (this->HasFatalFailure()) return;
        pon_principal(*this->w, GetParam());
    }
    // The scripted answers for what the program asks while a test drives it.
    void guionado(bool si) {
        vlm::platform::set_dialogos(si ? this->cajas_ : nullptr);
        vlm::set_servicio_dialogos(si ? this->guionado_ : nullptr);
    }
};

struct Carretera_Ventanas : Ventanas_Programa {
    Carretera_Ventanas() : Ventanas_Programa("Carretera/Carretera 00 - Terreno.vel") {}
};

using Dentro_Parcela = En_Cada_Sitio<Ventanas_Programa>;
using Dentro_Carretera = En_Cada_Sitio<Carretera_Ventanas>;
using Dentro_Plataforma = En_Cada_Sitio<Ventanas_Plataforma>;

}  // namespace

// The windows of the parcel, with the main window at the screen's corner and
// moved: the classic terrain model's window (2611), the page setup (1617),
// and the splash of 8002 and the settings question of 8041 as F12's finder
// runs them, each opens wholly inside the main window.
TEST_P(Dentro_Parcela, CadaVentanaSeAbreDentroDeLaPrincipal) {
    std::vector<std::string> fallos;
    for (const char* n : {"2611", "1617"}) {
        Mirador m(*w, n, fallos);
        orden(n);
        if (std::string_view(n) == "2611") {
            EXPECT_EQ(m.titulos, std::vector<std::string>{"Cálculo del MDT - Método Clasico"});
        }
    }
    for (const char* n : {"8002", "8041"}) {
        Mirador m(*w, std::string("F12 ") + n, fallos);
        m.deja = [](const QWidget& v) { return qobject_cast<const fmComandos*>(&v) != nullptr; };
        bool escrito = false;
        QTimer::singleShot(0, [&] {
            for (int k = 0; k < 200 && !escrito; ++k) {
                auto* f = qobject_cast<fmComandos*>(QApplication::activeModalWidget());
                if (!f) {
                    QTest::qWait(10);
                    continue;
                }
                escrito = true;
                f->txtBuscar->clear();
                QTest::keyClicks(f->txtBuscar, n);
                QTest::keyClick(f->txtBuscar, Qt::Key_Return);
            }
        });
        QTest::keyClick(w.get(), Qt::Key_F12);
        pinta();
        EXPECT_TRUE(escrito) << "F12 opened no finder";
        EXPECT_EQ(vlm::ordenes::interaccion().Orden_Ultima, n);
        EXPECT_GE(m.vistas, 1) << n << " through F12 showed no window";
    }
    EXPECT_TRUE(fallos.empty()) << fallos.size() << " ventanas mal puestas:" << lista(fallos);
}

// The linear work's windows on the road example, with the main window at the
// screen's corner and moved: "Crear Obra Lineal" (5106) and "Cubica Obra
// Lineal" (5113), then 5106 again on the axis, its "Linear Work" message and
// "Recalcular Obra Lineal", each wholly inside the main window.
TEST_P(Dentro_Carretera, LasVentanasDeLaObraSeAbrenDentroDeLaPrincipal) {
    const std::int32_t eje = polilinea_de_tipo(-3001);
    ASSERT_GT(eje, 0) << "the road example has no axis";
    const auto [x, y] = medio_del_primer_tramo(eje);
    guionado(true);
    std::vector<std::string> titulos;
    auto mira = [&](vlm::roads::f_Obra& f) {
        titulos.push_back(f.windowTitle().toStdString());
        EXPECT_EQ(mal_puesta(f, *w), "") << f.windowTitle().toStdString();
    };
    vlm::roads::Obra_Reinicia();
    vlm::roads::Ejes_Olvida();
    orden("5106");
    vlm::test::responde<vlm::roads::f_Obra>(
        [&](vlm::roads::f_Obra& f) {
            mira(f);
            for (auto [k, t] : {std::pair{0, "20"}, std::pair{2, "30"}, std::pair{3, "30"}}) {
                f.txtGeo[static_cast<std::size_t>(k)]->selectAll();
                QTest::keyClicks(f.txtGeo[static_cast<std::size_t>(k)], t);
            }
            f.IcoN1[9]->click();
        },
        [&] { clic(*w, x, y); });
    ASSERT_TRUE(vlm::roads::Obra_Actual().Obra_Calculada);
    vlm::test::responde<vlm::roads::f_Obra>(
        [&](vlm::roads::f_Obra& f) {
            mira(f);
            f.reject();
        },
        [] { orden("5113"); });
    EXPECT_EQ(titulos, (std::vector<std::string>{"Recalcular Obra Lineal", "Cubicar Obra Lineal"}));
    guionado(false);
    std::vector<std::string> fallos;
    Mirador m(*w, "5106", fallos);
    orden("5106");
    clic(*w, x, y);
    for (int k = 0; k < 4 && !vlm::ordenes::interaccion().Orden_Actual.empty(); ++k) {
        QTest::keyClick(w->draw, Qt::Key_Escape);
        pinta();
    }
    EXPECT_EQ(m.titulos, (std::vector<std::string>{"Linear Work", "Recalcular Obra Lineal"}));
    EXPECT_TRUE(fallos.empty()) << fallos.size() << " ventanas mal puestas:" << lista(fallos);
}

// The isolated platform's window (5411) on the example's outline, with the
// main window at the screen's corner and moved: inside the main window.
TEST_P(Dentro_Plataforma, LaPlataformaSeAbreDentroDeLaPrincipal) {
    std::vector<std::string> fallos;
    const auto [x, y] = medio_del_primer_tramo(2);
    Mirador m(*w, "5411", fallos);
    orden("5411");
    clic(*w, x, y);
    pinta();
    EXPECT_EQ(m.titulos, std::vector<std::string>{"Plataforma:"});
    EXPECT_TRUE(fallos.empty()) << fallos.size() << " ventanas mal puestas:" << lista(fallos);
}

INSTANTIATE_TEST_SUITE_P(Principal, Dentro_Parcela, ::testing::Bool(),
                         [](const auto& i) { return sitio_de(i.param); });
INSTANTIATE_TEST_SUITE_P(Principal, Dentro_Carretera, ::testing::Bool(),
                         [](const auto& i) { return sitio_de(i.param); });
INSTANTIATE_TEST_SUITE_P(Principal, Dentro_Plataforma, ::testing::Bool(),
                         [](const auto& i) { return sitio_de(i.param); });

// The information tip shown over the outline while 5411 waits for it, then
// the click that picks it and answers the platform's window: where the tip
// stood, the screen shows what the view itself paints, with no pixel of it.
TEST_F(Ventanas_Plataforma, ElSitioDeLaInformacionSeRepintaAlSenalarElContorno) {
    const auto [x, y] = medio_del_primer_tramo(2);
    const QPoint p(vlm::Pantalla_X(x), vlm::Pantalla_Y(y));
    QWidget* area = w->draw;
    orden("5411");
    for (QPoint q : {p, p + QPoint(0, 1)}) {
        QCursor::setPos(area->mapToGlobal(q));
        QMouseEvent e(QEvent::MouseMove, q, area->mapToGlobal(q), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(area, &e);
        pinta();
    }
    QFrame* fra = vlm::informacion::Marco_Informacion();
    ASSERT_NE(fra, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fra->isVisible(); }, 5000)) << "the tip never showed";
    EXPECT_EQ(vlm::informacion::tip().LabI[0].Text.rfind("Polilínea 3D", 0), 0u) << vlm::informacion::tip().LabI[0].Text;
    const QRect sitio = fra->geometry();
    // The platform's window, answered with its own button.
    bool respondida = false;
    QTimer t;
    t.setInterval(20);
    QObject::connect(&t, &QTimer::timeout, [&] {
        QWidget* m = QApplication::activeModalWidget();
        if (!m || respondida) return;
        for (auto* b : m->findChildren<QPushButton*>())
            if (b->text() == "Aceptar") {
                respondida = true;
                QMetaObject::invokeMethod(b, &QAbstractButton::click, Qt::QueuedConnection);
            }
    });
    t.start();
    for (auto [ty, b, bs] : {std::tuple{QEvent::MouseButtonPress, Qt::LeftButton, Qt::MouseButtons(Qt::LeftButton)},
                             std::tuple{QEvent::MouseButtonRelease, Qt::LeftButton, Qt::MouseButtons(Qt::NoButton)}}) {
        QMouseEvent e(ty, p + QPoint(0, 1), area->mapToGlobal(p + QPoint(0, 1)), b, bs, Qt::NoModifier);
        QApplication::sendEvent(area, &e);
        pinta();
    }
    t.stop();
    EXPECT_TRUE(respondida) << "no platform window";
    ASSERT_FALSE(fra->isVisible());
    // No other child of the area stands where the tip stood.
    for (QWidget* c : area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        ASSERT_FALSE(c->isVisible() && c->geometry().intersects(sitio)) << c->objectName().toStdString();
    // The offscreen platform's grab of a scaled window does not hold the
    // window's pixels (its logical size of them, from its corner, whatever
    // size is asked): nothing to compare with there.
    if (w->devicePixelRatioF() != 1.0) GTEST_SKIP() << "no grab of a scaled window on this platform";
    // What reached the screen there, against the area painting itself alone.
    const QRect en_ventana(area->mapTo(w.get(), sitio.topLeft()), sitio.size());
    const QImage pantalla = w->screen()->grabWindow(w->winId()).toImage().copy(en_ventana).convertToFormat(
        QImage::Format_RGB32);
    QImage propia(sitio.size(), QImage::Format_RGB32);
    propia.fill(Qt::magenta);
    area->render(&propia, QPoint(), QRegion(sitio), QWidget::DrawWindowBackground);
    ASSERT_EQ(pantalla.size(), propia.size());
    int distintos = 0;
    for (int j = 0; j < propia.height(); ++j)
        for (int i = 0; i < propia.width(); ++i) distintos += pantalla.pixel(i, j) != propia.pixel(i, j);
    EXPECT_EQ(distintos, 0) << "pixels of the tip left at " << rect(sitio);
}

// The information tip shown over the outline while 5411 waits for it, then
// each way the window has of ending it: the drawing area losing the focus,
// the pointer going over the side panel or the icon bar, an entry typed in
// the command box. Each hides the very tip shown, and its timer stops, so
// it does not come back where the pointer no longer is.
TEST_F(Ventanas_Plataforma, CadaCaminoDeLaVentanaQuitaLaInformacion) {
    const auto [x, y] = medio_del_primer_tramo(2);
    const QPoint p(vlm::Pantalla_X(x), vlm::Pantalla_Y(y));
    QWidget* area = w->draw;
    orden("5411");
    QFrame* fra = vlm::informacion::Marco_Informacion();
    QTimer* reloj = vlm::informacion::Reloj_Informacion();
    ASSERT_NE(fra, nullptr);
    ASSERT_NE(reloj, nullptr);
    EXPECT_EQ(w->findChildren<QFrame*>("FraInf").size(), 1u) << "more than one information frame";
    auto encima = [](QWidget* sobre, QPoint q) {
        QMouseEvent e(QEvent::MouseMove, q, sobre->mapToGlobal(q), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(sobre, &e);
        pinta();
    };
    const std::vector<std::pair<std::string, std::function<void()>>> caminos{
        {"foco perdido",
         [&] {
             QFocusEvent e(QEvent::FocusOut, Qt::MouseFocusReason);
             QApplication::sendEvent(area, &e);
         }},
        {"panel lateral", [&] { encima(w->fraLateral, QPoint(10, 10)); }},
        {"barra de iconos", [&] { encima(w->CooBarH1, QPoint(10, 5)); }},
        {"entrada tecleada", [] { vlm::ordenes::servicios_caja().Informacion_Oculta(); }},
    };
    for (const auto& [nombre, camino] : caminos) {
        for (QPoint q : {p, p + QPoint(0, 1)}) encima(area, q);
        ASSERT_TRUE(QTest::qWaitFor([&] { return fra->isVisible(); }, 5000)) << nombre << ": the tip never showed";
        camino();
        pinta();
        EXPECT_FALSE(fra->isVisible()) << nombre;
        EXPECT_FALSE(reloj->isActive()) << nombre << ": the tip's timer runs on";
        EXPECT_FALSE(vlm::informacion::tip().Visible) << nombre;
    }
}

// 5411 with a contour picked first (told apart, the command waits), then the
// outline clicked and the pointer moved on down the drawing, as a user does:
// the outline builds the platform, and no window selection starts at that
// click, so the drawing shows no dark-blue window rectangle from it.
TEST_F(Ventanas_Plataforma, UnClicEnUnaCurvaNoDejaUnaVentanaDeSeleccionAlSenalarElContorno) {
    vlm::platform::set_dialogos(cajas_);
    vlm::set_servicio_dialogos(guionado_);
    // The contour vertex farthest from the outline's vertices (polyline 2).
    const Punto_Apartado curva = curva_lejos_de_la_polilinea(2);
    ASSERT_GT(curva.distancia, 5);
    // The point of the outline farthest from every contour, as a user clicks
    // on the line itself.
    const Punto_Apartado linea = polilinea_lejos_de_las_curvas(2);
    const double x = linea.x, y = linea.y;
    const std::int32_t N0 = Dibujos.N;
    orden("5411");
    clic(*w, curva.x, curva.y);
    pinta();
    EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Plataforma auto") << "the command no longer waits";
    clic(*w, x, y);
    pinta();
    EXPECT_EQ(Dibujos.N, N0 + 1) << "no platform drawing was made";
    // On down the drawing, 137 x 85 px from the click.
    QWidget* area = w->draw;
    const QPoint p(vlm::Pantalla_X(x), vlm::Pantalla_Y(y));
    const QRect tramo(p, QSize(137, 85));
    for (QPoint q : {p + QPoint(60, 40), tramo.bottomRight()}) {
        QMouseEvent e(QEvent::MouseMove, q, area->mapToGlobal(q), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(area, &e);
        pinta();
    }
    EXPECT_FALSE(::Superposiciones.shaPol.Visible) << "a window selection follows the pointer";
    // The window rectangle's fill: dark blue, exclusive-or over the picture.
    const QImage pintada = area->grab(tramo.adjusted(1, 1, -1, -1)).toImage().convertToFormat(QImage::Format_RGB32);
    int azules = 0;
    for (int j = 0; j < pintada.height(); ++j)
        for (int i = 0; i < pintada.width(); ++i) {
            const QColor c = pintada.pixelColor(i, j);
            azules += c.red() < 48 && c.green() < 48 && c.blue() >= 40 && c.blue() <= 200;
        }
    EXPECT_EQ(azules, 0) << azules << " dark-blue px at " << rect(tramo);
}
