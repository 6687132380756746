#pragma once
// The CAD automation objects the CAD link calls, member by member, over an
// in-memory session: Application -> Documents -> Document (ModelSpace,
// PaperSpace, Layers, Blocks, TextStyles). Points are three reals, vertex
// lists flat arrays of reals, angles radians counter-clockwise from +X.
// Every failing call throws Error, as the CAD's automation would, so the
// calling step traps it in its own way.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace vlm::cad {

using Punto = std::array<double, 3>;

// Numbers of the failures this object model reports.
enum NumeroError : int {
    ErrSinDocumento = 1,   // no document open
    ErrNoExiste = 2,       // item index or name not in the collection
    ErrPropiedad = 3,      // the entity has no such property
    ErrCapa = 4,           // the layer set on an entity does not exist
    ErrBloque = 5,         // insertion of a block that is not defined
    ErrArgumento = 6,      // bad vertex list or value
};

struct Error : std::runtime_error {
    Error(int numero, std::string fuente, const std::string& descripcion)
        : std::runtime_error(descripcion), Number(numero), Source(std::move(fuente)) {}
    int Number;
    std::string Source;
};

// Colour index 256: the colour of the layer.
constexpr int PorCapa = 256;

enum class Tipo {
    Point,
    Line,
    LightWeightPolyline,  // 2 reals per vertex plus Elevation
    Polyline2D,           // old-style polyline: 3 reals per vertex, Z 0, Elevation
    Polyline3D,
    PolyfaceMesh,
    Text,
    Circle,
    Arc,
    Face3D,
    Hatch,
    BlockReference,
    AttributeDefinition,
    Attribute,
    Otra,  // any kind this model does not draw; keeps its name and layer
};

class Document;

class Entity {
public:
    Entity(Document* doc, Tipo tipo) : doc_(doc), tipo_(tipo) {}

    Tipo tipo() const { return tipo_; }
    // The kind names a CAD reports, e.g. "AcDbPolyline" for a lightweight polyline.
    std::string EntityName() const;

    const std::string& Layer() const { return capa_; }
    void Layer(const std::string& nombre);  // the layer must exist
    int Color() const { return color_; }
    void Color(int indice);  // 0..256; an index of 0 is taken as by layer
    const std::string& Linetype() const { return tipo_linea_; }
    void Linetype(const std::string& t) { tipo_linea_ = t; }
    double Elevation() const;
    void Elevation(double z);
    double Rotation() const;
    void Rotation(double radianes);
    const std::string& StyleName() const;
    void StyleName(const std::string& estilo);  // the style must exist
    void Update() {}

    // Geometry, by kind; a kind without the property throws.
    std::vector<double> Coordinates() const;
    void Coordinates(const std::vector<double>& xyz);
    bool Closed() const;
    void Closed(bool cerrada);
    double GetBulge(int vertice) const;
    void SetBulge(int vertice, double bulto);
    Punto StartPoint() const;
    Punto EndPoint() const;
    Punto center() const;
    double radius() const;
    double StartAngle() const;
    double EndAngle() const;
    Punto InsertionPoint() const;
    void InsertionPoint(const Punto& p);  // a reference's attribute moved by hand in the CAD
    double XScaleFactor() const;
    double YScaleFactor() const;
    double ZScaleFactor() const;
    const std::string& TextString() const;
    void TextString(const std::string& t);
    double Height() const;
    void Height(double h);
    const std::string& Name() const;  // block name of a reference
    const std::string& TagString() const;  // attribute and definition tag
    const std::string& PromptString() const;
    bool HasAttributes() const;
    std::vector<Entity*> GetAttributes() const;
    // A reference's attribute that its block does not define, as drawings
    // edited after the block was redefined carry them.
    Entity& AppendAttribute(const std::string& etiqueta, const std::string& valor, const Punto& p, double altura);
    int VertexCount() const;  // polyface mesh
    Punto Vertex(int k) const;  // 0-based
    // Hatch: the outer loop is a copy of the boundary entities.
    void AppendOuterLoop(const std::vector<const Entity*>& contorno);
    const std::vector<std::vector<double>>& Loops() const;
    const std::string& PatternName() const;
    int PatternType() const;
    double PatternScale() const;
    void PatternScale(double e);
    double PatternAngle() const;
    void PatternAngle(double radianes);

private:
    friend class BlockContainer;
    friend class Document;
    // This entity moved into a reference: p + R(rot) * (v - origen) * s.
    std::unique_ptr<Entity> copia_colocada(Document* doc, const Punto& origen, const Punto& p, double s, double zs,
                                           double rot, const std::string& capa_ref) const;
    void exige(bool tiene, const char* propiedad) const;

