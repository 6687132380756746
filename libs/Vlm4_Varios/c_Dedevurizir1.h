#pragma once
// The automatic sketch: the distinct codes of the points are shown in the
// code table f_Autocroq (filled from "dedevurizir.txt"), the accepted rows
// are merged back into that file, and the polylines, the layer list and each
// point's layer are built from them.
#include <cstdint>
#include <string>
#include <vector>

#include "libs/Vlm4_Varios/croquis.h"
#include "libs/Vlm4_Varios/tabla_codigos.h"
#include "libs/Vlm4_Varios/ventana_tabla.h"

namespace vlm::varios {

class f_Autocroq : public Ventana_Tabla {
    Q_OBJECT
public:
    f_Autocroq();
    ~f_Autocroq() override;
    QPushButton* cmdAyuda = nullptr;
    void a_MuestraCodigos1(const std::vector<std::string>& codigos, const std::vector<std::int32_t>& cuentas);
    // The rows as the user left them (line type as its number text).
    bool A_Autocro(std::vector<Fila_Tabla_Codigos>& filas);
    void Ayuda();

protected:
    void done(int r) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    std::vector<Fila_Tabla_Codigos> tabla_;
};

class c_Dedevurizir1 {
public:
    bool A_Ver_Codigos = false;

    // codigos 1..n (n its upper bound); CapaP 1..n overwritten; nCapas/Capas
    // in and out; Colo and TpLin out; Cancela True when the table was not
    // accepted.
    void A_Dedevurizir5(std::int32_t& nPolis, VArray<std::int16_t>& CapaP, std::vector<T_ConexAutocro>& Polis,
                        std::int32_t& NoCodig, const VArray<std::string>& codigos, std::int32_t& nCapas,
                        VArray<std::string>& Capas, VArray<std::int32_t>& Colo, VArray<std::int16_t>& TpLin,
                        bool& Cancela);
};

}  // namespace vlm::varios
