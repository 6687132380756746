// The linear work's parameter set from the project data record and the settings.
#include <gtest/gtest.h>

#include "app/core/model/clases.h"
#include "app/core/model/estado.h"
#include "app/roads/alineacion/parametros_obra.h"
#include "common/registro.h"
#include "vlm_test/support.h"

using namespace vlm::roads;

namespace {

// Project state and work parameters are both process-wide, so they are reset before each test and
// again after it; otherwise a record or axis left by one test would decide the values read by the
// next.
struct Parametros : ::testing::Test {
    vlm::test::FreshProfile perfil;
    void SetUp() override {
        vlm::Estado_Reinicia();
        Obra_Reinicia();
    }
    void TearDown() override {
        vlm::Estado_Reinicia();
        Obra_Reinicia();
    }
    static void ajuste(const char* clave, const char* valor) {
        R_Grabar_un_dato_en_Win("Velmora", "Clotoide", clave, std::string_view(valor));
    }
};

}  // namespace

TEST_F(Parametros, SinProyectoNiAjustesDaLosValoresDeSiempre) {
    T_Obra o;
    // A value that is not the default, so the check fails if loading leaves the old parameter in
    // place.
    o.P.Intervalo = 99;
    Clo_Propiedades_Taludes(o);
    const T_Parametros_Obra defecto;
    EXPECT_EQ(o.P, defecto);
    // Comparing with a default-built set would follow any change of the defaults; the literal 20
    // pins this one down.
    EXPECT_DOUBLE_EQ(o.P.Intervalo, 20);
    // Loading never adds the data record to the project.
    for (std::int32_t j = 1; j <= Dibujos.N; ++j) EXPECT_NE(Dibujos.D[static_cast<std::size_t>(j)].CLASE, "DATOS1");
}

TEST_F(Parametros, LosAjustesSeLeenIgualEnCualquierLenguaYLosMalosSeCorrigen) {
    struct Caso {
        const char* clave;
        const char* valor;
        // A pointer to member lets one table check different fields: each case names the field
        // that its key should reach.
        double T_Parametros_Obra::*campo;
        double esperado;
    } casos[] = {
        {"Intervalo", "12,5", &T_Parametros_Obra::Intervalo, 12.5},
        {"Intervalo", "12.5", &T_Parametros_Obra::Intervalo, 12.5},
        {"Intervalo", "0", &T_Parametros_Obra::Intervalo, 20},
        {"Intervalo", "0.01", &T_Parametros_Obra::Intervalo, 20},
        {"Ancho Izq", "0", &T_Parametros_Obra::Ancho_Izq, 20},
        {"PK Origen", "1200,25", &T_Parametros_Obra::PK_Origen, 1200.25},
    };
    for (const auto& c : casos) {
        ajuste(c.clave, c.valor);
        // A new work for each case, so that no value loaded by an earlier case can satisfy the
        // check.
        T_Obra o;
        Clo_Propiedades_Taludes(o);
        EXPECT_DOUBLE_EQ(o.P.*c.campo, c.esperado) << c.clave << "=" << c.valor;
    }
}

TEST_F(Parametros, ElRegistroDelProyectoGanaYSeGuardaIdaYVuelta) {
    T_Parametros_Obra p;
    p.Intervalo = 12.5;
    p.PK_Origen = 100;
    p.Ancho_Izq = 15;
    p.Etiq_Vert = "0";
    p.Color_Eje = 255;
    Clo_Datos_Guarda(p);
    ajuste("Intervalo", "25");  // older settings lose against the project
    T_Obra o;
    Clo_Propiedades_Taludes(o);
    EXPECT_EQ(o.P, p);
    // The test itself wrote only "Intervalo" to the settings, so this "100" got there through the
    // save and load of the project values.
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Clotoide", "PK Origen", std::string_view("")), "100");
}

TEST_F(Parametros, LosTaludesDelRegistroSeTomanYaEnLaPrimeraCarga) {
    // Sets Indice_Datos1, which the next line uses as an index, so it has to run first.
    Busca_Datos1("");
    auto& t = Dibujos.D[static_cast<std::size_t>(Indice_Datos1)].TeX.TeX;
    // Texts 100 to 103 hold left fill, left cut, right fill and right cut. They read
    // horizontal/vertical: "3/2" gives a slope of 2/3.
    t[100].Text = "3/2";
    t[101].Text = "1/1";
    t[102].Text = "1";       // too short: its default
    t[103].Text = "0/2";     // no slope: its default
    T_Obra o;
    // Set by hand to see the load clear it when the parameters change; the second load finds the
    // same values and must keep it.
    o.Obra_Calculada = true;
    Clo_Propiedades_Taludes(o);
    EXPECT_NEAR(o.P.Pte_Terraplen_Iz, 2.0 / 3, 1e-12);
    EXPECT_DOUBLE_EQ(o.P.Pte_Desmonte_Iz, 1);
    EXPECT_EQ(o.P.Talud_Terraplen_Dc, "2/1");
    EXPECT_EQ(o.P.Talud_Desmonte_Dc, "1/2");
    EXPECT_FALSE(o.Obra_Calculada);
    o.Obra_Calculada = true;
    Clo_Propiedades_Taludes(o);
    EXPECT_TRUE(o.Obra_Calculada);  // nothing changed
}
