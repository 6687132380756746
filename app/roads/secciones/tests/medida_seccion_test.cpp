// A cross-section measured against its typical section: the cut and fill
// regions and areas, the header, the frame and labels, the accumulated
// volumes from section to section, the data band, the order of the
// polylines afterwards, and the section geometry operations.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/core/entities/puntos.h"
#include "app/core/entities/polilineas_registros.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/servicios.h"
#include "app/roads/secciones/cruces_seccion.h"
#include "app/roads/secciones/geometria_seccion.h"
#include "app/roads/secciones/medida_seccion.h"
#include "common/errores.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_Sis/servicio_guionado.h"
#include "vlm_test/support.h"

namespace {

using vlm::secciones::Opciones_Seccion;

struct Seccion : ::testing::Test {
    vlm::test::FreshProfile perfil;
    vlm::Servicio_Guionado guion;
    std::unique_ptr<vlm::Servicio_Guionado::Instala> inst;
    std::vector<std::string> informes;

    void SetUp() override {
        Secc_Acumulados_Reinicia();
        nueva_seccion();
        inst = std::make_unique<vlm::Servicio_Guionado::Instala>(guion);
        vlm::set_informe_errores([this](const std::string& m, const std::string&) { informes.push_back(m); });
    }
    // An empty section drawing of three layers, current (the error report
    // is no service and stays).
    static void nueva_seccion() {
        vlm::Estado_Reinicia();
        auto& d = Dibujo_Actual;
        d.Cp.nocap = 3;
        d.Cp.Capas.ReDim(3);
        for (int i = 1; i <= 3; ++i) d.Cp.Capas[i].Nombre = "C" + std::to_string(i), d.Cp.Capas[i].activa = VTrue;
        d.Capa_Actual = 1;
        Dibujos.D.ReDim(1);
        Dibujos.D[1].CLASE = "PERFIL";
        Dibujos.N = Dibujos.a = 1;
    }
    void TearDown() override {
        vlm::set_informe_errores({});
        inst.reset();
        Secc_Acumulados_Reinicia();
        vlm::Estado_Reinicia();
    }

