/*
 * Shows one point at a time from the window's own copy of the lists and writes the boxes back into
 * that copy when the user moves, applies or captures. The number box steers it: the arrows, the
 * search and the list of hits put a number there, and its change signal runs Cambia_Numero, which
 * saves the point being left, shows the new one and calls the host. cargando_ mutes that signal
 * while code fills the boxes. c_Enfoca1 owns the window, reuses it for each opening and passes its
 * callbacks on to the host's events.
 */
#include "libs/Vlm4_Enfocar/c_enfoca1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

#include "common/errores.h"
#include "common/registro.h"
#include "common/numero_escrito.h"
#include "libs/Vlm4_Sis/cajas_numero.h"
#include "common/texto.h"
#include "libs/Vlm4_Sis/ventanas_sis.h"
#include "platform/dialogs/dialogos.h"
#include "platform/gdi/nombres_controles.h"
#include "platform/window/ventana_qt.h"

namespace {
// The same two names serve to read the window's place at opening and to store it at closing; they
// must stay equal for the place to be found again.
constexpr const char* kPrefijo = "Barra ptos aleatorios";
constexpr const char* kArea = "Pos PtosAlea";
namespace msg = vlm::platform::msg;

// Call it only inside a catch block: it takes the error from std::current_exception().
void avisa(const std::string& etiqueta, const std::string& separador) {
    const auto e = vlm::error_de(std::current_exception());
    vlm::platform::dialogos().MsgBox(etiqueta + std::to_string(e.numero) + separador + e.descripcion, msg::Critical,
                                     e.fuente);
}
QString q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

namespace {
constexpr int kAncho_Columna = 900;  // twips: the zoom frame and the search button
}  // namespace

F_Enfocar::F_Enfocar(QWidget* dueño) : QDialog(dueño) {
    setObjectName("F_Enfocar");
    setWindowTitle(QStringLiteral("Enfocar y Editar puntos:"));
    // The whole layout is written in twips and turned into pixels for this window.
    auto px = [this](double tw) { return vlm::sis::pixeles(this, tw); };
    fraPuntos = new QGroupBox(QStringLiteral("Datos:"), this);
    fraPuntos->setGeometry(px(60), px(0), px(3300), px(2880));
    // Holds the address of the member pointer, so that the loop below can create each box and
    // store it in its member.
    struct Fila {
        const char* etiqueta;
        QLineEdit** campo;
    };
    const Fila filas[] = {{"Nº:", &txtN}, {"Nombre:", &txtNom}, {"X:", &txtX}, {"Y:", &txtY}, {"Z:", &txtZ},
                          {"Código:", &txtcod}};
    // Six rows of 360 from 240 leave y at 2400 for the layer row, and the counter at 7, so that
    // its label becomes Label7.
    int y = 240, etiqueta = 1;
    for (const Fila& f : filas) {
        auto* l = new QLabel(QString::fromUtf8(f.etiqueta), fraPuntos);
        l->setObjectName(QStringLiteral("Label%1").arg(etiqueta++));
        l->setGeometry(px(90), px(y), px(800), px(285));
        *f.campo = new QLineEdit(fraPuntos);
        (*f.campo)->setGeometry(px(900), px(y), px(1500), px(285));
        y += 360;
    }
    txtN->setObjectName("txtN");
    txtNom->setObjectName("txtNom");
    txtcod->setObjectName("txtcod");
    auto* lc = new QLabel(QStringLiteral("Capa:"), fraPuntos);
    lc->setObjectName(QStringLiteral("Label%1").arg(etiqueta));
    lc->setGeometry(px(90), px(y), px(800), px(285));
    cmbCapa = new QComboBox(fraPuntos);
    cmbCapa->setObjectName("cmbCapa");
    cmbCapa->setGeometry(px(900), px(y), px(2300), px(300));
    cmdAv[0] = new QPushButton(QStringLiteral("<"), fraPuntos);
    cmdAv[1] = new QPushButton(QStringLiteral(">"), fraPuntos);
    cmdAv[0]->setGeometry(px(2450), px(240), px(360), px(285));
    cmdAv[1]->setGeometry(px(2850), px(240), px(360), px(285));
    auto* ver = new QGroupBox(QStringLiteral("Ver"), this);
    ver->setObjectName("Frame1");
    // The right column is as wide as the search button's caption needs, in
    // its two lines.
    ver->setGeometry(px(3420), px(0), px(kAncho_Columna), px(1400));
    cmdZm[0] = new QPushButton(QStringLiteral("+"), ver);
    cmdZm[1] = new QPushButton(QStringLiteral("-"), ver);
    cmdZm[0]->setToolTip(QStringLiteral("Amplia el dibujo"));
    cmdZm[1]->setToolTip(QStringLiteral("Reduce el dibujo"));
    cmdZm[0]->setGeometry(px(30), px(240), px(360), px(400));
    cmdZm[1]->setGeometry(px(30), px(700), px(360), px(400));
    cmdBusca = new QPushButton(QStringLiteral("Buscar\nrep."), this);
    cmdBusca->setObjectName("cmdBusca");
    cmdBusca->setToolTip(QStringLiteral("Busca puntos con nombre repetido"));
    cmdBusca->setGeometry(px(3420), px(1500), px(kAncho_Columna), px(1300));
    fraBusca = new QGroupBox(QStringLiteral("Buscar repetidos:"), this);
    fraBusca->setObjectName("fraBusca");
    fraBusca->setGeometry(px(60), px(2900), px(3360 + kAncho_Columna), px(1200));
    auto* lb = new QLabel(QStringLiteral("Nombre:"), fraBusca);
    lb->setObjectName("cmbBusca");
    lb->setGeometry(px(90), px(240), px(800), px(285));
    txtBucaNom = new QLineEdit(fraBusca);
    txtBucaNom->setObjectName("txtBucaNom");
    txtBucaNom->setToolTip(QStringLiteral("Indica el nombre a buscar"));
    txtBucaNom->setGeometry(px(900), px(240), px(1400), px(285));
    cbxBucar = new QComboBox(fraBusca);
    cbxBucar->setObjectName("cbxBucar");
    cbxBucar->setGeometry(px(2400), px(240), px(1200), px(300));
    labExix = new QLabel(QStringLiteral("Nº repetidos"), fraBusca);
    labExix->setObjectName("labExix");
    labExix->setGeometry(px(90), px(700), px(3400), px(285));
    fraBusca->hide();
    cmdRedibuja = new QPushButton(QStringLiteral("Aplicar"), this);
    cmdRedibuja->setObjectName("cmdRedibuja");
    cmdRedibuja->setToolTip(QStringLiteral("Aplica los cambios y redibuja"));
    cmdAceptar = new QPushButton(QStringLiteral("Capturar <<"), this);
    cmdAceptar->setObjectName("cmdAceptar");
    cmdAceptar->setToolTip(QStringLiteral("Captura gráficamente otro punto"));
    cmdCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cmdCancelar->setObjectName("cmdCancelar");
    // Push buttons in a dialog are auto-default in Qt; with this off, Enter in a text box does not
    // press one of these three.
    for (QPushButton* b : {cmdRedibuja, cmdAceptar, cmdCancelar}) b->setAutoDefault(false);
    coloca_botones(false);

    vlm::ui::Nombra(fraPuntos, "fraPuntos");
    vlm::ui::Nombra(txtX, "txtX");
    vlm::ui::Nombra(txtY, "txtY");
    vlm::ui::Nombra(txtZ, "txtZ");
    vlm::ui::Nombra(cmdAv, "cmdAv");
    vlm::ui::Nombra(cmdZm, "cmdZm");

    // textChanged also fires when code calls setText, and Avanza and Busca rely on that to move.
    // It fires at each keystroke too: typing a 2 after a 1 goes straight to point 12, if there is
    // one.
    connect(txtN, &QLineEdit::textChanged, this, [this] { Cambia_Numero(); });
    for (int i = 0; i < 2; ++i) {
        connect(cmdAv[i], &QPushButton::clicked, this, [this, i] { Avanza(i); });
        connect(cmdZm[i], &QPushButton::clicked, this, [this, i] {
            const std::int32_t n = vlm::enfocar::Numero_Leido(txtN->text().toStdString());
            if (n != 0 && ZoomR) ZoomR(i == 0, n);
        });
    }
    connect(cmdRedibuja, &QPushButton::clicked, this, [this] { Aplica(); });
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { Captura(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { Termina(); });
    connect(cmdBusca, &QPushButton::clicked, this, [this] { Conmuta_Busca(); });
    connect(txtBucaNom, &QLineEdit::textChanged, this, [this] { Busca(); });
    // activated comes only from a choice by the user, so refilling the list in Busca does not move
    // the window by itself.
    connect(cbxBucar, &QComboBox::activated, this, [this] { txtN->setText(cbxBucar->currentText()); });
}

// Places the buttons under the last visible frame: the data frame ends at 2880 and the search
// frame at 4100, hence 2940 and 4170.
void F_Enfocar::coloca_botones(bool buscando) {
    auto px = [this](double tw) { return vlm::sis::pixeles(this, tw); };
    const int arriba = buscando ? 4170 : 2940;
    // The three buttons share the window's width.
    const int ancho = 3480 + kAncho_Columna, boton = (ancho - 4 * 60) / 3;
    // The width is 3480 + 900 = 4380; less four gaps of 60 and split in three, each button gets
    // 1380. They start at 60, 1500 and 2940, and the last ends 60 before the edge.
    cmdRedibuja->setGeometry(px(60), px(arriba), px(boton), px(420));
    cmdAceptar->setGeometry(px(120 + boton), px(arriba), px(boton), px(420));
    cmdCancelar->setGeometry(px(180 + 2 * boton), px(arriba), px(boton), px(420));
    setFixedSize(px(ancho), px(buscando ? 5000 : 3900));
}

void F_Enfocar::Muestra(std::int32_t p) {
    if (p < 1 || p > d_.Nuput) return;
    const auto k = static_cast<std::size_t>(p);
    // The earlier value is put back instead of false, because CargaBarra1 calls this with the flag
    // already set and needs it to stay set.
    const bool antes = cargando_;
    cargando_ = true;
    // The number box is rewritten only when it means another point, so a typed "05" is left as it
    // is for point 5.
    if (vlm::enfocar::Numero_Leido(txtN->text().toStdString()) != p) txtN->setText(QString::number(p));
    cargando_ = antes;
    txtNom->setText(q(d_.Nombre[k]));
    txtX->setText(q(S_FM(d_.X[k], 3)));
    txtY->setText(q(S_FM(d_.Y[k], 3)));
    txtZ->setText(q(S_FM(d_.Z[k], 3)));
    txtcod->setText(q(d_.Codigo[k]));
    cmbCapa->setCurrentIndex(d_.CapaPuntos[k] - 1);  // layer 0: none selected
}

// False means only that a coordinate box was refused, and callers must then stay on the point. A
// number outside the list returns true, as there is nothing to save.
bool F_Enfocar::Guarda_Punto(std::int32_t p) {
    if (p < 1 || p > d_.Nuput) return true;
    // The coordinate boxes are read whole before anything is kept: one that
    // is no number is said, naming it, takes the focus, and the point stays
    // as it was with what was typed left in the box to be mended.
    if (!vlm::sis::Cajas_Con_Numero(*this, {{txtX, "X"}, {txtY, "Y"}, {txtZ, "Z"}})) return false;
    const auto k = static_cast<std::size_t>(p);
    d_.Nombre[k] = txtNom->text().toStdString();
    const std::pair<QLineEdit*, double*> cajas[] = {{txtX, &d_.X[k]}, {txtY, &d_.Y[k]}, {txtZ, &d_.Z[k]}};
    for (const auto& [caja, valor] : cajas) *valor = vlm::Numero_Escrito(caja->text().toStdString()).value_or(*valor);
    d_.Codigo[k] = txtcod->text().toStdString();
    // The combo counts from 0 and the layers from 1, so index 2 is stored as layer 3; no selection
    // (-1) is stored as layer 1.
    d_.CapaPuntos[k] = static_cast<std::int16_t>(cmbCapa->currentIndex() < 0 ? 1 : cmbCapa->currentIndex() + 1);
    return true;
}

// Checks and copies the lists, fills the window, tells the host the point and then blocks in
// exec() until the window is hidden or closed. Errors are thrown to the caller before anything is
// shown.
void F_Enfocar::CargaBarra1(QWidget*, std::int32_t PtoEnfoca, const vlm::enfocar::Puntos_Enfoca& datos) {
    vlm::platform::VentanaQt v(*this);
    R_Lee_Pos_Form(v, kPrefijo, kArea);
    // A point's layer is kept in 16 bits, so no layer number may pass 32767.
    if (datos.noCapas > 32767) throw vlm::VbError(6, "Overflow");
    d_ = datos;
    // Element 0 is unused, so 10 points need lists of 11 elements.
    const auto tam = static_cast<std::size_t>(d_.Nuput) + 1;
    if (d_.X.size() < tam || d_.Y.size() < tam || d_.Z.size() < tam || d_.Nombre.size() < tam ||
        d_.Codigo.size() < tam || d_.CapaPuntos.size() < tam)
        throw vlm::VbError(9, "Subscript out of range");
    // An empty list ends in the throw below: the start point is at least 1, which is already above
    // a Nuput of 0.
    actual_ = PtoEnfoca > 0 ? PtoEnfoca : 1;
    if (actual_ > d_.Nuput) throw vlm::VbError(9, "Subscript out of range");
    fraPuntos->setTitle(QString::number(d_.Nuput) + QStringLiteral(" puntos"));
    // The boxes and ultimo_ may still belong to the previous opening; without this mute, a change
    // of number would save those old texts into the new lists.
    cargando_ = true;
    cmbCapa->clear();
    for (std::int32_t k = 1; k <= d_.noCapas && static_cast<std::size_t>(k) < d_.Capas.size(); ++k)
        cmbCapa->addItem(q(d_.Capas[static_cast<std::size_t>(k)]));
    Muestra(actual_);
    cargando_ = false;
    // The point shown at opening is the last shown: edits made to it are
    // kept when another number is typed.
    ultimo_ = actual_;
    // The window is used again after closing; with the flag left set, Termina would return at once
    // and "Cancelar" would do nothing.
    terminado_ = false;
    // The host receives a copy, so a change it makes to the number does not move the window.
    std::int32_t p = actual_;
    if (RetornaPunto) RetornaPunto(p);
    exec();
}

void F_Enfocar::Cambia_Numero() {
    if (cargando_) return;
    // A refused box keeps the window on its point: the number goes back.
    if (!Guarda_Punto(ultimo_)) {
        // Muted because the nested call would find the same bad box and report it a second time.
        cargando_ = true;
        txtN->setText(QString::number(ultimo_));
        cargando_ = false;
        return;
    }
    tecleado_ = vlm::enfocar::Numero_Leido(txtN->text().toStdString());
    // Out-of-range numbers are corrected by setText, which runs this method again with the
    // corrected value; that inner call does the move, so this one just returns. With 10 points, 25
    // becomes 10, and an emptied box becomes 1.
    if (tecleado_ <= 0) {
        txtN->setText(QStringLiteral("1"));
        return;
    }
    if (tecleado_ > d_.Nuput) {
        txtN->setText(QString::number(d_.Nuput));
        return;
    }
    actual_ = tecleado_;
    Muestra(actual_);
    // The host gets the lists by reference and can change them, but the number and the count only
    // as copies; v is set again before the second call.
    std::int32_t v = actual_, n = d_.Nuput;
    if (RetornaOpcion) RetornaOpcion(v, n, d_);
    v = actual_;
    if (RetornaPunto) RetornaPunto(v);
    // Set last: until here ultimo_ names the point whose edits were saved, and from now on the one
    // whose boxes are shown.
    ultimo_ = actual_;
    QApplication::processEvents();
}

// Moves in a ring: with 10 points, "<" on 1 goes to 10 and ">" on 10 goes to 1. The boxes are
// saved first, and a refused one stops the move.
void F_Enfocar::Avanza(int indice) {
    std::int32_t n = vlm::enfocar::Numero_Leido(txtN->text().toStdString());
    if (!Guarda_Punto(n)) return;
    if (indice == 0) {
        n = n - 1 < 1 ? d_.Nuput : n - 1;
    } else {
        n = n + 1 > d_.Nuput ? 1 : n + 1;
    }
    txtN->setText(QString::number(n));
    QApplication::processEvents();
    // setText has already run Cambia_Numero, so actual_ is the new point. With a single point the
    // number does not change and no signal fires; this call is then what hands the edits to the
    // host.
    std::int32_t v = actual_, c = d_.Nuput;
    if (RetornaOpcion) RetornaOpcion(v, c, d_);
}

void F_Enfocar::Aplica() {
    std::int32_t v = vlm::enfocar::Numero_Leido(txtN->text().toStdString());
    if (v <= 0) return;
    if (!Guarda_Punto(v) || !Guarda_Punto(ultimo_)) return;
    std::int32_t c = d_.Nuput;
    // Unlike in Cambia_Numero, v is not reset between the two calls, so a number changed by the
    // first handler reaches the second.
    if (RetornaOpcion) RetornaOpcion(v, c, d_);
    if (RetornaPunto) RetornaPunto(v);
}

// Leaves the window without calling Cancela, which is how the host tells a capture from a cancel.
void F_Enfocar::Captura() {
    try {
        if (!Guarda_Punto(actual_)) return;
        // Hidden only after the boxes are accepted, so a refused one can still be mended; the
        // events are then processed so that the window is gone before the host is called.
        hide();
        QApplication::processEvents();
        std::int32_t v = actual_, c = d_.Nuput;
        if (RetornaOpcion) RetornaOpcion(v, c, d_);
        vlm::platform::VentanaQt w(*this);
        R_Graba_Pos_Form(w, kPrefijo, kArea);
        done(QDialog::Accepted);
    } catch (...) {
        avisa("Aceptar - Error nº ", ":");
    }
}

void F_Enfocar::Conmuta_Busca() {
    if (fraBusca->isVisible()) {
        fraBusca->hide();
        coloca_botones(false);
    } else {
        fraBusca->show();
        coloca_botones(true);
        txtBucaNom->setText(txtNom->text());
        // setText gives no signal when the name equals the one already there, so the search is
        // also run directly.
        Busca();
    }
}

void F_Enfocar::Busca() {
    if (cargando_) return;
    cbxBucar->clear();
    cbxBucar->setEnabled(false);
    const auto hallados = vlm::enfocar::Busca_Nombre(d_, txtBucaNom->text().toStdString());
    for (std::size_t i = 0; i < hallados.size(); ++i) {
        // The first hit moves the window through the number box: for hits 3 and 8 it jumps to 3
        // and the list offers both. The move can change d_, but hallados is a separate list and
        // the loop is not disturbed.
        if (i == 0) txtN->setText(QString::number(hallados[0]));
        cbxBucar->addItem(QString::number(hallados[i]));
    }
    labExix->setText(q(vlm::enfocar::Texto_Repetidos(hallados.size())));
    labExix->setEnabled(true);
    cbxBucar->setEnabled(true);
}

// "Cancelar", Esc and the close box: the host is told once, the place kept.
void F_Enfocar::Termina() {
    // Esc, the button and the close box may reach this more than once in one closing; only the
    // first pass goes on.
    if (terminado_) return;
    terminado_ = true;
    // Storing the place has its own try, so that a failure there still lets the host be told and
    // the dialog end.
    try {
        vlm::platform::VentanaQt w(*this);
        R_Graba_Pos_Form(w, kPrefijo, kArea);
    } catch (...) {
        avisa("Form_Unload  - Error nº ", ":");
    }
    if (Cancela) Cancela();
    done(QDialog::Rejected);
}

// Esc arrives here in Qt; the base version would close the dialog without calling Cancela.
void F_Enfocar::reject() { Termina(); }

void F_Enfocar::closeEvent(QCloseEvent* e) {
    Termina();
    e->accept();
}

void F_Enfocar::descargaBarra() { Termina(); }

// The lambdas look up the host's events when they run, so the host may set them after
// construction. They hold this, which is one reason the class cannot be copied.
c_Enfoca1::c_Enfoca1() : ventana_(std::make_unique<F_Enfocar>()) {
    auto& w = *ventana_;
    w.Cancela = [this] {
        if (CancelarEnfoca) CancelarEnfoca();
    };
    // Host errors are caught here because exceptions must not travel through Qt's signal and event
    // handling.
    w.RetornaOpcion = [this](std::int32_t& p, std::int32_t& n, vlm::enfocar::Puntos_Enfoca& d) {
        try {
            if (EnfocaPunto) EnfocaPunto(p, n, d);
        } catch (...) {
            avisa("Enfoca Puntos - Error nº ", ": ");
        }
    };
    w.RetornaPunto = [this](std::int32_t& p) {
        try {
            if (EnfocaPuntito) EnfocaPuntito(p);
        } catch (...) {
            avisa("Enfoca Puntos - Error nº ", ": ");
        }
    };
    w.ZoomR = [this](bool a, std::int32_t p) {
        if (Zoom) Zoom(a, p);
    };
}

c_Enfoca1::~c_Enfoca1() = default;

// Errors thrown while loading, such as an empty list or a start point past the end, end as a
// message box and the host gets control back normally.
void c_Enfoca1::PasaDatos1(QWidget* frm1, std::int32_t PtoEnfo, const vlm::enfocar::Puntos_Enfoca& datos) {
    try {
        // The window stays the class's own (a parent would also delete it);
        // exec makes it modal over the host's windows.
        ventana_->CargaBarra1(frm1, PtoEnfo, datos);
    } catch (...) {
        avisa("Enfoca Puntos - Error nº ", ": ");
    }
}
