// Profile sheets: a computed profile turned into a new drawing record owned by
// the caller. Each sheet is built in a local record sized from its own counts
// (grid lines included) and handed back only when whole; a failure reports and
// gives the empty drawing, so a batch goes on with the next station.
#include <algorithm>
#include <cmath>
#include <limits>

#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_Geo/cgeo_Geometria1.h"
#include "libs/Vlm4_Perf/c_perfil1.h"
#include "libs/Vlm4_Perf/interno.h"

using vlm::perf::detail::en;

namespace {

constexpr std::int32_t kVerde = 65280;
constexpr std::int32_t kCian = 16776960;
constexpr std::int32_t kBlanco = 16777215;
// Past this many grid lines a sheet is refused (a grid step far too small
// for the section) instead of filling memory.
constexpr double kMaxLineasRejilla = 100000;

[[noreturn]] void desborde() { throw vlm::VbError(6, "Overflow", "Vlm4_Perf"); }

// Rounds first and tests the range afterwards, so 32767.4 passes as 32767. The test is written
// negated so that NaN, which fails both comparisons, also ends in the overflow error.
std::int16_t a_int16(double v) {
    const double r = std::nearbyint(v);
    if (!(r >= -32768 && r <= 32767)) desborde();
    return static_cast<std::int16_t>(r);
}

// All the point arrays get the same bound, so one index is valid in each of them. Slot 0 exists as
// well and is used by the cross-section sheets.
void dimensiona_puntos(u_Puntos& p, std::int32_t n) {
    p.Nmb.ReDim(n);
    p.X.ReDim(n);
    p.Y.ReDim(n);
    p.z.ReDim(n);
    p.Codigo.ReDim(n);
    p.Inform.ReDim(n);
    p.CapaP.ReDim(n);
}

// Fills position, layer and code; number, height, and information text keep what the resizing left
// in them.
void pon_punto(u_Puntos& p, std::int32_t i, double x, double y, std::int16_t capa, const char* codigo = "") {
    en(p.X, i) = x;
    en(p.Y, i) = y;
    en(p.CapaP, i) = capa;
    en(p.Codigo, i) = codigo;
}

// Ver[0] carries the type code and the vertices start at 1, so nVer is 2 although three slots are
// in use.
udt_Conexion linea(std::int32_t capa, std::int32_t tipo, std::int32_t a, std::int32_t b) {
    udt_Conexion c;
    c.nVer = 2;
    c.Ver.ReDim(2);
    c.Ver[0] = tipo;
    c.Ver[1] = a;
    c.Ver[2] = b;
    c.Capa = capa;
    return c;
}

// Joins points 1 to P in order, on layer 1. A caller whose points start further on must rewrite
// the vertex numbers and the layer afterwards. With P = 0 it leaves just the type slot.
udt_Conexion terreno(std::int32_t P, std::int32_t tipo) {
    udt_Conexion c;
    c.nVer = P;
    c.Ver.ReDim(P);
    c.Ver[0] = tipo;
    for (std::int32_t i = 1; i <= P; ++i) c.Ver[static_cast<std::size_t>(i)] = i;
    c.Capa = 1;
    return c;
}

udt_capa capa(const std::string& nombre, std::int32_t color, std::int16_t tiplin) {
    udt_capa c;
    c.Nombre = nombre;
    c.activa = VTrue;
    c.Color = color;
    c.tiplin = tiplin;
    return c;
}

T_Texto texto(const std::string& t, double x, double y, double alto, std::int16_t cap, double angulo = 0) {
    T_Texto r;
    r.Text = t;
    r.X1 = x;
    r.Y1 = y;
    r.Alto = alto;
    r.CAP = cap;
    r.Angl = angulo;
    return r;
}

// Common drawing settings of the sheets. Call it before setting anything that differs, since it
// overwrites the point switches that the two-terrain sheet turns off.
void parametros_hoja(u_Parametros& pr, double intervH, double intervV) {
    pr.Pols.DibujaPol = 1;
    pr.Pun.DibujaPtos = 1;
    pr.Pun.posNum = 1;
    pr.Cua.IntervH = intervH;
    pr.Cua.IntervV = intervV;
    pr.Cua.DibujarCuadricula = 0;
    pr.Cua.DibujarTextos = 1;
    pr.Cua.ColorLineas = kCian;
    pr.Cua.ColorTextos = kCian;
    pr.Cua.TipoMarca = 1;
    pr.Cua.ControlAutomat = 0;
}

// Decides whether a label needs decimals: 5 is whole, 2.5 is not.
bool entero(double v) { return v == std::floor(v); }

// Must be called from inside a catch block, because it reads the exception being handled. A
// failure while building the report is swallowed, so the caller still returns its empty drawing.
void informa_hoja(const char* prefijo) {
    try {
        const vlm::ErrorInfo e = vlm::error_de(std::current_exception());
        vlm::perf::Error_Registra_Perfil(vlm::mensaje_de_error(prefijo, e), "", e.fuente + " Haz VEL", true);
    } catch (...) {
    }
}

}  // namespace

