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

// dst becomes src, writing only what differs: numbers block by block,
// other elements one by one. Arrays of another shape are copied whole (into
// dst's storage when it is large enough).
template <class T>
void asigna(VArray<T>& dst, const VArray<T>& src) {
    if (&dst == &src) return;
    if (dst.dimensioned() != src.dimensioned() || dst.size() != src.size()) {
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

// r and v both become c in one pass over the three arrays (a store writes
// the record and the copy of the stored record together).
template <class T>
void asigna2(VArray<T>& r, VArray<T>& v, const VArray<T>& c) {
    const bool forma_r = r.dimensioned() == c.dimensioned() && r.size() == c.size();
    const bool forma_v = v.dimensioned() == c.dimensioned() && v.size() == c.size();
    if (!forma_r || !forma_v) {
        asigna(r, c);
        asigna(v, c);
        return;
    }
    const std::size_t n = c.size();
    if constexpr (es_plano<T>) {
        auto* pr = reinterpret_cast<unsigned char*>(r.data());
        auto* pv = reinterpret_cast<unsigned char*>(v.data());
        const auto* pc = reinterpret_cast<const unsigned char*>(c.data());
        const std::size_t bytes = n * sizeof(T);
        for (std::size_t o = 0; o < bytes; o += Bloque) {
            const std::size_t m = std::min(Bloque, bytes - o);
            if (std::memcmp(pr + o, pc + o, m) != 0) std::memcpy(pr + o, pc + o, m);
            if (std::memcmp(pv + o, pc + o, m) != 0) std::memcpy(pv + o, pc + o, m);
        }
    } else {
        for (std::size_t i = 0; i < n; ++i) {
            if (!iguales(r[i], c[i])) r[i] = c[i];
            if (!iguales(v[i], c[i])) v[i] = c[i];
        }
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
inline void registro(u_Velmora1& d, const u_Velmora1& s) {
    if (&d == &s) return;
    d.CLASE = s.CLASE;
    d.Nombre = s.Nombre;
    d.Cb = s.Cb;
    puntos(d.Pt, s.Pt);
    triangulos(d.Tr, s.Tr);
    conexiones(d.Cn, s.Cn);
    textos(d.TeX, s.TeX);
    capas(d.Cp, s.Cp);
    curvas(d.Cv, s.Cv);
    d.Pr = s.Pr;
    d.OT = s.OT;
}

// The same parts into a record r and its copy v at once.
inline void puntos2(u_Puntos& r, u_Puntos& v, const u_Puntos& c) {
    r.nPtos = v.nPtos = c.nPtos;
    asigna2(r.Nmb, v.Nmb, c.Nmb); asigna2(r.X, v.X, c.X); asigna2(r.Y, v.Y, c.Y); asigna2(r.z, v.z, c.z);
    asigna2(r.Codigo, v.Codigo, c.Codigo); asigna2(r.Inform, v.Inform, c.Inform);
    asigna2(r.CapaP, v.CapaP, c.CapaP);
}
inline void triangulos2(u_Triangulos& r, u_Triangulos& v, const u_Triangulos& c) {
    r.NoTri = v.NoTri = c.NoTri;
    asigna2(r.V1, v.V1, c.V1); asigna2(r.V2, v.V2, c.V2); asigna2(r.V3, v.V3, c.V3);
    r.TriCol = v.TriCol = c.TriCol;
}
inline void conexiones2(u_Conexiones& r, u_Conexiones& v, const u_Conexiones& c) {
    r.NoPoli = v.NoPoli = c.NoPoli;
    asigna2(r.Cn, v.Cn, c.Cn);
}
inline void textos2(u_Texto& r, u_Texto& v, const u_Texto& c) {
    r.NoTex = v.NoTex = c.NoTex;
    asigna2(r.TeX, v.TeX, c.TeX);
}
inline void curvas2(udt_Curvas& r, udt_Curvas& v, const udt_Curvas& c) {
    r.NoCurvas = v.NoCurvas = c.NoCurvas;
    r.Param = v.Param = c.Param;
    asigna2(r.Cv, v.Cv, c.Cv);
}

}  // namespace vlm::copia
