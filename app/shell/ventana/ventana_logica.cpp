/*
 * Turns plain inputs such as command-line text, stored settings, sizes and elapsed time into plain
 * results for the main window, with no drawing or widget calls here. Settings pass through one
 * chain: lee reads a key as text, Numero_Pref checks and converts it, entero rounds it to the
 * field's type, and Lee_Preferencias then limits the fields that have a narrower range. Distribuye
 * works out the rectangles in order, the later ones built on the earlier. State outside the
 * arguments is the settings store and, for usage times, the counters kept in Estadistica_Uso,
 * whose Inicia must run before the first Tiempoo.
 */
#include "app/shell/ventana/ventana_logica.h"

#include <algorithm>
#include <cstdlib>
#include <cctype>
#include <cmath>
#include <limits>

#include "app/core/util/topografia.h"
#include "common/registro.h"
#include "common/texto.h"

namespace vlm::ventana {

namespace {
// The cast to unsigned char is required: toupper is undefined for a negative char, which a byte of
// an accented letter can be. The length stays the same, so positions found in the copy also hold
// in the original.
std::string mayusculas(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
// Returns a view into the caller's text, so it is valid only as long as that text. Line ends are
// cut at the back only; at the front only blanks and tabs go.
std::string_view recorta(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}
}  // namespace

// Three outcomes: a work file gives its path and clears both flags; another long line gives no
// path and clears both flags; four characters or fewer allow the autosave copy, and only an empty
// line or "w2" also sets ejemplos.
Linea_Ordenes Interpreta_Linea(std::string linea) {
    Linea_Ordenes r;
    // Decided on the text as received, before trailing blanks go, so "w2" followed by blanks does
    // not match.
    r.ejemplos = linea.empty() || linea == "w2";
    if (linea.size() > 4) {
        while (!linea.empty() && linea.back() == ' ') linea.pop_back();
        // Measured again because trimming may have shortened it: "ab" with four blanks enters with
        // six characters, leaves with two and is treated as a short line below.
        if (linea.size() > 4) {
            const std::string m = mayusculas(linea);
            // A quoted path ends in its closing quote, so VEL sits one place before the end. The
            // test uses the upper-case copy, but the path is cut from the original to keep its
            // case, without the first and last characters.
            if (m.compare(m.size() - 4, 3, "VEL") == 0) r.ruta = linea.substr(1, linea.size() - 2);
            else if (m.compare(m.size() - 3, 3, "VEL") == 0) r.ruta = linea;
            return r;  // a long command line never offers the autosave copy
        }
    }
    r.leer_bak = linea.size() <= 4;
    return r;
}

// Names are stored from index 1: the pre-increment leaves nombres[0] empty and makes cuenta the
// index of the last name.
Lista_Fuentes Lee_Fuentes(std::string_view t) {
    Lista_Fuentes r;
    // The file's items as sequential input reads them: quoted or bare,
    // separated by commas or line ends.
    for (auto& entrada : vlm::Items_Secuenciales(t)) {
        // Tested before storing, so exactly Maximo_Fuentes names are no error. One more sets error
        // 9 and keeps the names already read.
        if (r.cuenta == Maximo_Fuentes) {
            r.error = 9;
            break;
        }
        r.nombres[static_cast<std::size_t>(++r.cuenta)] = std::move(entrada);
    }
    return r;
}

// The whole text must be a number, otherwise defecto comes back: "12abc" and "1,2,3" are refused,
// not read as 12 or 1. The checks here come first and S_Val only converts what passed them.
double Numero_Pref(std::string_view texto, double defecto) {
    std::string_view s = recorta(texto);
    if (s.empty()) return defecto;
    // True is -1, not 1. The words match only in this exact case; "true" fails the digit test
    // below and gives the default.
    if (s == "True" || s == "Verdadero") return -1;
    if (s == "False" || s == "Falso") return 0;
    std::size_t i = 0;
    if (s[i] == '+' || s[i] == '-') ++i;
    // Hexadecimal, such as "&HFF" for 255, optionally after a sign. At least one character must
    // follow the H, and an ampersand is let through among the digits.
    if (i + 1 < s.size() && s[i] == '&' && (s[i + 1] == 'H' || s[i + 1] == 'h')) {
        if (i + 2 >= s.size()) return defecto;
        for (std::size_t k = i + 2; k < s.size(); ++k)
            if (!std::isxdigit(static_cast<unsigned char>(s[k])) && s[k] != '&') return defecto;
        return S_Val(s);
    }
    bool cifra = false, separador = false, exponente = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        // One point or comma is accepted, and only before the exponent. The exponent letter may be
        // E or D and needs a digit before it.
        if (std::isdigit(static_cast<unsigned char>(c))) cifra = true;
        else if ((c == '.' || c == ',') && !separador && !exponente) separador = true;
        else if ((c == 'E' || c == 'e' || c == 'D' || c == 'd') && cifra && !exponente) {
            exponente = true;
            // Steps over the exponent's sign, so that the loop does not refuse it. The next check
            // then rejects an exponent with nothing after it, such as "1E" or "1E+".
            if (i + 1 < s.size() && (s[i + 1] == '+' || s[i + 1] == '-')) ++i;
            if (i + 1 >= s.size()) return defecto;
        } else return defecto;
    }
    // Text such as "-" or "," passes the loop without a digit and is refused here.
    if (!cifra) return defecto;
    const double v = S_Val(s);
    return std::isfinite(v) ? v : defecto;
}

// The default travels as -1 or 0, so empty or bad text returns it unchanged. Any other number than
// 0 counts as true.
bool Logico_Pref(std::string_view texto, bool defecto) {
    return Numero_Pref(texto, defecto ? -1 : 0) != 0;
}

namespace {
// Whole numbers round half to even, as the platform's conversions do, and
// stay inside the key's width.
template <class T>
T entero(double v, T defecto) {
    // The range is checked while the value is still a double, because converting an out-of-range
    // double to an integer is undefined. For a 16-bit key 99999 gives the default, not a wrapped
    // number; 2.5 becomes 2 and 3.5 becomes 4.
    if (!std::isfinite(v)) return defecto;
    const double r = std::nearbyint(v);
    if (r < static_cast<double>(std::numeric_limits<T>::min()) ||
        r > static_cast<double>(std::numeric_limits<T>::max()))
        return defecto;
    return static_cast<T>(r);
}
// The value already in destino is the default: a missing key reads as empty text and leaves it as
// it was. Fields must therefore be initialised before the call, and one bad key does not affect
// the next.
template <class T>
void lee(std::string_view area, std::string_view clave, T& destino, std::string_view prefijo = "Velmora") {
    const std::string t = R_Lee_un_dato_en_Win(prefijo, area, clave, std::string_view(""));
    // bool has to be tested first; as an integral type it would otherwise reach entero, where the
    // -1 of "True" is out of range.
    if constexpr (std::is_same_v<T, bool>) destino = Logico_Pref(t, destino);
    else if constexpr (std::is_floating_point_v<T>) destino = static_cast<T>(Numero_Pref(t, destino));
    else destino = entero<T>(Numero_Pref(t, static_cast<double>(destino)), destino);
}
}  // namespace

// Not a pure read: it also writes the CAD version and the "Termina" key. Fields keep the defaults
// of a new Preferencias unless their key holds a usable value.
Preferencias Lee_Preferencias() {
    Preferencias p;
    double v2015 = 0;
    lee("Inicio", "Velmora 2015", v2015);
    p.restaura_posicion = v2015 == 1;
    double minutos = 1;
    lee("Autoguardado", "Tiempo", minutos);
    // Clamped before the cast so that the result fits 16 bits: -4 gives 1 and 100000 gives 32767.
    p.Minutos_Autoguardado = static_cast<std::int16_t>(std::clamp(std::nearbyint(minutos), 1.0, 32767.0));
    // The blank at the end belongs to the key's name; without it a different key would be read.
    lee("Preferencias", "Cursor activado ", p.Cursor_Activado);
    lee("Colores", "Pantalla", p.Color_Pantalla);
    // This key and the two after it are read under the prefix "MDT" instead of the default one.
    lee("Triangulación", "Color", p.ColorTriangulos, "MDT");
    lee("Curvado", "Color finas", p.ColorFinas, "MDT");
    lee("Curvado", "Color maestras", p.ColorMaestras, "MDT");
    lee("Preferencias", "Color fijo de puntos", p.ColorFijo);
    lee("Preferencias", "Tipo color puntos", p.EstiloColor);
    lee("Preferencias", "Altura textos D", p.Altura_Texto_D);
    lee("Arbol", "Alto", p.Alto_Arbol);
    lee("Arbol", "Alto 2", p.Alto_Capas);
    lee("Lateral", "Estado", p.Lateral_Estado);
    lee("Barra Iconos", "Vertical", p.Ancho_BarraV);
    lee("Barra Iconos", "Horizontal1", p.Alto_BarraH);
    if (p.Ancho_BarraV > 780) p.Ancho_BarraV = 780;
    // The horizontal bar is never taller than its design, and no height is
    // negative: a damaged value would push the drawing area and the side
    // panel out of the window (and be written back at close).
    if (!(p.Alto_BarraH > 0 && p.Alto_BarraH <= 1400)) p.Alto_BarraH = 1400;
    // Must follow the limit above: a stored 900 is first cut to 780 and so counts as visible,
    // while 500 stays as it is and hides the bar.
    p.BarraV_Visible = p.Ancho_BarraV == 780;
    lee("Preferencias", "Color atributo numero", p.Color_Atributo_Numero);
    lee("Preferencias", "Color atributo nombre", p.Color_Atributo_Nombre);
    lee("Preferencias", "Color atributo codigo", p.Color_Atributo_Codigo);
    lee("Preferencias", "Color atributo cota", p.Color_Atributo_Cota);
    lee("Preferencias", "Pos atributo nombre", p.Pos_Atributo_Nombre);
    lee("Preferencias", "Pos atributo numero", p.Pos_Atributo_Numero);
    lee("Preferencias", "Pos atributo codigo", p.Pos_Atributo_Codigo);
    lee("Preferencias", "Pos atributo cota", p.Pos_Atributo_Cota);
    lee("Ayuda", "Activar 2", p.chkHel);
    lee("Datos", "Decimales X", p.Decimales_X);
    lee("Datos", "Decimales Y", p.Decimales_Y);
    lee("Datos", "Decimales Z", p.Decimales_Z);
    // Read with the current value as default and written straight back, so the key exists after
    // the first run even if it was missing.
    p.Version_CAD = R_Lee_un_dato_en_Win("Velmora", "Autocad", "Conectar con la version", p.Version_CAD);
    R_Grabar_un_dato_en_Win("Velmora", "Autocad", "Conectar con la version", std::string_view(p.Version_CAD));
    lee("Polilinea", "Ver datos", p.Datos_Ocultos);
    R_Grabar_un_dato_en_Win("Velmora", "Proceso", "Termina", std::string_view("0"));
    lee("Datos", "Reja", p.Paso_Reja);
    // Written as a negated test so that zero and negatives both become 5.
    if (!(p.Paso_Reja > 0)) p.Paso_Reja = 5;
    lee("Iconos", "Fija H1", p.Barra_Fija);
    p.Idioma = R_Lee_un_dato_en_Win("Velmora", "Preferencias", "Idioma", p.Idioma);
    lee("Preferencias", "Fija iconos", p.Grupo_Iconos);
    lee("Status", "Acotar Lado", p.Acotar_Lado);
    lee("Inicio", "Escal_grafica", p.Escala_Grafica_Ver);
    lee("Propiedades", "Situa X", p.Situa_X);
    lee("Propiedades", "Situa Y", p.Situa_Y);
    return p;
}

// Stores "1" under the key that Lee_Preferencias turns into restaura_posicion, so the next read
// finds it true. The side panel's state comes from the argument, not from p.Lateral_Estado. Key
// names must match those read above.
void Graba_Preferencias(const Preferencias& p, bool Lateral_Visible) {
    R_Grabar_un_dato_en_Win("Velmora", "Inicio", "Velmora 2015", std::string_view("1"));
    R_Grabar_un_dato_en_Win("Velmora", "Lateral", "Estado", Lateral_Visible);
    R_Grabar_un_dato_en_Win("Velmora", "Barra Iconos", "Vertical", p.Ancho_BarraV);
    R_Grabar_un_dato_en_Win("Velmora", "Barra Iconos", "Horizontal1", p.Alto_BarraH);
    R_Grabar_un_dato_en_Win("Velmora", "Preferencias", "tamaño punto", p.Tamaño_Punto);
    R_Grabar_un_dato_en_Win("Velmora", "Preferencias", "Tipo color puntos", p.EstiloColor);
    R_Grabar_un_dato_en_Win("Velmora", "Preferencias", "Color fijo de puntos", p.ColorFijo);
    R_Grabar_un_dato_en_Win("Velmora", "Polilinea", "Ver datos", p.Datos_Ocultos);
    R_Grabar_un_dato_en_Win("Velmora", "Preferencias", "Fija iconos", p.Grupo_Iconos);
}

void Sujeta_Panel(double& daz, double& left, double alto_panel, double ancho_panel, double alto_marco,
                  double ancho_marco) {
    // A panel is moved only when less than 200 of the frame would remain past its edge, and then
    // it is set flush with the far side. In a frame 6000 high, a panel 2000 high at 5900 goes to
    // 4000; at 5800 it stays.
    if (daz > alto_marco - 200) daz = alto_marco - alto_panel;
    if (left > ancho_marco - 200) left = ancho_marco - ancho_panel;
}

void Tamaño_Minimo(double& ancho, double& alto) {
    ancho = std::max(ancho, 5000.0);
    alto = std::max(alto, 3000.0);
}

// Worked example with W 15000, H 9000, menu 360, bars 1400 and 780: the drawing frame starts at
// 1760, is 9000 - 1760 - 375 - 255 - 30 = 6580 high and, with the side panel shown, 15000 - 4000 -
// 780 - 255 = 9965 wide. Later rectangles read d.fradraw, d.stbPanel and d.fraLateral, so those
// must be filled first.
Distribucion Distribuye(const Medidas& m) {
    Distribucion d;
    const double W = m.W, H = m.H;
    const double Frame4 = m.menu_izquierda;  // the daz-left frame beside the menu bar
    // The menu bar ends where the icon strip at the top right begins.
    d.Menu011 = {Frame4, 0, std::max(0.0, W - m.frabot_ancho + 50 - Frame4), m.menu_alto};
    d.CooBarH1 = {Frame4, m.menu_alto, std::max(0.0, W - Frame4), m.barraH_alto};
    const double V = m.barraV_ancho;
    const double arriba = d.CooBarH1.daz + d.CooBarH1.height;
    d.fradraw.left = V;
    d.fradraw.daz = arriba;
    d.fradraw.height = H - arriba - m.status_alto - m.hscroll_alto - 30;
    d.fradraw.width = m.Lateral_Visible ? W - m.lateral_ancho - V - m.vzoom_ancho : W - m.vzoom_ancho - V;
    d.Ico70 = {W - m.ico70_ancho - 800, 0, m.ico70_ancho, m.ico70_ancho};
    // Against the right edge, not 50 twips past it: the edge would cut its last icon.
    d.FraBot = {W - m.frabot_ancho, 0, m.frabot_ancho, m.menu_alto};
    d.VScroll1.left = m.Lateral_Visible ? W - m.lateral_ancho - m.vscroll_ancho : W - m.vscroll_ancho;
    d.VScroll1.width = m.vscroll_ancho;
    d.HScroll1 = {d.fradraw.left, d.fradraw.daz + d.fradraw.height, d.fradraw.width, m.hscroll_alto};
    // Both vertical bars share left, top and height; VScroll1 copies its height from this one
    // below.
    d.VscrZoom = {d.VScroll1.left, d.fradraw.daz, m.vzoom_ancho, d.fradraw.height - m.hscroll_alto + 280};
    d.VScroll1.daz = d.fradraw.daz;
    d.VScroll1.height = d.VscrZoom.height;
    d.stbPanel = {0, H - m.status_alto - 50, W, m.status_alto};
    d.coolStatus = {0, d.stbPanel.daz, W, m.status_alto};
    // Relative to fradraw, hence the origin at 0, 0.
    d.draw = {0, 0, d.fradraw.width, d.fradraw.height};
    // Ajustando_formulario and the step after it move the panel 50 + 50 to
    // the right; the splitter stays 50 left of it.
    d.fraLateral = {W - m.lateral_ancho + 100, d.fradraw.daz, m.lateral_ancho,
                    d.fradraw.height + m.hscroll_alto};
    d.imgSepara = {d.fraLateral.left - 50, d.fraLateral.daz, 50, d.fradraw.height};
    d.CooBarV1 = {0, arriba, V, d.draw.height};
    // The strip rests on the status bar and stops 100 short of the side panel: 11100 - 780 - 100 =
    // 10220 wide in the example. The panel's rectangle is used even when the panel is hidden, so
    // this width does not depend on Lateral_Visible.
    d.picSts = {V, d.coolStatus.daz - m.picSts_alto, d.fraLateral.left - V - 100, m.picSts_alto};
    // Unlike the other rectangles, this label is placed in pixels, with its lower edge on the
    // bottom of the drawing area.
    const double alto_px = d.draw.height * m.pixeles_por_twip;
    d.labInforma = {0, alto_px - m.labInforma_alto, 0, m.labInforma_alto};
    return d;
}

// 64000 ms give 1.00. The 64-bit argument lets thirty days, 2592000000 ms, come out as 40500
// without overflow.
double Tiempo_Uso(std::int64_t ms) { return static_cast<double>(ms) / 1000.0 / 64.0; }

// "Total" is the time since the start, while "Total T" grows across runs. Only the time since the
// last call is added to the stored figure: with 10.00 stored, calls at 64 and 128 seconds write
// 11.00 and 12.00. Adding the whole run each time would give 13.00.
void Estadistica_Uso::Tiempoo(std::int64_t ahora_ms, std::int32_t nPtos) {
    const double corrida = Tiempo_Uso(ahora_ms - inicio_);
    // If the clock reading goes back, nothing is added, so the stored total never shrinks.
    const double nuevo = Tiempo_Uso(std::max<std::int64_t>(0, ahora_ms - ultimo_));
    ultimo_ = ahora_ms;
    if (nPtos > Puntos_Maximo) Puntos_Maximo = nPtos;
    const double total = S_Val(R_Lee_un_dato_en_Win("Velmora", "Tiempo", "Total T", std::string_view("0")));
    // One write of the settings file for the four figures of every command.
    R_Grabar_datos_en_Win("Velmora", "Tiempo",
                          {{"Total", S_FM0(corrida, 2)},
                           {"Total T", S_FM0(total + nuevo, 2)},
                           {"Ordenes", vlm::texto_de(static_cast<long long>(Numero_Ordenes))},
                           {"Puntos", vlm::texto_de(static_cast<long long>(Puntos_Maximo))}});
}

// Moves the origin by half the offset per period, scaled by the time really elapsed, so speed does
// not depend on timer punctuality. With dx 10 and EE 2, one period moves 10 and two move 20; the
// limit of four periods stops a long pause from causing a jump. False means the origin was not
// touched.
bool Paso_Autoscroll(int dx, int dy, double EE, std::int64_t transcurrido_ms, double& Ox, double& oY) {
    if (dx == 0 && dy == 0) return false;
    const double ticks =
        std::clamp(static_cast<double>(transcurrido_ms) / Periodo_Autoscroll_ms, 0.0, 4.0);
    if (ticks <= 0) return false;
    Ox += dx * EE / 2 * ticks;
    oY -= dy * EE / 2 * ticks;
    return true;
}

// The order fixes the index: zone z north is at z, zone z south at 61 + z, 122 entries in all.
std::vector<std::string> Husos() {
    std::vector<std::string> r;
    for (const char* h : {" N", " S"})
        for (int z = 0; z <= 60; ++z) r.push_back("Huso " + std::to_string(z) + h);
    return r;
}
std::vector<std::string> Lista_EV() {
    return {"EV: x1", "EV: x2", "EV: x3", "EV: x4", "EV: x5", "EV: x10", "EV: x15", "EV: x20", "EV: x50"};
}
std::vector<std::string> Lista_Escalas() {
    return {"0.1", "0.2", "0.4", "0.5", "1.0", "1.5", "2.0", "2.5", "3.0",
            "4.0", "5.0", "10",  "20",  "25",  "30",  "40",  "50",  "100"};
}
std::vector<std::string> Lista_Colores() { return {"x8", "x16", "x32", "x64", "x128", "x256"}; }

std::optional<std::int32_t> Color_Fondo(std::int32_t elegido, std::int32_t autocad) {
    // Comes first, so 0 means no choice even when autocad is 250. Black is returned only through
    // the next line.
    if (elegido == 0) return std::nullopt;
    if (autocad == 250) return 0;
    return elegido;
}

// Walks the segments, with L the length already passed. For (0,0), (0,10), (10,10) and 15, the
// first segment brings L to 10 and the point lies 5 along the second, at (5,10). Fewer than two
// vertices give a default point; a distance past the end gives the last vertex.
Punto2 Punto_a_Distancia(const std::vector<Punto2>& v, double distancia) {
    if (v.size() < 2) return {};
    double L = 0;
    for (std::size_t k = 1; k < v.size(); ++k) {
        double az = 0, d = 0;
        Distancia_Acimut_2P(v[k - 1].x, v[k - 1].y, v[k].x, v[k].y, az, d);
        // With >=, a distance that falls exactly on a vertex is resolved at the end of the earlier
        // segment.
        if (L + d >= distancia) {
            Punto2 p;
            Polar_a_XY(v[k - 1].x, v[k - 1].y, az, distancia - L, p.x, p.y);
            return p;
        }
        L += d;
    }
    return v.back();
}

// The class must match exactly, in capitals; another one gives no help. Index 1 is one button and
// any other index is the second. rojo changes the text only for index 1 of LONGITUDINAL and
// SECCION, so each red case must stay ahead of the plain index 1 case.
std::optional<Ayuda_Panel> Ayuda_Obra_Lineal(const std::string& clase, int indice, bool rojo, std::int32_t eje) {
    const std::string CRLF = "\r\n";
    const std::string n = std::to_string(eje);
    if (clase == "PLANTA") {
        if (indice == 1)
            return Ayuda_Panel{"Linear Work", "Enable or disable the Volumes",
                               "Enable or disable the presentation of cut and fill volumes in this panel."};
        return Ayuda_Panel{"Linear Work", "Enable or disable the Modified Plan",
                           "Enable or disable the drawing of the plan <Staking Axis " + n +
                               "> over the current drawing. Changes made to the staking drawing will appear here "
                               "instantly."};
    }
    if (clase == "LONGITUDINAL") {
        if (indice == 1 && rojo)
            return Ayuda_Panel{"Longitudinal", "Enable or disable the Guitarra",
                               "Enable or disable the drawing of the Guitarra of the longitudinal."};
        if (indice == 1)
            return Ayuda_Panel{"Longitudinal", "Enable the Gradient",
                               "Prompts you to indicate the polyline that defines the gradient." + CRLF + CRLF +
                                   "Linear Work will always use the gradient selected in the drawing named "
                                   "<Gradient Axis" +
                                   n + "> whose name cannot be changed."};
        return Ayuda_Panel{"Longitudinal", "Disable the Gradient", "Disable the polyline that defines the Gradient."};
    }
    if (clase == "SECCION") {
        if (indice == 1 && rojo)
            return Ayuda_Panel{"Typical Cross-Section", "Enable or disable the Guitarra",
                               "Activa o desactiva el dibujo de La Guitarra de la Typical Cross-Section y presenta "
                               "el cuadro de dialogo de los valores de la sección Tipo. " +
                                   CRLF + CRLF +
                                   "Si indicas un peralte se producirá una animación de la Typical Cross-Section si "
                                   "este es mayor que el bombeo existente."};
        if (indice == 1)
            return Ayuda_Panel{"Typical Cross-Section", "Activa la Typical Cross-Section",
                               "Activa solicitando que indiques la polilínea que define la Typical Cross-Section y "
                               "presenta el cuadro de dialogo de los valores de la sección Tipo. " +
                                   CRLF + CRLF +
                                   "If a superelevation is entered, an animation will be shown if the "
                                   "superelevation is greater than the existing camber."};
        return Ayuda_Panel{"Typical Cross-Section", "Desactiva La Typical Cross-Section",
                           "Desactiva la polilínea seleccionada como Typical Cross-Section." + CRLF + CRLF +
                               "La Typical Cross-Section quedará desactivada y no participará en los calculos de la "
                               "Linear Work."};
    }
    return std::nullopt;
}

// Except for an empty list or a total of zero or less, the widths add up to total exactly.
std::vector<int> Reparte_Ancho(const std::vector<int>& piden, int total) {
    const int n = static_cast<int>(piden.size());
    std::vector<int> w(piden.size(), 0);
    if (n == 0 || total <= 0) return w;
    // Subtracting two rounded-down positions, rather than using total / n, loses no pixel: 10 over
    // four labels gives 2, 3, 2, 3.
    for (int i = 0; i < n; ++i) w[static_cast<std::size_t>(i)] = (i + 1) * total / n - i * total / n;
    long long sobra = 0, falta = 0;
    for (int i = 0; i < n; ++i) {
        const int d = piden[static_cast<std::size_t>(i)] - w[static_cast<std::size_t>(i)];
        (d > 0 ? falta : sobra) += std::abs(d);
    }
    // Either every text fits its equal share or no label has room to give; the equal shares stand.
    // This also keeps the divisions below from dividing by zero.
    if (falta == 0 || sobra == 0) return w;
    // What moves: all that is missing when the spare room covers it, else all the spare room.
    const long long mueve = std::min(falta, sobra);
    long long dado = 0, quitado = 0;
    for (int i = 0; i < n; ++i) {
        auto& x = w[static_cast<std::size_t>(i)];
        const int d = piden[static_cast<std::size_t>(i)] - x;
        if (d > 0) {
            // Multiplied before dividing, in 64 bits. With 600 and 400 missing 400 and 200 of
            // their 200 each, and 300 to spare, they gain 200 and 100.
            const long long mas = d * mueve / falta;
            x += static_cast<int>(mas);
            dado += mas;
        } else if (d < 0) {
            const long long menos = -d * mueve / sobra;
            x -= static_cast<int>(menos);
            quitado += menos;
        }
    }
    // What the rounding left over goes to the label with the most room to spare.
    std::size_t k = 0;
    // Each share was rounded down, so the sums taken and given can differ. For 500, 50, 0, 80 in
    // 800, 95 + 127 + 76 = 298 is taken and 300 given; the third label, with 73 to spare, gives up
    // the 2 and ends at 71.
    for (std::size_t i = 1; i < w.size(); ++i)
        if (w[i] - piden[i] > w[k] - piden[k]) k = i;
    w[k] += static_cast<int>(quitado - dado);
    return w;
}

}  // namespace vlm::ventana
