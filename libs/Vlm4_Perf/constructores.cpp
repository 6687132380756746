// The canvas transforms of the held view and the builders that add layers,
// polylines, texts and drawings to the service's working drawing. Arrays grow
// with amortised room; the counts say how much is used.
#include <algorithm>
#include <cmath>

#include "libs/Vlm4_Perf/c_perfil1.h"
#include "libs/Vlm4_Perf/interno.h"

using vlm::perf::detail::en;

namespace {

// Turns world coordinates into whole canvas positions held within ±kTopeLienzo, and appends
// records to the arrays of the working drawing. A builder takes the current count plus one as its
// index, makes sure the array reaches it, then resets or overwrites that slot. Caprincipal ties
// the builders together: adding a layer makes it the current one, and polylines and texts added
// later are filed under it, so the layer has to come first.
constexpr double kTopeLienzo = 32000;

// Grows a 0-based array so that it reaches index n, keeping what it holds.
template <class T>
void crece(VArray<T>& a, std::int32_t n) {
    if (a.UBound() < n) a.ReDimPreserve(n);
}

std::int16_t a_int16(double v) {
    const double r = std::nearbyint(v);
    // Written as a negated range test so that NaN, which fails both comparisons, also throws.
    if (!(r >= -32768 && r <= 32767)) throw vlm::VbError(6, "Overflow", "Vlm4_Perf");
    return static_cast<std::int16_t>(r);
}

}  // namespace

// ---- Canvas transforms -----------------------------------------------------------

std::int32_t c_Perfil1::XDrw(double Xw) const {
    const auto& zm = Parametros.Zm;
    const double q = std::floor((Xw - zm.Ox) / zm.EE);
    // A zero EE gives an infinity or NaN here; it must go before the cast, which is undefined for
    // such values.
    if (!std::isfinite(q)) return 0;
    return static_cast<std::int32_t>(std::clamp(q, -kTopeLienzo, kTopeLienzo));
}

// World heights grow upwards and canvas rows downwards, hence the subtraction from DrawY. With oY
// 100, Def_Vert 2, EE 0.5 and DrawY 600, a Yw of 101 gives q = 4 and row 596.
std::int32_t c_Perfil1::YDrw(double Yw) const {
    const auto& zm = Parametros.Zm;
    const double q = std::floor((Yw - zm.oY) * zm.Def_Vert / zm.EE);
    if (!std::isfinite(q)) return 0;
    const double r = std::nearbyint(zm.DrawY - q);  // halves to even
    if (!std::isfinite(r)) return 0;
    return static_cast<std::int32_t>(std::clamp(r, -kTopeLienzo, kTopeLienzo));
}

// ---- Builders ----------------------------------------------------------------------

void c_Perfil1::Capas_crea_como_principal(const std::string& Nombre, bool activa, std::int32_t color,
                                          std::int32_t tipoli) {
    const std::int32_t n = nocap + 1;
    // Both narrowings come before nocap changes, so an overflow throws with the layer list and
    // Caprincipal as they were.
    const std::int16_t tl = a_int16(tipoli);
    const std::int16_t actual = a_int16(n);
    nocap = n;
    crece(Capas, n);
    udt_capa& c = Capas[static_cast<std::size_t>(n)];
    c = udt_capa{};
    c.Nombre = Nombre;
    c.activa = activa ? VTrue : VFalse;
    c.Color = color;
    c.tiplin = tl;
    Caprincipal = actual;
}

// DEJA 1 reverses entries 1 to nVt (7, 8, 9 becomes 9, 8, 7); with another value the whole array
// is copied in its order and nVt is ignored.
void c_Perfil1::Invierte_Matriz(std::int32_t nVt, const VArray<std::int32_t>& VertOrg, VArray<std::int32_t>& VerResul,
                                std::int32_t DEJA) {
    if (DEJA != 1) {
        VerResul = VertOrg;
        return;
    }
    // Built apart and moved at the end, so VerResul may be the same array as VertOrg.
    VArray<std::int32_t> r;
    r.ReDim(std::max(nVt, 0));
    for (std::int32_t i = 1; i <= nVt; ++i) r[static_cast<std::size_t>(i)] = en(VertOrg, nVt + 1 - i);
    VerResul = std::move(r);
}

void c_Perfil1::crea_Pol(std::int32_t nVer) {
    try {
        const std::int32_t n = NoPoli + 1;
        NoPoli = n;
        crece(Cn, n);
        udt_Conexion& p = Cn[static_cast<std::size_t>(n)];
        p = udt_Conexion{};
        p.nVer = nVer;
        // Only sized here: the caller fills entries 1 to nVer afterwards.
        p.Ver.ReDim(std::max(nVer, 0));
        // With no current layer, layer 1 becomes the current one for later builders too, not just
        // for this polyline.
        if (Caprincipal == 0) Caprincipal = 1;
        p.Capa = Caprincipal;
    } catch (...) {
        vlm::perf::detail::informa("* crea Pol - Error nº ");
    }
}

void c_Perfil1::Crea_Puntos_Trasversal(double X1a, double Y1a, double X2a, double Y2a) {
    Punto_crea("", X1a, Y1a, 0, "", 0);
    Punto_crea("", X2a, Y2a, 0, "", 0);
    crea_Pol(2);
    udt_Conexion& p = en(Cn, NoPoli);
    // Relies on the two Punto_crea calls having left their points as the last two, so nothing may
    // add a point in between.
    en(p.Ver, 1) = nPtos - 1;
    en(p.Ver, 2) = nPtos;
    en(Codigo, nPtos - 1) = "/";
    en(Codigo, nPtos) = "/";
}

void c_Perfil1::Crea_Texto_Perfil(const std::string& Texto, double X1a, double Y1a, double Angulo, double Alto) {
    const std::int32_t n = NoTex + 1;
    NoTex = n;
    crece(TeX, n);
    T_Texto& t = TeX[static_cast<std::size_t>(n)];
    t = T_Texto{};
    t.Text = Texto;
    t.X1 = X1a;
    t.Y1 = Y1a;
    t.Angl = Angulo;
    t.Alto = Alto;
    // Takes Caprincipal as it stands, even 0; the fallback to layer 1 is in crea_Pol only.
    t.CAP = Caprincipal;
}

void c_Perfil1::Lista_Dibujos_añade(const u_Velmora1& d) {
    const std::int32_t n = ListaDibujos.N + 1;
    crece(ListaDibujos.D, n);
    ListaDibujos.D[static_cast<std::size_t>(n)] = d;
    // The count goes up last, so if growing or copying throws, the list still ends at its previous
    // drawing.
    ListaDibujos.N = n;
}
