#include "platform/gdi/gdi_pdf.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTransform>

namespace vlm::platform {

struct Superficie_Pdf::Datos {
    std::unique_ptr<QPdfWriter> escritor;
    std::unique_ptr<QPainter> pintor;
    bool valida = false;
};

namespace {
// A sheet of ancho x alto millimetres, no margins, as given.
void pon_hoja(QPdfWriter& w, double ancho_mm, double alto_mm) {
    w.setPageLayout(QPageLayout(QPageSize(QSizeF(ancho_mm, alto_mm), QPageSize::Millimeter),
                                ancho_mm >= alto_mm ? QPageLayout::Landscape : QPageLayout::Portrait,
                                QMarginsF(0, 0, 0, 0)));
    // A landscape layout of a wide custom size keeps the size as given.
    if (w.width() < w.height() && ancho_mm > alto_mm)
        w.setPageLayout(QPageLayout(QPageSize(QSizeF(alto_mm, ancho_mm), QPageSize::Millimeter),
                                    QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)));
}
}  // namespace

Superficie_Pdf::Superficie_Pdf(const std::string& ruta, double ancho_mm, double alto_mm, int ppp,
                               const std::string& titulo)
    : d_(std::make_unique<Datos>()) {
    d_->escritor = std::make_unique<QPdfWriter>(QString::fromStdString(ruta));
    auto& w = *d_->escritor;
    w.setResolution(ppp > 0 ? ppp : 600);
    pon_hoja(w, ancho_mm, alto_mm);
    if (!titulo.empty()) w.setTitle(QString::fromStdString(titulo));
    w.setCreator(QStringLiteral("Velmora"));
    d_->pintor = std::make_unique<QPainter>();
    d_->valida = d_->pintor->begin(&w);
}

Superficie_Pdf::~Superficie_Pdf() { Termina(); }

bool Superficie_Pdf::Valida() const { return d_->valida; }
int32_t Superficie_Pdf::Ancho() const { return d_->escritor->width(); }
int32_t Superficie_Pdf::Alto() const { return d_->escritor->height(); }

bool Superficie_Pdf::Nueva_Pagina() { return d_->valida && d_->pintor->isActive() && d_->escritor->newPage(); }

void Superficie_Pdf::Hoja_Siguiente(double ancho_mm, double alto_mm) {
    if (d_->valida && ancho_mm > 0 && alto_mm > 0) pon_hoja(*d_->escritor, ancho_mm, alto_mm);
}

void Superficie_Pdf::Gira_Pagina(double grados, double cx, double cy) {
    if (!d_->pintor->isActive()) return;
    QTransform t;
    if (grados != 0) {
        // Qt turns clockwise with y down: a turn seen counter-clockwise is negative.
        t.translate(cx, cy);
        t.rotate(-grados);
        t.translate(-cx, -cy);
    }
    d_->pintor->setWorldTransform(t);
}

bool Superficie_Pdf::Termina() {
    if (!d_->pintor || !d_->pintor->isActive()) return d_->valida;
    return d_->pintor->end() && d_->valida;
}

// Outside an open document nothing is drawn: a painter opened on a closed
// writer would start the file again.
QPaintDevice* Superficie_Pdf::dispositivo() { return d_->pintor->isActive() ? d_->escritor.get() : nullptr; }
QPainter* Superficie_Pdf::pintor_abierto() { return d_->pintor->isActive() ? d_->pintor.get() : nullptr; }

void Superficie_Pdf::pinta_pixel(int32_t x, int32_t y, int32_t color, int16_t) {
    con_pintor([&](QPainter& p) { p.fillRect(QRectF(x, y, 1, 1), Color_Qt(color)); });
}

void Superficie_Pdf::rellena_todo(int32_t color) {
    const QRectF pagina(0, 0, Ancho(), Alto());
    con_pintor([&](QPainter& p) { p.fillRect(pagina, Color_Qt(color)); });
}

void Superficie_Pdf::copia_bloque(int32_t x, int32_t y, int32_t w, int32_t h, const Superficie& src, int32_t xs,
                                  int32_t ys, uint32_t) {
    // Raster operations do not exist on paper: the block is copied.
    const QImage* img = Imagen_de(src);
    if (!img) return;
    const QImage trozo = img->copy(xs, ys, w, h);
    con_pintor([&](QPainter& p) { p.drawImage(QPointF(x, y), trozo); });
}

}  // namespace vlm::platform
