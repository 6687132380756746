// The DXF writer's records read back by ezdxf and GDAL: every entity kind,
// a block with an attribute and its insert, the tables, the number forms
// under a decimal-comma locale (the test main sets one), and the file only
// appearing whole.
#include "libs/Vlm4_Dxf_e/escritor_dxf.h"

#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <fstream>

#include "common/errores.h"
#include "common/fichero_atomico.h"
#include "lee_dxf.h"

namespace {

using vlm::dxf::Escritor_Dxf;
using vlm::test::coordenadas;
using vlm::test::numero;

const std::string kLector = VLM_TEST_DATA "/lee_dxf.py";

VArray<double> arr(std::initializer_list<double> v) {
    VArray<double> a;
    a.ReDim(static_cast<std::int32_t>(v.size()));
    std::size_t i = 1;
    for (double x : v) a[i++] = x;
    return a;
}

vlm::dxf::Cabecera_Dxf cabecera() {
    vlm::dxf::Cabecera_Dxf c;
    c.minX = -12.5, c.maxX = 1234567.8916, c.minY = 4000000.25, c.maxY = 4000100;
    c.capas = {{"Borde", 1, "CONTINUOUS", true}, {"Eje_Ñ", 3, "TRAZOS", false}, {"TRI", 94, "CONTINUOUS", true}};
    c.estilos = {"Txt", "Romans Dup"};
    c.fuentes = {"ARIAL.TTF"};
    return c;
}

// Written as R12, and as R2000 with a hatch in the block and one in model
// space: ezdxf audits it clean, reads the release asked and every entity
// with its coordinates and heights, GDAL counts the same.
TEST(Escritor_Dxf, CadaEntidadLaLeeEzdxfConSusCoordenadasCapasYColores) {
  for (const bool r2000 : {false, true}) {
    SCOPED_TRACE(r2000 ? "R2000" : "R12");
    vlm::test::TempDir t;
    const std::string ruta = (t.path() / "todo.dxf").string();
    {
        Escritor_Dxf f(ruta);
        auto cab = cabecera();
        cab.version_2000 = r2000;
        f.Cabecera(cab);
        f.Bloques_Inicio("ARBOL", "0", 1.5, -2.25);
        f.Circulo(1.5, -2.25, 0, 0.5, "0", false);
        f.Atributo_Definicion({"COTA", "", "Cota", 1.5, -2.25, 0.2}, "0");
        if (r2000) f.Sombreado("0", 256, "SOLID", 0, 1, {1, -2, 2, -2, 2, -1});
        f.Bloques_Fin("0");
        f.Entidades();
        f.Punto({7, "P7", "", "Borde", 1234567.8916, 4000000.25, 101.2345}, 2, 1, 3, false, true);
        f.Polilinea(arr({0, 10, 10}), arr({0, 0, 5}), arr({1, 2, 3}), 3, "Borde", 256, true, false, "TRAZOS",
                    nullptr);
        const VArray<double> bulges = arr({1, 0, 0});
        f.Polilinea(arr({0, 10, 20}), arr({0, 0, 0}), arr({0, 0, 0}), 3, "Eje_Ñ", 256, false, false, "", &bulges);
        f.Polilinea(arr({0, 1}), arr({0, 1}), arr({5.5, 6.25}), 2, "Borde", 256, false, true, "CONTINUOUS");
        f.Pol2Vertices(-0.25, 1, 2, 3, 4, 5, "Borde", 3, true);
        f.Arco(5, 6, 0, 2, 350, 10, "Borde", false);
        f.Circulo(5, 6, 0, 2.5, "Borde", false);
        f.Textos("Cañada", 10, 20, 33.3, "Borde", 0, 2.5, "Romans Dup");
        const double c[12] = {0, 0, 1, 10, 0, 2, 0, 10, 3, 0, 0, 1};
        f.Cara("TRI", c);
        vlm::dxf::Atributo_Dxf cota;
        cota.etiqueta = "COTA", cota.valor = "101.23", cota.x = 100.5, cota.y = 200.5, cota.altura = 0.2;
        cota.z = 640.111;
        f.Insera_Bloque("ARBOL", "Borde", 100, 200, -45, 2, {cota}, 640.111);
        if (r2000) f.Sombreado("Borde", 5, "ANSI31", 30, 2, {0, 0, 4, 0, 4, 3, 0, 0});
        f.Termina();
    }
    const auto d = vlm::test::lee_dxf(kLector, ruta);
    ASSERT_EQ(d.errores, 0) << d.salida;
    // The release, and nothing the audit had to mend.
    EXPECT_EQ(vlm::test::salida_de_programa({"/usr/bin/python3", "-c",
                                             "import ezdxf, sys; d = ezdxf.readfile(sys.argv[1]); "
                                             "a = d.audit(); print(d.dxfversion, len(a.errors), len(a.fixes))",
                                             ruta}),
              r2000 ? "AC1015 0 0\n" : "AC1009 0 0\n");
    // Tables: layers with their CAD colours, frozen flag and line type.
    const struct { const char* nombre; const char* color; const char* helada; const char* tipo; } capas[] = {
        {"0", "7", "0", "CONTINUOUS"}, {"Borde", "1", "0", "CONTINUOUS"}, {"Eje_Ñ", "3", "1", "TRAZOS"},
        {"TRI", "94", "0", "CONTINUOUS"},
    };
    for (const auto& k : capas) {
        const auto* c = d.capa(k.nombre);
        ASSERT_NE(c, nullptr) << k.nombre << "\n" << d.salida;
        EXPECT_EQ(c->campos[1], k.color) << k.nombre;
        EXPECT_EQ(c->campos[2], k.helada) << k.nombre;
        EXPECT_EQ(c->campos[3], k.tipo) << k.nombre;
    }
    ASSERT_EQ(d.bloques.size(), 1u) << d.salida;
    EXPECT_EQ(d.bloques[0].campos[0], "ARBOL");
    EXPECT_EQ(d.bloques[0].campos[1], r2000 ? "3" : "2");  // circle, attribute definition (and hatch)

    const auto puntos = d.de("POINT");
    ASSERT_EQ(puntos.size(), 1u);
    EXPECT_EQ(puntos[0]->campos[0], "Borde");
    EXPECT_EQ(puntos[0]->campos[1], "2");
    EXPECT_EQ(coordenadas(puntos[0]->campos[2]), (std::vector<double>{1234567.892, 4000000.25, 101.235}));

    const auto pols = d.de("POLYLINE");
    ASSERT_EQ(pols.size(), 4u);
    struct Pol { const char* capa; const char* cerrada; const char* en3d; const char* n; std::vector<double> v0; };
    const Pol esperadas[] = {
        {"Borde", "1", "0", "3", {0, 0, 0}}, {"Eje_Ñ", "0", "0", "3", {0, 0, 0}},
        {"Borde", "0", "1", "2", {0, 0, 5.5}}, {"Borde", "0", "0", "2", {-0.25, 1, 2}},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pols[i]->campos[0], esperadas[i].capa);
        EXPECT_EQ(pols[i]->campos[2], esperadas[i].cerrada);
        EXPECT_EQ(pols[i]->campos[3], esperadas[i].en3d);
        EXPECT_EQ(pols[i]->campos[4], esperadas[i].n);
        EXPECT_EQ(coordenadas(vlm::test::trozos(pols[i]->campos[5], ';')[0]), esperadas[i].v0);
    }
    EXPECT_EQ(pols[1]->campos[6].substr(0, 4), "1.0;");  // the half circle's bulge
    EXPECT_EQ(pols[3]->campos[1], "3");                    // the two-vertex line keeps its colour

    const auto arcos = d.de("ARC");
    ASSERT_EQ(arcos.size(), 1u);
    EXPECT_EQ(numero(arcos[0]->campos[4]), 350);
    EXPECT_EQ(numero(arcos[0]->campos[5]), 10);
    const auto textos = d.de("TEXT");
    ASSERT_EQ(textos.size(), 1u);
    EXPECT_EQ(textos[0]->campos[6], "Cañada");
    EXPECT_EQ(textos[0]->campos[5], "Romans_Dup");
    EXPECT_DOUBLE_EQ(numero(textos[0]->campos[4]), 60.03);
    EXPECT_EQ(textos[0]->campos[1], "256");
    const auto caras = d.de("3DFACE");
    ASSERT_EQ(caras.size(), 1u);
    EXPECT_EQ(coordenadas(caras[0]->campos[3]), (std::vector<double>{10, 0, 2}));
    EXPECT_EQ(coordenadas(caras[0]->campos[5]), (std::vector<double>{0, 0, 1}));
    const auto ins = d.de("INSERT");
    ASSERT_EQ(ins.size(), 1u);
    EXPECT_EQ(ins[0]->campos[2], "ARBOL");
    EXPECT_EQ(numero(ins[0]->campos[4]), 2);
    EXPECT_EQ(numero(ins[0]->campos[5]), -45);
    EXPECT_EQ(ins[0]->campos[6], "COTA=101.23");
    // The insert and its attribute at their height.
    EXPECT_EQ(coordenadas(ins[0]->campos[3]), (std::vector<double>{100, 200, 640.111}));
    EXPECT_EQ(coordenadas(ins[0]->campos[7]), (std::vector<double>{100.5, 200.5, 640.111}));
    if (r2000) {
        const auto tramas = d.de("HATCH");
        ASSERT_EQ(tramas.size(), 1u);
        EXPECT_EQ(tramas[0]->campos[0], "Borde");
        EXPECT_EQ(tramas[0]->campos[1], "5");
        // Its outline where it was written.
        EXPECT_EQ(vlm::test::salida_de_programa(
                      {"/usr/bin/python3", "-c",
                       "import ezdxf, sys; d = ezdxf.readfile(sys.argv[1]); "
                       "h = d.modelspace().query('HATCH')[0]; "
                       "print([(v[0], v[1]) for v in h.paths[0].vertices], h.dxf.pattern_name)",
                       ruta}),
                  "[(0.0, 0.0), (4.0, 0.0), (4.0, 3.0)] ANSI31\n");
    }
    // GDAL reads the same entities.
    EXPECT_EQ(d.entidades.size(), r2000 ? 11u : 10u);
    EXPECT_EQ(vlm::test::cuenta_ogr(ruta), static_cast<long>(d.entidades.size()));
  }
}

