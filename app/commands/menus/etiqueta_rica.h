#pragma once
// The rich tooltip of the commands (the main window's panel Fratool): the
// command's icon, its group, its caption and shortcut, its help text, its
// reference code and, when the program folder has one, a large illustration
// ("Jpg/<number>.Bmp"). Filling, sizing and placing are plain functions on
// the panel's state (twips); the Qt panel shows that state.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QFrame;
class QLabel;
class QWidget;

namespace vlm::ordenes {

struct Panel_Etiqueta {
    std::string titulo, orden, ayuda, referencia;  // labTitulo, LabOrden, labTex, Label2
    std::string icono;                             // Image1's picture file; empty: none
    std::string ilustracion;                       // ImgJPG's picture file; empty: hidden
    double left = 0, daz = 0;
    double ancho = 5400, alto = 1935;
    double ancho_ayuda = 5300;  // labTex's width; Line2 ends there too
};

// Width in twips of a line as its label shows it (LabOrden is bold).
using Mide_Texto = std::function<double(const std::string& texto, bool negrita)>;

inline constexpr double Izquierda_Titulo = 855;  // left of labTitulo and LabOrden

// The illustration of a command: the "Jpg" folder of the program folder,
// "<number>.Bmp", letter case of folder and name not minded; empty when none.
std::string Ilustracion_Fichero(std::int32_t numero);

// Fills for a command of the command table. A number the table lacks shows
// "Sin definir" with every other line, the icon and the illustration
// cleared (nothing of the previous command stays).
void Etiqueta_Rellena(Panel_Etiqueta& p, std::int32_t numero, const Mide_Texto& mide);
// Fills from given texts, with the icon, illustration and reference of info.
void Etiqueta_Rellena_Textos(Panel_Etiqueta& p, std::int32_t info, const std::string& titulo,
                             const std::string& texto, const std::string& ayuda, const Mide_Texto& mide);
// A panel that would end within 20 twips of the window's inner width moves
// to end 180 before it, 460 lower.
void Etiqueta_Borde_Derecho(Panel_Etiqueta& p, double ancho_interior);
// After that rule, what still passes the window's inner edges comes back
// inside: a panel past the bottom is lifted to end on it, one past the left
// or the top starts on it (a panel out of sight helps nobody).
void Etiqueta_Dentro(Panel_Etiqueta& p, double ancho_interior, double alto_interior);

// The panel as Qt widgets inside the main window's frame Fratool (its three
// labels given; the icon, reference, rule and illustration made here).
class Etiqueta_Qt {
public:
    Etiqueta_Qt(QFrame* Fratool, QLabel* labTitulo, QLabel* LabOrden, QLabel* labTex);
    ~Etiqueta_Qt();
    Panel_Etiqueta estado;
    // Shows `estado` (sizes and places the frame, loads the pictures).
    void Pinta();
    Mide_Texto Mide() const;
    double Ancho_Interior() const;  // the main window's inner width, twips
    double Alto_Interior() const;   // and its inner height
    QFrame* marco() const;

private:
    struct Datos;
    std::unique_ptr<Datos> d_;
};

}  // namespace vlm::ordenes

// The panel of the main window (set by it; none in tests without one).
vlm::ordenes::Etiqueta_Qt* Etiqueta_Panel();
void Pon_Etiqueta_Panel(vlm::ordenes::Etiqueta_Qt* panel);

// Fills the panel for a command number; the caller places and shows it.
void Etiqueta_haz(std::int16_t numero);
// info 0 hides the panel; otherwise fills it from the texts, places it at
// (x + 200, y) (twips of the main window's inner area) and shows it.
void Etiqueta_pon(std::int16_t info, const std::string& titulo, const std::string& texto, const std::string& ayuda,
                  std::int32_t x, std::int32_t y);
// Group title, " - ", caption; " <>" for a number the table lacks; "" after
// a failure (reported).
std::string Etiqueta_Nombre(const std::string& numero);
