// The profile service's state, hand-over, progress, number texts, point
// creation, quick drawing of a profile, and the spatial indexes over the held
// model.
#include "libs/Vlm4_Perf/c_perfil1.h"

#include <algorithm>
#include <cmath>
#include <charconv>
#include <limits>

#include "common/texto.h"
#include "libs/Vlm4_Geo/entorno.h"
#include "libs/Vlm4_Perf/interno.h"
#include "platform/gdi/gdi.h"
#include "platform/progress/progreso.h"

using vlm::perf::detail::en;

// ---- Hand-over ---------------------------------------------------------------

void c_Perfil1::Mete_Datos3(Lienzo* draw1, bool SinMDT, Barra* progreso) {
    // The bar is stored before Rectas_Mdt runs because that rebuild shows its progress on the held
    // bar; with the order reversed, it would use the bar of an earlier hand-over.
    Progreso = progreso;
    Draw = draw1;
    if (!SinMDT) Rectas_Mdt();
}

void c_Perfil1::Mete_Datos1(Lienzo* draw1, bool SinMDT) {
    if (!SinMDT) Rectas_Mdt();
    Draw = draw1;
}

void c_Perfil1::Mete_Datos2(Lienzo* draw1) {
    // Rt is the only test. Meter, Meter_Pol and Meter_TRI leave the edge list alone, so an
    // existing list is kept here even if the triangles have changed since; Mete_Datos1 and
    // Mete_Datos3 rebuild it whatever Rt holds.
    if (Rt == 0) Rectas_Mdt();
    Draw = draw1;
}

void c_Perfil1::Mete_Datos(std::int32_t, VArray<double>&, VArray<double>&, VArray<double>&, VArray<std::string>&,
                           VArray<std::string>&, VArray<std::string>&, VArray<std::int16_t>&, std::int32_t,
                           VArray<udt_Conexion>&, std::int32_t, VArray<udt_capa>&, std::int32_t,
                           VArray<std::int32_t>&, VArray<std::int32_t>&, VArray<std::int32_t>&, std::int32_t&, double,
                           double, double, Lienzo*, double, double, bool) {
    vlm::geo::MsgBox("obsoleto", vlm::geo::estilo::OK, "Vlm4_Perf");
}

void c_Perfil1::Meter(const u_Velmora1& Tpa) {
    try {
        // A stored record may lend its entities to the drawing on screen.
        const Entidades_Ref e = Tpa.Entidades();
        nPtos = e.Pt.nPtos;
        Nmb = e.Pt.Nmb;
        X = e.Pt.X;
        Y = e.Pt.Y;
        z = e.Pt.z;
        Codigo = e.Pt.Codigo;
        Inform = e.Pt.Inform;
        CapaP = e.Pt.CapaP;
        NoTri = e.Tr.NoTri;
        V1 = e.Tr.V1;
        V2 = e.Tr.V2;
        V3 = e.Tr.V3;
        TriCol = e.Tr.TriCol;
        NoPoli = e.Cn.NoPoli;
        Cn = e.Cn.Cn;
        NoTex = e.TeX.NoTex;
        TeX = e.TeX.TeX;
        nocap = Tpa.Cp.nocap;
        Capas = Tpa.Cp.Capas;
        Caprincipal = static_cast<std::int16_t>(Tpa.Cp.Caprincipal);
        Curvas = e.Cv;
        Parametros = Tpa.Pr;
        clase_ = Tpa.CLASE;
        nombre_ = Tpa.Nombre;
        cabecera_ = Tpa.Cb;
        ot_ = Tpa.OT;
    } catch (...) {
        vlm::perf::detail::informa("*Mete - Error nº ");
    }
    // Runs after a trapped failure too: a copy that stopped half way may already have replaced
    // points or triangles, and indexes built over the previous ones would no longer match.
    Modelo_Cambiado();
}

void c_Perfil1::Meter_Pol(std::int32_t noPol, const VArray<udt_Conexion>& cX, std::int32_t NoTri1,
                          const VArray<std::int32_t>& V1a, const VArray<std::int32_t>& V2a,
                          const VArray<std::int32_t>& V3a) {
    NoPoli = noPol;
    Cn = cX;
    NoTri = NoTri1;
    V1 = V1a;
    V2 = V2a;
    V3 = V3a;
    // The points stay, but the triangles are new, so their boxes have to be computed again.
    Modelo_Cambiado();
}

