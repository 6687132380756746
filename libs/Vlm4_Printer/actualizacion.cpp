/*
 * Asks a configured server for the newest version and, when there is one, offers its download
 * page. Comprueba sends one request; its callback hands the reply to Interpreta_Respuesta, which
 * sets the shared Conectado() flag and fills the result, and then Terminada is emitted. Listeners
 * read resultado() from there, and a version found in it can be given to f_Actualizar, which
 * builds the page's address from the download prefix.
 */
#include "libs/Vlm4_Printer/actualizacion.h"

#include <QLabel>
#include <QPushButton>
#include <cctype>

#include "common/registro.h"
#include "libs/Vlm4_Printer/destinos.h"
#include "libs/Vlm4_Printer/m_comunes.h"
#include "libs/Vlm4_Printer/twips.h"
#include "platform/dialogs/dialogos.h"
#include "platform/http/http.h"

namespace vlm::printer {
namespace {

// Text of blanks alone gives an empty string; without the early return, substr would throw on
// npos.
std::string recorta(const std::string& s) {
    const auto a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(" \t\r\n") - a + 1);
}

// The empty default and the trimming make an unset key and one holding only blanks read the same.
std::string ajuste(const char* clave) {
    return recorta(vlm::texto_de_variante(
        m_comunes::R_Lee_un_dato_en_Win("Velmora", "Actualizaciones", clave, std::string())));
}

}  // namespace

// Gives at least one part: "8.10.2" is {8, 10, 2}, "10.0" is {10} and "abc" is {0}. Digits stop
// being taken once n reaches 100000000, so a part stays below 1000000000 and cannot overflow.
std::vector<long long> Partes_Version(const std::string& v) {
    std::vector<long long> r;
    std::size_t i = 0;
    const std::string t = recorta(v);
    for (;;) {
        long long n = 0;
        std::size_t j = i;
        while (j < t.size() && std::isdigit(static_cast<unsigned char>(t[j])) && n < 100000000) n = n * 10 + (t[j++] - '0');
        r.push_back(n);
        // Searched from the part's start, so whatever follows its leading digits is skipped:
        // "1.2b.3" reads {1, 2, 3}.
        const auto p = t.find('.', i);
        if (p == std::string::npos) break;
        i = p + 1;
    }
    while (r.size() > 1 && r.back() == 0) r.pop_back();
    return r;
}

// The shorter list is filled with zeros again, and vectors compare from the first part on: {10, 0,
// 1} beats {8, 10, 2} at once. Equal versions are not newer.
bool Version_Mas_Nueva(const std::string& respuesta, const std::string& actual) {
    auto a = Partes_Version(respuesta), b = Partes_Version(actual);
    const std::size_t n = std::max(a.size(), b.size());
    a.resize(n, 0);
    b.resize(n, 0);
    return a > b;
}

std::int16_t& Conectado() {
    static std::int16_t c = 0;
    return c;
}

// A failed request leaves before Conectado() is touched. A web page as reply counts as connected
// but gives no nueva; dots alone pass the character test, yet read as 0 and are never newer.
Resultado_Actualizacion Interpreta_Respuesta(const std::optional<std::string>& respuesta,
                                             const std::string& version_actual) {
    Resultado_Actualizacion r;
    if (!respuesta) return r;
    r.respondio = true;
    r.respuesta = recorta(*respuesta);
    Conectado() = r.respuesta.empty() ? 0 : -1;
    // A web page or an error text is no version; only digits and dots are.
    const bool es_version = !r.respuesta.empty() && r.respuesta.size() <= 32 &&
                            r.respuesta.find_first_not_of("0123456789.") == std::string::npos;
    if (es_version && Version_Mas_Nueva(r.respuesta, version_actual)) r.nueva = r.respuesta;
    return r;
}

std::string Servidor_Actualizaciones() { return ajuste("Servidor"); }
std::string Prefijo_Descargas() { return ajuste("Descargas"); }

