#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "types/persist.h"
#include "types/huella.h"

using namespace vlm;

namespace {

// Where and why a drawing's bytes fail to read ("sin fallo" when they read).
std::string Fallo_Dibujo(std::string_view b) {
    try {
        Decodifica<u_Velmora1>(b);
    } catch (const ErrorFormato& e) {
        return std::to_string(e.posicion) + " " + e.what();
    }
    return "sin fallo";
}

}  // namespace

namespace {

std::string hex(const std::string& b) {
    static const char* d = "0123456789ABCDEF";
    std::string s;
    for (unsigned char c : b) {
        if (!s.empty()) s += ' ';
        s += d[c >> 4];
        s += d[c & 15];
    }
    return s;
}

std::string bytes(std::initializer_list<int> v) {
    std::string s;
    for (int b : v) s.push_back(static_cast<char>(b));
    return s;
}

// A drawing with every kind of entity and non-ASCII texts.
u_Velmora1 dibujo_rico() {
    u_Velmora1 d;
    d.CLASE = "PERFIL";
    d.Nombre = "Perfiles Eje 1 – año";
    d.Cb.CLASE = 2;
    d.Cb.Nombre = "P-0+020";
    d.Cb.Pk = 20.5;
    d.Cb.Otro = "Redibuja";
    d.Cb.YDrh = -1.25;
    auto& p = d.Pt;
    p.nPtos = 3;
    for (auto* a : {&p.Nmb, &p.Codigo, &p.Inform}) a->ReDim(3);
    for (auto* a : {&p.X, &p.Y, &p.z}) a->ReDim(3);
    p.CapaP.ReDim(3);
    for (int i = 1; i <= 3; ++i) {
        p.Nmb[i] = std::to_string(100 + i);
        p.X[i] = 1000.125 * i;
        p.Y[i] = 4000000.5 + i;
        p.z[i] = (i == 2) ? -0.0007 : 12.3 * i;
        p.Codigo[i] = i == 1 ? "**Árbol" : "EJE";
        p.CapaP[i] = static_cast<std::int16_t>(i % 2);
    }
    p.Inform[3] = "pozo nº 3";
    d.Tr.NoTri = 1;
    for (auto* v : {&d.Tr.V1, &d.Tr.V2, &d.Tr.V3}) v->ReDim(1);
    d.Tr.V1[1] = 1; d.Tr.V2[1] = 2; d.Tr.V3[1] = 3;
    d.Tr.TriCol = 0x00FF00;
    d.Cn.NoPoli = 1;
    d.Cn.Cn.ReDim(1);
    d.Cn.Cn[1].nVer = 3;
    d.Cn.Cn[1].Ver.ReDim(3);
    d.Cn.Cn[1].Ver[0] = -3001;
    d.Cn.Cn[1].Ver[1] = 1; d.Cn.Cn[1].Ver[2] = 2; d.Cn.Cn[1].Ver[3] = 3;
    d.Cn.Cn[1].col = -1;
    d.Cn.Cn[1].Capa = 1;
    d.TeX.NoTex = 1;
    d.TeX.TeX.ReDim(1);
    auto& t = d.TeX.TeX[1];
    t.Text = "Cota 12,5 €";
    t.CAP = 1; t.X1 = 1; t.Y1 = 2; t.Angl = 100; t.Alto = 0.25; t.Color = 1;
    t.estilo = "Arial"; t.Tipo = "12"; t.JustH = 1; t.JustV = 2; t.long_T = 3.5;
    d.Cp.nocap = 1;
    d.Cp.Caprincipal = 1;
    d.Cp.Capas.ReDim(1);
    d.Cp.Capas[0] = {"Prop=1;", VTrue, 7, 1, 0.25f};
    d.Cp.Capas[1] = {"Taludes", VFalse, 255, 2, 1.5f};
    d.Cv.NoCurvas = 1;
    d.Cv.Param = {1, 2, 5.0, 1.0, 1, 2, 3, 120.0, 80.0, VTrue};
    d.Cv.Cv.ReDim(1);
    d.Cv.Cv[1].nVer = 2;
    d.Cv.Cv[1].Ver.ReDim(2);
    d.Cv.Cv[1].Ver.pon(1, {1, 2, 100});
    d.Cv.Cv[1].Ver.pon(2, {3, 4, 100});
    d.Cv.Cv[1].Maest = VTrue;
    d.Pr.Zm.MaxX = 3000.375;
    d.Pr.Zm.PasaMaxMin = VTrue;
    d.Pr.Zm.Def_Vert = 10;
    d.Pr.Pun.Tamaño = 3;
    d.Pr.Pun.RotCód = 1;
    d.Pr.Tri.EstiloTriangulos = 25;
    d.Pr.Cua.añadir_Abaj = 2;
    d.Pr.Cua.DecimalesText = 3;
    d.Pr.Pref.ON = 1;
    d.OT = "1" + std::string(29, ' ');
    return d;
}

u_Velmora2 almacen_rico() {
    u_Velmora2 s;
    s.N = 2;
    s.a = 2;
    s.D.ReDim(2);
    s.D[1] = dibujo_rico();
    s.D[2].CLASE = "PLANTA";
    s.D[2].Nombre = "Dibujo_1";
    s.D[2].Tr.NoTri = -1;
    for (auto* v : {&s.D[2].Tr.V1, &s.D[2].Tr.V2, &s.D[2].Tr.V3}) v->ReDim(0);
    return s;
}

}  // namespace

