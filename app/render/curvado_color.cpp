#include "app/render/curvado_color.h"

#include <algorithm>
#include <atomic>
#include <initializer_list>
#include <memory>
#include <vector>
#include <cmath>
#include <string>

#include "app/core/entities/puntos.h"
#include "app/core/entities/vista3d.h"
#include "app/core/model/limpieza.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/proceso.h"
#include "app/core/util/error_informe.h"
#include "common/errores.h"
#include "app/render/caras_color.h"
#include "app/render/colores_cota.h"
#include "app/render/comprobaciones.h"
#include "app/render/estado_planta.h"
#include "app/render/geometria_vista.h"
#include "app/render/salida.h"
#include "app/render/servicios_render.h"
#include "app/render/teselas_planta.h"
#include "app/render/triangulos.h"

namespace gdi = vlm::platform;

namespace vlm::render {

namespace {

constexpr std::int32_t Color_Referencia = gdi::RGB(64, 129, 0);

double referencia() {
    const auto a = Dibujos.a;
    if (a < 0 || a > Dibujos.D.UBound()) return 0;
    return Dibujos.D[static_cast<std::size_t>(a)].Cb.ZEje;
}

std::int32_t N(double v) { return static_cast<std::int32_t>(std::nearbyint(v)); }

// Whether a triangle of these corners' pixels paints nothing on a picture
// of W x H: wholly off it (unless `fuera` keeps it: the PDF copy takes it
// anyway) or, given the small triangles' `mascaras` (the tiles), of sides
// so short that it covers no pixel's centre.
bool sin_pixeles(const std::int32_t (&sx)[3], const std::int32_t (&sy)[3], std::int32_t W, std::int32_t H, bool fuera,
                 const std::uint16_t* mascaras) {
    if (!fuera) {
        if (std::all_of(sx, sx + 3, [](std::int32_t q) { return q < -50; }) ||
            std::all_of(sx, sx + 3, [&](std::int32_t q) { return q > W; }) ||
            std::all_of(sy, sy + 3, [](std::int32_t q) { return q < -50; }) ||
            std::all_of(sy, sy + 3, [&](std::int32_t q) { return q > H; }))
            return true;
    }
    if (mascaras) {
        // Sides this short make one piece, the triangle itself: one that
        // covers no pixel's centre is dropped by the tiles, so it is not
        // cut or coloured at all (most of a large survey seen whole).
        const int lx = std::min({sx[0], sx[1], sx[2]}), hx = std::max({sx[0], sx[1], sx[2]});
        const int ly = std::min({sy[0], sy[1], sy[2]}), hy = std::max({sy[0], sy[1], sy[2]});
        if (hx - lx <= 4 && hy - ly <= 4 &&
            Mascara_en_Tabla(mascaras, sx[0] - lx, sy[0] - ly, sx[1] - lx, sy[1] - ly, sx[2] - lx, sy[2] - ly) == 0)
            return true;
    }
    return false;
}

// One call's settings and working state.
struct Bandas {
    gdi::Superficie& caja;
    std::int16_t modo;
    double Zmax = 0, Zmin = 0, s = 1, maestra = 5, fina = 1, Zref = 0;
    std::int32_t W = 0, H = 0, fondo = 0;
    std::int32_t contorno = 0;
    bool sombra = false;  // shaded by slope: the model's one shading switch, taken once a redraw
    std::int64_t cruces = 0;
    std::string paso = "12";
    // The brush of the last colour, selected while the colour repeats, and
    // no pen: a piece is filled without outline.
    gdi::HBRUSH brocha = 0;
    std::int32_t color_brocha = -1;
    gdi::HGDIOBJ brocha_previa = 0, pluma_previa = 0;
    bool seleccion = false;
    // The piece being built: world coordinates, closing point repeated.
    double X[7] = {}, Y[7] = {}, Z[7] = {};
    std::int32_t t = 0;  // triangle being painted
    std::size_t npx = 0;  // pixel positions given, element 0 unused
    Triangulos_Validos validos{};
    // Set: the pieces are kept here for the tiles instead of painted, and a
    // triangle that cannot be drawn is told in `malos`, not marked (the
    // workers mark nothing).
    std::vector<Pieza_Teselas>* salida = nullptr;
    bool malos = false;
    const std::uint16_t* mascaras = Tabla_Triangulos_Pequeños();