void c_Perfil1::Meter_Terreno(std::int32_t nPtos1, const VArray<double>& X1, const VArray<double>& Y1,
                              const VArray<double>& Z1, std::int32_t Rt1, const VArray<std::int32_t>& R1a,
                              const VArray<std::int32_t>& R2a, Lienzo* draw1, Barra* progreso) {
    nPtos = nPtos1;
    X = X1;
    Y = Y1;
    z = Z1;
    Rt = Rt1;
    R1 = R1a;
    R2 = R2a;
    Draw = draw1;
    Progreso = progreso;
    // This hand-over brings no point codes, so the array is only sized to the points, keeping an
    // element for each index up to nPtos; a negative count is taken as 0.
    Codigo.ReDim(std::max(nPtos, 0));
    Modelo_Cambiado();
}

void c_Perfil1::Meter_TRI(std::int32_t nPtos1, const VArray<double>& X1, const VArray<double>& Y1,
                          const VArray<double>& Z1, std::int32_t nTri, const VArray<std::int32_t>& V1a,
                          const VArray<std::int32_t>& V2a, const VArray<std::int32_t>& V3a, Lienzo* draw1,
                          Barra* progreso, void* me0) {
    nPtos = nPtos1;
    X = X1;
    Y = Y1;
    z = Z1;
    // Always the given model: keeping the last one's triangles when none (or
    // only slot 0) comes would profile over a model that is gone.
    V1 = V1a;
    V2 = V2a;
    V3 = V3a;
    // A count of 0 is ambiguous because slot 0 can hold a triangle. Three vertices above 0 in that
    // slot decide it: nTri 0 with 4, 7, 9 gives NoTri 0 (one triangle), while nTri 0 with zeros
    // gives -1 (no model). A count above 0 is taken as it comes.
    const bool uno = V1.UBound() >= 0 && V2.UBound() >= 0 && V3.UBound() >= 0 && V1[0] > 0 && V2[0] > 0 && V3[0] > 0;
    NoTri = nTri > 0 || (nTri == 0 && uno) ? nTri : -1;
    Draw = draw1;
    Progreso = progreso;
    Me0 = me0;
    Modelo_Cambiado();
}

u_Velmora1 c_Perfil1::Sacar() {
    u_Velmora1 r;
    try {
        r.Pt.nPtos = nPtos;
        r.Pt.Nmb = Nmb;
        r.Pt.X = X;
        r.Pt.Y = Y;
        r.Pt.z = z;
        r.Pt.Codigo = Codigo;
        r.Pt.Inform = Inform;
        r.Pt.CapaP = CapaP;
        r.Tr.NoTri = NoTri;
        r.Tr.V1 = V1;
        r.Tr.V2 = V2;
        r.Tr.V3 = V3;
        r.Tr.TriCol = TriCol;
        r.Cn.NoPoli = NoPoli;
        r.Cn.Cn = Cn;
        r.TeX.NoTex = NoTex;
        r.TeX.TeX = TeX;
        r.Cp.nocap = nocap;
        r.Cp.Capas = Capas;
        r.Cp.Caprincipal = Caprincipal;
        r.Cv = Curvas;
        r.Pr = Parametros;
        // These come from the last Meter, not from the entities, so they stay the same however the
        // entities were changed in between. The edge list has no place in the record.
        r.CLASE = clase_;
        r.Nombre = nombre_;
        r.Cb = cabecera_;
        r.OT = ot_;
    } catch (...) {
        vlm::perf::detail::informa("*Sacar - Error nº ");
        // A failure gives an empty record, never one filled half way.
        return u_Velmora1{};
    }
    return r;
}

// ---- Progress ----------------------------------------------------------------

