/*
 * Draws the table band under a longitudinal profile: a frame with row titles, then one column of
 * figures per station, joined to the terrain by a vertical line. Guitarra_Terreno does this for a
 * terrain line alone, Guitarra_Rasante for terrain and grade line with cut and fill heights; both
 * lay out the frame through Texto_cabecera and fill columns through the Guitarra_Columna
 * functions. Positions are multiples of the text height H measured down from the datum PC. Heights
 * are read and labelled at true scale first, and the vertical exaggeration is applied to the
 * points near the end.
 */
#include "app/profiles/guitarra.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "app/core/entities/comun.h"
#include "app/core/entities/polilineas_registros.h"
#include "app/core/entities/puntos.h"
#include "app/core/entities/textos.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "app/core/model/limpieza.h"
#include "app/core/util/textos_valor.h"
#include "app/profiles/seccion_tipo.h"
#include "app/roads/rasante/acuerdos_verticales.h"
#include "common/errores.h"
#include "common/texto.h"
#include "libs/Vlm4_Geo/cgeo_Terreno1.h"
#include "platform/dialogs/dialogos.h"

namespace {

namespace msg = vlm::platform::msg;
using vlm::perfiles::Fila_Desmonte;
using vlm::perfiles::Fila_Origen;
using vlm::perfiles::Fila_Parcial;
using vlm::perfiles::Fila_Perfil;
using vlm::perfiles::Fila_Punto;
using vlm::perfiles::Fila_Rasante;
using vlm::perfiles::Fila_Terraplen;
using vlm::perfiles::Fila_Terreno;

// Two stations or samples this close are one.
constexpr double kRepetido = 0.001;

[[noreturn]] void fuera() { throw vlm::VbError(9, "Subscript out of range"); }

// A number as the system's messages write it: a blank before a non-negative one.
std::string numero(double v) { return (v >= 0 ? " " : "") + vlm::texto_de(v); }
std::string numero(long long v) { return (v >= 0 ? " " : "") + vlm::texto_de(v); }

// Returns a reference into the live point array. Code that goes on to add points copies the value
// first, as the loops below do.
double& X(std::int32_t q) {
    auto& P = Dibujo_Actual.Pt;
    if (q < 0 || q > P.X.UBound()) fuera();
    return P.X[static_cast<std::size_t>(q)];
}
double& Y(std::int32_t q) {
    auto& P = Dibujo_Actual.Pt;
    if (q < 0 || q > P.Y.UBound()) fuera();
    return P.Y[static_cast<std::size_t>(q)];
}

udt_Conexion& pol(std::int32_t p) {
    auto& C = Dibujo_Actual.Cn;
    if (p < 1 || p > C.NoPoli || p > C.Cn.UBound()) fuera();
    return C.Cn[static_cast<std::size_t>(p)];
}

// The vertex points of polyline p, in order.
std::vector<std::int32_t> vertices(std::int32_t p) {
    // Requires two vertices and valid point numbers, so callers can use front, back and the first
    // segment unchecked. The result is a 0-based copy, v[0] being vertex 1, and stays valid while
    // polylines are added.
    const auto& c = pol(p);
    if (c.nVer < 2 || c.nVer > c.Ver.UBound()) fuera();
    std::vector<std::int32_t> v(c.Ver.begin() + 1, c.Ver.begin() + 1 + c.nVer);
    for (std::int32_t q : v)
        if (q < 1 || q > Dibujo_Actual.Pt.nPtos) fuera();
    return v;
}

std::int32_t punto(double x, double y, const std::string& codigo, std::int32_t capa) {
    Punto_crea("", x, y, 0, codigo, capa);
    // The new point is the last one, so the count is its index.
    return Dibujo_Actual.Pt.nPtos;
}

void linea(std::int32_t a, std::int32_t b, std::int32_t capa) {
    std::int32_t tipo = 0;
    Poli_crea_LINEA(a, b, capa, tipo);
}

// A polyline through the points on the layer (0: the current one).
void polilinea(const std::vector<std::int32_t>& v, std::int32_t capa) {
    const std::int32_t antes = Dibujo_Actual.Cn.NoPoli;
    Poli_crea(static_cast<std::int32_t>(v.size()), capa);
    // If no polyline was created, the last one is an older line, and filling in the vertices would
    // overwrite it.
    if (Dibujo_Actual.Cn.NoPoli == antes) return;
    auto& c = pol(Dibujo_Actual.Cn.NoPoli);
    for (std::size_t k = 0; k < v.size(); ++k) c.Ver[k + 1] = v[k];
}

// Text record k (the array grown when needed; the count is the caller's).
T_Texto& registro_texto(std::int32_t k) {
    auto& t = Dibujo_Actual.TeX;
    // Growing the array can move its records, so a reference obtained earlier should not be used
    // after another call.
    if (t.TeX.UBound() < k) t.TeX.ReDimPreserve(k);
    return t.TeX[static_cast<std::size_t>(k)];
}

T_Texto& añade_texto() {
    auto& t = Dibujo_Actual.TeX;
    T_Texto& r = registro_texto(t.NoTex + 1);
    r = T_Texto{};
    ++t.NoTex;
    return r;
}

void texto_cabecera(T_Texto& r, const std::string& s, double x, double y, double alto, std::int32_t capa) {
    r = T_Texto{};
    r.Text = s;
    r.X1 = x;
    r.Y1 = y;
    r.Alto = alto;
    r.CAP = vlm::entidades::a_16(capa);
    r.Angl = 0;
    r.estilo = "ROMANS";
}

// fila is a row offset in text heights below the datum: with PC = 100, H = 2 and fila = 10 the
// text sits at Y = 80.
void texto_columna(const std::string& s, double X0, double PC, double H, double fila, std::int32_t capa, double dX) {
    T_Texto& r = añade_texto();
    r.Text = s;
    r.CAP = vlm::entidades::a_16(capa);
    r.X1 = X0 + H / 2 + dX;
    r.Y1 = PC - fila * H;
    r.Angl = -100;
    r.Alto = H;
    r.estilo = "Simplex";
}

std::string cifra(double v) { return S_FM0(v, 2, 4); }

void columna_comun(const std::string& etiqueta, double X0, double parcial, double zt, double PC, double H,
                   std::int32_t capa, double dX) {
    punto(X0, PC - Fila_Punto * H, "/", capa);
    texto_columna(etiqueta, X0, PC, H, Fila_Perfil, capa, dX);
    texto_columna(cifra(X0), X0, PC, H, Fila_Origen, capa, dX);
    texto_columna(cifra(parcial), X0, PC, H, Fila_Parcial, capa, dX);
    texto_columna(cifra(zt), X0, PC, H, Fila_Terreno, capa, dX);
}

// Stations from a to b every e metres (e > 0), b itself once at the end.
std::vector<double> equidistantes(double a, double b, double e) {
    // From 0 to 25 every 10 gives 0, 10, 20, 25. Direction follows the sign of b - a, and equal
    // ends give a single station.
    const double largo = std::fabs(b - a), sentido = b >= a ? 1 : -1;
    const auto n = static_cast<std::int64_t>(std::floor(largo / e + 1e-9));
    std::vector<double> x;
    x.reserve(static_cast<std::size_t>(n) + 2);
    for (std::int64_t j = 0; j <= n; ++j) {
        const double d = static_cast<double>(j) * e;
        // Drops a station that would fall within a millimetre of b: from 0 to 20.0005 every 10,
        // the station at 20 is left out and the end stands for it.
        if (d > largo - kRepetido) break;
        x.push_back(a + sentido * d);
    }
    x.push_back(b);
    return x;
}

// Heights along polyline v at the abscissas, interpolated on their segment
// and extended from the end segments; a polyline drawn right to left is
// read from its left end.
std::vector<double> cotas_en(const std::vector<std::int32_t>& v, const std::vector<double>& x) {
    // The terrain routine takes 1-based arrays, so element 0 is left idle on the way in and
    // skipped on the way out. The result lines up with x index by index.
    VArray<double> xs, ys, est, z;
    const auto n = static_cast<std::int32_t>(v.size());
    xs.ReDim(n);
    ys.ReDim(n);
    const bool invertida = X(v.front()) > X(v.back());
    for (std::int32_t k = 1; k <= n; ++k) {
        // When reversed, k = 1 takes the last vertex, so the abscissas go in from the left end.
        const std::int32_t q = v[static_cast<std::size_t>(invertida ? n - k : k - 1)];
        xs[static_cast<std::size_t>(k)] = X(q);
        ys[static_cast<std::size_t>(k)] = Y(q);
    }
    est.ReDim(static_cast<std::int32_t>(x.size()));
    for (std::size_t k = 0; k < x.size(); ++k) est[k + 1] = x[k];
    cgeo_Terreno1().TR_Cotas_en_unTerreno_dando_DistOr(xs, ys, est, z);
    return std::vector<double>(z.begin() + 1, z.end());
}

// Every point's height becomes its Y, and what lies above the datum is
// stretched by the exaggeration.
void exagera(double PC, double DV) {
    // With PC = 100 and DV = 10, a point at 103 keeps 103 in z and moves to 130. This touches the
    // points of the whole drawing, so it has to run after the last step that reads true heights
    // from Y; a second run would store stretched heights. Points at or below the datum, the band
    // among them, do not move.
    auto& P = Dibujo_Actual.Pt;
    const std::int32_t n = std::min({P.nPtos, P.Y.UBound(), P.z.UBound()});
    for (std::int32_t k = 1; k <= n; ++k) {
        double& y = P.Y[static_cast<std::size_t>(k)];
        P.z[static_cast<std::size_t>(k)] = y;
        if (y > PC) y = PC + (y - PC) * DV;
    }
}

std::int32_t capa_banda() {
    Capa_Añade_Rapida(vlm::perfiles::Capa_Guitarra, VTrue, vlm::perfiles::Color_Guitarra, 0);
    return Dibujo_Actual.Cp.nocap;
}

bool empieza(const std::string& s, std::string_view p) { return s.compare(0, p.size(), p) == 0; }

}  // namespace

