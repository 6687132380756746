// The layer and point commands in the installed program: each from its
// command number (what its menu entry, icon or key runs) through the
// dispatcher and, for the interactive ones, a click on the drawing area, to
// the drawing.
#include <QMouseEvent>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

#include "app/commands/menus/paneles_menu.h"
#include "app/commands/motor/despachador.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/teclas_orden.h"
#include "app/commands/entidades/curvas_ordenes.h"
#include "app/commands/entidades/rotulos_ordenes.h"
#include "app/core/entities/formas.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/transformadas.h"
#include "app/services/anula.h"
#include "app/shell/tests/programa_comun.h"
#include "platform/errorwin/ventana_error_guion.h"
#include "app/shell/vista/vista_caja.h"
#include "app/shell/vista/vista_zoom.h"
#include "app/terrain/edicion_triangulos.h"
#include "libs/Vlm4_Captura/c_captura1.h"
#include "common/registro.h"

namespace {

struct Entidades_Programa : Programa_Fixture {
    void clic(double X, double Y) { clic_en_vista(*w, X, Y); }
    // A click on point n of the drawing.
    void clic_punto(int n) {
        const auto& p = Dibujo_Actual.Pt;
        clic(p.X[static_cast<std::size_t>(n)], p.Y[static_cast<std::size_t>(n)]);
    }
    // Three layers b, A, c with points 1..n on layers 1, 2, 3, 1, 2, ...
    static void tres_capas() {
        auto& cp = Dibujo_Actual.Cp;
        cp.nocap = 3;
        cp.Capas.ReDimPreserve(3);
        const char* nombres[] = {"b", "A", "c"};
        for (int i = 1; i <= 3; ++i) {
            auto& c = cp.Capas[static_cast<std::size_t>(i)];
            c.Nombre = nombres[i - 1];
            c.activa = VTrue;
            c.Color = 100 + i;
        }
        auto& p = Dibujo_Actual.Pt;
        for (int i = 1; i <= p.nPtos; ++i) p.CapaP[static_cast<std::size_t>(i)] = static_cast<std::int16_t>((i - 1) % 3 + 1);
        for (int i = 1; i <= Dibujo_Actual.Cn.NoPoli; ++i) Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(i)].Capa = 3;
        for (int i = 1; i <= Dibujo_Actual.TeX.NoTex; ++i) Dibujo_Actual.TeX.TeX[static_cast<std::size_t>(i)].CAP = 1;
        Dibujo_Actual.Capa_Actual = 1;
    }
};

TEST_F(Entidades_Programa, LasEntradasDelMenuEstanVivas) {
    for (const char* n : {"2452", "2461", "2462", "1822", "2132", "2135", "2136", "2117", "2118", "2128", "2119"}) {
        EXPECT_TRUE(vlm::ordenes::Hay_Rama(n)) << n;
        EXPECT_TRUE(w->Paneles->Habilitada(n)) << n;
    }
}

TEST_F(Entidades_Programa, OrdenarCapasRenumeraLasEntidades) {
    auto& d = Dibujo_Actual;
    ASSERT_GE(d.Pt.nPtos, 3);
    tres_capas();
    orden("2452");
    EXPECT_EQ(d.Cp.Capas[1].Nombre, "A");
    EXPECT_EQ(d.Cp.Capas[2].Nombre, "b");
    EXPECT_EQ(d.Cp.Capas[3].Nombre, "c");
    EXPECT_EQ(d.Cp.Capas[1].Color, 102);  // the record travels with its name
    EXPECT_EQ(d.Pt.CapaP[1], 2);          // was on b
    EXPECT_EQ(d.Pt.CapaP[2], 1);          // was on A
    EXPECT_EQ(d.Pt.CapaP[3], 3);
    for (int i = 1; i <= d.Cn.NoPoli; ++i) EXPECT_EQ(d.Cn.Cn[static_cast<std::size_t>(i)].Capa, 3);
    for (int i = 1; i <= d.TeX.NoTex; ++i) EXPECT_EQ(d.TeX.TeX[static_cast<std::size_t>(i)].CAP, 2);
    EXPECT_EQ(d.Capa_Actual, 1);  // the number stays: it now names A

    // A layer number no layer holds is left alone, and names keep their ñ.
    d.Pt.CapaP[3] = 9;
    d.Cp.Capas[3].Nombre = "Señales";
    orden("2452");
    EXPECT_GE(d.Pt.CapaP[3], 1);
    EXPECT_LE(d.Pt.CapaP[3], 3);
    EXPECT_EQ(d.Cp.Capas[3].Nombre, "Señales");

    // One layer only: the message, nothing changes.
    d.Cp.nocap = 1;
    orden("2452");
    EXPECT_TRUE(mensaje_visto("Solo existe una capa"));
}

TEST_F(Entidades_Programa, InvertirCapasDosVecesLasDejaComoEstaban) {
    auto& cp = Dibujo_Actual.Cp;
    tres_capas();
    cp.Capas[2].activa = VFalse;
    orden("2462");
    EXPECT_EQ(cp.Capas[1].activa, VFalse);  // the current layer too
    EXPECT_EQ(cp.Capas[2].activa, VTrue);
    EXPECT_EQ(cp.Capas[3].activa, VFalse);
    orden("2462");
    EXPECT_EQ(cp.Capas[1].activa, VTrue);
    EXPECT_EQ(cp.Capas[2].activa, VFalse);
    EXPECT_EQ(cp.Capas[3].activa, VTrue);
}

TEST_F(Entidades_Programa, GrosorYColorDeLaCapaActual) {
    auto& cp = Dibujo_Actual.Cp;
    tres_capas();
    struct Caso {
        const char* respuesta;
        vlm::Cierre cierre;
        float grosor;
    };
    for (const Caso& c : {Caso{"25", vlm::Cierre::Aceptar, 20}, Caso{"-3", vlm::Cierre::Aceptar, 0},
                          Caso{"7,4", vlm::Cierre::Aceptar, 7}, Caso{"", vlm::Cierre::Cancelar, 7}}) {
        guion.imputs.push_back({c.respuesta, c.cierre});
        orden("1822");
        EXPECT_EQ(cp.Capas[1].grosor, c.grosor) << c.respuesta;
    }
    // A width of 0 is offered as 1.
    EXPECT_EQ(guion.imputs_pedidos.at(1).first, "20");
    EXPECT_EQ(guion.imputs_pedidos.at(2).first, "1");

    // No colour chosen: nothing changes; a colour chosen goes to the layer.
    guion.colores.push_back({false, false, std::nullopt});
    orden("2461");
    EXPECT_EQ(cp.Capas[1].Color, 101);
    guion.colores.push_back({true, false, std::string("1")});  // CAD colour 1, red
    orden("2461");
    EXPECT_EQ(cp.Capas[1].Color, 255);
}

TEST_F(Entidades_Programa, MarcaDeEstacionNombreYCodigoDeUnPuntoSeñalado) {
    auto& p = Dibujo_Actual.Pt;
    ASSERT_GE(p.nPtos, 2);
    p.Nmb[1] = "12";
    orden("2136");
    EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Permuta_Estacion");
    clic_punto(1);
    EXPECT_EQ(p.Nmb[1], "+12");
    clic_punto(1);  // the command stays for the next click
    EXPECT_EQ(p.Nmb[1], "12");
    Orden_Anula(0);

    orden("2135");
    guion.imputs.push_back({"E7", vlm::Cierre::Aceptar});
    clic_punto(2);
    EXPECT_EQ(p.Nmb[2], "E7");
    ASSERT_FALSE(guion.imputs_pedidos.empty());
    EXPECT_EQ(guion.imputs_pedidos.back().second, "Nombre del punto nº 2 :");

    // The code of every selected point, the first non-empty code preset.
    Orden_Anula(0);
    auto& s = Dibujo_Actual.Sel_Pun;
    s.n = 2;
    s.L.ReDim(2);
    s.L[1] = 1;
    s.L[2] = 2;
    p.Codigo[1] = "";
    p.Codigo[2] = "BORDE";
    orden("2132");
    guion.imputs.push_back({"-0.0007", vlm::Cierre::Aceptar});
    clic_punto(1);
    EXPECT_EQ(p.Codigo[2], "BORDE");
    guion.imputs.push_back({"MURO", vlm::Cierre::Aceptar});
    clic_punto(1);
    EXPECT_EQ(p.Codigo[1], "MURO");
    EXPECT_EQ(p.Codigo[2], "MURO");
    EXPECT_EQ(guion.imputs_pedidos.back().first, "BORDE");
    EXPECT_EQ(guion.imputs_pedidos.back().second, "Código de los  2 puntos seleccionados");
    EXPECT_EQ(Dibujo_Actual.Sel_Pun.n, 0);
}

