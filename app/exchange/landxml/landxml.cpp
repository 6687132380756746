/*
 * Turns a Documento into LandXML text and parses such text back into one, keeping no state between
 * calls. Writing appends section after section to one buffer. Reading lets pugixml build the tree,
 * then takes the alignments, the first surface and the point groups in that order, whatever their
 * order in the text. Both directions share two conventions: a negative radius is a clockwise turn,
 * and a face holds positions from 0 while the text holds point ids. Indice_Ids translates the ids,
 * so the points must be complete before the faces are read. Missing northings or eastings raise
 * Error_LandXML; faces on unknown ids are dropped and counted.
 */
#include "app/exchange/landxml/landxml.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <pugixml.hpp>
#include <unordered_map>

#include "common/texto_xml.h"

namespace vlm::landxml {

namespace {

constexpr const char* kEspacio = "http://www.landxml.org/schema/LandXML-1.2";

// The text grows in one buffer; numbers are formatted in place.
struct Escritor {
    std::string t;
    void linea(int blancos, std::string_view s) {
        t.append(static_cast<std::size_t>(blancos), ' ');
        t += s;
        t += "\r\n";
    }
    void sangra(int blancos) { t.append(static_cast<std::size_t>(blancos), ' '); }
    void fin() { t += "\r\n"; }
    // Fixed notation never gives an exponent, and to_chars writes a point as decimal separator
    // whatever the locale. The clamp to 17 decimals keeps the longest result at 1 + 309 + 1 + 17 =
    // 328 characters, inside the buffer.
    void num(double v, int decimales) {
        // Room for the largest double in fixed notation (309 digits) and its decimals.
        char b[352];
        // A NaN or an infinity would come out as "nan" or "inf", which numeros refuses on reading.
        // With 3 decimals it is written as "0.000" instead.
        if (!std::isfinite(v)) v = 0;
        auto r = std::to_chars(b, b + sizeof b, v, std::chars_format::fixed, std::clamp(decimales, 0, 17));
        // "-0.000" is written as the zero it is.
        if (b[0] == '-' && std::all_of(b + 1, r.ptr, [](char c) { return c == '0' || c == '.'; }))
            t.append(b + 1, r.ptr);
        else
            t.append(b, r.ptr);
    }
    // Northing first, then easting: the order in which the readers below take them back.
    void par(const Punto3& p, int decimales) {
        num(p.n, decimales);
        t += ' ';
        num(p.e, decimales);
    }
    void terna(const Punto3& p, int decimales) {
        par(p, decimales);
        t += ' ';
        num(p.z, decimales);
    }
    // A position inside an alignment element goes out in plan only, with 12 decimals. Its z is not
    // written, and posicion gives 0 for it on reading.
    void hijo(const char* nombre, const Punto3& p) {
        sangra(20);
        t += '<', t += nombre, t += '>';
        par(p, 12);
        t += "</", t += nombre, t += '>';
        fin();
    }
};

// The leading blank lets attributes be chained straight after a tag name. Only the value is
// escaped, so `nombre` must already be a valid XML name.
std::string atributo(std::string_view nombre, std::string_view valor) {
    std::string s = " ";
    s += nombre;
    s += "=\"";
    s += Escapa_XML(valor);
    s += '"';
    return s;
}

std::string num_texto(double v, int decimales) {
    Escritor e;
    e.num(v, decimales);
    return e.t;
}

// The sign alone carries the direction: -250 gives "cw" and 250 gives "ccw", while the radius
// itself is written without sign. lee_alineacion puts the sign back from rot. A radius of 0 counts
// as ccw.
const char* giro(double radio) { return radio < 0 ? "cw" : "ccw"; }

void escribe_elemento(Escritor& w, const Elemento_Eje& el) {
    using T = Elemento_Eje::Tipo;
    switch (el.tipo) {
        case T::Recta:
            w.linea(16, "<Line >");
            w.hijo("Start", el.inicio);
            w.hijo("End", el.fin);
            w.linea(16, "</Line>");
            break;
        case T::Arco:
            w.linea(16, std::string("<Curve") + atributo("rot", giro(el.radio)) +
                            atributo("radius", num_texto(std::fabs(el.radio), 12)) + ">");
            w.hijo("Start", el.inicio);
            w.hijo("Center", el.centro);
            w.hijo("End", el.fin);
            w.hijo("PI", el.pi);
            w.linea(16, "</Curve>");
            break;
        case T::ClotoideE:
        case T::ClotoideS: {
            // An entry clothoid keeps 12 decimals, an exit one 3, as other
            // programs reading these files expect.
            const bool e = el.tipo == T::ClotoideE;
            const int dec = e ? 12 : 3;
            const std::string r = num_texto(std::fabs(el.radio), dec);
            // The end without curvature is written as INF, which is how the reader tells the two
            // kinds apart. An exit clothoid of radius 250 gets radiusStart 250.000 and radiusEnd
            // INF; an entry one has them the other way round. The 3 decimals touch only length and
            // radius, since the positions go through hijo.
            w.linea(16, std::string("<Spiral") + atributo("length", num_texto(el.longitud, dec)) +
                            atributo("radiusEnd", e ? r : "INF") + atributo("radiusStart", e ? "INF" : r) +
                            atributo("rot", giro(el.radio)) + atributo("spiType", "clothoid") + ">");
            w.hijo("Start", el.inicio);
            w.hijo("PI", el.pi);
            w.hijo("End", el.fin);
            w.linea(16, "</Spiral>");
            break;
        }
    }
}

// ---- Reading -------------------------------------------------------------

// Where a text stopped being well formed: the element open there and its line.
std::string donde(std::string_view texto, std::ptrdiff_t desplazamiento) {
    // The offset is first brought into the range from 0 to the text's size, so a negative or too
    // large one still gives a place in the text.
    const std::size_t fin = std::min<std::size_t>(static_cast<std::size_t>(std::max<std::ptrdiff_t>(desplazamiento, 0)),
                                                   texto.size());
    std::size_t linea = 1;
    // The line is 1 plus the line feeds before the offset, so a CR LF pair counts once.
    for (std::size_t i = 0; i < fin; ++i) linea += texto[i] == '\n';
    std::string elemento;
    // Walks back to the nearest start tag, skipping closing tags, declarations and comments. Only
    // the tag's name is kept, without attributes. With no start tag before the offset `elemento`
    // stays empty and the message speaks of the beginning.
    for (std::size_t i = fin; i-- > 0;) {
        if (texto[i] != '<' || i + 1 >= texto.size()) continue;
        const char c = texto[i + 1];
        if (c == '/' || c == '?' || c == '!') continue;
        std::size_t j = i + 1;
        while (j < texto.size() && !std::strchr(" \t\r\n/>", texto[j])) ++j;
        elemento = "<" + std::string(texto.substr(i + 1, j - i - 1)) + ">";
        break;
    }
    return (elemento.empty() ? std::string("el principio") : "el elemento " + elemento) + " (línea " +
           std::to_string(linea) + ")";
}

// Tells elements of one kind apart in error messages by the first attribute found, id before name.
// Without either, the bare tag is all there is.
std::string nombre_de(const pugi::xml_node& n) {
    std::string s = "<";
    s += n.name();
    for (const char* a : {"id", "name"})
        if (auto at = n.attribute(a)) {
            s += ' ';
            s += a;
            s += "=\"";
            s += at.value();
            s += '"';
            break;
        }
    return s + ">";
}

// Numbers separated by blanks, "," or "." taken as the decimal separator.
// `malo`, when given, gets the first token that is no finite number (a
// height of "-1e400" or of 400 digits), where the reading stopped.
std::size_t numeros(const char* s, double* v, std::size_t max, std::string* malo = nullptr) {
    // The result is how many leading places of `v` were filled. The others stay as the caller left
    // them, so callers that accept fewer numbers preset them to 0. Text after the first `max`
    // numbers is never looked at.
    std::size_t k = 0;
    while (k < max) {
        while (*s == ' ' || *s == '\t' || *s == '\r' || *s == '\n') ++s;
        if (!*s) break;
        const char* e = s;
        while (*e && *e != ' ' && *e != '\t' && *e != '\r' && *e != '\n') ++e;
        double x = 0;
        // The whole token has to be consumed, so "12abc" is refused. from_chars also accepts "inf"
        // and "nan", hence the test for a finite value.
        auto r = std::from_chars(s, e, x);
        if (r.ec != std::errc() || r.ptr != e || !std::isfinite(x)) {
            std::string t(s, e);
            // Second try with commas as points: "12,5" stops at the comma the first time and gives
            // 12.5 here. "1,234.5" becomes "1.234.5" and is refused.
            for (char& c : t)
                if (c == ',') c = '.';
            r = std::from_chars(t.data(), t.data() + t.size(), x);
            if (r.ec != std::errc() || r.ptr != t.data() + t.size() || !std::isfinite(x)) {
                if (malo) *malo = std::string(s, e);
                break;
            }
        }
        v[k++] = x;
        s = e;
    }
    return k;
}

// Two numbers are enough and a third is dropped, so z is 0. A missing child is an error only when
// `obligada` is set; otherwise the origin is returned. A child that is there but lacks two numbers
// is an error in both cases.
Punto3 posicion(const pugi::xml_node& el, const char* hijo, bool obligada) {
    const auto h = el.child(hijo);
    double v[3] = {0, 0, 0};
    if (!h) {
        if (obligada) throw Error_LandXML("Al elemento " + nombre_de(el) + " le falta <" + hijo + ">");
        return {};
    }
    if (numeros(h.child_value(), v, 3) < 2)
        throw Error_LandXML("El elemento <" + std::string(hijo) + "> de " + nombre_de(el) + " no tiene norte y este");
    return {v[0], v[1], 0};
}

// 0 stands for "no value": a missing attribute, INF and an unreadable text all give it.
// lee_alineacion relies on this to see which end of a clothoid has no curvature.
double numero_atributo(const pugi::xml_node& el, const char* nombre) {
    const char* s = el.attribute(nombre).value();
    double v = 0;
    if (std::strcmp(s, "INF") == 0 || numeros(s, &v, 1) != 1) return 0;
    return v;
}

Alineacion lee_alineacion(const pugi::xml_node& a) {
    using T = Elemento_Eje::Tipo;
    Alineacion r;
    r.nombre = a.attribute("name").value();
    r.longitud = numero_atributo(a, "length");
    r.pk_inicio = numero_atributo(a, "staStart");
    for (auto geo : a.children("CoordGeom"))
        for (auto el : geo.children()) {
            Elemento_Eje e;
            const std::string n = el.name();
            // Only "cw" makes the radius negative; a missing rot counts as counter-clockwise.
            const double signo = std::strcmp(el.attribute("rot").value(), "cw") == 0 ? -1 : 1;
            if (n == "Line") {
                e.tipo = T::Recta;
            } else if (n == "Curve") {
                e.tipo = T::Arco;
                e.centro = posicion(el, "Center", true);
                e.pi = posicion(el, "PI", false);
            } else if (n == "Spiral") {
                e.longitud = numero_atributo(el, "length");
                const double re = numero_atributo(el, "radiusEnd"), rs = numero_atributo(el, "radiusStart");
                // A start radius of 0, from INF or a missing attribute, makes an entry clothoid
                // with the radius of its end. With radiusStart 250, radiusEnd INF and rot "cw" the
                // result is an exit clothoid with `radio` -250.
                e.tipo = rs == 0 ? T::ClotoideE : T::ClotoideS;
                e.radio = signo * (rs == 0 ? re : rs);
                e.pi = posicion(el, "PI", false);
            } else {
                continue;  // other geometry (IrregularLine, Chain ...) is not read
            }
            // Other geometry has been skipped by now, so Start and End are demanded only of the
            // three kinds read. They come before the arc's radius because its fallback needs the
            // end point.
            e.inicio = posicion(el, "Start", true);
            e.fin = posicion(el, "End", true);
            if (e.tipo == T::Arco) {
                const double rad = numero_atributo(el, "radius");
                // Without a positive radius attribute the distance from centre to end serves:
                // centre (100, 100) and end (103, 104) give 5.
                e.radio = signo * (rad > 0 ? rad : std::hypot(e.fin.n - e.centro.n, e.fin.e - e.centro.e));
            }
            r.elementos.push_back(e);
        }
    return r;
}

}  // namespace

// Compares each id with its place and stops at the first that differs: "1", "2", "3" need no
// table, "1", "3" do. An empty list counts as in order, and `busca` finds nothing in it because n_
// is 0. The table's keys are views of the id strings, so the list must not grow or change while
// the index is in use.
Indice_Ids::Indice_Ids(const std::vector<Punto_Superficie>& puntos) : n_(puntos.size()) {
    en_orden_ = true;
    for (std::size_t i = 0; i < puntos.size() && en_orden_; ++i) en_orden_ = numero(puntos[i].id) == i + 1;
    if (en_orden_) return;
    tabla_.reserve(puntos.size());
    // A repeated id names the last point that has it.
    for (std::size_t i = 0; i < puntos.size(); ++i) tabla_[puntos[i].id] = static_cast<std::int32_t>(i);
}

std::size_t Indice_Ids::numero(std::string_view id) {
    std::size_t k = 0;
    // A leading zero is refused so that "07" is not taken for point "7". Each number thus has a
    // single spelling, as in the table's exact comparison of texts.
    if (id.empty() || id[0] == '0') return 0;
    const auto r = std::from_chars(id.data(), id.data() + id.size(), k);
    return r.ec == std::errc() && r.ptr == id.data() + id.size() ? k : 0;
}

std::int32_t Indice_Ids::busca(std::string_view id) const {
    if (en_orden_) {
        // Number k is position k - 1. With 5 points "5" gives 4, while "6", "0" and "A1" give -1,
        // the same answers the table would give.
        const std::size_t k = numero(id);
        return k >= 1 && k <= n_ ? static_cast<std::int32_t>(k - 1) : -1;
    }
    const auto i = tabla_.find(id);
    return i == tabla_.end() ? -1 : i->second;
}

std::string Texto_LandXML(const Documento& d) {
    Escritor w;
    const auto& s = d.superficie;
    // A rough size per point and per face, to spare reallocations with large surfaces. The buffer
    // still grows beyond it when breaklines and groups need more.
    w.t.reserve(256 + s.puntos.size() * 72 + s.caras.size() * 40);
    w.linea(0, "<?xml version=\"1.0\"?>");
    w.linea(0, std::string("<LandXML xmlns=\"") + kEspacio +
                   "\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:schemaLocation=\"" + kEspacio +
                   " http://www.landxml.org/schema/LandXML-1.2/LandXML-1.2.xsd\" date=\"2021-03-19\" "
                   "time=\"22:46:58\" version=\"1.2\" language=\"English\" readOnly=\"false\">");
    w.linea(0, "<Units>");
    w.linea(0,
            "<Metric areaUnit=\"squareMeter\" linearUnit=\"meter\" volumeUnit=\"cubicMeter\" "
            "temperatureUnit=\"celsius\" pressureUnit=\"milliBars\" diameterUnit=\"millimeter\" "
            "angularUnit=\"decimal degrees\" directionUnit=\"decimal degrees\"></Metric>");
    w.linea(0, "</Units>");
    w.linea(0, "<Project name=\"Velmora\"></Project>");
    if (!d.alineaciones.empty()) {
        w.linea(4, "<Alignments name=\"Ejes\">");
        for (std::size_t k = 0; k < d.alineaciones.size(); ++k) {
            const auto& a = d.alineaciones[k];
            // An unnamed alignment is called after its place, counted from 1, and the blank is
            // part of the name: the first is " Eje 1".
            const std::string nombre = a.nombre.empty() ? " Eje " + std::to_string(k + 1) : a.nombre;
            w.linea(8, "<Alignment" + atributo("name", nombre) + atributo("length", num_texto(a.longitud, 6)) +
                           atributo("staStart", num_texto(a.pk_inicio, 6)) + " >");
            w.linea(12, "<CoordGeom>");
            for (const auto& el : a.elementos) escribe_elemento(w, el);
            w.linea(11, "</CoordGeom>");
            w.linea(8, "</Alignment>");
        }
        w.linea(4, "</Alignments>");
    }
    w.linea(4, "<Surfaces>");
    w.linea(9, "<Surface" + atributo("name", s.nombre) + ">");
    w.linea(15, "<SourceData>");
    w.linea(21, "<Breaklines>");
    for (const auto& b : s.roturas) {
        w.linea(23, "<Breakline brkType=\"standard\"" + atributo("desc", b.desc) + ">");
        w.linea(28, "<PntList3D>");
        for (const auto& v : b.vertices) {
            w.sangra(30);
            w.terna(v, 3);
            w.fin();
        }
        w.linea(28, "</PntList3D>");
        w.linea(23, "</Breakline>");
    }
    w.linea(21, "</Breaklines>");
    w.linea(15, "</SourceData>");
    w.linea(15, "<Definition surfType=\"TIN\">");
    w.linea(19, "<Pnts>");
    for (const auto& p : s.puntos) {
        w.sangra(23);
        w.t += "<P id=\"";
        // Faces and oID refer to a point by exactly this text, so the id goes out as it is held,
        // not renumbered.
        w.t += Escapa_XML(p.id);
        w.t += "\">";
        w.terna(p.p, 3);
        w.t += "</P>";
        w.fin();
    }
    w.linea(20, "</Pnts>");
    // Even a single triangle is a model worth keeping.
    if (!s.caras.empty()) {
        w.linea(20, "<Faces>");
        for (const auto& c : s.caras) {
            w.sangra(16);
            w.t += "<F>";
            for (int k = 0; k < 3; ++k) {
                const auto v = c[static_cast<std::size_t>(k)];
                if (k) w.t += ' ';
                // Faces hold positions and the text wants ids: position 0 in a list that begins
                // with id "17" is written as 17. A position outside the list is written as 0,
                // which the reader drops with its face unless some point has the id "0".
                w.t += v >= 0 && static_cast<std::size_t>(v) < s.puntos.size()
                           ? Escapa_XML(s.puntos[static_cast<std::size_t>(v)].id)
                           : std::string("0");
            }
            w.t += "</F>";
            w.fin();
        }
        w.linea(20, "</Faces>");
    }
    w.linea(16, "</Definition>");
    w.linea(12, "</Surface>");
    w.linea(4, "</Surfaces>");
    for (const auto& g : d.grupos) {
        w.linea(4, "<CgPoints" + atributo("name", g.nombre) + ">");
        for (const auto& p : g.puntos) {
            w.sangra(8);
            w.t += "<CgPoint";
            w.t += atributo("name", p.nombre);
            // An empty code or oID is left out. On reading, a missing attribute gives an empty
            // string again.
            if (!p.codigo.empty()) w.t += atributo("code", p.codigo);
            if (!p.oid.empty()) w.t += atributo("oID", p.oid);
            w.t += '>';
            w.terna(p.p, 3);
            w.t += "</CgPoint>";
            w.fin();
        }
        w.linea(4, "</CgPoints>");
    }
    w.linea(0, "</LandXML>");
    // `w.t` is a member, so a plain return would copy the whole text; the move hands its buffer
    // over.
    return std::move(w.t);
}

Documento Lee_LandXML(std::string_view texto, std::int64_t* caras_sueltas) {
    pugi::xml_document x;
    // load_buffer parses a copy of its own, so `texto` stays intact for donde to search when
    // parsing fails.
    const auto r = x.load_buffer(texto.data(), texto.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!r)
        throw Error_LandXML(std::string("El fichero no es XML bien formado en ") + donde(texto, r.offset) + ": " +
                            r.description());
    const auto raiz = x.document_element();
    // The root is recognised by its plain name; its namespace and version are not looked at.
    if (std::strcmp(raiz.name(), "LandXML") != 0)
        throw Error_LandXML("El fichero no es LandXML: falta el elemento <LandXML>");
    Documento d;
    for (auto grupo : raiz.children("Alignments"))
        for (auto a : grupo.children("Alignment")) d.alineaciones.push_back(lee_alineacion(a));

    std::int64_t sueltas = 0;
    // Without a surface, `superficie` stays empty and the count of dropped faces is 0.
    if (auto sup = raiz.child("Surfaces").child("Surface")) {
        auto& s = d.superficie;
        s.nombre = sup.attribute("name").value();
        for (auto b : sup.child("SourceData").child("Breaklines").children("Breakline")) {
            Linea_Rotura l;
            l.desc = b.attribute("desc").value();
            const auto lista = b.child("PntList3D");
            std::vector<double> v;
            const char* t = lista.child_value();
            // Triples of numbers, as many as the list holds.
            std::size_t n = std::strlen(t) / 2 + 3;
            // Numbers need a separator between them, so half the text's length plus a margin holds
            // every token: "1 2 3" has 5 characters and gets 5 places. numeros therefore stops at
            // the end of the text or at a bad token, not for want of room.
            v.resize(n);
            std::string malo;
            n = numeros(t, v.data(), n, &malo);
            if (!malo.empty())
                throw Error_LandXML("El elemento <PntList3D> de " + nombre_de(b) + " tiene un valor que no es un número válido: " +
                                    malo.substr(0, 40));
            // An empty list passes, since 0 is a multiple of 3, and gives a breakline without
            // vertices.
            if (n % 3) throw Error_LandXML("El elemento <PntList3D> de " + nombre_de(b) + " no tiene ternas de números");
            for (std::size_t k = 0; k + 2 < n; k += 3) l.vertices.push_back({v[k], v[k + 1], v[k + 2]});
            s.roturas.push_back(std::move(l));
        }
        const auto def = sup.child("Definition");
        for (auto p : def.child("Pnts").children("P")) {
            double v[3];
            if (numeros(p.child_value(), v, 3) < 3)
                throw Error_LandXML("El elemento " + nombre_de(p) + " no tiene norte, este y cota");
            s.puntos.push_back({p.attribute("id").value(), {v[0], v[1], v[2]}});
        }
        // Built once all the points are in, because its table may hold views of their ids and a
        // growing vector would move those strings.
        const Indice_Ids indice(s.puntos);
        auto busca = [&](std::string_view id) { return indice.busca(id); };
        std::int64_t k = 0;
        for (auto f : def.child("Faces").children("F")) {
            ++k;
            std::array<std::int32_t, 3> c{};
            const char* t = f.child_value();
            int m = 0;
            // The first three tokens are taken as ids and what follows is ignored.
            for (; m < 3; ++m) {
                while (*t == ' ' || *t == '\t' || *t == '\r' || *t == '\n') ++t;
                const char* e = t;
                while (*e && *e != ' ' && *e != '\t' && *e != '\r' && *e != '\n') ++e;
                if (e == t) break;
                c[static_cast<std::size_t>(m)] = busca(std::string_view(t, static_cast<std::size_t>(e - t)));
                t = e;
            }
            if (m < 3)
                throw Error_LandXML("El elemento <F> número " + std::to_string(k) + " de <Faces> no tiene tres vértices");
            // With points "1" to "4", a face "1 2 9" gives {0, 1, -1} and is dropped. Each face
            // kept has three positions inside the list, which Dibujo_de_Documento relies on.
            if (c[0] < 0 || c[1] < 0 || c[2] < 0) {
                ++sueltas;
                continue;
            }
            s.caras.push_back(c);
        }
    }
    // A group may hold groups of its own: each is read after the one that
    // holds it, and one that holds only groups gives none itself. A stack,
    // not recursion, so that a file nested very deep cannot exhaust ours.
    std::vector<pugi::xml_node> por_leer;
    // Pushed from last to first, so that the stack gives the groups back in the order of the text.
    for (auto g = raiz.last_child(); g; g = g.previous_sibling())
        if (std::strcmp(g.name(), "CgPoints") == 0) por_leer.push_back(g);
    while (!por_leer.empty()) {
        const pugi::xml_node g = por_leer.back();
        por_leer.pop_back();
        Grupo_Puntos grupo;
        grupo.nombre = g.attribute("name").value();
        std::vector<pugi::xml_node> dentro;
        for (auto p : g.children()) {
            if (std::strcmp(p.name(), "CgPoints") == 0) dentro.push_back(p);
            if (std::strcmp(p.name(), "CgPoint") != 0) continue;
            double v[3] = {0, 0, 0};
            std::string malo;
            // Three numbers are a full position. Two with `malo` empty mean that no height was
            // given, and z stays 0; two with `malo` set mean a height that cannot be read.
            const std::size_t n = numeros(p.child_value(), v, 3, &malo);
            if (n < 2) throw Error_LandXML("El elemento " + nombre_de(p) + " no tiene norte y este");
            // A height that is there but no number is refused, never read as 0.
            if (n == 2 && !malo.empty())
                throw Error_LandXML("La cota del elemento " + nombre_de(p) + " no es un número válido: " +
                                    malo.substr(0, 40));
            grupo.puntos.push_back({p.attribute("name").value(), p.attribute("code").value(),
                                    p.attribute("oID").value(), {v[0], v[1], v[2]}});
        }
        if (!grupo.puntos.empty() || dentro.empty()) d.grupos.push_back(std::move(grupo));
        // Reversed for the same reason as above. With A holding A1 and A2, and B after A, the
        // groups are read as A, A1, A2, B.
        por_leer.insert(por_leer.end(), dentro.rbegin(), dentro.rend());
    }
    // Set only after the whole document has been read: when an error is thrown the caller's
    // variable keeps its old value.
    if (caras_sueltas) *caras_sueltas = sueltas;
    return d;
}

}  // namespace vlm::landxml