// A failed request also sets terminada_, so it is not repeated until reinicia(). The file name is
// joined straight onto the setting, which must bring its own closing separator.
void Comprobacion_Actualizacion::Comprueba(const std::string& version_actual, int timeout_ms) {
    if (en_curso_ || terminada_) return;
    const std::string base = Servidor_Actualizaciones();
    if (base.empty()) return;
    en_curso_ = true;
    vlm::platform::http().get_texto_async(
        base + "version26.php", timeout_ms, [this, version_actual, base](std::optional<std::string> r) {
            // Flags and result are set before the error box and the signal, so whoever runs during
            // either sees a finished check. The callback holds this, so the object must outlive
            // the request.
            en_curso_ = false;
            terminada_ = true;
            resultado_ = Interpreta_Respuesta(r, version_actual);
            if (!r)
                ErrBox("*Actualizar 2 - Error nº -1: No se pudo conectar con " + base, "", "Velmora",
                       0);
            emit Terminada();
        });
}

// Clears only this object's state: a request on its way is not cancelled, and Conectado() keeps
// its value.
void Comprobacion_Actualizacion::reinicia() {
    en_curso_ = terminada_ = false;
    resultado_ = {};
}

Comprobacion_Actualizacion& comprobacion_actualizacion() {
    static Comprobacion_Actualizacion* c = new Comprobacion_Actualizacion;  // lives for the run
    return *c;
}

f_Actualizar::f_Actualizar(const std::string& version, QWidget* dueño) : QDialog(dueño), version_(version) {
    setObjectName("f_Actualizar");
    setWindowTitle(QStringLiteral("Actualizar Velmora"));
    const Twips t(this);
    // The controls are placed by fixed coordinates with no layout, so the window must not change
    // size.
    setFixedSize(t.px(9450), t.px(7770));
    setStyleSheet("QDialog { background-color: #C0FFC0; }");
    QFont tahoma("Tahoma");
    tahoma.setPointSizeF(9.75);
    tahoma.setBold(true);
    auto* titulo = new QLabel(QStringLiteral("Aviso importante:"), this);
    titulo->setFont(tahoma);
    titulo->setGeometry(t.px(240), t.px(240), t.px(8900), t.px(360));
    LabVer = new QLabel(this);
    LabVer->setObjectName("LabVer");
    LabVer->setFont(tahoma);
    LabVer->setAlignment(Qt::AlignCenter);
    LabVer->setStyleSheet("color: blue");
    LabVer->setGeometry(t.px(240), t.px(2400), t.px(8900), t.px(600));
    LabVer->setText(QString::fromStdString("Disponible una nueva versión recomendada v" + version_));
    QFont boton("Tahoma");
    boton.setPointSizeF(8.25);
    boton.setBold(true);
    cmdDescargar = new QPushButton(QStringLiteral("Descargar"), this);
    cmdDescargar->setObjectName("cmdDescargar");
    cmdDescargar->setFont(boton);
    cmdDescargar->setGeometry(t.px(1800), t.px(5400), t.px(2640), t.px(600));
    cmdNoDescargar = new QPushButton(QStringLiteral("No descargar"), this);
    cmdNoDescargar->setObjectName("cmdNoDescargar");
    cmdNoDescargar->setGeometry(t.px(5000), t.px(5400), t.px(2640), t.px(600));
    connect(cmdDescargar, &QPushButton::clicked, this, [this] { Descargar(); });
    // Refusing ends the dialog as rejected, while Descargar ends it as accepted; the dialog's
    // result tells them apart.
    connect(cmdNoDescargar, &QPushButton::clicked, this, &QDialog::reject);
    cmdDescargar->setDefault(true);
    cmdDescargar->setFocus();
}

// The notice comes first, as the browser may cover the window afterwards. The dialog is accepted
// whatever came of opening the page.
void f_Actualizar::Descargar() {
    vlm::platform::dialogos().MsgBox(
        "Cuando termine la descarga debes cerrar el programa antes de iniciar la nueva instalación",
        vlm::platform::msg::Information, "Actualizar Velmora");
    // The page, in the user's browser: the program runs no downloaded code.
    const std::string direccion = Prefijo_Descargas() + version_;
    Abre_Destino(Destino_Web(direccion), direccion);
    accept();
}

}  // namespace vlm::printer
