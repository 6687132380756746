#pragma once
// The pick of one line, point or polyline of the CAD's drawing in a preview
// of it: the candidates drawn, a click chooses the nearest one (drawn in
// red), "Aceptar" takes it, "Cancelar" or closing picks nothing.
#include <QDialog>
#include <vector>

#include "platform/cad/documento_cad.h"

class QGraphicsScene;
class QGraphicsPathItem;
class QGraphicsView;
class QPushButton;

namespace vlm::cad_lectura {

class Eleccion_Cad : public QDialog {
    Q_OBJECT

public:
    explicit Eleccion_Cad(const cad::Document& d, QWidget* padre = nullptr);

    // The entities that can be picked, in model-space order.
    const std::vector<const cad::Entity*>& Candidatas() const { return candidatas_; }
    // The one chosen so far, or null.
    const cad::Entity* Elegida() const { return elegida_ < 0 ? nullptr : candidatas_[static_cast<std::size_t>(elegida_)]; }
    // The nearest candidate to a point of the drawing becomes the chosen one.
    void Elige_Cerca(double x, double y);

    QGraphicsView* vista = nullptr;
    QPushButton* cmdAceptar = nullptr;
    QPushButton* cmdCancelar = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    std::vector<const cad::Entity*> candidatas_;
    std::vector<std::vector<double>> trazos_;  // x, y pairs of each candidate
    std::vector<QGraphicsPathItem*> items_;
    QGraphicsScene* escena_ = nullptr;
    int elegida_ = -1;
};

}  // namespace vlm::cad_lectura
