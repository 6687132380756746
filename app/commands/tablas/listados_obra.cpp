/*
 * Builds the text listings of a road axis: plan alignment, grade line, typical sections, earth
 * volumes and materials. A run asks through a dialog which outputs are wanted (the silent
 * materials run skips it), finds its polylines in the drawing store Dibujos by type code, formats
 * vertices and cross sections into aligned rows, and hands the text over as PDF pages, a project
 * document or both. Instala_Listados_Obra connects the runs to the report service and to the
 * command codes, so it must be called before either can reach them. The measuring functions return
 * plain data and leave the formatting to the runs.
 */
#include "app/commands/tablas/listados_obra.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/commands/motor/despachador.h"
#include "app/core/model/almacen.h"
#include "app/core/model/clases.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/interaccion.h"
#include "app/core/servicios/informes.h"
#include "app/core/servicios/proceso.h"
#include "app/core/servicios/ventana.h"
#include "app/core/util/textos_valor.h"
#include "app/project/gestion_dibujos.h"
#include "app/roads/alineacion/eje.h"
#include "app/roads/alineacion/parametros_obra.h"
#include "common/errores.h"
#include "common/registro.h"
#include "common/texto.h"
#include "platform/dialogs/dialogos.h"

// Closing summary of the last materials run that got as far as its totals. Listados_Materiales
// empties it first and refills it if some material has a volume above zero; a run cancelled in the
// dialog leaves the earlier text in place.
std::string Materiales_Resumen;

