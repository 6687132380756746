/*
 * Edits the terrain model and the point selection of the drawing held in Dibujo_Actual: it drops,
 * splits and selects triangles, forces break lines, takes point heights from texts and thins out
 * points. Triangles live in three parallel arrays V1, V2, V3 indexed 0..NoTri, while points,
 * polylines, texts and selection lists count from 1, so the two kinds of loop bounds must not be
 * mixed. Removing triangles goes through compacta, which repacks the arrays and then calls
 * MDT_Modificado. Selecting points mostly goes through a table with one mark per point:
 * marcas_de_sel loads the current selection, the caller adds marks, and sel_de_marcas writes the
 * list back in ascending order. Most commands catch what is thrown inside them and report it with
 * informa.
 */
#include "app/terrain/edicion_mdt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "app/core/entities/borrar.h"
#include "app/core/entities/capas.h"
#include "app/core/entities/precondiciones.h"
#include "app/core/entities/punto_en_poligono.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/arrastre.h"
#include "app/core/model/borra.h"
#include "app/core/model/estado.h"
#include "app/core/model/limpieza.h"
#include "app/core/servicios/proceso.h"
#include "app/core/servicios/vista.h"
#include "app/terrain/clasico.h"
#include "app/terrain/cotas_textos.h"
#include "app/terrain/delaunay.h"
#include "app/terrain/interno.h"
#include "common/hilos.h"
#include "common/texto.h"
#include "libs/Vlm4_Geo/cgeo_Algorismos1.h"
#include "libs/Vlm4_Geo/predicados.h"
#include "libs/Vlm4_Trilat/c_rotura1.h"
#include "platform/dialogs/dialogos.h"
#include "platform/gdi/gdi.h"

