// Block codes, the insertion dialogs and the painting of an insertion.
#include "app/core/servicios/vista.h"
#include "app/render/bloques.h"

#include "app/core/model/bloques.h"
#include "app/core/model/registros.h"
#include "app/render/tests/comun.h"
#include "common/registro.h"

namespace gdi = vlm::platform;
using vlm::Cierre;

using Bloques = vlm::test_render::Render;

// The name, scale and rotation start from sentinel values, so a field that Bloque_Codigo_Lee
// leaves untouched would show. The code is passed by reference and comes back cut to the part that
// was read: in "**Casa/2,5/10" the comma ends it, leaving "**Casa/2", scale 2 and rotation 0. A
// scale of 0 or below, or a missing one, reads as 1, yet its text stays in the code.
TEST(CodigoBloque, TheGrammar) {
    const struct {
        std::string codigo, nombre;
        double escala, giro;
        std::string despues;
    } casos[] = {
        {"**Casa", "Casa", 1, 0, "**Casa"},
        {"**Casa/2", "Casa", 2, 0, "**Casa/2"},
        {"**Casa//50", "Casa", 1, 50, "**Casa//50"},
        {"**Casa/0/50", "Casa", 1, 50, "**Casa/0/50"},
        {"**Casa/-3", "Casa", 1, 0, "**Casa/-3"},
        {"**Casa/2,5/10", "Casa", 2, 0, "**Casa/2"},
        {"**Casa/2.5/10,more text", "Casa", 2.5, 10, "**Casa/2.5/10"},
        {"**/2", "", 2, 0, "**/2"},
        {"***A3 Formato/0.5/100", "*A3 Formato", 0.5, 100, "***A3 Formato/0.5/100"},
    };
    for (auto c : casos) {
        std::string codigo = c.codigo, nombre = "previo";
        double giro = 7, escala = 7;
        Bloque_Codigo_Lee(codigo, nombre, giro, escala);
        EXPECT_EQ(nombre, c.nombre) << c.codigo;
        EXPECT_EQ(escala, c.escala) << c.codigo;
        EXPECT_EQ(giro, c.giro) << c.codigo;
        EXPECT_EQ(codigo, c.despues) << c.codigo;
    }
    // An empty code keeps the previous name but still resets the scale to 1 and the rotation to 0,
    // so a caller can't take an unchanged name as a sign that nothing was written.
    std::string vacio, nombre = "previo";
    double giro = 7, escala = 7;
    Bloque_Codigo_Lee(vacio, nombre, giro, escala);
    EXPECT_EQ(nombre, "previo");
    EXPECT_EQ(escala, 1);
    EXPECT_EQ(giro, 0);
}

// A scale of 1 and a rotation of 0 are left out, but a rotation alone keeps the empty scale field,
// hence the double slash. Numbers get two decimals with a point, because a comma would end the
// code when it is read back; 0.333 therefore returns as 0.33.
TEST(CodigoBloque, SuffixesWrittenByTheDialogs) {
    EXPECT_EQ(Bloque_Sufijo(1, 0), "");
    EXPECT_EQ(Bloque_Sufijo(2.5, 0), "/2.50");
    EXPECT_EQ(Bloque_Sufijo(1, 50), "//50.00");
    EXPECT_EQ(Bloque_Sufijo(0.5, 100), "/0.50/100.00");
    EXPECT_EQ(Bloque_Sufijo(1, 12.5), "//12.50");
    EXPECT_EQ(Bloque_Sufijo(0.333, 0), "/0.33");
}

// Sheet printing turns the page, not the drawing: the sheet format keeps the
// rotation it was inserted with, so the turned page stands it upright.
TEST_F(Bloques, SheetBlocksKeepTheirRotationInSheetPrinting) {
    // Only the first two asterisks are the prefix; the third belongs to the name and marks a sheet
    // block. The same string can be read again below because a well-formed code comes back
    // unchanged.
    std::string codigo = "***A4/2/50", nombre;
    double giro = 0, escala = 0;
    Bloque_Codigo_Lee(codigo, nombre, giro, escala);
    EXPECT_EQ(giro, 50);
    Pdf_Salida.ON = true;
    Vista_Estado.Marco_Modo = "C";
    Bloque_Codigo_Lee(codigo, nombre, giro, escala);
    EXPECT_EQ(giro, 50);
    codigo = "**Casa//50";
    Bloque_Codigo_Lee(codigo, nombre, giro, escala);
    EXPECT_EQ(giro, 50);
}

