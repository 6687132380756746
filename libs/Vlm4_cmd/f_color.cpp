/*
 * Lets the user change seven program colours and see them on a small mock-up of the main window.
 * The colours being edited live in colores_, and a slot number ties together an entry, its button
 * and its swatch. Clicks on the mock-up arrive in eventFilter, which asks Hueco_De for the slot
 * and then focuses its button or calls Elige. Elige, Restaurar and Importar change colores_ and
 * repaint through Aplica_Colores. Nothing is stored as the program's colours until Guardar runs.
 */
#include "libs/Vlm4_cmd/f_color.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/errores.h"
#include "libs/Vlm4_cmd/herramientas.h"
#include "common/registro.h"
#include "libs/Vlm4_Ico1/imagen_icono.h"
#include "libs/Vlm4_Sis/c_color.h"
#include "libs/Vlm4_Sis/c_dialog.h"
#include "platform/dialogs/dialogos.h"
#include "platform/window/ventana_qt.h"
#include "platform/gdi/nombres_controles.h"

namespace vlm::cmd {

namespace {

// A screen colour (red in the low byte) as a style sheet colour.
QString css(std::int32_t c) {
    // Each byte is masked after its shift, so whatever lies above the third byte is ignored.
    // 0xFF8000 gives rgb(0,128,255).
    return QString("rgb(%1,%2,%3)").arg(c & 0xff).arg((c >> 8) & 0xff).arg((c >> 16) & 0xff);
}

// Export and import share this set-up, so both offer the same filter and default name and differ
// only in the title.
c_Dialog dialogo(const char* titulo) {
    c_Dialog d;
    d.Aplicac = "Vlm4_cmd";
    d.titulo = titulo;
    d.FiltroNombre = "Velmora (*.col)|*.col";
    d.FiltroIndex = 0;
    d.Nonbredefecto = "Defecto.col";
    return d;
}

}  // namespace

F_color::F_color(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Configuración de Velmora");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* raiz = new QVBoxLayout(this);
    auto* menu = new QMenuBar(this);
    menu->addAction("Guardar", this, [this] { Guardar(); });
    menu->addAction("Restaurar", this, [this] { Restaurar(); });
    menu->addAction("Exportar", this, [this] { Exportar(); });
    menu->addAction("Importar", this, [this] { Importar(); });
    // "Salir" leaves as "Cancelar" does: nothing is saved.
    menu->addAction("Salir", this, [this] { reject(); });
    raiz->setMenuBar(menu);

    auto* cuerpo = new QHBoxLayout;
    // The mock-up of the main window.
    auto* muestra = new QVBoxLayout;
    fr_menu_ = new QFrame;
    auto* barra = new QHBoxLayout(fr_menu_);
    for (int i = 0; i < 3; ++i) {
        Label1_[static_cast<std::size_t>(i)] = new QLabel(i == 0 ? " Archivo " : (i == 1 ? "Ver" : "Puntos"));
        barra->addWidget(Label1_[static_cast<std::size_t>(i)]);
    }
    barra->addStretch();
    muestra->addWidget(fr_menu_);
    fr_fondo_ = new QFrame;
    fr_fondo_->setMinimumSize(150, 48);
    auto* panel = new QHBoxLayout(fr_fondo_);
    // Commands' own pictures stand for the main window's icons: open a
    // project on the panel; create points, a polyline, the terrain model in
    // the hovered, pinned and bordered frames.
    const char* imagenes[4] = {"1201", "2111", "2211", "2611"};
    for (std::size_t i = 0; i < Image1_.size(); ++i) {
        auto* l = new QLabel;
        const std::string ruta = vlm::ico::Fichero_Imagen(vlm::ico::Carpeta_Gif(), imagenes[i], true);
        l->setPixmap(QPixmap(QString::fromStdString(ruta)));
        l->setFixedSize(32, 32);
        l->setAlignment(Qt::AlignCenter);
        Image1_[i] = l;
    }
    panel->addWidget(Image1_[0]);
    // Picture 0 sits directly on the panel, so frame i holds picture i + 1.
    for (std::size_t i = 0; i < iconos_.size(); ++i) {
        auto* f = new QFrame;
        f->setFixedSize(40, 40);
        auto* dentro = new QHBoxLayout(f);
        dentro->setContentsMargins(4, 4, 4, 4);
        dentro->addWidget(Image1_[i + 1]);
        iconos_[i] = f;
        panel->addWidget(f);
    }
    panel->addStretch();
    muestra->addWidget(fr_fondo_);
    pic_pantalla_ = new QFrame;
    pic_pantalla_->setMinimumSize(150, 80);
    muestra->addWidget(pic_pantalla_, 1);
    cuerpo->addLayout(muestra, 1);

    // The seven buttons with their swatches.
    auto* rejilla = new QGridLayout;
    // The order must be that of the slot constants (Menu, Texto, Fondo and so on): the position
    // here becomes the index into colores_.
    const char* titulos[7] = {"Fondo Menú", "Texto", "Fondo General", "Icono señalado",
                              "Icono fijado", "Lineas y bordes", "Pantalla"};
    for (int i = 0; i < 7; ++i) {
        auto* b = new QPushButton(titulos[i]);
        auto* s = new QFrame;
        s->setFixedSize(24, 20);
        s->setFrameShape(QFrame::Box);
        Botones[static_cast<std::size_t>(i)] = b;
        Frame1[static_cast<std::size_t>(i)] = s;
        rejilla->addWidget(b, i, 0);
        rejilla->addWidget(s, i, 1);
        // i is captured by value, so each button keeps its own slot after the loop has moved on.
        connect(b, &QPushButton::clicked, this, [this, i] { Elige(i); });
    }
    cuerpo->addLayout(rejilla);
    raiz->addLayout(cuerpo);

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    Aceptar = new QPushButton("Aceptar");
    Cancelar = new QPushButton("Cancelar");
    botones->addWidget(Aceptar);
    botones->addWidget(Cancelar);
    raiz->addLayout(botones);
    connect(Aceptar, &QPushButton::clicked, this, [this] {
        // Saves before closing; the menu's "Guardar" calls the same method but leaves the window
        // open.
        Guardar();
        accept();
    });
    connect(Cancelar, &QPushButton::clicked, this, &QDialog::reject);
    // The design keeps a "Restaurar" button it never shows: the menu's entry does its work.
    Command1 = new QPushButton("Restaurar", this);
    Command1->hide();
    connect(Command1, &QPushButton::clicked, this, [this] { Restaurar(); });

    // Labels and plain frames have no clicked signal, so the dialog watches their mouse events
    // itself. An element missing from this list would not answer clicks through its own entry in
    // Hueco_De.
    for (QObject* o : std::initializer_list<QObject*>{fr_menu_, fr_fondo_, pic_pantalla_, Label1_[0], Label1_[1],
                                                      Label1_[2], iconos_[0], iconos_[1], iconos_[2], Image1_[0],
                                                      Image1_[1], Image1_[2], Image1_[3]})
        o->installEventFilter(this);
    for (QFrame* s : Frame1) s->installEventFilter(this);
    colores_ = Lee_Colores();
    // Has to come after all the widgets exist, since it sets the style of every part of the
    // mock-up and of the swatches.
    Aplica_Colores();
    platform::VentanaQt v(*this);
    R_Lee_Pos_Form(v, "Velmora", "Colores Cf1");
    // The window's design names the swatch arrays, the slots' buttons and the sample's parts.
    VLM_NOMBRA_CONTROLES("F_color", Frame1, Command1);
    // Same slot order as titulos: entry i names the button of slot i.
    const char* nombres_botones[7] = {"cmdMenu", "cmdText",   "cmdFondo",   "cmdSeñala",
                                      "cmdFija", "cmdBordes", "cmdPantalla"};
    for (std::size_t i = 0; i < Botones.size(); ++i) vlm::ui::Nombra(Botones[i], nombres_botones[i]);
    const char* nombres_iconos[3] = {"frasena", "frafija", "fraBorde"};
    for (std::size_t i = 0; i < iconos_.size(); ++i) vlm::ui::Nombra(iconos_[i], nombres_iconos[i]);
    vlm::ui::Nombra(Label1_, "Label1");
    vlm::ui::Nombra(Image1_, "Image1");
    vlm::ui::Nombra(fr_menu_, "fr_menu");
    vlm::ui::Nombra(fr_fondo_, "fr_fondo");
}

void F_color::Aplica_Colores() {
    const auto& c = colores_;
    // The dot in ".QFrame" limits the rule to objects whose class is exactly QFrame. QLabel
    // derives from QFrame, so without the dot the labels inside would take the border too.
    fr_menu_->setStyleSheet(QString(".QFrame { background: %1; border-bottom: 1px solid %2; }")
                                .arg(css(c[Menu]), css(c[Bordes])));
    // The first label is drawn as an opened menu entry, with the general background and a black
    // border; the other two take the menu's background.
    for (std::size_t i = 0; i < Label1_.size(); ++i)
        Label1_[i]->setStyleSheet(QString("background: %1; color: %2;%3")
                                      .arg(css(i == 0 ? c[Fondo] : c[Menu]), css(c[Texto]),
                                           i == 0 ? " border: 1px solid black;" : ""));
    fr_fondo_->setStyleSheet(QString(".QFrame { background: %1; }").arg(css(c[Fondo])));
    // The third frame is the sample for the border colour, so its fill is just the general
    // background.
    const std::int32_t relleno[3] = {c[Señalado], c[Fijado], c[Fondo]};
    for (std::size_t i = 0; i < iconos_.size(); ++i)
        iconos_[i]->setStyleSheet(
            QString(".QFrame { background: %1; border: 1px solid %2; }").arg(css(relleno[i]), css(c[Bordes])));
    pic_pantalla_->setStyleSheet(QString(".QFrame { background: %1; }").arg(css(c[Pantalla])));
    for (std::size_t i = 0; i < Frame1.size(); ++i)
        Frame1[i]->setStyleSheet(QString("QFrame { background: %1; }").arg(css(c[i])));
}

void F_color::Elige(int hueco) {
    // Any number outside 0 to 6, including the -1 of Hueco_De, is dropped before it can index the
    // arrays.
    if (hueco < 0 || hueco >= 7) return;
    c_Color c;
    c.titulo = Botones[static_cast<std::size_t>(hueco)]->text().toStdString();
    c.NumColorPreSeleccVb = std::to_string(colores_[static_cast<std::size_t>(hueco)]);
    // The current colour goes in through the same field the choice is read from. If ColorShow
    // leaves it unchanged, the slot keeps its colour.
    c.NumColorElegiVB = colores_[static_cast<std::size_t>(hueco)];
    c.ColorShow();
    colores_[static_cast<std::size_t>(hueco)] = c.NumColorElegiVB;
    Aplica_Colores();
}

// Finds the slot that a clicked element stands for, or -1 for none. The answer can depend on the
// kind of click: iconos_[0] and iconos_[1] have a slot for a double click only.
int F_color::Hueco_De(QObject* o, bool doble) const {
    if (o == fr_menu_) return Menu;
    for (QLabel* l : Label1_)
        if (o == l) return Texto;
    if (o == fr_fondo_) return Fondo;
    if (o == iconos_[2]) return Bordes;
    if (o == iconos_[1]) return doble ? Fijado : -1;
    if (o == iconos_[0]) return doble ? Señalado : -1;
    if (o == pic_pantalla_) return Pantalla;
    // Each icon picture answers both clicks with its element's slot.
    const int de_imagen[4] = {Fondo, Señalado, Fijado, Bordes};
    for (std::size_t i = 0; i < Image1_.size(); ++i)
        if (o == Image1_[i]) return de_imagen[i];
    for (std::size_t i = 0; i < Frame1.size(); ++i)
        if (o == Frame1[i]) return static_cast<int>(i);
    return -1;
}

bool F_color::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) {
        const bool doble = e->type() == QEvent::MouseButtonDblClick;
        const int h = Hueco_De(o, doble);
        // 0 is a valid slot, so the test is against negative numbers. A single click moves the
        // focus to the slot's button, and a double click opens the colour choice.
        if (h >= 0) {
            if (doble) Elige(h);
            else Botones[static_cast<std::size_t>(h)]->setFocus();
            // Returning true ends the event here. Otherwise a click that a label ignores would
            // pass to its parent frame, which is watched too, and be answered a second time with
            // the frame's slot.
            return true;
        }
        // The hovered and pinned frames answer a double click only: a single
        // one stops at them, never reaching the panel behind ("Fondo General").
        if (o == iconos_[0] || o == iconos_[1]) return true;
    }
    return QDialog::eventFilter(o, e);
}

