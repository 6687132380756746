// The main window as the user gets it: F_vlm with every service installed by
// the program's composition root, loaded offscreen as main() does.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLibraryInfo>
#include <QTranslator>
#include <QRegularExpression>
#include <QTabWidget>
#include <QListView>
#include <QTreeView>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "app/commands/barras/barras_iconos_qt.h"
#include "app/commands/menus/paneles_menu.h"
#include "app/commands/motor/caja_ordenes_qt.h"
#include "app/commands/motor/despachador.h"
#include "app/commands/motor/despacho.h"
#include "app/core/servicios/servicios.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/shell/edicion/f_polcrea.h"
#include <QAction>
#include "libs/Vlm4_Ico1/IcoN.h"
#include "libs/Vlm4_Ico1/Ico1.h"
#include "libs/Vlm4_menuO1/Menu01.h"
#include "app/core/entities/capas.h"
#include "app/commands/construccion/puntos_construccion.h"
#include "app/core/model/almacen.h"
#include "app/core/model/borra.h"
#include "app/core/servicios/ventana.h"
#include "app/core/servicios/vista.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/estado.h"
#include "app/core/model_ui/arbol_qt.h"
#include "app/project/fichero_vel.h"
#include "app/project/ordenes_fichero.h"
#include "app/project/proyecto.h"
#include "vlm_test/modal.h"
#include "vlm_test/support.h"
#include "app/shell/programa.h"
#include "app/shell/ventana/f_vlm.h"
#include "app/shell/ventana/panel_entidades_qt.h"
#include "app/shell/ventana/tests/ventana_guionada.h"
#include "common/registro.h"
#include "libs/Vlm4_Printer/enlaces.h"
#include "platform/dialogs/dialogos.h"

namespace {

struct Programa : Ventana_Guionada {
    Programa() : Ventana_Guionada("programa de la ventana") {}
    std::unique_ptr<F_vlm> w;
    vlm::Programa_Instalado instalado;

    void Arranca(const std::string& linea = "") {
        w = std::make_unique<F_vlm>();
        instalado = vlm::Instala_Programa(*w);
        ASSERT_TRUE(w->Form_Load(linea));
        // A start with no work named ends in the links window: closed.
        if (linea.empty() || linea == "w2")
            vlm::test::responde<f_Novedades>([](f_Novedades& f) { f.reject(); }, [] { QApplication::processEvents(); });
    }
    void TearDown() override {
        if (w) w->close();
        w.reset();
        instalado = {};
        // The next test installs the program afresh, as a new start would.
        vlm::ordenes::Motor_Reinicia();
        vlm::Servicios_Reinicia();
        Ventana_Guionada::TearDown();
    }
};

// The texts of the buttons of a real message box of the program, left to
// right; the box is answered with its escape button.
std::vector<std::string> Botones_Pregunta(int estilo) {
    std::vector<std::string> textos;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        for (QAbstractButton* b : box->buttons()) textos.push_back(b->text().toStdString());
        box->reject();
    });
    auto* guion = vlm::platform::set_dialogos(nullptr);
    vlm::platform::dialogos().MsgBox("¿Quieres guardar los cambios?", estilo, "Velmora");
    vlm::platform::set_dialogos(guion);
    std::sort(textos.begin(), textos.end());
    return textos;
}

}  // namespace

TEST_F(Programa, UnProyectoNuevoNoTieneRutaNiEscribeNadaFueraDelPerfil) {
    Arranca();
    // A new project has no path until the user saves it: its bare name,
    // never the (read-only) program folder.
    EXPECT_EQ(w->windowTitle().toStdString(), "Velmora 2026 : Dibujo_1");
    EXPECT_EQ(vlm::Ruta_del_Titulo(), "Dibujo_1");
    EXPECT_TRUE(vlm::En_Carpeta_Programa(vlm::Ruta_del_Titulo()));
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Fichero", "seguridad 1", "?"), "?");
    // The start registers no file type with the desktop: the association is
    // the installed desktop entry's, not the running program's.
    namespace fs = std::filesystem;
    for (const fs::path& p : {perfil.root() / "data" / "applications", perfil.root() / "data" / "mime",
                             perfil.root() / "config" / "mimeapps.list"})
        EXPECT_FALSE(fs::exists(p)) << p;
}

