#pragma once
// The triangulation parameters form: maximum side, triangle colour, the
// height range and point counts of the points to triangulate, the zero-height
// choice and the filter distance. It keeps its choices in "MDT Triangulación"
// and its place in "MDT Posicion Triangulacion".
#include <QDialog>
#include <cstdint>
#include <string>

class IcoN;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class f_Tril : public QDialog {
    Q_OBJECT
public:
    explicit f_Tril(QWidget* parent = nullptr);
    ~f_Tril() override;

    bool A_Aceptar = false;
    bool A_CancelarMDT1 = false;
    std::int32_t A_color = 8454016;

    double A_Cota_Maxima() const { return cota_max_; }
    void A_Cota_Maxima(double v);
    double A_Cota_Minima() const { return cota_min_; }
    void A_Cota_Minima(double v);
    double A_Cota_MinSin0() const { return cota_min_sin0_; }
    void A_Cota_MinSin0(double v);
    void A_Ptos(double v);
    void A_PtosZ0(double v);
    double A_Distac_Maxima() const;
    bool A_Ver_Formacion() const;
    bool A_Suavizar() const;
    int A_Metodo() const { return 0; }
    void filtrar() {}

    // The triangle colour shown on the colour button.
    std::int32_t Color_Boton() const { return color_boton_; }
    void Color_Boton(std::int32_t c);

    // The buttons' handlers, callable by tests.
    void Aceptar();
    void Cancelar();

    QLineEdit* txtDistMax = nullptr;
    QPushButton* cmbColorF = nullptr;
    QLineEdit* TxtPuntos = nullptr;
    QLineEdit* txtCotaMax = nullptr;
    QLineEdit* txtCotaMin = nullptr;
    QCheckBox* chkSinCota0 = nullptr;
    QCheckBox* chkfiltrar = nullptr;
    QLineEdit* txtEqui = nullptr;
    QLabel* Label1 = nullptr;
    QCheckBox* chkTriForm = nullptr;
    QCheckBox* chkTriVerZona = nullptr;
    QLabel* Label2 = nullptr;
    IcoN* IcoN1[2] = {};  // the icon buttons Cancel (0) and Accept (1)

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    double cota_max_ = 0, cota_min_ = 0, cota_min_sin0_ = 0;
    double ptos_ = 0, ptos_z0_ = 0;
    std::int32_t color_boton_ = 8454016;
    bool posicion_guardada_ = false;

    void Carga();
    void chkSinCota0_Click();
    void txtEqui_Change();
    void cmbColorF_Click();
    void guarda_posicion();
};
