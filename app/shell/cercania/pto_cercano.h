#pragma once
// The point snap of the drawing area: the point of the current drawing under
// the cursor (first in index order inside the tolerance square), the vertex
// or point of the selection that takes precedence over it, the points
// stacked on the found one, the marker shpCercano and the read-out. The
// searches go through k-d trees of the points and of the polyline vertices,
// built once per drawing change; each has a plain scan beside it that gives
// the same answer (tests and benchmarks compare the two). Qt-free.
#include <cstdint>
#include <string>
#include <vector>

#include "app/core/model/estado.h"
#include "app/core/indices/indice_plano.h"

namespace vlm::cercania {

// What a search asks besides the drawing.
struct Consulta_Punto {
    double X = 0, Y = 0;     // cursor, world
    double tol = 0, tolY = 0;  // half sides of the square, world
    std::int32_t Pto_Moviendo = 0;  // never found
    bool Bloque_Modo = false;       // only points coded "**"
    Rectangulo_Abierto cuadro() const { return {X - tol, X + tol, Y - tolY, Y + tolY}; }
};
// tol = 15 x EE x 1.5 / 4 (5.625 pixels); tolY = tol / Def_Vert (0 read as 1).
Consulta_Punto Consulta_En(double X, double Y, double EE, double Def_Vert);

struct Hallazgo {
    std::int32_t f = -1;   // point found, -1 none
    bool parado = false;   // a point on a layer beyond the list came first: the search gives up
};

// The indexes of one drawing. Actualiza rebuilds them when the drawing is
// not the one they were built from (point or polyline counts, storage, the
// layer count, a few sampled coordinates, or, after an Invalida, the
// fingerprint of every point); a search never changes the drawing.
class Indices_Cercania {
public:
    void Actualiza(const t_Dibujo_Actual& d);
    void Invalida() {
        comprobar_ = true;
        parcial_.hechos = 0;
    }
    // A part of the check an Invalida left, for the idle turns: the
    // fingerprints of up to `puntos` more points (at least one block); the
    // check itself once they are all taken. True when nothing is left.
    // Actualiza takes over the parts made, as long as the drawing's counts
    // and storage are those they were taken from.
    bool Comprueba_Parte(const t_Dibujo_Actual& d, std::size_t puntos);
    // An Invalida not yet followed by the check.
    bool Por_Comprobar() const { return comprobar_; }
    // Calls of Actualiza: the searches that asked for the index.
    std::int32_t Consultas() const { return consultas_; }
    std::int32_t Construcciones() const { return construcciones_; }
    // Times the point tree followed a few edited points in place instead.
    std::int32_t Actualizaciones() const { return actualizaciones_; }

