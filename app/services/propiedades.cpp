/*
 * Fills a c_Prop1 list with the grid, terrain-model, contour or autosave values, shows it, and
 * writes the rows back when Cambios is set. Rows are read back by number, counted from 1 in the
 * order of the Add calls with headings included, so inserting or moving a row means renumbering
 * the reads behind it. The four drawing dialogs work on Dibujo_Actual and report their outcome
 * through Propiedades_Aceptadas; the autosave one changes only its argument. The web page openers
 * share one settings lookup and one address check, which an address must pass before the shell
 * gets it.
 */
#include "app/services/propiedades.h"

#include <algorithm>
#include <cmath>

#include "app/core/entities/cuadricula.h"
#include "app/core/model/almacen.h"
#include "app/core/model/arrastre.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/servicios.h"
#include "common/errores.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_prop/c_prop1.h"
#include "platform/dialogs/dialogos.h"
#include "platform/shell/shell.h"

// Each of the four drawing dialogs lowers it once Show returns and raises it only after its own
// checks pass, so a cancel or a refused interval leaves it false.
bool Propiedades_Aceptadas = false;
// The dialog's layer and height are the ones the grid builder adds its entities with.
std::string& Cuadricula_Capa = Cuadricula_Entidades.Capa;
// Both names are references into Cuadricula_Entidades: a write here reaches the grid builder at
// once, with no copying step.
double& Cuadricula_Altura = Cuadricula_Entidades.Altura;

namespace {

// Rounds to the nearest whole number rather than cutting: 2.9 gives 3.
std::int32_t entero(const Variante& v) { return static_cast<std::int32_t>(std::lround(vlm::numero_de_variante(v))); }
double numero(const Variante& v) { return vlm::numero_de_variante(v); }

// A text list of the numbers desde..hasta, with the entry equal to valor
// preselected (the first when none is).
void lista_numeros(c_Prop1& p, std::int32_t fila, int desde, int hasta, int valor) {
    for (int i = desde; i <= hasta; ++i) p.AddItem(fila, std::to_string(i));
    // DefaultItem takes a 1-based position, not the number itself: with 0..3 and valor 2 the
    // position is 3, and a valor of 7 falls back to position 1.
    p.DefaultItem(fila, (valor >= desde && valor <= hasta) ? valor - desde + 1 : 1);
}

// The order of items is part of the stored data: callers save the 1-based position of the choice,
// so reordering the labels would change what saved drawings mean. elegido is passed on without a
// range check.
void lista(c_Prop1& p, std::int32_t fila, std::initializer_list<const char*> items, std::int32_t elegido) {
    for (const char* t : items) p.AddItem(fila, t);
    p.DefaultItem(fila, elegido);
}

// Spacings are refused unless positive: a zero or negative one would make the
// screen grid endless. The builder's own message, the old value kept.
bool intervalo_valido(double v, const char* eje) {
    // Written as v > 0 so that a NaN, which fails every comparison, is refused as well.
    if (v > 0) return true;
    vlm::platform::dialogos().MsgBox(std::string("La cuadricula ") + eje + " debe ser mayor de 0.00",
                                     vlm::platform::msg::Exclamation, "Cuadricula:");
    return false;
}

// Clears first and draws second, since the other order would wipe the new drawing. A hook that is
// not installed is skipped.
void redibuja() {
    if (auto& f = vlm::servicio_vista().Borra_Area) f();
    if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
}

}  // namespace