// ---- Longitudinal sheet --------------------------------------------------------

u_Velmora1 c_Perfil1::M_Longitudinal(const T_Perfiles& Pef, const std::string& Nombre,
                                     const VArray<udt_capa>& CapasLlamada) {
    try {
        const std::int32_t P = Pef.Ptos, L = Pef.Lin;
        if (P <= 0) return {};
        u_Velmora1 d;
        d.Nombre = Nombre;
        d.CLASE = "LONG";
        // Points 1 to P are the terrain, the next L the first ends of the segments and the last L
        // their second ends. With P = 5 and L = 2 there are 9 points, and segment 2 joins points 7
        // and 9.
        const std::int32_t n = P + 2 * L;
        d.Pt.nPtos = n;
        dimensiona_puntos(d.Pt, n);
        for (std::int32_t i = 1; i <= P; ++i) pon_punto(d.Pt, i, en(Pef.Pk, i), en(Pef.Ct, i), 1);
        for (std::int32_t i = 1; i <= L; ++i) {
            // Layer 1 is taken by the terrain, so each layer number of the caller moves up by one,
            // here as in the connections and the layer table below.
            const std::int16_t c = a_int16(static_cast<double>(en(Pef.Cap, i)) + 1);
            pon_punto(d.Pt, P + i, en(Pef.X1, i), en(Pef.Y1, i), c);
            pon_punto(d.Pt, P + L + i, en(Pef.X2, i), en(Pef.Y2, i), c);
        }
        d.Cn.NoPoli = L + 1;
        d.Cn.Cn.ReDim(L + 1);
        d.Cn.Cn[1] = terreno(P, 0);
        for (std::int32_t i = 1; i <= L; ++i)
            d.Cn.Cn[static_cast<std::size_t>(1 + i)] = linea(en(Pef.Cap, i) + 1, 71, P + i, P + L + i);
        const std::int32_t U = CapasLlamada.UBound();
        // A layer array with a negative upper bound ends in the error report even when the profile
        // has no segments to draw.
        if (U < 0) vlm::perf::detail::fuera_de_intervalo();
        // Without segments just the terrain layer is counted and the caller's layers are not
        // copied.
        d.Cp.nocap = L > 0 ? U + 1 : 1;
        d.Cp.Caprincipal = 1;
        d.Cp.Capas.ReDim(U + 1);
        d.Cp.Capas[1] = capa("terreno", kVerde, 0);
        if (L > 0)
            for (std::int32_t k = 1; k <= U; ++k) {
                const udt_capa& o = CapasLlamada[static_cast<std::size_t>(k)];
                udt_capa& c = d.Cp.Capas[static_cast<std::size_t>(k + 1)];
                c.Nombre = o.Nombre;
                c.activa = o.activa;
                c.Color = o.Color;
                c.tiplin = o.tiplin;
            }
        // The grid steps are multiplied by ten here; the other sheets pass them unchanged.
        parametros_hoja(d.Pr, 10 * Pef.CuaH, 10 * Pef.CuaV);
        return d;
    } catch (...) {
        informa_hoja("*M_LONGITUDAL_añade - Error nº ");
        return {};
    }
}

