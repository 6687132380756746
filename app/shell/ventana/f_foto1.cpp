/*
 * Builds a floating bar of photo-editing buttons from one table and turns each press into a text
 * code. A button is known by its table index throughout: the layout, the press handler and the
 * code lookup all use it, so moving a row of the table means changing the index lists too. A press
 * passes through IcoN1_Tocado, then the gate Pasa, and leaves as the signal Tool, which the
 * command 6028 connects to Foto_Edita. The bar opens short, with the step groups hidden, and one
 * button switches between the two heights.
 */
#include "app/shell/ventana/f_foto1.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPointer>

#include <algorithm>
#include <memory>

#include "libs/Vlm4_Ico1/IcoN.h"
#include "app/commands/barras/colores_ventana.h"
#include "app/commands/motor/despachador.h"
#include "app/commands/tablas/fotos.h"
#include "app/core/model/foto_mundo.h"
#include "common/registro.h"
#include "platform/dialogs/dialogos.h"
#include "platform/window/ventana_qt.h"
#include "platform/gdi/nombres_controles.h"

namespace vlm::foto_barra {

// Indices 0 to 22 hold the step buttons in groups of four ("--", "-", "+", "++"), with the
// three-point buttons at 4, 9 and 14. The picture number does not identify a button: 1025 serves
// both "DX--" and "DY--", so only the code tells them apart.
const std::vector<Boton>& Botones() {
    static const std::vector<Boton> b{
        {1011, "--", 21, "G--"},     {1012, "-", 21, "G-"},      {1013, "+", 21, "G+"},
        {1014, "++", 21, "G++"},     {1010, "Girar por 3Ptos", 20, "G3P"},
        {1015, "--", 21, "EX--"},    {1016, "-", 21, "EX-"},     {1017, "+", 21, "EX+"},
        {1018, "++", 21, "EX++"},    {1019, "EscalarX por 3Ptos", 20, "EX"},
        {1020, "--", 21, "EY--"},    {1021, "-", 21, "EY-"},     {1022, "+", 21, "EY+"},
        {1023, "++", 21, "EY++"},    {1024, "EscalarY por 3Ptos", 20, "EY"},
        {1025, "--", 21, "DX--"},    {1026, "-", 21, "DX-"},     {1027, "+", 21, "DX+"},
        {1028, "++", 21, "DX++"},    {1025, "--", 21, "DY--"},   {1026, "-", 21, "DY-"},
        {1027, "+", 21, "DY+"},      {1028, "++", 21, "DY++"},   {1007, "Mover por 2Ptos", 20, "M2P"},
        {6024, "Roto-Escalar por 6-Ptos", 20, "G_E"},           {6025, "Eliminar Foto", 20, "ELFOT"},
        {6021, "Cambiar Foto", 20, "FOTO"},                      {1003, "Zoom Extensión", 20, "ELDAT"},
        {6022, "Foto visible", 20, "VSI"},                       {6027, "Foto no visible", 20, "VNO"},
        {9123, "Ver más Iconos", 20, ""},                        {6023, "Propiedades Foto", 20, "PROP"}};
    return b;
}

// Index 30 must stay last: the constructor takes the right edge of that button as the end of the
// row when it works out the window's width.
const std::vector<int>& Fila_Superior() {
    static const std::vector<int> f{24, 23, 4, 9, 14, 27, 31, 26, 28, 29, 25, 30};
    return f;
}

// An index outside the table gives the same empty text as the button without a code, so callers
// need a single test.
std::string Codigo(int indice) {
    const auto& b = Botones();
    if (indice < 0 || indice >= static_cast<int>(b.size())) return {};
    return b[static_cast<std::size_t>(indice)].codigo;
}

// "VSI", "FOTO" and "VNO" pass with no photo shown. Any other code, such as "DX+", needs
// T_Foto.Visible, and a refusal shows the message before returning false.
bool Pasa(const std::string& codigo) {
    if (codigo == "VSI" || codigo == "FOTO" || codigo == "VNO" || T_Foto.Visible) return true;
    vlm::platform::dialogos().MsgBox("No hay fotografía insertada", vlm::platform::msg::Exclamation,
                                     "Edición de Fotografía:");
    return false;
}

// Works on twips: 1600 gives 3150 and 3150 gives 1600; any height above the short one counts as
// tall.
int Alto_Tras_Mas(int alto) { return alto > kAlto_Corto ? kAlto_Corto : kAlto_Largo; }

}  // namespace vlm::foto_barra

