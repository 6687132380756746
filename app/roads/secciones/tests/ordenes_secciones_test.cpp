// The box-cut properties list, the grade projection onto the sections of
// the axis its longitudinal drawing names, the typical-section pick, and the
// polyline moves they use.
#include "app/roads/secciones/ordenes_secciones.h"
#include "app/roads/secciones/cruces_seccion.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "app/core/entities/puntos.h"
#include "app/core/model/clases.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/interaccion.h"
#include "app/core/model/tests/fixture_secciones.h"
#include "app/roads/alineacion/parametros_obra.h"
#include "app/roads/peralte/peralte.h"
#include "app/roads/secciones/propiedades_cajeo.h"
#include "common/registro.h"

namespace {

using vlm::test_modelo::pon_almacen;
using R = vlm::Servicio_Guionado::Respuesta_Prop;
namespace sec = vlm::secciones;

struct Ordenes_Secciones : vlm::test_modelo::Almacen_Secciones {
    bool mensaje(const std::string& t) const {
        for (const auto& l : guion.cajas.llamadas)
            if (l.prompt.find(t) != std::string::npos) return true;
        return false;
    }
};

TEST_F(Ordenes_Secciones, PropiedadesDelCajeo) {
    pon_almacen({{"PLANTA", "Planta"}});
    // A new project: the default slopes and clearing.
    EXPECT_EQ(sec::Parametros_Cajeo_Lee(), sec::Parametros_Cajeo{});
    // Cancelled, whatever was typed: nothing stored.
    R cancela;
    cancela.cierre = vlm::Cierre::Cancelar;
    cancela.textos[2] = "9/1";
    guion.propiedades.push_back(cancela);
    EXPECT_FALSE(sec::Taludes_Propiedades());
    EXPECT_EQ(sec::Parametros_Cajeo_Lee(), sec::Parametros_Cajeo{});
    // A slope refused, then the list that opens again cancelled: nothing
    // stored, the next box-cut keeps the stored slopes.
    R cero;
    cero.textos[6] = "0/1";
    guion.propiedades.push_back(cero);
    guion.propiedades.push_back(cancela);
    EXPECT_FALSE(sec::Taludes_Propiedades());
    EXPECT_TRUE(mensaje("Tu Talud 0/1 debe tener valores mayores de 0"));
    EXPECT_EQ(sec::Parametros_Cajeo_Lee(), sec::Parametros_Cajeo{});
    // A slope without "/" is refused with its message and the list opens
    // again as typed; then "1,5/1" and a superelevation of 20 are accepted,
    // the latter as 15 after its message, a negative clearing as its size.
    R mala;
    mala.textos[2] = "1,5/1";
    mala.textos[5] = "abc";
    R buena = mala;
    buena.textos[5] = "1/3";
    buena.textos[8] = "-0,25";
    buena.textos[10] = "Si";
    buena.textos[11] = "20";
    guion.propiedades.push_back(mala);
    guion.propiedades.push_back(buena);
    const std::size_t pedidas = guion.prop_pedidas.size();
    EXPECT_TRUE(sec::Taludes_Propiedades());
    ASSERT_EQ(guion.prop_pedidas.size(), pedidas + 2);
    EXPECT_EQ(guion.prop_pedidas.back().titulo, "Parámetro de Cajeo:");
    EXPECT_TRUE(mensaje("Tu Talud abc debe tener el formato 'H/V'"));
    EXPECT_TRUE(mensaje("Peralte máximo de 15%"));
    const auto p = sec::Parametros_Cajeo_Lee();
    EXPECT_EQ(p.Terraplen_Iz, "1,5/1");
    EXPECT_EQ(p.Desmonte_Iz, "1/3");
    EXPECT_EQ(p.Terraplen_Dc, "2/1");
    EXPECT_DOUBLE_EQ(p.Desbroce, 0.25);
    EXPECT_EQ(p.Aplicar_Peralte, 1);
    EXPECT_DOUBLE_EQ(p.Peralte, 15);
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Seccion Tipo", "Talud desmonte Iz H/V", std::string_view("")), "1/3");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Clotoide", "Desbroce", std::string_view("")), "0.250");
    // Loading only: no list shown, the stored values in the linear work's state.
    vlm::roads::Obra_Reinicia();
    vlm::roads::Peraltes_Reinicia();
    EXPECT_TRUE(sec::Taludes_Propiedades(true));
    EXPECT_EQ(guion.prop_pedidas.size(), pedidas + 2);
    EXPECT_EQ(vlm::roads::Obra_Actual().P.Talud_Desmonte_Iz, "1/3");
    EXPECT_DOUBLE_EQ(vlm::roads::Obra_Actual().P.Pte_Terraplen_Iz, 1 / 1.5);
    EXPECT_DOUBLE_EQ(vlm::roads::Peraltes().P.p, 15);
    EXPECT_DOUBLE_EQ(vlm::roads::Peraltes().P.Desbroce, 0.25);
}

