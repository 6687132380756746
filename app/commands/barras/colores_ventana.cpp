/*
 * Paints the main window and the forms through widget palettes, by two separate paths. For the
 * main window, Cambia_colores reads the colour scheme, Pinturas_Ventana turns it into a list of
 * control names with their colours, and each name is looked up and painted. For a form,
 * Colores_Formulario takes two colours from the saved settings and applies them to the children by
 * kind rather than by name. Both end in pon_fondo and pon_texto, which resolve the system colours
 * as they paint.
 */
#include "app/commands/barras/colores_ventana.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

#include <utility>
#include <vector>

#include "libs/Vlm4_Ico1/IcoN.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_Ico1/Ico1.h"
#include "libs/Vlm4_Sis/ventanas_sis.h"

// Starts at 0x800000, a dark blue since red is the low byte, until Cambia_colores puts the
// scheme's text colour here.
std::int32_t Color_Texto_Interfaz = 8388608;

namespace vlm::barras {

std::vector<Pintura> Pinturas_Ventana(const vlm::Esquema_Colores& e) {
    std::vector<Pintura> p;
    // An empty optional means "leave that colour alone". Lines carry their colour in the text
    // half, so linea sets no background.
    auto fondo = [&](const std::string& c, std::int32_t f) { p.push_back({c, f, std::nullopt}); };
    auto ambos = [&](const std::string& c, std::int32_t f, std::int32_t t) { p.push_back({c, f, t}); };
    auto linea = [&](const std::string& c, std::int32_t t) { p.push_back({c, std::nullopt, t}); };
    // Builds control array names: "LabXYZ" and 2 give "LabXYZ2".
    auto serie = [](const std::string& n, int i) { return n + std::to_string(i); };
    // The drawing's name in the tree's header: a red dark enough to read on
    // the panel's grey (pure red is 2.2 : 1 on it).
    const std::int32_t rojo = 0x0000C0, blanco = 0xFFFFFF;
    for (const char* c : {"F_vlm", "CooBarV1", "CooBarH1", "Frame4"}) fondo(c, e.Fondo);
    ambos("Shpcool", e.Menu, e.Menu);
    fondo("Frame21", e.Menu);
    fondo("FraBot", e.Menu);
    for (const char* c : {"coolStatus", "fraSt0", "Frame3", "FraDefV"}) fondo(c, e.Fondo);
    for (int i = 0; i <= 3; ++i) ambos(serie("LabXYZ", i), e.Fondo, e.Texto);
    fondo("Label1g0", e.Fondo);
    fondo("fraLateral", e.Fondo);
    fondo("Frame6", e.Bordes);
    fondo("FraArbol", e.Fondo);
    ambos("labArbol", e.Fondo, e.Texto);
    ambos("chkArbol", e.Fondo, e.Texto);
    ambos("labClase", e.Fondo, rojo);
    fondo("labD", e.Fondo);
    for (int i = 0; i <= 3; ++i) fondo(serie("cmDbj", i), e.Menu);
    fondo("FraCapas", e.Fondo);
    fondo("fraCapP", e.Fondo);
    ambos("labCapaPrinc", e.Fondo, e.Texto);
    // White whatever the scheme says.
    fondo("ListView1", blanco);
    for (const char* c : {"FraEnti", "FrsAtr", "fraColor"}) fondo(c, e.Fondo);
    for (int i = 0; i <= 9; ++i) fondo(serie("Fra1", i), e.Fondo);
    for (int i = 0; i <= 8; ++i) ambos(serie("labN", i), e.Fondo, e.Texto);
    ambos("LabPol", e.Fondo, e.Texto);
    fondo("labColores", e.Fondo);
    for (int i = 0; i <= 6; ++i) linea(serie("Line1", i), e.Bordes);
    for (int i : {2, 3, 4, 7}) linea(serie("Line4", i), e.Bordes);
    for (int i : {0, 1, 6, 8, 9}) linea(serie("Line4", i), e.Menu);
    linea("Line7", e.Menu);
    for (int i = 0; i <= 3; ++i) linea(serie("Line3", i), e.Bordes);
    fondo("picImagen", e.Señalado);
    ambos("Shape1", e.Señalado, e.Bordes);
    return p;
}

Colores_Formulario_T Lee_Colores_Formulario() {
    auto lee = [](const char* clave, std::int32_t defecto) -> std::int32_t {
        try {
            return vlm::CLng(R_Lee_un_dato_en_Win("Velmora", "Colores", clave, defecto));
        } catch (...) {
            // A value that cannot be read or converted becomes 0, which is replaced by a system
            // colour below.
            return 0;
        }
    };
    Colores_Formulario_T c;
    c.texto = lee("Texto", 0x800000);
    c.fondo = lee("Fondo", 0xBFBFBF);
    // 0 counts as "not set", so a saved black also gives way to the system colour.
    if (c.texto == 0) c.texto = Sistema_Texto_Boton;
    if (c.fondo == 0) c.fondo = Sistema_Cara_Boton;
    return c;
}

}  // namespace vlm::barras

