/*
 * Lays out and colours a button that can be a menu row, an icon, a separator or a text item. Prop
 * stores the texts, picks the picture and calls Tipo_Haz, which turns the type number into
 * rectangles in twips and resizes the widget through aplica(). The base class then paints those
 * rectangles and calls the highlight hooks as the pointer moves. Rows with a caption show their
 * state by repainting the whole surface, and the others by switching the fill of Shape1.
 * fondo_actual_ holds the colour that a row returns to when the highlight ends.
 */
#include "libs/Vlm4_Ico1/Ico1.h"

#include <QResizeEvent>
#include <algorithm>
#include <cmath>

#include "common/texto.h"
#include "libs/Vlm4_Ico1/imagen_icono.h"
#include "libs/Vlm4_Sis/ventanas_sis.h"
#include "platform/dialogs/dialogos.h"

using vlm::ico::color_cara_boton;
using vlm::ico::color_texto_boton;

// The base constructor has already read colores_, so the scheme can be used here. The rectangles
// are starting values in twips; Tipo_Haz replaces those that a type needs, and some types reuse
// the size left in Image1.
Ico1::Ico1(QWidget* parent) : BotonIcono(parent) {
    forma_fondo = colores_.Fondo;
    fondo_actual_ = color_cara_boton();
    relleno_tipo2_ = colores_.Señalado;
    borde_color = colores_.Bordes;
    superficie = fondo_actual_;
    caption_fondo = fondo_actual_;  // a caption drawn before any highlight sits on the face colour
    caption = texto_ = "Texto";
    key_texto = "Key";
    Image1 = {QRectF(135, 135, 240, 240), true};
    Shape1 = {QRectF(30, 60, 495, 405), true};
    Label1 = {QRectF(90, 570, 0, 0), false};
    labkey = {QRectF(960, 540, 0, 0), true};
    flecha_derecha = {QRectF(1020, 150, 240, 240), true};
    flecha_abajo = {QRectF(1290, 60, 240, 240), false};
}

// Both colours must change together: the base fills the caption's rectangle with caption_fondo
// before writing, so a different surface would show as a box around the text.
void Ico1::pinta_fondo(std::int32_t c) {
    superficie = c;
    caption_fondo = c;
    update();
}

void Ico1::Prop(std::int16_t tip, const QString& Info, const QString& Tex, bool, const QPixmap& Img,
                const QString& Key1) {
    Tipo = tip;
    texto_ = Tex;
    Infomacion = Info;
    key_texto = Key1;
    // Type 0 takes the picture it is given, types 1 to 4 and 9 load one found from the command
    // text, and other types clear it. This runs before Tipo_Haz can change Tipo to -1, so a row
    // passed as 3 with command "10052" keeps its loaded picture.
    if (tip == 0) imagen = Img;
    else if ((tip >= 1 && tip <= 4) || tip == 9)
        carga_imagen(vlm::ico::Fichero_Imagen(vlm::ico::Carpeta_Gif(), Info.toStdString(), true));
    else imagen = QPixmap();
    Tipo_Haz(false);
}

