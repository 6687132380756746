// What the linear-work panel shows by the kind of the current drawing.
#include <gtest/gtest.h>

#include "app/core/model/estado.h"
#include "app/roads/alineacion/panel_obra.h"
#include "app/roads/alineacion/parametros_obra.h"
#include "vlm_test/support.h"

using namespace vlm::roads;

namespace {

// The panel's mode is kept between calls, so it is cleared here along with the store and the
// current work.
struct Panel : ::testing::Test {
    vlm::test::FreshProfile perfil;
    void SetUp() override {
        vlm::Estado_Reinicia();
        Obra_Reinicia();
        Pdef_Modo().clear();
    }
    void TearDown() override { vlm::Estado_Reinicia(); }
    // A store of the classes given; the first is current, with `tipos` as its polylines.
    static void almacen(std::initializer_list<const char*> clases, std::initializer_list<std::int32_t> tipos) {
        // The drawings are named D1, D2 and so on by position, and the titles expected below show
        // that name.
        Dibujos.N = static_cast<std::int32_t>(clases.size());
        Dibujos.D.ReDim(Dibujos.N);
        std::int32_t j = 0;
        for (const char* c : clases) {
            auto& d = Dibujos.D[static_cast<std::size_t>(++j)];
            d.CLASE = c;
            d.Nombre = std::string("D") + std::to_string(j);
        }
        // The polylines below go into the current drawing, so the first one must be made current
        // before they are written.
        Dibujos.a = 1;
        auto& cn = Dibujo_Actual.Cn;
        cn.NoPoli = static_cast<std::int32_t>(tipos.size());
        cn.Cn.ReDim(cn.NoPoli);
        j = 0;
        for (const auto t : tipos) {
            auto& r = cn.Cn[static_cast<std::size_t>(++j)];
            // Each polyline gets its type in slot 0 and two vertex slots that are left unfilled:
            // the tests choose by type and number of polylines.
            r.nVer = 2;
            r.Ver.ReDim(2);
            r.Ver[0] = t;
        }
    }
};

}  // namespace

TEST_F(Panel, CadaClaseDeDibujoMuestraLoSuyo) {
    // The table pairs the drawings with what the panel shows. With a longitudinal drawing, a
    // polyline of type -401 gives a title. Polylines all of type 0 give an invitation in mode LG
    // if the other drawings are there, and a single -77 among them prevents it. A section drawing
    // without polylines shows nothing.
    struct Caso {
        std::initializer_list<const char*> clases;
        std::initializer_list<std::int32_t> tipos;
        bool visible, invita;
        const char* titulo;
        const char* modo;
    } casos[] = {
        {{"LONGITUDINAL"}, {0, -401}, true, false, "LONGITUDINAL - D1", ""},
        // An invitation needs a section drawing and three profiles.
        {{"LONGITUDINAL", "SECCION", "PERFIL", "PERFIL", "PERFIL"}, {0, 0}, true, true, "", "LG"},
        {{"LONGITUDINAL", "SECCION", "PERFIL", "PERFIL"}, {0, 0}, false, false, "", ""},
        {{"LONGITUDINAL", "SECCION", "PERFIL", "PERFIL", "PERFIL"}, {0, -77}, false, false, "", ""},
        {{"SECCION"}, {0}, true, true, "", "ST"},
        {{"SECCION"}, {}, false, false, "", ""},
        {{"SECCION"}, {-500}, true, false, "SECCION TIPO - D1", ""},
        {{"BLOQUE"}, {-500}, false, false, "", ""},
        {{"PLANTA", "Plataforma_Aislada"}, {-4001}, false, false, "", ""},
        {{"PLANTA"}, {-3001}, false, false, "", ""},
    };
    for (const auto& k : casos) {
        almacen(k.clases, k.tipos);
        // The calculation leaves its mode behind as a side effect, so it is emptied first and read
        // after the call.
        Pdef_Modo().clear();
        const auto p = FRA_Pdef_Calcula();
        SCOPED_TRACE(std::string(*k.clases.begin()) + " " + std::to_string(k.clases.size()));
        EXPECT_EQ(p.visible, k.visible);
        EXPECT_EQ(p.invita, k.invita);
        EXPECT_EQ(p.titulo, k.titulo);
        EXPECT_EQ(Pdef_Modo(), k.modo);
    }
    // The isolated platform, when a drawing bears its name.
    almacen({"PLANTA", "OTROS"}, {-4001});
    // What counts is the name of the drawing, not its class: in the table the same word given as a
    // class shows nothing. The name is set after the store is built, since building it writes D2
    // here. Capitals must match.
    Dibujos.D[2].Nombre = "Plataforma_Aislada";
    EXPECT_TRUE(Dibujo_Nombre_Hay("Plataforma_Aislada"));
    EXPECT_FALSE(Dibujo_Nombre_Hay("plataforma_aislada"));
    const auto p = FRA_Pdef_Calcula();
    EXPECT_EQ(p.titulo, "Plataforma");
    EXPECT_EQ(p.texto, "On");
}
