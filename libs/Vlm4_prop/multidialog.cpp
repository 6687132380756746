/*
 * Fits the general row window to c_Prop1, choosing the narrow or wide measures and passing its
 * events on to the owner, whose rows it edits in place.
 */
#include "libs/Vlm4_prop/multidialog.h"

#include "common/texto.h"
#include "libs/Vlm4_prop/c_prop1.h"

MultiDialog::Forma MultiDialog::forma() {
    Forma f;
    f.captura = false;
    f.grande = vlm::prop::Grande();
    f.ancho_twips = f.grande ? 6000 : 4600;
    f.W_px = f.grande ? 245 : 151;  // the widths of Label1 and Label2
    return f;
}

MultiDialog::MultiDialog(c_Prop1& d, QWidget* padre)
    : Ventana_Filas(d.Filas(), d.NFilas_ref(), d.FilaCaptura, forma(), padre), dueño_(d) {
    setObjectName("MultiDialog");
    // Without a parent it blocks the rest of the program, as Show needs. With one it stays
    // modeless.
    setModal(padre == nullptr);
    Termina = [this] { dueño_.Termina(); };
    PtoCaptura = [this](std::int16_t& i, std::int32_t& n) {
        // The owner's handler is looked up at each press, so it may be set after the window is
        // made.
        if (dueño_.PtoCaptura1) dueño_.PtoCaptura1(i, n);
    };
}

void MultiDialog::Muestra(QWidget* ff) {
    setParent(ff, windowFlags());
    show();
}

void MultiDialog::PuntoCercano(std::int32_t punto) {
    pon_texto_fila(dueño_.FilaCaptura, vlm::texto_de(static_cast<long long>(punto)));
}
