// Earthwork volumes by average end areas: the formula on the areas, the
// running totals, the order of chainages, the listing and its document; a
// straight road over a tilted plane boxed end to end gives the prism.
#include "app/roads/movimiento/volumenes.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

#include "app/core/entities/puntos.h"
#include "app/core/model/clases.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/interaccion.h"
#include "app/core/model/tests/fixture_secciones.h"
#include "app/roads/alineacion/parametros_obra.h"
#include "app/roads/secciones/seccion_tipo_cajeo.h"
#include "common/texto.h"

namespace {

using namespace vlm::movimiento;
using vlm::test_modelo::pon_almacen;

double r2(double v) { return S_Val(S_FM0(v, 2)); }
double r3(double v) { return S_Val(S_FM0(v, 3)); }

TEST(Volumenes, AreasMediasYSumasAcumuladas) {
    std::mt19937 g(7);
    std::uniform_real_distribution<double> A(0, 80), D(1, 25);
    std::vector<Areas_Perfil> p;
    double pk = 0;
    for (int k = 0; k < 50; ++k) p.push_back({pk += D(g), A(g), A(g), A(g)});
    // Given out of chainage order, taken in order.
    std::vector<Areas_Perfil> revuelto(p.rbegin(), p.rend());
    const auto f = Volumenes_Areas_Medias(revuelto);
    ASSERT_EQ(f.size(), p.size());
    double td = 0, tt = 0, tv = 0;
    for (std::size_t k = 0; k < f.size(); ++k) {
        EXPECT_EQ(f[k].A.Pk, p[k].Pk);
        if (k == 0) {
            EXPECT_EQ(f[k].Distancia, 0);
            EXPECT_EQ(f[k].V_Terraplen, 0);
        } else {
            const double d = p[k].Pk - p[k - 1].Pk;
            EXPECT_EQ(f[k].Distancia, d);
            EXPECT_EQ(f[k].V_Desmonte, r3((r2(p[k - 1].Desmonte) + r2(p[k].Desmonte)) * d / 2));
            EXPECT_EQ(f[k].V_Terraplen, r3((r2(p[k - 1].Terraplen) + r2(p[k].Terraplen)) * d / 2));
            EXPECT_EQ(f[k].V_Vegetal, r3((r2(p[k - 1].Vegetal) + r2(p[k].Vegetal)) * d / 2));
        }
        td += f[k].V_Desmonte;
        tt += f[k].V_Terraplen;
        tv += f[k].V_Vegetal;
        EXPECT_EQ(f[k].T_Desmonte, td);
        EXPECT_EQ(f[k].T_Terraplen, tt);
        EXPECT_EQ(f[k].T_Vegetal, tv);
    }
    // Areas are taken to 2 decimals.
    const auto c = Volumenes_Areas_Medias({{0, 0, 1.234, 0}, {10, 0, 1.236, 0}});
    EXPECT_DOUBLE_EQ(c[1].V_Terraplen, (1.23 + 1.24) * 5);
}

struct Movimiento : vlm::test_modelo::Almacen_Secciones {
    void SetUp() override {
        Almacen_Secciones::SetUp();
        vlm::roads::Obra_Reinicia();
    }
};

TEST_F(Movimiento, ListadoYDocumentoDelEje) {
    pon_almacen({{"PERFIL", "PK 0+040", 1}, {"PERFIL", "PK 0+020", 1}, {"PERFIL", "PK 0+030", 2}, {"PLANTA", "P"}});
    datos();
    auto cabecera = [](std::int32_t eje, double pk, double terraplen) {
        u_Cabecera c;
        c.CLASE = eje, c.Pk = pk, c.Terraplen = terraplen;
        return c;
    };
    Dibujos.D[1].Cb = cabecera(1, 40, 20);
    Dibujos.D[2].Cb = cabecera(1, 20, 10);
    Dibujos.D[3].Cb = cabecera(2, 30, 99);
    vlm::roads::Obra_Actual().PK_Final = 40;
    // Only the summary: no document.
    auto r = Volumen_Seccion_Tipo(true);
    EXPECT_EQ(r.Documento, 0);
    EXPECT_EQ(r.Perfiles, 2);
    EXPECT_EQ(r.Terraplen, 300);
    EXPECT_EQ(r.Diferencia, 300);
    EXPECT_EQ(r.Resumen, "Volúmenes Eje 1 (2 Perf.)\r\n\r\nDesmonte   =          0.000 m3\r\n"
                         "Terraplén  =        300.000 m3\r\nDiferencia =        300.000 m3");
    const std::int32_t n = Dibujos.N;
    r = Volumen_Seccion_Tipo(false);
    ASSERT_EQ(Dibujos.N, n + 1);
    const auto& doc = Dibujos.D[static_cast<std::size_t>(r.Documento)];
    EXPECT_EQ(doc.CLASE, "OTROS");
    EXPECT_EQ(doc.Nombre, "Volúmenes Eje 1");
    EXPECT_NE(doc.OT.find("VOLÚMENES DE TIERRA - EJE 1 - "), std::string::npos);
    EXPECT_NE(doc.OT.find("Talud en Desmonte 1/2 y Talud en Terraplén 2/1"), std::string::npos);
    EXPECT_NE(doc.OT.find(" Terraplén  =        300.000 m3"), std::string::npos) << doc.OT;
    EXPECT_EQ(doc.OT.find("T.Veg"), std::string::npos);
    // A second run replaces the document's text.
    Dibujos.D[1].Cb.Terraplen = 30;
    r = Volumen_Seccion_Tipo(true);
    EXPECT_EQ(Dibujos.N, n + 1);
    EXPECT_NE(Dibujos.D[static_cast<std::size_t>(r.Documento)].OT.find("400.000"), std::string::npos);
    EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(Indice_Datos1)].TeX.TeX[121].Text, r.Resumen);
    // With a clearing depth the topsoil areas after the side letters give
    // their own columns and total.
    Dibujos.D[static_cast<std::size_t>(Indice_Datos1)].TeX.TeX[120].Anch_R = 0.3;
    Dibujos.D[1].Cb.Otro = "SeccionTT3.000";
    Dibujos.D[2].Cb.Otro = "SeccionDT1.000";
    r = Volumen_Seccion_Tipo(true);
    EXPECT_EQ(r.Vegetal, 40);
    const std::string& ot = Dibujos.D[static_cast<std::size_t>(r.Documento)].OT;
    EXPECT_NE(ot.find("Sup.T.Veg."), std::string::npos);
    EXPECT_NE(ot.find(" T. VEGETAL =         40.000 m3"), std::string::npos) << ot;
    EXPECT_NE(r.Resumen.find("T. Vegetal =         40.000 m3"), std::string::npos);
}

