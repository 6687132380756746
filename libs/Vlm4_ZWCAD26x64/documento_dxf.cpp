/*
 * Turns a CAD document into writer calls in two passes. The first pass fills the header record
 * from limits, layers, styles and the point size, and scans all entities for hatches and insert
 * scales, because the header and the block openings need those answers before any entity is
 * written. The second pass sends the header, each block with its entities, then the model space,
 * all through the same per-entity function. Closing the writer comes last, and a failure on the
 * way abandons the file and is thrown on.
 */
#include "libs/Vlm4_ZWCAD26x64/documento_dxf.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "libs/Vlm4_Dxf_e/escritor_dxf.h"

namespace vlm::cad {

namespace {

// Arc, insert, attribute and hatch angles go to the writer in degrees through this factor; text
// rotation alone goes through a_centesimal.
constexpr double GRADOS = 180.0 / std::numbers::pi;

// Radians counter-clockwise from +X to the writer's grads clockwise from north.
double a_centesimal(double radianes) {
    double d = std::fmod(radianes * GRADOS, 360.0);
    if (d < 0) d += 360;
    // East (0) gives 500 and north (90) gives 400, so results lie above 100 and up to 500, not
    // within one turn of 400. 500 is the same direction as 100 grads, east.
    return (450.0 - d) / 0.9;
}

// Writes one entity on its own layer and colour. Used for block contents and model space alike, so
// it must be called between the writer's section calls.
void escribe(dxf::Escritor_Dxf& w, const Entity& e) {
    const std::string& capa = e.Layer();
    const int color = e.Color();
    switch (e.tipo()) {
        case Tipo::Point: {
            const auto c = e.Coordinates();
            dxf::Escritor_Dxf::Punto_Dxf p;
            p.capa = capa, p.x = c[0], p.y = c[1], p.z = c[2];
            w.Punto(p, color, 0, 0, false, true);
            break;
        }
        case Tipo::Line: {
            const Punto a = e.StartPoint(), b = e.EndPoint();
            w.Pol2Vertices(a[0], a[1], a[2], b[0], b[1], b[2], capa, color, true);
            break;
        }
        case Tipo::LightWeightPolyline:
        case Tipo::Polyline2D:
        case Tipo::Polyline3D: {
            const auto c = e.Coordinates();
            const std::size_t paso = e.tipo() == Tipo::LightWeightPolyline ? 2 : 3;
            const auto n = static_cast<std::int32_t>(c.size() / paso);
            const bool en3d = e.tipo() == Tipo::Polyline3D;
            VArray<double> x, y, z, b;
            x.ReDim(n), y.ReDim(n), z.ReDim(n), b.ReDim(n);
            for (std::int32_t i = 0; i < n; ++i) {
                const auto k = static_cast<std::size_t>(i) * paso, j = static_cast<std::size_t>(i + 1);
                // The writer's arrays count from 1 and the entity's coordinates from 0: vertex i=2
                // of a lightweight polyline reads c[4] and c[5] and lands in element 3. With pairs
                // there is no z, and the height goes apart as the elevation.
                x[j] = c[k], y[j] = c[k + 1], z[j] = paso == 3 ? c[k + 2] : 0;
                if (!en3d) b[j] = e.GetBulge(i);
            }
            w.Polilinea(x, y, z, n, capa, color, e.Closed(), en3d, e.Linetype() == "BYLAYER" ? "" : e.Linetype(),
                        en3d ? nullptr : &b, en3d ? 0 : e.Elevation());
            break;
        }
        case Tipo::Arc: {
            const Punto c = e.center();
            w.Arco(c[0], c[1], c[2], e.radius(), e.StartAngle() * GRADOS, e.EndAngle() * GRADOS, capa, true, color);
            break;
        }
        case Tipo::Circle: {
            const Punto c = e.center();
            w.Circulo(c[0], c[1], c[2], e.radius(), capa, true, color);
            break;
        }
        case Tipo::Text: {
            const Punto p = e.InsertionPoint();
            w.Textos(e.TextString(), p[0], p[1], a_centesimal(e.Rotation()), capa, color, e.Height(), e.StyleName(),
                     p[2]);
            break;
        }
        case Tipo::Face3D: {
            const auto c = e.Coordinates();
            double v[12];
            // The face must carry at least twelve coordinates, four corners of three; the copy
            // doesn't check the length.
            std::copy(c.begin(), c.begin() + 12, v);
            w.Cara(capa, v, color);
            break;
        }
        case Tipo::AttributeDefinition: {
            const Punto p = e.InsertionPoint();
            dxf::Atributo_Dxf a;
            a.etiqueta = e.TagString(), a.valor = e.TextString(), a.texto_pregunta = e.PromptString();
            a.x = p[0], a.y = p[1], a.z = p[2], a.altura = e.Height();
            w.Atributo_Definicion(a, capa);
            break;
        }
        case Tipo::BlockReference: {
            const Punto p = e.InsertionPoint();
            std::vector<dxf::Atributo_Dxf> atributos;
            for (const Entity* at : e.GetAttributes()) {
                const Punto q = at->InsertionPoint();
                dxf::Atributo_Dxf a;
                a.etiqueta = at->TagString(), a.valor = at->TextString();
                a.x = q[0], a.y = q[1], a.z = q[2], a.altura = at->Height();
                a.capa = at->Layer();
                a.giro = at->Rotation() * GRADOS;
                atributos.push_back(std::move(a));
            }
            // The X scale stands for the whole insert; the Y and Z factors are not passed on.
            w.Insera_Bloque(e.Name(), capa, p[0], p[1], e.Rotation() * GRADOS, e.XScaleFactor(), atributos, p[2]);
            break;
        }
        case Tipo::Hatch:
            // Each outline becomes a hatch record of its own with the same pattern.
            for (const auto& lazo : e.Loops())
                w.Sombreado(capa, color, e.PatternName(), e.PatternAngle() * GRADOS, e.PatternScale(), lazo);
            break;
        // Attributes are written with the block reference that owns them, so one met on its own
        // writes nothing.
        case Tipo::PolyfaceMesh:
        case Tipo::Attribute:
        case Tipo::Otra:
            break;
    }
}

}  // namespace

void Guarda_Documento_Dxf(const Document& doc, const std::string& ruta) {
    dxf::Cabecera_Dxf cab;
    const auto lim = doc.Limits();
    cab.minX = lim[0], cab.minY = lim[1], cab.maxX = lim[2], cab.maxY = lim[3];
    // The point size the points step set; the header writes a third of the label height.
    if (const auto v = doc.Variables().find("PDSIZE"); v != doc.Variables().end())
        if (const double* t = std::get_if<double>(&v->second); t && *t > 0) cab.AlturaRot = 3 * *t;
    for (const auto& c : doc.Layers()) {
        if (c->Name == "0") continue;  // the writer puts layer 0 first
        dxf::Capa_Dxf l;
        l.nombre = c->Name;
        // A layer switched off has its colour negative in the LAYER table.
        l.color = c->LayerOn ? c->Color : -c->Color;
        l.tipo_linea = c->Linetype;
        cab.capas.push_back(std::move(l));
    }
    for (const auto& t : doc.TextStyles()) {
        cab.estilos.push_back(t->Name);
        cab.fuentes.push_back(t->fontFile);
    }
    // Hatches need R2000; a drawing without any stays R12.
    auto con_tramas = [](const auto& entidades) {
        for (const auto& e : entidades)
            if (e->tipo() == Tipo::Hatch) return true;
        return false;
    };
    // Must be settled before Cabecera is called. One hatch in any block is enough, even with none
    // in the model space.
    cab.version_2000 = con_tramas(doc.ModelSpace());
    for (const auto& b : doc.Blocks()) cab.version_2000 = cab.version_2000 || con_tramas(*b);
    // Each block's largest insert scale, for the decimals of its coordinates.
    std::map<std::string, double> escalas;
    // The absolute value keeps mirrored inserts in the count: scales 2 and -5 of the same block
    // give 5. Inserts nested in other blocks are measured too, by their own factor alone.
    const auto mide_escalas = [&](const auto& entidades) {
        for (const auto& e : entidades)
            if (e->tipo() == Tipo::BlockReference) {
                double& s = escalas[e->Name()];
                s = std::max(s, std::fabs(e->XScaleFactor()));
            }
    };
    mide_escalas(doc.ModelSpace());
    for (const auto& b : doc.Blocks()) mide_escalas(*b);
    dxf::Escritor_Dxf w(ruta);
    try {
        w.Cabecera(cab);
        for (const auto& b : doc.Blocks()) {
            const auto s = escalas.find(b->Name());
            // A block that nothing inserts has no entry in the map and is written with scale 1.
            w.Bloques_Inicio(b->Name(), "0", b->Origin()[0], b->Origin()[1], s == escalas.end() ? 1.0 : s->second);
            for (const auto& e : *b) escribe(w, *e);
            w.Bloques_Fin("0");
        }
        w.Entidades();
        for (const auto& e : doc.ModelSpace()) escribe(w, *e);
        w.Termina();
    } catch (...) {
        w.Abandona();
        throw;
    }
}

}  // namespace vlm::cad
