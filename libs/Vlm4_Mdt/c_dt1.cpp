/*
 * Builds a triangulated terrain model from points and break segments held in 1-based lists. Data
 * enters through Mete_datos; getObjects takes the extents and cuts the segments at the points
 * lying on them; the mesh code builds or loads the triangles, processEdges forces the cut segments
 * in, and filterByEdge leaves the result in V1 to V3 for Saca. createTIN runs this whole chain,
 * while Rotura starts from given triangles and relies on an earlier getObjects. Progress and the
 * stop request pass through Paso, and ErrBox logs a segment that fails without ending the run.
 */
#include "libs/Vlm4_Mdt/c_dt1.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include "libs/Vlm4_Geo/predicados.h"
#include "libs/Vlm4_Mdt/malla_delaunay.h"
#include "platform/dialogs/dialogos.h"
#include "platform/settings/settings.h"

namespace vlm::mdt {

namespace pred = vlm::geo::pred;

std::string Numero_Con_Blanco(long long n) { return (n >= 0 ? " " : "") + std::to_string(n); }

namespace {

constexpr const char* kApp = "Velmora";

std::string seccion(const char* area) { return std::string("Velmora ") + area; }

// A missing setting and a failing store both come back as an empty string, so callers need not
// guard the call but cannot tell the two apart.
std::string lee(const char* area, const char* clave) {
    try {
        return platform::settings_get(kApp, seccion(area), clave).value_or("");
    } catch (...) {
        return {};
    }
}

void graba(const char* area, const std::string& clave, const std::string& valor) {
    try {
        platform::settings_save(kApp, seccion(area), clave, valor);
    } catch (...) {
    }
}

// The comparison is exact, capitals included; other spellings count as false.
bool es_verdad(const std::string& s) { return s == "-1" || s == "1" || s == "True" || s == "Verdadero" || s == "Si"; }

std::string fecha_hora() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char b[32];
    std::strftime(b, sizeof b, "%Y-%m-%d %H:%M:%S", &tm);
    return b;
}

// The abort answer the class polls (no section prefix).
bool aborto_guardado() {
    try {
        return platform::settings_get(kApp, "Control", "Abortar").value_or("No") == "Si";
    } catch (...) {
        // A store that cannot be read counts as "do not abort", so the run goes on.
        return false;
    }
}

// With the default rounding mode halves go to the even neighbour: 1.5 and 2.5 both give 2.
double nearest(double v) { return std::nearbyint(v); }

}  // namespace

void c_DT1::Mete_datos(const std::vector<double>& X1, const std::vector<double>& Y1, const std::vector<double>& Z1,
                       const std::vector<std::int32_t>& L1a, const std::vector<std::int32_t>& L2a) {
    if (X1.empty()) throw std::invalid_argument("Mete_datos: no points");
    if (Y1.size() != X1.size() || Z1.size() != X1.size())
        throw std::invalid_argument("Mete_datos: coordinate lists of different sizes");
    if (L2a.size() < L1a.size()) throw std::invalid_argument("Mete_datos: L2a shorter than L1a");
    X = X1;
    Y = Y1;
    Z = Z1;
    // Element 0 is unused, so the highest index is also the number of points. A list holding only
    // element 0 gives 0 points and passes the checks above.
    Npts = static_cast<std::int32_t>(X1.size()) - 1;
    L1 = L1a;
    L2 = L2a;
    Nlin = L1a.empty() ? 0 : static_cast<std::int32_t>(L1a.size()) - 1;
}

void c_DT1::setMax(std::int32_t p) {
    if (MaxZ >= 0) {
        if (!(X[p] <= MaxX)) MaxX = X[p];
        if (!(Y[p] <= MaxY)) MaxY = Y[p];
        if (!(Z[p] <= MaxZ)) MaxZ = Z[p];
    } else {
        MaxX = X[p];
        MaxY = Y[p];
        MaxZ = Z[p];
    }
}

void c_DT1::setMin(std::int32_t p) {
    if (MinZ >= 0) {
        if (MinX > X[p]) MinX = X[p];
        if (MinY > Y[p]) MinY = Y[p];
        if (MinZ > Z[p]) MinZ = Z[p];
    } else {
        MinX = X[p];
        MinY = Y[p];
        MinZ = Z[p];
    }
}

