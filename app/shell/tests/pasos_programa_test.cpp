// The click steps of the commands on a picked polyline, segment or point in
// the installed program: started from their command number (what the menu
// entry, icon or key runs), then real clicks on the drawing area, to the
// drawing.
#include <QMouseEvent>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "app/commands/menus/paneles_menu.h"
#include "app/commands/motor/despachador.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/construccion/dos_puntos.h"
#include "app/commands/motor/inicio_orden.h"
#include "app/commands/pasos/pasos_interseccion.h"
#include "app/commands/pasos/pasos_segmentos.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/transformadas.h"
#include "app/services/anula.h"
#include "app/shell/tests/programa_comun.h"
#include "app/shell/vista/vista_caja.h"
#include "app/shell/vista/vista_zoom.h"
#include "common/texto.h"

namespace {

struct Pasos_Programa : Programa_Fixture {
    void clic(double X, double Y) { clic_en_vista(*w, X, Y); }
    // A click at fraction t along the segment from point a to point b.
    void clic_segmento(int a, int b, double t = 0.5) {
        const auto& p = Dibujo_Actual.Pt;
        const auto i = static_cast<std::size_t>(a), j = static_cast<std::size_t>(b);
        clic(p.X[i] + t * (p.X[j] - p.X[i]), p.Y[i] + t * (p.Y[j] - p.Y[i]));
    }
    static void pon(int i, double X, double Y, double Z = 0) {
        auto& p = Dibujo_Actual.Pt;
        const auto s = static_cast<std::size_t>(i);
        p.X[s] = X;
        p.Y[s] = Y;
        p.z[s] = Z;
    }
    // The polylines given by their vertex lists, on layer 1, drawn.
    static void polilineas(std::initializer_list<std::vector<int>> listas) { pon_polilineas(listas); }
    static std::vector<int> vertices(int pol) { return vertices_de(pol); }
    static const std::string& paso() { return vlm::ordenes::interaccion().Orden_Actual; }
    // A command by its number; where the number's table row is not
    // installed, the start that row makes (Iniciar after the dispatcher
    // took the number).
    static void inicia(const char* numero, const char* filtro, const char* nombre, const char* pick,
                       const char* indicacion) {
        if (vlm::ordenes::Hay_Rama(numero)) {
            orden(numero);
            return;
        }
        vlm::ordenes::interaccion().Orden_Ultima = numero;
        std::int16_t cancelado = 0;
        Iniciar(filtro, nombre, pick, cancelado, 0, indicacion, "");
        pinta();
    }
    static void inicia_interseccion() { inicia("3162", "POL", "Pol_inters_pol", "Pol", ""); }
    void SetUp() override {
        Programa_Fixture::SetUp();
        if (HasFatalFailure()) return;
        auto& d = Dibujo_Actual;
        ASSERT_GE(d.Pt.nPtos, 9);
        // Every point far away from the working area but those a test places.
        for (int i = 1; i <= d.Pt.nPtos; ++i) pon(i, 900, 1900, 0);
        d.Tr.NoTri = -1;
        d.TeX.NoTex = 0;
        Zoom_Ventana(990, 1980, 1070, 2060);
        pinta();
        vlm::ordenes::interaccion().Snap_Punto = false;
    }
};

// Each number starts its step with its prompt in the hint label.
TEST_F(Pasos_Programa, CadaNumeroArrancaSuPasoConSuIndicacion) {
    struct Caso {
        const char* numero;
        const char* paso;
        const char* indicacion;
    };
    const Caso casos[] = {
        {"2121", "Puto_Elimina", "Señala un punto existente..."},
        {"2221", "BorraPolilineaSolo", "Señala una polilínea..."},
        {"2231", "Poli_Iguala_cotas", "Señala una polilínea..."},
        {"5406", "Pared_Poli", "Señala una polilínea..."},
        {"9059", "Selecciona_int_Pol", "Señala una polilínea..."},
        {"1419", "GML_Pol", "Señala una polilínea..."},
        {"4209", "Inserta_Pto_Perfil", "Señala el eje en planta..."},
        {"2261", "DivideSegmento0", "Señala un segmento de polilínea..."},
        {"2266", "DivideSegmento5", "Señala un segmento de polilínea..."},
        {"5125", "Eje_Elimina", ""},
    };
    pon(1, 1010, 2000), pon(2, 1030, 2000);
    polilineas({{1, 2}});
    for (const auto& k : casos) {
        SCOPED_TRACE(k.numero);
        EXPECT_TRUE(vlm::ordenes::Hay_Rama(k.numero));
        EXPECT_TRUE(w->Paneles->Habilitada(k.numero));
        orden(k.numero);
        EXPECT_EQ(paso(), k.paso);
        if (*k.indicacion) { EXPECT_EQ(vlm::Trim(vlm::ordenes::interaccion().Etiqueta_Caption), k.indicacion); }
        Orden_Anula(0);
    }
}

// Line A is 1-2-3 along Y = 2000 (x 1010, 1020, 1030), line B is 4-5 along
// X = 1050 (y 2010 .. 2040). The first click takes A near a vertex, the
// second B near an end: the ends clicked meet at (1050, 2000).
TEST_F(Pasos_Programa, DosRectasLlevanSusExtremosAlCruce) {
    struct Caso {
        int a1, a2;      // segment of A clicked, the click nearer to a2
        double zB;       // height of B's points
        int movido_A;    // A's point that moves
        bool fundidos;   // the two moved points became one
    };
    const Caso casos[] = {
        // A's last segment: its last vertex moves; equal heights merge.
        {2, 3, 0.0, 3, true},
        // A's first segment picks A by its start (first half, ties to the
        // start): its first vertex moves; different heights keep two points.
        {2, 1, 5.0, 1, false},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.movido_A);
        pon(1, 1010, 2000), pon(2, 1020, 2000), pon(3, 1030, 2000);
        pon(4, 1050, 2010, k.zB), pon(5, 1050, 2040, k.zB);
        polilineas({{1, 2, 3}, {4, 5}});
        const int antes = Dibujo_Actual.Pt.nPtos;
        inicia_interseccion();
        ASSERT_EQ(paso(), "Pol_inters_pol");
        clic_segmento(k.a1, k.a2, 0.7);
        EXPECT_EQ(paso(), "Pol_inters_pol");
        clic_segmento(4, 5, 0.2);  // B by its start, point 4
        EXPECT_EQ(paso(), "");
        const auto& p = Dibujo_Actual.Pt;
        const auto a = static_cast<std::size_t>(k.movido_A);
        EXPECT_DOUBLE_EQ(p.X[a], 1050);
        EXPECT_DOUBLE_EQ(p.Y[a], 2000);
        if (k.fundidos) {
            // Point 4 went; B now starts at A's moved point, 5 became 4.
            EXPECT_EQ(p.nPtos, antes - 1);
            EXPECT_EQ(vertices(2), (std::vector<int>{k.movido_A, 4}));
            EXPECT_DOUBLE_EQ(p.Y[4], 2040);
        } else {
            EXPECT_EQ(p.nPtos, antes);
            EXPECT_EQ(vertices(2), (std::vector<int>{4, 5}));
            EXPECT_DOUBLE_EQ(p.X[4], 1050);
            EXPECT_DOUBLE_EQ(p.Y[4], 2000);
            EXPECT_DOUBLE_EQ(p.z[4], 5.0);
        }
        EXPECT_EQ(vertices(1), (std::vector<int>{1, 2, 3}));
    }
}

