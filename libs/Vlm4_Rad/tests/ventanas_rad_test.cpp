// The field book window driven as a user drives it: points in, a book typed,
// the marks, the files, and what goes back to the caller.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include <QCheckBox>
#include <QComboBox>
#include <QAction>
#include <QPushButton>

#include "common/fichero_atomico.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_Rad/c_rad1.h"
#include "libs/Vlm4_Rad/f_ostrak_p.h"
#include "libs/Vlm4_Rad/fr_obs1.h"
#include "libs/Vlm4_Sis/servicio_guionado.h"
#include "libs/Vlm4_Tabla/Tabla0.h"
#include "vlm_test/modal.h"
#include "vlm_test/support.h"

using namespace vlm::rad;

namespace {

struct Ventana_Rad : ::testing::Test {
    vlm::test::FreshProfile perfil;
    vlm::Servicio_Guionado guion;
    vlm::Servicio_Guionado::Instala inst{guion};
    std::int32_t n = 3;
    VArray<std::string> nom, cod, inf;
    VArray<double> X, Y, Z;
    VArray<std::int16_t> capa;
    std::int16_t principal = 3;
    void SetUp() override {
        for (auto* a : {&nom, &cod, &inf}) a->ReDim(3);
        for (auto* a : {&X, &Y, &Z}) a->ReDim(3);
        capa.ReDim(3);
        nom[1] = "U";
        X[1] = 5, Y[1] = 6, Z[1] = 7;
        nom[2] = "E1";
        X[2] = 1000, Y[2] = 2000, Z[2] = 100;
        nom[3] = "R";
        X[3] = 1000, Y[3] = 2100, Z[3] = 90;
        capa[1] = capa[2] = 1;
        capa[3] = 0;
        inf[2] = "info";
    }
    // A grads book of type "Dist. Reducida y Desnivel": E1 oriented on R,
    // P1 due east; E2 (an earlier target) and X9 nowhere.
    static void libreta(FR_OBS1& f) {
        f.cmbTipo->setCurrentIndex(2);  // the confirmation is scripted Yes
        Tabla0* t = f.Radiac;
        t->Rows(5);
        const char* filas[4][8] = {{"E1", "R", "0", "50", "0", "0", "0", ""},
                                   {"E1", "E2", "100", "150", "2.5", "0", "0", "est"},
                                   {"E2", "P3", "50", "0", "1", "0", "0", ""},
                                   {"X9", "P4", "10", "0", "0", "0", "0", ""}};
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 8; ++c) t->TextMatrix(r + 1, c + 1, filas[r][c]);
        f.botRadiacion->click();
    }
};

TEST_F(Ventana_Rad, LibretaCalculadaYDevuelta) {
    guion.cajas.respuestas.assign(8, vlm::platform::resp::Yes);
    C_Rad1 c;
    vlm::test::responde<FR_OBS1>(
        [&](FR_OBS1& f) {
            EXPECT_EQ(f.puntos->Rows(), 4);
            EXPECT_EQ(f.puntos->TextMatrix(2, 1), "E1");
            libreta(f);
            EXPECT_EQ(f.Radiac->TextMatrix(0, 5), "Desnivel ");
            // E2 is 100 m east of E1 (azimuth 100): X 1100.
            EXPECT_NEAR(S_Val(f.Radiac->TextMatrix(2, 9)), 1100, 1e-3);
            EXPECT_NEAR(S_Val(f.Radiac->TextMatrix(2, 11)), 102.5, 1e-3);
            EXPECT_NEAR(S_Val(f.Radiac->TextMatrix(1, 12)), -50, 1e-3);
            EXPECT_EQ(f.Estados()[3], 2);
            EXPECT_EQ(f.Estados()[4], 1);
            // The first row of the points table deleted: no point takes
            // another's name or coordinates.
            f.puntos->Selecciona(1, 1);
            f.puntos->Eliminar_Filas();
            EXPECT_EQ(f.puntos->Rows(), 3);
            EXPECT_EQ(f.puntos->TextMatrix(1, 1), "E1");
            f.CmdAceptar->click();
        },
        [&] { c.radiacion(n, nom, X, Y, Z, cod, inf, capa, principal); });
    // U, E1 and R kept, then the missing X9, then R, E2, P3 and P4 computed.
    ASSERT_EQ(n, 3 + 1 + 4);
    EXPECT_EQ(nom[1], "U");
    EXPECT_DOUBLE_EQ(X[1], 5);
    EXPECT_EQ(nom[2], "E1");
    EXPECT_DOUBLE_EQ(X[2], 1000);
    EXPECT_EQ(inf[2], "info");
    EXPECT_EQ(capa[3], principal);  // layer 0 takes the main layer
    EXPECT_EQ(nom[4], "X9");
    EXPECT_DOUBLE_EQ(X[4], 0);
    EXPECT_EQ(nom[6], "E2");
    EXPECT_NEAR(X[6], 1100, 1e-6);
    EXPECT_EQ(cod[6], "est");
    EXPECT_EQ(capa[8], principal);
}

