// The typical section of each chainage of the axis: the rows built from the
// axis, the stored table taken back, the record written, the table the
// box-cut reads, and the box-cut taking each section's own typical section.
#include "app/roads/secciones/secciones_por_pk.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include <string>
#include <utility>
#include <vector>

#include "app/core/entities/puntos.h"
#include "app/core/model/clases.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/interaccion.h"
#include "app/core/model/tests/fixture_secciones.h"
#include "app/roads/alineacion/parametros_obra.h"
#include "app/roads/secciones/seccion_tipo_cajeo.h"
#include "libs/Vlm4_Tabla/Tabla0.h"
#include "libs/Vlm4_ejes/tabla_eje.h"
#include "vlm_test/modal.h"

namespace {

using vlm::test_modelo::pon_almacen;
using vlm::test_modelo::Reg;
namespace sec = vlm::secciones;

struct Secciones_Pk : vlm::test_modelo::Almacen_Secciones {
    void SetUp() override {
        Almacen_Secciones::SetUp();
        vlm::roads::Obra_Reinicia();
        sec::Secc_Tipo_Pk().clear();
    }
    void TearDown() override {
        sec::Secc_Tipo_Pk().clear();
        Almacen_Secciones::TearDown();
    }
    static void seccion(std::int32_t i, double media) {
        pon(i, {{-media - 2, -1}, {-media, 0}, {media, 0}, {media + 2, -1}}, -500);
    }
    // A quiet run: the rows as stored and as published.
    struct Filas {
        std::int16_t cancelado = 0;
        std::vector<double> pk;
        std::vector<std::string> etiqueta, seccion;
        std::vector<sec::T_Pk_Seccion> tabla;
    };
    static Filas corre() {
        Filas f;
        sec::Secion_Tipo_por_Pk(f.cancelado, 0, -1);
        if (f.cancelado) return f;
        Busca_Datos1("");
        const auto& P = Dibujos.D[static_cast<std::size_t>(Indice_Datos1)].Pt;
        for (std::int32_t r = 1; r <= P.CapaP[1]; ++r) {
            const auto k = static_cast<std::size_t>(r);
            f.pk.push_back(P.X[k]);
            f.etiqueta.push_back(P.Codigo[k]);
            f.seccion.push_back(P.Nmb[k]);
        }
        f.tabla = sec::Secc_Tipo_Pk();
        return f;
    }
    bool mensaje(const std::string& texto) const {
        for (const auto& c : guion.cajas.llamadas)
            if (c.prompt == texto && c.title == "Seción Tipo por Pk ") return true;
        return false;
    }
};

// Each case that stops tells the user why, cancels, and leaves no table.
TEST_F(Secciones_Pk, SinEjeUnicoOSinSeccionTipoAvisaYCancela) {
    struct Caso {
        std::vector<Reg> almacen;
        std::vector<std::pair<std::int32_t, std::int32_t>> polilineas;  // drawing, type code
        const char* aviso;
    };
    const Caso casos[] = {
        {{{"SECCION", "A"}}, {{1, -500}}, "No hay ningun dibujo de Planta"},
        {{{"PLANTA", "P"}, {"SECCION", "A"}}, {{1, 0}, {2, -500}}, "No hay eje definido en ningun dibujo de planta"},
        {{{"PLANTA", "P"}, {"PLANTA", "Q"}, {"SECCION", "A"}},
         {{1, -600}, {2, -600}, {3, -500}},
         "Hay 2 ejes definidos en los dibujos de plantas.\r\nsolo debe haber uu eje por fichero"},
        // The work's own axis brings the count back to 1; a later plain axis counts again.
        {{{"PLANTA", "P"}, {"PLANTA", "Q"}, {"SECCION", "A"}},
         {{1, -600}, {1, -3001}, {2, -603}, {3, -500}},
         "Hay 2 ejes definidos en los dibujos de plantas.\r\nsolo debe haber uu eje por fichero"},
        {{{"PLANTA", "P"}}, {{1, -3001}}, "No hay ninguna Sección Tipo para cajear, añade una."},
        {{{"PLANTA", "P"}, {"SECCION", "A"}}, {{1, -3001}, {2, 0}},
         "La Sección Tipo no tiene una rasante definida para cajear"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.aviso);
        guion.cajas.llamadas.clear();
        pon_almacen(c.almacen);
        for (const auto& [d, tipo] : c.polilineas) pon(d, {{0, 0}, {10, 0}, {20, 0}, {30, 0}}, tipo);
        sec::Secc_Tipo_Pk() = {{0, 1}};
        const Filas f = corre();
        EXPECT_EQ(f.cancelado, -1);
        EXPECT_TRUE(mensaje(c.aviso));
        EXPECT_TRUE(sec::Secc_Tipo_Pk().empty());
    }
    // The work's own axis after a plain one in the same drawing: one axis.
    pon_almacen({{"PLANTA", "P"}, {"SECCION", "A"}});
    pon(1, {{0, 0}, {10, 0}}, -600);
    pon(1, {{0, 0}, {10, 0}}, -3001);
    seccion(2, 3);
    EXPECT_EQ(corre().cancelado, 0);
}

// The default rows by the kind of axis and the singular-points switch.
TEST_F(Secciones_Pk, LasFilasSalenDelEjeDeSusPuntosOSusPerfiles) {
    struct Caso {
        const char* nombre;
        std::int32_t tipo;
        std::int32_t singulares;
        std::vector<double> pk;
        std::vector<std::string> etiqueta;
    };
    const Caso casos[] = {
        {"obra, puntos singulares", -3001, 1, {1000, 1100, 1200, 1300, 1400, 1500},
         {"INICIO", "- T.E. DCHA. 1 - 1", "- T.S. DCHA 1 - 1", "- T.E. IZDA. 2 - 2", "- T.S. IZDA. 2 - 2", "FINAL"}},
        {"obra, perfiles", -3001, 0, {1000, 1020, 1040}, {"PK 1+000", "PK 1+020", "PK 1+040"}},
        {"eje, vértices", -600, 1, {1000, 1030, 1070, 1100}, {"INICIO", "T.E.1 - 1", "T.S.1 - 1", "FINAL"}},
        {"eje, perfiles", -600, 0, {0, 1000, 1020, 1040}, {"", "PK 1+000", "PK 1+020", "PK 1+040"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        vlm::roads::Obra_Reinicia();
        auto& o = vlm::roads::Obra_Actual();
        o.P.PK_Origen = 1000;
        o.P.Trasv_Singulares = c.singulares;
        // Computed from another origin: the points count from the axis start.
        o.Sing_PK = {0, 100, 200, 250, 300, 400, 500};
        o.Sing_Rotulo = {"INICIO", "- T.E. DCHA. 1", "- T.S. DCHA 1", "V-3", "- T.E. IZDA. 2", "- T.S. IZDA. 2", "FINAL"};
        pon_almacen({{"PLANTA", "P"}, {"PERFIL", "PK 1+000", 1}, {"PERFIL", "PK 1+020", 1}, {"PERFIL", "X", 2},
                     {"PERFIL", "PK 1+040", 1}, {"SECCION", "Tipo"}});
        for (auto [i, pk] : {std::pair{2, 1000.0}, {3, 1020.0}, {4, 1030.0}, {5, 1040.0}}) {
            auto& d = Dibujos.D[static_cast<std::size_t>(i)];
            d.Cb.Pk = pk;
            d.Cb.Nombre = d.Nombre;
        }
        pon(1, {{0, 0}, {30, 0}, {30, 40}, {60, 40}}, c.tipo, {.nombres = {"A", "T.E.1", "T.S.1", "B"}});
        seccion(6, 3);
        const Filas f = corre();
        ASSERT_EQ(f.cancelado, 0);
        std::vector<double> pk;
        for (double x : f.pk) pk.push_back(x + 1000);  // stored less the origin
        EXPECT_EQ(pk, c.pk);
        EXPECT_EQ(f.etiqueta, c.etiqueta);
        EXPECT_EQ(f.seccion, std::vector<std::string>(c.pk.size(), "Tipo"));
        ASSERT_EQ(f.tabla.size(), c.pk.size());
        for (std::size_t r = 0; r < c.pk.size(); ++r) EXPECT_EQ(f.tabla[r], (sec::T_Pk_Seccion{c.pk[r], 6}));
    }
    // A store of 600 drawings, switch off: start, middle and end.
    vlm::roads::Obra_Reinicia();
    auto& o = vlm::roads::Obra_Actual();
    o.P.Trasv_Singulares = 0;
    o.Sing_PK = {0, 500};
    o.Sing_Rotulo = {"INICIO", "FINAL"};
    std::vector<Reg> muchos(600, Reg{"PERFIL", "P", 1});
    muchos[0] = {"PLANTA", "P"};
    muchos[1] = {"SECCION", "Tipo"};
    pon_almacen(muchos);
    pon(1, {{0, 0}, {500, 0}}, -3001);
    seccion(2, 3);
    const Filas f = corre();
    EXPECT_EQ(f.pk, (std::vector<double>{0, 250, 500}));
    EXPECT_EQ(f.etiqueta, (std::vector<std::string>{"INICIO", "", "FINAL"}));
}

// The stored table replaces the default rows when it can: its origin, its
// slots, and at least two typical sections to choose from.
TEST_F(Secciones_Pk, LaTablaGuardadaVuelveConSuOrigen) {
    struct Caso {
        const char* nombre;
        bool dos_secciones;
        std::int16_t filas;  // the stored count
        double primera;      // the stored first chainage
        std::vector<double> pk;
        std::vector<std::string> seccion;
        std::vector<std::int32_t> dibujo;
    };
    const Caso casos[] = {
        {"origen sumado", true, 2, 0, {1000, 2050}, {"Ancha", "Estrecha"}, {2, 3}},
        {"tal cual", true, 2, 20, {20, 1050}, {"Ancha", "Estrecha"}, {2, 3}},
        {"más de 999", true, 1000, 0, {1000, 1500}, {"Ancha", "Ancha"}, {2, 2}},
        {"una sola sección", false, 2, 0, {1000, 1500}, {"Ancha", "Ancha"}, {2, 2}},
    };
    auto prepara = [](bool dos, std::int16_t filas, double primera) {
        vlm::roads::Obra_Reinicia();
        auto& o = vlm::roads::Obra_Actual();
        o.P.PK_Origen = 1000;
        o.Sing_PK = {0, 500};
        o.Sing_Rotulo = {"INICIO", "FINAL"};
        pon_almacen({{"PLANTA", "P"}, {"SECCION", "Ancha"}, {"SECCION", dos ? "Estrecha" : "Otra"}});
        pon(1, {{0, 0}, {500, 0}}, -3001);
        seccion(2, 6);
        if (dos) seccion(3, 3);
        Busca_Datos1("PK de Secciones");
        auto& P = Dibujos.D[static_cast<std::size_t>(Indice_Datos1)].Pt;
        P.CapaP[1] = filas;
        P.X[1] = primera;
        P.Codigo[1] = "INICIO";
        P.Nmb[1] = "Ancha";
        P.X[2] = 1050;
        P.Codigo[2] = "FINAL";
        P.Nmb[2] = "Estrecha";
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        prepara(c.dos_secciones, c.filas, c.primera);
        const Filas f = corre();
        std::vector<double> pk;
        for (const auto& t : f.tabla) pk.push_back(t.Pk);
        EXPECT_EQ(pk, c.pk);
        EXPECT_EQ(f.seccion, c.seccion);
        std::vector<std::int32_t> dibujo;
        for (const auto& t : f.tabla) dibujo.push_back(t.Dibujo);
        EXPECT_EQ(dibujo, c.dibujo);
    }
    // A row naming a section since renamed takes the default one, by name too.
    prepara(true, 2, 20);
    Dibujos.D[3].Nombre = "Renombrada";
    const Filas f = corre();
    EXPECT_EQ(f.seccion, (std::vector<std::string>{"Ancha", "Ancha"}));
    EXPECT_EQ(f.tabla.back().Dibujo, 2);
}

// Shown in the editor: the user's rows are stored; cancelled, nothing.
TEST_F(Secciones_Pk, ElEditorDecideYCancelarNoGuardaNada) {
    auto& o = vlm::roads::Obra_Actual();
    o.Sing_PK = {0, 100, 200, 300};
    o.Sing_Rotulo = {"INICIO", "- T.E. DCHA. 1", "- T.S. DCHA 1", "FINAL"};
    pon_almacen({{"PLANTA", "P"}, {"SECCION", "Ancha"}, {"SECCION", "Estrecha"}});
    pon(1, {{0, 0}, {300, 0}}, -3001);
    seccion(2, 6);
    pon(2, {{-8, -1}, {-6, 0}, {6, 0}, {8, -1}}, -500);  // listed twice
    seccion(3, 3);
    std::int16_t cancelado = 0;
    vlm::test::responde<vlm::ejes::f_PK>(
        [](vlm::ejes::f_PK& f) {
            EXPECT_EQ(f.tblEje->Rows(), 5);
            EXPECT_EQ(f.tblEje->TextMatrix(2, 3), "- T.E. DCHA. 1 - 1");
            f.tblEje->TextMatrix(3, 4, "Estrecha");
            f.cmdAceptar->click();
        },
        [&] { sec::Secion_Tipo_por_Pk(cancelado, 0, 0); });
    EXPECT_EQ(cancelado, 0);
    const auto t = sec::Secc_Tipo_Pk();
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[2], (sec::T_Pk_Seccion{200, 3}));
    EXPECT_EQ(sec::Seccion_de_Pk(199.9, 0), 2);
    EXPECT_EQ(sec::Seccion_de_Pk(200, 0), 3);
    EXPECT_EQ(sec::Seccion_de_Pk(-1, 7), 7);
    // The stored choice comes back into the editor, where the user cancels.
    vlm::test::responde<vlm::ejes::f_PK>(
        [](vlm::ejes::f_PK& f) {
            EXPECT_EQ(f.tblEje->TextMatrix(3, 4), "Estrecha");
            f.tblEje->TextMatrix(3, 4, "Ancha");
            f.cmdCancelar->click();
        },
        [&] { sec::Secion_Tipo_por_Pk(cancelado, 0, 0); });
    EXPECT_EQ(cancelado, -1);
    EXPECT_TRUE(sec::Secc_Tipo_Pk().empty());
    EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(Indice_Datos1)].Pt.Nmb[3], "Estrecha");
    // A Kv grade line runs it without the editor.
    cancelado = 0;
    sec::Secion_Tipo_por_Pk(cancelado, -1, 0);
    EXPECT_EQ(cancelado, 0);
    EXPECT_EQ(sec::Secc_Tipo_Pk().size(), 4u);
}