namespace vlm::terreno {
namespace {

using vlm::platform::dialogos;
namespace msg = vlm::platform::msg;

// Colours keep red in the low byte and blue in the high one, as 0xFFBC00 for RGB(0, 188, 255)
// further down shows, so 0xFF0000 is blue.
constexpr std::int32_t Blanco = 0xFFFFFF;
constexpr std::int32_t Azul_Claro = 0xFF0000;  // colour 9 of the 16-colour palette

// Keeps the triangles `queda` accepts, packed in order; `renumera` maps the
// kept indices. NoTri 0 when none is kept.
template <class Queda, class Renumera>
void compacta(Queda queda, Renumera renumera) {
    // The kept triangles are built in new arrays and moved into T only after the loop. The
    // callers' queda reads T by the old index, so packing in place would make it see triangles
    // already overwritten; an exception thrown in the loop also leaves the model as it was.
    auto& T = Dibujo_Actual.Tr;
    VArray<std::int32_t> a, b, c;
    // NoTri is the last index, not the count: arrays dimensioned to NoTri have room for the NoTri
    // + 1 triangles there can be.
    a.ReDim(T.NoTri);
    b.ReDim(T.NoTri);
    c.ReDim(T.NoTri);
    std::int32_t k = -1;
    for (std::int32_t t = 0; t <= T.NoTri; ++t) {
        if (!queda(t)) continue;
        // k trails t, so order is kept: with NoTri 4 and triangles 1 and 3 refused, 0, 2 and 4
        // land in 0, 1 and 2 and NoTri becomes 2.
        ++k;
        a[k] = renumera(T.V1[t]);
        b[k] = renumera(T.V2[t]);
        c[k] = renumera(T.V3[t]);
    }
    // k is still -1 when nothing was kept; the floor at 0 keeps NoTri usable as an array bound.
    T.NoTri = std::max(k, 0);
    a.ReDimPreserve(T.NoTri);
    b.ReDimPreserve(T.NoTri);
    c.ReDimPreserve(T.NoTri);
    T.V1 = std::move(a);
    T.V2 = std::move(b);
    T.V3 = std::move(c);
    MDT_Modificado();
}

// Marks for the point selection rebuilt in ascending order.
// Threads for a pass over n points: all of them for a large survey, none
// for a small one.
int partes_de(std::size_t n) { return n >= (std::size_t{1} << 16) ? vlm::hilos_de_calculo() : 1; }

// marca has one entry per point number with entry 0 unused. The work is done in two passes, a
// count per range and then the writing, so that each worker knows beforehand where its points go
// and writes a stretch of its own without locks. The list comes out ascending and free of repeats
// for any number of threads.
void sel_de_marcas(const std::vector<char>& marca) {
    auto& S = Dibujo_Actual.Sel_Pun;
    // Counted and written by ranges on the workers for a large table.
    const std::size_t n = marca.empty() ? 0 : marca.size() - 1;
    const int partes = partes_de(n);
    std::vector<std::int32_t> desde(static_cast<std::size_t>(partes) + 1, 0);
    vlm::en_tramos(n, partes, [&](std::size_t a, std::size_t b, int k) {
        std::int32_t c = 0;
        for (std::size_t i = a + 1; i <= b; ++i) c += marca[i] != 0;
        // The count of range k is stored one place further on, so the running sum below leaves in
        // desde[k] the points found by the ranges before it: counts 3, 0, 2 become 0, 3, 3, 5, and
        // the last entry is the total.
        desde[static_cast<std::size_t>(k) + 1] = c;
    });
    for (std::size_t k = 1; k < desde.size(); ++k) desde[k] += desde[k - 1];
    S.L.ReDim(desde.back());
    std::int32_t* const L = S.L.data();
    // This pass must be cut with the same n and partes as the count, or the places in desde would
    // belong to other ranges.
    vlm::en_tramos(n, partes, [&](std::size_t a, std::size_t b, int k) {
        // The list counts from 1, hence the increment before each write: a range with desde 3
        // writes its first point at L[4].
        std::int32_t j = desde[static_cast<std::size_t>(k)];
        for (std::size_t i = a + 1; i <= b; ++i)
            if (marca[i]) L[++j] = std::int32_t(i);
    });
    S.n = desde.back();
}

// Loads the selection as marks for points 1..nPtos. Numbers outside that range are dropped and
// repeated ones fall on the same mark, so a round trip through sel_de_marcas also tidies the list.
// The loop is bounded by both Sel_Pun.n and the size of the list, since the two need not agree.
std::vector<char> marcas_de_sel() {
    const auto& D = Dibujo_Actual;
    std::vector<char> m(std::size_t(std::max(D.Pt.nPtos, 0)) + 1, 0);
    for (std::int32_t i = 1; i <= D.Sel_Pun.n && i <= D.Sel_Pun.L.UBound(); ++i) {
        const std::int32_t p = D.Sel_Pun.L[i];
        if (p >= 1 && p <= D.Pt.nPtos) m[std::size_t(p)] = 1;
    }
    return m;
}

// The window's point pass with nothing drawn: the points taken go to
// a_marcar in index order, and the point selection becomes the ascending
// union of them and what it held in 1..nPtos, as the mark table gives it
// without a pass over every point for it.
void ventana_sin_dibujar(double X1, double Y1, double X2, double Y2, bool dentro, std::vector<std::int32_t>& a_marcar) {
    auto& D = Dibujo_Actual;
    const std::int32_t nocap = std::max(D.Cp.nocap, 0);
    // One byte per layer, read by all the workers below; entry 0 stays off and serves points whose
    // layer number is out of range.
    std::vector<char> encendida(static_cast<std::size_t>(nocap) + 1, 0);
    bool todas = true;
    for (std::int32_t k = 1; k <= nocap; ++k) {
        encendida[std::size_t(k)] = D.Cp.Capas[k].activa != VFalse;
        todas = todas && encendida[std::size_t(k)];
    }
    const auto n = static_cast<std::size_t>(std::max(D.Pt.nPtos, 0));
    const std::size_t trozos = vlm::trozos_de_pasada(n);
    // Range [a, b) writes the points it takes from tomados[a] on.
    const auto tomados = std::make_unique_for_overwrite<std::int32_t[]>(std::max<std::size_t>(n, 1));
    // As in sel_de_marcas, each piece stores its count one place on, and the running sum turns the
    // counts into write positions.
    std::vector<std::size_t> desde(trozos + 1, 0);
    // One flag per piece, so no two workers write the same one; the calling thread looks at them
    // all after the pass and calls Marca_Pon at most once.
    std::vector<char> mala(trozos, 0);
    const double* const X = D.Pt.X.data();
    const double* const Y = D.Pt.Y.data();
    const std::int16_t* const C = D.Pt.CapaP.data();
    const char* const on = encendida.data();
    // Without a branch per point; the layer table read only when a layer is off.
    auto pasa = [&]<bool Todas>(std::size_t a, std::size_t b, std::size_t k) {
        std::int32_t* const mis = tomados.get() + a;
        std::size_t j = 0;
        bool malo = false;
        for (std::size_t i = a + 1; i <= b; ++i) {
            const std::int32_t cp = C[i];
            // One unsigned comparison tests 1 <= cp <= nocap: layer 0 becomes 4294967295 after the
            // subtraction and fails, as negative numbers do.
            const bool buena = static_cast<std::uint32_t>(cp - 1) < static_cast<std::uint32_t>(nocap);
            malo |= !buena;
            const double x = X[i], y = Y[i];
            // Plain & evaluates the four comparisons without jumps. A coordinate that is not a
            // number fails them, so such a point counts as outside the window.
            const bool en = (X1 <= x) & (x <= X2) & (Y1 <= y) & (y <= Y2);
            bool toma = buena & (en == dentro);
            // A bad layer number must not index the table, so it reads entry 0 instead; the point
            // was already refused by buena.
            if constexpr (!Todas) toma = toma & (on[buena ? cp : 0] != 0);
            // The number is written every time but j advances only for a point that is taken, so a
            // refused one is overwritten by the next. For points 5 to 8 with 6 and 8 taken, the
            // piece ends as 6, 8 with j at 2. Since j never passes the points already seen, the
            // writes stay inside the piece's own part of tomados.
            mis[j] = std::int32_t(i);
            j += toma;
        }
        desde[k + 1] = j;
        mala[k] = malo;
    };
    vlm::en_trozos(n, trozos, vlm::hilos_de_calculo(), [&](std::size_t a, std::size_t b, std::size_t k) {
        if (todas) pasa.operator()<true>(a, b, k);
        else pasa.operator()<false>(a, b, k);
    });
    if (std::find(mala.begin(), mala.end(), 1) != mala.end()) vlm::Marca_Pon(vlm::Marca_Puntos);
    for (std::size_t k = 1; k <= trozos; ++k) desde[k] += desde[k - 1];
    const std::size_t total = desde[trozos];
    // What the selection held, as the mark table keeps it: in 1..nPtos, ascending, once.
    auto& S = D.Sel_Pun;
    // The old selection is copied out here because S.L is redimensioned and overwritten further
    // down.
    std::vector<std::int32_t> previa;
    for (std::int32_t k = 1; k <= S.n && k <= S.L.UBound(); ++k) {
        const std::int32_t p = S.L[k];
        if (p >= 1 && p <= D.Pt.nPtos) previa.push_back(p);
    }
    // With less_equal the test passes only for a strictly ascending list: 2, 5, 5 fails it and
    // goes through sort and unique. set_union below needs both inputs sorted, and a repeat in one
    // of them would survive into the result. The usual list, written by this code, is already in
    // order and skips the sort.
    if (!std::is_sorted(previa.begin(), previa.end(), std::less_equal<>())) {
        std::sort(previa.begin(), previa.end());
        previa.erase(std::unique(previa.begin(), previa.end()), previa.end());
    }
    // What a_marcar already held is kept: the new points go after it, and am points at the first
    // new place.
    const std::size_t antes = a_marcar.size();
    a_marcar.resize(antes + total);
    std::int32_t* const am = a_marcar.data() + antes;
    // With nothing selected before, the new selection equals the points taken, so the copy pass
    // below fills both lists at once. Otherwise L stays null and the merge after the pass builds
    // the selection.
    if (previa.empty()) S.L.ReDim(std::int32_t(total));
    std::int32_t* const L = previa.empty() ? S.L.data() + 1 : nullptr;
    // Cut with the same n and trozos as the first pass, so piece k starts at the same a and finds
    // its points at tomados[a].
    vlm::en_trozos(n, trozos, vlm::hilos_de_calculo(), [&](std::size_t a, std::size_t, std::size_t k) {
        const std::size_t m = desde[k + 1] - desde[k];
        std::copy_n(tomados.get() + a, m, am + desde[k]);
        if (L) std::copy_n(tomados.get() + a, m, L + desde[k]);
    });
    if (!previa.empty()) {
        // Room for the case of no point in common, trimmed once the union is known: 2, 5 merged
        // with 5, 9 reserves 4 places, writes 2, 5, 9 from index 1 and ends with an upper bound of
        // 3.
        S.L.ReDim(std::int32_t(previa.size() + total));
        const auto fin = std::set_union(previa.begin(), previa.end(), am, am + total, S.L.data() + 1);
        S.L.ReDimPreserve(std::int32_t(fin - S.L.data() - 1));
    }
    S.n = S.L.UBound();
}

// Adds the vertices of the selected polylines to the marks and clears none, so the caller's
// earlier marks remain. Polyline numbers and vertices outside their tables are skipped.
void marca_vertices_pol(std::vector<char>& m) {
    const auto& D = Dibujo_Actual;
    for (std::int32_t k = 1; k <= D.Sel_Pol.n && k <= D.Sel_Pol.L.UBound(); ++k) {
        const std::int32_t s = D.Sel_Pol.L[k];
        if (s < 1 || s > D.Cn.NoPoli) continue;
        const auto& c = D.Cn.Cn[s];
        for (std::int32_t j = 1; j <= c.nVer; ++j)
            if (c.Ver[j] >= 1 && c.Ver[j] <= D.Pt.nPtos) m[std::size_t(c.Ver[j])] = 1;
    }
}

// Reads the layer of point i without checking i, so the caller must pass 1..nPtos. A layer number
// outside 1..nocap counts as off.
bool capa_de_punto_on(std::int32_t i) {
    const auto& D = Dibujo_Actual;
    const std::int32_t c = D.Pt.CapaP[i];
    return c >= 1 && c <= D.Cp.nocap && D.Cp.Capas[c].activa != VFalse;
}

// A filled square marker around the point on the drawing area.
void marca_punto(std::int32_t i, std::int32_t c, std::int32_t color, bool borde) {
    // The view may have no drawing area; the mark is then simply not drawn, and the selection does
    // not depend on it.
    auto* caja = vlm::servicio_vista().draw;
    if (!caja) return;
    const std::int32_t sx = Pantalla_X(Dibujo_Actual.Pt.X[i]), sy = Pantalla_Y(Dibujo_Actual.Pt.Y[i]);
    caja->FillStyle = vlm::platform::vbFSSolid;
    caja->FillColor = color;
    caja->ForeColor = borde ? Blanco : color;
    caja->Rectangle(sx - c, sy - c, sx + c, sy + c);
    // The drawing area is shared, so the fill goes back to transparent; otherwise shapes drawn
    // later would come out filled.
    caja->FillStyle = vlm::platform::vbFSTransparent;
}

// A number at the start of the text (after blanks): S_Val would read one.
bool empieza_por_numero(std::string_view s) {
    // Accepts blanks or tabs, one optional sign, one optional separator and then a digit: "-.5"
    // and ",25" pass, while "- 5", "." and an empty text do not. Only the start is looked at, so
    // "12 abc" passes too.
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    if (i < s.size() && (s[i] == '.' || s[i] == ',')) ++i;
    return i < s.size() && s[i] >= '0' && s[i] <= '9';
}


// A stretch of a polyline: its number, the vertex it ends at and its points.
struct Tramo_De_Polilinea {
    // The stretch runs from vertex vertice - 1 to vertex vertice of the polyline; the user's
    // warning is built from these two numbers.
    std::int32_t polilinea, vertice;
    // The point numbers in the polyline's own order. Pairs are compared whole with those
    // roturas_perdidas returns, so swapping the two would break the match.
    std::pair<std::int32_t, std::int32_t> puntos;
};

// The polyline stretches that the segment a-b meets away from its ends (on
// the model's lattice) and that stand in the model as it is: the lines a
// forcing of a-b can cut.
std::vector<Tramo_De_Polilinea> tramos_en_pie_que_cruza(std::int32_t a, std::int32_t b, const VArray<VBool>& todos) {
    const auto& D = Dibujo_Actual;
    const auto& P = D.Pt;
    const auto en = [&](std::int32_t p) { return p >= 1 && p <= P.nPtos; };
    std::vector<Tramo_De_Polilinea> r;
    // An end outside the point table gives an empty list, so the coordinate lookups below never
    // see a bad number.
    if (!en(a) || !en(b)) return r;
    // Coordinates are compared in whole 0.1 mm units, the lattice of the triangulation: 12.34567 m
    // becomes 123457. In raw doubles, a point lying on the line could fall to one side of it.
    const auto X = [&](std::int32_t p) { return escala_01mm(P.X[p]); };
    const auto Y = [&](std::int32_t p) { return escala_01mm(P.Y[p]); };
    for (std::int32_t k = 1; k <= D.Cn.NoPoli; ++k) {
        const auto& c = D.Cn.Cn[k];
        if (c.nVer < 2 || c.Ver[0] == -71) continue;  // never a break line
        for (std::int32_t l = 2; l <= c.nVer && l <= c.Ver.UBound(); ++l) {
            const std::int32_t p = c.Ver[l - 1], q = c.Ver[l];
            // A stretch that shares an end point with a-b is left out: meeting there is no
            // crossing. Zero-length stretches go as well.
            if (!en(p) || !en(q) || p == q || p == a || p == b || q == a || q == b) continue;
            if (vlm::geo::pred::cruce_segmentos(X(a), Y(a), X(b), Y(b), X(p), Y(p), X(q), Y(q)) ==
                vlm::geo::pred::Cruce::Ninguno)
                continue;
            r.push_back({k, l, {p, q}});
        }
    }
    if (r.empty()) return r;
    std::vector<std::pair<std::int32_t, std::int32_t>> s;
    for (const auto& t : r) s.push_back(t.puntos);
    const auto perdidas = roturas_perdidas(s, todos);
    // Stretches that the model had already lost are removed, so that Calcula_MDT_rotura does not
    // blame the new line for them.
    std::erase_if(r, [&](const Tramo_De_Polilinea& t) {
        return std::find(perdidas.begin(), perdidas.end(), t.puntos) != perdidas.end();
    });
    return r;
}
}  // namespace

// Reads a height out of a text in one of two forms: a number right after the first "l", or a text
// that starts with a number and holds a comma or a point. So "l125" gives 125 and "12.5" gives
// 12.5, but "125" alone gives nothing. When it returns false cota is untouched, though texto may
// already have lost its prefix.
bool Cota_de_Texto(std::string& texto, double& cota) {
    std::size_t p = texto.find('l');
    // A formatted text: everything up to and including the prefix is cut off and what remains must
    // pass the separator test, so "\o\l12.5" becomes "12.5". Without the prefix p is npos, and the
    // leading backslash makes the number test fail.
    if (!texto.empty() && texto[0] == '\\') {
        p = texto.find("\\o\\l");
        if (p != std::string::npos && p + 4 < texto.size()) {
            texto = texto.substr(p + 4);
            p = std::string::npos;
        } else if (p != std::string::npos) {
            p += 3;  // the "l" of the prefix
        }
    }
    // Only a text that holds a number gives a height: "Valla 12.5" gives none.
    if (p != std::string::npos) {
        const std::string_view resto = std::string_view(texto).substr(p + 1);
        // Once an "l" is found the separator form is no longer tried: in "Valla 12.5" the rest
        // after the first "l" is "la 12.5", which is refused here.
        if (!empieza_por_numero(resto)) return false;
        cota = S_Val(resto);
        return true;
    }
    if (texto.find_first_of(",.") != std::string::npos) {
        if (!empieza_por_numero(texto)) return false;
        cota = S_Val(texto);
        return true;
    }
    return false;
}

// Gives each point on an active layer the height of a text standing at the point plus (dx, dy),
// within tol on each axis, and returns how many points got one. A text serves one point: once used
// it is moved to the layer Textos_a_Cotas.
std::int32_t Cotas_de_Textos(double dx, double dy, double tol) {
    auto& D = Dibujo_Actual;
    Capas_crea("Textos_a_Cotas", false, Blanco, 0, false, 0, true, false);
    const std::int32_t L = Capa_Indice("Textos_a_Cotas");
    inicia("Calculando Cotas de Textos");
    const std::int32_t s = progreso(D.Pt.nPtos, 10);
    Pasos_Espaciados pasos;
    // Unlike capa_de_punto_on, this accepts layer number 0 for a text.
    const auto texto_on = [&](std::int32_t t) {
        const std::int32_t c = D.TeX.TeX[t].CAP;
        return c >= 0 && c <= D.Cp.nocap && D.Cp.Capas[c].activa != VFalse;
    };
    // Every text of a layer that is on is read once (its "\o\l" prefix goes
    // for good); those holding a number are filed in a grid of cells twice
    // the tolerance wide at the place their point would be, so each point
    // looks at the nine cells around it instead of every text.
    const std::int32_t nt = D.TeX.NoTex;
    std::vector<double> cota(std::size_t(nt) + 1, 0);
    // The floor of 1e-6 avoids a division by zero when tol is 0. The box searched is 2 * tol wide,
    // no wider than a cell, so it cannot reach past the neighbouring cells: with tol 0.05 and x =
    // 1.02 the point is in cell 10 and the matches, from 0.97 to 1.07, lie in cells 9 and 10.
    const double h = std::max(2 * tol, 1e-6);
    // floor, not a plain cast: a cast rounds towards zero and would put -0.3 and 0.3 in the same
    // double-width cell.
    const auto celda = [h](double x, double y) {
        return std::pair<std::int64_t, std::int64_t>{std::int64_t(std::floor(x / h)), std::int64_t(std::floor(y / h))};
    };
    struct Hash {
        std::size_t operator()(const std::pair<std::int64_t, std::int64_t>& k) const {
            return std::hash<std::int64_t>()(k.first * 0x9E3779B97F4A7C15LL ^ k.second);
        }
    };
    std::unordered_map<std::pair<std::int64_t, std::int64_t>, std::vector<std::int32_t>, Hash> rejilla;
    for (std::int32_t t = 1; t <= nt; ++t) {
        if (!texto_on(t)) continue;
        auto& r = D.TeX.TeX[t];
        if (!Cota_de_Texto(r.Text, cota[std::size_t(t)])) continue;
        // Texts are filed in ascending number, so each cell's list is sorted; the early break in
        // the search relies on that.
        rejilla[celda(r.X1 - dx, r.Y1 - dy)].push_back(t);
    }
    std::int32_t cuenta = 0;
    for (std::int32_t b = 1; b <= D.Pt.nPtos; ++b) {
        if (!capa_de_punto_on(b)) continue;
        if (pasos.avanza(b, s, D.Pt.nPtos)) atiende_mensajes();
        const double x = D.Pt.X[b], y = D.Pt.Y[b];
        const auto [cx, cy] = celda(x, y);
        // The first text in text order within the tolerance box and not yet used.
        std::int32_t elegido = 0;
        for (std::int64_t i = cx - 1; i <= cx + 1; ++i)
            for (std::int64_t j = cy - 1; j <= cy + 1; ++j) {
                const auto it = rejilla.find({i, j});
                if (it == rejilla.end()) continue;
                for (const std::int32_t t : it->second) {
                    // Only a lower number can replace the text chosen in an earlier cell, and the
                    // list ascends, so nothing after this one can win. The result does not depend
                    // on the order in which the cells are visited.
                    if (elegido && t > elegido) break;
                    const auto& r = D.TeX.TeX[t];
                    // Asked again although the grid only took texts on active layers: an earlier
                    // point may have used this one and moved it to another layer since.
                    if (!texto_on(t)) continue;
                    // The comparisons are strict, so a text exactly tol away does not match, and a
                    // tolerance of 0 matches nothing.
                    if (r.X1 - dx - tol < x && x < r.X1 - dx + tol && r.Y1 - dy - tol < y && y < r.Y1 - dy + tol) {
                        elegido = t;
                        break;
                    }
                }
            }
        if (!elegido) continue;
        D.Pt.z[b] = cota[std::size_t(elegido)];
        ++cuenta;
        D.TeX.TeX[elegido].CAP = static_cast<std::int16_t>(L);
    }
    return cuenta;
}

}  // namespace vlm::terreno

