/*
 * Reads, edits and writes the lists of command numbers behind the user icon bars. A reader picks
 * the user's file or the shipped one, filters its text into entries, copies them to the shared
 * list and only then raises any error the filter met, so the entries before the fault survive. The
 * add and remove operations work on the raw lines of the horizontal list instead, leave the shared
 * list alone and write their result to the user's folder. A caller that needs the shared list to
 * match the file after such a change has to read it again.
 */
#include "app/commands/barras/ficheros_barras.h"

#include <filesystem>
#include <system_error>

#include "app/core/model/estado.h"
#include "common/carpetas.h"
#include "common/errores.h"
#include "common/fichero_atomico.h"
#include "common/texto.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "platform/dialogs/dialogos.h"
#include "app/core/servicios/reinicio.h"

// Entries run from 1. Texts beyond Iconos_Sel_N may be left over from a longer list read earlier,
// so the count decides what is valid.
std::array<std::string, Maximo_Iconos_Barra + 1> Iconos_Sel;
std::int16_t Iconos_Sel_N = 0;

namespace vlm::barras {

namespace {
bool existe(const std::string& p) {
    // With an error code the test does not throw on a file system error; an unreachable path just
    // counts as missing.
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

// The shared list takes the entries read (1-based).
void pon_sel(const std::vector<std::string>& e) {
    // The array has room for 300 entries after element 0 and nothing is checked here; both filters
    // stop at 300, and any new caller must do the same.
    Iconos_Sel_N = 0;
    for (const auto& s : e) {
        Iconos_Sel[static_cast<std::size_t>(Iconos_Sel_N + 1)] = s;
        ++Iconos_Sel_N;
    }
}

void lanza_si(int error) {
    if (error == 13) throw VbError(13, "Type mismatch");
    if (error == 9) throw VbError(9, "Subscript out of range");
}

const char* const Desbordado = "Subscript out of range";
}  // namespace

std::string Fichero_Usuario(std::string_view nombre) {
    return vlm::Carpeta_Datos_Usuario() + "/" + std::string(nombre);
}
std::string Fichero_Programa(std::string_view nombre) {
    return vlm::Carpeta_Programa() + "/" + std::string(nombre);
}
std::string Fichero_Lectura(std::string_view nombre) {
    std::string u = Fichero_Usuario(nombre);
    return existe(u) ? u : Fichero_Programa(nombre);
}

std::vector<std::string> Entradas_Verticales(std::string_view texto, int& error) {
    error = 0;
    std::vector<std::string> r;
    for (const std::string& it : vlm::Items_Secuenciales(texto)) {
        // Items shorter than four characters are passed over and longer ones are cut to four, so
        // "71115" is kept as "7111". The horizontal filter keeps all five characters.
        if (it.size() < 4) continue;
        const std::string c = it.substr(0, 4);
        double v = 0;
        try {
            v = vlm::CDbl(c);
        } catch (...) {
            error = 13;
            break;
        }
        // Zero and negative numbers are dropped without an error, so "0000" uses no place and does
        // not trigger error 9 even when the list is full.
        if (!(v > 0)) continue;
        if (r.size() == static_cast<std::size_t>(Maximo_Iconos_Barra)) {
            error = 9;
            break;
        }
        r.push_back(c);
    }
    return r;
}

std::vector<std::string> Entradas_Horizontales(std::string_view texto, int& error) {
    error = 0;
    std::vector<std::string> r;
    for (const std::string& it : vlm::Items_Secuenciales(texto)) {
        // Length is the only test here: a text of four or five characters is accepted even when it
        // is not a number.
        if (it.size() != 4 && it.size() != 5) continue;
        if (r.size() == static_cast<std::size_t>(Maximo_Iconos_Barra)) {
            error = 9;
            break;
        }
        r.push_back(it);
    }
    return r;
}

std::string Texto_Lista(const std::vector<std::string>& entradas) {
    std::string t;
    for (const auto& e : entradas) t += e + "\r\n";
    return t;
}

std::vector<std::string> Lineas(std::string_view texto) {
    std::vector<std::string> r;
    std::size_t i = 0;
    while (i < texto.size()) {
        std::size_t k = texto.find_first_of("\r\n", i);
        if (k == std::string_view::npos) {
            r.emplace_back(texto.substr(i));
            break;
        }
        r.emplace_back(texto.substr(i, k - i));
        // CR LF is stepped over as one line end, a lone CR or LF also ends a line. "a", CR LF, CR
        // LF, "b" gives "a", an empty line and "b"; a line end at the very end of the text adds no
        // empty line.
        i = k + ((texto[k] == '\r' && k + 1 < texto.size() && texto[k + 1] == '\n') ? 2 : 1);
    }
    return r;
}

void Iconos_Sel_Reinicia() {
    for (auto& s : Iconos_Sel) s.clear();
    Iconos_Sel_N = 0;
}

namespace {
const bool reinicio_registrado = vlm::Reinicio_Registra(&Iconos_Sel_Reinicia);
}  // namespace

}  // namespace vlm::barras

using namespace vlm::barras;

bool Iconos_Sel_Lee(std::string& ruta) {
    bool ok = false;
    vlm::Atrapa("Iconos_Sel_Lee - Error nº ", [&] {
        std::string f;
        // The 3D view leaves the caller's path untouched, while the plan view writes the chosen
        // path back into an empty one.
        if (Vista_3D.Activa) f = Fichero_Lectura(Fichero_V3D);
        else {
            if (ruta.empty()) ruta = Fichero_Lectura(Fichero_V);
            f = ruta;
        }
        if (!std::filesystem::is_regular_file(f)) {
            // A missing file counts as an empty list, not as a failure, so the result is true.
            Iconos_Sel_N = 0;
            ok = true;
            return;
        }
        int error = 0;
        // The entries are stored before lanza_si may throw; in the opposite order a bad item would
        // leave the previous list in place.
        pon_sel(Entradas_Verticales(vlm::Lee_Fichero_Entero(f), error));
        lanza_si(error);
        ok = true;
    }, vlm::informe_errores);
    return ok;
}

bool Iconos_Sel_LeeH(std::int16_t& cuenta, std::vector<std::string>& entradas, std::string& ruta) {
    bool ok = false;
    cuenta = 0;
    // One blank element fills index 0, so the entries appended later start at 1, as the GrabaH
    // side expects.
    entradas.assign(1, std::string());
    vlm::Atrapa("Iconos_Sel_LeeH - Error nº ", [&] {
        if (ruta.empty()) ruta = Fichero_Lectura(Fichero_H);
        if (!std::filesystem::is_regular_file(ruta)) {
            Iconos_Sel_N = 0;
            ok = true;
            return;
        }
        int error = 0;
        const std::vector<std::string> e = Entradas_Horizontales(vlm::Lee_Fichero_Entero(ruta), error);
        pon_sel(e);
        entradas.insert(entradas.end(), e.begin(), e.end());
        // Count and entries are handed over before the error is raised, so after a false result
        // the caller still holds the part that was read.
        cuenta = Iconos_Sel_N;
        lanza_si(error);
        ok = true;
    }, vlm::informe_errores);
    return ok;
}

namespace {
bool graba(const char* prefijo, std::string_view nombre, std::int16_t cuenta, const std::vector<std::string>& e) {
    bool ok = false;
    vlm::Atrapa(prefijo, [&] {
        std::vector<std::string> v;
        for (std::int16_t i = 1; i <= cuenta; ++i) {
            // Since element 0 is not written, a count of 3 needs a vector of at least 4. A shorter
            // one throws before the file is touched.
            if (static_cast<std::size_t>(i) >= e.size()) throw vlm::VbError(9, Desbordado);
            v.push_back(e[static_cast<std::size_t>(i)]);
        }
        vlm::Guarda_Atomico(Fichero_Usuario(nombre), {Texto_Lista(v)});
        ok = true;
    }, vlm::informe_errores);
    return ok;
}
}  // namespace

bool Iconos_Sel_Graba(std::int16_t cuenta, const std::vector<std::string>& entradas) {
    return graba("Iconos_Sel_Graba - Error nº ", Fichero_V, cuenta, entradas);
}
bool Iconos_Sel_GrabaH(std::int16_t cuenta, const std::vector<std::string>& entradas) {
    return graba("Iconos_Sel_GrabaH - Error nº ", Fichero_H, cuenta, entradas);
}

void Iconos_Ficheros_Migra() {
    auto migra = [](std::string_view actual, std::string_view antiguo) {
        const std::string a = Fichero_Usuario(actual);
        // An existing current list ends the work for that bar, so repeated starts do not overwrite
        // what the user has changed since.
        if (existe(a)) return;
        // The older version kept its lists beside the program; a copy the
        // user made lies in the data folder.
        for (const std::string& o : {Fichero_Usuario(antiguo), Fichero_Programa(antiguo)})
            if (existe(o)) {
                vlm::Guarda_Atomico(a, {vlm::Lee_Fichero_Entero(o)});
                return;
            }
    };
    migra(Fichero_V, Fichero_V_Antiguo);
    migra(Fichero_H, Fichero_H_Antiguo);
}

std::int16_t Menu_Posicion(const std::string& orden, const T_menu01& menu) {
    std::int32_t p = 0, pos = 0;
    for (std::int32_t g = 1; g <= menu.NuF && g < static_cast<std::int32_t>(menu.Frm.size()); ++g) {
        const T_Form01& f = menu.Frm[static_cast<std::size_t>(g)];
        for (std::int32_t b = 1; b <= f.Nub && b < static_cast<std::int32_t>(f.Bt.size()); ++b) {
            const T_Boton01& e = f.Bt[static_cast<std::size_t>(b)];
            ++p;
            if (e.Info == orden) pos = p - 1;
            // Places are counted, not buttons: a button whose Tipo is not 4 uses two, one of Tipo
            // 4 uses one plus one per sub-entry. After one ordinary button, a Tipo 4 button with
            // two sub-entries gets 2, its sub-entries 3 and 4, and the next button 5. If a command
            // occurs more than once, the last place wins.
            if (e.Tipo != 4) {
                ++p;
                continue;
            }
            for (std::int32_t k = 1; k <= e.NumSub && k < static_cast<std::int32_t>(e.SubMn.size()); ++k) {
                ++p;
                if (e.SubMn[static_cast<std::size_t>(k)].Info == orden) pos = p - 1;
            }
        }
    }
    return static_cast<std::int16_t>(std::min<std::int32_t>(pos, 32767));
}

namespace {
std::vector<std::string> lineas_h() {
    const std::string f = Fichero_Lectura(Fichero_H);
    // Unlike the readers, the add and remove operations treat a missing list as an error; both
    // call this inside Atrapa.
    if (!std::filesystem::is_regular_file(f)) throw vlm::VbError(53, "File not found");
    std::vector<std::string> l = Lineas(vlm::Lee_Fichero_Entero(f));
    return l;
}
}  // namespace

bool Iconos_Añade_H(const std::string& orden, const T_menu01& menu) {
    bool ok = false;
    vlm::Atrapa("Iconos_Añade_H - Error nº ", [&] {
        auto& d = vlm::platform::dialogos();
        const std::vector<std::string> l = lineas_h();
        for (const auto& s : l)
            if (s == orden) {
                d.MsgBox("Este icono ya existe en la Barra Horizontal de Usuario", vlm::platform::msg::Exclamation,
                         "Barra Horizontal Usuario");
                return;
            }
        if (l.size() >= static_cast<std::size_t>(Maximo_Iconos_Barra)) {
            vlm::informe_errores("No puedes añadir mas de 300 iconos", "Añadir Iconos en Barra Horizontal Usuario");
            return;
        }
        const std::int16_t a = Menu_Posicion(orden, menu);
        std::vector<std::string> n;
        bool puesto = false;
        for (const auto& s : l) {
            if (!puesto) {
                const std::int16_t p = Menu_Posicion(s, menu);
                // Lines the menu does not know have place 0 and are stepped over, keeping their
                // position. With lines at places 3, 0 and 9, a new command at place 5 goes in just
                // before the 9; if no line qualifies it is appended after the loop.
                if (p != 0 && p >= a) {
                    n.push_back(orden);
                    puesto = true;
                }
            }
            n.push_back(s);
        }
        if (!puesto) n.push_back(orden);
        vlm::Guarda_Atomico(Fichero_Usuario(Fichero_H), {Texto_Lista(n)});
        // Set before the confirmation box, because the list is already written by then.
        ok = true;
        d.MsgBox("Icono añadido en Barra Horizontal de Usuario ", vlm::platform::msg::Information, "Añadir Iconos:");
    }, vlm::informe_errores);
    return ok;
}

bool Iconos_Quita_H(const std::string& orden, std::string& destino) {
    bool ok = false;
    vlm::Atrapa("Iconos_Quita_H - Error nº ", [&] {
        std::vector<std::string> n;
        for (const auto& s : lineas_h()) {
            // Empty lines go in every case, which is why an empty command simply makes a tidied
            // copy of the bar.
            if (s == orden || s.empty()) continue;
            if (n.size() < static_cast<std::size_t>(Maximo_Iconos_Barra)) n.push_back(s);
        }
        if (n.empty()) {
            vlm::platform::dialogos().MsgBox("Debe haber al menos un icono", vlm::platform::msg::Critical,
                                             "Eliminar Iconos Barra H. Usuario");
            return;
        }
        // The source is still the horizontal list, whatever the destination. The path is filled in
        // before the write, so the caller gets it even when the write fails.
        if (destino.empty()) destino = Fichero_Usuario(Fichero_H);
        vlm::Guarda_Atomico(destino, {Texto_Lista(n)});
        ok = true;
    }, vlm::informe_errores);
    return ok;
}
