// Drawings built from the quick profile: the appended longitudinal, section
// and plan strip records, their names and layers, and the samples written
// into the drawing just added.
#include <gtest/gtest.h>

#include "app/core/model/estado.h"
#include "app/core/servicios/vista.h"
#include "app/project/dibujos_perfil_rapido.h"
#include "app/project/gestion_dibujos.h"
#include "app/project/ordenes_fichero.h"
#include "app/project/proyecto.h"
#include "common/errores.h"
#include "libs/Vlm4_Sis/servicio_guionado.h"
#include "vlm_test/support.h"

namespace {

// Fills from index 1, as the code under test counts its samples: three values land in 1 to 3 and
// slot 0 is no sample.
VArray<double> arr(std::initializer_list<double> v) {
    VArray<double> a;
    a.ReDim(static_cast<std::int32_t>(v.size()));
    std::int32_t i = 1;
    for (double x : v) a[static_cast<std::size_t>(i++)] = x;
    return a;
}

// Each test starts from a new project with scripted dialogs, error reports collected in errores
// and zooms counted in encuadres, so a test can check what the user would have been told without a
// window.
struct Perfil_Rapido_Dibujos : ::testing::Test {
    vlm::test::FreshProfile perfil;
    vlm::Servicio_Guionado dlg;
    // Declared after dlg, so it is destroyed before the object it refers to.
    vlm::Servicio_Guionado::Instala inst{dlg};
    std::vector<std::string> errores;
    int encuadres = 0;
    VArray<double> dis = arr({0, 10, 25}), cota = arr({100, 101.5, 99}), adis = arr({5, 12}),
                   aach = arr({-2, 3}), acota = arr({100.2, 101});
    // Three samples on the axis and two in the band beside it. m keeps pointers to the arrays
    // above, so they must be declared before it and live as long as it does.
    vlm::Muestras_Perfil m{3, &dis, &cota, 2, &adis, &aach, &acota};