namespace t = vlm::terreno;
using vlm::platform::dialogos;
namespace msg = vlm::platform::msg;

// For a point that leaves the table: the triangles using p go and higher point numbers drop by one
// to follow the shift. Removing point 5 turns triangle (3, 7, 9) into (3, 6, 8). Calling it when
// the table does not shift would leave the triangles on the wrong points.
void MDT_elimina_con_pto(std::int32_t p) {
    if (Dibujo_Actual.Tr.NoTri < 1) return;
    try {
        const auto& T = Dibujo_Actual.Tr;
        t::compacta([&](std::int32_t s) { return T.V1[s] != p && T.V2[s] != p && T.V3[s] != p; },
                    [p](std::int32_t v) { return v > p ? v - 1 : v; });
    } catch (...) {
        t::informa(vlm::mensaje_de_error("MDT elimina con pto - Error nº ", vlm::error_de(std::current_exception())),
                   "Velmora");
    }
}

// Like MDT_elimina_con_pto, but point p stays in the table, so the vertex numbers are kept as they
// are.
void Tri_elimina_por_vertice(std::int32_t p) {
    if (Dibujo_Actual.Tr.NoTri < 1) return;
    try {
        const auto& T = Dibujo_Actual.Tr;
        t::compacta([&](std::int32_t s) { return T.V1[s] != p && T.V2[s] != p && T.V3[s] != p; },
                    [](std::int32_t v) { return v; });
    } catch (...) {
        t::informa(vlm::mensaje_de_error("Tri elimina por vertice - Error nº ", vlm::error_de(std::current_exception())),
                   "Velmora");
    }
}

