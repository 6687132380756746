// The DXF reader against files written by ezdxf (tests/data/genera.py) in
// three versions, and against damaged files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include "common/errores.h"
#include "common/fichero_atomico.h"
#include "libs/Vlm4_Dxf_I/lector_dxf.h"
#include "vlm_test/programa.h"

namespace {

using namespace vlm::dxf;

// Coordinates pass through text on both sides, so values are compared to a billionth of a unit
// rather than exactly.
constexpr double kTol = 1e-9;
// Colours are packed with red in the lowest byte and blue in the third: 0x0000FF is red, and
// 0xFFFF00 is blue plus green, which is cyan.
constexpr std::int32_t kRojo = 0x0000FF, kVerde = 0x00FF00, kCiano = 0xFFFF00;

Dxf_Leido lee(const std::string& fichero) {
    Dxf_Leido L;
    const std::string t = vlm::Lee_Fichero_Entero(std::string(VLM_DATOS_DXF) + "/" + fichero);
    Lee_Texto_Dxf(t, L);
    return L;
}

// Layer numbers count from 1. The checked at() turns a number outside the table into an exception,
// so a bad layer number fails the test instead of reading past the end.
const std::string& capa(const T_DibujoN& d, std::int32_t i) { return d.cap.at(static_cast<std::size_t>(i)).Nombr; }

class Lector_Ezdxf : public ::testing::TestWithParam<const char*> {};

// The same expected values serve all the DXF versions; only the checks after the r12 return are
// limited to the newer files. Each ASSERT on a count comes before the unchecked indexing that
// relies on it.
TEST_P(Lector_Ezdxf, CadaEntidadLlegaConSusCoordenadasCapaColorTextoYAtributos) {
    const Dxf_Leido L = lee(GetParam());
    const bool r12 = std::string(GetParam()) == "obra_R12.dxf";
    // Dib[1] holds the model space and the blocks follow it, so block k of BLQ has its entities in
    // Dib[k + 1].
    const T_DibujoN& d = L.Dib.at(1);
    EXPECT_EQ(L.Angular, "SEXAGESIMAL");

    ASSERT_EQ(d.N_pun(), 1);
    EXPECT_NEAR(d.Pun[1].X, 1000.125, kTol);
    EXPECT_NEAR(d.Pun[1].Y, 2000.25, kTol);
    EXPECT_NEAR(d.Pun[1].Z, 100.5, kTol);
    EXPECT_EQ(capa(d, d.Pun[1].cap), "TERRENO");
    EXPECT_EQ(d.Pun[1].col, kRojo);  // by layer

    ASSERT_EQ(d.N_lin(), 2);
    EXPECT_NEAR(d.Lin[1].X2, 30.5, kTol);
    EXPECT_NEAR(d.Lin[1].Y2, 40.25, kTol);
    EXPECT_NEAR(d.Lin[1].Z2, 2, kTol);
    EXPECT_EQ(capa(d, d.Lin[1].cap), "CURVAS");
    EXPECT_EQ(d.Lin[1].co, kRojo);  // its own colour over the layer's green
    EXPECT_EQ(capa(d, d.Lin[2].cap), "APAGADA");

    ASSERT_EQ(d.N_cir(), 1);
    EXPECT_NEAR(d.Cir[1].Z, 10, kTol);
    EXPECT_NEAR(d.Cir[1].RAD, 5, kTol);
    EXPECT_EQ(d.Cir[1].co, kVerde);
    ASSERT_EQ(d.N_arc(), 1);
    EXPECT_NEAR(d.Arc[1].FIN, 90, kTol);

    // A triangle and a quadrilateral split in two, each on its own layer.
    ASSERT_EQ(d.N_tri(), 3);
    // Triangle 3 is the second half of the quadrilateral, so its third corner is the fourth corner
    // of the face.
    EXPECT_NEAR(d.Tri[3].X3, 20, kTol);
    EXPECT_NEAR(d.Tri[3].Z3, 4, kTol);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(capa(d, d.Tri[static_cast<std::size_t>(i)].cap), "TERRENO");

    // A layer whose name is a section word is a layer like any other.
    ASSERT_GE(d.N_cnx(), 2);
    EXPECT_EQ(d.Cnx[1].VT, 3);
    EXPECT_NEAR(d.Cnx[1].VER[3].Z, 3, kTol);
    EXPECT_EQ(capa(d, d.Cnx[2].cap), "ENDSEC");
    EXPECT_EQ(d.Cnx[2].VT, 4);  // closed: vertex 1 again
    EXPECT_NEAR(d.Cnx[2].VER[4].X, 0, kTol);
    EXPECT_EQ(d.Cnx[2].C, kCiano);

    // At least one, not exactly one: the newer versions carry a second text, and the exact count
    // is checked after the r12 return.
    ASSERT_GE(d.N_tex(), 1);
    EXPECT_EQ(d.Tex[1].Text, "Hola, mundo");
    EXPECT_NEAR(d.Tex[1].X1, 10, kTol);
    EXPECT_NEAR(d.Tex[1].Alto, 2, kTol);
    EXPECT_NEAR(d.Tex[1].Angl, 0, kTol);

    ASSERT_EQ(d.N_ins(), 3);
    const Tz_Inserta_Blq& p = d.Ins[1];
    EXPECT_EQ(p.nomb, "PTO");
    EXPECT_NEAR(p.X, 500.5, kTol);
    EXPECT_NEAR(p.Y, 600.75, kTol);
    // Four of the attributes land in fields of their own; one without a field is kept in Atributos
    // as name=value.
    EXPECT_EQ(p.pNumero, "12");
    EXPECT_EQ(p.pCodigo, "ARB");
    EXPECT_EQ(p.pCota, "105.3");
    EXPECT_EQ(p.pNivel, "-100");
    EXPECT_EQ(p.Atributos, "NOTA=pino");
    EXPECT_EQ(capa(d, p.cap), "TERRENO");
    EXPECT_NEAR(d.Ins[2].dx, 2, kTol);
    EXPECT_NEAR(d.Ins[2].Ang, 90, kTol);
    EXPECT_NEAR(L.Altura_Atributos, 0.35, kTol);

    // Layers: the table's, with on/off and colour.
    bool apagada = false, endsec = false;
    // Layers are looked up by name, so their order in the table does not matter. Both flags start
    // false, so a layer missing from the table fails as well.
    for (std::int32_t i = 1; i <= d.N_cap(); ++i) {
        if (capa(d, i) == "APAGADA") apagada = d.cap[static_cast<std::size_t>(i)].Activ == -1;
        if (capa(d, i) == "ENDSEC") endsec = d.cap[static_cast<std::size_t>(i)].COLOR == kCiano;
    }
    EXPECT_TRUE(apagada);
    EXPECT_TRUE(endsec);

    // Blocks: each its record; the insert inside one of them comes in as
    // the entities of its block, where ezdxf's explosion puts them: ARBOL's
    // circle (base point 0.5, 0.25) inserted at (3, 4).
    ASSERT_EQ(d.N_BLO(), 3);
    EXPECT_EQ(d.BLQ[1].nomb, "ARBOL");
    EXPECT_NEAR(d.BLQ[1].X, 0.5, kTol);
    EXPECT_NEAR(d.BLQ[1].Y, 0.25, kTol);
    EXPECT_EQ(L.Dib.at(2).N_cir(), 1);
    const T_DibujoN& grupo = L.Dib.at(4);
    EXPECT_EQ(grupo.Dib_Nomb, "GRUPO");
    EXPECT_EQ(grupo.N_ins(), 0);
    ASSERT_EQ(grupo.N_cir(), 1);
    // Insertion point minus base point: 3 - 0.5 = 2.5 here and 4 - 0.25 = 3.75 for Y. The block's
    // own line stays beside the exploded circle, and no insert record remains.
    EXPECT_NEAR(grupo.Cir[1].X, 2.5, kTol);
    EXPECT_NEAR(grupo.Cir[1].Y, 3.75, kTol);
    EXPECT_NEAR(grupo.Cir[1].RAD, 1.5, kTol);
    EXPECT_EQ(grupo.N_lin(), 1);

    // R12 has neither LWPOLYLINE nor MTEXT, so the third polyline and the second text exist only
    // in the newer files.
    if (r12) return;
    // The light polyline: a half circle bulging below (0,0)-(2,0), then straight, closed.
    const Tz_Conexion& lw = d.Cnx[3];
    // Ensures the loop below has points of the arc to look at; a bulge read as a plain chord would
    // leave too few vertices.
    ASSERT_GT(lw.VT, 5);
    EXPECT_NEAR(lw.VER[1].X, 0, kTol);
    EXPECT_NEAR(lw.VER[static_cast<std::size_t>(lw.VT)].X, 0, kTol);
    bool fondo = false;
    // The bounds leave out the first vertex and the final ones, where the straight part and the
    // closing vertex lie. What remains must be on the circle of centre (1, 0) and radius 1, in its
    // lower half, and one vertex must be the lowest point, (1, -1).
    for (std::int32_t j = 2; j < lw.VT - 2; ++j) {
        const auto& v = lw.VER[static_cast<std::size_t>(j)];
        EXPECT_NEAR(std::hypot(v.X - 1, v.Y), 1, kTol) << j;
        EXPECT_LE(v.Y, kTol);
        fondo = fondo || (std::fabs(v.X - 1) < kTol && std::fabs(v.Y + 1) < kTol);
    }
    EXPECT_TRUE(fondo);
    ASSERT_EQ(d.N_tex(), 2);
    EXPECT_EQ(d.Tex[2].Text, "Dos líneas");
    EXPECT_NEAR(d.Tex[2].Alto, 1.5, kTol);
    // Text angles run clockwise on a circle of 400. A counter-clockwise turn of 30 degrees gives
    // 420 * 400 / 360 - 100 = 366.67, that is 400 - 33.33.
    EXPECT_NEAR(d.Tex[2].Angl, (360.0 - 30 + 90) * 400 / 360 - 100, 1e-9);
}

// ezdxf, reading the same file, lists every entity of the model space:
// each is in the records, in the file's order, with its layer and coordinates.
TEST_P(Lector_Ezdxf, CadaEntidadQueEzdxfLeeEstaEnLosRegistros) {
    const std::string ruta = std::string(VLM_DATOS_DXF) + "/" + GetParam();
    const auto leido = vlm::test::ejecuta({"/usr/bin/python3", std::string(VLM_DATOS_DXF) + "/vuelca.py", ruta},
                                          vlm::test::opciones().sin_errores());
    ASSERT_EQ(leido.estado, 0) << "ezdxf could not read " << ruta;
    const std::string salida = leido.salida;
    const Dxf_Leido L = lee(GetParam());
    const T_DibujoN& d = L.Dib.at(1);
    // One cursor per kind of record, raised before each use because records count from 1. Order is
    // therefore checked within a kind, not between kinds, and at() throws if ezdxf lists more than
    // the reader kept.
    std::size_t pun = 0, lin = 0, cir = 0, arc = 0, ins = 0, tex = 0, cnx = 0, tri = 0, vistas = 0;
    std::istringstream lineas(salida);
    for (std::string l; std::getline(lineas, l);) {
        // Each line is kind|layer|numbers. Cutting at the first and the last bar keeps a layer
        // name whole even if it contains a bar.
        const auto a = l.find('|'), z = l.rfind('|');
        const std::string tipo = l.substr(0, a), nombre = l.substr(a + 1, z - a - 1);
        std::istringstream nums(l.substr(z + 1));
        nums.imbue(std::locale::classic());  // the tests run under the program's locale
        std::vector<double> v;
        for (double x; nums >> x;) v.push_back(x);
        // Compares only as many numbers as the caller passes, so ezdxf may list more, such as an
        // arc's angles. If it lists fewer, v.at throws and the test fails.
        const auto mira = [&](std::int32_t cap, std::initializer_list<double> nuestros) {
            EXPECT_EQ(capa(d, cap), nombre) << l;
            std::size_t i = 0;
            for (double x : nuestros) EXPECT_NEAR(x, v.at(i++), kTol) << l;
        };
        ++vistas;
        if (tipo == "POINT") { const auto& e = d.Pun.at(++pun); mira(e.cap, {e.X, e.Y, e.Z}); }
        else if (tipo == "LINE") { const auto& e = d.Lin.at(++lin); mira(e.cap, {e.X1, e.Y1, e.Z1, e.X2, e.Y2, e.Z2}); }
        else if (tipo == "CIRCLE") { const auto& e = d.Cir.at(++cir); mira(e.cap, {e.X, e.Y, e.Z, e.RAD}); }
        else if (tipo == "ARC") { const auto& e = d.Arc.at(++arc); mira(e.cap, {e.X, e.Y, e.Z, e.RAD}); }
        else if (tipo == "INSERT") { const auto& e = d.Ins.at(++ins); mira(e.cap, {e.X, e.Y}); }
        else if (tipo == "TEXT" || tipo == "MTEXT") { const auto& e = d.Tex.at(++tex); mira(e.CAP, {e.X1, e.Y1}); }
        else if (tipo == "POLYLINE" || tipo == "LWPOLYLINE") {
            const auto& e = d.Cnx.at(++cnx);
            mira(e.cap, {});
            // Only a lower bound: points along a bulge and the repeated closing vertex add to the
            // vertices that ezdxf counts.
            EXPECT_GE(e.VT, static_cast<std::int32_t>(v.at(0))) << l;
        } else if (tipo == "3DFACE") {
            const auto& e = d.Tri.at(++tri);
            mira(e.cap, {e.X1, e.Y1, e.Z1, e.X2, e.Y2, e.Z2, e.X3, e.Y3, e.Z3});
            // A 3DFACE with three corners repeats the third as the fourth. When they differ the
            // face is a quadrilateral, which takes two records, so the cursor moves once more.
            const bool cuadro = v[9] != v[6] || v[10] != v[7] || v[11] != v[8];
            if (cuadro) {
                const auto& g = d.Tri.at(++tri);
                EXPECT_NEAR(g.X3, v[9], kTol) << l;
                EXPECT_NEAR(g.Y3, v[10], kTol) << l;
                EXPECT_NEAR(g.Z3, v[11], kTol) << l;
            }
        }
    }
    // Without this, a script that printed nothing would be compared with nothing.
    EXPECT_GT(vistas, 10u);
    // Each cursor must end on the reader's own count; a larger count means records that ezdxf does
    // not list.
    EXPECT_EQ(static_cast<std::int32_t>(pun), d.N_pun());
    EXPECT_EQ(static_cast<std::int32_t>(lin), d.N_lin());
    EXPECT_EQ(static_cast<std::int32_t>(cir), d.N_cir());
    EXPECT_EQ(static_cast<std::int32_t>(arc), d.N_arc());
    EXPECT_EQ(static_cast<std::int32_t>(ins), d.N_ins());
    EXPECT_EQ(static_cast<std::int32_t>(tex), d.N_tex());
    EXPECT_EQ(static_cast<std::int32_t>(cnx), d.N_cnx());
    EXPECT_EQ(static_cast<std::int32_t>(tri), d.N_tri());
}

INSTANTIATE_TEST_SUITE_P(Versiones, Lector_Ezdxf, ::testing::Values("obra_R12.dxf", "obra_R2000.dxf", "obra_R2018.dxf"));

std::string dxf(const std::string& entidades, const std::string& fin = "0\nEOF\n") {
    return "0\nSECTION\n2\nENTITIES\n" + entidades + "0\nENDSEC\n" + fin;
}

TEST(Lector_Dxf, UnFicheroDañadoSeRechazaNombrandoLaLinea) {
    struct Caso {
        const char* que;
        std::string texto;
        const char* linea;
    };
    const Caso casos[] = {
        {"cortado tras un código", "0\nSECTION\n2\nENTITIES\n0\nPOINT\n8\n", "línea 7:"},
        {"código que no es un número", dxf("0\nPOINT\nxx\nCAPA\n"), "línea 7:"},
        {"coordenada que no es un número", dxf("0\nPOINT\n10\n1.5.3\n"), "línea 8:"},
        {"sin EOF", dxf("0\nPOINT\n10\n1\n", ""), "línea 10:"},
        {"una Y sin X", dxf("0\nLWPOLYLINE\n20\n1\n"), "línea 7:"},
    };
    for (const auto& c : casos) {
        Dxf_Leido L;
        try {
            Lee_Texto_Dxf(c.texto, L);
            ADD_FAILURE() << c.que << ": read";
        } catch (const vlm::VbError& e) {
            EXPECT_NE(e.descripcion().find(c.linea), std::string::npos) << c.que << ": " << e.descripcion();
        }
    }
}

TEST(Lector_Dxf, LasPalabrasDeSeccionComoValoresSonSoloValores) {
    // The words that end a section or the file, as layer names and texts,
    // with CR LF lines, blanks around the codes and a byte-order mark.
    const std::string t = "\xEF\xBB\xBF  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nPOINT\r\n  8\r\nENDSEC\r\n 10\r\n1\r\n"
                          "  0\r\nTEXT\r\n  8\r\nEOF\r\n  1\r\nENTITIES\r\n 10\r\n2\r\n  0\r\nPOINT\r\n  8\r\nTEXT\r\n"
                          " 10\r\n3\r\n  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
    Dxf_Leido L;
    Lee_Texto_Dxf(t, L);
    const T_DibujoN& d = L.Dib[1];
    // A reader that took the layer name ENDSEC or EOF for the end would never reach the second
    // point.
    ASSERT_EQ(d.N_pun(), 2);
    EXPECT_EQ(capa(d, d.Pun[1].cap), "ENDSEC");
    EXPECT_EQ(capa(d, d.Pun[2].cap), "TEXT");
    ASSERT_EQ(d.N_tex(), 1);
    EXPECT_EQ(d.Tex[1].Text, "ENTITIES");
    EXPECT_EQ(capa(d, d.Tex[1].CAP), "EOF");
}

TEST(Lector_Dxf, CuentasMasAllaDe32767YCierreDePolilineas) {
    std::string e;
    // Above 32767, the largest signed 16-bit number. Each insert has its index as X, so the last
    // record must hold 39999.
    const int n = 40000;
    for (int i = 0; i < n; ++i) e += "0\nINSERT\n8\nP\n2\nB\n10\n" + std::to_string(i) + "\n20\n0\n";
    // Closed is flag 1 whatever the other flags; 8 alone is not closed.
    for (const char* f : {"129", "1", "8", "9"})
        e += std::string("0\nLWPOLYLINE\n70\n") + f + "\n10\n0\n20\n0\n10\n1\n20\n0\n10\n1\n20\n1\n";
    Dxf_Leido L;
    Lee_Texto_Dxf(dxf(e), L);
    const T_DibujoN& d = L.Dib[1];
    ASSERT_EQ(d.N_ins(), n);
    EXPECT_NEAR(d.Ins[n].X, n - 1, kTol);
    ASSERT_EQ(d.N_cnx(), 4);
    // Three vertices are written each time. Flags 129 (128 + 1), 1 and 9 (8 + 1) include the
    // closing bit and give a fourth vertex; 8 does not, and stays at 3.
    EXPECT_EQ(d.Cnx[1].VT, 4);
    EXPECT_EQ(d.Cnx[2].VT, 4);
    EXPECT_EQ(d.Cnx[3].VT, 3);
    EXPECT_EQ(d.Cnx[4].VT, 4);
}

TEST(Lector_Dxf, LasPalabrasPropiasDeLasExportacionesAntiguas) {
    Dxf_Leido L;
    Lee_Texto_Dxf(dxf("0\nPUNTO\n10\n1\n0\nCARA3D\n11\n1\n12\n1\n22\n1\n"
                      "0\nPOLYLINE3D\n70\n8\n0\nVERTEX\n30\n4\n0\nVERTEX\n10\n1\n0\nSEQEND\n"),
                  L);
    EXPECT_EQ(L.Dib[1].N_pun(), 1);
    // The face gives no fourth corner, and that must yield one triangle, not a quadrilateral split
    // in two.
    EXPECT_EQ(L.Dib[1].N_tri(), 1);
    ASSERT_EQ(L.Dib[1].N_cnx(), 1);
    EXPECT_EQ(L.Dib[1].Cnx[1].VT, 2);
    EXPECT_NEAR(L.Dib[1].Cnx[1].VER[1].Z, 4, kTol);
}

TEST(Lector_Dxf, VersionesQueSeAvisan) {
    const struct {
        const char* v;
        bool aviso;
        const char* nombre;
    } casos[] = {{"", false, ""},          {"AC1009", false, "AutoCAD R12"}, {"AC1015", false, "AutoCAD 2000"},
                 {"AC1032", false, "AutoCAD 2018"}, {"AC1004", true, ""},       {"AC1040", true, "AutoCAD 20??"},
                 {"XX2018", true, ""}};
    for (const auto& c : casos) {
        // The warning and the name are independent: an empty version gives neither, AC1004 warns
        // without a name, and AC1040 warns with a generic one.
        const auto r = Nombre_Version_Dxf(c.v);
        EXPECT_EQ(r.aviso, c.aviso) << c.v;
        EXPECT_EQ(r.nombre, c.nombre) << c.v;
    }
}

}  // namespace
