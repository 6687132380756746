/*
 * Measures closed polylines and writes their area and perimeter labels, after asking for the text
 * height. Acota_pol hands the height back through its argument, but leaves the decimals and the
 * azimuth and angle switches in the settings, where the label writers read them again.
 * Acotar_Pol_Superf takes its figures from Superf_Perimetro_Pol, builds one or two texts from them
 * and places them about the middle of the outline. Everything works on Dibujo_Actual, so the
 * polyline numbers are valid only for the drawing that is current. The dialog and the label writer
 * catch their own exceptions and report them, so a caller sees no throw from a failed label.
 */
#include "app/core/entities/acotar.h"

#include <cmath>
#include <limits>

#include "app/core/entities/capas.h"
#include "app/core/entities/comun.h"
#include "app/core/entities/formas.h"
#include "app/core/model/estado.h"
#include "app/core/util/topografia.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_prop/c_prop1.h"
#include "platform/dialogs/dialogos.h"

using vlm::entidades::en;

namespace {

constexpr const char* kCapa = "Pol_Angulos";

// "Parcela"/"Decimales" as a 16-bit integer, halves to even.
std::int16_t decimales_parcela() {
    // With the default rounding mode a stored 2.5 gives 2 and 3.5 gives 4. The range test comes
    // before the cast because converting an out-of-range double to an integer is undefined, and
    // its negated form refuses NaN as well.
    const double v = std::nearbyint(S_Val(R_Lee_un_dato_en_Win("Velmora", "Parcela", "Decimales", 2)));
    if (!(v >= -32768 && v <= 32767)) throw vlm::VbError(6, "Overflow");
    return static_cast<std::int16_t>(v);
}

// Applies the same rounding and limits to a number answered in the dialog. Acota_pol calls it
// before its first write to the settings, so an overflowing answer is reported with neither
// setting changed, though height already holds the new value.
std::int16_t a_entero16(double v) {
    const double r = std::nearbyint(v);
    if (!(r >= -32768 && r <= 32767)) throw vlm::VbError(6, "Overflow");
    return static_cast<std::int16_t>(r);
}

}  // namespace

void Acota_pol(double& height, const std::string& mode) {
    try {
        // Read before the dialog is built: a stored value that overflows goes straight to the
        // catch, no dialog is shown and height keeps the proposed value.
        std::int16_t D = decimales_parcela();
        c_Prop1 dlg;
        if (mode.empty()) dlg.Caption = "Acotar Polilínea:";
        else if (mode == "3D") dlg.Caption = "Superficie en 2D y 3D:";
        else if (mode == "Cuadro") dlg.Caption = "Cuadro de construcción:";
        else if (mode == "Auto") dlg.Caption = "Rotulación de Superficies";
        double H = S_Val(R_Lee_un_dato_en_Win("Velmora", "Acotar Pol", "Alto", vlm::entidades::altura_textos_defecto()));
        // A stored height of zero, below zero or NaN gives way to the caller's proposal.
        if (!(H > 0)) H = height;
        const std::string az = R_Lee_un_dato_en_Win("Velmora", "Acotar Pol", "Azimut", "1");
        const std::string an = R_Lee_un_dato_en_Win("Velmora", "Acotar Pol", "Angulo", "1");
        // The order of the Add calls fixes the numbers used with PropertyGet below: here the
        // height is row 2, azimuth 3 and angle 4, while in the other modes the height is row 1 and
        // the decimals row 2. A row added or moved here must be followed there.
        if (mode.empty()) {
            dlg.Add(p0_Texto__, "Altura recomendada", S_FM0(height, 2));
            dlg.Add(p7_ValorDc, "Altura rotulación", H);
            dlg.Add(p4_SiNo_10, "Rotular Azimut", az);
            dlg.Add(p4_SiNo_10, "Acotar  Angulo", an);
        } else {
            dlg.Add(p7_ValorDc, "Altura rotulación", H);
            dlg.Add(p6_EnteroP, "Decimales superf.", static_cast<std::int32_t>(D));
        }
        dlg.Show();
        if (dlg.Cambios) {
            if (mode.empty()) {
                height = vlm::numero_de_variante(dlg.PropertyGet(2));
                const std::string naz = vlm::texto_de_variante(dlg.PropertyGet(3));
                const std::string nan = vlm::texto_de_variante(dlg.PropertyGet(4));
                R_Grabar_un_dato_en_Win("Velmora", "Acotar Pol", "Alto", height);
                R_Grabar_un_dato_en_Win("Velmora", "Acotar Pol", "Azimut", std::string_view(naz));
                R_Grabar_un_dato_en_Win("Velmora", "Acotar Pol", "Angulo", std::string_view(nan));
            } else {
                height = vlm::numero_de_variante(dlg.PropertyGet(1));
                D = a_entero16(vlm::numero_de_variante(dlg.PropertyGet(2)));
                // A negative answer is stored as 0 decimals, so -1 becomes 0.
                if (D < 0) D = 0;
                R_Grabar_un_dato_en_Win("Velmora", "Acotar Pol", "Alto", height);
                R_Grabar_un_dato_en_Win("Velmora", "Parcela", "Decimales", D);
            }
        }
        // Written as a negation so that NaN is refused along with zero and negative heights.
        if (!(height > 0)) {
            vlm::platform::dialogos().MsgBox("La altura de rotulación debe ser mayor de 0.00",
                                             vlm::platform::msg::Exclamation, "Altura de rotulación");
            height = 0;
            return;
        }
        if (dlg.A_Anular) height = 0;
    } catch (...) {
        vlm::entidades::informa("Acota_pol - Error nº ", std::current_exception());
    }
}

