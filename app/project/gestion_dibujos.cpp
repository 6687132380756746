/*
 * Adds, copies, renames, sorts, removes and switches the drawings of the open project, and answers
 * the clicks, keys and menu items of the project tree. The records sit in Dibujos.D from index 1
 * to Dibujos.N, with Dibujos.a as the current one, while Dibujo_Actual holds the drawing being
 * worked on. A switch therefore follows an order: clear the undo levels, store the drawing and
 * load the target, show it, then record a first undo level and bring the tree into line. Code that
 * moves or drops records has to correct Dibujos.a through Pon_Indice as it goes. Window, view and
 * progress calls go through service hooks that may be empty, so they are tested before use.
 */
#include "app/project/gestion_dibujos.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>
#include <utility>
#include <vector>

#include "app/core/model/almacen.h"
#include "app/core/model/arbol.h"
#include "app/core/model/borra.h"
#include "app/core/model/capas.h"
#include "app/core/model/clases.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/interaccion.h"
#include "app/core/servicios/edicion.h"
#include "app/core/servicios/ordenes.h"
#include "app/core/servicios/ventana.h"
#include "app/core/util/ayudas.h"
#include "app/core/util/textos_valor.h"
#include "app/project/deshacer.h"
#include "app/project/ordenes_fichero.h"
#include "app/project/proyecto.h"
#include "common/carpetas.h"
#include "common/errores.h"
#include "common/hilos.h"
#include "common/texto.h"
#include "libs/Vlm4_prop/c_prop1.h"
#include "platform/dialogs/dialogos.h"
#include "platform/shell/shell.h"

// Recomputed from zero by Numero_Bloques and Pol_Numero_Vertices for the current drawing. In the
// 3D view both stay at 0.
std::int32_t Bloques_Numero = 0;
std::int32_t Pol_Vertices_Total = 0;

