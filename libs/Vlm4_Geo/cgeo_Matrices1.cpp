/*
 * Finds maxima and minima of coordinate arrays, adds and subtracts arrays, orders points in X and
 * drops points by repetition or height. Callers pass parallel arrays in which one subscript stands
 * for one point, so reordering or compacting has to treat them alike. Work on repeated points goes
 * to mOrdena or to the window service returned by Ventanas(), while the rest is done here.
 * Failures travel as ErrorGeo: codigo turns them into a returned number, atrapa_orden into a
 * message, and methods using neither let them reach the caller. No state is kept between calls.
 */
#include "libs/Vlm4_Geo/cgeo_Matrices1.h"

#include <cmath>
#include <new>

#include "libs/Vlm4_Geo/burbuja.h"
#include "libs/Vlm4_Geo/mOrdena.h"
#include "libs/Vlm4_Geo/vb.h"

using namespace vlm::geo;
using vb::En;

namespace {
// Runs a method body that reports its failure as its error number.
template <class F>
std::int32_t codigo(F&& f) {
    try {
        f();
        return 0;
    } catch (const ErrorGeo& e) {
        return e.Number;
    } catch (const std::bad_alloc&) {
        // Running out of memory gets a number like any other failure. Exception types other than
        // these two are not caught and leave the calling method.
        return err::MemoriaInsuficiente;
    }
}

// Widens a range that must already hold a starting value taken from the data; a seed of 0 would
// give a false minimum for data that is all positive. Both comparisons are false for a NaN
// element, so it leaves the range as it was.
void extremo(const VArray<double>& a, std::int32_t i, double& mx, double& mn) {
    const double v = En(a, i);
    if (v > mx) mx = v;
    if (v < mn) mn = v;
}
}  // namespace

// Both outputs start from element 1, so the array needs at least one element. The loop visits
// element 1 again without effect: 3, -2, 7 gives max 7 and Min -2.
void cgeo_Matrices1::MaxMin_1Matriz(const VArray<double>& X, double& max, double& Min) {
    max = En(X, 1);
    Min = En(X, 1);
    for (std::int32_t i = 1; i <= X.UBound(); ++i) extremo(X, i, max, Min);
}

void cgeo_Matrices1::MaxMin_2Matriz(const VArray<double>& X, const VArray<double>& Y,
                                    double& MaxX, double& MinX, double& MaxY, double& MinY) {
    MaxX = MinX = En(X, 1);
    MaxY = MinY = En(Y, 1);
    // The length of X drives both arrays. Y must reach at least as far, and elements of Y beyond
    // that length are not considered.
    for (std::int32_t i = 2; i <= X.UBound(); ++i) {
        extremo(X, i, MaxX, MinX);
        extremo(Y, i, MaxY, MinY);
    }
}

void cgeo_Matrices1::MaxMin_4_matrices_XY_XY(const VArray<double>& X, const VArray<double>& Y,
                                             const VArray<double>& X1, const VArray<double>& Y1,
                                             double& MaxX, double& MinX, double& MaxY,
                                             double& MinY) {
    MaxX = MinX = En(X, 1);
    MaxY = MinY = En(Y, 1);
    for (std::int32_t i = 2; i <= X.UBound(); ++i) {
        extremo(X, i, MaxX, MinX);
        extremo(Y, i, MaxY, MinY);
    }
    // The second pair starts at 1, not 2, because the seeds came from the first pair and its own
    // first point has not been compared yet. An empty X1 skips the loop and leaves the extents of
    // X and Y.
    for (std::int32_t i = 1; i <= X1.UBound(); ++i) {
        extremo(X1, i, MaxX, MinX);
        extremo(Y1, i, MaxY, MinY);
    }
}

void cgeo_Matrices1::MaxMin_3Matriz1(const VArray<double>& X, const VArray<double>& Y,
                                     const VArray<double>& Z, double& MaxX, double& MinX,
                                     double& MaxY, double& MinY, double& MaxZ, double& MinZ,
                                     bool Ver) {
    // The message comes before any element is read, so it appears even when the arrays then turn
    // out to be empty.
    MsgBox("obsoleto");
    MaxX = MinX = En(X, 1);
    MaxY = MinY = En(Y, 1);
    MaxZ = MinZ = En(Z, 1);
    // With a single point the extents are already set, and the method ends before the window, even
    // when Ver is true.
    if (X.UBound() < 2) return;
    for (std::int32_t i = 2; i <= X.UBound(); ++i) {
        extremo(X, i, MaxX, MinX);
        extremo(Y, i, MaxY, MinY);
        extremo(Z, i, MaxZ, MinZ);
    }
    if (Ver && Ventanas()) Ventanas()->MaxiMin(MaxX, MinX, MaxY, MinY, MaxZ, MinZ);
}

