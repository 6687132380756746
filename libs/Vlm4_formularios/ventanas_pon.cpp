/*
 * Builds and runs three dialogs: the tip of the day, the compatibility notice and the news pages.
 * Their sizes are given in twips and turned into pixels through vlm::sis::pixeles, and their files
 * are looked up in the program folder. The tip and news windows are built empty and get their
 * place, tips and first page from carga, while the notice does all of it in its constructor. Each
 * window restores its place under an area name of its own and saves it under the same name on
 * closing, through closeEvent in frmTip and through done in the other two.
 */
#include "libs/Vlm4_formularios/ventanas_pon.h"

#include <algorithm>
#include <QApplication>
#include <QCheckBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QGridLayout>
#include <QVBoxLayout>

#include <filesystem>

#include "common/errores.h"
#include "common/registro.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "libs/Vlm4_Sis/ventanas_sis.h"
#include "platform/dialogs/dialogos.h"
#include "platform/window/ventana_qt.h"

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }
// The folder is asked for on each call, so a change of program folder counts from the next file
// looked up.
std::string en_programa(const std::string& nombre) {
    return (std::filesystem::path(vlm::Carpeta_Programa()) / nombre).string();
}
// Makes a wrapping label, aligned to the top left, that its parent owns; the measures are twips.
// The picture labels are made here too. In the two windows of fixed size this geometry is final;
// in frmTip the layouts replace it.
QLabel* etiqueta(QWidget* padre, int x, int y, int w, int h, bool negrita = false) {
    auto* l = new QLabel(padre);
    l->setGeometry(vlm::sis::pixeles(padre, x), vlm::sis::pixeles(padre, y), vlm::sis::pixeles(padre, w),
                   vlm::sis::pixeles(padre, h));
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (negrita) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}
// CustomizeWindowHint drops the default title bar buttons, leaving the title and the close box.
// Called from the constructors, before the window is shown, since changing the flags of a visible
// window hides it.
void fija(QDialog& d, int ancho, int alto) {
    d.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    d.setFixedSize(vlm::sis::pixeles(&d, ancho), vlm::sis::pixeles(&d, alto));
}
// The order matters: the saved place may lie off the present screen, so it is corrected after
// being read. The window should have its size by then, as the constructors of the fixed windows
// see to.
void lee_pos(QDialog& d, const char* area) {
    vlm::platform::VentanaQt v(d);
    R_Lee_Pos_Form(v, "Velmora", area);
    vlm::sis::Mantiene_en_Pantalla(d);
}
void graba_pos(QDialog& d, const char* area) {
    vlm::platform::VentanaQt v(d);
    R_Graba_Pos_Form(v, "Velmora", area);
}
}  // namespace

// ---------------------------------------------------------------- frmTip

std::function<bool(const std::string&)>& frmTip::abre_ayuda() {
    // The static outlives the windows, and the reference returned lets a caller assign another
    // function, which then serves all later clicks on "Ayuda". The result tells ayuda whether the
    // file could be handed to a viewer.
    static std::function<bool(const std::string&)> f = [](const std::string& ruta) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(q(ruta)));
    };
    return f;
}

std::function<std::string()>& frmTip::fichero_ayuda() {
    // The path is worked out when "Ayuda" is pressed, not when the window is built.
    static std::function<std::string()> f = [] { return en_programa("Velmora_2017.chm"); };
    return f;
}

