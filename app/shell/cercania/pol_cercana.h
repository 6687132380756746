#pragma once
// The polyline pick of the drawing area: the polylines passing within 3
// pixels of a position (gathered for the F5 cycling) and the first of them in
// polyline order, with the segment hit, found through a box tree of the
// polylines' segments, circles and arcs that is built once and follows the
// drawing's edits in place (see Indice_Polilineas). Each search has a plain
// scan beside it that gives the same answer (tests and benchmarks compare
// the two). In the 3D view the window's
// searches run on the projection lent to the point arrays, by the plain
// scans: the tree holds plan coordinates. Hover searches never repair the
// drawing: damage is flagged in the repair marks for the next redraw or
// cancel. Qt-free.
//
// The shared state keeps the command engine's names (estado_interaccion.h):
// the marked polyline `Pol_Marcada` is Pol_Resaltada, the mouse handlers'
// `Pol_Actual` is Pol_Cercana, `Pol_Ultima` is Pol_Encontrada, the gathered
// list `Pol_Juntas` / `NPol_Juntas` / `Pol_Juntas_Pos` is Pols_Cerca /
// Pols_Cerca_N / Pols_Cerca_i; `Buscando` / `Cancela_Busqueda` are
// Estado_Orden's Buscando_Cercano / Parar_Busqueda.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "app/core/model/estado.h"
#include "app/core/indices/indice_cajas.h"

namespace vlm::cercania {

// What a polyline search asks besides the drawing.
struct Consulta_Pol {
    double X = 0, Y = 0;
    double T = 0;               // tolerance, drawing units (3 pixels)
    bool En_3D = false;         // circles and arcs are not picked in the 3D view
    std::int32_t Juntas_N = 0;  // polylines gathered at the spot (cycling only above 1)
    std::int32_t Juntas_Pos = 1;
};

struct Pol_Hallada {
    std::int32_t N = 0;  // polyline, 0 none
    std::int32_t k = 0;  // position in Ver of the segment's second vertex
    bool Dañada = false; // a damaged polyline was passed over: the repair mark is due
};

// The pieces of the current drawing's polylines. A piece is one straight
// segment (k its second vertex) or one circle or arc (k 0); pieces are
// numbered in polyline order, then segment order. When the drawing is not
// the one the tree was built from, the polylines whose fingerprint changed
// (a vertex moved, a polyline added, cut or gone) are followed in place:
// their tree pieces no longer answer and their pieces now sit on a short
// list every query scans; past a few thousand such pieces it is rebuilt.
// A long straight polyline keeps a fingerprint per block of its segments:
// when only points of it moved, only the blocks that changed leave the tree.
class Indice_Polilineas {
public:
    void Actualiza(const t_Dibujo_Actual& d);
    void Invalida() {
        comprobar_ = true;
        parcial_.hechos = 0;
    }
    bool Por_Comprobar() const { return comprobar_; }
    // A part of the check an Invalida left, for the idle turns: the
    // polylines of up to `vertices` more vertices compared (at least one
    // polyline); the check itself once they are all compared. True when
    // nothing is left. Actualiza takes over the parts made, as long as the
    // drawing's counts and storage are those they were made on.
    bool Comprueba_Parte(const t_Dibujo_Actual& d, std::size_t vertices);
    std::int32_t Consultas() const { return consultas_; }  // calls of Actualiza
    // Whether a pick asked for the index since the idle check last took it.
    bool Pedido_Desde_Reposo() const { return consultas_ != reposo_; }
    void Reposo_Hecho() { reposo_ = consultas_; }
    std::int32_t Construcciones() const { return construcciones_; }
    // Drawing changes followed in place.
    std::int32_t Actualizaciones() const { return actualizaciones_; }

