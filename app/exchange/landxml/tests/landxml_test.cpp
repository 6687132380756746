// LandXML documents written and read back, checked as XML by Python's own
// parser, and damaged documents refused with the element named.
#include "app/exchange/landxml/landxml.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include "vlm_test/programa.h"

namespace {

using namespace vlm::landxml;
using T = Elemento_Eje::Tipo;

// The sample shared by the tests below. The Python script and the replacements in the damaged
// documents quote its names, ids and formatted numbers, so a change here has to be carried over to
// them.
Documento ejemplo() {
    Documento d;
    // Names, ids and codes carry <, >, &, quotes and accented letters, which must be escaped or
    // encoded on writing and restored on reading.
    d.superficie.nombre = "Obra <Norte> & Sur ñ";
    d.superficie.puntos = {{"1", {4474000.125, 440000.5, 650.25}},
                           {"2", {4474010, 440010, 651}},
                           {"7", {4474000, 440020, -2.5}},
                           {"A&1", {4474020, 440000, 0}}};
    // Faces hold positions in `puntos`, not ids: {0, 3, 1} is written as the ids 1, A&1 and 2.
    d.superficie.caras = {{0, 1, 2}, {0, 3, 1}};
    d.superficie.roturas = {{"Pol N3", {{4474000.125, 440000.5, 650.25}, {4474010, 440010, 651}}}};
    // Each point has name, code, `oid` and position. "suelto" has an empty `oid`, a point tied to
    // none of the surface.
    d.grupos = {{"Bordes \"1\"", {{"P-1 <a>", "árbol & seto", "1", {4474000.125, 440000.5, 650.25}},
                                 {"suelto", "", "", {4474030, 440030, 12}}}},
                {"Puntos", {{"2", "", "2", {4474010, 440010, 651}}}}};
    Alineacion a;
    a.nombre = "Eje 1";
    // After the type come start, end, PI and centre, then radius and length. Each element starts
    // where the one before ends. The sign of the radius is the turn: 250 is written as rot "ccw"
    // and -250 as "cw", with the number itself unsigned.
    a.elementos = {
        {T::Recta, {1000, 500, 0}, {1100, 500, 0}, {}, {}, 0, 0},
        {T::ClotoideE, {1100, 500, 0}, {1160, 502, 0}, {1130, 500, 0}, {}, 250, 60},
        {T::Arco, {1160, 502, 0}, {1200, 530, 0}, {1185, 508, 0}, {1140, 752, 0}, 250, 0},
        {T::ClotoideS, {1200, 530, 0}, {1240, 570, 0}, {1220, 548, 0}, {}, -250, 60},
        {T::Recta, {1240, 570, 0}, {1300, 640, 0}, {}, {}, 0, 0},
    };
    d.alineaciones = {a};
    return d;
}

// The process id in the name keeps test runs at the same time apart, and binary mode keeps the CR
// LF ends as they are. The caller removes the file.
std::filesystem::path escribe(const std::string& nombre, const std::string& texto) {
    const auto p = std::filesystem::temp_directory_path() / ("vlm_landxml_" + std::to_string(::getpid()) + nombre);
    std::ofstream(p, std::ios::binary) << texto;
    return p;
}

TEST(LandXML, EscritoYLeidoIgual) {
    const Documento d = ejemplo();
    const std::string t = Texto_LandXML(d);
    // The comparison is exact, so the sample's coordinates must survive the written decimals:
    // surface points get three, which 4474000.125 and 650.25 fit.
    EXPECT_EQ(Lee_LandXML(t), d);
    // The same document with LF line ends.
    std::string lf;
    for (char c : t)
        if (c != '\r') lf += c;
    EXPECT_EQ(Lee_LandXML(lf), d);
    // Every line ends in CR LF; one point per P, the id its first attribute.
    for (std::size_t i = t.find('\n'); i != std::string::npos; i = t.find('\n', i + 1)) ASSERT_EQ(t[i - 1], '\r');
    EXPECT_NE(t.find("\r\n                       <P id=\"1\">4474000.125 440000.500 650.250</P>\r\n"), std::string::npos);
    EXPECT_NE(t.find("<Spiral length=\"60.000000000000\" radiusEnd=\"250.000000000000\" radiusStart=\"INF\" rot=\"ccw\""),
              std::string::npos);
    // The entry spiral above goes from INF to its radius and this exit spiral from its radius to
    // INF. The decimals differ too, twelve there and three here.
    EXPECT_NE(t.find("<Spiral length=\"60.000\" radiusEnd=\"INF\" radiusStart=\"250.000\" rot=\"cw\""), std::string::npos);
}

// A coordinate too large for a short number buffer (a damaged survey) is
// still written whole, so the document stays well formed.
TEST(LandXML, CoordenadaEnormeSeEscribeEntera) {
    Documento d = ejemplo();
    // In fixed notation this number has 53 digits before the point, and the height below has 301.
    d.alineaciones[0].elementos[1].pi = {1000, 8.888e52, 0};
    d.superficie.puntos[0].p.z = -1.5e300;
    const Documento r = Lee_LandXML(Texto_LandXML(d));
    EXPECT_DOUBLE_EQ(r.alineaciones[0].elementos[1].pi.e, 8.888e52);
    EXPECT_DOUBLE_EQ(r.superficie.puntos[0].p.z, -1.5e300);
}

// The structure other programs read, checked by an independent parser.
TEST(LandXML, EstructuraSegunPython) {
    const auto p = escribe("estructura.xml", Texto_LandXML(ejemplo()));
    // A failed assert ends the script with a non-zero status, and "ok" is printed only after the
    // last one. Faces are compared by id, and the order of the root's children is part of what is
    // checked. The lines of the raw string are Python, so their indentation counts.
    const std::string guion = R"(
import sys, xml.etree.ElementTree as E
ns = '{http://www.landxml.org/schema/LandXML-1.2}'
r = E.parse(sys.argv[1]).getroot()
assert r.tag == ns + 'LandXML' and r.get('version') == '1.2', r.tag
assert [c.tag[len(ns):] for c in r] == ['Units', 'Project', 'Alignments', 'Surfaces', 'CgPoints', 'CgPoints'], [c.tag for c in r]
s = r.find(ns + 'Surfaces/' + ns + 'Surface')
assert s.get('name') == 'Obra <Norte> & Sur ñ', s.get('name')
d = s.find(ns + 'Definition')
assert d.get('surfType') == 'TIN'
assert [p.get('id') for p in d.find(ns + 'Pnts')] == ['1', '2', '7', 'A&1']
assert [f.text.split() for f in d.find(ns + 'Faces')] == [['1', '2', '7'], ['1', 'A&1', '2']]
b = s.find(ns + 'SourceData/' + ns + 'Breaklines/' + ns + 'Breakline/' + ns + 'PntList3D')
assert len(b.text.split()) == 6
g = r.find(ns + 'CoordGeom', ) or r.find(ns + 'Alignments/' + ns + 'Alignment/' + ns + 'CoordGeom')
assert [e.tag[len(ns):] for e in g] == ['Line', 'Spiral', 'Curve', 'Spiral', 'Line']
c = g[2]
assert [e.tag[len(ns):] for e in c] == ['Start', 'Center', 'End', 'PI'] and c.get('rot') == 'ccw'
q = r.findall(ns + 'CgPoints')[0]
assert q.get('name') == 'Bordes "1"' and q[0].get('name') == 'P-1 <a>' and q[0].get('code') == 'árbol & seto'
print('ok')
)";
    const auto g = escribe("estructura.py", guion);
    const auto r = vlm::test::ejecuta({"/usr/bin/python3", g.string(), p.string()});
    EXPECT_EQ(r.estado, 0) << r.salida;
    EXPECT_EQ(r.salida, "ok\n");
    std::filesystem::remove(p);
    std::filesystem::remove(g);
}