TEST(ByteForm, TamañosFijosDeLosRegistros) {
    EXPECT_EQ(Codifica(T_vert0{}).size(), 24u);
    EXPECT_EQ(Codifica(u_Param{}).size(), 48u);
    EXPECT_EQ(Codifica(T_Puntos{}).size(), 72u);
    EXPECT_EQ(Codifica(T_Polilineas{}).size(), 4u);
    EXPECT_EQ(Codifica(T_Mdt{}).size(), 58u);
    EXPECT_EQ(Codifica(T_Cuadricula{}).size(), 58u);
    EXPECT_EQ(Codifica(T_Prefijo{}).size(), 56u);
    EXPECT_EQ(Codifica(u_Zoom1{}).size(), 134u);
    EXPECT_EQ(Codifica(u_Parametros{}).size(), 382u);
    EXPECT_EQ(Codifica(u_Zoom{}).size(), 48u);
    EXPECT_EQ(Codifica(u_Cheks{}).size(), 16u);
    EXPECT_EQ(Codifica(u_Cabecera{}).size(), 96u);
    T_Texto t;
    t.Text = "ab";
    t.Tipo = "1";
    EXPECT_EQ(Codifica(t).size(), 104u + 3u);
    udt_capa c;
    c.Nombre = "0";
    EXPECT_EQ(Codifica(c).size(), 14u + 1u);
}

TEST(ByteForm, CasosDeBytesExactos) {
    struct Caso { const char* que; std::string dado, esperado; };
    u_Triangulos borrado;  // cleared terrain model
    borrado.NoTri = -1;
    for (auto* v : {&borrado.V1, &borrado.V2, &borrado.V3}) v->ReDim(0);
    u_Triangulos total;  // after a full clear of the drawing
    udt_capa capa{"", VTrue, 0, 0, 0.0f};
    u_Conexiones uno;
    uno.Cn.ReDim(0);
    const std::string d1 = bytes({1, 0, 1, 0, 0, 0, 0, 0, 0, 0});
    const std::string cero4 = bytes({0, 0, 0, 0});
    Caso casos[] = {
        {"texto vacío", Codifica(u_Texto{}), cero4 + bytes({0, 0})},
        {"MDT borrado", Codifica(borrado),
         bytes({0xFF, 0xFF, 0xFF, 0xFF}) + d1 + cero4 + d1 + cero4 + d1 + cero4 + cero4},
        {"MDT tras borrado total", Codifica(total), cero4 + bytes({0, 0, 0, 0, 0, 0}) + cero4},
        {"verdadero es FF FF", Codifica(capa), bytes({0, 0, 0xFF, 0xFF}) + cero4 + bytes({0, 0}) + cero4},
        {"solo el elemento 0", Codifica(uno), cero4 + d1 + cero4 + bytes({0, 0}) + cero4 + cero4},
        {"texto en Windows-1252", [] { std::string s; Escritor w(s); w.texto("Año"); return s; }(),
         bytes({3, 0, 'A', 0xF1, 'o'})},
        {"carácter fuera de la página", [] { std::string s; Escritor w(s); w.texto("a中"); return s; }(),
         bytes({2, 0, 'a', '?'})},
    };
    for (const auto& c : casos) EXPECT_EQ(hex(c.dado), hex(c.esperado)) << c.que;
}

