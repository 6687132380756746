// Drawing classes and store housekeeping, recent work files and the view
// transforms.
#include <gtest/gtest.h>

#include <cmath>

#include "app/core/model/clases.h"
#include "app/core/model/entidades_visibles.h"
#include "app/core/model/recientes.h"
#include "app/core/model/transformadas.h"
#include "app/core/model/tests/comun.h"
#include "common/registro.h"
#include "platform/dialogs/dialogos_guion.h"
#include "vlm_test/support.h"

using namespace vlm::test_modelo;

namespace {

// Record 0 is not used: pair i lands in D[i + 1], and N is set together with the array bound.
// Dibujos.a is left alone, so a test that depends on the current drawing sets it afterwards.
void almacen(std::vector<std::pair<std::string, std::string>> clases_y_nombres) {
    Dibujos.N = static_cast<std::int32_t>(clases_y_nombres.size());
    Dibujos.D.ReDim(Dibujos.N);
    for (std::size_t i = 0; i < clases_y_nombres.size(); ++i) {
        Dibujos.D[i + 1].CLASE = clases_y_nombres[i].first;
        Dibujos.D[i + 1].Nombre = clases_y_nombres[i].second;
    }
}

}  // namespace

// The call writes to the store as well as to the counters: record 4 goes in with an empty class
// and must come out as "OTROS" before the counts are compared.
TEST_F(ModeloDibujo, NumerosDeDibujosPorClase) {
    almacen({{"PLANTA", "a"}, {"PLANOS", "h"}, {"PLANTA", "b"}, {"", "otro informe"}, {"PLANTA", "c"}});
    m_Numeros_de_Dibujos();
    EXPECT_EQ(Dibujos.D[4].CLASE, "OTROS");
    EXPECT_EQ(Numeros_de_Dibujos[0], 3);
    EXPECT_EQ(Numeros_de_Dibujos[1], 1);
    EXPECT_EQ(Numeros_de_Dibujos[8], 1);
    EXPECT_EQ(Numeros_de_Dibujos[9], 2);
    EXPECT_EQ(Numeros_de_Dibujos[10], 1);
    EXPECT_EQ(Numeros_de_Dibujos[11], 4);
    EXPECT_EQ(Numeros_de_Dibujos[2], 0);
    EXPECT_EQ(Numeros_de_Dibujos[3], 0);
    EXPECT_EQ(vlm::Clave_Carpeta("PERFIL"), "PER");
    EXPECT_EQ(vlm::Clave_Carpeta("DATOS1"), "");
}

// The first call must append the data record behind the one drawing, the second must find that
// same record again.
TEST_F(ModeloDibujo, BuscaDatos1) {
    almacen({{"PLANTA", "a"}});
    Busca_Datos1("Proyecto");
    ASSERT_EQ(Dibujos.N, 2);
    EXPECT_EQ(Indice_Datos1, 2);
    const auto& r = Dibujos.D[2];
    EXPECT_EQ(r.CLASE, "DATOS1");
    EXPECT_EQ(r.Nombre, "Proyecto");
    EXPECT_EQ(r.Pt.nPtos, 1000);
    EXPECT_EQ(r.Pt.CapaP.UBound(), 1000);
    EXPECT_EQ(r.TeX.TeX.UBound(), 1000);
    // This value marks the record. If the second call rebuilt it instead of reusing it, X[5] would
    // no longer be 3; the empty name passed there must not replace "Proyecto" either.
    Dibujos.D[2].Pt.X[5] = 3;
    Busca_Datos1("");
    EXPECT_EQ(Dibujos.N, 2);
    EXPECT_EQ(Dibujos.D[2].Nombre, "Proyecto");
    EXPECT_EQ(Dibujos.D[2].Entidades().Pt.X[5], 3);
    // The data record is number 2, so an index of 1 shows that looking it up does not make it the
    // current drawing.
    EXPECT_EQ(Dibujos.a, 1);
}