namespace {

// Records 1..n of the given classes and names; drawing a current.
void almacen(const std::vector<std::pair<std::string, std::string>>& rs, std::int32_t a = 1) {
    // The pairs count from 0 and the records from 1, which leaves 0 free to mean "not found" in
    // the lookups.
    Dibujos.D.ReDim(static_cast<std::int32_t>(rs.size()));
    for (std::size_t i = 0; i < rs.size(); ++i) {
        Dibujos.D[i + 1].CLASE = rs[i].first;
        Dibujos.D[i + 1].Nombre = rs[i].second;
    }
    Dibujos.N = static_cast<std::int32_t>(rs.size());
    Dibujos.a = a;
}

}  // namespace

TEST_F(Bloques, LookupSkipsTheDataRecord) {
    // The first match wins whatever its class: the PLANTA at 3 is returned before the BLOQUE at 4,
    // while the DATOS1 record with the same name is passed over. Case matters, so "arbol" finds
    // nothing.
    almacen({{"DATOS1", "Casa"}, {"BLOQUE", "Arbol"}, {"PLANTA", "Casa"}, {"BLOQUE", "Casa"}});
    EXPECT_EQ(Dibujo_Datos_Busca("Casa"), 3);
    EXPECT_EQ(Dibujo_Datos_Busca("Arbol"), 2);
    EXPECT_EQ(Dibujo_Datos_Busca("arbol"), 0);
    almacen({{"DATOS1", "Casa"}});
    EXPECT_EQ(Dibujo_Datos_Busca("Casa"), 0);
}

TEST_F(Bloques, InsertDialogBuildsTheCodeAndRemembersIt) {
    almacen({{"PLANTA", "Planta_1"}, {"BLOQUE", "Arbol"}, {"BLOQUE", "Casa"}});
    // The scripted answer types 2.5 in field 2 (scale) and 100 in field 3 (rotation), and makes
    // choice 2 in field 1, which gives Casa. The dialog's code then carries both numbers rewritten
    // with two decimals.
    guion.propiedades.push_back({Cierre::Aceptar, {{2, "2.5"}, {3, "100"}}, {{1, 2}}, {}});
    std::string codigo = "x";
    Propiedades_Bloque(codigo);
    EXPECT_EQ(codigo, "**Casa/2.50/100.00");
    ASSERT_EQ(guion.prop_pedidas.size(), 1u);
    EXPECT_EQ(guion.prop_pedidas[0].titulo, "Insertar Bloque:");
    // Next time the dialog offers Casa with its scale and rotation: accepted
    // untouched, it gives the same code.
    Propiedades_Bloque(codigo);
    // The code already held this text before the call, so the count of requested dialogs is what
    // proves that the dialog opened again and rebuilt it.
    ASSERT_EQ(guion.prop_pedidas.size(), 2u);
    EXPECT_EQ(codigo, "**Casa/2.50/100.00");
    // Abandoned: the code is emptied.
    guion.propiedades.push_back({Cierre::Ventana, {}, {}, {}});
    Propiedades_Bloque(codigo);
    EXPECT_EQ(codigo, "");
    // Inside a block drawing, and without blocks, the dialog does not open.
    almacen({{"BLOQUE", "Arbol"}});
    // A refused insertion leaves the caller's code alone, unlike an abandoned dialog, which
    // empties it. Both refusals below must keep this word and leave the dialog count at 3.
    codigo = "sigue";
    Propiedades_Bloque(codigo);
    almacen({{"PLANTA", "Planta_1"}});
    Propiedades_Bloque(codigo);
    EXPECT_EQ(codigo, "sigue");
    EXPECT_EQ(guion.prop_pedidas.size(), 3u);
    // The two refusals are checked from the end of the message list, so their order must match the
    // two calls above: first the block drawing, then the store without blocks.
    const auto& m = guion.cajas.llamadas;
    ASSERT_GE(m.size(), 2u);
    EXPECT_EQ(m[m.size() - 2].prompt, "No puedes insertar un bloque dentro de otro");
    EXPECT_EQ(m.back().prompt, "No hay bloques en el dibujo actual");
    EXPECT_EQ(m.back().title, "Inserar Bloques");
}