TEST(ByteForm, AlmacenEscribeElDibujoCero) {
    u_Velmora2 s;
    s.N = 1;
    s.a = 1;
    s.D.ReDim(1);
    s.D[1].CLASE = "PLANTA";
    const std::string b = Codifica(s);
    // N, a, then the descriptor of N + 1 drawings from 0.
    EXPECT_EQ(hex(b.substr(0, 18)), hex(bytes({1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 2, 0, 0, 0, 0, 0, 0, 0})));
    // Drawing 0, never filled: empty texts, zero numbers, undimensioned arrays.
    const std::string vacio = Codifica(u_Velmora1{});
    EXPECT_EQ(vacio.size(), 592u);
    EXPECT_EQ(b.substr(18, vacio.size()), vacio);
    EXPECT_EQ(b.size(), 18 + vacio.size() + vacio.size() + 6);
}

TEST(ByteForm, IdaYVueltaExacta) {
    const u_Velmora2 s = almacen_rico();
    const std::string b = Codifica(s);
    std::size_t fin = 0;
    const auto leido = Decodifica<u_Velmora2>(b, 0, &fin);
    EXPECT_EQ(fin, b.size());
    EXPECT_TRUE(leido == s);
    EXPECT_EQ(Codifica(leido), b);

    // The selection file: one drawing from its first byte.
    const std::string sel = Codifica(s.D[1]);
    EXPECT_TRUE(Decodifica<u_Velmora1>(sel) == s.D[1]);

    // The older single-drawing record.
    u_Velmora viejo;
    viejo.Vers = "Velmora 1.2.120";
    viejo.Pt = s.D[1].Pt;
    viejo.cX = s.D[1].Cn;
    viejo.Zm.EE = 0.5;
    viejo.cK.Triang = -1;
    EXPECT_TRUE(Decodifica<u_Velmora>(Codifica(viejo)) == viejo);
}

// The points' texts either side of the 7 bytes held inline, with a NUL and
// Windows-1252 letters (one byte in the file, two or three in memory): the
// file holds each as its length and cp1252 bytes, they read back as they
// were, and the bytes of the read drawing are those it was read from.
TEST(ByteForm, TextosDePuntosIdaYVueltaExacta) {
    struct Caso {
        std::string utf8, cp1252;
    };
    const Caso casos[] = {
        {"", ""},
        {"1234567", "1234567"},
        {"12345678", "12345678"},
        {std::string("ab\0cdefgh", 9), std::string("ab\0cdefgh", 9)},
        {std::string("\0", 1), std::string("\0", 1)},
        {"Año 12", "A\xF1o 12"},            // 7 bytes in memory, 6 in the file
        {"Año 123", "A\xF1o 123"},          // 8 in memory, 7 in the file
        {"12,5 €", "12,5 \x80"},
        {std::string(300, 'z') + "ü", std::string(300, 'z') + "\xFC"},
    };
    const std::int32_t n = static_cast<std::int32_t>(std::size(casos));
    u_Velmora1 d = dibujo_rico();
    auto& p = d.Pt;
    for (auto* a : {&p.Nmb, &p.Codigo, &p.Inform}) a->ReDim(n);
    for (auto* a : {&p.X, &p.Y, &p.z}) a->ReDim(n);
    p.CapaP.ReDim(n);
    for (std::int32_t i = 1; i <= n; ++i) {
        // Each text in each array, so every array meets every case.
        p.Nmb[i] = casos[i - 1].utf8;
        p.Codigo[i] = casos[n - i].utf8;
        p.Inform[i] = casos[(i * 2) % n].utf8;
    }
    p.nPtos = n;
    const std::string b = Codifica(d);
    // The names in the file: descriptor, then each text's length and bytes.
    std::string nombres = bytes({0x01, 0x00}) + bytes({n + 1, 0, 0, 0}) + bytes({0, 0, 0, 0}) + bytes({0, 0});
    for (const auto& c : casos) {
        const auto l = static_cast<std::uint16_t>(c.cp1252.size());
        nombres += bytes({l & 0xFF, l >> 8}) + c.cp1252;
    }
    EXPECT_NE(b.find(nombres), std::string::npos) << hex(b.substr(0, 400));
    const auto leido = Decodifica<u_Velmora1>(b);
    EXPECT_TRUE(leido == d);
    for (std::int32_t i = 1; i <= n; ++i) {
        EXPECT_EQ(leido.Pt.Nmb[i], casos[i - 1].utf8) << i;
        EXPECT_EQ(leido.Pt.Codigo[i], casos[n - i].utf8) << i;
        EXPECT_EQ(leido.Pt.Inform[i], casos[(i * 2) % n].utf8) << i;
    }
    EXPECT_EQ(Codifica(leido), b);
}