u_Velmora1 c_Perfil1::M_Longitudinales_añade(const T_Perfiles& Pef, const T_Perfiles& Pef1,
                                             const std::string& Nombre) {
    try {
        const std::int32_t Q = Pef1.Ptos, R = Pef.Ptos;
        // One usable terrain is enough; the sheet is refused when both have fewer than two points.
        if (Q < 2 && R < 2) return {};
        u_Velmora1 d;
        d.CLASE = "LONG";
        d.Nombre = Nombre;
        d.Cp.nocap = 4;
        d.Cp.Caprincipal = 1;
        d.Cp.Capas.ReDim(4);
        d.Cp.Capas[1] = capa("terreno_1", kVerde, 0);
        d.Cp.Capas[2] = capa("terreno_2", 255, 0);
        d.Cp.Capas[3] = capa("PC", kBlanco, 0);
        d.Cp.Capas[4] = capa("Eje", kBlanco, 1);
        const std::int32_t n = std::max(Q, 0) + std::max(R, 0);
        d.Pt.nPtos = n;
        dimensiona_puntos(d.Pt, n);
        // Pef1 comes first in the drawing, on layer 1, and Pef second, on layer 2: the reverse of
        // the parameter order.
        for (std::int32_t i = 1; i <= Q; ++i) pon_punto(d.Pt, i, en(Pef1.Pk, i), en(Pef1.Ct, i), 1);
        for (std::int32_t i = 1; i <= R; ++i) pon_punto(d.Pt, Q + i, en(Pef.Pk, i), en(Pef.Ct, i), 2);
        d.Cn.NoPoli = 2;
        d.Cn.Cn.ReDim(4);
        d.Cn.Cn[1] = terreno(std::max(Q, 0), 0);
        udt_Conexion c2 = terreno(std::max(R, 0), 0);
        // terreno numbered these vertices from 1, so they are moved past the points of Pef1: with
        // Q = 4 and R = 3 they become 5, 6 and 7.
        for (std::int32_t i = 1; i <= R; ++i) c2.Ver[static_cast<std::size_t>(i)] = Q + i;
        c2.Capa = 2;
        d.Cn.Cn[2] = c2;
        parametros_hoja(d.Pr, Pef.CuaH, Pef.CuaV);
        return d;
    } catch (...) {
        informa_hoja("*M_LONGITUDINALES_añade - Error nº ");
        return {};
    }
}

// ---- Cross-section sheet -----------------------------------------------------------

double c_Perfil1::Datum_Perfil(const T_Perfiles& Pef, bool bim) {
    const double h = Pef.eHrot;
    // Without a grid there is no step to round to, so the base is the whole number under the
    // lowest height. Segments lower it further: YMin 253.4 and h 1.5 give 253, or 251 with
    // segments.
    if (Pef.CuaV == 0 || Pef.CuaH == 0) return std::floor(Pef.YMin) - (bim ? std::floor(h) + 1 : 0);
    // Leaves room for the text height and one grid step, then rounds down to a multiple of the
    // step. With YMin 253.4, h 1.5 and CuaV 5: 253 - 6 = 247, and floor(247 / 5) * 5 = 245. Here
    // the bim flag has no effect.
    return std::floor((std::floor(Pef.YMin) - (std::floor(h) + Pef.CuaV)) / Pef.CuaV) * Pef.CuaV;
}

u_Velmora1 c_Perfil1::M_perfil_añade(T_Perfiles& Pef, const std::string& Nombre) {
    try {
        if (Pef.Ptos <= 0) return {};
        return hoja_transversal(Pef, Nombre, nullptr);
    } catch (...) {
        informa_hoja("*M_perfil_añade - Error nº ");
        return {};
    }
}

// Cross-section with model segments over the terrain; either of the two may be missing. It widens
// the height range of Pef before building the sheet, because the datum and the top of the axis
// come from that range. The widened range stays in the caller's profile.
u_Velmora1 c_Perfil1::M_perfil_Revit_añade(T_Perfiles& Pef, const std::string& Nombre, const VArray<udt_capa>& Capa1,
                                           std::int32_t L, const VArray<double>& X1a, const VArray<double>& Y1a,
                                           const VArray<double>& X2a, const VArray<double>& Y2a,
                                           const VArray<std::int32_t>&, std::int32_t Ncp,
                                           const VArray<std::int32_t>& Cap) {
    try {
        if (L == 0 && Pef.Ptos == 0) return {};
        if (L > 0) {
            double alto = -std::numeric_limits<double>::infinity(), bajo = std::numeric_limits<double>::infinity();
            for (const VArray<double>* a : {&Y1a, &Y2a}) {
                if (a->UBound() < 1) vlm::perf::detail::fuera_de_intervalo();
                // The scan runs over the full arrays, not just the first L entries, so spare
                // entries also count towards the range.
                for (std::int32_t i = 1; i <= a->UBound(); ++i) {
                    alto = std::max(alto, (*a)[static_cast<std::size_t>(i)]);
                    bajo = std::min(bajo, (*a)[static_cast<std::size_t>(i)]);
                }
            }
            if (Pef.YMin > bajo) Pef.YMin = bajo;
            if (Pef.YMax < alto) Pef.YMax = alto;
        }
        // Holds pointers to the caller's arrays, so it must not outlive this call.
        const Segmentos_BIM bim{&Capa1, L, &X1a, &Y1a, &X2a, &Y2a, Ncp, &Cap};
        return hoja_transversal(Pef, Nombre, &bim);
    } catch (...) {
        informa_hoja("*M_perfil_Revit_añade - Error nº ");
        return {};
    }
}

