// The export class: the options window typed into, the header's repairs,
// a refused name, the state that lasts one export only, the point labels
// and the faces, read back by ezdxf.
#include "libs/Vlm4_Dxf_e/c_DxfExp1.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>

#include "common/registro.h"
#include "lee_dxf.h"
#include "libs/Vlm4_Dxf_e/f_Dxf_e.h"
#include "platform/dialogs/dialogos_guion.h"
#include "vlm_test/modal.h"

namespace {

using vlm::test::coordenadas;
const std::string kLector = VLM_TEST_DATA "/lee_dxf.py";

template <class T>
VArray<T> arr(std::initializer_list<T> v) {
    VArray<T> a;
    a.ReDim(static_cast<std::int32_t>(v.size()));
    std::size_t i = 1;
    for (const T& x : v) a[i++] = x;
    return a;
}

struct Exportacion : ::testing::Test {
    vlm::test::FreshProfile perfil;
    vlm::test::TempDir carpeta;
    vlm::platform::DialogosGuionados cajas;
    vlm::platform::Dialogos* anterior = nullptr;
    void SetUp() override {
        anterior = vlm::platform::set_dialogos(&cajas);
        vlm::dxf::Estado_Reinicia();
    }
    void TearDown() override {
        vlm::dxf::Estado_Reinicia();
        vlm::platform::set_dialogos(anterior);
    }
    std::string ruta(const char* n) const { return (carpeta.path() / n).string(); }
    // A header with the layers given (window colours, red first).
    void cabecera(c_DxfExp1& d, std::string& nombre, VArray<std::string>& capas, std::int32_t bloques = 0) {
        double altura = 0, escala = 0, dy = 0, dz = 0;
        auto u = vlm::dxf::T_Unidades::Sesagesimal;
        const std::int32_t n = capas.UBound();
        VArray<std::int32_t> col;
        VArray<std::int16_t> est;
        VArray<VBool> act;
        col.ReDim(n), est.ReDim(n), act.ReDim(n);
        for (std::int32_t i = 1; i <= n; ++i) {
            col[static_cast<std::size_t>(i)] = 255;  // red
            est[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i == 2 ? 1 : 0);
            act[static_cast<std::size_t>(i)] = i == 2 ? VFalse : VTrue;
        }
        d.D_Cabezera3(nombre, altura, escala, u, 0, 100, 0, 100, n, capas, col, est, act, 3, 5, 94, 0, 0, dy, dz,
                      bloques, 1, arr<std::string>({"Txt"}));
        if (!nombre.empty()) {
            EXPECT_EQ(altura, 0.25);
            EXPECT_EQ(escala, 2.0);
            EXPECT_EQ(u, vlm::dxf::T_Unidades::Centesimal);
            EXPECT_EQ(dy, 1.0);
            EXPECT_EQ(dz, 1.0);
        }
    }
};

// The window as the user meets it: the height typed with a decimal comma,
// the labels and a prefix ticked, 2D chosen; the answers and the stored
// height come back, and the header declares the prefixed label layers.
TEST_F(Exportacion, LaVentanaDeOpcionesTecleadaDecideCapasYRotulos) {
    c_DxfExp1 d;
    bool Ptos = true, Poli = true, Tria = true, Curv = false, Text = false, Rotu = true, PorCapa = false,
         Acaptar = false, TresD = true, Bloq = false, Pnte = false;
    double AlturaR = 0;
    std::int16_t Decimls = 0;
    vlm::test::responde<f_Dxf_e>(
        [](f_Dxf_e& w) {
            EXPECT_EQ(w.windowTitle(), "Crear DXF:");
            EXPECT_EQ(w.labPtos->text(), "2");
            EXPECT_FALSE(w.chkCurv->isEnabled());
            EXPECT_FALSE(w.txtAltura->isEnabled());
            w.chkRot->click();
            ASSERT_TRUE(w.txtAltura->isEnabled());
            w.txtAltura->selectAll();
            QTest::keyClicks(w.txtAltura, "0,5");
            w.txtDec->selectAll();
            QTest::keyClicks(w.txtDec, "2");
            w.chkPref->click();
            w.txtPref->selectAll();
            QTest::keyClicks(w.txtPref, "P1_");
            w.Op3D[0]->click();
            w.cmdDatosaceptar->click();
        },
        [&] {
            d.A_Show_Seleccion_datos3(2, 1, 1, 0, 1, Ptos, Poli, Tria, Curv, Text, Rotu, AlturaR, PorCapa, Acaptar,
                                      Decimls, TresD, 0, Bloq, Pnte);
        });
    EXPECT_TRUE(Acaptar);
    EXPECT_TRUE(Ptos && Poli && Tria && Text && Rotu);
    EXPECT_FALSE(Curv || Bloq || Pnte || TresD);
    EXPECT_DOUBLE_EQ(AlturaR, 0.5);
    EXPECT_EQ(Decimls, 2);
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Vlm4_Dxf_e", "Altura Texto", "1"), "0,5");

    std::string nombre = ruta("opciones.dxf");
    auto capas = arr<std::string>({"Borde norte", "", "Eje"});
    cabecera(d, nombre, capas);
    ASSERT_FALSE(nombre.empty());
    // Blanks and empty names repaired in the caller's list too.
    EXPECT_EQ(capas[1], "Borde_norte");
    EXPECT_EQ(capas[2], "0");
    d.D_Entities();
    std::int16_t dec = 7;
    d.D_Puntos3(arr<std::string>({"A", ""}), arr({100.0, 10.0}), arr({200.0, 20.0}), arr({12.6, 1.0}),
                arr<std::string>({"", "abc"}), arr<std::string>({"Borde_norte", "Eje"}), 2, 7, 1.0, 0, dec, true,
                false);
    EXPECT_EQ(dec, 3);
    d.D_TerminaDXF();

    const auto l = vlm::test::lee_dxf(kLector, nombre);
    ASSERT_EQ(l.errores, 0) << l.salida;
    for (const char* c : {"P1_Numero", "P1_N", "P1_Z", "P1_Cod", "P1_TRI", "P1_Borde_norte", "P1_0", "P1_Eje"})
        EXPECT_NE(l.capa(c), nullptr) << c << "\n" << l.salida;
    EXPECT_EQ(l.capa("P1_Borde_norte")->campos[1], "1");  // red as a CAD colour
    EXPECT_EQ(l.capa("P1_0")->campos[2], "1");            // an inactive layer is frozen
    EXPECT_EQ(l.capa("P1_0")->campos[3], "TRAZOS");
    EXPECT_EQ(l.capa("P1_Cv"), nullptr);
    // Labels of point 1 (no code) and point 2 (no name): layer, place, text.
    struct R { const char* capa; std::vector<double> xyz; const char* texto; };
    const R esperados[] = {
        {"P1_Z", {100, 199.6, 0}, " 12.600"}, {"P1_N", {100, 201, 0}, " A"},    {"P1_Numero", {98, 201, 0}, " 1"},
        {"P1_Z", {10, 19.6, 0}, " 1.000"},    {"P1_Numero", {8, 21, 0}, " 2"},  {"P1_Cod", {5, 19.6, 0}, " abc"},
    };
    const auto textos = l.de("TEXT");
    ASSERT_EQ(textos.size(), std::size(esperados)) << l.salida;
    for (std::size_t i = 0; i < textos.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(textos[i]->campos[0], esperados[i].capa);
        EXPECT_EQ(coordenadas(textos[i]->campos[2]), esperados[i].xyz);
        EXPECT_EQ(textos[i]->campos[6], esperados[i].texto);
    }
    EXPECT_EQ(l.de("POINT").size(), 2u);
    EXPECT_EQ(l.de("POINT")[0]->campos[0], "P1_Borde_norte");
}

// The prefix and layer choices of one export are gone at its end: the next
// export, without the window (a profile's), writes plain layer names.
TEST_F(Exportacion, LaSiguienteExportacionNoHeredaElPrefijo) {
    auto& e = vlm::dxf::Estado();
    e.PrefijoCapa = "3D_";
    e.Poli = e.Text = true;
    {
        c_DxfExp1 d;
        std::string n = ruta("a.dxf");
        auto capas = arr<std::string>({"PERFIL"});
        cabecera(d, n, capas);
        d.D_Entities();
        d.D_TerminaDXF();
        EXPECT_NE(vlm::test::lee_dxf(kLector, n).capa("3D_PERFIL"), nullptr);
    }
    c_DxfExp1 d;
    std::string n = ruta("b.dxf");
    auto capas = arr<std::string>({"PERFIL"});
    cabecera(d, n, capas);
    d.D_Entities();
    d.D_Polilinea(arr({0.0, 10.0, 20.0}), arr({100.0, 101.0, 99.0}), arr({100.0, 101.0, 99.0}), "0", 255, false,
                  false);
    d.D_TerminaDXF();
    const auto l = vlm::test::lee_dxf(kLector, n);
    ASSERT_EQ(l.errores, 0) << l.salida;
    EXPECT_EQ(l.capa("3D_PERFIL"), nullptr);
    EXPECT_NE(l.capa("PERFIL"), nullptr);
    EXPECT_EQ(l.capa("3D_Numero"), nullptr);
    ASSERT_EQ(l.de("POLYLINE").size(), 1u);
    EXPECT_EQ(l.de("POLYLINE")[0]->campos[0], "0");
}

// An empty name: one message, no file, and every later member does nothing.
TEST_F(Exportacion, SinNombreNoSeEscribeNada) {
    c_DxfExp1 d;
    std::string n;
    auto capas = arr<std::string>({"A"});
    cabecera(d, n, capas);
    ASSERT_EQ(cajas.llamadas.size(), 1u);
    EXPECT_EQ(cajas.llamadas[0].prompt, "ERROR: No has especificado nigun nombre");
    d.D_Entities();
    d.D_Polilinea(arr({0.0, 1.0}), arr({0.0, 1.0}), arr({0.0, 1.0}), "A", 1, false, false);
    d.D_TerminaDXF();
    EXPECT_TRUE(std::filesystem::is_empty(carpeta.path()));
    // A folder that cannot be written: the message, and the name comes back empty.
    std::string m = ruta("no/existe/x.dxf");
    c_DxfExp1 d2;
    cabecera(d2, m, capas);
    EXPECT_TRUE(m.empty());
    EXPECT_EQ(cajas.llamadas.back().title, "Grabar DXF:");
}

// Faces run from index 0: two triangles (bound 1) are two faces, the fourth
// corner repeating the first; four-cornered faces keep their own layers.
TEST_F(Exportacion, CarasDesdeElIndiceCero) {
    c_DxfExp1 d;
    std::string n = ruta("t.dxf");
    VArray<std::string> capas;
    capas.ReDim(0);
    cabecera(d, n, capas);
    d.D_Entities();
    VArray<double> c[9];
    const double v[9] = {0, 0, 1, 10, 0, 2, 0, 10, 3};
    for (int i = 0; i < 9; ++i) {
        c[i].ReDim(1);
        c[i][0] = v[i];
        c[i][1] = v[i] + 100;
    }
    d.D_Cara3D(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], "TRI", 3);
    // Four-cornered faces, each on its layer, the fourth corner as given.
    VArray<double> c4[12];
    for (int i = 0; i < 12; ++i) {
        c4[i].ReDim(1);
        c4[i][0] = i, c4[i][1] = 50 + i;
    }
    const auto capas4 = [] {
        VArray<std::string> v;
        v.ReDim(1);
        v[0] = "MURO", v[1] = "TECHO";
        return v;
    }();
    d.D_Cara4D(c4[0], c4[1], c4[2], c4[3], c4[4], c4[5], c4[6], c4[7], c4[8], c4[9], c4[10], c4[11], capas4);
    d.D_TerminaDXF();
    const auto l = vlm::test::lee_dxf(kLector, n);
    const auto caras = l.de("3DFACE");
    ASSERT_EQ(caras.size(), 4u) << l.salida;
    EXPECT_EQ(coordenadas(caras[0]->campos[5]), (std::vector<double>{0, 0, 1}));
    EXPECT_EQ(caras[1]->campos[1], "256");
    EXPECT_EQ(caras[2]->campos[0], "MURO");
    EXPECT_EQ(caras[3]->campos[0], "TECHO");
    EXPECT_EQ(coordenadas(caras[3]->campos[5]), (std::vector<double>{59, 60, 61}));
    EXPECT_EQ(vlm::test::cuenta_ogr(n), 4);
}

}  // namespace