    static std::int32_t linea(const std::vector<std::pair<double, double>>& v, const char* inform = "") {
        VArray<std::int32_t> l;
        l.ReDim(static_cast<std::int32_t>(v.size()));
        for (std::size_t k = 0; k < v.size(); ++k) {
            Punto_crea("", v[k].first, v[k].second, 0, "", 1);
            Dibujo_Actual.Pt.Inform[Dibujo_Actual.Pt.nPtos] = inform;
            l[k + 1] = Dibujo_Actual.Pt.nPtos;
        }
        Pol_crea_Indices(static_cast<std::int32_t>(v.size()), l);
        return Dibujo_Actual.Cn.NoPoli;
    }
    static const T_Texto* texto(const std::string& empieza) {
        const auto& t = Dibujo_Actual.TeX;
        for (std::int32_t i = 1; i <= t.NoTex; ++i)
            if (t.TeX[i].Text.rfind(empieza, 0) == 0) return &t.TeX[i];
        return nullptr;
    }
    static double valor(const std::string& empieza) {
        const T_Texto* t = texto(empieza);
        return t ? S_Val(t->Text.substr(empieza.size())) : std::nan("");
    }
    static std::string capa_de(std::int32_t p) {
        const auto& d = Dibujo_Actual;
        return d.Cp.Capas[d.Cn.Cn[p].Capa].Nombre;
    }
    // The terrain flat at 10 from -20 to 20 and a trapezoid 2 m deep
    // between -10 and 10: a cut of 36 m2.
    static void trinchera(double pk, double hondo = 2) {
        Dibujos.D[1].Cb.Pk = pk;
        Dibujos.D[1].Cb.ZTerr = 10 - hondo;
        Dibujos.D[1].Cb.ZEje = 10;
        linea({{-20, 10}, {0, 10}, {20, 10}});
        linea({{-10, 10}, {-10 + hondo, 10 - hondo}, {10 - hondo, 10 - hondo}, {10, 10}}, "Rasante");
    }
    std::int32_t s = 2;  // the typical-section line
    void mide(double& cut, double& fill, double& veg, const Opciones_Seccion& o) {
        Superf_Sec_Tipo(1, s, 0, cut, fill, veg, o);
    }
};

TEST_F(Seccion, LaTrincheraDaSuDesmonteEnLaCabeceraYUnRecintoTrasElTerreno) {
    trinchera(0);
    double cut = -1, fill = -1, veg = 0;
    mide(cut, fill, veg, {});
    ASSERT_TRUE(informes.empty()) << informes.front();
    EXPECT_NEAR(cut, 36, 1e-9);
    EXPECT_EQ(fill, 0);
    EXPECT_NEAR(Dibujos.D[1].Cb.Desmonte, 36, 1e-9);
    EXPECT_EQ(Dibujos.D[1].Cb.Terraplen, 0);
    // The cut region comes right after the terrain line, filled (-61), and
    // closes on its first point; the typical section follows it.
    const auto& d = Dibujo_Actual;
    EXPECT_EQ(capa_de(2), "Desmonte");
    const auto& r = d.Cn.Cn[2];
    EXPECT_EQ(r.Ver[0], -61);
    EXPECT_EQ(r.Ver[1], r.Ver[r.nVer]);
    EXPECT_EQ(s, 3);
    EXPECT_EQ(d.Cn.Cn[3].Ver[0], 0);
    EXPECT_EQ(d.Cp.Capas[d.Cn.Cn[3].Capa].Nombre, "C1");
    // The label block: the area lines and the box 5 heights tall.
    EXPECT_NE(texto("Sup.Desm. =     36.00 m2"), nullptr);
    EXPECT_NE(texto("Sup.Terr. =      0.00 m2"), nullptr);
    // Datum PC = Int(8) - 1 - 2 = 5; axis, title and elevation labels.
    EXPECT_NE(texto("PC=5.00"), nullptr);
    const T_Texto* zr = texto("8.000");
    const T_Texto* zt = texto("10.000");
    ASSERT_TRUE(zr && zt);
    EXPECT_DOUBLE_EQ(zr->Y1, 8 - 3);  // the grade, lower, labelled under itself
    EXPECT_DOUBLE_EQ(zt->Y1, 10 + 3);
    EXPECT_EQ(zr->Tipo, "1");
    EXPECT_DOUBLE_EQ(zr->Y3, 8);
    const T_Texto* pk = texto("PK ");
    ASSERT_NE(pk, nullptr);
    EXPECT_DOUBLE_EQ(pk->Y1, 13 + 1.5 + 1);  // lifted over the terrain label
    EXPECT_DOUBLE_EQ(pk->Alto, 1.5);
    EXPECT_NEAR(pk->X1 + pk->Text.size() * 0.6 * 1.5 / 2, 0, 1e-12);
    // Regions measured a second time: the same areas, the layers once.
    double c2 = 0, f2 = 0;
    mide(c2, f2, veg, {});
    EXPECT_NEAR(c2, 36, 1e-9);
    int desmonte = 0;
    for (std::int32_t i = 1; i <= d.Cp.nocap; ++i) desmonte += d.Cp.Capas[i].Nombre == "Desmonte";
    EXPECT_EQ(desmonte, 1);
}

TEST_F(Seccion, EstiloDeRellenoYAlturaDeLosAjustes) {
    // "Color Relleno T" gives the regions' type code ("9": the one they were
    // made with); "AlturaR" the text height, a stored 0 counting as 1.
    struct Caso {
        const char* relleno;
        const char* altura;
        std::int32_t tipo;
        double H;
    };
    for (const Caso& c : {Caso{"4", "2", -52, 2}, Caso{"8", "0", 0, 1}, Caso{"9", "0.5", 0, 0.5}}) {
        SCOPED_TRACE(c.relleno);
        nueva_seccion();
        s = 2;
        R_Grabar_un_dato_en_Win("Velmora", "Seccion Tipo", "Color Relleno T", std::string_view(c.relleno));
        R_Grabar_un_dato_en_Win("Velmora", "Seccion Tipo", "AlturaR", std::string_view(c.altura));
        trinchera(0);
        double cut = 0, fill = 0, veg = 0;
        mide(cut, fill, veg, {});
        ASSERT_TRUE(informes.empty()) << informes.front();
        EXPECT_EQ(capa_de(2), "Desmonte");
        EXPECT_EQ(Dibujo_Actual.Cn.Cn[2].Ver[0], c.tipo);
        const T_Texto* t = texto("Sup.Desm. =");
        ASSERT_NE(t, nullptr);
        EXPECT_DOUBLE_EQ(t->Alto, c.H);
        EXPECT_DOUBLE_EQ(t->X1, -20 - 23 * c.H);
    }
}

TEST_F(Seccion, UnaLineaDeDosVerticesNoCambiaNada) {
    linea({{-20, 10}, {20, 10}});
    linea({{-10, 10}, {-8, 8}, {8, 8}, {10, 10}});
    const auto antes = Dibujo_Actual.Cn;
    const auto ptos = Dibujo_Actual.Pt.nPtos;
    double cut = 7, fill = 8, veg = 9;
    mide(cut, fill, veg, {});
    EXPECT_EQ(cut, 7);
    EXPECT_EQ(fill, 8);
    EXPECT_EQ(Dibujo_Actual.Cn, antes);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, ptos);
}