std::int32_t c_Perfil1::Progreso_Inicia_intervalo(std::int32_t ValorMaximo, std::int16_t* Divisones) {
    try {
        std::int16_t d = Divisones ? *Divisones : 0;
        if (d <= 0) d = 1;
        if (Divisones) *Divisones = d;
        const double vm = ValorMaximo;
        // Halves go to the even neighbour, as the rounding the steps name.
        auto redondea = [](double v) { return static_cast<std::int64_t>(std::nearbyint(v)); };
        std::int64_t a = redondea(vm / d);
        if (a <= 0) a = 1;
        // An interval longer than a fifth of the work would move the bar too seldom, so it drops
        // to about a tenth. With 1000 items and 1 division, a goes from 1000 to 201, still above
        // 200, and then to 101. With 10 divisions it is 100 from the start and stays.
        if (vm / 5 < static_cast<double>(a)) a = redondea(vm / 5 + 1);
        if (vm / 5 < static_cast<double>(a)) a = redondea(vm / 10 + 1);
        if (a <= 0) a = ValorMaximo;
        if (a <= 0) a = 1;  // a count of 0 or less still steps by one
        if (Progreso) {
            Progreso->set_Visible(true);
            Progreso->set_min(0);
            // The maximum lies one above the last step a loop up to ValorMaximo can reach: 1000
            // items at interval 101 end on step 9 of 10.
            Progreso->set_max(std::trunc(vm / static_cast<double>(a)) + 1);
        }
        vlm::perf::Atiende_Eventos();
        return static_cast<std::int32_t>(a);
    } catch (...) {
        vlm::perf::detail::informa("*Progreso_Inicia_intervalo - Error nº ");
        // An interval of 0 makes tick do nothing, so the caller's loop still runs, just without
        // progress.
        return 0;
    }
}

bool c_Perfil1::tick(std::int32_t i, std::int32_t intervalo, bool tope) {
    // The test for 0 or less comes first because the remainder by 0 is undefined. An i of 0 does
    // count as a tick.
    if (intervalo <= 0 || i % intervalo != 0) return false;
    // The bar counts steps, not items, in the scale set by Progreso_Inicia_intervalo: item 202 at
    // interval 101 shows 2.
    const double v = static_cast<double>(i / intervalo);
    if (Progreso && (!tope || v <= Progreso->max())) Progreso->set_Value(v);
    vlm::perf::Atiende_Eventos();
    return true;
}

void c_Perfil1::barra_oculta() {
    if (Progreso) Progreso->set_Visible(false);
}

// ---- Texts and points ----------------------------------------------------------

namespace {

// The value's shortest decimal text rounded to `dec` decimals, halves away
// from zero: the rounding of the decimal value the user sees (2.5 gives 3,
// 1.005 gives 1.01), not of its binary neighbour.
std::string redondeo_decimal(double valor, int dec) {
    // Fixed notation needs 309 digits for the largest double and somewhat over 320 decimals for
    // the tiniest, so 400 characters hold any finite value and the result code needs no check.
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, std::abs(valor), std::chars_format::fixed);
    std::string s(buf, r.ptr);
    const bool negativo = std::signbit(valor);
    std::size_t punto = s.find('.');
    // Whole numbers come without a point; adding one lets the split below work and gives an empty
    // fraction.
    if (punto == std::string::npos) {
        punto = s.size();
        s += '.';
    }
    std::string frac = s.substr(punto + 1);
    std::string ent = s.substr(0, punto);
    // The first dropped digit alone decides, as the text is already decimal. For 1.005 with 2
    // decimals the fraction is 005, its third digit is 5, and 100 becomes 101, that is 1.01.
    const bool sube = frac.size() > static_cast<std::size_t>(dec) && frac[static_cast<std::size_t>(dec)] >= '5';
    frac.resize(static_cast<std::size_t>(dec), '0');
    std::string d = ent + frac;
    if (sube) {
        std::size_t i = d.size();
        // Adds one to the last kept digit and carries over nines. For 9.96 with 1 decimal, 99
        // turns into 00 and gets a 1 in front: 100, read as 10.0.
        while (i > 0) {
            --i;
            if (d[i] == '9') {
                d[i] = '0';
            } else {
                ++d[i];
                break;
            }
            if (i == 0) d.insert(d.begin(), '1');
        }
    }
    // The point is placed by counting from the right, since a carry may have made the whole part
    // one digit longer.
    const std::size_t nent = d.size() - static_cast<std::size_t>(dec);
    std::string t = d.substr(0, nent);
    if (dec > 0) t += "." + d.substr(nent);
    // A negative value that rounds to zero loses its sign: -0.004 with 2 decimals gives 0.00.
    if (negativo && t.find_first_not_of("0.") != std::string::npos) t.insert(0, "-");
    return t;
}

}  // namespace

