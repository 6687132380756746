/*
 * Exercises the polyline records of the current drawing: creating them, reading their coordinates
 * and kind names, turning vertex lists into text and back, and editing, recolouring or deleting
 * them. The tests run on the Dibujo fixture, whose helpers fill and read the global Dibujo_Actual
 * that the tested functions also change. Answers to dialogs must be queued in guion before the
 * call that consumes them, and what was asked is read back from guion afterwards. Records and
 * vertices count from 1, because Ver[0] holds the kind code of the polyline.
 */
#include "app/core/entities/polilineas_registros.h"

#include <string>
#include <vector>

#include "app/core/entities/tests/fixture_dibujo.h"

using vlm::test_dibujo::Dibujo;

namespace {

class RegistrosPol : public Dibujo {};

// Rebuilds the list as std::vector<int>, the type of the expected literals, so EXPECT_EQ can
// compare the two directly.
std::vector<int> v(const std::vector<std::int32_t>& x) { return {x.begin(), x.end()}; }

// ---- Records -------------------------------------------------------------

TEST_F(RegistrosPol, CrearRegistrosLineasYRangos) {
    // Ten points and three layers, so the last layer is 3 and any point number above 10 is out of
    // range.
    puntos(10, 3);
    auto& d = Dibujo_Actual;
    // The arguments are the vertex count and the layer. One vertex is too few for a polyline, so
    // no record is added.
    Poli_crea(1, 0);
    EXPECT_EQ(d.Cn.NoPoli, 0);
    d.Capa_Actual = 0;
    Poli_crea(4, 0);
    ASSERT_EQ(d.Cn.NoPoli, 1);
    EXPECT_EQ(d.Capa_Actual, 3);  // the current layer 0 became nocap
    EXPECT_EQ(d.Cn.Cn[1].Capa, 3);
    EXPECT_EQ(d.Cn.Cn[1].nVer, 4);
    Poli_crea(2, 7);  // a layer given is stored as it comes
    EXPECT_EQ(d.Cn.Cn[2].Capa, 7);

    d.Capa_Actual = 2;
    // capa goes in as 0 and comes back as 2, the current layer, so it has to be a variable. The
    // tipo of -600 does not reach the record, whose Ver[0] is expected to be 0.
    std::int32_t a = 1, b = 2, capa = 0, tipo = -600;
    Poli_crea_LINEA(a, b, capa, tipo);
    EXPECT_EQ(capa, 2);
    EXPECT_EQ(d.Cn.Cn[3].Ver[0], 0);
    EXPECT_EQ(vertices(3), (std::vector<int>{1, 2}));
    tipo = 5;
    b = 11;
    Poli_crea_LINEA(a, b, capa, tipo);  // beyond nPtos: nothing
    EXPECT_EQ(d.Cn.NoPoli, 3);

    // The range 5 to 8 gives five vertices, not four, because the new polyline closes on its first
    // point.
    std::int32_t p = 5, u = 8;
    Pol_crea_de_Rango(p, u);
    EXPECT_EQ(vertices(4), (std::vector<int>{5, 6, 7, 8, 5}));
}

TEST_F(RegistrosPol, CoordenadasSinVerticesRepetidos) {
    puntos(3);
    // Point 2 now shares the position of point 1. The list 1, 2, 3, 3 therefore has four vertices
    // but two distinct consecutive positions, and the second coordinate returned is that of point
    // 3: x 3, z 103.
    punto_en(2, 1, 10);  // on point 1
    const int pol = polilinea({1, 2, 3, 3});
    std::int32_t n = 0, np = pol;
    VArray<double> x, y, z;
    Pol_Coordenadas_Saca3(np, n, x, y, z);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(x[2], 3);
    EXPECT_EQ(z[2], 103);
    // Both vertices lie at one position, so nothing usable is left: the count is 0 and the
    // polyline number passed in is also set to 0. Compare number 99 below, which does not exist:
    // the count is 0 but the number is left alone.
    const int dos = polilinea({1, 2});
    np = dos;
    Pol_Coordenadas_Saca(np, n, x, y);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(np, 0);
    np = 99;
    Pol_Coordenadas_Saca(np, n, x, y);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(np, 99);
}

TEST_F(RegistrosPol, NombresDeLosTipos) {
    puntos(2);
    // Codes without a name of their own must give an empty text, not a neighbour's name. The axis
    // number is taken from the code itself: -3012 is 12 past -3000 and reads "Eje 12", while -3100
    // gives nothing and -3200 is a kind of its own.
    const struct {
        int codigo;
        const char* texto;
    } casos[] = {{-3012, "<Obra Lineal Eje 12>"}, {150, "<Tuberia>"}, {-60, "<Sólida>"}, {0, ""}, {1, ""},
                 {100, ""}, {-3, ""}, {-3100, ""}, {-402, "<Rasante en Alzado>"}, {-3200, "<Eje en Planta>"},
                 {2, "<Circulo (2 pun)>"}, {-4001, "<Plataforma>"}, {-50, "<Sólida>"}, {-71, "<Sólido 3D>"}};
    for (const auto& c : casos) {
        const int p = polilinea({1, 2}, c.codigo);
        EXPECT_EQ(Poli_Tipo_Texto(p), c.texto) << c.codigo;
    }
}

TEST_F(RegistrosPol, PuntoAñadeGuardaLoQueRecibe) {
    puntos(2);
    // The point counter itself is the first argument; it reads 3 after the call, which is also the
    // index of the new point. Layer 0 is stored as given and is not replaced by the current layer.
    Punto_Añade(Dibujo_Actual.Pt.nPtos, "N", 1, 2, 3, "Rec", "Recortado", 0);
    ASSERT_EQ(Dibujo_Actual.Pt.nPtos, 3);
    EXPECT_EQ(Dibujo_Actual.Pt.CapaP[3], 0);
    EXPECT_EQ(Dibujo_Actual.Pt.Inform[3], "Recortado");
    EXPECT_EQ(Dibujo_Actual.Pt.z[3], 3);
}

// ---- The compact text and the typed lists ----------------------------------------

TEST_F(RegistrosPol, TextoCompactoYSuLecturaDeVuelta) {
    puntos(20);
    // Three or more numbers in steps of one, up or down, shrink to "first - last"; shorter runs
    // stay as single numbers, as in "1 2 5". Where the direction turns, the turning point ends one
    // run and starts the next: 1 2 3 2 1 becomes "1 - 3 - 1". Equal neighbours are written once,
    // and each number is followed by a space, the last one too.
    const struct {
        std::vector<int> vertices;
        const char* texto;
    } casos[] = {{{1, 2, 3, 4, 1}, "1 - 4 1 "},      {{10, 9, 8, 7, 3, 4}, "10 - 7 3 4 "},
                 {{1, 2, 3, 2, 1}, "1 - 3 - 1 "},    {{5, 7}, "5 7 "},
                 {{1, 2, 5}, "1 2 5 "},              {{4, 4, 6}, "4 6 "},
                 {{1, 2, 3, 4, 5, 9, 8, 7, 6}, "1 - 5 9 - 6 "}};
    for (const auto& c : casos) {
        auto& r = Dibujo_Actual.Cn;
        // Emptying the records makes the new polyline number 1 in each round, which the direct
        // accesses to Cn[1] depend on.
        r.NoPoli = 0;
        r.Cn.ReDim(0);
        std::int32_t p = polilinea({1, 2});
        r.Cn[1].nVer = static_cast<int>(c.vertices.size());
        r.Cn[1].Ver.ReDim(r.Cn[1].nVer);
        // Vertices go in from index 1, since index 0 keeps the kind code.
        for (std::size_t i = 0; i < c.vertices.size(); ++i) r.Cn[1].Ver[i + 1] = c.vertices[i];
        EXPECT_EQ(Poli_Reduce(p), c.texto);
        // Read back by the editor's reader: the same list, repeated points collapsed.
        std::vector<int> esperado;
        // Builds the expected list by dropping equal neighbours only; a number that comes back
        // later, such as the closing 1, stays.
        for (int x : c.vertices)
            if (esperado.empty() || esperado.back() != x) esperado.push_back(x);
        EXPECT_EQ(v(vlm::Lista_Numeros_Edita(c.texto, 20).vertices), esperado) << c.texto;
    }
    // Only one polyline exists, so number 5 is invalid: the text is empty, the variable is set to
    // 0 and no error is reported.
    std::int32_t fuera = 5;
    EXPECT_EQ(Poli_Reduce(fuera), "");
    EXPECT_EQ(fuera, 0);
    EXPECT_TRUE(informes.empty());
}

TEST_F(RegistrosPol, ListaTecleadaDeLaOrdenDeCrear) {
    // A null mensaje marks a text that must be accepted. A range continues from the last number
    // without repeating it, so "1 - 4 - 2" goes up to 4 and back to 2; a dash at the end is
    // ignored. "5 5" passes the word checks but collapses to one vertex, so it is refused for its
    // length.
    const struct {
        const char* texto;
        std::vector<int> vertices;
        const char* mensaje;  // start of the refusal
    } casos[] = {
        {"1 - 100 1", {}, nullptr},  // checked below: 101 vertices
        {"10 - 7", {10, 9, 8, 7}, nullptr},
        {"3 - 3 5", {3, 5}, nullptr},
        {"1 - 3 -", {1, 2, 3}, nullptr},
        {"1 - 4 - 2", {1, 2, 3, 4, 3, 2}, nullptr},
        {"2 2 3", {2, 3}, nullptr},
        {"5", {}, "Los numeros y comandos deben estar separados por espacios"},
        {"5 ", {}, "Los numeros y comandos deben estar separados por espacios"},
        {"0 5", {}, "Los números tienen que ser positivos mayores de cero: (0)"},
        {"a 5", {}, "Los números tienen que ser positivos mayores de cero: (a)"},
        {"1-5 7", {}, "Debes escribir el comando 1-5 separado"},
        {"12abc 5", {}, "No es un número de punto: (12abc)"},
        {"2 7.x", {}, "No es un número de punto: (7.x)"},
        {"1 -0", {}, "Debes escribir el comando -0 separado"},
        {"- 1 2", {}, "El primer punto no puede ser el comando <->"},
        {"1 - 151", {}, "Los números tienen que ser menores o igual al nº de puntos existentes que son 150"},
        {"5 5", {}, "Una polilínea necesita al menos 2 vértices"},
    };
    for (const auto& c : casos) {
        const auto r = vlm::Lista_Numeros_Crea(c.texto, 150);
        if (c.mensaje) {
            // rfind with position 0 is a prefix test: the table holds only the start of each
            // message, and the rest may vary.
            EXPECT_EQ(r.mensaje.rfind(c.mensaje, 0), 0u) << c.texto << " -> " << r.mensaje;
            EXPECT_TRUE(r.vertices.empty());
        } else if (!c.vertices.empty()) {
            EXPECT_EQ(v(r.vertices), c.vertices) << c.texto;
            EXPECT_TRUE(r.mensaje.empty()) << r.mensaje;
        }
    }
    // One hundred ascending numbers plus the closing 1 make 101 vertices, so index 99 holds point
    // 100 and the last element is 1 again.
    const auto cien = vlm::Lista_Numeros_Crea("1 - 100 1", 150);
    ASSERT_EQ(cien.vertices.size(), 101u);
    EXPECT_EQ(cien.vertices.front(), 1);
    EXPECT_EQ(cien.vertices[99], 100);
    EXPECT_EQ(cien.vertices.back(), 1);
}

TEST_F(RegistrosPol, ListaDelEditorDeVertices) {
    // This reader is more lenient than the one for new polylines: zeros and a lone comma are
    // skipped, so "0 - 3" gives 1, 2, 3. When nothing remains, as with "0" or an empty text, vacia
    // is set and there is no message, which lets the caller tell an empty entry from a wrong one.
    const struct {
        const char* texto;
        std::vector<int> vertices;
        bool vacia;
        const char* mensaje;
    } casos[] = {
        {"0 - 3", {1, 2, 3}, false, nullptr},
        // A word that is no number is named, never read as its leading digits
        // nor passed over as nothing.
        {"1-5 3", {}, false, "No es un número de punto: (1-5)"},
        {"abc", {}, false, "No es un número de punto: (abc)"},
        {"2 4x 6", {}, false, "No es un número de punto: (4x)"},
        {"0", {}, true, nullptr},
        {"", {}, true, nullptr},
        {"2 , 4", {2, 4}, false, nullptr},
        {"7", {}, false, "Una polilínea necesita al menos 2 vértices"},
        {"- 2 3", {}, false, "El primer punto no puede ser el comando <->"},
        {"2 -3", {}, false, "Los números tienen que ser positivos mayores de cero: (-3)"},
        {"2 51", {}, false, "Los números tienen que menores o igual al nº de puntos existentes (50)"},
    };
    for (const auto& c : casos) {
        const auto r = vlm::Lista_Numeros_Edita(c.texto, 50);
        EXPECT_EQ(r.vacia, c.vacia) << c.texto;
        // Compared for refused texts as well, so a refusal must not hand back the vertices read
        // before the bad word.
        EXPECT_EQ(v(r.vertices), c.vertices) << c.texto;
        if (c.mensaje) { EXPECT_EQ(r.mensaje.rfind(c.mensaje, 0), 0u) << c.texto << " -> " << r.mensaje; }
        else EXPECT_TRUE(r.mensaje.empty()) << c.texto << " -> " << r.mensaje;
    }
}

TEST_F(RegistrosPol, ElEditorNuncaDejaUnaPolilineaDeUnVertice) {
    puntos(10);
    std::int32_t p = polilinea({1, 2, 3}, -600, 1);
    Dibujo_Actual.Cn.Cn[p].col = 255;
    // One number is refused: the vertices and the kind code stay as they were, and the text
    // variable is emptied by the call.
    std::string t = "7";
    Polilínea_Vertices_por_número(p, t);
    EXPECT_EQ(vertices(p), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[p].Ver[0], -600);
    EXPECT_TRUE(t.empty());
    ASSERT_FALSE(guion.cajas.llamadas.empty());
    EXPECT_EQ(guion.cajas.llamadas.back().title, "Crear Polilínea por números:");

    // An accepted text rebuilds the list and makes the polyline ordinary; the colour stays.
    guion.imputs.push_back({"4 - 6 4", vlm::Cierre::Aceptar});
    Pol_Vertices_Edita(p);
    EXPECT_EQ(vertices(p), (std::vector<int>{4, 5, 6, 4}));
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[p].Ver[0], 0);
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[p].col, 255);
    ASSERT_FALSE(guion.imputs_pedidos.empty());
    EXPECT_EQ(guion.imputs_pedidos.back().first, "1 - 3 ");  // what was shown
    // Cancel changes nothing.
    guion.imputs.push_back({"", vlm::Cierre::Cancelar});
    Pol_Vertices_Edita(p);
    EXPECT_EQ(vertices(p), (std::vector<int>{4, 5, 6, 4}));
}

