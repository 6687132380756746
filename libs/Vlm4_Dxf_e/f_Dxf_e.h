#pragma once
// The DXF export options window: which entities go to the file, the point
// labels' height and decimals, slope arrows, a layer prefix and 2D or 3D.
// It shows the state of opciones_dxf_e.h and hands it every change; the
// height and decimals typed are kept in the settings when it closes.
#include <QDialog>

#include <array>

#include "libs/Vlm4_Dxf_e/opciones_dxf_e.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class f_Dxf_e : public QDialog {
    Q_OBJECT
public:
    explicit f_Dxf_e(QWidget* parent = nullptr);
    ~f_Dxf_e() override;

    void Datos(std::int32_t nPtos, std::int32_t nPoli, std::int32_t nTria, std::int32_t nCurv, std::int32_t nRotu,
               std::int32_t nBloq, bool Ptos, bool Poli, bool Tria, bool Curv, bool Text, double AlturaR, bool Pnte);

    vlm::dxf::Opciones_Dxf_e o;  // the answers are read from here once it has closed

    QGroupBox* Frame1 = nullptr;
    QCheckBox *chkPtos = nullptr, *chkRot = nullptr, *chkPoli = nullptr, *chkTria = nullptr, *chkText = nullptr,
              *chkCurv = nullptr, *ChkBloques = nullptr, *chkPte = nullptr, *chkPref = nullptr,
              *chkPorCapas = nullptr;
    QLabel *labPtos = nullptr, *labPoli = nullptr, *labTria = nullptr, *labRot = nullptr, *labCurv = nullptr,
           *LabBlq = nullptr, *LabPte = nullptr, *labAltu = nullptr, *Label1 = nullptr, *Label2 = nullptr;
    QLineEdit *txtAltura = nullptr, *txtDec = nullptr, *txtPref = nullptr;
    std::array<QRadioButton*, 2> Op3D{};
    QPushButton *bt_salir = nullptr, *cmdDatosaceptar = nullptr;

    void cmdDatosaceptar_Click();
    void bt_salir_Click();

protected:
    void done(int r) override;

private:
    void refleja();
    bool reflejando_ = false;
    bool guardado_ = false;
};
