// The quick profile window's rules without its widget: where it is pulled
// back beside its owner, its stored placement, its least size, what the
// cursor reads over the profile, its icons' keys and the colour cycle.
#include <gtest/gtest.h>

#include <cmath>

#include "app/profiles/perfil_rapido_ventana.h"
#include "common/registro.h"
#include "vlm_test/support.h"

namespace {

using namespace vlm::perfiles;

// The setters only store what they are given and the fields are open, so a test sets a placement
// and reads the result straight from them. An untouched window is in state 0 with its designed
// 20505 by 7365.
struct Ventana_Falsa : vlm::Ventana {
    int estado = 0;
    double top = 0, left = 0, width = 20505, height = 7365;
    int WindowState() const override { return estado; }
    void SetWindowState(int e) override { estado = e; }
    double Top() const override { return top; }
    double Left() const override { return left; }
    double Width() const override { return width; }
    double Height() const override { return height; }
    void SetTop(double t) override { top = t; }
    void SetLeft(double l) override { left = l; }
    void SetWidth(double w) override { width = w; }
    void SetHeight(double h) override { height = h; }
};

TEST(Perfil_Ventana_Colocacion, SeRecogeJuntoAlPadre) {
    // Each distance is first cut to the owner's size less 5000, then replaced if negative: 5000
    // for the top, 1000 for the left. The second case rests on that order: 4000 - 5000 gives
    // -1000, which only a later check can turn into 5000.
    struct Caso {
        std::int32_t alto, ancho;
        double top, left, top_final, left_final;
    } casos[] = {
        {9000, 20000, 6000, 100, 4000, 100},    // below the owner's height less 5000
        {4000, 20000, 0, 100, 5000, 100},       // first -1000, then 5000
        {9000, 20000, 100, -300, 100, 1000},    // off the left edge
        {9000, 12000, 100, 9000, 100, 7000},    // beyond the owner's width less 5000
        {60000, 90000, 40000, 70000, 40000, 70000},  // a tall screen needs no 16-bit overflow
    };
    for (const auto& c : casos) {
        Ventana_Falsa w;
        w.top = c.top;
        w.left = c.left;
        Coloca_Junto_Al_Padre(w, c.alto, c.ancho);
        EXPECT_DOUBLE_EQ(w.top, c.top_final) << c.alto;
        EXPECT_DOUBLE_EQ(w.left, c.left_final) << c.ancho;
    }
}

TEST(Perfil_Ventana_Colocacion, LaPosicionGuardadaVaEnPerfilPos) {
    vlm::test::FreshProfile perfil;
    Ventana_Falsa w;
    // Nothing is stored yet, so the defaults replace the designed placement.
    Lee_Posicion_Perfil(w);
    EXPECT_DOUBLE_EQ(w.top, 2000);
    EXPECT_DOUBLE_EQ(w.left, 1000);
    EXPECT_DOUBLE_EQ(w.width, 8000);
    EXPECT_DOUBLE_EQ(w.height, 4000);
    w.top = 1500;
    w.left = 2500;
    w.width = 9000;
    w.height = 3000;
    Graba_Posicion_Perfil(w);
    EXPECT_EQ(R_Lee_un_dato_en_Win("PERFIL", "Pos", "Rur", std::string_view("")), "1500");
    EXPECT_EQ(R_Lee_un_dato_en_Win("PERFIL", "Pos", "Estado", std::string_view("")), "0");
    Ventana_Falsa otra;
    Lee_Posicion_Perfil(otra);
    EXPECT_DOUBLE_EQ(otra.left, 2500);
    EXPECT_DOUBLE_EQ(otra.height, 3000);
    // Maximised opens maximised; minimised keeps the designed placement.
    R_Grabar_un_dato_en_Win("PERFIL", "Pos", "Estado", 2);
    Ventana_Falsa max;
    Lee_Posicion_Perfil(max);
    EXPECT_EQ(max.estado, 2);
    R_Grabar_un_dato_en_Win("PERFIL", "Pos", "Estado", 1);
    // The 9000 by 3000 saved above is still stored, so keeping 20505 shows that a minimised state
    // makes the read skip the numbers too.
    Ventana_Falsa min;
    Lee_Posicion_Perfil(min);
    EXPECT_EQ(min.estado, 0);
    EXPECT_DOUBLE_EQ(min.width, 20505);
}

TEST(Perfil_Ventana_Colocacion, TamañoMinimo) {
    // Against 1170, a height of 2670 (1170 + 1500) is kept, while 2000 is raised to 3670 (1170 +
    // 2500), above a height that would have been left alone.
    EXPECT_DOUBLE_EQ(Alto_Perfil_Ajustado(2000, 1170), 3670);
    EXPECT_DOUBLE_EQ(Alto_Perfil_Ajustado(2670, 1170), 2670);
    EXPECT_DOUBLE_EQ(Ancho_Perfil_Ajustado(2000), 3500);
    EXPECT_DOUBLE_EQ(Ancho_Perfil_Ajustado(9000), 9000);
}

// The ground rises 1 per metre up to 10, then falls 0.5 per metre. The plan direction (0.6, 0.8)
// has length 1, so the plan line's 20 m match the profile's.
Perfil_Ventana perfil_recto() {
    Perfil_Ventana v;
    v.Ct1 = 3;
    v.dx1.ReDim(3);
    v.Ze1.ReDim(3);
    const double d[] = {0, 10, 20}, z[] = {100, 110, 105};
    for (int i = 1; i <= 3; ++i) {
        v.dx1[static_cast<std::size_t>(i)] = d[i - 1];
        v.Ze1[static_cast<std::size_t>(i)] = z[i - 1];
    }
    v.X1a = 500;
    v.Y1a = 200;
    v.X2A = 500 + 20 * 0.6;
    v.Y2A = 200 + 20 * 0.8;
    return v;
}

TEST(Perfil_Ventana_Cursor, LeeLaDistanciaAcotadaYLaCotaUnCentimetroMasAlla) {
    EXPECT_FALSE(Lee_Cursor(Perfil_Ventana{}, 5));
    const auto v = perfil_recto();
    // The distance is held between 0 and 20, and the height is read 0.01 further on: at 5 it is
    // 105 + 0.01. At 20 the last segment is carried on, 105 - 0.01 * 0.5 = 104.995, and 99 reads
    // the same.
    struct Caso {
        double x, leida, cota;
    } casos[] = {{-7, 0, 100.01}, {5, 5, 105.01}, {20, 20, 104.995}, {99, 20, 104.995}};
    for (const auto& c : casos) {
        const auto l = Lee_Cursor(v, c.x);
        ASSERT_TRUE(l);
        EXPECT_DOUBLE_EQ(l->x, c.leida);
        EXPECT_NEAR(l->z, c.cota, 1e-9);
        EXPECT_EQ(l->Pol, 0);
    }
    const auto l = Lee_Cursor(v, 5);
    EXPECT_EQ(l->Texto, "5.000 , 105.010");
    EXPECT_EQ(l->Dist, " 5.000 ");
    EXPECT_EQ(l->Cota, " 105.010 ");
    // The plan point uses the distance without the extra centimetre: 500 + 5 * 0.6 = 503 and 200 +
    // 5 * 0.8 = 204.
    EXPECT_NEAR(l->X, 503, 1e-6);
    EXPECT_NEAR(l->Y, 204, 1e-6);
    const auto inicio = Lee_Cursor(v, 0);
    EXPECT_NEAR(inicio->X, 500, 1e-9);
    EXPECT_NEAR(inicio->Y, 200, 1e-9);
    auto por_polilinea = v;
    por_polilinea.Polia = 7;
    EXPECT_EQ(Lee_Cursor(por_polilinea, 5)->Pol, 7);
}

TEST(Perfil_Ventana_Iconos, ClavesYCicloDeColor) {
    EXPECT_EQ(Clave_Icono_Perfil(0), "DXF");
    EXPECT_EQ(Clave_Icono_Perfil(1), "NPKZ");
    EXPECT_EQ(Clave_Icono_Perfil(2), "Long");
    EXPECT_EQ(Clave_Icono_Perfil(3), "Trans");
    EXPECT_EQ(Clave_Icono_Perfil(4), "Planta");
    EXPECT_EQ(Clave_Icono_Perfil(5), "Redibuja");
    EXPECT_EQ(Clave_Icono_Perfil(6), "Cad14");
    // Five steps from 3 pass through the other four modes and come back, so 5 wraps to 1 and no
    // step gives 0.
    std::vector<std::int32_t> ciclo{3};
    for (int i = 0; i < 5; ++i) ciclo.push_back(Modo_Color_Siguiente(ciclo.back()));
    EXPECT_EQ(ciclo, (std::vector<std::int32_t>{3, 4, 5, 1, 2, 3}));
}

}  // namespace