// Shared builder of the one-terrain sheets; bim is null when there are no segments. It does not
// catch, so errors reach the calling method, which reports them. It may change Pef.S.Ze in the
// caller's profile.
u_Velmora1 c_Perfil1::hoja_transversal(T_Perfiles& Pef, const std::string& Nombre, const Segmentos_BIM* bim) {
    const std::int32_t P = std::max(Pef.Ptos, 0);
    const std::int32_t L = bim ? std::max(bim->L, 0) : 0;
    const double h = Pef.eHrot;
    const double datum = Datum_Perfil(Pef, bim != nullptr);
    // A NaN or infinite base would spread to the axis, the labels and the grid, so the sheet stops
    // here.
    if (!std::isfinite(datum)) desborde();
    u_Velmora1 d;
    d.Nombre = Nombre;
    d.CLASE = "PERF";
    const std::int32_t n = P + 4;
    d.Pt.nPtos = n + 2 * L;
    dimensiona_puntos(d.Pt, n + 2 * L);
    double mejor = 500000, z_eje = 0;
    for (std::int32_t i = 1; i <= P; ++i) {
        const double pk = en(Pef.Pk, i), ct = en(Pef.Ct, i);
        pon_punto(d.Pt, i, pk, ct, 1);
        // Keeps the height of the point nearest to the axis at 0. The strict comparison lets the
        // first of two equally near points win; with no point nearer than 500000 the height stays
        // 0.
        if (std::abs(pk) < mejor) {
            mejor = std::abs(pk);
            z_eje = ct;
        }
    }
    pon_punto(d.Pt, n - 3, -Pef.Izq, datum, 2, "/");
    pon_punto(d.Pt, n - 2, Pef.Dch, datum, 2, "/");
    pon_punto(d.Pt, n - 1, 0, datum, 3, "/");
    pon_punto(d.Pt, n, 0, Pef.YMax + 2 * h, 3, "/");
    for (std::int32_t i = 1; i <= L; ++i) {
        // The segment points go three layers up, past terrain, grid and axis.
        const std::int16_t c = a_int16(static_cast<double>(en(*bim->Cap, i)) + 3);
        pon_punto(d.Pt, n + i, en(*bim->X1, i), en(*bim->Y1, i), c);
        pon_punto(d.Pt, n + L + i, en(*bim->X2, i), en(*bim->Y2, i), c);
    }
    // Slot 0 lies outside the counted points and holds the foot of the axis.
    pon_punto(d.Pt, 0, 0, datum, 0);

    d.Cn.NoPoli = 3 + L;
    d.Cn.Cn.ReDim(3 + L);
    d.Cn.Cn[1] = terreno(P, -300);
    d.Cn.Cn[2] = linea(2, 0, n - 3, n - 2);
    d.Cn.Cn[3] = linea(3, 0, n - 1, n);
    for (std::int32_t i = 1; i <= L; ++i) {
        // All the segments share layer 4, so the colour of their own source layer is copied into
        // each line; otherwise they could not be told apart by colour.
        udt_Conexion c = linea(4, -72, n + i, n + L + i);
        c.col = en(*bim->Capa1, en(*bim->Cap, i)).Color;
        d.Cn.Cn[static_cast<std::size_t>(3 + i)] = c;
    }

    d.Cp.nocap = bim ? 4 : 3;
    d.Cp.Caprincipal = 1;
    d.Cp.Capas.ReDim(bim ? std::max(bim->Ncp + 3, 4) : 3);
    d.Cp.Capas[1] = capa("Terreno", kVerde, 0);
    d.Cp.Capas[2] = capa("Cuadricula", Pef.CuaCol, 1);
    d.Cp.Capas[3] = capa("Eje", kBlanco, 3);
    if (bim) d.Cp.Capas[4] = capa("BIM", 255, 0);

    parametros_hoja(d.Pr, Pef.CuaH, Pef.CuaV);

    d.Cb.XIzq = Pef.S.X1;
    d.Cb.YIzq = Pef.S.Y1;
    d.Cb.XDch = Pef.S.X2;
    d.Cb.YDrh = Pef.S.Y2;
    d.Cb.Xeje = Pef.S.Xe;
    d.Cb.Yeje = Pef.S.Ye;
    d.Cb.ZEje = Pef.S.Ze;

    d.TeX.NoTex = 3;
    d.TeX.TeX.ReDim(3);
    d.TeX.TeX[1] = texto(Nombre, -2 * h, datum - 1.5 * h, h, 3);
    // A value under the datum would put the label below the sheet's base, so the terrain height
    // nearest the axis replaces it. This must come before the label is built, since both its text
    // and its position use the value.
    if (Pef.S.Ze < datum) Pef.S.Ze = z_eje;
    T_Texto t2 = texto(Num_Texto_Perfil(Pef.S.Ze, 3, 0), 2 * h, Pef.S.Ze + 2 * h, h / 1.5, 3);
    t2.Tipo = "1";
    t2.X3 = 0;
    t2.Y3 = Pef.S.Ze;
    d.TeX.TeX[2] = t2;
    d.TeX.TeX[3] =
        texto(Num_Texto_Perfil(datum, entero(datum) ? 0 : 2, 0), Pef.Dch + h / 2, datum - h / 2, h / 1.5, 2);

    // Has to run last: the grid appends behind the point, text and connection counts set above.
    Cuadricula_Perfil(d, Pef, datum, h);
    return d;
}

