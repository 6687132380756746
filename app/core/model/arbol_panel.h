#pragma once
// State of the drawing tree panel of the main window (the node last
// touched, delete mode, the frame's labels), the captions of its popup menu
// and the actions the panel runs, which the project's drawing commands
// provide. Qt-free: the Qt panel (app/core/model_ui) reads and calls these.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vlm {

struct t_Panel_Arbol {
    std::string Clave_Tocada;
    std::int32_t Indice_Tocado = 0;
    bool Modo_Borrar = false;  // chkArbol ticked
    std::string labArbol, labClase, labD;
    bool Barrido = false;      // a walk through the drawings holds back redraws
};
t_Panel_Arbol& Panel_Arbol();

// Captions and visibility of the popup menu mn_Arbol for j ticked drawings;
// t is the text of the selected node.
struct Menu_Arbol_Estado {
    bool solo_eliminar = false;  // every item but mn_arb_Eliminar hidden
    std::string eliminar, crea, renombrar, carpeta, duplicar, exportar;
};
Menu_Arbol_Estado Menu_Arbol(std::int32_t marcados, bool modo_borrar, const std::string& t);

// The buttons under the tree (cmDbj): 0 "<", 1 ">", 2 ">>", 3 "<<". `claves`
// are the tree's node keys in order (node 1 first), `actual` the key of the
// current drawing's node ("X" and its index). The result is the 1-based node
// the button goes to (0 for an empty tree): "<" wraps from below node 2 to
// the last, ">" from past the last to node 1, both passing over folder
// nodes (a key whose text after the first character has no numeric value);
// ">>" the last node, "<<" node 2.
bool Nodo_Carpeta(const std::string& clave);
int Paso_Arbol(const std::vector<std::string>& claves, const std::string& actual, int boton);

// What the panel's events and menu items run.
struct Acciones_Arbol {
    std::function<void(const std::string& clave)> Nodo_Click;
    // Key code (46 Delete, 48 "0", 113 F2 ...) on the selected node with its children.
    std::function<void(std::int32_t tecla, const std::string& clave, std::int32_t hijos)> Tecla;
    // A menu item by its name (mn_arb_renombrar ...), with the ticked drawing keys.
    std::function<void(const std::string& item, const std::vector<std::string>& marcados)> Item;
    // A click on labClase: the rename dialog.
    std::function<void()> Renombrar;
};

}  // namespace vlm
