/*
 * Tests the painting of blocks and the repaint during a drag with painters that record instead of
 * drawing. The fixture fills the store with a host drawing, two blocks and an overlay and takes
 * the place of servicio_vista().Bloq_pinta. Dibuja_Bloques then works from the host's point codes,
 * and each painting lands in pintados, which the tests compare in order. The last test feeds
 * scripted answers to the input boxes.
 */
#include "app/core/model/arrastre.h"
#include "app/core/model/bloques.h"
#include "app/core/model/tests/fixture_modelo.h"

using namespace vlm::test_modelo;
using namespace vlm::test_modelo;

namespace {

// One call of the block painter. Name, offset, scale and turn are copied during the call, because
// Insercion and Dibujo_Bloque are shared and may hold other values by the time a test looks.
struct Pintado {
    std::string bloque;  // name of the first point of the buffer
    double bx, by, ox, oy, escala, rotacion;
    std::int32_t color;
    bool marco;
};

// Record i: points 0..n with point 0 at (bx, by) and the given codes on 1..n.
void puntos_de(u_Velmora1& r, double bx, double by, std::vector<std::string> codigos, std::string nombre1) {
    pon_puntos(r.Pt, static_cast<int>(codigos.size()));
    r.Pt.X[0] = bx;
    r.Pt.Y[0] = by;
    for (std::size_t i = 0; i < codigos.size(); ++i) r.Pt.Codigo[i + 1] = codigos[i];
    if (!codigos.empty()) r.Pt.Nmb[1] = nombre1;
    r.Cp.nocap = 1;
    r.Cp.Capas.ReDim(1);
    // pon_puntos puts the points on layer 1, so this one layer serves them all; its colour 77 is
    // the one the first block is expected in.
    r.Cp.Capas[1] = udt_capa{"c", VTrue, 77, 0, 0};
}

}  // namespace

class Bloques_Modelo : public Modelo {
protected:
    vlm::platform::Superficie_Grabadora draw;
    std::vector<Pintado> pintados;
    void SetUp() override {
        Modelo::SetUp();
        vlm::servicio_vista().Bloq_pinta = [this](vlm::platform::Superficie&, double bx, double by, double,
                                                    std::int32_t color, bool marco) {
            pintados.push_back({Dibujo_Bloque.Pt.Nmb.UBound() >= 1 ? Dibujo_Bloque.Pt.Nmb[1] : "", bx, by, Insercion.X,
                                Insercion.Y, Insercion.Escala, Insercion.Rotacion, color, marco});
            // Scale and turn go back to neutral after the recording, so a 2 or a 50 in a later
            // entry would have to be set anew by the code under test.
            Insercion.Escala = 1;
            Insercion.Rotacion = 0;
        };
        pon_almacen({{"PLANTA", "Host"}, {"BLOQUE", "Pozo"}, {"BLOQUE", "Tapa"}, {"PLANTA", "Fondo"}});
        // Record 1 lends its arrays once loaded: given back, it is written
        // below like the others, then loaded again.
        vlm::modelo::Devuelve_Prestamo();
        puntos_de(Dibujos.D[1], 0, 0, {"**Pozo/2/50", "##Fondo", "##Host", "x"}, "h");
        Dibujos.D[1].Pt.X[1] = 110;
        Dibujos.D[1].Pt.Y[1] = 220;
        puntos_de(Dibujos.D[2], 10, 20, {"**Tapa", "y"}, "pozo");
        // Pozo's base is (10, 20) and the host's point is at (110, 220), which offsets the block
        // by (100, 200). This point, with Tapa's base (1, 1), then puts Tapa at 12 + 100 - 1 = 111
        // and 23 + 200 - 1 = 222.
        Dibujos.D[2].Pt.X[1] = 12;
        Dibujos.D[2].Pt.Y[1] = 23;
        puntos_de(Dibujos.D[3], 1, 1, {"z", "**Pozo"}, "tapa");
        puntos_de(Dibujos.D[4], 0, 0, {"f"}, "fondo");
        Velmora_Lee1(false);
    }
};

