/*
 * Places, edits, moves and deletes blocks; a block is a drawing of the project, and a placed one
 * is a point whose code holds its name, scale and rotation. The insertion commands build such a
 * code, find or append the drawing and go through inserta, which starts the "InsertaBloque" step
 * and fills Insercion_Pendiente for the mouse preview. The other commands wait for a click and act
 * on the block point found there. Slot 0 of the point arrays belongs to no point: it keeps the
 * drawing's base point and the code of its reference drawing.
 */
#include "app/commands/entidades/bloques.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "app/commands/motor/despachador.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/inicio_orden.h"
#include "app/commands/motor/pasos_raton.h"
#include "app/core/entities/bloques.h"
#include "app/core/entities/borrar.h"
#include "app/core/entities/comun.h"
#include "app/core/entities/puntos.h"
#include "app/core/entities/rotular.h"
#include "app/core/model/almacen.h"
#include "app/core/model/arbol.h"
#include "app/core/model/borra.h"
#include "app/core/model/clases.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "app/core/model/registros.h"
#include "app/core/servicios/servicios.h"
#include "app/project/deshacer.h"
#include "app/project/ordenes_fichero.h"
#include "app/render/bloques.h"
#include "app/render/formatos.h"
#include "app/render/servicios_render.h"
#include "app/services/anula.h"
#include "app/services/cajetin.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "libs/Vlm4_Sis/servicio_dialogos.h"
#include "libs/Vlm4_prop/c_prop1.h"
#include "platform/dialogs/dialogos.h"
#include "libs/Vlm4_Sis/f_archivo.h"

// Shared by inserta, which fills it, the preview step, which paints from it, and the cancel hook,
// which empties it. An Indice below 1 means that nothing is being placed.
t_Insercion_Pendiente Insercion_Pendiente;

