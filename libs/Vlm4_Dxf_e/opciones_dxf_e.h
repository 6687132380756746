#pragma once
// What the DXF export options window does, without Qt: the ticks and which
// rows are enabled, the reactions of each box (they run on every change of a
// tick, the window's own filling included), and the answers read when it
// closes. The window f_Dxf_e shows this state and hands every change here.
#include <cstdint>
#include <string>

namespace vlm::dxf {

struct Casilla {
    bool marcada = true;
    bool activa = true;
    bool cuenta() const { return marcada && activa; }
};

enum class Control { Ptos, Rot, Poli, Tria, Text, Curv, Bloques, Pte, Pref, PorCapas };

struct Opciones_Dxf_e {
    // The boxes with their design ticks.
    Casilla chkPtos, chkRot, chkPoli, chkTria, chkText, chkCurv, ChkBloques, chkPte;
    Casilla chkPref{false, true}, chkPorCapas{false, true};
    bool atributos_activos = true;  // labAltu, Label2, txtAltura, Label1, txtDec
    bool txtPref_activo = false;
    bool labPtos_activo = true, labPoli_activo = true, labTria_activo = true, labCurv_activo = true,
         labRot_activo = true, LabBlq_activo = true, LabPte_activo = true;
    std::string labPtos = "0", labPoli = "0", labTria = "0", labCurv = "0", labRot = "0", LabBlq = "0",
                LabPte = "0";
    std::string txtPref = "3D_", txtAltura = "1", txtDec = "3";
    bool en_3D = true;  // Op3D index 1 selected

    // The answers.
    bool A_Acepatar = false, A_Ptos = false, A_Poli = false, A_Tria = false, A_Curv = false, A_Text = false,
         A_Rotu = false, A_Bloq = false, A_Pte = false, A_PorCAPA = false;
    double A_AlturaR = 0;
    std::int16_t A_Decimls = 0;
};

// The window opening: the stored height ("1" when not above 0) and decimals.
void Abre(Opciones_Dxf_e& o, const std::string& altura_guardada, const std::string& decimales_guardados);
// Counts and first choices.
void Datos(Opciones_Dxf_e& o, std::int32_t nPtos, std::int32_t nPoli, std::int32_t nTria, std::int32_t nCurv,
           std::int32_t nRotu, std::int32_t nBloq, bool Ptos, bool Poli, bool Tria, bool Curv, bool Text, bool Pnte);
// A box's tick changed to `marcada`, and its reaction.
void Marca(Opciones_Dxf_e& o, Control c, bool marcada);
// The height box edited: a negative height becomes "1".
void Altura_Editada(Opciones_Dxf_e& o, const std::string& texto);
void Aceptar(Opciones_Dxf_e& o);
void Cancelar(Opciones_Dxf_e& o);

// The number a user typed, read whole, "," or "." as separator; 0 for what
// is no number (the window refuses it at "Aceptar").
double Valor_Tecleado(const std::string& texto);

}  // namespace vlm::dxf
