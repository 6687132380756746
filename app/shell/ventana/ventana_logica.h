#pragma once
// What the main window decides without a window: the command line, the font
// list file, the preferences read at load and written at close, the layout
// arithmetic, the usage statistics, the auto-scroll step, the profile marker
// point and the linear-work panel help. F_vlm only applies the results.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vlm::ventana {

// ---- Command line -------------------------------------------------------
struct Linea_Ordenes {
    std::string ruta;        // work file to open; empty: none
    bool leer_bak = false;   // offer the autosave copy
    bool ejemplos = false;   // open the links window after start-up
};
// The command line as one text (the arguments joined by blanks).
Linea_Ordenes Interpreta_Linea(std::string linea);

// ---- Font list ("fuentes_.txt") ------------------------------------------
inline constexpr int Maximo_Fuentes = 116;
struct Lista_Fuentes {
    std::array<std::string, Maximo_Fuentes + 1> nombres{};  // 0 never filled
    int cuenta = 0;
    int error = 0;  // 9: more than 116 entries (the first 116 kept)
};
// Entries by the sequential-input rules: a comma or a line end ends one,
// leading blanks and tabs skipped, a quoted entry runs to the next quote,
// trailing blanks cut. `texto` is UTF-8.
Lista_Fuentes Lee_Fuentes(std::string_view texto);

// ---- Numbers of the preferences -----------------------------------------
// A stored text read with the S_Val rules when it is a number ("," or "."
// decimal, "&H" hexadecimal); otherwise the default. "True"/"False" read
// -1/0.
double Numero_Pref(std::string_view texto, double defecto);
bool Logico_Pref(std::string_view texto, bool defecto);

// The preferences the main window keeps, with their design defaults.
struct Preferencias {
    bool restaura_posicion = false;    // "Velmora 2015" = 1
    std::int16_t Minutos_Autoguardado = 1;
    bool Cursor_Activado = true;
    std::int32_t Color_Pantalla = 0;
    std::int32_t ColorTriangulos = 65280, ColorFinas = 48383, ColorMaestras = 12631232;
    std::int32_t ColorFijo = 65535, EstiloColor = 1, Tamaño_Punto = 0;
    std::int32_t Altura_Texto_D = 2000;
    double Alto_Arbol = 1500, Alto_Capas = 4700;
    bool Lateral_Estado = true;        // stored "Estado"; Lateral_Visible starts as its negation
    double Ancho_BarraV = 780, Alto_BarraH = 1400;
    bool BarraV_Visible = true;
    std::int32_t Color_Atributo_Numero = 16777215, Color_Atributo_Nombre = 65535,
                 Color_Atributo_Codigo = 65280, Color_Atributo_Cota = 255;
    std::int32_t Pos_Atributo_Nombre = 1, Pos_Atributo_Numero = 2, Pos_Atributo_Codigo = 1,
                 Pos_Atributo_Cota = 3;
    std::int16_t chkHel = 0;
    std::int16_t Decimales_X = 2, Decimales_Y = 2, Decimales_Z = 2;
    std::string Version_CAD = "AutoCad 2010-12";
    std::int16_t Datos_Ocultos = 1;
    double Paso_Reja = 10;
    std::int16_t Barra_Fija = 0;
    // Load_6 and Load_9.
    std::string Idioma = "ES";
    std::int16_t Grupo_Iconos = 5;
    bool Acotar_Lado = true;
    bool Escala_Grafica_Ver = true;
    double Situa_X = 30, Situa_Y = 1530;  // daz and left of the properties panel
};
// Load_4's and Load_9's keys. Every number falls back to its default on its
// own: one bad text never skips the keys after it. Writes "Termina" = "0" and
// the CAD release text back, as the load does.
Preferencias Lee_Preferencias();
// What closing writes back (placement excluded): the settings the window
// itself holds. The text height, the decimals, the grid interval, the
// cross-hair, "Acotar Lado" and the CAD release are written by their own
// commands when the user changes them, so a close never puts back the values
// read at the load.
void Graba_Preferencias(const Preferencias& p, bool Lateral_Visible);

// The properties panel's place held inside the drawing frame (twips).
void Sujeta_Panel(double& daz, double& left, double alto_panel, double ancho_panel, double alto_marco,
                  double ancho_marco);