// The second face names id 99, which no point has; it is dropped and counted while the other two
// are kept. The second point also has a decimal comma, "4,5", read as 4.5.
TEST(LandXML, CarasSobrePuntosQueNoEstanSeDejanFuera) {
    const std::string t =
        "<LandXML><Surfaces><Surface name=\"s\"><Definition><Pnts>"
        "<P id=\"10\">1 2 3</P><P id=\"20\">4,5 5 6</P><P id=\"30\">7 8 9</P></Pnts>"
        "<Faces><F>10 20 30</F><F>10 20 99</F><F i=\"1\">30 20 10</F></Faces></Definition></Surface></Surfaces>"
        "</LandXML>";
    // Starting at -1 shows that the reader sets the count, which a start at 0 could not.
    std::int64_t sueltas = -1;
    const Documento d = Lee_LandXML(t, &sueltas);
    EXPECT_EQ(sueltas, 1);
    ASSERT_EQ(d.superficie.caras.size(), 2u);
    // The third face moves up into the place of the dropped one; its ids 30 20 10 become positions
    // 2, 1, 0. Its `i` attribute does not leave it out.
    EXPECT_EQ(d.superficie.caras[1], (std::array<std::int32_t, 3>{2, 1, 0}));
    EXPECT_EQ(d.superficie.puntos[1].p, (Punto3{4.5, 5, 6}));
    // A single face is a model worth writing.
    Documento uno;
    uno.superficie.puntos = d.superficie.puntos;
    uno.superficie.caras = {{0, 1, 2}};
    EXPECT_EQ(Lee_LandXML(Texto_LandXML(uno)).superficie.caras, uno.superficie.caras);
}

