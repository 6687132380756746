/*
 * Adapts the shared row window to the capture list: it stays modeless and turns its buttons, Esc
 * and the close box into calls on its c_captura1. That owner closes the window in reply, through
 * cierra_sin_aviso. When dueño_ is null, cancelling or closing just stores the place and hides the
 * window.
 */
#include "libs/Vlm4_Captura/f_captura.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>

#include "libs/Vlm4_Captura/c_captura1.h"

f_captura::Forma f_captura::forma() {
    Forma f;
    f.captura = true;
    f.ancho_twips = 4230;
    f.W_px = 139;  // design width of Text(0): 2085 twips
    return f;
}

f_captura::f_captura(c_captura1& d, QWidget* padre)
    : Ventana_Filas(d.Filas(), d.NFilas_ref(), d.FilaCaptura, forma(), padre), dueño_(&d) {
    setObjectName("f_captura");
    setModal(false);
    setWindowTitle(QStringLiteral("Form1"));
}

void f_captura::aplica_fuente() {
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::Monospace);
    f.setPointSizeF(9.75);
    f.setBold(true);
    for (QLineEdit* t : Text) t->setFont(f);
}

void f_captura::cierra_sin_aviso() {
    // The place is stored once, however many times closing is asked for.
    if (!cerrada_) {
        cerrada_ = true;
        guarda_posicion();
    }
    hide();
}

void f_captura::aceptar() {
    // When the values cannot be read the list stays open and the owner hears nothing.
    if (!valores_leidos()) return;
    A_Cancelar = false;
    A_Sal = false;
    if (dueño_) dueño_->Acepta();  // closes this window, then TerminaYA
}

void f_captura::cancelar() {
    A_Sal = true;
    A_Cancelar = true;
    if (dueño_) dueño_->Cancela();
    else cierra_sin_aviso();
}

void f_captura::escape() {
    if (dueño_) dueño_->Escapa();
    else cierra_sin_aviso();
}

void f_captura::closeEvent(QCloseEvent* e) {
    e->accept();
    // Escapa deletes the window through deleteLater, so it is still alive when this handler
    // returns.
    if (dueño_) dueño_->Escapa();
    else cierra_sin_aviso();
}

void f_captura::captura(std::int32_t c) {
    if (dueño_ && fila_de_control(c)) dueño_->Pulsa_Captura(c);
}

// Row types not listed leave the focus where it is.
void f_captura::foco_por_tipo(std::int32_t c) {
    T_FilaProp* f = fila_de_control(c);
    if (!f) return;
    const std::size_t k = static_cast<std::size_t>(c);
    switch (f->Tipo) {
        case p1_Colores: PicColor[k]->setFocus(); break;
        case p3_ListaPs:
        case p8_ListaTx: CB[k]->setFocus(); break;
        case p2_RutaFch:
        case p9_PolCapt: Text[k]->setFocus(); break;
        default: break;
    }
}
