/*
 * Builds the tooltip of a command in two stages: plain functions fill a Panel_Etiqueta with texts,
 * picture paths and sizes in twips, then Etiqueta_Qt turns that state into pixels on its widgets.
 * Etiqueta_haz and Etiqueta_pon drive both stages on the registered panel and do nothing when
 * there is none. The order matters: the fill sets the width and height, the right-edge rule uses
 * that width, the inside rule corrects what the edge rule left, and Pinta comes last.
 */
#include "app/commands/menus/etiqueta_rica.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPixmapCache>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "app/commands/menus/intercambio.h"
#include "app/commands/menus/tabla_ordenes.h"
#include "common/errores.h"
#include "common/texto.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"

namespace fs = std::filesystem;

namespace vlm::ordenes {

namespace {

// Folds A to Z only. The bytes of accented letters stay as they are, so those have to match
// exactly in busca_sin_caso.
std::string minusculas(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// An entry of `carpeta` named `nombre` in any letter case (the program
// folder is shipped with its own spelling of names).
fs::path busca_sin_caso(const fs::path& carpeta, const std::string& nombre) {
    // The exact spelling is tried first, which spares the folder scan. The error_code forms keep
    // an unreadable folder from throwing: the loop ends and the result is an empty path, as when
    // nothing matches.
    std::error_code ec;
    if (fs::exists(carpeta / nombre, ec)) return carpeta / nombre;
    const std::string buscado = minusculas(nombre);
    for (fs::directory_iterator it(carpeta, ec), fin; !ec && it != fin; it.increment(ec))
        if (minusculas(it->path().filename().string()) == buscado) return it->path();
    return {};
}

// The system's Str of a command number: one leading blank when not negative.
std::string str_numero(std::int32_t n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }

// The widths start from the defaults on each fill, so a wide command does not leave the next one
// wide. The panel grows once the text passes 4545 twips: with w = 5000, 855 + 5000 is over 5400,
// ancho becomes 6005 and ancho_ayuda 5855.
void pon_anchos(Panel_Etiqueta& p, double w) {
    p.ancho_ayuda = 5300;
    p.ancho = 5400;
    if (Izquierda_Titulo + w > 5400) {
        p.ancho = Izquierda_Titulo + w + 150;
        p.ancho_ayuda = p.ancho - 150;
    }
}

// The title is measured in the normal font and the order line in bold, as they are shown. The help
// text is left out because it wraps within ancho_ayuda. Without a measuring function the width is
// 0 and pon_anchos keeps its defaults.
double ancho_lineas(const Panel_Etiqueta& p, const Mide_Texto& mide) {
    if (!mide) return 0;
    return std::round(std::max(mide(p.titulo, false), mide(p.orden, true)));
}

// The icon is looked up by the bare number, the reference by the number with its leading blank.
// The height follows the illustration: 5265 has room for the picture Pinta places at 1905 with
// 3240 of height, ending at 5145.
void dibujos(Panel_Etiqueta& p, std::int32_t numero) {
    p.icono = Icono_Fichero(std::to_string(numero), true);
    p.referencia = "Rf-" + BuscarYMostrar(str_numero(numero));
    p.ilustracion = Ilustracion_Fichero(numero);
    p.alto = p.ilustracion.empty() ? 1935 : 5265;
}

}  // namespace

std::string Ilustracion_Fichero(std::int32_t numero) {
    const fs::path jpg = busca_sin_caso(vlm::Carpeta_Programa(), "Jpg");
    if (jpg.empty()) return {};
    // The same caseless search covers the extension, so "1250.bmp" is found too. A folder with
    // that name is refused by the regular file test.
    const fs::path f = busca_sin_caso(jpg, std::to_string(numero) + ".Bmp");
    std::error_code ec;
    return !f.empty() && fs::is_regular_file(f, ec) ? f.string() : std::string();
}

void Etiqueta_Rellena(Panel_Etiqueta& p, std::int32_t numero, const Mide_Texto& mide) {
    const T_Etiqueta* e = Busca_Etiqueta(numero);
    // The lines are cleared before measuring, so the width comes from "Sin definir" alone and not
    // from the previous command's order line.
    if (!e) {
        p.titulo = "Sin definir";
        p.ayuda.clear();
        p.icono.clear();
        p.orden.clear();
        p.referencia.clear();
        p.ilustracion.clear();
        p.alto = 1935;
        pon_anchos(p, ancho_lineas(p, mide));
        return;
    }
    p.titulo = e->Grupo;
    // The blanks between caption and shortcut are part of the measured line and count towards the
    // panel's width.
    p.orden = e->Texto + "       " + e->Tecla;
    const double w = ancho_lineas(p, mide);
    p.ayuda = e->Ayuda;
    dibujos(p, numero);
    pon_anchos(p, w);
}

void Etiqueta_Rellena_Textos(Panel_Etiqueta& p, std::int32_t info, const std::string& titulo,
                             const std::string& texto, const std::string& ayuda, const Mide_Texto& mide) {
    p.titulo = titulo;
    p.orden = texto;
    const double w = ancho_lineas(p, mide);
    p.ayuda = ayuda;
    dibujos(p, info);
    pon_anchos(p, w);
}

void Etiqueta_Borde_Derecho(Panel_Etiqueta& p, double ancho_interior) {
    // Needs p.ancho already set by a fill. With an inner width of 12000, left 7000 and ancho 5400,
    // the end at 12400 is too far: left becomes 6420, the panel ends at 11820, and it goes 460
    // down.
    if (p.left + p.ancho + 20 > ancho_interior) {
        p.left = ancho_interior - p.ancho - 180;
        p.daz += 460;
    }
}

void Etiqueta_Dentro(Panel_Etiqueta& p, double ancho_interior, double alto_interior) {
    // The far edges are corrected first and the zero limits last, so a panel larger than the
    // window starts at 0 and overruns on the right or bottom. This also brings back a negative
    // left from Etiqueta_Borde_Derecho.
    if (p.daz + p.alto > alto_interior) p.daz = alto_interior - p.alto;
    if (p.left + p.ancho > ancho_interior) p.left = ancho_interior - p.ancho;
    p.daz = std::max(0.0, p.daz);
    p.left = std::max(0.0, p.left);
}

// ---- The Qt panel ---------------------------------------------------------

struct Etiqueta_Qt::Datos {
    // Plain pointers to widgets that Qt owns: the frame and three labels come from the caller, the
    // others are children of the frame and go with it.
    QFrame* marco;
    QLabel *titulo, *orden, *ayuda, *icono, *referencia, *ilustracion;
    QFrame* linea;
    // Twips per pixel, from 1440 twips to the inch: 15 at 96 dpi, so 5400 twips are 360 pixels.
    // The fixed 15 avoids a division by zero.
    double tpp() const {
        const int dpi = marco->logicalDpiX();
        return dpi > 0 ? 1440.0 / dpi : 15.0;
    }
    int px(double tw) const { return static_cast<int>(std::lround(tw / tpp())); }
};

namespace {
QPixmap imagen(const std::string& f) {
    // Loaded once per file: the hover fills the panel again and again.
    QPixmap p;
    const QString clave = QStringLiteral("etq:") + QString::fromStdString(f);
    // find fills p on a hit. An empty path gives a null pixmap, and a file that fails to load is
    // not cached, so the next fill tries it again.
    if (f.empty() || QPixmapCache::find(clave, &p)) return p;
    if (p.load(QString::fromStdString(f))) QPixmapCache::insert(clave, p);
    return p;
}
}  // namespace

Etiqueta_Qt::Etiqueta_Qt(QFrame* Fratool, QLabel* labTitulo, QLabel* LabOrden, QLabel* labTex)
    : d_(std::make_unique<Datos>()) {
    d_->marco = Fratool;
    d_->titulo = labTitulo;
    d_->orden = LabOrden;
    d_->ayuda = labTex;
    Fratool->setFrameShape(QFrame::NoFrame);
    // The frame paints the palette's Window colour set below only with auto fill on; otherwise the
    // window behind would show through.
    Fratool->setAutoFillBackground(true);
    QPalette pal = Fratool->palette();
    pal.setColor(QPalette::Window, QColor(224, 224, 224));
    Fratool->setPalette(pal);
    QFont f(QStringLiteral("Microsoft Sans Serif"));
    f.setPointSizeF(8.25);
    for (QLabel* l : {labTitulo, LabOrden, labTex}) l->setFont(f);
    QFont negrita = f;
    negrita.setBold(true);
    LabOrden->setFont(negrita);
    // A font in a style sheet would win over setFont, and the bold line with it.
    LabOrden->setStyleSheet({});
    labTex->setWordWrap(true);
    labTex->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    d_->icono = new QLabel(Fratool);
    d_->icono->setObjectName("Image1");
    d_->icono->setScaledContents(true);
    d_->referencia = new QLabel(Fratool);
    d_->referencia->setObjectName("Label2");
    d_->linea = new QFrame(Fratool);
    d_->linea->setObjectName("Line2");
    d_->linea->setFrameShape(QFrame::HLine);
    d_->ilustracion = new QLabel(Fratool);
    d_->ilustracion->setObjectName("ImgJPG");
    d_->ilustracion->setFrameShape(QFrame::Box);
    d_->ilustracion->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    d_->ilustracion->hide();
}

// Defined here, where Datos is complete; unique_ptr cannot delete it from the header's forward
// declaration.
Etiqueta_Qt::~Etiqueta_Qt() = default;

QFrame* Etiqueta_Qt::marco() const { return d_->marco; }

Mide_Texto Etiqueta_Qt::Mide() const {
    // The function keeps this, so it must not outlive the panel. It takes the labels' own fonts,
    // which keeps the measure in step with what is drawn.
    return [this](const std::string& t, bool negrita) {
        const QLabel* l = negrita ? d_->orden : d_->titulo;
        return QFontMetrics(l->font()).horizontalAdvance(QString::fromStdString(t)) * d_->tpp();
    };
}

double Etiqueta_Qt::Ancho_Interior() const {
    const QWidget* p = d_->marco->parentWidget();
    // Without a parent widget the inner size is 0, and the placing rules then put the panel at the
    // top left corner.
    return p ? p->width() * d_->tpp() : 0;
}

double Etiqueta_Qt::Alto_Interior() const {
    const QWidget* p = d_->marco->parentWidget();
    return p ? p->height() * d_->tpp() : 0;
}

void Etiqueta_Qt::Pinta() {
    const Panel_Etiqueta& e = estado;
    auto& d = *d_;
    // Other help of the window may have fixed the frame's size.
    d.marco->setMinimumSize(0, 0);
    d.marco->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    d.marco->setGeometry(d.px(e.left), d.px(e.daz), d.px(e.ancho), d.px(e.alto));
    d.titulo->setText(QString::fromStdString(e.titulo));
    // No layout manages these labels, so each is resized to its new text before it is moved.
    d.titulo->adjustSize();
    d.titulo->move(d.px(Izquierda_Titulo), d.px(210));
    d.orden->setText(QString::fromStdString(e.orden));
    d.orden->adjustSize();
    d.orden->move(d.px(Izquierda_Titulo), d.px(480));
    d.referencia->setText(QString::fromStdString(e.referencia));
    d.referencia->adjustSize();
    d.referencia->move(d.px(4185), d.px(60));
    d.ayuda->setText(QString::fromStdString(e.ayuda));
    d.ayuda->setGeometry(d.px(60), d.px(825), d.px(e.ancho_ayuda), d.px(975));
    d.linea->setGeometry(d.px(15), d.px(795), std::max(1, d.px(e.ancho_ayuda) - d.px(15)), 2);
    d.icono->setPixmap(imagen(e.icono));
    d.icono->setGeometry(d.px(30), d.px(30), d.px(680), d.px(680));
    if (e.ilustracion.empty()) {
        d.ilustracion->clear();
        d.ilustracion->hide();
    } else {
        d.ilustracion->setPixmap(imagen(e.ilustracion));
        d.ilustracion->setGeometry(d.px(90), d.px(1905), d.px(5145), d.px(3240));
        d.ilustracion->show();
    }
}

}  // namespace vlm::ordenes

namespace {
// Not owned here. Whoever registers a panel has to set this back to null before destroying it.
vlm::ordenes::Etiqueta_Qt* panel_actual = nullptr;
}

vlm::ordenes::Etiqueta_Qt* Etiqueta_Panel() { return panel_actual; }
void Pon_Etiqueta_Panel(vlm::ordenes::Etiqueta_Qt* panel) { panel_actual = panel; }

void Etiqueta_haz(std::int16_t numero) {
    vlm::Atrapa(
        "Etiqueta_haz - Error nº ",
        [&] {
            vlm::ordenes::Etiqueta_Qt* p = panel_actual;
            if (!p) return;
            p->marco()->raise();
            auto& e = p->estado;
            // The panel stands where the caller put it.
            e.left = p->marco()->x() * 1440.0 / std::max(1, p->marco()->logicalDpiX());
            e.daz = p->marco()->y() * 1440.0 / std::max(1, p->marco()->logicalDpiX());
            vlm::ordenes::Etiqueta_Rellena(e, numero, p->Mide());
            vlm::ordenes::Etiqueta_Borde_Derecho(e, p->Ancho_Interior());
            vlm::ordenes::Etiqueta_Dentro(e, p->Ancho_Interior(), p->Alto_Interior());
            p->Pinta();
        },
        vlm::informe_errores);
}

void Etiqueta_pon(std::int16_t info, const std::string& titulo, const std::string& texto, const std::string& ayuda,
                  std::int32_t x, std::int32_t y) {
    vlm::Atrapa(
        "Etiqueta_pon - Error nº ",
        [&] {
            vlm::ordenes::Etiqueta_Qt* p = panel_actual;
            if (!p) return;
            if (info == 0) {
                p->marco()->hide();
                return;
            }
            p->marco()->raise();
            auto& e = p->estado;
            // The fill comes first because the rules below need the new width and height. It
            // leaves left and daz alone, so they are set here from x and y.
            vlm::ordenes::Etiqueta_Rellena_Textos(e, info, titulo, texto, ayuda, p->Mide());
            e.left = x + 200.0;
            e.daz = y;
            vlm::ordenes::Etiqueta_Borde_Derecho(e, p->Ancho_Interior());
            vlm::ordenes::Etiqueta_Dentro(e, p->Ancho_Interior(), p->Alto_Interior());
            p->Pinta();
            p->marco()->raise();
            p->marco()->show();
        },
        vlm::informe_errores);
}

std::string Etiqueta_Nombre(const std::string& numero) {
    return vlm::Atrapa(
        "Etiqueta_Nombre - Error nº ", std::string(),
        [&] {
            // The text is narrowed to 16 bits before the lookup; a failure there ends in the empty
            // string given to Atrapa.
            const std::int16_t n = vlm::CInt(S_Val(numero));
            const T_Etiqueta* e = vlm::ordenes::Busca_Etiqueta(n);
            return e ? e->Grupo + " - " + e->Texto : std::string(" <>");
        },
        vlm::informe_errores);
}
