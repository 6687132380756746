#pragma once
// The triangle pick of the drawing area: by containment (the terrain
// model's own hit search) or by proximity of the triangles' pick points
// (halfway between the first corner and the midpoint of the opposite side),
// within 100 pixels, through a k-d tree of the pick points built once per
// model change; the plain scan beside it gives the same answers. In the 3D
// view the pick runs on the projection lent to the point arrays, by plain
// scans (the indexes hold plan coordinates). The found triangle is the
// engine's Tri_Cercano (-1 none). Qt-free.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/core/model/estado.h"
#include "app/core/indices/indice_plano.h"

namespace vlm::cercania {

// Pick-point index of the current terrain model; when the model is not the
// one it was built from, the slots whose pick point changed are edited in
// place (a point moved, triangles added or cut from the end), or, past a few
// thousand of them (a deletion renumbers every later slot), it is rebuilt.
class Indice_Triangulos {
public:
    void Actualiza(const t_Dibujo_Actual& d);
    void Invalida() {
        ++generacion_;
        parcial_.hechos = 0;
    }
    bool Por_Comprobar() const { return gen_hecha_ != generacion_; }
    // A part of the check an Invalida left, for the idle turns: up to
    // `cuantos` more slots read (at least one block); the check itself once
    // they are all read. True when nothing is left. Actualiza takes over
    // the parts made, as long as the model's count, storage and sample are
    // those they were read from.
    bool Comprueba_Parte(const t_Dibujo_Actual& d, std::size_t cuantos);
    std::int32_t Consultas() const { return consultas_; }  // calls of Actualiza
    // Whether a pick asked for the index since the idle check last took it.
    bool Pedido_Desde_Reposo() const { return consultas_ != reposo_; }
    void Reposo_Hecho() { reposo_ = consultas_; }
    Indice_Plano picks;  // ids: triangle slots 0..NoTri
    // The model holds a slot naming one point twice, or arrays shorter than
    // NoTri: the terrain's own hit search would repair (renumber) it, which a
    // pick under a running command must not do.
    bool Dañado = false;
    std::int32_t Construcciones() const { return construcciones_; }
    // Model changes followed in place (a few slots moved, added or gone).
    std::int32_t Actualizaciones() const { return actualizaciones_; }

private:
    struct Cambio {
        std::int32_t id;
        double x, y;
        std::uint64_t h;  // 0: the slot no longer offers a pick point
    };
    // What a check is made on: the model's count and storage, a sample of
    // its pick points and the Invalida it answers.
    struct Clave {
        std::int32_t NoTri = -2;
        const void *v1 = nullptr, *x = nullptr;
        double muestra = 0;
        std::uint64_t generacion = 0;
    };
    static bool misma(const Clave& a, const Clave& b);
    Clave clave_de(const t_Dibujo_Actual& d) const;
    // The slots a check reads so far, from the first: whether one is
    // damaged, and those whose pick point changed, in slot order, until
    // more changed than the index follows in place (excede).
    struct Parcial {
        Clave clave;
        std::size_t hechos = 0;
        std::vector<Cambio> cambios;
        bool dañado = false, excede = false;
    };
    std::size_t slots_a_leer(const t_Dibujo_Actual& d) const;
    void lee(const t_Dibujo_Actual& d, Parcial& p, std::size_t hasta) const;
    void aplica(const t_Dibujo_Actual& d, const Parcial& p);
    // Per slot, a 64-bit mix of its pick point's bits (odd), 0 without one:
    // the edits are found by one pass in slot order.
    std::vector<std::uint64_t> huellas_;
    std::int32_t actualizaciones_ = 0, consultas_ = 0, reposo_ = 0;
    Clave hecha_;
    Parcial parcial_;
    std::uint64_t generacion_ = 0, gen_hecha_ = ~0ull;
    std::int32_t construcciones_ = 0;
};
Indice_Triangulos& indice_triangulos();

// The proximity search: the triangle whose pick point is nearest (X, Y),
// strictly within T drawing units; the lower slot on equal distances; -1 none.
std::int32_t Tri_Proximo(const t_Dibujo_Actual& d, const Indice_Triangulos& ix, double X, double Y, double T);
std::int32_t Tri_Proximo_Barrido(const t_Dibujo_Actual& d, double X, double Y, double T);

// The containment scan: the lowest slot whose triangle holds (X, Y), its
// sides included (exact predicates), as the terrain's hit search answers on
// a sound model; -1 none.
std::int32_t Tri_Contiene_Barrido(const t_Dibujo_Actual& d, double X, double Y);
// A slot naming one point twice, or arrays shorter than NoTri (see Dañado).
bool Triangulos_Dañados(const t_Dibujo_Actual& d);

// The method of the drawing area: PorContencion, Marca and Elimina as the
// callers pass them (-1 true). A model of one triangle (NoTri 0) is picked
// too; after a deletion the found triangle is -1, never a valid slot. (X, Y)
// are in the coordinates shown (the projection's in the 3D view); the
// deletion is made after the projection is given back.
void Tri_Cercano(double X, double Y, std::int16_t PorContencion, std::int16_t Marca, std::int16_t Elimina);

}  // namespace vlm::cercania