namespace {

namespace msg = vlm::platform::msg;
using vlm::ordenes::interaccion;

// For indices already known to be 0 or more; a negative one would turn into a huge position.
std::size_t ix(std::int32_t i) { return static_cast<std::size_t>(i); }

void redibuja() {
    if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
}

// Uses the window's own tree function when one is set and the model's otherwise.
void arbol() {
    if (auto& f = vlm::servicio_ventana().Arbol_de_Trabajo) f();
    else Arbol_de_Trabajo();
}

int aviso(const std::string& texto, int estilo, const std::string& titulo) {
    return vlm::platform::dialogos().MsgBox(texto, estilo, titulo);
}

const std::string& clase_actual() {
    // The function returns a reference, so it needs a lasting empty string to refer to when no
    // drawing is current.
    static const std::string nada;
    const auto& D = Dibujos.D;
    return Dibujos.a >= 1 && Dibujos.a <= D.UBound() ? D[ix(Dibujos.a)].CLASE : nada;
}

// The codes array can be shorter than the point count, so both limits are checked. Slot 0 is
// refused, because it is the base point and not a point of the drawing.
bool es_punto(std::int32_t n) {
    const auto& p = Dibujo_Actual.Pt;
    return n >= 1 && n <= p.nPtos && n <= p.Codigo.UBound();
}

// Gives -1 both when no view service is set and when the number found is not a valid point, so
// callers only have to test the sign.
std::int32_t pto_cercano(double x, double y) {
    auto& f = vlm::servicio_vista().Pto_Cercano;
    const std::int32_t n = f ? f(x, y) : -1;
    return es_punto(n) ? n : -1;
}

void muestra_bloques() {
    // Nothing is redrawn when blocks are already visible.
    if (Dibujo_Actual.Mostrar_Bloques == 1) return;
    Dibujo_Actual.Mostrar_Bloques = 1;
    redibuja();
}

// Hands the insertion of block drawing k with `codigo` over to the step
// "InsertaBloque".
void inserta(std::int32_t k, const std::string& codigo, double escala, double giro, bool añadido,
             const std::string& indicacion) {
    if (k < 1 || k > Dibujos.N || k > Dibujos.D.UBound()) return;
    // Loaded before the step starts, so the block's data are ready for the first mouse move.
    Bloque_Carga(Dibujos.D[ix(k)], false);
    std::int16_t cancelado = 0;
    // The start cancels what ran before: the pending insertion is set after it.
    Iniciar("", "InsertaBloque", "PUN", cancelado, 0, indicacion, "");
    if (cancelado == -1) {
        // A drawing appended just for this insertion is the last of the project, and is taken out
        // again when the start is cancelled; a block that was already there stays.
        if (añadido) Dibujo_Ultimo_Quita();
        return;
    }
    // The record takes rotation before scale, the reverse of this function's parameters; swapping
    // them would compile without a warning, since both are doubles.
    Insercion_Pendiente = {codigo, k, giro, escala, añadido};
    if (auto& f = vlm::servicio_edicion().Bloque_Codigo_Pon) f(codigo);
    interaccion().Bloque_De_Fichero = añadido;
}

// Scale and rotation a code carries.
void lee_codigo(std::string codigo, std::string& nombre, double& giro, double& escala) {
    vlm::Bloque_Codigo_Lee_Basico(codigo, nombre, giro, escala);
}

// The work file of a library or format, appended to the project without
// leaving the current drawing; false, said, when nothing was appended.
bool añade_fichero(const std::string& ruta, const std::string& titulo) {
    // Both values are noted before the file is read, as appending can change the count and the
    // current drawing.
    const std::int32_t antes = Dibujos.N, actual = Dibujos.a;
    Añade_Velmora_Todo(ruta, true);
    // A file of the older layout is loaded as it is appended: back to the user's drawing.
    if (Dibujos.a != actual && actual >= 1 && actual <= Dibujos.N) vlm::Haz_y_Lee(actual);
    // Success is judged by the count alone. New drawings go to the end, so callers take Dibujos.N
    // as the one appended: if the count goes from 4 to 6, they use 6.
    if (Dibujos.N > antes) return true;
    aviso("No se ha añadido ningún dibujo de " + ruta, msg::Exclamation, titulo);
    return false;
}

std::string mayusculas(std::string s) {
    // Without the cast, an accented letter could reach toupper as a negative number, for which its
    // result is undefined.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string en_programa(const std::string& sub) {
    // The window service's folder comes first; the library's own answer serves when that function
    // is not set.
    auto& f = vlm::servicio_ventana().Carpeta_Programa;
    return (std::filesystem::path(f ? f() : vlm::Carpeta_Programa()) / sub).string();
}

// The work file `nombre` of a program sub-folder; its extension is matched
// without regard to case, as the folder listing matched it.
std::string fichero_de(const std::string& sub, const std::string& nombre) {
    namespace fs = std::filesystem;
    const fs::path carpeta = en_programa(sub);
    // With an error code the listing does not throw: a folder that is absent or unreadable just
    // ends the loop, and the path built at the end is returned.
    std::error_code ec;
    for (fs::directory_iterator it(carpeta, ec), fin; !ec && it != fin; it.increment(ec))
        if (it->path().stem().string() == nombre && mayusculas(it->path().extension().string()) == ".VEL")
            return it->path().string();
    // No file matched, so the usual spelling is returned; añade_fichero then tells the user if
    // nothing could be appended from it.
    return (carpeta / (nombre + ".Vel")).string();
}

}  // namespace

void Bloque_Inserta_Proyecto() {
    std::string codigo;
    Propiedades_Bloque(codigo);
    // An empty code means that no block was chosen.
    if (codigo.empty()) return;
    muestra_bloques();
    std::string nombre;
    double giro = 0, escala = 1;
    lee_codigo(codigo, nombre, giro, escala);
    // The code names the block; if the project has no drawing of that name, the command ends
    // without a message.
    const std::int32_t k = Dibujo_Datos_Busca(nombre);
    if (k < 1) return;
    redibuja();
    // The preview repaints over this kept image, so it must be taken after the redraw has put the
    // blocks on screen.
    Vista_Guarda_Imagen();
    // Scale and rotation for placing come from the stored settings, 1 and 0 when there are none,
    // and replace the values read from the code.
    escala = S_Val(R_Lee_un_dato_en_Win("Velmora", "Bloques", "escala", "1"));
    giro = S_Val(R_Lee_un_dato_en_Win("Velmora", "Bloques", "giro", "0"));
    // The block was already in the project, so añadido is false and cancelling removes no drawing.
    inserta(k, codigo, escala, giro, false, "1P");
}

