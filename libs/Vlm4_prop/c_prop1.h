#pragma once
// The property-list dialog through which commands ask their parameters:
// create, set Caption, Add rows (numbered from 1), AddItem and DefaultItem /
// DefaulTexo for list rows, Show, check A_Anular / Cambios, read PropertyGet.
//
// Each object owns its rows: a second c_Prop1 created inside the first one's
// event leaves the first one's rows alone. The wide layout switch (A_GrandeS)
// stays process-wide, as callers expect.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "libs/Vlm4_Sis/filas_prop.h"
#include "libs/Vlm4_Sis/servicio_dialogos.h"

class QWidget;
class MultiDialog;

class c_Prop1 {
public:
    c_Prop1();
    ~c_Prop1();
    c_Prop1(const c_Prop1&) = delete;
    c_Prop1& operator=(const c_Prop1&) = delete;

    // Results of the last showing: "Aceptar" True/False; "Cancelar", Esc and
    // the close box False/True.
    bool Cambios = false;
    std::string Caption;
    // The design's form the grid stands in for, the window's object name (as
    // the controls census finds it); the grid's own name when empty.
    std::string Forma;
    bool A_Anular = false;
    bool A_Termina1 = false;

    // Writes the point number into the text of the capture row whose "<<"
    // was pressed last.
    void PuntoCercano(std::int32_t punto);
    // Row numbers outside the rows throw std::out_of_range ("Subscript out of
    // range", error 9) and change nothing.
    void AddItem(std::int32_t Num, const std::string& Value);
    void Clear();
    void DefaultItem(std::int32_t Num, std::int32_t Item);
    void DefaulTexo(std::int32_t Num, const std::string& Texto);
    // Row Num holds a number the caller needs: "Aceptar" keeps the window
    // open, naming the row, while it is empty or no number read whole.
    void Numero_Necesario(std::int32_t Num);
    // Modal showing.
    void Show();
    // Showing without blocking, owned by FFF.
    void Mostrar(QWidget* FFF);
    std::int32_t Count() const { return nfilas_; }
    const std::int32_t& NFilas_ref() const { return nfilas_; }
    Variante PropertyGet(std::int32_t n) const;
    std::int32_t Add(T_Propiedades dType, const std::string& Label, const Variante& Text = std::string(),
                     std::int16_t AskFor = 0, std::int32_t color = 0, bool Enabled = true, bool TextLock = false,
                     std::int16_t Decimales = 2);
    static double s_val(const std::string& Valor);
    void A_GrandeS(bool Tipo);

    // Events.
    std::function<void(std::int32_t& punto)> CapturaPto1;  // declared only
    std::function<void(std::int16_t& Index, std::int32_t& punto)> PtoCaptura1;
    std::function<void()> TerminaYA;

    // The rows (1..Count; element 0 present once a row exists).
    Filas_Prop& Filas() { return filas_; }
    const Filas_Prop& Filas() const { return filas_; }
    std::int32_t FilaCaptura = 0;  // 0-based index of the last capture row used
    // The window while it is open (tests reach its controls), else nullptr.
    MultiDialog* Propd() const { return propd_.get(); }

    // The window's "Termina": the results of an acceptance, then TerminaYA.
    void Termina();

private:
    void resultado(vlm::Cierre c);
    T_FilaProp& fila(std::int32_t n);
    const T_FilaProp& fila(std::int32_t n) const;

    Filas_Prop filas_;
    std::int32_t nfilas_ = 0;
    // Per decimal row, the text it was shown with and the value it was
    // given: a row left as shown gives that value back, not its rounding.
    struct Dado {
        std::string texto;
        double valor = 0;
        bool hay = false;
    };
    VArray<Dado> dados_;
    std::unique_ptr<MultiDialog> propd_;
};

namespace vlm::prop {
// The process-wide wide-layout switch (False when the library loads).
bool Grande();
// What an accepted row gives for a stored value it could not show as it is
// (a colour 0 shows as light cyan; a choice outside the list shows as the
// loading made it): the stored value when the row was left as shown, else
// the row's own value.
std::int32_t Color_Sin_Tocar(const c_Prop1& p, std::int32_t fila, std::int32_t guardado);
std::int32_t Eleccion_Sin_Tocar(const c_Prop1& p, std::int32_t fila, std::int32_t guardado);
// Value formatting of decimal rows: N decimals (at most 15) with "."; N <= 0
// or an empty text, the value's text unchanged; empty on failure.
std::string Formatea(const Variante& valor, int N);
}  // namespace vlm::prop
