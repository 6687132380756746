// Texts, labels and dimensions, layer names and counts, the extremes report.
#include "app/core/entities/extremos.h"
#include "app/core/entities/nombres.h"
#include "app/core/entities/rotular.h"
#include "app/core/entities/textos.h"
#include "app/core/entities/tests/fixture_creacion.h"
#include "app/core/model/limpieza.h"
#include "common/registro.h"

namespace vlm::test_creacion {
namespace {

using EntidadTextos = Entidad;

// Crea_Texto keeps a font name of five characters or more and replaces a shorter one with Arial.
// Hence "" and the four-letter "Aria" both end as Arial, while "Times" stays.
TEST_F(EntidadTextos, CreaTexto) {
    capas(3);
    auto& d = Dibujo_Actual;
    // With no current layer, the layer rule picks the last one. With three layers the texts land
    // on 3, and Capa_Actual is left at 3 as well.
    d.Capa_Actual = 0;
    d.Pun.posNum = 0;
    Crea_Texto("a", 1, 2, 50, 3, "", -1, 21);
    Crea_Texto("b", 0, 0, 0, 1, "Aria", 1, 0);
    Crea_Texto("c", 0, 0, 0, 1, "Times", 0, 0);
    ASSERT_EQ(d.TeX.NoTex, 3);
    // The length is counted in characters: an accented four-letter name is
    // short, an accented five-letter one is kept.
    Crea_Texto("d", 0, 0, 0, 1, "Ópta", 0, 0);
    Crea_Texto("e", 0, 0, 0, 1, "Ópera", 0, 0);
    EXPECT_EQ(Tex(4).estilo, "Arial");
    EXPECT_EQ(Tex(5).estilo, "Ópera");
    // Lowering the count drops texts 4 and 5 without touching the array, so the curved text
    // created below becomes number 4 again and reuses a filled slot.
    d.TeX.NoTex = 3;
    EXPECT_EQ(d.Capa_Actual, 3);
    EXPECT_EQ(Tex(1).CAP, 3);
    EXPECT_EQ(Tex(1).estilo, "Arial");
    EXPECT_EQ(Tex(1).Color, 0);  // only the value 1 asks for a background
    EXPECT_EQ(Tex(1).Tipo, "21");
    EXPECT_DOUBLE_EQ(Tex(1).Angl, 50);
    EXPECT_EQ(Tex(2).estilo, "Arial");
    EXPECT_EQ(Tex(2).Color, 1);
    EXPECT_EQ(Tex(2).Tipo, "");
    EXPECT_EQ(Tex(3).estilo, "Times");
    EXPECT_EQ(d.Pun.posNum, 1);
    // The name "Con_fondo" does two jobs here. It is long enough to be kept as the style, and it
    // is also the exact word that sets Tipo to "9".
    Crea_Texto_Curvado("100", 0, 0, 0, 1, 1, "Con_fondo");
    EXPECT_EQ(Tex(4).Tipo, "9");
    EXPECT_EQ(Tex(4).estilo, "Con_fondo");
    EXPECT_EQ(Tex(4).Color, 1);
    EXPECT_EQ(Tex(4).JustV, 1);
}

// The colour changes in one case: it equals the background, the background is not white, and no
// PDF is being written. The four calls take each condition in turn, starting with black on black,
// which becomes white (16777215).
TEST_F(EntidadTextos, ContrasteFondo) {
    vlm::platform::Superficie_Grabadora s;
    s.BackColor = 0;
    std::int32_t c = 0;
    Color_Contraste_Fondo(c, s);
    EXPECT_EQ(c, 16777215);
    c = 255;
    Color_Contraste_Fondo(c, s);
    EXPECT_EQ(c, 255);
    s.BackColor = 16777215;
    c = 16777215;
    Color_Contraste_Fondo(c, s);
    EXPECT_EQ(c, 16777215);
    s.BackColor = 0;
    c = 0;
    // Same black on black as in the first call, but PDF output is on, so the colour must stay 0.
    Pdf_Salida.ON = true;
    Color_Contraste_Fondo(c, s);
    EXPECT_EQ(c, 0);
}

TEST_F(EntidadTextos, EscalarTextos) {
    capas(2);
    Crea_Texto("a", 0, 0, 0, 2, "", 0, 0);
    Crea_Texto("b", 0, 0, 0, 4, "", 0, 0);
    Dibujo_Actual.Cp.Capas[2].activa = VFalse;  // layers that are off too
    int dibujados = 0;
    vlm::servicio_vista().Dibuja_1_texto = [&](std::int32_t, std::int32_t, std::int32_t) { ++dibujados; };
    // The scripted answer fills row 1 with a decimal comma. A factor of 0.5 turns the heights 2
    // and 4 into 1 and 2.
    guion.propiedades.push_back({vlm::Cierre::Aceptar, {{1, "0,5"}}, {}, {}});
    Escalar_textos();
    EXPECT_EQ(guion.prop_pedidas.at(0).titulo, "Escalar los textos:");
    EXPECT_DOUBLE_EQ(Tex(1).Alto, 1);
    EXPECT_DOUBLE_EQ(Tex(2).Alto, 2);
    // Each text is drawn once with its old height and once with the new one, so two texts give
    // four calls.
    EXPECT_EQ(dibujados, 4);
    // The factor 10 is typed but the dialog is cancelled, so the height must stay 1 instead of
    // becoming 10.
    guion.propiedades.push_back({vlm::Cierre::Cancelar, {{1, "10"}}, {}, {}});
    Escalar_textos();
    EXPECT_DOUBLE_EQ(Tex(1).Alto, 1);
}

using EntidadRotular = Entidad;

TEST_F(EntidadRotular, TextoDinamicoAlturaYAngulo) {
    capas(1);
    Rotulo.Texto = "0123456789";
    struct Caso {
        double x2, y2, alto, angulo;
    };
    // The second drag is a quarter turn towards positive Y and reads -100, so angles are in grads
    // and negative in that direction.
    for (const Caso& c : {Caso{17, 0, 2.89, 0}, Caso{0, 17, 2.89, -100}}) {
        Raton_Estado.P1x = Raton_Estado.P1y = 0;
        Raton_Estado.P2x = c.x2;
        Raton_Estado.P2y = c.y2;
        Rotular_Previo_Texto();
        EXPECT_NEAR(Tex(0).Alto, c.alto, 1e-12);
        EXPECT_NEAR(Tex(0).Angl, c.angulo, 1e-9);
    }
    // Creation uses the state left by the last preview, so the end point checked below is that of
    // the second case, (0, 17).
    Rotular_Crea_Texto();
    ASSERT_EQ(Dibujo_Actual.TeX.NoTex, 1);
    EXPECT_EQ(Tex(1).Text, "0123456789");
    EXPECT_EQ(Tex(1).Tipo, "0");
    EXPECT_EQ(Tex(1).estilo, "Arial");  // "Estilo texto", not the dialog's font
    EXPECT_EQ(Tex(1).Color, 0);
    EXPECT_DOUBLE_EQ(Tex(1).X2, 0);
    EXPECT_DOUBLE_EQ(Tex(1).Y2, 17);
}

// The surfaces record what is drawn on them. A count of zero bitblt calls at the end shows that
// all three previews returned before painting.
TEST_F(EntidadRotular, SinArrastreNiTextoNoHayPrevia) {
    vlm::platform::Superficie_Grabadora draw(50, 50), img(50, 50);
    vlm::servicio_vista().draw = &draw;
    vlm::servicio_vista().imagen = &img;
    Rotulo.Texto = "abc";
    Raton_Estado = {};
    Rotular_Previo_Texto();  // zero drag
    Rotulo.Texto.clear();
    Raton_Estado.P2x = 5;
    Rotular_Previo_Texto();  // empty text: no division by zero
    T_Texto& s = Dibujo_Actual.TeX.TeX[0];
    s.Tipo = "6";
    // The drag is now purely vertical. Type "6" measures along X, so its measure is 0 even though
    // the mouse has moved.
    Raton_Estado.P2x = 0;
    Raton_Estado.P2y = 5;
    Rotular_Previo_Cota();  // horizontal measure 0
    EXPECT_EQ(draw.Cuenta("bitblt"), 0);
    EXPECT_EQ(Tex(0).Text, "");
}

TEST_F(EntidadRotular, Cotas) {
    capas(1);
    Rotulo.Altura_Recordada = 5;  // 0.005, not below 0.002
    Raton_Estado.P1x = Raton_Estado.P1y = 0;
    Raton_Estado.P2x = 3;
    Raton_Estado.P2y = 4;
    T_Texto& s = Dibujo_Actual.TeX.TeX[0];
    // The drag from (0, 0) to (3, 4) tells the three types apart: "6" measures X and gives 3.00,
    // "7" measures Y and gives 4.00, and "5" takes the straight distance, 5.00. Keep "5" last,
    // because the creation after the loop takes the type from slot 0.
    for (auto [tipo, texto] : {std::pair{"6", "3.00"}, {"7", "4.00"}, {"5", "5.00"}}) {
        s.Tipo = tipo;
        Rotular_Previo_Cota();
        EXPECT_EQ(Tex(0).Text, texto);
        EXPECT_DOUBLE_EQ(Tex(0).Alto, 0.005);
    }
    Rotular_Crea_Cota();
    EXPECT_EQ(Tex(1).Tipo, "5");
    EXPECT_EQ(Tex(1).estilo, "");
    EXPECT_DOUBLE_EQ(Tex(1).X3, 3);
    EXPECT_DOUBLE_EQ(Tex(1).Y3, 4);
    // The dialogs offer 2.0 for such a small remembered height.
    R_Grabar_un_dato_en_Win("Velmora", "Preferencias", "Altura textos D", 5);
    // No answer is scripted, so the dialog is accepted as offered and the resulting height is the
    // offered one.
    Rotular_Datos_Cota("H");
    EXPECT_EQ(guion.prop_pedidas.at(0).titulo, "Acotación Horizontal:");
    EXPECT_DOUBLE_EQ(Rotulo.Altura, 2.0);
}

// Cancelling must do two things: call the hook that empties the order name, and clear the text and
// height so that nothing is left for a later label.
TEST_F(EntidadRotular, CancelarCotaTerminaLaOrden) {
    bool vaciada = false;
    vlm::servicio_ordenes().Orden_Nombre_Vacia = [&] { vaciada = true; };
    Rotulo.Texto = "x";
    guion.propiedades.push_back({vlm::Cierre::Cancelar, {}, {}, {}});
    Rotular_Datos_Cota("V");
    EXPECT_TRUE(vaciada);
    EXPECT_EQ(Rotulo.Texto, "");
    EXPECT_DOUBLE_EQ(Rotulo.Altura, 0);
}

TEST_F(EntidadRotular, DialogoTextoFijoYCreacion) {
    capas(2);
    Fuentes_Nombres[1] = "Arial";
    Fuentes_Nombres[2] = "Courier New";
    // The first list types into rows by number, and the second picks an entry by index, here entry
    // 2 of row 3. Answering "No" in row 4 ends as Fondo 1, the value that gives the text a
    // background.
    guion.propiedades.push_back({vlm::Cierre::Aceptar, {{1, "Hola"}, {2, "2,5"}, {4, "No"}}, {{3, 2}}, {}});
    Rotular_Datos(-1);
    EXPECT_EQ(guion.prop_pedidas.at(0).titulo, "Crear un texto:");
    const auto& f = guion.filas_vistas.at(0);
    EXPECT_EQ(f[1].Label, "Nombre:");
    EXPECT_EQ(f[1].Text, "Hola");
    // The list shows each font with its index in front, but Rotulo.Fuente must receive the bare
    // name.
    EXPECT_EQ(f[3].Items[2], "2 Courier New");
    EXPECT_EQ(Rotulo.Texto, "Hola");
    EXPECT_DOUBLE_EQ(Rotulo.Altura, 2.5);
    EXPECT_EQ(Rotulo.Fuente, "Courier New");
    EXPECT_EQ(Rotulo.Fondo, 1);
    // The height is stored in thousandths as a whole number, so 2.5 becomes "2500".
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Preferencias", "Altura textos D", ""), "2500");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Preferencias", "Fondo texto", ""), "1");
    // Accepting the dialog unchanged keeps the background as it was.
    Rotular_Datos(-1);
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Preferencias", "Fondo texto", ""), "1");
    EXPECT_EQ(Rotulo.Fuente, "Courier New");
    bool anulada = false;
    vlm::servicio_ordenes().Orden_Anula = [&](bool) { anulada = true; };
    Rotulo.Texto = "Hola";
    Rotular_crea(5, 6);
    EXPECT_TRUE(anulada);
    EXPECT_EQ(Tex(1).Text, "Hola");
    EXPECT_EQ(Tex(1).estilo, "Courier New");
    EXPECT_EQ(Tex(1).Color, 1);
    EXPECT_TRUE(informes.empty());
}