// ---- Two-terrain cross-section sheet ----------------------------------------------------

namespace {

// A terrain colour of the settings; a text that is no number gives the default.
std::int32_t color_terreno(const char* clave, std::int32_t por_defecto) {
    const std::string t = vlm::Trim(R_Lee_un_dato_en_Win("Velmora", "Transv. Terreno", clave, por_defecto));
    // Checked before the conversion, so that a text with no digits yields the default and not
    // whatever number S_Val makes of it.
    if (t.find_first_of("0123456789") == std::string::npos) return por_defecto;
    const double v = std::nearbyint(S_Val(t));
    // Accepts the 24-bit colour range; NaN fails the comparison and takes the default too.
    return v >= 0 && v <= 16777215 ? static_cast<std::int32_t>(v) : por_defecto;
}

// Terrain T gets a vertex where it crosses the vertical at xv (zO its middle).
void vertice_en(T_Perfiles& T, double xv, double zO, cgeo_Geometria1& geo) {
    // The new outline is gathered in vectors, since it may be one point longer than the arrays of
    // T. The first point is read unconditionally, so T needs at least one; the caller makes sure
    // of two.
    std::vector<double> d, c;
    d.reserve(static_cast<std::size_t>(T.Ptos) + 1);
    c.reserve(static_cast<std::size_t>(T.Ptos) + 1);
    d.push_back(en(T.Pk, 1));
    c.push_back(en(T.Ct, 1));
    bool hecho = false;
    for (std::int32_t i = 2; i <= T.Ptos; ++i) {
        const double a = en(T.Pk, i - 1), b = en(T.Pk, i);
        // The flag stops a second insertion when xv falls exactly on the station shared by two
        // spans. Stations 0, 10, 20 with xv = 12.003 become 0, 10, 12.003, 20.
        if (!hecho && a <= xv && xv <= b) {
            double X = 0, Y = 0;
            bool par = false;
            // The vertical is given as a segment reaching 50000 above and below zO, so zO has to
            // be a height near the terrain.
            geo.GR_Intersec_2_Rectas(a, en(T.Ct, i - 1), b, en(T.Ct, i), xv, zO + 50000, xv, zO - 50000, X, Y, par);
            d.push_back(X);
            c.push_back(Y);
            hecho = true;
        }
        d.push_back(b);
        c.push_back(en(T.Ct, i));
    }
    // No span contains xv, so T stays untouched.
    if (!hecho) return;
    const auto k = static_cast<std::int32_t>(d.size());
    T.Pk.ReDim(k);
    T.Ct.ReDim(k);
    for (std::int32_t i = 1; i <= k; ++i) {
        T.Pk[static_cast<std::size_t>(i)] = d[static_cast<std::size_t>(i - 1)];
        T.Ct[static_cast<std::size_t>(i)] = c[static_cast<std::size_t>(i - 1)];
    }
    T.Ptos = k;
}

}  // namespace