// Unlike MaxMin_3Matriz1, this one tolerates arrays that are empty or shorter than X. The
// positions are local and go only to the window; the caller receives just the six extents.
void cgeo_Matrices1::MaxMin_3Matriz(const VArray<double>& X, const VArray<double>& Y,
                                    const VArray<double>& Z, double& MaxX, double& MinX,
                                    double& MaxY, double& MinY, double& MaxZ, double& MinZ,
                                    bool Ver) {
    std::int32_t MuMX = 1, MunX = 1, MuMy = 1, MunY = 1, MuMz = 1, MunZ = 1;
    auto inicio = [](const VArray<double>& a, double& mx, double& mn) {
        // An empty array leaves its two outputs with the values the caller passed in, so callers
        // should initialise them.
        if (a.UBound() >= 1) mx = mn = a[1];
    };
    inicio(X, MaxX, MinX);
    inicio(Y, MaxY, MinY);
    inicio(Z, MaxZ, MinZ);
    const std::int32_t n = X.UBound();
    if (n < 2) return;
    // Every step that fails is skipped: a missing element counts as a new
    // extreme whose value cannot be taken, so only its position moves.
    auto paso = [](const VArray<double>& a, std::int32_t i, double& mx, std::int32_t& pmx,
                   double& mn, std::int32_t& pmn) {
        // Worked case: X has 4 elements and Z has 2. Steps 3 and 4 find no Z, so MuMz and MunZ end
        // at 4, while MaxZ and MinZ still come from the first two elements.
        if (i > a.UBound()) {
            pmx = i;
            pmn = i;
            return;
        }
        const double v = a[static_cast<std::size_t>(i)];
        // The strict comparison keeps the first position among equal values: 5, 9, 9 gives maximum
        // 9 at position 2.
        if (v > mx) { mx = v; pmx = i; }
        if (v < mn) { mn = v; pmn = i; }
    };
    for (std::int32_t i = 2; i <= n; ++i) {
        paso(X, i, MaxX, MuMX, MinX, MunX);
        paso(Y, i, MaxY, MuMy, MinY, MunY);
        paso(Z, i, MaxZ, MuMz, MinZ, MunZ);
    }
    if (Ver && Ventanas()) {
        // The extents are already in the caller's variables, so an ErrorGeo raised while showing
        // them is dropped and the results stand.
        try {
            Ventanas()->MaxiMin_con_Posiciones(MaxX, MinX, MaxY, MinY, MaxZ, MinZ, MuMX, MuMy,
                                               MuMz, MunX, MunY, MunZ);
        } catch (const ErrorGeo&) {
        }
    }
}

namespace {
// Adds signo times b to a, element by element; with signo -1, 10 and 4 give 6. Passing the same
// array twice works, since each element is read before it is written: adding doubles it and
// subtracting gives zeros.
void suma_o_resta(VArray<double>& a, const VArray<double>& b, double signo, const char* texto) {
    if (a.UBound() != b.UBound()) {
        // Applying part of an operation would leave the caller's data half
        // changed: report and change nothing.
        MsgBox(texto, estilo::Critico);
        return;
    }
    for (std::int32_t i = 1; i <= b.UBound(); ++i) {
        a[static_cast<std::size_t>(i)] =
            vb::Chk(a[static_cast<std::size_t>(i)] + signo * b[static_cast<std::size_t>(i)]);
    }
}
}  // namespace

void cgeo_Matrices1::Sumar_a_1Matriz_otra(VArray<double>& MatrizOrigen,
                                          const VArray<double>& Matriz_a_Sumar) {
    suma_o_resta(MatrizOrigen, Matriz_a_Sumar, 1,
                 "ERROR en Qz_Geo.dll. Las matrices a sumar no son igules");
}

void cgeo_Matrices1::Restar_a_1Matriz_otra(VArray<double>& MatrizOrigen,
                                           const VArray<double>& Matriz_a_Sumar) {
    suma_o_resta(MatrizOrigen, Matriz_a_Sumar, -1,
                 "ERROR en Qz_Geo.dll. Las matrices a restar no son igules");
}

