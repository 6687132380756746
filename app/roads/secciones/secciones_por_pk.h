#pragma once
// Which typical section applies along the axis of the linear work: a table
// of chainage rows (chainage, label, typical-section drawing), edited in the
// chainage editor of the alignment library, kept in the project data record
// named "PK de Secciones" (saved with the work file) and published for the
// box-cut as Secc_Tipo_Pk. A row's section applies from its chainage up to
// the next row's.
#include <cstdint>
#include <vector>

namespace vlm::secciones {

// One row of the published table: absolute chainage and the store index of
// its "SECCION" drawing.
struct T_Pk_Seccion {
    double Pk = 0;
    std::int32_t Dibujo = 0;
    bool operator==(const T_Pk_Seccion&) const = default;
};

// The table the last run left; empty when no run reached its end (so no
// table is available).
std::vector<T_Pk_Seccion>& Secc_Tipo_Pk();

// Builds the rows of the current axis (its start, its tangent points or the
// cross-sections, its end), or takes the stored table back, shows the editor
// unless kv or callado is set, then stores the table in "PK de Secciones"
// and fills Secc_Tipo_Pk. cancelado becomes -1 when the run stops with a
// message or the user cancels the editor; else it is left as it was.
// Errors: "Secion_Tipo_por_Pk <step> - Error nº ".
void Secion_Tipo_por_Pk(std::int16_t& cancelado, std::int16_t kv, std::int16_t callado);

// The typical-section drawing of chainage pk: the rows scanned from the last
// one back, the first whose chainage is not greater than pk; otra when the
// table is empty or pk lies before its first row.
std::int32_t Seccion_de_Pk(double pk, std::int32_t otra);

}  // namespace vlm::secciones