namespace vlm::listados {

namespace {

const std::string CRLF = "\r\n";

// Does no range check. The store loops count from 1 and stop at both Dibujos.N and D.UBound(), and
// a caller with an index from elsewhere must bring a valid one.
const u_Velmora1& registro(std::int32_t i) { return Dibujos.D[static_cast<std::size_t>(i)]; }

// Slot 0 of Ver holds the type code of the polyline and the vertices begin at slot 1. A polyline
// without that slot reads as type 0, which matches none of the negative codes searched for below.
std::int32_t tipo_de(const udt_Conexion& c) { return c.Ver.UBound() >= 0 ? c.Ver[0] : 0; }

// The polylines of a stored drawing, 1..NoPoli, as far as the record holds them.
std::int32_t polilineas(const Entidades_Ref& e) { return std::min(e.Cn.NoPoli, e.Cn.Cn.UBound()); }

// Point numbers start at 1. Only X and Y are checked against their arrays, so z, Codigo and Nmb
// may be shorter and need their own test, as texto_de does for the texts.
bool punto_valido(const u_Puntos& P, std::int32_t q) {
    return q >= 1 && q <= P.nPtos && q <= P.X.UBound() && q <= P.Y.UBound();
}

// Calls f(k, points, q), where k is the position in the polyline from 1 and q the point number. An
// invalid point is skipped but still counted, so the k values passed on can have gaps. The
// polyline must have been found: p is not checked.
template <class F>
void vertices(const Polilinea_Almacen& p, F&& f) {
    const Entidades_Ref e = registro(p.dibujo).Entidades();
    const auto& c = e.Cn.Cn[static_cast<std::size_t>(p.polilinea)];
    for (std::int32_t k = 1; k <= c.nVer && k <= c.Ver.UBound(); ++k) {
        const std::int32_t q = c.Ver[static_cast<std::size_t>(k)];
        if (punto_valido(e.Pt, q)) f(k, e.Pt, static_cast<std::size_t>(q));
    }
}

// Text arrays may be shorter than the point list; a point past their end simply has no text.
std::string texto_de(const VArray<std::string>& a, std::size_t q) {
    return static_cast<std::int64_t>(q) <= a.UBound() ? a[q] : std::string();
}

std::string campo(double v) { return S_FM0(v, 3, 8); }

// The characters of a text from the third on (not bytes).
std::string desde_tercero(const std::string& t) {
    std::size_t i = 0;
    for (int saltados = 0; i < t.size() && saltados < 2;) {
        // Steps over one lead byte and then its UTF-8 continuation bytes (10xxxxxx), so the cut
        // never falls inside a character. A text of fewer than two characters gives an empty
        // string.
        ++i;
        while (i < t.size() && (static_cast<unsigned char>(t[i]) & 0xC0) == 0x80) ++i;
        ++saltados;
    }
    return t.substr(i);
}

// The chainage a section's name begins with, after a blank: a section cut
// by the terrain commands is named "PK " and its chainage, one of a linear
// work by its chainage alone, and both list their whole chainage ("1+000",
// never "000").
std::string pk_del_nombre(const std::string& t) {
    // Both forms end up alike: "PK 1+000" loses its first two characters and keeps the blank,
    // giving " 1+000", and "1+000" gets a blank in front.
    if (t.rfind("PK", 0) != 0) return " " + t;
    return desde_tercero(t);
}

std::string pk_texto(double pk) {
    std::int16_t ancho = 0;
    return PK_a_Texto(pk, ancho);
}

// Rounded as the listing writes it, so sums are sums of the figures shown.
double como_escrito(double v, int decimales) { return S_Val(S_FM0(v, decimales)); }

// Store order of the sections kept where chainages are equal.
void por_pk(std::vector<Perfil_Listado>& p) {
    std::stable_sort(p.begin(), p.end(), [](const Perfil_Listado& a, const Perfil_Listado& b) { return a.pk < b.pk; });
}

void mensaje(const std::string& texto, const std::string& titulo, std::int32_t botones) {
    platform::dialogos().MsgBox(texto, botones, titulo);
}

}  // namespace

// ---- finding the alignments ------------------------------------------------

Polilinea_Almacen Alineacion_Planta(std::int32_t n) {
    // Stays unset, and tests false, when no plan drawing has a suitable polyline. The axis's own
    // code, -(3000 + n), so -3002 for axis 2, wins over the older codes -601 and -603. Among
    // several plan drawings holding that code the last one wins, with the first such polyline
    // inside it.
    Polilinea_Almacen r;
    bool antes = false;  // an axis or older alignment met in an earlier plan drawing
    for (std::int32_t i = 1; i <= Dibujos.N && i <= Dibujos.D.UBound(); ++i) {
        const u_Velmora1& d = registro(i);
        if (d.CLASE != "PLANTA") continue;
        const Entidades_Ref e = d.Entidades();
        const std::int32_t m = polilineas(e);
        bool eje = false, alguna = false;
        for (std::int32_t k = 1; k <= m; ++k) {
            const std::int32_t t = tipo_de(e.Cn.Cn[static_cast<std::size_t>(k)]);
            // A lone -600 counts here too: it yields no result itself, but it stops later drawings
            // from supplying an older alignment.
            alguna = alguna || t == -(3000 + n) || t == -600 || t == -601 || t == -603;
            if (!eje && t == -(3000 + n)) {
                r = {i, k};
                eje = true;
            }
        }
        // The older codes are tried only in the first plan drawing that holds any of the known
        // codes, and only if it lacks the axis itself. A later drawing with the axis's own code
        // can still replace what is found here.
        if (!eje && !antes) {
            bool visto600 = false, visto601 = false;
            for (std::int32_t k = 1; k <= m; ++k) {
                const std::int32_t t = tipo_de(e.Cn.Cn[static_cast<std::size_t>(k)]);
                if (t == -601 || t == -603) {
                    r = {i, k};
                    visto601 = true;
                }
                if (t == -600) visto600 = true;
                // The search ends once a -600 and a -601 or -603 have both been met, so order
                // matters: with -601, -601, -600 the second polyline is taken, with -600, -601,
                // -601 also the second, which there is the first -601.
                if (visto600 && visto601) break;
            }
        }
        // Updated after the fallback above, so that a drawing's own polylines do not shut out its
        // own search.
        antes = antes || alguna;
    }
    return r;
}

Polilinea_Almacen Rasante_Alzado(std::int32_t n) {
    Polilinea_Almacen r;
    // First pass: the drawing must carry this exact name, "Rasante Eje 2" for axis 2, and the
    // longitudinal class. Nothing breaks out of the loops, so with several -400 polylines the last
    // one is kept.
    const std::string nombre = "Rasante Eje " + std::to_string(n);
    for (std::int32_t i = 1; i <= Dibujos.N && i <= Dibujos.D.UBound(); ++i) {
        const u_Velmora1& d = registro(i);
        if (d.Nombre != nombre || d.CLASE != "LONGITUDINAL") continue;
        const Entidades_Ref e = d.Entidades();
        for (std::int32_t k = 1; k <= polilineas(e); ++k)
            if (tipo_de(e.Cn.Cn[static_cast<std::size_t>(k)]) == -400) r = {i, k};
    }
    // A grade line found by name settles it. Otherwise any longitudinal drawing is accepted below,
    // whatever its axis, and there the codes looked for are -401 and -403; a -400 only helps to
    // end the search.
    if (r) return r;
    // Both kinds once seen, every later drawing is looked at by its first polyline only.
    bool visto400 = false, visto401 = false;
    for (std::int32_t i = 1; i <= Dibujos.N && i <= Dibujos.D.UBound(); ++i) {
        const u_Velmora1& d = registro(i);
        if (d.CLASE != "LONGITUDINAL") continue;
        const Entidades_Ref e = d.Entidades();
        for (std::int32_t k = 1; k <= polilineas(e); ++k) {
            const std::int32_t t = tipo_de(e.Cn.Cn[static_cast<std::size_t>(k)]);
            // Assigned before the break test, so a -401 or -403 standing first in a later drawing
            // still replaces the earlier result.
            if (t == -401 || t == -403) {
                r = {i, k};
                visto401 = true;
            }
            if (t == -400) visto400 = true;
            if (visto400 && visto401) break;
        }
    }
    return r;
}

// ---- vertex labels ---------------------------------------------------------

Rotulos_Vertice Rotulos_De(const std::string& codigo, const std::string& nombre) {
    // Every field starts as an empty string and stays so when its part is missing.
    // Listado_Eje_Alzado_Obra relies on this to tell a vertex without labels from one whose label
    // is zero.
    Rotulos_Vertice r;
    const auto igual = codigo.find('=');
    if (igual != std::string::npos) r.codigo = campo(S_Val(codigo.substr(igual + 1)));
    // "/" alone names a construction point: it carries no labels.
    if (nombre == "/") return r;
    // The name holds up to three parts divided by "/": tangent, curve length and angle. Parsing
    // stops at the first missing slash, so a name with a single one fills the tangent alone, and
    // an empty tangent means the other two are empty as well.
    const auto q1 = nombre.find('/');
    if (q1 == std::string::npos) return r;
    const auto e1 = nombre.find('=');
    r.tangente = campo(S_Val(nombre.substr(e1 == std::string::npos ? 0 : e1 + 1, q1)));
    const std::string r1 = nombre.substr(q1 + 1);
    const auto q2 = r1.find('/');
    if (q2 == std::string::npos) return r;
    const auto e2 = r1.find('=');
    r.desarrollo = campo(S_Val(r1.substr(e2 == std::string::npos ? 0 : e2 + 1, q2)));
    const std::string r2 = r1.substr(q2 + 1);
    const auto e3 = r2.find('=');
    // Unlike the first two parts, the angle is taken only when it has an "=" before its number.
    if (e3 != std::string::npos) r.angulo = campo(S_Val(r2.substr(e3 + 1)));
    return r;
}

// Returns one entry per vertex, counted from 0, with hay left false where no curve was matched.
// The axis is computed into a local T_Obra; longitud may be null and otherwise is always written,
// with 0 for fewer than two vertices.
std::vector<Curva_Vertice> Curvas_Del_Eje(const Polilinea_Almacen& p, std::int32_t eje, double* longitud) {
    std::vector<roads::Vertice_Eje> v;
    vertices(p, [&](std::int32_t, const u_Puntos& P, std::size_t q) {
        v.push_back({P.X[q], P.Y[q], q <= static_cast<std::size_t>(P.z.UBound()) ? P.z[q] : 0, texto_de(P.Codigo, q)});
    });
    std::vector<Curva_Vertice> r(v.size());
    if (longitud) *longitud = 0;
    if (v.size() < 2) return r;
    const auto& c = registro(p.dibujo).Entidades().Cn.Cn[static_cast<std::size_t>(p.polilinea)];
    // Closed means that the first and last vertices coincide exactly. The size test keeps two
    // coincident points from passing as a closed axis.
    const bool cerrado = v.front().X == v.back().X && v.front().Y == v.back().Y && v.size() > 2;
    roads::T_Obra o;
    o.Numero = eje;
    roads::Clo_Propiedades_Taludes(o);
    roads::Clo_Calcula(o, v, cerrado, tipo_de(c), false);
    // The starting chainage is taken off: an axis running from 1000 to 1850 is 850 long.
    if (longitud) *longitud = o.PK_Final - o.P.PK_Origen;
    // The curves come in the order of their vertices: each is the run of
    // elements between two straights, starting on its vertex's incoming side.
    std::size_t k = 1;
    for (std::size_t i = 0; i < o.Ele.size();) {
        if (o.Ele[i].Ele_Tipo == "Recta") {
            ++i;
            continue;
        }
        // Joins all elements up to the next straight into one curve and adds their lengths:
        // elements of 30, 50 and 30 give a development of 110.
        std::size_t j = i;
        double desarrollo = 0;
        for (; j < o.Ele.size() && o.Ele[j].Ele_Tipo != "Recta"; ++j) desarrollo += o.Ele[j].Ele_Long;
        // The start of the run is the point where the curve leaves the incoming straight; it
        // identifies the vertex below and gives the tangent length.
        const double tx = o.Ele[i].Ele_X1, ty = o.Ele[i].Ele_Y1;
        for (; k + 1 < v.size(); ++k) {
            const auto &a = v[k - 1], &b = v[k];
            const double ux = b.X - a.X, uy = b.Y - a.Y, l = std::hypot(ux, uy);
            // Repeated vertices give a side of zero length, which has no direction and would
            // divide by zero below.
            if (l <= 0) continue;
            // cruz is the distance from the curve's start to the line of the side and t its
            // position along that side. The point must lie on the line and between both ends. The
            // sideways tolerance grows with sides longer than 1, since rounding in the coordinates
            // does too.
            const double cruz = std::fabs(ux * (ty - a.Y) - uy * (tx - a.X)) / l;
            const double t = ((tx - a.X) * ux + (ty - a.Y) * uy) / l;
            if (cruz <= 1e-6 * std::max(1.0, l) && t >= -1e-6 && t <= l + 1e-6) break;
        }
        // No remaining side holds this start, so the matching ends and the vertices left keep hay
        // false. The test also guarantees that v[k + 1] exists below.
        if (k + 1 >= v.size()) break;
        const auto &a = v[k - 1], &b = v[k], &d = v[k + 1];
        const double ix = b.X - a.X, iy = b.Y - a.Y, ox = d.X - b.X, oy = d.Y - b.Y;
        Curva_Vertice& cv = r[k];
        cv.hay = true;
        cv.tangente = std::hypot(b.X - tx, b.Y - ty);
        cv.desarrollo = desarrollo;
        // Change of direction between the incoming and outgoing sides, in gons and without its
        // sign: 0 when the axis goes straight on, 100 for a right-angle turn to either hand.
        cv.angulo = std::fabs(std::atan2(ix * oy - iy * ox, ix * ox + iy * oy)) * 200 / std::numbers::pi;
        // A vertex takes one curve at most, so the next search starts on the following side, and
        // the element index jumps past the run just used.
        ++k;
        i = j;
    }
    return r;
}

// ---- earthworks ------------------------------------------------------------

Listado Texto_Volumenes(std::vector<Perfil_Listado> p, std::int32_t eje, double longitud,
                        const std::string& talud_desmonte, const std::string& talud_terraplen, double desbroce) {
    // The list is a copy owned by this function, so sorting it leaves the caller's order alone.
    // Distances below are differences between neighbours and need rising chainages to come out
    // positive.
    por_pk(p);
    const std::string e = std::to_string(eje), n = std::to_string(p.size());
    const std::string margen(27, ' ');
    Listado l;
    l.titulo = "Volúmenes de Tierra - Eje " + e;
    l.titulo_pagina = "Listado de " + l.titulo + " (" + n + ")";
    l.columnas = margen + "Longitud = " + S_FM0(longitud, 2) + "m" + " Perfiles = " + n + CRLF + margen +
                 "Talud en Desmonte " + talud_desmonte + " y Talud en Terraplén " + talud_terraplen + CRLF + CRLF;
    // A clearing depth of zero chooses the one-line layout with running totals in the row. Any
    // other value adds the topsoil columns and moves the totals to a second line, and the loop
    // below must make the same choice to stay under these heads.
    if (desbroce == 0)
        l.columnas +=
            "  P.K.           Distancia      Sup.Desm      Sup.Terr      Vol.Desm.       Acumula.      Vol.Terr.       Acumula." +
            CRLF +
            "  -------        ---------      --------      --------      ---------       --------      ---------       --------" +
            CRLF;
    else
        l.columnas +=
            "  P.K.           Distancia     Sup.T.Veg      Sup.Desm      Sup.Terr      Vol.T.Veg      Vol.Desm.      Vol.Terr." +
            CRLF +
            "  --------       ---------     ---------      --------      --------      ---------      ---------      ---------" +
            CRLF;
    l.cabecera = CRLF + margen + "Volúmenes de Tierra - Eje " + e + CRLF + margen +
                 "------------------------------------------------" + CRLF + l.columnas;
    double pk0 = 0, c0 = 0, f0 = 0, v0 = 0, tc = 0, tf = 0, tv = 0;
    for (std::size_t k = 0; k < p.size(); ++k) {
        const double pk = como_escrito(p[k].pk, 3);
        std::string texto = pk_texto(pk);
        // A longer chainage keeps all its digits: a cut one would be another chainage.
        if (texto.size() < 12) texto.append(12 - texto.size(), ' ');
        // The first section has nothing before it, so its distance and therefore its volumes are
        // zero.
        const double d = k == 0 ? 0 : pk - pk0;
        const double ac = como_escrito(p[k].desmonte, 2), af = como_escrito(p[k].terraplen, 2);
        // The topsoil area comes as text in otro and is read only when there is a clearing depth.
        const double av = desbroce > 0 ? como_escrito(S_Val(p[k].otro), 2) : 0;
        // Mean of the two end areas times the distance: 10 and 14 m2 set 20 m apart give 240 m3.
        // The areas and the distance are already rounded, so a reader can repeat the sum from the
        // printed figures.
        const double vc = como_escrito((ac + c0) * d / 2, 3), vf = como_escrito((af + f0) * d / 2, 3),
                     vv = como_escrito((av + v0) * d / 2, 3);
        tc += vc;
        tf += vf;
        tv += vv;
        if (desbroce == 0) {
            l.lineas += "  " + texto + S_FM0(d, 3, 8) + S_FM0(ac, 2, 11) + S_FM0(af, 2, 11) + S_FM0(vc, 3, 11) +
                        S_FM0(tc, 3, 11) + S_FM0(vf, 3, 11) + S_FM0(tf, 3, 11) + CRLF;
        } else {
            l.lineas += "  " + texto + S_FM0(d, 3, 8) + S_FM0(av, 2, 11) + S_FM0(ac, 2, 11) + S_FM0(af, 2, 11) +
                        S_FM0(vv, 3, 11) + S_FM0(vc, 3, 11) + S_FM0(vf, 3, 11) + CRLF;
            // The 68 blanks cover the chainage, the distance and the three areas, which puts each
            // running total under its own volume.
            l.lineas += std::string(68, ' ') + S_FM0(tv, 3, 11) + S_FM0(tc, 3, 11) + S_FM0(tf, 3, 11) + CRLF;
        }
        // The rounded values are carried over, not the raw ones, so that the next row starts from
        // the figures printed in this one.
        pk0 = pk;
        c0 = ac;
        f0 = af;
        v0 = av;
    }
    // The difference is printed without a sign: 500 m3 of cut against 620 m3 of fill shows 120,
    // and the two lines above it tell which is larger.
    l.lineas += CRLF + " Volúmenes Totales - Eje " + e + " Longitud = " + S_FM0(longitud, 2) + "m  Perfiles = " + n +
                CRLF + " Desmonte   =" + S_FM0(tc, 3, 11) + " m3" + CRLF + " Terraplén  =" + S_FM0(tf, 3, 11) + " m3" +
                CRLF + " Diferencia =" + S_FM0(std::fabs(tc - tf), 3, 11) + " m3" + CRLF;
    return l;
}

// ---- materials -------------------------------------------------------------

namespace {

// Layers for the earthwork areas, which must not be measured as materials. The match is exact,
// including case, and is made on the full layer name before any "V_" is dropped.
bool reservada(const std::string& capa) { return capa == "Desmonte" || capa == "Terraplen" || capa == "Desbroce"; }

std::string sin_prefijo(const std::string& t) {
    // "V_Asfalto" and "v_Asfalto" both give "Asfalto"; a name without the prefix comes back
    // unchanged.
    return t.size() >= 2 && (t[0] == 'V' || t[0] == 'v') && t[1] == '_' ? t.substr(2) : t;
}

// The area of a polyline of a stored drawing as a closed polygon; 0 when it is not closed.
double area_cerrada(const Entidades_Ref& e, const udt_Conexion& c) {
    if (c.nVer < 2 || c.Ver.UBound() < c.nVer) return 0;
    const auto& P = e.Pt;
    // All points are checked first because the X and Y helpers below index without a test. One bad
    // point makes the whole area 0, whereas vertices() would just skip it, since a polygon missing
    // a corner would measure wrong.
    for (std::int32_t k = 1; k <= c.nVer; ++k)
        if (!punto_valido(P, c.Ver[static_cast<std::size_t>(k)])) return 0;
    auto X = [&](std::int32_t k) { return P.X[static_cast<std::size_t>(c.Ver[static_cast<std::size_t>(k)])]; };
    auto Y = [&](std::int32_t k) { return P.Y[static_cast<std::size_t>(c.Ver[static_cast<std::size_t>(k)])]; };
    // Closed is judged by exact coordinates, not by point number, so two different points in the
    // same place do close the polygon.
    if (X(1) != X(c.nVer) || Y(1) != Y(c.nVer)) return 0;
    double a = 0;
    // Adds the signed trapezoid under each side. The square (0,0), (2,0), (2,2), (0,2), (0,0)
    // gives 0, 0, 4 and 0, so 4. Drawing it the other way round turns the sign, hence the absolute
    // value on return.
    for (std::int32_t k = 2; k <= c.nVer; ++k) a += (X(k - 1) - X(k)) * 0.5 * (Y(k) + Y(k - 1));
    return std::fabs(a);
}

std::string capa_de(const u_Velmora1& d, const udt_Conexion& c) {
    // Layer numbers count from 1. One outside the table gives an empty name, which Mide_Materiales
    // skips.
    if (c.Capa < 1 || c.Capa > d.Cp.Capas.UBound()) return {};
    return Trim(d.Cp.Capas[static_cast<std::size_t>(c.Capa)].Nombre);
}

}  // namespace

Materiales_Obra Mide_Materiales(std::int32_t eje) {
    Materiales_Obra m;
    Haz_Dibujo_Actual();
    // Entries equal once "V_" is dropped are one material: its areas count once.
    std::vector<std::string> nombres;
    // Store indices of the cross sections, gathered first and sorted later, so that the areas can
    // be laid out by chainage whatever the order in the store.
    std::vector<std::int32_t> perfiles;
    for (std::int32_t i = 1; i <= Dibujos.N && i <= Dibujos.D.UBound(); ++i) {
        const u_Velmora1& d = registro(i);
        if (d.CLASE == "SECCION") {
            ++m.secciones_tipo;
            const Entidades_Ref e = d.Entidades();
            for (std::int32_t k = 1; k <= polilineas(e); ++k) {
                const auto& c = e.Cn.Cn[static_cast<std::size_t>(k)];
                const std::string capa = capa_de(d, c);
                // Only a closed polygon with some area on a layer that is not reserved defines a
                // material; an open line on the same layer does not.
                if (capa.empty() || reservada(capa) || area_cerrada(e, c) <= 0) continue;
                const std::string nombre = Mayusculas(sin_prefijo(capa));
                // Compared in capitals and without prefix, so "V_Asfalto" and "ASFALTO" are one.
                // The first spelling met is the one kept. nombres and m.materiales grow together
                // here, because a position in one is used as an index into the other.
                if (std::find(nombres.begin(), nombres.end(), nombre) != nombres.end()) continue;
                nombres.push_back(nombre);
                m.materiales.push_back({sin_prefijo(capa) + std::string(15, ' '), {}, 0});
            }
        } else if (Perfil_Del_Eje(i)) {
            perfiles.push_back(i);
        }
    }
    // Must come before the areas are filled in: area[s] and m.pk[s] belong to the same section
    // only because both follow this order.
    std::stable_sort(perfiles.begin(), perfiles.end(),
                     [](std::int32_t a, std::int32_t b) { return registro(a).Cb.Pk < registro(b).Cb.Pk; });
    // Every material gets a zero for every section, so a section where it is absent still takes
    // part in the volumes as an area of 0.
    for (auto& x : m.materiales) x.area.assign(perfiles.size(), 0);
    for (std::size_t s = 0; s < perfiles.size(); ++s) {
        const u_Velmora1& d = registro(perfiles[s]);
        m.pk.push_back(d.Cb.Pk);
        const Entidades_Ref e = d.Entidades();
        for (std::int32_t k = 1; k <= polilineas(e); ++k) {
            const auto& c = e.Cn.Cn[static_cast<std::size_t>(k)];
            const std::string capa = capa_de(d, c);
            if (capa.empty() || reservada(capa)) continue;
            const auto j = std::find(nombres.begin(), nombres.end(), Mayusculas(sin_prefijo(capa)));
            // The typical sections decide what is a material; a layer found only in the cross
            // sections is left out.
            if (j == nombres.end()) continue;
            const double a = area_cerrada(e, c);
            // Separate polygons of one material in the same section add up.
            if (a > 0) m.materiales[static_cast<std::size_t>(j - nombres.begin())].area[s] += a;
        }
    }
    // Mean end areas again, here without rounding. Starting at 1 leaves the total at zero when
    // there is one section or none.
    for (auto& x : m.materiales)
        for (std::size_t s = 1; s < m.pk.size(); ++s) x.total += (x.area[s] + x.area[s - 1]) * (m.pk[s] - m.pk[s - 1]) / 2;
    return m;
}

// ---- the runs ---------------------------------------------------------------

namespace {

std::string subtitulo() { return S_Extrae_Nombre_de_Ruta(Caption_Actual()); }

// cierra is false for a table that another one follows in the same document and true for the last.
void imprime(const std::string& cuerpo, const std::string& sub, const std::string& titulo, const std::string& columnas,
             std::int32_t modo, bool cierra) {
    servicio_informes().Pdf_Guarda_ImagenSECC(Caption_Actual(), cuerpo, sub, titulo, "", columnas, false, modo, cierra);
}

// The two tables of an axis listing (its vertices, then its stations) as the
// PDF pages and as the project document the user asked for.
struct Tabla_Listado {
    std::string cuerpo, sub, titulo, columnas;
};
void dos_tablas(std::int32_t pdf, std::int32_t documento, const std::string& m, std::int16_t todos,
                const Tabla_Listado& vertices, const Tabla_Listado& estaciones, const std::string& texto) {
    // The two outputs are independent: either, both or neither may be asked for. Both tables go
    // inside a single En_Documento call so that they belong to one document.
    if (pdf == 1)
        En_Documento(m, todos, [&] {
            imprime(vertices.cuerpo, vertices.sub, vertices.titulo, vertices.columnas, 0, false);
            imprime(estaciones.cuerpo, "", estaciones.titulo, estaciones.columnas, -1, true);
        });
    // texto already holds the whole vertex table and the headings of the second one, so only the
    // station rows remain to be added.
    if (documento == 1) M_crea_Doc(texto + estaciones.cuerpo, m);
}

// The busy state of a long reading, unless a caller's (the print-all run)
// is on: that one is not counted, and ending it here would end the caller's.
struct Ocupado {
    explicit Ocupado(const std::string& texto) {
        auto& p = servicio_proceso();
        // The busy state is owned only if it can be started and nobody reports being busy; with no
        // Pregunta_Ocupado installed it counts as free.
        propio_ = p.Inicia && !(p.Pregunta_Ocupado && p.Pregunta_Ocupado());
        if (propio_) p.Inicia(texto, 0);
    }
    ~Ocupado() {
        if (propio_ && servicio_proceso().Finaliza) servicio_proceso().Finaliza();
    }
    bool propio_ = false;
    // A copy would end the same busy state a second time from its own destructor.
    Ocupado(const Ocupado&) = delete;
    Ocupado& operator=(const Ocupado&) = delete;
};

}  // namespace

void Instala_Listados_Obra() {
    auto& s = servicio_informes();
    s.Listado_Eje_Alzado_Obra = [](std::int16_t t) { ::Listado_Eje_Alzado_Obra(t); };
    s.Listado_Eje_Alzado = [](std::int16_t t) { ::Listado_Eje_Alzado(t); };
    s.Listado_Secciones_Tipo = [](std::int16_t t) { ::Listado_Secciones_Tipo(t); };
    s.Listado_volumenes = [](std::int16_t t) { ::Listado_volumenes(t); };
    s.Listados_Materiales = [](std::int16_t t) { ::Listados_Materiales(t, 0); };
    using ordenes::Modifica;
    using ordenes::Registra_Rama;
    // Each listing leaves its document drawing current, a new one or the
    // one of its name it replaced; a cancelled listing made none and leaves
    // the drawing shown as it was.
    auto rama = [](const char* n, void (*f)(std::int16_t)) {
        // f is captured by value because it is a parameter of rama and is gone by the time the
        // command runs.
        Registra_Rama(n, [f] {
            // Read before the listing runs: afterwards they are the only means of telling whether
            // it added a drawing or changed the current one.
            const std::int32_t antes = Dibujos.N, actual = Dibujos.a;
            f(0);
            // The jump is the second choice, made when the listing's document was not shown but
            // the number of drawings did change.
            if (!Muestra_Documento_de_Listado(antes, actual) && Dibujos.N != antes) M_Dibujo_Salta("F", 0);
        }, Modifica::Si);
    };
    rama("5511", &::Listado_Eje_Alzado_Obra);
    rama("5512", &::Listado_Eje_Alzado);
    rama("5516", &::Listado_Secciones_Tipo);
    rama("5517", &::Listado_volumenes);
    // Wrapped because Listados_Materiales takes a second argument and rama expects a function of
    // one; 0 makes it the run that asks and reports.
    rama("5518", [](std::int16_t t) { ::Listados_Materiales(t, 0); });
}

}  // namespace vlm::listados

