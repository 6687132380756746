/*
 * Lays out and colours an icon button whose type number selects anything from a bare icon to a
 * large button with a wrapped caption. Prop chooses a picture, reduces several request types to
 * one layout number and calls Tipo_Haz, which resets the colours, sets the rectangles in twips and
 * resizes the widget. Fija and grosor adjust the result afterwards, so they belong after Prop: a
 * new layout discards the colours and widths they set. The pinned state in fijo_ does survive, and
 * the highlight hooks read it to decide what remains when the pointer leaves.
 */
#include "libs/Vlm4_Ico1/IcoN.h"

#include <QFontMetrics>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "libs/Vlm4_Ico1/imagen_icono.h"
#include "libs/Vlm4_Sis/ventanas_sis.h"

using vlm::ico::color_cara_boton;

// While this is null, type 71 works with a window width of 0. Its limit is then -600, which is
// clamped, and the caption gets zero width.
double (*IcoN::Ancho_Ventana)() = nullptr;
std::int32_t IcoN::Grupos_IcoH = 0;

IcoN::IcoN(QWidget* parent) : BotonIcono(parent) {
    Image1 = {QRectF(150, 120, 240, 240), true};
    Shape1 = {QRectF(30, 60, 645, 405), true};
    Label1 = {QRectF(0, 0, 0, 0), false};
    a_Colores();
}

// Besides reading the scheme again, this returns control and Shape1 to 360 by 360. A button that
// already has another layout needs Tipo_Haz afterwards to recover its size and to take normal_ as
// its shape colour.
void IcoN::a_Colores() {
    colores_ = vlm::Lee_Esquema_Colores();
    superficie = colores_.Fondo;
    control = QRectF(0, 0, 360, 360);
    Shape1.r = QRectF(0, 0, 360, 360);
    normal_ = colores_.Fondo;
    borde_color = colores_.Bordes;
    caption_fondo = colores_.Fondo;
    caption_color = colores_.Texto;
    aplica();
}

void IcoN::Prop(std::int16_t Tip, const QString& info, const QString& Tex, bool, const QPixmap& img, const QString&) {
    Tipo = Tip;
    texto_ = Tex;
    Infomacion = info;
    const std::string gif = vlm::ico::Carpeta_Gif(), s = info.toStdString();
    const std::string L = vlm::ico::Fichero_Imagen(gif, s, true), S = vlm::ico::Fichero_Imagen(gif, s, false);
    // A file counts as present only if Qt can load it as a picture, so an unreadable file falls
    // through to the alternative just as an absent one does.
    auto hay = [](const std::string& p) { return !p.empty() && !QPixmap(QString::fromStdString(p)).isNull(); };
    auto s_o_img = [&] {
        if (hay(S)) carga_imagen(S);
        else imagen = img;
    };
    // A command of "0" skips the whole switch: the current picture stays and the type number is
    // not translated.
    if (info != "0") {
        switch (Tip) {
        case 0: case 1: case 2: case 3: case 4: case 9: s_o_img(); break;
        // Some numbers only say how to find the picture and are then replaced by a layout: 14
        // becomes 1, 20, 32 and 33 become 15, 21 becomes 16, 22 becomes 17 and 50 becomes 0. For
        // 14 this also matters to activo(), which rejects 5 to 14 but accepts 1.
        case 14: carga_imagen(hay(S) ? S : L); Tipo = 1; break;
        case 15: carga_imagen(hay(L) ? L : S); break;
        case 16: case 71: carga_imagen(hay(S) ? S : L); break;
        case 20: carga_imagen(L); Tipo = 15; break;
        case 21: s_o_img(); Tipo = 16; break;
        case 22: carga_imagen(L); Tipo = 17; break;
        case 32: case 33: carga_imagen(L); Tipo = 15; break;
        case 50: s_o_img(); Tipo = 0; break;
        default: imagen = QPixmap(); break;
        }
    }
    Tipo_Haz();
}

// Gives type 15 a first width, which Tipo_Haz widens if the wrapped caption does not fit. A
// caption without blanks must fit whole. With two or three words the first one and its blank are
// measured: "Line by points" has its blank at index 4, so n is 5 and "Line " sets the width.
double IcoN::ancho_15(const QString& tex) const {
    if (tex.isEmpty()) return ancho_texto(" ");
    int n = tex.indexOf(' ') + 1;
    if (n == 0) return ancho_texto(tex);
    QStringList p = tex.split(' ');
    if (p.size() <= 3) return ancho_texto(tex.left(n));
    if (p[0] + p[1] > p[2]) return ancho_texto(p[0] + " " + p[1] + " " + p[2]);
    return ancho_texto(p[2]);
}

