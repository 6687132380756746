#include "app/core/model/propiedades.h"

#include <algorithm>
#include <optional>

#include "app/core/model/estado.h"
#include "common/errores.h"
#include "common/texto.h"

namespace {

// One key of the string: where it starts, the blank after it (b1) and the
// blank that ends its value (b2, npos when the string ends first).
struct Par {
    std::size_t k, b1, b2;
};

// Keys are matched as whole tokens at key positions only, so a key that
// merely appears inside another key or inside a value (a photo path holding
// "Foto", a name holding "3D_Rx") is neither read nor overwritten there.
std::optional<Par> busca(const std::string& t, std::string_view clave) {
    std::size_t pos = 0;
    while (pos < t.size()) {
        std::size_t k = t.find_first_not_of(' ', pos);
        if (k == std::string::npos) break;
        std::size_t b1 = t.find(' ', k);
        if (b1 == std::string::npos) b1 = t.size();
        std::size_t b2 = b1 < t.size() ? t.find(' ', b1 + 1) : std::string::npos;
        if (std::string_view(t).substr(k, b1 - k) == clave) return Par{k, b1, b2};
        if (b2 == std::string::npos) break;
        pos = b2;
    }
    return std::nullopt;
}

udt_capa* capa0() {
    auto& c = Dibujo_Actual.Cp.Capas;
    return c.size() > 0 ? &c[0] : nullptr;
}

}  // namespace

namespace vlm {

std::string Dato_Lee(const std::string& cadena, std::string_view clave) {
    if (cadena.empty() || clave.empty()) return {};
    std::string t = cadena + " ";
    auto p = busca(t, clave);
    if (!p || p->b1 >= t.size()) return {};
    std::size_t fin = p->b2 == std::string::npos ? t.size() : p->b2;
    std::string v = t.substr(p->b1 + 1, fin - p->b1 - 1);
    std::replace(v.begin(), v.end(), '#', ' ');
    return v;
}

std::string Dato_Pon(const std::string& cadena, std::string_view clave, std::string_view valor) {
    std::string v(valor);
    std::replace(v.begin(), v.end(), ' ', '#');
    std::string t = cadena + " ";
    auto p = busca(t, clave);
    if (!p) return t + " " + std::string(clave) + " " + v;
    std::string resto = p->b2 == std::string::npos ? std::string() : t.substr(p->b2 + 1);
    return t.substr(0, p->b1) + " " + v + " " + resto;
}

}  // namespace vlm

std::string Dato_Dibujo_Lee(std::string_view clave) {
    udt_capa* c = capa0();
    if (!c || c->Nombre.empty()) return {};
    if (c->Nombre.find(' ') == std::string::npos) c->Nombre = "Foto " + c->Nombre;
    return vlm::Dato_Lee(c->Nombre, clave);
}

double Dato_Dibujo_Valor(std::string_view clave) { return S_Val(Dato_Dibujo_Lee(clave)); }

void Dato_Dibujo_Pon(std::string_view clave, std::string_view valor) {
    udt_capa* c = capa0();
    if (!c) throw vlm::VbError(9, "Subscript out of range");
    c->Nombre = vlm::Dato_Pon(c->Nombre, clave, valor);
}
