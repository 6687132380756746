/*
 * Keeps the editable control values public for the window, and the heights and point counts behind
 * setters that also refresh what is shown. Handlers move values between controls, results and
 * settings.
 */
#pragma once
// The library's triangulation parameters dialog "Cálculo del MDT-
// Triangulación:" as plain C++: fields, settings (section "MDT
// Triangulación") and handlers. Its window is installed by Vlm4_Trilat_ui.
#include <cstdint>
#include <functional>
#include <string>

class f_Tri_P {
public:
    // The handlers set one and clear the other, so they never leave both true; both false means no
    // answer yet.
    bool A_Aceptar = false, A_CancelarMDT1 = false;
    std::int32_t A_color = 0;

    std::string txtDistMax = "75", txtEqui = "1.00", txtCotaMax, txtCotaMin, TxtPuntos = "0";
    std::int16_t chkSinCota0 = 0, chkfiltrar = 0, chkTriForm = 0, chkTriVerZona = 0;
    bool chkSinCota0_Enabled = true;
    std::string chkSinCota0_Caption = "No triangular puntos en 2D (Z = 0.00)";
    std::int32_t cmbColorF = 8454016;

    double A_Cota_Maxima() const { return cota_max_; }
    void A_Cota_Maxima(double v);
    double A_Cota_Minima() const { return cota_min_; }
    void A_Cota_Minima(double v);
    double A_Cota_MinSin0() const { return cota_min0_; }
    void A_Cota_MinSin0(double v);
    double A_Ptos() const { return ptos_; }
    void A_Ptos(double v);
    double A_PtosZ0() const { return ptosz0_; }
    void A_PtosZ0(double v);
    double A_Distac_Maxima() const;
    bool A_Ver_Formacion() const;
    // Reads the key where cmdDatosaceptar_Click saves chkTriVerZona.
    bool A_Suavizar() const;
    std::int16_t A_Metodo() const { return 0; }

    void Form_Load();
    void cmdDatosaceptar_Click();
    void bt_salir_Click();
    // Closing the window cancels.
    void Cierra_Ventana() { bt_salir_Click(); }

private:
    double cota_max_ = 0, cota_min_ = 0, cota_min0_ = 0, ptos_ = 0, ptosz0_ = 0;
};

// The same number is written out in cmbColorF and, as text, in Form_Load, so all three have to
// change together.
inline constexpr std::int32_t kColorTriangulosDefecto = 8454016;  // RGB 128, 255, 128

using Ventana_Tri_P = std::function<void(f_Tri_P&)>;
Ventana_Tri_P Pon_Ventana_Tri_P(Ventana_Tri_P v);
