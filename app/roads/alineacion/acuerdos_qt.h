#pragma once
// The curve choice for the vertices of an alignment: kind (clothoids,
// circular, none), recommended maximum sizes or the sizes typed, and the
// station interval, label height and offset lines. It edits a copy: what it
// was given changes only on "Aceptar".
#include <QDialog>
#include <optional>
#include <string>

#include "app/roads/alineacion/acuerdos.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace vlm::roads {

// The typed number ("," or "." as decimal point); "*VARIOS*" is -1; nothing
// for a text that is no number.
std::optional<double> Acuerdos_Valor(const std::string& texto);
// The text a value is shown with (-1: "*VARIOS*").
std::string Acuerdos_Texto(double v);
// Empty when the choice can be used, else what is wrong with it.
std::string Acuerdos_Valida(const Seleccion_Acuerdos& s);

class f_Acuerdos : public QDialog {
    Q_OBJECT
public:
    explicit f_Acuerdos(const Seleccion_Acuerdos& s, QWidget* padre = nullptr);
    const Seleccion_Acuerdos& Seleccion() const { return s_; }

    QComboBox* cmbTipo = nullptr;
    QRadioButton *optMaximos = nullptr, *optDefecto = nullptr;
    QLineEdit *txtRadio = nullptr, *txtLongitud = nullptr, *txtRadioC = nullptr;
    QLineEdit *txtIntervalo = nullptr, *txtAltura = nullptr, *txtDesplIzq = nullptr, *txtDesplDcha = nullptr;

    void accept() override;

private:
    Seleccion_Acuerdos s_;
};

// Shows the choice; true and the choice in s when accepted, s untouched otherwise.
bool a_Seleccion(Seleccion_Acuerdos& s);

}  // namespace vlm::roads
