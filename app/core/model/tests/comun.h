/*
 * Gives each test a reset process-wide state and a list of the errors reported while it runs, and
 * builds the parts of a drawing from short lists. The builders size the arrays first and fill them
 * afterwards, setting the count to match. Points, polylines, layers and texts start at index 1,
 * with slot 0 kept apart; triangles start at 0.
 */
#pragma once
// Shared set-up of the model tests: a fresh process-wide state, captured
// error reports and small drawing builders.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/core/model/estado.h"
#include "common/errores.h"

namespace vlm::test_modelo {

class ModeloDibujo : public ::testing::Test {
protected:
    std::vector<std::string> informes;
    void SetUp() override {
        vlm::Estado_Reinicia();
        vlm::set_informe_errores([this](const std::string& m, const std::string&) { informes.push_back(m); });
    }
    void TearDown() override {
        // The installed handler holds a pointer to this fixture, so it is taken out before the
        // fixture is destroyed; a later report would otherwise write into a dead object.
        vlm::set_informe_errores({});
        vlm::Estado_Reinicia();
    }
};

// n points k = 1..n at (k, 10k, 100 + k), named "Pk", code "C", layer 1.
inline void pon_puntos(u_Puntos& p, int n, std::int16_t capa = 1) {
    p.nPtos = n;
    p.Nmb.ReDim(n); p.X.ReDim(n); p.Y.ReDim(n); p.z.ReDim(n);
    p.Codigo.ReDim(n); p.Inform.ReDim(n); p.CapaP.ReDim(n);
    for (int k = 1; k <= n; ++k) {
        p.Nmb[k] = "P" + std::to_string(k);
        p.X[k] = k;
        p.Y[k] = 10.0 * k;
        p.z[k] = 100.0 + k;
        p.Codigo[k] = "C";
        p.CapaP[k] = capa;
    }
}

inline udt_Conexion polilinea(std::vector<std::int32_t> ver, std::int32_t tipo = 0, std::int32_t capa = 1) {
    udt_Conexion c;
    c.nVer = static_cast<std::int32_t>(ver.size());
    c.Ver.ReDim(c.nVer);
    // Slot 0 holds the kind of polyline and is not counted in nVer: three vertices give nVer 3 and
    // indices 0 to 3.
    c.Ver[0] = tipo;
    for (std::size_t i = 0; i < ver.size(); ++i) c.Ver[i + 1] = ver[i];
    c.Capa = capa;
    return c;
}

inline void pon_polis(u_Conexiones& c, const std::vector<udt_Conexion>& ps) {
    c.NoPoli = static_cast<std::int32_t>(ps.size());
    c.Cn.ReDim(c.NoPoli);
    for (std::size_t i = 0; i < ps.size(); ++i) c.Cn[i + 1] = ps[i];
}

// Triangles at 0..size-1.
inline void pon_triangulos(u_Triangulos& t, const std::vector<std::array<std::int32_t, 3>>& ts) {
    // NoTri is the last index, not the count: two triangles give 1, and an empty list gives -1.
    t.NoTri = static_cast<std::int32_t>(ts.size()) - 1;
    t.V1.ReDim(t.NoTri); t.V2.ReDim(t.NoTri); t.V3.ReDim(t.NoTri);
    for (std::size_t i = 0; i < ts.size(); ++i) {
        t.V1[i] = ts[i][0]; t.V2[i] = ts[i][1]; t.V3[i] = ts[i][2];
    }
}

inline void pon_capas(u_Capas& c, int n, const std::string& cero = "") {
    c.nocap = n;
    c.Capas.ReDim(n);
    c.Capas[0].Nombre = cero;
    for (int i = 1; i <= n; ++i) {
        c.Capas[i].Nombre = "L" + std::to_string(i);
        c.Capas[i].grosor = 1;
        c.Capas[i].Color = i;
    }
}

inline void pon_textos(u_Texto& t, const std::vector<std::string>& xs, std::int16_t capa = 1) {
    t.NoTex = static_cast<std::int32_t>(xs.size());
    t.TeX.ReDim(t.NoTex);
    for (std::size_t i = 0; i < xs.size(); ++i) {
        t.TeX[i + 1].Text = xs[i];
        t.TeX[i + 1].CAP = capa;
    }
}

}  // namespace vlm::test_modelo
