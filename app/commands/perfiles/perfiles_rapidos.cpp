#include "app/commands/perfiles/perfiles_rapidos.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>

#include "app/commands/motor/despachador.h"
#include "app/commands/motor/despacho.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/inicio_orden.h"
#include "app/commands/motor/pasos_raton.h"
#include "app/commands/perfiles/cortes_solidos.h"
#include "app/core/entities/precondiciones.h"
#include "app/core/model/borra.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/perfil_rapido.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/topografia.h"
#include "app/profiles/servicio_perfil.h"
#include "app/render/rectangulos_previa.h"
#include "app/services/anula.h"
#include "app/services/proceso.h"
#include "app/terrain/edicion_mdt.h"
#include "common/errores.h"
#include "libs/Vlm4_Perf/c_perfil1.h"
#include "platform/dialogs/dialogos.h"
#include "platform/progress/progreso.h"

namespace vlm::perfiles {

namespace {

// The pair the live profile drew last, on the model handed over when the
// command started: a move that changes neither point redoes nothing, a new
// pair always profiles.
struct Ultimo_Vivo {
    bool hay = false;
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
} g_vivo;
// The counts of the drawing when the polyline profile last loaded the service.
struct Claves_Carga {
    std::int32_t tri = 0, ptos = 0, polis = 0;
    bool hay = false;
} g_claves;

// Runs its action on every way out of a scope, an error's included.
template <class F>
class Al_Salir {
public:
    explicit Al_Salir(F f) : f_(std::move(f)) {}
    ~Al_Salir() { f_(); }
    Al_Salir(const Al_Salir&) = delete;
    Al_Salir& operator=(const Al_Salir&) = delete;

private:
    F f_;
};

Servicio_Perfil_Rapido& ventana() { return servicio_perfil_rapido(); }
platform::Superficie* lienzo() {
    auto& w = ventana();
    return w.Panel ? w.Panel() : nullptr;
}
void muestra_ventana() {
    if (auto& f = ventana().CargaBarra) f();
}

// The samples of the record as the window's drawing builders read them.
void deja_muestras(const T_Perfiles& P) {
    auto& e = Perfil_Rapido_Estado();
    e.Perfil_Texto = P.Datos;
    e.Perfil_nPtos = P.Ptos;
    e.Perfil_Dis = P.Pk;
    e.Perfil_Cota = P.Ct;
}

T_Dos_Puntos& puntos() { return ordenes::interaccion().Dos_Puntos; }

// Two arrays alike from element `desde` on (element 0 of the points is the
// searches' scratch slot).
template <class T>
bool iguales(const VArray<T>& a, const VArray<T>& b, std::size_t desde) {
    if (a.size() != b.size()) return false;
    return a.size() <= desde || std::equal(a.begin() + desde, a.end(), b.begin() + desde);
}

}  // namespace

void Perfiles_Rapidos_Reinicia() {
    g_vivo = {};
    g_claves = {};
}

void Perfil_Rapido_Vivo() {
    auto& e = Estado_Orden;
    const auto& d = puntos();
    if (e.Perfil_Rapido_Dentro) return;
    if (g_vivo.hay && d.X2 == g_vivo.X2 && d.Y2 == g_vivo.Y2 && d.X1 == g_vivo.X1 && d.Y1 == g_vivo.Y1) return;
    e.Perfil_Rapido_Dentro = true;
    bool ocupado = false;
    // The flag and the busy state end on every way out: an error never
    // leaves the live profile dead until the command is cancelled.
    Al_Salir fin([&] {
        if (ocupado) Finaliza();
        Estado_Orden.Perfil_Rapido_Dentro = false;
    });
    Atrapa("Perfil Rápido - Error nº ", [&] {
        auto& w = ventana();
        muestra_ventana();
        if (w.Puntos_Pon) w.Puntos_Pon(0);
        auto& P = Perfil_Rapido_Datos();
        P.Lin = 0;
        P.Ptos = 0;
        Inicia("", false);
        ocupado = true;
        Revit_Perfil_Rápido(P, false);
        double x1 = d.X1, y1 = d.Y1, x2 = d.X2, y2 = d.Y2;
        Perfil_Servicio().Perfil_rapido1_Sin_R(x1, y1, x2, y2, lienzo(), P.Datos, P.Ptos, P.Pk, P.Ct, P, false);
        deja_muestras(P);
        if (w.Mete0) w.Mete0(P.Ptos, P.Pk, P.Ct, x1, y1, x2, y2, 0, P);
        g_vivo = {true, d.X1, d.Y1, x2, y2};
    }, &informe_errores);
}

void Perfil_Aproximado_Ver(bool Solo) {
    const auto& d = puntos();
    if (d.X1 == d.X2 && d.Y1 == d.Y2) return;
    Atrapa("Perfil Aproximado : Error nº ", [&] {
        auto& P = Perfil_Rapido_Datos();
        if (Solo) {
            // Only the cuts; the window's tools find them in the record.
            Revit_Perfil_Rápido(P, false);
            return;
        }
        muestra_ventana();
        double x1 = d.X1, y1 = d.Y1, x2 = d.X2, y2 = d.Y2;
        auto& s = Perfil_Servicio();
        s.Perfil_Aproximado1(x1, y1, x2, y2, nullptr, P.Datos, P.Ptos, P.Pk, P.Ct, false);
        deja_muestras(P);
        // The approximate profile and the solid cuts the record holds, drawn
        // together at one scale.
        if (auto* l = lienzo()) s.Dibuja_Perfil_rapido0(P.Ptos, P.Pk, P.Ct, l, P);
    }, &informe_errores);
}

void Perfil_Polilinea(std::int32_t Poli) {
    if (Poli == 0) return;
    if (auto* b = platform::barra_progreso(); b && b->Visible()) return;
    bool ocupado = false;
    Al_Salir fin([&] {
        if (ocupado) Finaliza();
    });
    Atrapa("Perfil Polilínea  - Error nº ", [&] {
        auto& d = Dibujo_Actual;
        auto& P = Perfil_Rapido_Datos();
        P.Lin = 0;
        P.Ptos = 0;
        auto& s = Perfil_Servicio();
        // Equal counts say nothing of heights moved, another drawing or a
        // raised model: the service keeps its copy only while every array
        // it was handed is still the drawing's (cheaper than the hand-over).
        const bool igual = g_claves.hay && g_claves.tri == d.Tr.NoTri && g_claves.ptos == d.Pt.nPtos &&
                           g_claves.polis == d.Cn.NoPoli && s.NoTri == d.Tr.NoTri && s.nPtos == d.Pt.nPtos &&
                           s.NoPoli == d.Cn.NoPoli && iguales(s.X, d.Pt.X, 1) && iguales(s.Y, d.Pt.Y, 1) &&
                           iguales(s.z, d.Pt.z, 1) && iguales(s.V1, d.Tr.V1, 0) && iguales(s.V2, d.Tr.V2, 0) &&
                           iguales(s.V3, d.Tr.V3, 0) && iguales(s.Cn, d.Cn.Cn, 1);
        if (!igual) {
            Inicia_Barra_Progreso(true);
            Al_Salir barra([] { Inicia_Barra_Progreso(false); });
            s.Meter_TRI(d.Pt.nPtos, d.Pt.X, d.Pt.Y, d.Pt.z, d.Tr.NoTri, d.Tr.V1, d.Tr.V2, d.Tr.V3,
                        servicio_vista().draw, platform::barra_progreso());
            s.Meter_Pol(d.Cn.NoPoli, d.Cn.Cn, d.Tr.NoTri, d.Tr.V1, d.Tr.V2, d.Tr.V3);
            g_claves = {};
        }
        muestra_ventana();
        Inicia("", false);
        ocupado = true;
        std::int32_t eje = Poli;
        Revit_Perfil_Longitud(eje, P);
        if (!MDT_Existe()) s.Perfil_POL_SIN_MDT(Poli, lienzo(), P.Datos, P.Ptos, P.Pk, P.Ct, P.Cod, P);
        else s.Perfil_POL2(Poli, lienzo(), P.Datos, P.Ptos, P.Pk, P.Ct, P.Cod, P);
        deja_muestras(P);
        if (auto& f = ventana().Mete0) f(P.Ptos, P.Pk, P.Ct, 0, 0, 0, 0, Poli, P);
        g_claves = {d.Tr.NoTri, d.Pt.nPtos, d.Cn.NoPoli, true};
    }, &informe_errores);
}

void Perfil_Por_Puntos2(double& X1, double& Y1, double& X2, double& Y2, double& Distancia, double& Ancho,
                        Banda_Puntos& banda) {
    Atrapa("Perfil_Por_Puntos2 - Error nº ", [&] {
        banda.n = 0;
        banda.Indices.ReDim(0);
        banda.Dist.ReDim(0);
        banda.Desv.ReDim(0);
        if (std::fabs(X1 - X2) < 0.0001) X1 += 0.0001;
        if (std::fabs(Y1 - Y2) < 0.0001) Y1 += 0.0001;
        if (Distancia == 0) Distancia = 1;
        if (!(Ancho > Distancia)) return;
        double a = 0, L = 0;
        Distancia_Acimut_2P(X1, Y1, X2, Y2, a, L);
        // The reference line across the first point: distances along the band.
        double rx1 = 0, ry1 = 0, rx2 = 0, ry2 = 0;
        Polar_a_XY(X1, Y1, a + 100, L, rx1, ry1);
        Polar_a_XY(X1, Y1, a - 100, L, rx2, ry2);
        // The candidates: the points inside the band rectangle, whatever their layer.
        double Xv[4], Yv[4];
        for (int k = 0; k < 4; ++k) {
            Xv[k] = Rectangulo_Previa.Esquina[k + 1].X;
            Yv[k] = Rectangulo_Previa.Esquina[k + 1].Y;
        }
        Selecciona_Puntos_VentanaG(Xv, Yv, true, true);
        const auto& p = Dibujo_Actual.Pt;
        const auto& sel = Dibujo_Actual.Sel_Pun;
        for (std::int32_t i = 1; i <= sel.n && i <= sel.L.UBound(); ++i) {
            const std::int32_t q = sel.L[static_cast<std::size_t>(i)];
            if (q < 1 || q > p.nPtos) continue;
            const double qx = p.X[static_cast<std::size_t>(q)], qy = p.Y[static_cast<std::size_t>(q)];
            const double f = Distancia_Punto_Segmento(qx, qy, X1, Y1, X2, Y2);
            if (f > Ancho) continue;
            // Left of the direction first -> second point is positive.
            const double lado = (X2 - X1) * (qy - Y1) - (Y2 - Y1) * (qx - X1);
            ++banda.n;
            banda.Indices.push_back(q);
            banda.Dist.push_back(Distancia_Punto_Segmento(qx, qy, rx1, ry1, rx2, ry2));
            banda.Desv.push_back(lado >= 0 ? f : -f);
        }
    }, &informe_errores);
}

void Perfil_Rapido_Banda(std::int32_t Ptos, const VArray<std::int32_t>& nP1, const VArray<double>& Dis,
                         const VArray<double>& Cota, const VArray<double>& Ach) {
    auto& e = Estado_Orden;
    if (e.Perfil_Rapido_Dentro) return;
    e.Perfil_Rapido_Dentro = true;
    Al_Salir fin([] { Estado_Orden.Perfil_Rapido_Dentro = false; });
    Atrapa("Perfil Rápido - Error nº ", [&] {
        auto& w = ventana();
        muestra_ventana();
        if (w.Añade) w.Añade(Ptos, nP1, Dis, Cota, Ach);
        auto& P = Perfil_Rapido_Datos();
        const auto& d = puntos();
        double x1 = d.X1, y1 = d.Y1, x2 = d.X2, y2 = d.Y2;
        Perfil_Servicio().Perfil_rapido1_Sin_R(x1, y1, x2, y2, lienzo(), P.Datos, P.Ptos, P.Pk, P.Ct, P, false);
        deja_muestras(P);
        if (w.Mete) w.Mete(P.Ptos, P.Pk, P.Ct, x1, y1, x2, y2, 0);
    }, &informe_errores);
}

void Perfil_Por_Ancho() {
    auto& estado = Perfil_Rapido_Estado();
    estado.Ancho_Ptos = 0;
    estado.Ancho_nP1.ReDim(0);
    estado.Ancho_Dis.ReDim(0);
    estado.Ancho_Ach.ReDim(0);
    estado.Ancho_Cota.ReDim(0);
    bool temporal = false;
    // A model built for the band alone never outlives the command, an error included.
    Al_Salir quita([&] {
        if (!temporal) return;
        Borra_MDT();
        if (auto& f = servicio_vista().Dibuja_Entidades) f();
    });
    Atrapa("Perfil_Por_Ancho - Error nº ", [&] {
        const auto& R = Rectangulo_Previa;
        double w = R.Medio_Ancho;
        // The line from the first point picked (the rectangle's axis end) to
        // the foot of the third: distances from where the user began.
        auto& d = puntos();
        d.X1 = R.Eje_Fin.X, d.Y1 = R.Eje_Fin.Y;
        d.X2 = R.Eje_Inicio.X, d.Y2 = R.Eje_Inicio.Y;
        if (w <= 1) {
            platform::dialogos().MsgBox("Tienes que dar un ancho de perfil mayor de 1 metro", platform::msg::Critical,
                                        "Perfil con Ancho:");
            return;
        }
        Banda_Puntos banda;
        double distancia = 1;
        Perfil_Por_Puntos2(d.X1, d.Y1, d.X2, d.Y2, distancia, w, banda);
        if (!MDT_Existe()) {
            if (banda.n == 0) return;
            // Every band point takes part in the temporary model, on both sides of the line.
            VArray<double> todos;
            todos.ReDim(banda.n);
            std::int32_t n = banda.n;
            temporal = true;
            Triangulate(n, banda.Indices, todos);
        }
        VBool sin_mdt = VFalse;
        ::Perfil_mete_MDT(sin_mdt);
        VArray<double> cotas;
        cotas.ReDim(banda.n);
        const auto& z = Dibujo_Actual.Pt.z;
        for (std::int32_t i = 1; i <= banda.n; ++i)
            cotas[static_cast<std::size_t>(i)] = z.vec().at(static_cast<std::size_t>(banda.Indices[static_cast<std::size_t>(i)]));
        estado.Ancho_Ptos = banda.n;
        estado.Ancho_nP1 = banda.Indices;
        estado.Ancho_Dis = banda.Dist;
        estado.Ancho_Ach = banda.Desv;
        estado.Ancho_Cota = cotas;
        Perfil_Rapido_Banda(banda.n, banda.Indices, banda.Dist, cotas, banda.Desv);
    }, &informe_errores);
}

void Instala_Ordenes_Perfiles_Rapidos() {
    using namespace ordenes;
    auto dos_puntos = [](const char* filtro, const char* nombre, auto despues) {
        return [=] {
            std::int16_t cancelado = 0;
            Iniciar(filtro, nombre, "PUN", cancelado, 0, "1", "2");
            if (cancelado == -1) return;
            Estado_Orden.Dos_Puntos_En_Curso = true;
            despues();
        };
    };
    // The terrain between two points; the model goes to the profile service first.
    Registra_Rama("4202", dos_puntos("BIM", "Perfil_rapido", [] {
        VBool sin_mdt = VFalse;
        ::Perfil_mete_MDT(sin_mdt);
        // The model handed over may differ from the one the last pair was
        // profiled on: the same ends profile again.
        g_vivo = {};
    }), Modifica::No);
    // The approximate profile from the polylines, and the solids alone; the whole drawing goes first.
    auto aproximado = [](bool solo) {
        return [solo] {
            VBool sin_mdt = VTrue;
            ::Perfil_mete(sin_mdt);
            Perfil_Aproximado_Ver(solo);
        };
    };
    Registra_Rama("4201", dos_puntos("POL", "Perfil_aproxi", aproximado(false)), Modifica::No);
    Registra_Rama("4231", dos_puntos("POL", "Perfil_Solido", aproximado(true)), Modifica::No);
    Registra_Rama("4203", [] {
        std::int16_t cancelado = 0;
        Iniciar("POL", "Perfi_Poli", "POL", cancelado, 0, "P1", "");
        if (cancelado != -1) Estado_Orden.Pol_Perfil_Rapido = 0;
    }, Modifica::No);
    Registra_Rama("4251", dos_puntos("", "EjeAnhc 3P", [] {}), Modifica::No);

    auto vivo = [](Clic& c) {
        auto& d = interaccion().Dos_Puntos;
        d.X2 = c.X0, d.Y2 = c.Y0;
        if (Dibujo_Actual.Tr.NoTri < kTriangulos_Vivo) Perfil_Rapido_Vivo();
    };
    Registra_Paso(Ruta::Previa_Orden, "Perfil_rapido", vivo);
    Registra_Paso(Ruta::Dos_Puntos, "Perfil_rapido", [](Clic&) {
        // The pair as clicked (a typed point has no move before it); unchanged, nothing is redone.
        Perfil_Rapido_Vivo();
        if (Dibujo_Actual.Tr.NoTri < kTriangulos_Vivo) Orden_Ejecuta("4202");
        else Orden_Anula(0);
    });
    for (auto [nombre, solo] : {std::pair{"Perfil_aproxi", false}, std::pair{"Perfil_Solido", true}}) {
        auto ver = [solo = solo](Clic& c) {
            auto& d = interaccion().Dos_Puntos;
            d.X2 = c.X0, d.Y2 = c.Y0;
            Perfil_Aproximado_Ver(solo);
        };
        Registra_Paso(Ruta::Previa_Orden, nombre, ver);
        Registra_Paso(Ruta::Dos_Puntos, nombre, [solo = solo](Clic&) {
            // The solids' profile with no solid to cut: said, and the command ends.
            if (solo && !Hay_Solidos()) {
                platform::dialogos().MsgBox("No hay sólidos en el dibujo", platform::msg::Exclamation,
                                            "Perfil de sólidos:");
                Orden_Anula(0);
                return;
            }
            Perfil_Aproximado_Ver(solo);
        });
    }
    Registra_Paso(Ruta::Previa, "Perfi_Poli", [](Clic&) {
        if (Dibujo_Actual.Tr.NoTri >= kTriangulos_Vivo) return;
        const std::int32_t p = interaccion().Pol_Resaltada;
        if (p == Estado_Orden.Pol_Perfil_Rapido) return;
        Estado_Orden.Pol_Perfil_Rapido = p;
        Perfil_Polilinea(p);
    });
    Registra_Paso(Ruta::Un_Clic, "Perfi_Poli", [](Clic&) {
        const std::int32_t p = interaccion().Pol_Señalada;
        if (p > 0) Perfil_Polilinea(p);
        Orden_Anula(0);
    });
}

}  // namespace vlm::perfiles
