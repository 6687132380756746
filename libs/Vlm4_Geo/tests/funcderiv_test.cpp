/*
 * Checks the logarithmic, trigonometric and hyperbolic functions of cgeo_FuncDeriv1, first with
 * the angle factor RPi still at 0 and then with factors the test sets. Expected failures go
 * through numero, which turns a thrown ErrorGeo into its number.
 */
#include "libs/Vlm4_Geo/cgeo_FuncDeriv1.h"

#include <gtest/gtest.h>

#include <cmath>

#include "libs/Vlm4_Geo/errores.h"

using vlm::geo::ErrorGeo;

namespace {
// A result of 0 means that f finished without an ErrorGeo. Other exception types are not caught
// here and fail the test.
int numero(auto&& f) {
    try {
        f();
    } catch (const ErrorGeo& e) {
        return e.Number;
    }
    return 0;
}
}  // namespace

TEST(FuncDeriv, SinFactorTodoAnguloEsCero) {
    cgeo_FuncDeriv1 f;
    EXPECT_EQ(f.Pi, 0);
    EXPECT_EQ(f.RPi, 0);
    EXPECT_EQ(f.F_Sen(123), 0);
    EXPECT_EQ(f.F_Tan(123), 0);
    EXPECT_EQ(f.F_Cos(123), 1);
    EXPECT_EQ(f.F_ArcSen(123), 0);
    EXPECT_DOUBLE_EQ(f.F_ArcCos(123), 2 * std::atan(1.0));
}

TEST(FuncDeriv, FuncionesYErrores) {
    cgeo_FuncDeriv1 f;
    EXPECT_NEAR(f.F_Log10(100), 2, 1e-15);
    EXPECT_EQ(f.F_LogN(1), 0);
    EXPECT_NEAR(f.F_SenH(1), std::sinh(1.0), 1e-15);
    EXPECT_NEAR(f.F_CosH(1), std::cosh(1.0), 1e-15);
    EXPECT_NEAR(f.F_TanH(0.5), std::tanh(0.5), 1e-15);
    // The factor multiplies the angle, so 100 grads become pi / 2 and the sine is 1.
    f.RPi = 3.141592653589793 / 200;  // grads
    EXPECT_NEAR(f.F_Sen(100), 1, 1e-15);
    EXPECT_NEAR(f.F_Cos(200), -1, 1e-15);
    EXPECT_NEAR(f.F_Tan(50), 1, 1e-15);
    // The inverse functions scale their argument by the same factor: 50 * 0.01 = 0.5. This value
    // stays in force for the error cases below.
    f.RPi = 0.01;
    EXPECT_NEAR(f.F_ArcSen(50), std::asin(0.5), 1e-15);
    EXPECT_NEAR(f.F_ArcCos(50), std::acos(0.5), 1e-15);

    EXPECT_EQ(numero([&] { f.F_Log10(0); }), 5);
    EXPECT_EQ(numero([&] { f.F_LogN(-1); }), 5);
    EXPECT_EQ(numero([&] { f.F_TanH(1000); }), 6);  // not 1: the exponential overflows
    EXPECT_EQ(numero([&] { f.F_SenH(800); }), 6);
    // 200 * 0.01 = 2 lies outside the arcsine's domain and gives 5, while the arccosine of exactly
    // 1 on the next line gives 11.
    EXPECT_EQ(numero([&] { f.F_ArcSen(200); }), 5);
    EXPECT_EQ(numero([&] { f.F_ArcCos(100); }), 11);
}
