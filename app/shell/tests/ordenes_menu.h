#pragma once
// The commands of the menu the program loaded that the dispatcher runs:
// every four-digit number of the menu's rows with a registered branch, in
// order, once each. The runs over the whole program (the census of
// cancelled windows, the windows' texts and places) walk this list, split
// into shards by position.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/commands/menus/tabla_ordenes.h"
#include "app/commands/motor/despachador.h"

namespace vlm::test {

// `toma`, when given, keeps only the rows it accepts (their number and
// caption), before the list is split.
using Toma_Orden = std::function<bool(const std::string& numero, const std::string& texto)>;

inline std::vector<std::string> Ordenes_del_Menu(int parte = 0, int partes = 1, const Toma_Orden& toma = {}) {
    std::set<std::string> todos;
    for (std::int32_t i = 1; i <= NEtiquetas && static_cast<std::size_t>(i) < Etiquetas.size(); ++i) {
        const auto& e = Etiquetas[static_cast<std::size_t>(i)];
        const std::string n = std::to_string(e.Numero);
        if (n.size() == 4 && vlm::ordenes::Hay_Rama(n) && (!toma || toma(n, e.Texto))) todos.insert(n);
    }
    std::vector<std::string> v;
    int k = 0;
    for (const auto& n : todos)
        if (k++ % partes == parte) v.push_back(n);
    return v;
}

}  // namespace vlm::test
