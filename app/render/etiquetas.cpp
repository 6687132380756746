/*
 * Writes contour elevations onto the drawing as rotated texts and takes them off again. The
 * automatic command and the line-crossing command both pick contours through curva and
 * se_etiqueta, take the text from Etiqueta_Cota, measure its width, find a base point and reading
 * azimuth on the polyline, and hand them to Etiqueta_Crea. The global settings are shared by all
 * of them; the dialog reads them from the store first and writes them back once accepted. The
 * drawing tables walked here (contours, layers, texts) count their entries from 1, while the
 * vertices of a contour start at 0.
 */
#include "app/core/servicios/vista.h"
#include "app/core/servicios/ordenes.h"
#include "app/core/servicios/terreno.h"
#include "app/render/etiquetas.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <vector>

#include "app/core/entities/puntos.h"
#include "app/core/entities/textos.h"
#include "app/core/model/estado.h"
#include "app/core/util/topografia.h"
#include "app/render/salida.h"
#include "app/render/servicios_render.h"
#include "app/core/servicios/reinicio.h"
#include "common/errores.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_prop/c_prop1.h"
#include "platform/dialogs/dialogos.h"

namespace msg = vlm::platform::msg;

// These defaults are repeated in the reset function below and again as fallbacks in
// Etiquetas_Lee_Ajustes, so a change to one has to be made in all three places.
std::string Etiq_Capa = "Etiquetas";
std::int32_t Etiq_Color = 11578544;
double Etiq_Altura = 0.2;
std::int16_t Etiq_Decimales = 2;
// With 0 every contour is labelled; with another value, just those whose Maest flag is set.
std::int16_t Etiq_Maestras = 1;
// Distance measured along the contour between automatic labels, in the same units as the text
// height.
double Etiq_Equidistancia = 50;

namespace {
// The running program's copies of the labelling settings, read again by its dialog.
const bool reinicio_registrado = vlm::Reinicio_Registra([] {
    Etiq_Capa = "Etiquetas";
    Etiq_Color = 11578544;
    Etiq_Altura = 0.2;
    Etiq_Decimales = 2;
    Etiq_Maestras = 1;
    Etiq_Equidistancia = 50;
});
}  // namespace

