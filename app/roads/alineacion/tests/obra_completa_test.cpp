// The parts of a linear work found in the drawings store, and the message
// naming the one missing.
#include <gtest/gtest.h>

#include <vector>

#include "app/core/model/estado.h"
#include "app/roads/alineacion/obra_completa.h"
#include "app/roads/alineacion/parametros_obra.h"
#include "vlm_test/support.h"

using namespace vlm::roads;

namespace {

// A polyline to be stored: tipo goes into slot 0 of its vertex array and each vertex gets a point
// of its own.
struct Pol {
    std::int32_t tipo, vertices;
    const char* codigo = "";  // on its second vertex
    std::int32_t sobra = 0;   // vertex slots beyond the count
};
// A drawing to be stored. Its triangles are just a count, which is enough to stand for a terrain
// model.
struct Dib {
    const char* clase;
    const char* nombre;
    std::vector<Pol> pols;
    std::int32_t triangulos = 0;
};

// The store and the current work are global, so they are reset before each test, and the store
// again afterwards, to keep one case from reaching the next.
struct Completa : ::testing::Test {
    vlm::test::FreshProfile perfil;
    void SetUp() override {
        vlm::Estado_Reinicia();
        Obra_Reinicia();
    }
    void TearDown() override { vlm::Estado_Reinicia(); }
    // The store of the drawings given, none of them current.
    static void almacen(const std::vector<Dib>& dibujos) {
        // Replaces the whole store, so a test may call this once per case. The arrays are filled
        // from index 1, which is why the counters are incremented before use.
        Dibujos.N = static_cast<std::int32_t>(dibujos.size());
        Dibujos.D.ReDim(Dibujos.N);
        Dibujos.a = 0;
        std::int32_t k = 0;
        for (const auto& d : dibujos) {
            auto& r = Dibujos.D[static_cast<std::size_t>(++k)];
            r.CLASE = d.clase;
            r.Nombre = d.nombre;
            r.Tr.NoTri = d.triangulos;
            r.Cn.NoPoli = static_cast<std::int32_t>(d.pols.size());
            r.Cn.Cn.ReDim(r.Cn.NoPoli);
            std::int32_t j = 0;
            for (const auto& p : d.pols) {
                auto& c = r.Cn.Cn[static_cast<std::size_t>(++j)];
                c.nVer = p.vertices;
                // The array holds the count plus slot 0. The surplus lets a test make the array
                // longer than its count says.
                c.Ver.ReDim(p.vertices + p.sobra);
                c.Ver[0] = p.tipo;
                for (std::int32_t i = 1; i <= p.vertices; ++i) {
                    // Points are appended to those of the drawing's earlier polylines, so no two
                    // polylines share one.
                    const std::int32_t q = ++r.Pt.nPtos;
                    r.Pt.X.ReDimPreserve(q);
                    r.Pt.Y.ReDimPreserve(q);
                    r.Pt.Codigo.ReDimPreserve(q);
                    // Vertices lie 100 apart on a level line starting at X = 110, so a polyline of
                    // three is 200 long.
                    r.Pt.X[static_cast<std::size_t>(q)] = 100.0 * i + 10;
                    r.Pt.Y[static_cast<std::size_t>(q)] = 500;
                    if (i == 2) r.Pt.Codigo[static_cast<std::size_t>(q)] = p.codigo;
                    c.Ver[static_cast<std::size_t>(i)] = q;
                }
            }
        }
    }
};

// The axis polyline of work 1 and a terrain of two triangles.
const Dib kPlanta{"PLANTA", "Planta", {{-3001, 3}}, 2};
// The name ends in a space that matters: "Replanteo Eje 12" below must not pass for the
// setting-out drawing of Eje 1.
const Dib kReplanteo{"PLANTA", "Replanteo Eje 1 ", {}};
// The polyline of type -400 is the grade line; the one of type -300 beside it does not count as
// one.
const Dib kRasante{"LONGITUDINAL", "Rasante Eje 1", {{-300, 4}, {-400, 3}}};
const Dib kSeccion{"SECCION", "Tipo", {{-500, 4}}};

}  // namespace