// Loads the layer and text height from the settings, the rest from the drawing. Layer and height
// go straight into the builder's variables before the list opens, so they hold the stored settings
// even after a cancel; the drawing's own fields wait for acceptance.
void Crear_cuadricula() {
    vlm::Atrapa("Crear cuadrícula - Error nº ", [] {
        auto& c = Dibujo_Actual.Cua;
        // The intervals the grid would take are shown; the drawing takes
        // them only when the list is accepted, never on its "Cancelar".
        const double vertical = c.IntervV == 0 ? c.IntervH : c.IntervV;
        Cuadricula_Altura = S_Val(R_Lee_un_dato_en_Win("Velmora", "Cuadricula", "Altura", "2"));
        Cuadricula_Capa = R_Lee_un_dato_en_Win("Velmora", "Cuadricula", "Capa", "Cuadricula");
        c_Prop1 p;
        p.Caption = "Crear Cuadrícula:";
        p.Add(p0_Texto__, "Capa", Cuadricula_Capa);
        p.Add(p1_Colores, "Color", std::string(), 0, c.ColorLineas);
        p.Add(p7_ValorDc, "Altura textos (m)", Cuadricula_Altura);
        p.Add(p8_ListaTx, "Nº Decimales");
        lista_numeros(p, 4, 0, 3, c.DecimalesText);
        p.Add(p3_ListaPs, "Estilo");
        lista(p, 5, {"1-Cruz", "2-Punto", "3-Lineas"}, c.TipoMarca);
        p.Add(p5_Encabez, "Intervalos ");
        // The offer is capped at 100: an interval of 250 is shown as 100, and accepting it
        // untouched stores 100.
        p.Add(p0_Texto__, "Horizontal", S_FM0(std::min(c.IntervH, 100.0), 2));
        p.Add(p0_Texto__, "Vertical", S_FM0(std::min(vertical, 100.0), 2));
        // Rows 7 and 8 are the two intervals; they are text rows, so the need for a number has to
        // be declared separately. The heading "Intervalos " is row 6.
        p.Numero_Necesario(7);
        p.Numero_Necesario(8);
        p.Show();
        Propiedades_Aceptadas = false;
        if (!p.Cambios) return;
        // The intervals read whole: one that is no number changes nothing.
        const auto h = Numero_de_Campo(vlm::texto_de_variante(p.PropertyGet(7)), "Horizontal");
        // The vertical field is parsed only when the horizontal one gave a number. A v that holds
        // a value therefore implies that h does too, which lets the next line test v alone before
        // it dereferences both.
        const auto v = h ? Numero_de_Campo(vlm::texto_de_variante(p.PropertyGet(8)), "Vertical") : std::nullopt;
        // Nothing has been written to the drawing yet, so leaving here keeps all its old grid
        // values. The tests stop at the first failure, so at most one of the two interval messages
        // appears.
        if (!v || !intervalo_valido(*h, "horizontal") || !intervalo_valido(*v, "vertical")) return;
        Propiedades_Aceptadas = true;
        c.ControlAutomat = 1;
        c.DibujarCuadricula = 0;
        Cuadricula_Capa = vlm::texto_de_variante(p.PropertyGet(1));
        c.ColorLineas = entero(p.PropertyGet(2));
        // The list has a single colour row, so the labels take the colour of the lines.
        c.ColorTextos = c.ColorLineas;
        Cuadricula_Altura = numero(p.PropertyGet(3));
        // This row is read by its text, the number of decimals itself, while the style in row 5 is
        // read as a position. Reading it as a position would be one too high: the entry "2" is the
        // third.
        c.DecimalesText = static_cast<std::int16_t>(S_Val(vlm::texto_de_variante(p.PropertyGet(4))));
        c.TipoMarca = entero(p.PropertyGet(5));
        c.IntervH = *h;
        c.IntervV = *v;
        c.DibujarTextos = 1;
        // Height and layer are repaired before they are saved, so the settings receive the usable
        // values: a height of 0 or less becomes 0.5 and a blank layer name becomes "Cuadricula".
        if (Cuadricula_Altura <= 0) Cuadricula_Altura = 0.5;
        if (vlm::Trim(Cuadricula_Capa).empty()) Cuadricula_Capa = "Cuadricula";
        R_Grabar_un_dato_en_Win("Velmora", "Cuadricula", "Altura", Cuadricula_Altura);
        R_Grabar_un_dato_en_Win("Velmora", "Cuadricula", "Capa", std::string_view(Cuadricula_Capa));
    }, vlm::informe_errores);
}

