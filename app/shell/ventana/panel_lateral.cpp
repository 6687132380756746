#include "app/shell/ventana/panel_lateral.h"

#include <algorithm>
#include <cmath>

#include "app/core/model/estado.h"
#include "app/render/polilineas.h"
#include "app/render/polilineas_marcas.h"
#include "app/render/triangulos.h"
#include "app/render/vista_planta.h"
#include "common/registro.h"
#include "common/texto.h"

namespace vlm::ventana {

namespace {
// A layout step on its own: a failing one is skipped without a message.
template <class F>
void paso(F&& f) {
    try {
        f();
    } catch (...) {
    }
}
double lee(const char* area, const char* clave, double defecto) {
    return S_Val(R_Lee_un_dato_en_Win("Velmora", area, clave, defecto));
}
}  // namespace

Panel_Lateral::Panel_Lateral() {
    // No points yet: the rows block right under the points row.
    Fra1[0] = {0, Daz_Opciones_Puntos, FraEnti.width, Alto_Opciones_Puntos};
    Fra1_0_Visible = false;
    Fra1[2] = {-15, Daz_Filas, 4170, 2610};
    for (auto& f : Fra1)
        if (f.width == 0) f.width = 1500;
}

void Panel_Lateral::SizeControlsV(float& y) { Coloca_Arbol(y, true); }

void Panel_Lateral::Coloca_Arbol(float& y, bool graba) {
    if (graba) Alto_Arbol_Pedido = y;
    if (y > 400) {
        paso([&] {
            FraArbol.height = y;
            TreeView1.height = FraArbol.height - TreeView1.daz + 50;
            imgSeparaV.daz = FraArbol.daz + FraArbol.height;
            picSeparaV.daz = imgSeparaV.daz;
            if (graba) R_Grabar_un_dato_en_Win("Velmora", "Arbol", "Alto", static_cast<double>(y));
        });
    }
    paso([&] {
        FraCapas.daz = y + 760.0;  // 600 + 60 + 100
        FraEnti.daz = FraCapas.daz + FraCapas.height + 160;
        imgSepara2.daz = FraCapas.daz + FraCapas.height;
        picSepara2.daz = imgSepara2.daz;
    });
}

void Panel_Lateral::SizeControls2(float& y) { Coloca_Capas(y, true); }

void Panel_Lateral::Coloca_Capas(float& y, bool graba) {
    paso([&] {
        if (FraCapas.daz + 1500 > y) y = static_cast<float>(FraCapas.daz + 1500);
    });
    paso([&] {
        FraCapas.height = y - FraCapas.daz;
        ListView1.height = FraCapas.height - ListView1.daz + 50;
    });
    paso([&] {
        imgSepara2.daz = FraCapas.daz + FraCapas.height;
        picSepara2.daz = imgSepara2.daz;
    });
    if (graba) {
        Alto_Capas_Pedido = y;
        paso([&] { R_Grabar_un_dato_en_Win("Velmora", "Arbol", "Alto 2", static_cast<double>(y)); });
    }
    paso([&] { FraEnti.daz = FraCapas.daz + FraCapas.height + 160; });
}

void Panel_Lateral::SizeControls(float& x) {
    paso([&] {
        if (W - 9000 > x) x = static_cast<float>(W - 9000);
    });
    paso([&] {
        if (x > W - 4500) x = static_cast<float>(W - 4500);
    });
    paso([&] {
        imgSepara.left = x;
        fraLateral.width = W - x;
    });
    paso([&] { Lateral_Ancho_Pon(static_cast<std::int16_t>(std::lround(fraLateral.width - 150))); });
}

void Panel_Lateral::Lateral_Ancho_Pon(std::int16_t w) {
    paso([&] {
        FraArbol.width = TreeView1.width = FraCapas.width = ListView1.width = Fra1[2].width = w;
    });
    paso([&] {
        for (int i = 0; i <= 6; ++i) Line1_X2[static_cast<std::size_t>(i)] = w;
    });
    paso([&] { FraEnti.width = w; });
    paso([&] { fraCapP.left = w - fraCapP.width; });
    paso([&] {
        Frame6.left = w;
        Frame6.daz = FraEnti.daz + 410;
        Frame6.height = Fra1[2].daz + Fra1[2].height - 410;
    });
    // The point options as wide as the part; the rows' option frames keep
    // to the right end of their rows (the window places them).
    paso([&] { Fra1[0].left = 0, Fra1[0].width = w; });
    paso([&] { imgSeparaV.width = picSeparaV.width = imgSepara2.width = picSepara2.width = w; });
}

void Panel_Lateral::Separador_Conmuta(std::int16_t k) {
    if (k == 1) Arbol_Pliega();
    else Arbol_Despliega();
}

void Panel_Lateral::Arbol_Pliega() {
    Alto_Arbol_Recordado = static_cast<float>(FraArbol.height);
    FraArbol.height = 360;
    SeparadorV_Visible = false;
    float y = 580;
    SizeControlsV(y);
}

void Panel_Lateral::Arbol_Despliega() {
    SeparadorV_Visible = true;
    if (Alto_Arbol_Recordado < 2000) Alto_Arbol_Recordado = 2000;
    float y = Alto_Arbol_Recordado + 60;
    SizeControlsV(y);
}

void Panel_Lateral::Lateral_Parte_Pliega(std::int16_t k, bool puntos, std::int16_t Vista_Lateral) {
    switch (k) {
    case 0:
        FraCapas.height = 360;
        Separador2_Visible = false;
        break;
    case 1: {
        FraCapas.height = 3000;
        Separador2_Visible = true;
        float y = static_cast<float>(FraCapas.height + FraEnti.daz - 160 - 200);
        SizeControls2(y);
        break;
    }
    case 2:
        FraEnti.height = 360;
        Frame6.height = 0;
        break;
    case 3:
        FraEnti.height = 4790;
        Filas_Coloca(puntos);
        break;
    default: return;
    }
    if (Vista_Lateral != 7) FraEnti.daz = FraCapas.daz + FraCapas.height + 160;
}

void Panel_Lateral::Filas_Coloca(bool puntos) {
    Fra1_0_Visible = puntos;
    Fra1[0] = {0, Daz_Opciones_Puntos, FraEnti.width, Alto_Opciones_Puntos};
    Fra1[2].daz = puntos ? Daz_Filas_Puntos : Daz_Filas;
    // A folded part keeps its height; its edge line follows the rows.
    if (FraEnti.height > 430) {
        FraEnti.height = 4790;
        Frame6.height = Fra1[2].height + Fra1[2].daz - 410;
    }
}

void Panel_Lateral::Lateral_Parte_Conmuta(std::int16_t k, bool puntos, std::int16_t Vista_Lateral) {
    if (k == 0) Separador_Conmuta(FraArbol.height > 580 ? 1 : 0);
    else if (k == 1) Lateral_Parte_Pliega(FraCapas.height > 360 ? 0 : 1, puntos, Vista_Lateral);
    else if (k == 2) Lateral_Parte_Pliega(FraEnti.height > 360 ? 2 : 3, puntos, Vista_Lateral);
}

void Panel_Lateral::Lateral_Todo_Muestra() {
    SeparadorV_Visible = Separador2_Visible = true;
    float alto = static_cast<float>(lee("Arbol", "Alto", 1500));
    float alto2 = static_cast<float>(lee("Arbol", "Alto 2", 4700));
    if (alto2 > 6500) alto2 = 6500;
    if (alto > 2500) alto = 2500;
    ListView1.height = 1600;
    FraCapas.height = 3000;
    SizeControlsV(alto);
    SizeControls2(alto2);
    FraCapas_Visible = FraEnti_Visible = FraArbol_Visible = true;
    Arbol_Ajusta();
}

void Panel_Lateral::Arbol_Ajusta() {
    // A folded layers part stays folded.
    if (!FraArbol_Visible || !FraCapas_Visible || !SeparadorV_Visible || Alto_Filas_Arbol <= 0 ||
        FraCapas.height <= 360)
        return;
    // From the heights asked, so that a panel made taller and then shorter
    // again is laid out as a panel that started at its size.
    float y0 = Alto_Arbol_Pedido, y20 = Alto_Capas_Pedido;
    Coloca_Arbol(y0, false);
    Coloca_Capas(y20, false);
    // Below the tree: the gap to the layers, the layers at their least, the
    // gap to the entity part and that part, whole or at its least.
    const double capas_min = std::max(1500.0, Alto_Minimo_Capas);
    const double entera = std::max(360.0, FraEnti.height);
    const double minima = std::min(entera, Alto_Minimo_Entidades);
    const double fijo = FraArbol.daz + 760 + capas_min + 160;
    const double sitio_entera = Alto_draw - fijo - entera, sitio_minima = Alto_draw - fijo - minima;
    const double pide = Alto_Filas_Arbol + 360;
    const double pocas = Alto_Pocas_Filas_Arbol > 0 ? std::min(pide, Alto_Pocas_Filas_Arbol + 360) : 0;
    // Shorter still, the entity part gives up its rows (down to its header)
    // before the tree shows fewer than its first two.
    const double sitio_cabecera = Alto_draw - fijo - std::min(entera, 360.0);
    const double dos = Alto_Dos_Filas_Arbol > 0 ? std::min(pide, Alto_Dos_Filas_Arbol + 360) : 0;
    const double alto =
        std::min(pide, std::max({sitio_entera, std::min(pocas, sitio_minima), std::min(dos, sitio_cabecera)}));
    if (alto > FraArbol.height && alto > 400) {
        float y = static_cast<float>(alto);
        Coloca_Arbol(y, false);
    }
    // The layers take what is left above the entity part whole, at least
    // their least: on a short panel the room is the tree's, not theirs.
    const double capas = Alto_draw - 160 - entera;
    float y2 = static_cast<float>(std::max(FraCapas.daz + capas_min, capas));
    Coloca_Capas(y2, false);
}

double Panel_Lateral::Alto_Entidades_Visto() const {
    const double cabecera = std::min(FraEnti.height, 360.0);
    return std::clamp(Alto_draw - FraEnti.daz, cabecera, std::max(cabecera, FraEnti.height));
}

void Panel_Lateral::Lateral_Capas_Muestra() {
    FraCapas.daz = 600;
    FraCapas.height = Alto_draw - FraCapas.daz - 30;
    ListView1.height = FraCapas.height - ListView1.daz;
    FraCapas_Visible = true;
    FraEnti_Visible = FraArbol_Visible = false;
    SeparadorV_Visible = Separador2_Visible = false;
}

void Panel_Lateral::Lateral_Arbol_Muestra() {
    FraArbol.daz = 600;
    FraArbol.height = Alto_draw - 600;
    TreeView1.height = FraArbol.height - TreeView1.daz - 30;
    FraCapas_Visible = FraEnti_Visible = false;
    FraArbol_Visible = true;
    SeparadorV_Visible = Separador2_Visible = false;
}

void Panel_Lateral::Lateral_Entidades_Muestra() {
    FraEnti.daz = 600;
    FraEnti_Visible = true;
    FraCapas_Visible = FraArbol_Visible = false;
    SeparadorV_Visible = Separador2_Visible = false;
}

void Panel_Lateral::Separa_Abajo(int barra) {
    if (barra == 0) {
        picSeparaV.left = imgSeparaV.left, picSeparaV.daz = imgSeparaV.daz;
        picSeparaV.width = imgSeparaV.width, picSeparaV.height = imgSeparaV.height;
        picSeparaV_Arrastra = Arrastra_V = true;
    } else if (barra == 1) {
        picSepara2.left = imgSepara2.left, picSepara2.daz = imgSepara2.daz;
        picSepara2.width = imgSepara2.width, picSepara2.height = imgSepara2.height;
        picSepara2_Arrastra = Arrastra_2 = true;
    } else {
        picSepara.left = imgSepara.left, picSepara.daz = imgSepara.daz;
        picSepara.width = static_cast<double>(static_cast<long>(std::lround(imgSepara.width)) / 2);
        picSepara.height = imgSepara.height - 20;
        picSepara_Visible = Arrastra_H = true;
    }
}

void Panel_Lateral::Separa_Mueve(int barra, double X, double Y) {
    auto horizontal = [&](const Rect& bar, Rect& linea) {
        const double c = bar.daz + Y;
        if (c < 500) return;
        linea.daz = c > H - 500 ? H - 500 : c;
    };
    if (barra == 0 && Arrastra_V) horizontal(imgSeparaV, picSeparaV);
    else if (barra == 1 && Arrastra_2) horizontal(imgSepara2, picSepara2);
    else if (barra == 2 && Arrastra_H) {
        const double c = imgSepara.left + X;
        picSepara.left = c < 500 ? 500 : c > W - 500 ? W - 500 : c;
    }
}

void Panel_Lateral::Separa_Arriba(int barra) {
    if (barra == 0 && Arrastra_V) {
        // The entity part keeps its least below the layers (it scrolls).
        const double sitio = FraEnti.height > 430 ? std::min(5300.0, Alto_Minimo_Entidades + 160 + 760) : 430;
        if (FraCapas.height + picSeparaV.daz + sitio > Alto_draw) {
            picSeparaV.daz = Alto_draw - sitio - FraCapas.height;
            imgSeparaV.daz = picSeparaV.daz;
        }
        float y = static_cast<float>(picSeparaV.daz);
        SizeControlsV(y);
        picSeparaV_Arrastra = Arrastra_V = false;
    } else if (barra == 1 && Arrastra_2) {
        if (FraEnti.height + picSepara2.daz > Alto_draw) {
            picSepara2.daz = Alto_draw - FraEnti.height;
            imgSepara2.daz = picSepara2.daz;
        }
        float y = static_cast<float>(picSepara2.daz);
        SizeControls2(y);
        picSepara2_Arrastra = Arrastra_2 = false;
    } else if (barra == 2 && Arrastra_H) {
        float x = static_cast<float>(picSepara.left);
        SizeControls(x);
        // The drop position itself, before the limits.
        R_Grabar_un_dato_en_Win("Velmora", "Lateral", "Ancho", picSepara.left);
        picSepara_Visible = Arrastra_H = false;
    }
}

}  // namespace vlm::ventana

