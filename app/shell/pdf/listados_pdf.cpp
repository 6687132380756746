/*
 * Lets the user tick which of eight listings to print, then writes them one after another into a
 * single PDF behind a numbered cover page. The labels, the default ticks, the dialog rows and the
 * report writers are matched by position alone, so their orders must change together.
 * IMPRIMIR_TODO drives the run, and a guard object created just before the document is opened
 * undoes everything when the scope is left.
 */
#include "app/shell/pdf/listados_pdf.h"

#include <algorithm>

#include "app/core/model/dibujos.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/servicios.h"
#include "app/services/proceso.h"
#include "app/shell/pdf/salida_pdf.h"
#include "app/shell/vista/vista_zoom.h"
#include "common/errores.h"
#include "common/texto.h"
#include "libs/Vlm4_Sis/filas_prop.h"
#include "libs/Vlm4_prop/c_prop1.h"
#include "platform/dialogs/dialogos.h"

namespace gdi = vlm::platform;
namespace msg = vlm::platform::msg;

namespace vlm::pdf {

const std::array<Listado_Obra, 8> Listados_Obra = {{
    {"Volúmenes de Tierra", "Volúmenes de Tierra, espera ..."},
    {"Volúmenes de Materiales", "Volúmenes de Materiales, espera ..."},
    {"Eje en Planta", "Eje en Planta, espera ..."},
    {"Eje en Alzado", "Eje en Alzado, espera ..."},
    {"Secciones Tipo", "Secciones Tipo, espera ..."},
    {"Longitudinal Terreno", "Longitudinal Terreno, espera ..."},
    {"Longitudinal Compuesto", "Longitudinal Compuesto, espera ..."},
    {"Transversales Terreno", "Transversales Terreno, espera ..."},
}};

// Scans the store once, from 1 and bounded by both the count and the array, noting which kinds
// occur. With only "PERFIL" and "SECCION" drawings, just positions 4 and 7 come out true:
// "Secciones Tipo" and "Transversales Terreno".
std::array<bool, 8> Listados_Por_Defecto() {
    bool perfil = false, seccion = false, longitudinal = false, planta = false;
    for (std::int32_t i = 1; i <= Dibujos.N && i <= Dibujos.D.UBound(); ++i) {
        const std::string& c = Dibujos.D[static_cast<std::size_t>(i)].CLASE;
        perfil |= c == "PERFIL";
        seccion |= c == "SECCION";
        longitudinal |= c == "LONGITUDINAL";
        planta |= c == "PLANTA";
    }
    // Four of the listings need all three kinds at once, so one missing kind leaves them unticked.
    const bool obra = perfil && seccion && longitudinal;
    return {obra, obra, planta, obra, seccion, longitudinal, obra, perfil};
}

std::string Portada_Listados(const std::array<bool, 8>& elegidos) {
    const std::string salto = "\r\n", sangria(20, ' ');
    std::string t;
    for (int i = 0; i < 9; ++i) t += salto;
    t += sangria + "LISTADOS INCLUIDOS:" + salto + salto;
    // Counts only the chosen listings, so numbers stay consecutive: ticks at positions 0 and 4
    // print as 1 and 2.
    int n = 0;
    for (std::size_t i = 0; i < elegidos.size(); ++i)
        if (elegidos[i]) t += sangria + std::to_string(++n) + " - " + Listados_Obra[i].etiqueta + salto + salto;
    return t;
}

}  // namespace vlm::pdf

