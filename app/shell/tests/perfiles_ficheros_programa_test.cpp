// Profiles read from text files and the sections gathered in 3D, through
// the installed program: from the command number and the chosen file to the
// drawings of the project.
#include <algorithm>
#include <fstream>
#include <map>

#include "app/core/model/almacen.h"
#include "app/core/model/dibujos.h"
#include "app/shell/tests/programa_comun.h"

namespace {

using Programa = Programa_Fixture;

std::string escribe(const std::filesystem::path& carpeta, const char* nombre, const std::string& texto) {
    const auto p = carpeta / nombre;
    std::ofstream(p, std::ios::binary) << texto;
    return p.string();
}

const u_Velmora1& dibujo(std::int32_t i) { return Dibujos.D[static_cast<std::size_t>(i)]; }

TEST_F(Programa, TransversalesDeUnFicheroYSuPlantaEn3D) {
    const std::int32_t antes = Dibujos.N, plano = Dibujos.a;
    ASSERT_EQ(dibujo(plano).CLASE, "PLANTA");
    guion.ficheros.push_back(escribe(carpeta.path(), "secciones.tra",
                                     "100 -5 20.1 T\r\n100 0 20.4 E\r\n100 5 20.2 T\r\n120 -5 21.0\r\n120 5 21.3\r\n"));
    orden("4215");
    ASSERT_EQ(Dibujos.N, antes + 2);
    Haz_Dibujo_Actual();  // the current section into its record, as any store does
    for (std::int32_t k : {antes + 1, antes + 2}) {
        const auto& d = dibujo(k);
        EXPECT_EQ(d.CLASE, "PERFIL");
        EXPECT_EQ(d.Nombre, "PK-5.00");
        EXPECT_EQ(d.Cb.CLASE, 1);  // the axis the tree gives a section of no axis
        const auto e = d.Entidades();
        ASSERT_EQ(e.Cn.NoPoli, 1);
        EXPECT_EQ(e.Cn.Cn[1].nVer, e.Pt.nPtos);
        EXPECT_EQ(d.Cp.Capas[1].Nombre, "Terreno");
        EXPECT_EQ(d.Cp.Capas[1].Color, 65280);
    }
    EXPECT_EQ(dibujo(antes + 1).Cb.Pk, 100);
    EXPECT_EQ(dibujo(antes + 2).Cb.Pk, 120);
    EXPECT_EQ(dibujo(antes + 1).Entidades().Pt.nPtos, 3);
    EXPECT_EQ(Dibujos.a, antes + 2);  // the last section is current
    EXPECT_DOUBLE_EQ(Dibujo_Actual.Pt.Y[2], 21.3);

    // From a section the gathering refuses; from the plan it makes "Perfiles".
    orden("4217");
    EXPECT_TRUE(mensaje_visto(" y es de PERFIL"));
    EXPECT_EQ(Dibujos.N, antes + 2);
    M_Dibujo_Pon(plano, true);
    pinta();
    const std::int32_t plano_puntos = Dibujo_Actual.Pt.nPtos;
    orden("4217");
    ASSERT_EQ(Dibujos.N, antes + 3);
    EXPECT_EQ(Dibujos.a, antes + 3);
    EXPECT_EQ(dibujo(antes + 3).CLASE, "PLANTA");
    EXPECT_EQ(dibujo(antes + 3).Nombre, "Perfiles");
    const auto& d = Dibujo_Actual;
    ASSERT_EQ(d.Pt.nPtos, 5);
    ASSERT_EQ(d.Cn.NoPoli, 2);
    EXPECT_EQ(d.Cn.Cn[1].nVer, 3);
    EXPECT_EQ(d.Cn.Cn[2].nVer, 2);
    EXPECT_EQ(d.TeX.NoTex, 0);
    EXPECT_LT(d.Tr.NoTri, 1);  // nothing of the plan comes along
    const std::int32_t q = d.Cn.Cn[2].Ver[2];
    EXPECT_DOUBLE_EQ(d.Pt.X[q], 5);
    EXPECT_DOUBLE_EQ(d.Pt.Y[q], 120);
    EXPECT_DOUBLE_EQ(d.Pt.z[q], 21.3);
    EXPECT_EQ(dibujo(plano).Entidades().Pt.nPtos, plano_puntos);  // the plan is unchanged
}

TEST_F(Programa, LongitudinalDeUnFicheroExportado) {
    const std::int32_t antes = Dibujos.N;
    guion.ficheros.push_back(escribe(carpeta.path(), "eje 1.lon",
                                     "\t   0.000\t     100.250\r\n\t  20.000\t     101.500\r\n\t  40.000\t      99.000\r\n\r\n"));
    orden("4216");
    ASSERT_EQ(Dibujos.N, antes + 1);
    const auto& r = dibujo(antes + 1);
    EXPECT_EQ(r.CLASE, "LONGITUDINAL");
    EXPECT_EQ(r.Nombre, "eje 1.lon");
    const auto& d = Dibujo_Actual;
    ASSERT_EQ(d.Pt.nPtos, 3);
    ASSERT_EQ(d.Cn.NoPoli, 1);
    EXPECT_EQ(d.Cn.Cn[1].nVer, 3);
    EXPECT_DOUBLE_EQ(d.Pt.X[2], 20);
    EXPECT_DOUBLE_EQ(d.Pt.Y[3], 99);
    EXPECT_EQ(d.Cp.Capas[1].Nombre, "Terreno");
}

TEST_F(Programa, UnFicheroMalNoAñadeNada) {
    const std::int32_t antes = Dibujos.N, actual = Dibujos.a, puntos = Dibujo_Actual.Pt.nPtos;
    guion.ficheros.push_back(escribe(carpeta.path(), "mal.tra", "100 -5 20.1\n100 0\n"));
    orden("4215");
    EXPECT_TRUE(mensaje_visto("en la línea 2."));
    guion.ficheros.push_back(escribe(carpeta.path(), "vacio.lon", "\r\n\r\n"));
    orden("4216");
    EXPECT_TRUE(mensaje_visto("No hay distancias y cotas en el fichero vacio.lon"));
    guion.ficheros.push_back((carpeta.path() / "no existe.tra").string());
    orden("4215");
    EXPECT_EQ(Dibujos.N, antes);
    EXPECT_EQ(Dibujos.a, actual);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, puntos);
}

}  // namespace