namespace {

constexpr const char* kVelmora = "Velmora";
constexpr const char* kArea = "Etiquetado";

struct P2 {
    double x = 0, y = 0;
};
double dist(P2 a, P2 b) { return std::hypot(b.x - a.x, b.y - a.y); }
double azimut(P2 a, P2 b) {
    double az = 0, d = 0;
    Distancia_Acimut_2P(a.x, a.y, b.x, b.y, az, d);
    return az;
}
// Azimuths use a turn of 400 with 0 along +y and 100 along +x, so polar({0, 0}, 100, 5) gives (5,
// 0). Adding or subtracting 200 reverses a direction, and 100 gives its normal.
P2 polar(P2 a, double az, double d) {
    P2 r;
    Polar_a_XY(a.x, a.y, az, d, r.x, r.y);
    return r;
}
// Point at distance t from A towards V.
P2 hacia(P2 A, P2 V, double t) {
    const double l = dist(A, V);
    // Two equal vertices give no direction, and the division below would be by zero. The distance
    // t is not clamped: a t greater than l lands beyond V, and a negative one behind A.
    if (l == 0) return A;
    return {A.x + (V.x - A.x) * t / l, A.y + (V.y - A.y) * t / l};
}

// Rethinks nothing itself: it reads std::current_exception, so it has to be called from inside a
// catch block.
void informa(const char* prefijo) {
    vlm::informe_errores(vlm::mensaje_de_error(prefijo, vlm::error_de(std::current_exception())), prefijo);
}

bool hay_mdt() { return Dibujo_Actual.Tr.NoTri >= 1; }

// Vertices 0..nVer of contour i that exist (a count beyond the array is cut).
std::int32_t vertices(const T_Curvado0& c) { return std::min(c.nVer, c.Ver.UBound()); }
// Expects k between 0 and vertices(c); callers bound their loops with that count.
P2 vert(const T_Curvado0& c, std::int32_t k) {
    const T_vert0& v = c.Ver[static_cast<std::size_t>(k)];
    return {v.X, v.Y};
}

// Null stands for an index outside 1..NoCurvas, one beyond the array, or a contour whose vertex
// array is empty. A caller holding a non-null result can therefore read Ver[0], but must still
// check vertices(c) >= 1 before relying on a segment.
const T_Curvado0* curva(std::int32_t i) {
    const auto& Cv = Dibujo_Actual.Cv;
    if (i < 1 || i > Cv.NoCurvas || i > Cv.Cv.UBound()) return nullptr;
    const auto& c = Cv.Cv[static_cast<std::size_t>(i)];
    return c.Ver.UBound() >= 0 ? &c : nullptr;
}

bool se_etiqueta(const T_Curvado0& c) { return Etiq_Maestras == 0 || es_cierto(c.Maest); }

double longitud(const T_Curvado0& c) {
    const std::int32_t n = vertices(c);
    double L = 0;
    for (std::int32_t k = 1; k <= n; ++k) L += dist(vert(c, k - 1), vert(c, k));
    return L;
}

// The length of every segment of one contour, measured once: the contour's
// length and the walk to its labels read them, so the labelling makes one
// pass over the vertices. The buffer is kept from contour to contour.
class Largos {
public:
    // Segment k (1..n) of c; returns the contour's length.
    double mide(const T_Curvado0& c) {
        const std::int32_t n = vertices(c);
        // One slot more than the segments, so that index k is the segment ending at vertex k. The
        // max keeps the size at 1 or more when the contour has no usable vertices, which makes the
        // write to slot 0 valid.
        l_.resize(static_cast<std::size_t>(std::max(n, 0)) + 1);
        l_[0] = 0;
        double L = 0;
        for (std::int32_t k = 1; k <= n; ++k) {
            const double d = dist(vert(c, k - 1), vert(c, k));
            l_[static_cast<std::size_t>(k)] = d;
            L += d;
        }
        return L;
    }
    double operator[](std::int32_t k) const { return l_[static_cast<std::size_t>(k)]; }

private:
    std::vector<double> l_;
};

// A walk along one contour that keeps the length done so far, so that the
// labels at E, 2E, 3E ... are found in one walk over its measured segments.
class Recorrido {
public:
    // L must be the sum that mide returned for this same contour. The contour and the measured
    // lengths are held by reference, so both must outlive the walk, and the Largos must not
    // measure another contour while the walk is in use.
    Recorrido(const T_Curvado0& c, const Largos& l, double L) : c_(c), l_(l), n_(vertices(c)), L_(L) {}