// A point text of every length about the 7 bytes held in one word, ASCII or
// ending in a Windows-1252 letter, written alone and after others by the
// sized writer and through a streaming one of any buffer: its bytes are its
// length and cp1252 bytes, built here by hand, and read back (the last text
// of the bytes included, with fewer than 8 left after its length) it is the
// text written.
TEST(ByteForm, TextosCortosDeCadaLargo) {
    std::vector<std::pair<std::string, std::string>> casos;  // utf8, cp1252
    for (std::size_t n = 0; n <= 9; ++n) {
        std::string a;
        for (std::size_t i = 0; i < n; ++i) a += char('a' + i);
        casos.emplace_back(a, a);
        if (n > 0) casos.emplace_back(a.substr(1) + "\xC3\xB1", a.substr(1) + "\xF1");  // ends in ñ
    }
    casos.emplace_back(std::string("\0b\0", 3), std::string("\0b\0", 3));
    for (std::size_t k = 0; k < casos.size(); ++k) {
        const auto& [utf8, cp] = casos[k];
        SCOPED_TRACE(hex(utf8));
        const Texto_Compacto t(utf8);
        const auto l = static_cast<std::uint16_t>(cp.size());
        const std::string solo = bytes({l & 0xFF, l >> 8}) + cp;
        // After the texts before it, so it sits at every offset of a word.
        std::string antes;
        for (std::size_t j = 0; j < k; ++j) {
            const auto lj = static_cast<std::uint16_t>(casos[j].second.size());
            antes += bytes({lj & 0xFF, lj >> 8}) + casos[j].second;
        }
        std::string sized, junto;
        Escritor(sized).texto(t);
        EXPECT_EQ(hex(sized), hex(solo));
        {
            Escritor w(junto);
            for (std::size_t j = 0; j < k; ++j) w.texto(Texto_Compacto(casos[j].first));
            w.texto(t);
        }
        EXPECT_EQ(hex(junto), hex(antes + solo));
        for (std::size_t tamaño : {std::size_t{1}, std::size_t{9}, std::size_t{10}, std::size_t{12}, std::size_t{64}}) {
            std::string vertido, bufer;
            const Vertedero vierte = [&](std::string_view trozo) { vertido += trozo; };
            Escritor w(bufer, vierte, tamaño);
            w.texto(t);
            w.texto(t);
            w.termina();
            EXPECT_EQ(hex(vertido), hex(solo + solo)) << tamaño;
        }
        // Read back over a text in a block and over an inline one.
        for (const char* previo : {"un texto largo", "x"}) {
            Texto_Compacto a(previo), b(previo);
            const std::string dos = solo + solo;
            Lector r(dos);
            r.texto_en(a);
            r.texto_en(b);
            EXPECT_TRUE(r.al_final());
            EXPECT_EQ(std::string(a), utf8);
            EXPECT_EQ(std::string(b), utf8);
        }
    }
}

// Streamed through a buffer of any size, the bytes are the ones encoded at
// once; pieces bigger than the buffer pass whole.
TEST(ByteForm, VertidoEnTrozosIgualAlCodificado) {
    const u_Velmora2 s = almacen_rico();
    const std::string b = Codifica(s);
    for (std::size_t tamaño : {std::size_t{1}, std::size_t{7}, std::size_t{64}, std::size_t{1} << 20}) {
        std::string vertido, bufer;
        std::size_t trozos = 0;
        const Vertedero vierte = [&](std::string_view t) {
            vertido += t;
            ++trozos;
        };
        Escritor w(bufer, vierte, tamaño);
        Escribe(w, s);
        EXPECT_EQ(w.posicion(), b.size()) << tamaño;
        w.termina();
        EXPECT_EQ(vertido, b) << tamaño;
        if (tamaño >= b.size()) { EXPECT_EQ(trozos, 1u); }
    }
    // Nothing is poured unless the writer is finished.
    std::string vertido, bufer;
    {
        const Vertedero vierte = [&](std::string_view t) { vertido += t; };
        Escritor w(bufer, vierte);
        Escribe(w, s);
    }
    EXPECT_TRUE(vertido.empty());
}

// A writer told so writes every drawing's view neutral and nothing else
// differently: the bytes are those of the same store with neutral views.
TEST(ByteForm, VistaNeutraSoloCambiaLasVistas) {
    u_Velmora2 s = almacen_rico();
    for (auto& d : s.D) d.Pr.Zm.Ox = 17.5, d.Pr.Zm.EE = 0.25, d.Pr.Zm.DrawX = 640, d.Pr.Zm.Def_Vert = 3;
    u_Velmora2 neutro = s;
    for (auto& d : neutro.D) d.Pr.Zm = Vista_Neutra(d.Pr.Zm);
    ASSERT_EQ(neutro.D[1].Pr.Zm.Def_Vert, 3);
    std::string b;
    {
        Escritor w(b, Tamaño_Codificado(s));
        w.vista_neutra();
        Escribe(w, s);
    }
    EXPECT_EQ(b, Codifica(neutro));
    EXPECT_NE(b, Codifica(s));
}