namespace {

// Returns a reference to the service's own slot, which may be empty, so the caller tests it before
// calling. The index is not checked and must be below 8.
const vlm::Servicio_Informes::Listado& escritor(std::size_t i) {
    auto& s = vlm::servicio_informes();
    const vlm::Servicio_Informes::Listado* e[8] = {&s.Listado_volumenes,      &s.Listados_Materiales,
                                                   &s.Listado_Eje_Alzado_Obra, &s.Listado_Eje_Alzado,
                                                   &s.Listado_Secciones_Tipo,  &s.Listado_longitudinal,
                                                   &s.Listado__Guitarra,       &s.Listado_Terreno};
    return *e[i];
}

// However the command ends: busy state off, notice emptied, the document
// ended (whole only after the last listing), the kept drawing current.
class Fin_Listados {
public:
    explicit Fin_Listados(std::int32_t guardado) : guardado_(guardado) {}
    ~Fin_Listados() {
        // A destructor may run while an exception is unwinding, and one escaping from here would
        // end the program.
        try {
            if (vlm::pdf::Documento_Abierto()) vlm::pdf::Documento_Termina(completo_);
            if (ocupado_) Finaliza();
            if (auto& f = vlm::servicio_ventana().Etiqueta) f(0, "");
            // Switches back only if the current drawing changed and the kept index still exists;
            // otherwise a redraw is enough.
            if (guardado_ >= 1 && guardado_ <= Dibujos.N && guardado_ != Dibujos.a) M_Dibujo_Pon(guardado_, false);
            else Dibuja_Vista();
        } catch (...) {
        }
    }
    Fin_Listados(const Fin_Listados&) = delete;
    Fin_Listados& operator=(const Fin_Listados&) = delete;
    bool completo_ = false, ocupado_ = false;

private:
    std::int32_t guardado_;
};

}  // namespace

void IMPRIMIR_TODO() {
    try {
        auto& d = gdi::dialogos();
        const std::int32_t guardado = Dibujos.a;
        if (Dibujo_Actual.Pt.nPtos == 0 && Dibujos.N <= 2) {
            d.MsgBox("No hay datos para imprimir", msg::Information, "Imprimir Todo a PDF");
            return;
        }
        auto elegidos = vlm::pdf::Listados_Por_Defecto();
        {
            c_Prop1 p;
            p.Caption = "Imprimir Listados en PDF:";
            for (std::size_t i = 0; i < elegidos.size(); ++i)
                p.Add(p4_SiNo_10, vlm::pdf::Listados_Obra[i].etiqueta, elegidos[i] ? 1 : 0);
            p.Show();
            // Cancelling here comes before the guard exists, so nothing needs undoing.
            if (p.A_Anular) return;
            // Property rows count from 1 and the array from 0, hence the + 1.
            for (std::size_t i = 0; i < elegidos.size(); ++i)
                elegidos[i] = vlm::numero_de_variante(p.PropertyGet(static_cast<std::int32_t>(i) + 1)) == 1;
        }
        const std::string portada = vlm::pdf::Portada_Listados(elegidos);
        // Must precede opening the document, so that a refused save dialog also passes through the
        // cleanup.
        Fin_Listados fin(guardado);
        if (!vlm::pdf::Documento_Abre("Listados", true)) return;
        const std::string fichero = S_Extrae_Nombre_de_Ruta(vlm::Caption_Actual());
        // The last argument closes the page with its footer, so the first listing starts on a
        // fresh page.
        vlm::pdf::Texto_Paginas("Prueba", portada, fichero, "LISTADOS ", "", "", false, 0, true);
        Inicia("Imprimir Listados en PDF:", false);
        // Set only after Inicia returns, so Finaliza is never called for a busy state that was not
        // entered.
        fin.ocupado_ = true;
        for (std::size_t i = 0; i < elegidos.size(); ++i) {
            if (!elegidos[i]) continue;
            const auto& l = vlm::pdf::Listados_Obra[i];
            if (auto& f = vlm::servicio_ventana().Etiqueta) f(0, std::string("Imprimiendo ") + l.progreso);
            if (auto& f = vlm::servicio_proceso().Atiende_Mensajes) f();
            if (const auto& w = escritor(i)) {
                w(-1);
            } else {
                // A run without the reports installed (the PDF output on its own).
                vlm::pdf::Texto_Paginas("", std::string("\r\n") + l.etiqueta + ":\r\n\r\n" +
                                                "No hay datos para este listado: los listados de la obra lineal "
                                                "no están disponibles todavía.",
                                        fichero, l.etiqueta, "", "", false, 0, true);
            }
        }
        // An exception reaching the catch skips this, and the guard then discards the provisional
        // file instead of renaming it.
        fin.completo_ = true;
    } catch (...) {
        // The guard has already been destroyed by now, so the document is closed before the error
        // is reported.
        vlm::detail::informa_seguro(vlm::informe_errores, "IMPRIMIR_TODO - Error nº ", std::current_exception());
    }
}
