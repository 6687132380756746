#pragma once
// The contour parameters dialog "Curvado:" as plain C++: its fields, its
// settings and the handlers of its controls. The window that shows it is
// installed by the Vlm4_Trilat_ui target (Pon_Ventana_Curv_P); without one a
// request to show it changes nothing, as if it were closed at once.
#include <cstdint>
#include <functional>
#include <string>

class f_Curv_P {
public:
    // Public variables set and read by the contour class.
    std::int32_t A_ColorF = 0, A_ColorM = 0;
    double A_EquiMa = 0, A_EquiFi = 0;
    bool A_Aceptar1 = false, A_CancelarCrv1 = false;

    // Controls.
    std::string txtCotaMax, txtCotaMin, txtequidist, txtMaestras, txtsegment;
    std::int32_t cmbColorF = 0, cmbColorM = 0;  // colours the two buttons show
    std::int16_t chkFormCrv = 0, chkcurvAli = 0;
    bool txtsegment_Enabled = true;  // with Label5
    bool Visible = false;

    // Stored heights: a maximum of 0 reads as 5000.
    double A_Cota_Maxima() const { return cota_max_ == 0 ? 5000.0 : cota_max_; }
    void A_Cota_Maxima(double v);
    double A_Cota_Minima() const { return cota_min_; }
    void A_Cota_Minima(double v);
    // Read from the settings each time.
    double A_Segmentos() const;
    bool A_Ver_Formacion() const;
    bool A_Suavizar() const;

    void Form_Load();
    void chkcurvAli_Click();
    void txtsegment_Change();
    void cmbColorF_Click();
    void cmbColorM_Click();
    void cmdColor_Click();
    void cmdDatosaceptar_Click();
    void bt_salir_Click();
    // The window's close box: taken as "Cancelar", so closing never starts a
    // computation that would replace the contours.
    void Cierra_Ventana() { bt_salir_Click(); }

private:
    double cota_max_ = 0, cota_min_ = 0;
};

inline constexpr std::int32_t kColorFinasDefecto = 38088;      // RGB 200, 148, 0
inline constexpr std::int32_t kColorMaestrasDefecto = 11578544; // RGB 176, 172, 176

// Shows the dialog modally: runs its handlers for what the user does and
// returns when it is hidden.
using Ventana_Curv_P = std::function<void(f_Curv_P&)>;
Ventana_Curv_P Pon_Ventana_Curv_P(Ventana_Curv_P v);
