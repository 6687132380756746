/*
 * Converts point arrays into table cells and edited cells back into arrays. Celdas_de_Puntos and
 * Lee_Celdas_Puntos share the column numbers from columnas_de, so both directions follow the same
 * layout. Reading builds new arrays beside the old ones, because it compares each row with the
 * stored point, and replaces the set only at the end. On the way it decides which rows count as
 * points, resolves layer names to numbers and works out the level of each point. Row 0 of the
 * cells is not a point and is skipped throughout.
 */
#include "libs/Vlm4_Varios/tabla_puntos.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/numero_escrito.h"
#include "common/texto.h"

namespace vlm::varios {

namespace {

// Three decimals with ".", whatever the locale.
constexpr int kDecimales = 3;
std::string coordenada(double v) { return S_FM0(v, kDecimales); }

// The whole text read as a number, rounded to a whole one, halves to even;
// text that is not a number, or does not fit a 32-bit number, is no point
// number: "12abc" is not point 12.
std::int32_t entero(std::string_view t) {
    const auto n = vlm::Numero_Escrito(t);
    if (!n) return 0;
    const double v = std::nearbyint(*n);
    // Checked before the cast, which is undefined for a value out of range. The negated form sends
    // a NaN to 0 as well.
    if (!(v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max())) return 0;
    return static_cast<std::int32_t>(v);
}

bool vacio(std::string_view t) { return t.empty(); }

}  // namespace

// Column 0 holds the row number in both layouts. The point table also has the point number in
// column 1, which moves the other six one place to the right.
Columnas_Puntos columnas_de(Disposicion d) {
    if (d == Disposicion::Excel) return {1, 2, 3, 4, 5, 6};
    return {2, 3, 4, 5, 6, 7};
}

// Names, codes and coordinates are indexed without a length test, so those arrays must reach
// Nopun. CapaPuntos, Nivel and Capas may be shorter.
vlm::tabla::Celdas Celdas_de_Puntos(const Puntos_Ref& p, Disposicion d, bool ValorO) {
    const Columnas_Puntos k = columnas_de(d);
    const std::int32_t n = std::max<std::int32_t>(p.Nopun, 0);
    vlm::tabla::Celdas t(n + 1, d == Disposicion::Excel ? 7 : 8);
    // A point beyond CapaPuntos counts as layer 0, and a number outside Capas gives an empty cell.
    auto capa = [&](std::int32_t i) -> std::string_view {
        const std::int32_t c = i < static_cast<std::int32_t>(p.CapaPuntos.size()) ? p.CapaPuntos[i] : 0;
        if (c < 0 || c >= static_cast<std::int32_t>(p.Capas.size())) return {};
        return p.Capas[static_cast<std::size_t>(c)];
    };
    for (std::int32_t i = 1; i <= n; ++i) {
        t.pon(i, 0, vlm::tabla::Numero_Fila(i));
        if (d == Disposicion::Puntos) {
            // Without ValorO the number is the row's own position. With it, the stored level is
            // shown, falling back to the position where Nivel is too short.
            const std::int64_t nv = ValorO && i < static_cast<std::int32_t>(p.Nivel.size()) ? p.Nivel[i] : i;
            t.pon(i, 1, std::to_string(nv));
        }
        t.pon(i, k.nombre, p.Nombre[i]);
        t.pon(i, k.x, coordenada(p.X[i]));
        t.pon(i, k.y, coordenada(p.Y[i]));
        t.pon(i, k.z, coordenada(p.Z[i]));
        t.pon(i, k.codigo, p.Código[i]);
        t.pon(i, k.capa, capa(i));
        t.compacta_fila(i);
    }
    return t;
}

// Here cambiado is only ever set to true, never cleared, so one flag can gather the outcome of
// many calls. "Vía 1" gives "V_a_1" and sets it; an empty name gives "Puntos_" without setting it.
std::string Nombre_Capa_Valido(std::string_view nombre, bool& cambiado) {
    if (nombre.empty()) return "Puntos_";
    std::string r;
    r.reserve(nombre.size());
    for (std::size_t i = 0; i < nombre.size();) {
        const auto c = static_cast<unsigned char>(nombre[i]);
        if (c < 0x80) {
            const bool vale = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
            if (vale) r += static_cast<char>(c);
            else {
                r += '_';
                cambiado = true;
            }
            ++i;
            continue;
        }
        // One UTF-8 character: its length from the lead byte.
        std::size_t n = (c >= 0xF0) ? 4 : (c >= 0xE0) ? 3 : (c >= 0xC0) ? 2 : 1;
        // A character cut short at the end of the text is taken as the bytes that remain, so it
        // becomes a single "_" and the index does not run past the end.
        if (i + n > nombre.size()) n = nombre.size() - i;
        const std::string_view ch = nombre.substr(i, n);
        if (ch == "ñ" || ch == "Ñ" || ch == "¤" || ch == "¥") r += ch;
        else {
            r += '_';
            cambiado = true;
        }
        i += n;
    }
    return r;
}

Resultado_Lectura Lee_Celdas_Puntos(const vlm::tabla::Celdas& t, Disposicion d, bool ValorO, std::int32_t viejos,
                                    Puntos_Ref& p) {
    Resultado_Lectura res;
    const Columnas_Puntos k = columnas_de(d);
    const std::int32_t n = t.filas() - 1;
    // A table without rows empties the points but leaves the layers as they were.
    if (n <= 0) {
        p.Nopun = 0;
        for (auto* a : {&p.X, &p.Y, &p.Z}) a->ReDim(0);
        p.Nombre.ReDim(0);
        p.Código.ReDim(0);
        p.Nivel.ReDim(0);
        p.CapaPuntos.ReDim(0);
        return res;
    }
    const std::vector<std::int32_t> nivel_previo(p.Nivel.begin(), p.Nivel.end());
    std::vector<std::string> capas(p.Capas.begin(), p.Capas.end());
    std::int32_t nocap = std::max<std::int32_t>(p.noCapas, 0);
    // Makes position j of capas the name of layer j, with nothing after the last: surplus names
    // are cut and missing ones are empty. Adding a layer below depends on this.
    capas.resize(static_cast<std::size_t>(nocap) + 1);
    if (nocap == 0) {
        nocap = 1;
        capas.push_back("Puntos");
    }
    std::unordered_map<std::string, std::int32_t> indice;
    indice.reserve(capas.size() * 2);
    // Runs downwards so that the lowest number is written last and wins: if layers 2 and 5 share a
    // name, a cell with that name means layer 2.
    for (std::int32_t j = nocap; j >= 1; --j) indice[capas[static_cast<std::size_t>(j)]] = j;

    VArray<double> X, Y, Z;
    VArray<std::string> Nom, Cod;
    VArray<std::int32_t> Niv;
    VArray<std::int16_t> Cap;
    // Slot 0 is no row of the table: in a block drawing it is the base point,
    // and it stays as it was.
    auto cero = [](const auto& a) { return a.empty() ? typename std::decay_t<decltype(a)>::value_type{} : a[0]; };
    for (auto [a, de] : {std::pair{&X, &p.X}, std::pair{&Y, &p.Y}, std::pair{&Z, &p.Z}}) {
        a->reserve(static_cast<std::size_t>(n) + 1);
        a->push_back(cero(*de));
    }
    Nom.reserve(static_cast<std::size_t>(n) + 1);
    Cod.reserve(static_cast<std::size_t>(n) + 1);
    Niv.reserve(static_cast<std::size_t>(n) + 1);
    Cap.reserve(static_cast<std::size_t>(n) + 1);
    Nom.push_back(cero(p.Nombre));
    Cod.push_back(cero(p.Código));
    Niv.push_back(0);
    Cap.push_back(0);

    const bool excel = d == Disposicion::Excel;
    // Set once a point at 0, 0, 0 without a code has been accepted; later added rows like it are
    // then taken as blank rows and dropped.
    bool cero_visto = false;
    std::int32_t kk = 0;
    for (std::int32_t i = 1; i <= n; ++i) {
        const std::string_view tx = t.texto(i, k.x), ty = t.texto(i, k.y), tz = t.texto(i, k.z);
        double x = S_Val(tx), y = S_Val(ty), z = S_Val(tz);
        // A row the table was filled with, still on its point (same name),
        // keeps the stored digits of every coordinate cell left as shown.
        if (i <= viejos && i < static_cast<std::int32_t>(p.X.size()) && i < static_cast<std::int32_t>(p.Y.size()) &&
            i < static_cast<std::int32_t>(p.Z.size()) && i < static_cast<std::int32_t>(p.Nombre.size()) &&
            t.texto(i, k.nombre) == p.Nombre[i]) {
            // With 100.12345 stored and 100.123 still in the cell, the result is 100.12345; if the
            // cell was changed to 100.5, it is 100.5. Row i can be compared with p.X[i] because p
            // is not written until the loop has ended.
            x = vlm::tabla::Valor_Celda(tx, p.X[i], kDecimales);
            y = vlm::tabla::Valor_Celda(ty, p.Y[i], kDecimales);
            z = vlm::tabla::Valor_Celda(tz, p.Z[i], kDecimales);
        }
        const std::string_view codigo = t.texto(i, k.codigo);
        // The layer: an existing name as it stands, else a cleaned new one.
        std::int32_t capa = 0;
        const std::string_view celda = t.texto(i, k.capa);
        // Looked up as typed first, so an existing layer named "Vía 1" is found and not renamed to
        // "V_a_1".
        if (auto it = indice.find(std::string(celda)); it != indice.end()) capa = it->second;
        else {
            std::string limpio = Nombre_Capa_Valido(celda, res.nombres_cambiados);
            // The cleaned name may exist already: "EJE 1" typed in a cell joins layer "EJE_1"
            // instead of creating a second one.
            if (auto jt = indice.find(limpio); jt != indice.end()) capa = jt->second;
            else {
                capas.push_back(limpio);
                // The name was just added at position nocap + 1, so the increased count is also
                // its number. Indexing it lets later rows with the same name reuse it.
                capa = ++nocap;
                indice.emplace(std::move(limpio), capa);
            }
        }
        const bool cero = x == 0 && y == 0 && z == 0 && codigo.empty();
        bool guarda = true;
        // Rows the point table was opened with are always kept, even blank ones. In the Excel-type
        // layout, and for added rows, three empty coordinate cells drop the row, and of several
        // zero points without a code only the first stays: typed zeros in rows 4 and 6 keep row 4
        // and drop row 6.
        if (!excel && i <= viejos) {
            if (cero) cero_visto = true;
        } else if (vacio(tx) && vacio(ty) && vacio(tz)) {
            // An added row with no coordinate at all.
            guarda = false;
        } else if (cero && cero_visto) {
            guarda = false;
        } else if (cero) {
            cero_visto = true;
        }
        if (!guarda) continue;
        // Position among the kept rows, which falls behind i as soon as one is dropped.
        ++kk;
        X.push_back(x);
        Y.push_back(y);
        Z.push_back(z);
        Nom.push_back(std::string(t.texto(i, k.nombre)));
        Cod.push_back(std::string(codigo));
        std::int32_t nv = 0;
        // The point table takes the level from its number column. The Excel-type one has no such
        // column, so it uses the name with ValorO, or else the earlier level at position kk,
        // counted after the dropped rows.
        if (!excel) nv = entero(t.texto(i, 1));
        else if (ValorO) nv = entero(t.texto(i, k.nombre));
        else if (kk < static_cast<std::int32_t>(nivel_previo.size())) nv = nivel_previo[static_cast<std::size_t>(kk)];
        Niv.push_back(nv);
        Cap.push_back(static_cast<std::int16_t>(capa));
    }
    // From here on the caller's set changes. The count, the arrays and the layers are replaced
    // together, so point layers and Capas keep matching.
    p.Nopun = kk;
    p.X = std::move(X);
    p.Y = std::move(Y);
    p.Z = std::move(Z);
    p.Nombre = std::move(Nom);
    p.Código = std::move(Cod);
    p.Nivel = std::move(Niv);
    p.CapaPuntos = std::move(Cap);
    p.noCapas = nocap;
    p.Capas.assign(std::move(capas));
    return res;
}

std::string Nombre_Punto_Nuevo(const vlm::tabla::Celdas& t, int columna_nombre) {
    double mejor = 0;
    for (std::int32_t r = 1; r < t.filas(); ++r) {
        const double v = S_Val(t.texto(r, columna_nombre));
        // Starting from 0 leaves negative names out. The greatest is rounded before one is added,
        // so names 3 and 12.4 give "13".
        if (v > mejor) mejor = std::nearbyint(v);
    }
    return S_FM0(mejor + 1, 0);
}

}  // namespace vlm::varios
