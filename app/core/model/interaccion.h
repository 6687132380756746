#pragma once
// State and neighbouring services used by the drawing-store commands, the
// project tree, block drawing, drag previews, the layer list and the
// importers. What belongs to the renderer, the entity operations, the
// command engine and the main window is reached through replaceable hooks;
// the defaults below do the least sound thing headless (append a point,
// create a layer, nothing drawn), so every routine runs in tests.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/core/model/estado.h"
#include "platform/gdi/gdi.h"

// Mouse step state of the command engine (the drag and entity move).
struct t_Raton_Estado {
    double P1x = 0, P1y = 0;  // drag start, world
    double P2x = 0, P2y = 0;  // current pointer, world
    std::int32_t Punto_Picado = 0;
    std::int32_t Triangulos_Afectados = 0;
    std::int32_t Polis_Afectadas[2] = {0, 0};
    std::int32_t Punto_Moviendo = 0;
    std::int32_t Punto_Movido_Ultimo = 0;
};

// Insertion state shared with the block painter.
struct t_Insercion {
    double X = 0, Y = 0;          // insertion offset (also the drag vector)
    double Escala = 1;            // pending scale, 1 = none
    double Rotacion = 0;          // pending rotation, grads, 0 = none
};

// Display state of the view that the drag repaint reads.
struct t_Vista_Estado {
    std::int32_t Curvado_Color = 0;    // coloured-contour state
    std::int32_t Curvado_Rapido = 0;   // fast-contour state
    std::int32_t Triangulos_Lineas = 0;  // wireframe switch
    std::int32_t Flechas = 0;          // slope arrows shown
    bool Bloques_Suprimidos = false;   // PDF output: around one general redraw
    bool Imagen_Caducada = false;      // saved view image stale (zoom/pan)
    // Sheet frame recorded by the PDF output.
    std::string Marco_Nombre;
    std::int32_t Marco_Punto = 0;
    std::string Marco_Modo;            // "C": sheet mode
    std::int32_t Capa_Aplicada = 0;    // layer last applied from the list
    std::int32_t Ver_Puntos = 1, Ver_Polis = 1, Ver_Textos = 1;  // side-panel switches
    std::int32_t Color_Texto_Interfaz = 8388608;
};

// One attribute point of the loaded block.
struct t_Atributo {
    double X = 0, Y = 0, Xr = 0, Yr = 0;
    std::string Codigo;
};

// Per-layer counts: points, polylines, texts.
struct t_Cuenta_Capa {
    std::int32_t Puntos = 0, Polis = 0, Textos = 0;
};

extern t_Raton_Estado Raton_Estado;
extern t_Insercion Insercion;
extern t_Vista_Estado Vista_Estado;
extern std::int32_t Atributos_n;
extern VArray<t_Atributo> Atributos;        // 1..Atributos_n
extern VArray<t_Cuenta_Capa> Cuentas_Capas;  // 0..nocap
extern std::int32_t Eje_Actual;              // current axis of the linear works

namespace vlm {

// The layer list of the main window (ListView1, labCapaPrinc, linPrinc,
// Ico2(37)) as the refresh fills it.
struct Item_Capa {
    std::int32_t indice = 0;
    std::string nombre;
    std::int32_t icono = 0;
    std::int32_t color = 0;        // swatch colour
    std::string sub[4];            // swatch text, points, polylines, texts
    std::string tooltip;
    bool marcada = false;
};
class Vista_Capas {
public:
    virtual ~Vista_Capas() = default;
    virtual void Limpia() = 0;
    virtual void Añade(const Item_Capa& item) = 0;
    virtual void Capa_Principal(const std::string& nombre, std::int32_t color_texto, std::int32_t color_capa) = 0;
};

// One node of the project tree.
struct Nodo_Arbol {
    std::string clave, texto, padre;  // padre empty: daz-level folder
    std::int32_t imagen = 0, imagen_sel = 0;  // 0: none
};
// What the tree shows after a rebuild.
struct Arbol_Vista {
    std::vector<Nodo_Arbol> nodos;
    std::string abrir;      // folder to expand, empty: none
    std::string elegido;    // node to select, empty: none
    std::string labArbol, labClase, labD;
};
class Vista_Arbol {
public:
    virtual ~Vista_Arbol() = default;
    virtual void Muestra(const Arbol_Vista& a) = 0;
    virtual void Quita_Nodo(std::int32_t indice) = 0;  // 1-based node index
};

struct Servicios_Modelo {
    platform::Superficie* draw = nullptr;  // the drawing area
    Vista_Capas* capas = nullptr;
    Vista_Arbol* arbol = nullptr;

    // Drawing view and renderer.
    std::function<void()> Vista_Repon_Imagen;
    using Pintor = std::function<void(platform::Superficie&, std::int16_t)>;
    Pintor Dibuja_Puntos_1, Dibuja_Polilinea1, Dibujo_Curvado_Color1, Dibuja_Curvado_Rapido,
        Dibuja_Triangulos_Lineas, Dibuja_Triangulos, Dibuja_Flechas_Pendiente;
    std::function<void(platform::Superficie&)> Dibuja_Textos_Seleccion;
    std::function<void(platform::Superficie&, double, double, double, std::int32_t, bool)> Bloq_pinta;
    std::function<void(std::int32_t)> Secc_Tipo_eje;
    // Block codes and the store lookup of the primitives (defaults below).
    std::function<void(std::string& codigo, std::string& nombre, double& rotacion, double& escala)> Bloque_Codigo_Lee;
    std::function<std::int32_t(const std::string& nombre)> Dibujo_Datos_Busca;
    std::function<void(bool)> Cursor_Ocupado;  // hourglass on/off
    std::function<void()> Panel_Documento_Muestra;  // fraaPDF visible and in front
    std::function<std::string()> Carpeta_Fichero_Actual;  // folder of the current work file

    // Entity operations (defaults below).
    std::function<std::int32_t(const std::string& nombre, double x, double y, double z, const std::string& codigo)>
        Punto_crea;
    std::function<void(const std::string& nombre, bool activa, std::int32_t color, std::int16_t tiplin)> Capas_crea;
    std::function<void()> Comprueba_Nombres_capas;
    std::function<void(bool)> Pol_Color_y_Dibuja;
    std::function<void()> MaxMin_MDT;

    // Long processes.
    std::function<void(const std::string&)> Inicia;
    std::function<void()> Finaliza;
    std::function<void(bool)> Lectura;
};

Servicios_Modelo& servicios_modelo();
// Default services and the state above back to start.
void Interaccion_Reinicia();

// Default entity operations, usable by hooks that extend them.
std::int32_t Punto_Añade_Basico(const std::string& nombre, double x, double y, double z, const std::string& codigo);
void Capa_Añade_Basica(const std::string& nombre, bool activa, std::int32_t color, std::int16_t tiplin);
void Nombres_Capas_Repara_Basico();
void Pol_Color_Basico(bool);
void MaxMin_MDT_Basico();
// "**name/scale/rotation" (cut at a comma from the second character on):
// rotation 0 and scale 1 unless given; scale 1 when not positive.
void Bloque_Codigo_Lee_Basico(std::string& codigo, std::string& nombre, double& rotacion, double& escala);
// First drawing 1..N, not "DATOS1", named exactly so; 0 when none.
std::int32_t Dibujo_Datos_Busca_Basico(const std::string& nombre);

// Lets pending window messages through at most once in a while, never
// inside a paint and never re-entered (installed by the Qt side).
void set_bombeo_eventos(std::function<void()> bombea);
void Bombea_Eventos();

}  // namespace vlm
