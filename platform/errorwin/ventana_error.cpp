#include "platform/errorwin/ventana_error.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <atomic>
#include <charconv>
#include <cstdio>

#include "platform/settings/settings.h"

namespace vlm::platform {
namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

int twips_guardados(const char* clave) {
    auto v = settings_get("Velmora", "Velmora error", clave);
    if (!v) return 2000;
    double d = 0;
    auto r = std::from_chars(v->data(), v->data() + v->size(), d);
    if (r.ec != std::errc() || !(d > -1e6 && d < 1e6)) return 2000;
    return static_cast<int>(d);
}

class VentanaErrorQt : public VentanaError {
public:
    bool muestra(const DatosVentanaError& d) override {
        QDialog w(QApplication::activeWindow());
        w.setWindowTitle(QString::fromUtf8(kTituloVentanaError) + q(d.version));
        auto* lay = new QVBoxLayout(&w);
        auto* disculpa = new QLabel(q(d.disculpa));
        disculpa->setWordWrap(true);
        lay->addWidget(disculpa);
        auto* detalle = new QLabel(q(d.lugar + " - " + d.orden + "\r\n" + d.donde));
        detalle->setWordWrap(true);
        detalle->setTextInteractionFlags(Qt::TextSelectableByMouse);
        detalle->setTextFormat(Qt::PlainText);
        lay->addWidget(detalle);
        auto* cab = new QLabel(QStringLiteral("Ventajas"));
        QFont f = cab->font();
        f.setBold(true);
        cab->setFont(f);
        lay->addWidget(cab);
        auto* ventajas = new QLabel(q(d.ventajas));
        ventajas->setWordWrap(true);
        lay->addWidget(ventajas);
        auto* botones = new QDialogButtonBox;
        QPushButton* enviar = botones->addButton(QStringLiteral("Enviar Informe"), QDialogButtonBox::AcceptRole);
        botones->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
        QObject::connect(botones, &QDialogButtonBox::accepted, &w, &QDialog::accept);
        QObject::connect(botones, &QDialogButtonBox::rejected, &w, &QDialog::reject);
        lay->addWidget(botones);
        enviar->setDefault(true);
        // Twips to pixels at the screen's DPI (15 per pixel at 96 DPI).
        double dpi = w.screen() ? w.screen()->logicalDotsPerInch() : 96.0;
        w.move(static_cast<int>(twips_guardados("left2") * dpi / 1440.0),
               static_cast<int>(twips_guardados("daz2") * dpi / 1440.0));
        return w.exec() == QDialog::Accepted;
    }
};

class VentanaErrorConsola : public VentanaError {
public:
    bool muestra(const DatosVentanaError& d) override {
        std::fprintf(stderr, "%s%s\n%s - %s\n%s\n", kTituloVentanaError, d.version.c_str(), d.lugar.c_str(),
                     d.orden.c_str(), d.donde.c_str());
        return false;
    }
};

std::atomic<VentanaError*> actual{nullptr};

}  // namespace

VentanaError& ventana_error() {
    if (VentanaError* v = actual.load()) return *v;
    static VentanaErrorQt qt;
    static VentanaErrorConsola consola;
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) &&
        QGuiApplication::platformName() != QLatin1String("offscreen"))
        return qt;
    return consola;
}

VentanaError* set_ventana_error(VentanaError* v) { return actual.exchange(v); }

}  // namespace vlm::platform

void c_Error::A_Error(const std::string& lugar, const std::string& donde, bool& resultado,
                      const std::string& version, const std::string& disculpa, const std::string& ventajas,
                      const std::string& orden) noexcept {
    resultado = false;
    try {
        resultado = vlm::platform::ventana_error().muestra({lugar, donde, version, disculpa, ventajas, orden});
    } catch (...) {
        resultado = false;
    }
}
