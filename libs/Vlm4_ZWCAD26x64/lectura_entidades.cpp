// The dispatch of CAD entities by kind name and the builders of the
// working drawing: every vertex and corner is a new point, polylines carry
// their type code in Ver(0) (0 plain, 2 circle, 3 arc, -71 face outline),
// layers are looked up by exact name and made when missing.
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <string_view>

#include "common/errores.h"
#include "common/texto.h"
#include "libs/Vlm4_Sis/colores.h"
#include "libs/Vlm4_ZWCAD26x64/ayudas_cad.h"
#include "libs/Vlm4_ZWCAD26x64/lectura_cad.h"

namespace vlm::cad {

namespace {

// Pi rounded to nine decimals. The literals 6.283185308 and 9.424777962 in Azimut_dXdY are two and
// three times this same value, so changing one alone would make the angles disagree.
constexpr double kPi = 3.141592654;

// A negative index would turn into a huge one here, so callers must pass numbers of 0 or more.
std::size_t ix(std::int32_t i) { return static_cast<std::size_t>(i); }

// Ninguna and Zombi are passed over by both the reading and the count. The polyline kinds are kept
// apart because their coordinate lists differ: Poli2D_Ligera is read as x, y pairs, Poli2D and
// Poli3D as x, y, z triples.
enum class Clase { Ninguna, Insercion, Arco, Circulo, Punto, Poli2D_Ligera, Poli2D, Poli3D, Linea, Texto, Cara,
                   Zombi, Malla };

// The kind of a CAD entity by the name it reports, exactly.
Clase clase_de(std::string_view n) {
    // The match is on the whole name and on case: "AcDbPolyline" is a light polyline read in
    // pairs, while plain "Polyline" goes to the kind read in triples. A name placed in the wrong
    // list would have its coordinates cut at the wrong stride.
    const auto es = [&](std::initializer_list<std::string_view> l) {
        for (auto x : l)
            if (x == n) return true;
        return false;
    };
    if (es({"AcDbBlockReference", "BlockReference"})) return Clase::Insercion;
    if (es({"AcDbArc", "Arc"})) return Clase::Arco;
    if (es({"AcDbCircle", "Circle"})) return Clase::Circulo;
    if (es({"AcDbPoint", "Point"})) return Clase::Punto;
    if (es({"AcDbPolyline", "AcDbLWPOLYLINE", "WPOLYLINE", "LightWeightPolyline"})) return Clase::Poli2D_Ligera;
    if (es({"AcDb2dPolyline", "2dPolyline", "Polyline"})) return Clase::Poli2D;
    if (es({"AcDb3dPolyline", "3dPolyline"})) return Clase::Poli3D;
    if (es({"AcDbLine", "Line"})) return Clase::Linea;
    if (es({"AcDbText", "AcDbMText", "Text"})) return Clase::Texto;
    if (es({"AcDb3DFace", "AcDbFace", "3DFace", "Face", "3dFace"})) return Clase::Cara;
    if (n == "AcDbZombieEntity") return Clase::Zombi;
    if (n == "AcDbPolyFaceMesh") return Clase::Malla;
    return Clase::Ninguna;
}

std::vector<double> arr(const Punto& p) { return {p[0], p[1], p[2]}; }

// Half the reals of a vertex list, halves to even, as the count of points.
std::int64_t mitad(std::size_t n) {
    // With the default rounding mode 5 reals give 2.5 and so 2, while 7 reals give 3.5 and so 4.
    return static_cast<std::int64_t>(std::nearbyint(static_cast<double>(n) / 2.0));
}

}  // namespace

// ---- Working drawing ---------------------------------------------------------

void Lector_Cad::Dibujo_Trabajo_Vacia() {
    auto& D = Dibujo_Trabajo;
    // Everything goes: contours or display blocks kept from an earlier
    // drawing would come back with the next drawing read.
    D = u_Velmora1{};
    // Element 0 is left as an unused slot, so the first push_back lands on index 1, which is also
    // the value the counter reaches. Point, polyline, layer and text numbers rely on this. The
    // triangles are not given such a slot, as theirs start at 0.
    D.Pt.Nmb.ReDim(0);
    D.Pt.X.ReDim(0);
    D.Pt.Y.ReDim(0);
    D.Pt.z.ReDim(0);
    D.Pt.Codigo.ReDim(0);
    D.Pt.Inform.ReDim(0);
    D.Pt.CapaP.ReDim(0);
    D.Cn.Cn.ReDim(0);
    D.Cp.Capas.ReDim(0);
    D.TeX.TeX.ReDim(0);
    // The name index holds positions in the layer array just emptied. Left in place, it would send
    // the next entities to layers that no longer exist.
    indice_capas_.clear();
}

// Replaces the working drawing with a copy of d, then restores what the builders depend on: arrays
// that reach their counters, and a name index that matches the new layers.
void Lector_Cad::Mete_dibujo(const u_Velmora1& d) {
    Dibujo_Trabajo = d;
    auto& D = Dibujo_Trabajo;
    // The builders append after element 0 of every array.
    const auto base = [](auto& a, std::int32_t n) {
        // An array shorter than its counter is grown to it, so that the next push_back takes
        // number n + 1, the number the builder will return or store. Arrays that already reach n
        // are left alone.
        if (a.UBound() < n) a.ReDimPreserve(n);
    };
    base(D.Pt.Nmb, D.Pt.nPtos);
    base(D.Pt.X, D.Pt.nPtos);
    base(D.Pt.Y, D.Pt.nPtos);
    base(D.Pt.z, D.Pt.nPtos);
    base(D.Pt.Codigo, D.Pt.nPtos);
    base(D.Pt.Inform, D.Pt.nPtos);
    base(D.Pt.CapaP, D.Pt.nPtos);
    base(D.Cn.Cn, D.Cn.NoPoli);
    base(D.Cp.Capas, D.Cp.nocap);
    base(D.TeX.TeX, D.TeX.NoTex);
    indice_capas_.clear();
    // Runs downwards so that the lowest number wins for a repeated name: with "A" at 2 and 5,
    // entry 5 is written first and then replaced by 2. Capa_Agrega keeps the same rule by using
    // emplace.
    for (std::int32_t i = D.Cp.nocap; i >= 1; --i) indice_capas_[D.Cp.Capas[ix(i)].Nombre] = i;
}

// Copies the drawing out field by field and leaves the working one untouched, so reading can go on
// afterwards. A field added to the record that the caller needs must be added here too, or it
// comes back with its default value.
u_Velmora1 Lector_Cad::Sacar() const {
    u_Velmora1 r;
    const auto& D = Dibujo_Trabajo;
    r.Pt = D.Pt;
    r.Tr = D.Tr;
    r.Cn = D.Cn;
    r.TeX = D.TeX;
    r.Cv = D.Cv;
    r.Pr = D.Pr;
    r.Cp.nocap = D.Cp.nocap;
    r.Cp.Capas = D.Cp.Capas;
    // Kept for the picked entity, which adds to the caller's drawing.
    r.CLASE = D.CLASE;
    r.Nombre = D.Nombre;
    r.Cb = D.Cb;
    r.OT = D.OT;
    r.Cp.Caprincipal = D.Cp.Caprincipal;
    return r;
}

// Appends one point and returns its number, counted from 1. There is no search for an equal point,
// so two lines meeting at a corner give two points there. An unusable layer number is replaced by
// 1 in the caller's own variable, which lets the caller put the polyline on the same layer as its
// points.
std::int32_t Lector_Cad::Punto_Agrega(double X, double Y, double Z, std::int32_t& capa, const std::string& codigo) {
    auto& P = Dibujo_Trabajo.Pt;
    if (capa == 0 || capa > Dibujo_Trabajo.Cp.nocap) capa = 1;
    // The seven arrays are parallel and must grow together. A push left out would shift that field
    // against the others for the points that follow.
    P.Nmb.push_back({});
    P.X.push_back(X);
    P.Y.push_back(Y);
    P.z.push_back(Z);
    P.Codigo.push_back(codigo);
    P.Inform.push_back({});
    // Layer numbers are stored in 16 bits here, which is why Capa_Busca refuses to make a layer
    // beyond 32767.
    P.CapaP.push_back(static_cast<std::int16_t>(capa));
    return ++P.nPtos;
}

// Punto_Agrega with failures caught: the message goes to anota and the result is 0, which is no
// point's number because numbering starts at 1.
std::int32_t Lector_Cad::Punto_Mira(double X, double Y, double Z, std::int32_t& capa) {
    return Atrapa(" Punto Mira  - Error  nº ", std::int32_t{0}, [&] { return Punto_Agrega(X, Y, Z, capa, {}); },
                  [this](const std::string& m, const std::string&) { anota(m); });
}

std::int32_t Lector_Cad::Punto_crea(const std::vector<double>& p, std::int32_t& capa) {
    return Atrapa(" Punto_crea  - Error  nº ", std::int32_t{0}, [&] {
        // Checked here because indexing a short vector would not raise an error by itself. The
        // throw is caught by the surrounding Atrapa, noted, and turned into the result 0.
        if (p.size() < 3) throw VbError(9, "Subscript out of range");
        return Punto_Mira(p[0], p[1], p[2], capa);
    }, [this](const std::string& m, const std::string&) { anota(m); });
}

// Takes the four corners of a face as 12 reals and returns their point numbers in a, b, c and d.
// With a shorter list the four outputs keep the values the caller gave them, so they must be
// initialised before the call.
void Lector_Cad::Punto_crea3D(const std::vector<double>& p, std::int32_t& capa, std::int32_t& a, std::int32_t& b,
                              std::int32_t& c, std::int32_t& d) {
    Atrapa(" Punto_crea3D  - Error  nº ", [&] {
        if (p.size() < 12) throw VbError(9, "Subscript out of range");
        a = Punto_Mira(p[0], p[1], p[2], capa);
        b = Punto_Mira(p[3], p[4], p[5], capa);
        c = Punto_Mira(p[6], p[7], p[8], capa);
        // A triangular face repeats its third corner as the fourth. Corners ending in (5,5,0),
        // (5,5,0) give d = 0, which Cara3D_crea takes as "three corners". The comparison is exact,
        // so corners that differ by a tiny amount make a quadrilateral.
        d = (p[9] != p[6] || p[10] != p[7] || p[11] != p[8]) ? Punto_Mira(p[9], p[10], p[11], capa) : 0;
    }, [this](const std::string& m, const std::string&) { anota(m); });
}

// Stores a face twice: as one or two triangles, and as a closed outline polyline marked -71. For
// points 1, 2, 3, 4 the triangles are 1-2-3 and 1-4-3, sharing the diagonal 1-3, and the outline
// is 1, 2, 3, 4, 1. With d = 0 there is one triangle and the outline 1, 2, 3, 1.
void Lector_Cad::Cara3D_crea(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, std::int32_t capa) {
    auto& T = Dibujo_Trabajo.Tr;
    // The program's triangles run from 0 (NoTri the last), no slot kept.
    const auto tri = [&](std::int32_t x, std::int32_t y, std::int32_t z) {
        T.V1.push_back(x);
        T.V2.push_back(y);
        T.V3.push_back(z);
        // The last index, not a count: after the first triangle in an empty drawing NoTri is 0.
        T.NoTri = T.V1.UBound();
    };
    tri(a, b, c);
    if (d > 0) tri(a, d, c);
    // One vertex more than the face has corners, because the outline ends by repeating a.
    Poli_crea(d > 0 ? 5 : 4);
    // NoPoli is the number of the polyline Poli_crea has just appended. The reference holds only
    // until another polyline is pushed, since the array may then move.
    auto& L = Dibujo_Trabajo.Cn.Cn[ix(Dibujo_Trabajo.Cn.NoPoli)];
    std::int32_t k = 1;
    for (std::int32_t v : {a, b, c}) L.Ver[ix(k++)] = v;
    if (d > 0) L.Ver[ix(k++)] = d;
    L.Ver[ix(k)] = a;
    L.Capa = capa;
    L.Ver[0] = -71;
}

// Appends a polyline with room for n vertices and leaves the filling to the caller, who finds it
// at index NoPoli. Its layer is the drawing's main one until the caller sets another.
void Lector_Cad::Poli_crea(std::int32_t n) {
    Atrapa("Poli_crea - Error  nº ", [&] {
        auto& C = Dibujo_Trabajo.Cn;
        udt_Conexion L;
        L.nVer = n;
        L.Ver.ReDim(n);
        // Sets the main layer for the drawing itself, not just for this polyline: crea_Pol_Linea
        // falls back on it later and Sacar hands it on.
        if (Dibujo_Trabajo.Cp.Caprincipal == 0) Dibujo_Trabajo.Cp.Caprincipal = 1;
        L.Capa = Dibujo_Trabajo.Cp.Caprincipal;
        C.Cn.push_back(std::move(L));
        ++C.NoPoli;
    }, [this](const std::string& m, const std::string&) { anota(m); });
}

void Lector_Cad::crea_Pol_Linea(std::int32_t a, std::int32_t b, std::int32_t& capa, std::int32_t color) {
    Atrapa(" crea Pol  - Error  nº ", [&] {
        const std::int32_t n = Dibujo_Trabajo.Pt.nPtos;
        // Compares point numbers, not positions. Since successful points get new numbers, a == b
        // arises from a CAD line when both ends failed and came back as 0; a line of zero length
        // still has two different numbers and is kept.
        if (a > n || b > n || a == b) return;
        udt_Conexion L;
        L.nVer = 2;
        L.Ver.ReDim(2);
        L.Ver[1] = a;
        L.Ver[2] = b;
        // The line carries its own colour besides its layer. The other polyline builders here
        // leave col at its default.
        L.col = sis::Cad_Indice_Color(color);
        if (capa < 1 || capa > Dibujo_Trabajo.Cp.nocap) capa = static_cast<std::int16_t>(Dibujo_Trabajo.Cp.Caprincipal);
        L.Capa = capa;
        Dibujo_Trabajo.Cn.Cn.push_back(std::move(L));
        ++Dibujo_Trabajo.Cn.NoPoli;
    }, [this](const std::string& m, const std::string&) { anota(m); });
}

namespace {
// The vertices of a flat list of `paso` reals a vertex, as one polyline.
template <class Mira>
void poli_de(u_Conexiones& C, const std::vector<double>& v, std::size_t paso, bool cerrada, std::int32_t& capa,
             Mira&& mira) {
    // An upper bound that is trimmed below: 7 reals in pairs round to 4 vertices, but the loop
    // reads just the 3 complete pairs and the leftover real is ignored.
    const auto n = static_cast<std::int32_t>(std::nearbyint(static_cast<double>(v.size()) / static_cast<double>(paso)));
    udt_Conexion L;
    L.Ver.ReDim(n);
    L.nVer = n;
    std::int32_t i = 0;
    // The points enter the drawing as they are read. If fewer than two result, the polyline is
    // dropped but a point already made stays.
    for (std::size_t e = 0; e + paso <= v.size() && i < n; e += paso) L.Ver[ix(++i)] = mira(v, e);
    // Fewer than two vertices make no line.
    if (i < 2) throw VbError(9, "Subscript out of range");
    if (cerrada) {
        // Closing repeats the number of the first vertex instead of making another point. A closed
        // square has 4 points and nVer = 5, with vertices such as 1, 2, 3, 4, 1.
        L.nVer = i + 1;
        L.Ver.ReDimPreserve(i + 1);
        L.Ver[ix(i + 1)] = L.Ver[1];
    } else {
        L.nVer = i;
        L.Ver.ReDimPreserve(i);
    }
    // Read after the loop on purpose: mira works on the same variable, and Punto_Agrega may have
    // corrected the layer number while adding the points.
    L.Capa = capa;
    C.Cn.push_back(std::move(L));
    ++C.NoPoli;
}
}  // namespace

// The pairs carry no height, so the polyline's elevation becomes the z of its vertices.
void Lector_Cad::Crea_poli_2D_de(const std::vector<double>& xy, double elevacion, std::int32_t& capa, bool cerrada) {
    Atrapa("Crea_poli_2D de - Error    nº ", [&] {
        poli_de(Dibujo_Trabajo.Cn, xy, 2, cerrada, capa,
                [&](const std::vector<double>& v, std::size_t e) { return Punto_Mira(v[e], v[e + 1], elevacion, capa); });
    }, [this](const std::string& m, const std::string&) { anota(m); });
}

// The elevation is added to the z of each vertex. ENTIDADES passes 0 for true 3D polylines, whose
// heights are then kept as they are.
void Lector_Cad::Crea_poli_3D_de(const std::vector<double>& xyz, double elevacion, std::int32_t& capa, bool cerrada) {
    Atrapa("Crea_poli_3D de - Error    nº ", [&] {
        poli_de(Dibujo_Trabajo.Cn, xyz, 3, cerrada, capa, [&](const std::vector<double>& v, std::size_t e) {
            return Punto_Mira(v[e], v[e + 1], v[e + 2] + elevacion, capa);
        });
    }, [this](const std::string& m, const std::string&) { anota(m); });
}

// Angle in radians from the +Y axis, clockwise, from 0 up to a full turn. For (1, -1) the
// arctangent is -0.785, and adding pi gives 2.356, or 135 degrees. For (-1, 1) it is -0.785 again,
// and a full turn more gives 5.498, or 315 degrees. A zero vector has no direction and returns
// 999, which is outside that range.
double Lector_Cad::Azimut_dXdY(double dx, double dy) {
    if (dy != 0) {
        double t = std::atan(dx / dy);
        if (dy < 0) t += kPi;
        if (t < 0) t += 6.283185308;
        return t;
    }
    if (dx > 0) return kPi / 2;
    if (dx < 0) return 9.424777962 / 2;
    return 999;
}

// Writes an arc as three vertices with type code 3: start, a point between, and end. The one
// between lies at the radius from the centre, towards the middle of the chord. For centre (0,0),
// ends (10,0) and (0,10) and radius 10, the chord's middle is (5,5), the azimuth pi/4 and the
// point about (7.07, 7.07).
void Lector_Cad::Crea_Arco_de(const Punto& c, const Punto& s, const Punto& e, double radio, std::int32_t& capa) {
    Atrapa("Crea Arco de - Error    nº ", [&] {
        const float r = static_cast<float>(radio);
        const double t = Azimut_dXdY((s[0] + e[0]) / 2 - c[0], (s[1] + e[1]) / 2 - c[1]);
        udt_Conexion L;
        L.nVer = 3;
        L.Ver.ReDim(3);
        L.Ver[0] = 3;
        L.Ver[1] = Punto_Mira(s[0], s[1], 0, capa);
        // Sine goes with x and cosine with y because the azimuth is measured from the Y axis.
        L.Ver[2] = Punto_Mira(c[0] + r * std::sin(t), c[1] + r * std::cos(t), 10, capa);
        L.Ver[3] = Punto_Mira(e[0], e[1], 0, capa);
        L.Capa = capa;
        Dibujo_Trabajo.Cn.Cn.push_back(std::move(L));
        ++Dibujo_Trabajo.Cn.NoPoli;
    }, [this](const std::string& m, const std::string&) { anota(m); });
}

// Writes a circle as two vertices with type code 2: the centre and the point one radius above it
// in Y, so the radius is the distance between them. Centre (3,4) and radius 2 give (3,4) and
// (3,6). The radius passes through single precision, which keeps about seven digits.
void Lector_Cad::Crea_Circulo_de(const Punto& c, double radio, std::int32_t& capa) {
    Atrapa("Crea Circulo de - Error    nº ", [&] {
        udt_Conexion L;
        L.nVer = 2;
        L.Ver.ReDim(2);
        L.Ver[0] = 2;
        L.Ver[1] = Punto_Mira(c[0], c[1], 0, capa);
        L.Ver[2] = Punto_Mira(c[0], c[1] + static_cast<float>(radio), 0, capa);
        L.Capa = capa;
        Dibujo_Trabajo.Cn.Cn.push_back(std::move(L));
        ++Dibujo_Trabajo.Cn.NoPoli;
    }, [this](const std::string& m, const std::string&) { anota(m); });
}

// Builds the point code that stands for a block reference: "**", the name, then scale and angle
// separated by "/". With scale 1 and no rotation the code is just "**" and the name.
std::string Lector_Cad::Codigo_Bloque(const std::string& nombre, double escala, double rotacion) {
    std::string c = "**" + nombre;
    const bool con_escala = std::fabs(escala) != 1;
    // The scale with "." whatever the locale: the block codes are cut at
    // the first ",", so a decimal comma would lose the scale and the angle.
    if (con_escala) c += "/" + texto_de(escala);
    const float giro = static_cast<float>(rotacion);
    // The angle turns from counter-clockwise radians into clockwise grads, 400 to the turn: a
    // quarter turn gives 400 - 100 = 300. When the scale is 1, "/1/" fills its place so that the
    // angle stays the third part of the code.
    if (std::fabs(giro) > 0) c += (con_escala ? "/" : "/1/") + Cad_Num_Texto(400 - giro * 200 / kPi, 4, 0);
    return c;
}

// A block reference becomes one point whose code names the block; the geometry of the block is not
// copied here.
void Lector_Cad::Crea_IsertBlock(const Punto& p, const std::string& nombre, double rotacion, std::int32_t& capa,
                                 double escala) {
    Atrapa("Crea_IsertBlock - Error  nº ", [&] { Punto_Agrega(p[0], p[1], p[2], capa, Codigo_Bloque(nombre, escala, rotacion)); },
           [this](const std::string& m, const std::string&) { anota(m); });
}

// Adds a text to the drawing. The string is cut in the caller's variable, so ENTIDADES passes a
// copy of the entity's text. An empty text adds nothing, and the insertion height p[2] is not
// kept.
void Lector_Cad::Crea_Texto_de(std::string& texto, const Punto& p, double rotacion, std::int32_t capa, double altura,
                               const std::string& estilo) {
    Atrapa("Crea Texto de - Error    nº ", [&] {
        if (texto.empty()) return;
        T_Texto t;
        t.X1 = p[0];
        t.Y1 = p[1];
        t.CAP = static_cast<std::int16_t>(capa);
        // Same conversion as in Codigo_Bloque, but without its test for zero: an unrotated text
        // gets 400, not 0.
        t.Angl = 400 - rotacion * 200 / kPi;
        // A multiline text's formatting codes in front of its words.
        if (texto[0] == '\\') {
            if (const auto l = texto.find('l'); l != std::string::npos) texto = texto.substr(l + 1);
            // The code is four characters long and is cut only if at least one more follows, so
            // this step cannot leave an empty text.
            if (const auto q = texto.find("\\o\\l"); q != std::string::npos && texto.size() >= q + 1 + 4)
                texto = texto.substr(q + 4);
        }
        t.Text = texto;
        t.Alto = altura;
        t.estilo = estilo;
        Dibujo_Trabajo.TeX.TeX.push_back(std::move(t));
        ++Dibujo_Trabajo.TeX.NoTex;
    }, [this](const std::string& m, const std::string&) { anota(m); });
}

// Gives points the height written beside them. A text counts if it contains a comma and its
// insertion point lies more than 1 and less than 1.08 units away in plan. For a point at
// (100,100), a text at (101.04,100) is used and one at exactly (101,100) is not. The first match
// in text order wins, and a point without one keeps its z. Points and texts must both be read
// before this runs.
void Lector_Cad::Cota_Puntos_de_Textos() {
    auto& P = Dibujo_Trabajo.Pt;
    const auto& T = Dibujo_Trabajo.TeX;
    for (std::int32_t i = 1; i <= P.nPtos; ++i)
        for (std::int32_t k = 1; k <= T.NoTex; ++k) {
            const T_Texto& t = T.TeX[ix(k)];
            if (t.Text.find(',') == std::string::npos) continue;
            const double d = std::hypot(t.X1 - P.X[ix(i)], t.Y1 - P.Y[ix(i)]);
            if (d > 1 && d < 1.08) {
                P.z[ix(i)] = Cad_Val(t.Text);
                break;
            }
        }
}

// ---- Layers ------------------------------------------------------------------------

void Lector_Cad::Capa_Agrega(const std::string& nombre, bool encendida, std::int32_t color, std::int32_t tipo_linea) {
    auto& C = Dibujo_Trabajo.Cp;
    // Grows a short array to the counter first, so that the new layer lands exactly on nocap + 1,
    // the number recorded in the index.
    if (C.Capas.UBound() < C.nocap) C.Capas.ReDimPreserve(C.nocap);
    udt_capa c;
    c.Nombre = nombre;
    c.activa = a_VBool(encendida);
    c.Color = color;
    c.tiplin = static_cast<std::int16_t>(tipo_linea);
    C.Capas.push_back(std::move(c));
    ++C.nocap;
    // emplace does not replace an existing entry, so a repeated name still leads to its first
    // layer, though the second one is stored in the array.
    indice_capas_.emplace(nombre, C.nocap);
}

// Returns the number of the named layer and makes it, switched on, if it is missing. The colour
// matters only in that case; a known layer keeps its own. An empty name that is not in the index
// gives layer 1 and creates nothing.
std::int32_t Lector_Cad::Capa_Busca(const std::string& nombre, std::int32_t color_cad) {
    if (const auto i = indice_capas_.find(nombre); i != indice_capas_.end()) return i->second;
    if (nombre.empty()) return 1;
    // The number must fit the 16-bit layer field of a point. When ENTIDADES is the caller, the
    // throw ends in its catch, so the entity is left out and the reading goes on.
    if (Dibujo_Trabajo.Cp.nocap >= 32767) throw VbError(6, "Overflow");
    Capa_Agrega(nombre, true, sis::Cad_Indice_Color(color_cad), 0);
    return Dibujo_Trabajo.Cp.nocap;
}

// As Capa_Busca, but a new layer takes its colour from Capas_Cad when the name is there. The
// caller's color_cad is overwritten with it; if the table lacks the name, the colour passed in is
// used. For a layer already in the drawing color_cad is not touched.
std::int32_t Lector_Cad::Capa_Busca_Tabla(const std::string& nombre, std::int32_t& color_cad) {
    if (const auto i = indice_capas_.find(nombre); i != indice_capas_.end()) return i->second;
    for (const Capa_Tabla& c : Capas_Cad)
        if (c.Name == nombre) {
            color_cad = c.Color;
            break;
        }
    return Capa_Busca(nombre, color_cad);
}

// A name the working drawing does not know counts as not active.
bool Lector_Cad::Capa_Activa(const std::string& nombre) const {
    const auto i = indice_capas_.find(nombre);
    return i != indice_capas_.end() && es_cierto(Dibujo_Trabajo.Cp.Capas[ix(i->second)].activa);
}

// Makes the layer if it is missing, with the colour it has in the active document or 0 if the
// document lacks it. The new layer is switched on whatever its state in the document.
void Lector_Cad::Capa_Asegura(const std::string& nombre) {
    if (indice_capas_.count(nombre)) return;
    std::int32_t color = 0;
    for (const auto& c : documento().Layers())
        if (c->Name == nombre) {
            color = c->Color;
            break;
        }
    Capa_Agrega(nombre, true, sis::Cad_Indice_Color(color), 0);
}

// ---- Dispatch ------------------------------------------------------------------------

void Lector_Cad::ENTIDADES(const Entity& Poly, bool Blq) {
    try {
        std::int32_t L = 0;
        // The layer is settled before the kind is examined, so an entity that is then passed over
        // can still have added its layer.
        if (Blq) {
            std::int32_t color = Poly.Color();
            L = Capa_Busca_Tabla(Poly.Layer(), color);
        } else {
            L = Capa_Busca(Poly.Layer(), 0);
        }
        switch (clase_de(Poly.EntityName())) {
            case Clase::Ninguna:
            case Clase::Zombi: return;
            case Clase::Insercion: {
                const double escala = Poly.XScaleFactor();
                if (Blq) {
                    bool hay = false;
                    // Nombres_Bloques holds the names of blocks inserted inside other blocks,
                    // without repeats.
                    for (const auto& n : Nombres_Bloques) hay = hay || n == Poly.Name();
                    if (!hay) Nombres_Bloques.push_back(Poly.Name());
                }
                Crea_IsertBlock(Poly.InsertionPoint(), Poly.Name(), Poly.Rotation(), L, escala);
                // Attributes become ordinary texts on the layer of the block reference, not on
                // their own. That number may have been corrected by Crea_IsertBlock just before.
                if (Poly.HasAttributes())
                    for (const Entity* a : Poly.GetAttributes()) {
                        std::string t = a->TextString();
                        Crea_Texto_de(t, a->InsertionPoint(), a->Rotation(), L, a->Height(), a->StyleName());
                    }
                return;
            }
            case Clase::Arco: Crea_Arco_de(Poly.center(), Poly.StartPoint(), Poly.EndPoint(), Poly.radius(), L); return;
            case Clase::Circulo: Crea_Circulo_de(Poly.center(), Poly.radius(), L); return;
            case Clase::Punto: Punto_crea(Poly.Coordinates(), L); return;
            case Clase::Poli2D_Ligera: Crea_poli_2D_de(Poly.Coordinates(), Poly.Elevation(), L, Poly.Closed()); return;
            case Clase::Poli2D: Crea_poli_3D_de(Poly.Coordinates(), Poly.Elevation(), L, Poly.Closed()); return;
            case Clase::Poli3D: Crea_poli_3D_de(Poly.Coordinates(), 0, L, Poly.Closed()); return;
            case Clase::Linea: {
                // Both ends and the line share this member, so a correction made while adding the
                // first point also holds for the second and for the line.
                Capa_Entidad = L;
                const std::int32_t a = Punto_crea(arr(Poly.StartPoint()), Capa_Entidad);
                const std::int32_t b = Punto_crea(arr(Poly.EndPoint()), Capa_Entidad);
                crea_Pol_Linea(a, b, Capa_Entidad, Poly.Color());
                return;
            }
            case Clase::Texto: {
                std::string t = Poly.TextString();
                Crea_Texto_de(t, Poly.InsertionPoint(), Poly.Rotation(), L, Poly.Height(), Poly.StyleName());
                return;
            }
            case Clase::Cara: {
                std::int32_t a = 0, b = 0, c = 0, d = 0;
                // The points come first: they supply the corner numbers and may correct L, which
                // the outline then uses.
                Punto_crea3D(Poly.Coordinates(), L, a, b, c, d);
                Cara3D_crea(a, b, c, d, L);
                return;
            }
            case Clase::Malla: {
                // With this CAD chosen, meshes are skipped as a whole; the test needs the exact
                // text.
                if (Cad_Elegido == "ZWCAD 2021-2024(x32/X64)") return;
                const std::int32_t n = Poly.VertexCount();
                std::vector<std::int32_t> v;
                v.reserve(ix(n));
                // The vertices first: a failing one leaves no polyline behind.
                for (std::int32_t k = 0; k < n; ++k) {
                    const Punto p = Poly.Vertex(k);
                    v.push_back(Punto_Mira(p[0], p[1], p[2], L));
                }
                // One place more than the vertices, to close the outline. Four vertices fill
                // Ver(1) to Ver(4), and Ver(5) repeats Ver(1). The mesh is stored as a single
                // outline through its vertices in order, without triangles.
                Poli_crea(n + 1);
                auto& P = Dibujo_Trabajo.Cn.Cn[ix(Dibujo_Trabajo.Cn.NoPoli)];
                P.Capa = L;
                P.Ver[0] = -71;
                for (std::int32_t k = 0; k < n; ++k) P.Ver[ix(k + 1)] = v[ix(k)];
                P.Ver[ix(n + 1)] = n > 0 ? P.Ver[1] : 0;
                return;
            }
        }
    } catch (...) {
        // Reports through anota instead of throwing again. Failures inside the builders are caught
        // and noted there, so what arrives here comes mainly from reading the entity or finding
        // its layer.
        detail::informa_seguro([this](const std::string& m, const std::string&) { anota(m); },
                               "Entidades en  - Error    nº ", std::current_exception());
    }
}

// Adds one entity to the Tot_ counters without touching the working drawing; the Blq_ counters are
// not changed here. Nothing is caught, so a failure while reading the entity reaches the caller.
void Lector_Cad::Entidades_ver(const Entity& Poly) {
    auto& C = Contadores;
    const std::string n = Poly.EntityName();
    switch (clase_de(n)) {
        case Clase::Ninguna:
        case Clase::Zombi: return;
        case Clase::Insercion: ++C.Tot_Inserciones, ++C.Tot_Puntos; return;
        case Clase::Arco: ++C.Tot_Arcos, C.Tot_Puntos += 3; return;
        case Clase::Circulo: ++C.Tot_Circulos, C.Tot_Puntos += 3; return;
        case Clase::Punto: ++C.Tot_Puntos; return;
        case Clase::Poli2D_Ligera:
        case Clase::Poli2D:
        case Clase::Poli3D:
            if (n == "LightWeightPolyline") return;
            ++C.Tot_Polilineas;
            C.Tot_Puntos += mitad(Poly.Coordinates().size());
            return;
        case Clase::Linea: ++C.Tot_Lineas, C.Tot_Puntos += 2; return;
        case Clase::Texto: ++C.Tot_Textos; return;
        case Clase::Cara: ++C.Tot_Caras3D, C.Tot_Puntos += 3; return;
        case Clase::Malla: {
            const std::int32_t v = Poly.VertexCount();
            ++C.Tot_PoliCaras;
            // The vertices of a mesh count twice over: among the points and in the separate total
            // of mesh vertices.
            C.Tot_Puntos += v;
            C.Tot_Vertices += v;
            return;
        }
    }
}

void Lector_Cad::anota(const std::string& mensaje) {
    // The old count is tested, so just the first message is kept while later failures only raise
    // the number. One damaged document then gives one report, not one per entity.
    if (Errores_Entidades++ == 0) Primer_Error = mensaje;
}

}  // namespace vlm::cad