    ~Bandas() {
        if (seleccion) {
            caja.Repon(pluma_previa, gdi::GetStockObject(gdi::NULL_PEN));
            caja.Repon(brocha_previa, brocha);
        }
        if (brocha) gdi::DeleteObject(brocha);
    }

    std::int32_t px(double x) const { return vlm::Pantalla_X(x + Estado_Planta.Arrastre_DX); }
    std::int32_t py(double y) const { return vlm::Pantalla_Y(y + Estado_Planta.Arrastre_DY); }

    std::int32_t color_de(double L, bool de_referencia) const {
        std::int32_t c = 0xFFFFFF;
        if (de_referencia) {
            c = Color_Referencia;
        } else {
            switch (contorno) {
                case 1: c = Color_Rojo_por_Cota(L == Zref ? L - 0.005 : L); break;
                case 2: c = Color_Cota_en_Rango(L, Zmax, Zmin); break;
                case 3: {
                    const double M = maestra;
                    const double r = 200.0 / M * std::floor(L - std::floor((L + 0.001) / M) * M) + 50;
                    c = gdi::RGB(std::clamp(N(r), 0, 255), 0, 50);
                    break;
                }
                default: break;
            }
        }
        if (sombra)
            if (auto& f = servicios_render().MDT_Tri_Color_Sombra) c = f(t, c, 0);
        if (modo == 2) c = fondo;
        return c;
    }

    // The pieces are convex: a filled polygon without outline fills them as
    // a winding region does.
    void region(const gdi::POINTAPI* p, std::int32_t n) { caja.Polygon(p, n); }

    // Fills piece X/Y/Z of n points (closing point included) with level L.
    void rellena(std::int32_t n, double L, bool de_referencia) {
        paso = "36";
        const std::int32_t c = color_de(L, de_referencia);
        if (Estado_Planta.Ventana_Activa && (L < Estado_Planta.Ventana_MinZ || L > Estado_Planta.Ventana_MaxZ)) return;
        if (n < 4 || n > 6) return;
        if (salida) return guarda(n, c);
        if (c != color_brocha) {
            const gdi::HBRUSH vieja = brocha;
            brocha = gdi::CreateSolidBrush(c);
            const gdi::HGDIOBJ antes = caja.SelectObject(brocha);
            if (!seleccion) {
                brocha_previa = antes;
                pluma_previa = caja.SelectObject(gdi::GetStockObject(gdi::NULL_PEN));
                seleccion = true;
            }
            if (vieja) gdi::DeleteObject(vieja);
            color_brocha = c;
        }
        gdi::POINTAPI p[7];
        const int m = n - 1;  // points without the closing one
        for (int i = 0; i < m; ++i) p[i] = {px(X[i]), py(Y[i])};
        paso = "40";
        if (n == 6) {
            const gdi::POINTAPI a[5] = {p[0], p[1], p[2], p[3], p[0]};
            const gdi::POINTAPI b[4] = {p[0], p[3], p[4], p[0]};
            region(a, 5);
            region(b, 4);
            if (Pdf_Salida.ON) {
                Api_Poligono_Relleno({a, a + 5}, 5, c, -2);
                Api_Poligono_Relleno({b, b + 4}, 4, c, -2);
            }
        } else {
            p[m] = p[0];
            region(p, n);
            if (Pdf_Salida.ON) Api_Poligono_Relleno({p, p + n}, n, c, -2);
        }
        if (Estado_Planta.Captura_Caras) Guarda_TRI(X, Y, Z, n, c);
    }

