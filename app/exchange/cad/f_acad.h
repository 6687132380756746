#pragma once
// The bridge's options window, "Pegar en Autocad" until the bridge titles it
// "Generar en " + the CAD's caption: what to generate (points and their
// texts, terrain model, contours, polylines, texts, blocks), layer prefix and
// off layers, 2D or 3D with the height exaggeration, text height, decimals
// and orientation, and the DXF program the drawing opens in. "Generar" runs
// the bridge's requests while the window is open, its bar showing their
// progress; Esc then asks whether to stop. The options are kept in the
// settings ("Velmora Cad") from one export to the next.
#include <QDialog>
#include <array>
#include <functional>

#include "libs/Vlm4_ZWCAD26x64/c_ZCad26x64.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

// What the working drawing holds, as the window counts it: a box of a kind
// the drawing lacks is off and clear.
struct Cuentas_Acad {
    std::int32_t puntos = 0, polilineas = 0;
    std::int32_t triangulos = 0;  // how many; 0 without a terrain model
    std::int32_t curvas = 0, textos = 0, bloques = 0;
    std::int32_t caras = 0;  // the coloured-band faces, which enable the rendered and shaded terrain
};

class f_Acad : public QDialog {
    Q_OBJECT

public:
    explicit f_Acad(QWidget* padre = nullptr);

    // "Opciones" (FraOpcion): layers, prefix, 2D or 3D and the exaggeration.
    QGroupBox* FraOpcion;
    QComboBox* Combo1;  // "Deformación en Z": " x 1" .. " x 30", editable
    QLabel* Label1;
    QCheckBox *Chk_Capas, *chkCap;
    QLineEdit* txtCap;
    std::array<QRadioButton*, 2> Op3D;  // "Entidades en 2D", "Entidades en 3D "
    QCheckBox* chkAbrir;                // open the drawing in the DXF program
    QLineEdit* txtPrograma;
    // The buttons and the progress (Frame2).
    QFrame* Frame2;
    QPushButton *bt_salir, *cmdDatosaceptar;
    QProgressBar* proBarra;
    QLabel* labMandando;
    // "Selecciona Entidades" (Frame1), each kind with its count label.
    QGroupBox* Frame1;
    QCheckBox *chkPtos, *chkPoli, *chkSombrea, *chkTria, *chkCurv, *chkText, *chkBlo;
    QLabel *labPtos, *labPoli, *labTria, *labCurv, *labRotulos, *labBloques;
    QGroupBox* FraTri;
    std::array<QRadioButton*, 4> Option1;
    // "Atributos" (fraAtri) and its "Elementos" (Frame3): the point labels.
    QGroupBox *fraAtri, *Frame3;
    QCheckBox *ChkNu, *chkNo, *chkCod, *ChkX, *ChkY, *ChkZ, *ChkAtri;
    QLineEdit *TextX, *TextY, *TextZ, *txtAltura;
    std::array<QLabel*, 3> Label2;  // "Decimales" of X, Y and Z
    QLabel *labAtri, *Label3;
    QComboBox* CmbOrient;

    // Fills the window from the options and the drawing's counts.
    void Datos1(const vlm::cad::Opciones_Acad& o, const Cuentas_Acad& n);
    // What the user chose: a box that is off counts as clear.
    vlm::cad::Opciones_Acad Opciones() const;
    // What is kept for the next export: a box that is off keeps the choice
    // it was filled with, for the next drawing that has that kind.
    vlm::cad::Opciones_Acad Opciones_A_Guardar() const;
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
    void done(int r) override;  // by either button or the frame: the position is kept

private:
    void generar();
    void puntos_cambia();
    void poli_cambia();
    void tria_cambia();
    void prefijo_cambia();
    void modo_cambia();
    void decimales_cambia();
    void altura_cambia();
    bool generando_ = false;
    vlm::cad::Opciones_Acad llegadas_;  // the options the window was filled with
    std::int32_t caras_ = 0;
};