// Spare records beyond N (a store whose bound runs ahead of its count) do not
// become drawings: the data record is appended at N + 1, empty.
TEST_F(ModeloDibujo, BuscaDatos1AñadeTrasN) {
    almacen({{"PLANTA", "a"}, {"PLANTA", "resto"}, {"PLANTA", "resto"}});
    Dibujos.N = 1;
    // Leftover data in the spare record 2. The appended record takes that same place and must read
    // 0 here, not 7.
    Dibujos.D[2].Pt.X.ReDim(3);
    Dibujos.D[2].Pt.X[2] = 7;
    Busca_Datos1("");
    ASSERT_EQ(Dibujos.N, 2);
    EXPECT_EQ(Indice_Datos1, 2);
    // The bound comes down from 3 to 2, so the second spare record is gone as well.
    EXPECT_EQ(Dibujos.D.UBound(), 2);
    EXPECT_EQ(Dibujos.D[2].CLASE, "DATOS1");
    EXPECT_EQ(Dibujos.D[2].Nombre, "");
    EXPECT_EQ(Dibujos.D[2].Entidades().Pt.X[2], 0);
    EXPECT_EQ(Dibujos.D[1].Nombre, "a");
}

TEST_F(ModeloDibujo, LimpiaDibujos) {
    // Records 3 and 5 have to go: one has neither class nor name, the other is a second DATOS1. An
    // empty class alone is no reason to drop a record, as "con nombre" shows.
    almacen({{"PLANTA", "a"}, {"DATOS1", "d"}, {"", ""}, {"", "con nombre"}, {"DATOS1", "e"}, {"PLANOS", "p"}});
    Dibujos.a = 6;
    Limpia_Dibujos();
    ASSERT_EQ(Dibujos.N, 4);
    EXPECT_EQ(Dibujos.D.UBound(), 4);
    EXPECT_EQ(Dibujos.D[2].Nombre, "d");
    EXPECT_EQ(Dibujos.D[3].Nombre, "con nombre");
    EXPECT_EQ(Dibujos.D[4].Nombre, "p");
    // The index follows its drawing: "p" was number 6 and two records before it were removed, 6 -
    // 2 = 4.
    EXPECT_EQ(Dibujos.a, 4);

    // The current drawing dropped: the last regular one is loaded.
    almacen({{"PLANTA", "a"}, {"", ""}, {"PLANTA", "b"}, {"DATOS1", "d"}});
    // Two points make "b" recognisable. After the clean-up the store is a, b, d; index 2 is "b",
    // since the DATOS1 record at the end does not count as a regular drawing, and the point count
    // shows that its entities were loaded too.
    pon_puntos(Dibujos.D[3].Pt, 2);
    Dibujos.a = 2;
    Limpia_Dibujos();
    EXPECT_EQ(Dibujos.N, 3);
    EXPECT_EQ(Dibujos.a, 2);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 2);
}

TEST_F(ModeloDibujo, DibujosComprueba) {
    vlm::platform::DialogosGuionados dlg;
    // From here to the end of the test the messages are recorded in dlg.llamadas, where their
    // number, order and text can be checked.
    vlm::platform::DialogosGuionados::Instala instala(dlg);

    // Empty array: both messages, one empty drawing.
    Dibujos.D.Erase();
    Dibujos.N = 3;
    Dibujos_Comprueba();
    ASSERT_EQ(dlg.llamadas.size(), 2u);
    EXPECT_EQ(dlg.llamadas[0].prompt, "Error corregido en fichero");
    EXPECT_EQ(dlg.llamadas[1].prompt, "Error corregido en fichero_");
    EXPECT_EQ(dlg.llamadas[1].title, "Velmora");
    EXPECT_EQ(dlg.llamadas[1].style, vlm::platform::msg::Information);
    EXPECT_EQ(Dibujos.D.UBound(), 1);
    EXPECT_EQ(Dibujos.N, 1);
    EXPECT_EQ(Dibujos.a, 1);

    // The current index beyond the records used to wipe the whole project;
    // now it is brought back into range and every drawing is kept.
    dlg.llamadas.clear();
    almacen({{"PLANTA", "a"}, {"PLANTA", "b"}, {"PLANOS", "c"}});
    // Both numbers exceed the three records present. Each is expected to come back to 3, and
    // because the array is not empty only the message with the trailing underscore appears.
    Dibujos.a = 7;
    Dibujos.N = 5;
    Dibujos_Comprueba();
    ASSERT_EQ(dlg.llamadas.size(), 1u);
    EXPECT_EQ(dlg.llamadas[0].prompt, "Error corregido en fichero_");
    EXPECT_EQ(Dibujos.N, 3);
    EXPECT_EQ(Dibujos.a, 3);
    EXPECT_EQ(Dibujos.D[3].Nombre, "c");

    // A sound store: no message.
    dlg.llamadas.clear();
    // N is still 3 from the repair above, so index 2 is in range and nothing needs correcting.
    Dibujos.a = 2;
    Dibujos_Comprueba();
    EXPECT_TRUE(dlg.llamadas.empty());
}

