// The automatic sketch's joins: a table of coded point lists against the
// polylines a surveyor expects, written by hand.
#include <gtest/gtest.h>

#include "common/errores.h"
#include "libs/Vlm4_Varios/croquis.h"
#include "libs/Vlm4_Varios/tabla_codigos.h"

using namespace vlm::varios;

namespace {

VArray<std::string> textos(std::vector<std::string> t) {
    t.insert(t.begin(), "");
    VArray<std::string> v;
    v.assign(std::move(t));
    return v;
}

Fila_Croquis lineal(const std::string& codigo, const std::string& capa) { return {codigo, "", "Lineal", capa, 2, "1"}; }

// Polylines as vertex lists, for comparison.
std::vector<std::vector<int>> vertices(const Croquis& c) {
    std::vector<std::vector<int>> r;
    for (const auto& p : c.polis) {
        EXPECT_EQ(p.nVer + 1, static_cast<int>(p.ver.size()));
        r.emplace_back(p.ver.begin() + 1, p.ver.end());
    }
    return r;
}

}  // namespace

TEST(Croquis, UnionesPorCodigoYOrdenesDeCierreYFin) {
    const struct {
        std::vector<std::string> codigos;
        std::vector<std::vector<int>> esperadas;
    } casos[] = {
        {{"CT", "", "", "", "CT", "", "", "", "CT"}, {{1, 5, 9}}},
        {{"CT", "CT", "CT", "CT A"}, {{1, 2, 3, 4, 1}}},
        // Three points close a triangle; a two-point line ends with "F".
        {{"CT", "CT", "CT C"}, {{1, 2, 3, 1}}},
        {{"CT", "CT F", "CT"}, {{1, 2}}},
        {{"CT", "CT", "CT F", "CT", "CT"}, {{1, 2, 3}, {4, 5}}},
        {{"CT", "CT", "CT I", "CT"}, {{1, 2}, {3, 4}}},
        {{"BT CT", "BT", "CT"}, {{1, 2}, {1, 3}}},
        {{"CT I BT", "CT", "BT"}, {{1, 3}, {1, 2}}},  // codes in sorted order: BT first
        {{"I CT", "CT"}, {{1, 2}}},
        {{"ct", "CT", "ct", "CT"}, {{1, 3}, {2, 4}}},
        // A road edge and a fence walked together, the fence closed.
        {{"B", "V", "B", "V", "B F", "V", "V C", "B"}, {{1, 3, 5}, {2, 4, 6, 7, 2}}},
    };
    for (const auto& k : casos) {
        const auto t = textos(k.codigos);
        const Codigos_Croquis c = Lista_Codigos(t, static_cast<std::int32_t>(k.codigos.size()));
        std::vector<Fila_Croquis> filas;
        for (const auto& cod : c.codigos) filas.push_back(cod == "Puntos" ? Fila_Croquis{"Puntos", "", "Puntual", "Puntos", 3, "0"} : lineal(cod, "L_" + cod));
        VArray<std::int16_t> capa;
        const Croquis r = Construye_Croquis(c, filas, {}, capa);
        EXPECT_EQ(vertices(r), k.esperadas) << k.codigos.front();
    }
}

TEST(Croquis, CapasDeLosCodigosYDeLosPuntos) {
    const auto t = textos({"BT CT", "CT", "", "A", "ARBOL"});
    const Codigos_Croquis c = Lista_Codigos(t, 5);
    ASSERT_EQ(c.codigos, (std::vector<std::string>{"ARBOL", "BT", "CT", "Puntos"}));
    EXPECT_EQ(c.cuentas, (std::vector<std::int32_t>{1, 1, 2, 1}));
    const std::vector<Fila_Croquis> filas{{"ARBOL", "", "Puntual", "ARBOLES", 3, "0"},
                                          lineal("BT", "BAJO_TALUD"),
                                          {"CT", "", "Lineal", "Puntos", 1, "__ __ __ __ __"},
                                          {"Puntos", "", "Puntual", "Puntos", 3, "0"}};
    VArray<std::int16_t> capa;
    const Croquis r = Construye_Croquis(c, filas, {"Existente"}, capa);
    // The layers passed in stay first; "Puntos" is appended and reused.
    ASSERT_EQ(r.capas.size(), 4u);
    EXPECT_EQ(r.capas[0].nombre, "Existente");
    EXPECT_EQ(r.capas[1].nombre, "Puntos");
    EXPECT_EQ(r.capas[2].nombre, "ARBOLES");
    EXPECT_EQ(r.capas[3].nombre, "BAJO_TALUD");
    EXPECT_EQ(r.capas[1].tipo, 0);  // the last code on it ("Puntos") decides
    // Each point on the layer of its first word's code; a command word alone stays on layer 1.
    EXPECT_EQ(capa[1], 4);
    EXPECT_EQ(capa[2], 2);
    EXPECT_EQ(capa[3], 2);
    EXPECT_EQ(capa[4], 1);
    EXPECT_EQ(capa[5], 3);
    EXPECT_EQ(Tipo_Linea_de_Patron("_._._._._._._._._."), 3);
    EXPECT_EQ(Tipo_Linea_de_Patron("2"), 2);
}

