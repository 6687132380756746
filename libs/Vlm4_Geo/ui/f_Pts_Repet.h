#pragma once
// "Quitar puntos repetidos:": finds the repeated points of a set of point
// arrays in plan (2D) or in space (3D) and, on Eliminar, compacts the
// caller's arrays to one point per group.
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <cstdint>
#include <string>
#include <vector>

#include "libs/Vlm4_Geo/ui/f_Pts_Repet_logica.h"

class f_Pts_Repet : public QDialog {
    Q_OBJECT
public:
    explicit f_Pts_Repet(QWidget* parent = nullptr);

    // Shows the window modally; on Eliminar after a search writes the result
    // back. Returns when the window has been hidden.
    void A_Quita_Pts_Repetidos(std::int32_t& nPtos1, VArray<double>& X1, VArray<double>& Y1,
                               VArray<double>& Z1, VArray<std::string>& codigo1,
                               VArray<std::string>& Nombre1, VArray<std::int16_t>& CapaP1,
                               VArray<std::int32_t>& Indice1, bool& Aviso1,
                               double& Precision1);

    bool A_Salir = false;

    QLabel* Label2;
    QLabel* labPuntos;
    QLabel* Label1;
    QLineEdit* TxtPresc;
    QGroupBox* FraOption;
    std::vector<QRadioButton*> Opt3D;
    QCheckBox* chkCood00;
    QProgressBar* ProgressBar1;
    QLabel* lblEstudio;
    QPushButton* cmdCalcular;
    QPushButton* cmdEliminar;
    QPushButton* cmdCancelar;

public slots:
    void cmdCalcular_Click();
    void cmdEliminar_Click();
    void cmdCancelar_Click();

private:
    vlm::geo::Pts_Repet_Datos d_;
    bool resultado_ = false;
};