TEST_F(Pasos_Programa, DosRectasParalelasNoMuevenNadaYEsperan) {
    pon(1, 1010, 2000), pon(2, 1030, 2000);
    pon(3, 1010, 2020), pon(4, 1030, 2020);
    polilineas({{1, 2}, {3, 4}});
    inicia_interseccion();
    clic_segmento(1, 2, 0.8);
    clic_segmento(3, 4, 0.2);
    EXPECT_TRUE(mensaje_visto("Son paralelas"));
    EXPECT_EQ(paso(), "Pol_inters_pol");
    const auto& p = Dibujo_Actual.Pt;
    EXPECT_DOUBLE_EQ(p.X[2], 1030);
    EXPECT_DOUBLE_EQ(p.X[3], 1010);
    // A click on nothing changes nothing either; Esc ends it.
    clic(1060, 2050);
    EXPECT_EQ(paso(), "Pol_inters_pol");
    Orden_Anula(0);
    EXPECT_EQ(paso(), "");
}

TEST_F(Pasos_Programa, LaSegundaPolilineaIgualALaPrimeraLaCierra) {
    pon(1, 1010, 2000), pon(2, 1030, 2000), pon(3, 1030, 2030);
    polilineas({{1, 2, 3}});
    inicia_interseccion();
    clic_segmento(1, 2);
    clic_segmento(2, 3);
    EXPECT_EQ(vertices(1), (std::vector<int>{1, 2, 3, 1}));
    EXPECT_EQ(paso(), "");
}