TEST(TablaCodigos, IncorporadaFicheroYMezcla) {
    const auto t = Tabla_Codigos_Incorporada();
    ASSERT_EQ(t.size(), 24u);
    const std::string b = Bytes_Tabla_Codigos(t);
    EXPECT_EQ(b.substr(0, 31), "ARBOL, 1,Puntual,ARBOLES, 3,0\r\n");
    // Read back, the spare number loses its blank and nothing else changes.
    const auto leida = Lee_Tabla_Codigos(b);
    ASSERT_EQ(leida.size(), t.size());
    for (std::size_t i = 0; i < t.size(); ++i) {
        auto x = t[i];
        x.numero = x.numero.substr(1);
        EXPECT_TRUE(leida[i] == x) << i;
    }
    EXPECT_EQ(t[20].codigo, "R");
    EXPECT_EQ(t[20].color, 0);
    // The first run writes the built-in table; a merge updates one code and appends another.
    EXPECT_EQ(Carga_Tabla_Codigos().size(), 24u);
    Graba_Tabla_Codigos({{"CT", "", "Puntual", "CURVAS", 5, "2"}, {"NUEVO", "", "Lineal", "NUEVO", 7, "0"}});
    const auto m = Carga_Tabla_Codigos();
    ASSERT_EQ(m.size(), 25u);
    EXPECT_EQ(m[8].codigo, "CT");
    EXPECT_EQ(m[8].capa, "CURVAS");
    EXPECT_EQ(m[8].linea, "2");
    EXPECT_EQ(m[24].codigo, "NUEVO");
    // A short line takes its missing fields from the next one.
    const auto corta = Lee_Tabla_Codigos("A, 1,Lineal\r\nCAPA, 4,1\r\n");
    ASSERT_EQ(corta.size(), 1u);
    EXPECT_EQ(corta[0].capa, "CAPA");
    EXPECT_EQ(corta[0].color, 4);
}

TEST(TablaCodigos, LoEscritoSeLeeEnLasMismasFilas) {
    // A hand-edited file's fields with commas, line ends or blanks alone:
    // written again, they read back to the same rows, and the later rows stay.
    const std::vector<Fila_Tabla_Codigos> t{{"MURO", "2", "Lineal", "MUROS\r\nVIEJOS", 1, "1, 2"},
                                            {"A,B", "1", "Puntual", "ARBOLES", 3, "0"},
                                            {"EJE", "2", "Lineal", "EJE", 1, "  "},
                                            {"OF", "2", "Lineal", "OF", 1, "0"}};
    EXPECT_EQ(Lee_Tabla_Codigos(Bytes_Tabla_Codigos(t)), t);
}

TEST(TablaCodigos, UnColorFueraDeUnLongEsUnError) {
    EXPECT_EQ(Lee_Tabla_Codigos("A, 1,Lineal,CAPA,-2147483648,0\r\n")[0].color, INT32_MIN);
    for (const char* color : {"2147483648", "-1e300", "1e10"}) {
        try {
            Lee_Tabla_Codigos(std::string("A, 1,Lineal,CAPA,") + color + ",0\r\n");
            ADD_FAILURE() << color;
        } catch (const vlm::VbError& e) {
            EXPECT_EQ(e.numero(), 6) << color;
        }
    }
}