namespace {

TEST_F(Programa, LaHojaDeTransversalesLosPoneEnColumnasDeCeldas) {
    // Seven sections of 10 m by 4 m read from a file.
    std::string tra;
    for (int k = 0; k < 7; ++k) {
        const std::string clave = std::to_string(10 * k);
        tra += clave + " -5 100\r\n" + clave + " 5 104\r\n";
    }
    guion.ficheros.push_back(escribe(carpeta.path(), "siete.tra", tra));
    orden("4215");
    const std::int32_t antes = Dibujos.N;
    orden("5408");
    EXPECT_TRUE(mensaje_visto("No hay Secciones Tipo"));
    EXPECT_EQ(Dibujos.N, antes);
    orden("5402");  // the sheet's dialog accepted as offered
    ASSERT_EQ(Dibujos.N, antes + 1);
    ASSERT_FALSE(guion.prop_pedidas.empty());
    EXPECT_EQ(guion.prop_pedidas.back().titulo, "Planos Transversales - Eje 1:");
    const auto& hoja = dibujo(Dibujos.a);
    EXPECT_EQ(hoja.CLASE, "PLANOS");
    EXPECT_EQ(hoja.Nombre, "Transversales Eje 1");
    // Cells of 13 x 7.28 m, three to a column: columns of 3, 3 and 1.
    const auto& d = Dibujo_Actual;
    ASSERT_EQ(d.Pt.nPtos, 7);
    const double x[7] = {0, 0, 0, 13, 13, 13, 26};
    const double y[7] = {-7.28, -14.56, -21.84, -7.28, -14.56, -21.84, -7.28};
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(d.Pt.Nmb[k + 1], "P" + std::to_string(k + 1));
        EXPECT_EQ(d.Pt.Codigo[k + 1], "**PK-5.00");
        EXPECT_NEAR(d.Pt.X[k + 1], x[k], 1e-9) << k;
        EXPECT_NEAR(d.Pt.Y[k + 1], y[k], 1e-9) << k;
    }
    EXPECT_EQ(d.Mostrar_Bloques, 1);
    EXPECT_EQ(d.Pun.DibujaPtos, 0);
    // The program's redraw: each section centred in its cell (10 x 4 m in
    // 13 x 7.28 m), not at its own heights of 100 m and more above it.
    pinta();
    const QImage img = imagen();
    ASSERT_FALSE(img.isNull());
    const QRgb fondo = img.pixel(1, 1);
    auto tinta = [&](double x0, double y0, double x1, double y1) {
        int n = 0;
        const int a = std::max(0, std::min(vlm::Pantalla_X(x0), vlm::Pantalla_X(x1)));
        const int b = std::min(img.width() - 1, std::max(vlm::Pantalla_X(x0), vlm::Pantalla_X(x1)));
        const int c = std::max(0, std::min(vlm::Pantalla_Y(y0), vlm::Pantalla_Y(y1)));
        const int e = std::min(img.height() - 1, std::max(vlm::Pantalla_Y(y0), vlm::Pantalla_Y(y1)));
        for (int y = c; y <= e; ++y)
            for (int x = a; x <= b; ++x) n += img.pixel(x, y) != fondo;
        return n;
    };
    for (int k : {1, 2, 4, 5}) {
        const double cx = x[k] + 6.5, cy = y[k] + 3.64;
        EXPECT_GT(tinta(cx - 5.2, cy - 2.2, cx + 5.2, cy + 2.2), 10) << "section " << k + 1 << " in its cell";
        // The strip of the cell beside the section holds nothing.
        EXPECT_EQ(tinta(x[k] + 0.2, y[k] + 0.2, x[k] + 1.2, y[k] + 7.0), 0) << "left margin of cell " << k + 1;
    }
}

}  // namespace