void Guitarra_Columna_Rasante(const std::string& Etiqueta, double X0, double Parcial, double Zt, double Zr,
                              double Roja, double PC, double H, std::int32_t Capa, double dX) {
    columna_comun(Etiqueta, X0, Parcial, Zt, PC, H, Capa, dX);
    texto_columna(cifra(Zr), X0, PC, H, Fila_Rasante, Capa, dX);
    // Compares the rounded text, so a difference of 0.004 leaves both rows empty instead of
    // printing 0.00.
    if (S_FM0(std::fabs(Roja), 2) == "0.00") return;
    // A positive value means terrain above grade and goes to the cut row. Terrain at 105.20 over a
    // grade of 103.00 prints 2.20 there; the sign is carried by the row alone.
    texto_columna(cifra(std::fabs(Roja)), X0, PC, H, Roja >= 0 ? Fila_Desmonte : Fila_Terraplen, Capa, dX);
}

void Guitarra_Columna_Terreno(const std::string& Etiqueta, double X0, double Parcial, double Zt, double PC, double H,
                              std::int32_t Capa, double dX) {
    columna_comun(Etiqueta, X0, Parcial, Zt, PC, H, Capa, dX);
}

// Moves existing diagram polylines under the band and labels them. Hay is only ever raised to 1,
// so the caller must start it at 0 to learn whether anything was found. The current layer is left
// at 3.
void Guitarra_Diagramas(double Y_Curvatura, double Y_Peralte, double& Hay, double H) {
    auto& d = Dibujo_Actual;
    d.Capa_Actual = 3;
    // One group of diagram polylines brought to its height; `rotula` is the
    // code whose vertices get their distance.
    auto grupo = [&](std::initializer_list<std::int32_t> tipos, std::int32_t rotula, double Y_Destino,
                     bool codigo_menos_sin_alto) {
        bool primero = true;
        double D = 0;
        std::unordered_set<std::int32_t> movidos, con_distancia, con_codigo;
        for (std::int32_t p = 1; p <= d.Cn.NoPoli && p <= d.Cn.Cn.UBound(); ++p) {
            const auto& c = d.Cn.Cn[static_cast<std::size_t>(p)];
            if (c.Ver.UBound() < 0) continue;
            const std::int32_t tipo = c.Ver[0];
            if (std::find(tipos.begin(), tipos.end(), tipo) == tipos.end()) continue;
            for (std::int32_t k = 1; k <= c.nVer && k <= c.Ver.UBound(); ++k) {
                const std::int32_t q = c.Ver[static_cast<std::size_t>(k)];
                if (q < 1 || q > d.Pt.nPtos) continue;
                if (primero) {
                    // The shift comes from the first vertex found, before it moves, and is used
                    // for the whole group, so the shape and relative heights within the group are
                    // kept.
                    D = Y_Destino - Y(q);
                    Hay = 1;
                    primero = false;
                }
                // A point shared by several diagram polylines moves once.
                if (movidos.insert(q).second) Y(q) += D;
                // Runs after the shift so that the label lands at the new height. The set keeps a
                // shared point from being labelled twice.
                if (tipo == rotula && con_distancia.insert(q).second)
                    Crea_Texto(S_FM(X(q), 3), X(q), Y(q), 300, H, "Simplex", 0, 0);
                const std::string codigo = q <= d.Pt.Codigo.UBound() ? d.Pt.Codigo[static_cast<std::size_t>(q)] : "";
                if (!codigo.empty() && con_codigo.insert(q).second) {
                    const double alto = codigo_menos_sin_alto && codigo[0] == '-' ? 0 : H;
                    Crea_Texto(" " + codigo, X(q), Y(q), 0, alto, "Simplex", 0, 0);
                }
            }
        }
    };
    // Types -101 to -103 form one group and -104 and -105 the other; only the -103 and -105 lines
    // get distances at their vertices.
    grupo({-101, -102, -103}, -103, Y_Peralte, true);
    grupo({-104, -105}, -105, Y_Curvatura, false);
}

