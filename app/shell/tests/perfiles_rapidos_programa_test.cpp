// The quick profiles through the installed program: the command by its
// number, the clicks on the drawing, and the profile record, the samples and
// the band the commands leave for the quick profile window.
#include <QApplication>
#include <QMouseEvent>

#include <cmath>
#include <optional>

#include "app/commands/motor/despachador.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/perfiles/cortes_solidos.h"
#include "app/commands/perfiles/perfiles_rapidos.h"
#include "app/render/rectangulos_previa.h"
#include "app/core/entities/puntos.h"
#include "app/core/servicios/perfil_rapido.h"
#include "app/profiles/servicio_perfil.h"
#include "app/terrain/edicion_triangulos.h"
#include "app/services/anula.h"
#include "app/shell/tests/programa_comun.h"
#include "libs/Vlm4_Printer/f_Tril.h"
#include "vlm_test/modal.h"

namespace {

using Programa = Programa_Fixture;
using vlm::ordenes::interaccion;

void raton(F_vlm& w, QEvent::Type t, double x, double y);

// The pointer brought to (x, y) from the pair's first point, by way of a
// point between, as a hand moves it.
void lleva(F_vlm& w, double x1, double y1, double x, double y) {
    raton(w, QEvent::MouseMove, (2 * x1 + x) / 3, (2 * y1 + y) / 3);
    raton(w, QEvent::MouseMove, x, y);
}

void raton(F_vlm& w, QEvent::Type t, double x, double y) {
    QWidget* area = w.draw;
    const QPoint p(vlm::Pantalla_X(x), vlm::Pantalla_Y(y));
    const bool boton = t != QEvent::MouseMove;
    QMouseEvent e(t, p, area->mapToGlobal(p), boton ? Qt::LeftButton : Qt::NoButton,
                  t == QEvent::MouseButtonPress ? Qt::MouseButtons(Qt::LeftButton) : Qt::MouseButtons(Qt::NoButton),
                  Qt::NoModifier);
    QApplication::sendEvent(area, &e);
    Programa_Fixture::pinta();
}

// The model's height at (x, y) by the plane of the triangle holding it, found
// by brute force over the current drawing's triangles.
std::optional<double> cota_modelo(double x, double y) {
    const auto& d = Dibujo_Actual;
    for (std::int32_t t = 0; t <= d.Tr.NoTri; ++t) {
        const std::int32_t v[3] = {d.Tr.V1[t], d.Tr.V2[t], d.Tr.V3[t]};
        const double x1 = d.Pt.X[v[0]], y1 = d.Pt.Y[v[0]], x2 = d.Pt.X[v[1]], y2 = d.Pt.Y[v[1]], x3 = d.Pt.X[v[2]],
                     y3 = d.Pt.Y[v[2]];
        const double den = (y2 - y3) * (x1 - x3) + (x3 - x2) * (y1 - y3);
        if (std::fabs(den) < 1e-12) continue;
        const double a = ((y2 - y3) * (x - x3) + (x3 - x2) * (y - y3)) / den;
        const double b = ((y3 - y1) * (x - x3) + (x1 - x3) * (y - y3)) / den;
        const double c = 1 - a - b;
        const double e = -1e-9;
        if (a >= e && b >= e && c >= e) return a * d.Pt.z[v[0]] + b * d.Pt.z[v[1]] + c * d.Pt.z[v[2]];
    }
    return std::nullopt;
}

// Every sample lies on the model along the line, from its first point.
void muestras_sobre_el_modelo(const T_Perfiles& P, double x1, double y1, double x2, double y2) {
    const double L = std::hypot(x2 - x1, y2 - y1);
    ASSERT_GT(L, 0);
    ASSERT_GE(P.Ptos, 3);  // the ends and the crossings of the triangles between them
    for (std::int32_t i = 1; i <= P.Ptos; ++i) {
        const double t = P.Pk[i] / L;
        const auto z = cota_modelo(x1 + t * (x2 - x1), y1 + t * (y2 - y1));
        ASSERT_TRUE(z) << i;
        EXPECT_NEAR(P.Ct[i], *z, 1e-3) << i;
        if (i > 1) { EXPECT_GT(P.Pk[i], P.Pk[i - 1]); }
    }
    EXPECT_NEAR(P.Pk[1], 0, 1e-3);
    EXPECT_NEAR(P.Pk[P.Ptos], L, 1e-3);
    const auto& e = vlm::perfiles::Perfil_Rapido_Estado();
    EXPECT_EQ(e.Perfil_nPtos, P.Ptos);
    EXPECT_EQ(e.Perfil_Dis.UBound(), P.Pk.UBound());
    EXPECT_FALSE(e.Perfil_Texto.empty());
}

struct Recta {
    double x1, y1, x2, y2;
};

class PerfilesRapidos : public Programa {
protected:
    void modelo() {
        vlm::test::responde<f_Tril>([](f_Tril& f) { f.Aceptar(); }, [] { orden("2611"); });
        ASSERT_GT(Dibujo_Actual.Tr.NoTri, 0);
    }
    // A line across the middle of the model, between two triangles' centres
    // away from the points, so that no snap moves its ends.
    Recta recta() {
        const auto& d = Dibujo_Actual;
        double cx = 0, cy = 0;
        for (std::int32_t i = 1; i <= d.Pt.nPtos; ++i) cx += d.Pt.X[i], cy += d.Pt.Y[i];
        cx /= d.Pt.nPtos, cy /= d.Pt.nPtos;
        double mx = 0;
        for (std::int32_t i = 1; i <= d.Pt.nPtos; ++i) mx = std::max(mx, std::hypot(d.Pt.X[i] - cx, d.Pt.Y[i] - cy));
        const double r = mx * 0.3 + 0.37 * d.Zm.EE;
        return {cx - r, cy - r * 0.41, cx + r, cy + r * 0.33};
    }
};

TEST_F(PerfilesRapidos, SinModeloNiSolidosLosPerfilesDicenQueFalta) {
    ASSERT_LE(Dibujo_Actual.Tr.NoTri, 0);
    for (const char* n : {"4202", "4201", "4231", "4203", "4251"}) ASSERT_TRUE(vlm::ordenes::Hay_Rama(n)) << n;
    orden("4202");
    EXPECT_TRUE(mensaje_visto("No hay MDT creado"));
    EXPECT_NE(interaccion().Orden_Actual, "Perfil_rapido");
    Dibujo_Actual.Cn.NoPoli = 0;
    orden("4203");
    EXPECT_TRUE(mensaje_visto("No hay polilineas"));
    EXPECT_NE(interaccion().Orden_Actual, "Perfi_Poli");
}

TEST_F(PerfilesRapidos, ElPerfilVivoSigueAlRatonSobreElModelo) {
    modelo();
    orden("4202");
    ASSERT_EQ(interaccion().Orden_Actual, "Perfil_rapido");
    const Recta r = recta();
    clic(*w, r.x1, r.y1);
    lleva(*w, r.x1, r.y1, r.x2, r.y2);
    const auto& d = interaccion().Dos_Puntos;
    const auto& P = vlm::perfiles::Perfil_Rapido_Datos();
    muestras_sobre_el_modelo(P, d.X1, d.Y1, d.X2, d.Y2);
    EXPECT_FALSE(Estado_Orden.Perfil_Rapido_Dentro);
    // The same end again computes nothing: a changed record stays changed.
    auto& Pm = vlm::perfiles::Perfil_Rapido_Datos();
    Pm.Ptos = -5;
    vlm::perfiles::Perfil_Rapido_Vivo();
    EXPECT_EQ(Pm.Ptos, -5);
    // The click gives the second point and the command waits for a new pair.
    raton(*w, QEvent::MouseButtonPress, r.x2, r.y2);
    raton(*w, QEvent::MouseButtonRelease, r.x2, r.y2);
    EXPECT_EQ(interaccion().Orden_Actual, "Perfil_rapido");
    EXPECT_FALSE(Estado_Orden.Perfil_Rapido_Dentro);
}

TEST_F(PerfilesRapidos, UnErrorDentroNoDejaElPerfilVivoParado) {
    modelo();
    orden("4202");
    const Recta r = recta();
    clic(*w, r.x1, r.y1);
    // The window fails as the profile is shown.
    auto& h = vlm::servicio_perfil_rapido();
    auto previa = h.CargaBarra;
    int fallos = 0;
    h.CargaBarra = [&fallos] {
        ++fallos;
        throw std::runtime_error("ventana");
    };
    lleva(*w, r.x1, r.y1, r.x2, r.y2);
    h.CargaBarra = previa;
    ASSERT_GE(fallos, 1);
    EXPECT_FALSE(Estado_Orden.Perfil_Rapido_Dentro);
    // The next move profiles again.
    raton(*w, QEvent::MouseMove, (r.x1 + r.x2) / 2, r.y2);
    const auto& d = interaccion().Dos_Puntos;
    muestras_sobre_el_modelo(vlm::perfiles::Perfil_Rapido_Datos(), d.X1, d.Y1, d.X2, d.Y2);
}

// The solids' profile (4231) in a drawing with no solid says so at its
// second point and ends, instead of waiting with nothing to show.
TEST_F(PerfilesRapidos, ElPerfilDeSolidosSinSolidosLoDiceYTermina) {
    modelo();
    const Recta r = recta();
    orden("4231");
    ASSERT_EQ(interaccion().Orden_Actual, "Perfil_Solido");
    clic(*w, r.x1, r.y1);
    EXPECT_FALSE(mensaje_visto("No hay sólidos en el dibujo"));
    lleva(*w, r.x1, r.y1, r.x2, r.y2);
    clic(*w, r.x2, r.y2);
    EXPECT_TRUE(mensaje_visto("No hay sólidos en el dibujo"));
    EXPECT_NE(interaccion().Orden_Actual, "Perfil_Solido");
}

TEST_F(PerfilesRapidos, SolidosYPerfilAproximadoDejanLosCortesEnElRegistro) {
    modelo();
    auto& d = Dibujo_Actual;
    const Recta r = recta();
    // A solid box around the middle of the line, its corners 100 and 110 m high.
    const double mx = (r.x1 + r.x2) / 2, my = (r.y1 + r.y2) / 2, s = std::hypot(r.x2 - r.x1, r.y2 - r.y1) / 10;
    const std::int32_t p0 = d.Pt.nPtos;
    const double esq[5][3] = {{mx - s, my - s, 100}, {mx + s, my - s, 110}, {mx + s, my + s, 110},
                              {mx - s, my + s, 100}, {mx - s, my - s, 100}};
    for (const auto& e : esq) Ptos_crea_uno_NXYZC("", e[0], e[1], e[2], "/", 1);
    const std::int32_t pol = ++d.Cn.NoPoli;
    d.Cn.Cn.ReDimPreserve(pol);
    d.Cn.Cn[pol].nVer = 5;
    d.Cn.Cn[pol].Ver.assign({-71, p0 + 1, p0 + 2, p0 + 3, p0 + 4, p0 + 5});
    d.Cn.Cn[pol].Capa = 1;
    d.Cp.Capas[1].activa = VTrue;
    orden("4231");
    ASSERT_EQ(interaccion().Orden_Actual, "Perfil_Solido");
    clic(*w, r.x1, r.y1);
    lleva(*w, r.x1, r.y1, r.x2, r.y2);
    const auto& q = interaccion().Dos_Puntos;
    T_Perfiles esperado;
    ASSERT_TRUE(vlm::perfiles::Cortes_Solidos_Linea(esperado, q.X1, q.Y1, q.X2, q.Y2));
    const auto& P = vlm::perfiles::Perfil_Rapido_Datos();
    ASSERT_EQ(P.Lin, 1);
    EXPECT_EQ(esperado.Lin, 1);
    EXPECT_DOUBLE_EQ(P.X1[1], esperado.X1[1]);
    EXPECT_DOUBLE_EQ(P.Y2[1], esperado.Y2[1]);
    // Heights between the box's 100 and 110 m.
    EXPECT_GE(P.Y1[1], 100 - 1e-9);
    EXPECT_LE(P.Y1[1], 110 + 1e-9);
    EXPECT_EQ(P.Cap[1], 1);
    Orden_Anula(0);
    // The approximate profile crosses the box's own polyline at its heights
    // and keeps the cuts already in the record.
    orden("4201");
    ASSERT_EQ(interaccion().Orden_Actual, "Perfil_aproxi");
    clic(*w, r.x1, r.y1);
    lleva(*w, r.x1, r.y1, r.x2, r.y2);
    EXPECT_GE(P.Ptos, 2);
    EXPECT_EQ(P.Lin, 1);
    bool en_caja = false;
    for (std::int32_t i = 1; i <= P.Ptos; ++i) en_caja = en_caja || std::fabs(P.Pk[i] - P.X2[1]) < 1e-3;
    EXPECT_TRUE(en_caja);
}

TEST_F(PerfilesRapidos, PerfilDeUnaPolilineaConYSinModelo) {
    auto& d = Dibujo_Actual;
    const Recta r = recta();
    const std::int32_t p0 = d.Pt.nPtos;
    const double mx = (r.x1 + r.x2) / 2, my = (r.y1 + r.y2) / 2 + (r.y2 - r.y1);
    Ptos_crea_uno_NXYZC("", r.x1, r.y1, 5, "/", 1);
    Ptos_crea_uno_NXYZC("", mx, my, 9, "/", 1);
    Ptos_crea_uno_NXYZC("", r.x2, r.y2, 7, "/", 1);
    const std::int32_t pol = ++d.Cn.NoPoli;
    d.Cn.Cn.ReDimPreserve(pol);
    d.Cn.Cn[pol].nVer = 3;
    d.Cn.Cn[pol].Ver.assign({0, p0 + 1, p0 + 2, p0 + 3});
    d.Cn.Cn[pol].Capa = 1;
    d.Cp.Capas[1].activa = VTrue;
    const auto& P = vlm::perfiles::Perfil_Rapido_Datos();
    const double L1 = std::hypot(mx - r.x1, my - r.y1), L2 = std::hypot(r.x2 - mx, r.y2 - my);
    // Without a model, the polyline's own heights.
    ASSERT_LE(d.Tr.NoTri, 0);
    vlm::perfiles::Perfil_Polilinea(pol);
    ASSERT_EQ(P.Ptos, 3);
    EXPECT_NEAR(P.Pk[2], L1, 1e-6);
    EXPECT_NEAR(P.Pk[3], L1 + L2, 1e-6);
    EXPECT_EQ(P.Ct[1], 5);
    EXPECT_EQ(P.Ct[2], 9);
    // Over the model, from the command and a click on the polyline.
    modelo();
    orden("4203");
    ASSERT_EQ(interaccion().Orden_Actual, "Perfi_Poli");
    clic(*w, (r.x1 + mx) / 2, (r.y1 + my) / 2);
    EXPECT_TRUE(interaccion().Orden_Actual.empty());
    ASSERT_GE(P.Ptos, 3);
    for (std::int32_t i = 1; i <= P.Ptos; ++i) {
        const double s = P.Pk[i];
        const double x = s <= L1 ? r.x1 + (mx - r.x1) * s / L1 : mx + (r.x2 - mx) * (s - L1) / L2;
        const double y = s <= L1 ? r.y1 + (my - r.y1) * s / L1 : my + (r.y2 - my) * (s - L1) / L2;
        const auto z = cota_modelo(x, y);
        if (!z) continue;  // beyond the model's outline
        EXPECT_NEAR(P.Ct[i], *z, 1e-3) << i;
    }
}

TEST_F(PerfilesRapidos, ElPerfilDeUnaPolilineaSigueALasCotasNuevasDelModelo) {
    modelo();
    auto& d = Dibujo_Actual;
    const Recta r = recta();
    const std::int32_t p0 = d.Pt.nPtos;
    Ptos_crea_uno_NXYZC("", r.x1, r.y1, 5, "/", 1);
    Ptos_crea_uno_NXYZC("", r.x2, r.y2, 7, "/", 1);
    const std::int32_t pol = ++d.Cn.NoPoli;
    d.Cn.Cn.ReDimPreserve(pol);
    d.Cn.Cn[pol].nVer = 2;
    d.Cn.Cn[pol].Ver.assign({0, p0 + 1, p0 + 2});
    d.Cn.Cn[pol].Capa = 1;
    d.Cp.Capas[1].activa = VTrue;
    const auto& P = vlm::perfiles::Perfil_Rapido_Datos();
    auto perfila = [&] {
        orden("4203");
        ASSERT_EQ(interaccion().Orden_Actual, "Perfi_Poli");
        clic(*w, (r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2);
        ASSERT_GE(P.Ptos, 3);
        muestras_sobre_el_modelo(P, r.x1, r.y1, r.x2, r.y2);
    };
    perfila();
    // The model raised 10 m: the same counts, other heights.
    for (std::int32_t i = 1; i <= d.Pt.nPtos; ++i) d.Pt.z[i] += 10;
    perfila();
}

TEST_F(PerfilesRapidos, UnModeloDeUnSoloTrianguloTienePerfilRapido) {
    auto& d = Dibujo_Actual;
    ASSERT_LE(d.Tr.NoTri, 0);
    const Recta r = recta();
    const std::int32_t p0 = d.Pt.nPtos;
    const double h = std::fabs(r.x2 - r.x1);
    Ptos_crea_uno_NXYZC("", r.x1 - h, r.y1 - h, 100, "", 1);
    Ptos_crea_uno_NXYZC("", r.x2 + h, r.y1 - h, 110, "", 1);
    Ptos_crea_uno_NXYZC("", (r.x1 + r.x2) / 2, r.y2 + 2 * h, 130, "", 1);
    MDT_crear_triangulo(p0 + 1, p0 + 2, p0 + 3, true);
    ASSERT_EQ(d.Tr.NoTri, 0);
    orden("4202");
    EXPECT_FALSE(mensaje_visto("No hay MDT creado"));
    ASSERT_EQ(interaccion().Orden_Actual, "Perfil_rapido");
    clic(*w, r.x1, r.y1);
    lleva(*w, r.x1, r.y1, r.x2, r.y2);
    const auto& l = interaccion().Dos_Puntos;
    const auto& P = vlm::perfiles::Perfil_Rapido_Datos();
    ASSERT_GE(P.Ptos, 2);
    for (std::int32_t i = 1; i <= P.Ptos; ++i) {
        const double t = P.Pk[i] / std::hypot(l.X2 - l.X1, l.Y2 - l.Y1);
        const auto z = cota_modelo(l.X1 + t * (l.X2 - l.X1), l.Y1 + t * (l.Y2 - l.Y1));
        ASSERT_TRUE(z) << i;
        EXPECT_NEAR(P.Ct[i], *z, 1e-3) << i;
    }
}

TEST_F(PerfilesRapidos, PerfilConAnchoRecogeLaBandaYRechazaAnchosPequeños) {
    const auto& d = Dibujo_Actual;
    const Recta r = recta();
    const double EE = d.Zm.EE;
    auto banda = [&](double ancho_px) {
        orden("4251");
        EXPECT_EQ(interaccion().Orden_Actual, "EjeAnhc 3P");
        clic(*w, r.x1, r.y1);
        clic(*w, r.x2, r.y2);
        EXPECT_EQ(interaccion().Orden_Actual, "EjeAnhc 3PS");
        // The third point off the line's end, square to it.
        const double L = std::hypot(r.x2 - r.x1, r.y2 - r.y1), nx = -(r.y2 - r.y1) / L, ny = (r.x2 - r.x1) / L;
        clic(*w, r.x2 + nx * ancho_px * EE, r.y2 + ny * ancho_px * EE);
    };
    // Width on the line itself: refused, nothing gathered.
    banda(0);
    EXPECT_TRUE(mensaje_visto("Tienes que dar un ancho de perfil mayor de 1 metro"));
    EXPECT_EQ(vlm::perfiles::Perfil_Rapido_Estado().Ancho_Ptos, 0);
    // A band wide enough to hold points: without a model one is built for it and removed.
    const std::int32_t antes = d.Tr.NoTri;
    ASSERT_LE(antes, 0);
    const double px = std::max(40.0, 1.5 / EE + 1);
    banda(px);
    const auto& R = Rectangulo_Previa;
    const double w_banda = R.Medio_Ancho;
    ASSERT_GT(w_banda, 1);
    const auto& e = vlm::perfiles::Perfil_Rapido_Estado();
    // The reference: the points inside the band, by hand.
    const double ax = R.Eje_Fin.X, ay = R.Eje_Fin.Y, bx = R.Eje_Inicio.X, by = R.Eje_Inicio.Y;
    const double L = std::hypot(bx - ax, by - ay);
    std::int32_t dentro = 0;
    for (std::int32_t i = 1; i <= d.Pt.nPtos; ++i) {
        const double u = ((d.Pt.X[i] - ax) * (bx - ax) + (d.Pt.Y[i] - ay) * (by - ay)) / L;
        const double v = ((bx - ax) * (d.Pt.Y[i] - ay) - (by - ay) * (d.Pt.X[i] - ax)) / L;
        if (u > 0.01 && u < L - 0.01 && std::fabs(v) < w_banda - 0.01) ++dentro;
    }
    ASSERT_GT(dentro, 2);
    EXPECT_GE(e.Ancho_Ptos, dentro);
    for (std::int32_t k = 1; k <= e.Ancho_Ptos; ++k) {
        const std::int32_t i = e.Ancho_nP1[k];
        const double u = ((d.Pt.X[i] - ax) * (bx - ax) + (d.Pt.Y[i] - ay) * (by - ay)) / L;
        const double v = ((bx - ax) * (d.Pt.Y[i] - ay) - (by - ay) * (d.Pt.X[i] - ax)) / L;
        EXPECT_NEAR(e.Ancho_Ach[k], v, 1e-3) << k;
        EXPECT_NEAR(e.Ancho_Dis[k], std::fabs(u), 1e-3) << k;
        EXPECT_EQ(e.Ancho_Cota[k], d.Pt.z[i]);
        EXPECT_LE(std::fabs(v), w_banda + 1e-9);
    }
    EXPECT_GT(vlm::perfiles::Perfil_Rapido_Datos().Ptos, 0);
    EXPECT_EQ(d.Tr.NoTri, -1);  // the band's model is gone
    EXPECT_FALSE(Estado_Orden.Perfil_Rapido_Dentro);
    EXPECT_TRUE(interaccion().Orden_Actual.empty());
}

}  // namespace