namespace fb = vlm::foto_barra;

namespace {
// 15 twips make a pixel, and adding 0.5 before the cut rounds to the nearest for values from zero
// up: 360 gives 24, 400 gives 27.
int px(double twips) { return static_cast<int>(twips / 15.0 + 0.5); }
}  // namespace

f_Foto1::f_Foto1(QWidget* padre) : QWidget(padre, Qt::Tool | Qt::WindowCloseButtonHint | Qt::WindowTitleHint) {
    setWindowTitle(QString::fromUtf8("Barra de Edición Fotográfica:"));
    setAttribute(Qt::WA_ShowWithoutActivating, false);
    const auto& b = fb::Botones();
    for (int i = 0; i < static_cast<int>(b.size()); ++i) {
        // Qt's parent owns the button and deletes it; IcoN1 only keeps the pointers, in table
        // order.
        auto* c = new IcoN(this);
        c->Prop(static_cast<std::int16_t>(b[static_cast<std::size_t>(i)].tipo), QString::number(b[static_cast<std::size_t>(i)].imagen),
                QString::fromUtf8(b[static_cast<std::size_t>(i)].texto), true);
        // The step buttons take the toolbar's own size; the daz row's keep
        // the large layout their kind gives them, picture over caption.
        if (b[static_cast<std::size_t>(i)].tipo == 21) c->resize(px(360), px(i == 22 ? 480 : 360));
        connect(c, &IcoN::Tocado, this, [this, i](const QString&) { IcoN1_Tocado(i); });
        IcoN1.push_back(c);
    }
    // The daz row in its borderless frame, then the five step groups in
    // theirs under it; each button where it stands in the window.
    Frame15 = new QFrame(this);
    Frame2 = new QFrame(this);
    int x = px(60), fila = 0;
    for (int i : fb::Fila_Superior()) {
        IcoN1[static_cast<std::size_t>(i)]->setParent(Frame15);
        IcoN1[static_cast<std::size_t>(i)]->move(x, 0);
        x += IcoN1[static_cast<std::size_t>(i)]->width();
        fila = std::max(fila, IcoN1[static_cast<std::size_t>(i)]->height());
    }
    // The row's end plus a 20 pixel margin sets the width of both frames and of the window.
    const int ancho = IcoN1[30]->x() + IcoN1[30]->width() + px(300);
    Frame15->setGeometry(0, px(60), ancho, fila);
    Frame2->setGeometry(0, px(1365), ancho, px(2450) - px(1365));
    const char* grupos[] = {"Girar", "Desplaza enr X", "Desplazar en Y", "Escalar en X", "Escalar en Y"};
    // Runs parallel to grupos: entry g is the index of the "--" button of the group with that
    // caption, so "Desplaza enr X" starts at 15.
    const int primeros[] = {0, 15, 19, 5, 10};
    for (int g = 0; g < 5; ++g) {
        // Spreads five equal columns between 4 pixel margins: with a width of 808 they start at 4,
        // 164, 324, 484 and 644.
        const int gx = px(60) + g * (ancho - px(120)) / 5;
        auto* t = new QLabel(QString::fromUtf8(grupos[g]), Frame2);
        QFont f = t->font();
        f.setBold(true);
        t->setFont(f);
        t->move(gx, 0);
        const int p = primeros[g];
        // Left column "--" over "-", right column "++" over "+".
        for (int k : {0, 1, 2, 3}) IcoN1[static_cast<std::size_t>(p + k)]->setParent(Frame2);
        // Heights are relative to Frame2, whose top is at 1365 twips, hence the subtraction: 111 -
        // 91 puts the upper row at 20 and 135 - 91 the lower at 44.
        IcoN1[static_cast<std::size_t>(p)]->move(gx, px(1665) - px(1365));
        IcoN1[static_cast<std::size_t>(p + 1)]->move(gx, px(2025) - px(1365));
        IcoN1[static_cast<std::size_t>(p + 3)]->move(gx + px(400), px(1665) - px(1365));
        IcoN1[static_cast<std::size_t>(p + 2)]->move(gx + px(400), px(2025) - px(1365));
    }
    auto* linea = new QFrame(this);
    linea->setFrameShape(QFrame::HLine);
    linea->setGeometry(px(60), px(2450), ancho - px(120), 2);
    auto* nota = new QLabel(QString::fromUtf8(
                                "Nota: Cuando se gira o se escala la fotografía se puede producir un desplazamiento en X "
                                "e Y. Usa las ordenes <Mover> o <Desplazar> para corregirlo.  "),
                            this);
    nota->setObjectName("Label1");
    nota->setWordWrap(true);
    nota->setGeometry(px(60), px(2500), ancho - px(120), px(560));
    setFixedWidth(ancho);
    // A position that cannot be read must not stop the bar from opening, so the error is
    // swallowed.
    try {
        vlm::platform::VentanaQt w(*this);
        R_Lee_Pos_Form(w, "Velmora", "Fot Herramientas1 Pos");
    } catch (...) {
    }
    // Comes after the stored position is read, so the bar opens short whatever was stored, and
    // after Frame2 is placed, since its top limits the short height.
    pon_alto(fb::kAlto_Corto);
    try {
        Colores_Formulario(*this, false);
    } catch (...) {
    }
    VLM_NOMBRA_CONTROLES("f_Foto1", Frame15, Frame2, IcoN1);
}

