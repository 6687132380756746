/*
 * Keeps the grade vertices and station heights of the work in one shared record, in step with the
 * grade line of the longitudinal drawing. For a first grade line, Clo_Crea_Rasante reads the
 * terrain from the drawing, Clo_Rasante derives the vertices from it and the drawing is rebuilt.
 * For an existing one, Clo_Rasante_Comprueba copies the polyline back over the record. Both ways
 * end by recomputing the station heights, which depend on the vertices and their texts.
 */
#include "app/roads/rasante/rasante_obra.h"

#include <algorithm>
#include <cmath>

#include "app/core/model/almacen.h"
#include "app/core/model/estado.h"
#include "app/roads/alineacion/obra_completa.h"
#include "app/roads/alineacion/parametros_obra.h"
#include "app/roads/rasante/acuerdos_verticales.h"
#include "app/roads/rasante/longitudinal_obra.h"
#include "common/errores.h"

namespace vlm::roads {

namespace {

// Height of the line X, Z at x by linear interpolation; outside its range
// the nearer end's height (a grade vertex off the terrain line starts on it
// rather than at height 0).
double en_linea(const std::vector<double>& X, const std::vector<double>& Z, double x) {
    const std::size_t n = std::min(X.size(), Z.size());
    if (n == 0) return 0;
    if (x <= X.front()) return Z.front();
    if (x >= X[n - 1]) return Z[n - 1];
    // X must ascend. With both ends handled above, k lies between 1 and n - 1, so k - 1 is valid:
    // for X = 0, 10, 20 and x = 10, k is 2 and the result is Z[1].
    const auto k = static_cast<std::size_t>(std::upper_bound(X.begin(), X.begin() + static_cast<long>(n), x) - X.begin());
    const double a = X[k - 1], b = X[k];
    return b == a ? Z[k] : Z[k - 1] + (Z[k] - Z[k - 1]) * (x - a) / (b - a);
}

// The grade line polyline of the longitudinal drawing: its vertices' X, Y
// and codes; false without one.
bool linea_de_rasante(std::vector<double>& X, std::vector<double>& Y, std::vector<std::string>& codigo) {
    std::int32_t pol = 0;
    double longitud = 0;
    bool kv = false;
    const std::int32_t d = Clo_Busca_Rasante(pol, longitud, kv);
    // A drawing can be found with pol still 0: it exists but has no grade line.
    if (d == 0 || pol == 0) return false;
    const Entidades_Ref e = Entidades_de(d);
    const auto& c = e.Cn.Cn[static_cast<std::size_t>(pol)];
    for (std::int32_t i = 1; i <= c.nVer && i <= c.Ver.UBound(); ++i) {
        const std::int32_t q = c.Ver[static_cast<std::size_t>(i)];
        // A vertex that names no valid point is skipped, so the lists may be shorter than nVer;
        // the three stay parallel.
        if (q < 1 || q > e.Pt.nPtos || q > e.Pt.X.UBound() || q > e.Pt.Codigo.UBound()) continue;
        X.push_back(e.Pt.X[static_cast<std::size_t>(q)]);
        Y.push_back(e.Pt.Y[static_cast<std::size_t>(q)]);
        codigo.push_back(e.Pt.Codigo[static_cast<std::size_t>(q)]);
    }
    return true;
}

bool tiene_rasante() {
    std::int32_t pol = 0;
    double longitud = 0;
    bool kv = false;
    return Clo_Busca_Rasante(pol, longitud, kv) != 0 && pol != 0;
}

}  // namespace

T_Rasante_Obra& Rasante_Obra() {
    static T_Rasante_Obra r;
    return r;
}
void Rasante_Obra_Reinicia() { Rasante_Obra() = T_Rasante_Obra{}; }

double Cota_Rasante(const T_Rasante_Obra& r, double x) {
    std::vector<double> kv(r.Ras_Texto.size(), 0.0);
    // Lee_KV gives 0 for a text without a positive Kv, which leaves that vertex without a curve.
    for (std::size_t i = 0; i < kv.size(); ++i) kv[i] = vlm::rasante::Lee_KV(r.Ras_Texto[i]);
    return vlm::rasante::Cota_con_Acuerdos(r.Ras_PK, r.Ras_Z, kv, x);
}

void Rasante_Cotas_Estaciones() {
    auto& r = Rasante_Obra();
    const auto& o = Obra_Actual();
    r.Cota_Estacion.assign(o.Eje.size(), 0);
    for (std::size_t i = 0; i < o.Eje.size(); ++i) r.Cota_Estacion[i] = Cota_Rasante(r, o.Eje[i].Eje_PK);
}

void Clo_Rasante(const std::vector<double>& X, const std::vector<double>& Z) {
    // Declared outside the guarded block so that the error handler can still read the last step
    // reached.
    std::string paso = "1";
    vlm::Atrapa("Clo_Rasante - Error nº ", [&] {
        auto& r = Rasante_Obra();
        // Stored before the early return, so the section list is refreshed even when a grade line
        // already exists.
        r.Sec_PK = X;
        r.Sec_Z = Z;
        paso = "2";
        if (Clo_Secc_Hay() == 0 || tiene_rasante() || X.empty()) return;
        paso = "41";
        // The step is a quarter of the end chainage, not of the length: from 0 to 100 the vertices
        // fall at 0, 25, 50, 75 and 100; from 10 to 100 at 10, 35, 60 and 85, and 100 is added
        // below.
        const double fin = X.back(), origen = Obra_Actual().P.PK_Origen, paso_pk = fin / 4;
        std::vector<double> pk;
        // A terrain line ending at chainage 0 has no step: one vertex at its end.
        if (paso_pk > 0)
            for (int i = 0;; ++i) {
                const double d = origen + i * paso_pk;
                // The tolerance keeps a last vertex that rounding puts just past the end; the same
                // margin below avoids doubling it.
                if (d > fin + 1e-9) break;
                pk.push_back(d);
            }
        paso = "43";
        if (pk.empty() || pk.back() < fin - 1e-9) pk.push_back(fin);
        paso = "5";
        r.Ras_PK = pk;
        r.Ras_Z.assign(pk.size(), 0);
        r.Ras_Texto.assign(pk.size(), "");
        for (std::size_t j = 0; j < pk.size(); ++j) {
            r.Ras_Z[j] = en_linea(X, Z, pk[j]);
            // Vertex j + 1 counted from 1: even ones up, odd ones down, the ends on the terrain.
            if (j > 0 && j + 1 < pk.size()) r.Ras_Z[j] += (j + 1) % 2 == 0 ? 2 : -2;
        }
        paso = "6";
        Rasante_Cotas_Estaciones();
    }, [&](const std::string& m, const std::string& l) {
        // Puts the step after the name, as in "Clo_Rasante 41 - Error nº ...", by cutting the name
        // off the front of m.
        vlm::informe_errores("Clo_Rasante " + paso + m.substr(std::string("Clo_Rasante").size()), l);
    });
}

void Clo_Crea_Rasante() {
    vlm::Atrapa("Clo_Crea_Rasante - Error nº ", [&] {
        if (Clo_Secc_Hay() == 0) return;
        std::int32_t pol = 0;
        double longitud = 0;
        bool kv = false;
        const std::int32_t d = Clo_Busca_Rasante(pol, longitud, kv);
        if (d == 0 || pol != 0) return;
        const Entidades_Ref e = Entidades_de(d);
        if (e.Cn.NoPoli < 1 || e.Cn.Cn.UBound() < 1) return;
        // Polyline 1 of the drawing is taken as the terrain line.
        const auto& c = e.Cn.Cn[1];
        std::vector<double> X, Z;
        for (std::int32_t i = 1; i <= c.nVer && i <= c.Ver.UBound(); ++i) {
            const std::int32_t q = c.Ver[static_cast<std::size_t>(i)];
            if (q < 1 || q > e.Pt.X.UBound() || q > e.Pt.Y.UBound()) continue;
            X.push_back(e.Pt.X[static_cast<std::size_t>(q)]);
            Z.push_back(e.Pt.Y[static_cast<std::size_t>(q)]);
        }
        // The vertex list has to be filled before the drawing is rebuilt.
        Clo_Rasante(X, Z);
        Clo_Crea_Lon_Rasante();
    }, vlm::informe_errores);
}

void Clo_Rasante_Comprueba(bool& igual) {
    if (Obra_Actual().PK_Final == 0) return;
    vlm::Atrapa("Clo_Rasante_Comprueba - Error nº ", [&] {
        std::vector<double> X, Y;
        std::vector<std::string> codigo;
        if (Clo_Secc_Hay() == 0 || !linea_de_rasante(X, Y, codigo)) {
            igual = false;
            return;
        }
        auto& r = Rasante_Obra();
        // The size test comes first because the loop indexes the stored lists by the drawing's
        // vertices. Heights and chainages are compared exactly, with no tolerance.
        bool mismo = X.size() == r.Ras_PK.size();
        for (std::size_t i = 0; i < X.size() && mismo; ++i) mismo = r.Ras_PK[i] == X[i] && r.Ras_Z[i] == Y[i];
        // Overwritten only after the comparison, which needs the old values.
        r.Ras_PK = X;
        r.Ras_Z = Y;
        r.Ras_Texto = codigo;
        Rasante_Cotas_Estaciones();
        igual = mismo;
    }, vlm::informe_errores);
}

}  // namespace vlm::roads