TEST_F(RegistrosPol, CrearPorNumerosGuardaElTextoYUsaLaCapa) {
    puntos(6, 2);
    guion.imputs.push_back({"1 - 4 1", vlm::Cierre::Aceptar});
    // The argument is the layer of the new polyline. Creating it also leaves DibujaPol at 1.
    Polilínea_crea_por_número(2);
    ASSERT_EQ(Dibujo_Actual.Cn.NoPoli, 1);
    EXPECT_EQ(vertices(1), (std::vector<int>{1, 2, 3, 4, 1}));
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[1].Capa, 2);
    EXPECT_EQ(Dibujo_Actual.Pols.DibujaPol, 1);
    // A refused text creates nothing and is offered again.
    guion.imputs.push_back({"5 5", vlm::Cierre::Aceptar});
    Polilínea_crea_por_número(2);
    EXPECT_EQ(Dibujo_Actual.Cn.NoPoli, 1);
    // The refused text is appended to the title of the message box. It is also kept between calls,
    // which is why the next entry box offers it again.
    EXPECT_EQ(guion.cajas.llamadas.back().title, "Crear Polilínea por números:5 5");
    Polilínea_crea_por_número(2);  // accepted untouched: the stored text again
    EXPECT_EQ(guion.imputs_pedidos.back().first, "5 5");
}