namespace {

struct Lista {
    std::string f1, f2, f3;
};

// Writes the entries directly instead of through Ficheros_Registra, so a case can start from a
// list that function would not produce, such as one holding "0" or a relative path.
void pon_lista(const Lista& l) {
    R_Grabar_un_dato_en_Win("Velmora", "Fichero", "seguridad 1", l.f1);
    R_Grabar_un_dato_en_Win("Velmora", "Fichero", "seguridad 2", l.f2);
    R_Grabar_un_dato_en_Win("Velmora", "Fichero", "seguridad 3", l.f3);
}

// The fallback "0" differs from an empty entry, so a test can tell a slot that was written empty
// from one that was not written.
Lista lee_lista() {
    return {R_Lee_un_dato_en_Win("Velmora", "Fichero", "seguridad 1", "0"),
            R_Lee_un_dato_en_Win("Velmora", "Fichero", "seguridad 2", "0"),
            R_Lee_un_dato_en_Win("Velmora", "Fichero", "seguridad 3", "0")};
}

}  // namespace

TEST_F(ModeloDibujo, FicherosRecientes) {
    // Four forms of absolute path: drive with backslashes, root slash, network share and drive
    // with forward slashes. The cases expect all of them to be kept in the list, while "0" and a
    // relative path are dropped.
    const std::string A = "C:\\Obras\\a.vel", B = "/home/ana/obras/b.vel", C = "\\\\Server\\Obras\\c.vel",
                      D = "D:/d.vel";
    // A path already listed moves to the front and the others keep their order; a new one pushes
    // out the last, so A, B, C plus D gives D, A, B. The final case shows that letter case counts:
    // "c:\obras\a.vel" is a new entry beside A.
    struct Caso {
        Lista antes;
        std::string ruta;
        Lista despues;
    } casos[] = {
        {{A, B, C}, B, {B, A, C}},
        {{A, B, C}, C, {C, A, B}},
        {{A, B, C}, D, {D, A, B}},
        {{A, "0", "relativo\\x.vel"}, D, {D, A, ""}},
        {{A, B, C}, "c:\\obras\\a.vel", {"c:\\obras\\a.vel", A, B}},
    };
    for (const Caso& c : casos) {
        // A profile per case keeps the entries of one case from reaching the next.
        vlm::test::FreshProfile perfil;
        pon_lista(c.antes);
        Ficheros_Registra(c.ruta);
        const Lista l = lee_lista();
        EXPECT_EQ(l.f1, c.despues.f1) << c.ruta;
        EXPECT_EQ(l.f2, c.despues.f2) << c.ruta;
        EXPECT_EQ(l.f3, c.despues.f3) << c.ruta;
    }
    {
        vlm::test::FreshProfile perfil;
        Ficheros_Registra(A);
        const Lista l = lee_lista();
        EXPECT_EQ(l.f1, A);
        EXPECT_EQ(l.f2, "");
        EXPECT_EQ(l.f3, "");
        // Registering the first entry again writes nothing.
        R_Grabar_un_dato_en_Win("Velmora", "Fichero", "seguridad 3", "marca");
        // The marker is no absolute path, so rewriting the list would lose it; finding it again
        // proves that the slots were not touched.
        Ficheros_Registra(A);
        EXPECT_EQ(lee_lista().f3, "marca");
        Ficheros_Registra("");
        EXPECT_EQ(lee_lista().f1, A);
    }
}