TEST_F(Completa, ElMensajeNombraCadaParteQueFalta) {
    // Each case spoils one thing: an axis of another work, no triangles, a grade line of one
    // vertex or in the drawing of Eje 2, a section in a drawing of another class. The message is
    // compared whole, so wording and line breaks are fixed here.
    struct Caso {
        std::vector<Dib> dibujos;
        const char* falta;
    } casos[] = {
        {{kPlanta, kRasante, kSeccion}, ""},
        {{{"PLANTA", "Planta", {{-3002, 3}}, 2}, kRasante, kSeccion},
         "La obra lineal no tiene eje: crea el Eje 1 sobre una polilínea de la planta"},
        {{{"PLANTA", "Planta", {{-3001, 3}}}, kRasante, kSeccion},
         "No hay terreno: la planta no tiene Modelo Digital del Terreno"},
        {{kPlanta, kSeccion}, "El Eje 1 no tiene rasante"},
        {{kPlanta, {"LONGITUDINAL", "Rasante Eje 1", {{-300, 4}, {-400, 1}}}, kSeccion}, "El Eje 1 no tiene rasante"},
        {{kPlanta, {"LONGITUDINAL", "Rasante Eje 2", {{-400, 3}}}, kSeccion}, "El Eje 1 no tiene rasante"},
        {{kPlanta, kRasante}, "No hay Secciones Tipo"},
        {{kPlanta, kRasante, {"PLANTA", "Tipo", {{-500, 4}}}}, "No hay Secciones Tipo"},
        // Every part missing is named, in the order the work needs them.
        {{kPlanta}, "El Eje 1 no tiene rasante\nNo hay Secciones Tipo"},
        {{{"PLANTA", "Planta", {{-3001, 3}}}},
         "No hay terreno: la planta no tiene Modelo Digital del Terreno\nEl Eje 1 no tiene rasante\nNo hay Secciones "
         "Tipo"},
        {{{"PLANTA", "Planta", {}}},
         "La obra lineal no tiene eje: crea el Eje 1 sobre una polilínea de la planta\nNo hay terreno: la planta no "
         "tiene Modelo Digital del Terreno\nEl Eje 1 no tiene rasante\nNo hay Secciones Tipo"},
    };
    for (const auto& c : casos) {
        // The store is rebuilt for each case, so the result depends on that case's drawings alone.
        almacen(c.dibujos);
        EXPECT_EQ(Obra_Lineal_Falta(), c.falta);
    }
}

TEST_F(Completa, LaRasanteEsLaPrimeraDeDosVerticesOMas) {
    // In the first case the polyline of one vertex is passed over and the second is chosen. The
    // length runs from X = 110 to 310, which gives 200.
    struct Caso {
        Dib longitudinal;
        std::int32_t pol;
        double longitud;
        bool kv;
    } casos[] = {
        {{"LONGITUDINAL", "Rasante Eje 1", {{-400, 1}, {-400, 3}}}, 2, 200, false},
        {{"LONGITUDINAL", "Rasante Eje 1", {{-400, 3, "Kv=2500"}}}, 1, 200, true},
        // The flag reads the case as written.
        {{"LONGITUDINAL", "Rasante Eje 1", {{-400, 3, "KV=2500"}}}, 1, 200, false},
        // No grade line: the outputs keep what the caller passed.
        {{"LONGITUDINAL", "Rasante Eje 1", {{-300, 3}}}, -7, -7, false},
    };
    for (const auto& c : casos) {
        almacen({kPlanta, c.longitudinal});
        // The value -7 is no valid index or length, so finding it afterwards proves that the
        // output was not written.
        std::int32_t pol = -7;
        double longitud = -7;
        bool kv = false;
        // The result is the position of the longitudinal drawing in the store, and it is 2 even
        // when that drawing has no grade line.
        EXPECT_EQ(Clo_Busca_Rasante(pol, longitud, kv), 2);
        EXPECT_EQ(pol, c.pol);
        EXPECT_EQ(longitud, c.longitud);
        EXPECT_EQ(kv, c.kv);
    }
}