// Draws the frame, the row lines and the titles, and then places any curvature and superelevation
// diagrams below. X0 and X1 are the abscissas of the profile's ends.
void Texto_cabecera(double X0, double X1, double PC, double H, std::int32_t Capa) {
    vlm::Atrapa("Texto_cabecera en  - Error nº ", [&] {
        auto& d = Dibujo_Actual;
        // Eight text records are reserved in one go: the datum label at base + 1 and seven row
        // titles from base + 2 to base + 8. Changing the number of titles means changing this 8
        // and the one that sets the count.
        const std::int32_t base = d.TeX.NoTex;
        registro_texto(base + 8);
        // With X0 = 0, X1 = 500, PC = 100 and H = 1 the frame spans -43 to 502 across and 98 down
        // to 44, with the title column ending at -2.
        const double izq = X0 - 43 * H, sep = X0 - 2 * H, dch = X1 + 2 * H, arriba = PC - 2 * H, abajo = PC - 56 * H;
        const std::int32_t P1 = punto(izq, arriba, "/", Capa), P2 = punto(sep, arriba, "/", Capa),
                           P3 = punto(dch, arriba, "/", Capa), P4 = punto(dch, abajo, "/", Capa),
                           P5 = punto(sep, abajo, "/", Capa), P6 = punto(izq, abajo, "/", Capa);
        polilinea({P6, P1, P2, P3, P4, P5, P6}, 0);
        polilinea({P2, P5}, 0);
        // Row lines are 8 text heights apart; the frame's own edges close the first and last rows.
        for (double k : {50, 42, 34, 26, 18, 10}) {
            const std::int32_t a = punto(dch, PC - k * H, "/", Capa);
            const std::int32_t b = punto(izq, PC - k * H, "/", Capa);
            polilinea({a, b}, 0);
        }
        // Guitarra_Deformacion_Pon later finds this label by its "PC=" prefix and its ROMANS
        // style, so neither can change alone.
        texto_cabecera(registro_texto(base + 1), "PC=" + S_FM0(PC, 2), X0 - 10 * H, PC + 0.2 * H, H, Capa);
        const std::pair<const char*, double> filas[] = {
            {"Perfil Nº", 54},        {"Distáncias a Origen", 48}, {"Distáncias Parciales", 40},
            {"Cotas de Terreno", 32}, {"Cotas de Rasante", 24},    {"Cotas Rojas Terraplen", 8},
            {"Cotas Rojas Desmonte", 16}};
        std::int32_t k = base + 2;
        for (const auto& [titulo, fila] : filas)
            texto_cabecera(registro_texto(k++), titulo, X0 - 41.5 * H, PC - fila * H, 2 * H, Capa);
        // The count has to be raised before the diagrams are placed: they add texts of their own,
        // which would otherwise land on the records just written.
        d.TeX.NoTex = base + 8;
        double hay = 0;
        Guitarra_Diagramas(PC - 62 * H, PC - 70 * H, hay, H);
        if (hay != 0) {
            texto_cabecera(añade_texto(), "Diagrama de Curvatura", X0 - 41.5 * H, PC - 62 * H, 2 * H, Capa);
            texto_cabecera(añade_texto(), "Diagrama de Peraltes", X0 - 41.5 * H, PC - 70 * H, 2 * H, Capa);
        }
    }, &vlm::informe_errores);
}