TEST_F(EntidadRotular, DialogoDinamicoCancelado) {
    guion.propiedades.push_back({vlm::Cierre::Cancelar, {}, {}, {}});
    Rotulo.Texto = "x";
    // The argument chooses the dialog: 0 opens the dynamic text, -1 the fixed one.
    Rotular_Datos(0);
    EXPECT_EQ(guion.prop_pedidas.at(0).titulo, "Crear un texto dinámico:");
    EXPECT_EQ(Rotulo.Texto, "");
    EXPECT_DOUBLE_EQ(Rotulo.Altura, 0);
}

TEST_F(EntidadRotular, EtiquetaDeCota) {
    capas(1);
    test_modelo::pon_puntos(Dibujo_Actual.Pt, 3);
    auto& p = Dibujo_Actual.Pt;
    // The three corners lie on the plane z = 10 + x, so the height at (5, 2) is 15, wherever Y
    // falls inside the triangle.
    p.X[1] = 0, p.Y[1] = 0, p.z[1] = 10;
    p.X[2] = 10, p.Y[2] = 0, p.z[2] = 20;
    p.X[3] = 0, p.Y[3] = 10, p.z[3] = 10;
    // Entry 0 is a filler, because triangles count from 1.
    test_modelo::pon_triangulos(Dibujo_Actual.Tr, {{0, 0, 0}, {1, 2, 3}});
    // This point is outside the only triangle, so there is no height to write and no text may be
    // created.
    Rotular_crea_Z_MDT(50, 50);
    EXPECT_EQ(Dibujo_Actual.TeX.NoTex, 0);
    Rotular_crea_Z_MDT(5, 2);
    ASSERT_EQ(Dibujo_Actual.TeX.NoTex, 1);
    EXPECT_EQ(Tex(1).Text, "   Z=15.000");
    EXPECT_EQ(Tex(1).Tipo, "21");
    EXPECT_DOUBLE_EQ(Tex(1).X3, 15);
}