TEST_F(Pasos_Programa, PerimetroDelMdtSoloConUnaPolilineaCerrada) {
    pon(1, 1010, 2000), pon(2, 1030, 2000), pon(3, 1030, 2030);
    pon(4, 1040, 2010), pon(5, 1060, 2010), pon(6, 1060, 2030);
    polilineas({{1, 2, 3}, {4, 5, 6, 4}});
    inicia("2629", "POL", "Pol_Perimetro", "Pol", "P1");
    clic_segmento(1, 2);
    EXPECT_TRUE(mensaje_visto("La polilínea seleccionada, nº 1, no está cerrada"));
    EXPECT_EQ(paso(), "Pol_Perimetro");
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[1].Ver[0], 0);
    clic_segmento(4, 5);
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[2].Ver[0], -200);
    EXPECT_EQ(paso(), "");
}

TEST_F(Pasos_Programa, BorrarUnaPolilineaDejaSusPuntosYSigue) {
    pon(1, 1010, 2000), pon(2, 1030, 2000);
    pon(3, 1010, 2020), pon(4, 1030, 2020);
    polilineas({{1, 2}, {3, 4}});
    const int puntos = Dibujo_Actual.Pt.nPtos;
    orden("2221");
    EXPECT_EQ(paso(), "BorraPolilineaSolo");
    clic(1060, 2050);  // nothing there
    EXPECT_EQ(Dibujo_Actual.Cn.NoPoli, 2);
    clic_segmento(1, 2);
    ASSERT_EQ(Dibujo_Actual.Cn.NoPoli, 1);
    EXPECT_EQ(vertices(1), (std::vector<int>{3, 4}));
    clic_segmento(3, 4);
    EXPECT_EQ(Dibujo_Actual.Cn.NoPoli, 0);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, puntos);
    EXPECT_EQ(paso(), "BorraPolilineaSolo");
}

TEST_F(Pasos_Programa, UnaCotaParaTodosLosVerticesDeLaPolilinea) {
    pon(1, 1010, 2000, 10), pon(2, 1030, 2000, 20), pon(3, 1030, 2030, 30);
    polilineas({{1, 2, 3}});
    orden("2231");
    guion.imputs.push_back({"12.5", vlm::Cierre::Aceptar});
    clic_segmento(2, 3);
    ASSERT_FALSE(guion.imputs_pedidos.empty());
    // The mean of the vertices is offered.
    EXPECT_EQ(guion.imputs_pedidos.back().first, "20.00");
    for (int i : {1, 2, 3}) EXPECT_DOUBLE_EQ(Dibujo_Actual.Pt.z[static_cast<std::size_t>(i)], 12.5) << i;
    EXPECT_EQ(paso(), "Poli_Iguala_cotas");
}