// Faces name points by id: numbers in order, other ids, repeated ids (the
// last point that has it).
TEST(LandXML, IdsDeLasCaras) {
    struct Caso {
        std::vector<const char*> ids;
        const char* cara;
        std::array<std::int32_t, 3> esperada;
    };
    // In the second case id 2 belongs to positions 1 and 2 and the later one wins, giving {0, 2,
    // 0}; a face that repeats a corner is still kept. In the third, "01" and "1" are different
    // ids, so ids compare as text and not as numbers.
    for (const Caso& k : {Caso{{"1", "2", "3"}, "3 2 1", {2, 1, 0}}, Caso{{"1", "2", "2"}, "1 2 1", {0, 2, 0}},
                          Caso{{"01", "1", "x"}, "x 01 1", {2, 0, 1}}, Caso{{"3", "2", "1"}, "1 2 3", {2, 1, 0}}}) {
        SCOPED_TRACE(k.cara);
        std::string t = "<LandXML><Surfaces><Surface><Definition><Pnts>";
        for (const char* id : k.ids) t += std::string("<P id=\"") + id + "\">1 2 3</P>";
        t += std::string("</Pnts><Faces><F>") + k.cara + "</F></Faces></Definition></Surface></Surfaces></LandXML>";
        const auto d = Lee_LandXML(t);
        ASSERT_EQ(d.superficie.caras.size(), 1u);
        EXPECT_EQ(d.superficie.caras[0], k.esperada);
    }
}

// A group of points may hold groups of its own, as far down as the writer
// nests them: every point of each is read, each group by its name, the
// groups in the file's order; a group that only holds groups gives none.
TEST(LandXML, GruposDePuntosDentroDeOtros) {
    const std::string t =
        "<LandXML><CgPoints name=\"Obra\"><CgPoint name=\"1\">10 20 30</CgPoint>"
        "<CgPoints name=\"Bordes\"><CgPoint name=\"2\" code=\"BR\">11 21 31</CgPoint>"
        "<CgPoints name=\"Pozos\"><CgPoint name=\"3\">12 22 32.5</CgPoint></CgPoints>"
        "<CgPoint name=\"4\">13 23</CgPoint></CgPoints>"
        "<CgPoint name=\"5\">14 24 34</CgPoint></CgPoints>"
        "<CgPoints name=\"Solo grupos\"><CgPoints name=\"Dentro\"><CgPoint name=\"6\">15 25 35</CgPoint>"
        "</CgPoints></CgPoints></LandXML>";
    // Points 4 and 5 come after an inner group has closed and must return to the group that
    // encloses them. Groups are ordered by where they open, so "Obra" is first although its last
    // point follows the others. Point 4 has no height in the file and gets 0.
    const std::vector<Grupo_Puntos> esperados = {
        {"Obra", {{"1", "", "", {10, 20, 30}}, {"5", "", "", {14, 24, 34}}}},
        {"Bordes", {{"2", "BR", "", {11, 21, 31}}, {"4", "", "", {13, 23, 0}}}},
        {"Pozos", {{"3", "", "", {12, 22, 32.5}}}},
        {"Dentro", {{"6", "", "", {15, 25, 35}}}},
    };
    EXPECT_EQ(Lee_LandXML(t).grupos, esperados);
}

TEST(LandXML, DocumentoDañadoNombraElElemento) {
    const std::string bien = Texto_LandXML(ejemplo());
    struct Caso {
        std::string texto;
        const char* nombra;
    };
    // Replaces every occurrence and goes on after the inserted text. If `de` is not found the
    // document stays intact, is read without error and the case fails, so a change in the writer's
    // format shows up here.
    auto cambia = [&](const std::string& de, const std::string& a) {
        std::string s = bien;
        for (auto i = s.find(de); i != std::string::npos; i = s.find(de, i + a.size())) s.replace(i, de.size(), a);
        return s;
    };
    // In order: text cut short, a surface point with two coordinates (refused, unlike a group's
    // point), a face with two ids, a curve without its centre, words for numbers, another root, no
    // text at all, and a stray < inside a tag. "Center>" matches the opening and closing tags
    // alike, so that document stays well formed and only the content is at fault. Faces are
    // numbered from 1 in the message.
    const Caso casos[] = {
        {bien.substr(0, bien.find("<Faces>") + 30), "<F>"},
        {cambia("650.250</P>", "</P>"), "<P id=\"1\">"},
        {cambia("<F>1 2 7</F>", "<F>1 2</F>"), "<F> número 1 de <Faces>"},
        {cambia("Center>", "Centro>"), "<Curve>"},
        {cambia("<Start>1000.000000000000 500", "<Start>uno dos"), "<Start> de <Line>"},
        {"<kml></kml>", "<LandXML>"},
        {"", "el principio"},
        {cambia("<P id=\"2\">", "<P id=\"2\" <"), "<P>"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombra);
        try {
            // Reaching the next line means that the damage went unnoticed, which is the failure.
            Lee_LandXML(c.texto);
            ADD_FAILURE() << "read";
        } catch (const Error_LandXML& e) {
            // Only the element's name is looked for, so the rest of the message can be reworded
            // freely.
            EXPECT_NE(std::string(e.what()).find(c.nombra), std::string::npos) << e.what();
        }
    }
}

}  // namespace