TEST_F(Seccion, LosVolumenesAcumuladosSonLasSumasDeCadaTramo) {
    // Sections measured in chainage order (the third one twice): each volume
    // is the average of the two end areas times the distance, and the totals
    // are the running sums of those volumes.
    Secc_Acumulados_Reinicia(0);
    Opciones_Seccion o;
    o.Secc_Volumenes = 1;
    const std::vector<std::pair<double, double>> tramos = {{20, 2}, {40, 1}, {70, 3}, {70, 3}};
    double prev = 0, pk_prev = 0, acu = 0;
    for (const auto& [pk, hondo] : tramos) {
        nueva_seccion();
        s = 2;
        trinchera(pk, hondo);
        double cut = 0, fill = 0, veg = 0;
        mide(cut, fill, veg, o);
        ASSERT_TRUE(informes.empty()) << informes.front();
        const double area = (20 + 20 - 2 * hondo) / 2 * hondo;
        ASSERT_NEAR(cut, area, 1e-9);
        const double v = (prev + cut) * (pk - pk_prev) / 2;
        acu += v;
        EXPECT_NEAR(valor("Vol.Desm. ="), v, 5e-4) << pk;
        EXPECT_NEAR(valor("Acu.Desm. ="), acu, 5e-4) << pk;
        EXPECT_NEAR(valor("Vol.Terr. ="), 0, 5e-4);
        EXPECT_NEAR(Secc_Acumulados.Desm_Acu, acu, 1e-9);
        EXPECT_NEAR(valor("Z.Rasante ="), 10 - hondo, 5e-4);
        EXPECT_NEAR(valor("Z.Terreno ="), 10, 5e-4);
        // Eight lines at 2 heights from 17 down: the last at PC + H.
        EXPECT_NEAR(texto("Z.Terreno =")->Y1, std::floor(10 - hondo) - 3 + 1, 1e-12);
        prev = cut;
        pk_prev = pk;
    }
    // Without the volume lines the kept state does not move.
    const auto antes = Secc_Acumulados;
    nueva_seccion();
    s = 2;
    trinchera(90);
    double cut = 0, fill = 0, veg = 0;
    mide(cut, fill, veg, {});
    EXPECT_EQ(texto("Vol.Desm. ="), nullptr);
    EXPECT_EQ(Secc_Acumulados.Desm_Acu, antes.Desm_Acu);
    EXPECT_EQ(Secc_Acumulados.Pk_Ant, antes.Pk_Ant);
}