// Edits the grid the drawing already has. Unlike Crear_cuadricula it offers the intervals uncapped
// and touches neither the settings nor the layer and height.
void Propiedades_cuadricula() {
    vlm::Atrapa("Propiedades cuadrícula - Error nº ", [] {
        auto& c = Dibujo_Actual.Cua;
        const double vertical = c.IntervV == 0 ? c.IntervH : c.IntervV;  // taken only when accepted
        c_Prop1 p;
        p.Caption = "Cuadrícula:";
        p.Add(p4_SiNo_10, "Dibujar", c.DibujarCuadricula);
        p.Add(p1_Colores, "Color", std::string(), 0, c.ColorLineas);
        p.Add(p3_ListaPs, "Estilo");
        lista(p, 3, {"1-Cruz", "2-Punto", "3-Lineas"}, c.TipoMarca);
        p.Add(p5_Encabez, "Intervalos ");
        p.Add(p0_Texto__, "Horizontal", vlm::texto_de(c.IntervH));
        p.Add(p0_Texto__, "Vertical", vlm::texto_de(vertical));
        p.Add(p5_Encabez, "Texto");
        p.Add(p4_SiNo_10, "Dibujar", c.DibujarTextos);
        p.Add(p8_ListaTx, "Nº Decimales");
        lista_numeros(p, 9, 0, 3, c.DecimalesText);
        p.Add(p5_Encabez, "Añadir divisiones");
        const std::int32_t* mas[] = {&c.añadir_Iqui, &c.añadir_Drch, &c.añadir_Arri, &c.añadir_Abaj};
        const char* nombres[] = {"Izquierda", "Derecha", "Arriba", "Abajo"};
        // The pointers only supply the current values to show, in the order left, right, top,
        // bottom; k = 0 is row 11 and k = 3 is row 14. The reads after acceptance name the fields
        // one by one and must keep this order.
        for (int k = 0; k < 4; ++k) {
            p.Add(p8_ListaTx, nombres[k]);
            // A stored count outside 0..15 is preselected as 0, and accepting the list then stores
            // that 0.
            lista_numeros(p, 11 + k, 0, 15, *mas[k]);
        }
        p.Numero_Necesario(5);
        p.Numero_Necesario(6);
        // Set before the list opens, so it holds after a cancel too.
        c.ControlAutomat = 0;
        p.Show();
        Propiedades_Aceptadas = false;
        if (!p.Cambios) return;
        const auto h = Numero_de_Campo(vlm::texto_de_variante(p.PropertyGet(5)), "Horizontal");
        const auto v = h ? Numero_de_Campo(vlm::texto_de_variante(p.PropertyGet(6)), "Vertical") : std::nullopt;
        if (!v || !intervalo_valido(*h, "horizontal") || !intervalo_valido(*v, "vertical")) return;
        Propiedades_Aceptadas = true;
        c.DibujarCuadricula = entero(p.PropertyGet(1));
        c.ColorLineas = entero(p.PropertyGet(2));
        c.ColorTextos = c.ColorLineas;
        c.TipoMarca = entero(p.PropertyGet(3));
        c.IntervH = *h;
        c.IntervV = *v;
        c.DibujarTextos = entero(p.PropertyGet(8));
        c.DecimalesText = static_cast<std::int16_t>(S_Val(vlm::texto_de_variante(p.PropertyGet(9))));
        c.añadir_Iqui = static_cast<std::int32_t>(S_Val(vlm::texto_de_variante(p.PropertyGet(11))));
        c.añadir_Drch = static_cast<std::int32_t>(S_Val(vlm::texto_de_variante(p.PropertyGet(12))));
        c.añadir_Arri = static_cast<std::int32_t>(S_Val(vlm::texto_de_variante(p.PropertyGet(13))));
        c.añadir_Abaj = static_cast<std::int32_t>(S_Val(vlm::texto_de_variante(p.PropertyGet(14))));
    }, vlm::informe_errores);
}

// Changes only the triangulation's display fields and draws nothing itself; the raised
// Propiedades_Aceptadas is the signal for that.
void Propiedades_MDT() {
    vlm::Atrapa("Propiedades MDT - Error nº ", [] {
        auto& t = Dibujo_Actual.Tri;
        c_Prop1 p;
        p.Caption = "Propiedades del MDT:";
        p.Add(p4_SiNo_10, "Dibujar", t.DibujarTrianulos);
        p.Add(p1_Colores, "Color", std::string(), 0, t.ColorTriangulos);
        p.Add(p3_ListaPs, "Método de dibujo");
        lista(p, 3, {"1 - Triángulos", "2 - Color por pendiente", "3 - Triáng. y color pendiente"},
              t.EstiloTriangulos);
        p.Add(p3_ListaPs, "Líneas");
        auto rep = [](const char* s, int n) {
            std::string r;
            for (int i = 0; i < n; ++i) r += s;
            return r;
        };
        // Each entry is its own number followed by a sample of the dash pattern. The number
        // matches the position in the list, which is what TipoLineasTri stores, so new patterns
        // belong at the end.
        const std::string patrones[] = {"1 " + std::string(32, '_'), "2" + rep(" __", 13), "3" + rep(" _", 22) + " ",
                                        "4" + rep(" . _", 10), "5 _" + rep(" .. _", 8)};
        for (const auto& s : patrones) p.AddItem(4, s);
        p.DefaultItem(4, t.TipoLineasTri);
        p.Add(p4_SiNo_10, "Mapa por pendintes", t.DibujaCentroT);
        p.Show();
        Propiedades_Aceptadas = false;
        if (!p.Cambios) return;
        Propiedades_Aceptadas = true;
        t.DibujarTrianulos = entero(p.PropertyGet(1));
        // Colour and list rows are read through the Sin_Tocar helpers, which also get the current
        // value; the yes/no rows are converted directly.
        t.ColorTriangulos = vlm::prop::Color_Sin_Tocar(p, 2, t.ColorTriangulos);
        t.EstiloTriangulos = static_cast<std::int16_t>(vlm::prop::Eleccion_Sin_Tocar(p, 3, t.EstiloTriangulos));
        t.TipoLineasTri = vlm::prop::Eleccion_Sin_Tocar(p, 4, t.TipoLineasTri);
        t.DibujaCentroT = entero(p.PropertyGet(5));
    }, vlm::informe_errores);
}

