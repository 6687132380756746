#include "app/render/escalas_vista.h"

#include <cmath>

#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/core/model/transformadas.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/ayudas.h"
#include "app/core/util/error_informe.h"
#include "app/render/geometria_vista.h"
#include "app/render/paleta.h"
#include "app/render/salida.h"
#include "app/render/servicios_render.h"
#include "app/render/textos_caja.h"
#include "common/errores.h"
#include "common/registro.h"
#include "common/texto.h"
#include "app/core/servicios/reinicio.h"

namespace vlm::render {

t_Escalas_Vista Escalas_Vista;

namespace {

Interfaz_Escalas& ventana() { return servicio_vista().Escalas; }

constexpr std::int32_t Azul_Oscuro = 0x800000, Azul = 0xFF0000, Blanco = 0xFFFFFF, Gris = 0x808080;
constexpr std::int32_t Gris_Pagina = 0x808081;  // (129, 128, 128): the bar's labels on a page

template <class F, class... A>
void llama(F& f, A&&... a) {
    if (f) f(std::forward<A>(a)...);
}

// Each failing step is skipped; the rest goes on.
template <class F>
void paso(F&& f) {
    try {
        f();
    } catch (...) {
    }
}

std::int32_t N(double v) { return static_cast<std::int32_t>(std::nearbyint(v)); }

std::string clase_actual() {
    const auto a = Dibujos.a;
    if (a < 0 || a > Dibujos.D.UBound()) return {};
    return Dibujos.D[static_cast<std::size_t>(a)].CLASE;
}

float ancho_area() {
    float w = 0, h = 0;
    if (auto& f = servicio_vista().Area_Dibujo_Tamaño) f(w, h);
    else if (auto* d = servicio_vista().draw) w = static_cast<float>(d->ScaleWidth()), h = static_cast<float>(d->ScaleHeight());
    return w;
}
float alto_area() {
    float w = 0, h = 0;
    if (auto& f = servicio_vista().Area_Dibujo_Tamaño) f(w, h);
    else if (auto* d = servicio_vista().draw) w = static_cast<float>(d->ScaleWidth()), h = static_cast<float>(d->ScaleHeight());
    return h;
}

// A rectangle and a line given in pixels of the drawing area.
void rectangulo(double x1, double y1, double x2, double y2, std::int32_t relleno, std::int32_t borde) {
    Rectangulo_Pinta(Pantalla_a_X(static_cast<float>(x1)), Pantalla_a_Y(static_cast<float>(y1)),
                     Pantalla_a_X(static_cast<float>(x2)), Pantalla_a_Y(static_cast<float>(y2)), relleno, borde);
}
// On a page the area's pixels are taken to the page's units, as the
// rectangles are through the view transform.
double pagina_x(double x) { return Pantalla_X(Pantalla_a_X(static_cast<float>(x))); }
double pagina_y(double y) { return Pantalla_Y(Pantalla_a_Y(static_cast<float>(y))); }
void linea(double x1, double y1, double x2, double y2, std::int32_t color) {
    if (auto* d = servicio_vista().draw) d->Line(x1, y1, x2, y2, color);
    if (Pdf_Salida.ON) Api_Linea(N(pagina_x(x1)), N(pagina_y(y1)), N(pagina_x(x2)), N(pagina_y(y2)), color, 1);
}
// The overlays' sizes are pixels of the screen; on a page, pixels of a
// 96-dpi screen on the paper, whatever the width of the area the page is
// drawn from: in pixels of that area, what spans p of them on the page.
// Across (px) and down (py), as the page takes the area's width and height.
double px(double p) {
    if (!Pdf_Salida.ON || Pdf_Salida.W <= 0 || Escalas_Vista.Pagina_Ppp <= 0) return p;
    const double sw = ancho_area();
    return sw > 0 ? p * Escalas_Vista.Pagina_Ppp / 96.0 * sw / Pdf_Salida.W : p;
}
double py(double p) {
    if (!Pdf_Salida.ON || Pdf_Salida.H <= 0 || Escalas_Vista.Pagina_Ppp <= 0) return p;
    const double sh = alto_area();
    return sh > 0 ? p * Escalas_Vista.Pagina_Ppp / 96.0 * sh / Pdf_Salida.H : p;
}
void rotulo(const std::string& texto, double x, double y, std::int32_t color) {
    std::string fuente = "Arial";
    Texto_Pinta_XY(texto, Pantalla_a_X(static_cast<float>(x)), Pantalla_a_Y(static_cast<float>(y)),
                   Pixeles_a_Metros_DPI(static_cast<float>(px(10))), 0, fuente, 16, color);
}

bool leyenda_aplica() {
    const auto& D = Dibujo_Actual;
    return D.Tri.DibujarCurvado == 1 && D.Tri.Contorno != 0 && D.Tr.NoTri >= 0;
}

void guarda(const char* clave, bool v) {
    paso([&] { R_Grabar_un_dato_en_Win("Velmora", "Inicio", clave, v); });
}

}  // namespace

std::string Escala_Grafica_Rotulo(std::int32_t i, double s, double& ancho) {
    if (s > 1000) {
        const std::string n = vlm::texto_de(i * s / 1000);
        ancho = N((static_cast<double>((n + "km").size()) + 2) * 10.2 - 1);
        return n + "Km";
    }
    const std::string t = vlm::texto_de(i * s) + "m";
    ancho = N(static_cast<double>(t.size()) * 10.2);
    return t;
}

std::vector<double> Escala_Color_Rotulos(std::int32_t n) {
    // An integer label index: the last label always falls on N (MinZ), where
    // a running sum of N / d can stop short of it.
    const std::int32_t d = n > 10 ? 6 : 4;
    std::vector<double> j;
    for (std::int32_t m = 0; m <= d; ++m) j.push_back(m == d ? n : static_cast<double>(m) * n / d);
    return j;
}

namespace {
// The strip of the bar: its ticks run from 8 px above the bar to 28 px below
// the bar's top, which stands 30 px above the area's edge.
constexpr double kFranja_Escala = 40;
}

double Escala_Grafica_Franja() {
    return Escalas_Vista.Escala_Grafica_Visible && !Vista_3D.Activa && !Pdf_Salida.ON ? kFranja_Escala : 0;
}

double Alto_Libre_de_Escala(double alto) {
    const double f = Escala_Grafica_Franja();
    return alto > 2 * f ? alto - f : alto;
}

void Escala_Grafica_Conmuta() {
    auto& e = Escalas_Vista;
    if (e.Escala_Grafica_Visible) {
        e.Escala_Grafica_Visible = false;
        paso([] { llama(ventana().Boton_Engancha, std::string("6005"), false); });
        paso([] { llama(servicio_vista().Dibuja_Entidades); });
    } else {
        e.Escala_Grafica_Visible = true;
        paso([] { Escala_Grafica_Dibuja(); });
        paso([] { llama(ventana().Boton_Engancha, std::string("6005"), true); });
    }
    guarda("Escal_grafica", e.Escala_Grafica_Visible);
}

void Escala_Grafica_Dibuja() {
    const bool pagina = Pdf_Salida.ON;
    const double x0 = px(pagina ? 50 : 10);
    // On the screen the bar lies in the strip the fit keeps free at the
    // bottom, its ticks ending 2 px above the edge.
    const double alto = alto_area();
    // On a page its ticks end 50 px above the page's foot, so that the bar
    // and its labels stay inside the sheet's margin whatever the paper.
    const double yb = pagina ? alto - py(50 + 28) : N(alto - kFranja_Escala + 10);
    const float cuarto = ancho_area() / 4;
    double tramo = pagina ? Pixeles_a_Metros_DPI(cuarto) : Pixeles_a_Metros(cuarto);
    double s = Intervalo_Redondo(tramo);
    if (!(s > 0)) return;
    // Each label stands right of the tick before its own: a step narrower
    // than the widest label (the last) goes up the 1-2-5 series until it
    // holds it, or the labels would be covered by each other and by the bar.
    for (int k = 0; k < 12; ++k) {
        double w = 0;
        Escala_Grafica_Rotulo(5, s, w);
        if (Metros_a_Pixeles(static_cast<float>(s)) >= px(w + 4)) break;
        const double m = std::pow(10.0, std::floor(std::log10(s) + 1e-9));
        const double d = s / m;
        s = (d < 1.5 ? 2 : d < 3.5 ? 5 : 10) * m;
    }
    for (std::int32_t i = 5; i >= 0; --i) {
        const double p = N(Metros_a_Pixeles(static_cast<float>(i * s)));
        paso([&] { rectangulo(x0, yb + py(18), x0 + p, yb, i % 2 ? Azul_Oscuro : Azul, Blanco); });
        paso([&] { linea(x0 + p, yb - py(8), x0 + p, yb + py(28), Blanco); });
        if (i == 0) continue;
        paso([&] {
            double w = 0;
            const std::string t = Escala_Grafica_Rotulo(i, s, w);
            rotulo(t, x0 + p - px(w), yb + py(14), pagina ? Gris_Pagina : Blanco);
        });
    }
    paso([] { llama(ventana().Boton_Engancha, std::string("6005"), true); });
}

void Escala_Color_Conmuta() {
    auto& e = Escalas_Vista;
    if (e.Escala_Color_Visible) {
        e.Escala_Color_Visible = false;
        paso([] { llama(ventana().Boton_Engancha, std::string("6006"), false); });
        paso([] { llama(servicio_vista().Dibuja_Entidades); });
    } else {
        e.Escala_Color_Visible = true;
        paso([] { Escala_Color(); });
        paso([] { llama(ventana().Boton_Engancha, std::string("6006"), true); });
    }
    guarda("Escal_Color", e.Escala_Color_Visible);
}

void Escala_Color_Pon() {
    vlm::Atrapa("Escala_Color_Pon - Error nº ", [] {
        if (!leyenda_aplica()) return;
        const auto& Z = Dibujo_Actual.Zm;
        if (clase_actual() != "PLANTA" || Z.MinZ == Z.MaxZ) llama(ventana().Boton_Engancha, std::string("6006"), true);
        else guarda("Escal_Color", Escalas_Vista.Escala_Color_Visible);
    }, vlm::Informe_Central);
}

void Escala_Pon_iconos() {
    vlm::Atrapa("Escala_Pon_iconos - Error nº ", [] {
        const auto& Z = Dibujo_Actual.Zm;
        if (clase_actual() == "PLANTA" && Z.MinZ != Z.MaxZ) llama(ventana().Botones_Color, Dibujo_Actual.Tr.NoTri < 0 ? 0 : 1);
        else llama(ventana().Botones_Color, -1);
    }, vlm::Informe_Central);
}

void Escala_Color() {
    vlm::Atrapa("Escala_Color - Error nº ", [] {
        if (clase_actual() != "PLANTA" || !leyenda_aplica()) return;
        if (Escalas_Vista.Escala_Color_Visible) llama(ventana().Marco_Color_Muestra);
        if (Paleta_Actual.N == 0) {
            if (auto& f = servicios_render().Paleta_Colores_Crea) f();
            else Paleta_Colores_Crea();
        }
        const std::int32_t n = Paleta_Actual.N;
        if (n <= 0) return;
        const bool pagina = Pdf_Salida.ON;
        const double x0 = px(pagina ? 50 : 10), t = py(pagina ? 50 : 25);
        const double h = 0.8 * alto_area() / n;
        const std::int32_t texto = pagina ? Gris : Blanco;
        const auto& Z = Dibujo_Actual.Zm;
        const double k = (Z.MaxZ - Z.MinZ) / (n + 1);
        if (k == 0) {
            const std::int32_t c = Paleta_Color(n);
            rectangulo(x0 + px(8), t, x0 + px(28), t + py(100), c, c);
            linea(x0 + px(2), t, x0 + px(35), t, texto);
            linea(x0 + px(2), t + py(100), x0 + px(35), t + py(100), texto);
            rotulo(S_FM0(Z.MaxZ, 3), x0 + px(40), t - py(8), texto);
            rotulo(S_FM0(Z.MinZ, 3), x0 + px(40), t + py(92), texto);
            return;
        }
        for (std::int32_t i = 0; i < n; ++i) {
            const std::int32_t c = Paleta_Color(n - i);
            rectangulo(x0 + px(8), t + i * h + h, x0 + px(28), t + i * h, c, c);
        }
        for (double j : Escala_Color_Rotulos(n)) {
            const double y = t + j * h;
            linea(x0 + px(2), y, x0 + px(35), y, texto);
            const std::string r = j == 0 ? S_FM0(Z.MaxZ, 2) : j >= n ? S_FM0(Z.MinZ, 2) : S_FM0(Z.MaxZ - j * k, 1);
            rotulo(r, x0 + px(40), y - py(8), texto);
        }
    }, vlm::Informe_Central);
}

void Escalas_Antes_Redibujo() {
    if (Escalas_Vista.Escala_Color_Visible) Escala_Color_Pon();
    Escala_Pon_iconos();
}

void Escalas_Tras_Redibujo() {
    if (Escalas_Vista.Escala_Grafica_Visible && !Vista_3D.Activa) paso([] { Escala_Grafica_Dibuja(); });
    if (Escalas_Vista.Escala_Color_Visible) Escala_Color();
}

void Escalas_Carga() {
    auto& e = Escalas_Vista;
    paso([&] {
        e.Escala_Grafica_Visible = R_Lee_un_dato_en_Win("Velmora", "Inicio", "Escal_grafica", "True") != "False";
        e.Escala_Color_Visible = R_Lee_un_dato_en_Win("Velmora", "Inicio", "Escal_Color", "True") != "False";
    });
    e.Escala_Grafica_Visible = !e.Escala_Grafica_Visible;
    Escala_Grafica_Conmuta();
    e.Escala_Color_Visible = true;
    Escala_Color();
}

void Escalas_Reinicia() {
    Escalas_Vista = t_Escalas_Vista{};
    servicio_vista().Escalas = {};
}

namespace {
const bool reinicio_registrado = vlm::Reinicio_Registra(&Escalas_Reinicia);
}  // namespace

}  // namespace vlm::render