TEST_F(EntidadRotular, ImagenGuardadaYRepuesta) {
    vlm::platform::Superficie_Grabadora draw(40, 30), img(40, 30);
    vlm::servicio_vista().draw = &draw;
    vlm::servicio_vista().imagen = &img;
    Vista_Estado.Imagen_Caducada = true;
    Vista_Repon_Imagen();
    EXPECT_FALSE(Vista_Estado.Imagen_Caducada);
    EXPECT_EQ(img.Cuenta("bitblt"), 1);   // saved first
    EXPECT_EQ(draw.Cuenta("bitblt"), 1);  // then put back
}

using EntidadNombres = Entidad;

TEST_F(EntidadNombres, NombreValido) {
    EXPECT_EQ(nombreValido("Curvas nivel", 5), "Curvas_nivel");
    EXPECT_EQ(nombreValido("", 5), "Capa_5");
    // Spanish names keep their ñ; other signs become "_".
    EXPECT_EQ(nombreValido("Año-2", 5), "Año_2");
    EXPECT_EQ(nombreValido("SEÑAL", 5), "SEÑAL");
    // Each of the two signs takes two bytes in UTF-8, yet gives one "_". The replacement goes by
    // character, not by byte.
    EXPECT_EQ(nombreValido("a¤¥b", 5), "a__b");
    std::string n = "12 casas";
    Comprueba_Nombres(n, 0);
    EXPECT_EQ(n, "12_CASAS");
    // The sign becomes "_", and a name starting that way gets a "B" in front. A leading digit, as
    // in "12_CASAS", is accepted.
    n = "-muro";
    Comprueba_Nombres(n, 0);
    EXPECT_EQ(n, "B_MURO");
    n = "";
    // An empty name is built from the number without its sign: -7 gives "Bloque_7".
    Comprueba_Nombres(n, -7);
    EXPECT_EQ(n, "Bloque_7");
    // Block names are cut to 27 characters as well as put in capitals.
    n = std::string(40, 'a');
    Comprueba_Nombres(n, 0);
    EXPECT_EQ(n, std::string(27, 'A'));
}