TEST_F(Seccion, LaBandaRotulaLosPuntosDeRasantePorDistancia) {
    Opciones_Seccion o;
    o.Secc_Guitarra = 1;
    linea({{-20, 10}, {0, 10}, {20, 10}});
    // Out of offset order in the point arrays; one in lower case is no grade point.
    linea({{-5, 8}, {-4.5, 7.5}, {0, 7.5}, {4.5, 7.5}, {5, 8}}, "Rasante");
    std::swap(Dibujo_Actual.Pt.Inform[5], Dibujo_Actual.Pt.Inform[6]);
    Punto_crea("", 1, 9, 0, "", 1);
    Dibujo_Actual.Pt.Inform[Dibujo_Actual.Pt.nPtos] = "rasante";
    double cut = 0, fill = 0, veg = 0;
    mide(cut, fill, veg, o);
    ASSERT_TRUE(informes.empty()) << informes.front();
    const double PC = 7 - 1 - 2;
    std::vector<std::pair<std::string, double>> rotulos;
    for (std::int32_t i = 1; i <= Dibujo_Actual.TeX.NoTex; ++i) {
        const auto& t = Dibujo_Actual.TeX.TeX[i];
        if (t.Angl == 300 && t.Y1 == PC - 8) rotulos.emplace_back(t.Text, t.X1);
    }
    const std::vector<std::pair<std::string, double>> esperados = {
        {"-5.000", -5 - 1.4}, {"-4.500", -4.5}, {"0.000", 0}, {"4.500", 4.5 - 1.4}, {"5.000", 5 + 1.4}};
    ASSERT_EQ(rotulos.size(), esperados.size());
    for (std::size_t k = 0; k < esperados.size(); ++k) {
        EXPECT_EQ(rotulos[k].first, esperados[k].first);
        EXPECT_NEAR(rotulos[k].second, esperados[k].second, 1e-12);
    }
    EXPECT_NE(texto("Distancias"), nullptr);
    EXPECT_NE(texto("Cotas Rasante"), nullptr);
}

TEST_F(Seccion, DesmonteYTerraplenPasanTrasLaPrimeraPolilinea) {
    auto& d = Dibujo_Actual;
    d.Cp.nocap = 5;
    d.Cp.Capas.ReDimPreserve(5);
    d.Cp.Capas[1].Nombre = "0";
    d.Cp.Capas[2].Nombre = "Terraplen";
    d.Cp.Capas[3].Nombre = "Cotas";
    d.Cp.Capas[4].Nombre = "Desmonte";
    d.Cp.Capas[5].Nombre = "desmonte";
    for (int i = 2; i <= 5; ++i) d.Cp.Capas[i].activa = VFalse;
    const std::vector<std::pair<int, int>> capas_colores = {{1, 7}, {2, 3}, {3, 5}, {4, 1}, {5, 4}};
    for (const auto& [c, col] : capas_colores) {
        linea({{0, 0}, {1, col}});
        d.Cn.Cn[d.Cn.NoPoli].Capa = c;
        d.Cn.Cn[d.Cn.NoPoli].col = col;
    }
    Ordena_Desmonte_Terraplen();
    const std::vector<std::pair<int, int>> esperado = {{1, 7}, {2, 3}, {4, 1}, {3, 0}, {5, 0}};
    for (std::size_t k = 0; k < esperado.size(); ++k) {
        EXPECT_EQ(d.Cn.Cn[k + 1].Capa, esperado[k].first) << k;
        EXPECT_EQ(d.Cn.Cn[k + 1].col, esperado[k].second) << k;
    }
    for (int i = 2; i <= 5; ++i) EXPECT_EQ(d.Cp.Capas[i].activa, VTrue);
}

