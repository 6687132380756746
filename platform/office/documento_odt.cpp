/*
 * Collects a document in memory as a list of paragraphs and writes it out as an OpenDocument
 * package. The editing calls append runs of text or pictures to the last paragraph; character
 * formatting is a pending state that Escribe stamps on new text and Estilo clears. Guarda then
 * walks the paragraphs once, builds the XML parts, declares an automatic style for each new
 * combination it meets, and hands the result to libzip. It leaves the collected paragraphs as they
 * are, so the document can be saved again or continued.
 */
#include "platform/office/documento_odt.h"

#include <QImageReader>
#include <QString>
#include <deque>
#include <fstream>
#include <iterator>
#include <map>
#include <pugixml.hpp>
#include <sstream>
#include <tuple>
#include <stdexcept>
#include <vector>
#include <zip.h>

namespace vlm::platform {

namespace {

// One row of the style table. Guarda writes each row as a named style and uses nivel again to
// choose between a heading and a plain paragraph element.
struct Estilo_Parrafo {
    const char* nombre;   // as the callers name it
    const char* interno;  // the XML name (blank written as _20_)
    int nivel;            // outline level; 0 for body text
    double puntos;
    bool negrita;
    const char* color;
    // Written as style:class; "chapter" also makes the style inherit from Normal, as a level above
    // 0 does.
    const char* clase;
};
// The document's own styles; the headings carry outline levels.
const Estilo_Parrafo estilos[] = {
    {"Normal", "Normal", 0, 11, false, "#000000", "text"},
    {"Título", "Título", 0, 26, true, "#1f3864", "chapter"},
    {"Subtítulo", "Subtítulo", 0, 14, false, "#595959", "chapter"},
    {"Título 1", "Título_20_1", 1, 18, true, "#1f3864", "text"},
    {"Título 2", "Título_20_2", 2, 14, true, "#2e74b5", "text"},
    {"Título 3", "Título_20_3", 3, 12, true, "#2e74b5", "text"},
};
// Exact match on the caller's name. The result points into a static table, so paragraphs can keep
// it without owning it.
const Estilo_Parrafo* busca_estilo(const std::string& n) {
    for (const auto& e : estilos)
        if (n == e.nombre) return &e;
    return nullptr;
}

// Character formatting laid over the paragraph style. -1 means not set, which differs from 0:
// Negrita(false) writes normal weight even in a bold heading, while -1 lets the heading's bold
// show.
struct Formato {
    double puntos = 0;  // 0: the style's
    int negrita = -1, subrayado = -1;
    std::int32_t color = -1;
    // Guarda uses this order for its map key, and Escribe takes two formats as equal when neither
    // is less. A new field must join both ties, or different formats would share one style.
    bool operator<(const Formato& o) const {
        return std::tie(puntos, negrita, subrayado, color) < std::tie(o.puntos, o.negrita, o.subrayado, o.color);
    }
    bool vacio() const { return puntos == 0 && negrita < 0 && subrayado < 0 && color < 0; }
};

// One run of a paragraph: text in a single format, or a picture. The format serves text only, the
// sizes pictures only.
struct Trozo {
    bool imagen = false;
    std::string texto;  // text, or the picture's package path
    Formato f;
    double ancho_cm = 0, alto_cm = 0;
};

// One paragraph. Guarda dereferences estilo, so it must be set; the constructor and Parrafo do
// this for every block they start.
struct Bloque {
    const Estilo_Parrafo* estilo = nullptr;
    bool salto = false;  // starts on a new page
    std::vector<Trozo> trozos;
};

// Red is the lowest byte, so the bytes come out in reverse of the number's own digits: 0x468C00
// gives "#008c46". The buffer holds just the #, six digits and the terminator.
std::string hex(std::int32_t rgb) {
    char b[8];
    std::snprintf(b, sizeof b, "#%02x%02x%02x", rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
    return b;
}

// The classic locale keeps the decimal separator a dot whatever the global locale is: 10.5 gives
// "10.5pt", 20 gives "20pt".
std::string texto_puntos(double p) {
    std::ostringstream o;
    o.imbue(std::locale::classic());
    o << p << "pt";
    return o.str();
}
// Four fixed decimals: a picture 16 pixels wide is 16 * 2.54 / 96 = 0.42333 cm, written
// "0.4233cm".
std::string texto_cm(double c) {
    std::ostringstream o;
    o.imbue(std::locale::classic());
    o.precision(4);
    o << std::fixed << c << "cm";
    return o.str();
}

// Text into an ODF element: runs of blanks as text:s (a reader collapses
// them otherwise), tabs and line ends as their elements.
void escribe_texto(pugi::xml_node n, const std::string& t, bool& al_inicio) {
    // Ordinary characters gather here and leave as one text node. vuelca must run before an
    // element is appended, or the text typed before it would end up after it.
    std::string acumulado;
    auto vuelca = [&] {
        if (!acumulado.empty()) n.append_child(pugi::node_pcdata).set_value(acumulado.c_str());
        acumulado.clear();
    };
    for (std::size_t i = 0; i < t.size();) {
        // Working byte by byte leaves UTF-8 intact, since the characters tested for are ASCII and
        // never occur inside a longer sequence.
        const char c = t[i];
        if (c == ' ') {
            std::size_t k = i;
            while (k < t.size() && t[k] == ' ') ++k;
            // Three blanks in mid-text become one literal blank plus a text:s with count 2. At the
            // start of a line a literal blank would be dropped too, so all three go into the
            // text:s.
            std::size_t blancos = k - i;
            if (!al_inicio) {
                acumulado += ' ';
                --blancos;
            }
            if (blancos > 0) {
                vuelca();
                auto s = n.append_child("text:s");
                // An absent count means one blank.
                if (blancos > 1) s.append_attribute("text:c") = static_cast<unsigned>(blancos);
            }
            al_inicio = false;
            i = k;
            continue;
        }
        if (c == '\t' || c == '\n') {
            vuelca();
            n.append_child(c == '\t' ? "text:tab" : "text:line-break");
            // Blanks after a line break are leading again; after a tab the first one can stay
            // literal.
            al_inicio = c == '\n';
            ++i;
            continue;
        }
        // Dropped, so that CR LF gives a single line break.
        if (c == '\r') {
            ++i;
            continue;
        }
        acumulado += c;
        al_inicio = false;
        ++i;
    }
    vuelca();
}

// Each XML part is a file of its own and must declare the prefixes it uses, so the styles, content
// and meta roots all pass through here.
void espacios_nombre(pugi::xml_node r) {
    r.append_attribute("xmlns:office") = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
    r.append_attribute("xmlns:style") = "urn:oasis:names:tc:opendocument:xmlns:style:1.0";
    r.append_attribute("xmlns:text") = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";
    r.append_attribute("xmlns:draw") = "urn:oasis:names:tc:opendocument:xmlns:drawing:1.0";
    r.append_attribute("xmlns:fo") = "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0";
    r.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";
    r.append_attribute("xmlns:svg") = "urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0";
    r.append_attribute("xmlns:meta") = "urn:oasis:names:tc:opendocument:xmlns:meta:1.0";
    r.append_attribute("xmlns:dc") = "http://purl.org/dc/elements/1.1/";
    r.append_attribute("office:version") = "1.2";
}

// Writes only what is set: 0 points, -1 and an empty colour leave their attribute out, and the
// parent style's value holds. Named styles and automatic run styles share it.
void propiedades_texto(pugi::xml_node t, double puntos, int negrita, int subrayado, const std::string& color) {
    if (puntos > 0) t.append_attribute("fo:font-size") = texto_puntos(puntos).c_str();
    if (negrita >= 0) t.append_attribute("fo:font-weight") = negrita ? "bold" : "normal";
    if (subrayado >= 0) {
        // "none" is written out, not omitted, so that it can cancel an inherited underline.
        t.append_attribute("style:text-underline-style") = subrayado ? "solid" : "none";
        if (subrayado) {
            t.append_attribute("style:text-underline-width") = "auto";
            t.append_attribute("style:text-underline-color") = "font-color";
        }
    }
    if (!color.empty()) t.append_attribute("fo:color") = color.c_str();
}

// Raw format adds no indentation, which between the spans of a paragraph would be read as text.
std::string xml_de(const pugi::xml_document& d) {
    std::ostringstream o;
    d.save(o, "", pugi::format_raw, pugi::encoding_utf8);
    return o.str();
}

// Takes the format name Qt reports, not the file's own suffix. Any other name, including the "img"
// fallback in Imagen, gets the generic binary type.
std::string tipo_imagen(const std::string& ext) {
    if (ext == "gif") return "image/gif";
    if (ext == "png") return "image/png";
    if (ext == "jpg" || ext == "jpeg") return "image/jpeg";
    if (ext == "bmp") return "image/bmp";
    return "application/octet-stream";
}

}  // namespace

struct Documento_Odt::Datos {
    // Starts with one block and never shrinks, so p() can always take the last one.
    std::vector<Bloque> parrafos{1};
    // Applied to text written from now on. It survives Parrafo; Estilo resets it.
    Formato actual;
    struct Foto {
        std::string bytes, ruta_paquete, tipo;
        double ancho_cm, alto_cm;
    };
    // The key is the path as given: a picture used twice is read and packed once, but two
    // spellings of its path count as two pictures.
    std::map<std::string, Foto> fotos;  // by source file
    Bloque& p() { return parrafos.back(); }
};

// Text written before any call to Estilo is in Normal, which must therefore stay the first row of
// the table.
Documento_Odt::Documento_Odt() : d_(std::make_unique<Datos>()) { d_->p().estilo = &estilos[0]; }
// Defined here because unique_ptr needs the complete Datos to delete it.
Documento_Odt::~Documento_Odt() = default;

bool Documento_Odt::Estilo_Conocido(const std::string& nombre) { return busca_estilo(nombre) != nullptr; }

// Restyles the whole current paragraph, even if it already has text, and drops the pending format,
// so Tamaño, Color and the others must be called after it. An unknown name throws before anything
// changes.
void Documento_Odt::Estilo(const std::string& nombre) {
    const Estilo_Parrafo* e = busca_estilo(nombre);
    if (!e) throw std::invalid_argument("El documento no tiene el estilo \"" + nombre + "\"");
    d_->p().estilo = e;
    d_->actual = {};
}
// Zero or less goes back to the style's own size.
void Documento_Odt::Tamaño(double puntos) { d_->actual.puntos = puntos > 0 ? puntos : 0; }
void Documento_Odt::Negrita(bool si) { d_->actual.negrita = si ? 1 : 0; }
void Documento_Odt::Subrayado(bool si) { d_->actual.subrayado = si ? 1 : 0; }
// Keeping 24 bits makes the value non-negative, so it can't be taken for the -1 of an unset
// colour: Color(-1) is stored as 0xFFFFFF, white.
void Documento_Odt::Color(std::int32_t rgb) { d_->actual.color = rgb & 0xFFFFFF; }

void Documento_Odt::Escribe(const std::string& texto) {
    // An empty run would make the paragraph count as used, both for Salto_Pagina and for the
    // trimming of the last paragraph in Guarda.
    if (texto.empty()) return;
    auto& t = d_->p().trozos;
    // Text in the same format joins the last run, so many small calls give one span and blanks
    // split between two calls are still counted together. A picture in between starts a new run.
    if (!t.empty() && !t.back().imagen && !(t.back().f < d_->actual) && !(d_->actual < t.back().f))
        t.back().texto += texto;
    else t.push_back({false, texto, d_->actual});
}

void Documento_Odt::Parrafo() {
    // Read before emplace_back, after which p() is the new block. The new paragraph inherits the
    // style.
    const Estilo_Parrafo* e = d_->p().estilo;
    d_->parrafos.emplace_back();
    d_->p().estilo = e;
}

// Reads the file at once, so later changes to it don't affect the document. Each failure throws
// before anything is stored, which leaves the document as it was.
void Documento_Odt::Imagen(const std::string& fichero) {
    auto it = d_->fotos.find(fichero);
    if (it == d_->fotos.end()) {
        std::ifstream f(fichero, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        // Stream-buffer iterators don't touch the stream's flags, so this catches a file that
        // could not be opened.
        if (!f.good() && !f.eof()) throw std::runtime_error("No se puede leer la imagen " + fichero);
        QImageReader r(QString::fromStdString(fichero));
        const QSize s = r.size();
        // An empty file, or one whose size Qt can't tell, is refused here, since the frame needs
        // both measures.
        if (bytes.empty() || !s.isValid()) throw std::runtime_error("No se puede leer la imagen " + fichero);
        std::string ext = r.format().toLower().toStdString();
        if (ext.empty()) ext = "img";
        Datos::Foto foto;
        foto.bytes = std::move(bytes);
        foto.tipo = tipo_imagen(ext);
        // Numbered by order of arrival, so files with the same name from different folders don't
        // collide; a PNG added first becomes "Pictures/1.png".
        foto.ruta_paquete = "Pictures/" + std::to_string(d_->fotos.size() + 1) + "." + ext;
        // At the screen's 96 pixels per inch.
        foto.ancho_cm = s.width() * 2.54 / 96;
        foto.alto_cm = s.height() * 2.54 / 96;
        it = d_->fotos.emplace(fichero, std::move(foto)).first;
    }
    Trozo t;
    t.imagen = true;
    // The run keeps only the package path and the size; the bytes stay once in fotos.
    t.texto = it->second.ruta_paquete;
    t.ancho_cm = it->second.ancho_cm;
    t.alto_cm = it->second.alto_cm;
    d_->p().trozos.push_back(std::move(t));
}

// An empty current paragraph takes the flag itself, so a break right after Parrafo adds no blank
// paragraph and two breaks in a row count as one.
void Documento_Odt::Salto_Pagina() {
    // The break ends the paragraph; what follows starts the new page.
    if (!d_->p().trozos.empty()) Parrafo();
    d_->p().salto = true;
}

void Documento_Odt::Guarda(const std::string& ruta) const {
    // styles.xml: the document's own named styles.
    pugi::xml_document est;
    auto re = est.append_child("office:document-styles");
    espacios_nombre(re);
    auto ss = re.append_child("office:styles");
    auto def = ss.append_child("style:default-style");
    def.append_attribute("style:family") = "paragraph";
    auto dt = def.append_child("style:text-properties");
    dt.append_attribute("fo:font-family") = "'Liberation Sans'";
    dt.append_attribute("fo:font-size") = "11pt";
    for (const auto& e : estilos) {
        auto s = ss.append_child("style:style");
        s.append_attribute("style:name") = e.interno;
        s.append_attribute("style:display-name") = e.nombre;
        s.append_attribute("style:family") = "paragraph";
        // Normal fails both tests and so never becomes its own parent. Comparing with a
        // std::string compares the text, not the pointers.
        if (e.nivel > 0 || e.clase == std::string("chapter")) {
            s.append_attribute("style:parent-style-name") = "Normal";
            s.append_attribute("style:next-style-name") = "Normal";
        }
        if (e.nivel > 0) s.append_attribute("style:default-outline-level") = e.nivel;
        s.append_attribute("style:class") = e.clase;
        auto pp = s.append_child("style:paragraph-properties");
        pp.append_attribute("fo:margin-top") = e.nivel > 0 ? "0.3cm" : "0cm";
        pp.append_attribute("fo:margin-bottom") = "0.15cm";
        // Stops a heading from being left alone at the foot of a page.
        if (e.nivel > 0) pp.append_attribute("fo:keep-with-next") = "always";
        // Underline is passed as not set; weight is written for every style, so it doesn't depend
        // on what Normal says.
        propiedades_texto(s.append_child("style:text-properties"), e.puntos, e.negrita ? 1 : 0, -1, e.color);
    }
    auto pag = re.append_child("office:automatic-styles").append_child("style:page-layout");
    pag.append_attribute("style:name") = "Pagina";
    auto pl = pag.append_child("style:page-layout-properties");
    pl.append_attribute("fo:page-width") = "21cm";
    pl.append_attribute("fo:page-height") = "29.7cm";
    pl.append_attribute("style:print-orientation") = "portrait";
    for (const char* m : {"fo:margin-top", "fo:margin-bottom", "fo:margin-left", "fo:margin-right"})
        pl.append_attribute(m) = "2cm";
    // The master page links the layout to the text, so both must use the same layout name.
    auto mp = re.append_child("office:master-styles").append_child("style:master-page");
    mp.append_attribute("style:name") = "Standard";
    mp.append_attribute("style:page-layout-name") = "Pagina";

    // content.xml: paragraphs, with automatic styles for page breaks and
    // typed fonts.
    pugi::xml_document con;
    auto rc = con.append_child("office:document-content");
    espacios_nombre(rc);
    auto aut = rc.append_child("office:automatic-styles");
    // The one graphic style all picture frames share; it centres them on the line of text.
    auto fr = aut.append_child("style:style");
    fr.append_attribute("style:name") = "fr1";
    fr.append_attribute("style:family") = "graphic";
    auto gp = fr.append_child("style:graphic-properties");
    gp.append_attribute("style:vertical-pos") = "middle";
    gp.append_attribute("style:vertical-rel") = "text";
    // Remembers the styles already declared, so each distinct format appears once, named T1, T2
    // and so on in order of first use; saltos does the same with P1, P2.
    std::map<Formato, std::string> formatos;
    std::map<std::string, std::string> saltos;  // by paragraph style
    auto texto = rc.append_child("office:body").append_child("office:text");
    int imagenes = 0;
    // Pointers, so that the list can be trimmed below without changing the document.
    std::vector<const Bloque*> lista;
    for (const auto& p : d_->parrafos) lista.push_back(&p);
    // The paragraph the last end opened stays only when a page break needs it.
    if (!lista.empty() && lista.back()->trozos.empty() && !lista.back()->salto) lista.pop_back();
    for (const Bloque* p : lista) {
        std::string nombre_estilo = p->estilo->interno;
        if (p->salto) {
            // The name is built before the insertion, so an empty map gives P1. If the key is
            // there already, emplace changes nothing and returns the earlier name.
            auto [it, nuevo] = saltos.emplace(nombre_estilo, "P" + std::to_string(saltos.size() + 1));
            if (nuevo) {
                auto s = aut.append_child("style:style");
                s.append_attribute("style:name") = it->second.c_str();
                s.append_attribute("style:family") = "paragraph";
                // With the named style as parent, the paragraph keeps its looks and adds only the
                // break.
                s.append_attribute("style:parent-style-name") = nombre_estilo.c_str();
                s.append_child("style:paragraph-properties").append_attribute("fo:break-before") = "page";
            }
            nombre_estilo = it->second;
        }
        pugi::xml_node n;
        // Outline levels belong to text:h. Título and Subtítulo have level 0, so they go out as
        // text:p and stay out of the outline.
        if (p->estilo->nivel > 0) {
            n = texto.append_child("text:h");
            n.append_attribute("text:style-name") = nombre_estilo.c_str();
            n.append_attribute("text:outline-level") = p->estilo->nivel;
        } else {
            n = texto.append_child("text:p");
            n.append_attribute("text:style-name") = nombre_estilo.c_str();
        }
        // Shared by all runs of the paragraph, so blanks in a second run aren't taken for leading
        // ones.
        bool al_inicio = true;
        for (const Trozo& t : p->trozos) {
            if (t.imagen) {
                auto f = n.append_child("draw:frame");
                f.append_attribute("draw:style-name") = "fr1";
                // Counted per use: a picture placed twice gives Imagen1 and Imagen2, both pointing
                // to the same package file.
                f.append_attribute("draw:name") = ("Imagen" + std::to_string(++imagenes)).c_str();
                // Anchored as a character, the picture keeps its place among the runs of text.
                f.append_attribute("text:anchor-type") = "as-char";
                f.append_attribute("svg:width") = texto_cm(t.ancho_cm).c_str();
                f.append_attribute("svg:height") = texto_cm(t.alto_cm).c_str();
                auto im = f.append_child("draw:image");
                im.append_attribute("xlink:href") = t.texto.c_str();
                im.append_attribute("xlink:type") = "simple";
                im.append_attribute("xlink:show") = "embed";
                im.append_attribute("xlink:actuate") = "onLoad";
                al_inicio = false;
                continue;
            }
            // A run without formatting goes straight into the paragraph, with no span.
            pugi::xml_node destino = n;
            if (!t.f.vacio()) {
                auto [it, nuevo] = formatos.emplace(t.f, "T" + std::to_string(formatos.size() + 1));
                if (nuevo) {
                    auto s = aut.append_child("style:style");
                    s.append_attribute("style:name") = it->second.c_str();
                    s.append_attribute("style:family") = "text";
                    propiedades_texto(s.append_child("style:text-properties"), t.f.puntos, t.f.negrita, t.f.subrayado,
                                      t.f.color >= 0 ? hex(t.f.color) : std::string());
                }
                destino = n.append_child("text:span");
                destino.append_attribute("text:style-name") = it->second.c_str();
            }
            escribe_texto(destino, t.texto, al_inicio);
        }
    }

    pugi::xml_document meta;
    auto rm = meta.append_child("office:document-meta");
    espacios_nombre(rm);
    rm.append_child("office:meta").append_child("meta:generator").text() = "Velmora";

    pugi::xml_document man;
    auto rman = man.append_child("manifest:manifest");
    rman.append_attribute("xmlns:manifest") = "urn:oasis:names:tc:opendocument:xmlns:manifest:1.0";
    rman.append_attribute("manifest:version") = "1.2";
    // The manifest lists each part with its media type; "/" stands for the package as a whole. A
    // part added to the zip below needs its entry here too.
    auto entrada = [&](const std::string& camino, const std::string& tipo) {
        auto e = rman.append_child("manifest:file-entry");
        e.append_attribute("manifest:full-path") = camino.c_str();
        if (camino == "/") e.append_attribute("manifest:version") = "1.2";
        e.append_attribute("manifest:media-type") = tipo.c_str();
    };
    const std::string tipo_odt = "application/vnd.oasis.opendocument.text";
    entrada("/", tipo_odt);
    for (const char* f : {"content.xml", "styles.xml", "meta.xml"}) entrada(f, "text/xml");
    for (const auto& [_, foto] : d_->fotos) entrada(foto.ruta_paquete, foto.tipo);

    // The package: "mimetype" first and stored, as readers expect. libzip
    // writes a temporary file beside the target and renames it at the end.
    std::deque<std::string> piezas;
    int error = 0;
    // ZIP_TRUNCATE ignores the entries of an existing file, so none of its old pictures remain.
    zip_t* z = zip_open(ruta.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!z) {
        // Without an archive to ask, the message has to come from the bare error code. It is
        // copied before zip_error_fini frees it.
        zip_error_t e;
        zip_error_init_with_code(&e, error);
        const std::string razon = zip_error_strerror(&e);
        zip_error_fini(&e);
        throw std::runtime_error("No se puede escribir " + ruta + ": " + razon);
    }
    // Discarding drops the archive without writing it. The reason arrives as a std::string, a
    // copy, because the text from zip_strerror belongs to the archive being freed.
    auto falla = [&](const std::string& razon) {
        zip_discard(z);
        throw std::runtime_error("No se puede escribir " + ruta + ": " + razon);
    };
    auto añade = [&](const std::string& nombre, std::string datos, bool guardado) {
        // libzip reads the buffers only in zip_close, so they must stay in place until then. A
        // deque doesn't move its elements on push_back; a growing vector would, and short strings
        // keep their characters inside the object.
        piezas.push_back(std::move(datos));
        zip_source_t* s = zip_source_buffer(z, piezas.back().data(), piezas.back().size(), 0);
        if (!s) falla(zip_strerror(z));
        const zip_int64_t i = zip_file_add(z, nombre.c_str(), s, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
        if (i < 0) {
            // The archive takes over the source only when the add succeeds; until then it has to
            // be freed here.
            zip_source_free(s);
            falla(zip_strerror(z));
        }
        if (zip_set_file_compression(z, static_cast<zip_uint64_t>(i), guardado ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0) < 0)
            falla(zip_strerror(z));
    };
    añade("mimetype", tipo_odt, true);
    añade("META-INF/manifest.xml", xml_de(man), false);
    añade("content.xml", xml_de(con), false);
    añade("styles.xml", xml_de(est), false);
    añade("meta.xml", xml_de(meta), false);
    for (const auto& [_, foto] : d_->fotos) añade(foto.ruta_paquete, foto.bytes, true);
    // The writing happens here. When zip_close fails the archive is still open, so falla can
    // discard it.
    if (zip_close(z) < 0) falla(zip_strerror(z));
}

}  // namespace vlm::platform
