/*
 * Expresses the photo's placement as an affine transform from pixels to world, and builds the
 * transforms that turn, scale or fit it. A change from Giro, Escala_Eje or a fit can be put after
 * Foto_Afin's matrix with Compone and written back by Pon_Afin. No state is kept here, and a fit
 * or inverse that has no usable answer comes back as nullopt.
 */
#include "app/core/model/foto_geometria.h"

#include <algorithm>
#include <cmath>

namespace vlm::foto {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

Afin Foto_Afin(const t_Foto& f) {
    const auto g = A_Geotransformacion(f);
    Afin m;
    // The terms arrive in world-file order A, D, B, E, so index 1 is d and index 2 is b.
    m.a = g[0], m.b = g[2], m.d = g[1], m.e = g[3];
    m.c = f.X1, m.f = f.Y1;
    return m;
}

void Pon_Afin(const Afin& m, t_Foto& f) {
    // Moves the origin from the pixel corner to the first pixel's centre, which the world-file
    // terms expect: with a = 2, b = 0, c = 100 the fifth term is 101.
    De_Geotransformacion({m.a, m.d, m.b, m.e, m.c + 0.5 * m.a + 0.5 * m.b, m.f + 0.5 * m.d + 0.5 * m.e}, f);
}

std::optional<Afin> Invierte(const Afin& m) {
    const double det = m.a * m.e - m.b * m.d;
    const double n = std::max({std::fabs(m.a), std::fabs(m.b), std::fabs(m.d), std::fabs(m.e)});
    // The negated test also refuses a NaN determinant; the second is relative to the largest term,
    // so the pixel size does not decide the outcome.
    if (!(std::fabs(det) > 1e-300) || std::fabs(det) < 1e-14 * n * n) return std::nullopt;
    Afin r;
    r.a = m.e / det, r.b = -m.b / det, r.d = -m.d / det, r.e = m.a / det;
    r.c = -(r.a * m.c + r.b * m.f);
    r.f = -(r.d * m.c + r.e * m.f);
    return r;
}

Afin Compone(const Afin& t, const Afin& m) {
    Afin r;
    r.a = t.a * m.a + t.b * m.d, r.b = t.a * m.b + t.b * m.e, r.c = t.a * m.c + t.b * m.f + t.c;
    r.d = t.d * m.a + t.e * m.d, r.e = t.d * m.b + t.e * m.e, r.f = t.d * m.c + t.e * m.f + t.f;
    return r;
}

namespace {

// Means of both sides, so that the sums stay small at map magnitudes.
void medias(const std::vector<Par>& p, double& mx, double& my, double& mX, double& mY) {
    // Divides by the number of pairs, so callers must refuse an empty list first.
    mx = my = mX = mY = 0;
    for (const auto& q : p) mx += q.x, my += q.y, mX += q.X, mY += q.Y;
    const double n = static_cast<double>(p.size());
    mx /= n, my /= n, mX /= n, mY /= n;
}

}  // namespace

std::optional<Afin> Ajuste_Afin(const std::vector<Par>& p) {
    if (p.size() < 3) return std::nullopt;
    double mx, my, mX, mY;
    medias(p, mx, my, mX, mY);
    double sxx = 0, sxy = 0, syy = 0, sxX = 0, syX = 0, sxY = 0, syY = 0;
    for (const auto& q : p) {
        const double x = q.x - mx, y = q.y - my, X = q.X - mX, Y = q.Y - mY;
        sxx += x * x, sxy += x * y, syy += y * y;
        sxX += x * X, syX += y * X, sxY += x * Y, syY += y * Y;
    }
    const double det = sxx * syy - sxy * sxy;
    const double escala = (sxx + syy) * (sxx + syy);
    // Relative to the spread, so units do not matter: x = 0, 1, 2 with y = 0 gives sxx = 2, syy =
    // 0, det = 0 and no fit.
    if (!(escala > 0) || det <= 1e-10 * escala) return std::nullopt;  // in a line
    Afin m;
    m.a = (sxX * syy - syX * sxy) / det;
    m.b = (syX * sxx - sxX * sxy) / det;
    m.d = (sxY * syy - syY * sxy) / det;
    m.e = (syY * sxx - sxY * sxy) / det;
    // The shift makes the fit carry the mean of the sources onto the mean of the targets.
    m.c = mX - m.a * mx - m.b * my;
    m.f = mY - m.d * mx - m.e * my;
    return m;
}

std::optional<Afin> Ajuste_Semejanza(const std::vector<Par>& p) {
    if (p.size() < 2) return std::nullopt;
    double mx, my, mX, mY;
    medias(p, mx, my, mX, mY);
    double s = 0, ca = 0, cb = 0;
    for (const auto& q : p) {
        const double x = q.x - mx, y = q.y - my, X = q.X - mX, Y = q.Y - mY;
        s += x * x + y * y;
        ca += x * X + y * Y;
        cb += x * Y - y * X;
    }
    if (!(s > 0)) return std::nullopt;
    Afin m;
    // ca / s and cb / s are scale times cosine and sine. Centred pairs (1,0)→(0,1) and
    // (-1,0)→(0,-1) give s = 2, ca = 0, cb = 2: a quarter turn counter-clockwise at scale 1.
    m.a = ca / s, m.b = -cb / s, m.d = cb / s, m.e = ca / s;
    // Targets that all coincide would shrink the photo to a point.
    if (m.a == 0 && m.d == 0) return std::nullopt;
    m.c = mX - m.a * mx - m.b * my;
    m.f = mY - m.d * mx - m.e * my;
    return m;
}

std::optional<Afin> Ajuste_Foto(const std::vector<Par>& p) {
    if (auto m = Ajuste_Afin(p)) return m;
    return Ajuste_Semejanza(p);
}

double Acimut(double x1, double y1, double x2, double y2) {
    // The x difference goes first so that the angle starts at +Y; a point due west gives -100,
    // which becomes 300.
    double a = std::atan2(x2 - x1, y2 - y1) * 200.0 / kPi;
    if (a < 0) a += 400;
    return a;
}

Afin Giro(double X, double Y, double delta) {
    // Clockwise grads become counter-clockwise radians: delta = 100 gives b = 1, d = -1, taking +Y
    // to +X.
    const double t = -delta * kPi / 200.0;
    Afin m;
    m.a = std::cos(t), m.b = -std::sin(t), m.d = std::sin(t), m.e = std::cos(t);
    m.c = X - m.a * X - m.b * Y;
    m.f = Y - m.d * X - m.e * Y;
    return m;
}

// (ux, uy) must have length 1, or the factor along it is not k. With k = 2 and (1, 0), a = 2 and e
// = 1, so only x stretches.
Afin Escala_Eje(double X, double Y, double ux, double uy, double k) {
    // I + (k − 1)·u·uᵀ about the point.
    Afin m;
    m.a = 1 + (k - 1) * ux * ux, m.b = (k - 1) * ux * uy;
    m.d = (k - 1) * ux * uy, m.e = 1 + (k - 1) * uy * uy;
    m.c = X - m.a * X - m.b * Y;
    m.f = Y - m.d * X - m.e * Y;
    return m;
}

void Eje_X(const t_Foto& f, double& ux, double& uy) {
    const double t = -f.Rotacion * kPi / 200.0;
    ux = std::cos(t), uy = std::sin(t);
}

void Eje_Y(const t_Foto& f, double& ux, double& uy) {
    const double t = -f.Rotacion * kPi / 200.0;
    // At Rotacion 0 this is (0, -1), since rows run down while world Y grows upwards.
    ux = std::sin(t), uy = -std::cos(t);
}

bool Extension(const t_Foto& f, double& MinX, double& MaxX, double& MinY, double& MaxY) {
    // The four outputs stay untouched on this return.
    if (f.Ancho <= 0 || f.Alto <= 0 || f.EscalaX == 0 || f.EscalaY == 0) return false;
    const Afin m = Foto_Afin(f);
    MinX = MinY = INFINITY, MaxX = MaxY = -INFINITY;
    for (const auto& [u, v] : {std::pair<double, double>{0, 0}, {f.Ancho * 1.0, 0}, {0, f.Alto * 1.0},
                               {f.Ancho * 1.0, f.Alto * 1.0}}) {
        double X, Y;
        m.Aplica(u, v, X, Y);
        MinX = std::min(MinX, X), MaxX = std::max(MaxX, X);
        MinY = std::min(MinY, Y), MaxY = std::max(MaxY, Y);
    }
    return true;
}

}  // namespace vlm::foto
