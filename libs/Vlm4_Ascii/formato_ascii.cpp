/*
 * Checks and completes the format string that tells which field stands where in a point line, and
 * does the arithmetic of the column ruler. Edita_Formato judges a text as it is edited and gives
 * back either the new text or the last accepted one; Valida_Formato judges the whole layout before
 * a read. No function here keeps changing state, so the caller holds the accepted text and the
 * marker positions and passes them in each time.
 */
#include "libs/Vlm4_Ascii/formato_ascii.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace vlm::ascii {

// Lower-case letters give -1, so typed text has to be put in upper case first, as Edita_Formato
// does.
int Codigo_Letra(char c) {
    switch (c) {
        case 'I': return Ignora;
        case 'N': return Nombre;
        case 'X': return CoordX;
        case 'Y': return CoordY;
        case 'Z': return CoordZ;
        case 'C': return Codigo;
        case 'H': return Altura;
        case 'R': return Rojo;
        case 'G': return Verde;
        case 'B': return Azul;
        default: return -1;
    }
}

namespace {
std::string mayusculas(std::string_view t) {
    std::string r(t);
    // The cast keeps bytes above 127 from reaching toupper as negative values, for which its
    // behaviour is undefined.
    for (char& c : r) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return r;
}
}  // namespace

Edicion_Formato Edita_Formato(std::string_view nuevo, std::string_view aceptado) {
    Edicion_Formato e;
    e.aceptado = std::string(aceptado);
    std::string t = mayusculas(nuevo);
    auto refusa = [&](std::string m, std::string ti) {
        e.mensaje = std::move(m);
        e.titulo = std::move(ti);
        e.texto = e.aceptado;
        return e;
    };
    if (t.size() > static_cast<std::size_t>(kMax_Elementos)) return refusa("el nº de elementos está limitado a 7", "");
    // An emptied box is allowed, but `aceptado` keeps the last good format, so a later refused
    // edit can still restore it.
    if (t.empty()) {
        e.texto.clear();
        return e;
    }
    for (char l : std::string_view("XYZHCNRGB"))
        if (std::count(t.begin(), t.end(), l) >= 2)
            return refusa(std::string("Ya hay una ") + l + " en el formato", "Error en el formato:");
    // A character outside the ten letters restores the accepted text silently, with no message.
    for (char c : t)
        if (Codigo_Letra(c) < 0) {
            e.texto = e.aceptado;
            return e;
        }
    e.texto = t;
    e.aceptado = t;
    return e;
}

Rechazo Valida_Formato(const Disposicion& d) {
    Rechazo r;
    // At least two coordinate letters are required: "NXC" has one and is refused, "XY" passes
    // without a height.
    const auto n = std::count_if(d.formato.begin(), d.formato.end(),
                                 [](char c) { return c == 'X' || c == 'Y' || c == 'Z'; });
    bool letras = !d.formato.empty() && d.formato.size() <= static_cast<std::size_t>(kMax_Elementos);
    for (char c : d.formato) letras = letras && Codigo_Letra(c) >= 0;
    if (n < 2 || !letras) {
        r.mensaje = "El formato " + d.formato + " no es válido";
        r.titulo = "Formato incoreecto";
        return r;
    }
    // With commas between the fields the decimal comma would merge them all.
    if (d.separador == Separador::Comas && d.decimal_coma) {
        r.mensaje = "Con los elementos separados por comas el separador decimal no puede ser una coma.";
        r.titulo = "Formato incoreecto";
    }
    return r;
}

const std::vector<std::string>& Formatos_Predefinidos() {
    static const std::vector<std::string> f{"XYZRGB", "XYRGB", "NXYZC", "NXYZ", "NYXZ", "NZXY", "NZYX", "XYZ",
                                            "YXZ",    "ZXY",   "ZYX",   "NXY",  "NYX",  "XY",   "YX"};
    return f;
}