TEST_F(Entidades_Programa, IncrementosMuevenOCreanUnPunto) {
    auto& p = Dibujo_Actual.Pt;
    ASSERT_GE(p.nPtos, 2);
    const int n0 = p.nPtos;
    const double X = p.X[1], Y = p.Y[1], Z = p.z[1];
    const auto capa = p.CapaP[1];
    guion.propiedades.push_back({vlm::Cierre::Aceptar, {{3, "1"}, {4, "2"}, {5, "-0,5"}}, {}, {}});
    orden("2118");
    clic_punto(1);
    ASSERT_EQ(p.nPtos, n0 + 1);
    EXPECT_DOUBLE_EQ(p.X[static_cast<std::size_t>(n0 + 1)], X + 1);
    EXPECT_DOUBLE_EQ(p.Y[static_cast<std::size_t>(n0 + 1)], Y + 2);
    EXPECT_DOUBLE_EQ(p.z[static_cast<std::size_t>(n0 + 1)], Z - 0.5);
    EXPECT_EQ(p.CapaP[static_cast<std::size_t>(n0 + 1)], capa);
    EXPECT_EQ(p.Nmb[static_cast<std::size_t>(n0 + 1)], "");
    EXPECT_DOUBLE_EQ(p.X[1], X);
    ASSERT_FALSE(guion.prop_pedidas.empty());
    EXPECT_EQ(guion.prop_pedidas.back().titulo, "Crear un punto incrementado XYZ:");
    Orden_Anula(0);

    // Cancelled: nothing moves.
    orden("2117");
    guion.propiedades.push_back({vlm::Cierre::Cancelar, {{3, "5"}}, {}, {}});
    clic_punto(2);
    const double X2 = p.X[2];
    guion.propiedades.push_back({vlm::Cierre::Aceptar, {{3, "1"}, {4, "2"}, {5, "-0,5"}}, {}, {}});
    const double Y2 = p.Y[2], Z2 = p.z[2];
    clic_punto(2);
    EXPECT_DOUBLE_EQ(p.X[2], X2 + 1);
    EXPECT_DOUBLE_EQ(p.Y[2], Y2 + 2);
    EXPECT_DOUBLE_EQ(p.z[2], Z2 - 0.5);
    EXPECT_EQ(p.nPtos, n0 + 1);
}

TEST_F(Entidades_Programa, EliminarPorCotasPreguntaAntes) {
    auto& d = Dibujo_Actual;
    ASSERT_GE(d.Pt.nPtos, 3);
    const int n0 = d.Pt.nPtos;
    for (int i = 1; i <= n0; ++i) d.Pt.z[static_cast<std::size_t>(i)] = i <= 2 ? 500.0 : 10.0;
    // The interval 400..600, answered No: the points stay, selected.
    guion.cajas.respuestas.clear();
    guion.cajas.respuestas.push_back(vlm::platform::resp::No);
    guion.propiedades.push_back({vlm::Cierre::Aceptar, {{6, "600"}, {7, "400"}}, {}, {}});
    orden("2128");
    EXPECT_TRUE(mensaje_visto("Se elimiran 2 puntos"));
    EXPECT_EQ(d.Pt.nPtos, n0);
    EXPECT_EQ(d.Sel_Pun.n, 2);
    // Cancelled dialog, Yes: the selected points go.
    guion.cajas.respuestas.push_back(vlm::platform::resp::Yes);
    guion.propiedades.push_back({vlm::Cierre::Cancelar, {}, {}, {}});
    orden("2128");
    EXPECT_EQ(d.Pt.nPtos, n0 - 2);
    for (int i = 1; i <= d.Pt.nPtos; ++i) EXPECT_EQ(d.Pt.z[static_cast<std::size_t>(i)], 10.0);
}

TEST_F(Entidades_Programa, BasesUnaTrasOtraEnSuCapa) {
    auto& d = Dibujo_Actual;
    const int n0 = d.Pt.nPtos, capas0 = d.Cp.nocap;
    guion.propiedades.push_back({vlm::Cierre::Aceptar, {{1, "+"}, {2, "100"}, {3, "200"}, {4, "5"}}, {}, {}});
    guion.propiedades.push_back({vlm::Cierre::Aceptar, {{1, "B2"}, {2, "110"}, {3, "210"}, {4, "6"}}, {}, {}});
    guion.propiedades.push_back({vlm::Cierre::Cancelar, {}, {}, {}});
    orden("2119");
    ASSERT_EQ(d.Pt.nPtos, n0 + 2);
    EXPECT_EQ(d.Cp.nocap, capas0 + 1);
    const auto a = static_cast<std::size_t>(n0 + 1), b = static_cast<std::size_t>(n0 + 2);
    EXPECT_EQ(d.Pt.Nmb[a], "+" + std::to_string(n0 + 1));
    EXPECT_EQ(d.Pt.Nmb[b], "+B2");
    EXPECT_EQ(d.Pt.Codigo[a], "Base");
    EXPECT_EQ(d.Pt.CapaP[a], d.Cp.nocap);
    EXPECT_EQ(d.Pt.CapaP[b], d.Cp.nocap);
    EXPECT_EQ(d.Cp.Capas[static_cast<std::size_t>(d.Cp.nocap)].Nombre, "BASES");
    EXPECT_DOUBLE_EQ(d.Pt.X[b], 110);
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Puntoss", "Capa", ""), "BASES");
}

}  // namespace