// ---- Points leaving polylines ------------------------------------------------

TEST_F(RegistrosPol, BorrarUnPuntoRenumeraLasPolilineas) {
    // Five polylines go in and three come out. Without point 5, 3-5-7 becomes 3-7, then 3-6
    // because numbers above 5 drop by one. 5-9 and 5-5 are left with fewer than two vertices and
    // disappear, so the closed one moves from record 3 to 2 and must bring its code -100 along.
    puntos(10);
    polilinea({3, 5, 7});
    polilinea({5, 9});
    polilinea({1, 2, 3, 4, 1}, -100);
    polilinea({5, 5});
    polilinea({8, 9});
    std::int32_t p = 5;
    Elimina_pto_de_Pol(p);
    ASSERT_EQ(Dibujo_Actual.Cn.NoPoli, 3);
    EXPECT_EQ(vertices(1), (std::vector<int>{3, 6}));
    EXPECT_EQ(vertices(2), (std::vector<int>{1, 2, 3, 4, 1}));
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[2].Ver[0], -100);
    EXPECT_EQ(vertices(3), (std::vector<int>{7, 8}));
    // Point 1 was both ends of the closed list. Removing it leaves 2, 3, 4, which renumber to 1,
    // 2, 3.
    p = 1;
    Elimina_pto_de_Pol(p);
    EXPECT_EQ(vertices(2), (std::vector<int>{1, 2, 3}));  // the closed one opens
}