using namespace vlm::listados;

void Listado_Eje_Alzado_Obra(std::int16_t todos) {
    vlm::Atrapa("Listado_Eje_Alzado_Obra - Error nº ", [&] {
        const std::int32_t eje = Eje_De_Trabajo();
        const std::string n = std::to_string(eje), t0 = "ALINEACIONES EN PLANTA - EJE " + n;
        std::int32_t cancelado = 0, pdf = 0, documento = 0, c = 0;
        Listados_Propiedades(cancelado, pdf, documento, c, t0, todos);
        // c is the count used in the titles, and zero ends the run before anything is searched or
        // written.
        if (c == 0) return;
        const Polilinea_Almacen a = Alineacion_Planta(eje);
        if (!a) {
            mensaje("No encuentro la alineacion del eje de planta", "Velmora", vlm::platform::msg::OK);
            return;
        }
        const std::string s = subtitulo(), p1 = "LISTADO DE " + t0;
        const std::string columnas =
            "\tVértice\t       X    \t      Y     \t     Radio  \t    Tangente\t  Desarrollo\t     Ángulo " + CRLF +
            "\t-------\t   ---------\t  ----------\t    --------\t    --------\t  ----------\t    --------";
        // Labels the vertex does not carry come from the axis as computed.
        const std::vector<Curva_Vertice> curvas = Curvas_Del_Eje(a, eje);
        std::string vertices_txt;
        vertices(a, [&](std::int32_t j, const u_Puntos& P, std::size_t q) {
            Rotulos_Vertice r = Rotulos_De(texto_de(P.Codigo, q), texto_de(P.Nmb, q));
            // j counts vertices from 1, curvas from 0.
            const std::size_t i = static_cast<std::size_t>(j - 1);
            // Testing the tangent alone is enough, since Rotulos_De never fills the other two
            // without it. The three values are replaced together, so a row does not mix drawn and
            // computed figures. The radius column comes from the label alone.
            if (r.tangente.empty() && i < curvas.size() && curvas[i].hay) {
                r.tangente = campo(curvas[i].tangente);
                r.desarrollo = campo(curvas[i].desarrollo);
                r.angulo = campo(curvas[i].angulo);
            }
            vertices_txt += "\t" + std::to_string(j) + "\t" + campo(P.X[q]) + "\t" + campo(P.Y[q]) + "\t" + r.codigo +
                            "\t" + r.tangente + "\t" + r.desarrollo + "\t" + r.angulo + CRLF;
        });
        // Text for the project document. It repeats the vertex table with its own heading, while
        // the PDF gets title, subtitle and columns as separate arguments.
        std::string d = CRLF + "\t\t\t\t\t   LISTADO DE ALINEACIONES EN PLANTA - EJE " + n + CRLF + "\t\t\t\t\t" +
                        std::string(48, '-') + CRLF + "\t\t\t\t\t\t" + s + CRLF + CRLF + columnas + CRLF + vertices_txt +
                        CRLF + CRLF + CRLF;
        const std::string m = "EJE " + n + " EN PLANTA DE OBRA";
        const std::string p2 = "LISTADO DEL " + m + " (" + std::to_string(c) + " TRANSV.) ";
        const std::string columnas2 = "\t\t\t\t\tP.K.                        X                  Y      " + CRLF +
                                      "\t\t\t\t\t------                  ----------         -----------";
        d += CRLF + "\t\t\t\t           LISTADO DEL EJE " + n + " EN PLANTA DE OBRA " + CRLF + "\t\t\t\t\t" +
             std::string(59, '-') + CRLF + columnas2 + CRLF;
        std::string estaciones;
        for (const Perfil_Listado& p : Perfiles_Del_Eje())
            estaciones += "\t\t\t\t\t" + Ajusta(pk_del_nombre(p.nombre), 20) + S_FM0(p.x_eje, 3, 10) + "\t" +
                          S_FM0(p.y_eje, 3, 10) + CRLF;
        dos_tablas(pdf, documento, m, todos, {vertices_txt, s, p1, columnas}, {estaciones, "", p2, columnas2}, d);
    }, &vlm::informe_errores);
}

