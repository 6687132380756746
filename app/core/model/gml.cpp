/*
 * Takes one polyline from the current drawing to a cadastral GML file. GML_Exporta checks the
 * polyline, asks for the zone and then the path, and stops without writing if either dialog is
 * left. It then copies the vertices rounded to two decimals, takes the area from those copies and
 * hands them to GML_graba, which has Texto_GML build the text before anything is written.
 * Coordinate vectors run from 1 to n, element 0 being unused, and the zone and folder are
 * remembered in the settings between exports.
 */
#include "app/core/model/gml.h"

#include <cctype>
#include <cmath>

#include "app/core/model/estado.h"
#include "common/errores.h"
#include "common/fichero_atomico.h"
#include "common/registro.h"
#include "common/texto.h"
#include "common/texto_xml.h"
#include "libs/Vlm4_Sis/c_dialog.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "libs/Vlm4_prop/c_prop1.h"
#include "platform/settings/settings.h"

namespace {

// Two-string reporter that GML_graba hands to Atrapa.
void informa(const std::string& m, const std::string& l) { vlm::informe_errores(m, l); }

std::string carpeta_programa() {
    // The window service may have no folder function installed, so it is tested before the call
    // and the library's own function answers otherwise.
    return vlm::servicio_ventana().Carpeta_Programa ? vlm::servicio_ventana().Carpeta_Programa() : vlm::Carpeta_Programa();
}

std::string escapa(const std::string& s) { return vlm::Escapa_XML(s); }

std::string mayusculas(std::string s) {
    // toupper is undefined for negative values other than EOF, and accented bytes are negative
    // where char is signed, hence the unsigned cast.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

namespace vlm {

// Adds, for each side, its X difference times its mean Y. The sign depends on the direction of
// travel, so the absolute value is returned. For (0,0), (10,0), (10,10), (0,10) the third side
// gives (10 - 0) * 0.5 * 20 = 100 and the others 0. The vectors must reach element n, which is not
// checked here.
double Area_Anillo(std::int32_t n, const std::vector<double>& X, const std::vector<double>& Y) {
    double s = 0;
    for (std::int32_t v = 1; v <= n; ++v) {
        // The last vertex pairs with vertex 1. If the ring already repeats its first vertex, that
        // side has no length and adds 0.
        std::size_t a = static_cast<std::size_t>(v), b = static_cast<std::size_t>(v == n ? 1 : v + 1);
        s += (X[a] - X[b]) * 0.5 * (Y[a] + Y[b]);
    }
    return std::fabs(s);
}

std::string Texto_GML(std::int32_t n, const std::vector<double>& X, const std::vector<double>& Y, double area,
                      const std::string& id_local, const std::string& huso) {
    std::string t;
    // Appends one line: the indent in blanks, the text, then CR LF.
    auto l = [&](int blancos, const std::string& s) {
        t.append(static_cast<std::size_t>(blancos), ' ');
        t += s;
        t += "\r\n";
    };
    // The zone completes the EPSG code, so "30" gives 25830, and the surface elements below both
    // use it.
    const std::string srs = "urn:ogc:def:crs:EPSG::258" + escapa(huso);
    l(0, "<?xml version=\"1.0\" encoding=\"utf-8\"?>");
    l(0,
      "<gml:FeatureCollection gml:id=\"ES.SDGC.Cp\" xmlns:gml=\"http://www.opengis.net/gml/3.2\" "
      "xmlns:gmd=\"http://www.isotc211.org/2005/gmd\" xmlns:ogc=\"http://www.opengis.net/ogc\" "
      "xmlns:xlink=\"http://www.w3.org/1999/xlink\" xmlns:cp=\"http://inspire.ec.europa.eu/schemas/cp/4.0\" "
      "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
      "xsi:schemaLocation=\"http://inspire.ec.europa.eu/schemas/cp/4.0 "
      "http://inspire.ec.europa.eu/schemas/cp/4.0/CadastralParcels.xsd\">");
    l(3, "<gml:featureMember>");
    l(6, "<cp:CadastralParcel gml:id=\"ES.LOCAL.CP.1A\">");
    // The area is cut down to whole square metres: 123.9 is written as 123.
    l(9, "<cp:areaValue uom=\"m2\">" + std::to_string(static_cast<long long>(std::floor(area))) + "</cp:areaValue>");
    l(9, "<cp:beginLifespanVersion xsi:nil=\"true\" nilReason=\"other:unpopulated\"></cp:beginLifespanVersion>");
    l(9, "<cp:geometry>");
    l(11, "<gml:MultiSurface gml:id=\"MultiSurface_ES.LOCAL.CP.1A\" srsName=\"" + srs + "\">");
    l(13, "<gml:surfaceMember>");
    l(15, "<gml:Surface gml:id=\"Surface_ES.LOCAL.CP.1A\" srsName=\"" + srs + "\">");
    l(18, "<gml:patches>");
    l(20, "<gml:PolygonPatch>");
    l(22, "<gml:exterior>");
    l(24, "<gml:LinearRing>");
    // Positions go out as "X Y" without indent. The closing test compares the formatted texts, not
    // the doubles, so two ends that print alike count as the same point and the first is not
    // written twice.
    l(26, "<gml:posList srsDimension=\"2\">");
    for (std::int32_t v = 1; v <= n; ++v)
        l(0, S_FM0(X[static_cast<std::size_t>(v)], 2) + " " + S_FM0(Y[static_cast<std::size_t>(v)], 2));
    // A linear ring ends where it starts.
    if (n >= 1 && (S_FM0(X[1], 2) != S_FM0(X[static_cast<std::size_t>(n)], 2) ||
                   S_FM0(Y[1], 2) != S_FM0(Y[static_cast<std::size_t>(n)], 2)))
        l(0, S_FM0(X[1], 2) + " " + S_FM0(Y[1], 2));
    l(26, "</gml:posList>");
    l(24, "</gml:LinearRing>");
    l(22, "</gml:exterior>");
    l(20, "</gml:PolygonPatch>");
    l(18, "</gml:patches>");
    l(16, "</gml:Surface>");
    l(14, "</gml:surfaceMember>");
    l(12, "</gml:MultiSurface>");
    l(9, "</cp:geometry>");
    l(8, "<cp:inspireId xmlns:base=\"http://inspire.ec.europa.eu/schemas/base/3.3\">");
    l(11, "<base:Identifier>");
    // The identifier comes from the file name when called by GML_Exporta, so characters such as &
    // must be escaped to keep the XML well formed.
    l(13, "<base:localId>" + escapa(id_local) + "</base:localId>");
    l(13, "<base:namespace>ES.LOCAL.CP</base:namespace>");
    l(11, "</base:Identifier>");
    l(9, "</cp:inspireId>");
    l(9, "<cp:label/>");
    l(9, "<cp:nationalCadastralReference/>");
    l(6, "</cp:CadastralParcel>");
    l(3, "</gml:featureMember>");
    l(0, "</gml:FeatureCollection>");
    return t;
}

}  // namespace vlm

// Sums the sides between consecutive vertices only, without the side from n back to 1 that
// Area_Anillo adds; a last vertex repeating the first makes that side zero. An index outside the
// list also gives 0.
double Superficie_Pol_Cerrada(std::int32_t polilinea) {
    const auto& cn = Dibujo_Actual.Cn;
    const auto& P = Dibujo_Actual.Pt;
    if (polilinea < 1 || static_cast<std::size_t>(polilinea) >= cn.Cn.size()) return 0;
    const auto& pl = cn.Cn[static_cast<std::size_t>(polilinea)];
    // The smaller of the stored count and the array's last index, so a count larger than the array
    // cannot lead to a read past its end.
    const std::int32_t n = std::min<std::int32_t>(pl.nVer, pl.Ver.UBound());
    if (n < 1) return 0;
    // Vertices hold point numbers, not coordinates. A number outside either coordinate array
    // throws, and nothing in this function catches it.
    auto pt = [&](std::int32_t v) {
        std::int32_t k = pl.Ver[static_cast<std::size_t>(v)];
        if (k < 0 || static_cast<std::size_t>(k) >= P.X.size() || static_cast<std::size_t>(k) >= P.Y.size())
            throw vlm::VbError(9, "Subscript out of range");
        return std::pair<double, double>(P.X[static_cast<std::size_t>(k)], P.Y[static_cast<std::size_t>(k)]);
    };
    auto [x1, y1] = pt(1);
    auto [xn, yn] = pt(n);
    if (x1 != xn && y1 != yn) return 0;
    double s = 0;
    for (std::int32_t v = 2; v <= n; ++v) {
        auto [xa, ya] = pt(v - 1);
        auto [xb, yb] = pt(v);
        s += (xa - xb) * 0.5 * (ya + yb);
    }
    return std::fabs(s);
}

std::string GML_Crear() {
    std::string huso = R_Lee_un_dato_en_Win("Velmora", "GML", "Huso_1", "30");
    int h = static_cast<int>(S_Val(huso));
    // Anything outside 27..31, including text that reads as 0, falls back to 30.
    if (h < 27 || h > 31) h = 30;
    c_Prop1 p;
    p.Caption = "Crear GML:";
    std::int32_t f = p.Add(p3_ListaPs, "Huso ");
    for (int z = 27; z <= 31; ++z) p.AddItem(f, std::to_string(z));
    // The remembered zone comes up first.
    p.DefaultItem(f, h - 26);
    p.Show();
    if (p.A_Anular) return "-1";
    // Without changes the preselected zone stands. List positions 1..5 map to zones 27..31, so
    // position 4 gives 26 + 4 = 30.
    if (p.Cambios) {
        int pos = static_cast<int>(vlm::numero_de_variante(p.PropertyGet(f)));
        if (pos >= 1 && pos <= 5) h = 26 + pos;
    }
    huso = std::to_string(h);
    // Reached only when the dialog was accepted, so leaving it keeps the zone remembered before.
    R_Grabar_un_dato_en_Win("Velmora", "GML", "Huso_1", huso);
    return huso;
}

std::string GML_Guardar() {
    std::string carpeta = R_Lee_un_dato_en_Win("Velmora", "GML", "Directorio y Nombre", carpeta_programa());
    // The folder travels through the settings: none of the dialog properties set below carries it,
    // so this has to come before the dialog is shown.
    vlm::platform::settings_save("Velmora", "Velmora_Carpeta", "Directorio y Nombre", carpeta);
    c_Dialog d;
    d.Aplicac = "Velmora";
    d.titulo = "Guardar GML:";
    d.FiltroNombre = "Gml Catastro Espàña (*.Gml)|*.Gml";
    d.FiltroIndex = 0;
    // A name is suggested only when the current index falls inside the drawing store.
    if (Dibujos.a >= 0 && static_cast<std::size_t>(Dibujos.a) < Dibujos.D.size())
        d.Nonbredefecto = Dibujos.D[static_cast<std::size_t>(Dibujos.a)].Nombre + ".Gml";
    std::string r = d.Fich_NonbreRuta_a_Grabar();
    if (r.empty()) return r;
    // The comparison is made on an upper-case copy, so "plot.gml" stays as typed while "plot"
    // becomes "plot.Gml".
    if (mayusculas(r).find(".GML") == std::string::npos) r += ".Gml";
    R_Grabar_un_dato_en_Win("Velmora", "GML", "Directorio y Nombre", S_Extrae_Ruta_de_Nombre(r));
    return r;
}

void GML_graba(const std::string& ruta, std::int32_t n, const std::vector<double>& X, const std::vector<double>& Y,
               double area, const std::string& id_local, const std::string& huso) {
    vlm::Atrapa("GML_graba - Error nº ", [&] {
        // Positions 1..n need n + 1 elements, so a size equal to n is already too short. The throw
        // happens inside Atrapa, which has informa as its reporter.
        if (n < 1 || X.size() <= static_cast<std::size_t>(n) || Y.size() <= static_cast<std::size_t>(n))
            throw vlm::VbError(9, "Subscript out of range");
        vlm::Guarda_Atomico(ruta, {vlm::Texto_GML(n, X, Y, area, id_local, huso)});
    }, informa);
}

void GML_Exporta(std::int32_t polilinea) {
    const auto& cn = Dibujo_Actual.Cn;
    if (polilinea < 1 || polilinea > cn.NoPoli || static_cast<std::size_t>(polilinea) >= cn.Cn.size()) return;
    const auto& pl = cn.Cn[static_cast<std::size_t>(polilinea)];
    const std::int32_t n = std::min<std::int32_t>(pl.nVer, pl.Ver.UBound());
    // Fewer than three vertices enclose no area, so the user is not asked anything.
    if (n < 3) return;
    std::string huso = GML_Crear();
    if (huso == "-1") return;
    std::string ruta = GML_Guardar();
    if (ruta.empty()) return;
    // Rounded copies for the file; the drawing's points keep their coordinates.
    std::vector<double> X(static_cast<std::size_t>(n) + 1), Y(X.size());
    const auto& P = Dibujo_Actual.Pt;
    for (std::int32_t v = 1; v <= n; ++v) {
        std::int32_t k = pl.Ver[static_cast<std::size_t>(v)];
        if (k < 0 || static_cast<std::size_t>(k) >= P.X.size() || static_cast<std::size_t>(k) >= P.Y.size())
            throw vlm::VbError(9, "Subscript out of range");
        // Formatting and reading back leaves the value as it will be printed: 100.126 becomes
        // 100.13. The area is therefore that of the coordinates in the file.
        X[static_cast<std::size_t>(v)] = S_Val(S_FM0(P.X[static_cast<std::size_t>(k)], 2));
        Y[static_cast<std::size_t>(v)] = S_Val(S_FM0(P.Y[static_cast<std::size_t>(k)], 2));
    }
    // The area of the ring as written (closing side included).
    const double area = vlm::Area_Anillo(n, X, Y);
    // The parcel's local identifier is the file name without folder or extension.
    const std::string id = S_Extrae_Nomb_sin_Ext(S_Extrae_Nombre_de_Ruta(ruta));
    GML_graba(ruta, n, X, Y, area, id, huso);
}
