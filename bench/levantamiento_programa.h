#pragma once
// What the survey-scale benchmarks hand to the program as installed: the
// LiDAR-like survey as the current drawing, and the contour dialog's answers.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstddef>

#include "app/core/model/estado.h"
#include "app/shell/vista/vista_zoom.h"
#include "bench/levantamiento_lidar.h"
#include "bench/programa_lidar.h"
#include "common/registro.h"

namespace vlm::bench {

// The survey of n points (numbered) and its break lines as the current
// drawing, without a model.
inline void Pon_Levantamiento(std::size_t n) {
    const auto r = Levantamiento_Lidar_De(n);
    auto& D = Dibujo_Actual;
    auto& P = D.Pt;
    const std::int32_t m = std::int32_t(r.x.size());
    P.nPtos = m;
    P.Nmb.ReDim(m), P.X.ReDim(m), P.Y.ReDim(m), P.z.ReDim(m), P.Codigo.ReDim(m), P.Inform.ReDim(m);
    P.CapaP.ReDim(m);
    for (std::int32_t i = 0; i < m; ++i) {
        const std::size_t k = std::size_t(i) + 1;
        P.Nmb[k] = std::to_string(k), P.Codigo[k].clear(), P.Inform[k].clear();
        P.X[k] = r.x[std::size_t(i)], P.Y[k] = r.y[std::size_t(i)], P.z[k] = r.z[std::size_t(i)];
        P.CapaP[k] = 1;
    }
    auto& C = D.Cn;
    C.Cn.ReDim(0);
    for (const auto& l : r.lineas) {
        udt_Conexion c;
        c.nVer = std::int32_t(l.size());
        c.Ver.ReDim(c.nVer);
        for (std::size_t i = 0; i < l.size(); ++i) c.Ver[i + 1] = l[i] + 1;
        c.Capa = 1;
        C.Cn.push_back(c);
    }
    C.NoPoli = C.Cn.UBound();
    D.TeX.NoTex = 0;
    D.Tr.NoTri = -1;
    D.Tr.V1.ReDim(0), D.Tr.V2.ReDim(0), D.Tr.V3.ReDim(0);
    Zoom_dibuja(2, true);
}

// The answers "Calcular curvas de nivel" is given: a fine interval that
// makes `niveles` levels over the points' heights, the given smoothing of
// 5 segments, lines formed and aligned.
inline void Responde_Curvado(Programa_Lidar& p, int niveles, bool suave) {
    const auto& P = Dibujo_Actual.Pt;
    double zmax = -1e300, zmin = 1e300;
    for (std::int32_t i = 1; i <= P.nPtos; ++i) zmax = std::max(zmax, P.z[i]), zmin = std::min(zmin, P.z[i]);
    char fina[32];
    std::snprintf(fina, sizeof fina, "%.3f", (zmax - zmin) / niveles);
    R_Grabar_un_dato_en_Win("MDT", "Curvado", "Formacion", 1);
    R_Grabar_un_dato_en_Win("MDT", "Curvado", "Alineacion", 1);
    R_Grabar_un_dato_en_Win("MDT", "Curvado", "Segmentos", 5);
    Servicio_Guionado::Respuesta_Prop r;
    r.textos[3] = fina;
    r.textos[9] = suave ? "Si" : "No";
    p.guion.propiedades.push_back(r);
}

}  // namespace vlm::bench