std::string c_Perfil1::Num_Texto_Perfil(double valor, std::int16_t decimales, std::int16_t ancho) {
    try {
        const int dec = std::clamp<int>(decimales, 0, 15);
        // Infinity and NaN have no digits to round, so they give an empty text without padding.
        if (!std::isfinite(valor)) return {};
        std::string s = redondeo_decimal(valor, dec);
        // A minus sign counts as part of the whole part: -3.5 with 1 decimal and width 4 gets two
        // blanks. A number wider than ancho is never cut.
        const auto entero = static_cast<std::int32_t>(s.size()) - (dec > 0 ? dec + 1 : 0);
        if (ancho > 0 && entero < ancho) s.insert(0, static_cast<std::size_t>(ancho - entero), ' ');
        return s;
    } catch (...) {
        return {};
    }
}

std::string c_Perfil1::Num_Texto_Perfil(const std::string& texto, std::int16_t decimales, std::int16_t ancho) {
    return Num_Texto_Perfil(S_Val(texto), decimales, ancho);
}

void c_Perfil1::Punto_crea(const std::string& nombre, double X1, double Y1, double Z1, const std::string& codigo,
                           std::int16_t capa) {
    try {
        const std::int32_t n = nPtos + 1;
        // Arrays already longer than n keep their size, so growing never drops elements.
        auto crece = [n](auto& a) { a.ReDimPreserve(std::max(n, a.UBound())); };
        crece(Nmb);
        crece(X);
        crece(Y);
        crece(z);
        crece(Codigo);
        crece(Inform);
        crece(CapaP);
        // The count rises only once all seven arrays have grown; if one of them fails to grow,
        // nPtos still describes elements that every array has.
        nPtos = n;
        const auto i = static_cast<std::size_t>(n);
        Nmb[i] = nombre;
        X[i] = X1;
        Y[i] = Y1;
        z[i] = Z1;
        Codigo[i] = codigo;
        Inform[i].clear();
        // A layer of 0 or above nocap falls back on the current one. If none is current, layer 1
        // becomes current, for later points as well.
        if (capa != 0 && capa <= nocap) {
            CapaP[i] = capa;
        } else {
            if (Caprincipal == 0) Caprincipal = 1;
            CapaP[i] = Caprincipal;
        }
    } catch (...) {
        vlm::perf::detail::informa("* Punto_crea - Error nº ");
    }
}

void c_Perfil1::Punto_busca_o_crea(const std::string& nombre, double X1, double Y1, double Z1,
                                   const std::string& codigo, std::int16_t capa, std::int32_t& indice) {
    for (std::int32_t i = 1; i <= nPtos; ++i) {
        const auto c = en(CapaP, i);
        // Points whose layer is off or outside Capas are passed over, so a new point can be
        // created exactly on top of a hidden one.
        if (c < 0 || c > Capas.UBound() || !es_cierto(Capas[static_cast<std::size_t>(c)].activa)) continue;
        // Height counts as much as position: the same X and Y with Z 0.001 apart is another point.
        // A match keeps its own name, code and layer; the arguments serve only for a new point.
        if (std::abs(en(X, i) - X1) < 0.0001 && std::abs(en(Y, i) - Y1) < 0.0001 && std::abs(en(z, i) - Z1) < 0.0001) {
            indice = i;
            return;
        }
    }
    Punto_crea(nombre, X1, Y1, Z1, codigo, capa);
    indice = nPtos;
}

// ---- Spatial indexes ------------------------------------------------------------

void c_Perfil1::Modelo_Cambiado() {
    // The count check in the index getters cannot notice a model replaced by another of equal
    // size, so both indexes are emptied here. They are rebuilt only when next asked for.
    indice_tri_.Vacia();
    indice_aristas_.Vacia();
    // The marks are counts no model has: -1 is a valid NoTri (no model), hence -2 here, while for
    // edges 0 is valid and -1 is free.
    indice_tri_n_ = -2;
    indice_aristas_n_ = -1;
}

