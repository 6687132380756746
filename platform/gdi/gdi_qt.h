#pragma once
// The drawing surface over QPainter: the strokes, fills and texts of any
// QPaint device (Superficie_Pintor); a QImage back buffer (AutoRedraw) that
// every call paints into, and the widget Caja_Dibujo that shows it. The PDF
// page surface is in gdi_pdf.h.
#include <QBrush>
#include <QFont>
#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>

#include "platform/gdi/gdi.h"

class QPainter;
class QPaintDevice;

namespace vlm::platform {

// Lines, fills, arcs, ellipses, regions and texts through QPainter on the
// device of a subclass, either with a painter opened per call or with one
// the subclass keeps open (a PDF page).
class Superficie_Pintor : public Superficie {
public:
    void Pinta_Imagen(const Imagen_Rgb& im, const double (&m)[6]) override;

protected:
    void pinta_lineas(const std::vector<PuntoD>& p, bool cerrada, const Estilo_Trazo& e) override;
    void pinta_elipse(double l, double t, double r, double b, const Estilo_Trazo& e) override;
    void pinta_arco(double l, double t, double r, double b, double a0, double a1, const Estilo_Trazo& e) override;
    void pinta_texto(double x, double y, const std::string& texto, const Estilo_Texto& e) override;
    void rellena_region(const Region& r, const Brocha& b, int16_t modo) override;
    double mide_texto(const std::string& texto, const LOGFONT& f, double* alto) override;

    // The device painted on, and a painter kept open on it (nullptr: one is
    // opened for each call).
    virtual QPaintDevice* dispositivo() = 0;
    virtual QPainter* pintor_abierto() { return nullptr; }
    // False where raster operations do not exist (vector output): XOR modes
    // then paint as copies.
    virtual bool admite_xor() const { return true; }
    // Called after every primitive (the widget schedules a repaint).
    virtual void cambiada() {}
    // Runs f on a painter of the device, its state restored afterwards
    // (left as f set it while estado_libre_: every primitive then sets its
    // pen, brush and mode itself, and texts undo their own transform).
    void con_pintor(const std::function<void(QPainter&)>& f);
    // Pen, brush and mode of e on p, skipped when the run's painter already
    // holds them.
    void prepara(QPainter& p, const Estilo_Trazo& e);
    bool estado_libre_ = false;
    bool preparado_ = false;  // ultimo_ is what the run's painter holds
    Estilo_Trazo ultimo_;
};

class Superficie_Imagen : public Superficie_Pintor {
public:
    Superficie_Imagen(int32_t ancho, int32_t alto);
    ~Superficie_Imagen() override;
    // Within a run the picture keeps one painter open; pixel access, block
    // copies, resizing and Refresh close it first (it reopens at the next
    // primitive).
    void Lote_Abre() override;
    void Lote_Cierra() override;
    int32_t Ancho() const override { return imagen_.width(); }
    int32_t Alto() const override { return imagen_.height(); }
    int32_t GetPixel(int32_t x, int32_t y) const override;
    // Keeps what fits of the old picture; new room is BackColor.
    void Redimensiona(int32_t ancho, int32_t alto);
    const QImage& Imagen() const {
        suspende_lote();
        return imagen_;
    }
    QImage& Imagen() {
        suspende_lote();
        return imagen_;
    }
    // Pixels written into Imagen() directly, not by a primitive: shown as a
    // primitive's are, at the next paint of the widget showing the picture.
    void Imagen_Cambiada() { cambiada(); }

protected:
    QPaintDevice* dispositivo() override;
    QPainter* pintor_abierto() override;
    // Ends the run's painter, if open, before the picture is read or changed directly.
    void suspende_lote() const;
    void pinta_pixel(int32_t x, int32_t y, int32_t color, int16_t modo) override;
    void rellena_todo(int32_t color) override;
    void copia_bloque(int32_t x, int32_t y, int32_t w, int32_t h, const Superficie& src, int32_t xs, int32_t ys,
                      uint32_t rop) override;

private:
    QImage imagen_;
    QImage reserva_;  // the picture last cleared while another held it (rellena_todo)
    int lote_ = 0;
    mutable std::unique_ptr<QPainter> pintor_;
};

// The picture box: a widget showing its own Superficie_Imagen, which follows
// the widget's size. Refresh repaints at once; drawing calls schedule a repaint.
class Caja_Dibujo : public QWidget {
    Q_OBJECT
public:
    explicit Caja_Dibujo(QWidget* padre = nullptr);
    Superficie& Superficie_() { return sup_; }
    Superficie_Imagen& Imagen() { return sup_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void changeEvent(QEvent*) override;

private:
    class Sup : public Superficie_Imagen {
    public:
        explicit Sup(Caja_Dibujo* w) : Superficie_Imagen(1, 1), w_(w) {}
        void Refresh() override;
        void set_Enabled(bool v) override;

    protected:
        void cambiada() override;

    private:
        Caja_Dibujo* w_;
    };
    Sup sup_;
};

// True while a Caja_Dibujo paints: message pumping must wait until it ends.
bool Pintando();

// QColor of a GDI colour long.
QColor Color_Qt(int32_t c);
// A GDI pen style (PS_SOLID .. PS_NULL) as Qt draws it.
Qt::PenStyle Estilo_Qt(int32_t estilo);
// The Qt font of a LOGFONT: a positive height is the cell (ascent + descent)
// on the given device (nullptr: the screen), here at the nearest whole pixel
// size; the surfaces draw and measure it scaled to the exact cell.
QFont Fuente_Qt(const LOGFONT& f, QPaintDevice* dispositivo = nullptr);
// The picture a surface shows, when it has one (an image surface).
const QImage* Imagen_de(const Superficie& s);

}  // namespace vlm::platform