    // State is reset before Nuevo_FF builds the project, and the zoom counter goes in after it, so
    // a zoom made by the new project is not counted.
    void SetUp() override {
        vlm::Estado_Reinicia();
        vlm::Proyecto_Reinicia();
        vlm::set_informe_errores([this](const std::string& t, const std::string&) { errores.push_back(t); });
        Nuevo_FF();
        vlm::servicio_vista().Zoom_Extensiones = [this] { ++encuadres; };
    }
    // Both hooks capture this; left in place they would be called on a destroyed fixture.
    void TearDown() override {
        vlm::servicio_vista().Zoom_Extensiones = {};
        vlm::set_informe_errores({});
    }
    // Needs at least one message box already shown: back() on an empty list is undefined.
    const std::string& ultimo_mensaje() const { return dlg.cajas.llamadas.back().prompt; }
};

// Builds the record without adding it to the store, so names, layers and points are checked on the
// returned value alone.
TEST_F(Perfil_Rapido_Dibujos, LaFranjaEnPlantaLlevaLasMuestrasEnElEjeYLaBandaASuLado) {
    const auto r = vlm::Registro_Perfil_Rapido("Pla", m, 4);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->CLASE, "PLANTA");
    EXPECT_EQ(r->Nombre, "Vista_4");
    ASSERT_EQ(r->Cp.nocap, 2);
    EXPECT_EQ(r->Cp.Caprincipal, 1);
    EXPECT_EQ(r->Cp.Capas[1], (udt_capa{"Terreno", VTrue, 65280, 0, 3.0f}));
    EXPECT_EQ(r->Cp.Capas[2], (udt_capa{"BIM", VTrue, 0xFFFFFF, 0, 0.0f}));
    EXPECT_EQ(r->Cp.Capas[0], udt_capa{});
    ASSERT_EQ(r->Pt.nPtos, 5);
    // Slot 0 is filler. Axis samples come first with offset 0 as Y, then the band with its own
    // offset: the first band sample becomes point 4 at (5, -2, 100.2).
    const double X[] = {0, 0, 10, 25, 5, 12}, Y[] = {0, 0, 0, 0, -2, 3}, Z[] = {0, 100, 101.5, 99, 100.2, 101};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_DOUBLE_EQ(r->Pt.X[i], X[i]);
        EXPECT_DOUBLE_EQ(r->Pt.Y[i], Y[i]);
        EXPECT_DOUBLE_EQ(r->Pt.z[i], Z[i]);
        EXPECT_EQ(r->Pt.CapaP[i], 0);
    }
    ASSERT_EQ(r->Cn.NoPoli, 1);
    EXPECT_EQ(r->Cn.Cn[1].nVer, 3);
    // Only axis points 1 to 3 are joined; band points 4 and 5 stay loose. Slot 0 of Ver is no
    // vertex.
    EXPECT_EQ(r->Cn.Cn[1].Ver.vec(), (std::vector<std::int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(r->Cn.Cn[1].Capa, 1);
    EXPECT_EQ(r->Pr.Pun.DibujaPtos, 1);
    EXPECT_EQ(r->Pr.Pun.EstiloColor, 3);
    EXPECT_EQ(r->Pr.Pols.DibujaPol, 1);
    // A longitudinal leaves the band out and puts the height as Y.
    const auto l = vlm::Registro_Perfil_Rapido("Tra", m, 1);
    EXPECT_EQ(l->Pt.nPtos, 3);
    EXPECT_DOUBLE_EQ(l->Pt.Y[2], 101.5);
    // The kind is matched with its case: "lon" gives no record, while "Lon" is accepted below.
    EXPECT_FALSE(vlm::Registro_Perfil_Rapido("lon", m, 1));
}

// New names take their number from the drawings of the same class already in the store, and the
// new records are appended behind the current drawing without switching to them.
TEST_F(Perfil_Rapido_Dibujos, CadaLongitudinalNuevoSeCuentaYNoCambiaElDibujoActual) {
    const std::int32_t a = Dibujos.a, N = Dibujos.N;
    // This drawing counts as the first longitudinal, so the next one is named Longitudinal_2; the
    // section added later starts its own count at Perfil_1.
    Dibujos.D[a].CLASE = "longitudinal";  // any case counts
    Crea_Perfil_W("Lon", m);
    ASSERT_EQ(Dibujos.N, N + 1);
    EXPECT_EQ(Dibujos.D[N + 1].Nombre, "Longitudinal_2");
    EXPECT_EQ(Dibujos.a, a);
    EXPECT_EQ(ultimo_mensaje(), "Se ha creado con exito el dibujo de  Longitudinal");
    EXPECT_EQ(dlg.cajas.llamadas.back().title, "Crear dibujo nuevo");
    Crea_Perfil_W("Lon", m);
    EXPECT_EQ(Dibujos.D[N + 2].Nombre, "Longitudinal_3");
    Crea_Perfil_W("Tra", m);
    EXPECT_EQ(Dibujos.D[N + 3].Nombre, "Perfil_1");
    EXPECT_EQ(ultimo_mensaje(), "Se ha creado con exito el dibujo de Transversal");
    // No samples: both layers and an empty polyline 1 all the same.
    vlm::Muestras_Perfil vacio;
    Crea_Perfil_W("Pla", vacio);
    EXPECT_EQ(Dibujos.D[N + 4].Nombre, "Vista_1");
    EXPECT_EQ(Dibujos.D[N + 4].Cn.Cn[1].nVer, 0);
    EXPECT_EQ(ultimo_mensaje(), "Se ha creado con exito el dibujo de Planta");
    EXPECT_TRUE(errores.empty());
    // Samples shorter than their count: reported, nothing appended.
    vlm::Muestras_Perfil corto{5, &dis, &cota};
    // The count says 5 but the arrays stop at 3. N stays at the four drawings added above, so a
    // failed build leaves no half-made record.
    Crea_Perfil_W("Lon", corto);
    EXPECT_EQ(Dibujos.N, N + 4);
    ASSERT_EQ(errores.size(), 1u);
    EXPECT_EQ(errores[0].rfind("Crea_Perfil_W en  - Error nº 9: ", 0), 0u);
}

// Unlike Crea_Perfil_W, Crea_Perfil writes into the current drawing, so an empty longitudinal must
// be added and current first.
TEST_F(Perfil_Rapido_Dibujos, ElPerfilEnElDibujoNuevoEsUnPuntoPorMuestraYUnaPolilinea) {
    Añade_LONGITUDINAL_Velmora();
    ASSERT_EQ(Dibujos.D[Dibujos.a].CLASE, "LONGITUDINAL");
    ASSERT_EQ(Dibujo_Actual.Pt.nPtos, 0);
    // Restarted here so that a zoom made while adding the drawing does not blur the check for
    // exactly one.
    encuadres = 0;
    Crea_Perfil("Lon", m);
    const auto& d = Dibujo_Actual;
    ASSERT_EQ(d.Pt.nPtos, 3);
    EXPECT_DOUBLE_EQ(d.Pt.X[3], 25);
    EXPECT_DOUBLE_EQ(d.Pt.Y[3], 99);
    // In a longitudinal the height goes into Y and z stays 0: sample 3 is the point (25, 99, 0).
    EXPECT_DOUBLE_EQ(d.Pt.z[3], 0);
    ASSERT_EQ(d.Cn.NoPoli, 1);
    EXPECT_EQ(d.Cn.Cn[1].nVer, 3);
    EXPECT_EQ(d.Cn.Cn[1].Ver[3], 3);
    EXPECT_EQ(d.Pun.DibujaPtos, 1);
    EXPECT_EQ(d.Pun.EstiloColor, 3);
    EXPECT_EQ(d.Pols.DibujaPol, 1);
    EXPECT_EQ(ultimo_mensaje(), "Se ha creado con exito el dibujo de Lon");
    EXPECT_EQ(encuadres, 1);
    EXPECT_TRUE(errores.empty());
}

}  // namespace
