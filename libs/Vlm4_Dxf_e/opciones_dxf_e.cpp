/*
 * Holds the rules of the export options without any window: which box enables which, what a typed
 * number is worth and what the final answers are. Abre and Datos set the starting state, Marca and
 * Altura_Editada follow the user, and Aceptar or Cancelar closes. Most answers, the A_ fields, are
 * settled in Aceptar, but Marca already writes A_Bloq, A_Pte and A_PorCAPA.
 */
#include "libs/Vlm4_Dxf_e/opciones_dxf_e.h"

#include <cfenv>
#include <cmath>
#include <limits>

#include "common/numero_escrito.h"
#include "common/texto.h"

namespace vlm::dxf {

double Valor_Tecleado(const std::string& texto) { return vlm::Numero_Escrito(texto).value_or(0); }

void Abre(Opciones_Dxf_e& o, const std::string& altura_guardada, const std::string& decimales_guardados) {
    // Zero is refused here, so a stored text that is no number, which reads as 0, also becomes
    // "1".
    o.txtAltura = Valor_Tecleado(altura_guardada) <= 0 ? "1" : altura_guardada;
    o.txtDec = decimales_guardados;
}

void Marca(Opciones_Dxf_e& o, Control c, bool marcada) {
    switch (c) {
        case Control::Ptos:
            o.chkPtos.marcada = marcada;
            // Labels are offered only for points that will be written.
            o.chkRot.activa = o.chkPtos.cuenta();
            // Must follow the line above, which may just have changed chkRot.
            o.atributos_activos = o.chkRot.cuenta();
            break;
        case Control::Rot:
            o.chkRot.marcada = marcada;
            o.atributos_activos = o.chkRot.cuenta();
            break;
        case Control::Poli: o.chkPoli.marcada = marcada; break;
        case Control::Tria: o.chkTria.marcada = marcada; break;
        case Control::Text: o.chkText.marcada = marcada; break;
        case Control::Curv: o.chkCurv.marcada = marcada; break;
        case Control::Bloques:
            o.ChkBloques.marcada = marcada;
            o.A_Bloq = o.ChkBloques.cuenta();
            break;
        case Control::Pte:
            o.chkPte.marcada = marcada;
            o.A_Pte = o.chkPte.cuenta();
            break;
        case Control::Pref:
            o.chkPref.marcada = marcada;
            o.txtPref_activo = marcada;
            break;
        case Control::PorCapas:
            o.chkPorCapas.marcada = marcada;
            o.A_PorCAPA = marcada;
            break;
    }
}

void Datos(Opciones_Dxf_e& o, std::int32_t nPtos, std::int32_t nPoli, std::int32_t nTria, std::int32_t nCurv,
           std::int32_t nRotu, std::int32_t nBloq, bool Ptos, bool Poli, bool Tria, bool Curv, bool Text, bool Pnte) {
    o.labPtos = std::to_string(nPtos);
    o.labPoli = std::to_string(nPoli);
    o.labTria = std::to_string(nTria);
    o.labCurv = std::to_string(nCurv);
    o.labRot = std::to_string(nRotu);
    o.LabBlq = std::to_string(nBloq);
    o.LabPte = std::to_string(nTria);  // one slope arrow per triangle
    // Rows with nothing to write are disabled; a disabled box keeps its tick.
    if (nPtos < 1) o.labPtos_activo = o.chkPtos.activa = o.chkRot.activa = false;
    if (nPoli < 1) o.labPoli_activo = o.chkPoli.activa = false;
    if (nTria < 1) o.labTria_activo = o.chkTria.activa = o.LabPte_activo = o.chkPte.activa = false;
    if (nCurv < 1) o.labCurv_activo = o.chkCurv.activa = false;
    if (nRotu < 1) o.labRot_activo = o.chkText.activa = false;
    if (nBloq < 1) o.LabBlq_activo = o.ChkBloques.activa = false;
    Marca(o, Control::Ptos, Ptos);
    if (!Ptos) Marca(o, Control::Rot, false);
    Marca(o, Control::Poli, Poli);
    Marca(o, Control::Tria, Tria);
    Marca(o, Control::Curv, Curv);
    Marca(o, Control::Text, Text);
    Marca(o, Control::Pte, Pnte);
    // Attributes start unticked whatever the caller passes for the points.
    Marca(o, Control::Rot, false);
}

void Altura_Editada(Opciones_Dxf_e& o, const std::string& texto) {
    // Only a negative is replaced: a text that is not yet a number reads as 0 and stays, so the
    // user can empty the box and retype.
    o.txtAltura = Valor_Tecleado(texto) < 0 ? "1" : texto;
}

void Aceptar(Opciones_Dxf_e& o) {
    // Mind the crossed names: chkRot answers in A_Text and chkText in A_Rotu. The loop only sets
    // flags; a box that does not count leaves its flag as it was.
    const std::pair<const Casilla*, bool*> pares[] = {
        {&o.chkPtos, &o.A_Ptos}, {&o.chkPoli, &o.A_Poli}, {&o.chkTria, &o.A_Tria},    {&o.chkCurv, &o.A_Curv},
        {&o.chkRot, &o.A_Text},  {&o.chkText, &o.A_Rotu}, {&o.ChkBloques, &o.A_Bloq}, {&o.chkPte, &o.A_Pte},
    };
    for (const auto& [c, v] : pares)
        if (c->cuenta()) *v = true;
    double h = Valor_Tecleado(o.txtAltura);
    if (h < 0) h = 1;
    if (o.chkRot.cuenta()) o.A_AlturaR = h;
    // To the nearest whole number, halves to the even one.
    const double d = std::nearbyint(Valor_Tecleado(o.txtDec));
    // Limited before the cast, since converting a double outside the range of int16_t is
    // undefined: 2.5 gives 2, 3.5 gives 4, and 100000 gives 32767.
    o.A_Decimls = d > std::numeric_limits<std::int16_t>::max()   ? std::numeric_limits<std::int16_t>::max()
                  : d < std::numeric_limits<std::int16_t>::min() ? std::numeric_limits<std::int16_t>::min()
                                                                  : static_cast<std::int16_t>(d);
    o.A_Acepatar = true;
}

// Answers already written by Marca stay, so A_Acepatar has to be looked at before the rest.
void Cancelar(Opciones_Dxf_e& o) { o.A_Acepatar = false; }

}  // namespace vlm::dxf
