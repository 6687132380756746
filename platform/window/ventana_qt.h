#pragma once
// A top-level QWidget's placement in twips: twips = pixels x 1440 / logical
// DPI of the widget's screen (15 per pixel at 96 DPI). Position and size are
// those of the outer frame, as the system's windows report them.
#include "common/ventana.h"

class QWidget;

namespace vlm::platform {

class VentanaQt : public vlm::Ventana {
public:
    explicit VentanaQt(QWidget& w) : w_(w) {}
    int WindowState() const override;
    void SetWindowState(int estado) override;
    double Top() const override;
    double Left() const override;
    double Width() const override;
    double Height() const override;
    void SetTop(double twips) override;
    void SetLeft(double twips) override;
    void SetWidth(double twips) override;
    void SetHeight(double twips) override;

    double twips_por_pixel_x() const;
    double twips_por_pixel_y() const;

private:
    QWidget& w_;
};

}  // namespace vlm::platform