TEST_F(Bloques, LibraryAndReferenceDialogs) {
    std::string nombre, sufijo = "viejo";
    guion.propiedades.push_back({Cierre::Aceptar, {{2, "0"}, {3, "12.5"}}, {}, {}});
    // The name is the file's base name, without folders or extension, and the old suffix is
    // overwritten. The last argument picks the title: false for plan, true for elevation. The path
    // further down uses backslashes, so both separators occur.
    Propiedades_Bloque_Importar(nombre, "/opt/Velmora/Bloques/En Planta/Farola.vel", sufijo, false);
    EXPECT_EQ(nombre, "Farola");
    EXPECT_EQ(sufijo, "//12.50");  // a scale of 0 becomes 1
    EXPECT_EQ(guion.prop_pedidas.back().titulo, "Importar Bloques en Planta:");
    // The profile keeps the rotation as typed, "12.5", not in the two-decimal form of the suffix.
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Bloques", "giro0", "0"), "12.5");
    guion.propiedades.push_back({Cierre::Ventana, {}, {}, {}});
    Propiedades_Bloque_Importar(nombre, "Bloques\\En Alzado\\Coche.vel", sufijo, true);
    EXPECT_EQ(nombre, "");
    EXPECT_EQ(guion.prop_pedidas.back().titulo, "Importar Bloques en Alzado:");

    almacen({{"PLANTA", "Actual"}});
    Inserta_Bloque_referencia(nombre);
    EXPECT_EQ(guion.cajas.llamadas.back().prompt, "Sólo hay un dibujo ");
    almacen({{"PLANTA", "Actual"}, {"BLOQUE", "Arbol"}, {"PLANTA", "Vecina"}, {"PLANTA", "Otra"}});
    // Choice 2 gives Otra, the second plan drawing apart from the current one; the block between
    // them does not count.
    guion.propiedades.push_back({Cierre::Aceptar, {}, {{1, 2}}, {}});
    Inserta_Bloque_referencia(nombre);
    EXPECT_EQ(nombre, "Otra");
    // Only the current one is a plan drawing: an empty list and an empty name.
    almacen({{"PLANTA", "Actual"}, {"BLOQUE", "Arbol"}});
    nombre = "x";
    Inserta_Bloque_referencia(nombre);
    EXPECT_EQ(nombre, "");
}

namespace {

// A block buffer: base point (0, 0), points (10, 0) and (0, 5), one polyline
// through them, one triangle, texts on layers given.
void bufer(const std::vector<std::int16_t>& capas_textos, std::int32_t nocap = 2) {
    // The whole buffer is cleared first, so nothing scaled, turned or added by an earlier painting
    // survives into the next case.
    Dibujo_Bloque = {};
    auto& P = Dibujo_Bloque.Pt;
    vlm::test_modelo::pon_puntos(P, 2);
    // Index 0 holds the base point and is not part of the count of 2, so it is filled in
    // separately; the triangle uses it as a corner.
    P.X[0] = 0;
    P.Y[0] = 0;
    P.X[1] = 10;
    P.Y[1] = 0;
    P.X[2] = 0;
    P.Y[2] = 5;
    vlm::test_modelo::pon_polis(Dibujo_Bloque.Cn, {vlm::test_modelo::polilinea({1, 2}, 0, 1)});
    vlm::test_modelo::pon_triangulos(Dibujo_Bloque.Tr, {{0, 1, 2}});
    auto& Cp = Dibujo_Bloque.Cp;
    Cp.nocap = nocap;
    Cp.Capas.ReDim(nocap);
    for (std::int32_t i = 1; i <= nocap; ++i) Cp.Capas[static_cast<std::size_t>(i)].activa = VTrue;
    auto& T = Dibujo_Bloque.TeX;
    T.NoTex = static_cast<std::int32_t>(capas_textos.size());
    T.TeX.ReDim(T.NoTex);
    for (std::size_t j = 0; j < capas_textos.size(); ++j) {
        T_Texto& t = T.TeX[j + 1];
        t.Text = "T" + std::to_string(j + 1);
        t.CAP = capas_textos[j];
        // Y1 stays at 0, so every text sits at (10, 0), the same place as point 1, and must move
        // exactly as that point does.
        t.X1 = 10;
        t.Alto = 1;
    }
}

}  // namespace