TEST_F(Ordenes_Secciones, ResultadosDelCajeo) {
    pon_almacen({{"PLANTA", "Planta"}});
    EXPECT_EQ(sec::Resultados_Cajeo_Lee(), sec::Resultados_Cajeo{});
    // An empty setting-out layer: its message, nothing stored although accepted.
    R sin_capa;
    sin_capa.textos[2] = "3/1";
    sin_capa.textos[8] = "";
    guion.propiedades.push_back(sin_capa);
    EXPECT_FALSE(sec::Sec_Tipo_Obra_Lineal());
    EXPECT_TRUE(mensaje("El nombre de la capa no es correcto"));
    EXPECT_EQ(sec::Resultados_Cajeo_Lee(), sec::Resultados_Cajeo{});
    // A right fill slope refused after valid left ones: the list again, then stored.
    R mala;
    mala.textos[2] = "3/1";
    mala.textos[5] = "x";
    R buena = mala;
    buena.textos[5] = "5/2";
    buena.textos[8] = "Replanteo 2";
    buena.textos[10] = "0";
    buena.textos[14] = "No";
    buena.colores[12] = 0x112233;
    guion.propiedades.push_back(mala);
    guion.propiedades.push_back(buena);
    const std::size_t pedidas = guion.prop_pedidas.size();
    EXPECT_TRUE(sec::Sec_Tipo_Obra_Lineal());
    EXPECT_EQ(guion.prop_pedidas.size(), pedidas + 2);
    EXPECT_EQ(guion.prop_pedidas.back().titulo, "Cajear Obra Lineal:");
    const auto r = sec::Resultados_Cajeo_Lee();
    EXPECT_EQ(r.Terraplen_Iz, "3/1");
    EXPECT_EQ(r.Terraplen_Dc, "5/2");
    EXPECT_EQ(r.Capa_Replanteo, "Replanteo 2");
    EXPECT_EQ(r.Altura_Rotulacion, 0.5);  // 0 stored, read as 0.5
    EXPECT_FALSE(r.Relleno);
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Seccion Tipo", "Color Relleno", std::string_view("")), "0");
    EXPECT_EQ(r.Color_Desmonte, 0x112233);
    // The box-cut properties read the same slopes.
    EXPECT_EQ(sec::Parametros_Cajeo_Lee().Terraplen_Dc, "5/2");
}