// A survey-sized drawing's arrays are read at once; the count of points
// alone decides that, so the same arrays under a small count are read in
// order: both readings give the same drawing and fail at the same byte with
// the same message, wherever the bytes are cut or damaged.
TEST(ByteForm, PuntosLeidosALaVezComoEnOrden) {
    u_Velmora1 d = dibujo_rico();
    const std::int32_t n = 150'000;
    auto& p = d.Pt;
    for (auto* a : {&p.Nmb, &p.Codigo, &p.Inform}) a->ReDim(n);
    for (auto* a : {&p.X, &p.Y, &p.z}) a->ReDim(n);
    p.CapaP.ReDim(n);
    d.Tr.V1.ReDim(n); d.Tr.V2.ReDim(n); d.Tr.V3.ReDim(n);
    for (std::int32_t i = 1; i <= n; ++i) {
        p.Nmb[i] = std::to_string(i);
        p.X[i] = i * 0.25; p.Y[i] = -i; p.z[i] = i % 13;
        p.Codigo[i] = i % 5 ? "TN" : "Año " + std::to_string(i);
        p.CapaP[i] = static_cast<std::int16_t>(i % 3);
        d.Tr.V1[i] = i; d.Tr.V2[i] = n - i; d.Tr.V3[i] = i / 2;
    }
    p.nPtos = n;
    d.Tr.NoTri = n;
    const std::string a_la_vez = Codifica(d);
    EXPECT_TRUE(Decodifica<u_Velmora1>(a_la_vez) == d);
    p.nPtos = 7;
    d.Tr.NoTri = 7;
    std::string en_orden = Codifica(d);
    ASSERT_EQ(en_orden.size(), a_la_vez.size());
    std::string paralelo = a_la_vez;
    const std::size_t nmb = en_orden.find(std::string("\x01\x00", 2) + std::string("\xf1\x49\x02\x00", 4));
    ASSERT_NE(nmb, std::string::npos);  // the first descriptor of 150,001 elements
    for (std::size_t corte : {nmb + 3, nmb + 40, a_la_vez.size() / 3, a_la_vez.size() / 2, a_la_vez.size() * 3 / 4,
                              a_la_vez.size() - 300})
        EXPECT_EQ(Fallo_Dibujo(std::string_view(paralelo).substr(0, corte)), Fallo_Dibujo(std::string_view(en_orden).substr(0, corte)))
            << corte;
    // The polylines' descriptor, read while the points and triangles fill:
    // after the triangles' colour and the polyline count.
    const std::size_t polilineas = en_orden.find(bytes({0x00, 0xFF, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00}));
    ASSERT_NE(polilineas, std::string::npos);
    // A text's length damaged in the names, the polylines' descriptor (both
    // faults), and whatever lies in the middle of the file.
    const std::pair<std::size_t, bool> dañados[] = {
        {nmb + 10 + 2 * 700, true}, {polilineas + 8, true}, {a_la_vez.size() / 2, false}};
    for (const auto& [donde, es_fallo] : dañados) {
        std::string x = paralelo, y = en_orden;
        x[donde] = y[donde] = '\x7f';
        x[donde + 1] = y[donde + 1] = '\x7f';
        const std::string fx = Fallo_Dibujo(x);
        if (es_fallo) { EXPECT_NE(fx, "sin fallo") << donde; }
        EXPECT_EQ(fx, Fallo_Dibujo(y)) << donde;
    }
}