namespace vlm::ventana {

long long Vertices_Curvas() {
    const auto& c = Dibujo_Actual.Cv;
    long long n = 0;
    for (std::int32_t i = 1; i <= std::min(c.NoCurvas, c.Cv.UBound()); ++i) n += c.Cv[static_cast<std::size_t>(i)].nVer;
    return n;
}

std::vector<std::int32_t> Lat_Valores_Toma() {
    const auto& d = Dibujo_Actual;
    const auto& P = d.Pun;
    const auto& T = d.Tri;
    const auto& R = vlm::render::Rotulos_Puntos;
    // The rows show the vertex totals too: removing a vertex or filtering the
    // contours changes them without changing a count.
    long long pol_vertices = 0;
    for (std::int32_t i = 1; i <= std::min(d.Cn.NoPoli, d.Cn.Cn.UBound()); ++i)
        pol_vertices += d.Cn.Cn[static_cast<std::size_t>(i)].nVer;
    const long long curva_vertices = Vertices_Curvas();
    const auto alto = [](long long v) { return static_cast<std::int32_t>(v >> 31); };
    const auto bajo = [](long long v) { return static_cast<std::int32_t>(v & 0x7FFFFFFF); };
    return {alto(pol_vertices), bajo(pol_vertices), alto(curva_vertices), bajo(curva_vertices),
            // The polylines' total is not shown in the 3D view.
            Vista_3D.ON ? 1 : 0,
            d.Pt.nPtos,       d.Cn.NoPoli,         d.Tr.NoTri,        d.Cv.NoCurvas,   d.TeX.NoTex,
            d.Cua.DibujarCuadricula, P.Tamaño,     P.posCta,          P.DibujaPtos,    P.EstiloColor,
            P.posCód,         P.posNom,            P.RotNum,          P.RotNom,        P.RotCta,
            P.RotCód,         P.colCód,            d.Pols.DibujaPol,  T.DibujarTrianulos, T.ContornoCol,
            T.EstiloTriangulos, T.DibujarCurvado,  T.EstiloCurvas,    P.posNum,        d.Mostrar_Bloques,
            T.Contorno,       d.Triangulos_Color ? 1 : 0, T.DibujaCentroT,
            vlm::render::Triangulos_Vista.MDT_Sombreado ? 1 : 0,
            // The panel's own marks: the X and Y labels, the triangles in
            // the polylines' colours, the fills off and the direction marks.
            R.RotX, R.RotY, vlm::render::Triangulos_Vista.MDT_Color_Pol ? 1 : 0, Sin_Rellenos ? 1 : 0, Ver_Sentido,
            // The points on layers that are on, as the last redraw counted
            // them: a layer switched off changes no switch, yet that count.
            vlm::render::Puntos_Visibles};
}

}  // namespace vlm::ventana
