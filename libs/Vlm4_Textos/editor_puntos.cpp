/*
 * Turns the rows of the two coordinate tables into the caller's point arrays. Both functions
 * collect the points in a work list and the layers in a copy, and write to the caller once all
 * rows are read, so the old values stay readable meanwhile and an error in a row leaves them as
 * they were. The UTM table replaces the point set, while the geographic one adds to it. The result
 * tells whether a layer name had to be altered.
 */
#include "libs/Vlm4_Textos/editor_puntos.h"

#include <stdexcept>
#include <utility>

#include "common/texto.h"
#include "libs/Vlm4_Tabla/tabla_datos.h"
#include "libs/Vlm4_Textos/conversion_utm.h"

namespace vlm::textos {

namespace {

struct Trabajo {
    std::int32_t nivel = 0;
    std::string nombre, codigo;
    double x = 0, y = 0, z = 0;
    std::int16_t capa = 0;
};

bool vacia(const std::string& t) { return Trim(t).empty(); }

// Slot 0 is no row of the table (a block drawing's base point): it stays as
// it was.
template <class T>
void a_medida(VArray<T>& a, std::int32_t k) {
    // Slot 0 is saved first because ReDim, unlike ReDimPreserve, does not keep the contents.
    T cero = a.empty() ? T{} : a[0];
    a.ReDim(k);
    a[0] = std::move(cero);
}

// Gives all seven arrays the same upper bound and fills slots 1 to k from list positions 0 to k -
// 1.
void escribe(const std::vector<Trabajo>& t, Puntos_Editor& p) {
    const auto k = static_cast<std::int32_t>(t.size());
    a_medida(p.X, k);
    a_medida(p.Y, k);
    a_medida(p.Z, k);
    a_medida(p.Nombre, k);
    a_medida(p.Codigo, k);
    a_medida(p.Nivel, k);
    a_medida(p.CapaPuntos, k);
    for (std::int32_t i = 1; i <= k; ++i) {
        const Trabajo& w = t[static_cast<std::size_t>(i - 1)];
        p.X[i] = w.x;
        p.Y[i] = w.y;
        p.Z[i] = w.z;
        p.Nombre[i] = w.nombre;
        p.Codigo[i] = w.codigo;
        p.Nivel[i] = w.nivel;
        p.CapaPuntos[i] = w.capa;
    }
    p.Nopun = k;
}

}  // namespace

// Finds a layer by its exact text or appends it, returning an index that starts at 1. Both limits
// are tested because the count may exceed the array's bound.
std::int16_t Indice_Capa(const std::string& limpia, std::int32_t& noCapas, VArray<std::string>& Capas) {
    for (std::int32_t g = 1; g <= noCapas && g <= Capas.UBound(); ++g)
        if (Capas[g] == limpia) return static_cast<std::int16_t>(g);
    // The index is returned in 16 bits, whose highest value is 32767.
    if (noCapas >= 32767) throw std::overflow_error("capas");
    ++noCapas;
    Capas.ReDimPreserve(noCapas);
    Capas[noCapas] = limpia;
    return static_cast<std::int16_t>(noCapas);
}

bool Actualiza_Editor_Utm(const std::vector<Fila_Utm>& filas, Puntos_Editor& p) {
    if (filas.empty()) return false;
    const std::int32_t pasados = p.Nopun;
    // The caller's layer list grows in a copy, swapped in once all rows read.
    std::int32_t noCapas = p.noCapas;
    VArray<std::string> Capas = p.Capas;
    if (noCapas <= 0) {
        noCapas = 1;
        Capas.ReDim(1);
        Capas[1] = "Puntos";
    }
    bool cambiado = false, cero_visto = false;
    std::vector<Trabajo> t;
    t.reserve(filas.size());
    for (std::size_t i = 1; i <= filas.size(); ++i) {
        const Fila_Utm& f = filas[i - 1];
        Trabajo w;
        w.nivel = static_cast<std::int32_t>(S_Val(f.orden));
        w.nombre = f.nombre;
        // A point's cell still showing the three decimals it was filled
        // with keeps the point's own digits; only an edited cell is read.
        const std::int32_t o = w.nivel;
        // The row must lie among those filled at opening and its order number must name an old
        // point; otherwise the cell text is read as it stands.
        const bool suyo = static_cast<std::int32_t>(i) <= pasados && o >= 1 && o <= pasados;
        auto lee = [&](const std::string& celda, const VArray<double>& v) {
            return suyo && o <= v.UBound() ? tabla::Valor_Celda(celda, v[o], kDecimales_Utm) : S_Val(celda);
        };
        w.x = lee(f.x, p.X);
        w.y = lee(f.y, p.Y);
        w.z = lee(f.z, p.Z);
        w.codigo = f.codigo;
        const bool cero = w.x == 0 && w.y == 0 && w.z == 0 && f.codigo.empty();
        // Rows filled at opening are kept even when all zero. Later rows are new: those with three
        // blank coordinates are dropped, and an all-zero one is kept only if no zero point came
        // before. With 2 old points, neither zero, a zero row 3 stays and a zero row 4 goes.
        if (static_cast<std::int32_t>(i) <= pasados) {
            if (cero) cero_visto = true;
        } else {
            if (vacia(f.x) && vacia(f.y) && vacia(f.z)) continue;
            if (cero) {
                if (cero_visto) continue;
                cero_visto = true;
            }
            // Whatever its order cell says, an added row has no old point.
            w.nivel = 0;
        }
        // Done after the skips, so a dropped row neither adds a layer nor counts as a changed
        // name.
        w.capa = Indice_Capa(Limpia_Nombre_Capa(f.capa, cambiado), noCapas, Capas);
        t.push_back(std::move(w));
    }
    p.noCapas = noCapas;
    p.Capas = std::move(Capas);
    // Has to follow the loop, which still reads the old coordinates from the arrays this call
    // resizes.
    escribe(t, p);
    return cambiado;
}

bool Actualiza_Editor_Geo(const std::vector<Fila_Geo>& filas, Puntos_Editor& p) {
    std::int32_t noCapas = p.noCapas;
    VArray<std::string> Capas = p.Capas;
    bool cambiado = false;
    std::vector<Trabajo> t;
    const std::int32_t n = p.Nopun;
    t.reserve(static_cast<std::size_t>(n > 0 ? n : 0) + filas.size());
    // The existing points go first, in their order. An array shorter than the point count supplies
    // empty texts or zeros.
    for (std::int32_t i = 1; i <= n; ++i) {
        Trabajo w;
        w.nivel = i;
        w.nombre = i <= p.Nombre.UBound() ? p.Nombre[i] : std::string();
        w.codigo = i <= p.Codigo.UBound() ? p.Codigo[i] : std::string();
        w.x = i <= p.X.UBound() ? p.X[i] : 0;
        w.y = i <= p.Y.UBound() ? p.Y[i] : 0;
        w.z = i <= p.Z.UBound() ? p.Z[i] : 0;
        w.capa = i <= p.CapaPuntos.UBound() ? p.CapaPuntos[i] : std::int16_t{0};
        t.push_back(std::move(w));
    }
    bool alguna = false;
    for (const Fila_Geo& f : filas) {
        // Both angles must be zero for a row to be skipped, so a point on the equator or on the
        // Greenwich meridian is kept.
        if (S_Val(f.latitud) == 0 && S_Val(f.longitud) == 0) continue;
        if (!alguna && noCapas <= 0) {
            noCapas = 1;
            Capas.ReDim(1);
            Capas[1] = "Puntos";
        }
        alguna = true;
        Trabajo w;
        w.nombre = f.nombre;
        w.x = S_Val(f.x);
        w.y = S_Val(f.y);
        w.z = S_Val(f.z);
        // A blank layer goes to "Puntos" here, whereas the cleaning function would give "Puntos_"
        // for an empty one.
        w.capa = Indice_Capa(vacia(f.capa) ? std::string("Puntos") : Limpia_Nombre_Capa(f.capa, cambiado), noCapas,
                             Capas);
        t.push_back(std::move(w));
    }
    // With no usable row the caller's points and layers are left alone.
    if (!alguna) return false;
    p.noCapas = noCapas;
    p.Capas = std::move(Capas);
    escribe(t, p);
    return cambiado;
}

}  // namespace vlm::textos