void c_Perfil1::Vertices_Extremos(T_Perfiles& Pef, T_Perfiles& Pef1) {
    if (Pef.Ptos < 2 || Pef1.Ptos < 2) return;
    cgeo_Geometria1 geo;
    if (en(Pef1.Pk, 1) < en(Pef.Pk, 1) - 0.02) vertice_en(Pef1, en(Pef.Pk, 1) + 0.003, en(Pef.Ct, 1), geo);
    if (en(Pef1.Pk, Pef1.Ptos) > en(Pef.Pk, Pef.Ptos) + 0.02)
        vertice_en(Pef1, en(Pef.Pk, Pef.Ptos) - 0.003, en(Pef.Ct, Pef.Ptos), geo);
    if (en(Pef.Pk, 1) < en(Pef1.Pk, 1) - 0.02) vertice_en(Pef, en(Pef1.Pk, 1) + 0.003, en(Pef1.Ct, 1), geo);
    if (en(Pef.Pk, Pef.Ptos) > en(Pef1.Pk, Pef1.Ptos) + 0.02)
        vertice_en(Pef, en(Pef1.Pk, Pef1.Ptos) - 0.003, en(Pef1.Ct, Pef1.Ptos), geo);
}

// Draws two terrains over one base line, axis and grid. The layout settings come from Pef even
// when it has no usable points. The caller's profiles keep any vertices added at their ends.
u_Velmora1 c_Perfil1::M_perfiles_añade(T_Perfiles& Pef, T_Perfiles& Pef1, const std::string& Nombre) {
    try {
        if (Pef.Ptos < 2 && Pef1.Ptos < 2) return {};
        const std::int32_t col1 = color_terreno("Color Terreno Inicial", 65280);
        const std::int32_t col2 = color_terreno("Color Terreno Final", 65535);
        // A terrain of two points counts for the height range too, so two
        // short terrains at 250 m never put the datum near 0.
        double zMin = 0, zMax = 0;
        if (Pef.Ptos == 0) zMin = Pef1.YMin, zMax = Pef1.YMax;
        if (Pef1.Ptos == 0) zMin = Pef.YMin, zMax = Pef.YMax;
        if (Pef.Ptos >= 2) zMin = Pef.YMin;
        // The second terrain counts when it stands alone or is lower: minimums of 250.2 and 248.7
        // give 248.7.
        if (Pef1.Ptos >= 2 && (Pef.Ptos < 2 || Pef1.YMin < zMin)) zMin = Pef1.YMin;
        if (Pef.Ptos >= 2) zMax = Pef.YMax;
        if (Pef1.Ptos >= 2 && (Pef.Ptos < 2 || Pef1.YMax > zMax)) zMax = Pef1.YMax;
        // A copy carries the joint minimum into the datum calculation with the grid step and text
        // height of Pef, leaving the minimum of Pef itself alone.
        T_Perfiles rango = Pef;
        rango.YMin = zMin;
        const double h = Pef.eHrot;
        const double datum = Datum_Perfil(rango);
        if (!std::isfinite(datum)) desborde();
        const double zE = 2 * h + zMax;
        // The base line is stretched to include the axis at 0. A section lying wholly to the
        // right, with Izq = -5 and Dch = 20, runs from 0 to 20 instead of from 5.
        const double xL = std::min(-Pef.Izq, 0.0), xR = std::max(Pef.Dch, 0.0);
        const bool t1 = Pef.Ptos >= 2, t2 = Pef1.Ptos >= 2;
        if (t1 && t2) Vertices_Extremos(Pef, Pef1);
        // The counts are taken after the end vertices have been added; read earlier, they would
        // cut off the last points.
        const std::int32_t N1 = t1 ? Pef.Ptos : 0, N2 = t2 ? Pef1.Ptos : 0;

        u_Velmora1 d;
        d.Nombre = Nombre;
        d.CLASE = "PERFIL";
        const bool solo1 = t1 && !t2;
        d.Cp.nocap = 5;
        d.Cp.Caprincipal = 1;
        d.Cp.Capas.ReDim(5);
        d.Cp.Capas[1] = capa(solo1 ? "Terreno_1" : "terreno_1", col1, 0);
        // When Pef carries its error flag, this fixed colour overrides the one from the settings.
        d.Cp.Capas[2] = capa(solo1 ? "Terreno_2" : "terreno_2", Pef.Error ? 255 : col2, 0);
        d.Cp.Capas[3] = capa("PC", Pef.CuaCol, 0);
        d.Cp.Capas[4] = capa("Eje", kBlanco, 1);
        d.Cp.Capas[5] = capa("Cuadricula", Pef.CuaCol, 1);

        // Pef first, Pef1 after it, then two points for the base line and two for the axis.
        const std::int32_t n = N1 + N2 + 4;
        d.Pt.nPtos = n;
        dimensiona_puntos(d.Pt, n);
        for (std::int32_t i = 1; i <= N1; ++i) pon_punto(d.Pt, i, en(Pef.Pk, i), en(Pef.Ct, i), 1);
        for (std::int32_t i = 1; i <= N2; ++i) pon_punto(d.Pt, N1 + i, en(Pef1.Pk, i), en(Pef1.Ct, i), 2);
        pon_punto(d.Pt, n - 3, xL, datum, 3);
        pon_punto(d.Pt, n - 2, xR, datum, 3);
        pon_punto(d.Pt, n - 1, 0, datum, 4);
        pon_punto(d.Pt, n, 0, zE, 4);
        pon_punto(d.Pt, 0, 0, datum, 0);

        d.Cn.NoPoli = 4;
        d.Cn.Cn.ReDim(4);
        d.Cn.Cn[1] = terreno(N1, 0);
        udt_Conexion c2 = terreno(N2, 0);
        // Shifts the second terrain's vertices past the N1 points of the first.
        for (std::int32_t i = 1; i <= N2; ++i) c2.Ver[static_cast<std::size_t>(i)] = N1 + i;
        c2.Capa = 2;
        d.Cn.Cn[2] = c2;
        d.Cn.Cn[3] = linea(3, 0, n - 3, n - 2);
        d.Cn.Cn[4] = linea(4, 0, n - 1, n);

        parametros_hoja(d.Pr, Pef.CuaH, Pef.CuaV);
        // Must follow parametros_hoja, which switches both on.
        d.Pr.Pun.DibujaPtos = 0;
        d.Pr.Pun.posNum = 0;

        d.Cb.XIzq = Pef.S.X1;
        d.Cb.YIzq = Pef.S.Y1;
        d.Cb.XDch = Pef.S.X2;
        d.Cb.YDrh = Pef.S.Y2;
        d.Cb.Xeje = Pef.S.Xe;
        d.Cb.Yeje = Pef.S.Ye;
        d.Cb.ZEje = Pef.S.Ze;

        d.TeX.NoTex = 3;
        d.TeX.TeX.ReDim(3);
        d.TeX.TeX[1] = texto(Nombre, -2 * h, datum - 1.5 * h, h, 4);
        d.TeX.TeX[2] = texto("PC=" + Num_Texto_Perfil(datum, 2, 0), -Pef.Izq, datum + h / 10, h / 1.5, 3);
        if (Pef.Ptos > 0) {
            double xa = 0, za = Pef.S.Ze;
            const double p1 = en(Pef.Pk, 1), pn = en(Pef.Pk, Pef.Ptos);
            // The height label sits on the axis if the terrain spans 0, otherwise on the end
            // nearest to it: a terrain from 3 to 20 is labelled at 3, one from -20 to -4 at -4.
            if (!(p1 <= 0 && pn >= 0)) {
                xa = p1 > 0 ? p1 : pn;
                za = p1 > 0 ? en(Pef.Ct, 1) : en(Pef.Ct, Pef.Ptos);
            }
            T_Texto t3 = texto(Num_Texto_Perfil(za, 3, 0), 2 * h + xa, 2 * h + za, h / 1.5, 4);
            t3.Tipo = "1";
            t3.X3 = xa;
            t3.Y3 = za;
            d.TeX.TeX[3] = t3;
        }
        // The grid uses the stretched limits and the top of the axis, goes on layer 5 and writes
        // its labels with two decimals whatever the step.
        cuadricula(d, Pef, datum, h, Rejilla{xL, xR, zE, 5, true});
        return d;
    } catch (...) {
        informa_hoja("*M_perfiles_añade - Error nº ");
        return {};
    }
}

