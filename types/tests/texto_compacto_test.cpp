#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "types/texto_compacto.h"
#include "types/varray.h"

namespace {

// Texts either side of the inline limit, with bytes a std::string holds and
// a C string would not (NUL), and the UTF-8 of Windows-1252 letters (two or
// three bytes each, so a short word can need a block).
struct Caso {
    const char* nombre;
    std::string texto;
    bool en_bloque;
};
const std::vector<Caso>& casos() {
    static const std::vector<Caso> c = {
        {"vacío", "", false},
        {"uno", "/", false},
        {"seis", "123456", false},
        {"siete, el límite", "1234567", false},
        {"ocho, el primero en bloque", "10000000", true},
        {"largo", std::string(300, 'x'), true},
        {"NUL dentro", std::string("a\0b", 3), false},
        {"NUL al final del límite", std::string("abcdef\0", 7), false},
        {"NUL en bloque", std::string("abcdefg\0h", 9), true},
        {"solo NUL", std::string(1, '\0'), false},
        {"ñ: siete bytes", "Año 12", false},   // ñ is two bytes in UTF-8
        {"€: ocho bytes", "12,5 €", true},     // € is three
        {"Árbol", "**Árbol", true},
    };
    return c;
}

TEST(TextoCompacto, GuardaCadaTextoTalCual) {
    for (const auto& c : casos()) {
        SCOPED_TRACE(c.nombre);
        ASSERT_EQ(c.en_bloque, c.texto.size() > Texto_Compacto::kEnLinea);
        const Texto_Compacto t = c.texto;
        EXPECT_EQ(t.en_bloque(), c.en_bloque);
        EXPECT_EQ(t.size(), c.texto.size());
        EXPECT_EQ(t.empty(), c.texto.empty());
        EXPECT_EQ(std::string_view(t), c.texto);
        EXPECT_EQ(std::string(t), c.texto);
        EXPECT_EQ(t.str(), c.texto);
        EXPECT_TRUE(t == c.texto);
        EXPECT_TRUE(c.texto == t);
        EXPECT_FALSE(t != c.texto);
        EXPECT_EQ(t + "!", c.texto + "!");
        EXPECT_EQ("¿" + t, "¿" + c.texto);
        // From each form a text comes in.
        Texto_Compacto v{std::string_view(c.texto)};
        EXPECT_EQ(v, t);
        Texto_Compacto a;
        a = c.texto;
        EXPECT_EQ(a, t);
        a = std::string_view(c.texto);
        EXPECT_EQ(a, t);
    }
}

// Copies are deep and a moved-from text is empty; a copy outlives its source.
TEST(TextoCompacto, CopiasYAsignacionesIndependientes) {
    for (const auto& c : casos()) {
        SCOPED_TRACE(c.nombre);
        auto* origen = new Texto_Compacto(c.texto);
        Texto_Compacto copia(*origen);
        Texto_Compacto asignada = "previo largo de más de siete";
        asignada = *origen;
        Texto_Compacto corta = "x";
        corta = *origen;
        if (c.en_bloque) { EXPECT_NE(copia.data(), origen->data()); }
        *origen = "otro texto bastante largo";
        delete origen;
        EXPECT_EQ(copia, c.texto);
        EXPECT_EQ(asignada, c.texto);
        EXPECT_EQ(corta, c.texto);

        Texto_Compacto movida(std::move(copia));
        EXPECT_EQ(movida, c.texto);
        EXPECT_TRUE(copia.empty());
        Texto_Compacto destino = "antes";
        destino = std::move(movida);
        EXPECT_EQ(destino, c.texto);
        const Texto_Compacto& mismo = destino;
        destino = mismo;  // assigned to itself, the text stays
        EXPECT_EQ(destino, c.texto);
        // Assigned from a view of itself.
        destino = std::string_view(destino).substr(destino.empty() ? 0 : 1);
        EXPECT_EQ(destino, c.texto.substr(c.texto.empty() ? 0 : 1));
        destino.clear();
        EXPECT_TRUE(destino.empty());
        EXPECT_EQ(destino, "");
    }
}

// The order and equality of the texts are the bytes', as for std::string
// (a NUL sorts first; bytes of the upper half after ASCII).
TEST(TextoCompacto, OrdenComoElDeStdString) {
    std::vector<std::string> s;
    for (const auto& c : casos()) s.push_back(c.texto);
    s.push_back("1234568");
    s.push_back("12345678");
    s.push_back("1234567");
    for (const auto& a : s)
        for (const auto& b : s) {
            const Texto_Compacto x = a, y = b;
            EXPECT_EQ(x == y, a == b) << a << " | " << b;
            EXPECT_EQ(x < y, a < b) << a << " | " << b;
            EXPECT_EQ(x < b, a < b) << a << " | " << b;
            EXPECT_EQ(x.compare(y) < 0, a.compare(b) < 0) << a << " | " << b;
        }
    std::vector<Texto_Compacto> t(s.begin(), s.end());
    std::sort(s.begin(), s.end());
    std::sort(t.begin(), t.end());
    EXPECT_TRUE(std::equal(s.begin(), s.end(), t.begin(), t.end()));
}

// What the readers of the point texts use of a std::string.
TEST(TextoCompacto, OperacionesDeLosLectores) {
    Texto_Compacto c = "ARB@";
    EXPECT_EQ(c.find('@'), 3u);
    EXPECT_EQ(c.find("RB"), 1u);
    EXPECT_EQ(c.find('z'), std::string::npos);
    EXPECT_EQ(c.rfind('A'), 0u);
    EXPECT_EQ(c.substr(1, 2), "RB");
    EXPECT_THROW((void)c.substr(5), std::out_of_range);
    EXPECT_TRUE(c.starts_with("AR"));
    c += "1234";  // grows past the inline limit
    EXPECT_TRUE(c.en_bloque());
    EXPECT_EQ(c, "ARB@1234");
    c.assign(3, '/');
    EXPECT_FALSE(c.en_bloque());
    EXPECT_EQ(c, "///");
    c.push_back('x');
    EXPECT_EQ(c, "///x");
    EXPECT_EQ(c[3], 'x');
    EXPECT_EQ(c.back(), 'x');
    EXPECT_EQ(c + 'y', "///xy");
}

// In the records' arrays: resizing keeps the texts, new slots are empty, and
// arrays compare by their texts.
TEST(TextoCompacto, EnLasMatricesDeLosRegistros) {
    VArray<Texto_Compacto> a;
    a.ReDim(3);
    for (std::size_t i = 0; i <= 3; ++i) EXPECT_TRUE(a[i].empty());
    a[1] = "1";
    a[2] = "un nombre largo";
    a[3] = std::string("c\0d", 3);
    VArray<Texto_Compacto> b = a;
    EXPECT_TRUE(a == b);
    b.ReDimPreserve(100);
    EXPECT_EQ(b[2], "un nombre largo");
    EXPECT_EQ(b[3], std::string("c\0d", 3));
    EXPECT_TRUE(b[100].empty());
    b.ReDimPreserve(3);
    EXPECT_TRUE(a == b);
    b[2] = "un nombre larga";
    EXPECT_FALSE(a == b);
    EXPECT_EQ(sizeof(Texto_Compacto), 8u);
}

}  // namespace
