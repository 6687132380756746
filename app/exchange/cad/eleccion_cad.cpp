/*
 * Shows the lines, points and polylines of a drawing's model space in a dialog and lets the user
 * pick one with the mouse. The constructor turns each accepted entity into a flat x, y list and a
 * scene item; the view passes clicks back in drawing coordinates, and the nearest entity turns red
 * and enables the accept button. Items, entity pointers and coordinate lists share one index,
 * which is also the stored choice. The entity pointers are borrowed, so the drawing must outlive
 * their use.
 */
#include "app/exchange/cad/eleccion_cad.h"

#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

namespace vlm::cad_lectura {

namespace {

using cad::Tipo;

// The plan's Y runs up; the scene's down.
QPointF en_escena(double x, double y) { return {x, -y}; }

double distancia_a_segmento(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay, l = dx * dx + dy * dy;
    // A zero-length side takes t = 0, which measures to its single point instead of dividing by
    // zero.
    double t = l > 0 ? ((px - ax) * dx + (py - ay) * dy) / l : 0;
    t = std::fmax(0, std::fmin(1, t));
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

// The view's clicks, in the drawing's coordinates.
class Vista : public QGraphicsView {
public:
    Vista(QGraphicsScene* s, Eleccion_Cad* d) : QGraphicsView(s), d_(d) {}

protected:
    // The sign of Y is turned back here because the scene holds it negated. The base handler is
    // not called, so the view does none of its own press handling.
    void mousePressEvent(QMouseEvent* e) override {
        const QPointF p = mapToScene(e->position().toPoint());
        d_->Elige_Cerca(p.x(), -p.y());
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        // Qt delivers the second press of a double click as this event, so the pick is repeated at
        // the current position before accepting. With nothing to choose, the dialog stays open.
        mousePressEvent(e);
        if (d_->Elegida()) d_->accept();
    }

private:
    Eleccion_Cad* d_;
};

}  // namespace

Eleccion_Cad::Eleccion_Cad(const cad::Document& d, QWidget* padre) : QDialog(padre) {
    setWindowTitle(QStringLiteral("Velmora: Seleciona una linea o polilínea..."));
    escena_ = new QGraphicsScene(this);
    for (const auto& e : d.ModelSpace()) {
        std::vector<double> xy;
        switch (e->tipo()) {
            case Tipo::Line: {
                const auto a = e->StartPoint(), b = e->EndPoint();
                xy = {a[0], a[1], b[0], b[1]};
                break;
            }
            case Tipo::Point: {
                const auto c = e->Coordinates();
                xy = {c[0], c[1]};
                break;
            }
            case Tipo::LightWeightPolyline:
            case Tipo::Polyline2D:
            case Tipo::Polyline3D: {
                const auto c = e->Coordinates();
                // Lightweight polylines store x, y pairs, the other two x, y, z triples, whose z
                // is skipped.
                const std::size_t paso = e->tipo() == Tipo::LightWeightPolyline ? 2 : 3;
                for (std::size_t i = 0; i + 1 < c.size(); i += paso) xy.push_back(c[i]), xy.push_back(c[i + 1]);
                // Repeating the first vertex makes the closing side both visible and pickable.
                if (e->Closed() && xy.size() >= 4) xy.push_back(xy[0]), xy.push_back(xy[1]);
                break;
            }
            default: continue;
        }
        QPainterPath camino(en_escena(xy[0], xy[1]));
        for (std::size_t i = 2; i + 1 < xy.size(); i += 2) camino.lineTo(en_escena(xy[i], xy[i + 1]));
        // A path holding only a start position draws nothing, so a lone point gets a circle of
        // radius 0.5 in drawing units.
        if (xy.size() == 2) camino.addEllipse(en_escena(xy[0], xy[1]), 0.5, 0.5);
        QPen lapiz(Qt::white);
        // A cosmetic pen keeps its width in pixels at whatever scale the view is fitted.
        lapiz.setCosmetic(true);
        // The three lists must grow together; skipped entity types leave the loop pass before
        // this. The coordinates are moved last, once the path has been built from them.
        items_.push_back(escena_->addPath(camino, lapiz));
        candidatas_.push_back(e.get());
        trazos_.push_back(std::move(xy));
    }
    vista = new Vista(escena_, this);
    vista->setBackgroundBrush(Qt::black);
    vista->setMinimumSize(480, 360);
    cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cmdAceptar->setEnabled(false);
    connect(cmdAceptar, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::reject);
    auto* botones = new QHBoxLayout;
    botones->addWidget(new QLabel(QString::fromStdString("<" + d.Name() + ">"), this));
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(vista);
    todo->addLayout(botones);
}

void Eleccion_Cad::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    const QRectF r = escena_->itemsBoundingRect();
    // The extra unit on each side keeps the area from collapsing: a drawing 0 wide and 100 high is
    // fitted as 2 by 112.
    vista->fitInView(r.adjusted(-r.width() * 0.05 - 1, -r.height() * 0.05 - 1, r.width() * 0.05 + 1,
                                r.height() * 0.05 + 1),
                     Qt::KeepAspectRatio);
}

// There is no distance limit, so a click far from everything still picks the nearest entity. On
// equal distances the earlier one stays, as the comparison is strict.
void Eleccion_Cad::Elige_Cerca(double x, double y) {
    double mejor = std::numeric_limits<double>::infinity();
    int k = -1;
    for (std::size_t i = 0; i < trazos_.size(); ++i) {
        const auto& v = trazos_[i];
        // Starting from the first vertex covers single points, for which the loop over sides does
        // not run.
        double d = std::hypot(x - v[0], y - v[1]);
        for (std::size_t j = 2; j + 1 < v.size(); j += 2)
            d = std::fmin(d, distancia_a_segmento(x, y, v[j - 2], v[j - 1], v[j], v[j + 1]));
        if (d < mejor) mejor = d, k = static_cast<int>(i);
    }
    // The old choice goes back to white before the new one turns red; in the other order, clicking
    // the same entity twice would leave it white.
    if (elegida_ >= 0) {
        QPen p(Qt::white);
        p.setCosmetic(true);
        items_[static_cast<std::size_t>(elegida_)]->setPen(p);
    }
    elegida_ = k;
    if (k >= 0) {
        QPen p(Qt::red);
        p.setCosmetic(true);
        p.setWidth(2);
        items_[static_cast<std::size_t>(k)]->setPen(p);
    }
    cmdAceptar->setEnabled(k >= 0);
}

}  // namespace vlm::cad_lectura
