// Every command the installed program registers is offered to the user by
// a shipped entry point, and every number an entry point offers runs a
// branch. The entry points are read where the program reads them: the menu
// file through the command table, the shipped icon-bar lists, the command
// finder's list with the code table it runs its rows through, the icons of
// the main window and of the tool windows the commands open (each pressed,
// with the dispatcher only noting the number it is handed), the key table and
// the photo toolbar's codes.
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/commands/barras/ficheros_barras.h"
#include "libs/Vlm4_Ico1/boton_icono.h"
#include "app/commands/barras/barras_iconos_qt.h"
#include "app/commands/menus/IcoN.h"
#include "app/commands/menus/paneles_menu.h"
#include "app/commands/menus/tabla_ordenes.h"
#include "app/commands/motor/despachador.h"
#include "app/commands/motor/despacho.h"
#include "app/commands/motor/teclas_orden.h"
#include "app/commands/tablas/fotos.h"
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

void del_menu(Ofertas& o) {
    for (std::int32_t i = 1; i <= NEtiquetas; ++i)
        ofrece(o, std::to_string(Etiquetas[static_cast<std::size_t>(i)].Numero), "menú");
}

void de_las_barras(Ofertas& o) {
    namespace b = vlm::barras;
    for (auto nombre : {b::Fichero_V, b::Fichero_V3D, b::Fichero_H}) {
        const std::string texto = vlm::Lee_Fichero_Entero(b::Fichero_Programa(nombre));
        int error = 0;
        const auto e = nombre == b::Fichero_H ? b::Entradas_Horizontales(texto, error) : b::Entradas_Verticales(texto, error);
        EXPECT_EQ(error, 0) << nombre;
        // A number whose fourth figure is 0 is a separator of the bar.
        for (const std::string& n : e)
            if (n.size() == 4 && n[3] != '0') ofrece(o, n, std::string(nombre));
    }
}

// A finder row runs the number its reference stands for in the code table.
void del_buscador(Ofertas& o) {
    vlm::Diccionario_Intercambio tabla;
    ASSERT_TRUE(tabla.Lee(vlm::Carpeta_Programa() + "/INTERCAMBIO.TXT"));
    auto ref = [&](const std::string& c) {
        const std::string* p = tabla.Busca(c);
        return p ? *p : std::string("????");
    };
    const auto lista = vlm::buscador::Lee_Lista(
        vlm::buscador::Lineas_Lista(vlm::Lee_Fichero_Entero(vlm::buscador::Fichero_Lista())), ref);
    ASSERT_FALSE(lista.filas.empty());
    for (const auto& f : lista.filas) {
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

}  // namespace

TEST_F(Entradas, CadaOrdenRegistradaSeOfreceYCadaOfrecidaCorre) {
    // The tool windows with icons of their own, open as a user opens them.
    orden("6028");
    Ofertas o;
    del_menu(o);
    de_las_barras(o);
    del_buscador(o);
    de_la_barra_de_fotos(o);
    de_las_teclas(o);
    de_los_iconos(o);

    std::string sin_entrada;
    for (const std::string& n : vlm::ordenes::Ramas_Exactas())
        if (es_numero(n) && !o.count(n)) sin_entrada += " " + n;
    EXPECT_EQ(sin_entrada, "") << "órdenes registradas que nada ofrece";

    // A number the program does not hold yet is offered only as a greyed
    // menu entry (and its finder row, the menu's path).
    const std::set<std::string> lugares = cabeceras(w->Menu);
    std::string sin_rama;
    for (const auto& [n, donde] : o) {
        if (vlm::ordenes::Hay_Rama(n) || lugares.count(n)) continue;
        if (vlm::ordenes::Busca_Etiqueta(std::stoi(n)) && !w->Paneles->Habilitada(n)) continue;
        sin_rama += " " + n + " (" + donde + ")";
    }
    EXPECT_EQ(sin_rama, "") << "órdenes ofrecidas sin rama";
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
    vlm::test::responde<vlm::cmd::f_cmd>(
        [&](vlm::cmd::f_cmd& f) {
            for (std::int32_t i = 1; i < f.tblCapas->Rows(); ++i) en_la_lista.insert(vlm::Trim(f.tblCapas->TextMatrix(i, 1)));
            f.Aceptar->click();
        },
        [] { orden("1861"); });
    EXPECT_EQ(faltan(en_la_lista, false), "") << "órdenes que la lista de teclas no tiene";

    orden("1872");
    QTreeWidget* arbol = w->Barras->TreeView2;
    ASSERT_TRUE(arbol && arbol->isVisibleTo(w.get()));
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