void Bloque_Referencia_Dibujo() {
    std::string nombre;
    Inserta_Bloque_referencia(nombre);
    auto& p = Dibujo_Actual.Pt;
    // An upper bound below 0 means that the array has no slots at all, not even slot 0, so it is
    // sized before the name is written there.
    if (p.Codigo.UBound() < 0) Puntos_Arrays_Tamaño(std::max(p.nPtos, 0));
    p.Codigo[0] = nombre;
    // Named in the slot, the reference is drawn again on every redraw.
    if (auto& f = vlm::render::servicios_render().Dibuja_Dibujo_Superpuesto) f("");
}

void Propiedades_Insertar() {
    vlm::entidades::atrapa("Propiedades_Insertar - Error nº ", [] {
        auto& p = Dibujo_Actual.Pt;
        // The base point is read from and written to slot 0, which must exist even in a drawing
        // without points.
        if (p.X.UBound() < 0) Puntos_Arrays_Tamaño(std::max(p.nPtos, 0));
        const std::int32_t base = vlm::Bloque_Punto_Base_Numero();
        c_Prop1 d;
        d.Caption = "Propiedades Bloque:";
        // A reference into the project's list, so the new name is stored in the record directly.
        auto& registro = Dibujos.D[ix(Dibujos.a)];
        const std::int32_t f_nombre = d.Add(p0_Texto__, "Nombre", registro.Nombre);
        d.Add(p5_Encabez, "Punto de insección");
        const std::int32_t f_x = d.Add(p7_ValorDc, "Coordenada X", p.X[0], 0, 0, true, false, 3);
        const std::int32_t f_y = d.Add(p7_ValorDc, "Coordenada Y", p.Y[0], 0, 0, true, false, 3);
        const std::int32_t f_n = d.Add(p6_EnteroP, "Tomar X,Y del punto", static_cast<double>(base));
        d.Show();
        if (d.A_Anular) return;
        const std::string nombre = vlm::texto_de_variante(d.PropertyGet(f_nombre));
        // An empty name is ignored and the drawing keeps the one it had.
        if (!nombre.empty()) registro.Nombre = nombre;
        const auto n = static_cast<std::int32_t>(vlm::numero_de_variante(d.PropertyGet(f_n)));
        // A valid point number wins over the typed coordinates: 5 in a drawing of 20 points copies
        // the X and Y of point 5, while 0 or 21 leaves the two typed values to be used.
        if (n >= 1 && n <= p.nPtos && n <= p.X.UBound()) {
            p.X[0] = p.X[ix(n)];
            p.Y[0] = p.Y[ix(n)];
        } else {
            p.X[0] = S_Val(vlm::texto_de_variante(d.PropertyGet(f_x)));
            p.Y[0] = S_Val(vlm::texto_de_variante(d.PropertyGet(f_y)));
        }
        redibuja();
    });
}

