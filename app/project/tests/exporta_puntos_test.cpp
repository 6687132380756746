// The point listing: the sets, the separator and column layouts, the file's
// name and bytes.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>

#include "app/project/exporta_puntos.h"
#include "common/fichero_atomico.h"
#include "vlm_test/support.h"
#include "vlm_test/programa.h"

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
        // Empty names leave an empty place; a name holding the separator is
        // quoted, the same name with another separator is not.
        {con({Nombre, X}), ",", 1, "P1,310.250\r\n,-2.250\r\n\"a,b\",1.500\r\n"},
        {con({Nombre, X}), ";", 1, "P1;310.250\r\n;-2.250\r\na,b;1.500\r\n"},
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

// The file read back by Python's csv module, with each separator, in the C
// and a comma-decimal locale: every name, code and layer whole (separators,
// quotes and blanks inside), every coordinate the 3-decimal value.
TEST(ExportaPuntos, ElModuloCsvLeeCadaPuntoEntero) {
    u_Puntos P;
    u_Capas C;
    const char* nombres[] = {"P1", "a,b", "c;d", "dos palabras", "con \"comillas\"", "tab\tdentro", "Ñu"};
    const int n = 7;
    P.nPtos = n;
    for (auto* v : {&P.X, &P.Y, &P.z}) v->ReDim(n);
    P.Nmb.ReDim(n);
    P.Codigo.ReDim(n);
    P.CapaP.ReDim(n);
    C.nocap = 1;
    C.Capas.ReDim(1);
    C.Capas[1] = {"Capa, uno", VTrue};
    std::vector<std::int32_t> todos;
    for (int i = 1; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        P.Nmb[k] = nombres[i - 1];
        P.X[k] = 512345.6785 + i * 1.0001;
        P.Y[k] = -4712345.1234 - i;
        P.z[k] = i * 0.0005;
        P.Codigo[k] = nombres[n - i];
        P.CapaP[k] = 1;
        todos.push_back(i);
    }
    Anchos a;
    Mide(todos, P, C, a);
    vlm::test::TempDir t;
    const std::string ruta = (t.path() / "p.txt").string();
    const Campos campos = [] {
        Campos c{};
        for (Campo x : {Numero, Nombre, X, Y, Z, Codigo, Capa}) c[x] = true;
        return c;
    }();
    for (const char* loc : {"C", "es_ES.UTF-8"}) {
        for (const char* sep : {",", ";", "\t", " "}) {
            SCOPED_TRACE(std::string(loc) + " [" + sep + "]");
            if (!std::setlocale(LC_ALL, loc)) continue;
            Graba(ruta, Texto(todos, P, C, campos, sep, 1, a));
            std::setlocale(LC_ALL, "C");
            const std::string salida =
                vlm::test::ejecuta({"/usr/bin/python3", "-c",
                                    "import csv,sys\n"
                                    "for r in csv.reader(open(sys.argv[1], encoding='cp1252', newline=''), "
                                    "delimiter=sys.argv[2]):\n"
                                    " print(repr(r))",
                                    ruta, sep},
                                   vlm::test::opciones().sin_errores())
                    .salida;
            // What Python prints for each row, and the empty last line.
            std::string esperado;
            auto cita = [](const std::string& v) {
                std::string r = "'";
                for (char c : v) {
                    if (c == '\'' || c == '\\') r += '\\';
                    if (c == '\t') r += "\\t";
                    else r += c;
                }
                return r + "'";
            };
            auto fmt = [](double v) {
                char b[64];
                std::snprintf(b, sizeof b, "%.3f", v);
                return std::string(b);
            };
            for (int i = 1; i <= n; ++i) {
                const auto k = static_cast<std::size_t>(i);
                esperado += "['" + std::to_string(i) + "', " + cita(P.Nmb[k]) + ", '" + fmt(P.X[k]) + "', '" +
                            fmt(P.Y[k]) + "', '" + fmt(P.z[k]) + "', " + cita(P.Codigo[k]) + ", 'Capa, uno']\n";
            }
            esperado += "[]\n";
            EXPECT_EQ(salida, esperado);
        }
    }
}

}  // namespace