// The step is how many items pass between two updates. For n = 1000 and 500 parts it is 2, and the
// bar runs to 501. Small counts get fewer parts: n = 12 with 100 parts first gives 3 parts and a
// step of 4, which the two n / 5 checks lower to 3 and then 2, with the bar running to 7. The
// result is at least 1 for n = 0 too, so Paso can divide by it.
std::int32_t c_DT1::Progreso_Inicia_intervalo(std::int32_t n, std::int16_t parts, bool flag) {
    if (n < 0) n = 1;
    double p = parts;
    if (flag && n < 10000) p = nearest(n / 5.0 + 1);
    if (n < p) p = nearest(n / 5.0 + 1);
    if (p < 1) p = 1;
    double s = nearest(n / p);
    if (s < 1) s = 1;
    if (n / 5.0 < s) s = nearest(n / 5.0 + 1);
    if (n / 5.0 < s) s = nearest(n / 10.0 + 1);
    if (s < 1) s = n;
    if (M) {
        M->ProgressBar1(true, 0, std::floor(n / s) + 1);
        M->MousePointer(11);
    }
    return static_cast<std::int32_t>(s);
}

bool c_DT1::Paso(std::int32_t j, std::int32_t s, const std::string& texto, bool mira_aborto) {
    // Between steps nothing is shown or polled, so a stop request is noticed only at the next
    // multiple of s.
    if (s < 1 || j % s != 0) return false;
    if (M) {
        M->ProgressBar1_Value(j / s);
        M->LabXYZ(texto);
    }
    // The form is asked first; the settings are read only when it does not ask to stop. Aborted
    // stays set until createTIN or Rotura starts again.
    if (mira_aborto && ((M && M->Abortar()) || aborto_guardado())) {
        Aborted = true;
        return true;
    }
    return false;
}

void c_DT1::breakEdges() {
    Nseg = 0;
    // Sized for uncut segments with slot 0 unused; the lambda below grows the lists once cuts
    // produce more pieces than there were segments.
    S1.assign(static_cast<std::size_t>(Nlin) + 1, 0);
    S2.assign(static_cast<std::size_t>(Nlin) + 1, 0);
    if (Nlin < 1) return;
    auto añade = [&](std::int32_t a, std::int32_t b) {
        ++Nseg;
        if (static_cast<std::size_t>(Nseg) >= S1.size()) {
            S1.resize(static_cast<std::size_t>(Nseg) + 1);
            S2.resize(static_cast<std::size_t>(Nseg) + 1);
        }
        S1[Nseg] = a;
        S2[Nseg] = b;
    };
    // Points by X, so each segment looks only at those within its box.
    std::vector<std::int32_t> por_x(static_cast<std::size_t>(Npts));
    for (std::int32_t i = 0; i < Npts; ++i) por_x[i] = i + 1;
    // The binary search below needs this order.
    std::sort(por_x.begin(), por_x.end(), [&](std::int32_t a, std::int32_t b) { return X[a] < X[b]; });
    const std::int32_t s = Progreso_Inicia_intervalo(Nlin, 100, false);
    std::vector<std::pair<double, std::int32_t>> en_linea;
    for (std::int32_t j = 1; j <= Nlin; ++j) {
        Paso(j, s, "Analizando rectas " + Numero_Con_Blanco(j) + " de" + Numero_Con_Blanco(Nlin), false);
        const std::int32_t a = L1[j], b = L2[j];
        if (a < 1 || b < 1 || a > Npts || b > Npts) {
            // ErrBox takes this by reference and may clear it, so it is set afresh for each error.
            // The bad segment is logged and left out, and the others go on.
            bool pasa = true;
            ErrBox("*breakEdges - Error nº  9: Subscript out of range", "16", "Velmora:Vlm4_Mdt", pasa);
            continue;
        }
        // Every point on the closed segment but its ends splits it, in
        // order from a (a box closed on both axes, so a segment along an
        // axis is split too).
        const double xlo = std::min(X[a], X[b]), xhi = std::max(X[a], X[b]);
        const double ylo = std::min(Y[a], Y[b]), yhi = std::max(Y[a], Y[b]);
        en_linea.clear();
        auto it = std::lower_bound(por_x.begin(), por_x.end(), xlo, [&](std::int32_t i, double v) { return X[i] < v; });
        for (; it != por_x.end() && X[*it] <= xhi; ++it) {
            const std::int32_t i = *it;
            if (i == a || i == b || Y[i] < ylo || Y[i] > yhi) continue;
            // A repeat of an end point under another index would otherwise add a piece of zero
            // length.
            if ((X[i] == X[a] && Y[i] == Y[a]) || (X[i] == X[b] && Y[i] == Y[b])) continue;
            // The cheap box tests come first; the exact orientation then accepts only points truly
            // on the line.
            if (pred::orient2d(X[a], Y[a], X[b], Y[b], X[i], Y[i]) != 0) continue;
            // Along one straight segment the sum of the X and Y distances grows with the distance
            // from a, so it orders the points without a square root. For equal sums the pair sorts
            // by index, so of repeated points the lowest index is used, the same one the
            // triangulation keeps.
            en_linea.push_back({std::fabs(X[i] - X[a]) + std::fabs(Y[i] - Y[a]), i});
        }
        std::sort(en_linea.begin(), en_linea.end());
        std::int32_t desde = a;
        double ultimo = -1;
        for (const auto& [d, i] : en_linea) {
            if (d == ultimo) continue;  // a repeated point on the line
            añade(desde, i);
            desde = i;
            ultimo = d;
        }
        // The last piece, or the whole segment when no point lies on it. A segment 1-2 from (0,0)
        // to (10,0) with point 3 at (4,0) is stored as 1-3 and 3-2.
        añade(desde, b);
    }
}