void cgeo_Matrices1::Ordena_en_X_3_Matrices(std::int32_t nPtos, VArray<double>& X,
                                            VArray<double>& Y, VArray<double>& Z) {
    if (nPtos < 2) return;
    (void)En(X, nPtos);
    (void)En(Y, nPtos);
    (void)En(Z, nPtos);
    // The order is worked out once from X, before X itself is rewritten, and then applied to the
    // three arrays so that each point keeps its own Y and Z. p lists subscripts that count from 1,
    // though p itself is indexed from 0. For X = 30, 10, 20 it holds 2, 3, 1.
    const auto p = detail::Orden_Burbuja(
        nPtos, [&](std::int32_t i) { return X[static_cast<std::size_t>(i)]; });
    auto aplica = [&](VArray<double>& a) {
        // The reordered values are gathered in a temporary first, because writing straight into
        // the array would overwrite elements still to be read. With p = 2, 3, 1, Y = 7, 8, 9
        // becomes 8, 9, 7. Elements beyond nPtos stay where they are.
        std::vector<double> t(static_cast<std::size_t>(nPtos));
        for (std::size_t k = 0; k < t.size(); ++k) t[k] = a[static_cast<std::size_t>(p[k])];
        for (std::size_t k = 0; k < t.size(); ++k) a[k + 1] = t[k];
    };
    aplica(X);
    aplica(Y);
    aplica(Z);
}

void cgeo_Matrices1::Ordena_en_X_el_Indice_1Matriz(std::int32_t nPtos, const VArray<double>& X,
                                                   VArray<std::int32_t>& ordenIndices) {
    // X stays as it is and only the index is ordered. An ErrorGeo raised here reaches the caller,
    // whereas Ordena_en_X_el_Indice_1Matriz2 makes the same call and shows a message instead.
    mOrdena::Ordena_Double_Index_Array(X, ordenIndices, 1, nPtos);
}

namespace {
template <class F>
void atrapa_orden(F&& f) {
    // The methods using this return void, so after a failure the message is the only sign of it
    // and the caller carries on.
    try {
        f();
    } catch (const ErrorGeo& e) {
        MsgBox(Texto_Error("Ordena en X el Indice una Matriz1", e.Number, e.Description, true),
               estilo::Critico, e.Source);
    }
}
}  // namespace

void cgeo_Matrices1::Ordena_en_X_el_Indice_1Matriz1(std::int32_t nPtos, const VArray<double>&,
                                                    VArray<std::int32_t>& ordenIndices,
                                                    IProgreso*) {
    atrapa_orden([&] {
        // The index is not resized here, so it must already reach nPtos.
        for (std::int32_t i = 1; i <= nPtos; ++i) En(ordenIndices, i) = i;
    });
}

void cgeo_Matrices1::Ordena_en_X_el_Indice_1Matriz2(std::int32_t nPtos, const VArray<double>& X,
                                                    VArray<std::int32_t>& ordenIndices,
                                                    IProgreso*) {
    atrapa_orden([&] { mOrdena::Ordena_Double_Index_Array(X, ordenIndices, 1, nPtos); });
}

std::int32_t cgeo_Matrices1::Quita_Puntos_Repetidos(std::int32_t& nPtos, VArray<double>& X,
                                                    VArray<double>& Y, VArray<double>& Z,
                                                    double Precision, bool) {
    return codigo([&] { mOrdena::Quita_Puntos_Repetidos_2D_0(nPtos, X, Y, Z, Precision); });
}

