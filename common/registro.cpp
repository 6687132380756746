/*
 * Keeps the program's settings as text and builds window placement and a numbered error log on the
 * same few read and write functions. Writers let no store failure out: they hand it to one shared
 * note, which R_Fallo_Escritura gives out later, while readers fall back to empty text. Restoring
 * a window reads its state first and goes on to the position only when that state is 0. Saving
 * mirrors this, so the two sides must agree on key names and state numbers.
 */
#include "common/registro.h"

#include <cmath>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <set>
#include <stdexcept>
#include <utility>

#include "platform/dialogs/dialogos.h"
#include "platform/settings/settings.h"

namespace {
constexpr std::string_view APP = "Velmora";

// The first refused write of each settings file, kept for the program to
// tell the user once; the callers themselves go on without it.
std::mutex mutex_fallos;
// These three are touched only with mutex_fallos held. The set is never emptied, so a path noted
// once stays quiet for the rest of the run.
std::set<std::string> fallos_vistos;
std::string fallo_por_decir, fichero_del_fallo;

// Call it only from inside a catch block: the bare throw raises the exception being handled again
// to sort it by type, and with none in flight it would end the program.
void anota_fallo() {
    try {
        throw;
    } catch (const std::invalid_argument&) {
        return;  // an empty name is the caller's fault, not the store's
    } catch (...) {
    }
    // The path is looked up before the lock is taken. If that fails too, the empty path counts as
    // one more file and is noted once like the others.
    std::string fichero;
    try {
        fichero = vlm::platform::settings_file(APP).string();
    } catch (...) {
    }
    std::lock_guard lock(mutex_fallos);
    if (!fallos_vistos.insert(fichero).second) return;
    fallo_por_decir = "No se puede escribir el fichero de configuración " + fichero + ".";
    fichero_del_fallo = fichero;
}

std::string seccion(std::string_view prefijo, std::string_view area) {
    std::string s(prefijo);
    s += ' ';
    s += area;
    return s;
}

// The main window's stored position is kept on screen: beyond ±25000 twips or
// left of -100 it goes back to 100.
std::int16_t acota(std::int16_t v) { return (std::abs(static_cast<int>(v)) > 25000 || v < -100) ? 100 : v; }

// Last resort of the catch blocks below, so it must not throw itself; if setting the top fails,
// the left is not tried.
void pon_fija(vlm::Ventana& v, double rur, double left) noexcept {
    try {
        v.SetTop(rur);
        v.SetLeft(left);
    } catch (...) {
    }
}

// "Estado": 0 goes on to restore the position; 2 maximises; any other state
// leaves the window as it opens.
bool estado_normal(vlm::Ventana& v, std::string_view prefijo, std::string_view area) {
    // A missing key reads as 0, so a window never saved goes on to the position defaults. Anything
    // thrown here reaches the caller's catch, which puts the window at a fixed spot.
    std::int16_t estado = vlm::CInt(R_Lee_un_dato_en_Win(prefijo, area, "Estado", 0));
    if (estado == 0) return true;
    // State 1, which graba stores for a minimised window, changes nothing here, so the window does
    // not come back minimised.
    if (estado == 2) v.SetWindowState(2);
    return false;
}
}  // namespace

void R_Grabar_un_dato_en_Win(std::string_view prefijo, std::string_view area, std::string_view clave,
                             std::string_view valor) {
    try {
        vlm::platform::settings_save(APP, seccion(prefijo, area), clave, valor);
    } catch (...) {
        anota_fallo();
    }
}

void R_Grabar_datos_en_Win(std::string_view prefijo, std::string_view area,
                           const std::vector<std::pair<std::string, std::string>>& valores) {
    try {
        vlm::platform::settings_save_all(APP, seccion(prefijo, area), valores);
    } catch (...) {
        anota_fallo();
    }
}

