/*
 * Reads one DXF file into L_ and asks the user which of its layers to import. Lee_Dxf3 leads: it
 * checks the path, reads the text while moving the bar, turns a failure into one message, asks
 * about a doubtful version and then calls Presenta_Entidades. That runs the F_Dxf window and
 * leaves the answer in A_pasa, Capas_Apagadas and Con_Mdt, from which A_Capas_Activas later
 * answers the import. For a path that is not empty, a true result means stop and false means go
 * on.
 */
#include "libs/Vlm4_Dxf_I/c_Dxf.h"

#include <QApplication>

#include "common/errores.h"
#include "common/fichero_atomico.h"
#include "common/registro.h"
#include "libs/Vlm4_Dxf_I/F_Dxf.h"
#include "platform/dialogs/dialogos.h"

namespace {

// Tries to open the file for reading, so one that exists but cannot be opened counts as missing
// too.
bool existe(const std::string& ruta) {
    std::FILE* f = std::fopen(ruta.c_str(), "rb");
    if (!f) return false;
    std::fclose(f);
    return true;
}

std::string aviso_version(const std::string& nombre) {
    const char* const r = "\r\n";
    return std::string("El fichero DXF está grabado como DXF de ") + nombre + r +
           "Y tiene que estar grabado como DXF de AutoCad R12" + r + r +
           "Instala ZWCAD 2020, versión trial (grátis) despues de los 30 días de prueba" + r +
           "1º- Lee tu fichero DXF o DWG con ZWCAD 2020 (o alguna versión inferior)" + r +
           "2º- En el menú <CAD> de Velmora, conecta Velmora con la versión de ZWCAD" + r +
           "3º- En el menú <CAD> de Velmora, selecciona la orden <Copiar Todo>" + r +
           "Velmora copiará directamente de ZWCAD todas las entidades, incluidos los bloques." + r + r +
           "¿Quieres intentar leerlo con Velmora?" + r;
}

}  // namespace

bool c_Dxf::Lee_Dxf() {
    vlm::platform::dialogos().MsgBox("obsoleto", vlm::platform::msg::OK, "Vlm4_Dxf_I");
    return false;
}

void c_Dxf::A_Capas_Activas(std::vector<bool>& capasAct, bool& hay_Mdt) const {
    capasAct = A_pasa ? Capas_Apagadas : std::vector<bool>(Capas_Apagadas.size(), false);
    hay_Mdt = A_pasa && Con_Mdt;
}

bool c_Dxf::Lee_Dxf3(const std::string& Fichero, const vlm::dxf::Barra_Dxf& barra1,
                     const std::function<void(std::int64_t)>& Txt, bool& Ejemplo, double& Altura) {
    Ruta_Nombre = Fichero;
    if (Fichero.empty()) return false;
    if (!existe(Fichero)) {
        Ruta_Nombre.clear();
        return true;
    }
    std::int32_t pasos = 100;
    const std::int64_t por_paso = vlm::dxf::Progreso_Pasos(500000, pasos, barra1);
    try {
        vlm::Fichero_Leido f(Fichero);
        vlm::dxf::Lee_Texto_Dxf(f.bytes(), L_, [&](std::int64_t j) {
            if (barra1.Valor) barra1.Valor(static_cast<std::int32_t>((j / por_paso) % (pasos + 1)));
            if (Txt) Txt(j);
        });
    } catch (...) {
        // Nothing of a failed reading goes on to the import.
        const vlm::ErrorInfo e = vlm::error_de(std::current_exception());
        if (barra1.Visible) barra1.Visible(false);
        // Copied before L_ is replaced by an empty reading, since the message has to say where the
        // reading stopped.
        const std::string paso = L_.Paso;
        L_ = vlm::dxf::Dxf_Leido{};
        const std::string mensaje =
            "Leer DXF " + paso + " - Error nº" + std::to_string(e.numero) + "  " + e.descripcion;
        // A damaged file is told to the user alone; anything else is also a
        // fault of the program, logged for its report.
        bool dañado = false;
        // Throwing the same exception again inside its handler is how its type is found out here;
        // the inner catch-all keeps any other type from leaving the function.
        try {
            std::rethrow_exception(std::current_exception());
        } catch (const vlm::dxf::Dxf_Dañado&) {
            dañado = true;
        } catch (...) {
        }
        if (dañado) vlm::platform::dialogos().MsgBox(mensaje, vlm::platform::msg::Exclamation, e.fuente);
        else ErrBox_Fuente(mensaje, e.fuente);
        return true;
    }
    if (Txt) Txt(L_.Lineas);
    Angular = L_.Angular;
    const auto v = vlm::dxf::Nombre_Version_Dxf(L_.Version);
    // Only an explicit Yes goes on. No, Cancel and closing the box all stop the import.
    if (v.aviso &&
        vlm::platform::dialogos().MsgBox(aviso_version(v.nombre),
                                         vlm::platform::msg::YesNoCancel | vlm::platform::msg::Exclamation,
                                         "Leer DXF") != vlm::platform::resp::Yes) {
        Ejemplo = true;
        if (barra1.Visible) barra1.Visible(false);
        return true;
    }
    if (barra1.Valor) barra1.Valor(std::min<std::int32_t>(12, pasos + 1));
    Presenta_Entidades();
    if (barra1.Visible) barra1.Visible(false);
    // Ejemplo is also the result and is not set to false anywhere here, so the caller has to pass
    // it in as false for an accepted choice to come back as "go on".
    if (!A_pasa) Ejemplo = true;
    Altura = L_.Altura_Atributos;
    return Ejemplo;
}

// A_pasa is cleared first, so a choice left from an earlier reading cannot count if this window is
// cancelled.
void c_Dxf::Presenta_Entidades() {
    A_pasa = false;
    const auto e = vlm::dxf::Cuenta_Entidades(L_.Dib[1]);
    // One more than the number of layers, so that the index is the layer number and entry 0 stays
    // unused.
    Capas_Apagadas.assign(static_cast<std::size_t>(e.Ncap()) + 1, false);
    QWidget* padre = QApplication::activeWindow();
    F_Dxf w(padre);
    w.A_Llena(e);
    w.exec();
    if (w.A_haz) {
        A_pasa = true;
        // The choice is read from the grid of the closed window, which is possible because w lives
        // until the end of this function.
        const auto c = w.A_Capas_Des();
        Capas_Apagadas = c.CapasDesactivadas;
        Con_Mdt = c.hay_Mdt;
    }
}
