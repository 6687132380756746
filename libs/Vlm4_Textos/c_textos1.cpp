/*
 * Opens the modal windows of the library on the caller's arrays and copies the result back if the
 * user accepted. The four editor calls do all their work inside vlm::Atrapa, with their own error
 * title and a common reporter. The two point editors share one template and differ in the window
 * class; Valores_actuales only asks a question.
 */
#include "libs/Vlm4_Textos/c_textos1.h"

#include <QApplication>

#include "common/errores.h"
#include "libs/Vlm4_Textos/conversion_utm.h"
#include "libs/Vlm4_Textos/f_textos.h"
#include "libs/Vlm4_Textos/f_utm.h"
#include "platform/dialogs/dialogos.h"

namespace {
// The window is loaded before it is shown and read after it closes. The result of exec() is not
// used: the window's own flag A_Haz1 says whether to write back.
template <class Ventana>
void editor(vlm::textos::Puntos_Editor p) {
    Ventana f;
    f.A_Editor_Puntos(p);
    f.exec();
    if (f.A_Haz1) f.A_Actualiza_Editor(p);
}
}  // namespace

void c_Utm1::A_Editor_UTM(std::int32_t& Nopun, VArray<double>& X, VArray<double>& y, VArray<double>& Z,
                          VArray<std::string>& Nombre, VArray<std::string>& Código, VArray<std::int32_t>& Nivel,
                          VArray<std::int16_t>& CapaPuntos, std::int32_t& noCapas, VArray<std::string>& Capas) {
    vlm::Atrapa(
        "Editor Puntos B - Error nº ",
        [&] { editor<vlm::textos::f_Utm>({Nopun, X, y, Z, Nombre, Código, Nivel, CapaPuntos, noCapas, Capas}); },
        vlm::informe_caja);
}

void c_Utm1::A_Editor_Puntos(std::int32_t& Nopun, VArray<double>& X, VArray<double>& y, VArray<double>& Z,
                             VArray<std::string>& Nombre, VArray<std::string>& Código, VArray<std::int32_t>& Nivel,
                             VArray<std::int16_t>& CapaPuntos, std::int32_t& noCapas, VArray<std::string>& Capas) {
    vlm::Atrapa(
        "Editor Puntos B - Error nº ",
        [&] { editor<vlm::textos::f_Geograf>({Nopun, X, y, Z, Nombre, Código, Nivel, CapaPuntos, noCapas, Capas}); },
        vlm::informe_caja);
}

void c_Utm1::Valores_actuales(std::int32_t Nopoli, std::int32_t Nocurvi, std::int32_t NoTri, bool& BorrarTodo) {
    const std::string l = vlm::textos::Lista_Perdidas(Nopoli, Nocurvi, NoTri);
    // Set before the early return, so with nothing to lose the caller may go on unasked.
    BorrarTodo = true;
    if (l.empty()) return;
    const int r = vlm::platform::dialogos().MsgBox(vlm::textos::Texto_Perdidas(l), vlm::platform::msg::YesNoCancel,
                                                   vlm::textos::kTitulo_Excel);
    // No and Cancel give the same answer, false.
    BorrarTodo = r == vlm::platform::resp::Yes;
}

void c_Textos1::PasaDatos(std::int32_t& Notx, VArray<T_Texto>& tx, VArray<udt_capa>& cap) {
    vlm::Atrapa(
        "Editor de textos - Error nº ",
        [&] {
            // Created inside the lambda, so that building, showing and reading the window all
            // happen under Atrapa.
            vlm::textos::f_Textos f;
            f.BaseDatos(Notx, tx, cap);
            f.exec();
            if (f.A_Haz) f.A_Actualiza_Valores1(Notx, tx, cap);
        },
        vlm::informe_caja);
}

void c_Textos1::Editor_DIM(std::int32_t& Notx, VArray<std::string>& TEX, VArray<std::string>& TER) {
    vlm::Atrapa(
        "Editor_DIM - Error nº ",
        [&] {
            vlm::textos::f_DIM f;
            f.BaseDatos(Notx, TEX, TER);
            f.exec();
            // Without acceptance the count and both arrays are not written back.
            if (f.A_Haz) f.A_Actualiza_Valores1(Notx, TEX, TER);
        },
        vlm::informe_caja);
}
