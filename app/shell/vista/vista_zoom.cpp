#include "app/shell/vista/vista_zoom.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "app/commands/motor/estado_interaccion.h"
#include "app/core/entities/rotular.h"
#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "app/core/model/transformadas.h"
#include "app/core/servicios/ordenes.h"
#include "app/core/servicios/proceso.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/error_informe.h"
#include "app/render/escalas_vista.h"
#include "app/render/redibujo_planta.h"
#include "app/render/vista_3d_control.h"
#include "app/render/vista_planta.h"
#include "app/services/anula.h"
#include "app/shell/vista/gomas.h"
#include "app/shell/vista/zoom_ventana.h"
#include "app/core/servicios/reinicio.h"

t_Estado_Vista Estado_Vista;

namespace vlm {
Servicios_Vista_Dibujo& servicios_vista_dibujo() {
    static Servicios_Vista_Dibujo s;
    return s;
}
void Estado_Vista_Reinicia() {
    Estado_Vista = t_Estado_Vista{};
    servicios_vista_dibujo() = Servicios_Vista_Dibujo{};
}

namespace {
const bool reinicio_registrado = vlm::Reinicio_Registra(&Estado_Vista_Reinicia);
}  // namespace
}  // namespace vlm

namespace {

std::string clase_actual() {
    const auto a = Dibujos.a;
    if (a < 0 || a > Dibujos.D.UBound()) return {};
    return Dibujos.D[static_cast<std::size_t>(a)].CLASE;
}

double def_vert() {
    auto& z = Dibujo_Actual.Zm;
    if (z.Def_Vert == 0) z.Def_Vert = 1;
    return z.Def_Vert;
}

void puntero(std::int32_t c) {
    if (auto& f = vlm::servicios_vista_dibujo().Puntero_Pon) f(c);
}

void informacion_oculta() {
    if (auto& f = vlm::servicios_vista_dibujo().Informacion_Oculta) f();
}

void informa(const std::string& texto) { vlm::Informe_Central(texto, "F_vlm"); }

// F of the current lengths for an area of ancho x alto.
double escala(double ancho, double alto) {
    const auto& z = Dibujo_Actual.Zm;
    return Escala_Ajustada(z.LonX, z.LonY, ancho, alto);
}

// The pixels at the bottom of an area `alto` high that the fit leaves to the
// scale bar; none for an exaggerated profile.
double franja_escala(double alto) {
    const auto& z = Dibujo_Actual.Zm;
    return z.Def_Vert > 1 ? 0 : alto - vlm::render::Alto_Libre_de_Escala(alto);
}

void pinta_vista() {
    // A pan's request is for this redraw only.
    struct Anula_Pan {
        ~Anula_Pan() { vlm::render::Pan_Pedido_Anula(); }
    } anula_pan;
    auto& e = Estado_Vista;
    if (e.Redibujo_Suspendido) return;
    // A redraw arriving while another runs stops that one at its next test.
    e.Esc_Pulsado = e.Dibujando;
    auto& f = vlm::servicio_vista().Dibuja_Entidades;
    if (!f) return;
    // A view never set (-1) is fitted to the drawing before it is painted.
    if (Dibujo_Actual.Zm.EE == -1) Vista_Ajusta_Extension();
    const bool anidada = e.Dibujando;
    e.Dibujando = true;
    const auto t0 = std::chrono::steady_clock::now();
    try {
        f();
        // A zoom window's rubber rectangle and the rubber lines went with the
        // old picture: drawn again over the new one, once it is finished.
        vlm::render::Tras_Redibujo([] {
            Zoom_Ventana_Redibujado();
            Gomas_Redibujado();
        });
    } catch (...) {
        if (!anidada) e.Dibujando = false;
        throw;
    }
    if (!anidada) e.Dibujando = false;
    e.Duracion_Redibujo = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

void Area_Dibujo(double& ancho, double& alto) {
    ancho = alto = 0;
    auto& v = vlm::servicio_vista();
    if (v.Area_Dibujo_Tamaño) {
        float w = 0, h = 0;
        v.Area_Dibujo_Tamaño(w, h);
        ancho = w, alto = h;
    } else if (v.draw) {
        ancho = v.draw->ScaleWidth(), alto = v.draw->ScaleHeight();
    }
    if (!(ancho > 0) || !(alto > 0)) ancho = alto = 0;
}

void Dibuja_Vista() {
    try {
        pinta_vista();
    } catch (const std::exception& x) {
        informa(std::string("Dibuja en 0 - Error nº 5: ") + x.what());
    } catch (...) {
        informa("Dibuja en 0 - Error nº 5: error desconocido");
    }
}

void Dibuja_Todo(bool Rapido) {
    if (Rapido) Dibujo_Actual.Tri.EstiloCurvas = 1;
    Dibuja_Vista();
}
void Dibuja_Simple() { Dibuja_Vista(); }
void Dibujo_Borra_Imagen() {
    if (auto& f = vlm::servicio_vista().Borra_Imagen_Vista) f();
}

double Escala_Ajustada(double LonX, double LonY, double DrawX, double DrawY) {
    if (!(DrawX > 0) || !(DrawY > 0)) return 0;
    return LonY / DrawY < LonX / DrawX ? LonX / DrawX : LonY / DrawY;
}

void Vista_Ajusta_Extension() {
    auto& z = Dibujo_Actual.Zm;
    double w = 0, h = 0;
    Area_Dibujo(w, h);
    if (w == 0) return;  // an area without size keeps its view
    // The extents first, so the scale is that of the drawing as it is now;
    // Zoom 1 is the fitted scale the step and wheel zooms multiply.
    try {
        vlm::render::MaximosyMinimos(false, false, false);
    } catch (...) {
    }
    z.DrawX = w;
    z.DrawY = h;
    // The drawing centred above the scale bar's strip.
    const double f = franja_escala(h);
    z.EE = escala(w, h - f);
    if (z.EE > 0 && z.EE < EE_Minimo) z.EE = EE_Minimo;
    z.Zoom = 1;
    z.Ox = z.Ox - (w * z.EE - z.LonX) / 2;
    z.oY = z.oY - ((h - f) * z.EE - z.LonY) / 2 - f * z.EE;
}

void Zoom_dibuja(std::int16_t Modo, bool NoRedibujar) {
    std::string paso = "1";
    try {
        auto& z = Dibujo_Actual.Zm;
        informacion_oculta();
        if (z.EE == 0) vlm::render::MaximosyMinimos(false, false, false);
        paso = "2";
        if (Dibujos.D.UBound() < Dibujos.a) return;  // the store's own check repairs it
        paso = "3-" + clase_actual();
        double w = 0, h = 0;
        Area_Dibujo(w, h);
        if (w == 0) return;
        z.DrawX = w;
        z.DrawY = h;
        const double dv = def_vert();
        // The fitted scale of this exaggeration, as the fit takes it.
        const double F = escala(w, (h - franja_escala(h)) / dv);
        paso = "4-" + std::to_string(Modo);
        // The centre of the area stays where it was, whatever scale the
        // step lands on (the floor, or a fit of another exaggeration).
        const double EE0 = z.EE;
        auto centra = [&](double antes) {
            z.Ox = z.Ox + w * antes / 2 - w * z.EE / 2;
            z.oY = z.oY + h * antes / dv / 2 - h * z.EE / dv / 2;
        };
        if (Modo == 0) {
            z.Zoom *= 1.5;
            if (z.Zoom > Zoom_Maximo) z.Zoom /= 1.5;
            z.EE = z.Zoom * F;
            if (z.EE < EE_Minimo) z.EE = EE_Minimo;
            centra(EE0);
        } else if (Modo == 1) {
            z.Zoom /= 1.5;
            if (z.Zoom < Zoom_Minimo) z.Zoom *= 1.5;
            z.EE = z.Zoom * F;
            if (z.EE < EE_Minimo) {
                // At the floor the view stays as it was.
                z.EE = EE0 < EE_Minimo ? EE_Minimo : EE0;
                z.Zoom *= 1.5;
                return;
            }
            centra(EE0);
        } else if (Modo == 2) {
            // The extents are recomputed before the scale is taken from them.
            z.Zoom = 1;
            vlm::render::MaximosyMinimos(false, false, false);
            const double f = franja_escala(h);
            z.EE = escala(w, h - f);
            if (dv > 1) z.EE = std::max(z.LonX / w, dv * z.LonY / h);
            if (z.EE > 0 && z.EE < EE_Minimo) z.EE = EE_Minimo;
            z.Ox = z.Ox - (w * z.EE - z.LonX) / 2;
            if (dv > 1) {
                z.oY = z.MinY - (h * z.EE / dv - z.LonY) / 2;
                if (Estado_Vista.Guitarra_Visible) z.oY -= h * z.EE / dv / 3;
            } else {
                z.oY = z.oY - ((h - f) * z.EE - z.LonY) / 2 - f * z.EE;
            }
        } else {
            return;
        }
        Estado_Vista.Vista_Cambiada = true;
        Vista_Estado.Imagen_Caducada = true;
        if (z.EE == 0 || NoRedibujar || Vista_Estado.Compensacion_En_Curso) return;
        paso = "8";
        if (Estado_Vista.Redibujo_Suspendido) return;
        pinta_vista();
    } catch (const std::exception& x) {
        informa("Zoom_dibuja en " + paso + "- Error nº 5: " + x.what());
    } catch (...) {
        informa("Zoom_dibuja en " + paso + "- Error nº 5: error desconocido");
    }
}

void Zoom_por(float X, float Y, std::int32_t Modo) {
    try {
        auto& z = Dibujo_Actual.Zm;
        informacion_oculta();
        if (!(z.EE > 0)) return;  // a view never fitted has no point under the pointer
        const double wx = Pantalla_a_X(X);
        const double wy = Pantalla_a_Y(Y);
        double w = 0, h = 0;
        Area_Dibujo(w, h);
        if (w == 0) return;
        const double dv = def_vert();
        z.DrawX = w;
        z.DrawY = h / dv;
        const double F = escala(z.DrawX, z.DrawY);
        if (Modo == 2) {
            z.Zoom *= 1.3;
            if (z.Zoom > Zoom_Maximo) z.Zoom /= 1.3;
            z.EE = z.Zoom * F;
            if (z.EE < EE_Minimo) z.EE = EE_Minimo;
        } else {
            z.Zoom /= 1.3;
            if (z.Zoom < Zoom_Minimo) z.Zoom *= 1.3;
            z.EE = z.Zoom * F;
            if (z.EE < EE_Minimo) {
                z.EE = EE_Minimo;
                z.Zoom *= 1.3;
            }
        }
        z.Ox = wx - X * z.EE;
        z.oY = wy - (h / dv - Y) * z.EE / dv;
        if (z.EE == 0) return;
        // Commands from "InsertaBloque" on (binary order) lose the block offset.
        if (vlm::ordenes::interaccion().Orden_Actual >= std::string("InsertaBloque"))
            Estado_Vista.Desplazamiento_Bloque[0] = Estado_Vista.Desplazamiento_Bloque[1] = 0;
        pinta_vista();
        Vista_Guarda_Imagen();
        Estado_Vista.Vista_Cambiada = true;
    } catch (const std::exception& x) {
        informa(std::string("Zoom_por  - Error nº 5: ") + x.what());
    } catch (...) {
        informa("Zoom_por  - Error nº 5: error desconocido");
    }
}

void Dibujar(std::int32_t n) {
    auto& z = Dibujo_Actual.Zm;
    double w = 0, h = 0;
    Area_Dibujo(w, h);
    const double s = std::nearbyint(w / 8);
    const double dv = def_vert();
    const double dx = s * z.EE, dy = s * z.EE / dv;
    // In the 3D view the steps 2, 3, 4 and 8 turn the model (the 3D view's
    // own steps); here they leave the plan view alone.
    const bool giro = (Estado_Vista.Vista_3D || Vista_3D.Activa) && (n == 2 || n == 3 || n == 4 || n == 8);
    if (giro && Vista_3D.Activa) {
        vlm::render::Dibuja3D(n == 2 ? "X+" : n == 3 ? "Z+" : n == 4 ? "Z-" : "X-");
        return;
    }
    switch (giro ? 0 : n) {
        case 1: z.Ox -= dx, z.oY -= dy; break;
        case 2: z.oY -= dy; break;
        case 3: z.Ox += dx; break;
        case 4: z.Ox -= dx; break;
        case 5: break;
        case 7: z.Ox -= dx, z.oY += dy; break;
        case 8: z.oY += dy; break;
        case 9: z.Ox += dx, z.oY += dy; break;
        case 11: z.oY -= 2 * dy; break;
        default: return;
    }
    if (n != 5) {
        Estado_Vista.Vista_Cambiada = true;
        Vista_Estado.Imagen_Caducada = true;
        // The picture moves by the step: what it kept shows at once.
        const auto px = static_cast<std::int32_t>(s);
        std::int32_t mx = 0, my = 0;
        switch (n) {
            case 1: mx = px, my = -px; break;
            case 2: my = -px; break;
            case 3: mx = -px; break;
            case 4: mx = px; break;
            case 7: mx = px, my = px; break;
            case 8: my = px; break;
            case 9: mx = -px, my = px; break;
            case 11: my = -2 * px; break;
            default: break;
        }
        vlm::render::Pan_Pedido(mx, my);
    } else {
        vlm::render::Redibujo_Conserva_Imagen();
    }
    Dibuja_Vista();
}

bool Desplaza_Vista(std::int32_t dx, std::int32_t dy) {
    if (dx == 0 && dy == 0) return false;
    auto& z = Dibujo_Actual.Zm;
    // The drag follows the pointer in both directions at one scale.
    z.Ox -= z.EE * dx;
    z.oY += z.EE * dy;
    Estado_Vista.Vista_Cambiada = true;
    Vista_Estado.Imagen_Caducada = true;
    return true;
}

void DRAW_DESPLAZA(std::int32_t x, std::int32_t y) {
    auto& d = Estado_Orden.Desplaza;
    try {
        if (Desplaza_Vista(x - d.X1, y - d.Y1)) {
            vlm::render::Pan_Pedido(x - d.X1, static_cast<std::int32_t>(std::lround((y - d.Y1) * def_vert())));
            pinta_vista();
            vlm::render::Tras_Redibujo(Vista_Guarda_Imagen);
        }
        puntero(d.Zoom ? 1 : 0);
    } catch (const std::exception& e) {
        informa(std::string("DRAW_DESPLAZA - Error nº 5: ") + e.what());
    } catch (...) {
        informa("DRAW_DESPLAZA - Error nº 5: error desconocido");
    }
    d.ON = VFalse;
}

void Zoom_Modo_Inicia(std::int32_t Modo) {
    auto& e = Estado_Orden;
    e.Desplaza.Zoom = VFalse;
    e.Desplaza.ON = VFalse;
    e.Zoom_Modo = Modo;
    puntero(Modo == 1 ? 2 : 3);
}

void Zoom_Ventana_Inicia() {
    if (auto& a = vlm::servicio_ordenes().Orden_Anula) a(false);
    Estado_Orden.Zoom_Modo = 0;
    Estado_Orden.Zoom_Ventana = true;
    Zoom_Ventana_Estado.Zoom_Esquina = false;  // a corner of an earlier, cancelled window does not count
    puntero(4);
}

void Desplaza_Modo_Inicia() {
    auto& e = Estado_Orden;
    e.Desplaza.Zoom = VTrue;
    informacion_oculta();
    puntero(1);
}

void Zoom_Ventana(double X1, double Y1, double X2, double Y2) {
    auto& z = Dibujo_Actual.Zm;
    double w = 0, h = 0;
    Area_Dibujo(w, h);
    const double ax = std::abs(X2 - X1), ay = std::abs(Y2 - Y1);
    if (w == 0 || !(ax > 0) || !(ay > 0) || !std::isfinite(ax) || !std::isfinite(ay)) return;
    const double dv = def_vert();
    const double F = escala(w, h - franja_escala(h));
    double EE = std::max(ax / w, ay * dv / h);
    if (EE < EE_Minimo) EE = EE_Minimo;
    z.EE = EE;
    if (F > 0) z.Zoom = std::clamp(EE / F, Zoom_Minimo, Zoom_Maximo);
    z.DrawX = w;
    z.DrawY = h;
    // The window's centre at the area's centre.
    z.Ox = (X1 + X2) / 2 - w * EE / 2;
    z.oY = (Y1 + Y2) / 2 - h * EE / dv / 2;
    Estado_Vista.Vista_Cambiada = true;
    Vista_Estado.Imagen_Caducada = true;
    Dibuja_Vista();
}

std::int32_t VScroll1_Change(std::int32_t valor) {
    auto& e = Estado_Vista;
    if (e.Dibujando) e.Esc_Pulsado = true;
    if (valor == 5000) return 5000;
    const std::int32_t previo = e.Relevo_VScroll1;
    e.Relevo_VScroll1 = valor;
    if (!e.Raton_En_Barra || e.Vista_3D || Vista_3D.Activa) {
        Zoom_por(e.Raton_X, e.Raton_Y, valor >= 5001 ? 2 : 1);
        std::int32_t v = valor;
        if (v > 5002 || v <= 4997) v = 5000;
        e.Relevo_VScroll1 = v;
        const auto& dp = vlm::ordenes::interaccion().Dos_Puntos;
        if (dp.ON != 0)
            if (auto& f = vlm::servicios_vista_dibujo().Dos_Puntos_Redibuja) f();
        return v;
    }
    // Over the daz bar the wheel turns the menu pages, 1..15 round.
    e.Menu_Pagina = static_cast<std::int16_t>(e.Menu_Pagina + (previo < valor ? 1 : -1));
    if (e.Menu_Pagina <= 0) e.Menu_Pagina = 15;
    if (e.Menu_Pagina > 15) e.Menu_Pagina = 1;
    if (auto& f = vlm::servicios_vista_dibujo().Menu_Pagina_Abre) f(e.Menu_Pagina);
    return valor;
}

void Rueda_Gira(std::int32_t zDelta, float X, float Y) {
    auto& e = Estado_Vista;
    e.Raton_X = X;
    e.Raton_Y = Y;
    try {
        const std::int32_t v = e.Relevo_VScroll1 + (zDelta < 0 ? 5 : -5);
        e.Relevo_VScroll1 = VScroll1_Change(v);
    } catch (...) {
    }
    if (e.Dibujando) {
        e.Esc_Pulsado = true;
        return;
    }
    // Notches that stopped a redraw end in one redraw of the last view.
    auto& bombea = vlm::servicio_proceso().Atiende_Mensajes;
    while (!e.Dibujando && e.Esc_Pulsado) {
        e.Esc_Pulsado = false;
        Dibuja_Vista();
        if (bombea) bombea();
    }
}

namespace {
std::optional<Tecla_Relevo> relevo(std::int32_t valor, std::int32_t& guardado, std::int16_t mas,
                                   std::int16_t menos) {
    if (valor == 5000) return std::nullopt;
    guardado = 5000;
    if (valor >= 5001) return Tecla_Relevo{mas, static_cast<std::int16_t>(valor < 5005 ? 3 : 0)};
    return Tecla_Relevo{menos, static_cast<std::int16_t>(valor < 4996 ? 0 : 3)};
}
}  // namespace

std::optional<Tecla_Relevo> VscrZoom_Change(std::int32_t valor) {
    return relevo(valor, Estado_Vista.Relevo_VscrZoom, 98, 104);
}

std::optional<Tecla_Relevo> HScroll1_Change(std::int32_t valor) {
    if (Estado_Vista.Dibujando) Estado_Vista.Esc_Pulsado = true;
    return relevo(valor, Estado_Vista.Relevo_HScroll1, 102, 100);
}
