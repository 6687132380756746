#include <gtest/gtest.h>

#include "app/commands/barras/looks_iconos.h"

using namespace vlm::barras;

namespace {
std::vector<Icono_Bar> bar(std::initializer_list<const char*> ordenes) {
    std::vector<Icono_Bar> v;
    for (const char* o : ordenes) v.push_back({o, 1});
    return v;
}
using L = std::vector<std::int16_t>;
}  // namespace

TEST(LooksIconos, GrupoSinReglasSoloReinicia) {
    const std::vector<Icono_Bar> v = {{"9101", 1}, {"", 1}, {"x", 5}, {"y", 6}, {"T", 8}, {"7124", 1}};
    for (int g : {1, 7, 16}) EXPECT_EQ(Looks_Iconos(g, v, {}), (L{0, 1, -1, -1, -1, 0})) << g;
    // Group 3 makes every numbered icon plain, separators and titles too.
    EXPECT_EQ(Looks_Iconos(3, {{"x", 5}, {"T", 8}, {"", 1}}, {}), (L{0, 0, 1}));
}

TEST(LooksIconos, Grupo2VistasYAyudas) {
    Estado_Iconos e;
    e.Escala_Color_Ver = true;
    e.Barra_H_Visible = true;
    e.Reja = true;
    e.Datos_Ocultos = 0;  // the dynamic input's boxes show
    const auto v = bar({"6005", "6006", "1821", "1873", "1874", "1875", "1869", "1864", "1863", "1866", "1891"});
    EXPECT_EQ(Looks_Iconos(2, v, e), (L{0, 1, 0, 1, 1, 0, 0, 1, 0, 0, 1}));
    e.Datos_Ocultos = 1;
    EXPECT_EQ(Looks_Iconos(2, bar({"1891"}), e), (L{0}));
    // In the 3D view the pin icon keeps the reset's look, pinned or not.
    e.Vista_3D = true;
    e.Barra_Fija = 1;
    EXPECT_EQ(Looks_Iconos(2, bar({"1873"}), e), (L{0}));
    e.Barra_Fija = 0;
    EXPECT_EQ(Looks_Iconos(2, bar({"1873"}), e), (L{0}));
    e.Vista_3D = false;
    e.Barra_Fija = 1;
    EXPECT_EQ(Looks_Iconos(2, bar({"1873"}), e), (L{0}));
}

TEST(LooksIconos, Grupo3CasosDeLosPuntos) {
    const auto v = bar({"9101", "9111", "9112", "9121", "9122", "9123", "9124", "9131", "9141", "9143", "9147", "9148"});
    Estado_Iconos e;
    e.EstiloColor = 2;
    e.posCód = 1;
    e.RotNum = 1;
    e.RotX = 1;
    e.colCód = 0;
    // A: points shown, present, names on.
    e.DibujaPtos = 1;
    e.nPtos = 10;
    e.posNom = 1;
    EXPECT_EQ(Looks_Iconos(3, v, e), (L{1, 0, 1, 0, 1, 0, 0, 1, 1, 1, 1, 0}));
    // B: names off: 9131 plain, the label icons dimmed.
    e.posNom = 0;
    EXPECT_EQ(Looks_Iconos(3, v, e), (L{1, 0, 1, 0, 1, 0, 0, 0, 11, 11, 11, 10}));
    // C: a drawing without points: all dimmed but 9101.
    e.nPtos = 0;
    EXPECT_EQ(Looks_Iconos(3, v, e), (L{1, 10, 11, 10, 11, 10, 10, 10, 11, 11, 11, 10}));
    // C: points hidden.
    e.nPtos = 10;
    e.DibujaPtos = 0;
    EXPECT_EQ(Looks_Iconos(3, v, e)[0], 0);
    EXPECT_EQ(Looks_Iconos(3, v, e)[2], 11);
}

TEST(LooksIconos, PolilineasTextosYTerreno) {
    Estado_Iconos e;
    e.DibujaPol = 1;
    e.NoPoli = 3;
    e.Orden_9202 = true;
    EXPECT_EQ(Looks_Iconos(4, bar({"9201", "9202"}), e), (L{1, 1}));
    e.NoPoli = 0;
    EXPECT_EQ(Looks_Iconos(4, bar({"9201", "9202"}), e), (L{0, 0}));
    e.NoTex = 1;
    e.posNum = 1;
    EXPECT_EQ(Looks_Iconos(5, bar({"9501"}), e), (L{1}));
    // Terrain: the rules run only with the triangles shown and a model.
    e.DibujarTrianulos = 1;
    e.EstiloTriangulos = 3;
    e.Orden_4319 = true;
    e.NoTri = -1;
    const auto t = bar({"9301", "9321", "9322", "4319"});
    EXPECT_EQ(Looks_Iconos(10, t, e), (L{0, 0, 0, 0}));
    e.NoTri = 0;
    EXPECT_EQ(Looks_Iconos(10, t, e), (L{1, 0, 1, 1}));
    e.DibujarTrianulos = 0;
    EXPECT_EQ(Looks_Iconos(10, t, e), (L{0, 0, 0, 0}));
    // Contours.
    e.DibujarCurvado = 1;
    e.EstiloCurvas = 2;
    e.Contorno = 1;
    EXPECT_EQ(Looks_Iconos(11, bar({"9401", "9411", "9412", "9421", "9422", "4319"}), e), (L{1, 0, 1, 1, 0, 1}));
}

TEST(LooksIconos, VersionCadYVista3D) {
    Estado_Iconos e;
    const auto v = bar({"7124", "7118", "7111", "7124"});
    e.Version_CAD = "GstarCAD 2019(x32)";
    EXPECT_EQ(Looks_Iconos(14, v, e), (L{1, 0, 0, 1}));  // the same number twice, the same look
    // The start-up text and other capitals match nothing.
    for (const char* t : {"AutoCad 2010-12", "gstarcad 2019(x32)"}) {
        e.Version_CAD = t;
        EXPECT_EQ(Looks_Iconos(14, v, e), (L{0, 0, 0, 0})) << t;
    }
    // A release icon on a pinned bar follows the group given.
    e.Version_CAD = "GstarCAD 2019(x32)";
    EXPECT_EQ(Looks_Iconos(5, bar({"7124"}), e), (L{0}));

    const auto x = bar({"8801", "8851", "8852", "8856", "8859", "8862", "8866"});
    e.Vista_3D = true;
    e.Exageracion_3D = 2.5;
    e.Opciones_3D[4] = true;
    EXPECT_EQ(Looks_Iconos(15, x, e), (L{1, 0, 0, 0, 0, 0, 1}));
    e.Exageracion_3D = 1.5;
    EXPECT_EQ(Looks_Iconos(15, x, e), (L{1, 1, 0, 0, 0, 0, 1}));
    e.Exageracion_3D = 10;
    EXPECT_EQ(Looks_Iconos(15, x, e), (L{1, 0, 0, 1, 0, 0, 1}));
}
