/*
 * Answers which parts of the current linear work exist by searching the drawings store by class,
 * name and polyline type code. The drawing tests feed the searches, and Clo_Hay_Obra and
 * Obra_Lineal_Falta combine those into one answer. Nothing is cached: each call walks the store
 * again and uses the axis number current at that moment. Two of the questions can also write:
 * Pol_Es_Eje may set the work number and Clo_Es_Rasante may rename a drawing.
 */
#include "app/roads/alineacion/obra_completa.h"

#include <cctype>
#include <cmath>

#include "app/core/model/almacen.h"
#include "app/core/model/estado.h"
#include "app/roads/alineacion/parametros_obra.h"
#include "common/texto.h"

namespace vlm::roads {

namespace {

std::int32_t eje() { return Obra_Actual().Numero; }

// Store indices start at 1 and must lie within both the count and the array; the loops below use
// this test as their end condition.
bool hay_registro(std::int32_t d) { return d >= 1 && d <= Dibujos.N && d <= Dibujos.D.UBound(); }

u_Velmora1& registro(std::int32_t d) { return Dibujos.D[static_cast<std::size_t>(d)]; }

std::string sin_blancos_finales(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// Vertex i of polyline c as a point index of p, 0 when it names no point.
std::int32_t punto(const udt_Conexion& c, const u_Puntos& p, std::int32_t i) {
    if (i < 1 || i > c.Ver.UBound()) return 0;
    const std::int32_t q = c.Ver[static_cast<std::size_t>(i)];
    // The codes array is checked too, so a caller that gets a nonzero index may read both X and
    // Codigo with it.
    return q >= 1 && q <= p.nPtos && q <= p.X.UBound() && q <= p.Codigo.UBound() ? q : 0;
}

// The type code sits in slot 0 of the vertex array; a record with no array counts as type 0.
std::int32_t tipo(const udt_Conexion& c) { return c.Ver.UBound() < 0 ? 0 : c.Ver[0]; }

}  // namespace

bool Pol_Es_Eje(std::int32_t n) {
    // The number must be set before the comparison, since the code sought is built from it: work 2
    // looks for -3002.
    if (Obra_Actual().Numero == 0) Obra_Numero_Pon(1);
    const auto& c = Dibujo_Actual.Cn;
    if (n < 1 || n > c.NoPoli || n > c.Cn.UBound()) return false;
    return tipo(c.Cn[static_cast<std::size_t>(n)]) == -3000 - Obra_Actual().Numero;
}

bool Pol_Tiene_KV(std::int32_t n) {
    const auto& c = Dibujo_Actual.Cn;
    if (n < 1 || n > c.NoPoli || n > c.Cn.UBound()) return false;
    const auto& r = c.Cn[static_cast<std::size_t>(n)];
    if (r.nVer <= 1) return false;
    const auto& P = Dibujo_Actual.Pt;
    // The count may exceed the array: punto gives 0 for such vertices and they are passed over.
    for (std::int32_t i = 1; i <= r.nVer; ++i) {
        const std::int32_t q = punto(r, P, i);
        if (!q) continue;
        std::string c = P.Codigo[static_cast<std::size_t>(q)];
        // The cast to unsigned char is needed because toupper is undefined for negative values,
        // which accented letters can give.
        for (char& x : c) x = static_cast<char>(std::toupper(static_cast<unsigned char>(x)));
        if (c.find("KV=") != std::string::npos) return true;
    }
    return false;
}

bool Clo_Es_Replanteo(std::int32_t d) {
    if (!hay_registro(d)) return false;
    const std::string& n = registro(d).Nombre;
    // For axis 2, "Replanteo Eje 2" followed by blanks matches and "Replanteo Eje 21" does not.
    return n.size() >= 9 && sin_blancos_finales(n) == "Replanteo Eje " + std::to_string(eje());
}

bool Clo_Es_Rasante(std::int32_t d) {
    if (!hay_registro(d)) return false;
    auto& r = registro(d);
    const std::string nombre = "Rasante Eje " + std::to_string(eje());
    // The rename uses the axis current at the time of the question, so the drawing belongs to that
    // axis from then on.
    if (r.Nombre == "Rasante Obra Lineal") r.Nombre = nombre;
    return r.Nombre == nombre;
}

// The search ends at the first matching drawing, with or without a grade line. Callers set pol to
// 0 beforehand, so a nonzero result with pol still 0 means a drawing that has no grade line.
std::int32_t Clo_Busca_Rasante(std::int32_t& pol, double& longitud, bool& kv) {
    for (std::int32_t d = 1; hay_registro(d); ++d) {
        if (!Clo_Es_Rasante(d) || registro(d).CLASE != "LONGITUDINAL") continue;
        const Entidades_Ref e = Entidades_de(d);
        for (std::int32_t j = 1; j <= e.Cn.NoPoli && j <= e.Cn.Cn.UBound(); ++j) {
            const auto& c = e.Cn.Cn[static_cast<std::size_t>(j)];
            if (tipo(c) != -400 || c.nVer < 2) continue;
            const std::int32_t a = punto(c, e.Pt, 1), b = punto(c, e.Pt, c.nVer);
            pol = j;
            // Length is measured in X only, not along the slope: ends at 100 and 350 give 250. It
            // is 0 when either end names no point.
            longitud = a && b ? std::abs(e.Pt.X[static_cast<std::size_t>(b)] - e.Pt.X[static_cast<std::size_t>(a)]) : 0;
            for (std::int32_t i = 1; i <= c.nVer; ++i) {
                const std::int32_t q = punto(c, e.Pt, i);
                // This test respects case and needs no equals sign, unlike Pol_Tiene_KV: "KV=500"
                // counts there but not here. The flag is only ever raised.
                if (q && e.Pt.Codigo[static_cast<std::size_t>(q)].find("Kv") != std::string::npos) {
                    kv = true;
                    break;
                }
            }
            break;
        }
        return d;
    }
    return 0;
}

std::vector<std::string> Secciones_Tipo_Proyecto() {
    std::vector<std::string> nombres;
    for (std::int32_t d = 1; hay_registro(d); ++d) {
        if (registro(d).CLASE != "SECCION") continue;
        const Entidades_Ref e = Entidades_de(d);
        for (std::int32_t j = 1; j <= e.Cn.NoPoli && j <= e.Cn.Cn.UBound(); ++j) {
            const auto& c = e.Cn.Cn[static_cast<std::size_t>(j)];
            // A vertex array out of step with its count is no section to trust.
            if (c.nVer < 4 || c.Ver.UBound() != c.nVer) continue;
            if (tipo(c) == -500) nombres.push_back(registro(d).Nombre);
        }
    }
    return nombres;
}

std::int32_t Clo_Secc_Hay() { return static_cast<std::int32_t>(Secciones_Tipo_Proyecto().size()); }

bool Clo_Hay_Obra() {
    if (Clo_Es_Replanteo(Dibujos.a)) return false;
    bool plano = false;
    for (std::int32_t d = 1; hay_registro(d) && !plano; ++d) plano = registro(d).CLASE == "PLANTA" && Clo_Es_Replanteo(d);
    if (!plano) return false;
    std::int32_t pol = 0;
    double longitud = 0;
    bool kv = false;
    // A longitudinal drawing without a grade line is enough here; Obra_Lineal_Falta also asks for
    // the line itself.
    return Clo_Busca_Rasante(pol, longitud, kv) != 0 && Clo_Secc_Hay() != 0;
}

std::string Obra_Lineal_Falta() {
    const std::int32_t n = eje();
    // Both flags gather over all the plan drawings, so the axis and the terrain may come from
    // different ones.
    bool hay_eje = false, hay_terreno = false;
    for (std::int32_t d = 1; hay_registro(d); ++d) {
        if (registro(d).CLASE != "PLANTA") continue;
        const Entidades_Ref e = Entidades_de(d);
        hay_terreno = hay_terreno || e.Tr.NoTri > 0;
        for (std::int32_t j = 1; j <= e.Cn.NoPoli && j <= e.Cn.Cn.UBound() && !hay_eje; ++j)
            hay_eje = tipo(e.Cn.Cn[static_cast<std::size_t>(j)]) == -3000 - n && e.Cn.Cn[static_cast<std::size_t>(j)].nVer >= 2;
    }
    // Every missing part, one a line: the user mends them all at once
    // instead of meeting the next one at each run.
    const std::string eje_n = "Eje " + std::to_string(n);
    std::string falta;
    // The break goes before each message but the first, so the text stays empty when nothing is
    // missing.
    auto añade = [&](const std::string& m) { falta += (falta.empty() ? "" : "\n") + m; };
    if (!hay_eje) añade("La obra lineal no tiene eje: crea el " + eje_n + " sobre una polilínea de la planta");
    if (!hay_terreno) añade("No hay terreno: la planta no tiene Modelo Digital del Terreno");
    std::int32_t pol = 0;
    double longitud = 0;
    bool kv = false;
    if (Clo_Busca_Rasante(pol, longitud, kv) == 0 || pol == 0) añade("El " + eje_n + " no tiene rasante");
    if (Clo_Secc_Hay() == 0) añade("No hay Secciones Tipo");
    return falta;
}

}  // namespace vlm::roads
