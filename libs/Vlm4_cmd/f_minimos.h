#pragma once
// The window "Poligonal - Ajuste por Minimos cuadrados": a traverse typed as
// a table of sides (azimuth and distance), its number of sides, how its
// stations are named, closed or open (an open one closes on the end station
// typed in "X fin" and "Y fin"), the azimuth unit, two examples, the
// adjustment and its help; it hands the adjusted stations to its caller.
#include <QDialog>

#include <cstdint>
#include <string>
#include <vector>

#include "libs/Vlm4_cmd/minimos_cuadrados.h"
#include "types/varray.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class Tabla0;

namespace vlm::cmd {

class f_Minimos : public QDialog {
    Q_OBJECT
public:
    explicit f_Minimos(QWidget* parent = nullptr);
    ~f_Minimos() override;

    Tabla0* Radiac = nullptr;
    QComboBox* txtlados = nullptr;
    QRadioButton* OptionN[2] = {};
    QRadioButton* optTipo[2] = {};
    QRadioButton* optGrados[3] = {};
    QLineEdit* txtH = nullptr;
    QLabel* lanEst = nullptr;
    QLineEdit* txtX = nullptr;
    QLineEdit* txtY = nullptr;
    QLineEdit* txtXf = nullptr;
    QLineEdit* txtYf = nullptr;
    QPushButton* cmdEjem[2] = {};
    QPushButton* cmdAyuda = nullptr;
    QPushButton* botRadiacion = nullptr;
    QPushButton* BT_cancelar = nullptr;
    QPushButton* CmdAceptar = nullptr;
    QLabel* labK1 = nullptr;
    QLabel* labK2 = nullptr;

    void Prepara_Tabla();
    void Ejemplo(int i);
    void Calcula();
    bool Calculado() const { return calculado_; }

    // The result handed out: sR stations (side count + 1) in entries
    // 0..sR - 1 (the arrays have one empty entry more); sR 0 unless accepted.
    void Saca_Datos(std::int32_t& sR, VArray<std::string>& vS, VArray<double>& xC, VArray<double>& yC,
                    double& Hrot) const;

protected:
    void reject() override;

private:
    std::int32_t lados() const;
    std::int32_t n_lados_ = 0;
    bool calculado_ = false, aceptado_ = false;
    std::vector<std::string> nombres_, guarda_az_, guarda_dist_;
    std::vector<double> xs_, ys_;
};

// The help window "Ayuda Minimos cuadrados".
class F_ayuda_m : public QDialog {
    Q_OBJECT
public:
    explicit F_ayuda_m(QWidget* parent = nullptr);
};

}  // namespace vlm::cmd