TEST_F(Pasos_Programa, SeleccionDeLosPuntosInterioresTerminaConservandola) {
    pon(1, 1010, 2000), pon(2, 1040, 2000), pon(3, 1040, 2030), pon(4, 1010, 2030);
    pon(5, 1020, 2010), pon(6, 1030, 2020);  // inside
    pon(7, 1060, 2010);                      // outside
    polilineas({{1, 2, 3, 4, 1}});
    orden("9059");
    EXPECT_EQ(paso(), "Selecciona_int_Pol");
    clic_segmento(1, 2);
    EXPECT_EQ(paso(), "");
    const auto& s = Dibujo_Actual.Sel_Pun;
    std::vector<int> sel;
    for (int k = 1; k <= s.n; ++k) sel.push_back(s.L[static_cast<std::size_t>(k)]);
    EXPECT_EQ(sel, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // Clicked on nothing it still ends, keeping what was selected.
    orden("9059");
    clic(1065, 2055);
    EXPECT_EQ(paso(), "");
    EXPECT_EQ(Dibujo_Actual.Sel_Pun.n, 6);
}

TEST_F(Pasos_Programa, BorrarPuntosSeñalandolos) {
    pon(1, 1010, 2000), pon(2, 1030, 2000);
    polilineas({});
    const int antes = Dibujo_Actual.Pt.nPtos;
    orden("2121");
    EXPECT_EQ(paso(), "Puto_Elimina");
    clic(1030, 2000);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, antes - 1);
    EXPECT_DOUBLE_EQ(Dibujo_Actual.Pt.X[1], 1010);
    clic(1050, 2040);  // no point near
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, antes - 1);
    EXPECT_EQ(paso(), "Puto_Elimina");
}

}  // namespace

namespace {

// The end-vertex command takes the existing point near its second click
// even when the snap was off: its first click turns the snap on.
TEST_F(Pasos_Programa, ElVerticeEnElExtremoTomaElPuntoCercanoAunqueElImanEstuvieraApagado) {
    pon(1, 1010, 2000), pon(2, 1030, 2000), pon(3, 1040, 2010);
    polilineas({{1, 2}});
    const int antes = Dibujo_Actual.Pt.nPtos;
    orden("2236");
    ASSERT_EQ(paso(), "Pol_inserta_pto_por_extremo");
    ASSERT_FALSE(vlm::ordenes::interaccion().Snap_Punto);
    clic_segmento(1, 2, 0.8);  // by its end, point 2
    EXPECT_TRUE(vlm::ordenes::interaccion().Snap_Punto);
    // A pixel or two off point 3.
    const double ee = Dibujo_Actual.Zm.EE;
    clic(1040 + 2 * ee, 2010 - ee);
    EXPECT_EQ(vertices(1), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, antes);
    EXPECT_EQ(paso(), "");
}

}  // namespace

namespace {

// The profile polyline first, then a click beside it: the foot of the
// perpendicular goes into the segment it falls on; the step stays.
TEST_F(Pasos_Programa, PuntoDePerfilEnLaPolilineaSeñaladaAntes) {
    pon(1, 1010, 2000), pon(2, 1050, 2000);
    polilineas({{1, 2}});
    const int antes = Dibujo_Actual.Pt.nPtos;
    orden("4209");
    EXPECT_EQ(paso(), "Inserta_Pto_Perfil");
    clic_segmento(1, 2, 0.3);
    EXPECT_EQ(paso(), "Inserta_Pto_Perfil_1");
    clic(1030, 2012);
    const auto& p = Dibujo_Actual.Pt;
    ASSERT_EQ(p.nPtos, antes + 1);
    EXPECT_EQ(vertices(1), (std::vector<int>{1, antes + 1, 2}));
    EXPECT_NEAR(p.X[static_cast<std::size_t>(antes + 1)], 1030, 0.5);
    EXPECT_NEAR(p.Y[static_cast<std::size_t>(antes + 1)], 2000, 1e-6);
    EXPECT_EQ(paso(), "Inserta_Pto_Perfil_1");
}

}  // namespace

namespace {

// 5125: a drawing without alignments says so and ends at the first click,
// whatever was picked; with one, a click on another polyline says it is no
// alignment, a click on the alignment makes it an ordinary polyline.
TEST_F(Pasos_Programa, EliminarAlineacionSoloSobreUnaAlineacion) {
    pon(1, 1010, 2000), pon(2, 1050, 2000);
    pon(3, 1010, 2020), pon(4, 1050, 2020);
    polilineas({{1, 2}, {3, 4}});
    auto& c = Dibujo_Actual.Cn;
    orden("5125");
    EXPECT_EQ(paso(), "Eje_Elimina");
    clic_segmento(1, 2);
    EXPECT_TRUE(mensaje_visto("No hay Alineaciones en el dibujo"));
    EXPECT_EQ(paso(), "");

    struct Caso {
        int tipo;
        bool alineacion;
    };
    for (const Caso k : {Caso{-3200, true}, Caso{-3001, true}, Caso{-3098, true}, Caso{-3000, false},
                         Caso{-3099, false}}) {
        SCOPED_TRACE(k.tipo);
        guion.cajas.llamadas.clear();
        c.Cn[1].Ver[0] = -3200;  // some alignment is in the drawing
        c.Cn[2].Ver[0] = k.tipo;
        orden("5125");
        clic_segmento(3, 4);
        EXPECT_EQ(c.Cn[2].Ver[0], k.alineacion ? 0 : k.tipo);
        EXPECT_EQ(mensaje_visto("No es una alineación"), !k.alineacion);
        EXPECT_EQ(paso(), "Eje_Elimina");
        Orden_Anula(0);
    }
}

}  // namespace