namespace {

struct Vertices_Programa : Entidades_Programa {
    // A drawing of points 1..9 on a line 10 m apart (plus one far point), and
    // the polylines given by their vertex lists, on layer 1.
    static void polilineas(std::initializer_list<std::vector<int>> listas) {
        Dibujo_Actual.Tr.NoTri = 0;
        pon_polilineas(listas);
    }
    static std::vector<int> vertices(int pol) { return vertices_de(pol); }
    // The middle of the segment between points a and b, shifted towards b.
    void clic_segmento(int a, int b, double t = 0.5) {
        const auto& p = Dibujo_Actual.Pt;
        const auto i = static_cast<std::size_t>(a), j = static_cast<std::size_t>(b);
        clic(p.X[i] + t * (p.X[j] - p.X[i]), p.Y[i] + t * (p.Y[j] - p.Y[i]));
    }
    void SetUp() override {
        Entidades_Programa::SetUp();
        if (HasFatalFailure()) return;
        auto& p = Dibujo_Actual.Pt;
        ASSERT_GE(p.nPtos, 9);
        // Points 1..9 in an L: a line along X then up in Y, so that no
        // segment of one polyline passes near a point of another.
        for (int i = 1; i <= 9; ++i) {
            const auto s = static_cast<std::size_t>(i);
            p.X[s] = i <= 5 ? 1000.0 + 10 * i : 1050.0;
            p.Y[s] = i <= 5 ? 2000.0 : 2000.0 + 10 * (i - 5);
        }
        for (int i = 10; i <= p.nPtos; ++i) {
            p.X[static_cast<std::size_t>(i)] = 900;
            p.Y[static_cast<std::size_t>(i)] = 1900;
        }
        Zoom_Ventana(990, 1980, 1070, 2060);
        pinta();
        vlm::ordenes::interaccion().Snap_Punto = false;
    }
};

TEST_F(Vertices_Programa, LasEntradasDelMenuEstanVivas) {
    for (const char* n : {"2237", "2236", "2235", "2222"}) {
        EXPECT_TRUE(vlm::ordenes::Hay_Rama(n)) << n;
        EXPECT_TRUE(w->Paneles->Habilitada(n)) << n;
    }
}

TEST_F(Vertices_Programa, BorrarElSegmentoCentralParteLaPolilinea) {
    polilineas({{1, 2, 3, 4, 5}});
    orden("2222");
    EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "BorraSegmentoPolilinea");
    clic_segmento(2, 3);
    auto& d = Dibujo_Actual;
    ASSERT_EQ(d.Cn.NoPoli, 2);
    EXPECT_EQ(vertices(1), (std::vector<int>{1, 2}));
    EXPECT_EQ(vertices(2), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(d.Cn.Cn[2].Capa, 1);
    EXPECT_EQ(d.Cn.Cn[2].col, 7);
    // Still active: an end segment drops its end vertex, a 2-vertex one goes.
    clic_segmento(4, 5);
    EXPECT_EQ(vertices(2), (std::vector<int>{3, 4}));
    clic_segmento(1, 2);
    EXPECT_EQ(d.Cn.NoPoli, 1);
    EXPECT_EQ(vertices(1), (std::vector<int>{3, 4}));
}

TEST_F(Vertices_Programa, UnirDosPolilineasSegunLosExtremosSeñalados) {
    struct Caso {
        double t1, t2;  // where along its segment each polyline is picked
        std::vector<int> unida;
    };
    // First 1-2-3-4-5, picked by its last segment (its end is the joint) or
    // by its first (reversed: its start is the joint); second 5-6-7-8-9
    // picked near its start, appended forwards.
    for (const Caso& c : {Caso{0.5, 0.5, {1, 2, 3, 4, 5, 6, 7, 8, 9}}, Caso{-1, 0.5, {5, 4, 3, 2, 1, 5, 6, 7, 8, 9}}}) {
        polilineas({{1, 2, 3, 4, 5}, {5, 6, 7, 8, 9}});
        orden("2237");
        if (c.t1 < 0) clic_segmento(1, 2);
        else clic_segmento(4, 5);
        clic_segmento(5, 6, c.t2);
        auto& d = Dibujo_Actual;
        ASSERT_EQ(d.Cn.NoPoli, 1);
        EXPECT_EQ(vertices(1), c.unida);
        EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "");
    }
    // Picked ends that share a point keep it once, in whichever direction.
    polilineas({{1, 2, 3, 4, 5}, {9, 8, 7, 6, 5}});
    orden("2237");
    clic_segmento(4, 5);
    clic_segmento(6, 5);
    ASSERT_EQ(Dibujo_Actual.Cn.NoPoli, 1);
    EXPECT_EQ(vertices(1), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

// An arc record (the quarter of radius 10 about (1040, 2010) from point 4
// at its south to point 6 at its east, through point 10 between) joined with
// the line 1-2-3-4 at point 4, picked first or second: one ordinary
// polyline that follows the curve (every vertex past the line on the circle,
// no chord longer than a 10-grad step, 1.571 m) out to point 6.
TEST_F(Vertices_Programa, UnArcoSeUneComoLaCurvaQueSeVe) {
    auto& d = Dibujo_Actual;
    auto& p = d.Pt;
    const double s45 = std::sqrt(0.5);
    for (const bool arco_primero : {false, true}) {
        SCOPED_TRACE(arco_primero ? "arc first" : "line first");
        p.X[10] = 1040 + 10 * s45, p.Y[10] = 2010 - 10 * s45;
        polilineas({{1, 2, 3, 4}, {4, 10, 6}});
        d.Cn.Cn[2].Ver[0] = 3;
        pinta();
        orden("2237");
        if (arco_primero) {
            clic_segmento(4, 10, 0.1);
            clic_segmento(3, 4, 0.8);
        } else {
            clic_segmento(3, 4, 0.8);
            clic_segmento(4, 10, 0.1);
        }
        ASSERT_EQ(d.Cn.NoPoli, 1);
        const auto v = vertices(1);
        EXPECT_EQ(d.Cn.Cn[1].Ver[0], 0);
        ASSERT_GT(v.size(), 8u);
        const bool al_reves = v.front() != 1;
        EXPECT_EQ(al_reves ? v.back() : v.front(), 1);
        EXPECT_EQ(al_reves ? v.front() : v.back(), 6);
        std::vector<int> curva(v.begin(), v.end());
        if (al_reves) std::reverse(curva.begin(), curva.end());
        ASSERT_EQ((std::vector<int>(curva.begin(), curva.begin() + 4)), (std::vector<int>{1, 2, 3, 4}));
        for (std::size_t k = 3; k < curva.size(); ++k) {
            const auto a = static_cast<std::size_t>(curva[k]);
            EXPECT_NEAR(std::hypot(p.X[a] - 1040, p.Y[a] - 2010), 10, 1e-6) << k;
            if (k > 3) {
                const auto b = static_cast<std::size_t>(curva[k - 1]);
                EXPECT_LE(std::hypot(p.X[a] - p.X[b], p.Y[a] - p.Y[b]), 1.571) << k;
            }
        }
    }
}

TEST_F(Vertices_Programa, InsertarVerticesEnUnSegmentoYEnUnExtremo) {
    auto& d = Dibujo_Actual;
    polilineas({{1, 2, 3}});
    const int n0 = d.Pt.nPtos;
    // A click far from any point in a segment: a new "Pol_i" point there.
    orden("2235");
    clic_segmento(1, 2);
    clic(1015, 2005);
    ASSERT_EQ(d.Pt.nPtos, n0 + 1);
    EXPECT_EQ(vertices(1), (std::vector<int>{1, n0 + 1, 2, 3}));
    EXPECT_EQ(d.Pt.Codigo[static_cast<std::size_t>(n0 + 1)], "Pol_i");
    EXPECT_EQ(d.Pt.z[static_cast<std::size_t>(n0 + 1)], 0.0);
    EXPECT_EQ(d.Pt.CapaP[static_cast<std::size_t>(n0 + 1)], 1);
    EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "");

    // At an end: picked by the last segment, the point goes last; with the
    // snap on a click on point 6 uses it.
    orden("2236");
    clic_segmento(2, 3);
    vlm::ordenes::interaccion().Snap_Punto = true;
    clic_punto(6);
    EXPECT_EQ(vertices(1), (std::vector<int>{1, n0 + 1, 2, 3, 6}));
    EXPECT_EQ(d.Pt.nPtos, n0 + 1);
}

}  // namespace