namespace {

namespace msg = vlm::platform::msg;
namespace resp = vlm::platform::resp;

void informa(const std::string& m, const std::string& l) { vlm::informe_errores(m, l); }
int MsgBox(const std::string& t, int e, const std::string& titulo) {
    return vlm::platform::dialogos().MsgBox(t, e, titulo);
}

// Index 0 is accepted, since slot 0 exists beside the records; anything negative or past the array
// throws instead of reading outside it. The result refers into the store, so take it after the
// array has been resized, not before.
u_Velmora1& reg(std::int32_t i) {
    if (i < 0 || static_cast<std::size_t>(i) >= Dibujos.D.size()) throw vlm::VbError(9, "Subscript out of range");
    return Dibujos.D[static_cast<std::size_t>(i)];
}

// The cast to unsigned char is needed because toupper has undefined behaviour for negative values,
// which a plain char gives for bytes above 127, such as those of accented letters.
std::string mayus(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

void redibuja() {
    if (vlm::servicio_vista().Dibuja_Entidades) vlm::servicio_vista().Dibuja_Entidades();
}
void arbol() { Arbol_de_Trabajo(); }
void respira() {
    if (vlm::servicio_proceso().Atiende_Mensajes) vlm::servicio_proceso().Atiende_Mensajes();
}

// Both the full class name and its two-letter short form count, so a record whose class has not
// yet been through Ordena_Dibujos is still treated as a document.
bool es_documento(const std::string& c) { return c == "OTROS" || c == "OT"; }

// Keys of drawing nodes begin with "X"; every other key is a folder. No key
// (no node clicked yet, as after opening a project) is the current drawing,
// the one the tree shows chosen and the commands act on.
bool es_carpeta(const std::string& clave) { return !clave.empty() && clave[0] != 'X'; }

// Record i of the current class is a drawing that the editor and the sort list.
const std::array<std::string_view, 7> kOrden_Editor = {"PLANTA", "LONGITUDINAL", "SECCION", "PERFIL",
                                                       "BLOQUE", "PLANOS", "OTROS"};

}  // namespace

namespace vlm {

// The position in this table is the argument of Dibujo_Añade_de_Clase, and the seven global
// commands further down pass it as a literal from 0 to 6. Reordering rows would make those
// commands add the wrong class. The fourth column is the menu item name that
// Acciones_Arbol_Proyecto compares against.
const std::array<Clase_Dibujo, 7> Clases_Dibujo = {{
    {"PLANTA", "Añadir_Planta_Velmora", 1511, "mn_arb_c_Planta", "Planta", "Planta_", "Añadir Planta Velmora - Error nº "},
    {"LONGITUDINAL", "Añade_LONGITUDINAL_Velmora", 1512, "mn_arb_c_Long", "Longitudinal", "Longitudinal_",
     "Añade LONGITUDINAL Velmora - Error nº "},
    {"PERFIL", "Añade_PERFIL_Velmora", 1513, "mn_arb_c_Perfil", "Perfil", "Perfil_", "Añade PERFIL Velmora - Error nº "},
    {"SECCION", "Añade_SECCION_Velmora", 1514, "mn_arb_c_secc", "Seccion Tipo", "TIPO ", "Añade SECCION Velmora - Error nº "},
    {"PLANOS", "Añade_PLANOS_Velmora", 1515, "mn_arb_c_Plano", "Plano", "Plano_", "Añade PLANOS Velmora - Error nº "},
    {"BLOQUE", "Añade_BLOQUES_Velmora", 1516, "mn_arb_c_Bloque", "Bloque", "Bloque_", "Añade BLOQUES Velmora - Error nº "},
    {"OTROS", "Añade_OTROS_Velmora", 1517, "mn_arb_c_documet", "Documento", "Otros_", "Añade OTROS Velmora - Error nº "},
}};

// These codes are not positions in Clases_Dibujo: BLOQUE has no code, so 5 means OTROS here but
// BLOQUE in the table. A code outside 0 to 5 gives an empty text, which the callers take as "leave
// the class as it is".
std::string Clase_de_Codigo(std::int32_t codigo) {
    static const char* const c[] = {"PLANTA", "LONGITUDINAL", "PERFIL", "SECCION", "PLANOS", "OTROS"};
    return codigo >= 0 && codigo <= 5 ? c[codigo] : "";
}

// Counts the records of a class, not of a name, comparing without regard to ASCII case. The loop
// is bounded by both N and the array size, so it holds even while the two differ during an
// addition.
std::int32_t Dibujos_Cuenta_Nombre(const std::string& clase) {
    const std::string c = mayus(clase);
    std::int32_t n = 0;
    for (std::int32_t i = 1; i <= Dibujos.N && static_cast<std::size_t>(i) < Dibujos.D.size(); ++i)
        if (mayus(Dibujos.D[static_cast<std::size_t>(i)].CLASE) == c) ++n;
    return n;
}

void Dibujo_Añade_de_Clase(std::size_t k) {
    const Clase_Dibujo& cl = Clases_Dibujo.at(k);
    const std::string clase(cl.clase);
    try {
        auto& S = Dibujos;
        // The two branches differ because a project without records has nowhere to store the
        // current drawing. One is made for it first; otherwise the drawing goes back into the
        // record it came from.
        if (S.N < 1) {
            // No record yet: the current drawing becomes record 1, named after the work file.
            S.N = 1;
            vlm::Pon_Indice(1, vlm::Cambio::Sigue);
            S.D.ReDimPreserve(1);
            Velmora_Haz();
            reg(1).CLASE = clase;
            reg(1).Nombre = S_Extrae_Nomb_sin_Ext(Ruta_del_Titulo());
        } else {
            // Has to run before Borra_Todo, which clears the working drawing; stored any later,
            // the user's work would be lost.
            Haz_Dibujo_Actual();
        }
        Borra_Todo();
        Inicia_Dibujo_Vacio(false);
        S.N += 1;
        // Cambio::Sigue is passed where the working drawing goes along with the new index, and
        // Cambio::Descarta where the record behind the index was removed, replaced or swapped for
        // another one.
        vlm::Pon_Indice(S.N, vlm::Cambio::Sigue);
        S.D.ReDimPreserve(S.N);
        u_Velmora1& r = reg(S.N);
        r.CLASE = clase;
        // The class is set on the line above, so the count already includes this record and
        // numbering starts at 1. With two PLANTA drawings in the store, the new one is counted as
        // the third and is named "Planta_3".
        r.Nombre = std::string(cl.prefijo) + std::to_string(Dibujos_Cuenta_Nombre(clase));
        arbol();
        if (clase == "SECCION") {
            if (servicio_vista().Zoom_Extensiones) servicio_vista().Zoom_Extensiones();
        } else {
            redibuja();
            if (clase == "OTROS") {
                if (servicio_ventana().Texto1_Pon) servicio_ventana().Texto1_Pon("");
                if (servicio_ventana().Panel_Documento_Muestra) servicio_ventana().Panel_Documento_Muestra();
            }
        }
    } catch (...) {
        // A failure may come while a read is marked as in progress, so the mark is lowered before
        // the error is shown.
        if (servicio_proceso().Lectura) servicio_proceso().Lectura(false);
        detail::informa_seguro(informa, std::string(cl.error), std::current_exception());
    }
}

// Builds parallel lists, one row per drawing, grouped in the order of kOrden_Editor. The ordenes
// column keeps each row's store index, which is how Editod_Dibujos finds the record again. A store
// holding a PERFIL in 1 and a PLANTA in 2 gives row 1 with index 2 and row 2 with index 1. Records
// of other classes, such as DATOS1, get no row.
Lista_Dibujos Lista_para_Editor() {
    Lista_Dibujos l;
    auto pon = [&](std::int32_t i, const u_Velmora1& r) {
        l.nombres.push_back(r.Nombre);
        l.clases.push_back(r.CLASE);
        const Entidades_Ref e = r.Entidades();
        l.puntos.push_back(e.Pt.nPtos);
        l.polilineas.push_back(e.Cn.NoPoli);
        l.triangulos.push_back(e.Tr.NoTri);
        l.textos.push_back(e.TeX.NoTex);
        l.reserva.push_back(0);
        l.ordenes.push_back(i);
    };
    // A blank row 0 makes the real rows start at 1 like the store; this is also why l.n is the
    // size less one.
    pon(0, u_Velmora1{});
    for (std::string_view c : kOrden_Editor)
        for (std::int32_t i = 1; i <= Dibujos.N; ++i)
            if (reg(i).CLASE == c) pon(i, reg(i));
    l.n = static_cast<std::int32_t>(l.nombres.size()) - 1;
    return l;
}

// The slot is a function-local static, so it exists from its first use whatever the start-up
// order. It begins empty, and Editod_Dibujos then does nothing. The function put here edits the
// list in place and returns false to drop the edit.
std::function<bool(Lista_Dibujos&)>& Editor_Dibujos() {
    static std::function<bool(Lista_Dibujos&)> f;
    return f;
}

// 8120 has no entry. It falls to the default like any unknown number, and Ejemplo_Abre does
// nothing on an empty name.
std::string Ejemplo_Fichero(std::int32_t k) {
    switch (k) {
        case 8111: return "Zanjas_01.vel";
        case 8112: return "Zanjas_02.vel";
        case 8113: return "Zanjas_03.vel";
        case 8114: return "LIDAR_37000.vel";
        case 8115: return "Urbanización.vel";
        case 8116: return "Bloques.vel";
        case 8117: return "Topo.pun";
        case 8118: return "Acotaciones.vel";
        case 8119: return "Plataforma 01.vel";
        case 8121: return "Plataforma 02 - Sin compensar.vel";
        case 8122: return "Plataforma 03 - Compensada.vel";
        default: return "";
    }
}

}  // namespace vlm

void Añadir_Planta_Velmora() { vlm::Dibujo_Añade_de_Clase(0); }
void Añade_LONGITUDINAL_Velmora() { vlm::Dibujo_Añade_de_Clase(1); }
void Añade_PERFIL_Velmora() { vlm::Dibujo_Añade_de_Clase(2); }
void Añade_SECCION_Velmora() { vlm::Dibujo_Añade_de_Clase(3); }
void Añade_PLANOS_Velmora() { vlm::Dibujo_Añade_de_Clase(4); }
void Añade_BLOQUES_Velmora() { vlm::Dibujo_Añade_de_Clase(5); }
void Añade_OTROS_Velmora() { vlm::Dibujo_Añade_de_Clase(6); }

// Appends a record with class tipo and name nombre. tipo1 and nombre1 matter only when the project
// has exactly one drawing: that drawing is first written to record 1 under them. Called with N at
// 1, it ends with records 1 and 2; with N at 3, record 4 is added and the first pair is ignored.
void Dibujo_Añade_Tipo(std::int32_t tipo1, const std::string& nombre1, std::int32_t tipo, const std::string& nombre) {
    auto& S = Dibujos;
    if (S.N == 1) {
        // ReDim without Preserve starts the array afresh, so record 1 holds just what
        // Haz_Dibujo_Actual writes into it.
        S.D.ReDim(1);
        vlm::Pon_Indice(1, vlm::Cambio::Sigue);
        S.N = 1;
        Haz_Dibujo_Actual();  // into record 1
        if (const std::string c = vlm::Clase_de_Codigo(tipo1); !c.empty()) reg(1).CLASE = c;
        reg(1).Nombre = nombre1;
    }
    S.N += 1;
    S.D.ReDimPreserve(S.N);
    vlm::Pon_Indice(S.N, vlm::Cambio::Sigue);
    if (const std::string c = vlm::Clase_de_Codigo(tipo); !c.empty()) reg(S.N).CLASE = c;
    reg(S.N).Nombre = nombre;
}

// The append step of Dibujo_Añade_Tipo on its own, followed by a rebuild of the tree. The working
// drawing is neither stored nor cleared here; a caller that needs that does it itself.
void Dibujo_Añade_Clase(std::int32_t tipo, const std::string& nombre) {
    auto& S = Dibujos;
    S.N += 1;
    S.D.ReDimPreserve(S.N);
    vlm::Pon_Indice(S.N, vlm::Cambio::Sigue);
    if (const std::string c = vlm::Clase_de_Codigo(tipo); !c.empty()) reg(S.N).CLASE = c;
    reg(S.N).Nombre = nombre;
    arbol();
}

void Dibujo_Pon_Registro(std::int32_t indice, const u_Velmora1& registro) {
    if (indice > Dibujos.N || indice < 1) {
        MsgBox("error es mayor", msg::OK, "");
        return;
    }
    // The whole record is about to be replaced, so what was held for this index no longer applies
    // and is discarded, not carried along.
    vlm::Pon_Indice(indice, vlm::Cambio::Descarta);
    reg(indice) = registro;
}

// Replaces the project by a single drawing. The new project has to be started first, since that
// would otherwise wipe the record; reg throws if it leaves no slot 1.
void Dibujo_Uno_Pon(const u_Velmora1& registro) {
    M_inicia_fichero();
    reg(1) = registro;
}

void M_Añade_Longitudinal(const std::string& nombre) {
    vlm::Atrapa("M_Añade_Longitudinal  - Error nº ", [&] {
        auto& S = Dibujos;
        S.N += 1;
        S.D.ReDimPreserve(S.N);
        vlm::Pon_Indice(S.N, vlm::Cambio::Sigue);
        // The index already names the new record, so the working drawing is stored there and
        // becomes the longitudinal. Class and name are written afterwards so that the store cannot
        // overwrite them.
        Velmora_Haz();
        reg(S.a).CLASE = "LONGITUDINAL";
        reg(S.a).Nombre = nombre;
        arbol();
    }, informa);
}

void M_Elige_Tipo(std::string& tipo) {
    vlm::Atrapa("C Tipo Dibujo  - Error nº ", [&] {
        respira();
        c_Prop1 p;
        p.Caption = "Tipo de dibujo:";
        const std::int32_t fila = p.Add(p3_ListaPs, "Tipo", std::string());
        static const char* const tipos[] = {"PLANTA", "LONGITUDINAL", "PERFIL", "SECCION", "PLANOS", "BLOQUE", "OTROS"};
        for (const char* t : tipos) p.AddItem(fila, t);
        p.DefaultItem(fila, 1);
        p.Show();
        // Cancelling, or closing without a change, leaves tipo as the caller passed it, so the
        // caller should give it a meaningful value beforehand.
        if (!p.Cambios || p.A_Anular) return;
        const auto k = static_cast<std::int32_t>(vlm::numero_de_variante(p.PropertyGet(fila)));
        // The list property yields a row number counted from 1: row 4 gives tipos[3], "SECCION".
        // The range test keeps an unexpected value from indexing outside the array.
        if (k >= 1 && k <= 7) tipo = tipos[k - 1];
    }, informa);
}

namespace {

// Steps 2 to 5 of the reset, `nuevo` starting a new project before the redraw.
void reinicia_dibujo(bool conservar_capas, bool nuevo) {
    // Points themselves survive the reset: triangles, polylines and texts have their counts set to
    // zero below, while nPtos is left alone. Layers are kept only if asked for and if there are
    // some; a drawing with no layers takes the rebuild branch either way.
    auto& d = Dibujo_Actual;
    bool b = false;
    if (conservar_capas && d.Cp.nocap != 0) {
        CAPAS_ACTUALIZA(b);
    } else {
        // The old layers are about to go, so every point is moved to layer 1, the "Puntos" layer
        // made just below. Without this, points would keep numbers of layers that no longer exist.
        d.Pt.CapaP.ReDim(std::max<std::int32_t>(d.Pt.nPtos, 0));
        for (std::int32_t i = 1; i <= d.Pt.nPtos; ++i) d.Pt.CapaP[static_cast<std::size_t>(i)] = 1;
        d.Cp.Capas.ReDim(1);
        d.Cp.Capas[1].Nombre = "Puntos";
        d.Cp.Capas[1].activa = VTrue;
        d.Cp.nocap = 0;
        d.Cp.Capas[0] = udt_capa{};
        d.Capa_Actual = 1;
    }
    d.Tr.NoTri = 0;
    d.Cn.NoPoli = 0;
    d.TeX.NoTex = 0;
    d.Pref.ON = 0;
    Borra_Curvado();
    Borra_MDT();
    CAPAS_ACTUALIZA(b);
    if (vlm::servicio_vista().Zoom_Extensiones) vlm::servicio_vista().Zoom_Extensiones();
    arbol();
    if (vlm::servicio_vista().Borra_Imagen_Vista) vlm::servicio_vista().Borra_Imagen_Vista();
    // The new project starts once the working drawing is empty and before the redraw, so the
    // screen shows the new state.
    if (nuevo) M_inicia_fichero();
    redibuja();
}

}  // namespace

// Resets the working drawing and leaves the other records of the project alone;
// Inicia_Fichero_Vacio does the same work but also starts a new project.
void Inicia_Dibujo_Vacio(bool conservar_capas) {
    Dibujo_Actual.Zm.Def_Vert = 1;
    reinicia_dibujo(conservar_capas, false);
}

void Inicia_Fichero_Vacio(bool conservar_capas) { reinicia_dibujo(conservar_capas, true); }

namespace {

// The tree's header for store index `indice` (a drawing node's, or 0 for a
// folder) while drawing a is current, as a click on a node writes it.
void cabecera_del_arbol(std::int32_t indice) {
    // Class and name come from the current drawing, but the position comes from indice, so
    // clicking a folder changes the numbers and keeps the name.
    auto& P = vlm::Panel_Arbol();
    P.labArbol = reg(Dibujos.a).CLASE + " - ";
    // Puts a blank in front of numbers that are not negative. Position 2 of 5 reads " 2 /  5",
    // with two blanks before the 5.
    auto firmado = [](std::int32_t v) { return (v >= 0 ? " " : "") + std::to_string(v); };
    const vlm::Posicion_Arbol p = vlm::Arbol_Posicion(indice);
    P.labD = firmado(p.posicion) + " / " + firmado(p.cuenta);
    P.labClase = reg(Dibujos.a).Nombre;
}

// The tree follows a switch made without a click on it (the arrows, Home and
// End, a command that shows another drawing): the current drawing's row is
// the tree's current row, in sight, under a header that names it.
void sigue_en_el_arbol() {
    // The index can be out of step with N or the array while records are being added or removed;
    // the tree is then left as it is instead of letting reg throw.
    if (Dibujos.a < 1 || Dibujos.a > Dibujos.N || Dibujos.a > Dibujos.D.UBound()) return;
    cabecera_del_arbol(Dibujos.a);
    // Drawing rows are keyed "X" plus the store index, the same form that Indice_de_Clave takes
    // apart when a row is clicked.
    if (auto* a = vlm::servicio_ventana().arbol) a->Marca_Actual("X" + std::to_string(Dibujos.a));
}

// Store, clear the undo levels, load record `destino` (a swap of arrays),
// show the document box or the drawing, record the first undo level.
bool cambia_a(std::int32_t destino, std::string& paso) {
    // paso is a reference so that M_Dibujo, which catches the error, can still tell how far the
    // switch got. Keep each mark ahead of the call it stands for.
    paso = "2";
    paso = "2a";
    Deshacer(-1);
    paso = "2b";
    if (!vlm::Haz_y_Lee(destino)) return false;
    paso = "2c";
    // From here on Dibujos.a is the drawing just loaded, so the class test below chooses the
    // display for the new drawing, not for the old one.
    if (Dibujos.D.UBound() < Dibujos.a) return false;
    if (es_documento(reg(Dibujos.a).CLASE)) {
        paso = "3";
        if (vlm::servicio_ventana().Panel_Documento_Muestra) vlm::servicio_ventana().Panel_Documento_Muestra();
    } else {
        paso = "4";
        if (vlm::servicio_ventana().Texto1_Oculta) vlm::servicio_ventana().Texto1_Oculta();
        paso = "6";
        // While Barrido is set the redraw is skipped, though the load, the undo level and the tree
        // are still done. A click on a node clears the flag.
        if (!vlm::Panel_Arbol().Barrido) redibuja();
    }
    paso = "7";
    // Recorded after the load, so the first level is the new drawing as it was opened and undoing
    // cannot bring back content of the previous one.
    Deshacer(0);
    sigue_en_el_arbol();
    return true;
}

}  // namespace

// Turns a code into a store index: "I" first, "F" last, "D" the given index, "+" and "-"
// neighbours with wrap-around, or a two-letter kind. With five drawings, "+" on 5 goes to 1 and
// "-" on 1 goes to 5. An unknown code reloads the current drawing.
void M_Dibujo(const std::string& codigo, std::int32_t indice) {
    std::string paso = "1-" + codigo;
    try {
        auto& S = Dibujos;
        std::int32_t t = S.a;
        static const std::pair<const char*, int> kinds[] = {{"PL", 0}, {"LN", 1}, {"SC", 2},
                                                            {"TR", 3}, {"PN", 4}, {"OT", 5}};
        if (codigo == "I") t = 1;
        else if (codigo == "F") t = S.N;
        else if (codigo == "D") t = indice;
        else if (codigo == "+") t = S.a + 1 > S.N ? 1 : S.a + 1;
        else if (codigo == "-") t = S.a - 1 < 1 ? S.N : S.a - 1;
        else
            for (auto& [k, i] : kinds)
                if (codigo == k) {
                    // The table is refreshed before it is read, because drawings may have been
                    // added or removed since. Each kind takes up two slots and the target is in
                    // the second: "SC" is kind 2 and reads slot 5.
                    m_Numeros_de_Dibujos();
                    t = Numeros_de_Dibujos[static_cast<std::size_t>(2 * i + 1)];
                }
        // A target outside the store, including the 0 of a kind with no drawing, falls back to
        // record 1. M_Dibujo_Salta keeps the current drawing instead.
        if (t > S.N || t < 1) t = 1;
        cambia_a(t, paso);
    } catch (...) {
        vlm::detail::informa_seguro(informa, "M_Dibujo " + paso + " - Error nº ", std::current_exception());
    }
}

void M_Dibujo_Salta(const std::string& codigo, std::int32_t indice) {
    auto& S = Dibujos;
    // The DATOS1 record may stand at either end of the store and must not be shown, so both limits
    // step over it. With four records and DATOS1 in 1, primero is 2 and "+" on 4 wraps to 2.
    // Asking for N of at least 2 avoids pointing past a store that holds nothing else.
    const std::int32_t primero = (S.N >= 2 && reg(1).CLASE == "DATOS1") ? 2 : 1;
    const std::int32_t ultimo = (S.N >= 1 && reg(S.N).CLASE == "DATOS1") ? S.N - 1 : S.N;
    std::int32_t t = S.a;
    if (codigo == "I") t = primero;
    else if (codigo == "F") t = ultimo;
    else if (codigo == "D") t = indice;
    else if (codigo == "+") t = S.a + 1 > ultimo ? primero : S.a + 1;
    else if (codigo == "-") t = S.a - 1 < primero ? ultimo : S.a - 1;
    // An index that names no record keeps the current one rather than
    // loading a record that is not there.
    if (t < 1 || t > S.N) t = S.a;
    // Same order as in cambia_a, since the undo levels belong to the drawing being left. This path
    // always redraws and does not choose between document box and drawing.
    Deshacer(-1);
    vlm::Haz_y_Lee(t);
    redibuja();
    Deshacer(0);
    sigue_en_el_arbol();
}

bool Muestra_Documento_de_Listado(std::int32_t antes, std::int32_t actual) {
    const auto& S = Dibujos;
    // antes and actual are the record count and current index taken before the listing ran. If
    // both are unchanged, no document was made. Going from 3 records at index 2 to 4 records at
    // index 4 shows the new document, provided its class is a document class.
    if (S.a < 1 || S.a > S.N || !es_documento(reg(S.a).CLASE) || (S.a == actual && S.N == antes)) return false;
    M_Dibujo_Salta("D", S.a);
    return true;
}

void Dibujo_Salta_Clave(const std::string& texto) {
    if (Vista_3D.Activa && vlm::servicio_vista().Dibuja_3D_desactiva) vlm::servicio_vista().Dibuja_3D_desactiva();
    if (texto == "I" || texto == "-" || texto == "+" || texto == "F") M_Dibujo(texto, 0);
    if (!texto.empty() && texto[0] == 'X') {
        const std::int32_t n = vlm::Indice_de_Clave(texto);
        // The drawing already shown is not loaded again, as a switch would throw away its undo
        // levels.
        if (n != Dibujos.a) M_Dibujo("D", n);
    }
}

void TreeView1_NodeClick(const std::string& clave) {
    std::string paso = "1";
    auto& P = vlm::Panel_Arbol();
    try {
        // A click asks for one definite drawing, so it must be drawn even if a sweep over the tree
        // had switched redrawing off.
        P.Barrido = false;
        if (Vista_3D.Activa && vlm::servicio_vista().Dibuja_3D_desactiva) vlm::servicio_vista().Dibuja_3D_desactiva();
        paso = "2";
        P.Clave_Tocada = clave;
        paso = "3";
        // A folder gives no drawing index, so the switch below is skipped and the current drawing
        // stays.
        P.Indice_Tocado = vlm::Indice_de_Clave(clave);
        paso = "4";
        // Clicking the row of the current drawing does not reload it and so keeps its undo levels.
        if (P.Indice_Tocado > 0 && P.Indice_Tocado != Dibujos.a) {
            paso = "5";
            M_Dibujo("D", P.Indice_Tocado);
            paso = "6";
        }
        if (Dibujos.a > Dibujos.N) return;
        paso = "6a";
        // Needed even after a switch has written the header, because clicks on a folder or on the
        // current drawing make no switch.
        cabecera_del_arbol(P.Indice_Tocado);
        if (vlm::servicio_vista().Oculta_Perfil) vlm::servicio_vista().Oculta_Perfil();
    } catch (...) {
        vlm::detail::informa_seguro(informa, "TreeView1_NodeClick en " + paso + " - Error nº ", std::current_exception());
    }
}

void TreeView1_KeyDown(std::int32_t tecla, const std::string& clave, std::int32_t hijos) {
    vlm::Atrapa("TreeView1_KeyDown - Error nº ", [&] {
        // The key is handled as a click first, so that Clave_Tocada and Indice_Tocado belong to
        // this row; the deletion below reads both.
        TreeView1_NodeClick(clave);
        auto& P = vlm::Panel_Arbol();
        if (tecla == 46 || tecla == 48) {
            if (hijos > 0) {
                // "No" unless chosen: a key typed on never deletes.
                if (MsgBox("¿Quieres borrar la carpeta con " + std::to_string(hijos) + " Dibujos?",
                           msg::YesNo + msg::Question + msg::DefaultButton2, "Borrar Dibujos") != resp::Yes)
                    return;
            } else if (P.Indice_Tocado > 0) {
                // A drawing is not deleted by a stray key without asking.
                if (MsgBox("¿Quieres borrar el dibujo <" + reg(P.Indice_Tocado).Nombre + ">?",
                           msg::YesNo + msg::Question + msg::DefaultButton2, "Borrar Dibujos") != resp::Yes)
                    return;
            }
            // A folder without drawings matches neither question above and arrives here unasked.
            // For a folder the key tells what to delete, as the index names no drawing.
            Eliminar_dibujo(P.Clave_Tocada, static_cast<std::int16_t>(P.Indice_Tocado), false, false);
        } else if (tecla == 113) {
            if (vlm::servicio_vista().Zoom_Extensiones) vlm::servicio_vista().Zoom_Extensiones();
        }
    }, informa);
}

void Dibujo_Elimina(std::int32_t indice) {
    vlm::Atrapa("Dibujo_Elimina - Error nº ", [&] {
        auto& S = Dibujos;
        if (indice < 1 || indice > S.N) return;
        // Closes the gap by moving each later record down one place. Removing 2 of 4 moves 3 to 2
        // and 4 to 3; a current index of 4 becomes 3, while a current index of 2 becomes 1, the
        // drawing before it. Loading that drawing is left to the caller.
        for (std::int32_t i = indice; i < S.N; ++i) reg(i) = std::move(reg(i + 1));
        S.N -= 1;
        // Records after the removed one move down, the current one with them.
        if (S.a > indice) vlm::Pon_Indice(S.a - 1, vlm::Cambio::Sigue);
        else if (S.a == indice) vlm::Pon_Indice(S.a - 1, vlm::Cambio::Descarta);
        // Removing record 1 while it is current gives 0 above. Index 1 is now the drawing that has
        // just moved down into its place.
        if (S.a < 1) vlm::Pon_Indice(1, vlm::Cambio::Descarta);
        // The data record is never the drawing shown: the first drawing is,
        // or a new project when no drawing is left.
        if (S.a >= 1 && S.a <= S.N && reg(S.a).CLASE == "DATOS1") {
            std::int32_t otro = 0;
            for (std::int32_t j = 1; j <= S.N && !otro; ++j)
                if (reg(j).CLASE != "DATOS1") otro = j;
            // Only the data record remains, so there is nothing to show and a new project replaces
            // the store. The return is needed because the index chosen below would be 0.
            if (!otro) {
                if (S.N >= 0) S.D.ReDimPreserve(S.N);
                Nuevo_FF();
                return;
            }
            vlm::Pon_Indice(otro, vlm::Cambio::Descarta);
        }
        // Shrinking comes last: the moves above still need the old top slot.
        if (S.N >= 0) S.D.ReDimPreserve(S.N);
    }, informa);
}

void Dibujos_Elimina_Marcados(const std::vector<std::string>& claves) {
    vlm::Atrapa("mn_arb_Eliminar_Click  - Error nº ", [&] {
        auto& S = Dibujos;
        // Indexed like the store, with slot 0 unused.
        std::vector<char> marca(static_cast<std::size_t>(std::max(S.N, 0)) + 1, 0);
        std::int32_t marcados = 0, dibujos = 0;
        for (const auto& k : claves)
            if (!k.empty() && k[0] == 'X') {
                const std::int32_t j = vlm::Indice_de_Clave(k);
                // Keys that name no record are ignored and a repeated key counts once, which
                // matters because marcados is compared with the number of drawings.
                if (j >= 1 && j <= S.N && !marca[static_cast<std::size_t>(j)]) {
                    marca[static_cast<std::size_t>(j)] = 1;
                    ++marcados;
                }
            }
        for (std::int32_t j = 1; j <= S.N; ++j)
            if (reg(j).CLASE != "DATOS1") ++dibujos;
        // Removing every drawing empties the project: asked first, and the new
        // project then starts without offering to save the emptied one over the file.
        const bool todos = marcados > 0 && marcados >= dibujos;
        if (todos && MsgBox("¿Quieres eliminar todos los dibujos del proyecto?", msg::YesNo + msg::Question,
                            "Borrar Dibujos") != resp::Yes)
            return;
        if (vlm::servicio_proceso().Inicia) vlm::servicio_proceso().Inicia("Eliminado dibujos...", 0);
        // A local object closes the progress display when it goes out of scope, so the early
        // return for a new project and any exception close it too.
        struct Fin {
            ~Fin() {
                if (vlm::servicio_proceso().Finaliza) vlm::servicio_proceso().Finaliza();
            }
        } fin;
        // The working drawing has to be back in its record before the records start to move;
        // afterwards its index may belong to another one.
        Velmora_Haz();
        bool nuevo = false;
        if (marcados > 0) {
            std::int32_t n = 0;
            // Packs the kept records in one pass, n being the last place filled. With marks on 2
            // and 4 of 5, record 3 goes to 2 and record 5 to 3, and a current index of 5 becomes
            // 3. The index is only ever set to a place at or below j, so later turns of the loop
            // cannot match it again.
            for (std::int32_t j = 1; j <= S.N; ++j) {
                if (marca[static_cast<std::size_t>(j)]) {
                    if (j == S.a) vlm::Pon_Indice(1, vlm::Cambio::Descarta);
                    continue;
                }
                ++n;
                // The test avoids moving a record onto itself, which could leave it empty.
                if (n != j) reg(n) = std::move(reg(j));
                if (j == S.a) vlm::Pon_Indice(n, vlm::Cambio::Sigue);
            }
            S.N = n;
            if (S.a > S.N || S.a < 1) vlm::Pon_Indice(1, vlm::Cambio::Descarta);
            // The index may have landed on the data record in 1; the next one is the first
            // drawing. If no second record exists, the project has no drawings and a new one is
            // started below.
            if (S.N >= 1 && reg(S.a).CLASE == "DATOS1") {
                vlm::Pon_Indice(2, vlm::Cambio::Descarta);
                if (S.N == 1) nuevo = true;
            }
            S.D.ReDimPreserve(S.N);
        }
        vlm::Panel_Arbol().Modo_Borrar = false;
        if (nuevo || S.N < 1 || todos) {
            Nuevo_FF();
            return;
        }
        if (S.a > S.N) vlm::Pon_Indice(reg(1).CLASE == "DATOS1" ? 2 : 1, vlm::Cambio::Descarta);
        // The current record may be a different one now, so it is loaded into the working drawing
        // before the tree and the view are refreshed.
        Velmora_Lee1(false);
        arbol();
        respira();
        redibuja();
    }, informa);
}

void Arb_Duplicar(const std::string& Tocado) {
    vlm::Atrapa("Arb_Duplicar - Error nº ", [&] {
        // The key serves only to refuse folders. What gets copied is the current drawing, which a
        // click on its row has already made current.
        if (es_carpeta(Tocado)) {
            MsgBox("No se puede duplicar una carpeta, seleciona un dibujo", msg::Information, "Arbol de dibujos:");
            return;
        }
        auto& S = Dibujos;
        const u_Velmora1& actual = reg(S.a);
        // Taken as a copy, not a reference, because Crear adds a record and may move the array.
        const std::string nombre = actual.Nombre;
        if (S.N == 1) reg(1).CLASE = "PLANTA";
        if (nombre.empty()) return;
        const std::int32_t origen = S.a;
        // Brings the record up to date with the working drawing, so unsaved edits are part of the
        // copy.
        Haz_Dibujo_Actual();
        const std::int32_t guardado = S.a;  // the record the store wrote
        Crear("", "");
        u_Velmora1& r = reg(S.a);
        // Crear has made S.a the new record. The content comes from the record the store wrote, or
        // from Dibujo_Recibido when that index lies outside the array. Name, class, Cb and OT are
        // set afterwards because this assignment replaces the whole record.
        if (guardado != S.a) r = guardado >= 0 && guardado <= S.D.UBound() ? reg(guardado) : Dibujo_Recibido;
        r.Nombre = nombre + " copia";
        r.CLASE = reg(origen).CLASE;
        r.Cb = reg(origen).Cb;
        r.OT = reg(origen).OT;
        // The copy is the drawing shown now: it lends, and the original
        // takes its own arrays back, so edits of the copy stay out of it.
        vlm::modelo::Presta_Registro_Actual();
        arbol();
    }, informa);
}

// cancelado is only ever set to true, so the caller must pass it as false, as both callers here
// do.
void Cambiar_nombre(bool& cancelado) {
    vlm::Atrapa("Cambiar nombre   - Error nº ", [&] {
        u_Velmora1& r = reg(Dibujos.a);
        c_Prop1 p;
        p.Caption = "Cambiar Nombre / Carpeta";
        const std::int32_t f1 = p.Add(p0_Texto__, "Nombre", r.Nombre);
        std::int32_t f2 = 0;
        static const char* const carpetas[] = {"PLANTA", "LONGITUDINAL", "PERFIL", "SECCION", "BLOQUE"};
        // f2 stays 0 when no folder list is offered, and k then becomes 0 as well, which leaves
        // the class unchanged further down.
        if (r.CLASE != "DOCUMENTO") {
            f2 = p.Add(p3_ListaPs, "Carpeta", std::string());
            for (const char* c : carpetas) p.AddItem(f2, c);
            for (int i = 0; i < 5; ++i)
                if (r.CLASE == carpetas[i]) p.DefaultItem(f2, i + 1);
        }
        p.Show();
        if (p.A_Anular || !p.Cambios) {
            cancelado = true;
            return;
        }
        const std::string nombre = vlm::texto_de_variante(p.PropertyGet(f1));
        const auto k = f2 ? static_cast<std::int32_t>(vlm::numero_de_variante(p.PropertyGet(f2))) : 0;
        vlm::Panel_Arbol().labClase = nombre;
        // Renamed, the drawing keeps its undo levels: they follow its new name.
        if (Estado_Proyecto.Dibujo_Deshacer == Dibujos.a && Estado_Proyecto.Nombre_Deshacer == r.Nombre)
            Estado_Proyecto.Nombre_Deshacer = nombre;
        // Comes after the undo check above, which has to compare against the old name.
        r.Nombre = nombre;
        // A class not among the five folders, such as PLANOS, has no preselected row; it is kept
        // unless the user picks one.
        if (k >= 1 && k <= 5) r.CLASE = carpetas[k - 1];
        arbol();
    }, informa);
}

// As in Arb_Duplicar, the key only refuses folders and the renaming acts on the current drawing.
void Arb_CambiarNombre(const std::string& Tocado) {
    vlm::Atrapa("Arb_CambiarNombre  - Error nº ", [&] {
        if (es_carpeta(Tocado)) {
            MsgBox("No se puede cambiar el nombre de la carpeta", msg::Information, "Carpetas de dibujos:");
            return;
        }
        bool c = false;
        Cambiar_nombre(c);
    }, informa);
}

void Arb_Exportar(const std::string& Tocado) {
    vlm::Atrapa("Arb_Exportar - Error nº ", [&] {
        if (es_carpeta(Tocado)) {
            MsgBox("Selecciona un dibujo y no una carpeta", msg::Information, "Exportar dibujo:");
            return;
        }
        Dib_Exportar();
    }, informa);
}

void Ordena_Dibujos() {
    vlm::Atrapa("Ordena_Dibujos - Error nº ", [&] {
        auto& S = Dibujos;
        // Short class names are rewritten to the full ones before grouping, and an empty class
        // becomes PLANTA. The grouping below compares full names, so a record left with a short
        // one would end up among the unknown classes.
        static const std::pair<const char*, const char*> cortas[] = {
            {"PLAN", "PLANTA"}, {"", "PLANTA"},  {"LONG", "LONGITUDINAL"}, {"SECC", "SECCION"},
            {"PERF", "PERFIL"}, {"PLNO", "PLANOS"}, {"OTRO", "OTROS"},      {"BLQU", "BLOQUE"}};
        std::vector<std::int32_t> perfiles;
        for (std::int32_t i = 1; i <= S.N; ++i) {
            u_Velmora1& r = reg(i);
            for (auto& [c, l] : cortas)
                if (r.CLASE == c) {
                    r.CLASE = l;
                    break;
                }
            if (r.CLASE == "PERFIL") perfiles.push_back(i);
        }
        // Profiles are ordered by their Cb.Pk value, not by store order. The stable sort keeps
        // those with equal values in the order they had.
        if (!perfiles.empty())
            std::stable_sort(perfiles.begin(), perfiles.end(),
                             [](std::int32_t x, std::int32_t y) { return reg(x).Cb.Pk < reg(y).Cb.Pk; });
        static const char* const grupos[] = {"PLANTA", "LONGITUDINAL", "SECCION", "PERFIL", "PLANOS", "BLOQUE", "OTROS"};
        // Lists old indices in their new order. With a PERFIL at Pk 200 in 1, a PLANTA in 2 and a
        // PERFIL at Pk 100 in 3, it becomes 2, 3, 1.
        std::vector<std::int32_t> orden;
        orden.reserve(static_cast<std::size_t>(S.N));
        for (const char* g : grupos) {
            if (std::string_view(g) == "PERFIL") {
                orden.insert(orden.end(), perfiles.begin(), perfiles.end());
                continue;
            }
            for (std::int32_t i = 1; i <= S.N; ++i)
                if (reg(i).CLASE == g) orden.push_back(i);
        }
        // Records of other classes (the project data record) go last, in store order.
        for (std::int32_t i = 1; i <= S.N; ++i) {
            bool conocida = false;
            for (const char* g : grupos) conocida = conocida || reg(i).CLASE == g;
            if (!conocida) orden.push_back(i);
        }
        // Records are moved, never copied.
        VArray<u_Velmora1> nuevo;
        // Every index from 1 to N must be in orden exactly once: a record listed twice would be
        // moved out empty the second time, and one left out would be lost. The last loop above
        // ensures this by adding the classes that belong to no group.
        nuevo.ReDim(S.N);
        // Slot 0 is not a drawing and is absent from orden, so it is carried over by hand.
        nuevo[0] = std::move(reg(0));
        for (std::size_t k = 0; k < orden.size(); ++k) nuevo[k + 1] = std::move(reg(orden[k]));
        S.D = std::move(nuevo);
    }, informa);
}

void Editod_Dibujos(std::int16_t&) {
    vlm::Atrapa("Editor_Dibujos - Error nº ", [&] {
        vlm::Lista_Dibujos l = vlm::Lista_para_Editor();
        auto& editor = vlm::Editor_Dibujos();
        if (!editor || !editor(l)) return;
        auto& S = Dibujos;
        // The editor may have changed the lists, so the row count is held to the names really
        // present; row 0 is the blank one and is not counted.
        const std::int32_t n = std::max<std::int32_t>(0, std::min<std::int32_t>(l.n, static_cast<std::int32_t>(l.nombres.size()) - 1));
        // Emptying every row would leave the project without drawings: refused
        // like any other edit the store cannot take.
        if (n == 0 || n > S.N) {
            MsgBox("Edicción no válida", msg::Information, "Editor de dibujos");
            return;
        }
        // Marks all records that were offered to the editor; each row that comes back clears its
        // mark, and what is still marked was deleted by the user. Classes that were not offered
        // are never marked, so the data record survives.
        std::vector<char> marca(static_cast<std::size_t>(S.N) + 1, 0);
        for (std::int32_t i = 1; i <= S.N; ++i)
            for (std::string_view c : kOrden_Editor)
                if (reg(i).CLASE == c) marca[static_cast<std::size_t>(i)] = 1;
        for (std::int32_t i = 1; i <= n; ++i) {
            // Names go to records by store index, not by row position, so moving rows in the
            // editor does not reorder the store.
            const std::int32_t t = l.ordenes[static_cast<std::size_t>(i)];
            if (t < 1 || t > S.N) continue;
            reg(t).Nombre = l.nombres[static_cast<std::size_t>(i)];
            marca[static_cast<std::size_t>(t)] = 0;
        }
        // Kept apart because Dibujo_Elimina changes S.a while the loop runs.
        const std::int32_t actual = S.a;
        bool actual_quitado = false;
        // Goes from the top down: each removal shifts only the records above it, so the marks and
        // the saved current index still fit the ones to come.
        for (std::int32_t t = S.N; t >= 1; --t)
            if (marca[static_cast<std::size_t>(t)]) {
                if (t == actual) actual_quitado = true;
                Dibujo_Elimina(t);
                respira();
            }
        // When the shown drawing was removed, the working drawing still holds its content, so the
        // record that is now current has to be loaded over it.
        if (actual_quitado) Velmora_Lee1(false);
        arbol();
    }, informa);
}

void Ejemplo_Abre(std::int32_t orden) {
    const std::string f = vlm::Ejemplo_Fichero(orden);
    if (f.empty()) return;
    // The example takes the place of the open project: its unsaved work is
    // offered to be saved first, and Cancel keeps it.
    if (!vlm::Pregunta_Guardar_Con("Abrir fichero de Velmora:", "¿Quieres guardar los cambios?", true)) return;
    Ejemplo_Lee(f);
}

// Does not ask about unsaved work; Ejemplo_Abre does that before calling it.
void Ejemplo_Lee(const std::string& f) {
    const std::string p = vlm::Carpeta_del_Programa() + "/Ejemplos/" + f;
    // Passing an error code makes the check return false on a path that cannot be read, instead of
    // throwing.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(std::filesystem::path(p), ec)) {
        MsgBox("El fichero " + p + " no existe.", msg::Critical, "Leer fichero ejemplo:");
        return;
    }
    // The user works on a copy of their own: the shipped example stays as
    // it ships (and the program folder of an installed program is read-only).
    const std::string copia = vlm::Copia_Ejemplo_Usuario(p);
    if (copia.empty()) {
        MsgBox("No se pudo copiar el fichero " + p + " a " + vlm::Carpeta_Datos_Usuario() + "/Ejemplos.",
               msg::Critical, "Leer fichero ejemplo:");
        return;
    }
    // Compares the last three characters in capitals, so "Topo.pun" gives "PUN". A name shorter
    // than three gives an empty text and nothing is read.
    const std::string ext = f.size() >= 3 ? mayus(f.substr(f.size() - 3)) : std::string();
    try {
        if (ext == "VEL") Carga_Velmora(copia, false);
        else if (ext == "PUN" && vlm::servicio_ordenes().Leer_Ascii) vlm::servicio_ordenes().Leer_Ascii(0, copia);
    } catch (...) {
    }
    Deshacer(-1);
    Deshacer(0);
    Deshacer(0);
}