    // Piece X/Y/Z of n points kept for the tiles, cut as `rellena` paints it.
    void guarda(std::int32_t n, std::int32_t c) {
        auto pieza = [&](std::initializer_list<int> k) {
            Pieza_Teselas q{};
            q.n = static_cast<std::int32_t>(k.size());
            q.color = c;
            int i = 0;
            for (const int j : k) q.x[i] = px(X[j]), q.y[i] = py(Y[j]), ++i;
            salida->push_back(q);
        };
        if (n == 6) {
            pieza({0, 1, 2, 3});
            pieza({0, 3, 4});
        } else if (n == 5) {
            pieza({0, 1, 2, 3});
        } else {
            pieza({0, 1, 2});
        }
    }

    // Whole fill: the triangle itself at the mean of its heights.
    void entero(const double (&x)[3], const double (&y)[3], const double (&z)[3], bool de_referencia) {
        for (int i = 0; i < 3; ++i) X[i] = x[i], Y[i] = y[i], Z[i] = z[i];
        X[3] = x[0], Y[3] = y[0], Z[3] = z[0];
        rellena(4, (z[0] + z[1] + z[2]) / 3, de_referencia);
    }

    static void corte(double x1, double y1, double z1, double x2, double y2, double z2, double L, double& x,
                      double& y) {
        const double f = (L - z2) / (z1 - z2);
        x = x2 + (x1 - x2) * f;
        y = y2 + (y1 - y2) * f;
    }

    void pon(int i, double x, double y, double z) { X[i] = x, Y[i] = y, Z[i] = z; }