namespace {

using Tipos_Programa = Vertices_Programa;

TEST_F(Tipos_Programa, LasEntradasDelMenuEstanVivas) {
    for (const char* n : {"3161", "2255", "2254", "2256", "3074", "3075", "3072", "3073", "3076", "3077", "3071"}) {
        EXPECT_TRUE(vlm::ordenes::Hay_Rama(n)) << n;
        EXPECT_TRUE(w->Paneles->Habilitada(n)) << n;
    }
}

TEST_F(Tipos_Programa, ArcoCirculoSombreadoYRelleno) {
    auto& d = Dibujo_Actual;
    polilineas({{1, 2, 3, 4}, {6, 7}, {7, 8, 9}});
    const auto tipo = [&](int p) { return d.Cn.Cn[static_cast<std::size_t>(p)].Ver[0]; };
    orden("2255");
    clic_segmento(1, 2);
    EXPECT_TRUE(mensaje_visto("Debe tener tres vertices"));
    EXPECT_EQ(tipo(1), 0);
    clic_segmento(7, 8);  // the command stays
    EXPECT_EQ(tipo(3), 3);
    orden("2254");
    clic_segmento(6, 7);
    EXPECT_EQ(tipo(2), 2);

    // The same hatch twice takes it off; another pattern replaces it; the
    // removal clears it.
    d.Cn.Cn[3].Ver[0] = 0;
    orden("3074");
    clic_segmento(1, 2);
    EXPECT_EQ(tipo(1), -50);
    clic_segmento(1, 2);
    EXPECT_EQ(tipo(1), 0);
    clic_segmento(1, 2);
    orden("3075");
    clic_segmento(1, 2);
    EXPECT_EQ(tipo(1), -51);
    orden("3077");
    clic_segmento(1, 2);
    EXPECT_EQ(tipo(1), 0);
    // Kinds above 99 keep theirs.
    d.Cn.Cn[3].Ver[0] = 101;
    orden("3071");
    clic_segmento(7, 8);
    EXPECT_EQ(tipo(3), 101);
    clic_segmento(1, 2);
    EXPECT_EQ(tipo(1), -60);
    clic_segmento(1, 2);
    EXPECT_EQ(tipo(1), 0);
    orden("2256");
    clic_segmento(1, 2);
    EXPECT_EQ(tipo(1), -1);
    clic_segmento(1, 2);
    EXPECT_EQ(tipo(1), 0);
}

TEST_F(Tipos_Programa, PuntosEnLosCrucesConOtrasPolilineas) {
    auto& d = Dibujo_Actual;
    auto& p = d.Pt;
    // A line 1-2 across the L's two arms: points 3 (1030,1990)-4 (1030,2010)
    // crosses 1-2 at (1030, 2000); one on an off layer crosses nothing.
    const auto pon = [&](int i, double X, double Y, double Z) {
        p.X[static_cast<std::size_t>(i)] = X;
        p.Y[static_cast<std::size_t>(i)] = Y;
        p.z[static_cast<std::size_t>(i)] = Z;
    };
    pon(1, 1010, 2000, 10);
    pon(2, 1050, 2000, 20);
    pon(3, 1030, 1990, 0);
    pon(4, 1030, 2010, 0);
    pon(5, 1040, 1990, 0);
    pon(6, 1040, 2010, 0);
    polilineas({{1, 2}, {3, 4}, {5, 6}});
    tres_capas();
    polilineas({{1, 2}, {3, 4}, {5, 6}});
    d.Cn.Cn[3].Capa = 2;
    d.Cp.Capas[2].activa = VFalse;
    const int n0 = p.nPtos;
    orden("3161");
    clic_segmento(1, 2, 0.2);
    ASSERT_EQ(p.nPtos, n0 + 1);
    const auto k = static_cast<std::size_t>(n0 + 1);
    EXPECT_NEAR(p.X[k], 1030, 1e-9);
    EXPECT_NEAR(p.Y[k], 2000, 1e-9);
    EXPECT_NEAR(p.z[k], 15, 1e-9);
    EXPECT_EQ(p.Codigo[k], "X");
    EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Intersecc_Poli");
}

}  // namespace

namespace {

using Rotulos_Programa = Vertices_Programa;

TEST_F(Rotulos_Programa, LasEntradasDelMenuEstanVivas) {
    for (const char* n : {"2525", "2526", "2527", "5301", "2538", "1867"}) {
        EXPECT_TRUE(vlm::ordenes::Hay_Rama(n)) << n;
        EXPECT_TRUE(w->Paneles->Habilitada(n)) << n;
    }
}

TEST_F(Rotulos_Programa, SuperficieDeUnaPolilineaYDeTodasLasCerradas) {
    auto& d = Dibujo_Actual;
    auto& p = d.Pt;
    // A closed square of side 25 (points 1-4) and an open line (5-6).
    const auto pon = [&](int i, double X, double Y) {
        p.X[static_cast<std::size_t>(i)] = X;
        p.Y[static_cast<std::size_t>(i)] = Y;
    };
    pon(1, 1010, 2000);
    pon(2, 1035, 2000);
    pon(3, 1035, 2025);
    pon(4, 1010, 2025);
    pon(5, 1045, 2000);
    pon(6, 1045, 2040);
    polilineas({{1, 2, 3, 4, 1}, {5, 6}});
    d.TeX.NoTex = 0;
    d.TeX.TeX.ReDim(0);
    EXPECT_DOUBLE_EQ(vlm::Altura_Propuesta_Rotulo(1), 1.25);  // the shortest side / 20
    orden("2525");
    clic_segmento(1, 2);
    ASSERT_FALSE(guion.prop_pedidas.empty());
    EXPECT_GE(d.TeX.NoTex, 1);
    EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "");

    // Every closed polyline of the layers that are on: only the square, S1.
    const int t0 = d.TeX.NoTex;
    orden("2538");
    ASSERT_GT(d.TeX.NoTex, t0);
    bool s1 = false;
    for (int i = t0 + 1; i <= d.TeX.NoTex; ++i)
        if (d.TeX.TeX[static_cast<std::size_t>(i)].Text.rfind("S1", 0) == 0) s1 = true;
    EXPECT_TRUE(s1);
    EXPECT_EQ(d.Sel_Pol.n, 0);

    // No closed polyline on a layer that is on: the message, nothing written.
    d.Cp.Capas[1].activa = VFalse;
    const int t1 = d.TeX.NoTex;
    orden("2538");
    EXPECT_TRUE(mensaje_visto("No hay polilíneas cerradas en las capas activas"));
    EXPECT_EQ(d.TeX.NoTex, t1);
}

// A circle record's surface and perimeter labelled, each record type (centre
// and rim, two rim points across, three rim points) of radius 10: pi R² and
// 2 pi R (314.16 m2, 62.832 m), at its centre; its two defining points are
// no "two vertices" to refuse.
TEST_F(Rotulos_Programa, SuperficieYPerimetroDeUnCirculo) {
    auto& d = Dibujo_Actual;
    auto& p = d.Pt;
    const auto pon = [&](int i, double X, double Y) {
        p.X[static_cast<std::size_t>(i)] = X;
        p.Y[static_cast<std::size_t>(i)] = Y;
    };
    const std::string area = "314.16 m2", perimetro = "62.832 m";  // 100 pi, 20 pi
    for (const int tipo : {2, 4, 5}) {
        SCOPED_TRACE("type " + std::to_string(tipo));
        pon(1, tipo == 2 ? 1020 : 1030, 2010);
        pon(2, tipo == 2 ? 1030 : tipo == 4 ? 1010 : 1020, tipo == 5 ? 2020 : 2010);
        pon(3, 1010, 2010);
        polilineas({tipo == 5 ? std::vector<int>{1, 2, 3} : std::vector<int>{1, 2}});
        d.Cn.Cn[1].Ver[0] = tipo;
        vlm::servicio_vista().Dibuja_Entidades();
        pinta();
        d.TeX.NoTex = 0;
        d.TeX.TeX.ReDim(0);
        guion.cajas.llamadas.clear();
        orden("2527");
        clic(1020 + 10 * std::cos(1.0), 2010 + 10 * std::sin(1.0));  // on the curve
        std::vector<std::string> textos;
        for (int i = 1; i <= d.TeX.NoTex; ++i) textos.push_back(d.TeX.TeX[static_cast<std::size_t>(i)].Text);
        EXPECT_EQ(textos, (std::vector<std::string>{area, perimetro}));
        EXPECT_FALSE(mensaje_visto("Solo hay dos vertices"));
        ASSERT_GE(d.TeX.NoTex, 1);
        const auto& t = d.TeX.TeX[1];
        // Its first line starts left of the centre, inside the circle, at the centre's height.
        EXPECT_GT(t.X1, 1010);
        EXPECT_LT(t.X1, 1020);
        EXPECT_NEAR(t.Y1, 2010, 1e-9);

        // Every closed polyline labelled at once counts the circle too, by its area.
        d.TeX.NoTex = 0;
        d.TeX.TeX.ReDim(0);
        orden("2538");
        EXPECT_FALSE(mensaje_visto("No hay polilíneas cerradas en las capas activas"));
        ASSERT_EQ(d.TeX.NoTex, 1);
        EXPECT_NE(d.TeX.TeX[1].Text.find("314.16"), std::string::npos) << d.TeX.TeX[1].Text;
    }
}