TEST_F(Programa, LosBotonesDeQtHablanLaLenguaElegida) {
    Arranca();
    using vlm::platform::msg::YesNoCancel;
    auto ordenados = [](std::vector<std::string> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    EXPECT_EQ(Botones_Pregunta(YesNoCancel), ordenados({"&Sí", "&No", "Cancelar"}));
    struct Caso {
        const char* orden;
        std::vector<std::string> botones;
    };
    for (const Caso& c : std::vector<Caso>{{"1853", {"&Sì", "&No", "Annulla"}},
                                            {"1855", {"&Oui", "&Non", "Annuler"}},
                                            {"1854", {"&Yes", "&No", "Cancel"}},
                                            {"1856", {"&Ja", "&Nein", "Abbrechen"}},
                                            {"1851", {"&Sí", "&No", "Cancelar"}}}) {
        SCOPED_TRACE(c.orden);
        vlm::ordenes::Orden_Ejecuta(c.orden);
        EXPECT_EQ(Botones_Pregunta(YesNoCancel), ordenados(c.botones));
    }
    EXPECT_EQ(Botones_Pregunta(vlm::platform::msg::OK), std::vector<std::string>{"Aceptar"});
}

TEST_F(Programa, LosIconosDeLaEsquinaSeVenYSusSubmenusCabenEnLaVentana) {
    Arranca();
    w->resize(1100, 700);
    QApplication::processEvents();
    w->Form_Resize();
    for (const int i : {52, 60}) {
        SCOPED_TRACE(i);
        auto it = w->Barras->Ico2.find(i);
        ASSERT_NE(it, w->Barras->Ico2.end());
        QWidget* icono = it->second;
        ASSERT_TRUE(icono->isVisible());
        // What the user sees at the icon's centre is the icon, not the menu bar.
        const QPoint centro = icono->mapTo(w->fondo, icono->rect().center());
        QWidget* visto = w->fondo->childAt(centro);
        EXPECT_TRUE(visto == icono || icono->isAncestorOf(visto)) << (visto ? visto->objectName().toStdString() : "");
        EXPECT_FALSE(w->Menu011->geometry().contains(centro));
    }
    const double t = w->logicalDpiX() > 0 ? 1440.0 / w->logicalDpiX() : 15.0;  // twips per pixel
    for (const auto& [orden, icono, izquierda] : {std::tuple{"1850", 60, 0}, std::tuple{"7120", 52, 2000}}) {
        SCOPED_TRACE(orden);
        vlm::ordenes::Orden_Ejecuta(orden);
        QFrame* sub = w->Paneles->fr_Sub;
        ASSERT_TRUE(sub->isVisible());
        const QRect r = sub->geometry();
        EXPECT_TRUE(w->fondo->rect().contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
        // Below the icon, and for the release 2000 twips left of it where
        // the window leaves room.
        const QPoint p = w->Barras->Ico2.at(icono)->mapTo(w->fondo, QPoint(0, 0));
        EXPECT_NEAR(r.y(), p.y() + 360 / t, 2);
        EXPECT_LE(r.x(), p.x() - izquierda / t + 1);
    }
}

TEST_F(Programa, CadaDesplegableMuestraTodasSusEntradasDentroDeLaVentana) {
    Arranca();
    w->resize(1000, 560);
    QApplication::processEvents();
    w->Form_Resize();
    bool ver = false;
    for (int g = 1; g <= w->Menu.NuF; ++g) {
        const auto& grupo = w->Menu.Frm[static_cast<std::size_t>(g)];
        SCOPED_TRACE(grupo.Nombre);
        w->Paneles->Menu011_MenuP(g, 300);
        const QFrame* f = w->Paneles->fr_menu;
        ASSERT_TRUE(f->isVisible());
        EXPECT_TRUE(w->fondo->rect().contains(f->geometry()));
        for (std::int32_t i = 1; i <= grupo.Nub; ++i) {
            const auto* b = w->Paneles->IcoM.at(static_cast<std::size_t>(i));
            ASSERT_TRUE(b->isVisible()) << grupo.Bt[static_cast<std::size_t>(i)].Info;
            EXPECT_TRUE(f->rect().contains(b->geometry())) << grupo.Bt[static_cast<std::size_t>(i)].Info;
            ver = ver || grupo.Bt[static_cast<std::size_t>(i)].Info == "1861";
        }
        w->Paneles->QuitaMenu();
    }
    EXPECT_TRUE(ver);  // "teclas rápidas...", past the 28th line of Ver
}

namespace {
// Layer names and point counts as the layers list shows them.
std::vector<std::pair<std::string, std::string>> Lista_Capas(const QTreeWidget& l) {
    std::vector<std::pair<std::string, std::string>> v;
    for (int i = 0; i < l.topLevelItemCount(); ++i)
        v.emplace_back(l.topLevelItem(i)->text(0).trimmed().toStdString(),
                       l.topLevelItem(i)->text(2).trimmed().toStdString());
    return v;
}
}  // namespace

TEST_F(Programa, LaListaDeCapasSigueAlFicheroAbiertoYALasEdiciones) {
    Arranca();
    // A work file of three layers, two points on the second.
    vlm::test::TempDir dir;
    const std::string ruta = (dir.path() / "tres capas.vel").string();
    {
        auto& d = Dibujo_Actual;
        for (const char* n : {"Eje", "Bordes", "Taludes"}) Capas_crea(n, true, 255, 0, true, 0, false, false);
        Puntos_crear(10, 10, 0);
        Puntos_crear(20, 10, 0);
        for (std::int32_t i = 1; i <= d.Pt.nPtos; ++i) d.Pt.CapaP[static_cast<std::size_t>(i)] = 3;
        Velmora_Haz();
        vlm::Escribe_Fichero_Vel(ruta, Dibujos);
    }
    Borra_Todo();
    M_inicia_fichero();
    Borra_Todo();
    if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
    const auto antes = Lista_Capas(*w->ListView1);
    Carga_Velmora(ruta, false);
    QApplication::processEvents();
    auto capas = Lista_Capas(*w->ListView1);
    ASSERT_EQ(static_cast<std::int32_t>(capas.size()), Dibujo_Actual.Cp.nocap);
    EXPECT_NE(capas, antes);
    EXPECT_EQ(capas[2], (std::pair<std::string, std::string>{"Bordes", "2"}));
    // A point made by a click shows in the counts at the mouse's next move.
    Dibujo_Actual.Capa_Actual = 3;
    vlm::ordenes::Orden_Ejecuta("2111");
    const QPoint c = w->draw->rect().center();
    QTest::mouseClick(w->draw, Qt::LeftButton, {}, c);
    ASSERT_EQ(Dibujo_Actual.Pt.nPtos, 3);
    QTest::mouseMove(w->draw, c + QPoint(5, 5));
    QApplication::processEvents();
    capas = Lista_Capas(*w->ListView1);
    ASSERT_GE(capas.size(), 3u);
    EXPECT_EQ(capas[2].second, "3");
}

TEST_F(Programa, LaBarraDePolilineaAbreSobreElDibujoYTerminarAcabaLaOrden) {
    Arranca();
    w->resize(1100, 700);
    QApplication::processEvents();
    w->Form_Resize();
    vlm::ordenes::Orden_Ejecuta("2211");
    vlm::f_polcrea* barra = vlm::Barra_Polilinea_Actual();
    ASSERT_TRUE(barra && barra->isVisible());
    EXPECT_TRUE(w->picSts->isVisible());  // the command's prompt
    const QRect menu(w->Menu011->mapToGlobal(QPoint(0, 0)), w->Menu011->size());
    const QRect area(w->draw->mapToGlobal(QPoint(0, 0)), w->draw->size());
    EXPECT_FALSE(barra->frameGeometry().intersects(menu));
    EXPECT_TRUE(area.contains(barra->frameGeometry().topLeft()));
    // Two clicks build a polyline; "Terminar" keeps it and ends the command.
    QTest::mouseClick(w->draw, Qt::LeftButton, {}, w->draw->rect().center());
    QTest::mouseClick(w->draw, Qt::LeftButton, {}, w->draw->rect().center() + QPoint(40, 10));
    ASSERT_EQ(Dibujo_Actual.Cn.NoPoli, 1);
    for (QAction* a : barra->ToolbarPol->actions())
        if (a->objectName() == "terminar") a->trigger();
    EXPECT_FALSE(barra->isVisible());
    EXPECT_FALSE(w->picSts->isVisible());  // no prompt of an ended command
    EXPECT_FALSE(vlm::ordenes::interaccion().Crear_Puntos);
    EXPECT_EQ(Dibujo_Actual.Cn.NoPoli, 1);
    // The bar opens again where it was.
    // (the main window may have settled meanwhile: the place is taken from
    // the drawing area as it is now)
    QApplication::processEvents();
    const QPoint donde = w->draw->mapToGlobal(QPoint(0, 0)) + QPoint(40, 30);
    barra->move(donde);
    vlm::ordenes::Orden_Ejecuta("2211");
    EXPECT_TRUE(barra->isVisible());
    EXPECT_EQ(barra->pos(), donde) << barra->pos().x() << "," << barra->pos().y();
    EXPECT_TRUE(w->picSts->isVisible());
    // Esc ends it too, and takes its prompt away.
    QTest::keyClick(w->draw, Qt::Key_Escape);
    EXPECT_FALSE(barra->isVisible());
    EXPECT_FALSE(w->picSts->isVisible());
}

TEST_F(Programa, TrasCambiarDeLenguaSoloSeVenLasPestañasDeLosGruposYNoSeTapan) {
    Arranca();
    for (const char* orden : {"1851", "1855", "1856"}) {
        SCOPED_TRACE(orden);
        vlm::ordenes::Orden_Ejecuta(orden);
        QApplication::processEvents();
        int derecha = -1;
        for (int i = 1; i <= Menu01::NTabs; ++i) {
            QLabel* l = w->Menu011->etiqueta(i);
            ASSERT_NE(l, nullptr);
            EXPECT_EQ(l->isVisibleTo(w->Menu011), i <= w->Menu.NuF) << i << " " << l->text().toStdString();
            if (!l->isVisibleTo(w->Menu011)) continue;
            EXPECT_GE(l->x(), derecha) << l->text().toStdString();  // after the tab before it
            derecha = l->x() + l->width();
        }
    }
}

// The pointer's coordinates in the status strip stay readable and every
// control of it whole: no list of the strip ("Huso 30 N", the CAD release,
// ...) and no shift label lies over another control,
// at the start and after the window changes size.
TEST_F(Programa, LasCoordenadasDeLaBarraDeEstadoNoQuedanBajoSusListas) {
    Arranca();
    // What the undo record shows while both levels are there and it shifts.
    auto& v = vlm::servicio_ventana();
    v.Iconos_Deshacer(true, true);
    v.Etiqueta_Deshacer(true);
    for (const QSize tamaño : {w->size(), QSize(700, 500), QSize(900, 600), QSize(1280, 800), QSize(1600, 1000)}) {
        w->resize(tamaño);
        QApplication::processEvents();
        SCOPED_TRACE(std::to_string(tamaño.width()));
        EXPECT_TRUE(w->txtHuso1->isVisibleTo(w.get()));
        std::vector<QWidget*> vistos;
        for (QWidget* c : w->coolStatus->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (c->isVisibleTo(w->coolStatus)) vistos.push_back(c);
        for (const char* nombre : {"labX"}) {
            auto* c = w->coolStatus->findChild<QWidget*>(QLatin1String(nombre), Qt::FindDirectChildrenOnly);
            ASSERT_NE(c, nullptr) << nombre;
            EXPECT_TRUE(c->isVisibleTo(w->coolStatus)) << nombre;
            EXPECT_GE(c->width(), 16) << nombre;  // an icon still to be seen
        }
        for (std::size_t i = 0; i < vistos.size(); ++i)
            for (std::size_t j = i + 1; j < vistos.size(); ++j)
                EXPECT_FALSE(vistos[i]->geometry().intersects(vistos[j]->geometry()))
                    << vistos[i]->objectName().toStdString() << " over " << vistos[j]->objectName().toStdString();
    }
}

// The program's file dialog (Qt's own, as offscreen and wherever the desktop
// offers none) speaks Spanish: its labels, the side list, the columns, the
// kind of a folder and the size of a file.
TEST_F(Programa, ElDialogoDeFicherosHablaEspañol) {
    Arranca();
    vlm::test::TempDir carpeta;
    std::filesystem::create_directory(carpeta.path() / "obra");
    std::ofstream(carpeta.path() / "dos.pdf") << std::string(2048, 'x');  // shown by the PDF filter
    std::map<std::string, std::string> visto;
    std::vector<std::string> cabeceras, lugares;
    vlm::test::responde<QFileDialog>(
        [&](QFileDialog& f) {
            f.setDirectory(QString::fromStdString(carpeta.path().string()));
            f.setViewMode(QFileDialog::Detail);
            auto* vista = f.findChild<QTreeView*>("treeView");
            ASSERT_NE(vista, nullptr);
            QAbstractItemModel* m = vista->model();
            EXPECT_TRUE(QTest::qWaitFor([&] { return m->rowCount(vista->rootIndex()) >= 2; }, 10000));
            for (int c = 0; c < 4; ++c) cabeceras.push_back(m->headerData(c, Qt::Horizontal).toString().toStdString());
            for (int r = 0; r < m->rowCount(vista->rootIndex()); ++r) {
                const QModelIndex i = m->index(r, 0, vista->rootIndex());
                visto[i.data().toString().toStdString()] =
                    i.siblingAtColumn(1).data().toString().toStdString() + " | " +
                    i.siblingAtColumn(2).data().toString().toStdString();
            }
            if (auto* lado = f.findChild<QListView*>("sidebar"))
                for (int r = 0; r < lado->model()->rowCount(); ++r)
                    lugares.push_back(lado->model()->index(r, 0).data().toString().toStdString());
            visto["lookInLabel"] = f.findChild<QLabel*>("lookInLabel")->text().toStdString();
            visto["fileNameLabel"] = f.findChild<QLabel*>("fileNameLabel")->text().toStdString();
            f.reject();
        },
        [] { vlm::ordenes::Orden_Ejecuta("1614"); });
    // Qt's own Spanish, read here from Qt's file apart from the program.
    QTranslator qt;
    ASSERT_TRUE(qt.load("qtbase_es", QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    auto de_qt = [&](const char* c, const char* t) { return qt.translate(c, t).toStdString(); };
    EXPECT_EQ(visto["lookInLabel"], de_qt("QFileDialog", "Look in:"));
    EXPECT_EQ(visto["fileNameLabel"], de_qt("QFileDialog", "File &name:"));
    EXPECT_EQ(cabeceras, (std::vector<std::string>{de_qt("QFileSystemModel", "Name"), de_qt("QFileSystemModel", "Size"),
                                                   de_qt("QFileSystemModel", "Type"),
                                                   de_qt("QFileSystemModel", "Date Modified")}));
    EXPECT_NE(visto["lookInLabel"], "Look in:");
    EXPECT_EQ(visto["dos.pdf"].substr(0, 8), "2,0 kB |") << visto["dos.pdf"];
    EXPECT_EQ(visto["obra"].substr(visto["obra"].find('|')), "| Carpeta") << visto["obra"];
    EXPECT_NE(std::find(lugares.begin(), lugares.end(), "Equipo"), lugares.end());
}

// The side panel's row icons show their pictures and say what they do; a
// click still runs the icon's switch.
TEST_F(Programa, LosIconosDelPanelLateralTienenDibujoYRotulo) {
    Arranca();
    ASSERT_NE(w->Lateral, nullptr);
    const QImage blanco =
        QPixmap(QString::fromStdString(std::string(VLM_RECURSOS) + "/Gif/1000p.gif")).toImage().convertToFormat(QImage::Format_RGB32);
    for (const auto& [i, b] : w->Lateral->Ico2) {
        const std::string tip = b->toolTip().toStdString();
        SCOPED_TRACE(b->Infomacion.toStdString() + " " + tip);
        EXPECT_FALSE(tip.empty());
        EXPECT_NE(tip, b->Infomacion.toStdString());  // a caption, not the bare number
        if (i == 36 || i == 37) {
            // The background's and the current layer's swatches are plain colours, no picture.
            EXPECT_TRUE(b->Imagen().isNull());
            continue;
        }
        const QImage dibujo = b->Imagen().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_FALSE(dibujo.isNull());
        EXPECT_NE(dibujo, blanco);
    }
    EXPECT_EQ(w->Lateral->Ico2.at(1)->toolTip().toStdString(), "Ver polilíneas");
    const std::int32_t antes = Dibujo_Actual.Pols.DibujaPol;
    w->Lateral->Ico2.at(1)->show();
    QTest::mouseClick(w->Lateral->Ico2.at(1), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_NE(Dibujo_Actual.Pols.DibujaPol, antes);
}

TEST_F(Programa, UnaCalculadoraQueFaltaSeDiceSinInformeDeError) {
    Arranca();
    R_Grabar_un_dato_en_Win("Velmora", "Opciones", "Calculadora", std::string_view("/no/hay/calculadora"));
    d.llamadas.clear();
    d.respuestas.push_front(vlm::platform::resp::OK);  // the message's answer; the close keeps its No
    vlm::ordenes::Orden_Ejecuta("8001");
    ASSERT_EQ(d.llamadas.size(), 1u);
    EXPECT_EQ(d.llamadas[0].prompt,
              "No se puede abrir la calculadora \"/no/hay/calculadora\": no está instalada en el sistema.");
    EXPECT_EQ(d.llamadas[0].prompt.find("Error nº"), std::string::npos);
}

// The first start fills the screen; later starts put the window back where
// the user closed it, or maximised when it was closed so.
TEST_F(Programa, LaVentanaAbreMaximizadaLaPrimeraVezYLuegoComoSeCerro) {
    auto reabre = [&] {
        ASSERT_TRUE(w->close());
        w.reset();
        instalado = {};
        vlm::ordenes::Motor_Reinicia();
        vlm::Servicios_Reinicia();
        Arranca();
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
    };
    Arranca();
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    EXPECT_TRUE(w->isMaximized());
    w->showNormal();
    w->setGeometry(120, 90, 640, 480);
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    const QRect dejada = w->frameGeometry();
    reabre();
    EXPECT_FALSE(w->isMaximized());
    EXPECT_NEAR(w->frameGeometry().x(), dejada.x(), 1);
    EXPECT_NEAR(w->frameGeometry().y(), dejada.y(), 1);
    w->showMaximized();
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    reabre();
    EXPECT_TRUE(w->isMaximized());
}

namespace {

// Every caption a window shows: its title (unless the program gave it),
// the texts of its labels, buttons, frames and tabs, each once; what its
// lists hold is data (a path, a printer, a filter), not a caption.
std::set<std::string> Rotulos(QWidget& v, bool con_titulo) {
    std::set<std::string> r;
    auto pon = [&r](const QString& t) {
        QString s = t;
        s.remove('&');
        s = s.trimmed();
        if (s.contains(QRegularExpression("[A-Za-z]{2}"))) r.insert(s.toStdString());
    };
    if (con_titulo) pon(v.windowTitle());
    for (QWidget* h : v.findChildren<QWidget*>()) {
        if (!h->isVisibleTo(&v)) continue;
        if (auto* l = qobject_cast<QLabel*>(h)) pon(l->text());
        else if (auto* b = qobject_cast<QAbstractButton*>(h)) pon(b->text());
        else if (auto* g = qobject_cast<QGroupBox*>(h)) pon(g->title());
        else if (auto* t = qobject_cast<QTabWidget*>(h)) {
            for (int i = 0; i < t->count(); ++i) pon(t->tabText(i));
        }
    }
    return r;
}

}  // namespace

// Qt's own dialogs (page setup, print, file) and the program's colour picker
// in each of the six languages, chosen from the menu as a user chooses it:
// in every language but English none shows a caption that the English
// interface shows, but for the few that are the same words there; the
// colour picker, the program's own, reads as in Spanish in every language.
TEST_F(Programa, LosDialogosDeQtHablanLaLenguaElegida) {
    Arranca();
    vlm::test::TempDir carpeta;
    struct Dialogo {
        const char* nombre;
        const char* orden;
        bool de_qt;
        bool titulo_de_qt;  // the file dialog's title is the program's own
    };
    const Dialogo dialogos[] = {{"página", "1617", true, true},
                                {"impresora", "1616", true, true},
                                {"ficheros", "1614", true, false},
                                {"color", "9892", false, true}};
    auto abre = [&](const Dialogo& d) {
        std::set<std::string> r;
        bool visto = false;
        vlm::test::responde<QDialog>(
            [&](QDialog& v) {
                visto = true;
                if (auto* f = qobject_cast<QFileDialog*>(&v))
                    f->setDirectory(QString::fromStdString(carpeta.path().string()));
                QApplication::processEvents();
                r = Rotulos(v, d.titulo_de_qt);
                v.reject();
            },
            [&] { vlm::ordenes::Orden_Ejecuta(d.orden); });
        EXPECT_TRUE(visto) << d.nombre;
        return r;
    };
    // The menu's language entries: Spanish, Portuguese, Italian, English,
    // French, German.
    const std::pair<const char*, const char*> lenguas[] = {{"1854", "IN"}, {"1851", "ES"}, {"1852", "PT"},
                                                           {"1853", "IT"}, {"1855", "FR"}, {"1856", "AL"}};
    // Captions that are the same words in that language.
    const std::map<std::string, std::set<std::string>> iguales = {
        {"PT", {"OK"}}, {"IT", {"OK"}}, {"FR", {"OK", "Orientation", "Options >>", "Portrait", "Type :"}},
        {"AL", {"OK", "Name:"}}};
    std::map<std::string, std::set<std::string>> ingles, español;
    for (const auto& [orden, lengua] : lenguas) {
        SCOPED_TRACE(lengua);
        vlm::ordenes::Orden_Ejecuta(orden);
        ASSERT_EQ(R_Lee_un_dato_en_Win("Velmora", "Configuaracion", "Idioma", ""), lengua);
        for (const Dialogo& d : dialogos) {
            SCOPED_TRACE(d.nombre);
            const std::set<std::string> r = abre(d);
            EXPECT_FALSE(r.empty());
            if (std::string_view(lengua) == "IN") {
                ingles[d.nombre] = r;
                continue;
            }
            if (std::string_view(lengua) == "ES") español[d.nombre] = r;
            if (!d.de_qt) {
                EXPECT_EQ(r, español[d.nombre]);
                continue;
            }
            const auto mismos = iguales.count(lengua) ? iguales.at(lengua) : std::set<std::string>{};
            std::vector<std::string> en_ingles;
            for (const std::string& t : r)
                if (ingles[d.nombre].count(t) && !mismos.count(t)) en_ingles.push_back(t);
            EXPECT_TRUE(en_ingles.empty()) << ::testing::PrintToString(en_ingles);
        }
    }
}