// The header's model and sheet limits, as ezdxf reads them, are the
// drawing's extents: a sheet of 12 x 9 units pages a survey of kilometres
// into a stamp.
TEST(Escritor_Dxf, LosLimitesDelPapelSonLosDelDibujo) {
    vlm::test::TempDir t;
    const std::string ruta = (t.path() / "limites.dxf").string();
    {
        Escritor_Dxf f(ruta);
        f.Cabecera(cabecera());
        f.Entidades();
        f.Termina();
    }
    const std::string s = vlm::test::salida_de_programa(
        {"/usr/bin/python3", "-c",
         "import ezdxf,sys; h = ezdxf.readfile(sys.argv[1]).header; "
         "print(';'.join(','.join(repr(float(c)) for c in h[v][:2]) for v in "
         "('$LIMMIN', '$LIMMAX', '$PLIMMIN', '$PLIMMAX')))",
         ruta});
    const auto v = vlm::test::trozos(s.substr(0, s.find('\n')), ';');
    ASSERT_EQ(v.size(), 4u) << s;
    for (std::size_t i : {0u, 2u}) EXPECT_EQ(coordenadas(v[i]), (std::vector<double>{-12.5, 4000000.25})) << i;
    for (std::size_t i : {1u, 3u}) EXPECT_EQ(coordenadas(v[i]), (std::vector<double>{1234567.8916, 4000100})) << i;
}