void Ejemplos(const std::string& linea) {
    vlm::Atrapa("Ejemplos - Error nº ", [&] {
        if (!linea.empty() && linea != "w2") return;
        auto& v = vlm::servicio_ventana();
        // The links window returns the path of a file to open, the word "F12" to ask for the
        // command search, or an empty text when nothing was chosen.
        const std::string p = v.Enlaces_Muestra ? v.Enlaces_Muestra(-1) : std::string();
        if (p == "F12") {
            if (v.Buscador_Ordenes) v.Buscador_Ordenes();
            return;
        }
        std::error_code ec;
        // Checked before the question about saving, so the user is not asked for the sake of a
        // file that cannot be opened.
        if (p.empty() || !std::filesystem::is_regular_file(std::filesystem::path(p), ec)) return;
        if (!vlm::Pregunta_Guardar_Con("Abrir fichero de Velmora:", "¿Quieres guardar los cambios?", true)) return;
        respira();
        Carga_Velmora(p, true);
        redibuja();
    }, informa);
}

void Novedades_Abre() {
    vlm::platform::shell().abrir(vlm::Carpeta_del_Programa() + "/Novedades/Cajear y cubicar una Typical Cross-Section.pdf");
}

void Comprueba_Ali() {
    if (Eje_Actual == 0) Eje_Actual = 1;
    const std::string n = std::to_string(Eje_Actual);
    bool cambio = false;
    // Renames just the first drawing whose class and name match exactly. With axis 2, "Replanteo"
    // becomes "Replanteo Eje 2", which no longer matches the old name the next time.
    auto primero = [&](const char* viejo, const char* clase, const std::string& nuevo) {
        for (std::int32_t i = 1; i <= Dibujos.N; ++i)
            if (reg(i).CLASE == clase && reg(i).Nombre == viejo) {
                reg(i).Nombre = nuevo;
                cambio = true;
                return;
            }
    };
    std::int32_t eje = 0;
    // The layout and volume names are touched only when the drawing has an axis polyline; the
    // longitudinal below is renamed regardless.
    if (Poli_Eje_Hay(eje)) {
        primero("Replanteo", "PLANTA", "Replanteo Eje " + n);
        for (std::int32_t i = 1; i <= Dibujos.N; ++i) {
            u_Velmora1& r = reg(i);
            if (r.CLASE != "OTROS") continue;
            if (r.Nombre == "Volumen Eje 1") r.Nombre = "Volúmenes Eje 1", cambio = true;
            else if (r.Nombre == "Volumen Eje 2") r.Nombre = "Volúmenes Eje 2", cambio = true;
        }
    }
    primero("Rasante Linear Work", "LONGITUDINAL", "Rasante Eje " + n);
    // Rebuilding the tree is left out when no name changed.
    if (cambio) arbol();
}

