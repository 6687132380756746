/*
 * Saves the drawing area's picture as a numbered BMP when order 1499 or 5109 runs. Copia_Imagen
 * refuses an empty drawing, has BMP_comprueba make sure of a folder, picks a free name, encodes
 * the image in memory and writes the file. The folder lives only in the settings, so it is read
 * again at each use. Errors end in a report here and do not reach the dispatcher.
 */
#include "app/shell/vista/copia_imagen.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "app/commands/motor/despachador.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/error_informe.h"
#include "common/errores.h"
#include "common/fichero_atomico.h"
#include "common/registro.h"
#include "libs/Vlm4_Sis/f_archivo.h"
#include "platform/dialogs/dialogos.h"
#include "platform/gdi/gdi_qt.h"

namespace vlm {

namespace {

namespace fs = std::filesystem;
namespace msg = platform::msg;

std::string carpeta_guardada() { return R_Lee_un_dato_en_Win("Velmora", "Control", "BMP", std::string_view("")); }

// The error_code overload turns a failed query into false instead of an exception, and an empty
// setting counts as no folder.
bool es_carpeta(const std::string& ruta) {
    std::error_code e;
    return !ruta.empty() && fs::is_directory(fs::path(ruta), e);
}

bool existe(const fs::path& p) {
    std::error_code e;
    return fs::exists(p, e);
}

// Must be called from inside a catch block, since it picks up the exception being handled.
void informa(const char* prefijo) { detail::informa_seguro(Informe_Central, prefijo, std::current_exception()); }

// The smallest free number from 1; the names are 16-bit numbers, so a folder
// already full of them is a failure, not a wrap-around.
fs::path nombre_libre(const std::string& carpeta) {
    // Gaps are filled: with Imagen_1 and Imagen_3 present, the next picture becomes Imagen_2.
    for (int n = 1; n <= 32767; ++n) {
        fs::path p = fs::path(carpeta) / ("Imagen_" + std::to_string(n) + ".bmp");
        if (!existe(p)) return p;
    }
    throw std::range_error("Overflow");
}

}  // namespace

std::string Busca_Carpeta(const std::string& prompt) {
    Peticion_Fichero p;
    p.titulo = prompt;
    p.solo_carpeta = true;
    return Fichero_Elige(p);
}

bool BMP_comprueba() {
    try {
        // The stored folder is tested on disk each time, so one deleted since the last picture
        // leads to a new question.
        if (es_carpeta(carpeta_guardada())) return true;
        const std::string ruta = Busca_Carpeta(" ... Seleccione una carpeta para los BMP:");
        if (es_carpeta(ruta)) {
            R_Grabar_un_dato_en_Win("Velmora", "Control", "BMP", std::string_view(ruta));
            return true;
        }
        platform::dialogos().MsgBox("No encuentro " + ruta, msg::Information, "Grabar BMP:");
    } catch (...) {
        informa("BMP_comprueba - Error nº ");
    }
    return false;
}

void Copia_Imagen() {
    try {
        auto& d = platform::dialogos();
        // Tested before the folder, so an empty drawing never opens the folder browser.
        if (Dibujo_Actual.Pt.nPtos == 0) {
            d.MsgBox("El dibujo está vacio ", msg::Exclamation, "Crear BMP:");
            return;
        }
        if (!BMP_comprueba()) return;
        const fs::path destino = nombre_libre(carpeta_guardada());
        // The cast gives null both when no drawing surface is set and when the surface holds no
        // image; either way the error below is raised.
        auto* vista = dynamic_cast<platform::Superficie_Imagen*>(servicio_vista().draw);
        if (!vista) throw std::runtime_error("No hay imagen de la ventana de dibujo");
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // Encoding into memory first means that a failed conversion creates no file.
        if (!vista->Imagen().save(&buffer, "BMP")) throw ErrorFichero("No se puede codificar la imagen BMP");
        const std::string ruta = destino.string();
        // The size is passed explicitly because BMP data contains zero bytes. The view only
        // borrows the bytes, which stay alive until the function ends.
        Guarda_Atomico(ruta, {std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))});
        d.MsgBox("Se ha creado la imagen " + ruta, msg::Information, "Crear BMP:");
    } catch (...) {
        informa("Copia_Imagen  - Error nº ");
    }
}

void Instala_Orden_Copia_Imagen() {
    // Writing a picture changes nothing an undo level keeps.
    ordenes::Registra_Rama("1499", [] { Copia_Imagen(); }, ordenes::Modifica::No);
    ordenes::Registra_Rama("5109", [] { Copia_Imagen(); }, ordenes::Modifica::No);
}

}  // namespace vlm