void IcoN::Tipo_Haz() {
    forma_fondo = normal_;
    forma_relleno = colores_.Señalado;
    Shape1.visible = false;
    borde = false;
    Label1.visible = false;
    caption_fondo = normal_;
    caption_alineacion = Qt::AlignLeft;
    caption_partido = false;
    caption = texto_;
    // Unlike the other parts, the right arrow is not hidden by a new layout. Once grosor has
    // turned it on, types 16 and 71 make room for it.
    const bool flecha = flecha_derecha.visible;
    switch (Tipo) {
    case 0:
    case 1:
        control = QRectF(0, 0, 360, 360);
        Image1 = {QRectF(50, 50, 260, 260), true};
        Shape1 = {QRectF(0, 0, 360, 360), true};
        relleno_solido = false;
        break;
    case 2:
        Image1 = {QRectF(50, 50, 260, 260), true};
        Shape1 = {QRectF(0, 0, 340, 340), true};
        // With both fills equal, the highlight of this type shows only through the border.
        forma_fondo = forma_relleno = colores_.Fondo;
        relleno_solido = false;
        break;
    case 5:
        control = QRectF(0, 0, 60, 2160);
        Image1.visible = false;
        Shape1 = {QRectF(20, 10, 2, 2130), true};
        borde = true;
        relleno_solido = true;
        break;
    case 6:
        control = QRectF(0, 0, 1000, 120);
        Image1.visible = false;
        Shape1 = {QRectF(10, 50, 960, 10), true};
        borde = true;
        relleno_solido = true;
        break;
    case 7:
        control = QRectF(0, 0, AnchoB, 105);
        Image1.visible = false;
        Shape1 = {QRectF(30, 40, std::max(0, AnchoB - 60), 20), true};
        break;
    case 8: {
        caption = " " + Infomacion + "  ";
        caption_color = colores_.Texto;
        caption_fondo = colores_.Menu;
        // As tall as a line of its caption: a fixed 200 twips cut it through.
        const double alto = std::max(200.0, fontMetrics().height() * vlm::sis::twips_por_pixel(this));
        control = QRectF(0, 0, ancho_texto(caption), alto);
        Image1.visible = false;
        // The label may be wider than the button, which is sized to the text and cuts off the
        // rest. Blank command text hides the label.
        Label1 = {QRectF(0, 0, 5500, alto), !caption.trimmed().isEmpty()};
        break;
    }
    case 9:
        control = QRectF(0, 0, 360, 360);
        Image1 = {QRectF(100, 100, Image1.r.width(), Image1.r.height()), true};
        Shape1 = {QRectF(0, 0, 360, 360), true};
        forma_fondo = forma_relleno = superficie = color_cara_boton();
        relleno_solido = true;
        break;
    case 15: {
        // The caption wraps under the picture; the button widens until the
        // lines it makes fit the room left below the picture.
        constexpr double alto_caption = 1080 - 610 - 20;
        caption_partido = true;
        caption_alineacion = Qt::AlignHCenter;
        // The minimum is 780 twips, which leaves the picture of 640 a margin of 70 on each side.
        // The 60 covers the caption's two side margins of 30.
        W = std::max(ancho_15(texto_), 360.0 * 2.0 + 60);
        if (texto_.isEmpty()) caption = " ";
        const QFontMetrics fm = fontMetrics();
        // Measures with the same flags that paintEvent draws with, so the line breaks agree. The
        // measuring rectangle is very tall so that the height returned is what the text really
        // needs, to be compared with the 450 twips available.
        auto cabe = [&](double w) {
            const QRect c(0, 0, px(w - 60), px(alto_caption));
            const QRect b = fm.boundingRect(QRect(0, 0, c.width(), 1 << 16), Caption_Formato(), caption);
            return b.width() <= c.width() && b.height() <= c.height();
        };
        // The limit guarantees an end even when the font is too tall for the room at any width.
        // Starting at 780 with a caption of 1500, the width grows by 30 up to 2280 at most, where
        // the text would fit on one line.
        for (const double tope = W + ancho_texto(caption); !cabe(W) && W < tope;) W += 30;
        control = QRectF(0, 0, W, 1080);
        Image1 = {QRectF((W - 640) / 2, 50, 640, 520), true};
        Shape1 = {QRectF(0, 0, W, 1080), true};
        relleno_solido = false;
        caption_color = colores_.Texto;
        Label1 = {QRectF(30, 610, W - 60, alto_caption), true};
        break;
    }
    case 16:
    case 71: {
        caption = texto_.trimmed();
        double propio = ancho_texto(caption);
        W = propio;
        if (Tipo == 71) {
            double w = Ancho_Ventana ? Ancho_Ventana() : 0;
            if (Grupos_IcoH < 1) Grupos_IcoH = 1;
            // Shares the window among the groups plus one, less the button's fixed parts. With a
            // width of 12000 and 3 groups the limit is 3000 - 600 = 2400, and a caption cut to
            // that makes a button of exactly 3000 when the arrow is shown.
            double limite = std::nearbyint(w / (Grupos_IcoH + 1) - 460 - 140);
            if (W > limite) W = std::max(0.0, limite);
            W = std::min(W, propio);
        }
        control = QRectF(0, 0, W + 460 + (flecha ? 140 : 0), 360);
        Image1 = {QRectF(50, 50, 260, 260), true};
        Shape1 = {QRectF(30, 0, W + 430, 360), true};
        relleno_solido = false;
        caption_color = colores_.Texto;
        caption_alineacion = Tipo == 16 ? Qt::AlignRight : Qt::AlignLeft;
        Label1 = {QRectF(flecha ? 500 : 360, 60, W, 250), true};
        break;
    }
    case 17:
        W = ancho_texto(texto_) + 660;
        control = QRectF(0, 0, W, 600);
        Image1 = {QRectF(60, 60, 460, 460), true};
        Shape1 = {QRectF(0, 0, W, 580), true};
        relleno_solido = false;
        caption_color = colores_.Texto;
        caption_alineacion = Qt::AlignRight;
        Label1 = {QRectF(560, 200, ancho_texto(texto_), 300), true};
        break;
    case 50:
        W = 500;
        control = QRectF(0, 0, 500, 500);
        Image1 = {QRectF(50, 50, 400, 400), true};
        Shape1 = {QRectF(0, 0, 500, 500), true};
        relleno_solido = false;
        break;
    default: break;
    }
    // A nonzero Enablado hides the picture and caption, despite the name. Repeating it here keeps
    // the state through later layouts.
    if (Enablado) Image1.visible = Label1.visible = false;
    aplica();
}