TEST_F(Bloques, ScaledBeforeTurnedAboutTheBasePoint) {
    bufer({1});
    Insercion.Escala = 2;
    Insercion.Rotacion = 100;
    Bloq_pinta(area, 0, 0, 0, 255, false);
    const auto& P = Dibujo_Bloque.Pt;
    // (10, 0): first (20, 0), then a quarter turn clockwise.
    EXPECT_NEAR(P.X[1], 0, 1e-6);
    EXPECT_NEAR(P.Y[1], -20, 1e-6);
    // (0, 5) is doubled to (0, 10) and then turned clockwise to (10, 0). Rotations are in grads,
    // so 100 is a quarter turn.
    EXPECT_NEAR(P.X[2], 10, 1e-6);
    EXPECT_NEAR(P.Y[2], 0, 1e-6);
    EXPECT_EQ(P.X[0], 0);
    const T_Texto& t = Dibujo_Bloque.TeX.TeX[1];
    EXPECT_NEAR(t.X1, 0, 1e-6);
    EXPECT_NEAR(t.Y1, -20, 1e-6);
    EXPECT_EQ(t.Alto, 2);
    EXPECT_EQ(t.Angl, 100);
    // The scale and rotation are written into the buffer's own points and texts, then set back to
    // neutral. Without that reset the second call below would scale and turn the same geometry
    // twice.
    EXPECT_EQ(Insercion.Escala, 1);
    EXPECT_EQ(Insercion.Rotacion, 0);
    EXPECT_TRUE(Triangulos_Tabla_Vieja);
    // A second call with nothing pending paints the same geometry again.
    Bloq_pinta(area, 0, 0, 0, 255, false);
    EXPECT_NEAR(P.Y[1], -20, 1e-6);
}

TEST_F(Bloques, TrianglesMoveWithTheInsertionLikeItsPolylines) {
    bufer({});
    vlm::render::servicios_render().Dibuja_Tril_Todos = vlm::render::Tril_Bloque_Basico;  // outlines only
    Insercion.X = 100;
    Insercion.Y = 50;
    Bloq_pinta(area, 0, 0, 0, 255, false);
    ASSERT_EQ(area.Cuenta("lineas"), 2);
    // The triangle is recorded before the polyline, and the indices differ: the triangle's second
    // corner and the polyline's first vertex are both block point 1, at (10, 0) + (100, 50) =
    // (110, 50).
    const auto& tri = area.trazos[0].puntos;   // triangle 0, 1, 2, 0
    const auto& pol = area.trazos[1].puntos;   // polyline 1, 2
    EXPECT_EQ(area.trazos[1].estilo.pluma.color, 255);
    EXPECT_EQ(tri[1].x, pol[0].x);
    EXPECT_EQ(tri[1].y, pol[0].y);
    EXPECT_EQ(pol[0].x, vlm::Pantalla_X(110));
    EXPECT_EQ(pol[0].y, vlm::Pantalla_Y(50));
    EXPECT_EQ(tri[0].x, vlm::Pantalla_X(100));
}