namespace vlm {

// Adds the signed trapezoid under each side and drops the sign at the end, so the drawing
// direction does not matter. The square (0,0), (10,0), (10,10), (0,10), (0,0) adds 0, 0, 100 and
// 0, giving an area of 100 and a perimeter of 40. No closing side is added: the last vertex must
// repeat the first, or the perimeter lacks that side.
double Superf_Perimetro_Pol(std::int32_t pol, double& perimetro) {
    const auto& d = Dibujo_Actual;
    const auto& p = entidades::en(d.Cn.Cn, pol);
    double s = 0;
    perimetro = 0;
    // A circle record measures along its curve: its defining points, a
    // centre among them, enclose nothing.
    double Xc = 0, Yc = 0, R = 0;
    if (Circulo_de_Registro(pol, Xc, Yc, R)) {
        const double pi = std::acos(-1.0);
        perimetro = 2 * pi * R;
        return pi * R * R;
    }
    for (std::int32_t k = 2; k <= p.nVer; ++k) {
        // A failing step is skipped and the sums go on.
        try {
            // All reads come before the two sums, so a step whose indices fail adds to neither the
            // area nor the perimeter.
            const std::int32_t a = entidades::en(p.Ver, k - 1), b = entidades::en(p.Ver, k);
            const double x1 = entidades::en(d.Pt.X, a), y1 = entidades::en(d.Pt.Y, a);
            const double x2 = entidades::en(d.Pt.X, b), y2 = entidades::en(d.Pt.Y, b);
            s += (x1 - x2) * (y1 + y2) / 2;
            perimetro += std::hypot(x2 - x1, y2 - y1);
        } catch (...) {
        }
    }
    return std::fabs(s);
}

}  // namespace vlm

