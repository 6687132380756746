/*
 * Fits a frame to a profile, its band points and, in the record variant, the quick-profile
 * segments, then draws them on a pixel surface. redibuja clears the surface and calls cabecera,
 * which works out the extents, stores them with the frame in Perfil_Ventana and draws the grid and
 * labels. The later steps turn user coordinates into pixels through that stored frame, so cabecera
 * has to run before them. Both public pairs lead to the same two internal functions, which tell
 * the variants apart by a flag or a null record and report their own errors.
 */
#include "app/profiles/perfil_rapido_dibujo.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "app/core/model/estado.h"
#include "app/core/util/ayudas.h"
#include "common/errores.h"
#include "common/texto.h"
#include "platform/gdi/gdi.h"

namespace vlm::perfiles {

namespace {

using platform::RGB;
constexpr std::int32_t kBlanco = RGB(255, 255, 255), kGris = RGB(192, 192, 192), kCian = RGB(0, 255, 255),
                       kVerde = RGB(0, 255, 0), kNegro = 0;

[[noreturn]] void fuera() { throw vlm::VbError(9, "Subscript out of range"); }

// Bounds-checked read. Index 0 passes, although the data here starts at 1; a count larger than its
// array ends in error 9 at the first element past UBound.
template <class T>
const T& en(const VArray<T>& a, std::int64_t i) {
    if (i < 0 || i > a.UBound()) fuera();
    return a[static_cast<std::size_t>(i)];
}

// The error of a redraw, with the step it was in.
void informa(const std::string& prefijo, std::exception_ptr e) noexcept {
    vlm::detail::informa_seguro(&vlm::informe_errores, prefijo, e);
}

// The frame's user coordinates on the surface.
struct Escala {
    // Held by reference, so the frame must outlive the scale; cabecera fills v.Marco before it
    // builds one.
    const Marco_Perfil& m;
    double W, H;
    double x(double u) const { return Marco_a_Pixel_X(m, W, u); }
    double y(double v) const { return Marco_a_Pixel_Y(m, H, v); }
};

void rotulo(platform::Superficie& s, const Escala& e, double u, double v, const std::string& t) {
    s.ForeColor = kBlanco;
    s.CurrentX = e.x(u);
    s.CurrentY = e.y(v);
    s.Print(t);
}

// The frame of both redraws; `uno` is Cabecera1's variant.
bool cabecera(Perfil_Ventana& v, platform::Superficie& s, T_Perfiles* rapido) {
    // A null record selects the plain variant. The result is true only on an error: an empty
    // profile also returns false, so false does not prove that a new frame was set.
    const bool uno = rapido != nullptr;
    try {
        const std::int32_t Lin = uno ? rapido->Lin : 0;
        if (v.Ct1 == 0 && Lin == 0) return false;
        if (v.Ct1 < 0) fuera();
        // The stored profile keeps only its own vertices.
        if (v.dx1.UBound() > v.Ct1) v.dx1.ReDimPreserve(v.Ct1);
        // One vertex and no points give nothing to frame. In the record variant a single segment
        // is enough to go on.
        if (uno ? (v.Ct1 <= 1 && Lin == 0 && v.Puntos == 0) : (v.Ct1 < 2 && v.Puntos == 0)) {
            s.Cls();
            return false;
        }
        double dmin = 0, dmax = 0;
        // These are references into the window's record, so the height extents are stored as they
        // are found and Texto_Estadistica reads them later.
        double& zmin = v.Cota_Minima;
        double& zmax = v.Cota_Maxima;
        // Seeds the extents from point 1, so it may run only with at least one point. Starting
        // from 0 instead would stretch a profile at heights near 800 down to 0.
        auto rango_puntos = [&] {
            dmin = dmax = en(v.Dis, 1);
            zmin = zmax = en(v.Cota, 1);
            for (std::int32_t i = 2; i <= v.Puntos; ++i) {
                dmin = std::min(dmin, en(v.Dis, i));
                dmax = std::max(dmax, en(v.Dis, i));
                zmin = std::min(zmin, en(v.Cota, i));
                zmax = std::max(zmax, en(v.Cota, i));
            }
        };
        if (!uno) {
            if (v.Puntos > 0) {
                rango_puntos();
                // dx1 ascends, so its first and last vertices bound it. Heights have no such order
                // and are scanned one by one further down.
                dmin = std::min(dmin, en(v.dx1, 1));
                dmax = std::max(dmax, en(v.dx1, v.Ct1));
            } else {
                dmin = en(v.dx1, 1);
                dmax = en(v.dx1, v.Ct1);
                zmin = zmax = en(v.Ze1, 1);
            }
        } else {
            // Segments take precedence: with Lin above 0 the band points do not widen the frame.
            if (Lin > 0) {
                double miX = en(rapido->X1, 1), maX = miX, miY = en(rapido->Y1, 1), maY = miY;
                for (std::int32_t i = 1; i <= Lin; ++i) {
                    for (double x : {en(rapido->X1, i), en(rapido->X2, i)}) {
                        miX = std::min(miX, x);
                        maX = std::max(maX, x);
                    }
                    for (double y : {en(rapido->Y1, i), en(rapido->Y2, i)}) {
                        miY = std::min(miY, y);
                        maY = std::max(maY, y);
                    }
                }
                // The record gets the bare extents, without the 1% margin added next: segments
                // from 0 to 200 store 0 and 200, but the frame runs from -2 to 202.
                rapido->miX = miX;
                rapido->maX = maX;
                rapido->miY = miY;
                rapido->maY = maY;
                const double ex = std::abs(maX - miX) * 0.01, ey = std::abs(maY - miY) * 0.01;
                dmin = miX - ex;
                dmax = maX + ex;
                zmin = miY - ey;
                zmax = maY + ey;
            } else if (v.Puntos > 0) {
                rango_puntos();
            } else {
                dmin = dmax = en(v.dx1, 1);
                zmin = zmax = en(v.Ze1, 1);
            }
            for (std::int32_t i = 1; i <= v.Ct1; ++i) {
                dmin = std::min(dmin, en(v.dx1, i));
                dmax = std::max(dmax, en(v.dx1, i));
            }
        }
        v.Longitud = dmax - dmin;
        for (std::int32_t i = 1; i <= v.Ct1; ++i) {
            zmin = std::min(zmin, en(v.Ze1, i));
            zmax = std::max(zmax, en(v.Ze1, i));
        }
        // A quarter of the height range is left free above and below: heights 100 to 108 give a =
        // 2 and a frame from 98 to 110.
        const double a = (zmax - zmin) / 4;
        v.Cota_Sup = zmax + a;
        v.Cota_Inf = zmin - a;
        v.Alto_Marco = v.Cota_Sup - v.Cota_Inf;
        // The horizontal mapping divides by the frame's width, so a length of practically zero is
        // not framed and v.Marco keeps its earlier value.
        if (v.Longitud > -0.001 && v.Longitud < 0.001) {
            s.Cls();
            return false;
        }
        // A flat profile at height 100 has no range to divide by; half a unit each way makes the
        // frame 99.5 to 100.5.
        if (v.Alto_Marco > -0.001 && v.Alto_Marco < 0.001) {
            v.Cota_Sup += 0.5;
            v.Cota_Inf -= 0.5;
            v.Alto_Marco = v.Cota_Sup - v.Cota_Inf;
        }
        double luz = v.Longitud, alto = v.Alto_Marco;
        // A profile given back to front still gets its grid forwards.
        const double pasoD = std::abs(Intervalo_Redondo(luz)), pasoZ = std::abs(Intervalo_Redondo(alto));
        // The margins follow the data, and are taken after the flat-profile correction so that vm
        // is not 0 there.
        const double hm = std::abs(dmin - dmax) / 20, vm = std::abs(v.Cota_Sup - v.Cota_Inf) / 10;
        const int dec = uno ? 2 : 3;
        // With fewer than two vertices the frame runs between the extents.
        double d1, z1, dn;
        if (v.Ct1 < 2) {
            d1 = dmin;
            z1 = zmin;
            dn = dmax;
        } else {
            d1 = en(v.dx1, 1);
            z1 = en(v.Ze1, 1);
            dn = en(v.dx1, v.Ct1);
        }
        // The frame's lines in the order they are drawn, each with its label:
        // the distance lines first, then the height lines.
        struct Raya {
            bool vertical;
            double a, de, hasta;  // where it stands, and its span along the other axis
            double u, w;          // the label's upper-left corner
            std::string texto;
        };
        // Lines are collected before anything is drawn, because the right edge depends on the
        // label widths and the horizontal pixel positions depend on that edge.
        std::vector<Raya> rayas;
        auto vertical = [&](double d) {
            rayas.push_back({true, d, v.Cota_Sup, v.Cota_Inf, d - hm / 6, v.Cota_Inf - vm / 6, S_FM0(d, dec)});
        };
        auto horizontal = [&](double z, double de, double a_, double u, double w) {
            rayas.push_back({false, z, de, a_, u, w, S_FM0(z, dec) + "  "});
        };
        vertical(d1);
        // A step of 0 would keep g at 0, and the loop below might never pass dn.
        if (pasoD > 0 && (uno || pasoD > 0.002)) {
            // Whole multiples of the step from 0, none within a third of a step of an end.
            const double k0 = std::max(0.0, std::floor(d1 / pasoD));
            // Multiplying by k avoids the rounding that repeated adding would pile up. With d1 =
            // 0, dn = 100 and a step of 20, the multiples 0 and 100 fall too near the ends, and
            // 20, 40, 60 and 80 get lines.
            for (double k = k0;; ++k) {
                const double g = k * pasoD;
                if (g > dn) break;
                if (g > d1 + pasoD / 3 && g < dn - pasoD / 3) vertical(g);
            }
        }
        vertical(dn);
        horizontal(v.Cota_Inf, d1, dn, dn, v.Cota_Inf + vm / 3);
        if (pasoZ > 0.002) {
            // Heights may be negative, so the count is not held at 0 as it is for the distances.
            // Starting one step early is harmless, since the test below drops multiples too near
            // the bottom line.
            for (double k = std::floor(v.Cota_Inf / pasoZ) - 1;; ++k) {
                const double g = k * pasoZ;
                if (g > v.Cota_Sup) break;
                if (g > v.Cota_Inf + pasoZ / 3 && g < v.Cota_Sup - pasoZ / 3) horizontal(g, d1, dn, dn, g + vm / 4);
            }
        }
        // Here the top line spans the full extents, which segments may carry beyond the profile's
        // own ends.
        if (uno) horizontal(v.Cota_Sup, dmin, dmax, dmax, v.Cota_Sup + vm / 5);
        else horizontal(v.Cota_Sup, d1, dn, dn, v.Cota_Sup + vm / 5);
        // The height labels start at the profile's end and run right: the
        // margin beyond it, a twentieth of the length, is narrower than they
        // are on a picture of a few hundred pixels. The right edge goes out
        // as far as the widest label needs, measured in the font it is
        // written in (its trailing blanks draw nothing); never nearer than
        // the margin.
        const double izq = dmin - hm / 3, W = s.ScaleWidth();
        double dcha = dmax + hm;
        for (const auto& r : rayas) {
            const double t = s.TextWidth(r.texto.substr(0, r.texto.find_last_not_of(' ') + 1));
            // Solves for the edge at which a label starting at r.u ends exactly at pixel W. With W
            // = 400, t = 40 and a label 90 units from the left edge, the frame must be 90 * 400 /
            // 360 = 100 units wide: the label then starts at pixel 360 and ends at 400. A text as
            // wide as the picture has no solution and is passed over.
            if (t < W) dcha = std::max(dcha, izq + (r.u - izq) * W / (W - t));
        }
        v.Marco = {izq, v.Cota_Sup + vm / 5, dcha, v.Cota_Inf - vm};
        v.Con_Marco = true;
        const Escala e{v.Marco, W, s.ScaleHeight()};
        platform::Lote_Superficie lote(s);
        s.Cls();
        s.DrawWidth = 2;
        s.ForeColor = kBlanco;
        s.PSet(e.x(d1), e.y(z1));
        s.DrawWidth = 1;
        for (const auto& r : rayas) {
            if (r.vertical) s.Line(e.x(r.a), e.y(r.de), e.x(r.a), e.y(r.hasta), kGris);
            else s.Line(e.x(r.de), e.y(r.a), e.x(r.hasta), e.y(r.a), kGris);
            rotulo(s, e, r.u, r.w, r.texto);
        }
        return false;
    } catch (...) {
        // The error ends here; returning true makes redibuja stop without reporting it a second
        // time.
        informa("Cabecera en 0 - Error nº ", std::current_exception());
        return true;
    }
}

// paso names the step in progress and goes into the error text, so it has to move along with any
// step that is added or reordered; the two variants number their steps differently. rapido is
// written to only through cabecera, and only when uno is true.
void redibuja(Perfil_Ventana& v, platform::Superficie& s, T_Perfiles& rapido, bool uno, const Color_de_Cota& por_cota) {
    const std::string etiqueta = uno ? "Dibuja1 Perfil rapido en " : "Dibuja Perfil rapido en ";
    std::string paso = "1";
    try {
        s.BackColor = kNegro;
        s.Cls();
        // Only a failed frame stops the redraw. After an empty profile the work goes on to the
        // statistics, and the loops run as far as their counts allow.
        if (uno ? cabecera(v, s, &rapido) : cabecera(v, s, nullptr)) return;
        paso = "2";
        const Escala e{v.Marco, s.ScaleWidth(), s.ScaleHeight()};
        platform::Lote_Superficie lote(s);
        const auto& Pt = Dibujo_Actual.Pt;
        const auto& Capas = Dibujo_Actual.Cp.Capas;
        if (!uno) paso = "3";
        const std::int32_t ancho = Dibujo_Actual.Pun.Tamaño < 1 ? 2 : Dibujo_Actual.Pun.Tamaño + 1;
        // Without a profile there is no range to keep the points in.
        for (std::int32_t i = 1; i <= v.Puntos && v.Ct1 >= 1; ++i) {
            paso = uno ? "3" : "4";
            const std::int32_t np = en(v.nP1, i);
            paso = uno ? "4" : "5";
            const std::int32_t capa = en(Pt.CapaP, np);
            // Modes from 5 up draw no points, and neither do inactive layers.
            if (!(en(Capas, capa).activa && v.Modo_Color < 5)) continue;
            if (!uno) paso = "5a";
            const double d = en(v.Dis, i);
            // Points before the first vertex or past the last are dropped, even where they widened
            // the frame.
            if (d < en(v.dx1, 1) || d > en(v.dx1, v.Ct1)) continue;
            if (!uno) paso = "5b-" + std::to_string(v.Modo_Color);
            const std::int32_t color =
                Color_Punto_Perfil(v.Modo_Color, en(Pt.z, np), en(Pt.Codigo, np), en(Capas, capa).Color,
                                   Dibujo_Actual.Pun.ColorFijo, por_cota);
            if (color < 0) continue;
            if (!uno) paso = "5c";
            s.DrawWidth = ancho;
            s.PSet(e.x(d), e.y(en(v.Cota, i)), color);
        }
        paso = uno ? "4 " : "6";
        s.ForeColor = kCian;
        s.DrawWidth = uno ? 2 : 3;
        // Each pass joins vertex i - 1 to vertex i, so a single vertex draws nothing.
        for (std::int32_t i = 2; i <= v.Ct1; ++i)
            s.Line(e.x(en(v.dx1, i - 1)), e.y(en(v.Ze1, i - 1)), e.x(en(v.dx1, i)), e.y(en(v.Ze1, i)),
                   uno ? kVerde : kCian);
        paso = uno ? "5" : "7";
        for (std::int32_t i = 1; i <= rapido.Lin; ++i)
            s.Line(e.x(en(rapido.X1, i)), e.y(en(rapido.Y1, i)), e.x(en(rapido.X2, i)), e.y(en(rapido.Y2, i)),
                   en(rapido.Col, i));
        paso = uno ? "6" : "8";
        // The text uses the length and heights stored by cabecera, so it must come after the
        // frame.
        v.Estadistica = Texto_Estadistica(v);
        s.Refresh();
    } catch (...) {
        informa(etiqueta + paso + " - Error nº ", std::current_exception());
    }
}

}  // namespace

double Marco_a_Pixel_X(const Marco_Perfil& m, double ancho, double u) {
    const double w = m.dcha - m.izq;
    return w == 0 ? 0 : (u - m.izq) / w * ancho;
}
// cabecera puts arriba above abajo, so h is negative and pixels grow downwards as heights fall.
// With arriba = 112, abajo = 96 and a picture 320 high, height 108 lands on -4 / -16 * 320 = 80.
double Marco_a_Pixel_Y(const Marco_Perfil& m, double alto, double v) {
    const double h = m.abajo - m.arriba;
    return h == 0 ? 0 : (v - m.arriba) / h * alto;
}
// Inverse of Marco_a_Pixel_X; a picture without width reads as the frame's left edge.
double Pixel_a_Marco_X(const Marco_Perfil& m, double ancho, double px) {
    return ancho == 0 ? m.izq : m.izq + px / ancho * (m.dcha - m.izq);
}
double Pixel_a_Marco_Y(const Marco_Perfil& m, double alto, double py) {
    return alto == 0 ? m.arriba : m.arriba + py / alto * (m.abajo - m.arriba);
}

std::int32_t Color_Punto_Perfil(std::int32_t modo, double z, const std::string& codigo, std::int32_t color_capa,
                                std::int32_t color_fijo, const Color_de_Cota& por_cota) {
    switch (modo) {
        case 1:
            return color_capa;
        case 2:
        case 4: {
            // Height 0 is white without asking the palette, as is any height when no palette
            // function is given.
            if (z == 0) return kBlanco;
            return por_cota ? por_cota(z) : kBlanco;
        }
        case 3: {
            if (codigo.size() > 1 && codigo[0] == 'C') {
                const double n = std::round(S_Val(std::string_view(codigo).substr(1)));
                // The range is checked before the cast, which would be undefined for a larger
                // number. "C255" gives colour 255, while "C" alone or "C0" falls back to the fixed
                // colour.
                if (n > 0 && n <= 0x7FFFFFFF) return static_cast<std::int32_t>(n);
            }
            return color_fijo;
        }
        default:
            return -1;
    }
}

bool Cabecera(Perfil_Ventana& v, platform::Superficie& s) { return cabecera(v, s, nullptr); }
bool Cabecera1(Perfil_Ventana& v, platform::Superficie& s, T_Perfiles& rapido) { return cabecera(v, s, &rapido); }

void Dibuja(Perfil_Ventana& v, platform::Superficie& s, const T_Perfiles& rapido, const Color_de_Cota& por_cota) {
    // The plain redraw reads the record's segments and writes nothing into it.
    redibuja(v, s, const_cast<T_Perfiles&>(rapido), false, por_cota);
}
void Dibuja1(Perfil_Ventana& v, platform::Superficie& s, T_Perfiles& rapido, const Color_de_Cota& por_cota) {
    redibuja(v, s, rapido, true, por_cota);
}

std::string Texto_Estadistica(const Perfil_Ventana& v) {
    // Without points the text opens with a line break, so the other lines keep their places in the
    // label.
    std::string t = v.Puntos >= 1 ? "  Ptos=" + std::to_string(v.Puntos) : std::string();
    t += "\r\n  Vertices =" + std::to_string(v.Ct1);
    // The height range of what the frame holds: its top and bottom lines
    // stand a quarter of it beyond and would overstate it.
    t += "\r\n  Longitud=" + S_FM0(v.Longitud, 3) + "m." + "  Desnivel=" + S_FM0(v.Cota_Maxima - v.Cota_Minima, 3);
    t += "\r\n  Z máxima=" + S_FM0(v.Cota_Maxima, 3) + "   Z mínima=" + S_FM0(v.Cota_Minima, 3);
    return t;
}

}  // namespace vlm::perfiles
