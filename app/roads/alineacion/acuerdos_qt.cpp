#include "app/roads/alineacion/acuerdos_qt.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/roads/alineacion/eje.h"
#include "common/texto.h"
#include "platform/dialogs/dialogos.h"

namespace vlm::roads {

namespace {
constexpr const char* kVarios = "*VARIOS*";
}

std::optional<double> Acuerdos_Valor(const std::string& texto) {
    const std::string t = vlm::Trim(texto);
    if (t == kVarios) return -1.0;
    if (t.empty()) return std::nullopt;
    for (const char ch : t)
        if (!(std::isdigit(static_cast<unsigned char>(ch)) || ch == '.' || ch == ',' || ch == '-' || ch == '+'))
            return std::nullopt;
    return S_Val(t);
}

std::string Acuerdos_Texto(double v) { return v == -1 ? kVarios : S_FM0(v, 3); }

std::string Acuerdos_Valida(const Seleccion_Acuerdos& s) {
    if (!(s.Intervalo >= kIntervalo_Minimo)) return "El intervalo debe ser de al menos " + S_FM0(kIntervalo_Minimo, 1) + " m";
    if (!(s.Altura > 0)) return "La altura de los textos debe ser mayor que 0";
    if (s.Desplazada_Izq < 0 || s.Desplazada_Dcha < 0) return "Las desplazadas no pueden ser negativas";
    for (const double v : {s.Rad1, s.Longitud1, s.RadC})
        if (v < 0 && v != -1) return "Los radios y longitudes no pueden ser negativos";
    return {};
}

f_Acuerdos::f_Acuerdos(const Seleccion_Acuerdos& s, QWidget* padre) : QDialog(padre), s_(s) {
    setObjectName("f_Acuerdos");
    setWindowTitle(QString::fromUtf8("Acuerdos"));
    auto* capa = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    cmbTipo = new QComboBox(this);
    cmbTipo->setObjectName("cmbTipo");
    cmbTipo->addItems({"Clotoides", "Circulares", "Sin acuerdos"});
    // Without a corner only "no curves" can be chosen.
    if (s.Tipo1 == 2) {
        cmbTipo->setCurrentIndex(2);
        cmbTipo->setEnabled(false);
    } else {
        cmbTipo->setCurrentIndex(s.Tipo1 == 1 ? 1 : 0);
    }
    f->addRow(QString::fromUtf8("Tipo de acuerdo"), cmbTipo);
    optMaximos = new QRadioButton(QString::fromUtf8("Máximos recomendados"), this);
    optDefecto = new QRadioButton(QString::fromUtf8("Por defecto"), this);
    (s.Opciones1 == 0 ? optMaximos : optDefecto)->setChecked(true);
    f->addRow(optMaximos);
    f->addRow(optDefecto);
    auto campo = [&](QLineEdit*& e, const char* nombre, const char* rotulo, double v) {
        e = new QLineEdit(QString::fromStdString(Acuerdos_Texto(v)), this);
        e->setObjectName(nombre);
        f->addRow(QString::fromUtf8(rotulo), e);
    };
    campo(txtRadio, "txtRadio", "Radio (clotoides)", s.Rad1);
    campo(txtLongitud, "txtLongitud", "Longitud clotoide", s.Longitud1);
    campo(txtRadioC, "txtRadioC", "Radio circular", s.RadC);
    campo(txtIntervalo, "txtIntervalo", "Intervalo", s.Intervalo);
    campo(txtAltura, "txtAltura", "Altura de textos", s.Altura);
    campo(txtDesplIzq, "txtDesplIzq", "Desplazada izquierda", s.Desplazada_Izq);
    campo(txtDesplDcha, "txtDesplDcha", "Desplazada derecha", s.Desplazada_Dcha);
    capa->addLayout(f);
    auto* b = new QDialogButtonBox(this);
    b->addButton(QString::fromUtf8("Aceptar"), QDialogButtonBox::AcceptRole)->setObjectName("cmdAceptar");
    b->addButton(QString::fromUtf8("Cancelar"), QDialogButtonBox::RejectRole)->setObjectName("cmdCancelar");
    connect(b, &QDialogButtonBox::accepted, this, &f_Acuerdos::accept);
    connect(b, &QDialogButtonBox::rejected, this, &f_Acuerdos::reject);
    capa->addWidget(b);
}

void f_Acuerdos::accept() {
    Seleccion_Acuerdos s = s_;
    s.Tipo1 = cmbTipo->currentIndex();
    s.Opciones1 = optMaximos->isChecked() ? 0 : 1;
    const std::pair<QLineEdit*, double*> campos[] = {
        {txtRadio, &s.Rad1},           {txtLongitud, &s.Longitud1}, {txtRadioC, &s.RadC},
        {txtIntervalo, &s.Intervalo},  {txtAltura, &s.Altura},      {txtDesplIzq, &s.Desplazada_Izq},
        {txtDesplDcha, &s.Desplazada_Dcha}};
    for (const auto& [e, v] : campos) {
        const auto x = Acuerdos_Valor(e->text().toStdString());
        if (!x) {
            vlm::platform::dialogos().MsgBox("Valor mal escrito: " + e->text().toStdString(),
                                             vlm::platform::msg::Information, "Acuerdos");
            e->setFocus();
            return;
        }
        *v = *x;
    }
    if (const auto error = Acuerdos_Valida(s); !error.empty()) {
        vlm::platform::dialogos().MsgBox(error, vlm::platform::msg::Information, "Acuerdos");
        return;
    }
    s_ = s;
    QDialog::accept();
}

bool a_Seleccion(Seleccion_Acuerdos& s) {
    f_Acuerdos f(s);
    if (f.exec() != QDialog::Accepted) return false;
    s = f.Seleccion();
    return true;
}

}  // namespace vlm::roads
