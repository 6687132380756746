/*
 * Builds the text and geometry of the quick-properties tip for whatever lies under the pointer.
 * Propiedades_Rapidas tries polylines, points, texts, contour lines and terrain triangles in that
 * order and calls the informer that matches the first hit. The informers lay out their rows in one
 * shared tip through a Maqueta, leaving out rows switched off in the settings, and set its size;
 * Tip_Coloca needs that size and so runs after them. Positions inside the tip are in twips, while
 * its outer size and place are in screen units. An exception is reported by the function that
 * catches it and goes no further.
 */
#include "app/shell/cercania/informacion.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "app/commands/motor/estado_interaccion.h"
#include "app/core/util/textos_valor.h"
#include "app/core/entities/comun.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/core/util/error_informe.h"
#include "app/core/util/topografia.h"
#include "app/services/anula.h"
#include "app/shell/cercania/ayudas_dibujo.h"
#include "app/shell/cercania/pol_cercana.h"
#include "app/shell/cercania/tri_cercano.h"
#include "common/errores.h"
#include "common/registro.h"
#include "common/texto.h"
#include "app/core/servicios/reinicio.h"

namespace vlm::informacion {
namespace {

// Characters of a UTF-8 text.
std::size_t caracteres(const std::string& s) {
    // Counts the bytes that do not continue a character: "Nº" takes three bytes but counts as two,
    // so accented letters do not inflate the width estimate.
    std::size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// All informers write to this one object, so each replaces what the previous one showed.
Tip g_tip;
// Courier New 9.75 bold is about 7 pixels a character: 105 twips.
Medida g_medida = [](int, const std::string& t) { return 105.0 * static_cast<double>(caracteres(t)); };

std::size_t z(std::int32_t i) { return static_cast<std::size_t>(i); }

std::string entero(std::int64_t n) { return std::to_string(n); }
// An integer with its leading blank (a minus sign takes its place).
std::string con_blanco(std::int64_t n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }
// A negative count gives no blanks: a 9-digit number padded to 8 columns asks for -1.
std::string blancos(int n) { return std::string(static_cast<std::size_t>(std::max(0, n)), ' '); }
int digitos(std::int64_t n) { return static_cast<int>(std::to_string(n).size()); }

// The running layout of one informer call.
struct Maqueta {
    // Construction hides rows 1 to 8, the colour box and the line, so nothing from the previous
    // entity shows through. Label 0, the title, is left alone, which lets callers set it before or
    // after.
    Tip& t;
    // Top of the next row. unidades grows alongside it as the height counted in rows, starting at
    // 1 for the title.
    int daz = 300;
    double unidades = 1;
    double borde = 0;  // widest right edge, twips
    explicit Maqueta(Tip& tip) : t(tip) {
        for (int i = 1; i <= 8; ++i) t.LabI[z(i)].Visible = false;
        t.ahaCap_Visible = false;
        t.LinInf_Visible = false;
    }
    void linea(int i, std::string texto) {
        // The label number does not fix the place: with row 1 switched off, label 2 lands at 300,
        // where label 1 would have been, and the next row at 540.
        auto& l = t.LabI[z(i)];
        l.Text = std::move(texto);
        l.Rur = daz;
        l.Visible = true;
        daz += 240;
        unidades += 1;
    }
    void capa(std::string nombre, std::int32_t color) {
        // Neither daz nor unidades moves here; callers add the room for the layer row themselves.
        t.LabI[5].Text = std::move(nombre);
        t.LabI[5].Rur = t.LabI[6].Rur = daz;
        t.ahaCap_Rur = daz + 10;
        t.ahaCap_Color = color;
        t.LabI[5].Visible = t.LabI[6].Visible = t.ahaCap_Visible = true;
    }
    double derecho(int i) const { return t.LabI[z(i)].Left + g_medida(i, t.LabI[z(i)].Text); }
    void mide() {
        // Labels 4 and 7 do not widen the frame; Informa_MDT allows for label 7 on its own.
        for (int i = 0; i <= 8; ++i)
            if (t.LabI[z(i)].Visible && i != 4 && i != 7) borde = std::max(borde, derecho(i));
    }
    void dimensiona(double suelo) {
        mide();
        // suelo is a least right edge in twips: with 3800 and shorter rows the tip is 3800 / 14.7
        // + 10, about 268.5 wide.
        borde = std::max(borde, suelo);
        t.Height = 16 * unidades;
        t.Width = borde / 14.7 + 10;
    }
};

// vale tells a layer that does not exist from one whose name is empty and whose colour is 0.
struct Capa_Vista {
    std::string nombre;
    std::int32_t color = 0;
    bool vale = false;
};
Capa_Vista capa_de(const t_Dibujo_Actual& d, std::int32_t c) {
    if (c < 0 || c > d.Cp.Capas.UBound()) return {};
    const auto& k = d.Cp.Capas[z(c)];
    return {k.Nombre, k.Color, true};
}

const std::string& clase_actual() {
    static const std::string planta = "PLANTA";
    // A current drawing number out of range falls back to drawing 1, and a number past the table
    // to the static name. The reference returned may point into that table, so it must not be kept
    // across a change to it.
    const std::int32_t a = Dibujos.a >= 1 && Dibujos.a <= Dibujos.N ? Dibujos.a : 1;
    if (a > Dibujos.D.UBound()) return planta;
    return Dibujos.D[z(a)].CLASE;
}

// Covers the coordinate arrays only; the name, code and layer arrays have their own bounds and are
// checked where they are read.
bool punto_valido(const t_Dibujo_Actual& d, std::int32_t p) {
    return p >= 1 && p <= d.Pt.nPtos && p <= d.Pt.X.UBound() && p <= d.Pt.Y.UBound() && p <= d.Pt.z.UBound();
}

void informa_error(const char* cabeza) {
    vlm::detail::informa_seguro(vlm::informe_errores, cabeza, std::current_exception());
}

}  // namespace

Tip::Tip() {
    LabI[0].Left = 60;
    LabI[0].Rur = 15;
    LabI[5].Left = 1230;
    // The layer row's caption is written only here; Maqueta::capa places and shows it without
    // setting its text.
    LabI[6].Text = "Capa         ";
    LabI[7].Left = 165;
    LabI[7].Rur = 1605;
}
Tip& tip() { return g_tip; }
// Resets the tip and drops the cached switches, but the installed text measure stays.
void Tip_Reinicia() {
    g_tip = Tip();
    Lineas_Relee();
}

namespace {
const bool reinicio_registrado = vlm::Reinicio_Registra(&Tip_Reinicia);
}  // namespace
void Medida_Pon(Medida m) {
    // An empty function is ignored, so g_medida can be called without a test.
    if (m) g_medida = std::move(m);
}

namespace {
// The switches are read from the settings once, and again after Lineas_Relee:
// the informers run on every pointer move, and a settings read is a file read.
struct Lineas_Cache {
    std::array<bool, 27> activa{};
    bool leida = false;
};
Lineas_Cache g_lineas;
}  // namespace

// Reads nothing itself: the next Linea_Activa with a key inside the table reloads all the switches
// at once.
void Lineas_Relee() { g_lineas.leida = false; }

bool Linea_Activa(int clave) {
    // A key outside the table counts as on, so its row shows rather than vanishes.
    if (clave < 0 || clave >= static_cast<int>(g_lineas.activa.size())) return true;
    if (!g_lineas.leida) {
        // leida is raised only after the whole loop: if a read throws, the next call starts again
        // instead of trusting a half-filled table.
        for (int k = 0; k < static_cast<int>(g_lineas.activa.size()); ++k)
            g_lineas.activa[static_cast<std::size_t>(k)] =
                S_Val(R_Lee_un_dato_en_Win("Velmora", "Propiedades rápidas", std::to_string(k), "1")) >= 1;
        g_lineas.leida = true;
    }
    return g_lineas.activa[static_cast<std::size_t>(clave)];
}

void Punto_Informa(std::int32_t p, std::int32_t nDebajo) {
    try {
        const auto& d = Dibujo_Actual;
        auto& st = vlm::ordenes::interaccion();
        // The checks come before g_tip is touched, so a refused call leaves the previous tip as it
        // was.
        if (!punto_valido(d, p)) return;
        if (st.Dos_Puntos.ON == VTrue) return;
        std::int32_t q = p;
        if (nDebajo > 0) {
            // Ptos_Cerca_i chooses among stacked points and wraps: with 3 points, position 4 or 0
            // returns to 1. If the list is shorter than the count, q stays at p.
            if (st.Ptos_Cerca_i <= 0 || st.Ptos_Cerca_i > nDebajo) st.Ptos_Cerca_i = 1;
            if (st.Ptos_Cerca_i < static_cast<std::int32_t>(st.Ptos_Cerca.size())) q = st.Ptos_Cerca[z(st.Ptos_Cerca_i)];
            if (!punto_valido(d, q)) return;
        }
        Tip& t = g_tip;
        const std::string cod = q <= d.Pt.Codigo.UBound() ? d.Pt.Codigo[z(q)].str() : std::string();
        const std::string nmb = q <= d.Pt.Nmb.UBound() ? d.Pt.Nmb[z(q)].str() : std::string();
        std::string titulo = "Punto";
        if (nDebajo > 1) titulo += con_blanco(st.Ptos_Cerca_i) + "/" + entero(nDebajo);
        if (cod.rfind("**", 0) == 0) titulo += "         Ref. a Bloque";
        t.LabI[0].Text = titulo;
        Maqueta m(t);
        if (Linea_Activa(0)) {
            std::string s = "Nº " + entero(q);
            // Pads the number to eight places so the next field starts in the same column: 15 gets
            // six blanks, 1234 gets four.
            const std::string hueco = blancos(8 - digitos(q));
            if (!nmb.empty()) s += hueco + "Nombre: " + nmb;
            // Without a name, the code takes over the name's column.
            if (!cod.empty()) s += nmb.empty() ? hueco + "Código: " + cod : "  Código: " + cod;
            m.linea(1, s);
        }
        const std::string& clase = clase_actual();
        // Plans and blocks show X and Y together and the height in the next row; the other classes
        // use the same two rows for X and Y.
        const bool plano = clase == "PLANTA" || clase == "BLOQUE";
        // The arrays hold the plan outside the painting of the 3D view.
        auto X = [&](std::int32_t i) { return d.Pt.X[z(i)]; };
        auto Y = [&](std::int32_t i) { return d.Pt.Y[z(i)]; };
        auto Z = [&](std::int32_t i) { return d.Pt.z[z(i)]; };
        if (Linea_Activa(1))
            m.linea(2, plano ? "X , Y" + S_FM0(X(q), 3, 9) + " , " + S_FM0(Y(q), 3) : "X" + S_FM0(X(q), 3, 13));
        if (Linea_Activa(2))
            m.linea(3, plano ? "Cota" + S_FM0(Z(q), 3, 10) : "Y   " + S_FM0(Y(q), 3, 10));
        // A point beyond the end of the layer array is shown with layer 0.
        const std::int32_t cp = q <= d.Pt.CapaP.UBound() ? d.Pt.CapaP[z(q)] : 0;
        const Capa_Vista c = capa_de(d, cp);
        m.capa(c.nombre, c.color);
        // Steps past the layer row, which capa placed without moving daz; the separator and key
        // hint below are placed from this value.
        m.daz += 240;
        m.unidades += 2;
        if (nDebajo > 1) {
            m.daz += 120;
            t.LinInf_Y = m.daz;
            t.LinInf_Visible = true;
            t.LabI[7].Rur = m.daz + 160;
            t.LabI[7].Text = "Pulsa <F5> o <F6> para siguiente ";
            t.LabI[7].Visible = true;
            m.unidades += 1.8;
        }
        m.dimensiona(3800);
    } catch (...) {
        informa_error("Punto Informa en  - Error nº ");
    }
}

void Informa_Poli(std::int32_t n) {
    try {
        const auto& d = Dibujo_Actual;
        const auto& st = vlm::ordenes::interaccion();
        if (st.Dos_Puntos.ON == VTrue || n < 1 || n > d.Cn.NoPoli || n > d.Cn.Cn.UBound()) return;
        Tip& t = g_tip;
        Maqueta m(t);
        const udt_Conexion& c = d.Cn.Cn[z(n)];
        // nv keeps each walk over the vertices within slots that exist, while the row below shows
        // the stored nVer.
        const std::int32_t nv = std::min(c.nVer, c.Ver.UBound());
        if (Linea_Activa(9)) m.linea(1, "Nº " + entero(n) + blancos(10 - digitos(n)) + "Vértices  " + entero(c.nVer));
        const std::string& clase = clase_actual();
        const bool planta = clase == "PLANTA";
        // Slot 0 of the vertex array holds the type; an array without it counts as type 0.
        const std::int32_t tipo = c.Ver.UBound() >= 0 ? c.Ver[0] : 0;
        double longitud = 0, area = 0, baja = 0, alta = 0;
        bool tres_d = false;
        // A vertex naming no point ends the measures: the hover never repairs.
        auto valido = [&](std::int32_t k) { return k >= 1 && k <= nv && punto_valido(d, c.Ver[z(k)]); };
        if (nv > 1 && valido(1)) {
            // Which coordinate counts as height depends on the class: z in a plan, Y elsewhere.
            auto alto = [&](std::int32_t p) { return planta ? d.Pt.z[z(p)] : d.Pt.Y[z(p)]; };
            baja = alta = alto(c.Ver[1]);
            for (std::int32_t k = 2; k <= nv && valido(k); ++k) {
                const std::int32_t p = c.Ver[z(k - 1)], q = c.Ver[z(k)];
                if (d.Pt.z[z(q)] != 0) tres_d = true;
                baja = std::min(baja, alto(q));
                alta = std::max(alta, alto(q));
                // Signed trapezoid of each segment; the absolute value taken later removes the
                // effect of the drawing direction. For the square (0,0), (10,0), (10,10), (0,10),
                // (0,0) the terms are 0, 0, 100 and 0. The length is measured in X and Y only.
                area += (d.Pt.X[z(p)] - d.Pt.X[z(q)]) * 0.5 * (d.Pt.Y[z(q)] + d.Pt.Y[z(p)]);
                longitud += std::hypot(d.Pt.Y[z(p)] - d.Pt.Y[z(q)], d.Pt.X[z(p)] - d.Pt.X[z(q)]);
            }
            area = std::fabs(area);
            const std::int32_t a = c.Ver[1], b = c.Ver[z(nv)];
            // An open polyline encloses nothing, so its area is dropped. valido(nv) is tested
            // first, which keeps an unusable last vertex from serving as an index.
            if (!valido(nv) || d.Pt.X[z(a)] != d.Pt.X[z(b)] || d.Pt.Y[z(a)] != d.Pt.Y[z(b)]) area = 0;
        }
        std::string titulo = planta && tres_d ? "Polilínea 3D" : "Polilínea 2D";
        titulo += "   ";
        if (tipo != 0) titulo += " " + entero(tipo);
        t.LabI[0].Text = titulo;
        // The segment under the pointer, when it is this polyline's.
        double tramo = 0, pendiente = 0;
        const auto& e = vlm::cercania::Pol_Cercana_Estado;
        if (punto_valido(d, e.Seg_Pto1) && punto_valido(d, e.Seg_Pto2)) {
            const double dx = d.Pt.X[z(e.Seg_Pto2)] - d.Pt.X[z(e.Seg_Pto1)];
            const double dy = d.Pt.Y[z(e.Seg_Pto2)] - d.Pt.Y[z(e.Seg_Pto1)];
            // tramo stays 0 when no segment is known, and the length row then leaves out its
            // parenthesis.
            tramo = std::hypot(dx, dy);
            pendiente = dx != 0 ? dy / dx : 0;
        }
        int linea_area = 0;
        if (Linea_Activa(8)) {
            std::string s = "Longitud     " + S_FM0(longitud, 3) + " m";
            // Compared as printed text, so the segment is added only if it differs at three
            // decimals; a polyline of one segment shows its length once.
            if (tramo != 0 && S_FM0(tramo, 3) != S_FM0(longitud, 3)) s += "  (" + S_FM0(tramo, 3) + " m)";
            m.linea(2, s);
        }
        if (Linea_Activa(7)) {
            const std::string inform =
                nv >= 1 && valido(1) && c.Ver[1] <= d.Pt.Inform.UBound() ? d.Pt.Inform[z(c.Ver[1])].str() : std::string();
            // Area, axis length and slope share label 3. linea_area tells the slope whether to
            // append to a row already written or to open its own, which also gets Talud_Fraccion.
            if (area > 0) {
                m.linea(3, "Superficie   " + S_FM0(area, 2) + " m2");
                linea_area = 3;
            } else if (tipo == -3200 || (tipo >= -3098 && tipo <= -3001)) {
                m.linea(3, "Longitud Eje " + inform + " m");
                linea_area = 3;
            }
            if (clase == "SECCION" || clase == "PERFIL" || clase == "LONGITUDINAL") {
                if (linea_area) t.LabI[3].Text += "  (Pendte " + S_FM0(100 * pendiente, 3) + "%)";
                else m.linea(3, "Pendiente   " + S_FM0(100 * pendiente, 3) + "%" + Talud_Fraccion(pendiente));
            }
        }
        // Label 4 is kept for the hint below, so the heights use label 8; daz still puts them
        // right after the rows above.
        if (Linea_Activa(6))
            m.linea(8, baja != alta ? "Cotas        de " + S_FM0(baja, 3) + " a " + S_FM0(alta, 3)
                                    : "Cota         " + S_FM0(baja, 3));
        const Capa_Vista k = capa_de(d, c.Capa);
        m.capa(k.nombre, k.color);
        m.daz += 360;
        m.unidades += 2;
        // Pols_Cerca_N includes the polyline shown: a count of 3 gives "Hay 2 Pol debajo".
        if (st.Pols_Cerca_N > 1) {
            t.LinInf_Y = m.daz;
            t.LinInf_Visible = true;
            t.LabI[4].Rur = m.daz + 60;
            t.LabI[4].Text = "Hay" + con_blanco(st.Pols_Cerca_N - 1) + " Pol debajo <F5> Permuta <F7> Acepta";
            t.LabI[4].Visible = true;
            m.unidades += 1.5;
        }
        m.dimensiona(4300);
    } catch (...) {
        informa_error("Informa_Poli en  - Error nº ");
    }
}

void Informa_MDT(double Cota, std::int32_t t, double Pendiente, std::int32_t Debajo) {
    try {
        const auto& d = Dibujo_Actual;
        const auto& R = d.Tr;
        // Triangle 0 is accepted, unlike point 0 or polyline 0.
        if (t < 0 || t > R.NoTri || R.NoTri < 1) return;
        if (t > R.V1.UBound() || t > R.V2.UBound() || t > R.V3.UBound()) return;
        Tip& tp = g_tip;
        Maqueta m(tp);
        const std::int32_t v1 = R.V1[z(t)], v2 = R.V2[z(t)], v3 = R.V3[z(t)];
        // The triangle's own data appears only when both settings are 1; otherwise the tip gives
        // just the terrain's height and slope.
        const bool tres_d = d.Tri.DibujarTrianulos == 1 && d.Tri.ContornoCol == 1;
        if (tres_d) {
            tp.LabI[0].Text = "Triángulo 3D";
            if (Linea_Activa(17)) m.linea(1, "Nº         " + con_blanco(t));
            m.linea(2, "Vértices   " + con_blanco(v1) + "," + con_blanco(v2) + "," + con_blanco(v3));
            if (Linea_Activa(26)) {
                std::string h1, h2, h3;
                if (punto_valido(d, v1) && punto_valido(d, v2) && punto_valido(d, v3)) {
                    h1 = S_FM0(d.Pt.z[z(v1)], 2), h2 = S_FM0(d.Pt.z[z(v2)], 2), h3 = S_FM0(d.Pt.z[z(v3)], 2);
                }
                // The vertex heights are listed only if the second differs from both others at two
                // decimals, as with 10, 12 and 15. Otherwise, or when a vertex names no valid
                // point, the row gives the height passed in.
                if (!h1.empty() && h3 != h2 && h2 != h1) m.linea(3, "Cotas       " + h1 + ", " + h2 + ", " + h3);
                else m.linea(3, "Cota        " + S_FM0(Cota, 3));
            }
            if (Linea_Activa(15)) m.linea(4, "Pendiente   " + S_FM0(Pendiente, 5));
        } else {
            tp.LabI[0].Text = "MDT";
            m.linea(1, "Cota        " + S_FM0(Cota, 3));
            if (Linea_Activa(15)) m.linea(2, "Pendiente   " + S_FM0(Pendiente, 5));
        }
        if (Linea_Activa(tres_d ? 14 : 25)) {
            const std::int32_t c = t <= d.Capa_Tri.UBound() ? d.Capa_Tri[z(t)] : 0;
            // Layer 0 and numbers past nocap are shown as the generic layer, in the triangles' own
            // colour.
            const Capa_Vista k = c >= 1 && c <= d.Cp.nocap ? capa_de(d, c) : Capa_Vista{};
            if (k.vale) m.capa(k.nombre, k.color);
            else m.capa("Genérica", d.Tri.ColorTriangulos);
            m.unidades += 1;
        }
        if (Debajo > 0 && !Vista_3D.Activa && Debajo <= R.V1.UBound() && Debajo <= R.V2.UBound() &&
            Debajo <= R.V3.UBound()) {
            // Below the layer row, where the frame keeps its room.
            tp.LabI[7].Rur = m.daz + 60;
            tp.LabI[7].Text = "Triángulo debajo Nº" + con_blanco(Debajo) + ": " + con_blanco(R.V1[z(Debajo)]) + "," +
                              con_blanco(R.V2[z(Debajo)]) + "," + con_blanco(R.V3[z(Debajo)]);
            tp.LabI[7].Visible = true;
            m.unidades += 1.5;
        }
        m.unidades += 0.5;
        m.dimensiona(0);
        // mide ignores label 7, so the frame is widened here when the row about the triangle below
        // is the longest.
        if (tp.LabI[7].Visible) m.t.Width = std::max(m.t.Width, m.derecho(7) / 14.7 + 10);
    } catch (...) {
        informa_error("Informa_MDT en  - Error nº ");
    }
}

void Curva_Informa(std::int32_t n) {
    try {
        const auto& d = Dibujo_Actual;
        const auto& C = d.Cv;
        if (n < 1) return;
        if (n > C.NoCurvas || n > C.Cv.UBound()) return;
        const T_Curvado0& c = C.Cv[z(n)];
        const std::int32_t nv = std::min(c.nVer, c.Ver.UBound());
        // Row 2 takes the curve's height from vertex 1, so a curve without vertices has nothing to
        // show.
        if (nv < 1) return;
        Tip& t = g_tip;
        const bool maestra = c.Maest == VTrue;
        t.LabI[0].Text = maestra ? "Curva Maestra" : "Curva Fina";
        Maqueta m(t);
        double longitud = 0, area = 0;
        for (std::int32_t k = 2; k <= nv; ++k) {
            const auto &p = c.Ver[z(k - 1)], &q = c.Ver[z(k)];
            longitud += std::hypot(q.X - p.X, q.Y - p.Y);
            area += (p.X - q.X) * 0.5 * (q.Y + p.Y);
        }
        area = std::fabs(area);
        // Ends less than 0.03 apart in both X and Y count as closed, where Informa_Poli asks for
        // equal coordinates. An open curve gets area 0, which drops its row.
        if (!(std::fabs(c.Ver[z(nv)].X - c.Ver[1].X) < 0.03 && std::fabs(c.Ver[z(nv)].Y - c.Ver[1].Y) < 0.03)) area = 0;
        if (Linea_Activa(18)) m.linea(1, "Nº " + entero(n) + blancos(9 - digitos(n)) + "Vértices " + entero(c.nVer));
        m.linea(2, "Cota        " + S_FM0(c.Ver[1].z, 3));
        if (Linea_Activa(19)) m.linea(3, "Longitud    " + S_FM0(longitud, 3) + " m");
        if (Linea_Activa(20) && area > 0) m.linea(4, "Superficie  " + S_FM0(area, 3) + " m2");
        if (Linea_Activa(22)) {
            m.capa("Genérica", maestra ? C.Param.color_m : C.Param.color_F);
            m.unidades += 1;
        }
        m.unidades += 1;
        // The width is fixed, so the rows are not measured here.
        t.Height = 16 * m.unidades;
        t.Width = 220;
    } catch (...) {
        informa_error("Curva Informa - Error nº ");
    }
}

void Texto_Informa(std::int32_t n) {
    try {
        const auto& d = Dibujo_Actual;
        if (n < 1 || n > d.TeX.NoTex || n > d.TeX.TeX.UBound()) return;
        const T_Texto& x = d.TeX.TeX[z(n)];
        Tip& t = g_tip;
        t.LabI[0].Text = "Texto";
        Maqueta m(t);
        if (Linea_Activa(10)) m.linea(1, "Nº " + entero(n));
        if (Linea_Activa(11)) {
            m.linea(2, "Nombre    " + x.Text);
            // The name row sets the starting width because the text can be of any length; later
            // only the layer labels can widen it.
            m.borde = std::floor(m.derecho(2));
            m.linea(3, "Altura    " + S_FM0(x.Alto, 2));
        }
        if (Linea_Activa(12)) m.linea(4, "Estilo      " + (x.estilo.empty() ? std::string("Arial") : x.estilo));
        const Capa_Vista k = capa_de(d, x.CAP);
        // A text whose layer does not exist leaves through the handler below: it is reported, with
        // the rows already written but the size not updated.
        if (!k.vale) throw VbError(9, "Subíndice fuera del intervalo");
        m.capa(k.nombre, k.color);
        m.borde = std::max({m.borde, m.derecho(5), m.derecho(6)});
        m.unidades += 1.5;
        t.Height = 16 * m.unidades;
        t.Width = m.borde / 14.7 + 10 + 50;
    } catch (...) {
        informa_error("Texto Informa - Error nº ");
    }
}

void Tip_Coloca(double Xs, double Ys, double SW, double SH) {
    Tip& t = g_tip;
    // Near the right edge the tip shifts left: Xs 700, width 300 and SW 800 give Xs 480 and Left
    // 495. Near the bottom it moves above the pointer: Ys 500, height 100 and SH 600 give Ys 370,
    // so the tip spans 395 to 495.
    if (t.Width + Xs + 20 > SW) Xs = SW - t.Width - 20;
    if (t.Height + Ys + 40 > SH) Ys = Ys - t.Height - 30;
    t.Rur = Ys + 25;
    t.Left = Xs + 15;
}

std::int32_t Texto_Cercano(const t_Dibujo_Actual& d, double X, double Y, double T) {
    // The loop runs to the end and a later hit replaces an earlier one, so the highest-numbered
    // text wins; -1 means none.
    std::int32_t hallado = -1;
    const std::int32_t nt = std::min(d.TeX.NoTex, d.TeX.TeX.UBound());
    const std::int32_t nocap = d.Cp.nocap;
    for (std::int32_t i = 1; i <= nt; ++i) {
        const T_Texto& t = d.TeX.TeX[z(i)];
        const std::int32_t capa = t.CAP > nocap ? nocap : t.CAP;  // read as the renderer draws it, not stored
        if (capa < 0 || capa > d.Cp.Capas.UBound() || d.Cp.Capas[z(capa)].activa != VTrue) continue;
        const int tipo = static_cast<int>(S_Val(t.Tipo));
        double x2 = t.X2, y2 = t.Y2;
        // Below type 5 the far end is estimated, not read, at 0.7 of the height per character:
        // four characters of height 2 give a length of 5.6.
        if (tipo < 5) Polar_a_XY(t.X1, t.Y1, t.Angl + 100, 0.7 * t.Alto * static_cast<double>(caracteres(t.Text)), x2, y2);
        double Sx = t.X1, Sy = t.Y1, Ex = x2, Ey = y2;
        // Types 5 to 7 are hit on a line displaced by the third point: type 5 shifts the base line
        // by that point's distance, type 6 lays it level at Y3 and type 7 upright at X3.
        if (tipo == 5) {
            const double dd = Distancia_Punto_Segmento(t.X3, t.Y3, t.X1, t.Y1, x2, y2);
            Segmento_Desplazado(t.X1, t.Y1, x2, y2, Sx, Sy, Ex, Ey, dd);
        } else if (tipo == 6) {
            Sy = Ey = t.Y3;
        } else if (tipo == 7) {
            Sx = Ex = t.X3;
        }
        if (Punto_Cerca_Segmento(X, Y, Sx, Sy, Ex, Ey, T)) hallado = i;
    }
    return hallado;
}

std::int32_t Curva_Cercana_Cota(const t_Dibujo_Actual& d, double X, double Y, double Z, double T) {
    const auto& C = d.Cv;
    const double e = d.Tri.EquidFinas;
    const std::int32_t n = std::min(C.NoCurvas, C.Cv.UBound());
    for (std::int32_t i = 1; i <= n; ++i) {
        const auto& c = C.Cv[z(i)];
        const std::int32_t nv = std::min(c.nVer, c.Ver.UBound());
        // The height test spares the walk over the segments. With e 1 and Z 102.4, curves at 102
        // and 103 are examined and one at 101 is not; with e 0 none is.
        if (nv < 1 || !(c.Ver[1].z > Z - e && c.Ver[1].z < Z + e)) continue;
        for (std::int32_t k = 2; k <= nv; ++k)
            if (Punto_Cerca_Segmento(X, Y, c.Ver[z(k - 1)].X, c.Ver[z(k - 1)].Y, c.Ver[z(k)].X, c.Ver[z(k)].Y, T))
                return i;
    }
    // Zero can mean no curve because curve numbers start at 1.
    return 0;
}

void Propiedades_Rapidas(double X, double Y, std::int32_t PtoCercano, double SW, double SH) {
    Tip& t = g_tip;
    try {
        auto& d = Dibujo_Actual;
        auto& st = vlm::ordenes::interaccion();
        const bool buscando = Estado_Orden.Buscando_Cercano;
        const double EE = d.Zm.EE;
        const double Xs = vlm::Pantalla_X(X), Ys = vlm::Pantalla_Y(Y);
        double Z = 0;
        t.Prop_Encontrada = false;
        // -1 stands for no triangle, since 0 is a valid number. These results are cleared before
        // the early return, so none survives from the last pointer position.
        t.Tri_Tocado = t.Tri_Debajo = -1;
        const bool pick = vlm::cercania::Ayudas.shpPol_Visible;
        // After a call that found a contour line, this one skips polylines, points and texts and
        // goes straight to the terrain. The mark is cleared first, so if no contour is found now,
        // the next call makes the full search.
        const bool curva_previa = t.Curva_Señalada > 0;
        t.Curva_Señalada = 0;
        if (!curva_previa) {
            // Leaves the tip's visibility, place and coordinate read-out as they were.
            if (PtoCercano < 1 && !pick && !st.Snap_Punto) return;
            // Polylines.
            if (PtoCercano < 1 && d.Pols.DibujaPol == 1 && d.Cn.NoPoli > 0) {
                // When the search is skipped, the polyline already held in the interaction state
                // is the one shown.
                if (!buscando && st.Orden_Actual != "CrearTrian") {
                    // Copies, so X and Y remain the pointer's position for the searches below.
                    double x = X, y = Y;
                    std::int32_t K = 0;
                    vlm::cercania::Polilinea_cercana(x, y, st.Pol_Cercana, K);
                }
                if (st.Pol_Cercana >= 1) {
                    st.Pol_Permuta = 0;
                    Informa_Poli(st.Pol_Cercana);
                    t.Prop_Encontrada = true;
                    t.Pto_Informado = -1;
                }
            }
            // Points.
            if (!pick && !t.Prop_Encontrada &&
                (d.Pun.DibujaPtos == 1 || d.Sel_Pol.n > 0 || d.Pols.DibujaPol == 1) && PtoCercano >= 1) {
                t.Pto_Informado = PtoCercano;
                t.Prop_Encontrada = true;
                Punto_Informa(PtoCercano, st.Ptos_Cerca_N);
            }
            // Texts.
            if (!pick && d.Pun.posNum == 1 && !t.Prop_Encontrada && d.TeX.NoTex > 0) {
                // The tolerance is six screen units turned into drawing units by EE: at 0.5 it
                // reaches 3.
                if (!buscando) st.Tex_Cercano = Texto_Cercano(d, X, Y, 6 * EE);
                if (st.Tex_Cercano > 0) {
                    Texto_Informa(st.Tex_Cercano);
                    t.Prop_Encontrada = true;
                }
            }
        }
        const bool en_3d = Vista_3D.Activa;
        // The model's damage flag, its index checked first; asked only where
        // the tip reads the model, so a hover that found a point pays no
        // check of the model after an edit.
        auto& ix = vlm::cercania::indice_triangulos();
        const auto sano = [&] {
            ix.Actualiza(d);
            return !ix.Dañado;
        };
        // Contour lines: only those within a minor interval of the height here.
        // A damaged model is never searched: the terrain's search would repair it.
        if (!t.Prop_Encontrada && d.Tr.NoTri >= 0 && d.Tri.EstiloCurvas >= 1 && d.Tri.DibujarCurvado == 1 && !en_3d &&
            d.Cv.NoCurvas > 0 && sano()) {
            const std::int32_t tri = Triangulo_Tocado(X, Y, 0);
            if (tri >= 0 && tri <= d.Tr.NoTri && tri <= d.Tr.V1.UBound() && tri <= d.Tr.V2.UBound() &&
                tri <= d.Tr.V3.UBound()) {
                const std::int32_t a = d.Tr.V1[z(tri)], b = d.Tr.V2[z(tri)], c = d.Tr.V3[z(tri)];
                if (punto_valido(d, a) && punto_valido(d, b) && punto_valido(d, c))
                    Z = Cota_en_Triangulo(d.Pt.X[z(a)], d.Pt.Y[z(a)], d.Pt.z[z(a)], d.Pt.X[z(b)], d.Pt.Y[z(b)],
                                          d.Pt.z[z(b)], d.Pt.X[z(c)], d.Pt.Y[z(c)], d.Pt.z[z(c)], X, Y);
                const std::int32_t n = Curva_Cercana_Cota(d, X, Y, Z, 3 * EE);
                if (n > 0) {
                    t.Curva_Señalada = n;
                    Curva_Informa(n);
                    t.Prop_Encontrada = true;
                }
            }
        }
        // Terrain triangles, through the model's indexed hit search.
        if (!pick && !t.Prop_Encontrada && d.Tr.NoTri >= 0 && st.Orden_Actual != "CrearTrian" && sano()) {
            const std::int32_t tri = Triangulo_Tocado(X, Y, 0);
            if (tri >= 0 && tri <= d.Tr.NoTri && tri <= d.Tr.V1.UBound() && tri <= d.Tr.V2.UBound() &&
                tri <= d.Tr.V3.UBound()) {
                const std::int32_t a = d.Tr.V1[z(tri)], b = d.Tr.V2[z(tri)], c = d.Tr.V3[z(tri)];
                // Starting at tri + 1 asks for another triangle after the one found. The 3D view
                // makes no second search and passes -1.
                const std::int32_t debajo = en_3d ? -1 : Triangulo_Tocado(X, Y, tri + 1);
                if (punto_valido(d, a) && punto_valido(d, b) && punto_valido(d, c) &&
                    (d.Tri.DibujarTrianulos == 1 || d.Tri.DibujarCurvado == 1)) {
                    const auto& P = d.Pt;
                    Z = Cota_en_Triangulo(P.X[z(a)], P.Y[z(a)], P.z[z(a)], P.X[z(b)], P.Y[z(b)], P.z[z(b)],
                                          P.X[z(c)], P.Y[z(c)], P.z[z(c)], X, Y);
                    const double pte = Pendiente_Triangulo(P.X[z(a)], P.Y[z(a)], P.z[z(a)], P.X[z(b)], P.Y[z(b)],
                                                           P.z[z(b)], P.X[z(c)], P.Y[z(c)], P.z[z(c)]);
                    Informa_MDT(Z, tri, pte, debajo);
                    t.Tri_Tocado = tri;
                    // Tri_Menu is not cleared at the start as Tri_Tocado is, so it keeps the last
                    // triangle found while the pointer is elsewhere.
                    t.Tri_Menu = tri;
                    t.Prop_Encontrada = true;
                    if (debajo >= 0 && !en_3d) {
                        t.Tri_Debajo = debajo;
                        t.Tri_Menu = debajo;  // the context menu works on the one below
                    }
                }
            }
        }
        if (st.Dos_Puntos.ON == VTrue) return;
        // The tip is only placed or hidden here; this function does not set Visible to true.
        if (t.Prop_Encontrada) Tip_Coloca(Xs, Ys, SW, SH);
        else t.Visible = false;
        // The status-bar read-out: the point under the pointer, else the pointer.
        if (punto_valido(d, PtoCercano))
            t.Coordenadas = S_FM0(d.Pt.X[z(PtoCercano)], 3) + ", " + S_FM0(d.Pt.Y[z(PtoCercano)], 3) + ", " +
                            S_FM0(d.Pt.z[z(PtoCercano)], 3);
        else if (!en_3d) t.Coordenadas = S_FM0(X, 3) + ", " + S_FM0(Y, 3) + ", " + S_FM0(Z, 3);
        else t.Coordenadas.clear();
    } catch (...) {
        informa_error("Propiedades_Rapidas en  - Error nº ");
    }
}

}  // namespace vlm::informacion
