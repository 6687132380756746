/*
 * Plans, builds and places the two cascading menu panels and turns pointer and click events into
 * commands. A tab event reaches Menu011_MenuP, which rebuilds the drop-down only when Menu_Actual
 * names another group, then fits it to the window. Entering an entry records it in Ico_Señalado
 * and Orden_Sub and arms either the help or the sub-menu; Menu_Sub_Crea draws what Plan_Sub_Menu
 * worked out. Releasing a command entry closes both panels through QuitaMenu before Orden_Ejecuta
 * runs. Table sizes are twips, widget geometry is pixels, and buttons are created once and reused
 * from group to group.
 */
#include "app/commands/menus/paneles_menu.h"

#include <QColor>
#include <QFrame>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "app/commands/motor/despacho.h"
#include "common/errores.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_Ico1/Ico1.h"
#include "libs/Vlm4_Sis/ventanas_sis.h"
#include "libs/Vlm4_menuO1/Menu01.h"
#include "platform/gdi/nombres_controles.h"

namespace vlm::ordenes {

// A path with "/" and no backslash keeps "/"; any other gets a backslash. "/home/x/a.txt" becomes
// "/ho.../a.txt". Cutting through QString counts characters instead of UTF-8 bytes, so an accented
// letter is not split.
std::string Ruta_Corta(const std::string& ruta) {
    const char sep = ruta.find('/') != std::string::npos && ruta.find('\\') == std::string::npos ? '/' : '\\';
    return QString::fromStdString(ruta).left(3).toStdString() + "..." + sep + S_Extrae_Nombre_de_Ruta(ruta);
}

// Computes without touching a widget. The plan's buttons point into `menu`, so use the plan before
// the table is changed or destroyed.
Plan_Submenu Plan_Sub_Menu(const T_menu01& menu, const std::string& numero) {
    Plan_Submenu p;
    const T_Boton01* b = nullptr;
    const T_Form01* grupo = nullptr;
    // Groups and entries count from 1 and slot 0 is not searched. Each loop also stops at the
    // vector's size, so a count larger than the data does not read past its end.
    for (std::int32_t g = 1; g <= menu.NuF && !b && g < static_cast<std::int32_t>(menu.Frm.size()); ++g) {
        const T_Form01& f = menu.Frm[static_cast<std::size_t>(g)];
        for (std::int32_t j = 1; j <= f.Nub && j < static_cast<std::int32_t>(f.Bt.size()); ++j)
            if (f.Bt[static_cast<std::size_t>(j)].Info == numero) {
                b = &f.Bt[static_cast<std::size_t>(j)];
                grupo = &f;
                break;
            }
    }
    if (!b) return p;
    p.hallado = true;
    // Adds 60 twips to the list's width for the frame: 32707 still passes as 32767, while 32708
    // throws.
    auto ancho16 = [](std::int32_t a) {
        const std::int32_t w = a + 60;
        if (w > 32767 || w < -32768) throw std::overflow_error("Desbordamiento");
        return w;
    };
    // Appends the sub-entries of `e` as buttons desde + 1 onwards, with their tops moved down by
    // dy. With desde = 10, the first sub-entry becomes button 11. A list too long for the buttons
    // or for its own data throws before anything is drawn.
    auto pon = [&](const T_Boton01& e, std::size_t desde, std::int32_t w, std::int32_t dy) {
        for (std::int32_t k = 1; k <= e.NumSub; ++k) {
            const std::size_t i = desde + static_cast<std::size_t>(k);
            if (i > Botones_Submenu || static_cast<std::size_t>(k) >= e.SubMn.size())
                throw std::out_of_range("Subíndice fuera del intervalo");
            const T_SubMenu01& s = e.SubMn[static_cast<std::size_t>(k)];
            p.botones.push_back({i, &s, w, s.Rur + dy});
        }
    };
    if (S_Val(numero) == 7110) {
        if (grupo->Nub < 2 || grupo->Bt.size() < 3) throw std::out_of_range("Subíndice fuera del intervalo");
        const T_Boton01 &b1 = grupo->Bt[1], &b2 = grupo->Bt[2];
        const std::int32_t w = b1.AnchoSb;
        pon(b1, 0, w, 0);
        // The second list starts 360 twips below the top of the first list's last button: a last
        // top of 3000 moves every top of the second list down by 3360. Its buttons keep the first
        // list's width, while the frame takes the second's width and the sum of both heights.
        const std::int32_t y = p.botones.empty() ? 0 : p.botones.back().rur + 360;
        p.ancho = ancho16(b1.AnchoSb);
        p.alto = b1.AltoSb;
        pon(b2, static_cast<std::size_t>(std::max(0, b1.NumSub)), w, y);
        p.ancho = ancho16(b2.AnchoSb);
        p.alto += b2.AltoSb;
        return p;  // no button is hidden first
    }
    // Buttons left over from a longer sub-menu must go: with 5 sub-entries, 6 to 21 are hidden.
    // With 21 or more the range is empty.
    p.oculta_desde = static_cast<std::size_t>(std::max(0, b->NumSub)) + 1;
    p.oculta_hasta = Ocultos_Submenu;
    pon(*b, 0, b->AnchoSb, 0);
    p.ancho = ancho16(b->AnchoSb);
    p.alto = b->AltoSb;
    return p;
}

// The frames are children of `ventana` and this object is a child of `barra`. The bar, the window
// and the table are held by reference, so they must outlive the panels' use.
PanelesMenu::PanelesMenu(Menu01& barra, QWidget& ventana, T_menu01& menu)
    : QObject(&barra), barra_(barra), ventana_(ventana), menu_(menu) {
    for (QFrame** f : {&fr_menu, &fr_Sub}) {
        *f = new QFrame(&ventana);
        (*f)->setFrameShape(QFrame::Box);
        (*f)->setAutoFillBackground(true);
        (*f)->hide();
    }
    vlm::ui::Nombra(fr_menu, "fr_menu");
    vlm::ui::Nombra(fr_Sub, "fr_Sub");
    for (int i = 0; i < 4; ++i) {
        Line3[i] = new QFrame(i < 2 ? fr_menu : fr_Sub);
        Line3[i]->setAutoFillBackground(true);
        QPalette pal = Line3[i]->palette();
        pal.setColor(QPalette::Window, QColor(0x40, 0x40, 0x40));
        Line3[i]->setPalette(pal);
    }
    // Passing `this` as the context makes Qt drop these connections when the object is destroyed,
    // so no lambda runs on a dead one.
    connect(&barra, &Menu01::MenuP1, this, [this](int m, int x) { Menu011_MenuP(m, x); });
    connect(&barra, &Menu01::MouseMove1, this, [this](int m, int x) {
        vlm::Atrapa(
            "Menu011_MouseMove - Error nº ",
            [&] {
                // Gliding along the tabs moves an open drop-down; otherwise
                // the bar has something to close when the pointer leaves.
                if (fr_menu->isVisible()) {
                    if (m > 0) Menu011_MenuP(m, x);
                } else {
                    Menu_Quitado = false;
                }
            },
            vlm::informe_errores);
    });
    connect(&barra, &Menu01::Clic1, this, [this](int m, int x) { Menu011_Clic(m, x); });
    connect(&barra, &Menu01::DbClic1, this, [this](int m, int x) { Menu011_MenuP(m, x); });
    connect(&barra, &Menu01::TeclaKey1, this, [this](int k, int s) {
        QuitaMenu();
        if (Tecla_Arriba) Tecla_Arriba(k, s);
    });
}

PanelesMenu::~PanelesMenu() = default;

int PanelesMenu::px(double t) const { return vlm::sis::pixeles(&ventana_, t); }
double PanelesMenu::twips(int p) const { return p * vlm::sis::twips_por_pixel(&ventana_); }

// Returns button i, first creating every missing one up to it. A vector of size 3 asked for 5
// gains 3, 4 and 5, all hidden until a caller shows them. The signal handlers capture the index at
// creation, so buttons must not be removed or reordered. The kind is told by the vector's address:
// pass IcoM or IcoB itself, not a copy.
Ico1* PanelesMenu::boton(std::vector<Ico1*>& v, QFrame* padre, std::size_t i) {
    // The sub-menu holds a fixed number of buttons: an entry beyond them
    // fails. The drop-down grows with its group, so every entry shows.
    if (&v != &IcoM && i > Botones_Submenu) throw std::out_of_range("Subíndice fuera del intervalo");
    while (v.size() <= i) {
        auto* b = new Ico1(padre);
        b->hide();
        const int indice = static_cast<int>(v.size());
        b->setObjectName(QStringLiteral("%1_%2").arg(&v == &IcoM ? "IcoM" : "IcoB").arg(indice));
        if (&v == &IcoM) {
            connect(b, &Ico1::Tocado, this, [this, indice](const QString& m) { IcoM_Tocado(indice, m); });
            connect(b, &Ico1::Dentro, this, [this, indice] { IcoM_Dentro(indice); });
            connect(b, &Ico1::Fuera, this, [this, indice] { IcoM_Fuera(indice); });
        } else {
            connect(b, &Ico1::Tocado, this, [this](const QString& m) { IcoB_Tocado(m); });
            connect(b, &Ico1::Dentro, this, [this, indice] { IcoB_Dentro(indice); });
            connect(b, &Ico1::Fuera, this, [this] { IcoB_Fuera(); });
        }
        v.push_back(b);
    }
    return v[i];
}

// Call it after the frame has its final size, since the lines are placed from the current width
// and height. Raising them keeps sibling buttons created later from covering them.
void PanelesMenu::sombra(QFrame* marco, QFrame* abajo, QFrame* derecha, bool entera) {
    // Two-pixel lines 10 twips inside the bottom and the right edge.
    const int W = marco->width(), H = marco->height(), d = px(10);
    abajo->setGeometry(0, H - d - 1, W, 2);
    derecha->setGeometry(W - d - 1, 0, 2, entera ? H : H - d);
    abajo->raise();
    derecha->raise();
    abajo->show();
    derecha->show();
}

// Writes the captions into the table only; buttons on screen change when Menu_crea runs again. A
// missing path, or one stored as "0", shows as "(vacío)".
void PanelesMenu::Recientes_Refresca() {
    if (menu_.NuF < 1) return;
    std::string corta[3];
    for (int i = 0; i < 3; ++i) {
        std::string r = R_Lee_un_dato_en_Win("Velmora", "Fichero", "seguridad " + std::to_string(i + 1), "");
        corta[i] = r.empty() || r == "0" ? std::string("(vacío)") : Ruta_Corta(r);
    }
    for (T_Boton01& e : menu_.Frm[1].Bt) {
        if (e.Info == "1702") e.Texto = corta[0];
        else if (e.Info == "1703") e.Texto = corta[1];
        else if (e.Info == "1704") e.Texto = corta[2];
    }
}

void PanelesMenu::Menu011_Clic(int key, int X) {
    vlm::Atrapa(
        "Menu011_Clic - Error nº ",
        [&] {
            if (Clic_Grupo && Clic_Grupo(key, X)) return;
            // X is a 16-bit place: one 10 twips to its left must still be one.
            if (X - 10 < -32768) throw std::overflow_error("Desbordamiento");
            Menu011_MenuP(key, X - 10);
            barra_.aMarcaIconos1(0);
        },
        vlm::informe_errores);
}

void PanelesMenu::Menu011_MenuP(int menu, int X) {
    vlm::Atrapa(
        "Menu011_MenuP  - Error nº ",
        [&] {
            // The floating panels and the sub-menu go before the group is checked, so a number
            // outside 1..NuF still closes them but leaves the drop-down as it is.
            if (Oculta_Paneles) Oculta_Paneles();
            fr_Sub->hide();
            if (menu < 1 || menu > menu_.NuF) return;
            if (menu == 1) {
                Recientes_Refresca();
                Menu_Actual.clear();  // rebuilt so the new captions show
            }
            // Gliding within the same tab keeps the built buttons and just places the panel again.
            // QuitaMenu sets Menu_Actual to "0", which matches no group, so the first opening
            // after a close rebuilds.
            if (Menu_Actual != std::to_string(menu)) Menu_crea(menu);
            Menu_Actual = std::to_string(menu);
            double left = twips(barra_.x()) + X, top = twips(barra_.y()) + twips(barra_.height()) - 30;
            // The order matters: Desplegable_Coloca reads the panel's position to find the room
            // left in the window, and sombra needs the size that it sets.
            fr_menu->move(px(left), px(top));
            Desplegable_Coloca(menu);
            sombra(fr_menu, Line3[0], Line3[1], false);
            fr_menu->raise();
            fr_menu->show();
            Menu_Abierto = true;
            Menu_Quitado = false;
        },
        vlm::informe_errores);
}

void PanelesMenu::Menu_crea(int a) {
    if (Ico_Señalado > 0 && static_cast<std::size_t>(Ico_Señalado) < IcoM.size()) IcoM[Ico_Señalado]->señalaNo();
    const T_Form01& g = menu_.Frm.at(static_cast<std::size_t>(a));
    // Buttons are shared by all groups: going from 12 entries to 8 hides 9 to 12, which would
    // otherwise show the earlier group's commands.
    for (std::size_t i = static_cast<std::size_t>(g.Nub) + 1; i < IcoM.size(); ++i) IcoM[i]->hide();
    for (std::int32_t i = 1; i <= g.Nub; ++i) {
        if (static_cast<std::size_t>(i) >= g.Bt.size()) break;
        const T_Boton01& e = g.Bt[static_cast<std::size_t>(i)];
        Ico1* b = boton(IcoM, fr_menu, static_cast<std::size_t>(i));
        b->AnchoB = static_cast<std::int16_t>(std::min(g.AnchoB, 32767));
        b->Prop(e.Tipo, QString::fromStdString(e.Info), QString::fromStdString(e.Texto), true,
                QPixmap(QString::fromStdString(e.Imagen)), QString::fromStdString(e.key));
        b->move(px(30), px(e.Rur));
        habilita(b, e.Tipo, e.Info);
        b->show();
    }
    // A negative height in the table stands for 6000 twips. This size is provisional when
    // Menu011_MenuP is the caller, as Desplegable_Coloca sets the final one.
    fr_menu->resize(px(g.Ancho), px(g.alto < 0 ? 6000 : g.alto));
}

void PanelesMenu::Desplegable_Coloca(int a) {
    const T_Form01& g = menu_.Frm.at(static_cast<std::size_t>(a));
    QWidget* v = fr_menu->parentWidget();
    const int ancho = px(g.Ancho);
    const int alto = px(g.alto < 0 ? 6000 : g.alto);
    // The room below the panel's top counts as at least 600 twips, even when the window is
    // smaller.
    const int cabe = v ? std::max(px(600), v->height() - fr_menu->y()) : alto;
    const bool parte = alto > cabe;
    // Taller than the window below the bar: the entries go on in further
    // columns, each starting at the first entry's top.
    const int primera = g.Bt.size() > 1 ? px(g.Bt[1].Rur) : 0;
    int columna = 0, desplaza = 0, alto_usado = 0;
    for (std::int32_t i = 1;
         i <= g.Nub && static_cast<std::size_t>(i) < IcoM.size() && static_cast<std::size_t>(i) < g.Bt.size(); ++i) {
        Ico1* b = IcoM[static_cast<std::size_t>(i)];
        int y = px(g.Bt[static_cast<std::size_t>(i)].Rur) - desplaza;
        // Say cabe is 500, px(60) is 4 and primera is 10. An entry at 480 that is 24 high ends at
        // 504, past 496, so it opens a column at 10 and desplaza becomes 470; the next one, at 504
        // in the table, lands at 34. The test against primera stops an entry taller than the room
        // from opening column after column.
        if (parte && y + b->height() > cabe - px(60) && y > primera) {
            ++columna;
            desplaza += y - primera;
            y = primera;
        }
        b->move(px(30) + columna * ancho, y);
        alto_usado = std::max(alto_usado, y + b->height() + px(100));
    }
    fr_menu->resize(ancho * (columna + 1), parte ? std::min(alto_usado, cabe) : alto);
    // Near the right edge the drop-down moves left so that it shows whole.
    if (v && fr_menu->x() + fr_menu->width() > v->width())
        fr_menu->move(std::max(0, v->width() - fr_menu->width()), fr_menu->y());
}

// Habilitada is asked for type 3 entries alone, those that run a command; type 4 entries, which
// open a sub-menu, stay enabled.
void PanelesMenu::habilita(Ico1* b, std::int16_t tipo, const std::string& numero) {
    const bool activa = tipo != 3 || !Habilitada || Habilitada(numero);
    b->setEnabled(activa);
    if (!activa) {
        b->caption_color = 0x808080;  // grey text, as a disabled entry
        b->update();
    }
}

void PanelesMenu::QuitaMenu() {
    vlm::Atrapa(
        "QuitaMenu  - Error nº ",
        [&] {
            if (Oculta_Paneles) Oculta_Paneles();
            // Menu_Actual must be read before it is reset: the tab's mark is taken off only if a
            // group was current.
            if (S_Val(Menu_Actual) != 0) barra_.aSeñala1(0);
            Menu_Actual = "0";
            auto señal_no = [this] {
                if (Ico_Señalado > 0 && static_cast<std::size_t>(Ico_Señalado) < IcoM.size())
                    IcoM[Ico_Señalado]->señalaNo();
            };
            if (Menu_Abierto) {
                if (fr_menu->isVisible()) {
                    fr_menu->hide();
                    señal_no();
                }
                Menu_Abierto = false;
            }
            if (fr_Sub->isVisible()) {
                fr_Sub->hide();
                señal_no();
            }
            Menu_Quitado = true;
            barra_.Quita1();
        },
        vlm::informe_errores);
}

void PanelesMenu::IcoM_Tocado(int Index, const QString& menu) {
    vlm::Atrapa(
        "IcoM_Tocado - Error nº ",
        [&] {
            // The guard must not hold back the entry just released.
            if (Guarda_Quita) Guarda_Quita();
            // Makes Orden_Sub this entry's number even if no enter event came first; Menu_Sub_Crea
            // is given it below.
            IcoM_Dentro(Index);
            // The sub-menu timer's work at once.
            if (Submenu_Para) Submenu_Para();
            Menu_Sub_Crea(Orden_Sub);
            Ico1* b = IcoM.at(static_cast<std::size_t>(Index));
            if (b->Tipo == 4) return;  // the sub-menu stays open; no command runs
            b->señalaNo();
            QuitaMenu();
            Menu_Abierto = false;
            Orden_Ejecuta(menu.toStdString());
        },
        vlm::informe_errores);
}

void PanelesMenu::IcoM_Dentro(int Index) {
    vlm::Atrapa(
        "IcoM_Dentro - Error nº ",
        [&] {
            // While the guard is on, entries that the pointer crosses neither replace the sub-menu
            // nor take over the mark.
            if (Guarda_Activa && Guarda_Activa()) return;
            if (Ico_Señalado != Index && Ico_Señalado > 0 && static_cast<std::size_t>(Ico_Señalado) < IcoM.size())
                IcoM[static_cast<std::size_t>(Ico_Señalado)]->señalaNo();
            Ico1* b = IcoM.at(static_cast<std::size_t>(Index));
            // An entry already in Orden_Sub is not armed a second time, so its timer or help is
            // not restarted.
            if ((b->Tipo != 3 && b->Tipo != 4) || b->Infomacion.toStdString() == Orden_Sub) return;
            fr_Sub->hide();
            Ico_Señalado = Index;
            Orden_Sub = b->Infomacion.toStdString();
            if (Ayuda_Quita) Ayuda_Quita();
            if (b->Tipo == 4) {
                if (Submenu_Arma) Submenu_Arma(Orden_Sub);
                // "0" forgets the last sub-entry, so the same one reacts again when the sub-menu
                // reopens. The panel is placed now, still hidden, and Menu_Sub_Crea later corrects
                // the place from there.
                Sub_Ultimo = "0";
                // Overlapping the drop-down's right edge by 60 twips.
                fr_Sub->move(fr_menu->x() + fr_menu->width() - px(60), b->y() + fr_menu->y() - px(30));
                return;
            }
            if (Submenu_Para) Submenu_Para();
            if (Estado_Menu) Estado_Menu("Menú nº=" + Orden_Sub);
            if (Ayuda_Arma) Ayuda_Arma(Orden_Sub, twips(fr_menu->x() + fr_menu->width()), twips(fr_menu->y() + b->y()) + 300);
        },
        vlm::informe_errores);
}

void PanelesMenu::IcoM_Fuera(int Index) {
    vlm::Atrapa(
        "IcoM_Fuera - Error nº ",
        [&] {
            // With the guard on, the parent entry stays marked and the sub-menu stays open
            // although the pointer has left.
            if (Guarda_Activa && Guarda_Activa()) {
                if (Ico_Señalado > 0 && static_cast<std::size_t>(Ico_Señalado) < IcoM.size())
                    IcoM[static_cast<std::size_t>(Ico_Señalado)]->señalaSi();
                return;
            }
            if (Ayuda_Quita) Ayuda_Quita();
            // Leaving a type 4 entry keeps the panel open, so that the pointer can move into it.
            if (IcoM.at(static_cast<std::size_t>(Index))->Tipo != 4 && fr_Sub->isVisible()) fr_Sub->hide();
        },
        vlm::informe_errores);
}

void PanelesMenu::IcoB_Dentro(int Index) {
    vlm::Atrapa(
        "IcoB_Dentro - Error nº ",
        [&] {
            Ico1* b = IcoB.at(static_cast<std::size_t>(Index));
            if (b->Tipo != 3 || b->Infomacion.toStdString() == Sub_Ultimo) return;
            // Marks the parent entry in the drop-down again while the pointer is in its sub-menu.
            if (Ico_Señalado > 0 && static_cast<std::size_t>(Ico_Señalado) < IcoM.size())
                IcoM[static_cast<std::size_t>(Ico_Señalado)]->señalaSi();
            Sub_Ultimo = b->Infomacion.toStdString();
            if (Ayuda_Quita) Ayuda_Quita();
            if (Submenu_Para) Submenu_Para();
            if (Estado_Menu) Estado_Menu("Menú nº=" + Sub_Ultimo);
            if (Ayuda_Arma) Ayuda_Arma(Sub_Ultimo, twips(fr_Sub->x() + fr_Sub->width()), twips(b->y() + fr_Sub->y()));
        },
        vlm::informe_errores);
}

void PanelesMenu::IcoB_Fuera() {
    if (Ayuda_Quita) Ayuda_Quita();
}

void PanelesMenu::IcoB_Tocado(const QString& menu) {
    vlm::Atrapa(
        "IcoB_Tocado - Error nº ",
        [&] {
            // QuitaMenu clears marks in the drop-down only, so the sub-menu's own button is
            // cleared here, found by its command number.
            for (Ico1* b : IcoB)
                if (b && b->Infomacion == menu) b->señalaNo();
            QuitaMenu();
            Orden_Ejecuta(menu.toStdString());
        },
        vlm::informe_errores);
}

void PanelesMenu::Menu_Sub_Crea(const std::string& numero) {
    if (Guarda_Pon) Guarda_Pon();
    vlm::Atrapa(
        "Menu_Sub_Crea en  - Error nº ",
        [&] {
            // The whole plan is made before any button changes, so a sub-menu that cannot be built
            // leaves the panel's contents as they were.
            const Plan_Submenu p = Plan_Sub_Menu(menu_, numero);
            if (!p.hallado) return;
            for (std::size_t i = p.oculta_desde; i <= p.oculta_hasta && i < IcoB.size(); ++i) IcoB[i]->hide();
            for (const Boton_Submenu& c : p.botones) {
                Ico1* b = boton(IcoB, fr_Sub, c.indice);
                b->AnchoB = static_cast<std::int16_t>(std::clamp(c.ancho, 0, 32767));
                b->Prop(c.s->Tipo, QString::fromStdString(c.s->Info), QString::fromStdString(c.s->Texto), true,
                        QPixmap(QString::fromStdString(c.s->Imagen)), QString::fromStdString(c.s->key));
                b->move(px(30), px(c.rur));
                habilita(b, c.s->Tipo, c.s->Info);
                b->show();
            }
            fr_Sub->resize(px(p.ancho), px(p.alto));
            // Opened near an edge, the panel moves in so that every button shows.
            if (QWidget* v = fr_Sub->parentWidget()) {
                // In a window 800 wide, a panel 300 wide at 650 moves to 500. The inner max keeps
                // the upper bound from going below 0, which std::clamp does not allow, when the
                // panel is larger than the window.
                const int x = std::clamp(fr_Sub->x(), 0, std::max(0, v->width() - fr_Sub->width()));
                const int y = std::clamp(fr_Sub->y(), 0, std::max(0, v->height() - fr_Sub->height()));
                fr_Sub->move(x, y);
            }
            sombra(fr_Sub, Line3[2], Line3[3], true);
            fr_Sub->raise();
            fr_Sub->show();
        },
        vlm::informe_errores);
}

void PanelesMenu::Sub_menu(std::int16_t numero, std::int16_t left, std::int16_t daz) {
    // The step reached goes into the failure message.
    std::string paso = "1";
    try {
        fr_Sub->hide();
        if (Oculta_Paneles) Oculta_Paneles();
        double top = 360;
        paso = "2";
        if (daz != 0) top = daz;
        paso = "3";
        // The panel is moved before it is filled because Menu_Sub_Crea starts from its current
        // position when it pulls it inside the window.
        fr_Sub->move(px(left), px(top));
        paso = "4";
        Menu_Sub_Crea(std::to_string(numero));
    } catch (...) {
        vlm::informe_errores(vlm::mensaje_de_error("Sub_menu " + paso + "- Error nº ", vlm::error_de(std::current_exception())),
                             "Velmora");
    }
}

}  // namespace vlm::ordenes