namespace {

// Ten sections of 10 m by 4 m on A3 at 1/200: cells of 11 x 6.16 m, one
// sheet of 7 rows, the frame's drawable area centred on the two columns.
TEST_F(Programa, LosTransversalesEnHojasDeUnFormatoConSuMarco) {
    std::string tra;
    for (int k = 0; k < 10; ++k) {
        const std::string clave = std::to_string(10 * k);
        tra += clave + " -5 100\r\n" + clave + " 5 104\r\n";
    }
    guion.ficheros.push_back(escribe(carpeta.path(), "diez.tra", tra));
    orden("4215");
    const std::int32_t antes = Dibujos.N;
    guion.cajas.respuestas.clear();
    guion.cajas.respuestas.push_back(vlm::platform::resp::Yes);  // "Se crearan 1 planos, ¿quieres continuar?"
    vlm::Servicio_Guionado::Respuesta_Prop hoja;
    hoja.elegidos[1] = 4;   // A3 (the templates in name order)
    hoja.elegidos[2] = 12;  // 1/200
    guion.propiedades.push_back(hoja);
    orden("5409");
    EXPECT_TRUE(mensaje_visto("Se crearan 1 planos, ¿quieres continuar?"));
    ASSERT_FALSE(guion.prop_pedidas.empty());
    EXPECT_EQ(guion.prop_pedidas.front().titulo, "Crear Planos de Perfiles - Eje 1:");
    ASSERT_EQ(Dibujos.N, antes + 2);  // the sheet, then its frame
    const auto& hoja_r = dibujo(antes + 1);
    EXPECT_EQ(hoja_r.CLASE, "PLANOS");
    EXPECT_EQ(hoja_r.Nombre, "Transversales");
    const auto& marco = dibujo(antes + 2);
    EXPECT_EQ(marco.CLASE, "BLOQUE");
    EXPECT_EQ(marco.Nombre, "*PERFIL_A3_E200_1");
    const auto m = marco.Entidades();
    ASSERT_GE(m.TeX.NoTex, 28);
    EXPECT_EQ(m.TeX.TeX[26].Text, "1");
    EXPECT_EQ(m.TeX.TeX[28].Text, "1");
    for (std::int32_t c = 1; c <= marco.Cp.nocap; ++c) {
        const std::string& n = marco.Cp.Capas[c].Nombre;
        if (n == "Cuadricula" || n == "NORTE") { EXPECT_EQ(marco.Cp.Capas[c].activa, VFalse) << n; }
    }
    Haz_Dibujo_Actual();
    ASSERT_EQ(Dibujos.a, antes + 1);
    const auto& P = Dibujo_Actual.Pt;
    ASSERT_EQ(P.nPtos, 11);
    // The first column holds 7 cells, the second 3; then the frame.
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(P.Nmb[k + 1], "P" + std::to_string(k + 1));
        EXPECT_NEAR(P.X[k + 1], k < 7 ? 0 : 11, 1e-9) << k;
        EXPECT_NEAR(P.Y[k + 1], -6.16 * (k % 7 + 1), 1e-9) << k;
    }
    EXPECT_EQ(P.Codigo[11], "***PERFIL_A3_E200_1/0.200");  // "**" and the frame's block name
    EXPECT_NEAR(P.X[11], -33.5, 1e-9);
    EXPECT_NEAR(P.Y[11], -52.46, 1e-9);