// ---- Sheet grid ------------------------------------------------------------------------

void c_Perfil1::Cuadricula_Perfil(u_Velmora1& d, const T_Perfiles& Pef, double datum, double h) {
    // The one-terrain grid covers the profile's own width up to YMax on layer 2, with decimals
    // where the step is not whole.
    cuadricula(d, Pef, datum, h, Rejilla{-Pef.Izq, Pef.Dch, Pef.YMax, 2, false});
}

// Appends the grid to a drawing whose counts are already set. The lines are collected first, then
// the arrays grow once and each line becomes two points, a connection and a label.
void c_Perfil1::cuadricula(u_Velmora1& d, const T_Perfiles& Pef, double datum, double h, const Rejilla& r) {
    const double CuaH = Pef.CuaH, CuaV = Pef.CuaV, xL = r.xL, xR = r.xR, Dch = Pef.Dch;
    // A zero step means no grid, and it would also divide by zero below.
    if (CuaV == 0 || CuaH == 0) return;
    const std::int16_t dV = r.dos_decimales || !entero(CuaV) ? 2 : 0;
    const std::int16_t dH = r.dos_decimales || !entero(CuaH) ? 2 : 0;

    // The lines first, so the arrays grow once to their final counts.
    struct Linea {
        double x1, y1, x2, y2;
        std::string rotulo;
        double tx, ty, angulo;
    };
    // Adds enough steps to pass the top: from 245 to 262 with step 5, trunc(3.4) + 2 = 5 lines, at
    // 250 up to 270.
    const double nHd = std::trunc((r.tope - datum) / CuaV) + 2;
    const double nLd = CuaH > -xL ? 0 : std::max(1.0, std::trunc(-xL / CuaH));
    // One more than fits on the right; the loop below drops it when it falls beyond Dch. With
    // width 12 and step 5 the count is 3, and the line at 15 is left out.
    const double nRd = CuaH > xR ? 0 : std::max(1.0, std::trunc(xR / CuaH) + 1);
    // The counts stay in floating point until they are known to be finite and bounded, because
    // casting a huge value to 32 bits would be undefined. The 3 stands for the two edges and the
    // axis.
    if (!std::isfinite(nHd) || !std::isfinite(nLd) || !std::isfinite(nRd) ||
        std::max(nHd, 1.0) + nLd + nRd + 3 > kMaxLineasRejilla)
        desborde();
    const auto nH = static_cast<std::int32_t>(std::max(nHd, 1.0));
    const auto nL = static_cast<std::int32_t>(nLd), nR = static_cast<std::int32_t>(nRd);

    std::vector<Linea> lineas;
    lineas.reserve(static_cast<std::size_t>(nH + nL + nR + 3));
    // Starts one step above the datum, where the sheet already has its base line.
    for (std::int32_t i = 1; i <= nH; ++i) {
        const double y = i * CuaV + datum;
        lineas.push_back({xL, y, xR, y, Num_Texto_Perfil(y, dV, 0), xR + h / 2, y - h / 2, 0});
    }
    // The verticals end at the highest horizontal, which may lie above the requested top.
    const double yU = nH * CuaV + datum;
    auto vertical = [&](double x, std::string rotulo) {
        lineas.push_back({x, datum, x, yU, std::move(rotulo), x, yU + h / 2, -100});
    };
    vertical(xL, Num_Texto_Perfil(xL, dH, 0));
    for (std::int32_t i = 1; i <= nL; ++i) {
        const double x = -i * CuaH;
        if (x < xL) break;
        vertical(x, Num_Texto_Perfil(x, dH, 0));
    }
    vertical(0, "0.00");
    for (std::int32_t i = 1; i <= nR; ++i) {
        const double x = i * CuaH;
        if (x > Dch) break;
        vertical(x, Num_Texto_Perfil(x, dH, 0));
    }
    vertical(xR, Num_Texto_Perfil(xR, dH, 0));
    const std::int16_t capa_r = r.capa;

    // Taken from the lines really collected, since the loops may stop before their computed
    // counts.
    const auto m = static_cast<std::int32_t>(lineas.size());
    std::int32_t p = d.Pt.nPtos, t = d.TeX.NoTex, k = d.Cn.NoPoli;
    // Despite its name it enlarges the arrays here; the contents already in the sheet are
    // preserved.
    auto corta = [](auto& a, std::int32_t n) { a.ReDimPreserve(n); };
    corta(d.Pt.Nmb, p + 2 * m);
    corta(d.Pt.X, p + 2 * m);
    corta(d.Pt.Y, p + 2 * m);
    corta(d.Pt.z, p + 2 * m);
    corta(d.Pt.Codigo, p + 2 * m);
    corta(d.Pt.Inform, p + 2 * m);
    corta(d.Pt.CapaP, p + 2 * m);
    corta(d.TeX.TeX, t + m);
    corta(d.Cn.Cn, k + m);
    for (const Linea& l : lineas) {
        pon_punto(d.Pt, ++p, l.x1, l.y1, capa_r, "/");
        pon_punto(d.Pt, ++p, l.x2, l.y2, capa_r, "/");
        d.Cn.Cn[static_cast<std::size_t>(++k)] = linea(capa_r, 0, p - 1, p);
        d.TeX.TeX[static_cast<std::size_t>(++t)] = texto(l.rotulo, l.tx, l.ty, h / 1.5, capa_r, l.angulo);
    }
    // The counts are updated once all the new entries are in place.
    d.Pt.nPtos = p;
    d.TeX.NoTex = t;
    d.Cn.NoPoli = k;
}
