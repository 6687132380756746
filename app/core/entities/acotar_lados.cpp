/*
 * Dimensions a polyline side by side and corner by corner, then adds the area if it is closed.
 * Acotar_Pol creates the two layers, reduces the vertices to distinct consecutive spots and
 * settles the text height before it walks the outline. One Acotado carries the height, switches
 * and layers of the run, and its methods write the texts straight into Dibujo_Actual. Since they
 * switch the current layer before they write, the layer in force depends on the last label made.
 * Directions are azimuths in a circle of 400.
 */
#include "app/core/entities/acotar_lados.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "app/core/entities/acotar.h"
#include "app/core/entities/capas.h"
#include "app/core/entities/comun.h"
#include "app/core/entities/textos.h"
#include "app/core/model/estado.h"
#include "app/core/util/topografia.h"
#include "common/registro.h"
#include "common/texto.h"
#include "platform/dialogs/dialogos.h"

namespace {

std::size_t ix(std::int32_t i) { return static_cast<std::size_t>(i); }

// Counts characters, not bytes, by leaving out UTF-8 continuation bytes: "Nº7" has four bytes but
// counts as 3. With bytes, labels holding "º" would be taken as too long and sit off centre.
std::int32_t caracteres(const std::string& s) {
    std::int32_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

struct Pto {
    double X = 0, Y = 0;
};

// Returns the moved point so that shifts can be nested: first along a side, then square to it.
Pto polar(const Pto& o, double az, double d) {
    Pto r;
    Polar_a_XY(o.X, o.Y, az, d, r.X, r.Y);
    return r;
}

// The order of the arguments matters: swapping them turns the result by 200.
double acimut(const Pto& a, const Pto& b) {
    double az = 0, d = 0;
    Distancia_Acimut_2P(a.X, a.Y, b.X, b.Y, az, d);
    return az;
}

// The settings shared by the labels of one run. The height and both layer numbers must be set
// before lado or vertice is called, as their defaults of 0 are only placeholders.
struct Acotado {
    double h = 0;
    bool azimuts = false, angulos = false;
    std::int16_t capa_lados = 0, capa_angulos = 0;

    // Point numbers start at 1. The number is held against the point count as well as both arrays,
    // because an array may be longer than the points in use.
    Pto punto(std::int32_t i) const {
        const auto& p = Dibujo_Actual.Pt;
        if (i < 1 || i > p.nPtos || i > p.X.UBound() || i > p.Y.UBound()) vlm::entidades::fuera_de_rango();
        return {p.X[ix(i)], p.Y[ix(i)]};
    }
    static void texto(const std::string& t, const Pto& en, double angulo, double alto) {
        Crea_Texto(t, en.X, en.Y, angulo, alto, "", 0, 0);
    }

    void lado(std::int32_t a, std::int32_t b) const {
        const Pto A = punto(a), B = punto(b);
        double az = 0, d = 0;
        Distancia_Acimut_2P(A.X, A.Y, B.X, B.Y, az, d);
        // A side walked the other way is labelled the same way up: azimuth 250 becomes 450, the
        // same direction as 50. Only the placing uses r; the azimuth text keeps the true az.
        const double r = az < 200 ? az : az + 200;  // read from the south-west side
        const Pto M{(A.X + B.X) / 2, (A.Y + B.Y) / 2};
        Dibujo_Actual.Capa_Actual = capa_lados;
        const std::string largo = S_FM0(d, 3) + " m";
        // Half the text's length, at 0.6 of the height per character: 9 characters at height 2
        // give 5.4. Moving back by w from the midpoint centres the label on the side.
        double w = caracteres(largo) * h * 0.6 / 2;
        texto(largo, polar(polar(M, r + 200, w), r - 100, 0.25 * h), r - 100, h);
        if (!azimuts) return;
        const std::string rumbo = S_FM0(az, 4) + " g";
        w = caracteres(rumbo) * h * 0.6 / 2;
        // The azimuth goes on the opposite side of the line from the length. The offset of 1.5
        // heights leaves room for the text's own height plus half as much again.
        texto(rumbo, polar(polar(M, r + 200, w), r + 100, 1.5 * h), r - 100, h);
    }

    // Labels corner v between the previous vertex p and the next one n. With azimuths 380 to p and
    // 100 to n, ang is -280 + 400 = 120 and the bisector 440 - 400 = 40. The point name goes at
    // azimuth 40, while the angle written is the remaining 400 - 120 = 280, whose arc passes on
    // the other side at 40 - 200 = -160, the same as 240.
    void vertice(std::int32_t v, std::int32_t p, std::int32_t n) const {
        if (!angulos) return;
        const Pto V = punto(v), P = punto(p), N = punto(n);
        const double aP = acimut(V, P), aN = acimut(V, N);
        double ang = aN - aP;
        if (ang < 0) ang += 400;
        double bis = aP + ang / 2;
        if (bis > 400) bis -= 400;
        const auto& pt = Dibujo_Actual.Pt;
        // A point with a blank name, or beyond the end of the name list, is labelled with its
        // number.
        std::string nombre = v <= pt.Nmb.UBound() ? pt.Nmb[ix(v)].str() : std::string();
        if (nombre.empty()) nombre = std::to_string(v);
        Dibujo_Actual.Capa_Actual = capa_lados;
        texto(nombre, polar(V, bis, 1.5 * h), 0, h);
        const Pto Q1 = polar(V, aN, 4 * h), Q2 = polar(V, aP, 4 * h), Q3 = polar(V, bis - 200, 4 * h);
        Dibujo_Actual.Capa_Actual = capa_angulos;
        // The count taken beforehand shows whether a text was really added. Without it, a failed
        // write would turn the previous text into an angle label.
        const std::int32_t antes = Dibujo_Actual.TeX.NoTex;
        texto(S_FM0(400 - ang, 4), Q1, 0, h);
        auto& tx = Dibujo_Actual.TeX;
        if (tx.NoTex != antes + 1) return;  // the text writer reported its own failure
        T_Texto& t = tx.TeX[ix(tx.NoTex)];
        // The arc runs from the text's own position, towards n, to point 2, towards p. Point 3
        // lies on the bisector of the labelled angle, and all three are 4 heights from the vertex.
        t.X2 = Q2.X, t.Y2 = Q2.Y;
        t.X3 = Q3.X, t.Y3 = Q3.Y;
        t.Tipo = "8";
    }
};

}  // namespace

void Acotar_Pol(std::int32_t pol, double& alto, bool todas, const std::string& nombre) {
    vlm::entidades::atrapa("Acotar Pol- Error nº ", [&] {
        Acotado a;
        if (todas) {
            a.azimuts = a.angulos = true;
        } else {
            // Exactly "1" switches a label on, any other stored text switches it off, and a
            // missing setting counts as on.
            a.azimuts = R_Lee_un_dato_en_Win("Velmora", "Acotar Pol", "Azimut", "1") == "1";
            a.angulos = R_Lee_un_dato_en_Win("Velmora", "Acotar Pol", "Angulo", "1") == "1";
        }
        auto& d = Dibujo_Actual;
        if (pol < 1 || pol > d.Cn.NoPoli || pol > d.Cn.Cn.UBound()) return;
        // An arc or circle record has no sides: its defining points, a
        // centre among them, are no outline to measure.
        const std::int32_t t = d.Cn.Cn[ix(pol)].Ver.UBound() >= 0 ? d.Cn.Cn[ix(pol)].Ver[0] : 0;
        if (t >= 2 && t <= 5) return;
        Capas_crea("Polig_lados", true, 65535, 0, true, 0, false, false);
        Capas_crea("Polig_Angulos", true, 255, 0, true, 0, false, false);
        // The two layers just appended are the last ones, sides first and angles second. Changing
        // the order of the calls above, or adding a layer between them and these lines, would send
        // texts to the wrong layer.
        a.capa_lados = vlm::entidades::a_16(d.Cp.nocap - 1);
        a.capa_angulos = vlm::entidades::a_16(d.Cp.nocap);
        const auto& r = d.Cn.Cn[ix(pol)];
        // A vertex repeated at one spot (two shots, a copy of the last
        // point) is no side and no corner: it would label a side of 0 m,
        // bring the height to 0 and measure its corner from a direction of
        // a point to itself. Each spot is taken once, in order.
        std::vector<std::int32_t> vs;
        // Bounded by both the vertex count and the array, so a count larger than the list does not
        // read past its end.
        for (std::int32_t k = 1; k <= std::min(r.nVer, r.Ver.UBound()); ++k) {
            const std::int32_t q = r.Ver[ix(k)];
            if (!vs.empty()) {
                const Pto A = a.punto(vs.back()), B = a.punto(q);
                if (A.X == B.X && A.Y == B.Y) {
                    // In 1, 2, 3, 7, 1 with point 7 lying on point 1, the final 1 is dropped as a
                    // repeat, but 7 is replaced by it, leaving 1, 2, 3, 1. Otherwise the closure
                    // test further down, which compares point numbers, would take the outline as
                    // open.
                    if (k == r.nVer && q == r.Ver[1]) vs.back() = q;  // the close keeps its index
                    continue;
                }
            }
            vs.push_back(q);
        }
        const std::int32_t nv = static_cast<std::int32_t>(vs.size());
        if (nv < 3) {
            vlm::platform::dialogos().MsgBox("Solo hay dos vertices", vlm::platform::msg::Critical,
                                             "Acotar Polilínea");
            return;
        }
        const auto ver = [&](std::int32_t k) { return vs[ix(k - 1)]; };
        double dmin = std::numeric_limits<double>::infinity();
        for (std::int32_t k = 2; k <= nv; ++k) {
            const Pto A = a.punto(ver(k - 1)), B = a.punto(ver(k));
            dmin = std::min(dmin, Distancia_2P(A.X, A.Y, B.X, B.Y));
        }
        if (alto == 0) alto = dmin / 15;
        a.h = alto;
        // Only a height given by the caller can trigger this, since the automatic one is a
        // fifteenth of the side. With a shortest side of 3 the automatic height is 0.2 and the
        // message appears above 0.3. The labels are still written at the height given.
        if (a.h > dmin / 10)
            vlm::platform::dialogos().MsgBox(
                "Hay al menos un lado menor que la rotulación, reduce la altura del texto a " + S_FM0(dmin / 10, 2) +
                    "m",
                vlm::platform::msg::Information, "Acotar Polilínea");
        Pto p0 = a.punto(ver(1));
        double xmax = p0.X, xmin = p0.X, ymax = p0.Y, ymin = p0.Y;
        for (std::int32_t k = 2; k <= nv; ++k) {
            const Pto B = a.punto(ver(k));
            xmax = std::max(xmax, B.X), xmin = std::min(xmin, B.X);
            ymax = std::max(ymax, B.Y), ymin = std::min(ymin, B.Y);
            a.lado(ver(k - 1), ver(k));
            // A corner needs both its sides, so vertex k - 1 is labelled once k is reached, and
            // the first and last vertices are left out of the loop.
            if (k > 2) a.vertice(ver(k - 1), ver(k - 2), ver(k));
        }
        // An open polyline ends here, with neither an area nor a label at its end points.
        if (ver(1) != ver(nv)) return;
        double perimetro = 0;
        // Measured on the stored record, not on the reduced list; the repeated vertices left out
        // above add nothing to the area.
        const double area = vlm::Superf_Perimetro_Pol(pol, perimetro);
        const std::string sup = nombre.empty() ? "Supef= " + S_FM0(area, 2) + " m2"
                                               : "Nº" + nombre + " Supef.= " + S_FM0(area, 2) + " m2";
        const double w = caracteres(sup) * 1.5 * a.h * 0.6 / 2;
        Acotado::texto(sup, {(xmax + xmin) / 2 - w, (ymax + ymin) / 2}, 0, 1.5 * a.h);
        // The last entry repeats the first, so the vertex before the closing corner is nv - 1: in
        // 1, 2, 3, 4, 1 corner 1 lies between 4 and 2.
        a.vertice(ver(1), ver(nv - 1), ver(2));
    });
}
