// The point snap: the indexed searches against the plain scans on random
// drawings (ties, stacked points, layers off, the moving point), and the
// snap's own rules as the drawing area runs it.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <random>
#include <string>

#include "app/commands/motor/estado_interaccion.h"
#include "app/core/model/estado.h"
#include "app/core/model/tests/comun.h"
#include "app/services/anula.h"
#include "app/shell/cercania/pol_cercana.h"
#include "app/shell/cercania/pto_cercano.h"
#include "app/shell/cercania/tri_cercano.h"
#include "app/shell/vista/vista_zoom.h"

namespace {

using namespace vlm::cercania;
using vlm::test_modelo::pon_capas;
using vlm::test_modelo::pon_polis;
using vlm::test_modelo::pon_puntos;
using vlm::test_modelo::polilinea;

struct Cercano : vlm::test_modelo::ModeloDibujo {
    void SetUp() override {
        ModeloDibujo::SetUp();
        Cercania_Reinicia();
        Indices_Cercania_Invalida();
        Estado_Orden = t_Estado_Orden{};
        Estado_Vista = t_Estado_Vista{};
        vlm::ordenes::interaccion().Orden_Actual = "Otra";
        pon_capas(Dibujo_Actual.Cp, 3);
        for (auto& c : Dibujo_Actual.Cp.Capas) c.activa = VTrue;
        Dibujo_Actual.Pun.DibujaPtos = 1;
        auto& z = Dibujo_Actual.Zm;
        z.EE = 1, z.Def_Vert = 1, z.Ox = 0, z.oY = 0, z.DrawY = 300;  // tol 5.625 world
    }
    void TearDown() override {
        Cercania_Reinicia();
        Indices_Cercania_Invalida();
        ModeloDibujo::TearDown();
    }
    static void pon(int i, double x, double y, std::int16_t capa = 1) {
        Dibujo_Actual.Pt.X[i] = x;
        Dibujo_Actual.Pt.Y[i] = y;
        Dibujo_Actual.Pt.CapaP[i] = capa;
        Indices_Cercania_Invalida();
    }
    static std::int32_t busca(double X, double Y, std::string* lista = nullptr, std::int16_t marca = 0) {
        std::string l = "sin tocar";
        const auto r = Pto_Cercano(X, Y, l, marca);
        if (lista) *lista = l;
        return r;
    }
};

// Random drawings on a coarse lattice, so that many points sit exactly on a
// square's edge or stack on one spot; every search must agree with its scan.
TEST_F(Cercano, IndexedSearchesAgreeWithTheScansOnRandomDrawings) {
    std::mt19937 rng(12345);
    int puntos = 0, parados = 0, selecciones = 0;
    for (int ronda = 0; ronda < 24; ++ronda) {
        const int n = 200 + static_cast<int>(rng() % 6000);
        pon_puntos(Dibujo_Actual.Pt, n);
        std::uniform_int_distribution<int> celda(0, 160);
        for (int i = 1; i <= n; ++i) {
            Dibujo_Actual.Pt.X[i] = 1000 + celda(rng) * 0.5625;
            Dibujo_Actual.Pt.Y[i] = 2000 + celda(rng) * 0.5625;
            Dibujo_Actual.Pt.CapaP[i] = static_cast<std::int16_t>(1 + rng() % 3);
            Dibujo_Actual.Pt.Codigo[i] = (rng() % 4 == 0) ? "**B" : "*C";
        }
        Dibujo_Actual.Cp.Capas[2].activa = (ronda % 3 == 0) ? VFalse : VTrue;
        if (ronda % 7 == 3) Dibujo_Actual.Pt.CapaP[1 + rng() % n] = 9;  // beyond the layer list
        // Polylines of random vertices, long enough together to use the tree.
        std::vector<udt_Conexion> ps;
        for (int c = 0; c < 60; ++c) {
            std::vector<std::int32_t> v;
            for (int k = 0; k < 120; ++k) v.push_back(1 + static_cast<std::int32_t>(rng() % n));
            ps.push_back(polilinea(v));
        }
        pon_polis(Dibujo_Actual.Cn, ps);
        auto& sp = Dibujo_Actual.Sel_Pol;
        sp.n = 50;
        sp.L.ReDim(sp.n);
        for (int i = 1; i <= sp.n; ++i) sp.L[i] = 1 + static_cast<std::int32_t>(rng() % 60);
        auto& su = Dibujo_Actual.Sel_Pun;
        su.n = (ronda % 2) ? 5000 : 30;
        su.L.ReDim(su.n);
        for (int i = 1; i <= su.n; ++i) su.L[i] = 1 + static_cast<std::int32_t>(rng() % (n + 10));

        Indices_Cercania ix;
        ix.Actualiza(Dibujo_Actual);
        for (int k = 0; k < 150; ++k) {
            const double EE = (k % 5 == 0) ? 2.0 : 0.2;
            Consulta_Punto q = Consulta_En(1000 + celda(rng) * 0.5625, 2000 + celda(rng) * 0.5625, EE,
                                           (k % 4 == 0) ? 2.0 : 1.0);
            q.Pto_Moviendo = (k % 3 == 0) ? 1 + static_cast<std::int32_t>(rng() % n) : 0;
            q.Bloque_Modo = (k % 6 == 0);
            const Hallazgo a = Primer_Punto(Dibujo_Actual, ix, q), b = Primer_Punto_Barrido(Dibujo_Actual, q);
            ASSERT_EQ(a.f, b.f) << "ronda " << ronda << " consulta " << k;
            ASSERT_EQ(a.parado, b.parado);
            if (b.f > 0) {
                ASSERT_EQ(Puntos_Apilados(Dibujo_Actual, ix, q, b.f), Puntos_Apilados_Barrido(Dibujo_Actual, q, b.f));
            }
            const std::int32_t s = Seleccion_Cercana_Barrido(Dibujo_Actual, q);
            ASSERT_EQ(Seleccion_Cercana(Dibujo_Actual, ix, q), s) << "ronda " << ronda << " consulta " << k;
            puntos += b.f > 0, parados += b.parado, selecciones += s > 0;
        }
    }
    // The random sets reach every outcome.
    EXPECT_GT(puntos, 600);
    EXPECT_GT(parados, 5);
    EXPECT_GT(selecciones, 600);
}

TEST_F(Cercano, TheSquareIsStrictAndTheLowestIndexWins) {
    pon_puntos(Dibujo_Actual.Pt, 4);
    pon(1, 500, 500);
    pon(2, 105.625, 200);   // exactly tol away in X: outside
    pon(3, 103, 201);       // inside, farther than 4
    pon(4, 100.5, 200);     // inside and nearest
    EXPECT_EQ(busca(100, 200), 3);
    pon(3, 105.6249, 200);  // a hair inside
    EXPECT_EQ(busca(100, 200), 3);
    pon(3, 900, 900);
    pon(4, 100, 194.375);   // exactly tolY away in Y: outside
    EXPECT_EQ(busca(100, 200), -1);
    EXPECT_FALSE(Cercania.shpCercano.Visible);
    EXPECT_EQ(Cercania.LabXYZ_2, "");
    EXPECT_EQ(Estado_Orden.Pto_Cerno.NuA, -1);
}

TEST_F(Cercano, StackedPointsAreListedInIndexOrder) {
    pon_puntos(Dibujo_Actual.Pt, 20);
    for (int i = 1; i <= 20; ++i) pon(i, 1000 + 100 * i, 0);
    for (int i : {12, 15, 17}) pon(i, 50, 60);
    pon(16, 50, 60, 2);
    Dibujo_Actual.Cp.Capas[2].activa = VFalse;  // off: neither found nor stacked
    std::string lista;
    EXPECT_EQ(busca(51, 61, &lista), 12);
    EXPECT_EQ(lista, "12,15,17");
    EXPECT_EQ(Cercania.nPtos_Repetidos, 3);
    EXPECT_EQ(Cercania.Ptos_Repetidos[3], 17);
    EXPECT_EQ(Cercania.LabXYZ_2, "Nº=12 (P12) - L1");
    EXPECT_TRUE(Cercania.shpCercano.Visible);
    EXPECT_TRUE(Cercania.shpCercano.Hueco);
    EXPECT_EQ(busca(1300, 0, &lista), 3);  // alone: the list emptied
    EXPECT_EQ(lista, "");
    EXPECT_EQ(Cercania.nPtos_Repetidos, 1);
}

TEST_F(Cercano, GuardsEndTheSearchEarly) {
    pon_puntos(Dibujo_Actual.Pt, 3);
    pon(1, 0, 0);
    pon(2, 10, 10);
    std::string lista;
    Cercania.Cercano_Activo = false;
    EXPECT_EQ(busca(10, 10, &lista), 0);
    EXPECT_EQ(lista, "sin tocar");
    Cercania.Cercano_Activo = true;
    EXPECT_EQ(busca(0, 0, &lista), -1);  // the origin only hides the marker
    Estado_Orden.Punto_Moviendo = 2;
    EXPECT_EQ(busca(10, 10), -1);        // the point being dragged
    Estado_Orden.Punto_Moviendo = 0;
    Dibujo_Actual.Pun.DibujaPtos = 0;    // points not shown, nothing selected
    EXPECT_EQ(busca(10, 10), -1);
    Dibujo_Actual.Pun.DibujaPtos = 1;
    Estado_Orden.Zoom_Ventana = true;
    EXPECT_EQ(busca(10, 10), -1);
    vlm::ordenes::interaccion().Cercano_Menu = true;
    EXPECT_EQ(busca(10, 10), 2);
    Estado_Orden.Zoom_Ventana = false;
    pon_puntos(Dibujo_Actual.Pt, 1);
    pon(1, 10, 10);
    EXPECT_EQ(busca(10, 10), -1);        // a single point never snaps
    EXPECT_EQ(Estado_Orden.Pto_Cerno.NuA, -1);
    EXPECT_FALSE(Estado_Orden.Buscando_Cercano);
}

TEST_F(Cercano, BlockModeAndBadLayers) {
    pon_puntos(Dibujo_Actual.Pt, 4);
    for (int i = 1; i <= 4; ++i) pon(i, 10 + 0.1 * i, 10);
    Dibujo_Actual.Pt.Codigo[1] = "*A";
    Dibujo_Actual.Pt.Codigo[3] = "**B";
    Cercania.Bloque_Modo = true;
    EXPECT_EQ(busca(10, 10), 3);
    Cercania.Bloque_Modo = false;
    EXPECT_EQ(busca(10, 10), 1);
    pon(1, 900, 900, 7);  // a layer beyond the list before any hit: the search gives up
    EXPECT_EQ(busca(10, 10), -1);
    EXPECT_FALSE(Cercania.shpCercano.Visible);
}

TEST_F(Cercano, HotZoneOfTheMoveCommand) {
    pon_puntos(Dibujo_Actual.Pt, 2);
    pon(1, 100, 100);
    pon(2, 500, 500);
    vlm::ordenes::interaccion().Orden_Actual = "MoverPunto";
    EXPECT_EQ(busca(101, 100), 1);
    EXPECT_EQ(Cercania.shpCercano.BorderColor, 0xFF);
    EXPECT_EQ(Cercania.Pto_Mover, 1);
    EXPECT_EQ(busca(103, 100), 1);
    EXPECT_EQ(Cercania.shpCercano.BorderColor, 0xFF00);
    EXPECT_EQ(Cercania.Pto_Mover, 0);
    vlm::ordenes::interaccion().Orden_Actual = "Otra";
    EXPECT_EQ(busca(100, 100), 1);
    EXPECT_EQ(Cercania.shpCercano.BorderColor, 0xFF00);
}

TEST_F(Cercano, TheSelectionComesFirst) {
    pon_puntos(Dibujo_Actual.Pt, 8);
    pon(1, 100, 100);    // unselected, nearest to the cursor
    pon(2, 900, 900);
    pon(3, 103, 100);    // vertex 2 of polyline 1: first inside in list order
    pon(4, 800, 800);
    pon(5, 101, 100);    // vertex 4 of polyline 1: nearer, but later
    pon(6, 102, 100);    // vertex 1 of polyline 2
    pon(7, 104.5, 100);  // a selected point
    pon(8, 700, 700);
    pon_polis(Dibujo_Actual.Cn, {polilinea({2, 3, 4, 5}), polilinea({6, 8})});
    auto& sp = Dibujo_Actual.Sel_Pol;
    sp.n = 1;
    sp.L.ReDim(1);
    sp.L[1] = 1;
    Indices_Cercania_Invalida();
    EXPECT_EQ(busca(100, 100), 3);
    EXPECT_EQ(Cercania.nPtos_Repetidos, 0);
    sp.n = 2;
    sp.L.ReDim(2);
    sp.L[1] = 1;
    sp.L[2] = 2;
    EXPECT_EQ(busca(100, 100), 6);  // nearer of the polylines' offers
    sp.L[2] = 9;                    // beyond NoPoli: the full scan decides
    EXPECT_EQ(busca(100, 100), 1);
    sp.n = 0;
    auto& su = Dibujo_Actual.Sel_Pun;
    su.n = 2;
    su.L.ReDim(2);
    su.L[1] = 50;  // beyond nPtos: skipped
    su.L[2] = 7;
    Dibujo_Actual.Pun.DibujaPtos = 0;  // searched all the same
    EXPECT_EQ(busca(100, 100), 7);
    su.n = 3;                          // a list shorter than its count
    EXPECT_EQ(busca(100, 100), -1);
}

TEST_F(Cercano, TheIndexFollowsEachDrawingChangeOnce) {
    pon_puntos(Dibujo_Actual.Pt, 100);
    auto& ix = indices_cercania();
    busca(1, 10);
    const auto n = ix.Construcciones();
    const auto a = ix.Actualizaciones();
    for (int k = 0; k < 50; ++k) busca(k, 10.0 * k);
    EXPECT_EQ(ix.Construcciones(), n);
    Dibujo_Actual.Pt.X[100] = 5000;  // a sampled point moved in place
    busca(5000, 1000);
    EXPECT_EQ(ix.Construcciones(), n) << "one point moved: followed, not built again";
    EXPECT_EQ(ix.Actualizaciones(), a + 1);
    EXPECT_EQ(busca(5000, 1000), 100);
    Indices_Cercania_Invalida();      // a redraw with nothing changed: checked, not rebuilt
    busca(1, 10);
    EXPECT_EQ(ix.Actualizaciones(), a + 1);
    Dibujo_Actual.Pt.X[50] = 7000;    // a point no sample looks at, moved in place
    EXPECT_NE(busca(7000, 500), 50);  // unannounced: the index still holds the old place
    Indices_Cercania_Invalida();
    EXPECT_EQ(busca(7000, 500), 50);
    EXPECT_EQ(ix.Actualizaciones(), a + 2);
    // A point put on a layer beyond the list, nothing moved: the check finds
    // it, and puts it back when its layer is good again.
    const auto capa = Dibujo_Actual.Pt.CapaP[50];
    Dibujo_Actual.Pt.CapaP[50] = 999;
    Indices_Cercania_Invalida();
    busca(1, 10);
    EXPECT_EQ(ix.Capas_Malas, std::vector<std::int32_t>{50});
    Dibujo_Actual.Pt.CapaP[50] = capa;
    Indices_Cercania_Invalida();
    EXPECT_EQ(busca(7000, 500), 50);
    EXPECT_TRUE(ix.Capas_Malas.empty());
    EXPECT_EQ(ix.Actualizaciones(), a + 4);
    for (int i = 1; i <= 100; ++i) Dibujo_Actual.Pt.Y[i] += 1;  // everything moved
    Indices_Cercania_Invalida();
    busca(1, 10);
    EXPECT_EQ(ix.Construcciones(), n + 1);
}

// Points moved, added and taken off the end, a few at a time as edits do,
// with the tree following them in place, at the pick or (every other round)
// at the idle turn after the redraw: every pick answers as the plain scan.
TEST_F(Cercano, AFollowedIndexAnswersAsTheScan) {
    pon_puntos(Dibujo_Actual.Pt, 2000);
    auto& P = Dibujo_Actual.Pt;
    auto& ix = indices_cercania();
    std::uint32_t s = 7;
    auto azar = [&s](std::uint32_t m) {
        s = s * 1664525u + 1013904223u;
        return (s >> 8) % m;
    };
    ix.Actualiza(Dibujo_Actual);
    const auto n = ix.Construcciones();
    for (int ronda = 0; ronda < 30; ++ronda) {
        for (int k = 0; k < 5; ++k) {
            const auto i = static_cast<std::size_t>(1 + azar(static_cast<std::uint32_t>(P.nPtos)));
            P.X[i] = P.X[1 + azar(static_cast<std::uint32_t>(P.nPtos))];  // often onto another point
            P.Y[i] = static_cast<double>(azar(1000));
        }
        if (ronda % 3 == 0) {
            const std::int32_t m = P.nPtos + 3;
            for (auto* a : {&P.X, &P.Y, &P.z}) a->ReDimPreserve(m);
            P.Nmb.ReDimPreserve(m), P.Codigo.ReDimPreserve(m), P.Inform.ReDimPreserve(m), P.CapaP.ReDimPreserve(m);
            for (std::int32_t i = P.nPtos + 1; i <= m; ++i) P.X[i] = azar(1000), P.Y[i] = azar(1000), P.CapaP[i] = 1;
            P.nPtos = m;
        } else if (ronda % 3 == 1) {
            P.nPtos -= 2;
        }
        Indices_Cercania_Invalida();
        if (ronda % 2) Indices_Cercania_Al_Dia();
        else ix.Actualiza(Dibujo_Actual);
        ASSERT_FALSE(ix.Por_Comprobar());
        for (int k = 0; k < 40; ++k) {
            const Consulta_Punto q = Consulta_En(azar(1000), azar(1000), 4, 1);
            const Hallazgo h = Primer_Punto(Dibujo_Actual, ix, q);
            const Hallazgo b = Primer_Punto_Barrido(Dibujo_Actual, q);
            ASSERT_EQ(h.f, b.f) << ronda << " " << k;
            ASSERT_EQ(h.parado, b.parado);
            if (b.f > 0) {
                EXPECT_EQ(Puntos_Apilados(Dibujo_Actual, ix, q, b.f), Puntos_Apilados_Barrido(Dibujo_Actual, q, b.f));
            }
        }
    }
    EXPECT_EQ(ix.Construcciones(), n) << "followed in place all along";
}

}  // namespace