// Edits the contour settings in the triangulation, then copies them to the contour parameters and
// redraws, but only if something really changed. A stored 0 means "unset" for the intervals and
// colours, and the dialog takes care not to turn it into a fixed value.
void Propiedades_Curvado() {
    vlm::Atrapa("Propiedades Curvado - Error nº ", [] {
        auto& t = Dibujo_Actual.Tri;
        c_Prop1 p;
        p.Caption = "Propiedades Curvado:";
        // Unset values are offered as they are drawn; the drawing takes them
        // only on an accepted change.
        const double finas = t.EquidFinas == 0 ? 1 : t.EquidFinas;
        const double maestras = t.EquidMaestras == 0 ? 5 : t.EquidMaestras;
        const std::int32_t color_finas = vlm::Color_Finas_Mostrado(t), color_maestras = vlm::Color_Maestras_Mostrado(t);
        p.Add(p4_SiNo_10, "Dibujar", t.DibujarCurvado);
        p.Add(p7_ValorDc, "Equidistancia Finas", finas);
        p.Add(p7_ValorDc, "Equidistancia Maestras", maestras);
        p.Add(p1_Colores, "Color Finas", std::string(), 0, color_finas);
        p.Add(p1_Colores, "Color Maestras", std::string(), 0, color_maestras);
        p.Add(p3_ListaPs, "Método de dibujo");
        lista(p, 6, {"1 - Rápido", "2 - Suavizado"}, t.EstiloCurvas);
        p.Show();
        Propiedades_Aceptadas = false;
        if (!p.Cambios) return;
        Propiedades_Aceptadas = true;
        // A full copy, not a reference: it is compared with t after the rows are read back to find
        // out whether anything was edited.
        const auto antes = t;
        t.DibujarCurvado = entero(p.PropertyGet(1));
        // A value left at the default it was offered as stays unset.
        const auto intervalo = [&](std::int32_t fila, double guardado, double ofrecido) {
            const double v = numero(p.PropertyGet(fila));
            // With 0 stored and 1 offered, a returned 1 is saved as 0 and a returned 2 as 2. With
            // 1 already stored, a returned 1 stays 1.
            return guardado == 0 && v == ofrecido ? 0.0 : v;
        };
        t.EquidFinas = intervalo(2, t.EquidFinas, finas);
        t.EquidMaestras = intervalo(3, t.EquidMaestras, maestras);
        const auto color = [&](std::int32_t fila, std::int32_t guardado, std::int32_t ofrecido) {
            // The helper gets the offered colour, not the stored one, because that is what the row
            // showed; the next line then turns an untouched offer back into 0.
            const std::int32_t c = vlm::prop::Color_Sin_Tocar(p, fila, ofrecido);
            return guardado == 0 && c == ofrecido ? 0 : c;
        };
        t.ColorFinas = color(4, t.ColorFinas, color_finas);
        t.ColorMaestras = color(5, t.ColorMaestras, color_maestras);
        t.EstiloCurvas = vlm::prop::Eleccion_Sin_Tocar(p, 6, t.EstiloCurvas);
        // Nothing edited: the contour parameters keep what they hold.
        if (t == antes) return;
        // Copied after the unset values were restored, so the parameters can receive 0 as well,
        // and before the redraw that follows.
        auto& q = Dibujo_Actual.Cv.Param;
        q.Maestras = t.EquidMaestras;
        q.finas = t.EquidFinas;
        q.color_F = t.ColorFinas;
        q.color_m = t.ColorMaestras;
        redibuja();
    }, vlm::informe_errores);
}