TEST_F(Bloques, BlockTextsByTheirLayers) {
    std::vector<std::string> pintados;
    // The hook looks the text up in Dibujo_Actual, not in the block buffer, because
    // Dibuja_Tex_Bloq lends the texts to the current drawing while it paints. The check on NoTex
    // below proves that the drawing gets its own empty list back.
    vlm::servicio_vista().Dibuja_1_texto = [&](std::int32_t i, std::int32_t, std::int32_t) {
        pintados.push_back(Dibujo_Actual.TeX.TeX[static_cast<std::size_t>(i)].Text);
    };
    // Layer 0 skips that text only; layer 2 is off; layer 9 becomes the last layer (3).
    bufer({1, 0, 2, 9, 1}, 3);
    Dibujo_Bloque.Cp.Capas[2].activa = VFalse;
    Dibuja_Tex_Bloq(area, false);
    EXPECT_EQ(pintados, (std::vector<std::string>{"T1", "T4", "T5"}));
    // The correction of an out-of-range layer is stored in the block buffer itself, not just used
    // for this painting.
    EXPECT_EQ(Dibujo_Bloque.TeX.TeX[4].CAP, 3);
    EXPECT_EQ(Dibujo_Actual.TeX.NoTex, 0);
    EXPECT_TRUE(informes.empty());
}

TEST_F(Bloques, SuperposedDrawingWithPolylinesOff) {
    bufer({1});
    vlm::render::servicios_render().Dibuja_Tril_Todos = vlm::render::Tril_Bloque_Basico;  // outlines only
    // With a superposed drawing the current drawing's polyline switch applies to the block as
    // well: at 0 its polyline is dropped, while its triangle and text are still painted.
    Dibujo_Superpuesto_Indice = 2;
    Dibujo_Actual.Pols.DibujaPol = 0;
    Bloq_pinta(area, 0, 0, 0, 255, false);
    EXPECT_EQ(area.Cuenta("lineas"), 1);  // the triangle only
    EXPECT_EQ(area.Cuenta("texto"), 1);
    Dibujo_Superpuesto_Indice = 0;
}

TEST_F(Bloques, SheetPanelsAreScaledAndMaskTheSheet) {
    bufer({});
    auto& P = Dibujo_Bloque.Pt;
    vlm::test_modelo::pon_puntos(P, 8);
    // Point k is (k, 10k), so any coordinate found later tells which point it came from.
    for (int k = 0; k <= 8; ++k) {
        P.X[k] = k;
        P.Y[k] = 10 * k;
    }
    // Without polylines and triangles, the regions recorded below can only be the panels.
    Dibujo_Bloque.Cn = {};
    Dibujo_Bloque.Tr = {};
    Insercion.Escala = 2;
    Bloq_pinta(area, 0, 0, 0, 0, true);
    // Three panel rectangles filled in the background; the count is back to 8.
    EXPECT_EQ(area.Cuenta("region"), 3);
    EXPECT_EQ(P.nPtos, 8);
    // Three rectangles of four corners go in after the 8 real points, up to index 20. The arrays
    // stay enlarged, but the count returns to 8, so the corners are not taken for points of the
    // block.
    ASSERT_GE(P.X.UBound(), 20);
    // Point n+1 is (X1, Y4) scaled by 2.
    EXPECT_NEAR(P.X[9], 2, 1e-6);
    // Y4 is 40, doubled to 80, and X1 is 1, doubled to 2: the added corners are scaled like the
    // block's own points.
    EXPECT_NEAR(P.Y[9], 80, 1e-6);
    const auto& r = area.trazos[0].puntos;
    EXPECT_EQ(r[0].x, vlm::Pantalla_X(2));
    EXPECT_EQ(area.trazos[0].estilo.brocha.color, area.BackColor);
}

