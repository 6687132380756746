/*
 * Shows the two parameter dialogs of the plan axis and registers the commands that open them. Both
 * dialogs load the stored set into the current work, edit a copy and loop until the values are
 * valid, unchanged or given up; only then is the copy put in the work and saved. A geometry change
 * clears Obra_Calculada, and command 5112 reads that flag to decide whether the axis must be
 * computed again.
 */
#include "app/roads/alineacion/propiedades_eje.h"

#include <cmath>
#include <optional>

#include "app/commands/motor/despachador.h"
#include "app/commands/pasos/pasos_comun.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/vista.h"
#include "app/roads/alineacion/eje_planta.h"
#include "app/roads/alineacion/parametros_obra.h"
#include "common/texto.h"
#include "libs/Vlm4_prop/c_prop1.h"
#include "platform/dialogs/dialogos.h"

namespace vlm::roads {

namespace {

double numero(const c_Prop1& p, std::int32_t fila) { return vlm::numero_de_variante(p.PropertyGet(fila)); }
// Whatever is not exactly 1 is stored as "0", so the flags stay within two texts.
std::string si_no(const c_Prop1& p, std::int32_t fila) { return numero(p, fila) == 1 ? "1" : "0"; }
// Limits the result to 24 bits, 0 to 16777215; a value outside that range, negative ones included,
// becomes 0.
std::int32_t color(const c_Prop1& p, std::int32_t fila, std::int32_t guardado) {
    const std::int32_t v = vlm::prop::Color_Sin_Tocar(p, fila, guardado);
    return v >= 0 && v <= 16777215 ? v : 0;
}

// What is wrong with the values, empty when they can be stored.
std::string error_de(const T_Parametros_Obra& p) {
    // Written as a negated comparison so that a NaN is refused too; the width and height tests
    // below do the same.
    if (!(p.Intervalo >= kIntervalo_Minimo))
        return "Intérvalo no válido: debe ser de al menos " + S_FM0(kIntervalo_Minimo, 1) + " m";
    if (!(p.Ancho_Izq > 0) || !(p.Ancho_Drc > 0)) return "Los anchos de los perfiles deben ser mayores que 0";
    if (!(p.Altura > 0) || !(p.Altura_Esp > 0)) return "Las alturas de rotulación deben ser mayores que 0";
    // Zero is accepted here, unlike the widths and heights above.
    if (p.Desplazada_Izq < 0 || p.Desplazada_Dcha < 0) return "Las desplazadas no pueden ser negativas";
    return {};
}

// Returns true when there was an error and the user has been told, so the caller knows to ask
// again.
bool rechaza(const std::string& error, const char* titulo) {
    if (error.empty()) return false;
    vlm::platform::dialogos().MsgBox(error, vlm::platform::msg::Information, titulo);
    return true;
}

void redibuja() {
    // The view may have no drawing function installed; then nothing is redrawn.
    if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
}

}  // namespace

// The set is loaded into the work even in silent mode, so a false result does not mean that o.P is
// untouched.
bool Clo_Propiedades_Eje(bool silencioso, bool con_intervalo) {
    auto& o = Obra_Actual();
    Clo_Propiedades_Taludes(o);
    if (silencioso) return false;
    T_Parametros_Obra p = o.P;
    // A refused value opens the window again on what was typed, for the
    // user to mend: nothing typed is lost, nothing is stored.
    std::optional<T_Parametros_Obra> rechazado;
    for (;;) {
        // Built anew on each pass from p, which holds what was last typed; that is how a refused
        // value shows up again.
        c_Prop1 d;
        d.Caption = "Propiedades Eje en Planta:";
        d.Add(p5_Encabez, "Dibujar");
        d.Add(p4_SiNo_10, "Lineas Transversales", p.Dibujar_Trans);
        d.Add(p5_Encabez, "Rotular");
        d.Add(p4_SiNo_10, "Pk de Transversales", p.Etiq_Tras);
        d.Add(p4_SiNo_10, "Puntos Especiales", p.Etiq_Esp);
        d.Add(p4_SiNo_10, "Valores de Vèrtices", p.Etiq_Vert);
        d.Add(p5_Encabez, "Altura Rotulación");
        d.Add(p7_ValorDc, "Pk Transversales", p.Altura);
        d.Add(p7_ValorDc, "Puntos Especiales", p.Altura_Esp);
        d.Add(p5_Encabez, "Colores");
        d.Add(p1_Colores, "Eje", std::string(), 0, p.Color_Eje);
        d.Add(p1_Colores, "Transversales Pk", std::string(), 0, p.Color_Espec);
        d.Add(p1_Colores, "Rótulos PK", std::string(), 0, p.Color_Texto);
        d.Add(p1_Colores, "Puntos Especiales.", std::string(), 0, p.Color_Tex_Esp);
        d.Add(p5_Encabez, "Opcional");
        d.Add(p7_ValorDc, "Desplazada Izquierda", p.Desplazada_Izq);
        d.Add(p7_ValorDc, "Desplazada Derecha", p.Desplazada_Dcha);
        // The interval rows come last, so the row numbers read below are the same with and without
        // them.
        if (con_intervalo) {
            d.Add(p5_Encabez, "Pk");
            d.Add(p7_ValorDc, "Intérvalo ", p.Intervalo, 0, 0, true, false, 3);
        }
        d.A_GrandeS(false);
        d.Show();
        if (d.A_Anular || !d.Cambios) return false;
        // Rows are numbered from 1 in the order of the Add calls and headings count: "Dibujar" is
        // row 1, "Lineas Transversales" row 2, "Intérvalo " row 19. A row added or moved above
        // shifts every number after it.
        p.Dibujar_Trans = si_no(d, 2);
        p.Etiq_Tras = si_no(d, 4);
        p.Etiq_Esp = si_no(d, 5);
        p.Etiq_Vert = si_no(d, 6);
        p.Altura = numero(d, 8);
        p.Altura_Esp = numero(d, 9);
        p.Color_Eje = color(d, 11, p.Color_Eje);
        p.Color_Espec = color(d, 12, p.Color_Espec);
        p.Color_Texto = color(d, 13, p.Color_Texto);
        p.Color_Tex_Esp = color(d, 14, p.Color_Tex_Esp);
        p.Desplazada_Izq = numero(d, 16);
        p.Desplazada_Dcha = numero(d, 17);
        if (con_intervalo) p.Intervalo = numero(d, 19);
        // Accepted as shown: nothing to store, the project stays as it was.
        if (p == o.P) return true;
        // The same refused values accepted again: the user gives up on them.
        if (rechazado && p == *rechazado) return false;
        if (rechaza(error_de(p), "Propiedades Eje en Planta:")) {
            rechazado = p;
            continue;
        }
        // The work in memory and the stored set change together, and only after the checks have
        // passed.
        o.P = p;
        Clo_Datos_Guarda(p);
        return true;
    }
}

bool Clo_Geomeria_Eje(bool silencioso) {
    auto& o = Obra_Actual();
    Clo_Propiedades_Taludes(o);
    if (silencioso) return false;
    T_Parametros_Obra p = o.P;
    // As above: a refusal opens the window again on what was typed.
    std::optional<T_Parametros_Obra> rechazado;
    for (;;) {
        c_Prop1 d;
        d.Caption = "Geometría Obra Lineal:";
        d.Add(p7_ValorDc, "Pk origen", p.PK_Origen, 0, 0, true, false, 3);
        d.Add(p5_Encabez, "Perf. Transversales");
        d.Add(p7_ValorDc, "Intervalo ", p.Intervalo, 0, 0, true, false, 3);
        d.Add(p7_ValorDc, "Ancho Izquierda", p.Ancho_Izq, 0, 0, true, false, 3);
        d.Add(p7_ValorDc, "Ancho Derecha", p.Ancho_Drc, 0, 0, true, false, 3);
        d.Add(p5_Encabez, "Opcional");
        d.Add(p7_ValorDc, "Desplazada Izquierda", p.Desplazada_Izq);
        d.Add(p7_ValorDc, "Desplazada Derecha", p.Desplazada_Dcha);
        d.A_GrandeS(false);
        d.Show();
        if (d.A_Anular || !d.Cambios) return false;
        // Same row count as in the other dialog: row 2 and row 6 are headings, so they are skipped
        // here. The origin has no check of its own and may be 0 or negative.
        p.PK_Origen = numero(d, 1);
        p.Intervalo = numero(d, 3);
        p.Ancho_Izq = numero(d, 4);
        p.Ancho_Drc = numero(d, 5);
        p.Desplazada_Izq = numero(d, 7);
        p.Desplazada_Dcha = numero(d, 8);
        if (p == o.P) return true;
        // The same refused values accepted again: the user gives up on them.
        if (rechazado && p == *rechazado) return false;
        if (rechaza(error_de(p), "Geometría Obra Lineal:")) {
            rechazado = p;
            continue;
        }
        // Compared before o.P is overwritten, else nothing would ever differ. The offset lines are
        // left out: changing the interval from 20 to 10 asks for a new axis, changing only an
        // offset just redraws.
        const bool geometria = p.PK_Origen != o.P.PK_Origen || p.Intervalo != o.P.Intervalo ||
                               p.Ancho_Izq != o.P.Ancho_Izq || p.Ancho_Drc != o.P.Ancho_Drc;
        o.P = p;
        Clo_Datos_Guarda(p);
        if (geometria) o.Obra_Calculada = false;
        else redibuja();
        return true;
    }
}

bool Clo_Recalcula_Obra() {
    auto& o = Obra_Actual();
    const auto& c = Dibujo_Actual.Cn;
    const auto& capas = Dibujo_Actual.Cp;
    // Takes the first polyline with the work's code whose layer is on; a layer index outside the
    // table counts as on.
    for (std::int32_t j = 1; j <= c.NoPoli && j <= c.Cn.UBound(); ++j) {
        const auto& r = c.Cn[static_cast<std::size_t>(j)];
        if (r.Ver.UBound() < 0 || r.Ver[0] != -3000 - o.Numero) continue;
        if (r.Capa >= 0 && r.Capa <= capas.Capas.UBound() && !es_cierto(capas.Capas[static_cast<std::size_t>(r.Capa)].activa))
            continue;
        // The returned work is not used: the call is made for the axis it leaves in the current
        // work, which is why the flag is set right after it.
        Eje_Calculado(j, true);
        o.Obra_Calculada = true;
        return true;
    }
    // Without such a polyline Obra_Calculada keeps its value, so a work waiting to be computed
    // goes on waiting.
    return false;
}

// 5111 and 5127 open the same dialog and differ only in the interval row.
void Instala_Ordenes_Propiedades_Eje() {
    using namespace vlm::ordenes;
    Registra_Rama(
        "5111",
        [] {
            if (Clo_Propiedades_Eje(false, false)) redibuja();
        },
        Modifica::Si);
    Registra_Rama(
        "5127",
        [] {
            if (Clo_Propiedades_Eje(false, true)) redibuja();
        },
        Modifica::Si);
    Registra_Rama(
        "5112",
        [] {
            // The flag is tested, not the kind of change, so accepting unchanged values also
            // computes a work that was still pending. The redraw follows even when no axis
            // polyline was found.
            if (Clo_Geomeria_Eje(false) && !Obra_Actual().Obra_Calculada) {
                Clo_Recalcula_Obra();
                pasos::Redibuja_Simple();
            }
        },
        Modifica::Si);
}

}  // namespace vlm::roads
