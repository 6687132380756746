#pragma once
// The commands of the menu the program loaded that the dispatcher runs:
// every four-digit number of the menu's rows with a registered branch, in
// order, once each. The runs over the whole program (the census of
// cancelled windows, the windows' texts and places) walk this list, split
// into shards by position.
#include <set>
#include <string>
#include <vector>

#include "app/commands/menus/tabla_ordenes.h"
#include "app/commands/motor/despachador.h"

namespace vlm::test {

inline std::vector<std::string> Ordenes_del_Menu(int parte = 0, int partes = 1) {
    std::set<std::string> todos;
    for (std::int32_t i = 1; i <= NEtiquetas && static_cast<std::size_t>(i) < Etiquetas.size(); ++i) {
        const std::string n = std::to_string(Etiquetas[static_cast<std::size_t>(i)].Numero);
        if (n.size() == 4 && vlm::ordenes::Hay_Rama(n)) todos.insert(n);
    }
    std::vector<std::string> v;
    int k = 0;
    for (const auto& n : todos)
        if (k++ % partes == parte) v.push_back(n);
    return v;
}

}  // namespace vlm::test