void Listado_Eje_Alzado(std::int16_t todos) {
    vlm::Atrapa(" Listado_Eje_Alzado - Error nº ", [&] {
        const std::int32_t eje = Eje_De_Trabajo();
        const std::string n = std::to_string(eje), t0 = "LISTADO DE LA RASANTE - EJE " + n;
        std::int32_t cancelado = 0, pdf = 0, documento = 0, c = 0;
        Listados_Propiedades(cancelado, pdf, documento, c, t0, todos);
        if (c == 0) return;
        const std::string s = subtitulo(), p1 = "LISTADO DE LAS ALINEACIONES DE LA RASANTE " + n;
        const std::string columnas =
            "\tVértice\t      PK    \t\t    Cota    \t       KV   \t    Tangente\t  Longitud  \t     Ángulo " + CRLF +
            "\t-------\t   ---------\t\t  --------- \t    --------\t    --------\t  ----------\t    --------";
        // Searched after the dialog, so a cancelled run gives no message about a missing grade
        // line.
        const Polilinea_Almacen g = Rasante_Alzado(eje);
        if (!g) {
            mensaje("No encuentro la alineacion del Eje en Alzado", t0, vlm::platform::msg::Information);
            return;
        }
        std::string vertices_txt;
        vertices(g, [&](std::int32_t k, const u_Puntos& P, std::size_t q) {
            // In the grade line X is the chainage and Y the level. Nothing is computed for a
            // vertex without labels here: its columns stay blank.
            const Rotulos_Vertice r = Rotulos_De(texto_de(P.Codigo, q), texto_de(P.Nmb, q));
            vertices_txt += "\t" + std::to_string(k) + "\t   " + Ajusta(pk_texto(P.X[q]), 20) + campo(P.Y[q]) + "\t" +
                            r.codigo + "\t" + r.tangente + "\t" + r.desarrollo + "\t" + r.angulo + CRLF;
        });
        std::string d = CRLF + "\t\t\t\t\tLISTADO DE LAS ALINEACIONES DE LA RASANTE - EJE " + n + CRLF + "\t\t\t\t\t" +
                        std::string(50, '-') + CRLF + "\t\t\t\t\t\t" + s + CRLF + CRLF + columnas + CRLF + vertices_txt +
                        CRLF + CRLF + CRLF;
        const std::string m = "RASANTE " + n, p2 = "LISTADO DE LA " + m + " (" + std::to_string(c) + ")";
        const std::string columnas2 =
            "\t\t\tPerfil\t\t    PK    \t\t        Cota   " + CRLF + "\t\t\t------\t\t----------\t\t    -----------";
        d += CRLF + "\t\t\t              LISTADO DE RASANTE EJE " + n + std::string(22, ' ') + CRLF + "\t\t\t" +
             std::string(55, '-') + CRLF + columnas2 + CRLF;
        std::string estaciones;
        // Numbers the rows in the order in which the sections are delivered.
        std::int32_t i = 0;
        for (const Perfil_Listado& p : Perfiles_Del_Eje())
            estaciones += "\t\t\t" + S_FM0(++i, 0, 5) + "\t\t" + Ajusta(pk_del_nombre(p.nombre), 20) +
                          S_FM0(p.z_eje, 3, 15) + CRLF;
        dos_tablas(pdf, documento, m, todos, {vertices_txt, s, p1, columnas}, {estaciones, "", p2, columnas2}, d);
    }, &vlm::informe_errores);
}

