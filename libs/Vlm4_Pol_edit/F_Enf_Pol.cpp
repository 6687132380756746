/*
 * Runs a modal dialog that walks through a drawing's polylines and their vertices and edits the
 * point behind the vertex on screen. CargaBarra1 copies the host's data, Poli_Carga fills the
 * boxes and exec waits for the user. The boxes belong to the point in actual_, so a step first
 * calls Punto_Guarda to put them into p_ and then changes actual_ and refills them. Edits stay in
 * that private copy until Capturar passes it to the host through EnfocaPol. Some events pass the
 * window's state by reference, so the host can answer by writing a new vertex list into ver_.
 */
#include "libs/Vlm4_Pol_edit/F_Enf_Pol.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "common/errores.h"
#include "common/numero_escrito.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_Tabla/tabla_datos.h"
#include "platform/gdi/nombres_controles.h"
#include "platform/window/ventana_qt.h"

namespace vlm::pol_edit {

namespace {

const char* const kTitulo = "Vlm4_Pol_edit";
constexpr int kDecimales = 3;
const char* const kPrefijo = "Enfoca Polilineas";
const char* const kArea = "enfoca";

// Gives a default value (0 or an empty string) when i is outside the array, so an array shorter
// than its count shows blanks instead of being read past its end. Index 0 counts as inside.
template <class T>
T en(const VArray<T>& a, std::int64_t i) {
    return i >= 0 && i < static_cast<std::int64_t>(a.size()) ? a[static_cast<std::size_t>(i)] : T{};
}

// The number in a box as the window reads it: either decimal separator,
// rounded half to even; no number read whole reads as 0
// ("3abc" is no vertex 3).
std::int64_t numero(const QLineEdit* t) {
    const auto leido = vlm::Numero_Escrito(t->text().toStdString());
    if (!leido || !std::isfinite(*leido)) return 0;
    const double v = *leido;
    // The limits keep the cast below defined, since a double beyond the int64 range cannot be
    // converted. 4e9 is still larger than an int32 count, so a huge number is corrected like any
    // other past the end.
    if (v > 4e9) return 4000000000LL;
    if (v < -4e9) return -4000000000LL;
    return static_cast<std::int64_t>(std::nearbyint(v));
}

// Lets pending paints and input run in the middle of a handler. A waiting click can start another
// handler of this window before this returns.
void respira() { QApplication::processEvents(); }

// Must be called inside a catch block, because it reads the exception being handled.
std::string error_texto(const std::string& etiqueta) {
    const auto e = vlm::error_de(std::current_exception());
    return etiqueta + std::to_string(e.numero) + ":" + e.descripcion;
}

// The colour holds red in its low byte, then green, then blue, while CSS writes red first. 255
// gives #ff0000; the padding to two digits keeps a small part such as 10 as "0a".
QString color_css(std::int32_t c) {
    return QString("background-color: #%1%2%3")
        .arg(c & 0xFF, 2, 16, QChar('0'))
        .arg((c >> 8) & 0xFF, 2, 16, QChar('0'))
        .arg((c >> 16) & 0xFF, 2, 16, QChar('0'));
}

}  // namespace

F_Enf_Pol::F_Enf_Pol(QWidget* padre) : QDialog(padre) {
    setWindowTitle("Enfoca y edita Polilineas");
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    auto boton = [](const char* texto, QWidget* padre_b) {
        auto* b = new QPushButton(texto, padre_b);
        // Otherwise QDialog would let Enter in a text box press one of these buttons.
        b->setAutoDefault(false);
        b->setMaximumWidth(28);
        return b;
    };
    fraPuntos = new QGroupBox("Datos:", this);
    auto* gp = new QVBoxLayout(fraPuntos);
    auto* polis = new QHBoxLayout;
    polis->addWidget(new QLabel("Polilínea", fraPuntos));
    cmdAvP[0] = boton("<", fraPuntos);
    txPolis = new QLineEdit(fraPuntos);
    txPolis->setMaximumWidth(60);
    cmdAvP[1] = boton(">", fraPuntos);
    labPolis = new QLabel(fraPuntos);
    for (QWidget* w : {static_cast<QWidget*>(cmdAvP[0]), static_cast<QWidget*>(txPolis),
                       static_cast<QWidget*>(cmdAvP[1]), static_cast<QWidget*>(labPolis)})
        polis->addWidget(w);
    polis->addStretch();
    gp->addLayout(polis);

    fraPoli = new QGroupBox("Polilínea ", fraPuntos);
    auto* gl = new QVBoxLayout(fraPoli);
    auto* verts = new QHBoxLayout;
    verts->addWidget(new QLabel("Vértice", fraPoli));
    cmdAv[0] = boton("<", fraPoli);
    txtVert = new QLineEdit(fraPoli);
    txtVert->setMaximumWidth(60);
    cmdAv[1] = boton(">", fraPoli);
    labPol = new QLabel(fraPoli);
    cmdColor = boton("", fraPoli);
    for (QWidget* w : {static_cast<QWidget*>(cmdAv[0]), static_cast<QWidget*>(txtVert),
                       static_cast<QWidget*>(cmdAv[1]), static_cast<QWidget*>(labPol),
                       static_cast<QWidget*>(cmdColor)})
        verts->addWidget(w);
    verts->addStretch();
    gl->addLayout(verts);
    auto* capa_pol = new QHBoxLayout;
    capa_pol->addWidget(new QLabel("Capa", fraPoli));
    cmbCapaPol = new QComboBox(fraPoli);
    capa_pol->addWidget(cmbCapaPol, 1);
    gl->addLayout(capa_pol);

    fraVert = new QGroupBox("Vértice ", fraPoli);
    auto* g = new QGridLayout(fraVert);
    auto fila = [&](int r, const char* etiqueta, QWidget* w) {
        g->addWidget(new QLabel(etiqueta, fraVert), r, 0);
        g->addWidget(w, r, 1);
    };
    fila(0, "Nº:", txtN = new QLineEdit(fraVert));
    txtN->setReadOnly(true);
    fila(1, "Nombre:", txtNom = new QLineEdit(fraVert));
    fila(2, "X:", txtX = new QLineEdit(fraVert));
    fila(3, "Y:", txtY = new QLineEdit(fraVert));
    fila(4, "Z:", txtZ = new QLineEdit(fraVert));
    fila(5, "Código:", txtcod = new QLineEdit(fraVert));
    fila(6, "Capa:", cmbCapa = new QComboBox(fraVert));
    auto* zoom = new QGroupBox("Zoom", fraVert);
    auto* gz = new QHBoxLayout(zoom);
    cmdZm[0] = boton("+", zoom);
    cmdZm[0]->setToolTip("Amplia el dibujo");
    cmdZm[1] = boton("-", zoom);
    cmdZm[1]->setToolTip("Reduce el dibujo");
    gz->addWidget(cmdZm[0]);
    gz->addWidget(cmdZm[1]);
    g->addWidget(zoom, 7, 0, 1, 2);
    gl->addWidget(fraVert);
    gp->addWidget(fraPoli);

    cmdCancelar = new QPushButton("Cancelar", this);
    cmdRedibuja = new QPushButton("Aplicar", this);
    cmdRedibuja->setToolTip("Aplica los cambios y redibuja");
    cmdAceptar = new QPushButton("Capturar <<", this);
    cmdAceptar->setToolTip("Captura gráficamente otro punto");
    auto* botones = new QHBoxLayout;
    for (QPushButton* b : {cmdCancelar, cmdRedibuja, cmdAceptar}) {
        b->setAutoDefault(false);
        botones->addWidget(b);
    }
    auto* todo = new QVBoxLayout(this);
    todo->setContentsMargins(4, 4, 4, 4);
    todo->addWidget(fraPuntos);
    todo->addLayout(botones);
    todo->setSizeConstraint(QLayout::SetFixedSize);

    // textChanged also fires when code calls setText. Vertice_Paso and the corrections in
    // vertice_cambiado rely on that, and Poli_Carga has to silence it with cargando_. txPolis has
    // no such connection, so a polyline number typed there waits for the next step button.
    connect(txtVert, &QLineEdit::textChanged, this, [this] { vertice_cambiado(); });
    for (int s = 0; s < 2; ++s) {
        connect(cmdAv[s], &QPushButton::clicked, this, [this, s] { Vertice_Paso(s); });
        connect(cmdAvP[s], &QPushButton::clicked, this, [this, s] { Polilinea_Paso(s); });
        connect(cmdZm[s], &QPushButton::clicked, this, [this, s] { Zoom_Vertice(s); });
    }
    connect(cmdRedibuja, &QPushButton::clicked, this, [this] { Aplicar(); });
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { Capturar(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { reject(); });
    VLM_NOMBRA_CONTROLES("F_Enf_Pol", fraPuntos, txPolis, labPolis, cmdAvP, fraPoli, txtVert, labPol, cmdAv, cmdColor,
                         cmbCapaPol, fraVert, txtN, txtNom, txtX, txtY, txtZ, txtcod, cmbCapa, cmdZm, cmdCancelar,
                         cmdRedibuja, cmdAceptar);

    vlm::platform::VentanaQt v(*this);
    R_Lee_Pos_Form(v, kPrefijo, kArea);
}

F_Enf_Pol::~F_Enf_Pol() = default;

void F_Enf_Pol::guarda_sitio() {
    vlm::platform::VentanaQt v(*this);
    R_Graba_Pos_Form(v, kPrefijo, kArea);
}

void F_Enf_Pol::CargaBarra1(const Puntos_Pol& puntos, std::int32_t PolN, const VArray<std::int32_t>& VertP,
                            std::int16_t capP, std::int32_t Nopoli, std::int32_t Polcol) {
    p_ = puntos;
    PolN_ = PolN;
    ver_ = VertP;
    capP_ = capP;
    Nopoli_ = Nopoli;
    Polcol_ = Polcol;
    Poli_Carga();
    // An event raised by Poli_Carga may already have led to the window being closed; exec would
    // show it again after CancelarEnfoca was sent.
    if (!cerrado_) exec();
}

// Turns a vertex position into a point number, or 0 if there is none. Element 0 of ver_ is not a
// vertex, so positions start at 1. With ver_ {0, 99, 2} and 5 points, vertex 1 gives 0 and vertex
// 2 gives point 2.
std::int32_t F_Enf_Pol::vertice(std::int64_t v) const {
    // A vertex naming no point of the drawing has no point to show.
    const std::int32_t p = v >= 1 && v <= n_ ? en(ver_, v) : 0;
    return p >= 1 && p <= p_.Nuput ? p : 0;
}

void F_Enf_Pol::muestra_punto() {
    const std::int32_t p = actual_;
    txtN->setText(p > 0 ? QString::number(p) : QString());
    txtNom->setText(QString::fromStdString(en(p_.Nombre, p)));
    txtX->setText(p > 0 ? QString::fromStdString(S_FM(en(p_.X, p), kDecimales)) : QString());
    txtY->setText(p > 0 ? QString::fromStdString(S_FM(en(p_.Y, p), kDecimales)) : QString());
    txtZ->setText(p > 0 ? QString::fromStdString(S_FM(en(p_.Z, p), kDecimales)) : QString());
    txtcod->setText(QString::fromStdString(en(p_.Código, p)));
    const std::int32_t c = en(p_.CapaPuntos, p);
    // Layers count from 1 and combo entries from 0. A layer outside the list, such as 0, selects
    // nothing, and Punto_Guarda then stores layer 1 for that point.
    cmbCapa->setCurrentIndex(c >= 1 && c <= cmbCapa->count() ? c - 1 : -1);
}

void F_Enf_Pol::Poli_Carga() {
    n_ = std::max<std::int32_t>(ver_.UBound(), 0);
    actual_ = vertice(1);
    // actual_ already names the new point while the boxes still show the old one. Without this
    // flag the setText below would run vertice_cambiado, whose Punto_Guarda would write the old
    // text into the new point.
    cargando_ = true;
    txtVert->setText("1");
    fraPuntos->setTitle(QString::number(Nopoli_) + " Polilíneas ");
    fraPoli->setTitle("Polilínea " + QString::number(PolN_));
    fraVert->setTitle("Vértice 1");
    labPolis->setText(QString(" /%1").arg(Nopoli_));
    labPol->setText(QString(" /%1").arg(n_));
    cmdColor->setStyleSheet(color_css(Polcol_));
    txPolis->setText(QString::number(PolN_));
    // Both lists hold layers 1..count, each once, whatever they held before.
    for (QComboBox* c : {cmbCapa, cmbCapaPol}) {
        c->clear();
        for (std::int32_t k = 1; k <= p_.noCapas; ++k) c->addItem(QString::fromStdString(en(p_.Capas, k)));
    }
    muestra_punto();
    cmbCapaPol->setCurrentIndex(capP_ >= 1 && capP_ <= cmbCapaPol->count() ? capP_ - 1 : -1);
    cargando_ = false;
    // The boxes are already filled at this moment and only the count is read again afterwards.
    // That is why Polilinea_Paso obtains the new list before it calls this method.
    if (eventos.newPolCambiala) eventos.newPolCambiala(PolN_, ver_, capP_, Nopoli_, Polcol_);
    // The host answers with the polyline's list: its count bounds the steps.
    n_ = std::max<std::int32_t>(ver_.UBound(), 0);
    labPol->setText(QString(" /%1").arg(n_));
    if (eventos.EnfocaPuntito) {
        // The event gets copies, so a host that writes to its arguments does not move the window
        // to another point or polyline.
        std::int32_t nombre = actual_, pol = PolN_;
        try {
            eventos.EnfocaPuntito(nombre, pol);
        } catch (...) {
            ErrBox_Fuente(error_texto("Enfoca Puntos - Error nº "), kTitulo);
        }
    }
}

// Writes the boxes into p_ at actual_. When no point is shown it leaves at once, and the
// polyline's layer combo is then not read into capP_ either.
void F_Enf_Pol::Punto_Guarda() {
    const std::int32_t p = actual_;
    if (p < 1 || p > p_.Nuput) return;
    const auto k = static_cast<std::size_t>(p);
    p_.Nombre[k] = txtNom->text().toStdString();
    // A box still showing what it was filled with keeps the point's own digits.
    p_.X[k] = vlm::tabla::Valor_Celda(txtX->text().toStdString(), p_.X[k], kDecimales);
    p_.Y[k] = vlm::tabla::Valor_Celda(txtY->text().toStdString(), p_.Y[k], kDecimales);
    p_.Z[k] = vlm::tabla::Valor_Celda(txtZ->text().toStdString(), p_.Z[k], kDecimales);
    p_.Código[k] = txtcod->text().toStdString();
    p_.CapaPuntos[k] = static_cast<std::int16_t>(cmbCapa->currentIndex() >= 0 ? cmbCapa->currentIndex() + 1 : 1);
    capP_ = static_cast<std::int16_t>(cmbCapaPol->currentIndex() >= 0 ? cmbCapaPol->currentIndex() + 1 : 1);
}

void F_Enf_Pol::vertice_cambiado() {
    if (cargando_) return;
    // Must come before actual_ changes, while the boxes still belong to the old point.
    Punto_Guarda();
    const std::int64_t v = numero(txtVert);
    // With an empty list the corrections below would never settle: 1 would become 0, 0 would
    // become 1, each setText calling this method again.
    if (n_ < 1) return;
    // Each correction re-enters this method through textChanged, and the inner call loads the
    // point. With 3 vertices 99 becomes 3; an emptied box reads as 0 and becomes 1 at once.
    if (v <= 0) return txtVert->setText("1");
    if (v > n_) return txtVert->setText(QString::number(n_));
    actual_ = vertice(v);
    fraVert->setTitle("Vértice " + QString::number(v));
    muestra_punto();
    if (eventos.EnfocaPuntito) {
        std::int32_t nombre = actual_, pol = PolN_;
        eventos.EnfocaPuntito(nombre, pol);
    }
    respira();
}

void F_Enf_Pol::Vertice_Paso(int sentido) {
    std::int64_t a = numero(txtVert);
    Punto_Guarda();
    if (n_ < 1) return;
    a = sentido == 0 ? a - 1 : a + 1;
    // With 3 vertices, "<" from 1 gives 0 and wraps to 3, and ">" from 3 gives 4 and wraps to 1.
    if (a < 1) a = n_;
    if (a > n_) a = sentido == 0 ? n_ : 1;
    // A changed text runs vertice_cambiado here, which stores the old point, shows the new one and
    // tells the host. In a list of one vertex the text stays the same and no signal comes, so the
    // event below is then the only one; otherwise the host hears the vertex twice.
    txtVert->setText(QString::number(a));
    actual_ = vertice(a);
    txtN->setText(actual_ > 0 ? QString::number(actual_) : QString());
    fraVert->setTitle("Vértice " + QString::number(a));
    respira();
    if (eventos.EnfocaPuntito) {
        std::int32_t nombre = actual_, pol = PolN_;
        eventos.EnfocaPuntito(nombre, pol);
    }
}

void F_Enf_Pol::Polilinea_Paso(int sentido) {
    std::int64_t k = numero(txPolis);
    Punto_Guarda();
    if (Nopoli_ < 1) return;
    k = sentido == 0 ? k - 1 : k + 1;
    // A number typed outside 1..count steps in from the end it passed.
    if (k < 1) k = sentido == 0 ? Nopoli_ : 1;
    // With 3 polylines and 40 typed, "<" gives 39 and lands on 3, while ">" gives 41 and lands on
    // 1.
    if (k > Nopoli_) k = sentido == 0 ? Nopoli_ : 1;
    txPolis->setText(QString::number(k));
    respira();
    PolN_ = static_cast<std::int32_t>(k);
    // The new list has to be in ver_ before Poli_Carga takes the first vertex from it. Poli_Carga
    // raises this event again, so the host is asked twice for each step.
    if (eventos.newPolCambiala) eventos.newPolCambiala(PolN_, ver_, capP_, Nopoli_, Polcol_);
    Poli_Carga();
}

void F_Enf_Pol::Zoom_Vertice(int boton) {
    const std::int64_t v = numero(txtVert);
    if (v == 0 || !eventos.Zoom) return;
    // The host gets the point number, not the vertex position: vertex 2 of {7, 2, 3, 4} sends 3. A
    // vertex without a point sends 0.
    eventos.Zoom(boton == 0, vertice(v), PolN_);
}

void F_Enf_Pol::Aplicar() {
    if (numero(txtVert) <= 0) return;
    // Needed before the event because capP_ takes the layer combo's value only there. The event
    // carries no point data, so edited coordinates stay in p_.
    Punto_Guarda();
    if (ActualizaPol) ActualizaPol(PolN_, ver_, capP_, Nopoli_, Polcol_);
}

void F_Enf_Pol::Capturar() {
    try {
        respira();
        Punto_Guarda();
        if (eventos.EnfocaPol) {
            std::int32_t nombre = actual_;
            // The host may write its own point count here; the window's
            // count and vertex list stay as loaded.
            std::int32_t n = p_.Nuput;
            // This inner try deals with a failing host alone, so the count is still refreshed and
            // the window position still saved afterwards.
            try {
                eventos.EnfocaPol(nombre, n, p_, PolN_, ver_, capP_, Nopoli_, Polcol_);
            } catch (...) {
                ErrBox_Fuente(error_texto("Enfoca Pol - Error nº "), kTitulo);
            }
        }
        // ver_ went out by reference, so the host may have changed its length.
        n_ = std::max<std::int32_t>(ver_.UBound(), 0);
        guarda_sitio();
    } catch (...) {
        ErrBox_Fuente(error_texto("Aceptar - Error nº "), kTitulo);
    }
}

void F_Enf_Pol::cierra() {
    // Set first, because QDialog::closeEvent calls reject on a visible window. The flag keeps
    // CancelarEnfoca to one call whichever way the window closes.
    cerrado_ = true;
    guarda_sitio();
    if (eventos.CancelarEnfoca) eventos.CancelarEnfoca();
}

void F_Enf_Pol::reject() {
    if (!cerrado_) {
        // The window is off the screen before the host handles CancelarEnfoca. Cancelar and Esc
        // come straight here, while the title bar button arrives through closeEvent.
        hide();
        cierra();
    }
    QDialog::reject();
}

void F_Enf_Pol::closeEvent(QCloseEvent* e) {
    if (!cerrado_) cierra();
    QDialog::closeEvent(e);
}

}  // namespace vlm::pol_edit