    void bandas(double (&x)[3], double (&y)[3], double (&z)[3], std::int32_t (&sx)[3], std::int32_t (&sy)[3]) {
        const auto& E = Estado_Planta;
        paso = "21";
        if (E.Ventana_Activa) {
            if (std::all_of(z, z + 3, [&](double v) { return v < E.Ventana_MinZ; }) ||
                std::all_of(z, z + 3, [&](double v) { return v > E.Ventana_MaxZ; }))
                return;
            double wx[3], wy[3];
            const auto& R = Dibujo_Actual.Tr;
            const auto k = static_cast<std::size_t>(t);
            const std::int32_t v[3] = {R.V1[k], R.V2[k], R.V3[k]};
            for (int i = 0; i < 3; ++i) {
                const auto q = static_cast<std::size_t>(v[i]);
                const bool plano = Vista_3D.ON && v[i] <= X_Planta.UBound() && v[i] <= Y_Planta.UBound();
                wx[i] = plano ? X_Planta[q] : x[i];
                wy[i] = plano ? Y_Planta[q] : y[i];
            }
            if (std::all_of(wx, wx + 3, [&](double a) { return a < E.Ventana_MinX; }) ||
                std::all_of(wx, wx + 3, [&](double a) { return a > E.Ventana_MaxX; }) ||
                std::all_of(wy, wy + 3, [&](double a) { return a < E.Ventana_MinY; }) ||
                std::all_of(wy, wy + 3, [&](double a) { return a > E.Ventana_MaxY; }))
                return;
        }
        if (modo == 2) return entero(x, y, z, false);
        paso = "23";
        // A flat triangle at the reference elevation is painted in its own colour.
        if (Zref != 0 && std::all_of(z, z + 3, [&](double v) { return std::fabs(v - Zref) < 0.01; }))
            return entero(x, y, z, true);
        for (double& v : z) {
            if (v / s - std::floor(v / s) < 0.002) v += 0.001;
            if (v / s == std::floor(v / s)) v += 0.001;
        }
        paso = "42";
        auto cambia = [&](int i, int j) {
            if (z[i] > z[j]) {
                std::swap(z[i], z[j]);
                std::swap(x[i], x[j]);
                std::swap(y[i], y[j]);
                std::swap(sx[i], sx[j]);
                std::swap(sy[i], sy[j]);
            }
        };
        cambia(0, 1);
        cambia(0, 2);
        cambia(1, 2);
        auto lado = [&](int i, int j) {
            const double dx = sx[i] - sx[j], dy = sy[i] - sy[j];
            return dx * dx + dy * dy < 100.0;
        };
        if (lado(0, 1) && lado(1, 2) && lado(0, 2)) return entero(x, y, z, false);
        paso = "25";
        const double zA = z[0], zB = z[1], zC = z[2];
        const double base = std::floor(zA / s) * s;
        if (std::fabs(base - zB) / s > 1000) return;
        if (std::floor(zC / s) * s == base) {
            double zz[3] = {base + s, base + s, base + s};
            return entero(x, y, zz, false);
        }
        // Previous crossing: on AB (or BC) and on AC.
        double pX = 0, pY = 0, qX = 0, qY = 0, Lp = 0;  // Lp: level of the previous crossing
        bool hubo = false, arriba = false;
        for (double L = base; L <= zB; L += s) {
            if (!(zA <= L && L < zB)) continue;
            double aX, aY, cX, cY;
            corte(x[0], y[0], zA, x[1], y[1], zB, L, aX, aY);
            corte(x[0], y[0], zA, x[2], y[2], zC, L, cX, cY);
            ++cruces;
            if (!hubo) {
                pon(0, x[0], y[0], zA), pon(1, aX, aY, L), pon(2, cX, cY, L), pon(3, x[0], y[0], zA);
                rellena(4, L, false);
            } else {
                pon(0, pX, pY, Lp), pon(1, aX, aY, L), pon(2, cX, cY, L), pon(3, qX, qY, Lp);
                pon(4, pX, pY, Lp);
                rellena(5, L, false);
            }
            hubo = true;
            pX = aX, pY = aY, qX = cX, qY = cY, Lp = L;
        }
        paso = "30";
        const double base2 = std::floor(zB / s) * s;
        if (std::fabs(base2 - zC) / s > 1000) return;
        double L = base2;
        bool en_nivel = false;
        for (; L <= zC; L += s) {
            if (L == zC) en_nivel = true;
            if (!(zB <= L && L < zC)) continue;
            double bX, bY, cX, cY;
            corte(x[1], y[1], zB, x[2], y[2], zC, L, bX, bY);
            corte(x[0], y[0], zA, x[2], y[2], zC, L, cX, cY);
            ++cruces;
            if (!arriba && hubo) {
                // The pentagon round the middle vertex.
                pon(0, bX, bY, L), pon(1, cX, cY, L), pon(2, qX, qY, Lp), pon(3, pX, pY, Lp);
                pon(4, x[1], y[1], zB), pon(5, bX, bY, L);
                rellena(6, L, false);
            } else if (!arriba) {
                pon(0, x[0], y[0], zA), pon(1, x[1], y[1], zB), pon(2, bX, bY, L), pon(3, cX, cY, L);
                pon(4, x[0], y[0], zA);
                rellena(5, L, false);
            } else {
                pon(0, pX, pY, Lp), pon(1, bX, bY, L), pon(2, cX, cY, L), pon(3, qX, qY, Lp);
                pon(4, pX, pY, Lp);
                rellena(5, L, false);
            }
            hubo = arriba = true;
            pX = bX, pY = bY, qX = cX, qY = cY, Lp = L;
        }
        paso = "35";
        if (!hubo) return entero(x, y, z, false);
        if (en_nivel) return;
        // The daz piece, with the first level above zC.
        if (arriba) {
            pon(0, pX, pY, Lp), pon(1, qX, qY, Lp), pon(2, x[2], y[2], zC), pon(3, pX, pY, Lp);
            rellena(4, L, false);
        } else {
            pon(0, pX, pY, Lp), pon(1, qX, qY, Lp), pon(2, x[2], y[2], zC), pon(3, x[1], y[1], zB);
            pon(4, pX, pY, Lp);
            rellena(5, L, false);
        }
    }