TEST_F(RegistrosPol, QuitarUnPuntoSoloDeLasCapasEncendidas) {
    puntos(10, 2);
    Dibujo_Actual.Cp.Capas[2].activa = VFalse;
    polilinea({1, 2, 3, 1}, 3);  // closed on the point removed: opens, keeps its code
    polilinea({1, 4});           // a line through it goes
    polilinea({1, 5, 6}, 0, 2);  // on a layer that is off: keeps it
    polilinea({7});              // fewer than 2 vertices: dropped by the compaction
    // Unlike the deletion above, the point itself stays in the drawing, so nPtos is still 10 and
    // the remaining vertices keep their numbers.
    Quita_pto_de_Pol(1);
    ASSERT_EQ(Dibujo_Actual.Cn.NoPoli, 2);
    EXPECT_EQ(vertices(1), (std::vector<int>{2, 3}));
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[1].Ver[0], 3);
    EXPECT_EQ(vertices(2), (std::vector<int>{1, 5, 6}));
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 10);
}

TEST_F(RegistrosPol, InsertarUnPuntoEnElPrimerTramoCercano) {
    puntos(6);
    punto_en(1, 0, 0, 10);
    punto_en(2, 10, 0, 20);
    punto_en(3, 10, 10, 30);
    punto_en(4, 5, 0.002, 99);      // 2 mm from the first segment
    punto_en(5, 10.002, 5, 99);     // on the second segment's line, within 3 mm
    punto_en(6, 13, 0, 99);         // beyond the end of the first: not inserted
    std::int32_t p = polilinea({1, 2, 3});
    std::int32_t q = 4;
    // With 0 the inserted point takes its height from the segment: halfway between 10 and 20 gives
    // 15 in place of its own 99. With -1 it keeps its height.
    std::int16_t mantener = 0;
    Pol_insertar_Pun(p, q, mantener);
    EXPECT_EQ(vertices(p), (std::vector<int>{1, 4, 2, 3}));
    EXPECT_NEAR(Dibujo_Actual.Pt.z[4], 15, 1e-3);
    q = 5;
    mantener = -1;
    Pol_insertar_Pun(p, q, mantener);
    EXPECT_EQ(vertices(p), (std::vector<int>{1, 4, 2, 5, 3}));
    EXPECT_EQ(Dibujo_Actual.Pt.z[5], 99);
    q = 6;
    Pol_insertar_Pun(p, q, mantener);
    EXPECT_EQ(vertices(p), (std::vector<int>{1, 4, 2, 5, 3}));
    // A point on a vertex goes into the first segment that meets there.
    q = 2;
    std::int32_t r = polilinea({1, 2, 3});
    Pol_insertar_Pun(r, q, mantener);
    EXPECT_EQ(vertices(r), (std::vector<int>{1, 2, 2, 3}));
}