void R_Borra_datos_en_Win(std::string_view prefijo, std::string_view area, std::string_view comienzo,
                          bool solo_esa) {
    try {
        const std::string sec = seccion(prefijo, area);
        if (solo_esa) {
            vlm::platform::settings_delete_key(APP, sec, comienzo);
            return;
        }
        // Matches names that start with comienzo: "Lugar 1" also removes "Lugar 10", and an empty
        // comienzo removes every key of the section. A deletion that throws ends the loop, leaving
        // the remaining keys stored.
        for (const auto& [clave, valor] : vlm::platform::settings_all(APP, sec))
            if (clave.rfind(comienzo, 0) == 0) vlm::platform::settings_delete_key(APP, sec, clave);
    } catch (...) {
        anota_fallo();
    }
}

std::string R_Fallo_Escritura() {
    std::string fichero;
    try {
        fichero = vlm::platform::settings_file(APP).string();
    } catch (...) {
    }
    std::lock_guard lock(mutex_fallos);
    // Both notes are cleared whatever is returned, so the next call gives empty text until a write
    // to another file fails.
    std::string r = std::exchange(fallo_por_decir, std::string());
    // A file no longer in use (the settings folder moved) is not this one's.
    return std::exchange(fichero_del_fallo, std::string()) == fichero ? r : std::string();
}

std::string R_Lee_un_dato_en_Win(std::string_view prefijo, std::string_view area, std::string_view clave,
                                 std::string_view por_defecto) {
    try {
        auto v = vlm::platform::settings_get(APP, seccion(prefijo, area), clave);
        // Only a missing key takes the default; a key stored with empty text returns that empty
        // text.
        if (!v) return std::string(por_defecto);
        if (*v == "Falso") return "False";
        if (*v == "Verdadero") return "True";
        return *v;
    } catch (...) {
        return {};
    }
}

void R_Lee_tamaño_y_pos_Obj_en_Win(vlm::Ventana& ventana, std::string_view prefijo, std::string_view area,
                                   std::int16_t daz, std::int16_t left, std::int16_t width,
                                   std::int16_t height) {
    try {
        if (!estado_normal(ventana, prefijo, area)) return;
        // The position is used as stored, without the acota limits that the two functions below
        // apply.
        ventana.SetTop(vlm::CInt(R_Lee_un_dato_en_Win(prefijo, area, "Rur", daz)));
        ventana.SetLeft(vlm::CInt(R_Lee_un_dato_en_Win(prefijo, area, "Left", left)));
        ventana.SetWidth(vlm::CSng(R_Lee_un_dato_en_Win(prefijo, area, "Width", width)));
        ventana.SetHeight(vlm::CSng(R_Lee_un_dato_en_Win(prefijo, area, "Height", height)));
    } catch (...) {
        // A failure halfway may leave the top already moved; both coordinates are set again here,
        // the size is not.
        pon_fija(ventana, 1000, 1000);
    }
}

void R_Lee_tamaño_y_pos_Obj_en_Win1(vlm::Ventana& ventana, std::string_view prefijo, std::string_view area) {
    try {
        if (!estado_normal(ventana, prefijo, area)) return;
        // Each coordinate is limited by itself: 25000 and -100 are kept, 25001 and -101 become
        // 100.
        ventana.SetTop(acota(vlm::CInt(R_Lee_un_dato_en_Win(prefijo, area, "Rur", 100))));
        ventana.SetLeft(acota(vlm::CInt(R_Lee_un_dato_en_Win(prefijo, area, "Left", 100))));
        // The default is the window's present size, so a missing key asks for the size it already
        // has.
        ventana.SetWidth(vlm::CInt(R_Lee_un_dato_en_Win(prefijo, area, "Width", ventana.Width())));
        ventana.SetHeight(vlm::CInt(R_Lee_un_dato_en_Win(prefijo, area, "Height", ventana.Height())));
    } catch (...) {
        pon_fija(ventana, 1000, 1000);
    }
}

