// Repair marks and the repairs of the current drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/core/model/interaccion.h"
#include "app/core/model/limpieza.h"
#include "app/core/model/tests/comun.h"

using namespace vlm::test_modelo;

TEST_F(ModeloDibujo, LimpiaPuntosAjustaCuentaYCapas) {
    auto& d = Dibujo_Actual;
    pon_capas(d.Cp, 3);
    pon_puntos(d.Pt, 10);
    d.Pt.X.ReDimPreserve(8);
    d.Pt.CapaP[1] = 0;
    d.Pt.CapaP[2] = 4;
    d.Pt.CapaP[3] = 3;
    Marcas_Limpieza = "11000000";
    Limpia_Puntos();
    EXPECT_EQ(d.Pt.nPtos, 8);
    EXPECT_EQ(d.Pt.CapaP[1], 3);
    EXPECT_EQ(d.Pt.CapaP[2], 3);
    EXPECT_EQ(d.Pt.CapaP[3], 3);
    EXPECT_EQ(d.Pt.CapaP[4], 1);
    EXPECT_EQ(Marcas_Limpieza, "01000000");
}

// A survey's points are mended in ranges: every point on no layer of the
// table goes to the last one, wherever it lies, and no other changes.
TEST_F(ModeloDibujo, LimpiaPuntosDeUnLevantamientoMiraCadaPunto) {
    auto& d = Dibujo_Actual;
    pon_capas(d.Cp, 3);
    const std::int32_t n = 200'003;
    pon_puntos(d.Pt, n);
    const std::int16_t dadas[6] = {-5, 0, 1, 2, 3, 4};  // point i on dadas[i % 6]
    for (std::int32_t i = 1; i <= n; ++i) d.Pt.CapaP[i] = dadas[i % 6];
    Marcas_Limpieza = "10000000";
    Limpia_Puntos();
    int mal = 0;
    for (std::int32_t i = 1; i <= n; ++i) {
        const std::int16_t c = dadas[i % 6];
        mal += d.Pt.CapaP[i] != (c < 1 || c > 3 ? 3 : c);
    }
    EXPECT_EQ(mal, 0);
    EXPECT_EQ(Marcas_Limpieza, "00000000");
}

TEST_F(ModeloDibujo, LimpiaPolisFiltraVertices) {
    auto& d = Dibujo_Actual;
    pon_puntos(d.Pt, 10);
    udt_Conexion larga = polilinea({1, 2, 3, 4, 5});
    larga.Ver.ReDimPreserve(6);  // upper bound 6, nVer 5
    pon_polis(d.Cn, {polilinea({4, 4, 7, 0, 7, 12}, -3001, 2), polilinea({5, 5}), larga,
                     polilinea({1, 2, 3, 4, 1}, 0, 3)});
    d.Cn.Cn[4].col = 255;
    Marcas_Limpieza = "01000000";
    Limpia_Polis();
    ASSERT_EQ(d.Cn.NoPoli, 2);
    EXPECT_EQ(d.Cn.Cn.UBound(), 2);
    EXPECT_EQ(d.Cn.Cn[1].Ver, polilinea({4, 7}, -3001).Ver);
    EXPECT_EQ(d.Cn.Cn[1].nVer, 2);
    EXPECT_EQ(d.Cn.Cn[1].Capa, 2);
    EXPECT_EQ(d.Cn.Cn[2].Ver, polilinea({1, 2, 3, 4, 1}).Ver);  // a closed square stays
    EXPECT_EQ(d.Cn.Cn[2].col, 255);
    EXPECT_EQ(Marcas_Limpieza, "00000000");
}