std::string Ayuda_Formato_Texto() {
    static const char* const l[] = {
        "Descripción de los elementos:", "", "   <N>=   nombre", "   <X>=   coordenada X", "   <Y>=   coordenada Y",
        "   <Z>=   coordenada Z", "   <C>=   código o informacion", "   <H>=   altura de mira (se restará a la Z)",
        "   <R>=   valor del color Rojo RGB )", "   <G>=   valor del color Verde RGB )",
        "   <B>=   valor del color Azul RGB )", "   <I>=   se ignora (se puede repetir)", "",
        "   Puedes teclear cualquier combinación de elementos,", "   en cualquier orden, sin repetirlo.",
        "   El máximo de elementos por fila es de 7.", "",
        "   Puedes seleccionar las filas que quieras en el visor  ",
        "   del fichero y eliminarlas con el boton derecho, ello",
        "   no afectará al fichero origen (por ejemplo para quitar cabezeras...).", "",
        "   El programa guarda la última configuracion realizada,"};
    std::string r;
    for (std::size_t i = 0; i < std::size(l); ++i) {
        if (i) r += '\n';
        r += l[i];
    }
    return r;
}

std::string Rellena_Formato(std::string_view t0, int n) {
    std::string t(t0);
    if (n < 0) n = 0;
    if (static_cast<int>(t.size()) < n)
        for (char l : std::string_view("XYZCI"))
            if (t.find(l) == std::string::npos) t += l;
    if (static_cast<int>(t.size()) > n) t.resize(static_cast<std::size_t>(n));
    return t;
}

std::int32_t Caracter_de_Marcador(std::int32_t left_twips) {
    // Undoes Marcador_de_Caracter: character 10 stands at 1755, and 1695 / 105 = 16.14 floors to
    // 16, less 6 gives 10. Dividing as double and flooring also rounds down to the left of the
    // label.
    return static_cast<std::int32_t>(std::floor((left_twips - 60) / 105.0)) - 6;
}
std::int32_t Marcador_de_Caracter(std::int32_t c) { return c * 105 + 705; }

std::int32_t Regla_Ajusta(std::int32_t x) {
    if (x > 8550) x = 8550;
    const std::int32_t c = x > kAncho_Caracter ? x / kAncho_Caracter + 1 : 1;
    // The offset adds up to the 705 of Marcador_de_Caracter, so both agree on positions. A press
    // at 300 falls in character 3 and snaps to 1020; the limit of 8550 makes character 82, at
    // 9315, the last one.
    return c * kAncho_Caracter + 685 + 20;
}

int Marcador_Cercano(const std::array<std::int32_t, 7>& coll, int n, std::int32_t pos, int actual) {
    // A marker 20000 twips away or more is not picked, and `actual` then comes back unchanged. The
    // strict comparison below lets the lower index win a tie.
    std::int64_t mejor = 20000;
    for (int k = 0; k < std::min(n, 7); ++k) {
        const std::int64_t d = std::llabs(static_cast<std::int64_t>(coll[static_cast<std::size_t>(k)]) - pos);
        if (d < mejor) mejor = d, actual = k;
    }
    return actual;
}

// Sorting moves positions between indices, so an index held from before may point to another
// marker afterwards.
void Ordena_Marcadores(std::array<std::int32_t, 7>& coll) { std::sort(coll.begin(), coll.end()); }

const char* Texto_Regla_Unidades() {
    return "1234567890123456789012345678901234567890123456789012345678901234567890123456789012345678";
}
const char* Texto_Regla_Decenas() {
    return "0        1         2         3         4         5         6         7         8       ";
}

// Red takes the lowest byte, then green, then blue. With R = 65535, G = 128 and B = 0, red becomes
// 257 and is limited to 255, giving 255 + 256 x 128 = "33023"; a negative component counts as 0.
std::string Codigo_Color(std::int64_t R, std::int64_t G, std::int64_t B) {
    auto escala = [](std::int64_t v) {
        if (v > 255) v = static_cast<std::int64_t>(std::nearbyint(static_cast<double>(v) / 255.0));
        return std::clamp<std::int64_t>(v, 0, 255);
    };
    return std::to_string(escala(R) + 256 * escala(G) + 65536 * escala(B));
}

}  // namespace vlm::ascii
