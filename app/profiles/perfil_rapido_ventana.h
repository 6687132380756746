#pragma once
// The rules of the quick profile window that need no widget: where it goes
// when it is shown beside its owner, its stored placement ("PERFIL Pos"),
// the least size it keeps, and what the cursor over the profile reads.
#include <cstdint>
#include <optional>
#include <string>

#include "app/profiles/perfil_rapido_dibujo.h"
#include "common/ventana.h"

namespace vlm::perfiles {

// Defaults of the stored placement, twips.
inline constexpr std::int16_t kPerfil_Daz = 2000, kPerfil_Left = 1000, kPerfil_Ancho = 8000, kPerfil_Alto = 4000;

// Pulled back beside an owner alto_padre × ancho_padre twips (held in 32
// bits: a tall screen gives more than 32767 twips).
void Coloca_Junto_Al_Padre(vlm::Ventana& w, std::int32_t alto_padre, std::int32_t ancho_padre);
// The placement read at load and written at unload.
void Lee_Posicion_Perfil(vlm::Ventana& w);
void Graba_Posicion_Perfil(vlm::Ventana& w);

// The window's height and width after a layout, twips: the picture keeps
// room under the icon bar; a resize keeps a least width.
double Alto_Perfil_Ajustado(double alto, double alto_barra);
double Ancho_Perfil_Ajustado(double ancho);

// What the cursor at distance x over the profile reads: the distance held
// within the profile, the height just beyond it, the texts of its labels
// and the plan point it stands for (on the straight line) or the polyline
// the main window walks.
struct Lectura_Cursor {
    double x = 0, z = 0;
    std::string Texto;             // "x , z", 3 decimals
    std::string Dist, Cota;        // the labels' captions
    std::int32_t Pol = 0;          // not 0: PintaLong along this polyline
    double X = 0, Y = 0;           // Pol 0: PintaPerf at this plan point
};
// Nothing before a profile has been handed over.
std::optional<Lectura_Cursor> Lee_Cursor(const Perfil_Ventana& v, double x);

// The keys of the icon buttons by index; 5 cycles the colour ("Redibuja"),
// 6 sends the profile to the CAD ("Cad14").
std::string Clave_Icono_Perfil(int indice);
// The colour mode after the colour button: 1 .. 5, 6 wraps to 1.
std::int32_t Modo_Color_Siguiente(std::int32_t modo);

}  // namespace vlm::perfiles