TEST_F(Ordenes_Secciones, LaRasanteSeProyectaEnLosPerfilesDeSuEje) {
    pon_almacen({{"LONGITUDINAL", "Rasante Eje 3"}, {"PERFIL", "PK 0+050", 3}, {"PERFIL", "PK 0+050", 1},
                 {"LONGITUDINAL", "Rasante"}});
    Dibujos.D[2].Cb.Pk = Dibujos.D[3].Cb.Pk = 50;
    const std::int32_t vieja = pon(1, {{0, 10}, {200, 10}}, -400);
    const std::int32_t r = pon(1, {{200, 14}, {0, 10}}, 0);  // drawn backwards
    M_Dibujo_Pon(1, true);
    EXPECT_EQ(sec::Rasante_Eje_Numero(), 3);
    EXPECT_EQ(sec::Perfil_Proyecta(r, false), 1);
    EXPECT_DOUBLE_EQ(Dibujos.D[2].Cb.ZTerr, 11);
    EXPECT_EQ(Dibujos.D[2].Cb.Otro, "Seccion");
    EXPECT_EQ(Dibujos.D[3].Cb.Otro, "");  // another axis
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(r)].Ver[0], -400);
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(vieja)].Ver[0], 0);
    // A longitudinal drawing whose name gives no axis is refused, not
    // projected onto axis 1.
    const std::int32_t s = pon(4, {{0, 10}, {200, 10}}, 0);
    EXPECT_EQ(sec::Perfil_Proyecta(s, false), -1);
    EXPECT_TRUE(mensaje("no indica su eje"));
    EXPECT_EQ(Dibujos.D[3].Cb.Otro, "");
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(s)].Ver[0], 0);
    // Outside a longitudinal drawing.
    M_Dibujo_Pon(2, true);
    EXPECT_EQ(sec::Perfil_Proyecta(1, false), -1);
    EXPECT_TRUE(mensaje("Debes definir la rasante en el perfil longitudinal"));
}

// The grade line of the current axis found in its longitudinal drawing, a
// later drawing of that name when the first holds none, and projected as
// the earthworks read it: each section of the axis with its grade height
// and marked as having one; the drawing that was current stays current.
TEST_F(Ordenes_Secciones, ProyectaLaRasanteDelEjeActual) {
    pon_almacen({{"LONGITUDINAL", "Rasante Eje 1"}, {"LONGITUDINAL", "Rasante Eje 2"}, {"PERFIL", "PK 0+050", 2},
                 {"PERFIL", "PK 0+100", 2}, {"PERFIL", "PK 0+020", 1}, {"PLANTA", "Planta"},
                 {"LONGITUDINAL", "Rasante Eje 2"}});
    pon(1, {{0, 10}, {200, 30}}, -400);
    pon(2, {{0, 50}, {200, 70}}, 0);
    Dibujos.D[3].Cb.Pk = 50;
    Dibujos.D[4].Cb.Pk = 100;
    Dibujos.D[5].Cb.Pk = 20;
    M_Dibujo_Pon(6, true);
    Eje_Actual = 2;
    // Axis 2's profiles have no grade line yet: nothing projected.
    EXPECT_EQ(sec::Proyecta_Rasante(true), sec::Proyeccion::Sin_Rasante);
    EXPECT_EQ(Dibujos.D[3].Cb.ZTerr, 0);
    EXPECT_EQ(Dibujos.a, 6);
    // The grade line in the second drawing of the axis's name.
    const std::int32_t r = pon(7, {{0, 60}, {100, 64}, {200, 60}}, -400, {.codigos = {"", "Kv= 625", ""}});
    pon(7, {{0, 0}, {200, 0}}, -400);
    M_Dibujo_Pon(6, true);
    EXPECT_EQ(sec::Proyecta_Rasante(true), sec::Proyeccion::Proyectada);
    EXPECT_EQ(Dibujos.a, 6);
    EXPECT_NEAR(Dibujos.D[3].Cb.ZTerr, 62, 1e-9);                  // before the curve (75 .. 125)
    EXPECT_NEAR(Dibujos.D[4].Cb.ZTerr, 64 - 0.08 * 50 / 8, 1e-9);  // under the vertex
    for (std::size_t i : {3u, 4u}) EXPECT_EQ(Dibujos.D[i].Cb.Otro, "Seccion") << i;
    EXPECT_EQ(Dibujos.D[5].Cb.ZTerr, 0);  // axis 1's section untouched
    EXPECT_EQ(Dibujos.D[5].Cb.Otro, "");
    M_Dibujo_Pon(7, true);
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(r)].Ver[0], -400);
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(r + 1)].Ver[0], 0);  // the only grade line
    EXPECT_TRUE(informes.empty());

    // A broken grade line is a failure, not a projection, reported by the
    // projection that met it.
    Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(r)].Ver[2] = 999;
    Haz_Dibujo_Actual();
    EXPECT_EQ(sec::Proyecta_Rasante(true), sec::Proyeccion::Fallo);
    ASSERT_EQ(informes.size(), 1u);
    EXPECT_EQ(informes[0].rfind("Perfil_Proyecta - Error nº ", 0), 0u) << informes[0];
}

