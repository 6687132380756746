// The field book file: a golden record, read back, read again by Python's
// struct as a second reader, and damaged files refused; the Ostrak files
// from records built byte by byte.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "common/errores.h"
#include "common/fichero_atomico.h"
#include "libs/Vlm4_Rad/libreta_rad.h"
#include "libs/Vlm4_Rad/ostrak.h"
#include "vlm_test/support.h"
#include "vlm_test/programa.h"

using namespace vlm::rad;

namespace {

T_Libreta_Rad ejemplo() {
    T_Libreta_Rad l;
    l.Tipo_Angulos = 1;
    l.Tipo_Libreta = 4;
    l.Factor = 0.5;
    l.Sin_Referencia = 1;
    l.Filas.push_back({"E1", "R", "12.5", "100", "0", "1.55", "1.7", "muro"});
    l.Filas.push_back({"E1", "P1", "0", "99.875", "20.25", "1.55", "1.7", "Vía"});
    return l;
}

std::string hex(std::string_view b) {
    std::string s;
    char t[4];
    for (unsigned char c : b) {
        std::snprintf(t, sizeof t, "%02x", c);
        s += t;
    }
    return s;
}

TEST(Libreta_Rad, RegistroDeReferenciaYVuelta) {
    const std::string b = Libreta_a_Bytes(ejemplo());
    // Header, angle 1, book 4, 0.5, 1, 0, 8 zeros, empty text, N 2, descriptor.
    const std::string cabeza =
        "1600" + hex("Velmora Radiaciones v1") + "01000000" "04000000" "000000000000e03f" "01000000" "00000000"
        "0000000000000000" "0000" "02000000" "0100" "02000000" "01000000";
    EXPECT_EQ(hex(b).substr(0, cabeza.size()), cabeza);
    // First row: "E1" then "R" ...; the code of row 2 in Windows-1252.
    EXPECT_EQ(hex(b).substr(cabeza.size(), 18), "0200" "4531" "0100" "52" "0400");
    EXPECT_EQ(hex(b).substr(hex(b).size() - 10), "0300" "56ed61");
    const T_Libreta_Rad r = Bytes_a_Libreta(b);
    EXPECT_EQ(r.Tipo_Angulos, 1);
    EXPECT_EQ(r.Tipo_Libreta, 4);
    EXPECT_EQ(r.Factor, 0.5);
    EXPECT_EQ(r.Sin_Referencia, 1);
    EXPECT_EQ(r.Filas, ejemplo().Filas);
}

TEST(Libreta_Rad, OtroLectorLeeLoMismo) {
    ASSERT_TRUE(vlm::test::hay_programa("python3"));
    vlm::test::TempDir d;
    const std::string ruta = (d.path() / "libreta.rad").string();
    Guarda_Libreta(ruta, ejemplo());
    const std::string py = (d.path() / "lee.py").string();
    std::ofstream(py) << R"(import struct,sys
b=open(sys.argv[1],'rb').read();p=0
def t():
    global p
    n,=struct.unpack_from('<h',b,p);p+=2;s=b[p:p+n].decode('cp1252');p+=n;return s
h=t();a,l,f,s,m=struct.unpack_from('<iidii',b,p);p+=24+8;t();n,=struct.unpack_from('<i',b,p);p+=4+10
filas=[[t() for _ in range(8)] for _ in range(n)]
print(h,a,l,f,s,m,n,'|'.join(','.join(x) for x in filas),p==len(b))
)";
    EXPECT_EQ(vlm::test::ejecuta({"python3", py, ruta}).salida, "Velmora Radiaciones v1 1 4 0.5 1 0 2 E1,R,12.5,100,0,1.55,1.7,muro|"
                        "E1,P1,0,99.875,20.25,1.55,1.7,Vía True\n");
}