TEST_F(Seccion, OperacionesDeGeometriaDeSeccion) {
    auto& d = Dibujo_Actual;
    // Repeats leave the vertex lists only; a difference of exactly the
    // tolerance repeats on the first line and not on the second.
    const auto P = linea({{0, 0}, {0, 0.00005}, {5, 0}, {10, 0}});
    const auto Q = linea({{0, 1}, {0.0001, 1}, {6, 1}, {6, 1}});
    Quita_Vertices_Repetidos(P, Q);
    EXPECT_EQ(d.Cn.Cn[P].nVer, 3);
    EXPECT_EQ(d.Cn.Cn[P].Ver[1], 2);
    EXPECT_EQ(d.Pt.Codigo[2], "R");
    EXPECT_EQ(d.Cn.Cn[Q].nVer, 3);  // the last pair repeats: the vertex before the last stays
    EXPECT_EQ(d.Cn.Cn[Q].Ver[3], 7);
    EXPECT_EQ(d.Pt.Codigo[8], "R");
    EXPECT_EQ(d.Pt.X[1], 0);  // no point moved
    EXPECT_EQ(d.Pt.nPtos, 8);
    // Shared stretches: within 0.01, same direction only.
    const auto A = linea({{0, 0}, {4, 0}, {8, 0}, {12, 0}});
    const auto B = linea({{0.005, 0.005}, {4.005, 0}, {8, 3}, {12, 0}, {8, 0}});
    Marca_Tramos_Comunes(A, B);
    auto cod = [&](std::int32_t p, int v) { return d.Pt.Codigo[d.Cn.Cn[p].Ver[v]]; };
    EXPECT_EQ(cod(A, 1), "-1");
    EXPECT_EQ(cod(A, 2), "-1");
    EXPECT_EQ(cod(A, 3), "");
    EXPECT_EQ(cod(B, 1), "-1");
    EXPECT_EQ(cod(B, 5), "");
    // Kind and thickness of a closed region: terrain first, design back.
    struct Caso {
        std::vector<std::pair<double, double>> recinto;
        std::int32_t k;
        std::string tipo;
        double grueso;
    };
    const std::vector<Caso> casos = {
        {{{0, 10}, {5, 10}, {10, 10}, {8, 8}, {2, 8}, {0, 10}}, 3, "Desmonte", 2},
        {{{0, 10}, {5, 10}, {10, 10}, {8, 13}, {2, 13}, {0, 10}}, 3, "Terraplen", 3},
        {{{0, 10}, {10, 10}, {0, 10}}, 2, "Terraplen", 0},
    };
    for (const auto& c : casos) {
        const std::int32_t n0 = d.Pt.nPtos;
        std::vector<std::int32_t> lista{0};
        for (const auto& [x, y] : c.recinto) {
            Punto_crea("", x, y, 0, "", 1);
            lista.push_back(d.Pt.nPtos);
        }
        lista.back() = n0 + 1;
        std::string tipo;
        double grueso = -1;
        Tipo_Desmonte_Terraplen(c.k, static_cast<std::int32_t>(lista.size() - 1), lista, tipo, grueso);
        EXPECT_EQ(tipo, c.tipo);
        EXPECT_NEAR(grueso, c.grueso, 1e-9);
    }
    // Extremes over the points on layers that are on.
    d.Cp.Capas[2].activa = VFalse;
    Punto_crea("", 100, -50, 0, "", 2);
    double xmax = 0, ymin = 0, ymax = 0;
    Ptos_Extremos(xmax, ymin, ymax);
    EXPECT_EQ(xmax, 12);
    EXPECT_EQ(ymin, 0);
    EXPECT_EQ(ymax, 13);
    // A polyline from a list, on the current layer when given 0.
    std::int32_t capa = 0;
    Pol_crea_Lista(2, {0, 1, 3}, capa);
    EXPECT_EQ(d.Cn.Cn[d.Cn.NoPoli].Capa, d.Capa_Actual);
    EXPECT_EQ(d.Cn.Cn[d.Cn.NoPoli].Ver[2], 3);
    // The plan distance, and a polyline made the first one by exchange.
    EXPECT_EQ(Distancia_XY(0, 0, 3, 4), 5);
    EXPECT_EQ(Distancia_XY(2, 7, 2, 7), 0);
    const auto uno = d.Cn.Cn[1], tres = d.Cn.Cn[3];
    std::int32_t k = 3;
    Pol_Pon_Primero(k);
    EXPECT_EQ(k, 1);
    EXPECT_EQ(d.Cn.Cn[1], tres);
    EXPECT_EQ(d.Cn.Cn[3], uno);
    Pol_Pon_Primero(k);
    EXPECT_EQ(d.Cn.Cn[1], tres);
}

}  // namespace