// ---- Colours, opening and closing, deleting all ----------------------------------

TEST_F(RegistrosPol, AbrirYCerrar) {
    puntos(4);
    // cerrar 0 opens by removing a last vertex equal to the first; -1 closes by adding the first
    // vertex at the end. Two vertices are never closed, as 1-2-1 would only run back over itself,
    // and a list already in the wanted state is left alone.
    const struct {
        std::vector<int> antes;
        std::int16_t cerrar;
        std::vector<int> despues;
    } casos[] = {{{1, 2, 3, 1}, 0, {1, 2, 3}}, {{1, 2, 3}, -1, {1, 2, 3, 1}}, {{1, 2}, -1, {1, 2}},
                 {{1, 2}, 0, {1, 2}},          {{1, 2, 1}, -1, {1, 2, 1}},    {{1, 2, 1}, 0, {1, 2}},
                 {{1, 2, 3}, 0, {1, 2, 3}}};
    for (const auto& c : casos) {
        auto& r = Dibujo_Actual.Cn;
        r.NoPoli = 1;
        r.Cn.ReDim(1);
        r.Cn[1].nVer = static_cast<int>(c.antes.size());
        r.Cn[1].Ver.ReDim(r.Cn[1].nVer);
        for (std::size_t i = 0; i < c.antes.size(); ++i) r.Cn[1].Ver[i + 1] = c.antes[i];
        std::int32_t p = 1;
        Polilínea_Abrir_Cerrar(p, c.cerrar);
        EXPECT_EQ(vertices(1), c.despues);
    }
}

