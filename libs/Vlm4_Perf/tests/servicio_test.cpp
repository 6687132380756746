// The profile service's hand-over, progress steps, number texts and error
// convention.
#include <gtest/gtest.h>

#include "common/registro.h"
#include "libs/Vlm4_Geo/entorno.h"
#include "libs/Vlm4_Perf/c_perfil1.h"
#include "libs/Vlm4_Perf/tests/tin_prueba.h"
#include "platform/dialogs/dialogos_guion.h"
#include "platform/progress/progreso.h"
#include "types/records_texto.h"
#include "vlm_test/support.h"

namespace {

using vlm::perf::prueba::Carga_TIN;

// In each case the bar's maximum is the whole quotient of maximo by intervalo, plus 1: 50 / 6
// gives 8, so 9. With one division the step is not the maximum itself (10 gives 2), and a division
// count of 0 is written back as 1.
TEST(Servicio, PasosDeProgreso) {
    struct Caso {
        std::int32_t maximo;
        std::int16_t divisiones;
        std::int32_t intervalo;
        double tope;
        std::int16_t escrito;
    };
    const Caso casos[] = {
        {0, 100, 1, 1, 100}, {10, 1, 2, 6, 1}, {1000, 100, 10, 101, 100}, {3, 100, 1, 4, 100}, {50, 0, 6, 9, 1},
    };
    for (const auto& c : casos) {
        c_Perfil1 p;
        vlm::platform::BarraProgresoMemoria barra;
        p.Progreso = &barra;
        // The method writes the count back through the pointer, so it gets a copy and the table
        // stays constant.
        std::int16_t d = c.divisiones;
        EXPECT_EQ(p.Progreso_Inicia_intervalo(c.maximo, &d), c.intervalo) << c.maximo << "/" << c.divisiones;
        EXPECT_EQ(barra.max(), c.tope) << c.maximo;
        EXPECT_TRUE(barra.Visible());
        EXPECT_EQ(d, c.escrito);
    }
    // Without a bar the steps are the same and nothing fails.
    c_Perfil1 p;
    EXPECT_EQ(p.Progreso_Inicia_intervalo(1000, std::int16_t{100}), 10);
}

TEST(Servicio, EntregaYListaDeAristas) {
    vlm::test::FreshProfile perfil;
    c_Perfil1 p;
    Carga_TIN(p, 20, 100, [](double, double) { return 5.0; });
    p.Mete_Datos3(nullptr, true, nullptr);
    EXPECT_EQ(p.Rt, 0);  // SinMDT keeps the (empty) list
    p.Mete_Datos2(nullptr);
    // Kept as the size of a full list, to recognise a rebuild further down.
    const std::int32_t aristas = p.Rt;
    EXPECT_EQ(aristas, static_cast<std::int32_t>(vlm::perf::prueba::Lados(p).size()));
    // Mete_Datos2 rebuilds nothing while the list holds an edge.
    p.Rt = 3;
    // The count of 3 is false on purpose: a rebuild would replace it with the real number of
    // edges.
    p.Mete_Datos2(nullptr);
    EXPECT_EQ(p.Rt, 3);
    // Unlike Mete_Datos2, this hand-over builds the list again even though the count is not 0.
    p.Mete_Datos1(nullptr, false);
    EXPECT_EQ(p.Rt, aristas);
    // The obsolete hand-over only says so.
    std::vector<std::string> avisos;
    // The lambda holds avisos by reference, so the earlier sink has to be put back before avisos
    // goes out of scope.
    auto previo = vlm::geo::Pon_Sumidero_Mensajes([&](const std::string& t, int, const std::string&) { avisos.push_back(t); });
    VArray<double> d;
    VArray<std::string> s;
    VArray<std::int16_t> c16;
    VArray<udt_Conexion> pol;
    VArray<udt_capa> capas;
    VArray<std::int32_t> b;
    std::int32_t col = 0;
    const auto antes = p.Sacar();
    p.Mete_Datos(0, d, d, d, s, s, s, c16, 0, pol, 0, capas, 0, b, b, b, col, 0, 0, 0, nullptr, 0, 0);
    vlm::geo::Pon_Sumidero_Mensajes(previo);
    EXPECT_EQ(avisos, std::vector<std::string>{"obsoleto"});
    // The empty arrays and zeros passed above would show here if the call had stored them.
    EXPECT_EQ(p.Sacar(), antes);
}

TEST(Servicio, LaEntregaDelModeloTomaLosTriangulos) {
    c_Perfil1 p;
    Carga_TIN(p, 10, 50, [](double x, double) { return x; });
    // Copies, so that the check after the hand-over compares with arrays the call could not alter.
    const auto v1 = p.V1, v2 = p.V2, v3 = p.V3;
    const std::int32_t n = p.NoTri;
    vlm::platform::BarraProgresoMemoria barra;
    p.Meter_TRI(p.nPtos, p.X, p.Y, p.z, n, v1, v2, v3, nullptr, &barra);
    EXPECT_EQ(p.NoTri, n);
    EXPECT_EQ(p.V1, v1);
    EXPECT_EQ(p.Progreso, &barra);
    // The edge list is built with the bar given, and the bar ends full.
    p.NoTri = v1.UBound();
    // Passing false asks for the edge list; the test above passes true and gets none.
    p.Mete_Datos3(nullptr, false, &barra);
    EXPECT_GT(p.Rt, 0);
    EXPECT_EQ(barra.Value(), barra.max());
}

TEST(Servicio, MeterYSacarDevuelvenElDibujo) {
    u_Velmora1 r;
    r.CLASE = "PLANTA";
    r.Nombre = "Parcela";
    r.Pt.nPtos = 2;
    // Index 0 is a filler again: two points, three values. Layers and curves below follow the same
    // rule.
    r.Pt.X.assign({0, 1, 2});
    r.Pt.Y.assign({0, 3, 4});
    r.Pt.z.assign({0, 5, 6});
    r.Tr.NoTri = -1;
    r.Cp.nocap = 1;
    r.Cp.Caprincipal = 1;
    r.Cp.Capas.assign({udt_capa{}, udt_capa{"Uno", VTrue, 255, 0, 1}});
    T_Curvado0 linea;
    linea.nVer = 2;
    linea.Ver.assign(std::vector<T_vert0>{T_vert0{}, T_vert0{0.5, 3.5, 5.5}, T_vert0{1.5, 3.75, 5.5}});
    r.Cv.NoCurvas = 1;
    r.Cv.Cv.assign(std::vector<T_Curvado0>{T_Curvado0{}, linea});
    // The same drawing as a stored record that lends its entities to the
    // drawing on screen: it holds none of them itself.
    u_Velmora1 prestado;
    prestado.CLASE = r.CLASE;
    prestado.Nombre = r.Nombre;
    prestado.Cp = r.Cp;
    prestado.Cv.Param = r.Cv.Param;
    // Points, triangles and curves reach this record only through the loan from r; name, class,
    // layers and curve parameters are its own.
    prestado.Prestado = Prestamo_Entidades(r.Pt, r.Tr, r.Cn, r.TeX, r.Cv);
    for (const u_Velmora1* caso : {&r, &prestado}) {
        SCOPED_TRACE(caso == &r ? "own" : "lent");
        c_Perfil1 p;
        p.Meter(*caso);
        // Both forms must give back the same full drawing, so a caller of Sacar cannot tell a lent
        // record from one with its own entities.
        EXPECT_EQ(p.Sacar(), r);
        EXPECT_EQ(p.Sacar().Cv, r.Cv);
    }
}

TEST(Servicio, TextosDeNumeros) {
    struct Caso {
        double v;
        std::int16_t dec, ancho;
        const char* texto;
    };
    // The width counts only the places before the decimal point, sign included: 3 decimals and
    // width 6 give 6 + 1 + 3 = 10 characters. A longer number is not cut, and one that rounds to
    // zero loses its minus sign.
    const Caso casos[] = {{1, 0, 4, "   1"}, {12.3456, 3, 6, "    12.346"}, {101.25, 3, 0, "101.250"},
                          {-2.5, 1, 3, " -2.5"}, {123456.7, 2, 3, "123456.70"}, {-0.0001, 3, 0, "0.000"}};
    for (const auto& c : casos) EXPECT_EQ(c_Perfil1::Num_Texto_Perfil(c.v, c.dec, c.ancho), c.texto) << c.v;
}

TEST(Servicio, UnFalloSeInformaYNoSeLanza) {
    vlm::test::FreshProfile perfil;
    vlm::platform::DialogosGuionados dialogos;
    // Installed before the failing call, so that its message lands in dialogos.llamadas, where the
    // test can read it.
    vlm::platform::DialogosGuionados::Instala instala(dialogos);
    c_Perfil1 p;
    std::string listado = "antes";
    std::int32_t n = 0;
    VArray<double> d, h;
    VArray<std::string> cd;
    T_Perfiles P;
    // The failure has to end inside the method: an exception that got out would fail the test
    // here.
    p.Perfil_POL2(3, nullptr, listado, n, d, h, cd, P);  // no polyline 3
    ASSERT_EQ(dialogos.llamadas.size(), 1u);
    EXPECT_EQ(dialogos.llamadas[0].prompt, "*Perfil Polilínea en  - Error nº 9: Subscript out of range");
    // The text shown is also stored in the settings, which is why the test starts from a fresh
    // profile.
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Errores", "Lugar 1", ""), dialogos.llamadas[0].prompt);
    EXPECT_EQ(listado, "antes");
    // Polyline 0 touches nothing and reports nothing.
    p.Perfil_POL2(0, nullptr, listado, n, d, h, cd, P);
    // Still the one message of the first call.
    EXPECT_EQ(dialogos.llamadas.size(), 1u);
}

}  // namespace
