/*
 * Turns text records into rows of cell strings and rebuilds the record array from the edited rows.
 * Filas_de_Textos makes the rows; on the way back Textos_de_Filas renders each source record again
 * through the same Fila_de_Texto and parses just the cells whose string differs. Both directions
 * therefore depend on one format per column and need the same records and layers. Results are
 * collected in locals and moved into the caller's arrays at the end.
 */
#include "libs/Vlm4_Textos/editor_textos.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "common/errores.h"
#include "common/texto.h"

namespace vlm::textos {

namespace {

// An index outside the array gives an empty name instead of a failed access; index 0 is accepted
// and gives the name in slot 0.
std::string nombre_capa(std::int16_t cap, const VArray<udt_capa>& capas) {
    return cap >= 0 && cap <= capas.UBound() ? capas[cap].Nombre : std::string();
}

template <class T>
T entero(const std::string& celda) {
    const double v = std::nearbyint(S_Val(celda));
    // The test is a negated range check so that a NaN, which fails every comparison, is rejected
    // too. Rounding comes first: 32767.4 fits an int16, 32767.6 does not.
    if (!(v >= static_cast<double>(std::numeric_limits<T>::min()) &&
          v <= static_cast<double>(std::numeric_limits<T>::max())))
        throw VbError(6, "Overflow");
    return static_cast<T>(v);
}

}  // namespace

Fila_Texto Fila_de_Texto(std::int32_t i, const T_Texto& t, const VArray<udt_capa>& cap) {
    Fila_Texto f(kCol_Origen + 1);
    f[0] = std::to_string(i);
    f[kCol_Origen] = std::to_string(i);
    f[1] = t.Text;
    f[2] = S_FM(t.Alto, 2);
    // The column shows and accepts four decimals of a grad.
    f[3] = S_FM(t.Angl, 4);
    f[4] = nombre_capa(t.CAP, cap);
    f[5] = S_FM(t.X1, 3);
    f[6] = S_FM(t.Y1, 3);
    f[7] = S_FM(t.X2, 3);
    f[8] = S_FM(t.Y2, 3);
    f[9] = S_FM(t.X3, 3);
    f[10] = S_FM(t.Y3, 3);
    f[11] = S_FM(t.Tipo, 0);
    f[12] = t.estilo;
    f[13] = S_FM(static_cast<double>(t.Color), 0);
    f[14] = S_FM(static_cast<double>(t.JustV), 0);
    return f;
}

std::vector<Fila_Texto> Filas_de_Textos(std::int32_t Notx, const VArray<T_Texto>& tx, const VArray<udt_capa>& cap) {
    std::vector<Fila_Texto> r;
    for (std::int32_t i = 1; i <= Notx && i <= tx.UBound(); ++i) r.push_back(Fila_de_Texto(i, tx[i], cap));
    return r;
}

void Textos_de_Filas(const std::vector<Fila_Texto>& filas, std::int32_t& Notx, VArray<T_Texto>& tx,
                     const VArray<udt_capa>& cap) {
    std::vector<T_Texto> nuevos;
    nuevos.reserve(filas.size());
    for (const Fila_Texto& f0 : filas) {
        Fila_Texto f = f0;
        f.resize(kCol_Origen + 1);
        if (f[1].empty() || f[1] == " ") continue;
        if (nuevos.size() >= 32767) throw VbError(6, "Overflow");
        // The record the row came from, and the cells it showed at opening.
        const auto origen = static_cast<std::int32_t>(S_Val(f[kCol_Origen]));
        const bool hay_origen = origen >= 1 && origen <= Notx && origen <= tx.UBound();
        T_Texto t;
        Fila_Texto antes(kCol_Origen + 1);
        if (hay_origen) {
            t = tx[origen];
            // Rendering the record again shows what its cells held: an Alto of 2.456 appears with
            // two decimals, and while that string is unchanged the field keeps 2.456 and not the
            // rounded value.
            antes = Fila_de_Texto(origen, t, cap);
        }
        auto cambia = [&](int c) { return !hay_origen || f[static_cast<std::size_t>(c)] != antes[static_cast<std::size_t>(c)]; };
        t.Text = f[1];
        if (cambia(2)) t.Alto = S_Val(f[2]);
        if (cambia(3)) t.Angl = S_Val(f[3]);
        if (cambia(4)) {
            // A changed name that matches no layer leaves 0; with duplicate names the lowest index
            // wins.
            t.CAP = 0;
            for (std::int32_t g = 1; g <= cap.UBound(); ++g)
                if (cap[g].Nombre == f[4]) {
                    t.CAP = static_cast<std::int16_t>(g);
                    break;
                }
        }
        // The order follows columns 5 to 10, so column 7 reaches xy[2], which is X2.
        double* xy[] = {&t.X1, &t.Y1, &t.X2, &t.Y2, &t.X3, &t.Y3};
        for (int c = 5; c <= 10; ++c)
            if (cambia(c)) *xy[c - 5] = S_Val(f[static_cast<std::size_t>(c)]);
        if (cambia(11)) t.Tipo = f[11];
        if (cambia(12)) t.estilo = f[12];
        if (cambia(13)) t.Color = entero<std::int32_t>(f[13]);
        if (cambia(14)) t.JustV = entero<std::int16_t>(f[14]);
        nuevos.push_back(std::move(t));
    }
    VArray<T_Texto> r;
    // The size is an upper bound: three texts need slots 0 to 3.
    r.ReDim(static_cast<std::int32_t>(nuevos.size()));
    // Slot 0 is no text of the editor's but the project file keeps it.
    if (tx.UBound() >= 0) r[0] = tx[0];
    for (std::size_t i = 0; i < nuevos.size(); ++i) r[static_cast<std::int32_t>(i + 1)] = std::move(nuevos[i]);
    tx = std::move(r);
    Notx = static_cast<std::int32_t>(nuevos.size());
}

void Pares_de_Filas(const std::vector<std::pair<std::string, std::string>>& filas, std::int32_t& Notx,
                    VArray<std::string>& TEX, VArray<std::string>& TER) {
    const auto n = static_cast<std::int32_t>(filas.size());
    VArray<std::string> a, b;
    a.ReDim(n);
    b.ReDim(n);
    for (std::int32_t i = 1; i <= n; ++i) {
        a[i] = filas[static_cast<std::size_t>(i - 1)].first;
        b[i] = filas[static_cast<std::size_t>(i - 1)].second;
    }
    TEX = std::move(a);
    TER = std::move(b);
    Notx = n;
}

}  // namespace vlm::textos
