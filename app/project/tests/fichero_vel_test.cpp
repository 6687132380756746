/*
 * Checks the work-file format from both sides: a fixed project is written and compared byte for
 * byte with the output of a separate Python encoder, and the bytes are decoded and compared with
 * the project again. The builders below compose that project, and the tests reuse it whole, cut
 * short, spoiled with an overlong text or grown to many points. Any change to a builder must be
 * matched in vel_golden.py, or the byte comparison fails.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/project/fichero_vel.h"
#include "common/fichero_atomico.h"
#include "types/persist.h"
#include "vlm_test/programa.h"
#include "vlm_test/support.h"

using namespace vlm;

namespace {

// The same project as tests/data/vel_golden.py builds.
u_Puntos puntos() {
    // Arrays count from 1, so each list opens with a filler for slot 0 and nPtos is one less than
    // its length. The accented texts and the small negative height exercise text encoding and
    // exact doubles.
    u_Puntos p;
    p.nPtos = 2;
    p.Nmb.assign({"", "1", "Año"});
    p.X.assign({0.0, 500.25, 510.5});
    p.Y.assign({0.0, 4000.125, 4010.0});
    p.z.assign({0.0, 12.5, -0.0007});
    p.Codigo.assign({"", "BORDE", "**Árbol,1.5,100"});
    p.Inform.assign({"", "", "pozo nº 3"});
    p.CapaP.assign({0, 0, 1});
    return p;
}

u_Conexiones polilineas() {
    u_Conexiones c;
    c.NoPoli = 1;
    c.Cn.ReDim(1);
    c.Cn[1].nVer = 2;
    // Slot 0 lies outside the count of 2 vertices, yet it carries a value of its own; vertices 1
    // and 2 are the two points of puntos().
    c.Cn[1].Ver.assign({-3001, 1, 2});
    c.Cn[1].col = -1;
    c.Cn[1].Capa = 1;
    return c;
}

u_Capas capas() {
    u_Capas c;
    c.nocap = 1;
    c.Caprincipal = 1;
    // Slot 0 is a full layer record here, though nocap counts only "Taludes".
    c.Capas.assign({{"Prop=1;", VTrue, 7, 1, 0.25f}, {"Taludes", VFalse, 255, 2, 1.5f}});
    return c;
}

// Drawing 1 fills nearly every kind of record with differing values, so that swapped or skipped
// fields show up in the bytes. Drawing 2 is a bare "DATOS1" record.
u_Velmora2 proyecto() {
    u_Velmora2 s;
    s.N = 2;
    s.a = 1;
    s.D.ReDim(2);
    u_Velmora1& d = s.D[1];
    d.CLASE = "PLANTA";
    d.Nombre = "Dibujo_1";
    d.Cb.CLASE = 1; d.Cb.Nombre = "P-0+000"; d.Cb.Pk = 20.5; d.Cb.Otro = "Redibuja"; d.Cb.YDrh = -1.25;
    d.Pt = puntos();
    d.Tr.NoTri = 1;
    d.Tr.V1.assign({0, 1}); d.Tr.V2.assign({0, 2}); d.Tr.V3.assign({0, 2});
    d.Tr.TriCol = 65280;
    d.Cn = polilineas();
    d.TeX.NoTex = 1;
    d.TeX.TeX.ReDim(1);
    T_Texto& t = d.TeX.TeX[1];
    t.Text = "Cota 12,5 €"; t.CAP = 1; t.X1 = 1; t.Y1 = 2; t.Angl = 100; t.Alto = 0.25; t.Color = 1;
    t.estilo = "Arial"; t.Tipo = "12"; t.JustH = 1; t.JustV = 2; t.long_T = 3.5;
    d.Cp = capas();
    d.Cv.NoCurvas = 1;
    d.Cv.Param = {1, 2, 5.0, 1.0, 1, 2, 3, 120.0, 80.0, VTrue};
    d.Cv.Cv.ReDim(1);
    d.Cv.Cv[1].nVer = 2;
    d.Cv.Cv[1].Ver.assign({{0, 0, 0}, {1, 2, 100}, {3, 4, 100}});
    d.Cv.Cv[1].col = 5;
    d.Cv.Cv[1].Maest = VTrue;
    auto& z = d.Pr.Zm;
    z.MaxX = 510.5; z.MinX = 500.25; z.PasaMaxMin = VTrue; z.EE = 0.5; z.Def_Vert = 10;
    d.Pr.Pun.DibujaPtos = 1; d.Pr.Pun.Tamaño = 3; d.Pr.Pun.RotCód = 1; d.Pr.Pun.DecimalesZ = 3;
    d.Pr.Pols.DibujaPol = 1;
    d.Pr.Tri = {1, 1, 1.0, 5.0, 2, 3, 4, 0, 25, 0, 1, 6, 0};
    d.Pr.Cua = {100.0, 100.0, 1, 2, 1, 1, 3, 2, 0, 0, 0, 0, 2};
    d.Pr.Pref = {1.0, 2.0, 3.0, 0.0, 0.0, 0.0, 1, 0};
    d.OT = "0" + std::string(29, ' ');
    u_Velmora1& datos = s.D[2];
    datos.CLASE = "DATOS1";
    datos.Nombre = "Datos";
    // The no-triangles case: a count of -1 with arrays that are dimensioned but hold only slot 0.
    datos.Tr.NoTri = -1;
    for (auto* v : {&datos.Tr.V1, &datos.Tr.V2, &datos.Tr.V3}) v->ReDim(0);
    return s;
}

// Runs the Python encoder to write a file in the given mode and returns its bytes. A script that
// fails gives an empty string, so callers must check for that before comparing.
std::string golden(const test::TempDir& d, const char* modo) {
    const std::string ruta = (d.path() / (std::string("golden_") + modo + ".vel")).string();
    if (test::ejecuta({"python3", test::data_file(VLM_TEST_DATA, "vel_golden.py"), ruta, modo}).estado != 0) return {};
    return Lee_Fichero_Entero(ruta);
}

}  // namespace

// Writing is compared with bytes this program did not produce, so a mistake made alike in its
// encoder and decoder cannot cancel out.
TEST(FicheroVel, BytesIgualesAlCodificadorIndependiente) {
    test::TempDir d;
    const std::string esperado = golden(d, "new");
    ASSERT_FALSE(esperado.empty()) << "python3 golden encoder failed";
    const std::string ruta = (d.path() / "obra.vel").string();
    Escribe_Fichero_Vel(ruta, proyecto());
    const std::string escrito = Lee_Fichero_Entero(ruta);
    ASSERT_EQ(escrito.size(), esperado.size());
    // Compared through a bool so that a failure does not print the whole binary file.
    EXPECT_TRUE(escrito == esperado);
    const Contenido_Vel c = Decodifica_Fichero_Vel(esperado);
    EXPECT_EQ(c.version, Version_Vel::V600);
    EXPECT_TRUE(c.almacen == proyecto());
}

// An old file is decoded into the separate antiguo record, not into almacen, and its parts are
// compared with the same builders.
TEST(FicheroVel, AbreUnFicheroAntiguo) {
    test::TempDir d;
    const std::string bytes = golden(d, "old");
    ASSERT_FALSE(bytes.empty());
    const Contenido_Vel c = Decodifica_Fichero_Vel(bytes);
    ASSERT_EQ(c.version, Version_Vel::V120);
    EXPECT_EQ(c.antiguo.Vers, "Velmora 1.2.120");
    EXPECT_TRUE(c.antiguo.Pt == puntos());
    EXPECT_EQ(c.antiguo.Tr.NoTri, -1);
    EXPECT_TRUE(c.antiguo.cX == polilineas());
    EXPECT_TRUE(c.antiguo.Cp == capas());
    EXPECT_EQ(c.antiguo.Zm.EE, 0.5);
    EXPECT_EQ(c.antiguo.cK.Cotas, -1);
}

TEST(FicheroVel, CabecerasYCuerpos) {
    std::string visto;
    EXPECT_EQ(Examina_Cabecera_Vel(""), Rechazo_Vel::Vacio);
    EXPECT_EQ(Examina_Cabecera_Vel("Velmora 1.2", &visto), Rechazo_Vel::Cabecera);
    EXPECT_EQ(visto, "Velmora 1.2");
    // The program name is matched with its case.
    EXPECT_EQ(Examina_Cabecera_Vel("velmora 1.2.600", &visto), Rechazo_Vel::Cabecera);
    // The comma ends the text that is read back, so visto holds only "Velmora".
    EXPECT_EQ(Examina_Cabecera_Vel("Velmora,1.2.600xyz", &visto), Rechazo_Vel::Cabecera);
    EXPECT_EQ(visto, "Velmora");
    EXPECT_EQ(Examina_Cabecera_Vel("Velmora 1.2.700"), Rechazo_Vel::Ninguno);
    // For this version the header alone decodes without throwing; no body is asked for.
    EXPECT_EQ(Decodifica_Fichero_Vel("Velmora 1.2.700").version, Version_Vel::V700);

    // The cuts below start at 15, the length of "Velmora 1.2.600", which leaves a header and no
    // body, and end one byte short of the whole.
    const std::string b = Bytes_Fichero_Vel(proyecto());
    // Bytes after the body are ignored.
    EXPECT_TRUE(Decodifica_Fichero_Vel(b + "basura").almacen == proyecto());
    // A body that ends early is refused, wherever it is cut.
    for (std::size_t n : {std::size_t{15}, std::size_t{16}, std::size_t{40}, b.size() / 2, b.size() - 1})
        EXPECT_THROW(Decodifica_Fichero_Vel(std::string_view(b).substr(0, n)), ErrorFormato) << n;
}

// A save that fails must leave the previous file byte for byte as it was, whether the fault comes
// early or after much has been written.
TEST(FicheroVel, UnTextoQueNoCabeNoTocaElFichero) {
    test::TempDir d;
    const std::string ruta = (d.path() / "obra.vel").string();
    Escribe_Fichero_Vel(ruta, proyecto());
    const std::string antes = Lee_Fichero_Entero(ruta);
    u_Velmora2 s = proyecto();
    s.D[1].OT = std::string(70000, 'x');
    EXPECT_THROW(Escribe_Fichero_Vel(ruta, s), ErrorFormato);
    EXPECT_EQ(Lee_Fichero_Entero(ruta), antes);
    // The same fault after megabytes already streamed to the temporary.
    s.D[1].Pt.Nmb.ReDim(300'000);
    s.D[1].Pt.X.ReDim(300'000);
    // OT still holds the 70000 characters set above, so this save fails too, now with large point
    // arrays ahead of it.
    EXPECT_THROW(Escribe_Fichero_Vel(ruta, s), ErrorFormato);
    EXPECT_EQ(Lee_Fichero_Entero(ruta), antes);
    // A failed save must also remove its temporary, whose name contains ".tmp-".
    for (const auto& e : std::filesystem::directory_iterator(d.path()))
        EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();
}

// A project of many megabytes streams to the very bytes of its encoding.
TEST(FicheroVel, UnProyectoGrandeSaleIgualQueCodificado) {
    test::TempDir d;
    u_Velmora2 s = proyecto();
    auto& p = s.D[1].Pt;
    p.nPtos = 400'000;
    for (auto* a : {&p.Nmb, &p.Codigo, &p.Inform}) a->ReDim(p.nPtos);
    for (auto* a : {&p.X, &p.Y, &p.z}) a->ReDim(p.nPtos);
    p.CapaP.ReDim(p.nPtos);
    for (std::int32_t i = 1; i <= p.nPtos; ++i) {
        p.Nmb[i] = std::to_string(i);
        p.X[i] = i * 0.5;
        // Every seventh point gets a longer, accented code with its own number, so record lengths
        // vary along the file: point 6 has "TN", point 7 "Árbol de ribera número 7".
        p.Codigo[i] = i % 7 ? "TN" : "Árbol de ribera número " + std::to_string(i);
    }
    const std::string ruta = (d.path() / "grande.vel").string();
    Escribe_Fichero_Vel(ruta, s);
    const std::string escrito = Lee_Fichero_Entero(ruta);
    // Here the reference is the in-memory encoding, not the Python one: the streamed file must not
    // lose, repeat or reorder bytes.
    EXPECT_TRUE(escrito == Bytes_Fichero_Vel(s));
    EXPECT_TRUE(Decodifica_Fichero_Vel(escrito).almacen == s);
}
