#pragma once
// The main window and its panels, as the lower layers ask for them. Installed
// by the main window at start-up; an empty hook skips its step, except the
// caption and the document text, which are kept in memory by default.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vlm {

// One entry of the drawing area's context menu as the engine builds it
// before every show; the window only draws it.
struct Entrada_Menu {
    std::string nombre;   // the entry's design name ("mn_repetir_orden")
    std::string caption;
    bool visible = true;
    bool enabled = true;
    bool checked = false;
    bool separador = false;
};
using Menu_Modelo = std::vector<Entrada_Menu>;

// The layer list of the main window (ListView1, labCapaPrinc, linPrinc,
// Ico2(37)) as the refresh fills it.
struct Item_Capa {
    std::int32_t indice = 0;
    std::string nombre;
    std::int32_t icono = 0;
    std::int32_t color = 0;        // swatch colour
    std::int32_t tiplin = 0;       // swatch line style (the pen styles 0 solid .. 4 dash-dot-dot)
    std::string sub[4];            // swatch column (empty: the list draws the line), points, polylines, texts
    std::string tooltip;
    bool marcada = false;
};
class Vista_Capas {
public:
    virtual ~Vista_Capas() = default;
    virtual void Limpia() = 0;
    virtual void Añade(const Item_Capa& item) = 0;
    virtual void Capa_Principal(const std::string& nombre, std::int32_t color_texto, std::int32_t color_capa) = 0;
    // Row i (layer i): its icon and check mark rewritten, and selected when asked.
    virtual void Fila(std::int32_t /*i*/, std::int32_t /*icono*/, bool /*marcada*/, bool /*elegir*/) {}
    // Layer of the selected row (0: none).
    virtual std::int32_t Fila_Elegida() const { return 0; }
    // Text colour of labCapaPrinc alone.
    virtual void Color_Capa_Principal(std::int32_t /*color_texto*/) {}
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
    // Another drawing became current without a rebuild: its node (`clave`)
    // becomes the current row, its folder open and the row in sight, and the
    // header shows what the tree's panel state (Panel_Arbol) now holds.
    virtual void Marca_Actual(const std::string& clave) { (void)clave; }
};

// What the error report reads of the drawings store and the main window.
struct EstadoPrograma {
    bool almacen_dimensionado = false;  // Dibujos.D has elements
    std::int32_t N = 0;                 // Dibujos.N
    std::int32_t ubound_D = -1;         // upper bound of Dibujos.D
    std::int32_t a = 0;                 // current drawing
    std::string nombre_actual;          // Dibujos.D(a).Nombre
    std::string titulo_ventana;         // caption of the main window
    std::string etiqueta_version;       // caption of LabVersion
};