void Listado_Secciones_Tipo(std::int16_t todos) {
    vlm::Atrapa("Listado Secciones Tipo - Error nº ", [&] {
        const std::string t0 = "SECCIONES TIPO";
        std::int32_t cancelado = 0, pdf = 0, documento = 0, c = 0;
        // Parallel lists filled by the dialog: entry i - 1 of each gives the drawing and the
        // polyline of typical section i, and both must hold at least c entries.
        std::vector<std::int32_t> dibujos, polis;
        Listados_Propiedades_Secc(cancelado, pdf, documento, c, t0, dibujos, polis, todos);
        if (c == 0) return;
        const std::string s = subtitulo(), p1 = "LISTADO DE LAS " + t0;
        const std::string h =
            CRLF + "\t\t\t\t      LISTADO DE LAS SECCIONES TIPO" + CRLF + "\t\t\t\t" + std::string(48, '-') + CRLF;
        Haz_Dibujo_Actual();
        std::string b;
        for (std::int32_t i = 1; i <= c; ++i) {
            const Polilinea_Almacen p{dibujos[static_cast<std::size_t>(i - 1)], polis[static_cast<std::size_t>(i - 1)]};
            b += CRLF + CRLF + "\t\t\t\t\tSECCION TIPO Nº " + std::to_string(i) + " de " + std::to_string(c) + CRLF +
                 "\t\t\t\t\t" + std::string(24, '-') + CRLF + "\t\t\t\t\t" + registro(p.dibujo).Nombre + CRLF + CRLF +
                 "\t\t   Nº   \t\t Dist. a Eje  \t\tDesn. a Origen" + CRLF + "\t\t--------\t\t" + std::string(14, '-') +
                 "\t\t" + std::string(14, '-') + CRLF;
            vertices(p, [&](std::int32_t j, const u_Puntos& P, std::size_t q) {
                b += "\t" + S_FM0(j, 0, 15) + "\t\t\t" + campo(P.X[q]) + "\t\t" + campo(P.Y[q]) + CRLF;
            });
        }
        // The main heading h goes into the project document alone, as the PDF receives its title
        // through p1. There is a single table, so it also closes the document.
        if (pdf == 1) En_Documento(t0, todos, [&] { imprime(b, s, p1, "", 0, true); });
        if (documento == 1) M_crea_Doc(h + b, t0);
    }, &vlm::informe_errores);
}