void Bloque_Inserta_Formato() {
    vlm::entidades::atrapa("Bloque_Inserta_Formato - Error nº ", [] {
        const std::string titulo = "Insertar Bloque Predefinido:";
        std::int32_t n = 0;
        VArray<std::string> lista;
        Lista_Ficheros_Carpeta("Formatos DIM", ".Vel", n, lista, false);
        std::vector<std::string> nombres;
        // The folder list counts from 1 and the dialog's vector from 0, so the names are copied
        // across one by one.
        for (std::int32_t i = 1; i <= n; ++i) nombres.push_back(lista[ix(i)]);
        std::string formato, escala_texto, sufijo, prefijo;
        double giro = 0;
        bool norte = false, cuadricula = false;
        Propiedades_Bloque_Predefinido(formato, escala_texto, giro, sufijo, prefijo, n, nombres, norte, cuadricula);
        if (formato.empty()) return;
        // The project's data record first, so the format stays the last drawing.
        Busca_Datos1("");
        // The drawing to go back to, both when the user gives up and when the format is ready.
        const std::int32_t previo = Dibujos.a;
        if (!añade_fichero(fichero_de("Formatos DIM", formato), titulo)) return;
        const std::int32_t k = Dibujos.N;
        // The format becomes the current drawing here, because the layer loop below works on
        // Dibujo_Actual.
        Lee_Dibujo_N(k);
        Propiedades_Cajetin1();
        if (escala_texto.empty()) {
            // The earlier drawing is read back before the last one is removed, so the format is no
            // longer current when it goes.
            Lee_Dibujo_N(previo);
            Dibujo_Ultimo_Quita();
            arbol();
            return;
        }
        Formato_Atributos(escala_texto, k);
        std::int32_t contador = 0;
        // Looks for a name not yet used in the project, built from the prefix, the format and the
        // scale, so the same format can be inserted more than once.
        const std::string nombre = vlm::Bloque_Nombre_Libre(prefijo, formato, escala_texto, contador);
        // The answers about grid and north become the format's layer states.
        auto& cp = Dibujo_Actual.Cp;
        for (std::int32_t c = 1; c <= cp.nocap && c <= cp.Capas.UBound(); ++c) {
            auto& capa = cp.Capas[ix(c)];
            // Compared in capitals, so "Norte" and "NORTE" both follow the answer; layers with
            // other names keep their state.
            const std::string m = mayusculas(capa.Nombre);
            if (m == "CUADRICULA") capa.activa = cuadricula ? VTrue : VFalse;
            else if (m == "NORTE") capa.activa = norte ? VTrue : VFalse;
        }
        Dibujos.D[ix(k)].Nombre = nombre;
        // Stored with its answers, then the user's drawing again; the tree
        // names the format as the store now does.
        vlm::Haz_y_Lee(previo);
        arbol();
        // The code is made from the name just given to the drawing, because the block is later
        // found by that name.
        const std::string codigo = "**" + nombre + sufijo;
        muestra_bloques();
        redibuja();
        Vista_Guarda_Imagen();
        std::string leido;
        double rot = 0, esc = 1;
        // Scale and rotation are read back from the finished code, so the preview shows the block
        // as the code describes it.
        lee_codigo(codigo, leido, rot, esc);
        // Passed as appended, so cancelling the start also takes the format out of the project.
        inserta(k, codigo, esc, rot, true, "");
    });
}

void Bloque_Importa(bool alzado) {
    vlm::entidades::atrapa("Bloque_Importa - Error nº ", [alzado] {
        const std::string titulo = alzado ? "Blocks in Elevation" : "Blocks in Plan";
        vlm::Peticion_Fichero q;
        q.titulo = titulo + " - Choose your Block";
        q.filtro = "Velmora (*.Vel)|*.Vel";
        // The plan and elevation commands differ only in this folder, the titles and the flag
        // given to the properties window.
        q.carpeta = en_programa(alzado ? "Bloques/En Alzado" : "Bloques/En Planta");
        const std::string ruta = vlm::Fichero_Elige(q);
        if (ruta.empty()) return;
        std::string nombre, sufijo;
        Propiedades_Bloque_Importar(nombre, ruta, sufijo, alzado);
        // The name is the chosen file's: the file itself is appended, never
        // a path rebuilt from the name.
        if (nombre.empty()) return;
        // Stays 0 unless the project already has a block of this name, so importing the same block
        // twice reuses the first copy and appends nothing.
        std::int32_t k = 0;
        for (std::int32_t i = 1; i <= Dibujos.N && i <= Dibujos.D.UBound(); ++i)
            if (Dibujos.D[ix(i)].CLASE == "BLOQUE" && Dibujos.D[ix(i)].Nombre == nombre) {
                k = i;
                break;
            }
        const bool añadido = k == 0;
        if (añadido) {
            // Any data record must be in place before the file is appended, so that the block ends
            // up last and Dibujos.N is its number.
            Busca_Datos1("");
            if (!añade_fichero(ruta, titulo)) return;
            arbol();
            k = Dibujos.N;
            // The drawing appended is the block of that name from now on.
            Dibujos.D[ix(k)].Nombre = nombre;
            // The search above accepts only this class, so without it the next import of the same
            // block would append it again.
            Dibujos.D[ix(k)].CLASE = "BLOQUE";
            arbol();  // its row under its name and class
        }
        const std::string codigo = "**" + nombre + sufijo;
        Dibujo_Actual.Mostrar_Bloques = 1;
        Vista_Guarda_Imagen();
        std::string leido;
        double rot = 0, esc = 1;
        lee_codigo(codigo, leido, rot, esc);
        // añadido is true only for a block brought in by this call; one found in the project
        // survives a cancelled start.
        inserta(k, codigo, esc, rot, añadido, "");
    });
}

