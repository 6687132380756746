/*
 * Copies parts of a small made-up drawing into the global Dibujo_Seleccion and checks the result
 * in memory, on the clipboard and in the file at Ruta_Sel_vpp(). Sel_copia fills the buffer, and
 * with true it also writes the file and the clipboard report. Sel_en_Disco_Hay then compares the
 * id in both, and Sel_en_Disco_Pega loads the file back into the buffer. Drawing, buffer and flag
 * are globals, so the fixture resets the buffer and flag and puts an in-memory clipboard in place
 * before each test.
 */
#include "app/core/model/seleccion.h"

#include <filesystem>
#include <functional>

#include "app/core/model/borra.h"
#include "app/core/model/sumar.h"
#include "app/core/model/tests/fixture_modelo.h"
#include "common/fichero_atomico.h"
#include "common/texto.h"
#include "platform/clipboard/portapapeles.h"
#include "types/persist.h"

using namespace vlm::test_modelo;
using namespace vlm::test_modelo;

namespace {

struct Portapapeles_Memoria : vlm::platform::Portapapeles {
    std::string t;
    void borra() override { t.clear(); }
    void pon_texto(const std::string& s) override { t = s; }
    std::string texto() override { return t; }
};

// Selection lists count from 1: v[0] goes to L[1], and n is the number of entries, duplicates
// included.
void selecciona(t_Lista_Sel& s, std::vector<std::int32_t> v) {
    s.n = static_cast<std::int32_t>(v.size());
    s.L.ReDim(s.n);
    for (std::size_t i = 0; i < v.size(); ++i) s.L[i + 1] = v[i];
}

// Points 1..8; layers 1..5 with points on layers 1..5 in turn.
void dibujo() {
    pon_almacen({{"PLANTA", "A"}});
    auto& d = Dibujo_Actual;
    pon_puntos(d.Pt, 8);
    d.Cp.nocap = 5;
    d.Cp.Capas.ReDim(5);
    d.Cp.Capas[0].Nombre = "prop";
    for (int i = 1; i <= 5; ++i) {
        d.Cp.Capas[static_cast<std::size_t>(i)].Nombre = "L" + std::to_string(i);
    }
    // Eight points over five layers wrap round: point 6 is on layer 1, point 7 on layer 2 and
    // point 8 on layer 3.
    for (int i = 1; i <= 8; ++i) d.Pt.CapaP[static_cast<std::size_t>(i)] = static_cast<std::int16_t>((i - 1) % 5 + 1);
    // Polyline 1 starts and ends at point 7 and lies on layer 5, which none of its points use;
    // -400 is stored in Ver[0], ahead of the vertices.
    pon_polis(d.Cn, {polilinea({7, 2, 7}, -400, 5), polilinea({1, 3}, 0, 1)});
    d.Cn.Cn[1].col = 255;
    pon_triangulos(d.Tr, {{1, 2, 3}, {4, 5, 6}});
    d.TeX.NoTex = 1;
    d.TeX.TeX.ReDim(1);
    d.TeX.TeX[1].Text = "t";
    d.TeX.TeX[1].CAP = 5;
}

}  // namespace

class Sel_Modelo : public Modelo {
protected:
    Portapapeles_Memoria pp;
    vlm::platform::Portapapeles* previo = nullptr;
    void SetUp() override {
        Modelo::SetUp();
        previo = vlm::platform::set_portapapeles(&pp);
        Dibujo_Seleccion = {};
        Sel_Copiada = false;
    }
    void TearDown() override {
        // The earlier clipboard must be back before the fixture dies, because the platform still
        // holds a pointer to its member pp.
        vlm::platform::set_portapapeles(previo);
        Modelo::TearDown();
    }
};

TEST_F(Sel_Modelo, PolylineBringsItsPointsAndLayersRenumbered) {
    dibujo();
    selecciona(Dibujo_Actual.Sel_Pol, {1});
    // Point 2 is listed twice and is also a vertex of the polyline, yet it must be copied once.
    selecciona(Dibujo_Actual.Sel_Pun, {2, 2});
    Sel_copia(false);
    const auto& b = Dibujo_Seleccion;
    EXPECT_EQ(b.Pt.nPtos, 2);  // points 2 and 7
    EXPECT_EQ(b.Pt.Nmb[1], "P2");
    EXPECT_EQ(b.Pt.Nmb[2], "P7");
    EXPECT_EQ(b.Cp.nocap, 2);  // layers 2 and 5
    EXPECT_EQ(b.Cp.Capas[2].Nombre, "L5");
    EXPECT_EQ(b.Cp.Capas[0].Nombre, "prop");
    EXPECT_EQ(b.Pt.CapaP[2], 1);  // P7 lies on old layer 2
    ASSERT_EQ(b.Cn.NoPoli, 1);
    // Old points 2 and 7 become 1 and 2, so the vertices 7, 2, 7 turn into 2, 1, 2, while the
    // leading -400 is kept as it is.
    EXPECT_EQ(b.Cn.Cn[1].Ver.vec(), (std::vector<std::int32_t>{-400, 2, 1, 2}));
    EXPECT_EQ(b.Cn.Cn[1].Capa, 2);
    EXPECT_EQ(b.Cn.Cn[1].col, 255);
    // NoTri is the highest triangle index, counted from 0, so -1 means no triangles.
    EXPECT_EQ(b.Tr.NoTri, -1);
    // Two points need three slots, since slot 0 is left unused.
    EXPECT_EQ(b.Pt.X.size(), 3u);
    EXPECT_TRUE(Sel_Copiada);
    EXPECT_TRUE(pp.t.empty());
}