TEST_F(Ventana_Rad, SinReferenciasYCancelar) {
    guion.cajas.respuestas.assign(8, vlm::platform::resp::Yes);
    C_Rad1 c;
    vlm::test::responde<FR_OBS1>(
        [&](FR_OBS1& f) {
            libreta(f);
            f.ChkGenera->click();  // the orientation rows' targets stay out
            f.CmdAceptar->click();
        },
        [&] { c.radiacion(n, nom, X, Y, Z, cod, inf, capa, principal); });
    EXPECT_EQ(n, 3 + 1 + 3);
    EXPECT_EQ(nom[5], "E2");
    const VArray<std::string> antes = nom;
    const std::int32_t cuenta = n;
    vlm::test::responde<FR_OBS1>(
        [](FR_OBS1& f) {
            f.cmbTipo->setCurrentIndex(5);
            f.BT_cancelar->click();
        },
        [&] { c.radiacion(n, nom, X, Y, Z, cod, inf, capa, principal); });
    EXPECT_EQ(n, cuenta);
    EXPECT_EQ(nom[4], antes[4]);
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Radiación", "TipoRadiac", ""), "2");  // as accepted last
    // The close box: nothing comes back either, but the choices are stored.
    vlm::test::responde<FR_OBS1>(
        [](FR_OBS1& f) {
            f.cmbTipo->setCurrentIndex(5);
            f.close();
        },
        [&] { c.radiacion(n, nom, X, Y, Z, cod, inf, capa, principal); });
    EXPECT_EQ(n, cuenta);
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Radiación", "TipoRadiac", ""), "5");
}

TEST_F(Ventana_Rad, FicherosDeLibretaYCambioDeTipoRehusado) {
    guion.cajas.respuestas.assign(8, vlm::platform::resp::Yes);
    vlm::test::TempDir d;
    const std::string ruta = (d.path() / "campo.rad").string();
    {
        FR_OBS1 f;
        libreta(f);
        guion.ficheros.push_back(ruta);
        f.Guardar_Radiacion();
    }
    const T_Libreta_Rad l = Lee_Libreta(ruta);
    EXPECT_EQ(l.Tipo_Libreta, 2);
    ASSERT_EQ(l.Filas.size(), 4u);
    EXPECT_EQ(l.Filas[1][4], "100");  // distance
    EXPECT_EQ(l.Filas[1][3], "2.5");  // the height difference
    FR_OBS1 g;
    guion.ficheros.push_back(ruta);
    g.Leer_Radiacion();
    EXPECT_EQ(g.Tipo_Libreta(), 2);
    EXPECT_EQ(g.Radiac->TextMatrix(2, 2), "E2");
    // No known points in a new window: E1 stands at (0, 0, 0), unoriented.
    EXPECT_NEAR(S_Val(g.Radiac->TextMatrix(2, 9)), 100 * std::sin(150 * M_PI / 200), 1e-3);
    // Another file: refused with its message, the book stays.
    const std::string otro = (d.path() / "otro.rad").string();
    vlm::Guarda_Atomico(otro, {std::string(40, 'x')});
    guion.ficheros.push_back(otro);
    g.Leer_Radiacion();
    EXPECT_EQ(guion.cajas.llamadas.back().prompt, "El fichero <" + otro + "> no es de Velmora:");
    EXPECT_EQ(g.Radiac->TextMatrix(2, 2), "E2");
    // A change of book type answered No: the previous type comes back.
    guion.cajas.respuestas.assign(1, vlm::platform::resp::No);
    g.cmbTipo->setCurrentIndex(0);
    EXPECT_EQ(g.cmbTipo->currentIndex(), 2);
    EXPECT_EQ(g.Tipo_Libreta(), 2);
}

}  // namespace

