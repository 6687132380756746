#pragma once
// What the main window decides for its icon buttons and side panel without a
// window: where a click of a fixed icon (Ico2) goes, where the help panel of
// a fixed icon stands, and the group the wheel over the bars steps to.
#include <cstdint>
#include <string>

namespace vlm::ventana {

// ---- Click of a fixed icon -------------------------------------------------
enum class Accion_Ico2 {
    Propiedades_Rapidas,  // the quick-properties window
    Fija_Conmuta,         // pin or unpin the horizontal bar
    Orden,                // run `orden` through the dispatcher
    Lateral_Orden,        // hand `orden` to the side panel's command, then refresh it
};
struct Ruta_Ico2 {
    Accion_Ico2 accion = Accion_Ico2::Orden;
    std::string orden;
};
// `tooltip` and `info`: the button's ToolTipText and Infomacion.
Ruta_Ico2 Ico2_Ruta(int indice, const std::string& tooltip, const std::string& info);

// ---- Help panel of a fixed icon --------------------------------------------
// Places of the frames the table reads (twips; a frame's place inside its
// container).
struct Marcos_Ico2 {
    double Fratool_left = 0, Fratool_daz = 0, Fratool_W = 0, Fratool_H = 0;
    double boton_left = 0, boton_daz = 0;
    double fraLateral_left = 0, fraLateral_daz = 0;
    double FraEnti_daz = 0, Fra1_2_daz = 0, FraCapas_daz = 0, FraArbol_daz = 0;
    double FraBot_left = 0, Frame2_1_left = 0, fraSt0_left = 0, Frame3_left = 0;
    double CooBarH1_daz = 0, CooBarH1_alto = 0, coolStatus_daz = 0;
};
struct Lugar {
    double left = 0, daz = 0;
    bool operator==(const Lugar&) const = default;
};
// The frame whose place the help panel of Ico2(indice) is reckoned from:
// the button's place is taken inside it.
enum class Grupo_Ayuda {
    Entidades,   // the point rows, in FraEnti
    Filas,       // the other rows, in the rows block Fra1(2)
    Capas,       // FraCapas
    Arbol,       // FraArbol
    FraBot,
    Frame2_1,
    fraSt0,
    Frame3,
    Otro,        // the panel keeps or shifts its own place
    Ninguno,     // not in the table: the panel stays where it is
};
Grupo_Ayuda Ico2_Grupo(int indice);
// Where Fratool goes for Ico2(indice); indices outside the table keep its place.
Lugar Ico2_Lugar_Ayuda(int indice, const Marcos_Ico2& m);

// ---- The wheel over the bars ------------------------------------------------
// The menu group the wheel goes to from `actual`: a turn away from the user
// (delta > 0) the previous group, towards the user the next; 1 to 15 round.
std::int16_t Grupo_Rueda(std::int16_t actual, int delta);

}  // namespace vlm::ventana
