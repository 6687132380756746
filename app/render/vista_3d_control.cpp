#include "app/render/vista_3d_control.h"
#include "app/render/vista_3d_orden.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <utility>

#include "app/core/entities/puntos.h"
#include "app/core/entities/vista3d.h"
#include "app/core/model/estado.h"
#include "app/core/model/propiedades.h"
#include "app/core/model/registros.h"
#include "app/core/servicios/ventana.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/error_informe.h"
#include "app/render/vista_3d.h"
#include "common/errores.h"
#include "common/texto.h"
#include "platform/dialogs/dialogos.h"

namespace msg = vlm::platform::msg;

namespace vlm::render {

VArray<double> X_Proyeccion, Y_Proyeccion;

namespace {

Interfaz_3D& ventana() { return servicio_vista().Ventana_3D; }

// What the projection kept in X_Proyeccion was made from: the view, the
// plan arrays and a few of their values spread over them.
struct Clave_Proyeccion {
    double Ra = 0, Rb = 0, Rc = 0, Desfase_Z = 0, Exagera = 0, Xc = 0, Yc = 0, Zc = 0;
    std::int32_t n = -1;
    // Not z's: the lend gives the heights back in a copy each time.
    const void *x = nullptr, *y = nullptr;
    std::array<double, 48> muestra{};
    bool operator==(const Clave_Proyeccion&) const = default;
};
Clave_Proyeccion clave;
bool caduca = true;
// The 3D view as it stood when a quick switch-off (a command that rebuilds
// what the view shows) left it for the plan's: the quick switch-on that
// follows takes it back, so the picture stays where the user had it instead
// of being drawn through the plan's view.
struct Vista_Rapida {
    bool hay = false;
    u_Zoom1 zm;
    double Xc = 0, Yc = 0, Zc = 0;
};
Vista_Rapida vista_rapida;
// During a lend: whether Z_Planta holds the heights; and the buffer of the
// heights' copy while a lend of positions leaves Z_Planta empty.
bool alturas_prestadas = false;
VArray<double> z_apartado;

Clave_Proyeccion clave_de(const u_Puntos& P, std::int32_t n) {
    const auto& v = Vista_3D;
    Clave_Proyeccion k;
    k.Ra = v.Ra, k.Rb = v.Rb, k.Rc = v.Rc, k.Desfase_Z = v.Desfase_Z, k.Exagera = v.Exagera;
    k.Xc = v.Xc, k.Yc = v.Yc, k.Zc = v.Zc;
    k.n = n;
    k.x = P.X.data(), k.y = P.Y.data();
    for (std::int32_t j = 0; j < 16 && n > 0; ++j) {
        const auto i = static_cast<std::size_t>(1 + (static_cast<std::int64_t>(n - 1) * j) / 15);
        k.muestra[static_cast<std::size_t>(3 * j)] = P.X[i];
        k.muestra[static_cast<std::size_t>(3 * j + 1)] = P.Y[i];
        k.muestra[static_cast<std::size_t>(3 * j + 2)] = P.z[i];
    }
    return k;
}

template <class F, class... A>
void llama(F& f, A&&... a) {
    if (f) f(std::forward<A>(a)...);
}

// The single-precision steps and presets, widened as the view stores them.
double simple(float v) { return static_cast<double>(v); }

bool algo_visible() {
    const auto& D = Dibujo_Actual;
    return D.Pun.DibujaPtos == 1 || D.Tri.DibujarTrianulos == 1 || D.Tri.DibujarCurvado == 1 ||
           D.Pols.DibujaPol == 1;
}

void redibuja() { llama(servicio_vista().Dibuja_Entidades); }

void orbita(bool on) {
    En3D.Orbita_Activa = on;
    llama(ventana().Orbita_Modo, on);
}

void zoom_extensiones() {
    Proyeccion_Prestada p;
    llama(servicio_vista().Zoom_Extensiones);
}

std::string texto_booleano(std::int16_t v) { return v != 0 ? "True" : "False"; }

std::string texto_numero(double v) { return vlm::texto_de(v); }

// Projects the plan arrays (x, y, z) into (X, Y) for points 1..n.
void proyecta_en(const VArray<double>& x, const VArray<double>& y, const VArray<double>& z, VArray<double>& X,
                 VArray<double>& Y, std::int32_t n) {
    n = std::min({n, x.UBound(), y.UBound(), z.UBound()});
    if (X.UBound() < n) X.ReDimPreserve(n);
    if (Y.UBound() < n) Y.ReDimPreserve(n);
    const vlm::Proyeccion_Vista m = vlm::En3D_Proyeccion_Vista();
    for (std::int32_t i = 1; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        m.Proyecta(x[k], y[k], z[k], X[k], Y[k]);
    }
}

}  // namespace

Proyeccion_Prestada::Proyeccion_Prestada(Prestamo que) {
    if (!Vista_3D.Activa) return;
    auto& P = Dibujo_Actual.Pt;
    if (Vista_3D.ON) {
        // Nested in a lend of positions, a full one brings the heights.
        if (que == Prestamo::Completo && !alturas_prestadas) {
            std::swap(Z_Planta, z_apartado);
            Z_Planta = P.z;
            alturas_prestadas = true;
        }
        return;
    }
    const std::int32_t n = std::min({P.nPtos, P.X.UBound(), P.Y.UBound(), P.z.UBound()});
    // The picks between two paints reuse the projection the last one drew
    // while the view and the plan arrays are those it projected; a paint
    // always projects the plan as it is now.
    const Clave_Proyeccion k = clave_de(P, n);
    if (caduca || !(k == clave) || X_Proyeccion.UBound() != std::max(P.X.UBound(), 0) ||
        Y_Proyeccion.UBound() != std::max(P.Y.UBound(), 0)) {
        X_Proyeccion.ReDim(std::max(P.X.UBound(), 0));
        Y_Proyeccion.ReDim(std::max(P.Y.UBound(), 0));
        proyecta_en(P.X, P.Y, P.z, X_Proyeccion, Y_Proyeccion, n);
        clave = k;
        caduca = false;
    }
    En3D.Proyeccion_Pendiente = false;
    X_Planta = std::move(P.X);
    Y_Planta = std::move(P.Y);
    alturas_prestadas = que == Prestamo::Completo;
    if (alturas_prestadas) {
        Z_Planta = P.z;
    } else {
        // The copy's buffer waits aside for the next full lend.
        std::swap(Z_Planta, z_apartado);
        Z_Planta = VArray<double>();
    }
    P.X = std::move(X_Proyeccion);
    P.Y = std::move(Y_Proyeccion);
    X_Proyeccion = VArray<double>();
    Y_Proyeccion = VArray<double>();
    Vista_3D.ON = true;
    presta_ = true;
}

Proyeccion_Prestada::~Proyeccion_Prestada() {
    if (!presta_) return;
    auto& P = Dibujo_Actual.Pt;
    // Whatever ran during the lend may have added or moved points.
    if (P.nPtos != clave.n) caduca = true;
    // Points appended while lent keep their plan values in X_Planta.
    X_Proyeccion = std::move(P.X);
    Y_Proyeccion = std::move(P.Y);
    P.X = std::move(X_Planta);
    P.Y = std::move(Y_Planta);
    // The heights written while lent are in Z_Planta; the plan's former
    // buffer stays there for the next lend's copy (no new allocation).
    // A lend of positions alone left them in z.
    if (alturas_prestadas) {
        if (Z_Planta.UBound() >= P.z.UBound()) std::swap(P.z, Z_Planta);
    } else {
        std::swap(Z_Planta, z_apartado);
    }
    z_apartado = VArray<double>();
    alturas_prestadas = false;
    X_Planta = VArray<double>();
    Y_Planta = VArray<double>();
    Vista_3D.ON = false;
}

void Proyeccion_Caduca() { caduca = true; }

void En3d_Pon() {
    caduca = true;
    En3D_Ordenar = true;  // the next paint sorts by the new depths
    if (Vista_3D.Exagera == 0) Vista_3D.Exagera = 1;
    if (!algo_visible()) {
        En3D.Proyeccion_Pendiente = true;
        return;
    }
    // Outside a paint there is nothing to do: every lend projects afresh.
    auto& P = Dibujo_Actual.Pt;
    if (Vista_3D.ON) proyecta_en(X_Planta, Y_Planta, Z_Planta, P.X, P.Y, P.nPtos);
    En3D.Proyeccion_Pendiente = false;
}

void En3D_Guarda_Opciones() {
    Dato_Dibujo_Pon("3D_Si", "Si");
    Dato_Dibujo_Pon("3D_cj", texto_booleano(En3D.Aristas));
    Dato_Dibujo_Pon("3D_cS", texto_booleano(En3D.Caras));
    Dato_Dibujo_Pon("3D_Ej", texto_booleano(En3D.Ejes));
    Dato_Dibujo_Pon("3D_2D", texto_booleano(En3D.Cotas_Cero_2D));
    Dato_Dibujo_Pon("3D_Rx", texto_numero(Vista_3D.Ra));
    Dato_Dibujo_Pon("3D_Ry", texto_numero(Vista_3D.Rb));
    Dato_Dibujo_Pon("3D_Rz", texto_numero(Vista_3D.Rc));
    Dato_Dibujo_Pon("3D_of", texto_numero(Vista_3D.Desfase_Z));
}

void Vision_3D_Conmuta(std::int16_t fuerza) {
    if (fuerza != 0 || En3D.Boton_3D != 1) {
        const std::int32_t n = Dibujo_Actual.Pt.nPtos;
        if (n < 3) {
            vlm::platform::dialogos().MsgBox(n > 0 ? "No hay puntos suficientes, mínimo 3 puntos" : "No hay puntos",
                                             msg::OK | msg::Information, "Visión 3D");
            return;
        }
        En3D.Boton_3D = 1;
        llama(ventana().Boton_Engancha, std::string("6011"), true);
        llama(ventana().Menu_Grupo_3D);
        orbita(true);
        llama(ventana().Puntero, 15);
        Dibuja_3D_activa(0);
        // A refused entry leaves no half-entered state behind: the next 3D
        // command enters again instead of "leaving" a view never shown.
        if (!Vista_3D.Activa) {
            En3D.Boton_3D = 0;
            llama(ventana().Boton_Engancha, std::string("6011"), false);
        }
        return;
    }
    En3D.Boton_3D = 0;
    llama(ventana().Boton_Engancha, std::string("6011"), false);
    Dibuja_3D_desactiva(0);
}

void Dibuja_3D_activa(std::int16_t rapido) {
    caduca = true;
    auto& D = Dibujo_Actual;
    if (D.Pt.nPtos <= 2) {
        if (Vista_3D.Activa) Dibuja_3D_desactiva(-1);
        return;
    }
    std::string sin_clase;
    const bool en_rango = Dibujos.a >= 1 && Dibujos.a <= Dibujos.D.UBound();
    std::string& clase = en_rango ? Dibujos.D[static_cast<std::size_t>(Dibujos.a)].CLASE : sin_clase;
    if (rapido == 0) {
        llama(ventana().Orden_Anula);
        // The cancel ends the engine's modes; the orbit cursor comes back on.
        orbita(true);
        llama(ventana().Puntero, 15);
        if (clase.empty()) clase = "PLANTA";
        if (clase != "PLANTA") {
            Ver_Ejes(0);
            En3D_Orbita_Conmuta(-1);
            llama(ventana().Iconos_Refresca);
            if (Vista_3D.Activa) Dibuja_3D_desactiva(-1);
            vlm::platform::dialogos().MsgBox("Debe ser un dibujo de planta y es un " + clase,
                                             msg::OK | msg::Exclamation, " Visión en 3D");
            return;
        }
    }
    llama(ventana().Puntero, 11);
    En3D.Boton_3D = 1;
    // The plan view record is kept before anything of the 3D view is
    // computed: the centre and box work on the view record's extents.
    if (!Vista_3D.Activa) {
        Vista_3D.Zoom_Planta = D.Zm;
        Vista_3D.Activa = true;
        En3D_Orden_Olvida();
    }
    if (rapido == 0) {
        llama(ventana().Menu_Grupos, false);
        Ver_Ejes(-1);
    }
    En3D_Centro_Calcula();
    if (rapido != 0 && vista_rapida.hay) {
        D.Zm = vista_rapida.zm;
        Vista_3D.Xc = vista_rapida.Xc;
        Vista_3D.Yc = vista_rapida.Yc;
        Vista_3D.Zc = vista_rapida.Zc;
    }
    vista_rapida.hay = false;
    En3d_Pon();
    if (rapido != 0) {
        redibuja();
        llama(ventana().Puntero, 0);
        return;
    }
    zoom_extensiones();
    llama(ventana().Puntero, 0);
    llama(ventana().Menu_Grupos, false);
    llama(servicio_ventana().Barras_Vista_3D, true);
}

void Dibuja_3D_desactiva(std::int16_t rapido) {
    caduca = true;
    if (!Vista_3D.ON) {
        // The projection's buffers are not needed in the plan.
        X_Proyeccion = VArray<double>();
        Y_Proyeccion = VArray<double>();
        Z_Planta = VArray<double>();
    }
    En3D.Boton_3D = 0;
    vista_rapida = {};
    if (Vista_3D.Activa && rapido == -1)
        vista_rapida = {true, Dibujo_Actual.Zm, Vista_3D.Xc, Vista_3D.Yc, Vista_3D.Zc};
    if (Vista_3D.Activa) {
        Dibujo_Actual.Zm = Vista_3D.Zoom_Planta;
        Vista_3D.Zoom_Planta = u_Zoom1{};
    }
    X_Proyeccion = VArray<double>();
    Y_Proyeccion = VArray<double>();
    const bool estaba = Vista_3D.Activa;
    Vista_3D.Activa = false;
    if (estaba) En3D_Orden_Devuelve();
    if (rapido == 0) llama(ventana().Menu_Grupos, true);
    Ver_Ejes(0);
    orbita(false);
    Indicador_3D_Coloca();
    if (estaba) En3D_Guarda_Opciones();
    if (rapido == -1) return;
    llama(ventana().Puntero, 0);
    llama(servicio_ventana().Barras_Vista_3D, false);
    redibuja();
}

void Dibuja3D(const std::string& paso) {
    vlm::Atrapa("Dibuja3D - Error nº ", [&] {
        static const struct {
            const char* codigo;
            int eje;
            float paso;
        } pasos[] = {{"X+", 0, 0.08f},  {"X-", 0, -0.08f}, {"X++", 0, 0.24f}, {"X--", 0, -0.24f},
                     {"Y+", 1, 0.08f},  {"Y-", 1, -0.08f}, {"Y++", 1, 0.24f}, {"Y--", 1, -0.24f},
                     {"Z+", 2, 0.08f},  {"Z-", 2, -0.08f}, {"Z++", 2, 0.24f}, {"Z--", 2, -0.24f}};
        double* giro[3] = {&Vista_3D.Ra, &Vista_3D.Rb, &Vista_3D.Rc};
        for (const auto& p : pasos)
            if (paso == p.codigo) *giro[p.eje] += simple(p.paso);
        if (!Vista_3D.Activa) Dibuja_3D_activa(0);
        if (!Vista_3D.Activa) return;
        if (!paso.empty()) En3d_Pon();
        redibuja();
    }, vlm::Informe_Central);
}

void En3D_Orbita_Conmuta(std::int16_t modo) {
    const bool apaga = modo == -1 || (modo == 0 && En3D.Orbita_Activa);
    if (!apaga) {
        orbita(true);
        En3D.Arrastre_Activo = true;
        llama(ventana().Puntero, 15);
        llama(ventana().Cruz_Visible, false);
    } else {
        Vista_3D.Ra = En3D.Rot_Inicio_Arrastre[0];
        Vista_3D.Rb = En3D.Rot_Inicio_Arrastre[1];
        Vista_3D.Rc = En3D.Rot_Inicio_Arrastre[2];
        orbita(false);
        En3D.Arrastre_Activo = false;
        llama(ventana().Puntero, 0);
        llama(ventana().Cruz_Visible, true);
    }
    Indicador_3D_Coloca();
}

void Orbita_3D_Inicia(float x, float y) {
    En3D.Arrastre_Activo = true;
    En3D.Ancla_Arrastre[0] = x;
    En3D.Ancla_Arrastre[1] = y;
    En3D.Rot_Inicio_Arrastre[0] = Vista_3D.Ra;
    En3D.Rot_Inicio_Arrastre[1] = Vista_3D.Rb;
    En3D.Rot_Inicio_Arrastre[2] = Vista_3D.Rc;
    orbita(true);
    Indicador_3D_Coloca();
}

void Orbita_3D_Arrastra(float x, float y) {
    if (!En3D.Arrastre_Activo) return;
    const float dx = static_cast<float>(En3D.Ancla_Arrastre[0]) - x;
    const float dy = static_cast<float>(En3D.Ancla_Arrastre[1]) - y;
    if (std::fabs(dx) < 3 && std::fabs(dy) < 3) return;
    En3D.Arrastre_Movido = true;
    llama(ventana().Lupa_Visible, true);  // the orbit centre marker follows the drag
    llama(ventana().Puntero, 15);
    Vista_3D.Ra = En3D.Rot_Inicio_Arrastre[0] - dy * simple(0.01f);
    Vista_3D.Rc = En3D.Rot_Inicio_Arrastre[2] - dx * simple(0.01f);
    if (En3D.Duracion_Redibujo > 0.5) {
        // The light preview of a slow scene: box and axes only.
        llama(servicio_vista().Borra_Imagen_Vista);
        Ejes_3D();
        Ver_Ejes(-1);
        En3D_Caja_Aristas(En3D.Aristas);
        En3D_Caja_Caras();
        return;
    }
    En3d_Pon();
    Dibuja3D("");
}

void Orbita_3D_Suelta() {
    if (En3D.Duracion_Redibujo >= 0.5 || En3D.Arrastre_Movido) {
        En3D.Arrastre_Movido = false;
        En3d_Pon();
        Dibuja3D("");
    } else {
        Dibuja3D("");
        llama(ventana().Lupa_Visible, false);
    }
}

void En3D_Exageracion_Pon(std::int32_t E) {
    if (static_cast<double>(E) == Vista_3D.Exagera) return;
    Vista_3D.Exagera = E;
    En3D_Redibuja();
}

namespace {
void preset(float a, float b, float c) {
    Vista_3D.Ra = simple(a);
    Vista_3D.Rb = simple(b);
    Vista_3D.Rc = simple(c);
    if (Vista_3D.Activa) En3D_Redibuja();
}
}  // namespace

void En3D_Vista_1() { preset(-1.57f, 4.72f, -2.44f); }
void En3D_Vista_2() { preset(-1.57f, 6.02f, -2.34f); }
void En3D_Vista_3() { preset(-0.1f, 0.0f, -2.64f); }
void En3D_Vista_Inicial() {
    En3D.Ancla_Arrastre[0] = simple(0.6f);
    En3D.Ancla_Arrastre[1] = simple(0.7f);
    Vista_3D.Desfase_Z = simple(1.0f);
    preset(-1.2f, 0.0f, static_cast<float>(Vista_3D.Rc));
}

void En3D_Aristas_Conmuta() {
    En3D.Aristas = En3D.Aristas == 0 ? -1 : 0;
    if (En3D.Aristas == -1) {
        try {
            En3D_Caja_Aristas(-1);
        } catch (...) {
        }
    }
    llama(ventana().Iconos_Refresca);
    redibuja();
}

void En3D_Caras_Conmuta() {
    En3D.Caras = En3D.Caras == 0 ? -1 : 0;
    if (En3D.Caras == -1) {
        try {
            En3D_Caja_Caras();
        } catch (...) {
        }
    }
    redibuja();
}

void En3D_Ejes_Conmuta() {
    En3D.Ejes = En3D.Ejes == 0 ? -1 : 0;
    Ver_Ejes(En3D.Ejes);
    llama(ventana().Iconos_Refresca);
}

void En3D_2D_Conmuta() {
    En3D.Cotas_Cero_2D = En3D.Cotas_Cero_2D == 0 ? -1 : 0;
    En3D_Centro_Calcula();
    En3d_Pon();
    redibuja();
}

void Ver_Ejes(std::int16_t mostrar) {
    En3D.Ejes = mostrar;
    t_Ejes_3D e = Ejes_3D();
    e.Visible = mostrar != 0;
    llama(ventana().Ejes, e);
    llama(ventana().Iconos_Refresca);
}

t_Ejes_3D Ejes_3D() {
    t_Ejes_3D e;
    e.Visible = En3D.Ejes != 0;
    try {
        const auto& C = En3D.Caja;
        const double E = Vista_3D.Exagera == 0 ? 1 : Vista_3D.Exagera;
        const double L = 100 * Dibujo_Actual.Zm.EE;
        // The origin's height is given exaggerated, as single points are.
        const double ox = C.MinX, oy = C.MinY, oz = C.MinZ * E;
        auto pixel = [](double x, double y, double zE, double out[2]) {
            double X = 0, Y = 0;
            const auto& v = Vista_3D;
            vlm::En3D_Proyecta(x - v.Xc, y - v.Yc, zE - v.Zc * (v.Exagera == 0 ? 1 : v.Exagera), v.Ra, v.Rb,
                               v.Rc + v.Desfase_Z, X, Y);
            out[0] = vlm::Pantalla_X(X);
            out[1] = vlm::Pantalla_Y(Y);
        };
        pixel(ox, oy, oz, e.O);
        pixel(ox + L, oy, oz, e.X);
        pixel(ox, oy + L, oz, e.Y);
        pixel(ox, oy, oz + L, e.Z);
        pixel(Vista_3D.Xc, Vista_3D.Yc, Vista_3D.Zc * E, e.Centro);
        e.Centro[0] -= 8;
        e.Centro[1] -= 8;
    } catch (...) {
    }
    llama(ventana().Ejes, e);
    return e;
}

t_Anillo_3D Indicador_3D_Coloca() {
    t_Anillo_3D a;
    if (Vista_3D.Activa && En3D.Orbita_Activa) {
        float ancho = 0, alto = 0;
        if (auto& f = servicio_vista().Area_Dibujo_Tamaño) f(ancho, alto);
        else if (auto* d = servicio_vista().draw) ancho = static_cast<float>(d->ScaleWidth());
        a.Visible = true;
        a.Lado = 80;
        a.Top = 15;
        a.Left = ancho - 80 - 15;
        const double cx = a.Left + 40, cy = a.Top + 40;
        const double asas[4][2] = {{cx, a.Top}, {cx, a.Top + 80}, {a.Left, cy}, {a.Left + 80, cy}};
        for (int i = 0; i < 4; ++i) a.Asas[i][0] = asas[i][0], a.Asas[i][1] = asas[i][1];
    } else {
        llama(ventana().Lupa_Visible, false);
    }
    llama(ventana().Anillo, a);
    return a;
}

void En3D_Redibuja() {
    En3d_Pon();
    redibuja();
}

void En3D_Recentra() {
    zoom_extensiones();
    En3D_Centro_Calcula();
    En3d_Pon();
    redibuja();
}

void En3D_Tras_Redibujo() {
    if (Vista_3D.Activa) {
        vlm::Atrapa("", [] { En3D_Caja_Aristas(En3D.Aristas); }, [](const std::string&, const std::string&) {});
        vlm::Atrapa("", [] { En3D_Caja_Caras(); }, [](const std::string&, const std::string&) {});
        Ejes_3D();
        Indicador_3D_Coloca();
        return;
    }
    if (En3D.Orbita_Activa) Indicador_3D_Coloca();
    if (En3D.Ejes == -1) {
        En3D.Ejes = 0;
        Ver_Ejes(0);
    }
}

void Instala_Vista_3D() {
    servicio_vista().Dibuja_3D_desactiva = [] {
        if (Vista_3D.Activa) Vision_3D_Conmuta(0);
    };
    servicio_vista().En3D_Orden_Del_Modelo = [] {
        if (!Vista_3D.Activa) return;
        En3D_Orden_Devuelve();
        En3D_Ordenar = true;
    };
    servicio_vista().En3D_Orden_Olvida = [] { En3D_Orden_Olvida(); };
}

void Vista_3D_Reinicia() {
    caduca = true;
    X_Proyeccion = VArray<double>();
    Y_Proyeccion = VArray<double>();
    servicio_vista().Ventana_3D = {};
}

}  // namespace vlm::render
