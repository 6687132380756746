// The road-design files as text: which lines count, which values they give,
// the plan an axis file makes (points, straights, the alignment's vertices
// and their curve codes), and damaged files refused with their line.
#include "app/exchange/carreteras/formato_carreteras.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace vlm::carreteras;

// An element line as the program writes it: a label, the six values and one more.
std::string linea(double x, double y, double a, double r) {
    return "E 0 " + std::to_string(x) + " " + std::to_string(y) + " 0 " + std::to_string(a) + " " +
           std::to_string(r) + " 0\r\n";
}

std::vector<std::string> nombres_y_codigos(const Plano_Eje& p) {
    std::vector<std::string> v;
    for (const auto& q : p.puntos) v.push_back(q.nombre.empty() ? q.codigo : q.nombre);
    return v;
}

TEST(Carreteras, LineasQueCuentanYSusValores) {
    // Blank lines are skipped; "," is a decimal separator and signs of A and
    // R go; parts after the sixth value are not read.
    const std::string t = "\r\n"
                          "   \r\n"
                          "1  0 100,5 200.25 0 -30 -250 x\r\n"
                          "E 0 1e2 -2 0 0 0 0\r\n";
    const auto v = Lee_Eje(t);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0], (Linea_Eje{100.5, 200.25, 30, 250, 3}));
    EXPECT_EQ(v[1], (Linea_Eje{100, -2, 0, 0, 4}));
    // The grade line's values; Kv 0 or less is none.
    const auto r = Lee_Ras("V 120 653,25 8000 0 0 0 0\r\n\r\nV  240 650 -5 0 0 0\n");
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0], (Vertice_Ras{120, 653.25, 8000}));
    EXPECT_EQ(r[1], (Vertice_Ras{240, 650, -5}));
    // A cross-section point's code is its fourth value as written, also a number.
    const auto s = Lee_Tra("P 20 -7,5 101.2 0012 x\r\n");
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0], (Punto_Tra{20, -7.5, 101.2, "0012"}));
}

// A line cut short or a value that is no number refuses the whole file,
// naming the line; nothing is read past it.
TEST(Carreteras, LineasCortadasOMalEscritasSeRechazan) {
    const std::string bien = linea(0, 0, 0, 0) + linea(100, 0, 0, 0);
    const struct {
        const char* caso;
        std::string texto;
        int fichero;  // 0 axis, 1 grade line, 2 cross-sections
        std::string mensaje;
    } casos[] = {
        {"eje cortado a media línea", bien + "E 0 500100 40000", 0, "La línea 3 está incompleta"},
        {"cabecera de texto", "cabecera corta\r\n" + bien, 0, "La línea 1 está incompleta"},
        {"letra O por cero", bien + "E 0 11O0 200 0 0 0 0\r\n", 0, "La línea 3 tiene \"11O0\", que no es un número"},
        {"radio ilegible", "E 0 1 2 0 0 2S0 0\r\n" + bien, 0, "La línea 1 tiene \"2S0\", que no es un número"},
        {"última línea de rasante cortada", "V 0 100 0 0 0 0 0\r\nV 40 104 8000 0 0 0 0\r\nV 80 10", 1,
         "La línea 3 está incompleta"},
        {"cota de rasante ilegible", "V 0 1OO 0 0 0 0 0\r\n", 1, "La línea 1 tiene \"1OO\", que no es un número"},
        {"transversal cortado", "T 0 -10 100.5 c0 0\r\nT 0 0\r\n", 2, "La línea 2 está incompleta"},
        {"distancia ilegible", "T 0 -1O 100.5 c0 0\r\n", 2, "La línea 1 tiene \"-1O\", que no es un número"},
    };
    for (const auto& c : casos) {
        try {
            if (c.fichero == 0) Lee_Eje(c.texto);
            else if (c.fichero == 1) Lee_Ras(c.texto);
            else Lee_Tra(c.texto);
            ADD_FAILURE() << c.caso << ": read without a word";
        } catch (const Error_Carreteras& e) {
            EXPECT_EQ(std::string(e.what()), c.mensaje) << c.caso;
        }
    }
}