// The page encloses what the entities reach past the limits given, texts,
// circles and inserted blocks included (ezdxf's bounding box), in a file
// small enough to stay in memory and in one past the writer's buffer; and
// a file whose entities lie within the limits keeps them as given.
TEST(Escritor_Dxf, LaHojaEncierraTodasLasEntidades) {
    vlm::test::TempDir t;
    struct Caso {
        const char* nombre;
        int caras;  // 3D faces inside the limits, to outgrow the buffer
        bool fuera;  // a text, a circle and a turned insert past them
    };
    for (const Caso& k : {Caso{"pequeño", 10, true}, Caso{"grande", 20000, true}, Caso{"dentro", 20000, false}}) {
        SCOPED_TRACE(k.nombre);
        const std::string ruta = (t.path() / (std::string(k.nombre) + ".dxf")).string();
        vlm::dxf::Cabecera_Dxf c = cabecera();
        c.minX = 0, c.maxX = 100, c.minY = 0, c.maxY = 50;
        {
            Escritor_Dxf f(ruta);
            f.Cabecera(c);
            f.Bloques_Inicio("REGLA", "0", 10, 0);
            f.Pol2Vertices(10, 0, 0, 40, 0, 0, "0", 7, false);
            f.Circulo(40, 0, 0, 2, "0", false);
            f.Bloques_Fin("0");
            f.Entidades();
            for (int i = 0; i < k.caras; ++i) {
                const double x = i % 100, y = (i / 100) % 50;
                const double v[12] = {x, y, 1, x + 0.5, y, 1, x, y + 0.5, 1, x, y, 1};
                f.Cara("TRI", v);
            }
            if (k.fuera) {
                f.Textos("Bloques", 95, 48, 100, "Borde", 7, 2.5, "");
                f.Circulo(-3, 10, 0, 4, "Borde", false);
                f.Insera_Bloque("REGLA", "Borde", 50, 40, 80, 0.5);
            } else {
                f.Textos("A", 10, 10, 100, "Borde", 7, 1, "");
            }
            f.Termina();
        }
        const std::string s = vlm::test::ejecuta(
            {"/usr/bin/python3", "-c",
            "import ezdxf, sys\n"
            "from ezdxf import bbox\n"
            "d = ezdxf.readfile(sys.argv[1])\n"
            "e = bbox.extents(d.modelspace())\n"
            "h = d.header\n"
            "print('HOJA', len(d.modelspace().query('3DFACE')), len(d.audit().errors), "
            "*[repr(float(x)) for x in (e.extmin.x, e.extmin.y, e.extmax.x, e.extmax.y, *h['$PLIMMIN'][:2], "
            "*h['$PLIMMAX'][:2], *h['$EXTMIN'][:2], *h['$EXTMAX'][:2])])\n",
            ruta}, vlm::test::opciones().sin_errores()).salida;
        const auto p = s.rfind("HOJA ");
        ASSERT_NE(p, std::string::npos) << s;
        const auto v = vlm::test::trozos(s.substr(p + 5, s.find('\n', p) - p - 5), ' ');
        ASSERT_EQ(v.size(), 14u) << s;
        EXPECT_EQ(v[0], std::to_string(k.caras));
        EXPECT_EQ(v[1], "0");
        std::vector<double> n;
        for (std::size_t i = 2; i < v.size(); ++i) n.push_back(numero(v[i]));
        for (const std::size_t i : {4u, 8u}) {
            SCOPED_TRACE(i == 4 ? "sheet" : "extents");
            EXPECT_LE(n[i], n[0] + 1e-3);
            EXPECT_LE(n[i + 1], n[1] + 1e-3);
            EXPECT_GE(n[i + 2], n[2] - 1e-3);
            EXPECT_GE(n[i + 3], n[3] - 1e-3);
            if (!k.fuera) {
                EXPECT_EQ(n[i], 0);
                EXPECT_EQ(n[i + 1], 0);
                EXPECT_EQ(n[i + 2], 100);
                EXPECT_EQ(n[i + 3], 50);
            }
        }
        // The text and the turned block reach past the limits given.
        if (k.fuera) {
            EXPECT_GT(n[6], 100);
        }
    }
}