void Guitarra_Terreno(std::int32_t& Pol, double& PC, double& H, double& DV, double& E, std::int16_t& Todos,
                      std::int16_t& Nombres) {
    vlm::Atrapa("Guitarra_Terreno en  - Error nº ", [&] {
        auto& d = Dibujo_Actual;
        if (Pol < 1) return;
        if (Pol > d.Cn.NoPoli) {
            vlm::platform::dialogos().MsgBox("Hay " + numero(static_cast<long long>(d.Cn.NoPoli)) +
                                                 "y has puesto la nº" + numero(static_cast<long long>(Pol)),
                                             msg::Critical, "Guitarra:");
            return;
        }
        // By vertices, E may be 0 or at least 1; by spacing it must be at least 1. A value of 0.5
        // is refused in both modes, and the negated comparison also refuses a NaN.
        const bool por_vertices = Todos == 1;
        // Stations every E metres need a spacing of a metre or more.
        if ((E < 1 && E != 0) || (!por_vertices && !(E >= 1))) {
            vlm::platform::dialogos().MsgBox("la equidistacia debe der mayor de un metro <" + numero(E) + ")>",
                                             msg::Critical, "Guitarra:");
            return;
        }
        if (H <= 0) H = 1;
        if (DV == 0) DV = 1;
        // Read before the layer is made, so a polyline with too few vertices fails with nothing
        // drawn.
        const std::vector<std::int32_t> v = vertices(Pol);
        const std::int32_t capa = capa_banda();
        Texto_cabecera(X(v.front()), X(v.back()), PC, H, capa);

        struct Estacion {
            double x, z;
            std::int32_t punto;  // the terrain point; 0 until made
            std::string nombre;
        };
        std::vector<Estacion> est;
        if (por_vertices) {
            for (std::int32_t q : v) {
                const auto& N = d.Pt.Nmb;
                std::string nombre = q <= N.UBound() ? N[static_cast<std::size_t>(q)] : "";
                // A name of "/" is treated as no name, so the station falls back to its number.
                if (nombre == "/") nombre.clear();
                est.push_back({X(q), Y(q), q, std::move(nombre)});
            }
        } else {
            const std::vector<double> x = equidistantes(X(v.front()), X(v.back()), E);
            const std::vector<double> z = cotas_en(v, x);
            for (std::size_t k = 0; k < x.size(); ++k) est.push_back({x[k], z[k], 0, {}});
        }
        std::int32_t primero = 0, ultimo = 0;
        for (std::size_t k = 0; k < est.size(); ++k) {
            auto& e = est[k];
            // Vertices reuse their own terrain point; only sampled stations need a new one.
            if (e.punto == 0) e.punto = punto(e.x, e.z, "/", capa);
            const std::int32_t datum = punto(e.x, PC, "/", capa);
            linea(e.punto, datum, capa);
            if (k == 0) primero = datum;
            ultimo = datum;
            const std::string etiqueta =
                Nombres != 0 && !e.nombre.empty() ? e.nombre : "P" + std::to_string(k + 1);
            const double parcial = k == 0 ? 0 : e.x - est[k - 1].x;
            Guitarra_Columna_Terreno(etiqueta, e.x, parcial, e.z, PC, H, capa, 0);
        }
        linea(primero, ultimo, capa);
        // Comes after the columns, whose verticals share these points and so stretch with the
        // terrain.
        exagera(PC, DV);
        Limpia_Textos();
    }, &vlm::informe_errores);
}