TEST_F(Bloques, TheModelsBlockDrawingPaintsThroughTheInstalledHook) {
    vlm::render::Instala_Primitivas();
    almacen({{"PLANTA", "Planta_1"}, {"BLOQUE", "Casa"}});
    // The block: base (5, 5), one polyline from (15, 5) to (5, 10).
    auto& b = Dibujos.D[2];
    vlm::test_modelo::pon_puntos(b.Pt, 2);
    // The base lies away from the origin so that a painting which forgot to subtract it would miss
    // the expected pixels.
    b.Pt.X[0] = 5;
    b.Pt.Y[0] = 5;
    b.Pt.X[1] = 15;
    b.Pt.Y[1] = 5;
    b.Pt.X[2] = 5;
    b.Pt.Y[2] = 10;
    vlm::test_modelo::pon_polis(b.Cn, {vlm::test_modelo::polilinea({1, 2}, 0, 1)});
    b.Cp.nocap = 1;
    b.Cp.Capas.ReDim(1);
    b.Cp.Capas[1].activa = VTrue;
    // The plan: one insertion at (100, 100), scale 2, a quarter turn.
    auto& P = Dibujo_Actual.Pt;
    vlm::test_modelo::pon_puntos(P, 1);
    P.X[1] = 100;
    P.Y[1] = 100;
    P.Codigo[1] = "**Casa/2/100";
    Dibujo_Actual.Cp.nocap = 1;
    Dibujo_Actual.Cp.Capas.ReDim(1);
    Dibujo_Actual.Cp.Capas[1].activa = VTrue;
    Dibujo_Actual.Cp.Capas[1].Color = 4444;
    std::int32_t todos = 0;
    Dibuja_Bloques(area, todos);
    ASSERT_EQ(area.Cuenta("lineas"), 1) << (informes.empty() ? "" : informes[0]);
    const auto& l = area.trazos[0];
    // The block's own layer was given no colour; the stroke takes that of the plan's layer.
    EXPECT_EQ(l.estilo.pluma.color, 4444);
    // (15, 5) is 10 east of the base: 20 south of the insertion point after
    // the turn (within the pixel that the floors of Pantalla_X and
    // Pantalla_Y may lose to the turned coordinates' last bits).
    EXPECT_NEAR(l.puntos[0].x, vlm::Pantalla_X(100), 1);
    EXPECT_NEAR(l.puntos[0].y, vlm::Pantalla_Y(80), 1);
    // (5, 10) is 5 north of the base: doubled to 10 and turned clockwise it points east, so it
    // lands at (110, 100).
    EXPECT_NEAR(l.puntos[1].x, vlm::Pantalla_X(110), 1);
    EXPECT_NEAR(l.puntos[1].y, vlm::Pantalla_Y(100), 1);
}

TEST_F(Bloques, ReferencesShowAnotherDrawingInRedAtItsOwnPlace) {
    vlm::render::Instala_Primitivas();
    almacen({{"PLANTA", "Planta_1"}, {"PLANTA", "Vecina"}});
    auto& v = Dibujos.D[2];
    vlm::test_modelo::pon_puntos(v.Pt, 2);  // (1, 10) and (2, 20)
    vlm::test_modelo::pon_polis(v.Cn, {vlm::test_modelo::polilinea({1, 2}, 0, 1)});
    v.Cp.nocap = 1;
    v.Cp.Capas.ReDim(1);
    v.Cp.Capas[1].activa = VTrue;
    auto& P = Dibujo_Actual.Pt;
    vlm::test_modelo::pon_puntos(P, 2);
    // The reference's point is far from Vecina's own points, so the checks below show that its
    // position does not shift the referenced drawing.
    P.X[1] = 300;
    P.Y[1] = 200;
    P.Codigo[1] = "##Vecina";
    P.Codigo[2] = "##Planta_1";  // the current drawing itself: nothing
    Dibujo_Actual.Cp.nocap = 1;
    Dibujo_Actual.Cp.Capas.ReDim(1);
    Dibujo_Actual.Cp.Capas[1].activa = VTrue;
    std::int32_t todos = 0;
    Dibuja_Bloques(area, todos);
    // A single stroke also shows that the reference to the current drawing painted nothing.
    ASSERT_EQ(area.Cuenta("lineas"), 1);
    EXPECT_EQ(area.trazos[0].estilo.pluma.color, 255);
    EXPECT_EQ(area.trazos[0].puntos[0].x, vlm::Pantalla_X(1));
    EXPECT_EQ(area.trazos[0].puntos[1].y, vlm::Pantalla_Y(20));
}
