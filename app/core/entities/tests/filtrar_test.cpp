#include "app/core/entities/filtrar.h"

#include "app/core/entities/tests/fixture_dibujo.h"

using vlm::test_dibujo::Dibujo;

namespace {

class Filtrar : public Dibujo {};

TEST_F(Filtrar, PasadasHastaQueNadaCambie) {
    // A straight run of 1 m steps: every pass takes the 2nd, 5th, ... vertex.
    puntos(12, 2);
    for (int i = 1; i <= 12; ++i) punto_en(i, i, 0, i * 10.0);  // heights play no part
    polilinea({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    polilinea({1, 2, 3, 4}, 0, 2);
    Dibujo_Actual.Cp.Capas[2].activa = VFalse;  // off: untouched, but shares points
    const auto T = vlm::Filtra_Vertices(20, 15, false, 0, 0);
    EXPECT_GT(T, 0);
    const auto& r = Dibujo_Actual.Cn.Cn[1];
    // The first, the last and the second-to-last vertex never go.
    EXPECT_EQ(Dibujo_Actual.Pt.X[r.Ver[1]], 1);
    EXPECT_EQ(Dibujo_Actual.Pt.X[r.Ver[r.nVer]], 12);
    EXPECT_EQ(Dibujo_Actual.Pt.X[r.Ver[r.nVer - 1]], 11);
    EXPECT_LE(r.nVer, 4);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 12 - T);
    // Nothing more to take.
    EXPECT_EQ(vlm::Filtra_Vertices(20, 15, false, 0, 0), 0);
}

TEST_F(Filtrar, CuatroVerticesYCurvasApagadas) {
    puntos(8, 2);
    const double xs[] = {0, 1, 2, 3};
    for (int i = 0; i < 4; ++i) punto_en(i + 1, xs[i], 0), punto_en(i + 5, xs[i], 5);
    punto_en(6, 1, 8);  // a sharp bend at the 2nd vertex of the second polyline
    polilinea({1, 2, 3, 4});
    polilinea({5, 6, 7, 8}, 0, 2);
    Dibujo_Actual.Cp.Capas[2].activa = VFalse;
    EXPECT_EQ(vlm::Filtra_Vertices(20, 15, true, 2, 2), 0);  // the bend stays
    EXPECT_EQ(vlm::Filtra_Vertices(20, 15, true, 1, 1), 1);  // layer 1's 2nd vertex goes
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[1].nVer, 3);
}

// A vertex beside a second shot at its own place: the turn at it is read
// from the first vertex elsewhere along the line, never from the
// zero-length segment (which gave north). Worked by hand: the corner going
// north then east turns 100 grads and stays; the straight run north with a
// repeated point goes (3 m of length), and the second pass judges only the
// corner (a triple ending on the last vertex is not taken); a repeat
// at the start leaves the turn unknown and the vertex stays.
TEST_F(Filtrar, UnPuntoRepetidoNoDaLaDireccion) {
    struct Caso {
        const char* nombre;
        std::vector<std::pair<double, double>> xy;
        long quitados;
        std::vector<std::pair<double, double>> quedan;
    };
    const std::vector<Caso> casos = {
        {"corner after a repeat", {{0, -5}, {0, 0}, {0, 0}, {5, 0}}, 0, {{0, -5}, {0, 0}, {0, 0}, {5, 0}}},
        {"straight after a repeat",
         {{0, 0}, {10, 0}, {10, 10}, {10, 12}, {10, 12}, {10, 15}, {10, 25}},
         1,
         {{0, 0}, {10, 0}, {10, 10}, {10, 12}, {10, 15}, {10, 25}}},
        {"repeat at the start", {{0, 0}, {0, 0}, {0, -5}, {3, -9}}, 0, {{0, 0}, {0, 0}, {0, -5}, {3, -9}}},
        {"straight east, repeat ahead", {{0, 0}, {5, 0}, {5, 0}, {10, 0}}, 1, {{0, 0}, {5, 0}, {10, 0}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const int n = static_cast<int>(c.xy.size());
        puntos(n, 1);
        for (int i = 1; i <= n; ++i) punto_en(i, c.xy[i - 1].first, c.xy[i - 1].second);
        Dibujo_Actual.Cn = {};
        const int p = polilinea({1});
        auto& nueva = Dibujo_Actual.Cn.Cn[p];
        nueva.nVer = n;
        nueva.Ver.ReDim(n);
        for (int i = 1; i <= n; ++i) nueva.Ver[i] = i;
        EXPECT_EQ(vlm::Filtra_Vertices(20, 15, false, 0, 0), c.quitados);
        const auto& r = Dibujo_Actual.Cn.Cn[1];
        std::vector<std::pair<double, double>> quedan;
        for (int k = 1; k <= r.nVer; ++k)
            quedan.push_back({Dibujo_Actual.Pt.X[r.Ver[k]], Dibujo_Actual.Pt.Y[r.Ver[k]]});
        EXPECT_EQ(quedan, c.quedan);
    }
}

TEST_F(Filtrar, ElDialogoYSuMensaje) {
    puntos(4, 1);
    for (int i = 1; i <= 4; ++i) punto_en(i, i, 0);
    polilinea({1, 2, 3, 4});
    guion.propiedades.push_back({vlm::Cierre::Cancelar, {}, {}, {}});
    Filtrar_Polis(false);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 4);
    Filtrar_Polis(false);  // accepted with the defaults
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 3);
    EXPECT_EQ(guion.cajas.llamadas.back().prompt, "Se han eliminado 1 puntos.");
    ASSERT_FALSE(guion.filas_vistas.empty());
    EXPECT_EQ(guion.filas_vistas.back()[1].Text, " 1");
}

}  // namespace
