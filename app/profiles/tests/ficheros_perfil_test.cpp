// The cross-section and longitudinal text files as the surveyor's programs
// write them: blanks or commas, decimal commas, CR LF, the export's layout.
#include "app/profiles/ficheros_perfil.h"

#include <gtest/gtest.h>

namespace {

using namespace vlm::perfiles;

TEST(Ficheros_Perfil, TransversalesSeAgrupanPorClaveConsecutiva) {
    struct Caso {
        const char* nombre;
        const char* texto;
    };
    const Caso casos[] = {
        {"blancos", "100 -5 20.1 A\n100 0 20.4 B\n100 5 20.2\n120 -5 21.0 C\n120 5 21.3 D\n"},
        {"comas", "100,-5,20.1,A\r\n100,0,20.4,B\r\n100,5,20.2\r\n120,-5,21.0,C\r\n120,5,21.3,D\r\n"},
        {"blancos repetidos y lineas vacias", "  100   -5 20.1 A\n\n100 0 20,4 B\n100 5 20.2\n   \n120 -5 21.0 C\n120 5 21.3 D"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto l = Lee_Transversales_Texto(c.texto);
        ASSERT_TRUE(l.lineas_malas.empty());
        ASSERT_EQ(l.secciones.size(), 2u);
        EXPECT_EQ(l.secciones[0].clave, 100);
        EXPECT_EQ(l.secciones[1].clave, 120);
        ASSERT_EQ(l.secciones[0].puntos.size(), 3u);
        ASSERT_EQ(l.secciones[1].puntos.size(), 2u);
        EXPECT_DOUBLE_EQ(l.secciones[0].puntos[1].cota, 20.4);
        EXPECT_DOUBLE_EQ(l.secciones[1].puntos[1].desplazamiento, 5);
        EXPECT_EQ(l.secciones[0].puntos[0].codigo, "A");
        EXPECT_EQ(l.secciones[0].puntos[2].codigo, "");
    }
    // A key that comes back after another starts a new section; the first
    // line's key is an ordinary one.
    const auto l = Lee_Transversales_Texto("0.007 1 2\n5 1 2\n0.007 3 4\n");
    ASSERT_EQ(l.secciones.size(), 3u);
    EXPECT_DOUBLE_EQ(l.secciones[2].clave, 0.007);
    // A tab stays inside its field and ends the number there; codes are
    // Windows-1252 in the file.
    const auto t = Lee_Transversales_Texto("7 1\t 2.5\t C\xF3" "d\n");
    ASSERT_EQ(t.secciones.size(), 1u);
    EXPECT_DOUBLE_EQ(t.secciones[0].puntos[0].desplazamiento, 1);
    EXPECT_DOUBLE_EQ(t.secciones[0].puntos[0].cota, 2.5);
    EXPECT_EQ(t.secciones[0].puntos[0].codigo, "C\xC3\xB3" "d");
}

TEST(Ficheros_Perfil, UnaLineaSinDistanciaYCotaNoDejaNadaYSeNombra) {
    const auto l = Lee_Transversales_Texto("100 -5 20.1\n100 0\n120\n120 5 21\n");
    EXPECT_TRUE(l.secciones.empty());
    EXPECT_EQ(l.lineas_malas, (std::vector<std::int64_t>{2, 3}));
    EXPECT_EQ(Mensaje_Lineas_Malas(l.lineas_malas),
              "El fichero no tiene clave, distancia y cota en las líneas 2, 3. No se ha leído nada.");
    std::string muchas;
    for (int i = 0; i < 30; ++i) muchas += "1 2\n";
    const auto m = Lee_Transversales_Texto(muchas);
    ASSERT_EQ(m.lineas_malas.size(), 11u);
    EXPECT_NE(Mensaje_Lineas_Malas(m.lineas_malas).find("10 y otras."), std::string::npos);
}

TEST(Ficheros_Perfil, LongitudinalesPorParesEnTodasLasLineas) {
    // The export's own layout: tab, chainage in 8, tab, height in 12, CR LF,
    // and one more CR LF at the end.
    const auto e = Lee_Longitudinal_Texto("\t   0.000\t     100.250\r\n\t  20.000\t     101.500\r\n\t  40.000\t"
                                          "      99.000\r\n\r\n");
    ASSERT_EQ(e.pares.size(), 3u);
    EXPECT_DOUBLE_EQ(e.pares[1].distancia, 20);
    EXPECT_DOUBLE_EQ(e.pares[2].cota, 99);
    const auto u = Lee_Longitudinal_Texto("0 100.25 20 101.5 40 99\n");
    ASSERT_EQ(u.pares.size(), 3u);
    EXPECT_DOUBLE_EQ(u.pares[2].distancia, 40);
    // A third number on a line is ignored.
    const auto t = Lee_Longitudinal_Texto("0 1 2\n3 4\n");
    ASSERT_EQ(t.pares.size(), 2u);
    EXPECT_DOUBLE_EQ(t.pares[1].distancia, 3);
}

}  // namespace