    // Start point F at the distance d along the contour and its segment;
    // false when no label of width w fits from there on.
    bool busca(double d, double w, P2& F, std::int32_t& seg) {
        // The walk in locals, written back once: the loop runs over every
        // vertex of the contour.
        std::int32_t k = k_;
        // acum is the length up to the end of segment k, and largo is the length of segment k
        // alone, so acum - largo is where the segment begins. Successive calls must ask for
        // distances that do not decrease, because the walk does not go back.
        double acum = acum_, largo = largo_;
        bool hay = false;
        while (true) {
            if (k >= 1) {
                // Room is judged from the end of the segment, not from F: two label widths must
                // remain after it. The sum stays as it is after this break, so a later call with
                // the same or a larger w fails here too.
                if (acum + 2 * w > L_) break;
                if (acum >= d) {
                    // With segments of length 10 and d = 25, the walk stops at k = 3 with acum =
                    // 30, and F lies 25 - (30 - 10) = 5 along that segment.
                    F = hacia(vert(c_, k - 1), vert(c_, k), d - (acum - largo));
                    seg = k;
                    hay = true;
                    break;
                }
            }
            if (k >= n_) break;
            ++k;
            largo = l_[k];
            acum += largo;
        }
        // Saved on failure as well as on success. The segment just found is kept, since the next
        // distance may fall on it again, and the loop tests the current segment before advancing.
        k_ = k, acum_ = acum, largo_ = largo;
        return hay;
    }

private:
    const T_Curvado0& c_;
    const Largos& l_;
    std::int32_t n_;
    double L_;
    std::int32_t k_ = 0;
    double acum_ = 0, largo_ = 0;
};

// From F on segment k towards the last vertex: the point of the contour at
// the straight distance w from F; false when the contour stays nearer.
bool extremo_adelante(const T_Curvado0& c, P2 F, std::int32_t k, double w, P2& G) {
    const std::int32_t n = vertices(c);
    P2 A = F;
    double fa = 0;  // dist(F, A), carried from the step before
    for (std::int32_t j = k; j <= n; ++j) {
        const P2 V = vert(c, j);
        const double fv = dist(F, V);
        if (fv > w) {
            // Here fa <= w < fv, so the divisor is positive. The place is found by proportion of
            // the two distances from F: with w = 5, fa = 3, fv = 7 and a segment of length 6, it
            // is 2 * 6 / 4 = 3 past A. This is exact while F, A and V are in line, and approximate
            // after a bend.
            G = hacia(A, V, (w - fa) * dist(A, V) / (fv - fa));
            return true;
        }
        A = V;
        fa = fv;
    }
    return false;
}

// Base and reading azimuth of a label from F to G, read left to right.
void lectura(P2 F, P2 G, P2& base, double& az) {
    az = azimut(F, G);
    // An azimuth between 200 and 400 points to the left, and the text would read upside down.
    // Starting from G and turning by half a turn covers the same stretch the other way: 300
    // becomes 500, the same direction as 100.
    if (az > 200 && az < 400) {
        base = G;
        az += 200;
    } else {
        base = F;
    }
}

void posicion(const T_Curvado0& c, Recorrido& r, double d, double w, double& X, double& Y, double& az,
              std::int16_t& encontrado) {
    P2 F;
    std::int32_t k = 0;
    // When there is no room, X, Y and az keep the caller's values and this 0 is the sole sign of
    // it.
    encontrado = 0;
    if (!r.busca(d, w, F, k)) return;
    P2 G, base = F;
    // A contour that curls back within the label width: the place is F and
    // the reading azimuth stays as it was.
    if (extremo_adelante(c, F, k, w, G)) lectura(F, G, base, az);
    X = base.x;
    Y = base.y;
    encontrado = -1;
}

void muestra_textos() {
    Dibujo_Actual.Pun.posNum = 1;
    if (auto& f = vlm::render::servicios_render().Dibuja_Textos) f();
}

}  // namespace