namespace {

// The triangles with a side crossed by the segment; `excluye` drops the sides
// that the segment's ends touch.
std::vector<char> cruzados(double X1, double Y1, double X2, double Y2, bool excluye_comunes) {
    // Returns one mark per triangle, 0..NoTri. It changes nothing in the model, so the callers can
    // look at the marks before they decide to act.
    const auto& D = Dibujo_Actual;
    const auto& P = D.Pt;
    const auto& T = D.Tr;
    std::vector<char> m(std::size_t(T.NoTri) + 1, 0);
    cgeo_Algorismos1 g;
    // The segment may run in any direction; its box is ordered once here so that most triangles
    // far away can be refused by comparisons alone.
    const double xa = std::min(X1, X2), xb = std::max(X1, X2), ya = std::min(Y1, Y2), yb = std::max(Y1, Y2);
    for (std::int32_t s = 0; s <= T.NoTri; ++s) {
        const std::int32_t v[3] = {T.V1[s], T.V2[s], T.V3[s]};
        if (!t::triangulo_valido(v[0], v[1], v[2], P.nPtos)) continue;
        // Sides outside the segment's box cannot meet it.
        if (std::max({P.X[v[0]], P.X[v[1]], P.X[v[2]]}) < xa || std::min({P.X[v[0]], P.X[v[1]], P.X[v[2]]}) > xb ||
            std::max({P.Y[v[0]], P.Y[v[1]], P.Y[v[2]]}) < ya || std::min({P.Y[v[0]], P.Y[v[1]], P.Y[v[2]]}) > yb)
            continue;
        const std::int32_t lados[3][2] = {{v[0], v[1]}, {v[0], v[2]}, {v[1], v[2]}};
        for (const auto& l : lados) {
            // The ends are matched by exact equality, which holds when the segment was drawn
            // between points of the model. A triangle touched at a corner can still be marked
            // through its opposite side.
            const double ax = P.X[l[0]], ay = P.Y[l[0]], bx = P.X[l[1]], by = P.Y[l[1]];
            // A line end that is a side's end point leaves that side alone.
            if (excluye_comunes && ((X1 == ax && Y1 == ay) || (X2 == ax && Y2 == ay) || (X1 == bx && Y1 == by) ||
                                    (X2 == bx && Y2 == by)))
                continue;
            double xi = 0, yi = 0;
            if (g.Cruce_XY_2lineas(X1, Y1, X2, Y2, ax, ay, bx, by, xi, yi)) m[std::size_t(s)] = 1;
        }
    }
    return m;
}

}  // namespace

