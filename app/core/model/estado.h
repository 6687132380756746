#pragma once
// The process-wide drawing state of the main program: the current drawing,
// the drawings store and its companions, the insertion buffer, the repair
// marks and the process flags. Everything here exists once for the whole run
// and is read and written directly by the commands, renderers and exchange
// routines; tests start from vlm::Estado_Reinicia().
//
// What the model needs from the main window, the view and the other
// subsystems goes through the services (app/core/servicios): replaceable
// hooks whose defaults do nothing harmful (the document text and the caption
// are kept in memory).
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "app/core/servicios/servicios.h"
#include "types/records.h"

// One list of selected entities: count and entity numbers 1..n.
struct t_Lista_Sel {
    std::int32_t n = 0;
    VArray<std::int32_t> L;
};

// The current drawing. Its parts mirror u_Velmora1 and keep its field names;
// the six display parts of u_Parametros are held as six separate values.
struct t_Dibujo_Actual {
    u_Puntos Pt;       // nPtos, Nmb, X, Y, z, Codigo, Inform, CapaP: nPtos + 1 elements each
    u_Triangulos Tr;   // triangles 0..NoTri; NoTri below 1 means no terrain model
    u_Conexiones Cn;   // polylines 1..NoPoli
    u_Texto TeX;       // texts 1..NoTex
    u_Capas Cp;        // layers 0..nocap; Cp.Caprincipal is only written by the stores
    std::int16_t Capa_Actual = 0;  // current layer, stored as Caprincipal
    udt_Curvas Cv;     // contour lines 1..NoCurvas and their parameters

    u_Zoom1 Zm;
    T_Puntos Pun;
    T_Polilineas Pols;
    T_Mdt Tri;
    T_Cuadricula Cua;
    T_Prefijo Pref;

    // Per-drawing flags, stored with the drawing.
    std::int16_t Mostrar_Bloques = 0;  // 0 or 1: first character of the record's OT
    bool Triangulos_Color = false;     // folded into EstiloTriangulos when stored
    bool Foto = false;                 // a raster photo belongs to the drawing

    // Layer of each terrain triangle given by the colouring by polylines
    // (1..NoTri; 0 or less: none), read by the triangle display and the
    // information panel. Not stored; loading an older drawing empties it.
    VArray<std::int32_t> Capa_Tri;

    // Selection.
    t_Lista_Sel Sel_Pol, Sel_Pun, Sel_Tex, Sel_Tri;
    std::int32_t Pol_Cursor = 0;      // polyline under the cursor
    bool Ventana_Sel = false;         // window selection in progress
};

// The insertion buffer filled by Bloque_Carga and read by the block drawers.
struct t_Dibujo_Bloque {
    u_Puntos Pt;
    u_Triangulos Tr;
    u_Conexiones Cn;
    u_Texto TeX;
    u_Capas Cp;
};

// Transient state tied to the current drawing, reset by Borra_Todo.
struct t_Transitorio {
    std::int32_t Perfil_Copia_n = 0;      // terrain copy handed to the profile engine; 0 = rebuild
    std::int32_t Polis_Pintadas[2] = {0, 0};  // the renderer's two polyline counters
    std::int32_t Curvas_Pintadas[2] = {0, 0}; // its two contour vertex counters
    std::int32_t Triangulos_Pintados = 0;     // its triangle counter
    double Vista_Interaccion[2] = {0, 0};     // two interaction values of the drawing view
    std::int32_t Estado_Orden = 0;            // command-state value
    double Extension_Bloques[4] = {0, 0, 0, 0}; // max X, min X, max Y, min Y of block insertions
    std::int32_t Superpuestos_n = 0;          // entities of a drawing laid over the view
};

// The 3D view. The drawing keeps its plan coordinates and its plan view
// record while the view is shown (Activa); the projection lives in the view's
// own buffer and is lent to the point arrays only while the view is painted
// or picked (ON), the plan then waiting in X_Planta, Y_Planta, Z_Planta.
struct t_Vista_3D {
    bool ON = false;      // the point arrays hold the projection right now
    bool Activa = false;  // the 3D view is shown
    u_Zoom1 Zoom_Planta;  // the plan view record while the view is shown (Zm holds the 3D one)
    double Xc = 0, Yc = 0, Zc = 0;  // reference point
    double Exagera = 1;             // vertical scale of the 3D view
    double Ra = -1.2, Rb = 0, Rc = 0;  // the turns about X, Y and Z (radians)
    double Desfase_Z = 1.0;            // added to the Z turn in every projection
};

// PDF output of the view onto a printer page.
struct t_Pdf_Salida {
    bool ON = false;
    std::int32_t W = 0, H = 0;  // page size in device pixels
};

// Process flags shared by the model, the autosave and the view.
struct t_Banderas {
    bool Cargando = false;  // a load asked for contours to be recomputed
    bool Callado = false;   // a job walks through drawings without showing them
    bool Cajeo = false;     // a box-cut computation runs: the view picture is kept
    bool Ocupado = false;   // the store is being restructured: the autosave waits
    // Redraws of the plan view, one for each (10 at start-up): the autosave
    // clock tells an interval with work from one without by it.
    std::int32_t Contador_Redibujos = 10;
};

extern t_Dibujo_Actual Dibujo_Actual;
extern u_Velmora2 Dibujos;
extern t_Dibujo_Bloque Dibujo_Bloque;
// A drawing received whole (Repon_Dibujo_de_Cad loads it); after a store, the
// stored record's heading only (see almacen.h).
extern u_Velmora1 Dibujo_Recibido;
extern u_Velmora Dibujo_Antiguo;
// Eight characters "0"/"1", one per kind of entity array (see limpieza.h).
extern std::string Marcas_Limpieza;
extern t_Banderas Banderas;
extern t_Transitorio Transitorio;
extern t_Vista_3D Vista_3D;
extern t_Pdf_Salida Pdf_Salida;
// Count and first index of PLANTA, LONGITUDINAL, SECCION, PERFIL, PLANOS and
// OTROS, in this order (count at 2k, first index at 2k + 1).
extern std::array<std::int32_t, 12> Numeros_de_Dibujos;
extern std::int32_t Indice_Datos1;  // the project data record (Busca_Datos1)
extern std::string Edicion_Texto;   // "2026"

namespace vlm {

// Back to the start-up state: empty drawing (one element 0 in each array),
// a store of records 0..1 with a = N = 1, marks "00000000", flags off, and
// every service back to its default (Servicios_Reinicia).
void Estado_Reinicia();

// The plan view record of the current drawing: Zm, or the one kept while the
// 3D view is shown. Every store of the drawing writes this one.
u_Zoom1& Zoom_de_Planta();


}  // namespace vlm