// ---- Layout (twips of the client area) ----------------------------------
struct Rect {
    double left = 0, daz = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
};
struct Medidas {
    double W = 0, H = 0;  // client size
    double menu_alto = 360;
    double menu_izquierda = 765;  // the logo's room left of the menu bar and the ribbon
    double barraH_alto = 1400, barraV_ancho = 780;
    double lateral_ancho = 4000;
    bool Lateral_Visible = true;
    double vscroll_ancho = 255, hscroll_alto = 255, vzoom_ancho = 255;
    double status_alto = 375, picSts_alto = 360;
    double frabot_ancho = 600, ico70_ancho = 360, labInforma_alto = 20;  // labInforma in pixels
    double pixeles_por_twip = 1.0 / 15;
};
struct Distribucion {
    Rect Menu011, CooBarH1, CooBarV1, fradraw, draw, fraLateral, imgSepara, VScroll1, HScroll1, VscrZoom,
        FraBot, stbPanel, coolStatus, picSts, Ico70;
    Rect labInforma;  // pixels of the drawing area
};
// The window's outer size kept at least 5000 x 3000 twips.
void Tamaño_Minimo(double& ancho, double& alto);
// Form_Resize's final placement (Ajustando_formulario included).
Distribucion Distribuye(const Medidas& m);
// The status labels' widths in `total` pixels: an equal share each where
// every text fits in it; else a label whose text needs more than its share
// takes it from those that need less, so that a long text (the coordinates,
// a count, a summary) is cut only when the labels together cannot hold
// what they show. The widths add up to `total`.
std::vector<int> Reparte_Ancho(const std::vector<int>& piden, int total);

// ---- Usage statistics ----------------------------------------------------
// "Velmora Tiempo": Total, Total T, Ordenes, Puntos. Total T adds only the
// time since the previous write (64-bit milliseconds).
class Estadistica_Uso {
public:
    void Inicia(std::int64_t ahora_ms) { inicio_ = ultimo_ = ahora_ms; }
    void Tiempoo(std::int64_t ahora_ms, std::int32_t nPtos);
    std::int32_t Numero_Ordenes = 0;
    std::int32_t Puntos_Maximo = 0;

private:
    std::int64_t inicio_ = 0, ultimo_ = 0;
};
// Run time of the statistics: ms / 1000 / 64.
double Tiempo_Uso(std::int64_t ms);

// ---- Auto-scroll ----------------------------------------------------------
// One nominal tick moves the view by half the cursor offset (dx·EE/2, world Y
// up); a late tick moves in proportion to the time that passed, capped at
// four ticks, so the speed does not depend on the timer's resolution.
inline constexpr int Periodo_Autoscroll_ms = 16;
bool Paso_Autoscroll(int dx, int dy, double EE, std::int64_t transcurrido_ms, double& Ox, double& oY);

// ---- Lists of the window -------------------------------------------------
// txtHuso1: "Huso 0 N" .. "Huso 60 N", then "Huso 0 S" .. "Huso 60 S".
std::vector<std::string> Husos();
std::vector<std::string> Lista_EV();       // Combo1
std::vector<std::string> Lista_Escalas();  // cmbEscala
std::vector<std::string> Lista_Colores();  // cmbColor

// ---- Background colour (command 9892) -------------------------------------
// The colour the picker's answer gives the drawing area; none when nothing
// was chosen. CAD colour 250 stands for pure black.
std::optional<std::int32_t> Color_Fondo(std::int32_t elegido, std::int32_t autocad);

// ---- Profile marker and linear-work panel --------------------------------
struct Punto2 {
    double x = 0, y = 0;
};
// The point at `distancia` along the polyline's vertices (the last vertex
// past the end; the origin for fewer than two vertices).
Punto2 Punto_a_Distancia(const std::vector<Punto2>& vertices, double distancia);

struct Ayuda_Panel {
    std::string titulo, orden, texto;
};
// The help of IcoN1(indice) of the linear-work panel; none for other kinds.
std::optional<Ayuda_Panel> Ayuda_Obra_Lineal(const std::string& clase, int indice, bool marco_rojo,
                                             std::int32_t eje);

}  // namespace vlm::ventana
