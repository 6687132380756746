/*
 * Sorts arrays, or index arrays over them, and finds points that repeat within a tolerance. The
 * sorts settle their bounds first and then hand the Quicksort template a comparison that defines
 * the order. The m_Indice members start from agrupa, which walks the points by ascending X and
 * gives each a run and each run a representative; renumera, where used, turns that into kept
 * positions and an old-to-new map. These members and Quita_Puntos_Repetidos_2D_0 run inside
 * atrapa, which turns failures into a message and false, while the sorts let errors reach their
 * caller.
 */
#include "libs/Vlm4_Geo/mOrdena.h"

#include <cmath>
#include <functional>
#include <new>
#include <utility>
#include <vector>

#include "libs/Vlm4_Geo/vb.h"

using namespace vlm::geo;

namespace mOrdena {

// ---- Text comparison ----------------------------------------------------------

namespace {
// Decodes the UTF-8 character at s[i] and moves i past it. The lead byte gives n, the number of
// bytes that follow. "ñ" is C3 B1: n is 1, C3 & 1F leaves 3, and 3 * 64 + 31 hex gives F1. i
// advances by at least one on both paths, which is what ends the loop in Compara_Texto.
char32_t siguiente(const std::string& s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    int n = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    // A sequence cut off by the end of the text is treated as a stray byte too, so the loop below
    // reads no byte past the end. The extra 1 for n == 0 lets a plain ASCII character through as
    // the last byte.
    if (n < 0 || i + static_cast<std::size_t>(n) >= s.size() + (n == 0 ? 1 : 0)) {
        ++i;
        return b;  // a stray byte compares as itself
    }
    char32_t c = n == 0 ? b : (b & (0x3F >> n));
    for (int k = 1; k <= n; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += static_cast<std::size_t>(n) + 1;
    return c;
}

struct Peso {
    std::uint32_t primario;    // base letter, case and accent aside
    std::uint32_t secundario;  // the accent
};

// Primary weights of ASCII characters and accented Latin letters are the base code times 4, which
// leaves gaps for letters in between: n is 440, ñ 442 and o 444. Other characters from 0x80 up get
// 0x1000 added, so they sort after all of these, whose weights stay below 512.
Peso peso(char32_t c) {
    // Lower case first.
    if (c >= U'A' && c <= U'Z') c += 32;
    else if (c >= 0xC0 && c <= 0xDE && c != 0xD7) c += 32;
    static const char base[] = "aaaaaaaceeeeiiiidnooooo/ouuuuyty";  // 0xE0..0xFF
    if (c >= 0xE0 && c <= 0xFF && c != 0xF7) {
        if (c == 0xF1) return {static_cast<std::uint32_t>('n') * 4 + 2, 0};  // ñ is a letter
        const char b = base[c - 0xE0];
        // The character's own code serves as accent weight. An unaccented letter has 0 and so
        // precedes its accented forms when the base letters tie.
        return {static_cast<std::uint32_t>(static_cast<unsigned char>(b)) * 4,
                static_cast<std::uint32_t>(c)};
    }
    if (c >= U'a' && c <= U'z') return {static_cast<std::uint32_t>(c) * 4, 0};
    if (c < 0x80) return {static_cast<std::uint32_t>(c) * 4, 0};
    return {static_cast<std::uint32_t>(c) + 0x1000, 0};
}
}  // namespace

// The first base-letter difference decides at once, while the first accent difference is only
// remembered and counts if both texts end together. So "té" comes after "te" but before "tea",
// where the length decides first.
int Compara_Texto(const std::string& a, const std::string& b) {
    std::size_t i = 0, j = 0;
    int secundaria = 0;
    while (i < a.size() && j < b.size()) {
        const Peso pa = peso(siguiente(a, i)), pb = peso(siguiente(b, j));
        if (pa.primario != pb.primario) return pa.primario < pb.primario ? -1 : 1;
        if (secundaria == 0 && pa.secundario != pb.secundario) {
            secundaria = pa.secundario < pb.secundario ? -1 : 1;
        }
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return secundaria;
}

// ---- Sorts --------------------------------------------------------------------

namespace {
struct Rango {
    std::int64_t lo, hi;
};

// lo..hi from the bounds given, checked against the array's last subscript.
// A missing lower bound is the array's first subscript (0: element 0 is
// sorted with the rest); the sorts that ignore the lower bound start at 1.
Rango rango(std::int32_t ubound, std::int32_t LowerBound, std::int32_t UpperBound,
            bool lower_used) {
    // With a last subscript of 5 and no bounds given, the range is 0..5 when lower_used is true
    // and 1..5 otherwise.
    Rango r{lower_used ? (LowerBound != kSinLimite ? LowerBound : 0) : 1,
            UpperBound != kSinLimite ? UpperBound : ubound};
    if (r.hi > r.lo && (r.lo < 0 || r.hi > ubound)) vb::Falla(err::FueraDeIntervalo);
    return r;
}

template <class T>
void comprueba_indice(const VArray<T>& datos, const VArray<std::int32_t>& indice, Rango r) {
    // The comparisons of the index sorts read the data through a raw pointer, so each entry has to
    // be proved a valid subscript before sorting starts. Entry 0 is accepted, as element 0 exists.
    for (std::int64_t p = r.lo; p <= r.hi; ++p) {
        const std::int32_t k = indice[static_cast<std::size_t>(p)];
        if (k < 0 || k > datos.UBound()) vb::Falla(err::FueraDeIntervalo);
    }
}
}  // namespace

// Rebuilds TheIndex as 1..hi and sorts those positions by the values they point to; DoubleA itself
// stays as it is. Values 5, 2, 9 give 2, 1, 3. Equal values may come out in any order, because
// Quicksort is not stable on longer ranges.
void Ordena_Double_Index_Array(const VArray<double>& DoubleA, VArray<std::int32_t>& TheIndex,
                               std::int32_t, std::int32_t UpperBound) {
    const std::int32_t hi = UpperBound != kSinLimite ? UpperBound : DoubleA.UBound();
    if (hi < 1 || hi > DoubleA.UBound()) vb::Falla(err::FueraDeIntervalo);
    TheIndex.ReDim(hi);
    for (std::int32_t i = 1; i <= hi; ++i) TheIndex[static_cast<std::size_t>(i)] = i;
    const double* d = DoubleA.data();
    Quicksort(TheIndex, 1, hi, [d](std::int32_t a, std::int32_t b) {
        return Menor_Double(d[a], d[b]);
    });
}

void Ordena_Double_Array(VArray<double>& DoubleA, std::int32_t, std::int32_t UpperBound) {
    const std::int32_t hi = UpperBound != kSinLimite ? UpperBound : DoubleA.UBound();
    // An upper bound below 1 raises error 9 here, so an array holding only element 0 fails rather
    // than counting as already sorted.
    if (hi < 1 || hi > DoubleA.UBound()) vb::Falla(err::FueraDeIntervalo);
    Quicksort(DoubleA, 1, hi, Menor_Double);
}

void Ordena_StringArray(VArray<std::string>& TheArray, std::int32_t LowerBound,
                        std::int32_t UpperBound) {
    const Rango r = rango(TheArray.UBound(), LowerBound, UpperBound, true);
    Quicksort(TheArray, r.lo, r.hi, [](const std::string& a, const std::string& b) {
        return Compara_Texto(a, b) < 0;
    });
}

// Element 0 takes part unless the caller passes a lower bound of 1. An array filled from 1 keeps
// its numbering only if element 0 sorts before the rest.
void Ordena_LongArray(VArray<std::int32_t>& TheArray, std::int32_t LowerBound,
                      std::int32_t UpperBound) {
    const Rango r = rango(TheArray.UBound(), LowerBound, UpperBound, true);
    Quicksort(TheArray, r.lo, r.hi, [](std::int32_t a, std::int32_t b) { return a < b; });
}

void Ordena_StringIndexArray(const VArray<std::string>& TheArray,
                             VArray<std::int32_t>& TheIndex, std::int32_t LowerBound,
                             std::int32_t UpperBound) {
    // The bounds are subscripts of TheIndex, while its entries are subscripts of TheArray; the two
    // arrays may differ in length.
    const Rango r = rango(TheIndex.UBound(), LowerBound, UpperBound, true);
    comprueba_indice(TheArray, TheIndex, r);
    const std::string* d = TheArray.data();
    Quicksort(TheIndex, r.lo, r.hi, [d](std::int32_t a, std::int32_t b) {
        return Compara_Texto(d[a], d[b]) < 0;
    });
}

void Ordena_LongIndexArray(const VArray<std::int32_t>& TheArray, VArray<std::int32_t>& TheIndex,
                           std::int32_t LowerBound, std::int32_t UpperBound) {
    // Passing false makes the range start at 1 whatever LowerBound says, so TheIndex(0) is neither
    // checked nor moved.
    const Rango r = rango(TheIndex.UBound(), LowerBound, UpperBound, false);
    comprueba_indice(TheArray, TheIndex, r);
    const std::int32_t* d = TheArray.data();
    Quicksort(TheIndex, r.lo, r.hi, [d](std::int32_t a, std::int32_t b) { return d[a] < d[b]; });
}

// ---- Repeated points ----------------------------------------------------------

namespace {

// Runs the body; a failure becomes the member's critical message box.
template <class F>
bool atrapa(const char* etiqueta, F&& f) {
    // Only ErrorGeo and a failed allocation are turned into a message; any other exception passes
    // through to the caller.
    try {
        f();
        return true;
    } catch (const ErrorGeo& e) {
        MsgBox(Texto_Error(etiqueta, e.Number, e.Description, true), estilo::Critico, e.Source);
    } catch (const std::bad_alloc&) {
        const ErrorGeo e(err::MemoriaInsuficiente);
        MsgBox(Texto_Error(etiqueta, e.Number, e.Description, true), estilo::Critico, e.Source);
    }
    return false;
}

void comprueba(std::int32_t n, const VArray<double>& X, const VArray<double>& Y,
               const VArray<double>& Z) {
    if (n < 1 || X.UBound() < n || Y.UBound() < n || Z.UBound() < n) {
        vb::Falla(err::FueraDeIntervalo);
    }
}

// Progress of the pass over the X order.
class Avance {
public:
    // paso_ scales the bar and cada_ thins the updates. For n = 5000 paso_ is 7, the maximum 714
    // and cada_ 51, so Value is set 98 times, the last at k = 4998 with 714. Value cannot pass the
    // maximum because k never exceeds n. Both divisions need n >= 1.
    Avance(IProgreso* p, std::int32_t n) : p_(p), paso_(32000 / n + 1), cada_(n / 100 + 1) {
        if (!p_) return;
        p_->Visible(true);
        p_->Min(0);
        p_->max(n / paso_);
    }
    void en(std::int32_t k) {
        if (p_ && k % cada_ == 0) p_->Value(k / paso_);
    }
    void fin() {
        if (p_) p_->Visible(true);
    }

private:
    IProgreso* p_;
    std::int32_t paso_, cada_;
};

// How a run picks its representative: by greatest Z, with the lower position on a tie, or by
// lowest position alone. The choice does not move the reference that later points are measured
// from.
enum class Representa { MasAlto, MenorPosicion };

// The shared walk: run number of every point and the final representative of
// every run (runs numbered 1.. in the X order). One pass over the X order: a
// point belongs to the current run while it lies inside the open box around
// the run's first point (its reference); the first point outside opens the
// next run. No point is compared with more than the current reference, so
// repeats that another point separates in the X order stay apart.
void agrupa(std::int32_t n, const VArray<double>& X, const VArray<double>& Y,
            const VArray<double>& Z, double Precision, bool en_z, Representa modo,
            IProgreso* prog, std::vector<std::int32_t>& grupo, std::vector<std::int32_t>& rep) {
    // Has to come before the Avance object below, which divides by n.
    comprueba(n, X, Y, Z);
    VArray<std::int32_t> orden;
    Ordena_Double_Index_Array(X, orden, 1, n);
    // The sign of the precision is dropped. The box test is strict, so points exactly t apart do
    // not repeat.
    const double t = Precision == 0 ? 0.0002 : std::fabs(Precision);
    Avance av(prog, n);
    grupo.assign(static_cast<std::size_t>(n) + 1, 0);
    // Slot 0 is a filler that lets run g sit at rep[g]; loops over rep therefore start at 1.
    rep.assign(1, 0);
    double rx = 0, ry = 0, rz = 0, zrep = 0;
    std::int32_t g = 0;
    for (std::int32_t k = 1; k <= n; ++k) {
        const std::int32_t c = orden[static_cast<std::size_t>(k)];
        const double x = X[static_cast<std::size_t>(c)], y = Y[static_cast<std::size_t>(c)],
                     z = Z[static_cast<std::size_t>(c)];
        // Measured from the run's first point, not from the previous one. With t = 0.1, equal Y
        // and X of 1.00, 1.06 and 1.12, the second point joins the first, but the third is 0.12
        // away and opens run 2. A NaN in X or Y fails the comparisons, so such a point gets a run
        // of its own.
        const bool en_caja = g != 0 && std::fabs(x - rx) < t && std::fabs(y - ry) < t &&
                             (!en_z || std::fabs(z - rz) < t);
        if (!en_caja) {
            rep.push_back(c);
            g = static_cast<std::int32_t>(rep.size()) - 1;
            rx = x; ry = y; rz = z; zrep = z;
        } else {
            std::int32_t& irep = rep[static_cast<std::size_t>(g)];
            // The position test on equal heights matters because points with the same X can arrive
            // in any order; without it the choice would depend on the sort.
            if (modo == Representa::MasAlto ? (z > zrep || (z == zrep && c < irep)) : c < irep) {
                irep = c;
                zrep = z;
            }
        }
        grupo[static_cast<std::size_t>(c)] = g;
        av.en(k);
    }
    av.fin();
}

// Kept list in ascending position and the new index of every point.
void renumera(std::int32_t n, const std::vector<std::int32_t>& grupo,
              const std::vector<std::int32_t>& rep, std::int32_t& nGrupos,
              VArray<std::int32_t>& Conservar, VArray<std::int32_t>& NuevoIndice) {
    // Example with four points where run 1 holds points 1 and 3, represented by 3, and points 2
    // and 4 stand alone: rep from slot 1 is 3, 2, 4, Conservar becomes 2, 3, 4 and NuevoIndice 2,
    // 1, 2, 3.
    VArray<std::int32_t> reps;
    reps.ReDim(static_cast<std::int32_t>(rep.size()) - 1);
    for (std::size_t g = 1; g < rep.size(); ++g) reps[g] = rep[g];
    // Sorts element 0 along with the rest. Positions are 1 or more, so a zero there stays in front
    // and the list still begins at 1.
    Ordena_LongArray(reps);
    Conservar.ReDim(reps.UBound());
    std::int32_t m = 0;
    for (std::int32_t i = 1; i <= reps.UBound(); ++i) {
        if (m == 0 || reps[static_cast<std::size_t>(i)] != Conservar[static_cast<std::size_t>(m)]) {
            Conservar[static_cast<std::size_t>(++m)] = reps[static_cast<std::size_t>(i)];
        }
    }
    Conservar.ReDimPreserve(m);
    nGrupos = m;
    // New position of each representative, then of every point through its run.
    std::vector<std::int32_t> nueva(static_cast<std::size_t>(n) + 1, 0);
    for (std::int32_t i = 1; i <= m; ++i) nueva[static_cast<std::size_t>(Conservar[static_cast<std::size_t>(i)])] = i;
    NuevoIndice.ReDim(n);
    // Two steps per point: its run gives the representative, and nueva gives the place of that
    // representative in Conservar. Repeats of one point therefore share one new index.
    for (std::int32_t c = 1; c <= n; ++c) {
        NuevoIndice[static_cast<std::size_t>(c)] =
            nueva[static_cast<std::size_t>(rep[static_cast<std::size_t>(grupo[static_cast<std::size_t>(c)])])];
    }
}

}  // namespace

bool m_Indice_de_Puntos_sin_Repetir_2Z(std::int32_t n, const VArray<double>& X,
                                       const VArray<double>& Y, const VArray<double>& Z,
                                       std::int32_t& nGrupos, VArray<std::int32_t>& Conservar,
                                       VArray<std::int32_t>& NuevoIndice, double Precision,
                                       IProgreso* Progreso) {
    return atrapa("m_Indice_de_Puntos_sin_Repetir_2Z", [&] {
        std::vector<std::int32_t> grupo, rep;
        // With en_z false, Z plays no part in whether points repeat and only selects which one is
        // kept.
        agrupa(n, X, Y, Z, Precision, false, Representa::MasAlto, Progreso, grupo, rep);
        renumera(n, grupo, rep, nGrupos, Conservar, NuevoIndice);
    });
}

bool m_Indice_de_Puntos_sin_Repetir_2D(std::int32_t n, const VArray<double>& X,
                                       const VArray<double>& Y, const VArray<double>& Z,
                                       std::int32_t& nGrupos, VArray<std::int32_t>& Conservar,
                                       VArray<std::int32_t>& NuevoIndice, double Precision,
                                       IProgreso* Progreso) {
    return atrapa("m_Indice_de_Puntos_sin_Repetir_2D", [&] {
        std::vector<std::int32_t> grupo, rep;
        // With en_z true, points at the same X and Y but at least the tolerance apart in height
        // are not merged.
        agrupa(n, X, Y, Z, Precision, true, Representa::MenorPosicion, Progreso, grupo, rep);
        renumera(n, grupo, rep, nGrupos, Conservar, NuevoIndice);
    });
}

bool m_Indice_de_Puntos_sin_Repetir_ORDENADOS_EN_X(std::int32_t n, const VArray<double>& X,
                                                   const VArray<double>& Y,
                                                   const VArray<double>& Z,
                                                   std::int32_t& nGrupos,
                                                   VArray<std::int32_t>& Conservar,
                                                   double Precision, IProgreso* Progreso) {
    return atrapa("m_Indice_de_Puntos_sin_Repetir_ORDENADOS_EN_X", [&] {
        std::vector<std::int32_t> grupo, rep;
        agrupa(n, X, Y, Z, Precision, false, Representa::MasAlto, Progreso, grupo, rep);
        // Skips renumera, so the list follows the X order of the runs' first points and not
        // ascending position: rep of 3, 2, 4 is returned as it stands.
        Conservar.ReDim(static_cast<std::int32_t>(rep.size()) - 1);
        for (std::size_t g = 1; g < rep.size(); ++g) Conservar[g] = rep[g];
        nGrupos = static_cast<std::int32_t>(rep.size()) - 1;
    });
}

bool m_Indice_de_Puntos_sin_Repetir_2(std::int32_t n, const VArray<double>& X,
                                      const VArray<double>& Y, const VArray<double>& Z,
                                      std::int32_t& nGrupos, VArray<std::int32_t>& Trabajo1,
                                      VArray<std::int32_t>& Trabajo2, VArray<std::uint8_t>& Repetido,
                                      double Precision, IProgreso* Progreso) {
    return atrapa("m_Indice_de_Puntos_sin_Repetir_2", [&] {
        std::vector<std::int32_t> grupo, rep;
        agrupa(n, X, Y, Z, Precision, false, Representa::MenorPosicion, Progreso, grupo, rep);
        renumera(n, grupo, rep, nGrupos, Trabajo1, Trabajo2);
        Repetido.ReDim(n);
        for (std::int32_t c = 1; c <= n; ++c) {
            // Compares each point with the representative of its run, so exactly one point per run
            // is left unmarked.
            Repetido[static_cast<std::size_t>(c)] =
                rep[static_cast<std::size_t>(grupo[static_cast<std::size_t>(c)])] != c;
        }
    });
}

void Quita_Puntos_Repetidos_XY_con_indice10(std::int32_t& nPtos, VArray<double>& X,
                                            VArray<double>& Y, VArray<double>& Z,
                                            VArray<std::int32_t>& Indice, IProgreso* Progreso,
                                            double Precision) {
    std::int32_t grupos = 0;
    VArray<std::int32_t> t1, t2;
    VArray<std::uint8_t> repetido;
    if (!m_Indice_de_Puntos_sin_Repetir_2(nPtos, X, Y, Z, grupos, t1, t2, repetido, Precision,
                                          Progreso)) {
        return;  // reported by the member; the arrays stay as they were
    }
    // Grows the array only when it is too short. It is not cut back later, so entries beyond the
    // final nPtos are no part of the result.
    if (Indice.UBound() < nPtos) Indice.ReDimPreserve(nPtos);
    std::int32_t k = 0;
    // Compacting in place works because k never passes i: each write lands on a point already
    // read. If only point 2 of four is a repeat, Indice starts 1, 3, 4 and nPtos becomes 3.
    for (std::int32_t i = 1; i <= nPtos; ++i) {
        if (repetido[static_cast<std::size_t>(i)]) continue;
        ++k;
        X[static_cast<std::size_t>(k)] = X[static_cast<std::size_t>(i)];
        Y[static_cast<std::size_t>(k)] = Y[static_cast<std::size_t>(i)];
        Z[static_cast<std::size_t>(k)] = Z[static_cast<std::size_t>(i)];
        Indice[static_cast<std::size_t>(k)] = i;
    }
    // Updated after the loop, whose bound is the old count.
    nPtos = k;
    X.ReDimPreserve(k);
    Y.ReDimPreserve(k);
    Z.ReDimPreserve(k);
}

bool Quita_Puntos_Repetidos_2D_0(std::int32_t& nPtos, VArray<double>& X, VArray<double>& Y,
                                 VArray<double>& Z, double Precision) {
    return atrapa("Quita Puntos Repetidos 2D 0", [&] {
        const std::int32_t n = nPtos;
        comprueba(n, X, Y, Z);
        VArray<std::int32_t> orden;
        Ordena_Double_Index_Array(X, orden, 1, n);
        const double t = Precision == 0 ? 0.0002 : Precision;
        // The kept points are gathered apart because the walk jumps around the arrays in X order;
        // writing straight back could overwrite points not yet visited.
        std::vector<double> kx, ky, kz;
        kx.reserve(static_cast<std::size_t>(n));
        ky.reserve(static_cast<std::size_t>(n));
        kz.reserve(static_cast<std::size_t>(n));
        std::int32_t previo = 0;
        for (std::int32_t k = 1; k <= n; ++k) {
            const std::int32_t c = orden[static_cast<std::size_t>(k)];
            const bool repite = previo != 0 &&
                                std::fabs(X[static_cast<std::size_t>(c)] - X[static_cast<std::size_t>(previo)]) < t &&
                                std::fabs(Y[static_cast<std::size_t>(c)] - Y[static_cast<std::size_t>(previo)]) < t;
            if (!repite) {
                kx.push_back(X[static_cast<std::size_t>(c)]);
                ky.push_back(Y[static_cast<std::size_t>(c)]);
                kz.push_back(Z[static_cast<std::size_t>(c)]);
            }
            // Moves on even when the point was a repeat, which is what forms chains: with t = 0.1,
            // equal Y and X of 1.00, 1.06 and 1.12, only the first is kept, where agrupa would
            // make two runs. Height is not compared, so the kept Z is that of the first point in
            // the chain.
            previo = c;
        }
        // The arrays keep their size. Elements after the new nPtos still hold old values, so
        // callers must go by the count and not by UBound.
        for (std::size_t i = 0; i < kx.size(); ++i) {
            X[i + 1] = kx[i];
            Y[i + 1] = ky[i];
            Z[i + 1] = kz[i];
        }
        nPtos = static_cast<std::int32_t>(kx.size());
    });
}

}  // namespace mOrdena