void Tri_elimina_por_alineación(double X1, double Y1, double X2, double Y2) {
    if (Dibujo_Actual.Tr.NoTri <= 0) return;
    try {
        const auto m = cruzados(X1, Y1, X2, Y2, false);
        // With no triangle crossed, compacta is not run, so the model is neither rewritten nor
        // reported as modified.
        if (std::find(m.begin(), m.end(), 1) == m.end()) return;
        t::compacta([&](std::int32_t s) { return !m[std::size_t(s)]; }, [](std::int32_t v) { return v; });
    } catch (...) {
        t::informa(vlm::mensaje_de_error("Tri elimina por alineación - Error nº ", vlm::error_de(std::current_exception())),
                   "Velmora");
    }
}

// Despite the parallel with Tri_elimina_por_alineación, no triangle is altered: the crossed ones
// replace the triangle selection. When none is crossed, the earlier selection stays.
void Tri_Cambia_por_Alineación(double X1, double Y1, double X2, double Y2) {
    auto& D = Dibujo_Actual;
    if (D.Tr.NoTri < 1) return;
    try {
        const auto m = cruzados(X1, Y1, X2, Y2, true);
        if (std::find(m.begin(), m.end(), 1) == m.end()) return;
        auto& S = D.Sel_Tri;
        // Triangles are numbered from 0 but the list counts from 1: if all NoTri + 1 triangles are
        // crossed, the last one goes to place NoTri + 1.
        S.L.ReDim(D.Tr.NoTri + 1);
        S.n = 0;
        for (std::size_t s = 0; s < m.size(); ++s)
            if (m[s]) S.L[std::size_t(++S.n)] = std::int32_t(s);
    } catch (...) {
        t::informa(vlm::mensaje_de_error("Tri_Cambia_por_Alineación - Error nº ", vlm::error_de(std::current_exception())),
                   "Velmora");
    }
}

void Sel_añade_Vertices_Pol() {
    auto& D = Dibujo_Actual;
    // More selected polylines than the drawing has means the selection is out of date, so it is
    // emptied instead of followed.
    if (D.Sel_Pol.n > D.Cn.NoPoli) {
        D.Sel_Pol.n = 0;
        return;
    }
    auto m = t::marcas_de_sel();
    t::marca_vertices_pol(m);
    t::sel_de_marcas(m);
}

// Half the side of the square mark, in pixels, since marca_punto extends it by this much each way.
// Results under 4 are raised to 5, so size 4 gives 3 and then 5, while size 6 gives 4. Halves
// round to even in the default rounding mode: size 7 gives 4.5 and then 4.
std::int32_t Lado_Marca_Ventana(std::int32_t tamaño) {
    const auto c = std::int32_t(std::nearbyint(tamaño / 2.0 + 1));
    return c < 4 ? 5 : c;
}

// Draws the marks for points gathered earlier in a_marcar, with the size and colour that
// Selecciona_Puntos_Ventana uses when it draws them itself.
void Marca_Puntos_Ventana(const std::vector<std::int32_t>& puntos) {
    const std::int32_t c = Lado_Marca_Ventana(Dibujo_Actual.Pun.Tamaño);
    for (const std::int32_t i : puntos) t::marca_punto(i, c, 0xFFBC00, true);  // RGB(0, 188, 255)
}

// Adds to the selection the points on active layers inside the window, or outside it when dentro
// is false. With a_marcar the points are handed back and not drawn, so the caller can mark them
// later through Marca_Puntos_Ventana.
void Selecciona_Puntos_Ventana(double X1, double Y1, double X2, double Y2, bool dentro,
                               std::vector<std::int32_t>* a_marcar) {
    auto& D = Dibujo_Actual;
    // Names the stage reached, for the error message only.
    const char* paso = "1";
    try {
        if (D.Pun.DibujaPtos == 0) return;
        // The layer table is shorter than the point table, so reading a layer per point would run
        // past its end; the condition is flagged and nothing is selected.
        if (D.Pt.CapaP.UBound() < D.Pt.nPtos) {
            vlm::Marca_Pon(vlm::Marca_Puntos);
            return;
        }
        const std::int32_t c = Lado_Marca_Ventana(D.Pun.Tamaño);
        paso = "2 ";
        if (X1 > X2) std::swap(X1, X2);
        if (Y1 > Y2) std::swap(Y1, Y2);
        // The threaded pass reads Capas[1..nocap] up front, so it is taken only when the table
        // reaches that far. Otherwise the loop below does the same job point by point.
        if (a_marcar && D.Cp.Capas.UBound() >= D.Cp.nocap) {
            t::ventana_sin_dibujar(X1, Y1, X2, Y2, dentro, *a_marcar);
            return;
        }
        // Starting from the marks of the current selection is what makes the window add to it.
        auto m = t::marcas_de_sel();
        const std::int32_t s = t::progreso(D.Pt.nPtos, 100);
        t::Pasos_Espaciados pasos;
        for (std::int32_t i = 1; i <= D.Pt.nPtos; ++i) {
            if (pasos.avanza(i, s, D.Pt.nPtos)) t::atiende_mensajes();
            const std::int32_t cp = D.Pt.CapaP[i];
            if (cp < 1 || cp > D.Cp.nocap) {
                vlm::Marca_Pon(vlm::Marca_Puntos);
                continue;
            }
            paso = "3";
            if (D.Cp.Capas[cp].activa == VFalse) continue;
            const double x = D.Pt.X[i], y = D.Pt.Y[i];
            const bool en = X1 <= x && x <= X2 && Y1 <= y && y <= Y2;
            if (en != dentro) continue;
            if (a_marcar) a_marcar->push_back(i);
            else t::marca_punto(i, c, 0xFFBC00, true);  // RGB(0, 188, 255)
            m[std::size_t(i)] = 1;
        }
        paso = "4";
        t::sel_de_marcas(m);
        t::finaliza();
    } catch (...) {
        t::informa(vlm::mensaje_de_error(std::string("Selecciona_Puntos_Ventana en ") + paso + " - Error nº ",
                                         vlm::error_de(std::current_exception())),
                   "Velmora");
        t::finaliza();
    }
}

// The same selection with a four-cornered polygon, which need not be parallel to the axes. With
// perfil, neither the point display switch nor the layer states are looked at, and each mark takes
// its layer's colour.
void Selecciona_Puntos_VentanaG(const double (&Xv)[4], const double (&Yv)[4], bool dentro, bool perfil) {
    auto& D = Dibujo_Actual;
    int paso = 1;
    try {
        const std::int32_t c = std::int32_t(std::nearbyint(D.Pun.Tamaño / 2.0 + 1));
        if (!perfil && D.Pun.DibujaPtos == 0) return;
        auto m = t::marcas_de_sel();
        paso = 2;
        const vlm::Poligono_Rejilla pol(Xv, Yv, 4);
        paso = 3;
        const std::int32_t s = t::progreso(D.Pt.nPtos, 100);
        t::Pasos_Espaciados pasos;
        for (std::int32_t i = 1; i <= D.Pt.nPtos; ++i) {
            if (pasos.avanza(i, s, D.Pt.nPtos)) t::atiende_mensajes();
            auto& cp = D.Pt.CapaP[i];
            // cp is a reference into the point table, so this writes to the drawing: a point with
            // an invalid layer number is moved to the last layer. Selecciona_Puntos_Ventana skips
            // such a point instead.
            if (cp < 1 || cp > D.Cp.nocap) cp = static_cast<std::int16_t>(D.Cp.nocap);
            if (!perfil && D.Cp.Capas[cp].activa == VFalse) continue;
            if (pol.valido() && pol.Contiene(D.Pt.X[i], D.Pt.Y[i]) != dentro) continue;
            // When the polygon is not valid nothing counts as inside: asking for the inside takes
            // no point, and asking for the outside takes every point that passed the layer test.
            if (!pol.valido() && dentro) continue;
            m[std::size_t(i)] = 1;
            t::marca_punto(i, c, perfil ? D.Cp.Capas[cp].Color : t::Azul_Claro, false);
        }
        paso = 4;
        t::sel_de_marcas(m);
    } catch (...) {
        t::informa(vlm::mensaje_de_error("Selecciona_Puntos_VentanaG en " + std::to_string(paso) + " - Error nº ",
                                         vlm::error_de(std::current_exception())),
                   "Velmora");
    }
}