// The sides of an arc or a circle record labelled (2586): it has none, its
// defining points (a centre among them) are no side to measure; it is said
// before the label's window, and nothing is written.
TEST_F(Rotulos_Programa, UnArcoOUnCirculoNoTieneLadosQueAcotar) {
    auto& d = Dibujo_Actual;
    auto& p = d.Pt;
    const auto pon = [&](int i, double X, double Y) {
        p.X[static_cast<std::size_t>(i)] = X;
        p.Y[static_cast<std::size_t>(i)] = Y;
    };
    for (const int tipo : {2, 3, 4, 5}) {
        SCOPED_TRACE("type " + std::to_string(tipo));
        pon(1, 1030, 2010);
        pon(2, 1020, 2020);
        pon(3, 1010, 2010);
        if (tipo == 2) pon(1, 1020, 2010), pon(2, 1030, 2010);
        if (tipo == 4) pon(2, 1010, 2010);
        polilineas({tipo == 3 || tipo == 5 ? std::vector<int>{1, 2, 3} : std::vector<int>{1, 2}});
        d.Cn.Cn[1].Ver[0] = tipo;
        vlm::servicio_vista().Dibuja_Entidades();
        pinta();
        d.TeX.NoTex = 0;
        d.TeX.TeX.ReDim(0);
        const auto capas = d.Cp.nocap;
        guion.cajas.llamadas.clear();
        guion.prop_pedidas.clear();
        orden("2586");
        clic(1020 + 10 * std::cos(1.0), 2010 + 10 * std::sin(1.0));  // on the curve
        EXPECT_TRUE(mensaje_visto("Un arco o un círculo no tiene segmentos rectos"));
        EXPECT_TRUE(guion.prop_pedidas.empty());
        EXPECT_EQ(d.TeX.NoTex, 0);
        EXPECT_EQ(d.Cp.nocap, capas);
    }
}

TEST_F(Rotulos_Programa, LaCotaDeLadosSeConmutaYSeGuarda) {
    orden("1867");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Status", "Acotar Lado", ""), "False");
    orden("1867");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Status", "Acotar Lado", ""), "True");
}

}  // namespace

namespace {

struct Textos_Programa : Vertices_Programa {
    // Texts AB, CD, EF, GH on layers 1, 1, 2, 1, along X from (1000 + 20 i, 2050).
    void textos() {
        auto& d = Dibujo_Actual;
        tres_capas();
        d.TeX.NoTex = 4;
        d.TeX.TeX.ReDim(4);
        const std::int16_t capas[] = {1, 1, 2, 1};
        const char* letras[] = {"AB", "CD", "EF", "GH"};
        for (int i = 1; i <= 4; ++i) {
            auto& t = d.TeX.TeX[static_cast<std::size_t>(i)];
            t.Text = letras[i - 1];
            t.CAP = capas[i - 1];
            t.X1 = 1000 + 20 * i;
            t.Y1 = 2050;
            t.X2 = t.X1 + 2.8;
            t.Y2 = 2050;
            t.X3 = 1000;
            t.Y3 = 2000;
            t.Alto = 2;
        }
        polilineas({});
    }
    void clic_texto(int i) {
        const auto& t = Dibujo_Actual.TeX.TeX[static_cast<std::size_t>(i)];
        clic(t.X1 + 1, t.Y1);
    }
};

TEST_F(Textos_Programa, LasEntradasDelMenuEstanVivas) {
    for (const char* n : {"2361", "2561", "2362", "2562", "2363", "2563", "2381", "2581", "2574", "2575", "2576",
                          "2577"}) {
        EXPECT_TRUE(vlm::ordenes::Hay_Rama(n)) << n;
        EXPECT_TRUE(w->Paneles->Habilitada(n)) << n;
    }
}

TEST_F(Textos_Programa, ElTextoBajoElRatonNoCambiaNada) {
    textos();
    auto& d = Dibujo_Actual;
    d.TeX.TeX[2].CAP = 9;  // a layer number above the layers
    d.TeX.TeX[2].X2 = 0;
    const auto antes = d.TeX.TeX;
    const auto& t = d.TeX.TeX[2];
    EXPECT_EQ(vlm::servicio_vista().Texto_cercano(t.X1 + 1, t.Y1), 2);
    EXPECT_EQ(vlm::servicio_vista().Texto_cercano(t.X1 + 1, t.Y1 + 30), -1);
    EXPECT_TRUE(d.TeX.TeX == antes);
    // Overlapping texts: the higher index wins.
    d.TeX.TeX[3].X1 = d.TeX.TeX[1].X1;
    d.TeX.TeX[3].CAP = 1;
    EXPECT_EQ(vlm::servicio_vista().Texto_cercano(d.TeX.TeX[1].X1 + 1, 2050), 3);
}

TEST_F(Textos_Programa, BorrarUnTextoYLosDeUnaCapa) {
    textos();
    auto& d = Dibujo_Actual;
    orden("2361");
    EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "texto_elimina");
    clic_texto(2);
    ASSERT_EQ(d.TeX.NoTex, 3);
    EXPECT_EQ(d.TeX.TeX[2].Text, "EF");
    // The texts of layer 1 go.
    textos();
    orden("2563");
    clic_texto(1);
    ASSERT_EQ(d.TeX.NoTex, 1);
    EXPECT_EQ(d.TeX.TeX[1].Text, "EF");
    orden("2562");
    EXPECT_EQ(d.TeX.NoTex, 0);
}

TEST_F(Textos_Programa, EscalarAlinearYReflejar) {
    textos();
    auto& d = Dibujo_Actual;
    guion.propiedades.push_back({vlm::Cierre::Aceptar, {{2, "3"}}, {}, {}});
    orden("2381");
    clic_texto(1);
    EXPECT_DOUBLE_EQ(d.TeX.TeX[1].Alto, 6);
    EXPECT_DOUBLE_EQ(d.TeX.TeX[2].Alto, 6);
    EXPECT_DOUBLE_EQ(d.TeX.TeX[3].Alto, 2);  // another layer

    textos();
    orden("2576");
    clic_texto(1);
    EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "texto_alinealo_X");
    clic_texto(3);
    EXPECT_DOUBLE_EQ(d.TeX.TeX[3].X1, d.TeX.TeX[1].X1);

    // Mirroring about X3 = 1000 reflects both ends.
    textos();
    orden("2574");
    clic_texto(2);
    EXPECT_DOUBLE_EQ(d.TeX.TeX[2].X1, 2000 - 1040);
    EXPECT_DOUBLE_EQ(d.TeX.TeX[2].X2, 2000 - 1042.8);
}

}  // namespace

namespace {

struct Arrastre_Textos : Textos_Programa {
    void mueve(double X, double Y) {
        auto* area = static_cast<vlm::Vista_Caja*>(w->draw);
        const QPoint p(vlm::Pantalla_X(X), vlm::Pantalla_Y(Y));
        QMouseEvent e(QEvent::MouseMove, p, area->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(area, &e);
        pinta();
    }
};

TEST_F(Arrastre_Textos, MoverGirarYEstirarConElRaton) {
    for (const char* n : {"2371", "2571", "2372", "2572", "2373", "2573"}) {
        EXPECT_TRUE(vlm::ordenes::Hay_Rama(n)) << n;
        EXPECT_TRUE(w->Paneles->Habilitada(n)) << n;
    }
    textos();
    auto& d = Dibujo_Actual;
    const double tol = 2 * d.Zm.EE;
    auto& t = d.TeX.TeX[2];
    const double X1 = t.X1, Y1 = t.Y1;
    orden("2371");
    clic_texto(2);
    EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "texto_muevelo");
    mueve(X1 + 6, Y1 + 5);
    EXPECT_NEAR(t.X1, X1 + 5, tol);
    EXPECT_NEAR(t.Y1, Y1 + 5, tol);
    EXPECT_NEAR(t.X2 - t.X1, 2.8, 1e-9);
    clic(X1 + 6, Y1 + 5);
    EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "texto_mover");
    Orden_Anula(0);

    // A one-character text stretched to 10 units from its first point: 17 high.
    textos();
    auto& u = d.TeX.TeX[1];
    u.Text = "A";
    orden("2373");
    clic(u.X1 + 1, u.Y1);
    EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "texto_modificalo");
    mueve(u.X1 + 10, u.Y1);
    EXPECT_NEAR(u.Alto, 17, 1.7 * tol);
    EXPECT_NEAR(u.Angl, 0, 1);
    clic(u.X1 + 10, u.Y1);
    Orden_Anula(0);

    // Turned towards a pointer due north of the first point: azimuth 0.
    textos();
    auto& v = d.TeX.TeX[3];
    orden("2372");
    clic_texto(3);
    mueve(v.X1, v.Y1 + 8);
    EXPECT_NEAR(std::remainder(v.Angl + 100, 400.0), 0, 1);  // azimuth 0, less 100 grads
    EXPECT_NEAR(v.X2, v.X1, 0.1);
    EXPECT_NEAR(v.Y2 - v.Y1, 2.8, 0.1);
}

}  // namespace