TEST_F(Completa, ElNombreAntiguoDelLongitudinalSeRenueva) {
    almacen({{"LONGITUDINAL", "Rasante Obra Lineal", {{-400, 2}}}});
    std::int32_t pol = 0;
    double longitud = 0;
    bool kv = false;
    EXPECT_EQ(Clo_Busca_Rasante(pol, longitud, kv), 1);
    // The search changes the store: a drawing found under the old name is renamed in place, so
    // later lookups see the new name.
    EXPECT_EQ(Dibujos.D[1].Nombre, "Rasante Eje 1");
}

TEST_F(Completa, SeccionesTipoDeCuatroVerticesYArrayCabal) {
    // All four polylines are of type -500. One has three vertices, one has four, one has five in
    // an array with two slots too many, and the last has four but lies in a PERFIL drawing.
    almacen({{"SECCION", "A", {{-500, 3}, {-500, 4}, {-500, 5, "", 2}}}, {"PERFIL", "B", {{-500, 4}}}});
    EXPECT_EQ(Clo_Secc_Hay(), 1);
}

TEST_F(Completa, ObraCompletaFueraDeSuReplanteo) {
    struct Caso {
        std::vector<Dib> dibujos;
        // The position of the current drawing, with 0 for none. The same three drawings that make
        // a complete work give false when the setting-out drawing is the current one.
        std::int32_t actual;
        bool hay;
    } casos[] = {
        // Only the longitudinal drawing is needed, not its grade line.
        {{kReplanteo, {"LONGITUDINAL", "Rasante Eje 1", {}}, kSeccion}, 0, true},
        {{kReplanteo, kRasante, kSeccion}, 1, false},
        {{{"PLANTA", "Replanteo Eje 12", {}}, kRasante, kSeccion}, 0, false},
        {{kReplanteo, kSeccion}, 0, false},
        {{kReplanteo, kRasante}, 0, false},
    };
    for (const auto& c : casos) {
        almacen(c.dibujos);
        Dibujos.a = c.actual;
        EXPECT_EQ(Clo_Hay_Obra(), c.hay);
    }
}

TEST_F(Completa, ElEjeYLasEtiquetasKvDeUnaPolilinea) {
    // These questions are asked of the current drawing, so it is filled directly and the store is
    // not used.
    auto& d = Dibujo_Actual;
    const char* codigos[] = {"", "kv=2500", "Kv=", "PK 10"};
    d.Pt.nPtos = 4;
    d.Pt.X.ReDim(4);
    d.Pt.Codigo.ReDim(4);
    // The codes count from 0 and the points from 1.
    for (std::size_t k = 1; k <= 4; ++k) d.Pt.Codigo[k] = codigos[k - 1];
    struct Caso {
        std::int32_t tipo;
        // Indices of points, not codes: {1, 2} joins the point without a code to the one with
        // "kv=2500".
        std::vector<std::int32_t> ver;
        bool eje, kv;
    } casos[] = {
        {-3001, {1, 2}, true, true},   // "kv=" in any case
        {-3002, {1, 4}, false, false}, // another work's axis, no Kv
        {-400, {3, 4}, false, true},   // "Kv=" with nothing after it is still a label
        {-400, {2}, false, false},     // one vertex never has Kv
    };
    d.Cn.NoPoli = 4;
    d.Cn.Cn.ReDim(4);
    for (std::size_t j = 1; j <= 4; ++j) {
        auto& c = d.Cn.Cn[j];
        const auto& v = casos[j - 1].ver;
        c.nVer = static_cast<std::int32_t>(v.size());
        c.Ver.ReDim(c.nVer);
        c.Ver[0] = casos[j - 1].tipo;
        for (std::size_t i = 0; i < v.size(); ++i) c.Ver[i + 1] = v[i];
    }
    // Leaves no work numbered, so the calls below have to settle on one by themselves.
    Obra_Numero_Pon(0);
    for (std::int32_t j = 1; j <= 4; ++j) {
        EXPECT_EQ(Pol_Es_Eje(j), casos[j - 1].eje) << j;
        EXPECT_EQ(Pol_Tiene_KV(j), casos[j - 1].kv) << j;
    }
    // Asked while no work was numbered: the answer is for work 1, which it stays.
    EXPECT_EQ(Obra_Actual().Numero, 1);
}