TEST_F(Bloques_Modelo, InsertionOverlayAndOneLevelOfNesting) {
    std::int32_t p = 0;
    draw.set_Enabled(false);
    Dibuja_Bloques(draw, p);
    ASSERT_EQ(pintados.size(), 3u);
    // The block at its point, scaled and turned as the code says.
    EXPECT_EQ(pintados[0].bloque, "pozo");
    EXPECT_DOUBLE_EQ(pintados[0].ox, 100);
    EXPECT_DOUBLE_EQ(pintados[0].oy, 200);
    EXPECT_DOUBLE_EQ(pintados[0].escala, 2);
    EXPECT_DOUBLE_EQ(pintados[0].rotacion, 50);
    EXPECT_EQ(pintados[0].color, 77);
    EXPECT_FALSE(pintados[0].marco);
    // Its "**Tapa" attribute: moved by the outer offset only; Tapa's own "**" is not followed.
    EXPECT_EQ(pintados[1].bloque, "tapa");
    EXPECT_DOUBLE_EQ(pintados[1].ox, 12 + 100 - 1);
    EXPECT_DOUBLE_EQ(pintados[1].oy, 23 + 200 - 1);
    EXPECT_DOUBLE_EQ(pintados[1].escala, 1);
    // The overlay at its own coordinates in red; "##Host" (itself) draws nothing.
    EXPECT_EQ(pintados[2].bloque, "fondo");
    EXPECT_DOUBLE_EQ(pintados[2].ox, 0);
    EXPECT_EQ(pintados[2].color, 255);
    EXPECT_TRUE(draw.Enabled());
    EXPECT_DOUBLE_EQ(Insercion.X, 0);
}

TEST_F(Bloques_Modelo, CommaCutsTheCodeAndLayersOffOrSuppressionDrawNothing) {
    // The first slash field is the scale, as in "**Pozo/2/50". Without the cut at the comma the 3
    // would be taken for it; the expected scale is 1 and the turn 0.
    Dibujo_Actual.Pt.Codigo[1] = "**Pozo,2/3";
    Dibujo_Actual.Pt.Codigo[2] = "x";
    std::int32_t p = 1;
    Dibuja_Bloques(draw, p);
    ASSERT_GE(pintados.size(), 1u);
    EXPECT_DOUBLE_EQ(pintados[0].escala, 1);
    EXPECT_DOUBLE_EQ(pintados[0].rotacion, 0);
    pintados.clear();
    Dibujo_Actual.Cp.Capas[1].activa = VFalse;
    Dibuja_Bloques(draw, p);
    p = 0;
    Dibuja_Bloques(draw, p);
    EXPECT_TRUE(pintados.empty());
    Dibujo_Actual.Cp.Capas[1].activa = VTrue;
    Vista_Estado.Bloques_Suprimidos = true;
    // The layer is on again, so the empty list now comes from the suppression. The 5 is a marker
    // value: still there afterwards, it shows that the extents were left alone too.
    Transitorio.Extension_Bloques[0] = 5;
    Dibuja_Bloques(draw, p);
    EXPECT_TRUE(pintados.empty());
    EXPECT_DOUBLE_EQ(Transitorio.Extension_Bloques[0], 5);
}

TEST_F(Bloques_Modelo, OneDrawingProjectDrawsNoBlocks) {
    // The host keeps its "**" and "##" codes; the count and the array shrink together so that N
    // still matches the last index.
    Dibujos.N = 1;
    Dibujos.D.ReDimPreserve(1);
    std::int32_t p = 0;
    Dibuja_Bloques(draw, p);
    EXPECT_TRUE(pintados.empty());
}