// Settles the layer, then the height, then the texts, and returns early at the first condition
// that rules a label out. height, mode and number are written back, so a caller labelling several
// polylines keeps the values fixed by the first one. number is not advanced here; a running series
// has to be counted by the caller.
void Acotar_Pol_Superf(std::int32_t polyline, double& height, std::string& mode, std::int32_t& number,
                       double direction, double givenHeight, double area) {
    try {
        auto& d = Dibujo_Actual;
        const std::int16_t D = decimales_parcela();
        if (polyline > d.Cn.NoPoli) return;
        // The caller's own mode variable changes to "SS", and the current layer is left as it is.
        if (givenHeight > 0) {
            mode = "SS";
        } else {
            // Found or created once: repeated labels share one layer.
            std::string nombre = kCapa;
            std::int32_t color = 255, tiplin = 0, indice = 0;
            std::int16_t grosor = 0;
            bool actual = true;
            Capa_Busca_o_Crea(nombre, color, grosor, actual, tiplin, indice);
        }
        const auto& p = en(d.Cn.Cn, polyline);
        const std::int32_t n = p.nVer;
        // A circle record is closed along its curve, labelled at its centre.
        double Xc = 0, Yc = 0, Rc = 0;
        const bool circulo = vlm::Circulo_de_Registro(polyline, Xc, Yc, Rc);
        if (n < 3 && !circulo) {
            ErrBox("Solo hay dos vertices", std::string(), "Acotar Polilínea", 0);
            return;
        }
        // The two lambdas below index the vertex list directly, so its length is checked once
        // here; the point numbers found in it still go through en.
        if (p.Ver.UBound() < n) vlm::entidades::fuera_de_rango();
        auto X = [&](std::int32_t k) { return en(d.Pt.X, p.Ver[static_cast<std::size_t>(k)]); };
        auto Y = [&](std::int32_t k) { return en(d.Pt.Y, p.Ver[static_cast<std::size_t>(k)]); };
        // A radius of 30 gives a height of 2, and the text is written 1.5 times that, 3 units
        // tall.
        if (height == 0 && circulo) height = Rc / 15;
        if (height == 0) {
            // Sides of zero length (repeated vertices) would give height 0.
            double menor = std::numeric_limits<double>::infinity();
            for (std::int32_t k = 2; k <= n; ++k) {
                const double l = Distancia_2P(X(k - 1), Y(k - 1), X(k), Y(k));
                if (l > 0 && l < menor) menor = l;
            }
            if (!std::isfinite(menor)) return;  // every vertex at one place: nothing to label
            // A shortest side of 7.5 gives 0.5, hence text 0.75 tall.
            height = menor / 15;
        }
        double xmin = X(1), xmax = xmin, ymin = Y(1), ymax = ymin;
        for (std::int32_t k = 2; k <= n; ++k) {
            const double x = X(k), y = Y(k);
            if (x < xmin) xmin = x;
            if (x > xmax) xmax = x;
            if (y < ymin) ymin = y;
            if (y > ymax) ymax = y;
        }
        // Closure is judged by point number, not by position: an outline ending on a different
        // point at the same coordinates counts as open and gets no label. The height worked out
        // above has been written back by then.
        if (!circulo && p.Ver[1] != p.Ver[static_cast<std::size_t>(n)]) return;
        // For a polygon this is the middle of its bounding box, not its centroid, so in an
        // L-shaped outline it can fall outside the area.
        const double cx = circulo ? Xc : (xmax + xmin) / 2, cy = circulo ? Yc : (ymax + ymin) / 2;
        double L = 0;
        const double propia = vlm::Superf_Perimetro_Pol(polyline, L);
        // Zero counts as a given area; a negative one, like the default -1, selects the polyline's
        // own.
        const double A = area >= 0 ? area : propia;
        std::string T1, T2;
        bool con_T2 = false;
        if (mode == "S" || mode == "SS") {
            if (number == 0) number = 1;
            T1 = "S" + std::to_string(number) + " = " + S_FM0(A, mode == "SS" ? D : 2) + " m2";
        } else if (mode == "3D") {
            T1 = S_FM0(A, 2) + " m2";
            // The label keeps its two lines whatever the service answers (an
            // empty text when there is no terrain model).
            if (auto& f = vlm::servicio_terreno().Superficie_3D_MDT) f(polyline, T2);
            con_T2 = true;
        } else {
            T1 = S_FM0(A, 2) + " m2";
            T2 = S_FM0(L, 3) + " m";
            con_T2 = true;
        }
        const bool ss = mode == "SS";
        const double b = ss ? givenHeight : height;
        // Half the label's length, taking a character as 0.6 of the text height wide: 12
        // characters with b = 2 are written 3 tall and span 21.6, so w is 10.8. Starting w before
        // the centre centres the text.
        const double w = static_cast<double>(T1.size()) * b * 1.5 * 0.6 / 2;
        const double alto = 1.5 * b;
        if (ss) {
            const double a = direction;
            double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            Polar_a_XY(cx, cy, a, -w, x1, y1);
            Polar_a_XY(cx, cy, a, w, x2, y2);
            // Opposite directions give the same text angle: 50 gives -50 and 250 gives 350, a full
            // turn of 400 apart.
            const double ang = (a < 200 || a > 400) ? a - 100 : a + 100;
            vlm::entidades::texto_crea(T1, x1, y1, ang, alto, std::string(), 1, 0);
            // Relies on texto_crea having put the new text last, at position NoTex; its second
            // point is then set to the far end of the label.
            auto& t = d.TeX.TeX[static_cast<std::size_t>(d.TeX.NoTex)];
            t.X2 = x2;
            t.Y2 = y2;
            return;
        }
        // The second line sits 2.5 heights lower. As the text is 1.5 heights tall, one height
        // stays free between the lines.
        const double x1 = cx - w, y1 = cy, y2 = cy - 2.5 * height;
        // A mode outside "S", "SP", "3D" and "P" writes no text here.
        if (mode == "S") {
            vlm::entidades::texto_crea(T1, x1, y1, 0, alto, std::string(), 1, 0);
        } else if (mode == "SP" || mode == "3D") {
            vlm::entidades::texto_crea(T1, x1, y1, 0, alto, std::string(), 1, 0);
            if (con_T2) vlm::entidades::texto_crea(T2, x1, y2, 0, alto, std::string(), 1, 0);
        } else if (mode == "P") {
            vlm::entidades::texto_crea(T2, x1, y1, 0, alto, std::string(), 1, 0);
        }
    } catch (...) {
        vlm::entidades::informa("Acotar Pol Superf- Error nº ", std::current_exception());
    }
}
