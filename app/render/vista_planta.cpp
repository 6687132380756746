#include "app/render/vista_planta.h"

#include "app/render/rotulos_retenidos.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>
#include <vector>

#include "app/core/entities/formas.h"
#include "app/core/entities/puntos.h"
#include "app/core/entities/vista3d.h"
#include "app/core/model/capas.h"
#include "app/core/model/estado.h"
#include "app/core/model/extension_dibujo.h"
#include "app/core/model/foto_geometria.h"
#include "app/core/model/interaccion.h"
#include "app/core/model/limpieza.h"
#include "app/core/servicios/entidades.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/textos_valor.h"
#include "app/core/util/topografia.h"
#include "common/texto.h"
#include "app/render/colores_cota.h"
#include "app/render/escalas_vista.h"
#include "app/render/estado_planta.h"
#include "app/render/geometria_vista.h"
#include "app/render/redibujo_planta.h"
#include "app/render/salida.h"
#include "app/render/teselas_planta.h"
#include "common/hilos.h"
#include "platform/gdi/gdi_qt.h"
#include "app/render/servicios_render.h"
#include "app/render/triangulos.h"
#include "app/render/vista_3d.h"
#include "app/render/vista_3d_control.h"

namespace gdi = vlm::platform;

namespace vlm::render {

t_Rotulos_Puntos Rotulos_Puntos;
std::int32_t Punto_Actual = 0;
std::int32_t Puntos_Visibles = 0;
std::int64_t Extensiones_Contadas = 0;

namespace {

std::string clase_actual() {
    const auto a = Dibujos.a;
    if (a < 0 || a > Dibujos.D.UBound()) return {};
    return Dibujos.D[static_cast<std::size_t>(a)].CLASE;
}

bool capa_visible(std::int32_t capa) {
    const auto& C = Dibujo_Actual.Cp;
    if (capa < 0 || capa > C.nocap || capa > C.Capas.UBound()) return false;
    return es_cierto(C.Capas[static_cast<std::size_t>(capa)].activa);
}

std::string recorta(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// One running count of the extents: the first entity sets, the others widen.
struct Extension {
    Caja_Dibujo& z;
    bool& hay;
    explicit Extension(Caja_Dibujo& c) : z(c), hay(c.hay) {}
    void cuenta(double x, double y, double zz, bool con_z) {
        if (!hay) {
            z.MaxX = z.MinX = x;
            z.MaxY = z.MinY = y;
            z.MaxZ = z.MinZ = zz;
            hay = true;
            return;
        }
        z.MaxX = std::max(z.MaxX, x);
        z.MinX = std::min(z.MinX, x);
        z.MaxY = std::max(z.MaxY, y);
        z.MinY = std::min(z.MinY, y);
        if (con_z) {
            z.MaxZ = std::max(z.MaxZ, zz);
            z.MinZ = std::min(z.MinZ, zz);
        }
    }
    void ensancha(double x, double y) const {
        z.MaxX = std::max(z.MaxX, x);
        z.MinX = std::min(z.MinX, x);
        z.MaxY = std::max(z.MaxY, y);
        z.MinY = std::min(z.MinY, y);
    }
};

// The parts of the drawing whose extent is counted, and what it shows.
struct Fuente {
    const u_Puntos& P;
    const u_Triangulos& R;
    const u_Conexiones& Cn;
    const u_Texto& T;
    const u_Capas& Cp;
    const T_Puntos& Pun;
    const T_Polilineas& Pols;
    const T_Mdt& Tri;
    bool actual;  // the current drawing: its damage is marked for the repair
    void marca(std::int32_t m) const {
        if (actual && m != 0) Marca_Pon(m);
    }
    // A drawing without layers has none switched off: all it holds shows.
    bool sin_capas() const { return Cp.nocap <= 0; }
    bool visible(std::int32_t capa) const {
        if (sin_capas()) return true;
        if (capa < 0 || capa > Cp.nocap || capa > Cp.Capas.UBound()) return false;
        return es_cierto(Cp.Capas[static_cast<std::size_t>(capa)].activa);
    }
    // Whether what lies on `capa` counts; one on no layer of the drawing is
    // marked `m` for the repair and left out.
    bool cuenta_en(std::int32_t capa, std::int32_t m) const {
        if (sin_capas()) return true;
        if (capa < 1 || capa > Cp.nocap) {
            marca(m);
            return false;
        }
        return visible(capa);
    }
};

std::int32_t N(double v) { return static_cast<std::int32_t>(std::nearbyint(v)); }

// The extents of a range of points or corners, as the running count makes
// them: the first sets, the others widen, a tie keeping the earlier value.
// Ranges joined in order give what one pass gives, unless a coordinate is
// not a number (which the order decides): `raro` then.
struct Caja_Tramo {
    bool hay = false, raro = false;
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0, z0 = 0, z1 = 0;
    std::int64_t n = 0;
    void pon(double x, double y, double z) {
        raro = raro || std::isnan(x) || std::isnan(y) || std::isnan(z);
        ++n;
        if (!hay) {
            x0 = x1 = x, y0 = y1 = y, z0 = z1 = z;
            hay = true;
            return;
        }
        x1 = std::max(x1, x), x0 = std::min(x0, x);
        y1 = std::max(y1, y), y0 = std::min(y0, y);
        z1 = std::max(z1, z), z0 = std::min(z0, z);
    }
    void pon_xy(double x, double y) {
        raro = raro || std::isnan(x) || std::isnan(y);
        if (!hay) {
            x0 = x1 = x, y0 = y1 = y;
            hay = true;
            return;
        }
        x1 = std::max(x1, x), x0 = std::min(x0, x);
        y1 = std::max(y1, y), y0 = std::min(y0, y);
    }
};

// A large drawing's passes go on the threads, in ranges joined in order.
bool en_hilos(std::int64_t n) { return Teselas_Planta.Extension_en_Trozos && n >= Teselas_Planta.Umbral; }

template <class F>
std::vector<Caja_Tramo> por_tramos(std::size_t desde, std::size_t hasta, F f) {
    const std::size_t n = hasta - desde;
    std::vector<Caja_Tramo> t(Trozos_de(n));
    En_Trozos(n, t.size(), [&](std::size_t a, std::size_t b, std::size_t k) {
        Caja_Tramo c;
        for (std::size_t i = desde + a; i < desde + b; ++i) f(c, i);
        t[k] = c;
    });
    return t;
}

// Points 1..nc on layers that are on, into the count; how many were counted.
std::int64_t cuenta_puntos(Extension& e, const Fuente& F, std::int32_t nc) {
    const auto& P = F.P;
    const std::int32_t nocap = F.Cp.nocap;
    std::int64_t contados = 0;
    const auto secuencial = [&] {
        contados = 0;
        for (std::int32_t i = 1; i <= nc; ++i) {
            const auto k = static_cast<std::size_t>(i);
            if (F.cuenta_en(P.CapaP[k], Marca_Puntos)) e.cuenta(P.X[k], P.Y[k], P.z[k], true), ++contados;
        }
    };
    if (nc < 1 || !en_hilos(nc) || e.hay) {
        secuencial();
        return contados;
    }
    std::vector<char> visible(static_cast<std::size_t>(std::max(nocap, 0)) + 1, 0);
    for (std::int32_t c = 1; c <= nocap; ++c) visible[static_cast<std::size_t>(c)] = F.visible(c) ? 1 : 0;
    std::atomic<bool> sin_capa{false};
    const auto* capa = P.CapaP.data();
    const double *X = P.X.data(), *Y = P.Y.data(), *Z = P.z.data();
    const bool todas = F.sin_capas();
    const auto tramos = por_tramos(1, static_cast<std::size_t>(nc) + 1, [&](Caja_Tramo& t, std::size_t k) {
        if (todas) return t.pon(X[k], Y[k], Z[k]);
        const std::int32_t c = capa[k];
        if (c < 1 || c > nocap) {
            sin_capa.store(true, std::memory_order_relaxed);
            return;
        }
        if (visible[static_cast<std::size_t>(c)]) t.pon(X[k], Y[k], Z[k]);
    });
    if (sin_capa.load()) F.marca(Marca_Puntos);
    for (const auto& t : tramos)
        if (t.raro) {
            secuencial();
            return contados;
        }
    for (const auto& t : tramos) {
        if (!t.hay) continue;
        contados += t.n;
        e.cuenta(t.x0, t.y0, t.z0, true);
        e.cuenta(t.x1, t.y1, t.z1, true);
    }
    return contados;
}

// The extremes of points 1..nP in X and Y and the points that hold each
// (a few at most); `raro` when that cannot tell the corners' extremes (a
// coordinate not a number, an extreme of 0 whose sign the order would pick,
// too many points on one).
struct Extremos_Puntos {
    static constexpr int Cupo = 4;
    bool hay = false, raro = false;
    double v[4] = {0, 0, 0, 0};  // min X, max X, min Y, max Y
    std::int32_t quien[4][Cupo] = {};
    int n[4] = {0, 0, 0, 0};
    void pon(int d, double x, std::int32_t k) {
        const bool mejor = d % 2 == 0 ? x < v[d] : x > v[d];
        if (mejor) v[d] = x, n[d] = 0;
        if (x == v[d]) {
            if (n[d] < Cupo) quien[d][n[d]] = k;
            ++n[d];
        }
    }
    void pon(double x, double y, std::int32_t k) {
        if (std::isnan(x) || std::isnan(y)) raro = true;
        if (!hay) {
            v[0] = v[1] = x, v[2] = v[3] = y;
            hay = true;
        }
        pon(0, x, k), pon(1, x, k), pon(2, y, k), pon(3, y, k);
    }
    void junta(const Extremos_Puntos& o) {
        raro = raro || o.raro;
        if (!o.hay) return;
        if (!hay) {
            *this = o;
            return;
        }
        for (int d = 0; d < 4; ++d) {
            const bool mejor = d % 2 == 0 ? o.v[d] < v[d] : o.v[d] > v[d];
            if (mejor) v[d] = o.v[d], n[d] = 0;
            if (o.v[d] == v[d])
                for (int i = 0; i < o.n[d]; ++i) {
                    if (n[d] < Cupo) quien[d][n[d]] = i < Cupo ? o.quien[d][i] : 0;
                    ++n[d];
                }
        }
    }
};

// The corners' extremes of triangles t..nt read off the points, in passes
// in memory order: when each extreme of all the points is a corner of a
// triangle of real points, the corners reach exactly as far. False when
// that cannot tell; then the walk over every corner does.
bool extension_por_los_puntos(Extension& e, const Fuente& F, std::int32_t t, std::int32_t nt, std::int32_t nP) {
    const auto& R = F.R;
    const auto& P = F.P;
    if (nP < 1 || t > nt) return false;
    const auto m = static_cast<std::size_t>(nP);
    const double *X = P.X.data(), *Y = P.Y.data();
    std::vector<Extremos_Puntos> partes(Trozos_de(m));
    En_Trozos(m, partes.size(), [&](std::size_t a, std::size_t b, std::size_t k) {
        Extremos_Puntos x;
        for (std::size_t i = a + 1; i <= b; ++i) x.pon(X[i], Y[i], static_cast<std::int32_t>(i));
        partes[k] = x;
    });
    Extremos_Puntos x;
    for (const auto& p : partes) x.junta(p);
    if (!x.hay || x.raro) return false;
    for (int d = 0; d < 4; ++d)
        if (x.v[d] == 0 || x.n[d] > Extremos_Puntos::Cupo) return false;
    const std::int32_t *v1 = R.V1.data(), *v2 = R.V2.data(), *v3 = R.V3.data();
    const auto real = [nP](std::int32_t p) { return p >= 1 && p <= nP; };
    std::atomic<int> hallados{0};  // bit d: extreme d is a corner
    const auto ini = static_cast<std::size_t>(t), n = static_cast<std::size_t>(nt) + 1 - ini;
    En_Trozos(n, Trozos_de(n), [&](std::size_t a, std::size_t b, std::size_t) {
        constexpr std::size_t Tanda = 4096;  // between looks at what the others found
        for (std::size_t i = ini + a; i < ini + b; i += Tanda) {
            int ya = hallados.load(std::memory_order_relaxed);
            if (ya == 15) return;
            const std::size_t j = std::min(ini + b, i + Tanda);
            for (int d = 0; d < 4; ++d) {
                if (ya & (1 << d)) continue;
                for (int q = 0; q < x.n[d]; ++q) {
                    const std::int32_t c = x.quien[d][q];
                    int hay = 0;
                    for (std::size_t k = i; k < j; ++k)
                        // Without branches: each test as 0 or 1, so the loop vectorises.
                        hay |= (int{v1[k] == c} | int{v2[k] == c} | int{v3[k] == c}) & int{real(v1[k])} &
                               int{real(v2[k])} & int{real(v3[k])};
                    if (hay) {
                        ya = hallados.fetch_or(1 << d, std::memory_order_relaxed) | (1 << d);
                        break;
                    }
                }
            }
        }
    });
    if (hallados.load() != 15) return false;
    e.ensancha(x.v[0], x.v[2]);
    e.ensancha(x.v[1], x.v[3]);
    return true;
}

// The corners of triangles 0..nt that are all real points (1..nP) into the
// count; the heights only from the first corner when nothing was counted.
void cuenta_triangulos(Extension& e, const Fuente& F, std::int32_t nt, std::int32_t nP) {
    const auto& R = F.R;
    const auto& P = F.P;
    const std::int32_t *v1 = R.V1.data(), *v2 = R.V2.data(), *v3 = R.V3.data();
    const auto real = [nP](std::int32_t p) { return p >= 1 && p <= nP; };
    const auto bueno = [&](std::size_t k) { return real(v1[k]) && real(v2[k]) && real(v3[k]); };
    std::int32_t t = 0;
    const auto secuencial = [&] {
        for (; t <= nt; ++t) {
            const auto k = static_cast<std::size_t>(t);
            if (!bueno(k)) continue;
            for (const std::int32_t p : {v1[k], v2[k], v3[k]}) {
                const auto q = static_cast<std::size_t>(p);
                e.cuenta(P.X[q], P.Y[q], P.z[q], false);
            }
        }
    };
    if (nt < 0 || !en_hilos(std::int64_t(nt) + 1)) return secuencial();
    // The first real triangle alone when it sets the heights.
    if (!e.hay) {
        while (t <= nt && !bueno(static_cast<std::size_t>(t))) ++t;
        if (t > nt) return;
        const auto k = static_cast<std::size_t>(t);
        for (const std::int32_t p : {v1[k], v2[k], v3[k]}) {
            const auto q = static_cast<std::size_t>(p);
            e.cuenta(P.X[q], P.Y[q], P.z[q], false);
        }
        ++t;
    }
    if (extension_por_los_puntos(e, F, t, nt, nP)) return;
    const double *X = P.X.data(), *Y = P.Y.data();
    const auto tramos = por_tramos(static_cast<std::size_t>(t), static_cast<std::size_t>(nt) + 1,
                                   [&](Caja_Tramo& c, std::size_t k) {
        if (!bueno(k)) return;
        for (const std::int32_t p : {v1[k], v2[k], v3[k]}) {
            const auto q = static_cast<std::size_t>(p);
            c.pon_xy(X[q], Y[q]);
        }
    });
    for (const auto& c : tramos)
        if (c.raro) return secuencial();
    for (const auto& c : tramos) {
        if (!c.hay) continue;
        e.ensancha(c.x0, c.y0);
        e.ensancha(c.x1, c.y1);
    }
}


// The box an arc or circle record draws: a circle's whole, an arc's ends
// and the quadrant points its sweep passes. False for any other polyline.
bool caja_de_curva(const u_Puntos& P, const udt_Conexion& pol, Extension& e) {
    const std::int32_t tipo = pol.Ver.UBound() >= 0 ? pol.Ver[0] : 0;
    if (tipo < 2 || tipo > 5) return false;
    double Xc = 0, Yc = 0, R = 0;
    if (vlm::Circulo_de_Registro(P, pol, Xc, Yc, R)) {
        e.ensancha(Xc - R, Yc - R);
        e.ensancha(Xc + R, Yc + R);
        return true;
    }
    if (!vlm::Circulo_de_Curva(P, pol, Xc, Yc, R)) return false;
    // Circulo_de_Curva has checked the arc's three points.
    double a[3];
    for (std::size_t k = 1; k <= 3; ++k) {
        const auto q = static_cast<std::size_t>(pol.Ver[k]);
        a[k - 1] = std::atan2(P.Y[q] - Yc, P.X[q] - Xc);
    }
    constexpr double vuelta = 2 * 3.14159265358979323846;
    const auto giro = [&](double desde, double hasta) { return std::fmod(hasta - desde + 2 * vuelta, vuelta); };
    // Counter-clockwise when the middle point lies on the way from the first
    // to the last that way round.
    const bool antihorario = giro(a[0], a[1]) < giro(a[0], a[2]);
    const double ini = antihorario ? a[0] : a[2], barrido = antihorario ? giro(a[0], a[2]) : giro(a[2], a[0]);
    for (int c = 0; c < 4; ++c) {
        const double ang = c * vuelta / 4;
        if (giro(ini, ang) <= barrido) e.ensancha(Xc + R * std::cos(ang), Yc + R * std::sin(ang));
    }
    return true;
}

// Where what the drawing shows lies: points on layers that are on (all of
// them when they are shown or nothing else is), polylines on layers that are
// on by their vertices and an arc or circle record by its curve, texts that
// hold something by Esquinas_Texto, the model's triangles of real points,
// and for the current drawing its shown blocks and photo. The zoom to
// extents and the printed sheets take this one count. `solo_puntos_polis`
// leaves texts, the model and the photo out; `puntos`, when given, gets how
// many points were counted.
Caja_Dibujo extension_de(const Fuente& F, bool solo_puntos_polis, std::int64_t* puntos = nullptr) {
    Caja_Dibujo caja;
    Extension e{caja};
    const auto& P = F.P;
    // Only what the arrays really hold is read.
    const std::int32_t nP = std::clamp(std::min({P.nPtos, P.X.UBound(), P.Y.UBound(), P.z.UBound()}), 0, P.nPtos);
    const bool hay_otros = F.Cn.NoPoli > 0 || F.T.NoTex > 0;
    const bool ver_textos = F.Pun.posNum == 1;
    // Every point 1..nP counted: no triangle corner can widen the extents.
    bool todos_los_puntos = false;
    if (F.Pun.DibujaPtos == 1 || !hay_otros) {
        const std::int32_t nc = std::min(nP, P.CapaP.UBound());
        if (nc < nP) F.marca(Marca_Puntos);
        const std::int64_t contados = cuenta_puntos(e, F, nc);
        todos_los_puntos = contados == nP && nP > 0;
        if (puntos) *puntos = contados;
    } else if (puntos) {
        *puntos = 0;
    }
    const auto& C = F.Cn;
    if (F.Pols.DibujaPol == 1 && C.NoPoli > 0) {
        const std::int32_t np = std::min(C.NoPoli, C.Cn.UBound());
        for (std::int32_t i = 1; i <= np; ++i) {
            const auto& pol = C.Cn[static_cast<std::size_t>(i)];
            if (!F.cuenta_en(pol.Capa, 0)) continue;
            const std::int32_t nv = std::min(pol.nVer, pol.Ver.UBound());
            bool alguno = false;
            for (std::int32_t v = 1; v <= nv; ++v) {
                const std::int32_t p = pol.Ver[static_cast<std::size_t>(v)];
                if (p < 1 || p > nP) continue;
                const auto k = static_cast<std::size_t>(p);
                e.cuenta(P.X[k], P.Y[k], P.z[k], true);
                alguno = true;
            }
            if (alguno) caja_de_curva(P, pol, e);
        }
    }
    const auto& T = F.T;
    // A count beyond the array is read as the array (the repair sets it).
    const std::int32_t nT = std::min(T.NoTex, T.TeX.UBound());
    if (nT != T.NoTex) F.marca(Marca_Textos);
    if (!solo_puntos_polis) {
        if (ver_textos) {
            for (std::int32_t i = 1; i <= nT; ++i) {
                const auto& t = T.TeX[static_cast<std::size_t>(i)];
                // A text of blanks shows nothing.
                if (!F.cuenta_en(t.CAP, Marca_Textos) || recorta(t.Text).empty()) continue;
                for (const auto& [x, y] : Esquinas_Texto(t)) e.cuenta(x, y, 0, false);
            }
        }
        // Only indices of real points count: point 0 is no point and would
        // pull the extents to (0, 0).
        const auto& R = F.R;
        const bool modelo_visible = F.Tri.DibujarTrianulos == 1 || F.Tri.DibujarCurvado == 1;
        const std::int32_t nt =
            R.NoTri >= 0 && modelo_visible ? std::min({R.NoTri, R.V1.UBound(), R.V2.UBound(), R.V3.UBound()}) : -1;
        if (!todos_los_puntos || !Teselas_Planta.Extension_en_Trozos) cuenta_triangulos(e, F, nt, nP);
    }
    if (!F.actual) return caja;
    // The blocks the last redraw drew (a side of 0 is none).
    if (Dibujo_Actual.Mostrar_Bloques == 1) {
        const double* b = Transitorio.Extension_Bloques;
        if (!e.hay && (b[0] != 0 || b[1] != 0 || b[2] != 0 || b[3] != 0)) {
            e.cuenta(b[1], b[3], 0, false);
            e.ensancha(b[0], b[2]);
        } else if (e.hay) {
            if (b[0] != 0) caja.MaxX = std::max(caja.MaxX, b[0]);
            if (b[1] != 0) caja.MinX = std::min(caja.MinX, b[1]);
            if (b[2] != 0) caja.MaxY = std::max(caja.MaxY, b[2]);
            if (b[3] != 0) caja.MinY = std::min(caja.MinY, b[3]);
        }
    }
    // A shown photo takes its (turned) edges.
    double fx0, fx1, fy0, fy1;
    if (!solo_puntos_polis && T_Foto.Visible && !(T_Foto.X1 == 0 && T_Foto.Y1 == 0 && T_Foto.X2 == 0 && T_Foto.Y2 == 0) &&
        vlm::foto::Extension(T_Foto, fx0, fx1, fy0, fy1)) {
        if (!e.hay) e.cuenta(fx0, fy0, 0, false);
        e.ensancha(fx0, fy0);
        e.ensancha(fx1, fy1);
    }
    return caja;
}

Fuente fuente_actual() {
    const auto& D = Dibujo_Actual;
    return {D.Pt, D.Tr, D.Cn, D.TeX, D.Cp, D.Pun, D.Pols, D.Tri, true};
}

// Colour of an elevation from the palette renderer; the class of the
// drawing's height range while none is installed.
std::int32_t Color_Cota(double z) {
    if (auto& f = servicios_render().Color_por_Cota) return f(z);
    const auto& Z = Dibujo_Actual.Zm;
    return Color_Cota_en_Rango(z, Z.MaxZ, Z.MinZ);
}

// The extents a fit to them finds, counted once: a zoom to extents asks
// for them two to four times (before its scale and after it, and it fits
// twice) and nothing in between changes the drawing, so the later asks
// take what the first one wrote into the view record.
struct Extension_Una_Vez {
    bool hay = false;
    double MaxX = 0, MinX = 0, MaxY = 0, MinY = 0, MaxZ = 0, MinZ = 0, LonX = 0, LonY = 0, LonZ = 0, oY = 0, Ox = 0;
    VBool PasaMaxMin = VFalse;
    void toma(const u_Zoom1& z) {
        MaxX = z.MaxX, MinX = z.MinX, MaxY = z.MaxY, MinY = z.MinY, MaxZ = z.MaxZ, MinZ = z.MinZ;
        LonX = z.LonX, LonY = z.LonY, LonZ = z.LonZ, oY = z.oY, Ox = z.Ox, PasaMaxMin = z.PasaMaxMin;
        hay = true;
    }
    void pon(u_Zoom1& z) const {
        z.MaxX = MaxX, z.MinX = MinX, z.MaxY = MaxY, z.MinY = MinY, z.MaxZ = MaxZ, z.MinZ = MinZ;
        z.LonX = LonX, z.LonY = LonY, z.LonZ = LonZ, z.oY = oY, z.Ox = Ox, z.PasaMaxMin = PasaMaxMin;
    }
};
Extension_Una_Vez* extension_una_vez = nullptr;  // while a zoom to extents fits

}  // namespace

namespace {

// The plan's extents and window into the view record, whatever view shows.
void maximos_planta(bool solo_puntos_polis, bool Sin_Ventana) {
    auto& D = Dibujo_Actual;
    auto& z = D.Zm;
    if (auto* u = extension_una_vez; u && !solo_puntos_polis && !Sin_Ventana) {
        if (u->hay) return u->pon(z);
        extension_una_vez = nullptr;  // this count is the one the others take
        try {
            maximos_planta(false, false);
        } catch (...) {
            extension_una_vez = u;
            throw;
        }
        extension_una_vez = u;
        u->toma(z);
        return;
    }
    ++Extensiones_Contadas;
    const auto& P = D.Pt;
    const bool seccion = clase_actual() == "SECCION";
    if (P.nPtos == 0) {
        if (seccion) {
            z.MinX = -10, z.MaxX = 10, z.MinY = -1, z.MaxY = 4;
        } else {
            z.MinX = -5, z.MaxX = 60, z.MinY = -5, z.MaxY = 30;
        }
    }
    z.PasaMaxMin = VTrue;
    // A drawing without layers is left without them: the repair, not a
    // look at its extents, decides what it gets.
    std::int64_t puntos = 0;
    const Caja_Dibujo c = extension_de(fuente_actual(), solo_puntos_polis, &puntos);
    if (c.hay) {
        z.MinX = c.MinX, z.MaxX = c.MaxX, z.MinY = c.MinY, z.MaxY = c.MaxY;
        z.MinZ = c.MinZ, z.MaxZ = c.MaxZ;
    }
    // A single point has no extent: a window of 100 by 60 about it, as wide
    // as what else shows. One that does not show (its layer off, points not
    // drawn) takes no window.
    const std::int32_t nP = std::clamp(std::min({P.nPtos, P.X.UBound(), P.Y.UBound(), P.z.UBound()}), 0, P.nPtos);
    if (P.nPtos == 1 && nP == 1 && puntos == 1) {
        z.MinX = P.X[1] - 50, z.MaxX = P.X[1] + 50;
        z.MinY = P.Y[1] - 30, z.MaxY = P.Y[1] + 30;
        if (c.hay) {
            z.MinX = std::min(z.MinX, c.MinX), z.MaxX = std::max(z.MaxX, c.MaxX);
            z.MinY = std::min(z.MinY, c.MinY), z.MaxY = std::max(z.MaxY, c.MaxY);
        }
    }
    if (Sin_Ventana) return;
    // A clipping box without width or height clips nothing; one that is on
    // is what the view fits.
    auto& B = Caja_Recorte;
    if (B.MaxX != 0 && B.MaxY != 0 && (B.MaxX == B.MinX || B.MaxY == B.MinY)) B.Activa = false;
    if (B.Activa) {
        z.LonX = (B.MaxX - B.MinX) * 1.1;
        z.LonY = (B.MaxY - B.MinY) * 1.1;
        z.LonZ = B.MaxZ - B.MinZ;
        z.Ox = B.MinX - (B.MaxX - B.MinX) * 0.1 / 2;
        z.oY = B.MinY - (B.MaxY - B.MinY) * 0.1 / 2;
        return;
    }
    if (seccion) {
        z.MaxY += 2;
        z.MinY -= 1;
    }
    z.LonX = (z.MaxX - z.MinX) * 1.1;
    z.LonY = (z.MaxY - z.MinY) * 1.1;
    z.LonZ = z.MaxZ - z.MinZ;
    z.Ox = z.MinX - (z.MaxX - z.MinX) * 0.1 / 2;
    z.oY = z.MinY - (z.MaxY - z.MinY) * 0.1 / 2;
}

}  // namespace

void MaximosyMinimos(bool, bool solo_puntos_polis, bool Sin_Ventana) {
    // The 3D view shows the projected box of what it draws: texts, the
    // photo and the plan coordinates have no place in it.
    if (Vista_3D.Activa) {
        En3D_Caja_Extensiones();
        return;
    }
    maximos_planta(solo_puntos_polis, Sin_Ventana);
}

void MaximosyMinimos_Planta() { maximos_planta(false, false); }

Caja_Dibujo Extension_Dibujo(const u_Velmora1& r, Dibujo_Como como) {
    const Entidades_Ref e = r.Entidades();
    const auto& D = Dibujo_Actual;
    // The current drawing's layers and switches are its own, not the store's.
    const bool actual = &e.Pt == &D.Pt;
    if (actual && como == Dibujo_Como::Abierto) return extension_de(fuente_actual(), false);
    T_Puntos pun = actual ? D.Pun : r.Pr.Pun;
    T_Polilineas pols = actual ? D.Pols : r.Pr.Pols;
    T_Mdt tri = actual ? D.Tri : r.Pr.Tri;
    if (como == Dibujo_Como::Bloque) pun.DibujaPtos = pun.posNum = pols.DibujaPol = tri.DibujarTrianulos = 1;
    return extension_de({e.Pt, e.Tr, e.Cn, e.TeX, actual ? D.Cp : r.Cp, pun, pols, tri, false}, false);
}

namespace {

// The fit of Zoom_Calcula (mode 2) without its redraw: whether it is to
// redraw (a fit of scale 0 leaves the picture as it is).
bool ajusta_a_extensiones() {
    auto& z = Dibujo_Actual.Zm;
    float ancho = 0, alto = 0;
    if (auto& f = servicio_vista().Area_Dibujo_Tamaño) f(ancho, alto);
    else if (auto* d = servicio_vista().draw) ancho = static_cast<float>(d->ScaleWidth()), alto = static_cast<float>(d->ScaleHeight());
    // A minimised or not yet shown area has no size: nothing to fit.
    if (!(ancho > 0) || !(alto > 0)) return false;
    if (z.EE == 0) MaximosyMinimos();
    double Banda = 0;
    const std::string clase = clase_actual();
    const std::int32_t tipo = clase == "LONGITUDINAL" ? -400 : clase == "SECCION" ? -500 : 0;
    if (tipo != 0) {
        const auto& C = Dibujo_Actual.Cn;
        for (std::int32_t i = 1; i <= std::min(C.NoPoli, C.Cn.UBound()); ++i) {
            const auto& pol = C.Cn[static_cast<std::size_t>(i)];
            if (pol.Ver.UBound() >= 0 && pol.Ver[0] == tipo) {
                Banda = tipo == -400 ? -335 : -185;
                break;
            }
        }
    }
    z.DrawX = ancho;
    z.DrawY = alto - Banda;
    // A drawing without a band and not exaggerated is fitted above the
    // scale bar's strip.
    const double franja = Banda == 0 && !(z.Def_Vert > 1) ? alto - Alto_Libre_de_Escala(alto) : 0;
    const double libre = z.DrawY - franja;
    z.EE = (z.LonY / libre < z.LonX / z.DrawX) ? z.LonX / z.DrawX : z.LonY / libre;
    z.Zoom = 1;
    MaximosyMinimos();
    const double dv = z.Def_Vert;
    // An exaggerated profile whose band is not shown has only the area
    // itself: DrawY lies the band's rows below its bottom edge, so without
    // this the profile would be fitted wholly or partly under the area.
    const bool con_banda = Vista_Estado.Perfil_Contraido;
    const double alto_perfil = con_banda ? z.DrawY : alto;
    if (dv > 1) z.EE = (dv * z.LonY / alto_perfil < z.LonX / z.DrawX) ? z.LonX / z.DrawX : dv * z.LonY / alto_perfil;
    const double W = ancho * z.EE;
    double H = (alto - Banda - franja) * z.EE;
    z.Ox = z.Ox - (W - z.LonX) / 2;
    if (dv > 1) {
        H = alto * z.EE / dv;
        z.oY = z.MinY - (H - z.LonY) / 2 + z.EE * Banda / dv;
        if (con_banda) z.oY = z.oY - H / 3;
    } else {
        z.oY = z.oY - (H - z.LonY) / 2 + z.EE * Banda - z.EE * franja;
    }
    if (z.EE == 0) return false;
    Vista_Estado.Imagen_Caducada = true;
    return true;
}

void redibuja_ajustada() {
    if (Vista_Estado.Compensacion_En_Curso) return;
    if (auto& f = servicio_vista().Dibuja_Entidades) f();
}

}  // namespace

void Zoom_Calcula(std::int16_t Modo_Zoom, bool NoDibujar) {
    if (Modo_Zoom != 2) return;
    if (ajusta_a_extensiones() && !NoDibujar) redibuja_ajustada();
}

void Zoom_Extensiones() {
    Proyeccion_Prestada en_3d;  // the 3D view fits its projection
    bool redibuja = false;
    {
        // Both fits read one count of the extents; the redraw reads the drawing itself.
        Extension_Una_Vez una_vez;
        if (Teselas_Planta.Extension_Una_Vez) extension_una_vez = &una_vez;
        struct Fin {
            ~Fin() { extension_una_vez = nullptr; }
        } fin;
        ajusta_a_extensiones();
        redibuja = ajusta_a_extensiones();
    }
    if (redibuja) redibuja_ajustada();
}

void Rotulo_Posicion(std::int32_t posicion, std::int32_t w, float& x, float& y, std::int32_t Xs, std::int32_t Ys,
                     bool vertical) {
    const float W = static_cast<float>(w), X = static_cast<float>(Xs), Y = static_cast<float>(Ys);
    switch (posicion) {
        case 1: x = vertical ? X - 3.3f * W : X + W, y = vertical ? Y - W : Y - 3 * W; break;
        case 2: x = vertical ? X - 1.5f * W : X + W, y = Y - W; break;
        case 3: x = vertical ? X + 0.3f * W : X + W, y = Y + W; break;
        default: break;
    }
}

namespace {

// Strokes of the points drawing in the surface's colour; while the PDF
// output runs, the marks and symbols go there too (not the block mark).
struct Pluma {
    gdi::Superficie& caja;
    void linea(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t ancho,
               bool copia_pdf) {
        const gdi::HPEN p = gdi::CreatePen(gdi::PS_SOLID, ancho, caja.ForeColor);
        const gdi::HGDIOBJ previa = caja.SelectObject(p);
        caja.MoveToEx(x1, y1);
        caja.LineTo(x2, y2);
        caja.Repon(previa, p);
        gdi::DeleteObject(p);
        caja.DrawWidth = ancho;
        if (copia_pdf && Pdf_Salida.ON) Api_Linea(x1, y1, x2, y2, caja.ForeColor, ancho);
    }
    void circulo(std::int32_t x, std::int32_t y, std::int32_t r, std::int32_t ancho) {
        if (ancho > 1 && 2 * r <= ancho) {
            // The pen covers the whole inside: the same dot, filled.
            const std::int32_t R = r + ancho / 2;
            const gdi::HBRUSH b = gdi::CreateSolidBrush(caja.ForeColor);
            const gdi::HGDIOBJ bp = caja.SelectObject(b);
            const gdi::HGDIOBJ nula = gdi::GetStockObject(gdi::NULL_PEN);
            const gdi::HGDIOBJ pp = caja.SelectObject(nula);
            caja.Ellipse(x - R, y - R, x + R, y + R);
            caja.Repon(pp, nula);
            caja.Repon(bp, b);
            gdi::DeleteObject(b);
            return;
        }
        const gdi::HPEN p = gdi::CreatePen(gdi::PS_SOLID, ancho, caja.ForeColor);
        const gdi::HGDIOBJ previa = caja.SelectObject(p);
        const gdi::HGDIOBJ nula = gdi::GetStockObject(gdi::NULL_BRUSH);
        const gdi::HGDIOBJ brocha = caja.SelectObject(nula);
        caja.Ellipse(x - r, y - r, x + r, y + r);
        caja.Repon(brocha, nula);
        caja.Repon(previa, p);
        gdi::DeleteObject(p);
    }
    void cuadro(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b, std::int32_t color) {
        const gdi::HBRUSH br = gdi::CreateSolidBrush(color);
        const gdi::POINTAPI q[5] = {{l, t}, {r, t}, {r, b}, {l, b}, {l, t}};
        const gdi::HRGN rg = gdi::CreatePolygonRgn(q, 5, gdi::WINDING);
        if (rg) caja.FillRgn(rg, br);
        if (rg) gdi::DeleteObject(rg);
        gdi::DeleteObject(br);
    }
};

// The colour of point k's symbol by the points' colour style (left as it
// was for a style without one), before the background's contrast rule.
void color_punto(std::size_t k, std::int16_t tipo, std::int32_t& color) {
    const auto& D = Dibujo_Actual;
    const auto& P = D.Pt;
    const auto& Pun = D.Pun;
    switch (Pun.EstiloColor) {
        case 1: color = D.Cp.Capas[static_cast<std::size_t>(P.CapaP[k])].Color; break;
        case 3: color = Pun.ColorFijo; break;
        case 2:
        case 4: color = P.z[k] == 0 ? 0xFFFFFF : Color_Cota(P.z[k]); break;
        default: break;
    }
    const auto& codigo = P.Codigo[k];
    if (Pun.EstiloColor == 3 && tipo != 2 && codigo.size() >= 2 && codigo[0] == 'C') {
        const double v = std::atof(codigo.substr(1).c_str());
        if (v > 0 && v < 2147483648.0) color = static_cast<std::int32_t>(v);
    }
}

// The kind-0 drawing of a large survey in tiles on threads, the same
// picture as the loop: every point shows one symbol, so only the last point
// of each pixel is painted, in the points' order. False (nothing drawn)
// where a point shows more than its symbol (labels, crosses, block marks),
// for the PDF copy, the window filter and the 3D view: the loop draws those.
bool puntos_en_teselas(gdi::Superficie& caja, std::int32_t tam, std::int32_t r, std::int16_t capa, bool con_rotulos,
                       double margen_lejos) {
    auto& D = Dibujo_Actual;
    const auto& P = D.Pt;
    const auto& Pun = D.Pun;
    const auto& E = Estado_Planta;
    if (P.nPtos < Teselas_Planta.Umbral || Teselas_Ocupadas() || !dynamic_cast<gdi::Superficie_Imagen*>(&caja))
        return false;
    if (Pdf_Salida.ON || E.Ventana_Activa || Vista_3D.ON || Pun.posCód == 1 || con_rotulos) return false;
    // The symbol's pixels, drawn once the way the loop draws each.
    Mascara_Simbolo s;
    {
        const int rr = r + tam + 2, lado = 2 * rr + 1;
        gdi::Superficie_Imagen sello(lado, lado);
        sello.BackColor = 0;
        sello.Cls();
        sello.DrawMode = gdi::vbCopyPen;
        sello.DrawWidth = tam;
        sello.ForeColor = 0xFFFFFF;
        {
            Lote_Superficie lote(sello);
            Pluma{sello}.circulo(rr, rr, r, tam);
        }
        for (int j = 0; j < lado; ++j)
            for (int i = 0; i < lado; ++i) {
                if (sello.GetPixel(i, j) == 0) continue;
                if (i == 0 || j == 0 || i == lado - 1 || j == lado - 1) return false;
                s.dx.push_back(static_cast<std::int16_t>(i - rr));
                s.dy.push_back(static_cast<std::int16_t>(j - rr));
            }
        s.radio = rr;
    }
    const int W = caja.Ancho(), H = caja.Alto(), M = s.radio;
    // What the gathering keeps from slice to slice; the workers of the tiles
    // take the cells and the symbol.
    struct Estado {
        Puntos_Teselas pt;
        Mascara_Simbolo s;
        std::shared_ptr<const Pixeles_Teselas> px;
        std::vector<std::uint8_t> vis;
        std::atomic<bool> especial{false}, mal_capa{false};
        std::atomic<std::int64_t> visibles{0};
        std::atomic<std::int32_t> ultimo_dibujado{0};
    };
    auto e = std::make_shared<Estado>();
    e->s = std::move(s);
    auto& pt = e->pt;
    const int GW = W + 2 * M, GH = H + 2 * M;
    pt.ancho = W, pt.alto = H, pt.margen = M;
    pt.ultimo.assign(static_cast<std::size_t>(GW) * static_cast<std::size_t>(GH), 0);
    pt.color.resize(pt.ultimo.size());  // read only where a point was kept
    const Teselas_en_Curso en_curso;
    auto rec = std::make_unique<Recogida>();
    e->px = Pixeles_en_Pasos(E.Arrastre_DX, E.Arrastre_DY, *rec);
    const auto& C = D.Cp;
    const std::int32_t ncapas = std::min(C.nocap, C.Capas.UBound());
    e->vis.assign(static_cast<std::size_t>(std::max(ncapas, 0)) + 1, 0);
    for (std::int32_t c = 1; c <= ncapas; ++c) e->vis[static_cast<std::size_t>(c)] = capa_visible(c) ? 1 : 0;
    const bool filtra = capa > 0, con_bloques = D.Mostrar_Bloques == 1;
    const double mx = caja.ScaleWidth(), my = caja.ScaleHeight();
    // The points of each slice as the arrays stand then.
    auto leibles = [](const Estado& e) {
        const auto& P = Dibujo_Actual.Pt;
        return std::max(0, std::min({P.nPtos, static_cast<std::int32_t>(e.px->size()) - 1, P.CapaP.UBound(),
                                     P.Codigo.UBound(), P.Nmb.UBound()}));
    };
    rec->Paso([e] { return e->px->size() - 1; }, [e, leibles, ncapas, filtra, capa, con_bloques, mx, my, M, GW,
                                                   GH, margen_lejos](std::size_t a, std::size_t b) {
        if (e->especial) return;
        const auto& P = Dibujo_Actual.Pt;
        b = std::min(b, static_cast<std::size_t>(leibles(*e)));
        if (a >= b) return;
        const Pixeles_Teselas& xy = *e->px;
        auto& pt = e->pt;
        En_Trozos(b - a, Trozos_de(b - a), [&](std::size_t i, std::size_t j, std::size_t) {
            std::int64_t vistos = 0;
            std::int32_t ultimo = 0;
            bool mal = false;
            for (std::size_t k = a + i + 1; k <= a + j; ++k) {
                if ((k & 4095) == 0 && e->especial.load(std::memory_order_relaxed)) break;
                const std::int32_t c = P.CapaP[k];
                if (c < 1 || c > ncapas) {
                    mal = true;
                    continue;
                }
                const bool v = e->vis[static_cast<std::size_t>(c)] != 0;
                if (v) ++vistos;
                if (filtra && c != capa) continue;
                if (!v && !filtra) continue;
                // Where the loop draws nothing, names and codes are not read.
                const auto [Xs, Ys] = xy[k];
                if (Xs < -margen_lejos - 50 || Xs > mx + 100 + margen_lejos || Ys < -margen_lejos - 50 ||
                    Ys > my + 100 + margen_lejos)
                    continue;
                const auto& codigo = P.Codigo[k];
                if (codigo == "/") continue;
                const auto& nombre = P.Nmb[k];
                if ((!nombre.empty() && nombre[0] == '+') || nombre.find('@') != std::string::npos ||
                    (con_bloques && codigo.find("**") != std::string::npos)) {
                    e->especial = true;
                    break;
                }
                ultimo = static_cast<std::int32_t>(k);
                const int gx = Xs + M, gy = Ys + M;
                if (gx < 0 || gy < 0 || gx >= GW || gy >= GH) continue;
                // Ranges run on several threads: the later point of a pixel wins.
                std::atomic_ref<std::int32_t> celda(pt.ultimo[static_cast<std::size_t>(gy) * GW + gx]);
                std::int32_t antes = celda.load(std::memory_order_relaxed);
                while (antes < ultimo && !celda.compare_exchange_weak(antes, ultimo, std::memory_order_relaxed)) {
                }
            }
            e->visibles += vistos;
            if (mal) e->mal_capa = true;
            std::int32_t u = e->ultimo_dibujado.load();
            while (u < ultimo && !e->ultimo_dibujado.compare_exchange_weak(u, ultimo)) {
            }
        });
    });
    const std::int32_t fondo = caja.BackColor;
    const bool oculto = filtra && !capa_visible(capa);
    // The colour of point k as the arrays stand (a point gone since its cell was filed shows the background).
    auto color_de = [oculto, fondo](std::size_t k) {
        if (oculto) return fondo;
        const auto& D = Dibujo_Actual;
        const auto& P = D.Pt;
        const std::int32_t n = std::min({P.nPtos, P.CapaP.UBound(), P.z.UBound(), P.Codigo.UBound()});
        if (k > static_cast<std::size_t>(std::max(n, 0))) return fondo;
        const std::int32_t c = P.CapaP[k];
        if (c < 1 || c > std::min(D.Cp.nocap, D.Cp.Capas.UBound())) return fondo;
        std::int32_t col = 0;  // what a style without colours leaves for every point
        color_punto(k, 0, col);
        return Color_Contraste(fondo, col);
    };
    // The height colours go through a hook that may not be shared by threads.
    const bool en_hilos = Pun.EstiloColor != 2 && Pun.EstiloColor != 4;
    // By rows of cells.
    const auto fila = static_cast<std::size_t>(GW);
    rec->Paso([e, GH] { return e->especial ? std::size_t{0} : static_cast<std::size_t>(GH); },
              [e, en_hilos, color_de, fila](std::size_t a, std::size_t b) {
                  if (e->especial) return;
                  auto& pt = e->pt;
                  const std::size_t n = (b - a) * fila;
                  En_Trozos(n, en_hilos ? Trozos_de(n) : 1, [&](std::size_t i, std::size_t j, std::size_t) {
                      for (std::size_t c = a * fila + i; c < a * fila + j; ++c)
                          if (const std::int32_t k = pt.ultimo[c]; k > 0)
                              pt.color[c] = color_de(static_cast<std::size_t>(k));
                  });
              });
    rec->fin = [e, &caja, color_de] {
        if (e->especial) return false;
        Pinta_Puntos_en_Teselas(caja, std::move(e->pt), std::move(e->s), "Dibujando Puntos...");
        Puntos_Visibles = static_cast<std::int32_t>(e->visibles.load());
        if (e->mal_capa) Marca_Pon(Marca_Puntos);
        // The surface's colour is left as the loop leaves it: the last point's.
        if (const std::int32_t u = e->ultimo_dibujado.load(); u > 0)
            caja.ForeColor = color_de(static_cast<std::size_t>(u));
        return true;
    };
    return Recoge(caja, std::move(rec));
}

// Elevation range of the points on visible layers with a height, into the
// view record; a range of one height reaches down (or up) to 0.
void rango_puntos() {
    auto& D = Dibujo_Actual;
    const auto& P = D.Pt;
    auto& Z = D.Zm;
    const std::int32_t n = std::min({P.nPtos, P.z.UBound(), P.CapaP.UBound()});
    bool hay = false;
    for (std::int32_t i = 1; i <= n && !Estado_Planta.Dibujo_Abortar; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const std::int32_t c = P.CapaP[k];
        if (c < 1 || c > D.Cp.nocap || !capa_visible(c) || P.z[k] == 0) continue;
        if (!hay) Z.MaxZ = Z.MinZ = P.z[k], hay = true;
        Z.MaxZ = std::max(Z.MaxZ, P.z[k]);
        Z.MinZ = std::min(Z.MinZ, P.z[k]);
    }
    if (Z.MaxZ == Z.MinZ) {
        if (Z.MaxZ > 0) Z.MinZ = 0;
        if (Z.MinZ < 0) Z.MaxZ = 0;
    }
}

}  // namespace

namespace {
int rotulos_retenidos = 0;  // guards alive
}  // namespace

Sin_Rotulos_Puntos::Sin_Rotulos_Puntos() { ++rotulos_retenidos; }
Sin_Rotulos_Puntos::~Sin_Rotulos_Puntos() { --rotulos_retenidos; }
bool Rotulos_Puntos_Retenidos() { return rotulos_retenidos > 0; }

void Dibuja_Puntos_1(gdi::Superficie& caja, std::int16_t tipo, std::int16_t capa) {
    auto& D = Dibujo_Actual;
    const auto& P = D.Pt;
    auto& Pun = D.Pun;
    Estado_Planta.Ultimo_nPtos = P.nPtos;
    if (P.nPtos <= 0) return;
    if (caja.ScaleWidth() <= 0 || caja.ScaleHeight() <= 0) return;  // nothing to draw on
    if (tipo == 0) Puntos_Visibles = 0;
    const bool sin_puntos = Pun.DibujaPtos == 0;
    if (sin_puntos && tipo != -3 && tipo != 3 && tipo != 9) return;
    if (tipo != 0 && tipo != 1 && tipo != -1 && tipo != -3 && tipo != 2 && tipo != 3 && tipo != 4 && tipo != 7)
        return;
    caja.DrawMode = gdi::vbCopyPen;
    const std::int32_t fondo = caja.BackColor;
    const std::int32_t tam = std::max(Pun.Tamaño, 1);
    caja.DrawWidth = tam;
    if ((Pun.EstiloColor == 2 || Pun.EstiloColor == 4) && tipo != 4) rango_puntos();
    if (Pun.EstiloColor == 2) Paleta_Construye(true);
    else if (Pun.EstiloColor == 4) Paleta_Construye(false);
    if (Paleta_Actual.N == 0) Paleta_Actual.N = 1;
    // The drawing's setting is read, never written back.
    double H = 0;
    if (Pun.posCód == 1) {
        if (D.Zm.EE == 0) return;
        H = N(Pun.posCta / 1000.0 / D.Zm.EE);
    } else {
        H = std::max(3 * tam, 15);
    }
    const std::int32_t n = std::min({P.nPtos, P.X.UBound(), P.Y.UBound(), P.z.UBound(), P.Nmb.UBound(),
                                     P.Codigo.UBound()});
    if (P.CapaP.UBound() < P.nPtos || n < P.nPtos) {
        Marca_Pon(Marca_Puntos);
        return;
    }
    const bool vertical = Pun.colCód != 0;
    const double mx = caja.ScaleWidth(), my = caja.ScaleHeight();
    gdi::LOGFONT lf;
    lf.lfHeight = static_cast<std::int32_t>(H);
    lf.lfEscapement = vertical ? 4501 : 0;
    lf.lfFaceName = "Courier New";
    const gdi::HFONT fuente = gdi::CreateFontIndirectA(lf);
    const gdi::HGDIOBJ fuente_previa = caja.SelectObject(fuente);
    // The PDF copy's font: the label height scaled to the page.
    gdi::HFONT fuente_pdf = 0;
    if (Pdf_Salida.ON) {
        gdi::LOGFONT lp = lf;
        lp.lfHeight = N(H * Pagina_Ancho() / mx);
        fuente_pdf = gdi::CreateFontIndirectA(lp);
    }
    gdi::SIZE s1;
    caja.GetTextExtentPoint32A("1", &s1);
    const std::int32_t w = std::max<std::int32_t>(1, s1.cx);
    Lote_Superficie lote(caja);
    Pluma pl{caja};
    std::int32_t color = 0;
    const bool con_bloques = D.Mostrar_Bloques == 1;
    const auto& E = Estado_Planta;
    const bool retenidos = Rotulos_Puntos_Retenidos();

    auto dibuja = [&](std::int32_t i, bool oculto) {
        const auto k = static_cast<std::size_t>(i);
        const auto& codigo = P.Codigo[k];
        if (codigo == "/" && !Vista_3D.ON) return;
        // Kind 4 wipes the symbol where it stands, without the move offsets.
        const double dx = tipo == 4 ? 0 : E.Arrastre_DX, dy = tipo == 4 ? 0 : E.Arrastre_DY;
        const std::int32_t Xs = Pantalla_X(P.X[k] + dx);
        const std::int32_t Ys = Pantalla_Y(P.Y[k] + dy);
        if (E.Ventana_Activa) {
            const bool plano = Vista_3D.ON && i <= X_Planta.UBound() && i <= Y_Planta.UBound();
            const double wx = plano ? X_Planta[k] : P.X[k], wy = plano ? Y_Planta[k] : P.Y[k];
            if (wx < E.Ventana_MinX || wx > E.Ventana_MaxX || wy < E.Ventana_MinY || wy > E.Ventana_MaxY) return;
        }
        const double m = 10.0 * w;
        if (!Pdf_Salida.ON && (Xs < -m - 50 || Xs > mx + 100 + m || Ys < -m - 50 || Ys > my + 100 + m)) return;
        if (oculto) color = fondo;
        else color_punto(k, tipo, color);
        if (tipo == 2 || tipo == 4) color = fondo;
        else if (!oculto) color = Color_Contraste(fondo, color);
        caja.ForeColor = color;
        const auto& nombre = P.Nmb[k];
        const std::int32_t h = static_cast<std::int32_t>(H);
        if (!nombre.empty() && nombre[0] == '+') {
            pl.linea(Xs - h, Ys, Xs + h, Ys, tam, true);
            pl.linea(Xs, Ys - h, Xs, Ys + h, tam, true);
        } else if (nombre.find('@') != std::string::npos) {
            const std::int32_t a = N(H / 2);
            pl.linea(Xs - a, Ys, Xs + a, Ys, 1, true);
            pl.linea(Xs, Ys - a, Xs, Ys + a, 1, true);
            caja.DrawWidth = tam;
        }
        if (con_bloques && codigo.find("**") != std::string::npos) {
            // A block insertion point: red, and the red stays for the symbol.
            caja.ForeColor = 0x0000FF;
            const std::int32_t a = N(H / 2);
            pl.linea(Xs - a, Ys, Xs + a, Ys, 1, false);
            pl.linea(Xs, Ys - a, Xs, Ys + a, 1, false);
            pl.circulo(Xs, Ys, N(H / 4), 1);
            caja.DrawWidth = tam;
        }
        const std::int32_t r = N(H * 0.1 / 2);
        if (Pun.posCód == 1) {
            if (0.3 * H > 1) {
                pl.linea(N(Xs - 0.3 * H), N(Ys + 0.3 * H), N(Xs + 0.3 * H), N(Ys - 0.3 * H), 1, true);
                pl.linea(N(Xs + 0.3 * H), N(Ys + 0.3 * H), N(Xs - 0.3 * H), N(Ys - 0.3 * H), 1, true);
                pl.circulo(Xs, Ys, r, 1);
                if (Pdf_Salida.ON) Api_Elipse(Xs - r, Ys - r, Xs + r, Ys + r, caja.ForeColor, 1);
            } else {
                pl.circulo(Xs, Ys, 1, 1);
                if (Pdf_Salida.ON)
                    Api_Elipse(N(Xs - 0.5), N(Ys - 0.5), N(Xs + 0.5), N(Ys + 0.5), caja.ForeColor, 1);
            }
            caja.DrawWidth = tam;
        } else {
            const std::int32_t sq = std::max(N(tam / 2.0 + 1), 4);
            if (tipo == 4) {
                pl.cuadro(Xs - sq, Ys - sq, Xs + sq, Ys + sq, fondo);
            } else {
                pl.circulo(Xs, Ys, r, tam);
                if (Pdf_Salida.ON) {
                    const std::int32_t r2 = N(sq * Pagina_Ancho() / mx / 2);
                    Api_Elipse(Xs - r2, Ys - r2, Xs + r2, Ys + r2, caja.ForeColor, 2 * r2);
                }
            }
        }
        // Labels in the order name, number, code, elevation, each moved past
        // those drawn before it at the same position.
        const auto& R = Rotulos_Puntos;
        if (Pun.posNom == 0 || h == 0 || codigo == "/" || codigo == "\\" || Pun.DibujaPtos != 1 || retenidos) return;
        if (Pun.RotNum != 1 && Pun.RotNom != 1 && Pun.RotCta != 1 && Pun.RotCód != 1 && R.RotX != 1 && R.RotY != 1)
            return;
        const float fw = static_cast<float>(w);
        auto largo = [&](const std::string& t) { return (static_cast<float>(t.size()) + 0.5f) * fw; };
        auto rotula = [&](const std::string& texto, std::int32_t pos, std::int32_t col, float ddx, float ddy) {
            float x = 0, y = 0;
            Rotulo_Posicion(pos, w, x, y, Xs, Ys, vertical);
            x += ddx;
            y += ddy;
            const std::int32_t cc = tipo == 2 ? fondo : Color_Contraste(fondo, col);
            if (Pdf_Salida.ON) {
                Api_Texto(texto, N(x + 0.1), N(y + 0.1), cc, fuente_pdf);
                return;
            }
            caja.SetTextColor(cc);
            caja.SetBkMode(gdi::TRANSPARENT);
            caja.TextOutA(N(x), N(y), texto);
        };
        const std::string nom = recorta(nombre), cod = recorta(codigo);
        const bool con_nombre = Pun.RotNom == 1 && !nom.empty();
        if (con_nombre) rotula(nom, R.PosAtrNom, R.ColorAtrNom, 0, 0);
        std::string num;
        const bool con_numero = Pun.RotNum == 1 || R.RotX == 1 || R.RotY == 1;
        if (con_numero) {
            if (Pun.RotNum == 1) num = std::to_string(i);
            // More than 3 decimals of X or Y are shown as 2.
            const std::int32_t ex = R.DecX > 3 ? 2 : R.DecX, ey = R.DecY > 3 ? 2 : R.DecY;
            if (R.RotX == 1) num += (num.empty() ? "" : ", ") + S_FM0(P.X[k], ex);
            if (R.RotY == 1) num += (num.empty() ? "" : ", ") + S_FM0(P.Y[k], ey);
            const float d = (R.PosAtrNum == R.PosAtrNom && Pun.RotNom == 1) ? largo(nom) : 0.f;
            rotula(num, R.PosAtrNum, R.ColorAtrNum, d, 0);
        }
        const bool con_codigo = Pun.RotCód == 1 && !cod.empty();
        if (con_codigo) {
            float ddx = 0, ddy = 0;
            if (R.PosAtrCod == R.PosAtrNom && Pun.RotNom == 1) {
                if (vertical) ddy = -largo(nom);
                else ddx = largo(nom);
            }
            if (R.PosAtrNum == R.PosAtrCod && con_numero) ddx += largo(num);
            rotula(cod, R.PosAtrCod, R.ColorAtrCod, ddx, ddy);
        }
        if (Pun.RotCta == 1) {
            float ddx = 0;
            if (R.PosAtrCota == R.PosAtrNom && Pun.RotNom == 1) ddx += largo(nom);
            if (R.PosAtrNum == R.PosAtrCota && con_numero) ddx += largo(num);
            if (R.PosAtrCod == R.PosAtrCota && Pun.RotCód == 1) ddx += largo(cod);
            rotula(recorta(S_FM0(P.z[k], R.DecZ)), R.PosAtrCota, R.ColorAtrCota, ddx, 0);
        }
    };

    auto visible_o_capa1 = [&](std::int32_t i) -> std::int32_t {
        const std::int32_t c = P.CapaP[static_cast<std::size_t>(i)];
        if (c < 1 || c > D.Cp.nocap || c > D.Cp.Capas.UBound()) return -1;
        return c;
    };
    // Labels held back: the symbols alone, which the tiles draw.
    const bool con_rotulos = !(retenidos || Pun.posNom == 0 || static_cast<std::int32_t>(H) == 0 || Pun.DibujaPtos != 1 ||
                               (Pun.RotNum != 1 && Pun.RotNom != 1 && Pun.RotCta != 1 && Pun.RotCód != 1 &&
                                Rotulos_Puntos.RotX != 1 && Rotulos_Puntos.RotY != 1));
    if (tipo == 0 && puntos_en_teselas(caja, tam, N(H * 0.1 / 2), capa, con_rotulos, 10.0 * w)) {
        caja.Refresh();
    } else if (tipo == 0) {
        Ritmo_Dibujo ritmo(caja, "Dibujando Puntos...", P.nPtos, 100);
        const bool filtra = capa > 0;
        const bool filtra_oculta = filtra && !capa_visible(capa);
        for (std::int32_t i = 1; i <= P.nPtos; ++i) {
            if (ritmo.Paso(i)) break;
            const std::int32_t c = visible_o_capa1(i);
            if (c < 0) {
                Marca_Pon(Marca_Puntos);  // drawn again once repaired
                continue;
            }
            const bool vis = capa_visible(c);
            if (vis) ++Puntos_Visibles;
            if (filtra && c != capa) continue;
            if (!vis && !filtra) continue;
            dibuja(i, filtra_oculta);
        }
        caja.Refresh();
    } else if (tipo == 3 || tipo == 4) {
        if (!Estado_Planta.Dibujo_Abortar) {
            const auto& S = D.Sel_Pun;
            const std::int32_t ns = std::min(S.n, S.L.UBound());
            Ritmo_Dibujo ritmo(caja, "Dibujando Puntos...", ns, 100);
            for (std::int32_t j = 1; j <= ns; ++j) {
                const std::int32_t i = S.L[static_cast<std::size_t>(j)];
                const std::int32_t c = (i >= 1 && i <= P.nPtos) ? P.CapaP[static_cast<std::size_t>(i)] : -1;
                if (c < 0 || c > D.Cp.nocap) {
                    Marca_Pon(Marca_Puntos);
                    break;
                }
                if (capa_visible(c)) dibuja(i, false);
                if (ritmo.Paso(j)) break;
            }
        }
    } else if (tipo == 7) {
        if (visible_o_capa1(P.nPtos) >= 0) dibuja(P.nPtos, false);
        else Marca_Pon(Marca_Puntos);
    } else if (Punto_Actual >= 1 && Punto_Actual <= P.nPtos) {
        const std::int32_t c = visible_o_capa1(Punto_Actual);
        if (c < 0) Marca_Pon(Marca_Puntos);
        else if (capa_visible(c)) dibuja(Punto_Actual, false);
    }
    caja.SelectObject(fuente_previa);
    gdi::DeleteObject(fuente);
    if (fuente_pdf) gdi::DeleteObject(fuente_pdf);
    caja.DrawWidth = 1;
}

void Dibuja_Puntos_Asterisco() {
    auto* caja = servicio_vista().draw;
    if (!caja) return;
    const auto& P = Dibujo_Actual.Pt;
    const std::int32_t n = std::min({P.nPtos, P.X.UBound(), P.Y.UBound(), P.Codigo.UBound(), P.CapaP.UBound()});
    const std::int32_t ancho = std::max(Dibujo_Actual.Pun.Tamaño, 1);
    caja->DrawWidth = ancho;
    const std::int32_t d = 3 * ancho;
    Pluma pl{*caja};
    for (std::int32_t i = 1; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (P.Codigo[k].find("**") == std::string::npos || !capa_visible(P.CapaP[k])) continue;
        const std::int32_t Xs = Pantalla_X(P.X[k]), Ys = Pantalla_Y(P.Y[k]);
        caja->ForeColor = 0x0000FF;
        pl.linea(Xs - d, Ys, Xs + d, Ys, 2, false);
        pl.linea(Xs, Ys - d, Xs, Ys + d, 2, false);
        pl.circulo(Xs, Ys, d / 2, 2);
    }
}

void Dibuja_Origen(gdi::Superficie& caja) {
    if (caja.ScaleWidth() <= 0 || caja.ScaleHeight() <= 0) return;
    const std::int32_t color = caja.BackColor == 0xFFFFFF ? 0x808080 : 0xFFFFFF;
    const std::int32_t X0 = Pantalla_X(0), Y0 = Pantalla_Y(0);
    caja.Line(X0, Y0, X0, Y0 - 50, color);
    caja.Line(X0, Y0, X0 + 50, Y0, color);
    caja.Circle(X0, Y0, 3, color);
    caja.ForeColor = color;
    caja.CurrentX = X0, caja.CurrentY = Y0 - 62;
    caja.Print("Y");
    caja.CurrentX = X0 + 52, caja.CurrentY = Y0 - 10;
    caja.Print("X");
}

void Marca_Circulo(gdi::Superficie& caja, std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b,
                   std::int32_t& color, std::int32_t ancho) {
    if (color == caja.BackColor) color = 0x808080;
    const gdi::HPEN p = gdi::CreatePen(gdi::PS_SOLID, ancho, color);
    const gdi::HGDIOBJ previa = caja.SelectObject(p);
    caja.Ellipse(l, t, r, b);
    caja.SelectObject(previa);
    gdi::DeleteObject(p);
}

void Marca_Punto(double X, double Y, std::int32_t& color, std::int32_t ancho) {
    auto* caja = servicio_vista().draw;
    if (!caja || caja->ScaleWidth() <= 0 || caja->ScaleHeight() <= 0) return;
    if (color == caja->BackColor) color = 0x808080;
    const std::int32_t x = Pantalla_X(X), y = Pantalla_Y(Y);
    caja->PSet(x, y);
    // A wide pen round a one-pixel box is a dot of about the pen's width;
    // drawn as a filled circle of that width, which the painter keeps.
    const std::int32_t l = N(x - 0.5), t = N(y - 0.5), d = std::max(ancho, 1), m = d / 2;
    const gdi::HBRUSH b = gdi::CreateSolidBrush(color);
    const gdi::HGDIOBJ bp = caja->SelectObject(b);
    Marca_Circulo(*caja, l - m, t - m, l + 1 + d - 1 - m, t + 1 + d - 1 - m, color, 1);
    caja->SelectObject(bp);
    gdi::DeleteObject(b);
}

void Instala_Vista_Planta() {
    auto& sv = servicio_vista();
    sv.Dibuja_Puntos_1 = [](gdi::Superficie* caja, std::int16_t modo) {
        if (!caja) caja = servicio_vista().draw;
        if (caja) Dibuja_Puntos_1(*caja, modo, 0);
    };
    sv.Zoom_Extensiones = [] { Zoom_Extensiones(); };
    sv.Olvida_Modelo = [] { Olvida_Modelo(); };
    sv.Marca_Punto = [](double x, double y, std::int32_t color, std::int32_t ancho) { Marca_Punto(x, y, color, ancho); };
    servicios_render().MaximosyMinimos = MaximosyMinimos_Planta;
    Instala_Redibujo_Planta();  // full redraw, colour bands, fast contours
}

}  // namespace vlm::render