namespace {

using Registro_Ordenes = Entidades_Programa;

// The settings keep the last 100 commands of the run, and none of an earlier one.
TEST_F(Registro_Ordenes, GuardaLasUltimasCienOrdenes) {
    R_Grabar_un_dato_en_Win("Velmora", "Errores", "Ord-5000", std::string_view("9999"));
    for (int i = 0; i < 130; ++i) vlm::ordenes::Orden_Ejecuta("1867");
    const auto n = vlm::ordenes::interaccion().Ordenes_Sesion;
    ASSERT_GT(n, 100);
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Errores", "Ordenes", ""), std::to_string(n));
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Errores", "Ord-" + std::to_string(n), ""), "1867");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Errores", "Ord-" + std::to_string(n - 99), ""), "1867");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Errores", "Ord-" + std::to_string(n - 100), "no"), "no");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Errores", "Ord-5000", "no"), "no");
}

}  // namespace

namespace {

TEST_F(Textos_Programa, ElDialogoModificaUnTexto) {
    EXPECT_TRUE(vlm::ordenes::Hay_Rama("2342"));
    EXPECT_TRUE(w->Paneles->Habilitada("2542"));
    textos();
    auto& t = Dibujo_Actual.TeX.TeX[2];
    t.Color = 1;
    guion.propiedades.push_back({vlm::Cierre::Aceptar, {{1, "MURO"}, {2, "3,5"}, {3, "50"}}, {{5, 1}}, {}});
    orden("2342");
    clic_texto(2);
    ASSERT_FALSE(guion.prop_pedidas.empty());
    EXPECT_EQ(guion.prop_pedidas.back().titulo, "Modificar textos:");
    EXPECT_EQ(t.Text, "MURO");
    EXPECT_DOUBLE_EQ(t.Alto, 3.5);
    EXPECT_DOUBLE_EQ(t.Angl, 50);
    EXPECT_EQ(t.Color, 0);  // "Fondo trasparente" Si
    // Cancelled: nothing changes.
    guion.propiedades.push_back({vlm::Cierre::Cancelar, {{1, "OTRO"}}, {}, {}});
    const auto pedidas = guion.prop_pedidas.size();
    clic_texto(3);
    EXPECT_EQ(guion.prop_pedidas.size(), pedidas + 1);
    EXPECT_EQ(Dibujo_Actual.TeX.TeX[3].Text, "EF");
}

}  // namespace

namespace {

// The layer items of the drawing area's menu on the polyline under the cursor.
TEST_F(Vertices_Programa, MenuDelAreaDesactivaActivaYPasaDeCapa) {
    tres_capas();
    polilineas({{1, 2, 3}});
    auto& d = Dibujo_Actual;
    auto& st = vlm::ordenes::interaccion();
    d.Cn.Cn[1].Capa = 2;
    st.Pol_Cercana = 1;
    EXPECT_TRUE(vlm::ordenes::Menu_Raton_Elige("mn_Capa_act"));
    EXPECT_EQ(d.Capa_Actual, 2);
    EXPECT_EQ(st.Pol_Cercana, 0);
    st.Pol_Cercana = 1;
    vlm::ordenes::Menu_Raton_Elige("mn_Capa_desact");
    EXPECT_EQ(d.Cp.Capas[2].activa, VFalse);
    EXPECT_EQ(st.Pol_Cercana, 0);
    d.Capa_Actual = 3;
    st.Pol_Cercana = 1;
    vlm::ordenes::Menu_Raton_Elige("mn_Capa_pol_ac");
    EXPECT_EQ(d.Cn.Cn[1].Capa, 3);
}

}  // namespace

namespace {

TEST_F(Vertices_Programa, VentanaFijaSeDibujaYSeQuita) {
    polilineas({});
    orden("1816");
    EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "RectanguloV");
    clic(1005, 1995);
    clic(1032, 2005);
    EXPECT_EQ(Ventana_Fija.On, -1);
    EXPECT_NEAR(Ventana_Fija.Xmin, 1005, 2 * Dibujo_Actual.Zm.EE);  // the click at whole pixels
    EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "");
    orden("1816");
    EXPECT_EQ(Ventana_Fija.On, 0);
}

}  // namespace

namespace {

// Captures a point for row `fila` of the open capture list by clicking it;
// the error report's window is watched.
struct Encajar_Programa : Vertices_Programa {
    vlm::platform::VentanaErrorGuionada informes;
    vlm::platform::VentanaErrorGuionada::Instala instala_informes{informes};
    void captura(int fila, int punto) {
        w->Capt->Pulsa_Captura(fila);
        clic_punto(punto);
    }
};

TEST_F(Encajar_Programa, RotacionDeCienGradosConservaLasDistancias) {
    EXPECT_TRUE(vlm::ordenes::Hay_Rama("3059"));
    EXPECT_TRUE(vlm::ordenes::Hay_Rama("3053"));
    auto& p = Dibujo_Actual.Pt;
    polilineas({});
    vlm::ordenes::interaccion().Snap_Punto = true;
    // Base 1 (1010, 2000) -> 2 (1020, 2000); target 6 (1050, 2010) -> 7 (1050, 2020):
    // east turns to north (-100 grads) and 1 lands on 6.
    const double d19 = std::hypot(p.X[9] - p.X[1], p.Y[9] - p.Y[1]);
    orden("3059");
    ASSERT_TRUE(w->Capt);
    captura(0, 1);
    captura(1, 2);
    captura(2, 6);
    // The list cannot complete while a row is missing: a plain message, not
    // the report of a program fault, and nothing moves.
    w->Capt->Acepta();
    EXPECT_DOUBLE_EQ(p.X[1], 1010);
    EXPECT_TRUE(mensaje_visto("Falta capturar un punto de la lista"));
    EXPECT_TRUE(informes.llamadas.empty());
    orden("3059");
    captura(0, 1);
    captura(1, 2);
    captura(2, 6);
    captura(3, 7);
    w->Capt->Acepta();
    EXPECT_NEAR(p.X[1], 1050, 1e-6);
    EXPECT_NEAR(p.Y[1], 2010, 1e-6);
    EXPECT_NEAR(p.X[2], 1050, 1e-6);  // 10 m east of 1 is now 10 m north of it
    EXPECT_NEAR(p.Y[2], 2020, 1e-6);
    EXPECT_NEAR(std::hypot(p.X[9] - p.X[1], p.Y[9] - p.Y[1]), d19, 1e-6);
    EXPECT_EQ(w->Capt->Caption, "");
}

}  // namespace

namespace {

TEST_F(Encajar_Programa, UnaPolilineaCerradaSeMueveUnaVezPorPunto) {
    auto& p = Dibujo_Actual.Pt;
    polilineas({{1, 2, 3, 1}});
    vlm::ordenes::interaccion().Snap_Punto = true;
    // Base 1 -> 2, target 2 -> 3: a shift of 10 m east, no turn; the list
    // holds the polyline and the first `filas` of the four points.
    const int puntos[] = {1, 2, 2, 3};
    auto lista = [&](int filas) {
        orden("3053");
        ASSERT_TRUE(w->Capt);
        w->Capt->Pulsa_Captura(0);
        clic_segmento(1, 2);
        for (int f = 1; f <= filas; ++f) captura(f, puntos[f - 1]);
        w->Capt->Acepta();
    };
    // Without its last row the list moves nothing and says why.
    lista(3);
    EXPECT_DOUBLE_EQ(p.X[1], 1010);
    EXPECT_TRUE(mensaje_visto("Falta capturar un punto de la lista"));
    EXPECT_TRUE(informes.llamadas.empty());
    lista(4);
    EXPECT_NEAR(p.X[1], 1020, 1e-6);
    EXPECT_NEAR(p.X[2], 1030, 1e-6);
    EXPECT_NEAR(p.X[3], 1040, 1e-6);
    EXPECT_NEAR(p.X[4], 1040, 1e-6);  // not on the polyline: stays
}

}  // namespace

