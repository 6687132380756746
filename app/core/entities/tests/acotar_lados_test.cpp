#include "app/core/entities/acotar_lados.h"

#include <cmath>
#include <vector>

#include "app/core/entities/bloques.h"
#include "app/core/entities/tests/fixture_dibujo.h"
#include "app/core/model/interaccion.h"
#include "common/registro.h"

using vlm::test_dibujo::Dibujo;

namespace {

class AcotarLadosTest : public Dibujo {
protected:
    // The square 0,0 / 0,10 / 10,10 / 10,0 run clockwise (north, east,
    // south, west sides) closed on its first point, or counter-clockwise.
    void cuadrado(bool horario) {
        puntos(4, 1);
        punto_en(1, 0, 0);
        punto_en(2, 0, 10);
        punto_en(3, 10, 10);
        punto_en(4, 10, 0);
        if (horario) polilinea({1, 2, 3, 4, 1});
        else polilinea({1, 4, 3, 2, 1});
    }
    static const T_Texto& t(int i) { return Dibujo_Actual.TeX.TeX[static_cast<std::size_t>(i)]; }
    static std::vector<std::string> textos() {
        std::vector<std::string> v;
        for (int i = 1; i <= Dibujo_Actual.TeX.NoTex; ++i) v.push_back(t(i).Text);
        return v;
    }
    static std::vector<int> de_tipo(const char* tipo) {
        std::vector<int> v;
        for (int i = 1; i <= Dibujo_Actual.TeX.NoTex; ++i)
            if (t(i).Tipo == tipo) v.push_back(i);
        return v;
    }
};

TEST_F(AcotarLadosTest, CuadradoHorarioConTodasLasCotas) {
    cuadrado(true);
    double h = 0;
    Acotar_Pol(1, h, true, "");
    ASSERT_TRUE(informes.empty()) << informes[0];
    EXPECT_DOUBLE_EQ(h, 10.0 / 15);  // written back
    const auto& cp = Dibujo_Actual.Cp;
    ASSERT_EQ(cp.nocap, 3);
    EXPECT_EQ(cp.Capas[2].Nombre, "Polig_lados");
    EXPECT_EQ(cp.Capas[2].Color, 65535);
    EXPECT_EQ(cp.Capas[3].Nombre, "Polig_Angulos");
    EXPECT_EQ(cp.Capas[3].Color, 255);
    // Per side length and azimuth; after sides 2..4 the name and angle of
    // the vertex before; then the area and the first vertex.
    const std::vector<std::string> esperado = {
        "10.000 m", "0.0000 g",   "10.000 m", "100.0000 g", "P2", "100.0000", "10.000 m", "200.0000 g",
        "P3",       "100.0000",   "10.000 m", "300.0000 g", "P4", "100.0000", "Supef= 100.00 m2", "P1",
        "100.0000"};
    EXPECT_EQ(textos(), esperado);
    // Text angles: north -100, east 0, south flipped to 300, west 400.
    EXPECT_DOUBLE_EQ(t(1).Angl, -100);
    EXPECT_DOUBLE_EQ(t(3).Angl, 0);
    EXPECT_DOUBLE_EQ(t(7).Angl, 300);
    EXPECT_DOUBLE_EQ(t(11).Angl, 400);
    // Lengths and names on the side layer, angles (type 8) on the angle layer.
    EXPECT_EQ(t(1).CAP, 2);
    EXPECT_EQ(t(5).CAP, 2);
    EXPECT_EQ(de_tipo("8"), (std::vector<int>{6, 10, 14, 17}));
    for (int i : de_tipo("8")) EXPECT_EQ(t(i).CAP, 3);
    // The area label lands on the layer current then: the angle layer.
    EXPECT_EQ(t(15).CAP, 3);
    EXPECT_DOUBLE_EQ(t(15).Alto, 1.5 * h);
    EXPECT_NEAR(t(15).Y1, 5, 1e-6);
    EXPECT_NEAR(t(15).X1, 5 - 16 * 1.5 * h * 0.6 / 2, 1e-6);
    // Vertex 2 (0, 10): its name outside the square along the bisector, the
    // angle from the next side (east) to the previous one (south).
    EXPECT_NEAR(t(5).X1, -1.5 * h * std::sqrt(0.5), 1e-6);
    EXPECT_NEAR(t(5).Y1, 10 + 1.5 * h * std::sqrt(0.5), 1e-6);
    EXPECT_NEAR(t(6).X1, 4 * h, 1e-6);
    EXPECT_NEAR(t(6).Y1, 10, 1e-6);
    EXPECT_NEAR(t(6).X2, 0, 1e-6);
    EXPECT_NEAR(t(6).Y2, 10 - 4 * h, 1e-6);
    EXPECT_NEAR(t(6).X3, 4 * h * std::sqrt(0.5), 1e-6);
    EXPECT_NEAR(t(6).Y3, 10 - 4 * h * std::sqrt(0.5), 1e-6);
    // The length sits 0.25 h left of the north side, centred on it.
    EXPECT_NEAR(t(1).X1, -0.25 * h, 1e-6);
    EXPECT_NEAR(t(1).Y1, 5 - 8 * h * 0.6 / 2, 1e-6);
    EXPECT_EQ(Dibujo_Actual.Capa_Actual, 3);
}

// The clockwise square with a vertex given twice (point 5 at point 2's
// place, or the first point closing it twice): the same labels as the square
// of the test above (worked by hand there), the height a fifteenth of its
// 10 m sides, no message.
TEST_F(AcotarLadosTest, UnVerticeRepetidoNoEsUnLadoNiUnaEsquina) {
    const std::vector<std::string> esperado = {
        "10.000 m", "0.0000 g",   "10.000 m", "100.0000 g", "P2", "100.0000", "10.000 m", "200.0000 g",
        "P3",       "100.0000",   "10.000 m", "300.0000 g", "P4", "100.0000", "Supef= 100.00 m2", "P1",
        "100.0000"};
    for (const std::vector<int>& v : {std::vector<int>{1, 2, 5, 3, 4, 1}, std::vector<int>{1, 1, 2, 3, 4, 1},
                                      std::vector<int>{1, 2, 3, 4, 1, 1}, std::vector<int>{1, 2, 3, 3, 3, 4, 1}}) {
        SCOPED_TRACE(::testing::PrintToString(v));
        vlm::Estado_Reinicia();
        puntos(5, 1);
        punto_en(1, 0, 0);
        punto_en(2, 0, 10);
        punto_en(3, 10, 10);
        punto_en(4, 10, 0);
        punto_en(5, 0, 10);
        auto& c = Dibujo_Actual.Cn;
        c.NoPoli = 1;
        c.Cn.ReDim(1);
        c.Cn[1].nVer = static_cast<int>(v.size());
        c.Cn[1].Ver.ReDim(c.Cn[1].nVer);
        for (std::size_t k = 0; k < v.size(); ++k) c.Cn[1].Ver[k + 1] = v[k];
        c.Cn[1].Capa = 1;
        guion.cajas.llamadas.clear();
        double h = 0;
        Acotar_Pol(1, h, true, "");
        ASSERT_TRUE(informes.empty()) << informes[0];
        EXPECT_DOUBLE_EQ(h, 10.0 / 15);
        EXPECT_EQ(textos(), esperado);
        EXPECT_TRUE(guion.cajas.llamadas.empty()) << guion.cajas.llamadas.front().prompt;
    }
}

TEST_F(AcotarLadosTest, AntihorarioAbiertoYOpciones) {
    struct Caso {
        bool horario, cerrada;
        const char* azimut;
        const char* angulo;
        std::vector<std::string> esperado;
    };
    const std::vector<Caso> casos = {
        // Counter-clockwise: the angles read 300.
        {false, true, "1", "1",
         {"10.000 m", "100.0000 g", "10.000 m", "0.0000 g", "P4", "300.0000", "10.000 m", "300.0000 g", "P3",
          "300.0000", "10.000 m", "200.0000 g", "P2", "300.0000", "Supef= 100.00 m2", "P1", "300.0000"}},
        // Open, three vertices: one name and one angle at the middle, no area.
        {true, false, "0", "1", {"10.000 m", "10.000 m", "P2", "100.0000"}},
        // Angles off: no names either; the area on the side layer.
        {true, true, "0", "0", {"10.000 m", "10.000 m", "10.000 m", "10.000 m", "Supef= 100.00 m2"}},
    };
    for (const auto& c : casos) {
        vlm::Estado_Reinicia();
        cuadrado(c.horario);
        if (!c.cerrada) polilinea({1, 2, 3});
        R_Grabar_un_dato_en_Win("Velmora", "Acotar Pol", "Azimut", std::string_view(c.azimut));
        R_Grabar_un_dato_en_Win("Velmora", "Acotar Pol", "Angulo", std::string_view(c.angulo));
        double h = 1;
        Acotar_Pol(c.cerrada ? 1 : 2, h, false, "");
        EXPECT_EQ(textos(), c.esperado) << c.horario << c.cerrada << c.azimut << c.angulo;
        EXPECT_DOUBLE_EQ(h, 1);
    }
    const auto& cp = Dibujo_Actual.Cp;
    EXPECT_EQ(t(5).CAP, cp.nocap - 1);
}

TEST_F(AcotarLadosTest, CasosQueNoRotulan) {
    cuadrado(true);
    polilinea({1, 2});
    double h = 0;
    // Beyond the count: nothing at all.
    Acotar_Pol(9, h, true, "");
    EXPECT_EQ(Dibujo_Actual.Cp.nocap, 1);
    // Two vertices: the message, the two layers stay, no text.
    Acotar_Pol(2, h, true, "");
    EXPECT_EQ(Dibujo_Actual.Cp.nocap, 3);
    EXPECT_EQ(Dibujo_Actual.TeX.NoTex, 0);
    ASSERT_EQ(guion.cajas.llamadas.size(), 1u);
    EXPECT_EQ(guion.cajas.llamadas[0].prompt, "Solo hay dos vertices");
    // A height above a tenth of the shortest side: told, and used.
    h = 2;
    Acotar_Pol(1, h, false, "7");
    ASSERT_EQ(guion.cajas.llamadas.size(), 2u);
    EXPECT_EQ(guion.cajas.llamadas[1].prompt,
              "Hay al menos un lado menor que la rotulación, reduce la altura del texto a 1.00m");
    EXPECT_DOUBLE_EQ(t(1).Alto, 2);
    // Every run appends one more pair of layers; the name numbers the area.
    EXPECT_EQ(Dibujo_Actual.Cp.nocap, 5);
    bool numerada = false;
    for (const auto& s : textos()) numerada |= s == "Nº7 Supef.= 100.00 m2";
    EXPECT_TRUE(numerada);
    // A point without a name is labelled by its number.
    Dibujo_Actual.Pt.Nmb[3] = "";
    const int antes = Dibujo_Actual.TeX.NoTex;
    Acotar_Pol(1, h, true, "");
    bool tres = false;
    for (int i = antes + 1; i <= Dibujo_Actual.TeX.NoTex; ++i) tres |= t(i).Text == "3";
    EXPECT_TRUE(tres);
}

TEST_F(AcotarLadosTest, CodigosDeBloque) {
    struct Caso {
        double escala, giro;
        const char* codigo;
    };
    for (const Caso& c : {Caso{1, 0, "**Arbol"}, Caso{2.5, 0, "**Arbol/2.50"}, Caso{1, 30, "**Arbol/1/30.00"},
                          Caso{0, 0, "**Arbol"}, Caso{-2, 0, "**Arbol"}, Caso{-2, 15, "**Arbol/1/15.00"},
                          Caso{2, 45.5, "**Arbol/2.00/45.50"}}) {
        EXPECT_EQ(vlm::Bloque_Codigo_Escribe("Arbol", c.escala, c.giro), c.codigo) << c.escala << " " << c.giro;
        // What is written reads back.
        std::string cod = c.codigo, nombre;
        double giro = -1, escala = -1;
        vlm::Bloque_Codigo_Lee_Basico(cod, nombre, giro, escala);
        EXPECT_EQ(nombre, "Arbol");
        EXPECT_DOUBLE_EQ(giro, c.giro);
        EXPECT_DOUBLE_EQ(escala, c.escala > 0 ? c.escala : 1);
    }
}

TEST_F(AcotarLadosTest, ReparacionesDeBloquesYDibujoVacio) {
    puntos(3, 1);
    auto& p = Dibujo_Actual.Pt;
    p.Codigo[1] = "**A/1,5/2,25";
    p.Codigo[2] = "X**B,1";  // not a block: "**" not at the start
    p.Codigo[3] = "**C";
    EXPECT_EQ(vlm::Puntos_Bloque(), (std::vector<std::int32_t>{1, 3}));
    vlm::Arregla_Bloques();
    EXPECT_EQ(p.Codigo[1], "**A/1.5/2.25");
    EXPECT_EQ(p.Codigo[2], "X**B,1");
    // The base point: the first point exactly on slot 0.
    p.X[0] = 3, p.Y[0] = 30;
    EXPECT_EQ(vlm::Bloque_Punto_Base_Numero(), 3);
    p.Y[0] = 30.0000001;
    EXPECT_EQ(vlm::Bloque_Punto_Base_Numero(), 0);
    // Empty only with no points, no texts and one drawing.
    Dibujos.N = 1;
    EXPECT_FALSE(vlm::Dib_Vacio());
    p.nPtos = 0;
    EXPECT_TRUE(vlm::Dib_Vacio());
    Dibujos.N = 2;
    EXPECT_FALSE(vlm::Dib_Vacio());
}

TEST_F(AcotarLadosTest, NombreLibreDeFormato) {
    Dibujos.N = 2;
    Dibujos.D.ReDim(2);
    Dibujos.D[1].CLASE = "BLOQUE";
    Dibujos.D[1].Nombre = "*P_A4_E500_1";
    Dibujos.D[2].CLASE = "PLANTA";
    Dibujos.D[2].Nombre = "*P_A4_E500_2";  // not a block: free
    std::int32_t n = 0;
    EXPECT_EQ(vlm::Bloque_Nombre_Libre("P", "A4", "500", n), "*P_A4_E500_2");
    EXPECT_EQ(n, 2);
}

}  // namespace
