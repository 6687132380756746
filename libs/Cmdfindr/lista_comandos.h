#pragma once
// The command list of the finder ("Comandos Velmora 2025.txt" of the program
// folder, Windows-1252, one command a line: the number shown, the command
// number, the full menu path, the help text and, after further "|", more
// help) and the finder's search over it, without the window.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vlm::buscador {

struct Fila_Comando {
    std::string numero;      // column "Nº"
    std::string referencia;  // column "Referencia": the code-table partner of the command number, or "????"
    std::string ruta;        // column "Menú completo"
};

struct Lista_Comandos {
    std::vector<Fila_Comando> filas;  // grid rows 1..n at 0..n-1
    // By reference: menu path + "|" + help; a later line replaces an earlier.
    std::map<std::string, std::string> ayudas;
};

// The lines of the file's bytes (Windows-1252, CR LF or LF) in UTF-8.
std::vector<std::string> Lineas_Lista(const std::string& bytes);

// Lines already in UTF-8; `referencia` gives the reference of a command number.
Lista_Comandos Lee_Lista(const std::vector<std::string>& lineas,
                         const std::function<std::string(const std::string&)>& referencia);

// The grid row (1-based) the search text selects; 0 when the text selects
// none (the selection stays). Empty text: row 1. A number: the first row
// whose "Nº" has that value; then the first reference containing the text,
// then the first menu path containing it (letter case not minded; accented
// letters as they are).
int Busca_Fila(const Lista_Comandos& l, const std::string& texto);

// The file: "Comandos Velmora 2025.txt" in the program folder.
std::string Fichero_Lista();

}  // namespace vlm::buscador