void Listado_volumenes(std::int16_t todos) {
    vlm::Atrapa("Listado_volumenes - Error nº ", [&] {
        // Only read: a listing never sizes the record.
        Halla_Datos1();
        // The slopes the sections were boxed with.
        const auto taludes = vlm::roads::Taludes_De_Las_Secciones();
        const std::string& terraplen = taludes.terraplen;
        const std::string& desmonte = taludes.desmonte;
        const std::int32_t eje = Eje_De_Trabajo();
        std::int32_t cancelado = 0, pdf = 0, documento = 0, c = 0;
        Listados_Propiedades(cancelado, pdf, documento, c, "Volúmenes de Tierra - Eje " + std::to_string(eje), todos);
        if (c == 0) return;
        // Stays 0 when no plan alignment is found: the volumes depend on the sections alone, so
        // the listing is still produced.
        double longitud = 0;
        if (const Polilinea_Almacen a = Alineacion_Planta(eje)) Curvas_Del_Eje(a, eje, &longitud);
        // The linear work holds no clearing depth yet: the plain layout.
        Salida(Texto_Volumenes(Perfiles_Del_Eje(), eje, longitud, desmonte, terraplen, 0), pdf, documento, todos);
    }, &vlm::informe_errores);
}

void Listados_Materiales(std::int16_t todos, std::int16_t callado) {
    vlm::Atrapa("Listados_Materiales - Error nº ", [&] {
        const std::int32_t eje = Eje_De_Trabajo();
        const std::string e = std::to_string(eje), t = "Volúmenes Materiales - Eje " + e;
        Materiales_Obra m;
        {
            // The inner block ends the busy state as soon as the measuring is done, before any
            // message or dialog appears.
            Ocupado ocupado("Calculando superficies en Perfiles..");
            m = Mide_Materiales(eje);
        }
        // These defaults serve the silent run (callado not zero), which sees no dialog: it writes
        // the project document and no PDF.
        std::int32_t cancelado = 0, pdf = 0, documento = 1, c = 0;
        if (!callado) {
            auto falta = [&](const std::string& texto) {
                // In a print-all run the listing is skipped without a message, so the series is
                // not held up.
                if (!todos) mensaje(texto, t, vlm::platform::msg::Information);
            };
            if (m.pk.empty()) return falta("No hay dibujos de Perfiles Transversales");
            if (m.secciones_tipo == 0) return falta("No hay dibujos de Secciones Tipo");
            if (m.materiales.empty())
                return falta("No hay Materiales definidos en las Secciones Tipo.\r\nLa capa de cada material en la "
                             "Sección Tipo debe tener el prefijo  <V_>\r\nEjemplo de capa: <V_Asfalato>");
            // Set back to 0 so that the document is made only if the dialog asks for it.
            documento = 0;
            Listados_Propiedades(cancelado, pdf, documento, c, t, todos);
            if (c == 0) return;
        }
        // cuerpos and cabeceras must keep equal length, since the final loop reads both with one
        // index.
        std::vector<std::string> cuerpos, cabeceras, resumen;
        for (const Material& x : m.materiales) {
            const std::string nombre = Mayusculas(x.entrada);
            cabeceras.push_back("\t                                   MATERIAL - " + nombre + CRLF + "\t" +
                                std::string(86, '-') + CRLF + "\t Nº \t   PK    \t   Dist.Parc. \t     SUPERFICE\t      VOLUMEN\t  V.ACUMULADO" +
                                CRLF + "\t----\t---------\t  ------------\t     ---------\t      --------\t -------------");
            std::string b;
            double acumulado = 0;
            for (std::size_t k = 0; k < m.pk.size(); ++k) {
                const double d = k == 0 ? 0 : m.pk[k] - m.pk[k - 1];
                // Same formula as in Mide_Materiales, so the last accumulated figure agrees with
                // x.total in the summary.
                const double v = k == 0 ? 0 : (x.area[k] + x.area[k - 1]) * d / 2;
                acumulado += v;
                std::string pk = pk_texto(m.pk[k]);
                if (m.pk[k] == std::floor(m.pk[k])) pk += "    ";
                b += "\t" + std::to_string(k + 1) + "\t" + pk + "\t" + S_FM0(d, 3, 10) + "\t" + S_FM0(x.area[k], 2, 10) +
                     "\t" + S_FM0(v, 3, 10) + "\t" + S_FM0(acumulado, 3, 10) + CRLF;
            }
            cuerpos.push_back(b);
            resumen.push_back(Ajusta(nombre, 11) + "=" + S_FM0(x.total, 3, 11) + " m3");
        }
        // Cleared before the test below, so a job without material volumes does not keep the
        // summary of an earlier one.
        Materiales_Resumen.clear();
        // Also true for an empty list, which is how a silent run without materials ends here, the
        // checks above being skipped for it.
        if (std::none_of(m.materiales.begin(), m.materiales.end(), [](const Material& x) { return x.total > 0; }))
            return;
        std::string sumario = CRLF + std::string(10, ' ') + "RESUMEN VOLÚMENES DE MATERIALES - EJE " + e + CRLF;
        Materiales_Resumen = CRLF + CRLF + "Materiales:" + CRLF;
        for (const std::string& r : resumen) {
            sumario += std::string(10, ' ') + r + CRLF;
            // Turns the capitals of the listing into a sentence form, "ASFALTO" into "Asfalto".
            // The text is never empty, as it always ends in " m3", so substr(1) stays in range.
            const std::string l = Minusculas(r);
            Materiales_Resumen += Mayusculas(l.substr(0, 1)) + l.substr(1) + CRLF;
        }
        cuerpos.push_back(sumario);
        // The summary has its heading inside its body; the empty entry keeps the two lists in
        // step.
        cabeceras.emplace_back();
        Listados_TXT(cuerpos, cabeceras, t, callado ? 0 : pdf, 0, todos);
        if (documento != 1) return;
        std::string texto = std::string(31, ' ') + "LISTADO DE VOLUMEN DE MATERIALES - EJE " + e + CRLF +
                            std::string(31, ' ') + std::string(40, '-') + CRLF;
        for (std::size_t i = 0; i < cuerpos.size(); ++i) texto += cabeceras[i] + CRLF + cuerpos[i] + CRLF + CRLF + CRLF;
        M_crea_Doc(texto, t);
    }, &vlm::informe_errores);
}
