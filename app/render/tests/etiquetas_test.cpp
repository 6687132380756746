// Contour labels: the dialog and its refusals, labels along a line, the
// automatic labels on synthetic contours, and their removal.
#include "app/core/servicios/vista.h"
#include "app/core/servicios/ordenes.h"
#include "app/core/servicios/terreno.h"
#include "app/render/etiquetas.h"

#include <clocale>
#include <cmath>
#include <map>

#include "app/core/entities/textos.h"
#include "app/render/tests/comun.h"
#include "common/registro.h"

using vlm::Cierre;

namespace {

class Etiquetas : public vlm::test_render::Render {
protected:
    void SetUp() override {
        Render::SetUp();
        Dibujo_Actual.Tr.NoTri = 1;  // a terrain model is there
    }
    // Appends a contour through the points at height z.
    void curva(const std::vector<std::pair<double, double>>& v, double z, bool maestra = true) {
        auto& Cv = Dibujo_Actual.Cv;
        Cv.NoCurvas += 1;
        Cv.Cv.ReDimPreserve(Cv.NoCurvas);
        T_Curvado0& c = Cv.Cv[static_cast<std::size_t>(Cv.NoCurvas)];
        c.nVer = static_cast<std::int32_t>(v.size()) - 1;
        c.Ver.ReDim(c.nVer);
        for (std::size_t k = 0; k < v.size(); ++k) c.Ver.pon(k, {v[k].first, v[k].second, z});
        c.Maest = maestra ? VTrue : VFalse;
    }
    // Accepts the automatic dialog with equidistance E.
    void automatico(double E) { guion.propiedades.push_back({Cierre::Aceptar, {{5, vlm::texto_de(E)}}, {}, {}}); }
    std::vector<const T_Texto*> etiquetas() const {
        std::vector<const T_Texto*> r;
        const auto& tx = Dibujo_Actual.TeX;
        for (std::int32_t i = 1; i <= tx.NoTex; ++i)
            if (tx.TeX[static_cast<std::size_t>(i)].JustV == 1) r.push_back(&tx.TeX[static_cast<std::size_t>(i)]);
        return r;
    }
};

// The text with the system's decimal separator, as the labels write it.
std::string S(std::string t) {
    const char* sep = std::localeconv()->decimal_point;
    const auto p = t.find('.');
    if (p != std::string::npos && sep && *sep) t.replace(p, 1, sep);
    return t;
}

std::vector<std::pair<double, double>> recta(int n, double paso, double az_grados) {
    const double a = az_grados * 3.14159265358979 / 200;
    std::vector<std::pair<double, double>> v;
    for (int k = 0; k <= n; ++k) v.emplace_back(100 + k * paso * std::sin(a), 100 + k * paso * std::cos(a));
    return v;
}

}  // namespace

TEST_F(Etiquetas, DialogRefusalsAndStoredSettings) {
    Dibujo_Actual.Tr.NoTri = 0;
    std::int16_t modo = -1;
    Rotular_curva_Propiedades(modo);
    EXPECT_EQ(modo, -1);
    ASSERT_EQ(guion.cajas.llamadas.size(), 1u);
    EXPECT_EQ(guion.cajas.llamadas[0].prompt, "No hay MDT creado");
    EXPECT_EQ(guion.cajas.llamadas[0].title, "Etiquetar curvado:");
    EXPECT_TRUE(guion.prop_pedidas.empty());
    // With a model and no contours they are computed first.
    Dibujo_Actual.Tr.NoTri = 1;
    bool calculado = false;
    vlm::servicio_terreno().Calcula_curvado = [&](bool) { calculado = true; };
    guion.propiedades.push_back({Cierre::Aceptar, {{3, "0,25"}, {5, "0.7"}}, {}, {}});
    modo = -1;
    Rotular_curva_Propiedades(modo);
    EXPECT_TRUE(calculado);
    EXPECT_EQ(modo, -1);  // 0.7 < 3 x 0.25
    EXPECT_EQ(guion.cajas.llamadas.back().prompt, "La esquidistacia es nula o muy pequeña, aumentala");
    EXPECT_EQ(guion.prop_pedidas.back().titulo, "Etiquetar automáticamente:");
    guion.propiedades.push_back({Cierre::Aceptar, {{3, "0.25"}, {5, "0.75"}}, {}, {}});
    Rotular_curva_Propiedades(modo);
    EXPECT_EQ(modo, 0);
    EXPECT_EQ(Etiq_Maestras, 1);
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Etiquetado", "altur", "x"), "0.25");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Etiquetado", "Maestras", "x"), "1");
    // Along a line: the stored yes is proposed; a no labels all contours.
    guion.propiedades.push_back({Cierre::Aceptar, {{5, "No"}}, {}, {}});
    modo = 0;
    Rotular_curva_Propiedades(modo);
    EXPECT_EQ(modo, 0);
    EXPECT_EQ(Etiq_Maestras, 0);
    EXPECT_EQ(guion.prop_pedidas.back().titulo, "Etiquetar por alineación:");
    guion.propiedades.push_back({Cierre::Cancelar, {}, {}, {}});
    Rotular_curva_Propiedades(modo);
    EXPECT_EQ(modo, -1);
    // Not while the labelling command runs.
    vlm::servicio_ordenes().Orden_Actual = [] { return std::string("Etiquetado"); };
    modo = 5;
    Rotular_curva_Propiedades(modo);
    EXPECT_EQ(modo, 5);
}