    // Contour lines of the triangle in the 3D view, in device pixels.
    void lineas_3d(std::int32_t a, std::int32_t b, std::int32_t c) {
        const auto& P = Dibujo_Actual.Pt;
        const std::int32_t v[3] = {a, b, c};
        double dx[3], dy[3], z[3];
        for (int i = 0; i < 3; ++i) {
            const auto q = static_cast<std::size_t>(v[i]);
            dx[i] = px(P.X[q]), dy[i] = py(P.Y[q]), z[i] = P.z[q];
            if (z[i] / fina - std::floor(z[i] / fina) < 0.002) z[i] += 0.001;
        }
        auto cambia = [&](int i, int j) {
            if (z[i] > z[j]) std::swap(z[i], z[j]), std::swap(dx[i], dx[j]), std::swap(dy[i], dy[j]);
        };
        cambia(0, 1);
        cambia(0, 2);
        cambia(1, 2);
        const std::int32_t color = modo == 2 ? fondo : 0xFFFFFF;
        auto segmento = [&](double L, int i, int j) {
            double x1, y1, x2, y2;
            corte(dx[i], dy[i], z[i], dx[j], dy[j], z[j], L, x1, y1);
            corte(dx[0], dy[0], z[0], dx[2], dy[2], z[2], L, x2, y2);
            const double m = std::floor((L + 0.001) / maestra) * maestra;
            const std::int32_t ancho = (L - 0.001 < m && m < L + 0.001) ? 2 : 1;
            const gdi::POINTAPI p[2] = {{N(x1), N(y1)}, {N(x2), N(y2)}};
            const gdi::HPEN pl = gdi::CreatePen(gdi::PS_SOLID, ancho, color);
            const gdi::HGDIOBJ previa = caja.SelectObject(pl);
            caja.Polyline(p, 2);
            caja.SelectObject(previa);
            gdi::DeleteObject(pl);
            if (Pdf_Salida.ON) Api_Polilinea({p[0], p[1]}, 2, color, ancho);
            ++cruces;
        };
        const double b0 = std::floor(z[0] / fina) * fina;
        if (std::fabs(b0 - z[2]) / fina > 1000) return;
        for (double L = b0; L <= z[2]; L += fina) {
            if (z[0] <= L && L < z[1]) segmento(L, 0, 1);
            else if (z[1] <= L && L < z[2]) segmento(L, 1, 2);
        }
    }

    // The triangle's corners and their pixels, all it needs before its
    // coordinates are read; false when it paints nothing.
    template <class Pixeles>
    bool esquinas(const Pixeles& px, std::int32_t tt, std::int32_t (&v)[3], std::int32_t (&sx)[3],
                  std::int32_t (&sy)[3]) {
        t = tt;
        paso = "17";
        std::int32_t a, b, c;
        if (salida) {
            const auto& R = Dibujo_Actual.Tr;
            const auto k = static_cast<std::size_t>(t);
            const auto np = std::min<std::int64_t>(validos.np, static_cast<std::int64_t>(npx) - 1);
            if (t < 0 || t > validos.nt) return false;
            a = R.V1[k], b = R.V2[k], c = R.V3[k];
            if (a < 1 || a > np || b < 1 || b > np || c < 1 || c > np) {
                malos = true;
                return false;
            }
        } else if (!validos.Vertices(t, a, b, c)) {
            return false;
        }
        v[0] = a, v[1] = b, v[2] = c;
        for (int i = 0; i < 3; ++i) {
            const auto q = static_cast<std::size_t>(v[i]);
            sx[i] = px.x(q), sy[i] = px.y(q);
        }
        paso = "13";
        return !sin_pixeles(sx, sy, W, H, Pdf_Salida.ON, salida ? mascaras : nullptr);
    }

