#pragma once
// Forcing break segments into the current drawing's terrain model. One
// Forzador works on a copy of the triangle arrays with the triangles around
// each point, so a segment costs only the triangles near it; escribe() puts
// the result back (survivors in their order, rebuilt triangles after them).
//
// A segment is followed from a through the triangles it crosses. A model
// vertex lying on it splits it there. When it crosses just the two
// triangles of a convex quadrilateral the diagonal is swapped; otherwise the
// crossed region is filled again on each side of the segment (constrained
// Delaunay). A segment that leaves the model (an end not in it, a gap, the
// outer edge) is not forced and the triangles stay as they were.
#include <array>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vlm::terreno {

class Forzador {
public:
    enum class Resultado { Forzado, NoForzado };
    Forzador();  // from Dibujo_Actual
    Resultado fuerza(std::int32_t a, std::int32_t b);
    // Before the first fuerza(): follows each of the segments on the model as
    // built, on threads, and fills again the regions they cross, so fuerza()
    // takes a fill ready when it meets the same region (the same chains on
    // both sides) and computes it otherwise; the result is the same either way.
    void anticipa(std::span<const std::pair<std::int32_t, std::int32_t>> segmentos);
    bool es_lado(std::int32_t a, std::int32_t b) const;
    void escribe();
    // The triangles the last fuerza() cut across (slot and corners as they
    // were), in the order the segment met them.
    struct Cruzado {
        std::int32_t slot;
        std::array<std::int32_t, 3> v;
    };
    const std::vector<Cruzado>& cruzados() const { return cruzados_; }

private:
    struct Tri {
        std::array<std::int32_t, 3> v;
        bool vivo;
    };
    std::int32_t np_ = 0;
    std::vector<std::int64_t> xs_, ys_;  // 0.1 mm units
    std::vector<Tri> t_;
    std::vector<std::int32_t> ini_, inc_;  // triangles around each point (as built)
    std::vector<std::int32_t> editada_;               // per point: its list in extra_, -1 while as built
    std::vector<std::vector<std::int32_t>> extra_;  // ... as edited
    std::vector<Cruzado> cruzados_;
    // Fills anticipa() computed, found by the chains they fill.
    struct Relleno {
        std::vector<std::int32_t> izq, der;
        bool vale;
        std::vector<std::array<std::int32_t, 3>> nuevos;
    };
    std::vector<Relleno> rellenos_;
    std::unordered_map<std::uint64_t, std::size_t> relleno_de_;

    enum class Camino { Lado, NoForzado, Cavidad };
    bool valido(std::int32_t t) const;
    std::span<const std::int32_t> incidentes(std::int32_t v) const;
    std::vector<std::int32_t>& incidentes_editables(std::int32_t v);
    void quita_incidente(std::int32_t v, std::int32_t t);
    void pon_incidente(std::int32_t v, std::int32_t t);
    int orient(std::int32_t a, std::int32_t b, std::int32_t c) const;
    std::int32_t vecino(std::int32_t t, std::int32_t u, std::int32_t v) const;
    Camino recorre(std::int32_t a, std::int32_t& b, std::int32_t& hasta, std::vector<std::int32_t>& cruzados,
                   std::vector<std::int32_t>& izq, std::vector<std::int32_t>& der) const;
    bool rellena(const std::vector<std::int32_t>& izq, const std::vector<std::int32_t>& der, std::int32_t a,
                 std::vector<std::array<std::int32_t, 3>>& nuevos) const;
    static std::uint64_t clave_cadenas(const std::vector<std::int32_t>& izq, const std::vector<std::int32_t>& der);
    Resultado tramo(std::int32_t a, std::int32_t b, std::int32_t& hasta);
    void cambia_diagonal(std::int32_t t1, std::int32_t t2, std::int32_t a, std::int32_t b);
    bool rehace(const std::vector<std::int32_t>& cruzados, const std::vector<std::int32_t>& izq,
                const std::vector<std::int32_t>& der, std::int32_t a, std::int32_t b);
};

// The break segments Ruptura_Cambia_Triangulos forces, in order (kept
// between calls; Calcula_Triang_con_Rotura1 leaves its one pair there).
std::vector<std::pair<std::int32_t, std::int32_t>>& pares_rotura();

}  // namespace vlm::terreno
