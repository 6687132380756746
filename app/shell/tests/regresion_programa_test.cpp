// The profile by regression through the installed program: the command by
// number, the scripted dialog, the axis previewed under the pointer and
// picked on the view, the longitudinal "P. Regresión" with its band.
#include "app/commands/motor/estado_interaccion.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/almacen.h"
#include "app/core/model/dibujos.h"
#include "app/profiles/servicio_perfil.h"
#include "app/shell/tests/programa_comun.h"
#include "common/registro.h"

namespace {

using Programa = Programa_Fixture;

struct Regresion : Programa {
    std::int32_t plano = 0, eje = 0;
    // An axis along X of two 50 m straights and four points 2 m beside it at
    // stations 10, 40, 60 and 90; one more 6 m off at station 70.
    void planta() {
        M_Añade_planta("Eje", false);
        plano = Dibujos.a;
        VArray<std::int32_t> l;
        l.ReDim(3);
        for (int i = 0; i < 3; ++i) {
            Punto_crea("", 50.0 * i, 0, 100, "", 0);
            l[i + 1] = Dibujo_Actual.Pt.nPtos;
        }
        Pol_crea_Indices(3, l);
        eje = Dibujo_Actual.Cn.NoPoli;
        const double p[5][3] = {{10, 2, 101}, {40, -2, 104}, {60, 2, 106}, {90, -2, 109}, {70, 6, 150}};
        const char* nombres[5] = {"A", "B", "C", "D", "E"};
        for (int i = 0; i < 5; ++i) Punto_crea(nombres[i], p[i][0], p[i][1], p[i][2], "", 0);
        if (auto& f = vlm::servicio_vista().Zoom_Extensiones) f();
        pinta();
    }
};

TEST_F(Regresion, LosPuntosDeLaFranjaDanElLongitudinalConSuGuitarra) {
    planta();
    const std::int32_t antes = Dibujos.N, puntos_plano = Dibujo_Actual.Pt.nPtos;
    orden("4219");  // the dialog accepted with its defaults: band 5 m
    ASSERT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Poli_Regresion");
    clic(*w, 25, 0);
    ASSERT_EQ(Dibujos.N, antes + 1);
    EXPECT_EQ(Dibujos.a, antes + 1);
    const auto& r = Dibujos.D[static_cast<std::size_t>(Dibujos.a)];
    EXPECT_EQ(r.CLASE, "LONGITUDINAL");
    EXPECT_EQ(r.Nombre, "P. Regresión");
    // The samples the window was handed: the start with the nearest
    // station's height, the points and the vertices with the height reached.
    const auto& m = vlm::perfiles::Perfil_Rapido_Estado();
    const std::vector<std::pair<double, double>> esperado = {{0, 101}, {10, 101}, {40, 104}, {50, 104},
                                                             {60, 106}, {90, 109}, {100, 109}};
    ASSERT_EQ(m.Perfil_nPtos, static_cast<std::int32_t>(esperado.size()));
    for (std::size_t i = 0; i < esperado.size(); ++i) {
        EXPECT_DOUBLE_EQ(m.Perfil_Dis[i + 1], esperado[i].first) << i;
        EXPECT_DOUBLE_EQ(m.Perfil_Cota[i + 1], esperado[i].second) << i;
    }
    // Polyline 1 of the new drawing runs through them, named; the band is
    // drawn under it from the datum 100.
    const auto& d = Dibujo_Actual;
    ASSERT_GE(d.Cn.NoPoli, 1);
    ASSERT_EQ(d.Cn.Cn[1].nVer, 7);
    EXPECT_EQ(d.Pt.Nmb[d.Cn.Cn[1].Ver[1]], "V-1");
    EXPECT_EQ(d.Pt.Nmb[d.Cn.Cn[1].Ver[2]], "A");
    EXPECT_EQ(d.Pt.Nmb[d.Cn.Cn[1].Ver[4]], "V-2");
    bool datum = false, deformacion = false;
    for (std::int32_t k = 1; k <= d.TeX.NoTex; ++k) {
        datum |= d.TeX.TeX[k].Text.rfind("PC=100", 0) == 0;
        deformacion |= d.TeX.TeX[k].Text.rfind("Deformación Vertical =", 0) == 0;
    }
    EXPECT_TRUE(datum);
    EXPECT_TRUE(deformacion);
    // The plan is left as it was.
    EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(plano)].Entidades().Pt.nPtos, puntos_plano);
    EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(plano)].CLASE, "PLANTA");
}

TEST_F(Regresion, UnaFranjaMasAnchaTomaElPuntoLejanoYUnaVaciaNoHaceNada) {
    planta();
    vlm::Servicio_Guionado::Respuesta_Prop r;
    r.textos[2] = "6,5";  // a decimal comma
    guion.propiedades.push_back(r);
    orden("4219");
    clic(*w, 25, 0);
    const auto& m = vlm::perfiles::Perfil_Rapido_Estado();
    ASSERT_EQ(m.Perfil_nPtos, 8);
    EXPECT_DOUBLE_EQ(m.Perfil_Dis[6], 70);
    EXPECT_DOUBLE_EQ(m.Perfil_Cota[6], 150);
    // An axis with nothing in its band makes no drawing and says so.
    M_Dibujo_Pon(plano, true);
    pinta();
    VArray<std::int32_t> l;
    l.ReDim(2);
    Punto_crea("", 0, 300, 0, "", 0);
    l[1] = Dibujo_Actual.Pt.nPtos;
    Punto_crea("", 100, 300, 0, "", 0);
    l[2] = Dibujo_Actual.Pt.nPtos;
    Pol_crea_Indices(2, l);
    if (auto& f = vlm::servicio_vista().Zoom_Extensiones) f();
    pinta();
    const std::int32_t antes = Dibujos.N;
    orden("4219");
    clic(*w, 50, 300);
    EXPECT_EQ(Dibujos.N, antes);
    EXPECT_TRUE(mensaje_visto("No hay puntos en la franja de regresión"));
}

// A start after an unclean end, or while another copy runs (both leave
// "Cerrado Bien" at -1): the program opens with nothing said of Windows
// compatibility settings or of running as administrator.
struct Arranque_Tras_Cierre_Malo : Programa {
    void SetUp() override {
        R_Grabar_un_dato_en_Win("Velmora", "Errores", "Cerrado Bien", std::string_view("-1"));
        Programa::SetUp();
    }
};

TEST_F(Arranque_Tras_Cierre_Malo, NoMuestraElAvisoDeCompatibilidadDeWindows) {
    for (const auto& a : guion.avisos) EXPECT_NE(a, "f_compativ");
    EXPECT_FALSE(mensaje_visto("Windows XP"));
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Errores", "Cerrado Bien", "?"), "-1");
}

}  // namespace