TEST_F(EntidadNombres, NombresDeCapas) {
    capas(4);
    auto& c = Dibujo_Actual.Cp.Capas;
    c[1].Nombre = "";
    c[2].Nombre = "A";
    c[3].Nombre = "";
    c[4].Nombre = "B";
    // Slot 0 is not a layer and its name holds other data. The "=" and ";" would turn into "_" if
    // the check started at 0 instead of 1.
    c[0].Nombre = "clave=valor;";
    Comprueba_Nombres_capas();
    EXPECT_EQ(c[1].Nombre, "Capa_4");
    EXPECT_EQ(c[2].Nombre, "A");
    EXPECT_EQ(c[3].Nombre, "Capa_4");
    EXPECT_EQ(c[0].Nombre, "clave=valor;");
}

TEST_F(EntidadNombres, Capis) {
    capas(3);
    test_modelo::pon_puntos(Dibujo_Actual.Pt, 4, 2);
    Dibujo_Actual.Pt.CapaP[4] = 9;  // no such layer: not counted
    std::vector<std::int32_t> doce(12, 1);
    // One polyline of twelve vertices on layer 2 and one of two on layer 3, so that polyline and
    // vertex counts cannot be confused.
    test_modelo::pon_polis(Dibujo_Actual.Cn, {test_modelo::polilinea(doce, 0, 2), test_modelo::polilinea({1, 2}, 0, 3)});
    Crea_Texto("t", 0, 0, 0, 1, "", 0, 0);
    VArray<std::int32_t> pu, po, ve, te;
    Capis(pu, po, ve, te);
    EXPECT_EQ(pu.UBound(), 3);
    EXPECT_EQ(pu[2], 3);
    EXPECT_EQ(po[2], 1);
    EXPECT_EQ(ve[2], 12);
    EXPECT_EQ(ve[3], 2);
    EXPECT_EQ(te[3], 1);
    // Layers start at 1, so slot 0 of every counter stays at zero.
    EXPECT_EQ(pu[0] + po[0] + ve[0] + te[0], 0);
    // A polyline array shorter than NoPoli: counted as far as it goes, marked.
    Dibujo_Actual.Cn.NoPoli = 5;
    Capis(pu, po, ve, te);
    // Capis does not only count: it also lowers NoPoli from 5 to the 2 polylines that the array
    // holds.
    EXPECT_EQ(Dibujo_Actual.Cn.NoPoli, 2);
    EXPECT_EQ(po[3], 1);
    EXPECT_TRUE(vlm::Marca_Puesta(vlm::Marca_Polis));
    // A point layer array shorter than nPtos: nothing counted, points marked.
    Dibujo_Actual.Pt.CapaP.ReDimPreserve(2);
    Capis(pu, po, ve, te);
    EXPECT_EQ(po[2], 0);
    EXPECT_TRUE(vlm::Marca_Puesta(vlm::Marca_Puntos));
}