namespace vlm::render {

std::string Etiqueta_Cota(double z, int decimales, bool automatico) {
    // A count outside 0..5 falls back to 2, so a setting of 7 still gives a text with two
    // decimals.
    int n = (decimales >= 0 && decimales <= 5) ? decimales : 2;
    if (automatico && n == 0) n = 2;
    std::string s = S_FM0(z, n);
    const char* sep = std::localeconv()->decimal_point;
    if (sep && *sep && *sep != '.') {
        const auto p = s.find('.');
        // Replaces the first point alone; a text without decimals has none and passes unchanged.
        if (p != std::string::npos) s.replace(p, 1, sep);
    }
    return s;
}

std::int32_t Capa_Etiquetas() {
    auto& Cp = Dibujo_Actual.Cp;
    for (std::int32_t i = 1; i <= Cp.nocap && i <= Cp.Capas.UBound(); ++i) {
        auto& c = Cp.Capas[static_cast<std::size_t>(i)];
        // The first layer with the configured name wins, and it is switched on so that the new
        // labels can be seen.
        if (c.Nombre == Etiq_Capa) {
            c.activa = VTrue;
            return i;
        }
    }
    Capa_Añade_Rapida(Etiq_Capa, -1, Etiq_Color, 0);
    // The count after the addition serves as the index, which relies on the new layer being placed
    // last.
    return Cp.nocap;
}

void Etiqueta_Crea(const std::string& texto, double X, double Y, double az, std::int32_t capa) {
    // For az = 100 and a height of 0.2, the base moves 0.125 towards azimuth 200, that is, below
    // the line, and the text angle passed on is 0, a horizontal text.
    const P2 B = polar({X, Y}, az + 100, Etiq_Altura / 1.6);
    const std::int32_t antes = Dibujo_Actual.TeX.NoTex;
    Crea_Texto_Curvado(texto, B.x, B.y, az - 100, Etiq_Altura, 1, "Arial");
    auto& tx = Dibujo_Actual.TeX;
    // The layer is set only if the call added exactly one text; otherwise the last entry would be
    // some older text, and its layer would be overwritten.
    if (tx.NoTex == antes + 1) tx.TeX[static_cast<std::size_t>(tx.NoTex)].CAP = static_cast<std::int16_t>(capa);
}

void Etiquetas_Lee_Ajustes() {
    // The key names have to match, letter for letter, those written at the end of
    // Rotular_curva_Propiedades; changing one side alone would make the saved value unreachable.
    Etiq_Capa = R_Lee_un_dato_en_Win(kVelmora, kArea, "Capa", "Etiquetas");
    Etiq_Color = static_cast<std::int32_t>(S_Val(R_Lee_un_dato_en_Win(kVelmora, kArea, "Color 1", "11578544")));
    Etiq_Altura = S_Val(R_Lee_un_dato_en_Win(kVelmora, kArea, "altur", "0.2"));
    Etiq_Decimales = static_cast<std::int16_t>(S_Val(R_Lee_un_dato_en_Win(kVelmora, kArea, "Deciamles", "2")));
    const std::string m = R_Lee_un_dato_en_Win(kVelmora, kArea, "Maestras", "1");
    // Accepts the word "True" as well as a non-zero number, because S_Val alone works on numbers.
    Etiq_Maestras = (m == "True" || S_Val(m) != 0) ? 1 : 0;
    Etiq_Equidistancia = S_Val(R_Lee_un_dato_en_Win(kVelmora, kArea, "Equidistancia", "50"));
    // Written as a negated comparison so that a NaN is replaced too, along with zero and negative
    // values. The automatic labels advance by this step.
    if (!(Etiq_Equidistancia > 0)) Etiq_Equidistancia = 50;
}

}  // namespace vlm::render

