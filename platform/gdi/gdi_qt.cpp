#include "platform/gdi/gdi_qt.h"

#include <QColorSpace>
#include <QFont>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <unordered_map>

namespace vlm::platform {

Qt::PenStyle Estilo_Qt(int32_t e) {
    switch (e) {
        case PS_DASH: return Qt::DashLine;
        case PS_DOT: return Qt::DotLine;
        case PS_DASHDOT: return Qt::DashDotLine;
        case PS_DASHDOTDOT: return Qt::DashDotDotLine;
        case PS_NULL: return Qt::NoPen;
        default: return Qt::SolidLine;
    }
}

QColor Color_Qt(int32_t c) { return QColor(Rojo_de(c), Verde_de(c), Azul_de(c)); }

namespace {

QPainter::CompositionMode Modo_Qt(int16_t modo) {
    switch (modo) {
        case vbXorPen: return QPainter::RasterOp_SourceXorDestination;
        case vbNotXorPen: return QPainter::RasterOp_NotSourceXorDestination;
        case vbInvert: return QPainter::RasterOp_NotDestination;
        default: return QPainter::CompositionMode_SourceOver;
    }
}

Qt::BrushStyle Trama_Qt(int32_t t) {
    switch (t) {
        case HS_HORIZONTAL: return Qt::HorPattern;
        case HS_VERTICAL: return Qt::VerPattern;
        case HS_FDIAGONAL: return Qt::FDiagPattern;
        case HS_BDIAGONAL: return Qt::BDiagPattern;
        case HS_CROSS: return Qt::CrossPattern;
        default: return Qt::DiagCrossPattern;
    }
}

void Prepara(QPainter& p, const Estilo_Trazo& e, bool xor_posible = true) {
    p.setCompositionMode(xor_posible ? Modo_Qt(e.modo) : QPainter::CompositionMode_SourceOver);
    // Pixel-exact like GDI: no smoothing, so XOR twice restores the picture.
    p.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(Color_Qt(e.pluma.color));
    pen.setStyle(Estilo_Qt(e.pluma.estilo));
    pen.setWidth(std::max<int32_t>(e.pluma.ancho, 0) <= 1 ? 0 : e.pluma.ancho);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    if (e.brocha.estilo == BS_SOLID) p.setBrush(QBrush(Color_Qt(e.brocha.color)));
    else if (e.brocha.estilo == BS_HATCHED) p.setBrush(QBrush(Color_Qt(e.brocha.color), Trama_Qt(e.brocha.trama)));
    else p.setBrush(Qt::NoBrush);
}


}  // namespace

namespace {

// The Qt font of a description, at a whole pixel size, and the scale that
// takes that size to the exact one: Qt sizes fonts in whole pixels, and a
// positive height is the whole cell, whose em is seldom whole (a 17 for
// 16.8 makes a 24-character line 1.5 % longer; at a few pixels, 10 %).
// Drawn and measured through the scale, a text's length is its characters'
// advances at that cell whatever the zoom or the device.
QFont fuente_nueva(const LOGFONT& f, QPaintDevice* dispositivo, double& escala) {
    QFont q(QString::fromStdString(f.lfFaceName.empty() ? std::string("Arial") : f.lfFaceName));
    int h = f.lfHeight == 0 ? 13 : std::abs(f.lfHeight);
    q.setPixelSize(std::max(h, 1));
    q.setWeight(f.lfWeight >= FW_BOLD ? QFont::Bold : QFont::Normal);
    q.setItalic(f.lfItalic != 0);
    q.setUnderline(f.lfUnderline != 0);
    q.setStrikeOut(f.lfStrikeOut != 0);
    escala = 1;
    if (f.lfHeight > 0) {
        // The face's cell per em, measured where no pixel rounding shows.
        constexpr int grande = 1000;
        QFont g(q);
        g.setPixelSize(grande);
        const QFontMetricsF m = dispositivo ? QFontMetricsF(g, dispositivo) : QFontMetricsF(g);
        const double cell = m.ascent() + m.descent();
        if (cell > 0) {
            const double em = double(h) * grande / cell;
            const int entero = std::max(1, int(std::lround(em)));
            q.setPixelSize(entero);
            escala = em / entero;
        }
    }
    return q;
}

// The Qt font and metrics of a description on a device resolution, made
// once: a redraw of many texts in few sizes measures each size once. The
// escapement does not change the font; it is left out of the key.
struct Fuente_Hecha {
    QFont fuente;
    QFontMetricsF medida;  // of `fuente`, before the scale
    double escala;         // drawn and measured times this
};

const Fuente_Hecha& fuente_hecha(const LOGFONT& f, QPaintDevice* d) {
    // Never destroyed: Qt fonts must not outlive the application object at exit.
    static auto& hechas = *new std::unordered_map<std::string, std::unique_ptr<Fuente_Hecha>>;
    std::string k;
    k.reserve(24 + f.lfFaceName.size());
    const int32_t campos[] = {f.lfHeight, f.lfWeight, f.lfItalic, f.lfUnderline, f.lfStrikeOut,
                              d ? d->logicalDpiY() : 0};
    k.append(reinterpret_cast<const char*>(campos), sizeof campos);
    k += f.lfFaceName;
    auto it = hechas.find(k);
    if (it != hechas.end()) return *it->second;
    if (hechas.size() >= 4096) hechas.clear();
    double escala = 1;
    QFont q = fuente_nueva(f, d, escala);
    QFontMetricsF m = d ? QFontMetricsF(q, d) : QFontMetricsF(q);
    auto& r = hechas[std::move(k)];
    r = std::make_unique<Fuente_Hecha>(Fuente_Hecha{q, m, escala});
    return *r;
}

}  // namespace

QFont Fuente_Qt(const LOGFONT& f, QPaintDevice* dispositivo) { return fuente_hecha(f, dispositivo).fuente; }

const QImage* Imagen_de(const Superficie& s) {
    auto* i = dynamic_cast<const Superficie_Imagen*>(&s);
    return i ? &i->Imagen() : nullptr;
}

// ---- Superficie_Pintor ---------------------------------------------------

void Superficie_Pintor::con_pintor(const std::function<void(QPainter&)>& f) {
    if (QPainter* fijo = pintor_abierto(); fijo && estado_libre_) {
        f(*fijo);
    } else if (fijo) {
        preparado_ = false;
        fijo->save();
        f(*fijo);
        fijo->restore();
    } else if (QPaintDevice* d = dispositivo()) {
        preparado_ = false;
        QPainter p(d);
        f(p);
        p.end();
    } else {
        return;  // no device (a finished document): nothing to paint on
    }
    cambiada();
}

void Superficie_Pintor::Pinta_Imagen(const Imagen_Rgb& im, const double (&m)[6]) {
    if (im.ancho <= 0 || im.alto <= 0 || im.px.size() < static_cast<std::size_t>(im.ancho) * im.alto) return;
    // The pixels are lent to Qt for the call, not copied.
    const QImage q(reinterpret_cast<const uchar*>(im.px.data()), im.ancho, im.alto, im.ancho * 4,
                   QImage::Format_RGB32);
    con_pintor([&](QPainter& p) {
        p.save();
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.setTransform(QTransform(m[0], m[3], m[1], m[4], m[2], m[5]), true);
        p.drawImage(QPointF(0, 0), q);
        p.restore();
    });
}

namespace {
bool igual(const Estilo_Trazo& a, const Estilo_Trazo& b) {
    return a.modo == b.modo && a.pluma.estilo == b.pluma.estilo && a.pluma.ancho == b.pluma.ancho &&
           a.pluma.color == b.pluma.color && a.brocha.estilo == b.brocha.estilo &&
           a.brocha.trama == b.brocha.trama && a.brocha.color == b.brocha.color;
}

// The points of a polygon as Qt's, without the closing point; whether they
// are a triangle (always convex, Qt's quickest fill).
struct Poligono_Qt {
    QVarLengthArray<QPointF, 8> p;
    explicit Poligono_Qt(const std::vector<PuntoD>& v) {
        std::size_t n = v.size();
        if (n > 3 && v[n - 1].x == v[0].x && v[n - 1].y == v[0].y) --n;
        p.reserve(qsizetype(n));
        for (std::size_t i = 0; i < n; ++i) p.append(QPointF(v[i].x, v[i].y));
    }
    bool triangulo() const { return p.size() == 3; }
};
}  // namespace

void Superficie_Pintor::prepara(QPainter& p, const Estilo_Trazo& e) {
    if (estado_libre_ && preparado_ && igual(e, ultimo_)) return;
    Prepara(p, e, admite_xor());
    ultimo_ = e;
    preparado_ = estado_libre_;
}

void Superficie_Pintor::pinta_lineas(const std::vector<PuntoD>& v, bool cerrada, const Estilo_Trazo& e) {
    if (v.empty()) return;
    con_pintor([&](QPainter& p) {
        prepara(p, e);
        if (cerrada) {
            const Poligono_Qt q(v);
            if (q.triangulo()) p.drawConvexPolygon(q.p.data(), 3);
            else p.drawPolygon(q.p.data(), int(q.p.size()));
            return;
        }
        QVarLengthArray<QPointF, 8> poly;
        poly.reserve(qsizetype(v.size()));
        for (auto& q : v) poly.append(QPointF(q.x, q.y));
        p.drawPolyline(poly.data(), int(poly.size()));
    });
}

void Superficie_Pintor::rellena_region(const Region& r, const Brocha& b, int16_t modo) {
    if (r.puntos.size() < 3 || b.estilo == BS_NULL) return;
    con_pintor([&](QPainter& p) {
        Estilo_Trazo e;
        e.pluma = Pluma{PS_NULL, 1, b.color};
        e.brocha = b;
        e.modo = modo;
        prepara(p, e);
        const Poligono_Qt q(r.puntos);
        if (q.triangulo()) p.drawConvexPolygon(q.p.data(), 3);
        else p.drawPolygon(q.p.data(), int(q.p.size()), r.modo == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
    });
}

void Superficie_Pintor::pinta_elipse(double l, double t, double r, double b, const Estilo_Trazo& e) {
    con_pintor([&](QPainter& p) {
        prepara(p, e);
        p.drawEllipse(QRectF(QPointF(l, t), QPointF(r, b)));
    });
}

void Superficie_Pintor::pinta_arco(double l, double t, double r, double b, double a0, double a1,
                                   const Estilo_Trazo& e) {
    con_pintor([&](QPainter& p) {
        prepara(p, e);
        double barrido = a1 - a0;
        if (barrido <= 0) barrido += 360;  // GDI: counter-clockwise, equal radials draw a whole ellipse
        // Qt's angles are counter-clockwise too, in sixteenths of a degree.
        p.drawArc(QRectF(QPointF(l, t), QPointF(r, b)), int(std::lround(a0 * 16)), int(std::lround(barrido * 16)));
    });
}

void Superficie_Pintor::pinta_texto(double x, double y, const std::string& texto, const Estilo_Texto& e) {
    con_pintor([&](QPainter& p) {
        p.setCompositionMode(admite_xor() ? Modo_Qt(e.modo) : QPainter::CompositionMode_SourceOver);
        const Fuente_Hecha& h = fuente_hecha(e.fuente, p.device());
        p.setFont(h.fuente);
        const QFontMetricsF& m = h.medida;
        QString s = QString::fromStdString(texto);
        // A turned page (PDF) keeps its turn under the text's own.
        const QTransform previa = p.worldTransform();
        p.translate(x, y);
        // Escapement counter-clockwise; Qt rotates clockwise with y down.
        p.rotate(-e.fuente.lfEscapement / 10.0);
        if (h.escala != 1) p.scale(h.escala, h.escala);
        if (e.modo_fondo == OPAQUE)
            p.fillRect(QRectF(0, 0, m.horizontalAdvance(s), m.ascent() + m.descent()), Color_Qt(e.fondo));
        p.setPen(Color_Qt(e.color));
        p.drawText(QPointF(0, m.ascent()), s);
        p.setWorldTransform(previa);
        preparado_ = false;  // mode and pen are the text's now
    });
}

double Superficie_Pintor::mide_texto(const std::string& texto, const LOGFONT& f, double* alto) {
    const Fuente_Hecha& h = fuente_hecha(f, dispositivo());
    if (alto) *alto = h.medida.height() * h.escala;
    return h.medida.horizontalAdvance(QString::fromStdString(texto)) * h.escala;
}

// ---- Superficie_Imagen ---------------------------------------------------

QPaintDevice* Superficie_Imagen::dispositivo() { return &imagen_; }

Superficie_Imagen::Superficie_Imagen(int32_t ancho, int32_t alto)
    : imagen_(std::max(ancho, 1), std::max(alto, 1), QImage::Format_RGB32) {
    imagen_.fill(Color_Qt(BackColor));
}

Superficie_Imagen::~Superficie_Imagen() { suspende_lote(); }

void Superficie_Imagen::Lote_Abre() { ++lote_; }

void Superficie_Imagen::Lote_Cierra() {
    if (lote_ > 0 && --lote_ == 0) suspende_lote();
}

QPainter* Superficie_Imagen::pintor_abierto() {
    estado_libre_ = lote_ > 0;
    if (lote_ == 0) return nullptr;
    if (!pintor_) {
        pintor_ = std::make_unique<QPainter>(&imagen_);
        preparado_ = false;
    }
    return pintor_.get();
}

void Superficie_Imagen::suspende_lote() const {
    if (pintor_) {
        pintor_->end();
        pintor_.reset();
    }
}

void Superficie_Imagen::Redimensiona(int32_t ancho, int32_t alto) {
    ancho = std::max(ancho, 1);
    alto = std::max(alto, 1);
    if (ancho == imagen_.width() && alto == imagen_.height()) return;
    suspende_lote();
    reserva_ = QImage();
    QImage nueva(ancho, alto, QImage::Format_RGB32);
    nueva.fill(Color_Qt(BackColor));
    {
        QPainter p(&nueva);
        p.drawImage(0, 0, imagen_);
    }
    imagen_ = std::move(nueva);
    cambiada();
}

int32_t Superficie_Imagen::GetPixel(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= imagen_.width() || y >= imagen_.height()) return -1;
    suspende_lote();
    QRgb c = imagen_.pixel(x, y);
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

void Superficie_Imagen::pinta_pixel(int32_t x, int32_t y, int32_t color, int16_t modo) {
    if (x < 0 || y < 0 || x >= imagen_.width() || y >= imagen_.height()) return;
    suspende_lote();
    QRgb c = qRgb(Rojo_de(color), Verde_de(color), Azul_de(color));
    if (modo == vbXorPen) c = qRgb(0, 0, 0) | ((imagen_.pixel(x, y) ^ c) & 0xFFFFFFu);
    imagen_.setPixel(x, y, c);
    cambiada();
}

void Superficie_Imagen::rellena_todo(int32_t color) {
    suspende_lote();
    if (!imagen_.isDetached()) {
        // Another holds this picture (the view keeps showing it while a
        // redraw runs): filled, it would be copied first only to be covered.
        // The one given up at the last such clearing is taken again once no
        // one else holds it, so a picture's fresh memory is not faulted in
        // at every redraw.
        QImage nueva;
        if (reserva_.isDetached() && reserva_.size() == imagen_.size() && reserva_.format() == imagen_.format() &&
            reserva_.textKeys().isEmpty())
            nueva = std::move(reserva_);
        else
            nueva = QImage(imagen_.size(), imagen_.format());
        reserva_ = imagen_;
        nueva.setDevicePixelRatio(imagen_.devicePixelRatio());
        nueva.setDotsPerMeterX(imagen_.dotsPerMeterX());
        nueva.setDotsPerMeterY(imagen_.dotsPerMeterY());
        nueva.setOffset(imagen_.offset());
        nueva.setColorSpace(imagen_.colorSpace());
        for (const QString& k : imagen_.textKeys()) nueva.setText(k, imagen_.text(k));
        imagen_ = std::move(nueva);
    }
    imagen_.fill(Color_Qt(color));
    cambiada();
}

void Superficie_Imagen::copia_bloque(int32_t x, int32_t y, int32_t w, int32_t h, const Superficie& src,
                                     int32_t xs, int32_t ys, uint32_t rop) {
    suspende_lote();
    if (auto* si = dynamic_cast<const Superficie_Imagen*>(&src)) si->suspende_lote();
    QImage trozo;
    if (auto* si = dynamic_cast<const Superficie_Imagen*>(&src)) {
        trozo = si->imagen_.copy(xs, ys, w, h);  // a copy, so the same surface may be both ends
    } else {
        trozo = QImage(w, h, QImage::Format_RGB32);
        for (int32_t j = 0; j < h; ++j)
            for (int32_t i = 0; i < w; ++i) {
                int32_t c = src.GetPixel(xs + i, ys + j);
                trozo.setPixel(i, j, c < 0 ? qRgb(0, 0, 0) : qRgb(Rojo_de(c), Verde_de(c), Azul_de(c)));
            }
    }
    suspende_lote();
    QPainter p(&imagen_);
    switch (rop) {
        case SRCINVERT: p.setCompositionMode(QPainter::RasterOp_SourceXorDestination); break;
        case SRCAND: p.setCompositionMode(QPainter::RasterOp_SourceAndDestination); break;
        case SRCPAINT: p.setCompositionMode(QPainter::RasterOp_SourceOrDestination); break;
        default: p.setCompositionMode(QPainter::CompositionMode_Source); break;
    }
    p.drawImage(x, y, trozo);
    p.end();
    cambiada();
}

// ---- Caja_Dibujo ---------------------------------------------------------

Caja_Dibujo::Caja_Dibujo(QWidget* padre) : QWidget(padre), sup_(this) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    sup_.Redimensiona(std::max(width(), 1), std::max(height(), 1));
}

namespace {
int g_pintando = 0;
}
bool Pintando() { return g_pintando > 0; }

void Caja_Dibujo::paintEvent(QPaintEvent* ev) {
    struct Cuenta {
        Cuenta() { ++g_pintando; }
        ~Cuenta() { --g_pintando; }
    } cuenta;
    QPainter p(this);
    p.drawImage(ev->rect(), sup_.Imagen(), ev->rect());
}

void Caja_Dibujo::resizeEvent(QResizeEvent*) { sup_.Redimensiona(width(), height()); }

void Caja_Dibujo::changeEvent(QEvent* ev) {
    QWidget::changeEvent(ev);
}

void Caja_Dibujo::Sup::Refresh() {
    suspende_lote();  // the widget paints from the picture
    w_->repaint();
}
void Caja_Dibujo::Sup::set_Enabled(bool v) {
    Superficie::set_Enabled(v);
    w_->setEnabled(v);
}
void Caja_Dibujo::Sup::cambiada() { w_->update(); }

}  // namespace vlm::platform