f_Foto1::~f_Foto1() = default;

// alto_ keeps the nominal twips, not the real height: short is 1600 twips, or 107 pixels, but the
// window is cut to 91, the top of Frame2. The toggle therefore still compares exact values.
void f_Foto1::pon_alto(int twips) {
    alto_ = twips;
    // Short, the window ends where the step groups begin, so none of them
    // peeks in under the daz row.
    setFixedHeight(twips > fb::kAlto_Corto || !Frame2 ? px(twips) : std::min(px(twips), Frame2->y()));
}

void f_Foto1::CargaBarra(QWidget* propietario) {
    // The flags are passed again because setParent without them would turn the tool window into a
    // child embedded in the owner. It also hides the window, so show has to follow.
    if (propietario && parentWidget() != propietario) setParent(propietario, windowFlags());
    show();
    raise();
}

// hide raises no close event, so the position is saved here. deleteLater waits for the event loop,
// which lets a handler of the bar itself call this.
void f_Foto1::descargaBarra() {
    guarda_posicion();
    hide();
    deleteLater();
}

void f_Foto1::IcoN1_Tocado(int indice) {
    // Handled before the code lookup, because this button's code is empty and would be dropped
    // below.
    if (indice == 30) {
        pon_alto(fb::Alto_Tras_Mas(alto_));
        return;
    }
    const std::string c = fb::Codigo(indice);
    if (c.empty() || !fb::Pasa(c)) return;
    emit Tool(QString::fromStdString(c));
}

void f_Foto1::guarda_posicion() {
    try {
        vlm::platform::VentanaQt w(*this);
        R_Graba_Pos_Form(w, "Velmora", "Fot Herramientas1 Pos");
    } catch (...) {
    }
}

// Closing only hides the bar; the object stays, and the next 6028 shows the same one again.
void f_Foto1::closeEvent(QCloseEvent* e) {
    guarda_posicion();
    QWidget::closeEvent(e);
}

namespace vlm {

void Instala_Barra_Foto(QWidget* ventana_principal) {
    ordenes::Registra_Rama(
        "6028",
        [ventana_principal] {
            // One bar serves all calls. The QPointer turns null when the bar is deleted, by its
            // owner or by descargaBarra, and the next call builds another.
            static QPointer<f_Foto1> barra;
            if (!barra) {
                barra = new f_Foto1(ventana_principal);
                // Connected only on creation; connecting at each call would run Foto_Edita several
                // times for one press.
                QObject::connect(barra, &f_Foto1::Tool, barra,
                                 [](const QString& c) { Foto_Edita(c.toStdString()); });
            }
            barra->CargaBarra(ventana_principal);
        },
        ordenes::Modifica::No);
}

}  // namespace vlm
