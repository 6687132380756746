#pragma once
// The window "Resolución de Triángulos": the case chosen among five
// combinations of given elements, the six fields (a, b, c, A, B, C), the
// decimals of sides and angles, a diagram marking given (red) and computed
// (blue) elements, "Calcular" and "Cancelar". It opens solved (3-4-5).
#include <QDialog>

#include <array>

#include "libs/Vlm4_Util/resol_triangulo.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class f_Triangulos : public QDialog {
    Q_OBJECT
public:
    explicit f_Triangulos(QWidget* parent = nullptr);

    std::array<QRadioButton*, 5> Option1{};
    std::array<QLineEdit*, 6> Text1{};  // a, b, c, A, B, C
    QComboBox* CB_lados = nullptr;
    QComboBox* CB_angulos = nullptr;
    QGroupBox* fraAngulos = nullptr;
    std::array<QLabel*, 6> Label2{};  // "a =" .. "C ="
    std::array<QLabel*, 2> Label1{};  // "Nº de decimales" of sides and angles
    QWidget* Picture1 = nullptr;
    std::array<QLabel*, 8> Label3{};  // the diagram's letters and its legend
    QFrame* Frame5 = nullptr;         // holds "Calcular" and "Cancelar"

    int Caso() const { return caso_; }
    const vlm::util::Triangulo& Valores() const { return t_; }
    void calcula();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void valores();
    void lee(int i);
    void Formatea();
    void desactiva();
    void Ilumina();
    void elige(int caso);
    void decimales(QComboBox* caja, int& dec);
    int caso_ = 0;
    int dec_lados_ = 3, dec_angulos_ = 4;
    vlm::util::Triangulo t_;
    QPushButton* bt_calcular = nullptr;
};