// Adds a copy of polyline Pol sampled every E metres, or at its own abscissas when E is not
// positive. True is set only after the polyline step is reached, so an error on the way returns
// false.
bool Pol_crea_Terreno_Equid(std::int32_t Pol, double E) {
    bool hecho = false;
    vlm::Atrapa("Pol_crea_Terreno_Equid en  - Error nº ", [&] {
        const std::vector<std::int32_t> v = vertices(Pol);
        std::vector<double> x;
        if (E > 0) {
            x = equidistantes(X(v.front()), X(v.back()), E);
        } else {
            for (std::int32_t q : v) x.push_back(X(q));
        }
        const std::vector<double> z = cotas_en(v, x);
        const std::int32_t capa = Dibujo_Actual.Cp.nocap;
        std::vector<std::int32_t> nuevos;
        nuevos.reserve(x.size());
        for (std::size_t k = 0; k < x.size(); ++k) {
            Punto_crea("", x[k], z[k], 0, "", capa);
            nuevos.push_back(Dibujo_Actual.Pt.nPtos);
        }
        // A polyline whose ends share one abscissa yields a single station when sampled by
        // spacing, and no line is made from it.
        if (nuevos.size() < 2) return;
        polilinea(nuevos, capa);
        hecho = true;
    }, &vlm::informe_errores);
    return hecho;
}

