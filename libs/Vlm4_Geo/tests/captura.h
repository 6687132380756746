#pragma once
// Records the library's message boxes for the lifetime of the object.
#include <string>
#include <vector>

#include "libs/Vlm4_Geo/entorno.h"
#include "types/varray.h"

namespace geo_test {

struct Mensaje {
    std::string texto;
    int estilo;
    std::string titulo;
};

class Captura {
public:
    Captura() {
        previo_ = vlm::geo::Pon_Sumidero_Mensajes(
            [this](const std::string& t, int e, const std::string& ti) { m.push_back({t, e, ti}); });
    }
    ~Captura() { vlm::geo::Pon_Sumidero_Mensajes(previo_); }
    std::vector<Mensaje> m;

private:
    vlm::geo::SumideroMensajes previo_;
};

// A 1-based array from a list (element 0 present and 0).
template <class T>
VArray<T> A(std::initializer_list<T> v) {
    VArray<T> a;
    a.ReDim(static_cast<std::int32_t>(v.size()));
    std::size_t i = 1;
    for (const T& x : v) a[i++] = x;
    return a;
}
inline VArray<double> D(std::initializer_list<double> v) { return A<double>(v); }
inline VArray<std::int32_t> L(std::initializer_list<std::int32_t> v) { return A<std::int32_t>(v); }

template <class T>
std::vector<T> De1(const VArray<T>& a) {
    return std::vector<T>(a.begin() + (a.empty() ? 0 : 1), a.end());
}

}  // namespace geo_test
