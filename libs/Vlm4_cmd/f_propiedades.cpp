/*
 * Shows the quick-properties options as groups of three-state boxes and stores each change at
 * once, so Aceptar merely closes the window. The constructor builds the boxes from grupos(),
 * connects them to Clic and then loads the stored states while cargando_ keeps Clic from saving
 * them again. Afterwards Clic passes each change to Graba_Propiedad and shows the state that it
 * returns.
 */
#include "libs/Vlm4_cmd/f_propiedades.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/errores.h"
#include "libs/Vlm4_cmd/herramientas.h"
#include "platform/gdi/nombres_controles.h"

namespace vlm::cmd {

namespace {
// The stored states are the system's: 0 clear, 1 ticked, 2 grey.
Qt::CheckState a_qt(std::int16_t e) { return e == 1 ? Qt::Checked : (e == 2 ? Qt::PartiallyChecked : Qt::Unchecked); }
// The inverse of a_qt, so that a state survives the trip to the box and back.
std::int16_t de_qt(Qt::CheckState e) { return e == Qt::Checked ? 1 : (e == Qt::PartiallyChecked ? 2 : 0); }

// A click ticks or clears, as the system's boxes do; grey is only ever set
// by the window.
class Casilla_Estado : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    // Without this, a three-state box would pass through grey on clicks. From grey, a click ticks.
    void nextCheckState() override { setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked); }
};

// indice is the place in Check1 and in the stored states, not the place on screen.
struct Casilla {
    int indice;
    const char* texto;
};
struct Grupo {
    const char* titulo;
    std::vector<Casilla> casillas;
};
// Display order is free, but the indices must cover 0 to kCasillas - 1 once each: the constructor
// uses every entry of Check1, and a gap would leave a null pointer there.
const std::vector<Grupo>& grupos() {
    static const std::vector<Grupo> g = {
        {"Punto", {{0, "Nº,  Nombre,  Código"}, {1, "X , Y"}, {2, "Z"}, {3, "Entidad dependiente"}, {4, "Capa"}}},
        {"Polilínea",
         {{9, "Nº, Vértices"}, {8, "Longitud"}, {7, "Superficie"}, {6, "Cotas minima y máxima"}, {5, "Capa"}}},
        {"Texto y Acotación", {{10, "Nº"}, {11, "Nombre"}, {12, "Tipo"}, {13, "Capa"}}},
        {"Triángulo 3D", {{17, "Nº"}, {26, "Vértices"}, {16, "Cotas"}, {15, "Pendiente"}, {14, "Capa"}}},
        {"Curva", {{18, "Nº , Vértices"}, {21, "Cota"}, {19, "Longitud"}, {20, "Perímetro"}, {22, "Capa"}}},
        {"MDT", {{23, "Cota"}, {24, "Pendiente"}, {25, "Capa"}}},
    };
    return g;
}
}  // namespace

f_Propiedades::f_Propiedades(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Propiedades rápidas");
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* raiz = new QVBoxLayout(this);
    auto* rejilla = new QGridLayout;
    int g = 0;
    for (const Grupo& gr : grupos()) {
        auto* marco = new QGroupBox(gr.titulo);
        QFont f = marco->font();
        f.setBold(true);
        marco->setFont(f);
        auto* lista = new QVBoxLayout(marco);
        for (const Casilla& c : gr.casillas) {
            auto* b = new Casilla_Estado(c.texto);
            QFont n = b->font();
            // Set explicitly, or the box would inherit the bold font of its group.
            n.setBold(false);
            b->setFont(n);
            b->setTristate(true);
            if (c.indice == 3) b->setEnabled(false);
            Check1[static_cast<std::size_t>(c.indice)] = b;
            lista->addWidget(b);
        }
        lista->addStretch();
        // Three groups to a row: the fifth, g = 4, lands in row 1, column 1.
        rejilla->addWidget(marco, g / 3, g % 3);
        ++g;
    }
    raiz->addLayout(rejilla);
    auto* pie = new QHBoxLayout;
    pie->addStretch();
    Aceptar = new QPushButton("Aceptar");
    pie->addWidget(Aceptar);
    raiz->addLayout(pie);
    connect(Aceptar, &QPushButton::clicked, this, &QDialog::accept);
    for (int i = 0; i < kCasillas; ++i)
        connect(Check1[static_cast<std::size_t>(i)], &QCheckBox::stateChanged, this, [this, i] { Clic(i); });
    move(468, 366);  // 7020 and 5490 twips at 15 twips a pixel
    try {
        const auto e = Lee_Propiedades();
        for (int i = 0; i < kCasillas; ++i)
            Check1[static_cast<std::size_t>(i)]->setCheckState(a_qt(e[static_cast<std::size_t>(i)]));
        // Cleared only after every box is loaded. If loading throws, it stays set and Clic ignores
        // all changes.
        cargando_ = false;
    } catch (...) {
        // The window stays open and stores nothing.
        detail::informa_seguro(informe_caja, "Propiedades Rápidas- Error nº ", std::current_exception());
    }
    VLM_NOMBRA_CONTROLES("f_Propiedades", Check1);
}

// Runs on every state change, including those made by code, hence the flag.
void f_Propiedades::Clic(int i) {
    if (cargando_) return;
    QCheckBox* b = Check1[static_cast<std::size_t>(i)];
    const auto estado = Graba_Propiedad(i, de_qt(b->checkState()));
    if (estado != de_qt(b->checkState())) {
        const bool antes = cargando_;
        // setCheckState emits stateChanged and would enter Clic again; the flag makes that inner
        // call return without saving.
        cargando_ = true;
        b->setCheckState(a_qt(estado));
        cargando_ = antes;
    }
}

}  // namespace vlm::cmd