void R_Lee_Pos_Form(vlm::Ventana& ventana, std::string_view prefijo, std::string_view area) {
    try {
        if (!estado_normal(ventana, prefijo, area)) return;
        ventana.SetTop(acota(vlm::CInt(R_Lee_un_dato_en_Win(prefijo, area, "Rur", 100))));
        ventana.SetLeft(acota(vlm::CInt(R_Lee_un_dato_en_Win(prefijo, area, "Left", 100))));
    } catch (...) {
        pon_fija(ventana, 100, 100);
    }
}

namespace {
// Saving a minimised or maximised window stores only its state, so the last
// normal position and size stay stored for the next restore.
void graba(vlm::Ventana& ventana, std::string_view prefijo, std::string_view area, bool con_tamano) {
    try {
        int estado = ventana.WindowState();
        if (estado == 1 || estado == 2) {
            R_Grabar_un_dato_en_Win(prefijo, area, "Estado", estado);
            return;
        }
        // Needed even for a plain move: if an earlier 2 stayed stored, estado_normal would
        // maximise the window and never read the position written below.
        R_Grabar_un_dato_en_Win(prefijo, area, "Estado", 0);
        R_Grabar_un_dato_en_Win(prefijo, area, "Rur", static_cast<float>(ventana.Top()));
        R_Grabar_un_dato_en_Win(prefijo, area, "Left", static_cast<float>(ventana.Left()));
        if (con_tamano) {
            R_Grabar_un_dato_en_Win(prefijo, area, "Width", static_cast<float>(ventana.Width()));
            R_Grabar_un_dato_en_Win(prefijo, area, "Height", static_cast<float>(ventana.Height()));
        }
    } catch (...) {
        // Refused writes are already swallowed by R_Grabar_un_dato_en_Win, so what arrives here
        // comes from the window itself or from forming the text.
        pon_fija(ventana, 1000, 1000);
    }
}
}  // namespace

void R_Graba_tamaño_y_pos_Obj_en_Win(vlm::Ventana& ventana, std::string_view prefijo, std::string_view area) {
    graba(ventana, prefijo, area, true);
}

void R_Graba_Pos_Form(vlm::Ventana& ventana, std::string_view prefijo, std::string_view area) {
    graba(ventana, prefijo, area, false);
}

void ErrBox(const std::string& prompt, const std::string& segundo, const std::string& title,
            std::int16_t estilo) noexcept {
    try {
        vlm::platform::dialogos().MsgBox(prompt, vlm::platform::msg::Exclamation, title);
    } catch (...) {
    }
    // Separate from the box above, so an error is logged even when the box cannot be shown.
    try {
        // The count lives in the store, so numbering carries on between runs: with nothing stored,
        // 0 + 1 gives "Lugar 1" and "Error 1".
        double n = std::nearbyint(S_Val(R_Lee_un_dato_en_Win("Velmora", "Errores", "Numero", 0)) + 1);
        // Written as a negated range so that NaN, which fails both comparisons, is turned away
        // too.
        if (!(n >= -2147483648.0 && n <= 2147483647.0)) return;  // overflow: nothing logged
        std::string t = vlm::texto_de(static_cast<long long>(n));
        // The count is written before its entries, so if one of those is refused the number is
        // skipped, not used again for the next error.
        R_Grabar_un_dato_en_Win("Velmora", "Errores", "Numero", std::string_view(t));
        R_Grabar_un_dato_en_Win("Velmora", "Errores", "Lugar " + t, std::string_view(prompt));
        R_Grabar_un_dato_en_Win("Velmora", "Errores", "Error " + t, std::string_view(title));
    } catch (...) {
    }
}

// The source serves as the caption and is what the log keeps under "Error n"; the message goes
// under "Lugar n".
void ErrBox_Fuente(const std::string& mensaje, const std::string& fuente) noexcept {
    ErrBox(mensaje, fuente, fuente, 0);
}
