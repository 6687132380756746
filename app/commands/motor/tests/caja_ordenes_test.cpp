/*
 * Checks the typed-coordinate entry from text to delivered point: splitting the text into a type
 * and two numbers, refusing malformed text, and accepting an entry. Acceptance is driven through a
 * fixture whose mouse services record what arrives and whose scripted dialogs record the refusals.
 * The typed point travels in the shared interaction state, not in the mouse arguments, so the
 * fixture resets that state before and after each of its tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "app/commands/motor/caja_ordenes.h"
#include "app/commands/motor/estado_interaccion.h"
#include "platform/dialogs/dialogos_guion.h"

using namespace vlm::ordenes;

TEST(CajaOrdenes, EvaluacionYLectura) {
    // The comma separates the two numbers and the point is the decimal mark: "12,5" gives 12 and
    // 5, not 12.5. A missing second number reads as 0. A null lectura skips the readout check.
    struct {
        const char* texto;
        const char* tipo;
        double a, b;
        const char* lectura;
    } casos[] = {
        {"12,5", "@ Absolutas", 12, 5, "Absolutas:    X = 12.000 ,   Y = 5.000"},
        {"12.5 7", "@ Absolutas", 12.5, 7, nullptr},
        {" 12", "@ Absolutas", 12, 0, nullptr},
        {"@3,4", "@ Relativas", 3, 4, "Realativas:  Incremento en X = 3.000,   en Y= 4.000"},
        {"10<100", "< Absolutas", 10, 100, "Absolutas:    Distancia = 10.000 ,    Acimut = 100.00000"},
        {"@10<50", "< Relativas", 10, 50, "Relativas:  Distancia = 10.000 ,    Ángulo = 50.00000"},
        {",", "@ Absolutas", 0, 0, nullptr},
    };
    for (const auto& c : casos) {
        // Evaluation is lenient: "," yields 0 and 0 here, although Comprueba_Entrada refuses the
        // same text in the next test.
        Entrada e = Evalua_Entrada(c.texto);
        EXPECT_EQ(e.tipo, c.tipo) << c.texto;
        EXPECT_DOUBLE_EQ(e.primero, c.a) << c.texto;
        EXPECT_DOUBLE_EQ(e.segundo, c.b) << c.texto;
        if (c.lectura) { EXPECT_EQ(Lectura_Entrada(e), c.lectura) << c.texto; }
    }
}

TEST(CajaOrdenes, EntradasMalEscritasSeRechazan) {
    // An empty result means the text is accepted.
    for (const char* bien : {"1,2", "1.5,2.5", "12.5 7", "1 , 2", " 12", "@1,1", "10<100", "-3.5,-0.25", "@ 3, 4"})
        EXPECT_EQ(Comprueba_Entrada(bien), "") << bien;
    for (const char* mal : {"1.5,2.5,3", "1,2,3", "1.2.3", "1..2,3", "<10,50", "1-2,3", ",", "-", "@", "1,", "1 2 3"})
        EXPECT_NE(Comprueba_Entrada(mal), "") << mal;
    // A number past the largest double (1.8e308) would be read as 0: the point would go to the origin, or a
    // polar entry along azimuth 0. One of 400 digits is refused; one whose digits all come after a row of
    // zeros below the smallest double is as good as 0 and taken.
    const std::string enorme = "1" + std::string(399, '1'), diminuto = "0." + std::string(400, '0') + "1";
    for (const std::string& mal : {enorme + ",5", "5," + enorme, "-" + enorme + " 5", "@" + enorme + ",0",
                                   "10<" + enorme, ".5<" + enorme})
        EXPECT_EQ(Comprueba_Entrada(mal), Aviso_Mal_Escrita) << mal.substr(0, 12);
    EXPECT_EQ(Comprueba_Entrada(diminuto + ",5"), "");
    // 1e300 still fits a double, so the size of the value decides, not the count of digits.
    EXPECT_EQ(Comprueba_Entrada("1" + std::string(300, '0') + ",5"), "");
}

namespace {
struct Entrega : ::testing::Test {
    vlm::platform::DialogosGuionados d;
    // Declared after d, so it is destroyed first, while d still exists.
    std::unique_ptr<vlm::platform::DialogosGuionados::Instala> inst;
    std::vector<std::pair<double, double>> recibidos;
    int movimientos = 0;
    bool falla = false;
    Servicios_Caja previos;
    void SetUp() override {
        Interaccion_Reinicia();
        Caja_Reinicia();
        inst = std::make_unique<vlm::platform::DialogosGuionados::Instala>(d);
        Servicios_Caja s;
        s.Pantalla_X = [](double x) { return static_cast<std::int32_t>(x); };
        s.Pantalla_Y = [](double y) { return static_cast<std::int32_t>(y); };
        s.draw_MouseMove = [this](int b, int, float, float) {
            EXPECT_EQ(b, 10);
            ++movimientos;
            // During delivery the typed flag must be up and snapping off, even if the user had
            // snap on.
            EXPECT_TRUE(interaccion().Entrada_Tecleada);
            EXPECT_FALSE(interaccion().Snap_Punto);
        };
        s.draw_MouseUp = [this](int b, int, float, float) {
            EXPECT_EQ(b, 10);
            if (falla) throw std::runtime_error("falla la orden");
            // Read as doubles from the state; the pixel arguments were truncated to whole numbers.
            recibidos.push_back({interaccion().Punto_Tecleado_X, interaccion().Punto_Tecleado_Y});
        };
        previos = Pon_Servicios_Caja(s);
    }
    void TearDown() override {
        // The lambdas capture this fixture, so they must not stay installed once it is gone.
        Pon_Servicios_Caja(previos);
        Interaccion_Reinicia();
        Caja_Reinicia();
    }
};
}  // namespace

TEST_F(Entrega, AbsolutasRelativasYPolares) {
    // No base point: relative and polar entries are refused, the text stays.
    EXPECT_FALSE(Acepta_Entrada("@1,1"));
    EXPECT_FALSE(Acepta_Entrada("10<100"));
    // Stops the test before llamadas is indexed if a refusal showed no message.
    ASSERT_EQ(d.llamadas.size(), 2u);
    EXPECT_EQ(d.llamadas[0].prompt, Aviso_Relativa);
    EXPECT_EQ(d.llamadas[0].title, "Crear Polilínea");
    EXPECT_TRUE(recibidos.empty());

    ASSERT_TRUE(Acepta_Entrada("1,2"));
    ASSERT_EQ(recibidos.size(), 1u);
    EXPECT_EQ(recibidos[0], std::make_pair(1.0, 2.0));
    EXPECT_EQ(Ultima_Entrada(), "Orden:  1,2");
    // Accepted once is not enough: still no base point.
    EXPECT_FALSE(Acepta_Entrada("@1,1"));

    auto& dp = interaccion().Dos_Puntos;
    // The base point for relative and polar entries is X1, Y1, and it counts only while ON is set.
    dp.X1 = 100;
    dp.Y1 = 200;
    dp.ON = VTrue;
    ASSERT_TRUE(Acepta_Entrada("@1,1"));
    EXPECT_EQ(recibidos.back(), std::make_pair(101.0, 201.0));
    ASSERT_TRUE(Acepta_Entrada("10<100"));
    // The azimuth runs from +Y with 400 units to the turn, so 100 points along +X: 100 + 10 and
    // 200 + 0. The tolerance absorbs trigonometric rounding.
    EXPECT_NEAR(recibidos.back().first, 110, 1e-8);
    EXPECT_NEAR(recibidos.back().second, 200, 1e-8);
    EXPECT_DOUBLE_EQ(dp.X2, recibidos.back().first);
    EXPECT_FALSE(Acepta_Entrada("@10<50"));  // always refused
    std::size_t n = recibidos.size();
    ASSERT_TRUE(Acepta_Entrada("@0,0"));  // taken, nothing handed over
    EXPECT_EQ(recibidos.size(), n);
    EXPECT_EQ(Ultima_Entrada(), "Orden:  @0,0");

    d.llamadas.clear();
    EXPECT_FALSE(Acepta_Entrada("1,2,3"));
    ASSERT_EQ(d.llamadas.size(), 1u);
    EXPECT_EQ(d.llamadas[0].prompt, Aviso_Mal_Escrita);
    // A refused entry leaves the last accepted one in place.
    EXPECT_EQ(Ultima_Entrada(), "Orden:  @0,0");
}

TEST_F(Entrega, UnFalloDeLaOrdenRestauraElSnapYLaEntrada) {
    interaccion().Snap_Punto = true;
    interaccion().Ventana_Pendiente = true;
    falla = true;
    // The exception from the release does not reach the caller, and the entry still counts as
    // taken.
    EXPECT_TRUE(Acepta_Entrada("5,5"));
    EXPECT_TRUE(interaccion().Snap_Punto);
    EXPECT_FALSE(interaccion().Entrada_Tecleada);
    EXPECT_FALSE(interaccion().Ventana_Pendiente);
    EXPECT_EQ(movimientos, 1);
}
