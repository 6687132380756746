/*
 * Holds the window's placement and size rules, the cursor reading over the profile and the cycling
 * of its colour mode. Lee_Cursor works only from the Perfil_Ventana it is given and changes
 * nothing in it; the placement functions act directly on the window passed in.
 */
#include "app/profiles/perfil_rapido_ventana.h"

#include <algorithm>

#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_Geo/cgeo_Algorismos1.h"
#include "libs/Vlm4_Geo/cgeo_Terreno1.h"

namespace vlm::perfiles {

namespace {
constexpr const char* kSeccion = "PERFIL";
constexpr const char* kArea = "Pos";
}  // namespace

// The lower limits come last because the first two steps can go negative: an owner 4000 wide pulls
// Left to -1000, and the last line then makes it 1000.
void Coloca_Junto_Al_Padre(vlm::Ventana& w, std::int32_t alto_padre, std::int32_t ancho_padre) {
    const double alto = alto_padre, ancho = ancho_padre;
    if (w.Top() > alto - 5000) w.SetTop(alto - 5000);
    if (w.Left() > ancho - 5000) w.SetLeft(ancho - 5000);
    if (alto + w.Top() < 5000) w.SetTop(5000);
    if (w.Left() < 0) w.SetLeft(1000);
}

void Lee_Posicion_Perfil(vlm::Ventana& w) {
    R_Lee_tamaño_y_pos_Obj_en_Win(w, kSeccion, kArea, kPerfil_Daz, kPerfil_Left, kPerfil_Ancho, kPerfil_Alto);
}

void Graba_Posicion_Perfil(vlm::Ventana& w) { R_Graba_tamaño_y_pos_Obj_en_Win(w, kSeccion, kArea); }

// A height of 2000 with a bar of 600 leaves only 500 after the 1500 allowance, so it becomes 3100.
double Alto_Perfil_Ajustado(double alto, double alto_barra) {
    return alto - 1500 < alto_barra ? alto_barra + 2500 : alto;
}

double Ancho_Perfil_Ajustado(double ancho) { return std::max(ancho, 3500.0); }

std::optional<Lectura_Cursor> Lee_Cursor(const Perfil_Ventana& v, double x) {
    if (v.dx1.UBound() < 1 || v.Ct1 < 1 || v.Ct1 > v.dx1.UBound() || v.Ze1.UBound() < 1) return std::nullopt;
    Lectura_Cursor l;
    const double primero = v.dx1[1], ultimo = v.dx1[static_cast<std::size_t>(v.Ct1)];
    if (x < primero) x = primero;
    if (x > ultimo) x = ultimo;
    // Only the profile's own vertices count, whatever the arrays hold beyond.
    VArray<double> d, z;
    d.ReDim(v.Ct1);
    z.ReDim(v.Ct1);
    for (std::int32_t i = 1; i <= v.Ct1; ++i) {
        d[static_cast<std::size_t>(i)] = v.dx1[static_cast<std::size_t>(i)];
        // A height array shorter than the profile is filled up with 0 instead of being read past
        // its end.
        z[static_cast<std::size_t>(i)] = i <= v.Ze1.UBound() ? v.Ze1[static_cast<std::size_t>(i)] : 0;
    }
    l.x = x;
    // The height is taken 0.01 beyond the cursor, while the distance shown stays x.
    l.z = cgeo_Terreno1().TF_Y_del_Terreno_dando_su_X(d, z, x + 0.01);
    l.Cota = " " + S_FM0(l.z, 3) + " ";
    l.Dist = " " + S_FM0(x, 3) + " ";
    l.Texto = S_FM0(x, 3) + " , " + S_FM0(l.z, 3);
    l.Pol = v.Polia;
    // On a straight line the plan point lies x along the bearing from the first end to the second;
    // along a polyline X and Y stay 0.
    if (v.Polia == 0) {
        cgeo_Algorismos1 g;
        double az = 0, dist = 0;
        g.recta_Angulo_y_Dist(v.X1a, v.Y1a, v.X2A, v.Y2A, az, dist);
        g.XY_dando_ANG_DIST(v.X1a, v.Y1a, az, x, l.X, l.Y);
    }
    return l;
}

std::string Clave_Icono_Perfil(int indice) {
    static const char* const claves[] = {"DXF", "NPKZ", "Long", "Trans", "Planta", "Redibuja", "Cad14"};
    return indice >= 0 && indice < 7 ? claves[indice] : "";
}

std::int32_t Modo_Color_Siguiente(std::int32_t modo) {
    // Mode 5 gives 6 and wraps to 1; a negative mode also restarts at 1.
    const std::int32_t m = modo + 1;
    return m >= 6 || m < 1 ? 1 : m;
}

}  // namespace vlm::perfiles