// Arrays of numbers are copied from the file's bytes wherever they fall
// (here at every offset a byte off the alignment of their numbers), long
// ones into room asked first: every value comes back, sign of zero, NaN
// bits and the last element included, and a cut short array still fails.
TEST(ByteForm, NumerosLeidosDeBytesSinAlinear) {
    const std::int32_t largos = 700'000;  // 5.6 MB of doubles: room asked in huge pages
    for (const std::int32_t n : {3, 1000, largos}) {
        u_Triangulos t;
        u_Puntos p;
        p.nPtos = n;
        p.X.ReDim(n), p.Y.ReDim(n), p.z.ReDim(n), p.CapaP.ReDim(n);
        t.NoTri = n;
        t.V1.ReDim(n), t.V2.ReDim(n), t.V3.ReDim(n);
        for (std::int32_t i = 0; i <= n; ++i) {
            const auto k = static_cast<std::size_t>(i);
            p.X[k] = 431000.0 + i * 0.125, p.Y[k] = -4470000.0 - i * 0.5, p.z[k] = std::ldexp(1.0 + i, -i % 40);
            p.CapaP[k] = static_cast<std::int16_t>(i * 7919);
            t.V1[k] = i, t.V2[k] = -i * 3, t.V3[k] = i ^ 0x5a5a5a;
        }
        p.z[0] = -0.0;
        p.X[static_cast<std::size_t>(n)] = std::nan("0x7ff123");
        for (const std::size_t hueco : {1u, 3u, 5u}) {
            const std::string cabeza(hueco, '\x55');
            const std::string bp = cabeza + Codifica(p), bt = cabeza + Codifica(t);
            const u_Puntos q = Decodifica<u_Puntos>(bp, hueco);
            const u_Triangulos u = Decodifica<u_Triangulos>(bt, hueco);
            ASSERT_EQ(q.X.size(), p.X.size());
            EXPECT_EQ(std::memcmp(q.X.data(), p.X.data(), p.X.size() * sizeof(double)), 0) << n << " " << hueco;
            EXPECT_EQ(std::memcmp(q.z.data(), p.z.data(), p.z.size() * sizeof(double)), 0) << n << " " << hueco;
            EXPECT_TRUE(q.Y == p.Y && q.CapaP == p.CapaP) << n << " " << hueco;
            EXPECT_TRUE(u == t) << n << " " << hueco;
            EXPECT_THROW(Decodifica<u_Triangulos>(std::string_view(bt).substr(0, bt.size() - 5), hueco), ErrorFormato);
        }
    }
}

// A survey's long arrays of texts are filled in pieces of 2^20 texts, each
// from where the first pass found it starts, and runs of empty texts are
// passed four at a time: the drawing read is the one read in order, and a
// cut or a damaged length anywhere fails at the same byte with the same
// message. Runs of every length end on each side of a piece's edge.
TEST(ByteForm, TextosLargosLeidosPorTrozosComoEnOrden) {
    const std::int32_t n = (1 << 21) + 4099;
    u_Velmora1 d;
    auto& p = d.Pt;
    for (auto* a : {&p.Nmb, &p.Codigo, &p.Inform}) a->ReDim(n);
    for (auto* a : {&p.X, &p.Y, &p.z}) a->ReDim(n);
    p.CapaP.ReDim(n);
    const std::int32_t borde = 1 << 20;  // the first piece's last text is borde - 1
    auto cerca_de_borde = [&](std::int32_t i) { return std::abs(i % borde - borde / 2) > borde / 2 - 40; };
    for (std::int32_t i = 0; i <= n; ++i) {
        p.Nmb[i] = std::to_string(i % 977 ? i : 100000000 + i);  // 8 digits and more: a text of its own block
        // Codes empty in runs of 1 to 9 between single texts, denser near the edges.
        const std::int32_t r = cerca_de_borde(i) ? i % 7 : i % 10;
        if (r == 0) p.Codigo[i] = i % 3 ? "TN" : "Año";
        if (i % 100003 == 5) p.Inform[i] = "12,5 €";
        p.X[i] = i * 0.5;
    }
    p.nPtos = n;
    const std::string a_trozos = Codifica(d);
    EXPECT_TRUE(Decodifica<u_Velmora1>(a_trozos) == d);
    p.nPtos = 7;
    const std::string en_orden = Codifica(d);
    ASSERT_EQ(en_orden.size(), a_trozos.size());
    // Where each text array starts: its descriptor of n + 1 elements.
    std::string descriptor = bytes({0x01, 0x00});
    const std::int32_t cuenta = n + 1;
    descriptor.append(reinterpret_cast<const char*>(&cuenta), 4);
    std::vector<std::size_t> arrays;
    for (std::size_t k = en_orden.find(descriptor); k != std::string::npos; k = en_orden.find(descriptor, k + 1))
        arrays.push_back(k);
    ASSERT_GE(arrays.size(), 6u);  // names, X, Y, z, codes, information (the layers may follow)
    const std::size_t nombres = arrays[0], codigos = arrays[4], inform = arrays[5];
    // The byte where text i of the array at `arr` starts (its length).
    auto texto = [&](std::size_t arr, std::int32_t i) {
        std::size_t k = arr + 10;
        for (std::int32_t j = 0; j < i; ++j) {
            std::uint16_t largo;
            std::memcpy(&largo, en_orden.data() + k, 2);
            k += 2 + largo;
        }
        return k;
    };
    // The first empty code in a run of them past the first piece's edge.
    std::int32_t vacio = borde;
    while (!(p.Codigo[vacio].empty() && p.Codigo[vacio + 1].empty() && p.Codigo[vacio + 2].empty())) ++vacio;
    const std::size_t en_racha = texto(codigos, vacio + 1), tras_borde = texto(inform, borde + 3);
    std::vector<std::size_t> cortes = {nombres + 5, nombres + 11, codigos + 10, codigos + 13, en_racha + 1,
                                       en_racha + 3, inform + 17, tras_borde, tras_borde + 1};
    for (std::size_t k = 1; k <= 8; ++k) {
        cortes.push_back(codigos + (inform - codigos) * k / 9);
        cortes.push_back(nombres + (arrays[1] - nombres) * k / 9);
    }
    for (std::size_t corte : cortes)
        EXPECT_EQ(Fallo_Dibujo(std::string_view(a_trozos).substr(0, corte)), Fallo_Dibujo(std::string_view(en_orden).substr(0, corte)))
            << corte;
    // A length damaged inside a run of empty codes, past the first piece of
    // the information, and in the second piece of the names: the texts after
    // it are read from other bytes, the same ones both ways.
    for (std::size_t donde : {en_racha, tras_borde, texto(nombres, borde + 17)}) {
        std::string x = a_trozos, y = en_orden;
        x[donde] = y[donde] = '\x7f';
        x[donde + 1] = y[donde + 1] = '\x7f';
        EXPECT_EQ(Fallo_Dibujo(x), Fallo_Dibujo(y)) << donde;
        u_Velmora1 dx, dy;
        try { dx = Decodifica<u_Velmora1>(x); } catch (const ErrorFormato&) {}
        try { dy = Decodifica<u_Velmora1>(y); } catch (const ErrorFormato&) {}
        dy.Pt.nPtos = dx.Pt.nPtos;
        EXPECT_TRUE(dx.Pt == dy.Pt) << donde;
    }
}

