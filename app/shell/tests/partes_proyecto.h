#pragma once
// What differs between two saved projects, part by part: the store's
// counts, and for each drawing (by its place) its kind and name, header,
// points, triangles, polylines, texts, layers, contour lines, parameters
// (view, point, polyline, terrain, grid and prefix settings) and document
// text. The saved bytes themselves are the check; this names
// what a change touched.
#include <algorithm>
#include <set>
#include <string>

#include "types/fichero_vel.h"

namespace vlm::test {

// "drawing i CLASE name: part" for every part that differs, plus "store: N"
// or "store: a" when the counts or the current drawing differ.
inline std::set<std::string> partes_distintas(const std::string& antes, const std::string& despues) {
    std::set<std::string> r;
    const auto a = vlm::Decodifica_Fichero_Vel(antes).almacen, b = vlm::Decodifica_Fichero_Vel(despues).almacen;
    if (a.N != b.N) r.insert("store: N");
    if (a.a != b.a) r.insert("store: a");
    for (std::int32_t i = 1; i <= std::max(a.N, b.N); ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (i > a.N || i > b.N) {
            r.insert("drawing " + std::to_string(i) + ": only in one");
            continue;
        }
        const u_Velmora1 &x = a.D[k], &y = b.D[k];
        const std::string n = "drawing " + std::to_string(i) + " " + y.CLASE + " " + y.Nombre + ": ";
        if (x.CLASE != y.CLASE || x.Nombre != y.Nombre) r.insert(n + "kind or name");
        if (!(x.Cb == y.Cb)) r.insert(n + "header");
        if (!(x.Pt == y.Pt)) r.insert(n + "points");
        if (!(x.Tr == y.Tr)) r.insert(n + "triangles");
        if (!(x.Cn == y.Cn)) r.insert(n + "polylines");
        if (!(x.TeX == y.TeX)) r.insert(n + "texts");
        if (!(x.Cp == y.Cp)) r.insert(n + "layers");
        if (!(x.Cv == y.Cv)) r.insert(n + "contours");
        if (!(x.Pr.Zm == y.Pr.Zm)) r.insert(n + "view");
        if (!(x.Pr.Pun == y.Pr.Pun)) r.insert(n + "point settings");
        if (!(x.Pr.Pols == y.Pr.Pols)) r.insert(n + "polyline settings");
        if (!(x.Pr.Tri == y.Pr.Tri)) r.insert(n + "terrain settings");
        if (!(x.Pr.Cua == y.Pr.Cua)) r.insert(n + "grid settings");
        if (!(x.Pr.Pref == y.Pr.Pref)) r.insert(n + "prefix settings");
        if (x.OT != y.OT) r.insert(n + "document");
    }
    return r;
}

}  // namespace vlm::test
