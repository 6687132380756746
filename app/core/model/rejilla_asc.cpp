/*
 * Imports an ESRI ASCII grid into the current drawing as points, triangles and contour settings.
 * Lee_WMS1 drives the work: WMS_lee supplies the path, Lee_Rejilla_ASC turns the text into a
 * checked grid, and Propiedades_WMS supplies the spacing, from which the step between kept rows
 * and columns is derived. Cancelling, a malformed file or a bad polyline number ends the import
 * before anything is deleted. After that the drawing is cleared in part or whole, and points and
 * triangles are made in one pass from north to south, remembering just the previous kept row.
 */
#include "app/core/model/rejilla_asc.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "app/core/model/arbol.h"
#include "app/core/model/borra.h"
#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "common/errores.h"
#include "common/fichero_atomico.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_Sis/c_dialog.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "libs/Vlm4_prop/c_prop1.h"
#include "platform/dialogs/dialogos.h"
#include "platform/progress/progreso.h"
#include "platform/settings/settings.h"

namespace {

void informa(const std::string& m, const std::string& l) { vlm::informe_errores(m, l); }

// The window service may supply its own folder; vlm::Carpeta_Programa is the fallback when that
// hook is not set.
std::string carpeta_programa() {
    return vlm::servicio_ventana().Carpeta_Programa ? vlm::servicio_ventana().Carpeta_Programa() : vlm::Carpeta_Programa();
}

// Plain comparisons keep the result independent of the locale, and bytes above 127 are not blanks.
bool blanco(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

std::string minusculas(std::string_view s) {
    std::string r(s);
    // The cast to unsigned char matters: std::tolower is undefined for a negative char, which
    // accented bytes can be.
    for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

// One number token: "." or "," as decimal separator.
bool numero(std::string_view t, double& v) {
    const char* b = t.data();
    const char* e = b + t.size();
    // std::from_chars does not accept a leading plus sign, so it is stepped over here and again in
    // the comma branch.
    if (b != e && *b == '+') ++b;
    auto r = std::from_chars(b, e, v);
    // The whole token has to be used up. "12abc" parses as 12 but stops early, so it is refused,
    // although v has already been written; callers must look at the result before using v.
    if (r.ec == std::errc() && r.ptr == e) return true;
    if (t.find(',') != std::string_view::npos) {
        // Works on a copy because t is a view of the caller's text. "1,5" stops at the comma in
        // the first attempt and gives 1.5 here; "1,234.5" becomes "1.234.5" and is refused.
        std::string s(t);
        std::replace(s.begin(), s.end(), ',', '.');
        const char* b2 = s.data();
        if (*b2 == '+') ++b2;
        auto r2 = std::from_chars(b2, s.data() + s.size(), v);
        return r2.ec == std::errc() && r2.ptr == s.data() + s.size();
    }
    return false;
}

// Ends the long process on every path.
struct Proceso_Largo {
    // Stays false until inicia has run, so leaving Lee_WMS1 when the file dialog is cancelled does
    // not end a process that was not started.
    bool activo = false;
    void inicia(const std::string& t) {
        if (vlm::servicio_proceso().Inicia) vlm::servicio_proceso().Inicia(t, 0);
        activo = true;
    }
    ~Proceso_Largo() {
        if (!activo) return;
        // The destructor may run while another exception is unwinding, and one escaping from here
        // would terminate the program, so it is dropped.
        try {
            if (vlm::servicio_proceso().Finaliza) vlm::servicio_proceso().Finaliza();
        } catch (...) {
        }
    }
};

}  // namespace

namespace vlm {

// A single read position p is shared by the header loop, the size check and the value loop, so
// each phase goes on where the last one stopped.
Rejilla_ASC Lee_Rejilla_ASC(std::string_view t) {
    Rejilla_ASC g;
    std::size_t p = 0;
    // Returns a view into t, without copying. An empty view means the end of the text, which is
    // how the loops below recognise it.
    auto token = [&]() -> std::string_view {
        while (p < t.size() && blanco(t[p])) ++p;
        std::size_t b = p;
        while (p < t.size() && !blanco(t[p])) ++p;
        return t.substr(b, p - b);
    };
    bool hay[6] = {};
    bool x_centro = false, y_centro = false;
    double x = 0, y = 0;
    // Header: keyword-value pairs until the first value of the grid.
    for (;;) {
        // Remembers the position before the token: the first number met where a keyword is
        // expected is already the first grid value, so p goes back and the value loop reads it
        // again.
        std::size_t antes = p;
        std::string_view k = token();
        if (k.empty()) break;
        double v;
        if (numero(k, v)) {
            p = antes;
            break;
        }
        std::string_view val = token();
        double n = 0;
        // The value is parsed before the keyword is recognised, so a keyword with a missing or
        // non-numeric value fails here, even an unknown one.
        if (!numero(val, n)) throw VbError(13, "Cabecera no válida: " + std::string(k));
        std::string kw = minusculas(k);
        if (kw == "ncols") { g.ncols = static_cast<std::int32_t>(std::lround(n)); hay[0] = true; }
        else if (kw == "nrows") { g.nrows = static_cast<std::int32_t>(std::lround(n)); hay[1] = true; }
        else if (kw == "xllcorner" || kw == "xllcenter") { x = n; x_centro = kw == "xllcenter"; hay[2] = true; }
        else if (kw == "yllcorner" || kw == "yllcenter") { y = n; y_centro = kw == "yllcenter"; hay[3] = true; }
        else if (kw == "cellsize") { g.celda = n; hay[4] = true; }
        else if (kw == "nodata_value") { g.sin_dato = n; g.hay_sin_dato = true; }
        else throw VbError(13, "Cabecera no válida: " + std::string(k));
    }
    // Checks the five required keywords; nodata_value is left out because it is optional and has
    // its own flag, hay_sin_dato.
    for (int i = 0; i < 5; ++i)
        if (!hay[i]) throw VbError(13, "Falta en la cabecera: ncols, nrows, xll, yll o cellsize");
    if (g.ncols < 1 || g.nrows < 1) throw VbError(13, "Número de filas o columnas no válido");
    // Written as a negated comparison so that NaN is refused together with zero and negative
    // sizes. Later code divides by celda.
    if (!(g.celda > 0) || !std::isfinite(g.celda)) throw VbError(13, "Tamaño de celda no válido");
    // Both forms end up as the centre of the south-west cell, which X() and Y() count from. With
    // xllcorner 100 and cellsize 10, x0 is 105; with xllcenter 100 it stays 100. This has to wait
    // until the header is complete, as cellsize may come after the corner.
    g.x0 = x_centro ? x : x + g.celda / 2;
    g.y0 = y_centro ? y : y + g.celda / 2;
    // Each factor is widened before multiplying, so the product is not formed in 32 bits. The
    // check that follows allows for the last value having no separator: "1 2 3 4" is 7 characters,
    // 7 / 2 + 1 = 4, just enough for a 2 by 2 grid.
    const std::size_t total = static_cast<std::size_t>(g.ncols) * static_cast<std::size_t>(g.nrows);
    // A value takes at least two bytes of text: refuse absurd sizes before allocating.
    if (total > (t.size() - p) / 2 + 1) throw VbError(62, "Faltan valores en el fichero (se esperan " +
                                                            std::to_string(total) + ")");
    g.valores.reserve(total);
    while (g.valores.size() < total) {
        std::string_view k = token();
        if (k.empty()) break;
        double v;
        if (!numero(k, v)) throw VbError(13, "Valor no válido: " + std::string(k.substr(0, 40)));
        g.valores.push_back(v);
    }
    // The size check above is only a lower bound on the text; long numbers can pass it and still
    // be too few, so the real count is compared here.
    if (g.valores.size() < total)
        throw VbError(62, "Faltan valores en el fichero: " + std::to_string(g.valores.size()) + " de " +
                              std::to_string(total));
    // Leftover text means that the header and the body disagree, and the grid is refused instead
    // of being cut short.
    if (!token().empty()) throw VbError(13, "Sobran valores en el fichero");
    return g;
}

}  // namespace vlm

std::string WMS_lee() {
    return vlm::Atrapa("WMS_lee   - Error nº ", std::string(), [] {
        std::string carpeta = R_Lee_un_dato_en_Win("Velmora", "ASC", "Directorio y Nombre", carpeta_programa());
        vlm::platform::settings_save("Velmora", "Velmora_Carpeta", "Directorio y Nombre", carpeta);
        c_Dialog d;
        d.Aplicac = "Velmora";
        d.titulo = "Leer fichero ASC:";
        d.FiltroNombre = "Cartografia ASC|*.asc|Archivos txt [*.txt]|*.txt|Todos los Archivos [*.*]|*.*";
        d.FiltroIndex = 0;
        std::string r = d.Fich_NonbreRuta_a_Leer();
        // An empty path tells Lee_WMS1 to stop, and the remembered folder is left as it was.
        if (r.empty()) return r;
        R_Grabar_un_dato_en_Win("Velmora", "ASC", "Directorio y Nombre", S_Extrae_Ruta_de_Nombre(r));
        return r;
    }, informa);
}

bool Propiedades_WMS(const std::string& ruta, std::int32_t columnas, std::int32_t filas, double x, double y,
                     double celda, double sin_dato, double& espaciado) {
    return vlm::Atrapa("Propiedades_WMS en   - Error nº ", false, [&] {
        // Dibujos.a is the index of the current entry in Dibujos.D. Below 0 there is none, and the
        // false returned makes Lee_WMS1 leave as if the dialog had been cancelled.
        if (Dibujos.a < 0) return false;
        c_Prop1 p;
        p.Caption = "Filtrado Cartográfico:";
        p.Add(p0_Texto__, "Nombre", ruta, 0, 0, false);
        // The cast comes before the product: 50000 by 50000 cells is 2,500,000,000, beyond a
        // 32-bit integer.
        p.Add(p0_Texto__, "Número puntos", std::to_string(static_cast<long long>(columnas) * filas), 0, 0, false);
        p.Add(p0_Texto__, "Número columnas", std::to_string(columnas), 0, 0, false);
        p.Add(p0_Texto__, "Número filas", std::to_string(filas), 0, 0, false);
        p.Add(p0_Texto__, "Coordenadas X", vlm::texto_de(x), 0, 0, false);
        p.Add(p0_Texto__, "Coordenadas Y", vlm::texto_de(y), 0, 0, false);
        p.Add(p0_Texto__, "Longitud de celdas", S_FM0(celda, 2) + " metros", 0, 0, false);
        std::int32_t f = p.Add(p3_ListaPs, "Opciones de filtrado");
        for (int k = 1; k <= 50; ++k) {
            // An estimate for the list, not the exact count. For 100 by 100 cells and k = 3 it
            // shows 1111 points, while the import keeps rows and columns 0, 3, ... 99, which is 34
            // by 34 = 1156 before any cell is skipped.
            double n = (static_cast<double>(columnas) / k) * (static_cast<double>(filas) / k);
            p.AddItem(f, "A " + S_FM0(k * celda, 2) + " m. - " + std::to_string(static_cast<long long>(std::floor(n))) +
                             " ptos");
        }
        p.DefaultItem(f, 5);
        p.A_GrandeS(true);
        p.Show();
        if (p.A_Anular) return false;
        auto pos = static_cast<std::int32_t>(vlm::numero_de_variante(p.PropertyGet(f)));
        // The chosen position is the same number as k in the loop above, so it gives the spacing
        // directly; clamping keeps the step within 1 to 50 cells.
        pos = std::clamp(pos, 1, 50);
        espaciado = pos * celda;
        return true;
    }, informa);
}

bool Lee_WMS1(std::int32_t polilinea) {
    // Marks the stage reached, so that the error message at the end can say where the import
    // failed.
    std::string etiqueta = "1";
    Proceso_Largo proceso;
    // Becomes the return value: true from the moment deletion begins, even if a later step fails,
    // because the drawing is no longer what it was.
    bool tocado = false;
    try {
        std::string ruta = WMS_lee();
        if (ruta.empty()) return false;
        etiqueta = "2";
        proceso.inicia("Leer WMS");
        std::string texto = vlm::Lee_Fichero_Entero(ruta);
        etiqueta = "3";
        // The whole grid is read and checked before anything in the drawing changes.
        vlm::Rejilla_ASC g = vlm::Lee_Rejilla_ASC(texto);
        // Swapping with an empty string gives the file's memory back before the points are built;
        // clear() would normally keep the capacity.
        std::string().swap(texto);
        etiqueta = "4";
        double espaciado = 0;
        if (!Propiedades_WMS(ruta, g.ncols, g.nrows, g.x0, g.y0, g.celda, g.sin_dato, espaciado)) return false;
        // Turns the spacing back into a whole number of cells. With 2.5 m cells and 12.5 m chosen,
        // n is 5. Rounding absorbs the floating-point error of the division, and the minimum of 1
        // keeps the loops advancing.
        const std::int32_t n = std::max<std::int32_t>(1, static_cast<std::int32_t>(std::lround(espaciado / g.celda)));

        // Bounding rectangle of the limiting polyline.
        bool limita = polilinea > 0;
        double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
        if (limita) {
            etiqueta = "20";
            auto& cn = Dibujo_Actual.Cn;
            // Raised here, before the deletion, so a polyline number that does not exist leaves
            // the drawing as it was.
            if (polilinea > cn.NoPoli || static_cast<std::size_t>(polilinea) >= cn.Cn.size())
                throw vlm::VbError(9, "Subscript out of range");
            const auto& pl = cn.Cn[static_cast<std::size_t>(polilinea)];
            etiqueta = "19";
            bool primero = true;
            for (std::int32_t v = 1; v <= pl.nVer && v <= pl.Ver.UBound(); ++v) {
                std::int32_t k = pl.Ver[static_cast<std::size_t>(v)];
                // Vertices hold point numbers counted from 1; one that refers to no stored point
                // is passed over.
                if (k < 1 || static_cast<std::size_t>(k) >= Dibujo_Actual.Pt.X.size()) continue;
                double px = Dibujo_Actual.Pt.X[static_cast<std::size_t>(k)], py = Dibujo_Actual.Pt.Y[static_cast<std::size_t>(k)];
                if (primero) { xmin = xmax = px; ymin = ymax = py; primero = false; }
                xmin = std::min(xmin, px); xmax = std::max(xmax, px);
                ymin = std::min(ymin, py); ymax = std::max(ymax, py);
            }
        }

        etiqueta = "7";
        // Room for triangles from the grid itself: at most two per kept cell.
        const std::int64_t kc = (g.ncols - 1) / n + 1, kr = (g.nrows - 1) / n + 1;
        // Four by three kept cells give 2 * 3 * 2 = 12 triangles at most. A single row or column
        // gives 0, raised to 1. The limit and the three reservations come before the deletion, so
        // a grid too large for them fails with the drawing intact.
        const std::int64_t room = std::max<std::int64_t>(1, 2 * (kc - 1) * (kr - 1));
        if (room > std::numeric_limits<std::int32_t>::max() / 2) throw vlm::VbError(6, "Overflow");
        etiqueta = "8";
        std::vector<std::int32_t> V1, V2, V3;
        V1.reserve(static_cast<std::size_t>(room));
        V2.reserve(static_cast<std::size_t>(room));
        V3.reserve(static_cast<std::size_t>(room));
        // Point numbers of the previous and the present kept row, indexed from 1 by kept column. 0
        // means that the cell gave no point, so triangles must not use it.
        std::vector<std::int32_t> previa(static_cast<std::size_t>(kc) + 2, 0), actual(previa.size(), 0);

        etiqueta = "5";
        tocado = true;
        // Without a limiting polyline the grid replaces the whole drawing. With one the existing
        // points stay, and only the steps that follow remove earlier results.
        if (!limita) Borra_Todo();
        Borra_MDT();
        etiqueta = "6";
        Borra_Curvado();
        etiqueta = "9";
        proceso.inicia("Leer WMS");
        if (auto& f = vlm::servicio_entidades().Capas_crea) f("Punos_ASC", true, vlm::platform::RGB(255, 255, 255), 0);
        else vlm::Capa_Añade_Basica("Punos_ASC", true, vlm::platform::RGB(255, 255, 255), 0);

        auto& P = Dibujo_Actual.Pt;
        // Existing points, one for each kept cell, and slot 0, as points are numbered from 1.
        // Reserving once avoids repeated reallocation while the points are appended.
        const std::size_t previsto = static_cast<std::size_t>(P.nPtos) + static_cast<std::size_t>(kc * kr) + 1;
        P.Nmb.reserve(previsto); P.X.reserve(previsto); P.Y.reserve(previsto); P.z.reserve(previsto);
        P.Codigo.reserve(previsto); P.Inform.reserve(previsto); P.CapaP.reserve(previsto);

        auto* barra = vlm::platform::barra_progreso();
        if (barra) { barra->set_min(0); barra->set_max(100); barra->set_Value(0); barra->set_Visible(true); }
        // Updates the bar about a hundred times on tall grids; the minimum of 1 avoids a remainder
        // by zero when there are fewer than 100 kept rows.
        const std::int64_t paso_barra = std::max<std::int64_t>(1, kr / 100);

        std::int64_t hechos = 0, omitidas = 0;
        std::int64_t fila_k = 0;
        etiqueta = "10";
        for (std::int32_t fila = 0; fila < g.nrows; fila += n, ++fila_k) {
            if (barra && fila_k % paso_barra == 0) {
                barra->set_Value(std::min<double>(100, 100.0 * fila_k / kr));
                if (auto& f = vlm::servicio_proceso().Atiende_Mensajes) f();
            }
            std::int32_t j = 0;
            etiqueta = "11";
            for (std::int32_t col = 0; col < g.ncols; col += n) {
                ++j;
                // Cleared before any of the skips below, so a cell that gives no point cannot
                // leave the number of an earlier row behind.
                actual[static_cast<std::size_t>(j)] = 0;
                const double v = g.valor(fila, col);
                // Tested before the finite check, so cells matching a NaN nodata_value are passed
                // over silently and not counted in omitidas.
                if (g.es_sin_dato(v)) continue;
                const double x = g.X(col);
                etiqueta = "12";
                const double y = g.Y(fila);
                // Points exactly on the edge of the rectangle are kept. Only the rectangle is
                // tested, so cells outside the polyline's outline but inside its bounds come in
                // too.
                if (limita && !(x >= xmin && x <= xmax && y >= ymin && y <= ymax)) continue;
                // Any other cell without a number (nan, inf) is no height either.
                if (!std::isfinite(v)) {
                    ++omitidas;
                    continue;
                }
                ++hechos;
                etiqueta = "18          ";
                auto& crea = vlm::servicio_entidades().Punto_crea;
                const std::int32_t num = crea ? crea("", x, y, v, "", 0) : vlm::Punto_Añade_Basico("", x, y, v, "");
                actual[static_cast<std::size_t>(j)] = num;
                // The first kept row has nothing above it to join; it only fills previa for the
                // next one.
                if (fila_k == 0) {
                    previa[static_cast<std::size_t>(j)] = num;
                    continue;
                }
                // With points 1 and 2 in the row above and 3 and 4 in this one, reaching 4 adds
                // (1, 3, 4) and (1, 2, 4), which share the diagonal 1-4. If 3 is absent only the
                // second is added; if 1 or 2 is absent, neither.
                if (j >= 2 && previa[static_cast<std::size_t>(j)] != 0) {
                    const auto pj1 = previa[static_cast<std::size_t>(j - 1)], cj1 = actual[static_cast<std::size_t>(j - 1)];
                    const auto pj = previa[static_cast<std::size_t>(j)];
                    if (pj1 != 0 && cj1 != 0) { V1.push_back(pj1); V2.push_back(cj1); V3.push_back(num); }
                    if (pj1 != 0) { V1.push_back(pj1); V2.push_back(pj); V3.push_back(num); }
                }
            }
            etiqueta = "10";
            if (fila_k > 0) {
                // This row becomes the one above for the next pass. The first row has already
                // stored its numbers in previa.
                std::copy(actual.begin() + 1, actual.end(), previa.begin() + 1);
                std::fill(actual.begin(), actual.end(), 0);
            }
        }
        if (barra) barra->set_Visible(false);

        etiqueta = "13";
        auto& T = Dibujo_Actual.Tr;
        // NoTri is the index of the last triangle, not the count: 12 triangles give 11, and none
        // gives -1.
        T.NoTri = static_cast<std::int32_t>(V1.size()) - 1;
        if (T.NoTri >= 0) {
            T.V1.assign(std::move(V1));
            T.V2.assign(std::move(V2));
            T.V3.assign(std::move(V3));
        }
        if (T.NoTri >= 1) {
            auto& M = Dibujo_Actual.Tri;
            M.EstiloTriangulos = 2;
            M.DibujarTrianulos = 0;
            M.DibujarCurvado = 1;
            M.EstiloCurvas = 1;
            Dibujo_Actual.Pun.DibujaPtos = 0;
            Dibujo_Actual.Pun.EstiloColor = 4;
            if (auto& f = vlm::servicio_proceso().Atiende_Mensajes) f();
            if (T.NoTri > 2) {
                etiqueta = "14   ";
                if (auto& f = vlm::servicio_entidades().MaxMin_MDT) f();
                else vlm::MaxMin_MDT_Basico();
                etiqueta = "15";
                // Intervals come from the height range. A range of 230 gives 23 and floor(23 / 5)
                // = 4; a range of 30 gives 3 and 0, the latter raised to 1. Below 10 the first is
                // 0, and 50 and 10 are used, so neither interval is ever left at zero.
                double maestras = std::floor((Dibujo_Actual.Zm.MaxZ - Dibujo_Actual.Zm.MinZ) / 10);
                double finas = std::floor(maestras / 5);
                if (maestras == 0) { maestras = 50; finas = 10; }
                if (finas == 0) finas = 1;
                M.EquidMaestras = maestras;
                M.EquidFinas = finas;
                etiqueta = "16";
                if (Dibujos.a >= 0 && static_cast<std::size_t>(Dibujos.a) < Dibujos.D.size()) {
                    Dibujos.D[static_cast<std::size_t>(Dibujos.a)].Nombre = S_Extrae_Nombre_de_Ruta(ruta);
                    Arbol_de_Trabajo();  // the tree and its header show the grid's name at once
                }
            }
        }
        if (hechos == 0)
            vlm::platform::dialogos().MsgBox("No hay puntos dentro de la polilínea seleccionada",
                                             vlm::platform::msg::Information, "Fichero ASC:");
        if (omitidas > 0)
            vlm::platform::dialogos().MsgBox("Se han omitido " + std::to_string(omitidas) +
                                                 " celdas sin valor numérico (nan, inf)",
                                             vlm::platform::msg::Information, "Fichero ASC:");
    } catch (...) {
        // Errors are reported here and not passed on, so the caller learns from the result only
        // whether the drawing was touched.
        informa(vlm::mensaje_de_error("Lee_WMS1 en " + etiqueta + " - Error nº ", vlm::error_de(std::current_exception())),
                "Lee_WMS1");
    }
    return tocado;
}