// A straight road of 200 m over the plane z = 100 + 0.25 x + 0.02 pk, the
// grade following the plane at the axis; platform 8 m wide, fill 2/1 and
// cut 4/5. Each section has a fill triangle of 4 m² and a cut one of 2.5 m²,
// so the volumes are the prisms 4 × 200 and 2.5 × 200.
TEST_F(Movimiento, CarreteraRectaSobrePlanoInclinadoEsUnPrisma) {
    std::vector<vlm::test_modelo::Reg> rs{{"SECCION", "Tipo"}};
    for (int k = 0; k <= 10; ++k) rs.push_back({"PERFIL", "PK " + std::to_string(20 * k), 1});
    pon_almacen(rs);
    auto& T = datos();
    T[101].Text = "4/5";
    T[103].Text = "4/5";
    pon(1, {{-6, 0}, {-4, 0}, {4, 0}, {6, 0}}, -500);
    for (int k = 0; k <= 10; ++k) {
        const double pk = 20 * k, a = 100 + 0.02 * pk;
        std::vector<std::pair<double, double>> t;
        for (double x = -30; x <= 30; x += 7.5) t.emplace_back(x, a + 0.25 * x);
        pon(k + 2, t, 0);
        auto& cb = Dibujos.D[static_cast<std::size_t>(k + 2)].Cb;
        cb.Pk = pk;
        cb.ZTerr = a;
        cb.Otro = "Seccion";
    }
    EXPECT_EQ(vlm::secciones::Sec_Tipo_Cajea_Eje(1).size(), 11u);
    for (int k = 0; k <= 10; ++k) {
        EXPECT_NEAR(Dibujos.D[static_cast<std::size_t>(k + 2)].Cb.Terraplen, 4, 1e-9);
        EXPECT_NEAR(Dibujos.D[static_cast<std::size_t>(k + 2)].Cb.Desmonte, 2.5, 1e-9);
    }
    const auto r = Volumen_Seccion_Tipo(true);
    EXPECT_EQ(r.Terraplen, 4 * 200);
    EXPECT_EQ(r.Desmonte, 2.5 * 200);
    EXPECT_EQ(r.Diferencia, 300);
}

}  // namespace
