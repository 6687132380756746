#include "app/shell/pdf/hojas_pdf.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "app/core/entities/punto_en_poligono.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/almacen.h"
#include "app/core/model/arbol.h"
#include "app/core/model/estado.h"
#include "app/services/proceso.h"
#include "app/core/servicios/servicios.h"
#include "app/services/cajetin.h"
#include "app/shell/pdf/salida_pdf.h"
#include "app/shell/vista/vista_zoom.h"
#include "common/errores.h"
#include "common/texto.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "platform/dialogs/dialogos.h"
#include "types/fichero_vel.h"

namespace gdi = vlm::platform;
namespace msg = vlm::platform::msg;

namespace {

// Text slots of the template that each sheet fills in.
constexpr int Texto_Clase = 30, Texto_Escala = 13, Texto_Nombre = 31, Texto_Hoja = 32, Texto_Fecha = 34,
              Texto_Numero = 26, Texto_Total = 28;

std::string carpeta_programa() {
    std::string c;
    if (auto& f = vlm::servicio_ventana().Carpeta_Programa) c = f();
    if (c.empty()) c = vlm::Carpeta_Programa();
    return c;
}

// The scale text ("0.500") as the denominator "500".
std::string denominador(const std::string& escala) {
    const double d = S_Val(escala) * 1000;
    return std::to_string(static_cast<long long>(d + (d >= 0 ? 0.5 : -0.5)));
}

// The last drawing of the template's work file.
u_Velmora1 lee_plantilla(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    if (!f) throw vlm::VbError(53, "File not found");
    std::ostringstream b;
    b << f.rdbuf();
    vlm::Contenido_Vel c = vlm::Decodifica_Fichero_Vel(b.str());
    if (u_Velmora1* d = vlm::Dibujo_Plantilla(c)) return std::move(*d);
    throw vlm::VbError(321, "Invalid file format");
}

void campo(u_Velmora1& plantilla, int n, const std::string& texto) {
    auto& T = plantilla.TeX;
    if (n > T.NoTex || n > T.TeX.UBound()) throw vlm::VbError(9, "Subscript out of range");
    T.TeX[static_cast<std::size_t>(n)].Text = texto;
}

// Puts the project back as it was before the template came in, however the
// run ends: the template drawings out, the kept drawing current, the sheet
// switch off, and the document (when the run got that far) ended.
class Limpieza {
public:
    explicit Limpieza(std::int32_t guardado)
        : guardado_(guardado), n0_(Dibujos.N), ubound0_(Dibujos.D.UBound()) {
        // A spare record where the template goes is given back as it was.
        if (n0_ + 1 <= ubound0_) hueco_ = Dibujos.D[static_cast<std::size_t>(n0_ + 1)];
    }
    ~Limpieza() { termina(); }
    Limpieza(const Limpieza&) = delete;
    Limpieza& operator=(const Limpieza&) = delete;
    void completa() { completa_ = true; }
    // The series' pages print inside one busy state, and the walk through
    // the sections loads each of them quietly: a load that shows itself
    // cancels the command under way and so ends the busy state, and every
    // sheet would then begin one of its own, relay the main window out and
    // redraw the screen.
    void ocupa() {
        Inicia("Imprimiendo en PDF ...", false);
        ocupado_ = true;
        callado_ = Banderas.Callado;
        Banderas.Callado = true;
        callando_ = true;
    }
    void termina() noexcept {
        if (hecho_) return;
        hecho_ = true;
        try {
            if (callando_) Banderas.Callado = callado_;
            if (ocupado_) Finaliza();
            Impresion_Pdf.Carpeta_PDF = 0;
            Impresion_Pdf.Papel.clear();
            if (vlm::pdf::Documento_Abierto()) vlm::pdf::Documento_Termina(completa_);
            const bool añadida = Dibujos.N > n0_;
            if (añadida) {
                Dibujos.N = n0_;
                Dibujos.D.ReDimPreserve(ubound0_);
                if (hueco_) Dibujos.D[static_cast<std::size_t>(n0_ + 1)] = std::move(*hueco_);
            }
            vlm::Pon_Indice(std::clamp(guardado_, 1, std::max(1, Dibujos.N)), vlm::Cambio::Descarta);
            Velmora_Lee1(false);
            Dibuja_Vista();
            if (añadida) Arbol_de_Trabajo();
        } catch (...) {
        }
    }

private:
    std::int32_t guardado_, n0_, ubound0_;
    std::optional<u_Velmora1> hueco_;
    bool completa_ = false, hecho_ = false, ocupado_ = false, callado_ = false, callando_ = false;
};

}  // namespace

namespace vlm::pdf {
std::string Plantilla_Hoja(const std::string& papel) {
    std::string ext = "VEL";
    if (auto& f = servicio_ventana().Tipo_Fichero_Obra) ext = f();
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return carpeta_programa() + "/Formatos DIM/" + papel + "." + ext;
}
}  // namespace vlm::pdf