    Document* doc_;
    Tipo tipo_;
    std::string nombre_otra_;
    std::string capa_ = "0";
    int color_ = PorCapa;
    std::string tipo_linea_ = "BYLAYER";
    std::string estilo_ = "STANDARD";
    double elevacion_ = 0, rotacion_ = 0;
    std::vector<double> xyz_;  // point 3, line 6, face 12, polylines flat
    std::vector<double> bultos_;
    bool cerrada_ = false;
    double radio_ = 0, ang0_ = 0, ang1_ = 0;
    std::array<double, 3> escala_{1, 1, 1};
    std::string texto_, nombre_, etiqueta_, pregunta_;
    double altura_ = 0;
    std::vector<std::unique_ptr<Entity>> atributos_;
    std::vector<std::vector<double>> lazos_;
    int tipo_patron_ = 0;
    double escala_patron_ = 1, angulo_patron_ = 0;
};

// Model space, paper space and every block definition.
class BlockContainer {
public:
    BlockContainer(Document* doc, std::string nombre, Punto origen)
        : doc_(doc), nombre_(std::move(nombre)), origen_(origen) {}
    BlockContainer(const BlockContainer&) = delete;
    BlockContainer& operator=(const BlockContainer&) = delete;

    const std::string& Name() const { return nombre_; }
    const Punto& Origin() const { return origen_; }
    void Origin(const Punto& p) { origen_ = p; }
    int Count() const { return static_cast<int>(ents_.size()); }
    Entity& Item(int i) const;  // 0-based

    Entity& AddPoint(const Punto& p);
    Entity& AddLine(const Punto& a, const Punto& b);
    Entity& AddLightWeightPolyline(const std::vector<double>& xy);
    Entity& AddPolyline(const std::vector<double>& xyz);  // Z of each vertex ignored: use Elevation
    Entity& Add3DPoly(const std::vector<double>& xyz);
    Entity& AddPolyfaceMesh(const std::vector<double>& xyz);
    Entity& AddText(const std::string& texto, const Punto& p, double altura);
    Entity& AddCircle(const Punto& centro, double radio);
    Entity& AddArc(const Punto& centro, double radio, double inicio, double fin);
    Entity& Add3DFace(const Punto& a, const Punto& b, const Punto& c, const Punto& d);
    Entity& AddHatch(int tipo_patron, const std::string& patron, bool asociativo);
    Entity& AddAttribute(double altura, const Punto& p, const std::string& pregunta, const std::string& etiqueta,
                         const std::string& valor);
    // A reference takes one attribute per definition of the block, at the
    // definition's place moved by the insertion, scales and rotation.
    Entity& InsertBlock(const Punto& p, const std::string& bloque, double xs, double ys, double zs, double rotacion);
    // A kind this model keeps only by name and layer (for what readers meet).
    Entity& AddOther(const std::string& nombre_cad);
    // The CAD's explode of the block references whose insertion point lies
    // in the window (x0, y0)-(x1, y1): each becomes a copy of its block's
    // entities placed by the insertion, scales and rotation, its attributes
    // texts holding their values (so no surveyed value is lost), and what
    // sat on layer "0" takes the reference's layer, as it showed before.
    // One level of nesting per call; references scaled unevenly or mirrored
    // stay whole. The count of references exploded.
    int Explota(double x0, double y0, double x1, double y1);

    auto begin() const { return ents_.begin(); }
    auto end() const { return ents_.end(); }

private:
    Entity& nueva(Tipo t);
    Document* doc_;
    std::string nombre_;
    Punto origen_;
    std::vector<std::unique_ptr<Entity>> ents_;
};

struct LayerCad {
    std::string Name;
    int Color = 7;
    std::string Linetype = "CONTINUOUS";
    bool LayerOn = true;
};