struct Servicio_Ventana {
    Vista_Capas* capas = nullptr;  // the layers list, main window
    Vista_Arbol* arbol = nullptr;  // the project tree, main window
    // What the error report reads of the store and the window, main window;
    // unset, the report leaves these out.
    std::function<EstadoPrograma()> Estado_Programa;
    // Window caption, main window. A replacement must keep Caption_Actual()
    // up to date (call the default it replaces): the work-file commands read
    // the project's path back from it.
    std::function<void(const std::string&)> Caption_Pon;
    std::function<void(const std::string&)> Texto1_Pon;  // document text box (WM_SETTEXT), main window
    std::function<std::string()> Texto1_Lee;             // its text, main window
    std::function<void()> Texto1_Oculta;                 // hides the document text box, main window
    std::function<void()> Panel_Documento_Muestra;       // fraaPDF visible and in front, main window
    std::function<std::string()> Carpeta_Programa;       // program folder, start-up
    std::function<std::string()> Tipo_Fichero_Obra;      // "VEL", main window
    std::function<std::string()> Carpeta_Fichero_Actual; // folder of the current work file, main window
    std::function<void(int i, const std::string&)> Etiqueta;  // status label LabXYZ(i), main window
    std::function<void(const std::string&)> LabPol_Pon;       // polyline vertex total label LabPol, main window
    std::function<void()> Capas_Recuento;  // next redraw refreshes the layer counts, layers panel
    // Selection counts last shown (points, polylines, texts), and the
    // selection shown again, properties panel.
    std::function<void(std::int32_t, std::int32_t, std::int32_t)> Sel_Cuentas_Mostradas;
    std::function<void()> Capa_Nueva_Propiedades;             // layer creation dialog, main window
    std::function<void(std::int16_t&, bool&)> Elige_Dibujo;   // drawing chooser (0 = cancelled), main window
    std::function<void(bool)> Etiqueta_Deshacer;              // undo "X" label, main window
    std::function<void(bool, bool)> Iconos_Deshacer;          // undo and redo icons, main window
    std::function<void(const std::string&)> Informa;          // autosave label (hidden with ""), main window
    std::function<void(int&)> Autoguardado_Propiedades;       // autosave interval dialog (0 = off), main window
    std::function<void()> Reloj_Autoguardado_Para;            // stops the autosave clock, start-up
    // The forms library's notice windows (compatibility, news), main window.
    std::function<void()> Compativilidad, Novedades;
    // The links and resources window (c_Enlaces.Show with the online flag): the
    // path chosen, "F12", or empty; main window. Unset: empty.
    std::function<std::string(std::int16_t en_linea)> Enlaces_Muestra;
    std::function<void()> Buscador_Ordenes;  // the command finder, main window
    // Cursor position in twips of the screen, main window; unset: the desktop's cursor.
    std::function<void(double& x, double& y)> cursor_twips;
    // Runs a command of the icon bars (1871..1886); false for any other number, main window.
    std::function<bool(const std::string&)> Orden_Barras_Iconos;
    std::function<void(bool)> Barras_Vista_3D;  // the icon bars follow the 3D view switched on/off, main window
    std::function<void()> Barras_Idioma;        // the icon bars refilled after a change of language, main window
    // ---- What the command engine asks of the main window ----
    // The central error report (message, source, alternative source); unset,
    // the engine hands its errors to Error_Informe itself.
    std::function<void(const std::string&, const std::string&, const std::string&)> Informe_Error;
    std::function<void(const std::string&)> Panel_Dato;  // status panel "Dato"
    std::function<void()> Tiempoo;                        // usage statistics written
    std::function<void()> Puntero_Pantalla_Defecto;       // screen pointer back to the default
    std::function<bool()> Caja_Visible;                   // the command box txtSts is shown
    std::function<void()> Caja_Foco;                      // focus to txtSts
    std::function<void()> Foco_Area;                      // focus to the drawing area
    std::function<void()> Recursos;                       // help and resources window (F1)
    std::function<void()> Registro_Borra_Abre;            // settings deletion dialog (Ctrl+F12)
    std::function<bool()> Auto_Scroll;                    // chkMover ticked
    std::function<void(bool)> Auto_Scroll_Pon;            // chkMover set
    std::function<void()> Auto_Scroll_Arranca;            // TimerXY on, pointer's screen position kept
    std::function<void(const std::string&)> Lateral_Actualiza;  // side panel refresh
    std::function<void()> Lateral_Muestra_Oculta;         // side entity panel shown or hidden, window laid out again
    // The results frame Frame7 at the upper left of the drawing area: Label3
    // shows the text, ProgressBar2 a value of a maximum; main window.
    std::function<void(const std::string&)> Resultados_Muestra;
    std::function<void(int valor, int maximo)> Resultados_Progreso;
    std::function<void()> Resultados_Oculta;
    std::function<void()> Sugerencia;                     // tip-of-the-day window
    std::function<void()> Capas_Actualiza;                // CAPAS_ACTUALIZA: the layer list refreshed
    std::function<void(bool)> Menu_Bloquear;              // menu bar control's Bloquear1
    // The hint beside the pointer.
    std::function<void(bool)> Pista_Visible;   // labInforma, picImagen, Shape1 shown or hidden
    std::function<void()> Pista_Oculta_Todo;   // labInforma emptied and hidden, picImagen hidden
    std::function<void()> Paneles_Oculta;      // Fratool and FraInf hidden, timerInf stopped
    std::function<void()> Informacion_Oculta;  // FraInf hidden, timerInf stopped
    std::function<void(float, float)> Informa_Coloca;  // the tip moved beside the pointer
    std::function<void(bool)> Barra_Polcrea;   // polyline construction toolbar loaded and shown / closed
    std::function<bool()> Barra_Polcrea_Visible;
    std::function<void()> Barra_Perfil_Oculta;
    std::function<void()> Arbol_de_Trabajo;
    std::function<void(int)> Capa_Actual_Pon_Si_Cero;  // context menu: layer 0 current becomes 1
    // The context menu shown; the chosen entry's name ("" none).
    std::function<std::string(const Menu_Modelo&)> Menu_Muestra;
    std::function<std::string()> Caja_Angulo, Caja_Distancia;  // txtAng, TxtDist texts
};

Servicio_Ventana& servicio_ventana();

// The caption and the document text last given to the default hooks.
const std::string& Caption_Actual();

}  // namespace vlm