// The line forms the readers rely on, byte for byte, under the test main's
// decimal-comma locale.
TEST(Escritor_Dxf, FormasDeLinea) {
    ASSERT_EQ(std::localeconv()->decimal_point[0], ',');
    vlm::test::TempDir t;
    const std::string ruta = (t.path() / "f.dxf").string();
    Escritor_Dxf f(ruta);
    f.Entidades();
    f.Textos("A", -0.25, 1234567.8916, 100, "C", 5, 2.5, "");
    f.Textos(" ", 0, 0, 0, "C", 0, 1, "");  // a single blank writes nothing
    f.Insera_Bloque("B", "C", 1, 2, -45.5, 1);
    const double c[12] = {0, 0, 1, 10, 0, 2, 0, 10, 3, 0, 0, 1e15};
    f.Cara("TRI", c);
    f.Termina();
    const std::string s = vlm::Lee_Fichero_Entero(ruta);
    EXPECT_NE(s.find("  0\r\nTEXT\r\n  8\r\nC\r\n 62 \r\n 5 \r\n 10 \r\n-0.250\r\n 20 \r\n1234567.892\r\n 40 \r\n2.500\r\n"
                     "  1\r\nA\r\n 50 \r\n 360 \r\n  7\r\nTXT\r\n"),
              std::string::npos)
        << s;
    // No handle on the insert: readers refuse a handle of blanks.
    EXPECT_NE(s.find(" 0 \r\nINSERT\r\n 8 \r\nC\r\n 2 \r\nB\r\n"), std::string::npos) << s;
    EXPECT_NE(s.find(" 50 \r\n-45.5000000000\r\n"), std::string::npos) << s;
    EXPECT_EQ(s.find("TEXT", s.find("TEXT") + 1), std::string::npos);
    EXPECT_NE(s.find("  0\r\n3DFACE\r\n  8\r\nTRI\r\n 62 \r\n 256 \r\n 10 \r\n0.000\r\n 20 \r\n0.000\r\n 30 \r\n1.000\r\n"
                     " 11 \r\n10.000\r\n 21 \r\n0.000\r\n 31 \r\n2.000\r\n 12 \r\n0.000\r\n 22 \r\n10.000\r\n"
                     " 32 \r\n3.000\r\n 13 \r\n0.000\r\n 23 \r\n0.000\r\n 33 \r\n1000000000000000.000\r\n  0\r\nENDSEC"),
              std::string::npos)
        << s;
}

