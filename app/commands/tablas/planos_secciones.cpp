/*
 * Lays out section drawings as blocks in a grid of equal cells on a new sheet drawing. Planos puts
 * typical sections, or the cross-sections of the working axis, in one grid; Planos_1 spreads the
 * cross-sections over sheets of a chosen paper format and scale, each with its own frame. Both
 * measure the sections in the store first, ask the user where needed, create the sheet, and then
 * move the sections' base points so that they stand centred in their cells. The cells are points
 * whose code, "**" plus a drawing's name, calls the block, so sections and frames are tied to the
 * sheet by name.
 */
#include "app/commands/tablas/planos_secciones.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "app/core/entities/capas.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/almacen.h"
#include "app/core/model/arbol.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/estado.h"
#include "app/core/model/importa.h"
#include "app/core/model/interaccion.h"
#include "app/core/servicios/vista.h"
#include "app/core/entities/bloques.h"
#include "app/project/ordenes_fichero.h"
#include "app/render/vista_planta.h"
#include "app/services/cajetin.h"
#include "common/registro.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "common/errores.h"
#include "common/texto.h"
#include "libs/Vlm4_Sis/filas_prop.h"
#include "libs/Vlm4_prop/c_prop1.h"
#include "platform/dialogs/dialogos.h"

namespace {

constexpr std::int32_t kBlanco = 0xFFFFFF;

// The service slot may be empty; then the zoom is simply skipped.
void zoom() {
    if (auto& f = vlm::servicio_vista().Zoom_Extensiones) f();
}

// Starts inverted, from plus to minus infinity, so the first point accepted sets the four limits.
// x0 must stay declared first, since the other initial values are derived from it. A box that
// received no point reports size 0 instead of minus infinity, and a point with a non-finite
// coordinate is dropped whole, as it would otherwise ruin the cell size of the entire grid.
struct Caja {
    double x0 = std::numeric_limits<double>::infinity(), x1 = -x0, y0 = x0, y1 = -x0;
    void pon(double x, double y) {
        if (!std::isfinite(x) || !std::isfinite(y)) return;
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    double ancho() const { return x1 >= x0 ? x1 - x0 : 0; }
    double alto() const { return y1 >= y0 ? y1 - y0 : 0; }
};

// A section's extents from its points and texts, read in the store: no
// section is loaded, so nothing of the drawings changes while measuring.
Caja extension(const u_Velmora1& r) {
    Caja c;
    const Entidades_Ref e = r.Entidades();
    const auto& P = e.Pt;
    for (std::int32_t i = 1; i <= P.nPtos && i <= P.X.UBound() && i <= P.Y.UBound(); ++i)
        c.pon(P.X[static_cast<std::size_t>(i)], P.Y[static_cast<std::size_t>(i)]);
    // A text counts by its X1, Y1 point alone, not by the room its letters take.
    const auto& T = e.TeX;
    for (std::int32_t i = 1; i <= T.NoTex && i <= T.TeX.UBound(); ++i)
        c.pon(T.TeX[static_cast<std::size_t>(i)].X1, T.TeX[static_cast<std::size_t>(i)].Y1);
    return c;
}

// Each section's base point, the point a block is placed by, where its
// extents stand centred in a cell of ancho x alto whose lower left corner is
// the cell's point: a section's points keep their own offsets and heights
// (hundreds of metres up), so a base left at 0, 0 would draw it that far
// from its cell.
void centra_en_celdas(const std::vector<std::int32_t>& tomadas, const std::vector<Caja>& cajas, double ancho,
                      double alto) {
    // tomadas and cajas run in parallel: box i must belong to the section whose store index is
    // tomadas[i].
    for (std::size_t i = 0; i < tomadas.size(); ++i) {
        u_Velmora1& r = Dibujos.D[static_cast<std::size_t>(tomadas[i])];
        if (r.Prestado.activo()) continue;  // the sheet is current: no section is lent
        const Caja& c = cajas[i];
        // A section without a measured point has infinite limits; it keeps its base as it was.
        if (!(c.x1 >= c.x0)) continue;
        // Slot 0 holds the base point and the section's own points start at 1, so the arrays need
        // at least that slot before it is written.
        if (r.Pt.X.UBound() < 0) r.Pt.X.ReDimPreserve(0);
        if (r.Pt.Y.UBound() < 0) r.Pt.Y.ReDimPreserve(0);
        // A section from x -10 to 10 in a cell 26 wide gets base x -13, and is drawn from 3 to 23
        // within the cell. With y from 600 to 610 and a cell 14 high, base y is 598 and it is
        // drawn from 2 to 12.
        r.Pt.X[0] = (c.x0 + c.x1) / 2 - ancho / 2;
        r.Pt.Y[0] = c.y0 - (alto - c.alto()) / 2;
    }
}

}  // namespace

// The in and out parameters carry the proposed values to the dialog and bring back the edited
// ones. cuenta is shown for information and doubles as the cancel signal: it comes back as 0, with
// the other values untouched, when the dialog is cancelled or closed without Cambios.
void Propiedades_Planos(std::int32_t& cuenta, double& ancho, double& alto, double& filas, double& deformacion,
                        std::int16_t tipicas) {
    vlm::Atrapa("Propiedades_Planos   - Error nº ", [&] {
        c_Prop1 p;
        p.Caption = tipicas ? std::string("Planos Secciones Tipo:")
                            : "Planos Transversales - Eje " + std::to_string(Eje_De_Trabajo()) + ":";
        p.Add(p6_EnteroP, tipicas ? "Nº Secciones Tipo" : "Nº Transversales", static_cast<double>(cuenta));
        const std::int32_t f2 = p.Add(p7_ValorDc, "Ancho celda", ancho);
        const std::int32_t f3 = p.Add(p7_ValorDc, "Alto  celda", alto);
        const std::int32_t f4 = p.Add(p6_EnteroP, "Filas", filas);
        const std::int32_t f5 = p.Add(p7_ValorDc, "Deformación vertical", deformacion);
        p.Show();
        if (p.A_Anular || !p.Cambios) {
            cuenta = 0;
            return;
        }
        auto lee = [&](std::int32_t f) { return S_Val(vlm::texto_de_variante(p.PropertyGet(f))); };
        ancho = lee(f2);
        alto = lee(f3);
        filas = lee(f4);
        deformacion = lee(f5);
    }, &vlm::informe_errores);
}

// With automatico other than 0 the grid is made with the computed values and no properties dialog.
// tipicas selects the typical sections of the whole work instead of the cross-sections of the
// working axis.
void Planos(std::int16_t automatico, std::int16_t tipicas) {
    vlm::Atrapa("Planos - Error nº ", [&] {
        const std::string K = tipicas ? "SECCION" : "PERFIL";
        Haz_Dibujo_Actual();
        const std::int32_t eje = Eje_De_Trabajo();
        std::vector<std::int32_t> tomadas;
        std::vector<Caja> cajas;
        double maxW = 0, maxH = 0;
        for (std::int32_t b = 1; b <= Dibujos.N && b <= Dibujos.D.UBound(); ++b) {
            const u_Velmora1& r = Dibujos.D[static_cast<std::size_t>(b)];
            const std::int32_t puntos = r.Entidades().Pt.nPtos;
            // A typical section needs at least 4 points and a cross-section at least 2; drawings
            // with fewer are left out of the grid and of its count.
            const bool toma = tipicas ? r.CLASE == "SECCION" && puntos > 3
                                      : r.CLASE == "PERFIL" && r.Cb.Eje() == eje && puntos > 1;
            if (!toma) continue;
            tomadas.push_back(b);
            const Caja c = extension(r);
            cajas.push_back(c);
            maxW = std::max(maxW, c.ancho());
            maxH = std::max(maxH, c.alto());
        }
        if (!automatico) maxH *= 1.4;
        auto& dlg = vlm::platform::dialogos();
        if (tomadas.empty()) {
            if (tipicas)
                dlg.MsgBox("No hay Secciones Tipo", vlm::platform::msg::Exclamation, "Crear Planos de Secciones Tipo");
            else
                dlg.MsgBox("No hay Perfiles Transversales", vlm::platform::msg::Exclamation, "Crear Planos de transversales");
            return;
        }
        auto cuenta = static_cast<std::int32_t>(tomadas.size());
        // Cells are sized by the widest and the tallest section, which need not be the same one.
        // Sections up to 20 wide and 10 high, in interactive mode, give maxH 14 and cells of 26 x
        // 18.2.
        double ancho = maxW * 1.3, alto = maxH * 1.3;
        if (tipicas) ancho *= 1.2, alto *= 1.5;
        // The most rows whose column stays within three quarters of the grid's width.
        std::int32_t c = 1;
        while (!(0.75 * (static_cast<double>(cuenta) / c) * ancho < c * alto) && c <= cuenta) ++c;
        // The loop stops one past the answer. With 12 sections in cells of 26 x 18.2, c = 3
        // compares 78 with 54.6 and goes on, c = 4 compares 58.5 with 72.8 and stops, so 3 rows
        // are proposed. Flat sections, with alto 0, never meet the test; the bound on c ends the
        // loop and gives one column.
        double filas = std::clamp<double>(c - 1, 1, cuenta);
        if (!automatico) {
            double deformacion = 0;
            Propiedades_Planos(cuenta, ancho, alto, filas, deformacion, tipicas);
            if (cuenta == 0) return;
        }
        M_crea_Plano();
        // Must follow M_crea_Plano: a section that is still lent as the current drawing would be
        // skipped and keep its old base. It also needs the cell size as left by the dialog.
        centra_en_celdas(tomadas, cajas, ancho, alto);
        Capas_crea(tipicas ? "Secciones Tipo" : "Transversales", true, kBlanco, 0, false, 0, false, false);
        const std::int32_t capa = Dibujo_Actual.Cp.nocap;
        Dibujos.D[static_cast<std::size_t>(Dibujos.a)].Nombre =
            tipicas ? std::string("Secciones Tipo") : "Transversales Eje " + std::to_string(eje);
        const auto por_columna = static_cast<std::int32_t>(std::floor(filas));
        double x = 0, y = 0;
        std::int32_t fila = 0;
        for (std::size_t i = 0; i < tomadas.size(); ++i) {
            if (++fila > por_columna) fila = 1, x += ancho, y = 0;
            // The point is the cell's lower left corner, so y drops by a cell before it is placed.
            // With 3 rows of 26 x 18.2 the first corner is 0, -18.2 and the fourth section opens a
            // column at 26, -18.2.
            y -= alto;
            Ptos_crea_uno_NXYZC("P" + std::to_string(i + 1), x, y, 0,
                                "**" + Dibujos.D[static_cast<std::size_t>(tomadas[i])].Nombre, capa);
        }
        // The cells' points stay hidden; their sections show as blocks.
        Dibujo_Actual.Mostrar_Bloques = 1;
        Dibujo_Actual.Pun.DibujaPtos = 1;
        zoom();
        Dibujo_Actual.Pun.DibujaPtos = 0;
        Arbol_de_Trabajo();
        if (!automatico) zoom();
    }, &vlm::informe_errores);
}

// escala is the denominator alone, such as "200". The table holds the sizes for 1/1000, so A3 at
// 1/200 has a factor of 0.2 and gives an area of 78 x 53 with offsets 4 and 4.4. A format not in
// the table leaves the four outputs as they were, so callers must set them beforehand.
void Formato_Area(const std::string& formato, const std::string& escala, double& ancho, double& alto,
                  double& izquierda, double& abajo) {
    struct Area {
        const char* formato;
        double w, h, l, b;
    };
    static constexpr Area Areas[] = {{"A4", 267, 166, 20, 34},
                                     {"A3", 390, 265, 20, 22},
                                     {"A2", 564, 382, 20, 27},
                                     {"A1", 811, 549, 20, 35},
                                     {"A0", 1159, 785, 20, 45}};
    const double f = S_Val(escala) / 1000;
    for (const Area& a : Areas)
        if (formato == a.formato) {
            ancho = a.w * f, alto = a.h * f, izquierda = a.l * f, abajo = a.b * f;
            return;
        }
}

namespace {

// The position in this list, counted from 1, is what the settings remember, so inserting a scale
// shifts the remembered choice. The range check in Propiedades_Formato_Perfiles repeats the list's
// length, 31, and must follow it.
const char* const Escalas_Hoja[] = {"1/1",    "1/5",    "1/10",    "1/15",    "1/20",    "1/25",   "1/30",   "1/40",
                                    "1/50",   "1/100",  "1/150",   "1/200",   "1/250",   "1/300",  "1/400",  "1/500",
                                    "1/1000", "1/1500", "1/2000",  "1/2500",  "1/3000",  "1/4000", "1/5000", "1/10000",
                                    "1/15000", "1/20000", "1/25000", "1/30000", "1/40000", "1/50000", "1/100000"};

void Propiedades_Formato_Perfiles(std::string& formato, std::string& escala, std::string& prefijo,
                                  const std::vector<std::string>& nombres) {
    // An empty formato is how the caller learns that there is nothing to do, whether there are no
    // sections, the dialog was cancelled or a choice is out of range.
    formato.clear();
    vlm::Atrapa("Propiedades_Formato_Perfiles - Error nº ", [&] {
        std::int32_t n = 0;
        for (std::int32_t i = 1; i <= Dibujos.N && i <= Dibujos.D.UBound(); ++i) {
            const u_Velmora1& r = Dibujos.D[static_cast<std::size_t>(i)];
            n += r.CLASE == "PERFIL" && r.Cb.Eje() == Eje_De_Trabajo();
        }
        if (n == 0) {
            vlm::platform::dialogos().MsgBox("No hay Perfiles Transversales", vlm::platform::msg::Information,
                                             "Planos de Perfiles");
            return;
        }
        const auto usado = static_cast<std::int32_t>(S_Val(R_Lee_un_dato_en_Win("Velmora", "Bloques", "usado p", "3")));
        // Without a stored choice the scale is entry 12 of the list, 1/200.
        const auto esc = static_cast<std::int32_t>(S_Val(R_Lee_un_dato_en_Win("Velmora", "Bloques", "escala p", "12")));
        c_Prop1 p;
        p.Caption = "Crear Planos de Perfiles - Eje " + std::to_string(Eje_De_Trabajo()) + ":";
        // Properties are addressed by the order in which they are added: 1 format, 2 scale, 3
        // prefix. Adding a row before them means renumbering the calls below.
        p.Add(p3_ListaPs, "Formato ");
        for (const std::string& f : nombres) p.AddItem(1, f);
        p.DefaultItem(1, usado);
        p.Add(p3_ListaPs, "Escala ");
        for (const char* e : Escalas_Hoja) p.AddItem(2, e);
        p.DefaultItem(2, esc);
        p.Add(p0_Texto__, "Nombre (Prefijo)", (Dibujos.a >= 1 && Dibujos.a <= Dibujos.D.UBound() ? Dibujos.D[static_cast<std::size_t>(Dibujos.a)].CLASE : std::string()));
        p.Show();
        if (p.A_Anular || !p.Cambios) return;
        const auto f = static_cast<std::int32_t>(std::lround(vlm::numero_de_variante(p.PropertyGet(1))));
        const auto e = static_cast<std::int32_t>(std::lround(vlm::numero_de_variante(p.PropertyGet(2))));
        // Guards the two list accesses below, which subtract 1 from these numbers.
        if (f < 1 || f > static_cast<std::int32_t>(nombres.size()) || e < 1 || e > 31) return;
        prefijo = vlm::texto_de_variante(p.PropertyGet(3));
        // Drops the leading "1/": entry 12, "1/200", becomes "200", the form that Formato_Area and
        // marco turn into a number.
        escala = std::string(Escalas_Hoja[e - 1]).substr(2);
        formato = nombres[static_cast<std::size_t>(f - 1)];
        R_Grabar_un_dato_en_Win("Velmora", "Bloques", "usado p", std::string_view(std::to_string(f)));
        R_Grabar_un_dato_en_Win("Velmora", "Bloques", "escala p", std::string_view(std::to_string(e)));
    }, &vlm::informe_errores);
}

// A copy of the format's template appended as the block `nombre`, its title
// block filled with sheet s of n and its grid and north layers off; the
// sheet stays current.
void Formato_Carga(const std::string& nombre, const std::string& formato, const std::string& escala, std::int32_t s,
                   std::int32_t n) {
    const std::int32_t previo = Dibujos.a, antes = Dibujos.N;
    Haz_Dibujo_Actual();
    std::string ruta = vlm::Carpeta_Programa() + "/Formatos DIM/" + formato + ".vel";
    Añade_Velmora_S(ruta);
    // The number of drawings is the test of whether the template was loaded. The error raised here
    // leaves Planos_1 through its Atrapa, so no further frames are placed.
    if (Dibujos.N <= antes) throw vlm::VbError(53, "File not found");
    const std::int32_t k = Dibujos.N;
    // The appended copy is the last drawing; it is made current because the layers and texts below
    // are edited through Dibujo_Actual.
    Lee_Dibujo_N(k);
    Dibujos.D[static_cast<std::size_t>(k)].Nombre = nombre;
    Formato_Atributos(escala, k);
    auto& cp = Dibujo_Actual.Cp;
    for (std::int32_t c = 1; c <= cp.nocap && c <= cp.Capas.UBound(); ++c) {
        std::string m = cp.Capas[static_cast<std::size_t>(c)].Nombre;
        // Layer names are compared in upper case. The cast to unsigned char is needed because
        // toupper is undefined for negative values, which accented letters can give.
        for (char& ch : m) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        if (m == "CUADRICULA" || m == "NORTE") cp.Capas[static_cast<std::size_t>(c)].activa = VFalse;
    }
    auto& T = Dibujo_Actual.TeX;
    // The sheet number and the total go to texts 26 and 28 by position, so a template must hold at
    // least 28 texts and keep those two in place. For the second of 3 sheets they become "2" and
    // "3".
    if (T.NoTex < 28 || T.TeX.UBound() < 28) throw vlm::VbError(9, "Subscript out of range");
    T.TeX[26].Text = std::to_string(s);
    T.TeX[28].Text = std::to_string(n);
    // The copy is stored with its extents: the printing of the frames fits
    // each page to its frame's width, and a template stores none.
    vlm::render::MaximosyMinimos(false, false, false);
    // Brings the sheet back as the current drawing, which marco relies on when it adds the frame's
    // point straight afterwards.
    vlm::Haz_y_Lee(previo);
}

// Sheet s of n: its frame copied and its insertion point on the sheet.
void marco(double x, double y, std::int32_t s, std::int32_t n, const std::string& prefijo, const std::string& formato,
           const std::string& escala, std::int32_t& contador) {
    // contador is shared by the calls of one run, so the search for a free name carries on from
    // frame to frame.
    const std::string nombre = vlm::Bloque_Nombre_Libre(prefijo, formato, escala, contador);
    Formato_Carga(nombre, formato, escala, s, n);
    // The number after the slash is the block's scale, the same factor Formato_Area applies: "200"
    // gives 0.200.
    Ptos_crea_uno_NXYZC("", x, y, 0, "**" + nombre + "/" + S_FM0(S_Val(escala) / 1000, 3), Dibujo_Actual.Capa_Actual);
}

}  // namespace

// Nothing is created until the sections are measured, the sheets counted and the user has answered
// yes. The grid then runs down the columns, and a sheet's frame is placed once its last column is
// full or the sections run out.
void Planos_1() {
    vlm::Atrapa("Planos 1 - Error nº ", [&] {
        std::int32_t nf = 0;
        VArray<std::string> lista;
        Lista_Ficheros_Carpeta("Formatos DIM", ".Vel", nf, lista, false);
        std::vector<std::string> nombres;
        // lista counts from 1. The names serve as keys in Formato_Area and have ".vel" appended in
        // Formato_Carga, so they are expected without extension.
        for (std::int32_t i = 1; i <= nf; ++i) nombres.push_back(lista[static_cast<std::size_t>(i)]);
        std::string formato, escala, prefijo;
        Propiedades_Formato_Perfiles(formato, escala, prefijo, nombres);
        if (formato.empty()) return;
        double W = 0, H = 0, L = 0, B = 0;
        Formato_Area(formato, escala, W, H, L, B);
        Haz_Dibujo_Actual();
        std::vector<std::int32_t> tomadas;
        std::vector<Caja> cajas;
        double maxW = 0, maxH = 0;
        for (std::int32_t b = 1; b <= Dibujos.N && b <= Dibujos.D.UBound(); ++b) {
            const u_Velmora1& r = Dibujos.D[static_cast<std::size_t>(b)];
            if (r.CLASE != "PERFIL" || r.Cb.Eje() != Eje_De_Trabajo() ||
                r.Entidades().Pt.nPtos <= 1)
                continue;
            tomadas.push_back(b);
            const Caja c = extension(r);
            cajas.push_back(c);
            maxW = std::max(maxW, c.ancho());
            maxH = std::max(maxH, c.alto());
        }
        maxH *= 1.4;
        auto& dlg = vlm::platform::dialogos();
        // Still needed after the dialog's own check, which counts sections of the axis whatever
        // their number of points.
        if (tomadas.empty()) {
            dlg.MsgBox("No hay Perfiles Transversales", vlm::platform::msg::Exclamation, "Crear Planos de transversales");
            return;
        }
        const double cw = maxW * 1.1, ch = maxH * 1.1;
        // Flat or point-like sections, or an unknown format, would give cells
        // of no size: the grid could not be counted.
        if (cw <= 0 || ch <= 0 || W <= 0 || H <= 0 || std::floor(H / ch) < 1 || std::floor(W / cw) < 1) {
            dlg.MsgBox("Los perfiles no caben en el formato " + formato + " a escala 1/" + escala,
                       vlm::platform::msg::Exclamation, "Crear Planos de transversales");
            return;
        }
        auto filas = static_cast<std::int32_t>(std::floor(H / ch));
        auto C = static_cast<std::int32_t>(std::floor(W / cw));
        // Counts the sheets with the same row and column steps as the placing loop. With 3 rows
        // and 3 columns, 20 sections change sheet at the 10th and the 19th, giving 3. The result
        // is also the total written in each title block.
        std::int32_t n = 1;
        {
            std::int32_t r = 0, c = 1;
            for (std::size_t i = 0; i < tomadas.size(); ++i)
                if (++r > filas) {
                    r = 1;
                    if (++c > C) c = 1, ++n;
                }
        }
        if (dlg.MsgBox("Se crearan " + std::to_string(n) + " planos, ¿quieres continuar?",
                       vlm::platform::msg::Question | vlm::platform::msg::YesNoCancel,
                       "Crear Planos") != vlm::platform::resp::Yes)
            return;
        M_crea_Plano();
        Capas_crea("Transversales Eje " + std::to_string(Eje_De_Trabajo()), true, kBlanco, 0, false, 0, false, false);
        const std::int32_t capa = Dibujo_Actual.Cp.nocap;
        Dibujos.D[static_cast<std::size_t>(Dibujos.a)].Nombre = "Transversales";
        Propiedades_Cajetin_Plano(escala, true);
        // An emptied escala ends the run before a section or frame is placed.
        if (escala.empty()) return;
        centra_en_celdas(tomadas, cajas, cw, ch);
        // One sheet: one row fewer and one column more, centred on its frame
        // below; unless the columns then needed would pass the frame's width
        // (or start a sheet never announced), when the counted grid stays.
        if (n == 1) {
            const std::int32_t f1 = std::max<std::int32_t>(filas - 1, 1);
            const auto cuenta = static_cast<std::int32_t>(tomadas.size());
            // The division rounds up. On a 3 x 3 grid, 6 sections need 3 columns of 2 rows and the
            // change is made; 8 would need 4, so the grid stays. The columns used never exceed the
            // new C, so a single sheet cannot overflow into the branch that starts another.
            if ((cuenta + f1 - 1) / f1 <= C) filas = f1, C += 1;
        }
        double x = 0, y = 0, Xr = 0;
        std::int32_t r = 0, c = 1, s = 0, contador = 0;
        for (std::size_t i = 0; i < tomadas.size(); ++i) {
            if (++r > filas) {
                r = 1;
                ++c;
                if (c <= C) {
                    x += cw;
                    y = 0;
                } else {
                    ++s;
                    x += cw;
                    c = 1;
                    // x is now the grid's right edge. With W 78, L 4 and 3 columns of 22, the
                    // first sheet has x 66 and X -10: the drawing area runs from -6 to 72, leaving
                    // 6 on both sides of the grid. Its top is at y 0, hence the insertion at -(H +
                    // B).
                    const double X = x - ((W - C * cw) / 2 + C * cw + L);
                    marco(X, -(H + B), s, n, prefijo, formato, escala, contador);
                    Xr = cw + X + W;
                    // Leaves two cell widths between this grid and the next sheet's.
                    x += 2 * cw;
                    y = 0;
                }
            }
            y -= ch;
            Ptos_crea_uno_NXYZC("P" + std::to_string(i + 1), x, y, 0,
                                "**" + Dibujos.D[static_cast<std::size_t>(tomadas[i])].Nombre, capa);
        }
        // The loop places a frame only when a further sheet begins, so the last one, or the single
        // one, is still due here. For a single sheet the rows are centred in height: with H 53 and
        // 2 rows of 15.4, the margin is 11.1 above and below.
        ++s;
        if (s > 1) marco(Xr + cw / 2, -(H + B), s, n, prefijo, formato, escala, contador);
        else marco((x - W) / 2, (H - filas * ch) / 2 - H - B, s, n, prefijo, formato, escala, contador);
        Dibujo_Actual.Mostrar_Bloques = 1;
        Dibujo_Actual.Pun.DibujaPtos = 1;
        zoom();
        Dibujo_Actual.Pun.DibujaPtos = 0;
        Arbol_de_Trabajo();
        zoom();
    }, &vlm::informe_errores);
}
