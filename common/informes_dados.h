#pragma once
// How many failures the central error report was handed, and one report per
// command: the dispatcher keeps a Un_Informe alive while a command runs, so a
// computation that fails at every section or evaluation of its loop shows
// one window; the loop compares Informes_Dados() before and after each
// element and stops at the first failure.
#include <cstdint>

namespace vlm {

// Reports handed to informe_errores so far, shown or not.
std::uint64_t Informes_Dados();

// Computations the user stopped so far (Esc answered Yes at their question),
// counted by the question that stops them: a command that puts its
// project back after a failure compares the count before and after its run,
// as it does Informes_Dados().
std::uint64_t Paradas_Dadas();
void Parada_Anota();

// While one is alive informe_errores shows its first message only and drops
// the rest. Nested ones share the outermost one's count.
class Un_Informe {
public:
    Un_Informe();
    ~Un_Informe();
    Un_Informe(const Un_Informe&) = delete;
    Un_Informe& operator=(const Un_Informe&) = delete;
};

}  // namespace vlm
