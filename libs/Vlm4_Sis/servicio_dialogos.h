#pragma once
// The dialog service of the dialog libraries, built on the platform's
// message and input boxes (platform/dialogs): one interface that answers
// every library dialog -- property lists, the capture list, the input and
// message boxes, the colour picker, the file and font choice and the notices
// -- so that callers run headless and tests answer them with scripted values
// (servicio_guionado.h).
//
// While no service is installed the libraries open their own Qt windows when a
// QApplication exists; without one a console service answers every dialog as
// cancelled, so a headless run never blocks.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "libs/Vlm4_Sis/filas_prop.h"
#include "platform/dialogs/dialogos.h"

namespace vlm {

// How a dialog window ended: its accept button, its cancel button or Esc, or
// the window's close box.
enum class Cierre : int { Aceptar = 1, Cancelar = 2, Ventana = 0 };

struct Peticion_Prop {
    std::string titulo;
    bool grande = false;
    Filas_Prop* filas = nullptr;  // edited in place
    std::int32_t nfilas = 0;
    // Runs on "Aceptar" while the window is still open (TerminaYA).
    std::function<void()> al_aceptar;
};

struct Respuesta_Imput {
    std::string texto;
    Cierre cierre = Cierre::Aceptar;
};

struct Peticion_Color {
    std::string titulo;
    std::int32_t preseleccion = 0;
    bool por_capa = false;
    std::int32_t color_capa = 0;
};

// What the user does in the picker: optionally presses the by-layer button,
// optionally types a text into the number box, then accepts or cancels. The
// picker's own rules turn that into the colour (a refused accept counts as a
// cancel).
struct Respuesta_Color {
    bool aceptar = false;
    bool usa_por_capa = false;
    std::optional<std::string> texto;
};

struct Peticion_Fichero {
    std::string titulo;
    std::string filtro;   // "description|pattern|..." as the system writes it
    std::int16_t indice = 0;
    std::string nombre;   // initial file name, may be empty
    std::string carpeta;  // initial folder, empty: the system's choice
    bool grabar = false;
    bool solo_carpeta = false;  // a folder is chosen, not a file
    // Several existing files may be chosen at once: the answer holds their
    // paths one per line ("\n" between them).
    bool varios = false;
};

class Servicio_Dialogos : public platform::Dialogos {
public:
    // A modal property list; the rows are edited in place.
    virtual Cierre Propiedades(const Peticion_Prop& p) = 0;
    // The capture list was shown (modeless); the caller drives it from there.
    virtual void Captura_Mostrada(const std::string& titulo, const Filas_Prop& filas, std::int32_t nfilas) = 0;
    // Input box: the text in the box when it ended, and how it ended.
    virtual Respuesta_Imput Imput(const std::string& texto, const std::string& titulo,
                                  const std::string& informacion) = 0;
    // Message window (with or without its spreadsheet button).
    virtual void Mensaje(const std::string& mensaje, const std::string& titulo, bool con_excel) = 0;
    virtual Respuesta_Color Color(const Peticion_Color& p) = 0;
    // Chosen path, or empty when cancelled.
    virtual std::string Fichero(const Peticion_Fichero& p) = 0;
    // Font chosen, starting from `actual`; nullopt when cancelled.
    virtual std::optional<std::string> Fuente(const std::string& actual) = 0;
    // An informative window (tip of the day, notice, news) was shown and closed.
    virtual void Aviso(const std::string& ventana) = 0;
};

// The installed service; without one, the console service when there is no
// QApplication; nullptr when the libraries are to open their own windows.
Servicio_Dialogos* servicio_dialogos();
// Installs `s` (not owned; nullptr removes it); returns the previous one.
Servicio_Dialogos* set_servicio_dialogos(Servicio_Dialogos* s);

}  // namespace vlm