namespace {

TEST_F(Ventana_Rad, OstrakLlenaLaLibretaYLaPasaACentesimalesReducida) {
    guion.cajas.respuestas.assign(8, vlm::platform::resp::Yes);
    vlm::test::TempDir d;
    const std::string ruta = (d.path() / "campo.obs").string();
    std::string obs(36 * 3, '\0');
    const std::int16_t cab = 3, e = 1, v = 2;
    const double dist = 50, hz = 100, vz = 100;
    const float ha = 1.5f, hm = 1.7f;
    std::memcpy(obs.data(), &cab, 2);
    std::memcpy(obs.data() + 36, &e, 2);
    std::memcpy(obs.data() + 38, &v, 2);
    std::memcpy(obs.data() + 40, &dist, 8);
    std::memcpy(obs.data() + 48, &hz, 8);
    std::memcpy(obs.data() + 56, &vz, 8);
    std::memcpy(obs.data() + 64, &ha, 4);
    std::memcpy(obs.data() + 68, &hm, 4);
    vlm::Guarda_Atomico(ruta, {obs});
    FR_OBS1 f;
    f.cmbTipo->setCurrentIndex(4);
    guion.ficheros.push_back(ruta);
    f.Leer_ostrak->trigger();
    EXPECT_EQ(f.Tipo_Libreta(), 1);
    EXPECT_EQ(f.Tipo_Angulos(), 0);
    EXPECT_EQ(f.cmbTipo->currentIndex(), 1);
    ASSERT_EQ(f.Radiac->Rows(), 2);  // the zero record 3 gives no row
    EXPECT_EQ(f.Radiac->TextMatrix(1, 1), "1");
    EXPECT_NEAR(S_Val(f.Radiac->TextMatrix(1, 3)), 50, 1e-9);
    EXPECT_NEAR(S_Val(f.Radiac->TextMatrix(1, 6)), 1.7, 1e-6);  // target height
    EXPECT_NEAR(S_Val(f.Radiac->TextMatrix(1, 7)), 1.5, 1e-6);  // instrument height
    // Station "1" is nowhere: red, at (0, 0, 0); the target 50 m east.
    EXPECT_EQ(f.Estados()[1], 1);
    EXPECT_NEAR(S_Val(f.Radiac->TextMatrix(1, 9)), 50, 1e-3);
}

}  // namespace

namespace {

TEST_F(Ventana_Rad, PuntosOstrakSustituyenLosDelLlamanteAlAceptar) {
    vlm::test::TempDir d;
    const std::string ruta = (d.path() / "campo.pts").string();
    std::string pts(64 * 3, '\0');
    const std::int16_t cab = 3, num = 12;
    const double x = 100.5, y = 200.25, z = 3;
    std::memcpy(pts.data(), &cab, 2);
    std::memcpy(pts.data() + 64, &num, 2);
    std::memcpy(pts.data() + 66, &x, 8);
    std::memcpy(pts.data() + 74, &y, 8);
    std::memcpy(pts.data() + 82, &z, 8);
    std::memcpy(pts.data() + 64 + 34, "Hito                ", 20);
    vlm::Guarda_Atomico(ruta, {pts});
    c_Ostrk1 o;
    guion.ficheros.push_back(ruta);
    EXPECT_EQ(o.Elige_Fichero_Puntos(), ruta);
    guion.ficheros.push_back((d.path() / "no_esta.pts").string());
    EXPECT_EQ(o.Elige_Fichero_Puntos(), "");
    vlm::test::responde<F_ostrak_P>([](F_ostrak_P& f) { f.bt_salir->click(); },
                                    [&] { o.Ostrak_Leer_Fichero_pun("Velmora", n, nom, X, Y, Z, cod, inf, ruta); });
    EXPECT_EQ(n, 3);
    vlm::test::responde<F_ostrak_P>(
        [](F_ostrak_P& f) {
            EXPECT_EQ(f.puntos->Rows(), 2);
            f.bt_importar->click();
        },
        [&] { o.Ostrak_Leer_Fichero_pun("Velmora", n, nom, X, Y, Z, cod, inf, ruta); });
    ASSERT_EQ(n, 1);
    EXPECT_EQ(nom[1], "12");
    EXPECT_EQ(cod[1], "Hito");
    EXPECT_DOUBLE_EQ(X[1], 100.5);
    EXPECT_DOUBLE_EQ(Y[1], 200.25);
}

}  // namespace