TEST(Libreta_Rad, FicherosDañadosSeRechazan) {
    const std::string b = Libreta_a_Bytes(ejemplo());
    // Another header (an older observation file, say).
    EXPECT_THROW(Bytes_a_Libreta(std::string(36, '\0')), No_Es_Libreta);
    EXPECT_THROW(Bytes_a_Libreta("\x16"), No_Es_Libreta);
    // Cut anywhere after the header: never a partial book.
    for (std::size_t n = 24; n < b.size(); n += 7) EXPECT_THROW(Bytes_a_Libreta(b.substr(0, n)), vlm::VbError) << n;
    // A row count no file of that size can hold, or negative.
    const std::size_t pos_n = 24 + 4 + 4 + 8 + 4 + 4 + 8 + 2;
    for (std::int32_t n : {0x7fffffff, -1, 3}) {
        std::string m = b;
        std::memcpy(m.data() + pos_n, &n, 4);
        std::memcpy(m.data() + pos_n + 6, &n, 4);
        EXPECT_THROW(Bytes_a_Libreta(m), vlm::VbError) << n;
    }
    // A text length past the end.
    std::string m = b;
    m[b.size() - 5] = 0x7f;
    EXPECT_THROW(Bytes_a_Libreta(m), vlm::VbError);
}

TEST(Libreta_Rad, NumerosDeCelda) {
    EXPECT_EQ(Numero_de_Celda("12,345"), "12.345");
    EXPECT_EQ(Numero_de_Celda(""), "0");
    EXPECT_EQ(Numero_de_Celda("100"), "100");
}

template <class T>
void pon(std::string& r, std::size_t o, T v) {
    std::memcpy(r.data() + o, &v, sizeof v);
}

TEST(Ostrak, ObservacionesYPuntos) {
    // Header saying 5 records; record 3 all zero; record 4 target 0.
    std::string obs(36 * 5, '\0');
    pon<std::int16_t>(obs, 0, 5);
    auto reg = [&](int r, std::int16_t e, std::int16_t v, double d, double hz, double vz, float ha, float hm) {
        const std::size_t o = static_cast<std::size_t>(r - 1) * 36;
        pon(obs, o, e);
        pon(obs, o + 2, v);
        pon(obs, o + 4, d);
        pon(obs, o + 12, hz);
        pon(obs, o + 20, vz);
        pon(obs, o + 28, ha);
        pon(obs, o + 32, hm);
    };
    reg(2, 1, 2, 125.5, 10.25, 99.5, 1.55f, 1.7f);
    reg(4, 1, 0, 10, 1, 1, 1, 1);
    reg(5, 1, 3, 30, 200, 100, 1.6f, 0);
    const auto f = Lee_Observaciones_Ostrak(obs);
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0], (Fila_Obs{"1", "2", "125.5", "10.25", "99.5", "1.7", "1.55", ""}));
    EXPECT_EQ(f[1][1], "3");
    // A header of 1, or a header beyond the file: no row more than the file has.
    std::string solo(36, '\0');
    pon<std::int16_t>(solo, 0, 1);
    EXPECT_TRUE(Lee_Observaciones_Ostrak(solo).empty());
    pon<std::int16_t>(obs, 0, 32767);
    EXPECT_EQ(Lee_Observaciones_Ostrak(obs).size(), 2u);
    EXPECT_TRUE(Lee_Observaciones_Ostrak("").empty());

    std::string pts(64 * 3, '\0');
    pon<std::int16_t>(pts, 0, 3);
    pon<std::int16_t>(pts, 64, 7);
    pon(pts, 66, 1000.1234);
    pon(pts, 74, 2000.0);
    pon(pts, 82, 3.5);
    pon(pts, 90, 12.34567);
    std::memcpy(pts.data() + 64 + 34, "  BASE 1            ", 20);
    pon(pts, 128 + 2, 5.0);  // number 0: no row
    const auto p = Lee_Puntos_Ostrak(pts);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0], (Fila_Pts{"7", "1000.123", "2000.000", "3.500", "12.3457", "BASE 1"}));
    std::int32_t n = 0;
    VArray<std::string> nom, cod, inf;
    VArray<double> X, Y, Z;
    Ostrak_puntos(p, n, nom, X, Y, Z, cod, inf);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(nom[1], "7");
    EXPECT_EQ(cod[1], "BASE 1");
    EXPECT_EQ(inf[1], "12.3457");
    EXPECT_DOUBLE_EQ(X[1], 1000.123);
}

}  // namespace