void Rotular_curva_Propiedades(std::int16_t& modo) {
    try {
        auto& so = vlm::servicio_ordenes();
        if (so.Orden_Actual && so.Orden_Actual() == "Etiquetado") return;
        if (!hay_mdt()) {
            vlm::platform::dialogos().MsgBox("No hay MDT creado", msg::Critical, "Etiquetar curvado:");
            return;
        }
        if (Dibujo_Actual.Cv.NoCurvas <= 0)
            vlm::Curvado_Callado(es_cierto(Dibujo_Actual.Cv.Param.Hecho));  // silently, as they were made
        const bool automatico = modo == -1;
        vlm::render::Etiquetas_Lee_Ajustes();
        c_Prop1 p;
        p.Caption = automatico ? "Etiquetar automáticamente:" : "Etiquetar por alineación:";
        // The order of the Add calls fixes the row numbers read back below: 1 layer, 2 colour, 3
        // height, 4 decimals, and 5 either the equidistance or the index-contour choice, depending
        // on the mode.
        p.Add(p0_Texto__, "Capa", Etiq_Capa);
        p.Add(p1_Colores, "Color", std::string(), 0, Etiq_Color);
        p.Add(p0_Texto__, "Altura", vlm::texto_de(Etiq_Altura));
        p.Add(p0_Texto__, "Decimales", vlm::texto_de(static_cast<long long>(Etiq_Decimales)));
        if (automatico) p.Add(p7_ValorDc, "Equidistancia", Etiq_Equidistancia, 0, 0, true, false, 2);
        else p.Add(p4_SiNo_10, "Solo maestras", std::string(Etiq_Maestras ? "Si" : "No"));
        // The height and decimals are typed as text: read whole by the window.
        p.Numero_Necesario(3);
        p.Numero_Necesario(4);
        p.Show();
        if (p.A_Anular || !p.Cambios) {
            modo = -1;
            return;
        }
        Etiq_Capa = vlm::texto_de_variante(p.PropertyGet(1));
        Etiq_Color = p.Filas()[2].Color;
        Etiq_Altura = S_Val(vlm::texto_de_variante(p.PropertyGet(3)));
        Etiq_Decimales = static_cast<std::int16_t>(std::nearbyint(S_Val(vlm::texto_de_variante(p.PropertyGet(4)))));
        if (automatico) {
            Etiq_Equidistancia = vlm::numero_de_variante(p.PropertyGet(5));
            // The step must be at least three text heights, 0.6 for a height of 0.2. On refusal
            // the typed values stay in the globals but are not stored, and the next opening of the
            // dialog reads the stored ones over them.
            if (Etiq_Equidistancia == 0 || Etiq_Equidistancia < 3 * Etiq_Altura) {
                vlm::platform::dialogos().MsgBox("La esquidistacia es nula o muy pequeña, aumentala", msg::Critical,
                                                 "Etiquetado automatico:");
                modo = -1;
                return;
            }
            // Automatic labelling is confined to index contours. The value is stored below as
            // well, so the next dialog for labels along a line opens with "Si".
            Etiq_Maestras = 1;
        } else {
            Etiq_Maestras = vlm::numero_de_variante(p.PropertyGet(5)) == 1 ? 1 : 0;
        }
        modo = 0;
        R_Grabar_un_dato_en_Win(kVelmora, kArea, "Capa", std::string_view(Etiq_Capa));
        R_Grabar_un_dato_en_Win(kVelmora, kArea, "Color 1", Etiq_Color);
        R_Grabar_un_dato_en_Win(kVelmora, kArea, "altur", Etiq_Altura);
        R_Grabar_un_dato_en_Win(kVelmora, kArea, "Deciamles", Etiq_Decimales);
        R_Grabar_un_dato_en_Win(kVelmora, kArea, "Maestras", Etiq_Maestras);
        R_Grabar_un_dato_en_Win(kVelmora, kArea, "Equidistancia", Etiq_Equidistancia);
    } catch (...) {
        informa("Rotular curva Propiedades  - Error nº ");
    }
}

void Rotula_curvado_Orden() {
    std::int16_t modo = 0;
    Rotular_curva_Propiedades(modo);
    if (modo != 0) return;
    if (auto& f = vlm::servicio_ordenes().Etiquetado_Inicia) f();
}

void Rotula_curvado_Alineacion(double X1, double Y1, double X2, double Y2) {
    try {
        const auto& Cv = Dibujo_Actual.Cv;
        if (Cv.NoCurvas <= 0) return;
        const std::int32_t capa = vlm::render::Capa_Etiquetas();
        for (std::int32_t i = 1; i <= Cv.NoCurvas; ++i) {
            const T_Curvado0* pc = curva(i);
            if (!pc || !se_etiqueta(*pc)) continue;
            const T_Curvado0& c = *pc;
            const std::int32_t n = vertices(c);
            // One elevation serves the whole contour, so its text and width are worked out once,
            // before looking for crossings. Each segment crossed then gets a label of its own.
            const std::string s = vlm::render::Etiqueta_Cota(n >= 1 ? c.Ver[1].z : c.Ver[0].z, Etiq_Decimales, false);
            const double w = Texto_Ancho(s, Etiq_Altura, "Arial"), hw = w / 2;
            for (std::int32_t k = 1; k <= n; ++k) {
                const P2 a = vert(c, k - 1), b = vert(c, k);
                P2 X;
                if (!Cruce_Segmentos(a.x, a.y, b.x, b.y, X1, Y1, X2, Y2, X.x, X.y)) continue;
                // Forward end.
                P2 F = X, A = X;
                bool hallado = false;
                for (std::int32_t j = k; j <= n && !hallado; ++j) {
                    const P2 V = vert(c, j);
                    const double xa = dist(X, A), xv = dist(X, V);
                    if (xv > hw) {
                        // Half a label width forward from the crossing X, by the same proportion
                        // as in extremo_adelante. The backward search does the same, so the label
                        // ends up centred on the crossing.
                        F = hacia(A, V, (hw - xa) * dist(A, V) / (xv - xa));
                        hallado = true;
                    } else {
                        F = A;  // the start of the last segment examined
                        A = V;
                    }
                }
                // Backward end (down to vertex 0 on the first segment).
                const std::int32_t tope = k == 1 ? 0 : 1;
                // Used as it stands when no vertex behind the crossing is farther than half the
                // width.
                P2 G = vert(c, tope);
                A = X;
                for (std::int32_t j = k - 1; j >= tope; --j) {
                    const P2 V = vert(c, j);
                    const double xa = dist(X, A), xv = dist(X, V);
                    if (xv > hw) {
                        G = hacia(A, V, (hw - xa) * dist(A, V) / (xv - xa));
                        break;
                    }
                    A = V;
                }
                double az = 0, cuerda = 0;
                Distancia_Acimut_2P(F.x, F.y, G.x, G.y, az, cuerda);
                P2 base = F;
                // The azimuth runs from the forward end F to the backward end G. If it points
                // left, the text starts at G instead; unlike in lectura, exactly 200 is turned as
                // well.
                if (az >= 200) {
                    base = G;
                    az += 200;
                }
                if (2 * w > cuerda) vlm::render::Etiqueta_Crea(s, base.x, base.y, az, capa);
            }
        }
        muestra_textos();
    } catch (...) {
        informa("Rotula_curvado - Error nº ");
    }
}

