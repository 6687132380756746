/*
 * Fills two floating panels with rows taken from the menu table and turns a touched row into a
 * command. Bar signals enter through the lambdas connected in the constructor; Menu011_MenuP fills
 * fr_menu by way of Menu_crea, and a type 4 row goes on to Menu_Sub_Crea for fr_Sub. Other rows
 * call QuitaMenu first and Orden_Ejecuta after it. Row widgets are pooled in IcoM and IcoB, whose
 * slot 0 stays null, and reused from group to group. Menu_Actual names the group the rows were
 * built for, so an open group is not rebuilt needlessly.
 */
#include "app/commands/paneles_menu.h"

#include <QFrame>
#include <cmath>

#include "app/commands/despacho.h"
#include "common/errores.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_Ico1/Ico1.h"
#include "libs/Vlm4_Sis/ventanas_sis.h"
#include "libs/Vlm4_menuO1/Menu01.h"

namespace vlm::ordenes {

// The cut counts QString characters, not bytes, so an accented letter is not split.
// "/home/ana/p.dat" gives "/ho.../p.dat"; a path with both kinds of slash, or with none, gets the
// backslash.
std::string Ruta_Corta(const std::string& ruta) {
    const char sep = ruta.find('/') != std::string::npos && ruta.find('\\') == std::string::npos ? '/' : '\\';
    return QString::fromStdString(ruta).left(3).toStdString() + "..." + sep + S_Extrae_Nombre_de_Ruta(ruta);
}

// The bar is the QObject parent and so deletes this object; both frames belong to ventana. The
// table is held by reference and must outlive the panels.
PanelesMenu::PanelesMenu(Menu01& barra, QWidget& ventana, T_menu01& menu)
    : QObject(&barra), barra_(barra), ventana_(ventana), menu_(menu) {
    for (QFrame** f : {&fr_menu, &fr_Sub}) {
        *f = new QFrame(&ventana);
        (*f)->setFrameShape(QFrame::Box);
        (*f)->setAutoFillBackground(true);
        (*f)->hide();
    }
    connect(&barra, &Menu01::MenuP1, this, [this](int m, int x) { Menu011_MenuP(m, x); });
    // Moving along the bar switches groups only while a panel is already open; hovering alone
    // opens nothing.
    connect(&barra, &Menu01::MouseMove1, this, [this](int m, int x) {
        if (fr_menu->isVisible() && m > 0) Menu011_MenuP(m, x);
    });
    // Clic_Grupo comes first because a click it takes must not open a panel. Otherwise the panel
    // starts 10 twips left of the reported X.
    connect(&barra, &Menu01::Clic1, this, [this](int m, int x) {
        if (Clic_Grupo && Clic_Grupo(m, x)) return;
        Menu011_MenuP(m, x - 10);
        barra_.aMarcaIconos1(0);
    });
    connect(&barra, &Menu01::DbClic1, this, [this](int m, int x) { Menu011_MenuP(m, x); });
    // Menus close before Tecla_Arriba runs, and the key is passed on even when no menu was open.
    connect(&barra, &Menu01::TeclaKey1, this, [this](int k, int s) {
        QuitaMenu();
        if (Tecla_Arriba) Tecla_Arriba(k, s);
    });
}

PanelesMenu::~PanelesMenu() = default;

int PanelesMenu::px(double t) const { return vlm::sis::pixeles(&ventana_, t); }
double PanelesMenu::twips(int p) const { return p * vlm::sis::twips_por_pixel(&ventana_); }

// Slot 0 counts towards the size, so asking a fresh vector for row 3 creates rows 1, 2 and 3. Rows
// are never removed, only hidden, which keeps the indices captured below valid.
Ico1* PanelesMenu::boton(std::vector<Ico1*>& v, QFrame* padre, std::size_t i) {
    // As many buttons as the longest group needs (no fixed count).
    while (v.size() <= i) {
        auto* b = new Ico1(padre);
        b->hide();
        // Read before push_back, so it equals the slot this row is about to take.
        std::size_t indice = v.size();
        if (&v == &IcoM)
            connect(b, &Ico1::Tocado, this, [this, indice](const QString& m) { IcoM_Tocado(static_cast<int>(indice), m); });
        else
            connect(b, &Ico1::Tocado, this, [this](const QString& m) { IcoB_Tocado(m); });
        v.push_back(b);
    }
    return v[i];
}

// Rows are matched by their Info number, not by position. The captions go into the table itself,
// so they show only after Menu_crea has run again.
void PanelesMenu::Recientes_Refresca() {
    if (menu_.NuF < 1) return;
    std::string corta[3];
    for (int i = 0; i < 3; ++i) {
        std::string r = R_Lee_un_dato_en_Win("Velmora", "Fichero", "seguridad " + std::to_string(i + 1), "");
        // An unused place in the list, empty or "0", is shown as "...\".
        corta[i] = r.empty() || r == "0" ? std::string("...\\") : Ruta_Corta(r);
    }
    for (T_Boton01& e : menu_.Frm[1].Bt) {
        if (e.Info == "1702") e.Texto = corta[0];
        else if (e.Info == "1703") e.Texto = corta[1];
        else if (e.Info == "1704") e.Texto = corta[2];
    }
}

void PanelesMenu::Menu011_MenuP(int menu, int X) {
    vlm::Atrapa(
        "Menu011_MenuP  - Error nº ",
        [&] {
            if (Oculta_Paneles) Oculta_Paneles();
            fr_Sub->hide();
            // A group outside 1..NuF still hides fr_Sub and the other floating panels, but leaves
            // fr_menu as it was.
            if (menu < 1 || menu > menu_.NuF) return;
            if (menu == 1) {
                Recientes_Refresca();
                Menu_Actual.clear();  // rebuilt so the new captions show
            }
            // QuitaMenu sets Menu_Actual to "0", so reopening a group rebuilds its rows and asks
            // Habilitada again; moving within the open group only shifts the panel.
            if (Menu_Actual != std::to_string(menu)) Menu_crea(menu);
            Menu_Actual = std::to_string(menu);
            // X and the sum are in twips. The 30 taken off makes the panel overlap the bar's lower
            // edge.
            double left = twips(barra_.x()) + X, top = twips(barra_.y()) + twips(barra_.height()) - 30;
            fr_menu->move(px(left), px(top));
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
    // Rows left from a longer group are hidden: going from 9 entries to 4 hides rows 5 to 9.
    for (std::size_t i = static_cast<std::size_t>(g.Nub) + 1; i < IcoM.size(); ++i) IcoM[i]->hide();
    for (std::int32_t i = 1; i <= g.Nub; ++i) {
        const T_Boton01& e = g.Bt[static_cast<std::size_t>(i)];
        Ico1* b = boton(IcoM, fr_menu, static_cast<std::size_t>(i));
        // Capped first, because a width above 32767 would not fit the 16-bit field.
        b->AnchoB = static_cast<std::int16_t>(std::min(g.AnchoB, 32767));
        b->Prop(e.Tipo, QString::fromStdString(e.Info), QString::fromStdString(e.Texto), true,
                QPixmap(QString::fromStdString(e.Imagen)), QString::fromStdString(e.key));
        b->move(px(30), px(e.Rur));
        habilita(b, e.Tipo, e.Info);
        b->show();
    }
    // A negative alto in the table means a fixed height of 6000 twips.
    fr_menu->resize(px(g.Ancho), px(g.alto < 0 ? 6000 : g.alto));
}

void PanelesMenu::habilita(Ico1* b, std::int16_t tipo, const std::string& numero) {
    // Only type 3 entries are put to Habilitada; other types, such as the type 4 that opens a
    // sub-menu, stay enabled.
    const bool activa = tipo != 3 || !Habilitada || Habilitada(numero);
    b->setEnabled(activa);
    if (!activa) {
        b->caption_color = 0x808080;  // grey text, as a disabled entry
        b->update();
    }
}

// May be called with nothing open: each panel is tested before it is hidden, while the state
// fields and the bar are reset in every case.
void PanelesMenu::QuitaMenu() {
    vlm::Atrapa(
        "QuitaMenu  - Error nº ",
        [&] {
            if (Oculta_Paneles) Oculta_Paneles();
            if (S_Val(Menu_Actual) != 0) barra_.aSeñala1(0);
            // "0" matches no group, since groups count from 1, so the next opening has to rebuild.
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
            // Tested apart from Menu_Abierto because Sub_menu can show fr_Sub without fr_menu.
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
            Ico1* b = IcoM.at(static_cast<std::size_t>(Index));
            if (b->Tipo == 4) {
                // The sub-menu opens beside its entry; no command runs.
                Ico_Señalado = Index;
                fr_Sub->move(fr_menu->x() + fr_menu->width(), fr_menu->y() + b->y());
                Menu_Sub_Crea(menu.toStdString());
                return;
            }
            b->señalaNo();
            // The panels are hidden before the command starts, so they do not cover anything it
            // shows.
            QuitaMenu();
            Menu_Abierto = false;
            Orden_Ejecuta(menu.toStdString());
        },
        vlm::informe_errores);
}

// Sub-menu rows have no further level, so each one runs its command whatever its type.
void PanelesMenu::IcoB_Tocado(const QString& menu) {
    QuitaMenu();
    Orden_Ejecuta(menu.toStdString());
}

// Searches every group and stops at the first type 4 entry with this number. With no match fr_Sub
// is neither filled nor shown.
void PanelesMenu::Menu_Sub_Crea(const std::string& numero) {
    vlm::Atrapa(
        "Menu_Sub_Crea - Error nº ",
        [&] {
            for (std::int32_t g = 1; g <= menu_.NuF; ++g)
                for (const T_Boton01& e : menu_.Frm[static_cast<std::size_t>(g)].Bt) {
                    if (e.Tipo != 4 || e.Info != numero) continue;
                    for (std::size_t i = static_cast<std::size_t>(e.NumSub) + 1; i < IcoB.size(); ++i) IcoB[i]->hide();
                    for (std::int32_t k = 1; k <= e.NumSub; ++k) {
                        const T_SubMenu01& s = e.SubMn[static_cast<std::size_t>(k)];
                        Ico1* b = boton(IcoB, fr_Sub, static_cast<std::size_t>(k));
                        b->AnchoB = static_cast<std::int16_t>(std::min(e.AnchoB, 32767));
                        b->Prop(s.Tipo, QString::fromStdString(s.Info), QString::fromStdString(s.Texto), true,
                                QPixmap(), QString::fromStdString(s.key));
                        b->move(px(30), px(s.Rur));
                        habilita(b, s.Tipo, s.Info);
                        b->show();
                    }
                    fr_Sub->resize(px(e.AnchoSb), px(e.AltoSb));
                    fr_Sub->raise();
                    fr_Sub->show();
                    return;
                }
        },
        vlm::informe_errores);
}

void PanelesMenu::Sub_menu(std::int16_t numero, std::int16_t left, std::int16_t daz) {
    // The step reached goes into the failure message.
    std::string paso = "1";
    try {
        // Hidden first, so a number that no entry has leaves no old sub-menu on screen;
        // Menu_Sub_Crea shows the panel again on a match.
        fr_Sub->hide();
        if (Oculta_Paneles) Oculta_Paneles();
        double top = 360;
        paso = "2";
        if (daz != 0) top = daz;
        paso = "3";
        fr_Sub->move(px(left), px(top));
        paso = "4";
        Menu_Sub_Crea(std::to_string(numero));
    } catch (...) {
        vlm::informe_errores(vlm::mensaje_de_error("Sub_menu " + paso + "- Error nº ", vlm::error_de(std::current_exception())),
                             "Velmora");
    }
}

}  // namespace vlm::ordenes