void Bloques_Eliminar() {
    // Clears what the user had selected, because the deletion below acts on the selection and must
    // find only block points in it.
    Sel_Anula();
    const std::vector<std::int32_t> bloques = vlm::Puntos_Bloque();
    if (bloques.empty()) return;
    // The level is taken before the codes go, so undoing brings the blocks back.
    Deshacer(0);
    auto& d = Dibujo_Actual;
    auto& s = d.Sel_Pun;
    s.L.ReDim(static_cast<std::int32_t>(bloques.size()));
    // The list counts from 1: n starts at 0 and is raised before each write, so the first point
    // goes to slot 1 and n ends as the number listed.
    s.n = 0;
    for (std::int32_t i : bloques) {
        // Emptying the code takes the block away from the point; the point itself goes with the
        // ordinary deletion below.
        d.Pt.Codigo[ix(i)].clear();
        s.L[ix(++s.n)] = i;
    }
    // The deletion is asked for points alone; polylines, texts and triangles are passed as 0.
    std::int32_t pts = 1, pols = 0, tex = 0, tri = 0;
    bool r = false;
    Sel_elimina(pts, pols, tex, tri, r);
    Orden_Anula(0);
    redibuja();
}

std::int32_t Pto_cercano_Bloque(double x, double y) {
    auto& f = vlm::servicio_edicion().Pto_Cercano_Bloque;
    const std::int32_t n = f ? f(x, y) : -1;
    // Even when the service finds a point, its code must be a block's, so an ordinary point gives
    // -1 and callers only test for n below 1.
    return es_punto(n) && vlm::Es_Codigo_Bloque(Dibujo_Actual.Pt.Codigo[ix(n)]) ? n : -1;
}

void Insertar_Editar(double x, double y, bool& redibujar) {
    vlm::entidades::atrapa("Insertar_Editar - Error nº ", [&] {
        const std::int32_t n = Pto_cercano_Bloque(x, y);
        if (n < 1) {
            aviso("Debes seleccionar un punto (rojo) que tenga un bloque asociado", msg::Information,
                  "Editar Bloque:");
            return;
        }
        std::string nombre;
        double giro = 0, escala = 1;
        lee_codigo(Dibujo_Actual.Pt.Codigo[ix(n)], nombre, giro, escala);
        c_Prop1 d;
        d.Caption = "Editar Bloques Insertados:";
        // The name is shown for information and not read back, so the edit cannot turn the block
        // into another one.
        d.Add(p0_Texto__, "Nombre", nombre, 0, 0, false);
        const std::int32_t f_e = d.Add(p7_ValorDc, "Escalar", escala, 0, 0, true, false, 2);
        const std::int32_t f_g = d.Add(p7_ValorDc, "Rotación", giro, 0, 0, true, false, 2);
        d.Show();
        // If nothing was changed the code is left exactly as it was written, instead of being
        // formed again from its parts.
        if (d.A_Anular || !d.Cambios) return;
        escala = S_Val(vlm::texto_de_variante(d.PropertyGet(f_e)));
        giro = S_Val(vlm::texto_de_variante(d.PropertyGet(f_g)));
        // Written as a negated test so that it also catches a value that is not a number; 0 and
        // negative scales become 1 as well.
        if (!(escala > 0)) escala = 1;
        // The code is the only place where scale and rotation are kept, so rewriting it is the
        // whole edit.
        Dibujo_Actual.Pt.Codigo[ix(n)] = vlm::Bloque_Codigo_Escribe(nombre, escala, giro);
        // The redraw is left to the caller, and the flag stays untouched when the window is
        // cancelled or an error occurs.
        redibujar = true;
    });
}

