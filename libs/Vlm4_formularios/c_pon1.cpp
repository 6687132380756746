/*
 * Shows three notice windows modally, unless a dialog service is registered, in which case it just
 * receives the window's name and no window is built.
 */
#include "libs/Vlm4_formularios/c_pon1.h"

#include "libs/Vlm4_Sis/servicio_dialogos.h"
#include "libs/Vlm4_formularios/ventanas_pon.h"

void c_pon1::Compativilidad() {
    if (vlm::Servicio_Dialogos* s = vlm::servicio_dialogos()) return s->Aviso("f_compativ");
    f_compativ w;
    w.exec();
}

void c_pon1::Novedades() {
    if (vlm::Servicio_Dialogos* s = vlm::servicio_dialogos()) return s->Aviso("f_novedades1");
    f_novedades1 w;
    w.carga();
    w.exec();
}

void c_pon1::Sugerencia(std::int16_t nIco, const VArray<std::string>& TInf, const VArray<std::string>& Titu,
                        const VArray<std::string>& TTex, const VArray<std::string>& TKey,
                        const VArray<std::string>& TImg, const std::string& DD) {
    if (vlm::Servicio_Dialogos* s = vlm::servicio_dialogos()) return s->Aviso("frmTip");
    frmTip w;
    // The command table is handed over before carga, and both come before exec, which blocks until
    // the window closes.
    w.Sugerencia({nIco, TInf, Titu, TTex, TKey, TImg, DD});
    w.carga();
    w.exec();
}