void Tri_desac_por_pol(std::int32_t L) {
    auto& D = Dibujo_Actual;
    try {
        if (L < 1 || L > D.Cp.nocap || D.Tri.DibujarTrianulos != 1 || D.Tri.ColorTriangulos < 5) return;
        auto& C = D.Capa_Tri;
        if (!C.dimensioned()) return;
        // The list has one layer per triangle; it is brought to the model's size before use,
        // keeping the values that still fit.
        if (C.UBound() != D.Tr.NoTri && D.Tr.NoTri > 0) C.ReDimPreserve(D.Tr.NoTri);
        for (auto& v : C)
            if (v == L) v = 0;
    } catch (...) {
        t::informa(vlm::mensaje_de_error("Tri_desac_por_pol  - Error nº ", vlm::error_de(std::current_exception())),
                   "Velmora");
    }
}

void Tri_mira_por_pol(std::int32_t L) {
    auto& D = Dibujo_Actual;
    try {
        if (D.Tri.DibujarTrianulos != 1 || D.Tri.ColorTriangulos < 5) return;
        const auto& P = D.Pt;
        bool hay = false;
        // Looks for one closed polyline on layer L, closed meaning that its ends are the same
        // point or two points with equal X and Y. The first one found ends the search, and without
        // one the display is left alone.
        for (std::int32_t k = 1; k <= D.Cn.NoPoli && !hay; ++k) {
            const auto& c = D.Cn.Cn[k];
            if (c.Capa != L || c.nVer < 2 || c.Ver[0] == -200) continue;
            const std::int32_t a = c.Ver[1], b = c.Ver[c.nVer];
            hay = a == b || (P.X[a] == P.X[b] && P.Y[a] == P.Y[b]);
        }
        if (!hay) return;
        // The triangle display rebuilds the layer of every triangle when the
        // list does not match the model.
        D.Capa_Tri.Erase();
        t::dibuja_entidades();
    } catch (...) {
        t::informa(vlm::mensaje_de_error("Tri_mira_por_pol  - Error nº ", vlm::error_de(std::current_exception())),
                   "Velmora");
    }
}

void Calcula_MDT_rotura(std::int32_t Pto1, std::int32_t Pto2) {
    auto& D = Dibujo_Actual;
    try {
        Borra_Curvado();
        if (D.Tri.DibujarCurvado == 1) D.Tri.EstiloCurvas = 1;
        t::inicia("");
        t::etiqueta(3, "");
        // The menus come back and the bar hides whatever the forcing does.
        struct Fin {
            // A destructor runs on every way out, and on an exception it runs before the catch
            // block below shows its message.
            ~Fin() { t::finaliza(); }
        } fin;
        // The lines already in the model that this one crosses: forcing it
        // cuts them, and the user is told which.
        VArray<VBool> todos;
        todos.assign(std::vector<VBool>(std::size_t(std::max(D.Pt.nPtos, 0)) + 1, VTrue));
        // This has to be asked before the forcing, while the crossed lines still stand; afterwards
        // there would be no telling which ones were lost earlier.
        const auto en_pie = t::tramos_en_pie_que_cruza(Pto1, Pto2, todos);
        c_Rotura1 r;
        r.Param_Dibujo1(D.Zm.Ox, D.Zm.oY, D.Zm.EE, D.Zm.DrawY, vlm::servicio_vista().draw, D.Tri.ColorTriangulos);
        r.Calcula_Triang_con_Rotura(D.Pt.nPtos, D.Pt.X, D.Pt.Y, D.Pt.z, D.Tr.NoTri, D.Tr.V1, D.Tr.V2, D.Tr.V3, Pto1,
                                    Pto2);
        t::MDT_Modificado();
        if (!en_pie.empty()) {
            std::vector<std::pair<std::int32_t, std::int32_t>> s;
            for (const auto& k : en_pie) s.push_back(k.puntos);
            // The same pairs are asked about again in the changed model: whatever stood before and
            // is missing now was cut by this line.
            const auto perdidas = t::roturas_perdidas(s, todos);
            std::vector<t::Rotura_No_Respetada> rotas;
            for (const auto& k : en_pie)
                if (std::find(perdidas.begin(), perdidas.end(), k.puntos) != perdidas.end())
                    rotas.push_back({k.polilinea, k.vertice, t::Rotura_No_Respetada::Motivo::Cruce, 0});
            if (!rotas.empty()) dialogos().MsgBox(t::aviso_no_respetadas(rotas, 0), msg::Exclamation, "MDT");
        }
    } catch (...) {
        t::informa(vlm::mensaje_de_error("Calcula MDT rotura - Error nº ", vlm::error_de(std::current_exception())),
                   "Velmora");
    }
}