TEST_F(Etiquetas, ElevationTexts) {
    EXPECT_EQ(vlm::render::Etiqueta_Cota(812.5, 0, false), "813");
    EXPECT_EQ(vlm::render::Etiqueta_Cota(812.5, 0, true), S("812.50"));
    EXPECT_EQ(vlm::render::Etiqueta_Cota(812.5, 3, true), S("812.500"));
    EXPECT_EQ(vlm::render::Etiqueta_Cota(812.5, 9, false), S("812.50"));
}

TEST_F(Etiquetas, AutomaticLabelsOnSyntheticContours) {
    // A closed square of length 4, a straight diagonal of 121 vertices 1 apart
    // (L = 120), a two-vertex line of length 120, and a fine contour.
    curva({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, 10);
    curva(recta(120, 1, 50), 20);
    curva({{500, 500}, {500 + 120 / std::sqrt(2.0), 500 + 120 / std::sqrt(2.0)}}, 30);
    curva(recta(120, 1, 50), 40, false);  // not an index contour
    automatico(50);
    Rotula_curvado();
    ASSERT_TRUE(informes.empty()) << informes[0];
    const auto e = etiquetas();
    std::map<std::string, int> por_cota;
    for (auto* t : e) por_cota[t->Text]++;
    EXPECT_EQ(por_cota.count(S("10.00")), 0u);
    EXPECT_EQ(por_cota[S("20.00")], 4);  // two end labels and the ones at 50 and 100
    EXPECT_EQ(por_cota[S("30.00")], 2);  // end labels only
    EXPECT_EQ(por_cota.count(S("40.00")), 0u);
    // The label layer was made, and every label sits on it.
    const auto& Cp = Dibujo_Actual.Cp;
    ASSERT_GE(Cp.nocap, 1);
    EXPECT_EQ(Cp.Capas[static_cast<std::size_t>(Cp.nocap)].Nombre, "Etiquetas");
    EXPECT_EQ(Cp.Capas[static_cast<std::size_t>(Cp.nocap)].Color, 11578544);
    for (auto* t : e) {
        EXPECT_EQ(t->CAP, Cp.nocap);
        EXPECT_EQ(t->estilo, "Arial");
        EXPECT_EQ(t->Color, 1);
        EXPECT_EQ(t->Alto, 0.2);
    }
    // The spaced labels of the diagonal: at 50 and 100 along it, reading NE,
    // moved h / 1.6 to the right of the line.
    const double w = Texto_Ancho("20.00", 0.2, "Arial");
    int espaciadas = 0;
    for (auto* t : e) {
        if (t->Text != S("20.00") || std::abs(t->Angl + 50) > 1e-6) continue;
        const double s = (t->X1 - 100 + t->Y1 - 100) / std::sqrt(2.0);  // along the line
        const double lado = (t->X1 - t->Y1) / std::sqrt(2.0);            // to its right
        EXPECT_NEAR(lado, 0.2 / 1.6, 1e-6);
        if (std::abs(s - 50) < 1e-6 || std::abs(s - 100) < 1e-6) ++espaciadas;
    }
    EXPECT_EQ(espaciadas, 2);
    EXPECT_GT(w, 0);
}

TEST_F(Etiquetas, LabelsReadLeftToRightAndFitLongContours) {
    // East to west: every label reads between 0 and 200, based at its west end.
    curva(recta(300, 1, 300), 5);
    // 100 000 vertices a centimetre apart (L = 1000).
    curva(recta(100000, 0.01, 100), 6);
    automatico(50);
    Rotula_curvado();
    ASSERT_TRUE(informes.empty()) << informes[0];
    int largas = 0;
    for (auto* t : etiquetas()) {
        const double lectura = std::fmod(t->Angl + 100 + 400, 400);
        EXPECT_GE(lectura, 0);
        EXPECT_LE(lectura, 200);
        if (t->Text == S("6.00")) ++largas;
    }
    // End labels and one every 50 up to 950 (at 1000 there is no room left).
    EXPECT_EQ(largas, 2 + 19);
    // A place at d = L - w is refused.
    std::int16_t hallado = -1;
    double X = 0, Y = 0, az = 0;
    const double w = Texto_Ancho("5.00", 0.2, "Arial");
    Rotula_curvado_Posicion(1, 300 - w, 50, w, X, Y, az, hallado);
    EXPECT_EQ(hallado, 0);
    Rotula_curvado_Posicion(1, 100, 50, w, X, Y, az, hallado);
    EXPECT_EQ(hallado, -1);
    EXPECT_NEAR(X, 100 - 100 - w, 1e-6);  // the western end of the label
    EXPECT_NEAR(std::fmod(az, 400), 100, 1e-6);
    EXPECT_NEAR(Curva_Longitud(2), 1000, 1e-6);
}

TEST_F(Etiquetas, AlongALineAndRemoval) {
    // A U-shaped contour crossed twice by the line, an unmarked one crossed once.
    curva({{0, 0}, {0, 10}, {10, 10}, {10, 0}}, 50);
    curva({{-5, 5}, {20, 5}}, 51, false);
    Etiq_Maestras = 1;
    Crea_Texto("Rótulo", 3, 3, 0, 1, "Arial", 0, 0);
    Rotula_curvado_Alineacion(-1, 7, 11, 7);
    EXPECT_EQ(etiquetas().size(), 2u);
    Etiq_Maestras = 0;
    Rotula_curvado_Alineacion(-1, 7, 11, 7);
    EXPECT_EQ(etiquetas().size(), 4u);
    // On the vertical side x = 0 the label reads north-south upwards (azimuth 0).
    const T_Texto* t = etiquetas()[0];
    EXPECT_EQ(t->Text, S("50.00"));
    EXPECT_NEAR(std::fmod(t->Angl + 100 + 400, 400), 0, 1e-6);
    Crea_Texto("Fin", 3, 3, 0, 1, "Arial", 0, 0);
    int redibujos = 0;
    vlm::servicio_vista().Dibuja_Entidades = [&] { ++redibujos; };
    Rotula_curvado_elimina();
    ASSERT_EQ(Dibujo_Actual.TeX.NoTex, 2);
    EXPECT_EQ(Dibujo_Actual.TeX.TeX[1].Text, "Rótulo");
    EXPECT_EQ(Dibujo_Actual.TeX.TeX[2].Text, "Fin");
    EXPECT_EQ(redibujos, 1);
    Rotula_curvado_elimina();
    EXPECT_EQ(redibujos, 1);
}

TEST_F(Etiquetas, TheLineCommandStartsOnlyWhenTheDialogIsAccepted) {
    int iniciadas = 0;
    vlm::servicio_ordenes().Etiquetado_Inicia = [&] { ++iniciadas; };
    guion.propiedades.push_back({Cierre::Cancelar, {}, {}, {}});
    Rotula_curvado_Orden();
    EXPECT_EQ(iniciadas, 0);
    Rotula_curvado_Orden();
    EXPECT_EQ(iniciadas, 1);
}