namespace {
constexpr double kInfinito = std::numeric_limits<double>::infinity();
// Grown boxes cover the vertex match (0.001) and the side test (0.005).
constexpr double kMargen = 0.01;
}  // namespace

static vlm::perf::Caja caja_de(const c_Perfil1& p, std::initializer_list<std::int32_t> v) {
    // Starts inside out, so the first vertex sets all four sides.
    vlm::perf::Caja c{kInfinito, kInfinito, -kInfinito, -kInfinito};
    for (std::int32_t i : v) {
        // A vertex outside the point arrays fails in the member that reads
        // it; the index lists such an item everywhere so that failure stays.
        if (i < 0 || i > p.X.UBound() || i > p.Y.UBound()) return {-kInfinito, -kInfinito, kInfinito, kInfinito};
        const double x = p.X[static_cast<std::size_t>(i)], y = p.Y[static_cast<std::size_t>(i)];
        c.x0 = std::min(c.x0, x);
        c.y0 = std::min(c.y0, y);
        c.x1 = std::max(c.x1, x);
        c.y1 = std::max(c.y1, y);
    }
    return c;
}

vlm::perf::Rejilla_Cajas& c_Perfil1::triangulos_indice() {
    if (!indice_tri_.Construida() || indice_tri_n_ != NoTri) {
        // Item t is triangle t, slot 0 included: NoTri 4 gives five boxes, and NoTri -1 gives
        // none.
        std::vector<vlm::perf::Caja> cajas(static_cast<std::size_t>(std::max(NoTri + 1, 0)));
        for (std::int32_t t = 0; t <= NoTri; ++t) {
            const bool ok = t <= V1.UBound() && t <= V2.UBound() && t <= V3.UBound();
            // A triangle beyond the vertex arrays gets a box over the whole plane, so every query
            // still returns it and the reading member fails as it would without an index.
            cajas[static_cast<std::size_t>(t)] =
                ok ? caja_de(*this, {V1[static_cast<std::size_t>(t)], V2[static_cast<std::size_t>(t)],
                                     V3[static_cast<std::size_t>(t)]})
                   : vlm::perf::Caja{-kInfinito, -kInfinito, kInfinito, kInfinito};
        }
        indice_tri_.Construye(cajas, kMargen);
        indice_tri_n_ = NoTri;
    }
    return indice_tri_;
}

void c_Perfil1::añade_triangulo_indice(std::int32_t t) {
    // Without an index there is nothing to extend; the next triangulos_indice builds it from the
    // arrays, this triangle included.
    if (!indice_tri_.Construida()) return;
    indice_tri_.Añade(t, caja_de(*this, {V1[static_cast<std::size_t>(t)], V2[static_cast<std::size_t>(t)],
                                         V3[static_cast<std::size_t>(t)]}));
    // Recording the count spares a full rebuild, provided the caller has stored the vertices and
    // raised NoTri before calling. Each added triangle has to pass through here, as the matching
    // count would otherwise hide one the index lacks.
    indice_tri_n_ = NoTri;
}

vlm::perf::Rejilla_Cajas& c_Perfil1::aristas_indice() {
    // Works like the triangle index, but edges start at 1: Rt 3 fills items 0 to 2, and a caller
    // adds 1 to an item to get its edge.
    if (!indice_aristas_.Construida() || indice_aristas_n_ != Rt) {
        // Item k-1 is edge k.
        std::vector<vlm::perf::Caja> cajas(static_cast<std::size_t>(std::max(Rt, 0)));
        for (std::int32_t k = 1; k <= Rt; ++k) {
            const bool ok = k <= R1.UBound() && k <= R2.UBound();
            cajas[static_cast<std::size_t>(k - 1)] =
                ok ? caja_de(*this, {R1[static_cast<std::size_t>(k)], R2[static_cast<std::size_t>(k)]})
                   : vlm::perf::Caja{-kInfinito, -kInfinito, kInfinito, kInfinito};
        }
        indice_aristas_.Construye(cajas, kMargen);
        indice_aristas_n_ = Rt;
    }
    return indice_aristas_;
}
