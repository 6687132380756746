#pragma once
// The point table editor: the host hands the point array set by reference,
// the class shows it in the modal window f_Puntos and, when the user accepts,
// rebuilds the set from the table's rows. Abortar tells the host whether it
// did.
#include <cstdint>
#include <string>

#include "libs/Vlm4_Varios/tabla_puntos.h"
#include "libs/Vlm4_Varios/ventana_tabla.h"

class QProgressBar;

namespace vlm::varios {

// The window (private to the library; tests reach it while it is shown).
class f_Puntos : public Ventana_Tabla {
    Q_OBJECT
public:
    explicit f_Puntos(bool excel);
    ~f_Puntos() override;
    bool A_Excel = false;

    void A_Editor_Puntos(Puntos_Ref& p, QProgressBar* prograsbar, bool ValorO);
    void A_Editor_Puntos_Exel(Puntos_Ref& p, QProgressBar* prograsbar);
    // Read the table back (only after "Aceptar").
    void A_Actualiza_Editor(Puntos_Ref& p);
    void A_Actualiza_Valores(Puntos_Ref& p, bool ValorO);
    // The one of the two above for the window's layout; a failure hides the
    // progress bar and is reported.
    void A_Actualiza(Puntos_Ref& p, bool ValorO, QProgressBar* prograsbar);

protected:
    void Crear() override;
    std::string Fila_Rechazada() const override;
    void done(int r) override;

private:
    void llena(Puntos_Ref& p, QProgressBar* barra, bool ValorO);
    QProgressBar* barra_ = nullptr;
    std::int32_t filas_ = 0;  // points the table was filled with
    bool guardado_ = false;
};

class c_Puntos1 {
public:
    bool Abortar = false;

    void A_Editor_Puntos(std::int32_t& Nopun, VArray<double>& X, VArray<double>& Y, VArray<double>& Z,
                         VArray<std::string>& Nombre, VArray<std::string>& Código, VArray<std::int32_t>& Nivel,
                         VArray<std::int16_t>& CapaPuntos, std::int32_t& noCapas, VArray<std::string>& Capas,
                         QProgressBar* prograsbar, bool ValorO = false);
    // Obsolete: says so and changes nothing.
    void Actualiza_Valores(std::int32_t& Nopun, VArray<double>& X, VArray<double>& Y, VArray<double>& Z,
                           VArray<std::string>& Nombre, VArray<std::string>& Código, VArray<std::int32_t>& Nivel,
                           VArray<std::int16_t>& CapaPuntos, std::int32_t& noCapas, VArray<std::string>& Capas);
    // Warns of what the Excel-type table loses; switches this object to it.
    void Valores_actuales(std::int32_t& Nopoli, std::int32_t& Nocurvi, std::int32_t& NoTri, bool& BorrarTodo);

private:
    bool excel_ = false;
    std::string perdidas_;
};

}  // namespace vlm::varios