struct TextStyle {
    std::string Name;
    std::string fontFile;  // bare file name, e.g. "arial.ttf"
    double Height = 0;
};

// A named collection whose Add returns the item already there (names are
// compared without case, as the CAD does) and whose Item fails when missing.
template <class T>
class Coleccion {
public:
    explicit Coleccion(std::string fuente) : fuente_(std::move(fuente)) {}
    int Count() const { return static_cast<int>(items_.size()); }
    T& Item(int i) const;
    T& Item(const std::string& nombre) const;
    bool Existe(const std::string& nombre) const { return busca(nombre) != nullptr; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

protected:
    T* busca(const std::string& nombre) const;
    std::string fuente_;
    std::vector<std::unique_ptr<T>> items_;
};

class Layers : public Coleccion<LayerCad> {
public:
    Layers() : Coleccion("Layers") {}
    LayerCad& Add(const std::string& nombre);
};

class TextStyles : public Coleccion<TextStyle> {
public:
    TextStyles() : Coleccion("TextStyles") {}
    TextStyle& Add(const std::string& nombre);
};

// A named set of the entities the user selected on screen; it stays in the
// document after the reading that made it.
struct SelectionSet {
    std::string Name;
    std::vector<const Entity*> Items;
    int Count() const { return static_cast<int>(Items.size()); }
};

// Unlike layers and styles, a selection set's name may be used once only.
class SelectionSets : public Coleccion<SelectionSet> {
public:
    SelectionSets() : Coleccion("SelectionSets") {}
    SelectionSet& Add(const std::string& nombre);
};

class Blocks : public Coleccion<BlockContainer> {
public:
    explicit Blocks(Document* doc) : Coleccion("Blocks"), doc_(doc) {}
    BlockContainer& Add(const Punto& origen, const std::string& nombre);

private:
    Document* doc_;
};

class Document {
public:
    explicit Document(std::string nombre);
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    const std::string& Name() const { return nombre_; }
    BlockContainer& ModelSpace() { return modelo_; }
    BlockContainer& PaperSpace() { return papel_; }
    cad::Layers& Layers() { return capas_; }
    cad::Blocks& Blocks() { return bloques_; }
    cad::TextStyles& TextStyles() { return estilos_; }
    cad::SelectionSets& SelectionSets() { return selecciones_; }
    const cad::Layers& Layers() const { return capas_; }
    const cad::TextStyles& TextStyles() const { return estilos_; }
    const BlockContainer& ModelSpace() const { return modelo_; }
    const cad::Blocks& Blocks() const { return bloques_; }

    // LL x, LL y, UR x, UR y; the extents of model space while none were set.
    std::array<double, 4> Limits() const;
    void Limits(const std::array<double, 4>& l) { limites_ = l; }

    using Valor = std::variant<std::string, double>;
    void SetVariable(const std::string& nombre, const Valor& v) { variables_[nombre] = v; }
    Valor GetVariable(const std::string& nombre) const;
    // The command line the bridge sends: only the explode over a window,
    // "DESCOMP" CR "x0,y0" CR "x1,y1" CR CR; any other text fails.
    void SendCommand(const std::string& orden);
    const std::map<std::string, Valor>& Variables() const { return variables_; }

private:
    std::string nombre_;
    cad::Layers capas_;
    cad::TextStyles estilos_;
    cad::Blocks bloques_;
    cad::SelectionSets selecciones_;
    BlockContainer modelo_, papel_;
    std::optional<std::array<double, 4>> limites_;
    std::map<std::string, Valor> variables_;
};

// The CAD session: its documents in order, one of them active.
class Application {
public:
    std::string Version() const { return "DXF AC1015"; }
    std::string Caption() const { return "Velmora DXF"; }
    bool Visible = true;

    Document& ActiveDocument() const;  // fails when no document is open
    void ActiveDocument(Document& d);
    int DocumentsCount() const { return static_cast<int>(docs_.size()); }
    Document& Documents(int i) const;
    Document& AddDocument(const std::string& nombre);
    void ZoomExtents() {}
    void Update() {}

private:
    std::vector<std::unique_ptr<Document>> docs_;
    Document* activo_ = nullptr;
};

}  // namespace vlm::cad