namespace {

TEST_F(Vertices_Programa, MallaAscEnteraYDentroDeUnaPolilinea) {
    EXPECT_TRUE(vlm::ordenes::Hay_Rama("1314"));
    EXPECT_TRUE(vlm::ordenes::Hay_Rama("1315"));
    const auto ruta = (carpeta.path() / "malla.asc").string();
    {
        std::ofstream f(ruta);
        f << "ncols 4\nnrows 3\nxllcorner 1000\nyllcorner 2000\ncellsize 10\nNODATA_value -9999\n"
             "1 2 3 4\n5 6 -9999 8\n9 10 11 12\n";
    }
    guion.ficheros.push_back(ruta);
    guion.propiedades.push_back({vlm::Cierre::Aceptar, {}, {{8, 1}}, {}});  // every node
    orden("1314");
    auto& d = Dibujo_Actual;
    EXPECT_EQ(d.Pt.nPtos, 11);  // the no-data node is left out
    EXPECT_EQ(d.Tri.DibujarTrianulos, 0);
    EXPECT_EQ(d.Tri.DibujarCurvado, 1);
    EXPECT_EQ(d.Pun.EstiloColor, 4);
    // The drawing is named after the grid's file, in the store, the tree's
    // row and the tree's header alike, without reopening anything.
    EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(Dibujos.a)].Nombre, "malla.asc");
    auto* nodo = w->FraArbol->TreeView1->Nodo("X" + std::to_string(Dibujos.a));
    ASSERT_NE(nodo, nullptr);
    EXPECT_EQ(nodo->text(0).toStdString(), "malla.asc");
    ASSERT_NE(w->FraArbol->labClase, nullptr);
    EXPECT_TRUE(w->FraArbol->labClase->text().startsWith(QStringLiteral("malla.asc ")))
        << w->FraArbol->labClase->text().toStdString();
}

}  // namespace

namespace {

struct Curvas_Programa : Vertices_Programa {
    // One contour at elevation 105 of 12 vertices along y = 2010, x 1005..1060.
    void curva() {
        auto& cv = Dibujo_Actual.Cv;
        cv.NoCurvas = 1;
        cv.Cv.ReDim(1);
        auto& c = cv.Cv[1];
        c.nVer = 11;
        c.Ver.ReDim(11);
        for (int k = 0; k <= 11; ++k) c.Ver.pon(static_cast<std::size_t>(k), {1005.0 + 5 * k, 2010.0, 105.0});
        c.Maest = VTrue;
        Dibujo_Actual.Tri.DibujarCurvado = 1;
    }
};

TEST_F(Curvas_Programa, UnaCurvaPasaAPolilineaYDaSusDatos) {
    polilineas({});
    curva();
    auto& d = Dibujo_Actual;
    const int n0 = d.Pt.nPtos, p0 = d.Cn.NoPoli;
    orden("2742");
    EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Convertircurva en Pol");
    clic(1032, 2030);  // 20 m away: nothing touched
    EXPECT_TRUE(mensaje_visto("No has tocado ninguna curva"));
    guion.propiedades.push_back({vlm::Cierre::Cancelar, {}, {}, {}});
    clic(1032, 2010);
    EXPECT_EQ(d.Pt.nPtos, n0);
    clic(1032, 2010);
    ASSERT_EQ(d.Pt.nPtos, n0 + 12);
    ASSERT_EQ(d.Cn.NoPoli, p0 + 1);
    const auto& r = d.Cn.Cn[static_cast<std::size_t>(p0 + 1)];
    EXPECT_EQ(r.nVer, 12);
    EXPECT_EQ(r.Ver[1], n0 + 1);
    EXPECT_EQ(r.Ver[12], n0 + 12);
    EXPECT_EQ(d.Pt.Codigo[static_cast<std::size_t>(n0 + 12)], "Curva");
    EXPECT_DOUBLE_EQ(d.Pt.z[static_cast<std::size_t>(n0 + 12)], 105);
    EXPECT_EQ(d.Cv.NoCurvas, 1);  // the contour stays
}

// S_FM0's width pads the whole part of the number.
TEST(Curva_Informe, TextoDelInforme) {
    const std::string r = vlm::Curva_Informe(3, 11, 55, true, 105, 0, "T");
    EXPECT_EQ(r,
              "              Curva nº:\t     3\r\n\r\n"
              "        Nº de vertices:\t    11\r\n\r\n"
              "   Longitud horizontal:\t        55.000 m.\r\n"
              "          Cota Maestra:\t       105.000\r\n\r\n"
              "            Superficie:\t       no tiene\r\n\r\n\r\nT");
}

}  // namespace

namespace {

TEST_F(Entidades_Programa, LosPuntosDeCotaCeroSeEliminan) {
    EXPECT_TRUE(w->Paneles->Habilitada("2123"));
    auto& d = Dibujo_Actual;
    tres_capas();
    const int n0 = d.Pt.nPtos;
    ASSERT_GE(n0, 6);
    for (int i = 1; i <= n0; ++i) d.Pt.z[static_cast<std::size_t>(i)] = 10;
    d.Pt.z[1] = 0;       // layer 1
    d.Pt.z[2] = 0;       // layer 2, off
    d.Pt.z[3] = 0.0001;  // stays
    d.Pt.z[4] = -0.0;    // layer 1
    d.Cp.Capas[2].activa = VFalse;
    // Only Yes deletes, after the question with the count.
    for (int r : {vlm::platform::resp::No, vlm::platform::resp::Cancel, vlm::platform::resp::Yes}) {
        guion.cajas.respuestas.clear();
        guion.cajas.respuestas.push_back(r);
        guion.cajas.llamadas.clear();
        orden("2123");
        ASSERT_FALSE(guion.cajas.llamadas.empty());
        // Both are vertices of one polyline, and the question says so.
        EXPECT_EQ(guion.cajas.llamadas[0].prompt,
                  "Se eliminran 2 puntos en capas activas \r\n2 de ellos son vértices de 1 polilíneas, que los "
                  "perderán.\r\n¿Quieres continuar?");
        EXPECT_EQ(guion.cajas.llamadas[0].title, "Eliminar puntos a cota 0:");
        EXPECT_EQ(d.Pt.nPtos, r == vlm::platform::resp::Yes ? n0 - 2 : n0);
    }
    EXPECT_DOUBLE_EQ(d.Pt.z[1], 0);  // the old point 2 moved down
    EXPECT_EQ(d.Sel_Pun.n, 0);
    // None left on a layer that is on: the message, nothing deleted.
    guion.cajas.llamadas.clear();
    orden("2123");
    EXPECT_TRUE(mensaje_visto("No hay puntos en 2D o con cota = 0.000"));
    EXPECT_EQ(d.Pt.nPtos, n0 - 2);
}

// Points at 0 that polylines use, as the corners a parcel division leaves:
// the question says how many of them and in how many polylines before
// anything goes, and No leaves the drawing as it was.
TEST_F(Entidades_Programa, LaCotaCeroDiceQuePolilineasPierdenVertices) {
    auto& d = Dibujo_Actual;
    for (int i = 1; i <= d.Pt.nPtos; ++i) d.Pt.z[static_cast<std::size_t>(i)] = 10;
    d.Cp.Capas[1].activa = VTrue;
    const std::int32_t n = d.Pt.nPtos;
    const double x = d.Pt.X[1], y = d.Pt.Y[1];
    for (const auto& e : {std::pair{0.0, 0.0}, std::pair{5.0, 0.0}, std::pair{5.0, 5.0}, std::pair{0.0, 5.0}})
        Ptos_crea_uno_NXYZC("", x + e.first, y + e.second, 0, "", 1);
    ASSERT_EQ(d.Pt.nPtos, n + 4);
    VArray<std::int32_t> l;
    l.ReDim(5);
    for (int k = 1; k <= 4; ++k) l[static_cast<std::size_t>(k)] = n + k;
    l[5] = n + 1;
    Pol_crea_Indices(5, l);
    const auto puntos = d.Pt;
    const auto polilineas = d.Cn;
    guion.cajas.respuestas.clear();
    guion.cajas.respuestas.push_back(vlm::platform::resp::No);
    guion.cajas.llamadas.clear();
    orden("2123");
    ASSERT_FALSE(guion.cajas.llamadas.empty());
    EXPECT_EQ(guion.cajas.llamadas[0].prompt,
              "Se eliminran 4 puntos en capas activas \r\n4 de ellos son vértices de 1 polilíneas, que los "
              "perderán.\r\n¿Quieres continuar?");
    EXPECT_EQ(d.Pt, puntos);
    EXPECT_EQ(d.Cn, polilineas);
}

}  // namespace