    Indice_Plano puntos;    // ids: point indices
    std::vector<std::int32_t> Capas_Malas;  // points whose layer is outside the list, ascending
    std::int32_t nPtos = 0;                 // points indexed (1..nPtos)
    // The vertex tree (ids: entry numbers into Vc / Vj / Vp: polyline,
    // position in its list, point), built at the first search of a large
    // selection after a change: small selections never need it.
    struct Vertices {
        Indice_Plano arbol;
        std::vector<std::int32_t> Vc, Vj, Vp;
    };
    const Vertices& Vertices_De(const t_Dibujo_Actual& d) const;

private:
    struct Firma {
        std::int32_t nPtos = -1, NoPoli = -1, nocap = -1;
        const void *x = nullptr, *y = nullptr, *capa = nullptr, *cn = nullptr;
        double muestra = 0;
        bool operator==(const Firma&) const = default;
    };
    static Firma firma_de(const t_Dibujo_Actual& d);
    // Brings the point tree to the drawing by its edited points alone;
    // false (nothing touched) when too many changed for that to pay.
    // nuevas: the blocks' fingerprints now; capas: the layer count changed.
    bool sigue_ediciones(const t_Dibujo_Actual& d, std::vector<std::uint64_t> nuevas, bool capas);
    // The blocks' fingerprints now, taking those of the parts already made.
    std::vector<std::uint64_t> huellas_al_dia(const t_Dibujo_Actual& d, const Firma& f);
    struct Parcial {
        Firma firma;
        std::vector<std::uint64_t> huellas;
        std::size_t hechos = 0;  // blocks taken, from the first
    } parcial_;
    std::int32_t actualizaciones_ = 0, consultas_ = 0;
    std::vector<std::uint64_t> bloques_;  // fingerprints of the indexed positions per block of points
    Firma firma_;
    mutable Vertices vertices_;
    mutable bool vertices_hechos_ = false;
    bool comprobar_ = true;
    std::int32_t construcciones_ = 0;
};
// The indexes of the current drawing, shared by the snap's callers.
Indices_Cercania& indices_cercania();
// Every index of the snap (points, vertices, triangles, polylines) checks the
// drawing at its next search and is rebuilt only if the drawing changed; the
// 3D view's next pick projects afresh.
// The full redraw calls it (Instala_Cercania) and so should whatever edits
// the drawing in place: an edit costs one check, never one per mouse move.
void Indices_Cercania_Invalida();
// The check an Invalida leaves for the next search, made now on the plan
// indexes already built (none is built here; the triangle and polyline ones
// only when a pick used them since the last such check): the full redraw
// has it run once the interface waits for input, so the first pick after an
// edit finds its index ready. A pick that comes first makes the check itself.
void Indices_Cercania_Al_Dia();
// One turn of that check: a part of one index's, about as long as reading
// `puntos` points (at least one block): the point index, then the triangle
// and polyline indexes, each once the one before it is done. True when
// nothing is left; a pick in between finishes its index's check itself,
// taking over the parts made, and an edit between parts (its Invalida)
// starts them again.
bool Indices_Cercania_Al_Dia_Parte(std::size_t puntos);

// Number of points that can be read: nPtos bounded by the arrays.
std::int32_t Puntos_Legibles(const t_Dibujo_Actual& d);

// The scan over all points: the first point in index order inside the open
// square, skipping the moving point and layers that are off.
Hallazgo Primer_Punto(const t_Dibujo_Actual& d, const Indices_Cercania& ix, const Consulta_Punto& q);
Hallazgo Primer_Punto_Barrido(const t_Dibujo_Actual& d, const Consulta_Punto& q);
// Points stacked on f (|dx| < tol, |dy| < tolY about f, f included), index order.
std::vector<std::int32_t> Puntos_Apilados(const t_Dibujo_Actual& d, const Indices_Cercania& ix,
                                          const Consulta_Punto& q, std::int32_t f);
std::vector<std::int32_t> Puntos_Apilados_Barrido(const t_Dibujo_Actual& d, const Consulta_Punto& q, std::int32_t f);
// The selection search: per selected polyline, in selection order, its first
// vertex inside the square nearer than the best so far; then, if none, the
// first selected point inside the square. -1 none; 0 an inconsistent
// selection (a polyline beyond NoPoli, a point list shorter than its count).
std::int32_t Seleccion_Cercana(const t_Dibujo_Actual& d, const Indices_Cercania& ix, const Consulta_Punto& q);
std::int32_t Seleccion_Cercana_Barrido(const t_Dibujo_Actual& d, const Consulta_Punto& q);

// ---- The snap as the main window runs it ----

// The marker over the drawing area, pixels. Designer state: hidden, 12 x 12,
// green border of 3, opaque red fill.
struct t_Marca_Cercano {
    bool Visible = false;
    std::int32_t BorderColor = 0xFF00;
    std::int32_t BorderWidth = 3;
    bool Hueco = false;  // back and fill style transparent
    double Left = 0, Top = 0, Width = 12, Height = 12;
};

// The point-snap cursor mode `Cercano_Modo` is the command engine's
// Cercano_Menu (the context menu's check shows it).
struct t_Cercania {
    bool Cercano_Activo = true;   // the snap switch
    bool Bloque_Modo = false;     // block insertion points only
    std::int32_t Pto_Mover = 0, Pto_Mover_Sel = 0;  // hot point of a move command
    std::vector<std::int32_t> Ptos_Repetidos{0};    // from element 1; old elements kept beyond the count
    std::int32_t nPtos_Repetidos = 0;
    t_Marca_Cercano shpCercano;
    std::string LabXYZ_2;         // the read-out (also sent to the window's label 2)
};
extern t_Cercania Cercania;
void Cercania_Reinicia();

// The search of the drawing area (result: point, -1 none or stopped, 0 snap off).
std::int32_t Pto_Cercano(double X, double Y, std::string& Lista, std::int16_t Marca);
std::int32_t Pto_Cercano_Pol(double X, double Y, std::string& Lista, std::int16_t Marca);
// Deletes the point under (X, Y), with an undo snapshot; nothing when none.
void Pto_cercano_Elimina(double X, double Y);
// Fills the command engine's Pto_Cercano hook.
void Instala_Pto_Cercano();

}  // namespace vlm::cercania

namespace vlm::cercania {
// Where hover-search failures go: one line each, a repeat of the last line
// is dropped (a mouse move must not flood it). Default: standard error.
void Registro_Busqueda(const std::string& linea);
extern std::string Ultimo_Registro;
}  // namespace vlm::cercania