// Straight interpolation that ignores vertical curves. It expects vertices running left to right,
// as Guitarra_Rasante arranges beforehand. With (0,100) and (100,105), abscissa 40 gives 102, and
// 120 gives 106 by extending the last segment.
double Rasante_Cota_en_X(double X0, std::int32_t Ras, double) {
    const std::vector<std::int32_t> v = vertices(Ras);
    auto recta = [&](std::int32_t a, std::int32_t b) {
        const double xa = X(a), xb = X(b);
        // A vertical segment has no slope to follow and yields 0.
        if (xa == xb) return 0.0;
        return Y(a) + (X0 - xa) * (Y(b) - Y(a)) / (xb - xa);
    };
    for (std::size_t b = 1; b < v.size(); ++b) {
        const double xa = X(v[b - 1]), xb = X(v[b]);
        if (xa <= X0 && X0 <= xb && xa != xb) return recta(v[b - 1], v[b]);
    }
    if (X0 < X(v.front())) return recta(v[0], v[1]);
    return recta(v[v.size() - 2], v.back());
}

// Builds a temporary terrain line, draws the frame and a column per terrain vertex, labels the
// grade line, exaggerates the heights, and finally removes the temporary line.
void Guitarra_Rasante(std::int32_t& Trr, std::int32_t& Ras, double& PC, double& H, double& DV, double& E) {
    vlm::Atrapa("Guitarra_Rasante - Error nº ", [&] {
        auto& d = Dibujo_Actual;
        if (Trr < 1 || Ras < 1) return;
        // Both indices are checked before anything is added, and the message title tells which one
        // is wrong.
        for (auto [p, titulo] : {std::pair{Trr, "Terreno:"}, std::pair{Ras, "Rasante:"}}) {
            if (p <= d.Cn.NoPoli) continue;
            vlm::platform::dialogos().MsgBox("Hay " + numero(static_cast<long long>(d.Cn.NoPoli)) +
                                                 "y has puesto la nº" + numero(static_cast<long long>(p)),
                                             msg::Critical, titulo);
            return;
        }
        vertices(Ras);  // a grade line of fewer than two vertices fails here, before anything is drawn
        const std::int32_t capa = capa_banda();

        // The terrain line: the sections of the current axis by chainage (a
        // chainage given twice is one station), else the terrain resampled.
        struct Seccion {
            double pk, z;
        };
        std::vector<Seccion> sec;
        const std::int32_t eje = Eje_De_Trabajo();
        for (std::int32_t i = 1; i <= Dibujos.N && i <= Dibujos.D.UBound(); ++i) {
            const auto& r = Dibujos.D[static_cast<std::size_t>(i)];
            if (r.CLASE != "PERFIL" || r.Cb.Eje() != eje) continue;
            sec.push_back({r.Cb.Pk, r.Cb.ZEje});
        }
        // The sort is stable, so of several sections at one chainage the one from the earliest
        // drawing is kept by the step that follows.
        std::stable_sort(sec.begin(), sec.end(), [](const Seccion& a, const Seccion& b) { return a.pk < b.pk; });
        sec.erase(std::unique(sec.begin(), sec.end(),
                              [](const Seccion& a, const Seccion& b) { return std::fabs(b.pk - a.pk) < kRepetido; }),
                  sec.end());
        std::int32_t capa_T = 1;
        // A single section cannot make a line, so fewer than two fall back to sampling polyline
        // Trr.
        if (sec.size() >= 2) {
            std::vector<std::int32_t> v;
            for (const auto& s : sec) v.push_back(punto(s.pk, s.z, "", 0));
            polilinea(v, 1);
        } else {
            if (!Pol_crea_Terreno_Equid(Trr, E)) return;
            capa_T = pol(d.Cn.NoPoli).Capa;
        }
        // The temporary line is last at this moment. Its index is kept because the lines drawn
        // from here on are added after it.
        const std::int32_t T = d.Cn.NoPoli;
        if (H <= 0) H = 1;
        if (DV == 0) DV = 1;
        const std::vector<std::int32_t> t = vertices(T);
        Texto_cabecera(X(t.front()), X(t.back()), PC, H, capa);
        // Must precede the height lookups, which search for a segment with ascending abscissas.
        Pol_ordena_Izq_Dch(Ras, 0);
        const std::int32_t capa_ras = pol(Ras).Capa;
        // Vertical curves from the vertices' Kv: drawn as their own line on
        // layer 2, followed by the columns, labelled above the profile.
        const vlm::rasante::Traza kv = vlm::rasante::Calcula_KV_Rasante(Ras);
        const bool curvas = kv.m() > 0;
        if (curvas) {
            std::vector<std::int32_t> v;
            for (std::int32_t k = 1; k <= kv.m(); ++k)
                v.push_back(punto(kv.X[static_cast<std::size_t>(k)], kv.Y[static_cast<std::size_t>(k)],
                                  kv.Rotulo[static_cast<std::size_t>(k)], 0));
            polilinea(v, 2);
            pol(Ras).Ver[0] = 0;
        }

        std::int32_t primero = 0, ultimo = 0;
        for (std::size_t l = 0; l < t.size(); ++l) {
            const std::int32_t w = t[l];
            const double xw = X(w), yw = Y(w);
            const std::int32_t datum = punto(xw, PC, "/", capa);
            linea(w, datum, capa);
            if (l == 0) primero = datum;
            ultimo = datum;
            // With curves the height comes from the parabola, otherwise from the straights.
            // Subtracting it from the terrain height makes cut positive.
            const double zr = curvas ? vlm::rasante::Kv_Ras(xw, Ras, yw) : Rasante_Cota_en_X(xw, Ras, yw);
            const double parcial = l == 0 ? 0 : xw - X(t[l - 1]);
            Guitarra_Columna_Rasante("P" + std::to_string(l + 1), xw, parcial, yw, zr, yw - zr, PC, H, capa, 0);
            const std::int32_t g = punto(xw, zr, "", 0);
            // The segment between grade and terrain takes the grade line's layer in cut and the
            // terrain's layer in fill.
            linea(g, w, yw - zr >= 0 ? capa_ras : capa_T);
        }
        linea(primero, ultimo, capa);

        // The grade vertices' labels on one line above the exaggerated profile,
        // anchored at their exaggerated point.
        auto rotulo = [&](const std::string& texto, double x, double y, double y_texto, double angulo) {
            Crea_Texto(texto, x, y_texto, angulo, H, "", 0, 0);
            T_Texto& tx = registro_texto(d.TeX.NoTex);
            tx.Tipo = "1";
            tx.X3 = x;
            // exagera moves points, not texts, so the anchor is stretched here by the same formula
            // to meet its point afterwards.
            tx.Y3 = PC + (y - PC) * DV;
            tx.CAP = 3;
        };
        const std::vector<std::int32_t> r = vertices(Ras);
        // The highest extent is stretched too and three text heights are added, which puts the
        // vertex labels in one row clear of the profile.
        const double y_rotulo = PC + (d.Zm.MaxY - PC) * DV + 3 * H;
        for (std::size_t m = 0; m < r.size(); ++m) {
            const std::int32_t q = r[m];
            std::int16_t ancho = 0;
            std::string s = " V- " + std::to_string(m + 1) + "# PK  = " + PK_a_Texto(X(q), ancho) +
                            "# Cota= " + S_FM0(Y(q), 3);
            // Gradient in percent towards the next vertex: from (0,100) to (200,104) it is
            // 2.00000. The last vertex and a vertical step get none.
            if (m + 1 < r.size() && X(r[m + 1]) != X(q))
                s += "# Pte = " + S_FM0(100 * (Y(r[m + 1]) - Y(q)) / (X(r[m + 1]) - X(q)), 5);
            // With curves present their own label replaces the whole text; that list counts from
            // 1, hence m + 1.
            if (curvas && m + 1 < kv.Rotulo_Vertice.size()) s = kv.Rotulo_Vertice[m + 1];
            rotulo(s, X(q), Y(q), y_rotulo, 0);
        }
        // The named curve points (where each curve starts and ends).
        for (std::int32_t k = 1; k <= kv.m(); ++k) {
            const auto i = static_cast<std::size_t>(k);
            const std::string& n = kv.Rotulo[i];
            if (n.empty() || n == "/") continue;
            std::int16_t ancho = 0;
            rotulo(n + "  PK= " + PK_a_Texto(kv.X[i], ancho) + "  ZR= " + S_FM0(kv.Y[i], 3), kv.X[i], kv.Y[i],
                   PC + (kv.Y[i] - PC) * DV + 3 * H, 300);
        }
        // Every label above was worked out from true heights, so the stretch has to wait until
        // here.
        exagera(PC, DV);

        // The resampled or gathered terrain line goes; what remains is
        // ordinary drawing, no longer a terrain and a grade line.
        auto& C = d.Cn;
        // Closes the gap left by T. Trr and Ras were there before T was created and have lower
        // indices, so they stay valid; the lines drawn later each move down by one.
        for (std::int32_t p = T; p < C.NoPoli; ++p)
            C.Cn[static_cast<std::size_t>(p)] = std::move(C.Cn[static_cast<std::size_t>(p + 1)]);
        C.Cn[static_cast<std::size_t>(C.NoPoli)] = udt_Conexion{};
        --C.NoPoli;
        for (std::int32_t p = 1; p <= C.NoPoli; ++p)
            if (C.Cn[static_cast<std::size_t>(p)].Ver.UBound() >= 0) C.Cn[static_cast<std::size_t>(p)].Ver[0] = 0;
        Limpia_Textos();
    }, &vlm::informe_errores);
}