namespace {

// 5406: one click on a closed polyline builds its wall (the dialog's
// defaults) and ends the command.
TEST_F(Pasos_Programa, ParedDeUnaPolilineaCerrada) {
    pon(1, 1010, 2000, 100), pon(2, 1040, 2000, 100), pon(3, 1040, 2030, 100), pon(4, 1010, 2030, 100);
    polilineas({{1, 2, 3, 4, 1}});
    const int polis = Dibujo_Actual.Cn.NoPoli, puntos = Dibujo_Actual.Pt.nPtos;
    orden("5406");
    clic(1060, 2050);  // nothing there: still waiting
    EXPECT_EQ(paso(), "Pared_Poli");
    clic_segmento(1, 2);
    EXPECT_GT(Dibujo_Actual.Cn.NoPoli, polis);
    EXPECT_GT(Dibujo_Actual.Pt.nPtos, puntos);
    EXPECT_EQ(vertices(1), (std::vector<int>{1, 2, 3, 4, 1}));
    EXPECT_EQ(paso(), "");
}

}  // namespace

namespace {

// 1419: the picked parcel written as cadastral GML, then the command ends;
// a click on nothing ends it too, writing nothing.
TEST_F(Pasos_Programa, GmlDeLaParcelaSeñalada) {
    pon(1, 1010, 2000), pon(2, 1040, 2000), pon(3, 1040, 2030), pon(4, 1010, 2030);
    polilineas({{1, 2, 3, 4, 1}});
    const auto ruta = carpeta.path() / "parcela.Gml";
    orden("1419");
    clic(1060, 2050);
    EXPECT_EQ(paso(), "");
    EXPECT_FALSE(std::filesystem::exists(ruta));
    orden("1419");
    guion.ficheros.push_back(ruta.string());
    clic_segmento(1, 2);
    EXPECT_EQ(paso(), "");
    ASSERT_TRUE(std::filesystem::exists(ruta));
    std::ifstream f(ruta);
    const std::string texto((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_NE(texto.find("1010.00 2000.00"), std::string::npos) << texto.substr(0, 400);
}

}  // namespace

namespace {

// The first click of the parallels fixes the segment and starts the
// two-point input from the pointer; on empty space it starts it all the same.
TEST_F(Pasos_Programa, LaParalelaEmpiezaPorElSegmentoYLaEntradaDeDosPuntos) {
    pon(1, 1010, 2000), pon(2, 1050, 2000), pon(3, 1050, 2030);
    polilineas({{1, 2, 3}});
    auto& st = vlm::ordenes::interaccion();
    struct Caso {
        double X, Y;
        int p1, p2;  // the segment fixed (0: none)
    };
    for (const Caso k : {Caso{1040, 2000, 1, 2}, Caso{1050, 2010, 2, 3}, Caso{1020, 2040, 0, 0}}) {
        SCOPED_TRACE(k.X);
        vlm::ordenes::extremos() = {};
        inicia("3181", "POL", "Paralela_Segm", "POL", "1SE");
        ASSERT_EQ(paso(), "Paralela_Segm");
        clic(k.X, k.Y);
        EXPECT_TRUE(Estado_Orden.Dos_Puntos_En_Curso);
        EXPECT_EQ(st.Dos_Puntos.ON, VTrue);
        EXPECT_NEAR(st.Dos_Puntos.X1, k.X, 2 * Dibujo_Actual.Zm.EE);
        EXPECT_NEAR(st.Dos_Puntos.Y1, k.Y, 2 * Dibujo_Actual.Zm.EE);
        const auto& e = vlm::ordenes::extremos();
        EXPECT_EQ(e.Seg_Pto1_Fijo, k.p1);
        EXPECT_EQ(e.Seg_Pto2_Fijo, k.p2);
        EXPECT_EQ(vlm::ordenes::Pol_Inicial_Paralela(), k.p1 ? 1 : 0);
        Orden_Anula(0);
        EXPECT_EQ(vlm::ordenes::Pol_Inicial_Paralela(), 0);
    }
}

}  // namespace

namespace {

// The vertex-list editor (2244), the GML and the selection inside end at
// their click even when it picks nothing, so the user starts them again for
// another polyline; the single deletion and the wall keep waiting instead.
TEST_F(Pasos_Programa, QueOrdenesTerminanAlSeñalarNada) {
    pon(1, 1010, 2000), pon(2, 1050, 2000);
    polilineas({{1, 2}});
    struct Caso {
        const char* numero;
        const char* paso;
        bool termina;
    };
    for (const Caso k : {Caso{"2244", "Polilinea_Edita", true}, Caso{"2221", "BorraPolilineaSolo", false},
                         Caso{"1419", "GML_Pol", true}, Caso{"9059", "Selecciona_int_Pol", true},
                         Caso{"5406", "Pared_Poli", false}}) {
        SCOPED_TRACE(k.numero);
        orden(k.numero);
        ASSERT_EQ(paso(), k.paso);
        clic(1030, 2045);
        EXPECT_EQ(paso(), k.termina ? "" : k.paso);
        Orden_Anula(0);
    }
}

}  // namespace

namespace {

// The merge after the intersection: only the two points given are looked at;
// b's polyline vertices and triangle corners become a's, and the points
// after b move down one number.
TEST_F(Pasos_Programa, FundirDosPuntosCoincidentesRenumeraPolilineasYTriangulos) {
    struct Caso {
        double dz;
        bool funde;
    };
    for (const Caso k : {Caso{0.0, true}, Caso{0.00009, true}, Caso{0.0002, false}}) {
        SCOPED_TRACE(k.dz);
        auto& d = Dibujo_Actual;
        pon(1, 1010, 2000, 5), pon(2, 1020, 2010), pon(3, 1010, 2000, 5 + k.dz), pon(4, 1030, 2000),
            pon(5, 1030, 2030);
        // A third point on the same spot is not one of the two and stays.
        pon(6, 1010, 2000, 5);
        polilineas({{3, 4}, {1, 2}});
        d.Tr.NoTri = 1;
        d.Tr.V1.ReDim(1), d.Tr.V2.ReDim(1), d.Tr.V3.ReDim(1);
        d.Tr.V1[0] = 3, d.Tr.V2[0] = 4, d.Tr.V3[0] = 5;
        d.Tr.V1[1] = 2, d.Tr.V2[1] = 4, d.Tr.V3[1] = 5;
        const int antes = d.Pt.nPtos;
        EXPECT_EQ(vlm::ordenes::Funde_Puntos_Coincidentes(1, 3), k.funde);
        if (k.funde) {
            EXPECT_EQ(d.Pt.nPtos, antes - 1);
            EXPECT_EQ(vertices(1), (std::vector<int>{1, 3}));
            EXPECT_EQ(vertices(2), (std::vector<int>{1, 2}));
            ASSERT_EQ(d.Tr.NoTri, 1);
            EXPECT_EQ(std::vector<int>({d.Tr.V1[0], d.Tr.V2[0], d.Tr.V3[0]}), (std::vector<int>{1, 3, 4}));
            EXPECT_EQ(std::vector<int>({d.Tr.V1[1], d.Tr.V2[1], d.Tr.V3[1]}), (std::vector<int>{2, 3, 4}));
            EXPECT_DOUBLE_EQ(d.Pt.X[5], 1010);  // the former point 6
        } else {
            EXPECT_EQ(d.Pt.nPtos, antes);
            EXPECT_EQ(vertices(1), (std::vector<int>{3, 4}));
        }
    }
    EXPECT_FALSE(vlm::ordenes::Funde_Puntos_Coincidentes(2, 2));
}

}  // namespace
