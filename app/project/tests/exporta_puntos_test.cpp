// The point listing: the sets, the separator and column layouts, the file's
// name and bytes.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/project/exporta_puntos.h"
#include "common/fichero_atomico.h"
#include "vlm_test/support.h"

namespace {

using namespace vlm::exporta;

// Three points: the second on a layer that is off; the third on that layer
// too, but a vertex of a polyline on a layer that is on.
struct Dibujo {
    u_Puntos P;
    u_Capas C;
    u_Conexiones Cn;
    Anchos a;
    Dibujo() {
        P.nPtos = 3;
        for (auto* v : {&P.X, &P.Y, &P.z}) v->ReDim(3);
        P.Nmb.ReDim(3);
        P.Codigo.ReDim(3);
        P.CapaP.ReDim(3);
        pon(1, "P1", 310.25, 331.8, 102.375, "ARB", 1);
        pon(2, "", -2.25, 1234.5, 1.5, "", 2);
        pon(3, "a,b", 1.5, 0, 10, "MURO", 2);
        C.nocap = 2;
        C.Capas.ReDim(2);
        C.Capas[1] = {"Uno", VTrue};
        C.Capas[2] = {"Dos", VFalse};
        Cn.NoPoli = 2;
        Cn.Cn.ReDim(2);
        poli(1, 2, {1, 2});
        poli(2, 1, {3, 1, 3});
        Mide({1, 2, 3}, P, C, a);
    }
    void pon(int i, const char* n, double x, double y, double z, const char* c, std::int16_t capa) {
        const auto s = static_cast<std::size_t>(i);
        P.Nmb[s] = n;
        P.X[s] = x;
        P.Y[s] = y;
        P.z[s] = z;
        P.Codigo[s] = c;
        P.CapaP[s] = capa;
    }
    void poli(int k, std::int32_t capa, std::initializer_list<std::int32_t> v) {
        auto& c = Cn.Cn[static_cast<std::size_t>(k)];
        c.Capa = capa;
        c.nVer = static_cast<std::int32_t>(v.size());
        c.Ver.ReDim(c.nVer);
        std::size_t j = 1;
        for (auto p : v) c.Ver[j++] = p;
    }
};

Campos con(std::initializer_list<Campo> l) {
    Campos c{};
    for (auto x : l) c[x] = true;
    return c;
}

TEST(ExportaPuntos, Conjuntos) {
    Dibujo d;
    const std::vector<std::int32_t> sel{3, 1};
    using V = std::vector<std::int32_t>;
    EXPECT_EQ(Puntos_del_Conjunto(1, d.P, d.C, d.Cn, sel), (V{1, 2, 3}));
    EXPECT_EQ(Puntos_del_Conjunto(2, d.P, d.C, d.Cn, sel), (V{3, 1}));
    EXPECT_EQ(Puntos_del_Conjunto(3, d.P, d.C, d.Cn, sel), (V{1}));
    // Point 2 lies only on the polyline whose layer is off; 3 is listed once.
    EXPECT_EQ(Puntos_del_Conjunto(4, d.P, d.C, d.Cn, sel), (V{1, 3}));
}

TEST(ExportaPuntos, Disposiciones) {
    const struct {
        Campos campos;
        const char* separador;
        std::int64_t inicio;
        const char* texto;
    } casos[] = {
        {con({Numero, X, Y, Z}), ",", 1,
         "1,310.250,331.800,102.375\r\n2,-2.250,1234.500,1.500\r\n3,1.500,0.000,10.000\r\n"},
        // Empty names leave an empty place; a comma inside one stays.
        {con({Nombre, X}), ",", 1, "P1,310.250\r\n,-2.250\r\na,b,1.500\r\n"},
        {con({Secuencia, Codigo, Capa}), ";", 10, "10;ARB;Uno\r\n11;;Dos\r\n12;MURO;Dos\r\n"},
        {con({Numero, Z}), "\t", 1, "1\t102.375\r\n2\t1.500\r\n3\t10.000\r\n"},
        {con({Numero, X}), " ", 1, "1 310.250\r\n2 -2.250\r\n3 1.500\r\n"},
        // Columns: every value right-aligned, the decimals of X in one place.
        {con({Numero, Nombre, X, Codigo}), "", 1,
         " 1  P1     310.250  ARB\r\n"
         " 2          -2.250     \r\n"
         " 3 a,b       1.500 MURO\r\n"},
        // A running number longer than its column is written in full.
        {con({Secuencia, Y}), "", 100, "100      331.800\r\n101     1234.500\r\n102        0.000\r\n"},
    };
    Dibujo d;
    for (const auto& c : casos)
        EXPECT_EQ(Texto({1, 2, 3}, d.P, d.C, c.campos, c.separador, c.inicio, d.a), c.texto) << c.texto;
}

TEST(ExportaPuntos, NombreDelFichero) {
    const std::pair<const char*, const char*> casos[] = {
        {"puntos", "puntos.Txt"}, {"PUNTOS.pun", "PUNTOS.pun"}, {"x.TXT", "x.TXT"},
        {"copia.txt.bak", "copia.txt.bak"}, {"", ""},
    };
    for (const auto& [dado, nombre] : casos) EXPECT_EQ(Nombre_Fichero(dado), nombre) << dado;
}

TEST(ExportaPuntos, ElFicheroEnWindows1252ConUnaLineaMas) {
    vlm::test::TempDir t;
    const std::string ruta = (t.path() / "p.txt").string();
    Graba(ruta, "1,Ñu\r\n");
    EXPECT_EQ(vlm::Lee_Fichero_Entero(ruta), "1,\xD1u\r\n\r\n");
    Graba(ruta, "");
    EXPECT_EQ(vlm::Lee_Fichero_Entero(ruta), "\r\n");
    EXPECT_THROW(Graba((t.path() / "no" / "p.txt").string(), "x"), vlm::ErrorFichero);
}

}  // namespace
