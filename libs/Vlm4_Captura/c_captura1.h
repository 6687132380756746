#pragma once
// The capture property list: a property list that stays open beside the main
// window while the user picks points and polylines in the drawing. A capture
// button reports the request (PtoCaptura1); the pick arrives later through
// PuntoCercano; "Aceptar" hands every row's text to the owner (TerminaYA).
// Cancelling, Esc or the close box report Anulada, so the owner can leave its
// picking state.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "libs/Vlm4_Sis/filas_prop.h"
#include "types/varray.h"

class QWidget;
class f_captura;

class c_captura1 {
public:
    c_captura1();
    ~c_captura1();
    c_captura1(const c_captura1&) = delete;
    c_captura1& operator=(const c_captura1&) = delete;

    bool Cambios = false;
    std::string Caption;
    bool A_Anular = false;
    bool A_Termina1 = false;  // never set by this class
    std::int16_t Fila = 0;    // FilaCaptura when the last request was reported

    // The picked entity for the capture row asked last: the point (or
    // polyline) number, and from drawing 2 on, padded to 8, "D" and the drawing.
    void PuntoCercano(std::int32_t Punto, std::int16_t nDib);
    void AddItem(std::int32_t Num, const std::string& Value);
    void Clear();
    void DefaultItem(std::int32_t Num, std::int32_t Item);
    void DefaulTexo(std::int32_t Num, const std::string& Texto);
    void Mostrar(QWidget*) {}  // does nothing
    std::int32_t Count() const { return nfilas_; }
    Variante PropertyGet(std::int32_t N) const;
    std::int32_t Add(T_Propiedades dType, const std::string& Label, const Variante& Text = std::string(),
                     std::int16_t AskFor = 0, std::int32_t Color = 0, bool Enabled = true, bool TextLock = false,
                     std::int16_t Decimales = 2);
    // Shows the list without blocking, owned by ff, and returns at once.
    void Muestra(QWidget* ff);

    // Events.
    std::function<void(std::int16_t Index, std::int32_t Punto)> PtoCaptura1;
    std::function<void(std::int16_t Dat, const VArray<std::string>& Result)> TerminaYA;
    std::function<void()> Anulada;

    // What the user does in the list (the window calls these; headless
    // callers and tests call them directly).
    void Pulsa_Captura(std::int32_t c);  // capture button of control index c
    void Acepta();
    void Cancela();  // "Cancelar"
    void Escapa();   // Esc or the close box: the fields stay as they were

    Filas_Prop& Filas() { return filas_; }
    const std::int32_t& NFilas_ref() const { return nfilas_; }
    std::int32_t FilaCaptura = 0;
    bool Abierta() const;
    f_captura* Ventana() const { return ventana_; }

private:
    void cierra_ventana();

    Filas_Prop filas_;
    std::int32_t nfilas_ = 0;
    f_captura* ventana_ = nullptr;  // deleted later: it may be closing from its own handler
    std::string titulo_mostrado_;
    bool abierta_sin_ventana_ = false;
};