// Without a parent the active window serves as one, or none if the application has no active
// window. Only the widgets are built here; the command table comes with Sugerencia and the
// contents with carga.
frmTip::frmTip(QWidget* padre) : QDialog(padre ? padre : QApplication::activeWindow()) {
    setObjectName("frmTip");
    setWindowTitle(QStringLiteral("Sugerencia del día"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    const auto px = [this](int twips) { return vlm::sis::pixeles(this, twips); };
    // Laid out by its contents: at the design's sizes with the design's font,
    // taller where a larger font needs more lines, and held at that size.
    auto* panel = new QFrame(this);
    // A child widget paints its palette's background only with this on; without it the white set
    // below would not show.
    panel->setAutoFillBackground(true);
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, Qt::white);
    panel->setPalette(p);
    // A fixed width gives the wrapped texts one width to be measured at, which refresca relies on
    // to work out the height.
    panel->setFixedWidth(px(3735));
    panel->setMinimumHeight(px(3480));
    QLabel* sabia = etiqueta(panel, 120, 60, 3500, 300, true);
    sabia->setText(QStringLiteral("Sabía que..."));
    imgIcono = etiqueta(panel, 120, 400, 600, 600);
    imgIcono->setScaledContents(true);
    imgIcono->setFixedSize(px(600), px(600));
    lblMenu = etiqueta(panel, 840, 400, 2800, 300, true);
    lblOrden = etiqueta(panel, 840, 720, 2385, 435, true);
    lblOrden->setMinimumHeight(px(435));
    lblTipText = etiqueta(panel, 240, 1200, 3255, 1620);
    lblTipText->setObjectName("lblTipText");
    lblAtajo = etiqueta(panel, 240, 2900, 3255, 400);
    auto* columna = new QVBoxLayout(panel);
    columna->setContentsMargins(px(120), px(60), px(120), px(60));
    columna->setSpacing(px(40));
    columna->addWidget(sabia);
    auto* cabeza = new QHBoxLayout;
    cabeza->setSpacing(px(120));
    cabeza->addWidget(imgIcono, 0, Qt::AlignTop);
    auto* rotulos = new QVBoxLayout;
    rotulos->setSpacing(px(20));
    rotulos->addWidget(lblMenu);
    rotulos->addWidget(lblOrden);
    cabeza->addLayout(rotulos, 1);
    columna->addLayout(cabeza);
    auto* texto = new QVBoxLayout;
    texto->setContentsMargins(px(120), 0, 0, 0);
    texto->setSpacing(px(40));
    texto->addWidget(lblTipText);
    // Takes up the spare height, so the shortcut line stays at the bottom of the panel when the
    // tip is short.
    texto->addStretch(1);
    texto->addWidget(lblAtajo);
    columna->addLayout(texto, 1);
    auto* ejemplo = new QGroupBox(QStringLiteral("Ejemplo:"), this);
    ejemplo->setMinimumSize(px(5310), px(3480));
    // The picture fills the frame below its caption, which the style places.
    imgEjemplo = new QLabel(ejemplo);
    imgEjemplo->setScaledContents(true);
    imgEjemplo->setMinimumSize(1, 1);
    // The picture's own size must not count: the window takes the size its layout asks for, so a
    // large picture would otherwise enlarge it. Ignored, together with the minimum of 1 by 1,
    // makes the picture fit the frame.
    imgEjemplo->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    auto* dentro = new QVBoxLayout(ejemplo);
    dentro->setContentsMargins(px(100), 0, px(100), px(60));
    dentro->addWidget(imgEjemplo);
    chkLoadTipsAtStartup = new QCheckBox(QStringLiteral("No &mostrar sugerencias al iniciar"), this);
    auto boton = [this, px](const QString& t) {
        auto* b = new QPushButton(t, this);
        b->setMinimumSize(px(1500), px(375));
        // In a dialog, push buttons take over Enter when they have the focus unless this is off.
        // With it off Enter stays with "Ayuda", the default button, wherever the focus is among
        // the three.
        b->setAutoDefault(false);
        return b;
    };
    cmdAyuda = boton(QStringLiteral("Ayuda"));
    cmdAyuda->setDefault(true);
    cmdOK = boton(QStringLiteral("Aceptar"));
    // Its designed width, or its caption's where the style needs more.
    cmdNextTip = boton(QStringLiteral("&Siguiente sugerencia"));
    cmdNextTip->setMinimumWidth(px(1900));
    auto* raiz = new QGridLayout(this);
    raiz->setContentsMargins(px(120), px(120), px(165), px(195));
    raiz->setHorizontalSpacing(px(105));
    raiz->setVerticalSpacing(px(120));
    raiz->addWidget(panel, 0, 0);
    raiz->addWidget(ejemplo, 0, 1);
    raiz->addWidget(chkLoadTipsAtStartup, 1, 0, Qt::AlignLeft | Qt::AlignVCenter);
    auto* botones = new QHBoxLayout;
    botones->setContentsMargins(px(240), 0, 0, 0);
    botones->setSpacing(px(120));
    botones->addWidget(cmdAyuda);
    botones->addWidget(cmdOK);
    botones->addWidget(cmdNextTip);
    botones->addStretch(1);
    raiz->addLayout(botones, 1, 1);
    // The window keeps to the size its layout asks for: the user cannot resize it, and it grows or
    // shrinks when refresca changes the panel's height.
    raiz->setSizeConstraint(QLayout::SetFixedSize);
    connect(cmdAyuda, &QPushButton::clicked, this, [this] { ayuda(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { close(); });
    connect(cmdNextTip, &QPushButton::clicked, this, [this] { siguiente(); });
    // Saved at the click, not on closing, so the choice holds however the window is left. clicked
    // answers only to the user; setChecked from code would write nothing.
    connect(chkLoadTipsAtStartup, &QCheckBox::clicked, this, [](bool marcada) {
        R_Grabar_un_dato_en_Win("Velmora", "Opciones", "Mostrar sugerencias al iniciar", marcada ? "1" : "0");
    });
}

// Keeps its own copy. It has to come before carga, whose first draw already reads the table; a
// table given later shows only from the next draw.
void frmTip::Sugerencia(const vlm::formularios::Tabla_Ordenes& t) { tabla_ = t; }

void frmTip::carga() {
    lee_pos(*this, "Sugerencias");
    // Must come before LoadTips, which draws a tip at once and looks for its picture in this list.
    imagenes_ = vlm::formularios::tabla_imagenes(en_programa("jpg"));
    if (!LoadTips(en_programa("TIPOFDAY.txt")))
        lblTipText->setText(q(vlm::formularios::texto_sin_sugerencias()));
}

// On failure nothing is redrawn, so carga can put the missing-file text in the label. On success
// the loader has already chosen a tip and it is shown straight away.
bool frmTip::LoadTips(const std::string& ruta) {
    if (!tips.LoadTips(ruta)) return false;
    DisplayCurrentTip();
    return true;
}

// vista is not emptied between draws: a tip without a picture of its own leaves the menu, command
// and picture of the tip before.
void frmTip::DisplayCurrentTip() {
    vlm::formularios::muestra_sugerencia(tips, imagenes_, en_programa("jpg"), tabla_, vista);
    refresca();
}

// The next tip is a random draw, not the following line of the file, so the same tip can come up
// twice running.
void frmTip::siguiente() {
    tips.sortea();
    DisplayCurrentTip();
}

void frmTip::refresca() {
    lblTipText->setText(q(vista.texto));
    lblMenu->setText(q(vista.menu));
    lblOrden->setText(q(vista.orden));
    lblAtajo->setText(q(vista.atajo));
    // The panel follows the texts at once: a longer caption or tip makes it
    // and the window taller.
    // The panel's height is what its texts need at its width, never less
    // than the design's.
    if (QWidget* panel = lblTipText->parentWidget(); panel && panel->layout()) {
        // Activated, every nested row forgets the height it kept for the
        // text before.
        panel->layout()->invalidate();
        panel->layout()->activate();
        // Set anew for each tip, so the panel also shrinks back. At 15 twips to a pixel the
        // design's height is 232 pixels: a text needing 260 raises the panel to 260, and a short
        // one after it returns it to 232.
        panel->setMinimumHeight(std::max(vlm::sis::pixeles(this, 3480), panel->heightForWidth(panel->width())));
    }
    // Once the panel has its height, this resizes the window now rather than at the next pass of
    // the event loop.
    if (layout()) layout()->activate();
    // An empty path means nothing new to show, and the picture already there stays.
    if (!vista.imagen.empty()) imgEjemplo->setPixmap(QPixmap(q(vista.imagen)));
    if (!vista.icono.empty()) imgIcono->setPixmap(QPixmap(q(vista.icono)));
}

// Both failures are thrown as errors so that they end in the same message box as an exception from
// the file check. A missing file gives "Ayuda1 - Error nº 53: " and its description. The catch
// takes everything because an exception must not leave a slot and run into Qt's event loop.
void frmTip::ayuda() {
    try {
        std::string ruta = fichero_ayuda()();
        if (!std::filesystem::exists(ruta)) throw vlm::VbError(53, "File not found", "Vlm4_formularios");
        if (!abre_ayuda()(ruta)) throw vlm::VbError(5, "Invalid procedure call or argument", "Vlm4_formularios");
    } catch (...) {
        vlm::ErrorInfo i = vlm::error_de(std::current_exception());
        vlm::platform::dialogos().MsgBox(vlm::mensaje_de_error("Ayuda1 - Error nº ", i), vlm::platform::msg::Critical,
                                         i.fuente);
    }
}

// QDialog's own reject would hide the window without a close event, and its place would not be
// saved. There is no loop, since closeEvent below does not call the base version, which would call
// reject again.
void frmTip::reject() { close(); }

// "Aceptar", Esc and the close box all end here and all give Accepted. guardada_ is not set back,
// so further close events on the same object do not save the place again.
void frmTip::closeEvent(QCloseEvent* e) {
    if (!guardada_) {
        guardada_ = true;
        graba_pos(*this, "Sugerencias");
    }
    e->accept();
    QDialog::done(QDialog::Accepted);
}

// ---------------------------------------------------------------- f_compativ

std::string f_compativ::pasos() {
    return "Pasos a seguir:\n"
           " En el acceso directo de Velmora en el escritorio.\n"
           "Con al botón derecho seleccionar en el menú contextual <Propiedades>\n"
           "En la pestaña <Compatibilidad> seleccionar las siguientes opciones\n"
           "1 - <Ejecutar este programa en modo compatibilidad para> <Windows XP (Service Pack 3)>\n"
           "2 - <Ejecutar este programa como administrados>\n";
}

f_compativ::f_compativ(QWidget* padre) : QDialog(padre ? padre : QApplication::activeWindow()) {
    setObjectName("f_compativ");
    setWindowTitle(QStringLiteral("Configuración imprencindible de Velmora 2021: "));
    fija(*this, 9720, 8340);
    QLabel* cab = etiqueta(this, 120, 60, 9450, 420, true);
    cab->setText(QStringLiteral("Configuración imprescindible del acceso directo de Velmora en el escritorio para que "
                                "el programa funcione correctamente y no se quede bloqueado."));
    imgAcceso = etiqueta(this, 135, 500, 9450, 5460);
    imgAcceso->setScaledContents(true);
    imgAcceso->setPixmap(QPixmap(q(en_programa("Avisos/acceso_directo.png"))));
    txtPasos = new QPlainTextEdit(this);
    txtPasos->setReadOnly(true);
    txtPasos->setGeometry(vlm::sis::pixeles(this, 135), vlm::sis::pixeles(this, 6000), vlm::sis::pixeles(this, 9435),
                          vlm::sis::pixeles(this, 1380));
    chkNoVer = new QCheckBox(QStringLiteral("No volver a presentar este aviso"), this);
    chkNoVer->move(vlm::sis::pixeles(this, 135), vlm::sis::pixeles(this, 7560));
    chkNoVer->adjustSize();
    cmdEntendido = new QPushButton(QStringLiteral("Entendido"), this);
    cmdEntendido->setGeometry(vlm::sis::pixeles(this, 7650), vlm::sis::pixeles(this, 7560), vlm::sis::pixeles(this, 1935),
                              vlm::sis::pixeles(this, 600));
    // The tick alone writes nothing: "No" is stored only when the notice is left through this
    // button. accept then goes through done, which saves the place.
    connect(cmdEntendido, &QPushButton::clicked, this, [this] {
        if (chkNoVer->isChecked()) R_Grabar_un_dato_en_Win("Velmora", "Compatibilidad", "Ver", "No");
        accept();
    });
    // After fija, so that keeping the window on the screen works with its final size.
    lee_pos(*this, "Compatibilidad");
    txtPasos->setPlainText(q(pasos()));
}

// Ends the dialog through the virtual done, so the close box saves the place too but skips what
// the button writes.
void f_compativ::closeEvent(QCloseEvent* e) {
    e->accept();
    done(QDialog::Rejected);
}

// accept and reject both come through here, so the place is saved for the button, Esc and the
// close box alike, and before the base version hides the window.
void f_compativ::done(int r) {
    graba_pos(*this, "Compatibilidad");
    QDialog::done(r);
}

// ---------------------------------------------------------------- f_novedades1

f_novedades1::f_novedades1(QWidget* padre) : QDialog(padre ? padre : QApplication::activeWindow()) {
    setObjectName("f_novedades1");
    setWindowTitle(QStringLiteral("Novedades Velmora 2020"));
    fija(*this, 14715, 10170);
    imgNovedad = etiqueta(this, 180, 120, 14340, 8655);
    imgNovedad->setScaledContents(true);
    auto* panel = new QFrame(this);
    panel->setGeometry(vlm::sis::pixeles(this, 180), vlm::sis::pixeles(this, 8820), vlm::sis::pixeles(this, 11880),
                       vlm::sis::pixeles(this, 1275));
    lblTexto = etiqueta(panel, 120, 120, 11535, 840, true);
    lblTexto->setAutoFillBackground(true);
    QPalette p = lblTexto->palette();
    p.setColor(QPalette::Window, Qt::white);
    lblTexto->setPalette(p);
    cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdAceptar->setGeometry(vlm::sis::pixeles(this, 12480), vlm::sis::pixeles(this, 8880), vlm::sis::pixeles(this, 2025),
                            vlm::sis::pixeles(this, 375));
    // Enter closes the window. With the next button's autoDefault off, it does so even when that
    // button has the focus.
    cmdAceptar->setDefault(true);
    cmdSiguiente = new QPushButton(QStringLiteral("&Siguiente novedad"), this);
    cmdSiguiente->setGeometry(vlm::sis::pixeles(this, 12480), vlm::sis::pixeles(this, 9360),
                              vlm::sis::pixeles(this, 2010), vlm::sis::pixeles(this, 420));
    cmdSiguiente->setAutoDefault(false);
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { accept(); });
    connect(cmdSiguiente, &QPushButton::clicked, this, [this] { avanza(); });
}

// novedad starts at 0, so the first avanza shows page 1. Without the tips file the window opens
// with the missing-file text and no picture.
void f_novedades1::carga() {
    lee_pos(*this, "Novedades");
    cargadas_ = LoadTips(en_programa("TIPOFDAY.txt"));
    if (!cargadas_) {
        lblTexto->setText(q(vlm::formularios::texto_sin_sugerencias()));
        return;
    }
    avanza();
}

// Only loads, unlike the one in frmTip; drawing is left to avanza.
bool f_novedades1::LoadTips(const std::string& ruta) { return tips.LoadTips(ruta); }

void f_novedades1::DisplayCurrentTip() {
    // With no tips the label keeps the missing-file text while the pages go on. With five tips,
    // page 6 has no text and the label is emptied.
    if (tips.cuenta() >= 1) lblTexto->setText(q(novedad.texto(tips)));
}

void f_novedades1::avanza() {
    novedad.avanza();
    DisplayCurrentTip();
    std::string img = novedad.imagen(vlm::Carpeta_Programa());
    // A page without its picture file clears the label, so the picture of the page before does not
    // stay beside the new text.
    if (std::filesystem::exists(img)) imgNovedad->setPixmap(QPixmap(q(img)));
    else imgNovedad->clear();
    // Paints the new page at once instead of waiting for the event loop.
    imgNovedad->repaint();
}

// Saves the place before the window goes, for "Aceptar", Esc and the close box, which reaches this
// through QDialog's own reject.
void f_novedades1::done(int r) {
    graba_pos(*this, "Novedades");
    QDialog::done(r);
}