void Numero_Bloques() {
    vlm::Atrapa("Numero_Bloques - Error nº ", [&] {
        Bloques_Numero = 0;
        if (Vista_3D.ON) return;
        const auto& p = Dibujo_Actual.Pt;
        // The code array can be shorter than the point count; the workers would then read past its
        // end, so the count stays 0.
        if (p.Codigo.UBound() < p.nPtos || p.nPtos < 1) return;
        // The panel counts after every redraw: on a survey of millions of
        // points the codes are read on the kept workers, each range into
        // its own count.
        const std::size_t n = static_cast<std::size_t>(p.nPtos);
        const std::size_t trozos = vlm::trozos_de_pasada(n);
        std::vector<std::int32_t> cuentas(trozos, 0);
        vlm::en_trozos(n, trozos, vlm::hilos_de_calculo(), [&](std::size_t i0, std::size_t i1, std::size_t k) {
            std::int32_t c = 0;
            // Ranges run from 0 with the end excluded, while points count from 1. The range 0 to
            // 1000 therefore covers points 1 to 1000, and the next one starts at 1001 with no gap
            // or overlap.
            for (std::size_t i = i0 + 1; i <= i1; ++i) {
                const std::string_view t = p.Codigo[i].vista();  // no text made per point
                // A code counts when it begins with "**" or "##"; a mixed "*#" or a single sign
                // does not.
                if (t.size() >= 2 && ((t[0] == '*' && t[1] == '*') || (t[0] == '#' && t[1] == '#'))) ++c;
            }
            // Each range writes only its own slot, once, so no lock is needed; the sums are added
            // after all ranges are done.
            cuentas[k] = c;
        });
        for (const std::int32_t c : cuentas) Bloques_Numero += c;
    }, informa);
}

