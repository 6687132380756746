/*
 * Gives the library a persistent error log, tolerant settings access and a segment crossing test.
 * ErrBox is built on lee and graba, which swallow failures so that reporting an error cannot raise
 * another. The log lives wholly in the settings store, as a counter and numbered entries, so its
 * count is read anew on each call.
 */
#include "libs/Vlm4_Trilat/m_sys.h"

#include <ctime>
#include <optional>

#include "common/registro.h"
#include "libs/Vlm4_Geo/predicados.h"
#include "libs/Vlm4_Trilat/entorno.h"
#include "platform/dialogs/dialogos.h"
#include "platform/settings/settings.h"

#ifndef VLM_VERSION_TRILAT
#define VLM_VERSION_TRILAT "1.0.0"
#endif

namespace vlm::trilat {

namespace {
// Parallel sections: key "3" in each one belongs to the same entry, so they must be shifted
// together.
const char* const kAreas[5] = {"Errores", "ErroresD", "ErroresF", "ErroresMenu", "ErroresPtos"};

std::string seccion(std::string_view area) { return std::string("Velmora ") + std::string(area); }

std::optional<std::string> lee(std::string_view area, const std::string& clave) {
    try {
        return platform::settings_get(kApp, seccion(area), clave);
    } catch (...) {
        return std::nullopt;
    }
}

void graba(std::string_view area, const std::string& clave, const std::string& valor) {
    try {
        platform::settings_save(kApp, seccion(area), clave, valor);
    } catch (...) {
    }
}

std::string fecha_hora() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char b[32];
    std::strftime(b, sizeof b, "%Y-%m-%d %H:%M:%S", &tm);
    return b;
}

// Exact, case-sensitive match: "si" counts as no.
bool es_si(const std::string& s) {
    return s == "True" || s == "Verdadero" || s == "Si" || s == "-1" || s == "1";
}
}  // namespace

std::string Version_Libreria() { return VLM_VERSION_TRILAT; }

void ErrBox(const std::string& Lugar, const std::string&, const std::string& Err_dell, bool& pasa) noexcept {
    try {
        int n = 0;
        try {
            if (auto c = lee("Errores", "Cantidad")) n = std::stoi(*c);
        } catch (...) {
            // A count that is not a number restarts the log at entry 1, over what is there.
            n = 0;
        }
        if (n < 0) n = 0;
        const auto verlos = lee("Errores", "Verlos");
        // "Verlos" overrides a request for silence, and since pasa is a reference the caller sees
        // the change.
        if (verlos && es_si(*verlos)) pasa = false;
        std::string marca;
        if (!pasa) {
            try {
                // A box that fails to open must not stop the entry from being recorded.
                platform::dialogos().MsgBox(Lugar, platform::msg::Exclamation | platform::msg::OK, Err_dell);
            } catch (...) {
            }
        } else {
            marca = "*# ";
            Atiende_Eventos();
        }
        // A full log drops its oldest entry: entries 2..11 move down one place.
        if (n >= kEntradasLog) {
            // Going upwards reads each entry before it is overwritten. n then drops to 10 and the
            // increment below gives key 11 again; a missing entry is copied as empty text, so the
            // old one does not linger.
            for (int k = 1; k < kEntradasLog; ++k)
                for (const char* a : kAreas) {
                    auto v = lee(a, std::to_string(k + 1));
                    graba(a, std::to_string(k), v ? *v : std::string());
                }
            n = kEntradasLog - 1;
        }
        ++n;
        const std::string clave = std::to_string(n);
        const std::string cierra = lee("Errores", "CierraTiempo").value_or("");
        graba("Errores", "Cantidad", clave);
        graba("Errores", clave, marca + Lugar);
        graba("ErroresD", clave, Version_Libreria() + " " + Err_dell);
        graba("ErroresF", clave, fecha_hora() + " T=" + cierra);
        graba("ErroresMenu", clave, marca + kLibreria);
        graba("ErroresPtos", clave, "--");
    } catch (...) {
    }
}

std::string R_Lee_un_dato_en_Win(std::string_view prefijo, std::string_view area, std::string_view clave,
                                 std::string_view por_defecto) {
    try {
        const bool sino = por_defecto == "Falso" || por_defecto == "False" || por_defecto == "True" ||
                          por_defecto == "Verdadero";
        const std::string sec = std::string(prefijo) + " " + std::string(area);
        auto v = platform::settings_get(kApp, sec, clave);
        std::string t = v ? *v : std::string(por_defecto);
        // The default alone picks this rule: with default "False", a stored "0" comes back as
        // "True".
        if (sino) return (t == "False" || t == "Falso") ? "False" : "True";
        return t;
    } catch (...) {
        return {};
    }
}

std::string R_Lee_un_dato_en_Win(std::string_view prefijo, std::string_view area, std::string_view clave,
                                 double por_defecto) {
    // A number's text is none of the yes/no words, so the stored text comes back unchanged.
    return R_Lee_un_dato_en_Win(prefijo, area, clave, std::string_view(vlm::texto_de(por_defecto)));
}

bool Corte_2Segmentos(double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4,
                      double Y4) {
    namespace p = vlm::geo::pred;
    const int o1 = p::orient2d(X1, Y1, X2, Y2, X3, Y3);
    const int o2 = p::orient2d(X1, Y1, X2, Y2, X4, Y4);
    const int o3 = p::orient2d(X3, Y3, X4, Y4, X1, Y1);
    const int o4 = p::orient2d(X3, Y3, X4, Y4, X2, Y2);
    // Opposite signs give a product below 0, and a point on the line gives 0. For (0,0)-(2,0) and
    // (1,-1)-(1,1) each pair has opposite signs, so the answer is true.
    return o1 * o2 <= 0 && o3 * o4 <= 0;
}

}  // namespace vlm::trilat