void F_color::Restaurar() {
    // Replaces only the colours in this window; leaving with "Cancelar" afterwards still drops
    // them.
    colores_ = kColores_Restaurar;
    Aplica_Colores();
}

void F_color::Guardar() {
    platform::dialogos().MsgBox("Necesitas cerrar y reiniciar el programa", platform::msg::Exclamation,
                                "Colores de Velmora");
    Graba_Colores(colores_);
}

void F_color::Exportar() {
    hide();
    Atrapa(
        "Exportar Colores: Error nº ",
        [this] {
            c_Dialog d = dialogo("Grabar configuración colores");
            const std::string ruta = d.Fich_NonbreRuta_a_Grabar();
            // An empty path means no file was chosen, and nothing is written. Otherwise the
            // colours on show are exported, whether or not they were saved.
            if (!ruta.empty()) Exporta_Colores(ruta, colores_);
        },
        informe_caja);
    show();
}

void F_color::Importar() {
    hide();
    Atrapa(
        "Exportar Colores: Error nº ",
        [this] {
            c_Dialog d = dialogo("Importar configuración colores");
            const std::string ruta = d.Fich_NonbreRuta_a_Leer();
            // Leaves the lambda, not the method, with the colours as they were.
            if (ruta.empty()) return;
            try {
                Importa_Colores(ruta, colores_);
            } catch (const No_Es_Col&) {
                platform::dialogos().MsgBox("No es un fichero de colores válido", platform::msg::Critical,
                                            "Importar colores");
            }
            Aplica_Colores();
        },
        informe_caja);
    show();
}

// QDialog sends both accept and reject through done, so the position is stored here once for every
// button. The names must match those the constructor reads with.
void F_color::done(int r) {
    platform::VentanaQt v(*this);
    R_Graba_Pos_Form(v, "Velmora", "Colores Cf1");
    QDialog::done(r);
}

}  // namespace vlm::cmd