void Pdf_Carpeta(const std::string& clase) {
    try {
        auto& d = gdi::dialogos();
        const std::int32_t guardado = Dibujos.a;
        std::int32_t total = 0;
        for (std::int32_t i = 1; i <= Dibujos.N && i <= Dibujos.D.UBound(); ++i)
            if (Dibujos.D[static_cast<std::size_t>(i)].CLASE == clase) ++total;
        if (total == 0) {
            d.MsgBox("No hay dibujos de " + clase, msg::Information, "PDF de +" + clase);
            return;
        }
        std::string papel = "A3";
        bool cancelado = false;
        Propiedades_Carpeta_Pdf(clase, papel, cancelado);
        if (cancelado) return;
        const std::string ruta = vlm::pdf::Plantilla_Hoja(papel);
        if (!Existe_Fichero(ruta)) {
            d.MsgBox("No se encuentra la plantilla del formato " + papel + ":\r\n" + ruta, msg::Exclamation,
                     "PDF de +" + clase);
            return;
        }
        // The current drawing's edits go into its record before the template
        // comes in: the sheets load every drawing from the store.
        Haz_Dibujo_Actual();
        Limpieza limpieza(guardado);
        // The template alone joins the store, as its last drawing: the
        // general merge would also pass the drawing after the current one
        // through a load and a store and drop the undo levels.
        u_Velmora1 formato = lee_plantilla(ruta);
        Dibujos.D.ReDimPreserve(std::max(Dibujos.D.UBound(), Dibujos.N + 1));
        Dibujos.N += 1;
        const std::int32_t t = Dibujos.N;
        Dibujos.D[static_cast<std::size_t>(t)] = std::move(formato);
        vlm::Pon_Indice(t, vlm::Cambio::Guardado);
        Velmora_Lee1(false);
        // The north arrow and the grid stay off on the sheets; a template
        // without them keeps its other layers.
        for (const char* capa : {"NORTE", "Cuadricula"}) {
            const std::int32_t k = Capa_Indice(capa);
            if (k >= 1 && k <= Dibujo_Actual.Cp.Capas.UBound())
                Dibujo_Actual.Cp.Capas[static_cast<std::size_t>(k)].activa = VFalse;
        }
        Formato_Atributos("");
        Zoom_dibuja(2, true);
        Zoom_dibuja(2, true);
        std::string respuesta = "Escala";
        Propiedades_Cajetin(respuesta);
        if (respuesta.empty()) return;
        Formato_Atributos("");
        const std::string documento = (clase == "SECCION" ? "Secciones Tipo en " : "Transversales en ") + papel;
        Impresion_Pdf.Carpeta_PDF = 1;
        Impresion_Pdf.Papel = papel;  // the pages are of the paper chosen
        Haz_Dibujo_Actual();
        const std::string plantilla = Dibujos.D[static_cast<std::size_t>(t)].Nombre;
        limpieza.ocupa();
        const std::string titulo = clase == "SECCION" ? "SECCIONES TIPO" : "PERFILES TRANSVERSALES";
        std::int32_t n = 0;
        for (std::int32_t k = 1; k <= Dibujos.N && k <= Dibujos.D.UBound(); ++k) {
            if (Dibujos.D[static_cast<std::size_t>(k)].CLASE != clase) continue;
            ++n;
            vlm::Pon_Indice(k, vlm::Cambio::Descarta);
            Velmora_Lee1(false);
            // The title block inserted below is for the sheet only: the
            // drawing's record keeps its own arrays until the next load.
            vlm::modelo::Deja_de_Prestar();
            std::string escala = "1.000";
            Pdf_Extension_Dibujos(n, escala, clase, papel);
            Punto_crea("", Dibujo_Actual.Zm.Ox, Dibujo_Actual.Zm.oY, 0, "**" + plantilla + "/" + escala, 0);
            auto& r = Dibujos.D[static_cast<std::size_t>(t)];
            campo(r, Texto_Clase, titulo);
            campo(r, Texto_Escala, "1/" + denominador(escala));
            campo(r, Texto_Nombre, Dibujos.D[static_cast<std::size_t>(k)].Nombre);
            campo(r, Texto_Hoja, clase + " Nº " + std::to_string(n));
            campo(r, Texto_Fecha, vlm::Fecha_Cajetin());
            campo(r, Texto_Numero, std::to_string(n));
            campo(r, Texto_Total, std::to_string(total));
            // A refused or failed sheet ends the series: its pages are not
            // printed into a document that was never begun.
            if (!Pdf_Cajetines(n, documento)) return;
        }
        limpieza.completa();
        limpieza.termina();
    } catch (...) {
        vlm::detail::informa_seguro(vlm::informe_errores, "Pdf_Carpeta - Error nº ", std::current_exception());
    }
}