std::int32_t c_DT1::getObjects() {
    for (std::int32_t p = 1; p <= Npts; ++p) {
        setMax(p);
        setMin(p);
    }
    breakEdges();
    return Npts;
}

// False means only that the run was stopped. A segment that cannot be forced is logged and the
// loop goes on, so true does not promise that every segment is an edge.
bool c_DT1::processEdges(Malla& m) {
    if (Nlin == 0 || Nseg == 0) return true;
    const std::int32_t s = Progreso_Inicia_intervalo(Nseg, 500, false);
    for (std::int32_t j = 1; j <= Nseg; ++j) {
        if (Paso(j, s, "Insertando ruptura " + Numero_Con_Blanco(j) + " de" + Numero_Con_Blanco(Nseg), true))
            return false;
        // The mesh holds points 1..Npts at 0..Npts-1.
        const Fallo_Arista f = fuerza_arista(m, S1[j] - 1, S2[j] - 1);
        bool pasa = true;
        switch (f) {
            case Fallo_Arista::Ninguno:
                break;
            case Fallo_Arista::Fuera_De_Malla:
                ErrBox("*Couldn't find oposite vertex of triangle", "16", "Velmora: MDT", pasa);
                break;
            case Fallo_Arista::Sin_Vertice:
                ErrBox("*Vertex " + std::to_string(S1[j]) + " is not a vertex of triangle", "16", "Velmora: MDT", pasa);
                break;
            case Fallo_Arista::Indice_Invalido:
                ErrBox("*processEdges1 - Error nº  9: Subscript out of range", "16", "Velmora:Vlm4_Mdt", pasa);
                break;
        }
    }
    return true;
}

// Turns mesh indices 0..n-1 back into point indices 1..Npts, while the three lists themselves are
// filled from 0. A limit not above 0 keeps every triangle.
void c_DT1::filterByEdge(const Malla& m, double maxEdge) {
    const std::int32_t nt = m.triangulos();
    V1.clear();
    V2.clear();
    V3.clear();
    auto corta = [&](std::int32_t a, std::int32_t b) {
        // Strictly shorter: with a limit of 40, a triangle with sides 30, 40 and 50 is dropped,
        // and would be dropped for its side of 40 alone.
        return std::hypot(X[b] - X[a], Y[b] - Y[a]) < maxEdge;
    };
    for (std::int32_t t = 0; t < nt; ++t) {
        const std::int32_t a = m.v[3 * t] + 1, b = m.v[3 * t + 1] + 1, c = m.v[3 * t + 2] + 1;
        if (maxEdge <= 0 || (corta(a, b) && corta(a, c) && corta(b, c))) {
            V1.push_back(a);
            V2.push_back(b);
            V3.push_back(c);
        }
    }
    Nguardados = static_cast<std::int32_t>(V1.size());
    // From here on Nmodel is the highest index, not a count: 5 kept triangles give 4, and 1 or
    // none gives 0.
    Nmodel = Nguardados > 0 ? Nguardados - 1 : 0;
}