std::string Pol_Numero_Vertices() {
    Pol_Vertices_Total = 0;
    if (Vista_3D.ON) return {};
    const auto& cn = Dibujo_Actual.Cn;
    // Bounded by the array as well as the polyline count, so a count ahead of the array does not
    // read outside it.
    for (std::int32_t i = 1; i <= cn.NoPoli && i <= cn.Cn.UBound(); ++i)
        Pol_Vertices_Total += cn.Cn[static_cast<std::size_t>(i)].nVer;
    // A drawing without vertices gives an empty text, which clears the label instead of showing a
    // zero.
    const std::string t = Pol_Vertices_Total == 0 ? std::string() : vlm::Trim(Miles_con_Puntos(Pol_Vertices_Total)) + "v";
    if (vlm::servicio_ventana().LabPol_Pon) vlm::servicio_ventana().LabPol_Pon(t);
    return t;
}

vlm::Acciones_Arbol vlm::Acciones_Arbol_Proyecto() {
    Acciones_Arbol a;
    a.Nodo_Click = [](const std::string& k) { TreeView1_NodeClick(k); };
    a.Tecla = [](std::int32_t t, const std::string& k, std::int32_t h) { TreeView1_KeyDown(t, k, h); };
    a.Renombrar = [] {
        bool c = false;
        Cambiar_nombre(c);
    };
    a.Item = [](const std::string& item, const std::vector<std::string>& marcados) {
        const std::string& k = Panel_Arbol().Clave_Tocada;
        if (item == "mn_arb_renombrar" || item == "mn_arb_Carpeta") Arb_CambiarNombre(k);
        else if (item == "mn_arb_duplicar") Arb_Duplicar(k);
        else if (item == "mn_Exportar") Arb_Exportar(k);
        else if (item == "mn_arb_Editor") {
            std::int16_t cero = 0;
            Editod_Dibujos(cero);
        } else if (item == "mn_arb_importar_1D") Añade_Velmora_Leer("D");
        else if (item == "mn_arb_importar_1C") Añade_Velmora_Leer("C");
        else if (item == "mn_arb_importar_T") Añade_Velmora_Leer("T");
        else if (item == "mn_arb_Eliminar") {
            // Works in two steps: the first choice turns on marking in the tree, the second
            // removes what was marked. Dibujos_Elimina_Marcados turns the mode off again, except
            // when the user declines to delete all drawings, which keeps the marks in use.
            if (Panel_Arbol().Modo_Borrar) Dibujos_Elimina_Marcados(marcados);
            else Panel_Arbol().Modo_Borrar = true;
        } else {
            // Any other item is looked up among the menu names of Clases_Dibujo; one that matches
            // no row does nothing.
            for (std::size_t i = 0; i < Clases_Dibujo.size(); ++i)
                if (item == Clases_Dibujo[i].menu) Dibujo_Añade_de_Clase(i);
        }
    };
    return a;
}

namespace vlm {
// Fills the hooks through which other modules reach these commands, so it has to run before they
// are used. The leading :: picks the global functions from inside the namespace.
void Instala_Gestion_Dibujos() {
    servicio_ordenes().Inicia_Fichero_Vacio = [](bool conservar_capas) { ::Inicia_Fichero_Vacio(conservar_capas); };
    servicio_ventana().Elige_Dibujo = [](std::int16_t& elegido, bool& añadir_mdt) { ::Elige_Dibujo(elegido, añadir_mdt); };
    servicio_ventana().Capas_Actualiza = [] {
        // CAPAS_ACTUALIZA takes its flag by reference and so needs a variable, although the value
        // is not used afterwards.
        bool bandera = false;
        CAPAS_ACTUALIZA(bandera);
    };
    servicio_edicion().Dibujo_Ultimo_Quita = [] { ::Dibujo_Ultimo_Quita(); };
}
}  // namespace vlm
