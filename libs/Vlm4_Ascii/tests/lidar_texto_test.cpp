// LIDAR text files as las2txt writes them: a synthetic tile with a 19-line
// header and an offset, its class counts, and the import by class and by a
// window given in the drawing's frame.
#include <gtest/gtest.h>

#include <fstream>

#include "libs/Vlm4_Ascii/lidar_texto.h"
#include "vlm_test/support.h"

using namespace vlm::ascii;

namespace {
std::string cabecera_linea(const std::string& etiqueta, const std::string& valor) {
    std::string l = "# " + etiqueta;
    l.resize(29, ' ');
    return l + valor + "\n";
}

std::string tile(const std::filesystem::path& dir) {
    const std::string r = (dir / "tile.PUN").string();
    std::ofstream f(r, std::ios::binary);
    for (int i = 1; i <= 19; ++i) {
        if (i == 14) f << cabecera_linea("number point records", "6");
        else if (i == 17) f << cabecera_linea("offset x y z", "440000 4470000 0");
        else if (i == 18) f << cabecera_linea("min x y z", "440100.00 4470300.00 600.00");
        else if (i == 19) f << cabecera_linea("max x y z", "440450.00 4470500.00 700.00");
        else f << cabecera_linea("line " + std::to_string(i), "x");
    }
    // x y z intensity class r g b
    f << "440150.5 4470350.25 601.5 10 2 65535 0 0\n"
      << "440160 4470360 602 11 2 0 65535 0\n"
      << "440170 4470370 603 12 6 0 0 65535\n"
      << "440400 4470450 604 13 2 255 255 255\n"   // outside the window
      << "440180 4470380 605 14 5 1 1 1\n"         // class not ticked
      << "440190 4470390 606 15 12 1 1 1\n"
      << "440190 uno 606 15 2 1 1 1\n";
    return r;
}
}  // namespace

TEST(Lidar_Texto, CabeceraClasesEImportacionEnElMarcoDelFichero) {
    EXPECT_EQ(Fichero_Puntos_Lidar("/d/tile.laz"), "/d/tile.PUN");
    EXPECT_EQ(Indice_Clase(12), 11);
    EXPECT_EQ(Indice_Clase(13), 10);
    EXPECT_EQ(Indice_Clase(-1), 10);
    EXPECT_EQ(Color_RGB(65535, 300, 0), std::to_string(255 + 256 * 1));
    vlm::test::TempDir dir;
    const std::string r = tile(dir.path());
    Cabecera_Lidar_Texto c;
    ASSERT_TRUE(Lee_Cabecera_Lidar(r, c));
    EXPECT_EQ(c.N_Lidar, 6);
    EXPECT_DOUBLE_EQ(c.Desp_X, 440000);
    EXPECT_DOUBLE_EQ(c.Min_Y, 4470300);
    EXPECT_DOUBLE_EQ(c.Max_X, 440450);

    std::array<std::int64_t, kClases_Lidar> cuenta{};
    const auto rc = Cuenta_Clases_Lidar(r, cuenta);
    EXPECT_EQ(cuenta[2], 3);
    EXPECT_EQ(cuenta[6], 1);
    EXPECT_EQ(cuenta[5], 1);
    EXPECT_EQ(cuenta[11], 1);
    EXPECT_EQ(rc.mal, 1);

    std::array<bool, kClases_Lidar> clases{};
    for (int i = 0; i < kClases_Lidar; ++i) clases[static_cast<std::size_t>(i)] = Clase_Marcada_al_Abrir(i);
    // The window drawn relative to the offset: X 100..300, Y 300..400.
    const auto ri = Importa_Lidar(r, c, clases, {100, 300, 300, 400});
    EXPECT_FALSE(ri.error);
    ASSERT_EQ(N_Ptos_Ascii, 3);
    EXPECT_DOUBLE_EQ(Ptos_Ascii[1].X, 440150.5);
    EXPECT_EQ(Ptos_Ascii[1].Info, "2");
    EXPECT_EQ(Ptos_Ascii[1].Codigo, "C255");
    EXPECT_EQ(Ptos_Ascii[3].Info, "6");
    Vacia_Almacen();
}