// Shows the exaggeration as text, trying three places in turn: an existing label is rewritten,
// otherwise one is set beside the datum label, otherwise at the upper left of the drawing's
// extents.
void vlm::perfiles::Guitarra_Deformacion_Pon(double DV) {
    auto& t = Dibujo_Actual.TeX;
    const std::string texto = std::string(Texto_Deformacion) + numero(DV);
    const std::int32_t n = std::min(t.NoTex, t.TeX.UBound());
    // Searches backwards, so with several labels the latest is updated and the others are left
    // alone.
    for (std::int32_t k = n; k >= 1; --k) {
        T_Texto& r = t.TeX[static_cast<std::size_t>(k)];
        if (!empieza(r.Text, Texto_Deformacion)) continue;
        r.Text = texto;
        return;
    }
    // Left of the band's datum label, on its line and layer.
    for (std::int32_t k = n; k >= 1; --k) {
        // Taken as a copy because adding a text can move the array while its position and layer
        // are still needed.
        const T_Texto r = t.TeX[static_cast<std::size_t>(k)];
        if (!empieza(r.Text, "PC=") || r.estilo != "ROMANS") continue;
        // The datum label stands 10 text heights left of the profile start; 31.5 more make 41.5,
        // the column where the row titles begin.
        texto_cabecera(añade_texto(), texto, r.X1 - 31.5 * r.Alto, r.Y1, r.Alto, r.CAP);
        return;
    }
    const auto& z = Dibujo_Actual.Zm;
    texto_cabecera(añade_texto(), texto, z.MinX, z.MaxY, 1, Dibujo_Actual.Capa_Actual);
}