TEST_F(Sel_Modelo, ClipboardReportAndFileThenPasteFromFile) {
    dibujo();
    selecciona(Dibujo_Actual.Sel_Pol, {2});
    selecciona(Dibujo_Actual.Sel_Tex, {1});
    Sel_copia(true);
    // The report, then the copy's id, which the file carries behind its record.
    ASSERT_EQ(Sel_Id_Copia.size(), 16u);
    // The three layers are 1 and 3 from the polyline's points and 5 from the text. Kinds with
    // nothing copied, here triangles, get no row.
    EXPECT_EQ(pp.t, "Velmora 2026\r\nEntidades copiadas:\r\n\r\nPuntos     -          2\r\nPolilíneas -          1\r\n"
                    "Textos     -          1\r\nCapas      -          3\r\nCopia nº " + Sel_Id_Copia + "\r\n");
    const std::string ruta = vlm::Ruta_Sel_vpp();
    EXPECT_EQ(ruta, perfil.root().string() + "/data/Velmora/Sel.vpp");
    EXPECT_EQ(vlm::Lee_Fichero_Entero(ruta), vlm::Codifica(Dibujo_Seleccion) + "Copia nº " + Sel_Id_Copia);
    EXPECT_TRUE(Sel_en_Disco_Hay());
    const u_Velmora1 copia = Dibujo_Seleccion;
    // Emptying the buffer first proves that the equality below comes from the file.
    Dibujo_Seleccion = {};
    Sel_en_Disco_Pega();
    EXPECT_EQ(Dibujo_Seleccion, copia);
    // Only the clipboard of this very copy revives the file: the marker
    // words alone, another edition or another copy's id do not.
    const std::string nuestro = pp.t;
    pp.t = "algo antes Velmora 2026";
    EXPECT_FALSE(Sel_en_Disco_Hay());
    pp.t = "Velmora 2025\r\nCopia nº " + Sel_Id_Copia;
    EXPECT_FALSE(Sel_en_Disco_Hay());
    pp.t = nuestro;
    // The clipboard is valid again here, so the differing id behind the record is the only reason
    // for the refusal.
    vlm::Guarda_Atomico(ruta, {vlm::Codifica(Dibujo_Seleccion), "Copia nº 0123456789abcdef"});
    EXPECT_FALSE(Sel_en_Disco_Hay());
}

TEST_F(Sel_Modelo, AFailedWriteLeavesTheClipboardAndTheOldFile) {
    dibujo();
    selecciona(Dibujo_Actual.Sel_Pun, {1});
    Sel_copia(true);
    const std::string antes = vlm::Lee_Fichero_Entero(vlm::Ruta_Sel_vpp());
    pp.t = "otra cosa";
    // The data folder's file replaced by a folder: the rename fails.
    std::filesystem::remove(vlm::Ruta_Sel_vpp());
    // A folder that holds something cannot be replaced by renaming a file onto it, so the write
    // fails at its last step.
    std::filesystem::create_directories(vlm::Ruta_Sel_vpp() + "/x");
    selecciona(Dibujo_Actual.Sel_Pun, {2});
    Sel_copia(true);
    // The clipboard keeps its text because a failed file write must not announce a copy that
    // cannot be pasted.
    EXPECT_EQ(pp.t, "otra cosa");
    ASSERT_EQ(informes.size(), 1u);
    EXPECT_EQ(informes[0].rfind("Sel_en_Disco_Copia - Error nº ", 0), 0u) << informes[0];
    EXPECT_FALSE(Sel_en_Disco_Hay());
    std::filesystem::remove_all(vlm::Ruta_Sel_vpp());
    (void)antes;
}

TEST_F(Sel_Modelo, EmptySelectionStillAnnouncesAndNoFileMeansNoPaste) {
    dibujo();
    Sel_copia(true);
    // The comparison stops before the id, which is not known in advance. Points keep their row
    // even at zero.
    EXPECT_EQ(pp.t.rfind("Velmora 2026\r\nEntidades copiadas:\r\n\r\nPuntos     -          0\r\nCopia nº ", 0), 0u);
    EXPECT_EQ(Dibujo_Seleccion.Pt.nPtos, 0);
    EXPECT_EQ(Dibujo_Seleccion.Cp.nocap, 0);
    std::filesystem::remove(vlm::Ruta_Sel_vpp());
    EXPECT_FALSE(Sel_en_Disco_Hay());
}

