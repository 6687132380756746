#pragma once
// Questions of one text or one number, and the message window without its
// spreadsheet button. A cancelled number question answers -0.0007.
#include <cstdint>
#include <string>

class c_imput1 {
public:
    std::string A_Imput1(const std::string& Texto, const std::string& titulo);
    std::string A_Imput_Inf1(const std::string& Texto, const std::string& titulo, const std::string& Informac);
    // Initial text: Valor with Decimales decimals and "." (S_FM0).
    double A_Imput_Numero_R_F1(double Valor, const std::string& titulo, std::int16_t Decimales = 0);
    // Initial text: Valor as the system writes a Double, with ".".
    double A_Imput_Numero_R1(double Valor, const std::string& titulo);
    void A_Mensaje1(const std::string& Mensaje, const std::string& titulo);
};

// The same text question as carried by the printer library: the caret goes
// after the initial text instead of selecting it.
class c_Imput2 {
public:
    std::string A_Imput2(const std::string& Texto, const std::string& titulo);
};
