#pragma once
// The looks of the horizontal bar's icons for the program state: an icon
// whose option is on is latched (1), off plain (0); where the option cannot
// apply now it is dimmed, 11 when on and 10 when off. The rules follow the
// menu group given, not the icons present: an icon is known only by its
// command number. Nothing but the looks changes; the state is only read.
#include <cstdint>
#include <string>
#include <vector>

namespace vlm::barras {

// The state the rules read (switches: true when on).
struct Estado_Iconos {
    // Group 2: views, bars and drawing aids.
    bool Escala_Grafica_Ver = false, Escala_Color_Ver = false, Lateral_Visible = false;
    std::int16_t Barra_Fija = 0;
    bool Vista_3D = false, Barra_H_Visible = false, Barra_V_Visible = false;
    bool Forzar = false, Reja = false, Orto = false, Cercano_Activo = false;
    std::int16_t Datos_Ocultos = 1;  // 1 while the dynamic input's boxes are hidden, 0 while they show
    // Group 3: points of the current drawing.
    std::int32_t DibujaPtos = 0, EstiloColor = 0, posCód = 0, posNom = 0, posNum = 0;
    std::int32_t RotNum = 0, RotNom = 0, RotCta = 0, RotCód = 0, colCód = 0;
    std::int16_t RotX = 0, RotY = 0;
    std::int32_t nPtos = 0;
    // Group 4 and 5.
    std::int32_t DibujaPol = 0, NoPoli = 0, NoTex = 0;
    bool Orden_9202 = false;
    // Groups 10 and 11: the terrain model (NoTri -1 without one).
    std::int32_t DibujarTrianulos = 0, DibujarCurvado = 0, DibujaCentroT = 0, Contorno = 0, ContornoCol = 0;
    std::int32_t EstiloCurvas = 0;
    std::int16_t EstiloTriangulos = 0;
    std::int32_t NoTri = -1;
    bool Orden_4319 = false, Orden_9324 = false;
    // Group 14: the CAD release box's text.
    std::string Version_CAD;
    // Group 15: the 3D view (Opciones_3D[k] the switch of command 8862 + k).
    double Exageracion_3D = 1;
    bool Opciones_3D[5] = {false, false, false, false, false};
};

// One icon of the bar: its command number and kind (5, 6 separators, 8 a
// title label).
struct Icono_Bar {
    std::string Infomacion;
    std::int16_t Tipo = 0;
};

// The look (argument of Fija) of every icon, in the bar's order; -1 for an
// icon whose look is left as it is.
std::vector<std::int16_t> Looks_Iconos(int grupo, const std::vector<Icono_Bar>& iconos, const Estado_Iconos& e);

// The release name of a CAD release command of group 14 ("7124" is
// "GstarCAD 2019(x32)"); empty for any other number.
const char* Version_de_Orden(const std::string& orden);

}  // namespace vlm::barras
