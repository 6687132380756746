#pragma once
// The update check: one asynchronous request for the newest published
// version, which also decides whether the program counts as connected (the
// flag the links and resources windows download by). The endpoint's base
// address and the download prefix are settings (section "Velmora
// Actualizaciones", keys "Servidor" and "Descargas"), none built in: with no
// "Servidor" nothing is asked. No installer is ever run: "Descargar" opens
// the download page in the browser.
#include <QDialog>
#include <QObject>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QPushButton;

namespace vlm::printer {

// Versions split at "." and compared part by part as whole numbers, a
// missing part reading 0 ("10.0.1" > "8.10.2" > "8.9.9"). A part reads its
// leading digits; a text that is no version reads 0.0.0.
std::vector<long long> Partes_Version(const std::string& v);
bool Version_Mas_Nueva(const std::string& respuesta, const std::string& actual);

// The library-wide connected flag: -1 connected, 0 not (0 until a check
// got a non-empty reply).
std::int16_t& Conectado();

struct Resultado_Actualizacion {
    bool respondio = false;  // the request succeeded (an empty reply counts)
    std::string respuesta;   // trimmed
    std::string nueva;       // the reply when newer than the running version
};
// What a reply (or a failed request, nullopt) means; sets Conectado() as the
// check does: -1 for a non-empty reply, 0 for an empty one, unchanged when
// the request failed.
Resultado_Actualizacion Interpreta_Respuesta(const std::optional<std::string>& respuesta,
                                             const std::string& version_actual);

std::string Servidor_Actualizaciones();
std::string Prefijo_Descargas();

// The check itself, once per run: Comprueba returns at once; Terminada is
// emitted on the event loop when the reply came or the timeout ended it.
class Comprobacion_Actualizacion : public QObject {
    Q_OBJECT
public:
    // Starts the request of Servidor + "version26.php" unless one ran or
    // runs already, or no server is set (then Terminada is not emitted).
    // A failed request is reported with ErrBox ("*Actualizar 2 - Error nº ").
    void Comprueba(const std::string& version_actual, int timeout_ms = 4000);
    bool en_curso() const { return en_curso_; }
    bool terminada() const { return terminada_; }
    const Resultado_Actualizacion& resultado() const { return resultado_; }
    // Tests: forget the last check.
    void reinicia();

signals:
    void Terminada();

private:
    bool en_curso_ = false, terminada_ = false;
    Resultado_Actualizacion resultado_;
};
Comprobacion_Actualizacion& comprobacion_actualizacion();

// The offer of a newer version ("Aviso importante:"): "Descargar" tells the
// user to close the program before installing and opens the download page
// (Prefijo_Descargas + version) in the browser; "No descargar" closes it.
class f_Actualizar : public QDialog {
    Q_OBJECT
public:
    explicit f_Actualizar(const std::string& version, QWidget* dueño = nullptr);
    QLabel* LabVer = nullptr;
    QPushButton* cmdDescargar = nullptr;
    QPushButton* cmdNoDescargar = nullptr;
    void Descargar();

private:
    std::string version_;
};

}  // namespace vlm::printer