void Autoguardado_Propiedades(std::int32_t& minutos) {
    // " Desactivar" is the longest interval, 600 minutes: stored like any
    // other, so a restart reads it back and the list shows it chosen.
    static constexpr std::int32_t valores[] = {1, 2, 3, 4, 5, 10, 20, 30, 60, 600};
    // Runs parallel to valores: entry k here must describe the minutes at the same index, and the
    // loop below counts on ten of each.
    static const char* textos[] = {"  1 minuto",  "  2 minutos", "  3 minutos", "  4 minutos", "  5 minutos",
                                   " 10 minutos", " 20 minutos", " 30 minutos", " 60 minutos", " Desactivar"};
    std::int32_t elegido = 0;
    // Finds the 1-based position of the current interval: 20 minutes is at index 6, so position 7.
    // It stays 0 when the list has no such interval.
    for (int k = 0; k < 10; ++k)
        if (valores[k] == minutos) elegido = k + 1;
    if (minutos == 0) elegido = 10;  // an interval switched off before it was stored as 600
    c_Prop1 p;
    p.Caption = "Autoguadado de Seguridad:";
    p.Add(p3_ListaPs, "Tiempo ");
    for (const char* t : textos) p.AddItem(1, t);
    // An interval of its own (set elsewhere) stays choosable, preselected.
    if (elegido == 0) {
        // The padding lines the text up with the fixed entries: 7 gives "  7 minutos" and 45 gives
        // " 45 minutos".
        p.AddItem(1, (minutos < 10 ? "  " : " ") + std::to_string(minutos) + " minutos");
        elegido = 11;
    }
    p.DefaultItem(1, elegido);
    p.Show();
    if (!p.Cambios) return;
    const std::int32_t e = entero(p.PropertyGet(1));
    // Position 7 stores valores[6], 20 minutes. Position 11, the extra entry, fails the range test
    // on purpose, so minutos keeps the value that entry showed.
    if (e >= 1 && e <= 10) minutos = valores[e - 1];
}

namespace vlm {

// Works in three steps: the scheme in any letter case, a first host character, then a scan of the
// whole address for blanks and control characters. Bytes above 127 are let through.
bool Direccion_Web_Valida(const std::string& url) {
    std::string_view u(url);
    std::size_t resto;
    // Only the address is lowered, so p must be given in lower case. The cast matters because
    // tolower is undefined for negative char values.
    auto empieza = [&](std::string_view p) {
        if (u.size() < p.size()) return false;
        for (std::size_t i = 0; i < p.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(u[i])) != p[i]) return false;
        return true;
    };
    // resto is the index just after the scheme, where the host has to begin.
    if (empieza("https://")) resto = 8;
    else if (empieza("http://")) resto = 7;
    else return false;
    if (resto >= u.size() || u[resto] == '/') return false;
    for (unsigned char ch : u)
        if (ch <= 32 || ch == 127) return false;
    return true;
}

}  // namespace vlm

namespace {

// defecto is handed over as the default of the setting. A stored address that fails the check
// opens nothing; there is no second try with defecto.
void abre_pagina(const char* clave, const char* defecto) {
    const std::string url = R_Lee_un_dato_en_Win("Velmora", "Web", clave, std::string_view(defecto));
    // The shell's open verb would also start a program or a file: only a web
    // address goes there.
    if (!vlm::Direccion_Web_Valida(url)) return;
    vlm::platform::shell().abrir(url);
}

}  // namespace

void A_Foro() { vlm::Atrapa("A_Foro - Error nº ", [] { abre_pagina("Foro", "https://velmora.es/foro"); }, vlm::informe_errores); }
void A_Videos() {
    vlm::Atrapa("A_Videos - Error nº ", [] { abre_pagina("Videos", "https://velmora.es/videos"); }, vlm::informe_errores);
}
void A_Videos2() {
    vlm::Atrapa("A_Videos - Error nº ", [] { abre_pagina("Videos2", "https://velmora.es/videos2"); },
                vlm::informe_errores);
}
void A_Donacion() { abre_pagina("Donacion", "https://velmora.es/donacion"); }
void A_Web() { vlm::Atrapa("A_Web - Error nº ", [] { abre_pagina("Web", "https://velmora.es"); }, vlm::informe_errores); }