// The box-cut places in each section the typical section of its chainage.
TEST_F(Secciones_Pk, ElCajeoTomaLaSeccionDeCadaPk) {
    pon_almacen({{"SECCION", "Ancha"}, {"SECCION", "Estrecha"}, {"PERFIL", "PK 0+000", 1}, {"PERFIL", "PK 0+020", 1},
                 {"PERFIL", "PK 0+040", 1}, {"PLANTA", "Planta"}});
    seccion(1, 6);
    seccion(2, 3);
    for (std::int32_t i = 3; i <= 5; ++i) {
        pon(i, {{-30, 100}, {0, 100}, {30, 100}}, 0);
        auto& cb = Dibujos.D[static_cast<std::size_t>(i)].Cb;
        cb.ZTerr = 100;
        cb.Otro = "Seccion";
        cb.Pk = 20.0 * (i - 3);
    }
    datos();
    M_Dibujo_Pon(6, true);
    // From 20 on the narrow one, back to the wide one at 40; before the first row, the one given.
    sec::Secc_Tipo_Pk() = {{10, 1}, {20, 2}, {40, 1}};
    const auto r = sec::Sec_Tipo_Cajea_Eje(2);
    ASSERT_EQ(r.size(), 3u);
    // The same slopes from crowns 3 m apart.
    EXPECT_NEAR(r[0].Ancho_Izq, r[1].Ancho_Izq, 1e-9);
    EXPECT_NEAR(r[2].Ancho_Izq - r[1].Ancho_Izq, 3, 1e-9);
    EXPECT_NEAR(r[2].Ancho_Dch - r[1].Ancho_Dch, 3, 1e-9);
}

}  // namespace
