/*
 * Copies the switches that decide the looks of the bar's icons out of Dibujo_Actual, the triangle
 * view settings and the 3D view into one value and returns it. The sources are left untouched and
 * the copy does not follow later changes, so icons need a fresh call after a switch moves.
 */
#include "app/shell/ventana/estado_iconos.h"

#include "app/core/model/estado.h"
#include "app/render/polilineas.h"
#include "app/render/triangulos.h"
#include "app/render/vista_3d.h"
#include "app/shell/vista/ayudas_puntero.h"

vlm::barras::Estado_Iconos Estado_Iconos_Dibujo() {
    vlm::barras::Estado_Iconos e;
    const t_Dibujo_Actual& d = Dibujo_Actual;
    const T_Puntos& p = d.Pun;
    e.DibujaPtos = p.DibujaPtos;
    e.EstiloColor = p.EstiloColor;
    e.posCód = p.posCód;
    e.posNom = p.posNom;
    e.posNum = p.posNum;
    e.RotNum = p.RotNum;
    e.RotNom = p.RotNom;
    e.RotCta = p.RotCta;
    e.RotCód = p.RotCód;
    e.colCód = p.colCód;
    e.nPtos = d.Pt.nPtos;
    e.DibujaPol = d.Pols.DibujaPol;
    e.NoPoli = d.Cn.NoPoli;
    e.NoTex = d.TeX.NoTex;
    e.DibujarTrianulos = d.Tri.DibujarTrianulos;
    e.DibujarCurvado = d.Tri.DibujarCurvado;
    e.DibujaCentroT = d.Tri.DibujaCentroT;
    e.Contorno = d.Tri.Contorno;
    e.ContornoCol = d.Tri.ContornoCol;
    e.EstiloCurvas = d.Tri.EstiloCurvas;
    e.EstiloTriangulos = d.Tri.EstiloTriangulos;
    e.NoTri = d.Tr.NoTri;
    e.Orden_4319 = vlm::render::Triangulos_Vista.MDT_Sombreado;
    // The fills off and the triangles in their polylines' colours, which the
    // side panel's icons switch too.
    e.Orden_9202 = Sin_Rellenos;
    e.Orden_9324 = vlm::render::Triangulos_Vista.MDT_Color_Pol;
    // The sense is turned round here: 0 while the dynamic input is active, 1 otherwise.
    e.Datos_Ocultos = Entrada_Dinamica_Activa() ? 0 : 1;
    e.Vista_3D = Vista_3D.Activa;
    e.Exageracion_3D = Vista_3D.Exagera;
    // The 3D switches 8862..8866: orbit, box edges, box faces, zero heights, axes.
    const auto& o = vlm::render::En3D;
    // A nonzero integer counts as on. Position carries the meaning: slot k stands for command 8862
    // + k, so slot 3 (zero heights) answers to 8865.
    const bool opciones[5] = {o.Orbita_Activa, o.Aristas != 0, o.Caras != 0, o.Cotas_Cero_2D != 0, o.Ejes != 0};
    for (int k = 0; k < 5; ++k) e.Opciones_3D[k] = opciones[k];
    return e;
}
