/*
 * Turns drawing data into KML text and runs the dialogs around it. Google_Kml_graba leads the
 * export: options, an optional frame added to the drawing, the file's name, one Texto_Kml_
 * builder, the write, then the viewer. The builders append to a Lineas and return the whole text;
 * they open no dialog and write no file, so their errors come up before the file is written.
 * Dialog answers are kept under the settings kind "Eart", and the three dialogs share its "Huso",
 * a list item of 1..120 and not a signed zone.
 */
#include "app/exchange/kml/kml.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "app/core/entities/capas.h"
#include "app/core/entities/formas.h"
#include "app/core/entities/polilineas_registros.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/textos_valor.h"
#include "app/exchange/comun/fichero.h"
#include "common/geodesia.h"
#include "common/carpetas.h"
#include "common/errores.h"
#include "common/fichero_atomico.h"
#include "common/registro.h"
#include "common/texto.h"
#include "common/texto_xml.h"
#include "libs/Vlm4_prop/c_prop1.h"
#include "platform/dialogs/dialogos.h"
#include "platform/shell/shell.h"

namespace vlm {

namespace {

// Colour number n is entry n - 1, so the order is part of the drawing's data: repeated colours
// must keep their places, or the numbers after them would shift.
constexpr std::array<const char*, 56> kPaleta = {
    "#000000", "#FFFFFF", "#FF0000", "#00FF00", "#0000FF", "#FFFF00", "#FF00FF", "#00FFFF",
    "#800000", "#008000", "#000080", "#808000", "#800080", "#008080", "#C0C0C0", "#808080",
    "#9999FF", "#993366", "#FFFFCC", "#CCFFFF", "#660066", "#FF8080", "#0066CC", "#CCCCFF",
    "#000080", "#FF00FF", "#FFFF00", "#00FFFF", "#800080", "#800000", "#008080", "#0000FF",
    "#00CCFF", "#CCFFFF", "#CCFFCC", "#FFFF99", "#99CCFF", "#FF99CC", "#CC99FF", "#FFCC99",
    "#3366FF", "#33CCCC", "#99CC00", "#FFCC00", "#FF9900", "#FF6600", "#666699", "#969696",
    "#003366", "#339966", "#003300", "#333300", "#993300", "#993366", "#333399", "#333333"};

// Each line of the file: its indentation, its text, CR LF.
struct Lineas {
    std::string t;
    void operator()(int blancos, const std::string& s) {
        t.append(static_cast<std::size_t>(blancos), ' ');
        t += s;
        t += "\r\n";
    }
};

// The style map of one style id, its normal and highlight styles alike;
// the single polyline's file indents its highlight line style further.
void Kml_Estilo(Lineas& l, const std::string& id, const std::string& color, std::int32_t grosor, bool sola = false) {
    const std::string w = std::to_string(grosor);
    l(1, "");
    l(10, "<StyleMap id=\"" + id + "\">");
    // Writes the two ends of the map: id "Cv3_" points "normal" at "#Cv3_0" and "highlight" at
    // "#Cv3_1". The loop after it must create exactly these two ids, while placemarks refer to the
    // map itself, "#Cv3_".
    for (const char* clave : {"normal", "highlight"}) {
        l(14, "<Pair>");
        l(17, std::string("<key>") + clave + "</key>");
        l(17, "<styleUrl>#" + id + (clave[0] == 'n' ? "0" : "1") + "</styleUrl>");
        l(14, "</Pair>");
    }
    l(10, "</StyleMap>");
    for (int k = 0; k < 2; ++k) {
        l(10, "<Style id=\"" + id + std::to_string(k) + "\">");
        l(k == 0 || sola ? 13 : 10, "<LineStyle>");
        l(17, "<color>" + color + "</color>");
        l(17, "<width>" + w + "</width>");
        l(13, "</LineStyle>");
        l(13, "<PolyStyle>");
        l(17, "<color>" + color + "</color>");
        // With fill 0 a polygon shows its outline only, so the colour given just above stays
        // unseen unless this becomes 1.
        l(17, "<fill>0</fill>");
        l(13, "</PolyStyle>");
        l(10, "</Style>");
    }
}

// Zone list items 1..60 are the northern zones, 61..120 the southern ones.
std::int16_t zona_de_item(std::int32_t item) {
    // Item 30 gives zone 30, item 61 gives -1 and item 90 gives -30. Anything outside 1..120, such
    // as a damaged setting, becomes 30 north.
    if (item < 1 || item > 120) item = 30;
    return static_cast<std::int16_t>(item <= 60 ? item : -(item - 60));
}

// The zone list "Huso (longitud)" of the KML dialogs, its remembered item
// chosen; the item read back by zona_de_item.
std::int32_t fila_huso(c_Prop1& p, std::int32_t huso) {
    const std::int32_t f = p.Add(p3_ListaPs, "Huso (longitud)");
    // The order of these two loops is what zona_de_item counts on: all sixty northern zones first,
    // so that "30 S" is item 90.
    for (int z = 1; z <= 60; ++z) p.AddItem(f, std::to_string(z) + " N");
    for (int z = 1; z <= 60; ++z) p.AddItem(f, std::to_string(z) + " S");
    p.DefaultItem(f, huso >= 1 && huso <= 120 ? huso : 30);
    return f;
}

// The dialogs store "1" or "0" while the built-in default may be "Si", so both spellings count as
// yes. Any other text is no, including the "3" that Kml_Opciones uses as the default of "Situa".
bool es_si(const std::string& s) { return s == "1" || s == "Si" || s == "SI"; }

const char* kKml22 = "<kml xmlns=\"http://www.opengis.net/kml/2.2\"  xmlns:gx=\"http://www.google.com/kml/ext/2.2\" "
                     "xmlns:kml=\"http://www.opengis.net/kml/2.2\" xmlns:atom=\"http://www.w3.org/2005/Atom\">";

// Longitude, latitude and height of a point in the zone; the drawing keeps
// its own coordinates.
std::string coordenada(const u_Puntos& Pt, std::int32_t i, std::int16_t zona, int decimales) {
    // Points are numbered from 1, so number i needs arrays of at least i + 1 elements. Each of the
    // three arrays is checked because nPtos alone does not prove their size; a vertex with number
    // 0 is refused as well.
    if (i < 1 || i > Pt.nPtos || static_cast<std::size_t>(i) >= Pt.X.size() ||
        static_cast<std::size_t>(i) >= Pt.Y.size() || static_cast<std::size_t>(i) >= Pt.z.size())
        throw VbError(9, "Subscript out of range");
    double lon = 0, lat = 0;
    UTM_a_Geo_Precisa(Pt.X[static_cast<std::size_t>(i)], Pt.Y[static_cast<std::size_t>(i)], lon, lat, zona);
    // A position the conversion cannot place comes back as NaN. Throwing here ends the whole
    // export instead of putting "nan" into the file, and the message names the point to look for.
    if (std::isnan(lon) || std::isnan(lat)) throw VbError(6, "El punto " + std::to_string(i) + " no tiene coordenadas");
    return S_FM0(lon, 14) + "," + S_FM0(lat, 14) + "," + S_FM0(Pt.z[static_cast<std::size_t>(i)], decimales);
}

// Leaves Document and kml open; the caller has to close both after its folder.
void cabecera(Lineas& l, const std::string& nombre) {
    l(0, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    l(0, kKml22);
    l(6, "<Document> ");
    l(8, "<name> " + Escapa_XML(nombre) + "   </name>");
}

// The counterpart of coordenada for positions that are not numbered points of the drawing: face
// corners, contour vertices and the points of a computed curve. Its error therefore has no point
// number to give.
std::string geo(double X, double Y, double z, std::int16_t zona, int decimales) {
    double lon = 0, lat = 0;
    UTM_a_Geo_Precisa(X, Y, lon, lat, zona);
    if (std::isnan(lon) || std::isnan(lat)) throw VbError(6, "Una posición no tiene coordenadas");
    return S_FM0(lon, 14) + "," + S_FM0(lat, 14) + "," + S_FM0(z, decimales);
}

// The coordinates of the line polyline pl draws: an arc or circle record's
// curve within 1 mm (KML has no curves), else its vertices.
std::vector<std::string> coordenadas_de(const u_Puntos& Pt, const udt_Conexion& pl, std::int16_t zona, int decimales) {
    std::vector<std::string> c;
    // When the record yields a curve, its points are the whole answer and the stored vertices are
    // not added to them. An empty result means an ordinary polyline, read below.
    for (const auto& q : Curva_de_Registro(Pt, pl, 0.001)) c.push_back(geo(q.X, q.Y, q.Z, zona, decimales));
    if (!c.empty()) return c;
    // The vertex count is held to the array's bound, so a record that claims more vertices than it
    // holds is read only as far as it goes. Vertices start at 1.
    const std::int32_t n = std::min<std::int32_t>(pl.nVer, pl.Ver.UBound());
    for (std::int32_t v = 1; v <= n; ++v) c.push_back(coordenada(Pt, pl.Ver[static_cast<std::size_t>(v)], zona, decimales));
    return c;
}

// A closed line: its last vertex its first, or a circle record.
bool cerrada_kml(const u_Puntos& Pt, const udt_Conexion& pl) {
    double Xc = 0, Yc = 0, R = 0;
    // Tested first because a circle record is closed whatever its vertex list says.
    if (Circulo_de_Registro(Pt, pl, Xc, Yc, R)) return true;
    const std::int32_t n = std::min<std::int32_t>(pl.nVer, pl.Ver.UBound());
    // Compares point numbers, not coordinates: vertices 7, 8, 9, 7 are closed, while 7, 8, 9, 10
    // are open even if point 10 lies exactly on point 7.
    return n >= 2 && pl.Ver[1] == pl.Ver[static_cast<std::size_t>(n)];
}

}  // namespace

std::string Texto_Kml_Caras(const std::vector<Cara_Color>& caras, const std::string& nombre, const Opciones_Kml& o) {
    Lineas l;
    const std::int32_t grosor = o.grosor < 1 ? 1 : o.grosor;
    cabecera(l, nombre);
    // Styles are numbered by the face's place in the list, from 1, and the placemark loop counts
    // the same way. A face skipped there still uses up its number, so "Tr5_" means the fifth face
    // in both loops.
    for (std::size_t i = 1; i <= caras.size(); ++i)
        Kml_Estilo(l, "Tr" + std::to_string(i) + "_", Kml_Color(caras[i - 1].Color, 100 - o.opacidad), grosor);
    l(10, "<Folder>");
    l(10, "<name>MDT</name>");
    for (std::size_t i = 1; i <= caras.size(); ++i) {
        const auto& c = caras[i - 1];
        if (c.X[1] == 0) continue;
        l(15, "<Placemark>");
        l(19, "<name> Tr" + std::to_string(i) + "   </name>");
        l(19, "<styleUrl>#Tr" + std::to_string(i) + "_</styleUrl>");
        l(19, "<Polygon>");
        // Without this element KML clamps the shape to the ground, which is what cotas 1 asks for;
        // the heights are written in either case.
        if (o.cotas == 2) l(17, "<altitudeMode>absolute</altitudeMode>");
        l(23, "<outerBoundaryIs>");
        l(27, "<LinearRing>");
        l(31, "<coordinates>");
        for (int k = 0; k < 4; ++k) l(25, geo(c.X[k], c.Y[k], c.Z[k], o.zona, 3));
        // A KML ring must end on its first position. A face whose fourth corner repeats the first
        // in X and Y is already closed and gets four tuples; a true four-cornered face gets a
        // fifth. Height is not compared.
        if (c.X[3] != c.X[0] || c.Y[3] != c.Y[0]) l(25, geo(c.X[0], c.Y[0], c.Z[0], o.zona, 3));
        l(31, "</coordinates>");
        l(27, "</LinearRing>");
        l(23, "</outerBoundaryIs>");
        l(19, "</Polygon>  ");
        l(15, "</Placemark>");
    }
    l(10, "</Folder>");
    l(6, "</Document>");
    l(0, "</kml>");
    // l.t is a member, not a whole local variable, so a plain return would copy the text; the move
    // hands the buffer over.
    return std::move(l.t);
}

std::string Texto_Kml_Curvas(const udt_Curvas& cv, const std::function<std::int32_t(double)>& color_cota,
                             const std::string& nombre, const Opciones_Kml& o) {
    Lineas l;
    const std::int32_t grosor = o.grosor < 1 ? 1 : o.grosor;
    const std::int32_t n = std::min<std::int32_t>(cv.NoCurvas, cv.Cv.UBound());
    // Both loops must ask this same question, or a placemark could refer to a style that was never
    // written. It also guards the reads of Ver[1] and of the vertices up to nVer. Skipped contours
    // keep their number, so the ids may have gaps.
    auto usada = [&](std::int32_t i) {
        const auto& c = cv.Cv[static_cast<std::size_t>(i)];
        return c.nVer > 0 && c.Ver.UBound() >= c.nVer;
    };
    cabecera(l, nombre);
    for (std::int32_t i = 1; i <= n; ++i) {
        if (!usada(i)) continue;
        const double z = cv.Cv[static_cast<std::size_t>(i)].Ver[1].z;
        // color_cota may be unset; the colour is then 0, for which Kml_Color returns an empty
        // text.
        Kml_Estilo(l, "Cv" + std::to_string(i) + "_", Kml_Color(color_cota ? color_cota(z) : 0, 100 - o.opacidad), grosor);
    }
    l(10, "<Folder>");
    l(10, "<name>Curvado</name>");
    for (std::int32_t i = 1; i <= n; ++i) {
        if (!usada(i)) continue;
        const auto& c = cv.Cv[static_cast<std::size_t>(i)];
        l(15, "<Placemark>");
        l(19, "<name> Cv" + std::to_string(i) + "   </name>");
        l(19, "<styleUrl>#Cv" + std::to_string(i) + "_</styleUrl>");
        l(17, "<LineString>");
        if (o.cotas == 2) l(17, "<altitudeMode>absolute</altitudeMode>");
        l(31, "<coordinates>");
        for (std::int32_t v = 0; v <= c.nVer; ++v) {
            const auto& p = c.Ver[static_cast<std::size_t>(v)];
            l(25, geo(p.X, p.Y, p.z, o.zona, 3));
        }
        l(31, "</coordinates>");
        l(17, "</LineString>");
        l(15, "</Placemark>");
    }
    l(10, "</Folder>");
    l(6, "</Document>");
    l(0, "</kml>");
    return std::move(l.t);
}

std::string Texto_Kml_Polilinea(const u_Puntos& Pt, const u_Conexiones& Cn, const u_Capas& Cp, std::int32_t pol,
                                const std::string& fichero, std::int16_t zona) {
    // pol counts from 1 and must lie within both the stated count and the array. The throw is
    // caught and reported by Google_Kml_graba_POL before a file is written.
    if (pol < 1 || pol > std::min<std::int32_t>(Cn.NoPoli, Cn.Cn.UBound())) throw VbError(9, "Subscript out of range");
    const auto& pl = Cn.Cn[static_cast<std::size_t>(pol)];
    // Layer 0 is accepted here, while Texto_Kml_Dibujo starts at layer 1. A layer number outside
    // the array leaves the name empty and the colour 0 instead of failing.
    const bool hay_capa = pl.Capa >= 0 && pl.Capa <= Cp.Capas.UBound();
    const std::string capa = hay_capa ? Escapa_XML(Cp.Capas[static_cast<std::size_t>(pl.Capa)].Nombre) : std::string();
    const std::string color = Kml_Color(hay_capa ? Cp.Capas[static_cast<std::size_t>(pl.Capa)].Color : 0, 1);
    Lineas l;
    l(0, "<?xml version=\"1.0\"  encoding = \"UTF-8\"?>");
    l(0, kKml22);
    l(5, "<Document>");
    l(8, "<name> " + Escapa_XML(fichero) + "   </name>");
    Kml_Estilo(l, capa, color, 1, true);
    l(10, "<name>" + capa + "</name>");
    l(15, "<Placemark>");
    l(17, "<name> Pol-" + std::to_string(pol) + "   </name>");
    l(17, "<styleUrl>#" + capa + "</styleUrl>");
    l(17, "<Polygon>");
    l(19, "<outerBoundaryIs>");
    l(22, "<LinearRing>");
    l(25, "<coordinates>");
    // The polyline goes out as a polygon whether or not it is closed; cerrada_kml is not asked. An
    // arc or circle arrives here already broken into short chords.
    for (const auto& c : coordenadas_de(Pt, pl, zona, 14)) l(25, c);
    l(25, "</coordinates>");
    l(21, "</LinearRing>");
    l(19, "</outerBoundaryIs>");
    l(16, "</Polygon>");
    l(15, "</Placemark>");
    l(6, "</Document>");
    l(0, "</kml>");
    return std::move(l.t);
}

// Colour 3 is "#FF0000" in the palette; with transparency 1 it becomes "FD0000FF": opacity first,
// then blue, green and red. A screen colour 0xFF8040 has red 0x40, green 0x80 and blue 0xFF, and
// gives "FDFF8040".
std::string Kml_Color(std::int32_t c, std::int32_t t) {
    if (c <= 0) return {};
    int r, g, b;
    // The numbers 1..56 always mean palette entries, so a screen colour that small cannot be
    // expressed: 56 is the last palette entry and 57 a very dark red.
    if (c > 56) {
        r = c % 256, g = (c / 256) % 256, b = (c / 65536) % 256;
    } else {
        unsigned v = 0;
        // The + 1 steps over the "#", and the six hex digits are read as one number 0xRRGGBB, with
        // red on top, the reverse of the screen colours above.
        std::sscanf(kPaleta[static_cast<std::size_t>(c - 1)] + 1, "%6x", &v);
        r = static_cast<int>(v >> 16), g = static_cast<int>((v >> 8) & 0xFF), b = static_cast<int>(v & 0xFF);
    }
    if (t > 100) t = 100;
    // The scale is 256, not 255: t = 1 gives 253.44, so 253 or "FD", and t = 100 gives 0. With t =
    // 0 the result is 256, which does not fit two hex digits, and the next test returns an empty
    // text.
    const double a = std::nearbyint((100.0 - t) * 256.0 / 100.0);  // a half goes to the even one
    if (a > 255) return {};
    // Each part is one byte already; the mask tells the compiler so.
    const auto byte = [](int v) { return static_cast<unsigned>(v) & 0xFFu; };
    // Eight hex digits and the closing zero.
    char s[9];
    std::snprintf(s, sizeof s, "%02X%02X%02X%02X", byte(static_cast<int>(a)), byte(b), byte(g), byte(r));
    return s;
}

std::string Texto_Kml_Dibujo(const u_Puntos& Pt, const u_Conexiones& Cn, const u_Capas& Cp,
                             const std::string& nombre, const Opciones_Kml& o) {
    Lineas l;
    const std::int32_t grosor = o.grosor < 1 ? 1 : o.grosor;
    const std::int32_t ncapas = std::min<std::int32_t>(Cp.nocap, Cp.Capas.UBound());
    // The name is escaped in one place because it serves as style id, style reference and folder
    // name; the id and the reference must come out letter for letter the same.
    auto capa = [&](std::int32_t k) { return Escapa_XML(Cp.Capas[static_cast<std::size_t>(k)].Nombre); };

    l(0, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    l(0, kKml22);
    l(6, "<Document> ");
    l(8, "<name> " + Escapa_XML(nombre) + "   </name>");
    for (std::int32_t k = 1; k <= ncapas; ++k)
        Kml_Estilo(l, capa(k), Kml_Color(Cp.Capas[static_cast<std::size_t>(k)].Color, 100 - o.opacidad), grosor);
    const std::int32_t npol = std::min<std::int32_t>(Cn.NoPoli, Cn.Cn.UBound());
    // Goes through all polylines once per layer, so time grows with layers times polylines. A
    // layer without polylines still gets its folder, and a polyline whose layer is not in
    // 1..ncapas is not written.
    for (std::int32_t k = 1; k <= ncapas; ++k) {
        l(10, "<Folder>");
        l(10, "<name>" + capa(k) + "</name>");
        for (std::int32_t p = 1; p <= npol; ++p) {
            const auto& pl = Cn.Cn[static_cast<std::size_t>(p)];
            const std::int32_t n = std::min<std::int32_t>(pl.nVer, pl.Ver.UBound());
            if (pl.Capa != k || n < 2) continue;
            // This one answer chooses the opening and closing tags and the digits of the height,
            // so the tests on it below have to stay in step or the elements will not nest.
            const bool poligono = cerrada_kml(Pt, pl);
            l(15, "<Placemark>");
            l(15, "<name> Po" + std::to_string(p) + "   </name>");
            l(15, "<styleUrl>#" + capa(k) + "</styleUrl>");
            l(poligono ? 15 : 17, poligono ? "<Polygon>" : "<LineString>");
            if (o.cotas == 2) l(17, "<altitudeMode>absolute</altitudeMode>");
            if (poligono) l(17, "<outerBoundaryIs>"), l(19, "<LinearRing>");
            l(23, "<coordinates>");
            // The last argument is the number of decimals of the height alone: 14 in polygons and
            // 2 in lines. Longitude and latitude have 14 in both.
            for (const auto& c : coordenadas_de(Pt, pl, o.zona, poligono ? 14 : 2)) l(25, c);
            l(poligono ? 23 : 22, "</coordinates>");
            if (poligono) l(21, "</LinearRing>"), l(18, "</outerBoundaryIs>");
            l(poligono ? 15 : 17, poligono ? "</Polygon>  " : "</LineString>");
            l(15, "</Placemark>");
        }
        l(10, "</Folder>");
    }
    l(6, "</Document>");
    l(0, "</kml>");
    return std::move(l.t);
}

Opciones_Kml Kml_Opciones() {
    // The dialog has no row for opacidad, so it keeps its default of 99, which the builders turn
    // into transparency 1.
    Opciones_Kml o;
    const std::int32_t huso = static_cast<std::int32_t>(S_Val(R_Lee_un_dato_en_Win("Velmora", "Eart", "Huso", "30")));
    const std::int32_t estilo = static_cast<std::int32_t>(S_Val(R_Lee_un_dato_en_Win("Velmora", "Eart", "Estilo", "0")));
    // The key ends in a space, here and where it is stored below. Both must change together, or
    // the remembered answer would no longer be found.
    const std::string google = R_Lee_un_dato_en_Win("Velmora", "Eart", "Google ", "Si");
    const std::int32_t entidades = static_cast<std::int32_t>(S_Val(R_Lee_un_dato_en_Win("Velmora", "Eart", "Entidades", "1")));
    std::int32_t grosor = static_cast<std::int32_t>(S_Val(R_Lee_un_dato_en_Win("Velmora", "Eart", "Grosor", "3")));
    // Stored answers are free text read as numbers, so each is brought into range before it
    // becomes a row's default: a width of 0 becomes 1 and one of 25 becomes 10.
    if (grosor < 1 || grosor > 10) grosor = grosor < 1 ? 1 : 10;
    c_Prop1 p;
    p.Caption = "Crear Kml:";
    const std::int32_t fh = fila_huso(p, huso);
    const std::int32_t fe = p.Add(p3_ListaPs, "Selecciona Entidad");
    for (const char* e : {"Polilíneas", "MDT", "Curvado"}) p.AddItem(fe, e);
    p.DefaultItem(fe, entidades >= 1 && entidades <= 3 ? entidades : 1);
    p.Add(p5_Encabez, "Opciones ", std::string());
    const std::int32_t fg = p.Add(p3_ListaPs, "Grosor ");
    for (int w = 1; w <= 10; ++w) p.AddItem(fg, std::to_string(w));
    p.DefaultItem(fg, grosor);
    const std::int32_t fc = p.Add(p3_ListaPs, "Cotas:");
    p.AddItem(fc, "Sujetas al suelo");
    p.AddItem(fc, "Absolutas");
    p.DefaultItem(fc, estilo == 2 ? 2 : 1);
    p.Add(p5_Encabez, "Google Earth", std::string());
    const std::int32_t fa = p.Add(p4_SiNo_10, "Abrir en Google Earth", es_si(google) ? std::string("Si") : std::string("No"));
    const std::string situa = R_Lee_un_dato_en_Win("Velmora", "Eart", "Situa", "3");
    const std::int32_t fr = p.Add(p4_SiNo_10, "Crear recuadro", es_si(situa) ? std::string("Si") : std::string("No"));
    p.Show();
    // Returns before anything is stored, so leaving the dialog keeps the answers of the last
    // accepted one.
    if (p.A_Anular) {
        o.parar = true;
        return o;
    }
    // List rows answer with their item number, counted from 1. Anything below 1 is taken as no
    // choice and gives the default the row was shown with.
    auto item = [&](std::int32_t fila, std::int32_t defecto) {
        const auto v = static_cast<std::int32_t>(numero_de_variante(p.PropertyGet(fila)));
        return v >= 1 ? v : defecto;
    };
    const std::int32_t h = item(fh, huso >= 1 && huso <= 120 ? huso : 30);
    o.zona = zona_de_item(h);
    o.grosor = item(fg, grosor);
    o.entidades = std::clamp(item(fe, entidades >= 1 && entidades <= 3 ? entidades : 1), 1, 3);
    o.cotas = item(fc, estilo == 2 ? 2 : 1) == 2 ? 2 : 1;
    o.abrir = numero_de_variante(p.PropertyGet(fa)) == 1;
    o.recuadro = numero_de_variante(p.PropertyGet(fr)) == 1;
    if (o.cotas != 1)
        platform::dialogos().MsgBox(
            "Cotas absolutas: las cotas de los vertices que estén por debajo del terreno en Google no verán",
            platform::msg::Information, "Cotas absolutas:");
    // Stores the item and not the zone: 30 south is kept as "90", which fila_huso can offer again,
    // while the zone's own -30 would be out of the list's range.
    R_Grabar_un_dato_en_Win("Velmora", "Eart", "Huso", std::to_string(h));
    R_Grabar_un_dato_en_Win("Velmora", "Eart", "Entidades", std::to_string(o.entidades));
    R_Grabar_un_dato_en_Win("Velmora", "Eart", "Estilo", std::to_string(o.cotas));
    R_Grabar_un_dato_en_Win("Velmora", "Eart", "Google ", std::string_view(o.abrir ? "1" : "0"));
    R_Grabar_un_dato_en_Win("Velmora", "Eart", "Grosor", std::to_string(o.grosor));
    R_Grabar_un_dato_en_Win("Velmora", "Eart", "Situa", std::string_view(o.recuadro ? "1" : "0"));
    return o;
}

std::string Kml_grabar() {
    std::string r;
    Atrapa("Kml_grabar - Error nº ", [&] {
        // r lies outside the lambda and stays empty unless the dialog call completes, so callers
        // need only the one test for an empty path.
        r = Elige_Fichero_Intercambio({"KML", "Guardar KML:", "Kml (*.kml)|*.kml", Nombre_Dibujo_Actual(), true});
    }, informe_errores);
    return r;
}

// Google_Kml_graba calls this after the file is written. Nothing is returned: a missing viewer is
// told to the user and does not change the result of the export.
void GoogleEart(const std::string& ruta) {
    Atrapa("GoogleEart - Error nº ", [&] {
        auto& d = platform::dialogos();
        d.MsgBox("Recuerda que debes tener instalado <Google Earth Pro> y que tenga asociada la extensión KML:\r\n\r\n"
                 "Si tús coordenadas UTM no están en el Datúm <WGS89> te saldrá el dibujo desplazado",
                 platform::msg::Information, "Abrir en Google Earth Pro");
        // The file stays written whether or not the desktop has a program for it.
        if (!platform::shell().abrir(ruta))
            d.MsgBox("No hay ningún programa asociado a los ficheros KML para abrir " + ruta, platform::msg::Information,
                     "Abrir en Google Earth Pro");
    }, informe_errores);
}

bool Kml_Pol_Huso(std::int32_t pol, std::int16_t& zona) {
    const auto& d = Dibujo_Actual;
    if (d.Pt.nPtos <= 0) {
        platform::dialogos().MsgBox("No hay puntos", platform::msg::Critical, "Localizar en Google Earh");
        return false;
    }
    const std::int32_t huso = static_cast<std::int32_t>(S_Val(R_Lee_un_dato_en_Win("Velmora", "Eart", "Huso", "30")));
    // Only for the text of the dialog. A number outside the array shows 0 vertices here and is
    // refused later, by Texto_Kml_Polilinea.
    const std::int32_t nver = pol >= 1 && pol <= d.Cn.Cn.UBound() ? d.Cn.Cn[static_cast<std::size_t>(pol)].nVer : 0;
    c_Prop1 p;
    p.Caption = "Crear KML:";
    p.Add(p0_Texto__, "Polilínea " + std::to_string(pol), std::to_string(nver) + " vértices");
    const std::int32_t fh = fila_huso(p, huso);
    p.Show();
    if (p.A_Anular) return false;
    const auto v = static_cast<std::int32_t>(numero_de_variante(p.PropertyGet(fh)));
    // The answer counts only within 1..120; otherwise the remembered item is used, and 30 when
    // that is out of range too. An answer of 0 with "31" remembered gives zone 31.
    const std::int32_t h = v >= 1 && v <= 120 ? v : (huso >= 1 && huso <= 120 ? huso : 30);
    zona = zona_de_item(h);
    R_Grabar_un_dato_en_Win("Velmora", "Eart", "Huso", std::to_string(h));
    return true;
}

void Google_Kml_graba_POL(std::int32_t pol) {
    try {
        std::int16_t zona = 30;
        if (!Kml_Pol_Huso(pol, zona)) return;
        const std::string ruta = Kml_grabar();
        if (ruta.empty()) return;
        const auto& d = Dibujo_Actual;
        // The text is an argument, so it is complete before Guarda_Atomico starts: an unplaceable
        // vertex throws with the chosen file still untouched. The document is named after that
        // file, not after the drawing.
        Guarda_Atomico(ruta, {Texto_Kml_Polilinea(d.Pt, d.Cn, d.Cp, pol, Nombre_Fichero_de_Ruta(ruta), zona)});
    } catch (...) {
        detail::informa_seguro(informe_errores, "Google_Kml_graba_POL - Error nº ", std::current_exception());
    }
}

bool Kml_Localizar_Huso(const std::string& recuadro_ofrecido, std::int16_t& zona, bool& recuadro) {
    if (Dibujo_Actual.Pt.nPtos <= 0) {
        platform::dialogos().MsgBox("No hay puntos", platform::msg::Critical, "Localizar en Google Earh");
        return false;
    }
    const std::int32_t huso = static_cast<std::int32_t>(S_Val(R_Lee_un_dato_en_Win("Velmora", "Eart", "Huso", "30")));
    c_Prop1 p;
    p.Caption = "Localizat zona en Google Earth:";
    const std::int32_t fh = fila_huso(p, huso);
    const bool ofrece = recuadro_ofrecido == "Si";
    // Row 0 stands for a row that was not added. It is not read in that case, and recuadro then
    // keeps the value the caller gave it.
    const std::int32_t fr = ofrece ? p.Add(p4_SiNo_10, "Crear Recuadro", std::string("Si")) : 0;
    p.Show();
    if (p.A_Anular) return false;
    const auto v = static_cast<std::int32_t>(numero_de_variante(p.PropertyGet(fh)));
    const std::int32_t h = v >= 1 && v <= 120 ? v : (huso >= 1 && huso <= 120 ? huso : 30);
    zona = zona_de_item(h);
    if (ofrece) recuadro = numero_de_variante(p.PropertyGet(fr)) == 1;
    R_Grabar_un_dato_en_Win("Velmora", "Eart", "Huso", std::to_string(h));
    return true;
}

void Kml_Recuadro() {
    const auto& z = Dibujo_Actual.Zm;
    std::string nombre = "Recuadro";
    std::int32_t color = 0xFFFFFF, tiplin = 0, capa = 0;
    std::int16_t grosor = 0;
    bool actual = false;
    // The arguments are variables because the call may set them; capa in particular is used below
    // as it stands after this call, not as the 0 it starts with.
    Capa_Busca_o_Crea(nombre, color, grosor, actual, tiplin, capa);
    const double ancho = z.DrawX * z.EE, alto = z.DrawY * z.EE;
    // Must be read before the points are made. With 120 points in the drawing the corners become
    // 121 to 124, and the vertices are 121, 122, 123, 124 and 121 again.
    const std::int32_t primero = Dibujo_Actual.Pt.nPtos + 1;
    for (auto [x, y] : {std::pair{z.Ox, z.oY}, std::pair{z.Ox + ancho, z.oY}, std::pair{z.Ox + ancho, z.oY + alto},
                        std::pair{z.Ox, z.oY + alto}})
        Punto_crea("", x, y, 0, "", capa);
    Poli_crea(5, capa);
    // Taken only after Poli_crea, since adding a polyline may move the array and leave an earlier
    // reference dangling; NoPoli then names the new one.
    auto& pl = Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(Dibujo_Actual.Cn.NoPoli)];
    for (std::int32_t k = 0; k < 4; ++k) pl.Ver[static_cast<std::size_t>(k + 1)] = primero + k;
    // Repeating the first point's number is what cerrada_kml looks for, so a drawing export writes
    // the frame as a polygon.
    pl.Ver[5] = primero;
}

std::string Texto_Kml_Localiza(const u_Zoom1& z, const std::string& nombre, std::int16_t zona) {
    Lineas l;
    l(0, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    l(0, kKml22);
    l(6, "<Document> ");
    l(8, "<name> " + Escapa_XML(nombre) + "(Límites)   </name>");
    // Both styles are the same, so the frame does not change under the pointer. The line colour is
    // in KML order: full opacity, no blue, no green, full red.
    for (int k = 0; k < 2; ++k) {
        l(4, "<Style id=\"Puntos" + std::to_string(k) + "\">");
        l(8, "<LineStyle>");
        l(12, "<color>ff0000ff</color>");
        l(12, "<width>3</width>");
        l(8, "</LineStyle>");
        l(8, "<PolyStyle>");
        l(12, "<color>0000ffff</color>");
        l(8, "</PolyStyle>");
        l(4, "</Style>");
    }
    l(4, "<StyleMap id=\"Puntos\">");
    for (const char* clave : {"normal", "highlight"}) {
        l(8, "<Pair>");
        l(12, std::string("<key>") + clave + "</key>");
        l(12, std::string("<styleUrl>#Puntos") + (clave[0] == 'n' ? "0" : "1") + "</styleUrl>");
        l(8, "</Pair>");
    }
    l(4, "</StyleMap>");
    l(4, "<Placemark>");
    l(8, "<name>Localización</name>");
    l(8, "<styleUrl>#Puntos</styleUrl>");
    l(8, "<LineString>");
    l(12, "<coordinates>");
    const double ancho = z.DrawX * z.EE, alto = z.DrawY * z.EE;
    // Five positions for four corners: a LineString does not close itself, so the first corner is
    // given again at the end. The height is a fixed 0.00 without an altitude mode, which leaves
    // the frame on the ground.
    for (auto [x, y] : {std::pair{z.Ox, z.oY}, std::pair{z.Ox + ancho, z.oY}, std::pair{z.Ox + ancho, z.oY + alto},
                        std::pair{z.Ox, z.oY + alto}, std::pair{z.Ox, z.oY}}) {
        double lon = 0, lat = 0;
        UTM_a_Geo_Precisa(x, y, lon, lat, zona);
        l(25, S_FM0(lon, 14) + "," + S_FM0(lat, 14) + ",0.00");
    }
    l(12, "</coordinates>");
    l(8, "</LineString>");
    l(4, "</Placemark>");
    l(6, "</Document>");
    l(0, "</kml>");
    return std::move(l.t);
}

bool Google_Kml_graba(bool localiza) {
    // The step reached names where a failure happened in the report.
    const char* paso = localiza ? "1" : "2";
    std::string ruta;
    // Two separate facts for the caller: escrito, the file is complete; cambiado, the drawing
    // gained the frame. They live outside the try because the return at the end needs them after a
    // failure too.
    bool escrito = false, cambiado = false;
    Opciones_Kml o;
    try {
        if (localiza) {
            bool recuadro = true;
            if (!Kml_Localizar_Huso("Si", o.zona, recuadro)) return false;
            o.recuadro = recuadro;
            // The frame located is the whole drawing's (fitted twice, as the
            // locate always did); the view moves only once the dialog was
            // accepted.
            if (auto& zoom = servicio_vista().Zoom_Extensiones) zoom(), zoom();
        } else {
            o = Kml_Opciones();
            if (o.parar) return false;
        }
        // The frame belongs to the drawing from here on, whatever follows.
        if (o.recuadro) {
            // Comes after the zoom, so a located frame has the extent of the fitted view, and
            // before the text is built, so an export of polylines includes the new frame.
            Kml_Recuadro();
            cambiado = true;
        }
        auto& d = Dibujo_Actual;
        auto& sv = servicio_vista();
        std::vector<Cara_Color> caras;
        // This test and the one for contours come before the save dialog, so the user is not asked
        // for a name when there is nothing to write. Both return cambiado, which is true if the
        // frame was already added.
        if (!localiza && o.entidades == 2) {
            if (sv.Caras_Color_Captura) caras = sv.Caras_Color_Captura();
            if (caras.empty()) {
                platform::dialogos().MsgBox("Debes activar el dibujo del curvado en color", platform::msg::Critical,
                                            "Curvado en color:");
                return cambiado;
            }
        }
        if (!localiza && o.entidades == 3 && d.Cv.NoCurvas <= 0) {
            platform::dialogos().MsgBox("No hay curvado suavizado", platform::msg::Critical, "Curvado suavizado:");
            return cambiado;
        }
        if (localiza) {
            // Rewritten by every locate, in the user's data folder: the
            // program folder of an installed program is read-only.
            ruta = (std::filesystem::path(Carpeta_Datos_Usuario()) / "Velmora.Kml").string();
        } else {
            paso = "4";
            ruta = Kml_grabar();
            if (ruta.empty()) return cambiado;
        }
        paso = "5";
        const std::string nombre = Nombre_Dibujo_Actual();
        // Only the chosen builder runs, and it finishes before the write begins. The drawing is
        // read through a reference, so points, layers and view are those left by Kml_Recuadro.
        Guarda_Atomico(ruta, {localiza            ? Texto_Kml_Localiza(d.Zm, nombre, o.zona)
                              : o.entidades == 2 ? Texto_Kml_Caras(caras, nombre, o)
                              : o.entidades == 3 ? Texto_Kml_Curvas(d.Cv, sv.Color_Cota, nombre, o)
                                                 : Texto_Kml_Dibujo(d.Pt, d.Cn, d.Cp, nombre, o)});
        escrito = true;
    } catch (...) {
        // The failure ends here as a report. With the frame already made the method still returns
        // true, so the caller learns that the drawing changed although no file was written.
        detail::informa_seguro(informe_errores, std::string("Google_Kml_graba en ") + paso + " - Error nº ",
                               std::current_exception());
    }
    // Outside the try and only for a finished file. A locate opens the viewer without asking,
    // while an export follows the answer given in the options dialog.
    if (escrito && (localiza || o.abrir)) GoogleEart(ruta);
    return escrito || cambiado;
}

}  // namespace vlm
