#pragma once
// Copying drawing parts between the current drawing, the store and the
// companion records without touching what is already equal. A stored record
// and the current drawing are usually equal in most arrays (nothing edited,
// or only coordinates moved), so a store or a reload compares each array
// and copies only those that differ, into storage that is already there.
// Equality is bitwise for numbers, so 0.0 and -0.0 count as different and a
// copy is never skipped wrongly.
#include <algorithm>
#include <cstring>
#include <string>
#include <type_traits>

#include "types/records.h"

namespace vlm::copia {

template <class T>
    requires std::is_arithmetic_v<T>
inline bool iguales(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
inline bool iguales(const std::string& a, const std::string& b) { return a == b; }
inline bool iguales(const T_vert0& a, const T_vert0& b) {
    return iguales(a.X, b.X) && iguales(a.Y, b.Y) && iguales(a.z, b.z);
}
template <class T>
bool iguales(const VArray<T>& a, const VArray<T>& b);
inline bool iguales(const udt_Conexion& a, const udt_Conexion& b) { return a == b; }  // integers only
inline bool iguales(const udt_capa& a, const udt_capa& b) {
    return a.Nombre == b.Nombre && a.activa == b.activa && a.Color == b.Color && a.tiplin == b.tiplin &&
           iguales(a.grosor, b.grosor);
}
inline bool iguales(const Vertices_Curva& a, const Vertices_Curva& b) { return a.mismos_bits(b); }
inline bool iguales(const T_Curvado0& a, const T_Curvado0& b) {
    return a.nVer == b.nVer && a.col == b.col && a.Maest == b.Maest && iguales(a.Ver, b.Ver);
}
inline bool iguales(const T_Texto& a, const T_Texto& b) {
    return a.Text == b.Text && a.CAP == b.CAP && iguales(a.X1, b.X1) && iguales(a.Y1, b.Y1) &&
           iguales(a.X2, b.X2) && iguales(a.Y2, b.Y2) && iguales(a.X3, b.X3) && iguales(a.Y3, b.Y3) &&
           iguales(a.Angl, b.Angl) && iguales(a.Alto, b.Alto) && iguales(a.ancho, b.ancho) &&
           a.Color == b.Color && a.estilo == b.estilo && a.Tipo == b.Tipo && a.JustH == b.JustH &&
           a.JustV == b.JustV && iguales(a.Anch_R, b.Anch_R) && iguales(a.long_T, b.long_T);
}

template <class T>
bool iguales(const VArray<T>& a, const VArray<T>& b) {
    if (a.dimensioned() != b.dimensioned() || a.size() != b.size()) return false;
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, T_vert0>) {
        return a.size() == 0 || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0;
    } else {
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!iguales(a[i], b[i])) return false;
        return true;
    }
}

inline constexpr std::size_t Bloque = 4096;  // bytes compared and copied at a time

template <class T>
inline constexpr bool es_plano = std::is_arithmetic_v<T> || std::is_same_v<T, T_vert0>;

// Storage of an array of another shape is reused only when src needs at
// least half of it (and past this many elements): a small drawing loaded
// over a large one's arrays must not keep the large one's memory.
inline constexpr std::size_t Holgura = 4096;

// dst becomes src, writing only what differs: numbers block by block,
// other elements one by one. Arrays of another shape are copied whole (into
// dst's storage when it is large enough and not much larger).
template <class T>
void asigna(VArray<T>& dst, const VArray<T>& src) {
    if (&dst == &src) return;
    if (dst.dimensioned() != src.dimensioned() || dst.size() != src.size()) {
        if (dst.vec().capacity() > 2 * src.size() + Holgura) dst.Erase();
        dst = src;
        return;
    }
    const std::size_t n = src.size();
    if constexpr (es_plano<T>) {
        auto* d = reinterpret_cast<unsigned char*>(dst.data());
        const auto* s = reinterpret_cast<const unsigned char*>(src.data());
        const std::size_t bytes = n * sizeof(T);
        for (std::size_t o = 0; o < bytes; o += Bloque) {
            const std::size_t m = std::min(Bloque, bytes - o);
            if (std::memcmp(d + o, s + o, m) != 0) std::memcpy(d + o, s + o, m);
        }
    } else {
        for (std::size_t i = 0; i < n; ++i)
            if (!iguales(dst[i], src[i])) dst[i] = src[i];
    }
}

inline void puntos(u_Puntos& d, const u_Puntos& s) {
    d.nPtos = s.nPtos;
    asigna(d.Nmb, s.Nmb); asigna(d.X, s.X); asigna(d.Y, s.Y); asigna(d.z, s.z);
    asigna(d.Codigo, s.Codigo); asigna(d.Inform, s.Inform); asigna(d.CapaP, s.CapaP);
}
inline void triangulos(u_Triangulos& d, const u_Triangulos& s) {
    d.NoTri = s.NoTri;
    asigna(d.V1, s.V1); asigna(d.V2, s.V2); asigna(d.V3, s.V3);
    d.TriCol = s.TriCol;
}
inline void conexiones(u_Conexiones& d, const u_Conexiones& s) {
    d.NoPoli = s.NoPoli;
    asigna(d.Cn, s.Cn);
}
inline void textos(u_Texto& d, const u_Texto& s) {
    d.NoTex = s.NoTex;
    asigna(d.TeX, s.TeX);
}
inline void capas(u_Capas& d, const u_Capas& s) {
    d.nocap = s.nocap;
    d.Caprincipal = s.Caprincipal;
    asigna(d.Capas, s.Capas);
}
inline void curvas(udt_Curvas& d, const udt_Curvas& s) {
    d.NoCurvas = s.NoCurvas;
    d.Param = s.Param;
    asigna(d.Cv, s.Cv);
}
// The whole of s into d. A lent d stops lending (its drawing is replaced);
// a lent s is read where its parts are.
inline void registro(u_Velmora1& d, const u_Velmora1& s) {
    if (&d == &s) return;
    const Entidades_Ref e = s.Entidades();
    if (d.Prestado.activo()) d.Prestado = Prestamo_Entidades();
    d.CLASE = s.CLASE;
    d.Nombre = s.Nombre;
    d.Cb = s.Cb;
    puntos(d.Pt, e.Pt);
    triangulos(d.Tr, e.Tr);
    conexiones(d.Cn, e.Cn);
    textos(d.TeX, e.TeX);
    capas(d.Cp, s.Cp);
    curvas(d.Cv, e.Cv);
    d.Pr = s.Pr;
    d.OT = s.OT;
}

}  // namespace vlm::copia
