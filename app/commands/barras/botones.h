#pragma once
// An array of icon buttons as the bar layouts drive it: element 0 is the
// hidden template, elements 1.. are created on demand and reused. Places and
// sizes are twips in int, so wide and 4K screens never overflow. The Qt
// array of IcoN buttons implements it; tests use a recording one.
#include <cstdint>
#include <string>

namespace vlm::barras {

class Botones {
public:
    virtual ~Botones() = default;
    // Highest created element (0: the template only).
    virtual int Ultimo() const = 0;
    // Creates element i (and any below it) when it does not exist.
    virtual void Crea(int i) = 0;
    // Destroys every element but the template.
    virtual void Destruye() = 0;
    // The button's Prop: kind, information text (the command number), caption,
    // locked flag and picture file (empty: the control's own rule).
    virtual void Prop(int i, std::int16_t tipo, const std::string& info, const std::string& texto, bool bloq,
                      const std::string& imagen) = 0;
    virtual std::int16_t Tipo(int i) const = 0;
    virtual int Left(int i) const = 0;
    virtual int Rur(int i) const = 0;
    virtual int Width(int i) const = 0;
    virtual int Height(int i) const = 0;
    virtual void Pon_Left(int i, int v) = 0;
    virtual void Pon_Rur(int i, int v) = 0;
    virtual void Pon_Width(int i, int v) = 0;
    virtual bool Visible(int i) const = 0;
    virtual void Pon_Visible(int i, bool v) = 0;
    virtual void Al_Frente(int i) = 0;
    virtual std::string NumeroI(int i) const = 0;
    virtual void Pon_NumeroI(int i, const std::string& v) = 0;
    virtual std::string Infomacion(int i) const = 0;
    virtual void Pon_Infomacion(int i, const std::string& v) = 0;

    // Hides every created element but the template.
    void Oculta_Todos() {
        for (int i = 1; i <= Ultimo(); ++i) Pon_Visible(i, false);
    }
};

}  // namespace vlm::barras