using EntidadExtremos = Entidad;

TEST_F(EntidadExtremos, MaximosYMinimos) {
    capas(2);
    test_modelo::pon_puntos(Dibujo_Actual.Pt, 4);
    auto& p = Dibujo_Actual.Pt;
    p.X[2] = 4;  // ties with point 4: the lower index is kept
    p.X[3] = 100;
    // Point 3 has the largest X, 100, but sits on the layer switched off below. The maximum is
    // therefore 4, shared by points 2 and 4.
    p.CapaP[3] = 2;
    Dibujo_Actual.Cp.Capas[2].activa = VFalse;
    Ver_MaximosyMinimos();
    ASSERT_EQ(guion.prop_pedidas.size(), 1u);
    const auto& f = guion.filas_vistas.at(0);
    EXPECT_EQ(guion.prop_pedidas[0].titulo, "Valores máximos y mínimos:");
    EXPECT_EQ(f[2].Label, "  en X (nº 2)");
    EXPECT_EQ(f[2].Text, "                   4.000");
    EXPECT_EQ(f[6].Label, "  en X (nº 1)");
    EXPECT_EQ(f[10].Label, "  en X ");
    EXPECT_EQ(Dibujo_Actual.Zm.PasaMaxMin, VTrue);
    // A vertex of a displayed polyline on a layer that is on counts.
    test_modelo::pon_polis(Dibujo_Actual.Cn, {test_modelo::polilinea({3, 1}, 0, 1)});
    Dibujo_Actual.Pols.DibujaPol = 1;
    Ver_MaximosyMinimos();
    // Point 3 now wins with its X of 100 although its own layer is off, because the polyline that
    // uses it is on layer 1.
    EXPECT_EQ(guion.filas_vistas.at(1)[2].Label, "  en X (nº 3)");
    // A point on a layer beyond the table fails at step 1.
    p.CapaP[1] = 7;
    Ver_MaximosyMinimos();
    ASSERT_EQ(informes.size(), 1u);
    // rfind with position 0 tests for a prefix, so the rest of the message is free to vary.
    EXPECT_EQ(informes[0].rfind("Ver_MaximosyMinimos 1 - Error nº 9", 0), 0u);
    // Still two dialogs: the failed run reports its error and shows no results.
    EXPECT_EQ(guion.prop_pedidas.size(), 2u);
}

}  // namespace
}  // namespace vlm::test_creacion

namespace vlm::test_creacion {
namespace {

// The exact prefixes of the trapped failures.
TEST_F(EntidadTextos, PrefijosDeError) {
    auto& d = Dibujo_Actual;
    d.Cp.nocap = 40000;  // beyond a 16-bit layer number
    d.Capa_Actual = 0;
    Punto_crea("", 0, 0, 0, "", 35000);
    // The layer rule falls back to the last layer, 40000. That does not fit in 16 bits, whose
    // limit is 32767, so the conversion raises error 6.
    Crea_Texto("t", 0, 0, 0, 1, "", 0, 0);
    d.Cp.nocap = 0;
    test_modelo::pon_triangulos(d.Tr, {{1, 2, 3}, {1, 2, 3}});  // corners that do not exist
    Rotular_crea_Z_MDT(0, 0);
    ASSERT_EQ(informes.size(), 3u);
    EXPECT_EQ(informes[0], " Punto_crea - Error nº 6: Overflow");
    EXPECT_EQ(informes[1], "Crea Texto  - Error nº 6: Overflow");
    EXPECT_EQ(informes[2], "Rotular crea- Error nº 9: Subscript out of range");
}

}  // namespace
}  // namespace vlm::test_creacion