std::int32_t c_DT1::createTIN(double maxEdge) {
    // A new run starts clean: an abort of an earlier run does not carry over.
    Aborted = false;
    Ntri = Nmodel = Nguardados = 0;
    V1.clear();
    V2.clear();
    V3.clear();
    // Leaving here also ensures that element 1 exists before its address is taken below.
    if (getObjects() == 0) return 0;
    Malla m;
    const std::int32_t s = Progreso_Inicia_intervalo(Npts, 500, false);
    if (M) M->LabXYZ("");
    Avance_Malla avance;
    avance.paso = s;
    avance.informa = [&](std::int32_t hechos) {
        return Paso(hechos, s, "Analizando Puntos " + Numero_Con_Blanco(hechos) + " de" + Numero_Con_Blanco(Npts),
                    true);
    };
    // The mesh keeps these pointers and does not copy the coordinates, so X and Y must not be
    // resized while m is in use.
    if (!triangula_delaunay(&X[1], &Y[1], Npts, m, avance) || Aborted) {
        Ntri = 0;
        return 0;
    }
    // Counts the triangles before the edge filter. Forcing edges replaces triangles one for one,
    // so the number still holds after processEdges.
    Ntri = m.triangulos();
    Nmodel = Ntri;
    if (!processEdges(m) || Aborted) {
        Ntri = 0;
        Nmodel = 0;
        return 0;
    }
    filterByEdge(m, maxEdge);
    return Nmodel;
}

void c_DT1::Triangula(Formulario_Progreso* form, double distancia) {
    // The pointer stays in M after the call, so the form must outlive later calls that report
    // progress, unless another one is set first.
    M = form;
    Distancia0 = distancia > 0 ? distancia : 40;
    createTIN(Distancia0);
    if (M) M->MousePointer(0);
}

void c_DT1::Rotura(Formulario_Progreso* form, double distancia, std::int32_t, const std::vector<std::int32_t>& Va,
                   const std::vector<std::int32_t>& Vb, const std::vector<std::int32_t>& Vc) {
    M = form;
    Distancia0 = distancia > 0 ? distancia : 40;
    Aborted = false;
    // The shortest list decides the count; the count passed by the caller is not read.
    const std::size_t n = std::min({Va.size(), Vb.size(), Vc.size()});
    std::vector<std::int32_t> tri;
    tri.reserve(3 * n);
    for (std::size_t b = 0; b < n; ++b) tri.insert(tri.end(), {Va[b] - 1, Vb[b] - 1, Vc[b] - 1});
    Malla m;
    // With no points there is no element 1 to point at. Triangles with an index out of range or no
    // area are left out here, so Ntri may be below n.
    malla_de_triangulos(Npts > 0 ? &X[1] : nullptr, Npts > 0 ? &Y[1] : nullptr, Npts, tri, m);
    Ntri = m.triangulos();
    Nmodel = Ntri;
    if (!processEdges(m) || Aborted) {
        Ntri = 0;
        Nmodel = Nguardados = 0;
        V1.clear();
        V2.clear();
        V3.clear();
        return;
    }
    filterByEdge(m, Distancia0);
}

void c_DT1::Saca(std::int32_t& Notr, std::vector<std::int32_t>& Va, std::vector<std::int32_t>& Vb,
                 std::vector<std::int32_t>& Vc) const {
    // The outputs are left untouched in this case, so the caller has to give Notr a value of its
    // own beforehand that means "none".
    if (Nguardados < 1) return;
    Notr = Nguardados - 1;
    Va = V1;
    Vb = V2;
    Vc = V3;
}

// Exceptions end inside this method, so logging cannot break the run that reports the error. The
// stored count numbers the entries, and each entry is spread over several sections under that same
// number.
void c_DT1::ErrBox(const std::string& Lugar, const std::string&, const std::string& Err_dell, bool& pasa) {
    try {
        int n = 0;
        try {
            n = std::stoi(lee("Errores", "Cantidad"));
        } catch (...) {
            n = 0;
        }
        if (es_verdad(lee("Errores", "Verlos"))) pasa = false;
        std::string prefijo;
        if (pasa) {
            // Marks an entry that was logged without being shown.
            prefijo = "*# ";
        } else {
            try {
                platform::dialogos().MsgBox(Lugar, platform::msg::Exclamation, Err_dell);
            } catch (...) {
            }
        }
        // The box above still appears once the log is full. A count of 10 passes and writes entry
        // 11; 11 stops here.
        if (n > 10) return;
        ++n;
        const std::string k = std::to_string(n);
        graba("Errores", "Cantidad", k);
        graba("Errores", k, prefijo + Lugar);
        graba("ErroresD", k, std::string(VLM_VERSION_MDT) + " Vlm4_Mdt " + Err_dell);
        graba("ErroresF", k, fecha_hora() + " T=" + lee("Errores", "CierraTiempo"));
        graba("ErroresMenu", k, prefijo);
        graba("ErroresPtos", k, "---");
    } catch (...) {
    }
}

}  // namespace vlm::mdt