void IcoN::Bloquea() {
    Tipo = 9;
    Tipo_Haz();
}

// Tip goes straight to the layout without the translation Prop makes, so it must be a layout
// number: 15 works, while 20 matches no case and leaves the previous rectangles.
void IcoN::DesBloquea(std::int16_t Tip) {
    Tipo = Tip;
    Tipo_Haz();
}

void IcoN::Color(std::int32_t Tip) {
    imagen = QPixmap();
    Image1.visible = false;
    forma_fondo = Tip;
    update();
}

void IcoN::Fija(std::int16_t si) {
    // Stored even for values without a case below. Any nonzero value makes señala_no leave the
    // border on and give the caption the Fijado colour.
    fijo_ = si;
    switch (si) {
    case 0: forma_fondo = caption_fondo = normal_; borde = false; break;
    case 1: borde = true; forma_fondo = caption_fondo = colores_.Fijado; break;
    case 10: case 11: borde = false; forma_fondo = normal_; break;
    case 13: forma_fondo = colores_.Menu; borde = false; break;
    default: break;
    }
    update();
}

void IcoN::grosor(std::int16_t tipo, std::int32_t Fondo) {
    if (tipo == 1) {
        control.setWidth(360 + 170);
        // This adds to the current width, so a second call without a new layout widens the shape
        // again, while control stays at 530. Kind 2 sets both widths outright.
        Shape1.r.setWidth(Shape1.r.width() + 170);
        flecha_derecha = {QRectF(Image1.r.width() + 90, 60, 240, 240), true};
    } else if (tipo == 2) {
        control.setWidth(530);
        Shape1.r.setWidth(530);
        flecha_abajo = {QRectF(Image1.r.width() + 60, 60, 240, 240), true};
    } else if (tipo == 3) {
        forma_fondo = superficie = colores_.Fondo;
    }
    if (Fondo == 1) forma_fondo = superficie = colores_.Menu;
    aplica();
}

void IcoN::Enabled(std::int16_t Enable) {
    Enablado = Enable;
    Image1.visible = Label1.visible = Enable == 0;
    update();
}

// Neither this nor señala_no asks for a repaint; evalua does so after calling them, but a call
// through señalaSi() or señalaNo() does not.
void IcoN::señala_si() {
    relleno_solido = true;
    borde = true;
    caption_fondo = colores_.Señalado;
}

void IcoN::señala_no() {
    relleno_solido = false;
    if (fijo_ != 0) caption_fondo = colores_.Fijado;
    else {
        borde = false;
        caption_fondo = normal_;
    }
}

void IcoN::al_pulsar() {
    relleno_solido = false;
    // A pinned button keeps its border while pressed; one that is not pinned loses it until the
    // release is evaluated.
    borde = fijo_ != 0;
    señalado = false;
}