TEST_F(Ordenes_Secciones, LaSeccionTipoElegidaPasaASerLaPrimera) {
    pon_almacen({{"SECCION", "Tipo"}, {"PLANTA", "Planta"}});
    const std::int32_t a = pon(1, {{-5, 0}, {-3, 1}, {3, 1}, {5, 0}}, -500);
    pon(1, {{1, 0}, {2, 0}, {3, 0}, {4, 0}}, 0);
    const std::int32_t c = pon(1, {{5, 0}, {3, 1}, {-3, 1}, {-5, 0}, {-6, 0}}, 0, {.col = 7});
    M_Dibujo_Pon(1, true);
    // Entirely right of the axis: refused, nothing marked.
    std::int32_t p = 2;
    R acepta;
    acepta.textos[8] = "0";
    guion.propiedades.push_back(acepta);
    sec::Cajeo_Define_Seccion(p);
    EXPECT_EQ(p, 0);
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(a)].Ver[0], 0);
    // A second typical section: the former goes plain, the new one first.
    p = c;
    guion.propiedades.push_back(acepta);
    sec::Cajeo_Define_Seccion(p);
    EXPECT_EQ(p, 1);
    const auto& C = Dibujo_Actual.Cn.Cn;
    EXPECT_EQ(C[1].Ver[0], -500);
    EXPECT_EQ(C[1].col, 7);
    EXPECT_EQ(C[1].nVer, 5);
    EXPECT_EQ(C[static_cast<std::size_t>(c)].Ver[0], 0);
    EXPECT_LT(Dibujo_Actual.Pt.X[static_cast<std::size_t>(C[1].Ver[1])], 0);  // left to right
    // Properties cancelled: nothing marked.
    R cancela;
    cancela.cierre = vlm::Cierre::Cancelar;
    guion.propiedades.push_back(cancela);
    p = c;
    sec::Cajeo_Define_Seccion(p);
    EXPECT_EQ(p, 0);
    EXPECT_EQ(C[1].Ver[0], -500);
    // Outside a typical-section drawing.
    M_Dibujo_Pon(2, true);
    p = 1;
    sec::Cajeo_Define_Seccion(p);
    EXPECT_TRUE(mensaje("Debes seleccionar la polilínea en un dibujo de secciones"));
}