void Pto_cercano_Bloque_Mueve(double x, double y) {
    vlm::entidades::atrapa("Pto_cercano_Bloque_Mueve - Error nº ", [&] {
        const std::int32_t n = Pto_cercano_Bloque(x, y);
        if (n < 1) {
            aviso("You must select a point (red) that has an associated block", msg::Information, "Move Block:");
            return;
        }
        // A placed block stands on its point, so moving it is handed over to the move command for
        // a single point.
        if (auto& f = vlm::servicio_edicion().Mover_1P) f(n);
    });
}

void Bloque_Elimina_Uno(double x, double y) {
    const std::int32_t n = Pto_cercano_Bloque(x, y);
    if (n < 1) {
        aviso("Debes seleccionar un punto (rojo) que tenga un bloque asociado", msg::Information, "Delete Block:");
        return;
    }
    // Same order as in Bloques_Eliminar: old selection out, undo level taken, code emptied, then
    // the deletion. The selection holds this one point, so no other can be deleted.
    Sel_Anula();
    Deshacer(0);
    auto& d = Dibujo_Actual;
    d.Pt.Codigo[ix(n)].clear();
    d.Sel_Pun.L.ReDim(1);
    d.Sel_Pun.L[1] = n;
    d.Sel_Pun.n = 1;
    std::int32_t pts = 1, pols = 0, tex = 0, tri = 0;
    bool r = false;
    Sel_elimina(pts, pols, tex, tri, r);
    Orden_Anula(0);
    redibuja();
}

void Bloque_Punto_Base(double x, double y) {
    // Only a drawing of the block class has an insertion base to set; in any other one the click
    // changes nothing.
    if (clase_actual() != vlm::Clase_Bloque) {
        aviso("The current drawing is not a Block", msg::Exclamation, "Bloque - Punto Base");
        return;
    }
    auto& p = Dibujo_Actual.Pt;
    if (p.X.UBound() < 0) Puntos_Arrays_Tamaño(std::max(p.nPtos, 0));
    const std::int32_t n = pto_cercano(x, y);
    // A click near an existing point takes that point's exact coordinates, otherwise the raw
    // position of the click. The height in slot 0 is left alone.
    p.X[0] = n > 0 ? p.X[ix(n)] : x;
    p.Y[0] = n > 0 ? p.Y[ix(n)] : y;
    redibuja();
}

