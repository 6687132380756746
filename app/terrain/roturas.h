#pragma once
// Forcing break segments into the current drawing's terrain model. One
// Forzador works on a copy of the triangle arrays with the triangles around
// each point, or (anticipa) on threads with the triangles around the
// segments only, so a segment costs only the triangles near it; escribe()
// puts the result back (survivors in their order, rebuilt triangles after
// them).
//
// A segment is followed from a through the triangles it crosses. A model
// vertex lying on it splits it there. When it crosses just the two
// triangles of a convex quadrilateral the diagonal is swapped; otherwise the
// crossed region is filled again on each side of the segment (constrained
// Delaunay). A segment that leaves the model (an end not in it, a gap, the
// outer edge) is not forced and the triangles stay as they were.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace vlm::terreno {

class Forzador {
public:
    enum class Resultado { Forzado, NoForzado };
    Forzador();  // from Dibujo_Actual
    ~Forzador();
    Resultado fuerza(std::int32_t a, std::int32_t b);
    // Before the first fuerza(): forces the segments ahead, the groups of
    // them whose surroundings share no point on threads (each group in its
    // order), reading only the triangles around them. While fuerza() is then
    // called with these segments in this order it answers from that work and
    // escribe() writes its model; any other call (another segment, es_lado,
    // cruzados) first forces again, on the whole model, the segments already
    // answered. The model is the one forcing them one by one gives. `sigue`
    // is asked on this thread between the passes and while the zones force;
    // false gives the work ahead up (nothing is forced ahead).
    void anticipa(std::span<const std::pair<std::int32_t, std::int32_t>> segmentos,
                  const std::function<bool()>& sigue = {});
    // True while the answers come from the work anticipa() did.
    bool adelantado() const { return plan_ != nullptr; }
    bool es_lado(std::int32_t a, std::int32_t b);
    void escribe();
    // The triangles the last fuerza() cut across (slot and corners as they
    // were), in the order the segment met them.
    struct Cruzado {
        std::int32_t slot;
        std::array<std::int32_t, 3> v;
    };
    const std::vector<Cruzado>& cruzados();

private:
    struct Tri {
        std::array<std::int32_t, 3> v;
        bool vivo;
    };
    struct Plan;
    struct Zonas;
    std::int32_t np_ = 0;
    const double* px_ = nullptr;  // the drawing's coordinates
    const double* py_ = nullptr;
    bool listo_ = false;  // t_ and the lists around the points are built
    std::vector<Tri> t_;
    std::vector<std::int32_t> ini_, inc_;  // triangles around each point (as built)
    std::vector<std::int32_t> editada_;               // per point: its list in extra_, -1 while as built
    std::vector<std::vector<std::int32_t>> extra_;  // ... as edited
    std::vector<Cruzado> cruzados_;
    // A zone: the triangles with a corner owned by zona_ (in slot order), the
    // lists around the owned points only. A walk that needs any other point
    // sets fuera_, and the zone's work is not used.
    std::int32_t zona_ = -1;
    const std::int32_t* banda_ = nullptr;  // per point: its number among the zones' points, -1 for none
    std::int32_t banda0_ = 0, banda1_ = 0;  // the numbers of this zone's points
    mutable bool fuera_ = false;
    std::int32_t segmento_ = -1;               // the segment being forced
    std::vector<std::int32_t> de_segmento_;  // per rebuilt triangle: the segment that made it
    std::unique_ptr<Plan> plan_;
    std::size_t contestados_ = 0;  // calls of fuerza() answered from plan_

    enum class Camino { Lado, NoForzado, Cavidad };
    void prepara();
    std::int64_t X(std::int32_t i) const;  // in 0.1 mm units
    std::int64_t Y(std::int32_t i) const;
    void materializa();
    // The work ahead with bands of half-width w (metres); null when a walk
    // needed a point beyond its zone's band.
    std::unique_ptr<Plan> planifica(std::span<const std::pair<std::int32_t, std::int32_t>> segmentos, int partes,
                                    double w, const std::function<bool()>& sigue, bool& dejado);
    void escribe_plan();
    bool mio(std::int32_t v) const;
    std::size_t lista(std::int32_t v) const { return zona_ < 0 ? std::size_t(v) : std::size_t(banda_[v] - banda0_); }
    bool valido(std::int32_t t) const;
    std::span<const std::int32_t> incidentes(std::int32_t v) const;
    std::vector<std::int32_t>& incidentes_editables(std::int32_t v);
    void quita_incidente(std::int32_t v, std::int32_t t);
    void pon_incidente(std::int32_t v, std::int32_t t);
    int orient(std::int32_t a, std::int32_t b, std::int32_t c) const;
    std::int32_t vecino(std::int32_t t, std::int32_t u, std::int32_t v) const;
    bool lado(std::int32_t a, std::int32_t b) const;
    Resultado fuerza_aqui(std::int32_t a, std::int32_t b);
    Camino recorre(std::int32_t a, std::int32_t& b, std::int32_t& hasta, std::vector<std::int32_t>& cruzados,
                   std::vector<std::int32_t>& izq, std::vector<std::int32_t>& der) const;
    bool rellena(const std::vector<std::int32_t>& izq, const std::vector<std::int32_t>& der, std::int32_t a,
                 std::vector<std::array<std::int32_t, 3>>& nuevos) const;
    Resultado tramo(std::int32_t a, std::int32_t b, std::int32_t& hasta);
    void cambia_diagonal(std::int32_t t1, std::int32_t t2, std::int32_t a, std::int32_t b);
    bool rehace(const std::vector<std::int32_t>& cruzados, const std::vector<std::int32_t>& izq,
                const std::vector<std::int32_t>& der, std::int32_t a, std::int32_t b);
};

// The break segments Ruptura_Cambia_Triangulos forces, in order (kept
// between calls; Calcula_Triang_con_Rotura1 leaves its one pair there).
std::vector<std::pair<std::int32_t, std::int32_t>>& pares_rotura();

}  // namespace vlm::terreno