namespace {
QColor color(std::int32_t c) {
    // Taken from the application palette at the moment of painting, so a later change of palette
    // shows only after painting again.
    if (c == vlm::barras::Sistema_Cara_Boton) return QApplication::palette().color(QPalette::Button);
    if (c == vlm::barras::Sistema_Texto_Boton) return QApplication::palette().color(QPalette::ButtonText);
    return vlm::sis::qcolor_de(c);
}
void pon_fondo(QWidget& w, std::int32_t c) {
    QPalette p = w.palette();
    // Different kinds of widget fill themselves from different roles: plain panels from Window,
    // edits and lists from Base, buttons from Button.
    for (auto r : {QPalette::Window, QPalette::Base, QPalette::Button}) p.setColor(r, color(c));
    w.setPalette(p);
    // Without it a plain child widget would not fill its background and the new colour would not
    // show.
    w.setAutoFillBackground(true);
}
void pon_texto(QWidget& w, std::int32_t c) {
    QPalette p = w.palette();
    for (auto r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) p.setColor(r, color(c));
    w.setPalette(p);
}
// The window's own control of that name: the one nearest the window, so
// that a control inside a panel of its own (the properties panel's header,
// also "Frame6") keeps the panel's colours.
QWidget* busca(QWidget& v, const std::string& nombre) {
    const QString n = QString::fromStdString(nombre);
    // The search goes one depth at a time and starts with the window itself, so the window's own
    // name can match too.
    std::vector<QWidget*> nivel{&v};
    while (!nivel.empty()) {
        std::vector<QWidget*> siguiente;
        for (QWidget* w : nivel) {
            if (w->objectName() == n) return w;
            // Direct children only: a recursive list would mix the depths and lose the "nearest"
            // rule.
            for (QWidget* h : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) siguiente.push_back(h);
        }
        nivel = std::move(siguiente);
    }
    return nullptr;
}
}  // namespace

void Cambia_colores(QWidget& ventana) {
    const vlm::Esquema_Colores e = vlm::Lee_Esquema_Colores();
    Color_Texto_Interfaz = e.Texto;
    for (const auto& p : vlm::barras::Pinturas_Ventana(e)) {
        QWidget* w = busca(ventana, p.control);
        // A name with no control in this window is passed over.
        if (!w) continue;
        if (p.fondo) pon_fondo(*w, *p.fondo);
        if (p.texto) pon_texto(*w, *p.texto);
    }
    // The pin button, element 63 of Ico2, goes to look 13, the value of Look_Menu.
    if (auto* i = ventana.findChild<IcoN*>("Ico263")) i->Fija(13);
    if (QWidget* pic = busca(ventana, "picImagen")) pic->hide();
    // The command icon's backing paints its own rounded fill: a square one
    // under it would show in its corners.
    if (QWidget* s = busca(ventana, "Shape1")) s->setAutoFillBackground(false);
    // The side panel's tabs and section headers.
    struct Boton {
        std::int16_t ancho;
        const char* info;
        const char* texto;
    };
    // The rows follow the buttons' numbering: row 0 is IcoM10 and row 7 is IcoM17.
    const Boton b[8] = {{1000, "10051", "Todo"},  {1000, "10051", "Capas"},        {1000, "10051", "Dibujos"},
                        {10000, "10051", ""},     {15000, "10052", "Árbol de dibujos"}, {15000, "10052", "Capas"},
                        {15000, "10052", "Entidades"}, {1100, "10051", "Entidades"}};
    std::vector<Ico1*> tabs;
    for (int i = 0; i < 8; ++i) {
        auto* t = ventana.findChild<Ico1*>(QString("IcoM1%1").arg(i));
        // A missing button is stored as null, so that tabs and b keep the same indexes.
        tabs.push_back(t);
        if (t) t->AnchoB = b[i].ancho;
    }
    for (int i = 0; i < 8; ++i)
        if (tabs[static_cast<std::size_t>(i)])
            tabs[static_cast<std::size_t>(i)]->Prop(0, b[i].info, QString::fromUtf8(b[i].texto), true, QPixmap(), {});
    if (tabs[0]) tabs[0]->Fija(2);
}

void Colores_Formulario(QWidget& f, bool Respeta_Textos) {
    const auto c = vlm::barras::Lee_Colores_Formulario();
    // What keeps its colours keeps them as its own, not inherited from the
    // window painted next.
    std::vector<std::pair<QWidget*, QPalette>> propios;
    // The palettes must be copied before the form is painted, because a child without colours of
    // its own takes on its parent's new ones.
    for (QWidget* w : f.findChildren<QWidget*>()) {
        const bool texto = qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w);
        // Matches by the first five characters of the name, so "IcoN1" and "IcoN12" are both left
        // out.
        if (w->objectName().left(5) == "IcoN1" || (texto && Respeta_Textos)) propios.emplace_back(w, w->palette());
    }
    pon_fondo(f, c.fondo);
    for (auto& [w, p] : propios) {
        // With the mask full no role counts as inherited, so the form's new palette cannot show
        // through in these widgets.
        p.setResolveMask(~QPalette::ResolveMask(0));  // every colour its own
        w->setPalette(p);
    }
    for (QWidget* w : f.findChildren<QWidget*>()) {
        if (w->objectName().left(5) == "IcoN1") continue;
        // The inner parts of a control that is itself skipped stay too.
        bool dentro_de_icono = false;
        // Looks at each ancestor up to the form, so parts nested several levels deep are
        // recognised too.
        for (QWidget* p = w->parentWidget(); p && p != &f; p = p->parentWidget())
            if (p->objectName().left(5) == "IcoN1") dentro_de_icono = true;
        if (dentro_de_icono) continue;
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w)) {
            if (Respeta_Textos) continue;
            pon_fondo(*w, c.fondo);
            // Text of the same colour as the background could not be read, so it turns black:
            // 0xBFBFBF on 0xBFBFBF is painted with 0.
            pon_texto(*w, c.texto == c.fondo ? 0 : c.texto);
        } else if (qobject_cast<QAbstractButton*>(w) && !qobject_cast<QAbstractButton*>(w)->isCheckable()) {
            // An ordinary push button gets only the background. Checkable ones, such as check
            // boxes and radio buttons, go to the last branch and have their text coloured too.
            pon_fondo(*w, c.fondo);
        } else {
            pon_fondo(*w, c.fondo);
            pon_texto(*w, c.texto);
        }
    }
}
