/*
 * Turns the text forms of the links and resources lists into structures for their windows. Both
 * readers rest on the same splitter: links are cut at "@@" and then at "#", resources into lines
 * and then at "|". Texto_Legible settles the encoding of raw bytes and Texto_Con_CRLF the line
 * ends, each working on plain strings, so they can be applied before parsing. The built-in and the
 * downloaded links texts live in function statics that are handed out by reference.
 */
#include "libs/Vlm4_Printer/listas_enlaces.h"

#include <QByteArray>
#include <QStringDecoder>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "common/texto.h"
#include "types/cp1252.h"

namespace vlm::printer {
namespace {

// Trims blanks only; tabs and line breaks stay.
std::string recorta(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// Keeps empty pieces: "a##b" split at "#" gives "a", "" and "b". The result has at least one
// element even for an empty text, which is why callers index [0] without a test. The separator
// must not be empty, or the position would never advance.
std::vector<std::string> parte(const std::string& s, const std::string& sep) {
    std::vector<std::string> r;
    std::size_t i = 0;
    for (;;) {
        const auto j = s.find(sep, i);
        if (j == std::string::npos) {
            r.push_back(s.substr(i));
            return r;
        }
        r.push_back(s.substr(i, j - i));
        i = j + sep.size();
    }
}

// The first separator that really splits the text wins. A text holding one CRLF is therefore not
// cut at its lone LFs, and a final line break leaves an empty last element.
std::vector<std::string> lineas(const std::string& texto) {
    std::vector<std::string> r = parte(texto, "\r\n");
    if (r.size() == 1) r = parte(texto, "\n");
    if (r.size() == 1) r = parte(texto, "\r");
    return r;
}

std::string minusculas(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

// The list starts with its unused element 0, so the first entry lands at index 1.
// "PDF#Guide#-@@V#Demo" gives two entries, the second with an empty link. An empty text still
// gives one entry, with all three fields empty, and fields after the third are dropped.
Lista_Enlaces Lee_Lista_Enlaces(const std::string& texto) {
    Lista_Enlaces l;
    const auto piezas = parte(texto, "@@");
    for (std::size_t i = 0; i < piezas.size() && i < 33; ++i) {
        const auto f = parte(piezas[i], "#");
        Enlace e;
        e.tipo = recorta(f[0]);
        if (f.size() > 1) e.titulo = recorta(f[1]);
        if (f.size() > 2) e.enlace = recorta(f[2]);
        l.e.push_back(e);
    }
    return l;
}

// The last entry carries no "@@", because the splitter would turn a closing one into an extra
// empty entry.
const std::string& Lista_Enlaces_Interna() {
    // The makers' web addresses are not known here: those entries say
    // "Disponible próximamente" until a downloaded list gives them.
    static const std::string t =
        "HTM#Manual General de Usuario#-@@"
        "PDF#Manual General de Usuario#-@@"
        "PDF#Manual de Carretera#-@@"
        "PDF#Manual Bloques y Formatos DIM#-@@"
        "V#Cálculo y Volumen de Plataformas#-@@"
        "V#Georeferéncia fotos de Google Earth#-@@"
        "V#KML, LAZ, MDT y Perfiles Trasversales#-@@"
        "V#Crear DWG renderizado#-@@"
        "V#Parcelaciones y Replanteo#-@@"
        "V#Excel, Dedevurizir, MDT, 3D, Perfiles rápidos#-@@"
        "V#Visión en 3D con Órbita Libre#-@@"
        "V#Ficheros LIDAR (*.LAZ)#-@@"
        "V#Clase 4 - Nivel Avanzado   (4 horas)#-@@"
        "V#Clase 3 - Nivel Medio      (4 horas)#-@@"
        "V#Clase 2 - Nivel Iniciación (4 horas)#-@@"
        "V#Clase 1 - Nivel Iniciación (4 horas)#-@@"
        "VEL#Imprimir Formatos DIM en PDF#\\Ejemplos\\Carretera\\Imprimir Formatos en PDF.vel@@"
        "VEL#Carretera Fase 0 - Terreno#\\Ejemplos\\Carretera\\Carretera 00 - Terreno.vel@@"
        "VEL#Carretera Fase 1 - Eje#\\Ejemplos\\Carretera\\Carretera 01 - Eje.vel@@"
        "VEL#Carretera Fase 2 - Perf. Transversales#\\Ejemplos\\Carretera\\Carretera 02 - Perfiles Transversales.vel@@"
        "VEL#Carretera Fase 3 - Rasante y Secc. Tipo#\\Ejemplos\\Carretera\\Carretera 03 - Rasante y Secciones Tipo.vel@@"
        "VEL#Carretera Fase 4 - Resultados#\\Ejemplos\\Carretera\\Carretera 04 - Resultados.vel@@"
        "VEL#Fotografías Georeferenciadas#\\Ejemplos\\Ejemplos - Foto Raster y Lidar\\Parcelas Georeferenciadas 1-4.vel@@"
        "VEL#Uso de Bloques#\\Ejemplos\\Bloques 01.vel@@"
        "VEL#Dibujo de puntos Laz#\\Ejemplos\\LIDAR_37000.vel@@"
        "VEL#Parcelaciones y replanteos#\\Ejemplos\\Parcelaciones\\Ejemplo 02.vel@@"
        "VEL#Cálculo de Explanadas#\\Ejemplos\\Plataforma 03 - Compensada.vel@@"
        "VEL#Zanjas#\\Ejemplos\\Zanjas_03.vel@@"
        "PDF#Documentaciones varias#-@@"
        "PDF#Planta en Formatos DIM A0-A1#-@@"
        "PDF#Secciones Tipo en Formato DIM A3#-@@"
        "PDF#Transversales  en Formato DIM A4#-";
    return t;
}

// The comparison is exact: "pdf" in lower case gets no icon.
std::string Icono_Enlace(const std::string& tipo) {
    if (tipo == "HTM") return "8016";
    if (tipo == "PDF") return "1611";
    if (tipo == "V") return "8023";
    if (tipo == "VN") return "8022";
    if (tipo == "VEL") return "1201";
    return {};
}

// One string for the whole run; callers store a new list through the returned reference.
std::string& Enlaces_Descargados() {
    static std::string s;
    return s;
}

Lista_Recursos Lee_Recursos(const std::string& texto) {
    Lista_Recursos l;
    std::array<int, 8> cuenta{};
    for (const std::string& bruta : lineas(texto)) {
        const std::string linea = recorta(bruta);
        // The line is trimmed first, so an indented "#" also marks a comment.
        if (linea.empty() || linea[0] == '#') continue;
        const auto f = parte(linea, "|");
        if (f.size() >= 5) {
            const double d = S_Val(recorta(f[0]));
            const long t = std::lrint(d);  // halves to even
            if (t >= 0 && t <= 7) {
                Recurso r;
                char num[16];
                // Each tab has its own counter, raised only for accepted resources: the first is
                // "01", the hundredth "100".
                std::snprintf(num, sizeof num, "%02d", ++cuenta[static_cast<std::size_t>(t)]);
                r.numero = num;
                r.tipo = recorta(f[1]);
                r.fecha = recorta(f[2]);
                r.titulo = recorta(f[3]);
                r.etiqueta = r.tipo + "|" + recorta(f[4]);
                const std::string k = minusculas(r.tipo);
                // Only the comparison uses lower case; the stored kind keeps the spelling of the
                // file.
                r.icono = (k == "youtube" || k == "podcast") ? 1 : (k == "pdf_local" || k == "archivo") ? 2 : 3;
                l.pestañas[static_cast<std::size_t>(t)].push_back(r);
            }
        }
        // Judged by the first character alone, apart from the resource branch, which rejects tab
        // 8. "8|Text" adds "Text", the cut at 2 dropping the digit and its separator, while a bare
        // "8" adds an empty line.
        if (linea[0] == '8') l.informacion += (linea.size() > 2 ? linea.substr(2) : std::string()) + "\r\n";
    }
    return l;
}

// The decoded text is thrown away; only the error flag matters. Plain ASCII passes unchanged,
// whereas an "ó" stored as the single byte F3 before an "n" is invalid UTF-8 and sends the whole
// text through the code page conversion.
std::string Texto_Legible(const std::string& bytes) {
    const QByteArray b = QByteArray::fromStdString(bytes);
    auto dec = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString leido = dec.decode(b);  // decode() is lazy: converting runs it
    (void)leido;
    if (!dec.hasError()) return bytes;
    return vlm::cp1252_a_utf8(bytes);
}

std::string Texto_Con_CRLF(const std::string& texto) {
    std::string r;
    // The last line gets its CRLF too: "a\nb" becomes "a\r\nb\r\n", and an empty text becomes a
    // single CRLF.
    for (const std::string& l : lineas(texto)) r += l + "\r\n";
    return r;
}

}  // namespace vlm::printer