// The box-cut refuses, with its message, a project missing a part; a
// longitudinal drawing without a grade line is a failure, not a run that
// boxed nothing.
TEST_F(Ordenes_Secciones, ElCajeoCompruebaSusPartes) {
    struct Caso {
        std::vector<vlm::test_modelo::Reg> dibujos;
        const char* mensaje;
    };
    const Caso casos[] = {
        {{{"SECCION", "Tipo"}, {"LONGITUDINAL", "Rasante Eje 1"}}, "No existen dibujos de Perfiles Tranversales"},
        {{{"PERF", "PK 0+000"}, {"LONGITUDINAL", "Rasante Eje 1"}}, "No existen dibujos de Secciones Tipo"},
        {{{"PERFIL", "PK 0+000"}, {"SECCION", "Tipo"}, {"LONGITUDINAL", "Rasante Eje 2"}},
         "No existe el Perfil Longitudinal con la Rasante"},
        {{{"PERFIL", "PK 0+000"}, {"SECCION", "Tipo"}, {"LONGITUDINAL", "Rasante Eje 1"}},
         "no tiene rasante que proyectar"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensaje);
        pon_almacen(c.dibujos);
        for (std::int32_t i = 1; i <= Dibujos.N; ++i)
            if (Dibujos.D[static_cast<std::size_t>(i)].CLASE == "SECCION") pon(i, {{-7, 0}, {-5, 0}, {5, 0}, {7, 0}}, -500);
        M_Dibujo_Pon(1, true);
        guion.cajas.llamadas.clear();
        const auto r = sec::Sec_Tipo_Cajea("T4");
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.secciones.empty());
        EXPECT_TRUE(mensaje(c.mensaje));
        EXPECT_EQ(Dibujos.a, 1);
    }
    EXPECT_EQ(Dibujos.D[1].Cb.CLASE, 1);  // a header without axis is axis 1
    // With its grade line the sections are boxed and the drawing stays current.
    Busca_Datos1("");
    Dibujos.D[static_cast<std::size_t>(Indice_Datos1)].TeX.TeX[120].X1 = -1;  // no clearing
    pon(3, {{0, 100}, {50, 100}}, -400);
    Dibujos.D[1].Cb.ZEje = 98;
    M_Dibujo_Pon(1, true);
    pon(1, {{-20, 98}, {20, 98}}, 0);
    guion.cajas.llamadas.clear();
    const auto r = sec::Sec_Tipo_Cajea("T4");
    EXPECT_TRUE(r.ok);
    ASSERT_EQ(r.secciones.size(), 1u);
    EXPECT_FALSE(mensaje("sin sección tipo colocada"));
    EXPECT_GT(Dibujos.N, 3);  // the setting-out plan
    EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(Dibujos.N)].Nombre, "Replanteo Eje 1");
    EXPECT_NEAR(r.secciones[0].Ancho_Izq, 9, 1e-12);
    EXPECT_EQ(Dibujos.D[1].Cb.Otro, "SeccionTT");
    EXPECT_EQ(Dibujos.a, 1);
    // A section without terrain line is not boxed, and the user hears of it.
    Dibujos.D[1].Cb.Otro.clear();
    M_Dibujo_Pon(1, true);
    Dibujo_Actual.Cn.NoPoli = 0;
    Haz_Dibujo_Actual();
    guion.cajas.llamadas.clear();
    EXPECT_TRUE(sec::Sec_Tipo_Cajea("T4").ok);
    EXPECT_TRUE(mensaje("1 perfiles del eje sin sección tipo colocada"));
}

TEST_F(Ordenes_Secciones, MoverPolilineas) {
    pon_almacen({{"PLANTA", "Planta"}});
    for (int k = 1; k <= 5; ++k) pon(1, {{0, 0}, {1, 1}}, 0, {.col = k});
    auto colores = [] {
        std::vector<std::int32_t> v;
        for (std::int32_t k = 1; k <= Dibujo_Actual.Cn.NoPoli; ++k) v.push_back(Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(k)].col);
        return v;
    };
    M_Dibujo_Pon(1, true);
    sec::Pol_Pon_Posicion(5, 2);
    EXPECT_EQ(colores(), (std::vector<std::int32_t>{1, 5, 2, 3, 4}));
    sec::Pol_Pon_Posicion(2, 2);
    sec::Pol_Pon_Posicion(6, 2);
    EXPECT_EQ(colores(), (std::vector<std::int32_t>{1, 5, 2, 3, 4}));
    std::int32_t p = 3;
    ::Pol_Pon_Primero(p);
    EXPECT_EQ(p, 1);
    EXPECT_EQ(colores(), (std::vector<std::int32_t>{2, 5, 1, 3, 4}));
}

}  // namespace
