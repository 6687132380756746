// Index sorting: texts by UTF-16 code units, doubles by value.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "app/core/util/error_informe.h"
#include "app/core/util/ordena.h"
#include "common/errores.h"
#include "platform/errorwin/ventana_error_guion.h"
#include "vlm_test/support.h"

namespace {

// Slot 0 is a filler, so the keys count from 1 as the sorting routines expect.
VArray<std::string> textos(std::initializer_list<const char*> v) {
    VArray<std::string> a;
    a.push_back("");
    for (auto* s : v) a.push_back(s);
    return a;
}
VArray<double> nums(std::initializer_list<double> v) {
    VArray<double> a;
    a.push_back(0);
    for (double x : v) a.push_back(x);
    return a;
}
// ReDim(n) gives the slots 0 to n, so entry i can point to key i.
VArray<std::int32_t> identidad(std::int32_t n) {
    VArray<std::int32_t> I;
    I.ReDim(n);
    for (std::int32_t i = 0; i <= n; ++i) I[static_cast<std::size_t>(i)] = i;
    return I;
}
// Drops slot 0, which is outside the ranges that start at 1.
std::vector<std::int32_t> desde1(const VArray<std::int32_t>& I) { return {I.begin() + 1, I.end()}; }

TEST(Ordena, TextosPorIndice) {
    auto S = textos({"b", "a", "c"});
    auto I = identidad(3);
    Ordena_StringIndexArray0(S, I, 1, 3);
    EXPECT_EQ(desde1(I), (std::vector<std::int32_t>{2, 1, 3}));
    EXPECT_EQ(S[1], "b");  // the keys do not move

    auto S2 = textos({"abc", "a", "Z", "ab", "", "b"});
    auto I2 = identidad(6);
    Ordena_StringIndexArray0(S2, I2, kSinLimite, kSinLimite);  // bounds of I: 0..6
    std::vector<std::string> orden;
    for (std::size_t k = 0; k < I2.size(); ++k) orden.push_back(S2[static_cast<std::size_t>(I2[k])]);
    // Slot 0 takes part too, so its filler is one of the two empty texts. "Z" (5A) precedes "a"
    // (61) because code units are compared, not letters.
    EXPECT_EQ(orden, (std::vector<std::string>{"", "", "Z", "a", "ab", "abc", "b"}));
}

TEST(Ordena, UnidadesUtf16) {
    // U+FF21 (fullwidth A) is above U+10000 in UTF-8 byte order but below it
    // in UTF-16 code units (surrogates D800-DFFF).
    EXPECT_TRUE(vlm::menor_utf16("\xF0\x90\x80\x80", "\xEF\xBC\xA1"));
    EXPECT_FALSE(vlm::menor_utf16("\xEF\xBC\xA1", "\xF0\x90\x80\x80"));
    EXPECT_TRUE(vlm::menor_utf16("ñ", "ó"));
    // "z" is U+007A and "ñ" U+00F1, so "z" comes first, unlike in the Spanish alphabet.
    EXPECT_TRUE(vlm::menor_utf16("z", "ñ"));
}

TEST(Ordena, InsercionYParticionDanElMismoOrden) {
    std::mt19937 g(7);
    for (int n : {1, 2, 7, 8, 9, 50, 1000}) {
        VArray<std::string> S;
        S.push_back("");
        for (int i = 0; i < n; ++i) S.push_back(std::to_string(g() % 97));  // many equal keys
        auto I = identidad(n);
        Ordena_StringIndexArray0(S, I, 1, n);
        // Fails just if a later key is smaller than the one before it, so equal keys may come in
        // either order.
        for (int i = 1; i < n; ++i) EXPECT_FALSE(vlm::menor_utf16(S[I[i + 1]], S[I[i]])) << n;
        auto v = desde1(I);
        std::sort(v.begin(), v.end());
        // Without this, an index lost or repeated could go unnoticed, since the keys would still
        // be in order.
        for (int i = 0; i < n; ++i) EXPECT_EQ(v[i], i + 1);  // a permutation
    }
    // A sub-range leaves the rest alone.
    auto S = textos({"d", "c", "b", "a"});
    auto I = identidad(4);
    Ordena_StringIndexArray0(S, I, 2, 3);
    // Just slots 2 and 3 ("c", "b") are swapped; "d" and "a" stay although they are out of place.
    EXPECT_EQ(desde1(I), (std::vector<std::int32_t>{1, 3, 2, 4}));
}

TEST(Ordena, Doubles) {
    VArray<std::int32_t> I;
    Ordena_Double_Index_Array0(nums({2.5, -1, 0, -0.5}), I, 1, kSinLimite);
    EXPECT_EQ(desde1(I), (std::vector<std::int32_t>{2, 4, 3, 1}));
    // Beyond the range the text keys were good for, the order stays numeric.
    Ordena_Doubles_con_Indice(5, nums({1e12, -3e11, 5e-4, 7e11, -1e15}), I, nullptr, "");
    EXPECT_EQ(desde1(I), (std::vector<std::int32_t>{5, 2, 3, 4, 1}));
    // Near-ties: any order was allowed; here equal values keep index order.
    Ordena_Doubles_con_Indice(3, nums({1.0002, 1.0001, 1.0001}), I, nullptr, "");
    EXPECT_EQ(desde1(I), (std::vector<std::int32_t>{2, 3, 1}));
    Ordena_Doubles_con_Indice(0, nums({}), I, nullptr, "");
    EXPECT_EQ(I.size(), 1u);
}

TEST(Ordena, FallosVanAlInformeCentral) {
    vlm::test::FreshProfile perfil;
    vlm::platform::VentanaErrorGuionada ventana;
    vlm::platform::VentanaErrorGuionada::Instala i(ventana);
    auto S = textos({"a", "b"});
    VArray<std::int32_t> I;
    I.ReDim(2);
    I[1] = 2;
    I[2] = 9;  // beyond S
    // The bad index raises error 9 inside the sort, which is caught there and reported, so nothing
    // is thrown at the caller.
    Ordena_StringIndexArray0(S, I, 1, 2);
    VArray<std::int32_t> J;
    // The values end at 2 but the range asks for 5.
    Ordena_Double_Index_Array0(nums({1, 2}), J, 1, 5);
    ASSERT_EQ(ventana.llamadas.size(), 2u);
    // The text is compared exactly, and this prefix has no space before the dash.
    EXPECT_EQ(ventana.llamadas[0].donde, "Ordena_StringIndexArray0- Error nº 9: Subscript out of range");
    EXPECT_EQ(ventana.llamadas[1].donde, "Ordena_Double_Index_Array0 - Error nº 9: Subscript out of range");
    // J was sized to the requested range before the failure and keeps that size.
    EXPECT_EQ(J.UBound(), 5);
}

TEST(Ordena, CopiaIntercambiaYExtremos) {
    std::int32_t a = 1, b = 2;
    Intercambia_Long(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);

    VArray<std::int32_t> A;
    A.assign({0, 10, 20, 30});
    VArray<std::int32_t> B;
    // The last argument, 1, reverses the elements: 10, 20, 30 becomes 30, 20, 10.
    Copia_Lista_Long(3, A, B, 1);
    EXPECT_EQ(desde1(B), (std::vector<std::int32_t>{30, 20, 10}));
    Copia_Lista_Long(1, A, B, 0);  // a plain copy of the whole of A
    EXPECT_EQ(B, A);

    double mxX = 0, mnX = 0, mxY = 0, mnY = 0, mxZ = 0, mnZ = 0;
    bool error = false;
    // Slot 0 must be left out: its filler 0 would otherwise become the minimum of Y, which is 4.
    MaxMin_3_Matriz(nums({3, -1, 2}), nums({5, 6, 4}), nums({0, 9, -2}), mxX, mnX, mxY, mnY, mxZ, mnZ, error);
    EXPECT_FALSE(error);
    EXPECT_EQ(mxX, 3);
    EXPECT_EQ(mnX, -1);
    EXPECT_EQ(mxY, 6);
    EXPECT_EQ(mnY, 4);
    EXPECT_EQ(mxZ, 9);
    EXPECT_EQ(mnZ, -2);
    mxX = 77;
    // A single value per axis sets the error flag and leaves the outputs as they were, which the
    // 77 shows.
    MaxMin_3_Matriz(nums({3}), nums({5}), nums({0}), mxX, mnX, mxY, mnY, mxZ, mnZ, error);
    EXPECT_TRUE(error);
    EXPECT_EQ(mxX, 77);
    MaxMin_3_Matriz(VArray<double>(), nums({5}), nums({0}), mxX, mnX, mxY, mnY, mxZ, mnZ, error);
    EXPECT_TRUE(error);
}

TEST(Ordena, MaxMinConYCortaInformaElPaso) {
    vlm::test::FreshProfile perfil;
    vlm::platform::VentanaErrorGuionada ventana;
    vlm::platform::VentanaErrorGuionada::Instala i(ventana);
    VArray<double> X, Y, Z;
    X.ReDim(1500);
    // Y ends at 10 while X and Z reach 1500, so reading Y fails partway through.
    Y.ReDim(10);
    Z.ReDim(1500);
    double a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
    bool error = false;
    MaxMin_3_Matriz(X, Y, Z, a, b, c, d, e, f, error);
    ASSERT_EQ(ventana.llamadas.size(), 1u);
    EXPECT_EQ(ventana.llamadas[0].donde, "MaxMin_3_Matriz 4-1500 - Error nº 9: Subscript out of range");
    // The flag stays false here: this failure goes to the report window, not to the caller.
    EXPECT_FALSE(error);
}

}  // namespace