void Rotula_curvado_elimina() {
    try {
        auto& tx = Dibujo_Actual.TeX;
        const std::int32_t n = std::min(tx.NoTex, tx.TeX.UBound());
        std::int32_t m = 0;
        for (std::int32_t i = 1; i <= n; ++i) {
            // JustV alone decides, whatever the layer or content of the text. Kept texts slide
            // down over the removed ones: with A, label, B, label, B moves from slot 3 to slot 2
            // and m ends at 2.
            if (tx.TeX[static_cast<std::size_t>(i)].JustV == 1) continue;
            ++m;
            if (m != i) tx.TeX[static_cast<std::size_t>(m)] = std::move(tx.TeX[static_cast<std::size_t>(i)]);
        }
        // Compared with the stored count rather than n, so a count larger than the array is also
        // corrected and the array resized to match.
        const bool cambio = m != tx.NoTex;
        tx.NoTex = m;
        if (cambio) {
            tx.TeX.ReDimPreserve(m);
            if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
        }
    } catch (...) {
        informa("Rotula_curvado_elimina - Error nº ");
    }
}

double Curva_Longitud(std::int32_t i) {
    const T_Curvado0* c = curva(i);
    return c ? longitud(*c) : 0;
}

void Rotula_curvado_Posicion(std::int32_t i, double d, double, double w, double& X, double& Y, double& az,
                             std::int16_t& encontrado) {
    encontrado = 0;
    const T_Curvado0* c = curva(i);
    if (!c) return;
    // Each call measures the contour and starts a new walk, so distances may be asked in any
    // order, at the price of a full pass every time.
    Largos largos;
    const double L = largos.mide(*c);
    Recorrido r(*c, largos, L);
    posicion(*c, r, d, w, X, Y, az, encontrado);
}