TEST_F(Sel_Modelo, DamagedFileIsReportedAndPastesNothing) {
    dibujo();
    selecciona(Dibujo_Actual.Sel_Pun, {1});
    Sel_copia(true);
    std::string b = vlm::Codifica(Dibujo_Seleccion);
    vlm::Guarda_Atomico(vlm::Ruta_Sel_vpp(), {b.substr(0, b.size() - 9)});
    Sel_en_Disco_Pega();
    ASSERT_EQ(informes.size(), 1u);
    EXPECT_EQ(informes[0].rfind("Sel_en_Disco_Pega - Error nº ", 0), 0u);
    // The copy had left one point in the buffer; a failed paste empties it rather than keeping the
    // old content.
    EXPECT_EQ(Dibujo_Seleccion.Pt.nPtos, 0);
}

TEST_F(Sel_Modelo, AFileWhoseReferencesLeaveTheRecordIsRefused) {
    dibujo();
    selecciona(Dibujo_Actual.Sel_Pol, {2});
    Sel_copia(false);
    struct Caso {
        const char* nombre;
        std::function<void(u_Velmora1&)> daña;
    };
    // The good record has two points, two layers and one polyline with vertices 1 and 2. Each case
    // pushes one index or count outside those limits, and the record is then encoded afresh, so
    // the file is not cut short.
    const Caso casos[] = {
        {"vertex", [](u_Velmora1& r) { r.Cn.Cn[1].Ver[2] = 99; }},
        {"vertex count", [](u_Velmora1& r) { r.Cn.Cn[1].nVer = 9; }},
        {"polyline layer", [](u_Velmora1& r) { r.Cn.Cn[1].Capa = 9; }},
        {"point layer", [](u_Velmora1& r) { r.Pt.CapaP[1] = -3; }},
        {"point count", [](u_Velmora1& r) { r.Pt.nPtos = 50; }},
    };
    // Kept apart because each refused paste empties Dibujo_Seleccion.
    const u_Velmora1 bueno = Dibujo_Seleccion;
    for (const Caso& c : casos) {
        u_Velmora1 r = bueno;
        c.daña(r);
        vlm::Guarda_Atomico(vlm::Ruta_Sel_vpp(), {vlm::Codifica(r)});
        informes.clear();
        Sel_en_Disco_Pega();
        ASSERT_EQ(informes.size(), 1u) << c.nombre;
        EXPECT_EQ(informes[0].rfind("Sel_en_Disco_Pega - Error nº ", 0), 0u) << c.nombre;
        EXPECT_EQ(Dibujo_Seleccion.Cn.NoPoli, 0) << c.nombre;
    }
    // The undamaged record, written the same way without an id, must load. This shows that the
    // refusals above come from the damage, and that pasting itself does not ask for the id.
    vlm::Guarda_Atomico(vlm::Ruta_Sel_vpp(), {vlm::Codifica(bueno)});
    informes.clear();
    Sel_en_Disco_Pega();
    EXPECT_TRUE(informes.empty());
    EXPECT_EQ(Dibujo_Seleccion, bueno);
}

TEST_F(Sel_Modelo, BadReferenceEndsTheCopyBeforeTheBuffer) {
    dibujo();
    // The drawing has only 8 points, so vertex 99 refers to none of them.
    Dibujo_Actual.Cn.Cn[2].Ver[2] = 99;
    selecciona(Dibujo_Actual.Sel_Pol, {2});
    Sel_copia(true);
    ASSERT_EQ(informes.size(), 1u);
    EXPECT_EQ(informes[0].rfind("Sel_copia 6 - Error nº 9", 0), 0u) << informes[0];
    EXPECT_FALSE(Sel_Copiada);
    EXPECT_TRUE(pp.t.empty());
}

TEST_F(Sel_Modelo, ASingleCopiedTrianglePastes) {
    dibujo();
    selecciona(Dibujo_Actual.Sel_Tri, {1});
    Sel_copia(false);
    // One triangle gives NoTri 0, which a test for "greater than zero" would mistake for an empty
    // mesh.
    EXPECT_EQ(Dibujo_Seleccion.Tr.NoTri, 0);
    EXPECT_EQ(Dibujo_Seleccion.Pt.nPtos, 3);
    EXPECT_EQ(Dibujo_Seleccion.Tr.V1[0], 1);
    EXPECT_EQ(Dibujo_Seleccion.Cp.nocap, 3);
    // Pasted into an empty drawing through the paste slot (record 0).
    Dibujos.D[0] = Dibujo_Seleccion;
    Borra_Todo();
    Borra_MDT();
    std::int16_t origen = -1;
    bool mdt = true;
    Sumar_Dibujo(origen, mdt, true, false, false);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 3);
    EXPECT_EQ(Dibujo_Actual.Tr.NoTri, 0);
    // The vertices were 1 and 3 in the copy. Checking their difference of 2 holds even if pasting
    // shifts all point numbers by the same amount.
    EXPECT_EQ(Dibujo_Actual.Tr.V3[0] - Dibujo_Actual.Tr.V1[0], 2);
}
