/*
 * Keeps a private copy of a caller's points and lets a dialog show and edit one of them at a time.
 * Carga fills the copy, muestra puts point k into the boxes, guarda_cajas and guarda_capa store
 * the boxes back into the copy, and A_PuntosCambiados hands the result out. The constructor builds
 * the boxes and arma_pie closes the layout around them, so a derived window adds its own widgets
 * between the two calls. Point and layer numbers count from 1, and layer number 0 means that a
 * point has no layer yet.
 */
#include "libs/Vlm4_Varios/puntos_en_mano.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

#include "common/numero_escrito.h"
#include "common/texto.h"
#include "libs/Vlm4_Varios/ayudas_ventanas.h"
#include "platform/dialogs/dialogos.h"

namespace vlm::varios {

void Puntos_En_Mano::Carga(std::int32_t Nopun, const VArray<double>& X_, const VArray<double>& Y_,
                           const VArray<double>& Z_, const VArray<std::string>& Nombre,
                           const VArray<std::string>& Código, const VArray<std::int16_t>& CapaPuntos,
                           std::int32_t noCapas, const VArray<std::string>& Capas_) {
    n = Nopun;
    nocap = noCapas;
    X = X_;
    Y = Y_;
    Z = Z_;
    Nom = Nombre;
    Cod = Código;
    Cap = CapaPuntos;
    Capas = Capas_;
}

// An array that already reaches n is left alone, even when it is longer. With n = 5, a name array
// ending at 3 grows to 5 and keeps its first three names, while one ending at 8 stays at 8.
void Puntos_En_Mano::Alarga_Al_Numero() {
    for (auto* a : {&X, &Y, &Z})
        if (a->UBound() < n) a->ReDimPreserve(n);
    for (auto* a : {&Nom, &Cod})
        if (a->UBound() < n) a->ReDimPreserve(n);
    if (Cap.UBound() < n) Cap.ReDimPreserve(n);
}

void Puntos_En_Mano::Guarda_Capa(std::int32_t k, const std::string& capa) {
    if (!Existe(k)) return;
    // The comparison is exact, case included, and the search stops at the first match, so of two
    // layers with the same name the lower number is stored.
    for (std::int32_t j = 1; j <= nocap; ++j)
        if (en(Capas, j) == capa) {
            pon(Cap, k, static_cast<std::int16_t>(j));
            break;
        }
    if (en(Cap, k) == 0) pon(Cap, k, std::int16_t{1});
}

// With fila_nombre = 3 the name goes on row 3 and the layer on row 8, which leaves rows 1 and 2
// free for the derived window. Row 0 is taken by the number box and its arrows.
Ventana_Puntos::Ventana_Puntos(const char* titulo, int fila_nombre) {
    setWindowTitle(titulo);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    fraPuntos = new QGroupBox("Datos:", this);
    auto* g = rejilla_ = new QGridLayout(fraPuntos);
    auto fila = [&](int r, const char* etiqueta, QWidget* w) {
        g->addWidget(new QLabel(etiqueta, fraPuntos), r, 0);
        g->addWidget(w, r, 1);
    };
    txtN = new QLineEdit(fraPuntos);
    cmdAv[0] = new QPushButton("<", fraPuntos);
    cmdAv[1] = new QPushButton(">", fraPuntos);
    auto* num = new QHBoxLayout;
    num->addWidget(txtN);
    num->addWidget(cmdAv[0]);
    num->addWidget(cmdAv[1]);
    g->addWidget(new QLabel("Nº:", fraPuntos), 0, 0);
    g->addLayout(num, 0, 1);
    fila(fila_nombre, "Nombre:", txtNom = new QLineEdit(fraPuntos));
    fila(fila_nombre + 1, "X:", txtX = new QLineEdit(fraPuntos));
    fila(fila_nombre + 2, "Y:", txtY = new QLineEdit(fraPuntos));
    fila(fila_nombre + 3, "Z:", txtZ = new QLineEdit(fraPuntos));
    fila(fila_nombre + 4, "Código:", txtcod = new QLineEdit(fraPuntos));
    cmbCapa = new QComboBox(fraPuntos);
    // Being editable, the list can show a text that is none of its items, which muestra relies on
    // for a point without a layer name. guarda_capa therefore reads the text and not the selected
    // index.
    cmbCapa->setEditable(true);
    fila(fila_nombre + 5, "Capa:", cmbCapa);
}

void Ventana_Puntos::arma_pie(QWidget* bajo_datos) {
    cmdCancelar = new QPushButton("Cancelar", this);
    cmdAceptar = new QPushButton("Aceptar", this);
    // Qt makes push buttons in a dialog auto-default, so Enter in a text box would press one of
    // them. The search covers the buttons that exist at this moment, the arrows and those of the
    // derived window included; one created later would keep the Qt behaviour.
    for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdCancelar);
    botones->addWidget(cmdAceptar);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(fraPuntos);
    if (bajo_datos) todo->addWidget(bajo_datos);
    todo->addLayout(botones);
    // The dialog takes the size its contents ask for and the user cannot resize it; it follows
    // when widgets are shown or hidden.
    todo->setSizeConstraint(QLayout::SetFixedSize);
}