std::int32_t cgeo_Matrices1::Quita_Puntos_Repetidos_XYZ_con_indice1(
    std::int32_t& nPtos1, VArray<double>& X1, VArray<double>& Y1, VArray<double>& Z1,
    VArray<std::int32_t>& Indice, IProgreso* Progreso1, double Precision, bool) {
    return codigo([&] {
        const VArray<double> x = X1, y = Y1, z = Z1;
        std::int32_t grupos = 0;
        VArray<std::int32_t> conservar;
        // A false result is not treated as an error: the count becomes 0, Indice keeps its
        // contents and the method still returns 0.
        if (!mOrdena::m_Indice_de_Puntos_sin_Repetir_ORDENADOS_EN_X(nPtos1, x, y, z, grupos,
                                                                    conservar, Precision,
                                                                    Progreso1)) {
            nPtos1 = 0;
            return;
        }
        // Entries are read from this copy because Indice is overwritten as the loop advances. If
        // conservar held 3, 1 and Indice 7, 8, 9, the result must start 9, 7; reading in place
        // would give 9, 9.
        const VArray<std::int32_t> entrada = Indice;
        // Checks every source subscript before Indice is resized or written, so a bad one ends the
        // method with Indice intact.
        for (std::int32_t j = 1; j <= grupos; ++j) (void)En(entrada, conservar[static_cast<std::size_t>(j)]);
        // Indice only grows. When it is longer than grupos, its old tail remains, and nPtos1 tells
        // how many entries count.
        if (Indice.UBound() < grupos) Indice.ReDimPreserve(grupos);
        for (std::int32_t j = 1; j <= grupos; ++j) {
            Indice[static_cast<std::size_t>(j)] =
                entrada[static_cast<std::size_t>(conservar[static_cast<std::size_t>(j)])];
        }
        nPtos1 = grupos;
    });
}

std::int32_t cgeo_Matrices1::Quita_Puntos_Repetidos_XYZ_con_indice(
    std::int32_t&, VArray<double>&, VArray<double>&, VArray<double>&, VArray<std::int32_t>&,
    double, bool) {
    return 0;
}

std::int32_t cgeo_Matrices1::Quita_Pts_Repetidos_3D(std::int32_t&, VArray<double>&,
                                                    VArray<double>&, VArray<double>&,
                                                    VArray<std::string>&, VArray<std::string>&,
                                                    VArray<std::int16_t>&,
                                                    VArray<std::int32_t>&, IProgreso*, bool,
                                                    double) {
    return 0;
}

std::int32_t cgeo_Matrices1::Quita_Pts_Repetidos(std::int32_t& nPtos, VArray<double>& X,
                                                 VArray<double>& Y, VArray<double>& Z,
                                                 VArray<std::string>& codigo_,
                                                 VArray<std::string>& Nombre,
                                                 VArray<std::int16_t>& CapaP,
                                                 VArray<std::int32_t>& NewInd, bool,
                                                 double& Precision) {
    // Precision is the caller's variable, so the replacement value is still there after the call,
    // whether or not a window is shown.
    if (Precision == 0) Precision = 0.001;
    return codigo([&] {
        // Without a window service the arrays stay as they came and the result is 0.
        if (Ventanas()) {
            Ventanas()->Pts_Repet(nPtos, X, Y, Z, codigo_, Nombre, CapaP, NewInd, true, Precision);
        }
    });
}

std::int32_t cgeo_Matrices1::Quita_Puntos_fuera_interv_de_Cotas_con_indice(
    std::int32_t& nPtos, VArray<double>& X, VArray<double>& Y, VArray<double>& Z,
    VArray<std::int32_t>& Indice, double MaxZ, double MinZ) {
    return codigo([&] {
        // Counted in 32 bits: any number of points the arrays can hold.
        if (nPtos > 0) {
            (void)En(X, nPtos);
            (void)En(Y, nPtos);
            (void)En(Z, nPtos);
            (void)En(Indice, nPtos);
        }
        // k counts the points kept and never exceeds i, so compacting in place cannot overwrite a
        // point not yet examined. With Z = 5, 50, 12 and limits 0 to 20, points 1 and 3 move to 1
        // and 2, and nPtos becomes 2.
        std::int32_t k = 0;
        for (std::int32_t i = 1; i <= nPtos; ++i) {
            const auto s = static_cast<std::size_t>(i);
            // Both limits are included, and a NaN height fails the test and is dropped. MaxZ comes
            // before MinZ in the parameter list; swapping them compiles and normally keeps
            // nothing.
            if (MinZ <= Z[s] && Z[s] <= MaxZ) {
                const auto d = static_cast<std::size_t>(++k);
                X[d] = X[s];
                Y[d] = Y[s];
                Z[d] = Z[s];
                Indice[d] = Indice[s];
            }
        }
        nPtos = k;
        // The arrays are cut to the kept points, which also discards anything stored beyond the
        // original nPtos. If no point passes, they end with upper bound 0.
        X.ReDimPreserve(k);
        Y.ReDimPreserve(k);
        Z.ReDimPreserve(k);
        Indice.ReDimPreserve(k);
    });
}