// Splits triangles at the middle of their longest side until the sides fall below a length given
// by the user. The triangle across the side is split with it, so the new point is a vertex on both
// sides. It works in passes, and the new triangles wait for the next one.
void MDT_Subdidvidir() {
    auto& D = Dibujo_Actual;
    if (Hay_MDT("Subdividir en triángulos más pequeños") == 0 || D.Tr.NoTri < 1) return;
    auto& P = D.Pt;
    auto& T = D.Tr;
    const auto lados = [&](std::int32_t s, double L[3]) {
        const std::int32_t v[3] = {T.V1[s], T.V2[s], T.V3[s]};
        for (int i = 0; i < 3; ++i) {
            const std::int32_t a = v[i], b = v[(i + 1) % 3];
            // L[i] is the side from corner i to the next, rounded to whole units, so 10.4 and 10.2
            // count as equal. These values only serve to choose the longest side and to suggest a
            // limit; the test against maximo uses the exact length.
            L[i] = std::nearbyint(std::hypot(P.X[a] - P.X[b], P.Y[a] - P.Y[b]));
        }
    };
    try {
        double mayor = 0;
        for (std::int32_t s = 0; s <= T.NoTri; ++s) {
            if (!t::triangulo_valido(T.V1[s], T.V2[s], T.V3[s], P.nPtos)) continue;
            double L[3];
            lados(s, L);
            mayor = std::max({mayor, L[0], L[1], L[2]});
        }
        std::string titulo = "Insertar MDT - Distancia máxima de los lados :";
        std::int16_t dec = 3;
        const double maximo = Pide_Numero(mayor / 2, titulo, dec);
        // Written as a negation so that a value that is not a number is refused too. With a limit
        // of 0 any side would qualify for splitting and the passes would never end.
        if (!(maximo > 0)) return;
        t::atiende_mensajes();
        if (auto& f = vlm::servicio_proceso().Cursor_Ocupado) f(true);
        std::string nombre = "MDT_Inserta";
        std::int32_t color = t::Blanco, tiplin = 0, capa = 0;
        std::int16_t grosor = 0;
        bool actual = false;
        Capa_Busca_o_Crea(nombre, color, grosor, actual, tiplin, capa);
        // The key of a side, the same in both directions: (7, 3) and (3, 7) both give 3 in the
        // high half and 7 in the low half. Neighbouring triangles need this to meet at the same
        // entry.
        const auto clave = [](std::int32_t a, std::int32_t b) {
            if (a > b) std::swap(a, b);
            return (std::uint64_t(std::uint32_t(a)) << 32) | std::uint32_t(b);
        };
        std::unordered_set<std::uint64_t> partidos;
        // One pass per turn, until a pass creates no point. With a limit of 1.5, a side of length
        // 4 is cut into halves of 2 in one pass and into quarters of 1 in a later one.
        for (;;) {
            const std::int32_t antes = P.nPtos;
            // The pass stops at the last triangle it started with; those that añade appends lie
            // beyond and are measured in the next pass.
            const std::int32_t ultimo = T.NoTri;
            // Replaced triangles are only marked during the pass, because junto refers to
            // triangles by index; compacta removes them all at the end.
            std::vector<char> borrado(std::size_t(T.NoTri) + 1, 0);
            // The triangles at each side, ascending, to find the neighbour.
            std::unordered_map<std::uint64_t, std::vector<std::int32_t>> junto;
            junto.reserve(std::size_t(T.NoTri) * 2 + 8);
            const auto anota = [&](std::int32_t s) {
                junto[clave(T.V1[s], T.V2[s])].push_back(s);
                junto[clave(T.V2[s], T.V3[s])].push_back(s);
                junto[clave(T.V3[s], T.V1[s])].push_back(s);
            };
            for (std::int32_t s = 0; s <= T.NoTri; ++s) anota(s);
            const auto añade = [&](std::int32_t a, std::int32_t b, std::int32_t c) {
                // The three arrays, borrado and junto must grow together, or the new index would
                // be missing from one of them.
                const std::int32_t s = T.NoTri + 1;
                T.V1.ReDimPreserve(s);
                T.V2.ReDimPreserve(s);
                T.V3.ReDimPreserve(s);
                T.V1[s] = a;
                T.V2[s] = b;
                T.V3[s] = c;
                T.NoTri = s;
                borrado.push_back(0);
                anota(s);
            };
            for (std::int32_t E = 0; E <= ultimo; ++E) {
                if (borrado[std::size_t(E)] || !t::triangulo_valido(T.V1[E], T.V2[E], T.V3[E], P.nPtos)) continue;
                double L[3];
                lados(E, L);
                int lado = 0;
                // The tests run in order and the last one that holds wins, so ties go to the later
                // side and three equal sides give 3.
                if (L[0] >= L[1] && L[0] >= L[2]) lado = 1;
                if (L[1] >= L[2] && L[1] >= L[0]) lado = 2;
                if (L[2] >= L[1] && L[2] >= L[0]) lado = 3;
                const std::int32_t v[3] = {T.V1[E], T.V2[E], T.V3[E]};
                // The chosen side runs from w to vv, and u is the corner opposite. For lado 3 they
                // are v[2], v[0] and v[1].
                const std::int32_t w = v[lado - 1], vv = v[lado % 3], u = v[(lado + 1) % 3];
                if (std::hypot(P.X[w] - P.X[vv], P.Y[w] - P.Y[vv]) < maximo) continue;
                // The side was already cut. A further triangle on it must not create a second
                // point in the same place.
                if (partidos.count(clave(w, vv))) continue;
                // The new height is the mean of the side's ends: a degenerate
                // triangle's plane would give none.
                Punto_crea("", (P.X[w] + P.X[vv]) / 2, (P.Y[w] + P.Y[vv]) / 2, (P.z[w] + P.z[vv]) / 2, "", capa);
                // Punto_crea adds the point at the end of the table, so its number is the new
                // nPtos.
                const std::int32_t m = P.nPtos;
                borrado[std::size_t(E)] = 1;
                añade(vv, m, u);
                añade(w, m, u);
                partidos.insert(clave(w, vv));
                // añade inserts into junto while this list is being read. That works because
                // growing an unordered_map keeps references to its elements valid, and the loop
                // ends right after the insertions.
                for (const std::int32_t s : junto[clave(w, vv)]) {
                    if (s == E || borrado[std::size_t(s)]) continue;
                    std::int32_t o;
                    const std::int32_t a = T.V1[s], b = T.V2[s], c = T.V3[s];
                    // Finds the neighbour's corner off the shared side, whichever two of its
                    // corners the side joins and in either direction.
                    if ((a == w && b == vv) || (a == vv && b == w)) o = c;
                    else if ((a == w && c == vv) || (a == vv && c == w)) o = b;
                    else o = a;
                    // Without this the neighbour would keep the whole side with the new point in
                    // its middle, and the surfaces would no longer meet corner to corner.
                    borrado[std::size_t(s)] = 1;
                    añade(vv, m, o);
                    añade(w, m, o);
                    break;
                }
            }
            t::compacta([&](std::int32_t s) { return !borrado[std::size_t(s)]; }, [](std::int32_t x) { return x; });
            if (P.nPtos == antes) break;
        }
        t::dibuja_entidades();
        MDT_Ordena_X(P.z, true);
        if (auto& f = vlm::servicio_proceso().Cursor_Ocupado) f(false);
    } catch (...) {
        t::informa(vlm::mensaje_de_error("MDT_Subdidvidir en  - Error nº ", vlm::error_de(std::current_exception())),
                   "Velmora");
        // The busy cursor is put back here too, since the exception skipped the line that does it.
        if (auto& f = vlm::servicio_proceso().Cursor_Ocupado) f(false);
    }
}

void Calcula_Cota(std::int32_t punto, std::int32_t texto) {
    auto& D = Dibujo_Actual;
    if (D.TeX.NoTex == 0) {
        dialogos().MsgBox("No hay textos en el dibujo", msg::OK, "Velmora");
        return;
    }
    try {
        // Raised as an error so that the catch below reports it like any other failure; it also
        // guards the two table reads that follow.
        if (punto < 1 || punto > D.Pt.nPtos || texto < 1 || texto > D.TeX.NoTex)
            throw vlm::VbError(9, "Subscript out of range");
        // One point and its text serve as the sample: their offset is assumed for all the others.
        // The values are only proposals, since Cotas_a_Textos receives them as variables that the
        // user can change.
        double dx = D.TeX.TeX[texto].X1 - D.Pt.X[punto];
        double dy = D.TeX.TeX[texto].Y1 - D.Pt.Y[punto];
        double tol = 0.05;
        // The offsets and the tolerance, confirmed by the user.
        std::int16_t cancelado = 0;
        Cotas_a_Textos(dx, dy, tol, cancelado);
        if (cancelado == -1) return;
        const std::int32_t n = t::Cotas_de_Textos(dx, dy, tol);
        if (n == 0)
            dialogos().MsgBox(std::string("No se han encontrados textos de cotas en puntos existentes") + "\n" +
                                     "Si los textos y puntos importados del AutoCad estaban en Bloques debes "
                                     "decomponerlos.",
                                 msg::Information, "sacar cotas de textos");
        else
            dialogos().MsgBox("Se ha sacado la cota de " + std::to_string(n) + " textos en puntos existentes\n" +
                                     "Se han pasado los textos a la capa desactivada <Textos_a_Cotas>",
                                 msg::Information, "sacar cotas de textos");
        t::dibuja_entidades();
        t::finaliza();
    } catch (...) {
        t::informa(vlm::mensaje_de_error("Calcula_Cota - Error nº ", vlm::error_de(std::current_exception())), "Velmora");
        t::finaliza();
    }
}