    enum class Uso : std::uint8_t { Ambas, Solo_Cercana, Solo_Juntas };
    struct Pieza {
        std::int32_t c = 0, k = 0;
        Uso uso = Uso::Ambas;
        std::int16_t tipo = 0;   // the polyline's type code
    };
    // The pieces of the build.
    Indice_Cajas arbol;
    std::vector<Pieza> piezas;
    std::vector<std::int32_t> primera;  // first piece of polyline c (c = 1..NoPoli + 1)
    // The pieces of polyline c as it is now, with their boxes.
    struct Nueva {
        Pieza p;
        Caja_Plana caja;
    };
    // Polylines changed since the build, by number (in polyline order):
    // their pieces now, in segment order (of a long polyline, those of its
    // blocks that changed); the tree pieces they replace are set aside.
    std::map<std::int32_t, std::vector<Nueva>> nuevas;
    bool Apartada(std::int32_t pieza) const {
        return pieza >= 0 && static_cast<std::size_t>(pieza) < apartada_.size() &&
               apartada_[static_cast<std::size_t>(pieza)];
    }
    // Segments per block of a long polyline's fingerprints; polylines of
    // more than two blocks keep them.
    static constexpr std::int32_t Bloque = 64;
    // The first piece of polyline c in the tree (the end for later ones).
    std::int32_t Primera_Pieza(std::int32_t c) const {
        if (c < 1 || primera.empty()) return 0;
        return primera[std::min(static_cast<std::size_t>(c), primera.size() - 1)];
    }
    // Where the scan first meets damage: the polyline and how many of its
    // pieces come before; Daño_Pol -1 none.
    std::int32_t Daño_Pol = -1, Daño_Pieza = 0;
    bool Dañada_Hasta(std::int32_t c, std::int32_t j) const {
        return Daño_Pol >= 0 && (Daño_Pol < c || (Daño_Pol == c && Daño_Pieza <= j));
    }
    std::int32_t Fin_Juntas = -1;       // first polyline that ends the gathering, -1 none
    std::int64_t Total_Vertices = 0;    // Pol_Total_Vertices
    std::int32_t Polilineas() const { return static_cast<std::int32_t>(estado_.size()) - 1; }

private:
    // Counts and storage of the arrays: a change of any is checked at once,
    // without waiting for the redraw's Invalida.
    struct Firma {
        std::int32_t nPtos = -1, NoPoli = -1, nocap = -1;
        const void *x = nullptr, *y = nullptr, *cn = nullptr;
        bool operator==(const Firma&) const = default;
    };
    // Per polyline (0 unused): a 64-bit mix of all its pieces depend on
    // (odd; 0 for no polyline), where its scan meets damage (-1 none) and
    // whether it ends the gathering.
    struct Estado_Pol {
        std::uint64_t huella = 0;
        std::int32_t daño = -1;
        bool fin = false;
    };
    // A long straight polyline without damage as built: what besides its
    // points its pieces depend on, a fingerprint per block and the blocks
    // whose pieces have left the tree.
    struct Larga {
        std::uint64_t forma = 0;
        std::vector<std::uint64_t> bloques;
        std::vector<char> fuera;
    };
    // A change of polyline c to follow: its fingerprint and, for a long one
    // whose points only moved, its blocks now and its pieces off the tree.
    struct Cambio {
        std::int32_t c = 0;
        std::uint64_t h = 0;
        bool parcial = false;
        std::vector<std::uint64_t> bloques;
        std::vector<char> fuera;
        std::vector<Nueva> piezas;
    };
    // The polylines a check compares so far, from the first: their changes
    // and the vertices counted, until more pieces changed than the index
    // follows in place (excede).
    struct Parcial {
        Firma firma;
        std::int32_t hechos = 0;
        std::vector<Cambio> cambios;
        std::size_t nuevas_tras = 0;  // pieces on the short list once they are followed
        std::int64_t total = 0;
        bool excede = false;
    };
    void construye(const t_Dibujo_Actual& d);
    std::int32_t polilineas_a_comparar(const t_Dibujo_Actual& d) const;
    void empieza(Parcial& p, const Firma& f) const;
    void compara(const t_Dibujo_Actual& d, Parcial& p, std::size_t vertices) const;
    void aplica(const t_Dibujo_Actual& d, Parcial& p);
    bool por_bloques(const t_Dibujo_Actual& d, std::int32_t n, Cambio& cambio) const;
    void aparta(std::int32_t c, std::int32_t k0, std::int32_t k1);
    void resume();
    Firma firma_;
    std::vector<Estado_Pol> estado_;
    std::vector<char> apartada_;  // by tree piece
    std::map<std::int32_t, Larga> largas_;
    std::size_t piezas_nuevas_ = 0;
    Parcial parcial_;
    bool comprobar_ = true;
    std::int32_t construcciones_ = 0, actualizaciones_ = 0, consultas_ = 0, reposo_ = 0;
};
Indice_Polilineas& indice_polilineas();

// Fingerprints of the drawing's points (X, Y, layer) and polylines (type,
// layer, vertices), every element: edits in place change them.
std::uint64_t Huella_Puntos(const t_Dibujo_Actual& d);
std::uint64_t Huella_Polilineas(const t_Dibujo_Actual& d);

// The nearest-polyline rule: the first polyline in order within T, circles
// (types 2, 4, 5) near their circumference, three-point arcs (type 3) near
// the arc; with Juntas_N above 1 the Juntas_Pos-th straight hit.
Pol_Hallada Polilinea_Primera(const t_Dibujo_Actual& d, const Indice_Polilineas& ix, const Consulta_Pol& q);
Pol_Hallada Polilinea_Primera_Barrido(const t_Dibujo_Actual& d, const Consulta_Pol& q);
// The gathering: every polyline within T in order (circles anywhere inside
// or near, arcs by their two chords); empty on an early end.
struct Juntas {
    std::vector<std::int32_t> pols;
    bool fin_temprano = false;
    std::int32_t fin = 0;  // the polyline that ended it early, 0 none
};
Juntas Polilineas_Juntas(const t_Dibujo_Actual& d, const Indice_Polilineas& ix, const Consulta_Pol& q);
Juntas Polilineas_Juntas_Barrido(const t_Dibujo_Actual& d, const Consulta_Pol& q);

// ---- As the main window runs them ----

struct t_Pol_Cercana {
    std::int32_t Seg_Vert1 = 0, Seg_Vert2 = 0;  // positions in Ver of the segment hit
    std::int32_t Seg_Pto1 = 0, Seg_Pto2 = 0;    // its two points
    double Seg_Clic[2] = {0, 0};                // where the search that hit it was made
    double Pto_Sin_Polilinea[2] = {0, 0};       // position of the last search that found nothing
};
extern t_Pol_Cercana Pol_Cercana_Estado;
void Pol_Cercana_Reinicia();

// Both take (X, Y) in the coordinates shown: the projection's while the 3D
// view is shown, which they lend to the point arrays for the search and
// give back on every ending.
// Gathers the polylines at (X, Y) into the cycling list; N the count when 2
// or more, else 0.
void Polilinea_juntas(double& X, double& Y, std::int32_t& N);
// The polyline under (X, Y): N the polyline (0 none), K the position of the
// segment's first vertex; marks it and unmarks the previous one. The spot
// without polylines is kept only outside the 3D view: a projected position
// names no plan place.
void Polilinea_cercana(double& X, double& Y, std::int32_t& N, std::int32_t& K);

}  // namespace vlm::cercania