TEST_F(RegistrosPol, ColoresPorCapaEIndividuales) {
    puntos(3, 2);
    Dibujo_Actual.Cp.Capas[1].Color = 111;
    Dibujo_Actual.Cp.Capas[2].Color = 222;
    polilinea({1, 2});
    polilinea({1, 2}, 0, 2);
    polilinea({1, 2});
    // A colour of -1 sets this polyline apart: neither colouring function changes it, and it is
    // not counted in the messages.
    Dibujo_Actual.Cn.Cn[3].col = -1;
    // Writes the colour of its layer into each polyline. Argument 0 does so without a message box,
    // while -1, used at the end, shows one.
    Poli_color_Individual(0);
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[1].col, 111);
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[2].col, 222);
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[3].col, -1);
    EXPECT_TRUE(guion.cajas.llamadas.empty());
    // Going back to the layer colour means storing 0. The box reports 2 and not 3, because the
    // polyline at -1 was skipped.
    Polilínea_colores_Por_Capa();
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[1].col, 0);
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[3].col, -1);
    EXPECT_EQ(guion.cajas.llamadas.back().prompt, "Se han cambiado 2 polilíneas a color Por Capa");
    Polilínea_colores_Por_Capa();
    EXPECT_EQ(guion.cajas.llamadas.back().prompt, "Todas las polilíneas estaban Por Capa");
    Poli_color_Individual(-1);
    EXPECT_EQ(guion.cajas.llamadas.back().title, "Polilíneas colores  Individiuales:");
}

TEST_F(RegistrosPol, EliminarTodasPregunta) {
    puntos(3);
    polilinea({1, 2});
    polilinea({2, 3});
    // A selected polyline shows that deleting all also empties the selection, which would
    // otherwise hold the number of a record that is gone.
    sel(Dibujo_Actual.Sel_Pol, {2});
    guion.cajas.respuestas.push_back(vlm::platform::resp::No);
    Polilineas_Eliminar_Todas();
    EXPECT_EQ(Dibujo_Actual.Cn.NoPoli, 2);
    EXPECT_EQ(guion.cajas.llamadas.back().prompt, "Se eliminaran2 polilíneas\r\n¿Quieres seguir?");
    guion.cajas.respuestas.push_back(vlm::platform::resp::Yes);
    Polilineas_Eliminar_Todas();
    EXPECT_EQ(Dibujo_Actual.Cn.NoPoli, 0);
    EXPECT_EQ(Dibujo_Actual.Sel_Pol.n, 0);
    // With no polylines left the call only gives a notice, so no answer is queued for it.
    Polilineas_Eliminar_Todas();
    EXPECT_EQ(guion.cajas.llamadas.back().prompt, "No hay polilíneas");
}

}  // namespace
