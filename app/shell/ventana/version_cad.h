#pragma once
// The CAD release the drawings are written into and read from: one command
// per release and bitness (7111 .. 7149), kept as the text of the hidden
// list cmbCAD, shown as the icon of the CAD button Ico2(52) and stored in the
// settings ("Autocad"/"Conectar con la version"). Choosing a release applies
// the rule for 32-bit systems and connects through the CAD link service,
// which says plainly when no link is available. Qt-free.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace vlm::cercania {

// The release text of a command number (the 64-bit table); none for a
// number outside it.
std::optional<std::string> Cad_Texto(std::int32_t numero);
// The command number of a release text; 7111 for a text not in the table.
std::int32_t Cad_Numero(const std::string& texto);

struct t_Version_Cad {
    std::string cmbCAD;   // the chosen release
    // The CAD button: the icon of the chosen release's command.
    std::int32_t Boton_Numero = 0;
    std::string Boton_Imagen, Boton_Info;
    std::int16_t Boton_Grosor = 0;  // 2: widened with its side marker
    // Hooks: the system's bitness ("64"/"32"; empty: Bits_Sistema), the
    // window's button and front (empty: nothing shown).
    std::function<std::string()> Bits;
    std::function<void()> Boton_Refresca;
    std::function<void()> Ventana_Al_Frente;
};
extern t_Version_Cad Version_Cad;
void Version_Cad_Reinicia();

// A release command (the number as text, by reference: a 32-bit system
// may turn an x64 choice into its x32 number).
void Cad_Pon(std::string& numero);
// The list's text back to its command: the button's icon and the setting.
void Cad_actualiza();
// Start-up: the stored release (default "AutoCad 2010-12") into the list; a
// name outside the release table becomes the DXF release.
void Cad_Inicia();

}  // namespace vlm::cercania