TEST(Carreteras, PlanoDelEje) {
    const struct {
        const char* caso;
        std::vector<Linea_Eje> lineas;
        std::vector<std::string> puntos;
        std::vector<int> vertices;
        std::vector<std::string> codigos_vertices;
        std::string tipo;
        std::size_t rectas;
    } casos[] = {
        {"recta, clotoide, arco, clotoide, recta",
         {{0, 0, 0, 0}, {100, 0, 100, 0}, {150, 10, 0, 250}, {250, 100, 100, 0}, {300, 200, 0, 0}, {300, 400, 0, 0}},
         {"L-I", "L-F", ".    CL-I", "CL-V", "C-I", "C-f", ".    CL-I", "CL-V", "Vértice", "L-F"},
         {0, 8, 9},
         {"L-I", "R=250.000 L=40.000", "L-F"},
         "Clo",
         0},
        {"tres rectas y dos arcos",
         {{0, 0, 0, 0}, {100, 0, 0, 100}, {150, 50, 0, 0}, {200, 100, 0, 60}, {250, 100, 0, 0}, {400, 100, 0, 0}},
         {"L-I", "L-F", "C-I", "C-f", "Vértice", "L-F", "C-I", "C-f", "Vértice", "L-F"},
         {0, 4, 8, 9},
         {"L-I", "R=100.000", "R=60.000", "L-F"},
         "Cir",
         0},
        {"solo rectas", {{0, 0, 0, 0}, {100, 0, 0, 0}, {200, 50, 0, 0}}, {"L-I", "L-F", "L-F"}, {}, {}, "", 2},
        {"rectas paralelas alrededor de un arco",
         {{0, 0, 0, 0}, {100, 0, 0, 50}, {100, 100, 0, 0}, {0, 100, 0, 0}},
         {"L-I", "L-F", "C-I", "C-f", "L-F"},
         {0, 3, 4},
         {"L-I", "R=50.000", "L-F"},
         "Cir",
         0},
    };
    for (const auto& c : casos) {
        const Plano_Eje p = Plano_Del_Eje(c.lineas);
        EXPECT_EQ(nombres_y_codigos(p), c.puntos) << c.caso;
        EXPECT_EQ(p.vertices, c.vertices) << c.caso;
        std::vector<std::string> codigos;
        for (int k : p.vertices) {
            const auto& q = p.puntos[static_cast<std::size_t>(k)];
            codigos.push_back(q.codigo.empty() ? q.nombre : q.codigo);
        }
        EXPECT_EQ(codigos, c.codigos_vertices) << c.caso;
        EXPECT_EQ(p.tipo_curva, c.tipo) << c.caso;
        EXPECT_EQ(p.rectas.size(), c.rectas) << c.caso;
    }
    // The vertex of the first case is where the two straights meet.
    const Plano_Eje p = Plano_Del_Eje(casos[0].lineas);
    EXPECT_DOUBLE_EQ(p.puntos[8].x, 300);
    EXPECT_DOUBLE_EQ(p.puntos[8].y, 0);
    // Nothing, or a single line, makes no point.
    EXPECT_TRUE(Plano_Del_Eje({}).puntos.empty());
    EXPECT_TRUE(Plano_Del_Eje({{0, 0, 0, 0}}).puntos.empty());
}

TEST(Carreteras, FicherosDañadosDicenSuLinea) {
    std::string t = linea(0, 0, 0, 0) + linea(100, 0, 0, 0);
    t += "E 0 1 2 3 4 5 6";
    t += '\0';
    t += "\r\n";
    try {
        Lee_Eje(t);
        FAIL() << "a NUL byte was read as text";
    } catch (const Error_Carreteras& e) {
        EXPECT_NE(std::string(e.what()).find("línea 3"), std::string::npos) << e.what();
    }
    // A clothoid before a straight needs the radius of the arc before it.
    const std::string s = linea(0, 0, 0, 0) + linea(100, 0, 0, 0) + linea(120, 5, 0, 0) + linea(150, 20, 30, 0) +
                          linea(200, 50, 0, 0) + linea(300, 60, 0, 0);
    try {
        Plano_Del_Eje(Lee_Eje(s));
        FAIL() << "a clothoid vertex without radius was coded";
    } catch (const Error_Carreteras& e) {
        EXPECT_NE(std::string(e.what()).find("línea 4"), std::string::npos) << e.what();
    }
}

}  // namespace
