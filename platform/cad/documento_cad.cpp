/*
 * Holds a CAD drawing in memory and lets callers build, read and explode it. A Document owns the
 * layers, styles, blocks and two spaces; a BlockContainer owns its entities, and a block reference
 * owns its attributes. One Entity class serves all kinds: its getters and setters check the kind
 * first and throw Error when the property does not belong to it. The Add methods validate their
 * input before creating an entity, so a rejected call leaves the container as it was. References
 * find their block by name through the Document, which InsertBlock reads to create attributes and
 * Explota reads to replace a reference by placed copies.
 */
#include "platform/cad/documento_cad.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

namespace vlm::cad {

namespace {

// Folds ASCII a to z only, whatever the locale; accented letters pass unchanged, so names that
// differ in the case of an accented letter count as different. Collection lookups and attribute
// tags both depend on this folding.
std::string mayusculas(const std::string& s) {
    std::string r = s;
    for (char& c : r)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return r;
}

bool es_poli(Tipo t) {
    return t == Tipo::LightWeightPolyline || t == Tipo::Polyline2D || t == Tipo::Polyline3D;
}

// Rejects a flat list whose length is not a whole number of vertices, that has fewer than minimo
// vertices, or that holds a NaN or infinity. Callers with loose scalars pad them with zeros to
// fit: a point plus a height is passed as 6 values, read as 2 vertices of 3.
void exige_finitos(const std::vector<double>& v, std::size_t por_vertice, std::size_t minimo, const char* fuente) {
    if (v.size() % por_vertice != 0 || v.size() < minimo * por_vertice)
        throw Error(ErrArgumento, fuente, "Lista de vértices no válida");
    for (double x : v)
        if (!std::isfinite(x)) throw Error(ErrArgumento, fuente, "Coordenada no válida");
}

}  // namespace

// ---- Entity --------------------------------------------------------------

std::string Entity::EntityName() const {
    switch (tipo_) {
        case Tipo::Point: return "AcDbPoint";
        case Tipo::Line: return "AcDbLine";
        case Tipo::LightWeightPolyline: return "AcDbPolyline";
        case Tipo::Polyline2D: return "AcDb2dPolyline";
        case Tipo::Polyline3D: return "AcDb3dPolyline";
        case Tipo::PolyfaceMesh: return "AcDbPolyFaceMesh";
        case Tipo::Text: return "AcDbText";
        case Tipo::Circle: return "AcDbCircle";
        case Tipo::Arc: return "AcDbArc";
        case Tipo::Face3D: return "AcDbFace";
        case Tipo::Hatch: return "AcDbHatch";
        case Tipo::BlockReference: return "AcDbBlockReference";
        case Tipo::AttributeDefinition: return "AcDbAttributeDefinition";
        case Tipo::Attribute: return "AcDbAttribute";
        case Tipo::Otra: return nombre_otra_;
    }
    // Reached only by a value outside the enumerators, since each case above returns.
    return nombre_otra_;
}

// Gate for the kind-specific members: it must run before the fields are read, because a field of
// another kind holds just its default, and xyz_ may be too short to index.
void Entity::exige(bool tiene, const char* propiedad) const {
    if (!tiene) throw Error(ErrPropiedad, EntityName(), std::string("La entidad no tiene ") + propiedad);
}

void Entity::Layer(const std::string& nombre) {
    if (!doc_->Layers().Existe(nombre)) throw Error(ErrCapa, EntityName(), "No existe la capa " + nombre);
    // Stores the spelling held by the collection, not the caller's: with a layer "Muros", setting
    // "MUROS" keeps "Muros". Names stored this way can then be compared exactly.
    capa_ = doc_->Layers().Item(nombre).Name;
}

void Entity::Color(int indice) {
    if (indice < 0 || indice > 256) throw Error(ErrArgumento, EntityName(), "Color fuera de 0 a 256");
    // Both 0 and 256 end up as PorCapa, so Color() does not return 0 after a set.
    color_ = indice == 0 ? PorCapa : indice;
}

double Entity::Elevation() const {
    exige(tipo_ == Tipo::LightWeightPolyline || tipo_ == Tipo::Polyline2D || tipo_ == Tipo::Hatch, "Elevation");
    return elevacion_;
}
void Entity::Elevation(double z) {
    exige(tipo_ == Tipo::LightWeightPolyline || tipo_ == Tipo::Polyline2D || tipo_ == Tipo::Hatch, "Elevation");
    elevacion_ = z;
}

double Entity::Rotation() const {
    exige(tipo_ == Tipo::Text || tipo_ == Tipo::BlockReference || tipo_ == Tipo::Attribute ||
              tipo_ == Tipo::AttributeDefinition,
          "Rotation");
    return rotacion_;
}
void Entity::Rotation(double r) {
    exige(tipo_ == Tipo::Text || tipo_ == Tipo::BlockReference || tipo_ == Tipo::Attribute ||
              tipo_ == Tipo::AttributeDefinition,
          "Rotation");
    rotacion_ = r;
}

const std::string& Entity::StyleName() const {
    exige(tipo_ == Tipo::Text || tipo_ == Tipo::Attribute || tipo_ == Tipo::AttributeDefinition, "StyleName");
    return estilo_;
}
void Entity::StyleName(const std::string& e) {
    exige(tipo_ == Tipo::Text || tipo_ == Tipo::Attribute || tipo_ == Tipo::AttributeDefinition, "StyleName");
    if (!doc_->TextStyles().Existe(e)) throw Error(ErrNoExiste, EntityName(), "No existe el estilo " + e);
    // As with layers, the collection's own spelling is kept, since the lookup ignores case.
    estilo_ = doc_->TextStyles().Item(e).Name;
}

// Returns a copy, so changing the result does not move the entity. The stride depends on the kind:
// 2 values per vertex for a lightweight polyline, 3 for the others.
std::vector<double> Entity::Coordinates() const {
    exige(tipo_ == Tipo::Point || es_poli(tipo_) || tipo_ == Tipo::Face3D || tipo_ == Tipo::PolyfaceMesh,
          "Coordinates");
    return xyz_;
}
// Replaces the whole vertex list of a polyline; the list is checked first, so a bad one leaves the
// old geometry in place.
void Entity::Coordinates(const std::vector<double>& v) {
    exige(es_poli(tipo_), "Coordinates");
    const std::size_t n = tipo_ == Tipo::LightWeightPolyline ? 2 : 3;
    exige_finitos(v, n, 2, "Coordinates");
    xyz_ = v;
    // Keeps one bulge per vertex and drops the old ones, which belonged to the former vertices.
    // Eight values on a lightweight polyline give 4 vertices and 4 zero bulges.
    bultos_.assign(v.size() / n, 0.0);
}

bool Entity::Closed() const {
    exige(es_poli(tipo_), "Closed");
    return cerrada_;
}
void Entity::Closed(bool c) {
    exige(es_poli(tipo_), "Closed");
    cerrada_ = c;
}

// The index is 0-based and bounded by bultos_, which has one entry per vertex. 3D polylines are
// refused because they have straight segments only.
double Entity::GetBulge(int k) const {
    exige(tipo_ == Tipo::LightWeightPolyline || tipo_ == Tipo::Polyline2D, "GetBulge");
    if (k < 0 || k >= static_cast<int>(bultos_.size())) throw Error(ErrNoExiste, EntityName(), "Vértice fuera de la lista");
    return bultos_[static_cast<std::size_t>(k)];
}
void Entity::SetBulge(int k, double b) {
    exige(tipo_ == Tipo::LightWeightPolyline || tipo_ == Tipo::Polyline2D, "SetBulge");
    if (k < 0 || k >= static_cast<int>(bultos_.size())) throw Error(ErrNoExiste, EntityName(), "Vértice fuera de la lista");
    bultos_[static_cast<std::size_t>(k)] = b;
}

// A line keeps both ends in xyz_, start at 0 to 2 and end at 3 to 5. An arc keeps only its centre
// there, so its ends are computed from radius and angle: centre (2, 3), radius 5 and angle pi/2
// give (2, 8).
Punto Entity::StartPoint() const {
    exige(tipo_ == Tipo::Line || tipo_ == Tipo::Arc, "StartPoint");
    if (tipo_ == Tipo::Line) return {xyz_[0], xyz_[1], xyz_[2]};
    return {xyz_[0] + radio_ * std::cos(ang0_), xyz_[1] + radio_ * std::sin(ang0_), xyz_[2]};
}
Punto Entity::EndPoint() const {
    exige(tipo_ == Tipo::Line || tipo_ == Tipo::Arc, "EndPoint");
    if (tipo_ == Tipo::Line) return {xyz_[3], xyz_[4], xyz_[5]};
    return {xyz_[0] + radio_ * std::cos(ang1_), xyz_[1] + radio_ * std::sin(ang1_), xyz_[2]};
}
Punto Entity::center() const {
    exige(tipo_ == Tipo::Circle || tipo_ == Tipo::Arc, "center");
    return {xyz_[0], xyz_[1], xyz_[2]};
}
double Entity::radius() const {
    exige(tipo_ == Tipo::Circle || tipo_ == Tipo::Arc, "radius");
    return radio_;
}
double Entity::StartAngle() const {
    exige(tipo_ == Tipo::Arc, "StartAngle");
    return ang0_;
}
double Entity::EndAngle() const {
    exige(tipo_ == Tipo::Arc, "EndAngle");
    return ang1_;
}

Punto Entity::InsertionPoint() const {
    exige(tipo_ == Tipo::Text || tipo_ == Tipo::BlockReference || tipo_ == Tipo::Attribute ||
              tipo_ == Tipo::AttributeDefinition,
          "InsertionPoint");
    return {xyz_[0], xyz_[1], xyz_[2]};
}
// Adds an attribute straight to a reference. The point is stored as given, in the coordinates of
// the space that holds the reference, with no scale or rotation applied.
Entity& Entity::AppendAttribute(const std::string& etiqueta, const std::string& valor, const Punto& p,
                                double altura) {
    exige(tipo_ == Tipo::BlockReference, "AppendAttribute");
    exige_finitos({p[0], p[1], p[2], altura, 0, 0}, 3, 2, "AppendAttribute");
    // A tag must be one word: empty tags and tags with a space are refused, the same rule as for
    // definitions in AddAttribute.
    if (etiqueta.empty() || etiqueta.find(' ') != std::string::npos)
        throw Error(ErrArgumento, "AppendAttribute", "Etiqueta de atributo no válida");
    auto a = std::make_unique<Entity>(doc_, Tipo::Attribute);
    a->xyz_ = {p[0], p[1], p[2]};
    a->etiqueta_ = mayusculas(etiqueta);
    a->texto_ = valor;
    a->altura_ = altura;
    // The attribute starts on the reference's current layer; a later change of the reference's
    // layer does not carry over.
    a->capa_ = capa_;
    atributos_.push_back(std::move(a));
    // The returned reference outlives further appends, because the vector holds pointers and only
    // those move when it grows.
    return *atributos_.back();
}
void Entity::InsertionPoint(const Punto& p) {
    exige(tipo_ == Tipo::Text || tipo_ == Tipo::BlockReference || tipo_ == Tipo::Attribute ||
              tipo_ == Tipo::AttributeDefinition,
          "InsertionPoint");
    exige_finitos({p.begin(), p.end()}, 3, 1, "InsertionPoint");
    xyz_ = {p[0], p[1], p[2]};
}
double Entity::XScaleFactor() const {
    exige(tipo_ == Tipo::BlockReference, "XScaleFactor");
    return escala_[0];
}
double Entity::YScaleFactor() const {
    exige(tipo_ == Tipo::BlockReference, "YScaleFactor");
    return escala_[1];
}
double Entity::ZScaleFactor() const {
    exige(tipo_ == Tipo::BlockReference, "ZScaleFactor");
    return escala_[2];
}

// For a definition this text is the default value, which InsertBlock copies into each new
// attribute.
const std::string& Entity::TextString() const {
    exige(tipo_ == Tipo::Text || tipo_ == Tipo::Attribute || tipo_ == Tipo::AttributeDefinition, "TextString");
    return texto_;
}
void Entity::TextString(const std::string& t) {
    exige(tipo_ == Tipo::Text || tipo_ == Tipo::Attribute || tipo_ == Tipo::AttributeDefinition, "TextString");
    texto_ = t;
}
double Entity::Height() const {
    exige(tipo_ == Tipo::Text || tipo_ == Tipo::Attribute || tipo_ == Tipo::AttributeDefinition, "Height");
    return altura_;
}
void Entity::Height(double h) {
    exige(tipo_ == Tipo::Text || tipo_ == Tipo::Attribute || tipo_ == Tipo::AttributeDefinition, "Height");
    altura_ = h;
}
// nombre_ has two uses: the block name in a reference and the pattern name in a hatch. The kind
// check here and in PatternName keeps them apart.
const std::string& Entity::Name() const {
    exige(tipo_ == Tipo::BlockReference, "Name");
    return nombre_;
}
const std::string& Entity::TagString() const {
    exige(tipo_ == Tipo::Attribute || tipo_ == Tipo::AttributeDefinition, "TagString");
    return etiqueta_;
}
const std::string& Entity::PromptString() const {
    exige(tipo_ == Tipo::AttributeDefinition, "PromptString");
    return pregunta_;
}
bool Entity::HasAttributes() const {
    exige(tipo_ == Tipo::BlockReference, "HasAttributes");
    return !atributos_.empty();
}
// The pointers are borrowed: the attributes stay owned by this reference and end with it, for
// instance when Explota takes the reference apart.
std::vector<Entity*> Entity::GetAttributes() const {
    exige(tipo_ == Tipo::BlockReference, "GetAttributes");
    std::vector<Entity*> r;
    for (const auto& a : atributos_) r.push_back(a.get());
    return r;
}

int Entity::VertexCount() const {
    exige(tipo_ == Tipo::PolyfaceMesh, "VertexCount");
    return static_cast<int>(xyz_.size() / 3);
}
Punto Entity::Vertex(int k) const {
    exige(tipo_ == Tipo::PolyfaceMesh, "Vertex");
    if (k < 0 || k >= VertexCount()) throw Error(ErrNoExiste, EntityName(), "Vértice fuera de la lista");
    // Vertices are packed in threes, so vertex 2 starts at index 6.
    const auto i = static_cast<std::size_t>(3 * k);
    return {xyz_[i], xyz_[i + 1], xyz_[i + 2]};
}

// Adds one loop per call, joining the vertices of the given polylines. The loop is built in a
// local vector and stored last, so an invalid entity halfway through adds nothing to the hatch.
void Entity::AppendOuterLoop(const std::vector<const Entity*>& contorno) {
    exige(tipo_ == Tipo::Hatch, "AppendOuterLoop");
    if (contorno.empty()) throw Error(ErrArgumento, EntityName(), "Contorno vacío");
    // One closed loop of XY vertices from the boundary entities, in order.
    std::vector<double> lazo;
    for (const Entity* e : contorno) {
        if (e == nullptr || !es_poli(e->tipo_)) throw Error(ErrArgumento, EntityName(), "Contorno no válido");
        // The stride follows the source's kind; with 3 values per vertex, Z is skipped. Where one
        // polyline ends at the point where the next begins, that point appears twice in the loop.
        const std::size_t n = e->tipo_ == Tipo::LightWeightPolyline ? 2 : 3;
        for (std::size_t i = 0; i + n <= e->xyz_.size(); i += n) {
            lazo.push_back(e->xyz_[i]);
            lazo.push_back(e->xyz_[i + 1]);
        }
    }
    lazos_.push_back(std::move(lazo));
}
// The outer vector stays in place, but a reference to a single loop may not survive the next
// AppendOuterLoop, which can reallocate.
const std::vector<std::vector<double>>& Entity::Loops() const {
    exige(tipo_ == Tipo::Hatch, "Loops");
    return lazos_;
}
const std::string& Entity::PatternName() const {
    exige(tipo_ == Tipo::Hatch, "PatternName");
    return nombre_;
}
int Entity::PatternType() const {
    exige(tipo_ == Tipo::Hatch, "PatternType");
    return tipo_patron_;
}
double Entity::PatternScale() const {
    exige(tipo_ == Tipo::Hatch, "PatternScale");
    return escala_patron_;
}
void Entity::PatternScale(double e) {
    exige(tipo_ == Tipo::Hatch, "PatternScale");
    escala_patron_ = e;
}
double Entity::PatternAngle() const {
    exige(tipo_ == Tipo::Hatch, "PatternAngle");
    return angulo_patron_;
}
void Entity::PatternAngle(double a) {
    exige(tipo_ == Tipo::Hatch, "PatternAngle");
    angulo_patron_ = a;
}

// ---- BlockContainer ------------------------------------------------------

Entity& BlockContainer::Item(int i) const {
    if (i < 0 || i >= Count()) throw Error(ErrNoExiste, nombre_, "Elemento fuera de la colección");
    return *ents_[static_cast<std::size_t>(i)];
}

// The new entity is in the container as soon as this returns, which is why callers validate first:
// a throw afterwards would leave a half-filled entity in the drawing. The reference stays valid as
// the container grows, since entities are held by pointer.
Entity& BlockContainer::nueva(Tipo t) {
    ents_.push_back(std::make_unique<Entity>(doc_, t));
    return *ents_.back();
}

Entity& BlockContainer::AddPoint(const Punto& p) {
    exige_finitos({p.begin(), p.end()}, 3, 1, "AddPoint");
    Entity& e = nueva(Tipo::Point);
    e.xyz_ = {p[0], p[1], p[2]};
    return e;
}

Entity& BlockContainer::AddLine(const Punto& a, const Punto& b) {
    exige_finitos({a[0], a[1], a[2], b[0], b[1], b[2]}, 3, 2, "AddLine");
    Entity& e = nueva(Tipo::Line);
    e.xyz_ = {a[0], a[1], a[2], b[0], b[1], b[2]};
    return e;
}

Entity& BlockContainer::AddLightWeightPolyline(const std::vector<double>& xy) {
    exige_finitos(xy, 2, 2, "AddLightWeightPolyline");
    Entity& e = nueva(Tipo::LightWeightPolyline);
    e.xyz_ = xy;
    // GetBulge and SetBulge take their index range from this size, so it must match the vertex
    // count.
    e.bultos_.assign(xy.size() / 2, 0.0);
    return e;
}

Entity& BlockContainer::AddPolyline(const std::vector<double>& xyz) {
    exige_finitos(xyz, 3, 2, "AddPolyline");
    Entity& e = nueva(Tipo::Polyline2D);
    e.xyz_ = xyz;
    for (std::size_t i = 2; i < e.xyz_.size(); i += 3) e.xyz_[i] = 0;  // a 2D polyline's height is its Elevation
    e.bultos_.assign(xyz.size() / 3, 0.0);
    return e;
}

// Keeps the Z of each vertex and sets no bulges, unlike AddPolyline.
Entity& BlockContainer::Add3DPoly(const std::vector<double>& xyz) {
    exige_finitos(xyz, 3, 2, "Add3DPoly");
    Entity& e = nueva(Tipo::Polyline3D);
    e.xyz_ = xyz;
    return e;
}

Entity& BlockContainer::AddPolyfaceMesh(const std::vector<double>& xyz) {
    exige_finitos(xyz, 3, 1, "AddPolyfaceMesh");
    Entity& e = nueva(Tipo::PolyfaceMesh);
    e.xyz_ = xyz;
    return e;
}

Entity& BlockContainer::AddText(const std::string& texto, const Punto& p, double altura) {
    exige_finitos({p[0], p[1], p[2], altura, 0, 0}, 3, 2, "AddText");
    Entity& e = nueva(Tipo::Text);
    e.texto_ = texto;
    e.xyz_ = {p[0], p[1], p[2]};
    e.altura_ = altura;
    return e;
}

Entity& BlockContainer::AddCircle(const Punto& c, double r) {
    exige_finitos({c[0], c[1], c[2], r, 0, 0}, 3, 2, "AddCircle");
    // This test alone would let a NaN radius through, as NaN <= 0 is false; the finite check above
    // catches it.
    if (r <= 0) throw Error(ErrArgumento, "AddCircle", "Radio no válido");
    Entity& e = nueva(Tipo::Circle);
    e.xyz_ = {c[0], c[1], c[2]};
    e.radio_ = r;
    return e;
}

// Angles are stored as given, in radians, without bringing them into one turn or ordering them, so
// fin may be smaller than inicio.
Entity& BlockContainer::AddArc(const Punto& c, double r, double inicio, double fin) {
    exige_finitos({c[0], c[1], c[2], r, inicio, fin}, 3, 2, "AddArc");
    if (r <= 0) throw Error(ErrArgumento, "AddArc", "Radio no válido");
    Entity& e = nueva(Tipo::Arc);
    e.xyz_ = {c[0], c[1], c[2]};
    e.radio_ = r;
    e.ang0_ = inicio;
    e.ang1_ = fin;
    return e;
}

Entity& BlockContainer::Add3DFace(const Punto& a, const Punto& b, const Punto& c, const Punto& d) {
    std::vector<double> v = {a[0], a[1], a[2], b[0], b[1], b[2], c[0], c[1], c[2], d[0], d[1], d[2]};
    exige_finitos(v, 3, 4, "Add3DFace");
    Entity& e = nueva(Tipo::Face3D);
    e.xyz_ = std::move(v);
    return e;
}

// Creates a hatch without loops; AppendOuterLoop supplies them. The unnamed flag has no effect,
// and as loops are copies, a hatch does not follow later changes to its boundary.
Entity& BlockContainer::AddHatch(int tipo_patron, const std::string& patron, bool) {
    Entity& e = nueva(Tipo::Hatch);
    e.tipo_patron_ = tipo_patron;
    e.nombre_ = patron;
    return e;
}

// Creates a definition, normally inside a block. InsertBlock turns it into an attribute of each
// new reference; a later change here does not reach references already inserted.
Entity& BlockContainer::AddAttribute(double altura, const Punto& p, const std::string& pregunta,
                                     const std::string& etiqueta, const std::string& valor) {
    exige_finitos({p[0], p[1], p[2], altura, 0, 0}, 3, 2, "AddAttribute");
    if (etiqueta.empty() || etiqueta.find(' ') != std::string::npos)
        throw Error(ErrArgumento, "AddAttribute", "Etiqueta de atributo no válida");
    Entity& e = nueva(Tipo::AttributeDefinition);
    e.altura_ = altura;
    e.xyz_ = {p[0], p[1], p[2]};
    e.pregunta_ = pregunta;
    e.etiqueta_ = mayusculas(etiqueta);
    e.texto_ = valor;
    return e;
}

// Creates the reference and gives it one filled attribute per definition in the block. The block's
// other entities are not copied; they stay in the definition and are found by name.
Entity& BlockContainer::InsertBlock(const Punto& p, const std::string& bloque, double xs, double ys, double zs,
                                    double rot) {
    exige_finitos({p[0], p[1], p[2], xs, ys, zs, rot, 0, 0}, 3, 3, "InsertBlock");
    // Tested before Item so that a missing block is reported as ErrBloque rather than the
    // collection's ErrNoExiste.
    if (!doc_->Blocks().Existe(bloque)) throw Error(ErrBloque, "InsertBlock", "No existe el bloque " + bloque);
    const BlockContainer& def = doc_->Blocks().Item(bloque);
    Entity& e = nueva(Tipo::BlockReference);
    e.xyz_ = {p[0], p[1], p[2]};
    e.nombre_ = def.Name();
    e.escala_ = {xs, ys, zs};
    e.rotacion_ = rot;
    const double c = std::cos(rot), s = std::sin(rot);
    for (const auto& d : def) {
        if (d->tipo_ != Tipo::AttributeDefinition) continue;
        auto a = std::make_unique<Entity>(doc_, Tipo::Attribute);
        // The offset from the block's origin is scaled first and rotated afterwards; with uneven
        // scales the other order would give another point. A definition at (2, 1) with origin (0,
        // 0), scales 3 and 2, rotation pi/2 and insertion (10, 10) gives dx = 6, dy = 2 and lands
        // at (8, 16).
        const double dx = (d->xyz_[0] - def.Origin()[0]) * xs, dy = (d->xyz_[1] - def.Origin()[1]) * ys;
        a->xyz_ = {p[0] + c * dx - s * dy, p[1] + s * dx + c * dy, p[2] + (d->xyz_[2] - def.Origin()[2]) * zs};
        a->etiqueta_ = d->etiqueta_;
        a->texto_ = d->texto_;
        // Text height runs along the block's Y axis, so it takes the Y scale.
        a->altura_ = d->altura_ * ys;
        a->rotacion_ = d->rotacion_ + rot;
        a->estilo_ = d->estilo_;
        a->capa_ = d->capa_;
        a->color_ = d->color_;
        e.atributos_.push_back(std::move(a));
    }
    return e;
}

// Stores no coordinates, so Limits gets nothing from such an entity; EntityName reports the name
// given here.
Entity& BlockContainer::AddOther(const std::string& nombre_cad) {
    Entity& e = nueva(Tipo::Otra);
    e.nombre_otra_ = nombre_cad;
    return e;
}

// ---- Explode ---------------------------------------------------------------

std::unique_ptr<Entity> Entity::copia_colocada(Document* doc, const Punto& o, const Punto& p, double s, double zs,
                                               double rot, const std::string& capa_ref) const {
    // An attribute has no place outside a reference, so its copy becomes a text that keeps the
    // value.
    auto e = std::make_unique<Entity>(doc, tipo_ == Tipo::Attribute ? Tipo::Text : tipo_);
    const double c = std::cos(rot), n = std::sin(rot);
    const auto xy = [&](double& x, double& y) {
        // Both offsets are taken before x is overwritten, because y needs the old x too. With
        // origin (1, 0), target (10, 5), scale 2 and a quarter turn, (2, 0) gives dx = 2, dy = 0
        // and lands at (10, 7).
        const double dx = (x - o[0]) * s, dy = (y - o[1]) * s;
        x = p[0] + c * dx - n * dy;
        y = p[1] + n * dx + c * dy;
    };
    const auto z = [&](double v) { return p[2] + (v - o[2]) * zs; };
    e->nombre_otra_ = nombre_otra_;
    // Layer "0" inside a block means the layer of the reference; any other layer is kept.
    e->capa_ = capa_ == "0" ? capa_ref : capa_;
    e->color_ = color_;
    e->tipo_linea_ = tipo_linea_;
    e->estilo_ = estilo_;
    e->xyz_ = xyz_;
    // Bulges need no change: a positive, even scale and a rotation keep the shape of an arc. A
    // mirror would flip their sign, which is one reason Explota leaves such references whole.
    e->bultos_ = bultos_;
    e->cerrada_ = cerrada_;
    e->radio_ = radio_ * s;
    e->ang0_ = ang0_ + rot;
    e->ang1_ = ang1_ + rot;
    // A nested reference stays a reference; its own scales are multiplied, and its block is left
    // for a later explode.
    e->escala_ = {escala_[0] * s, escala_[1] * s, escala_[2] * zs};
    e->texto_ = texto_;
    e->nombre_ = nombre_;
    e->etiqueta_ = etiqueta_;
    e->pregunta_ = pregunta_;
    e->altura_ = altura_ * s;
    e->rotacion_ = rotacion_ + rot;
    e->tipo_patron_ = tipo_patron_;
    e->escala_patron_ = escala_patron_ * s;
    e->angulo_patron_ = angulo_patron_ + rot;
    // Lightweight polylines hold XY per vertex, the rest XYZ.
    const std::size_t k = tipo_ == Tipo::LightWeightPolyline ? 2 : 3;
    // Flat polylines carry their height in elevacion_, so that is what moves in Z, while their
    // vertices change in X and Y only.
    const bool plana = tipo_ == Tipo::LightWeightPolyline || tipo_ == Tipo::Polyline2D;
    for (std::size_t i = 0; i + k <= e->xyz_.size(); i += k) {
        xy(e->xyz_[i], e->xyz_[i + 1]);
        if (k == 3 && !plana) e->xyz_[i + 2] = z(e->xyz_[i + 2]);
    }
    e->elevacion_ = plana ? z(elevacion_) : elevacion_;
    // The assignment copies the loops and yields e's own vector, so the loop below moves the copy
    // and leaves the source untouched.
    for (auto& l : e->lazos_ = lazos_)
        for (std::size_t i = 0; i + 2 <= l.size(); i += 2) xy(l[i], l[i + 1]);
    for (const auto& a : atributos_) e->atributos_.push_back(a->copia_colocada(doc, o, p, s, zs, rot, capa_ref));
    // The recursive copies came back as texts, but these still belong to a nested reference, where
    // GetAttributes callers expect attributes.
    for (auto& a : e->atributos_) a->tipo_ = Tipo::Attribute;
    return e;
}

// Rebuilds the entity list in its old order, putting the pieces of each exploded reference where
// it stood. The window's corners may come in any order, and its edges count as inside.
int BlockContainer::Explota(double x0, double y0, double x1, double y1) {
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    std::vector<std::unique_ptr<Entity>> r;
    int n = 0;
    for (auto& e : ents_) {
        // The kind is tested first because other entities may have an empty xyz_. Existe guards
        // the Item calls below, which would throw for an undefined block.
        const bool dentro = e->tipo_ == Tipo::BlockReference && e->xyz_[0] >= x0 && e->xyz_[0] <= x1 &&
                            e->xyz_[1] >= y0 && e->xyz_[1] <= y1 && doc_->Blocks().Existe(e->nombre_);
        const double s = e->escala_[0];
        // An uneven or mirrored reference would turn its arcs into ellipses
        // this model cannot hold: it stays whole.
        if (!dentro || s <= 0 || e->escala_[1] != s || e->escala_[2] <= 0 ||
            &doc_->Blocks().Item(e->nombre_) == this) {
            // A reference to the block being exploded is also kept: its entities are being moved
            // out of ents_ by this same loop and could not serve as a source. Scales are compared
            // exactly, so 2 and 2.001 count as uneven.
            r.push_back(std::move(e));
            continue;
        }
        const BlockContainer& def = doc_->Blocks().Item(e->nombre_);
        const Punto p{e->xyz_[0], e->xyz_[1], e->xyz_[2]};
        for (const auto& d : def) {
            if (d->tipo_ == Tipo::AttributeDefinition) continue;  // the reference's attributes hold the values
            // Pieces go to r, which this loop does not visit, so a nested reference comes out
            // whole and needs another call.
            r.push_back(d->copia_colocada(doc_, def.Origin(), p, s, e->escala_[2], e->rotacion_, e->capa_));
        }
        const Punto nulo{0, 0, 0};
        // Attributes already sit at their final place, so they are copied with no move, scale or
        // turn; the copy serves to make them texts and to resolve layer "0".
        for (const auto& a : e->atributos_) r.push_back(a->copia_colocada(doc_, nulo, nulo, 1, 1, 0, e->capa_));
        ++n;
    }
    // Destroys the exploded references with their attributes, so pointers to them end here. Kept
    // entities were moved by pointer and keep their address.
    ents_ = std::move(r);
    return n;
}

// ---- Collections ---------------------------------------------------------

template <class T>
T* Coleccion<T>::busca(const std::string& nombre) const {
    // Linear search, folding both sides so that case does not matter; null means not found.
    const std::string n = mayusculas(nombre);
    for (const auto& i : items_) {
        // A block gives its name through a method, the other types through a field. The constexpr
        // test drops the branch that would not compile for T.
        if constexpr (std::is_same_v<T, BlockContainer>) {
            if (mayusculas(i->Name()) == n) return i.get();
        } else {
            if (mayusculas(i->Name) == n) return i.get();
        }
    }
    return nullptr;
}

template <class T>
T& Coleccion<T>::Item(int i) const {
    if (i < 0 || i >= Count()) throw Error(ErrNoExiste, fuente_, "Elemento fuera de la colección");
    return *items_[static_cast<std::size_t>(i)];
}

template <class T>
T& Coleccion<T>::Item(const std::string& nombre) const {
    T* t = busca(nombre);
    if (t == nullptr) throw Error(ErrNoExiste, fuente_, "No existe " + nombre);
    return *t;
}

// The template's members are defined in this source file, so other units can link only to the
// types instantiated here; a new element type needs its own line.
template class Coleccion<LayerCad>;
template class Coleccion<TextStyle>;
template class Coleccion<BlockContainer>;
template class Coleccion<SelectionSet>;

LayerCad& Layers::Add(const std::string& nombre) {
    if (nombre.empty()) throw Error(ErrArgumento, fuente_, "Nombre de capa vacío");
    // An existing layer comes back with its settings and first spelling unchanged.
    if (LayerCad* c = busca(nombre)) return *c;
    items_.push_back(std::make_unique<LayerCad>());
    items_.back()->Name = nombre;
    return *items_.back();
}

TextStyle& TextStyles::Add(const std::string& nombre) {
    if (nombre.empty()) throw Error(ErrArgumento, fuente_, "Nombre de estilo vacío");
    if (TextStyle* t = busca(nombre)) return *t;
    items_.push_back(std::make_unique<TextStyle>());
    items_.back()->Name = nombre;
    return *items_.back();
}

SelectionSet& SelectionSets::Add(const std::string& nombre) {
    if (nombre.empty()) throw Error(ErrArgumento, fuente_, "Nombre de selección vacío");
    // Returning the existing set, as the other collections do, would mix its old items with the
    // new selection.
    if (busca(nombre)) throw Error(ErrArgumento, fuente_, "Ya existe la selección " + nombre);
    items_.push_back(std::make_unique<SelectionSet>());
    items_.back()->Name = nombre;
    return *items_.back();
}

BlockContainer& Blocks::Add(const Punto& origen, const std::string& nombre) {
    if (nombre.empty()) throw Error(ErrArgumento, fuente_, "Nombre de bloque vacío");
    // For an existing block, origen is ignored and the entities already in it stay, so adding to
    // the result extends the old definition.
    if (BlockContainer* b = busca(nombre)) return *b;
    items_.push_back(std::make_unique<BlockContainer>(doc_, nombre, origen));
    return *items_.back();
}

// ---- Document and Application --------------------------------------------

Document::Document(std::string nombre)
    : nombre_(std::move(nombre)),
      bloques_(this),
      modelo_(this, "*Model_Space", {0, 0, 0}),
      papel_(this, "*Paper_Space", {0, 0, 0}) {
    // New entities start on layer "0" with style "STANDARD", so both must exist from the
    // beginning.
    capas_.Add("0");
    estilos_.Add("STANDARD");
}

// Limits set by the user win over the computed extents. Otherwise the box covers the stored points
// of model space: a block reference or text counts only by its insertion point.
std::array<double, 4> Document::Limits() const {
    if (limites_) return *limites_;
    // Starting with the box inside out makes the first point set all four sides, and leaves x0 >
    // x1 as the sign that no point was met.
    double x0 = std::numeric_limits<double>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    auto mete = [&](double x, double y) {
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    };
    for (const auto& e : modelo_) {
        const std::vector<double>& v = e->xyz_;
        const std::size_t n = e->tipo() == Tipo::LightWeightPolyline ? 2 : 3;
        // Grows the box around a centre: a circle at (5, 5) with radius 2 covers (3, 3) to (7, 7).
        // An arc counts as its full circle.
        const double r = (e->tipo() == Tipo::Circle || e->tipo() == Tipo::Arc) ? e->radio_ : 0;
        for (std::size_t i = 0; i + 1 < v.size(); i += n) {
            mete(v[i] - r, v[i + 1] - r);
            mete(v[i] + r, v[i + 1] + r);
        }
    }
    if (x0 > x1) return {0, 0, 12, 9};  // an empty drawing: the CAD's default sheet
    return {x0, y0, x1, y1};
}

// Names must match exactly, including case, unlike those in the collections.
Document::Valor Document::GetVariable(const std::string& nombre) const {
    auto it = variables_.find(nombre);
    if (it == variables_.end()) throw Error(ErrNoExiste, "GetVariable", "No existe la variable " + nombre);
    return it->second;
}

void Document::SendCommand(const std::string& orden) {
    // "DESCOMP" CR "x0,y0" CR "x1,y1" CR CR, with the corners as the CAD's
    // command line takes them.
    std::vector<std::string> partes;
    std::size_t i = 0;
    // Each CR closes a part, so "DESCOMP" CR "0,0" CR "10,5" CR CR gives four parts, the last one
    // empty, and i ends at the text's length. Any text after the last CR leaves i short of it.
    for (std::size_t j; (j = orden.find('\r', i)) != std::string::npos; i = j + 1) partes.push_back(orden.substr(i, j - i));
    const auto esquina = [](const std::string& t, double& x, double& y) {
        const std::size_t c = t.find(',');
        if (c == std::string::npos) return false;
        try {
            std::size_t a = 0, b = 0;
            x = std::stod(t.substr(0, c), &a);
            y = std::stod(t.substr(c + 1), &b);
            // stod stops at the first character it cannot use, so the counts must cover each whole
            // piece: "1,2,3" fails because only the "2" of "2,3" is read.
            return a == c && b == t.size() - c - 1 && std::isfinite(x) && std::isfinite(y);
        } catch (const std::exception&) {
            return false;
        }
    };
    double x0, y0, x1, y1;
    // The order matters: the part count is tested before partes is indexed, and the corner values
    // are read only after both calls to esquina have succeeded.
    if (i != orden.size() || partes.size() != 4 || mayusculas(partes[0]) != "DESCOMP" || !partes[3].empty() ||
        !esquina(partes[1], x0, y0) || !esquina(partes[2], x1, y1))
        throw Error(ErrArgumento, "SendCommand", "Orden no reconocida: " + orden);
    modelo_.Explota(x0, y0, x1, y1);
}

Document& Application::ActiveDocument() const {
    if (activo_ == nullptr) throw Error(ErrSinDocumento, "ActiveDocument", "No hay ningún dibujo abierto");
    return *activo_;
}

// Keeps only the address, so the document must stay alive while it is active.
void Application::ActiveDocument(Document& d) { activo_ = &d; }

Document& Application::Documents(int i) const {
    if (i < 0 || i >= DocumentsCount()) throw Error(ErrNoExiste, "Documents", "Elemento fuera de la colección");
    return *docs_[static_cast<std::size_t>(i)];
}

Document& Application::AddDocument(const std::string& nombre) {
    docs_.push_back(std::make_unique<Document>(nombre));
    // The new document becomes the active one. Its address holds as docs_ grows, because the
    // vector stores pointers.
    activo_ = docs_.back().get();
    return *activo_;
}

}  // namespace vlm::cad
