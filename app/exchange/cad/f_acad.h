#pragma once
// The bridge's options window, "Pegar en Autocad" until the bridge titles it
// "Generar en " + the CAD's caption: what to generate (points and their
// texts, terrain model, contours, polylines, texts, blocks), layer prefix and
// off layers, 2D or 3D with the height exaggeration, text height, decimals
// and orientation, and the DXF program the drawing opens in. "Generar" runs
// the bridge's requests while the window is open, its bar showing their
// progress; Esc then asks whether to stop. The options are kept in the
// settings ("Velmora Autocad") from one export to the next.
#include <QDialog>
#include <array>
#include <functional>

#include "libs/Vlm4_ZWCAD26x64/c_ZCad26x64.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

class f_Acad : public QDialog {
    Q_OBJECT

public:
    explicit f_Acad(QWidget* padre = nullptr);

    QCheckBox *chkPtos, *chkNo, *ChkNu, *chkCod, *ChkX, *ChkY, *ChkZ, *ChkAtri;
    QLineEdit *TextX, *TextY, *TextZ, *txtAltura;
    QComboBox* CmbOrient;
    QCheckBox* chkTria;
    std::array<QRadioButton*, 4> Option1;
    QCheckBox *chkCurv, *chkPoli, *chkText, *chkBloq, *chkSombrea, *Chk_Capas, *chkPrefijo;
    QLineEdit* txtPrefijo;
    QRadioButton *opt2D, *opt3D;
    QComboBox* cmbFactor;  // "Deformación en Z": " x 1" .. " x 30"
    QCheckBox* chkAbrir;   // open the drawing in the DXF program
    QLineEdit* txtPrograma;
    QProgressBar* proBarra;
    QLabel* labMandando;
    QPushButton *cmdGenerar, *cmdCancelar;

    // Fills the window from the options (and the drawing's counts; `caras`
    // the coloured-band faces, which enable the rendered and shaded terrain).
    void Datos1(const vlm::cad::Opciones_Acad& o, std::int32_t puntos, std::int32_t triangulos,
                std::int32_t bloques, std::int32_t caras = 0);
    vlm::cad::Opciones_Acad Opciones() const;
    // Runs on "Generar" with the options chosen, before the window closes.
    std::function<void(const vlm::cad::Opciones_Acad&)> Genera;
    // Set by Esc while the requests run and the user confirms.
    bool Parar_Exportacion = false;
    bool Generando() const { return generando_; }

    // The options kept in the settings, and the DXF program to open with.
    static vlm::cad::Opciones_Acad Opciones_Guardadas();
    static void Guarda_Opciones(const vlm::cad::Opciones_Acad& o);
    static std::string Programa_Dxf();
    static bool Abrir_Al_Terminar();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void reject() override;

private:
    void generar();
    void puntos_cambia();
    bool generando_ = false;
};