TEST_F(Bloques_Modelo, SheetFrameIsDrawnLastInSheetOutput) {
    // The asterisk belongs to the name: "***A4" is the prefix "**" followed by "*A4". The recorder
    // still reports "pozo", since it reads the first point's name and not the record's.
    Dibujos.D[2].Nombre = "*A4";
    Dibujo_Actual.Pt.Codigo[1] = "***A4";
    Dibujo_Actual.Pt.Codigo[4] = "**Tapa";
    Dibujo_Actual.Pt.Codigo[2] = "x";
    Pdf_Salida.ON = true;
    Vista_Estado.Marco_Modo = "C";
    Vista_Estado.Marco_Nombre = "*A4";
    Vista_Estado.Marco_Punto = 1;
    std::int32_t p = 0;
    Dibuja_Bloques(draw, p);
    // First visit of the frame: deferred, its nested block still drawn; then
    // point 4; then the frame itself, with its nested block again.
    std::vector<std::string> orden;
    for (auto& q : pintados) orden.push_back(q.bloque + (q.marco ? "!" : ""));
    EXPECT_EQ(orden, (std::vector<std::string>{"tapa", "tapa", "pozo!", "tapa"}));
    Pdf_Salida.ON = false;
}

// ---- drag repaint -------------------------------------------------------

using Arrastre_Modelo = Bloques_Modelo;

TEST_F(Arrastre_Modelo, PointFollowsTheCursorAndViewShiftsByTheDrag) {
    vlm::servicio_vista().draw = &draw;
    int repone = 0;
    std::vector<std::pair<std::string, int>> pintores;
    vlm::servicio_vista().Vista_Repon_Imagen = [&] { ++repone; };
    vlm::servicio_vista().Dibuja_Puntos_1 = [&](vlm::platform::Superficie*, std::int16_t t) { pintores.push_back({"puntos", t}); };
    vlm::servicio_vista().Dibuja_Polilinea1 = [&](vlm::platform::Superficie*, std::int16_t t) { pintores.push_back({"polis", t}); };
    Dibujo_Actual.Pun.DibujaPtos = 1;
    double x = 5, y = 6;
    Mueve_Punto_Cursor(x, y);  // nothing picked
    EXPECT_EQ(repone, 1);
    EXPECT_TRUE(pintores.empty());
    Raton_Estado.Punto_Picado = 2;
    Mueve_Punto_Cursor(x, y);
    EXPECT_DOUBLE_EQ(Dibujo_Actual.Pt.X[2], 5);
    EXPECT_EQ(pintores, (std::vector<std::pair<std::string, int>>{{"puntos", -3}}));
    pintores.clear();
    // The drag runs from P1 to P2: 13 - 10 = 3 and 6 - 10 = -4, the shift expected in Insercion.
    Raton_Estado.P1x = 10; Raton_Estado.P1y = 10; Raton_Estado.P2x = 13; Raton_Estado.P2y = 6;
    Desplaza_Vista_Arrastre(x, y);
    EXPECT_DOUBLE_EQ(Insercion.X, 3);
    EXPECT_DOUBLE_EQ(Insercion.Y, -4);
    EXPECT_EQ(pintores, (std::vector<std::pair<std::string, int>>{{"puntos", 3}, {"polis", 3}}));
    pintores.clear();
    Dibujo_Actual.Pun.DibujaPtos = 0;
    std::int16_t t = 2;
    Redibuja_Arrastre(t);
    EXPECT_TRUE(pintores.empty());
}

TEST_F(Arrastre_Modelo, CancelledInputBoxesAnswerTheirNoValue) {
    // One cancel for the number box and one for the text box. Neither box hands back its starting
    // value, 1.5 or "x": a cancelled number is -0.0007 and a cancelled text is empty.
    guion.imputs.push_back({"", vlm::Cierre::Cancelar});
    guion.imputs.push_back({"", vlm::Cierre::Cancelar});
    std::string t = "x", ti = "Cota de la plataforma:";
    std::int16_t dec = 2;
    EXPECT_DOUBLE_EQ(Pide_Numero(1.5, ti, dec), -0.0007);
    EXPECT_EQ(Pide_Texto(t, ti), "");
    guion.imputs.push_back({"12,5", vlm::Cierre::Aceptar});
    EXPECT_DOUBLE_EQ(Pide_Numero_1(0, ti), 12.5);
}