void Ico1::Tipo_Haz(bool) {
    const QString tex = texto_;
    // Parts left over from a previous type are hidden first, and each case below turns on what it
    // needs.
    Label1.visible = labkey.visible = flecha_derecha.visible = false;
    forma_fondo = colores_.Fondo;
    forma_relleno = colores_.Señalado;
    Shape1.visible = false;
    // A command whose numeric value is above 10000 forces the row layout -1, whatever type was
    // asked for. The test is repeated on each layout, not just in Prop.
    if (S_Val(Infomacion.toStdString()) > 10000) Tipo = -1;
    const double ancho = AnchoB;
    auto fila_texto = [&](double izq, double daz, std::int32_t color) {
        caption_color = color;
        caption_alineacion = Qt::AlignLeft;
        // A line of the caption as tall as the button's font draws it.
        const double alto = std::max(240.0, fontMetrics().height() * vlm::sis::twips_por_pixel(this));
        Label1 = {QRectF(izq, daz, ancho_texto(tex + " "), alto), true};
    };
    // Places the shortcut text against the right side. With a width of 3000 and a text of 600, the
    // normal form starts at 3000 - 600 - 450 = 1950; the form without a blank starts at 1930 and
    // ends at 2530, clear of the type 4 arrow at 2750. An empty shortcut leaves labkey hidden.
    auto tecla = [&](double daz, std::int32_t color, bool sin_blanco) {
        if (key_texto.isEmpty()) return;
        QString k = sin_blanco ? key_texto : key_texto + " ";
        double w = ancho_texto(k);
        double izq = sin_blanco ? ancho - 470 - w : std::round(ancho - w - 450);
        labkey = {QRectF(izq, daz, w, 240), true};
        caption_color = color;
    };
    QString mostrado = tex;
    switch (Tipo) {
    case -1:
        control = QRectF(0, 0, ancho, 360);
        pinta_fondo(colores_.Menu);
        Image1 = {QRectF(30, 60, 260, 260), true};
        fila_texto(360, 60, colores_.Texto);
        mostrado = tex + " ";
        tecla(60, colores_.Texto, false);
        flecha_abajo.visible = false;
        if (S_Val(Infomacion.toStdString()) == 10052) {
            // The arrow starts 20 twips after the caption. A caption 900 wide ends at 1260, so the
            // arrow spans 1280 to 1520 and the button becomes at least 1550 wide.
            flecha_abajo.r.moveLeft(Label1.r.left() + Label1.r.width() + 20);
            flecha_abajo.visible = true;
        }
        // At least as wide as its caption (and its arrow) draw.
        control.setWidth(std::max(ancho, (flecha_abajo.visible ? flecha_abajo.r.right() : Label1.r.right()) + 30));
        break;
    case 0:
    case 1:
        control = QRectF(0, 0, 360, 360);
        Image1.r.moveTopLeft(QPointF(60, 60));
        Shape1 = {QRectF(0, 0, 360, 360), true};
        relleno_solido = false;
        Image1.visible = true;
        break;
    case 2:
        Image1 = {QRectF(50, 50, 250, 250), true};
        Shape1 = {QRectF(0, 0, 340, 340), true};
        forma_fondo = colores_.Fondo;
        forma_relleno = relleno_tipo2_;
        relleno_solido = false;
        break;
    case 3:
        control = QRectF(0, 0, ancho, 390);
        Image1 = {QRectF(30, 30, 330, 330), true};
        fila_texto(390, 90, color_texto_boton());
        mostrado = tex + " ";
        tecla(90, color_texto_boton(), false);
        break;
    case 4:
        control = QRectF(0, 0, ancho, 390);
        Image1.visible = false;
        flecha_derecha = {QRectF(ancho - 250, 40, 240, 240), true};
        fila_texto(390, 90, color_texto_boton());
        mostrado = tex + " ";
        tecla(90, color_texto_boton(), true);
        break;
    case 5:
        control = QRectF(0, 0, 240, 1000);
        Image1.visible = false;
        Shape1 = {QRectF(110, 0, 20, 880), true};
        relleno_solido = true;
        break;
    case 6:
        control = QRectF(0, 0, 1000, 240);
        Image1.visible = false;
        Shape1 = {QRectF(0, 110, 1000, 20), true};
        relleno_solido = true;
        break;
    case 7:
        control = QRectF(0, 0, ancho, 105);
        Image1.visible = false;
        // The rule keeps 30 twips free on both sides; the clamp stops an AnchoB below 60 from
        // giving a negative width.
        Shape1 = {QRectF(30, 40, std::max(0.0, ancho - 60), 20), true};
        break;
    case 8: {
        mostrado = Infomacion + " ";
        caption_color = colores_.Texto;
        double w = ancho_texto(mostrado);
        control = QRectF(0, 0, w, 200);
        Image1.visible = false;
        Label1 = {QRectF(0, 0, 1000, 360), true};
        break;
    }
    case 9:
        control = QRectF(0, 0, 360, 360);
        // The picture keeps the size the earlier layout gave it and only its position moves. Both
        // fill colours are made equal, so relleno_solido makes no visible difference here.
        Image1 = {QRectF(100, 100, Image1.r.width(), Image1.r.height()), true};
        Shape1 = {QRectF(0, 0, 360, 360), true};
        forma_fondo = forma_relleno = fondo_actual_;
        superficie = fondo_actual_;
        relleno_solido = true;
        break;
    default: break;
    }
    caption = mostrado;
    aplica();
}

void Ico1::Bloquea() {
    Tipo = 9;
    Tipo_Haz();
}

// Bloquea overwrites Tipo without saving it, so the caller has to supply the type to go back to.
void Ico1::DesBloquea(std::int16_t tip) {
    Tipo = tip;
    Tipo_Haz();
}

// Replaces the picture with a plain colour in Shape1. It lasts until the next Tipo_Haz, which sets
// forma_fondo back to the scheme's colour.
void Ico1::Color(std::int32_t tip) {
    imagen = QPixmap();
    Image1.visible = false;
    forma_fondo = tip;
    update();
}

// Here 0 selects the Fijado colour, whereas IcoN::Fija uses 1 for it. Values other than 0, 1 and 2
// change nothing. fondo_actual_ is left alone, so on a row with a caption the colour lasts only
// until the next highlight change or press.
void Ico1::Fija(std::int16_t Si) {
    std::int32_t c;
    if (Si == 0) c = colores_.Fijado;
    else if (Si == 1) c = colores_.Fondo;
    else if (Si == 2) c = colores_.Menu;
    else return;
    pinta_fondo(c);
    caption_color = colores_.Texto;
}

void Ico1::A_Repon() {
    fondo_actual_ = Tipo == -1 ? colores_.Menu : (Tipo == 3 || Tipo == 4) ? colores_.Fondo : color_cara_boton();
    pinta_fondo(fondo_actual_);
    caption_color = colores_.Texto;
}

void Ico1::señala_si() {
    relleno_solido = true;
    if (Label1.visible) pinta_fondo(colores_.Señalado);
}

void Ico1::señala_no() {
    relleno_solido = false;
    fondo_actual_ = Tipo == -1 ? colores_.Menu : color_cara_boton();
    if (Label1.visible) pinta_fondo(fondo_actual_);
}

// Clearing señalado makes the evaluation on release treat the pointer as newly arrived, so the
// highlight comes back if it is still over the button.
void Ico1::al_pulsar() {
    relleno_solido = false;
    if (Label1.visible) pinta_fondo(fondo_actual_);
    señalado = false;
}

void Ico1::resizeEvent(QResizeEvent* e) {
    // Icons keep their size whatever the host sets.
    if ((Tipo == 0 || Tipo == 2) && (e->size() != QSize(px(360), px(360)))) {
        control = QRectF(0, 0, 360, 360);
        // This resize can raise another resize event; the size test above ends the recursion once
        // the size matches.
        resize(px(360), px(360));
    }
}