    // Triangle tt's bands, from what esquinas gave.
    void pinta(std::int32_t tt, std::int32_t (&v)[3], std::int32_t (&sx)[3], std::int32_t (&sy)[3],
               Ritmo_Dibujo* ritmo) {
        t = tt;
        paso = "14";
        if (ritmo) ritmo->Paso(t);
        // The corners' coordinates only for a triangle drawn: most of a large
        // survey seen whole is dropped above on its pixels alone.
        const auto& P = Dibujo_Actual.Pt;
        double x[3], y[3], z[3];
        for (int i = 0; i < 3; ++i) {
            const auto q = static_cast<std::size_t>(v[i]);
            x[i] = P.X[q], y[i] = P.Y[q], z[i] = P.z[q];
        }
        bandas(x, y, z, sx, sy);
        const auto& T = Dibujo_Actual.Tri;
        if (Vista_3D.ON && T.DibujarCurvado == 1 && T.EstiloCurvas >= 1) lineas_3d(v[0], v[1], v[2]);
    }

    template <class Pixeles>
    void triangulo(const Pixeles& px, std::int32_t tt, Ritmo_Dibujo* ritmo) {
        std::int32_t v[3], sx[3], sy[3];
        if (esquinas(px, tt, v, sx, sy)) pinta(tt, v, sx, sy, ritmo);
    }
};

// The points' pixels as the tiles share them, one pair a point.
struct Pixeles_en_Pares {
    const vlm::Pixel_XY* p;
    std::int32_t x(std::size_t q) const { return p[q].x; }
    std::int32_t y(std::size_t q) const { return p[q].y; }
};
// The points' pixels as the loop turns them, a row for x and one for y.
struct Pixeles_en_Filas {
    const std::int32_t *px, *py;
    std::int32_t x(std::size_t q) const { return px[q]; }
    std::int32_t y(std::size_t q) const { return py[q]; }
};

// Whether the bands of the whole model go to the tiles: what the loop does
// besides painting (the PDF copy, the faces kept, the 3D view's lines drawn
// over each triangle) keeps it.
bool teselable(const gdi::Superficie& caja, std::int16_t modo) {
    const auto& D = Dibujo_Actual;
    const bool lineas = Vista_3D.ON && D.Tri.DibujarCurvado == 1 && D.Tri.EstiloCurvas >= 1;
    return modo == 0 && !lineas && !Pdf_Salida.ON && !Estado_Planta.Captura_Caras &&
           std::int64_t{D.Tr.NoTri} + 1 >= Teselas_Planta.Umbral && !Teselas_Ocupadas() && gdi::Imagen_de(caja);
}

// The bands of a large model in tiles on threads, the same picture as the
// loop: ranges of triangles cut into pieces on the workers, each with its
// own copy of the settings in `b`.
void en_teselas(gdi::Superficie& caja, const Bandas& b) {
    const Teselas_en_Curso en_curso;
    // The shading turns a zero exaggeration into 1 at its first piece: done
    // here once, so the workers only read it.
    if (b.sombra && servicios_render().MDT_Tri_Color_Sombra && Vista_3D.Exagera == 0)
        Vista_3D.Exagera = 1;
    auto r = std::make_unique<Recogida>();
    const auto px = Pixeles_en_Pasos(Estado_Planta.Arrastre_DX, Estado_Planta.Arrastre_DY, *r);
    auto ajustes = std::make_shared<const Bandas>(b);
    struct Cuenta {
        std::atomic<std::int64_t> cruces{0};
        std::atomic<bool> malos{false};
    };
    auto cuenta = std::make_shared<Cuenta>();
    auto P = std::make_shared<Piezas_Teselas>();
    P->cuantos = [] { return static_cast<std::size_t>(std::max(Dibujo_Actual.Tr.NoTri, -1) + 1); };
    const bool criba = Teselas_Planta.Criba;
    P->recoge = [ajustes, px, cuenta, criba](std::size_t a, std::size_t z, std::vector<Pieza_Teselas>& salida) {
        Bandas w(*ajustes);
        w.validos = Triangulos_Validos();
        const Pixeles_en_Pares xy{px->data()};
        w.npx = px->size();
        w.salida = &salida;
        const auto& R = Dibujo_Actual.Tr;
        const std::size_t nv = std::min({R.V1.size(), R.V2.size(), R.V3.size()});
        const std::int32_t* const V[3] = {R.V1.data(), R.V2.data(), R.V3.data()};
        auto pide_pixeles = [&](std::size_t u, std::size_t hasta) {
            if (u < hasta && u < nv)
                for (const std::int32_t* v : V)
                    if (const auto q = static_cast<std::size_t>(v[u]); q < w.npx) __builtin_prefetch(xy.p + q);
        };
        if (!criba) {
            for (std::size_t t = a; t < z; ++t) {
                pide_pixeles(t + Adelanto_Pixeles, z);
                w.triangulo(xy, static_cast<std::int32_t>(t), nullptr);
            }
        } else {
            // Seen whole, most triangles cover no pixel's centre: the range's
            // are sifted on their pixels first, in one pass of plain values
            // (the whole range's, the pieces cut after it: a pass that keeps
            // the painter's state and cuts as it goes takes several times as
            // long over the same misses), then the coordinates of those kept,
            // each read at random, are asked several triangles ahead.
            struct Queda {
                std::int32_t t, v[3], sx[3], sy[3];
            };
            thread_local std::vector<Queda> quedan;
            quedan.clear();
            const std::size_t fin = w.validos.nt < 0 ? a : std::min({z, nv, static_cast<std::size_t>(w.validos.nt) + 1});
            const std::int64_t hay = std::min<std::int64_t>(w.validos.np, static_cast<std::int64_t>(w.npx) - 1);
            const vlm::Pixel_XY* const p = xy.p;
            const std::int32_t W = w.W, H = w.H;
            const bool fuera = Pdf_Salida.ON;
            const std::uint16_t* const mascaras = w.mascaras;
            bool malo = false;
            for (std::size_t t = a; t < fin; ++t) {
                if (t + Adelanto_Pixeles < fin)
                    for (const std::int32_t* v : V) __builtin_prefetch(p + v[t + Adelanto_Pixeles]);
                Queda q;
                q.t = static_cast<std::int32_t>(t);
                for (int i = 0; i < 3; ++i) q.v[i] = V[i][t];
                if (q.v[0] < 1 || q.v[0] > hay || q.v[1] < 1 || q.v[1] > hay || q.v[2] < 1 || q.v[2] > hay) {
                    malo = true;
                    continue;
                }
                for (int i = 0; i < 3; ++i) q.sx[i] = p[q.v[i]].x, q.sy[i] = p[q.v[i]].y;
                if (!sin_pixeles(q.sx, q.sy, W, H, fuera, mascaras)) quedan.push_back(q);
            }
            if (malo) w.malos = true;
            constexpr std::size_t Adelanto = 8;
            const auto& P = Dibujo_Actual.Pt;
            const std::size_t np = std::min({P.X.size(), P.Y.size(), P.z.size()});
            const double* const C[3] = {P.X.data(), P.Y.data(), P.z.data()};
            for (std::size_t k = 0; k < quedan.size(); ++k) {
                if (k + Adelanto < quedan.size())
                    for (const std::int32_t e : quedan[k + Adelanto].v)
                        if (const auto i = static_cast<std::size_t>(e); i < np)
                            for (const double* c : C) __builtin_prefetch(c + i);
                Queda& q = quedan[k];
                w.pinta(q.t, q.v, q.sx, q.sy, nullptr);
            }
        }
        cuenta->cruces += w.cruces;
        if (w.malos) cuenta->malos = true;
    };
    Pinta_Piezas_en_Teselas(caja, std::move(r), P, "Dibujando Curvado...", [cuenta] {
        Estado_Planta.Curvas_Segmentos = static_cast<std::int32_t>(std::min<std::int64_t>(cuenta->cruces, INT32_MAX));
        // What the loop would have marked for the repair.
        if (cuenta->malos || Dibujo_Actual.Tr.NoTri > Triangulos_Validos().nt) Marca_Pon(Marca_MDT);
    });
}

void dibuja(gdi::Superficie& caja, std::int16_t modo, std::string& paso) {
    auto& D = Dibujo_Actual;
    if (D.Tr.NoTri < 0) return;  // triangles run 0..NoTri: 0 is a model of one
    if (caja.ScaleWidth() <= 0 || caja.ScaleHeight() <= 0) return;
    Bandas b{caja, modo};
    b.fondo = caja.BackColor;
    b.contorno = D.Tri.Contorno;
    b.sombra = Triangulos_Vista.MDT_Sombreado;
    b.W = static_cast<std::int16_t>(std::min(caja.ScaleWidth() + 50, 32767.0));
    b.H = static_cast<std::int16_t>(std::min(caja.ScaleHeight() + 50, 32767.0));
    const auto& E = Estado_Planta;
    if (E.Ventana_Activa) {
        b.Zmax = E.Ventana_MaxZ, b.Zmin = E.Ventana_MinZ;
    } else {
        Rango_Alturas_MDT(D.Zm.MaxZ, D.Zm.MinZ, modo == 0);  // a drag's redraw lets no events through
        b.Zmax = D.Zm.MaxZ, b.Zmin = D.Zm.MinZ;
    }
    if (b.contorno == 1) Paleta_Construye(true);
    else if (b.contorno == 2) Paleta_Construye(false);
    b.Zref = referencia();
    const double Np = Paleta_Actual.N;
    b.s = Np == 0 ? 0 : std::fabs((b.Zmax - b.Zmin) / Np);
    if (b.s == 0) b.s = 1;
    if (b.s < 0.03) b.s = 0.03;
    b.maestra = D.Tri.EquidMaestras == 0 ? 5 : D.Tri.EquidMaestras;
    b.fina = D.Tri.EquidFinas == 0 ? 1 : D.Tri.EquidFinas;
    Caras.Vacia();
    if (teselable(caja, modo)) {
        en_teselas(caja, b);
        caja.Refresh();
        caja.DrawWidth = 1;
        if (auto& f = servicio_proceso().Atiende_Mensajes) f();
        return;
    }
    Pixeles_Puntos pix;
    pix.Calcula();
    const Pixeles_en_Filas filas{pix.x.data(), pix.y.data()};
    b.npx = pix.x.size();
    {
        Lote_Superficie lote(caja);
        if (modo == 0) {
            // A drag's few triangles (the list modes) show no status or bar.
            Ritmo_Dibujo ritmo(caja, "Dibujando Curvado...", D.Tr.NoTri, 100);
            for (std::int32_t t = 0; t <= D.Tr.NoTri; ++t) {
                b.triangulo(filas, t, &ritmo);
                paso = b.paso;
                if (Estado_Planta.Dibujo_Abortar) break;
            }
        } else {
            const std::int32_t n = std::min(E.Triangulos_Lista_N, E.Triangulos_Lista.UBound());
            for (std::int32_t j = 1; j <= n; ++j) {
                const std::int32_t t = E.Triangulos_Lista[static_cast<std::size_t>(j)];
                if (t < 0 || t > D.Tr.NoTri) continue;
                b.triangulo(filas, t, nullptr);
                paso = b.paso;
                if (Estado_Planta.Dibujo_Abortar) break;
            }
        }
        caja.Refresh();
    }
    Estado_Planta.Curvas_Segmentos = static_cast<std::int32_t>(std::min<std::int64_t>(b.cruces, INT32_MAX));
    caja.DrawWidth = 1;
    if (auto& f = servicio_proceso().Atiende_Mensajes) f();
}

}  // namespace

void Dibujo_Curvado_Color1(gdi::Superficie& caja, std::int16_t modo) {
    std::string paso = "12";
    try {
        dibuja(caja, modo, paso);
    } catch (...) {
        vlm::detail::informa_seguro(vlm::Informe_Central, "Dibujo curvado color1 en " + paso + " - Error nº ",
                                    std::current_exception());
    }
}

}  // namespace vlm::render
