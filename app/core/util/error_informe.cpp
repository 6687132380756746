/*
 * Turns a trapped error into a report for the user and, where allowed, for a server. Linking the
 * module registers its handler, which leads into Error_Informe: that collects place, version and
 * last command, shows the error window, opens a prepared mail if the user chose to send, and
 * finally requests a report address over HTTP. The request needs the connection flag, which the
 * stored setting can switch on. Each stage runs in its own guarded step, so a failure in one
 * leaves its values empty and the next still runs.
 */
#include "app/core/util/error_informe.h"

#include <atomic>
#include <cstring>
#include <cstdio>
#include <ctime>

#include "app/core/servicios/servicios.h"
#include "app/core/util/enlace.h"
#include "common/errores.h"
#include "common/registro.h"
#include "common/texto.h"
#include "platform/errorwin/ventana_error.h"
#include "platform/http/http.h"
#include "platform/shell/shell.h"
#include "app/core/servicios/reinicio.h"

#ifndef VLM_VERSION_MAJOR
// Only the major number is tested, so a build that defines it must define the minor and patch
// numbers too.
#define VLM_VERSION_MAJOR 1
#define VLM_VERSION_MINOR 2
#define VLM_VERSION_PATCH 600
#endif

namespace {

// Starts false and, once set, holds for the rest of the run until Error_Informe_Reinicia clears
// it.
std::atomic<bool> conecta{false};
constexpr const char* CRLF = "\r\n";
constexpr int kEsperaHttp = 10000;

// A failed read counts as an absent setting, so a report can still be put together when the
// settings cannot be reached.
std::string lee(const char* area, const char* clave, const char* defecto) {
    try {
        return R_Lee_un_dato_en_Win("Velmora", area, clave, std::string_view(defecto));
    } catch (...) {
        return defecto;
    }
}

// Strips spaces and tabs only; line breaks stay.
std::string recorta(const std::string& s) {
    std::size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return "";
    std::size_t b = s.find_last_not_of(" \t");
    return s.substr(a, b - a + 1);
}

// Characters from the n-th (1-based) on, counting UTF-8 characters.
std::string desde_caracter(const std::string& s, std::size_t n) {
    std::size_t k = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character and are not counted, so the cut never
        // falls inside one: "ñandú" from character 2 gives "andú". A text with fewer than n
        // characters gives an empty one.
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (++k == n) return s.substr(i);
        }
    }
    return "";
}

std::string ahora_texto() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char b[80];
    std::snprintf(b, sizeof b, "%04d-%02d-%02d %02d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec);
    return b;
}

template <class F>
void paso(F&& f) noexcept {
    try {
        f();
    } catch (...) {
        // Every step of the report runs with errors ignored.
    }
}

// Registered with the trapping helper as soon as this module is linked in.
[[maybe_unused]] const bool instalado = (vlm::Instala_Error_Informe(), true);

}  // namespace