TEST(Escritor_Dxf, AngulosTiposDeLinea) {
    const std::pair<double, double> angulos[] = {{0, 90}, {100, 360}, {150, 315}, {200, 270}, {300, 180}, {50, 45}};
    for (auto [g, a] : angulos) EXPECT_NEAR(vlm::dxf::Angulo_Dxf(g), a, 1e-12) << g;
    EXPECT_NEAR(vlm::dxf::Angulo_Dxf(33.3), 60.03, 1e-12);
    const std::pair<std::int16_t, const char*> numeros[] = {
        {0, "CONTINUOUS"}, {5, "PUNTOS"}, {9, "MORSE_G"}, {10, "CONTINUOUS"}, {-1, "CONTINUOUS"}, {32767, "CONTINUOUS"}};
    for (auto [n, nombre] : numeros) EXPECT_EQ(vlm::dxf::Tipolin(n), nombre) << n;
    const std::pair<const char*, const char*> textos[] = {
        {"15", "PUNTOS"}, {"0", "CONTINUOUS"}, {"1", "TRAZOS"}, {"19", "MORSE_G"}, {"10", ""}, {"2.5", ""}, {"-1", ""}, {"20", ""}};
    for (auto [t, nombre] : textos) EXPECT_EQ(vlm::dxf::Tipolinea_Nombre(t), nombre) << t;
    for (const char* t : {"", "abc"}) EXPECT_THROW(vlm::dxf::Tipolinea_Nombre(t), vlm::VbError) << t;
}

// A writer dropped before its end leaves the old file as it was and no
// temporary beside it; the end puts the new file in its place.
TEST(Escritor_Dxf, ElFicheroSoloApareceEntero) {
    vlm::test::TempDir t;
    const auto ruta = t.path() / "obra.dxf";
    { std::ofstream(ruta) << "viejo"; }
    {
        Escritor_Dxf f(ruta.string());
        f.Cabecera(cabecera());
        f.Entidades();
        for (int i = 0; i < 20000; ++i) {
            const double c[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3};
            f.Cara("TRI", c);
        }
    }
    EXPECT_EQ(vlm::Lee_Fichero_Entero(ruta.string()), "viejo");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(t.path()), std::filesystem::directory_iterator()), 1);
    {
        Escritor_Dxf f(ruta.string());
        f.Cabecera(cabecera());
        f.Entidades();
        f.Termina();
    }
    const std::string s = vlm::Lee_Fichero_Entero(ruta.string());
    EXPECT_EQ(s.substr(s.size() - 18), "ENDSEC\r\n  0\r\nEOF\r\n");
    EXPECT_EQ(vlm::test::lee_dxf(kLector, ruta.string()).errores, 0);
}

}  // namespace