TEST_F(ModeloDibujo, TransformacionesDePantalla) {
    auto& z = Dibujo_Actual.Zm;
    // With these values pixel 10 gives 10 * 0.5 + 1000 = 1005. Screen Y grows downwards, so row 0
    // is the top: (400 - 0) * 0.5 / 1 + 2000 = 2200.
    z.EE = 0.5; z.Ox = 1000; z.oY = 2000; z.DrawY = 400; z.Def_Vert = 1;
    EXPECT_EQ(Pantalla_a_X(10), 1005);
    EXPECT_EQ(Pantalla_a_Y(0), 2200);
    EXPECT_EQ(Pantalla_a_Y(400), 2000);
    EXPECT_EQ(Pixeles_a_Metros(8), 4);
    EXPECT_EQ(Metros_a_Pixeles(4), 8);
    EXPECT_EQ(Pixeles_sin_Escala(12.5f), 12.5);
    // The vertical exaggeration divides the height only: 400 * 0.5 / 10 = 20 above oY.
    z.Def_Vert = 10;
    EXPECT_EQ(Pantalla_a_Y(0), 2020);
    z.Def_Vert = 0;
    EXPECT_EQ(Pantalla_a_Y(0), 2200);
    EXPECT_EQ(z.Def_Vert, 1);

    // Round trip with the world-to-screen rule: at most one EE below.
    for (double X : {1000.0, 1003.3, 1099.99}) {
        // For 1003.3 the pixel is floor(6.6) = 6, which converts back to 1003, 0.3 below the
        // start.
        const double px = std::floor((X - z.Ox) / z.EE);
        const double back = Pantalla_a_X(static_cast<float>(px));
        EXPECT_LE(back, X);
        EXPECT_GT(back, X - z.EE);
    }

    // PDF output onto a page twice as wide as the drawing area.
    const double fuera = Pantalla_a_X(20);
    Pdf_Salida.ON = true;
    Pdf_Salida.W = 1600;
    Pdf_Salida.H = 1200;
    // Needed before the first conversion with the output on, because the area size is the divisor
    // there. Pixel 10 of 800 becomes 20 of 1600, the value stored in fuera.
    vlm::servicio_vista().Area_Dibujo_Tamaño = [](float& sw, float& sh) { sw = 800; sh = 400; };
    EXPECT_EQ(Pantalla_a_X(10), fuera);
    EXPECT_EQ(Pantalla_a_Y(100), (400 - 300) * 0.5 + 2000);
    // The inverse of Metros_a_Pixeles during output is the DPI variant, as both apply the page
    // ratio. The tolerance is relative because the values pass through float.
    for (float p : {1.0f, 3.3f, 250.7f}) EXPECT_NEAR(Metros_a_Pixeles(static_cast<float>(Pixeles_a_Metros_DPI(p))), p, 1e-4 * p);
    EXPECT_EQ(Pixeles_a_Metros(8), 4);  // no print handling

    vlm::servicio_vista().Area_Dibujo_Tamaño = [](float& sw, float& sh) { sw = 0; sh = 0; };
    EXPECT_THROW(Pantalla_a_X(1), vlm::VbError);
    // Output off again, so what follows depends on EE alone: multiplying by 0 gives 0, dividing by
    // it throws error 11.
    Pdf_Salida.ON = false;
    z.EE = 0;
    EXPECT_EQ(Pixeles_a_Metros(5), 0);
    try {
        Metros_a_Pixeles(1);
        ADD_FAILURE();
    } catch (const vlm::VbError& e) {
        EXPECT_EQ(e.numero(), 11);
    }
}

// After an import each kind the drawing now holds is shown; a switch that
// was on stays on, and one triangle (slot 0) is not yet a model to show.
TEST_F(ModeloDibujo, LasEntidadesQueHayQuedanALaVista) {
    struct Caso {
        // ultimo_triangulo is an index, not a count: -1 means no triangles, 0 means one and 1
        // means two, the first value that turns the triangles on.
        int puntos, ultimo_triangulo, polilineas, textos;
        int antes;  // every switch before the call
        int ptos, tri, pol, tex;
    };
    const Caso casos[] = {
        {0, -1, 0, 0, 0, 0, 0, 0, 0},
        {3, 0, 0, 0, 0, 1, 0, 0, 0},
        {3, 1, 0, 0, 0, 1, 1, 0, 0},
        {3, 1, 2, 1, 0, 1, 1, 1, 1},
        {0, -1, 0, 0, 1, 1, 1, 1, 1},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(testing::Message() << k.puntos << " " << k.ultimo_triangulo << " " << k.polilineas << " " << k.antes);
        auto& d = Dibujo_Actual;
        d.Pt.nPtos = k.puntos;
        d.Tr.NoTri = k.ultimo_triangulo;
        d.Cn.NoPoli = k.polilineas;
        d.TeX.NoTex = k.textos;
        // All four switches start equal. The last row starts them at 1 with no entities and
        // expects 1 back, so the call may turn switches on but not off.
        d.Pun.DibujaPtos = d.Tri.DibujarTrianulos = d.Pols.DibujaPol = d.Pun.posNum = k.antes;
        Entidades_Vista_Activa();
        EXPECT_EQ(d.Pun.DibujaPtos, k.ptos);
        EXPECT_EQ(d.Tri.DibujarTrianulos, k.tri);
        EXPECT_EQ(d.Pols.DibujaPol, k.pol);
        EXPECT_EQ(d.Pun.posNum, k.tex);
    }
}