void Rotula_curvado() {
    try {
        if (!hay_mdt()) {
            vlm::platform::dialogos().MsgBox("No hay MDT creado", msg::Critical, "Etiquetar curvado:");
            return;
        }
        if (Dibujo_Actual.Cv.NoCurvas <= 0)
            vlm::Curvado_Callado(es_cierto(Dibujo_Actual.Cv.Param.Hecho));  // silently, as they were made
        std::int16_t modo = -1;
        Rotular_curva_Propiedades(modo);
        // The dialog leaves modo untouched when it returns early, so the -1 passed in ends the
        // command in those cases as well as on a cancel.
        if (modo == -1) return;
        const std::int32_t capa = vlm::render::Capa_Etiquetas();
        const double h = Etiq_Altura, E = Etiq_Equidistancia;
        const auto& Cv = Dibujo_Actual.Cv;
        // Declared outside the loop on purpose of the fallback in posicion: where a contour curls
        // back within the label width, the label takes the azimuth of the one before, even from
        // another contour.
        double az_previo = 0;
        Largos largos;
        for (std::int32_t i = 1; i <= Cv.NoCurvas; ++i) {
            const T_Curvado0* pc = curva(i);
            if (!pc || !se_etiqueta(*pc)) continue;
            const T_Curvado0& c = *pc;
            const std::int32_t n = vertices(c);
            if (n < 1) continue;
            const std::string s = vlm::render::Etiqueta_Cota(c.Ver[1].z, Etiq_Decimales, true);
            const double w = Texto_Ancho(s, h, "Arial");
            const double L = largos.mide(c);
            const P2 P0 = vert(c, 0), PN = vert(c, n);
            P2 horizontal = P0;
            auto etiqueta_extremo = [&](P2 P, double az) {
                // The end label runs from P along az for its width. If that direction points left,
                // the text starts at the far end and reads back towards P, covering the same
                // stretch.
                if (az > 200 && az < 400) vlm::render::Etiqueta_Crea(s, polar(P, az, w).x, polar(P, az, w).y, az + 200, capa);
                else vlm::render::Etiqueta_Crea(s, P.x, P.y, az, capa);
            };
            // End labels need ends more than 12 text heights apart, 2.4 for a height of 0.2, which
            // leaves out closed contours. Ends sharing an x or a y are left out too.
            if (dist(P0, PN) > 12 * h && P0.x != PN.x && P0.y != PN.y) {
                std::int32_t j = 1;
                while (j < n && !(dist(P0, vert(c, j)) > w / 2)) ++j;
                // The direction comes from the first vertex more than half a width away, so a tiny
                // first segment does not set it. It points from that vertex to P0, placing the
                // label beyond the end of the line.
                etiqueta_extremo(P0, azimut(vert(c, j), P0));
                if (L > 3 * w) {
                    std::int32_t m = n - 2;
                    while (m >= 0 && !(dist(PN, vert(c, m)) > w / 2)) --m;
                    double az = 0;
                    if (m >= 0) {
                        // Continues the contour past PN by one label width. The azimuth is then
                        // measured again from PN to that point, since the subtraction can give a
                        // negative value that the 200 to 400 test would not recognise.
                        const P2 fuera = polar(PN, azimut(PN, vert(c, m)) - 200, w);
                        az = azimut(PN, fuera);
                        horizontal = fuera;
                    } else {
                        az = azimut(PN, P0);
                    }
                    etiqueta_extremo(PN, az);
                }
            }
            if (L <= 5 * w) continue;
            // A contour longer than 5 widths but no longer than 14 heights gets a single
            // horizontal text, placed at its start or, if the second end was labelled, one width
            // past its last vertex.
            if (L <= 14 * h) {
                Crea_Texto_Curvado(s, horizontal.x, horizontal.y, 0, h, 1, "Arial");
                auto& tx = Dibujo_Actual.TeX;
                tx.TeX[static_cast<std::size_t>(tx.NoTex)].CAP = static_cast<std::int16_t>(capa);
                continue;
            }
            if (L < E) continue;
            Recorrido r(c, largos, L);
            // Each distance is q * E rather than a running sum, so rounding does not build up.
            // With E = 50 and L = 170 the distances tried are 50, 100 and 150, in the rising order
            // that the shared walk needs.
            for (std::int64_t q = 1; q * E <= L; ++q) {
                const double d = static_cast<double>(q) * E;
                double X = 0, Y = 0;
                std::int16_t hallado = 0;
                posicion(c, r, d, w, X, Y, az_previo, hallado);
                if (!hallado) break;  // no room further on either
                vlm::render::Etiqueta_Crea(s, X, Y, az_previo, capa);
            }
        }
        muestra_textos();
        if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
    } catch (...) {
        informa("Rotula_curvado - Error nº ");
    }
}
