/*
 * Writes and recognises block insertion codes, looks for a free block name among the project's
 * drawings, and scans the current drawing's points. The functions work straight on the globals
 * Dibujo_Actual and Dibujos; Arregla_Bloques alone changes them, editing the codes at the indices
 * Puntos_Bloque gathers. Points and drawings are counted from 1.
 */
#include "app/core/entities/bloques.h"

#include <algorithm>

#include "app/core/model/estado.h"
#include "common/texto.h"

namespace vlm {

namespace {
std::size_t ix(std::int32_t i) { return static_cast<std::size_t>(i); }
}  // namespace

std::string Bloque_Codigo_Escribe(const std::string& nombre, double escala, double rotacion) {
    // Written as a negated test so that NaN also falls back to 1.
    if (!(escala > 0)) escala = 1;
    std::string c = "**" + nombre;
    // The scale is written even when it is 1, because the rotation has to stay the third field.
    if (rotacion != 0) return c + "/" + (escala == 1 ? std::string("1") : S_FM0(escala, 2)) + "/" + S_FM0(rotacion, 2);
    if (escala != 1) c += "/" + S_FM0(escala, 2);
    return c;
}

bool Es_Codigo_Bloque(const std::string& codigo) { return codigo.rfind("**", 0) == 0; }

std::int32_t Bloque_Punto_Base_Numero() {
    const auto& p = Dibujo_Actual.Pt;
    if (p.X.UBound() < 0 || p.Y.UBound() < 0) return 0;
    // The smallest of the three bounds keeps the scan inside arrays shorter than nPtos.
    const std::int32_t n = std::min({p.nPtos, p.X.UBound(), p.Y.UBound()});
    for (std::int32_t i = 1; i <= n; ++i)
        if (p.X[ix(i)] == p.X[0] && p.Y[ix(i)] == p.Y[0]) return i;
    return 0;
}

std::string Bloque_Nombre_Libre(const std::string& prefijo, const std::string& formato,
                                const std::string& escala, std::int32_t& contador) {
    const auto usado = [](const std::string& n) {
        for (std::int32_t i = 1; i <= Dibujos.N && i <= Dibujos.D.UBound(); ++i) {
            const auto& r = Dibujos.D[ix(i)];
            if (r.CLASE == "BLOQUE" && r.Nombre == n) return true;
        }
        return false;
    };
    std::string n;
    do {
        // With contador 4 and the name ending in _5 taken, the result ends in _6 and the caller's
        // contador is left at 6.
        ++contador;
        n = "*" + prefijo + "_" + formato + "_E" + escala + "_" + std::to_string(contador);
    } while (usado(n));
    return n;
}

std::vector<std::int32_t> Puntos_Bloque() {
    std::vector<std::int32_t> v;
    const auto& p = Dibujo_Actual.Pt;
    const std::int32_t n = std::min(p.nPtos, p.Codigo.UBound());
    for (std::int32_t i = 1; i <= n; ++i)
        if (Es_Codigo_Bloque(p.Codigo[ix(i)])) v.push_back(i);
    return v;
}

void Arregla_Bloques() {
    for (std::int32_t i : Puntos_Bloque()) {
        auto& codigo = Dibujo_Actual.Pt.Codigo[ix(i)];
        std::string c = codigo;
        std::replace(c.begin(), c.end(), ',', '.');
        codigo = c;
    }
}

bool Dib_Vacio() { return Dibujo_Actual.Pt.nPtos < 1 && Dibujo_Actual.TeX.NoTex < 1 && Dibujos.N == 1; }

}  // namespace vlm
