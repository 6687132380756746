// The platform commands as the user reaches them: a closed polyline picked
// on a plan with a terrain model, its dialog accepted, its side slopes run
// out to a tilted planar terrain. The contact points of the cross-sections
// lie where the closed form puts them, in cut uphill and in fill downhill,
// and the isolated platform is drawn over the plan.
#include <QImage>

#include <cmath>

#include "app/core/entities/puntos.h"
#include "app/core/model/dibujos.h"
#include "app/shell/tests/programa_comun.h"
#include "app/terrain/mdt.h"
#include "common/registro.h"

namespace {

constexpr double kX = 500, kY = 500;  // the platform's centre
// The terrain rises 0.1 per metre eastwards.
double terreno(double x) { return 100 + 0.1 * (x - kX); }

struct Plataforma_Programa : Programa_Fixture {
    std::int32_t pol = 0;

    void SetUp() override {
        Programa_Fixture::SetUp();
        if (HasFatalFailure()) return;
        M_Añade_planta("Solar", false);
        for (int i = -6; i <= 6; ++i)
            for (int j = -6; j <= 6; ++j) Ptos_crea_uno_NXYZC("", kX + 10 * i, kY + 10 * j, terreno(kX + 10 * i), "", 0);
        MDT_Elige_Metodo(false, false);
        // A level square pad of 40 m at height 100, its outline closed.
        const std::int32_t primero = Dibujo_Actual.Pt.nPtos + 1;
        for (auto [x, y] : {std::pair{-20.0, -20.0}, {20.0, -20.0}, {20.0, 20.0}, {-20.0, 20.0}})
            Ptos_crea_uno_NXYZC("", kX + x, kY + y, 100, "", 0);
        VArray<std::int32_t> v;
        v.ReDim(5);
        for (int i = 0; i < 4; ++i) v[static_cast<std::size_t>(i + 1)] = primero + i;
        v[5] = primero;
        Pol_crea_Indices(5, v);
        pol = Dibujo_Actual.Cn.NoPoli;
        Dibujo_Actual.Pols.DibujaPol = 1;
        R_Grabar_un_dato_en_Win("Velmora", "Esplanada", "Distancia parcial", std::string_view("10"));
        if (auto& f = vlm::servicio_vista().Zoom_Extensiones) f();
        pinta();
    }
    static std::int32_t dibujo(const std::string& nombre) {
        std::int32_t n = 0;
        for (std::int32_t k = 1; k <= Dibujos.N; ++k) n += Dibujos.D[static_cast<std::size_t>(k)].Nombre == nombre;
        return n;
    }
};

TEST_F(Plataforma_Programa, LaPlataformaAisladaLlegaAlTerrenoDondeDiceLaFormaCerrada) {
    const std::int32_t inicio = Dibujos.a;
    const QImage antes = imagen();
    orden("5411");
    clic(*w, kX, kY - 20);
    pinta();
    ASSERT_EQ(dibujo("Plataforma_Aislada"), 1);
    EXPECT_EQ(Dibujos.a, inicio) << "the starting drawing is current again";
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(pol)].Ver[0], -4001);
    // In the isolated platform: the contact line last, and the cross-section
    // contacts of the east side (cut, uphill, the dialog's 2/1: rising 0.5
    // per metre) and of the west side (fill, downhill, 1/2: falling 2 per
    // metre) where those slopes meet the plane: 2 / 0.4 and 2 / 1.9 m out.
    std::int32_t k = 0;
    for (std::int32_t i = 1; i <= Dibujos.N; ++i)
        if (Dibujos.D[static_cast<std::size_t>(i)].Nombre == "Plataforma_Aislada") k = i;
    const Entidades_Ref e = vlm::Entidades_de(k);
    ASSERT_GT(e.Cn.NoPoli, 2);
    EXPECT_EQ(e.Cn.Cn[static_cast<std::size_t>(e.Cn.NoPoli)].Ver[0], -200);
    EXPECT_GT(e.Tr.NoTri, 0);
    const double dc = 2 / 0.4, dt = 2 / 1.9;
    int este = 0, oeste = 0;
    for (std::int32_t i = 1; i <= e.Pt.nPtos; ++i) {
        const auto q = static_cast<std::size_t>(i);
        // The cross-sections of the sides, away from the corners' bisectors.
        if (std::fabs(e.Pt.Y[q] - kY) > 15) continue;
        if (e.Pt.X[q] > kX + 20) {
            ++este;
            EXPECT_EQ(e.Pt.Codigo[q], "D");
            EXPECT_NEAR(e.Pt.X[q], kX + 20 + dc, 1e-6);
            EXPECT_NEAR(e.Pt.z[q], 100 + dc / 2, 1e-6);
        } else if (e.Pt.X[q] < kX - 20) {
            ++oeste;
            EXPECT_EQ(e.Pt.Codigo[q], "T");
            EXPECT_NEAR(e.Pt.X[q], kX - 20 - dt, 1e-6);
            EXPECT_NEAR(e.Pt.z[q], 100 - 2 * dt, 1e-6);
        }
    }
    EXPECT_GE(este, 2);
    EXPECT_GE(oeste, 2);
    // Drawn over the plan.
    EXPECT_NE(imagen(), antes);
    // A second run leaves one isolated platform, the newer.
    orden("5411");
    clic(*w, kX, kY - 20);
    pinta();
    EXPECT_EQ(dibujo("Plataforma_Aislada"), 1);
}

}  // namespace

namespace {

// "plataforma" of the Proyecto menu: the terrain modified by the platform
// becomes the current drawing, its model the terrain outside the contact
// line and the platform with its slopes inside, and the isolated platform
// follows it.
TEST_F(Plataforma_Programa, LaPlataformaModificaElTerreno) {
    const std::int32_t n0 = Dibujos.N;
    orden("5403");
    clic(*w, kX, kY - 20);
    pinta();
    ASSERT_EQ(Dibujos.N, n0 + 2);
    EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(Dibujos.a)].Nombre, "Terreno modificado");
    EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(n0 + 2)].Nombre, "Plataforma Aislada");
    EXPECT_GT(Dibujo_Actual.Tr.NoTri, 0);
    // A point inside the platform lies at its height; the survey corners keep theirs.
    bool plataforma = false, esquina = false;
    for (std::int32_t i = 1; i <= Dibujo_Actual.Pt.nPtos; ++i) {
        const auto q = static_cast<std::size_t>(i);
        const double x = Dibujo_Actual.Pt.X[q], y = Dibujo_Actual.Pt.Y[q], z = Dibujo_Actual.Pt.z[q];
        if (std::fabs(x - (kX + 20)) < 1e-9 && std::fabs(y - kY + 20) < 1e-9) plataforma = plataforma || z == 100;
        if (std::fabs(x - (kX - 60)) < 1e-9 && std::fabs(y - (kY - 60)) < 1e-9) esquina = esquina || z == terreno(kX - 60);
    }
    EXPECT_TRUE(plataforma);
    EXPECT_TRUE(esquina);
    EXPECT_FALSE(imagen().isNull());
}

}  // namespace