// The repair every command and every switch of drawing starts from mends a
// damaged polyline only: a sound drawing whose polylines repeat a vertex (a
// section's region) or hold one vertex is left as stored; one damaged
// polyline brings the whole repair.
TEST_F(ModeloDibujo, LimpiaDibujoSoloReparaPolilineasDañadas) {
    auto& d = Dibujo_Actual;
    struct Caso {
        const char* que;
        std::vector<std::int32_t> ver;
        bool dañada;
    } casos[] = {
        {"repeated vertices", {1, 2, 2, 3, 3, 1}, false},
        {"closed", {1, 2, 3, 1}, false},
        {"a vertex naming no point", {1, 2, 11}, true},
        {"a vertex 0", {1, 0, 2}, true},
        {"one vertex", {4}, false},
        {"no vertex", {}, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        pon_capas(d.Cp, 1);
        pon_puntos(d.Pt, 10);
        pon_polis(d.Cn, {polilinea({5, 5, 6, 7}, -61), polilinea(c.ver)});
        const u_Conexiones antes = d.Cn;
        Marcas_Limpieza = "00000000";
        EXPECT_EQ(Polis_Dañadas(), c.dañada);
        Limpia_Dibujo();
        if (c.dañada) {
            EXPECT_EQ(d.Cn.Cn[1].Ver, polilinea({5, 6, 7}, -61).Ver);
        } else {
            EXPECT_EQ(d.Cn, antes);
        }
    }
    // A count beyond the array is damage too.
    pon_polis(d.Cn, {polilinea({1, 2})});
    d.Cn.NoPoli = 2;
    EXPECT_TRUE(Polis_Dañadas());
    // Ver shorter than nVer.
    pon_polis(d.Cn, {polilinea({1, 2, 3})});
    d.Cn.Cn[1].nVer = 4;
    EXPECT_TRUE(Polis_Dañadas());
}

TEST_F(ModeloDibujo, LimpiaTextosQuitaLosVacios) {
    auto& d = Dibujo_Actual;
    pon_capas(d.Cp, 2);
    pon_textos(d.TeX, {"A", "", "B"}, 7);
    Marcas_Limpieza = "00100000";
    Limpia_Textos();
    ASSERT_EQ(d.TeX.NoTex, 2);
    EXPECT_EQ(d.TeX.TeX.UBound(), 2);
    EXPECT_EQ(d.TeX.TeX[1].Text, "A");
    EXPECT_EQ(d.TeX.TeX[2].Text, "B");
    EXPECT_EQ(d.TeX.TeX[2].CAP, 2);
    EXPECT_EQ(Marcas_Limpieza, "00000000");
}

TEST_F(ModeloDibujo, LimpiaMDTQuitaTriangulosMalos) {
    auto& d = Dibujo_Actual;
    pon_puntos(d.Pt, 5);
    pon_triangulos(d.Tr, {{1, 2, 3}, {2, 2, 5}, {4, 5, 6}});
    d.Cv.NoCurvas = 4;
    Marcas_Limpieza = "00010000";
    Limpia_MDT();
    EXPECT_EQ(d.Tr.NoTri, 0);
    EXPECT_EQ(d.Tr.V1[0], 1);
    EXPECT_EQ(d.Tr.V3[0], 3);
    EXPECT_EQ(d.Tr.V2.size(), 1u);
    EXPECT_EQ(d.Cv.NoCurvas, 0);
    EXPECT_EQ(Marcas_Limpieza, "00000000");

    // None left: the arrays stay and the mark too.
    pon_triangulos(d.Tr, {{1, 1, 2}, {9, 1, 2}});
    Marcas_Limpieza = "00010000";
    Limpia_MDT();
    EXPECT_EQ(d.Tr.NoTri, -1);
    EXPECT_EQ(d.Tr.V1.size(), 2u);
    EXPECT_EQ(Marcas_Limpieza, "00010000");

    // A damaged file may leave a corner array without elements: no triangle.
    pon_triangulos(d.Tr, {{1, 2, 3}, {2, 3, 4}});
    d.Tr.V2.Erase();
    d.Cv.NoCurvas = 4;
    Limpia_MDT();
    EXPECT_EQ(d.Tr.NoTri, -1);
    EXPECT_EQ(d.Cv.NoCurvas, 0);
}

TEST_F(ModeloDibujo, ElRangoDeCotasDelMDTSaleDeLosTriangulosValidos) {
    auto& d = Dibujo_Actual;
    pon_puntos(d.Pt, 6);  // z = 100 + k
    d.Pt.z[0] = 999;      // the scratch slot never enters the range
    struct Caso {
        std::vector<std::array<std::int32_t, 3>> t;
        double max, min;
        std::int32_t notri;
        const char* marcas;
    } casos[] = {
        {{{2, 3, 4}}, 104, 102, 0, "00000000"},                        // one triangle is a model
        {{{0, 0, 0}, {2, 3, 4}, {1, 5, 6}}, 106, 101, 1, "00010000"},  // the emptied slot goes
        {{{2, 3, 7}, {3, 4, 5}}, 105, 103, 1, "00010000"},             // a bad corner stays for the repair
    };
    for (const auto& c : casos) {
        Marcas_Limpieza = "00000000";
        pon_triangulos(d.Tr, c.t);
        vlm::MaxMin_MDT_Basico();
        EXPECT_EQ(d.Zm.MaxZ, c.max);
        EXPECT_EQ(d.Zm.MinZ, c.min);
        EXPECT_EQ(d.Tr.NoTri, c.notri);
        EXPECT_EQ(Marcas_Limpieza, c.marcas);
    }
    EXPECT_EQ(d.Tr.V1[0], 2);  // the survivors keep their order from slot 0
}

// A model large enough to be scanned on threads gives the extremes of one
// pass in order: a first height that is not a number stays, later ones are
// passed over, the first of equal extremes (0 and -0) is the one kept.
TEST_F(ModeloDibujo, ElRangoDeCotasDeUnMDTGrandeEsElDeUnaPasada) {
    auto& d = Dibujo_Actual;
    const int n = 40000, nt = 1 << 21;
    pon_puntos(d.Pt, n);
    for (int k = 1; k <= n; ++k) d.Pt.z[k] = std::sin(k * 0.37) * 50;
    std::vector<std::array<std::int32_t, 3>> ts(nt);
    for (int t = 0; t < nt; ++t) ts[t] = {t % n + 1, (t * 7 + 3) % n + 1, (t * 13 + 5) % n + 1};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    auto una_pasada = [&] {
        bool hay = false;
        double mx = 0, mn = 0;
        for (const auto& t : ts)
            for (const std::int32_t k : t) {
                const double z = d.Pt.z[k];
                if (!hay) mx = mn = z, hay = true;
                mx = std::max(mx, z);
                mn = std::min(mn, z);
            }
        return std::pair{mx, mn};
    };
    struct Caso {
        const char* que;
        std::int32_t punto;
        double z;
    } casos[] = {{"nan late", (nt / 2 * 7 + 3) % n + 1, nan},
                 {"nan first", 1, nan},
                 {"zeros", 0, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        for (int k = 1; k <= n; ++k) d.Pt.z[k] = std::sin(k * 0.37) * 50;
        if (c.punto) d.Pt.z[c.punto] = c.z;
        if (c.punto == 0) {
            // Every height -0 or 0, the signs mixed across the model.
            for (int k = 1; k <= n; ++k) d.Pt.z[k] = (k % 3) ? 0.0 : -0.0;
        }
        pon_triangulos(d.Tr, ts);
        vlm::MaxMin_MDT_Basico();
        const auto [mx, mn] = una_pasada();
        EXPECT_EQ(std::isnan(d.Zm.MaxZ), std::isnan(mx));
        EXPECT_EQ(std::isnan(d.Zm.MinZ), std::isnan(mn));
        if (!std::isnan(mx)) {
            EXPECT_EQ(d.Zm.MaxZ, mx);
            EXPECT_EQ(std::signbit(d.Zm.MaxZ), std::signbit(mx));
        }
        if (!std::isnan(mn)) {
            EXPECT_EQ(d.Zm.MinZ, mn);
            EXPECT_EQ(std::signbit(d.Zm.MinZ), std::signbit(mn));
        }
    }
}

TEST_F(ModeloDibujo, LimpiaSelQuitaLasEntradasQueNoNombranNada) {
    // Bad entries used to be redirected to the last entity, so a later delete
    // of the selection removed something the user never picked.
    auto& d = Dibujo_Actual;
    pon_capas(d.Cp, 2);
    pon_puntos(d.Pt, 5);
    d.Pt.CapaP[2] = 9;
    pon_polis(d.Cn, {polilinea({1, 2}), polilinea({2, 3}, 0, 0)});
    pon_textos(d.TeX, {"a"}, 5);
    pon_triangulos(d.Tr, {{1, 2, 3}, {2, 3, 8}});
    auto lista = [](t_Lista_Sel& s, std::vector<std::int32_t> v) {
        s.n = static_cast<std::int32_t>(v.size());
        s.L.ReDim(s.n);
        for (std::size_t i = 0; i < v.size(); ++i) s.L[i + 1] = v[i];
    };
    lista(d.Sel_Pun, {7, 2, 0});
    lista(d.Sel_Pol, {2, 3});
    lista(d.Sel_Tex, {1});
    lista(d.Sel_Tri, {1, 5});
    Limpia_Sel();
    EXPECT_EQ(d.Sel_Pun.n, 1);
    EXPECT_EQ(d.Sel_Pun.L[1], 2);
    EXPECT_EQ(d.Pt.CapaP[2], 2);
    EXPECT_EQ(d.Pt.CapaP[5], 1);  // the last point was not selected: untouched
    EXPECT_EQ(d.Sel_Pol.n, 1);
    EXPECT_EQ(d.Sel_Pol.L[1], 2);
    EXPECT_EQ(d.Cn.Cn[2].Capa, 2);
    EXPECT_EQ(d.Sel_Tex.n, 1);
    EXPECT_EQ(d.TeX.TeX[1].CAP, 2);
    EXPECT_EQ(d.Sel_Tri.n, 1);
    EXPECT_EQ(d.Tr.V3[1], 5);
}

TEST_F(ModeloDibujo, SinCapasSePideUnaNueva) {
    int dialogos = 0;
    vlm::servicio_ventana().Capa_Nueva_Propiedades = [&] { ++dialogos; };
    Limpia_Capas();
    Limpia_Sel();
    EXPECT_EQ(dialogos, 2);
}

// A count past the layers is damage; a width of 0 is not (it is drawn as
// 1): the clean-up every command runs leaves it, so a save after a look
// writes the layers as they were.
TEST_F(ModeloDibujo, LimpiaCapasAjustaLaCuentaYDejaLosGrosores) {
    auto& d = Dibujo_Actual;
    pon_capas(d.Cp, 3);
    d.Cp.Capas[1].grosor = 0;
    d.Cp.Capas[2].grosor = 0.5f;
    d.Cp.nocap = 5;
    Limpia_Capas();
    EXPECT_EQ(d.Cp.nocap, 3);
    EXPECT_EQ(d.Cp.Capas[1].grosor, 0);
    EXPECT_EQ(d.Cp.Capas[2].grosor, 0.5f);
}

TEST_F(ModeloDibujo, PolisCompruebaYMarcas) {
    auto& d = Dibujo_Actual;
    pon_puntos(d.Pt, 5);
    udt_Conexion corta = polilinea({1, 2, 3}, -401);
    corta.nVer = 5;  // Ver shorter than nVer
    pon_polis(d.Cn, {polilinea({1}, -400), corta, polilinea({1, 2}, -500)});
    EXPECT_FALSE(Polis_Comprueba(-400));
    EXPECT_EQ(Marcas_Limpieza, "01000000");
    EXPECT_FALSE(Polis_Comprueba(-401));
    EXPECT_TRUE(Polis_Comprueba(-500));

    // The pending repairs run in their order and clear their marks; an
    // empty text of marks counts as all sound.
    Marcas_Limpieza.clear();
    vlm::Marca_Pon(vlm::Marca_Polis);
    EXPECT_EQ(Marcas_Limpieza, "01000000");
    vlm::Limpia_Marcadas();
    EXPECT_EQ(d.Cn.NoPoli, 1);
    EXPECT_EQ(Marcas_Limpieza, "00000000");
}

TEST_F(ModeloDibujo, EstiloTriangulosSepara) {
    struct Caso {
        std::int16_t antes, despues;
        bool color;
    } casos[] = {{0, 0, false}, {3, 3, false}, {4, 4, false}, {5, 0, true},  {25, 2, true},
                 {45, 4, true}, {7, 0, false}, {55, 0, false}, {-5, 0, false}};
    for (const Caso& c : casos) {
        Dibujo_Actual.Tri.EstiloTriangulos = c.antes;
        Dibujo_Actual.Triangulos_Color = !c.color;
        Estilo_Triangulos_Separa();
        EXPECT_EQ(Dibujo_Actual.Tri.EstiloTriangulos, c.despues) << c.antes;
        EXPECT_EQ(Dibujo_Actual.Triangulos_Color, c.color) << c.antes;
    }
}

TEST_F(ModeloDibujo, UnFalloEnLaReparacionSeInformaYLimpiaLaMarca) {
    auto& d = Dibujo_Actual;
    pon_capas(d.Cp, 1);
    pon_textos(d.TeX, {"a", "b"});
    d.TeX.NoTex = 2;
    vlm::servicio_ventana().Capa_Nueva_Propiedades = [] { throw vlm::VbError(13, "Type mismatch"); };
    d.Cp.nocap = 0;
    Marcas_Limpieza = "00000100";
    Limpia_Capas();
    ASSERT_EQ(informes.size(), 1u);
    EXPECT_EQ(informes[0], "Limpia_Capas  - Error nº 13: Type mismatch");
    EXPECT_EQ(Marcas_Limpieza, "00000000");
}
