// Every command the installed program registers is offered to the user by
// a shipped entry point, and every number an entry point offers runs a
// branch. The entry points are read where the user meets them: the menu
// file's entries and sub-menu entries, the shipped icon-bar lists, the rows
// of the command finder's list that show a menu path (run through the code
// table), the icons of the main window and of the tool windows the commands
// open (each pressed, with the dispatcher only noting the number it is
// handed), the key table, the drawing area's context menu and the photo
// toolbar's codes. The command table's own filler (the registered numbers
// no menu lists) is not an entry point. The files are read from a folder
// given, so a copy of the program folder with one entry taken away shows
// that the census sees it go.
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/commands/barras/ficheros_barras.h"
#include "libs/Vlm4_Ico1/boton_icono.h"
#include "app/commands/barras/barras_iconos_qt.h"
#include "libs/Vlm4_Ico1/IcoN.h"
#include "app/commands/menus/arranque_menus.h"
#include "app/commands/menus/paneles_menu.h"
#include "app/commands/menus/tabla_ordenes.h"
#include "app/commands/motor/despachador.h"
#include "app/commands/motor/despacho.h"
#include "app/commands/motor/raton_dibujo.h"
#include "app/commands/motor/teclas_orden.h"
#include "app/commands/tablas/fotos.h"
#include "app/core/entities/puntos.h"
#include "app/core/servicios/vista.h"
#include "app/project/gestion_dibujos.h"
#include "app/shell/tests/programa_comun.h"
#include "app/shell/ventana/f_foto1.h"
#include "common/fichero_atomico.h"
#include "common/intercambio.h"
#include "common/texto.h"
#include "vlm_test/modal.h"
#include "libs/Cmdfindr/lista_comandos.h"
#include "libs/Vlm4_Tabla/Tabla0.h"
#include "libs/Vlm4_cmd/f_cmd.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "libs/Vlm4_menuO1/menu_tabla.h"
#include "libs/Cmdfindr/C_Comandos_Rf.h"
#include "common/registro.h"
#include "platform/shell/shell.h"

