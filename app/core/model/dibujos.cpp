/*
 * Creates, selects, copies and deletes the drawing records of the store. The drawing being edited
 * lives in Dibujo_Actual, while Dibujos.D holds the stored records, numbered 1 to N, and Dibujos.a
 * names the current one. Haz_Dibujo_Actual writes the drawing in memory into the record a names
 * and Velmora_Lee1 loads that record, so a switch that keeps edits must store, move the index and
 * load, in that order. Deletions close the gaps, which renumbers the later drawings, and
 * Arbol_de_Trabajo then rebuilds the project tree.
 */
#include "app/core/model/dibujos.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "app/core/model/almacen.h"
#include "app/core/model/borra.h"
#include "app/core/model/clases.h"
#include "app/core/model/arbol.h"
#include "app/core/model/interaccion.h"
#include "app/core/model/recientes.h"
#include "common/errores.h"
#include "common/texto.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "libs/Vlm4_prop/c_prop1.h"
#include "platform/dialogs/dialogos.h"

namespace {

void informa(const std::string& m, const std::string& l) { vlm::informe_errores(m, l); }

std::string carpeta_programa() {
    return vlm::servicio_ventana().Carpeta_Programa ? vlm::servicio_ventana().Carpeta_Programa() : vlm::Carpeta_Programa();
}

void redibuja() {
    if (vlm::servicio_vista().Dibuja_Entidades) vlm::servicio_vista().Dibuja_Entidades();
}

// Slot 0 is accepted, because elimina_si carries it over; callers that need a drawing check for 1
// or more themselves. The negative test comes first, as the cast would turn -1 into a huge index.
// The reference holds until the store is next resized.
u_Velmora1& registro(std::int32_t i) {
    if (i < 0 || static_cast<std::size_t>(i) >= Dibujos.D.size()) throw vlm::VbError(9, "Subscript out of range");
    return Dibujos.D[static_cast<std::size_t>(i)];
}

// The store grows to 0..n keeping its records.
void dimensiona(std::int32_t n) { Dibujos.D.ReDimPreserve(n); }

std::int32_t cuenta_clase(const std::string& clase) {
    std::int32_t n = 0;
    for (std::int32_t i = 1; i <= Dibujos.N && static_cast<std::size_t>(i) < Dibujos.D.size(); ++i)
        if (Dibujos.D[static_cast<std::size_t>(i)].CLASE == clase) ++n;
    return n;
}

constexpr const char* kNoEliminar =
    "No se puede eliminar la carpeta\r\nSiempre tiene que existir una carpeta y un dibujo";

// Removes the records that `quita` picks; refuses (with the message) when
// nothing would remain. a becomes the last remaining record.
template <class Quita>
bool elimina_si(Quita&& quita, const std::string& titulo) {
    // Counting first lets a refusal leave the store untouched and gives the exact size of the
    // copy. The predicate therefore runs twice on each drawing and must answer the same both
    // times.
    std::int32_t quedan = 0;
    for (std::int32_t i = 1; i <= Dibujos.N; ++i)
        if (!quita(registro(i))) ++quedan;
    if (quedan == 0) {
        vlm::platform::dialogos().MsgBox(kNoEliminar, vlm::platform::msg::Critical, titulo);
        return false;
    }
    VArray<u_Velmora1> copia;
    copia.ReDim(quedan);
    copia[0] = std::move(registro(0));
    std::int32_t k = 0;
    for (std::int32_t i = 1; i <= Dibujos.N; ++i) {
        u_Velmora1& r = registro(i);
        // The predicate is asked before the record is moved from. With five drawings and 2 and 4
        // picked, the old 1, 3 and 5 become 1, 2 and 3.
        if (!quita(r)) copia[static_cast<std::size_t>(++k)] = std::move(r);
    }
    Dibujos.D = std::move(copia);
    Dibujos.N = quedan;
    // Only the index is set here. The drawing in memory is still the earlier one, so the caller
    // has to load the record afterwards.
    vlm::Pon_Indice(quedan, vlm::Cambio::Descarta);
    return true;
}

// Works byte by byte; the cast to unsigned char is needed because toupper is undefined for
// negative char values.
std::string mayusculas(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

void M_inicia_fichero() {
    vlm::Atrapa("M_inicia_fichero en  - Error nº ", [] {
        Banderas.Ocupado = true;
        Dibujos_Inicia();
        Arbol_de_Trabajo();
        Banderas.Ocupado = false;
    }, informa);
}

void Crear(const std::string& clase, const std::string& nombre) {
    vlm::Atrapa("Crear - Error nº ", [&] {
        // The count is taken from the array, not from N, so the new record goes behind whatever
        // the array holds, spare records included.
        Dibujos.N = std::max<std::int32_t>(Dibujos.D.UBound(), 0);
        // A store holding just the placeholder "*" is reused: nothing is appended and clase and
        // nombre are not applied. Callers therefore write class and name into registro(Dibujos.N)
        // themselves, which is then record 1.
        if (Dibujos.N == 1 && registro(1).CLASE == "*") return;
        Dibujos.N += 1;
        dimensiona(Dibujos.N);
        vlm::Pon_Indice(Dibujos.N, vlm::Cambio::Sigue);
        if (!clase.empty()) registro(Dibujos.N).CLASE = clase;
        if (!nombre.empty()) registro(Dibujos.N).Nombre = nombre;
    }, informa);
}

void M_añade_Fichero(const u_Velmora1& registro) {
    auto& S = Dibujos;
    S.N = std::max<std::int32_t>(S.N, 0) + 1;
    // A spare slot beyond N is used when there is one, so the array grows only when it is full.
    // The parameter hides the helper registro(), hence the direct indexing below. The current
    // index does not move.
    if (S.D.UBound() < S.N) dimensiona(S.N);
    u_Velmora1& r = Dibujos.D[static_cast<std::size_t>(S.N)];
    r = registro;
    // A copy lends nothing: the current drawing keeps its own record.
    r.Prestado = Prestamo_Entidades();
}

// The index moves before the store, so the drawing in memory lands in the last record. The other
// order would write it into the record that was current until now.
void Haz_en_Ultimo() {
    vlm::Pon_Indice(Dibujos.N, vlm::Cambio::Sigue);
    Haz_Dibujo_Actual();
}

void M_Añade_planta(const std::string& nombre, bool conservar) {
    vlm::Atrapa("M_Añade_planta  - Error nº ", [&] {
        if (vlm::servicio_proceso().Cursor_Ocupado) vlm::servicio_proceso().Cursor_Ocupado(true);
        // Stores pending edits while the index still names their record; after the index moves
        // they would go into the new plan.
        Haz_Dibujo_Actual();
        // The new plan starts as the drawing just stored: the current one,
        // or the emptied one stored into the new record itself.
        std::int32_t guardado = Dibujos.a;
        Dibujos.N += 1;
        dimensiona(Dibujos.N);
        vlm::Pon_Indice(Dibujos.N, vlm::Cambio::Sigue);
        if (!conservar) {
            Borra_Todo();
            Haz_Dibujo_Actual();
            guardado = Dibujos.a;
        }
        // With a = 2, N = 3 and conservar set, guardado is 2 and the new record 4 becomes a copy
        // of record 2. Without conservar the emptied drawing was already stored into 4, guardado
        // is 4 and no copy is made. Dibujo_Recibido serves when the stored index names no slot of
        // the array.
        if (guardado != Dibujos.N) {
            const bool hay = guardado >= 0 && guardado <= Dibujos.D.UBound();
            registro(Dibujos.N) = hay ? registro(guardado) : Dibujo_Recibido;
        }
        u_Velmora1& r = registro(Dibujos.N);
        r.CLASE = "PLANTA";
        r.Nombre = nombre;
        // The new plan is the drawing shown now: it lends, and the record it
        // was copied from takes its own arrays back.
        vlm::modelo::Presta_Registro_Actual();
        Arbol_de_Trabajo();
        if (vlm::servicio_proceso().Cursor_Ocupado) vlm::servicio_proceso().Cursor_Ocupado(false);
    }, informa);
}

void M_crea_Plano() {
    // Must come first: Crear moves the index and Borra_Todo empties the drawing in memory.
    Haz_Dibujo_Actual();
    m_Numeros_de_Dibujos();
    Crear("", "");
    Borra_Todo();
    // Slot 8 holds the number of PLANOS drawings, refreshed by m_Numeros_de_Dibujos above. With
    // three sheets present the new one is named "Plano4".
    Numeros_de_Dibujos[8] += 1;
    registro(Dibujos.N).CLASE = "PLANOS";
    registro(Dibujos.N).Nombre = "Plano" + std::to_string(Numeros_de_Dibujos[8]);
    Numeros_de_Dibujos[9] = Numeros_de_Dibujos[8];
    Haz_en_Ultimo();
    Arbol_de_Trabajo();
}

void M_crea_Otro(const std::string& texto, const std::string& nombre) {
    vlm::Atrapa("M_crea_Otro - Error nº ", [&] {
        m_Numeros_de_Dibujos();
        Crear("", "");
        Borra_Todo();
        Numeros_de_Dibujos[10] += 1;
        u_Velmora1& r = registro(Dibujos.N);
        r.CLASE = "OTROS";
        std::string n = nombre;
        // Counted after the new record got its class, so it counts itself: with two documents
        // present the name is "Documento 3".
        if (n.empty()) n = "Documento " + std::to_string(cuenta_clase("OTROS"));
        registro(Dibujos.N).Nombre = n;
        registro(Dibujos.N).OT = texto;
        Numeros_de_Dibujos[11] = Numeros_de_Dibujos[10];
        if (vlm::servicio_ventana().Texto1_Pon) vlm::servicio_ventana().Texto1_Pon(texto);
        Haz_en_Ultimo();
        Arbol_de_Trabajo();
        if (vlm::servicio_ventana().Panel_Documento_Muestra) vlm::servicio_ventana().Panel_Documento_Muestra();
    }, informa);
}

void M_crea_Doc(const std::string& texto, const std::string& nombre) {
    vlm::Atrapa("M_crea_Doc - Error nº ", [&] {
        m_Numeros_de_Dibujos();
        std::int32_t hallado = 0;
        // A document of the same name is reused instead of adding a second one; the first match
        // wins.
        for (std::int32_t i = 1; i <= Dibujos.N; ++i)
            if (registro(i).CLASE == "OTROS" && registro(i).Nombre == nombre) {
                hallado = i;
                break;
            }
        if (hallado > 0) {
            vlm::Pon_Indice(hallado, vlm::Cambio::Descarta);
            // Loads the document found, so that the store further down writes its own contents
            // back and not those of the drawing shown before.
            Velmora_Lee1(false);
        } else {
            Crear("", "");
            Borra_Todo();
            Numeros_de_Dibujos[10] += 1;
            registro(Dibujos.N).CLASE = "OTROS";
            registro(Dibujos.N).Nombre = nombre;
            Numeros_de_Dibujos[11] = Numeros_de_Dibujos[10];
            vlm::Pon_Indice(Dibujos.N, vlm::Cambio::Sigue);
        }
        // The text goes into the record that the store below writes.
        registro(Dibujos.a).OT = texto;
        if (vlm::servicio_ventana().Texto1_Pon) vlm::servicio_ventana().Texto1_Pon(texto);
        Haz_Dibujo_Actual();
        // Written again after the store, so the record ends up with this text whatever the store
        // put into OT.
        registro(Dibujos.a).OT = texto;
        Arbol_de_Trabajo();
    }, informa);
}

void M_Dibujo_Pon(std::int32_t n, bool callado) {
    vlm::Atrapa("M_Dibujo_Pon - Error nº ", [&] {
        // Checked before anything is stored or moved, so a wrong number changes nothing. Slot 0,
        // which registro() would accept, is refused here.
        if (n < 1 || n > Dibujos.N) throw vlm::VbError(9, "Subscript out of range");
        // Stored while the index still names the old drawing; the load below replaces the drawing
        // in memory.
        Haz_Dibujo_Actual();
        vlm::Pon_Indice(n, vlm::Cambio::Guardado);
        Velmora_Lee1(callado);
        // Built after the change, so its header names the drawing now shown.
        if (!callado) Arbol_de_Trabajo();
        if (!callado) redibuja();
    }, informa);
}

// Loads without storing first: edits not yet in the store are replaced. M_Dibujo_Pon is the one
// that keeps them. The number is not checked here.
bool Lee_Dibujo_N(std::int32_t n) {
    vlm::Pon_Indice(n, vlm::Cambio::Descarta);
    return Velmora_Lee1(false);
}

// añadir_mdt works both ways: on entry it says whether the question is offered, on return it
// carries the answer. Both parameters keep their values when the dialog is cancelled or there is
// no other drawing to pick.
void Elige_Dibujo(std::int16_t& elegido, bool& añadir_mdt) {
    c_Prop1 p;
    p.Caption = "Añadir dibujo:";
    p.Add(p5_Encabez, "Seleciona Dibujo:");
    std::int32_t fila = p.Add(p3_ListaPs, "Dibujos");
    std::vector<std::int32_t> numeros;
    for (std::int32_t l = 1; l <= Dibujos.N; ++l) {
        // Leaving out the current drawing makes list positions differ from drawing numbers, so
        // numeros maps them back. With N = 4 and a = 2 the list shows 1, 3 and 4, and position 2
        // means drawing 3.
        if (l == Dibujos.a) continue;
        p.AddItem(fila, std::to_string(l) + " - " + registro(l).Nombre);
        numeros.push_back(l);
    }
    p.DefaultItem(fila, 1);
    std::int32_t fila_mdt = 0;
    if (añadir_mdt) fila_mdt = p.Add(p4_SiNo_10, "añadir MDT:", std::string("Si"));
    p.A_GrandeS(true);
    p.Show();
    if (p.A_Anular || numeros.empty()) return;
    auto pos = static_cast<std::int32_t>(vlm::numero_de_variante(p.PropertyGet(fila)));
    if (pos < 1) pos = 1;
    if (pos > static_cast<std::int32_t>(numeros.size())) return;
    elegido = static_cast<std::int16_t>(numeros[static_cast<std::size_t>(pos - 1)]);
    if (fila_mdt) añadir_mdt = vlm::numero_de_variante(p.PropertyGet(fila_mdt)) == 1;
    else añadir_mdt = false;
}

void Dibujo_Ultimo_Quita() {
    if (Dibujos.N <= 1) return;
    // The current drawing lives in Dibujo_Actual; only its index may need to
    // follow when it was the dropped one.
    Dibujos.N -= 1;
    dimensiona(Dibujos.N);
    // With N = 3 and a = 3 the drawing shown is the one dropped, so drawing 2 becomes current and
    // is loaded. Any lower index stays valid and needs no reload.
    if (Dibujos.a > Dibujos.N) {
        vlm::Pon_Indice(Dibujos.N, vlm::Cambio::Descarta);
        Lee_Dibujo_N(Dibujos.a);
    }
}

// n is a polyline of the current drawing. The choice comes back as the text of the chosen row, and
// eleccion keeps its value when the dialog is cancelled or closed without changes.
void Propiedades_Pol_a_copiar(std::int32_t n, std::string& eleccion) {
    vlm::Atrapa("Propiedades_Pol_a_copiar  - Error nº ", [&] {
        auto& cn = Dibujo_Actual.Cn;
        if (n < 1 || static_cast<std::size_t>(n) >= cn.Cn.size()) throw vlm::VbError(9, "Subscript out of range");
        c_Prop1 p;
        p.Caption = "Copiar polilínea a otro dibujo:";
        p.Add(p0_Texto__, "Número", std::to_string(n), 0, 0, false);
        p.Add(p0_Texto__, "Nº de vértices", std::to_string(cn.Cn[static_cast<std::size_t>(n)].nVer), 0, 0, false);
        p.Add(p5_Encabez, "Copiar en");
        std::int32_t fila = p.Add(p3_ListaPs, "Dibujo de destino:");
        std::vector<std::string> textos;
        for (std::int32_t i = 1; i <= Dibujos.N; ++i) {
            const u_Velmora1& r = registro(i);
            if (r.CLASE == "DATOS1") continue;
            // The drawing number closes the text because the skipped DATOS1 record makes list
            // positions unreliable. Drawing 3, a PLANTA named "A", reads "PLANTA-> A", five spaces
            // and "3".
            textos.push_back(r.CLASE + "-> " + r.Nombre + "     " + std::to_string(i));
            p.AddItem(fila, textos.back());
        }
        p.DefaultItem(fila, 1);
        p.Show();
        if (!p.Cambios || p.A_Anular || textos.empty()) return;
        auto pos = static_cast<std::int32_t>(vlm::numero_de_variante(p.PropertyGet(fila)));
        if (pos < 1) pos = 1;
        if (pos <= static_cast<std::int32_t>(textos.size())) eleccion = textos[static_cast<std::size_t>(pos - 1)];
    }, informa);
}

void Eliminar_grupo_de_dibujo(const std::string& clase, std::int32_t eje) {
    vlm::Atrapa("Eliminar grupo de dibujo  - Error nº ", [&] {
        // The removal below compares Cb.CLASE with the axis, so it is first refreshed from Eje()
        // in each profile. For other classes eje plays no part.
        if (clase == "PERFIL") {
            for (std::int32_t i = 1; i <= Dibujos.N; ++i) {
                auto& r = registro(i);
                if (r.CLASE == "PERFIL") r.Cb.CLASE = r.Cb.Eje();
            }
        }
        // Refused unless some drawing of another class remains.
        bool otra = false;
        for (std::int32_t i = 1; i <= Dibujos.N; ++i)
            if (registro(i).CLASE != clase) otra = true;
        if (!otra) {
            vlm::platform::dialogos().MsgBox(kNoEliminar, vlm::platform::msg::Critical, "Eliminar Carpeta:");
            return;
        }
        if (clase == "PERFIL")
            elimina_si([&](const u_Velmora1& r) { return r.CLASE == clase && r.Cb.CLASE == eje; }, "Eliminar Carpeta:");
        else
            elimina_si([&](const u_Velmora1& r) { return r.CLASE == clase; }, "Eliminar Carpeta:");
    }, informa);
}

// Leaves the last remaining drawing as current without loading it, and errors raised on the way
// reach the caller, since no Atrapa encloses the work here.
bool Dibujos_Elimina_Si(const std::function<bool(const u_Velmora1&)>& quita, const std::string& titulo) {
    return elimina_si(quita, titulo);
}

void Eliminar_dibujo(const std::string& clave, std::int16_t nodo, bool sin_recarga, bool sin_redibujo) {
    vlm::Atrapa("Eliminar dibujo  - Error nº ", [&] {
        Banderas.Ocupado = true;
        if (Dibujos.N <= 1) {
            vlm::platform::dialogos().MsgBox(kNoEliminar, vlm::platform::msg::Critical, "Eliminar dibujo:");
            Banderas.Ocupado = false;
            return;
        }
        // Unsaved edits of the current drawing go into its record first: the
        // reload below replaces the drawing in memory by what the store holds.
        Haz_Dibujo_Actual();
        // Padding lets short keys be compared too: "X7" becomes "X7 " and matches no folder.
        std::string tres = (clave + "   ").substr(0, 3);
        static const std::pair<const char*, const char*> carpetas[] = {
            {"PTL", "PLANTA"}, {"LON", "LONGITUDINAL"}, {"SEC", "SECCION"},
            {"PLN", "PLANOS"}, {"OTR", "OTROS"},         {"BLQ", "BLOQUE"}};
        bool es_carpeta = false;
        for (auto& [k, c] : carpetas)
            if (tres == k) {
                Eliminar_grupo_de_dibujo(c, 0);
                es_carpeta = true;
            }
        if (tres == "PER") {
            // "PER" + k names the folder of axis k; a bare "PER" the current axis.
            std::string resto = clave.substr(3);
            // "PER2" removes the profiles of axis 2; "PER" takes Eje_Actual, and an axis of 0
            // counts as 1.
            std::int32_t eje = resto.empty() ? Eje_Actual : vlm::CLng(S_Val(resto));
            if (eje == 0) eje = 1;
            Eliminar_grupo_de_dibujo("PERFIL", eje);
            es_carpeta = true;
        } else if (tres == "BLF") {
            // The sheet-format folder: the blocks whose name begins with "*".
            bool otra = false;
            for (std::int32_t i = 1; i <= Dibujos.N; ++i) {
                auto& r = registro(i);
                if (!(r.CLASE == "BLOQUE" && !r.Nombre.empty() && r.Nombre[0] == '*')) otra = true;
            }
            if (otra)
                elimina_si([](const u_Velmora1& r) { return r.CLASE == "BLOQUE" && !r.Nombre.empty() && r.Nombre[0] == '*'; },
                           "Eliminar Carpeta:");
            else
                vlm::platform::dialogos().MsgBox(kNoEliminar, vlm::platform::msg::Critical, "Eliminar Carpeta:");
            es_carpeta = true;
        }
        // A refused removal comes through here as well. The index has not moved then, and the load
        // reads back the record stored at the start.
        if (es_carpeta) {
            Banderas.Callado = true;
            Velmora_Lee1(false);
            Arbol_de_Trabajo();
            Banderas.Callado = false;
            if (!sin_redibujo) redibuja();
            Banderas.Ocupado = false;
            return;
        }
        // One drawing: "X" + index as the tree writes it, or the index alone.
        std::string num = (!clave.empty() && (clave[0] == 'X' || clave[0] == 'x')) ? clave.substr(1) : clave;
        std::int32_t v = vlm::CLng(S_Val(num));
        // A key without a positive number leaves the index alone, so the current drawing is the
        // one deleted.
        if (v > 0) vlm::Pon_Indice(v, vlm::Cambio::Guardado);
        if (Dibujos.a < 1 || Dibujos.a > Dibujos.N) throw vlm::VbError(9, "Subscript out of range");
        // Copied before the shift, which overwrites this record; the class is needed afterwards to
        // choose the next drawing.
        const std::string c = registro(Dibujos.a).CLASE;
        // Closes the gap from the bottom up. With N = 5 and a = 2, drawings 3, 4 and 5 become 2, 3
        // and 4, and the resize cuts off the emptied slot 5.
        for (std::int32_t i = Dibujos.a; i < Dibujos.N; ++i) registro(i) = std::move(registro(i + 1));
        Dibujos.N -= 1;
        dimensiona(Dibujos.N);
        // Drawing 1 is the fallback; the loop prefers the first remaining drawing of the deleted
        // one's class.
        vlm::Pon_Indice(1, vlm::Cambio::Descarta);
        bool queda = false;
        for (std::int32_t i = 1; i <= Dibujos.N; ++i)
            if (registro(i).CLASE == c) {
                vlm::Pon_Indice(i, vlm::Cambio::Descarta);
                queda = true;
                break;
            }
        // With sin_recarga the index already names another drawing while memory still holds the
        // deleted one, so the caller has to load before anything is stored.
        if (!sin_recarga) {
            Velmora_Lee1(false);
            if (nodo != -1 && queda && registro(Dibujos.a).CLASE == "PERFIL" && vlm::servicio_ventana().arbol)
                vlm::servicio_ventana().arbol->Quita_Nodo(nodo);
            else
                Arbol_de_Trabajo();
            if (!sin_redibujo) redibuja();
            Banderas.Ocupado = false;
        }
    }, informa);
}

void Lista_Ficheros_Carpeta(const std::string& subcarpeta, const std::string& extension, std::int32_t& n,
                            VArray<std::string>& nombres, bool rutas) {
    namespace fs = std::filesystem;
    std::string carpeta = carpeta_programa() + "/" + subcarpeta + "/";
    // The outputs are reset first, so a folder that cannot be opened gives n = 0 and an array with
    // just slot 0. The error code ends the loop instead of throwing.
    n = 0;
    nombres.ReDim(0);
    std::vector<std::string> hallados;
    std::error_code ec;
    const std::string ext = mayusculas(extension);
    for (fs::directory_iterator it(fs::path(carpeta), ec), fin; !ec && it != fin; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::string nombre = it->path().filename().string();
        // Case is ignored and the name is cut where the extension first appears: "Plano.DXF" with
        // ".dxf" gives "Plano". An empty extension lists nothing.
        auto p = mayusculas(nombre).find(ext);
        if (ext.empty() || p == std::string::npos) continue;
        hallados.push_back(nombre.substr(0, p));
    }
    // Directory iteration has no defined order, so sorting is what makes the list stable between
    // calls.
    std::sort(hallados.begin(), hallados.end());
    n = static_cast<std::int32_t>(hallados.size());
    nombres.ReDim(n);
    for (std::int32_t i = 1; i <= n; ++i) {
        std::string s = hallados[static_cast<std::size_t>(i - 1)];
        // Names start at slot 1 and slot 0 stays empty. With rutas the path is rebuilt from the
        // folder, the cut name and the extension as the caller wrote it.
        nombres[static_cast<std::size_t>(i)] = rutas ? carpeta + s + extension : s;
    }
}