void Ventana_Puntos::llena_capas() {
    // Emptied first so that a second call does not repeat the layers. Layer k ends up as item k -
    // 1 of the list.
    cmbCapa->clear();
    for (std::int32_t k = 1; k <= p_.nocap; ++k) cmbCapa->addItem(QString::fromStdString(en(p_.Capas, k)));
}

void Ventana_Puntos::muestra(std::int32_t k) {
    txtNom->setText(QString::fromStdString(en(p_.Nom, k)));
    txtX->setText(QString::fromStdString(S_FM0(en(p_.X, k), 3)));
    txtY->setText(QString::fromStdString(S_FM0(en(p_.Y, k), 3)));
    txtZ->setText(QString::fromStdString(S_FM0(en(p_.Z, k), 3)));
    txtcod->setText(QString::fromStdString(en(p_.Cod, k)));
    // Two lookups: the point gives its layer number and that number gives the name. Only the edit
    // text is set, so the selected item of the list need not match what is shown.
    cmbCapa->setEditText(QString::fromStdString(en(p_.Capas, en(p_.Cap, k))));
}

void Ventana_Puntos::guarda_cajas(std::int32_t k) {
    if (!p_.Existe(k)) return;
    pon(p_.Nom, k, txtNom->text().toStdString());
    // A coordinate box is read whole: one holding no number (or nothing)
    // keeps the point's value, and says so naming the box.
    const std::pair<QLineEdit*, VArray<double>*> cajas[] = {{txtX, &p_.X}, {txtY, &p_.Y}, {txtZ, &p_.Z}};
    const char* const nombres[] = {"X", "Y", "Z"};
    // Each box is judged by itself: a bad X brings its message and the loop still stores Y and Z.
    // The name is already stored by then and the code follows after, so a rejected coordinate does
    // not cancel the rest of the save.
    for (int c = 0; c < 3; ++c) {
        const std::string t = cajas[c].first->text().toStdString();
        if (const auto v = vlm::Numero_Escrito(t)) pon(*cajas[c].second, k, *v);
        else
            vlm::platform::dialogos().MsgBox(vlm::Aviso_No_Numero(t, nombres[c]), vlm::platform::msg::Exclamation,
                                             windowTitle().toStdString());
    }
    pon(p_.Cod, k, txtcod->text().toStdString());
}

void Ventana_Puntos::guarda_capa(std::int32_t k) { p_.Guarda_Capa(k, cmbCapa->currentText().toStdString()); }

void Ventana_Puntos::A_PuntosCambiados(std::int32_t& punto, std::int32_t& Nopun, VArray<double>& X,
                                       VArray<double>& Y, VArray<double>& Z, VArray<std::string>& Nombre,
                                       VArray<std::string>& Código, VArray<std::int16_t>& CapaPuntos) {
    // Plain copies, so the window keeps its own points and can go on being used afterwards. The
    // layer names are not among the outputs.
    punto = actual_;
    Nopun = p_.n;
    X = p_.X;
    Y = p_.Y;
    Z = p_.Z;
    Nombre = p_.Nom;
    Código = p_.Cod;
    CapaPuntos = p_.Cap;
}

}  // namespace vlm::varios