// The order of "Ordenar puntos en X / Y / Z" on a table of surveys: that of a
// stable sort of the points by the coordinate (equal values, -0 and 0
// among them, in index order; NaN last), each point's name, coordinates,
// code, description and layer with it; a survey large enough to be sorted
// in ranges on threads too, its many equal heights in index order.
TEST_F(Entidades_Programa, OrdenarPuntosDaElOrdenEstablePorLaCoordenada) {
    struct Caso {
        const char* nombre;
        const char* orden;
        int eje;  // 0 X, 1 Y, 2 Z
        std::vector<double> valores;
    };
    const double nan = std::nan("");
    std::vector<double> muchos(250000);
    for (std::size_t i = 0; i < muchos.size(); ++i) muchos[i] = double((i * 7919) % 53) * 0.5 - 3;
    muchos[1000] = nan, muchos[77] = -0.0, muchos[78] = 0.0;
    const Caso casos[] = {
        {"ties by X", "2161", 0, {5, 1, 3, 1, 5, -2, 3}},
        {"zero and minus zero by Y", "2162", 1, {0.0, -0.0, -1e-300, 0.0, 1e-300, -0.0}},
        {"NaN last by Z", "2163", 2, {nan, 600.5, nan, -4, 600.5, 1e12}},
        {"one point", "2163", 2, {7}},
        {"a LiDAR-sized survey by Z", "2163", 2, muchos},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        M_Añade_planta("Orden", false);
        auto& C = Dibujo_Actual.Cp;
        C.nocap = 3;
        C.Capas.ReDimPreserve(3);
        for (std::int32_t k = 1; k <= 3; ++k) C.Capas[k] = udt_capa{"Capa" + std::to_string(k), VTrue, 0, 0, 0};
        auto& P = Dibujo_Actual.Pt;
        const auto n = static_cast<std::int32_t>(c.valores.size());
        P.nPtos = n;
        P.Nmb.ReDim(n), P.X.ReDim(n), P.Y.ReDim(n), P.z.ReDim(n), P.Codigo.ReDim(n), P.Inform.ReDim(n), P.CapaP.ReDim(n);
        for (std::int32_t k = 1; k <= n; ++k) {
            const double v = c.valores[std::size_t(k - 1)];
            P.Nmb[k] = std::to_string(k), P.Codigo[k] = "c" + std::to_string(k), P.Inform[k] = "i" + std::to_string(k);
            P.X[k] = c.eje == 0 ? v : k, P.Y[k] = c.eje == 1 ? v : -k, P.z[k] = c.eje == 2 ? v : 2.0 * k;
            P.CapaP[k] = static_cast<std::int16_t>(1 + k % 3);
        }
        const auto antes = P;
        // The expected order: a stable sort of the old indices.
        std::vector<std::int32_t> esperado(static_cast<std::size_t>(n));
        for (std::int32_t k = 0; k < n; ++k) esperado[std::size_t(k)] = k + 1;
        std::stable_sort(esperado.begin(), esperado.end(), [&](std::int32_t a, std::int32_t b) {
            const double x = c.valores[std::size_t(a - 1)], y = c.valores[std::size_t(b - 1)];
            if (std::isnan(x) || std::isnan(y)) return !std::isnan(x) && std::isnan(y);
            return x < y;
        });
        guion.cajas.llamadas.clear();
        orden(c.orden);
        ASSERT_EQ(P.nPtos, n);
        int mal = 0;
        for (std::int32_t i = 1; i <= n && mal < 5; ++i) {
            const auto o = static_cast<std::size_t>(esperado[std::size_t(i - 1)]);
            const bool bien = P.Nmb[i] == antes.Nmb[o] && P.Codigo[i] == antes.Codigo[o] && P.Inform[i] == antes.Inform[o] &&
                              P.CapaP[i] == antes.CapaP[o] &&
                              std::memcmp(&P.X[i], &antes.X[o], sizeof(double)) == 0 &&
                              std::memcmp(&P.Y[i], &antes.Y[o], sizeof(double)) == 0 &&
                              std::memcmp(&P.z[i], &antes.z[o], sizeof(double)) == 0;
            if (!bien) {
                ++mal;
                ADD_FAILURE() << "position " << i << " holds old point " << P.Nmb[i] << " (" << P.Codigo[i] << ", "
                              << P.Inform[i] << ", layer " << P.CapaP[i] << ", " << P.X[i] << ", " << P.Y[i] << ", "
                              << P.z[i] << "), expected " << o;
            }
        }
        EXPECT_TRUE(mensaje_visto(std::string("Puntos ordenados correctamente en ") + "XYZ"[c.eje]));
    }
}

TEST_F(Entidades_Programa, LosPuntosSeOrdenanPorUnaCoordenadaYSusLineasLosSiguen) {
    M_Añade_planta("Orden", false);
    auto& d = Dibujo_Actual;
    const double p[3][3] = {{5, 10, 100}, {1, 20, 200}, {3, 30, 300}};
    const char* nombres[3] = {"a", "b", "c"};
    for (int i = 0; i < 3; ++i) Punto_crea(nombres[i], p[i][0], p[i][1], p[i][2], nombres[i], 0);
    VArray<std::int32_t> l;
    l.ReDim(3);
    l[1] = 1, l[2] = 2, l[3] = 3;
    Pol_crea_Indices(3, l);
    MDT_crear_triangulo(1, 2, 3, true);
    const std::int32_t t = d.Tr.NoTri;
    const std::vector<std::int32_t> esquinas_antes = {d.Tr.V1[t], d.Tr.V2[t], d.Tr.V3[t]};
    orden("2161");
    EXPECT_TRUE(mensaje_visto("Puntos ordenados correctamente en X"));
    EXPECT_EQ(d.Pt.X[1], 1);
    EXPECT_EQ(d.Pt.X[3], 5);
    EXPECT_EQ(d.Pt.Nmb[1], "b");
    EXPECT_EQ(d.Pt.Codigo[3], "a");
    EXPECT_EQ(d.Pt.z[2], 300);
    const auto& c = d.Cn.Cn[d.Cn.NoPoli];
    EXPECT_EQ((std::vector<std::int32_t>{c.Ver[1], c.Ver[2], c.Ver[3]}), (std::vector<std::int32_t>{3, 1, 2}));
    // Old point k is new point 3, 1, 2 for k = 1, 2, 3.
    const std::int32_t nuevo[4] = {0, 3, 1, 2};
    EXPECT_EQ((std::vector<std::int32_t>{d.Tr.V1[t], d.Tr.V2[t], d.Tr.V3[t]}),
              (std::vector<std::int32_t>{nuevo[esquinas_antes[0]], nuevo[esquinas_antes[1]], nuevo[esquinas_antes[2]]}));
    // Two swaps of the same pair give the drawing back.
    orden("2161");
    for (const char* n : {"2164", "2164", "2165", "2165"}) orden(n);
    EXPECT_EQ(d.Pt.X[1], 1);
    EXPECT_EQ(d.Pt.Y[1], 20);
    EXPECT_EQ(d.Pt.z[1], 200);
    orden("2164");
    EXPECT_EQ(d.Pt.X[1], 20);
    EXPECT_EQ(d.Pt.Y[1], 1);
}