namespace {

using Entradas = Programa_Fixture;

bool es_numero(const std::string& s) {
    if (s.size() != 4) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// Where each offered number was found (the first place).
using Ofertas = std::map<std::string, std::string>;

void ofrece(Ofertas& o, const std::string& numero, const std::string& donde) {
    const std::string n = vlm::Trim(numero);
    if (es_numero(n)) o.emplace(n, donde);
}

// The file of the program folder `carpeta` the program reads from its own
// folder under the same name.
std::string en(const std::string& carpeta, const std::string& fichero) {
    return carpeta + "/" + std::filesystem::path(fichero).filename().string();
}

// The entries and sub-menu entries of the menu file; a group title and an
// entry that opens a sub-menu are places, not commands.
void del_menu(Ofertas& o, const std::string& carpeta) {
    T_menu01 menu;
    vlm::menu::Fallo fallo;
    ASSERT_TRUE(vlm::menu::Lee_Menu(en(carpeta, vlm::ordenes::Fichero_Menu()), menu, fallo)) << fallo.descripcion;
    for (std::int32_t g = 1; g <= menu.NuF; ++g) {
        const T_Form01& f = menu.Frm[static_cast<std::size_t>(g)];
        for (std::int32_t b = 1; b <= f.Nub; ++b) {
            const T_Boton01& e = f.Bt[static_cast<std::size_t>(b)];
            if (e.Tipo == 3) ofrece(o, e.Info, "menú " + f.Nombre);
            if (e.Tipo != 4) continue;
            for (std::int32_t k = 1; k <= e.NumSub; ++k)
                ofrece(o, e.SubMn[static_cast<std::size_t>(k)].Info, "menú " + f.Nombre + " - " + e.Texto);
        }
    }
}

void de_las_barras(Ofertas& o, const std::string& carpeta) {
    namespace b = vlm::barras;
    for (auto nombre : {b::Fichero_V, b::Fichero_V3D, b::Fichero_H}) {
        const std::string texto = vlm::Lee_Fichero_Entero(en(carpeta, std::string(nombre)));
        int error = 0;
        const auto e = nombre == b::Fichero_H ? b::Entradas_Horizontales(texto, error) : b::Entradas_Verticales(texto, error);
        EXPECT_EQ(error, 0) << nombre;
        // A number whose fourth figure is 0 is a separator of the bar.
        for (const std::string& n : e)
            if (n.size() == 4 && n[3] != '0') ofrece(o, n, std::string(nombre));
    }
}

// A finder row runs the number its reference stands for in the code table;
// a row without a menu path shows the user nothing to choose.
void del_buscador(Ofertas& o, const std::string& carpeta) {
    vlm::Diccionario_Intercambio tabla;
    ASSERT_TRUE(tabla.Lee(carpeta + "/INTERCAMBIO.TXT"));
    auto ref = [&](const std::string& c) {
        const std::string* p = tabla.Busca(c);
        return p ? *p : std::string("????");
    };
    const auto lista = vlm::buscador::Lee_Lista(
        vlm::buscador::Lineas_Lista(vlm::Lee_Fichero_Entero(en(carpeta, vlm::buscador::Fichero_Lista()))), ref);
    ASSERT_FALSE(lista.filas.empty());
    for (const auto& f : lista.filas) {
        if (vlm::Trim(f.ruta).empty()) continue;
        const std::string* n = tabla.Busca(f.referencia);
        EXPECT_TRUE(n && vlm::Trim(*n) == vlm::Trim(f.numero)) << "fila del buscador sin orden: " << f.numero;
        if (n) ofrece(o, *n, "buscador");
    }
}

// Each icon of every window clicked once; the dispatcher notes what it is
// handed and runs nothing. Icons a click removes are skipped; icons it adds
// are clicked too.
void de_los_iconos(Ofertas& o) {
    std::vector<std::string> dados;
    auto previo = vlm::ordenes::Pon_Despachador([&](const std::string& n) { dados.push_back(n); });
    std::set<QObject*> vistos;
    for (bool nuevos = true; nuevos;) {
        nuevos = false;
        std::vector<QPointer<vlm::ico::BotonIcono>> iconos;
        for (QWidget* w : QApplication::allWidgets())
            if (auto* i = qobject_cast<vlm::ico::BotonIcono*>(w); i && !vistos.count(i)) iconos.emplace_back(i);
        for (const QPointer<vlm::ico::BotonIcono>& i : iconos) {
            if (!i) continue;
            vistos.insert(i.data());
            nuevos = true;
            const std::string donde = "icono de " + i->window()->windowTitle().toStdString();
            dados.clear();
            // An icon not laid out yet has no area to be clicked in.
            if (i->rect().isEmpty()) i->resize(16, 16);
            const QPointF p(i->width() / 2.0, i->height() / 2.0);
            for (auto t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                if (!i) break;
                QMouseEvent e(t, p, i->mapToGlobal(p), Qt::LeftButton,
                              t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(i.data(), &e);
            }
            for (const std::string& n : dados) ofrece(o, n, donde);
            // An icon of a command whose window runs it itself (the side
            // panel's display switches) hands nothing on: that command is
            // offered. Other icons' numbers only name their pictures.
            if (auto* c = qobject_cast<IcoN*>(i.data()); c && dados.empty()) {
                const std::string n = vlm::Trim(c->Infomacion.toStdString());
                if (vlm::ordenes::Hay_Rama(n)) ofrece(o, n, donde);
            }
        }
    }
    vlm::ordenes::Pon_Despachador(previo);
}

// The keys of the main window's own table that run a number.
// A key whose number has no branch does nothing (the Menus tests show it).
void de_las_teclas(Ofertas& o) {
    for (const auto& t : vlm::ordenes::Teclas_Ordenes())
        if (vlm::ordenes::Hay_Rama(t.orden)) ofrece(o, t.orden, "tecla " + std::to_string(t.tecla));
}

// The menu's group titles and the entries that open a sub-menu: places in
// the menu, not commands.
std::set<std::string> cabeceras(const T_menu01& menu) {
    std::set<std::string> c;
    for (std::int32_t g = 1; g <= menu.NuF && g < static_cast<std::int32_t>(menu.Frm.size()); ++g) {
        c.insert(std::to_string(g * 1000));
        const T_Form01& f = menu.Frm[static_cast<std::size_t>(g)];
        for (std::int32_t b = 1; b <= f.Nub && b < static_cast<std::int32_t>(f.Bt.size()); ++b)
            if (f.Bt[static_cast<std::size_t>(b)].Tipo == 4) c.insert(vlm::Trim(f.Bt[static_cast<std::size_t>(b)].Info));
    }
    return c;
}

// The photo toolbar raises codes; the photo editing hands some of them on
// as command numbers.
void de_la_barra_de_fotos(Ofertas& o) {
    for (const auto& b : vlm::foto_barra::Botones())
        for (const auto& [codigo, numero] : Foto_Ordenes())
            if (codigo == b.codigo) ofrece(o, numero, "barra de fotos");
}

// Each entry the drawing area's context menu shows and lets be chosen,
// chosen once with the dispatcher only noting the number it is handed.
void del_menu_del_dibujo(Ofertas& o) {
    std::vector<std::string> dados;
    auto previo = vlm::ordenes::Pon_Despachador([&](const std::string& n) { dados.push_back(n); });
    for (const vlm::Entrada_Menu& e : vlm::ordenes::Menu_Raton_Construye()) {
        if (!e.visible || !e.enabled || e.separador || e.caption.empty()) continue;
        dados.clear();
        vlm::ordenes::Menu_Raton_Elige(e.nombre);
        for (const std::string& n : dados) ofrece(o, n, "menú del dibujo: " + e.caption);
    }
    vlm::ordenes::Pon_Despachador(previo);
}

// A segment of two new points in the current drawing.
void segmento(double x) {
    const std::int32_t n = Dibujo_Actual.Pt.nPtos;
    Ptos_crea_uno_NXYZC("", x, 0, 100, "", 0);
    Ptos_crea_uno_NXYZC("", x + 10, 0, 101, "", 0);
    VArray<std::int32_t> l;
    l.ReDim(2);
    l[1] = n + 1, l[2] = n + 2;
    Pol_crea_Indices(2, l);
}

// The linear work's panel over the drawing: its first icon invites to pick
// the typical section in a section drawing with a polyline, and the grade
// line in a longitudinal drawing of a work with its sections and profiles.
void del_panel_de_la_obra(F_vlm& w, Ofertas& o) {
    auto pulsa = [&](const std::string& donde) {
        if (auto& d = vlm::servicio_vista().Dibuja_Entidades) d();
        Programa_Fixture::pinta();
        auto* b = w.FraPDF ? w.FraPDF->findChild<QToolButton*>("IcoN1_1") : nullptr;
        if (!b || !b->isVisibleTo(&w)) return;
        std::vector<std::string> dados;
        auto previo = vlm::ordenes::Pon_Despachador([&](const std::string& n) { dados.push_back(n); });
        b->click();
        vlm::ordenes::Pon_Despachador(previo);
        for (const std::string& n : dados) ofrece(o, n, donde);
    };
    Añade_SECCION_Velmora();
    segmento(0);
    pulsa("panel de la obra en una sección tipo");
    for (int i = 0; i < 3; ++i) Añade_PERFIL_Velmora();
    Añade_LONGITUDINAL_Velmora();
    segmento(0), segmento(20), segmento(40);
    pulsa("panel de la obra en un longitudinal");
}

// What the running program offers besides its files: the windows' icons
// (the tool windows with icons of their own open as a user opens them), the
// keys, the photo toolbar, the drawing's context menu and the linear work's
// panel.
Ofertas en_marcha(F_vlm& w) {
    Programa_Fixture::orden("6028");
    Ofertas o;
    de_la_barra_de_fotos(o);
    de_las_teclas(o);
    de_los_iconos(o);
    del_menu_del_dibujo(o);
    del_panel_de_la_obra(w, o);
    return o;
}

// The registered commands that nothing offers, with the files of the
// program folder `carpeta` and what the running program offers itself.
std::string sin_entrada(const std::string& carpeta, Ofertas o) {
    del_menu(o, carpeta);
    de_las_barras(o, carpeta);
    del_buscador(o, carpeta);
    std::string r;
    for (const std::string& n : vlm::ordenes::Ramas_Exactas())
        if (es_numero(n) && !o.count(n)) r += " " + n;
    return r;
}

// The lines of a text file without those that begin with `inicio`.
void quita_lineas(const std::filesystem::path& fichero, const std::string& inicio) {
    const std::string texto = vlm::Lee_Fichero_Entero(fichero.string());
    std::string r;
    for (std::size_t i = 0; i < texto.size();) {
        std::size_t f = texto.find('\n', i);
        f = f == std::string::npos ? texto.size() : f + 1;
        if (texto.compare(i, inicio.size(), inicio) != 0) r += texto.substr(i, f - i);
        i = f;
    }
    std::ofstream(fichero, std::ios::binary | std::ios::trunc) << r;
}

}  // namespace

TEST_F(Entradas, CadaOrdenRegistradaSeOfreceYCadaOfrecidaCorre) {
    const Ofertas programa = en_marcha(*w);
    EXPECT_EQ(sin_entrada(VLM_RECURSOS, programa), "") << "órdenes registradas que nada ofrece";

    // A number the program does not hold yet is offered only as a greyed
    // menu entry (and its finder row, the menu's path).
    Ofertas o = programa;
    del_menu(o, VLM_RECURSOS);
    de_las_barras(o, VLM_RECURSOS);
    del_buscador(o, VLM_RECURSOS);
    const std::set<std::string> lugares = cabeceras(w->Menu);
    std::string sin_rama;
    for (const auto& [n, donde] : o) {
        if (vlm::ordenes::Hay_Rama(n) || lugares.count(n)) continue;
        if (vlm::ordenes::Busca_Etiqueta(std::stoi(n)) && !w->Paneles->Habilitada(n)) continue;
        sin_rama += " " + n + " (" + donde + ")";
    }
    EXPECT_EQ(sin_rama, "") << "órdenes ofrecidas sin rama";
}

// The census sees an entry go: a copy of the program folder whose finder
// list lost the only row of a command offered nowhere else, or whose menu
// lost the only entry of one, reports that command and nothing more.
TEST_F(Entradas, UnaEntradaQuitadaDejaSuOrdenSinEntrada) {
    const Ofertas programa = en_marcha(*w);
    struct Caso {
        const char* fichero;
        const char* linea;  // the beginning of the line taken away
        const char* orden;
    };
    const Caso casos[] = {
        {"Comandos Velmora 2025.txt", "4218|", "4218"},  // only the finder offers it
        {"Menu 2025.txt", "=4216", "4216"},              // the menu and its finder row
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.orden);
        vlm::test::TempDir copia;
        std::filesystem::copy(VLM_RECURSOS, copia.path(), std::filesystem::copy_options::recursive);
        ASSERT_EQ(sin_entrada(copia.str(), programa), "");
        quita_lineas(copia.path() / c.fichero, c.linea);
        if (std::string(c.fichero) == "Menu 2025.txt")
            quita_lineas(copia.path() / "Comandos Velmora 2025.txt", std::string(c.orden) + "|");
        EXPECT_EQ(sin_entrada(copia.str(), programa), std::string(" ") + c.orden);
    }
}

// The shortcut list and the user-bar editor hold every registered command,
// the menu's and the others alike.
TEST_F(Entradas, LaListaDeTeclasYElEditorDeBarrasTienenCadaOrden) {
    const std::vector<std::string> registradas = vlm::ordenes::Ramas_Exactas();
    // The shortcut list leaves out, as the menu's sub-menu heads, the numbers
    // whose fourth figure is 0.
    auto faltan = [&](const std::set<std::string>& hay, bool cabeceras = true) {
        std::string f;
        for (const std::string& n : registradas)
            if (es_numero(n) && (cabeceras || n[3] != '0') && !hay.count(n)) f += " " + n;
        return f;
    };

    std::set<std::string> en_la_lista;
    std::string sin_texto;  // rows whose caption is only the number
    vlm::test::responde<vlm::cmd::f_cmd>(
        [&](vlm::cmd::f_cmd& f) {
            for (std::int32_t i = 1; i < f.tblCapas->Rows(); ++i) {
                const std::string n = vlm::Trim(f.tblCapas->TextMatrix(i, 1));
                en_la_lista.insert(n);
                const std::string t = vlm::Trim(f.tblCapas->TextMatrix(i, 3));
                if (t.empty() || t == n) sin_texto += " " + n;
            }
            f.Aceptar->click();
        },
        [] { orden("1861"); });
    EXPECT_EQ(faltan(en_la_lista, false), "") << "órdenes que la lista de teclas no tiene";
    EXPECT_EQ(sin_texto, "") << "filas de la lista de teclas sin su texto";

    orden("1872");
    QTreeWidget* arbol = w->Barras->TreeView2;
    ASSERT_TRUE(a_la_vista(arbol));
    std::set<std::string> en_el_arbol;
    for (QTreeWidgetItemIterator i(arbol); *i; ++i)
        en_el_arbol.insert((*i)->data(0, Qt::UserRole + 1).toString().toStdString());  // the number the bar takes
    EXPECT_EQ(faltan(en_el_arbol), "") << "órdenes que el editor de barras no tiene";

    // One of the others ticked goes onto the user's bar with its caption.
    QTreeWidgetItem* otra = nullptr;
    for (QTreeWidgetItemIterator i(arbol); *i && !otra; ++i)
        if ((*i)->data(0, Qt::UserRole + 1).toString() == "8869") otra = *i;
    ASSERT_TRUE(otra);
    EXPECT_EQ(otra->text(0).toStdString(), "Órbita 3D");
    otra->setCheckState(0, Qt::Checked);
    pinta();
    bool en_barra = false;
    for (QWidget* x : QApplication::allWidgets())
        if (auto* i = qobject_cast<IcoN*>(x); i && i->Infomacion == "8869" && w->CooBarV1->isAncestorOf(i)) en_barra = true;
    EXPECT_TRUE(en_barra);
}

namespace {
struct Shell_Anotado : vlm::platform::Shell {
    std::vector<std::string> abiertos;
    bool abrir(const std::string& destino) override {
        abiertos.push_back(destino);
        return true;
    }
};
}  // namespace

// The entries the menu gained run what their commands do: the guide of the
// box-cut opens in the desktop's viewer, the longitudinal export says when
// there is nothing to write, and the settings reset opens its window, which
// speaks of this program's settings and leaves them when closed.
TEST_F(Entradas, LasEntradasDelMenuDeAyudaYPerfilesCorren) {
    Shell_Anotado shell;
    vlm::platform::Shell* anterior = vlm::platform::set_shell(&shell);
    orden("4213");
    vlm::platform::set_shell(anterior);
    ASSERT_EQ(shell.abiertos.size(), 1u);
    EXPECT_EQ(std::filesystem::path(shell.abiertos[0]).filename().string(),
              "Cajear y cubicar una Typical Cross-Section.pdf");
    EXPECT_EQ(std::filesystem::path(shell.abiertos[0]).parent_path().filename().string(), "Novedades");
    // The guide is there, a PDF its reader reads, and it walks through the
    // box-cut by the commands' numbers.
    ASSERT_TRUE(std::filesystem::is_regular_file(shell.abiertos[0])) << shell.abiertos[0];
    const std::string guia = vlm::test::salida_de_programa({"pdftotext", shell.abiertos[0], "-"});
    for (const char* paso : {"Cajear y cubicar una obra con su sección tipo", "(5106)", "4212", "(5119)", "(4211)",
                             "(5113)", "(5517)", "(5518)", "(5516)", "Cubicar Obra Lineal"})
        EXPECT_NE(guia.find(paso), std::string::npos) << paso << "\n" << guia;

    orden("4412");
    EXPECT_TRUE(mensaje_visto("No hay perfiles del Terreno"));

    R_Grabar_un_dato_en_Win("Velmora", "Prueba", "Clave", std::string_view("sigue"));
    std::string texto;
    vlm::test::responde<frmRegistro>(
        [&](frmRegistro& f) {
            texto = f.lblInfo->text().toStdString();
            vlm::test::clic(f.cmdSalir, Qt::LeftButton);
        },
        [] { orden("8041"); });
    EXPECT_EQ(texto.find("Windows"), std::string::npos) << texto;
    EXPECT_NE(texto.find("Registro de Velmora"), std::string::npos) << texto;
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Prueba", "Clave", std::string_view("")), "sigue");
}