// Thins out the active points that lie closer than a distance, moving them to a new layer or
// deleting them. A distance of 0 means that the user is asked for it and must confirm; any other
// value acts without a question.
void Filtra_Puntos(double distancia, bool a_capa) {
    auto& D = Dibujo_Actual;
    try {
        const bool pedida = distancia == 0;
        if (pedida) {
            std::string titulo =
                a_capa ? "Filtrar puntos activos a capa por distancia" : "Filtrar y eliminar puntos activos por distancia";
            std::int16_t dec = 2;
            distancia = Pide_Numero(5, titulo, dec);
            // Pide_Numero returning exactly -0.0007 ends the command before anything is touched.
            if (distancia == -0.0007) return;
        }
        VArray<std::int32_t> orden;
        Ordena_Index_en_X(orden);
        std::int32_t n_kept = 0;
        Remdups(n_kept, orden, distancia);
        std::vector<char> marca(std::size_t(D.Pt.nPtos) + 1, 0);
        // Remdups leaves the points to keep in the first n_kept places of orden, so a mark here
        // means "stays".
        for (std::int32_t k = 1; k <= n_kept; ++k) marca[std::size_t(orden[k])] = 1;
        // Polyline vertices stay whatever their distance: removing one would change the polyline.
        for (std::int32_t k = 1; k <= D.Cn.NoPoli; ++k) {
            const auto& c = D.Cn.Cn[k];
            for (std::int32_t j = 1; j <= c.nVer; ++j)
                if (c.Ver[j] >= 0 && c.Ver[j] <= D.Pt.nPtos) marca[std::size_t(c.Ver[j])] = 1;
        }
        // Only the points the filter removes are acted on; what was selected
        // before stays selected and untouched.
        std::vector<std::int32_t> candidatos;
        for (std::int32_t i = 1; i <= D.Pt.nPtos; ++i)
            if (t::punto_activo(i) && !marca[std::size_t(i)]) candidatos.push_back(i);
        t::finaliza();
        const t_Lista_Sel antes = D.Sel_Pun;
        // Used when the question is not answered with Yes: the points that would have gone are
        // added to the selection, where the user can see them.
        auto une = [&] {
            auto m = t::marcas_de_sel();
            for (const std::int32_t i : candidatos) m[std::size_t(i)] = 1;
            t::sel_de_marcas(m);
        };
        if (candidatos.empty()) return;
        int r = vlm::platform::resp::Yes;
        if (pedida) {
            const std::string n = std::to_string(candidatos.size());
            r = a_capa ? dialogos().MsgBox("Se pasarán a una capa nueva y descativada " + n + " puntos",
                                              msg::YesNoCancel | msg::Information, "Filtrar puntos a capa")
                       : dialogos().MsgBox("Se eliminarán " + n + " puntos", msg::YesNoCancel | msg::Information,
                                              "Filtrar puntos");
        }
        if (r != vlm::platform::resp::Yes) {
            une();
            return;
        }
        if (a_capa) {
            Capas_crea("Puntos filtrados " + S_FM0(distancia, 3) + "m", false, t::Blanco, 0, false, 0, false, false);
            // The layer just created is the last one, so nocap is its number.
            for (const std::int32_t i : candidatos) D.Pt.CapaP[i] = static_cast<std::int16_t>(D.Cp.nocap);
            D.Sel_Pun = antes;
        } else {
            D.Sel_Pun.n = 0;
            D.Sel_Pun.L.ReDim(std::int32_t(candidatos.size()));
            for (const std::int32_t i : candidatos) D.Sel_Pun.L[std::size_t(++D.Sel_Pun.n)] = i;
            // Sel_elimina works on the drawing's selections, so the other three are set aside and
            // emptied for the call and put back after it; only the candidates are left for it to
            // delete.
            const t_Lista_Sel pol = D.Sel_Pol, tex = D.Sel_Tex, tri = D.Sel_Tri;
            D.Sel_Pol = {};
            D.Sel_Tex = {};
            D.Sel_Tri = {};
            std::int32_t pu = 1, po = 0, te = 0, tr = 0;
            bool redibuja = false;
            Sel_elimina(pu, po, te, tr, redibuja);
            D.Sel_Pol = pol, D.Sel_Tex = tex, D.Sel_Tri = tri;
        }
        t::finaliza();
    } catch (...) {
        t::informa(vlm::mensaje_de_error("Filtra_Puntos - Error nº ", vlm::error_de(std::current_exception())),
                   "Velmora");
        t::finaliza();
    }
}

// Deletes the points on active layers inside polyline k, or outside it when dentro is false. The
// polyline's own vertices are spared in both cases, as it would lose its shape without them.
void Puntos_Elimina_Interior_Pol(std::int32_t k, bool dentro) {
    auto& D = Dibujo_Actual;
    try {
        // The point selection is replaced from the start, so an invalid k ends with it empty. The
        // list gets room for every point and is trimmed once they are counted.
        D.Sel_Pun.n = 0;
        D.Sel_Pun.L.ReDim(D.Pt.nPtos);
        if (k < 1 || k > D.Cn.NoPoli) return;
        const auto& c = D.Cn.Cn[k];
        std::vector<double> xs, ys;
        std::vector<char> vertice(std::size_t(D.Pt.nPtos) + 1, 0);
        for (std::int32_t j = 1; j <= c.nVer; ++j) {
            const std::int32_t p = c.Ver[j];
            if (p < 1 || p > D.Pt.nPtos) continue;
            xs.push_back(D.Pt.X[p]);
            ys.push_back(D.Pt.Y[p]);
            vertice[std::size_t(p)] = 1;
        }
        // Fewer than three usable vertices enclose no area; going on with dentro false could
        // otherwise take every other point as outside.
        if (xs.size() < 3) return;
        const vlm::Poligono_Rejilla pol(xs.data(), ys.data(), xs.size());
        for (std::int32_t i = 1; i <= D.Pt.nPtos; ++i) {
            if (!t::capa_de_punto_on(i) || vertice[std::size_t(i)]) continue;
            if (pol.Contiene(D.Pt.X[i], D.Pt.Y[i]) == dentro) D.Sel_Pun.L[std::size_t(++D.Sel_Pun.n)] = i;
        }
        D.Sel_Pun.L.ReDimPreserve(D.Sel_Pun.n);
        // With nothing found Sel_elimina is not called at all.
        if (D.Sel_Pun.n == 0) return;
        std::int32_t pu = 1, po = 0, te = 0, tr = 0;
        bool redibuja = true;
        Sel_elimina(pu, po, te, tr, redibuja);
    } catch (...) {
        // The routine shows no message: what failed is skipped.
    }
}