    // The program's redraw of the sheet: the sections in their cells and the
    // frame around them, left of the cells where no section stands.
    pinta();
    const QImage img = imagen();
    ASSERT_FALSE(img.isNull());
    std::map<QRgb, int> veces;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) ++veces[img.pixel(x, y)];
    QRgb fondo = 0;
    int mas = 0;
    for (const auto& [c, n] : veces)
        if (n > mas) fondo = c, mas = n;
    auto tinta = [&](double x0, double y0, double x1, double y1) {
        int n = 0;
        const int a = std::max(0, std::min(vlm::Pantalla_X(x0), vlm::Pantalla_X(x1)));
        const int b = std::min(img.width() - 1, std::max(vlm::Pantalla_X(x0), vlm::Pantalla_X(x1)));
        const int c = std::max(0, std::min(vlm::Pantalla_Y(y0), vlm::Pantalla_Y(y1)));
        const int d = std::min(img.height() - 1, std::max(vlm::Pantalla_Y(y0), vlm::Pantalla_Y(y1)));
        for (int y = c; y <= d; ++y)
            for (int x = a; x <= b; ++x) n += img.pixel(x, y) != fondo;
        return n;
    };
    EXPECT_GT(tinta(0, -43.12, 22, 0), 20);  // the sections
    EXPECT_GT(tinta(-34, -53, -8, 8), 20);  // the frame, its left part, clear of the first column
}

// 56 sections fill the counted grid of 8 rows by 7 columns of one A3 sheet
// at 1/200: the cells keep within the 78 m of the frame's drawable width,
// and no second sheet is begun.
TEST_F(Programa, UnaHojaLlenaNoSacaColumnasDelMarco) {
    std::string tra;
    for (int k = 0; k < 56; ++k) {
        const std::string clave = std::to_string(10 * k);
        tra += clave + " -5 100\r\n" + clave + " 5 104\r\n";
    }
    guion.ficheros.push_back(escribe(carpeta.path(), "llena.tra", tra));
    orden("4215");
    const std::int32_t antes = Dibujos.N;
    guion.cajas.respuestas.clear();
    guion.cajas.respuestas.push_back(vlm::platform::resp::Yes);
    vlm::Servicio_Guionado::Respuesta_Prop hoja;
    hoja.elegidos[1] = 4;
    hoja.elegidos[2] = 12;
    guion.propiedades.push_back(hoja);
    orden("5409");
    EXPECT_TRUE(mensaje_visto("Se crearan 1 planos, ¿quieres continuar?"));
    ASSERT_EQ(Dibujos.N, antes + 2);  // one sheet, one frame
    EXPECT_EQ(dibujo(antes + 2).Entidades().TeX.TeX[26].Text, "1");
    Haz_Dibujo_Actual();
    const auto& P = Dibujo_Actual.Pt;
    ASSERT_EQ(P.nPtos, 57);
    double x0 = 1e300, x1 = -1e300;
    for (int k = 1; k <= 56; ++k) x0 = std::min(x0, P.X[k]), x1 = std::max(x1, P.X[k] + 11);
    EXPECT_LE(x1 - x0, 78 + 1e-9);
    EXPECT_NEAR(P.Y[9], -6.16, 1e-9);  // the ninth cell starts the second column of 8
    EXPECT_NEAR(P.X[9], 11, 1e-9);
}

}  // namespace