namespace vlm::ordenes {

void Instala_Ordenes_Bloques() {
    // Starts a command that waits for a click. The registered functions hold their own copy of it,
    // because they are called long after this function has returned.
    const auto inicia = [](const char* nombre, const char* pick, std::int16_t seleccion, const char* a,
                           const char* b) {
        std::int16_t cancelado = 0;
        Iniciar("PUN", nombre, pick, cancelado, seleccion, a, b);
    };
    Registra_Rama("9251", [] { Bloque_Inserta_Proyecto(); }, Modifica::Si);
    Registra_Rama("9252", [] { Bloque_Referencia_Dibujo(); }, Modifica::Si);
    Registra_Rama(
        "9253",
        [inicia] {
            // One menu entry with two uses: inside a block drawing it edits that block's name and
            // base point, elsewhere it waits for a click on a placed block.
            if (clase_actual() == vlm::Clase_Bloque) Propiedades_Insertar();
            else inicia("Insertar_Edita", "BLQ", 0, "1C", "");
        },
        Modifica::Si);
    Registra_Rama("9254", [] { Bloque_Inserta_Formato(); }, Modifica::Si);
    Registra_Rama("9255", [] { Bloque_Importa(false); }, Modifica::Si);
    Registra_Rama("9263", [] { Bloque_Importa(true); }, Modifica::Si);
    Registra_Rama("9256", [inicia] { inicia("MoverBloque", "BLQ", -1, "1BQ", "2N"); }, Modifica::Si);
    Registra_Rama("9257", [inicia] { inicia("EliminaBloque", "BLQ", -1, "1BQ", "2N"); }, Modifica::Si);
    // Records its own undo level, and none when there is no block to delete.
    Registra_Rama("9261", [] { Bloques_Eliminar(); }, Modifica::No);
    Registra_Rama("9262", [inicia] { inicia("PuntoInseccion", "PUN", 0, "1BP", ""); }, Modifica::Si);

    // The step names must be spelt exactly as those given to inicia and inserta; a click reaches
    // its function through that text.
    Registra_Paso(Ruta::Un_Clic, "Insertar_Edita", [](Clic& c) {
        bool r = false;
        Insertar_Editar(c.X0, c.Y0, r);
        if (r) redibuja();
    });
    Registra_Paso(Ruta::Un_Clic, "MoverBloque", [](Clic& c) { Pto_cercano_Bloque_Mueve(c.X0, c.Y0); });
    Registra_Paso(Ruta::Un_Clic, "EliminaBloque", [](Clic& c) { Bloque_Elimina_Uno(c.X0, c.Y0); });
    Registra_Paso(Ruta::Un_Clic, "PuntoInseccion", [](Clic& c) {
        Bloque_Punto_Base(c.X0, c.Y0);
        // One click completes this step, even when it was refused because the drawing is not a
        // block.
        Orden_Anula(0);
    });
    // The block under the mouse while it is placed, over the kept view.
    Registra_Paso(Ruta::Previa, "InsertaBloque", [](Clic& c) {
        const auto& P = Insercion_Pendiente;
        auto& v = vlm::servicio_vista();
        if (P.Indice < 1 || P.Indice > Dibujos.N || P.Indice > Dibujos.D.UBound() || !v.draw || !v.Bloq_pinta)
            return;
        // Dibujo_Bloque is one shared place for a loaded block, so the pending one is loaded again
        // before each preview.
        Bloque_Carga(Dibujos.D[ix(P.Indice)], false);
        const auto& b = Dibujo_Bloque.Pt;
        // A block whose arrays are empty has no base point stored, and 0 is used.
        const double bx = b.X.empty() ? 0 : b.X[0], by = b.Y.empty() ? 0 : b.Y[0], bz = b.z.empty() ? 0 : b.z[0];
        // With the mouse at X 100 and a base of 10 the shift is 90, so the block's base point
        // falls on the mouse.
        Insercion.X = c.X0 - bx;
        Insercion.Y = c.Y0 - by;
        Insercion.Escala = P.Escala;
        Insercion.Rotacion = P.Giro;
        const auto& cp = Dibujo_Actual.Cp;
        const std::int32_t capa = Dibujo_Actual.Capa_Actual;
        // The block is previewed in the current layer's colour, or in 0 when that layer number is
        // outside the list.
        const std::int32_t color = capa >= 0 && capa <= cp.nocap && capa <= cp.Capas.UBound() ? cp.Capas[ix(capa)].Color : 0;
        // Puts the kept view back first, which wipes the block painted for the previous mouse
        // position; without it each move would leave a trail.
        Vista_Repon_Imagen();
        // The rfind test, limited to position 0, asks whether the code begins with three
        // asterisks: "***A" gives true and "**A" false.
        v.Bloq_pinta(*v.draw, bx, by, bz, color, P.Codigo.rfind("***", 0) == 0);
    });
    for (const char* paso : {"Insertar_Edita", "MoverBloque", "EliminaBloque"})
        Registra_Paso(Ruta::Previa, paso, [](Clic& c) { Pto_cercano_Bloque(c.X0, c.Y0); });
    // The insertion is over, placed or given up.
    servicio_ordenes().Anula_Pasos["bloques"] = [](int, bool) {
        // Once emptied, the preview step finds no valid drawing number and paints nothing.
        Insercion_Pendiente = {};
        interaccion().Bloque_De_Fichero = false;
    };
}

}  // namespace vlm::ordenes