// A survey's arrays summed up for telling whether the work changed are
// hashed in pieces of 262 144 elements: one element changed anywhere (first,
// last, either side of a piece's edge), two elements of different pieces
// swapped, or a count, changes the summary; put back, it is the same again.
TEST(ByteForm, ResumenDeUnLevantamientoVeCadaCambio) {
    const std::int32_t n = 270'000;  // two pieces per array
    u_Puntos p;
    u_Triangulos t;
    p.nPtos = t.NoTri = n;
    for (auto* a : {&p.Nmb, &p.Codigo, &p.Inform}) a->ReDim(n);
    for (auto* a : {&p.X, &p.Y, &p.z}) a->ReDim(n);
    p.CapaP.ReDim(n);
    for (auto* a : {&t.V1, &t.V2, &t.V3}) a->ReDim(n);
    for (std::int32_t i = 0; i <= n; ++i) {
        p.Nmb[i] = std::to_string(i), p.X[i] = i * 0.5, p.Y[i] = -i, p.CapaP[i] = std::int16_t(i % 3);
        t.V1[i] = i, t.V2[i] = n - i, t.V3[i] = i / 2;
    }
    auto resumen = [&] {
        std::string bufer, todo;
        const Vertedero vierte = [&](std::string_view trozo) { todo += trozo; };
        Escritor w(bufer, vierte);
        w.resumen();
        Escribe(w, p);
        Escribe(w, t);
        w.termina();
        return todo;
    };
    const std::string antes = resumen();
    EXPECT_EQ(antes.size(), 4u + 7 * 8 + 4 + 3 * 8 + 4);  // one Huella per array
    for (const std::size_t k : {std::size_t{1}, std::size_t{262143}, std::size_t{262144}, std::size_t(n)}) {
        const std::size_t otro = k > 262143 ? 1 : std::size_t(n);  // in another piece
        const std::pair<const char*, std::function<void(bool)>> casos[] = {
            {"Nmb", [&, v = p.Nmb[k].str()](bool c) { p.Nmb[k] = c ? v + "x" : v; }},
            {"X", [&, v = p.X[k]](bool c) { p.X[k] = c ? std::nextafter(v, 1e300) : v; }},
            {"Codigo", [&](bool c) { p.Codigo[k] = c ? "T" : ""; }},
            {"CapaP", [&, v = p.CapaP[k]](bool c) { p.CapaP[k] = std::int16_t(c ? v + 1 : v); }},
            {"V3", [&, v = t.V3[k]](bool c) { t.V3[k] = c ? v + 1 : v; }},
            {"Nmb swapped", [&](bool) { std::swap(p.Nmb[k], p.Nmb[otro]); }},
            {"V1 swapped", [&](bool) { std::swap(t.V1[k], t.V1[otro]); }},
            {"nPtos", [&](bool c) { p.nPtos = c ? n - 1 : n; }},
        };
        for (const auto& [nombre, cambia] : casos) {
            cambia(true);
            EXPECT_NE(resumen(), antes) << nombre << " " << k;
            cambia(false);
            EXPECT_EQ(resumen(), antes) << nombre << " " << k;
        }
    }
}