namespace vlm {

// Works byte by byte, so a UTF-8 character yields one escape per byte: "ñ" becomes "%C3%B1" and a
// space "%20". Characters in `tambien` are left as they are.
std::string codifica_url(const std::string& valor, const char* tambien) {
    static const char* hex = "0123456789ABCDEF";
    std::string r;
    r.reserve(valor.size() * 3);
    for (unsigned char c : valor) {
        // The test for 0 is needed because strchr also finds the closing zero of `tambien`, which
        // would let a zero byte through unescaped.
        bool libre = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '.' || c == '_' || c == '~' || (c != 0 && std::strchr(tambien, c) != nullptr);
        if (libre) {
            r += static_cast<char>(c);
        } else {
            r += '%';
            r += hex[c >> 4];
            r += hex[c & 15];
        }
    }
    return r;
}

// The text begins with a space so that it can be joined straight to a label; the fallback numbers
// give " v1.2.600".
std::string Version_Programa() {
    return " v" + std::to_string(VLM_VERSION_MAJOR) + "." + std::to_string(VLM_VERSION_MINOR) + "." +
           std::to_string(VLM_VERSION_PATCH);
}

bool Conexion_Permitida() { return conecta.load(); }
void Error_Informe_Reinicia() { conecta = false; }

namespace {
// Initialising this constant hands over the reset of the connection flag, so no start-up code has
// to call for it.
const bool reinicio_registrado = vlm::Reinicio_Registra(&Error_Informe_Reinicia);
}  // namespace

// Adapts the two-argument handler to the full report: no alternative source, and not a closing
// error.
void Informe_Central(const std::string& mensaje, const std::string& lugar) {
    Error_Informe(mensaje, lugar, "", false, false, false);
}

void Instala_Error_Informe() { set_informe_errores(&Informe_Central); }

std::string Direccion_Informe(const std::string& mensaje, const std::string& lugar, const std::string& orden,
                              bool cierre, const std::string& ahora) {
    std::string base = recorta(lee("Proceso", "Direccion Informe", ""));
    // An empty address means nothing is to be sent; the caller tests for it before the request.
    if (base.empty()) return "";
    EstadoPrograma e;
    // If the window's hook is missing or throws, the state keeps its defaults and the report goes
    // on with them.
    paso([&] {
        if (auto& f = vlm::servicio_ventana().Estado_Programa) e = f();
    });
    std::string fichero;
    if (cierre) {
        // For a closing error the name comes from the stored settings instead of the window's
        // state; without the setting it is "0.vel".
        fichero = lee("Fichero", "seguridad 1", "0") + ".vel";
    } else {
        paso([&] {
            // The file is taken from the window title, from its 15th character on, so a change to
            // the fixed text before it must be matched here.
            fichero = texto_de(static_cast<long long>(e.N)) + " -" +
                      S_Extrae_Nombre_de_Ruta(recorta(desde_caracter(e.titulo_ventana, 15)));
            // The current drawing's name is added only when its index lies within the dimensioned
            // store.
            if (e.almacen_dimensionado && e.a >= 0 && e.a <= e.ubound_D)
                fichero += " -> " + texto_de(static_cast<long long>(e.a)) + " - " + e.nombre_actual;
        });
    }
    std::string tiempo = lugar + " " + lee("Tiempo", "Total T", "") + "m";
    std::string uso = lee("Tiempo", "Total", "") + " Or=" + lee("Tiempo", "Ordenes", "") + " Pu=" +
                      lee("Tiempo", "Puntos", "");
    std::string cuentas = lee("Errores", "CierraPuntos", "");
    std::string linea_version = e.etiqueta_version + Version_Programa();
    auto c = [](const std::string& v) { return codifica_url(v); };
    // Each value is encoded on its own, so a message holding "a&b" travels as "a%26b" and cannot
    // split the query. The parameter names do not describe their content: Hora carries the file,
    // ENTIDADES the command and ORDEN the usage figures.
    std::string q = "INICIO=" + c(ahora) + "&Hora=" + c(fichero) + "&ERROR=" + c(mensaje) + "&DESCRIPCION=" +
                    c(tiempo) + "&PUNTOS=" + c(cuentas) + "&ENTIDADES=" + c(orden) + "&ORDEN=" + c(uso) +
                    "&VERSION=" + c(linea_version);
    // The script name is appended directly, so the stored address must bring its own closing
    // slash.
    return base + (cierre ? "error_cierre2024.php?" : "error2024.php?") + q;
}

std::string Enlace_Correo(const std::string& cabeza, const std::string& version, const std::string& mensaje) {
    std::string asunto = "Informe de error de Velmora " + Edicion() + " " + version;
    std::string cuerpo;
    const char* lineas[] = {"Hola Equipo,",
                            "Les adjunto el fichero necesario para que podais reproducir y localizar el siguiente "
                            "error:",
                            "",
                            nullptr,  // head
                            nullptr,  // message
                            "",
                            "Y esta es la descripción de lo que estaba haciendo: ",
                            "",
                            "",
                            "",
                            "Quedo a la espera de una rápida resolución del problema y un informe sobre el error.",
                            "",
                            "Un saludo",
                            "Nombre _______________",
                            "Colaborador de Velmora"};
    // Entries 3 and 4 are null and are replaced by the head and the message. Adding a line before
    // them means changing these numbers, or a null pointer would be appended to the text.
    int k = 0;
    for (const char* l : lineas) {
        if (k > 0) cuerpo += CRLF;
        if (k == 3) cuerpo += cabeza;
        else if (k == 4) cuerpo += mensaje;
        else cuerpo += l;
        ++k;
    }
    // Every CR LF becomes "%0D%0A" by the encoding itself.
    std::string direccion = recorta(lee("Proceso", "Correo Soporte", ""));
    // "@" and "+" stay readable in the address only; in the subject and body they are escaped.
    return "mailto:" + codifica_url(direccion, "@+") + "?subject=" + codifica_url(asunto) +
           "&body=" + codifica_url(cuerpo);
}

}  // namespace vlm

// The numeric argument is ignored. A failure to build or open the link is swallowed, so the caller
// gets no sign of it.
void Correo_Soporte(const std::string& cabeza, long, const std::string& version, const std::string& mensaje) noexcept {
    paso([&] { vlm::platform::shell().abrir(vlm::Enlace_Correo(cabeza, version, mensaje)); });
}

void Error_Informe(const std::string& mensaje, const std::string& fuente, const std::string& fuente_alternativa,
                   bool, bool cierre, bool) noexcept {
    std::string lugar, version, orden;
    // The alternative source, when given, replaces the normal one in the window, the mail and the
    // request.
    paso([&] { lugar = fuente_alternativa.empty() ? fuente : fuente_alternativa; });
    paso([&] { version = vlm::Version_Programa(); });
    paso([&] { orden = lee("Errores", "Cierra", ""); });
    paso([&] {
        const std::string disculpa = std::string("Disculpa las molestias.") + CRLF +
                                     "Se ha generado el siguiente informe de error:" + CRLF + CRLF + CRLF + CRLF +
                                     CRLF + "Haz clic en Enviar Informe para ayudarnos a analizar las causas del "
                                            "problema.";
        const std::string ventajas = std::string("• Te dararemos rápidamente si existe una solución a este problema.") +
                                     CRLF +
                                     "• Los detalles y el archivo que nos proporciones nos ayudararán a solucionar "
                                     "este problema" +
                                     CRLF;
        bool enviar = false;
        c_Error().A_Error(lugar, mensaje, enviar, version, disculpa, ventajas, orden);
        // The mail depends only on the choice made in the window, not on the connection flag.
        if (enviar) Correo_Soporte(lugar + ": " + orden, 0, version, mensaje);
    });
    paso([&] {
        // Read at each report, after the window. The value "1" sets the flag; another value does
        // not clear it.
        if (lee("Proceso", "conecta", "") == "1") conecta = true;
    });
    if (!conecta) return;
    paso([&] {
        std::string url = vlm::Direccion_Informe(mensaje, lugar, orden, cierre, ahora_texto());
        if (!url.empty()) vlm::platform::http().get_texto(url, kEsperaHttp);  // the reply is dropped
    });
}