// ---- The triangle pick ----

#include "app/commands/motor/estado_interaccion.h"
#include "app/shell/cercania/pol_cercana.h"
#include "app/shell/cercania/tri_cercano.h"

namespace {

using vlm::test_modelo::pon_triangulos;

struct Triangulos : Cercano {
    void SetUp() override {
        Cercano::SetUp();
        vlm::cercania::indice_triangulos().Invalida();
        vlm::ordenes::interaccion().Tri_Cercano = -1;
    }
};

TEST_F(Triangulos, ProximityAgreesWithTheScanOnRandomModels) {
    std::mt19937 rng(99);
    for (int ronda = 0; ronda < 20; ++ronda) {
        const int n = 50 + static_cast<int>(rng() % 3000);
        pon_puntos(Dibujo_Actual.Pt, n);
        for (int i = 1; i <= n; ++i) pon(i, (rng() % 200) * 0.25, (rng() % 200) * 0.25);
        std::vector<std::array<std::int32_t, 3>> ts;
        for (int k = 0; k < 2 * n; ++k)
            ts.push_back({1 + std::int32_t(rng() % n), 1 + std::int32_t(rng() % n), 1 + std::int32_t(rng() % n)});
        ts[3][1] = n + 5;  // a slot naming a missing point offers nothing
        pon_triangulos(Dibujo_Actual.Tr, ts);
        vlm::cercania::Indice_Triangulos ix;
        ix.Actualiza(Dibujo_Actual);
        for (int k = 0; k < 200; ++k) {
            const double X = (rng() % 220) * 0.25 - 2, Y = (rng() % 220) * 0.25 - 2;
            const double T = (k % 3 == 0) ? 0.25 : 3;
            ASSERT_EQ(vlm::cercania::Tri_Proximo(Dibujo_Actual, ix, X, Y, T),
                      vlm::cercania::Tri_Proximo_Barrido(Dibujo_Actual, X, Y, T))
                << "ronda " << ronda << " consulta " << k;
        }
    }
}

// Edits of the model (points moved, a corner changed, triangles added at
// the end or cut from it) are followed in place, the answers those of the
// scan; a change of every slot builds the index again.
TEST_F(Triangulos, ProximityFollowsEditsInPlace) {
    std::mt19937 rng(5);
    const int n = 3000;
    pon_puntos(Dibujo_Actual.Pt, n);
    for (int i = 1; i <= n; ++i) pon(i, (rng() % 400) * 0.25, (rng() % 400) * 0.25);
    std::vector<std::array<std::int32_t, 3>> ts;
    for (int k = 0; k < 2 * n; ++k)
        ts.push_back({1 + std::int32_t(rng() % n), 1 + std::int32_t(rng() % n), 1 + std::int32_t(rng() % n)});
    pon_triangulos(Dibujo_Actual.Tr, ts);
    vlm::cercania::Indice_Triangulos ix;
    ix.Actualiza(Dibujo_Actual);
    auto& T = Dibujo_Actual.Tr;
    for (int ronda = 0; ronda < 12; ++ronda) {
        switch (ronda % 4) {
            case 0:
                for (int j = 0; j < 3; ++j) pon(1 + std::int32_t(rng() % n), (rng() % 400) * 0.25, (rng() % 400) * 0.25);
                break;
            case 1: T.V2[static_cast<std::size_t>(rng() % (T.NoTri + 1))] = 1 + std::int32_t(rng() % n); break;
            case 2:
                T.NoTri += 2;
                T.V1.ReDimPreserve(T.NoTri), T.V2.ReDimPreserve(T.NoTri), T.V3.ReDimPreserve(T.NoTri);
                for (int j = 0; j < 2; ++j) {
                    const auto k = static_cast<std::size_t>(T.NoTri - j);
                    T.V1[k] = 1 + std::int32_t(rng() % n), T.V2[k] = 1 + std::int32_t(rng() % n),
                    T.V3[k] = 1 + std::int32_t(rng() % n);
                }
                break;
            default: T.NoTri -= 3; break;
        }
        ix.Invalida();
        ix.Actualiza(Dibujo_Actual);
        for (int k = 0; k < 60; ++k) {
            const double X = (rng() % 420) * 0.25 - 2, Y = (rng() % 420) * 0.25 - 2;
            ASSERT_EQ(vlm::cercania::Tri_Proximo(Dibujo_Actual, ix, X, Y, 2),
                      vlm::cercania::Tri_Proximo_Barrido(Dibujo_Actual, X, Y, 2))
                << "ronda " << ronda << " consulta " << k;
        }
    }
    EXPECT_EQ(ix.Construcciones(), 1);
    EXPECT_EQ(ix.Actualizaciones(), 12);
    for (int i = 1; i <= n; ++i) pon(i, (rng() % 400) * 0.25, (rng() % 400) * 0.25);
    ix.Invalida();
    ix.Actualiza(Dibujo_Actual);
    EXPECT_EQ(ix.Construcciones(), 2);
    EXPECT_EQ(vlm::cercania::Tri_Proximo(Dibujo_Actual, ix, 50, 50, 3),
              vlm::cercania::Tri_Proximo_Barrido(Dibujo_Actual, 50, 50, 3));
}

// The idle check a block of points per turn: a pick that comes between the
// parts finishes the check and finds each moved point at its new place,
// whether its block was taken before the move (the redraw's Invalida starts
// the check again) or was still to come; a check left to its parts ends on
// its own, one block a part.
TEST_F(Cercano, APickBetweenThePartsOfTheIdleCheckFinishesIt) {
    constexpr std::int32_t bloque = 4096;
    pon_puntos(Dibujo_Actual.Pt, 5 * bloque + 100);  // six blocks
    // No triangle or polyline index: their checks never come.
    vlm::cercania::indice_triangulos() = vlm::cercania::Indice_Triangulos{};
    vlm::cercania::indice_polilineas() = vlm::cercania::Indice_Polilineas{};
    auto& ix = indices_cercania();
    ix.Actualiza(Dibujo_Actual);
    const auto construidas = ix.Construcciones();
    double sitio = 0;
    const auto mueve_y_pica = [&](std::int32_t i) {
        sitio -= 100;  // off the survey, apart from every other point
        const double x0 = Dibujo_Actual.Pt.X[i], y0 = Dibujo_Actual.Pt.Y[i];
        pon(i, sitio, sitio);
        return [=] {
            EXPECT_EQ(busca(sitio, sitio), i);
            EXPECT_EQ(busca(x0, y0), -1) << i;
        };
    };
    struct Caso {
        std::int32_t antes, durante;  // moved before the check, and between its parts (0: none)
        int partes;                   // parts made before the pick
    };
    for (const Caso c : {Caso{10, 0, 1}, Caso{5 * bloque + 50, 0, 3}, Caso{10, 3 * bloque + 5, 2},
                         Caso{bloque + 4, 20, 5}}) {
        const auto pica_antes = mueve_y_pica(c.antes);
        for (int k = 0; k < c.partes; ++k) EXPECT_FALSE(Indices_Cercania_Al_Dia_Parte(1)) << k;
        std::function<void()> pica_durante;
        if (c.durante) {
            pica_durante = mueve_y_pica(c.durante);
            EXPECT_FALSE(Indices_Cercania_Al_Dia_Parte(1));
        }
        EXPECT_TRUE(ix.Por_Comprobar()) << c.antes;
        pica_antes();
        EXPECT_FALSE(ix.Por_Comprobar());
        if (pica_durante) pica_durante();
    }
    const auto pica = mueve_y_pica(2 * bloque);
    int partes = 1;
    while (!Indices_Cercania_Al_Dia_Parte(1)) ASSERT_LT(++partes, 7);
    EXPECT_EQ(partes, 6);
    EXPECT_FALSE(ix.Por_Comprobar());
    pica();
    EXPECT_EQ(ix.Construcciones(), construidas) << "followed in place all along";
}

// The idle check's parts over the triangle index, a block of slots a part
// once the points are done: a pick between them finishes the check and
// answers as the scan, a point moved between parts (the redraw's Invalida)
// starts them again, and a check left to its parts ends on its own, a block
// a part. Each moved point lies in slots of every block, read before the
// move and still to come; the moves are followed in place all along.
TEST_F(Triangulos, APickBetweenThePartsOfTheIdleCheckFinishesIt) {
    constexpr std::int32_t bloque = 4096, n = 3000;  // the points one block
    std::mt19937 rng(8);
    const auto lugar = [&] { return (rng() % 400) * 0.25; };
    pon_puntos(Dibujo_Actual.Pt, n);
    for (int i = 1; i <= n; ++i) pon(i, lugar(), lugar());
    std::vector<std::array<std::int32_t, 3>> ts;
    for (std::int32_t k = 0; k < 3 * bloque + 100; ++k) ts.push_back({1 + k % (n - 2), 2 + k % (n - 2), 3 + k % (n - 2)});
    pon_triangulos(Dibujo_Actual.Tr, ts);
    vlm::cercania::indice_polilineas() = vlm::cercania::Indice_Polilineas{};  // none: its check never comes
    auto& ix = vlm::cercania::indice_triangulos();
    indices_cercania().Actualiza(Dibujo_Actual);
    ix.Actualiza(Dibujo_Actual);
    const auto construidas = ix.Construcciones();
    const auto como_el_barrido = [&](const std::string& donde) {
        for (int k = 0; k < 100; ++k) {
            const double X = lugar(), Y = lugar();
            ASSERT_EQ(vlm::cercania::Tri_Proximo(Dibujo_Actual, ix, X, Y, 2),
                      vlm::cercania::Tri_Proximo_Barrido(Dibujo_Actual, X, Y, 2))
                << donde << " en " << X << ", " << Y;
        }
    };
    const auto mueve = [&] { pon(3 + static_cast<int>(rng() % (n - 5)), lugar(), lugar()); };
    // The points' part, then `partes` of the triangles', none the last.
    const auto partes_de_triangulos = [&](int partes) {
        while (indices_cercania().Por_Comprobar()) ASSERT_FALSE(Indices_Cercania_Al_Dia_Parte(1));
        for (int k = 0; k < partes; ++k) {
            ASSERT_TRUE(ix.Por_Comprobar()) << k;
            ASSERT_FALSE(Indices_Cercania_Al_Dia_Parte(1)) << k;
        }
        ASSERT_TRUE(ix.Por_Comprobar());
    };
    struct Caso {
        int antes, despues;  // parts before a move between parts (-1: none), and after it
    };
    for (const Caso c : {Caso{1, -1}, Caso{2, 1}, Caso{3, 0}, Caso{1, 3}}) {
        const std::string donde = std::to_string(c.antes) + "/" + std::to_string(c.despues);
        mueve();
        partes_de_triangulos(c.antes);
        if (c.despues >= 0) {
            mueve();
            partes_de_triangulos(c.despues);
        }
        ix.Actualiza(Dibujo_Actual);  // the pick
        EXPECT_FALSE(ix.Por_Comprobar()) << donde;
        como_el_barrido(donde);
    }
    mueve();
    ix.Actualiza(Dibujo_Actual);  // picked since the last idle check
    mueve();
    while (indices_cercania().Por_Comprobar()) ASSERT_FALSE(Indices_Cercania_Al_Dia_Parte(1));
    int partes = 0;
    while (ix.Por_Comprobar()) {
        Indices_Cercania_Al_Dia_Parte(1);
        ASSERT_LT(++partes, 6);
    }
    EXPECT_EQ(partes, 4);
    EXPECT_TRUE(Indices_Cercania_Al_Dia_Parte(1)) << "nothing left";
    const auto consultas = ix.Consultas();
    como_el_barrido("left to its parts");
    EXPECT_EQ(ix.Consultas(), consultas);
    EXPECT_EQ(ix.Construcciones(), construidas) << "followed in place all along";
}

// The idle check after a redraw takes the triangle index only when a pick
// asked for it since the last such check; one it left is checked by the
// next pick, which answers as the scan.
TEST_F(Triangulos, TheIdleCheckTakesTheTriangleIndexOnlyAfterAPick) {
    pon_puntos(Dibujo_Actual.Pt, 40);
    std::vector<std::array<std::int32_t, 3>> ts;
    for (int k = 1; k + 2 <= 40; ++k) ts.push_back({k, k + 1, k + 2});
    pon_triangulos(Dibujo_Actual.Tr, ts);
    auto& ix = vlm::cercania::indice_triangulos();
    ix.Actualiza(Dibujo_Actual);
    Indices_Cercania_Invalida();
    Indices_Cercania_Al_Dia();
    EXPECT_FALSE(ix.Por_Comprobar()) << "picked since the last idle check";
    Dibujo_Actual.Pt.X[20] += 3;
    Indices_Cercania_Invalida();
    Indices_Cercania_Al_Dia();
    EXPECT_TRUE(ix.Por_Comprobar()) << "no pick since: left for the next one";
    ix.Actualiza(Dibujo_Actual);
    for (double k = 0; k < 42; k += 0.5)  // along the points' line
        ASSERT_EQ(vlm::cercania::Tri_Proximo(Dibujo_Actual, ix, k, 10 * k, 4),
                  vlm::cercania::Tri_Proximo_Barrido(Dibujo_Actual, k, 10 * k, 4))
            << k;
    Indices_Cercania_Invalida();
    Indices_Cercania_Al_Dia();
    EXPECT_FALSE(ix.Por_Comprobar());
}

// A slot naming one point twice marks the model damaged wherever it is
// among the ranges the check reads on the workers; none, undamaged.
TEST_F(Triangulos, ADamagedSlotIsFoundInAnyRange) {
    constexpr std::int32_t n = 200000;
    pon_puntos(Dibujo_Actual.Pt, n + 2);
    auto& T = Dibujo_Actual.Tr;
    std::vector<std::array<std::int32_t, 3>> ts;
    for (std::int32_t k = 1; k <= n; ++k) ts.push_back({k, k + 1, k + 2});
    pon_triangulos(T, ts);
    EXPECT_FALSE(vlm::cercania::Triangulos_Dañados(Dibujo_Actual));
    for (const std::int32_t i : {0, 1, n / 3, n / 2 + 7, n - 1}) {
        const std::int32_t v = T.V2[i];
        T.V2[i] = T.V3[i];
        EXPECT_TRUE(vlm::cercania::Triangulos_Dañados(Dibujo_Actual)) << i;
        T.V2[i] = v;
    }
    EXPECT_FALSE(vlm::cercania::Triangulos_Dañados(Dibujo_Actual));
}

TEST_F(Triangulos, OneTriangleIsPickedAndDeletedLeavingNone) {
    pon_puntos(Dibujo_Actual.Pt, 3);
    pon(1, 0, 0), pon(2, 40, 0), pon(3, 0, 40);
    pon_triangulos(Dibujo_Actual.Tr, {{1, 2, 3}});  // NoTri 0
    vlm::cercania::Tri_Cercano(5, 5, -1, 0, 0);
    EXPECT_EQ(vlm::ordenes::interaccion().Tri_Cercano, 0);
    vlm::cercania::Tri_Cercano(500, 500, -1, 0, 0);
    EXPECT_EQ(vlm::ordenes::interaccion().Tri_Cercano, -1);
    vlm::cercania::Tri_Cercano(10, 10, 0, -1, -1);  // pick point (10, 10)
    EXPECT_EQ(Dibujo_Actual.Tr.NoTri, -1);
    EXPECT_EQ(vlm::ordenes::interaccion().Tri_Cercano, -1);
}

TEST_F(Triangulos, ProximityIsStrictAtOneHundredPixelsAndKeepsTheLowerSlotOnTies) {
    pon_puntos(Dibujo_Actual.Pt, 6);
    // Pick points (10, 0) and (-10, 0): equal distance from the origin side.
    pon(1, 10, 0), pon(2, 10, 0), pon(3, 10, 0);
    pon(4, -10, 0), pon(5, -10, 0), pon(6, -10, 0);
    pon_triangulos(Dibujo_Actual.Tr, {{4, 5, 6}, {1, 2, 3}, {4, 5, 6}});
    Dibujo_Actual.Zm.EE = 0.1;  // 100 pixels = 10 units
    vlm::cercania::Tri_Cercano(0, 0, 0, 0, 0);
    EXPECT_EQ(vlm::ordenes::interaccion().Tri_Cercano, -1);  // exactly 100 px: outside
    vlm::cercania::Tri_Cercano(0.001, 0, 0, 0, 0);
    EXPECT_EQ(vlm::ordenes::interaccion().Tri_Cercano, 1);
    vlm::cercania::Tri_Cercano(-9, 0, 0, 0, 0);
    EXPECT_EQ(vlm::ordenes::interaccion().Tri_Cercano, 0);  // slots 0 and 2 tie: the lower
    vlm::cercania::Tri_Cercano(-9, 0, 0, 0, -1);
    EXPECT_EQ(Dibujo_Actual.Tr.NoTri, 1);
    EXPECT_EQ(Dibujo_Actual.Tr.V1[0], 1);  // the next slots moved down
    EXPECT_EQ(Dibujo_Actual.Tri.EstiloCurvas, 1);
}

// A slot naming one point twice would make the terrain's hit search repair
// (renumber) the model under the pick: it is flagged instead, and nothing is
// picked until the repair runs.
TEST_F(Triangulos, ADamagedModelIsFlaggedNotRepairedByThePick) {
    pon_puntos(Dibujo_Actual.Pt, 4);
    pon(1, 0, 0), pon(2, 40, 0), pon(3, 0, 40), pon(4, 40, 40);
    pon_triangulos(Dibujo_Actual.Tr, {{1, 2, 3}, {2, 4, 3}, {2, 2, 4}});
    Marcas_Limpieza = "00000000";
    vlm::cercania::Tri_Cercano(5, 5, -1, 0, 0);
    EXPECT_EQ(vlm::ordenes::interaccion().Tri_Cercano, -1);
    EXPECT_EQ(Dibujo_Actual.Tr.NoTri, 2);
    EXPECT_EQ(Marcas_Limpieza[3], '1');
    Dibujo_Actual.Tr.V1[2] = 1;  // mended: picked again
    vlm::cercania::indice_triangulos().Invalida();
    vlm::cercania::Tri_Cercano(5, 5, -1, 0, 0);
    EXPECT_EQ(vlm::ordenes::interaccion().Tri_Cercano, 0);
}

}  // namespace