TEST(ByteForm, LeerSobreDatosNoDejaRastro) {
    u_Velmora1 d = dibujo_rico();
    const std::string vacio = Codifica(u_Velmora1{});
    Lector r(vacio);
    Lee(r, d);
    EXPECT_TRUE(d == u_Velmora1{});
    EXPECT_FALSE(d.Pt.X.dimensioned());
}

TEST(ByteForm, FicheroTruncadoFallaEnCadaPunto) {
    const std::string b = Codifica(almacen_rico());
    for (std::size_t n = 0; n < b.size(); ++n) {
        EXPECT_THROW(Decodifica<u_Velmora2>(std::string_view(b).substr(0, n)), ErrorFormato) << n;
    }
}

TEST(ByteForm, DescriptoresImposiblesSeRechazan) {
    const std::string cero4 = bytes({0, 0, 0, 0});
    struct Caso { const char* que; std::string b; } casos[] = {
        {"cuenta enorme", bytes({0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0})},
        {"cuenta negativa", bytes({0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0xFE, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0})},
        {"dos dimensiones", bytes({0, 0, 0, 0, 1, 0, 0, 0, 2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0})},
        {"límite inferior 1", bytes({0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 0, 0, 0, 1, 0, 0, 0})},
        // 1000 drawings announced, a few bytes present.
        {"más dibujos que bytes", bytes({0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0xE8, 0x03, 0, 0, 0, 0, 0, 0}) + cero4},
    };
    for (const auto& c : casos) {
        try {
            Decodifica<u_Velmora2>(c.b);
            ADD_FAILURE() << c.que;
        } catch (const ErrorFormato& e) {
            EXPECT_GT(std::strlen(e.what()), 10u) << c.que;
            EXPECT_LE(e.posicion, c.b.size()) << c.que;
        }
    }
    // A point array whose count would need more bytes than remain.
    std::string pts = bytes({5, 0, 0, 0, 1, 0, 0x40, 0x42, 0x0F, 0, 0, 0, 0, 0});
    EXPECT_THROW(Decodifica<u_Puntos>(pts), ErrorFormato);
}

TEST(ByteForm, TextoDemasiadoLargoNoSeEscribe) {
    u_Velmora1 d;
    d.CLASE = "OTROS";
    d.OT = std::string(70000, 'x');
    EXPECT_THROW(Codifica(d), ErrorFormato);
    d.OT = std::string(65535, 'x');
    EXPECT_EQ(Decodifica<u_Velmora1>(Codifica(d)).OT.size(), 65535u);
    // The limit counts bytes in the file, not UTF-8 bytes: 40000 "ñ" are 80000
    // bytes in memory but 40000 in the file.
    std::string enes;
    for (int i = 0; i < 40000; ++i) enes += "ñ";
    d.OT = enes;
    EXPECT_EQ(Decodifica<u_Velmora1>(Codifica(d)).OT, enes);
}

TEST(ByteForm, AlmacenDeDibujosVaciosEnElLimite) {
    // The smallest genuine drawings must pass the size check exactly.
    u_Velmora2 s;
    s.N = 3;
    s.D.ReDim(3);
    const std::string b = Codifica(s);
    EXPECT_TRUE(Decodifica<u_Velmora2>(b) == s);
}

// A fingerprint is the same however its bytes are cut, empty pieces (whose
// data may be null, as an empty array's is) included.
TEST(HuellaPiezas, LosTrozosVaciosNoCuentan) {
    const std::string b = "0123456789abcdefghijklmnopqrstuvwxyz0123456789";
    vlm::Huella entera;
    entera.mete(b);
    vlm::Huella partida;
    partida.mete(std::string_view{});
    partida.mete(std::string_view(b).substr(0, 5));
    partida.mete(std::string_view{});
    partida.mete(std::string_view(b).substr(5));
    partida.mete(std::string_view{});
    EXPECT_EQ(partida.fin(), entera.fin());
}
